/*
 * Checks how PanoramaMetadata finds a camera's names, its focal length and the 35 mm equivalent.
 * The fixture puts a two-camera database behind the global Digicams pointer, fillExif builds the
 * image's tags, and checkDigicam or getExifFocalLength combines the two sources. The database
 * answer comes first, and the image's own 35 mm value fills in when the database gives none.
 */
#include "engine/imaging/metadata/panorama_metadata.h"
#include "engine/imaging/metadata/camera_database.h"
#include "engine/imaging/metadata/exif_info.h"
#include "camdb_test_support.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <optional>
#include <string>

using namespace cbl;
using vxtest::camera;

namespace {

// Fake EXIF record holding only the tags these lookups read.
void fillExif(ExifInfo& exif, const char* make, const char* model, std::optional<double> focal,
              std::optional<uint32_t> focal35)
{
    const uint32_t none[6] = {0, 0, 0, 0, 0, 0};
    // A null make or model adds no tag at all, which differs from a tag with empty text.
    if (make)
        exif.addExifTag(271, "Make", make, none);
    if (model)
        exif.addExifTag(272, "Model", model, none);
    if (focal) {
        // The focal length is stored as a fraction in hundredths. Adding 0.5 rounds before the
        // cast cuts: 10.4 gives 1040.5 and then 1040, even if the product falls slightly short.
        const uint32_t raw[6] = {uint32_t(*focal * 100 + 0.5), 100, 0, 0, 0, 0};
        exif.addExifTag(37386, "FocalLength", "", raw);
    }
    if (focal35) {
        // The 35 mm value is a whole number in the first word, without a denominator.
        const uint32_t raw[6] = {*focal35, 0, 0, 0, 0, 0};
        exif.addExifTag(41989, "FocalLengthIn35mmFilm", "", raw);
    }
}

class PanoramaMetadataTest : public ::testing::Test {
protected:
    CamDB db;
    void SetUp() override
    {
        // The first two strings are the names the lookup returns, the next two the make and model
        // as the EXIF tags spell them. For the Canon the factor 1.6 turns 10 mm into 16 mm.
        db.cameras = {camera("Canon", "EOS 350D", "Canon", "Canon EOS 350D DIGITAL", 0, 0, 0, 0, 1.6, 1),
                      camera("Sony", "RX100", "SONY", "DSC-RX100", 0, 0, 0, 0, 1, 2)};
        Digicams = &db;
    }
    // Digicams is global and would otherwise point to a destroyed db after the fixture is gone.
    void TearDown() override { Digicams = nullptr; }
};

struct CheckCase {
    const char* label;
    const char *make, *model;
    std::optional<double> focal;
    std::optional<uint32_t> focal35;
    double focalLength, focalLength35;
    const char *cameraMake, *cameraModel;
};

} // namespace

TEST_F(PanoramaMetadataTest, CheckDigicam)
{
    // Without a focal length the camera names stay empty, although the Sony is in the database and
    // the 35 mm value is still taken from the image.
    const CheckCase cases[] = {
        {"database camera by crop factor", "Canon", "Canon EOS 350D DIGITAL", 10.0, {}, 10, 16,
         "Canon", "EOS 350D"},
        {"database answer wins over the image's value", "Canon", "Canon EOS 350D DIGITAL", 10.0, 50,
         10, 16, "Canon", "EOS 350D"},
        {"unknown camera with EXIF 35 mm value", "PENTAX", "K10D", 18.0, 28, 18, 28, "", ""},
        {"database camera taking the EXIF value", "SONY", "DSC-RX100", 10.4, 28, 10.4, 28, "Sony",
         "RX100"},
        {"no focal length: no camera names", "SONY", "DSC-RX100", {}, 28, 0, 28, "", ""},
        {"nothing gives a 35 mm value", "PENTAX", "K10D", 18.0, {}, 18, 0, "", ""},
        {"no make and model", nullptr, nullptr, 18.0, 28, 18, 28, "", ""},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.label);
        ExifInfo exif;
        fillExif(exif, c.make, c.model, c.focal, c.focal35);
        PanoramaMetadata meta;
        // Old names must not survive a lookup that finds no camera.
        meta.cameraMake = "stale";
        meta.cameraModel = "stale";
        meta.checkDigicam(&exif);
        EXPECT_DOUBLE_EQ(meta.focalLength, c.focalLength);
        EXPECT_DOUBLE_EQ(meta.focalLength35, c.focalLength35);
        EXPECT_EQ(meta.cameraMake, c.cameraMake);
        EXPECT_EQ(meta.cameraModel, c.cameraModel);
        // The EXIF strings are kept whether or not the database knows the camera.
        EXPECT_EQ(meta.exifMake, c.make ? c.make : "");
        EXPECT_EQ(meta.exifModel, c.model ? c.model : "");
    }
}

TEST_F(PanoramaMetadataTest, CheckDigicamWithoutRecordClearsEverything)
{
    // Every field starts non-empty, so each check proves a real reset.
    PanoramaMetadata meta;
    meta.cameraMake = meta.cameraModel = meta.exifMake = meta.exifModel = "old";
    meta.focalLength = 10;
    meta.focalLength35 = 16;
    meta.checkDigicam(nullptr);
    EXPECT_EQ(meta.cameraMake, "");
    EXPECT_EQ(meta.cameraModel, "");
    EXPECT_EQ(meta.exifMake, "");
    EXPECT_EQ(meta.exifModel, "");
    EXPECT_EQ(meta.focalLength, 0.0);
    EXPECT_EQ(meta.focalLength35, 0.0);
}

TEST_F(PanoramaMetadataTest, ExifFocalLength)
{
    struct Case {
        const char* label;
        const char *make, *model;
        std::optional<double> exifFocal;
        std::optional<uint32_t> exif35;
        // The focal length goes in and out: the caller's value stands in when the image has none,
        // so 20 gives 20 * 1.6 = 32.
        double focalIn;
        double focal, focal35;
    };
    const Case cases[] = {
        {"database answer", "Canon", "Canon EOS 350D DIGITAL", 10.0, {}, 0, 10, 16},
        {"caller's focal length when the image has none", "Canon", "Canon EOS 350D DIGITAL", {},
         {}, 20, 20, 32},
        {"unknown camera takes the EXIF value", "PENTAX", "K10D", 18.0, 27, 0, 18, 27},
        {"no focal length: EXIF value without asking", "Canon", "Canon EOS 350D DIGITAL", {}, 35,
         0, 0, 35},
        {"nothing known", "PENTAX", "K10D", {}, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ExifInfo exif;
        fillExif(exif, c.make, c.model, c.exifFocal, c.exif35);
        double focal = c.focalIn;
        // -1 is no expected result, so an output left unwritten shows up, also where 0 is
        // expected.
        double focal35 = -1;
        PanoramaMetadata::getExifFocalLength(focal, focal35, &exif);
        EXPECT_DOUBLE_EQ(focal, c.focal);
        EXPECT_DOUBLE_EQ(focal35, c.focal35);
    }
    // A null record leaves both arguments as they were, unlike checkDigicam, which clears its
    // fields.
    double focal = 5, focal35 = 7;
    PanoramaMetadata::getExifFocalLength(focal, focal35, nullptr);
    EXPECT_EQ(focal, 5);
    EXPECT_EQ(focal35, 7);
}
