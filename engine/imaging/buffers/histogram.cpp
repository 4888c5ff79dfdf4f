/*
 * Reduces pixels to 8 bits per colour and counts them in four 256-bin channels. The calculate()
 * overloads clear the counts and hand a rectangle to countArea(), which picks the pixel layout,
 * fills the bins, sets total and ends with evaluate(). Counting adds to the existing bins, so the
 * clearing has to come first.
 */
#include "engine/imaging/buffers/histogram.h"
#include "common/pixel_convert.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace cbl {

namespace {

// The arrays belong to the Histogram, so add() updates its channels directly; counted goes into
// total afterwards.
struct Counts {
    uint32_t* r;
    uint32_t* g;
    uint32_t* b;
    uint32_t* grey;
    const unsigned char* table;
    uint64_t counted = 0;

    void add(unsigned B, unsigned G, unsigned R)
    {
        if (table) {
            B = table[B];
            G = table[G];
            R = table[R];
        }
        ++r[R];
        ++g[G];
        ++b[B];
        // Grey uses the values after the table and drops the remainder: 10, 20 and 25 give 55 / 3
        // = 18. The largest sum, 765, gives bin 255.
        ++grey[(R + G + B) / 3];
        ++counted;
    }
};

// One pixel reduced to 8 bits; false when it is empty.
template <typename P>
inline bool eightBit(P& p, unsigned& B, unsigned& G, unsigned& R)
{
    if constexpr (std::is_same_v<P, pixRGBA8>) {
        B = p.B, G = p.G, R = p.R;
        return p.A != 255;
    } else if constexpr (sizeof(P) == 8 && !std::is_same_v<P, pixRGBAHalf>) {
        // The high byte is the 8-bit value. Alpha from 65280 up has the high byte 255 and means
        // empty, just as 255 does at 8 bits.
        B = uint16_t(p.B) >> 8, G = uint16_t(p.G) >> 8, R = uint16_t(p.R) >> 8;
        return uint16_t(p.A) < 65280;
    } else {
        // Floating pixels are counted as their 8-bit conversion.
        pixRGBA8 q;
        convert<P, pixRGBA8>(p, q);
        B = q.B, G = q.G, R = q.R;
        return q.A != 255;
    }
}

template <typename P>
void countRows(tbaseImageData& image, const _CircularCrop& crop, int32_t left, int32_t top, int32_t right,
               int32_t bottom, Counts& counts)
{
    const bool circle = crop.centreX >= 0.0 && crop.radius > 0.0;
    const double cx = crop.centreX * image.width;
    const double cy = crop.centreY * image.height;
    // With width 400, height 200 and radius 1 the circle has a radius of 100 pixels. The test
    // below is strict, so a pixel exactly 100 away is left out.
    const double r = crop.radius * std::min(image.width, image.height) * 0.5;
    const double r2 = r * r;
    unsigned B, G, R;
    for (int32_t y = top; y < bottom; ++y) {
        P* p = image.row<P>(y);
        const double dy2 = (y - cy) * (y - cy);
        for (int32_t x = left; x < right; ++x) {
            if (circle) {
                const double dx = x - cx;
                if (!(dx * dx + dy2 < r2))
                    continue;
            }
            if (eightBit(p[x], B, G, R))
                counts.add(B, G, R);
        }
    }
}

// Needs a total of at least 1. Three pixels at 10 and one at 50 give mean 80 / 4 = 20 and
// deviation sqrt(1200 / 4), about 17.3. A channel without counts reports 0 for both bins.
void evaluateChannel(Histogram::Channel& c, uint64_t total)
{
    c.minBin = c.maxBin = 0;
    int first = -1, last = -1;
    double sum = 0.0;
    for (int i = 0; i < 256; ++i) {
        if (c.count[i]) {
            if (first < 0)
                first = i;
            last = i;
        }
        sum += double(i) * c.count[i];
    }
    if (first >= 0) {
        c.minBin = uint32_t(first);
        c.maxBin = uint32_t(last);
    }
    c.mean = sum / double(total);
    double squares = 0.0;
    for (int i = 0; i < 256; ++i)
        squares += double(c.count[i]) * (i - c.mean) * (i - c.mean);
    c.deviation = std::sqrt(squares / double(total));
}

} // namespace

void Histogram::clearCounts()
{
    for (Channel* c : {&red, &green, &blue, &grey})
        std::memset(c->count, 0, sizeof c->count);
}

void Histogram::countArea(const _CircularCrop& crop, int32_t left, int32_t top, int32_t right, int32_t bottom,
                          const unsigned char* table)
{
    Counts counts{red.count, green.count, blue.count, grey.count, table};
    if (image->rows) {
        // Half pixels also take 8 bytes, so they are matched by type before the layouts chosen by
        // size.
        switch (image->pixelType) {
        case tPixelType::pixRGBAHalf: countRows<pixRGBAHalf>(*image, crop, left, top, right, bottom, counts); break;
        case tPixelType::pixRGBAFloat: countRows<pixRGBAFloat>(*image, crop, left, top, right, bottom, counts); break;
        default:
            if (image->bytesPerPixel == 4)
                countRows<pixRGBA8>(*image, crop, left, top, right, bottom, counts);
            else if (image->bytesPerPixel == 8)
                countRows<pixRGBA16>(*image, crop, left, top, right, bottom, counts);
            break;
        }
    }
    // With nothing counted total is still 1, so evaluate() yields means of 0 instead of dividing
    // by zero.
    total = counts.counted ? counts.counted : 1;
    evaluate();
}

void Histogram::calculate(_CircularCrop& crop, unsigned char* table)
{
    if (!image)
        return;
    clearCounts();
    countArea(crop, 0, 0, image->width, image->height, table);
}

void Histogram::calculate(_CircularCrop& crop, _trect rect)
{
    if (!image)
        return;
    clearCounts();
    // Left and top are raised to 0 here, right and bottom lowered to the image size below: -10 to
    // 50 on a width of 40 becomes 0 to 40.
    const int32_t left = std::max(0, rect.left), top = std::max(0, rect.top);
    if (left >= image->width || rect.right <= 0 || top >= image->height || rect.bottom <= 0)
        return;
    countArea(crop, left, top, std::min(rect.right, image->width), std::min(rect.bottom, image->height), nullptr);
}

void Histogram::evaluate()
{
    if (total == 0)
        return;
    for (Channel* c : {&red, &green, &blue, &grey})
        evaluateChannel(*c, total);
}

} // namespace cbl
