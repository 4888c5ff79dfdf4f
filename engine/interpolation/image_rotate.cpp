// Quarter turns, left-right mirroring and free rotation of in-memory images.
#include "engine/interpolation/image_scale.h"

#include "common/pixel_convert.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/interpolation/kernel_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace cbl {

namespace {

// Whole pixels as one unit where a matching integer exists, else as bytes.
template <int Bytes> struct Unit {
    // Having only byte alignment, this can overlay pixels at any address and is still moved by
    // plain assignment.
    unsigned char b[Bytes];
};
template <int Bytes> using unit_t = std::conditional_t<Bytes == 4, uint32_t, std::conditional_t<Bytes == 8, uint64_t, Unit<Bytes>>>;

// Progress counts may pass the int range on huge images; both are scaled down together.
void report(tImageScale::Progress progress, int64_t done, int64_t total)
{
    // Halving both keeps their ratio: a total of 3000000000 becomes 1500000000 after one step, and
    // done shrinks by the same factor.
    while (total > INT32_MAX) {
        done >>= 1;
        total >>= 1;
    }
    progress(int(done), int(total));
}

// dst must be src.height wide and src.width high. Source row i becomes column H - 1 - i clockwise,
// or column i counterclockwise. With W = 3 and H = 2, the pixel at row 0, column 2 goes to row 2,
// column 1 clockwise, and to row 0, column 0 counterclockwise.
template <class U> void turnQuarter(tbaseImageData& src, tbaseImageData& dst, bool clockwise, tImageScale::Progress progress)
{
    const int W = src.width;
    const int H = src.height;
    for (int i = 0; i < H; ++i) {
        if (progress && i % 10 == 0)
            progress(i, H);
        const U* in = reinterpret_cast<const U*>(src.rows[i]);
        if (clockwise) {
            for (int j = 0; j < W; ++j)
                std::memcpy(dst.rows[j] + size_t(H - 1 - i) * sizeof(U), in + j, sizeof(U));
        } else {
            for (int j = 0; j < W; ++j)
                std::memcpy(dst.rows[W - 1 - j] + size_t(i) * sizeof(U), in + j, sizeof(U));
        }
    }
}

template <class U> void turnHalf(tbaseImageData& image, tImageScale::Progress progress)
{
    const int64_t W = image.width;
    const int64_t H = image.height;
    // Stopping halfway keeps pairs from being swapped back. In a 3 x 3 image half is 4: pixels 0
    // to 3 trade places with 8 to 5, and pixel 4, the centre, stays. In that middle row top and
    // bottom are the same row.
    const int64_t half = W * H / 2;
    // Pixel k = row * W + column goes with pixel N - 1 - k, in increasing k.
    int64_t k = 0;
    for (int64_t r = 0; k < half; ++r) {
        U* top = reinterpret_cast<U*>(image.rows[r]);
        U* bottom = reinterpret_cast<U*>(image.rows[H - 1 - r]);
        for (int64_t c = 0; c < W && k < half; ++c, ++k) {
            if (progress && (k + 1) % 65536 == 0)
                report(progress, k + 1, half);
            std::swap(top[c], bottom[W - 1 - c]);
        }
    }
}

template <class U> void mirrorRows(tbaseImageData& image)
{
    const int W = image.width;
    for (int r = 0; r < image.height; ++r) {
        U* row = reinterpret_cast<U*>(image.rows[r]);
        // With an odd width the middle pixel has no partner and stays in place.
        for (int k = 0; k < W / 2; ++k)
            std::swap(row[k], row[W - 1 - k]);
    }
}

// Calls f with a dummy value whose type is the unit for this pixel size; callers use only its
// decltype. For other sizes f is not called and the result is false.
template <class F> bool byPixelSize(int bytes, F f)
{
    switch (bytes) {
    case 1: f(unit_t<1>{}); return true;
    case 3: f(unit_t<3>{}); return true;
    case 4: f(unit_t<4>{}); return true;
    case 8: f(unit_t<8>{}); return true;
    case 16: f(unit_t<16>{}); return true;
    default: return false;
    }
}

template <class P>
void sampleTurned(tbaseImageData& src, tbaseImageData& dst, const int tl[2], const int u[2], const int v[2],
                  double det, tImageScale::Progress progress)
{
    const double W = src.width;
    const double H = src.height;
    for (int i = 0; i < dst.height; ++i) {
        if (progress && i % 5 == 0)
            progress(i, dst.height);
        P* out = dst.row<P>(i);
        // The output position relative to the top-left corner is written as a * u + b * v, where u
        // and v are the turned top and left edges. Solving for a and b gives x = W * a and y = H *
        // b, so det must not be 0. Unturned, u = (W, 0), v = (0, H) and det = -W * H, and dj = 3,
        // di = 2 gives x = 3, y = 2.
        const double di = i - tl[1];
        for (int j = 0; j < dst.width; ++j) {
            const double dj = j - tl[0];
            const double x = W * (v[0] * di - v[1] * dj) / det;
            const double y = H * (u[1] * dj - u[0] * di) / det;
            src.remapPixel(x, y, out[j]);
        }
    }
}

} // namespace

