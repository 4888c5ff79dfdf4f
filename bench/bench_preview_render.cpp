// The 2-D preview: a full 3840 x 2160 repaint of a 16000 x 8000 finished panorama (8 and 16
// bits, 1:1 and 1:4), a repaint of a blended single row of three photograph-sized images, and
// the document thumbnails of the project file (480 x 64) and the overview (196 x 98).
// Megapixels per second count window (or thumbnail) pixels written.
#include "app/views/display_props.h"
#include "app/views/preview_renderer.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/destinations/render_in_byte_array.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "support/recording_host.h"
#include "support/view_documents.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <memory>
#include <vector>

namespace {

int token = 0;
MDIChildWin* const kWindow = reinterpret_cast<MDIChildWin*>(&token);

struct View {
    vxtest::RecordingHost host;
    cbl::DisplayProps props{nullptr, nullptr, kWindow, 0, false};
    QImage paint{3840, 2160, QImage::Format_RGB32};
    explicit View(cbl::PanoramaProject* project, int zoom)
    {
        host.installViewSlots();
        vxtest::RecordingHost::setViewport(kWindow, paint.width(), paint.height());
        vxtest::RecordingHost::setScroll(kWindow, 0, 0);
        props.project = project;
        props.document = project->document;
        props.zoomStep = zoom;
        project->editor->mode = cbl::editAlign;
    }
};

cbl::PanoImage* finishedImage(cbl::tPixelType type)
{
    auto* image = new cbl::PanoImage(16000, 8000, type);
    for (int y = 0; y < image->height; ++y) {
        unsigned char* row = image->rows[y];
        for (int x = 0; x < image->width * image->bytesPerPixel; ++x)
            row[x] = static_cast<unsigned char>(x * 7 + y);
        for (int x = 0; x < image->width; ++x)
            row[x * image->bytesPerPixel + image->bytesPerPixel - 1] = 0; // opaque
    }
    return image;
}

void repaint(benchmark::State& state, cbl::PanoramaProject& project, int zoom)
{
    View view(&project, zoom);
    cbl::PreviewRenderer renderer(&project, nullptr);
    const QRect all = view.paint.rect();
    for (auto _ : state) {
        renderer.render(project.document, &view.props, view.paint, all);
        benchmark::DoNotOptimize(view.paint.constBits());
    }
    const double pixels = double(all.width()) * all.height();
    state.counters["Mpx/s"] = benchmark::Counter(pixels * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FinishedRepaint(benchmark::State& state)
{
    const bool wide = state.range(0) == 16;
    auto project = vxtest::singleRowDocument({});
    project->document->panoImage = finishedImage(wide ? cbl::tPixelType::pixRGBA16 : cbl::tPixelType::pixRGBA8);
    project->document->docWidth = 16000, project->document->docHeight = 8000;
    repaint(state, *project, int(state.range(1)));
}
BENCHMARK(BM_FinishedRepaint)->Args({8, 0})->Args({8, 3})->Args({16, 0})->Args({16, 3})->Unit(benchmark::kMillisecond);

// Three 4000 x 3000 images overlapping by a quarter, blended (stage 9).
std::unique_ptr<cbl::PanoramaProject> blendedRow()
{
    auto project = vxtest::singleRowDocument({{4000, 3000, 0, 0, 0}, {4000, 3000, 3000, 20, 1000},
                                              {4000, 3000, 6000, 40, 1000}});
    project->status.stitchState = 9;
    for (cbl::InputImage* image : project->document->images) {
        image->workImage->lutValid = true;
        for (int i = 0; i < 256; ++i)
            image->workImage->exposureLut[i] = static_cast<unsigned char>(255 - i);
    }
    return project;
}

void BM_SingleRowRepaint(benchmark::State& state)
{
    auto project = blendedRow();
    repaint(state, *project, int(state.range(0)));
}
BENCHMARK(BM_SingleRowRepaint)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_Thumbnail(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    auto project = blendedRow();
    project->document->docWidth = 10000, project->document->docHeight = 3040;
    std::vector<uint32_t> pixels(size_t(w) * h);
    cbl::RenderInByteArray target(w, h, w * 4, reinterpret_cast<unsigned char*>(pixels.data()));
    cbl::_trect area{0, 0, w, h};
    for (auto _ : state) {
        cbl::PreviewRenderer::renderThumb(project->document, &area, &target, w, h, w, h, cbl::modeNearest);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.counters["thumbs/s"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Thumbnail)->Args({480, 64})->Args({196, 98})->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
