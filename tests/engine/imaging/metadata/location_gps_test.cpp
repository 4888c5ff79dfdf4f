/*
 * Checks how LocationInformation::insertGPSData carries an edited position, altitude and direction
 * into the EXIF tags of an image. The tests set values and flags in loc.block, fill an ExifInfo
 * through addExifTag, call insertGPSData and read exif.tags back with the helpers below. The
 * edited flag decides whether a group of tags is touched, and the valid flag then decides between
 * writing the group and removing it. A block planted in the ExifInfo beforehand becomes null when
 * the call changes the record.
 */
#include "common/palloc.h"
#include "engine/imaging/metadata/exif_info.h"
#include "engine/imaging/metadata/location_information.h"
#include <gtest/gtest.h>
#include <array>
#include <cstring>
#include <string>
#include <vector>

using namespace cbl;

namespace {

using Words = std::array<uint32_t, 6>;

// Gives the first tag with this number, or null. The pointer leads into exif.tags, so tags are
// looked up after insertGPSData has finished changing them.
const _exif_tag_info* findTag(const ExifInfo& exif, int32_t tag)
{
    for (const _exif_tag_info& t : exif.tags) {
        if (t.tag == tag)
            return &t;
    }
    return nullptr;
}

// Copies the raw words into a std::array, which compares by content; two plain arrays in EXPECT_EQ
// would compare by address.
Words wordsOf(const _exif_tag_info& t)
{
    Words w;
    std::copy(t.raw, t.raw + 6, w.begin());
    return w;
}

// A reference letter in the raw words: the letter, then zero bytes.
Words letterWords(char letter)
{
    Words w{};
    // The letter goes to the lowest address, so the expected word follows the byte order of the
    // machine.
    std::memcpy(w.data(), &letter, 1);
    return w;
}

// Plants a non-null block as a marker. The tests look at the pointer and not at the bytes behind
// it.
void giveBlock(ExifInfo& exif)
{
    exif.block = palloc(32);
    std::memset(exif.block, 0, 32);
}

// Keeps order and duplicates, so one comparison reveals a moved, doubled or missing tag.
std::vector<int32_t> tagNumbers(const ExifInfo& exif)
{
    std::vector<int32_t> out;
    for (const _exif_tag_info& t : exif.tags)
        out.push_back(t.tag);
    return out;
}

} // namespace

TEST(LocationGps, WritesEditedValuesAsGpsTags)
{
    LocationInformation loc;
    loc.block.latitude = 48.13675;
    loc.block.longitude = -74.0445;
    // Both flags are needed: edited without valid would remove the tags, and valid without edited
    // would leave them alone.
    loc.block.latLonValid = loc.block.latLonEdited = 1;
    loc.block.altitude = -12.345;
    loc.block.altitudeValid = loc.block.altitudeEdited = 1;
    loc.block.direction = 90.0;
    loc.block.directionValid = loc.block.directionEdited = 1;

    ExifInfo exif;
    giveBlock(exif);
    exif.addExifTag(271, "Make", "Canon", nullptr);
    // The unusual name tells an updated tag apart from one that was removed and added anew.
    exif.addExifTag(2, "GPS latitude of the camera", "", nullptr);
    loc.insertGPSData(&exif);

    EXPECT_EQ(exif.block, nullptr);
    // The image's own latitude tag is replaced in place and keeps its name.
    EXPECT_EQ(tagNumbers(exif), (std::vector<int32_t>{271, 2, 1, 3, 4, 5, 6, 16, 17}));

    struct Expected {
        int32_t tag;
        const char* name;
        const char* value;
        Words raw;
    };
    // Angles are three fractions for degrees, minutes and seconds. 48.13675 gives 48, 8 and 12.3
    // seconds; in binary the remainder lies just below 12.3, so cutting to thousandths leaves
    // 12299. Altitude -12.345 gives reference 1 and 1234.5 centimetres, rounded to 1235.
    const Expected expected[] = {
        {1, "North or South Latitude", "N", letterWords('N')},
        {2, "GPS latitude of the camera", "", {48, 1, 8, 1, 12299, 1000}},
        {3, "East or West Longitude", "W", letterWords('W')},
        {4, "Longitude", "", {74, 1, 2, 1, 40199, 1000}},
        {5, "Altitude reference", "", {1, 0, 0, 0, 0, 0}},
        {6, "Altitude", "", {1235, 100, 0, 0, 0, 0}},
        {16, "Reference for direction of image", "T", letterWords('T')},
        {17, "Direction of image", "", {9000, 100, 0, 0, 0, 0}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.tag);
        const _exif_tag_info* t = findTag(exif, e.tag);
        // Ends the test when the tag is missing, because the checks after it dereference t.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->name, e.name);
        EXPECT_EQ(t->value, e.value);
        EXPECT_EQ(wordsOf(*t), e.raw);
    }

    // The record keeps the EXIF forms it wrote.
    EXPECT_EQ(std::string(loc.block.latitudeRef, 2), std::string("N\0", 2));
    // The explicit length 2 brings the zero byte after the letter into the comparison; a plain
    // literal would stop before it.
    EXPECT_EQ(std::string(loc.block.longitudeRef, 2), std::string("W\0", 2));
    EXPECT_EQ(uint32_t(loc.block.latitudeDMS[4]), 12299u);
    EXPECT_EQ(uint32_t(loc.block.altitudeRef), 1u);
    EXPECT_EQ(uint32_t(loc.block.altitudeRational[0]), 1235u);
    EXPECT_EQ(uint32_t(loc.block.directionRational[0]), 9000u);
}

