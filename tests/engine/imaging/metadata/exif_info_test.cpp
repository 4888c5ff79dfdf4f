/*
 * Checks what ExifInfo answers from its tag list and how that list changes when tags are added or
 * removed. The getter tests fill a list, preset each output with a marker value and then look at
 * both the return value and the output. Make and model, focal length and 35 mm focal length
 * remember their first lookup, so the order of adding tags and asking matters for them; resolution
 * is looked up anew. The list tests inspect the tags vector directly.
 */
#include "engine/imaging/metadata/exif_info.h"
#include <gtest/gtest.h>
#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace cbl;

namespace {

// Words left out of raw in an initializer are zero, so {28} means 28 followed by five zeros.
struct TagSpec {
    int32_t tag;
    const char* value;
    std::array<uint32_t, 6> raw;
};

void addAll(ExifInfo& exif, const std::vector<TagSpec>& tags)
{
    for (const TagSpec& t : tags)
        exif.addExifTag(t.tag, "name", t.value, t.raw.data());
}

// Outputs start with these values, so a getter that returns false but still writes is caught. The
// orientation marker is -99 because negative orientations occur among the cases.
const std::string kUntouched = "untouched";
constexpr double kUntouchedDouble = -1.0;
constexpr int kUntouchedInt = -99;

struct GetterCase {
    const char* label;
    std::vector<TagSpec> tags;
    // Expected outputs of the first getExifMakeModel call (kUntouched where nothing is written).
    std::string make, model;
    // True only when both tags are present; a make alone is still written to the output of the
    // first call.
    bool makeModelFound;
    // An empty optional stands for two expectations: the getter returns false and leaves its
    // output alone.
    std::optional<double> focal, focal35, xResolution;
    std::optional<std::string> date;
    // Kept apart from the value because a one-character orientation text is reported as found
    // while nothing is written.
    bool orientationFound;
    int orientation; // kUntouchedInt where the output stays as it was
};

// Rationals are the first word divided by the second: 28/10 gives 2.8, 720000/10000 gives 72. A
// zero denominator counts as not found, and so does a zero focal length. For the orientation the
// first character is skipped, then blanks, then a signed number is read up to the first other
// character: "x  -3z" gives -3, "xab" gives 0, and a number too large for int ends at 2147483647.
const GetterCase kGetterCases[] = {
    {"empty list", {}, kUntouched, kUntouched, false, {}, {}, {}, {}, false, kUntouchedInt},
    {"make without model", {{271, "Canon", {}}}, "Canon", kUntouched, false, {}, {}, {}, {}, false,
     kUntouchedInt},
    {"make and model", {{272, "EOS 5D", {}}, {271, "Canon", {}}}, "Canon", "EOS 5D", true, {}, {}, {},
     {}, false, kUntouchedInt},
    {"focal length 28/10", {{37386, "", {28, 10}}}, kUntouched, kUntouched, false, 2.8, {}, {}, {},
     false, kUntouchedInt},
    {"focal length denominator 0", {{37386, "", {28, 0}}}, kUntouched, kUntouched, false, {}, {}, {},
     {}, false, kUntouchedInt},
    {"focal length numerator 0", {{37386, "", {0, 10}}}, kUntouched, kUntouched, false, {}, {}, {}, {},
     false, kUntouchedInt},
    {"35 mm focal length", {{41989, "", {28}}}, kUntouched, kUntouched, false, {}, 28.0, {}, {}, false,
     kUntouchedInt},
    {"35 mm focal length 0", {{41989, "", {0}}}, kUntouched, kUntouched, false, {}, {}, {}, {}, false,
     kUntouchedInt},
    {"resolution 300/1", {{282, "", {300, 1}}}, kUntouched, kUntouched, false, {}, {}, 300.0, {}, false,
     kUntouchedInt},
    {"resolution 720000/10000", {{282, "", {720000, 10000}}}, kUntouched, kUntouched, false, {}, {},
     72.0, {}, false, kUntouchedInt},
    {"resolution denominator 0", {{282, "", {300, 0}}}, kUntouched, kUntouched, false, {}, {}, {}, {},
     false, kUntouchedInt},
    {"creation date", {{36867, "2023:07:14 18:02:33", {}}}, kUntouched, kUntouched, false, {}, {}, {},
     std::string("2023:07:14 18:02:33"), false, kUntouchedInt},
    {"orientation x6", {{274, "x6", {}}}, kUntouched, kUntouched, false, {}, {}, {}, {}, true, 6},
    {"orientation sign and blanks", {{274, "x  -3z", {}}}, kUntouched, kUntouched, false, {}, {}, {},
     {}, true, -3},
    {"orientation without digits", {{274, "xab", {}}}, kUntouched, kUntouched, false, {}, {}, {}, {},
     true, 0},
    {"orientation huge number", {{274, "x99999999999999999999", {}}}, kUntouched, kUntouched, false,
     {}, {}, {}, {}, true, 2147483647},
    {"orientation one character", {{274, "6", {}}}, kUntouched, kUntouched, false, {}, {}, {}, {},
     true, kUntouchedInt},
};

} // namespace

TEST(ExifInfoGetters, AnswerFromTheTagList)
{
    for (const GetterCase& c : kGetterCases) {
        SCOPED_TRACE(c.label);
        ExifInfo exif;
        addAll(exif, c.tags);

        std::string make = kUntouched, model = kUntouched;
        exif.getExifMakeModel(&make, &model);
        EXPECT_EQ(make, c.make);
        EXPECT_EQ(model, c.model);
        // The flag is set after a miss as well, which is what stops later calls from searching
        // again.
        EXPECT_TRUE(exif.makeModelLooked);
        EXPECT_EQ(exif.makeModelFound, c.makeModelFound);

        // Later calls answer from the cache: the found pair again, after a miss nothing.
        make = kUntouched;
        model = kUntouched;
        exif.getExifMakeModel(&make, &model);
        // With a make but no model the two calls differ: the first wrote the make, the second
        // writes nothing.
        EXPECT_EQ(make, c.makeModelFound ? c.make : kUntouched);
        EXPECT_EQ(model, c.makeModelFound ? c.model : kUntouched);

        double focal = kUntouchedDouble;
        EXPECT_EQ(exif.getFocalLength(&focal), c.focal.has_value());
        EXPECT_DOUBLE_EQ(focal, c.focal.value_or(kUntouchedDouble));

        double focal35 = kUntouchedDouble;
        EXPECT_EQ(exif.get35mmFilmFocalLength(&focal35), c.focal35.has_value());
        EXPECT_DOUBLE_EQ(focal35, c.focal35.value_or(kUntouchedDouble));

        double resolution = kUntouchedDouble;
        EXPECT_EQ(exif.getXResolution(resolution), c.xResolution.has_value());
        EXPECT_DOUBLE_EQ(resolution, c.xResolution.value_or(kUntouchedDouble));

        std::string date = kUntouched;
        EXPECT_EQ(exif.getCreationDate(date), c.date.has_value());
        EXPECT_EQ(date, c.date.value_or(kUntouched));

        int orientation = kUntouchedInt;
        EXPECT_EQ(exif.getOrientation(&orientation), c.orientationFound);
        EXPECT_EQ(orientation, c.orientation);
    }
}

// Callers must have filled the tag list before they first ask for a cached value, since neither
// adding nor removing a tag resets the remembered answer.
TEST(ExifInfoGetters, CachedLookupsKeepTheirFirstAnswer)
{
    ExifInfo exif;
    std::string make = kUntouched, model = kUntouched;
    double focal = kUntouchedDouble, focal35 = kUntouchedDouble;
    // These three calls miss on an empty list and thereby fix the answer for this object.
    exif.getExifMakeModel(&make, &model);
    EXPECT_FALSE(exif.getFocalLength(&focal));
    EXPECT_FALSE(exif.get35mmFilmFocalLength(&focal35));

    // Tags added after a miss are not seen by the cached getters; the others see them.
    addAll(exif, {{271, "Nikon", {}}, {272, "D850", {}}, {37386, "", {50, 1}}, {41989, "", {50}},
                  {282, "", {300, 1}}});
    exif.getExifMakeModel(&make, &model);
    EXPECT_EQ(make, kUntouched);
    EXPECT_EQ(model, kUntouched);
    EXPECT_FALSE(exif.getFocalLength(&focal));
    EXPECT_FALSE(exif.get35mmFilmFocalLength(&focal35));
    double resolution = 0;
    EXPECT_TRUE(exif.getXResolution(resolution));
    EXPECT_DOUBLE_EQ(resolution, 300.0);

    // A hit is kept as well, though the tag is gone.
    ExifInfo found;
    addAll(found, {{37386, "", {35, 1}}});
    EXPECT_TRUE(found.getFocalLength(&focal));
    found.removeExifTag(37386);
    // Cleared so that the 35 checked below can only come from the second call.
    focal = 0;
    EXPECT_TRUE(found.getFocalLength(&focal));
    EXPECT_DOUBLE_EQ(focal, 35.0);
}

