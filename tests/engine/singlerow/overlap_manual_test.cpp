// Manual editing of one overlap: entering and leaving fine-tuning, the tile previews, the
// overlap mark and blend editing.
#include "engine/document/global_config.h"
#include "engine/imaging/buffers/binary_image.h"
#include "engine/imaging/formats/bmp_io.h"
#include "engine/singlerow/panorama_single_row.h"
#include "engine/singlerow/singlerow_tables.h"
#include "tests/engine/singlerow/noise_images.h"
#include "tests/engine/singlerow/sr_image_dump.h"
#include "tests/support/recording_host.h"
#include "tests/support/stream_test_env.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using cbl::InputImage;
using cbl::PanoImage;
using cbl::tPixelType;
using cbl::singlerow::_tileoffset;
using cbl::singlerow::Overlap;
using cbl::singlerow::PanoramaSingleRow;

// Runs each test on complete documents with default settings. The global configuration is saved
// and restored because tests switch its view options.
class ManualEditing : public vxtest::StreamImageTest {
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
        // Documents go first, while the test configuration and the base environment they were
        // built in still exist.
        docs.clear();
        cbl::globalConfig = savedConfig;
        StreamImageTest::TearDown();
    }
    // Two textured images 120 x 80 sharing 40 columns, their warped backups written, the
    // overlap carrying two tiles.
    PanoramaSingleRow& build()
    {
        // The vector stores pointers, so a reference returned by an earlier build() stays valid
        // when a second document is added.
        docs.push_back(std::make_unique<PanoramaSingleRow>(L"s", 1, status, options, metadata, 0));
        PanoramaSingleRow& d = *docs.back();
        for (int i = 0; i < 2; ++i) {
            auto* input = new InputImage();
            // The right image starts its noise at 80, so its columns 0 to 39 equal columns 80 to
            // 119 of the left image.
            PanoImage* w = vxtest::noiseImage(120, 80, i * 80, vxtest::noShift).release();
            w->overlapWidth = i ? 40 : 0;
            // The document count is part of the name, so two documents in one test do not
            // overwrite each other's backups.
            const std::wstring name = host.tempFolder() + L"w" + std::to_wstring(docs.size()) + L"_" +
                                      std::to_wstring(i) + L".bmp";
            EXPECT_TRUE(cbl::BmpIO::saveAsRGBBMP(w, name.c_str()));
            cbl::BackupFile& b = w->fileInfo.warpedBackup;
            b.name = name;
            b.fromOriginal = false;
            b.width = 120;
            b.height = 80;
            input->workImage = w;
            InputImage::take(input);
            d.images.push_back(input);
        }
        d.overlaps.push_back(new Overlap(d.images[0]->workImage, d.images[1]->workImage, false, 0, 1));
        // Two tiles side by side cover the whole 40 x 80 overlap. Their offsets differ and are not
        // zero, so warping really changes pixels.
        d.overlaps[0]->tiles = {{{0, 0, 20, 80}, {2, 1}}, {{20, 0, 40, 80}, {-1, 0}}};
        return d;
    }
    // Gathers the visible bytes of both images without row padding. It assumes 4 bytes per pixel,
    // which holds for the 8-bit images from build().
    static std::vector<uint8_t> pixels(PanoramaSingleRow& d)
    {
        std::vector<uint8_t> v;
        for (InputImage* image : d.images)
            for (int y = 0; y < image->workImage->height; ++y)
                v.insert(v.end(), image->workImage->rows[y], image->workImage->rows[y] + 4 * image->workImage->width);
        return v;
    }

    vxtest::RecordingHost host;
    cbl::PanoramaStatus status;
    cbl::PanoramaOptions options;
    cbl::PanoramaMetadata metadata;
    std::vector<std::unique_ptr<PanoramaSingleRow>> docs;
    cbl::_CONFIG savedConfig;
};

// The mark is stored in the alpha channel itself, so a second toggle must bring back every alpha
// value exactly and not just reset it to opaque.
TEST_F(ManualEditing, MarkingTwiceRestoresEveryTransparency)
{
    for (const tPixelType type : {tPixelType::pixRGBA8, tPixelType::pixRGBA16}) {
        auto left8 = vxtest::noiseImage(60, 20, 0, vxtest::noShift), right8 = vxtest::noiseImage(50, 20, 0, vxtest::noShift);
        PanoImage left(left8.get(), type), right(right8.get(), type);
        const bool sixteen = type == tPixelType::pixRGBA16;
        // Row 5 alternates between opaque and transparent. Column 50, inside the overlap, gets an
        // in-between value that a plain choice of empty or full would lose.
        for (int x = 0; x < 60; ++x) {
            if (sixteen)
                reinterpret_cast<uint16_t*>(left.rows[5])[4 * x + 3] = uint16_t(x == 50 ? 0x12AB : 0xFFFF * (x & 1));
            else
                left.rows[5][4 * x + 3] = uint8_t(x == 50 ? 0x2B : 255 * (x & 1));
        }
        right.overlapWidth = 20;
        Overlap o(&left, &right, false, 0, 1);
        std::vector<uint8_t> before(left.rows[5], left.rows[5] + 60 * left.bytesPerPixel);
        o.toggleOverlapMark();
        if (sixteen) {
            EXPECT_EQ(reinterpret_cast<uint16_t*>(left.rows[5])[4 * 40 + 3], 0xF000) << "an opaque pixel is marked";
        } else {
            EXPECT_EQ(left.rows[5][4 * 40 + 3], 0xF0);
        }
        // The overlap starts at column 60 - 20 = 40, so everything before it, 160 bytes in the
        // 8-bit case, must stay untouched by the mark.
        const size_t outside = size_t(40 * left.bytesPerPixel);
        EXPECT_EQ(std::vector<uint8_t>(left.rows[5], left.rows[5] + outside),
                  std::vector<uint8_t>(before.begin(), before.begin() + long(outside)))
            << "columns outside the overlap";
        o.toggleOverlapMark();
        EXPECT_EQ(std::vector<uint8_t>(left.rows[5], left.rows[5] + 60 * left.bytesPerPixel), before);
    }
}

