// The area reduction of a reloaded source to the working size: whole and split pixels, the
// half-coverage threshold, the empty marker, and the same rule over opacity for half and float.
#include "render_image_test_support.h"
#include "engine/render/render_image_reduction.h"

using namespace vxtest;
using cbl::pixRGBA16;
using cbl::pixRGBA8;
using cbl::pixRGBAFloat;
using cbl::pixRGBAHalf;

namespace {

template <class P> std::unique_ptr<cbl::tbaseImageData> image(int w, int h, const std::vector<P>& pixels)
{
    auto img = std::make_unique<cbl::tbaseImageData>(w, h, P::code);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img->template row<P>(y)[x] = pixels[size_t(y) * w + x];
    return img;
}

template <class P> P reducedPixel(const cbl::tbaseImageData& source, int w, int h, int x, int y)
{
    cbl::tbaseImageData target(w, h, P::code);
    EXPECT_TRUE(cbl::reduceToSize(source, target));
    return target.template row<P>(y)[x];
}

template <class P> std::vector<double> channels(const P& p)
{
    return {comp(p, 0), comp(p, 1), comp(p, 2), comp(p, 3)};
}

// 4 x 4 to 2 x 2 (rx = ry = 2, T = 2): top left whole, top right three of four, bottom left
// two of four (W = T), bottom right one pixel just below the empty marker.
template <class P> std::vector<P> quarters(double top, double empty, double nearlyEmpty)
{
    const P e = px<P>(top, top, top, empty);
    auto o = [&](double v) { return opaque<P>(v, v / 2, v / 4); };
    return {
        o(10), o(20),  o(100), e,       //
        o(30), o(41),  o(100), o(103),  //
        o(50), e,      e,      e,       //
        e,     o(60),  e,      px<P>(7, 7, 7, nearlyEmpty),
    };
}

TEST(AreaReduction, HalvingAveragesWholeBlocksAndEmptiesHalfCoveredOnes)
{
    const auto src = image<pixRGBA8>(4, 4, quarters<pixRGBA8>(255, 255, 254));
    // (10 + 20 + 30 + 41) / 4 = 25.25; green (5 + 10 + 15 + 20) / 4 = 12.5 -> 13
    EXPECT_EQ(channels(reducedPixel<pixRGBA8>(*src, 2, 2, 0, 0)), (std::vector<double>{25, 13, 6, 0}));
    // three pixels: W = 3 > T
    EXPECT_EQ(channels(reducedPixel<pixRGBA8>(*src, 2, 2, 1, 0)), (std::vector<double>{101, 50, 25, 0}));
    // two pixels: W = 2 = T, empty with black colour
    EXPECT_EQ(channels(reducedPixel<pixRGBA8>(*src, 2, 2, 0, 1)), (std::vector<double>{0, 0, 0, 255}));
    // one pixel with transparency 254 counts, but covers a quarter only
    EXPECT_EQ(channels(reducedPixel<pixRGBA8>(*src, 2, 2, 1, 1)), (std::vector<double>{0, 0, 0, 255}));

    const auto deep = image<pixRGBA16>(4, 4, quarters<pixRGBA16>(65535, 65535, 65534));
    EXPECT_EQ(channels(reducedPixel<pixRGBA16>(*deep, 2, 2, 1, 0)), (std::vector<double>{101, 50, 25, 0}));
    EXPECT_EQ(reducedPixel<pixRGBA16>(*deep, 2, 2, 0, 1).A, 65535);
}

TEST(AreaReduction, NearlyEmptyPixelsEnterTheAverage)
{
    // 2 x 2 to 1 x 1: three non-empty pixels, one of them one below the marker.
    const auto src = image<pixRGBA8>(2, 2, {px<pixRGBA8>(30, 0, 0, 254), px<pixRGBA8>(60, 0, 0, 0),
                                            px<pixRGBA8>(90, 0, 0, 0), px<pixRGBA8>(255, 255, 255, 255)});
    // A = int(254 / 3 + 0.5) = 85
    EXPECT_EQ(channels(reducedPixel<pixRGBA8>(*src, 1, 1, 0, 0)), (std::vector<double>{60, 0, 0, 85}));
}

TEST(AreaReduction, NonIntegerRatioSplitsPixelsBetweenNeighbours)
{
    // 3 to 2 (rx = 1.5, T = 0.75): the middle pixel gives half to each side.
    const auto row = image<pixRGBA8>(3, 1, {opaque<pixRGBA8>(10, 0, 0), opaque<pixRGBA8>(40, 0, 0),
                                            opaque<pixRGBA8>(100, 0, 0)});
    EXPECT_EQ(reducedPixel<pixRGBA8>(*row, 2, 1, 0, 0).B, 20); // (10 + 20) / 1.5
    EXPECT_EQ(reducedPixel<pixRGBA8>(*row, 2, 1, 1, 0).B, 80); // (20 + 100) / 1.5
    // The same down a column.
    const auto column = image<pixRGBA8>(1, 3, {opaque<pixRGBA8>(10, 0, 0), opaque<pixRGBA8>(40, 0, 0),
                                               opaque<pixRGBA8>(100, 0, 0)});
    EXPECT_EQ(reducedPixel<pixRGBA8>(*column, 1, 2, 0, 0).B, 20);
    EXPECT_EQ(reducedPixel<pixRGBA8>(*column, 1, 2, 0, 1).B, 80);

    // 7 to 3: steps of 7/3 in float land the last pixel on the spill column; a flat image
    // stays flat and every pixel is written.
    std::vector<pixRGBA8> flat(7 * 5, opaque<pixRGBA8>(77, 66, 55));
    const auto odd = image<pixRGBA8>(7, 5, flat);
    cbl::tbaseImageData target(3, 2, cbl::tPixelType::pixRGBA8);
    ASSERT_TRUE(cbl::reduceToSize(*odd, target));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(channels(target.row<pixRGBA8>(y)[x]), (std::vector<double>{77, 66, 55, 0})) << x << "," << y;
}

TEST(AreaReduction, HalfAndFloatWeighOpacityAboveZero)
{
    // The 8-bit fixture in opacity: colours / 255, opaque 1, empty -1, nearly empty 0.01.
    auto convert = [](const std::vector<pixRGBA8>& in) {
        std::vector<pixRGBAFloat> out;
        for (const pixRGBA8& p : in)
            out.push_back(p.A == 255 ? px<pixRGBAFloat>(1, 1, 1, -1)
                                     : px<pixRGBAFloat>(p.B / 255.0, p.G / 255.0, p.R / 255.0, p.A == 0 ? 1.0 : 0.01));
        return out;
    };
    const std::vector<pixRGBAFloat> pixels = convert(quarters<pixRGBA8>(255, 255, 254));
    const auto src = image<pixRGBAFloat>(4, 4, pixels);
    const pixRGBAFloat whole = reducedPixel<pixRGBAFloat>(*src, 2, 2, 0, 0);
    EXPECT_NEAR(whole.B, 25.25 / 255.0, 1e-6);
    EXPECT_NEAR(whole.A, 1.0, 1e-6);
    EXPECT_EQ(channels(reducedPixel<pixRGBAFloat>(*src, 2, 2, 0, 1)), (std::vector<double>{0, 0, 0, -1}));
    EXPECT_EQ(channels(reducedPixel<pixRGBAFloat>(*src, 2, 2, 1, 1)), (std::vector<double>{0, 0, 0, -1}));

    // Opacity is averaged like a colour: 1, 1 and 0.01 over three pixels.
    const auto three = image<pixRGBAFloat>(2, 2, {px<pixRGBAFloat>(0.3, 0, 0, 0.01), px<pixRGBAFloat>(0.6, 0, 0, 1),
                                                  px<pixRGBAFloat>(0.9, 0, 0, 1), px<pixRGBAFloat>(1, 1, 1, 0)});
    const pixRGBAFloat mean = reducedPixel<pixRGBAFloat>(*three, 1, 1, 0, 0);
    EXPECT_NEAR(mean.B, 0.6, 1e-6);
    EXPECT_NEAR(mean.A, 2.01 / 3.0, 1e-6);

    std::vector<pixRGBAHalf> halves;
    for (const pixRGBAFloat& p : pixels)
        halves.push_back(px<pixRGBAHalf>(p.B, p.G, p.R, p.A));
    const auto half = image<pixRGBAHalf>(4, 4, halves);
    EXPECT_NEAR(comp(reducedPixel<pixRGBAHalf>(*half, 2, 2, 1, 0), 0), 101.0 / 255.0, 1e-3);
    EXPECT_EQ(comp(reducedPixel<pixRGBAHalf>(*half, 2, 2, 0, 1), 3), -1.0);
}

TEST(AreaReduction, RefusesWhatItCannotReduce)
{
    cbl::tbaseImageData small(2, 2, cbl::tPixelType::pixRGBA8), large(4, 4, cbl::tPixelType::pixRGBA8);
    cbl::tbaseImageData other(2, 2, cbl::tPixelType::pixRGBA16), rgb(4, 4, cbl::tPixelType::pixRGB8);
    cbl::tbaseImageData rgbSmall(2, 2, cbl::tPixelType::pixRGB8);
    EXPECT_FALSE(cbl::reduceToSize(small, large)) << "enlarging";
    EXPECT_FALSE(cbl::reduceToSize(large, other)) << "another type";
    EXPECT_FALSE(cbl::reduceToSize(rgb, rgbSmall)) << "no transparency";
}

} // namespace
