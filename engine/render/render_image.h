#pragma once
// The record through which a renderer samples one source image: the source (an input image's
// version in memory, or a disk-swapped stream image), one bound sampler per working pixel
// type, and the bookkeeping the render path and the blenders keep per image.
#include "common/pixel_types.h"
#include "engine/document/input_image.h"
#include "engine/imaging/buffers/trect.h"
#include "engine/imaging/buffers/interpolation_mode.h"
#include <atomic>
#include <cstdint>
#include <vector>

namespace cbl {

class ColorManagement;
class tbaseImageData;
class tImageProjection;
namespace VXRenderer {
class StreamImage;
class StreamRowCursor;
}

class RenderImage {
public:
    template <class P> using Sampler = void (RenderImage::*)(double x, double y, P& out);

    // Call the one matching the source's pixel type: (record.*record.interpolatorRGBA8)(x, y, out).
    Sampler<pixRGBA8> interpolatorRGBA8 = nullptr;
    Sampler<pixRGBA16> interpolatorRGBA16 = nullptr;
    Sampler<pixRGBAHalf> interpolatorHalf = nullptr;
    Sampler<pixRGBAFloat> interpolatorFloat = nullptr;
    // A streamed source's samplers once more, reading through a cursor the caller keeps for a
    // run of samples on one thread and releases after it; null for an in-memory source.
    template <class P>
    using RowSampler = void (RenderImage::*)(double x, double y, P& out, VXRenderer::StreamRowCursor& rows);
    RowSampler<pixRGBA8> rowSamplerRGBA8 = nullptr;
    RowSampler<pixRGBA16> rowSamplerRGBA16 = nullptr;
    RowSampler<pixRGBAHalf> rowSamplerHalf = nullptr;
    RowSampler<pixRGBAFloat> rowSamplerFloat = nullptr;
    bool diskStreamed = false;
    int32_t listIndex = -1;
    // Negative: the stream copy has not been sampled yet. Raised by every worker that samples it,
    // without a lock; read once the stripe's lines are done.
    std::atomic<int32_t> lastRowUsed{-1};
    _trect outputBounds{-1, -1, -1, -1};
    InputImage* inputImage = nullptr;  // not owned
    tInputSize inputSize = 2;
    tbaseImageData* imageData = nullptr; // not owned
    // Set by the thread that builds the copy while workers sample; published with release.
    std::atomic<VXRenderer::StreamImage*> streamImage{nullptr};
    tImageProjection* projection = &emptyProjection; // not owned
    bool ownsStream = false;
    // The owner frees the source's pixels after the render: they go as soon as the stream copy
    // holds them, so that the two are not held together (a later copy reloads them).
    bool releaseSourceAfterCopy = false;
    bool featherAlpha = false;
    tInterpolationMode interpolationMode = modeBicubicNormal;
    bool wrap = false;
    ColorManagement* colorManagement = nullptr; // not owned
    bool streamLoading = false; // guarded by Multithreading::csn[3]
    // Set when the source could not be made resident (no memory, an unreadable backup): its
    // samples are empty, and an owner that reports success must fail.
    std::atomic<bool> loadFailed{false};
    // In memory: the pixels are reloaded and masked; set with release once both are done, so
    // samplers test it without a lock. Copies start clear and test the pixels once under the lock.
    std::atomic<bool> pixelsResident{false};

    static tImageProjection emptyProjection;

    RenderImage();
    // A record over an input image's version; sets the version's mode and binds.
    RenderImage(InputImage* input, tInputSize size, tbaseImageData* data, bool feather,
                tInterpolationMode mode, ColorManagement* management, bool streamed);
    // A copy never owns a stream: it shares one only when the source did not own it.
    RenderImage(const RenderImage& other);
    RenderImage& operator=(const RenderImage& other);
    // A move hands an owned stream over, so lists can grow without dropping built copies.
    RenderImage(RenderImage&& other) noexcept;
    RenderImage& operator=(RenderImage&& other) noexcept;
    ~RenderImage();

    // Stores mode and wrap, then binds the four samplers for them; a mode outside 0..12, or
    // an in-memory record without image data, leaves the samplers as they were.
    void setInterpolator(tInterpolationMode mode, bool wrapAround);

    // Makes the source resident: in memory, reloads freed pixels and masks them; streamed,
    // builds the disk-swapped copy once. Both serialised by Multithreading::csn[2].
    void swapInImgData();
    // Builds the disk-swapped copy at the working size, masked or feathered; returns at once
    // when another thread is building it. On failure loadFailed is set and nothing is left.
    void swapInStreamImage(bool feather, ColorManagement* management, tInterpolationMode mode);

    // One record per input image, in order, over the version of the given size.
    static void getRenderImages(std::vector<InputImage*>& inputs, std::vector<RenderImage>& list,
                                tInputSize size, bool feather, bool applyMask,
                                tInterpolationMode mode, ColorManagement* management);

