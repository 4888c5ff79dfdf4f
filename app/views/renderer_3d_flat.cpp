// The flat view of page 2: the connected images in spherical or cylindrical projection,
// scrolled like a picture. Scrolling along one axis moves the cached pixels and renders only
// the strip that came into view.
#include "app/views/renderer_3d.h"

#include "app/views/display_props.h"
#include "app/views/line_drawer.h"
#include "app/views/renderer_2d.h"
#include "engine/document/editor_colors.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/geometry/mapper.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/destinations/render_in_byte_array.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/editing/single_row_image.h"
#include "engine/render/render_image.h"
#include "engine/render/render_path.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace cbl {

namespace {

constexpr int kCropMode = 5;
constexpr int kGridAlignMode = 7;

// img_selected acts as a switch here, not as the colour itself: nonzero gives 0xFF2A00, zero gives
// 0xFF0000. The top byte is 0 either way; drawCropRectangle fills it for its dashed lines.
int selectionColour() { return int(EditorColors::img_selected ? 0xFF2A00u : 0xFF0000u); }

// Gives 0 when a link from props to the editor is null, so callers can compare the result without
// checking the chain themselves.
int editModeOf(const DisplayProps* props)
{
    return props && props->project && props->project->editor ? int(props->project->editor->mode) : 0;
}

tTransformType kindOf(const PanoramaMultiRow* doc) { return doc->sphericalLayout ? transSpherical : transCylindrical; }

_tFOVSection fullSectionOf(const PanoramaMultiRow* doc)
{
    const double* s =
        doc->sphericalLayout ? VXRenderer::Mapper::maxSphericalViewDeg : VXRenderer::Mapper::maxCylindricalViewDeg;
    return {s[0], s[1], s[2], s[3]};
}

bool sameSection(const _tFOVSection& a, const _tFOVSection& b)
{
    return a.panMin == b.panMin && a.panMax == b.panMax && a.tiltMin == b.tiltMin && a.tiltMax == b.tiltMax;
}

} // namespace

