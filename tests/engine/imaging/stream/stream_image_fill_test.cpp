/*
 * Checks what the lines of a stream image hold before anything is written and after a bulk copy:
 * fill values by pixel type and mode, null for rows outside the image, zeroed padding, and a
 * single fill when threads meet at a new block. Lines are taken with getLine and given back with
 * unlockLine, and the sum of lock counts has to return to 0. The manager's static counters show
 * how many blocks were brought into memory, so tests that compare them need a known starting
 * point.
 */
#include "engine/imaging/parallel/thread_slot.h"
#include "tests/support/stream_test_env.h"
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

using namespace vxtest;

namespace {

// Lays the components out as they sit in memory, in native byte order, so a pixel can be compared
// with a line bytewise.
template <typename C>
std::vector<uint8_t> bytesOf(std::initializer_list<C> components)
{
    std::vector<uint8_t> out(components.size() * sizeof(C));
    std::memcpy(out.data(), components.begin(), out.size());
    return out;
}

// Half bit patterns: 1.0 = 0x3C00.
constexpr uint16_t H0 = 0x0000, H1 = 0x3C00;

} // namespace

TEST_F(StreamImageTest, NeverWrittenLinesHoldTheFillValue)
{
    struct Case { tPixelType type; int mode; std::vector<uint8_t> pixel; };
    // Modes 1 and 3 give white, 0 and 2 black. In the integer types the fourth component is 0 in
    // modes 0 and 1 and full in 2 and 3; in the half and float types it is 1.0 in modes 0 and 1
    // and 0 in 2 and 3. For pixRGBA15 full means 32767 in the colours but 0xFFFF in the fourth
    // component.
    const std::vector<Case> cases = {
        {tPixelType::pixRGBA8, 0, bytesOf<uint8_t>({0, 0, 0, 0})},
        {tPixelType::pixRGBA8, 1, bytesOf<uint8_t>({255, 255, 255, 0})},
        {tPixelType::pixRGBA8, 2, bytesOf<uint8_t>({0, 0, 0, 255})},
        {tPixelType::pixRGBA8, 3, bytesOf<uint8_t>({255, 255, 255, 255})},
        {tPixelType::pixGray8, 0, bytesOf<uint8_t>({0})},
        {tPixelType::pixGray8, 1, bytesOf<uint8_t>({255})},
        {tPixelType::pixGray8, 2, bytesOf<uint8_t>({0})},
        {tPixelType::pixGray8, 3, bytesOf<uint8_t>({255})},
        {tPixelType::pixRGBA16, 0, bytesOf<uint16_t>({0, 0, 0, 0})},
        {tPixelType::pixRGBA16, 1, bytesOf<uint16_t>({65535, 65535, 65535, 0})},
        {tPixelType::pixRGBA16, 2, bytesOf<uint16_t>({0, 0, 0, 65535})},
        {tPixelType::pixRGBA16, 3, bytesOf<uint16_t>({65535, 65535, 65535, 65535})},
        {tPixelType::pixRGBA15, 0, bytesOf<uint16_t>({0, 0, 0, 0})},
        {tPixelType::pixRGBA15, 1, bytesOf<uint16_t>({32767, 32767, 32767, 0})},
        {tPixelType::pixRGBA15, 2, bytesOf<uint16_t>({0, 0, 0, 0xFFFF})},
        {tPixelType::pixRGBA15, 3, bytesOf<uint16_t>({32767, 32767, 32767, 0xFFFF})},
        {tPixelType::pixRGBAHalf, 0, bytesOf<uint16_t>({H0, H0, H0, H1})},
        {tPixelType::pixRGBAHalf, 1, bytesOf<uint16_t>({H1, H1, H1, H1})},
        {tPixelType::pixRGBAHalf, 2, bytesOf<uint16_t>({H0, H0, H0, H0})},
        {tPixelType::pixRGBAHalf, 3, bytesOf<uint16_t>({H1, H1, H1, H0})},
        {tPixelType::pixRGBAFloat, 0, bytesOf<float>({0.f, 0.f, 0.f, 1.f})},
        {tPixelType::pixRGBAFloat, 1, bytesOf<float>({1.f, 1.f, 1.f, 1.f})},
        {tPixelType::pixRGBAFloat, 2, bytesOf<float>({0.f, 0.f, 0.f, 0.f})},
        {tPixelType::pixRGBAFloat, 3, bytesOf<float>({1.f, 1.f, 1.f, 0.f})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.type) << " mode " << c.mode);
        for (const int width : {1, 5}) {
            auto image = makeImage(width, 3, c.type, c.mode);
            for (int row = 0; row < 3; ++row) {
                // Row 1 is taken for writing and the others read-only, because the fill has to be
                // there either way.
                const uint8_t* line = image->getLine(row, row != 1);
                ASSERT_NE(line, nullptr);
                for (int x = 0; x < width; ++x)
                    ASSERT_EQ(std::memcmp(line + x * c.pixel.size(), c.pixel.data(), c.pixel.size()), 0) << x;
                image->unlockLine(row);
            }
            EXPECT_EQ(image->lockCountSum(0), 0);
        }
    }
}

