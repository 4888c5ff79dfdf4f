// Corner stage of the binary detector: segment test with a per-pixel threshold, corner score,
// non-maximum suppression, Harris ranking and grid thinning.
#include "engine/features/orb_detector.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace cbl::VXDetection {

// Entry [t][i] classes a ring pixel p against a centre v, with i = p - v + 255: 1 if p is darker
// than v - t, 2 if it is brighter than v + t, 0 otherwise. For t = 20, v = 100 and p = 70 the
// index is 225, the difference -30 and the class 1.
alignas(64) uint8_t WORBDetector::threshold_tabs[256][512];

// Called before each scan of a level. Threads that arrive while the tables are being filled wait
// in call_once, so none reads a half-filled table.
void WORBDetector::initThresholdTabs()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int t = 0; t < 256; ++t) {
            for (int i = 0; i < 511; ++i) {
                const int d = i - 255;
                threshold_tabs[t][i] = uint8_t(d < -t ? 1 : d > t ? 2 : 0);
            }
            threshold_tabs[t][511] = 0;
        }
    });
}

namespace {

// Ring of radius 3, y down; entries 16..24 repeat 0..8 so that arcs run past the end.
constexpr int kRing[16][2] = {{0, 3},  {1, 3},   {2, 2},   {3, 1},   {3, 0},  {3, -1}, {2, -2}, {1, -3},
                              {0, -3}, {-1, -3}, {-2, -2}, {-3, -1}, {-3, 0}, {-3, 1}, {-2, 2}, {-1, 3}};

// Turns the ring into pointer steps for rows of stride bytes, so the offsets hold for one image
// width only. A run of 9 that starts at position 15 ends at index 23.
void ringOffsets(int stride, int offsets[25])
{
    for (int k = 0; k < 16; ++k)
        offsets[k] = kRing[k][0] + kRing[k][1] * stride;
    for (int k = 16; k < 25; ++k)
        offsets[k] = offsets[k - 16];
}

// Level l's share of the budget; only sizes storage.
size_t levelShare(int budget, int level, int levels, double factor)
{
    const double r = 1.0 / factor;
    // The shares form a geometric series that shrinks by factor per level and sums to the budget:
    // 700 over 3 levels at factor 2 gives 400, 200 and 100.
    const double first = budget * (1.0 - r) / (1.0 - std::pow(r, levels));
    if (level < levels - 1)
        return size_t(std::max(0.0, std::round(first * std::pow(r, level))));
    // The last level takes what rounding left over, so that the shares add up to the budget; a
    // negative rest becomes 0.
    double used = 0;
    for (int l = 0; l < levels - 1; ++l)
        used += std::round(first * std::pow(r, l));
    return size_t(std::max(0.0, budget - used));
}

} // namespace

// Finds the highest threshold at which the pixel still passes the segment test. Among all arcs of
// 9 it takes the one whose weakest contrast is largest, and returns that contrast minus 1. With v
// = 100, threshold 20, nine adjacent ring pixels at 60 and the others at 100, the result is 39: 60
// < 100 - 39 holds, 60 < 100 - 40 does not. A pixel that fails at threshold gets threshold - 1.
int WORBDetector::cornerScore16(const unsigned char* centre, const int* offsets, int threshold)
{
    const int v = centre[0];
    int d[25];
    for (int k = 0; k < 25; ++k)
        d[k] = v - centre[offsets[k]];
    int a0 = threshold;
    // The arcs starting at k and k + 1 share pixels k + 1 to k + 8, so one minimum serves both and
    // k advances by 2.
    for (int k = 0; k < 16; k += 2) {
        int a = std::min(d[k + 1], d[k + 2]);
        for (int i = k + 3; i <= k + 8; ++i)
            a = std::min(a, d[i]);
        // A ninth pixel can only lower the minimum, so neither arc could beat a0.
        if (a <= a0)
            continue;
        a0 = std::max(a0, std::min(a, d[k]));
        a0 = std::max(a0, std::min(a, d[k + 9]));
    }
    // Brighter ring pixels give negative differences. Starting from -a0 lets a bright arc count
    // only if it beats the best dark one.
    int b0 = -a0;
    for (int k = 0; k < 16; k += 2) {
        int b = std::max(d[k + 1], d[k + 2]);
        for (int i = k + 3; i <= k + 8; ++i)
            b = std::max(b, d[i]);
        if (b >= b0)
            continue;
        b0 = std::min(b0, std::max(b, d[k]));
        b0 = std::min(b0, std::max(b, d[k + 9]));
    }
    return -b0 - 1;
}

