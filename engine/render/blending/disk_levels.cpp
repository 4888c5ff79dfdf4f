// Level operations of the disk pyramid blender: reduce, expand, mask pyramid, merge, collapse,
// pole adjustment. Every pass walks rows in strips of 64 and splits a strip into column blocks.
#include "engine/render/blending/disk_blending.h"

#include "common/pixel_convert.h"
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/blending/pano_inpaint.h"
#include "engine/render/blending/seam_contours.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace cbl::VXRenderer {

namespace {

constexpr int kStrip = 64;
// The weights add up to 16 in one direction and to 256 over the 5 x 5 neighbourhood.
constexpr float kBinomial[5] = {1.0f, 4.0f, 6.0f, 4.0f, 1.0f};

// Shared read-only by all blocks of one parallel pass. rect is in pixels of the fine level, for
// the reduce as well as for the expand.
struct LevelJob {
    StreamImage* fine;
    StreamImage* coarse;
    _trect rect;
    int blockWidth;
    bool wrap;
    bool binaryAlpha; // reduce
    bool strict;      // expand
    laplaceType type; // expand
    bool toSixteenBit;
};

// One merge pass over a rectangle of a single level; the level number goes into the dither seed,
// so levels draw different seeds for the same row.
struct MergeJob {
    StreamImage* result;
    StreamImage* image;
    StreamImage* mask;
    _trect rect;
    int blockWidth;
    bool dither;
    int level;
};

// Column blocks of at least 64 pixels, one per worker.
int blockWidthFor(const _trect& r, int& count)
{
    const int span = r.right - r.left;
    const int T = std::max(ThreadPool::pool.threadCount(), 1);
    // With 8 threads a span of 1000 gives 8 blocks of 125. A span of 300 would give 38 pixels a
    // block, so the minimum of 64 applies and 5 blocks remain. An empty span yields a count of 0,
    // which callers take as nothing to do.
    const int b = std::max(64, (span + T - 1) / T);
    count = span > 0 ? (span + b - 1) / b : 0;
    return b;
}

LoopProgress keepAlive(BlendProgress progress)
{
    // The parallel loop's own counters are dropped, and -1, -1 is passed as a call without a
    // fraction, so the overall percentage is not disturbed by a single pass.
    return [progress](int, int) {
        if (progress)
            progress(-1, -1);
    };
}

// The column of a neighbour sample: -1 outside, wrapped once around a closed output.
inline int sampleColumn(int x, int width, bool wrap)
{
    if (x >= 0 && x < width)
        return x;
    if (!wrap)
        return -1;
    // At width 10 column -2 becomes 8 and column 11 becomes 1. Only one turn is made, so on levels
    // narrower than the kernel a sample can still fall outside and returns -1.
    x += x < 0 ? width : -width;
    return x >= 0 && x < width ? x : -1;
}

// Alpha is inverted: 0 is opaque, 65279 is the most transparent value that still counts as a
// pixel, and a high byte of 255 means empty. The cast matters because the stored type is signed.
inline bool emptyAlpha(int16_t a) { return uint16_t(a) > 65279; }

// Strips [s, s + 64) with the previous strip one step behind.
template <class F> void forStrips(const _trect& r, F&& work)
{
    // The loop runs one strip past the end so that the lagging strip gets its turn as well. Rows 0
    // to 100 give current [0, 64), then current [64, 100) with previous [0, 64), then only
    // previous [64, 100).
    for (int s = r.top; s < r.bottom + kStrip; s += kStrip) {
        _trect current{r.left, s, r.right, std::min(r.bottom, s + kStrip)};
        _trect previous{r.left, s - kStrip, r.right, std::min(r.bottom, s)};
        work(s < r.bottom ? &current : nullptr, s - kStrip >= r.top ? &previous : nullptr);
    }
}

// Every pixel empty before a level is rebuilt. An image whose fill is already empty forgets its
// blocks instead: the same pixels for every reader, without writing a whole level to disk.
void makeEmpty(StreamImage* image)
{
    // The passes write only their rectangle, so anything outside it would otherwise keep pixels of
    // an earlier batch.
    const tPixelType t = image->pixelType;
    const bool rgba = t == tPixelType::pixRGBA15 || t == tPixelType::pixRGBA16 || t == tPixelType::pixRGBA8;
    if ((rgba && (image->fillMode == 2 || image->fillMode == 3)) || (t == tPixelType::pixGray8 && image->fillMode == 1))
        image->clear();
    else
        DiskBlending::setAlphaInvalid(image);
}

void convertToSixteenBit(StreamImage* image)
{
    // Colours of 0 to 32767 become 0 to 65534 and the pixel turns opaque, the same final step the
    // expand kernel applies to level 0. Empty pixels keep their alpha so that they can still be
    // told apart afterwards.
    for (int y = 0; y < image->height; ++y) {
        HeldRow row(image, y, false);
        int16_t* p = row.as<int16_t>();
        for (int x = 0; x < image->width; ++x, p += 4)
            if (!emptyAlpha(p[3])) {
                for (int c = 0; c < 3; ++c)
                    p[c] = int16_t(uint16_t(uint16_t(p[c]) * 2u));
                p[3] = 0;
            }
    }
}

} // namespace

// ---- reduce ------------------------------------------------------------------------------------

