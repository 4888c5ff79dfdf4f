/*
 * Maps a run of images onto the cells of a capture grid and derives orientations from those cells.
 * The index helpers convert between image number and cell, and the placement, neighbour and
 * centring code relies on both directions agreeing. Initial placement computes yaw and pitch from
 * the configured steps alone. Re-placement runs after matching: it measures the real steps between
 * matched neighbours, then carries orientations cell by cell into the images that matched nothing.
 * Centring works on the attached lists and does nothing until they are set. The settings travel to
 * and from a fixed-size project record.
 */
#include "engine/document/multirow/grid_align.h"

#include "engine/document/multirow/panorama_orientation.h"
#include "engine/features/image_match.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/registration/jacobi_eigen.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace cbl {

// put and get copy values byte for byte, so the record is little-endian only on a little-endian
// host.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the project record is stored in host order");

namespace {

struct Vec3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

Vec3 cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

double length(const Vec3& a) { return std::sqrt(dot(a, a)); }

// Rotation part of the image's orientation (object frame to world).
tmatrix4x4 cameraMatrix(const InputImage* image)
{
    const tImageProjection& p = image->projection;
    return VirtualCamera::getWorldTransform(nullptr, p.yaw * kDegToRad, p.pitch * kDegToRad, p.roll * kDegToRad);
}

// The third column of the rotation matrix is the image's own Z axis expressed in world
// coordinates.
Vec3 viewDirection(const InputImage* image)
{
    const tmatrix4x4 m = cameraMatrix(image);
    return {m.at(0, 2), m.at(1, 2), m.at(2, 2)};
}

double angleDeg(const Vec3& a, const Vec3& b)
{
    // A zero vector has no direction and counts as angle 0. The clamp below matters for nearly
    // parallel vectors, where rounding can give a cosine just above 1 and acos would return NaN.
    const double la = length(a), lb = length(b);
    if (la <= 0.0 || lb <= 0.0)
        return 0.0;
    return std::acos(std::clamp(dot(a, b) / (la * lb), -1.0, 1.0)) * kRadToDeg;
}

// Rotation by angle (radians) about a unit axis, as a world-frame turn.
tmatrix4x4 axisRotation(const Vec3& k, double angle)
{
    // Axis-angle (Rodrigues) form. The result is a pure rotation only if k has length 1, so
    // callers divide by the length first.
    const double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
    tmatrix4x4 r = tmatrix4x4::identity();
    r.at(0, 0) = c + t * k.x * k.x;
    r.at(0, 1) = t * k.x * k.y - s * k.z;
    r.at(0, 2) = t * k.x * k.z + s * k.y;
    r.at(1, 0) = t * k.x * k.y + s * k.z;
    r.at(1, 1) = c + t * k.y * k.y;
    r.at(1, 2) = t * k.y * k.z - s * k.x;
    r.at(2, 0) = t * k.x * k.z - s * k.y;
    r.at(2, 1) = t * k.y * k.z + s * k.x;
    r.at(2, 2) = c + t * k.z * k.z;
    return r;
}

const tImageDimension& sizeOf(const InputImage* image)
{
    const tImageDimension& work = image->dimension(inputWorking);
    // Falls back to the full size while the working size has no valid width and height.
    return work.width > 0 && work.height > 0 ? work : image->dimension(inputFull);
}

// Vertical view of an image in degrees, from its horizontal view and its aspect.
double verticalFov(const InputImage* image)
{
    const tImageProjection& p = image->projection;
    const tImageDimension& size = sizeOf(image);
    if (size.width <= 0 || size.height <= 0)
        return p.hFov;
    const double h = p.hFov * kDegToRad;
    const bool fisheye = p.distortion && (p.distortion->lensType == VXRegistration::lensFullFrameFisheye ||
                                          p.distortion->lensType == VXRegistration::lensCircularFisheye);
    // Here the angle is taken as proportional to pixels, so f is pixels per radian. A 3000 x 2000
    // image with a 60 degree horizontal view gets 40 degrees vertically.
    if (p.type == transCylindrical || p.type == transSpherical || fisheye) {
        const double f = size.width / h;
        return size.height / f * kRadToDeg;
    }
    // Otherwise f is the focal length of a flat projection in pixels. The same 3000 x 2000 image
    // at 60 degrees has f of about 2598 and a vertical view of about 42.1 degrees.
    const double f = size.width / (2.0 * std::tan(h / 2.0));
    return 2.0 * std::atan(size.height / (2.0 * f)) * kRadToDeg;
}

double wrap360(double a)
{
    a = std::fmod(a, 360.0);
    if (a < 0.0)
        a += 360.0;
    // A tiny negative angle plus 360 can round to exactly 360; returning 0 then keeps the result
    // within 0 (included) and 360 (excluded).
    return a >= 360.0 ? 0.0 : a;
}

int indexIn(const InputImages& list, const InputImage* image)
{
    const auto it = std::find(list.begin(), list.end(), image);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

template <typename T>
void put(unsigned char* record, int offset, T value)
{
    // memcpy rather than a cast pointer, because record offsets are not aligned for their types:
    // the doubles start at byte 20.
    std::memcpy(record + offset, &value, sizeof value);
}

template <typename T>
T get(const unsigned char* record, int offset)
{
    T value;
    std::memcpy(&value, record + offset, sizeof value);
    return value;
}

} // namespace

GridAlign::~GridAlign() = default;

int GridAlign::end(int n) const
{
    // Computed in 64 bits, since large row and column counts could overflow an int before min()
    // limits the result to n.
    const int64_t last = int64_t(first()) + int64_t(gridRows()) * gridColumns();
    return static_cast<int>(std::min<int64_t>(n, last));
}

// Columns that really hold images, which can be fewer than configured. With 3 rows, 4 columns and
// 7 grid images, row-by-row order touches min(4, 7) = 4 columns, while column-by-column order
// fills ceil(7 / 3) = 3.
int GridAlign::usedColumns(int n) const
{
    const int64_t g = int64_t(n) - first();
    if (g <= 0)
        return 0;
    const int64_t m = std::min<int64_t>(g, int64_t(gridRows()) * gridColumns());
    if (order == 0)
        return static_cast<int>(std::min<int64_t>(gridColumns(), g));
    return static_cast<int>((m + gridRows() - 1) / gridRows());
}

// Counterpart of usedColumns with the roles swapped: the same 7 images in a 3 by 4 grid use ceil(7
// / 4) = 2 rows when shot row by row and min(3, 7) = 3 when shot column by column.
int GridAlign::usedRows(int n) const
{
    const int64_t g = int64_t(n) - first();
    if (g <= 0)
        return 0;
    const int64_t m = std::min<int64_t>(g, int64_t(gridRows()) * gridColumns());
    if (order == 0)
        return static_cast<int>((m + gridColumns() - 1) / gridColumns());
    return static_cast<int>(std::min<int64_t>(gridRows(), g));
}

// Splits the offset from the first grid image into line and position within the line, then mirrors
// for alternating direction and start corner. Mirroring uses the used extents, not the configured
// ones, so a partly filled grid leaves no empty rows or columns at the top or left. getImageIdx
// undoes these steps, so the two must change together.
void GridAlign::getGridPosition(int i, int n, int& row, int& column) const
{
    row = column = -1;
    if (!enabled || i < first() || i >= end(n))
        return;
    const int a = i - first();
    const int R = gridRows(), C = gridColumns();
    const int ur = usedRows(n), uc = usedColumns(n);
    const bool fromBottom = startCorner == 1 || startCorner == 3;
    const bool fromRight = startCorner == 2 || startCorner == 3;
    if (order == 0) {
        const int r = a / C;
        row = fromBottom ? ur - 1 - r : r;
        column = a % C;
        // Odd rows run backwards. With 3 columns and 6 images starting top-left, offset 3 is row
        // 1, position 0, and lands in column 2.
        if (direction == 1 && r % 2 == 1)
            column = uc - 1 - column;
    } else {
        const int c = a / R;
        column = c;
        row = a % R;
        if (direction == 1 && c % 2 == 1)
            row = ur - 1 - row;
        // In an odd column of an alternating grid shot from the bottom, this second mirror cancels
        // the one above, so that column runs top to bottom.
        if (fromBottom)
            row = ur - 1 - row;
    }
    // Applied last for both orders, because the alternation is counted in shooting order;
    // getImageIdx has to undo it first.
    if (fromRight)
        column = uc - 1 - column;
}

// Rebuilds the shooting offset from a cell. A cell inside the used extents can still be empty when
// the last line is incomplete: 7 images in rows of 4, top-left and constant direction, give row 1,
// column 3 the offset 7, which the end check turns into -1.
void GridAlign::getImageIdx(int& index, int n, int row, int column) const
{
    index = -1;
    const int ur = usedRows(n), uc = usedColumns(n);
    if (!enabled || row < 0 || column < 0 || row >= ur || column >= uc)
        return;
    const int R = gridRows(), C = gridColumns();
    const bool fromBottom = startCorner == 1 || startCorner == 3;
    const bool fromRight = startCorner == 2 || startCorner == 3;
    const int c = fromRight ? uc - 1 - column : column;
    int64_t a;
    if (order == 0) {
        const int r = fromBottom ? ur - 1 - row : row;
        const int col = direction == 1 && r % 2 == 1 ? uc - 1 - c : c;
        a = int64_t(r) * C + col;
    } else {
        int r = fromBottom ? ur - 1 - row : row;
        // The parity comes from c, the column in shooting order, not from the column on the grid.
        if (direction == 1 && c % 2 == 1)
            r = ur - 1 - r;
        a = int64_t(c) * R + r;
    }
    const int64_t candidate = a + first();
    if (a >= 0 && candidate < end(n))
        index = static_cast<int>(candidate);
}

// Neighbours are found by cell, so they need not be consecutive in shooting order. The grid does
// not wrap: the first column has no left neighbour even when the columns span 360 degrees.
void GridAlign::get4Neigbhours(int i, int n, int* out4, bool) const
{
    std::fill(out4, out4 + 4, -1);
    int row, column;
    getGridPosition(i, n, row, column);
    if (row < 0)
        return;
    if (column > 0)
        getImageIdx(out4[0], n, row, column - 1);
    if (column < gridColumns() - 1)
        getImageIdx(out4[1], n, row, column + 1);
    if (row > 0)
        getImageIdx(out4[2], n, row - 1, column);
    if (row < gridRows() - 1)
        getImageIdx(out4[3], n, row + 1, column);
    for (int k = 0; k < 4; ++k)
        if (out4[k] < first() || out4[k] >= end(n))
            out4[k] = -1;
}

// Angle between adjacent columns. A 60 degree view with 25 percent overlap steps by 60 * 0.75 = 45
// degrees; 8 used columns spread over the full circle also give 45.
double GridAlign::configuredHStep(double hFov, int n) const
{
    if (hStepType == 2) {
        const int uc = usedColumns(n);
        return uc > 0 ? 360.0 / uc : 360.0;
    }
    if (hStepType == 1)
        return hDistance;
    return hFov * (1.0 - hOverlap / 100.0);
}

double GridAlign::configuredVStep(double vFov) const
{
    return vStepType == 1 ? vDistance : vFov * (1.0 - vOverlap / 100.0);
}

// Bounds and scales are reset for the whole set, also when the grid is off, so their size always
// matches the images passed last. Only grid images then get a new orientation.
void GridAlign::updateGridImages(InputImages& images, std::vector<InputImage*>* connected, double hFov,
                                 double vFov, bool)
{
    const int n = static_cast<int>(images.size());
    // Fresh arrays on every call: a placement never keeps the bounds of an earlier set.
    lowerBounds.assign(3 * size_t(n), -DBL_MAX);
    upperBounds.assign(3 * size_t(n), DBL_MAX);
    scales.assign(3 * size_t(n), -1.0);
    if (connected)
        connected->clear();
    if (!enabled || n - first() <= 0)
        return;

    const int uc = usedColumns(n), ur = usedRows(n);
    const double hs = configuredHStep(hFov, n);
    const double vs = configuredVStep(vFov);
    // H and V are the total angles covered by the used grid: the views side by side minus the
    // overlaps between them. Four columns of 60 degrees at a 45 degree step cover 240 - 3 * 15 =
    // 195 degrees.
    const double H = std::max(0.0, uc * hFov - (hFov - hs) * (uc - 1));
    const double V = std::max(0.0, ur * vFov - (vFov - vs) * (ur - 1));
    // Centre of column 0, chosen so that the grid is symmetric about hCenter. For the 195 degree
    // span and hCenter 180 it is 30 - 97.5 + 180 = 112.5, and the columns sit at 112.5, 157.5,
    // 202.5 and 247.5.
    const double yaw0 = hFov / 2.0 - H / 2.0 + hCenter;
    const double pitch0 = V / 2.0 - vFov / 2.0 + vCenter;
    for (int i = first(); i < end(n); ++i) {
        int row, column;
        getGridPosition(i, n, row, column);
        if (row < 0 || !images[i])
            continue;
        tImageProjection& p = images[i]->projection;
        p.yaw = yaw0 + column * hs;
        // Pitch falls with the row number, so row 0 is the highest. Two rows of 40 degrees at a 30
        // degree step around 0 lie at 15 and -15.
        p.pitch = pitch0 - row * vs;
        p.roll = rotation;
        p.hFov = hFov;
        if (connected)
            connected->push_back(images[i]);
    }
}

// The entries of neighbours4 change meaning here: on entry they index all, on return they index
// placed. An image placed by re-placement stays in laterPlaced and therefore counts 1, half of
// what a matched neighbour counts, so the caller prefers cells next to matched images.
int GridAlign::checkNeigbhoursConnected(InputImages& all, InputImages& placed, int* neighbours4,
                                        InputImages& laterPlaced)
{
    int score = 0;
    for (int k = 0; k < 4; ++k) {
        const int idx = neighbours4[k];
        const int at = idx >= 0 && idx < static_cast<int>(all.size()) ? indexIn(placed, all[idx]) : -1;
        neighbours4[k] = at;
        if (at >= 0)
            score += indexIn(laterPlaced, placed[at]) >= 0 ? 1 : 2;
    }
    return score;
}

// Works in three stages: measure the steps between matched neighbours, estimate the up axis from
// the matched images, then repeatedly place the unmatched image with the best-supported cell.
// Matched images keep their orientation throughout.
void GridAlign::repositionGridImages(InputImages& images, VXMatching::PairSet* pairs, InputImage* reference)
{
    referenceImage = reference;
    const int n = static_cast<int>(images.size());
    std::vector<char> matched(n, 0);
    if (pairs) {
        for (int k = 0; k < pairs->count; ++k) {
            const VXMatching::MatchingImgPair* pair = pairs->pairs[k];
            if (!pair)
                continue;
            for (int idx : {pair->img1, pair->img2})
                if (idx >= 0 && idx < n)
                    matched[idx] = 1;
        }
    }
    const auto isGrid = [&](int i) { return i >= first() && i < end(n) && images[i]; };

    // Steps measured between matched neighbours, else the configured ones.
    double hSum = 0.0, vSum = 0.0;
    int hCount = 0, vCount = 0;
    // Only the right and lower neighbours are measured, so an adjacent pair enters the average
    // once and not from both sides.
    for (int i = first(); i < end(n); ++i) {
        if (!isGrid(i) || !matched[i])
            continue;
        int nb[4];
        get4Neigbhours(i, n, nb);
        const Vec3 d = viewDirection(images[i]);
        if (nb[1] >= 0 && isGrid(nb[1]) && matched[nb[1]]) {
            hSum += angleDeg(d, viewDirection(images[nb[1]]));
            ++hCount;
        }
        if (nb[3] >= 0 && isGrid(nb[3]) && matched[nb[3]]) {
            vSum += angleDeg(d, viewDirection(images[nb[3]]));
            ++vCount;
        }
    }
    const double refHFov = reference ? reference->projection.hFov : 0.0;
    const double refVFov = reference ? verticalFov(reference) : 0.0;
    // The steps are stored before the early return below, so hStep and vStep are updated even when
    // no image needs placing.
    hStep = hCount > 0 ? hSum / hCount : configuredHStep(refHFov, n);
    vStep = vCount > 0 ? vSum / vCount : configuredVStep(refVFov);

    InputImages placed, unplaced;
    std::vector<int> unplacedIndex;
    for (int i = first(); i < end(n); ++i) {
        if (!isGrid(i))
            continue;
        int row, column;
        getGridPosition(i, n, row, column);
        if (row < 0)
            continue;
        if (matched[i]) {
            placed.push_back(images[i]);
        } else {
            unplaced.push_back(images[i]);
            unplacedIndex.push_back(i);
        }
    }
    // A copy, because unplaced shrinks as images are placed while scoring must still recognise
    // them as placed here.
    InputImages laterPlaced = unplaced;
    // Nothing to take the field of view and lens from: images stay where they are.
    if (unplaced.empty() || !reference)
        return;

    // Up axis: the normal of the plane the horizontal axes of the majority orientation fit best.
    Vec3 up{0.0, 1.0, 0.0};
    {
        // Landscape and portrait images are kept apart and only the larger group is used; square
        // images and ties go to tall.
        std::vector<InputImage*> wide, tall;
        for (InputImage* image : placed) {
            const tImageDimension& s = sizeOf(image);
            (s.width > s.height ? wide : tall).push_back(image);
        }
        const std::vector<InputImage*>& majority = wide.size() > tall.size() ? wide : tall;
        if (!majority.empty()) {
            std::vector<tP4D> x(majority.size());
            PanoramaOrientation::getXVectors(majority, x.data(), rotation);
            // Averaged outer products of the horizontal axes. The eigenvector of the smallest
            // eigenvalue is the direction in which these axes extend least, which is the normal of
            // their best plane.
            double m[9] = {};
            for (const tP4D& v : x) {
                const double c[3] = {v.x, v.y, v.z};
                for (int r = 0; r < 3; ++r)
                    for (int k = 0; k < 3; ++k)
                        m[3 * r + k] += c[r] * c[k];
            }
            for (double& e : m)
                e /= static_cast<double>(x.size());
            double lambda[3], vec[9];
            JacobiCyclicMethod(lambda, vec, m, 3);
            int smallest = 0;
            for (int k = 1; k < 3; ++k)
                if (lambda[k] < lambda[smallest])
                    smallest = k;
            // Eigenvectors are the columns of vec, hence the stride of 3.
            Vec3 axis{vec[smallest], vec[3 + smallest], vec[6 + smallest]};
            const double len = length(axis);
            if (len > 1e-7)
                axis = {axis.x / len, axis.y / len, axis.z / len};
            // The eigenvector's sign is arbitrary; turns about it assume it points along +Y.
            if (axis.y < 0.0)
                axis = {-axis.x, -axis.y, -axis.z};
            up = axis;
        }
    }

    // Each pass places one image, and that image can support its own neighbours in later passes,
    // so placement spreads outwards from the matched ones.
    while (!unplaced.empty()) {
        const int count = static_cast<int>(unplaced.size());
        int best = -1, bestScore = 0;
        int bestNeighbours[4] = {-1, -1, -1, -1};
        for (int s = 0; s < count; ++s) {
            // The scan direction flips with the parity of the remaining count. Since only a higher
            // score replaces the best, equal scores go alternately to the lowest and the highest
            // image.
            const int k = count % 2 == 1 ? s : count - 1 - s;
            int nb[4];
            get4Neigbhours(unplacedIndex[k], n, nb);
            const int score = checkNeigbhoursConnected(images, placed, nb, laterPlaced);
            if (score > bestScore) {
                bestScore = score;
                best = k;
                std::copy(nb, nb + 4, bestNeighbours);
            }
            // Four matched neighbours at 2 points each are the maximum, so no later candidate can
            // do better.
            if (bestScore >= 8)
                break;
        }
        // No remaining image touches a placed one. They keep their orientation, and leaving here
        // also keeps the -1 in best from being used as an index.
        if (bestScore == 0)
            break;

        InputImage* image = unplaced[best];
        // unplaced and unplacedIndex are parallel lists and must lose the same entry.
        unplaced.erase(unplaced.begin() + best);
        unplacedIndex.erase(unplacedIndex.begin() + best);
        tImageProjection& p = image->projection;
        p.yaw = p.pitch = p.roll = 0.0;
        p.hFov = reference->projection.hFov;

        bool use[4];
        for (int k = 0; k < 4; ++k)
            use[k] = bestNeighbours[k] >= 0;
        if (use[0] && use[1]) {
            // Left and right must span a plane close to the horizon, else trust the left one.
            const Vec3 normal = cross(viewDirection(placed[bestNeighbours[0]]), viewDirection(placed[bestNeighbours[1]]));
            const double len = length(normal);
            // Nearly parallel or opposite views give a cross product too short to define a plane,
            // so they are handled like a plane tilted by more than 45 degrees.
            if (len <= 1e-4 || std::fabs(dot(normal, up)) / len < std::cos(45.0 * kDegToRad))
                use[1] = use[2] = use[3] = false;
        }
        // Angles are averaged as unit vectors because plain averaging fails at the wrap: 350 and
        // 10 degrees give 0 this way, not 180.
        double sums[6] = {}; // sin and cos of yaw, pitch, roll
        const double hTurn = hStep * kDegToRad, vTurn = vStep * kDegToRad;
        for (int k = 0; k < 4; ++k) {
            if (!use[k])
                continue;
            const InputImage* from = placed[bestNeighbours[k]];
            const tmatrix4x4 m = cameraMatrix(from);
            Vec3 axis = up;
            // Neighbours on opposite sides turn by opposite angles, so their estimates meet at the
            // cell between them.
            double angle = k == 0 ? hTurn : -hTurn;
            if (k >= 2) {
                // A vertical step turns about the axis perpendicular to both the view and up.
                axis = cross(viewDirection(from), up);
                angle = k == 2 ? vTurn : -vTurn;
            }
            const double len = length(axis);
            tmatrix4x4 turned = m;
            // The cross product shrinks as the view approaches the up axis; below 0.1, within
            // about 6 degrees of it, the axis is unreliable and the neighbour's orientation is
            // taken over unturned.
            if (len >= 0.1)
                turned = axisRotation({axis.x / len, axis.y / len, axis.z / len}, angle) * m;
            double y, pt, r;
            VirtualCamera::getWorldAngles(&turned, &y, &pt, &r);
            const double a[3] = {y, pt, r};
            for (int j = 0; j < 3; ++j) {
                sums[2 * j] += std::sin(a[j]);
                sums[2 * j + 1] += std::cos(a[j]);
            }
        }
        double yaw = std::atan2(sums[0], sums[1]) * kRadToDeg;
        double pitch = std::atan2(sums[2], sums[3]) * kRadToDeg;
        double roll = std::atan2(sums[4], sums[5]) * kRadToDeg;
        if (pitch >= 180.0)
            pitch -= 360.0;
        // Brings pitch back to -90 to 90 without changing the orientation: pitch 100 becomes 80,
        // with yaw and roll each turned by 180.
        if (pitch < -90.0) {
            pitch = -180.0 - pitch;
            yaw -= 180.0;
            roll += 180.0;
        } else if (pitch > 90.0) {
            pitch = 180.0 - pitch;
            yaw -= 180.0;
            roll += 180.0;
        }
        p.yaw = wrap360(yaw);
        p.pitch = pitch;
        p.roll = wrap360(roll);
        image->copyLens(reference);
        // From here on the image counts as a placed neighbour for the remaining ones.
        placed.push_back(image);
    }
}

// All or nothing: when a grid image is missing from the connected list or a used column holds no
// image, the function returns before any yaw has changed.
void GridAlign::centerHorizontal()
{
    if (!imageList || !connectedList)
        return;
    InputImages& images = *imageList;
    const int n = static_cast<int>(images.size());
    const int uc = usedColumns(n);
    if (uc <= 0 || !enabled)
        return;
    std::vector<double> sinSum(uc, 0.0), cosSum(uc, 0.0);
    std::vector<int> count(uc, 0);
    for (int i = first(); i < end(n); ++i) {
        if (std::find(connectedList->begin(), connectedList->end(), images[i]) == connectedList->end())
            return;
        int row, column;
        getGridPosition(i, n, row, column);
        if (column < 0)
            continue;
        const double yaw = images[i]->projection.yaw * kDegToRad;
        sinSum[column] += std::sin(yaw);
        cosSum[column] += std::cos(yaw);
        ++count[column];
    }
    for (int c = 0; c < uc; ++c)
        if (count[c] == 0)
            return;
    const int a = uc == 1 ? 0 : uc / 2 - 1, b = uc == 1 ? 0 : uc / 2;
    // Each column is reduced to its mean first, so a column with fewer images weighs as much as a
    // full one.
    const double s = sinSum[a] / count[a] + sinSum[b] / count[b];
    const double c = cosSum[a] / count[a] + cosSum[b] / count[b];
    const double middle = wrap360(std::atan2(s, c) * kRadToDeg);
    // With four columns at 100, 145, 190 and 235 degrees, the middle pair averages 167.5, and an
    // hCenter of 180 shifts the set by 12.5.
    const double shift = hCenter - middle;
    // Images outside the grid are turned too, which keeps the relative yaw of the whole set.
    for (InputImage* image : images) {
        if (!image)
            continue;
        tImageProjection& p = image->projection;
        p.yaw += shift;
        VirtualCamera::normalizeYPR_deg(&p.yaw, &p.pitch, &p.roll);
    }
}

// The offsets are the file format and must match readProjectRecord. The caller provides
// kProjectRecordBytes bytes.
void GridAlign::writeProjectRecord(unsigned char* record) const
{
    // Clears bytes 1 to 3 as well, which no field covers, so equal settings give equal records.
    std::memset(record, 0, kProjectRecordBytes);
    record[0] = enabled ? 1 : 0;
    put<int32_t>(record, 4, columns);
    put<int32_t>(record, 8, rows);
    put<int32_t>(record, 12, hStepType);
    put<int32_t>(record, 16, vStepType);
    const double values[7] = {hOverlap, hDistance, vOverlap, vDistance, hCenter, vCenter, rotation};
    for (int k = 0; k < 7; ++k)
        put<double>(record, 20 + 8 * k, values[k]);
    put<int32_t>(record, 76, startImage);
    put<int32_t>(record, 80, order);
    put<int32_t>(record, 84, direction);
    put<int32_t>(record, 88, startCorner);
    record[92] = metaDataOn ? 1 : 0;
    record[93] = metaDataApplied ? 1 : 0;
    // The 30 tail bytes from offset 94 end exactly at the record size of 124.
    std::memcpy(record + 94, recordTail, sizeof recordTail);
}

void GridAlign::readProjectRecord(const unsigned char* record)
{
    enabled = record[0] != 0;
    // Counts below 1 and a negative start index are raised to the smallest valid value; step
    // types, order, direction and corner are kept as stored.
    columns = std::max(1, get<int32_t>(record, 4));
    rows = std::max(1, get<int32_t>(record, 8));
    hStepType = get<int32_t>(record, 12);
    vStepType = get<int32_t>(record, 16);
    double* values[7] = {&hOverlap, &hDistance, &vOverlap, &vDistance, &hCenter, &vCenter, &rotation};
    for (int k = 0; k < 7; ++k)
        *values[k] = get<double>(record, 20 + 8 * k);
    startImage = std::max(0, get<int32_t>(record, 76));
    order = get<int32_t>(record, 80);
    direction = get<int32_t>(record, 84);
    startCorner = get<int32_t>(record, 88);
    metaDataOn = record[92] != 0;
    metaDataApplied = record[93] != 0;
    // Kept so that reading a project and writing it again preserves these bytes.
    std::memcpy(recordTail, record + 94, sizeof recordTail);
}

} // namespace cbl
