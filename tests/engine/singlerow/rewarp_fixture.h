/*
 * Builds a row by hand, without loading or stitching, so that tests can start from a known layout.
 * SetUp resets the global configuration and fills the single-row tables; build() then paints
 * full-size sources, saves each as a BMP, records that file as the image's backup and places blank
 * working images beside each other. The working images get no pixels from the sources here. Tests
 * read the row through doc and work(), and TearDown drops the document before the saved
 * configuration returns.
 */
#pragma once
// A single-row document whose images have full-size sources in BMP backups, for the re-warp
// and the pyramid mapping.
#include "engine/document/global_config.h"
#include "engine/document/input_image.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/formats/bmp_io.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_single_row.h"
#include "engine/singlerow/singlerow_tables.h"
#include "tests/support/stream_test_env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace vxtest {

// Smooth colours that differ per image, so that sampling errors show.
inline void paintSource(cbl::PanoImage& image, int seed)
{
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            uint8_t* p = image.rows[y] + 4 * x;
            // 128 plus or minus 100 stays within 28 to 228, so the waves never wrap around in a
            // byte; the third channel is masked to 255 and does wrap.
            p[0] = uint8_t(128 + 100 * std::sin(x * 0.05 + seed));
            p[1] = uint8_t(128 + 100 * std::cos(y * 0.07 + x * 0.01));
            p[2] = uint8_t((x * 3 + y * 5 + seed * 40) & 255);
            p[3] = 0;
        }
}

class RewarpTest : public StreamImageTest {
protected:
    void SetUp() override
    {
        StreamImageTest::SetUp();
        // Saved before the defaults overwrite it, because the configuration is global and other
        // tests share it.
        savedConfig_ = cbl::globalConfig;
        cbl::globalConfig.setDefaults();
        cbl::singlerow::fillSingleRowTables();
    }
    void TearDown() override
    {
        doc.reset();
        cbl::globalConfig = savedConfig_;
        StreamImageTest::TearDown();
    }

    // n images whose sources are w x h; working images at scale, laid side by side with
    // overlaps of overlapWidth working pixels.
    void build(int n, double scale, int w = 120, int h = 80, int overlapWidth = 20)
    {
        // The old document goes first, before the options it was built with are overwritten.
        doc.reset();
        options = cbl::PanoramaOptions();
        options.singleRowScale = scale;
        cbl::_panoconfig& c = options.panoConfig;
        c.focalLength = 50.0;
        c.sensorWidth = 36.0;
        c.sensorHeight = 24.0;
        c.lensKind = 0;
        c.vignettingMode = 0;
        doc = std::make_unique<cbl::singlerow::PanoramaSingleRow>(L"s", 1, status, options, metadata, 0);
        // Rounded to the nearest pixel: 120 x 80 at scale 0.5 gives 60 x 40. With an overlap of 20
        // the images then start at 0, 40 and 80.
        const int ww = int(w * scale + 0.5), wh = int(h * scale + 0.5);
        for (int i = 0; i < n; ++i) {
            auto* input = new cbl::InputImage();
            auto* full = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
            paintSource(*full, i);
            const std::wstring name = std::wstring(folder.begin(), folder.end()) + L"/src" + std::to_wstring(i) + L".bmp";
            EXPECT_TRUE(cbl::BmpIO::saveAsRGBBMP(full, name.c_str()));
            cbl::BackupFile& b = full->fileInfo.backup;
            b.name = name;
            b.fromOriginal = false;
            b.width = w;
            b.height = h;
            auto* work = new cbl::PanoImage(ww, wh, cbl::tPixelType::pixRGBA8);
            work->positionX = i * (ww - overlapWidth);
            work->positionY = 0;
            work->overlapWidth = i > 0 ? overlapWidth : 0;
            // An identity table, so exposure correction leaves the values as they are.
            for (int k = 0; k < 256; ++k)
                work->exposureLut[k] = uint8_t(k);
            input->fullImage = full;
            input->workImage = work;
            cbl::InputImage::take(input);
            doc->images.push_back(input);
        }
        // One overlap per neighbouring pair: three images give (0, 1) and (1, 2), a single image
        // gives none. The working images must already be in doc, as each overlap is made from two
        // of them.
        for (int i = 0; i + 1 < n; ++i)
            doc->overlaps.push_back(new cbl::singlerow::Overlap(doc->images[size_t(i)]->workImage,
                                                                doc->images[size_t(i + 1)]->workImage, false, i,
                                                                n - 1));
    }
    cbl::PanoImage* work(int i) { return doc->images[size_t(i)]->workImage; }

    cbl::PanoramaStatus status;
    cbl::PanoramaOptions options;
    cbl::PanoramaMetadata metadata;
    // Declared after the status, options and metadata it is built from, so it is destroyed before
    // them.
    std::unique_ptr<cbl::singlerow::PanoramaSingleRow> doc;

private:
    cbl::_CONFIG savedConfig_;
};

} // namespace vxtest