void reduceLevel_func(int block, void* context)
{
    // Computes the coarse pixels of one column block as a 5 x 5 binomial average of the fine
    // pixels. Empty pixels carry no colour weight, so they lower the opacity without darkening the
    // colour.
    const LevelJob& j = *static_cast<const LevelJob*>(context);
    StreamImage* fine = j.fine;
    StreamImage* coarse = j.coarse;
    const int fw = fine->width, fh = fine->height, cw = coarse->width, ch = coarse->height;
    const int x0 = j.rect.left + block * j.blockWidth;
    const int x1 = std::min(j.rect.right, x0 + j.blockWidth);
    // Coarse pixels whose centre (2X, 2Y) lies in the block.
    const int X0 = std::max(0, (x0 + 1) / 2), X1 = std::min({cw, (x1 + 1) / 2, (fw + 1) / 2});
    // Both ends are rounded the same way, so neighbouring blocks and strips meet without a gap or
    // an overlap: fine columns 64 to 127 own coarse columns 32 to 63. This is what lets the blocks
    // write into the same rows in parallel.
    const int Y0 = std::max(0, (j.rect.top + 1) / 2), Y1 = std::min({ch, (j.rect.bottom + 1) / 2, (fh + 1) / 2});
    const int n = X1 - X0;
    if (n <= 0 || Y1 <= Y0)
        return;
    // Five sums per coarse pixel: colour weight, the three colours and the opacity.
    std::vector<float> acc(size_t(n) * 5);
    for (int Y = Y0; Y < Y1; ++Y) {
        std::fill(acc.begin(), acc.end(), 0.0f);
        for (int r = 0; r < 5; ++r) {
            const int fy = 2 * Y - 2 + r;
            const float kr = kBinomial[r];
            // Beyond the top and bottom the opacity counts as full, 16 being the sum of one kernel
            // row. Without it the pyramid would turn transparent along the output's border; the
            // colours are not affected.
            if (fy < 0 || fy >= fh) {
                for (int i = 0; i < n; ++i)
                    acc[size_t(i) * 5 + 4] += kr * 16.0f; // outside: opaque, no weight
                continue;
            }
            HeldRow row(fine, fy, true);
            const int16_t* p = row.as<const int16_t>();
            for (int i = 0; i < n; ++i) {
                const int X = X0 + i;
                float w = 0.0f, b = 0.0f, g = 0.0f, red = 0.0f, o = 0.0f;
                for (int d = 0; d < 5; ++d) {
                    const float kc = kBinomial[d];
                    const int fx = sampleColumn(2 * X - 2 + d, fw, j.wrap);
                    // The same rule applies past the left and right edge of an output that does
                    // not close.
                    if (fx < 0) {
                        o += kc;
                        continue;
                    }
                    const int16_t* q = p + 4 * fx;
                    // An empty pixel adds neither colour nor opacity, unlike a position outside
                    // the image.
                    if (emptyAlpha(q[3]))
                        continue;
                    w += kc;
                    b += kc * float(q[0]);
                    g += kc * float(q[1]);
                    red += kc * float(q[2]);
                    // Maps the inverted alpha to an opacity: 0 gives 1, and 65279 gives 1/65280,
                    // which is still above 0.
                    o += kc * (float(65280 - int(uint16_t(q[3]))) / 65280.0f);
                }
                float* a = &acc[size_t(i) * 5];
                a[0] += kr * w;
                a[1] += kr * b;
                a[2] += kr * g;
                a[3] += kr * red;
                a[4] += kr * o;
            }
        }
        HeldRow out(coarse, Y, false);
        int16_t* q = out.as<int16_t>() + 4 * X0;
        for (int i = 0; i < n; ++i, q += 4) {
            const float* a = &acc[size_t(i) * 5];
            const float W = a[0];
            // Dividing by the collected weight instead of 256 averages over the valid pixels only,
            // and adding W / 2 first rounds to the nearest value.
            for (int c = 0; c < 3; ++c)
                q[c] = W > 0.0f ? int16_t(int((a[1 + c] + W / 2.0f) * (1.0f / W))) : 0;
            int alpha;
            if (j.binaryAlpha) {
                alpha = W > 0.0f ? 0 : 0xFFFF;
            } else {
                const float o = std::clamp(a[4] / 256.0f, 0.0f, 1.0f);
                // The scale ends at 65279, so a pixel that received any colour is never stored as
                // empty: half opacity becomes 32640. A pixel without colour weight is empty even
                // if positions outside made it look opaque.
                alpha = W == 0.0f ? 0xFFFF : o >= 1.0f ? 0 : int((1.0f - o) * 65279.0f + 0.5f);
            }
            q[3] = int16_t(uint16_t(alpha));
        }
    }
}

void DiskBlending::reduceLevel_mp(StreamImage* fine, StreamImage* coarse, _trect* rect, bool wrapAround,
                                  BlendProgress report, bool binaryAlpha)
{
    if (!fine || !coarse || !rect)
        return;
    // The job lives on this stack frame, which is enough because its address is only used by the
    // parallel loop below.
    LevelJob job{fine, coarse, *rect, 0, wrapAround, binaryAlpha, false, laplaceSubtract, false};
    int count = 0;
    job.blockWidth = blockWidthFor(job.rect, count);
    if (count <= 0)
        return;
    ComputeParallel::forInterleaved(0, count, 0, reduceLevel_func, &job, keepAlive(report), 10);
    if (report)
        report(-1, -1);
}

// ---- expand ------------------------------------------------------------------------------------

