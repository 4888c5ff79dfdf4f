/*
 * Checks how CamDB::get35mmFL works out a 35 mm equivalent focal length from a camera list, an
 * EXIF make and model, and the values from the picture. Each case fills a new CamDB, sets
 * lastMatch if asked to, and then compares the result, both outputs and the lastMatch left behind.
 * The outputs are preset, so a case can tell "written" from "left alone".
 */
#include "engine/imaging/metadata/camera_database.h"
#include "camdb_test_support.h"
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace cbl;
using vxtest::camera;

namespace {

// No focal length is negative, so this value still being there means the output was not written.
constexpr double kUntouched = -1.0;

// This camera and the next share their EXIF names but not their factor, so 16 or 20 for a focal
// length of 10 shows which one answered.
const _digicam kCrop16 = camera("Canon", "350D", "Canon", "Canon EOS 350D DIGITAL", 0, 0, 0, 0, 1.6, 1);
const _digicam kCrop20 = camera("Canon", "350D old", "Canon", "Canon EOS 350D DIGITAL", 0, 0, 0, 0, 2.0, 1);
const _digicam kRatio = camera("Nikon", "P5000", "NIKON", "E5000", 7.1, 21.3, 34, 102, 1, 0);
// Shortest and longest focal length are equal, which marks a fixed lens and lets the camera supply
// a focal length the picture lacks.
const _digicam kFixed = camera("Sigma", "DP1", "SIGMA", "SIGMA DP1", 16.6, 16.6, 28, 28, 1, 0);
const _digicam kExif = camera("Sony", "RX100", "SONY", "DSC-RX100", 0, 0, 0, 0, 1, 2);
// A mode the file may carry that needs no numbers: without a ratio it cannot answer.
const _digicam kNoRatio = camera("Odd", "X", "ODD", "X1", 0, 0, 0, 0, 1, 5);

// focal is passed in and out through the same variable, so focalOut differs from it only when a
// fixed lens fills in a 0.
struct FocalCase {
    const char* label;
    std::vector<_digicam> cameras;
    std::optional<_digicam> lastMatch;
    std::string make, model;
    double focal, exif35;
    bool result;
    double focalOut, focal35Out;
    const char* lastMatchModel; // nullptr: lastMatch not valid afterwards
};

} // namespace

TEST(CamDbFocal, Get35mmFL)
{
    // Mode 1 multiplies: 10 * 1.6 = 16. Mode 0 scales by the two shortest lengths: 10 * 10 / 5 =
    // 20. Mode 2 passes on the EXIF value and leaves lastMatch as it was; without that value it
    // returns false but still writes 0. The other failures leave the 35 mm output alone, even with
    // an EXIF value of 28 at hand.
    const FocalCase cases[] = {
        {"mode 1: crop factor", {kCrop16}, {}, "Canon", "Canon EOS 350D DIGITAL", 10, 0, true, 10,
         16, "350D"},
        {"mode 0: ratio of the minimum focal lengths", {kRatio}, {}, "NIKON", "E5000", 7.1, 0, true,
         7.1, 34, "P5000"},
        {"fixed lens fills the focal length", {kFixed}, {}, "SIGMA", "SIGMA DP1", 0, 0, true, 16.6, 28,
         "DP1"},
        {"mode 2 without EXIF value", {kExif}, {}, "SONY", "DSC-RX100", 10.4, 0, false, 10.4, 0,
         nullptr},
        {"mode 2 with EXIF value keeps lastMatch", {kExif}, kCrop16, "SONY", "DSC-RX100", 10.4, 28,
         true, 10.4, 28, "350D"},
        {"lastMatch is asked first", {kCrop16}, kCrop20, "Canon", "Canon EOS 350D DIGITAL", 10, 0,
         true, 10, 20, "350D old"},
        {"lastMatch of another camera is passed over", {kCrop16}, kRatio, "Canon",
         "Canon EOS 350D DIGITAL", 10, 0, true, 10, 16, "350D"},
        {"focal 0 without fixed lens gives no answer", {kCrop16, kRatio}, {}, "Canon",
         "Canon EOS 350D DIGITAL", 0, 28, false, 0, kUntouched, nullptr},
        {"no ratio gives no answer", {kNoRatio}, {}, "ODD", "X1", 10, 0, false, 10, kUntouched,
         nullptr},
        {"search goes on after a candidate without answer", {kNoRatio, camera("Odd", "Y", "ODD", "X1", 5, 5, 10, 10, 1, 0)},
         {}, "ODD", "X1", 10, 0, true, 10, 20, "Y"},
        {"unknown camera", {kCrop16, kRatio}, {}, "PENTAX", "K10D", 10, 28, false, 10, kUntouched,
         nullptr},
        {"empty make", {kCrop16}, {}, "", "Canon EOS 350D DIGITAL", 10, 0, false, 10, kUntouched,
         nullptr},
    };
    for (const FocalCase& c : cases) {
        SCOPED_TRACE(c.label);
        CamDB db;
        db.cameras = c.cameras;
        // lastMatch counts only while lastMatchValid is set, so both are set together.
        if (c.lastMatch) {
            db.lastMatch = *c.lastMatch;
            db.lastMatchValid = true;
        }
        double focal = c.focal;
        double focal35 = kUntouched;
        EXPECT_EQ(db.get35mmFL(c.make, c.model, &focal, &focal35, c.exif35), c.result);
        EXPECT_DOUBLE_EQ(focal, c.focalOut);
        EXPECT_DOUBLE_EQ(focal35, c.focal35Out);
        EXPECT_EQ(db.lastMatchValid, c.lastMatchModel != nullptr);
        if (c.lastMatchModel) {
            EXPECT_EQ(db.lastMatch.model, c.lastMatchModel);
        }
    }
}

// A null output is refused before anything is written: the other output still holds 10 after both
// calls.
TEST(CamDbFocal, NullOutputsGiveFalse)
{
    CamDB db;
    db.cameras = {kCrop16};
    double value = 10;
    EXPECT_FALSE(db.get35mmFL("Canon", "Canon EOS 350D DIGITAL", nullptr, &value, 0));
    EXPECT_FALSE(db.get35mmFL("Canon", "Canon EOS 350D DIGITAL", &value, nullptr, 0));
    EXPECT_DOUBLE_EQ(value, 10);
}
