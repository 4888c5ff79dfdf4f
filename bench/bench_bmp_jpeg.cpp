// The program's own BMP files against plain fwrite/fread of the same bytes (24 MP RGBA16),
// and its JPEG reader against plain libjpeg-turbo decoding (24 MP RGB).
#include "bench/bench_jpeg.h"
#include "bench/bench_support.h"
#include "engine/imaging/buffers/base_image.h"
#include "engine/imaging/formats/bmp_io.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int kW = 6000, kH = 4000;

std::wstring wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// Built on first use and shared by the four BMP benchmarks, which only read it: 6000 * 4000 * 8 =
// 192,000,000 bytes.
cbl::BaseImage& image16()
{
    static cbl::BaseImage* image = [] {
        auto* img = new cbl::BaseImage(kW, kH, cbl::tPixelType::pixRGBA16);
        // The sum wraps at 256, and each row is the one before plus one, so neighbouring rows
        // differ: byte 10 of row 200 is 70 + 200 = 270, stored as 14.
        for (int y = 0; y < kH; ++y)
            for (size_t i = 0; i < size_t(kW) * 8; ++i)
                img->rows[y][i] = uint8_t(i * 7 + size_t(y));
        return img;
    }();
    return *image;
}

// First touches of fresh pages are not what is measured.
void touch(cbl::BaseImage& image)
{
    // Writing makes the system back each page with real memory, which a mere read need not do.
    // Only the pixels of a row are cleared, not its padding.
    for (int y = 0; y < image.height; ++y)
        std::memset(image.rows[y], 0, size_t(image.width) * size_t(image.bytesPerPixel));
}

// The pixels plus a header of 54 bytes, 192,000,054 in all; both the BMP runs and the plain ones
// are rated by this figure.
const double kBmpBytes = double(kW) * kH * 8 + 54;

void setRate(benchmark::State& state)
{
    state.counters["MB/s"] = benchmark::Counter(kBmpBytes / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peakMB"] = vxbench::peakMegabytes();
}

void BM_BmpWrite(benchmark::State& state)
{
    cbl::BaseImage& image = image16();
    const std::wstring path = wide(vxbench::scratchPath("vx_bench_bmp.bmp"));
    for (auto _ : state)
        benchmark::DoNotOptimize(cbl::BmpIO::saveAsRGBBMP(&image, path.c_str()));
    setRate(state);
}

void BM_FwriteSameBytes(benchmark::State& state)
{
    cbl::BaseImage& image = image16();
    const std::string path = vxbench::scratchPath("vx_bench_raw.bmp");
    // The remaining 52 bytes are zero. Only the amount written matters here, as this file is never
    // opened as a picture.
    unsigned char header[54] = {'B', 'M'};
    for (auto _ : state) {
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(header, sizeof header, 1, f);
        // From the last row to the first, as BMP files store them. A row of 48,000 bytes is a
        // multiple of 4, so it needs no padding to match the format.
        for (int y = kH - 1; y >= 0; --y)
            std::fwrite(image.rows[y], size_t(kW) * 8, 1, f);
        std::fclose(f);
    }
    setRate(state);
}

void BM_BmpRead(benchmark::State& state)
{
    cbl::BaseImage& image = image16();
    const std::wstring path = wide(vxbench::scratchPath("vx_bench_bmp.bmp"));
    // The file is written here, before the timing, so that this benchmark also works when a filter
    // runs it alone.
    cbl::BmpIO::saveAsRGBBMP(&image, path.c_str());
    // The target is allocated and touched once and then reused, so the loop times neither the
    // allocation nor page faults.
    cbl::BaseImage back(kW, kH, cbl::tPixelType::pixRGBA16);
    touch(back);
    for (auto _ : state)
        benchmark::DoNotOptimize(cbl::BmpIO::readRGBImage(static_cast<cbl::tbaseImageData*>(&back), path.c_str()));
    setRate(state);
}

void BM_FreadSameBytes(benchmark::State& state)
{
    cbl::BaseImage& image = image16();
    const std::string path = vxbench::scratchPath("vx_bench_bmp.bmp");
    // Writes the same file as BM_BmpRead, so both read identical bytes from the same path.
    cbl::BmpIO::saveAsRGBBMP(&image, wide(path).c_str());
    cbl::BaseImage back(kW, kH, cbl::tPixelType::pixRGBA16);
    touch(back);
    unsigned char header[54];
    for (auto _ : state) {
        FILE* f = std::fopen(path.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(header, sizeof header, 1, f));
        for (int y = kH - 1; y >= 0; --y)
            benchmark::DoNotOptimize(std::fread(back.rows[y], size_t(kW) * 8, 1, f));
        std::fclose(f);
    }
    setRate(state);
}

const std::string& jpegFile()
{
    // The static has the JPEG encoded once per process, outside the timed loops, and lets both
    // JPEG benchmarks decode the same file. It also keeps the returned reference valid.
    static const std::string path = vxbench::writeGradientJpeg(vxbench::scratchPath("vx_bench_readjpg.jpg"), kW, kH);
    return path;
}

void setPixelRate(benchmark::State& state)
{
    state.counters["MP/s"] = benchmark::Counter(double(kW) * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peakMB"] = vxbench::peakMegabytes();
}

void BM_ReadJpg(benchmark::State& state)
{
    const std::wstring path = wide(jpegFile());
    cbl::BaseImage image(kW, kH, cbl::tPixelType::pixRGBA8);
    touch(image);
    for (auto _ : state)
        benchmark::DoNotOptimize(cbl::BmpIO::readJPG(&image, path.c_str(), nullptr));
    setPixelRate(state);
}

void BM_PlainLibjpeg(benchmark::State& state)
{
    const std::string& path = jpegFile();
    // Three bytes per pixel, 72,000,000 in all. The vector zeroes its memory, which does the work
    // of touch here.
    std::vector<uint8_t> rgb(size_t(kW) * kH * 3);
    for (auto _ : state) {
        FILE* f = std::fopen(path.c_str(), "rb");
        jpeg_decompress_struct d;
        jpeg_error_mgr e;
        // The error handler must be in place before the decompressor is created, since creating it
        // can already report errors. The standard handler ends the process on a fatal one.
        d.err = jpeg_std_error(&e);
        jpeg_create_decompress(&d);
        jpeg_stdio_src(&d, f);
        jpeg_read_header(&d, TRUE);
        jpeg_start_decompress(&d);
        // jpeg_read_scanlines advances output_scanline itself, which moves the target row and ends
        // the loop. The offsets fit only an image kW wide with three components, which is what
        // jpegFile provides.
        while (d.output_scanline < d.output_height) {
            JSAMPROW r = rgb.data() + size_t(d.output_scanline) * kW * 3;
            jpeg_read_scanlines(&d, &r, 1);
        }
        // Finishing is allowed only after all scanlines have been read; destroying then frees the
        // decompressor's memory, so iterations don't pile it up.
        jpeg_finish_decompress(&d);
        jpeg_destroy_decompress(&d);
        std::fclose(f);
    }
    setPixelRate(state);
}

} // namespace

// Real time is used because waiting for the disk takes no CPU time; rates based on CPU time would
// come out too high.
BENCHMARK(BM_BmpWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FwriteSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BmpRead)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FreadSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadJpg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainLibjpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
