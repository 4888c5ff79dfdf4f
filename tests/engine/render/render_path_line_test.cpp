// The line loop of the renderers into 8-bit destinations on one short row: the blend rules,
// what a covered, empty or unmapped column gets, the sample steps of each kind and the
// last-used row. Sources are stream images sampled nearest, so a sample is one pixel.
#include "render_image_test_support.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_projection.h"
#include "support/identity_exposure.h"
#include "engine/imaging/destinations/render_destination.h"
#include "engine/render/render_path.h"
#include "tests/support/stream_test_env.h"
#include <vector>

using namespace vxtest;
using cbl::pixRGBA16;
using cbl::pixRGBA8;
using cbl::pixRGBAFloat;
using cbl::RenderImage;
using cbl::RenderPath;
using cbl::_t2DR;

namespace {

pixRGBA8 p8(int b, int g, int r, int a) { return px<pixRGBA8>(b, g, r, a); }
const pixRGBA8 kEmpty8 = p8(255, 255, 255, 255);
bool same(const pixRGBA8& a, const pixRGBA8& b) { return a.B == b.B && a.G == b.G && a.R == b.R && a.A == b.A; }
std::string show(const pixRGBA8& p)
{
    return "(" + std::to_string(p.B) + "," + std::to_string(p.G) + "," + std::to_string(p.R) + "," +
           std::to_string(p.A) + ")";
}

// Rows of 8-bit pixels that count how often they are handed out and back.
class CountingDestination final : public cbl::RenderDestination {
public:
    CountingDestination(int w, int h) : w(w), h(h), pixels(size_t(w) * h, kEmpty8) {}
    void renderLine(int, int, int) override {}
    int bpp() override { return 4; }
    cbl::tPixelType pixelType() override { return cbl::tPixelType::pixRGBA8; }
    unsigned char* getLine(int row, bool) override
    {
        ++gets;
        return reinterpret_cast<unsigned char*>(&pixels[size_t(row) * w]);
    }
    void unlockLine(int) override { ++unlocks; }
    int width() override { return w; }
    int height() override { return h; }

    int w, h;
    std::vector<pixRGBA8> pixels;
    int gets = 0, unlocks = 0;
};

class LineLoop : public StreamImageTest {
protected:
    static constexpr int kW = 4;
    CountingDestination destination{kW, 2};
    std::vector<RenderImage> images{1};
    cbl::tmapLineInfo info;
    cbl::tImageProjection projection; // the record an outside stream is rendered with
    std::unique_ptr<StreamImage> stream;

    void SetUp() override
    {
        StreamImageTest::SetUp();
        info.images = &images;
        info.destination = &destination;
        info.background8 = p8(1, 2, 3, 0);
        vxtest::makeIdentity(*projection.exposure);
    }
    void TearDown() override
    {
        images.clear();
        stream.reset(); // before the manager's reset deletes what is still registered
        StreamImageTest::TearDown();
    }

    // A one-row source holding the given pixels, sampled by a streamed record it does not own.
    template <class P> void source(const std::vector<P>& pixels)
    {
        stream = makeImage(int(pixels.size()), 1, P::code);
        auto* line = reinterpret_cast<P*>(stream->getLine(0, false));
        std::copy(pixels.begin(), pixels.end(), line);
        stream->unlockLine(0);
        images[0] = RenderImage();
        streamRecord(images[0], stream.get(), cbl::modeNearest, false);
        images[0].projection = &projection;
        images[0].lastRowUsed = -100;
    }

    void destinationRow(const std::vector<pixRGBA8>& row)
    {
        std::copy(row.begin(), row.end(), destination.pixels.begin());
    }
    std::vector<pixRGBA8> row0() const { return {destination.pixels.begin(), destination.pixels.begin() + kW}; }

    // Column x samples source pixel x; columns listed in unmapped have no source.
    static std::vector<_t2DR> coords(std::vector<int> unmapped = {})
    {
        std::vector<_t2DR> c(kW);
        for (int x = 0; x < kW; ++x)
            c[x] = {double(x), 0.0, -1.0};
        for (int x : unmapped)
            c[x] = {-1.0, -1.0, -1.0};
        return c;
    }

    template <class P> void run(int kind, int blend, std::vector<_t2DR> c, int x0 = 0, int x1 = kW)
    {
        info.blendMethod = cbl::tBlendMethod(blend);
        const cbl::tLineRenderer line = RenderPath::lineRendererFor(P::code, cbl::tPixelType::pixRGBA8, kind);
        ASSERT_NE(line, nullptr);
        line(0, 0, x0, x1, c.data(), &info);
        lastCoords = c;
    }
    std::vector<_t2DR> lastCoords; // as the last run left them

