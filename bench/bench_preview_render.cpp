// The 2-D preview: a full 3840 x 2160 repaint of a 16000 x 8000 finished panorama (8 and 16
// bits, 1:1 and 1:4), a repaint of a blended single row of three photograph-sized images, and
// the document thumbnails of the project file (480 x 64) and the overview (196 x 98); a
// 1920 x 1080 repaint of an imported 8000 x 4000 panorama in the hotspot mode with 20
// embedded graphics and in the graphics mode with 5 layers.
// Megapixels per second count window (or thumbnail) pixels written.
#include "app/views/display_props.h"
#include "app/views/preview_renderer.h"
#include "common/hotspot_record.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/host/pano_interface.h"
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

// Each benchmark builds a document, wraps it in a View that stands in for the application's
// window, and times PreviewRenderer drawing into a QImage; the thumbnails skip the View and write
// to a byte array. The address of this variable serves as the window handle, so it is only a key
// for the recording host and must not be used as a real window.
int token = 0;
MDIChildWin* const kWindow = reinterpret_cast<MDIChildWin*>(&token);

// Bundles the host, the display properties and the target image for one repaint. The document
// needs its size before a View is built, because the scroll ranges are taken from it.
struct View {
    vxtest::RecordingHost host;
    cbl::DisplayProps props{nullptr, nullptr, kWindow, 0, false};
    QImage paint;
    explicit View(cbl::PanoramaProject* project, int zoom, QSize size = QSize(3840, 2160))
        : paint(size, QImage::Format_RGB32)
    {
        host.installViewSlots();
        vxtest::RecordingHost::setViewport(kWindow, paint.width(), paint.height());
        // The scrollable size of the document at this zoom.
        const int w = project->document->docWidth, h = project->document->docHeight;
        // A positive step shrinks and the others enlarge: for a width of 16000, step 3 gives 4000,
        // step 0 gives 16000 and step -1 gives 32000. The value 1 goes with the width and 0 with
        // the height.
        panoInterface.scrollBars(kWindow, 1, 2, zoom > 0 ? w / (zoom + 1) : w * (1 - zoom));
        panoInterface.scrollBars(kWindow, 0, 2, zoom > 0 ? h / (zoom + 1) : h * (1 - zoom));
        vxtest::RecordingHost::setScroll(kWindow, 0, 0);
        props.project = project;
        props.document = project->document;
        props.zoomStep = zoom;
        project->editor->mode = cbl::editAlign;
    }
};

// Fills every byte with a pattern that wraps at 256, then overwrites the last byte of each pixel.
// At 16000 x 8000 this takes 512 MB with 4 bytes per pixel and twice that with 8.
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

