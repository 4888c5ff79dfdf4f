#pragma once
// The effects plug-in of the build loaded through the real host, published as FX; a record of
// our own for calling an entry point directly; test images and the reference arithmetic.
#include "engine/document/editing/effects_host.h"
#include "engine/imaging/buffers/image_data.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vxtest::fx {

// Entry points in the loader's order.
enum Entry { kSharpen, kUnsharp, kBrightContrast, kToneCurve, kLevels, kBalance };
constexpr int kEffectIds[6] = {13, 12, 6, 102, 101, 100};

inline int actionOf(Entry e) { return PFilters::kFirstActionCode + int(e); }

using Image = std::unique_ptr<cbl::tbaseImageData>;

// w x h pixels; components from the position, spread over the whole range (the top bytes
// included), the fourth a transparency pattern with fully opaque, fully clear and partial pixels.
Image rampImage(int w, int h, bool sixteen);
// One line whose blue, green and red all run through 0 ... 255 (8-bit) or the given values.
Image lineImage(const std::vector<uint32_t>& values, bool sixteen);

// Component c (0 blue ... 3 fourth) of pixel (x, y).
inline uint32_t px(const cbl::tbaseImageData& img, int x, int y, int c)
{
    if (img.bytesPerPixel == 8)
        return img.row<uint16_t>(y)[4 * x + c];
    return img.row<uint8_t>(y)[4 * x + c];
}
inline void setPx(cbl::tbaseImageData& img, int x, int y, int c, uint32_t v)
{
    if (img.bytesPerPixel == 8)
        img.row<uint16_t>(y)[4 * x + c] = uint16_t(v);
    else
        img.row<uint8_t>(y)[4 * x + c] = uint8_t(v);
}
Image copyOf(const cbl::tbaseImageData& img);

// The new colour of a pixel by the effect's own formula: (blue, green, red) -> out[3].
using Colour = std::vector<uint32_t>;
using Formula = Colour (*)(const Colour& bgr, bool sixteen, const void* context);

// What the host must make of `before`: per pixel the weighting by opacity (the inverted
// transparency), the transparency itself kept. Reports the first difference.
::testing::AssertionResult matchesReference(const cbl::tbaseImageData& before, const cbl::tbaseImageData& after,
                                            const std::function<Colour(const Colour&)>& formula);

// The 16-bit use of an 8-bit table: blend below high byte 254, none from it.
template <class T> uint32_t ref16(const T& table, uint32_t v)
{
    const uint32_t h = v >> 8, l = v & 255;
    if (h > 253)
        return uint32_t(table[h]) * 256;
    return ((255 - l) * uint32_t(table[h]) * 256 + l * uint32_t(table[h + 1]) * 256) / 255;
}

// A record over src (and dst) for a direct call of an entry point, with a progress recorder.
struct DirectRecord {
    _EffectRecord record{};
    DirectRecord(cbl::tbaseImageData* src, cbl::tbaseImageData* dst);
    ~DirectRecord();
    static std::vector<std::pair<int, int>> progress;
};

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    FXEntryFn entry(Entry e) const { return loaded->entries.at(int(e))->entry; }
    // Sends the command with io pointing at a slot that starts as `start`; returns the slot.
    uint64_t send(Entry e, unsigned command, _EffectRecord* record, uint64_t start = 0xA5A5A5A5A5A5A5A5ull);
    // The bytes of the effect's command 32 block.
    std::vector<uint8_t> params(Entry e);
    // Command 33 through the host's filterSetParams.
    void setParams(Entry e, const void* data, int32_t size);
    template <class T> void setParams(Entry e, const T& value) { setParams(e, &value, int32_t(sizeof value)); }
    void apply(Entry e, cbl::tbaseImageData& img) { PFilters::applyFilter(nullptr, &img, nullptr, actionOf(e)); }

    std::unique_ptr<PFilters> loaded;
    int parentMarker = 0;
};

// A tagged tone-curve block: tables (red, green, blue, gray; manual and curve tables alike)
// and point lists in the block's order.
std::vector<uint8_t> curveBlock(const uint8_t (&luts)[4][256], const std::vector<std::vector<int32_t>>& lists,
                                int32_t mode = 1, int32_t channel = 3);

struct LevelsBlock {
    int32_t inLow[4] = {0, 0, 0, 0};
    int32_t inHigh[4] = {255, 255, 255, 255};
    int32_t outLow[4] = {0, 0, 0, 0};
    int32_t outHigh[4] = {255, 255, 255, 255};
    double gamma[4] = {1, 1, 1, 1};
    int32_t channel = 0;
    int32_t padding = 0;
};
static_assert(sizeof(LevelsBlock) == 104);

struct BalanceBlock {
    int32_t shift[9] = {};
    uint8_t keep = 0;
    uint8_t padding[3] = {};
    int32_t range = 0;
};
static_assert(sizeof(BalanceBlock) == 44);

struct BrightContrastBlock {
    int32_t brightness = 0;
    int32_t contrast = 0;
    float gamma = 1.0f;
};

struct UnsharpBlock {
    float radius = 2.0f;
    int32_t threshold = 0;
};
static_assert(sizeof(UnsharpBlock) == 8);

// A parameter block of the effect that changes every channel.
std::vector<uint8_t> sampleBlock(Entry e);

// Flips the fourth component between transparency and opacity, as the host does around a run.
void invertFourth(cbl::tbaseImageData& img);

// What the host makes of img in one command 4 over the whole image into a separate output:
// opacity handed over, the result's fourth component turned back into transparency.
Image runWhole(FXEntryFn entry, const cbl::tbaseImageData& img);

} // namespace vxtest::fx
