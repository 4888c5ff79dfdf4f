/*
 * Checks how heading, pitch and roll are read out of raw XMP text, for the GPano and the DJI
 * gimbal keys. Two tests walk tables of cases: each row seeds three doubles with a sentinel, calls
 * the parser, then compares the return value and the three outputs, so a missing field can be told
 * from one read as 0. The last test makes one call under a locale with a decimal comma and must
 * put the process-wide locale back.
 */
#include "engine/imaging/metadata/xmp_parse.h"
#include <gtest/gtest.h>
#include <clocale>
#include <optional>
#include <string>

using namespace cbl;

namespace {

// Differs from the numbers in the tables, so an output still equal to it was not assigned. 0 would
// not do, because unreadable numbers are expected to come back as 0.
constexpr double kUntouched = -12345.0;

struct PoseCase {
    const char* label;
    std::string xmp;
    bool result;
    std::optional<double> first, pitch, roll; // heading or yaw; nullopt: left untouched
};

// An empty expectation becomes the sentinel, so one comparison covers both a value that was read
// and an output left alone.
void expectOutput(const char* name, double actual, std::optional<double> expected)
{
    SCOPED_TRACE(name);
    EXPECT_DOUBLE_EQ(actual, expected.value_or(kUntouched));
}

} // namespace

TEST(XmpPose, GPanoPose)
{
    // The result depends on pitch and roll, not on heading: the row without heading expects true,
    // while roll alone expects false. Outputs that were found are stored even when the result is
    // false.
    const PoseCase cases[] = {
        {"element form",
         "<GPano:PoseHeadingDegrees>12.5</GPano:PoseHeadingDegrees>"
         "<GPano:PosePitchDegrees> -3.25</GPano:PosePitchDegrees>"
         "<GPano:PoseRollDegrees>1e1</GPano:PoseRollDegrees>",
         true, 12.5, -3.25, 10.0},
        {"attribute form without heading",
         "<rdf:Description GPano:PosePitchDegrees=\"4.5\" GPano:PoseRollDegrees=\"-0.5\"/>", true,
         std::nullopt, 4.5, -0.5},
        {"element form wins over attribute form",
         "GPano:PoseRollDegrees=\"7\" <GPano:PoseRollDegrees>2</GPano:PoseRollDegrees>"
         " GPano:PosePitchDegrees=\"3\"",
         true, std::nullopt, 3.0, 2.0},
        {"roll alone", "<x GPano:PoseRollDegrees=\"2\"/>", false, std::nullopt, std::nullopt, 2.0},
        {"key without a following quote", "GPano:PosePitchDegrees=\"1\" GPano:PoseRollDegrees=5",
         false, std::nullopt, 1.0, std::nullopt},
        {"no number after the key reads 0",
         "<GPano:PosePitchDegrees>n/a</GPano:PosePitchDegrees>GPano:PoseRollDegrees=\"x\"", true,
         std::nullopt, 0.0, 0.0},
        {"letter case counts", "gpano:PosePitchDegrees=\"1\" GPano:poseRollDegrees=\"1\"", false,
         std::nullopt, std::nullopt, std::nullopt},
        {"empty text", "", false, std::nullopt, std::nullopt, std::nullopt},
        {"number at the very end", "GPano:PosePitchDegrees=\"1\" GPano:PoseRollDegrees=\"", true,
         std::nullopt, 1.0, 0.0},
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Seeded again for each row, or a value from the row before could pass for a fresh result.
        double heading = kUntouched, pitch = kUntouched, roll = kUntouched;
        EXPECT_EQ(XmpParse::getGPanoPose(c.xmp, heading, pitch, roll), c.result);
        expectOutput("heading", heading, c.first);
        expectOutput("pitch", pitch, c.pitch);
        expectOutput("roll", roll, c.roll);
    }
}

TEST(XmpPose, DroneOrientation)
{
    // A null argument leaves the whole attribute out, which is how the missing-key rows are built.
    auto dji = [](const char* yaw, const char* pitch, const char* roll) {
        std::string s = "<rdf:Description";
        if (yaw)
            s += std::string(" drone-dji:GimbalYawDegree=\"") + yaw + "\"";
        if (pitch)
            s += std::string(" drone-dji:GimbalPitchDegree=\"") + pitch + "\"";
        if (roll)
            s += std::string(" drone-dji:GimbalRollDegree=\"") + roll + "\"";
        return s + "/>";
    };
    // Here yaw counts towards the result too. At pitch -90, 90 and 270 the roll is expected as 0
    // whatever the text says (3.2 gives 0), yet at -89.9 it stays 3.2.
    const PoseCase cases[] = {
        {"all three", dji("+120.3", "-45.0", "1.5"), true, 120.3, -45.0, 1.5},
        {"pitch -90 has no roll", dji("10", "-90.00", "3.2"), true, 10.0, -90.0, 0.0},
        {"pitch 90 has no roll", dji("10", "90", "3.2"), true, 10.0, 90.0, 0.0},
        {"pitch 270 has no roll", dji("10", "270", "3.2"), true, 10.0, 270.0, 0.0},
        {"pitch near -90 keeps roll", dji("10", "-89.9", "3.2"), true, 10.0, -89.9, 3.2},
        {"yaw missing", dji(nullptr, "-30", "2"), false, std::nullopt, -30.0, 2.0},
        {"roll missing but straight down", dji("5", "-90", nullptr), false, 5.0, -90.0, 0.0},
        {"element form",
         "<drone-dji:GimbalYawDegree>-170.5</drone-dji:GimbalYawDegree>"
         "<drone-dji:GimbalPitchDegree>-12</drone-dji:GimbalPitchDegree>"
         "<drone-dji:GimbalRollDegree>0.1</drone-dji:GimbalRollDegree>",
         true, -170.5, -12.0, 0.1},
        {"empty text", "", false, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.label);
        double yaw = kUntouched, pitch = kUntouched, roll = kUntouched;
        EXPECT_EQ(XmpParse::getDJIDroneOrientation(c.xmp, yaw, pitch, roll), c.result);
        expectOutput("yaw", yaw, c.first);
        expectOutput("pitch", pitch, c.pitch);
        expectOutput("roll", roll, c.roll);
    }
}

TEST(XmpPose, DecimalPointUnderGermanLocale)
{
    // Copied into a string, since a later setlocale call may overwrite the buffer behind the
    // returned pointer.
    const std::string saved = setlocale(LC_ALL, nullptr);
    if (!setlocale(LC_ALL, "de_DE.UTF-8")) {
        GTEST_SKIP() << "de_DE.UTF-8 not generated";
    }
    double heading = kUntouched, pitch = kUntouched, roll = kUntouched;
    const bool ok = XmpParse::getGPanoPose(
        "GPano:PoseHeadingDegrees=\"271.25\" GPano:PosePitchDegrees=\"-1.5\" "
        "GPano:PoseRollDegrees=\"0,5\"",
        heading, pitch, roll);
    setlocale(LC_ALL, saved.c_str());
    EXPECT_TRUE(ok);
    // A parser that followed the locale would stop at the point and give 271.
    EXPECT_DOUBLE_EQ(heading, 271.25);
    EXPECT_DOUBLE_EQ(pitch, -1.5);
    EXPECT_DOUBLE_EQ(roll, 0.0); // a comma ends the number as it would under "C"
}
