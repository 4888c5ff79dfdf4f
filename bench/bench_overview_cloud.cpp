// The aligned overview of multi-row documents: the force-directed cloud layout for 20, 100
// and 500 connected images (milliseconds per layout), and a full repaint of a 1920 x 1080
// canvas that reuses the layout (frames per second).
#include "app/views/line_drawer.h"
#include "app/views/renderer_3d.h"
#include "app/views/thumbnail_renderer.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/features/image_match.h"
#include "support/view_documents.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// n images spread evenly over the sphere, matched with their near neighbours.
std::unique_ptr<cbl::PanoramaProject> sphereOf(int n)
{
    std::vector<vxtest::Pose> poses;
    for (int i = 0; i < n; ++i) {
        // Equal steps in height cut the sphere into bands of equal area. The half step keeps
        // images off the poles: for n = 20 the first has z = 0.95, a pitch of about 71.8 degrees,
        // and the last mirrors it.
        const double z = 1.0 - 2.0 * (i + 0.5) / n;
        const double yaw = std::fmod(i * 137.50776405, 360.0);
        poses.push_back({yaw, std::asin(z) * 180.0 / M_PI, 0.0, 60.0});
    }
    auto project = vxtest::multiRowDocument(poses, 60, 40, 1);
    // The side, in degrees, of a square holding one image's share of the sphere: about 45 for 20
    // images and 9 for 500. Scaling the match distance with it keeps the number of neighbours per
    // image roughly steady as n grows.
    const double spacing = std::sqrt(4.0 * M_PI / n) * 180.0 / M_PI;
    vxtest::alignAsCloud(*static_cast<cbl::PanoramaMultiRow*>(project->document), {}, 1.6 * spacing);
    return project;
}

void BM_CloudLayout(benchmark::State& state)
{
    auto project = sphereOf(int(state.range(0)));
    auto* doc = static_cast<cbl::PanoramaMultiRow*>(project->document);
    for (auto _ : state) {
        // A new renderer per round has no layout to reuse, so the full computation is timed.
        cbl::ThumbnailRenderer r(nullptr);
        r.updateCloudThumbPositions(doc);
        benchmark::DoNotOptimize(r.positions.data());
    }
    state.counters["images"] = double(doc->connectedImages.size());
    state.counters["links"] = double(doc->imageMatch->getLargestImgSet() ? doc->imageMatch->getLargestImgSet()->count : 0);
}
BENCHMARK(BM_CloudLayout)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_CloudRepaint(benchmark::State& state)
{
    auto project = sphereOf(int(state.range(0)));
    auto* doc = static_cast<cbl::PanoramaMultiRow*>(project->document);
    QImage canvas(1920, 1080, QImage::Format_RGB32);
    cbl::LineDrawerQt drawer(&canvas);
    cbl::ThumbnailRenderer r(&canvas);
    // Builds the layout outside the timed loop. The layouts counter reports how often it was
    // built, which shows whether the repaints really reused it.
    r.render(doc, nullptr, &canvas, canvas.rect(), &drawer);
    for (auto _ : state) {
        r.render(doc, nullptr, &canvas, canvas.rect(), &drawer);
        benchmark::ClobberMemory();
    }
    state.counters["layouts"] = r.layoutBuilds;
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CloudRepaint)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Set only if the caller chose no platform, and before the application object, which reads it
    // on construction.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    cbl::Renderer3D::initializeFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
