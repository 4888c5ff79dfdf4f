// PNG chunks: what the writer puts in, and what a chunk's stated length may cost the reader.
#include "fixtures.h"
#include "format_host.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>
#include <zlib.h>

using namespace vxtest;

namespace {

const char* const kChunksPng = "Portable Network Graphics (PNG)";

uint32_t be32(const uint8_t* b) { return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]; }

void putBe32(std::vector<uint8_t>& v, uint32_t x)
{
    for (int s = 24; s >= 0; s -= 8)
        v.push_back(uint8_t(x >> s));
}

std::vector<std::string> chunkTypes(const std::vector<uint8_t>& png)
{
    std::vector<std::string> types;
    for (size_t pos = 8; pos + 12 <= png.size(); pos += 12 + size_t(be32(&png[pos])))
        types.emplace_back(reinterpret_cast<const char*>(&png[pos + 4]), 4);
    return types;
}

// Peak virtual size of this process: an allocation shows here even when its pages are never touched.
long peakVirtualKb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = -1;
    while (status >> key) {
        if (key == "VmPeak:") {
            status >> kb;
            break;
        }
        status.ignore(1 << 12, '\n');
    }
    return kb;
}

} // namespace

TEST(PngChunks, ExifIsWrittenOnceAndReadBack)
{
    TestImage img = gradientImage(16, 8, 4, true);
    FakeExif exif;
    exif.add(271, "TestCam", {'T', 'e', 's', 't', 'C', 'a'});
    SaveInput in;
    in.exif = &exif;
    const std::string path = tempDir() + "/exif_once.png";
    ASSERT_NE(save(formatNamed(kChunksPng), path, img, in), 0);
    const std::vector<std::string> types = chunkTypes(readFile(path));
    int exifChunks = 0;
    for (const std::string& t : types)
        exifChunks += t == "eXIf";
    EXPECT_EQ(exifChunks, 1);
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.back(), "IEND");
    FakeExif again;
    ASSERT_EQ(load(formatNamed(kChunksPng), path, nullptr, true, nullptr, &again).answer, 1);
    ASSERT_TRUE(again.find(271));
    EXPECT_EQ(again.find(271)->value, "TestCam");
}

TEST(PngChunks, ChunkLongerThanTheFileIsRefusedBeforeAnyAllocation)
{
    TestImage img = gradientImage(16, 8, 4, true);
    const std::string good = tempDir() + "/small.png";
    ASSERT_NE(save(formatNamed(kChunksPng), good, img), 0);
    const std::vector<uint8_t> bytes = readFile(good);
    // After the header (8 + 25 bytes): an eXIf chunk that claims about 2 GB but holds 64 bytes.
    std::vector<uint8_t> broken(bytes.begin(), bytes.begin() + 33);
    const size_t chunk = broken.size();
    putBe32(broken, 2113929418u);
    broken.insert(broken.end(), {'e', 'X', 'I', 'f', 'M', 'M', 0, 42, 0, 0, 0, 8});
    broken.resize(broken.size() + 60, 0);
    putBe32(broken, uint32_t(crc32(0, &broken[chunk + 4], uInt(broken.size() - chunk - 4))));
    broken.insert(broken.end(), bytes.begin() + 33, bytes.end());
    ASSERT_LT(broken.size(), 4096u);
    const std::string path = tempDir() + "/long_exif.png";
    writeFile(path, broken);

    const long before = peakVirtualKb();
    ASSERT_GT(before, 0);
    for (bool propertiesOnly : {true, false}) {
        TestImage dest(16, 8, 4);
        const LoadResult r = load(formatNamed(kChunksPng), path, propertiesOnly ? nullptr : &dest, propertiesOnly);
        EXPECT_TRUE(r.answer == 0 || r.answer == 3000) << r.answer;
    }
    EXPECT_EQ(readXmp(formatNamed(kChunksPng), path), "");
    EXPECT_LT(peakVirtualKb() - before, 256L * 1024) << "kB of address space taken for a 2 KB file";
}