void laplaceLevel_func(int block, void* context)
{
    // Interpolates the coarse level at the positions of the fine pixels and subtracts, adds or
    // stores the result in place. Blocks write disjoint columns of the fine level and only read
    // the coarse one.
    const LevelJob& j = *static_cast<const LevelJob*>(context);
    StreamImage* fine = j.fine;
    StreamImage* coarse = j.coarse;
    const int fw = fine->width, fh = fine->height, cw = coarse->width, ch = coarse->height;
    const int x0 = std::max(0, j.rect.left + block * j.blockWidth);
    const int x1 = std::min({j.rect.right, j.rect.left + (block + 1) * j.blockWidth, fw});
    const int y0 = std::max(0, j.rect.top), y1 = std::min(j.rect.bottom, fh);
    if (x0 >= x1 || y0 >= y1 || cw <= 0 || ch <= 0)
        return;
    for (int y = y0; y < y1; ++y) {
        const int k = y >> 1;
        int rows[3], rowWeights[3], nr;
        // An even position lies on a coarse pixel and uses weights 1, 6, 1; an odd one lies
        // between two and uses 4, 4. Row 6 reads coarse rows 2, 3 and 4, while row 7 reads 3 and
        // 4. Each direction adds up to 8, so a complete neighbourhood weighs 64.
        if ((y & 1) == 0) {
            rows[0] = k - 1, rows[1] = k, rows[2] = k + 1;
            rowWeights[0] = 1, rowWeights[1] = 6, rowWeights[2] = 1;
            nr = 3;
        } else {
            rows[0] = k, rows[1] = k + 1;
            rowWeights[0] = 4, rowWeights[1] = 4;
            nr = 2;
        }
        const int16_t* lines[3] = {nullptr, nullptr, nullptr};
        for (int r = 0; r < nr; ++r) {
            // Rows beyond the level repeat the border row, so at row 0 the first coarse row counts
            // 7 of 8. Columns are treated differently: those outside are dropped below and W
            // shrinks.
            rows[r] = std::clamp(rows[r], 0, ch - 1);
            // Each line stays locked while the pixels are computed and needs its own unlock below.
            // A clamped row can be locked twice and is then released twice.
            lines[r] = reinterpret_cast<const int16_t*>(coarse->getLine(rows[r], true));
        }
        {
            HeldRow out(fine, y, false);
            int16_t* f = out.as<int16_t>();
            for (int x = x0; x < x1; ++x) {
                int16_t* p = f + 4 * x;
                const bool empty = emptyAlpha(p[3]);
                // Except when filling, empty pixels stay empty and are not turned into the 16-bit
                // form either.
                if (empty && j.type != laplaceFillAdd)
                    continue;
                const int c0 = x >> 1;
                int cols[3], colWeights[3], nc;
                if ((x & 1) == 0) {
                    cols[0] = c0 - 1, cols[1] = c0, cols[2] = c0 + 1;
                    colWeights[0] = 1, colWeights[1] = 6, colWeights[2] = 1;
                    nc = 3;
                } else {
                    cols[0] = c0, cols[1] = c0 + 1;
                    colWeights[0] = 4, colWeights[1] = 4;
                    nc = 2;
                }
                int W = 0;
                float S[3] = {0.0f, 0.0f, 0.0f};
                for (int c = 0; c < nc; ++c) {
                    const int cx = sampleColumn(cols[c], cw, j.wrap);
                    if (cx < 0)
                        continue;
                    for (int r = 0; r < nr; ++r) {
                        const int16_t* q = lines[r] + 4 * cx;
                        if (emptyAlpha(q[3]))
                            continue;
                        const int w = rowWeights[r] * colWeights[c];
                        W += w;
                        S[0] += float(w) * float(q[0]);
                        S[1] += float(w) * float(q[1]);
                        S[2] += float(w) * float(q[2]);
                    }
                }
                // Without any valid coarse pixel the value stays as it is. Strict mode also wants
                // the full weight of 64, so the first column of an output that does not close,
                // which reaches only 56, is left alone.
                if (W > 0 && (!j.strict || W == 64)) {
                    if (j.type == laplaceFillAdd && empty) {
                        // A filled pixel gets a valid but nearly transparent alpha. Its colours
                        // start from 0 because the interpolated value is added to them next.
                        p[3] = int16_t(uint16_t(0xFE00));
                        p[0] = p[1] = p[2] = 0;
                    }
                    for (int c = 0; c < 3; ++c) {
                        // The sum is rounded and then divided as an integer by the weight actually
                        // collected. With W 56 and all neighbours at 1000 this is 56028 / 56 =
                        // 1000, so missing neighbours do not darken the estimate.
                        const int e = int(S[c] + float(W / 2)) / W;
                        switch (j.type) {
                        // Differences are signed and must not be clamped. With colours limited to
                        // 15 bits they lie between -32767 and 32767 and fit the 16-bit storage;
                        // only the sums and replaced values are cut to the colour range.
                        case laplaceSubtract: p[c] = int16_t(p[c] - e); break;
                        case laplaceAdd:
                        case laplaceFillAdd: p[c] = int16_t(std::clamp(int(p[c]) + e, 0, 32767)); break;
                        default: p[c] = int16_t(std::clamp(e, 0, 32767)); break;
                        }
                    }
                }
                // Done in the same pass because the row is already held. A freshly filled pixel is
                // included and becomes opaque here.
                if (j.toSixteenBit && !emptyAlpha(p[3])) {
                    for (int c = 0; c < 3; ++c)
                        p[c] = int16_t(uint16_t(uint16_t(p[c]) * 2u));
                    p[3] = 0;
                }
            }
        }
        // The fine row has already been released by the end of its scope at this point.
        for (int r = 0; r < nr; ++r)
            coarse->unlockLine(rows[r]);
    }
}

