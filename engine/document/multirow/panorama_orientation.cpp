/*
 * Turns a whole panorama, mostly by multiplying each image's orientation matrix from the left with
 * one common rotation and reading yaw, pitch and roll back from the product. For levelling,
 * computeUpVector fits a plane to the images' horizontal axes, and applyUpVector turns its normal
 * onto Y. upVectorWithSmallestY runs that pair for three candidates on the live images and puts
 * the angles back after each one. The static methods work on the list passed in, the others on the
 * connected list, and do nothing when it is null or empty. Projection records hold degrees, while
 * the matrix functions take and return radians.
 */
#include "engine/document/multirow/panorama_orientation.h"

#include "engine/document/input_image.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/registration/jacobi_eigen.h"

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

// The images' orientation matrices without viewpoint correction, each replaced by R M.
void rotateAll(const std::vector<InputImage*>& images, const tmatrix4x4& R, bool normalise)
{
    for (InputImage* image : images) {
        tImageProjection& p = image->projection;
        // R stands on the left, so it acts in world space and the images keep their positions
        // relative to one another.
        const tmatrix4x4 m = R * p.getImageMatrix(image->dimension(inputWorking), 0.0, false);
        double yaw, pitch, roll;
        VirtualCamera::getWorldAngles(&m, &yaw, &pitch, &roll);
        p.yaw = yaw * kRadToDeg;
        p.pitch = pitch * kRadToDeg;
        p.roll = roll * kRadToDeg;
        // Without normalising, the angles stay in whatever range getWorldAngles returns;
        // applyUpVector and centerFirstImg3D take them that way.
        if (normalise)
            VirtualCamera::normalizeYPR_deg(&p.yaw, &p.pitch, &p.roll);
    }
}

// Landscape working copies when they outnumber the others, else the portrait and square ones.
std::vector<InputImage*> majoritySubset(const std::vector<InputImage*>& images)
{
    std::vector<InputImage*> landscape, others;
    for (InputImage* image : images) {
        const tImageDimension& d = image->dimension(inputWorking);
        (d.width > d.height ? landscape : others).push_back(image);
    }
    // Equal counts go to the others: two landscape and two portrait images yield the portrait
    // pair. A non-empty list never gives an empty subset.
    return landscape.size() > others.size() ? landscape : others;
}

// True within 40 degrees of 90 or 270, limits excluded: -90 becomes 270 and counts, 130 does not.
bool inSidewaysBand(double roll)
{
    // Only negative values are lifted; the caller passes an atan2 result within +-180, so a
    // reduction from above is not needed.
    while (roll < 0.0)
        roll += 360.0;
    return (roll > 50.0 && roll < 130.0) || (roll > 230.0 && roll < 310.0);
}

} // namespace

double PanoramaOrientation::circularMeanRoll(const std::vector<InputImage*>& images, double offset)
{
    if (images.empty())
        return 0.0;
    // Summing unit vectors handles the wrap at 360: rolls of 350 and 10 average to 0, where a
    // plain mean would say 180.
    double s = 0.0, c = 0.0;
    for (const InputImage* image : images) {
        const double r = (image->projection.roll - offset) * kDegToRad;
        s += std::sin(r);
        c += std::cos(r);
    }
    const double n = static_cast<double>(images.size());
    return std::atan2(s / n, c / n) * kRadToDeg;
}

std::vector<PanoramaOrientation::SavedAngles> PanoramaOrientation::saveAngles(const std::vector<InputImage*>& images)
{
    std::vector<SavedAngles> saved;
    saved.reserve(images.size());
    for (const InputImage* image : images) {
        const tImageProjection& p = image->projection;
        saved.push_back({p.yaw, p.pitch, p.roll, p.hFov});
    }
    return saved;
}

