// The stitch driver: from the document's stitch state on, global alignment, overlap limit,
// overlaps with their detail alignment, warps and blends, then the chained exposure.
#include "engine/singlerow/panorama_single_row.h"

#include "engine/document/editing/img_history.h"
#include "engine/document/render_info.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/imaging/host/debug_message.h"
#include "engine/singlerow/global_align.h"
#include "engine/singlerow/single_row_align.h"
#include "engine/singlerow/sr_host.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace cbl::singlerow {

namespace {

// Takes a single-row document from its present stitch state to a finished row. Stitch reads the
// state once on entry, and that value decides which stages still run, while the live state moves
// on as they finish. The order matters: alignment places the images, buildOverlaps pairs the
// neighbours, and detail alignment and warp work on those pairs. When the host cancels between
// stages, Stitch leaves through stitchReset. The exposure pass comes last and starts from neutral
// values, so a caller with exposures of its own has to put them back afterwards.
int64_t nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Turns the sensor choice into a size. Choice 5 keeps the size already in the config but holds
// both sides within 2 to 100, so 150 x 1 becomes 100 x 2; a choice outside 0 to 5 changes nothing.
void sensorPreset(_panoconfig& c)
{
    switch (c.sensorFormat) {
    case 0:
    case 1: c.sensorWidth = 36.0; c.sensorHeight = 24.0; break;
    case 2: c.sensorWidth = 30.2; c.sensorHeight = 10.0; break;
    case 3: c.sensorWidth = 30.2; c.sensorHeight = 16.7; break;
    case 4: c.sensorWidth = 25.2; c.sensorHeight = 16.7; break;
    case 5:
        c.sensorWidth = std::clamp(c.sensorWidth, 2.0, 100.0);
        c.sensorHeight = std::clamp(c.sensorHeight, 2.0, 100.0);
        break;
    default: break;
    }
}

} // namespace

// Always returns false, so Stitch can tell the host, reset and report failure in one return
// statement.
bool PanoramaSingleRow::stitchReset()
{
    if (panoInterface.resetCanceled)
        panoInterface.resetCanceled();
    reset();
    return false;
}

// Appends a second copy of image 0, so the join of the last and first image becomes an ordinary
// neighbour pair: 5 images give 6 entries and 5 overlaps. The list must not be empty.
void PanoramaSingleRow::closeCircle()
{
    InputImage* first = images[0];
    auto* copy = new InputImage();
    if (importedPano()) {
        if (first->workImage)
            copy->fullImage = new PanoImage(first->workImage);
    } else if (first->fullImage) {
        copy->fullImage = new PanoImage(first->fullImage);
        copy->fullImage->fileInfo = first->fullImage->fileInfo;
        if (!first->fullImage->hasPixels())
            copy->fullImage->reload(copy->fullImage->fileInfo.backup, colorManagement);
    }
    prepareForInsert(copy, false, false);
    images.push_back(copy);
    InputImage::take(copy);
    SizeUpdate();
    if (!importedPano()) {
        copy->history->copy(*first->history);
        if (copy->workImage)
            copy->history->apply(copy->workImage, nullptr, 1.0);
        copy->mask.copy(first->mask);
    }
    markRealigned(*status);
    SizeUpdate();
}

