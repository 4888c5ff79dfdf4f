// The single-row stitch end to end from the JPEG files of the shared data: where each image of
// the row lands against its neighbour, compared with the known views and sheets.
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/registration/registration_config.h"
#include "tests/engine/singlerow/sr_stitch_fixture.h"
#include "tests/support/real_formats.h"
#include "tests/support/test_data.h"
#include "tests/support/truth.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using vxtest::PairPlacement;
using vxtest::SingleRowDataStitch;

constexpr double kDeg = M_PI / 180.0;

// Focal length in millimetres on a 36 x 24 mm sensor whose diagonal spans the image's.
double focalMillimetres(double hfovDegrees, int width, int height)
{
    const double pixels = width / (2.0 * std::tan(hfovDegrees * kDeg / 2.0));
    return pixels * std::hypot(36.0, 24.0) / std::hypot(double(width), double(height));
}

// What the multi-row driver finds for the same files, aligned as a new multi-row project of
// photographs without EXIF data is aligned, with the lens type given (0 no distortion terms,
// 1 the default, with radial distortion); 0 when it does not align them all.
double multiRowFocal(const std::string& folder, const char* pattern, int first, int count, int lensKind, int width,
                     int height)
{
    cbl::PanoramaProject project(L"multi", 2, 2);
    auto* doc = static_cast<cbl::PanoramaMultiRow*>(project.document);
    std::vector<std::wstring> files = vxtest::dataFiles(folder, pattern, first, count);
    if (!doc->loadImages(files, true, nullptr, -1, true) || doc->images.size() != files.size())
        return 0.0;
    cbl::PanoramaOptions& o = project.options;
    o.panoConfig.detection = 1;
    SetRegistrationQuality(&o.registration, 1);
    o.lensKind = lensKind;
    o.panoConfig.focalMode = 0;
    doc->StitchMultirow(true, true, false, false);
    if (project.status.stitchState != 10 || doc->connectedImages.size() != files.size())
        return 0.0;
    return focalMillimetres(doc->connectedImages[0]->projection.hFov, width, height);
}

void printPair(const char* set, int right, const PairPlacement& p)
{
    std::printf("%s pair %d: left width %d, overlap %d, step %d, vertical offset %d; uncut step %d, overlap %d of %d\n",
                set, right, p.leftWidth, p.overlap, p.step, p.offset, p.fullStep, p.fullOverlap, p.narrower);
}

class SingleRowStitchData : public SingleRowDataStitch {};

// Three hand-held photographs turning right: every overlap a fair share of the image, the
// camera held level within a tenth of the height, the lens as the multi-row driver sees it.
// Focal length and radial distortion trade against each other, so the multi-row focal length to
// compare with is the one of the same camera model: with distortion terms when the single-row
// feature alignment was kept (its images keep the lens), without when the image-comparison
// scan took over (it drops the lens). These three miss the feature alignment's limit (parallax
// of a hand-held camera, points not cleaned), so the scan decides; both are printed.
TEST_F(SingleRowStitchData, WeirAsASingleRowPanorama)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    const double plain = multiRowFocal("real/weir", "weir_%d.jpg", 1, 3, 0, 1333, 750);
    const double distorted = multiRowFocal("real/weir", "weir_%d.jpg", 1, 3, 1, 1333, 750);
    ASSERT_GT(plain, 0.0) << "the multi-row driver aligns the three photographs";
    ASSERT_GT(distorted, 0.0);
    ASSERT_TRUE(stitchSet(vxtest::DataSet::weir));
    EXPECT_EQ(status().stitchState, 10);
    ASSERT_EQ(doc().overlaps.size(), 2u);
    const double focal = config().focalLength;
    std::printf("weir focal %.2f mm; multi-row %.2f mm without distortion terms (%+.1f %%), %.2f mm with (%+.1f %%)\n",
                focal, plain, 100.0 * (focal - plain) / plain, distorted, 100.0 * (focal - distorted) / distorted);
    const bool lens = doc().images[0]->projection.distortion != nullptr;
    const double multiRow = lens ? distorted : plain;
    std::printf("weir: single-row %s, compared with %.2f mm\n", lens ? "feature alignment" : "scan", multiRow);
    EXPECT_NEAR(focal, multiRow, 0.05 * multiRow);
    for (int right = 1; right < 3; ++right) {
        SCOPED_TRACE(right);
        const PairPlacement p = placement(right);
        const int height = doc().images[size_t(right)]->workImage->height;
        printPair("weir", right, p);
        EXPECT_GE(p.fullOverlap, p.narrower / 5);
        EXPECT_LE(p.fullOverlap, p.narrower * 4 / 5);
        EXPECT_LT(std::abs(p.offset), height / 10);
    }
}

