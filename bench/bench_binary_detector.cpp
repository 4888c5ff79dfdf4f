// The binary detector on real photographs, one core: time per image, features, keypoints/s,
// MP/s, the pyramid's and the contrast map's shares and the image memory held at once.
#include "bench/bench_support.h"
#include "engine/features/orb_detector.h"
#include "engine/imaging/editing/pano_image.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

using namespace cbl::VXDetection;

namespace {

std::string dataDir()
{
    const char* env = std::getenv("VX_TEST_DATA");
    // An empty VX_TEST_DATA counts as unset, so the built-in folder is used then too.
    return env && *env ? env : VX_BENCH_DATA;
}

// The luminance grey image of a photo, as the driver hands it over; null when missing.
std::unique_ptr<byteImage> greyOf(const std::string& relative)
{
    const QImage photo = QImage(QString::fromStdString(dataDir() + "/" + relative)).convertToFormat(QImage::Format_RGB32);
    // A photo that is missing or can't be decoded loads as a null QImage, and converting it leaves
    // it null, so this one test covers both cases.
    if (photo.isNull())
        return nullptr;
    cbl::PanoImage image(photo.width(), photo.height(), cbl::tPixelType::pixRGBA8);
    // The copy goes row by row because the two images may pad their rows differently. Format_RGB32
    // holds 4 bytes per pixel, so width * 4 bytes are one row without padding.
    for (int y = 0; y < photo.height(); ++y)
        std::memcpy(image.row<cbl::pixRGBA8>(y), photo.constScanLine(y), size_t(photo.width()) * 4);
    return std::unique_ptr<byteImage>(image.tobyteImage(true));
}

void BM_BinaryDetector(benchmark::State& state, const char* relative)
{
    auto grey = greyOf(relative);
    if (!grey) {
        state.SkipWithError("test photo missing (set VX_TEST_DATA)");
        return;
    }
    vxbench::resetPeakMemory();
    const double base = vxbench::peakMegabytes();
    // sum adds up all iterations while one holds the latest. The percentages divide sums by sums,
    // so the number of iterations cancels out.
    BinaryDetectionStats sum, one;
    size_t features = 0;
    for (auto _ : state) {
        FeaturesList list;
        // List and detector are made anew in each iteration, so the time includes building and
        // freeing them.
        WORBDetector det(2560);
        det.detect(list, *grey, 1.0, &one);
        features = list.size();
        sum.pyramidMs += one.pyramidMs;
        sum.contrastMs += one.contrastMs;
        sum.cornersMs += one.cornersMs;
        sum.describeMs += one.describeMs;
    }
    const double total = sum.pyramidMs + sum.contrastMs + sum.cornersMs + sum.describeMs;
    const double pixels = double(grey->width) * grey->height;
    state.counters["features"] = double(features);
    // An iteration-invariant rate is the value times the iterations over the elapsed time: 2000
    // features at 50 ms per pass give 40000 per second.
    state.counters["keypoints/s"] = benchmark::Counter(double(features), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MP/s"] = benchmark::Counter(pixels * 1e-6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pyramid%"] = 100.0 * sum.pyramidMs / total;
    state.counters["contrast%"] = 100.0 * sum.contrastMs / total;
    state.counters["corners%"] = 100.0 * sum.cornersMs / total;
    state.counters["describe%"] = 100.0 * sum.describeMs / total;
    state.counters["imagesMB"] = double(one.peakImageBytes) / (1024.0 * 1024.0);
    // The base was read after the photo had been loaded, so this is the growth during detection.
    state.counters["peakMB+"] = vxbench::peakMegabytes() - base;
}
BENCHMARK_CAPTURE(BM_BinaryDetector, view00_1200x800, "synthetic/sphere/view00.jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BinaryDetector, weir_1333x750, "real/weir/weir_1.jpg")->Unit(benchmark::kMillisecond);

} // namespace
