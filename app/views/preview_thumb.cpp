// The small picture of a whole document that the overview thumbnails show. Stand-in until the
// preview's own compositing arrives: nearest sampling of the input images at their places.
#include "app/views/preview_renderer.h"

#include "engine/document/editor_colors.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_base.h"
#include "engine/document/projectfile/document_thumb.h"
#include "engine/imaging/destinations/render_destination.h"
#include "engine/imaging/editing/pano_image.h"

#include <algorithm>
#include <cstring>

namespace cbl {

namespace {

void fillBackground(unsigned char* pixels, int stride, int width, int height)
{
    const uint32_t background = EditorColors::editor_background | 0xFF000000u;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(y) * stride);
        std::fill(row, row + width, background);
    }
}

// Unpainted pixels of the projected images (fourth byte 255) become the background.
void backgroundForUnpainted(unsigned char* pixels, int stride, int width, int height)
{
    const uint32_t background = EditorColors::editor_background | 0xFF000000u;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x)
            if ((row[x] >> 24) == 0xFF)
                row[x] = background;
    }
}

// The smallest version of the image that has 8-bit pixels we can sample.
const PanoImage* sampledVersion(const InputImage* image)
{
    for (const PanoImage* v : {image->thumbImage, image->fullImage, image->workImage}) {
        if (v && v->hasPixels() && !v->blocked && v->rows && v->width > 0 && v->height > 0 &&
            (v->pixelType == tPixelType::pixRGBA8 || v->pixelType == tPixelType::pixRGB8 ||
             v->pixelType == tPixelType::pixGray8))
            return v;
    }
    return nullptr;
}

// One input image at its layout place; W x H is the document, width x height the picture.
void drawImage(const InputImage* image, int W, int H, unsigned char* pixels, int stride, int width, int height)
{
    const PanoImage* work = image ? image->workImage : nullptr;
    const PanoImage* v = image ? sampledVersion(image) : nullptr;
    if (!work || !v || work->width <= 0 || work->height <= 0)
        return;
    const int64_t x0 = int64_t(work->positionX) * width / W, x1 = int64_t(work->positionX + work->width) * width / W;
    const int64_t y0 = int64_t(work->positionY) * height / H, y1 = int64_t(work->positionY + work->height) * height / H;
    const int bpp = v->pixelType == tPixelType::pixRGBA8 ? 4 : v->pixelType == tPixelType::pixRGB8 ? 3 : 1;
    for (int64_t i = std::max<int64_t>(0, y0); i < std::min<int64_t>(height, y1); ++i) {
        const int64_t sy = (i - y0) * v->height / std::max<int64_t>(1, y1 - y0);
        const unsigned char* s = v->rows[std::min<int64_t>(sy, v->height - 1)];
        unsigned char* d = pixels + static_cast<size_t>(i) * stride;
        for (int64_t j = std::max<int64_t>(0, x0); j < std::min<int64_t>(width, x1); ++j) {
            const int64_t sx = std::min<int64_t>((j - x0) * v->width / std::max<int64_t>(1, x1 - x0), v->width - 1);
            const unsigned char* p = s + sx * bpp;
            unsigned char* q = d + j * 4;
            q[0] = p[0];
            q[1] = bpp == 1 ? p[0] : p[1];
            q[2] = bpp == 1 ? p[0] : p[2];
            q[3] = 0;
        }
    }
}

} // namespace

void PreviewRenderer::renderThumb(PanoramaBase* doc, _trect* area, RenderDestination* dest, int width, int height,
                                  int destWidth, int destHeight, tInterpolationMode)
{
    if (!doc || !area || !dest || dest->bpp() != 4 || width <= 0 || height <= 0 || area->left < 0 || area->top < 0 ||
        area->left + width > std::min(destWidth, dest->width()) || area->top + height > std::min(destHeight, dest->height()))
        return;
    unsigned char* first = dest->getLine(area->top, true);
    const int stride = height > 1 ? int(dest->getLine(area->top + 1, true) - first) : width * 4;
    if (!first || stride < width * 4)
        return;
    unsigned char* pixels = first + size_t(area->left) * 4;
    if (doc->panoImage && doc->panoImage->hasPixels()) {
        drawDocumentThumb(doc, pixels, stride, width, height);
        return;
    }
    if (doc->panoramaType == 2) {
        // The image thumbnails are enough for a picture this small, and quicker.
        drawDocumentThumb(doc, pixels, stride, width, height, inputThumbnail);
        backgroundForUnpainted(pixels, stride, width, height);
        return;
    }
    fillBackground(pixels, stride, width, height);
    const int W = doc->docWidth, H = doc->docHeight;
    if (W <= 0 || H <= 0)
        return;
    for (const InputImage* image : doc->images)
        drawImage(image, W, H, pixels, stride, width, height);
}

} // namespace cbl
