#include "engine/singlerow/disk_blending_sr.h"

#include "engine/imaging/buffers/binary_image.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/blending/dither_state.h"
#include "engine/render/blending/nft.h"
#include "engine/render/blending/seam_contours.h"
#include "engine/render/render_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace cbl::singlerow {

using VXRenderer::DitherState;
using VXRenderer::HeldRow;
using VXRenderer::NFT;
using VXRenderer::PmdImage;

namespace {

constexpr int kMaxLevelCount = 30;

_trect clippedTo(const _trect& r, int width, int height)
{
    return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width), std::min(r.bottom, height)};
}

bool sameStrip(const _trect& a, const _trect& b)
{
    return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

// The strip lies inside the image.
bool inside(const PanoImage* image, const _trect& r)
{
    return r.left >= 0 && r.top >= 0 && r.right <= image->width && r.bottom <= image->height;
}

} // namespace

int DiskBlendingSR::levelCountFor(int w, int h, int m)
{
    int n = 1;
    if (w < m || h < m)
        return n;
    while (n < kMaxLevelCount) {
        ++n;
        if (w < 2 * m)
            break;
        w /= 2;
        h = (h + 1) / 2;
        if (h < m)
            break;
    }
    return n;
}

DiskBlendingSR::DiskBlendingSR(PanoImage* left, PanoImage* right, _trect* leftStrip, _trect* rightStrip,
                               BlenderOptions& opt)
    : DiskBlending(&opt)
{
    opt.strictWeights = true;
    const int w = leftStrip ? leftStrip->right - leftStrip->left : 0;
    const int h = leftStrip ? leftStrip->bottom - leftStrip->top : 0;
    std::vector<RenderImage> none;
    DiskBlending::update(_tFOVSection{}, transCylindrical, w, h, none);
    VXRenderer::DiskStreamImgManager::updateAllowedMemoryBlocks();
    section = _tFOVSection{};
    width = w;
    height = h;
    wrap = false;
    leftRect = leftStrip;
    rightRect = rightStrip;
    leftImage = left;
    rightImage = right;
    maxLevels = 29;
    minLevelSize = 14;
    levels = levelCountFor(w, h, 14);
    seamLevel = levels >= 4 ? 2 : levels == 3 ? 1 : 0;
    taken = new bool[2]();
    pairMode = true;
}

DiskBlendingSR::DiskBlendingSR(_tFOVSection s, tTransformType kind, int w, int h, bool wrapAround,
                               BlenderOptions& opt)
    : DiskBlending(&opt)
{
    opt.strictWeights = false;
    std::vector<RenderImage> none;
    DiskBlending::update(s, kind, w, h, none);
    VXRenderer::DiskStreamImgManager::updateAllowedMemoryBlocks();
    maxLevels = 29;
    minLevelSize = 8;
    width = w;
    height = h;
    wrap = wrapAround;
    levels = levelCountFor(w, h, 8);
    seamLevel = levels > 2 ? 1 : 0;
    pairMode = true;
}

DiskBlendingSR::~DiskBlendingSR() = default;

void DiskBlendingSR::deleteLevels()
{
    for (PmdImage* pyramid : {&resultPyramid, &imagePyramid, &maskPyramid, &seamPyramid}) {
        for (StreamImage* level : *pyramid)
            delete level;
        pyramid->clear();
    }
}

// ---- level helpers -----------------------------------------------------------------------------

