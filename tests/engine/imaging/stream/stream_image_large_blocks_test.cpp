// Blocks large enough to be mapped from the system: a block made for an image after another
// image of the same size gave its blocks back shows the new image's fill or lines, never the
// old pixels, and a refill leaves every line of every block at the fill, with and without a pool.
#include "engine/imaging/parallel/thread_pool.h"
#include "tests/support/stream_test_env.h"
#include <cstring>
#include <vector>

using namespace vxtest;

namespace {

// 1200 x 1000 RGBA8: 4.8 MB, one mapped block, and more than one refill piece.
constexpr int kBlocksWidth = 1200, kBlocksHeight = 1000;

void writeRows(StreamImage& image, uint8_t value)
{
    for (int row = 0; row < image.height; ++row) {
        uint8_t* line = image.getLine(row, false);
        ASSERT_NE(line, nullptr);
        std::memset(line, value, size_t(image.width) * 4);
        image.unlockLine(row);
    }
}

// The first row that differs from the fill pixel, -1 for none.
int firstRowNotFilled(StreamImage& image, const uint8_t (&fill)[4])
{
    for (int row = 0; row < image.height; ++row) {
        const uint8_t* line = image.getLine(row, true);
        bool same = line != nullptr;
        for (int x = 0; same && x < image.width; ++x)
            same = std::memcmp(line + 4 * x, fill, 4) == 0;
        image.unlockLine(row);
        if (!same)
            return row;
    }
    return -1;
}

class StreamLargeBlocks : public StreamImageTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        StreamImageTest::SetUp();
        if (GetParam() > 0)
            cbl::ThreadPool::pool.start(GetParam());
    }
    void TearDown() override
    {
        cbl::ThreadPool::pool.stop();
        StreamImageTest::TearDown();
    }
};

TEST_P(StreamLargeBlocks, AGivenBackBlockComesBackWithTheNewImagesFill)
{
    const uint8_t white[4] = {255, 255, 255, 0}, clear[4] = {0, 0, 0, 255};
    const struct {
        int fillMode;
        const uint8_t (&fill)[4];
    } cases[] = {{1, white}, {2, clear}, {1, white}};
    for (const auto& c : cases) {
        {
            auto old = makeImage(kBlocksWidth, kBlocksHeight, tPixelType::pixRGBA8, 0);
            ASSERT_EQ(old->numBlocks, 1);
            writeRows(*old, 0x5a);
        }
        auto image = makeImage(kBlocksWidth, kBlocksHeight, tPixelType::pixRGBA8, c.fillMode);
        EXPECT_EQ(firstRowNotFilled(*image, c.fill), -1) << "fill mode " << c.fillMode;
    }
    // Lines copied in are the source's, whatever the block held before.
    {
        auto old = makeImage(kBlocksWidth, kBlocksHeight, tPixelType::pixRGBA8, 0);
        writeRows(*old, 0x11);
    }
    std::vector<uint8_t> source(size_t(kBlocksWidth) * 4 * kBlocksHeight, 0x77);
    std::vector<const uint8_t*> lines(kBlocksHeight);
    for (int r = 0; r < kBlocksHeight; ++r)
        lines[size_t(r)] = source.data() + size_t(r) * kBlocksWidth * 4;
    auto copied = makeImage(kBlocksWidth, kBlocksHeight, tPixelType::pixRGBA8, 0);
    copied->copyIn(lines.data(), size_t(kBlocksWidth) * 4);
    const uint8_t grey[4] = {0x77, 0x77, 0x77, 0x77};
    EXPECT_EQ(firstRowNotFilled(*copied, grey), -1);
}

TEST_P(StreamLargeBlocks, RefillSetsEveryLineOfEveryBlock)
{
    // Two blocks of unequal size, the second one short.
    DiskStreamImgManager::setBlockBytesOverride(uint32_t(kBlocksWidth) * 4 * 700);
    for (const int fillMode : {1, 3}) {
        auto image = makeImage(kBlocksWidth, kBlocksHeight, tPixelType::pixRGBA8, fillMode);
        ASSERT_EQ(image->numBlocks, 2);
        writeRows(*image, 0x33);
        image->refill();
        const uint8_t fill[4] = {255, 255, 255, uint8_t(fillMode == 3 ? 255 : 0)};
        EXPECT_EQ(firstRowNotFilled(*image, fill), -1) << "fill mode " << fillMode;
        EXPECT_FALSE(image->swapError);
    }
}

// Without a pool and with a pool of three workers running.
INSTANTIATE_TEST_SUITE_P(Workers, StreamLargeBlocks, ::testing::Values(0, 3));

} // namespace
