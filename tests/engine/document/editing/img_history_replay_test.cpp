// Replaying an edit history on pixels, and turning images for their EXIF orientation.
#include "effects_host_fixture.h"

#include "engine/document/editing/img_history.h"
#include "engine/imaging/metadata/img_metadata.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/interpolation/image_scale.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

using cbl::ImgHistory;
using cbl::ImgMetadata;
using cbl::PanoImage;
using cbl::tPixelType;

namespace {

// Packs integers in the host's byte order: first the record count, then each record's kind and
// payload.
std::string bytes(std::initializer_list<int32_t> v)
{
    std::string s;
    for (int32_t i : v)
        s.append(reinterpret_cast<const char*>(&i), 4);
    return s;
}

// Appends to whatever the history already holds and ignores whether reading was complete, so tests
// can build a history in several calls.
void readInto(ImgHistory& h, const std::string& data)
{
    std::istringstream in(data);
    h.read(&in);
}

// Pixel (x, y) holds blue x, green y, an index in red, opaque.
void fillPositions(PanoImage& img)
{
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // The step of 4 bytes ties this helper to the 8-bit layout; wider pixels have to be
            // filled separately.
            uint8_t* p = img.rows[y] + 4 * x;
            p[0] = uint8_t(x);
            p[1] = uint8_t(y);
            // The index wraps at 256, so it identifies a pixel only in images of up to 256 pixels.
            p[2] = uint8_t(y * img.width + x);
            p[3] = 0;
        }
}

// Red holds the index, which makes it the one byte that tells where a pixel came from.
uint8_t idAt(const PanoImage& img, int x, int y) { return img.rows[y][4 * x + 2]; }

std::string recordKinds(const ImgHistory& h)
{
    std::string out;
    for (const unsigned char* r : h.records) {
        int32_t k, a = 0;
        std::memcpy(&k, r, 4);
        if (k == 0) // only turn records carry an angle; a flip record is 4 bytes
            std::memcpy(&a, r + 4, 4);
        out += (out.empty() ? "" : " ") + std::to_string(k) + (k == 0 ? ":" + std::to_string(a) : "");
    }
    return out;
}

} // namespace

// A crop record holds four corners as x and y in 1/256 pixel, clockwise from the upper left. The
// scale 0.5 turns the corners (10, 4) and (30, 24) into (5, 2) and (15, 12), which leaves 10 x 10
// pixels of the 40 x 30 image.
TEST(ImgHistoryReplay, CropEdgesAreScaled)
{
    PanoImage img(40, 30, tPixelType::pixRGBA8);
    fillPositions(img);
    // Full-resolution rectangle from (10, 4) to (30, 24), replayed at half size.
    ImgHistory h;
    readInto(h, bytes({1, 2, 10 * 256, 4 * 256, 30 * 256, 4 * 256, 30 * 256, 24 * 256, 10 * 256, 24 * 256}));
    h.apply(&img, nullptr, 0.5);
    ASSERT_EQ(img.width, 10);
    ASSERT_EQ(img.height, 10);
    EXPECT_EQ(img.rows[0][0], 5); // the left edge at 5.0
    EXPECT_EQ(img.rows[0][1], 2);
    // The last column of the result is source column 5 + 9 = 14, so the right edge at 15 is not
    // included.
    EXPECT_EQ(img.rows[9][4 * 9], 14);
}

// The new size is the recorded size times the scale, whatever size the image has: 750 * 0.25 =
// 187.5 is rounded to 188. Sides that would round to 0, such as 1 * 0.25 or 3 * 0.1, are held at
// one pixel.
TEST(ImgHistoryReplay, ResizeSizesAreScaledAndAtLeastOne)
{
    vxtest::RecordingHost host; // the resize cache goes into its temporary folder
    struct Case {
        int32_t w, h;
        double scale;
        int ew, eh;
    } cases[] = {{1000, 750, 0.25, 250, 188}, {1, 750, 0.25, 1, 188}, {200, 3, 0.1, 20, 1}};
    for (const Case& c : cases) {
        PanoImage img(100, 80, tPixelType::pixRGBA8);
        fillPositions(img);
        ImgHistory h;
        readInto(h, bytes({1, 3, c.w, c.h}));
        h.apply(&img, nullptr, c.scale);
        EXPECT_EQ(img.width, c.ew) << c.w;
        EXPECT_EQ(img.height, c.eh) << c.h;
    }
}

