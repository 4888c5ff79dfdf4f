#pragma once
// A stitched row of small painted images: warped, with warped backups written as the stitch
// writes them, overlaps limited as the stitch limits them, at a chosen stitch state.
#include "engine/document/global_config.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/support/recording_host.h"
#include "tests/support/stream_test_env.h"

#include <gtest/gtest.h>

#include <memory>

namespace vxtest {

constexpr int kRowW = 100, kRowH = 40;

// Column x of image `seed`: a colour of its own per image and column, opaque.
inline uint8_t shade(int seed, int x) { return uint8_t(20 + 50 * seed + x / 2); }

inline void paintColumns(cbl::PanoImage& image, int seed)
{
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            uint8_t* p = image.rows[y] + 4 * x;
            p[0] = p[1] = p[2] = shade(seed, x);
            p[3] = 0;
        }
}

// Column x of the image holds column from of its painted pattern.
inline bool columnFrom(const cbl::PanoImage& image, int x, int seed, int from)
{
    for (int y = 0; y < image.height; ++y)
        if (image.rows[y][4 * x + 1] != shade(seed, from) || image.rows[y][4 * x + 3] != 0)
            return false;
    return true;
}

class StitchedRowTest : public StreamImageTest {
protected:
    void SetUp() override
    {
        StreamImageTest::SetUp();
        savedConfig = cbl::globalConfig;
        cbl::globalConfig.setDefaults();
        doc = std::make_unique<cbl::singlerow::PanoramaSingleRow>(L"s", 2, status, options, metadata, 0);
        options.singleRowScale = 1.0;
        options.panoConfig.renderScale = 1.0;
    }
    void TearDown() override
    {
        doc.reset();
        RecordingHost::setCancelAfter(-1);
        cbl::globalConfig = savedConfig;
        StreamImageTest::TearDown();
    }
    // n warped images of kRowW x kRowH in a row, each overlapping its left neighbour by `overlap`
    // columns, with warped backups written as the stitch writes them, at stitch state.
    void stitchedRow(int n, int overlap, int state)
    {
        for (int i = 0; i < n; ++i) {
            auto* input = new cbl::InputImage();
            input->workImage = new cbl::PanoImage(kRowW, kRowH, cbl::tPixelType::pixRGBA8);
            input->projection.exposure = new cbl::VXRegistration::ExposureCorrection();
            cbl::PanoImage& w = *input->workImage;
            paintColumns(w, i);
            w.warped = true;
            w.overlapWidth = i > 0 ? overlap : 0;
            w.fullOverlap = i > 0;
            for (int k = 0; k < 4; ++k)
                w.corners[k] = w.savedCorners[k] = {k == 1 || k == 2 ? kRowW - 1.0 : 0.0, k >= 2 ? kRowH - 1.0 : 0.0};
            cbl::InputImage::take(input);
            doc->images.push_back(input);
        }
        ASSERT_TRUE(doc->backupAll(doc->warpedBackupPrefix(), true));
        for (int i = 0; i + 1 < n; ++i)
            doc->overlaps.push_back(new cbl::singlerow::Overlap(doc->images[size_t(i)]->workImage,
                                                                doc->images[size_t(i) + 1]->workImage, false, i, n - 1));
        // The overlap limit as the stitch applies it.
        for (int i = 0; i + 1 < n; ++i)
            doc->MaxOverlapCheck(i);
        doc->SizeUpdate();
        for (int i = 0; i + 1 < n; ++i)
            doc->overlaps[size_t(i)]->Reinit();
        status.stitchState = state;
    }
    cbl::PanoImage& work(size_t i) { return *doc->images[i]->workImage; }
    // What a render leaves: a panorama in memory, a viewer view, the working pixels freed.
    void rendered()
    {
        doc->panoImage = new cbl::PanoImage(4, 4, cbl::tPixelType::pixRGBA8);
        options.setViewerView(new uint8_t[4]{1, 2, 3, 4}, 4);
        for (cbl::InputImage* image : doc->images)
            image->workImage->freeMemory();
        status.stitchState = 12;
    }

    RecordingHost host;
    cbl::PanoramaStatus status;
    cbl::PanoramaOptions options;
    cbl::PanoramaMetadata metadata;
    std::unique_ptr<cbl::singlerow::PanoramaSingleRow> doc;
    cbl::_CONFIG savedConfig;
};

} // namespace vxtest