// Going into fine-tuning and out again without an edit must end in the same pixels as warping and
// blending once. A second, untouched document supplies the expected result.
TEST_F(ManualEditing, EnteringAndLeavingFineTuningEqualsAPlainWarpAndBlend)
{
    PanoramaSingleRow& plain = build();
    plain.overlaps[0]->WarpNBlend();
    const std::vector<uint8_t> expected = pixels(plain);

    PanoramaSingleRow& d = build();
    Overlap* o = d.overlaps[0];
    o->WarpNBlend();
    ASSERT_TRUE(d.restoreLAligned(0));
    // Entering sets up the editing state: a strip for the previews, tile 0 selected, and a copy of
    // the tiles as they were at the start.
    EXPECT_NE(o->manualStrip, nullptr);
    EXPECT_EQ(o->selectedTiles, std::vector<int32_t>{0});
    EXPECT_EQ(o->startTiles, o->tiles);
    EXPECT_FALSE(o->rightImage->blended);
    EXPECT_FALSE(d.restoreLAligned(0)) << "already fine-tuning";
    vxtest::dumpImage(*o->rightImage, "manual_preview_right", false, 3);
    o->exit_manual_finetune();
    // Leaving releases that state and blends again, which the restored blended flag shows.
    EXPECT_EQ(o->manualStrip, nullptr);
    EXPECT_TRUE(o->startTiles.empty());
    EXPECT_TRUE(o->rightImage->blended);
    EXPECT_EQ(pixels(d), expected);

    // Edited tiles are kept when fine-tuning starts again: no new search.
    o->tiles[0].offset = {5, 5};
    ASSERT_TRUE(d.restoreLAligned(0));
    EXPECT_EQ(o->tiles.size(), 2u);
    EXPECT_EQ(o->tiles[0].offset.x, 5);
    o->exit_manual_finetune();
}

TEST_F(ManualEditing, PreviewMixesBothImagesOrShowsTheirDifference)
{
    PanoramaSingleRow& d = build();
    Overlap* o = d.overlaps[0];
    o->tiles = {{{0, 0, 40, 80}, {0, 0}}};
    // The preview is painted into the right image, so it needs this separate copy of the overlap
    // as its source. The expected right value is read from the copy for the same reason.
    o->manualStrip = o->rightImage->crop({0, 0, 40, 80});
    // Column 7 of the overlap is column 80 + 7 = 87 of the left image.
    const uint8_t* L = o->leftImage->rows[10] + 4 * (80 + 7);
    const uint8_t Lb = L[0];
    const uint8_t Rb = o->manualStrip->rows[10][4 * 7];
    for (const bool difference : {false, true}) {
        cbl::globalConfig.detailDifferenceView = difference;
        o->tile_preview(0);
        const uint8_t got = o->rightImage->rows[10][4 * 7];
        // Both images show the same noise here, so the mix gives the pixel's own value and the
        // difference view gives (0 + 255) / 2 = 127, a middle grey.
        EXPECT_EQ(got, difference ? (Lb - Rb + 255) / 2 : (Lb + Rb) / 2);
        EXPECT_EQ(o->rightImage->rows[10][4 * 7 + 3], 0);
    }
    // Where the left image is empty (marked: low bits set) the right image shows.
    o->leftImage->rows[10][4 * 87 + 3] = 0x0F;
    // The difference view is still on from the loop; an empty left pixel must override it as well.
    o->tile_preview(0);
    EXPECT_EQ(o->rightImage->rows[10][4 * 7], Rb);
    o->tile_preview(7); // no such tile
}

// Blending changes the images, so repeated edits have to start from the kept warped strips.
// Otherwise each new zone would blend pixels that were already blended.
TEST_F(ManualEditing, BlendEditingKeepsTheWarpedStrips)
{
    PanoramaSingleRow& d = build();
    Overlap* o = d.overlaps[0];
    ASSERT_TRUE(d.restoreBlended(0));
    ASSERT_TRUE(o->keepsWarpedStrips());
    EXPECT_EQ(o->leftWarpedStrip->width, 40);
    ASSERT_NE(o->blendMask, nullptr);
    const std::vector<uint8_t> once = pixels(d);
    o->manual_overlap_blend(); // the same zone again from the kept strips
    EXPECT_EQ(pixels(d), once);
    // Moving the start to 10 leaves a zone of 40 - 10 = 30 columns, and column 5 of the right
    // image now lies before it and becomes transparent.
    o->blendZoneStart = 10;
    o->manual_overlap_blend();
    EXPECT_EQ(o->blendMask->width, 30);
    EXPECT_EQ(o->rightImage->rows[20][4 * 5 + 3], 255) << "the right image ends at the zone";
    // There is no overlap 4, so the call returns false, yet it still ends the editing of overlap
    // 0.
    EXPECT_FALSE(d.restoreBlended(4));
    EXPECT_FALSE(o->keepsWarpedStrips()) << "every overlap lets its strips go";
}

} // namespace
