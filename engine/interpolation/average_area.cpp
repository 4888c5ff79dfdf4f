// Box average of a square block of an in-memory image into one 8-bit pixel.
#include "engine/imaging/buffers/image_data.h"
#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace cbl {

// Averages the size x size block at (x, y), clipped to the image. A source pixel whose A is at its
// maximum counts as empty and is left out of both sum and count. When nothing remains to average,
// all four channels become 255.
template <class S>
template <class Src, class Dst, class Offset>
void tImageTransform<S>::averageArea(int x, int y, int size, Dst& out, Offset offset)
{
    const S& image = static_cast<const S&>(*this);
    // 64-bit ends: x + size must not wrap for positions near the int limits.
    const int64_t x0 = std::max<int64_t>(x, 0);
    const int64_t y0 = std::max<int64_t>(y, 0);
    // The ends are exclusive: x = -2 with size = 5 gives x0 = 0 and x1 = 3, so columns 0 to 2 are
    // read.
    const int64_t x1 = std::min<int64_t>(int64_t(x) + size, image.width);
    const int64_t y1 = std::min<int64_t>(int64_t(y) + size, image.height);
    if (y0 >= y1 || x0 >= x1 || !rows) {
        out.B = out.G = out.R = out.A = 255;
        return;
    }

    constexpr float top = float(Src::maxValue);
    const float shift = float(offset);
    // Clamped in float before the truncation, which then cannot overflow.
    auto shifted = [&](float v) {
        // Each channel is clamped before it is summed: for 8-bit pixels 250 with offset 10 adds
        // 255, not 260.
        const float s = v + shift;
        if (!(s > 0.0f))
            return 0.0f;
        return s >= top ? top : float(int(s));
    };

    float sumB = 0.0f, sumG = 0.0f, sumR = 0.0f;
    int64_t count = 0;
    for (int64_t r = y0; r < y1; ++r) {
        const Src* line = reinterpret_cast<const Src*>(rows[r]);
        for (int64_t c = x0; c < x1; ++c) {
            const Src& p = line[c];
            if (p.A == Src::maxValue)
                continue; // empty
            ++count;
            if (offset == 0) {
                sumB += float(p.B);
                sumG += float(p.G);
                sumR += float(p.R);
            } else {
                sumB += shifted(float(p.B));
                sumG += shifted(float(p.G));
                sumR += shifted(float(p.R));
            }
        }
    }
    if (count == 0) {
        out.B = out.G = out.R = out.A = 255;
        return;
    }
    const float n = float(count);
    auto mean = [&](float sum) {
        // The mean is truncated, so 10 and 11 give 10. A 16-bit mean keeps its high byte: 33023 >>
        // 8 is 128.
        const int m = int(sum / n);
        return std::is_same_v<Src, pixRGBA16> ? uint8_t(m >> 8) : uint8_t(m);
    };
    out.B = mean(sumB);
    out.G = mean(sumG);
    out.R = mean(sumR);
    out.A = 0;
}

// The template body is visible only in this source file, so other files can link just the pixel
// combinations instantiated here.
template void tImageTransform<tbaseImageData>::averageArea<pixRGBA16, pixRGBA8, int>(int, int, int, pixRGBA8&, int);
template void tImageTransform<tbaseImageData>::averageArea<pixRGBA8, pixRGBA8, int>(int, int, int, pixRGBA8&, int);

} // namespace cbl
