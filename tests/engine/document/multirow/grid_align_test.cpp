// The capture grid: cell mapping and its inverse, neighbours, placement, re-placement of
// unmatched images, centring and the project record.
#include "engine/document/multirow/grid_align.h"

#include "engine/features/image_match.h"
#include "engine/geometry/virtual_camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <vector>

using cbl::GridAlign;
using cbl::InputImage;
using cbl::InputImages;
using cbl::VXMatching::MatchingImgPair;
using cbl::VXMatching::PairSet;

namespace {

// Owns n default-constructed images and offers them as the raw pointer list the grid code takes.
// Each image has its own heap allocation, so the pointers in list stay valid while owned grows.
// Both vectors keep the same order, and the struct must outlive whatever uses the list.
struct Images {
    std::vector<std::unique_ptr<InputImage>> owned;
    InputImages list;

    explicit Images(int n)
    {
        for (int i = 0; i < n; ++i) {
            owned.push_back(std::make_unique<InputImage>());
            list.push_back(owned.back().get());
        }
    }
};

// Pairs chaining the kept images in index order, so each of them occurs in a pair.
struct Pairs {
    std::vector<std::unique_ptr<MatchingImgPair>> owned;
    PairSet set;

    // The set has room for kept.size() pairs, one more than a chain needs. Kept {0, 2, 5} gives
    // the pairs 0-2 and 2-5; a single kept image or none gives an empty set.
    Pairs(InputImages& images, const std::vector<int>& kept) : set(kept.size())
    {
        // The bound adds to k instead of subtracting from size(), because size() - 1 would wrap
        // around for an empty list.
        for (size_t k = 0; k + 1 < kept.size(); ++k) {
            owned.push_back(std::make_unique<MatchingImgPair>(images, kept[k], kept[k + 1], cbl::tpoint{},
                                                              cbl::tpoint{}, 0.0, 0.0, 0, nullptr, nullptr, false));
            set.pairs[set.count++] = owned.back().get();
        }
    }
};

// Compares on the circle, so that 359 and -1 count as equal. fmod leaves a value between -360 and
// 360, which a single fold brings into -180..180: 179 against -179 gives 358, then -2, and the
// result is 2.
double angleDiff(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d < -180.0)
        d += 360.0;
    return std::fabs(d);
}

// A switched-on grid of the given layout.
struct Grid : GridAlign {
    // Fields without a parameter keep GridAlign's defaults, so a step is 50 % of the view unless a
    // test changes the step type.
    Grid(int rows_, int columns_, int order_ = 0, int direction_ = 0, int corner = 0, int start = 0)
    {
        enabled = true;
        rows = rows_;
        columns = columns_;
        order = order_;
        direction = direction_;
        startCorner = corner;
        startImage = start;
    }
};

} // namespace

// Walks 800 layouts: 25 sizes, 2 orders, 2 directions, 4 corners and 2 start images. Each grid
// image must get a cell inside the used area, must be found again from that cell, and must not
// share it.
TEST(GridAlignPosition, ImageIndexInvertsGridPositionForEveryLayout)
{
    for (int rows = 1; rows <= 5; ++rows)
        for (int columns = 1; columns <= 5; ++columns)
            for (int order = 0; order < 2; ++order)
                for (int direction = 0; direction < 2; ++direction)
                    for (int corner = 0; corner < 4; ++corner)
                        for (int start : {0, 2}) {
                            Grid g(rows, columns, order, direction, corner, start);
                            // n runs from no images to a full grid, which covers partly filled
                            // rows and columns. With start 2, the grid stays empty up to n = 2.
                            for (int n = 0; n <= start + rows * columns; ++n) {
                                // The mapping takes n as an input, so cells are compared within
                                // one n only and the set starts empty each time.
                                std::set<std::pair<int, int>> cells;
                                for (int i = 0; i < n; ++i) {
                                    int row, column, back;
                                    g.getGridPosition(i, n, row, column);
                                    // Images before the start image have no cell. Row -1 says so,
                                    // and there is nothing to map back.
                                    if (i < start) {
                                        EXPECT_EQ(row, -1);
                                        continue;
                                    }
                                    // This one is an ASSERT because the checks below need a real
                                    // cell to work with.
                                    ASSERT_GE(row, 0) << rows << "x" << columns << " n " << n << " i " << i;
                                    EXPECT_LT(row, g.usedRows(n));
                                    EXPECT_LT(column, g.usedColumns(n));
                                    g.getImageIdx(back, n, row, column);
                                    EXPECT_EQ(back, i) << rows << "x" << columns << " order " << order
                                                       << " dir " << direction << " corner " << corner
                                                       << " start " << start << " n " << n;
                                    EXPECT_TRUE(cells.insert({row, column}).second) << "two images in one cell";
                                }
                            }
                        }
}

