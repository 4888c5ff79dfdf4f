/*
 * Adjusts image angles, viewpoints, focal lengths and lens coefficients so that the two rays of
 * matched points agree. The constructor picks the images and pairs, lays out the parameter vector
 * and marks which residuals each parameter reaches. evaluate() keeps per-worker caches of focal
 * lengths and matrices in step with the parameters and turns each control point into an angle
 * scaled to pixels. A full evaluation also stores rays, parameters and residuals, which column
 * evaluations and repeats of the same point reuse, so it must come before the columns. writeBack()
 * moves the solution into the images.
 */
#include "engine/registration/pano_features_task.h"

#include "engine/document/input_image.h"
#include "engine/features/image_match.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/registration/capture_grid.h"
#include "engine/registration/jacobi.h"
#include "engine/registration/registration_config.h"

#include <algorithm>
#include <cstring>
#include <cmath>

namespace cbl::VXRegistration {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr int32_t kAngleBits = 0x7;
// The kSlotBit entries after the three angles: 0x8 + 0x10 + 0x40 + 0x80 + 0x100. The masks count
// the parameters while kSlotBit lays them out, so the two must change together or the layout would
// not fit the counted size.
constexpr int32_t kViewpointBits = 0x1d8;
// Flag bit of each image slot.
constexpr int32_t kSlotBit[MinimizePanoFeaturesTask::kImageSlots] = {0x1, 0x2, 0x4, 0x8, 0x10, 0x40, 0x80, 0x100};
// Residuals per work item of a full evaluation.
constexpr int kResidualChunk = 256;

bool isFisheyeType(int32_t type)
{
    return type == lensFullFrameFisheye || type == lensCircularFisheye;
}

int bitCount(int32_t v)
{
    int n = 0;
    for (; v; v &= v - 1)
        ++n;
    return n;
}

// out = a * b, 3 x 3 row-major.
void multiply3(const double* a, const double* b, double* out)
{
    // out is written while a and b are still being read, so it must be neither of them;
    // refreshPosition() gives each product its own array.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out[3 * r + c] = a[3 * r] * b[c] + a[3 * r + 1] * b[3 + c] + a[3 * r + 2] * b[6 + c];
}

void rotationY(double t, double* m)
{
    // The angle is in radians. A positive one turns the forward ray (0, 0, 1) towards +x.
    const double c = std::cos(t), s = std::sin(t);
    const double v[9] = {c, 0, s, 0, 1, 0, -s, 0, c};
    std::copy(v, v + 9, m);
}

void rotationX(double t, double* m)
{
    const double c = std::cos(t), s = std::sin(t);
    const double v[9] = {1, 0, 0, 0, c, -s, 0, s, c};
    std::copy(v, v + 9, m);
}

void rotationZ(double t, double* m)
{
    const double c = std::cos(t), s = std::sin(t);
    const double v[9] = {c, -s, 0, s, c, 0, 0, 0, 1};
    std::copy(v, v + 9, m);
}

// Focal length in pixels of an image of that width and horizontal field of view (degrees).
double focalFromFov(int32_t lensType, double width, double hFovDegrees)
{
    // At 1000 pixels and 90 degrees a fisheye, whose angle grows evenly with the radius, gives
    // 1000 / 1.571 = 637, other lenses 1000 / (2 tan 45) = 500.
    const double fov = hFovDegrees * kDegree;
    return isFisheyeType(lensType) ? width / fov : width / (2.0 * std::tan(fov / 2.0));
}

double fovFromFocal(int32_t lensType, double width, double focal)
{
    // Must stay the inverse of focalFromFov(), or writing back an unchanged focal length would
    // alter the field of view.
    const double fov = isFisheyeType(lensType) ? width / focal : 2.0 * std::atan(width / (2.0 * focal));
    return fov / kDegree;
}

const double* distortionBounds(int32_t lensType)
{
    if (lensType == lensRectilinear)
        return GlobalRegConfig.distortionBoundsRegular;
    if (isFisheyeType(lensType))
        return GlobalRegConfig.distortionBoundsFisheye;
    return GlobalRegConfig.distortionBoundsStrong;
}

// Collects the maximal runs of consecutive residuals each parameter reaches.
class RunBuilder {
public:
    RunBuilder(ResidualRangeLists& lists, int n) : lists(lists), start(n, -1), end(n, -1) {}
    // Residuals must arrive in ascending order for each parameter. end is exclusive: touching 4,
    // 5, 5 and 9 hands over the run (4, 2) and opens another at 9. The initial -1 matches no
    // residual, so the first touch opens a run.
    void touch(int parameter, int32_t residual)
    {
        int32_t& e = end[parameter];
        if (e == residual + 1)
            return; // already counted for this residual
        if (e == residual) {
            e = residual + 1;
            return;
        }
        flush(parameter);
        start[parameter] = residual;
        e = residual + 1;
    }
    void finish()
    {
        // The last run of a parameter is still open and would otherwise be missing from the lists.
        for (size_t j = 0; j < start.size(); ++j)
            flush(int(j));
    }

private:
    void flush(int parameter)
    {
        if (start[parameter] >= 0)
            lists.addRange(parameter, start[parameter], end[parameter] - start[parameter]);
        start[parameter] = end[parameter] = -1;
    }
    ResidualRangeLists& lists;
    std::vector<int32_t> start, end;
};

// The ray of image point (x, y) at focal length f, turned by the row-major 3x3 matrix M.
inline void turnedRay(const double* M, double x, double y, double f, double* d)
{
    // The ray is not normalised; residualFromRays() needs its direction and not its length.
    d[0] = M[0] * x + M[1] * y + M[2] * f;
    d[1] = M[3] * x + M[4] * y + M[5] * f;
    d[2] = M[6] * x + M[7] * y + M[8] * f;
}

} // namespace

