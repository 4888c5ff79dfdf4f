/*
 * Scales, crops, tiles and embosses images and reduces them to grey. resampleImage chooses between
 * an area average, when both sides shrink, and a separable scaler for the other cases. Both work
 * on 8- and 16-bit components only, so half and float images pass through a 16-bit copy, made by
 * Working, and are converted back where the result needs it. In the integer formats the fourth
 * component is transparency, with its maximum marking an empty pixel. The PanoImage methods that
 * return an image hand its ownership to the caller.
 */
#include "engine/document/editing/image_resample.h"

#include "common/pixel_convert.h"
#include "common/pixel_types.h"
#include "engine/features/byte_image.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/interpolation/image_scale.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace cbl {

namespace {

bool isHighFloat(tPixelType t) { return t == tPixelType::pixRGBAHalf || t == tPixelType::pixRGBAFloat; }

// Converts every pixel of src into dst of the same size.
template <class S, class D> void convertPixels(tbaseImageData& src, tbaseImageData& dst)
{
    for (int32_t y = 0; y < src.height; ++y) {
        const S* in = src.row<S>(y);
        D* out = dst.row<D>(y);
        for (int32_t x = 0; x < src.width; ++x)
            convert<S, D>(in[x], out[x]);
    }
}

// A 16-bit copy of a half or float image.
std::unique_ptr<tbaseImageData> to16(tbaseImageData& src)
{
    auto out = std::make_unique<tbaseImageData>(src.width, src.height, tPixelType::pixRGBA16);
    // The caller has to pass a half or float image, because whatever is not half is read as float.
    if (src.pixelType == tPixelType::pixRGBAHalf)
        convertPixels<pixRGBAHalf, pixRGBA16>(src, *out);
    else
        convertPixels<pixRGBAFloat, pixRGBA16>(src, *out);
    return out;
}

void from16(tbaseImageData& src16, tbaseImageData& dst)
{
    if (dst.pixelType == tPixelType::pixRGBAHalf)
        convertPixels<pixRGBA16, pixRGBAHalf>(src16, dst);
    else
        convertPixels<pixRGBA16, pixRGBAFloat>(src16, dst);
}

// Spreads each source pixel over the target cells it overlaps, by the share of its area in each,
// and divides by the collected weight at the end. Empty pixels add neither colour nor weight, so
// they do not tint the edges. Two accumulator rows are enough, as a source row touches at most two
// target rows when shrinking.
template <class S, class D> void areaAverage(tbaseImageData& src, tbaseImageData& dst)
{
    constexpr int ch = 4;
    const int nw = dst.width, nh = dst.height;
    const float fx = float(src.width) / float(nw), fy = float(src.height) / float(nh);
    // One column more than the target is wide: the last source pixel may spill a share into column
    // nw, which is collected but not written out.
    std::vector<float> accA(size_t(nw + 1) * ch), accB(accA.size()), wA(size_t(nw + 1)), wB(wA.size());
    float* acc = accA.data();
    float* accNext = accB.data();
    float* wt = wA.data();
    float* wtNext = wB.data();
    // Half the area of a full cell. A target pixel whose non-empty sources cover no more than that
    // becomes empty itself.
    const float threshold = fy * (fx * 0.5f);
    // Converts between component depths: 1/256 from 16 to 8 bits, 256 the other way, 1 for equal
    // depths.
    const float k = float(sizeof(D) == 2 ? 65536 : 256) / float(sizeof(S) == 2 ? 65536 : 256);
    const S emptyMark = S(~S(0));
    const D dstMax = D(~D(0));

    auto add = [&](float* a, float* w, int dx, const S* p, float share) {
        if (dx > nw)
            return;
        for (int c = 0; c < ch; ++c)
            a[dx * ch + c] += float(p[c]) * share;
        w[dx] += share;
    };

    // The part of the current target row still to be covered, in source rows. With fy = 2.5 the
    // third source row gives half to this row and half to the next, which then has 2 rows left.
    float yRem = fy;
    int dy = 0;
    for (int y = 0; y < src.height; ++y) {
        const float wy = std::min(yRem, 1.0f);
        const S* in = src.row<S>(y);
        float xRem = fx;
        int dx = 0;
        for (int x = 0; x < src.width; ++x) {
            const S* p = in + x * ch;
            const bool empty = p[3] == emptyMark;
            // More than one pixel of the cell is left, so the source pixel lies wholly in column
            // dx. Otherwise it is split: xRem goes to dx and the rest to dx + 1.
            if (xRem > 1) {
                if (!empty) {
                    add(acc, wt, dx, p, wy);
                    if (wy < 1)
                        add(accNext, wtNext, dx, p, 1 - wy);
                }
            } else {
                if (!empty) {
                    add(acc, wt, dx, p, xRem * wy);
                    add(acc, wt, dx + 1, p, (1 - xRem) * wy);
                    if (wy < 1) {
                        add(accNext, wtNext, dx, p, xRem * (1 - wy));
                        add(accNext, wtNext, dx + 1, p, (1 - xRem) * (1 - wy));
                    }
                }
                // Moves on for empty pixels too, since the columns would otherwise fall out of
                // step with x.
                xRem += fx;
                dx += 1;
            }
            xRem -= 1;
        }
        // The last source row flushes in any case, so float rounding in yRem cannot leave the
        // final target row unwritten.
        if (y == src.height - 1 || yRem <= 1) {
            if (dy < nh) {
                D* out = dst.row<D>(dy);
                for (int x = 0; x < nw; ++x) {
                    const float w = wt[x];
                    if (w > threshold) {
                        for (int c = 0; c < ch; ++c) {
                            // At equal depth this rounds to nearest, 10.6 becoming 11. From 16 to
                            // 8 bits a mean of 65535 gives 255.99 and is cut to 255.
                            const float v = (acc[x * ch + c] / w + 0.5f) * k;
                            out[x * ch + c] = D(std::clamp(int(v), 0, int(dstMax)));
                        }
                    } else {
                        out[x * ch] = out[x * ch + 1] = out[x * ch + 2] = 0;
                        out[x * ch + 3] = dstMax;
                    }
                }
            }
            // Clear first, then swap: the finished row becomes the empty spare, and the shares
            // already collected for the next row become current. Swapping first would wipe them.
            std::fill(acc, acc + (nw + 1) * ch, 0.0f);
            std::fill(wt, wt + nw + 1, 0.0f);
            std::swap(acc, accNext);
            std::swap(wt, wtNext);
            yRem += fy;
            ++dy;
        }
        yRem -= 1;
    }
}

// Rounds a row of floats in the source's range into the target's depth. Values at or below 0 give
// 0, and 16-bit results stop at 65280, which is 255 times 256, the same white that 8-bit sources
// reach.
template <class S, class D> void writeRow(const float* v, D* out, int count)
{
    const float toTarget = sizeof(S) == sizeof(D) ? 1.0f : (sizeof(D) == 1 ? 1.0f / 256.0f : 256.0f);
    const float top = sizeof(D) == 1 ? 255.0f : 65280.0f;
    for (int i = 0; i < count; ++i) {
        const float t = v[i] * toTarget;
        out[i] = t <= 0 ? D(0) : t >= top ? D(top) : D(int(t + 0.5f));
    }
}

// Scales each needed source row to the target width as floats, then combines rows vertically.
// Growing blends two neighbouring rows, shrinking averages the rows a target row covers, and an
// equal height needs the horizontal step only.
template <class S, class D> void separable(tbaseImageData& src, tbaseImageData& dst)
{
    const int nw = dst.width, nh = dst.height, h = src.height;
    const int n = nw * 4;
    const size_t count = static_cast<size_t>(n);
    std::vector<float> bufA(count), bufB(count), bufOut(count);
    float* A = bufA.data();
    float* B = bufB.data();
    float* out = bufOut.data();
    auto scaled = [&](int sy, float* into) {
        tImageScale::getScaledRow(src.rows[sy], into, nw, src.width, 4, int(sizeof(S)), modeBilinear);
    };
    const float ratio = float(h) / float(nh);

    if (h < nh) {
        // The source rows that A and B hold now, -1 for none. Neighbouring target rows often share
        // them, so a row is scaled again only when it is not at hand.
        int rowA = -1, rowB = -1;
        for (int dy = 0; dy < nh; ++dy) {
            const float pos = float(dy) * ratio;
            const int sy = std::max(0, int(std::floor(pos)));
            if (sy < h - 1) {
                if (rowA != sy) {
                    // One source row further down, the old lower row becomes the upper one, and
                    // only the new lower row has to be scaled.
                    if (rowB == sy) {
                        std::swap(A, B);
                        rowA = sy;
                        rowB = -1;
                    } else {
                        scaled(sy, A);
                        rowA = sy;
                    }
                }
                if (rowB != sy + 1) {
                    scaled(sy + 1, B);
                    rowB = sy + 1;
                }
                // From 2 rows to 4, target row 1 sits at 0.5 and blends rows 0 and 1 equally.
                const float f = pos - float(sy);
                for (int i = 0; i < n; ++i)
                    out[i] = A[i] + (B[i] - A[i]) * f;
            } else {
                // No row follows the last one, so it is used without blending; from 2 rows to 4
                // this covers target rows 2 and 3.
                scaled(h - 1, out);
            }
            writeRow<S, D>(out, dst.row<D>(dy), n);
        }
    } else if (h > nh) {
        const float r = ratio;
        // On entry to each pass A must hold the source row that pos falls in. The ratio is above
        // 1, so the row scaled last in one pass is the first row of the next.
        scaled(0, A);
        for (int dy = 0; dy < nh; ++dy) {
            const float pos = float(dy) * r;
            const float f = pos - std::floor(pos);
            const float end = float(dy + 1) * r;
            const int first = int(std::floor(pos)), last = int(std::floor(end));
            // Only the part of the first row below pos counts. From 5 rows to 2, target row 1
            // starts at 2.5 and takes half of row 2, then all of rows 3 and 4: 2.5 rows, divided
            // by 2.5 below.
            for (int i = 0; i < n; ++i)
                out[i] = A[i] * (1 - f);
            for (int sy = first + 1; sy < last && sy < h; ++sy) {
                scaled(sy, A);
                for (int i = 0; i < n; ++i)
                    out[i] += A[i];
            }
            const float tail = end - float(last);
            // At the bottom, end reaches h, where there is no row to read and nothing left to add.
            if (last < h) {
                scaled(last, A);
                for (int i = 0; i < n; ++i)
                    out[i] += A[i] * tail;
            }
            for (int i = 0; i < n; ++i)
                out[i] *= 1.0f / r;
            writeRow<S, D>(out, dst.row<D>(dy), n);
        }
    } else {
        for (int dy = 0; dy < nh; ++dy) {
            scaled(dy, out);
            writeRow<S, D>(out, dst.row<D>(dy), n);
        }
    }
}

template <class S, class D> void resampleTyped(tbaseImageData& src, tbaseImageData& dst)
{
    // One side that grows or stays equal is enough for the separable way, because the area average
    // counts on both ratios being above 1.
    if (dst.width < src.width && dst.height < src.height)
        areaAverage<S, D>(src, dst);
    else
        separable<S, D>(src, dst);
}

bool resample816(tbaseImageData& src, tbaseImageData& dst)
{
    // Depth is judged by pixel size alone, so both images must already be in the 8- or 16-bit
    // integer format.
    const bool s16 = src.bytesPerPixel == 8, d16 = dst.bytesPerPixel == 8;
    if (s16 && d16) resampleTyped<uint16_t, uint16_t>(src, dst);
    else if (s16) resampleTyped<uint16_t, uint8_t>(src, dst);
    else if (d16) resampleTyped<uint8_t, uint16_t>(src, dst);
    else resampleTyped<uint8_t, uint8_t>(src, dst);
    return true;
}

bool isWorking816(tPixelType t) { return t == tPixelType::pixRGBA8 || t == tPixelType::pixRGBA16; }

// The source as 8- or 16-bit pixels: itself, or a 16-bit copy of a half or float image.
struct Working {
    // Owns the converted copy, if there is one; image points to it or straight at the source. It
    // must not be used after this object or the source is gone, and without a copy, changes
    // through it reach the source itself.
    std::unique_ptr<tbaseImageData> copy;
    tbaseImageData* image = nullptr;
    explicit Working(tbaseImageData& src)
    {
        if (isHighFloat(src.pixelType)) {
            copy = to16(src);
            image = copy.get();
        } else {
            image = &src;
        }
    }
};

void fillTile(tbaseImageData& src, PanoImage& tile, int left, int top, int factor, int offset)
{
    const bool sixteen = src.bytesPerPixel == 8;
    for (int j = 0; j < tile.height; ++j) {
        // Computed in 64 bits, as a large tile index times the factor could overflow an int.
        const int64_t sy = int64_t(top) + int64_t(j) * factor;
        if (sy < 0 || sy >= src.height)
            continue;
        pixRGBA8* out = tile.row<pixRGBA8>(j);
        for (int i = 0; i < tile.width; ++i) {
            const int64_t sx = int64_t(left) + int64_t(i) * factor;
            // Pixels outside the source keep what the tile held before. With left = -8 and factor
            // 4, columns 0 and 1 are skipped and column 2 starts at source column 0.
            if (sx < 0 || sx >= src.width)
                continue;
            if (sixteen)
                src.averageArea<pixRGBA16, pixRGBA8, int>(int(sx), int(sy), factor, out[i], offset);
            else
                src.averageArea<pixRGBA8, pixRGBA8, int>(int(sx), int(sy), factor, out[i], offset);
        }
    }
}

template <class C> void embossTyped(tbaseImageData& src, tbaseImageData& dst)
{
    constexpr int top = std::numeric_limits<C>::max();
    // The middle of the range, so that an area without edges comes out as medium grey.
    constexpr int bias = sizeof(C) == 2 ? 32768 : 128;
    const int w = src.width, h = src.height;
    for (int y = 0; y < h; ++y) {
        const C* row = src.row<C>(y);
        const C* up = src.row<C>(y > 0 ? y - 1 : 0);
        const C* down = src.row<C>(y < h - 1 ? y + 1 : y);
        C* out = dst.row<C>(y);
        for (int x = 0; x < w; ++x) {
            // This is the left neighbour, and it also supplies the base colour and transparency of
            // the result. At the borders each neighbour falls back to the nearest pixel inside the
            // image.
            const C* p = row + 4 * (x > 0 ? x - 1 : 0);
            const C* u = up + 4 * x;
            const C* r = row + 4 * (x < w - 1 ? x + 1 : x);
            const C* d = down + 4 * x;
            C* o = out + 4 * x;
            if (p[3] == top) {
                std::memcpy(o, p, 4 * sizeof(C));
                continue;
            }
            // An empty neighbour is replaced by p, so the outline of a transparent area does not
            // show up as an edge.
            if (u[3] == top) u = p;
            if (r[3] == top) r = p;
            if (d[3] == top) d = p;
            for (int c = 0; c < 3; ++c) {
                // Left plus upper minus right minus lower. In a flat 8-bit area of 100 the result
                // is the bias, 128, and the blend below gives (100 + 3 * 128) / 4 = 121.
                const int e = std::clamp(int(p[c]) + int(u[c]) - int(r[c]) - int(d[c]) + bias, 0, top);
                o[c] = C((int(p[c]) + 3 * e) / 4);
            }
            o[3] = p[3];
        }
    }
}

} // namespace

