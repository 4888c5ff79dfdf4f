/*
 * Runs the exposure correction of a whole multi-row document and checks what it leaves in the
 * images, the options and the status. The fixture replaces the two global configurations with
 * defaults before it builds the project, and puts them back after each test. One image or none
 * leaves nothing to compare, so those tests expect default values and the finished state. The
 * synthetic row darkens and brightens two views through a known response, lets the correction fit
 * them, and checks that the fitted curve and gains undo the change. The last test holds the
 * vignetting fixed.
 */
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "tests/support/posed_images.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_data.h"
#include "tests/support/truth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace cbl;

namespace {

class MultiRowExposure : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both configurations are globals shared with the other tests, so they are copied before
        // anything below overwrites them.
        savedConfig_ = globalConfig;
        savedReg_ = GlobalRegConfig;
        InitRegistrationConfig(&GlobalRegConfig, 0);
        globalConfig.setDefaults();
        // Built after the defaults are in place, so nothing in it can start from the configuration
        // of an earlier test.
        project = std::make_unique<PanoramaProject>(L"m", 1, 2);
        // The project owns the document; doc is only a typed view of it and ends with
        // project.reset().
        doc = static_cast<PanoramaMultiRow*>(project->document);
        doc->progress = {0.0, 1.0, 1.0};
    }
    void TearDown() override
    {
        // The project goes first, while the configuration it was built with still holds.
        project.reset();
        globalConfig = savedConfig_;
        GlobalRegConfig = savedReg_;
    }
    // The document takes the image; it is connected too.
    InputImage* add(std::unique_ptr<InputImage> owned)
    {
        // After release() no smart pointer guards the image; both lists below hold the same raw
        // pointer.
        InputImage* image = owned.release();
        InputImage::take(image);
        doc->images.push_back(image);
        doc->connectedImages.push_back(image);
        return image;
    }

    vxtest::RecordingHost host;
    std::unique_ptr<PanoramaProject> project;
    PanoramaMultiRow* doc = nullptr;

private:
    _CONFIG savedConfig_;
    _REGISTRATION_CONFIG savedReg_;
};

} // namespace

TEST_F(MultiRowExposure, OneImageGetsTheDefaultsAndLevelsFromItsHistogram)
{
    // A ramp from 60 to 200: the darkest and brightest 1 % lie near 61 and 199.
    InputImage* image = add(vxtest::posedImage(200, 150, {}, [](int x, int, uint8_t* p) {
        // Each column has one value, and 1 % of 200 columns is two. Columns 0 and 1 are both 60
        // and column 2 is the first 61; at the top, columns 198 and 199 are 199 and 200.
        p[0] = p[1] = p[2] = uint8_t(60 + x * 140 / 199);
        p[3] = 0;
    }));
    // Values away from the defaults, in the image and in the options, so that each reset can be
    // seen.
    image->projection.exposure->gain = 3.0;
    image->projection.exposure->vignettingOn = true;
    image->projection.exposure->imageExposure = 0.5;
    PanoImage* thumbnail = image->thumbImage;
    doc->options->panoConfig.blackLevel = 9;
    doc->options->panoConfig.exposureGain = 4.0;

    doc->ExposureCorrection(true, true);

    EXPECT_EQ(doc->status->stitchState, 10);
    // The thumbnail must still be the same object, not a new one in its place.
    EXPECT_EQ(image->thumbImage, thumbnail);
    const VXRegistration::ExposureCorrection& e = *image->projection.exposure;
    EXPECT_EQ(e.gain, 1.0);
    EXPECT_FALSE(e.vignettingOn);
    EXPECT_EQ(e.imageExposure, 1.0);
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(e.emor[j], VXRegistration::ExposureCorrection::default_emor[j]);
    EXPECT_EQ(doc->options->panoConfig.exposureGain, 1.0);
    // Integer division: 71 / 20 is 3, and below 25270 / 100 is 252.
    EXPECT_EQ(doc->options->panoConfig.blackLevel, 3);  // (61 + 10) / 20
    EXPECT_EQ(doc->options->panoConfig.whiteLevel, 252); // (199 * 5 + 24275) / 100
    EXPECT_TRUE(doc->options->whiteBalanceMatched);
    EXPECT_EQ(e.blackLevel, 3); // the tables follow the new levels
}

TEST_F(MultiRowExposure, NoConnectedImageStillEndsCorrected)
{
    doc->options->panoConfig.exposureGain = 4.0;
    doc->ExposureCorrection(true, false);
    // Having nothing to correct is not a failure: the state moves on as after a fit, and the
    // levels span the full 0 to 255.
    EXPECT_EQ(doc->status->stitchState, 10);
    EXPECT_EQ(doc->options->panoConfig.exposureGain, 1.0);
    EXPECT_EQ(doc->options->panoConfig.blackLevel, 0);
    EXPECT_EQ(doc->options->panoConfig.whiteLevel, 255);
    EXPECT_FALSE(doc->options->whiteBalanceMatched);
}

TEST_F(MultiRowExposure, SyntheticRowGainsAreRecovered)
{
    VX_REQUIRE_DATA("synthetic/row/truth.json");
    vxtest::Truth truth;
    ASSERT_TRUE(vxtest::readTruth("synthetic/row", truth));
    // The table of changes has nine entries and is read by view index.
    ASSERT_EQ(truth.views.size(), 9u);
    // Views 2 and 5 darkened and brightened through the model.
    const double change[9] = {1, 1, 0.6, 1, 1, 1.5, 1, 1, 1};
    std::vector<InputImage*> views;
    for (int k = 0; k < 9; ++k) {
        const vxtest::TruthView& v = truth.views[k];
        std::unique_ptr<PanoImage> full = vxtest::readDataImage("synthetic/row/" + v.file, v.width, v.height);
        ASSERT_NE(full, nullptr) << v.file;
        auto image = std::make_unique<InputImage>();
        // The correction gets a quarter-size working image. The change below goes into that one
        // alone; the full image keeps its pixels as read.
        image->workImage = full->scale(v.width / 4, v.height / 4, false, nullptr, tPixelType::pixRGBA8);
        image->fullImage = full.release();
        const vxtest::Pose pose = vxtest::poseOf(v);
        image->projection.yaw = pose.yaw;
        image->projection.pitch = pose.pitch;
        image->projection.roll = pose.roll;
        image->projection.hFov = pose.fov;
        if (change[k] != 1.0) {
            VXRegistration::ExposureCorrection model;
            // The tables divide light by the gain, as the check further down does, so 1 / change
            // multiplies by change: 0.6 gives a gain of 1.67 and a darker view.
            model.gain = 1.0 / change[k];
            std::copy(VXRegistration::ExposureCorrection::default_emor,
                      VXRegistration::ExposureCorrection::default_emor + 5, model.emor);
            model.updateLUTs();
            PanoImage& w = *image->workImage;
            for (int y = 0; y < w.height; ++y)
                for (int x = 0; x < w.width; ++x) {
                    pixRGBA8& p = w.row<pixRGBA8>(y)[x];
                    p.B = model.lutB[p.B];
                    p.G = model.lutG[p.G];
                    p.R = model.lutR[p.R];
                }
        }
        views.push_back(add(std::move(image)));
    }
    // Four threads for the fit, stopped again before the checks so that none outlives the test.
    ThreadPool::pool.start(4);
    doc->ExposureCorrection(true, false);
    ThreadPool::pool.stop();

    // A free response leaves the gains defined up to a common exponent (h^c with g^c
    // predicts the same pixels), so the test is what the correction does: the fitted
    // response and gain ratio undo the change of each view against its neighbours.
    const VXRegistration::ExposureCorrection& fitted = *views[0]->projection.exposure;
    const auto gain = [&](int k) { return views[k]->projection.exposure->gain; };
    const auto readCurve = [](const double* t, double x) {
        const double p = std::clamp(x, 0.0, 1.0) * 1023.0;
        // The curves have 1024 entries. At x = 1, p is 1023; capping i at 1022 makes the fraction
        // 1 and reads the last entry without stepping past it.
        const int i = std::min(1022, int(p));
        return t[i] + (p - i) * (t[i + 1] - t[i]);
    };
    // Each changed view is compared with both neighbours. The last two pairs are unchanged views,
    // whose gains must come out nearly equal.
    struct Ratio {
        int changed, neighbour;
    } ratios[] = {{2, 1}, {2, 3}, {5, 4}, {5, 6}, {1, 0}, {8, 7}};
    for (const Ratio& r : ratios) {
        VXRegistration::ExposureCorrection model;
        model.gain = 1.0 / change[r.changed];
        std::copy(VXRegistration::ExposureCorrection::default_emor,
                  VXRegistration::ExposureCorrection::default_emor + 5, model.emor);
        model.updateLUTs();
        const double ratio = gain(r.changed) / gain(r.neighbour);
        for (int v = 40; v <= 160; v += 20) {
            // What the changed view shows where its neighbour shows v, on a scale of 0 to 1.
            const double seen = model.lutG[v] / 255.0;
            // The inverse curve turns the pixel into light, the gain ratio takes the change out,
            // and the forward curve makes a pixel again; the result should be v.
            const double undone = 255.0 * readCurve(fitted.fwdLUT, readCurve(fitted.invLUT, seen) / ratio);
            // 3 %, and at least two codes where the darkened view holds few.
            EXPECT_NEAR(undone, v, std::max(0.03 * v, 2.0)) << r.changed << " / " << r.neighbour << " at " << v;
        }
    }
    EXPECT_EQ(doc->status->stitchState, 10);
}

// With the vignetting held fixed, an image whose vignetting is off keeps it off: the
// coefficients of a correction that is off are defaults nobody chose, not a vignetting to keep.
TEST_F(MultiRowExposure, FixedVignettingDoesNotSwitchOnAnUnchosenOne)
{
    // The remainders keep the channels between 50 and 189, so the pattern has plenty of detail but
    // no clipped pixels.
    const vxtest::PixelFill texture = [](int x, int y, uint8_t* p) {
        p[0] = uint8_t(60 + (x * 7 + y * 3) % 120);
        p[1] = uint8_t(50 + (x * 5 + y * 11) % 140);
        p[2] = uint8_t(70 + (x * 13 + y * 2) % 110);
        p[3] = 0;
    };
    InputImage* a = add(vxtest::posedImage(240, 180, {0, 0, 0, 60}, texture));
    // Turned by 30 degrees with 60 degree views, so the pair overlaps by half and is really
    // fitted, unlike the single image above.
    InputImage* b = add(vxtest::posedImage(240, 180, {30, 0, 0, 60}, texture));
    // The premise of the test: with the vignetting already on, the check at the end would mean
    // nothing.
    for (InputImage* image : {a, b})
        ASSERT_FALSE(image->projection.exposure->vignettingOn);
    doc->options->vignettingFixed = true;
    doc->ExposureCorrection(true, false);
    for (InputImage* image : {a, b})
        EXPECT_FALSE(image->projection.exposure->vignettingOn);
}
