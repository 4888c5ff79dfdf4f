/*
 * Builds synthetic input for bundle adjustment and measures how far an estimate is from the truth.
 * A Rig is filled in a fixed order: images with their poses, then pairs, then a set of the pairs
 * made so far. Control points come from casting a pixel of one view to a world ray and projecting
 * that ray into the other view. They use the stored true poses, not the images' projections, so an
 * adjustment can change the projections and still be compared with the truth. All pairs draw from
 * one seeded generator, so the points depend on the order of the calls.
 */
#include "bundle_fixtures.h"

#include <algorithm>
#include <cmath>

namespace vxtest {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Product of two row-major 3 x 3 matrices. out must not be a or b, as both are still read while it
// is written.
void multiply(const double* a, const double* b, double* out)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out[3 * r + c] = a[3 * r] * b[c] + a[3 * r + 1] * b[3 + c] + a[3 * r + 2] * b[6 + c];
}

void transpose(const double* a, double* out)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out[3 * c + r] = a[3 * r + c];
}

// Pixel (x, y) of an image to its world ray.
void rayOf(const Pose& p, int w, int h, double x, double y, double* d)
{
    double R[9];
    rotationOf(p.yaw, p.pitch, p.roll, R);
    const double f = focalOf(w, p.fov);
    // The camera looks along +z through the image centre, which for 1200 columns is x = 599.5. The
    // ray isn't normalised; it gets longer away from the centre.
    const double v[3] = {x - (w - 1) / 2.0, y - (h - 1) / 2.0, f};
    for (int r = 0; r < 3; ++r)
        d[r] = R[3 * r] * v[0] + R[3 * r + 1] * v[1] + R[3 * r + 2] * v[2];
}

// World ray to pixel; false behind the camera or outside the image.
bool project(const Pose& p, int w, int h, const double* d, double& x, double& y)
{
    double R[9];
    rotationOf(p.yaw, p.pitch, p.roll, R);
    const double f = focalOf(w, p.fov);
    double v[3];
    // Reads R by columns, which multiplies by its transpose. For a rotation that is the inverse,
    // so this undoes the turn made in rayOf.
    for (int c = 0; c < 3; ++c)
        v[c] = R[c] * d[0] + R[3 + c] * d[1] + R[6 + c] * d[2];
    // Tested before the division; x and y are left unset in this case.
    if (v[2] <= 0)
        return false;
    x = f * v[0] / v[2] + (w - 1) / 2.0;
    y = f * v[1] / v[2] + (h - 1) / 2.0;
    return x >= 0 && y >= 0 && x <= w - 1 && y <= h - 1;
}

} // namespace

void rotationOf(double yaw, double pitch, double roll, double* m)
{
    const double a = yaw * kPi / 180, b = pitch * kPi / 180, c = roll * kPi / 180;
    const double Y[9] = {std::cos(a), 0, std::sin(a), 0, 1, 0, -std::sin(a), 0, std::cos(a)};
    const double X[9] = {1, 0, 0, 0, std::cos(b), -std::sin(b), 0, std::sin(b), std::cos(b)};
    const double Z[9] = {std::cos(c), -std::sin(c), 0, std::sin(c), std::cos(c), 0, 0, 0, 1};
    double YX[9];
    multiply(Y, X, YX);
    multiply(YX, Z, m);
}

// Both estimates turned by the same rotation give the same E, so only the relation between the two
// images counts. If E equals T, D is the identity and the result is 0.
double relativeRotationError(const Pose& estA, const Pose& estB, const Pose& trueA, const Pose& trueB)
{
    double Ea[9], Eb[9], Ta[9], Tb[9], EaT[9], TaT[9], E[9], T[9], TT[9], D[9];
    rotationOf(estA.yaw, estA.pitch, estA.roll, Ea);
    rotationOf(estB.yaw, estB.pitch, estB.roll, Eb);
    rotationOf(trueA.yaw, trueA.pitch, trueA.roll, Ta);
    rotationOf(trueB.yaw, trueB.pitch, trueB.roll, Tb);
    transpose(Ea, EaT);
    transpose(Ta, TaT);
    multiply(EaT, Eb, E);
    multiply(TaT, Tb, T);
    transpose(T, TT);
    multiply(E, TT, D);
    // The rotation angle from the skew part and the trace together, exact near zero.
    const double s = std::sqrt((D[7] - D[5]) * (D[7] - D[5]) + (D[2] - D[6]) * (D[2] - D[6]) +
                               (D[3] - D[1]) * (D[3] - D[1])) / 2.0;
    const double c = (D[0] + D[4] + D[8] - 1.0) / 2.0;
    // s is never negative, so the angle lies between 0 and 180 degrees.
    return std::atan2(s, c) * 180.0 / kPi;
}

double focalOf(int width, double hFov)
{
    // Dividing by 360 turns degrees into half the angle in radians. A width of 1200 at 90 degrees
    // gives 1200 / (2 * tan 45) = 600.
    return width / (2.0 * std::tan(hFov * kPi / 360.0));
}

// images is declared before match and therefore already constructed when its address is passed on;
// addImages fills it later.
Rig::Rig() : match(std::make_unique<cbl::VXMatching::ImageMatch>(&images))
{
    cbl::lensImageGroup g;
    g.lensType = 1;
    g.optimize = true;
    groups.push_back(g);
}

