/*
 * Checks how an image is cut into lines, blocks and swap files, then sends written blocks to disk
 * and reads them back. Each test builds its image through makeImage, and the two swap tests write
 * through getLine, unlock, and set the budget to zero to force the block out. The unlock has to
 * come first, since a locked block is not evicted.
 */
#include "tests/support/stream_test_env.h"
#include <cstring>

using namespace vxtest;

TEST_F(StreamImageTest, LayoutTable)
{
    struct Case { int w, h; tPixelType type; uint32_t stride; int linesPerBlock, blocks, files; };
    // Worked row: 1001 RGBA8 pixels take 4004 bytes, rounded up to 4008; 32,768,000 / 4008 gives
    // 8175 whole lines, so 8185 lines need a second block holding the last 10.
    const Case cases[] = {
        {1, 1, tPixelType::pixRGBA8, 4, 8192000, 1, 1},
        {1000, 8192, tPixelType::pixRGBA8, 4000, 8192, 1, 1},          // exactly 32,768,000 bytes
        {1001, 8185, tPixelType::pixRGBA8, 4008, 8175, 2, 1},          // rounded to a multiple of 8
        {1001, 3, tPixelType::pixRGB8, 3003, 10911, 1, 1},             // small: stride kept
        {2100000, 1, tPixelType::pixRGBAFloat, 33600000, 1, 1, 1},     // a line longer than a block
        {4096001, 65, tPixelType::pixRGBA8, 16384008, 1, 65, 2},       // 65 blocks need two files
        {10923, 1001, tPixelType::pixRGB8, 32776, 999, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        auto image = makeImage(c.w, c.h, c.type);
        EXPECT_EQ(image->lineStride, c.stride);
        EXPECT_EQ(image->linesPerBlock, c.linesPerBlock);
        EXPECT_EQ(image->numBlocks, c.blocks);
        EXPECT_EQ(image->numSwapFiles, c.files);
        // The last block is sized for the lines it really has: 10 lines of 4008 bytes are 40,080.
        EXPECT_EQ(image->blockBytes.back(), int((c.h - (c.blocks - 1) * c.linesPerBlock) * c.stride));
        EXPECT_EQ(image->residentBlocks, 0);
    }
    EXPECT_EQ(DiskStreamImgManager::totalBlocks, 0) << "destroyed images leave the registry";
}

TEST_F(StreamImageTest, LineLongerThanABlockIsSwappedAndReadBack)
{
    auto image = makeImage(2100000, 1, tPixelType::pixRGBAFloat, 0);
    float* line = reinterpret_cast<float*>(image->getLine(0, false));
    ASSERT_NE(line, nullptr);
    // Quarters up to 249.75 are exact in a float, so the later check can compare with ==.
    for (int i = 0; i < 2100000 * 4; ++i)
        line[i] = float(i % 1000) * 0.25f;
    image->unlockLine(0);
    DiskStreamImgManager::setAllowedMemoryBlocks(0);
    ASSERT_EQ(image->residentBlocks, 0);
    ASSERT_EQ(DiskStreamImgManager::totalSwappedOut, 1);

    line = reinterpret_cast<float*>(image->getLine(0, true));
    ASSERT_NE(line, nullptr);
    bool same = true;
    for (int i = 0; i < 2100000 * 4 && same; ++i)
        same = line[i] == float(i % 1000) * 0.25f;
    EXPECT_TRUE(same);
    image->unlockLine(0);
    EXPECT_FALSE(image->swapError);
}

TEST_F(StreamImageTest, BlocksOfTheSecondGroupGoToTheSecondFile)
{
    // One line fills a block here, so row 64 is block 64, the first one past the 64 of file 0.
    auto image = makeImage(4096001, 65, tPixelType::pixRGBA8, 0);
    uint8_t* line = image->getLine(64, false);
    ASSERT_NE(line, nullptr);
    line[0] = 42;
    image->unlockLine(64);
    DiskStreamImgManager::setAllowedMemoryBlocks(0);
    EXPECT_FALSE(image->swapError);
    // Only block 64 was written, so file 0 is never created.
    EXPECT_EQ(filesIn(folder), std::set<std::string>{swapPath(*image, 1).substr(folder.size() + 1)});
    // Slot 0 of file 1: the 4-byte length, then the code.
    struct stat st {};
    ASSERT_EQ(::stat(swapPath(*image, 1).c_str(), &st), 0);
    EXPECT_GT(st.st_size, 4);
    EXPECT_LT(size_t(st.st_size), image->slotBytes());
    line = image->getLine(64, true);
    EXPECT_EQ(line[0], 42);
    image->unlockLine(64);
}
