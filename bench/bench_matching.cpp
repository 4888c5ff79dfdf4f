// Nearest-neighbour matching of the keypoints of 22 views around a sphere, each sharing half
// of its keypoints with the next view (about 2,000 per view, 44,000 in all): the tree path
// and the hashing path on 1 and 8 threads, with the memory of the tree and the tables, and a
// digest of all slots that a change of the search must leave as it is.
#include "bench/bench_support.h"
#include "engine/features/feature_match.h"
#include "engine/features/hash_search.h"
#include "engine/features/kdtree_search.h"
#include "engine/imaging/parallel/thread_pool.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

using cbl::VXDetection::Feature;
using cbl::VXDetection::FeatureMatch;
using cbl::VXDetection::FeaturesList;

namespace {

constexpr int kViews = 22, kPerView = 2000, kShared = kPerView / 2;

struct Views {
    std::vector<std::unique_ptr<FeaturesList>> owned;
    std::vector<FeaturesList*> lists;
    int total = 0;
};

Views makeViews(bool binary)
{
    std::mt19937 rng(2024);
    std::normal_distribution<float> gauss(0.0f, 1.0f);
    const int baseCount = kViews * kShared;
    std::vector<std::vector<float>> base(size_t(baseCount), std::vector<float>(64));
    std::vector<std::array<uint8_t, 32>> bits(static_cast<size_t>(baseCount));
    for (int i = 0; i < baseCount; ++i) {
        for (float& c : base[size_t(i)])
            c = gauss(rng);
        for (uint8_t& b : bits[size_t(i)])
            b = uint8_t(rng());
    }
    Views v;
    for (int view = 0; view < kViews; ++view) {
        v.owned.push_back(std::make_unique<FeaturesList>());
        for (int k = 0; k < kPerView; ++k) {
            const int b = (view * kShared + k) % baseCount;
            auto* f = new Feature;
            if (binary) {
                f->binary = 1;
                f->binDescriptor = new uint8_t[32];
                std::memcpy(f->binDescriptor, bits[size_t(b)].data(), 32);
                for (int flip = 0; flip < 12; ++flip) { // a few bits of noise
                    const unsigned bit = rng() % 256;
                    f->binDescriptor[bit / 8] ^= uint8_t(1u << (bit % 8));
                }
            } else {
                f->descriptor = new float[64];
                double len = 0;
                for (int d = 0; d < 64; ++d) {
                    f->descriptor[d] = base[size_t(b)][size_t(d)] / 8.0f + gauss(rng) * 0.1f / 8.0f;
                    len += double(f->descriptor[d]) * f->descriptor[d];
                }
                for (int d = 0; d < 64; ++d)
                    f->descriptor[d] = float(f->descriptor[d] / std::sqrt(len));
            }
            v.owned.back()->push_back(f);
        }
        v.lists.push_back(v.owned.back().get());
        v.total += kPerView;
    }
    return v;
}

int linkCount(const Views& v)
{
    int links = 0;
    for (FeaturesList* l : v.lists)
        for (Feature* f : *l)
            for (const auto& e : f->nn)
                links += e.feature != nullptr;
    return links;
}

// A digest of every slot (linked keypoint's position in the lists, distance and ratio bits), so
// a faster search can be checked to give the very same links.
uint64_t slotDigest(const Views& v)
{
    std::unordered_map<const Feature*, uint64_t> position;
    uint64_t next = 0;
    for (FeaturesList* l : v.lists)
        for (Feature* f : *l)
            position[f] = next++;
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t x) {
        h ^= x;
        h *= 1099511628211ull;
    };
    for (FeaturesList* l : v.lists)
        for (Feature* f : *l)
            for (const auto& e : f->nn) {
                uint64_t bits[2];
                std::memcpy(&bits[0], &e.distance, 8);
                std::memcpy(&bits[1], &e.ratio, 8);
                mix(e.feature ? position[e.feature] : ~0ull);
                mix(e.feature ? bits[0] : 0);
                mix(e.feature ? bits[1] : 0);
            }
    return h;
}

void BM_TreePath(benchmark::State& state)
{
    const int threads = int(state.range(0));
    Views v = makeViews(false);
    InitRegistrationConfig(&GlobalRegConfig, 0);
    _REGISTRATION_CONFIG c = GlobalRegConfig;
    if (threads > 1)
        cbl::ThreadPool::pool.start(threads);
    vxbench::resetPeakMemory();
    const double before = vxbench::peakMegabytes();
    for (auto _ : state)
        FeatureMatch(&c).matchFeatureLists(v.lists, nullptr, nullptr, nullptr, threads);
    if (threads > 1)
        cbl::ThreadPool::pool.stop();
    state.counters["queries/s"] = benchmark::Counter(v.total, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["maxChecks"] = FeatureMatch::treeCheckBudget(c, v.total);
    state.counters["links"] = linkCount(v);
    state.SetLabel("slot digest " + std::to_string(slotDigest(v)));
    // Every node is allocated on its own: 2n - 1 of them.
    state.counters["treeMB"] = double(2 * v.total - 1) * sizeof(cbl::VXMatching::KDTreeNode) / 1048576.0;
    // The packed copy the search runs on: 16-byte inner nodes, per leaf its image, keypoint and
    // descriptor.
    state.counters["packedMB"] =
        (double(v.total - 1) * 16 + double(v.total) * (4 + sizeof(Feature*) + 64 * sizeof(float))) / 1048576.0;
    state.counters["peakGrowthMB"] = vxbench::peakMegabytes() - before;
}
BENCHMARK(BM_TreePath)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void BM_HashingPath(benchmark::State& state)
{
    const int threads = int(state.range(0));
    Views v = makeViews(true);
    InitRegistrationConfig(&GlobalRegConfig, 0);
    _REGISTRATION_CONFIG c = GlobalRegConfig;
    if (threads > 1)
        cbl::ThreadPool::pool.start(threads);
    for (auto _ : state)
        FeatureMatch(&c).matchFeatureLists(v.lists, nullptr, nullptr, nullptr, threads);
    if (threads > 1)
        cbl::ThreadPool::pool.stop();
    std::vector<Feature*> all;
    for (FeaturesList* l : v.lists)
        all.insert(all.end(), l->begin(), l->end());
    const cbl::VXMatching::MPLSH index(all.data(), int(all.size()));
    size_t keySets = 0;
    for (const auto& t : index.tables)
        keySets += t.keySet.size() * sizeof(uint64_t);
    state.counters["queries/s"] = benchmark::Counter(v.total, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["links"] = linkCount(v);
    state.SetLabel("slot digest " + std::to_string(slotDigest(v)));
    state.counters["keySetsMB"] = double(keySets) / 1048576.0;
    state.counters["indexMB"] = double(index.memoryBytes()) / 1048576.0;
}
BENCHMARK(BM_HashingPath)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace
