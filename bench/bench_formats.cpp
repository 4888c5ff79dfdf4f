// Format plug-in throughput: JPEG decode into RGBA8 against plain libjpeg-turbo on one
// synthetic 24 MP file, and 16-bit TIFF read and write in MB/s.
#include "bench/bench_jpeg.h"
#include "bench/bench_support.h"
#include "engine/imaging/formats/format_record.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

// Calls the format plug-in through its C-style entry points and compares its JPEG decoding with a
// direct libjpeg loop over the same file. record() starts a request, the benchmark adds size,
// pixel type and line callback, and entry() finds the function to call. The callback line() gives
// the plug-in row addresses inside an Image, for reading and writing alike. The TIFF benchmark
// uses the same path in both directions.
constexpr int kW = 6000, kH = 4000;

cbl::FormatEntry entry(int index)
{
    // The library is opened once and stays open. Index 1 has no number in its symbol: 1 gives
    // IOEntry, 4 gives IOEntry4.
    static void* lib = vxbench::openPlugin("stdformats.fmx");
    return vxbench::entryOf(lib, index == 1 ? "IOEntry" : "IOEntry" + std::to_string(index));
}

// A tightly packed pixel buffer; bpp counts bytes per pixel, 4 for the JPEG runs and 8 for the
// TIFF ones.
struct Image {
    int w, h, bpp;
    std::vector<uint8_t> px;
};

void* line(void* c, int y)
{
    auto* i = static_cast<Image*>(c);
    // The size_t cast comes first so that the product is not computed in int. With 4000 pixels of
    // 8 bytes, row 2 starts at byte 64,000.
    return i->px.data() + size_t(y) * i->w * i->bpp;
}

const std::string& jpegFile()
{
    // Written on first use and shared by both JPEG benchmarks, before either one's loop begins.
    static const std::string path = vxbench::writeGradientJpeg(vxbench::scratchPath("vx_bench_24mp.jpg"), kW, kH);
    return path;
}

cbl::_FormatRecord record(const std::wstring& path)
{
    cbl::_FormatRecord r{};
    // The record borrows the string's buffer, so path must outlive it; the callers keep theirs in
    // a named variable.
    r.path = path.c_str();
    r.dataPixelType = 4;
    return r;
}

void BM_JpegDecodePlugin(benchmark::State& state)
{
    const std::string& p = jpegFile();
    const std::wstring wp(p.begin(), p.end());
    Image img{kW, kH, 4, std::vector<uint8_t>(size_t(kW) * kH * 4)};
    for (auto _ : state) {
        cbl::_FormatRecord r = record(wp);
        r.pixelType = 4;
        r.width = kW;
        r.height = kH;
        r.writeLineProc = line;
        r.writeLineContext = &img;
        // The outcome comes back through io. It starts at 0, so a call that leaves it untouched
        // counts as failed.
        int64_t io = 0;
        entry(4)(cbl::format::kRead, &r, &io);
        if (io != 1)
            state.SkipWithError("load failed");
    }
    state.counters["MP/s"] = benchmark::Counter(double(kW) * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_JpegDecodePlugin)->Unit(benchmark::kMillisecond);

void BM_JpegDecodeLibjpeg(benchmark::State& state)
{
    const std::string& p = jpegFile();
    std::vector<uint8_t> px(size_t(kW) * kH * 4);
    for (auto _ : state) {
        jpeg_decompress_struct d;
        jpeg_error_mgr e;
        // The error handler must be in place before the decompressor is created, since creation
        // can already report errors through it.
        d.err = jpeg_std_error(&e);
        jpeg_create_decompress(&d);
        FILE* f = std::fopen(p.c_str(), "rb");
        jpeg_stdio_src(&d, f);
        jpeg_read_header(&d, TRUE);
        // Set after the header, which puts in the defaults, and before decoding starts. This
        // libjpeg-turbo extension writes four bytes per pixel, as much as the plug-in run stores.
        d.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&d);
        while (d.output_scanline < d.output_height) {
            // output_scanline is advanced by jpeg_read_scanlines, so each turn points at the next
            // free row.
            JSAMPROW r = px.data() + size_t(d.output_scanline) * kW * 4;
            jpeg_read_scanlines(&d, &r, 1);
        }
        jpeg_finish_decompress(&d);
        jpeg_destroy_decompress(&d);
        std::fclose(f);
    }
    state.counters["MP/s"] = benchmark::Counter(double(kW) * kH / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_JpegDecodeLibjpeg)->Unit(benchmark::kMillisecond);

void BM_Tiff16(benchmark::State& state)
{
    const bool write = state.range(0) == 1;
    const int w = 4000, h = 3000;
    const std::string p = vxbench::scratchPath("vx_bench_16.tif");
    const std::wstring wp(p.begin(), p.end());
    Image img{w, h, 8, std::vector<uint8_t>(size_t(w) * h * 8)};
    for (size_t i = 0; i < img.px.size(); ++i)
        img.px[i] = uint8_t(i * 31 >> 3);
    // Serves both modes: writing times this call, while reading uses it once before the loop to
    // create the file.
    auto save = [&] {
        cbl::_FormatRecord r = record(wp);
        r.pixelType = r.dataPixelType = 4096;
        r.width = w;
        r.height = h;
        r.readLineProc = line;
        r.readLineContext = &img;
        int64_t io = 0;
        entry(1)(cbl::format::kWrite, &r, &io);
        return io != 0;
    };
    if (!write && !save())
        state.SkipWithError("save failed");
    for (auto _ : state) {
        if (write) {
            if (!save())
                state.SkipWithError("save failed");
        } else {
            cbl::_FormatRecord r = record(wp);
            r.pixelType = 4096;
            r.width = w;
            r.height = h;
            r.writeLineProc = line;
            r.writeLineContext = &img;
            int64_t io = 0;
            entry(1)(cbl::format::kRead, &r, &io);
        }
    }
    // Counts the 96,000,000 bytes of pixels in memory per iteration, not the size of the file.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(img.px.size()));
    std::remove(p.c_str());
}
BENCHMARK(BM_Tiff16)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
