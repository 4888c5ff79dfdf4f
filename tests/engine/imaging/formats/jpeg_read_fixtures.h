#pragma once
// JPEG files made with libjpeg-turbo for the reader tests.
#include <QFile>
#include <QString>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace jpegtest {

struct Marker {
    int code; // JPEG_APP0 + n
    std::vector<unsigned char> bytes;
};

// Every pixel gets the same samples (1, 3 or 4 components), so lossy coding keeps them close.
inline bool writeJpeg(const QString& path, int width, int height, const std::vector<unsigned char>& samples,
                      const std::vector<Marker>& markers = {})
{
    FILE* f = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!f)
        return false;
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = JDIMENSION(width);
    c.image_height = JDIMENSION(height);
    c.input_components = int(samples.size());
    c.in_color_space = samples.size() == 1 ? JCS_GRAYSCALE : samples.size() == 3 ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 100, TRUE);
    jpeg_start_compress(&c, TRUE);
    for (const Marker& m : markers)
        jpeg_write_marker(&c, m.code, m.bytes.data(), unsigned(m.bytes.size()));
    std::vector<JSAMPLE> line;
    for (int x = 0; x < width; ++x)
        line.insert(line.end(), samples.begin(), samples.end());
    JSAMPROW row = line.data();
    while (c.next_scanline < c.image_height)
        jpeg_write_scanlines(&c, &row, 1);
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    return std::fclose(f) == 0;
}

// One APP2 ICC chunk: identifier, sequence number (from 1), chunk count, bytes.
inline Marker iccChunk(int sequence, int count, const unsigned char* data, size_t size)
{
    Marker m{JPEG_APP0 + 2, {'I', 'C', 'C', '_', 'P', 'R', 'O', 'F', 'I', 'L', 'E', 0}};
    m.bytes.push_back(static_cast<unsigned char>(sequence));
    m.bytes.push_back(static_cast<unsigned char>(count));
    m.bytes.insert(m.bytes.end(), data, data + size);
    return m;
}

} // namespace jpegtest