// Checks pixels and types of both images before it writes, so false means the target is unchanged.
bool resampleImage(tbaseImageData& source, tbaseImageData& target)
{
    if (!source.hasPixels() || !target.hasPixels())
        return false;
    const bool srcOk = isWorking816(source.pixelType) || isHighFloat(source.pixelType);
    const bool dstOk = isWorking816(target.pixelType) || isHighFloat(target.pixelType);
    if (!srcOk || !dstOk)
        return false;
    Working src(source);
    if (!isHighFloat(target.pixelType))
        return resample816(*src.image, target);
    // Half and float targets are scaled in 16 bits first, as the scalers write integers only. The
    // result therefore has no more than 16-bit precision.
    tbaseImageData work(target.width, target.height, tPixelType::pixRGBA16);
    resample816(*src.image, work);
    from16(work, target);
    return true;
}

PanoImage* PanoImage::scale(int newWidth, int newHeight, bool, void (*)(int, int), tPixelType type)
{
    // A type of 0 means that the result keeps this image's own pixel type.
    const tPixelType t = static_cast<int32_t>(type) == 0 ? pixelType : type;
    auto result = std::make_unique<PanoImage>(newWidth, newHeight, t);
    resampleImage(*this, *result);
    result->BaseImage::copyFromOther(this);
    return result.release();
}

