// The effects host: loading the plug-in, parameter blocks, and running an effect in strips.
#include "effects_host_fixture.h"

#include "engine/document/editing/img_history.h"
#include "engine/imaging/editing/pano_image.h"

#include <cstring>
#include <new>

using cbl::PanoImage;
using cbl::tPixelType;
using vxtest::effects::Call;

namespace {

// Pixel (x, y): colours from the position, transparency 0 except where the test says.
void fill8(PanoImage& img)
{
    // The values wrap at 256, but blue equals the row number in the small images used here, which
    // lets a test tell from one byte which line was read.
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            uint8_t* p = img.rows[y] + 4 * x;
            p[0] = uint8_t(y);
            p[1] = uint8_t(x);
            p[2] = uint8_t(x + y);
            p[3] = 0;
        }
}

// Command 4 is the call that filters one strip; parameter commands such as 32 are left out.
std::vector<Call> strips(const vxtest::effects::State& s)
{
    std::vector<Call> out;
    for (const Call& c : s.calls)
        if (c.command == 4)
            out.push_back(c);
    return out;
}

constexpr int kSharpen = PFilters::kFirstActionCode;
constexpr int kUnsharp = PFilters::kFirstActionCode + 1;

} // namespace

using EffectsHost = vxtest::EffectsHostTest;

TEST_F(EffectsHost, LoaderFindsEveryEntryAndMapsTheirIds)
{
    EXPECT_EQ(loaded->entryCount, 2); // "FXEntry3" is missing
    ASSERT_EQ(loaded->entries.size(), 2u);
    EXPECT_EQ(loaded->entries[0]->name, QString("Recorded"));
    // Action codes follow the order of the entries, not the effect ids: the first entry has id 13,
    // the second id 12.
    EXPECT_EQ(loaded->actionCodes.at(13), kSharpen);
    EXPECT_EQ(loaded->actionCodes.at(12), kUnsharp);
    EXPECT_EQ(PFilters::filterGetID(12), kUnsharp);
    // An id that no entry has maps to 0 and does not throw.
    EXPECT_EQ(PFilters::filterGetID(99), 0);
    EXPECT_EQ(loaded->record.parent, &parentMarker);
    EXPECT_EQ(loaded->record.getDpiScaleCb(), 1.2);
    EXPECT_EQ(PFilters::load("/nonexistent/", nullptr, nullptr), nullptr);
}

