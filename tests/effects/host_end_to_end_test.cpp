// All six effects through the host's strips, its edit history and a project's history records.
#include "effects_fixture.h"

#include "engine/document/editing/img_history.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/document/projectfile/project_stream.h"
#include "engine/imaging/host/pano_interface.h"

#include <sstream>

using namespace vxtest::fx;

namespace {

constexpr Entry kAll[] = {kSharpen, kUnsharp, kBrightContrast, kToneCurve, kLevels, kBalance};

::testing::AssertionResult sameBytes(const cbl::tbaseImageData& a, const cbl::tbaseImageData& b)
{
    // The size is taken from a alone, so b must have the same size and depth. Whole lines are
    // compared first; single components are searched only in a line that differs, to name the
    // place.
    const size_t line = size_t(a.width) * size_t(a.bytesPerPixel);
    for (int y = 0; y < a.height; ++y)
        if (std::memcmp(a.rows[y], b.rows[y], line) != 0)
            for (int x = 0; x < a.width; ++x)
                for (int c = 0; c < 4; ++c)
                    if (px(a, x, y, c) != px(b, x, y, c))
                        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") component " << c
                                                             << ": " << px(a, x, y, c) << " against " << px(b, x, y, c);
    return ::testing::AssertionSuccess();
}

// The host-callback slots the edit history replays effects through.
class EffectsThroughHost : public EffectsTest {
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so the slots are saved
        // even then and TearDown has something valid to restore.
        saved = panoInterface;
        panoInterface.filterGetParams = PFilters::filterGetParams;
        panoInterface.filterGetID = PFilters::filterGetID;
        panoInterface.filterSetParams = PFilters::filterSetParams;
    }
    void TearDown() override
    {
        // The slots are global and outlive the test, so they are put back before the base class
        // lets the plug-in go.
        panoInterface = saved;
        EffectsTest::TearDown();
    }
    // Needed because the setParams template would send the bytes of the vector object itself, not
    // the elements it holds.
    void setBlock(Entry e, const std::vector<uint8_t>& block) { setParams(e, block.data(), int32_t(block.size())); }

    PanoInterface saved{};
};

} // namespace

TEST_F(EffectsThroughHost, StripsGiveWhatOnePassOverTheWholeImageGives)
{
    struct Setting {
        Entry effect;
        std::vector<uint8_t> block;
        const char* what;
    };
    std::vector<Setting> settings;
    for (Entry e : kAll)
        settings.push_back({e, sampleBlock(e), "sample block"});
    auto usm = [](float radius, int32_t threshold) {
        const UnsharpBlock b{radius, threshold};
        const auto* p = reinterpret_cast<const uint8_t*>(&b);
        return std::vector<uint8_t>(p, p + sizeof b);
    };
    settings.push_back({kSharpen, {2, 0, 0, 0}, "sharpen strong"});
    // Radius 127 is larger than both sides of the 53 x 37 image, the others are smaller than
    // either.
    settings.push_back({kUnsharp, usm(17.0f, 0), "unsharp radius 17"});
    settings.push_back({kUnsharp, usm(30.0f, 2), "unsharp radius 30"});
    settings.push_back({kUnsharp, usm(127.0f, 0), "unsharp radius 127"});
    // Ten settings, two sizes and two depths make 40 comparisons.
    for (const Setting& s : settings)
        for (const auto& size : {std::make_pair(53, 37), std::make_pair(64, 200)})
            for (bool sixteen : {false, true}) {
                // Set once for both runs, so the whole pass and the strips work with the same
                // parameters.
                setBlock(s.effect, s.block);
                Image img = rampImage(size.first, size.second, sixteen);
                // Must come before apply, which changes img in place; runWhole works on copies and
                // leaves img as it was.
                const Image whole = runWhole(entry(s.effect), *img);
                Image before = copyOf(*img);
                apply(s.effect, *img);
                EXPECT_TRUE(sameBytes(*img, *whole))
                    << s.what << " on " << size.first << " x " << size.second << " 16-bit " << sixteen;
                // Without this check, an effect that did nothing on either path would pass as
                // equal.
                EXPECT_FALSE(sameBytes(*img, *before)) << s.what << ": the effect changed nothing";
            }
}

