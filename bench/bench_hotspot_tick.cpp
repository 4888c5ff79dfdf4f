// One animation step of the hotspot panel over 250 animated hotspots of 10 frames each: it
// touches only the animations and swaps the shown frame, far below the 40 ms period.
#include "app/toolbox/toolbox_hotspots.h"
#include "engine/document/input_image.h"
#include "engine/document/layers/hotspots.h"
#include "engine/imaging/editing/pano_image.h"

#include <benchmark/benchmark.h>

namespace {

void fill(cbl::Hotspots& list, int count)
{
    for (int i = 0; i < count; ++i) {
        auto* a = new cbl::hotSpotv3();
        a->type = cbl::hsAnimation;
        a->frameCount = 10;
        a->frameTime = 0.04;
        a->duration = 0.4;
        a->delayLeft = -1.0;
        a->iterations = 0;
        a->mouseOverOnly = i % 5 == 0;
        for (int f = 0; f < 10; ++f)
            a->frames.push_back(new cbl::PanoImage(8, 8, cbl::tPixelType::pixRGBA8));
        a->image = new cbl::InputImage();
        a->image->fullImage = a->frames[0];
        list.addHotspot(a);
    }
}

void BM_HotspotTick(benchmark::State& state)
{
    cbl::Hotspots list;
    fill(list, int(state.range(0)));
    int64_t now = 0;
    ToolboxHotspots::animate(list, nullptr, now);
    for (auto _ : state) {
        now += ToolboxHotspots::kTickMs;
        benchmark::DoNotOptimize(ToolboxHotspots::animate(list, list.list[0], now));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HotspotTick)->Arg(250)->Unit(benchmark::kMicrosecond);

} // namespace