void DiskBlending::buildLaplaceLevel_mp(StreamImage* fine, StreamImage* coarse, _trect* rect, laplaceType type,
                                        bool wrapAround, BlendProgress report, bool strict, bool toSixteenBit)
{
    if (!fine || !coarse || !rect)
        return;
    LevelJob job{fine, coarse, *rect, 0, wrapAround, false, strict, type, toSixteenBit};
    int count = 0;
    job.blockWidth = blockWidthFor(job.rect, count);
    if (count <= 0)
        return;
    ComputeParallel::forInterleaved(0, count, 0, laplaceLevel_func, &job, keepAlive(report), 10);
    if (report)
        report(-1, -1);
}

// ---- pyramids ----------------------------------------------------------------------------------

void DiskBlending::halve(_trect& r, int coarseWidth, int coarseHeight) const
{
    // The rectangle is rounded outwards, so 5 to 12 becomes 2 to 6 and no touched coarse pixel is
    // lost. The clamp is needed because widths are halved rounding down: 1001 would give 501 on a
    // level 500 wide.
    r.left /= 2;
    r.top /= 2;
    r.right = std::min(pairMode ? r.right / 2 : (r.right + 1) / 2, coarseWidth);
    r.bottom = std::min((r.bottom + 1) / 2, coarseHeight);
}

void DiskBlending::buildGauss(PmdImage* pyramid, int levelCount, _trect* rect)
{
    if (!pyramid || !rect)
        return;
    _trect r = *rect;
    // Levels beyond the end of the pyramid are ignored, so callers may pass a larger count.
    const int n = std::min(levelCount, int(pyramid->size()));
    for (int k = 1; k < n; ++k) {
        StreamImage* fine = (*pyramid)[size_t(k - 1)];
        StreamImage* coarse = (*pyramid)[size_t(k)];
        makeEmpty(coarse);
        // No lagging strip is needed here, since the fine level is only read and keeps its
        // Gaussian values.
        forStrips(r, [&](_trect* current, _trect*) {
            if (current)
                reduceLevel_mp(fine, coarse, current, wrap, progress, false);
        });
        halve(r, coarse->width, coarse->height);
    }
}

void DiskBlending::buildGaussLaplace(PmdImage* pyramid, _trect* rect)
{
    if (!pyramid || !rect)
        return;
    _trect r = *rect;
    // Each level becomes differences once the next coarser one is complete. The coarsest level has
    // none above it and keeps its Gaussian colours, from which the collapse starts.
    for (size_t k = 0; k + 1 < pyramid->size(); ++k) {
        StreamImage* fine = (*pyramid)[k];
        StreamImage* coarse = (*pyramid)[k + 1];
        makeEmpty(coarse);
        // The Laplacian lags one strip so that the reduce still reads Gaussian fine rows.
        forStrips(r, [&](_trect* current, _trect* previous) {
            if (current)
                reduceLevel_mp(fine, coarse, current, wrap, progress, false);
            // The expand also needs coarse rows of the current strip, so it must follow the reduce
            // above. Fine row 63 interpolates between coarse rows 31 and 32, and row 32 is written
            // by the strip starting at 64, which in turn reads fine rows 62 to 66 before they are
            // changed.
            if (previous)
                buildLaplaceLevel_mp(fine, coarse, previous, laplaceSubtract, wrap, progress, options->strictWeights,
                                     false);
        });
        halve(r, coarse->width, coarse->height);
    }
}

// ---- merge -------------------------------------------------------------------------------------

void DiskBlending::mergeLine(int16_t* result, const int16_t* image, const _trect* columns, const uint8_t* mask,
                             bool dither, DitherState& state)
{
    // A mask value of 255 keeps the result and 0 takes the batch; values between mix both,
    // weighted by their opacities.
    for (int x = columns->left; x < columns->right; ++x) {
        int16_t* r = result + 4 * x;
        const int16_t* p = image + 4 * x;
        // Only the high byte of the alpha is compared; 255 there is the same condition as
        // emptyAlpha.
        const int ai = uint16_t(p[3]) >> 8, ar = uint16_t(r[3]) >> 8;
        if (ai == 255)
            continue;
        // Nothing is blended into an empty pixel: the batch pixel is copied with its alpha,
        // whatever the mask says.
        if (ar == 255) {
            std::memcpy(r, p, 8);
            continue;
        }
        const int m = mask[x];
        const float c = float(255 - ar), d = float(255 - ai);
        // Neither alpha byte is 255 here, so c + d is above 0 and at least one weight is positive,
        // which keeps the division below finite. Two opaque pixels with mask 254 get weights 127
        // and 0.5, so the result keeps 254/255 of its value.
        float wr = c * float(m) / (c + d);
        float wi = float(255 - m) * d / (c + d);
        // Values close to 0 and 255 are left out, so the areas away from the transition are merged
        // exactly. Elsewhere a random offset is added to each weight before it is cut to an
        // integer.
        if (dither && m >= 2 && m <= 252) {
            int r1, r2;
            state.draw(r1, r2);
            const float dr = float(int(double(r1) * 2.0 / 32767.0 - 1.0 + double(wr) + 0.5));
            const float di = float(int(double(r2) * 2.0 / 32767.0 - 1.0 + double(wi) + 0.5));
            if (dr + di > 0.0f) { // both rounded to 0 would leave no weight at all
                wr = dr;
                wi = di;
            }
        }
        const float inv = 1.0f / (wr + wi);
        // The colours may be negative differences; they are mixed like any other value and not
        // clamped.
        for (int k = 0; k < 3; ++k)
            r[k] = int16_t(int((float(r[k]) * wr + float(p[k]) * wi) * inv));
        // The more opaque alpha survives, and on equal high bytes the batch's value is taken.
        if (!(ar < ai))
            r[3] = p[3];
    }
}