TEST_F(EffectsThroughHost, HistoryReplaysTheEffectAndGivesTheParametersBack)
{
    for (Entry e : kAll)
        for (bool sixteen : {false, true}) {
            SCOPED_TRACE(kEffectIds[e]);
            setBlock(e, sampleBlock(e));
            Image original = rampImage(40, 35, sixteen);
            Image edited = copyOf(*original);
            cbl::ImgHistory history;
            PFilters::applyFilter(nullptr, edited.get(), &history, actionOf(e));
            ASSERT_EQ(history.records.size(), 1u);
            EXPECT_EQ(cbl::ImgHistory::kindOf(history.records[0]), cbl::histEffect);

            // Command 3 moves the effect away from the sample block. If the replay used the
            // current parameters instead of the recorded ones, its pixels would differ from the
            // edited image.
            send(e, 3, nullptr); // other parameters before the replay
            const std::vector<uint8_t> current = params(e);
            ASSERT_NE(current, sampleBlock(e));
            Image replayed = copyOf(*original);
            history.apply(replayed.get(), nullptr, 1.0);
            EXPECT_TRUE(sameBytes(*replayed, *edited));
            // The replay has to load the recorded block into the effect for its run, so equality
            // here shows that the block in force before was put back.
            EXPECT_EQ(params(e), current);
        }
}

TEST_F(EffectsThroughHost, ParameterBlocksSurviveAProjectsHistory)
{
    for (Entry e : kAll) {
        SCOPED_TRACE(kEffectIds[e]);
        setBlock(e, sampleBlock(e));
        const std::vector<uint8_t> block = params(e);
        ASSERT_EQ(block, sampleBlock(e));

        // The record the host appends, written as a project writes it and read back.
        cbl::ImgHistory history;
        // Three 32-bit integers (kind, block size, effect ID) and then the block. The size leaves
        // out these 12 bytes: the unsharp record takes 20 and stores 8. The pointer goes to the
        // history with append and is not freed here.
        auto* rec = static_cast<unsigned char*>(std::malloc(12 + block.size()));
        const int32_t head[3] = {cbl::histEffect, int32_t(block.size()), kEffectIds[e]};
        std::memcpy(rec, head, sizeof head);
        std::memcpy(rec + 12, block.data(), block.size());
        history.append(rec);
        std::stringstream file;
        cbl::ProjectWriter out(file);
        cbl::ProjectFile::writeHistory(out, history);
        ASSERT_TRUE(out.ok());
        cbl::ImgHistory read;
        // A string stream keeps separate positions for reading and writing, so reading starts at
        // the first byte written without a rewind.
        read.read(&file);
        ASSERT_EQ(read.records.size(), 1u);
        const unsigned char* r = read.records[0];
        int32_t got[3];
        // Copied out of the raw bytes, so the integers need no particular alignment in the record.
        std::memcpy(got, r, sizeof got);
        EXPECT_EQ(got[1], int32_t(block.size()));
        EXPECT_EQ(got[2], kEffectIds[e]);

        // The effect still holds the block from the start of the loop; unless it is changed first,
        // the last comparison would succeed without the record.
        send(e, 3, nullptr);
        ASSERT_NE(params(e), block);
        // The struct takes the ID before the size while the record stores them the other way
        // round, hence got[2] first. The data pointer leads into the record held by read, which
        // must live through the call.
        cbl::RawFilterParams p{got[2], got[1], const_cast<unsigned char*>(r + 12)};
        PFilters::filterSetParams(&p);
        EXPECT_EQ(params(e), block);
    }
}
