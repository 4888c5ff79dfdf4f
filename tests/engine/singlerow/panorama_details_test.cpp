// The document-wide overlap steps: detail alignment of all overlaps with or without saved
// data, the warp and blend of all overlaps, and the overlap limit.
#include "engine/document/global_config.h"
#include "engine/imaging/buffers/binary_image.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/singlerow/panorama_single_row.h"
#include "engine/singlerow/singlerow_tables.h"
#include "tests/engine/singlerow/noise_images.h"
#include "tests/support/recording_host.h"
#include "tests/support/stream_test_env.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using cbl::InputImage;
using cbl::PanoImage;
using cbl::singlerow::_tileoffset;
using cbl::singlerow::Overlap;
using cbl::singlerow::PanoramaSingleRow;

// Builds rows of textured images with their overlaps and runs the document-wide steps on them. The
// thread pool is not started in SetUp, so a test runs serially until it starts the pool itself,
// and the two results can then be compared.
class DocumentOverlaps : public vxtest::StreamImageTest {
protected:
    void SetUp() override
    {
        StreamImageTest::SetUp();
        savedConfig = cbl::globalConfig;
        cbl::globalConfig.setDefaults();
        cbl::singlerow::fillSingleRowTables();
    }
    void TearDown() override
    {
        // The pool and the host's cancel settings are static and would carry over into the next
        // test. The workers stop before the document they work on is destroyed.
        cbl::ThreadPool::pool.stop();
        vxtest::RecordingHost::setCancelAfter(-1);
        vxtest::RecordingHost::setCanceled(false);
        doc.reset();
        cbl::globalConfig = savedConfig;
        StreamImageTest::TearDown();
    }
    // n textured working images of w x h side by side, neighbours sharing overlap columns.
    std::unique_ptr<PanoramaSingleRow> build(int n, int w, int h, int overlap)
    {
        auto d = std::make_unique<PanoramaSingleRow>(L"s", 1, status, options, metadata, 0);
        for (int i = 0; i < n; ++i) {
            auto* input = new InputImage();
            input->workImage = vxtest::noiseImage(w, h, i * (w - overlap), vxtest::noShift).release();
            input->workImage->overlapWidth = i > 0 ? overlap : 0;
            // Same expression as the noise offset above. For n = 4, w = 160 and an overlap of 64
            // the images start at 0, 96, 192 and 288.
            input->workImage->positionX = i * (w - overlap);
            InputImage::take(input);
            d->images.push_back(input);
        }
        // n images give n - 1 overlaps, and a single image gives none.
        for (int i = 0; i + 1 < n; ++i)
            d->overlaps.push_back(new Overlap(work(*d, i), work(*d, i + 1), false, i, n - 1));
        return d;
    }
    static PanoImage* work(PanoramaSingleRow& d, int i) { return d.images[size_t(i)]->workImage; }
    static std::vector<uint8_t> pixels(PanoramaSingleRow& d)
    {
        // Copied row by row with width * 4 bytes, so padding at the end of a row cannot make two
        // equal results differ.
        std::vector<uint8_t> v;
        for (InputImage* image : d.images)
            for (int y = 0; y < image->workImage->height; ++y)
                v.insert(v.end(), image->workImage->rows[y],
                         image->workImage->rows[y] + size_t(image->workImage->width) * 4);
        return v;
    }
    // A saved tile entry: n, then the records.
    static std::vector<char> savedTiles(int32_t n, const std::vector<_tileoffset>& records)
    {
        // The count is written as given and need not match the number of records, which lets a
        // test save a false count such as -1.
        std::vector<char> b(4 + records.size() * sizeof(_tileoffset));
        std::memcpy(b.data(), &n, 4);
        // An empty vector may return a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (!records.empty())
            std::memcpy(b.data() + 4, records.data(), records.size() * sizeof(_tileoffset));
        return b;
    }

    vxtest::RecordingHost host;
    cbl::PanoramaStatus status;
    cbl::PanoramaOptions options;
    cbl::PanoramaMetadata metadata;
    std::unique_ptr<PanoramaSingleRow> doc;
    cbl::_CONFIG savedConfig;
};