void mergeLevel_func(int block, void* context)
{
    const MergeJob& j = *static_cast<const MergeJob*>(context);
    // mergeLine uses only left and right, so the vertical bounds can stay 0.
    const _trect columns{j.rect.left + block * j.blockWidth, 0,
                         std::min(j.rect.right, j.rect.left + (block + 1) * j.blockWidth), 0};
    for (int y = j.rect.top; y < j.rect.bottom; ++y) {
        HeldRow result(j.result, y, false), image(j.image, y, true), mask(j.mask, y, true);
        // A row that cannot be held is passed over and the result keeps what it had.
        if (!result.data() || !image.data() || !mask.data())
            continue;
        DitherState state{ditherSeed(j.level, y)};
        DiskBlending::mergeLine(result.as<int16_t>(), image.as<const int16_t>(), &columns, mask.data(), j.dither,
                                state);
    }
}

// Works on a full row of the rectangle per call, so it is spread over rows, whereas
// mergeLevel_func is spread over column blocks.
void mergeloop(int row, void* context)
{
    const MergeJob& j = *static_cast<const MergeJob*>(context);
    HeldRow result(j.result, row, false), image(j.image, row, true), mask(j.mask, row, true);
    if (!result.data() || !image.data() || !mask.data())
        return;
    DitherState state{ditherSeed(j.level, row)};
    DiskBlending::mergeLine(result.as<int16_t>(), image.as<const int16_t>(), &j.rect, mask.data(), j.dither, state);
}

void DiskBlending::buildLaplaceNMerge(_trect* rect, bool dither)
{
    if (!rect)
        return;
    _trect r = *rect;
    // The shortest of the three pyramids sets the limit, as the merge needs all of them at a
    // level.
    const int n = int(std::min({resultPyramid.size(), imagePyramid.size(), maskPyramid.size()}));
    for (int i = 0; i < n; ++i) {
        StreamImage* fine = imagePyramid[size_t(i)];
        StreamImage* coarse = i + 1 < n ? imagePyramid[size_t(i + 1)] : nullptr;
        r.right = std::min(r.right, fine->width);
        r.bottom = std::min(r.bottom, fine->height);
        forStrips(r, [&](_trect* current, _trect* previous) {
            // The current strip can be subtracted at once, unlike in buildGaussLaplace, because
            // buildGauss has already finished all coarser levels. Going from fine to coarse is
            // required: the next level must still be Gaussian while this one is expanded from it.
            if (current && coarse)
                buildLaplaceLevel_mp(fine, coarse, current, laplaceSubtract, wrap, progress, options->strictWeights,
                                     false);
            // Strips reach the merge only after their subtraction, so the result receives
            // differences. The coarsest level has no coarser one and is merged as plain colours.
            if (previous) {
                MergeJob job{resultPyramid[size_t(i)], fine, maskPyramid[size_t(i)], *previous, 0, dither, i};
                int count = 0;
                job.blockWidth = blockWidthFor(job.rect, count);
                if (count > 0)
                    ComputeParallel::forInterleaved(0, count, 0, mergeLevel_func, &job, keepAlive(progress), 10);
            }
        });
        // The batch's data is used up at this level. Clearing also returns the mask to its initial
        // fill, which the next seam relies on outside its own rectangle.
        fine->clear();
        if (!pairMode)
            maskPyramid[size_t(i)]->clear();
        if (coarse)
            halve(r, coarse->width, coarse->height);
    }
}

// Merges the image pyramid as it stands, without any subtraction, so its levels must already hold
// the same kind of values as the result's.
void DiskBlending::mergeLevels(_trect* rect, bool dither)
{
    if (!rect)
        return;
    _trect r = *rect;
    const int n = int(std::min({resultPyramid.size(), imagePyramid.size(), maskPyramid.size()}));
    for (int i = 0; i < n; ++i) {
        r.right = std::min(r.right, resultPyramid[size_t(i)]->width);
        r.bottom = std::min(r.bottom, resultPyramid[size_t(i)]->height);
        MergeJob job{resultPyramid[size_t(i)], imagePyramid[size_t(i)], maskPyramid[size_t(i)], r, 0, dither, i};
        if (r.top < r.bottom && r.left < r.right)
            ComputeParallel::forInterleaved(r.top, r.bottom, 0, mergeloop, &job, keepAlive(progress), 10);
        // The rectangle shrinks along with the levels, following the same rounding as in
        // buildLaplaceNMerge.
        if (i + 1 < n)
            halve(r, resultPyramid[size_t(i + 1)]->width, resultPyramid[size_t(i + 1)]->height);
        imagePyramid[size_t(i)]->clear();
        if (!pairMode)
            maskPyramid[size_t(i)]->clear();
    }
}

// ---- mask pyramid ------------------------------------------------------------------------------

