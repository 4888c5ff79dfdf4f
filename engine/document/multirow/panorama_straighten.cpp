// Baking a single-row panorama's horizon correction into its working copy.
#include "engine/document/multirow/panorama_orientation.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/render/panorama_transform.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace cbl {

void PanoramaOrientation::apply_horz_procfunc(int done, int total)
{
    if (panoInterface.setProgress)
        panoInterface.setProgress(done, total);
}

bool PanoramaOrientation::takeRenderedPixels(PanoImage* working, PanoImage* rendered)
{
    // hasPixels is asked before the sizes are compared, and the null tests come first, so an empty
    // result pointer from a failed render ends here.
    if (!working || !rendered || !rendered->hasPixels() || rendered->width != working->width ||
        rendered->height != working->height)
        return false;
    working->transferPixelData(rendered);
    return true;
}

void PanoramaOrientation::applyPanoramaStraightenHorizon(InputImage* image, _tFOVSection& section, tTransformType type)
{
    PanoImage* work = image ? image->workImage : nullptr;
    if (!work || !work->hasPixels())
        return;
    // The caller's section is in degrees and stays unchanged; the transform gets a copy in
    // radians.
    _tFOVSection radians{section.panMin * kDegToRad, section.panMax * kDegToRad, section.tiltMin * kDegToRad,
                         section.tiltMax * kDegToRad};
    _tprogress_info info{0.0, 1.0, 1.0};
    auto transform =
        std::make_unique<PanoramaTransform>(work, 0, radians, type, nullptr, apply_horz_procfunc, &info);
    transform->width = work->width;
    transform->height = work->height;
    transform->viewKind = type;
    // The view itself is not turned, so the image's orientation enters only through the two
    // matrices set below.
    transform->camera.yaw = transform->camera.pitch = transform->camera.roll = 0.0;
    transform->camera.fov = std::clamp(90.0, transform->camera.fovMin, transform->camera.fovMax);
    // At a field of view of 90 degrees the tangent is 1, so a 2000 pixel wide copy gets
    // pixelsPerRadian / 1000.
    transform->viewPixelScale = std::tan(transform->camera.fov * kDegToRad / 2.0) * transform->pixelsPerRadian /
                                static_cast<double>(work->width / 2);
    const tImageDimension& size = image->dimension(inputWorking);
    // Both directions come from the same projection record and size, so they have to be set
    // together to stay inverse to each other.
    transform->sourceToWorld = image->projection.getImageMatrix(size, 0.0, true);
    transform->worldToSource = image->projection.getInverseImageMatrix(size, 0.0);

    // The render marks the source with its interpolation; the working copy keeps its own.
    const auto savedMode = work->mode;
    std::unique_ptr<PanoImage> rendered;
    try {
        rendered.reset(transform->renderPanoImage(modeBicubicNormal, true));
    } catch (const std::bad_alloc&) {
        rendered.reset(); // no memory for the result: the working copy stays as it was
    }
    // Reached after success as well as after a failed allocation, so the mode is put back in both
    // cases.
    work->mode = savedMode;
    // The transform was built on work and on the local info, so it goes before work's pixels are
    // replaced.
    transform.reset();
    takeRenderedPixels(work, rendered.get());
}

} // namespace cbl
