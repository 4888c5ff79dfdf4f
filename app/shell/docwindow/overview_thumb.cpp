/*
 * Paints a thumbnail of the active window's document into an off-screen buffer, with an outline
 * around the part that window shows. Update places the picture, has it rendered into the buffer
 * and then calls DrawViewRect, which saves the pixels under the outline so that it can later move
 * without another render. Mouse presses and drags go the other way: a picture point becomes scroll
 * values for a flat view, or angles for a spherical one, and the main window is notified. The
 * saved pixels belong to one state of the buffer, so rectDrawn must be cleared whenever the
 * picture beneath is replaced.
 */
#include "app/shell/docwindow/overview_thumb.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/views/renderer_3d.h"
#include "engine/document/editor_colors.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/destinations/render_in_byte_array.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// With low above high the result is low.
int clampTo(int v, int low, int high) { return std::max(low, std::min(high, v)); }

} // namespace

PanoPreviewThumb::PanoPreviewThumb(QWidget* parent, bool popup)
    : QWidget(parent), darkPalette(cbl::globalConfig.darkPalette), opensPopup(popup)
{
    // Without tracking, moves arrive only while a button is down, and the cursor could not change
    // on hovering.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

MDIChildWin* PanoPreviewThumb::activeWindow() const
{
    if (!PanoMain || !PanoMain->mdiArea)
        return nullptr;
    // Null when no subwindow is active or the active one is of another class, so callers must test
    // the result.
    return qobject_cast<MDIChildWin*>(PanoMain->mdiArea->activeSubWindow());
}

bool PanoPreviewThumb::spherical(MDIChildWin* window) const
{
    // The window's current renderer decides, not the document; a window without a renderer counts
    // as flat.
    return dynamic_cast<cbl::Renderer3D*>(window->renderer) != nullptr;
}

void PanoPreviewThumb::initBuffer()
{
    if (buffer.size() == size() && pixelStore)
        return;
    buffer = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    // An outline around a whole 200 x 100 buffer has 2 * (98 + 200) = 596 pixels, well within the
    // 1200 entries allocated here.
    pixelStore.reset(new int[size_t(4) * (buffer.width() + buffer.height())]);
    rectDrawn = false;
    bufferNew = true;
}

void PanoPreviewThumb::Update()
{
    MDIChildWin* window = activeWindow();
    cbl::PanoramaBase* doc = window && window->project ? window->project->document : nullptr;
    int b = 0, c = 0;
    if (doc && !doc->images.empty()) {
        // A sphere spans 360 by 180 degrees, so its picture has a fixed 2:1 shape instead of the
        // document's size.
        if (spherical(window)) {
            if (window->project->status.stitchState >= 2 && window->project->status.mainView != 0) {
                b = 800;
                c = 400;
            }
        } else {
            b = std::max(0, int(doc->docWidth));
            c = std::max(0, int(doc->docHeight));
        }
    }
    // Two pixels are kept free on each side, because the frame is drawn one pixel outside the
    // picture.
    const int aw = width() - 4, ah = height() - 4;
    if (b <= 0 || c <= 0 || aw <= 0 || ah <= 0)
        b = c = 0;
    initBuffer();
    const int oldWidth = thumbWidth, oldHeight = thumbHeight;
    thumbWidth = b;
    thumbHeight = c;
    // Shrinks to fit but never enlarges. In a 200 x 150 widget the room is 196 x 146; an 800 x 400
    // picture is relatively wider, so it gets width 196 and height 400 * 196 / 800 = 98, placed at
    // left 2 and top 26.
    if (b > aw || c > ah) {
        if (double(aw) / ah > double(b) / c) {
            thumbHeight = ah;
            thumbWidth = int(double(b) * ah / c);
        } else {
            thumbWidth = aw;
            thumbHeight = int(double(c) * aw / b);
        }
        // A very long panorama could truncate to a height of 0; one pixel keeps it a valid
        // picture.
        thumbWidth = std::max(1, thumbWidth);
        thumbHeight = std::max(1, thumbHeight);
    }
    thumbLeft = (width() - thumbWidth) / 2;
    thumbTop = (height() - thumbHeight) / 2;
    thumbRight = thumbLeft + thumbWidth;
    thumbBottom = thumbTop + thumbHeight;
    const bool picture = thumbWidth > 0;
    const bool dark = cbl::globalConfig.darkPalette;
    // A new buffer has no background yet, even when the picture kept its size.
    const bool redraw = !picture || bufferNew || oldWidth != thumbWidth || oldHeight != thumbHeight || dark != darkPalette;
    darkPalette = dark;
    bufferNew = false;
    if (redraw) {
        QPainter painter(&buffer);
        painter.fillRect(buffer.rect(), palette().color(QPalette::Window));
        if (picture) {
            const int l = thumbLeft - 1, t = thumbTop - 1, r = thumbRight, bo = thumbBottom;
            painter.setPen(palette().color(QPalette::Dark));
            painter.drawLine(l, bo, l, t);
            painter.drawLine(l, t, r, t);
            painter.setPen(palette().color(QPalette::Light));
            painter.drawLine(r, t, r, bo);
            painter.drawLine(r, bo, l, bo);
        }
    }
    // The render below overwrites the old outline, so its saved pixels must not be written back
    // into the new picture.
    rectDrawn = false;
    if (!window || !picture) {
        update();
        return;
    }
    // The painter above ended with its block, so nothing else is drawing on the buffer while its
    // memory is handed to the renderer.
    cbl::RenderInByteArray destination(buffer.width(), buffer.height(), int(buffer.bytesPerLine()), buffer.bits());
    cbl::_trect area{thumbLeft, thumbTop, thumbRight, thumbBottom};
    cbl::PreviewRenderer::renderThumb(doc, &area, &destination, thumbWidth, thumbHeight, buffer.width(),
                                      buffer.height(), cbl::modeNearest);
    // Must follow the render, since it saves the picture's pixels before colouring them.
    DrawViewRect();
    update();
}

bool PanoPreviewThumb::contentScale(MDIChildWin* window, double& sx, double& sy) const
{
    // The scale is canvas pixels per thumbnail pixel: content 4000 wide shown 200 wide gives 20.
    PanoScrollCanvas* canvas = window->canvas;
    const int cw = canvas ? canvas->scrollBars(true, 3, 0) : 0;
    const int ch = canvas ? canvas->scrollBars(false, 3, 0) : 0;
    if (cw <= 0 || ch <= 0 || thumbWidth <= 0 || thumbHeight <= 0)
        return false;
    sx = double(cw) / thumbWidth;
    sy = double(ch) / thumbHeight;
    return true;
}

namespace {

// The part of the canvas the user sees: its size less the bars that are showing.
QSize visiblePart(PanoScrollCanvas* canvas)
{
    const QScrollBar* v = canvas->verticalScrollBar();
    const QScrollBar* h = canvas->horizontalScrollBar();
    return QSize(canvas->width() - (v->isVisible() ? v->width() : 0),
                 canvas->height() - (h->isVisible() ? h->height() : 0));
}

// The limits keep the conversion to int in range when a scale or an angle gives a huge value.
int rounded(double v) { return int(std::max(-1e9, std::min(1e9, v + 0.5))); }

} // namespace

// Saves the outline's pixels and paints it (save), or writes the saved pixels back. Both walk
// the same order, restoring backwards so that a pixel two edges share gets its first value.
void PanoPreviewThumb::outline(const int r[4], bool save, uint32_t colour)
{
    const int left = r[0], top = r[1], right = r[2], bottom = r[3];
    // The corners belong to the columns, so the rows leave them out: the rectangle 10, 20, 14, 23
    // has 2 rows and 5 columns, 14 saved pixels in all.
    const size_t rows = size_t(std::max(0, bottom - top - 1));
    const size_t columns = size_t(std::max(0, right - left + 1));
    if (2 * (rows + columns) > size_t(4) * (buffer.width() + buffer.height()))
        return;
    auto* store = reinterpret_cast<uint32_t*>(pixelStore.get());
    auto pixel = [this](int x, int y) -> uint32_t& { return reinterpret_cast<uint32_t*>(buffer.scanLine(y))[x]; };
    if (save) {
        size_t n = 0;
        for (int y = top + 1; y < bottom; ++y)
            for (int x : {left, right}) {
                store[n++] = pixel(x, y);
                pixel(x, y) = colour;
            }
        for (int x = left; x <= right; ++x)
            for (int y : {top, bottom}) {
                store[n++] = pixel(x, y);
                pixel(x, y) = colour;
            }
        return;
    }
    // Starts one past the last saved entry and counts down to 0. On a one-pixel-wide outline the
    // second entry of each row holds the outline colour, and the picture's own value is written
    // last.
    size_t n = 2 * (rows + columns);
    for (int x = right; x >= left; --x)
        for (int y : {bottom, top})
            pixel(x, y) = store[--n];
    for (int y = bottom - 1; y > top; --y)
        for (int x : {right, left})
            pixel(x, y) = store[--n];
}

void PanoPreviewThumb::DrawViewRect()
{
    MDIChildWin* window = activeWindow();
    if (!window || !pixelStore || thumbWidth <= 0 || buffer.isNull())
        return;
    const int w = thumbWidth, h = thumbHeight, L = thumbLeft, T = thumbTop;
    int r[4];
    if (spherical(window)) {
        const int view = window->project ? window->project->status.mainView : 0;
        if (view != 1 && view != 2) {
            rectDrawn = false;
            return;
        }
        double pan = 0, tilt = 0, hfov = 0, vfov = 0;
        if (!static_cast<cbl::Renderer3D*>(window->renderer)->getView(&pan, &tilt, &hfov, &vfov,
                                                                      window->displayProps)) {
            rectDrawn = false;
            return;
        }
        // Pan runs from 0 at the left to 360 at the right, tilt from 90 at the top to -90 at the
        // bottom. With a 196-pixel picture at left 2, pan 180 and hfov 90 cover 135 to 225
        // degrees, which gives columns 76 to 125. A view reaching past either end is cut there,
        // not wrapped round.
        const double halfH = hfov / 2, halfV = vfov / 2;
        r[0] = clampTo(rounded((pan - halfH) / 360 * w + L), L, thumbRight);
        r[1] = clampTo(rounded((90 - (tilt + halfV)) / 180 * h + T), T, thumbBottom);
        r[2] = clampTo(rounded((pan + halfH) / 360 * w + L), L, thumbRight - 1);
        r[3] = clampTo(rounded((90 - tilt + halfV) / 180 * h + T), T, thumbBottom - 1);
    } else {
        double sx = 0, sy = 0;
        if (!window->canvas || !contentScale(window, sx, sy))
            return;
        // Scroll position and visible size are divided by the scale: at scale 20, position 1000
        // with 800 visible pixels spans 50 to 90 from the picture's left edge.
        const QSize part = visiblePart(window->canvas);
        const int X = window->canvas->scrollBars(true, 1, 0), Y = window->canvas->scrollBars(false, 1, 0);
        r[0] = clampTo(rounded(X / sx + L), L, thumbRight - 1);
        r[1] = clampTo(rounded(Y / sy + T), T, thumbBottom - 1);
        r[2] = clampTo(rounded((X + part.width()) / sx + L), L, thumbRight - 1);
        r[3] = clampTo(rounded((Y + part.height()) / sy + T), T, thumbBottom - 1);
    }
    // The spherical left edge may be cut to the picture's right edge: keep it inside the buffer.
    r[0] = std::min(r[0], buffer.width() - 1);
    r[1] = std::min(r[1], buffer.height() - 1);
    if (rectDrawn && std::equal(r, r + 4, viewRect))
        return;
    // The old outline goes first; otherwise, where the two overlap, its colour would be saved as
    // if it were picture.
    if (rectDrawn)
        outline(viewRect, false, 0);
    const uint32_t colour = 0xFF000000u | (cbl::EditorColors::img_selected ? 0xFF2A00u : 0xFF0000u);
    outline(r, true, colour);
    std::copy(r, r + 4, viewRect);
    rectDrawn = true;
    update();
}

void PanoPreviewThumb::SetMRView(int x, int y)
{
    MDIChildWin* window = activeWindow();
    auto* renderer = window ? dynamic_cast<cbl::Renderer3D*>(window->renderer) : nullptr;
    if (!renderer || thumbWidth <= 0 || thumbHeight <= 0)
        return;
    // Maps the width to 0 to 2π and the height to π/2 down to -π/2, so the middle of the picture
    // looks at pan π, tilt 0.
    renderer->viewTo(double(x) / thumbWidth * 2 * M_PI, M_PI / 2 - double(y) / thumbHeight * M_PI,
                     window->displayProps);
    // Comes before the repaint, which runs at once rather than being queued.
    renderer->setInvalid();
    if (window->canvas)
        window->canvas->viewport()->repaint();
    window->notifyMain(1710);
}

void PanoPreviewThumb::SetStartPos(int x, int y)
{
    MDIChildWin* window = activeWindow();
    double sx = 0, sy = 0;
    if (!window || !window->canvas || !contentScale(window, sx, sy))
        return;
    const QSize part = visiblePart(window->canvas);
    // Half the visible size is taken off to put the point in the centre: at scale 20, x = 100 with
    // 800 visible pixels scrolls to 2000 - 400 = 1600.
    window->canvas->scrollBars(true, 0, int(sx * x - part.width() / 2));
    window->canvas->scrollBars(false, 0, int(sy * y - part.height() / 2));
    window->notifyMain(1710);
}

void PanoPreviewThumb::popupClick()
{
    if (!PopupOverview)
        return;
    if (opensPopup)
        PopupOverview->show();
    else if (PopupOverview->isVisible())
        PopupOverview->close();
}

// The caller must have checked that the window has a canvas.
void PanoPreviewThumb::startDrag(MDIChildWin* window, int x, int y)
{
    dragging = true;
    pressX = x;
    pressY = y;
    SetStartPos(x - thumbLeft, y - thumbTop);
    // Read back after centring, so that the drag starts from the position the canvas really took.
    pressScrollX = window->canvas->scrollBars(true, 1, 0);
    pressScrollY = window->canvas->scrollBars(false, 1, 0);
}

void PanoPreviewThumb::mousePressEvent(QMouseEvent* event)
{
    MDIChildWin* window = activeWindow();
    const int x = event->pos().x(), y = event->pos().y();
    // The right and bottom edges are exclusive, being left plus width and top plus height.
    if (!window || thumbWidth <= 0 || x < thumbLeft || x >= thumbRight || y < thumbTop || y >= thumbBottom)
        return;
    if (event->button() == Qt::LeftButton) {
        if (spherical(window))
            SetMRView(x - thumbLeft, y - thumbTop);
        else if (window->canvas)
            startDrag(window, x, y);
    } else if (event->button() == Qt::RightButton) {
        popupClick();
    }
}

void PanoPreviewThumb::mouseReleaseEvent(QMouseEvent*)
{
    dragging = false;
    // INT_MAX marks that there is no drag anchor, which mouseMoveEvent tests.
    pressX = pressY = INT_MAX;
}

void PanoPreviewThumb::mouseDoubleClickEvent(QMouseEvent*) { popupClick(); }

void PanoPreviewThumb::mouseMoveEvent(QMouseEvent* event)
{
    const int x = event->pos().x(), y = event->pos().y();
    const bool inside = thumbWidth > 0 && x >= thumbLeft && x < thumbRight && y >= thumbTop && y < thumbBottom;
    // A drag of the flat view goes on outside the picture. The spherical view never sets dragging,
    // so it stops turning there.
    if (!inside && !dragging) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    setCursor(Qt::PointingHandCursor);
    MDIChildWin* window = activeWindow();
    if (!(event->buttons() & Qt::LeftButton) || !window)
        return;
    if (spherical(window)) {
        SetMRView(x - thumbLeft, y - thumbTop);
        return;
    }
    double sx = 0, sy = 0;
    if (!window->canvas || !contentScale(window, sx, sy))
        return;
    // The button went down outside the picture and the pointer then moved in: the drag begins
    // here.
    if (pressX == INT_MAX) {
        startDrag(window, x, y);
        return;
    }
    // Measured from the press, not from the previous move, so rounding does not add up: 3 pixels
    // right at scale 20 from scroll 1600 gives 1660.
    window->canvas->scrollBars(true, 0, int((x - pressX) * sx + pressScrollX));
    window->canvas->scrollBars(false, 0, int((y - pressY) * sy + pressScrollY));
    window->canvas->viewport()->update();
    window->notifyMain(1710);
}

void PanoPreviewThumb::paintEvent(QPaintEvent*)
{
    // A resize is picked up here, at the next paint.
    if (buffer.size() != size()) {
        initBuffer();
        Update();
    }
    // The picture's fourth byte marks painted pixels; the screen wants them opaque.
    for (int y = 0; y < buffer.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(buffer.scanLine(y));
        for (int x = 0; x < buffer.width(); ++x)
            row[x] |= 0xFF000000u;
    }
    QPainter painter(this);
    painter.drawImage(rect(), buffer);
}

void PanoPreviewThumb::changeEvent(QEvent* event)
{
    // Background and frame take their colours from the palette, which may change with the style.
    if (event->type() == QEvent::StyleChange)
        Update();
    QWidget::changeEvent(event);
}