// Keeps pointers to the image list, the lens groups and the grid, which must outlive the task. The
// steps build on one another: positions come before the pair filter, image records before the
// parameter counts, the final counts before the layout, and the layout before the control points,
// whose modelled positions and runs read it.
MinimizePanoFeaturesTask::MinimizePanoFeaturesTask(
    InputImages* imageList, int k, const int* indices, std::vector<lensImageGroup>* groups,
    const std::vector<VXMatching::MatchingImgPair*>& pairs, GridAlign* captureGrid, bool optimizeLens,
    bool allowViewpoint)
    : images(imageList), grid(captureGrid), lensGroups(groups)
{
    if (!lensGroups || lensGroups->empty()) {
        lensImageGroup fixed;
        fixed.optimize = false;
        fallbackGroups.push_back(fixed);
        lensGroups = &fallbackGroups;
    }
    numLenses = int32_t(lensGroups->size());

    // Positions: the given images that exist, each once.
    const int documentImages = images ? int(images->size()) : 0;
    // Maps a document index to its position, -1 when it takes no part. Existing images given as 5,
    // 2, 5 put image 5 at position 0 and image 2 at position 1; the repeat is dropped.
    std::vector<int32_t> positionOf(size_t(documentImages), -1);
    for (int i = 0; i < k && indices; ++i) {
        const int d = indices[i];
        if (d < 0 || d >= documentImages || !(*images)[d] || positionOf[d] >= 0)
            continue;
        positionOf[d] = int32_t(imageIndices.size());
        imageIndices.push_back(d);
    }
    numImages = int32_t(imageIndices.size());

    // 1. One residual per inlier of the pairs whose two images take part.
    std::vector<const VXMatching::MatchingImgPair*> usable;
    int64_t residuals = 0;
    for (const VXMatching::MatchingImgPair* p : pairs) {
        if (!p || p->numInliers <= 0 || !p->inliers)
            continue;
        if (p->img1 < 0 || p->img1 >= documentImages || p->img2 < 0 || p->img2 >= documentImages)
            continue;
        if (positionOf[p->img1] < 0 || positionOf[p->img2] < 0)
            continue;
        // Control points are created from this list in the same order, so residual n belongs to
        // controlPoints[n] and both counts agree.
        usable.push_back(p);
        residuals += p->numInliers;
    }
    numResiduals = int32_t(residuals);

    // 3. Image and lens records.
    imageRecords.resize(size_t(numImages));
    lensRecords.resize(size_t(numLenses));
    std::vector<bool> groupHasImages(size_t(numLenses), false);
    bool anyViewpointImage = false;
    for (int i = 0; i < numImages; ++i) {
        ImageRecord& r = imageRecords[i];
        InputImage* image = (*images)[imageIndices[i]];
        const tImageProjection& p = image->projection;
        r.image = image;
        r.lens = image->lensGroup >= 0 && image->lensGroup < numLenses ? image->lensGroup : 0;
        const tImageDimension* size = &image->dimension(inputFull);
        if (size->width <= 0)
            size = &image->dimension(inputWorking);
        r.width = size->width;
        r.height = size->height;
        r.stored[slotYaw] = p.yaw;
        r.stored[slotPitch] = p.pitch;
        r.stored[slotRoll] = p.roll;
        // Viewpoint values are stored in parameter units, so parameterOrStored() can return either
        // source and its callers divide by the scale in both cases.
        r.stored[slotVpYaw] = p.viewpointYaw * viewpointAngleScale;
        r.stored[slotVpPitch] = p.viewpointPitch * viewpointAngleScale;
        r.stored[slotVpX] = p.viewpointX * viewpointShiftScale;
        r.stored[slotVpY] = p.viewpointY * viewpointShiftScale;
        r.stored[slotVpZ] = p.viewpointZ * viewpointShiftScale;
        groupHasImages[r.lens] = true;
        if (image->optimizeFlags & kViewpointBits)
            anyViewpointImage = true;

        LensRecord& lens = lensRecords[r.lens];
        // The group's focal length and coefficients come from the first of its images in position
        // order; later images add nothing, even when their values differ.
        if (lens.initialised)
            continue;
        const lensImageGroup& g = group(r.lens);
        const double f = focalFromFov(g.lensType, r.width, p.hFov);
        // The focal parameter starts at 200 for a fisheye and 64 otherwise, whatever the image
        // size: f = 3200 on a rectilinear lens gives a scale of 50 pixels per unit. Focal bounds
        // in pixels have to be divided by it.
        lens.focalScale = f / (isFisheyeType(g.lensType) ? 200.0 : 64.0);
        lens.focalValue = f / lens.focalScale;
        if (g.optimize && g.lensType != 0 && p.distortion) {
            const ImageDistortion& d = *p.distortion;
            lens.coeffs[0] = d.a * coeffScale;
            lens.coeffs[1] = d.b * coeffScale;
            lens.coeffs[2] = d.c * coeffScale;
            lens.coeffs[3] = d.d * coeffScale;
            // A square image counts as portrait.
            if (r.width <= r.height) {
                lens.shifts[0] = d.shiftPortrait.x * coeffScale;
                lens.shifts[1] = d.shiftPortrait.y * coeffScale;
            } else {
                lens.shifts[2] = d.shiftLandscape.x * coeffScale;
                lens.shifts[3] = d.shiftLandscape.y * coeffScale;
            }
        }
        lens.lensType = g.lensType;
        lens.initialised = true;
    }

    // 2. Requests that cannot apply.
    bool anyLensModel = false;
    for (int g = 0; g < numLenses; ++g)
        anyLensModel = anyLensModel || (group(g).optimize && group(g).lensType != 0);
    optimizeLens = optimizeLens && anyLensModel;
    allowViewpoint = allowViewpoint && anyViewpointImage;

    // 4. and 5. Parameter counts, dropping lens models and then viewpoints while the control
    // points cannot determine them.
    const auto lensCount = [&](bool withLens) {
        // Nine are the focal length, four coefficients and four shifts; without a lens model the
        // focal length is left. A group with no image here gets nothing, as no residual could
        // determine it. The layout loop below must apply the same conditions.
        int32_t n = 0;
        for (int g = 0; g < numLenses; ++g)
            if (group(g).optimize && groupHasImages[g])
                n += withLens && group(g).lensType != 0 ? 9 : 1;
        return n;
    };
    const auto imageCount = [&](bool withViewpoint) {
        int32_t n = 0;
        const int32_t mask = withViewpoint ? (kAngleBits | kViewpointBits) : kAngleBits;
        for (const ImageRecord& r : imageRecords)
            n += bitCount(r.image->optimizeFlags & mask);
        return n;
    };
    numLensParameters = lensCount(optimizeLens);
    numImageParameters = imageCount(allowViewpoint);
    // With 35 residuals, one lens group and ten images fitting three angles, 9 + 30 = 39 is too
    // many; without the lens model 1 + 30 = 31 fits and the second test passes. Angles and focal
    // lengths are kept even when the residuals are still too few.
    if (numResiduals < numLensParameters + numImageParameters) {
        optimizeLens = false;
        numLensParameters = lensCount(false);
    }
    if (numResiduals < numLensParameters + numImageParameters) {
        allowViewpoint = false;
        numImageParameters = imageCount(false);
    }
    numParameters = numLensParameters + numImageParameters;
    viewpointMode = allowViewpoint; // 6.

    // 7. Parameter vector: per lens group its own parameters, then those of its images.
    parameterStore.assign(size_t(std::max(numParameters, 1)), 0.0);
    // parameters points into parameterStore, so the vector must not be resized from here on. Its
    // minimum size of one keeps the pointer valid when nothing is fitted.
    parameters = parameterStore.data();
    paramImage.assign(size_t(numParameters), -1);
    paramLens.assign(size_t(numParameters), -1);
    int32_t p = 0;
    // A group with a lens model and two images fitting three angles puts the focal length at 0,
    // coefficients at 1 to 4, shifts at 5 to 8 and the angles at 9 to 11 and 12 to 14. Each entry
    // is owned by either a lens or an image, recorded in paramLens or paramImage, and evaluate()
    // relies on that to find what to refresh.
    for (int g = 0; g < numLenses; ++g) {
        LensRecord& lens = lensRecords[g];
        const lensImageGroup& lg = group(g);
        const bool free = lg.optimize && groupHasImages[g];
        if (free) {
            lens.focalIndex = p;
            lens.focalFree = true;
            parameters[p] = lens.focalValue;
            paramLens[p++] = g;
        }
        if (free && optimizeLens && lg.lensType != 0) {
            lens.distortionFree = true;
            lens.coeffIndex = p;
            lens.shiftIndex = p + 4;
            // Small values start away from zero so the numeric derivative has a scale.
            static constexpr double minCoeff[4] = {0.001, 0.003, 0.005, 0.003};
            for (int c = 0; c < 4; ++c) {
                const double v = lens.coeffs[c];
                parameters[p + c] = std::fabs(v) < minCoeff[c] ? minCoeff[c] : v;
            }
            for (int c = 0; c < 4; ++c) {
                const double v = lens.shifts[c];
                parameters[p + 4 + c] = std::fabs(v) < 0.0008 ? 0.0008 : v;
            }
            for (int c = 0; c < 8; ++c)
                paramLens[p + c] = g;
            p += 8;
        }
        for (int i = 0; i < numImages; ++i) {
            ImageRecord& r = imageRecords[i];
            if (r.lens != g)
                continue;
            const int32_t flags = r.image->optimizeFlags;
            r.viewpointActive = viewpointMode && (flags & kViewpointBits);
            for (int s = 0; s < kImageSlots; ++s) {
                const bool angle = s <= slotRoll;
                if (!(flags & kSlotBit[s]) || (!angle && !r.viewpointActive))
                    continue;
                r.index[s] = p;
                parameters[p] = r.stored[s];
                paramImage[p++] = i;
            }
        }
    }

    // 8. Worker caches.
    for (WorkerCache& c : caches) {
        c.focal.assign(size_t(numImages), 0.0);
        c.matrices.assign(size_t(numImages) * 9, 0.0);
        c.halfAngle.assign(size_t(numImages), 0.0);
        for (int i = 0; i < numImages; ++i)
            c.matrices[9 * i] = c.matrices[9 * i + 4] = c.matrices[9 * i + 8] = 1.0;
        c.stamp = 0;
    }

    // 9. Control-point records, 10. residual-range lists.
    controlPoints.reserve(size_t(numResiduals));
    finalResiduals.assign(size_t(numResiduals), 0.0);
    rays.assign(size_t(numResiduals), RayRecord{});
    ranges = ResidualRangeLists(numParameters);
    RunBuilder runs(ranges, numParameters);
    // Parameters of each position and of each group, to mark the runs.
    std::vector<std::vector<int32_t>> imageParams(static_cast<size_t>(numImages));
    std::vector<std::vector<int32_t>> groupParams(static_cast<size_t>(numLenses));
    for (int j = 0; j < numParameters; ++j) {
        if (paramImage[j] >= 0)
            imageParams[paramImage[j]].push_back(j);
        if (paramLens[j] >= 0)
            groupParams[paramLens[j]].push_back(j);
    }
    for (const VXMatching::MatchingImgPair* pair : usable) {
        const int32_t i1 = positionOf[pair->img1], i2 = positionOf[pair->img2];
        const ImageRecord& r1 = imageRecords[i1];
        const ImageRecord& r2 = imageRecords[i2];
        for (int q = 0; q < pair->numInliers; ++q) {
            const VXMatching::_ControlPointPair& cp = pair->inliers[q];
            ControlPointRecord c;
            c.lensType1 = group(r1.lens).lensType;
            c.lensType2 = group(r2.lens).lensType;
            c.pos1 = i1;
            c.pos2 = i2;
            // Measured from the image centre between pixel centres: at width 1000, column 0
            // becomes -499.5 and column 999 becomes 499.5.
            c.x1 = cp.x1 - (r1.width - 1) / 2.0;
            c.y1 = cp.y1 - (r1.height - 1) / 2.0;
            c.x2 = cp.x2 - (r2.width - 1) / 2.0;
            c.y2 = cp.y2 - (r2.height - 1) / 2.0;
            c.halfW1 = r1.width / 2.0;
            c.halfH1 = r1.height / 2.0;
            c.halfW2 = r2.width / 2.0;
            c.halfH2 = r2.height / 2.0;
            c.norm1 = std::min(c.halfW1, c.halfH1);
            c.norm2 = std::min(c.halfW2, c.halfH2);
            c.weight = cp.weight;
            const auto fixedModel = [&](const ImageRecord& r) {
                const LensRecord& l = lensRecords[r.lens];
                // A modelled position stays constant when the coefficients are fixed and no free
                // fisheye focal length enters it, so it can be computed once instead of in every
                // evaluation.
                return !l.distortionFree && !(l.focalFree && isFisheyeType(l.lensType));
            };
            if (fixedModel(r1) && fixedModel(r2)) {
                const LensRecord& l1 = lensRecords[r1.lens];
                const LensRecord& l2 = lensRecords[r2.lens];
                c.mx1 = c.x1, c.my1 = c.y1, c.mx2 = c.x2, c.my2 = c.y2;
                // modelPoint() reads the lens types, half sizes and norms from c, so they have to
                // be set by now.
                modelPoint(c.mx1, c.my1, i1, parameters, l1.focalValue * l1.focalScale, true, c);
                modelPoint(c.mx2, c.my2, i2, parameters, l2.focalValue * l2.focalScale, false, c);
                c.modelled = true;
            }
            const int32_t n = int32_t(controlPoints.size());
            controlPoints.push_back(c);
            // A group's parameters reach the points on all its images, an image's parameters just
            // its own points. With both images in one group its parameters are touched twice for
            // n, which touch() counts once.
            for (int j : groupParams[r1.lens])
                runs.touch(j, n);
            for (int j : groupParams[r2.lens])
                runs.touch(j, n);
            for (int j : imageParams[i1])
                runs.touch(j, n);
            for (int j : imageParams[i2])
                runs.touch(j, n);
        }
    }
    runs.finish();
}