void DiskBlendingSR::copy2pyramid(PanoImage* image, StreamImage* level, _trect* rect)
{
    if (!image || !level || !rect || !image->rows)
        return;
    const _trect r = clippedTo(*rect, image->width, image->height);
    const int columns = std::min(r.right - r.left, level->width);
    for (int i = 0; i < r.bottom - r.top && i < level->height; ++i) {
        HeldRow row(level, i, false);
        uint16_t* out = row.as<uint16_t>();
        if (image->bytesPerPixel == 4) {
            const uint8_t* in = image->rows[r.top + i] + size_t(r.left) * 4;
            for (int x = 0; x < columns; ++x, in += 4, out += 4) {
                out[0] = uint16_t(in[0] << 7);
                out[1] = uint16_t(in[1] << 7);
                out[2] = uint16_t(in[2] << 7);
                out[3] = uint16_t(in[3] << 8);
            }
        } else if (image->bytesPerPixel == 8) {
            const uint16_t* in = reinterpret_cast<const uint16_t*>(image->rows[r.top + i]) + size_t(r.left) * 4;
            for (int x = 0; x < columns; ++x, in += 4, out += 4) {
                out[0] = uint16_t(in[0] >> 1);
                out[1] = uint16_t(in[1] >> 1);
                out[2] = uint16_t(in[2] >> 1);
                out[3] = in[3];
            }
        }
    }
}

std::unique_ptr<uint16_t[]> DiskBlendingSR::setInvalidEdge(StreamImage* level, bool rightSide)
{
    const int w = level->width, h = level->height, c = (w - 1) / 2;
    std::unique_ptr<uint16_t[]> saved(new uint16_t[size_t(2 * c + 2 * h)]);
    size_t n = 0;
    const auto mark = [&](uint16_t* row, int x) {
        saved[n++] = row[4 * x + 3];
        row[4 * x + 3] = 0xFFFF;
    };
    const int border = rightSide ? w - 1 : 0;
    for (int y = 0; y < h; ++y) {
        HeldRow row(level, y, false);
        mark(row.as<uint16_t>(), border);
    }
    if (w > 2)
        for (int y : {0, h - 1}) {
            HeldRow row(level, y, false);
            for (int k = 0; k < c; ++k)
                mark(row.as<uint16_t>(), rightSide ? w - 1 - k : k);
        }
    return saved;
}

void DiskBlendingSR::resetInvalidEdge(StreamImage* level, bool rightSide, const uint16_t* saved)
{
    if (!level || !saved)
        return;
    const int w = level->width, h = level->height, c = (w - 1) / 2;
    size_t n = 0;
    const int border = rightSide ? w - 1 : 0;
    for (int y = 0; y < h; ++y) {
        HeldRow row(level, y, false);
        row.as<uint16_t>()[4 * border + 3] = saved[n++];
    }
    if (w > 2)
        for (int y : {0, h - 1}) {
            HeldRow row(level, y, false);
            for (int k = 0; k < c; ++k)
                row.as<uint16_t>()[4 * (rightSide ? w - 1 - k : k) + 3] = saved[n++];
        }
}

void DiskBlendingSR::maskBlur(StreamImage* mask)
{
    if (!mask || mask->bytesPerPixel != 1)
        return;
    static constexpr int kWeight[3][3] = {{1, 2, 1}, {2, 4, 2}, {1, 2, 1}};
    const int w = mask->width, h = mask->height;
    // The unchanged values of rows y - 1, y and y + 1.
    std::vector<uint8_t> ring(size_t(3) * size_t(w));
    const auto original = [&](int y) { return ring.data() + size_t(((y % 3) + 3) % 3) * size_t(w); };
    const auto load = [&](int y) {
        HeldRow row(mask, y, true);
        std::memcpy(original(y), row.data(), size_t(w));
    };
    if (h > 0)
        load(0);
    for (int y = 0; y < h; ++y) {
        if (y + 1 < h)
            load(y + 1);
        HeldRow row(mask, y, false);
        uint8_t* out = row.data();
        const uint8_t* centre = original(y);
        for (int x = 0; x < w; ++x) {
            if (centre[x] == 255)
                continue;
            int S = 0, W = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= h)
                    continue;
                const uint8_t* src = original(yy);
                for (int dx = -1; dx <= 1; ++dx) {
                    const int xx = x + dx;
                    if (xx < 0 || xx >= w || src[xx] == 255)
                        continue;
                    const int k = kWeight[dy + 1][dx + 1];
                    S += k * src[xx];
                    W += k;
                }
            }
            out[x] = uint8_t((S + W / 2) / W);
        }
    }
}

