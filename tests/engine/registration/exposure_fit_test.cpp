/*
 * Tests the exposure fit on synthetic photographs whose true response, vignetting, gains and white
 * balance are known. Scene turns random irradiances into the bytes two overlapping images would
 * record, and the resulting samples go either straight into a MinimizeExposureTask or through
 * ExposureCorrection::minimizeParameters. The task tests pin down the parameter layout, the
 * bounds, the residual lists and partial evaluation; the others compare the fitted records with
 * the scene. One image of each record set is marked fixed and serves as the reference, because
 * gains can only be found relative to one another.
 */
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/registration/exposure_fit.h"

#include "task_fixtures.h"
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

using namespace cbl;
using namespace cbl::VXRegistration;

namespace {

// A camera as the fit models it: response, vignetting, per-image gain and white balance.
struct Scene {
    double response[5] = {3.1, -0.35, 0.25, 0.05, 0.02};
    // Ordered from the highest power down: index 2 multiplies r squared, index 0 the sixth power.
    // With -0.2 the brightness falls to 0.95 at r = 0.5 and to 0.8 at r = 1.
    double vignetting[3] = {0.0, 0.0, -0.2};
    // Image 0 has gain 1, the value a reset record holds, so it can be the fixed reference without
    // rescaling the other gains.
    std::vector<double> gains{1.0, 0.5, 1.8};
    std::vector<std::array<double, 3>> balance{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}; // R, G, B
    // Filled by build(), which has to run before observe() reads fwd; samples() sees to that.
    double inv[1024], fwd[1024];

    void build()
    {
        // Invalidated before the tables are made, so that they follow this scene's coefficients
        // and not those of an earlier fit.
        InvEMoR::invalidateCache();
        InvEMoR::createInvEMoRLut(inv, response);
        InvEMoR::createInvEMoRLut(inv, fwd, response);
    }
    double V(double r) const
    {
        const double w = r * r;
        return 1.0 + vignetting[2] * w + vignetting[1] * w * w + vignetting[0] * w * w * w;
    }
    // The byte image j records for irradiance e of channel c (0 red, 1 green, 2 blue).
    uint8_t observe(int j, int c, double e, double r) const
    {
        // Clipped at 1, as a sensor saturates. An irradiance of 0.5 with gain 1.8 at the centre
        // gives 0.9, while a tinted channel in the same image can reach the limit.
        const double x = std::min(1.0, e * gains[j] * V(r) * balance[j][c]);
        const double p = x * 1023.0;
        // Capped at 1022 so that fwd[i + 1] stays inside the 1024 entries. For x = 1, p is 1023
        // and i is 1022, so the fraction is 1 and the result is exactly the last entry.
        const int i = std::min(1022, int(p));
        const double y = fwd[i] + (p - i) * (fwd[i + 1] - fwd[i]);
        return uint8_t(std::lround(y * 255.0));
    }
    // Samples of the pairs in order, each run of one pair consecutive.
    std::vector<_ExposureSample> samples(const std::vector<std::pair<int, int>>& pairs, int perPair, bool colour,
                                         unsigned seed = 3)
    {
        build();
        // A fixed seed makes the samples repeatable, so two calls with the same arguments and
        // scene give the same data.
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> radius(0.0, 1.0), level(0.03, 0.5), tint(0.7, 1.3);
        std::vector<_ExposureSample> out;
        for (auto [a, b] : pairs)
            for (int k = 0; k < perPair; ++k) {
                const double L = level(rng);
                // Green keeps the untinted level. Braced initialisers are evaluated from left to
                // right, so red draws its tint before blue and the sequence of random numbers is
                // well defined.
                const double e[3] = {colour ? L * tint(rng) : L, L, colour ? L * tint(rng) : L};
                _ExposureSample s;
                s.imageA = a;
                s.imageB = b;
                // Both images see the same irradiance but at independent radii; that difference is
                // what makes vignetting visible in the samples.
                s.radiusA = radius(rng);
                s.radiusB = radius(rng);
                // The bytes lie in memory as blue, green, red and a zero, hence channel 2 first.
                // Swapping them would exchange the red and blue white balance that the tests
                // expect.
                uint8_t pa[4] = {observe(a, 2, e[2], s.radiusA), observe(a, 1, e[1], s.radiusA),
                                 observe(a, 0, e[0], s.radiusA), 0};
                uint8_t pb[4] = {observe(b, 2, e[2], s.radiusB), observe(b, 1, e[1], s.radiusB),
                                 observe(b, 0, e[0], s.radiusB), 0};
                std::memcpy(&s.colourA, pa, 4);
                std::memcpy(&s.colourB, pb, 4);
                out.push_back(s);
            }
        return out;
    }
};

// Gives n records that start from the default response, with the reference image alone marked as
// fixed.
std::vector<_ImgExposureParams> records(int n, int reference)
{
    std::vector<_ImgExposureParams> r(n);
    for (int k = 0; k < n; ++k) {
        std::copy(ExposureCorrection::default_emor, ExposureCorrection::default_emor + 5, r[k].emor);
        r[k].fixed = k == reference;
    }
    return r;
}

// Same polynomial as Scene::V, but for a fitted record. Tests compare the curves at chosen radii
// and not the coefficients, since different coefficients can describe almost the same curve.
double vignettingOf(const _ImgExposureParams& p, double r)
{
    const double w = r * r;
    return 1.0 + p.vignetting[2] * w + p.vignetting[1] * w * w + p.vignetting[0] * w * w * w;
}

// Four workers, sharing every loop of the fit however small.
struct Pool {
    Pool() { ThreadPool::pool.start(4); }
    ~Pool() { ThreadPool::pool.stop(); }
    // As a member it is constructed before the workers start and destroyed after the destructor
    // body has stopped them, so it is in force for as long as they run.
    const vxtest::ShareEverySolverLoop share;
};

// Each image occurs in two pairs, so the gains are also tied together around the loop.
const std::vector<std::pair<int, int>> kTriangle{{0, 1}, {1, 2}, {0, 2}};

} // namespace

