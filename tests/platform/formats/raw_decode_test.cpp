/*
 * Builds small synthetic camera files, decodes them through the RAW entry and checks size,
 * orientation, colour, tags, XMP and progress. A test fills a DngSpec, has dngFile write it, then
 * goes through loadRaw or the decode wrapper. Results are held against the known scene or against
 * a second decode of the same file, so most checks need no stored reference images. The last test
 * goes through the host's loadImage and expects the bytes a direct decode gives.
 */
#include "raw_fixtures.h"

#include "common/pixel_types.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/formats/image_load_options.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace vxtest;

namespace {

// Values of the record's pixel type field. The tests read them as four channels per pixel of
// uint8_t, uint16_t and float.
constexpr int32_t kRGBA8 = 4, kRGBA16 = 4096, kFloat = 4194304;

// The decoded size of the default DNG when upright.
constexpr int kW = 64, kH = 48;

// Runs a full load into a new image. The caller passes the upright size, so 48 x 64 for a 64 x 48
// sensor with orientation 6. The checks are EXPECTs, which let a failed load still return its
// image and the caller go on. The line count must equal the height, so a decoder that skips rows
// or asks for extra ones is noticed.
TestImage decode(const std::string& path, int w, int h, int32_t type, const RawSettings& s = {}, Profile* profile = nullptr)
{
    TestImage img(w, h, type);
    const RawLoad r = loadRaw(path, &img, false, s, profile);
    EXPECT_EQ(r.answer, 1) << path;
    EXPECT_EQ(r.linesTaken, h);
    return img;
}

// Red, green, blue of an 8-bit host pixel (stored B, G, R, A).
struct Rgb {
    int r, g, b;
};
// Valid for 8-bit images only, since the offset assumes four bytes per pixel.
Rgb at(TestImage& img, int x, int y)
{
    const uint8_t* p = img.line(y) + 4 * x;
    return {p[2], p[1], p[0]};
}

// Averages the three colour channels over rows y0 up to but not including y1. The range must not
// be empty, because its row count is part of the divisor: rows 12 to 23 of a 64 pixel wide image
// divide by 3 * 64 * 12 = 2304.
double meanLevel(TestImage& img, int y0, int y1)
{
    double sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Rgb c = at(img, x, y);
            sum += c.r + c.g + c.b;
        }
    return sum / (3.0 * img.width * (y1 - y0));
}

} // namespace

TEST(RawDecode, PropertiesGiveTheTurnedSizeWithoutRowsOrProgress)
{
    // Orientation 3 is a half turn and keeps 64 x 48; 6 and 8 are quarter turns and swap the sides
    // to 48 x 64.
    const struct { int orientation, width, height; } cases[] = {{1, kW, kH}, {3, kW, kH}, {6, kH, kW}, {8, kH, kW}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        DngSpec spec;
        spec.orientation = c.orientation;
        const std::string path = dngFile("turn" + std::to_string(c.orientation) + ".dng", spec);
        // Its size does not matter: for a properties load loadRaw installs no line getter, even
        // when it is given an image.
        TestImage unused(4, 4, kRGBA8);
        const RawLoad props = loadRaw(path, &unused, true);
        ASSERT_EQ(props.answer, 1);
        EXPECT_EQ(props.rec.width, c.width);
        EXPECT_EQ(props.rec.height, c.height);
        EXPECT_EQ(props.rec.filePixelType, 1024); // 16-bit RGB samples
        // Resolution is 16.16 fixed point, so 72 dpi is 72 * 65536 = 4718592.
        EXPECT_EQ(props.rec.xResolution, 72 << 16);
        EXPECT_EQ(props.rec.yResolution, 72 << 16);
        EXPECT_EQ(props.linesTaken, 0);
        EXPECT_TRUE(props.progress.empty());

        // The full decode fills exactly that size.
        TestImage img = decode(path, c.width, c.height, kRGBA8);
        // This is the image's own counter, separate from RawLoad::linesTaken, which decode has
        // already compared with the height.
        EXPECT_EQ(img.linesTaken, 0) << "lines go through the record's getter only";
    }
}

