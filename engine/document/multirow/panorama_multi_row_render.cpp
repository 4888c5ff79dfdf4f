// Rendering the aligned multi-row document: sizing the output, one render image per connected
// image, the blender into a disk-swapped image, and that image kept in memory or handed row by
// row to a format plug-in.
#include "common/file_utils.h"
#include "common/memory_shortage.h"
#include "common/timer.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/render_failure_message.h"
#include "engine/document/render_info.h"
#include "engine/document/streamed_row_write.h"
#include "engine/imaging/buffers/image_mem.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/metadata/exif_info.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/blending/disk_blending.h"
#include "engine/render/blending/fmb_blend_v2.h"
#include "engine/render/render_image.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace cbl {

using VXRenderer::Blender;
using VXRenderer::BlenderOptions;
using VXRenderer::DiskStreamImgManager;

// Backs the row callback: renderToDisk fills it just before the format entry runs and resets it
// just after, so a row can be fetched only during that call. As a single global it serves one
// write at a time.
DiskRenderRecord diskRender;
// Replaceable hook for the free-space check. When it is null, renderDisk counts zero bytes free
// and ends with result 2.
PanoramaMultiRow::FreeSpaceQuery PanoramaMultiRow::freeSpaceQuery = freeSpaceOnDrive;

void blendprocfunc(int done, int total)
{
    if (panoInterface.setProgress)
        panoInterface.setProgress(done, total);
}

namespace {

// An unset host callback counts as not cancelled. renderDisk hands this to the blender and asks it
// once more afterwards to choose the result.
int hostCanceled() { return panoInterface.canceled && panoInterface.canceled() ? 1 : 0; }

constexpr double kSmallRenderScale = 0.6;  // below it the sources are loaded downscaled
// Downscaled sources keep this many times the output resolution as reserve for resampling. Just
// under the 0.6 limit the factor is 0.6 * 1.66 = 0.996, so the reduced loading does not enlarge a
// source.
constexpr double kSourceOversampling = 1.66;
constexpr uint64_t kProbeBytes = 314572800; // memory the probe asks for before the blender runs
constexpr int kBlocksAfterRender = 14;

// A pixel count from a computed size; 0 when it is not a usable positive int.
int toSide(double v)
{
    // Tested before the cast because converting NaN or a double outside the int range to int is
    // undefined behaviour.
    if (!std::isfinite(v) || v < 0.0 || v >= static_cast<double>(INT_MAX))
        return 0;
    return static_cast<int>(v);
}

void* diskRenderLineProc(void* context, int row) { return _disk_render_get_line(context, row); }

} // namespace

unsigned char* _disk_render_get_line(void*, int row) { return diskRenderLine(diskRender, row); }

void PanoramaMultiRow::showRenderError(int result) { showRenderFailure(result, "PanoramaMultiRow"); }

// Derives the width from the circumference at the render scale and the height from that width. On
// false both sides are 0. blendSection receives the tilts to blend with, which for cylindrical
// output can be narrower than those of section.
bool PanoramaMultiRow::renderDiskSize(int& width, int& height, _tFOVSection& blendSection) const
{
    width = height = 0;
    blendSection = section;
    // A project file can hold a span or a scale that would divide by zero or go NaN.
    const double span = section.panMax - section.panMin;
    const double scale = options->panoConfig.renderScale;
    // The negated comparisons also reject NaN, which a plain span <= 0.0 would let through.
    if (!(span > 0.0) || !std::isfinite(span) || !(scale > 0.0) || !std::isfinite(scale) ||
        !std::isfinite(section.tiltMin) || !std::isfinite(section.tiltMax))
        return false;
    double w = circumference() * scale * span / 360.0;
    // A full circle gets an even width: 8001.7 is truncated to 8001 and raised to 8002, and the
    // rounding below leaves it there.
    if (span == 360.0) {
        const int truncated = toSide(w);
        w = truncated + (truncated & 1);
    }
    width = toSide(w + 0.5);
    double h;
    if (options->cylindricalOutput != 0) {
        // The tangent grows without bound towards 90 degrees, so the tilts are limited. The two
        // ranges are offset by 5 degrees so that a section near a pole keeps some height: 80 to 90
        // becomes 65 to 70, and -90 to 90 becomes -70 to 70.
        blendSection.tiltMin = std::clamp(blendSection.tiltMin, -70.0, 65.0);
        blendSection.tiltMax = std::clamp(blendSection.tiltMax, -65.0, 70.0);
        // Pixels per radian, which is also the cylinder's radius. A width of 3600 over 360 degrees
        // gives about 573, so tilts of -45 to 45 yield a height of about 1146.
        const double p = width / (span * kDegToRad);
        h = std::tan(blendSection.tiltMax * kDegToRad) * p - std::tan(blendSection.tiltMin * kDegToRad) * p;
    } else {
        // Spherical output has the same pixels per degree in both directions: 7200 over 360
        // degrees with tilts of -30 to 30 gives 1200 rows.
        h = (section.tiltMax - section.tiltMin) * width / span;
    }
    height = toSide(h + 0.5);
    // Also catches a tilt range that is empty or reversed, since toSide turns a negative height
    // into 0.
    if (width < 1 || height < 1) {
        width = height = 0;
        return false;
    }
    return true;
}

