/*
 * Follows blocks through their whole life: filled, written, evicted to a swap file, read back,
 * cleared, refilled and destroyed with their image. The tests drive this by shrinking and growing
 * the block budget of DiskStreamImgManager, whose counters and budget are shared by all images,
 * and then compare the counters, the files in the folder and the bytes of the lines. Lines are
 * unlocked before an eviction is expected, because a lock pins the block. The last tests cover
 * registration and the budget derived from the memory size.
 */
#include "tests/support/stream_test_env.h"
#include "engine/imaging/stream/line_providers.h"
#include <cstring>
#include <fcntl.h>

using namespace vxtest;

namespace {

// 64 RGBA8 pixels a line, 4 lines a block, 3 blocks: small enough to swap thousands of times.
constexpr int kLifeWidth = 64, kLifeHeight = 12, kLifeStride = kLifeWidth * 4;

// Fixture for three-block images whose rows hold either a seeded pattern or the untouched fill, so
// a test can tell which content came back.
class StreamLifeCycle : public StreamImageTest {
protected:
    void SetUp() override
    {
        StreamImageTest::SetUp();
        // Must be set before an image is made, as the layout is worked out from it: 4 lines of 256
        // bytes give 1024-byte blocks.
        DiskStreamImgManager::setBlockBytesOverride(4 * kLifeStride);
    }
    static void writePattern(StreamImage& image, int row, uint8_t seed)
    {
        uint8_t* line = image.getLine(row, false);
        ASSERT_NE(line, nullptr);
        // The sum wraps at 256. Raising the seed by one changes every byte of the row, so content
        // left from an earlier round cannot pass for the latest.
        for (int i = 0; i < kLifeStride; ++i)
            line[i] = uint8_t(seed + i * 7 + row);
        image.unlockLine(row);
    }
    static bool hasPattern(StreamImage& image, int row, uint8_t seed)
    {
        // Asking for the line read-only leaves the block unmarked, so checking a row does not
        // cause a later write to disk. A null line counts as a mismatch.
        const uint8_t* line = image.getLine(row, true);
        bool same = line != nullptr;
        for (int i = 0; same && i < kLifeStride; ++i)
            same = line[i] == uint8_t(seed + i * 7 + row);
        image.unlockLine(row);
        return same;
    }
    static bool holdsFill(StreamImage& image, int row)
    {
        const uint8_t* line = image.getLine(row, true);
        bool fill = line != nullptr;
        // Expected bytes are 255, 255, 255, 0 for each pixel.
        for (int i = 0; fill && i < kLifeStride; ++i)
            fill = line[i] == ((i % 4 == 3) ? 0 : 255); // fill mode 1: opaque white
        image.unlockLine(row);
        return fill;
    }
    std::unique_ptr<StreamImage> image3() { return makeImage(kLifeWidth, kLifeHeight, tPixelType::pixRGBA8, 1); }
};

} // namespace

TEST_F(StreamLifeCycle, PatternsSurviveEvictionAtAOneBlockBudget)
{
    auto image = image3();
    ASSERT_EQ(image->numBlocks, 3);
    DiskStreamImgManager::setAllowedMemoryBlocks(1);
    // Steps of 5 modulo 12 visit each row once per round in the order 0, 5, 10, 3, 8, 1 and so on.
    // Neighbours in that order lie in different blocks, so with room for one block every write
    // forces a swap.
    for (int round = 0; round < 3; ++round)
        for (int row = 0; row < kLifeHeight; ++row)
            writePattern(*image, (row * 5) % kLifeHeight, uint8_t(round));
    EXPECT_LE(DiskStreamImgManager::numBlocksInMemory, 1);
    // Seed 2 is that of the last round; anything older would be a stale copy from disk.
    for (int row = kLifeHeight - 1; row >= 0; --row)
        EXPECT_TRUE(hasPattern(*image, row, 2)) << row;
    EXPECT_GT(DiskStreamImgManager::totalSwappedOut, 0);
    EXPECT_GT(DiskStreamImgManager::totalSwappedIn, 0);
    // Each row is unlocked before the next is requested, so the resident block can always make way
    // and no load has to exceed the budget.
    EXPECT_EQ(DiskStreamImgManager::overBudgetLoads, 0);
    EXPECT_LE(DiskStreamImgManager::peakBlocksInMemory, 1);
    EXPECT_FALSE(image->swapError);
}

