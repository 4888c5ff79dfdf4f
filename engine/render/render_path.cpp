// Building a render path: one line renderer per image, chosen once from the pixel types and
// the kind, and the release of stream images after each stripe.
#include "engine/render/render_path.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/render/render_path_loop.h"

namespace cbl {

namespace {

// 0 .. 3 for the four working types, pixRGBA15 as pixRGBA16; -1 for anything else.
int workingIndex(tPixelType t)
{
    // These numbers are used as subscripts into the line renderer tables, so their order must
    // match the source order of those tables.
    switch (t) {
    case tPixelType::pixRGBA8: return 0;
    case tPixelType::pixRGBA16:
    case tPixelType::pixRGBA15: return 1;
    case tPixelType::pixRGBAHalf: return 2;
    case tPixelType::pixRGBAFloat: return 3;
    default: return -1;
    }
}

// Once a streamed image has its stream copy, that copy's type wins over the record's; with neither
// present, pixRGBA8 is assumed.
tPixelType sourceType(const RenderImage& image)
{
    if (image.diskStreamed)
        if (const VXRenderer::StreamImage* stream = image.streamImage.load(std::memory_order_acquire))
            return stream->pixelType;
    return image.imageData ? image.imageData->pixelType : tPixelType::pixRGBA8;
}

void releaseFinishedStreams(int row, std::vector<RenderImage>& images)
{
    for (RenderImage& image : images) {
        if (!image.diskStreamed || !image.ownsStream)
            continue;
        // A newly built stream starts with lastRowUsed at -100, so the test against 0 keeps one
        // that has not been sampled yet. For row 64, a last use at 40 releases the stream and one
        // at 70 keeps it, unless the output bounds end above row 64.
        const bool done = (image.lastRowUsed >= 0 && image.lastRowUsed < row) || image.outputBounds.bottom < row;
        VXRenderer::StreamImage* stream = image.streamImage.load(std::memory_order_acquire);
        if (!done || !stream)
            continue;
        // The pointer is cleared before the delete, so a later load sees null and a later swap-in
        // can build a new copy. No line renderer may still be sampling this stream.
        image.streamImage.store(nullptr, std::memory_order_release);
        image.ownsStream = false;
        delete stream;
    }
}

} // namespace

RenderPath::RenderPath(std::vector<RenderImage>& list, RenderDestination* target, tmapLineType kind,
                       tstripeAction action, tmapLineInfo* options)
    : images(&list), destination(target), info(options)
{
    stripeFinished = action == stripeReleaseDisk        ? &RenderPath::stripeFinishedDB_cb
                     : action == stripeReleaseMultiBand ? &RenderPath::stripeFinishedFmb_cb
                                                        : nullptr;
    // Entries run parallel to the image list. Pixel types are read only here, so a later change of
    // type or list length does not reach the chosen renderers.
    lineRenderers.assign(list.size(), nullptr);
    const tPixelType destinationType = destination->pixelType();
    for (size_t i = 0; i < list.size(); ++i)
        lineRenderers[i] = lineRendererFor(sourceType(list[i]), destinationType, kind);
}

bool RenderPath::hasSkippedImages() const
{
    for (const tLineRenderer line : lineRenderers)
        if (!line)
            return true;
    return false;
}

tLineRenderer RenderPath::lineRendererFor(tPixelType source, tPixelType target, int kind)
{
    const int s = workingIndex(source), d = workingIndex(target);
    if (s < 0 || d < 0 || kind < 0 || kind >= kLineKindCount)
        return nullptr;
    switch (d) {
    // Integral sources have index 0 or 1; subtracting 2 puts half at row 0 and float at row 1 of
    // the floating table.
    case 0: return s < 2 ? renderpath::to8FromInteger[s][kind] : renderpath::to8FromFloating[s - 2][kind];
    case 1: return renderpath::to16[s][kind];
    case 2: return renderpath::toHalf[s][kind];
    default: return renderpath::toFloat[s][kind];
    }
}

void RenderPath::stripeFinishedDB_cb(int row, std::vector<RenderImage>& list)
{
    releaseFinishedStreams(row, list);
}

void RenderPath::stripeFinishedFmb_cb(int row, std::vector<RenderImage>& list)
{
    releaseFinishedStreams(row, list);
}

} // namespace cbl
