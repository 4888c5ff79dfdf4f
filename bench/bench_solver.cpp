// Trust-region solver on a block-sparse problem shaped like bundle adjustment: 3 parameters
// per image (angle, shift x, shift y), point pairs between neighbouring images, image 0 held
// by a prior. Reports solve time, Jacobians per solve, line-search trials per iteration, the
// split between Jacobian, normal matrix and factorisation, and peak memory; then the old
// lens model's inverse fit per call.
#include "bench_support.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/registration/trust_region_lm.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <vector>

using namespace cbl;
using namespace cbl::VXRegistration;

namespace {

// Each point yields an x and a y residual, so a pair owns 60 consecutive residuals.
constexpr int kPointsPerPair = 30; // control points per image pair

struct Pair {
    int i, j;
    // The pair's points fill first to first + 59, with x at first + 2k and y at first + 2k + 1.
    int first; // first residual
    std::vector<double> px, py; // the points in image i's frame
};

// Residuals 0 to 2 are the prior, followed by one block of 60 per pair. Image i pairs with i + 1
// and i + 2, so 20 images give 19 + 18 = 37 pairs and 3 + 37 * 60 = 2223 residuals. The range
// lists must describe this same layout, because evaluate rewrites only the blocks of the changed
// image.
class BlockTask : public MinimizeTask {
public:
    // The steps depend on each other: the truth and the pairs must exist before residualsAt can
    // run, and its output gives the observations. The fixed seed makes every task of one size
    // identical, which the bit comparison in BM_Solve relies on.
    explicit BlockTask(int images) : values(3 * images), truth(3 * images)
    {
        numParameters = 3 * images;
        // The solver works through this pointer into the vector's buffer, so values must not be
        // resized afterwards; BM_Solve reads the solution from values.
        parameters = values.data();
        std::mt19937 rng(42);
        std::uniform_real_distribution<double> u(-1, 1);
        for (int k = 0; k < images; ++k) {
            truth[3 * k] = 0.2 * u(rng);
            truth[3 * k + 1] = 10 * u(rng);
            truth[3 * k + 2] = 10 * u(rng);
        }
        int r = 3; // the prior on image 0 comes first
        for (int i = 0; i < images; ++i) {
            for (int step : {1, 2}) {
                const int j = i + step;
                // The last image starts no pair and the one before it only one.
                if (j >= images)
                    continue;
                Pair p{i, j, r, {}, {}};
                for (int k = 0; k < kPointsPerPair; ++k) {
                    p.px.push_back(100 * u(rng));
                    p.py.push_back(100 * u(rng));
                }
                r += 2 * kPointsPerPair;
                pairs.push_back(p);
            }
        }
        numResiduals = r;
        // Observed points: truth plus a little noise, so the optimum has a small cost.
        observed.resize(numResiduals);
        // residualsAt adds observed to each pair residual, so observed has to be zero here for
        // exact to hold the plain difference between the two transformed points. Storing the
        // negated difference plus noise then leaves just the noise as the residual at the truth.
        std::vector<double> exact(numResiduals);
        std::fill(observed.begin(), observed.end(), 0.0);
        residualsAt(truth.data(), exact.data(), -1);
        std::normal_distribution<double> noise(0, 0.05);
        // Starts at 3 because the prior residuals never read observed.
        for (int k = 3; k < numResiduals; ++k)
            observed[k] = -exact[k] + noise(rng);
        for (int k = 0; k < numParameters; ++k)
            values[k] = truth[k] + (k % 3 == 0 ? 0.05 : 3.0) * u(rng);
        // Residual ranges: a parameter reaches the prior (image 0) and its pairs.
        std::map<int, std::vector<std::pair<int, int>>> ranges;
        // An image in the middle of the row belongs to four pairs, so each of its three parameters
        // reaches 4 * 60 = 240 residuals, however many images there are. That is what makes the
        // problem sparse.
        for (int k = 0; k < 3; ++k)
            ranges[k].push_back({0, 3});
        for (const Pair& p : pairs)
            for (int img : {p.i, p.j})
                for (int k = 0; k < 3; ++k)
                    ranges[3 * img + k].push_back({p.first, 2 * kPointsPerPair});
        lists = std::make_unique<ResidualRangeLists>(numParameters);
        for (auto& [param, list] : ranges) {
            std::sort(list.begin(), list.end());
            for (auto [first, count] : list)
                lists->addRange(param, first, count);
        }
    }

    void getBounds(double*, double*, double*) override {}
    bool isConstrained() override { return true; }
    // A negative changed asks for all residuals. Otherwise it is a parameter index, and dividing
    // by 3 gives its image: parameter 7 is image 2. Entries of r outside that image's pairs are
    // then left as they were.
    void evaluate(const double* p, double* r, int32_t, int32_t changed, const int32_t*) override
    {
        residualsAt(p, r, changed < 0 ? -1 : changed / 3);
    }

