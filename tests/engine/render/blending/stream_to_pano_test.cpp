// A finished stream image into an in-memory image: the conversion table, the horizontal turn,
// the row count, opaque results and the reuse of a given target.
#include "engine/imaging/editing/pano_image.h"
#include "engine/render/blending/blender.h"
#include "engine/render/blending/seam_contours.h"
#include "tests/support/stream_test_env.h"

#include <cstring>
#include <memory>

using namespace vxtest;
using cbl::half;
using cbl::PanoImage;
using cbl::VXRenderer::Blender;
using cbl::VXRenderer::HeldRow;

namespace {

// Writes one pixel's four components, given as doubles, in the layout of the type.
void putPixel(uint8_t* row, tPixelType type, int x, const double v[4])
{
    // The integer cases cast the double straight to the unsigned type. A negative or oversized
    // value has no defined result there, so callers must pass components that fit the layout. The
    // 15-bit type shares the 16-bit storage and its values are stored without rescaling.
    switch (type) {
    case tPixelType::pixRGBA8:
        for (int c = 0; c < 4; ++c)
            row[x * 4 + c] = uint8_t(v[c]);
        break;
    case tPixelType::pixRGBA16:
    case tPixelType::pixRGBA15:
        for (int c = 0; c < 4; ++c)
            reinterpret_cast<uint16_t*>(row)[x * 4 + c] = uint16_t(v[c]);
        break;
    case tPixelType::pixRGBAHalf:
        for (int c = 0; c < 4; ++c)
            reinterpret_cast<half*>(row)[x * 4 + c] = half(float(v[c]));
        break;
    default:
        for (int c = 0; c < 4; ++c)
            reinterpret_cast<float*>(row)[x * 4 + c] = float(v[c]);
        break;
    }
}

// Returns the component in the stored units, without normalising. There is no 15-bit case: such an
// image would reach the default and be read as floats, so a table row with a 15-bit target would
// need a case here first.
double getComponent(const PanoImage& image, int x, int y, int c)
{
    const uint8_t* row = image.rows[y];
    switch (image.pixelType) {
    case tPixelType::pixRGBA8: return row[x * 4 + c];
    case tPixelType::pixRGBA16: return reinterpret_cast<const uint16_t*>(row)[x * 4 + c];
    case tPixelType::pixRGBAHalf: return float(reinterpret_cast<const half*>(row)[x * 4 + c]);
    default: return reinterpret_cast<const float*>(row)[x * 4 + c];
    }
}

struct ConvertCase {
    tPixelType source;
    tPixelType target;
    double in[3];   // blue, green, red in the source's units
    double out[3];  // expected in the target's units
    // Integer layouts store alpha inverted, so 0 is opaque there, while the half and float layouts
    // use 1.
    double opaque;  // the target's opaque alpha
};

class StreamToPanoImage : public StreamImageTest, public ::testing::WithParamInterface<ConvertCase> {};

TEST_P(StreamToPanoImage, ConvertsAndMakesOpaque)
{
    const ConvertCase& c = GetParam();
    auto source = makeImage(2, 1, c.source);
    {
        // The inner block ends the lifetime of this row before the source is handed to the
        // conversion.
        HeldRow row(source.get(), 0, false);
        // The alpha value that marks an empty pixel: -1 in half and float sources, the largest
        // stored value in the others. A 15-bit source takes 65535 as well, because it is read as
        // 16-bit.
        const double empty = (c.source == tPixelType::pixRGBAHalf || c.source == tPixelType::pixRGBAFloat) ? -1.0
                             : c.source == tPixelType::pixRGBA8                                        ? 255.0
                                                                                                       : 65535.0;
        // Pixel 0 has alpha 0 and pixel 1 the empty marker, with equal colours, so both must give
        // the same opaque result.
        const double a[4] = {c.in[0], c.in[1], c.in[2], 0.0};
        const double b[4] = {c.in[0], c.in[1], c.in[2], empty};
        putPixel(row.data(), c.source, 0, a);
        putPixel(row.data(), c.source, 1, b);
    }
    // Without a target the call returns a new image that the test owns. When a target is passed,
    // the target itself comes back, so that result must not go into a unique_ptr.
    std::unique_ptr<PanoImage> image(Blender::streamToPanoImage(source.get(), c.target, 1, nullptr, 0));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixelType, c.target);
    for (int x = 0; x < 2; ++x) {
        // Colours get a small tolerance for float rounding, such as 51 / 255 stored as a float.
        // Alpha is compared exactly below.
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(getComponent(*image, x, 0, k), c.out[k], 1e-6) << "pixel " << x << " channel " << k;
        EXPECT_EQ(getComponent(*image, x, 0, 3), c.opaque) << "pixel " << x << " is opaque, empty or not";
    }
}

