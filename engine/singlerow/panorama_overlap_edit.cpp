// Entering the manual editing of one overlap from the document: fine-tuning of its tiles and
// blend editing of its zone.
#include "engine/singlerow/panorama_single_row.h"

#include "engine/imaging/editing/pano_image.h"

namespace cbl::singlerow {

// Closes the fine-tuning of all other overlaps even when i names none, so -1 just closes. Returns
// true only if overlap i was newly opened; one already open, or whose right image is not blended,
// is left alone.
bool PanoramaSingleRow::restoreLAligned(int i)
{
    Overlap* o = i >= 0 && size_t(i) < overlaps.size() ? overlaps[size_t(i)] : nullptr;
    for (Overlap* other : overlaps)
        if (other && other != o && other->manualStrip)
            other->exit_manual_finetune();
    if (!o || o->manualStrip || !o->leftImage || !o->rightImage || !o->rightImage->blended)
        return false;
    // The warp and blend of this overlap are undone.
    o->leftImage->reloadWarpedRightHalf(true);
    o->rightImage->reloadWarpedLeftHalf(true);
    if (o->tiles.empty())
        o->alignDetails(true);
    o->selectedTiles = {0};
    o->startTiles = o->tiles;
    // Cut after the reload, so the strip holds pixels without the blend. A strip that is set also
    // marks the overlap as open, here and in leaveMode.
    if (o->width > 0 && o->rightImage->hasPixels())
        o->manualStrip = o->rightImage->crop(_trect{0, 0, o->width, o->rightImage->height});
    for (size_t t = 0; t < o->tiles.size(); ++t)
        o->tile_preview(unsigned(t));
    o->toggleOverlapMark();
    o->rightImage->blended = false;
    return true;
}

bool PanoramaSingleRow::restoreBlended(int i)
{
    // Strips of all overlaps go first, so the pointers set below replace nothing still in use.
    for (Overlap* o : overlaps)
        if (o)
            o->deleteWarpedStrips();
    Overlap* o = i >= 0 && size_t(i) < overlaps.size() ? overlaps[size_t(i)] : nullptr;
    if (!o || !o->leftImage || !o->rightImage)
        return false;
    o->leftImage->reloadWarpedRightHalf(true);
    o->rightImage->reloadWarpedLeftHalf(true);
    Overlap::Strips strips = o->warpBoth(true, false);
    // The overlap takes over both strips from here; they must be set before manual_overlap_blend.
    o->leftWarpedStrip = strips.left.release();
    o->rightWarpedStrip = strips.right.release();
    o->manual_overlap_blend();
    return true;
}

} // namespace cbl::singlerow
