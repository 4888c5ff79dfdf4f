// The whole multi-row stitch of the sphere views on one pool worker and on as many as the
// machine has: the alignment, the exposure fit and the multi-band render come out bit for bit
// the same, whatever share of the work each loop gives to the workers.
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/features/image_match.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/stream_image.h"
#include "tests/engine/document/multirow/sphere_render_support.h"
#include "tests/support/real_formats.h"
#include "tests/support/recording_host.h"
#include "tests/support/stream_test_env.h"
#include "tests/support/test_data.h"

#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

using namespace cbl;

namespace {

// What a stitch and its render leave that another number of workers could change.
struct Outcome {
    std::vector<double> poses;    // yaw, pitch, roll, field of view of every image
    std::vector<double> exposure; // gain, vignetting, response and white balance of every image
    double rms = -1.0;
    size_t connected = 0;
    std::vector<std::vector<uint8_t>> rows; // the render
};

class StitchWorkersReal : public vxtest::StreamImageTest {
protected:
    void SetUp() override
    {
        StreamImageTest::SetUp();
        savedConfig_ = globalConfig;
        savedReg_ = GlobalRegConfig;
        savedFormats_ = ::Formats;
        ::Formats = vxtest::realFormats();
    }
    void TearDown() override
    {
        ThreadPool::pool.stop();
        ::Formats = savedFormats_;
        globalConfig = savedConfig_;
        GlobalRegConfig = savedReg_;
        StreamImageTest::TearDown();
    }

    // Loads, aligns as the command line does and renders at a quarter scale, on `workers`.
    Outcome stitch(int workers)
    {
        Outcome out;
        ThreadPool::pool.stop();
        ThreadPool::pool.start(workers);
        InitRegistrationConfig(&GlobalRegConfig, 0);
        globalConfig.setDefaults();
        std::vector<std::wstring> files = vxtest::dataFiles("synthetic/sphere", "view%02d.jpg", 0, 22);
        const std::unique_ptr<PanoramaProject> project = vxtest::sphere::alignedLikeTheCommandLine(files);
        if (!project)
            return out;
        auto* doc = static_cast<PanoramaMultiRow*>(project->document);
        PanoramaOptions& o = *doc->options;

        for (const InputImage* image : doc->images) {
            const tImageProjection& p = image->projection;
            out.poses.insert(out.poses.end(), {p.yaw, p.pitch, p.roll, p.hFov});
            if (const VXRegistration::ExposureCorrection* e = p.exposure) {
                out.exposure.insert(out.exposure.end(), {e->gain, e->vig1, e->vig2, e->vig3});
                out.exposure.insert(out.exposure.end(), e->emor, e->emor + 5);
                out.exposure.insert(out.exposure.end(), e->fitWB, e->fitWB + 3);
            }
        }
        const VXMatching::PairSet* set = doc->imageMatch->getLargestImgSet();
        out.rms = set ? set->rms : -1.0;
        out.connected = doc->connectedImages.size();

        globalConfig.stitch.interpolation = 1;
        o.panoConfig.interpolation = 1;
        o.panoConfig.adaptive = false;
        globalConfig.stitch.fillGaps = o.panoConfig.fillGaps = 0;
        o.pixelType = tPixelType::pixRGBA8;
        o.cylindricalOutput = 0;
        o.panoConfig.renderScale = 0.25;
        doc->calcCrop(false);
        VXRenderer::StreamImage* image = nullptr;
        if (doc->RenderDiskImage(&image, true) != 0 || !image)
            return out;
        std::unique_ptr<VXRenderer::StreamImage> stream(image);
        for (int y = 0; y < image->height; ++y) {
            const uint8_t* p = image->getLine(y, true);
            out.rows.emplace_back(p, p + size_t(image->width) * image->bytesPerPixel);
            image->unlockLine(y);
        }
        return out;
    }

    vxtest::RecordingHost host;

private:
    _CONFIG savedConfig_;
    _REGISTRATION_CONFIG savedReg_;
    ImageFormats* savedFormats_ = nullptr;
};

bool sameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

TEST_F(StitchWorkersReal, SphereStitchesTheSameOnOneWorkerAndOnAll)
{
    VX_REQUIRE_DATA("synthetic/sphere/view21.jpg");
    const int all = std::clamp(QThread::idealThreadCount(), 2, 32);
    const Outcome one = stitch(1);
    const Outcome many = stitch(all);
    ASSERT_GE(one.connected, 15u) << "the sphere did not align";
    ASSERT_FALSE(one.rows.empty()) << "the sphere did not render";
    EXPECT_EQ(one.connected, many.connected);
    EXPECT_TRUE(sameBits(one.poses, many.poses)) << "orientations differ on " << all << " workers";
    EXPECT_FALSE(one.exposure.empty());
    EXPECT_TRUE(sameBits(one.exposure, many.exposure)) << "exposure parameters differ";
    EXPECT_EQ(std::memcmp(&one.rms, &many.rms, sizeof one.rms), 0);
    EXPECT_TRUE(one.rows == many.rows) << "the renders differ";
}

} // namespace
