/*
 * Gives each test a temporary folder of its own, points the swap file manager at it and clears
 * both away afterwards. Tests create images through makeImage, which registers them with the
 * manager, and compare filesIn with swapPath to see what lies on disk.
 */
#pragma once
// A private swap folder and a freshly initialised manager per test.
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <dirent.h>
#include <memory>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace vxtest {

using cbl::tPixelType;
using cbl::VXRenderer::DiskStreamImgManager;
using cbl::VXRenderer::StreamImage;

inline std::set<std::string> filesIn(const std::string& folder)
{
    std::set<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (dirent* e = ::readdir(dir)) {
            const std::string n = e->d_name;
            if (n != "." && n != "..")
                names.insert(n);
        }
        ::closedir(dir);
    }
    return names;
}

class StreamImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's, so this must be a writable array. If it
        // fails, the test body is skipped but TearDown still runs, with an empty folder name that
        // lists no files.
        char pattern[] = "/tmp/vx_stream_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        DiskStreamImgManager::setMemorySizeOverride(1ull << 30);
        DiskStreamImgManager::initialize(std::wstring(folder.begin(), folder.end()) + L"/");
    }
    void TearDown() override
    {
        DiskStreamImgManager::initialize(L""); // deletes what a failed test left registered
        DiskStreamImgManager::setMemorySizeOverride(0);
        DiskStreamImgManager::setBlockBytesOverride(0);
        // rmdir removes only an empty folder, so the files go first.
        for (const std::string& n : filesIn(folder))
            ::unlink((folder + "/" + n).c_str());
        ::rmdir(folder.c_str());
    }

    // The creation sequence every creator follows.
    static std::unique_ptr<StreamImage> makeImage(int w, int h, tPixelType type, int fillMode = 0)
    {
        // The caller owns the image; the manager is handed a raw pointer, and only after init and
        // codingUnit are done.
        auto image = std::make_unique<StreamImage>(w, h, type, fillMode);
        image->init();
        image->codingUnit = image->bytesPerPixel;
        DiskStreamImgManager::registerImage(image.get());
        return image;
    }

    std::string swapPath(const StreamImage& image, int file) const
    {
        char name[64];
        // Process id and identity are in hex, the file number in decimal: 255, 16 and 0 give
        // ff_10_0.
        std::snprintf(name, sizeof name, "%llx_%llx_%d", static_cast<unsigned long long>(::getpid()),
                      static_cast<unsigned long long>(image.identity()), file);
        return folder + "/" + name;
    }

    std::string folder;
};

} // namespace vxtest
