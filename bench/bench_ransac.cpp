// The pair filter: one pair of 300 candidates (half on a homography) on one core, with and
// without lens correction, the homography estimate alone, and the whole matching run on the
// keypoints of the 22 sphere views (when the shared photographs are there) on 1 and 8 threads.
#include "engine/document/input_image.h"
#include "engine/features/feature_match.h"
#include "engine/features/hessian_detector.h"
#include "engine/features/image_match.h"
#include "engine/features/ransac.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/registration/registration_config.h"
#include "tests/engine/features/hessian_fixture.h"

#include <benchmark/benchmark.h>

#include <QImageReader>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <memory>
#include <random>
#include <vector>

using cbl::VXMatching::_ControlPointPair;
using cbl::VXMatching::_ControlPointPairExtended;
using cbl::VXMatching::MatchingImgPair;

namespace {

// Feeds the matching code from two sources: random point pairs with a known true half for the
// single-pair benchmarks, and keypoints detected in photographs for the whole run. candidates()
// uses a fixed seed, so runs can be compared, and filterPair() serves the variants with and
// without lenses. The photographs are read and their keypoints linked once, before the timed loop,
// and the result is shared by both thread counts. They are looked up under VX_TEST_DATA from the
// environment, or under the compiled-in folder when that is unset or empty.
std::string dataDir()
{
    const char* env = std::getenv("VX_TEST_DATA");
    return env && *env ? std::string(env) : std::string(VX_TEST_DATA);
}

std::vector<_ControlPointPair> candidates(int n)
{
    // Row by row, with a slight perspective part. The point (1000, 500) has w = 1.025 and lands at
    // about (1029.3, 461.5).
    const double H[9] = {1.02, 0.01, 30, -0.01, 0.99, -12, 2e-5, 1e-5, 1};
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> ux(20, 1180), uy(20, 780);
    std::vector<_ControlPointPair> out;
    for (int k = 0; k < n; ++k) {
        _ControlPointPair p;
        p.x1 = ux(rng), p.y1 = uy(rng);
        // Even entries follow H exactly and odd ones get a random partner, so 300 candidates hold
        // 150 true pairs. BM_HomographyEstimate relies on this order.
        if (k % 2 == 0) {
            const double w = H[6] * p.x1 + H[7] * p.y1 + H[8];
            p.x2 = (H[0] * p.x1 + H[1] * p.y1 + H[2]) / w;
            p.y2 = (H[3] * p.x1 + H[4] * p.y1 + H[5]) / w;
        } else {
            p.x2 = ux(rng), p.y2 = uy(rng);
        }
        // Equal angles everywhere give the filter no hint about which pairs are random.
        p.angle1 = p.angle2 = 0.3;
        p.weight = 1.0;
        out.push_back(p);
    }
    return out;
}

void filterPair(benchmark::State& state, bool lenses)
{
    const int n = int(state.range(0));
    const std::vector<_ControlPointPair> c = candidates(n);
    InitRegistrationConfig(&GlobalRegConfig, 0);
    _REGISTRATION_CONFIG config = GlobalRegConfig;
    cbl::InputImages none;
    cbl::VXRegistration::ImageDistortion fisheye;
    fisheye.lensType = cbl::VXRegistration::lensCircularFisheye;
    // Prepared once, outside the loop, so the cost of the inverse is not part of the pair time.
    // The size must match the one given to the pairs below.
    fisheye.calculateInverseDistortion(1200, 800);
    int inliers = 0;
    for (auto _ : state) {
        // The filter leaves its result in the pair, so each iteration needs a new one; building it
        // and copying the candidates are part of the measured time. The pair is made for n points,
        // which the copy below requires.
        MatchingImgPair pair(none, 0, 1, {1200, 800}, {1200, 800}, 800, 800, n, lenses ? &fisheye : nullptr,
                             lenses ? &fisheye : nullptr, false);
        std::copy(c.begin(), c.end(), pair.candidates);
        pair.numCandidates = n;
        pair.ransacFiltration(true, lenses, config);
        inliers = pair.numInliers;
    }
    state.counters["inliers"] = inliers;
    // One pair per iteration, turned into a rate: 5 ms per iteration shows as 200 pairs/s.
    state.counters["pairs/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PairFilter(benchmark::State& state)
{
    filterPair(state, false);
}
BENCHMARK(BM_PairFilter)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_PairFilterFisheye(benchmark::State& state)
{
    filterPair(state, true);
}
BENCHMARK(BM_PairFilterFisheye)->Arg(300)->Unit(benchmark::kMillisecond);

// One estimate; the default homography pass makes 1000 of them per pair.
void BM_HomographyEstimate(benchmark::State& state)
{
    const std::vector<_ControlPointPair> c = candidates(8);
    int count = 0, overlap = 0;
    // No point lists are passed, since the sample is handed straight to the estimate below. The
    // two counters are passed by address and must outlive the object.
    cbl::VXMatching::Ransac r(nullptr, 0, nullptr, 0, nullptr, &count, &overlap, 1200, 800, true);
    r.maxAngle = 1.0;
    _ControlPointPairExtended s[4];
    for (int i = 0; i < 4; ++i) {
        // Takes candidates 0, 2, 4 and 6, which lie exactly on the homography. Four pairs are the
        // minimum that fixes its eight unknowns.
        const _ControlPointPair& p = c[size_t(2 * i)];
        // Working and original coordinates are equal because no lens correction is involved.
        s[i].x1 = s[i].x1Orig = p.x1, s[i].y1 = s[i].y1Orig = p.y1;
        s[i].x2 = s[i].x2Orig = p.x2, s[i].y2 = s[i].y2Orig = p.y2;
    }
    double rotation = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(r.instantiateProjectiveModel(s, 1.5, &rotation));
    state.counters["estimates/s"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_HomographyEstimate)->Unit(benchmark::kMicrosecond);

// The sphere views with their keypoints linked, made once.
struct Sphere {
    // Owns the images that list refers to by plain pointer; moving a unique_ptr does not move its
    // image, so those pointers stay valid.
    std::vector<std::unique_ptr<cbl::InputImage>> owned;
    cbl::InputImages list;
    _REGISTRATION_CONFIG config;
    // Stays false when the constructor returns early, so a half-filled list is never benchmarked.
    bool ok = false;

    Sphere()
    {
        InitRegistrationConfig(&GlobalRegConfig, 0);
        config = GlobalRegConfig;
        for (int v = 0; v < 22; ++v) {
            char name[64];
            std::snprintf(name, sizeof name, "/synthetic/sphere/view%02d.jpg", v);
            const std::string path = dataDir() + name;
            const QSize size = QImageReader(QString::fromStdString(path)).size();
            if (!size.isValid())
                return;
            // Shrinks to the detection limit but never enlarges, and rounds to whole pixels: with
            // a limit of 800, a 1200 x 800 view becomes 800 x 533.
            const double scale = std::min(1.0, double(config.hessianImageSize) / std::max(size.width(), size.height()));
            const int w = int(size.width() * scale + 0.5), h = int(size.height() * scale + 0.5);
            auto grey = vxtest::greyForDetection(path, w, h);
            if (!grey)
                return;
            auto image = std::make_unique<cbl::InputImage>();
            cbl::VXDetection::detectHessianFeatures(image->features, grey.get(), nullptr, true, config, nullptr);
            // Has the size used for detection, so the keypoints and the image share one scale.
            image->fullImage = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
            image->projection.hFov = 70.0;
            list.push_back(image.get());
            owned.push_back(std::move(image));
        }
        // Runs after the loop because linking needs the keypoints of all views in the list.
        cbl::VXDetection::FeatureMatch(&config).matchImageListFeatures(list, nullptr, nullptr, nullptr);
        ok = true;
    }
};

void BM_SphereRun(benchmark::State& state)
{
    static Sphere sphere;
    if (!sphere.ok) {
        state.SkipWithError("synthetic/sphere photographs missing");
        return;
    }
    const int threads = int(state.range(0));
    if (threads > 1)
        cbl::ThreadPool::pool.start(threads);
    size_t built = 0, kept = 0;
    for (auto _ : state) {
        cbl::VXMatching::ImageMatch match(&sphere.list);
        // These pairs are made only to be counted. matchImages below does not receive them, so
        // they are deleted here, and their time is part of the iteration.
        std::vector<cbl::VXMatching::PartnerSlots> table = match.choosePartners(nullptr);
        std::vector<MatchingImgPair*> pairs = match.buildPairs(table);
        built = pairs.size();
        for (MatchingImgPair* p : pairs)
            delete p;
        match.matchImages(nullptr, sphere.config.maxPointsPerPair, false, sphere.config, nullptr, nullptr);
        kept = match.pairs.size();
    }
    if (threads > 1)
        cbl::ThreadPool::pool.stop();
    state.counters["pairs"] = double(built);
    state.counters["kept"] = double(kept);
    // Inverting the rate of thousands of pairs per second gives milliseconds per pair: 100 pairs
    // in 0.5 s are 0.2 thousand per second, so 5 ms each.
    state.counters["msPerPair"] = benchmark::Counter(double(built) / 1000.0, benchmark::Counter::kIsIterationInvariantRate |
                                                                              benchmark::Counter::kInvert);
}
// Real time is needed because the main thread's processor time would miss the work done by the
// pool.
BENCHMARK(BM_SphereRun)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace
