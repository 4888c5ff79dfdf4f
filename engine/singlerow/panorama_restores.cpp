// The restores that take a stitched document back to an earlier state, so that an edit mode
// can change one step and the stitch go on from there. A render frees the working pixels;
// these bring them back from the warped backups.
#include "engine/singlerow/panorama_single_row.h"

#include "engine/document/multirow/panorama_orientation.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/singlerow/sr_host.h"

#include <cstring>

namespace cbl::singlerow {

namespace {

constexpr double kDegrees = 180.0 / 3.14159265358979323846;

// Gives null for an index past the end, an empty slot or an image without a working copy, so loops
// can ask for the right neighbour of the last image.
PanoImage* workingImage(const InputImages& images, size_t i)
{
    return i < images.size() && images[i] ? images[i]->workImage : nullptr;
}

void clearTableFlags(const InputImages& images)
{
    for (InputImage* image : images)
        if (image && image->workImage)
            image->workImage->lutValid = false;
}

void refreshThumbnails()
{
    if (panoInterface.updateThumbnail)
        panoInterface.updateThumbnail();
}

} // namespace

bool PanoramaSingleRow::dropRendered()
{
    const bool had = panoImage != nullptr;
    delete panoImage;
    panoImage = nullptr;
    options->setViewerView(nullptr, 0);
    return had;
}

bool PanoramaSingleRow::reloadWarpedImages(bool markFullOverlap, bool* reloaded)
{
    *reloaded = false;
    // The first working image stands for the whole row: if it has pixels, nothing is reloaded. If
    // it is missing, the loop still runs for the others and the result is false.
    const PanoImage* first = workingImage(images, 0);
    if (images.empty() || (first && first->hasPixels()))
        return true;
    *reloaded = true;
    bool ok = true;
    std::vector<std::wstring> lost;
    for (size_t i = 0; i < images.size(); ++i) {
        PanoImage* work = workingImage(images, i);
        if (!work) {
            ok = false;
            continue;
        }
        work->blended = false;
        int cutLeft = 0, cutRight = 0;
        if (!work->reloadWarped(&cutLeft, &cutRight, colorManagement)) {
            // A failed reload does not end the loop, so the remaining images still come back and
            // one message can name all the lost files.
            ok = false;
            lost.push_back(work->fileInfo.fileName);
        }
        // The columns the overlap limit cut off are back: the overlaps grow by them again.
        work->overlapWidth += cutLeft;
        // An image's overlapWidth belongs to the seam on its left, so columns regained on its
        // right side count for the next image. If image 1 regains 20 on the left and 30 on the
        // right, its own width grows by 20 and that of image 2 by 30.
        if (PanoImage* next = workingImage(images, i + 1))
            next->overlapWidth += cutRight;
        if (markFullOverlap && i > 0)
            work->fullOverlap = true;
    }
    showUnreloadedImages(lost);
    return ok;
}

bool PanoramaSingleRow::restoreGAligned()
{
    if (status->stitchState < 5)
        return true;
    dropRendered();
    bool reloaded = false;
    const bool ok = reloadWarpedImages(false, &reloaded);
    if (reloaded)
        SizeUpdate();
    clearTableFlags(images);
    status->stitchState = 5;
    return ok;
}

bool PanoramaSingleRow::restoreGAligned(int i)
{
    if (i < 0 || size_t(i) + 1 >= images.size())
        return false;
    PanoImage* left = workingImage(images, size_t(i));
    PanoImage* right = workingImage(images, size_t(i) + 1);
    if (!left || !right)
        return false;
    // The mark is set at the end of this method and by a reload with markFullOverlap, so a
    // repeated call cannot widen the same overlap twice.
    if (right->fullOverlap)
        return true;
    // Measured before the reloads to compare with what is left after them. With cuts of 30 and 20
    // the sum is 50; if only the 30 come back, 20 remain and the overlap grows by 30.
    const int cutBefore = right->cropLeft + left->cropRight;
    left->reloadWarpedRightHalf(false);
    right->reloadWarpedLeftHalf(false);
    // Only the columns that really came back widen the overlap (a half without pixels keeps
    // its cut).
    right->overlapWidth += cutBefore - (right->cropLeft + left->cropRight);
    right->blended = false;
    right->fullOverlap = true;
    return true;
}

// Reblending happens only if the pixels had to be reloaded; otherwise the blended images in memory
// are kept. Reloaded images have their full overlaps again, so these must be limited before the
// warp and blend run on them.
bool PanoramaSingleRow::rebuildBlended(bool keepState, bool* reloaded)
{
    *reloaded = false;
    if (status->stitchState < 7)
        return true;
    dropRendered();
    const bool ok = reloadWarpedImages(true, reloaded);
    if (*reloaded) {
        status->stitchState = 6;
        bool cancelled = false;
        for (size_t k = 0; k + 1 < images.size() && !cancelled; ++k) {
            MaxOverlapCheck(int(k));
            // A cancel ends only the limiting of the overlaps; the steps after the loop still run.
            cancelled = hostCanceled();
        }
        if (!cancelled)
            SizeUpdate();
        SizeUpdate();
        status->stitchState = 8;
        WarpNBlendAll();
    }
    // Callers that pass true either set their own state afterwards or want the row left blended;
    // with false the document ends in state 8 even when it was just blended again.
    if (!keepState) {
        clearTableFlags(images);
        status->stitchState = 8;
    }
    return ok;
}

bool PanoramaSingleRow::restoreBlended(bool keepState)
{
    bool reloaded = false;
    return rebuildBlended(keepState, &reloaded);
}

bool PanoramaSingleRow::restoreExposureCorrected()
{
    if (status->stitchState < 10)
        return true;
    bool reloaded = false;
    // Only freshly reloaded pixels of an imported panorama need levelling again, which is why the
    // reloaded flag is checked and not just the kind of document.
    const bool ok = rebuildBlended(true, &reloaded);
    if (reloaded && importedPano())
        relevelImported();
    SizeUpdate();
    UpdateImgLUTs();
    refreshThumbnails();
    status->stitchState = 10;
    return ok;
}

bool PanoramaSingleRow::restoreCropped()
{
    if (status->stitchState < 10)
        return true;
    bool reloaded = false;
    const bool ok = rebuildBlended(true, &reloaded);
    if (reloaded && importedPano())
        relevelImported();
    // Set before calcCrop, because the reblending may have left a lower state behind.
    status->stitchState = 10;
    calcCrop(options->panoConfig.full360);
    return ok;
}

void PanoramaSingleRow::relevelImported()
{
    if (images.empty() || !images[0])
        return;
    tImageProjection& p = images[0]->projection;
    // The yaw that centres the section: a span of 360 degrees gives 180. It is taken from cropRect
    // before CalcFOV refreshes it, while the section further down is read afterwards.
    const double half = (cropRect[1] - cropRect[0]) / 2.0;
    tmatrix4x4 orientation;
    std::memcpy(orientation.m, importedRotation, sizeof orientation.m);
    // Adds the centring yaw, in radians, to the stored orientation; the angles taken from the
    // product are converted back to degrees for the projection.
    const tmatrix4x4 m = VirtualCamera::getWorldTransform(nullptr, half / kDegrees, 0.0, 0.0) * orientation;
    double yaw = 0, pitch = 0, roll = 0;
    VirtualCamera::getWorldAngles(&m, &yaw, &pitch, &roll);
    p.yaw = yaw * kDegrees;
    p.pitch = pitch * kDegrees;
    p.roll = roll * kDegrees;
    CalcFOV(tPanoEditMode(0));
    // The angles serve only CalcFOV and this straightening. An image already centred and level
    // skips the work, and in both cases the projection ends at yaw half with no pitch or roll.
    if (p.yaw != half || p.pitch != 0.0 || p.roll != 0.0) {
        _tFOVSection section{cropRect[0], cropRect[1], cropRect[2], cropRect[3]};
        const tTransformType kind = options->panoConfig.horizonFlag ? transSpherical : transCylindrical;
        PanoramaOrientation::applyPanoramaStraightenHorizon(images[0], section, kind);
    }
    p.yaw = half;
    p.pitch = 0.0;
    p.roll = 0.0;
}

} // namespace cbl::singlerow
