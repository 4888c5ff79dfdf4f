// Drawing layer images into a render destination: 2-D layers as rotated rectangles of the
// flat panorama, 3-D layers projected like source images.
#include "common/pixel_blend.h"
#include "common/pixel_convert.h"
#include "engine/document/layers/layer_images.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/destinations/render_destination.h"
#include "engine/imaging/destinations/render_in_stream_image.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/projection.h"
#include "engine/render/render_image.h"
#include "engine/render/render_path.h"
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>
#include <vector>

namespace cbl {

namespace {

// Transparency or opacity of a sample as the compositing table reads it, into a float
// destination: opacity o, 0 for a pixel to skip.
template <class S> float opacityOf(const S& s)
{
    // The integer formats hold transparency, so 0 is opaque: a 16-bit A of 32640 gives 0.5, and
    // anything above 65279 counts as fully transparent. Half and float samples already hold
    // opacity and pass unchanged, negative values included.
    if constexpr (std::is_same_v<S, pixRGBA8>)
        return s.A == 255 ? 0.0f : (255.0f - s.A) / 255.0f;
    else if constexpr (std::is_same_v<S, pixRGBA16>)
        return s.A > 65279 ? 0.0f : (65280.0f - s.A) / 65280.0f;
    else
        return float(s.A);
}

// One sample over one destination pixel.
template <class S, class D> void composite(const S& s, D& d)
{
    if constexpr (std::is_same_v<D, pixRGBAFloat>) {
        const float o = opacityOf(s);
        // Written as a negation so that a NaN opacity is skipped along with zero and negative
        // ones.
        if (!(o > 0.0f))
            return;
        pixRGBAFloat c;
        convert(s, c);
        if (o >= 1.0f) {
            d.B = c.B, d.G = c.G, d.R = c.R, d.A = o;
            return;
        }
        // Colours are mixed unpremultiplied: 0.8 at opacity 0.25 over 0.2 gives 0.35.
        d.B = d.B * (1.0f - o) + c.B * o;
        d.G = d.G * (1.0f - o) + c.G * o;
        d.R = d.R * (1.0f - o) + c.R * o;
        // Coverage takes the larger alpha and does not accumulate: 0.5 over 0.5 stays 0.5. A
        // negative background alpha is replaced by o.
        d.A = std::max(d.A, o);
    } else if constexpr (std::is_same_v<D, pixRGBAHalf>) {
        // Converted first so that alphaBlend gets two pixels of the same type, whatever the
        // picture holds.
        pixRGBAHalf c;
        convert(s, c);
        alphaBlend(c, d);
    } else {
        alphaBlend(s, d);
    }
}

// Centre (cx, cy) and drawn size (sw, sh) are in destination pixels; w and h are the picture's own
// size in pixels.
struct Placement {
    double cx, cy, sw, sh, cosA, sinA, w, h;
};

// The rows of a 2-D layer's box, each sampled from the picture and composited; each
// destination line is locked once.
template <class S, class D>
void drawRows(RenderDestination* dest, tbaseImageData& picture, const Placement& p, int top, int bottom, int left,
              int right)
{
    // Picture pixels per destination pixel: a picture 400 wide drawn 100 wide steps by 4.
    const double kx = p.w / p.sw, ky = p.h / p.sh;
    for (int row = top; row <= bottom; ++row) {
        auto* line = reinterpret_cast<D*>(dest->getLine(row, false));
        if (line) {
            const double dy = row - p.cy;
            for (int col = left; col <= right; ++col) {
                const double dx = col - p.cx;
                // Turns the offset from the layer's centre back by the angle, scales it and counts
                // from the picture's centre. With 400 pixels drawn unrotated over 100, a column 25
                // right of the centre reads 25 * 4 + 200 = 300. In the corners of a rotated
                // layer's box, sx and sy fall outside the picture; no test here stops them, so
                // remapPixel has to cope with such positions.
                const double sx = (dx * p.cosA + dy * p.sinA) * kx + p.w / 2.0;
                const double sy = (-dx * p.sinA + dy * p.cosA) * ky + p.h / 2.0;
                S sample;
                picture.remapPixel(sx, sy, sample);
                composite(sample, line[col]);
            }
        }
        // Called even when getLine gave no line, so each getLine is paired with one unlockLine.
        dest->unlockLine(row);
    }
}

template <class S>
void drawForDestination(RenderDestination* dest, tbaseImageData& picture, const Placement& p, int top, int bottom,
                        int left, int right)
{
    // Second half of the type dispatch: S was fixed by the picture, D is chosen here. 15-bit
    // destinations go through the 16-bit code, and an unlisted type draws nothing.
    switch (dest->pixelType()) {
    case tPixelType::pixRGBA8: drawRows<S, pixRGBA8>(dest, picture, p, top, bottom, left, right); break;
    case tPixelType::pixRGBA16:
    case tPixelType::pixRGBA15: drawRows<S, pixRGBA16>(dest, picture, p, top, bottom, left, right); break;
    case tPixelType::pixRGBAHalf: drawRows<S, pixRGBAHalf>(dest, picture, p, top, bottom, left, right); break;
    case tPixelType::pixRGBAFloat: drawRows<S, pixRGBAFloat>(dest, picture, p, top, bottom, left, right); break;
    default: break;
    }
}

// Turns the layer's fractions into destination pixels, finds the upright box around the rotated
// rectangle, cuts it to clip and destination, then picks the row loop for the two pixel types.
void renderLayer2D(RenderDestination* dest, tInterpolationMode mode, int width, int height, const _LayerImage& layer,
                   bool useRenderPosition, const _trect& clip)
{
    PanoImage* picture = layer.image->fullImage;
    const double x = useRenderPosition ? layer.renderX : layer.x;
    const double y = useRenderPosition ? layer.renderY : layer.y;
    const double size = useRenderPosition ? layer.renderSize : layer.size;
    const double angle = useRenderPosition ? layer.renderAngle : layer.angle;
    Placement p{x * width, y * height, size * width, 0.0, std::cos(angle), std::sin(angle),
                double(picture->width), double(picture->height)};
    // The height follows from the picture's proportions, as size measures only the width. In a
    // 4000-wide destination, size 0.1 with an 800 x 600 picture gives 400 x 300.
    p.sh = p.sw * p.h / p.w;
    // The negated tests also reject NaN. Non-finite values have to stop here because the box is
    // cast to int further down.
    if (!(p.sw > 0.0) || !(p.sh > 0.0) || !std::isfinite(p.sw) || !std::isfinite(p.cx) || !std::isfinite(p.cy))
        return;

    // Starts inside out, and std::min and std::max in this argument order ignore a NaN corner, so
    // an unusable angle leaves the box empty and nothing is drawn.
    double xmin = width, xmax = -1.0, ymin = height, ymax = -1.0;
    for (const double u : {-p.sw / 2.0, p.sw / 2.0})
        for (const double v : {-p.sh / 2.0, p.sh / 2.0}) {
            // The forward rotation that drawRows undoes; the two must keep the same sign
            // convention. With y growing downwards, a positive angle turns clockwise.
            const double X = p.cx + u * p.cosA - v * p.sinA;
            const double Y = p.cy + u * p.sinA + v * p.cosA;
            xmin = std::min(xmin, X), xmax = std::max(xmax, X);
            ymin = std::min(ymin, Y), ymax = std::max(ymax, Y);
        }
    // The clip, and never past the destination whatever the clip says.
    const double lastRow = std::min({double(clip.bottom) - 1.0, ymax, double(height) - 1.0});
    // The clip's right and bottom are exclusive, while the limits here are the last column and row
    // to draw, hence the - 1.
    const double lastCol = std::min({double(clip.right) - 1.0, xmax, double(width) - 1.0});
    const double firstRow = std::max({double(clip.top), ymin, 0.0});
    const double firstCol = std::max({double(clip.left), xmin, 0.0});
    if (firstRow > lastRow || firstCol > lastCol)
        return;
    // The first limits are at least 0, so the cast rounds down as floor does: a box from 100.6 to
    // 200.4 covers columns 100 to 200, both included.
    const int top = int(firstRow), bottom = int(std::floor(lastRow));
    const int left = int(firstCol), right = int(std::floor(lastCol));

    // The mode is stored in the picture itself, which copied records share, and stays there after
    // the draw. It has to be set before remapPixel is called.
    picture->mode = mode;
    switch (picture->pixelType) {
    case tPixelType::pixRGBA8: drawForDestination<pixRGBA8>(dest, *picture, p, top, bottom, left, right); break;
    case tPixelType::pixRGBA16:
    case tPixelType::pixRGBA15: drawForDestination<pixRGBA16>(dest, *picture, p, top, bottom, left, right); break;
    case tPixelType::pixRGBAHalf: drawForDestination<pixRGBAHalf>(dest, *picture, p, top, bottom, left, right); break;
    case tPixelType::pixRGBAFloat:
        drawForDestination<pixRGBAFloat>(dest, *picture, p, top, bottom, left, right);
        break;
    default: break;
    }
}

// Renders the picture as a one-image panorama. Placement comes from the InputImage, so the
// record's x, y, size and angle play no part, and sampling is bicubic whatever mode the caller
// asked for.
void renderLayer3D(RenderDestination* dest, int width, int height, const _LayerImage& layer, _tFOVSection* section,
                   tTransformType projection, bool wrapProjection)
{
    std::vector<RenderImage> list;
    list.emplace_back(layer.image, inputFull, layer.image->fullImage, false, modeBicubicAlpha, nullptr, false);
    tmapLineInfo info;
    info.images = &list;
    info.destination = dest;
    info.blendMethod = blendAlphaOver;
    // White with an alpha that opacityOf reads as nothing to draw: the maximum in the integer
    // formats, -1 in half and float.
    info.background8 = pixRGBA8{{255, 255, 255, 255}};
    info.background16 = pixRGBA16{{65535, 65535, 65535, 65535}};
    const half one(half::FromBits, 0x3c00), minusOne(half::FromBits, 0xbc00);
    info.backgroundHalf.B = info.backgroundHalf.G = info.backgroundHalf.R = one;
    info.backgroundHalf.A = minusOne;
    info.backgroundFloat = pixRGBAFloat{{1.0f, 1.0f, 1.0f, -1.0f}};
    // The path is given list, and info by address, so both are declared before it and outlive it.
    RenderPath path(list, dest, mapCorrectedDithered, stripeKeep, &info);
    // Both directions must be built from the same size, section and projection, or they would not
    // undo each other.
    const VXRenderer::mappingTransform output = Renderer::getMapping(width, height, section, projection);
    const VXRenderer::mappingTransform inverse = Renderer::getInverseMapping(width, height, section, projection);
    std::unique_ptr<VXRenderer::Projection> projector =
        wrapProjection ? std::make_unique<VXRenderer::ProjectionWrap360>(false, 129, 65, 8)
                       : std::make_unique<VXRenderer::Projection>(false, 129, 65, 8);
    projector->update(list, width, height, output, inverse, tmatrix4x4::identity(), false, false);
    projector->map({0, 0, width, height}, &path, -1, false, nullptr, {}, nullptr);
}

// Besides the null checks, the positive size matters: renderLayer2D divides by the picture's
// width.
bool hasPicture(const _LayerImage& layer)
{
    return layer.image && layer.image->fullImage && layer.image->fullImage->hasPixels() &&
           layer.image->fullImage->width > 0 && layer.image->fullImage->height > 0;
}

// One panorama width towards the middle; exactly 0.5 stays.
double wrapped(double v) { return v < 0.5 ? v + 1.0 : v > 0.5 ? v - 1.0 : v; }

} // namespace

void LayerImages::renderLayer(RenderDestination* dest, tInterpolationMode mode, int width, int height,
                              _LayerImage* layer, bool useRenderPosition, _tFOVSection* section,
                              tTransformType projection, double, _trect* clip, bool wrapProjection)
{
    if (!dest || !layer || !hasPicture(*layer) || width < 1 || height < 1)
        return;
    // A 3-D layer needs a section and is silently left out without one. Clip, mode and the render
    // set do not reach it.
    if (layer->is3D) {
        if (section)
            renderLayer3D(dest, width, height, *layer, section, projection, wrapProjection);
        return;
    }
    const _trect whole{0, 0, width, height};
    renderLayer2D(dest, mode, width, height, *layer, useRenderPosition, clip ? *clip : whole);
}

void LayerImages::renderLayers(std::vector<_LayerImage>& layers, RenderDestination* dest, tInterpolationMode mode,
                               int width, int height, bool useRenderPosition, _tFOVSection* section,
                               tTransformType projection, double, _trect* clip, bool wrapCopy, bool wrapProjection,
                               bool)
{
    for (_LayerImage& layer : layers) {
        if (!hasPicture(layer))
            continue;
        renderLayer(dest, mode, width, height, &layer, useRenderPosition, section, projection, 0.0, clip,
                    wrapProjection);
        // The second drawing supplies the part cut off at the seam. At width 1000, a layer with x
        // 0.95 and size 0.2 spans 850 to 1050; its copy at -0.05 fills columns 0 to 50. It follows
        // its original at once, so later layers still cover both.
        if (!layer.is3D && wrapCopy) {
            // Only the record is copied; the picture pointer is shared and stays owned by the
            // list. Both x values are shifted because useRenderPosition decides later which one
            // counts.
            _LayerImage copy = layer;
            copy.x = wrapped(layer.x);
            copy.renderX = wrapped(layer.renderX);
            renderLayer(dest, mode, width, height, &copy, useRenderPosition, section, projection, 0.0, clip,
                        wrapProjection);
        }
    }
}

// Reads the render set, so renderX, renderY, renderSize and renderAngle must be up to date before
// the call. The visible flag is not tested here.
void LayerImages::drawOverBlend(LayerImages* layers, VXRenderer::StreamImage* result, const _tFOVSection& section,
                                tTransformType projection, bool wrap)
{
    if (!layers || !result)
        return;
    RenderInStreamImage destination(result);
    // A local copy, because renderLayers takes a pointer to a non-const section.
    _tFOVSection s = section;
    _trect clip{0, 0, result->width, result->height};
    renderLayers(layers->list, &destination, modeBicubicAlpha, result->width, result->height, true, &s, projection,
                 0.0, &clip, wrap, false, false);
}

} // namespace cbl
