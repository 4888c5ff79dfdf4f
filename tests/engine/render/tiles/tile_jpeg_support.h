/*
 * Gives tests the pixels or the raw bytes of a written tile. decodeJpeg runs libjpeg on a file and
 * fills a Decoded with packed 8-bit RGB, whose at() addresses single pixels; fileBytes reads a
 * file unchanged, for marker and byte-for-byte checks.
 */
#pragma once
// Decoding the tiles the export writes, with libjpeg itself.
#include <gtest/gtest.h>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace vxtest {

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb; // R, G, B per pixel

    // Rows have no padding: in an image 5 pixels wide, (2, 1) starts at byte (1 * 5 + 2) * 3 = 21.
    const uint8_t* at(int x, int y) const { return &rgb[(size_t(y) * width + x) * 3]; }
};

// False means the file could not be opened, and out is then untouched.
inline bool decodeJpeg(const std::string& path, Decoded& out)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    jpeg_read_header(&cinfo, TRUE);
    // libjpeg takes the output format only between reading the header and starting decompression.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    out.width = int(cinfo.output_width);
    out.height = int(cinfo.output_height);
    out.rgb.assign(size_t(out.width) * out.height * 3, 0);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = &out.rgb[size_t(cinfo.output_scanline) * out.width * 3];
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(f);
    return true;
}

inline std::vector<uint8_t> fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace vxtest