// ---- steps of the overlap blend ----------------------------------------------------------------

int DiskBlendingSR::endBandWidth(int pyramidLevels, int seam, int codeWidth)
{
    return std::min(2 * (1 << std::clamp(pyramidLevels - seam, 0, 29)), codeWidth / 2 - 1);
}

void DiskBlendingSR::markEndBands(StreamImage* codes, int band)
{
    const int ws = codes->width, h = codes->height;
    if (band <= 0)
        return;
    for (int y = 0; y < h; ++y) {
        HeldRow here(codes, y, false), above(codes, y - 1, false), below(codes, y + 1, false);
        uint8_t* c = here.data();
        uint8_t* up = above.data();
        uint8_t* down = below.data();
        const auto side = [&](int x, uint8_t other, uint8_t own) {
            if (c[x] == other)
                c[x] = 0;
            if (c[x] != 0)
                return;
            if (down && down[x] == 192)
                down[x] = own;
            if (up && up[x] == 192)
                up[x] = own;
        };
        for (int x = 0; x < std::min(band, ws); ++x)
            side(x, 128, 64);
        for (int x = std::max(ws - band, 0); x < ws; ++x)
            side(x, 64, 128);
    }
}

void DiskBlendingSR::edgeRamp(StreamImage* mask)
{
    const int w = mask->width;
    for (int y = 0; y < mask->height; ++y) {
        HeldRow row(mask, y, false);
        uint8_t* m = row.data();
        m[0] = 255;
        const float step = w > 3 ? 2.0f / float(w - 3) : 2.0f;
        float t = 0.0f;
        for (int k = 1; k <= w - 2; ++k, t += step) {
            const double s = t <= 1.0f ? double(t) * t / 2.0 : 1.0 - double(2.0f - t) * (2.0f - t) / 2.0;
            m[k] = uint8_t(int((1.0 - s) * 255.0 + 0.5));
        }
        m[w - 1] = 0;
    }
}

void DiskBlendingSR::smoothMask(PmdImage& masks)
{
    // Weights of the coarse neighbours u - 1, u, u + 1 for an even fine index, u, u + 1 for an odd one.
    static constexpr int kEven[3] = {1, 6, 1};
    static constexpr int kOdd[2] = {4, 4};
    for (int j = int(masks.size()) - 1; j >= 1; --j) {
        StreamImage* coarse = masks[size_t(j)];
        StreamImage* fine = masks[size_t(j - 1)];
        const int cw = coarse->width, ch = coarse->height, fw = fine->width, fh = fine->height;
        for (int y = 0; y < fh; ++y) {
            const int v = y / 2, b = y & 1;
            const int firstRow = b ? v : v - 1, rowCount = b ? 2 : 3;
            const int* rowWeight = b ? kOdd : kEven;
            HeldRow rows[3] = {{coarse, firstRow, true}, {coarse, firstRow + 1, true},
                               {coarse, rowCount == 3 ? firstRow + 2 : -1, true}};
            HeldRow out(fine, y, false);
            uint8_t* f = out.data();
            DitherState dither{VXRenderer::ditherSeed(j - 1, y)};
            for (int x = 0; x < fw; ++x) {
                const int u = x / 2, a = x & 1;
                const int firstColumn = a ? u : u - 1, columnCount = a ? 2 : 3;
                const int* columnWeight = a ? kOdd : kEven;
                int S = 0, W = 0;
                for (int r = 0; r < rowCount; ++r) {
                    const uint8_t* c = rows[r].data();
                    if (!c || firstRow + r >= ch)
                        continue;
                    for (int k = 0; k < columnCount; ++k) {
                        const int X = firstColumn + k;
                        if (X < 0 || X >= cw)
                            continue;
                        const int weight = rowWeight[r] * columnWeight[k];
                        S += weight * std::min<int>(c[X], 254);
                        W += weight;
                    }
                }
                if (W == 0) {
                    f[x] = 255;
                    continue;
                }
                const double d = 2.0 * dither.next() / 32767.0 - 1.0;
                f[x] = uint8_t(std::clamp(int(double(S) / double(W) + d + 0.5), 0, 254));
            }
        }
    }
}

