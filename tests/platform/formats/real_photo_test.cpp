/*
 * Loads a sample JPEG view, checks its size and focal length tags, and sends its pixels through a
 * PNG file and back.
 */
#include "format_host.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

using namespace vxtest;

TEST(RealPhotos, SphereViewLoadsWithItsExifAndSavesAsPng)
{
    VX_REQUIRE_DATA("synthetic/sphere/view00.jpg");
    const std::string path = vxtest::dataDir() + "/synthetic/sphere/view00.jpg";
    FakeExif exif;
    const LoadResult props = load(formatNamed("JPEG Image"), path, nullptr, true, nullptr, &exif);
    ASSERT_EQ(props.answer, 1);
    EXPECT_EQ(props.rec.width, 1200);
    EXPECT_EQ(props.rec.height, 800);
    EXPECT_EQ(props.rec.filePixelType, 1);
    // Either the 35 mm focal length or the plain one is enough.
    ASSERT_TRUE(exif.find(41989) || exif.find(37386)) << "the views carry their focal length";

    // The 8-bit file is decoded into 16-bit pixels, so the PNG written from them has to keep that
    // depth.
    TestImage img(1200, 800, 4096);
    ASSERT_EQ(load(formatNamed("JPEG Image"), path, &img, false).answer, 1);
    const std::string out = tempDir() + "/view00.png";
    ASSERT_NE(save(formatNamed("Portable Network Graphics (PNG)"), out, img), 0);
    TestImage back(1200, 800, 4096);
    ASSERT_EQ(load(formatNamed("Portable Network Graphics (PNG)"), out, &back, false).answer, 1);
    // Equality is exact because PNG is lossless; the JPEG loss happened before img was filled.
    EXPECT_EQ(back.pixels, img.pixels);
}
