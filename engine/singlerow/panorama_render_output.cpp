// What the single-row render is for: the panorama into memory, or row by row into a file
// through a format plug-in; and the record of the last render.
#include "engine/singlerow/panorama_single_row.h"

#include "engine/document/disk_render_line.h"
#include "engine/document/global_config.h"
#include "engine/document/render_failure_message.h"
#include "engine/document/render_info.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/metadata/exif_info.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/blending/blender.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace cbl::singlerow {

using VXRenderer::Blender;
using VXRenderer::DiskStreamImgManager;

// Shared by the whole module: renderToDisk fills it just before it calls the plug-in and resets it
// right after, and the row getter reads nothing else. It only borrows the stream and the line
// buffer, and it can serve one disk render at a time.
DiskRenderRecord srDiskRender;

unsigned char* _srdisk_render_get_line(void*, int row) { return diskRenderLine(srDiskRender, row); }

namespace {

constexpr int kBlocksAfterRender = 14;

// The context is passed on but not used; the rows come from srDiskRender, whatever the record's
// readLineContext holds.
void* srDiskRenderLineProc(void* context, int row) { return _srdisk_render_get_line(context, row); }

void showRenderMessage(int result) { showRenderFailure(result, "PanoramaSingleRow"); }

} // namespace

tTransformType PanoramaSingleRow::renderProjection() const
{
    if (panoramaType == 1)
        return transPlanar;
    return options->panoConfig.horizonFlag ? transSpherical : transCylindrical;
}

int PanoramaSingleRow::RenderDiskImage(StreamImage** out, bool fillHoles)
{
    // Cleared before anything can fail, so a caller may delete its stream pointer after every
    // outcome.
    if (out)
        *out = nullptr;
    // The old panorama goes and the status flags change before the size check, so both happen even
    // when the call then returns -1.
    delete panoImage;
    panoImage = nullptr;
    status->rendered = true;
    status->alignmentChanged = false;
    status->parametersChanged = false;
    _tmapping mapping;
    int width = 0, height = 0;
    projectedRenderSize(width, height, &mapping);
    // Without a crop there is nothing to map along.
    if (width < 1 || height < 1 || !out)
        return -1;
    _panoconfig& c = options->panoConfig;
    if (importedPano()) {
        // CalcFOV comes first because the span is read from the cropRect it refreshes. A section
        // from 0 to 359.5 degrees is no closed circle and turns full360 off; a section of 360
        // leaves the flag as it was, since nothing here turns it on.
        CalcFOV(tPanoEditMode(0));
        if (!spansFullCircle(cropRect[1] - cropRect[0]))
            c.full360 = false;
    }
    const int r = RenderSingleRow(out, &mapping, c.full360 ? 1 : 0, tInterpolationMode(c.interpolation), fillHoles);
    if (r != 0)
        return r;
    SingleRowRenderInfo info{};
    info.shift = panShift;
    info.projection = options->cylindricalOutput;
    info.scale = c.renderScale;
    info.crop = crop;
    info.valid = 1;
    // Reached only after a successful render, so a failed or cancelled one leaves the previous
    // record in place.
    std::memcpy(status->renderInfo, &info, sizeof info);
    return 0;
}

bool PanoramaSingleRow::render()
{
    if (crop.x1 == 0.0 && crop.x2 == 0.0)
        return false;
    _tmapping mapping;
    int width = 0, height = 0;
    // The mapping is wanted here only for its width, the output width that the turn below wraps
    // around.
    projectedRenderSize(width, height, &mapping);
    StreamImage* stream = nullptr;
    int r = RenderDiskImage(&stream, true);
    const _panoconfig& c = options->panoConfig;
    const bool turned = panShift != 0 && c.full360 && !importedPano();
    if (r == 0 && stream) {
        int s = 0;
        if (turned && options->singleRowScale > 0.0) {
            // The turn is kept in working pixels and is brought to output pixels here. With
            // panShift -100, renderScale 1 and singleRowScale 0.5 it is 200.5, cut to 200. A
            // negative result has whole output widths added until it is no longer below 0.
            s = int(-panShift * c.renderScale / options->singleRowScale + 0.5);
            while (s < 0 && mapping.width > 0)
                s += mapping.width;
        }
        DiskStreamImgManager::setAllowedMemoryBlocks(kBlocksAfterRender);
        // Running out of memory during the conversion ends as a null panorama, which becomes
        // result 1 below and so brings up the same message as a render that reported it.
        try {
            panoImage = Blender::streamToPanoImage(stream, options->pixelType, stream->height, nullptr, s);
        } catch (const std::bad_alloc&) {
            panoImage = nullptr;
        }
        if (!panoImage)
            r = 1;
        if (panoImage && !images.empty() && images[0]) {
            ImgMetadata& first = images[0]->metadata;
            double dpi = 0.0;
            // A resolution of 72 is treated like a missing one: with 300 in the EXIF data it
            // becomes 300, while a stored 240 stays.
            if (first.exif && (first.resolution <= 0.0 || first.resolution == 72.0) && first.exif->getXResolution(dpi))
                first.resolution = dpi;
            metadata->resolution = first.resolution;
        }
    }
    delete stream;
    // Only 1 and 2 count as failures. A result of -1 leaves no panorama, yet it skips the message
    // and the method returns true.
    const bool failed = r == 1 || r == 2;
    // A cancel is over before the working images come back.
    if (!failed && panoInterface.resetCanceled)
        panoInterface.resetCanceled();
    // The state is set before the call because restoreCropped does nothing below state 10.
    if (!panoImage) {
        // The working images the render freed come back, so the document stays usable.
        status->stitchState = 10;
        restoreCropped();
    }
    SizeUpdate();
    if (failed) {
        showRenderMessage(r);
        return false;
    }
    if (panoImage) {
        renderedCrop = crop;
        renderedPanShift = turned ? panShift : 0;
        status->stitchState = 12;
        status->modified = true;
    }
    if (!importedPano())
        CalcFOV(tPanoEditMode(0));
    return true;
}

