/*
 * Checks how a camera file finds its reader: first by extension, then by content. formatReading
 * imitates the host's search over the registered formats, using properties-only loads, so the
 * tests can ask which format ends up with a given file.
 */
#include "fixtures.h"
#include "raw_fixtures.h"

#include <gtest/gtest.h>

#include <string>

using namespace vxtest;

namespace {

const char kRaw[] = "RAW Camera File";

// The host's search: the format matching the extension first, then every loader in order.
std::string formatReading(const std::string& path)
{
    const auto& all = allFormats();
    // If the path has no dot, rfind gives npos, adding 1 wraps to 0, and the whole path is taken
    // as the extension.
    const std::string ext = path.substr(path.rfind('.') + 1);
    const int candidate = matchExtension(ext);
    const auto reads = [&](size_t id) {
        // Both 0 and 3000 count as not read. The load is attempted even for an entry that cannot
        // load, and canLoad then discards the answer.
        const int answer = load(all[id], path, nullptr, true).answer;
        return all[id].canLoad && answer != 0 && answer != 3000;
    };
    if (candidate >= 0 && reads(size_t(candidate)))
        return all[size_t(candidate)].name;
    // The candidate has already had its turn and is skipped. Order matters, since the first entry
    // that reads the file wins.
    for (size_t id = 0; id < all.size(); ++id)
        if (int(id) != candidate && reads(id))
            return all[id].name;
    return "";
}

// Payload of a JPEG APP1 segment: the six-byte Exif signature, then a complete TIFF structure.
std::vector<uint8_t> exifSegment()
{
    std::vector<uint8_t> app1{'E', 'x', 'i', 'f', 0, 0};
    const std::vector<uint8_t> tiff = sampleExifTiff(true);
    app1.insert(app1.end(), tiff.begin(), tiff.end());
    return app1;
}

} // namespace

TEST(RawMatching, CameraExtensionsPickTheRawEntry)
{
    for (const char* ext : {"dng", "cr2", "nef", "arw", "cr3", "orf", "rw2", "raf"}) {
        const int id = matchExtension(ext);
        ASSERT_GE(id, 0) << ext;
        EXPECT_EQ(allFormats()[size_t(id)].name, kRaw) << ext;
    }
}

TEST(RawMatching, ContentDecidesWhoReadsTheFile)
{
    // A JPEG from a camera, EXIF and all, renamed to .nef.
    const std::string jpeg = tempDir() + "/renamed.nef";
    writeFile(jpeg, jpegWithSegments(40, 30, {{0xE1, exifSegment()}}));
    TestImage dest(40, 30, 4);
    // The RAW entry must decline on both paths, otherwise the search would stop at the extension's
    // candidate and never reach the JPEG loader.
    EXPECT_EQ(loadRaw(jpeg, nullptr, true).answer, 0);
    EXPECT_EQ(loadRaw(jpeg, &dest, false).answer, 0);
    EXPECT_EQ(dest.linesTaken, 0);
    EXPECT_EQ(formatReading(jpeg), "JPEG Image");

    EXPECT_EQ(formatReading(dngFile("camera.dng")), kRaw);
    EXPECT_EQ(formatReading(dngFile("camera.nef")), kRaw) << "a DNG under another camera's extension";
}
