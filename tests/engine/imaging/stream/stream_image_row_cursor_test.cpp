// The row cursor over a stream image: same bytes as the image, at most two blocks locked, all
// released, held blocks never evicted, and many cursors at once under a tight budget.
#include "engine/imaging/stream/stream_row_cursor.h"
#include "tests/support/stream_test_env.h"
#include <algorithm>
#include <random>
#include <thread>
#include <vector>

using namespace vxtest;
using cbl::VXRenderer::StreamRowCursor;

namespace {

// Lines of 128 bytes, 16 lines a block (the smallest block a cursor holds), 5 blocks, the last
// one short.
constexpr int kCursorWidth = 32, kCursorHeight = 70, kCursorStride = kCursorWidth * 4, kLines = StreamRowCursor::kMaxWindowRows;

// The factors keep rows apart: at the same position, no two rows of the three images used here
// share a byte, so a line from a wrong row or image fails at once. Image 1, row 2, byte 3 is 101 +
// 26 + 21 = 148.
uint8_t patternByte(int image, int row, int i) { return uint8_t(image * 101 + row * 13 + i * 7); }

bool rowMatches(const uint8_t* line, int image, int row)
{
    // A null line counts as a mismatch, so callers can pass the result of getLine straight in.
    if (!line)
        return false;
    for (int i = 0; i < kCursorStride; ++i)
        if (line[i] != patternByte(image, row, i))
            return false;
    return true;
}

int lockedBlocks(const StreamImage& image)
{
    int n = 0;
    // Counts blocks, not locks: a block locked several times adds one.
    for (int b = 0; b < image.numBlocks; ++b)
        n += image.lockCountSum(b) != 0;
    return n;
}

class RowCursor : public StreamImageTest {
protected:
    void SetUp() override
    {
        StreamImageTest::SetUp();
        DiskStreamImgManager::setBlockBytesOverride(kLines * kCursorStride);
    }