TEST_F(DocumentOverlaps, OverlapLimitKeepsHalfTheNarrowerWidth)
{
    struct Case {
        int overlap, leftWidth, rightWidth, cut, expected;
    };
    // The limit is half the narrower image. In the first case 600 exceeds 400 by 200, both images
    // lose 200 columns, and the overlap shrinks twice: 600 - 400 = 200. In the second, 390 is
    // below 400 and stays. In the third, the plain excess of 350 a side would leave -100 columns;
    // the expected cut is 200 a side, which leaves 200.
    for (const Case c : {Case{600, 1000, 800, 200, 200}, Case{390, 1000, 800, 0, 390},
                         Case{600, 500, 500, 200, 200}}) {
        SCOPED_TRACE(c.overlap);
        doc = std::make_unique<PanoramaSingleRow>(L"s", 1, status, options, metadata, 0);
        for (const int w : {c.leftWidth, c.rightWidth}) {
            auto* input = new InputImage();
            input->workImage = new PanoImage(w, 2, cbl::tPixelType::pixRGBA8);
            InputImage::take(input);
            doc->images.push_back(input);
        }
        PanoImage* L = work(*doc, 0);
        PanoImage* R = work(*doc, 1);
        R->overlapWidth = c.overlap;
        // This flag marks an overlap that has not been limited yet. The check clears it even when
        // nothing is cut, and that is what makes the second call below do nothing.
        R->fullOverlap = true;
        doc->MaxOverlapCheck(0);
        EXPECT_EQ(R->overlapWidth, c.expected);
        EXPECT_EQ(L->width, c.leftWidth - c.cut);
        EXPECT_EQ(R->width, c.rightWidth - c.cut);
        // The columns go from the two facing edges, and the crop fields record how many, so that a
        // restore can give them back.
        EXPECT_EQ(L->cropRight, c.cut);
        EXPECT_EQ(R->cropLeft, c.cut);
        EXPECT_FALSE(R->fullOverlap);
        doc->MaxOverlapCheck(0); // without a restore in between: nothing
        EXPECT_EQ(R->overlapWidth, c.expected);
        EXPECT_EQ(L->width, c.leftWidth - c.cut);
    }
    doc->MaxOverlapCheck(5); // no such pair
    doc->MaxOverlapCheck(-1);
}

TEST_F(DocumentOverlaps, DetailAlignmentIsTheSameOnOneAndManyWorkers)
{
    // Builds a new document on every call, so the second run does not find the tiles of the first
    // and skip the search.
    const auto tilesOf = [&] {
        doc = build(4, 160, 96, 64);
        EXPECT_TRUE(doc->AlignDetailsAll(nullptr, nullptr));
        EXPECT_EQ(status.stitchState, 8);
        std::vector<_tileoffset> all;
        for (Overlap* o : doc->overlaps) {
            EXPECT_EQ(int(o->tiles.size()), o->tileCount);
            all.insert(all.end(), o->tiles.begin(), o->tiles.end());
        }
        return all;
    };
    const std::vector<_tileoffset> serial = tilesOf();
    ASSERT_FALSE(serial.empty());
    // The serial run must come before this, since the pool keeps running until TearDown. The
    // comparison covers the order of the tiles as well as their values.
    cbl::ThreadPool::pool.start(4);
    EXPECT_EQ(tilesOf(), serial);
}

