#include "engine/document/projectfile/document_thumb.h"

#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/imaging/destinations/render_in_byte_array.h"
#include "engine/render/renderer.h"

#include <cstring>

namespace cbl {

namespace {

// The rendered panorama scaled down by nearest sampling; false when it has no 8-bit pixels.
bool drawRendered(PanoImage* image, unsigned char* pixels, int stride, int tw, int th)
{
    if (!image || !image->hasPixels() || image->pixelType != tPixelType::pixRGBA8 || image->width < 1 ||
        image->height < 1)
        return false;
    for (int y = 0; y < th; ++y) {
        const unsigned char* s = image->rows[static_cast<int64_t>(y) * image->height / th];
        unsigned char* d = pixels + static_cast<size_t>(y) * stride;
        for (int x = 0; x < tw; ++x)
            std::memcpy(d + 4 * x, s + 4 * (static_cast<int64_t>(x) * image->width / tw), 4);
    }
    return true;
}

// The connected images of a multi-row document, in the version size, projected into the
// thumbnail; images without pixels in that version are left out.
bool drawProjected(PanoramaMultiRow* doc, unsigned char* pixels, int stride, int tw, int th, tInputSize size)
{
    if (!doc || doc->connectedImages.empty())
        return false;
    std::vector<InputImage*> drawn;
    for (InputImage* image : doc->connectedImages) {
        const PanoImage* version = image ? image->image(size) : nullptr;
        if (version && version->hasPixels())
            drawn.push_back(image);
    }
    if (drawn.empty())
        return false;
    std::vector<RenderImage> list;
    RenderImage::getRenderImages(drawn, list, size, false, false, modeBilinear, doc->colorManagement);
    _tFOVSection section = doc->section;
    if (!(section.panMax > section.panMin) || !(section.tiltMax > section.tiltMin)) {
        section = {0.0, 360.0, -90.0, 90.0}; // the bounds the images' extent is clipped to
        Renderer::getValidSection(list, &section);
        section = {section.panMin, section.panMax, -section.tiltMax, -section.tiltMin};
    }
    RenderInByteArray destination(tw, th, stride, pixels);
    tImageDimension target;
    target.setSize(tw, th);
    target.setPixelType(tPixelType::pixRGBA8);
    Renderer::projectImages(list, &destination, target, nullptr, nullptr, &section,
                            doc->options && doc->options->cylindricalOutput != 0 ? transCylindrical : transSpherical,
                            nullptr, nullptr, doc->colorManagement, blendReplace, 0, 0);
    return true;
}

} // namespace

void drawDocumentThumb(PanoramaBase* doc, unsigned char* pixels, int stride, int tw, int th, tInputSize size)
{
    if (!doc || !pixels || tw <= 0 || th <= 0 || stride < tw * 4)
        return;
    // Empty white: the renderer draws only into pixels whose fourth byte marks them empty.
    for (int y = 0; y < th; ++y)
        std::memset(pixels + static_cast<size_t>(y) * stride, 0xFF, static_cast<size_t>(tw) * 4);
    if (!drawRendered(doc->panoImage, pixels, stride, tw, th))
        drawProjected(dynamic_cast<PanoramaMultiRow*>(doc), pixels, stride, tw, th, size);
}

} // namespace cbl