TEST(ExposureFit, TaskLayoutBoundsAndRanges)
{
    std::vector<_ImgExposureParams> r = records(3, 1);
    r[0].gain = 0.8;
    r[2].whiteBalance[0] = 1.1;
    std::vector<_ExposureSample> s(6);
    const int pairs[6][2] = {{0, 1}, {0, 1}, {1, 2}, {0, 2}, {0, 2}, {5, 0}}; // the last names no image
    for (int i = 0; i < 6; ++i)
        s[i].imageA = pairs[i][0], s[i].imageB = pairs[i][1];

    // The flags ask for vignetting and white balance, with neither kept vignetting nor a fixed
    // response. That makes 3 + 5 = 8 shared parameters, then a gain and two balance factors for
    // each of the two free images: 8 + 2 * 3 = 14.
    MinimizeExposureTask t(3, r.data(), s.data(), 6, true, false, false, true);
    EXPECT_EQ(t.numResiduals, 5);
    EXPECT_TRUE(t.vignettingParams);
    EXPECT_EQ(t.nShared, 8);
    EXPECT_EQ(t.perImage, 3);
    EXPECT_EQ(t.nIncluded, 2);
    EXPECT_EQ(t.nExcluded, 1);
    ASSERT_EQ(t.numParameters, 14);
    // Index of each image's gain among the parameters. Image 0 owns 8 to 10, image 2 owns 11 to
    // 13, and the fixed image 1 has none, shown by -1.
    EXPECT_EQ(t.gainIndex, (std::vector<int32_t>{8, -1, 11}));
    EXPECT_EQ(t.paramImage[7], -1);
    EXPECT_EQ(t.paramImage[10], 0);
    EXPECT_EQ(t.paramImage[13], 2);
    EXPECT_EQ(t.parameters[3], 3.55); // response start
    EXPECT_EQ(t.parameters[6], 0.1);
    EXPECT_EQ(t.parameters[8], 0.8);
    EXPECT_EQ(t.parameters[12], 1.1);

    std::vector<double> lo(14), hi(14), sc(14);
    t.getBounds(lo.data(), hi.data(), sc.data());
    // The spot checks follow the layout: 0 to 2 vignetting, 3 to 7 response, 9 and 13 white
    // balance.
    EXPECT_EQ(lo[0], -2.0);
    EXPECT_EQ(hi[2], 2.0);
    EXPECT_EQ(lo[3], 2.5);
    EXPECT_EQ(hi[4], 0.2);
    EXPECT_EQ(lo[7], -0.175);
    EXPECT_EQ(lo[13], 0.25);
    EXPECT_EQ(hi[9], 4.0);
    EXPECT_EQ(sc[5], -1.0);

    // Shared parameters reach all five; image 0 the runs 0-1 and 3-4; image 2 the runs 2-4.
    const int32_t* const* lists = t.residualLists.lists();
    // A list holds the number of runs, then a start and a length for each run, then -1. Here {1,
    // 0, 5, -1} means one run of the residuals 0 to 4.
    EXPECT_EQ(std::vector<int32_t>(lists[0], lists[0] + 4), (std::vector<int32_t>{1, 0, 5, -1}));
    EXPECT_EQ(std::vector<int32_t>(lists[8], lists[8] + 6), (std::vector<int32_t>{2, 0, 2, 3, 2, -1}));
    EXPECT_EQ(std::vector<int32_t>(lists[13], lists[13] + 4), (std::vector<int32_t>{1, 2, 3, -1}));
    // Counts listed residuals, not list entries: 40 for the shared parameters, 12 for image 0 and
    // 9 for image 2, together 61.
    EXPECT_EQ(t.residualListTotal, 8 * 5 + 3 * 4 + 3 * 3);

    // Kept vignetting becomes the constant one; a fixed response comes from the first record.
    r[0].vignettingValid = true;
    r[0].vignetting[2] = -0.25;
    r[0].emor[0] = 3.0;
    MinimizeExposureTask kept(3, r.data(), s.data(), 6, true, true, true, false);
    EXPECT_FALSE(kept.vignettingParams);
    EXPECT_TRUE(kept.hasFixedVignetting);
    EXPECT_EQ(kept.fixedVignetting[2], -0.25);
    EXPECT_EQ(kept.fixedResponse[0], 3.0);
    // Just the gains of images 0 and 2 remain, since vignetting and response are held and white
    // balance is off.
    EXPECT_EQ(kept.numParameters, 2);
}

