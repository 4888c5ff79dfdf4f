/*
 * Copies the part of a document that belongs to one edit mode and writes it back on request.
 * InitEditBackup fills the snapshot and notes the mode, by which RestoreEditBackup later picks the
 * fields to return, so the two switches have to be kept in step. Entries stand in list order
 * without a link to their image or overlap, which makes the position their only key. The document
 * is reached through borrowed pointers that bind sets, and bind must run again when the document
 * or its options object is replaced. Only the entries and the layer copy are owned.
 */
#include "engine/singlerow/edit_backup.h"

#include "engine/document/layers/layer_images.h"
#include "engine/document/panorama_base.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"

#include <algorithm>

namespace cbl {

namespace {

// The eight viewpoint values are kept by index alone, so giveAngles has to list them in the same
// order; a swap in just one of the two would return a value to the wrong field.
void takeAngles(EditBackupEntry& e, const tImageProjection& p)
{
    e.yaw = p.yaw;
    e.pitch = p.pitch;
    e.roll = p.roll;
    e.fov = p.hFov;
    const double v[8] = {p.viewpointYaw, p.viewpointPitch, p.viewpoint2, p.viewpointX,
                         p.viewpointY,   p.viewpointZ,     p.viewpoint6, p.viewpoint7};
    std::copy(v, v + 8, e.viewpoint);
}

void giveAngles(const EditBackupEntry& e, tImageProjection& p)
{
    p.yaw = e.yaw;
    p.pitch = e.pitch;
    p.roll = e.roll;
    p.hFov = e.fov;
    double* v[8] = {&p.viewpointYaw, &p.viewpointPitch, &p.viewpoint2, &p.viewpointX,
                    &p.viewpointY,   &p.viewpointZ,     &p.viewpoint6, &p.viewpoint7};
    for (int i = 0; i < 8; ++i)
        *v[i] = e.viewpoint[i];
}

} // namespace

// mode is set here because its declaration gives it no value. bind leaves currentRef alone, so the
// integer behind it must stay valid for as long as resets can come.
EditBackup::EditBackup(PanoramaBase* document, int32_t* current) : currentRef(current), mode(editNone)
{
    bind(document);
}

EditBackup::~EditBackup() { discard(); }

void EditBackup::bind(PanoramaBase* document)
{
    discard();
    mode = editNone;
    panorama = document;
    images = document ? &document->images : nullptr;
    // For a document of another type this is null, and the detail and blend modes then neither
    // save nor restore anything.
    auto* single = dynamic_cast<singlerow::PanoramaSingleRow*>(document);
    overlaps = single ? &single->overlaps : nullptr;
    PanoramaOptions* o = document ? document->options : nullptr;
    // These point into the options object itself, so a write through them changes the document at
    // once.
    overallEVRef = o ? &o->panoConfig.exposureOffset : nullptr;
    expCorrAmountRef = o ? &o->panoConfig.exposureCorrectionAmount : nullptr;
    expMatchAmountRef = o ? &o->exposureMatchAmount : nullptr;
    expMatchRef = o ? &o->panoConfig.exposureAutoMatch : nullptr;
    expCorrRef = o ? &o->panoConfig.exposureAutoCorrect : nullptr;
    adaptiveBlendRef = o ? &o->panoConfig.adaptive : nullptr;
}

void EditBackup::discard()
{
    for (EditBackupEntry* e : entries)
        delete e;
    // Emptied, like layers below, so that a second discard frees nothing twice. mode is left to
    // the callers.
    entries.clear();
    delete layers;
    layers = nullptr;
}

void EditBackup::ExitEditBackup()
{
    discard();
    mode = editNone;
}

void EditBackup::InitEditBackup(tPanoEditMode newMode)
{
    discard();
    if (!panorama) {
        mode = newMode;
        return;
    }
    switch (newMode) {
    case editAlign:
    case editHorizon:
        for (InputImage* image : *images) {
            // A null image gets an entry too; without it the later entries would move up and be
            // given back to the wrong images.
            auto* e = new EditBackupEntry();
            if (image) {
                if (newMode == editAlign && image->workImage) {
                    e->posX = image->workImage->overlapWidth;
                    e->posY = image->workImage->verticalOffset;
                }
                takeAngles(*e, image->projection);
            }
            entries.push_back(e);
        }
        break;
    case editExposure: {
        // This mode requires that the document had its options when it was bound.
        PanoramaOptions& o = *panorama->options;
        overallEV = *overallEVRef;
        expCorrAmount = *expCorrAmountRef;
        expMatchAmount = *expMatchAmountRef;
        expMatch = *expMatchRef;
        expCorr = *expCorrRef;
        config = o.panoConfig;
        std::copy(o.exposureValues, o.exposureValues + 3, whiteBalance);
        for (InputImage* image : *images) {
            auto* e = new EditBackupEntry();
            // Without an exposure record the entry keeps its 1.0 defaults. If the image has gained
            // a record by the time of the reset, that record is set to 1.0 throughout.
            const VXRegistration::ExposureCorrection* x = image ? image->projection.exposure : nullptr;
            if (x) {
                e->brightness = x->imageExposure;
                e->red = x->imageWB[0];
                e->green = x->imageWB[1];
                e->blue = x->imageWB[2];
            }
            entries.push_back(e);
        }
        break;
    }
    case editGraphics:
        // A separate copy, because the document's own object goes on changing during the edit.
        // layers stays null if there is nothing to copy.
        if (panorama->layerImages)
            layers = new LayerImages(panorama->layerImages);
        break;
    case editDetails:
        if (overlaps)
            for (singlerow::Overlap* ov : *overlaps) {
                auto* e = new EditBackupEntry();
                if (ov)
                    e->tiles = ov->tiles;
                entries.push_back(e);
            }
        break;
    case editBlend:
        if (overlaps) {
            adaptiveBlend = *adaptiveBlendRef;
            for (singlerow::Overlap* ov : *overlaps) {
                auto* e = new EditBackupEntry();
                if (ov) {
                    e->blendStart = ov->blendZoneStart;
                    e->blendEnd = ov->blendZoneEnd;
                }
                entries.push_back(e);
            }
        }
        break;
    default:
        break;
    }
    // Modes without a case of their own also end here, with an empty snapshot.
    mode = newMode;
}

void EditBackup::RestoreEditBackup()
{
    if (!panorama)
        return;
    // The lists may have changed since the snapshot: 5 entries against 4 images restore 4, and
    // against 6 images the sixth keeps its present state.
    const size_t imageCount = std::min(entries.size(), images->size());
    switch (mode) {
    case editAlign:
    case editHorizon:
        for (size_t k = 0; k < imageCount; ++k) {
            InputImage* image = (*images)[k];
            if (!image)
                continue;
            if (mode == editAlign && image->workImage) {
                image->workImage->overlapWidth = entries[k]->posX;
                image->workImage->verticalOffset = entries[k]->posY;
            }
            giveAngles(*entries[k], image->projection);
        }
        break;
    case editExposure: {
        PanoramaOptions& o = *panorama->options;
        *overallEVRef = overallEV;
        *expCorrAmountRef = expCorrAmount;
        *expMatchAmountRef = expMatchAmount;
        *expMatchRef = expMatch;
        *expCorrRef = expCorr;
        std::copy(whiteBalance, whiteBalance + 3, o.exposureValues);
        for (size_t k = 0; k < imageCount; ++k) {
            VXRegistration::ExposureCorrection* x = (*images)[k] ? (*images)[k]->projection.exposure : nullptr;
            if (!x)
                continue;
            x->imageExposure = entries[k]->brightness;
            x->imageWB[0] = entries[k]->red;
            x->imageWB[1] = entries[k]->green;
            x->imageWB[2] = entries[k]->blue;
        }
        break;
    }
    case editGraphics:
        if (panorama->layerImages && layers) {
            // The document receives a fresh copy rather than the snapshot itself, which is still
            // needed for the next reset. Pointers to the former layerImages object are invalid
            // from here on.
            delete panorama->layerImages;
            panorama->layerImages = new LayerImages(layers);
        }
        break;
    case editDetails: {
        if (!overlaps)
            break;
        // Overlap l joins images l and l + 1: only overlaps whose two images are still there.
        const size_t n = std::min({entries.size(), overlaps->size(), images->empty() ? 0 : images->size() - 1});
        for (size_t l = 0; l < n; ++l) {
            singlerow::Overlap* ov = (*overlaps)[l];
            const std::vector<singlerow::_tileoffset>& saved = entries[l]->tiles;
            if (!ov)
                continue;
            // Read through the pointer at the time of the reset, so it is the overlap selected
            // now, not the one on entry. The signed 64-bit comparison lets a negative index match
            // none.
            const bool selected = currentRef && int64_t(l) == *currentRef;
            if (!selected && ov->tiles != saved) {
                // The tiles go back first, then both images reload the halves that meet in this
                // overlap, and WarpNBlend comes last because it has to work on the restored state.
                // Overlaps whose tiles are unchanged are spared this.
                ov->tiles = saved;
                PanoImage* left = (*images)[l] ? (*images)[l]->workImage : nullptr;
                PanoImage* right = (*images)[l + 1] ? (*images)[l + 1]->workImage : nullptr;
                if (right)
                    right->warped = false;
                if (left)
                    left->reloadWarpedRightHalf(true);
                if (right)
                    right->reloadWarpedLeftHalf(true);
                ov->WarpNBlend();
            } else if (ov->manualStrip) {
                // Reached by the selected overlap, and by others whose tiles did not change, if
                // they hold a manual strip: a preview of each tile replaces the full reload and
                // blend.
                ov->tiles = saved;
                for (size_t m = 0; m < ov->tiles.size(); ++m)
                    ov->tile_preview(unsigned(m));
            }
        }
        break;
    }
    case editBlend: {
        if (!overlaps)
            break;
        // The cast holds because bind sets overlaps only when the document really is a
        // PanoramaSingleRow.
        auto* single = static_cast<singlerow::PanoramaSingleRow*>(panorama);
        const size_t n = std::min(entries.size(), overlaps->size());
        // Compared before the flag is written back; afterwards the two would always be equal.
        const bool switched = *adaptiveBlendRef != adaptiveBlend;
        *adaptiveBlendRef = adaptiveBlend;
        if (switched) {
            // A change of the adaptive flag concerns the whole row, so all limits are put back
            // before restoreBlended runs once for the document.
            for (size_t l = 0; l < n; ++l)
                if (singlerow::Overlap* ov = (*overlaps)[l]) {
                    ov->blendZoneStart = entries[l]->blendStart;
                    ov->blendZoneEnd = entries[l]->blendEnd;
                }
            if (!images->empty() && (*images)[0] && (*images)[0]->workImage && (*images)[0]->workImage->hasPixels())
                (*images)[0]->workImage->freeMemory();
            single->restoreBlended(false);
        }
        for (size_t l = 0; l < n; ++l) {
            singlerow::Overlap* ov = (*overlaps)[l];
            if (!ov || !ov->keepsWarpedStrips())
                continue;
            // After a switch the limits were already set above, so this skips every overlap that
            // restoreBlended left at them. Otherwise only moved zones are blended again: saved 20
            // to 60 against 35 to 50 now is redone, equal limits cost nothing.
            if (ov->blendZoneStart == entries[l]->blendStart && ov->blendZoneEnd == entries[l]->blendEnd)
                continue;
            ov->blendZoneStart = entries[l]->blendStart;
            ov->blendZoneEnd = entries[l]->blendEnd;
            ov->manual_overlap_blend();
        }
        break;
    }
    default:
        break;
    }
}

} // namespace cbl