    // Both images rotate and shift the same point, and the residual is the gap between the
    // results. Adding one common shift to every image changes no pair residual, so only the prior
    // fixes the absolute position. It is written for image 0 and for a full evaluation (-1).
    void residualsAt(const double* p, double* r, int image) const
    {
        if (image <= 0)
            for (int k = 0; k < 3; ++k)
                r[k] = 10 * (p[k] - truth[k]);
        for (const Pair& pair : pairs) {
            if (image >= 0 && pair.i != image && pair.j != image)
                continue;
            const double* a = p + 3 * pair.i;
            const double* b = p + 3 * pair.j;
            const double ca = std::cos(a[0]), sa = std::sin(a[0]);
            const double cb = std::cos(b[0]), sb = std::sin(b[0]);
            for (int k = 0; k < kPointsPerPair; ++k) {
                const double x = pair.px[k], y = pair.py[k];
                const double xa = ca * x - sa * y + a[1], ya = sa * x + ca * y + a[2];
                const double xb = cb * x - sb * y + b[1], yb = sb * x + cb * y + b[2];
                r[pair.first + 2 * k] = xa - xb + observed[pair.first + 2 * k];
                r[pair.first + 2 * k + 1] = ya - yb + observed[pair.first + 2 * k + 1];
            }
        }
    }

    std::vector<double> values, truth, observed;
    std::vector<Pair> pairs;
    std::unique_ptr<ResidualRangeLists> lists;
};

SolverOptions bundleOptions()
{
    SolverOptions o;
    o.robustLossScale = 2.0;
    return o;
}

// The pool is stopped before any restart, and a count of 0 or 1 leaves it stopped.
void setThreads(int threads)
{
    ThreadPool::pool.stop();
    if (threads > 1)
        ThreadPool::pool.start(threads);
}

// Result of the one-thread solve of each size, to check that workers change no bit.
std::map<int, std::vector<double>> serialResults;

// The first argument counts parameters, so 300 means 100 images. Statistics add up over the solves
// and are divided at the end.
void BM_Solve(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int threads = static_cast<int>(state.range(1));
    setThreads(threads);
    vxbench::resetPeakMemory();
    SolverStatistics total;
    int64_t solves = 0;
    std::vector<double> result;
    for (auto _ : state) {
        // A solve overwrites its start values, so each iteration needs a fresh task; building it
        // stays outside the timing but does count towards peak memory.
        state.PauseTiming();
        BlockTask task(n / 3);
        state.ResumeTiming();
        TrustRegionLM solver;
        solverTerminationType term = termNone;
        solver.solve(task, bundleOptions(), term, task.lists->lists(), task.lists->entryCount(),
                     nullptr, {});
        const SolverStatistics& s = solver.statistics();
        total.iterations += s.iterations;
        total.jacobians += s.jacobians;
        total.lineSearchTrials += s.lineSearchTrials;
        total.jacobianSeconds += s.jacobianSeconds;
        total.lineSearchSeconds += s.lineSearchSeconds;
        total.normalSeconds += s.normalSeconds;
        total.factorSeconds += s.factorSeconds;
        ++solves;
        result = task.values;
    }
    setThreads(0);
    // The one-thread case comes first for each size in the registered order. If a filter leaves it
    // out, there is nothing to compare with and the check is skipped.
    if (threads == 1)
        serialResults[n] = result;
    else if (serialResults.count(n) &&
             std::memcmp(serialResults[n].data(), result.data(), result.size() * sizeof(double)) != 0)
        state.SkipWithError("result differs from the one-thread solve");
    const double perSolve = 1.0 / std::max<int64_t>(solves, 1);
    state.counters["residuals"] = BlockTask(n / 3).numResiduals;
    state.counters["iterations"] = total.iterations * perSolve;
    state.counters["jacobians"] = total.jacobians * perSolve;
    state.counters["trials/iter"] = double(total.lineSearchTrials) / std::max(total.iterations, 1);
    state.counters["jacobian_ms"] = 1e3 * total.jacobianSeconds * perSolve;
    state.counters["linesearch_ms"] = 1e3 * total.lineSearchSeconds * perSolve;
    state.counters["normal_ms"] = 1e3 * total.normalSeconds * perSolve;
    state.counters["factor_ms"] = 1e3 * total.factorSeconds * perSolve;
    state.counters["peak_MB"] = vxbench::peakMegabytes();
}
BENCHMARK(BM_Solve)
    ->ArgsProduct({{60, 300, 900}, {1, 2, 8}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_InverseDistortionOld(benchmark::State& state)
{
    ThreadPool::pool.stop();
    ImageDistortion lens(true);
    lens.a = -0.01;
    lens.b = 0.02;
    lens.c = -0.03;
    lens.d = 0.05;
    for (auto _ : state) {
        lens.calculateInverseDistortionOld(lensRectilinear, 6000, 4000);
        benchmark::DoNotOptimize(lens.oldInv);
    }
}
BENCHMARK(BM_InverseDistortionOld)->Unit(benchmark::kMicrosecond);

} // namespace