TEST_F(EffectsHost, LoaderSendsFiveThreeSevenPerEntry)
{
    // Forgets the calls of the fixture's own load, so that the list below holds the second load
    // alone.
    plugin->reset();
    plugin->entries[1].name = U"Unscharfmaske";
    // 0x10000 + 12 is 65548; its low 16 bits are 12, so the id still maps to the second entry.
    plugin->entries[1].effectId = 0x10000 + 12; // only the low 16 bits count
    auto again = PFilters::load(vxtest::effectsFolder(), nullptr, nullptr);
    ASSERT_TRUE(again);
    std::vector<std::pair<int, unsigned>> seen;
    for (const Call& c : plugin->calls)
        seen.emplace_back(c.entry, c.command);
    const std::vector<std::pair<int, unsigned>> expected = {{1, 5}, {1, 3}, {1, 7}, {2, 5}, {2, 3}, {2, 7}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(again->entries[1]->name, QString::fromUtf8("Unscharfmaske"));
    EXPECT_EQ(again->actionCodes.at(12), kUnsharp);
}

TEST_F(EffectsHost, GetParamsHandsOverThePluginBlock)
{
    plugin->entries[0].params = {1, 2, 3, 4};
    cbl::RawFilterParams out;
    ASSERT_TRUE(PFilters::getParams(kSharpen, &out));
    EXPECT_EQ(out.effectId, 13);
    EXPECT_EQ(out.size, 4);
    EXPECT_EQ(out.data[3], 4);
    EXPECT_FALSE(plugin->calls.back().withRecord);

    // A null block makes the call fail, and the caller's struct must keep its old values, here the
    // id 77.
    plugin->entries[0].nullParams = true;
    cbl::RawFilterParams untouched{77, 5, nullptr};
    EXPECT_FALSE(PFilters::getParams(kSharpen, &untouched));
    EXPECT_EQ(untouched.effectId, 77);
    // No entry has this action code, which fails in the same way as a null block.
    EXPECT_FALSE(PFilters::getParams(kSharpen + 5, &untouched));
}

// Checks the bounds of each strip, the reuse of result buffers and the final pixels, for both
// component sizes. Only the height of 200 gives more strips (13) than there are buffers (9), so it
// alone reaches the reuse.
TEST_F(EffectsHost, StripsCoverTheImageWithARingOfBuffers)
{
    struct Case {
        int height;
        std::vector<std::pair<int, int>> strips;
    } cases[] = {
        {1, {{0, 0}}},
        {16, {{0, 15}}},
        {17, {{0, 15}, {16, 16}}},
        {40, {{0, 15}, {16, 31}, {32, 39}}},
        {200, {{0, 15}, {16, 31}, {32, 47}, {48, 63}, {64, 79}, {80, 95}, {96, 111}, {112, 127}, {128, 143},
               {144, 159}, {160, 175}, {176, 191}, {192, 199}}},
    };
    ASSERT_EQ(PFilters::kHeldStrips, 9); // (15 + 127) / 16 + 1
    for (const Case& c : cases) {
        for (tPixelType type : {tPixelType::pixRGBA8, tPixelType::pixRGBA16}) {
            PanoImage img(3, c.height, type);
            // Filling by bytes gives 0x20 for an 8-bit component and 0x2020 for a 16-bit one, the
            // values expected at the end.
            for (int y = 0; y < img.height; ++y)
                std::memset(img.rows[y], 0x20, size_t(img.width) * size_t(img.bytesPerPixel));
            plugin->calls.clear();
            PFilters::applyFilter(nullptr, &img, nullptr, kSharpen);
            const std::vector<Call> seen = strips(*plugin);
            ASSERT_EQ(seen.size(), c.strips.size()) << c.height;
            for (size_t k = 0; k < seen.size(); ++k) {
                EXPECT_EQ(seen[k].selTop, c.strips[k].first);
                // The bottom is the last line of the strip itself, while selRight below is one
                // past the last column: 3 for a width of 3.
                EXPECT_EQ(seen[k].selBottom, c.strips[k].second);
                EXPECT_EQ(seen[k].selLeft, 0);
                EXPECT_EQ(seen[k].selRight, 3);
                EXPECT_EQ(seen[k].height, c.height);
                EXPECT_EQ(seen[k].pixelFlags, type == tPixelType::pixRGBA16 ? 1 : 0);
                // dstBase + y0 x line bytes is the buffer: a strip's results are held until no
                // later strip can read its lines (127 lines away at most), then its buffer is reused.
                auto bufferOf = [&](size_t j) {
                    // dstBase is set back so that the plug-in can index it by image line. For
                    // strip 1 with 8-bit components the buffer starts 16 x 3 x 4 = 192 bytes after
                    // it.
                    return seen[j].dstBase + size_t(seen[j].selTop) * 3 * img.bytesPerPixel;
                };
                const size_t ring = size_t(PFilters::kHeldStrips);
                if (k >= ring) {
                    EXPECT_EQ(bufferOf(k), bufferOf(k - ring)) << k;
                }
                // Compares with the eight strips before this one: for k = 10, j runs from 2 to 9.
                // The condition stops the unsigned subtraction from wrapping when k is below 8.
                for (size_t j = k > ring - 1 ? k - (ring - 1) : 0; j < k; ++j)
                    EXPECT_NE(bufferOf(k), bufferOf(j)) << k << " " << j;
            }
            // Every line came back filtered: colours inverted, transparency kept.
            for (int y = 0; y < img.height; ++y) {
                if (type == tPixelType::pixRGBA8) {
                    EXPECT_EQ(img.rows[y][0], 0xFF - 0x20) << y;
                    EXPECT_EQ(img.rows[y][3], 0x20) << y;
                } else {
                    EXPECT_EQ(img.row<uint16_t>(y)[0], 0xFFFF - 0x2020) << y;
                    EXPECT_EQ(img.row<uint16_t>(y)[3], 0x2020) << y;
                }
            }
        }
    }
}

TEST_F(EffectsHost, PluginSeesOpacityAndUnfilteredLinesAbove)
{
    PanoImage img(2, 40, tPixelType::pixRGBA8);
    fill8(img);
    // The image stores transparency, so 255 here must reach the plug-in as opacity 0.
    img.rows[16][3] = 255; // empty pixel at the top of strip 1
    plugin->entries[0].writeOpacity = 7; // ignored by the write-back
    PFilters::applyFilter(nullptr, &img, nullptr, kSharpen);
    const std::vector<Call> seen = strips(*plugin);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].sourceAlpha, 255); // transparency 0 is opacity 255
    EXPECT_EQ(seen[1].sourceAlpha, 0);
    EXPECT_EQ(seen[1].sourceAbove, 0);  // line 0 still unfiltered (blue = row 0)
    EXPECT_EQ(seen[2].sourceAbove, 16); // line 16 still unfiltered
    for (int y = 0; y < 40; ++y) {
        EXPECT_EQ(img.rows[y][0], uint8_t(255 - y));
        // The image keeps its own transparency; the 7 written by the plug-in must not appear in
        // any line.
        EXPECT_EQ(img.rows[y][3], y == 16 ? 255 : 0);
    }
}