MinimizePanoFeaturesTask::~MinimizePanoFeaturesTask() = default;

const lensImageGroup& MinimizePanoFeaturesTask::group(int g) const
{
    return (*lensGroups)[size_t(g)];
}

double MinimizePanoFeaturesTask::parameterOrStored(const double* params, const ImageRecord& r, int slot) const
{
    return r.index[slot] >= 0 ? params[r.index[slot]] : r.stored[slot];
}

void MinimizePanoFeaturesTask::refreshPosition(WorkerCache& cache, const double* params, int i) const
{
    const ImageRecord& r = imageRecords[i];
    const LensRecord& lens = lensRecords[r.lens];
    const double focal = lens.focalIndex >= 0 ? params[lens.focalIndex] : lens.focalValue;
    cache.focal[i] = focal * lens.focalScale;
    // Half the horizontal angle of a flat image, also used for fisheye lenses: width 1000 at focal
    // 500 gives atan(1) = 0.785. residualFromRays() needs it to convert angles to pixels.
    cache.halfAngle[i] = std::atan((r.width / 2.0) / cache.focal[i]);

    double y[9], x[9], z[9], yx[9];
    rotationY(parameterOrStored(params, r, slotYaw) * kDegree, y);
    rotationX(parameterOrStored(params, r, slotPitch) * kDegree, x);
    rotationZ(parameterOrStored(params, r, slotRoll) * kDegree, z);
    // The product is yaw * pitch * roll, so roll acts on the ray first and yaw last.
    multiply3(y, x, yx);
    double* m = cache.matrices.data() + 9 * i;
    // viewpointMode holds for the whole task: when it is on, images that fit no viewpoint still
    // have their stored one applied; when it is off, stored viewpoints do not enter the matrix.
    if (!viewpointMode) {
        multiply3(yx, z, m);
        return;
    }
    double R[9];
    multiply3(yx, z, R);
    const double alpha = parameterOrStored(params, r, slotVpYaw) / viewpointAngleScale * kDegree;
    const double beta = parameterOrStored(params, r, slotVpPitch) / viewpointAngleScale * kDegree;
    const double X = parameterOrStored(params, r, slotVpX) / viewpointShiftScale;
    const double Y = parameterOrStored(params, r, slotVpY) / viewpointShiftScale;
    const double Z = parameterOrStored(params, r, slotVpZ) / viewpointShiftScale;
    // The exponential keeps the depth factor positive whatever the sign of Z. T maps (x, y, z) to
    // (x + X e z, y - Y e z, e z), which is the identity when X, Y and Z are 0. In the full
    // product the viewpoint angles act on the ray first, then T, then the image's own rotation.
    const double e = std::exp(-Z);
    const double T[9] = {1, 0, X * e, 0, 1, -Y * e, 0, 0, e};
    double RT[9], ya[9], xb[9], RTy[9];
    multiply3(R, T, RT);
    rotationY(alpha, ya);
    rotationX(beta, xb);
    multiply3(RT, ya, RTy);
    multiply3(RTy, xb, m);
}

