/*
 * Fills a panorama and a set of layers from fixed formulas, so that a test can compute every
 * expected byte itself. InitRenderToFiles sets the static state of Render2FileProcs, creates the
 * 15-bit stream target and parks the panorama; RenderToFile then overwrites that one target for
 * each layer and hands out a view of it; ExitRenderToFiles frees the line buffer and settles the
 * panorama. The target outlives the release, so its lock counts can still be checked. Counters and
 * failure switches let a test follow the run and break it at a chosen layer.
 */
#include "tests/support/layer_document.h"

#include "engine/document/layers/layer_output.h"
#include "engine/document/render_to_files.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/layer_lines.h"

#include <cstring>
#include <stdexcept>

namespace vxtest {

using cbl::Render2FileProcs;
using cbl::tPixelType;
using cbl::VXRenderer::StreamImage;

LayerDocument::LayerDocument(int layers, int lw, int lh, int pw, int ph, bool deep, tPixelType panoType)
    : PanoramaSingleRow(L"layers", 1, statusRecord, optionsRecord, metadataRecord, 0), layerWidth(lw),
      layerHeight(lh)
{
    // The input images are 1 x 1 because layer pixels come from layerPixel, not from them; their
    // number sets the layer count while renderable is negative, and only the first one carries the
    // deep format.
    for (int i = 0; i < layers; ++i) {
        auto* image = new cbl::InputImage();
        image->fullImage = new cbl::PanoImage(1, 1, deep && i == 0 ? tPixelType::pixRGBA16 : tPixelType::pixRGBA8);
        cbl::InputImage::take(image);
        images.push_back(image);
    }
    panoImage = new cbl::PanoImage(pw, ph, panoType);
    const int bpp = panoImage->bytesPerPixel;
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x) {
            unsigned char* p = panoImage->rows[y] + size_t(x) * size_t(bpp);
            // a is transparency. 255, 100 and 0 become 65535, 25700 and 0 in 16 bits, and -1,
            // about 0.61 and 1 in float, where the scale runs the other way.
            const unsigned a = x < 5 ? 255 : x < 10 ? 100 : 0; // empty, half, opaque
            if (panoType == tPixelType::pixRGBA8) {
                const uint8_t v[4] = {uint8_t(x * 5), uint8_t(y * 6), uint8_t(x + y), uint8_t(a)};
                std::memcpy(p, v, 4);
            } else if (panoType == tPixelType::pixRGBA16) {
                const uint16_t v[4] = {uint16_t(x * 1300), uint16_t(y * 1600), uint16_t(x * y), uint16_t(a * 257)};
                std::memcpy(p, v, 8);
            } else if (panoType == tPixelType::pixRGBAFloat) {
                const float v[4] = {x / 64.f, y / 64.f, 0.5f, a == 255 ? -1.f : 1.f - a / 255.f};
                std::memcpy(p, v, 16);
            }
        }
}

LayerDocument::~LayerDocument()
{
    // Holds an image only if the document dies between a successful InitRenderToFiles and its
    // release; otherwise it is null.
    delete parked;
}

std::array<uint16_t, 4> LayerDocument::layerPixel(int layer, int x, int y)
{
    // For layer 0, x = 4 is fully transparent, (1, 0) gets 30000 and (1, 1) is opaque. Adding the
    // layer index shifts the pattern, so mixed-up layers show.
    const uint16_t a = (x + layer) % 4 == 0 ? 65535 : (y + layer) % 5 == 0 ? 30000 : 0;
    return {uint16_t((x * 811 + layer * 5000) % 32768), uint16_t((y * 1009 + layer * 77) % 32768),
            uint16_t((x * y * 31 + layer) % 32768), a};
}

