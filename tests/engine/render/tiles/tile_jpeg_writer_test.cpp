// The tile JPEG writer: pixel reduction by type, the source rectangle, the provider's row order,
// the colour transform, the file's markers and what a failure leaves behind.
#include "tests/engine/render/tiles/tile_jpeg_support.h"
#include "tests/support/stream_test_env.h"
#include "common/pixel_convert.h"
#include "engine/imaging/color/color_management.h"
#include "engine/render/tiles/tiled_export.h"

#include <lcms2.h>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using cbl::ttiledImageExport;
using cbl::tPixelType;
using namespace vxtest;

namespace {

// Rows held in memory; records every request and release, and can fail one row.
struct RecordingRows {
    int width = 0, height = 0, bytesPerPixel = 4;
    std::vector<std::vector<uint8_t>> rows;
    std::vector<std::string> events;
    // -1 fails no row; a valid index makes get() return null for that row.
    int failRow = -1;
    // Rows handed out and not yet unlocked; maxHeld keeps the highest value this reached.
    int held = 0;
    int maxHeld = 0;

    RecordingRows(int w, int h, int bpp) : width(w), height(h), bytesPerPixel(bpp)
    {
        rows.assign(size_t(h), std::vector<uint8_t>(size_t(w) * bpp, 0));
    }
    // P must have the size given as bytesPerPixel, so that indexing the result by x steps whole
    // pixels.
    template <class P> P* pixels(int y) { return reinterpret_cast<P*>(rows[size_t(y)].data()); }

    // The request is logged before the range check, so a refused row shows up in events too. A
    // null result does not count as held, so the caller must not unlock it if held is to end at 0.
    static unsigned char* get(void* self, int row)
    {
        auto* r = static_cast<RecordingRows*>(self);
        r->events.push_back("get " + std::to_string(row));
        if (row == r->failRow || row < 0 || row >= r->height)
            return nullptr;
        r->maxHeld = std::max(r->maxHeld, ++r->held);
        return r->rows[size_t(row)].data();
    }
    static void unlock(void* self, int row)
    {
        auto* r = static_cast<RecordingRows*>(self);
        r->events.push_back("unlock " + std::to_string(row));
        --r->held;
    }
};

class TileJpegWriter : public StreamImageTest {
protected:
    std::string file(const std::string& name) const { return folder + "/" + name; }
    // Widens char by char, which is right for ASCII paths only.
    static std::wstring wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

    // w and h are the size of the tile, x and y its top left corner in the source. src travels as
    // an opaque pointer and comes back as self in get and unlock. The result is 1 on success and 0
    // on failure; the default quality of 100 keeps JPEG loss inside the tight tolerances used
    // below.
    int write(RecordingRows& src, const std::string& path, unsigned w, unsigned h, tPixelType type, int x = 0,
              int y = 0, void* transform = nullptr, unsigned quality = 100)
    {
        return ttiledImageExport::writeJpeg(wide(path).c_str(), w, h, quality, &src, RecordingRows::get,
                                            RecordingRows::unlock, type, x, y, transform);
    }
    // EXPECT and not ASSERT, because a fatal assertion needs a function returning void.
    Decoded decode(const std::string& path)
    {
        Decoded d;
        EXPECT_TRUE(decodeJpeg(path, d)) << path;
        return d;
    }
};

// The tolerance is in 8-bit steps per channel and absorbs the rounding of a lossy round trip.
void expectColour(const Decoded& d, int x, int y, int r, int g, int b, int tolerance, const std::string& what)
{
    const uint8_t* p = d.at(x, y);
    EXPECT_NEAR(p[0], r, tolerance) << what << " red";
    EXPECT_NEAR(p[1], g, tolerance) << what << " green";
    EXPECT_NEAR(p[2], b, tolerance) << what << " blue";
}

} // namespace