TEST(ExposureFit, ResidualsVanishAtTheTruthAndFollowThePrediction)
{
    Scene scene;
    std::vector<_ExposureSample> s = scene.samples(kTriangle, 20, false);
    std::vector<_ImgExposureParams> r = records(3, 0);
    MinimizeExposureTask t(3, r.data(), s.data(), int(s.size()), true, false, false, false);
    // Guards the writes to x[8] and x[9] below, which are the gains of images 1 and 2; image 0 is
    // the reference and has no parameter.
    ASSERT_GE(t.numParameters, 10);
    std::vector<double> x(t.numParameters);
    for (int i = 0; i < 3; ++i)
        x[size_t(i)] = scene.vignetting[i];
    for (int i = 0; i < 5; ++i)
        x[size_t(3 + i)] = scene.response[i];
    x[8] = 0.5;
    x[9] = 1.8;
    std::vector<double> residuals(t.numResiduals);
    t.evaluate(x.data(), residuals.data(), -1, -1, nullptr);
    double worst = 0.0, mean = 0.0;
    for (double v : residuals) {
        worst = std::max(worst, v);
        mean += v / residuals.size();
    }
    EXPECT_LT(mean, 1.5); // rounding to bytes in both images and both directions
    EXPECT_LT(worst, 8.0);
    // The function for a single residual must agree with the same row of the full evaluation.
    EXPECT_DOUBLE_EQ(t.exposureFitFunction(3, x.data()), residuals[3]);

    // A list evaluation fills only its ranges, with its own tables.
    std::vector<double> listed(t.numResiduals, -1.0);
    // One run of five residuals starting at 20, thus 20 to 24. The entries 19 and 25 on either
    // side must keep the filler -1.
    const int32_t list[] = {1, 20, 5, -1};
    t.evaluate(x.data(), listed.data(), -1, 8, list);
    EXPECT_EQ(listed[19], -1.0);
    EXPECT_EQ(listed[20], residuals[20]);
    EXPECT_EQ(listed[24], residuals[24]);
    EXPECT_EQ(listed[25], -1.0);

    // A wrong gain shows.
    x[8] = 0.6;
    t.evaluate(x.data(), residuals.data(), -1, -1, nullptr);
    double sum = 0.0;
    for (double v : residuals)
        sum += v;
    EXPECT_GT(sum / residuals.size(), 5.0);
}