TEST(RawDecode, PixelsComeOutUprightAndOpaque)
{
    // Orientation 6: the sensor's top row is the picture's right side.
    DngSpec spec;
    spec.orientation = 6;
    TestImage img = decode(dngFile("upright.dng", spec), kH, kW, kRGBA8);
    // The quarter turn sends sensor pixel (sx, sy) to picture pixel (47 - sy, sx). White is read
    // at (45, 32), which is sensor (32, 2) inside the white band of rows 0 to 11. The patch is
    // read at (3, 8), which is sensor (8, 44) inside the red patch. A missing or opposite turn
    // would put other colours there.
    const Rgb white = at(img, kH - 3, kW / 2), patch = at(img, 3, kW / 8);
    EXPECT_GT(white.r, 220);
    EXPECT_GT(white.g, 220);
    EXPECT_GT(white.b, 220);
    // The first patch (red) lies at the sensor's bottom left, so at the picture's top left.
    EXPECT_GT(patch.r, patch.g + 60);
    EXPECT_GT(patch.r, patch.b + 60);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            ASSERT_EQ(img.line(y)[4 * x + 3], 0) << "integer alpha is transparency";
}

TEST(RawDecode, DeepDestinationsGetEveryRowAtSixteenBits)
{
    const std::string path = dngFile("deep.dng");
    // One file at three depths: the 8-bit decode is the yardstick for the 16-bit one, and that in
    // turn for the float one.
    TestImage eight = decode(path, kW, kH, kRGBA8);
    TestImage sixteen = decode(path, kW, kH, kRGBA16);
    TestImage floats = decode(path, kW, kH, kFloat);
    // Counts colour samples that no 8-bit value could have produced by widening.
    int finerThan8 = 0;
    for (int y = 0; y < kH; ++y) {
        const auto* s = reinterpret_cast<const uint16_t*>(sixteen.line(y));
        const auto* f = reinterpret_cast<const float*>(floats.line(y));
        for (int i = 0; i < 4 * kW; ++i) {
            const int e = eight.line(y)[i];
            // Alpha is compared apart because its meaning differs: opaque is 0 in the integer
            // formats and 1 in float.
            if (i % 4 == 3) {
                EXPECT_EQ(s[i], 0);
                EXPECT_EQ(f[i], 1.f) << "float alpha is opacity";
                continue;
            }
            // 65535 / 255 = 257, so the 8-bit value 200 corresponds to 51400. One step of slack
            // allows either rounding or truncation in the 8-bit path.
            ASSERT_NEAR(s[i] / 257.0, e, 1.0) << y << " " << i;
            ASSERT_NEAR(f[i] * 65535.0, s[i], 1.0);
            // A widened 8-bit sample is a multiple of 257. 51400 leaves no remainder and is not
            // counted, 51401 is.
            finerThan8 += s[i] % 257 != 0;
        }
    }
    // More than 64 of the 9216 colour samples must carry extra precision.
    EXPECT_GT(finerThan8, kW) << "the 16-bit decode is not a widened 8-bit one";
}