TEST_F(StreamLifeCycle, ReadOnlyBlocksAreNeverWritten)
{
    auto image = image3();
    DiskStreamImgManager::setAllowedMemoryBlocks(1);
    for (int round = 0; round < 3; ++round)
        for (int row = 0; row < kLifeHeight; ++row)
            EXPECT_TRUE(holdsFill(*image, row));
    EXPECT_EQ(DiskStreamImgManager::totalSwappedOut, 0);
    EXPECT_TRUE(filesIn(folder).empty());
    // Three rounds over three blocks with room for one: more than the three first loads shows that
    // blocks were dropped and filled again without a file.
    EXPECT_GT(DiskStreamImgManager::totalCacheMisses, 3);

    // A block read back from its slot and only read again is dropped, not rewritten.
    writePattern(*image, 0, 9);
    // Pushes block 0, the only written one, to its slot, which sets the count the following reads
    // must not raise.
    DiskStreamImgManager::setAllowedMemoryBlocks(0);
    const int64_t written = DiskStreamImgManager::totalSwappedOut;
    ASSERT_EQ(written, 1);
    DiskStreamImgManager::setAllowedMemoryBlocks(1);
    // The result is ignored because row 0 now holds the pattern, not the fill; only the loads and
    // evictions matter.
    for (int round = 0; round < 3; ++round)
        for (int row = 0; row < kLifeHeight; ++row)
            (void)holdsFill(*image, row);
    EXPECT_EQ(DiskStreamImgManager::totalSwappedOut, written);
    EXPECT_TRUE(hasPattern(*image, 0, 9));
}

TEST_F(StreamLifeCycle, ClearForgetsWrittenAndSwappedContent)
{
    auto image = image3();
    DiskStreamImgManager::setAllowedMemoryBlocks(1);
    for (int row = 0; row < kLifeHeight; ++row)
        writePattern(*image, row, 3);
    // Blocks 0 and 1 are on disk by now and block 2 is in memory, so clear has to forget both
    // kinds of content.
    image->clear();
    EXPECT_EQ(image->residentBlocks, 0);
    for (int row = 0; row < kLifeHeight; ++row)
        EXPECT_TRUE(holdsFill(*image, row)) << row;
    // The files stay open for reuse.
    EXPECT_EQ(filesIn(folder).size(), 1u);
    writePattern(*image, 5, 4);
    EXPECT_TRUE(hasPattern(*image, 5, 4));
}

