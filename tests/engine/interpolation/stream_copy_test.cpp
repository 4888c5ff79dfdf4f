// Rescaled copies of stream images and in-memory images into stream images.
#include "engine/imaging/editing/pano_image.h"
#include "engine/interpolation/image_scale.h"
#include "kernel_test_support.h"
#include <vector>

using namespace vxtest;
using cbl::pixGray8;
using cbl::pixRGBA16;
using cbl::pixRGBA8;
using cbl::tbaseImageData;
using cbl::tImageScale;
using cbl::tInterpolationMode;
using cbl::VXRenderer::DiskStreamImgManager;
using cbl::VXRenderer::StreamImage;

namespace vxtest {
// Lets makeImage and the typed tests below use a PanoImage like the other sources. The
// specialization has to come before the first use that would instantiate SourceOps for this type.
// Its expectReleased is empty, so for this source copy checks locks on the destination alone.
template <> struct SourceOps<cbl::PanoImage> {
    template <class P> static std::unique_ptr<cbl::PanoImage> make(int w, int h)
    {
        return std::make_unique<cbl::PanoImage>(w, h, P::code);
    }
    template <class P> static void write(cbl::PanoImage& s, int x, int y, const P& p) { s.row<P>(y)[x] = p; }
    static void expectReleased(cbl::PanoImage&) {}
};
} // namespace vxtest

