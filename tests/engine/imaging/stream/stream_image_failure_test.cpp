/*
 * Exercises a disk-backed image whose swap file is damaged, cannot be created or cannot be
 * written. The tests write a pattern into the first block, drop the memory budget to zero to force
 * it out, and read it back. Either the fill value returns because the content is lost, or the
 * pattern does because the block stayed in memory or was swapped properly. The image's error flag,
 * its resident block count and the manager's static counters show which path was taken.
 */
#include "tests/support/stream_test_env.h"
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <vector>

using namespace vxtest;

namespace {

// 4 lines of 256 bytes a block, 3 blocks, fill mode 1 (opaque white).
constexpr int kWidth = 64, kHeight = 12, kStride = kWidth * 4;

class SwapFailures : public StreamImageTest {
protected:
    void SetUp() override
    {
        StreamImageTest::SetUp();
        // Four lines of 256 bytes make 1024 bytes a block, so the 12 lines give three blocks.
        DiskStreamImgManager::setBlockBytesOverride(4 * kStride);
        image = makeImage(kWidth, kHeight, tPixelType::pixRGBA8, 1);
    }
    void TearDown() override
    {
        // The image goes first, while the environment set up by the base class still exists. After
        // a test that reset it already, this does nothing.
        image.reset();
        StreamImageTest::TearDown();
    }
    void writeBlock0()
    {
        for (int row = 0; row < 4; ++row) {
            uint8_t* line = image->getLine(row, false);
            for (int i = 0; i < kStride; ++i)
                line[i] = uint8_t(i * 13 + row);
            image->unlockLine(row);
        }
    }
    bool block0HasPattern()
    {
        bool same = true;
        for (int row = 0; row < 4; ++row) {
            const uint8_t* line = image->getLine(row, true);
            // A mismatch ends the comparing but not the outer loop, so each line that was taken is
            // also unlocked.
            for (int i = 0; same && i < kStride; ++i)
                same = line[i] == uint8_t(i * 13 + row);
            image->unlockLine(row);
        }
        return same;
    }
    bool block0HoldsFill()
    {
        bool fill = true;
        for (int row = 0; row < 4; ++row) {
            const uint8_t* line = image->getLine(row, true);
            for (int i = 0; fill && i < kStride; ++i)
                fill = line[i] == (i % 4 == 3 ? 0 : 255);
            image->unlockLine(row);
        }
        return fill;
    }
    // Asks for all blocks to leave memory. One whose write fails stays resident, which the tests
    // below rely on.
    static void evictAll() { DiskStreamImgManager::setAllowedMemoryBlocks(0); }

    std::unique_ptr<StreamImage> image;
};

// Opens without truncating, so the bytes of the file beyond the patch stay as they were.
void overwrite(const std::string& path, off_t offset, const std::vector<uint8_t>& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), offset), ssize_t(bytes.size()));
    ::close(fd);
}

std::vector<uint8_t> lengthBytes(int32_t length)
{
    std::vector<uint8_t> v(4);
    std::memcpy(v.data(), &length, 4);
    return v;
}

} // namespace

