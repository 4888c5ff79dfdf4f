// The format host's size limit: what a header may claim before pixels are allocated for it.
#include "engine/imaging/formats/image_formats.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatSizeLimit, AdmitsLargePanoramasAndRefusesImpossibleHeaders)
{
    struct Case {
        const char* name;
        int64_t width, height;
        int bytesPerPixel;
        bool admitted;
        const wchar_t* says;
    };
    // The float strip needs 120000 x 5000 x 16 = 9.6 billion bytes and passes; the small JPEG
    // claims 60000 x 60000 x 4 = 14.4 billion and fails. Row length counts separately: 5000000 x 8
    // is 40 million bytes in one row, though the whole image is only 80 million.
    const Case cases[] = {
        {"20 MP photograph", 5472, 3648, 4, true, L""},
        {"600 MP spherical panorama, 16 bit", 34642, 17321, 8, true, L""},
        {"600 MP cylindrical strip, float", 120000, 5000, 16, true, L""},
        {"a gigapixel", 32768, 32768, 4, true, L""},
        {"161-byte JPEG header", 60000, 60000, 4, false, L"60000 x 60000 pixels"},
        {"row over one stream block", 5000000, 2, 8, false, L"a row of 5000000 pixels"},
        {"no pixels", 0, 100, 4, false, L"no pixels"},
        {"negative", -1, -1, 4, false, L"no pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring problem = imageSizeProblem(c.width, c.height, c.bytesPerPixel);
        EXPECT_EQ(problem.empty(), c.admitted);
        // Searching for an empty text succeeds at position 0, so admitted cases pass here too.
        EXPECT_NE(problem.find(c.says), std::wstring::npos);
    }
}

} // namespace
