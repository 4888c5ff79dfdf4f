// The automatic crop: peeling and erosion on hand-made coverage images, and whole calls on
// image sets with known orientations.
#include "engine/document/multirow/panorama_crop.h"
#include "engine/document/multirow/panorama_orientation.h"
#include "engine/imaging/destinations/render_in_img_data.h"
#include "engine/render/render_image.h"
#include "engine/render/renderer.h"
#include "orientation_fixture.h"
#include "support/test_data.h"
#include "support/truth.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using cbl::CropRectangle;
using cbl::PanoImage;
using vxtest::ImageSet;

namespace {

// A coverage image from rows of '#' (covered) and '.' (empty).
std::unique_ptr<PanoImage> coverage(const std::vector<std::string>& rows)
{
    // The first row sets the width, so there must be at least one row and the rows must be equally
    // long.
    auto image = std::make_unique<PanoImage>(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                                             cbl::tPixelType::pixRGBA8);
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) {
            // Byte 3 counts emptiness, not opacity: 255 is an empty pixel and 0 a covered one. An
            // empty cell gets 255 in all four bytes, the same bits an eroded pixel must end up
            // with.
            uint8_t* p = image->rows[y] + 4 * x;
            if (rows[y][x] == '.')
                p[0] = p[1] = p[2] = p[3] = 255;
            else
                p[0] = p[1] = p[2] = 128, p[3] = 0;
        }
    return image;
}

// The way back from coverage(): it reads byte 3 alone, so a change to the colour bytes does not
// show in the pattern.
std::vector<std::string> pattern(const PanoImage& image)
{
    std::vector<std::string> out;
    for (int y = 0; y < image.height; ++y) {
        std::string row;
        for (int x = 0; x < image.width; ++x)
            row += image.rows[y][4 * x + 3] == 255 ? '.' : '#';
        out.push_back(row);
    }
    return out;
}

// A w x h coverage, full but for the cells that empty() picks.
std::unique_ptr<PanoImage> filled(int w, int h, const std::function<bool(int, int)>& empty)
{
    // Starts from full rows and knocks cells out; h must be at least 1 because coverage() reads
    // the first row.
    std::vector<std::string> rows(h, std::string(w, '#'));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (empty(x, y))
                rows[y][x] = '.';
    return coverage(rows);
}

} // namespace

