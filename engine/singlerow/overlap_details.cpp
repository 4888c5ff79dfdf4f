// Detail alignment of one overlap: the strip is split into tiles recursively; every split
// searches the offset of each half on coarse embossed tiles, every leaf refines it by halving
// steps on finer tiles.
#include "engine/singlerow/overlap.h"

#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/image_compare.h"
#include "engine/singlerow/sr_host.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace cbl::singlerow {

namespace {

// Larger than any score of ImageCompare::compare(), and also the limit that tells a position with
// too few pairs in finetune_quarter().
constexpr double kNoMatch = 10000000.0;

// The larger deviation of the three colour channels.
double contrast(const PanoImage& tile)
{
    return std::max({tile.histogram.red.deviation, tile.histogram.green.deviation, tile.histogram.blue.deviation});
}

bool dark(const PanoImage& tile)
{
    // Equals an average below 128 over the three channels.
    return tile.histogram.red.mean + tile.histogram.green.mean + tile.histogram.blue.mean < 384.0;
}

// An embossed 8-bit tile of rect, factor x factor blocks averaged, brightness added.
std::unique_ptr<PanoImage> embossedTile(PanoImage* image, const _trect& rect, int factor, int brightness)
{
    std::unique_ptr<PanoImage> tile(image->scale2tile(rect, factor, brightness));
    tile->emboss();
    _CircularCrop none;
    // The histogram has to point at the tile itself before it is calculated; contrast() and dark()
    // read only its results.
    tile->histogram.image = tile.get();
    tile->histogram.calculate(none, nullptr);
    return tile;
}

} // namespace

// Follows the splits of finetune_rek() without searching. Halves round up because the second part
// of a split gets the odd pixel. A strip of 100 x 400 with a minimum of 16 and 6 iterations is
// halved six times, down to 25 x 25, giving 64.
int Overlap::expectedTileCount() const
{
    int count = 1, w = width, h = height;
    for (int round = 0; round < vals[1]; ++round) {
        if ((w + 1) / 2 < vals[0] && (h + 1) / 2 < vals[0])
            break;
        count *= 2;
        if (w < h)
            h = (h + 1) / 2;
        else
            w = (w + 1) / 2;
    }
    return count;
}

void Overlap::alignDetails(bool progress)
{
    tileCount = expectedTileCount();
    tilesDone = 0;
    // The recursion divides by width, so an empty strip must not enter it.
    if (leftImage && rightImage && width > 0 && height > 0) {
        try {
            finetune_rek(_trect{0, 0, width, height}, tpoint{0, 0}, 16, 0, progress);
        } catch (...) {
            // The tiles found so far stay.
        }
    }
    // Done after a failure too, since WarpNBlend() does nothing while the flag is set.
    if (rightImage)
        rightImage->blended = false;
}

int Overlap::brightnessShift() const
{
    // Half the difference goes to each side with opposite signs: means of 120 and 100 give 10, and
    // both tiles are brought to about 110.
    return int((leftPartHistogram.grey.mean - rightPartHistogram.grey.mean) * 0.5);
}

void Overlap::verticalAdjust(_trect& leftRect, _trect& rightRect) const
{
    // Turns overlap rows into image rows; only the image whose strip starts lower down is shifted,
    // so D = -10 adds 10 to the right rows.
    const int D = rightImage->verticalOffset;
    if (D > 0) {
        leftRect.top += D;
        leftRect.bottom += D;
    } else if (D < 0) {
        rightRect.top -= D;
        rightRect.bottom -= D;
    }
}

