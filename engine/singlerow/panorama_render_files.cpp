// Every image of a rendered single-row document as a layer of its own: the whole output frame
// at the rendered size, holding only that image re-warped along the render mapping, so that
// the layers register with the rendered panorama and with each other. The rendered panorama
// waits in a stream image meanwhile.
#include "engine/document/render_to_files.h"
#include "engine/imaging/buffers/image_mem.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/blending/seam_contours.h"
#include "engine/singlerow/disk_blending_sr.h"
#include "engine/singlerow/old_sr_exposure_correction.h"
#include "engine/singlerow/panorama_recalc.h"
#include "engine/singlerow/panorama_single_row.h"

#include <cstring>
#include <exception>
#include <memory>
#include <vector>

namespace cbl::singlerow {

using VXRenderer::BlenderOptions;
using VXRenderer::DiskStreamImgManager;
using VXRenderer::HeldRow;

namespace {

constexpr int kBlocksAfterExport = 14;
constexpr tInterpolationMode kLayerMode = modeBicubicNormal;

// The section blender keeps a pointer to its options.
BlenderOptions layerBlendOptions;

// Every word 0xFFFF: colour beyond the 15-bit range, transparency 65535, an empty pixel.
void fillEmpty(StreamImage* layer)
{
    const size_t rowBytes = size_t(layer->width) * size_t(layer->bytesPerPixel);
    for (int y = 0; y < layer->height; ++y) {
        HeldRow row(layer, y, false);
        if (row.data())
            std::memset(row.data(), 0xFF, rowBytes);
    }
}

// Frees what Init built, leaving the rendered copy alone.
void releaseLayerState(ExportLayers::Render2Files& r)
{
    delete[] Render2FileProcs::layerline;
    Render2FileProcs::layerline = nullptr;
    delete r.layerTarget;
    r.layerTarget = nullptr;
    r.target.source = nullptr;
    delete r.rewarp;
    r.rewarp = nullptr;
    r.exposureTables.clear();
}

// The parked rows back into the rendered image as they were (no pixel made opaque, as a
// conversion would). False when the copy lost rows to its swap files or memory ran out.
bool unpark(StreamImage* copy, PanoImage*& image)
{
    const int w = copy->width, h = copy->height;
    try {
        if (!image)
            image = new PanoImage(w, h, copy->pixelType);
        if (image->pixelType != copy->pixelType)
            return false;
        if (!image->hasPixels() || image->width != w || image->height != h) {
            image->freeMemory();
            image->setSize(w, h);
            image->init();
        }
        const size_t rowBytes = size_t(w) * size_t(copy->bytesPerPixel);
        for (int y = 0; y < h; ++y) {
            HeldRow row(copy, y, true);
            if (!row.data())
                return false;
            std::memcpy(image->rows[y], row.data(), rowBytes);
        }
    } catch (const std::exception&) {
        return false;
    }
    return !copy->swapError;
}

} // namespace

bool PanoramaSingleRow::InitRenderToFiles(_SimpleImage* layer, int* width, int* height, bool sixteenBit,
                                          bool invert)
{
    ExportLayers::Render2Files& r = ExportLayers::render2f;
    // One export at a time, and only of a document rendered into memory.
    if (r.owner || r.panoramaCopy || r.layerTarget || status->stitchState != 12 || !panoImage ||
        !panoImage->hasPixels() || panoImage->width < 1 || panoImage->height < 1 || images.empty() ||
        !images[0] || !images[0]->workImage || renderMapping.width < 1 || renderMapping.height < 1)
        return false;
    const int w = panoImage->width, h = panoImage->height;
    const PanoImage& firstWork = *images[0]->workImage;

    try {
        // Before anything is given away: memory for one source being re-warped. A throw here
        // leaves the document as it was.
        {
            timageMem probe(unsigned(firstWork.width), 2u * unsigned(firstWork.height),
                            unsigned(firstWork.bytesPerPixel));
            DiskStreamImgManager::updateAllowedMemoryBlocks();
        }

        r.exposureTables.clear();
        if (firstWork.bytesPerPixel == 8)
            r.exposureTables = OldSRExposureCorrection::imageTables16(*options, images);

        // Leaves every working image with the layer's interpolation mode.
        {
            std::vector<RenderImage> bound;
            RenderImage::getRenderImages(images, bound, inputWorking, false, false, kLayerMode, colorManagement);
        }

        const tPixelType layerType = sixteenBit ? tPixelType::pixRGBA16 : tPixelType::pixRGBA8;
        r.target = _SimpleImage{w, h, layerType, nullptr, Render2FileProcs::layerGetLine,
                                Render2FileProcs::layerUnlockLine};
        delete[] Render2FileProcs::layerline;
        Render2FileProcs::layerline = nullptr;
        Render2FileProcs::layerline = new unsigned char[size_t(w) * (sixteenBit ? 8u : 4u)];
        Render2FileProcs::layerwidth = w;
        Render2FileProcs::layer16bit = sixteenBit;
        Render2FileProcs::layerinv = invert;

        _tFOVSection section{cropRect[0], cropRect[1], cropRect[2], cropRect[3]};
        const tTransformType projection = renderProjection();
        if (panoramaType == 1)
            section = _tFOVSection{0.0, double(w), 0.0, double(h)};
        layerBlendOptions = BlenderOptions();
        layerBlendOptions.inpaintMethod = 1;
        r.blender = new DiskBlendingSR(section, projection, w, h, false, layerBlendOptions);

        r.rewarp = new PanoramaRecalc(this);
        r.layerTarget = newRegisteredStream(w, h, tPixelType::pixRGBA15, 3).release();
        r.target.source = r.layerTarget;

        // The rendered pixels are parked last, and given up only once the copy holds them all.
        std::unique_ptr<StreamImage> copy = newRegisteredStream(w, h, panoImage->pixelType, 0);
        const size_t rowBytes = size_t(w) * size_t(panoImage->bytesPerPixel);
        bool complete = true;
        for (int y = 0; y < h && complete; ++y) {
            HeldRow row(copy.get(), y, false);
            if ((complete = row.data() != nullptr))
                std::memcpy(row.data(), panoImage->rows[y], rowBytes);
        }
        if (complete && !copy->swapError)
            r.panoramaCopy = copy.release();
    } catch (const std::exception&) {
    }
    if (!r.panoramaCopy) {
        releaseLayerState(r);
        delete r.blender;
        r.blender = nullptr;
        return false;
    }
    panoImage->freeMemory();
    r.owner = this;
    r.layerFailed = false;
    r.width = w;
    r.height = h;
    if (width)
        *width = w;
    if (height)
        *height = h;
    if (layer) {
        *layer = r.target;
        fillEmpty(r.layerTarget);
    }
    return true;
}

bool PanoramaSingleRow::RenderToFile(int index, _SimpleImage* layer)
{
    ExportLayers::Render2Files& r = ExportLayers::render2f;
    if (r.owner != this || !r.layerTarget || index < 0 || size_t(index) >= images.size() ||
        !images[size_t(index)])
        return false;
    r.layerFailed = false;
    StreamImage* target = r.layerTarget;
    // Every layer is written whole, so an earlier layer's swap error says nothing about this one.
    target->swapError = false;
    const int64_t failuresBefore = DiskStreamImgManager::swapFailures;
    fillEmpty(target);

    InputImage& input = *images[size_t(index)];
    PanoImage* record = importedPano() ? input.workImage : input.fullImage;
    const uint16_t* table = size_t(index) < r.exposureTables.size() ? r.exposureTables[size_t(index)].get() : nullptr;
    bool drawn = false;
    try {
        if (record && images.size() <= 1) {
            // The source as its file has it: placed at the origin, no history, no mask.
            std::unique_ptr<PanoImage> image(reloadFromBackup(*record, nullptr));
            if (image && !table && image->bytesPerPixel == 8)
                image = std::make_unique<PanoImage>(image.get(), tPixelType::pixRGBA8);
            if (image) {
                // The tables are the working image's; the source holds a copy only once a render
                // at a working scale below 1 has put one there.
                const PanoImage& luts = input.workImage ? *input.workImage : *record;
                std::memcpy(image->exposureLut, luts.exposureLut, sizeof image->exposureLut);
                DiskBlendingSR::map2pyramidSingle(image.get(), target, &renderMapping, kLayerMode, table, true);
                drawn = true;
            }
        } else if (_wpd_record* rec = record ? r.rewarp->init_rewarp(index, kLayerMode) : nullptr) {
            r.blender->map2pyramid(rec->image, target, &renderMapping, table, r.rewarp, panoInterface.setProgress);
            r.rewarp->exit_rewarp(rec);
            drawn = true;
        }
    } catch (const std::exception&) {
        drawn = false;
    }
    if (record && record->hasPixels())
        record->freeMemory();

    r.layerFailed = !drawn || target->swapError || DiskStreamImgManager::swapFailures != failuresBefore;
    if (layer)
        *layer = r.target;
    return !r.layerFailed;
}

void PanoramaSingleRow::ExitRenderToFiles()
{
    ExportLayers::Render2Files& r = ExportLayers::render2f;
    if (r.owner != this)
        return;
    releaseLayerState(r);
    DiskStreamImgManager::setAllowedMemoryBlocks(kBlocksAfterExport);

    const bool restored = r.panoramaCopy && unpark(r.panoramaCopy, panoImage);
    delete r.panoramaCopy;
    r.panoramaCopy = nullptr;
    delete r.blender;
    r.blender = nullptr;
    r.owner = nullptr;
    if (!restored) {
        // Pixels the swap files lost must not pass for the rendered panorama.
        delete panoImage;
        panoImage = nullptr;
        restoreCropped();
    }
}

} // namespace cbl::singlerow