TEST_F(TileJpegWriter, ReducesEachPixelTypeToEightBits)
{
    // fill writes one source pixel in memory order B, G, R, A, while r, g and b are the decoded
    // values expected, so the two lists run in opposite order.
    struct Case {
        const char* name;
        tPixelType type;
        int bpp;
        void (*fill)(uint8_t* pixel);
        int r, g, b;
    };
    const Case cases[] = {
        {"16-bit high bytes", tPixelType::pixRGBA16, 8,
         [](uint8_t* p) {
             // Only the high bytes survive: 0x1234 gives blue 0x12, 0xABCD green 0xAB and 0xFF00
             // red 0xFF.
             const uint16_t v[4] = {0x1234, 0xABCD, 0xFF00, 0};
             std::memcpy(p, v, 8);
         },
         0xFF, 0xAB, 0x12},
        {"15-bit full", tPixelType::pixRGBA15, 8,
         [](uint8_t* p) {
             // 32767, the largest int16_t, is full scale here and must reach 255.
             const int16_t v[4] = {32767, 32767, 32767, 0};
             std::memcpy(p, v, 8);
         },
         255, 255, 255},
        {"15-bit half", tPixelType::pixRGBA15, 8,
         [](uint8_t* p) {
             // Half of full scale: 16384 * 255 / 32767 is about 127.5, hence 128.
             const int16_t v[4] = {16384, 16384, 16384, 0};
             std::memcpy(p, v, 8);
         },
         128, 128, 128},
        {"8-bit, transparent keeps its colour", tPixelType::pixRGBA8, 4,
         [](uint8_t* p) {
             // The fourth byte is 255 here and 0 in the other cases; it must neither scale nor
             // blank the colour.
             const uint8_t v[4] = {50, 100, 200, 255};
             std::memcpy(p, v, 4);
         },
         200, 100, 50},
    };
    for (const Case& c : cases) {
        // One flat colour over the whole tile leaves no edges for JPEG to smear, so pixel (8, 8)
        // can stand for all of it.
        RecordingRows src(16, 16, c.bpp);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                c.fill(src.rows[size_t(y)].data() + size_t(x) * c.bpp);
        const std::string path = file("reduce.jpg");
        ASSERT_EQ(write(src, path, 16, 16, c.type), 1) << c.name;
        const Decoded d = decode(path);
        expectColour(d, 8, 8, c.r, c.g, c.b, 2, c.name);
    }
}

// The expected bytes come from cbl::convert instead of fixed numbers, so the writer has to agree
// with the library's own reduction of float and half pixels.
TEST_F(TileJpegWriter, HalfAndFloatRowsEqualTheConversion)
{
    const float values[3] = {0.2f, 0.55f, 0.9f}; // B, G, R
    cbl::pixRGBAFloat f{};
    f.B = values[0], f.G = values[1], f.R = values[2], f.A = 0;
    cbl::pixRGBAHalf h{};
    h.B = cbl::half(values[0]), h.G = cbl::half(values[1]), h.R = cbl::half(values[2]), h.A = cbl::half(0.f);
    cbl::pixRGBA8 fromFloat{}, fromHalf{};
    cbl::convert(f, fromFloat);
    cbl::convert(h, fromHalf);

    // 16 bytes hold four 32-bit floats, 8 bytes four halves.
    RecordingRows fs(16, 16, 16), hs(16, 16, 8);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            fs.pixels<cbl::pixRGBAFloat>(y)[x] = f;
            hs.pixels<cbl::pixRGBAHalf>(y)[x] = h;
        }
    ASSERT_EQ(write(fs, file("float.jpg"), 16, 16, tPixelType::pixRGBAFloat), 1);
    ASSERT_EQ(write(hs, file("half.jpg"), 16, 16, tPixelType::pixRGBAHalf), 1);
    expectColour(decode(file("float.jpg")), 8, 8, fromFloat.R, fromFloat.G, fromFloat.B, 2, "float");
    expectColour(decode(file("half.jpg")), 8, 8, fromHalf.R, fromHalf.G, fromHalf.B, 2, "half");

    // A pixel type the writer cannot reduce must return 0 and leave no file.
    RecordingRows gray(16, 16, 1);
    EXPECT_EQ(write(gray, file("gray.jpg"), 16, 16, tPixelType::pixGray8), 0) << "no rule for one channel";
    EXPECT_TRUE(filesIn(folder).count("gray.jpg") == 0);
}