TEST(ExposureFit, RecoversGainsVignettingAndResponse)
{
    Pool pool;
    Scene scene;
    std::vector<_ExposureSample> s = scene.samples(kTriangle, 400, false);
    std::vector<_ImgExposureParams> r = records(3, 0);
    ExposureCorrection::minimizeParameters(s.data(), int(s.size()), r.data(), 3, true, false, false, false,
                                           nullptr, nullptr);
    // The reference gain is no parameter, so it must be exactly 1; the other two gains may miss by
    // one percent.
    EXPECT_EQ(r[0].gain, 1.0);
    EXPECT_NEAR(r[1].gain, 0.5, 0.005);
    EXPECT_NEAR(r[2].gain, 1.8, 0.018);
    for (const _ImgExposureParams& p : r) {
        EXPECT_TRUE(p.vignettingValid);
        EXPECT_FALSE(p.whiteBalanceValid);
        EXPECT_NEAR(vignettingOf(p, 0.5) / scene.V(0.5), 1.0, 0.01);
        EXPECT_NEAR(vignettingOf(p, 1.0) / scene.V(1.0), 1.0, 0.01);
        // The response is shared, so each record must carry the same coefficient.
        EXPECT_EQ(p.emor[0], r[0].emor[0]);
    }
}

TEST(ExposureFit, SecondPassFitsWhiteBalanceWithResponseAndVignettingHeld)
{
    Pool pool;
    Scene scene;
    // Green stays at 1 in each image, because the fit expresses white balance as red and blue
    // relative to green.
    scene.balance[1] = {0.9, 1.0, 1.1};
    scene.balance[2] = {1.1, 1.0, 0.9};
    std::vector<_ExposureSample> s = scene.samples(kTriangle, 400, true);
    // Both sets are fitted to the same samples, one without white balance and one with it, so the
    // first shows what the second pass was given to hold.
    std::vector<_ImgExposureParams> firstOnly = records(3, 0), both = records(3, 0);
    ExposureCorrection::minimizeParameters(s.data(), int(s.size()), firstOnly.data(), 3, true, false, false, false,
                                           nullptr, nullptr);
    ExposureCorrection::minimizeParameters(s.data(), int(s.size()), both.data(), 3, true, false, false, true,
                                           nullptr, nullptr);
    EXPECT_EQ(both[0].gain, 1.0);
    EXPECT_EQ(both[0].whiteBalance[0], 1.0);
    EXPECT_EQ(both[0].whiteBalance[2], 1.0);
    // The first pass sees only brightness, so its response is a compromise here.
    EXPECT_NEAR(both[1].gain, 0.5, 0.025);
    // Five percent of 1.8, against one percent where the samples are grey.
    EXPECT_NEAR(both[2].gain, 1.8, 0.09);
    EXPECT_NEAR(both[1].whiteBalance[0], 0.9, 0.009);
    EXPECT_NEAR(both[1].whiteBalance[2], 1.1, 0.011);
    EXPECT_NEAR(both[2].whiteBalance[0], 1.1, 0.011);
    EXPECT_NEAR(both[2].whiteBalance[2], 0.9, 0.009);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(both[k].whiteBalanceValid);
        EXPECT_TRUE(both[k].vignettingValid);
        EXPECT_EQ(both[k].whiteBalance[1], 1.0);
        // Equality here shows that the white balance pass left the response and vignetting of the
        // first pass as they were. It also needs the first pass to repeat itself from equal input.
        for (int j = 0; j < 5; ++j)
            EXPECT_DOUBLE_EQ(both[k].emor[j], firstOnly[k].emor[j]);
        for (int v = 0; v < 3; ++v)
            EXPECT_DOUBLE_EQ(both[k].vignetting[v], firstOnly[k].vignetting[v]);
    }
}