PanoImage* PanoImage::fastDownScale8bit(int newWidth, int newHeight)
{
    mode = modeBilinear;
    auto result = std::make_unique<PanoImage>(newWidth, newHeight, tPixelType::pixRGBA8);
    Working src(*this);
    tbaseImageData& s = *src.image;
    s.mode = modeBilinear;
    const double sx = double(width) / newWidth, sy = double(height) / newHeight;
    const bool sixteen = s.bytesPerPixel == 8;
    for (int y = 0; y < newHeight; ++y) {
        pixRGBA8* out = result->row<pixRGBA8>(y);
        // Takes a single sample a quarter of the way into each cell instead of an average: at a
        // ratio of 4, target row 1 reads source position 5.
        const double py = y * sy + 0.25 * sy;
        for (int x = 0; x < newWidth; ++x) {
            const double px = x * sx + 0.25 * sx;
            if (sixteen) {
                pixRGBA16 p;
                s.remapPixel(px, py, p);
                // Keeps the high byte, so 65535 becomes 255 without a clamp.
                out[x].B = uint8_t(p.B >> 8);
                out[x].G = uint8_t(p.G >> 8);
                out[x].R = uint8_t(p.R >> 8);
                out[x].A = uint8_t(p.A >> 8);
            } else {
                s.remapPixel(px, py, out[x]);
            }
        }
    }
    return result.release();
}