    // The samplers, one instance per pixel type and wrap setting: DS on the stream copy,
    // PI on the in-memory image data.
    template <class P, bool W> void bilinearInterpolatorDS(double x, double y, P& out);
    template <class P, bool W> void bilinearInterpolatorPI(double x, double y, P& out);
    template <class P, bool W> void bicubicNormalInterpolatorDS(double x, double y, P& out);
    template <class P, bool W> void bicubicNormalInterpolatorPI(double x, double y, P& out);
    template <class P, bool W> void pixelBilinearAlphaRGBAiDS(double x, double y, P& out);
    template <class P, bool W> void pixelBilinearAlphaRGBAiPI(double x, double y, P& out);
    template <class P, bool W> void bicubicSharperInterpolatorDS(double x, double y, P& out);
    template <class P, bool W> void bicubicSharperInterpolatorPI(double x, double y, P& out);
    template <class P, bool W> void bicubicSofterInterpolatorDS(double x, double y, P& out);
    template <class P, bool W> void bicubicSofterInterpolatorPI(double x, double y, P& out);
    template <class P, bool W> void sinc16InterpolatorDS(double x, double y, P& out);
    template <class P, bool W> void sinc16InterpolatorPI(double x, double y, P& out);
    template <class P, bool W> void sinc36InterpolatorDS(double x, double y, P& out);
    template <class P, bool W> void sinc36InterpolatorPI(double x, double y, P& out);
    template <class P, bool W> void sinc64InterpolatorDS(double x, double y, P& out);
    template <class P, bool W> void sinc64InterpolatorPI(double x, double y, P& out);
    template <class P, bool W> void sinc256InterpolatorDS(double x, double y, P& out);
    template <class P, bool W> void sinc256InterpolatorPI(double x, double y, P& out);
    template <class P, bool W> void spline16InterpolatorDS(double x, double y, P& out);
    template <class P, bool W> void spline16InterpolatorPI(double x, double y, P& out);
    template <class P, bool W> void spline36InterpolatorDS(double x, double y, P& out);
    template <class P, bool W> void spline36InterpolatorPI(double x, double y, P& out);
    template <class P, bool W> void spline64InterpolatorDS(double x, double y, P& out);
    template <class P, bool W> void spline64InterpolatorPI(double x, double y, P& out);
    template <class P, bool W> void nnInterpolatorDS(double x, double y, P& out);
    template <class P, bool W> void nnInterpolatorPI(double x, double y, P& out);
    // The stream samplers through a cursor (Rows); the same pixels as DS.
    template <class P, bool W> void bilinearInterpolatorRows(double x, double y, P& out, VXRenderer::StreamRowCursor& rows);
    template <class P, bool W> void bicubicNormalInterpolatorRows(double x, double y, P& out, VXRenderer::StreamRowCursor& rows);
    template <class P, bool W> void pixelBilinearAlphaRGBAiRows(double x, double y, P& out, VXRenderer::StreamRowCursor& rows);
    template <class P, bool W> void bicubicSharperInterpolatorRows(double x, double y, P& out, VXRenderer::StreamRowCursor& rows);
    template <class P, bool W> void bicubicSofterInterpolatorRows(double x, double y, P& out, VXRenderer::StreamRowCursor& rows);
    template <class P, bool W> void sinc16InterpolatorRows(double x, double y, P& out, VXRenderer::StreamRowCursor& rows);
    template <class P, bool W> void sinc36InterpolatorRows(double x, double y, P& out, VXRenderer::StreamRowCursor& rows);
    template <class P, bool W> void sinc64InterpolatorRows(double x, double y, P& out, VXRenderer::StreamRowCursor& rows);
    template <class P, bool W> void sinc256InterpolatorRows(double x, double y, P& out, VXRenderer::StreamRowCursor& rows);
    template <class P, bool W> void spline16InterpolatorRows(double x, double y, P& out, VXRenderer::StreamRowCursor& rows);
    template <class P, bool W> void spline36InterpolatorRows(double x, double y, P& out, VXRenderer::StreamRowCursor& rows);
    template <class P, bool W> void spline64InterpolatorRows(double x, double y, P& out, VXRenderer::StreamRowCursor& rows);
    template <class P, bool W> void nnInterpolatorRows(double x, double y, P& out, VXRenderer::StreamRowCursor& rows);

private:
    void copyFields(const RenderImage& other);
    void takeFields(RenderImage& other);
    void deleteOwnedStream();
    template <bool W> void bind(tInterpolationMode mode);
    // The stream copy, built on first use; null when it cannot be built.
    VXRenderer::StreamImage* residentStream();
    // Attaches a cursor that has no image yet to the resident stream; true when it holds rows.
    bool attachCursor(VXRenderer::StreamRowCursor& rows);
    // The in-memory pixels, reloaded on first use; false when there are none to sample.
    bool residentPixels();
    void swapInMemory();
    void buildStreamImage(bool feather, ColorManagement* management, tInterpolationMode mode);
};

} // namespace cbl