// Refill forgets the content like clear, but the blocks in memory stay there; a refilled
// block is written back to its slot only after it is written again.
TEST_F(StreamLifeCycle, RefillForgetsContentAndKeepsResidentBlocks)
{
    auto image = image3();
    DiskStreamImgManager::setAllowedMemoryBlocks(2);
    for (int row = 0; row < kLifeHeight; ++row)
        writePattern(*image, row, 3); // one block ends on disk
    ASSERT_EQ(image->residentBlocks, 2);
    // Looks up the absent block instead of assuming an eviction order; a null entry in blocks
    // means not in memory.
    int onDisk = -1;
    for (int b = 0; b < image->numBlocks; ++b)
        if (!image->blocks[size_t(b)])
            onDisk = b;
    ASSERT_GE(onDisk, 0);
    const int inMemory = DiskStreamImgManager::numBlocksInMemory;
    const int64_t misses = DiskStreamImgManager::totalCacheMisses;
    image->refill();
    EXPECT_EQ(image->residentBlocks, 2);
    EXPECT_EQ(DiskStreamImgManager::numBlocksInMemory, inMemory);
    // The resident blocks are read first. Touching the absent one would add a miss and evict
    // another block before the miss count is compared.
    for (int row = 0; row < kLifeHeight; ++row) {
        if (row / 4 != onDisk) {
            EXPECT_TRUE(holdsFill(*image, row)) << row;
        }
    }
    EXPECT_EQ(DiskStreamImgManager::totalCacheMisses, misses) << "resident blocks are read without a load";
    // This block still has its old pattern in a slot, so finding the fill shows that refill made
    // the slot's content void.
    for (int row = onDisk * 4; row < onDisk * 4 + 4; ++row)
        EXPECT_TRUE(holdsFill(*image, row)) << "the block that was on disk, row " << row;

    const int64_t written = DiskStreamImgManager::totalSwappedOut;
    DiskStreamImgManager::setAllowedMemoryBlocks(0);
    EXPECT_EQ(DiskStreamImgManager::totalSwappedOut, written) << "unwritten refilled blocks are dropped";
    DiskStreamImgManager::setAllowedMemoryBlocks(2);
    // Row 9 lies in block 2, so exactly one block is written out, and the unwritten row 8 travels
    // with it still holding the fill.
    writePattern(*image, 9, 5);
    DiskStreamImgManager::setAllowedMemoryBlocks(0);
    EXPECT_EQ(DiskStreamImgManager::totalSwappedOut, written + 1);
    DiskStreamImgManager::setAllowedMemoryBlocks(2);
    EXPECT_TRUE(hasPattern(*image, 9, 5));
    EXPECT_TRUE(holdsFill(*image, 8));
    EXPECT_FALSE(image->swapError);
}

