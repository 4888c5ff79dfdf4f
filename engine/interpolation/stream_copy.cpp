// Rescaled copies of stream images and in-memory images into stream images.
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/interpolation/image_scale.h"
#include "engine/interpolation/vertical_resample.h"
#include "engine/imaging/stream/stream_image.h"

#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

namespace cbl {

namespace {

// Picks the row accessor at compile time: images derived from tbaseImageData are read through
// their row table, others lock one line at a time. The accessor keeps a reference, so the source
// must outlive it.
template <class Src> auto rowsOf(Src& source)
{
    if constexpr (std::is_base_of_v<tbaseImageData, Src>)
        return detail::TableRows<Src>{source};
    else
        return detail::StreamRows<Src>{source};
}

// Only a row table can be checked up front. A stream line that turns out null is met later, where
// the resampler uses zeros for that row.
template <class Src> bool hasRows(const Src& source)
{
    if constexpr (std::is_base_of_v<tbaseImageData, Src>)
        return source.rows != nullptr;
    else
        return true;
}

} // namespace

template <class Src, class Dst>
void tImageScale::getScaledImage(Src* source, Dst* destination, tInterpolationMode mode)
{
    if (!source || !destination || !hasRows(*source))
        return;
    const int channels = source->channels;
    const int Wd = destination->width;
    const int Hd = destination->height;
    // Components are written by the source's channel count; another count would overrun rows.
    if (channels <= 0 || destination->channels != channels || Wd <= 0 || Hd <= 0 || source->width <= 0 ||
        source->height <= 0)
        return;
    // Other modes must be mapped before they reach the resampler, which hands its mode on to
    // getScaledRow.
    if (mode != modeBilinear && mode != modeBicubicNormal && mode != modeNearest)
        mode = modeBilinear;
    const int bytesPerChannel = source->bytesPerPixel / channels;
    // 16-bit values stay as they are; 16-bit sources going into 8-bit rows are divided by
    // 256, 8-bit values go into 16-bit rows unscaled.
    const bool wide = destination->bytesPerPixel == 8;
    // Selects the factor used below: 1/256 takes 32896 to 128.5, which is stored as 129.
    // storeRounded ignores the factor when wide is set.
    const bool fromWide = bytesPerChannel == 2;

    using Resampler = detail::VerticalResampler<decltype(rowsOf(*source))>;
    std::unique_ptr<Resampler> resampler;
    // The constructor allocates the whole row store, so a lack of memory shows here, before a
    // destination line is locked.
    try {
        resampler = std::make_unique<Resampler>(rowsOf(*source), source->width, source->height, Wd, Hd, channels,
                                                bytesPerChannel, mode);
    } catch (const std::bad_alloc&) {
        return; // nothing written
    }
    // Rows are asked for in rising order because the resampler drops its lowest held source row
    // first. Each returned row is valid only until the next call, so it is stored at once.
    for (int j = 0; j < Hd; ++j) {
        const float* row = resampler->row(j);
        uint8_t* line = destination->getLine(j, false);
        if (line)
            detail::storeRounded(row, line, resampler->count(), wide, fromWide ? 0.00390625f : 1.0f);
        destination->unlockLine(j);
    }
}

template void tImageScale::getScaledImage<VXRenderer::StreamImage, VXRenderer::StreamImage>(
    VXRenderer::StreamImage*, VXRenderer::StreamImage*, tInterpolationMode);
template void tImageScale::getScaledImage<PanoImage, VXRenderer::StreamImage>(PanoImage*, VXRenderer::StreamImage*,
                                                                              tInterpolationMode);
template void tImageScale::getScaledImage<tbaseImageData, VXRenderer::StreamImage>(tbaseImageData*,
                                                                                   VXRenderer::StreamImage*,
                                                                                   tInterpolationMode);

} // namespace cbl
