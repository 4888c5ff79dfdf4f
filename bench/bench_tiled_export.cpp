// Tiled export of a 16000 x 8000 panorama held as a stream image under a budget of four blocks:
// the whole flat export (682 tiles of 500 px), the whole cube export (510 tiles of 637 px, faces
// 5092 to 637), the level scaling alone, the JPEG encoding alone, the cube tiles of one face
// rendered and encoded one by one, and the partial-panorama tile test. Peak RSS is measured from
// after the source is made; the pool runs one worker per core.
// Size can be lowered with VX_BENCH_WIDTH / VX_BENCH_HEIGHT for quick runs; VX_BENCH_BLOCKS sets the
// stream budget and VX_BENCH_WORKERS the pool size of the cube face benchmark.
#include "bench/bench_support.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/line_providers.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/interpolation/image_scale.h"
#include "engine/render/panorama_transform.h"
#include "engine/render/tiles/cube_faces.h"
#include "engine/render/tiles/tiled_export.h"
#include "platform/system/private_folder.h"
#include <benchmark/benchmark.h>

#include <QDir>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

using cbl::VXRenderer::DiskStreamImgManager;
using cbl::VXRenderer::StreamImage;

namespace {

// Builds a synthetic panorama as a stream image and runs the export over it, whole and in parts,
// so that scaling, rendering and encoding can be weighed against the total. workFolder has to run
// before a stream image is made, as it sets up the block manager; makeSource sees to that. The
// benchmarks that handle images add just the measured calls to a total of seconds, and their
// counters divide pixels or tiles by it, so setup inside a loop stays out of the rates. The cube
// export and the cube face run also start the shared thread pool first and stop it afterwards.
int envInt(const char* name, int fallback)
{
    const char* v = std::getenv(name);
    // An unset or empty variable gives the fallback; text that does not begin with a number gives
    // 0 from atoi.
    return v && *v ? std::atoi(v) : fallback;
}

const int kWidth = envInt("VX_BENCH_WIDTH", 16000);
const int kHeight = envInt("VX_BENCH_HEIGHT", 8000);
const int kBudgetBlocks = envInt("VX_BENCH_BLOCKS", 4);

const std::string& workFolder()
{
    // The static's initialiser runs once, so the manager is set up on the first call and later
    // calls just return the path.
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
    // The manager receives a bare pointer; the unique_ptr returned here remains the owner.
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
            // Unsigned arithmetic wraps modulo 2^32, and the fixed start value gives the same
            // picture in every run. The top four bits become noise of 0 to 15.
            noise = noise * 1664525u + 1013904223u;
            const int n = int(noise >> 28);
            // The mask wraps the sum instead of clamping it: 254 + 15 = 269 is stored as 13. Green
            // needs no mask, as it reaches 63 + 96 + 15 = 174 at most.
            row[x * 4] = uint8_t((x * 255 / kWidth + n) & 255);
            row[x * 4 + 1] = uint8_t(((x ^ y) & 63) + 96 + n);
            row[x * 4 + 2] = uint8_t((y * 255 / kHeight + n) & 255);
            row[x * 4 + 3] = 0;
        }
        // Each line is unlocked before the next is fetched, so the fill holds one line at a time.
        image->unlockLine(y);
    }
    return image;
}

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The whole export of the source in a layout; tiles per second, peak memory and stream blocks.
void runExport(benchmark::State& state, int layout)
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
                                                                 kWidth, kHeight, 0, layout, 90, 360, -90, 90, 1,
                                                                 nullptr, 0, nullptr, nullptr);
        total += seconds(start);
        if (!ok)
            state.SkipWithError("export failed");
    }
    // totaltiles is read once, after the loop, and taken as the count of a single export: 682
    // tiles over 2 iterations in 100 s give 13.64 per second.
    const double tiles = double(cbl::totaltiles) * double(state.iterations());
    state.counters["tiles"] = cbl::totaltiles;
    state.counters["tiles_per_s"] = tiles / total;
    // Counts the full-size level alone, not the smaller ones made from it: 128 megapixels twice in
    // 64 s give 4 per second.
    state.counters["MP_per_s_level1"] = double(kWidth) * kHeight * state.iterations() / total / 1e6;
    state.counters["peak_blocks"] = DiskStreamImgManager::peakBlocksInMemory.load();
    state.counters["over_budget_loads"] = double(DiskStreamImgManager::overBudgetLoads.load());
    state.counters["peak_RSS_MB"] = vxbench::peakMegabytes();
    state.counters["RSS_before_MB"] = rssBefore;
    state.counters["panorama_MB"] = double(kWidth) * kHeight * 4 / 1048576.0;
    QDir(QString::fromStdString(workFolder() + "/out")).removeRecursively();
}