TEST(LocationGps, DirectionAndAltitudeRationals)
{
    struct Case {
        double direction, altitude;
        uint32_t hundredths, altitudeRef, centimetres;
    };
    // 359.996 rounds to 36000 hundredths, a full turn, and is expected as 0. An altitude of -0.004
    // rounds to 0 centimetres but keeps reference 1, so the reference follows the sign before
    // rounding.
    const Case cases[] = {
        {359.996, 12.345, 0, 0, 1235},
        {90.0, 0.0, 9000, 0, 0},
        {-10.0, -0.004, 35001, 1, 0},          // taken modulo a full turn
        {725.5, 1e12, 550, 0, 4294967295u},  // beyond 32 bits the rational saturates
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        LocationInformation loc;
        loc.block.direction = c.direction;
        loc.block.directionValid = loc.block.directionEdited = 1;
        loc.block.altitude = c.altitude;
        loc.block.altitudeValid = loc.block.altitudeEdited = 1;
        ExifInfo exif;
        loc.insertGPSData(&exif);
        ASSERT_NE(findTag(exif, 17), nullptr);
        ASSERT_NE(findTag(exif, 5), nullptr);
        ASSERT_NE(findTag(exif, 6), nullptr);
        EXPECT_EQ(wordsOf(*findTag(exif, 17)), (Words{c.hundredths, 100, 0, 0, 0, 0}));
        EXPECT_EQ(wordsOf(*findTag(exif, 5)), (Words{c.altitudeRef, 0, 0, 0, 0, 0}));
        EXPECT_EQ(wordsOf(*findTag(exif, 6)), (Words{c.centimetres, 100, 0, 0, 0, 0}));
    }
}

TEST(LocationGps, OnlyEditedPartsChangeTheRecord)
{
    // An image with its own position and direction but no altitude. The same words serve tags 2, 4
    // and 17, since the cases ask which tags survive and not whether the angles are plausible.
    const auto imageWithGps = [](ExifInfo& exif) {
        giveBlock(exif);
        const uint32_t lat[6] = {10, 1, 20, 1, 30000, 1000};
        exif.addExifTag(1, "North or South Latitude", "S", nullptr);
        exif.addExifTag(2, "Latitude", "", lat);
        exif.addExifTag(3, "East or West Longitude", "E", nullptr);
        exif.addExifTag(4, "Longitude", "", lat);
        exif.addExifTag(16, "Reference for direction of image", "M", nullptr);
        exif.addExifTag(17, "Direction of image", "", lat);
        exif.addExifTag(271, "Make", "Canon", nullptr);
    };

    {
        SCOPED_TRACE("only the altitude edited");
        LocationInformation loc;
        loc.block.latitude = 48.0; // not edited: the image's own tags stay
        loc.block.latLonValid = 1;
        loc.block.altitude = 500.0;
        loc.block.altitudeValid = loc.block.altitudeEdited = 1;
        ExifInfo exif;
        imageWithGps(exif);
        loc.insertGPSData(&exif);
        EXPECT_EQ(exif.block, nullptr);
        // The image had no altitude tags, so 5 and 6 are appended after 271.
        EXPECT_EQ(tagNumbers(exif), (std::vector<int32_t>{1, 2, 3, 4, 16, 17, 271, 5, 6}));
        EXPECT_EQ(findTag(exif, 1)->value, "S");
        EXPECT_EQ(wordsOf(*findTag(exif, 2)), (Words{10, 1, 20, 1, 30000, 1000}));
    }
    {
        SCOPED_TRACE("nothing edited");
        LocationInformation loc;
        loc.block.latLonValid = loc.block.altitudeValid = loc.block.directionValid = 1;
        ExifInfo exif;
        imageWithGps(exif);
        // Kept to compare addresses: an untouched record must hold the very same block, not a
        // copy.
        const unsigned char* block = exif.block;
        loc.insertGPSData(&exif);
        EXPECT_EQ(exif.block, block);
        EXPECT_EQ(tagNumbers(exif), (std::vector<int32_t>{1, 2, 3, 4, 16, 17, 271}));
        loc.insertGPSData(nullptr);
    }
    {
        SCOPED_TRACE("edited but cleared");
        LocationInformation loc;
        // The valid flags stay 0 here, which turns the edit into a removal. The case relies on a
        // new record starting with them at 0.
        loc.block.latLonEdited = loc.block.altitudeEdited = loc.block.directionEdited = 1;
        ExifInfo exif;
        imageWithGps(exif);
        // Added so that the removal of the altitude group can be seen as well; 271 is no GPS tag
        // and has to stay.
        exif.addExifTag(5, "Altitude reference", "", nullptr);
        exif.addExifTag(6, "Altitude", "", nullptr);
        loc.insertGPSData(&exif);
        EXPECT_EQ(exif.block, nullptr);
        EXPECT_EQ(tagNumbers(exif), (std::vector<int32_t>{271}));
    }
}
