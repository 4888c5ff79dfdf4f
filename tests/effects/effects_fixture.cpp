/*
 * Makes images with known pixels, runs effects on them and works out by separate arithmetic what
 * the pixels must become. An effect is reached in two ways: through the host that SetUp loads, or
 * by handing an entry point a DirectRecord whose callbacks fetch the lines of two images. Those
 * callbacks find the images through file-level pointers, so one DirectRecord may live at a time
 * and its images must outlive it. The fourth component is transparency for the host but opacity
 * for an entry point called directly, which is why runWhole inverts it before and after.
 */
#include "effects_fixture.h"

#include <algorithm>
#include <sstream>

namespace vxtest::fx {

namespace {

// The line callbacks receive nothing but y, so the DirectRecord constructor puts the images here
// and its destructor clears both. A second record made while the first lives would turn the first
// one's callbacks to its own images.
cbl::tbaseImageData* directSrc = nullptr;
cbl::tbaseImageData* directDst = nullptr;

unsigned char* directSrcLine(int y) { return directSrc->rows[y]; }
unsigned char* directDstLine(int y) { return directDst->rows[y]; }
void recordProgress(int done, int total) { DirectRecord::progress.emplace_back(done, total); }

} // namespace

std::vector<std::pair<int, int>> DirectRecord::progress;

Image rampImage(int w, int h, bool sixteen)
{
    auto img = std::make_unique<cbl::tbaseImageData>(w, h, sixteen ? cbl::tPixelType::pixRGBA16 : cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // In 16 bits the offset 0xF000 starts blue at high byte 240; along the first line it
            // reaches 64994 at x = 2 (high byte 253) and wraps to 1235 at x = 3, so even a narrow
            // image meets both high and low table entries.
            for (int c = 0; c < 3; ++c)
                setPx(*img, x, y, c,
                      sixteen ? uint32_t(x * 1777 + y * 3001 + c * 911 + 0xF000) % 65536 : uint32_t(x * 7 + y * 11 + c * 50) % 256);
            // Transparency: clear, opaque and partial pixels in turn.
            uint32_t t = (x + y) % 5 == 0 ? 255u : x % 3 == 0 ? 0u : uint32_t(x * 17 + y * 29) % 256;
            // The extremes are widened to the exact 16-bit limits: 255 x 256 = 65280 would leave a
            // clear pixel an opacity of 255. The diagonal test wins over the column test, so (0,
            // 0) is clear and (3, 0) opaque.
            if (sixteen)
                t = t == 255 ? 65535u : t == 0 ? 0u : uint32_t(x * 4099 + y * 7919) % 65536;
            setPx(*img, x, y, 3, t);
        }
    return img;
}

Image lineImage(const std::vector<uint32_t>& values, bool sixteen)
{
    const int w = int(values.size());
    auto img = std::make_unique<cbl::tbaseImageData>(w, 1, sixteen ? cbl::tPixelType::pixRGBA16 : cbl::tPixelType::pixRGBA8);
    for (int x = 0; x < w; ++x) {
        for (int c = 0; c < 3; ++c)
            setPx(*img, x, 0, c, values[size_t(x)]);
        // Zero is opaque in the host's meaning only. A test that calls an entry point directly
        // must raise this component first, since there 0 means that the effect has no weight.
        setPx(*img, x, 0, 3, 0); // opaque
    }
    return img;
}

Image copyOf(const cbl::tbaseImageData& img)
{
    auto out = std::make_unique<cbl::tbaseImageData>(img.width, img.height, img.pixelType);
    for (int y = 0; y < img.height; ++y)
        std::memcpy(out->rows[y], img.rows[y], size_t(img.width) * size_t(img.bytesPerPixel));
    return out;
}

::testing::AssertionResult matchesReference(const cbl::tbaseImageData& before, const cbl::tbaseImageData& after,
                                            const std::function<Colour(const Colour&)>& formula)
{
    const uint32_t m = before.bytesPerPixel == 8 ? 65535 : 255;
    for (int y = 0; y < before.height; ++y)
        for (int x = 0; x < before.width; ++x) {
            const Colour s = {px(before, x, y, 0), px(before, x, y, 1), px(before, x, y, 2)};
            const uint32_t a = m - px(before, x, y, 3);
            Colour want = s;
            if (a != 0) {
                const Colour n = formula(s);
                // The division rounds down: in 8 bits, source 40, new value 255 and opacity 1 give
                // (255 + 254 x 40) / 255 = 40, so the faintest opacity changes nothing here.
                for (int c = 0; c < 3; ++c)
                    want[size_t(c)] = uint32_t((uint64_t(a) * n[size_t(c)] + uint64_t(m - a) * s[size_t(c)]) / m);
            }
            for (int c = 0; c < 4; ++c) {
                const uint32_t expected = c < 3 ? want[size_t(c)] : px(before, x, y, 3);
                if (px(after, x, y, c) != expected) {
                    std::ostringstream out;
                    out << "pixel (" << x << ", " << y << ") component " << c << ": " << px(after, x, y, c)
                        << ", expected " << expected << " (source " << px(before, x, y, c) << ", opacity " << a << ")";
                    return ::testing::AssertionFailure() << out.str();
                }
            }
        }
    return ::testing::AssertionSuccess();
}

DirectRecord::DirectRecord(cbl::tbaseImageData* src, cbl::tbaseImageData* dst)
{
    directSrc = src;
    directDst = dst;
    // Sizes come from src alone, so dst needs at least as many lines and columns. The selection
    // edges are inclusive: a width of 9 gives 0 ... 8.
    record.width = src->width;
    record.height = src->height;
    record.selLeft = 0;
    record.selTop = 0;
    record.selRight = src->width - 1;
    record.selBottom = src->height - 1;
    record.pixelFlags = src->bytesPerPixel == 8 ? 1 : 0;
    record.progressCb = recordProgress;
    record.getSrcLine = directSrcLine;
    record.getDstLine = directDstLine;
    // The list is static and outlives the record, so a new record starts it empty; several sends
    // with one record add up.
    progress.clear();
}

DirectRecord::~DirectRecord()
{
    directSrc = directDst = nullptr;
}

void EffectsTest::SetUp()
{
    loaded = PFilters::load(QString::fromUtf8(VX_BIN_DIR) + "/", &parentMarker, nullptr);
    ASSERT_TRUE(loaded) << "build/bin/libfilters.so.1 not loaded";
    ASSERT_EQ(loaded->entryCount, 6);
    FX = loaded.get();
}

void EffectsTest::TearDown()
{
    // FX points at the object that loaded owns, so it is cleared before that object goes.
    FX = nullptr;
    loaded.reset();
}

uint64_t EffectsTest::send(Entry e, unsigned command, _EffectRecord* record, uint64_t start)
{
    // The entry point gets the slot's address. As the default start value is not zero, a returned
    // 0 shows that the command wrote it.
    uint64_t slot = start;
    entry(e)(command, record, &slot);
    return slot;
}

std::vector<uint8_t> EffectsTest::params(Entry e)
{
    cbl::RawFilterParams p;
    // The failure is not fatal: the caller goes on with an empty vector, and its own comparison
    // then fails too.
    if (!PFilters::getParams(actionOf(e), &p) || !p.data || p.size <= 0) {
        ADD_FAILURE() << "no parameter block";
        return {};
    }
    EXPECT_EQ(p.effectId, kEffectIds[e]);
    return std::vector<uint8_t>(p.data, p.data + p.size);
}

void EffectsTest::setParams(Entry e, const void* data, int32_t size)
{
    // No entry is passed on, so the ID in this struct is what selects the effect.
    cbl::RawFilterParams p{kEffectIds[e], size, static_cast<unsigned char*>(const_cast<void*>(data))};
    PFilters::filterSetParams(&p);
}

std::vector<uint8_t> curveBlock(const uint8_t (&luts)[4][256], const std::vector<std::vector<int32_t>>& lists,
                                int32_t mode, int32_t channel)
{
    std::vector<uint8_t> out = {'N', 'N', 'N', 'N'};
    auto put = [&out](int32_t v) {
        const auto* b = reinterpret_cast<const uint8_t*>(&v);
        out.insert(out.end(), b, b + 4);
    };
    put(mode);
    put(channel);
    // The head takes 12 bytes and the four pairs of tables 2048, so the first point count lies at
    // offset 2060.
    for (const auto& lut : luts) {
        out.insert(out.end(), lut, lut + 256); // manual table
        out.insert(out.end(), lut, lut + 256);
    }
    for (const auto& list : lists) {
        // The count is in points, not numbers: {0, 255, 255, 0} writes 2 and then four values. An
        // empty list writes just its 0.
        put(int32_t(list.size() / 2));
        for (int32_t v : list)
            put(v);
    }
    put(0);
    return out;
}

std::vector<uint8_t> sampleBlock(Entry e)
{
    // The bytes are taken as they lie in memory, so the struct layout is the block layout. The
    // padding members are initialised to zero, which keeps blocks comparable byte by byte.
    auto bytes = [](const auto& v) {
        const auto* b = reinterpret_cast<const uint8_t*>(&v);
        return std::vector<uint8_t>(b, b + sizeof v);
    };
    switch (e) {
    case kSharpen: return bytes(int32_t(1));
    case kUnsharp: return bytes(UnsharpBlock{3.0f, 4});
    case kBrightContrast: return bytes(BrightContrastBlock{-20, 40, 1.6f});
    case kToneCurve: {
        uint8_t luts[4][256];
        for (int i = 0; i < 256; ++i) {
            luts[0][i] = uint8_t(255 - i);
            luts[1][i] = uint8_t(i / 2 + 64);
            luts[2][i] = uint8_t((i * i) / 255);
            luts[3][i] = uint8_t(std::min(255, i + 20));
        }
        // The points follow the same curves as the tables: blue at 128 is 16384 / 255 = 64, and
        // gray reaches 255 at 235.
        return curveBlock(luts, {{0, 255, 255, 0}, {0, 64, 255, 191}, {0, 0, 128, 64, 255, 255}, {0, 20, 235, 255}},
                          2, 1);
    }
    case kLevels: {
        LevelsBlock b;
        b.inLow[0] = 12;
        b.inHigh[1] = 220;
        b.outLow[2] = 30;
        b.gamma[3] = 1.4;
        b.channel = 2;
        return bytes(b);
    }
    case kBalance: {
        BalanceBlock b;
        // Indices 0, 4 and 8 leave the remainders 0, 1 and 2 by three, so each colour gets a
        // shift.
        b.shift[0] = 40;
        b.shift[4] = -30;
        b.shift[8] = 25;
        b.range = 1;
        return bytes(b);
    }
    }
    return {};
}

void invertFourth(cbl::tbaseImageData& img)
{
    const uint32_t m = img.bytesPerPixel == 8 ? 65535 : 255;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            setPx(img, x, y, 3, m - px(img, x, y, 3));
}

Image runWhole(FXEntryFn entry, const cbl::tbaseImageData& img)
{
    Image src = copyOf(img);
    invertFourth(*src);
    // Copied after the inversion, because the effect keeps the destination's fourth component: dst
    // must already hold opacity for the last inversion to give back the transparency of img.
    Image dst = copyOf(*src);
    {
        DirectRecord rec(src.get(), dst.get());
        uint64_t slot = 0;
        entry(4, &rec.record, &slot);
    }
    invertFourth(*dst);
    return dst;
}

} // namespace vxtest::fx
