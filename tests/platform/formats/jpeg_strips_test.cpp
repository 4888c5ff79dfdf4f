// Large JPEG saves are encoded in strips joined by restart markers: the file must be one valid
// baseline scan that decodes, without a warning, to exactly the pixels of a one-pass encode with
// the same tables, keep its metadata, and a failed row must fail the save and keep the old file.
#include "fixtures.h"
#include "format_host.h"

#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>

using namespace vxtest;

namespace {

// Opaque host pixels (B, G, R, inverted alpha) with edges and noise, so every block has detail.
TestImage detailedImage(int w, int h)
{
    TestImage img(w, h, 4);
    uint32_t seed = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            uint8_t* q = img.line(y) + 4 * x;
            q[0] = uint8_t((x * 3 + (seed >> 28)) & 0xff);
            q[1] = uint8_t(((x / 7 + y / 5) % 2) * 200 + (seed >> 29));
            q[2] = uint8_t((y * 255) / (h - 1));
            q[3] = 0;
        }
    return img;
}

struct Decoded {
    int width = 0, height = 0;
    unsigned restartInterval = 0;
    long warnings = 0;
    std::vector<uint8_t> rgb;
};

struct TestErrors {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

bool decode(const std::vector<uint8_t>& file, Decoded& out)
{
    jpeg_decompress_struct d;
    TestErrors err;
    d.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<TestErrors*>(c->err)->jump, 1); };
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&d);
        return false;
    }
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&d, TRUE);
    jpeg_start_decompress(&d);
    out.width = int(d.output_width);
    out.height = int(d.output_height);
    out.restartInterval = d.restart_interval;
    out.rgb.assign(size_t(out.width) * size_t(out.height) * 3, 0);
    while (d.output_scanline < d.output_height) {
        JSAMPROW row = out.rgb.data() + size_t(d.output_scanline) * size_t(out.width) * 3;
        jpeg_read_scanlines(&d, &row, 1);
    }
    jpeg_finish_decompress(&d);
    out.warnings = err.mgr.num_warnings;
    jpeg_destroy_decompress(&d);
    return true;
}

// src encoded in one pass with the quantisation and sampling of the file `like`, no restarts.
std::vector<uint8_t> onePassLike(const std::vector<uint8_t>& like, TestImage& src)
{
    jpeg_decompress_struct d;
    jpeg_compress_struct c;
    jpeg_error_mgr derr, cerr;
    d.err = jpeg_std_error(&derr);
    c.err = jpeg_std_error(&cerr);
    jpeg_create_decompress(&d);
    jpeg_create_compress(&c);
    jpeg_mem_src(&d, like.data(), static_cast<unsigned long>(like.size()));
    jpeg_read_header(&d, TRUE);
    unsigned char* buf = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &buf, &size);
    c.in_color_space = JCS_RGB;
    c.input_components = 3;
    jpeg_set_defaults(&c);
    jpeg_copy_critical_parameters(&d, &c); // made for transcoding: it takes the file's colour space as input
    c.in_color_space = JCS_RGB;
    c.input_components = 3;
    c.restart_interval = 0;
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> rgb(size_t(src.width) * 3);
    for (int y = 0; y < src.height; ++y) {
        const uint8_t* p = src.line(y);
        for (int x = 0; x < src.width; ++x) {
            rgb[size_t(x) * 3] = p[4 * x + 2];
            rgb[size_t(x) * 3 + 1] = p[4 * x + 1];
            rgb[size_t(x) * 3 + 2] = p[4 * x];
        }
        JSAMPROW row = rgb.data();
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    jpeg_destroy_decompress(&d);
    std::vector<uint8_t> out(buf, buf + size);
    std::free(buf);
    return out;
}

// The restart markers after the scan header, in order of appearance.
std::vector<int> restartMarkers(const std::vector<uint8_t>& j)
{
    size_t i = 2;
    while (i + 4 <= j.size() && !(j[i] == 0xFF && j[i + 1] == 0xDA))
        i += 2 + (size_t(j[i + 2]) << 8 | j[i + 3]);
    std::vector<int> found;
    for (i += 2; i + 1 < j.size(); ++i)
        if (j[i] == 0xFF && j[i + 1] >= 0xD0 && j[i + 1] <= 0xD7)
            found.push_back(j[i + 1] - 0xD0);
    return found;
}

TEST(JpegStrips, LargeSavesDecodeToTheOnePassPixels)
{
    const struct {
        int w, h;
    } cases[] = {
        {1031, 1037}, // odd sides: a partial last MCU column and a short last strip
        {1024, 1024}, // strips end exactly at the bottom
        {4100, 256},  // the fewest rows that are striped, a wide interval
    };
    const auto& f = formatNamed("JPEG Image");
    const std::string xmp = sampleXmp();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        TestImage src = detailedImage(c.w, c.h);
        const std::string path = tempDir() + "/striped.jpg";
        SaveInput in;
        in.xmp = xmp.c_str();
        ASSERT_EQ(save(f, path, src, in), 1);
        const std::vector<uint8_t> file = readFile(path);

        Decoded striped, plain;
        ASSERT_TRUE(decode(file, striped));
        EXPECT_EQ(striped.width, c.w);
        EXPECT_EQ(striped.height, c.h);
        EXPECT_EQ(striped.warnings, 0) << "a decoder met damaged data";
        const int mcuRowsPerStrip = 4, strips = (c.h + 63) / 64;
        EXPECT_EQ(striped.restartInterval, unsigned((c.w + 15) / 16 * mcuRowsPerStrip));
        const std::vector<int> markers = restartMarkers(file);
        ASSERT_EQ(markers.size(), size_t(strips - 1));
        for (size_t k = 0; k < markers.size(); ++k)
            EXPECT_EQ(markers[k], int(k % 8)) << "marker " << k;

        ASSERT_TRUE(decode(onePassLike(file, src), plain));
        ASSERT_EQ(plain.rgb.size(), striped.rgb.size());
        EXPECT_TRUE(plain.rgb == striped.rgb) << "decoded pixels differ from the one-pass encode";
        EXPECT_EQ(readXmp(f, path), xmp);
    }
}

TEST(JpegStrips, ARowThatCannotBeReadFailsTheSaveAndKeepsTheOldFile)
{
    const auto& f = formatNamed("JPEG Image");
    const std::string path = tempDir() + "/kept.jpg";
    const std::vector<uint8_t> old = {'o', 'l', 'd'};
    for (const int failingRow : {0, 63, 64, 700, 1036}) {
        SCOPED_TRACE(testing::Message() << "row " << failingRow);
        writeFile(path, old);
        TestImage src = detailedImage(1031, 1037);
        struct Source {
            TestImage* image;
            int failingRow;
        } source{&src, failingRow};
        const std::wstring wpath(path.begin(), path.end());
        cbl::_FormatRecord rec = defaultRecord();
        rec.path = wpath.c_str();
        rec.filePixelType = rec.pixelType = rec.dataPixelType = src.type;
        rec.width = src.width;
        rec.height = src.height;
        rec.xResolution = rec.yResolution = 72 << 16;
        rec.readLineProc = [](void* ctx, int y) -> void* {
            auto* s = static_cast<Source*>(ctx);
            return y == s->failingRow ? nullptr : s->image->line(y);
        };
        rec.readLineContext = &source;
        int32_t noIcc = 0;
        rec.iccLength = &noIcc;
        EXPECT_NE(call(f, cbl::format::kWrite, &rec), 1);
        EXPECT_EQ(readFile(path), old);
    }
}

} // namespace