void DiskBlendingSR::writeBack(StreamImage* level, StreamImage* mask, PanoImage* left, PanoImage* right,
                               const _trect& lr, const _trect& rr)
{
    const int w = lr.right - lr.left, h = lr.bottom - lr.top;
    const bool eight = left->bytesPerPixel == 4;
    for (int y = 0; y < h && y < level->height && y < mask->height; ++y) {
        HeldRow levelRow(level, y, true), maskRow(mask, y, true);
        const int16_t* p = levelRow.as<const int16_t>();
        const uint8_t* m = maskRow.data();
        for (int x = 0; x < w && x < level->width && x < mask->width; ++x, p += 4) {
            if (uint16_t(p[3]) > 65279)
                continue;
            const int P = m[x];
            if (eight) {
                uint8_t* a = left->rows[lr.top + y] + 4 * size_t(lr.left + x);
                uint8_t* b = right->rows[rr.top + y] + 4 * size_t(rr.left + x);
                for (int c = 0; c < 3; ++c)
                    a[c] = b[c] = uint8_t(std::clamp((p[c] + 63) >> 7, 0, 255));
                a[3] = uint8_t(P == 255 ? 255 : 254 - P);
            } else {
                uint16_t* a = reinterpret_cast<uint16_t*>(left->rows[lr.top + y]) + 4 * size_t(lr.left + x);
                uint16_t* b = reinterpret_cast<uint16_t*>(right->rows[rr.top + y]) + 4 * size_t(rr.left + x);
                for (int c = 0; c < 3; ++c)
                    a[c] = b[c] = uint16_t(std::max(int(p[c]), 0) * 2);
                a[3] = uint16_t(P == 255 ? 65280 : (254 - P) * 256);
            }
        }
    }
}

// ---- the overlap blend -------------------------------------------------------------------------