// Calls finetune_quarter(), which calls back with depth + 1. The depth test is for equality, so a
// start above vals[1] would not be stopped by it.
void Overlap::finetune_rek(_trect rect, tpoint offset, int step, int depth, bool progress)
{
    const int w2 = (rect.right - rect.left) / 2, h2 = (rect.bottom - rect.top) / 2;
    const int tileWidth = rect.right - rect.left, tileHeight = rect.bottom - rect.top;
    if ((w2 >= vals[0] || h2 >= vals[0]) && depth != vals[1]) {
        if (tileWidth < tileHeight) {
            finetune_quarter({rect.left, rect.top, rect.right, rect.top + h2}, offset, depth, false, progress);
            finetune_quarter({rect.left, rect.top + h2, rect.right, rect.bottom}, offset, depth, false, progress);
        } else {
            finetune_quarter({rect.left, rect.top, rect.left + w2, rect.bottom}, offset, depth, true, progress);
            finetune_quarter({rect.left + w2, rect.top, rect.right, rect.bottom}, offset, depth, true, progress);
        }
        return;
    }
    // A step of 1 means the coarse search already worked on single pixels, and the offset is
    // stored as it came.
    if (step >= 2) {
        const int r = brightnessShift();
        const int shift = leftImage->width - width;
        int previous;
        // Each round averages blocks of c pixels and tries one block in every direction. A start
        // of 16 runs c = 8, 4, 2 and 1, so it can move the offset by up to 15 pixels on each axis.
        do {
            previous = step;
            const int c = step / 2;
            const int xc = rect.left + w2;
            // Splits the offset between the images in proportion to the column, as tile_warp()
            // does: width 100, xc = 25 and offset 8 shift the left rectangle by 2 and the right
            // one by -6.
            const int v = xc * offset.x / width, m = xc * offset.y / width;
            _trect l{rect.left + v + shift - c, rect.top + m - c, rect.right + v + shift + c, rect.bottom + m + c};
            _trect q{rect.left + v - offset.x - c, rect.top + m - offset.y - c, rect.right + v - offset.x + c,
                     rect.bottom + m - offset.y + c};
            verticalAdjust(l, q);
            std::unique_ptr<PanoImage> a = embossedTile(leftImage, l, c, -r);
            std::unique_ptr<PanoImage> b = embossedTile(rightImage, q, c, r);
            double best = kNoMatch;
            int bx = 0, by = 0;
            // Tiles with little structure are not compared; best then stays at kNoMatch and the
            // loop ends with the offset unchanged.
            if (std::min(contrast(*a), contrast(*b)) > vals[3]) {
                for (int y = -1; y <= 1; ++y)
                    for (int x = -1; x <= 1; ++x) {
                        const double score = ImageCompare::compare(a.get(), b.get(), x, y);
                        if (score < best) {
                            best = score;
                            bx = x;
                            by = y;
                        }
                    }
            }
            // Nearly the largest possible score, which compare() also returns for too few pairs.
            // Steps already taken in earlier rounds are kept.
            if (best >= 750.0)
                break;
            offset.x += bx * c;
            offset.y += by * c;
            step = c;
        } while (previous > 3);
    }
    if (progress) {
        hostProgress(tilesDone, tileCount);
        ++tilesDone;
    }
    tiles.push_back({rect, offset});
}