void DiskBlending::buildAlphaPyramid(PmdImage* masks, _trect* rect, int fromLevel)
{
    // Spreads the seam mask from one level to all others, first to the finer and then to the
    // coarser ones. Both passes start from the unchanged mask at fromLevel.
    if (!masks || !rect || fromLevel < 0 || fromLevel >= int(masks->size()))
        return;
    // Upward: the seam mask spread to the finer levels, kept binary.
    _trect r = *rect;
    for (int L = fromLevel; L >= 1; --L) {
        StreamImage* coarse = (*masks)[size_t(L)];
        StreamImage* fine = (*masks)[size_t(L - 1)];
        const int fw = fine->width, fh = fine->height;
        r.right = std::min(r.right, coarse->width);
        r.bottom = std::min(r.bottom, coarse->height);
        r.left = std::max(r.left, 0);
        r.top = std::max(r.top, 0);
        const int yEnd = std::min(fh, 2 * r.bottom), xEnd = std::min(fw, 2 * r.right);
        for (int y = 2 * r.top; y < yEnd; ++y) {
            if (progress && y % 30 == 0)
                progress(-1, -1);
            // The lower and right neighbours are kept inside the rectangle, so mask values outside
            // the seam area do not leak in.
            const int Y = y / 2, Y2 = Y + 1 < r.bottom ? Y + 1 : Y;
            HeldRow out(fine, y, false), a(coarse, Y, true), b(coarse, Y2, true);
            uint8_t* f = out.data();
            const uint8_t* c0 = a.data();
            const uint8_t* c1 = b.data();
            f[fw - 1] = 0;
            for (int x = 2 * r.left; x < xEnd; ++x) {
                const int X = x / 2, X2 = X + 1 < r.right ? X + 1 : X;
                int v;
                // Odd positions average their two or four coarse neighbours, even ones copy.
                if ((y & 1) == 0)
                    v = (x & 1) == 0 ? c0[X] : (c0[X] + c0[X2]) / 2;
                else
                    v = (x & 1) == 0 ? (c0[X] + c1[X]) / 2 : (c0[X] + c0[X2] + c1[X] + c1[X2]) / 4;
                // Ties go to the batch: the average of 255 and 0 is 127 and becomes 0. Three of
                // four neighbours at 255 give 191 and become 255.
                f[x] = v > 127 ? 255 : 0;
            }
            // An odd width leaves the last column past the coarse level: it follows its neighbour
            // rather than handing the pixel to the batch.
            if (xEnd == fw - 1 && fw >= 2)
                f[fw - 1] = f[fw - 2];
        }
        // With an odd height the last row repeats the one above it, whatever the loop wrote there.
        if ((fh & 1) == 1 && fh > 2) {
            HeldRow last(fine, fh - 1, false), before(fine, fh - 2, true);
            std::memcpy(last.data(), before.data(), size_t(fw));
        }
        // The extra pixel covers the odd last column or row of the finer level, so a coarse right
        // edge of 500 reaches 1001.
        r = {2 * r.left, 2 * r.top, std::min(fw, 2 * r.right + 1), std::min(fh, 2 * r.bottom + 1)};
    }

    // Downward: binomial reduce, values 0..254 along the seam.
    r = *rect;
    for (int L = fromLevel; L + 1 < int(masks->size()); ++L) {
        StreamImage* fine = (*masks)[size_t(L)];
        StreamImage* coarse = (*masks)[size_t(L + 1)];
        const int fw = fine->width, fh = fine->height, cw = coarse->width, ch = coarse->height;
        // Outside the rectangle the coarser mask then reads 255, which keeps the existing blend.
        makeEmpty(coarse);
        const int X0 = std::max(0, (r.left + 1) / 2), X1 = std::min({cw, (r.right + 1) / 2, (fw + 1) / 2});
        const int Y0 = std::max(0, (r.top + 1) / 2), Y1 = std::min({ch, (r.bottom + 1) / 2, (fh + 1) / 2});
        // Both vectors have one entry per coarse column of the rectangle, and none when it is
        // empty.
        std::vector<int> sum(size_t(std::max(X1 - X0, 0))), weight(sum.size());
        for (int Y = Y0; Y < Y1; ++Y) {
            if (progress && Y % 30 == 0)
                progress(-1, -1);
            std::fill(sum.begin(), sum.end(), 0);
            std::fill(weight.begin(), weight.end(), 0);
            for (int k = 0; k < 5; ++k) {
                const int fy = 2 * Y - 2 + k;
                if (fy < 0 || fy >= fh)
                    continue;
                HeldRow row(fine, fy, true);
                const uint8_t* m = row.data();
                const int kr = int(kBinomial[k]);
                for (int X = X0; X < X1; ++X) {
                    int s = 0, w = 0;
                    for (int d = 0; d < 5; ++d) {
                        const int fx = sampleColumn(2 * X - 2 + d, fw, wrap);
                        if (fx < 0)
                            continue;
                        const int kc = int(kBinomial[d]);
                        // Capping at 254 means a reduced mask value never reaches 255, so inside
                        // the rectangle the batch keeps at least a small weight in mergeLine.
                        s += kc * std::min<int>(m[fx], 254);
                        w += kc;
                    }
                    sum[size_t(X - X0)] += kr * s;
                    weight[size_t(X - X0)] += kr * w;
                }
            }
            HeldRow out(coarse, Y, false);
            uint8_t* c = out.data();
            for (int X = X0; X < X1; ++X) {
                const int W = weight[size_t(X - X0)];
                // Only samples inside the level are counted, so borders are not pulled towards 0.
                // At coarse row 0 two kernel rows are missing and the weight is at most 11 * 16 =
                // 176 instead of 256.
                c[X] = W > 0 ? uint8_t((sum[size_t(X - X0)] + W / 2) / W) : 255;
            }
        }
        r = {r.left / 2, r.top / 2, std::min(cw, (r.right + 1) / 2), std::min(ch, (r.bottom + 1) / 2)};
    }
}

// ---- collapse ----------------------------------------------------------------------------------

void DiskBlending::copyPyramid(PmdImage& destination, PmdImage& source)
{
    const int n = int(destination.size()), s = int(source.size());
    // The pyramids are matched at their coarsest ends. With 6 source and 5 destination levels,
    // destination 0 takes source 1, which is how the seam pyramid receives the levels from the
    // seam level on.
    for (int i = 0; i < n && s - n + i >= 0; ++i) {
        StreamImage* to = destination[size_t(i)];
        StreamImage* from = source[size_t(s - n + i)];
        // A size mismatch ends the whole copy, since the coarser levels would not match either.
        if (!to || !from || to->width != from->width || to->height != from->height)
            return;
        // The copy assumes 8 bytes per pixel on both sides.
        const size_t bytes = size_t(to->width) * 8;
        for (int y = 0; y < to->height; ++y) {
            if (progress && y % 100 == 0)
                progress(-1, -1);
            HeldRow a(from, y, true), b(to, y, false);
            std::memcpy(b.data(), a.data(), bytes);
        }
    }
}