TEST(GridAlignPosition, DocumentedLayouts)
{
    int row, column;
    // 2 x 3, row order, alternating, from the bottom right.
    Grid a(2, 3, 0, 1, 3);
    // Images 0, 1 and 2 fill the bottom row from column 2 to column 0. The alternating direction
    // turns there, so image 3 lies directly above image 2 in column 0; without it, image 3 would
    // be back in column 2.
    a.getGridPosition(0, 6, row, column);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 2);
    a.getGridPosition(3, 6, row, column);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 0);

    // 3 x 3 column order with 7 images: three used columns, the last holding one image.
    Grid b(3, 3, 1);
    // The columns take 3, 3 and 1 images, so the used area is the full 3 x 3 although two of its
    // cells stay empty.
    EXPECT_EQ(b.usedColumns(7), 3);
    EXPECT_EQ(b.usedRows(7), 3);
    int inLast = 0;
    for (int i = 0; i < 7; ++i) {
        b.getGridPosition(i, 7, row, column);
        inLast += column == 2;
    }
    EXPECT_EQ(inLast, 1);

    // Grid off.
    Grid off(2, 3);
    // The constructor switched the grid on. With it off, image 1 has neither a cell nor
    // neighbours, although the 2 x 3 layout would have room for it.
    off.enabled = false;
    off.getGridPosition(1, 6, row, column);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(column, -1);
    int nb[4];
    off.get4Neigbhours(1, 6, nb);
    for (int k : nb)
        EXPECT_EQ(k, -1);
}

TEST(GridAlignPosition, ZeroRowsOrColumnsAndLateStartAreSafe)
{
    int row, column, index;
    Grid zero(0, 0);
    zero.getGridPosition(0, 3, row, column);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 0) << "0 x 0 counts as 1 x 1";
    zero.getGridPosition(1, 3, row, column);
    EXPECT_EQ(row, -1) << "a 1 x 1 grid holds one image";

    // The grid starts at image 5 but the set has three images, so no cell is filled. Cell 0, 0
    // must then give -1 and not the index 5, which would lie past the end of the list.
    Grid late(2, 2, 0, 0, 0, 5);
    late.getGridPosition(4, 3, row, column);
    EXPECT_EQ(row, -1);
    late.getImageIdx(index, 3, 0, 0);
    EXPECT_EQ(index, -1);
    int nb[4];
    late.get4Neigbhours(1, 3, nb);
    EXPECT_EQ(nb[1], -1);

    Images images(3);
    // One image is put in beforehand so that the check below can tell a cleared list from an
    // untouched one.
    std::vector<InputImage*> connected{images.list[0]};
    late.updateGridImages(images.list, &connected, 60.0, 40.0);
    EXPECT_TRUE(connected.empty());
    // The bounds hold three values per image of the whole list, 3 x 3 = 9 here, whether or not an
    // image is in the grid.
    EXPECT_EQ(late.lowerBounds.size(), 9u);
}

TEST(GridAlignNeighbours, CornerEdgeMiddleAndPartialRow)
{
    // 3 x 3 row order, 8 images: the bottom row holds images 6 and 7.
    Grid g(3, 3);
    // Expected neighbours come in the order the method writes them, with -1 where there is none.
    // Image 5 sits at row 1, column 2; the cell below it would belong to image 8, which a set of 8
    // images does not have.
    struct Case {
        int image;
        int expected[4]; // left, right, up, down
    };
    const Case cases[] = {
        {0, {-1, 1, -1, 3}}, // corner
        {1, {0, 2, -1, 4}},  // edge
        {4, {3, 5, 1, 7}},   // middle
        {5, {4, -1, 2, -1}}, // above the missing cell
        {7, {6, -1, 4, -1}}, // end of the partial row
    };
    for (const Case& c : cases) {
        int nb[4];
        g.get4Neigbhours(c.image, 8, nb);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(nb[k], c.expected[k]) << "image " << c.image << " neighbour " << k;
    }
}