void PanoramaMultiRow::renderedSize(int& width, int& height)
{
    _tFOVSection blendSection;
    renderDiskSize(width, height, blendSection);
}

int PanoramaMultiRow::RenderDiskImage(StreamImage** out, bool fillFromOptions)
{
    return renderDisk(out, fillFromOptions, nullptr);
}

// Returns 0 when rendered, 1 on failure, 2 when the disk is too full and 3 when cancelled. The
// caller owns *out after 0; after the other results it is null. With a null out, only the document
// state is reset and 1 is returned. A caller passing reloadWorking as false has to bring the
// working images back itself.
int PanoramaMultiRow::renderDisk(StreamImage** out, bool fillFromOptions, StreamedRowWrite* writer,
                                 bool reloadWorking)
{
    if (out)
        *out = nullptr;
    // The previous panorama goes before anything else is checked, so it is lost even if this
    // render fails or is cancelled.
    delete panoImage;
    panoImage = nullptr;
    status->rendered = true;
    status->alignmentChanged = false;
    status->parametersChanged = false;
    const _tFOVSection output = section;
    const double span = output.panMax - output.panMin;
    // The horizontal crop is relative to the left edge while the tilts stay absolute: pans of -90
    // to 90 are stored as 0 to 180. describeWrite reads these four values, so they must be set
    // before it runs.
    cropRect[0] = 0.0;
    cropRect[1] = span;
    cropRect[2] = output.tiltMin;
    cropRect[3] = output.tiltMax;
    options->panoConfig.full360 = span >= 359.9999;
    if (!out)
        return 1;

    int width = 0, height = 0;
    _tFOVSection blendSection;
    if (!renderDiskSize(width, height, blendSection))
        return 1;
    const double scale = options->panoConfig.renderScale;
    const bool cylindrical = options->cylindricalOutput != 0;

    const bool small = scale < kSmallRenderScale;
    std::vector<std::pair<int32_t, int32_t>> fullSizes;
    if (small)
        for (InputImage* image : images) {
            const PanoImage* full = image ? image->fullImage : nullptr;
            // A missing image still gets a 0, 0 entry, so the indices here match those of images
            // when the sizes are put back.
            fullSizes.emplace_back(full ? full->width : 0, full ? full->height : 0);
        }
    for (InputImage* image : images)
        if (image)
            image->features.deleteAll();

    if (layerImages) {
        layerImages->setSpherical2D(!cylindrical);
        const double tiltSpan = blendSection.tiltMax - blendSection.tiltMin;
        for (_LayerImage& layer : layerImages->list) {
            if (layer.is3D)
                continue;
            // Flat layers are stored as fractions of the whole sphere and converted to fractions
            // of the output section. With panMin 90 and a span of 180, x 0.5 becomes (180 - 90) /
            // 180 = 0.5 and size 0.1 becomes 0.2.
            layer.renderSize = layer.size * 360.0 / span;
            layer.renderX = (layer.x * 360.0 - output.panMin) / span;
            layer.renderAngle = layer.angle;
            // The vertical fraction covers -70 to 70 degrees on a cylinder and -90 to 90 on a
            // sphere. For tilts of -30 to 30, y 0.5 is 0 degrees and lands at 0.5; an empty tilt
            // range also puts the layer in the middle.
            const double y = cylindrical ? -70.0 + 140.0 * layer.y : layer.y * 180.0 - 90.0;
            layer.renderY = tiltSpan != 0.0 ? (y - blendSection.tiltMin) / tiltSpan : 0.5;
        }
    }
    Timer::start();

    const bool diskBlending = options->panoConfig.adaptive;
    BlenderOptions blend;
    blend.optimizeSeams = diskBlending;
    blend.batching = true;
    blend.batchSize = 10000;
    blend.pixelType = tPixelType::pixRGBA15;
    blend.approximateMapping = false;
    blend.inpaintMethod = fillFromOptions ? options->panoConfig.fillGaps : inpaintFillColour;
    const uint32_t colour = static_cast<uint32_t>(options->panoConfig.backgroundColor);
    // Byte k of the packed colour becomes channel k, widened from 8 to 16 bits: 255 turns into
    // 65280 and 128 into 32768.
    for (int k = 0; k < 4; ++k)
        blend.fillColour[k] = static_cast<uint16_t>(((colour >> (8 * k)) & 0xFF) * 256);
    blend.colorManagement = colorManagement;
    blend.minLevelSize = 20;
    blend.strictWeights = false;
    blend.preloaded = false;
    blend.striped = true;
    blend.stripeHeight = BlenderOptions().stripeHeight;
    blend.poleRows = true;
    blend.poleSmoothing = true;

    // The working copies are not used as render sources, so their pixels make room for the full
    // images. reloadWorkingImages brings them back later.
    for (InputImage* image : images)
        if (image && image->workImage && image->workImage->hasPixels())
            image->workImage->freeMemory();
    returnFreedMemory();

    // The multi-band blender works with feathered alpha channels, the disk blender with seams.
    const bool feather = !diskBlending;
    const tInterpolationMode mode = static_cast<tInterpolationMode>(options->panoConfig.interpolation);
    std::vector<RenderImage> list;
    list.reserve(connectedImages.size());
    for (InputImage* image : connectedImages) {
        PanoImage* full = image ? image->fullImage : nullptr;
        if (!full)
            continue;
        if (small) {
            const double fw = full->width, fh = full->height;
            // The old pixels are dropped before the size changes, so no buffer of the former size
            // stays behind. At scale 0.5 a 4000 pixel wide source is set to 3320.
            full->freeMemory();
            full->setSize(std::max(1, static_cast<int>(fw * kSourceOversampling * scale + 0.5)),
                          std::max(1, static_cast<int>(fh * kSourceOversampling * scale + 0.5)));
        }
        list.emplace_back(image, inputFull, full, feather, mode, colorManagement, true);
        // The full images are released after the render in any case.
        list.back().releaseSourceAfterCopy = true;
    }

    bool blended = false;
    bool diskFull = false;
    std::unique_ptr<Blender> blender;
    try {
        std::unique_ptr<timageMem> probe;
        if (!list.empty()) {
            const PanoImage* first = list.front().inputImage->fullImage;
            const uint64_t pixelBytes =
                std::max<uint64_t>(1, uint64_t(first->width) * uint64_t(first->height) * uint64_t(first->bytesPerPixel));
            // The probe covers at least three images but no more than the list holds. At 4 bytes
            // per pixel, 6000 x 4000 images take 96 MB each and give 3, while ten images of 2000 x
            // 1500 are all counted.
            const uint64_t n = std::min<uint64_t>(list.size(), std::max<uint64_t>(3, kProbeBytes / pixelBytes));
            probe = std::make_unique<timageMem>(unsigned(first->width), unsigned(uint64_t(first->height) * n),
                                                unsigned(first->bytesPerPixel));
        }
        Blender::drawLayers = LayerImages::drawOverBlend;
        if (diskBlending)
            blender = std::make_unique<VXRenderer::DiskBlending>(&blend);
        else
            blender = std::make_unique<VXRenderer::FmbBlendV2>(&blend);
        blender->update(blendSection, cylindrical ? transCylindrical : transSpherical, width, height, list);
        // The block limit is updated while the probe still holds its memory, and only then is the
        // probe released. In the other order the limit would be worked out without that reserve.
        DiskStreamImgManager::updateAllowedMemoryBlocks();
        probe.reset();

        const int64_t needed = blender->memoryNeeded(list);
        const wchar_t* temp = panoInterface.panoTempPath ? panoInterface.panoTempPath() : nullptr;
        const int64_t available = freeSpaceQuery ? freeSpaceQuery(temp ? temp : L"") : 0;
        // Both sides are compared in whole KiB and a tie counts as full, so a need of 10000 KiB
        // requires at least 10001 free.
        if (available <= 0 || available / 1024 <= needed / 1024) {
            diskFull = true;
        } else {
            setStatusText(QT_TRANSLATE_NOOP("PanoramaMultiRow", "Überblenden/Rendern..."));
            if (writer) {
                // The record must be complete before start. If start fails, the packet pointer is
                // cleared, the blend goes on without row hand-over, and renderToDisk writes the
                // file from the finished image.
                describeWrite(*writer->record(), width, height, writer->packet);
                if (writer->start(width))
                    blender->readyRows = &writer->rows();
                else
                    writer->record()->xmpPacket = nullptr;
            }
            blended = blender->render(out, list, layerImages, blendprocfunc, hostCanceled);
        }
    } catch (const std::exception&) {
        // No memory for the probe or the blender's images, or no stream store: result 1.
        if (writer)
            writer->rows().stop();
        blended = false;
        // out cannot be null here because of the early return above. Nulling *out keeps the
        // cleanup further down from deleting the same image twice.
        delete *out;
        *out = nullptr;
    }
    blender.reset();
    list.clear();

    for (size_t i = 0; i < images.size(); ++i) {
        PanoImage* full = images[i] ? images[i]->fullImage : nullptr;
        if (!full)
            continue;
        full->freeMemory();
        // Without this the reduced dimensions would stay on the image after the render.
        if (small && i < fullSizes.size())
            full->setSize(fullSizes[i].first, fullSizes[i].second);
    }
    if (reloadWorking)
        reloadWorkingImages();
    Timer::stop();

    int result;
    // Cancelling is tested first, so a cancelled render reports 3 even if the blend finished or
    // the disk was full. The callers show no message for 3.
    if (hostCanceled())
        result = 3;
    else if (diskFull)
        result = 2;
    else if (!blended || !*out)
        result = 1;
    else
        result = 0;
    if (result != 0) {
        if (writer)
            writer->rows().stop();
        delete *out;
        *out = nullptr;
        return result;
    }
    RenderInfoLayout info{};
    info.zero = 0;
    // The unclamped section is recorded, not blendSection. The struct is copied as raw bytes, so
    // its layout is the stored format, and a failed render leaves the previous record untouched.
    info.section[0] = output.panMin;
    info.section[1] = output.panMax;
    info.section[2] = output.tiltMin;
    info.section[3] = output.tiltMax;
    info.scale = scale;
    info.cylindrical = options->cylindricalOutput;
    info.valid = 1;
    std::memcpy(status->renderInfo, &info, sizeof info);
    return 0;
}

// Renders through the disk-swapped image and converts that into panoImage. A cancelled render also
// returns true, with panoImage null, so callers must test the image and not just the return value.
bool PanoramaMultiRow::render()
{
    StreamImage* stream = nullptr;
    const int result = RenderDiskImage(&stream, true);
    if (result == 0 && stream) {
        DiskStreamImgManager::setAllowedMemoryBlocks(kBlocksAfterRender);
        panoImage = Blender::streamToPanoImage(stream, options->pixelType, stream->height, nullptr, 0);
        if (!images.empty() && images[0]) {
            ImgMetadata& first = images[0]->metadata;
            double dpi = 0.0;
            // 72 dpi or no resolution counts as unset and is replaced by the EXIF value if one can
            // be read; a stored 300 is kept. The panorama then takes over the first image's value.
            if (first.exif && (first.resolution <= 0.0 || first.resolution == 72.0) && first.exif->getXResolution(dpi))
                first.resolution = dpi;
            metadata->resolution = first.resolution;
        }
    }
    delete stream;
    if (result == 1 || result == 2) {
        showRenderError(result);
        return false;
    }
    if (result == 0 && !panoImage) {
        // The panorama did not fit in memory after all.
        reloadWorkingImages();
        SizeUpdate();
        showRenderError(1);
        return false;
    }
    if (panoImage) {
        renderedSection = section;
        // State 12 lies above the limits StitchMultirow tests, the highest being 9, so a later
        // call there does not repeat the alignment or the exposure correction.
        status->stitchState = 12;
    } else {
        reloadWorkingImages();
    }
    SizeUpdate();
    if (panoImage)
        CalcFOV(tPanoEditMode(0));
    return true;
}

