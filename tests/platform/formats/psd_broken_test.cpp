#include "format_host.h"
#include "psd_fixtures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vxtest;

namespace {

const char* formatFor(bool big) { return big ? "Photoshop Large Document" : "Adobe Photoshop"; }

// Properties, then a full load when the properties were read: answers 1, 0 or 3000.
int propertiesThenPixels(bool big, const std::string& path)
{
    const auto& f = formatNamed(formatFor(big));
    const LoadResult p = load(f, path, nullptr, true);
    if (p.answer != 1)
        return p.answer;
    EXPECT_LE(int64_t(p.rec.width) * p.rec.height, 1 << 20) << "a test file never holds more";
    if (int64_t(p.rec.width) * p.rec.height > (1 << 20))
        return 3000;
    TestImage img(p.rec.width, p.rec.height, 4);
    return load(f, path, &img, false).answer;
}

void setBE(std::vector<uint8_t>& b, size_t at, uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b[at + size_t(i)] = uint8_t(v >> (8 * (bytes - 1 - i)));
}

} // namespace

TEST(PsdBroken, EveryTruncationFailsCleanly)
{
    for (bool big : {false, true}) {
        PsdSpec s = smallPsdSpec(big);
        s.resources = psdResource(1039, std::vector<uint8_t>(33, 7));
        for (uint32_t compression : {0u, 1u}) {
            s.compression = compression;
            const std::vector<uint8_t> whole = buildPsd(s);
            const std::string path = tempDir() + "/cut.psd";
            writeFile(path, whole);
            ASSERT_EQ(propertiesThenPixels(big, path), 1);
            for (size_t n = 0; n < whole.size(); ++n) {
                writeFile(path, std::vector<uint8_t>(whole.begin(), whole.begin() + long(n)));
                const int answer = propertiesThenPixels(big, path);
                ASSERT_TRUE(answer == 0 || answer == 3000) << "cut at " << n << " of " << whole.size() << ": " << answer;
            }
        }
    }
}

TEST(PsdBroken, DamagedHeadersSectionsAndRleGiveAClearAnswer)
{
    struct Case {
        const char* name;
        int expected;
        std::function<void(PsdSpec&)> spec;
        std::function<void(std::vector<uint8_t>&, const PsdOffsets&, bool big)> bytes;
    };
    const auto none = [](PsdSpec&) {};
    const auto same = [](std::vector<uint8_t>&, const PsdOffsets&, bool) {};
    const Case cases[] = {
        {"bad magic", 0, none, [](auto& b, auto&, bool) { b[0] = '7'; }},
        {"unknown version", 3000, none, [](auto& b, auto&, bool) { b[5] = 3; }},
        {"no channels", 3000, none, [](auto& b, auto&, bool) { setBE(b, 12, 0, 2); }},
        {"57 channels", 3000, none, [](auto& b, auto&, bool) { setBE(b, 12, 57, 2); }},
        {"zero width", 3000, none, [](auto& b, auto&, bool) { setBE(b, 18, 0, 4); }},
        {"absurd height", 3000, none, [](auto& b, auto&, bool) { setBE(b, 14, 0x7fffffff, 4); }},
        {"largest sides, no data", 3000, none, [](auto& b, auto&, bool big) {
             setBE(b, 14, big ? 300000 : 30000, 4);
             setBE(b, 18, big ? 300000 : 30000, 4);
         }},
        {"depth 7", 3000, none, [](auto& b, auto&, bool) { setBE(b, 22, 7, 2); }},
        {"32-bit samples", 3000, none, [](auto& b, auto&, bool) { setBE(b, 22, 32, 2); }},
        {"CMYK", 3000, none, [](auto& b, auto&, bool) { setBE(b, 24, 4, 2); }},
        {"Lab", 3000, none, [](auto& b, auto&, bool) { setBE(b, 24, 9, 2); }},
        {"indexed", 3000, none, [](auto& b, auto&, bool) { setBE(b, 24, 2, 2); }},
        {"RGB with two channels", 3000, none, [](auto& b, auto&, bool) { setBE(b, 12, 2, 2); }},
        {"colour data past the end", 3000, none, [](auto& b, auto&, bool) { setBE(b, 26, 0xfffffff0, 4); }},
        {"resources past the end", 3000, none, [](auto& b, auto&, bool) { setBE(b, 30, 0xfffffff0, 4); }},
        {"resource block past its section", 3000,
         [](PsdSpec& s) { s.resources = psdResource(1060, std::vector<uint8_t>(8, 'x')); },
         [](auto& b, auto&, bool) { setBE(b, 34 + 8, 0x7ffffff0, 4); }},
        {"layer section past the end", 3000, none,
         [](auto& b, auto& o, bool big) { setBE(b, o.compression - (big ? 8 : 4), 0xfffffff0, big ? 8 : 4); }},
        {"zip compression", 3000, none, [](auto& b, auto& o, bool) { setBE(b, o.compression, 2, 2); }},
        {"unknown compression", 3000, none, [](auto& b, auto& o, bool) { setBE(b, o.compression, 77, 2); }},
        {"row count past the end", 3000, none,
         [](auto& b, auto& o, bool big) { setBE(b, o.firstCount, big ? 0xffffff : 0xffff, big ? 4 : 2); }},
        {"run longer than the row", 3000, none, [](auto& b, auto& o, bool) { b[o.firstData] = uint8_t(-100); }},
        {"literal longer than the row", 3000, none, [](auto& b, auto& o, bool) { b[o.firstData] = 100; }},
        {"row count too small for the row", 3000, none,
         [](auto& b, auto& o, bool big) { setBE(b, o.firstCount, 1, big ? 4 : 2); }},
        {"sound file", 1, none, same},
    };
    for (const Case& c : cases) {
        for (bool big : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (big ? " (PSB)" : " (PSD)"));
            PsdSpec s = smallPsdSpec(big);
            c.spec(s);
            std::vector<uint8_t> bytes = buildPsd(s);
            c.bytes(bytes, psdOffsets(s), big);
            const std::string path = tempDir() + "/broken.psd";
            writeFile(path, bytes);
            EXPECT_EQ(propertiesThenPixels(big, path), c.expected);
        }
    }
}

TEST(PsdBroken, NonFilesAndForeignFilesAreNotThisFormat)
{
    EXPECT_EQ(propertiesThenPixels(false, tempDir() + "/none.psd"), 0);
    EXPECT_EQ(propertiesThenPixels(true, tempDir()), 0) << "a folder";
    const std::string path = tempDir() + "/tiny.psd";
    writeFile(path, {'8', 'B', 'P'});
    EXPECT_EQ(propertiesThenPixels(false, path), 0);
    EXPECT_EQ(readXmp(formatNamed("Adobe Photoshop"), path), "");
}