    void expectRow(const std::vector<pixRGBA8>& expected)
    {
        const std::vector<pixRGBA8> got = row0();
        for (int x = 0; x < kW; ++x)
            EXPECT_TRUE(same(got[x], expected[x])) << "column " << x << ": " << show(got[x]) << " expected "
                                                   << show(expected[x]);
    }
};

// One sample s over one destination pixel d, kind 5 (no sample steps).
struct RuleCase {
    const char* what;
    int blend;
    pixRGBA8 s, d, expected;
};

TEST_F(LineLoop, EightBitRulesOfEveryBlendMethod)
{
    const RuleCase cases[] = {
        {"fill-empty writes into an empty pixel", 0, p8(10, 20, 30, 40), kEmpty8, p8(10, 20, 30, 40)},
        {"fill-empty keeps a covered pixel", 0, p8(10, 20, 30, 40), p8(1, 1, 1, 254), p8(1, 1, 1, 254)},
        {"replace", 1, p8(10, 20, 30, 40), p8(99, 99, 99, 0), p8(10, 20, 30, 40)},
        {"average into empty takes the sample", 2, p8(10, 21, 30, 40), kEmpty8, p8(10, 21, 30, 40)},
        {"average halves both, keeps t_d", 2, p8(11, 21, 200, 40), p8(101, 3, 50, 7), p8(55, 11, 125, 7)},
        {"alpha-over: t_s 0 replaces", 3, p8(10, 20, 30, 0), p8(200, 200, 200, 100), p8(10, 20, 30, 0)},
        // (200 * 155 + 100 * 100 + 127) / 255 = 161; t_d stays the lower 50
        {"alpha-over never raises t_d", 3, p8(200, 0, 0, 100), p8(100, 0, 0, 50), p8(161, 0, 0, 50)},
        {"alpha-over lowers t_d", 3, p8(200, 0, 0, 100), p8(100, 0, 0, 200), p8(161, 0, 0, 100)},
        {"soft seam into empty copies", 4, p8(10, 20, 30, 40), kEmpty8, p8(10, 20, 30, 40)},
        {"soft seam: delta 16 copies", 4, p8(10, 20, 30, 0), p8(100, 100, 100, 16), p8(10, 20, 30, 0)},
        {"soft seam: delta -17 keeps", 4, p8(10, 20, 30, 17), p8(100, 100, 100, 0), p8(100, 100, 100, 0)},
        // w_d 251, w_s 4: (251 * 100 + 4 * 200 + 127) / 255 = 102; A (4 * 16 + 127) / 255 = 0
        {"soft seam: delta -16 weighs 251/4", 4, p8(200, 200, 200, 16), p8(100, 100, 100, 0), p8(102, 102, 102, 0)},
        // w_d 3, w_s 252: (3 * 100 + 252 * 200 + 127) / 255 = 199; A (3 * 15 + 127) / 255 = 0
        {"soft seam: delta 15 weighs 3/252", 4, p8(200, 200, 200, 0), p8(100, 100, 100, 15), p8(199, 199, 199, 0)},
        {"method 5 writes nothing", 5, p8(10, 20, 30, 40), p8(7, 7, 7, 7), p8(7, 7, 7, 7)},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        source<pixRGBA8>({c.s, c.s, c.s, c.s});
        destinationRow({c.d, c.d, c.d, c.d});
        run<pixRGBA8>(cbl::mapPlain, c.blend, coords());
        expectRow({c.expected, c.expected, c.expected, c.expected});
        // The row was sampled, whatever the method wrote.
        EXPECT_EQ(images[0].lastRowUsed, c.blend == 0 && c.d.A != 255 ? -100 : 0);
    }
}

TEST_F(LineLoop, DeepSamplesAreConvertedFirst)
{
    source<pixRGBA16>({px<pixRGBA16>(0x1234, 0xff00, 0x00ff, 0x0100), px<pixRGBA16>(0, 0, 0, 65535),
                       px<pixRGBA16>(0, 0, 0, 65279), px<pixRGBA16>(0, 0, 0, 0)});
    run<pixRGBA16>(cbl::mapPlain, 1, coords());
    const std::vector<pixRGBA8> got = row0();
    EXPECT_TRUE(same(got[0], p8(0x12, 0xff, 0x00, 0x01))) << show(got[0]);
    EXPECT_TRUE(same(got[1], kEmpty8)) << "an empty sample writes nothing";
    EXPECT_EQ(got[2].A, 254) << "65279 is the last non-empty transparency";

    source<pixRGBAFloat>({px<pixRGBAFloat>(0.5, 1.5, -1, 0.5), px<pixRGBAFloat>(0, 0, 0, 0),
                          px<pixRGBAFloat>(0, 0, 0, 1), px<pixRGBAFloat>(1, 1, 1, 0.999)});
    destinationRow({kEmpty8, kEmpty8, kEmpty8, kEmpty8});
    run<pixRGBAFloat>(cbl::mapPlain, 1, coords());
    const std::vector<pixRGBA8> f = row0();
    EXPECT_TRUE(same(f[0], p8(128, 255, 0, 127))) << show(f[0]);
    EXPECT_TRUE(same(f[1], kEmpty8)) << "opacity 0 is empty";
    EXPECT_EQ(f[2].A, 0);
}

TEST_F(LineLoop, ShortRowCases)
{
    const pixRGBA8 s = p8(40, 50, 60, 0);
    const pixRGBA8 d = p8(9, 9, 9, 0);
    source<pixRGBA8>({s, s, s, s});

    // x0 = x1: the row is still obtained and handed back; nothing else happens.
    destinationRow({d, d, d, d});
    run<pixRGBA8>(cbl::mapPlain, 1, coords(), 2, 2);
    EXPECT_EQ(destination.gets, 1);
    EXPECT_EQ(destination.unlocks, 1);
    expectRow({d, d, d, d});
    EXPECT_EQ(images[0].lastRowUsed, -100);

    // Method 0 over covered pixels: no sampling, so the row does not count.
    run<pixRGBA8>(cbl::mapPlain, 0, coords());
    expectRow({d, d, d, d});
    EXPECT_EQ(images[0].lastRowUsed, -100);
    EXPECT_EQ(destination.gets, destination.unlocks);

    // Kind 6, unmapped columns 1 and 3: the background in every method; method 0 only where
    // the destination was empty.
    const pixRGBA8 bg = info.background8;
    for (int blend = 0; blend <= 5; ++blend) {
        SCOPED_TRACE(blend);
        destinationRow({kEmpty8, d, kEmpty8, kEmpty8});
        run<pixRGBA8>(cbl::mapBackground, blend, coords({1, 3}));
        if (blend == 0)
            expectRow({s, d, s, bg});
        else if (blend == 5) // writes no sample
            expectRow({kEmpty8, bg, kEmpty8, bg});
        else
            expectRow({s, bg, s, bg});
    }

    // Kind 6 writes the background where the sample is empty, too.
    source<pixRGBA8>({kEmpty8, s, s, s});
    destinationRow({d, d, d, d});
    run<pixRGBA8>(cbl::mapBackground, 3, coords());
    expectRow({bg, s, s, s});
}

TEST_F(LineLoop, OpaqueKindMakesTheSampleOpaqueBeforeTheSoftSeam)
{
    const pixRGBA8 s = p8(200, 200, 200, 200);
    source<pixRGBA8>({s, s, s, s});
    // Opaque sample (t 0) over t_d 16, 15, 0 and empty.
    destinationRow({p8(100, 100, 100, 16), p8(100, 100, 100, 15), p8(100, 100, 100, 0), kEmpty8});
    run<pixRGBA8>(cbl::mapOpaqueBackground, 4, coords());
    // delta 15: (3 * 100 + 252 * 200 + 127) / 255 = 199, A (3 * 15 + 127) / 255 = 0;
    // delta 0: w_d 123, w_s 132: (12300 + 26400 + 127) / 255 = 152.
    expectRow({p8(200, 200, 200, 0), p8(199, 199, 199, 0), p8(152, 152, 152, 0), p8(200, 200, 200, 0)});
}

TEST_F(LineLoop, FullImageTransparencyEmptiesEverySample)
{
    projection.transparency = 1.0f;
    const pixRGBA8 s = p8(100, 150, 200, 0);
    const pixRGBA8 d = p8(50, 50, 50, 10);
    struct Case {
        int blend;
        pixRGBA8 expected;
    } const cases[] = {
        {0, p8(100, 150, 200, 255)}, // into an empty pixel: written, now empty
        {1, p8(100, 150, 200, 255)},
        {2, p8(75, 100, 125, 10)}, // the colour still averages in
        {3, d},
        {4, d},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blend);
        source<pixRGBA8>({s, s, s, s});
        const pixRGBA8 under = c.blend == 0 ? kEmpty8 : d;
        destinationRow({under, under, under, under});
        run<pixRGBA8>(cbl::mapCorrectedTransparent, c.blend, coords());
        expectRow({c.expected, c.expected, c.expected, c.expected});
    }