// Takes one of three paths: reuse the cached pixels, move them and render a strip, or render the
// whole window. The cache is then copied to the image, and the display transform and the overlays
// go onto that copy.
void Renderer3D::renderFlat(PanoramaMultiRow* doc, DisplayProps* props, QImage& image)
{
    const int W = image.width(), H = image.height();
    // A document without a status counts as stage 0. Stages up to 4 draw nothing unless the
    // document's grid is enabled.
    const int stage = doc->status ? doc->status->stitchState : 0;
    if (W <= 0 || H <= 0 || image.depth() != 32 || (stage <= 4 && !doc->grid.enabled))
        return;
    tFlatViewCache& fv = *flatView;
    const tTransformType kind = kindOf(doc);
    _tFOVSection full = fullSectionOf(doc);
    const int contentW = std::max(1, props->scrollTotal(true)), contentH = std::max(1, props->scrollTotal(false));
    const int sx = props->scrollValue(true), sy = props->scrollValue(false);
    _tFOVSection section;
    Renderer2D::getCurrentViewSection(kind, contentW, contentH, sx, sy, W, H, &section, &full);
    const int hover = props->hoverImage;
    const bool sized = fv.width == W && fv.height == H && !fv.pixels.empty();
    // The hovered image is part of the key because renderFlatStrip passes it on to the mapping as
    // well. Changes to the images themselves are not compared here; a new render then depends on
    // fv.valid being cleared.
    const bool reuse =
        fv.valid && sized && sameSection(fv.section, section) && fv.renderedBlend == blend && fv.hover == hover;
    // Moving pixels needs the same window, content size and hovered image, and one scroll value
    // unchanged, so that the uncovered area is a single rectangle. In editGraphics mode a changed
    // section renders the whole window.
    const bool shift = !reuse && fv.valid && sized && fv.hover == hover && !sameSection(fv.section, section) &&
                       (fv.scrollX == sx || fv.scrollY == sy) && fv.contentWidth == contentW &&
                       fv.contentHeight == contentH && editModeOf(props) != editGraphics;
    if (!reuse) {
        // clear and shrink_to_fit come before assign so that the old buffer can be released first;
        // otherwise the old and the new one could exist at the same time.
        if (!sized) {
            fv.pixels.clear();
            fv.pixels.shrink_to_fit();
            fv.width = W;
            fv.height = H;
            fv.pixels.assign(size_t(W) * size_t(H), 0u);
        }
        // Starts as the whole window and is narrowed only once pixels have been moved. A jump of a
        // full window or more, or a shift with both offsets 0, therefore still renders everything.
        _trect strip{0, 0, W, H};
        if (shift) {
            // Old minus new position, so scrolling right gives a negative dx. With W = 800 and
            // scrollX going from 100 to 130, dx is -30: each row moves 30 pixels left, 770 of them
            // survive, and the strip starts at column 770 and ends before 800.
            const int dx = fv.scrollX - sx, dy = fv.scrollY - sy;
            uint32_t* p = fv.pixels.data();
            if (dx != 0 && std::abs(dx) < W) {
                for (int y = 0; y < H; ++y) {
                    uint32_t* row = p + size_t(y) * W;
                    if (dx > 0)
                        std::memmove(row + dx, row, size_t(W - dx) * 4);
                    else
                        std::memmove(row, row - dx, size_t(W + dx) * 4);
                }
                strip.left = dx > 0 ? 0 : W + dx;
                strip.right = dx > 0 ? dx : W;
            }
            // Rows are contiguous, so a vertical move is one block. With H = 600 and dy = 20, the
            // first 580 rows move down by 20 and rows 0 to 19 become the strip. For a negative dy
            // the subtraction moves the source pointer forward.
            if (dy != 0 && std::abs(dy) < H) {
                if (dy > 0)
                    std::memmove(p + size_t(dy) * W, p, size_t(H - dy) * W * 4);
                else
                    std::memmove(p, p - ptrdiff_t(dy) * W, size_t(H + dy) * W * 4);
                strip.top = dy > 0 ? 0 : H + dy;
                strip.bottom = dy > 0 ? dy : H;
            }
        }
        renderFlatStrip(doc, props, strip);
    }
    if (fv.width == W && fv.height == H && fv.pixels.size() == size_t(W) * size_t(H)) {
        for (int y = 0; y < H; ++y)
            std::memcpy(image.scanLine(y), fv.pixels.data() + size_t(y) * W, size_t(W) * 4);
        // Applied to the copy, so the cache keeps untransformed pixels. Transforming the cache
        // would convert moved or reused pixels a second time.
        if (doc->colorManagement)
            ColorManagement::applyDisplayTransform(doc->colorManagement->displayTransform, &image, 0, 0, W, H, true);
    }
    drawFlatOverlays(doc, props, image);
}

