// Stream images of these tests swap into a private folder under a manager set up once.
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <unistd.h>

namespace {

class StreamImageEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // mkdtemp writes the generated name over the six X characters, so the pattern has to be a
        // writable array and is copied to folder only after the call.
        char pattern[] = "/tmp/vx_kernels_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        cbl::VXRenderer::DiskStreamImgManager::setMemorySizeOverride(1ull << 30);
        // Widening the path one char at a time is enough because it holds ASCII characters only.
        cbl::VXRenderer::DiskStreamImgManager::initialize(std::wstring(folder.begin(), folder.end()) + L"/");
    }
    void TearDown() override
    {
        cbl::VXRenderer::DiskStreamImgManager::initialize(L"");
        cbl::VXRenderer::DiskStreamImgManager::setMemorySizeOverride(0);
        cbl::VXRenderer::DiskStreamImgManager::setBlockBytesOverride(0);
        // rmdir removes only an empty directory, so the entries are unlinked first.
        if (DIR* dir = ::opendir(folder.c_str())) {
            while (dirent* e = ::readdir(dir)) {
                const std::string n = e->d_name;
                if (n != "." && n != "..")
                    ::unlink((folder + "/" + n).c_str());
            }
            ::closedir(dir);
        }
        ::rmdir(folder.c_str());
    }

private:
    std::string folder;
};

// Runs before main and so registers the environment ahead of the first test; GoogleTest takes
// ownership and deletes it.
const auto* environment = ::testing::AddGlobalTestEnvironment(new StreamImageEnvironment);

} // namespace