void BM_TiledExportFlat(benchmark::State& state)
{
    // Layout 2 is the flat export; the cube run passes 1.
    runExport(state, 2);
}
BENCHMARK(BM_TiledExportFlat)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_LevelScaling(benchmark::State& state)
{
    auto source = makeSource();
    double total = 0;
    for (auto _ : state) {
        // Halves round up, so 5 pixels become 3. The target is made before the clock starts and
        // freed after it has been read.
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
        // Whole tiles alone are encoded: 16000 x 8000 gives 32 x 16 = 512, while a remainder at
        // the right or bottom is left out.
        for (int top = 0; top + 500 <= kHeight; top += 500)
            for (int left = 0; left + 500 <= kWidth; left += 500) {
                // The tiles all go to one path, so a single file is left to remove at the end.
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

// The cube tiles render on the pool: one worker per core.
void BM_TiledExportCube(benchmark::State& state)
{
    cbl::ThreadPool::pool.start();
    runExport(state, 1);
    cbl::ThreadPool::pool.stop();
    state.counters["workers"] = std::thread::hardware_concurrency();
}
BENCHMARK(BM_TiledExportCube)->Unit(benchmark::kMillisecond)->Iterations(1);

// The level-1 front face as the export renders it, a tile row at a time, with each tile encoded
// from the row; rendering and encoding timed apart.
void BM_CubeFaceTiles(benchmark::State& state)
{
    auto source = makeSource();
    cbl::ThreadPool::pool.start(envInt("VX_BENCH_WORKERS", 0));
    const double f = kWidth / (2 * M_PI);
    // A 90 degree face is 2f / tan 45 wide, where f is the panorama's pixels per radian: 16000 /
    // 2π = 2546.48, which truncates to a face of 5092.
    const int faceSize = int(2 * f / std::tan(M_PI / 4));
    // (5092 + 7) / 8 = 637, so eight tiles span the face and the last is 5092 - 7 x 637 = 633
    // wide. Small faces keep tiles of at least 480.
    const int tileSize = std::max(480, (faceSize + 7) / 8);
    // The section's angles are in radians, while the camera's field of view below is in degrees.
    cbl::_tFOVSection section{0, 2 * M_PI, -M_PI / 2, M_PI / 2};
    cbl::PanoramaTransform view(source.get(), 1, section, cbl::transSpherical, nullptr, nullptr, nullptr);
    view.width = view.height = faceSize;
    view.camera.yaw = view.camera.pitch = view.camera.roll = 0;
    view.camera.fov = 90;
    const std::string path = workFolder() + "/face.jpg";
    const std::wstring wpath(path.begin(), path.end());
    // The manager keeps a running total that started before this benchmark's loop, so the
    // difference is what gets reported.
    const int64_t swappedBefore = DiskStreamImgManager::totalSwappedIn.load();
    double render = 0, encode = 0;
    int64_t pixels = 0;
    for (auto _ : state) {
        for (int top = 0; top < faceSize; top += tileSize) {
            const int h = std::min(tileSize, faceSize - top);
            // Each strip gets an image of its own, made before the render clock starts, so its
            // allocation counts in neither time.
            auto row = newImage(faceSize, h);
            auto start = std::chrono::steady_clock::now();
            view.renderInto(row.get(), {0, top, faceSize, top + h}, 0, -top, faceSize, faceSize, cbl::modeBilinear,
                            false);
            render += seconds(start);
            start = std::chrono::steady_clock::now();
            for (int left = 0; left < faceSize; left += tileSize)
                cbl::ttiledImageExport::writeJpeg(wpath.c_str(), unsigned(std::min(tileSize, faceSize - left)),
                                                  unsigned(h), 90, row.get(), cbl::getLineDSImage, cbl::unlockLineDS,
                                                  cbl::tPixelType::pixRGBA8, left, 0, nullptr);
            encode += seconds(start);
            pixels += int64_t(faceSize) * h;
        }
    }
    cbl::ThreadPool::pool.stop();
    state.counters["blocks_swapped_in"] = double(DiskStreamImgManager::totalSwappedIn.load() - swappedBefore);
    state.counters["face_size"] = faceSize;
    state.counters["render_MP_per_s"] = double(pixels) / render / 1e6;
    state.counters["encode_MP_per_s"] = double(pixels) / encode / 1e6;
    std::remove(path.c_str());
}
BENCHMARK(BM_CubeFaceTiles)->Unit(benchmark::kMillisecond)->Iterations(1);

// The tile test over the 510 positions of the 16000-pixel cube, for a partial panorama.
void BM_CubeTileTest(benchmark::State& state)
{
    // Each level is half the one before, rounded up, as from 1273 to 637. With 637-pixel tiles a
    // face takes 64 + 16 + 4 + 1 = 85 of them over the levels, and six faces make 510.
    const int faces[4] = {5092, 2546, 1273, 637};
    const int tileSize = 637;
    // The panorama is 200 degrees wide and lies between tilts of -50 and 70, converted to radians
    // for the test.
    const double P = 200 * M_PI / 180, T = -50 * M_PI / 180, B = 70 * M_PI / 180;
    int64_t tests = 0, written = 0;
    for (auto _ : state) {
        for (int fs : faces)
            for (int face = 0; face < 6; ++face)
                for (int r = 0; r * tileSize < fs; ++r)
                    for (int c = 0; c * tileSize < fs; ++c) {
                        // Tile edges are passed as fractions of the face. The last tile would
                        // overshoot, 8 x 637 / 5092 = 1.0008, so its far edge is cut to 1.
                        const bool in = cbl::cubeTileInPanorama(
                            face, double(c) * tileSize / fs, std::min(1.0, double(c + 1) * tileSize / fs),
                            double(r) * tileSize / fs, std::min(1.0, double(r + 1) * tileSize / fs), P, T, B);
                        benchmark::DoNotOptimize(in);
                        written += in;
                        ++tests;
                    }
    }
    state.counters["tests_per_export"] = double(tests) / double(state.iterations());
    state.counters["ns_per_test"] = benchmark::Counter(double(tests), benchmark::Counter::kIsRate |
                                                                          benchmark::Counter::kInvert);
    state.counters["written_fraction"] = double(written) / double(tests);
}
BENCHMARK(BM_CubeTileTest);

} // namespace
