/*
 * Checks cgroupMemoryLimit() against a made-up cgroup tree and physicalMemoryBytes() against the
 * running machine. The first takes the membership text and the mount folder as arguments, so the
 * fixture can build any hierarchy in a temporary folder. The second has no such inputs and is only
 * held to upper bounds: the installed memory and a temporarily lowered address-space limit.
 */
#include "platform/system/physical_memory.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using cbl::platform::cgroupMemoryLimit;

namespace {

// A fake cgroup mount made of plain folders and limit files.
class FakeCgroup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp() writes the final name into its argument, so this must be a writable array.
        char pattern[] = "/tmp/vx_cgroup_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override
    {
        // Files go first and folders in reverse order of creation, because rmdir() removes only
        // empty folders and put() records a parent before its children.
        for (auto it = files.rbegin(); it != files.rend(); ++it)
            ::unlink(it->c_str());
        for (auto it = dirs.rbegin(); it != dirs.rend(); ++it)
            ::rmdir(it->c_str());
        ::rmdir(root.c_str());
    }
    // Writes one file below root and creates the folders on its way. The relative path must start
    // with a slash, which the search skips by starting at 1: "/app/job/memory.max" makes root/app,
    // then root/app/job, then the file.
    void put(const std::string& relative, const std::string& text)
    {
        std::string path = root;
        size_t start = 1;
        for (size_t slash; (slash = relative.find('/', start)) != std::string::npos; start = slash + 1) {
            path = root + relative.substr(0, slash);
            // For a folder left by an earlier put() mkdir() fails, so each folder is recorded
            // once.
            if (::mkdir(path.c_str(), 0700) == 0)
                dirs.push_back(path);
        }
        std::ofstream(root + relative) << text;
        files.push_back(root + relative);
    }
    std::string root;
    std::vector<std::string> files, dirs;
};

} // namespace

TEST_F(FakeCgroup, UnifiedHierarchyTakesTheSmallestLimitUpwards)
{
    put("/app/memory.max", "max\n");
    put("/app/job/memory.max", "3000000000\n");
    put("/app/job/task/memory.max", "max\n");
    // "max" at the leaf and at /app sets no limit, so the value of the middle level counts.
    EXPECT_EQ(cgroupMemoryLimit("0::/app/job/task\n", root), 3000000000ull);
    // The mount's own top level takes part too, and its 1000 is below the 3000000000 further down.
    put("/memory.max", "1000\n");
    EXPECT_EQ(cgroupMemoryLimit("0::/app/job/task\n", root), 1000ull);
}

TEST_F(FakeCgroup, SeparateMemoryHierarchyIsRead)
{
    put("/memory/memory.limit_in_bytes", "9223372036854771712\n");
    put("/memory/box/memory.limit_in_bytes", "536870912\n");
    EXPECT_EQ(cgroupMemoryLimit("4:memory:/box\n3:cpuset:/\n0::/\n", root), 536870912ull);
    // The memory controller must also be found inside a comma-separated list.
    EXPECT_EQ(cgroupMemoryLimit("4:cpu,memory:/box\n", root), 536870912ull);
}

TEST_F(FakeCgroup, NoLimitAndBrokenTextGiveZero)
{
    put("/memory.max", "max\n");
    put("/odd/memory.max", "-5\n");
    // In order: no limit set, a negative limit, no text, a line without fields, a path without its
    // leading slash, and a group whose folder does not exist.
    const char* texts[] = {"0::/\n", "0::/odd\n", "", "garbage\n", "0::relative\n", "4:memory:/absent\n"};
    for (const char* text : texts)
        EXPECT_EQ(cgroupMemoryLimit(text, root), 0u) << text;
}

TEST(PhysicalMemory, IsAtMostTheMachineSize)
{
    const uint64_t machine = uint64_t(::sysconf(_SC_PHYS_PAGES)) * uint64_t(::sysconf(_SC_PAGESIZE));
    const uint64_t bytes = cbl::platform::physicalMemoryBytes();
    EXPECT_GT(bytes, 0u);
    EXPECT_LE(bytes, machine);
}

// Under an address-space limit the memory a process can use is that limit.
TEST(PhysicalMemory, IsAtMostTheAddressSpaceLimit)
{
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &saved), 0);
    constexpr uint64_t kLimit = uint64_t(8) << 30;
    // A soft limit cannot be set above the hard one, so setrlimit() would fail here.
    if (saved.rlim_max != RLIM_INFINITY && saved.rlim_max < kLimit) {
        GTEST_SKIP() << "the hard address-space limit is below 8 GB";
    }
    rlimit lowered = saved;
    lowered.rlim_cur = kLimit;
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &lowered), 0);
    const uint64_t bytes = cbl::platform::physicalMemoryBytes();
    // Restored before the checks, so that a failing one does not leave the rest of the test
    // process under the lowered limit.
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &saved), 0);
    EXPECT_GT(bytes, 0u);
    EXPECT_LE(bytes, kLimit);
}