    // f = 0.5: t_s + int((255 - t_s) * 0.5 + 0.5).
    projection.transparency = 0.5f;
    source<pixRGBA8>({p8(1, 1, 1, 0), p8(1, 1, 1, 100), p8(1, 1, 1, 254), p8(1, 1, 1, 0)});
    run<pixRGBA8>(cbl::mapCorrectedTransparent, 1, coords());
    const std::vector<pixRGBA8> got = row0();
    EXPECT_EQ(got[0].A, 128);
    EXPECT_EQ(got[1].A, 178);
    EXPECT_EQ(got[2].A, 255);
}

TEST_F(LineLoop, PlainByteLookupByVignettingRadius)
{
    cbl::VXRegistration::ExposureCorrection& e = *projection.exposure;
    e.vignettingOn = true;
    e.updateLUTs();
    // Row k of the blue table answers k, so the output shows the row used.
    for (int k = 0; k < 257; ++k)
        for (int v = 0; v < 256; ++v)
            e.lutB2D[k * 256 + v] = uint8_t(std::min(k, 255));
    e.lutR2D[3 * 256 + 77] = 99;
    const pixRGBA8 s = p8(10, 20, 77, 0);
    source<pixRGBA8>({s, s, s, s});
    std::vector<_t2DR> c = coords();
    c[0].r = 1.0;
    c[1].r = 7.5;
    c[2].r = 3.0 / 256.0 + 1e-9;
    c[3].r = -1.0; // recomputed from the source's centre and half diagonal, then stored
    run<pixRGBA8>(cbl::mapCorrected, 1, c);
    const std::vector<pixRGBA8> got = row0();
    EXPECT_EQ(got[0].B, 255);
    EXPECT_EQ(got[1].B, 255);
    EXPECT_EQ(got[2].B, 3);
    EXPECT_EQ(got[2].R, 99);
    EXPECT_EQ(got[2].G, 20);
    EXPECT_EQ(got[2].A, 0);
    const double expectedRadius = std::hypot(3.0 - stream->centreX, 0.0 - stream->centreY) * stream->inverseHalfDiagonal;
    EXPECT_DOUBLE_EQ(lastCoords[3].r, expectedRadius);
    EXPECT_EQ(got[3].B, int(expectedRadius * 256.0));

    // Vignetting off: the one-row tables; a stored negative radius is left as it is.
    e.vignettingOn = false;
    e.updateLUTs();
    e.lutG[20] = 21;
    c = coords();
    run<pixRGBA8>(cbl::mapCorrected, 1, c);
    EXPECT_EQ(row0()[0].G, 21);
    EXPECT_EQ(lastCoords[0].r, -1.0);
}

