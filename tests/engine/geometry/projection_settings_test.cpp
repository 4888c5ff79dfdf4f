/*
 * Tests the semicolon-separated text form of ProjectionSettings: parsing with clamping, writing,
 * and both under a locale with decimal commas. A table of texts gives the expected fields and
 * valid flag, compared through a plain Fields copy. Field count and kind decide about validity,
 * while out-of-range numbers are only pulled into range.
 */
#include "engine/geometry/projection_settings.h"
#include <gtest/gtest.h>
#include <clocale>
#include <string>

using namespace cbl;

namespace {

struct Fields {
    int kind;
    double yaw, pitch, fov, tilt, zoom;
    int mode, width, height, flag;
};

Fields fieldsOf(const ProjectionSettings& s)
{
    return {static_cast<int>(s.kind), s.yaw, s.pitch, s.fov, s.littlePlanetTilt, s.zoom,
            s.interpolation, s.width, s.height, s.optionFlag};
}

// Compares doubles exactly, so parsing has to yield the same double as the literal in the test.
void expectFields(const ProjectionSettings& s, const Fields& f)
{
    const Fields g = fieldsOf(s);
    EXPECT_EQ(g.kind, f.kind);
    EXPECT_EQ(g.yaw, f.yaw);
    EXPECT_EQ(g.pitch, f.pitch);
    EXPECT_EQ(g.fov, f.fov);
    EXPECT_EQ(g.tilt, f.tilt);
    EXPECT_EQ(g.zoom, f.zoom);
    EXPECT_EQ(g.mode, f.mode);
    EXPECT_EQ(g.width, f.width);
    EXPECT_EQ(g.height, f.height);
    EXPECT_EQ(g.flag, f.flag);
}

// What a new record holds after a text is rejected for its kind or for being empty.
const Fields kInitial{1, 0, 0, 120, 90, 10, 1, 2400, 1500, 0};

} // namespace

TEST(ProjectionSettings, FromStringCases)
{
    struct Case {
        const char* name;
        std::string text;
        // Set beforehand because nine or eleven fields leave the flag as it was, while exactly ten
        // with an accepted kind set it and a bad kind or empty text clears it.
        int validBefore;
        int validAfter;
        Fields fields;
    };
    // In the clamped row yaw 400 becomes 360 rather than wrapping to 40, fov and zoom 0 become 1,
    // mode 20 becomes 12, and the size 5 x 40000 becomes 10 x 32000. Text that is no number reads
    // as 0 and is then clamped the same way, hence fov 1 and width 10.
    const Case cases[] = {
        {"ten fields", "1;10;-5;90;90;10;1;2400;1500;0;", 0, 1, {1, 10, -5, 90, 90, 10, 1, 2400, 1500, 0}},
        {"clamped", "8;400;-100;0;0;0;20;5;40000;7;", 0, 1, {8, 360, -90, 1, 0, 1, 12, 10, 32000, 1}},
        {"bad kind", "2;10;-5;90;90;10;1;2400;1500;0;", 1, 0, kInitial},
        {"nine fields", "256;20;0;90;90;10;1;2400;1500;", 1, 1, {256, 20, 0, 90, 90, 10, 1, 2400, 1500, 0}},
        {"nine fields, invalid", "256;20;0;90;90;10;1;2400;1500;", 0, 0, {256, 20, 0, 90, 90, 10, 1, 2400, 1500, 0}},
        {"eleven fields", "1;30;0;90;90;10;1;2400;1500;1;5;", 0, 0, {1, 30, 0, 90, 90, 10, 1, 2400, 1500, 1}},
        {"text after the last", "1;30;0;90;90;10;1;2400;1500;1;x", 0, 0, {1, 30, 0, 90, 90, 10, 1, 2400, 1500, 1}},
        {"empty", "", 1, 0, kInitial},
        {"not numbers", "1;abc;;x;;;q;w;e;r;", 0, 1, {1, 0, 0, 1, 0, 1, 0, 10, 10, 0}},
        // Out-of-range integers saturate before clamping instead of wrapping.
        {"huge integers", "1;0;0;90;90;10;99999999999;99999999999;-99999999999;4294967296;", 0, 1,
         {1, 0, 0, 90, 90, 10, 12, 32000, 10, 1}},
        {"kind wraps to 1 under 32 bits", "4294967297;0;0;90;90;10;1;2400;1500;0;", 1, 0, kInitial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectionSettings s;
        s.valid = static_cast<uint8_t>(c.validBefore);
        s.fromString(c.text);
        EXPECT_EQ(s.valid, c.validAfter);
        expectFields(s, c.fields);
    }
}

TEST(ProjectionSettings, ToStringWritesValidRecordsOnly)
{
    ProjectionSettings s;
    EXPECT_EQ(s.toString(), "");
    s.fromString("1;10;-5;90;90;10;1;2400;1500;0;");
    EXPECT_EQ(s.toString(), "1;10.0000;-5.0000;90.0000;90.0000;10.0000;1;2400;1500;0;");
    s.fromString("8;400;-100;0;0;0;20;5;40000;7;");
    EXPECT_EQ(s.toString(), "8;360.0000;-90.0000;1.0000;0.0000;1.0000;12;10;32000;1;");
    s.fromString("2;0;0;0;0;0;0;0;0;0;");
    EXPECT_EQ(s.toString(), "");
}

TEST(ProjectionSettings, RoundTripUsesPointDecimalsUnderGermanLocale)
{
    // Copied into a string because a later setlocale call may overwrite the returned buffer.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        GTEST_SKIP() << "de_DE.UTF-8 not installed";
    }
    ProjectionSettings s;
    // No value has more than four decimals, the precision toString writes, so the trip back can be
    // exact.
    s.fromString("256;12.3456;-7.25;65.5;-30.125;2.5;5;1234;567;1;");
    const std::string text = s.toString();
    ProjectionSettings back;
    back.fromString(text);
    std::setlocale(LC_ALL, saved.c_str());

    EXPECT_EQ(text, "256;12.3456;-7.2500;65.5000;-30.1250;2.5000;5;1234;567;1;");
    EXPECT_EQ(back.valid, 1);
    expectFields(back, {256, 12.3456, -7.25, 65.5, -30.125, 2.5, 5, 1234, 567, 1});
}