// The hole at x 3, y 2 must grow to the 3 x 3 block around it, columns 2 to 4 of rows 1 to 3. What
// differs between the cases is the outermost rows and columns: a neighbour beyond the border
// counts as empty unless wrapping or a pole supplies one. With poles, row 0 sees itself and row 1,
// both full, so its inner pixels stay.
TEST(PanoramaCropCoverage, ErosionAtTheBordersWrapAndPoles)
{
    // One empty pixel inside.
    const std::vector<std::string> source = {
        "######",
        "######",
        "###.##",
        "######",
        "######",
    };
    struct Case {
        const char* name;
        bool wrap, top, bottom;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"no wrap, no poles: every border is eroded", false, false, false,
         {"......", ".#....", ".#....", ".#....", "......"}},
        {"wrap: the first and last columns see each other", true, false, false,
         {"......", "##...#", "##...#", "##...#", "......"}},
        {"poles: the border rows are their own neighbours", false, true, true,
         {".####.", ".#....", ".#....", ".#....", ".####."}},
        {"wrap and only the top pole", true, true, false,
         {"######", "##...#", "##...#", "##...#", "......"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh image for each case, since the erosion works in place.
        auto image = coverage(source);
        cbl::erodeCoverage(*image, c.wrap, c.top, c.bottom);
        EXPECT_EQ(pattern(*image), c.expected);
    }
    // An eroded pixel has all its bits set.
    auto image = coverage(source);
    cbl::erodeCoverage(*image, false, false, false);
    uint32_t value;
    // The corner was covered before, with bytes 128, 128, 128, 0, so reading all four at once
    // shows that the colour bytes are set too and not just alpha.
    std::memcpy(&value, image->rows[0], 4);
    EXPECT_EQ(value, 0xFFFFFFFFu);
}

TEST(PanoramaCropCoverage, PeelingTable)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<PanoImage>()> make;
        // With wrapping only rows may go; the wrapping cases below all keep their full width.
        bool wrap;
        // Left, right, top, bottom, each inclusive: a full 40 x 20 image gives 0 to 39 and 0 to
        // 19.
        CropRectangle expected;
    };
    // The side with the larger empty share goes first. A gap 4 wide and 8 high in 40 x 40 empties
    // 8 of 40 pixels of a column but 4 of 40 of a row, so columns go; 8 wide and 3 high turns that
    // round. In the long run 12 of 128 rows are 9.4 % of the area and 13 are 10.2 %. The chequered
    // image would gain nothing from peeling and loses 25 of its 100 rows, until 75 % of its valid
    // pixels remain.
    const Case cases[] = {
        {"full coverage keeps the whole rectangle", [] { return filled(40, 20, [](int, int) { return false; }); },
         false, {0, 39, 0, 19}},
        {"a wrapping panorama with ragged top and bottom loses only rows",
         [] {
             // The deepest tooth at the top is at x % 4 == 3, where y 0 to 4 is empty, so row 5 is
             // the first full one. At the bottom the largest remainder is 2, which empties y from
             // 25 on and leaves row 24 as the last.
             return filled(60, 30, [](int x, int y) { return y < 2 + x % 4 || y > 26 - (x * 7) % 3; });
         },
         true, {0, 59, 5, 24}},
        {"a missing corner block is peeled from its larger share",
         [] { return filled(40, 40, [](int x, int y) { return x >= 36 && y < 8; }); }, false, {0, 35, 0, 39}},
        {"a missing corner block lower than wide goes by rows",
         [] { return filled(40, 40, [](int x, int y) { return x >= 32 && y < 3; }); }, false, {0, 39, 3, 39}},
        {"a long run gaining almost nothing stops early",
         // One empty pixel in each of the top 40 rows: after 13 rows (10 % of the area) for
         // under 1 % of it empty the peeling gives up, before the 13th row goes.
         [] { return filled(128, 128, [](int x, int y) { return x == 64 && y < 40; }); }, false,
         {0, 127, 12, 127}},
        {"the remaining area stops at 30 %",
         // Empty rows around 30 rows that each lack one pixel.
         [] { return filled(100, 100, [](int x, int y) { return y < 35 || y >= 65 || x == 7; }); }, true,
         {0, 99, 35, 64}},
        {"the valid pixels stop at 75 %",
         [] { return filled(100, 100, [](int x, int y) { return (x + y) % 2 == 0; }); }, true, {0, 99, 25, 99}},
        {"three pixels is the least width",
         [] { return filled(6, 40, [](int x, int y) { return x != 2 || y % 2; }); }, false, {2, 4, 0, 39}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = c.make();
        const CropRectangle r = cbl::peelCoverage(*image, c.wrap);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
}

// In each case columns to rows stand as pan to tilt: 360 x 90 degrees gives 400 x 100, a ratio of
// 4. Even the tiny 0.1 degree section gets a full 100 x 100 grid.
TEST(PanoramaCropCoverage, CoverageSizes)
{
    struct Case {
        double pan, tilt;
        int cols, rows;
    };
    const Case cases[] = {{360.0, 180.0, 256, 128}, {40.0, 20.0, 200, 100}, {360.0, 90.0, 400, 100},
                          {0.1, 0.1, 100, 100}};
    for (const Case& c : cases) {
        int cols = 0, rows = 0;
        cbl::coverageSize(c.pan, c.tilt, cols, rows);
        EXPECT_EQ(cols, c.cols) << c.pan << " x " << c.tilt;
        EXPECT_EQ(rows, c.rows) << c.pan << " x " << c.tilt;
    }
}

namespace {

// Six square views at the faces of a cube, wide enough to cover the corners.
ImageSet cube()
{
    ImageSet set;
    // Views of 90 degrees would only just meet at the cube's edges; 112 degrees overlaps by 11 on
    // each side, so rounding leaves no uncovered seam.
    for (int k = 0; k < 4; ++k)
        set.add({90.0 * k, 0.0, 0.0, 112.0}, 64, 64);
    set.add({0.0, 90.0, 0.0, 112.0}, 64, 64);
    set.add({0.0, -90.0, 0.0, 112.0}, 64, 64);
    return set;
}

void expectSection(const cbl::_tFOVSection& s, double panMin, double panMax, double tiltMin, double tiltMax)
{
    EXPECT_NEAR(s.panMin, panMin, 1e-9);
    EXPECT_NEAR(s.panMax, panMax, 1e-9);
    EXPECT_NEAR(s.tiltMin, tiltMin, 1e-9);
    EXPECT_NEAR(s.tiltMax, tiltMax, 1e-9);
}

// Share of empty pixels of a coverage render of the images over section (render frame).
double emptyShare(std::vector<cbl::InputImage*>& images, cbl::_tFOVSection section, int width, int height)
{
    // The list refers to the images' working copies and is sampled with the nearest pixel and
    // plain replacement, so no blending can soften the edge between covered and empty.
    std::vector<cbl::RenderImage> list;
    cbl::RenderImage::getRenderImages(images, list, cbl::inputWorking, false, false, cbl::modeNearest, nullptr);
    PanoImage image(width, height, cbl::tPixelType::pixRGBA8);
    // Alpha 255 marks empty, so pixels that no image writes keep this value and are the ones
    // counted below.
    for (int y = 0; y < height; ++y)
        std::memset(image.rows[y], 255, static_cast<size_t>(width) * 4);
    cbl::RenderInImgData destination(&image);
    const cbl::tImageDimension& size = image;
    cbl::Renderer::projectImages(list, &destination, size, nullptr, nullptr, &section, cbl::transSpherical, nullptr,
                                 nullptr, nullptr, cbl::blendReplace, 0, 0);
    double empty = 0.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            empty += image.rows[y][4 * x + 3] == 255;
    return empty / (static_cast<double>(width) * height);
}

} // namespace

TEST(PanoramaCrop, WholeCalls)
{
    ImageSet sphere = cube();
    cbl::PanoramaOrientation orientation(&sphere.list);
    // Odd starting values, so a limit that calcCrop failed to set would show up.
    cbl::_tFOVSection section{1, 2, 3, 4};
    orientation.calcCrop(section, 0, true);
    expectSection(section, 0.0, 360.0, -90.0, 90.0);
    // Crop projection 1 is the cylindrical one; the same full sphere is now cut at 70 degrees up
    // and down.
    orientation.calcCrop(section, 1, true);
    expectSection(section, 0.0, 360.0, -70.0, 70.0);

    // Without images the valid pan span is below 0.1: the default section.
    std::vector<cbl::InputImage*> none;
    cbl::PanoramaOrientation empty(&none);
    // The section still holds +-70 from the call before, so getting +-90 here proves the default
    // is written and not merely left standing.
    empty.calcCrop(section, 0, true);
    expectSection(section, 0.0, 360.0, -90.0, 90.0);
    empty.calcCrop(section, 1, true);
    expectSection(section, 0.0, 360.0, -70.0, 70.0);

    // A tilted partial panorama under the cylindrical crop projection stays within +-70.
    ImageSet high;
    // At 64 x 48 a view 60 degrees wide is about 47 degrees high, so pitch 53 reaches to about 76
    // degrees, past the cylindrical limit. The test looks for that reach in tiltMin: a positive
    // pitch lies at negative tilt in the section.
    for (int k = 0; k < 5; ++k)
        high.add({90.0 + 40.0 * k, 53.0, 0.0, 60.0}, 64, 48);
    cbl::PanoramaOrientation partial(&high.list);
    partial.calcCrop(section, 0, true);
    EXPECT_LT(section.tiltMin, -70.0) << "the images reach higher than 70 degrees";
    partial.calcCrop(section, 1, true);
    EXPECT_GE(section.tiltMin, -70.0);
    EXPECT_LE(section.tiltMax, 70.0);
    // Five views 40 degrees apart do not close the circle, so the crop must not fall back to the
    // default full pan.
    EXPECT_LT(section.panMax - section.panMin, 360.0);

    // Without exact the default is narrowed to the images' valid section.
    partial.calcCrop(section, 0, false);
    // Begins at the default section for projection 0, which getValidSection then works on.
    cbl::_tFOVSection valid{0.0, 360.0, -90.0, 90.0};
    cbl::Renderer::getValidSection(high.list, cbl::inputWorking, &valid);
    expectSection(section, valid.panMin, valid.panMax, valid.tiltMin, valid.tiltMax);
}

TEST(PanoramaCrop, SyntheticRowKeepsItsFullPanAndFillsTheCrop)
{
    VX_REQUIRE_DATA("synthetic/row/truth.json");
    vxtest::Truth truth;
    ASSERT_TRUE(vxtest::readTruth("synthetic/row", truth));
    ImageSet set;
    for (const vxtest::TruthView& view : truth.views)
        set.add(vxtest::poseOf(view), view.width / 4, view.height / 4);
    cbl::PanoramaOrientation orientation(&set.list);
    cbl::_tFOVSection section;
    orientation.calcCrop(section, 0, true);
    EXPECT_NEAR(section.panMin, 0.0, 1e-9);
    EXPECT_NEAR(section.panMax, 360.0, 1e-9);
    EXPECT_GE(section.tiltMin, -21.0);
    EXPECT_LE(section.tiltMax, 21.0);
    // The two limits before allow at most 42 degrees of height; this one keeps the crop from
    // passing by being needlessly small.
    EXPECT_GE(section.tiltMax - section.tiltMin, 25.0);
    int cols, rows;
    cbl::coverageSize(section.panMax - section.panMin, section.tiltMax - section.tiltMin, cols, rows);
    // Renders 4 x 4 samples for each cell of the coverage grid, so gaps finer than that grid are
    // counted as well. Under 0.5 % may be empty.
    EXPECT_LT(emptyShare(set.list, section, 4 * cols, 4 * rows), 0.005);
}