std::vector<uint8_t> LayerDocument::fileRow(int layer, int y, bool sixteen) const
{
    std::vector<uint8_t> row;
    for (int x = 0; x < layerWidth; ++x) {
        const auto p = layerPixel(layer, x, y);
        if (sixteen) {
            // Doubling takes 32767 to 65534, and a transparency of 30000 becomes an opacity of
            // 35535. In 8 bits, 32767 / 128 gives 255 and the same transparency gives 255 - 117 =
            // 138.
            const uint16_t v[4] = {uint16_t(p[0] * 2), uint16_t(p[1] * 2), uint16_t(p[2] * 2), uint16_t(65535 - p[3])};
            const auto* b = reinterpret_cast<const uint8_t*>(v);
            row.insert(row.end(), b, b + 8);
        } else {
            row.insert(row.end(), {uint8_t(p[0] / 128), uint8_t(p[1] / 128), uint8_t(p[2] / 128),
                                   uint8_t(255 - p[3] / 256)});
        }
    }
    return row;
}

bool LayerDocument::InitRenderToFiles(cbl::_SimpleImage*, int* width, int* height, bool layer16bit, bool layerinv)
{
    ++initCalls;
    // A second call before the release is refused, since the parked panorama would be overwritten;
    // the call is still counted.
    if (!panoImage || parked)
        return false;
    if (width)
        *width = panoImage->width;
    if (height)
        *height = panoImage->height;
    // One output row, 8 or 4 bytes a pixel. A buffer left by an earlier run is freed first, as the
    // pointer is static.
    delete[] Render2FileProcs::layerline;
    Render2FileProcs::layerline = new unsigned char[size_t(layerWidth) * (layer16bit ? 8u : 4u)];
    Render2FileProcs::layerwidth = layerWidth;
    Render2FileProcs::layer16bit = layer16bit;
    Render2FileProcs::layerinv = layerinv;
    target = std::make_unique<StreamImage>(layerWidth, layerHeight, tPixelType::pixRGBA15, 2);
    target->init();
    target->codingUnit = target->bytesPerPixel;
    cbl::VXRenderer::DiskStreamImgManager::registerImage(target.get());
    parked = panoImage;
    panoImage = nullptr;
    return true;
}

bool LayerDocument::RenderToFile(int index, cbl::_SimpleImage* out)
{
    ++renderCalls;
    rendered.push_back(index);
    // Thrown before layerFailed is reset and before any line is locked.
    if (index == failAt && failByThrowing)
        throw std::runtime_error("render failed");
    cbl::ExportLayers::render2f.layerFailed = false;
    if ((index == failAt && !failByFlag) || !target || index < 0 || index >= renderToFilesLayers())
        return false;
    for (int y = 0; y < layerHeight; ++y) {
        auto* line = reinterpret_cast<uint16_t*>(target->getLine(y, false));
        for (int x = 0; x < layerWidth; ++x) {
            const auto p = layerPixel(index, x, y);
            std::memcpy(line + 4 * x, p.data(), 8);
        }
        // Pairs with getLine above, so this loop leaves no lock behind for targetUnlocked to find.
        target->unlockLine(y);
    }
    *out = cbl::_SimpleImage{layerWidth,
                             layerHeight,
                             Render2FileProcs::layer16bit ? tPixelType::pixRGBA16 : tPixelType::pixRGBA8,
                             target.get(),
                             Render2FileProcs::layerGetLine,
                             Render2FileProcs::layerUnlockLine};
    // The layer is complete and out is filled by now; only the flag tells the caller of the
    // failure.
    if (index == failAt)
        cbl::ExportLayers::render2f.layerFailed = true;
    return true;
}

void LayerDocument::ExitRenderToFiles()
{
    ++exitCalls;
    exitRound = cbl::cur_round;
    delete[] Render2FileProcs::layerline;
    // Nulled so that the delete[] in the next InitRenderToFiles does not free the buffer twice.
    Render2FileProcs::layerline = nullptr;
    if (dropPanorama)
        delete parked;
    else
        panoImage = parked;
    parked = nullptr;
}

bool LayerDocument::targetUnlocked() const
{
    // Without a target the loop does not run and the answer is true.
    for (int b = 0; target && b < target->numBlocks; ++b)
        if (target->lockCountSum(b) != 0)
            return false;
    return true;
}

} // namespace vxtest