void Rig::addImages(const std::vector<Pose>& poses, int w, int h)
{
    width = w;
    height = h;
    for (const Pose& p : poses) {
        auto image = std::make_unique<cbl::InputImage>();
        // Only the sizes matter here: the pixels are released at once.
        image->fullImage = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
        image->fullImage->freeMemory();
        image->projection.yaw = p.yaw;
        image->projection.pitch = p.pitch;
        image->projection.roll = p.roll;
        image->projection.hFov = p.fov;
        // images keeps plain pointers while owned keeps the objects alive. The pointer is taken
        // before the move, which leaves the object at its address. images, owned and truth share
        // one index.
        images.push_back(image.get());
        owned.push_back(std::move(image));
        truth.push_back(p);
    }
    // The group has a single focal length, taken from the first pose.
    if (!poses.empty())
        groups[0].focal = focalOf(w, poses[0].fov);
}

cbl::VXMatching::MatchingImgPair* Rig::addPair(int a, int b, int count, double sigma, double outliers,
                                               int minPoints)
{
    std::uniform_real_distribution<double> ux(0, width - 1), uy(0, height - 1), u01(0, 1);
    // A normal distribution needs a positive deviation; the 1.0 only satisfies that, as nothing is
    // drawn from it when sigma is 0.
    std::normal_distribution<double> noise(0, sigma > 0 ? sigma : 1.0);
    std::vector<double> pts;
    // Each point takes four numbers (x1, y1, x2, y2). With count = 30 the loop ends at 120 numbers
    // or after 1200 tries, so views that hardly overlap can't keep it running.
    for (int tries = 0; tries < 40 * count && int(pts.size()) < 4 * count; ++tries) {
        const double x1 = ux(rng), y1 = uy(rng);
        double d[3], x2, y2;
        rayOf(truth[a], width, height, x1, y1, d);
        if (!project(truth[b], width, height, d, x2, y2))
            continue;
        if (sigma > 0) {
            x2 += noise(rng);
            y2 += noise(rng);
        }
        // An outlier keeps its place in the first image and loses only its match. Without outliers
        // the test stops at the first condition and draws no number.
        if (outliers > 0 && u01(rng) < outliers) {
            x2 = ux(rng);
            y2 = uy(rng);
        }
        pts.insert(pts.end(), {x1, y1, x2, y2});
    }
    if (int(pts.size()) < 4 * minPoints)
        return nullptr;
    auto* pair = new cbl::VXMatching::MatchingImgPair(images, a, b, {width, height}, {width, height},
                                                      focalOf(width, truth[a].fov),
                                                      focalOf(width, truth[b].fov), 0, nullptr,
                                                      nullptr, false);
    for (size_t i = 0; i < pts.size(); i += 4)
        pair->addInlier(pts[i], pts[i + 1], pts[i + 2], pts[i + 3], false, false);
    match->pairs.push_back(pair);
    return pair;
}

void Rig::addOverlappingPairs(int count, double sigma, double outliers, int minPoints)
{
    // Two views can only overlap while their axes are closer than their half diagonals.
    const auto halfDiagonal = [&](const Pose& p) {
        // For 1200 x 800 and a focal length of 600 this is atan(721.1 / 600), about 50.2 degrees,
        // so two such views are skipped when their axes are more than about 100.5 degrees apart.
        return std::atan(std::hypot(width, height) / 2.0 / focalOf(width, p.fov)) * 180.0 / kPi;
    };
    for (int a = 0; a < int(images.size()); ++a)
        for (int b = a + 1; b < int(images.size()); ++b) {
            double da[3], db[3];
            rayOf(truth[a], width, height, (width - 1) / 2.0, (height - 1) / 2.0, da);
            rayOf(truth[b], width, height, (width - 1) / 2.0, (height - 1) / 2.0, db);
            const double c = (da[0] * db[0] + da[1] * db[1] + da[2] * db[2]) /
                             std::sqrt((da[0] * da[0] + da[1] * da[1] + da[2] * da[2]) *
                                       (db[0] * db[0] + db[1] * db[1] + db[2] * db[2]));
            // Rounding can take c just past 1, where acos gives NaN, hence the clamp. This only
            // saves work: pairs that get through may still be dropped by addPair for too few
            // points.
            if (std::acos(std::clamp(c, -1.0, 1.0)) * 180.0 / kPi > halfDiagonal(truth[a]) + halfDiagonal(truth[b]))
                continue;
            addPair(a, b, count, sigma, outliers, minPoints);
        }
}

cbl::VXMatching::PairSet* Rig::makeSet()
{
    // Sized for the pairs present now; pairs added later aren't part of this set.
    auto* set = new cbl::VXMatching::PairSet(match->pairs.size());
    for (auto* p : match->pairs)
        set->pairs[set->count++] = p;
    match->sets.push_back(set);
    return set;
}

// Reads the current projection, which after an adjustment is the estimate; the true pose stays in
// truth.
Pose Rig::poseOfImage(int i) const
{
    const cbl::tImageProjection& p = images[i]->projection;
    return {p.yaw, p.pitch, p.roll, p.hFov};
}

} // namespace vxtest