// A replay runs the records in order and stops at the first one it cannot carry out. 135 degrees
// is no quarter turn, so the flip before it stays done and the resize after it is never reached.
TEST(ImgHistoryReplay, FailingTurnEndsTheReplayKeepingEarlierSteps)
{
    PanoImage img(3, 2, tPixelType::pixRGBA8);
    PanoImage second(6, 4, tPixelType::pixRGBA8);
    fillPositions(img);
    fillPositions(second);
    ImgHistory h;
    // The count announces more records than follow; the ones that are there are kept. Merging adds
    // 45 to the turn of 90 without asking whether the sum is still a quarter turn.
    readInto(h, bytes({4, 5, 0, 90, 0, 45}));  // flip, turn by 90 merged with 45 -> 135
    ASSERT_EQ(recordKinds(h), "5 0:135");
    readInto(h, bytes({1, 3, 2, 2}));
    h.apply(&img, &second, 1.0);
    EXPECT_EQ(img.width, 3); // flipped, then stopped: no resize
    EXPECT_EQ(idAt(img, 0, 0), 2);
    // The second image gets the same steps as the first: its row of six starts with column 5 after
    // the flip.
    EXPECT_EQ(second.rows[0][0], 5);

    ImgHistory turns;
    turns.addQuarterRotation(90);
    turns.addFlip();
    // Both images are still flipped from the first replay, so only their sizes are compared here.
    // A quarter turn swaps the sides: 3 x 2 becomes 2 wide and 6 x 4 becomes 4 wide.
    turns.apply(&img, &second, 1.0);
    EXPECT_EQ(img.width, 2);
    EXPECT_EQ(second.width, 4);
}

// The angle is stored in radians. A free rotation by a right angle has to swap the sides exactly,
// with no extra row or column from rounding the sine and cosine.
TEST(ImgHistoryReplay, FreeRotationTurnsAboutTheCentre)
{
    PanoImage img(20, 10, tPixelType::pixRGBA8);
    fillPositions(img);
    ImgHistory h;
    // Count 1, kind 1 and a filler integer come before the double; the inner flag and one more
    // integer follow it.
    std::string data = bytes({1, 1, 0});
    const double angle = 3.14159265358979323846 / 2;
    data.append(reinterpret_cast<const char*>(&angle), 8);
    data += bytes({0, 0});
    readInto(h, data);
    h.apply(&img, nullptr, 1.0);
    EXPECT_EQ(img.width, 10);
    EXPECT_EQ(img.height, 20);
}

// The replay takes the steps the editing commands took, so a reloaded photo has the size and
// pixels the user saw; the inner box of a turned picture is the one between its middle corners.
TEST(ImgHistoryReplay, FreeRotationGivesWhatTheRotateCommandGave)
{
    for (const int inner : {0, 1}) {
        SCOPED_TRACE(inner);
        PanoImage replayed(100, 50, tPixelType::pixRGBA8);
        fillPositions(replayed);
        // The copy has to be taken before either image is turned, so that both start from the same
        // pixels.
        PanoImage commanded(&replayed);
        const double angle = 30 * 3.14159265358979323846 / 180;
        cbl::tImageScale::rotate(&commanded, inner != 0, angle, nullptr);

        ImgHistory h;
        std::string data = bytes({1, 1, 0});
        data.append(reinterpret_cast<const char*>(&angle), 8);
        data += bytes({inner, 0});
        readInto(h, data);
        h.apply(&replayed, nullptr, 1.0);
        // Equal sizes are required before the rows are compared, as memcmp would otherwise read
        // past the shorter row.
        ASSERT_EQ(replayed.width, commanded.width);
        ASSERT_EQ(replayed.height, commanded.height);
        for (int y = 0; y < replayed.height; ++y)
            ASSERT_EQ(0, std::memcmp(replayed.rows[y], commanded.rows[y], size_t(replayed.width) * 4)) << "row " << y;
    }
}

// The pixels are written by hand because fillPositions only knows 4-byte pixels. Orientation 2 is
// a plain mirror image, so column x has to hold 2 - x and the history one flip.
TEST(ImgMetadataOrientation, FloatImagesAreMirroredToo)
{
    PanoImage img(3, 1, tPixelType::pixRGBAFloat);
    for (int x = 0; x < 3; ++x)
        img.row<cbl::pixRGBAFloat>(0)[x] = cbl::pixRGBAFloat{{float(x), 0.0f, 0.0f, 1.0f}};
    ImgHistory h;
    ImgMetadata::orientationRotate(&img, 2, &h);
    EXPECT_EQ(recordKinds(h), "5");
    for (int x = 0; x < 3; ++x)
        EXPECT_EQ(img.row<cbl::pixRGBAFloat>(0)[x].B, float(2 - x)) << x;
}

using ImgHistoryEffect = vxtest::EffectsHostTest;