TEST_F(TileJpegWriter, ReadsTheRectangleRowByRowReleasingEachFirst)
{
    // 20 pixels a row: 0..9 red, 10..14 (bytes 40..59) mid grey-green, 15..19 blue.
    RecordingRows src(20, 8, 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 20; ++x) {
            uint8_t* p = src.rows[size_t(y)].data() + x * 4;
            // In rows outside 2 to 4, columns 10 to 14 are blue as well, so a rectangle read one
            // row too high or too low shows up as clearly as one shifted sideways.
            const bool inside = x >= 10 && x < 15 && y >= 2 && y < 5;
            p[0] = inside ? 60 : (x < 10 ? 0 : 255);
            p[1] = inside ? 160 : 0;
            p[2] = inside ? 90 : (x < 10 ? 255 : 0);
            p[3] = 0;
        }
    ASSERT_EQ(write(src, file("rect.jpg"), 5, 3, tPixelType::pixRGBA8, 10, 2), 1);
    // Rows 2 to 4 are asked for once each, top to bottom, and each is given back before the next
    // request. A provider with a single row buffer would therefore be enough.
    const std::vector<std::string> expected = {"get 2", "unlock 2", "get 3", "unlock 3", "get 4", "unlock 4"};
    EXPECT_EQ(src.events, expected);
    EXPECT_EQ(src.maxHeld, 1);
    const Decoded d = decode(file("rect.jpg"));
    ASSERT_EQ(d.width, 5);
    ASSERT_EQ(d.height, 3);
    // Checks the border pixels too: a blue neighbour of 255 in place of 60 is far outside the
    // tolerance of 4.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            expectColour(d, x, y, 90, 160, 60, 4, "inside the rectangle");
}

TEST_F(TileJpegWriter, RunsTheColourTransformOnlyWhenColourManagementIsOn)
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    // Gamma 1.0 is a straight line. One curve serves all three channels, so it is freed once at
    // the end.
    cmsToneCurve* linear = cmsBuildGamma(nullptr, 1.0);
    cmsToneCurve* curves[3] = {linear, linear, linear};
    cmsCIExyY white;
    cmsWhitePointFromTemp(&white, 6504);
    const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1}, {0.30, 0.60, 1}, {0.15, 0.06, 1}};
    cmsHPROFILE linearRgb = cmsCreateRGBProfile(&white, &primaries, curves);
    // Both sides are BGRA with 8 bits, the byte order of the pixRGBA8 rows, so the transform can
    // run on them directly.
    cmsHTRANSFORM transform = cmsCreateTransform(srgb, TYPE_BGRA_8, linearRgb, TYPE_BGRA_8, INTENT_PERCEPTUAL, 0);
    ASSERT_NE(transform, nullptr);

    RecordingRows src(16, 16, 4);
    for (auto& row : src.rows)
        for (size_t i = 0; i < row.size(); i += 4) {
            row[i] = 40, row[i + 1] = 128, row[i + 2] = 200, row[i + 3] = 0;
        }
    // cmsEnabled is shared by the whole process, so its value is put back after the loop.
    const bool saved = cbl::ColorManagement::cmsEnabled;
    struct Case {
        const char* name;
        bool enabled;
        void* transform;
        bool changes;
    };
    // The colour may change only if the switch is on and a transform is given; dropping either one
    // must leave the pixels alone.
    const Case cases[] = {{"on", true, transform, true}, {"off", false, transform, false}, {"null", true, nullptr, false}};
    for (const Case& c : cases) {
        cbl::ColorManagement::cmsEnabled = c.enabled;
        ASSERT_EQ(write(src, file("cms.jpg"), 16, 16, tPixelType::pixRGBA8, 0, 0, c.transform), 1) << c.name;
        const Decoded d = decode(file("cms.jpg"));
        if (c.changes) {
            // The same transform applied to the same pixel gives the expected colour. Going from
            // the sRGB curve to a linear one takes green from 128 to about 55, well past the
            // minimum change of 20.
            uint8_t bgra[4] = {40, 128, 200, 0};
            cmsDoTransform(transform, bgra, bgra, 1);
            ASSERT_GT(std::abs(int(bgra[1]) - 128), 20) << "the fixture transform must change the colour";
            expectColour(d, 8, 8, bgra[2], bgra[1], bgra[0], 3, c.name);
        } else {
            expectColour(d, 8, 8, 200, 128, 40, 3, c.name);
        }
    }
    cbl::ColorManagement::cmsEnabled = saved;
    cmsDeleteTransform(transform);
    cmsCloseProfile(linearRgb);
    cmsCloseProfile(srgb);
    cmsFreeToneCurve(linear);
}

