/*
 * Runs the edit modes of a document. Entering a mode checks the stitch state, rolls the document
 * back to the stage the mode edits, and for some modes takes a snapshot through backup before one
 * image or overlap is opened. enterEditMode holds these cases and passes image crop and
 * fine-tuning to their own methods; editNone goes to leaveMode, which closes what the mode had
 * opened. EditOV then moves an open mode to another index. These methods share mode and current,
 * and backup is built with the address of current.
 */
#include "engine/singlerow/panorama_editor_helper.h"

#include "engine/document/layers/hotspots.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/render_info.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/panorama_single_row.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace cbl {

namespace {

// The host may leave this callback unset, in which case nothing happens.
void updateThumbnail()
{
    if (panoInterface.updateThumbnail)
        panoInterface.updateThumbnail();
}

// Empties a list of counted images, releasing each.
void releaseAll(std::vector<InputImage*>& list)
{
    for (InputImage* image : list)
        InputImage::release(image);
    list.clear();
}

// Takes one more reference per image, so both lists hold their own count and either can be
// released without the other.
void appendAll(const std::vector<InputImage*>& from, std::vector<InputImage*>& to)
{
    for (InputImage* image : from) {
        InputImage::take(image);
        to.push_back(image);
    }
}

} // namespace

// backup is declared before current and so is built first: its constructor may keep the address of
// current but must not read the value yet. A null document gives a null status, which
// enterEditMode checks.
PanoramaEditorHelper::PanoramaEditorHelper(PanoramaBase* document)
    : backup(document, &current), panorama(document), status(document ? document->status : nullptr)
{
}

// Sets mode directly instead of going through leaveMode, so nothing is restored or closed on the
// document bound before.
void PanoramaEditorHelper::bind(PanoramaBase* document)
{
    backup.bind(document);
    panorama = document;
    status = document ? document->status : nullptr;
    mode = editNone;
    current = 0;
}

int PanoramaEditorHelper::imageClamp(int index) const
{
    if (dynamic_cast<PanoramaMultiRow*>(panorama))
        return index;
    // With 5 images -2 gives 0 and 9 gives 4. With an empty list an index of 0 or more gives -1,
    // no image.
    return index < 0 ? 0 : std::min(index, int(panorama->images.size()) - 1);
}

int PanoramaEditorHelper::overlapClamp(int index) const
{
    if (dynamic_cast<PanoramaMultiRow*>(panorama))
        return index;
    // n images have n - 1 overlaps: with 5 images 9 gives 3, and with a single image 0 gives -1,
    // no overlap.
    return index < 0 ? 0 : std::min(index, int(panorama->images.size()) - 2);
}

void PanoramaEditorHelper::discardResults()
{
    if (panorama->hotspots)
        panorama->hotspots->clear();
    panorama->history.clear();
}

// The member hides the free function of the same name, hence the cbl:: in the call. status is
// dereferenced unchecked, so callers must have tested it, as enterEditMode does.
void PanoramaEditorHelper::markRealigned()
{
    cbl::markRealigned(*status);
}