// Entries are matched by position, so the list must hold the same images in the same order as when
// it was saved.
void PanoramaOrientation::restoreAngles(const std::vector<InputImage*>& images, const std::vector<SavedAngles>& saved)
{
    for (size_t i = 0; i < images.size() && i < saved.size(); ++i) {
        tImageProjection& p = images[i]->projection;
        p.yaw = saved[i].yaw;
        p.pitch = saved[i].pitch;
        p.roll = saved[i].roll;
        p.hFov = saved[i].hFov;
    }
}

// The <= tests let the later value win: (1, 1, 1) and (1, 2, 1) give 2, (1, 1, 2) gives 1.
int PanoramaOrientation::lowestLaterOnTies(double a, double b, double c)
{
    if (b > a)
        return c <= a ? 2 : 0;
    return c <= b ? 2 : 1;
}

double PanoramaOrientation::getXVectors(const std::vector<InputImage*>& images, tP4D* out, double rollOffset)
{
    if (images.empty())
        return 0.0;
    double sum = 0.0;
    for (size_t i = 0; i < images.size(); ++i) {
        tImageProjection& p = images[i]->projection;
        // Restored from the saved value, so subtracting and adding back cannot round it.
        const double roll = p.roll;
        // getImageMatrix reads the roll from the record, so the offset is written into the live
        // image for the length of that call; nothing else may read or change the image meanwhile.
        p.roll = roll - rollOffset;
        const tmatrix4x4 m = p.getImageMatrix(images[i]->dimension(inputWorking), 0.0, true);
        p.roll = roll;
        // The caller provides room for images.size() entries. The y component says how far the
        // image's horizontal axis leaves the horizon: a unit axis tilted by 30 degrees has y = 0.5
        // and adds 0.25 to the sum.
        out[i] = {m.at(0, 0), m.at(1, 0), m.at(2, 0), m.at(3, 0)};
        sum += out[i].y * out[i].y;
    }
    return sum / static_cast<double>(images.size());
}

tP4D PanoramaOrientation::computeUpVector(const std::vector<InputImage*>& images, int index, double rollOffset,
                                          double* meanSquaredY, double* eigenvalues, double* eigenvectors,
                                          double* meanRoll)
{
    // The score, the mean roll and the fit all come from this subset, although callers then turn
    // the full list by the result.
    const std::vector<InputImage*> subset = majoritySubset(images);
    std::vector<tP4D> x(subset.size());
    const double my = getXVectors(subset, x.data(), rollOffset);
    if (meanSquaredY)
        *meanSquaredY = my;
    if (meanRoll)
        *meanRoll = circularMeanRoll(subset, rollOffset);

    // Sum of the outer products, stored row by row. No mean is subtracted because the plane has to
    // pass through the origin. Axes (1, 0, 0) and (0, 0, 1) give the diagonal 0.5, 0, 0.5; the
    // eigenvalue 0 belongs to the Y direction, which is the up vector of a level panorama.
    double moment[9] = {};
    for (const tP4D& v : x) {
        const double c[3] = {v.x, v.y, v.z};
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                moment[3 * r + k] += c[r] * c[k];
    }
    if (!x.empty())
        for (double& m : moment)
            m /= static_cast<double>(x.size());
    double lambda[3], vectors[9];
    JacobiCyclicMethod(lambda, vectors, moment, 3);
    if (eigenvalues)
        std::copy(lambda, lambda + 3, eigenvalues);
    if (eigenvectors)
        std::copy(vectors, vectors + 9, eigenvectors);

    // An index other than -1 is forced into 0..2, so 7 selects the last eigenvector.
    const int k = index == -1 ? lowestLaterOnTies(lambda[0], lambda[1], lambda[2]) : std::clamp(index, 0, 2);
    // Eigenvectors are the columns of the row-major array, hence the stride of 3. Their sign is
    // arbitrary; applyUpVector settles it.
    tP4D up{vectors[k], vectors[3 + k], vectors[6 + k], 0.0};
    const double length = std::sqrt(up.x * up.x + up.y * up.y + up.z * up.z);
    if (length > 1e-7) {
        up.x /= length;
        up.y /= length;
        up.z /= length;
    }
    return up;
}

