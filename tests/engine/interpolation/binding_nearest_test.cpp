// Nearest-pixel sampling through the bound samplers, in memory and streamed: which pixel a
// position selects, where the empty pixel begins, and that streamed rows are released.
#include "tests/engine/render/render_image_test_support.h"
#include <cmath>
#include <limits>

using namespace vxtest;
using cbl::RenderImage;

namespace {

constexpr int kW = 100, kH = 50;

// Pixel (x, y) carries its column in blue and its row in green.
template <class P> P coordinatePixel(int x, int y)
{
    // Integer pixels store the coordinates themselves, as columns up to 99 fit in a byte. Floating
    // types store them divided by 128, which is exact in binary, so the results can be compared
    // bit for bit.
    const double scale = std::is_integral_v<typename P::component_type> ? 1.0 : 1.0 / 128.0;
    return px<P>(x * scale, y * scale, 3 * scale, std::is_integral_v<typename P::component_type> ? (x == 7 ? 40 : 0) : 0.5);
}

struct NearestCase {
    bool wrap;
    double x, y;
    int column, row; // -1: the empty pixel
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The expected pixel is the position plus 0.5, truncated toward zero: -1.4 gives -0.9 and so
// column 0, while -1.5 gives -1 and is outside. Wrapping takes off one width at most: 150 becomes
// column 50, but 199.5 gives 200, then 100, still outside. 3e9 does not fit a 32-bit int and must
// end as empty, as must NaN and infinity.
const NearestCase kCases[] = {
    {false, -1.4, 10, 0, 10},
    {false, -1.5, 10, -1, -1},
    {false, 99.49, 10, 99, 10},
    {false, 99.5, 10, -1, -1},
    {false, 20, 49.5, -1, -1},
    {false, 20, 49.49, 20, 49},
    {false, 20, -1.4, 20, 0},
    {false, 20, -1.5, -1, -1},
    {false, 7.2, 3.6, 7, 4},
    {true, 99.5, 10, 0, 10},
    {true, 150, 10, 50, 10},
    {true, 199.49, 10, 99, 10},
    {true, 199.5, 10, -1, -1},
    {true, -1.4, 10, 0, 10},
    {true, -1.5, 10, -1, -1},
    {false, kNaN, 10, -1, -1},
    {false, 10, kNaN, -1, -1},
    {true, kNaN, 10, -1, -1},
    {false, 3e9, 10, -1, -1},
    {true, 3e9, 10, -1, -1},
    {false, -3e9, 10, -1, -1},
    {false, 10, 3e9, -1, -1},
    {true, std::numeric_limits<double>::infinity(), 10, -1, -1},
};

// One record is rebound for each case, so switching wrap on and off on a live record is exercised
// too.
template <class P, class Src> void checkCases(RenderImage& r, Src& src)
{
    for (const NearestCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << typeName<P>() << (c.wrap ? " wrap " : " ") << c.x << ", " << c.y);
        r.setInterpolator(cbl::modeNearest, c.wrap);
        const P got = sampleRecord<P>(r, c.x, c.y);
        const P expected = c.column < 0 ? emptyPixel<P>() : coordinatePixel<P>(c.column, c.row);
        EXPECT_TRUE(sameBits(got, expected));
        // Checked after every sample, so a row left locked is reported with the position that
        // caused it.
        SourceOps<Src>::expectReleased(src);
    }
}

TEST(NearestSampler, SelectsTheNearestPixelAndIsEmptyOutside)
{
    // Both source kinds run through the same table and so must agree on every border.
    forEachPixelType([](auto tag) {
        using P = typename decltype(tag)::type;
        auto memory = makeImage<cbl::tbaseImageData, P>(kW, kH, coordinatePixel<P>);
        RenderImage inMemory(nullptr, 2, memory.get(), false, cbl::modeNearest, nullptr, false);
        checkCases<P>(inMemory, *memory);

        auto stream = makeImage<cbl::VXRenderer::StreamImage, P>(kW, kH, coordinatePixel<P>);
        RenderImage streamed;
        streamRecord(streamed, stream.get(), cbl::modeNearest, false);
        checkCases<P>(streamed, *stream);
    });
}

} // namespace