// The corners may come in either order and both belong to the crop: left 10 and right 19 give 10
// columns. The rectangle is clipped to the image, so -5 to 4 gives 5 columns, and one wholly
// outside gives null.
PanoImage* PanoImage::crop(_trect rect)
{
    const int l = std::min(rect.left, rect.right), r = std::max(rect.left, rect.right);
    const int t = std::min(rect.top, rect.bottom), b = std::max(rect.top, rect.bottom);
    if (r < 0 || b < 0 || t >= height || l >= width)
        return nullptr;
    const int x0 = std::max(l, 0), x1 = std::min(r, width - 1);
    const int y0 = std::max(t, 0), y1 = std::min(b, height - 1);
    auto result = std::make_unique<PanoImage>(x1 - x0 + 1, y1 - y0 + 1, pixelType);
    if (hasPixels()) {
        const size_t bytes = size_t(result->width) * size_t(bytesPerPixel);
        for (int y = y0; y <= y1; ++y)
            std::memcpy(result->rows[y - y0], rows[y] + size_t(x0) * size_t(bytesPerPixel), bytes);
    }
    result->BaseImage::copyFromOther(this);
    return result.release();
}

PanoImage* PanoImage::scale(int factor, bool, bool)
{
    factor = std::max(factor, 1); // a factor below 1 reduces nothing
    // The division drops a remainder, 1003 pixels by 4 giving 250, and each side stays at least 1.
    auto result = std::make_unique<PanoImage>(std::max(1, width / factor), std::max(1, height / factor),
                                              tPixelType::pixRGBA8);
    Working src(*this);
    fillTile(*src.image, *result, 0, 0, factor, 0);
    return result.release();
}

