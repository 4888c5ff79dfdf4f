/*
 * Decides which of two overlapping images each mask pixel shows, by comparing how deep the pixel
 * lies inside either one. createImageMasks classifies pixels by the two alpha channels and boxes
 * the shared ones; its codes and box are what nearestFeatureTransform expects. That method turns
 * the codes into two depth maps, has applyDistanceTransforms run grassfire on both in parallel,
 * overwrites the codes with 255 or 0 and then widens the 255 area. Since the codes are lost on the
 * way, later steps work from copies taken first. levelWidth and levelHeight are read here but not
 * set, so the caller sets them beforehand.
 */
#include "engine/render/blending/nft.h"

#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/render/blending/mask_optimize.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace cbl::VXRenderer {

namespace {

inline float nextDistance(float v) { return v > 0.0f ? v + 1.0f : 1.0f; }

// City-block distance to the nearest zero pixel, computed in place: the first sweep carries
// distances right and down, the second left and up. Zeros are features and are skipped, so they
// stay zero; other pixels must come in positive. A top row of 0 1 1 1 0 becomes 0 1 2 3 0 after
// the first sweep and 0 1 2 1 0 after the second.
void grassfire(StreamImage* image, const GrassfireJob& job)
{
    const int L = job.left, T = job.top, R = job.right, B = job.bottom;
    if (!image || R <= L || B <= T)
        return;
    // The start value where no feature has been met yet; a rectangle of 100 by 40 gives 100.
    const float M = float(std::max(R - L, B - T));
    // With wrapping, the first column reads the last one, which in the first pass still holds its
    // input. The second pass reads the computed value and carries it across the image border.
    const int passes = job.wrap ? 2 : 1;
    for (int y = T; y < B; ++y) {
        HeldRow row(image, y, false);
        HeldRow upRow(image, y - 1 >= T ? y - 1 : -1, true);
        float* d = row.as<float>();
        const float* up = upRow.as<float>();
        for (int pass = 0; pass < passes; ++pass) {
            for (int x = L; x < R; ++x) {
                if (!(d[x] > 0.0f))
                    continue;
                if (x == L) {
                    if (!job.wrap) {
                        d[x] = up ? std::min(nextDistance(up[x]), M) : M;
                    } else {
                        // The last column counts as left neighbour only when the rectangle starts
                        // at column 0; otherwise M takes its place.
                        const float c = L == 0 ? d[R - 1] + 1.0f : M;
                        const float u = up ? nextDistance(up[x]) : M;
                        d[x] = std::min(c, u);
                    }
                } else {
                    d[x] = up ? std::min(nextDistance(d[x - 1]), nextDistance(up[x]))
                              : std::min(nextDistance(d[x - 1]), M);
                }
            }
        }
    }
    for (int y = B - 1; y >= T; --y) {
        HeldRow row(image, y, false);
        HeldRow downRow(image, y + 1 < B ? y + 1 : -1, true);
        float* d = row.as<float>();
        const float* down = downRow.as<float>();
        for (int pass = 0; pass < passes; ++pass) {
            for (int x = R - 1; x >= L; --x) {
                if (!(d[x] > 0.0f))
                    continue;
                float candidate;
                if (x == R - 1) {
                    const float below = down ? nextDistance(down[x]) : M;
                    if (!job.wrap)
                        candidate = std::min(below, M);
                    else
                        candidate = std::min(L == 0 ? d[L] + 1.0f : M, below);
                } else {
                    candidate = down ? std::min(nextDistance(d[x + 1]), nextDistance(down[x]))
                                     : std::min(nextDistance(d[x + 1]), M);
                }
                // This sweep may only lower a value, because the first one has already found the
                // best distance from the left and from above.
                if (candidate < d[x])
                    d[x] = candidate;
            }
        }
    }
}

} // namespace

void grassfireDistanceFunc(int item, void* job)
{
    // Both items read the same job but write different images, so they need no lock between them.
    const GrassfireJob& j = *static_cast<const GrassfireJob*>(job);
    grassfire(item == 0 ? j.firstDistance : j.secondDistance, j);
}