// False is returned only for an angle other than 90, 180 or 270. A turn by 90 is clockwise, by 270
// counterclockwise.
bool tImageScale::quarterRotation(tbaseImageData* image, int angle, tImageScale::Progress progress)
{
    if (angle != 90 && angle != 180 && angle != 270)
        return false;
    if (!image || !image->rows || image->width <= 0 || image->height <= 0)
        return true; // nothing to turn
    // A half turn keeps width and height, so it works in place and needs no second image.
    if (angle == 180) {
        byPixelSize(image->bytesPerPixel, [&](auto unit) { turnHalf<decltype(unit)>(*image, progress); });
        return true;
    }
    tbaseImageData turned(image->height, image->width, image->pixelType); // may throw std::bad_alloc
    const bool moved = byPixelSize(image->bytesPerPixel, [&](auto unit) {
        turnQuarter<decltype(unit)>(*image, turned, angle == 90, progress);
    });
    // Exchanged rather than copied back: no second allocation that could fail after the turn.
    if (moved)
        image->tbaseImageData::operator=(turned);
    return true;
}

void tImageScale::flipHorizontal(tbaseImageData* image)
{
    if (!image || !image->rows || image->height < 1 || image->width < 2)
        return;
    // Float pixels too: an EXIF flip of a float image must not be recorded without happening.
    byPixelSize(image->bytesPerPixel, [&](auto unit) { mirrorRows<decltype(unit)>(*image); });
}

// The angle is in radians, and since rows count downward a positive one turns the picture
// clockwise. With inner false the result holds the whole turned image; with inner true it is cut
// to the span between the middle two corner coordinates on each axis.
void tImageScale::rotate(tbaseImageData* image, bool inner, double angle, tImageScale::Progress progress)
{
    // NaN or infinity must stop here: it would pass through cos and sin into the corner
    // coordinates, whose conversion to int is then undefined.
    if (angle == 0.0 || !std::isfinite(angle) || !image || !image->rows || image->width <= 0 || image->height <= 0)
        return;
    const tPixelType type = image->pixelType;
    if (type != tPixelType::pixRGBA8 && type != tPixelType::pixRGBA16 && type != tPixelType::pixRGBAHalf &&
        type != tPixelType::pixRGBAFloat)
        return;
    const int bpp = image->bytesPerPixel;
    const int W = image->width;
    const int H = image->height;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Corners about the centre: top-left, top-right, bottom-left, bottom-right.
    const double cx[4] = {-double(W / 2), double(W - W / 2), -double(W / 2), double(W - W / 2)};
    // For odd sizes the halves differ but still add up to the full size: H = 5 gives -2 and 3.
    const double cy[4] = {-double(H / 2), -double(H / 2), double(H - H / 2), double(H - H / 2)};
    double tx[4], ty[4], sx[4], sy[4];
    for (int k = 0; k < 4; ++k) {
        // tx and ty keep the corner order that place() relies on, while sx and sy are sorted to
        // find the extents.
        sx[k] = tx[k] = cx[k] * c - cy[k] * s;
        sy[k] = ty[k] = cx[k] * s + cy[k] * c;
    }
    std::sort(sx, sx + 4);
    std::sort(sy, sy + 4);
    // A 100 x 50 image turned by 30 degrees has corner x values of about -55.8, -30.8, 30.8 and
    // 55.8. The outer width is therefore 112 and the inner one 62; the heights are 93 and 7.
    const int lo = inner ? 1 : 0;
    const int hi = inner ? 2 : 3;
    const int width = std::max(int(sx[hi] - sx[lo] + 0.5), 1);
    const int height = std::max(int(sy[hi] - sy[lo] + 0.5), 1);

    // Allocated before the image is changed, so an exception leaves its pixels and mode as they
    // were.
    tbaseImageData turned(width, height, image->pixelType); // may throw std::bad_alloc
    auto place = [&](int k, int p[2]) {
        // Moves the corner so that the output's left and top edges are at 0. In inner mode a
        // corner may lie outside the output and have negative coordinates.
        p[0] = int(tx[k] - sx[lo]);
        p[1] = int(ty[k] - sy[lo]);
    };
    int tl[2], tr[2], bl[2];
    place(0, tl);
    place(1, tr);
    place(2, bl);
    const int u[2] = {tr[0] - tl[0], tr[1] - tl[1]};
    const int v[2] = {bl[0] - tl[0], bl[1] - tl[1]};
    // Truncating the corners to whole pixels can flatten tiny images: a 1 x 1 image turned by 45
    // degrees with inner false gets u = (1, 0) and v = (0, 0), hence det = 0.
    const double det = double(u[1]) * v[0] - double(u[0]) * v[1];

    image->mode = modeBilinear;
    if (det != 0.0) {
        // By pixel type: half pixels are 8 bytes like 16-bit ones but are no integers.
        switch (type) {
        case tPixelType::pixRGBA16: sampleTurned<pixRGBA16>(*image, turned, tl, u, v, det, progress); break;
        case tPixelType::pixRGBAHalf: sampleTurned<pixRGBAHalf>(*image, turned, tl, u, v, det, progress); break;
        case tPixelType::pixRGBAFloat: sampleTurned<pixRGBAFloat>(*image, turned, tl, u, v, det, progress); break;
        // The type check at the top leaves only pixRGBA8 for this case.
        default: sampleTurned<pixRGBA8>(*image, turned, tl, u, v, det, progress); break;
        }
    } else if (bpp == 4 || type == tPixelType::pixRGBA16) {
        // Collinear corners: nothing to sample, every pixel is empty.
        for (int r = 0; r < height; ++r)
            std::memset(turned.rows[r], 0xff, size_t(width) * size_t(bpp));
    } else {
        // Floating-point pixels are marked one by one, because bytes of 0xff would read as NaN in
        // their channels.
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c) {
                if (type == tPixelType::pixRGBAHalf)
                    setInvalid(turned.row<pixRGBAHalf>(r)[c]);
                else
                    setInvalid(turned.row<pixRGBAFloat>(r)[c]);
            }
    }
    image->tbaseImageData::operator=(turned);
}

} // namespace cbl
