// Incremental bundle adjustment on synthetic sets: the known views of the test data's sphere
// (22 views) and row (9 views) with noise and outliers, and rigs of 100 and 300 images on the
// sphere. Reports the accuracy (median, 95th percentile and largest error of the pairs'
// relative rotations, field-of-view error), solver work (iterations per solve, termination
// code of the last solve, Jacobians per solve, adjusts, deleted pairs), the set's RMS error,
// wall time per thread count and peak memory.
#include "bench_support.h"
#include "bundle_fixtures.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/registration/image_adjustment.h"
#include "engine/registration/registration_config.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <string>
#include <vector>

using cbl::ThreadPool;
using cbl::VXRegistration::ImageAdjustment;
using vxtest::Pose;

namespace {

// The size is one for the whole set. The defaults serve the made-up rigs; readViews replaces them
// with the size from the file.
struct Views {
    std::vector<Pose> poses;
    int width = 1200, height = 800;
};

// The views of truth.json (its angles are the program's own).
Views readViews(const std::string& folder)
{
    Views v;
    QFile file(QString::fromStdString(std::string(VX_BENCH_DATA) + "/" + folder + "/truth.json"));
    // A file that can't be opened gives a set without poses, which runAdjustment reports as an
    // error instead of running.
    if (!file.open(QIODevice::ReadOnly))
        return v;
    for (const QJsonValue& e : QJsonDocument::fromJson(file.readAll()).object().value("views").toArray()) {
        const QJsonObject o = e.toObject();
        v.poses.push_back({o.value("yaw").toDouble(), o.value("pitch").toDouble(), o.value("roll").toDouble(),
                           o.value("hfov").toDouble()});
        // Each entry overwrites the size, so the last one counts; the set must hold views of one
        // size.
        v.width = o.value("width").toInt();
        v.height = o.value("height").toInt();
    }
    return v;
}

// Rings of images around the sphere, `rows` rings of `perRow` views, with a little jitter.
Views sphereRig(int rows, int perRow, double hFov)
{
    Views v;
    // The rings share 150 degrees of pitch and sit in the middle of their bands: 5 rows give a
    // step of 30 and pitches of -60, -30, 0, 30 and 60.
    const double pitchStep = 150.0 / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < perRow; ++c)
            v.poses.push_back({360.0 * c / perRow + 3.0 * (r % 2), -75 + pitchStep * (r + 0.5),
                               0.7 * std::sin(r * 7.0 + c), hFov});
    return v;
}