TEST_F(LineLoop, OffsetsPlaceTheRunAndTheLastUsedRowOnlyRises)
{
    const pixRGBA8 s = p8(40, 50, 60, 0);
    source<pixRGBA8>({s, s, s, s});
    info.xOffset = 1;
    info.yOffset = 1;
    std::vector<_t2DR> c = coords();
    const cbl::tLineRenderer line = RenderPath::lineRendererFor(cbl::tPixelType::pixRGBA8, cbl::tPixelType::pixRGBA8, 5);
    info.blendMethod = cbl::blendReplace;
    line(0, 0, 0, 3, c.data(), &info);
    EXPECT_TRUE(same(destination.pixels[kW + 0], kEmpty8));
    EXPECT_TRUE(same(destination.pixels[kW + 1], s));
    EXPECT_TRUE(same(destination.pixels[kW + 3], s));
    EXPECT_TRUE(same(destination.pixels[0], kEmpty8)) << "row 0 untouched";
    EXPECT_EQ(images[0].lastRowUsed, 0) << "the output row, without the offset";

    images[0].lastRowUsed = 5;
    line(0, 0, 0, 3, c.data(), &info);
    EXPECT_EQ(images[0].lastRowUsed, 5);
    // An in-memory record keeps no last-used row.
    images[0].diskStreamed = false;
    images[0].lastRowUsed = -100;
    images[0].imageData = nullptr;
    line(0, 0, 0, 3, c.data(), &info);
    EXPECT_EQ(images[0].lastRowUsed, -100);
}

} // namespace
