// Tiled export of a 16000 x 8000 flat panorama held as a stream image under a budget of four
// blocks: the whole export (682 tiles of 500 px), the level scaling alone and the JPEG encoding
// alone. Peak RSS is measured from after the source is made.
// Size can be lowered with VX_BENCH_WIDTH / VX_BENCH_HEIGHT for quick runs.
#include "bench/bench_support.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/line_providers.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/interpolation/image_scale.h"
#include "engine/render/tiles/tiled_export.h"
#include "platform/system/private_folder.h"
#include <benchmark/benchmark.h>

#include <QDir>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

using cbl::VXRenderer::DiskStreamImgManager;
using cbl::VXRenderer::StreamImage;

namespace {

int envInt(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

const int kWidth = envInt("VX_BENCH_WIDTH", 16000);
const int kHeight = envInt("VX_BENCH_HEIGHT", 8000);
constexpr int kBudgetBlocks = 4;

const std::string& workFolder()
{
    static const std::string folder = [] {
        const std::string f = cbl::platform::defaultPrivateFolderPath() + "-bench-tiles";
        cbl::platform::makePrivateFolder(f);
        DiskStreamImgManager::initialize(std::wstring(f.begin(), f.end()) + L"/");
        DiskStreamImgManager::setAllowedMemoryBlocks(kBudgetBlocks);
        return f;
    }();
    return folder;
}

std::unique_ptr<StreamImage> newImage(int w, int h)
{
    auto image = std::make_unique<StreamImage>(w, h, cbl::tPixelType::pixRGBA8, 0);
    image->init();
    image->codingUnit = image->bytesPerPixel;
    DiskStreamImgManager::registerImage(image.get());
    return image;
}

// A photo-like picture: smooth gradients with fine texture, so the JPEG coder has work to do.
std::unique_ptr<StreamImage> makeSource()
{
    workFolder();
    auto image = newImage(kWidth, kHeight);
    uint32_t noise = 12345;
    for (int y = 0; y < kHeight; ++y) {
        uint8_t* row = image->getLine(y, false);
        for (int x = 0; x < kWidth; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const int n = int(noise >> 28);
            row[x * 4] = uint8_t((x * 255 / kWidth + n) & 255);
            row[x * 4 + 1] = uint8_t(((x ^ y) & 63) + 96 + n);
            row[x * 4 + 2] = uint8_t((y * 255 / kHeight + n) & 255);
            row[x * 4 + 3] = 0;
        }
        image->unlockLine(y);
    }
    return image;
}

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_TiledExportFlat(benchmark::State& state)
{
    auto source = makeSource();
    const std::wstring out = QString::fromStdString(workFolder() + "/out").toStdWString();
    vxbench::resetPeakMemory();
    const double rssBefore = vxbench::peakMegabytes();
    double total = 0;
    for (auto _ : state) {
        QJsonObject node;
        const auto start = std::chrono::steady_clock::now();
        const int ok = cbl::ttiledImageExport::exportTiledImage(source.get(), 1, out.c_str(), L"", L"bench", node,
                                                                 kWidth, kHeight, 0, 2, 90, 360, -90, 90, 1,
                                                                 nullptr, 0, nullptr, nullptr);
        total += seconds(start);
        if (!ok)
            state.SkipWithError("export failed");
    }
    const double tiles = double(cbl::totaltiles) * double(state.iterations());
    state.counters["tiles"] = cbl::totaltiles;
    state.counters["tiles_per_s"] = tiles / total;
    state.counters["MP_per_s_level1"] = double(kWidth) * kHeight * state.iterations() / total / 1e6;
    state.counters["peak_RSS_MB"] = vxbench::peakMegabytes();
    state.counters["RSS_before_MB"] = rssBefore;
    state.counters["panorama_MB"] = double(kWidth) * kHeight * 4 / 1048576.0;
    QDir(QString::fromStdString(workFolder() + "/out")).removeRecursively();
}
BENCHMARK(BM_TiledExportFlat)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_LevelScaling(benchmark::State& state)
{
    auto source = makeSource();
    double total = 0;
    for (auto _ : state) {
        auto half = newImage((kWidth + 1) / 2, (kHeight + 1) / 2);
        const auto start = std::chrono::steady_clock::now();
        cbl::tImageScale::getScaledImage(source.get(), half.get(), cbl::modeBilinear);
        total += seconds(start);
    }
    state.counters["source_MP_per_s"] = double(kWidth) * kHeight * state.iterations() / total / 1e6;
}
BENCHMARK(BM_LevelScaling)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_TileEncoding(benchmark::State& state)
{
    auto source = makeSource();
    const std::string path = workFolder() + "/enc.jpg";
    const std::wstring wpath(path.begin(), path.end());
    double total = 0;
    int64_t pixels = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int top = 0; top + 500 <= kHeight; top += 500)
            for (int left = 0; left + 500 <= kWidth; left += 500) {
                cbl::ttiledImageExport::writeJpeg(wpath.c_str(), 500, 500, 90, source.get(), cbl::getLineDSImage,
                                                  cbl::unlockLineDS, cbl::tPixelType::pixRGBA8, left, top, nullptr);
                pixels += 500 * 500;
            }
        total += seconds(start);
    }
    state.counters["encode_MP_per_s"] = double(pixels) / total / 1e6;
    state.counters["tiles_per_s"] = double(pixels) / (500.0 * 500.0) / total;
    std::remove(path.c_str());
}
BENCHMARK(BM_TileEncoding)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
