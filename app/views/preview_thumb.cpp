// The small picture of a whole document for the project file and the overview thumbnail:
// the lowest level of the 2-D preview.
#include "app/views/preview_renderer.h"

#include "engine/document/editor_colors.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_base.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/destinations/render_destination.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/render/render_image.h"
#include "engine/render/renderer.h"
#include "engine/singlerow/panorama_single_row.h"

#include <algorithm>

namespace cbl {

namespace {

// Opaque editor background: the low 24 bits of the editor colour with the top byte forced to 0xFF.
// That top byte also serves as a mark: drawSphere reads 0xFF as "no image here", while
// drawFinished writes its pixels with a top byte of 0.
uint32_t background() { return (EditorColors::editor_background & 0xFFFFFFu) | 0xFF000000u; }

// Also demands the row table, because drawFinished indexes image->rows directly. A null image
// counts as having no pixels.
bool hasPixels(const PanoImage* image) { return image && image->hasPixels() && image->rows; }

// Paints the half-open rectangle [x0, x1) x [y0, y1). It does no clipping, so callers pass bounds
// inside the target; a line the destination does not supply is skipped.
void fill(RenderDestination* dest, int x0, int y0, int x1, int y1)
{
    for (int y = y0; y < y1; ++y)
        if (auto* d = reinterpret_cast<uint32_t*>(dest->getLine(y, true)))
            std::fill(d + x0, d + x1, background());
}

// Unrendered multi-row: the connected images projected onto the full sphere.
void drawSphere(PanoramaMultiRow* doc, const _trect& area, RenderDestination* dest, int width, int height)
{
    // renderThumb calls this before its own bounds check, so the rectangle is clipped here for the
    // fill and the final pass. The projection below still gets the unclipped left-top corner and
    // the full width x height, which keeps its scale independent of the clipping.
    const int x0 = std::max(area.left, 0), y0 = std::max(area.top, 0);
    const int x1 = std::min(area.right, dest->width()), y1 = std::min(area.bottom, dest->height());
    if (x0 >= x1 || y0 >= y1)
        return;
    fill(dest, x0, y0, x1, y1);
    // The first connected image decides: when it has no pixels, nothing is projected and the area
    // stays plain background. Later images without pixels are merely left out of the list.
    if (!doc->connectedImages.empty() && doc->connectedImages.front() &&
        hasPixels(doc->connectedImages.front()->workImage)) {
        std::vector<InputImage*> drawn;
        for (InputImage* image : doc->connectedImages)
            if (image && hasPixels(image->workImage))
                drawn.push_back(image);
        std::vector<RenderImage> list;
        RenderImage::getRenderImages(drawn, list, inputWorking, false, false, modeNearest, doc->colorManagement);
        _tFOVSection section{0.0, 360.0, -90.0, 90.0};
        tImageDimension target;
        target.setSize(width, height);
        target.setPixelType(tPixelType::pixRGBA8);
        const int state = doc->status ? doc->status->stitchState : 0;
        // A document without a status counts as state 0 and is blended with alpha; from state 9
        // on, each image replaces what lies beneath it.
        Renderer::projectImages(list, dest, target, nullptr, nullptr, &section, transSpherical, nullptr, nullptr,
                                doc->colorManagement, state < 9 ? blendAlphaOver : blendReplace, area.left, area.top);
    }
    // Runs after the projection: each pixel whose top byte is 0xFF becomes background again, so
    // only pixels with another top byte survive as picture.
    for (int y = y0; y < y1; ++y) {
        auto* d = reinterpret_cast<uint32_t*>(dest->getLine(y, true));
        for (int x = x0; d && x < x1; ++x)
            if ((d[x] >> 24) == 0xFF)
                d[x] = background();
    }
}

// The finished panorama sampled at every (sx, sy) / 4096 source pixels.
void drawFinished(const PanoImage* image, const _trect& area, RenderDestination* dest, int width, int height,
                  int64_t sx, int64_t sy)
{
    // The pixel type and the byte size must agree, since the loop steps 4 samples per pixel. Any
    // other format returns with the target untouched, as no background is filled in here.
    const bool wide = image->pixelType == tPixelType::pixRGBA16 && image->bytesPerPixel == 8;
    if (!wide && !(image->pixelType == tPixelType::pixRGBA8 && image->bytesPerPixel == 4))
        return;
    for (int i = 0; i < height; ++i) {
        // Steps are fixed point with 12 fraction bits. A panorama 8000 wide shown 200 wide gives
        // sx = 8000 * 4096 / 200 = 163840, so j = 3 reads column 491520 >> 12 = 120. The row and
        // column breaks matter when the document size the steps come from exceeds the image's own
        // size.
        const int64_t row = (i * sy) >> 12;
        if (row >= image->height)
            break;
        auto* d = reinterpret_cast<uint32_t*>(dest->getLine(area.top + i, true));
        const unsigned char* s = image->rows[row];
        if (!d || !s)
            continue;
        d += area.left;
        for (int j = 0; j < width; ++j) {
            const int64_t column = (j * sx) >> 12;
            if (column >= image->width)
                break;
            if (wide) {
                // 16-bit samples keep their high byte, e.g. 0x80FF becomes 0x80. The first channel
                // goes into the lowest byte and the top byte stays 0.
                const auto* p = reinterpret_cast<const uint16_t*>(s) + column * 4;
                d[j] = uint32_t(p[0] >> 8) | uint32_t(p[1] >> 8) << 8 | uint32_t(p[2] >> 8) << 16;
            } else {
                const unsigned char* p = s + column * 4;
                d[j] = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
            }
        }
    }
}

// The input images at their places, composited as the preview does.
void drawComposite(PanoramaBase* doc, const _trect& area, RenderDestination* dest, int width, int height, int64_t sx,
                   int64_t sy)
{
    // Needs no clipping, because renderThumb has already checked that the picture lies inside the
    // target.
    fill(dest, area.left, area.top, area.left + width, area.top + height);
    auto* single = dynamic_cast<singlerow::PanoramaSingleRow*>(doc);
    const int state = doc->status ? doc->status->stitchState : 0;
    const size_t overlaps = single ? single->overlaps.size() : 0;
    // Blending applies only to a single-row document at state 9 or later that has overlaps;
    // otherwise images are composited in list order without keepPainted.
    const bool blended = single && state >= 9 && overlaps > 0;
    const size_t n = doc->images.size();
    for (size_t k = 0; k < n; ++k) {
        PanoImage* work = doc->images[k] ? doc->images[k]->workImage : nullptr;
        if (!hasPixels(work))
            continue;
        PanoImage* next = k + 1 < n && doc->images[k + 1] ? doc->images[k + 1]->workImage : nullptr;
        // Panorama position to thumbnail cell, the inverse of the sampling step: with sx = 163840,
        // positionX 1000 lands on column 1000 * 4096 / 163840 = 25. An image 4000 wide then ends
        // at 25 + 100 + 1 = 126, cut to the picture's width.
        const int64_t c0 = int64_t(work->positionX) * 4096 / sx;
        const int64_t r0 = int64_t(work->positionY) * 4096 / sy;
        const int64_t end = std::min<int64_t>(c0 + int64_t(work->width) * 4096 / sx + 1, width);
        // Rows whose source row lies inside the image: (i - r0) * sy < height * 4096.
        const int64_t rows = (int64_t(work->height) * 4096 + sy - 1) / sy;
        // The row count is rounded up: 1010 source rows at sy = 163840 give 26, and the last one
        // reads source row 25 * 40 = 1000, still inside the image.
        const int64_t first = std::max<int64_t>(r0, 0), last = std::min<int64_t>(r0 + rows, height);
        const int64_t left = std::max<int64_t>(c0, 0);
        if (left >= end || first >= last)
            continue;
        _PREVUPDATEINFO info;
        info.source = work;
        info.srcWidth = work->width;
        info.srcHeight = work->height;
        info.step = sx;
        info.srcX = 0;
        info.srcY = (first - r0) * sy;
        info.x0 = int32_t(area.left + left);
        info.x1 = int32_t(area.left + end);
        info.y0 = int32_t(area.top + first);
        info.y1 = int32_t(area.top + last);
        info.useLut = work->lutValid;
        info.lutImage = work;
        info.nextLutImage = next ? next : work;
        info.keepPainted = blended;
        // overlaps[k] belongs to the pair k and k + 1, so the last image has no partner and does
        // not blend; nextLutImage then falls back to the image itself.
        info.blendLuts = blended && next && k < overlaps;
        // Rows advance by sy, columns by sx: one call per row keeps the two steps apart.
        for (int64_t i = first; i < last; ++i) {
            _PREVUPDATEINFO row = info;
            // Counted from the image's own top, so an image starting above the picture is entered
            // part way: with r0 = -3, the row i = 0 reads from 3 * sy.
            row.srcY = (i - r0) * sy;
            row.y0 = int32_t(area.top + i);
            row.y1 = row.y0 + 1;
            if (work->pixelType == tPixelType::pixRGBA8 && work->bytesPerPixel == 4)
                compositePreview8(row, EditorColors::editor_background, dest);
            else if (work->pixelType == tPixelType::pixRGBA16 && work->bytesPerPixel == 8)
                compositePreview16(row, EditorColors::editor_background, dest);
        }
    }
}

} // namespace

// Picks one of three drawing paths from the document's type, its state and whether a finished
// panorama has pixels. Invalid arguments or a target that is not 4 bytes per pixel leave dest
// unchanged.
void PreviewRenderer::renderThumb(PanoramaBase* doc, _trect* area, RenderDestination* dest, int width, int height,
                                  int destWidth, int destHeight, tInterpolationMode)
{
    if (!doc || !area || !dest || dest->bpp() != 4 || width <= 0 || height <= 0)
        return;
    const int state = doc->status ? doc->status->stitchState : 0;
    // This path returns early, so it skips both the containment check, as drawSphere clips for
    // itself, and the display transform at the end. From state 12 on, such a document is drawn
    // like the others.
    if (doc->panoramaType == 2 && state <= 11) {
        if (auto* multi = dynamic_cast<PanoramaMultiRow*>(doc))
            drawSphere(multi, *area, dest, width, height);
        return;
    }
    // The picture must lie inside the target.
    if (area->left < 0 || area->top < 0 || int64_t(area->left) + width > std::min(destWidth, dest->width()) ||
        int64_t(area->top) + height > std::min(destHeight, dest->height()))
        return;
    PanoImage* finished = hasPixels(doc->panoImage) ? doc->panoImage : nullptr;
    // The document size sets the scale; the finished image's size stands in only when the document
    // has none.
    int64_t W = doc->docWidth, H = doc->docHeight;
    if (finished && (W <= 0 || H <= 0))
        W = finished->width, H = finished->height;
    const int64_t sx = W * 4096 / width, sy = H * 4096 / height;
    // drawComposite divides by both steps, so they must be positive. Without a finished image, a
    // document size of 0 ends here.
    if (sx <= 0 || sy <= 0)
        return;
    try {
        if (finished)
            drawFinished(finished, *area, dest, width, height, sx, sy);
        else
            drawComposite(doc, *area, dest, width, height, sx, sy);
    } catch (...) {
        // What was drawn stays.
    }
    // Reached after an exception too, so a partly drawn picture is also converted. The rectangle
    // passed is the picture's, not the whole target.
    if (doc->colorManagement)
        doc->colorManagement->applyDisplayTransform(dest, destWidth, destHeight, area->left, area->top,
                                                    area->left + width, area->top + height, true);
}

} // namespace cbl
