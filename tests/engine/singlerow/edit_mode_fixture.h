#pragma once
// Documents of either kind with small images, built without a project, for the edit modes.
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vxtest {

enum class DocKind { singleRow, document, multiRow };

class EditModeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedConfig_ = cbl::globalConfig;
        cbl::globalConfig.setDefaults();
    }
    void TearDown() override
    {
        editor.reset();
        doc.reset();
        RecordingHost::setCancelAfter(-1);
        RecordingHost::setCanceled(false);
        cbl::globalConfig = savedConfig_;
    }
    // n images of w x h (widths grow by 10 per image unless sameSize), at stitch state.
    void build(DocKind kind, int n, int state, int w = 40, int h = 30, bool sameSize = false)
    {
        editor.reset();
        doc.reset();
        status = cbl::PanoramaStatus();
        status.stitchState = state;
        if (kind == DocKind::multiRow)
            doc = std::make_unique<cbl::PanoramaMultiRow>(L"m", 1, status, options, metadata);
        else
            doc = std::make_unique<cbl::singlerow::PanoramaSingleRow>(L"s", 1, status, options, metadata,
                                                                      kind == DocKind::document ? 1 : 0);
        for (int i = 0; i < n; ++i) {
            auto* image = new cbl::InputImage();
            const int wi = sameSize ? w : w + 10 * i;
            image->fullImage = new cbl::PanoImage(wi, h, cbl::tPixelType::pixRGBA8);
            image->workImage = new cbl::PanoImage(wi, h, cbl::tPixelType::pixRGBA8);
            cbl::InputImage::take(image);
            doc->images.push_back(image);
        }
        if (single())
            for (int i = 0; i + 1 < n; ++i)
                single()->overlaps.push_back(new cbl::singlerow::Overlap(
                    doc->images[size_t(i)]->workImage, doc->images[size_t(i + 1)]->workImage, false, i, n - 1));
        editor = std::make_unique<cbl::PanoramaEditorHelper>(doc.get());
    }
    // Paints every working image of a single-row document with 40 x (index + 1) and writes it
    // as its warped backup, as the stitch does.
    void backUpWarped()
    {
        for (size_t i = 0; i < doc->images.size(); ++i)
            paint(*doc->images[i]->workImage, uint8_t(40 * (i + 1)));
        ASSERT_TRUE(doc->backupAll(single()->warpedBackupPrefix(), true));
    }
    static void paint(cbl::PanoImage& image, uint8_t value)
    {
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                uint8_t* p = image.rows[y] + 4 * x;
                p[0] = p[1] = p[2] = value;
                p[3] = 0;
            }
    }
    // The grey value of column x (row 0) of a working image.
    int grey(size_t image, int x) const { return doc->images[image]->workImage->rows[0][4 * x + 1]; }
    cbl::singlerow::PanoramaSingleRow* single() { return dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(doc.get()); }
    cbl::PanoramaMultiRow* multi() { return dynamic_cast<cbl::PanoramaMultiRow*>(doc.get()); }

    RecordingHost host;
    cbl::PanoramaStatus status;
    cbl::PanoramaOptions options;
    cbl::PanoramaMetadata metadata;
    std::unique_ptr<cbl::PanoramaBase> doc;
    std::unique_ptr<cbl::PanoramaEditorHelper> editor;

private:
    cbl::_CONFIG savedConfig_;
};

} // namespace vxtest