void MinimizePanoFeaturesTask::refreshGroup(WorkerCache& cache, const double* params, int g) const
{
    for (int i = 0; i < numImages; ++i)
        if (imageRecords[i].lens == g)
            refreshPosition(cache, params, i);
}

// Models both points, turns them into rays with the cached matrices and measures the angle between
// them. The cache must already match params for both images. When seen is given, the modelled
// points and rays are kept for later columns.
double MinimizePanoFeaturesTask::residual(const ControlPointRecord& c, const double* params,
                                          const WorkerCache& cache, bool weighted, bool testFocal,
                                          RayRecord* seen) const
{
    const double fi = cache.focal[c.pos1], fj = cache.focal[c.pos2];
    // A focal length of zero or less yields a fixed residual before any ray is built from it.
    if (testFocal && (fi <= 0.0 || fj <= 0.0))
        return kInvalidFocalResidual;
    double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
    if (c.modelled) {
        x1 = c.mx1, y1 = c.my1, x2 = c.mx2, y2 = c.my2;
    } else {
        modelPoint(x1, y1, c.pos1, params, fi, true, c);
        modelPoint(x2, y2, c.pos2, params, fj, false, c);
    }
    double d1[3], d2[3];
    turnedRay(cache.matrices.data() + 9 * c.pos1, x1, y1, fi, d1);
    turnedRay(cache.matrices.data() + 9 * c.pos2, x2, y2, fj, d2);
    if (seen)
        *seen = RayRecord{x1, y1, x2, y2, {d1[0], d1[1], d1[2]}, {d2[0], d2[1], d2[2]}};
    return residualFromRays(c, d1, d2, cache, weighted);
}