TEST(RawDecode, BrightnessAndWhiteBalanceReachTheDecoder)
{
    DngSpec tinted;
    // The writer multiplies the scene by these factors, so a grey of 0.4 is stored as 0.2 red, 0.4
    // green and 0.3 blue.
    tinted.neutral[0] = 0.5f;
    tinted.neutral[2] = 0.75f;
    const std::string path = dngFile("options.dng", tinted);
    const auto decodeWith = [&](const RawSettings& s) { return decode(path, kW, kH, kRGBA8, s); };

    // Brightness 0 or less is taken as 1; 0.5 darkens the grey ramp.
    TestImage normal = decodeWith({});
    for (double b : {0.0, -2.0}) {
        RawSettings s;
        s.brightness = b;
        // Whole pixel buffers are compared, so the fallback to 1 has to be exact and not merely
        // close.
        EXPECT_EQ(decodeWith(s).pixels, normal.pixels) << b;
    }
    RawSettings darker;
    darker.brightness = 0.5;
    TestImage dark = decodeWith(darker);
    // Rows 12 to 23 hold the grey ramp. The white band above is left out, as is the patch area
    // below.
    EXPECT_LT(meanLevel(dark, kH / 4, kH / 2), meanLevel(normal, kH / 4, kH / 2) - 10);

    // The camera's white balance undoes the tint of the grey ramp; without any it stays.
    const auto tint = [](TestImage& img) {
        // Pixel (32, 18) sits in the middle of the ramp, where the scene is grey at about 0.42.
        // The result is the distance of red and blue from green, 0 for a neutral pixel.
        const Rgb c = at(img, kW / 2, 3 * kH / 8);
        return std::abs(c.r - c.g) + std::abs(c.b - c.g);
    };
    RawSettings camera;
    // cameraWB stays at its default of 1, which leaves the as-shot neutral of the file as the one
    // source of balance.
    camera.autoWB = 0;
    TestImage balanced = decodeWith(camera);
    EXPECT_LT(tint(balanced), 8);
    RawSettings none;
    none.cameraWB = none.autoWB = 0;
    TestImage raw = decodeWith(none);
    EXPECT_GT(tint(raw), 30);
    RawSettings automatic;
    // autoWB keeps its default of 1. The check asks only that the picture differs from the
    // unbalanced one, not that the ramp turns neutral.
    automatic.cameraWB = 0;
    EXPECT_NE(decodeWith(automatic).pixels, raw.pixels);
}

namespace {

// 8-bit host pixels in the given profile converted to sRGB.
std::vector<uint8_t> toSrgb(TestImage& img, const Profile& profile)
{
    cmsHPROFILE in = cmsOpenProfileFromMem(profile.data, cmsUInt32Number(profile.length));
    cmsHPROFILE out = cmsCreate_sRGBProfile();
    // TYPE_BGRA_8 matches the host's byte order, so no channels need swapping. lcms2 does not
    // carry the extra channel over unless told to, hence the alpha bytes of the result stay 0 and
    // must not be compared with the source.
    cmsHTRANSFORM t = cmsCreateTransform(in, TYPE_BGRA_8, out, TYPE_BGRA_8, INTENT_RELATIVE_COLORIMETRIC, 0);
    std::vector<uint8_t> converted(img.pixels.size());
    if (t)
        cmsDoTransform(t, img.pixels.data(), converted.data(), cmsUInt32Number(img.pixels.size() / 4));
    cmsDeleteTransform(t);
    cmsCloseProfile(in);
    cmsCloseProfile(out);
    return converted;
}

std::string description(const Profile& profile)
{
    cmsHPROFILE p = cmsOpenProfileFromMem(profile.data, cmsUInt32Number(profile.length));
    // The zeroed buffer makes the result an empty string when the profile has no description, so a
    // search for a name then fails as it should.
    char text[128] = {};
    cmsGetProfileInfoASCII(p, cmsInfoDescription, "en", "US", text, sizeof text);
    cmsCloseProfile(p);
    return text;
}

} // namespace