void Overlap::finetune_quarter(_trect rect, tpoint offset, int depth, bool splitVertical, bool progress)
{
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    const int xc = rect.left + w / 2;
    const int d = xc * offset.x / width, e = d - offset.x;
    const int m = offset.y * xc / width, a = offset.y - m;
    // s becomes the largest power of two that leaves the shorter side at least vals[0] blocks: 100
    // pixels with a minimum of 16 give 50 and 25, so s = 4. vals[0] must be above 0 or the loop
    // would not end.
    int s = 1;
    for (int q = std::min(w, h);;) {
        q /= 2;
        if (q < vals[0])
            break;
        s *= 2;
    }
    // The margin on each side is vals[2] percent of the tile, at least one pixel; it provides the
    // room for the search.
    const int tx = std::abs(w * vals[2]) < 100 ? 1 : w * vals[2] / 100;
    const int ty = std::abs(h * vals[2]) < 100 ? 1 : h * vals[2] / 100;
    const int shift = leftImage->width - width;
    _trect l{rect.left + d + shift - tx, rect.top + m - ty, rect.right + d + shift + tx, rect.bottom + m + ty};
    _trect r{rect.left + e - tx, rect.top - a - ty, rect.right + e + tx, rect.bottom - a + ty};
    verticalAdjust(l, r);
    const int q = brightnessShift();
    std::unique_ptr<PanoImage> left = embossedTile(leftImage, l, s, -q);
    std::unique_ptr<PanoImage> right = embossedTile(rightImage, r, s, q);

    const int X0 = std::max(tx / s, 1), Y0 = std::max(ty / s, 1);
    // The search reaches furthest across the split and a third as far along it. The first two
    // depths narrow it again: X0 = Y0 = 16 with a vertical split at depth 0 gives E = 4 and F = 1.
    int E = X0, F = Y0;
    if (splitVertical)
        F = F <= 2 ? 1 : F / 3;
    else
        E = E <= 2 ? 1 : E / 3;
    if (depth == 1) {
        E = E <= 2 ? 1 : E / 2;
        F = F <= 2 ? 1 : F / 2;
    } else if (depth == 0) {
        E = E <= 3 ? 1 : E / 4;
        F = F <= 3 ? 1 : F / 4;
    }

    double C = std::min(contrast(*left), contrast(*right));
    const double T = vals[3];
    bool search = false, gamma = false;
    // Two dark tiles get a second chance with doubled contrast and gamma-lifted values. With a
    // threshold of 9, a contrast of 5 counts as 10 and is searched, while 4 is not. Gamma18 must
    // be filled by then.
    if (C < T && dark(*left) && dark(*right)) {
        C *= 2.0;
        search = gamma = C > T;
    } else if (C > T) {
        search = true;
    }

    int bestK = 0, bestI = 0;
    if (search) {
        // The penalty weight for moving away grows as contrast falls: 5 from 35 upward, 8 at 10.
        const int u = (35 - int(std::min(35.0, C))) / 8 + 5;
        const double norm = std::sqrt(double(X0) * X0 + double(Y0) * Y0);
        const uint8_t* g = ImageCompare::Gamma18;
        const auto level = [&](uint8_t v) { return gamma ? int(g[v]) : int(v); };
        double best = 0.0, atZero = kNoMatch;
        bool first = true;
        // The upper ends are exclusive, so a range of 1 tries only -1 and 0.
        for (int i = -F; i < F; ++i)
            for (int k = -E; k < E; ++k) {
                int64_t sum = 0, count = 0;
                // The window of X0 x Y0 blocks moves by about half the shift in each tile, in
                // opposite directions, which keeps the compared area centred.
                for (int y = Y0 - i / 2; y < 2 * Y0 - i / 2; ++y) {
                    const int yr = y + i;
                    if (y < 0 || y >= left->height || yr < 0 || yr >= right->height)
                        continue;
                    const uint8_t* pl = left->rows[y];
                    const uint8_t* pr = right->rows[yr];
                    for (int x = X0 - k / 2; x < 2 * X0 - k / 2; ++x) {
                        const int xr = x + k;
                        if (x < 0 || x >= left->width || xr < 0 || xr >= right->width)
                            continue;
                        const uint8_t* p = pl + 4 * x;
                        const uint8_t* o = pr + 4 * xr;
                        // A fourth byte of 255 in either tile takes the pair out of both the sum
                        // and the count.
                        if (p[3] == 255 || o[3] == 255)
                            continue;
                        sum += std::abs(level(p[0]) - level(o[0])) + std::abs(level(p[1]) - level(o[1])) +
                               std::abs(level(p[2]) - level(o[2]));
                        ++count;
                    }
                }
                const double mean = count ? double(sum) / double(count) : 1000000.0;
                // More than an eighth of the window must be usable: over 32 pairs for 16 x 16. The
                // added 3 keeps the distance penalty effective when the mean is 0.
                const double score = 8 * count > int64_t(X0) * Y0 ? mean + 3.0 : 10000003.0;
                // The score grows with the distance from no shift: for X0 = Y0 = 16, u = 8 and k =
                // 2, i = 0 it is multiplied by about 1.71.
                const double total = score + std::sqrt(double(k) * k + double(i) * i) * score * u / norm;
                if (k == 0 && i == 0)
                    atZero = total;
                if (first || total < best) {
                    best = total;
                    bestK = k;
                    bestI = i;
                    first = false;
                }
            }
        // If the unshifted position itself had too few pairs, the shift found elsewhere is
        // dropped.
        if (atZero >= kNoMatch)
            bestK = bestI = 0;
    }
    // Released before the recursion so that the tiles of the outer depths do not stay in memory.
    left.reset();
    right.reset();
    // The right tile was read at x + k, so a positive k means its content lies further right and
    // the offset shrinks by k blocks of s pixels. s is also the step from which a leaf goes on
    // refining.
    finetune_rek(rect, tpoint{offset.x - bestK * s, offset.y - bestI * s}, s, depth + 1, progress);
}

} // namespace cbl::singlerow
