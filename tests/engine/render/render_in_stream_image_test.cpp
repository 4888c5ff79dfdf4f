// What the stream-image destination answers, and that it holds and releases rows by slot.
#include "tests/support/stream_test_env.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/parallel/thread_slot.h"
#include "engine/imaging/destinations/render_in_stream_image.h"

#include <lcms2.h>
#include <algorithm>
#include <thread>
#include <vector>

using namespace vxtest;
using cbl::RenderInStreamImage;

namespace {

// 16 RGBA8 pixels a line, 4 lines a block, 3 blocks.
constexpr int kWidth = 16, kHeight = 12, kStride = kWidth * 4;

// Blocks are set to 4 * 64 = 256 bytes, so in an RGBA8 image 16 pixels wide row r lies in block r
// / 4. The tests derive their expected lock counts from that.
class StreamDestination : public StreamImageTest {
protected:
    void SetUp() override
    {
        StreamImageTest::SetUp();
        DiskStreamImgManager::setBlockBytesOverride(4 * kStride);
    }
    // One entry per block, each adding up the locks of all slots, so a single comparison also
    // shows that the other blocks were left alone.
    static std::vector<int> sums(const StreamImage& image)
    {
        std::vector<int> s;
        for (int b = 0; b < image.numBlocks; ++b)
            s.push_back(image.lockCountSum(b));
        return s;
    }
};

// Runs f on a thread that owns the given pool slot.
template <class F>
void onSlot(int slot, F f)
{
    // The slot is set inside the new thread before f runs, so the locks f takes count for that
    // slot. Joining before the return keeps whatever f captured by reference alive while it runs.
    std::thread t([slot, f] {
        cbl::threadPoolSlot = slot;
        f();
    });
    t.join();
}

} // namespace

TEST_F(StreamDestination, AnswersFromTheStreamImage)
{
    struct Case {
        const char* name;
        bool hasImage;
        tPixelType type;
        int bpp;
    };
    const Case cases[] = {
        {"no image", false, tPixelType::pixRGBA8, 0},
        {"8-bit", true, tPixelType::pixRGBA8, 4},
        {"16-bit", true, tPixelType::pixRGBA16, 8},
        {"half", true, tPixelType::pixRGBAHalf, 8},
        {"float", true, tPixelType::pixRGBAFloat, 16},
    };
    for (const Case& c : cases) {
        std::unique_ptr<StreamImage> image;
        if (c.hasImage)
            image = makeImage(5, 7, c.type);
        RenderInStreamImage d(image.get());
        EXPECT_EQ(d.bpp(), c.bpp) << c.name;
        EXPECT_EQ(d.pixelType(), c.type) << c.name;
        EXPECT_EQ(d.width(), c.hasImage ? 5 : 0) << c.name;
        EXPECT_EQ(d.height(), c.hasImage ? 7 : 0) << c.name;
        d.renderLine(1, 2, 3);
        // Without an image there is no line to give, and unlocking must still be harmless.
        if (!image) {
            EXPECT_EQ(d.getLine(0, false), nullptr);
            d.unlockLine(0);
            continue;
        }
        unsigned char* line = d.getLine(3, false);
        ASSERT_NE(line, nullptr) << c.name;
        // This takes a second lock on the same row, directly on the image, so two unlocks follow:
        // one on the image and one through the destination.
        EXPECT_EQ(line, image->getLine(3, true)) << c.name;
        image->unlockLine(3);
        d.unlockLine(3);
        EXPECT_EQ(image->lockCountSum(0), 0) << c.name;
    }
}

TEST_F(StreamDestination, UnlockLowersTheCountOfTheRowsBlockOnly)
{
    auto image = makeImage(kWidth, kHeight, tPixelType::pixRGBA8);
    ASSERT_EQ(image->numBlocks, 3);
    RenderInStreamImage d(image.get());
    ASSERT_NE(d.getLine(5, false), nullptr); // block 1, slot 0
    ASSERT_NE(d.getLine(6, false), nullptr);
    // Rows 5, 6 and 7 all lie in block 1: two locks from this thread and one from slot 3 make the
    // 3 expected below. A failing ASSERT here leaves only the lambda, not the test.
    onSlot(3, [&] { ASSERT_NE(d.getLine(7, false), nullptr); });
    EXPECT_EQ(sums(*image), (std::vector<int>{0, 3, 0}));

    // Rows outside the image give no line and change no counter.
    for (int row : {-1, kHeight, kHeight + 4}) {
        // A plain division would put row -1 in block 0, as -1 / 4 is 0 in C++, so the range has to
        // be checked before the block is worked out. Both slots try it, since slot 3 holds a lock
        // too.
        EXPECT_EQ(d.getLine(row, false), nullptr) << row;
        d.unlockLine(row);
        onSlot(3, [&] { d.unlockLine(row); });
        EXPECT_EQ(sums(*image), (std::vector<int>{0, 3, 0})) << row;
    }

    // Given back from slot 3, the slot that took this lock.
    onSlot(3, [&] { d.unlockLine(7); });
    EXPECT_EQ(sums(*image), (std::vector<int>{0, 2, 0}));
    d.unlockLine(4); // any row of the block releases it
    EXPECT_EQ(sums(*image), (std::vector<int>{0, 1, 0}));
    // A limit of 0 pushes out every block that nobody holds. Block 1 still has one lock, so one
    // block remains until the last unlock and the next call.
    DiskStreamImgManager::setAllowedMemoryBlocks(0);
    EXPECT_EQ(DiskStreamImgManager::numBlocksInMemory, 1) << "a held block stays";
    d.unlockLine(5);
    EXPECT_EQ(sums(*image), (std::vector<int>{0, 0, 0}));
    DiskStreamImgManager::setAllowedMemoryBlocks(0);
    EXPECT_EQ(DiskStreamImgManager::numBlocksInMemory, 0);
}