TEST_F(StreamLifeCycle, FilesAppearAtTheFirstEvictionOfAModifiedBlockAndGoWithTheImage)
{
    // A foreign file in the swap folder, there to show that removing an image's files leaves
    // others alone. It is counted in all the sizes below.
    const int stranger = ::open((folder + "/unrelated").c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(stranger, 0);
    ::close(stranger);
    {
        auto image = image3();
        DiskStreamImgManager::setAllowedMemoryBlocks(1);
        writePattern(*image, 0, 1);
        EXPECT_EQ(filesIn(folder).size(), 1u) << "nothing evicted yet";
        writePattern(*image, 4, 1); // evicts block 0, which was written
        const std::string swapName = swapPath(*image, 0);
        struct stat st {};
        ASSERT_EQ(::stat(swapName.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 077, 0u) << "owner only";
        EXPECT_EQ(st.st_uid, ::geteuid());
        auto other = image3();
        // The budget is shared between images: this write evicts block 1 of the first image into
        // its existing file, and the next one evicts block 2 of the second image, which creates
        // the third file.
        writePattern(*other, 8, 2);
        writePattern(*other, 0, 2);
        EXPECT_EQ(filesIn(folder).size(), 3u);
        other.reset();
        EXPECT_EQ(filesIn(folder).size(), 2u);
        // Destroying the second image must not disturb what the first has on disk.
        EXPECT_TRUE(hasPattern(*image, 0, 1));
    }
    EXPECT_EQ(filesIn(folder), std::set<std::string>{"unrelated"});
    EXPECT_EQ(DiskStreamImgManager::numBlocksInMemory, 0);
    EXPECT_EQ(DiskStreamImgManager::numberOfImages, 0);
}

TEST_F(StreamLifeCycle, LockedBlocksStayAndAMissLoadsOverBudget)
{
    auto image = image3();
    DiskStreamImgManager::setAllowedMemoryBlocks(1);
    uint8_t* first = image->getLine(0, false);
    ASSERT_NE(first, nullptr);
    first[0] = 77;
    uint8_t* second = image->getLine(4, false); // block 0 is locked: loads beyond the budget
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(DiskStreamImgManager::numBlocksInMemory, 2);
    EXPECT_EQ(DiskStreamImgManager::overBudgetLoads, 1);
    DiskStreamImgManager::setAllowedMemoryBlocks(0);
    EXPECT_EQ(DiskStreamImgManager::numBlocksInMemory, 2) << "locked blocks are never evicted";
    EXPECT_EQ(first[0], 77);
    image->unlockLine(0);
    image->unlockLine(4);
    // The same call evicted nothing while the locks were held; with both gone it empties memory.
    DiskStreamImgManager::setAllowedMemoryBlocks(0);
    EXPECT_EQ(DiskStreamImgManager::numBlocksInMemory, 0);
}

TEST_F(StreamLifeCycle, LineProvidersGetForWritingAndUnlock)
{
    auto image = image3();
    uint8_t* line = cbl::getLineDSImage(image.get(), 6);
    ASSERT_NE(line, nullptr);
    // Row 6 is in block 1, and the provider leaves it locked until unlockLineDS is called.
    EXPECT_EQ(image->lockCountSum(1), 1);
    line[3] = 5;
    cbl::unlockLineDS(image.get(), 6);
    EXPECT_EQ(image->lockCountSum(1), 0);
    EXPECT_EQ(cbl::getLineDSImage(image.get(), kLifeHeight), nullptr);
    DiskStreamImgManager::setAllowedMemoryBlocks(0);
    EXPECT_EQ(DiskStreamImgManager::totalSwappedOut, 1) << "a provider's line counts as written";
    line = image->getLine(6, true);
    EXPECT_EQ(line[3], 5);
    image->unlockLine(6);
}

TEST_F(StreamImageTest, RegisteringBeforeInitialiseThrows)
{
    // The image is built directly, not through makeImage, so that registration is a separate step
    // that can be seen to throw and leave the image count at zero.
    DiskStreamImgManager::shutdown();
    StreamImage image(2, 2, tPixelType::pixRGBA8, 0);
    image.init();
    EXPECT_THROW(DiskStreamImgManager::registerImage(&image), std::logic_error);
    EXPECT_EQ(DiskStreamImgManager::numberOfImages, 0);
}

TEST_F(StreamImageTest, BudgetFollowsTheMemorySize)
{
    struct Case { uint64_t memory; int blocks; };
    // With blocks of 32,768,000 bytes the rows fit three quarters of memory below 2 GiB and two
    // thirds from there on, which is why the budget drops from 49 to 43 at that border. The result
    // is never under 4 here, and 160 GiB gives less than the 3495 of a two-thirds share.
    const Case cases[] = {
        {128ull << 20, 4},         {256ull << 20, 6},         {1ull << 30, 24},
        {(2ull << 30) - 1, 49},    {2ull << 30, 43},          {8ull << 30, 174},
        {16ull << 30, 349},        {160ull << 30, 3276},      {1ull << 20, 4}, // floor of 128 MiB
    };
    for (const Case& c : cases) {
        DiskStreamImgManager::setMemorySizeOverride(c.memory);
        DiskStreamImgManager::updateAllowedMemoryBlocks(0);
        EXPECT_EQ(DiskStreamImgManager::allowedBlocksInMemory, c.blocks) << c.memory;
    }
}

TEST_F(StreamImageTest, UpdatingTheBudgetEvictsDownToIt)
{
    DiskStreamImgManager::setBlockBytesOverride(1024);
    auto image = makeImage(16, 200, tPixelType::pixRGBA8, 0); // 16 lines a block, 13 blocks
    DiskStreamImgManager::setAllowedMemoryBlocks(100);
    for (int row = 0; row < 200; ++row) {
        image->getLine(row, false)[0] = uint8_t(row);
        image->unlockLine(row);
    }
    EXPECT_EQ(DiskStreamImgManager::numBlocksInMemory, 13);
    // Gives 4 blocks although blocks are only 1024 bytes here: the budget does not grow when the
    // block size is overridden.
    DiskStreamImgManager::setMemorySizeOverride(128ull << 20);
    DiskStreamImgManager::updateAllowedMemoryBlocks(0);
    EXPECT_EQ(DiskStreamImgManager::numBlocksInMemory, 4);
    for (int row = 0; row < 200; ++row) {
        ASSERT_EQ(image->getLine(row, true)[0], uint8_t(row));
        image->unlockLine(row);
    }
}