void NFT::createImageMasks(StreamImage* first, StreamImage* second, StreamImage* codes, _trect& overlap)
{
    const int W = codes->width, H = std::min({first->height, second->height, codes->height});
    const int w = std::min({first->width, second->width, W});
    int minX = W, minY = H, maxX = 0, maxY = 0;
    for (int y = 0; y < H; ++y) {
        if (y % 10 == 0 && progress)
            progress(-1, -1);
        HeldRow a(first, y, true), b(second, y, true), c(codes, y, false);
        const uint16_t* pa = a.as<uint16_t>();
        const uint16_t* pb = b.as<uint16_t>();
        uint8_t* out = c.data();
        for (int x = 0; x < w; ++x) {
            // Alpha runs inverted: below 0xFF00 the image covers the pixel, from 0xFF00 up the
            // pixel is empty.
            const bool inFirst = pa[size_t(x) * 4 + 3] < 0xFF00;
            const bool inSecond = pb[size_t(x) * 4 + 3] < 0xFF00;
            if (inFirst && inSecond) {
                out[x] = 192;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            } else {
                out[x] = inFirst ? 64 : inSecond ? 128 : 0;
            }
        }
        std::memset(out + w, 0, size_t(W - w));
    }
    // Left and top are inclusive, right and bottom exclusive. With W = 100 and shared columns 10
    // to 20 the box runs from 9 to 22. With no shared pixel minX stays 100 and maxX 0, giving left
    // 99 and right 2; nearestFeatureTransform takes such crossed edges as "no overlap".
    overlap.left = minX > 0 ? minX - 1 : minX;
    overlap.top = minY > 0 ? minY - 1 : minY;
    overlap.right = maxX < W - 2 ? maxX + 2 : maxX + 1;
    overlap.bottom = maxY < H - 2 ? maxY + 2 : maxY + 1;
}

void NFT::applyDistanceTransforms(StreamImage* firstDistance, StreamImage* secondDistance, const _trect& rect,
                                  bool wrap)
{
    GrassfireJob job{firstDistance, secondDistance, rect.left, rect.top, rect.right, rect.bottom, wrap};
    const SeamProgress report = progress;
    ComputeParallel::forInterleaved(
        0, 2, 0, grassfireDistanceFunc, &job,
        [report](int, int) {
            if (report)
                report(-1, -1);
        },
        1);
}