TEST_F(TileJpegWriter, WritesBaselineJfifAt72Dpi)
{
    // Ten rows do not fill whole 8 x 8 blocks, so the decoded height also shows that the padding
    // is not counted.
    RecordingRows src(24, 10, 4);
    ASSERT_EQ(write(src, file("m.jpg"), 24, 10, tPixelType::pixRGBA8, 0, 0, nullptr, 90), 1);
    const std::vector<uint8_t> b = fileBytes(file("m.jpg"));
    ASSERT_GT(b.size(), 20u);
    EXPECT_EQ(b[0], 0xFF);
    EXPECT_EQ(b[1], 0xD8);
    // APP0 right after SOI: "JFIF\0", version, unit 1, 72 x 72.
    ASSERT_EQ(b[2], 0xFF);
    ASSERT_EQ(b[3], 0xE0);
    // The length is passed because the identifier ends in a zero byte, where a plain C string
    // would stop.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[6]), 5), std::string("JFIF\0", 5));
    EXPECT_EQ(b[13], 1) << "dots per inch";
    // Densities are stored high byte first: 0x00 0x48 is 72.
    EXPECT_EQ((b[14] << 8) | b[15], 72);
    EXPECT_EQ((b[16] << 8) | b[17], 72);
    bool baseline = false, progressive = false;
    // Inside the compressed scan a 0xFF data byte is followed by a stuffed zero, so 0xFF 0xC0
    // there cannot be picture data. 0xC0 marks a baseline frame; 0xC1 (extended sequential) and
    // 0xC2 (progressive) both count against it.
    for (size_t i = 2; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF) {
            baseline |= b[i + 1] == 0xC0;
            progressive |= b[i + 1] == 0xC2 || b[i + 1] == 0xC1;
        }
    EXPECT_TRUE(baseline);
    EXPECT_FALSE(progressive);
    const Decoded d = decode(file("m.jpg"));
    EXPECT_EQ(d.width, 24);
    EXPECT_EQ(d.height, 10);
}

TEST_F(TileJpegWriter, FailuresLeaveNothingBehind)
{
    RecordingRows src(16, 16, 4);
    // A folder that cannot exist: its parent is a file.
    const std::string blocker = file("plain.txt");
    { std::ofstream(blocker) << "x"; }
    const std::string unwritable = blocker + "/tile.jpg";
    testing::internal::CaptureStderr();
    EXPECT_EQ(write(src, unwritable, 16, 16, tPixelType::pixRGBA8), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "can't open " + unwritable + "\n");
    EXPECT_TRUE(src.events.empty()) << "no row read for a file that cannot be opened";

    // A provider failing mid-file: neither the tile nor a temporary file stays.
    src.failRow = 9;
    EXPECT_EQ(write(src, file("broken.jpg"), 16, 16, tPixelType::pixRGBA8), 0);
    EXPECT_EQ(filesIn(folder), std::set<std::string>{"plain.txt"});
    // A failed rewrite keeps the good file it was to replace.
    src.failRow = -1;
    ASSERT_EQ(write(src, file("good.jpg"), 16, 16, tPixelType::pixRGBA8), 1);
    // The bytes are kept to prove that the failing rewrite, which gets rows 0 to 2 before the
    // null, never touched the finished file.
    const std::vector<uint8_t> good = fileBytes(file("good.jpg"));
    src.failRow = 3;
    EXPECT_EQ(write(src, file("good.jpg"), 16, 16, tPixelType::pixRGBA8), 0);
    EXPECT_EQ(fileBytes(file("good.jpg")), good);
    EXPECT_EQ(filesIn(folder), (std::set<std::string>{"plain.txt", "good.jpg"}));
    // The counter is not reset between writes, so 0 covers all four of them, failed ones included.
    EXPECT_EQ(src.held, 0) << "every row obtained was released";
}
