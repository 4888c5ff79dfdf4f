/*
 * Checks the XMP packet text that createXMPVexoProperties builds for a rendered panorama. A
 * spherical, full image with a usable section gets the long form with GPano sizes, other spherical
 * and cylindrical ones a short form, and the remaining kinds an empty string. Blanks before the
 * closing instruction pad the packet to 1024 bytes, and content that is too long is kept whole.
 * Two results are compared byte by byte with stored files, the others by searching for single
 * attributes.
 */
#include "engine/imaging/metadata/panorama_metadata.h"
#include <gtest/gtest.h>
#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

using namespace cbl;

namespace {

constexpr std::size_t kPacketSize = 1024;
const std::string kEnd = "<?xpacket end=\"w\"?>";

// Reads in binary mode, so line ends arrive unchanged. A file that cannot be opened yields an
// empty string, which the size check in the calling test catches.
std::string golden(const char* name)
{
    std::ifstream in(std::string(VX_SOURCE_DIR) + "/tests/engine/imaging/metadata/golden/" + name,
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The blanks between the end of x:xmpmeta and the closing instruction.
std::size_t fillerOf(const std::string& packet)
{
    const std::size_t close = packet.rfind("</x:xmpmeta>");
    const std::size_t end = packet.rfind(kEnd);
    // These are EXPECT checks because the ASSERT forms return without a value and cannot be used
    // in a function with a result.
    EXPECT_NE(close, std::string::npos);
    EXPECT_NE(end, std::string::npos);
    // 12 is the length of the closing x:xmpmeta tag, so the count starts right after it.
    const std::size_t from = close + 12;
    EXPECT_EQ(packet.find_first_not_of(' ', from), end);
    return end - from;
}

// The full width attribute appears in the long form alone, which makes it a reliable mark.
bool isLongForm(const std::string& packet)
{
    return packet.find("GPano:FullPanoWidthPixels") != std::string::npos;
}

// The order is minimum and maximum pan, then minimum and maximum tilt, in degrees.
const _tFOVSection kSection{0.0, 360.0, -30.0, 60.0};

} // namespace

TEST(XmpPacket, LongFormMatchesGoldenFile)
{
    const std::string expected = golden("xmp_spherical_full_8000x2000.xmp");
    // Guards the stored file itself, so a missing or altered one is reported as such before the
    // contents are compared.
    ASSERT_EQ(expected.size(), kPacketSize);
    const std::string packet =
        PanoramaMetadata::createXMPVexoProperties(true, transSpherical, 8000, 2000, kSection, 12.5);
    EXPECT_EQ(packet, expected);
    // 21 bytes cover the 17 up to the opening quote, the 3 of the UTF-8 byte order mark and the
    // closing quote.
    EXPECT_EQ(packet.compare(0, 21, "<?xpacket begin=\"\xEF\xBB\xBF\""), 0);
    EXPECT_NE(packet.find("VexoXMP:properties=\"-minpan 0.0000 -maxpan 360.0000 -mintilt -30.0000 "
                          "-maxtilt 60.0000 -projection spherical\""),
              std::string::npos);
    // 2000 rows cover 90 degrees of tilt, so the full 180 degrees need 4000.
    EXPECT_NE(packet.find("GPano:FullPanoHeightPixels=\"4000\""), std::string::npos);
    EXPECT_NE(packet.find("GPano:CroppedAreaTopPixels=\"1333\""), std::string::npos);
}

TEST(XmpPacket, CylindricalShortFormMatchesGoldenFile)
{
    const std::string expected = golden("xmp_cylindrical_8000x2000.xmp");
    ASSERT_EQ(expected.size(), kPacketSize);
    EXPECT_EQ(PanoramaMetadata::createXMPVexoProperties(true, transCylindrical, 8000, 2000,
                                                        kSection, 12.5),
              expected);
}

TEST(XmpPacket, FormChosenByKindFullAndSection)
{
    // NaN makes every ordered comparison false, so a check that merely rejects spans of zero or
    // less would let it through.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* label;
        bool full;
        tTransformType kind;
        int width, height;
        _tFOVSection section;
        bool longForm;
    };
    const Case cases[] = {
        {"spherical full", true, transSpherical, 8000, 2000, kSection, true},
        {"spherical not full", false, transSpherical, 8000, 2000, kSection, false},
        {"cylindrical full", true, transCylindrical, 8000, 2000, kSection, false},
        {"zero pan width", true, transSpherical, 8000, 2000, {10.0, 10.0, -30.0, 60.0}, false},
        {"zero tilt span", true, transSpherical, 8000, 2000, {0.0, 360.0, 5.0, 5.0}, false},
        {"negative pan width", true, transSpherical, 8000, 2000, {90.0, 10.0, -30.0, 60.0}, false},
        {"NaN tilt", true, transSpherical, 8000, 2000, {0.0, 360.0, nan, 60.0}, false},
        // 8000 * 360 / 1e-9 has no int: the long form would need an undefined cast
        {"tiny pan width", true, transSpherical, 8000, 2000, {0.0, 1e-9, -30.0, 60.0}, false},
        {"huge tilt minimum", true, transSpherical, 8000, 2000, {0.0, 360.0, -1e300, 60.0},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string packet = PanoramaMetadata::createXMPVexoProperties(
            c.full, c.kind, c.width, c.height, c.section, 0.0);
        EXPECT_EQ(packet.size(), kPacketSize);
        EXPECT_EQ(isLongForm(packet), c.longForm);
        // The short form is a single line, so a line break is a second mark of the long form.
        EXPECT_EQ(packet.find('\n') != std::string::npos, c.longForm);
        // Called for the checks inside it; the count itself does not matter here.
        fillerOf(packet);
    }
}

TEST(XmpPacket, FullSizeRulesOfLongForm)
{
    struct Case {
        int width, height;
        _tFOVSection section;
        const char *fullWidth, *fullHeight, *left, *top;
    };
    // Row one: 3000 * 360 / 120 = 9000 wide, with (9000 - 3000) / 2 = 3000 to the left. Row two:
    // 3000 * 180 / 200 = 2700 is raised to 3000, and the top, -10 / 180 * 3000 = -166.67, is cut
    // towards zero. Row three: half of 4004 - 1001 is 1501.5, cut to 1501.
    const Case cases[] = {
        // a 120 degree strip centred in the full sphere
        {3000, 1000, {100.0, 220.0, -45.0, 45.0}, "9000", "2000", "3000", "500"},
        // more than 360 degrees: the full size is never below the output size
        {4000, 3000, {0.0, 400.0, -100.0, 100.0}, "4000", "3000", "0", "-166"},
        // rounding of the full size, truncation of the top
        {1001, 333, {0.0, 90.0, 10.0, 40.0}, "4004", "1998", "1501", "1110"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullWidth);
        const std::string packet = PanoramaMetadata::createXMPVexoProperties(
            true, transSpherical, c.width, c.height, c.section, 0.0);
        ASSERT_TRUE(isLongForm(packet));
        EXPECT_NE(packet.find(std::string("FullPanoWidthPixels=\"") + c.fullWidth + "\""),
                  std::string::npos);
        EXPECT_NE(packet.find(std::string("FullPanoHeightPixels=\"") + c.fullHeight + "\""),
                  std::string::npos);
        EXPECT_NE(packet.find(std::string("CroppedAreaLeftPixels=\"") + c.left + "\""),
                  std::string::npos);
        EXPECT_NE(packet.find(std::string("CroppedAreaTopPixels=\"") + c.top + "\""),
                  std::string::npos);
    }
}

TEST(XmpPacket, OtherKindsGiveNoPacket)
{
    // The full flag is on and the section is usable, so the empty result depends on the kind
    // alone. Not even a padded packet is returned.
    for (tTransformType kind : {transPlanar, transRectilinear, transLittlePlanet,
                                transRectilinearKeystone, transNone}) {
        EXPECT_EQ(PanoramaMetadata::createXMPVexoProperties(true, kind, 8000, 2000, kSection, 0.0),
                  "");
    }
}

// The largest output size fills width, height and both full sizes with ten digits; only
// left and top (up to 9 more digits each) and a negative maximum tilt (1 more) can grow
// beyond this case, so the filler must cover them for every packet in range to be 1024.
TEST(XmpPacket, NamespaceLeavesRoomForLargestValues)
{
    // Spans of 360 and 180 degrees keep the full sizes equal to the output size. Left and top are
    // then 0, one digit each, which is why each could still grow by 9.
    const std::string packet = PanoramaMetadata::createXMPVexoProperties(
        true, transSpherical, INT_MAX, INT_MAX, {0.0, 360.0, -90.0, 90.0}, -359.9);
    ASSERT_TRUE(isLongForm(packet));
    EXPECT_NE(packet.find("FullPanoWidthPixels=\"2147483647\""), std::string::npos);
    EXPECT_EQ(packet.size(), kPacketSize);
    EXPECT_GE(fillerOf(packet), 9u + 9u + 1u);
}

TEST(XmpPacket, ContentLongerThanPacketIsNotCut)
{
    // A heading far outside its range gives hundreds of digits.
    const std::string packet = PanoramaMetadata::createXMPVexoProperties(
        true, transSpherical, 8000, 2000, kSection, 1e300);
    EXPECT_GT(packet.size(), kPacketSize);
    // With no room left the filler shrinks to nothing and the closing instruction follows the
    // content directly.
    EXPECT_EQ(fillerOf(packet), 0u);
    // The digits after the leading zeros are those of the double nearest to 1e300, written out in
    // full.
    EXPECT_NE(packet.find("PoseHeadingDegrees=\"1000000000000000052504760255204420248704468581"),
              std::string::npos);
}

TEST(XmpPacket, NumbersUseDecimalPointUnderGermanLocale)
{
    // Copied into a string because the storage behind setlocale's result may be overwritten by the
    // next call.
    const std::string saved = setlocale(LC_ALL, nullptr);
    // A null result means the locale is not installed and nothing was changed, so the test can be
    // skipped without restoring.
    if (!setlocale(LC_ALL, "de_DE.UTF-8")) {
        GTEST_SKIP() << "de_DE.UTF-8 not generated";
    }
    const std::string packet = PanoramaMetadata::createXMPVexoProperties(
        true, transSpherical, 8000, 2000, {0.0, 180.5, -30.25, 60.0}, 12.5);
    // The locale belongs to the whole process, so it is restored before the checks and later tests
    // run.
    setlocale(LC_ALL, saved.c_str());
    // Formatting that follows the C locale would write 180,5000 here.
    EXPECT_NE(packet.find("-maxpan 180.5000 -mintilt -30.2500"), std::string::npos);
    EXPECT_NE(packet.find("PoseHeadingDegrees=\"12.5\""), std::string::npos);
}
