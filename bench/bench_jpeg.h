#pragma once
// The gradient JPEG the decoding benchmarks read, written once with plain libjpeg.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace vxbench {

// Writes a w x h RGB gradient at quality 90 to path and gives path back.
inline std::string writeGradientJpeg(const std::string& path, int w, int h)
{
    jpeg_compress_struct c;
    jpeg_error_mgr e;
    c.err = jpeg_std_error(&e);
    jpeg_create_compress(&c);
    FILE* f = std::fopen(path.c_str(), "wb");
    jpeg_stdio_dest(&c, f);
    c.image_width = JDIMENSION(w);
    c.image_height = JDIMENSION(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> row(size_t(w) * 3);
    JSAMPROW r = row.data();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            row[3 * size_t(x)] = uint8_t(x * 255 / w);
            row[3 * size_t(x) + 1] = uint8_t(y * 255 / h);
            row[3 * size_t(x) + 2] = uint8_t((x ^ y) & 0xff);
        }
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(f);
    return path;
}

} // namespace vxbench
