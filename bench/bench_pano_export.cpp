// The viewer export through the bridge (dialog step without dialog, quiet save step) of the
// 4096 x 2048 example panorama, against the tiled export of the same image alone: the share of
// the time spent outside the tile callback (the library's own work), and the peak memory of
// each, measured from after the source is made (the bridge should copy no image).
#include "app/shell/commands/pano_export.h"
#include "app/shell/startup.h"
#include "bench/bench_support.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/render/tiles/tiled_export.h"
#include "platform/system/private_folder.h"
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QJsonObject>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>

using cbl::VXRenderer::DiskStreamImgManager;

namespace {

const std::string kData = VX_BENCH_DATA;

// The folder is created, and the disk stream manager pointed at it, on the first call only; later
// calls return the same path. Both benchmarks and the clean-up in main rely on this.
const std::string& workFolder()
{
    static const std::string folder = [] {
        const std::string f = cbl::platform::defaultPrivateFolderPath() + "-bench-bridge";
        cbl::platform::makePrivateFolder(f);
        DiskStreamImgManager::initialize(std::wstring(f.begin(), f.end()) + L"/");
        return f;
    }();
    return folder;
}

// The example panorama as the render leaves it (8-bit, opaque alpha 0); null when missing.
cbl::PanoImage* examplePano()
{
    // Decoded once and kept until the process ends, so both benchmarks share one source and its
    // decoding is not timed. A failed load is remembered as well: later calls return null without
    // trying again. Callers must not delete the result.
    static std::unique_ptr<cbl::PanoImage> image = [] {
        QImage photo(QString::fromStdString(kData + "/equirect/examplepano.jpg"));
        if (photo.isNull())
            return std::unique_ptr<cbl::PanoImage>();
        photo = photo.convertToFormat(QImage::Format_RGB32);
        auto pano = std::make_unique<cbl::PanoImage>(photo.width(), photo.height(), cbl::tPixelType::pixRGBA8);
        for (int y = 0; y < photo.height(); ++y) {
            uint8_t* row = pano->row<uint8_t>(y);
            // Rows are copied one by one because the two images may pad their lines differently.
            // RGB32 has four bytes per pixel and an alpha of 255, which the inner loop replaces
            // with 0.
            std::memcpy(row, photo.constScanLine(y), size_t(photo.width()) * 4);
            for (int x = 0; x < photo.width(); ++x)
                row[4 * x + 3] = 0;
        }
        return pano;
    }();
    return image.get();
}

// Shared by the callback and the benchmark loop, since the callback's signature has no place for a
// timer. The loop sets it to zero at the start of each round.
double g_tileSeconds = 0;

// Passes every argument and the result through unchanged. The time is added rather than assigned,
// so several tile calls within one export are summed.
int timedTiles(void* image, int kind, const wchar_t* folder, const wchar_t* prefix, const wchar_t* base,
               QJsonObject& node, int w, int h, int cylindrical, int mode, int quality, double extent,
               double tiltMin, double tiltMax, int spherical, void* cm, int planet, int* rectW, int* rectH)
{
    const auto start = std::chrono::steady_clock::now();
    const int result = WriteTiledImageData(image, kind, folder, prefix, base, node, w, h, cylindrical, mode,
                                           quality, extent, tiltMin, tiltMax, spherical, cm, planet, rectW,
                                           rectH);
    g_tileSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

void BM_BridgeExportExamplePano(benchmark::State& state)
{
    cbl::PanoImage* image = examplePano();
    if (!image) {
        state.SkipWithError("equirect/examplepano.jpg missing");
        return;
    }
    const QString out = QString::fromStdString(workFolder() + "/bridge");
    QDir().mkpath(out);
    ExeDir = QString::fromUtf8(VX_BENCH_BIN_DIR "/").toStdWString();
    cbl::globalConfig.tempPath = QString::fromStdString(workFolder() + "/").toStdWString();
    cbl::globalConfig.appletJpegQuality = 80;
    cbl::PanoramaProject project(L"/bench/examplepano.vxp", 1, 2);
    auto* doc = static_cast<cbl::PanoramaMultiRow*>(project.document);
    doc->section = {0.0, 360.0, -90.0, 90.0};
    const std::wstring page = (out + "/examplepano.html").toStdWString();
    double total = 0, tiles = 0;
    // Source and project already exist at this point, so the growth reported below comes from the
    // export itself and not from the panorama.
    vxbench::resetPeakMemory();
    const double before = vxbench::peakMegabytes();
    for (auto _ : state) {
        g_tileSeconds = 0;
        const auto start = std::chrono::steady_clock::now();
        // The steps must keep this order: the dialog step prepares the export, the callback is
        // then swapped for the timed one, and only after that does the save step write the tiles.
        // The swap is repeated in each round because the dialog step runs again.
        PanoExport::exportAppletShowDialog(doc, image->width, image->height, true, page);
        rec.writeTiledImageData = timedTiles;
        if (PanoExport::exportAppletSaveImage(doc, image, 0, true) != 0) {
            state.SkipWithError("the export failed (is the viewer script in the program folder?)");
            return;
        }
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        tiles += g_tileSeconds;
    }
    // What remains after taking away the tile time: with 10 s in total and 8 s in tiles the share
    // is 20 percent. The test avoids dividing by zero if no round ran.
    state.counters["library_share_pct"] = total > 0 ? 100.0 * (total - tiles) / total : 0;
    state.counters["peak_growth_MB"] = vxbench::peakMegabytes() - before;
    // This counter kind multiplies by the number of rounds itself, so the value given is that of
    // one round: 4096 x 2048 is about 8.39 Mpx.
    state.counters["Mpx_per_s"] = benchmark::Counter(double(image->width) * image->height * 1e-6,
                                                     benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BridgeExportExamplePano)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_TiledExportAloneExamplePano(benchmark::State& state)
{
    cbl::PanoImage* image = examplePano();
    if (!image) {
        state.SkipWithError("equirect/examplepano.jpg missing");
        return;
    }
    const QString out = QString::fromStdString(workFolder() + "/alone");
    QDir().mkpath(out);
    vxbench::resetPeakMemory();
    const double before = vxbench::peakMegabytes();
    int rectW[3] = {0, 0, 0}, rectH[3] = {0, 0, 0};
    for (auto _ : state) {
        // A fresh node each round, so entries from earlier exports cannot pile up.
        QJsonObject node;
        // Uses the image's own size, the full 360 by 180 degrees and quality 80, matching the
        // settings of the bridge benchmark so that the two can be compared.
        const int written = cbl::ttiledImageExport::exportTiledImage(
            image, 0, out.toStdWString().c_str(), L"", L"examplepano", node, image->width, image->height, 0, 1, 80,
            360, -90, 90, 1, nullptr, 0, rectW, rectH);
        benchmark::DoNotOptimize(written);
    }
    state.counters["peak_growth_MB"] = vxbench::peakMegabytes() - before;
    state.counters["Mpx_per_s"] = benchmark::Counter(double(image->width) * image->height * 1e-6,
                                                     benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TiledExportAloneExamplePano)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Set unconditionally, so this benchmark runs without a display whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    cbl::startup::startEngine();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The engine is stopped before the folder is deleted, because the disk stream manager was
    // given that folder to work in.
    cbl::startup::stopEngine();
    QDir(QString::fromStdString(workFolder())).removeRecursively();
    return 0;
}