TEST(ExposureFit, KeptVignettingStaysThroughTheWhiteBalancePass)
{
    Scene scene;
    scene.balance[1] = {0.9, 1.0, 1.1};
    std::vector<_ExposureSample> s = scene.samples({{0, 1}}, 300, true);
    std::vector<_ImgExposureParams> r = records(2, 0);
    for (_ImgExposureParams& p : r) {
        // The true curve is written into the records and marked valid, so the call below can be
        // told to keep it and not to fit one.
        std::copy(scene.vignetting, scene.vignetting + 3, p.vignetting);
        p.vignettingValid = true;
    }
    ExposureCorrection::minimizeParameters(s.data(), int(s.size()), r.data(), 2, false, true, false, true, nullptr,
                                           nullptr);
    for (const _ImgExposureParams& p : r) {
        EXPECT_TRUE(p.vignettingValid);
        EXPECT_EQ(p.vignetting[2], -0.2);
    }
    EXPECT_NEAR(r[1].gain, 0.5, 0.01);
    EXPECT_NEAR(r[1].whiteBalance[0], 0.9, 0.009);
}

TEST(ExposureFit, OneFixedImageFitsOnlyTheSharedParameters)
{
    Scene scene;
    scene.gains = {1.0};
    // The image is paired with itself, so both samples share one gain and differ in radius alone.
    // That still determines the vignetting, though nothing about gains.
    std::vector<_ExposureSample> s = scene.samples({{0, 0}}, 300, false);
    std::vector<_ImgExposureParams> r = records(1, 0);
    MinimizeExposureTask t(1, r.data(), s.data(), int(s.size()), true, false, false, false);
    EXPECT_EQ(t.numParameters, 8);
    EXPECT_EQ(t.gainIndex[0], -1);
    ExposureCorrection::minimizeParameters(s.data(), int(s.size()), r.data(), 1, true, false, false, false, nullptr,
                                           nullptr);
    EXPECT_EQ(r[0].gain, 1.0);
    EXPECT_NEAR(vignettingOf(r[0], 1.0) / scene.V(1.0), 1.0, 0.02);

    // Nothing to fit: the records come back reset, untouched by a solve.
    std::vector<_ImgExposureParams> none = records(2, 0);
    none[1].gain = 3.0;
    // With a count of 0 the sample pointer may be null. The gain of 3 must still return to 1, so
    // the reset happens even when there is nothing to solve.
    ExposureCorrection::minimizeParameters(nullptr, 0, none.data(), 2, false, false, false, false, nullptr, nullptr);
    EXPECT_EQ(none[1].gain, 1.0);
}

// Columns reuse the response tables their slot built last; whichever parameter moved before,
// a column must give the values of a full evaluation at its own point.
TEST(ExposureFit, EveryColumnEqualsAFullEvaluationWhateverMovedBefore)
{
    Scene scene;
    std::vector<_ExposureSample> s = scene.samples(kTriangle, 20, true);
    std::vector<_ImgExposureParams> r = records(3, 0);
    MinimizeExposureTask t(3, r.data(), s.data(), int(s.size()), true, false, false, false);
    const int n = t.numParameters, m = t.numResiduals;
    ASSERT_GE(n, 10);
    std::vector<double> x(t.parameters, t.parameters + n), column(m), full(m);
    // Evaluating the base point first gives the task response tables that the columns below may
    // reuse.
    t.evaluate(x.data(), column.data(), -1, -1, nullptr);
    // Gains, then a response coefficient, then gains again, then vignetting and the response.
    for (int j : {8, 9, 4, 8, 9, 0, 3, 7, 8}) {
        SCOPED_TRACE(j);
        std::vector<double> p = x;
        p[size_t(j)] += 0.01;
        const int32_t* list = t.residualLists.lists()[j];
        t.evaluate(p.data(), column.data(), -1, j, list);
        // A new task has no tables from earlier points, so its full evaluation is an independent
        // reference for the column.
        MinimizeExposureTask fresh(3, r.data(), s.data(), int(s.size()), true, false, false, false);
        fresh.evaluate(p.data(), full.data(), -1, -1, nullptr);
        // Walks the runs of the list: run q starts at list[1 + 2q] and has list[2 + 2q] rows. Rows
        // outside the runs are not compared, as the column evaluation does not fill them.
        for (int32_t q = 0; q < list[0]; ++q)
            for (int32_t k = list[1 + 2 * q]; k < list[1 + 2 * q] + list[2 + 2 * q]; ++k)
                ASSERT_EQ(column[size_t(k)], full[size_t(k)]) << "row " << k;
    }
}