// A pair's true displacement at one point seen by both images: the point's column and row in
// the left image less those in the right; inside is false when either image misses it.
struct Displacement {
    double step = 0.0, offset = 0.0;
    bool inside = false;
};

// Images turned against each other are not one translation apart: across their overlap the
// true displacement changes (the step by up to half the height times the sine of the turn, the
// offset by up to half the overlap's width times it). One translation can be right for one
// point of the overlap. Of the points (s across, t along the overlap; 0, 0 its centre) this is
// the one nearest to the translation found, by the larger of the two coordinate errors; spread
// is how far the truth strays from the centre's across the overlap, by the same measure.
struct Nearest {
    double error = 1e300, s = 0.0, t = 0.0;
    Displacement truth;
    double spread = 0.0;
};

struct Sweep {
    double from, to, by;
};

template <typename TruthAt>
Nearest nearestInOverlap(const PairPlacement& p, Sweep across, Sweep along, TruthAt truthAt)
{
    Nearest n;
    const Displacement centre = truthAt(0.0, 0.0);
    double spread = 0.0;
    for (double s = across.from; s <= across.to; s += across.by)
        for (double t = along.from; t <= along.to; t += along.by) {
            const Displacement d = truthAt(s, t);
            if (!d.inside)
                continue;
            spread = std::max({spread, std::fabs(d.step - centre.step), std::fabs(d.offset - centre.offset)});
            const double e = std::max(std::fabs(p.fullStep - d.step), std::fabs(p.offset - d.offset));
            if (e < n.error)
                n = {e, s, t, d};
        }
    n.spread = spread;
    return n;
}

void printTruth(const char* set, int right, const PairPlacement& p, const Displacement& centre, const Nearest& n,
                const char* unit)
{
    std::printf("%s pair %d: truth at the centre step %.1f, vertical offset %.1f, error %+.1f, %+.1f; nearest point "
                "(%+.1f, %+.1f) %s off the centre (%.1f, %.1f), error %.1f; spread %.1f\n",
                set, right, centre.step, centre.offset, p.fullStep - centre.step, p.offset - centre.offset, n.s, n.t,
                unit, n.truth.step, n.truth.offset, n.error, n.spread);
}

// The full circle of nine rendered views. The truth of a pair: a direction at the pair's mid
// yaw seen by both views through their true cameras, warped onto the cylinder of the estimated
// focal length; the direction on the horizon is the overlap's centre.
struct View {
    double yaw, pitch, roll;
};

// Camera coordinates (x right, y down, z forward) of a world direction: R^T d with
// R = Ry(yaw) Rx(pitch) Rz(roll).
void toCamera(const View& v, const double d[3], double c[3])
{
    const double cy = std::cos(v.yaw * kDeg), sy = std::sin(v.yaw * kDeg);
    const double cp = std::cos(v.pitch * kDeg), sp = std::sin(v.pitch * kDeg);
    const double cr = std::cos(v.roll * kDeg), sr = std::sin(v.roll * kDeg);
    const double x1 = cy * d[0] - sy * d[2], z1 = sy * d[0] + cy * d[2]; // Ry^T
    const double y2 = cp * d[1] + sp * z1, z2 = -sp * d[1] + cp * z1;    // Rx^T
    c[0] = cr * x1 + sr * y2;                                            // Rz^T
    c[1] = -sr * x1 + cr * y2;
    c[2] = z2;
}

struct Warped {
    double column, row; // from the image centre
    bool inside;
};

// Where a direction lands in the warped image of a view (true focal length f0 in pixels,
// height h) for a cylinder of focal length f.
Warped warpedPoint(const View& v, const double d[3], double f0, int h, double f)
{
    double c[3];
    toCamera(v, d, c);
    const double u = f0 * c[0] / c[2], w = f0 * c[1] / c[2];
    return {f * std::atan(u / f), w * f / std::sqrt(u * u + f * f), c[2] > 0.0 && std::fabs(w) < h / 2.0};
}

