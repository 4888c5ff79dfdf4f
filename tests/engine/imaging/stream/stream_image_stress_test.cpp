/*
 * Several threads read and rewrite rows of three small streamed images under a budget of one to
 * three memory blocks, and each row read is compared with a plain record of its last write.
 * runStress builds and registers the images, starts one worker per thread and joins them, then
 * checks rows, lock counts and swap counters from its own thread. A row belongs to exactly one
 * worker, so the shared Mirror needs no lock of its own. The blocks are what the workers really
 * contend for, since neighbouring rows of a block have different owners.
 */
#include "tests/support/stream_test_env.h"
#include <algorithm>
#include <random>
#include <thread>
#include <vector>

using namespace vxtest;

namespace {

// Lines of 128 bytes, 4 lines a block, 7 blocks an image (the last one short).
constexpr int kStressWidth = 32, kStressHeight = 26, kStressStride = kStressWidth * 4, kImages = 3;

// Arithmetic wraps at 256. Stamp 1 gives 31 at byte 0 and 31 + 14 = 45 at byte 2.
uint8_t expectedByte(uint32_t stamp, int i) { return uint8_t(stamp * 31 + uint32_t(i) * 7); }

struct Mirror {
    // stamp[image][row]: what the owning thread last wrote; 0 = never written.
    std::vector<std::vector<uint32_t>> stamp{kImages, std::vector<uint32_t>(kStressHeight, 0)};
};

// Stamp 0 stands for a row nobody has written, which must still show the fill: 0, 0, 0, 255 in
// each pixel.
bool lineMatches(const uint8_t* line, uint32_t stamp)
{
    for (int i = 0; i < kStressStride; ++i) {
        const uint8_t want = stamp == 0 ? (i % 4 == 3 ? 255 : 0) : expectedByte(stamp, i); // fill mode 2
        if (line[i] != want)
            return false;
    }
    return true;
}

// Each thread owns the rows r with (image * kStressHeight + r) % threads == index, so rows of one
// block belong to several threads and their counts and evictions interleave.
void worker(int index, int threads, std::vector<std::unique_ptr<StreamImage>>& images, Mirror& mirror,
            int operations, int* mismatches)
{
    // Set before the first getLine; the workers take slots 1 to threads, so none of them uses 0.
    cbl::threadPoolSlot = index + 1;
    // A fixed seed per index repeats each worker's choices from run to run; only the interleaving
    // varies.
    std::mt19937 rng(1000 + index);
    std::vector<std::pair<int, int>> own;
    // Rows are numbered through all images, 78 in total. With at most 32 threads every worker owns
    // at least two, so the modulo by own.size() below never divides by zero.
    for (int im = 0; im < kImages; ++im)
        for (int r = 0; r < kStressHeight; ++r)
            if ((im * kStressHeight + r) % threads == index)
                own.emplace_back(im, r);
    // Stamps are incremented before use, so even worker 0 starts at 1 and 0 keeps its meaning of
    // never written.
    uint32_t nextStamp = uint32_t(index) << 24;
    for (int op = 0; op < operations; ++op) {
        // Hold up to three own lines at once, like a 3-row window.
        const int held = 1 + int(rng() % 3);
        std::pair<int, int> rows[3];
        uint8_t* lines[3];
        bool write[3];
        // All lines are fetched and compared before this round writes anything, because the same
        // row may be drawn twice and the mirror must still describe what is in memory. A null line
        // counts as a mismatch.
        for (int h = 0; h < held; ++h) {
            rows[h] = own[rng() % own.size()];
            write[h] = rng() % 2 == 0;
            lines[h] = images[rows[h].first]->getLine(rows[h].second, !write[h]);
            if (!lines[h] || !lineMatches(lines[h], mirror.stamp[rows[h].first][rows[h].second]))
                ++*mismatches;
        }
        for (int h = 0; h < held; ++h) {
            if (write[h] && lines[h]) {
                // Several holds of one line: every holder sees the latest stamp.
                const uint32_t stamp = ++nextStamp;
                for (int i = 0; i < kStressStride; ++i)
                    lines[h][i] = expectedByte(stamp, i);
                mirror.stamp[rows[h].first][rows[h].second] = stamp;
            }
        }
        // One unlock for each getLine, also when a row was drawn twice; otherwise the lock sums
        // checked in runStress would not return to 0.
        for (int h = held - 1; h >= 0; --h)
            images[rows[h].first]->unlockLine(rows[h].second);
    }
}

void runStress(int threads, int budget, int operations)
{
    DiskStreamImgManager::setBlockBytesOverride(4 * kStressStride);
    std::vector<std::unique_ptr<StreamImage>> images;
    for (int i = 0; i < kImages; ++i) {
        auto image = std::make_unique<StreamImage>(kStressWidth, kStressHeight, tPixelType::pixRGBA8, 2);
        image->init();
        image->codingUnit = image->bytesPerPixel;
        DiskStreamImgManager::registerImage(image.get());
        images.push_back(std::move(image));
    }
    DiskStreamImgManager::setAllowedMemoryBlocks(budget);
    Mirror mirror;
    // Sized before the threads start, so the pointer each worker gets to its own element stays
    // valid.
    std::vector<int> mismatches(threads, 0);
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(worker, t, threads, std::ref(images), std::ref(mirror), operations, &mismatches[t]);
    // Joining makes the workers' writes to the mirror and the mismatch counts visible here, so
    // both can be read without a lock.
    for (auto& t : pool)
        t.join();
    for (int t = 0; t < threads; ++t)
        EXPECT_EQ(mismatches[t], 0) << "thread " << t;

    for (int im = 0; im < kImages; ++im) {
        for (int b = 0; b < images[im]->numBlocks; ++b)
            EXPECT_EQ(images[im]->lockCountSum(b), 0);
        for (int r = 0; r < kStressHeight; ++r) {
            const uint8_t* line = images[im]->getLine(r, true);
            ASSERT_NE(line, nullptr);
            EXPECT_TRUE(lineMatches(line, mirror.stamp[im][r])) << im << " " << r;
            images[im]->unlockLine(r);
        }
        EXPECT_FALSE(images[im]->swapError);
    }
    // Without swaps in both directions the row comparisons would say nothing about eviction and
    // reloading.
    EXPECT_GT(DiskStreamImgManager::totalSwappedOut, 0);
    EXPECT_GT(DiskStreamImgManager::totalSwappedIn, 0);
}

// hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 2.
int allThreads() { return int(std::clamp(std::thread::hardware_concurrency(), 2u, 32u)); }

} // namespace

TEST_F(StreamImageTest, StressAgainstAMirror)
{
    for (const int threads : {1, 2, allThreads()}) {
        // At budget 1 a single worker can hold rows from three different blocks, more than the
        // budget, and getLine must still deliver each line.
        for (const int budget : {1, 2, 3}) {
            SCOPED_TRACE(::testing::Message() << threads << " threads, budget " << budget);
            runStress(threads, budget, 1500);
            // A fatal assertion inside runStress leaves only that function, so the remaining
            // combinations are stopped here.
            if (HasFailure())
                return;
        }
    }
}
