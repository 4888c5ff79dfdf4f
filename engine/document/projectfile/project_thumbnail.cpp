// The thumbnail section of the project file: a small JPEG of the panorama.
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/imaging/destinations/render_in_byte_array.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/render/renderer.h"

#include <cstring>
#include <new>

namespace cbl {

unsigned char* ProjectFile::thumbdata = nullptr;

namespace {

// The rendered panorama scaled down by nearest sampling; false when it has no 8-bit pixels.
bool drawRendered(PanoImage* image, unsigned char* pixels, int tw, int th)
{
    if (!image || !image->hasPixels() || image->pixelType != tPixelType::pixRGBA8 || image->width < 1 ||
        image->height < 1)
        return false;
    for (int y = 0; y < th; ++y) {
        const unsigned char* s = image->rows[static_cast<int64_t>(y) * image->height / th];
        unsigned char* d = pixels + static_cast<size_t>(y) * tw * 4;
        for (int x = 0; x < tw; ++x)
            std::memcpy(d + 4 * x, s + 4 * (static_cast<int64_t>(x) * image->width / tw), 4);
    }
    return true;
}

// The connected working images of a multi-row document projected into the thumbnail.
bool drawProjected(PanoramaMultiRow* doc, unsigned char* pixels, int tw, int th)
{
    if (!doc || doc->connectedImages.empty())
        return false;
    std::vector<RenderImage> list;
    RenderImage::getRenderImages(doc->connectedImages, list, inputWorking, false, false, modeBilinear,
                                 doc->colorManagement);
    _tFOVSection section = doc->section;
    if (!(section.panMax > section.panMin) || !(section.tiltMax > section.tiltMin)) {
        section = {0.0, 360.0, -90.0, 90.0}; // the bounds the images' extent is clipped to
        Renderer::getValidSection(list, &section);
        section = {section.panMin, section.panMax, -section.tiltMax, -section.tiltMin};
    }
    RenderInByteArray destination(tw, th, tw * 4, pixels);
    tImageDimension size;
    size.setSize(tw, th);
    size.setPixelType(tPixelType::pixRGBA8);
    Renderer::projectImages(list, &destination, size, nullptr, nullptr, &section,
                            doc->options && doc->options->cylindricalOutput != 0 ? transCylindrical : transSpherical,
                            nullptr, nullptr, doc->colorManagement, blendReplace, 0, 0);
    return true;
}

// Stands in for the preview renderer: the rendered panorama, else the projected images.
void renderThumb(PanoramaBase* doc, unsigned char* pixels, int tw, int th)
{
    // Empty white: the renderer draws only into pixels whose fourth byte marks them empty.
    std::memset(pixels, 0xFF, static_cast<size_t>(tw) * th * 4);
    if (!drawRendered(doc->panoImage, pixels, tw, th))
        drawProjected(dynamic_cast<PanoramaMultiRow*>(doc), pixels, tw, th);
}

} // namespace

std::pair<int, int> ProjectFile::thumbSize(int w, int h)
{
    if (w <= 0 || h <= 0)
        return {0, 0};
    if (w <= kThumbWidth && h <= kThumbHeight)
        return {w, h};
    int tw, th;
    if (static_cast<double>(w) / h < 5.0) {
        tw = static_cast<int>(w * static_cast<double>(kThumbHeight) / h);
        th = kThumbHeight;
        tw = tw > kThumbWidth ? kThumbWidth : tw < 1 ? 1 : tw;
    } else {
        tw = kThumbWidth;
        th = static_cast<int>(h * static_cast<double>(kThumbWidth) / w);
        th = th > kThumbHeight ? kThumbHeight : th < 1 ? 1 : th;
    }
    return {tw, th};
}

void ProjectFile::embedThumbnail(ProjectWriter& out, PanoramaBase* document)
{
    const auto [tw, th] = document ? thumbSize(document->docWidth, document->docHeight) : std::pair<int, int>(0, 0);
    if (tw <= 0 || th <= 0 || !panoInterface.writeJPG2Mem) {
        out.writeInt32(0);
        return;
    }
    thumbdata = new (std::nothrow) unsigned char[static_cast<size_t>(tw) * th * 4];
    if (!thumbdata) {
        out.writeInt32(0);
        return;
    }
    renderThumb(document, thumbdata, tw, th);
    int length = 0;
    unsigned char* jpeg = panoInterface.writeJPG2Mem(thumbdata, tw, th, &length);
    delete[] thumbdata;
    thumbdata = nullptr;
    if (jpeg && length > 0) {
        out.writeInt32(length);
        out.writeBytes(jpeg, static_cast<size_t>(length));
    } else {
        out.writeInt32(0);
    }
    if (jpeg && panoInterface.freeJPGMem)
        panoInterface.freeJPGMem(jpeg);
}

} // namespace cbl
