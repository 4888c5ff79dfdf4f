/*
 * Shows two mask canvases and one crop canvas in a row, fed with pictures made here from
 * photographs. The constructor prepares the pictures and a one-image document for the crop, row()
 * builds the canvases and renderers and paints a stroke into each mask, and start() sets scroll
 * positions and brush markers. The mask lives in the top byte of each pixel, which the picture
 * builders and the stroke painter share. Call row() before start(), which uses the renderers it
 * makes.
 */
#include "mask_crop_canvases.h"

#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/views/crop_renderer.h"
#include "app/views/mask_brush.h"
#include "app/views/mask_renderer.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "support/view_documents.h"

#include <QHBoxLayout>
#include <QImage>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Copies the photograph with the top byte of each pixel cleared, so that nothing is masked at
// first. Qt's RGB32 keeps that byte at 0xff: 0xff336699 becomes 0x00336699.
std::unique_ptr<cbl::PanoImage> pictureOf(const QImage& source)
{
    const QImage q = source.convertToFormat(QImage::Format_RGB32);
    auto image = std::make_unique<cbl::PanoImage>(q.width(), q.height(), cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < q.height(); ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(q.constScanLine(y));
        auto* out = reinterpret_cast<uint32_t*>(image->rows[y]);
        for (int x = 0; x < q.width(); ++x)
            out[x] = in[x] & 0xffffff;
    }
    return image;
}

// A stroke of brush dabs from (x0, y0) to (x1, y1): the stamp's cells become masked.
void paintStroke(cbl::PanoImage& image, const cbl::MaskBrush& brush, int x0, int y0, int x1, int y1)
{
    // Dabs lie a tenth of the brush size apart. With size 90 the spacing is 9, so a stroke of 380
    // by 170 pixels, about 416 long, takes 46 steps and 47 dabs. The two lower limits of 1 prevent
    // a division by zero for brushes under 10 and for strokes shorter than one spacing.
    const int steps = std::max(1, int(std::hypot(x1 - x0, y1 - y0) / std::max(1, brush.size / 10)));
    for (int k = 0; k <= steps; ++k) {
        const int cx = x0 + (x1 - x0) * k / steps, cy = y0 + (y1 - y0) * k / steps;
        for (int i = 0; i < brush.size; ++i)
            for (int j = 0; j < brush.size; ++j) {
                const int x = cx - brush.size / 2 + j, y = cy - brush.size / 2 + i;
                // The stamp is a square stored row by row; cells that fall outside the picture are
                // skipped, so a stroke may run over the edge.
                if (brush.shape[size_t(i * brush.size + j)] && x >= 0 && y >= 0 && x < image.width &&
                    y < image.height)
                    image.rows[y][4 * x + 3] = 255;
            }
    }
}

// The photograph squeezed into a disc as a fisheye lens would, black around it and the
// corners left empty.
std::unique_ptr<cbl::PanoImage> fisheyeOf(const QImage& source, int side)
{
    const QImage q = source.convertToFormat(QImage::Format_RGB32);
    // A quarter wider than high: side 800 gives a picture of 1000 by 800 with a disc of radius
    // 368.
    auto image = std::make_unique<cbl::PanoImage>(side + side / 4, side, cbl::tPixelType::pixRGBA8);
    const double cx = image->width / 2.0, cy = side / 2.0, disc = side * 0.46;
    const double sourceHalf = std::min(q.width(), q.height()) / 2.0;
    for (int y = 0; y < image->height; ++y) {
        auto* out = reinterpret_cast<uint32_t*>(image->rows[y]);
        for (int x = 0; x < image->width; ++x) {
            const double dx = x - cx, dy = y - cy, r = std::hypot(dx, dy);
            if (r > disc) {
                // Both values are black, but only the outer one has the mask byte set. For side
                // 800 the ring from 368 to 496 pixels is plain black and everything farther out is
                // masked.
                out[x] = r > side * 0.62 ? 0xff000000 : 0x000000;
                continue;
            }
            // The disc's radius stands for an angle of 1.1 radians, and the tangent turns it into
            // a distance in the photograph. The rim reaches sourceHalf, while half the radius
            // reaches only about 31 percent of it, so the middle appears enlarged. The lower limit
            // on r avoids 0 / 0 at the centre.
            const double scaled = sourceHalf * std::tan(r / disc * 1.1) / std::tan(1.1) / std::max(r, 1e-9);
            const int sx = std::clamp(int(q.width() / 2.0 + dx * scaled), 0, q.width() - 1);
            const int sy = std::clamp(int(q.height() / 2.0 + dy * scaled), 0, q.height() - 1);
            const double fall = 1.0 - 0.35 * (r / disc) * (r / disc); // darker towards the rim
            const uint32_t p = reinterpret_cast<const uint32_t*>(q.constScanLine(sy))[sx];
            // Darkens one channel and leaves it in its place; the top byte is not written, so the
            // disc stays unmasked.
            auto ch = [&](int shift) { return uint32_t(((p >> shift) & 0xff) * fall) << shift; };
            out[x] = ch(16) | ch(8) | ch(0);
        }
    }
    return image;
}

ScrollCanvasWidget* newCanvas(QWidget* parent)
{
    auto* canvas = new ScrollCanvasWidget(parent);
    canvas->setMinimumSize(370, 300);
    return canvas;
}

} // namespace

