// Overhead of the parallel loops: time per item of an empty body and per tiny loop.
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/parallel/thread_pool.h"

#include <benchmark/benchmark.h>

namespace {

using cbl::ComputeParallel;

// Times loops whose body does nothing, so that the cost of handing out the indices is what
// remains: emptyBody spreads a million calls over either loop form, twoItemLoop pays for a whole
// loop to run two, and both use one global pool.
void ensurePool()
{
    // The thread count guards against a second start, since the benchmarks share the pool and the
    // library may call a benchmark function several times.
    if (cbl::ThreadPool::pool.threadCount() == 0)
        cbl::ThreadPool::pool.start();
}

template <bool blocks>
void emptyBody(benchmark::State& state)
{
    ensurePool();
    const int items = 1000000;
    const int step = static_cast<int>(state.range(0));
    const cbl::LoopBody body = [](int, void*) {};
    const cbl::LoopProgress progress = [](int, int) {};
    for (auto _ : state) {
        if (blocks)
            ComputeParallel::forBlocks(0, items, 0, body, nullptr, progress, step);
        else
            ComputeParallel::forInterleaved(0, items, 0, body, nullptr, progress, step);
    }
    state.SetItemsProcessed(state.iterations() * items);
    // Inverting the rate gives seconds per item: 10 ms for a loop of 1,000,000 items reads as 10
    // ns.
    state.counters["time_per_item"] = benchmark::Counter(double(items),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void twoItemLoop(benchmark::State& state)
{
    ensurePool();
    const cbl::LoopBody body = [](int, void*) {};
    for (auto _ : state)
        ComputeParallel::forInterleaved(0, 2, 2, body, nullptr);
    state.counters["time_per_loop"] = benchmark::Counter(1,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_TEMPLATE(emptyBody, false)->Name("forInterleaved/empty/progressStep")->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK_TEMPLATE(emptyBody, true)->Name("forBlocks/empty/progressStep")->Arg(0)->Arg(1)->UseRealTime();
BENCHMARK(twoItemLoop)->Name("forInterleaved/twoItems")->UseRealTime();

} // namespace