TEST(GridAlignPlacement, StepsExtentsAndBounds)
{
    Images images(12);
    Grid g(3, 4);
    std::vector<InputImage*> connected;
    // The second call repeats the first on the same grid and list. Sizes that stay at 36 and 12
    // show that the arrays are rebuilt and not appended to.
    for (int call = 0; call < 2; ++call) {
        g.updateGridImages(images.list, &connected, 60.0, 40.0);
        // Twelve images with three values each. The ASSERT guards the indexing in the loop below.
        ASSERT_EQ(g.lowerBounds.size(), 36u);
        for (size_t k = 0; k < 36; ++k) {
            EXPECT_EQ(g.lowerBounds[k], -DBL_MAX);
            EXPECT_EQ(g.upperBounds[k], DBL_MAX);
            EXPECT_EQ(g.scales[k], -1.0);
        }
        EXPECT_EQ(connected.size(), 12u) << "cleared before it is filled";
    }
    // 50 % of 60 degrees: step 30; symmetric about yaw 180 and pitch 0.
    EXPECT_DOUBLE_EQ(images.list[1]->projection.yaw - images.list[0]->projection.yaw, 30.0);
    // Images 0 and 4 are both in column 0, one row apart. The step is 50 % of the 40 degree
    // vertical view, and pitch falls from the top row downwards.
    EXPECT_DOUBLE_EQ(images.list[0]->projection.pitch - images.list[4]->projection.pitch, 20.0);
    // Image i and image 11 - i lie opposite each other through the grid's centre. The yaws of a
    // row are 135, 165, 195 and 225, so image 0 is 45 degrees left of 180 and image 11 is 45
    // degrees right of it.
    for (int i = 0; i < 12; ++i) {
        const auto& p = images.list[i]->projection;
        const auto& mirror = images.list[11 - i]->projection;
        EXPECT_NEAR(p.yaw - 180.0, 180.0 - mirror.yaw, 1e-12);
        EXPECT_NEAR(p.pitch, -mirror.pitch, 1e-12);
        EXPECT_EQ(p.hFov, 60.0);
        EXPECT_EQ(p.roll, 0.0);
    }

    // Spread over 360 degrees with 5 used columns; images before startImage stay put.
    Grid spread(1, 6, 0, 0, 0, 1);
    // Step type 2 divides the full circle by the used columns. Image 0 is outside the grid, so
    // five of the six columns are used and the step is 360 / 5 = 72, not 60.
    spread.hStepType = 2;
    spread.rotation = 7.0;
    Images six(6);
    // A yaw the placement would not produce here, to show that image 0 is left alone.
    six.list[0]->projection.yaw = 11.0;
    spread.updateGridImages(six.list, &connected, 60.0, 40.0);
    EXPECT_DOUBLE_EQ(six.list[2]->projection.yaw - six.list[1]->projection.yaw, 72.0);
    EXPECT_EQ(six.list[2]->projection.roll, 7.0);
    EXPECT_EQ(six.list[0]->projection.yaw, 11.0);
    EXPECT_EQ(connected, std::vector<InputImage*>(six.list.begin() + 1, six.list.end()));

    // Grid off: the bounds are reset, nothing is placed.
    GridAlign off;
    off.updateGridImages(six.list, &connected, 60.0, 40.0);
    EXPECT_TRUE(connected.empty());
    EXPECT_EQ(off.scales.size(), 18u);
    EXPECT_EQ(six.list[0]->projection.yaw, 11.0);
}

namespace {

struct Layout {
    int rows, columns;
    double hDistance, vDistance;
};

// Places the layout behind one image outside the grid, removes the chosen grid images from
// every pair, scrambles them and re-places them; returns the largest deviation from the grid
// angles. The outside image is in the pairs too, so a single kept grid image is matched.
double replace(const Layout& layout, const std::vector<int>& removed, std::mt19937& rng, bool* allPlaced)
{
    // Image 0 is the one outside the grid, hence the start image 1 below. The caller removes
    // indices from 1 upwards, so image 0 is always kept.
    const int n = 1 + layout.rows * layout.columns;
    Images images(n);
    Grid g(layout.rows, layout.columns, 0, 0, 0, 1);
    // Step type 1 uses hDistance and vDistance as the steps in degrees instead of deriving them
    // from the view.
    g.hStepType = g.vStepType = 1;
    g.hDistance = layout.hDistance;
    g.vDistance = layout.vDistance;
    g.updateGridImages(images.list, nullptr, 60.0, 40.0);
    // The angles are saved before the scrambling, as they are the reference for the deviation.
    std::vector<std::array<double, 3>> expected;
    for (InputImage* image : images.list)
        expected.push_back({image->projection.yaw, image->projection.pitch, image->projection.roll});
    std::vector<int> kept;
    std::uniform_real_distribution<double> angle(-170.0, 170.0);
    for (int i = 0; i < n; ++i) {
        if (std::find(removed.begin(), removed.end(), i) == removed.end()) {
            kept.push_back(i);
        } else {
            images.list[i]->projection.yaw = angle(rng);
            images.list[i]->projection.pitch = angle(rng) / 2.0;
            images.list[i]->projection.roll = angle(rng);
            // The view doubles as a marker. The grid gave each image 60 degrees, so a removed
            // image that still has 10 afterwards was never re-placed.
            images.list[i]->projection.hFov = 10.0;
        }
    }
    Pairs pairs(images.list, kept);
    // kept[0] is the image outside the grid, so kept[1] is the first grid image still in a pair
    // and serves as the reference. At least one grid image must therefore be kept: the smallest
    // layout has four and at most three are removed.
    g.repositionGridImages(images.list, &pairs.set, images.list[kept[1]]);
    double worst = 0.0;
    *allPlaced = true;
    for (int i : removed) {
        const auto& p = images.list[i]->projection;
        *allPlaced = *allPlaced && p.hFov == 60.0;
        // Yaw and roll wrap around and are compared on the circle; pitch does not wrap, so a plain
        // difference is enough.
        worst = std::max({worst, angleDiff(p.yaw, expected[i][0]), std::fabs(p.pitch - expected[i][1]),
                          angleDiff(p.roll, expected[i][2])});
    }
    return worst;
}

} // namespace