TEST_F(SingleRowStitchData, RenderedRowAsAFullCircle)
{
    VX_REQUIRE_DATA("synthetic/row/view08.jpg");
    vxtest::Truth truth;
    ASSERT_TRUE(vxtest::readTruth("synthetic/row", truth));
    ASSERT_EQ(truth.views.size(), 9u);
    ASSERT_TRUE(stitchSet(vxtest::DataSet::fullRow)); // vertical offsets up to 20 % of the height
    EXPECT_EQ(status().stitchState, 10);
    ASSERT_EQ(doc().images.size(), 10u) << "the first view repeated at the end";
    ASSERT_EQ(doc().overlaps.size(), 9u);
    const double trueFocal = 36.0 / 2.0 / std::tan(30.0 * kDeg);
    const double focal = config().focalLength;
    std::printf("row focal %.3f mm (true %.2f, %+.2f %%), %.1f px\n", focal, trueFocal,
                100.0 * (focal - trueFocal) / trueFocal, focalPixels(focal));
    EXPECT_NEAR(focal, trueFocal, 0.01 * trueFocal);

    const double f = focalPixels(focal);
    for (int right = 1; right < 10; ++right) {
        SCOPED_TRACE(right);
        const vxtest::TruthView& a = truth.views[size_t(right - 1)];
        const vxtest::TruthView& b = truth.views[size_t(right % 9)];
        const double f0 = a.width / 2.0 / std::tan(a.hfov * kDeg / 2.0);
        const double mid = (a.yaw + std::remainder(b.yaw - a.yaw, 360.0) / 2.0) * kDeg;
        // Both warped images are centred on their views: a point's column in an image is its
        // column from the centre plus half the uncut warped width.
        const cbl::PanoImage& lw = *doc().images[size_t(right - 1)]->workImage;
        const cbl::PanoImage& rw = *doc().images[size_t(right)]->workImage;
        const double lHalf = (lw.width + lw.cropLeft + lw.cropRight) / 2.0;
        const double rHalf = (rw.width + rw.cropLeft + rw.cropRight) / 2.0;
        const auto truthAt = [&](double yaw, double elevation) {
            const double e = elevation * kDeg, y = mid + yaw * kDeg;
            const double d[3] = {std::cos(e) * std::sin(y), -std::sin(e), std::cos(e) * std::cos(y)};
            const Warped l = warpedPoint({a.yaw, a.pitch, a.roll}, d, f0, a.height, f);
            const Warped r = warpedPoint({b.yaw, b.pitch, b.roll}, d, f0, b.height, f);
            return Displacement{lHalf + l.column - (rHalf + r.column), l.row - r.row, l.inside && r.inside};
        };
        const PairPlacement p = placement(right);
        const double halfOverlap = p.fullOverlap / 2.0 / f / kDeg;
        const Nearest n = nearestInOverlap(p, {-halfOverlap, halfOverlap, 0.25}, {-30.0, 30.0, 0.1}, truthAt);
        printPair("row", right, p);
        printTruth("row", right, p, truthAt(0.0, 0.0), n, "deg");
        EXPECT_LE(n.error, 4.0);
    }
}

// A sheet cut into tiles (truth.json: each tile's centre on the sheet and its turn).
struct Tile {
    double cx, cy, angle;
};

std::vector<Tile> readTiles()
{
    std::vector<Tile> tiles;
    QFile file(QString::fromStdString(vxtest::dataDir() + "/synthetic/document/truth.json"));
    if (!file.open(QIODevice::ReadOnly))
        return tiles;
    for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll()).object().value("tiles").toArray()) {
        const QJsonObject o = v.toObject();
        tiles.push_back({o.value("cx").toDouble(), o.value("cy").toDouble(), o.value("angle").toDouble()});
    }
    return tiles;
}