// Expects fv.width, fv.height and fv.pixels to agree already; renderFlat sees to that. Besides
// drawing, it records the section, scroll position, blend flag and hovered image that the next
// renderFlat compares with.
void Renderer3D::renderFlatStrip(PanoramaMultiRow* doc, DisplayProps* props, const _trect& strip)
{
    tFlatViewCache& fv = *flatView;
    const int W = fv.width, H = fv.height;
    // After a move the strip still holds its old pixels, so it is reset to the opaque background
    // before anything is mapped.
    for (int y = strip.top; y < strip.bottom; ++y)
        std::fill_n(fv.pixels.data() + size_t(y) * W + strip.left, strip.right - strip.left,
                    EditorColors::editor_background | 0xFF000000u);
    const int hover = props->hoverImage;
    int last = -1;
    std::vector<InputImage*> drawn = imagesWithPixels(doc, hover, last);
    std::vector<RenderImage> list;
    RenderImage::getRenderImages(drawn, list, inputWorking, false, false, modeNearest, doc->colorManagement);
    // last is a position in drawn. If the render list has another length, that position may name a
    // different image, so none is marked.
    if (list.size() != drawn.size())
        last = -1;
    // Writes straight into the cache, with rows of 4 * W bytes, so fv.pixels must not be resized
    // while path is in use.
    RenderInByteArray destination(W, H, 4 * W, reinterpret_cast<unsigned char*>(fv.pixels.data()));
    tmapLineInfo info;
    info.images = &list;
    info.destination = &destination;
    info.blendMethod = blend ? blendAverage : blendFillEmpty;
    RenderPath path(list, &destination, mapCorrected, stripeKeep, &info);
    const tTransformType kind = kindOf(doc);
    // The mapping spans the whole window even when the strip is narrow; the strip just limits the
    // area that is mapped. This keeps new pixels aligned with the moved ones.
    const VXRenderer::mappingTransform m = Renderer2D::getMapping(kind, props, W, H);
    fv.projection.update(list, W, H, m, m, tmatrix4x4::identity(), false, false);
    if (strip.left < strip.right && strip.top < strip.bottom)
        mapArea(fv.projection, strip, &path, last, !blend);
    fv.projection.cleanUp();

    _tFOVSection full = fullSectionOf(doc);
    fv.contentWidth = std::max(1, props->scrollTotal(true));
    fv.contentHeight = std::max(1, props->scrollTotal(false));
    fv.scrollX = props->scrollValue(true);
    fv.scrollY = props->scrollValue(false);
    Renderer2D::getCurrentViewSection(kind, fv.contentWidth, fv.contentHeight, fv.scrollX, fv.scrollY, W, H,
                                      &fv.section, &full);
    fv.valid = true;
    fv.renderedBlend = blend;
    fv.hover = hover;

    const int mode = editModeOf(props);
    if ((mode == editGraphics || mode == kCropMode) && doc->layerImages && !doc->layerImages->list.empty()) {
        // The layers are transformed to window coordinates as copies, so the document's own list
        // keeps its entries unchanged.
        std::vector<_LayerImage> copies = doc->layerImages->list;
        for (_LayerImage& layer : copies)
            PreviewRenderer::transform2DLayerToScreen(doc, props, &layer, W, H);
        _trect clip{strip.left, strip.top, std::min(strip.right, W), std::min(strip.bottom, H)};
        LayerImages::renderLayers(copies, &destination, modeNearest, W, H, false, &fv.section, kind, 0.0, &clip,
                                  false, false, false);
    }
}

// Runs after the cached pixels were copied, on cached paints too, so outlines and labels never
// enter fv.pixels and need no new render to change.
void Renderer3D::drawFlatOverlays(PanoramaMultiRow* doc, DisplayProps* props, QImage& image)
{
    const int W = image.width(), H = image.height();
    const int mode = editModeOf(props);
    const tTransformType kind = kindOf(doc);
    _tFOVSection full = fullSectionOf(doc);
    if (props->grid || mode == kGridAlignMode)
        Renderer2D::drawGrid(kind, props, int(mode == kGridAlignMode ? EditorColors::grid_active : EditorColors::grid),
                             drawer, W, H, nullptr);
    std::vector<_t2DR> scratch;
    const std::vector<InputImage*>& connected = doc->connectedImages;
    const int hover = props->hoverImage;
    if (hover >= 0 && hover < int(connected.size()) && connected[size_t(hover)])
        Renderer2D::drawBand(kind, &full, props, connected[size_t(hover)], inputWorking, int(EditorColors::img_hover),
                             false, drawer, W, H, scratch);
    for (InputImage* input : connected)
        if (input && input->selected)
            Renderer2D::drawBand(kind, &full, props, input, inputWorking, selectionColour(), true, drawer, W, H,
                                 scratch);
    if (mode == editGraphics && doc->layerImages) {
        std::vector<_LayerImage>& layers = doc->layerImages->list;
        const int h = doc->layerImages->hoverLayer;
        if (h >= 0 && h < int(layers.size()))
            Renderer2D::drawLayerImageBand(doc, props, &layers[size_t(h)], int(EditorColors::img_hover), false, drawer,
                                           W, H);
        for (_LayerImage& layer : layers)
            if (layer.image && layer.image->selected)
                Renderer2D::drawLayerImageBand(doc, props, &layer, selectionColour(), true, drawer, W, H);
    }
    if (showImgNumber && drawer && !connected.empty()) {
        QPainter painter(&image);
        const VXRenderer::mappingTransform view = Renderer2D::getMapping(kind, props, W, H);
        for (InputImage* input : connected) {
            if (!input)
                continue;
            const tImageDimension& dim = input->dimension(inputWorking);
            const VXRenderer::Mapper mapper(false, input->projection.getMapping(dim), view);
            _t2DR c{dim.width / 2.0, dim.height / 2.0, 0.0};
            // The 1e9 limit keeps the int conversions below in range, margin of 10 included;
            // converting a larger or non-finite double to int is undefined.
            if (!mapper.transform(c) || !std::isfinite(c.x) || !std::isfinite(c.y) || std::abs(c.x) > 1e9 ||
                std::abs(c.y) > 1e9)
                continue;
            _trect rect{int(c.x) - 10, int(c.y) - 10, int(c.x) + 10, int(c.y) + 10};
            // The label shows the zero-based position in doc->images, not in connectedImages, or
            // -1 when the image is not found there.
            const auto found = std::find(doc->images.begin(), doc->images.end(), input);
            const int number = found == doc->images.end() ? -1 : int(found - doc->images.begin());
            ThumbnailRenderer::drawImgNumLabel(painter, drawer, rect, number);
        }
    }
    if (mode == kCropMode)
        drawCropRectangle(doc, props, W, H);
}