void PanoramaOrientation::applyUpVector(const std::vector<InputImage*>& images, tP4D& up)
{
    // Rounding can push y slightly past 1, where acos would return NaN.
    double theta = std::acos(std::clamp(up.y, -1.0, 1.0));
    // Choosing the nearer of the two opposite normals keeps the turn to at most 90 degrees: (0,
    // -1, 0) becomes (0, 1, 0) and needs no turn at all.
    if (theta > kPi / 2.0) {
        up = {-up.x, -up.y, -up.z, -up.w};
        theta = std::acos(std::clamp(up.y, -1.0, 1.0));
    }
    // The rotation axis is the cross product of up and Y, which lies in the horizontal plane. For
    // up = (1, 0, 0) it is (0, 0, 1) with theta 90 degrees, and the matrix below takes X to Y.
    double a[3] = {-up.z, 0.0, up.x};
    double length = std::sqrt(a[0] * a[0] + a[2] * a[2]);
    // For a unit up vector this length is the sine of theta. Setting it to 1 after the division
    // lets small tilts pass the 0.1 test below: one degree starts at about 0.017. Only a vector
    // already on Y stays under the limit and keeps the identity.
    if (length > 1e-7) {
        a[0] /= length;
        a[2] /= length;
        length = 1.0;
    }
    tmatrix4x4 R = tmatrix4x4::identity();
    if (length >= 0.1) {
        const double c = std::cos(theta), s = std::sin(theta);
        const double cross[3][3] = {{0.0, -a[2], a[1]}, {a[2], 0.0, -a[0]}, {-a[1], a[0], 0.0}};
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                R.at(r, k) = (r == k ? c : 0.0) + s * cross[r][k] + (1.0 - c) * a[r] * a[k];
    }
    rotateAll(images, R, false);
}

tP4D PanoramaOrientation::upVectorWithSmallestY(const std::vector<InputImage*>& images, bool sidewaysTest,
                                                int* index, double* score, int* accepted, double rollOffset)
{
    const std::vector<SavedAngles> saved = saveAngles(images);
    tP4D u[3];
    double y[3];
    bool taken[3] = {false, false, false};
    int count = 0;
    for (int k = 0; k < 3; ++k) {
        u[k] = computeUpVector(images, k, rollOffset, nullptr, nullptr, nullptr);
        applyUpVector(images, u[k]);
        double roll = 0.0;
        // Measures the levelled images; k has no influence on the two values fetched here, and the
        // returned vector is dropped.
        computeUpVector(images, k, rollOffset, &y[k], nullptr, nullptr, &roll);
        bool rejected = false;
        if (sidewaysTest && (k < 2 ? y[k] < 1.0 : taken[1]) && inSidewaysBand(roll)) {
            // Unit axes cannot score above 1.0, so an accepted candidate beats a rejected one. If
            // all three are rejected, the tie yields index 2, and only the accepted count of 0
            // tells the caller.
            y[k] = 1.0;
            rejected = true;
        }
        taken[k] = !rejected && y[k] < 1.0;
        if (taken[k])
            ++count;
        // The next candidate has to start from the unlevelled angles, and the caller gets its
        // images back unchanged.
        restoreAngles(images, saved);
    }
    const int best = lowestLaterOnTies(y[0], y[1], y[2]);
    if (index)
        *index = best;
    if (score)
        *score = y[best];
    if (accepted)
        *accepted = count;
    return u[best];
}