// The pixel of a 1000 x 700 tile that shows sheet point (x, y):
// sheet = (cx + u cos a - v sin a, cy + u sin a + v cos a), (u, v) = pixel - (500, 350).
void tilePixel(const Tile& t, double x, double y, double& px, double& py)
{
    const double c = std::cos(t.angle * kDeg), s = std::sin(t.angle * kDeg);
    const double dx = x - t.cx, dy = y - t.cy;
    px = 500.0 + c * dx + s * dy;
    py = 350.0 - s * dx + c * dy;
}

// Two documents (type 1) of the rendered sheet, one per row of tiles: no warp, no detail
// tiles, and each pair placed as a sheet point of the overlap's middle line is seen by both
// tiles; the centre of the line lies halfway between the tile centres (plain centre
// differences are up to 13 px off).
TEST_F(SingleRowStitchData, RenderedSheetAsTwoDocuments)
{
    VX_REQUIRE_DATA("synthetic/document/tile_r1c2.jpg");
    const std::vector<Tile> tiles = readTiles();
    ASSERT_EQ(tiles.size(), 6u);
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(stitchSet(row ? vxtest::DataSet::sheetLow : vxtest::DataSet::sheetTop));
        EXPECT_EQ(status().stitchState, 10);
        ASSERT_EQ(doc().overlaps.size(), 2u);
        for (int right = 1; right < 3; ++right) {
            SCOPED_TRACE(right);
            const Tile& a = tiles[size_t(3 * row + right - 1)];
            const Tile& b = tiles[size_t(3 * row + right)];
            // Across: along the line joining the centres; along: square to it.
            const double length = std::hypot(b.cx - a.cx, b.cy - a.cy);
            const double ux = (b.cx - a.cx) / length, uy = (b.cy - a.cy) / length;
            const auto truthAt = [&](double s, double t) {
                const double x = (a.cx + b.cx) / 2.0 + s * ux - t * uy, y = (a.cy + b.cy) / 2.0 + s * uy + t * ux;
                double ax, ay, bx, by;
                tilePixel(a, x, y, ax, ay);
                tilePixel(b, x, y, bx, by);
                const auto in = [](double px, double py) { return px >= 0 && px < 1000 && py >= 0 && py < 700; };
                return Displacement{ax - bx, ay - by, in(ax, ay) && in(bx, by)};
            };
            const PairPlacement p = placement(right);
            const double halfOverlap = p.fullOverlap / 2.0;
            const Nearest n = nearestInOverlap(p, {-halfOverlap, halfOverlap, 2.0}, {-400.0, 400.0, 2.0}, truthAt);
            printPair("sheet", right, p);
            printTruth(row ? "sheet r1" : "sheet r0", right, p, truthAt(0.0, 0.0), n, "px");
            EXPECT_LE(n.error, 3.0);
            EXPECT_TRUE(doc().overlaps[size_t(right - 1)]->tiles.empty());
        }
        for (const cbl::InputImage* image : doc().images) {
            const cbl::PanoImage& w = *image->workImage;
            EXPECT_FALSE(w.warped);
            EXPECT_EQ(w.width + w.cropLeft + w.cropRight, 1000);
        }
    }
}

// Six photographs of a folded paper map, two documents of three: each pair within 12 px of
// the offsets an exhaustive grey-difference search over the photographs gives (no truth file).
TEST_F(SingleRowStitchData, FoldedMapAsTwoDocuments)
{
    VX_REQUIRE_DATA("real/budapest/budapest6.jpg");
    struct Pair {
        double step, offset;
    };
    const Pair expected[2][2] = {{{634, 2}, {501, 4}}, {{596, -3}, {531, -4}}};
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(stitchSet(row ? vxtest::DataSet::mapLow : vxtest::DataSet::mapTop));
        EXPECT_EQ(status().stitchState, 10);
        ASSERT_EQ(doc().overlaps.size(), 2u);
        for (int right = 1; right < 3; ++right) {
            SCOPED_TRACE(right);
            const Pair& e = expected[row][right - 1];
            const PairPlacement p = placement(right);
            printPair("map", right, p);
            std::printf("map %d pair %d expected: step %.0f, vertical offset %.0f; error %+.0f, %+.0f\n", row, right,
                        e.step, e.offset, p.fullStep - e.step, p.offset - e.offset);
            EXPECT_NEAR(p.fullStep, e.step, 12.0);
            EXPECT_NEAR(p.offset, e.offset, 12.0);
        }
    }
}

} // namespace