TEST_F(EffectsHost, HistoryGetsTheEffectRecord)
{
    plugin->entries[1].params = {5, 6, 7};
    PanoImage img(4, 5, tPixelType::pixRGBA8);
    fill8(img);
    cbl::ImgHistory history;
    PFilters::applyFilter(nullptr, &img, &history, kUnsharp);
    ASSERT_EQ(history.records.size(), 1u);
    int32_t head[3];
    // Copied out because the record is raw bytes, which need not be aligned for int32_t.
    std::memcpy(head, history.records[0], 12);
    EXPECT_EQ(head[0], 4);
    // The second number is the size of the parameter block and the third the effect id.
    EXPECT_EQ(head[1], 3);
    EXPECT_EQ(head[2], 12);
    // The parameters follow the 12 bytes of the head, so byte 14 is the third of them, 7.
    EXPECT_EQ(history.records[0][14], 7);

    // Height 0: no strip, no call of command 4, the record all the same.
    img.freeMemory();
    img.setSize(4, 0);
    plugin->calls.clear();
    PFilters::applyFilter(nullptr, &img, &history, kUnsharp);
    // Command 32 fetches the parameters for the history, which happens even when there is nothing
    // to filter.
    EXPECT_EQ(plugin->commands(), std::vector<unsigned>({32}));
    EXPECT_EQ(history.records.size(), 2u);

    // Empty or missing parameter blocks add nothing.
    PanoImage small(2, 2, tPixelType::pixRGBA8);
    fill8(small);
    plugin->entries[1].params.clear();
    PFilters::applyFilter(nullptr, &small, &history, kUnsharp);
    // The block is filled again so that the null pointer alone is the reason for adding no record.
    plugin->entries[1].params = {1};
    plugin->entries[1].nullParams = true;
    PFilters::applyFilter(nullptr, &small, &history, kUnsharp);
    EXPECT_EQ(history.records.size(), 2u);
}

TEST_F(EffectsHost, MissingEntryLeavesImageAndHistoryAlone)
{
    PanoImage img(3, 20, tPixelType::pixRGBA8);
    fill8(img);
    // A separate copy of the pixels to compare with, taken before either call.
    PanoImage before(&img);
    cbl::ImgHistory history;
    PFilters::applyFilter(nullptr, &img, &history, kSharpen + 7);
    // The second case has a valid action code but no published plug-in. The object itself stays
    // owned by loaded, so nothing leaks.
    FX = nullptr;
    PFilters::applyFilter(nullptr, &img, &history, kSharpen);
    for (int y = 0; y < img.height; ++y)
        EXPECT_EQ(std::memcmp(img.rows[y], before.rows[y], 12), 0);
    EXPECT_TRUE(history.records.empty());
    EXPECT_TRUE(plugin->calls.empty());
}

// Unlike height 0, which still adds a history record, width 0 ends in an exception, and it must
// come before the plug-in gets its first command.
TEST_F(EffectsHost, ZeroWidthThrowsBeforeAnything)
{
    PanoImage img(2, 2, tPixelType::pixRGBA8);
    img.freeMemory();
    img.setSize(0, 2);
    EXPECT_THROW(PFilters::applyFilter(nullptr, &img, nullptr, kSharpen), std::bad_alloc);
    EXPECT_TRUE(plugin->calls.empty());
}

// The struct carries an effect id, not an action code: 12 has to reach the second entry, which the
// plug-in numbers 2.
TEST_F(EffectsHost, SetParamsReachesTheEffectOfTheId)
{
    std::vector<uint8_t> bytes = {9, 8};
    cbl::RawFilterParams p{12, 2, bytes.data()};
    PFilters::filterSetParams(&p);
    ASSERT_EQ(plugin->calls.size(), 1u);
    EXPECT_EQ(plugin->calls[0].entry, 2);
    EXPECT_EQ(plugin->calls[0].command, 33u);
    // The plug-in must have received the bytes themselves, in order, not just the command.
    EXPECT_EQ(plugin->calls[0].adopted, bytes);
    cbl::RawFilterParams unknown{55, 2, bytes.data()};
    PFilters::filterSetParams(&unknown);
    PFilters::filterSetParams(nullptr);
    // Neither the unknown id 55 nor the null pointer may cause a call, so the count stays at 1.
    EXPECT_EQ(plugin->calls.size(), 1u);
}