void PanoramaOrientation::checkCenterTopBottom(const std::vector<InputImage*>& images, bool* center, bool* top,
                                               bool* bottom)
{
    const tP4D origin{0.0, 0.0, 0.0, 1.0};
    const tP4D axis{0.0, 0.0, 1.0, 0.0};
    // A fourth component of 0 marks a direction, so these transforms only turn the axis.
    tP4D directions[3] = {VirtualCamera::getWorldTransform(&origin, kPi, 0.0, 0.0) * axis,
                          VirtualCamera::getWorldTransform(&origin, 0.0, -kPi / 2.0, 0.0) * axis,
                          VirtualCamera::getWorldTransform(&origin, 0.0, kPi / 2.0, 0.0) * axis};
    bool hit[3] = {false, false, false};
    for (int d = 0; d < 3; ++d) {
        for (InputImage* image : images) {
            double x, y;
            if (VirtualCamera::hitsImage(image, inputWorking, directions[d], x, y)) {
                hit[d] = true;
                break;
            }
        }
    }
    if (center)
        *center = hit[0];
    if (top)
        *top = hit[1];
    if (bottom)
        *bottom = hit[2];
}

// T has to be a pure rotation, since only three angles are read back from the product.
void PanoramaOrientation::transform(const std::vector<InputImage*>& images, const tmatrix4x4& T)
{
    rotateAll(images, T, true);
}

void PanoramaOrientation::centerHorizontal(double targetYaw)
{
    if (!images || images->empty())
        return;
    double s = 0.0, c = 0.0;
    for (InputImage* image : *images) {
        tImageProjection& p = image->projection;
        VirtualCamera::normalizeYPR_deg(&p.yaw, &p.pitch, &p.roll);
        const double yaw = (p.yaw > 180.0 ? p.yaw - 360.0 : p.yaw) * kDegToRad;
        s += std::sin(yaw);
        c += std::cos(yaw);
    }
    const double n = static_cast<double>(images->size());
    // Yaws of 350 and 30 have the mean 10; with a target of 180 both move by 170, to 160 and 200.
    double mean = std::atan2(s / n, c / n) * kRadToDeg;
    while (mean < 0.0)
        mean += 360.0;
    while (mean > 360.0)
        mean -= 360.0;
    for (InputImage* image : *images) {
        tImageProjection& p = image->projection;
        p.yaw += targetYaw - mean;
        VirtualCamera::normalizeYPR_deg(&p.yaw, &p.pitch, &p.roll);
    }
}

void PanoramaOrientation::transformArbitrary3D(double roll)
{
    if (!images || images->empty())
        return;
    const tP4D origin{0.0, 0.0, 0.0, 1.0};
    const tmatrix4x4 R = VirtualCamera::getWorldTransform(&origin, 0.0, 0.0, roll * kDegToRad);
    for (InputImage* image : *images) {
        tImageProjection& p = image->projection;
        // Built from the three angles alone, without the working copy's dimensions that rotateAll
        // passes on.
        const tmatrix4x4 m = R * VirtualCamera::getWorldTransform(&origin, p.yaw * kDegToRad, p.pitch * kDegToRad,
                                                                  p.roll * kDegToRad);
        double yaw, pitch, r;
        VirtualCamera::getWorldAngles(&m, &yaw, &pitch, &r);
        p.yaw = yaw * kRadToDeg;
        p.pitch = pitch * kRadToDeg;
        p.roll = r * kRadToDeg;
        VirtualCamera::normalizeYPR_deg(&p.yaw, &p.pitch, &p.roll);
    }
}

void PanoramaOrientation::centerFirstImg3D()
{
    if (!images || images->empty())
        return;
    const tP4D origin{0.0, 0.0, 0.0, 1.0};
    tImageProjection& first = images->front()->projection;
    // The inverse of the first image's own rotation: multiplied with that image it gives the
    // identity, and the others follow with their relative positions kept.
    const tmatrix4x4 R = VirtualCamera::getInverseWorldTransform(&origin, first.yaw * kDegToRad,
                                                                 first.pitch * kDegToRad, first.roll * kDegToRad);
    rotateAll(*images, R, false);
    // Exactly: the rounding of R M would leave yaw or roll a hair below 360.
    first.yaw = first.pitch = first.roll = 0.0;
}

} // namespace cbl