BinaryImage* DiskBlendingSR::overlapBlend()
{
    if (!leftImage || !rightImage || !leftRect || !rightRect || !options)
        return nullptr;
    const _trect lr = *leftRect, rr = *rightRect;
    const int w = lr.right - lr.left, h = lr.bottom - lr.top;
    // A strip without extent, strips of two sizes or outside their images, or images of two
    // depths would blend garbage; such a pair is left as it is.
    if (w < 1 || h < 1 || !sameStrip(lr, rr) || !inside(leftImage, lr) || !inside(rightImage, rr) ||
        !leftImage->rows || !rightImage->rows || leftImage->bytesPerPixel != rightImage->bytesPerPixel ||
        (leftImage->bytesPerPixel != 4 && leftImage->bytesPerPixel != 8))
        return nullptr;
    BlenderOptions& opt = *options;
    const int L = levels;
    _trect R0{0, 0, w, h}, R1{0, 0, w, h};

    deleteLevels();
    allocPyramid(resultPyramid, 0, false);
    allocPyramid(imagePyramid, 0, false);
    allocPyramid(maskPyramid, 0, true);
    if (opt.optimizeSeams)
        allocPyramid(seamPyramid, seamLevel, false);

    copy2pyramid(leftImage, resultPyramid[0], leftRect);
    copy2pyramid(rightImage, imagePyramid[0], rightRect);

    const size_t sl = size_t(seamLevel);
    NFT seams;
    seams.levelWidth = resultPyramid[sl]->width;
    seams.levelHeight = resultPyramid[sl]->height;
    seams.optimizeSeams = opt.optimizeSeams;
    seams.wrapAround = false;
    seams.progress = nullptr;

    buildGaussLaplace(&resultPyramid, &R0);
    buildGauss(&imagePyramid, L, &R1);

    {
        // Only the left image along the strip's left end, only the right one along its right
        // end: the seam runs from the middle of the top edge to the middle of the bottom edge.
        std::unique_ptr<uint16_t[]> saveL = setInvalidEdge(resultPyramid[sl], true);
        std::unique_ptr<uint16_t[]> saveR = setInvalidEdge(imagePyramid[sl], false);
        _trect S{0, 0, 0, 0};
        seams.createImageMasks(resultPyramid[sl], imagePyramid[sl], maskPyramid[sl], S);
        const int ws = maskPyramid[sl]->width;
        const int above = int(resultPyramid.size()) - seamLevel;
        markEndBands(maskPyramid[sl], endBandWidth(int(resultPyramid.size()), seamLevel, ws));
        resetInvalidEdge(resultPyramid[sl], true, saveL.get());
        resetInvalidEdge(imagePyramid[sl], false, saveR.get());

        if (!(S.right < S.left || S.bottom < S.top)) {
            const int g = 1 << std::min(above, 29);
            S = clippedTo({S.left - g, S.top - g, S.right + g, S.bottom + g}, ws, maskPyramid[sl]->height);
        }
        if (opt.optimizeSeams) {
            copyPyramid(seamPyramid, resultPyramid);
            for (int j = int(seamPyramid.size()) - 2; j >= 0; --j) {
                _trect whole{0, 0, seamPyramid[size_t(j)]->width, seamPyramid[size_t(j)]->height};
                buildLaplaceLevel_mp(seamPyramid[size_t(j)], seamPyramid[size_t(j + 1)], &whole,
                                     VXRenderer::laplaceAdd, wrap, progress, opt.strictWeights, false);
            }
            int R = std::max(seamLevel + 2,
                             int(std::log10(double(std::min(w, h) / 100) + 0.5) / std::log10(2.0)));
            R = std::min(R, int(maskPyramid.size()) - 1);
            seams.nearestFeatureTransform(maskPyramid[sl], &S, wrap, seamPyramid[0], imagePyramid[sl],
                                          seamPyramid[size_t(R - seamLevel)], imagePyramid[size_t(R)], 0, 0, true);
        } else {
            seams.nearestFeatureTransform(maskPyramid[sl], &S, wrap, nullptr, nullptr, nullptr, nullptr, 0, 0, true);
        }
        buildAlphaPyramid(&maskPyramid, &S, seamLevel);
    }

    edgeRamp(maskPyramid.back());

    StreamImage* mask0 = maskPyramid[0];
    auto* seam = new BinaryImage(mask0->width, mask0->height);
    if (mask0->bytesPerPixel == 1)
        for (int y = 0; y < mask0->height; ++y) {
            HeldRow row(mask0, y, true);
            const uint8_t* m = row.data();
            for (int x = 0; x < mask0->width; ++x)
                if (m[x] != 0)
                    seam->setBit(x, y);
        }

    buildLaplaceNMerge(&R1, true);

    for (int j = int(resultPyramid.size()) - 2; j >= 0; --j) {
        _trect whole{0, 0, resultPyramid[size_t(j)]->width, resultPyramid[size_t(j)]->height};
        buildLaplaceLevel_mp(resultPyramid[size_t(j)], resultPyramid[size_t(j + 1)], &whole, VXRenderer::laplaceAdd,
                             wrap, progress, opt.strictWeights, false);
    }

    smoothMask(maskPyramid);
    writeBack(resultPyramid[0], maskPyramid[0], leftImage, rightImage, lr, rr);
    deleteLevels();
    return seam;
}

} // namespace cbl::singlerow
