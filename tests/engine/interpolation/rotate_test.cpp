// Quarter turns, mirroring and free rotation of in-memory images.
#include "common/pixel_convert.h"
#include "engine/interpolation/image_scale.h"
#include "kernel_test_support.h"
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace vxtest;
using cbl::pixRGBA16;
using cbl::pixRGBA8;
using cbl::pixRGBAFloat;
using cbl::tbaseImageData;
using cbl::tImageScale;

namespace {

std::vector<std::pair<int, int>> progressSeen;
void recordProgress(int done, int total) { progressSeen.emplace_back(done, total); }

// Pixel number y * w + x in blue, so positions can be read back.
template <class P> std::unique_ptr<tbaseImageData> numbered(int w, int h)
{
    return makeImage<tbaseImageData, P>(w, h, [w](int x, int y) { return px<P>(y * w + x, 0, 0, 0); });
}

template <class P> std::vector<int> numbersOf(const tbaseImageData& img)
{
    std::vector<int> out;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            out.push_back(int(img.row<P>(y)[x].B));
    return out;
}

template <class P> void quarterCases()
{
    const struct {
        int w, h, angle;
        int w2, h2;
        std::vector<int> want;
    } cases[] = {
        // 3 x 2 with rows (0 1 2) and (3 4 5).
        {3, 2, 90, 2, 3, {3, 0, 4, 1, 5, 2}},  // row 0 is the right column, top down
        {3, 2, 270, 2, 3, {2, 5, 1, 4, 0, 3}}, // row 0 is the left column, bottom up
        {2, 2, 180, 2, 2, {3, 2, 1, 0}},
        {3, 1, 180, 3, 1, {2, 1, 0}},
        {3, 3, 180, 3, 3, {8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {1, 1, 90, 1, 1, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << typeName<P>() << " " << c.w << " x " << c.h << " by " << c.angle);
        auto img = numbered<P>(c.w, c.h);
        ASSERT_TRUE(tImageScale::quarterRotation(img.get(), c.angle, nullptr));
        ASSERT_EQ(img->width, c.w2);
        ASSERT_EQ(img->height, c.h2);
        EXPECT_DOUBLE_EQ(img->centreX, c.w2 * 0.5);
        EXPECT_EQ(numbersOf<P>(*img), c.want);
    }
}

TEST(QuarterRotation, TurnsClockwiseByWholePixels)
{
    quarterCases<pixRGBA8>();
    quarterCases<pixRGBA16>();
    quarterCases<pixRGBAFloat>(); // other pixel sizes move whole too
}

TEST(QuarterRotation, OtherAnglesFailAndChangeNothing)
{
    for (const int angle : {45, 0, 360, -90, 91}) {
        auto img = numbered<pixRGBA8>(3, 2);
        EXPECT_FALSE(tImageScale::quarterRotation(img.get(), angle, nullptr)) << angle;
        EXPECT_EQ(img->width, 3);
        EXPECT_EQ(numbersOf<pixRGBA8>(*img), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    }
}

TEST(QuarterRotation, ProgressByRowsAndByPixelPairs)
{
    progressSeen.clear();
    auto tall = numbered<pixRGBA8>(2, 25);
    ASSERT_TRUE(tImageScale::quarterRotation(tall.get(), 90, recordProgress));
    const std::vector<std::pair<int, int>> rows = {{0, 25}, {10, 25}, {20, 25}};
    EXPECT_EQ(progressSeen, rows);

    progressSeen.clear();
    auto big = numbered<pixRGBA8>(512, 300); // 76800 pairs
    ASSERT_TRUE(tImageScale::quarterRotation(big.get(), 180, recordProgress));
    const std::vector<std::pair<int, int>> pairs = {{65536, 76800}};
    EXPECT_EQ(progressSeen, pairs);
}

TEST(FlipHorizontal, MirrorsEveryRow)
{
    const struct {
        int w, h;
        std::vector<int> want;
    } cases[] = {
        {1, 3, {0, 1, 2}},
        {3, 2, {2, 1, 0, 5, 4, 3}}, // the middle column stays
        {4, 1, {3, 2, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
        auto img8 = numbered<pixRGBA8>(c.w, c.h);
        tImageScale::flipHorizontal(img8.get());
        EXPECT_EQ(numbersOf<pixRGBA8>(*img8), c.want);
        auto img16 = numbered<pixRGBA16>(c.w, c.h);
        tImageScale::flipHorizontal(img16.get());
        EXPECT_EQ(numbersOf<pixRGBA16>(*img16), c.want);
    }
    // Float pixels are mirrored as well: the EXIF orientation of a float image flips with it.
    auto floats = numbered<pixRGBAFloat>(3, 1);
    tImageScale::flipHorizontal(floats.get());
    EXPECT_EQ(numbersOf<pixRGBAFloat>(*floats), (std::vector<int>{2, 1, 0}));
}

// --- rotate ---

template <class P> std::unique_ptr<tbaseImageData> grey(int w, int h, int value)
{
    return makeImage<tbaseImageData, P>(w, h, [value](int, int) { return px<P>(value, value, value, 0); });
}

TEST(Rotate, ZeroAndNonFiniteAnglesChangeNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double angle : {0.0, nan, std::numeric_limits<double>::infinity()}) {
        auto img = numbered<pixRGBA8>(4, 3);
        img->mode = cbl::modeBicubicNormal;
        tImageScale::rotate(img.get(), false, angle, nullptr);
        EXPECT_EQ(img->width, 4);
        EXPECT_EQ(img->height, 3);
        EXPECT_EQ(numbersOf<pixRGBA8>(*img), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    }
}

TEST(Rotate, QuarterTurnSwapsTheSidesForBothBoxes)
{
    for (const bool inner : {false, true}) {
        SCOPED_TRACE(inner ? "inner" : "outer");
        auto img = grey<pixRGBA16>(40, 24, 30000);
        img->mode = cbl::modeNearest;
        tImageScale::rotate(img.get(), inner, M_PI / 2, nullptr);
        EXPECT_EQ(img->width, 24);
        EXPECT_EQ(img->height, 40);
        EXPECT_EQ(img->mode, cbl::modeBilinear);
        const pixRGBA16 middle = img->row<pixRGBA16>(20)[12]; // the middle is the picture
        EXPECT_NEAR(middle.B, 30000, 1);
        EXPECT_EQ(middle.A, 0);
    }
}

// Bilinear weights of a constant may sum a hair below one; the kernel truncates.
void expectPicture(const pixRGBA8& p)
{
    EXPECT_NEAR(p.B, 90, 1);
    EXPECT_EQ(p.A, 0);
}

TEST(Rotate, SmallAngleGrowsTheOuterBoxAndShrinksTheInnerOne)
{
    const double angle = 5.0 * M_PI / 180.0;
    auto outer = grey<pixRGBA8>(60, 40, 90);
    progressSeen.clear();
    tImageScale::rotate(outer.get(), false, angle, recordProgress);
    EXPECT_GT(outer->width, 60);
    EXPECT_GT(outer->height, 40);
    // The bounding box of the turned corners: 60 cos + 40 sin by 60 sin + 40 cos.
    EXPECT_EQ(outer->width, int(60 * std::cos(angle) + 40 * std::sin(angle) + 0.5));
    EXPECT_EQ(outer->height, int(60 * std::sin(angle) + 40 * std::cos(angle) + 0.5));
    const int W = outer->width, H = outer->height;
    for (const auto& corner : {std::pair{0, 0}, std::pair{W - 1, 0}, std::pair{0, H - 1}, std::pair{W - 1, H - 1}})
        EXPECT_TRUE(sameBits(outer->row<pixRGBA8>(corner.second)[corner.first], emptyPixel<pixRGBA8>()))
            << corner.first << ", " << corner.second;
    expectPicture(outer->row<pixRGBA8>(H / 2)[W / 2]);
    ASSERT_FALSE(progressSeen.empty());
    EXPECT_EQ(progressSeen.front(), std::make_pair(0, H));
    EXPECT_EQ(progressSeen.size(), size_t((H + 4) / 5));

    auto inner = grey<pixRGBA8>(60, 40, 90);
    tImageScale::rotate(inner.get(), true, angle, nullptr);
    EXPECT_LT(inner->width, 60);
    EXPECT_LT(inner->height, 40);
    expectPicture(inner->row<pixRGBA8>(inner->height / 2)[inner->width / 2]);
    // The inner box holds no empty pixel; its outermost pixels may fall a hair outside, as
    // the corner positions are truncated.
    for (int y = 2; y < inner->height - 2; ++y)
        for (int x = 2; x < inner->width - 2; ++x)
            ASSERT_EQ(inner->row<pixRGBA8>(y)[x].A, 0) << x << ", " << y;
}

TEST(Rotate, TurnedPictureIsSampledBilinearly)
{
    // A left-right ramp turned clockwise by a little: columns of the result still ramp, and
    // the top of the picture leans to the right.
    auto img = makeImage<tbaseImageData, pixRGBA8>(50, 30, [](int x, int) { return px<pixRGBA8>(4 * x, 0, 0, 0); });
    img->mode = cbl::modeNearest;
    tImageScale::rotate(img.get(), true, 0.05, nullptr);
    const int W = img->width, H = img->height;
    const pixRGBA8* middle = img->row<pixRGBA8>(H / 2);
    for (int x = 1; x < W; ++x)
        EXPECT_GE(middle[x].B, middle[x - 1].B) << x;
    // Clockwise: a point above the centre moves right, so the value there is smaller.
    EXPECT_LT(img->row<pixRGBA8>(2)[W / 2].B, middle[W / 2].B);
    EXPECT_GT(img->row<pixRGBA8>(H - 3)[W / 2].B, middle[W / 2].B);
}

TEST(Rotate, CollinearCornersGiveEmptyPixelsAndOtherPixelTypesAreLeftAlone)
{
    auto tiny = numbered<pixRGBA8>(1, 1);
    tImageScale::rotate(tiny.get(), false, 0.001, nullptr);
    ASSERT_EQ(tiny->width, 1);
    ASSERT_EQ(tiny->height, 1);
    EXPECT_TRUE(sameBits(tiny->row<pixRGBA8>(0)[0], emptyPixel<pixRGBA8>()));

    auto tinyFloat = numbered<pixRGBAFloat>(1, 1);
    tImageScale::rotate(tinyFloat.get(), false, 0.001, nullptr);
    EXPECT_FALSE(cbl::isValid(tinyFloat->row<pixRGBAFloat>(0)[0]));

    auto rgb = std::make_unique<tbaseImageData>(3, 2, cbl::tPixelType::pixRGB8);
    std::memset(rgb->rows[0], 7, 9);
    tImageScale::rotate(rgb.get(), false, 0.3, nullptr);
    EXPECT_EQ(rgb->width, 3);
    EXPECT_EQ(rgb->rows[0][8], 7);
}

// Half pixels are 8 bytes like 16-bit ones but are sampled as half floats; float pixels
// are turned too, so an edit replayed on a high-bit-depth photo keeps its colours.
TEST(Rotate, HalfAndFloatPixelsAreSampledAsTheirOwnType)
{
    const auto check = [](auto sample) {
        using P = decltype(sample);
        auto img = makeImage<tbaseImageData, P>(40, 20, [](int, int) { return px<P>(0.25, 0.5, 0.75, 1.0); });
        tImageScale::rotate(img.get(), true, 0.3, nullptr);
        auto reference = numbered<pixRGBA8>(40, 20);
        tImageScale::rotate(reference.get(), true, 0.3, nullptr);
        ASSERT_EQ(img->width, reference->width);
        ASSERT_EQ(img->height, reference->height);
        const P& centre = img->template row<P>(img->height / 2)[img->width / 2];
        EXPECT_NEAR(comp(centre, 0), 0.25, 1e-3);
        EXPECT_NEAR(comp(centre, 1), 0.5, 1e-3);
        EXPECT_NEAR(comp(centre, 2), 0.75, 1e-3);
        EXPECT_NEAR(comp(centre, 3), 1.0, 1e-3);
    };
    check(cbl::pixRGBAHalf{});
    check(pixRGBAFloat{});
}

} // namespace