std::vector<_fKeypoint> WORBDetector::detectLevelKeypoints(const byteImage& level, const byteImage& thresholds,
                                                           int levelIndex) const
{
    std::vector<_fKeypoint> keypoints;
    const int W = level.width, H = level.height;
    // The ring reaches 3 pixels to each side, and each pixel has its own threshold, so both images
    // must have the same size.
    if (H <= 5 || W <= 6 || thresholds.width != W || thresholds.height != H)
        return keypoints;
    initThresholdTabs();
    keypoints.reserve(2 * levelShare(featureBudget, levelIndex, levelCount, scaleFactor));
    int offsets[25];
    ringOffsets(W, offsets);

    // Three rotating rows of scores and corner columns: i - 2, i - 1, i.
    std::vector<unsigned char> scoreRows(size_t(W) * 3);
    std::vector<int> cornerRows[3];
    for (auto& r : cornerRows)
        r.reserve(size_t(W));
    const int margin = edgeMargin;

    // Each pass scores row i and then suppresses row i - 1, which needs the scores above and below
    // it. The last pass, i = H - 3, scores nothing because its ring would leave the image; its
    // zeroed row lets row H - 4 be finished.
    for (int i = 3; i < H - 2; ++i) {
        unsigned char* curr = scoreRows.data() + size_t(i % 3) * size_t(W);
        std::vector<int>& corners = cornerRows[i % 3];
        // The slot may still hold row i - 3. Clearing it also gives non-corners and the untested
        // outer columns the 0 that suppression compares with.
        std::memset(curr, 0, size_t(W));
        corners.clear();
        if (i < H - 3) {
            const unsigned char* row = level.data + size_t(i) * size_t(W);
            const unsigned char* trow = thresholds.data + size_t(i) * size_t(W);
            // The exact test of one pixel; the vector loop below only skips pixels that
            // cannot pass it.
            auto testPixel = [&](int j) {
                const unsigned char* p = row + j;
                const int v = p[0];
                const int t = trow[j];
                // Shifted so that tab[p] reads index p - v + 255, which stays within 0 to 510 for
                // byte values.
                const uint8_t* tab = threshold_tabs[t] + 255 - v;
                // An arc of 9 out of 16 contains at least one pixel of each opposite pair k, k +
                // 8. ANDing the pairs' classes therefore keeps bit 1 only while a dark arc is
                // possible and bit 2 only while a bright one is. This is necessary but not
                // sufficient, so the run counts below decide.
                int d = tab[p[offsets[0]]] | tab[p[offsets[8]]];
                if (d == 0)
                    return;
                d &= tab[p[offsets[2]]] | tab[p[offsets[10]]];
                d &= tab[p[offsets[4]]] | tab[p[offsets[12]]];
                d &= tab[p[offsets[6]]] | tab[p[offsets[14]]];
                if (d == 0)
                    return;
                d &= tab[p[offsets[1]]] | tab[p[offsets[9]]];
                d &= tab[p[offsets[3]]] | tab[p[offsets[11]]];
                d &= tab[p[offsets[5]]] | tab[p[offsets[13]]];
                d &= tab[p[offsets[7]]] | tab[p[offsets[15]]];
                bool corner = false;
                if (d & 1) {
                    const int vt = v - t;
                    for (int k = 0, count = 0; k < 25; ++k) {
                        if (p[offsets[k]] < vt) {
                            if (++count == 9) {
                                corner = true;
                                break;
                            }
                        } else {
                            count = 0;
                        }
                    }
                }
                if (!corner && (d & 2)) {
                    const int vt = v + t;
                    for (int k = 0, count = 0; k < 25; ++k) {
                        if (p[offsets[k]] > vt) {
                            if (++count == 9) {
                                corner = true;
                                break;
                            }
                        } else {
                            count = 0;
                        }
                    }
                }
                if (corner) {
                    corners.push_back(j);
                    // The contrast is at most 255, so the score is at most 254 and fits the byte.
                    curr[j] = uint8_t(cornerScore16(p, offsets, t));
                }
            };
            int j = 3;
#ifdef __SSE2__
            // 9 contiguous ring pixels always include two neighbouring ones of positions
            // 0, 4, 8, 12: sixteen pixels at a time are dropped when no such pair is
            // brighter than v + t or darker than v - t (saturated, so the limits hold at 0 and 255).
            const __m128i zero = _mm_setzero_si128();
            // Blocks end at column W - 4 at the latest, which keeps the ring's reach of 3 inside
            // the row; the scalar loop takes the remaining columns.
            for (; j + 16 <= W - 3; j += 16) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + j));
                const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(trow + j));
                const __m128i hi = _mm_adds_epu8(v, t), lo = _mm_subs_epu8(v, t);
                __m128i notBright[4], notDark[4];
                for (int q = 0; q < 4; ++q) {
                    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + j + offsets[4 * q]));
                    // The saturated difference is 0 exactly when p <= hi, so a set byte marks a
                    // pixel that is not brighter.
                    notBright[q] = _mm_cmpeq_epi8(_mm_subs_epu8(p, hi), zero);
                    notDark[q] = _mm_cmpeq_epi8(_mm_subs_epu8(lo, p), zero);
                }
                // Each OR says that one neighbouring pair is incomplete; the AND says so for all
                // four pairs, including the one that wraps from 12 to 0.
                auto noPair = [](const __m128i* n) {
                    return _mm_and_si128(_mm_and_si128(_mm_or_si128(n[0], n[1]), _mm_or_si128(n[1], n[2])),
                                         _mm_and_si128(_mm_or_si128(n[2], n[3]), _mm_or_si128(n[3], n[0])));
                };
                unsigned keep = ~unsigned(_mm_movemask_epi8(_mm_and_si128(noPair(notBright), noPair(notDark)))) & 0xFFFFu;
                while (keep) {
                    // Taking the lowest bit first keeps the corner columns in ascending order.
                    const int lane = __builtin_ctz(keep);
                    keep &= keep - 1;
                    testPixel(j + lane);
                }
            }
