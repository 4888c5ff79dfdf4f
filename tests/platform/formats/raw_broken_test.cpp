/*
 * Feeds damaged, foreign and oversized files to the RAW reader, then a good file with destinations
 * it cannot use. The broken inputs are written to the temporary folder, most of them cut from one
 * good DNG or made from a DngSpec without pixels. Each is loaded twice, for properties and in
 * full, because damage in the pixels shows up only in the full load.
 */
#include "raw_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vxtest;

namespace {

constexpr int kNotThisFormat = 0, kBadFile = 3000;

std::string cutFile(const std::string& name, const std::string& from, size_t keep)
{
    std::vector<uint8_t> bytes = readFile(from);
    // resize would pad a shorter file with zeros instead of cutting it, so the source must be
    // longer than `keep`.
    EXPECT_GT(bytes.size(), keep);
    bytes.resize(keep);
    const std::string path = tempDir() + "/" + name;
    writeFile(path, bytes);
    return path;
}

std::string oversized(const std::string& name, int width, int height)
{
    DngSpec spec;
    spec.width = width;
    spec.height = height;
    // The directory states the full size while no pixels are written, which keeps the file small
    // whatever the sides.
    spec.pixels = false;
    return dngFile(name, spec);
}

} // namespace

TEST(RawBrokenFiles, EachFailsWithItsAnswerAndTakesNoRows)
{
    const std::string good = dngFile("good.dng");
    const size_t size = readFile(good).size();
    const std::string text = tempDir() + "/text.nef";
    writeFile(text, {'h', 'e', 'l', 'l', 'o', '\n'});
    const std::string empty = tempDir() + "/empty.cr2";
    writeFile(empty, {});
    TestImage picture(8, 8, 4);
    // A PNG under a RAW extension: the answer has to come from the content, not from the name.
    const std::string png = tempDir() + "/picture.arw";
    ASSERT_NE(save(formatNamed("Portable Network Graphics (PNG)"), png, picture), 0);

    // The good file is 64 x 48 with 2 bytes per sample, 128 bytes a row. Dropping 2000 bytes
    // reaches into the last 16 rows; dropping 64 * 47 * 2 = 6016 leaves one row. The directory is
    // intact in both, so properties still load with 1.
    const struct {
        const char* what;
        std::string path;
        int properties, full; // answers of a properties-only and of a full load
    } cases[] = {
        {"missing file", tempDir() + "/missing.dng", kNotThisFormat, kNotThisFormat},
        {"empty file", empty, kNotThisFormat, kNotThisFormat},
        {"text", text, kNotThisFormat, kNotThisFormat},
        {"PNG", png, kNotThisFormat, kNotThisFormat},
        {"cut in its directory", cutFile("cutdir.dng", good, 60), kNotThisFormat, kNotThisFormat},
        {"cut in its pixels", cutFile("cutpixels.dng", good, size - 2000), 1, kBadFile},
        {"cut after one row", cutFile("cutrow.dng", good, size - 64 * 47 * 2), 1, kBadFile},
        // Refused before the decoder allocates for it.
        {"20000 x 15000 in a few bytes", oversized("huge.dng", 20000, 15000), kBadFile, kBadFile},
        // Sides over 64000 the decoder itself takes for no RAW file at all.
        {"65535 x 65535 in a few bytes", oversized("widest.dng", 65535, 65535), kNotThisFormat, kNotThisFormat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Far smaller than the pictures, which must not matter when only properties are asked for.
        TestImage unused(4, 4, 4);
        EXPECT_EQ(loadRaw(c.path, &unused, true).answer, c.properties);
        TestImage dest(64, 48, 4);
        const RawLoad full = loadRaw(c.path, &dest, false);
        EXPECT_EQ(full.answer, c.full);
        // Rows are checked only for files that are not recognised; a file cut in its pixels may
        // fail after some were taken.
        if (c.full == kNotThisFormat) {
            EXPECT_EQ(full.linesTaken, 0);
        }
        EXPECT_EQ(readXmp(formatNamed("RAW Camera File"), c.path), "");
    }
}

TEST(RawBrokenFiles, DestinationThatDoesNotFitGetsNothing)
{
    const std::string path = dngFile("fit.dng");
    // Each case spoils one thing about a 64 x 48 destination: its width, its height, its
    // orientation, its pixel type or its line getter.
    const struct { const char* what; int width, height; int32_t type; bool refuse; } cases[] = {
        {"narrower", 63, 48, 4, false},
        {"taller", 64, 49, 4, false},
        {"turned", 48, 64, 4, false},
        {"no host layout", 64, 48, 1, false},
        {"lines refused", 64, 48, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestImage dest(c.width, c.height, c.type);
        const RawLoad r = loadRaw(path, &dest, false, {}, nullptr, nullptr, c.refuse);
        EXPECT_EQ(r.answer, kBadFile);
        // One request is allowed, since a refused line can be noticed only by asking for it.
        EXPECT_LE(r.linesTaken, 1);
        EXPECT_EQ(r.rec.width, 64) << "the file's size is still reported";
        EXPECT_EQ(r.rec.height, 48);
    }
}