TEST_F(SwapFailures, CorruptSlotsReadAsFillAndRaiseSwapError)
{
    struct Case { const char* what; std::vector<uint8_t> slot; };
    // A slot begins with a four-byte length, so s - 4 is the largest code that fits. s - 3 is one
    // too many, while s - 4 fits the slot but runs past the end of the shorter file.
    const int32_t s = int32_t(image->slotBytes());
    auto withLength = [](int32_t length, std::vector<uint8_t> code) {
        std::vector<uint8_t> v = lengthBytes(length);
        v.insert(v.end(), code.begin(), code.end());
        return v;
    };
    // The 15-byte code is well formed but decodes to 128 + 127 + 2 = 257 units, one more than the
    // 256 in a block. In the last row 0x7F announces 128 literal units and only two bytes follow.
    const std::vector<Case> cases = {
        {"zero length", lengthBytes(0)},
        {"negative length", lengthBytes(-5)},
        {"length of a whole slot", lengthBytes(s - 3)},
        {"length past the end of the file", lengthBytes(s - 4)},
        {"packet past the block", withLength(15, {0xFF, 1, 1, 1, 1, 0xFE, 2, 2, 2, 2, 0x81, 3, 3, 3, 3})},
        {"input ends mid-packet", withLength(3, {0x7F, 1, 2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        image->clear();
        image->swapError = false;
        writeBlock0();
        evictAll();
        ASSERT_FALSE(image->swapError);
        // The block has to be gone from memory, or the read below would never touch the patched
        // file.
        ASSERT_EQ(image->residentBlocks, 0);
        overwrite(swapPath(*image, 0), 0, c.slot);
        const int64_t failures = DiskStreamImgManager::swapFailures;
        EXPECT_TRUE(block0HoldsFill());
        EXPECT_TRUE(image->swapError);
        // Four lines are read but only one failure is counted, so the block is filled once and
        // then served from memory.
        EXPECT_EQ(DiskStreamImgManager::swapFailures, failures + 1);
    }
}

TEST_F(SwapFailures, MissingSwapFolderKeepsTheBlockUntilAWriteSucceeds)
{
    const std::string missing = folder + "/later";
    DiskStreamImgManager::tempfilepath = std::wstring(missing.begin(), missing.end()) + L"/";
    writeBlock0();
    evictAll();
    EXPECT_TRUE(image->swapError);
    EXPECT_GE(DiskStreamImgManager::swapFailures, 1);
    EXPECT_EQ(image->residentBlocks, 1) << "the only copy stays in memory";
    EXPECT_TRUE(block0HasPattern());

    ASSERT_EQ(::mkdir(missing.c_str(), 0700), 0);
    evictAll();
    EXPECT_EQ(image->residentBlocks, 0) << "the next eviction retries";
    EXPECT_TRUE(block0HasPattern());
    // Destroying the image has to remove its swap file, which the listing checks.
    image.reset();
    EXPECT_TRUE(filesIn(missing).empty());
    ::rmdir(missing.c_str());
}

TEST_F(SwapFailures, FailedWriteKeepsContentAndTheNextEvictionRetries)
{
    writeBlock0();
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Exceeding the file size limit raises SIGXFSZ, which ends the process by default. When
    // ignored, the write fails with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, so an unprivileged process can raise it again.
    struct rlimit tiny = old;
    tiny.rlim_cur = 2; // the length itself no longer fits
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
    // Nothing but the eviction runs under the limit. It is lifted before the checks, whose output
    // would hit it too when sent to a file.
    evictAll();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(image->swapError);
    EXPECT_EQ(DiskStreamImgManager::swapFailures, 1);
    EXPECT_EQ(image->residentBlocks, 1);
    EXPECT_EQ(DiskStreamImgManager::totalSwappedOut, 0);
    EXPECT_TRUE(block0HasPattern());

    evictAll();
    EXPECT_EQ(image->residentBlocks, 0);
    EXPECT_EQ(DiskStreamImgManager::totalSwappedOut, 1);
    EXPECT_TRUE(block0HasPattern());
    EXPECT_EQ(DiskStreamImgManager::swapFailures, 1);
}

TEST_F(SwapFailures, PlantedSymlinkIsNeverWrittenThrough)
{
    const std::string victim = folder + "/victim";
    {
        const int fd = ::open(victim.c_str(), O_CREAT | O_WRONLY, 0600);
        ASSERT_EQ(::write(fd, "keep", 4), 4);
        ::close(fd);
    }
    // The link occupies the name the image will use for its own swap file.
    ASSERT_EQ(::symlink(victim.c_str(), swapPath(*image, 0).c_str()), 0);
    writeBlock0();
    evictAll();
    EXPECT_FALSE(image->swapError);
    struct stat st {};
    // lstat does not follow links, so a regular file here means the link itself was replaced.
    ASSERT_EQ(::lstat(swapPath(*image, 0).c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    ASSERT_EQ(::stat(victim.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 4);
    EXPECT_TRUE(block0HasPattern());
    image.reset();
    EXPECT_EQ(filesIn(folder), std::set<std::string>{"victim"});
}

TEST_F(SwapFailures, NameTakenByAFolderFailsWithoutLosingContent)
{
    const std::string taken = swapPath(*image, 0);
    ASSERT_EQ(::mkdir(taken.c_str(), 0700), 0);
    // The inner folder keeps the outer one from being removed as an empty directory, so the name
    // stays blocked.
    ASSERT_EQ(::mkdir((taken + "/inside").c_str(), 0700), 0);
    writeBlock0();
    evictAll();
    EXPECT_TRUE(image->swapError);
    EXPECT_EQ(image->residentBlocks, 1);
    EXPECT_TRUE(block0HasPattern());
    image.reset();
    struct stat st {};
    ASSERT_EQ(::stat((taken + "/inside").c_str(), &st), 0) << "what the image did not create stays";
    ::rmdir((taken + "/inside").c_str());
    ::rmdir(taken.c_str());
}
