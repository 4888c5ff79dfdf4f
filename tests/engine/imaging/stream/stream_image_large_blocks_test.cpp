// Blocks large enough to be mapped from the system: a block made for an image after another
// image of the same size gave its blocks back shows the new image's fill or lines, never the
// old pixels, a refill leaves every line of every block at the fill, and blocks brought in ahead
// hold what a reader would find, with and without a pool.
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

TEST_P(StreamLargeBlocks, BringInMakesTheRangesBlocksResidentAsAReaderWould)
{
    // Block 0 of 875 lines (more than one fill piece), block 1 of the last 125.
    DiskStreamImgManager::setBlockBytesOverride(uint32_t(kBlocksWidth) * 4 * 875);
    const uint8_t written[4] = {0x44, 0x44, 0x44, 0x44}, later[4] = {0x66, 0x66, 0x66, 0x66};
    for (const int fillMode : {1, 3}) {
        auto image = makeImage(kBlocksWidth, kBlocksHeight, tPixelType::pixRGBA8, fillMode);
        ASSERT_EQ(image->numBlocks, 2);
        for (int row = 875; row < kBlocksHeight; ++row) {
            uint8_t* line = image->getLine(row, false);
            ASSERT_NE(line, nullptr);
            std::memset(line, 0x44, size_t(kBlocksWidth) * 4);
            image->unlockLine(row);
        }
        ASSERT_TRUE(image->swapOut(1));
        ASSERT_EQ(image->residentBlocks, 0);
        // Ranges outside the image or empty bring nothing in.
        image->bringIn(-40, 0);
        image->bringIn(kBlocksHeight, kBlocksHeight + 10);
        image->bringIn(500, 500);
        EXPECT_EQ(image->residentBlocks, 0) << "fill mode " << fillMode;

        image->bringIn(870, 880);
        EXPECT_EQ(image->residentBlocks, 2);
        const uint8_t fill[4] = {255, 255, 255, uint8_t(fillMode == 3 ? 255 : 0)};
        for (int row = 0; row < kBlocksHeight; ++row) {
            const uint8_t* line = image->getLine(row, true);
            ASSERT_NE(line, nullptr);
            const uint8_t(&want)[4] = row < 875 ? fill : written;
            bool same = true;
            for (int x = 0; same && x < kBlocksWidth; ++x)
                same = std::memcmp(line + 4 * x, want, 4) == 0;
            image->unlockLine(row);
            ASSERT_TRUE(same) << "row " << row << ", fill mode " << fillMode;
        }
        // A line written after the block came in this way is kept when the block goes out.
        uint8_t* line = image->getLine(10, false);
        ASSERT_NE(line, nullptr);
        std::memset(line, 0x66, size_t(kBlocksWidth) * 4);
        image->unlockLine(10);
        ASSERT_TRUE(image->swapOut(0));
        const uint8_t* back = image->getLine(10, true);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(std::memcmp(back, later, 4), 0);
        EXPECT_EQ(std::memcmp(back + 4 * (kBlocksWidth - 1), later, 4), 0);
        image->unlockLine(10);
        EXPECT_FALSE(image->swapError);
    }
}

// Without a pool and with a pool of three workers running.
INSTANTIATE_TEST_SUITE_P(Workers, StreamLargeBlocks, ::testing::Values(0, 3));

} // namespace