TEST(GridAlignReplacement, RemovedImagesReturnToTheirGridOrientation)
{
    // The fixed seed repeats the same removals and scrambled angles on each run with the same
    // standard library.
    std::mt19937 rng(8);
    const Layout row{1, 8, 45.0, 30.0}, column{4, 1, 45.0, 30.0}, wide{3, 4, 45.0, 30.0};
    for (const Layout& layout : {row, column, wide}) {
        const int n = layout.rows * layout.columns;
        for (int removedCount = 1; removedCount <= 3; ++removedCount) {
            std::vector<int> all(n);
            std::iota(all.begin(), all.end(), 1); // grid images start at 1
            for (int trial = 0; trial < 4; ++trial) {
                std::shuffle(all.begin(), all.end(), rng);
                // The front of the shuffled list is a random choice of distinct grid images.
                std::vector<int> removed(all.begin(), all.begin() + removedCount);
                bool placed = false;
                const double worst = replace(layout, removed, rng, &placed);
                SCOPED_TRACE(testing::Message() << layout.rows << "x" << layout.columns << " removed "
                                                << removedCount << " trial " << trial);
                EXPECT_TRUE(placed);
                // The half degree limit applies to a single row or column. For the 3 x 4 layout
                // the test asks only that each removed image is placed.
                if (layout.rows == 1 || layout.columns == 1) {
                    EXPECT_LT(worst, 0.5);
                }
            }
        }
    }
}