// Replaying an effect lends it the recorded parameters for one run and then gives it back its
// current ones. Without the second step, opening a photo would change the settings the user sees
// for that effect.
TEST_F(ImgHistoryEffect, StoredParametersAreUsedAndTheCurrentOnesRestored)
{
    plugin->entries[0].params = {1, 1, 1, 1}; // the effect's current settings
    PanoImage img(2, 20, tPixelType::pixRGBA8);
    fillPositions(img);
    ImgHistory h;
    // Two effect records: length 3 for effect 13, then length 2 for effect 99. The explicit string
    // length below keeps the parameter bytes at exactly three.
    std::string data = bytes({2, 4, 3, 13});
    data += std::string("\x07\x08\x09", 3);
    data += bytes({4, 2, 99}) + "zz"; // an effect no entry reports: skipped
    readInto(h, data);
    h.apply(&img, nullptr, 1.0);

    // The calls at positions 1 and 4 are the ones that hand over parameters, first the stored 7,
    // 8, 9 and at the end the previous 1, 1, 1, 1. The unknown effect adds no further call.
    EXPECT_EQ(plugin->commands(), std::vector<unsigned>({32, 33, 4, 4, 33}));
    EXPECT_EQ(plugin->calls[1].adopted, std::vector<uint8_t>({7, 8, 9}));
    EXPECT_EQ(plugin->calls[4].adopted, std::vector<uint8_t>({1, 1, 1, 1}));
    EXPECT_EQ(plugin->entries[0].params, std::vector<uint8_t>({1, 1, 1, 1}));
    EXPECT_EQ(img.rows[0][0], 255); // inverted blue of column 0
    EXPECT_EQ(h.records.size(), 2u); // the replay adds nothing
}

TEST(ImgMetadataOrientation, EachOrientationTurnsAndRecords)
{
    // Source 3 x 2, ids  0 1 2 / 3 4 5; expected rows of ids after turning upright.
    struct Case {
        // The ids are listed row by row in the turned image. Turns are clockwise: for orientation
        // 6 the first row is 3 0, the left column of the source read upwards. Orientations 4, 5
        // and 7 record the turn before the flip, and the order matters: flipping first and then
        // turning by 90 would give a different picture. A value outside 1 to 8 changes nothing.
        int orientation;
        int w, h;
        std::vector<int> ids;
        std::string history;
    } cases[] = {
        {1, 3, 2, {0, 1, 2, 3, 4, 5}, ""},
        {2, 3, 2, {2, 1, 0, 5, 4, 3}, "5"},
        {3, 3, 2, {5, 4, 3, 2, 1, 0}, "0:180"},
        {4, 3, 2, {3, 4, 5, 0, 1, 2}, "0:180 5"},
        {5, 2, 3, {0, 3, 1, 4, 2, 5}, "0:90 5"},
        {6, 2, 3, {3, 0, 4, 1, 5, 2}, "0:90"},
        {7, 2, 3, {5, 2, 4, 1, 3, 0}, "0:270 5"},
        {8, 2, 3, {2, 5, 1, 4, 0, 3}, "0:270"},
        {9, 3, 2, {0, 1, 2, 3, 4, 5}, ""},
    };
    for (const Case& c : cases) {
        PanoImage img(3, 2, tPixelType::pixRGBA8);
        fillPositions(img);
        ImgHistory h;
        ImgMetadata::orientationRotate(&img, c.orientation, &h);
        ASSERT_EQ(img.width, c.w) << c.orientation;
        ASSERT_EQ(img.height, c.h) << c.orientation;
        std::vector<int> ids;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                ids.push_back(idAt(img, x, y));
        EXPECT_EQ(ids, c.ids) << c.orientation;
        EXPECT_EQ(recordKinds(h), c.history) << c.orientation;

        // The recorded steps bring a fresh copy to the same pixels.
        PanoImage again(3, 2, tPixelType::pixRGBA8);
        fillPositions(again);
        h.apply(&again, nullptr, 1.0);
        // The width must match before the rows are compared over img.width * 4 bytes.
        ASSERT_EQ(again.width, img.width);
        for (int y = 0; y < img.height; ++y)
            EXPECT_EQ(std::memcmp(again.rows[y], img.rows[y], size_t(img.width) * 4), 0) << c.orientation;
    }
}

// A half turn swaps pixels from both ends towards the middle. Two pixels are the smallest case;
// with nine, pixel 4 in the centre has no partner and stays. The null history shows that recording
// is optional.
TEST(ImgMetadataOrientation, HalfTurnInPlaceOnSmallAndWidePixels)
{
    PanoImage two(2, 1, tPixelType::pixRGBA8);
    fillPositions(two);
    ImgMetadata::orientationRotate(&two, 3, nullptr);
    EXPECT_EQ(idAt(two, 0, 0), 1);
    EXPECT_EQ(idAt(two, 1, 0), 0);

    for (tPixelType type : {tPixelType::pixRGBA8, tPixelType::pixRGBA16, tPixelType::pixRGBAFloat}) {
        PanoImage img(3, 3, type);
        // Every byte of a pixel gets the pixel's index, so checking the last byte shows that the
        // whole pixel moved, whether it is 4 bytes wide or more.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                std::memset(img.rows[y] + size_t(x) * img.bytesPerPixel, 3 * y + x, size_t(img.bytesPerPixel));
        ImgMetadata::orientationRotate(&img, 3, nullptr);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(img.rows[y][size_t(x) * img.bytesPerPixel + img.bytesPerPixel - 1], 8 - (3 * y + x));
    }
}