namespace {

template <class Src> class StreamCopy : public ::testing::Test {};
using CopySources = ::testing::Types<tbaseImageData, cbl::PanoImage, StreamImage>;
// Each typed test runs once per source type against the same expected numbers, so the three
// sources must give identical copies.
TYPED_TEST_SUITE(StreamCopy, CopySources);

// The caller owns the image; the manager is given only the raw pointer.
// MismatchedChannelsWriteNothing relies on the pixels reading as zero before a copy has written
// them.
std::unique_ptr<StreamImage> destination(int w, int h, cbl::tPixelType type)
{
    auto image = std::make_unique<StreamImage>(w, h, type, 0);
    image->init();
    image->codingUnit = image->bytesPerPixel;
    DiskStreamImgManager::registerImage(image.get());
    return image;
}

// Component c of every pixel, row by row.
template <class P> std::vector<int> componentOf(StreamImage& img, int c)
{
    std::vector<int> out;
    for (int y = 0; y < img.height; ++y) {
        // Each getLine is paired with the unlockLine below before the next row is fetched, so at
        // most one row is held at a time and the helper leaves no lock behind.
        const P* row = reinterpret_cast<const P*>(img.getLine(y, true));
        for (int x = 0; x < img.width; ++x)
            out.push_back(int(row[x].data()[c]));
        img.unlockLine(y);
    }
    return out;
}

// The release checks run after every copy, including one that is refused for mismatched channels.
template <class Src> void copy(Src& source, StreamImage& dest, tInterpolationMode mode)
{
    tImageScale::getScaledImage(&source, &dest, mode);
    SourceOps<Src>::expectReleased(source);
    SourceOps<StreamImage>::expectReleased(dest);
}

TYPED_TEST(StreamCopy, HalvingAveragesBlocksOfRowsAndColumns)
{
    // The first 2x2 block holds 0, 1, 10 and 11 in component 0, with mean 5.5, stored as 6.
    // Component 2 depends on y only: rows 0 and 50 give 25, rows 100 and 150 give 125. Component 3
    // is 0 throughout, yet the other components must still be averaged and written.
    auto src = makeImage<TypeParam, pixRGBA8>(4, 4, [](int x, int y) { return px<pixRGBA8>(10 * y + x, 100, 50 * y, 0); });
    auto dst = destination(2, 2, cbl::tPixelType::pixRGBA8);
    copy(*src, *dst, cbl::modeBilinear);
    // (R0 + R1) / 2 and (R2 + R3) / 2, each halved across too: 5.5, 7.5, 25.5, 27.5 rounded up.
    EXPECT_EQ(componentOf<pixRGBA8>(*dst, 0), (std::vector<int>{6, 8, 26, 28}));
    EXPECT_EQ(componentOf<pixRGBA8>(*dst, 1), (std::vector<int>{100, 100, 100, 100}));
    EXPECT_EQ(componentOf<pixRGBA8>(*dst, 2), (std::vector<int>{25, 25, 125, 125}));
    EXPECT_EQ(componentOf<pixRGBA8>(*dst, 3), (std::vector<int>{0, 0, 0, 0}));
}

// Destination row 1 falls at source position 0.5: linear gives (16 + 160) / 2 = 88, cubic (-16 +
// 144 + 1440 - 16) / 16 = 97. Row 3 falls at 1.5, past the last source row: linear stays at 160,
// while cubic takes (R0, R1, R1, R1) and overshoots to (-16 + 1440 + 1440 - 160) / 16 = 169.
TYPED_TEST(StreamCopy, DoublingRowsByMode)
{
    // Rows of 16 and 160; cubic at 0.5 weighs (-1, 9, 9, -1) / 16.
    const struct {
        // Held as a plain int so that the table can also carry 99, which is expected to give the
        // linear rows.
        int mode;
        std::vector<int> rows;
    } cases[] = {
        {cbl::modeBicubicNormal, {16, 97, 160, 169}}, // (R0, R0, R1, R0) then R1 for every row below
        {cbl::modeBilinear, {16, 88, 160, 160}},
        {cbl::modeNearest, {16, 16, 160, 160}},
        {cbl::modeSinc64, {16, 88, 160, 160}}, // other modes count as linear
        {99, {16, 88, 160, 160}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        auto src = makeImage<TypeParam, pixRGBA8>(3, 2, [](int, int y) { return px<pixRGBA8>(y ? 160 : 16, 0, 0, 0); });
        auto dst = destination(3, 4, cbl::tPixelType::pixRGBA8);
        copy(*src, *dst, tInterpolationMode(c.mode));
        std::vector<int> want;
        // The width stays 3, so each expected row value appears three times in the row-by-row
        // list.
        for (const int v : c.rows)
            want.insert(want.end(), 3, v);
        EXPECT_EQ(componentOf<pixRGBA8>(*dst, 0), want);
    }
}

TYPED_TEST(StreamCopy, DepthsAreConvertedWithRoundingAndClamping)
{
    // The values sit on both sides of the rounding steps: 127 / 256 goes down to 0 and 128 / 256
    // up to 1, 383 gives 1 and 384 gives 2. 65535 would round to 256 and is clamped to 255. Source
    // and destination have the same size, so no neighbours blend in and only the conversion shows.
    const int values16[] = {0, 127, 128, 383, 384, 1234, 65279, 65535};
    {
        auto src = makeImage<TypeParam, pixRGBA16>(8, 1, [&](int x, int) { return px<pixRGBA16>(values16[x], 0, 0, 0); });
        auto to8 = destination(8, 1, cbl::tPixelType::pixRGBA8);
        copy(*src, *to8, cbl::modeBilinear);
        // Divided by 256 and rounded half up: 0.496, 0.5, 1.496, 1.5, 4.82, 254.99, 255.996.
        EXPECT_EQ(componentOf<pixRGBA8>(*to8, 0), (std::vector<int>{0, 0, 1, 1, 2, 5, 255, 255}));
        auto to16 = destination(8, 1, cbl::tPixelType::pixRGBA16);
        copy(*src, *to16, cbl::modeBilinear);
        // Equal depths keep their values up to an upper limit of 65280, which is 255 * 256: 65279
        // passes unchanged and 65535 comes out as 65280.
        EXPECT_EQ(componentOf<pixRGBA16>(*to16, 0), (std::vector<int>{0, 127, 128, 383, 384, 1234, 65279, 65280}));
    }
    auto src8 = makeImage<TypeParam, pixRGBA8>(3, 1, [](int x, int) { return px<pixRGBA8>(x == 0 ? 0 : x == 1 ? 200 : 255, 0, 0, 0); });
    auto to16 = destination(3, 1, cbl::tPixelType::pixRGBA16);
    copy(*src8, *to16, cbl::modeBilinear);
    EXPECT_EQ(componentOf<pixRGBA16>(*to16, 0), (std::vector<int>{0, 200, 255})); // not rescaled
}

TYPED_TEST(StreamCopy, MismatchedChannelsWriteNothing)
{
    // Component 2 is 9 in every source pixel, so the source is nowhere black.
    auto src = makeImage<TypeParam, pixRGBA8>(4, 4, [](int x, int y) { return px<pixRGBA8>(x, y, 9, 0); });
    auto dst = destination(6, 6, cbl::tPixelType::pixGray8); // one channel, filled black
    copy(*src, *dst, cbl::modeBilinear);
    EXPECT_EQ(componentOf<pixGray8>(*dst, 0), std::vector<int>(36, 0));
}

// A budget of a few blocks: the copy swaps blocks of both images out and back in.
TEST(StreamCopySwapping, SwappingDuringTheCopyChangesNoRow)
{
    // The budget is static and shared with other tests, so it is saved here and put back on the
    // last line. The checks in between are EXPECT, not ASSERT, because a failed ASSERT would
    // return before the restore.
    const int budgetBefore = DiskStreamImgManager::allowedBlocksInMemory;
    const int w = 64, h = 60;
    auto pattern = [](int x, int y) { return px<pixRGBA8>((x * 7 + y * 3) & 255, (x * y) & 255, y, x & 1); };
    auto memory = makeImage<tbaseImageData, pixRGBA8>(w, h, pattern);
    auto stream = makeImage<StreamImage, pixRGBA8>(w, h, pattern); // blocks of 3 rows
    // The destination is 35 x 37, so neither axis scales by a whole number. This reference copy is
    // made from memory before the budget is lowered.
    auto expected = destination(w / 2 + 3, h / 2 + 7, cbl::tPixelType::pixRGBA8);
    tImageScale::getScaledImage(memory.get(), expected.get(), cbl::modeBilinear);
    auto got = destination(w / 2 + 3, h / 2 + 7, cbl::tPixelType::pixRGBA8);

    // Both counters are compared with their values from before the copy, since earlier tests may
    // have raised them already.
    const int64_t swappedBefore = DiskStreamImgManager::totalSwappedOut;
    const int64_t failuresBefore = DiskStreamImgManager::swapFailures;
    // With 60 rows in blocks of 3 the source alone has 20 blocks, far more than the 3 now allowed.
    DiskStreamImgManager::setAllowedMemoryBlocks(3);
    tImageScale::getScaledImage(stream.get(), got.get(), cbl::modeBilinear);
    SourceOps<StreamImage>::expectReleased(*stream);
    SourceOps<StreamImage>::expectReleased(*got);
    // Without this check the comparison below could pass even though no block had been swapped.
    EXPECT_GT(DiskStreamImgManager::totalSwappedOut, swappedBefore);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(componentOf<pixRGBA8>(*got, c), componentOf<pixRGBA8>(*expected, c)) << "component " << c;
    // Checked after the rows are read back, because those reads also run under the small budget
    // and can swap blocks themselves.
    EXPECT_EQ(DiskStreamImgManager::swapFailures, failuresBefore);
    DiskStreamImgManager::setAllowedMemoryBlocks(budgetBefore);
}

} // namespace