TEST(GridAlignReplacement, StepsOnlyChangeWhenNothingIsUnmatchedAndIsolatedImagesStay)
{
    Images images(4);
    Grid g(1, 4);
    g.hStepType = 1;
    g.hDistance = 40.0;
    g.updateGridImages(images.list, nullptr, 60.0, 40.0);
    std::vector<double> yaws;
    for (InputImage* image : images.list)
        yaws.push_back(image->projection.yaw);
    // The chain 0-1-2-3 puts each image in a pair, so nothing is unmatched. The call then measures
    // the steps from the current angles and must leave the yaws exactly as they were.
    Pairs all(images.list, {0, 1, 2, 3});
    g.repositionGridImages(images.list, &all.set, images.list[0]);
    EXPECT_NEAR(g.hStep, 40.0, 1e-9);
    // No vertical neighbours: 50 % of the reference's view (square without a size).
    EXPECT_DOUBLE_EQ(g.vStep, 30.0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(images.list[i]->projection.yaw, yaws[i]);

    // No image occurs in a pair: no unmatched image has a placed neighbour.
    Images five(5);
    Grid h(1, 5);
    h.hStepType = 1;
    h.hDistance = 40.0;
    h.updateGridImages(five.list, nullptr, 60.0, 40.0);
    Pairs none(five.list, {});
    // The placement put this middle image at yaw 180, so a value of 3 would not survive if the
    // image were placed again.
    five.list[2]->projection.yaw = 3.0;
    h.repositionGridImages(five.list, &none.set, five.list[0]);
    EXPECT_EQ(five.list[2]->projection.yaw, 3.0) << "no placed neighbour: never placed";
}

TEST(GridAlignCentring, MiddleColumnsMoveToTheCentre)
{
    Images images(6);
    // Images 0 and 1 stay outside the grid; images 2 to 5 take columns 0 to 3 at yaws 135, 165,
    // 195 and 225.
    Grid g(1, 4, 0, 0, 0, 2);
    std::vector<InputImage*> connected;
    g.updateGridImages(images.list, &connected, 60.0, 40.0);
    images.list[0]->projection.yaw = 10.0;
    // After the turn, images 3 and 4 stand at 190 and 220 and image 0 at 35.
    for (InputImage* image : images.list)
        image->projection.yaw += 25.0;
    // Not attached: nothing changes.
    g.centerHorizontal();
    EXPECT_DOUBLE_EQ(images.list[3]->projection.yaw, 190.0);

    g.attach(&images.list, &connected);
    // The middle columns average (190 + 220) / 2 = 205, so the whole list turns by -105. Image 0
    // goes from 35 to -70, which is stored as 290.
    g.hCenter = 100.0;
    g.centerHorizontal();
    // Columns 1 and 2 (images 3 and 4) average to hCenter; every image of the list moved.
    EXPECT_NEAR(images.list[3]->projection.yaw + images.list[4]->projection.yaw, 200.0, 1e-9);
    EXPECT_NEAR(images.list[0]->projection.yaw, 10.0 + 25.0 - 105.0 + 360.0, 1e-9);

    // A grid image that is not connected stops the centring.
    connected.pop_back();
    const double before = images.list[3]->projection.yaw;
    // The middle columns now average 100, so a centring that did run would visibly move them.
    g.hCenter = 0.0;
    g.centerHorizontal();
    EXPECT_EQ(images.list[3]->projection.yaw, before);
}

TEST(GridAlignRecord, GoldenDefaultsRoundTripAndClamping)
{
    GridAlign defaults;
    unsigned char record[GridAlign::kProjectRecordBytes];
    // A non-zero fill shows up any byte that writeProjectRecord fails to set.
    std::memset(record, 0xee, sizeof record);
    defaults.writeProjectRecord(record);
    unsigned char golden[GridAlign::kProjectRecordBytes] = {};
    // Columns and rows are 32-bit values at offsets 4 and 8, both 1 by default. The seven doubles
    // start at offset 20, which is not a multiple of 8, so they are copied with memcpy and not
    // accessed through a double pointer.
    const int32_t one = 1;
    std::memcpy(golden + 4, &one, 4);
    std::memcpy(golden + 8, &one, 4);
    const double doubles[7] = {50, 1, 50, 1, 180, 0, 0};
    std::memcpy(golden + 20, doubles, sizeof doubles);
    EXPECT_EQ(std::memcmp(record, golden, sizeof record), 0);

    // Each field set here differs from its default, so one lost on the way through the record
    // would come back changed.
    GridAlign a;
    a.enabled = true;
    a.rows = 3;
    a.columns = 7;
    a.hStepType = 2;
    a.vStepType = 1;
    a.hOverlap = 33.5;
    a.hDistance = 12.25;
    a.vOverlap = 20.0;
    a.vDistance = 8.5;
    a.hCenter = 90.0;
    a.vCenter = -10.0;
    a.rotation = 2.5;
    a.startImage = 4;
    a.order = 1;
    a.direction = 1;
    a.startCorner = 3;
    a.metaDataOn = true;
    a.metaDataApplied = true;
    a.writeProjectRecord(record);
    int32_t columns;
    std::memcpy(&columns, record + 4, 4);
    EXPECT_EQ(columns, 7) << "columns come first";
    // The bytes from 94 on are not interpreted by the reader but must be carried along. Giving
    // each its own index as value would also reveal a shifted copy.
    for (int k = 94; k < GridAlign::kProjectRecordBytes; ++k)
        record[k] = static_cast<unsigned char>(k);
    GridAlign b;
    b.readProjectRecord(record);
    unsigned char again[GridAlign::kProjectRecordBytes];
    b.writeProjectRecord(again);
    EXPECT_EQ(std::memcmp(record, again, sizeof record), 0) << "every field and the unread tail survive";
    EXPECT_EQ(b.rows, 3);
    EXPECT_EQ(b.startCorner, 3);
    EXPECT_TRUE(b.metaDataApplied);
    EXPECT_EQ(b.rotation, 2.5);

    // Zero rows or columns in a stored record are raised to 1 on reading, so a loaded grid has at
    // least one cell.
    const int32_t zero = 0;
    std::memcpy(record + 8, &zero, 4);
    std::memcpy(record + 4, &zero, 4);
    b.readProjectRecord(record);
    EXPECT_EQ(b.rows, 1);
    EXPECT_EQ(b.columns, 1);
}
