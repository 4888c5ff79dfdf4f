/*
 * Builds, copies, moves and destroys the per-image records, and fills a list of them from input
 * images. Copying and moving differ in what happens to the stream: a copy takes over settings,
 * starts its loading state afresh and binds its samplers again, while a move carries samplers,
 * state and stream ownership across. Both assignments release the target's own stream before any
 * field is overwritten, because neither field helper frees what it replaces.
 */
#include "engine/render/render_image.h"
#include "engine/geometry/image_projection.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/stream/stream_image.h"

namespace cbl {

// Shared by every record that has not been given another projection, so a change made through one
// record's pointer shows in all of them.
tImageProjection RenderImage::emptyProjection;

RenderImage::RenderImage()
{
    setInterpolator(interpolationMode, wrap); // no source yet: binds nothing
}

RenderImage::RenderImage(InputImage* input, tInputSize size, tbaseImageData* data, bool feather,
                         tInterpolationMode mode, ColorManagement* management, bool streamed)
    : diskStreamed(streamed), inputImage(input), inputSize(size), imageData(data),
      featherAlpha(feather), interpolationMode(mode), colorManagement(management)
{
    // The mode is stored in the image data itself, so records over the same data share it and the
    // last one made decides.
    if (imageData)
        imageData->mode = interpolationMode;
    setInterpolator(interpolationMode, wrap);
}

RenderImage::RenderImage(const RenderImage& other)
{
    copyFields(other);
}

// A target's own stream goes first, and the source's projection pointer is taken rather
// than its contents written into the shared default. The samplers are cleared so that an
// assigned record is bound exactly as a copy of the source would be.
RenderImage& RenderImage::operator=(const RenderImage& other)
{
    // Without this test, self-assignment would delete the record's own stream and then copy the
    // emptied fields.
    if (this == &other)
        return *this;
    deleteOwnedStream();
    interpolatorRGBA8 = nullptr;
    interpolatorRGBA16 = nullptr;
    interpolatorHalf = nullptr;
    interpolatorFloat = nullptr;
    rowSamplerRGBA8 = nullptr;
    rowSamplerRGBA16 = nullptr;
    rowSamplerHalf = nullptr;
    rowSamplerFloat = nullptr;
    copyFields(other);
    return *this;
}

// The noexcept matters: a growing std::vector would otherwise choose the copy constructor, and a
// copy of an owner has no stream.
RenderImage::RenderImage(RenderImage&& other) noexcept
{
    takeFields(other);
}

RenderImage& RenderImage::operator=(RenderImage&& other) noexcept
{
    if (this != &other) {
        deleteOwnedStream();
        takeFields(other);
    }
    return *this;
}

RenderImage::~RenderImage()
{
    deleteOwnedStream();
}

void RenderImage::copyFields(const RenderImage& other)
{
    projection = other.projection;
    inputImage = other.inputImage;
    ownsStream = false;
    // Sharing an owner's pointer would leave the copy dangling once that owner is destroyed or
    // reassigned.
    streamImage.store(other.ownsStream ? nullptr : other.streamImage.load(std::memory_order_acquire),
                      std::memory_order_release);
    diskStreamed = other.diskStreamed;
    listIndex = other.listIndex;
    inputSize = other.inputSize;
    imageData = other.imageData;
    lastRowUsed.store(other.lastRowUsed.load(std::memory_order_relaxed), std::memory_order_relaxed);
    outputBounds = other.outputBounds;
    colorManagement = other.colorManagement;
    releaseSourceAfterCopy = other.releaseSourceAfterCopy;
    featherAlpha = other.featherAlpha;
    wrap = other.wrap;
    interpolationMode = other.interpolationMode;
    if (imageData)
        imageData->mode = interpolationMode;
    streamLoading = false;
    loadFailed.store(false, std::memory_order_relaxed);
    pixelsResident.store(false, std::memory_order_relaxed);
    // Binding comes last because it depends on the source fields set above.
    setInterpolator(interpolationMode, wrap);
}

// Everything moves as it is, samplers included; the source keeps no ownership.
void RenderImage::takeFields(RenderImage& other)
{
    // These are pointers to member functions, not tied to an object, so they stay valid in the new
    // record.
    interpolatorRGBA8 = other.interpolatorRGBA8;
    interpolatorRGBA16 = other.interpolatorRGBA16;
    interpolatorHalf = other.interpolatorHalf;
    interpolatorFloat = other.interpolatorFloat;
    rowSamplerRGBA8 = other.rowSamplerRGBA8;
    rowSamplerRGBA16 = other.rowSamplerRGBA16;
    rowSamplerHalf = other.rowSamplerHalf;
    rowSamplerFloat = other.rowSamplerFloat;
    diskStreamed = other.diskStreamed;
    listIndex = other.listIndex;
    lastRowUsed.store(other.lastRowUsed.load(std::memory_order_relaxed), std::memory_order_relaxed);
    outputBounds = other.outputBounds;
    inputImage = other.inputImage;
    inputSize = other.inputSize;
    imageData = other.imageData;
    streamImage.store(other.streamImage.load(std::memory_order_acquire), std::memory_order_release);
    projection = other.projection;
    ownsStream = other.ownsStream;
    featherAlpha = other.featherAlpha;
    interpolationMode = other.interpolationMode;
    wrap = other.wrap;
    colorManagement = other.colorManagement;
    releaseSourceAfterCopy = other.releaseSourceAfterCopy;
    // Fields are taken one by one without a lock, so no thread may be loading or sampling either
    // record during a move.
    streamLoading = false;
    loadFailed.store(other.loadFailed.load(std::memory_order_acquire), std::memory_order_relaxed);
    pixelsResident.store(other.pixelsResident.load(std::memory_order_acquire), std::memory_order_release);
    // A stream that was merely shared stays visible in both records.
    if (other.ownsStream) {
        other.streamImage.store(nullptr, std::memory_order_release);
        other.ownsStream = false;
    }
}

// Leaves the record with no stream and no ownership, so a repeated call does nothing; a shared
// stream is just let go.
void RenderImage::deleteOwnedStream()
{
    if (ownsStream)
        delete streamImage.load(std::memory_order_acquire);
    streamImage.store(nullptr, std::memory_order_release);
    ownsStream = false;
}

void RenderImage::getRenderImages(std::vector<InputImage*>& inputs, std::vector<RenderImage>& list,
                                  tInputSize size, bool feather, bool applyMask,
                                  tInterpolationMode mode, ColorManagement* management)
{
    list.resize(inputs.size());
    for (size_t i = 0; i < inputs.size() && i < list.size(); ++i) {
        InputImage* input = inputs[i];
        // A null input still yields a record, without image data, so list positions keep matching
        // the inputs.
        tbaseImageData* data = input ? input->image(size) : nullptr;
        if (data && data->hasPixels() && applyMask) {
            if (feather)
                input->mask.createAlphaBlendChannel(data);
            else
                input->mask.apply(data);
        }
        const RenderImage record(input, size, data, feather, mode, management, false);
        // Copy assignment also resets a reused entry: its own stream is freed, and listIndex and
        // outputBounds return to -1.
        list[i] = record;
    }
}

} // namespace cbl