using T = tPixelType;
// Widening from 8 to 16 bits multiplies by 257: 128 becomes 32896 and 255 becomes 65535. Narrowing
// keeps the high byte: 51400 gives 200, 255 gives 0 and 16384 gives 64. Half and float sources are
// clamped and rounded for integer targets, so -0.2 gives 0, 1.7 gives 255 and 0.5 gives 128 or
// 32768. Between half and float no clamping takes place, and -0.2 and 1.7 survive.
INSTANTIATE_TEST_SUITE_P(
    Table, StreamToPanoImage,
    ::testing::Values(
        ConvertCase{T::pixRGBA8, T::pixRGBA8, {0, 128, 255}, {0, 128, 255}, 0},
        ConvertCase{T::pixRGBA8, T::pixRGBA16, {1, 128, 255}, {257, 32896, 65535}, 0},
        ConvertCase{T::pixRGBA8, T::pixRGBAHalf, {0, 51, 255}, {0, float(half(0.2f)), 1}, 1},
        ConvertCase{T::pixRGBA8, T::pixRGBAFloat, {0, 51, 255}, {0, 51.0f / 255.0f, 1}, 1},
        ConvertCase{T::pixRGBA16, T::pixRGBA8, {255, 51400, 65535}, {0, 200, 255}, 0},
        ConvertCase{T::pixRGBA16, T::pixRGBA16, {1, 51400, 65535}, {1, 51400, 65535}, 0},
        ConvertCase{T::pixRGBA16, T::pixRGBAFloat, {0, 13107, 65535}, {0, 13107.0f / 65535.0f, 1}, 1},
        // The 15-bit layout is read as 16-bit: 32767 is the top of half the range.
        ConvertCase{T::pixRGBA15, T::pixRGBA8, {0, 32767, 16384}, {0, 127, 64}, 0},
        ConvertCase{T::pixRGBA15, T::pixRGBA16, {0, 32767, 16384}, {0, 32767, 16384}, 0},
        ConvertCase{T::pixRGBAHalf, T::pixRGBA8, {-0.2, 1.7, 0.5}, {0, 255, 128}, 0},
        ConvertCase{T::pixRGBAHalf, T::pixRGBA16, {-0.2, 1.7, 0.5}, {0, 65535, 32768}, 0},
        ConvertCase{T::pixRGBAHalf, T::pixRGBAFloat, {-0.2, 1.7, 0.5}, {float(half(-0.2f)), float(half(1.7f)), 0.5}, 1},
        ConvertCase{T::pixRGBAFloat, T::pixRGBA8, {-0.2, 1.7, 0.5}, {0, 255, 128}, 0},
        ConvertCase{T::pixRGBAFloat, T::pixRGBA16, {-0.2, 1.7, 0.5}, {0, 65535, 32768}, 0},
        ConvertCase{T::pixRGBAFloat, T::pixRGBAHalf, {-0.2, 1.7, 0.5}, {float(half(-0.2f)), float(half(1.7f)), 0.5}, 1},
        ConvertCase{T::pixRGBAFloat, T::pixRGBAFloat, {-0.2f, 1.7f, 0.5}, {-0.2f, 1.7f, 0.5}, 1}));

class StreamToPanoImageShape : public StreamImageTest {
protected:
    // A 16-bit image whose blue is the column and green the row.
    std::unique_ptr<StreamImage> columns(int w, int h)
    {
        // Each pixel names its own position, so a test can tell from the value where it came from.
        // The numbers are far below 256, so they must be read back from a 16-bit target; the high
        // byte kept for 8 bits would be 0 throughout.
        auto image = makeImage(w, h, tPixelType::pixRGBA16);
        for (int y = 0; y < h; ++y) {
            HeldRow row(image.get(), y, false);
            for (int x = 0; x < w; ++x) {
                const double v[4] = {double(x), double(y), 7, 65535};
                putPixel(row.data(), tPixelType::pixRGBA16, x, v);
            }
        }
        return image;
    }
};