PanoImage* PanoImage::scale2tile(_trect rect, int factor, int offset)
{
    factor = std::max(factor, 1);
    // Here right and bottom are exclusive, unlike in crop: 0 to 256 at factor 4 gives 64 pixels.
    auto result = std::make_unique<PanoImage>(std::max(1, (rect.right - rect.left) / factor),
                                              std::max(1, (rect.bottom - rect.top) / factor), tPixelType::pixRGBA8);
    // Fills the tile with empty white first, because fillTile skips pixels that lie outside the
    // source.
    for (int y = 0; y < result->height; ++y)
        std::memset(result->rows[y], 255, size_t(result->width) * 4);
    Working src(*this);
    fillTile(*src.image, *result, rect.left, rect.top, factor, offset);
    return result.release();
}

void PanoImage::emboss()
{
    if (!hasPixels())
        return;
    if (isHighFloat(pixelType)) {
        Working src(*this);
        tbaseImageData out(width, height, tPixelType::pixRGBA16);
        embossTyped<uint16_t>(*src.image, out);
        from16(out, *this);
        return;
    }
    if (!isWorking816(pixelType))
        return;
    // Written to a second image, since the filter reads neighbours that must still have their old
    // values.
    tbaseImageData out(width, height, pixelType);
    if (bytesPerPixel == 8)
        embossTyped<uint16_t>(*this, out);
    else
        embossTyped<uint8_t>(*this, out);
    tImageScale::resizeCopy(&out, this);
}