#endif
            for (; j < W - 3; ++j)
                testPixel(j);
        }
        if (i == 3)
            continue;
        const int y = i - 1;
        // rankByHarris reads 4 pixels around each keypoint, so edgeMargin has to be at least 4 to
        // keep those reads inside the image.
        if (y < margin || y > H - 1 - margin)
            continue;
        const unsigned char* prev = scoreRows.data() + size_t((i - 1) % 3) * size_t(W);
        // At i = 4 this is the slot of row 2, which still holds the zeros from construction.
        const unsigned char* pprev = scoreRows.data() + size_t((i - 2) % 3) * size_t(W);
        for (int j : cornerRows[(i - 1) % 3]) {
            if (j < margin || j > W - 1 - margin)
                continue;
            const int s = prev[j];
            // The comparisons are strict, so of two touching corners with equal scores neither is
            // kept.
            if (s > prev[j + 1] && s > prev[j - 1] && s > pprev[j - 1] && s > pprev[j] && s > pprev[j + 1] &&
                s > curr[j - 1] && s > curr[j] && s > curr[j + 1])
                keypoints.push_back({float(j), float(y), -1.0f, float(s), 7.0f, levelIndex, 0u});
        }
    }
    rankByHarris(level, keypoints, levelIndex);
    return keypoints;
}

