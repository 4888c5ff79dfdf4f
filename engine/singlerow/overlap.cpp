/*
 * Sets up the common strip of two neighbouring images and turns its detail tiles into a smooth
 * displacement field. The constructor and Reinit() both derive the frame and the two part
 * histograms through computeGeometry(), from the right image's overlapWidth and verticalOffset.
 * tile_warp() then reads that frame and the tiles, and spreads each tile's offset over its
 * surroundings, once for each side. The images are borrowed, while the strips and the mask are
 * deleted here.
 */
#include "engine/singlerow/overlap.h"

#include "engine/imaging/buffers/binary_image.h"
#include "engine/imaging/buffers/image_mem.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/sr_host.h"

#include <algorithm>
#include <cstdlib>

namespace cbl::singlerow {

int Overlap::vals[6] = {16, 6, 66, 9, 2, 1};

Overlap::Overlap(PanoImage* left, PanoImage* right, bool seamBlend, int index, int count)
    : leftImage(left), rightImage(right), leftPartHistogram(left), rightPartHistogram(right), seamBlending(seamBlend),
      overlapIndex(index), overlapCount(count)
{
    computeGeometry();
}

Overlap::~Overlap()
{
    delete manualStrip;
    delete leftWarpedStrip;
    delete rightWarpedStrip;
    delete blendMask;
}

// The pointers are set to null after deletion because the destructor deletes them again. The
// warped strips are not touched.
void Overlap::Reinit()
{
    tiles.clear();
    delete manualStrip;
    manualStrip = nullptr;
    computeGeometry();
    delete blendMask;
    blendMask = nullptr;
    selectedTiles.clear();
}

void Overlap::computeGeometry()
{
    if (!leftImage || !rightImage)
        return;
    const int D = rightImage->verticalOffset;
    const int lw = leftImage->width, lh = leftImage->height, rh = rightImage->height;
    // A width or offset from a project file may not fit the pair: the frame stays inside both images.
    width = std::clamp(rightImage->overlapWidth, 0, std::min(lw, rightImage->width));
    storedWidth = rightImage->overlapWidth;
    storedOffset = D;
    // With both images 100 rows high, D = 10 gives left rows 10 to 100 and right rows 0 to 90; D =
    // -10 gives the reverse.
    const int top = std::max(D, 0), bottom = std::min(lh, rh + D);
    height = std::max(bottom - top, 0);
    blendZoneStart = 0;
    blendZoneEnd = width;
    _CircularCrop none;
    leftPartHistogram.image = leftImage;
    rightPartHistogram.image = rightImage;
    leftPartHistogram.calculate(none, _trect{lw - width, top, lw, bottom});
    rightPartHistogram.calculate(none, _trect{0, top - D, width, bottom - D});
}

// Adds to what the map holds, so its cells need defined values beforehand. Each tile reaches a
// full tile size from its centre, with a weight falling linearly to 0, so neighbouring tiles blend
// into each other.
void Overlap::tile_warp(timageMem* map, bool leftSide, bool progress)
{
    const int W = width, H = height;
    if (!map || W <= 0 || tiles.empty())
        return;
    const int n = int(tiles.size());
    const int cellsW = std::min<int>(W, int(map->width)), cellsH = std::min<int>(H, int(map->height));
    const float sign = leftSide ? 1.0f : -1.0f;
    for (int t = 0; t < n; ++t) {
        if (progress && t % 5 == 0)
            hostProgress(leftSide ? t : 2 * n + t, 5 * n);
        const _tileoffset& tile = tiles[size_t(t)];
        const _trect& r = tile.rect;
        const int tw = r.right - r.left, th = r.bottom - r.top;
        if (tw <= 0 || th <= 0)
            continue;
        const float dx = sign * float(tile.offset.x), dy = sign * float(tile.offset.y);
        for (int j = -th; j < th; ++j) {
            const int y = j + r.top + th / 2;
            if (y < 0 || y >= cellsH)
                continue;
            // Between the outermost tile centres and the strip's edge there is no neighbour to
            // blend with, so the weight stays 1 there. Elsewhere, with th = 20, a row 5 from the
            // centre gets 0.75 and an equal tile below adds the other 0.25.
            const float fv = ((r.top == 0 && j <= 0) || (r.bottom == H && j >= 1)) ? 1.0f
                                                                                    : float(th - std::abs(j)) / float(th);
            float* cells = reinterpret_cast<float*>(map->rows[y]);
            for (int g = -tw; g < tw; ++g) {
                const int x = r.left + tw / 2 + g;
                if (x < 0 || x >= cellsW)
                    continue;
                // The shares of both sides add up to 1, so together they cover the whole offset:
                // at x = 25 of W = 100 the left side takes a quarter and the right side the rest.
                const float share = leftSide ? float(x) / float(W) : 1.0f - float(x) / float(W);
                const float fh = ((r.left == 0 && g <= 0) || (r.right == W && g >= 1))
                                     ? 1.0f
                                     : float(tw - std::abs(g)) / float(tw);
                const float k = share * fh * fv;
                cells[2 * x] += k * dx;
                cells[2 * x + 1] += k * dy;
            }
        }
    }
}

} // namespace cbl::singlerow
