// Automatic crop and fisheye circles: detectFisheyeCrop for one group of eight 1600 x 1200
// working copies (megapixels of working copies per second), and calcCrop for the layout of
// the 22 views of the synthetic sphere set (a horizon row of 8, rows of 6 at +-45 degrees,
// zenith and nadir; 70 degrees wide, 300 x 200 working copies). Milliseconds per call.
#include "engine/document/multirow/panorama_orientation.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/registration/crop_detection.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

using namespace cbl;

namespace {

// Draws a bright disc on a dark ground with seeded noise, so each seed gives the same image on
// every run. The caller receives a newly allocated image.
PanoImage* disc(int width, int height, unsigned seed)
{
    auto* image = new PanoImage(width, height, tPixelType::pixRGBA8);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        unsigned char* p = image->rows[y];
        for (int x = 0; x < width; ++x, p += 4) {
            // Distance from the disc centre in units of its radius. The centre (820, 590) is
            // slightly off the middle of a 1600 x 1200 image, and the radius of 560 keeps the
            // whole disc inside it.
            const double r = std::hypot(x - 820.0, y - 590.0) / 560.0;
            // Brightness falls from 180 at the centre to 90 at the rim, then drops to 0, which
            // leaves a clear edge. The noise adds 0 to 8 everywhere.
            const int level = r <= 1.0 ? static_cast<int>(180.0 * (1.0 - 0.5 * r * r)) : 0;
            p[0] = p[1] = p[2] = static_cast<unsigned char>(std::min(255, level + static_cast<int>(random() % 9)));
            p[3] = 0;
        }
    }
    return image;
}

void BM_DetectFisheyeCrop(benchmark::State& state)
{
    std::vector<std::unique_ptr<InputImage>> owned;
    InputImages images;
    for (int i = 0; i < 8; ++i) {
        owned.push_back(std::make_unique<InputImage>());
        owned.back()->workImage = disc(1600, 1200, i);
        images.push_back(owned.back().get());
    }
    for (auto _ : state) {
        // Every pass starts from the same radius, so a result stored by the previous pass cannot
        // influence the next one.
        for (InputImage* image : images)
            image->projection.radius = -1.0;
        CropDetection::detectFisheyeCrop(images);
    }
    state.counters["MP/s"] =
        benchmark::Counter(8.0 * 1600 * 1200 / 1e6 * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_CalcCropSphere(benchmark::State& state)
{
    // Owns the views; the second vector only holds plain pointers to them, so this one must
    // outlive every use of it.
    std::vector<std::unique_ptr<InputImage>> owned;
    std::vector<InputImage*> images;
    auto add = [&](double yaw, double pitch) {
        owned.push_back(std::make_unique<InputImage>());
        InputImage* image = owned.back().get();
        image->workImage = new PanoImage(300, 200, tPixelType::pixRGBA8);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x) {
                unsigned char* p = image->workImage->rows[y] + 4 * x;
                p[0] = p[1] = p[2] = 128;
                p[3] = 0;
            }
        image->projection.yaw = yaw;
        image->projection.pitch = pitch;
        image->projection.hFov = 70.0;
        images.push_back(image);
    };
    for (int k = 0; k < 8; ++k)
        add(45.0 * k, 0.0);
    // The lower row is turned by half a step against the upper one: yaw 0, 60, 120 and so on
    // above, 30, 90, 150 below.
    for (int k = 0; k < 6; ++k) {
        add(60.0 * k, 45.0);
        add(60.0 * k + 30.0, -45.0);
    }
    add(0.0, 90.0);
    add(0.0, -90.0);
    // Receives the address of the vector, so it is built after the last view was added and the
    // vector has to stay in place while it is used.
    PanoramaOrientation orientation(&images);
    _tFOVSection section;
    for (auto _ : state)
        orientation.calcCrop(section, 0, true);
}

} // namespace

BENCHMARK(BM_DetectFisheyeCrop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcCropSphere)->Unit(benchmark::kMillisecond);