bool PanoramaSingleRow::Stitch(bool fullCircle, bool resume, std::vector<char*>* tiles, std::vector<char*>* zones,
                               bool fresh)
{
    _panoconfig& config = options->panoConfig;
    // The entry state, fixed for the whole call. The stage tests use it because the live state
    // changes underway: a run entered at 1 stands at 5 after the alignment.
    const int s = status->stitchState;
    config.noWarp = config.noDetailAlign = panoramaType == 1;
    if (s <= 4 && fresh)
        status->singleRowState = false;
    sensorPreset(config);
    if (s == 0)
        return false;
    status->modified = true;
    if (s <= 1)
        config.full360 = fullCircle;
    // A resumed run expects the closing image to be in the list already, so no second one is
    // added.
    if (fullCircle && images.size() >= 2 && s <= 1 && !resume)
        closeCircle();
    const tPixelType workType = workIn16Bit ? tPixelType::pixRGBA16 : tPixelType::pixRGBA8;
    const int workBytes = workIn16Bit ? 8 : 4;
    for (InputImage* image : images) {
        PanoImage* work = image ? image->workImage : nullptr;
        // Work images must have the document's depth, 8 bytes per pixel for 16-bit work and 4
        // otherwise. The old image is deleted only after the new one has been made from it.
        if (work && int(work->bytesPerPixel) != workBytes) {
            image->workImage = new PanoImage(work, workType);
            delete work;
        }
    }
    if (s <= 1)
        startStitch();
    if (hostCanceled())
        return stitchReset();

    if (s <= 4) {
        for (InputImage* image : images)
            if (image && image->workImage)
                image->mask.apply(image->workImage);
        std::unique_ptr<GlobalAlign> aligner;
        if (status->singleRowState)
            aligner = std::make_unique<OldSingleRowAlign>();
        else
            aligner = std::make_unique<SingleRowAlign>();
        aligner->init(s < 3 && panoramaType != 1, &config, status->singleRowState, resume);
        status->stitchState = 3;
        for (InputImage* image : images) {
            if (image && !image->projection.exposure) {
                image->projection.exposure = new VXRegistration::ExposureCorrection();
                image->projection.exposure->updateLUTs();
            }
        }
        const bool ok = aligner->align(images, false, !options->lensFixed, options->vignettingFixed);
        aligner.reset();
        // The images moved; the last render's values stay until a render replaces them.
        status->alignmentChanged = true;
        status->parametersChanged = false;
        if (!ok) {
            status->stitchState = 5;
            return stitchReset();
        }
        if (importedPano()) {
            if (images.size() == 1 && images[0]->workImage) {
                auto& info = images[0]->workImage->fileInfo;
                info.warpedBackup = info.backup;
            }
        } else {
            backupAll(warpedBackupPrefix(), true);
        }
        status->stitchState = 5;
    }
    if (hostCanceled())
        return stitchReset();
    SizeUpdate();
    if (panoInterface.repaintActive)
        panoInterface.repaintActive();
    if (panoInterface.update)
        panoInterface.update();

    const size_t n = images.size();
    if (s <= 5) {
        if (n == 1) {
            status->stitchState = 9;
            SizeUpdate();
        } else {
            status->stitchState = 6;
            // The limit goes first because it may cut overlap widths, and overlaps built earlier
            // would hold the uncut ones.
            for (size_t i = 0; i + 1 < n && !hostCanceled(); ++i)
                MaxOverlapCheck(int(i));
            SizeUpdate();
            if (hostCanceled())
                return stitchReset();
            int64_t start = nowMs();
            if (!buildOverlaps())
                return stitchReset();
            const bool ok = AlignDetailsAll(tiles, zones);
            debug_message("AlignDetails: %d ms", int(nowMs() - start));
            start = nowMs();
            if (ok)
                WarpNBlendAll();
            debug_message("WarpNBlend: %d ms", int(nowMs() - start));
            status->stitchState = 9;
            if (hostCanceled())
                return stitchReset();
        }
    } else {
        if (hostCanceled())
            return stitchReset();
        // A late entry picks up midway: state 6 does overlaps, details and warp, 7 the last two, 8
        // the warp alone.
        if (s <= 6) {
            status->stitchState = 7;
            if (n < 2 || !buildOverlaps())
                return stitchReset();
        }
        if (hostCanceled())
            return stitchReset();
        if (s <= 7 && !AlignDetailsAll(tiles, zones))
            return stitchReset();
        if (hostCanceled())
            return stitchReset();
        if (s <= 8 && !WarpNBlendAll())
            return stitchReset();
    }

    if (hostCanceled())
        return stitchReset();
    // This tests the live state, so a document already past 9 skips the matching and keeps its
    // exposure.
    if (status->stitchState <= 9) {
        status->stitchState = 10;
        for (InputImage* image : images) {
            if (!image || !image->workImage)
                continue;
            image->workImage->matchLutValid = false;
            if (image->projection.exposure)
                image->projection.exposure->imageExposure = 1.0;
        }
        config.blackLevel = 0;
        config.whiteLevel = 255;
        config.exposureGain = 1.0;
        matchExposureChain(config.full360);
        if (!hostCanceled())
            exposureLevels();
    }
    UpdateImgLUTs();
    if (hostCanceled())
        return stitchReset();
    CalcFOV(tPanoEditMode(0));
    if (panoInterface.updateThumbnail)
        panoInterface.updateThumbnail();
    return true;
}

// Makes one overlap per neighbour pair, or refreshes those that exist. False means the host
// canceled; the list may then be partly filled, and the callers reset.
bool PanoramaSingleRow::buildOverlaps()
{
    const size_t n = images.size();
    if (overlaps.empty()) {
        for (size_t i = 0; i + 1 < n; ++i) {
            if (hostCanceled())
                return false;
            overlaps.push_back(new Overlap(images[i]->workImage, images[i + 1]->workImage, options->panoConfig.adaptive,
                                           int(i), int(n - 1)));
        }
        return true;
    }
    for (size_t i = 0; i < overlaps.size() && i + 1 < n; ++i) {
        if (hostCanceled())
            return false;
        const PanoImage* right = images[i + 1]->workImage;
        Overlap* o = overlaps[i];
        // An overlap is redone only if its right image no longer agrees with what it stored: a
        // stored width of 120 against 100 now means Reinit, while equal width and offset keep it.
        if (o && right && (o->storedWidth != right->overlapWidth || o->storedOffset != right->verticalOffset))
            o->Reinit();
    }
    return true;
}

} // namespace cbl::singlerow