void Renderer3D::drawCropRectangle(PanoramaMultiRow* doc, DisplayProps* props, int W, int H)
{
    if (!drawer)
        return;
    const int colour = selectionColour();
    _tpointd first[4];
    for (int s = 0; s < 4; ++s) {
        _tpointd a, b;
        Renderer2D::getCropBand(doc, props, W, H, &a, &b, s);
        drawer->drawLine2(a, b, colour);
        first[s] = a;
    }
    _tRotatedRect R;
    // Corners are taken from the sides in reverse: corner 0 is the start of side 3, corner 3 the
    // start of side 0. A is the length from corner 0 to 1, B from 1 to 2.
    R.x0 = first[3].x, R.y0 = first[3].y;
    R.x1 = first[2].x, R.y1 = first[2].y;
    R.x2 = first[1].x, R.y2 = first[1].y;
    R.x3 = first[0].x, R.y3 = first[0].y;
    // The lower bound of 1 keeps A / B and B / A defined when the rectangle has collapsed.
    const double A = std::max(1.0, std::hypot(R.x1 - R.x0, R.y1 - R.y0));
    const double B = std::max(1.0, std::hypot(R.x1 - R.x2, R.y1 - R.y2));
    const struct {
        double fraction, length;
    } marks[] = {{0.25, 0.012}, {0.33, 0.012}, {0.5, 0.03}, {0.67, 0.012}, {0.75, 0.012}};
    auto line = [&](double ax, double ay, double bx, double by, bool wide) {
        _tpointd a{ax, ay}, b{bx, by};
        if (wide)
            drawer->drawLine2(a, b, colour);
        else
            drawer->drawLine(a, b, colour);
    };
    const int faint = int((uint32_t(colour) & 0xFFFFFFu) | 0x55000000u);
    for (const auto& m : marks) {
        const bool middle = m.fraction == 0.5;
        // One side of a copy is moved, and its corners 0 and 3 then serve as the line across the
        // rectangle at this fraction. R stays untouched for the next mark.
        _tRotatedRect v = R;
        PanoramaEditorHelper::moveCropLine(A * m.fraction, 0, v);
        // Makes ticks relative to the shorter side. With A = 300, B = 600 and length 0.03, k1 is
        // 0.015 and the tick 0.015 * 600 = 9 pixels; k2 stays 0.03 and gives 0.03 * 300 = 9 as
        // well.
        const double k1 = m.length * std::min(A / B, 1.0);
        const double tx = (v.x3 - v.x0) * k1, ty = (v.y3 - v.y0) * k1;
        line(v.x0, v.y0, v.x0 + tx, v.y0 + ty, middle);
        line(v.x3, v.y3, v.x3 - tx, v.y3 - ty, middle);
        _tRotatedRect h = R;
        PanoramaEditorHelper::moveCropLine(B * m.fraction, 2, h);
        const double k2 = m.length * std::min(B / A, 1.0);
        const double ux = (h.x1 - h.x0) * k2, uy = (h.y1 - h.y0) * k2;
        line(h.x0, h.y0, h.x0 + ux, h.y0 + uy, middle);
        line(h.x1, h.y1, h.x1 - ux, h.y1 - uy, middle);
        if (middle) {
            _tpointd a{v.x0, v.y0}, b{v.x3, v.y3}, c{h.x0, h.y0}, d{h.x1, h.y1};
            drawer->drawDashedLine(a, b, faint);
            drawer->drawDashedLine(c, d, faint);
        }
    }
}

} // namespace cbl