TEST_F(DocumentOverlaps, SavedTilesAndZonesReplaceTheSearchWhenTheyFit)
{
    doc = build(4, 160, 96, 64);
    // Overlap 0: no tiles saved; 1: a hostile table with one good record; 2: n = -1.
    std::vector<char> t0 = savedTiles(0, {});
    // The overlap is 64 wide and 96 high. After the good record come one with its right edge at
    // 70, one with no width, one with its bottom at 100 and one with its left edge at -4. Bad
    // records are dropped one by one and do not spoil the good one.
    std::vector<char> t1 = savedTiles(5, {{{0, 0, 16, 24}, {1, 2}},
                                          {{50, 0, 70, 10}, {1, 1}},
                                          {{10, 0, 10, 5}, {1, 1}},
                                          {{0, 90, 16, 100}, {1, 1}},
                                          {{-4, 0, 8, 8}, {1, 1}}});
    std::vector<char> t2 = savedTiles(-1, {});
    // These are plain pointers into the local buffers, which therefore have to outlive the call.
    std::vector<char*> tiles{t0.data(), t1.data(), t2.data()};
    // A zone is a start and an end column. 5 to 100 runs past the 64 columns and 30 to 10 is
    // reversed, so both fall back to the whole overlap, 0 to 64; 5 to 40 is taken over.
    int32_t z0[2] = {5, 100}, z1[2] = {30, 10}, z2[2] = {5, 40};
    std::vector<char*> zones{reinterpret_cast<char*>(z0), reinterpret_cast<char*>(z1), reinterpret_cast<char*>(z2)};
    EXPECT_TRUE(doc->AlignDetailsAll(&tiles, &zones));
    EXPECT_TRUE(doc->overlaps[0]->tiles.empty()) << "zero saved tiles: none and no search";
    ASSERT_EQ(doc->overlaps[1]->tiles.size(), 1u);
    EXPECT_EQ(doc->overlaps[1]->tiles[0].offset.y, 2);
    // A negative count yields no tiles, and the step as a whole still succeeds.
    EXPECT_TRUE(doc->overlaps[2]->tiles.empty());
    EXPECT_EQ(doc->overlaps[0]->blendZoneStart, 0);
    EXPECT_EQ(doc->overlaps[0]->blendZoneEnd, 64) << "a zone past the overlap";
    EXPECT_EQ(doc->overlaps[1]->blendZoneEnd, 64) << "start after end";
    EXPECT_EQ(doc->overlaps[2]->blendZoneStart, 5);
    EXPECT_EQ(doc->overlaps[2]->blendZoneEnd, 40);
    options.panoConfig.adaptive = true;
    EXPECT_TRUE(doc->WarpNBlendAll());
    for (Overlap* o : doc->overlaps)
        EXPECT_TRUE(o->seamBlending) << "the project option is copied in";

    // Tiles already present and nothing saved: kept as they are.
    doc->overlaps[1]->tiles = {{{0, 0, 64, 96}, {9, 9}}};
    EXPECT_TRUE(doc->AlignDetailsAll(nullptr, nullptr));
    EXPECT_EQ(doc->overlaps[1]->tiles.size(), 1u);

    // A missing overlap fails the step.
    delete doc->overlaps.back();
    // The list holds plain pointers, so the overlap is deleted by hand before its entry goes. Four
    // images then have two overlaps where three are needed.
    doc->overlaps.pop_back();
    EXPECT_FALSE(doc->AlignDetailsAll(nullptr, nullptr));
}

TEST_F(DocumentOverlaps, DocumentProjectGetsNoTilesButEveryOverlapBlended)
{
    doc = build(3, 120, 64, 40);
    options.panoConfig.noDetailAlign = true;
    EXPECT_TRUE(doc->AlignDetailsAll(nullptr, nullptr));
    for (Overlap* o : doc->overlaps)
        EXPECT_TRUE(o->tiles.empty());
    EXPECT_TRUE(doc->WarpNBlendAll());
    // Detail alignment leaves the state at 8, and warping and blending raise it to 9.
    EXPECT_EQ(status.stitchState, 9);
    for (Overlap* o : doc->overlaps) {
        EXPECT_TRUE(o->rightImage->blended);
        EXPECT_NE(o->blendMask, nullptr);
    }
    // One image has no overlap to blend, which counts as failure and not as an empty success.
    EXPECT_FALSE(build(1, 50, 50, 0)->WarpNBlendAll());
}

TEST_F(DocumentOverlaps, CancelDuringTheBlendsStopsAfterThatOverlap)
{
    doc = build(4, 120, 64, 40);
    // With 0 the host reports the cancel from the start. The first overlap is still finished, so
    // no image is left half blended, and the next is not begun.
    vxtest::RecordingHost::setCancelAfter(0);
    EXPECT_FALSE(doc->WarpNBlendAll());
    EXPECT_TRUE(doc->overlaps[0]->rightImage->blended);
    EXPECT_FALSE(doc->overlaps[1]->rightImage->blended);
    EXPECT_EQ(doc->overlaps[1]->blendMask, nullptr);
}

TEST_F(DocumentOverlaps, WideOverlapsWarpTheSameOnOneAndFourWorkers)
{
    // Overlaps of 60 columns in images 100 wide: past their middles, as after a restore.
    const auto run = [&] {
        // Each inner image has one overlap on its columns 0 to 59 and the other on 40 to 99.
        // Columns 40 to 59 belong to both, so the result depends on the order of the warps, and
        // several workers must keep to the serial one.
        doc = build(5, 100, 80, 60);
        // The two tiles split the 60 columns in half and shift in opposite directions, so the warp
        // has to change its shift across the overlap.
        for (Overlap* o : doc->overlaps)
            o->tiles = {{{0, 0, 30, 80}, {2, -1}}, {{30, 0, 60, 80}, {-2, 1}}};
        // Without seam optimisation: its bidirectional path search on two workers meets where
        // the timing lets it.
        options.panoConfig.adaptive = false;
        EXPECT_TRUE(doc->WarpNBlendAll());
        return pixels(*doc);
    };
    const std::vector<uint8_t> serial = run();
    cbl::ThreadPool::pool.start(4);
    EXPECT_EQ(run(), serial);
}

} // namespace