void repaint(benchmark::State& state, cbl::PanoramaProject& project, int zoom, QSize size = QSize(3840, 2160),
             int mode = cbl::editAlign)
{
    View view(&project, zoom, size);
    // Set after the View is built, because its constructor puts the editor in align mode.
    project.editor->mode = cbl::tPanoEditMode(mode);
    // Made once, outside the timed loop, so its construction is not measured.
    cbl::PreviewRenderer renderer(&project, nullptr);
    const QRect all = view.paint.rect();
    for (auto _ : state) {
        renderer.render(project.document, &view.props, view.paint, all);
        benchmark::DoNotOptimize(view.paint.constBits());
    }
    const double pixels = double(all.width()) * all.height();
    // This kind of counter is multiplied by the iterations and divided by the time, so it gets the
    // pixels of one repaint, 8.29 million at 3840 x 2160.
    state.counters["Mpx/s"] = benchmark::Counter(pixels * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FinishedRepaint(benchmark::State& state)
{
    const bool wide = state.range(0) == 16;
    auto project = vxtest::singleRowDocument({});
    project->document->panoImage = finishedImage(wide ? cbl::tPixelType::pixRGBA16 : cbl::tPixelType::pixRGBA8);
    // The document was created without images, so its size is set by hand to match the picture.
    project->document->docWidth = 16000, project->document->docHeight = 8000;
    repaint(state, *project, int(state.range(1)));
}
// The pairs are bits per channel and zoom step; step 3 is the 1:4 view, as 1 / (3 + 1).
BENCHMARK(BM_FinishedRepaint)->Args({8, 0})->Args({8, 3})->Args({16, 0})->Args({16, 3})->Unit(benchmark::kMillisecond);

// Three 4000 x 3000 images overlapping by a quarter, blended (stage 9).
std::unique_ptr<cbl::PanoramaProject> blendedRow()
{
    // The images start at x = 0, 3000 and 6000, so neighbours share 1000 of 4000 columns, and the
    // row spans 10000 x 3040.
    auto project = vxtest::singleRowDocument({{4000, 3000, 0, 0, 0}, {4000, 3000, 3000, 20, 1000},
                                              {4000, 3000, 6000, 40, 1000}});
    project->status.stitchState = 9;
    // Each image gets a valid exposure table that inverts its values, 0 becoming 255 and 255
    // becoming 0, so applying it changes the pixels.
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
// Step 2 is 1:3, at which a row 10000 wide takes 3333 pixels and fits the 3840 of the window; at
// step 0 only part of it shows.
BENCHMARK(BM_SingleRowRepaint)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_Thumbnail(benchmark::State& state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    auto project = blendedRow();
    // The extent of the blended row: 6000 + 4000 across and 40 + 3000 down.
    project->document->docWidth = 10000, project->document->docHeight = 3040;
    std::vector<uint32_t> pixels(size_t(w) * h);
    // The target writes straight into the vector, which must therefore outlive it; one line is w *
    // 4 bytes because a pixel is a uint32_t.
    cbl::RenderInByteArray target(w, h, w * 4, reinterpret_cast<unsigned char*>(pixels.data()));
    cbl::_trect area{0, 0, w, h};
    for (auto _ : state) {
        cbl::PreviewRenderer::renderThumb(project->document, &area, &target, w, h, w, h, cbl::modeNearest);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.counters["thumbs/s"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Thumbnail)->Args({480, 64})->Args({196, 98})->Unit(benchmark::kMicrosecond);

// A picture of w x h, opaque, in a colour of its own.
cbl::PanoImage* picture(int w, int h, int seed)
{
    auto* image = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned char* p = image->rows[y] + x * 4;
            // Only the first channel depends on the seed. It wraps at 256, so seed 7 starts at 280
            // - 256 = 24, and the 20 seeds used here all start differently.
            p[0] = static_cast<unsigned char>(40 * seed + x), p[1] = static_cast<unsigned char>(y), p[2] = 200;
            p[3] = 0;
        }
    return image;
}

std::unique_ptr<cbl::PanoramaProject> importedPanorama()
{
    auto project = vxtest::kind1Document({{8000, 4000, 0, 0, 0}});
    // Runs before a View reads the document's size for its scroll ranges.
    project->document->SizeUpdate();
    return project;
}

// Mode 6: 20 embedded 96 x 68 graphics spread over the shown part, one selected (0: the
// same repaint without graphics, for comparison).
void BM_EmbeddedHotspotsRepaint(benchmark::State& state)
{
    auto project = importedPanorama();
    cbl::PanoramaBase* doc = project->document;
    if (!doc->hotspots)
        doc->hotspots = new cbl::Hotspots();
    for (int k = 0; k < int(state.range(0)); ++k) {
        auto* spot = new cbl::hotSpotv3();
        spot->type = cbl::hsBitmap;
        spot->bitmapMode = 1;
        spot->embeddedWidth = 0.02f;
        // Five to a row: with 20 graphics the last column is at 0.20 and the last row at 0.21,
        // inside the part shown, 1920 / 8000 by 1080 / 4000.
        spot->x = 0.02 + 0.045 * (k % 5); // the shown part is 0.24 wide and 0.27 high
        spot->y = 0.03 + 0.06 * (k / 5);
        spot->transparency = 20;
        spot->image = new cbl::InputImage();
        spot->image->fullImage = picture(96, 68, k);
        doc->hotspots->addHotspot(spot);
    }
    // front() on an empty list is undefined, so the run without graphics selects nothing.
    doc->hotspots->selected = doc->hotspots->list.empty() ? nullptr : doc->hotspots->list.front();
    repaint(state, *project, 0, QSize(1920, 1080), cbl::editHotspots);
}
BENCHMARK(BM_EmbeddedHotspotsRepaint)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

// Mode 8: 5 flat 800 x 600 layers, turned, one selected and one under the pointer (0: none).
void BM_LayersRepaint(benchmark::State& state)
{
    auto project = importedPanorama();
    cbl::PanoramaBase* doc = project->document;
    if (!doc->layerImages)
        doc->layerImages = new cbl::LayerImages();
    for (int k = 0; k < int(state.range(0)); ++k) {
        cbl::_LayerImage layer;
        layer.image = new cbl::InputImage();
        layer.image->fullImage = picture(800, 600, k);
        layer.image->selected = k == 1;
        // Each layer is shifted and turned a little further than the one before; the fifth is at
        // 0.22, 0.22 with an angle of 0.8. The fields are set before push_back, which stores a
        // copy.
        layer.x = 0.04 + 0.045 * k, layer.y = 0.1 + 0.03 * k, layer.size = 0.05, layer.angle = 0.2 * k;
        doc->layerImages->list.push_back(layer);
    }
    doc->layerImages->hoverLayer = 2;
    repaint(state, *project, 0, QSize(1920, 1080), cbl::editGraphics);
}
BENCHMARK(BM_LayersRepaint)->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must precede QApplication, which reads it once; here it replaces any platform the user has
    // set.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Exists before the benchmarks run and lives until they are done, since they use Qt's painting
    // classes.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