TEST_F(StreamDestination, TheFlagGoesOnToTheStreamImage)
{
    auto image = makeImage(kWidth, kHeight, tPixelType::pixRGBA8, 1);
    RenderInStreamImage d(image.get());
    // With room for one block, reading 12 rows walks through all three blocks and forces the
    // earlier ones out. Since they were locked with true, they are dropped without being written.
    DiskStreamImgManager::setAllowedMemoryBlocks(1);
    for (int row = 0; row < kHeight; ++row) {
        ASSERT_NE(d.getLine(row, true), nullptr);
        d.unlockLine(row);
    }
    DiskStreamImgManager::setAllowedMemoryBlocks(0);
    EXPECT_EQ(DiskStreamImgManager::totalSwappedOut, 0) << "rows read only are never written";

    DiskStreamImgManager::setAllowedMemoryBlocks(1);
    // Locking with false marks the block as changed, so pushing it out writes it once. The 9 read
    // back afterwards has therefore come from the swapped copy. The byte must be written before
    // unlockLine, while the block is held.
    d.getLine(0, false)[0] = 9;
    d.unlockLine(0);
    DiskStreamImgManager::setAllowedMemoryBlocks(0);
    EXPECT_EQ(DiskStreamImgManager::totalSwappedOut, 1);
    EXPECT_EQ(d.getLine(0, true)[0], 9);
    d.unlockLine(0);
}

TEST_F(StreamDestination, ColourConversionOnThePoolReleasesEveryRow)
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 1.0);
    cmsToneCurve* curves[3] = {gamma, gamma, gamma};
    const cmsCIExyY d50 = {0.3457, 0.3585, 1.0};
    const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};
    cmsHPROFILE linear = cmsCreateRGBProfile(&d50, &primaries, curves);
    // The profile keeps its own copies of the curve. The three entries are one pointer, so it is
    // freed once.
    cmsFreeToneCurve(gamma);
    cmsHTRANSFORM t = cmsCreateTransform(srgb, TYPE_BGRA_8, linear, TYPE_BGRA_8, INTENT_PERCEPTUAL, 0);
    ASSERT_NE(t, nullptr);

    const int height = 40; // 10 blocks, 2 in memory: rows come and go during the conversion
    auto image = makeImage(kWidth, height, tPixelType::pixRGBA8);
    std::vector<uint8_t> expected;
    for (int y = 0; y < height; ++y) {
        uint8_t* line = image->getLine(y, false);
        for (int i = 0; i < kStride; ++i)
            line[i] = uint8_t(y * 13 + i * 7);
        expected.insert(expected.end(), line, line + kStride);
        image->unlockLine(y);
    }
    // Converted in place in one call as the reference. Little CMS leaves the fourth byte alone
    // without its copy-alpha flag, so those bytes keep their source values.
    cmsDoTransform(t, expected.data(), expected.data(), cmsUInt32Number(kWidth * height));
    // Lowered only after the fill, so the pool's conversion has to bring blocks back in and write
    // changed ones out.
    DiskStreamImgManager::setAllowedMemoryBlocks(2);

    cbl::ThreadPool::pool.start(4);
    RenderInStreamImage d(image.get());
    cbl::ColorManagement::applyTransform(t, &d, kWidth, height, 0, 0, kWidth, height, true);
    cbl::ThreadPool::pool.stop();

    // A row left locked by any worker would show up here and pin its block in memory.
    for (int b = 0; b < image->numBlocks; ++b)
        EXPECT_EQ(image->lockCountSum(b), 0) << "block " << b;
    for (int y = 0; y < height; ++y) {
        const uint8_t* line = image->getLine(y, true);
        EXPECT_TRUE(std::equal(line, line + kStride, expected.begin() + ptrdiff_t(y) * kStride)) << "row " << y;
        image->unlockLine(y);
    }
    // Checked after the read loop, so it also covers blocks that were brought back for the
    // comparison.
    EXPECT_EQ(image->swapError.load(), false);
    cmsDeleteTransform(t);
    cmsCloseProfile(linear);
    cmsCloseProfile(srgb);
}