void DiskBlending::sumUpPyramid(PmdImage* pyramid, bool adjustPoles, tInpaintMethod method, bool toSixteenBit)
{
    sumUpPyramid(pyramid, adjustPoles, method, toSixteenBit, {});
}

void DiskBlending::sumUpPyramid(PmdImage* pyramid, bool adjustPoles, tInpaintMethod method, bool toSixteenBit,
                                const std::function<void(int first, int end)>& finished)
{
    if (!pyramid || pyramid->empty())
        return;
    const int n = int(pyramid->size());
    // Holes are treated at the coarsest level before the collapse; the fill-add kind chosen below
    // then carries the colours down into the empty pixels of the finer levels.
    if (method == inpaintInterpolate && n >= 2)
        PanoInpaint::inpaint(pyramid->back(), *options, wrap);
    // poleAdjust divides this by 1.5 whenever it applies, so the three coarsest levels use 7, 4.67
    // and 3.11 degrees.
    double degrees = 7.0;
    if (adjustPoles)
        poleAdjust(pyramid->back(), &degrees);
    const laplaceType kind = method == inpaintInterpolate ? laplaceFillAdd : laplaceAdd;
    // Runs from coarse to fine because each level is rebuilt from the finished colours of the one
    // above it.
    for (int i = n - 2; i >= 0; --i) {
        StreamImage* fine = (*pyramid)[size_t(i)];
        // The pole adjustment changes rows after the expand, so level 0 can only be handed out in
        // stripes if it is not among the adjusted levels. With up to three levels it is, and
        // finished is not called at all.
        const bool polesAdjusted = adjustPoles && i >= n - 3;
        // Every pixel of the expand stands alone, so stripes give the same level as one pass.
        const int stripe = i == 0 && finished && !polesAdjusted ? kStrip : fine->height;
        for (int top = 0; top < fine->height; top += stripe) {
            _trect rows{0, top, fine->width, std::min(top + stripe, fine->height)};
            // Only level 0 goes to 16 bits; the others are still read as 15-bit input for the next
            // finer level.
            buildLaplaceLevel_mp(fine, (*pyramid)[size_t(i + 1)], &rows, kind, wrap, progress,
                                 options->strictWeights, toSixteenBit && i == 0);
            if (stripe != fine->height)
                finished(rows.top, rows.bottom);
        }
        if (polesAdjusted)
            poleAdjust(fine, &degrees);
    }
    // A single level has nothing to expand from but still leaves in the 16-bit form.
    if (n == 1 && toSixteenBit)
        convertToSixteenBit((*pyramid)[0]);
}

// ---- poles -------------------------------------------------------------------------------------

namespace {

// Gives poleAdjustMixLine one view of the pixel types: whether a pixel counts, its transparency
// from 0 to 1, and its colours as floats. Integer pixels store alpha inverted, the half and float
// types store opacity.
template <class P> struct PoleTraits;
template <> struct PoleTraits<pixRGBA16> {
    static bool valid(const pixRGBA16& p) { return p.A <= 65279; }
    static float transparency(const pixRGBA16& p) { return float(p.A) / 65279.0f; }
    static float colour(const pixRGBA16& p, int k) { return float(p.data()[k]); }
    // Adding 0.5 rounds, because the conversion to an integer cuts off the fraction.
    static void store(pixRGBA16& p, int k, float v) { p.data()[k] = uint16_t(long(v + 0.5f)); }
};
template <> struct PoleTraits<pixRGBAHalf> {
    static bool valid(const pixRGBAHalf& p) { return halfToFloat(p.A) > 0.0f; }
    static float transparency(const pixRGBAHalf& p) { return 1.0f - std::clamp(halfToFloat(p.A), 0.0f, 1.0f); }
    static float colour(const pixRGBAHalf& p, int k) { return halfToFloat(p.data()[k]); }
    static void store(pixRGBAHalf& p, int k, float v) { p.data()[k] = half(v); }
};
template <> struct PoleTraits<pixRGBAFloat> {
    static bool valid(const pixRGBAFloat& p) { return p.A > 0.0f; }
    static float transparency(const pixRGBAFloat& p) { return 1.0f - std::clamp(p.A, 0.0f, 1.0f); }
    static float colour(const pixRGBAFloat& p, int k) { return p.data()[k]; }
    static void store(pixRGBAFloat& p, int k, float v) { p.data()[k] = v; }
};

} // namespace

template <class P> void DiskBlending::poleAdjustMixLine(P* row, int width, float weight)
{
    using T = PoleTraits<P>;
    // Moves the valid pixels of a row towards their common mean. A weight of 0 pulls hardest and a
    // weight of 1 changes nothing; empty pixels neither contribute nor change.
    float sum[3] = {0.0f, 0.0f, 0.0f};
    int n = 0;
    for (int x = 0; x < width; ++x)
        if (T::valid(row[x])) {
            ++n;
            for (int k = 0; k < 3; ++k)
                sum[k] += T::colour(row[x], k);
        }
    // A row without valid pixels has no mean, and dividing by n would fail to give a number.
    if (n == 0)
        return;
    float mean[3];
    for (int k = 0; k < 3; ++k)
        mean[k] = sum[k] / float(n);
    for (int x = 0; x < width; ++x) {
        P& p = row[x];
        if (!T::valid(p))
            continue;
        // An opaque pixel moves at most halfway to the mean, a nearly transparent one almost the
        // whole way. At weight 0.5 an opaque pixel gets 0.5 * 0.5 = 0.25 of the mean.
        const float k = (0.5f + 0.5f * std::pow(T::transparency(p), 0.25f)) * (1.0f - weight);
        for (int c = 0; c < 3; ++c)
            T::store(p, c, T::colour(p, c) * (1.0f - k) + mean[c] * k);
    }
}