void MinimizePanoFeaturesTask::modelPoint(double& x, double& y, int position, const double* params, double fi,
                                          bool first, const ControlPointRecord& c) const
{
    const LensRecord& l = lensRecords[imageRecords[position].lens];
    // Free coefficients come from the params being evaluated, fixed ones from the record. Both
    // carry coeffScale, whose inverse is passed along to the distortion call.
    const double* k = l.distortionFree ? params + l.coeffIndex : l.coeffs;
    const double* s = l.distortionFree ? params + l.shiftIndex : l.shifts;
    const double norm = first ? c.norm1 : c.norm2;
    const bool landscape = first ? c.halfW1 > c.halfH1 : c.halfW2 > c.halfH2;
    ImageDistortion::applyDistortionAndLensType2(x, y, k, s, norm, landscape, 1.0 / coeffScale, fi,
                                                 tLens(first ? c.lensType1 : c.lensType2),
                                                 !l.distortionFree && l.focalFree);
}

double MinimizePanoFeaturesTask::residualFromRays(const ControlPointRecord& c, const double* d1, const double* d2,
                                                  const WorkerCache& cache, bool weighted) const
{
    // The angle between the rays from sine and cosine together: acos of the cosine alone
    // loses half the digits for the small angles every converged solve ends with.
    const double dot = d1[0] * d2[0] + d1[1] * d2[1] + d1[2] * d2[2];
    const double cx = d1[1] * d2[2] - d1[2] * d2[1];
    const double cy = d1[2] * d2[0] - d1[0] * d2[2];
    const double cz = d1[0] * d2[1] - d1[1] * d2[0];
    const double angle = std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot);
    // The angle as a share of the first image's half angle, times its half width: 0.01 rad at half
    // width 500 and half angle 0.785 is about 6.4 pixels. Swapping the two images of a pair can
    // therefore change its residual.
    const double r = c.halfW1 * angle / cache.halfAngle[c.pos1];
    return weighted ? c.weight * r : r;
}

