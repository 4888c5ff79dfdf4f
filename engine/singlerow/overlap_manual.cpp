// Manual editing of one overlap: the live preview of a tile while its offset is moved by hand,
// leaving fine-tuning, and the blend of kept warped strips for the blend panel.
#include "engine/singlerow/overlap.h"

#include "engine/document/editor_colors.h"
#include "engine/document/global_config.h"
#include "engine/imaging/editing/pano_image.h"

#include <algorithm>
#include <cstring>

namespace cbl::singlerow {

namespace {

// Copies the strip into image at (x, y), clipped to both.
void copyInto(const PanoImage& strip, PanoImage& image, int x, int y)
{
    // A strip of another depth is refused because whole rows are copied as raw bytes. A negative
    // origin is not clipped but rejects the whole copy.
    if (!strip.rows || !image.rows || strip.bytesPerPixel != image.bytesPerPixel || x < 0 || y < 0)
        return;
    // A strip 300 wide placed at x = 900 in an image 1000 wide gives 100 columns; one that starts
    // beyond the right edge gives none.
    const int columns = std::min(strip.width, image.width - x);
    if (columns <= 0)
        return;
    for (int r = 0; r < strip.height && y + r < image.height; ++r)
        std::memcpy(image.rows[y + r] + size_t(x) * image.bytesPerPixel, strip.rows[r],
                    size_t(columns) * image.bytesPerPixel);
}

template <class C> struct Pixel {
    C c[4];
};

// C must match the depth of the image, four values of C to a pixel. Positions outside the image
// are allowed, so callers can sample displaced coordinates without testing them first.
template <class C> Pixel<C> pixelAt(const PanoImage& image, int x, int y)
{
    Pixel<C> p{};
    if (x < 0 || y < 0 || x >= image.width || y >= image.height || !image.rows) {
        // Colour zero with every alpha bit set is the empty pixel, so a displaced read past the
        // border counts as no content.
        p.c[3] = C(~C(0));
        return p;
    }
    std::memcpy(p.c, image.rows[y] + size_t(x) * sizeof p.c, sizeof p.c);
    return p;
}

// Paints the result into the right image itself. While manualStrip exists, the overlap's columns
// are read from it, so a repeated preview does not sample pixels painted by an earlier one.
template <class C> void preview(Overlap& o, const _tileoffset& tile)
{
    PanoImage& left = *o.leftImage;
    PanoImage& right = *o.rightImage;
    const int W = o.width, D = right.verticalOffset;
    constexpr int kShift = sizeof(C) == 2 ? 8 : 0;           // the alpha's high byte
    constexpr unsigned kMax = sizeof(C) == 2 ? 65535u : 255u;
    const int xc = tile.rect.left + (tile.rect.right - tile.rect.left) / 2;
    // The offset is shared between both sides by the position of the tile's centre. With W = 400,
    // a tile from 100 to 200 and offset.x = 8, xc is 150 and sx is 3: left is read at x + 3 and
    // right at x - 5, together 8 apart.
    const int sx = xc * tile.offset.x / W, sy = xc * tile.offset.y / W;
    const uint32_t bg = EditorColors::editor_background;
    const C background[3] = {C((bg & 0xFF) << kShift), C(((bg >> 8) & 0xFF) << kShift),
                             C(((bg >> 16) & 0xFF) << kShift)};
    const bool difference = globalConfig.detailDifferenceView;
    const int rightTop = std::max(-D, 0), leftTop = std::max(D, 0);
    for (int y = std::max(tile.rect.top, 0); y < std::min(tile.rect.bottom, o.height); ++y) {
        if (y + rightTop >= right.height)
            break;
        C* out = reinterpret_cast<C*>(right.rows[y + rightTop]);
        for (int x = std::max(tile.rect.left, 0); x < std::min(tile.rect.right, W); ++x) {
            // The overlap is the last W columns of the left image but starts at column 0 of the
            // right one, hence the different bases.
            const Pixel<C> L = pixelAt<C>(left, x + (left.width - W) + sx, y + leftTop + sy);
            const int rx = x + sx - tile.offset.x, ry = y + rightTop + sy - tile.offset.y;
            const Pixel<C> R = rx >= 0 && rx < W && o.manualStrip ? pixelAt<C>(*o.manualStrip, rx, ry)
                                                                  : pixelAt<C>(right, rx, ry);
            C* p = out + 4 * x;
            // The overlap mark flips only the high four bits, so emptiness of the left pixel is
            // read from the low four: a marked content pixel is 0xF0 and still passes as content,
            // a marked empty one is 0x0F.
            if (((unsigned(L.c[3]) >> kShift) & 0x0F) != 0) {
                const bool rightShows = (unsigned(R.c[3]) >> kShift) < 16;
                for (int k = 0; k < 3; ++k)
                    p[k] = rightShows ? R.c[k] : background[k];
            } else if (R.c[3] == 0) {
                // Equal values give mid-grey in the difference view. With 8 bits, 200 against 100
                // gives (100 + 255) / 2 = 177, and 100 against 200 gives 77; the unsigned wrap of
                // the subtraction is undone by adding kMax.
                for (int k = 0; k < 3; ++k)
                    p[k] = difference ? C((unsigned(L.c[k]) - unsigned(R.c[k]) + kMax) / 2)
                                      : C((unsigned(L.c[k]) + unsigned(R.c[k])) / 2);
            } else {
                for (int k = 0; k < 3; ++k)
                    p[k] = L.c[k];
            }
            // Background pixels become opaque as well, so the painted tile has no holes.
            p[3] = 0;
        }
    }
}

} // namespace

void Overlap::toggleOverlapMark()
{
    if (!leftImage || !leftImage->rows)
        return;
    PanoImage& L = *leftImage;
    // The left rows of the overlap begin at the right image's vertical offset when that is
    // positive, otherwise at row 0.
    const int top = std::max(rightImage ? rightImage->verticalOffset : 0, 0);
    for (int y = top; y < std::min(top + height, L.height); ++y)
        for (int x = std::max(L.width - width, 0); x < L.width; ++x) {
            // The high bits only, so a second toggle restores every alpha exactly.
            if (L.bytesPerPixel == 8)
                reinterpret_cast<uint16_t*>(L.rows[y])[4 * x + 3] ^= 0xF000;
            else
                L.rows[y][4 * x + 3] ^= 0xF0;
        }
}

void Overlap::tile_preview(unsigned t)
{
    // The width must not be zero because preview divides by it, and both images need one depth
    // because a single C reads both.
    if (width == 0 || t >= tiles.size() || !leftImage || !rightImage || !leftImage->rows || !rightImage->rows ||
        leftImage->bytesPerPixel != rightImage->bytesPerPixel)
        return;
    if (rightImage->bytesPerPixel == 8)
        preview<uint16_t>(*this, tiles[t]);
    else if (rightImage->bytesPerPixel == 4)
        preview<uint8_t>(*this, tiles[t]);
}

void Overlap::exit_manual_finetune()
{
    // The strip has to go back before WarpNBlend, which samples the right image and would
    // otherwise warp the painted preview.
    if (manualStrip && rightImage)
        copyInto(*manualStrip, *rightImage, 0, 0);
    delete manualStrip;
    manualStrip = nullptr;
    startTiles.clear();
    // This is a toggle, so it clears the mark only if the mark is set at this point. It comes
    // before the warp, which reads the left alpha.
    toggleOverlapMark();
    WarpNBlend();
}

void Overlap::deleteWarpedStrips()
{
    delete leftWarpedStrip;
    delete rightWarpedStrip;
    leftWarpedStrip = rightWarpedStrip = nullptr;
}

void Overlap::manual_overlap_blend()
{
    // A blend empties alpha outside its zone in both images. Pasting the kept strips over the
    // overlap first lets the next blend use a wider or shifted zone; a side without a strip keeps
    // its present pixels.
    if (!leftImage || !rightImage)
        return;
    const int D = rightImage->verticalOffset;
    if (leftWarpedStrip)
        copyInto(*leftWarpedStrip, *leftImage, leftImage->width - rightImage->overlapWidth, std::max(D, 0));
    if (rightWarpedStrip)
        copyInto(*rightWarpedStrip, *rightImage, 0, std::max(-D, 0));
    multiband_overlap_blend();
}

} // namespace cbl::singlerow
