// The multi-row views over the 22 sphere previews (the known angles of the sphere set, a tenth
// of its size): a 3-D frame at 1920 x 1080 and 3840 x 2160, blended and not, rendered anew or
// from the cache; the flat view's 40-pixel scroll strip against a full frame at 3840 x 2160,
// and its repaint from the cache (the whole-buffer copy). Also reports the view buffer bytes.
// The strip case scrolls by 40 pixels each frame and starts again after 2 widths.
#include "app/views/display_props.h"
#include "app/views/renderer_3d.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "support/recording_host.h"
#include "support/view_documents.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QThread>

#include <algorithm>
#include <cstdio>

#include <memory>

namespace {

int token = 0;
MDIChildWin* const kWindow = reinterpret_cast<MDIChildWin*>(&token);

struct Scene {
    vxtest::RecordingHost host;
    std::unique_ptr<cbl::PanoramaProject> project;
    cbl::DisplayProps props{nullptr, nullptr, kWindow, 0, false};
    std::unique_ptr<cbl::Renderer3D> renderer;
    QImage paint;

    Scene(int w, int h, int page) : paint(w, h, QImage::Format_RGB32)
    {
        host.installViewSlots();
        project = vxtest::multiRowFromTruth("synthetic/sphere", 5);
        if (!project)
            return;
        auto* doc = dynamic_cast<cbl::PanoramaMultiRow*>(project->document);
        for (cbl::InputImage* image : doc->images)
            doc->connectedImages.push_back(image);
        props.project = project.get();
        props.document = doc;
        project->status.mainView = page;
        renderer = std::make_unique<cbl::Renderer3D>(project.get(), nullptr);
        renderer->tooltip.active = false;
        vxtest::RecordingHost::setViewport(kWindow, w, h);
        panoInterface.scrollBars(kWindow, 1, 2, 4 * w);
        panoInterface.scrollBars(kWindow, 0, 2, 2 * w);
        vxtest::RecordingHost::setScroll(kWindow, w, w / 2);
    }
    void render() { renderer->render(project->document, &props, paint, paint.rect()); }
};

void BM_Frame3D(benchmark::State& state)
{
    Scene s(int(state.range(0)), int(state.range(1)), 1);
    if (!s.renderer) {
        state.SkipWithError("the sphere set is missing");
        return;
    }
    s.renderer->blendOverlaps(state.range(2) != 0);
    const bool cached = state.range(3) != 0;
    double yaw = 180;
    s.render();
    for (auto _ : state) {
        if (!cached)
            s.renderer->camera.yaw = (yaw += 0.5);
        s.render();
        benchmark::DoNotOptimize(s.paint.constBits());
    }
    state.counters["viewBuffer bytes"] = double(s.renderer->viewBuffer.size() * 4);
    state.counters["frames/s"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}
// width, height, blend, cached
BENCHMARK(BM_Frame3D)
    ->Args({1920, 1080, 0, 0})
    ->Args({1920, 1080, 1, 0})
    ->Args({1920, 1080, 0, 1})
    ->Args({3840, 2160, 0, 0})
    ->Args({3840, 2160, 1, 0})
    ->Args({3840, 2160, 0, 1})
    ->Unit(benchmark::kMillisecond);

// 0: scroll 40 pixels (a strip), 1: a new zoom each time (a full frame), 2: unchanged (copy).
void BM_FlatView(benchmark::State& state)
{
    const int W = 3840, H = 2160;
    Scene s(W, H, 2);
    if (!s.renderer) {
        state.SkipWithError("the sphere set is missing");
        return;
    }
    const int kind = int(state.range(0));
    s.render();
    int x = W, total = 4 * W;
    for (auto _ : state) {
        if (kind == 0) {
            x = x >= 3 * W - 40 ? W : x + 40;
            vxtest::RecordingHost::setScroll(kWindow, x, W / 2);
        } else if (kind == 1) {
            total = total == 4 * W ? 4 * W + 2 : 4 * W;
            panoInterface.scrollBars(kWindow, 1, 2, total);
        }
        s.render();
        benchmark::DoNotOptimize(s.paint.constBits());
    }
    state.counters["frames/s"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_FlatView)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The projection renders its tiles on the worker pool, as in the program.
    const int cores = std::clamp(QThread::idealThreadCount(), 1, 32);
    cbl::ThreadPool::pool.start(cores);
    std::printf("threads %d\n", cores);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    cbl::ThreadPool::pool.stop();
    return 0;
}