// Decides whether the stored rays can serve a column. The changed parameter must belong to an
// image, because a lens parameter moves the modelled points or the focal length, and the rays must
// come from the full evaluation this cache was refreshed for.
bool MinimizePanoFeaturesTask::raysServe(const double* params, int32_t changed, const WorkerCache& cache) const
{
    if (rayStamp == 0 || cache.stamp != rayStamp || changed < 0 || changed >= numParameters ||
        paramImage[changed] < 0 || paramLens[changed] >= 0)
        return false;
    // Every other parameter must be that of the full evaluation, to the bit.
    const double* base = rayParams.data();
    // Byte counts before and after the changed entry, which is itself left out. Comparing bits is
    // stricter than ==, as 0.0 and -0.0 differ; a mismatch just leads to the longer computation.
    const size_t before = size_t(changed) * sizeof(double);
    const size_t after = size_t(numParameters - changed - 1) * sizeof(double);
    return std::memcmp(params, base, before) == 0 && std::memcmp(params + changed + 1, base + changed + 1, after) == 0;
}

// Works in three steps: choose a cache, refresh the parts that params changed, then compute all
// residuals or those in the list. prevChanged names the column this cache handled before, whose
// parameter has since gone back to its base value. Column calls write inside the list's ranges and
// leave other residuals alone.
void MinimizePanoFeaturesTask::evaluate(const double* params, double* residuals, int32_t prevChanged,
                                        int32_t changed, const int32_t* residualList)
{
    const bool useWorkerSlot = residualList != nullptr;
    // A list marks a column call, which may run beside others, so it takes the cache of its pool
    // slot. Calls without a list, and slots outside the table, use cache 0.
    const int slot = useWorkerSlot && threadPoolSlot > 0 && threadPoolSlot < kThreadSlotCount ? threadPoolSlot : 0;
    WorkerCache& cache = caches[slot];
    const bool weighted = mode != 2;
    const bool testFocal = mode != 2 || viewpointMode;

    if (changed < 0) {
        // A full evaluation opens a new point: every record that serves a column later
        // must first take all of it.
        cache.stamp = fullEvaluationStamp.fetch_add(1) + 1;
        for (int i = 0; i < numImages; ++i)
            refreshPosition(cache, params, i);
    } else if (cache.stamp != fullEvaluationStamp.load() || prevChanged < 0) {
        // This record's first column of a new Jacobian: what it holds belongs to another point.
        cache.stamp = fullEvaluationStamp.load();
        for (int i = 0; i < numImages; ++i)
            refreshPosition(cache, params, i);
    } else {
        // Two entries can differ from what the cache holds: the previous one, now restored, and
        // the one moved for this column. Going from image 0's yaw to image 1's yaw rebuilds those
        // two images and no others.
        const int32_t gp = prevChanged < numParameters ? paramLens[prevChanged] : -1;
        const int32_t ip = prevChanged < numParameters ? paramImage[prevChanged] : -1;
        const int32_t gc = changed < numParameters ? paramLens[changed] : -1;
        const int32_t ic = changed < numParameters ? paramImage[changed] : -1;
        if (gp >= 0)
            refreshGroup(cache, params, gp);
        if (gc >= 0 && gc != gp)
            refreshGroup(cache, params, gc);
        if (ip >= 0 && !(gc >= 0 && imageRecords[ip].lens == gc))
            refreshPosition(cache, params, ip);
        if (ic >= 0 && ic != ip && !(gp >= 0 && imageRecords[ic].lens == gp))
            refreshPosition(cache, params, ic);
    }

    if (!residualList) {
        // The solver and its line search evaluate an accepted point once more: same bits.
        const bool again = rayStamp != 0 && rayMode == mode && numParameters == int32_t(rayParams.size()) &&
                           std::memcmp(params, rayParams.data(), size_t(numParameters) * sizeof(double)) == 0;
        if (again) {
            std::copy(rayResiduals.begin(), rayResiduals.end(), residuals);
            // The stored rays now belong to the new stamp as well; without this raysServe() would
            // reject them for the next Jacobian.
            rayStamp = cache.stamp;
            return;
        }
        // Marks the rays as unusable while they are overwritten; the stamp is set again once
        // parameters, residuals and mode are stored.
        rayStamp = 0;
        // Rounded up: 600 residuals give chunks of 256, 256 and 88. A chunk writes its own
        // residuals and rays and just reads the cache, so the chunks need no lock.
        const int chunks = (numResiduals + kResidualChunk - 1) / kResidualChunk;
        const LoopBody body = [&](int chunk, void*) {
            const int first = chunk * kResidualChunk;
            const int last = std::min(numResiduals, first + kResidualChunk);
            for (int n = first; n < last; ++n)
                residuals[n] = residual(controlPoints[n], params, cache, weighted, testFocal, &rays[size_t(n)]);
        };
        ComputeParallel::forInterleaved(0, chunks, workersFor(numResiduals), body, nullptr);
        rayParams.assign(params, params + numParameters);
        rayResiduals.assign(residuals, residuals + numResiduals);
        rayMode = mode;
        rayStamp = cache.stamp;
        return;
    }
    const int32_t runs = residualList[0];
    if (!raysServe(params, changed, cache)) {
        for (int32_t q = 0; q < runs; ++q) {
            const int32_t first = residualList[1 + 2 * q];
            const int32_t last = std::min(numResiduals, first + residualList[2 + 2 * q]);
            for (int32_t n = std::max(first, 0); n < last; ++n)
                residuals[n] = residual(controlPoints[n], params, cache, weighted, testFocal, nullptr);
        }
        return;
    }
    // One image's angle moved: only its rays turn.
    const int32_t moved = paramImage[changed];
    for (int32_t q = 0; q < runs; ++q) {
        const int32_t first = residualList[1 + 2 * q];
        const int32_t last = std::min(numResiduals, first + residualList[2 + 2 * q]);
        for (int32_t n = std::max(first, 0); n < last; ++n) {
            const ControlPointRecord& c = controlPoints[n];
            const double fi = cache.focal[c.pos1], fj = cache.focal[c.pos2];
            if (testFocal && (fi <= 0.0 || fj <= 0.0)) {
                residuals[n] = kInvalidFocalResidual;
                continue;
            }
            const RayRecord& seen = rays[size_t(n)];
            // Starts from the stored rays and replaces those on the moved image. The modelled
            // points still hold, since the lens parameters equal those of the full evaluation.
            double d1[3] = {seen.d1[0], seen.d1[1], seen.d1[2]};
            double d2[3] = {seen.d2[0], seen.d2[1], seen.d2[2]};
            if (c.pos1 == moved)
                turnedRay(cache.matrices.data() + 9 * c.pos1, seen.x1, seen.y1, fi, d1);
            if (c.pos2 == moved)
                turnedRay(cache.matrices.data() + 9 * c.pos2, seen.x2, seen.y2, fj, d2);
            residuals[n] = residualFromRays(c, d1, d2, cache, weighted);
        }
    }
}

void MinimizePanoFeaturesTask::getBounds(double* lower, double* upper, double* scale)
{
    for (int j = 0; j < numParameters; ++j)
        scale[j] = -1.0;
    for (int g = 0; g < numLenses; ++g) {
        const LensRecord& lens = lensRecords[g];
        const lensImageGroup& lg = group(g);
        if (lens.focalIndex >= 0) {
            // A limit of 1600 pixels at a focal scale of 50 becomes 32; zero or less leaves that
            // side open.
            if (lg.focalMin > 0)
                lower[lens.focalIndex] = lg.focalMin / lens.focalScale;
            if (lg.focalMax > 0)
                upper[lens.focalIndex] = lg.focalMax / lens.focalScale;
            scale[lens.focalIndex] = isFisheyeType(lg.lensType) ? 0.95 : 0.85;
        }
        if (lens.distortionFree) {
            // The first four entries limit one coefficient each, symmetric about zero; the fifth
            // serves all four shifts.
            const double* b = distortionBounds(lg.lensType);
            for (int c = 0; c < 4; ++c) {
                lower[lens.coeffIndex + c] = -b[c] * coeffScale;
                upper[lens.coeffIndex + c] = b[c] * coeffScale;
            }
            for (int c = 0; c < 4; ++c) {
                lower[lens.shiftIndex + c] = -b[4] * coeffScale;
                upper[lens.shiftIndex + c] = b[4] * coeffScale;
            }
        }
    }
    for (const ImageRecord& r : imageRecords) {
        if (!r.viewpointActive)
            continue;
        for (int s : {slotVpYaw, slotVpPitch}) {
            if (r.index[s] >= 0) {
                lower[r.index[s]] = -180.0 * viewpointAngleScale;
                upper[r.index[s]] = 180.0 * viewpointAngleScale;
            }
        }
    }
    if (!gridEnabled(grid))
        return;
    // Before the grid placed a set its arrays are missing, and they only cover the images of
    // that set: an image beyond them is unbounded.
    const GridAngleBounds b = gridAngleBounds(grid);
    for (int i = 0; i < numImages; ++i) {
        const int d = imageIndices[i];
        if (d >= b.images)
            continue;
        for (int s = slotYaw; s <= slotRoll; ++s) {
            const int j = imageRecords[i].index[s];
            if (j < 0)
                continue;
            // The grid's arrays go by document index, not by position, with three entries per
            // image in yaw, pitch, roll order, so the slot number serves as the offset.
            lower[j] = b.lower[3 * d + s];
            upper[j] = b.upper[3 * d + s];
            scale[j] = b.scales[3 * d + s];
        }
    }
}