// Shared body of all benchmarks here. sigma and outliers shape the generated pairs; startFov
// scales the field of view the solver starts from, so 1.15 makes it begin 15 % too wide. The
// thread count is the benchmark's argument.
void runAdjustment(benchmark::State& state, const Views& views, double sigma, double outliers, double startFov)
{
    if (views.poses.empty()) {
        state.SkipWithError("truth.json not found");
        return;
    }
    const int threads = int(state.range(0));
    // With one thread the pool stays stopped; it is started only for two or more.
    ThreadPool::pool.stop();
    if (threads > 1)
        ThreadPool::pool.start(threads);
    InitRegistrationConfig(nullptr, 0);
    vxbench::resetPeakMemory();
    std::vector<double> errors;
    double hFovError = 0, rms = 0;
    cbl::VXRegistration::AdjustmentStatistics stats;
    for (auto _ : state) {
        // Building the rig and measuring its errors are kept out of the time. A new rig is needed
        // per iteration, because the solver's results are read back from the rig's images and a
        // second solve would start from the solution.
        state.PauseTiming();
        vxtest::Rig rig;
        rig.addImages(views.poses, views.width, views.height);
        rig.addOverlappingPairs(30, sigma, outliers);
        // Only the first group gets a start value, taken from the first view, so the views are
        // treated as sharing one lens. A view of 45 degrees with a factor of 1.15 starts at 51.75.
        rig.groups[0].focal = vxtest::focalOf(views.width, views.poses[0].fov * startFov);
        auto* set = rig.makeSet();
        ImageAdjustment adjustment(&rig.images, &rig.groups, nullptr);
        state.ResumeTiming();
        // The seventh argument is true only for the runs with outliers, so the exact and the
        // merely noisy sets are solved with a different setting.
        adjustment.bundleAdjust(set, nullptr, nullptr, rig.match.get(), true, false, outliers > 0, false, false);
        state.PauseTiming();
        errors.clear();
        // The count is read after the solve, so the errors cover the pairs the set holds then.
        // Each error compares the solved relative rotation with the true one; a common turn of the
        // whole panorama is no error.
        for (int i = 0; i < set->count; ++i) {
            const auto* p = set->pairs[i];
            errors.push_back(vxtest::relativeRotationError(rig.poseOfImage(p->img1), rig.poseOfImage(p->img2),
                                                           rig.truth[p->img1], rig.truth[p->img2]));
        }
        hFovError = 0;
        // Relies on the images having the order of the poses they were made from. The result is
        // the largest deviation, not the mean.
        for (size_t i = 0; i < rig.images.size(); ++i)
            hFovError = std::max(hFovError, std::fabs(rig.images[i]->projection.hFov - views.poses[i].fov));
        rms = set->rms;
        stats = adjustment.statistics;
        state.ResumeTiming();
    }
    ThreadPool::pool.stop();
    std::sort(errors.begin(), errors.end());
    // Picks from the sorted errors and cuts the index down: with 100 errors, 0.95 * 99 = 94.05
    // takes index 94, and 1.0 takes the last. The test for empty also keeps size() - 1 from
    // wrapping around.
    const auto at = [&](double q) { return errors.empty() ? 0.0 : errors[size_t(q * (errors.size() - 1))]; };
    state.counters["pairs"] = double(errors.size());
    state.counters["median_deg"] = at(0.5);
    state.counters["p95_deg"] = at(0.95);
    state.counters["max_deg"] = at(1.0);
    state.counters["hfov_deg"] = hFovError;
    state.counters["adjusts"] = stats.adjusts;
    // Averages over the solves of the last iteration; without any solve the counter shows 0
    // instead of dividing by zero.
    state.counters["iter_per_solve"] = stats.solves ? double(stats.iterations) / stats.solves : 0;
    state.counters["jac_per_solve"] = stats.solves ? double(stats.jacobians) / stats.solves : 0;
    state.counters["last_code"] = stats.lastTermination;
    state.counters["deleted_pairs"] = stats.deletedPairs;
    state.counters["set_rms"] = rms;
    state.counters["images_per_s"] = benchmark::Counter(double(views.poses.size()), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MB"] = vxbench::peakMegabytes();
}

void BM_Sphere(benchmark::State& state, double sigma, double outliers, double startFov)
{
    // Read once and kept for all variants and thread counts of this benchmark.
    static const Views v = readViews("synthetic/sphere");
    runAdjustment(state, v, sigma, outliers, startFov);
}

void BM_Row(benchmark::State& state, double sigma, double outliers, double startFov)
{
    static const Views v = readViews("synthetic/row");
    runAdjustment(state, v, sigma, outliers, startFov);
}

void BM_Rig100(benchmark::State& state)
{
    // 5 rings of 20 make the 100 images. They stand 18 degrees apart in a ring and 30 between
    // rings, so views of 45 degrees overlap both ways.
    static const Views v = sphereRig(5, 20, 45);
    runAdjustment(state, v, 0.5, 0.0, 1.0);
}

void BM_Rig300(benchmark::State& state)
{
    // 10 rings of 30 make 300 images, 12 degrees apart in a ring and 15 between rings; the denser
    // grid allows the narrower view of 32 degrees.
    static const Views v = sphereRig(10, 30, 32);
    runAdjustment(state, v, 0.5, 0.0, 1.0);
}

} // namespace

// The three numbers after the name are sigma, the share of outliers and the start factor for the
// field of view; Arg gives the threads. Real time is needed because the work is spread over the
// pool's threads.
BENCHMARK_CAPTURE(BM_Sphere, exact, 0.0, 0.0, 1.0)->Arg(1)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Sphere, exact_fov15, 0.0, 0.0, 1.15)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Sphere, noise05, 0.5, 0.0, 1.0)->Arg(1)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Sphere, noise05_fov15, 0.5, 0.0, 1.15)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Sphere, noise05_outliers10, 0.5, 0.1, 1.0)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Row, exact, 0.0, 0.0, 1.0)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Row, noise05_fov15, 0.5, 0.0, 1.15)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Row, noise05_outliers10, 0.5, 0.1, 1.0)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Rig100)->Arg(1)->Arg(2)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Rig300)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