// Renders into a stream, lets the plug-in pull the rows out of it, passes the stream to finished,
// and then brings the working images back. The stream stays owned here, so finished may use it
// only during its call.
void PanoramaSingleRow::renderToDisk(FormatEntry entry, _FormatRecord* record, int64_t* result,
                                     AfterRender finished, bool quiet)
{
    // Stays 0 unless a render was handed over: the save then fails instead of reporting a
    // panorama it never wrote.
    if (result)
        *result = 0;
    if (crop.x1 == 0.0 && crop.x2 == 0.0)
        return;
    StreamImage* stream = nullptr;
    const int r = RenderDiskImage(&stream, true);
    if (r != 0) {
        if ((r == 1 || r == 2) && !quiet)
            showRenderMessage(r);
    } else if (!record || !record->path || !*record->path) {
        if (result)
            *result = 1;
    } else if (entry) {
        const tPixelType type = workIn16Bit ? pluginPixelType(options->pixelType) : tPixelType::pixRGBA8;
        // One row at 8 bytes per pixel for 16-bit RGBA, else 4: a width of 4000 needs 32000 or
        // 16000 bytes.
        const size_t lineBytes = size_t(stream->width) * (type == tPixelType::pixRGBA16 ? 8u : 4u);
        std::unique_ptr<unsigned char[]> line(lineBytes ? new (std::nothrow) unsigned char[lineBytes] : nullptr);
        if (line) {
            // Must be filled before entry is called, since the plug-in asks for rows during that
            // call.
            srDiskRender = {stream, stream->width, type, line.get()};
            const tTransformType kind = renderProjection();
            const _tFOVSection section{cropRect[0], cropRect[1], cropRect[2], cropRect[3]};
            const std::string xmp =
                PanoramaMetadata::createXMPVexoProperties(globalConfig.pSphereXMP, kind, stream->width, stream->height,
                                                          section, metadata->location.headingOrZero());
            const double dpi = !images.empty() && images[0] ? images[0]->metadata.resolution : metadata->resolution;
            record->reserved32 = 0;
            record->pixelType = record->dataPixelType = int32_t(type);
            record->width = stream->width;
            record->height = stream->height;
            // Resolution goes out as 16.16 fixed point: 300 becomes 19660800.
            record->xResolution = record->yResolution = int32_t(dpi * 65536.0);
            record->readLineProc = srDiskRenderLineProc;
            record->readLineContext = stream;
            record->readUnlockProc = nullptr;
            // Points into the local string, which lives only to the end of this block; hence the
            // pointer is cleared once the plug-in returns.
            record->xmpPacket = xmp.empty() ? nullptr : xmp.c_str();
            entry(format::kWrite, record, result);
            record->xmpPacket = nullptr;
            record->readLineProc = nullptr;
            record->readLineContext = nullptr;
            srDiskRender = DiskRenderRecord();
        } else if (!quiet) {
            showRenderMessage(1);
        }
    }
    // Depends on the render alone, so finished is also called when the record names no file or the
    // plug-in reported an error. The tag changes only after the plug-in has read its rows.
    if (r == 0 && stream && finished) {
        // The blender leaves 16-bit samples under its 15-bit tag; the receivers go by the tag.
        if (stream->pixelType == tPixelType::pixRGBA15)
            stream->pixelType = tPixelType::pixRGBA16;
        finished(stream, 1);
    }
    delete stream;
    // Done after a failed render too, as that may already have freed working images.
    status->stitchState = 10;
    restoreCropped();
}

} // namespace cbl::singlerow
