/*
 * Builds test images from a colour function and a hole function, and turns their pixels back into
 * doubles for checking. writePixel and readPixel are the two ends of that path and must agree on
 * four channels per pixel and on the alpha of each layout. workingImage registers a new image with
 * DiskStreamImgManager before it writes the rows through HeldRow, and pixelAt and bytesOf read
 * them back the same way. Alpha is passed on as stored, so isEmpty needs the pixel type to judge
 * it.
 */
#pragma once
// Small working-layout images for the pyramid and hole-filling tests: colour in 0..1 from a
// function, empty where a predicate says so, read back as doubles on the same scale.
#include "common/pixel_convert.h"
#include "engine/render/blending/seam_contours.h"
#include "tests/support/stream_test_env.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <functional>
#include <memory>
#include <vector>

namespace vxtest {

using cbl::half;

struct Px4 {
    // Blue, green, red, in the order the channels are stored.
    double c[3];
    double alpha; // stored value: transparency for 16-bit, opacity for half and float
};

inline bool floating(tPixelType t) { return t == tPixelType::pixRGBAHalf || t == tPixelType::pixRGBAFloat; }
// One colour unit of the layout on the 0..1 scale.
inline double unitOf(tPixelType t) { return t == tPixelType::pixRGBA15 ? 1.0 / 32767.0 : t == tPixelType::pixRGBAHalf ? 1.0 / 2048.0 : 1.0 / 32767.0; }

inline void writePixel(uint8_t* row, tPixelType t, int x, const double c[3], bool empty)
{
    if (t == tPixelType::pixRGBA15 || t == tPixelType::pixRGBA16) {
        auto* p = reinterpret_cast<uint16_t*>(row) + 4 * x;
        const double top = t == tPixelType::pixRGBA15 ? 32767.0 : 65535.0;
        // Colours must lie in 0..1 here. 0.5 becomes 0.5 * 32767 + 0.5 = 16384.
        for (int k = 0; k < 3; ++k)
            p[k] = uint16_t(c[k] * top + 0.5);
        p[3] = empty ? 0xFFFF : 0;
    } else if (t == tPixelType::pixRGBAHalf) {
        auto* p = reinterpret_cast<half*>(row) + 4 * x;
        for (int k = 0; k < 3; ++k)
            p[k] = half(float(c[k]));
        p[3] = half(empty ? 0.0f : 1.0f);
    } else {
        auto* p = reinterpret_cast<float*>(row) + 4 * x;
        for (int k = 0; k < 3; ++k)
            p[k] = float(c[k]);
        p[3] = empty ? 0.0f : 1.0f;
    }
}

inline Px4 readPixel(const uint8_t* row, tPixelType t, int x)
{
    Px4 out{};
    if (t == tPixelType::pixRGBA15 || t == tPixelType::pixRGBA16) {
        const auto* p = reinterpret_cast<const uint16_t*>(row) + 4 * x;
        const double top = t == tPixelType::pixRGBA15 ? 32767.0 : 65535.0;
        // 15-bit colours are signed, as a subtracted level can hold negative values. pixRGBA16 is
        // read again below as unsigned, or 65535 would come out as -1.
        for (int k = 0; k < 3; ++k)
            out.c[k] = int16_t(p[k]) / top;
        if (t == tPixelType::pixRGBA16)
            for (int k = 0; k < 3; ++k)
                out.c[k] = p[k] / top;
        out.alpha = p[3];
    } else if (t == tPixelType::pixRGBAHalf) {
        const auto* p = reinterpret_cast<const half*>(row) + 4 * x;
        for (int k = 0; k < 3; ++k)
            out.c[k] = float(p[k]);
        out.alpha = float(p[3]);
    } else {
        const auto* p = reinterpret_cast<const float*>(row) + 4 * x;
        for (int k = 0; k < 3; ++k)
            out.c[k] = p[k];
        out.alpha = p[3];
    }
    return out;
}

// Written as a negated comparison, so a NaN opacity counts as empty too.
inline bool isEmpty(const Px4& p, tPixelType t) { return floating(t) ? !(p.alpha > 0.0) : p.alpha >= 65280.0; }

using ColourFn = std::function<void(int x, int y, double c[3])>;
using HoleFn = std::function<bool(int x, int y)>;

inline std::unique_ptr<StreamImage> workingImage(int w, int h, tPixelType t, const ColourFn& colour, const HoleFn& hole)
{
    auto image = std::make_unique<StreamImage>(w, h, t, 0);
    image->init();
    image->codingUnit = image->bytesPerPixel;
    cbl::VXRenderer::DiskStreamImgManager::registerImage(image.get());
    for (int y = 0; y < h; ++y) {
        cbl::VXRenderer::HeldRow row(image.get(), y, false);
        for (int x = 0; x < w; ++x) {
            double c[3];
            colour(x, y, c);
            // An empty HoleFn means no holes. Hole pixels get their colour written as well, and
            // just their alpha marks them as empty.
            writePixel(row.data(), t, x, c, hole && hole(x, y));
        }
    }
    return image;
}

inline Px4 pixelAt(StreamImage* image, int x, int y)
{
    cbl::VXRenderer::HeldRow row(image, y, true);
    return readPixel(row.data(), image->pixelType, x);
}

// Every byte of the image, for bit-identical comparisons.
inline std::vector<uint8_t> bytesOf(StreamImage* image)
{
    // Rows are packed without gaps, so pixel (x, y) starts at (y * width + x) * bytesPerPixel.
    // Tests rely on this to find single pixels.
    const size_t rowBytes = size_t(image->width) * size_t(image->bytesPerPixel);
    std::vector<uint8_t> all(rowBytes * size_t(image->height));
    for (int y = 0; y < image->height; ++y) {
        cbl::VXRenderer::HeldRow row(image, y, true);
        std::memcpy(all.data() + rowBytes * size_t(y), row.data(), rowBytes);
    }
    return all;
}

// With VX_BLEND_DUMP=<folder>: the image as a PNG for a look, empty pixels magenta.
inline void dumpPng(StreamImage* image, const std::string& name)
{
    const char* folder = std::getenv("VX_BLEND_DUMP");
    if (!folder || !*folder)
        return;
    QImage q(image->width, image->height, QImage::Format_RGB32);
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const Px4 p = pixelAt(image, x, y);
            // Clamped first, because 15-bit and floating colours can lie outside 0..1.
            const auto level = [&](int k) { return int(std::clamp(p.c[k], 0.0, 1.0) * 255.0 + 0.5); };
            q.setPixel(x, y, isEmpty(p, image->pixelType) ? qRgb(255, 0, 255) : qRgb(level(2), level(1), level(0)));
        }
    q.save(QString::fromStdString(std::string(folder) + "/" + name));
}

} // namespace vxtest
