// Unconnected images placed after bundle adjustment: by the gimbal orientation in their XMP
// data, or at their position in the capture grid.
#include "engine/document/multirow/panorama_multi_row.h"

#include "engine/features/image_match.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/registration/metadata_align.h"
#include "engine/registration/trust_region_lm.h"

#include <algorithm>

namespace cbl {

namespace {

// Compares pointers, so it looks for the same image object and not for equal content.
bool contains(const std::vector<InputImage*>& list, const InputImage* image)
{
    return std::find(list.begin(), list.end(), image) != list.end();
}

} // namespace

// Finds one rotation that brings the aligned view directions close to those of the gimbal data and
// applies it to all connected images, which leaves their alignment to each other as it was. Every
// entry of connectedImages must be non-null.
void PanoramaMultiRow::rotateOntoMetadata()
{
    const int n = static_cast<int>(connectedImages.size());
    VXRegistration::MinimizeMetadataAlign task(n);
    for (int k = 0; k < n; ++k) {
        InputImage* image = connectedImages[size_t(k)];
        tImageProjection& p = image->projection;
        const tImageDimension& size = image->dimension(inputWorking);
        p.getImgCenter(size, task.alignedDirections[size_t(k)]);
        // An image without gimbal data keeps its own aligned direction as its target.
        task.metaDirections[size_t(k)] = task.alignedDirections[size_t(k)];
        double yaw, pitch, roll;
        if (MetadataOrGridAlign::droneOrientation(image, yaw, pitch, roll)) {
            // getImgCenter reads the angles from the projection, so the gimbal angles are put in
            // for one call and the aligned ones restored right after it.
            const double saved[3] = {p.yaw, p.pitch, p.roll};
            p.yaw = yaw;
            p.pitch = pitch;
            p.roll = roll;
            p.getImgCenter(size, task.metaDirections[size_t(k)]);
            p.yaw = saved[0];
            p.pitch = saved[1];
            p.roll = saved[2];
        }
    }
    std::fill(task.parameters, task.parameters + 3, 0.1);
    VXRegistration::TrustRegionLM solver;
    VXRegistration::solverTerminationType termination = VXRegistration::termNone;
    // The record's defaults are the options of the metadata rotation.
    solver.solve(task, VXRegistration::SolverOptions(), termination, nullptr, 0, nullptr, {});
    // The solver's three parameters are in degrees and are converted to radians here.
    const tmatrix4x4 r = VirtualCamera::getWorldTransform(nullptr, task.parameters[0] * kDegToRad,
                                                          task.parameters[1] * kDegToRad,
                                                          task.parameters[2] * kDegToRad);
    PanoramaOrientation::transform(connectedImages, r);
}

// Gimbal data takes precedence: once that branch is entered, it returns without trying the grid.
void PanoramaMultiRow::insertMetaDataOrGridImages()
{
    if (grid.metaDataEnabled() && grid.metaDataAvailable(images)) {
        for (InputImage* image : images)
            if (image)
                image->projection.normalizeOrientation();
        if (grid.metaDataAvailable(images)) {
            // Fetched before the loop appends images, so it is an aligned image or null. If it is
            // null, the placed images keep their own field of view and lens.
            InputImage* first = connectedImages.empty() ? nullptr : connectedImages[0];
            // With fewer than three connected images the aligned group is not rotated.
            if (connectedImages.size() >= 3)
                rotateOntoMetadata();
            for (InputImage* image : images) {
                if (!image || contains(connectedImages, image))
                    continue;
                double yaw, pitch, roll;
                if (!MetadataOrGridAlign::droneOrientation(image, yaw, pitch, roll)) {
                    // Not every image carries it after all: later checks answer no.
                    grid.metaDataFound = false;
                    break;
                }
                tImageProjection& p = image->projection;
                p.yaw = yaw;
                p.pitch = pitch;
                p.roll = roll;
                VirtualCamera::normalizeYPR_deg(&p.yaw, &p.pitch, &p.roll);
                if (first) {
                    p.hFov = first->projection.hFov;
                    image->copyLens(first);
                }
                connectedImages.push_back(image);
            }
            grid.metaDataApplied = true;
        }
        resetAlignAutomatic();
        return;
    }
    VXMatching::PairSet* set = imageMatch->getLargestImgSet();
    if (!grid.enabled || images.empty() || !set)
        return;
    const int count = static_cast<int>(images.size());
    const auto gridImage = [this](int i) { return VXMatching::isGridImage(grid, i); };
    // Tells whether the image belongs to at least one matched pair of the largest set.
    const auto inSetPair = [set](int index) {
        for (int i = 0; i < set->count; ++i)
            if (set->pairs[i]->img1 == index || set->pairs[i]->img2 == index)
                return true;
        return false;
    };
    // The first grid image that also has a matched pair anchors the grid. Without one, the
    // function returns before any projection has been changed.
    InputImage* reference = nullptr;
    for (int i = 0; i < count && !reference; ++i)
        if (gridImage(i) && inSetPair(i))
            reference = images[size_t(i)];
    if (!reference)
        return;
    for (InputImage* image : images)
        if (image)
            image->projection.normalizeOrientation();
    orientation.horizonHeuristic3D(exifOrientation(), grid, options->cylindricalOutput, true);
    resetAlignAutomatic();
    // Runs after the horizon step, so the added images are not yet in the list at that point. They
    // are appended before repositionGridImages gives the grid images their places around the
    // reference.
    for (int i = 0; i < count; ++i)
        if (gridImage(i) && images[size_t(i)] && !contains(connectedImages, images[size_t(i)]))
            connectedImages.push_back(images[size_t(i)]);
    grid.repositionGridImages(images, set, reference);
}

} // namespace cbl