// Members are destroyed in reverse order, so the renderers go before the pictures and the crop
// project they point to.
struct MaskCropCanvases::Parts {
    // Borrowed from the caller; it has to outlive the mask renderers.
    cbl::PanoramaBase* doc = nullptr;
    std::unique_ptr<cbl::PanoramaProject> cropProject; // holds the crop of the fisheye image
    std::unique_ptr<cbl::PanoImage> pictures[2];
    std::unique_ptr<cbl::PanoImage> fisheye;
    std::unique_ptr<cbl::MaskRenderer> masks[2];
    std::unique_ptr<cbl::CropRenderer> crop;
};

MaskCropCanvases::MaskCropCanvases(cbl::PanoramaBase* doc, const std::vector<std::wstring>& files)
    : parts(std::make_unique<Parts>())
{
    parts->doc = doc;
    // A photograph that cannot be read leaves its picture null; row() then paints no stroke for
    // it.
    for (size_t i = 0; i < 2 && i < files.size(); ++i) {
        const QImage q(QString::fromStdWString(files[i]));
        if (!q.isNull())
            parts->pictures[i] = pictureOf(q);
    }
    if (!files.empty()) {
        const QImage q(QString::fromStdWString(files.back()));
        if (!q.isNull())
            parts->fisheye = fisheyeOf(q, 800);
    }
    parts->cropProject = vxtest::multiRowDocument({{0, 0, 0, 60}}, 16, 12, 0);
    // The crop renderer gets this document with image index 0, so the ring is set on that image's
    // projection.
    cbl::tImageProjection& crop = parts->cropProject->document->images[0]->projection;
    crop.centreX = 0.5, crop.centreY = 0.5, crop.radius = 0.92;
}

// The canvases belong to the widget tree, not to Parts. Their host pointers are cleared here
// because the renderers behind them are destroyed right after.
MaskCropCanvases::~MaskCropCanvases()
{
    for (auto& m : parts->masks)
        if (m && m->canvas)
            m->canvas->host = nullptr;
    if (parts->crop && parts->crop->canvas)
        parts->crop->canvas->host = nullptr;
}

QWidget* MaskCropCanvases::row(QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int side = 0; side < 2; ++side) {
        ScrollCanvasWidget* canvas = newCanvas(row);
        layout->addWidget(canvas);
        auto& m = parts->masks[side];
        m = std::make_unique<cbl::MaskRenderer>(parts->doc, canvas, nullptr);
        m->image = parts->pictures[side].get();
        m->imageIndex = side;
        m->scale = 2.0;
        canvas->host = m.get();
    }
    // Left: round brush in magenta; right: square brush in red, the same size.
    cbl::MaskRenderer& left = *parts->masks[0];
    cbl::MaskRenderer& right = *parts->masks[1];
    left.maskColour = 0xff00ff;
    right.maskColour = 0xff0000;
    // Type and size are set before the strokes below, which read the stamp from the brush.
    right.brush->setBrushType(1);
    left.brush->setBrushSize(90);
    right.brush->setBrushSize(90);
    if (cbl::PanoImage* p = left.image)
        paintStroke(*p, *left.brush, p->width / 2 - 260, p->height / 2 - 60, p->width / 2 + 120, p->height / 2 + 110);
    if (cbl::PanoImage* p = right.image)
        paintStroke(*p, *right.brush, p->width / 2 - 300, p->height / 2 + 150, p->width / 2 + 200, p->height / 2 - 40);

    ScrollCanvasWidget* canvas = newCanvas(row);
    layout->addWidget(canvas);
    parts->crop = std::make_unique<cbl::CropRenderer>();
    cbl::CropRenderer& c = *parts->crop;
    c.doc = parts->cropProject->document;
    c.canvas = canvas;
    c.image = parts->fisheye.get();
    c.imageIndex = 0;
    c.scale = 3.5; // the whole picture, centred
    canvas->host = &c;
    return row;
}

void MaskCropCanvases::start()
{
    for (auto& m : parts->masks) {
        if (!m)
            continue;
        // The range has to be current before the next lines take half of its maximum to show the
        // middle of the picture.
        m->updateScrollBars();
        m->canvas->horizontalScrollBar()->setValue(m->canvas->horizontalScrollBar()->maximum() / 2);
        m->canvas->verticalScrollBar()->setValue(m->canvas->verticalScrollBar()->maximum() / 2);
        m->canvas->viewport()->update();
    }
    // The brush where the pointer would be, and on the left the cross for the right canvas's pointer.
    cbl::MaskRenderer& left = *parts->masks[0];
    cbl::MaskRenderer& right = *parts->masks[1];
    left.brushPos = {150.0, 120.0};
    right.brushPos = {230.0, 170.0};
    cbl::_tpointd image;
    // The right pointer's window position is turned into an image position and then into a window
    // position on the left, so the cross marks the same image coordinates there.
    right.getImgPos(int(right.brushPos.x), int(right.brushPos.y), image);
    cbl::tpoint mirrored;
    left.getWinPos(image.x, image.y, mirrored);
    left.markerPos = {double(mirrored.x), double(mirrored.y)};
    if (parts->crop) {
        parts->crop->updateScrollBars();
        parts->crop->canvas->viewport()->update();
    }
}