void PanoImage::clear_alpha()
{
    if (!hasPixels())
        return;
    for (int y = 0; y < height; ++y) {
        // Opaque is 1 in the half and float formats but 0 in the integer ones. The type is tested
        // before the pixel size, because size alone does not tell a format's meaning of the fourth
        // component.
        switch (pixelType) {
        case tPixelType::pixRGBAHalf:
            for (pixRGBAHalf *p = row<pixRGBAHalf>(y), *e = p + width; p < e; ++p)
                p->A = half(1.0f); // opacity: fully opaque
            break;
        case tPixelType::pixRGBAFloat:
            for (pixRGBAFloat *p = row<pixRGBAFloat>(y), *e = p + width; p < e; ++p)
                p->A = 1.0f;
            break;
        default:
            if (bytesPerPixel == 4) {
                for (unsigned char *p = rows[y], *e = p + size_t(width) * 4; p < e; p += 4)
                    p[3] = 0;
            } else if (bytesPerPixel == 8) {
                for (uint16_t *p = row<uint16_t>(y), *e = p + size_t(width) * 4; p < e; p += 4)
                    p[3] = 0;
            }
            break;
        }
    }
}

VXDetection::byteImage* PanoImage::tobyteImage(bool weighted)
{
    // At least 1 x 1, so the caller gets an image even without pixels; its first byte is then 0.
    const int w = std::max(width, 1), h = std::max(height, 1);
    auto grey = std::make_unique<VXDetection::byteImage>(w, h);
    grey->data[0] = 0;
    if (!hasPixels() || width < 1 || height < 1)
        return grey.release();
    Working src(*this);
    tbaseImageData& s = *src.image;
    const bool sixteen = s.bytesPerPixel == 8;
    for (int y = 0; y < height; ++y) {
        unsigned char* out = grey->data + size_t(y) * size_t(w);
        if (sixteen) {
            const pixRGBA16* p = s.row<pixRGBA16>(y);
            for (int x = 0; x < width; ++x) {
                // 16-bit white comes to 256 before the clamp.
                const int v = weighted ? int((0.114f * p[x].B + 0.587f * p[x].G + 0.299f * p[x].R) / 256.0f + 0.5f)
                                       : int((int(p[x].B) + p[x].G + p[x].R) / 768);
                out[x] = uint8_t(std::min(v, 255));
            }
        } else {
            const pixRGBA8* p = s.row<pixRGBA8>(y);
            for (int x = 0; x < width; ++x) {
                // The weights follow the eye's sensitivity: pure green of 255 gives 149.7 and
                // rounds to 150, where the plain mean gives 85.
                const int v = weighted ? int(0.114f * p[x].B + 0.587f * p[x].G + 0.299f * p[x].R + 0.5f)
                                       : (int(p[x].B) + p[x].G + p[x].R) / 3;
                out[x] = uint8_t(std::min(v, 255));
            }
        }
    }
    return grey.release();
}

} // namespace cbl