TEST_F(StreamToPanoImageShape, ShiftTurnsRowsModuloTheWidth)
{
    // Destination column j holds source column (j - shift) modulo the width. With width 5, shift 1
    // brings column 4 to the front, shift 6 does the same, and shift -7 starts at 7 % 5 = 2.
    const int w = 5;
    auto source = columns(w, 2);
    // shift -> the source column that lands in destination column 0
    const struct { int shift; int column0; } cases[] = {{0, 0}, {1, 4}, {-1, 1}, {w + 1, 4}, {2 * w, 0}, {-w - 2, 2}};
    for (const auto& c : cases) {
        std::unique_ptr<PanoImage> image(Blender::streamToPanoImage(source.get(), T::pixRGBA16, 2, nullptr, c.shift));
        ASSERT_NE(image, nullptr);
        for (int y = 0; y < 2; ++y)
            for (int j = 0; j < w; ++j)
                EXPECT_EQ(getComponent(*image, j, y, 0), (c.column0 + j) % w) << "shift " << c.shift << " column " << j;
    }
}

TEST_F(StreamToPanoImageShape, RowCountAboveTheHeightConvertsTheHeight)
{
    auto source = columns(3, 4);
    // Asking for 40 rows of a 4-row source is cut to 4, and the last row must hold its own data:
    // green at row 3 is 3. A smaller request, below, gives an image of just that many rows.
    std::unique_ptr<PanoImage> image(Blender::streamToPanoImage(source.get(), T::pixRGBA16, 40, nullptr, 0));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->height, 4);
    EXPECT_EQ(getComponent(*image, 2, 3, 1), 3);
    std::unique_ptr<PanoImage> part(Blender::streamToPanoImage(source.get(), T::pixRGBA16, 2, nullptr, 0));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->height, 2);
}

TEST_F(StreamToPanoImageShape, TargetIsReusedOrReallocatedInItsOwnType)
{
    auto source = columns(5, 4);
    PanoImage same(5, 4, T::pixRGBA8);
    // The address of the first row shows whether the pixel memory was replaced during the call.
    uint8_t* before = same.rows[0];
    // The float type asked for is ignored, since the given target is 8-bit and its type wins.
    EXPECT_EQ(Blender::streamToPanoImage(source.get(), T::pixRGBAFloat, 4, &same, 0), &same);
    EXPECT_EQ(same.rows[0], before) << "memory of the right size is filled in place";
    EXPECT_EQ(same.pixelType, T::pixRGBA8);

    // A 3 by 3 target cannot hold the 5 by 4 source, so its size and centre must be updated.
    PanoImage other(3, 3, T::pixRGBA16);
    EXPECT_EQ(Blender::streamToPanoImage(source.get(), T::pixRGBA8, 4, &other, 1), &other);
    EXPECT_EQ(other.width, 5);
    EXPECT_EQ(other.height, 4);
    EXPECT_EQ(other.pixelType, T::pixRGBA16) << "the target keeps its pixel type";
    EXPECT_DOUBLE_EQ(other.centreX, 2.5);
    // Shift 1 puts source column 4 in column 0, which shows that the turn also applies to a target
    // that had to be resized.
    EXPECT_EQ(getComponent(other, 0, 3, 0), 4);
    EXPECT_EQ(getComponent(other, 0, 3, 1), 3);
    EXPECT_EQ(getComponent(other, 4, 3, 3), 0);
}

TEST_F(StreamToPanoImageShape, NullSourceGivesNull)
{
    EXPECT_EQ(Blender::streamToPanoImage(nullptr, T::pixRGBA8, 10, nullptr, 0), nullptr);
    // A null source returns null even when a target is given, and the target keeps its size.
    PanoImage target(2, 2, T::pixRGBA8);
    EXPECT_EQ(Blender::streamToPanoImage(nullptr, T::pixRGBA8, 10, &target, 0), nullptr);
    EXPECT_EQ(target.width, 2);
}

} // namespace