void MinimizePanoFeaturesTask::resetBoundContraints(const double* lower, const double* upper, double* params)
{
    for (int g = 0; g < numLenses; ++g) {
        const LensRecord& lens = lensRecords[g];
        if (lens.focalIndex >= 0) {
            const int j = lens.focalIndex;
            double& x = params[j];
            const bool hasLower = lower[j] != kNoLowerBound, hasUpper = upper[j] != kNoUpperBound;
            if (hasLower && hasUpper) {
                // Bounds 32 and 132 send x = 30 to 65 and x = 140 to 98, well inside either way.
                // With a single bound there is no range to place x in, so the starting focal
                // length returns.
                const double range = upper[j] - lower[j];
                if (x <= lower[j])
                    x = lower[j] + 0.33 * range;
                if (x >= upper[j])
                    x = lower[j] + 0.66 * range;
            } else if ((hasLower && lower[j] >= x) || (hasUpper && x >= upper[j])) {
                x = lens.focalValue;
            }
        }
        if (lens.distortionFree) {
            bool atBound = false;
            for (int c = 0; c < 8; ++c) {
                const int j = lens.coeffIndex + c;
                atBound = atBound || lower[j] >= params[j] || params[j] >= upper[j];
            }
            // One value at its bound shrinks all eight, which keeps their proportions.
            if (atBound)
                for (int c = 0; c < 8; ++c)
                    params[lens.coeffIndex + c] *= 0.66;
        }
    }
}

void MinimizePanoFeaturesTask::writeBack()
{
    for (int i = 0; i < numImages; ++i) {
        const ImageRecord& r = imageRecords[i];
        const LensRecord& lens = lensRecords[r.lens];
        tImageProjection& p = r.image->projection;
        const double focal = (lens.focalIndex >= 0 ? parameters[lens.focalIndex] : lens.focalValue) * lens.focalScale;
        // The focal length is shared but the width is the image's own: at focal 500, flat images
        // 1000 and 2000 pixels wide get 90 and about 127 degrees.
        p.hFov = fovFromFocal(lens.lensType, r.width, focal);
        p.yaw = parameterOrStored(parameters, r, slotYaw);
        p.pitch = parameterOrStored(parameters, r, slotPitch);
        p.roll = parameterOrStored(parameters, r, slotRoll);
        p.viewpointYaw = parameterOrStored(parameters, r, slotVpYaw) / viewpointAngleScale;
        p.viewpointPitch = parameterOrStored(parameters, r, slotVpPitch) / viewpointAngleScale;
        p.viewpointX = parameterOrStored(parameters, r, slotVpX) / viewpointShiftScale;
        p.viewpointY = parameterOrStored(parameters, r, slotVpY) / viewpointShiftScale;
        p.viewpointZ = parameterOrStored(parameters, r, slotVpZ) / viewpointShiftScale;
        // Every image gets its own lens object, also within one group.
        if (lens.distortionFree) {
            const double* k = parameters + lens.coeffIndex;
            const double* s = parameters + lens.shiftIndex;
            r.image->setLens(k[0] / coeffScale, k[1] / coeffScale, k[2] / coeffScale, k[3] / coeffScale,
                             {s[0] / coeffScale, s[1] / coeffScale}, {s[2] / coeffScale, s[3] / coeffScale},
                             tLens(lens.lensType), false);
        } else if (isFisheyeType(lens.lensType) && lens.focalFree) {
            // A fisheye with a fixed model but a fitted focal length gets a lens whose
            // coefficients and shifts are zero; images of other fixed models keep the lens they
            // had.
            r.image->setLens(0, 0, 0, 0, {0, 0}, {0, 0}, tLens(lens.lensType), false);
        }
    }
}

} // namespace cbl::VXRegistration