void NFT::nearestFeatureTransform(StreamImage* mask, _trect* overlap, bool wrap, StreamImage* resultSeam,
                                  StreamImage* imageSeam, StreamImage* resultCoarse, StreamImage* imageCoarse,
                                  int, int, bool singleRowOverlap)
{
    wrapAround = wrap;
    const int W = mask->width, H = mask->height;
    _trect r = *overlap;
    if (r.right < r.left || r.bottom < r.top) {
        const int rows = std::min(levelHeight, H), bytes = std::min(levelWidth, W);
        for (int y = 0; y < rows; ++y) {
            HeldRow row(mask, y, false);
            std::memset(row.data(), 0, size_t(std::max(bytes, 0)));
        }
        return;
    }
    // The first and last columns of the box are neighbours only if it spans the whole level. The
    // test has to come before the clamping below, which may change the width.
    if (r.right - r.left != levelWidth)
        wrapAround = false;
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, W);
    r.bottom = std::min(r.bottom, H);
    const auto tick = [this](int y) {
        if (progress && y % 30 == 0)
            progress(-1, -1);
    };

    std::unique_ptr<MaskOptimize> optimizer;
    if (optimizeSeams) {
        // The optimiser gets its own copy of the codes, since the mask is overwritten further
        // down.
        std::unique_ptr<StreamImage> coverage = makeSeamImage(W, H, tPixelType::pixGray8);
        for (int y = 0; y < H; ++y) {
            HeldRow src(mask, y, true), dst(coverage.get(), y, false);
            std::memcpy(dst.data(), src.data(), size_t(W));
        }
        optimizer = std::make_unique<MaskOptimize>(wrapAround, mask, progress, std::move(coverage));
    }

    // pixRGBA8 is chosen for its four bytes per pixel: each pixel stores one float.
    std::unique_ptr<StreamImage> firstDistance = makeSeamImage(W, H, tPixelType::pixRGBA8);
    std::unique_ptr<StreamImage> secondDistance = makeSeamImage(W, H, tPixelType::pixRGBA8);
    std::unique_ptr<StreamImage> savedCodes;
    if (optimizer)
        savedCodes = makeSeamImage(W, H, tPixelType::pixGray8);
    for (int y = r.top; y < r.bottom; ++y) {
        HeldRow m(mask, y, true), a(firstDistance.get(), y, false), b(secondDistance.get(), y, false);
        float* da = a.as<float>();
        float* db = b.as<float>();
        for (int x = r.left; x < r.right; ++x) {
            // Code 192 has both bits set, so shared pixels start positive in both maps. Pixels an
            // image does not cover become its zeros, and the distance is thus the depth inside
            // that image.
            da[x] = (m.data()[x] & 64) ? 1.0f : 0.0f;
            db[x] = (m.data()[x] & 128) ? 1.0f : 0.0f;
        }
    }
    applyDistanceTransforms(firstDistance.get(), secondDistance.get(), r, wrapAround);

    for (int y = r.top; y < r.bottom; ++y) {
        HeldRow m(mask, y, false), a(firstDistance.get(), y, true), b(secondDistance.get(), y, true);
        uint8_t* mr = m.data();
        const float* da = a.as<float>();
        const float* db = b.as<float>();
        for (int x = r.left; x < r.right; ++x) {
            // True where the pixel lies at least as deep in the first image as in the second;
            // depths 5 and 3 give 255, and so does a tie. When optimising, only shared pixels may
            // become 255, and pixels of code 64 stay 0 until the last loop restores them.
            const bool second = db[x] <= da[x];
            mr[x] = (optimizeSeams ? second && mr[x] == 192 : second) ? 255 : 0;
        }
    }

    // Grow the first image's area by a little more than a pixel in every direction.
    for (int y = r.top; y < r.bottom; ++y) {
        HeldRow row(mask, y, false), above(mask, y - 1, false);
        uint8_t* m = row.data();
        uint8_t* u = above.data();
        for (int x = r.left; x < r.right; ++x) {
            if (m[x] <= 191)
                continue;
            if (x > 0)
                m[x - 1] = 255;
            m[x] = 255;
            if (u) {
                if (x > 0)
                    u[x - 1] = 255;
                u[x] = 255;
                if (x < W - 1)
                    u[x + 1] = 255;
            }
        }
    }
    // Both sweeps write only to pixels they have already passed, so nothing cascades within one
    // sweep, but this one also grows what the first added. A lone pixel at column 10, row 10 ends
    // as columns 9 to 12 in row 9, 8 to 12 in row 10 and 8 to 11 in row 11. It runs up to row 0
    // because the first sweep may have written above r.top, where the 191 threshold passes over
    // the codes 64 and 128.
    for (int y = r.bottom - 1; y >= 0; --y) {
        HeldRow row(mask, y, false), below(mask, y + 1, false);
        uint8_t* m = row.data();
        uint8_t* d = below.data();
        for (int x = r.right - 1; x >= r.left; --x) {
            if (m[x] <= 191)
                continue;
            if (x + 1 < W)
                m[x + 1] = 255;
            m[x] = 255;
            if (d) {
                if (x + 1 < W)
                    d[x + 1] = 255;
                d[x] = 255;
                if (x > 0)
                    d[x - 1] = 255;
            }
        }
    }

    if (optimizer) {
        for (int y = r.top; y < r.bottom; ++y) {
            tick(y);
            // Must happen before run, which gives up the coverage image once its costs are built.
            HeldRow src(optimizer->coverage.get(), y, true), dst(savedCodes.get(), y, false);
            std::memcpy(dst.data(), src.data(), size_t(W));
        }
        _trect work = r;
        optimizer->run(work, resultSeam, imageSeam, resultCoarse, imageCoarse, 0, 0, singleRowOverlap,
                       firstDistance.get(), secondDistance.get());
        optimizer.reset();
        for (int y = r.top; y < r.bottom; ++y) {
            tick(y);
            HeldRow codes(savedCodes.get(), y, true), m(mask, y, false);
            for (int x = r.left; x < r.right; ++x)
                if (codes.data()[x] == 64)
                    m.data()[x] = 255;
        }
    }
}

} // namespace cbl::VXRenderer