void PanoramaEditorHelper::enterEditMode(tPanoEditMode newMode, int index)
{
    if (!panorama || !status)
        return;
    if (newMode == editNone) {
        leaveMode();
        return;
    }
    auto* multi = dynamic_cast<PanoramaMultiRow*>(panorama);
    auto* single = dynamic_cast<singlerow::PanoramaSingleRow*>(panorama);
    const int n = int(panorama->images.size());
    const int state = status->stitchState;
    // The layout has to be saved before the graphics mode overwrites it with that of the layers;
    // leaveMode puts the saved one back for both modes.
    if (multi && (newMode == editFinish || newMode == editGraphics)) {
        multi->savedSphericalLayout = multi->sphericalLayout;
        if (newMode == editGraphics && panorama->layerImages)
            multi->sphericalLayout = panorama->layerImages->spherical2D;
    }
    switch (newMode) {
    case editImageOrder:
        if (state != 1)
            return;
        mode = newMode;
        // Limits only the upper end: with 4 images 9 becomes 3, while a negative index stays and
        // means no image.
        current = index < n ? index : n - 1;
        return;
    case editPresets:
        // An imported panorama is not rolled back, nor is a document that has not yet passed the
        // state given here for its kind.
        if (!panorama->importedPano() && (multi ? state > 11 : state > 1))
            panorama->restoreStarted();
        mode = newMode;
        current = imageClamp(index);
        discardResults();
        markRealigned();
        return;
    case editAlign:
        if (state < 5 || n < 1)
            return;
        panorama->restoreGAligned();
        mode = newMode;
        // The snapshot falls between the two roll-backs: the whole document is already back at the
        // aligned stage, but the one overlap to edit is not opened yet.
        backup.InitEditBackup(newMode);
        current = overlapClamp(index);
        panorama->restoreGAligned(current);
        updateThumbnail();
        discardResults();
        markRealigned();
        return;
    case editExposure:
        if (state < 9 || n < 1)
            return;
        panorama->restoreExposureCorrected();
        mode = newMode;
        backup.InitEditBackup(newMode);
        current = imageClamp(index);
        updateThumbnail();
        discardResults();
        return;
    case editFinish:
        if (state < 10 || n < 1)
            return;
        panorama->restoreCropped();
        mode = newMode;
        // The index is kept as given, without a clamp, and no snapshot is taken for this mode.
        current = index;
        discardResults();
        return;
    case editHotspots:
        if (state < 10)
            return;
        // Does not call discardResults, which would clear the very hotspots about to be edited.
        mode = newMode;
        current = index;
        return;
    case editHorizon:
        if (n < 1)
            return;
        panorama->restoreExposureCorrected();
        mode = newMode;
        backup.InitEditBackup(newMode);
        // The horizon belongs to the whole panorama, so no image is current.
        current = -1;
        updateThumbnail();
        discardResults();
        markRealigned();
        return;
    case editGraphics:
        if (state < 10 || n < 1)
            return;
        panorama->restoreCropped();
        mode = newMode;
        backup.InitEditBackup(newMode);
        current = index;
        updateThumbnail();
        discardResults();
        return;
    // The last three work on lists only a single-row document has.
    case editImageCrop:
        // The index is tested here rather than clamped because enterImageCrop uses it unchecked to
        // pick from the list.
        if (!single || state > 1 || n < 1 || index < 0 || index >= n)
            return;
        enterImageCrop(*single, index);
        return;
    case editDetails:
        if (!single || state < 8 || n < 2 || panorama->panoramaType == 1)
            return;
        enterDetails(*single, index);
        return;
    case editBlend:
        if (!single || state < 8 || n < 2)
            return;
        single->restoreBlended(false);
        mode = newMode;
        backup.InitEditBackup(newMode);
        current = overlapClamp(index);
        single->restoreBlended(current);
        updateThumbnail();
        discardResults();
        return;
    default:
        return;
    }
}

void PanoramaEditorHelper::enterImageCrop(singlerow::PanoramaSingleRow& single, int index)
{
    releaseAll(single.spareImages);
    // The spare list takes its references before images gives up its own, so no image loses its
    // last reference on the way. leaveMode copies the list back.
    appendAll(single.images, single.spareImages);
    releaseAll(single.images);
    InputImage* chosen = single.spareImages[size_t(index)];
    InputImage::take(chosen);
    single.images.push_back(chosen);
    if (chosen && chosen->workImage) {
        const double w = chosen->workImage->width;
        const double h = chosen->workImage->height;
        _tRotatedRect& r = single.crop;
        // Corners run 0 top left, 1 top right, 2 bottom right, 3 bottom left. An 800 x 600 image
        // gets x from 10 to 790 and y from 10 to 590.
        r.x0 = r.x3 = 10;
        r.x1 = r.x2 = w - 10;
        r.y0 = r.y1 = 10;
        r.y2 = r.y3 = h - 10;
        // Too small for the margin: the whole image.
        if (w - 10 <= 10) {
            r.x0 = r.x3 = 0;
            r.x1 = r.x2 = w - 1;
        }
        // Each axis is decided alone: an 800 x 15 image keeps the side margins but gets y from 0
        // to 14.
        if (h - 10 <= 10) {
            r.y0 = r.y1 = 0;
            r.y2 = r.y3 = h - 1;
        }
        single.cropOffset = 0;
    }
    mode = editImageCrop;
    // This index counts in spareImages, as images now holds a single entry.
    current = index;
}

