#pragma once
// Writes a working image as PNG into $VX_DUMP_DIR when that is set, for looking at by hand.
#include "engine/imaging/editing/pano_image.h"

#include <QImage>
#include <QString>

#include <cstdlib>
#include <string>

namespace vxtest {

// An 8- or 16-bit working image as an RGB picture; alphaAsGrey shows the transparency (black
// opaque, white empty) instead of the colours.
inline QImage toQImage(const cbl::PanoImage& image, bool alphaAsGrey = false)
{
    QImage out(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            int b, g, r, a;
            if (image.bytesPerPixel == 8) {
                const uint16_t* p = reinterpret_cast<const uint16_t*>(image.rows[y]) + 4 * x;
                b = p[0] >> 8, g = p[1] >> 8, r = p[2] >> 8, a = p[3] >> 8;
            } else {
                const uint8_t* p = image.rows[y] + 4 * x;
                b = p[0], g = p[1], r = p[2], a = p[3];
            }
            out.setPixel(x, y, alphaAsGrey ? qRgb(a, a, a) : qRgb(r, g, b));
        }
    return out;
}

// zoom enlarges small images pixel by pixel.
inline void dumpImage(cbl::PanoImage& image, const std::string& name, bool alphaAsGrey = false, int zoom = 1)
{
    const char* dir = std::getenv("VX_DUMP_DIR");
    if (!dir || !*dir || !image.rows)
        return;
    QImage out = toQImage(image, alphaAsGrey);
    if (zoom > 1)
        out = out.scaled(out.width() * zoom, out.height() * zoom);
    out.save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
}

} // namespace vxtest