// Replaces each strength by the Harris response over a 7 x 7 window, then divides by the level's
// mean magnitude so that levels with different contrast can be compared.
void WORBDetector::rankByHarris(const byteImage& level, std::vector<_fKeypoint>& keypoints, int levelIndex) const
{
    const int stride = level.width;
    const float k = 0.04f;
    // A gradient is at most 4 * 255 = 1020, so a and b are at most 49 * 1020 * 1020, which fits 32
    // bits and equals (4 * 7 * 255) squared. The response multiplies two such sums, hence the
    // fourth power.
    const float s4 = [] {
        const float s = 1.0f / (4 * 7 * 255.0f);
        return s * s * s * s;
    }();
    float sum = 0.0f;
    for (_fKeypoint& kp : keypoints) {
        const int x0 = int(kp.x), y0 = int(kp.y);
        int32_t a = 0, b = 0, c = 0;
        for (int dy = -3; dy <= 3; ++dy) {
            const unsigned char* p = level.data + size_t(y0 + dy) * size_t(stride) + (x0 - 3);
            for (int dx = 0; dx < 7; ++dx, ++p) {
                const int ix = (p[1] - p[-1]) * 2 + (p[-stride + 1] - p[-stride - 1]) + (p[stride + 1] - p[stride - 1]);
                const int iy = (p[stride] - p[-stride]) * 2 + (p[stride - 1] - p[-stride - 1]) +
                               (p[stride + 1] - p[-stride + 1]);
                a += ix * ix;
                b += iy * iy;
                c += ix * iy;
            }
        }
        // Computed in double because the product of two sums would overflow 32 bits.
        const double r = (double(a) * b - double(c) * c - k * (double(a) + b) * (double(a) + b)) * s4;
        kp.strength = float(r);
        sum += std::fabs(kp.strength);
    }
    if (!keypoints.empty()) {
        const float mean = sum / float(keypoints.size());
        // Strengths 0.002 and 0.006 have mean 0.004 and become 0.5 and 1.5. On a nearly flat level
        // the factor stops at 1e6, which also avoids dividing by 0.
        const float factor = mean >= 1e-6f ? 1.0f / mean : 1e6f;
        for (_fKeypoint& kp : keypoints)
            kp.strength *= factor;
    }
    const float size = float(std::pow(scaleFactor, levelIndex)) * float(patchSize);
    for (_fKeypoint& kp : keypoints) {
        kp.size = size;
        kp.level = levelIndex;
    }
}

// Keeps the strongest keypoints of each grid cell. It reorders in and writes its cellIdx, and it
// clears out before reading in again, so the two must be different vectors.
void WORBDetector::filterKeypoints(std::vector<_fKeypoint>& in, std::vector<_fKeypoint>& out, float border,
                                   int levels, float cellWidth, float cellHeight, int maxPerCell) const
{
    std::vector<float> scale(size_t(std::max(levels, 1)));
    for (int l = 0; l < levels; ++l)
        scale[size_t(l)] = float(std::pow(scaleFactor, l));
    for (_fKeypoint& kp : in) {
        const float s = kp.level >= 0 && kp.level < levels ? scale[size_t(kp.level)] : 1.0f;
        // Level coordinates are scaled up so that all levels share one grid. With x = 66, border
        // 16, scale 1.2 and cell width 25, 60 / 25 = 2.4 gives column 2. Positions before the
        // border go to column 0.
        const int cx = std::max(0, int((kp.x - border) * s / cellWidth));
        const int cy = std::max(0, int((kp.y - border) * s / cellHeight));
        kp.cellIdx = (uint32_t(cx) & 0xFFFFu) | (uint32_t(cy) << 16);
    }
    out.clear();
    out.reserve(in.size());
    if (in.empty())
        return;
    if (maxPerCell >= 2) {
        // The count restarts whenever cellIdx changes, so the order must keep a cell's keypoints
        // together, strongest first.
        std::sort(in.begin(), in.end(), kp_idx_strength_cmp);
        int taken = 0;
        for (size_t i = 0; i < in.size(); ++i) {
            if (i == 0 || in[i].cellIdx != in[i - 1].cellIdx)
                taken = 0;
            if (taken < maxPerCell) {
                out.push_back(in[i]);
                ++taken;
            }
        }
    } else {
        std::sort(in.begin(), in.end(), kp_idx_cmp);
        size_t best = 0;
        // The extra pass at i == in.size() emits the last cell's winner. Any maxPerCell below 2,
        // including 0, ends here with one keypoint per cell.
        for (size_t i = 1; i <= in.size(); ++i) {
            if (i == in.size() || in[i].cellIdx != in[best].cellIdx) {
                out.push_back(in[best]);
                best = i;
            } else if (in[i].strength > in[best].strength) {
                best = i;
            }
        }
    }
}

} // namespace cbl::VXDetection