// Relies on cropRect as set by renderDisk. The record only points into xmp, so that string must
// outlive the pointer or the pointer must be cleared first.
void PanoramaMultiRow::describeWrite(_FormatRecord& record, int width, int height, std::string& xmp) const
{
    const tPixelType type = pluginPixelType(options->pixelType);
    const bool cylindrical = options->cylindricalOutput != 0;
    const tTransformType kind = cylindrical ? transCylindrical : transSpherical;
    const _tFOVSection own{cropRect[0], cropRect[1], cropRect[2], cropRect[3]};
    xmp = PanoramaMetadata::createXMPVexoProperties(globalConfig.pSphereXMP, kind, width, height, own,
                                                    metadata->location.headingOrZero());
    const double dpi = !images.empty() && images[0] ? images[0]->metadata.resolution : metadata->resolution;
    record.pixelType = record.dataPixelType = int32_t(type);
    record.width = width;
    record.height = height;
    // Resolution as 16.16 fixed point: 300 dpi becomes 19660800.
    record.xResolution = record.yResolution = int32_t(dpi * 65536.0);
    record.reserved32 = 0;
    record.xmpPacket = xmp.c_str();
}

// Writes the file in one of two ways: row by row while the blend runs, or from the finished image
// through readLineProc. The second way serves documents with layers and writers that could not
// start.
void PanoramaMultiRow::renderToDisk(FormatEntry entry, _FormatRecord* record, int64_t* result, AfterRender done,
                                    bool quiet)
{
    const bool named = record && record->path && *record->path;
    // Layers are drawn over the finished blend: with them the rows can only be written after it.
    const bool alongside = entry && named && (!layerImages || layerImages->list.empty());
    const tPixelType type = pluginPixelType(options->pixelType);
    int64_t ignored = 0;
    StreamedRowWrite writer(entry, record, type, result ? result : &ignored);
    StreamImage* stream = nullptr;
    // The working images come back after the result is freed, unless done is handed the
    // document with its result.
    const int rendered = renderDisk(&stream, true, alongside ? &writer : nullptr, done != nullptr);
    if ((rendered == 1 || rendered == 2) && !quiet)
        showRenderError(rendered);
    if (rendered == 0 && stream) {
        if (!named) {
            if (result)
                *result = 1;
        } else if (writer.started()) {
            writer.finish(true);
        } else if (entry) {
            // Four channels of two bytes or of one: a row of 8000 pixels takes 64000 or 32000
            // bytes.
            const size_t lineBytes = static_cast<size_t>(stream->width) * (type == tPixelType::pixRGBA16 ? 8u : 4u);
            std::unique_ptr<unsigned char[]> line(new (std::nothrow) unsigned char[lineBytes]);
            if (line) {
                // Must be set before the entry runs, because the row callback ignores its context
                // argument and reads this global.
                diskRender = {stream, stream->width, type, line.get()};
                std::string xmp;
                describeWrite(*record, stream->width, stream->height, xmp);
                record->readLineProc = diskRenderLineProc;
                record->readLineContext = stream;
                record->readUnlockProc = nullptr;
                memoryShortage::watch([&] { entry(format::kWrite, record, result); });
                // The record outlives this block but the packet string, the line buffer and the
                // stream do not, so the pointers to them are cleared as soon as the entry returns.
                record->xmpPacket = nullptr;
                record->readLineProc = nullptr;
                record->readLineContext = nullptr;
                diskRender = DiskRenderRecord();
            } else if (!quiet) {
                showRenderError(1);
            }
        }
        // The viewer export takes the rendered image through done, written to a file or not.
        // The blender leaves 16-bit samples under its 15-bit tag (its own conversions read them
        // so); the tile writer goes by the tag.
        if (done) {
            if (stream->pixelType == tPixelType::pixRGBA15)
                stream->pixelType = tPixelType::pixRGBA16;
            // The stream is deleted right after this, so done must neither free it nor keep the
            // pointer.
            done(stream, 1);
        }
    }
    // Reached on every path, including failed and cancelled renders, and before the stream is
    // deleted.
    writer.finish(false);
    delete stream;
    reloadWorkingImages();
}

} // namespace cbl
