// End to end from the JPEG files: single-row panoramas and documents loaded through the format
// plug-in, stitched, rendered at output resolution and saved as JPEG, then read back.
#include "engine/document/global_config.h"
#include "engine/document/image_saving.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/support/real_formats.h"
#include "tests/support/recording_host.h"
#include "tests/support/stream_test_env.h"
#include "tests/support/test_data.h"
#include "tests/support/test_output.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace cbl;

namespace {

using singlerow::PanoramaSingleRow;
using vxtest::dataFiles;
using vxtest::realFormats;

class SingleRowRenderReal : public vxtest::StreamImageTest {
protected:
    static void SetUpTestSuite()
    {
        savedConfig_ = globalConfig;
        globalConfig.setDefaults();
        savedFormats_ = ::Formats;
        ::Formats = realFormats();
        host_ = new vxtest::RecordingHost;
    }
    static void TearDownTestSuite()
    {
        delete host_;
        host_ = nullptr;
        ::Formats = savedFormats_;
        globalConfig = savedConfig_;
    }
    void SetUp() override
    {
        StreamImageTest::SetUp();
        ThreadPool::pool.start(4);
        host_->clear();
    }
    void TearDown() override
    {
        ThreadPool::pool.stop();
        StreamImageTest::TearDown();
    }

    // The files loaded into a new document of the kind (0 single row, 1 document) and stitched.
    static std::unique_ptr<PanoramaProject> stitched(const std::vector<std::wstring>& files, int kind,
                                                     bool fullCircle = false)
    {
        auto project = std::make_unique<PanoramaProject>(L"render", 1, kind);
        auto* doc = dynamic_cast<PanoramaSingleRow*>(project->document);
        if (!doc || !doc->loadImages(const_cast<std::vector<std::wstring>&>(files), true, nullptr, -1, true) ||
            doc->images.size() != files.size())
            return nullptr;
        if (!doc->Stitch(fullCircle, false, nullptr, nullptr, true))
            return nullptr;
        doc->calcCrop(fullCircle);
        return project;
    }
    static QImage savedJpeg(PanoramaBase* doc, const std::string& name)
    {
        ImageSaving saving;
        const std::string path = vxtest::testOutputDir() + "/" + name;
        std::remove(path.c_str());
        EXPECT_TRUE(saving.saveDiskRenderImgAndFlash(*realFormats(), doc, nullptr, std::wstring(path.begin(), path.end()),
                                                     realFormats()->jpegId, nullptr, true));
        QImage back(QString::fromStdString(path));
        // A copy for a person to look at.
        if (!back.isNull())
            back.save(QString::fromStdString(path + ".png"));
        return back;
    }
    // Mean brightness of a row of the picture; a row outside every image is black.
    static double rowMean(const QImage& image, int y)
    {
        double sum = 0.0;
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
        return sum / std::max(1, image.width());
    }

    static vxtest::RecordingHost* host_;

private:
    static _CONFIG savedConfig_;
    static ImageFormats* savedFormats_;
};

vxtest::RecordingHost* SingleRowRenderReal::host_ = nullptr;
_CONFIG SingleRowRenderReal::savedConfig_;
ImageFormats* SingleRowRenderReal::savedFormats_ = nullptr;

TEST_F(SingleRowRenderReal, WeirRendersInsideItsPhotographs)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    auto project = stitched(dataFiles("real/weir", "weir_%d.jpg", 1, 3), 0);
    ASSERT_NE(project, nullptr);
    auto* doc = static_cast<PanoramaSingleRow*>(project->document);
    ASSERT_EQ(doc->status->stitchState, 10);
    doc->options->panoConfig.renderScale = 1.0;
    int w = 0, h = 0;
    doc->projectedRenderSize(w, h, nullptr);
    const QImage back = savedJpeg(doc, "singlerow_weir.jpg");
    ASSERT_FALSE(back.isNull());
    std::printf("weir single-row render %d x %d\n", back.width(), back.height());
    EXPECT_EQ(back.width(), w);
    EXPECT_EQ(back.height(), h);
    EXPECT_GT(back.width(), back.height());
    EXPECT_GT(rowMean(back, 0), 10.0) << "the crop lies inside the photographs";
    EXPECT_GT(rowMean(back, back.height() - 1), 10.0);
    EXPECT_EQ(doc->status->stitchState, 10);
}

} // namespace