    // Rows are written through the image itself, which marks the blocks as written, so evicted
    // ones go to disk and must come back intact.
    static std::unique_ptr<StreamImage> patterned(int index)
    {
        auto image = makeImage(kCursorWidth, kCursorHeight, tPixelType::pixRGBA8);
        for (int r = 0; r < kCursorHeight; ++r) {
            uint8_t* line = image->getLine(r, false);
            for (int i = 0; i < kCursorStride; ++i)
                line[i] = patternByte(index, r, i);
            image->unlockLine(r);
        }
        return image;
    }
};

TEST_F(RowCursor, ReadsEveryRowAsTheImageHoldsItAndLocksAtMostTwoBlocks)
{
    auto image = patterned(0);
    ASSERT_EQ(image->linesPerBlock, kLines);
    {
        StreamRowCursor rows;
        ASSERT_TRUE(rows.attach(image.get()));
        EXPECT_EQ(rows.width, kCursorWidth);
        EXPECT_EQ(rows.height, kCursorHeight);
        // Windows of four rows forwards, backwards and across every block edge.
        std::vector<int> starts;
        // A window starting at row 13 covers rows 13 to 16 and so straddles blocks 0 and 1. The
        // backward steps of 3 make windows overlap by one row.
        for (int r = 0; r + 4 <= kCursorHeight; ++r)
            starts.push_back(r);
        for (int r = kCursorHeight - 4; r >= 0; r -= 3)
            starts.push_back(r);
        for (int r0 : starts) {
            // There is no unlock per row: the cursor keeps its blocks locked between calls and
            // gives them up when it moves on, is released, attached elsewhere or destroyed.
            for (int k = 0; k < 4; ++k)
                ASSERT_TRUE(rowMatches(rows.getLine(r0 + k, true), 0, r0 + k)) << r0 + k;
            ASSERT_LE(lockedBlocks(*image), 2) << r0;
            ASSERT_GE(lockedBlocks(*image), 1) << r0;
        }
        rows.release();
        EXPECT_EQ(lockedBlocks(*image), 0);
        // Released, it reads again; the destructor releases.
        EXPECT_TRUE(rowMatches(rows.getLine(kCursorHeight - 1, true), 0, kCursorHeight - 1));
        EXPECT_EQ(lockedBlocks(*image), 1);
    }
    EXPECT_EQ(lockedBlocks(*image), 0);

    // Another image: the first one's blocks are given up.
    auto other = patterned(1);
    StreamRowCursor rows;
    ASSERT_TRUE(rows.attach(image.get()));
    rows.getLine(20, true);
    // Attaching must drop the lock on block 1 of the first image, taken for row 20, before
    // anything is read from the second.
    ASSERT_TRUE(rows.attach(other.get()));
    EXPECT_EQ(lockedBlocks(*image), 0);
    EXPECT_TRUE(rowMatches(rows.getLine(20, true), 1, 20));
    EXPECT_FALSE(rows.attach(nullptr));
    EXPECT_EQ(lockedBlocks(*other), 0);
}

TEST_F(RowCursor, BlocksTooSmallForAWindowAreNotHeld)
{
    // One line short of the largest window. attach then returns false but still remembers the
    // image, so a caller can reach it through image().
    DiskStreamImgManager::setBlockBytesOverride((kLines - 1) * kCursorStride);
    auto image = makeImage(kCursorWidth, kCursorHeight, tPixelType::pixRGBA8);
    StreamRowCursor rows;
    EXPECT_FALSE(rows.attach(image.get()));
    EXPECT_FALSE(rows.holds());
    EXPECT_EQ(rows.image(), image.get());
}

TEST_F(RowCursor, AHeldBlockIsNeverEvicted)
{
    auto image = patterned(0);
    auto other = patterned(1);
    DiskStreamImgManager::setAllowedMemoryBlocks(1);
    StreamRowCursor rows;
    ASSERT_TRUE(rows.attach(image.get()));
    // Row 17 lies in block 1, rows 16 to 31, which alone uses up the budget of one; the sweep
    // below has to load beyond it.
    const uint8_t* held = rows.getLine(17, true);
    ASSERT_TRUE(rowMatches(held, 0, 17));
    // Sweep the other image through the one-block budget several times.
    for (int pass = 0; pass < 3; ++pass)
        for (int r = 0; r < kCursorHeight; ++r) {
            ASSERT_TRUE(rowMatches(other->getLine(r, true), 1, r));
            other->unlockLine(r);
        }
    EXPECT_NE(image->blocks[1], nullptr);
    // The same address shows the block was neither moved nor reloaded, so a line pointer stays
    // usable while the cursor holds its block.
    EXPECT_EQ(rows.getLine(17, true), held);
    EXPECT_TRUE(rowMatches(rows.getLine(30, true), 0, 30)) << "a row of the held block";
    rows.release();
    EXPECT_EQ(lockedBlocks(*image), 0);
    EXPECT_FALSE(image->swapError);
}

// Every thread samples windows of 2 to 16 rows of three images through one cursor a run, as
// the render lines do, while the budget keeps evicting.
TEST_F(RowCursor, StressManyCursorsUnderATightBudget)
{
    std::vector<std::unique_ptr<StreamImage>> images;
    for (int i = 0; i < 3; ++i)
        images.push_back(patterned(i));
    // Three blocks of room for the fifteen of the three images, so threads keep pushing out each
    // other's blocks.
    DiskStreamImgManager::setAllowedMemoryBlocks(3);
    // hardware_concurrency may return 0 when the number is unknown; the lower bound still gives
    // two threads.
    const int threads = int(std::clamp(std::thread::hardware_concurrency(), 2u, 8u));
    // Each thread adds only to its own element and the totals are read after the joins, so no
    // atomics are needed.
    std::vector<int> mismatches(size_t(threads), 0);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            // Each thread takes a slot number of its own, from 1 up, before it locks its first
            // block.
            cbl::threadPoolSlot = t + 1;
            // Fixed seeds repeat the same windows in each run of the test, though the threads'
            // interleaving still varies.
            std::mt19937 rng(77 + t);
            for (int run = 0; run < 300; ++run) {
                const int im = int(rng() % 3);
                // Lives for one run, so its destructor returns the locks before the next image is
                // picked.
                StreamRowCursor rows;
                if (!rows.attach(images[size_t(im)].get())) {
                    ++mismatches[size_t(t)];
                    continue;
                }
                int centre = int(rng() % kCursorHeight);
                for (int s = 0; s < 40; ++s) {
                    const int n = 2 + int(rng() % 15);
                    // The centre drifts by -3 to 3 rows, and the upper bound keeps the window
                    // inside the image: with n = 16 it starts at row 54 at most and ends at row
                    // 69.
                    centre = std::clamp(centre + int(rng() % 7) - 3, 0, kCursorHeight - n);
                    for (int k = 0; k < n; ++k)
                        mismatches[size_t(t)] += !rowMatches(rows.getLine(centre + k, true), im, centre + k);
                }
            }
        });
    for (std::thread& t : pool)
        t.join();
    for (int t = 0; t < threads; ++t)
        EXPECT_EQ(mismatches[size_t(t)], 0) << "thread " << t;
    for (const auto& image : images) {
        EXPECT_EQ(lockedBlocks(*image), 0);
        EXPECT_FALSE(image->swapError);
    }
    // Confirms that blocks really were read back from disk; without that the matches would say
    // nothing about eviction.
    EXPECT_GT(DiskStreamImgManager::totalSwappedIn, 0);
}

} // namespace