TEST_F(StreamImageTest, RowsOutsideTheImageGiveNullAndLockNothing)
{
    auto image = makeImage(4, 3, tPixelType::pixRGBA8, 0);
    // -1 and 3 lie right beside the valid rows 0 to 2. 1 << 30 times the 16 bytes of a line no
    // longer fits into 32 bits, so an offset computed before the range check would overflow.
    for (const int row : {-1, 3, -100000, 1 << 30}) {
        for (const bool readOnly : {true, false}) {
            EXPECT_EQ(image->getLine(row, readOnly), nullptr) << row;
            // Unlocking after a null line must change nothing, so a caller may pair the two calls
            // without a test.
            image->unlockLine(row);
        }
    }
    EXPECT_EQ(image->lockCountSum(0), 0);
    // A refused row must not bring in a block or count as a miss.
    EXPECT_EQ(image->residentBlocks, 0);
    EXPECT_EQ(DiskStreamImgManager::totalCacheMisses, 0);

    // A real get and unlock balance, and unlocking an outside row does not touch them.
    ASSERT_NE(image->getLine(2, true), nullptr);
    // Taking the same line twice counts two locks, and each needs its own unlock.
    ASSERT_NE(image->getLine(2, true), nullptr);
    image->unlockLine(-1);
    image->unlockLine(3);
    EXPECT_EQ(image->lockCountSum(0), 2);
    image->unlockLine(2);
    image->unlockLine(2);
    EXPECT_EQ(image->lockCountSum(0), 0);
}

// A copy into a new image: every line as given, the padding of wide lines zero, and the blocks
// counted like loaded ones, whatever the budget.
TEST_F(StreamImageTest, CopyInHoldsTheRowsAndCountsItsBlocks)
{
    struct Case { int width, height; uint32_t blockBytes; };
    // 48 bytes hold two lines of 20 but not three, so seven lines need four blocks. 13 pixels take
    // 52 bytes, padded to 56.
    const Case cases[] = {
        {5, 7, 0},    // one block
        {5, 7, 48},   // two lines of 20 bytes a block: four blocks, the last one short
        {13, 3, 32},  // a line longer than a block: padded to a multiple of 8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << ", blocks of " << c.blockBytes);
        DiskStreamImgManager::setBlockBytesOverride(c.blockBytes);
        // Run again for each case, since the counters below are compared with the blocks of this
        // image alone.
        DiskStreamImgManager::initialize(std::wstring(folder.begin(), folder.end()) + L"/");
        std::vector<std::vector<uint8_t>> rows(size_t(c.height), std::vector<uint8_t>(size_t(c.width) * 4));
        // The rows are separate allocations, so copyIn has to follow the pointers and cannot
        // assume one continuous buffer. The outer vector has its final size already, which keeps
        // the pointers valid.
        std::vector<const uint8_t*> table;
        for (int y = 0; y < c.height; ++y) {
            for (size_t i = 0; i < rows[size_t(y)].size(); ++i)
                rows[size_t(y)][i] = uint8_t(y * 31 + int(i));
            table.push_back(rows[size_t(y)].data());
        }
        // The white fill differs from the zeros expected in the padding, so bytes the copy failed
        // to set would show.
        auto image = makeImage(c.width, c.height, tPixelType::pixRGBA8, 1);
        image->copyIn(table.data(), size_t(c.width) * 4);
        EXPECT_EQ(image->residentBlocks, image->numBlocks);
        EXPECT_EQ(DiskStreamImgManager::numBlocksInMemory, image->numBlocks);
        EXPECT_EQ(DiskStreamImgManager::totalCacheMisses, image->numBlocks);
        for (int y = 0; y < c.height; ++y) {
            const uint8_t* line = image->getLine(y, true);
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(std::memcmp(line, rows[size_t(y)].data(), rows[size_t(y)].size()), 0) << y;
            for (size_t i = rows[size_t(y)].size(); i < image->lineStride; ++i)
                ASSERT_EQ(line[i], 0) << "padding of line " << y;
            image->unlockLine(y);
        }
        // Written content: an eviction keeps it.
        DiskStreamImgManager::setAllowedMemoryBlocks(0);
        EXPECT_EQ(image->residentBlocks, 0);
        DiskStreamImgManager::setAllowedMemoryBlocks(100);
        // The block has just left memory, so this line has to come back from the swap file. In the
        // second case it lies in the short last block.
        const uint8_t* last = image->getLine(c.height - 1, true);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(std::memcmp(last, rows.back().data(), rows.back().size()), 0);
        image->unlockLine(c.height - 1);
    }
}

// Threads that meet a new block at once: one fills it, the others wait for it and read the fill.
TEST_F(StreamImageTest, ThreadsMeetingANewBlockFillItOnce)
{
    auto image = makeImage(64, 64, tPixelType::pixRGBA16, 1);
    // The test depends on a single block: only then do all the threads meet at the same one.
    ASSERT_EQ(image->numBlocks, 1);
    constexpr int kThreads = 8;
    std::atomic<int> ready{0};
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Threads started by hand would all have slot 0. Each gets its own, numbered from 1
            // like pool workers.
            cbl::threadPoolSlot = t + 1;
            ++ready;
            // Spinning until all eight have started makes their first getLine calls fall close
            // together, which is the race under test.
            while (ready < kThreads) {
            }
            // The threads take rows 0, 8, up to 56, the even ones read-only and the odd ones for
            // writing.
            const auto* line = reinterpret_cast<const uint16_t*>(image->getLine(t * 8, t % 2 == 0));
            // A thread let through before the fill was complete could see something other than
            // 65535 in the first component.
            if (!line || line[0] != 65535 || line[3] != 0)
                ++wrong;
            image->unlockLine(t * 8);
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(wrong, 0);
    // Eight requests but one miss: the threads that waited are not counted as loading the block.
    EXPECT_EQ(DiskStreamImgManager::totalCacheMisses, 1);
    EXPECT_EQ(DiskStreamImgManager::numBlocksInMemory, 1);
    EXPECT_EQ(image->lockCountSum(0), 0);
}
