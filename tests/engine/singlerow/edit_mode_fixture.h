#pragma once
// Documents of either kind with small images, built without a project, for the edit modes.
#include "engine/document/global_config.h"
#include "engine/document/panorama_multi_row.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vxtest {

// The stand-ins' records as one line.
inline std::string joined(const std::vector<std::string>& calls)
{
    std::string s;
    for (const std::string& c : calls)
        s += (s.empty() ? "" : ", ") + c;
    return s;
}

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