TEST(RawDecode, EachOutputSpaceComesWithItsProfile)
{
    const std::string path = dngFile("spaces.dng");
    RawSettings srgb;
    // colorProfile has an effect only with this switch on; the next test covers it being off.
    srgb.colorManagement = true;
    Profile srgbProfile;
    TestImage reference = decode(path, kW, kH, kRGBA8, srgb, &srgbProfile);
    // Fatal, because description() opens the profile from these bytes.
    ASSERT_GT(srgbProfile.length, 0);
    EXPECT_NE(description(srgbProfile).find("sRGB"), std::string::npos);

    const struct { int code; const char* name; } spaces[] = {{2, "Adobe RGB (1998)"}, {4, "ProPhoto"}};
    for (const auto& space : spaces) {
        SCOPED_TRACE(space.name);
        // Copying srgb keeps colour management on and changes nothing but the space.
        RawSettings s = srgb;
        s.colorProfile = space.code;
        Profile profile;
        TestImage img = decode(path, kW, kH, kRGBA8, s, &profile);
        ASSERT_GT(profile.length, 0);
        EXPECT_NE(description(profile).find(space.name), std::string::npos) << description(profile);
        // Guards against a decoder that attaches the wide profile but leaves the pixels in sRGB,
        // or does neither.
        EXPECT_NE(img.pixels, reference.pixels) << "the pixels are in the other space";
        // Through its profile the picture is the sRGB one again.
        const std::vector<uint8_t> back = toSrgb(img, profile);
        double sum = 0;
        int worst = 0;
        for (size_t i = 0; i < back.size(); ++i) {
            // Every fourth byte is alpha, which toSrgb does not convert.
            if (i % 4 == 3)
                continue;
            const int d = std::abs(int(back[i]) - int(reference.pixels[i]));
            sum += d;
            worst = std::max(worst, d);
        }
        // Three quarters of the bytes are colour: 12288 bytes give 9216 samples. The mean must
        // stay under one level, while a single sample may be off by up to 8.
        EXPECT_LT(sum / (back.size() * 3 / 4), 1.0);
        EXPECT_LE(worst, 8) << "8-bit steps of the wide space";
    }
}

TEST(RawDecode, WithoutColourManagementEverySpaceIsSrgb)
{
    const std::string path = dngFile("nocms.dng");
    TestImage reference = decode(path, kW, kH, kRGBA8);
    // Codes 2 and 4 select wide spaces in the test above; with colour management off they must
    // change neither the pixels nor the attached profile.
    for (int code : {2, 4, 3}) {
        RawSettings s;
        s.colorProfile = code;
        Profile profile;
        EXPECT_EQ(decode(path, kW, kH, kRGBA8, s, &profile).pixels, reference.pixels) << code;
        EXPECT_NE(description(profile).find("sRGB"), std::string::npos) << code;
    }
    // An unknown code with colour management on is sRGB too.
    RawSettings unknown;
    unknown.colorManagement = true;
    unknown.colorProfile = 3;
    EXPECT_EQ(decode(path, kW, kH, kRGBA8, unknown).pixels, reference.pixels);
}

TEST(RawDecode, CameraTagsAsWrittenAndNoOrientation)
{
    DngSpec spec;
    spec.orientation = 6;
    spec.make = "NIKON CORPORATION"; // the decoder's own name for it is "Nikon"
    spec.model = "NIKON D850";
    spec.dateOriginal = "2020:01:02 03:04:05";
    spec.focalLength = 28.5;
    spec.focal35mm = 43;
    const std::string path = dngFile("tags.dng", spec);
    // The tags must arrive on both paths, so each pass starts with an empty FakeExif.
    for (bool propertiesOnly : {true, false}) {
        SCOPED_TRACE(propertiesOnly);
        FakeExif exif;
        // Orientation 6 turns the picture, so the destination is 48 wide and 64 high.
        TestImage img(kH, kW, kRGBA8);
        ASSERT_EQ(loadRaw(path, &img, propertiesOnly, {}, nullptr, &exif).answer, 1);
        // Standard TIFF and EXIF tag numbers: make, model, original date, focal length and 35 mm
        // focal length. The focal length of 28.5 is expected as a fraction over 100, which gives
        // 2850/100.
        const struct { int tag; const char* value; } texts[] = {
            {271, "NIKON CORPORATION"}, {272, "NIKON D850"}, {36867, "2020:01:02 03:04:05"}, {37386, "2850/100"}, {41989, "43"}};
        for (const auto& t : texts) {
            const FakeExif::Tag* tag = exif.find(t.tag);
            // Fatal, because the pointer is followed on the next line.
            ASSERT_TRUE(tag) << t.tag;
            EXPECT_EQ(tag->value, t.value) << t.tag;
        }
        // For a rational tag raw holds the numerator and then the denominator.
        EXPECT_EQ(exif.find(37386)->raw[0], 2850u);
        EXPECT_EQ(exif.find(37386)->raw[1], 100u);
        EXPECT_EQ(exif.find(41989)->raw[0], 43u);
        EXPECT_FALSE(exif.find(274)) << "the pixels are already upright";
        EXPECT_FALSE(exif.block);
    }
}