// The template body is visible only in this source file, so the versions used elsewhere have to be
// instantiated here.
template void DiskBlending::poleAdjustMixLine<pixRGBA16>(pixRGBA16*, int, float);
template void DiskBlending::poleAdjustMixLine<pixRGBAHalf>(pixRGBAHalf*, int, float);
template void DiskBlending::poleAdjustMixLine<pixRGBAFloat>(pixRGBAFloat*, int, float);

void DiskBlending::poleAdjust(StreamImage* level, double* degrees)
{
    // Only a closed spherical output has rows that shrink to a single point at the poles, where
    // differing colours would show as streaks.
    if (!level || !degrees || type != transSpherical || !wrap)
        return;
    const double span = section.tiltMax - section.tiltMin;
    if (!(span > 0.0))
        return;
    const int H = level->height;
    const double rows = double(H) / span * *degrees;
    // Returning here leaves degrees unchanged, so the next finer level tries with the same angle.
    if (rows < 0.1)
        return;
    *degrees /= 1.5;
    const double d = std::min(double(H - 1), rows);
    // A level of 32 rows over 180 degrees at 7 degrees gives 1.24 rows and a step of 1 / 3.5. Rows
    // 0 and 1 are then mixed with t at 0 and 0.29, so the effect fades with the distance from the
    // pole.
    const float step = 1.0f / (float(std::ceil(d) + 1.0) + 0.5f);
    const auto mix = [&](int y, float t) {
        HeldRow row(level, y, false);
        if (!row.data())
            return;
        switch (level->pixelType) {
        case tPixelType::pixRGBA15:
        // 15-bit rows share the layout of pixRGBA16, and the mean works in either colour range.
        // The square root makes the effect fall off faster right behind the first row.
        case tPixelType::pixRGBA16: poleAdjustMixLine(row.as<pixRGBA16>(), level->width, std::sqrt(t)); break;
        case tPixelType::pixRGBAHalf: poleAdjustMixLine(row.as<pixRGBAHalf>(), level->width, std::sqrt(t)); break;
        case tPixelType::pixRGBAFloat: poleAdjustMixLine(row.as<pixRGBAFloat>(), level->width, std::sqrt(t)); break;
        default: break;
        }
    };
    // The first row belongs to tiltMin and the last to tiltMax. Each end is adjusted only if the
    // section really reaches that pole, with a small tolerance in degrees.
    if (section.tiltMin <= -89.99) {
        float t = 0.0f;
        for (int y = 0; double(y) <= d; ++y) {
            mix(y, t);
            t = std::min(1.0f, t + step);
        }
    }
    if (section.tiltMax >= 89.99) {
        float t = 0.0f;
        // The same fade as above, counted upwards from the last row.
        for (int y = H - 1; double(y) >= double(H - 1) - d; --y) {
            mix(y, std::clamp(t, 0.0f, 1.0f));
            t = std::min(1.0f, t + step);
        }
    }
}

// ---- alpha ---------------------------------------------------------------------------------------

void DiskBlending::setAlphaValid(StreamImage* image)
{
    if (image)
        setAlphaValid(image, 0, image->height);
}

void DiskBlending::setAlphaValid(StreamImage* image, int first, int end)
{
    if (!image)
        return;
    // The pixel size decides the alpha format: one byte for 4-byte pixels and 16 bits for 8-byte
    // ones, both with 0 as opaque. Other sizes are left untouched.
    const int bpp = image->bytesPerPixel;
    if (bpp != 4 && bpp != 8)
        return;
    // The range is cut to the image, so an empty or oversized range is harmless; the colours stay
    // as they are.
    for (int y = std::max(first, 0); y < std::min(end, image->height); ++y) {
        HeldRow row(image, y, false);
        uint8_t* p = row.data();
        for (int x = 0; x < image->width; ++x, p += bpp) {
            if (bpp == 4)
                p[3] = 0;
            else
                reinterpret_cast<uint16_t*>(p)[3] = 0;
        }
    }
}

void DiskBlending::setAlphaInvalid(StreamImage* image)
{
    if (!image)
        return;
    const int bpp = image->bytesPerPixel;
    // One-byte pixels are accepted here as well, because masks are emptied through the same call
    // by makeEmpty.
    if (bpp != 1 && bpp != 4 && bpp != 8)
        return;
    for (int y = 0; y < image->height; ++y) {
        HeldRow row(image, y, false);
        uint8_t* p = row.data();
        if (bpp == 1) {
            // A mask has no alpha of its own; its whole value becomes 255, which the merge reads
            // as keeping the result.
            std::memset(p, 255, size_t(image->width));
            continue;
        }
        // Only the alpha is set, so the old colours remain in place but are skipped wherever
        // emptyAlpha is tested.
        for (int x = 0; x < image->width; ++x, p += bpp) {
            if (bpp == 4)
                p[3] = 255;
            else
                reinterpret_cast<uint16_t*>(p)[3] = 0xFFFF;
        }
    }
}

} // namespace cbl::VXRenderer