void PanoramaEditorHelper::enterDetails(singlerow::PanoramaSingleRow& single, int index)
{
    // Fine-tuning works on blended overlaps; after a render they are rebuilt first.
    single.restoreBlended(false);
    mode = editDetails;
    // As for alignment, the snapshot comes before the chosen overlap is opened.
    backup.InitEditBackup(editDetails);
    current = overlapClamp(index);
    single.restoreLAligned(current);
    updateThumbnail();
    discardResults();
}

void PanoramaEditorHelper::leaveMode()
{
    auto* multi = dynamic_cast<PanoramaMultiRow*>(panorama);
    auto* single = dynamic_cast<singlerow::PanoramaSingleRow*>(panorama);
    // A multi-row document only needs its layout back here, so the switch below is skipped.
    if (multi && (mode == editFinish || mode == editGraphics)) {
        multi->sphericalLayout = multi->savedSphericalLayout;
        mode = editNone;
        return;
    }
    switch (mode) {
    case editAlign:
    case editExposure:
        backup.ExitEditBackup();
        break;
    case editImageCrop:
        // Without the full list to go back to, the image shown stays.
        if (single && !single->spareImages.empty()) {
            // Reverses enterImageCrop. SizeUpdate must follow once the full list is back, since
            // the sizes depend on it.
            releaseAll(single->images);
            appendAll(single->spareImages, single->images);
            releaseAll(single->spareImages);
            single->SizeUpdate();
        }
        break;
    case editDetails:
        if (single) {
            for (singlerow::Overlap* o : single->overlaps)
                if (o && o->manualStrip)
                    o->exit_manual_finetune();
            // backup was built with the address of current, so -1 is in place before
            // ExitEditBackup runs.
            current = -1;
            backup.ExitEditBackup();
        }
        break;
    case editBlend:
        if (single) {
            for (singlerow::Overlap* o : single->overlaps)
                if (o)
                    o->deleteWarpedStrips();
            current = -1;
            backup.ExitEditBackup();
        }
        break;
    default:
        break;
    }
    mode = editNone;
}

int PanoramaEditorHelper::EditOV(int index)
{
    if (mode == editNone || !panorama)
        return 0;
    // Stored as given, without the clamp used on entry. restoreLAligned and restoreBlended treat
    // an index outside the list as no overlap.
    current = index;
    if (auto* multi = dynamic_cast<PanoramaMultiRow*>(panorama)) {
        if (mode == editGraphics)
            return 1;
        // Leaves exactly the image at index selected; -1 matches none and so deselects all.
        for (size_t i = 0; i < multi->connectedImages.size(); ++i)
            if (multi->connectedImages[i])
                multi->connectedImages[i]->selected = int64_t(i) == index;
        return 1;
    }
    auto* single = dynamic_cast<singlerow::PanoramaSingleRow*>(panorama);
    switch (mode) {
    case editAlign:
        panorama->restoreGAligned(index);
        return 1;
    case editExposure:
        return 1;
    // No closing step is needed for the overlap edited before: restoreLAligned closes the others
    // itself.
    case editDetails:
        if (single)
            single->restoreLAligned(index);
        return 1;
    case editBlend:
        if (single)
            single->restoreBlended(index);
        return 1;
    default:
        return 0;
    }
}