TEST(RawDecode, XmpPacketOfTheFile)
{
    DngSpec spec;
    spec.xmp = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF/></x:xmpmeta>";
    const RegisteredFormat& raw = formatNamed("RAW Camera File");
    EXPECT_EQ(readXmp(raw, dngFile("xmp.dng", spec)), spec.xmp);
    // The default spec has an empty xmp, for which the writer leaves the tag out; the answer is
    // then an empty string.
    EXPECT_EQ(readXmp(raw, dngFile("noxmp.dng")), "");
}

TEST(RawDecode, ProgressRisesToItsTotal)
{
    TestImage img(kW, kH, kRGBA8);
    const RawLoad r = loadRaw(dngFile("progress.dng"), &img, false);
    ASSERT_EQ(r.answer, 1);
    // With fewer than two reports the loop below would have nothing to compare.
    ASSERT_GE(r.progress.size(), 2u);
    for (size_t i = 1; i < r.progress.size(); ++i) {
        // The total has to stay the same for the whole load. A sequence such as (1, 3), (2, 3),
        // (3, 3) passes; a repeated or falling first value does not.
        EXPECT_EQ(r.progress[i].second, r.progress[0].second);
        EXPECT_GT(r.progress[i].first, r.progress[i - 1].first) << "the host counts a fall as a new image";
    }
    EXPECT_EQ(r.progress.back().first, r.progress.back().second);
}

TEST(RawDecode, ThroughTheHostWithTheCallersOptions)
{
    const std::string path = dngFile("host.dng");
    // Widens char by char, which is correct as long as the path is plain ASCII.
    const std::wstring wpath(path.begin(), path.end());
    cbl::_RawLoadOptions options;
    options.sixteenBit = 1;
    options.brightness = 1.5f;
    // Asks for a wide space on purpose: the load below has no profile slot, so the code must come
    // back in the options yet leave the pixels in sRGB.
    options.colorProfile = 2;

    cbl::ImageLoadOptions probe;
    // Without line procedures and with the flag set to true the call only fills probe, which is
    // enough to learn format, size and pixel type.
    ASSERT_TRUE(host().loadImage(wpath, nullptr, nullptr, nullptr, &probe, nullptr, &options, true, 0, nullptr, false));
    EXPECT_EQ(allFormats()[size_t(probe.formatId)].name, "RAW Camera File");
    EXPECT_EQ(probe.width, kW);
    EXPECT_EQ(probe.height, kH);
    EXPECT_EQ(probe.pixelType, kRGBA16) << "the host's own rule for RAW files";

    cbl::tbaseImageData image(kW, kH, cbl::tPixelType::pixRGBA16);
    cbl::ImageLoadOptions loaded;
    ASSERT_TRUE(host().loadImage(wpath, cbl::panoImgGetLine, cbl::panoImgUnlockLine, &image, &loaded, nullptr, &options,
                                 false, 0, nullptr, false));
    EXPECT_FLOAT_EQ(loaded.rawOptions.brightness, 1.5f);
    EXPECT_EQ(loaded.rawOptions.colorProfile, 2);
    // Without a profile slot colour management is off for the load: sRGB at that brightness.
    RawSettings s;
    s.brightness = 1.5;
    // RawSettings has colour management off by default, so this is the plain sRGB decode the
    // host's pixels must equal byte for byte.
    TestImage expected = decode(path, kW, kH, kRGBA16, s);
    for (int y = 0; y < kH; ++y)
        ASSERT_EQ(std::memcmp(image.rows[y], expected.line(y), expected.rowBytes()), 0) << y;
}