TEST(ExifInfoGetters, NullOutputsAnswerFalseWithoutLookingUp)
{
    ExifInfo exif;
    addAll(exif, {{271, "Canon", {}}, {272, "EOS", {}}, {37386, "", {28, 10}}, {274, "x6", {}}});
    std::string make;
    exif.getExifMakeModel(&make, nullptr);
    // The same string serves once as make and once as model output; it stays empty, so neither
    // half is written when the other pointer is null.
    exif.getExifMakeModel(nullptr, &make);
    EXPECT_TRUE(make.empty());
    // A call with a null output must not mark the lookup as done, or a later proper call would be
    // answered with a miss.
    EXPECT_FALSE(exif.makeModelLooked);
    EXPECT_FALSE(exif.getFocalLength(nullptr));
    EXPECT_FALSE(exif.focalLooked);
    EXPECT_FALSE(exif.get35mmFilmFocalLength(nullptr));
    EXPECT_FALSE(exif.getOrientation(nullptr));

    // The first 37386 with both words set counts.
    ExifInfo two;
    // Pushed straight into the list because addExifTag would replace the first 37386 instead of
    // adding a second. The entry 28/0 is passed over and 35/10 gives 3.5.
    two.tags.push_back({37386, "", "", {28, 0}});
    two.tags.push_back({37386, "", "", {35, 10}});
    double focal = 0;
    EXPECT_TRUE(two.getFocalLength(&focal));
    EXPECT_DOUBLE_EQ(focal, 3.5);
}

TEST(ExifInfoTagList, AddingAnExistingTagKeepsNameAndPlace)
{
    ExifInfo exif;
    const uint32_t first[6] = {1, 2, 3, 4, 5, 6};
    const uint32_t second[6] = {48, 1, 8, 1, 12299, 1000};
    exif.addExifTag(2, "Latitude", "first", first);
    exif.addExifTag(3, "East or West Longitude", "E", first);
    // Value and raw words are replaced in place while the name passed here is ignored, so the list
    // still holds two entries and tag 2 remains in front.
    exif.addExifTag(2, "Other name", "second", second);

    ASSERT_EQ(exif.tags.size(), 2u);
    EXPECT_EQ(exif.tags[0].tag, 2);
    EXPECT_EQ(exif.tags[0].name, "Latitude");
    EXPECT_EQ(exif.tags[0].value, "second");
    EXPECT_TRUE(std::equal(second, second + 6, exif.tags[0].raw));
    EXPECT_EQ(exif.tags[1].tag, 3);
}

TEST(ExifInfoTagList, NullArgumentsFromPlugInsCountAsEmpty)
{
    ExifInfo exif;
    const uint32_t words[6] = {9, 9, 9, 9, 9, 9};
    exif.addExifTag(5, "Altitude reference", "x", words);
    // A null value empties the text and null raw words become six zeros, overwriting the nines;
    // the name survives because the tag already exists.
    exif.addExifTag(5, nullptr, nullptr, nullptr);
    exif.addExifTag(6, nullptr, nullptr, nullptr);

    ASSERT_EQ(exif.tags.size(), 2u);
    for (const _exif_tag_info& t : exif.tags) {
        EXPECT_TRUE(t.value.empty());
        for (uint32_t w : t.raw)
            EXPECT_EQ(w, 0u);
    }
    EXPECT_EQ(exif.tags[0].name, "Altitude reference");
    EXPECT_TRUE(exif.tags[1].name.empty());
}

TEST(ExifInfoTagList, RemovalTakesTheFirstMatchAndKeepsOrder)
{
    ExifInfo exif;
    for (int32_t tag : {1, 2, 3})
        exif.addExifTag(tag, "n", "v", nullptr);
    // addExifTag would update the existing tag 2, so the duplicate has to be appended by hand.
    exif.tags.push_back({2, "again", "", {}});

    // Captures by reference and reads the list on each call, so the same lambda shows the state
    // before and after a removal.
    const auto tagNumbers = [&] {
        std::vector<int32_t> out;
        for (const _exif_tag_info& t : exif.tags)
            out.push_back(t.tag);
        return out;
    };
    // Removing a tag that isn't in the list changes nothing.
    exif.removeExifTag(17);
    EXPECT_EQ(tagNumbers(), (std::vector<int32_t>{1, 2, 3, 2}));
    exif.removeExifTag(2);
    EXPECT_EQ(tagNumbers(), (std::vector<int32_t>{1, 3, 2}));
    // The later duplicate is the one left, which shows that the search runs from the front.
    EXPECT_EQ(exif.tags[2].name, "again");
}