// Moves one selected image per round by swapping neighbours, so the unselected ones keep their
// order. For A* B C* D and position 4, the first round gives B C D A, position drops to 3, and the
// second gives B D A C.
void PanoramaEditorHelper::insertSelectedAt(int position)
{
    if (!panorama)
        return;
    InputImages& images = panorama->images;
    const int n = int(images.size());
    const int selected = int(std::count_if(images.begin(), images.end(), [](InputImage* i) { return i && i->selected; }));
    if (n == 0 || selected == 0)
        return;
    InputImage* const first = images[0];
    // current follows the image it pointed at, wherever the swaps take it.
    auto swapWithNext = [&](int k) {
        std::swap(images[size_t(k)], images[size_t(k + 1)]);
        if (current == k)
            current = k + 1;
        else if (current == k + 1)
            current = k;
    };
    for (int j = 0; j < selected; ++j) {
        const int target = position + j;
        if (target < 0 || target > n)
            continue;
        // Finds the first selected image outside the block from position to target, which holds
        // those already placed.
        int g = -1;
        for (int i = 0; i < n && g < 0; ++i)
            if (images[size_t(i)] && images[size_t(i)]->selected && (i < position || i >= target))
                g = i;
        if (g < 0)
            continue;
        if (g < target)
            for (int k = g; k < target - 1; ++k)
                swapWithNext(k);
        else
            for (int k = g - 1; k >= target; --k)
                swapWithNext(k);
        // Taking an image from the left of the block shifts the block down by one, so its start
        // moves too while the next target stays right.
        if (g < position)
            --position;
    }
    panorama->SizeUpdate();
    updateThumbnail();
    // The camera data follows the first image, so it is checked again only when another image has
    // come to the front.
    if (!images.empty() && images[0] != first && images[0] && panorama->metadata)
        panorama->metadata->checkDigicam(images[0]->metadata.exif);
}

int PanoramaEditorHelper::moveCropLine(double distance, int edge, _tRotatedRect& r)
{
    // Keeps the slope below from dividing by zero when the top corners share the same x.
    if (r.x1 - r.x0 == 0.0)
        r.x1 += 1.0;
    const double m = (r.y1 - r.y0) / (r.x1 - r.x0);
    const double q = 1.0 + m * m;
    // Where the across-line x + m y = s meets the along-line y = m x + c.
    auto meet = [&](double s, double c, double& x, double& y) {
        // For m = 0.5, s = 10 and c = 0, q is 1.25 and the point is (8, 4): 8 + 0.5 * 4 = 10 and 4
        // = 0.5 * 8. For a level rectangle it is simply (s, c).
        x = (s - m * c) / q;
        y = (c + m * s) / q;
    };
    const double cTop = r.y0 - m * r.x0;
    const double cBottom = r.y2 - m * r.x2;
    switch (edge) {
    case 0: {
        const double s = r.x3 + m * r.y3 + distance;
        meet(s, cTop, r.x0, r.y0);
        meet(s, cBottom, r.x3, r.y3);
        break;
    }
    case 1: {
        const double s = r.x2 + m * r.y2 + distance;
        meet(s, cTop, r.x1, r.y1);
        meet(s, cBottom, r.x2, r.y2);
        break;
    }
    case 2: {
        const double c = cTop + distance;
        // Both side lines are taken from the old corners before meet overwrites them.
        const double s0 = r.x0 + m * r.y0, s1 = r.x1 + m * r.y1;
        meet(s0, c, r.x0, r.y0);
        meet(s1, c, r.x1, r.y1);
        break;
    }
    case 3: {
        const double c = r.y3 - m * r.x3 + distance;
        const double s3 = r.x3 + m * r.y3, s2 = r.x2 + m * r.y2;
        meet(s3, c, r.x3, r.y3);
        meet(s2, c, r.x2, r.y2);
        break;
    }
    default:
        break;
    }
    // An edge pushed past its opposite swaps the corner pairs so the order of corners holds. With
    // y from 10 to 60, moving the top by 60 puts it at 70; the swap gives 60 to 70 and returns 2.
    if (r.y0 >= r.y3) {
        std::swap(r.x0, r.x3);
        std::swap(r.y0, r.y3);
        std::swap(r.x1, r.x2);
        std::swap(r.y1, r.y2);
        return 2;
    }
    // Reached only if top and bottom did not cross, so one call reports at most one mirroring.
    if (r.x1 <= r.x0) {
        std::swap(r.x0, r.x1);
        std::swap(r.y0, r.y1);
        std::swap(r.x3, r.x2);
        std::swap(r.y3, r.y2);
        return 1;
    }
    return 0;
}

} // namespace cbl
