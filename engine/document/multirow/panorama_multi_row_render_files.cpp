// Rendering the multi-row panorama image by image into layers of its full size, for layered
// output files: the panorama waits as a stream image meanwhile.
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/render_to_files.h"
#include "engine/imaging/buffers/image_mem.h"
#include "engine/imaging/destinations/render_in_stream_image.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/blending/blender.h"
#include "engine/render/renderer.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>

namespace cbl {

using VXRenderer::DiskStreamImgManager;

// State of the one layered export that can run at a time. A set panoramaCopy marks it as running,
// and owner tells which document may end it.
ExportLayers::Render2Files ExportLayers::render2f;
// One entry for each connected image that has a full image. The position here is the index
// RenderToFile takes.
std::vector<RenderImage> layerBlendImages;

namespace {

constexpr uint64_t kProbeBytes = 314572800;
constexpr int kBlocksAfterRender = 14;

void describe(_SimpleImage* target)
{
    if (target)
        *target = ExportLayers::render2f.target;
}

} // namespace

// Registers the image with the block manager only after init and once its coding unit equals one
// pixel. The caller owns the result and may release it into render2f.
std::unique_ptr<StreamImage> newRegisteredStream(int width, int height, tPixelType type, int fillMode)
{
    auto image = std::make_unique<StreamImage>(width, height, type, fillMode);
    image->init();
    image->codingUnit = image->bytesPerPixel;
    DiskStreamImgManager::registerImage(image.get());
    return image;
}

// Moves the panorama out of memory into a stream image and sets up the shared layer target.
// Returns false without changes when there is no panorama in memory or an export is already
// running. After true, ExitRenderToFiles must follow to get the panorama back.
bool PanoramaMultiRow::InitRenderToFiles(_SimpleImage* target, int* width, int* height, bool layer16bit,
                                         bool layerinv)
{
    ExportLayers::Render2Files& r = ExportLayers::render2f;
    if (!panoImage || !panoImage->hasPixels() || r.panoramaCopy)
        return false;
    const int w = panoImage->width, h = panoImage->height;
    r.width = w;
    r.height = h;
    if (width)
        *width = w;
    if (height)
        *height = h;
    const tPixelType layerType = layer16bit ? tPixelType::pixRGBA16 : tPixelType::pixRGBA8;
    r.target = _SimpleImage{w, h, layerType, nullptr, Render2FileProcs::layerGetLine,
                            Render2FileProcs::layerUnlockLine};
    r.exposureTables.clear();
    r.layerFailed = false;
    cropRect[2] = section.tiltMin;
    cropRect[3] = section.tiltMax;

    try {
        delete[] Render2FileProcs::layerline;
        Render2FileProcs::layerline = w > 0 ? new unsigned char[size_t(w) * (layer16bit ? 8u : 4u)] : nullptr;
        Render2FileProcs::layerwidth = w;
        Render2FileProcs::layer16bit = layer16bit;
        Render2FileProcs::layerinv = layerinv;

        layerBlendImages.clear();
        const tInterpolationMode mode = static_cast<tInterpolationMode>(options->panoConfig.interpolation);
        for (InputImage* image : connectedImages)
            if (image && image->fullImage)
                layerBlendImages.emplace_back(image, inputFull, image->fullImage, false, mode, colorManagement, true);

        std::unique_ptr<StreamImage> copy = newRegisteredStream(w, h, panoImage->pixelType, 0);
        const size_t rowBytes = size_t(w) * size_t(panoImage->bytesPerPixel);
        for (int y = 0; y < h; ++y) {
            if (uint8_t* line = copy->getLine(y, false))
                std::memcpy(line, panoImage->rows[y], rowBytes);
            copy->unlockLine(y);
        }
        // Freed only after every row was copied. The emptied object stays, and ExitRenderToFiles
        // hands it over to be filled again.
        panoImage->freeMemory();
        r.panoramaCopy = copy.release();

        if (!layerBlendImages.empty()) {
            const PanoImage* first = layerBlendImages.front().inputImage->fullImage;
            const uint64_t pixelBytes =
                std::max<uint64_t>(1, uint64_t(first->width) * uint64_t(first->height) * uint64_t(first->bytesPerPixel));
            const uint64_t n =
                std::min<uint64_t>(layerBlendImages.size(), std::max<uint64_t>(3, kProbeBytes / pixelBytes));
            // Held while the block limit is updated and freed at the end of this block, so that
            // the limit leaves room for several source images.
            timageMem probe(unsigned(first->width), unsigned(uint64_t(first->height) * n),
                            unsigned(first->bytesPerPixel));
            DiskStreamImgManager::updateAllowedMemoryBlocks();
        }

        // Cleared blocks read back as empty pixels.
        r.layerTarget = newRegisteredStream(w, h, tPixelType::pixRGBA15, 2).release();
        r.target.source = r.layerTarget;
        // Set last: until here owner is null, so the ExitRenderToFiles call in the handler below
        // passes its owner test and undoes a half-finished setup.
        r.owner = this;
    } catch (const std::exception&) {
        ExitRenderToFiles();
        return false;
    }
    if (target) {
        describe(target);
        const size_t rowBytes = size_t(w) * size_t(r.layerTarget->bytesPerPixel);
        for (int y = 0; y < h; ++y) {
            // With a target given, the layer starts with all bits set. RenderToFile clears it
            // before it draws.
            if (uint8_t* line = r.layerTarget->getLine(y, false))
                std::memset(line, 0xFF, rowBytes);
            r.layerTarget->unlockLine(y);
        }
    }
    return true;
}

// Projects a single connected image into the shared layer target. Each call overwrites the
// previous layer, so its rows must be read before the next one. Returns false for a bad index,
// without an export, or when loading or drawing fails.
bool PanoramaMultiRow::RenderToFile(int index, _SimpleImage* target)
{
    ExportLayers::Render2Files& r = ExportLayers::render2f;
    if (!r.layerTarget || index < 0 || size_t(index) >= layerBlendImages.size())
        return false;
    r.layerTarget->clear();

    int width = 0, height = 0;
    // The tilts the panorama was blended with (clamped for cylindrical output), so each layer
    // lies exactly over the rendered panorama.
    _tFOVSection blendSection;
    if (!renderDiskSize(width, height, blendSection))
        blendSection = section;
    // The renderer works on a copy of the entry, which is why loadFailed is read from one[0] and
    // not from layerBlendImages.
    std::vector<RenderImage> one{layerBlendImages[size_t(index)]};
    RenderInStreamImage destination(r.layerTarget);
    tImageDimension size;
    size.setSize(r.width, r.height);
    const tTransformType kind = options->cylindricalOutput != 0 ? transCylindrical : transSpherical;
    bool drawn = true;
    try {
        Renderer::projectImages(one, &destination, size, nullptr, nullptr, &blendSection, kind, nullptr, nullptr,
                                colorManagement, blendReplace, nullptr);
        drawn = !one[0].loadFailed;
    } catch (const std::exception&) {
        drawn = false;
    }
    // Released after failures too, so a long export does not pile up full-size sources in memory.
    if (PanoImage* full = layerBlendImages[size_t(index)].inputImage->fullImage)
        full->freeMemory();
    describe(target);
    return drawn;
}

// Reports 0 for a document that does not own the running export, although the list itself is
// shared.
int PanoramaMultiRow::renderToFilesLayers() const
{
    return ExportLayers::render2f.owner == this ? static_cast<int>(layerBlendImages.size()) : 0;
}

// Ends the export and also cleans up after a failed InitRenderToFiles, so each member may still be
// null here. A repeated call finds nothing left to restore.
void PanoramaMultiRow::ExitRenderToFiles()
{
    ExportLayers::Render2Files& r = ExportLayers::render2f;
    if (r.owner && r.owner != this)
        return; // another document's export
    delete[] Render2FileProcs::layerline;
    Render2FileProcs::layerline = nullptr;
    delete r.layerTarget;
    r.layerTarget = nullptr;
    r.target.source = nullptr;
    r.exposureTables.clear();
    layerBlendImages.clear();
    for (InputImage* image : images)
        if (image && image->fullImage && image->fullImage->hasPixels())
            image->fullImage->freeMemory();

    DiskStreamImgManager::setAllowedMemoryBlocks(kBlocksAfterRender);
    if (r.panoramaCopy) {
        // The existing panoImage is passed in to be refilled. The returned pointer is taken over
        // only if the document had no such object.
        PanoImage* back = VXRenderer::Blender::streamToPanoImage(r.panoramaCopy, options->pixelType,
                                                                r.panoramaCopy->height, panoImage, 0);
        if (!panoImage)
            panoImage = back;
        delete r.panoramaCopy;
        r.panoramaCopy = nullptr;
    }
    r.owner = nullptr;
}

} // namespace cbl
