// The live preview of the view dialog: rendering it into its canvas inside a thin frame,
// panning with the held left button, and the wheel's field of view or zoom.
#include "app/dialogs/rectilinear_dialog.h"

#include "app/shell/docwindow/paint_canvas.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "engine/document/editor_colors.h"
#include "engine/document/input_image.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/destinations/render_in_qimage.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/render/line_background.h"
#include "engine/render/panorama_transform.h"
#include "engine/render/render_image.h"
#include "engine/render/render_path.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <vector>

using cbl::PanoramaTransform;
using cbl::ProjectionSettings;

namespace {

// A clock that a change of the wall-clock time cannot turn the view by hours with.
qint64 monotonicMs()
{
    // The function-local timer starts on the first call, so the value counts from that call. Only
    // differences between two readings carry meaning.
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

// previewMouseDown and previewPanAction both read the time here, because their readings are
// subtracted from each other and must share one source.
qint64 nowMs() { return RectilinearDialog::clock ? RectilinearDialog::clock() : monotonicMs(); }

// Fitting the output aspect into (W - 2) x (H - 2).
QSize fittedSize(int W, int H, double aspect)
{
    // The axis that runs out first decides: a canvas of 402 x 302 leaves 400 x 300, so aspect 2
    // gives 400 x 200 and aspect 1 gives 300 x 300.
    const double free = double(W - 2) / (H - 2);
    if (free > aspect)
        return QSize(int(aspect * (H - 2) + 0.5), H - 2);
    return QSize(W - 2, int((W - 2) / aspect + 0.5));
}

} // namespace

QRect RectilinearDialog::previewAreaOf(int W, int H, int w, int h)
{
    // A size that fills the canvas to within one pixel would centre at 0, so it is moved to 1 to
    // keep the frame line's place. In a 402 x 302 canvas a 400 x 200 view gets left 1 and top 51.
    int left = (W - w) / 2, top = (H - h) / 2;
    if (W - w >= -1 && W - w <= 1)
        left = 1;
    if (H - h >= -1 && H - h <= 1)
        top = 1;
    return QRect(left, top, w, h);
}

bool RectilinearDialog::inPreviewArea(const QRect& area, int W, int H, QPointF point)
{
    // Rounded to whole pixels first, then tested against the canvas as well as the area. An empty
    // area has no width and so contains no point.
    const int x = qRound(point.x()), y = qRound(point.y());
    return x >= 0 && x < W && y >= 0 && y < H && x >= area.left() && x < area.left() + area.width() &&
           y > area.top() && y < area.top() + area.height();
}

// Derived anew from the canvas size and output aspect on each call, so it follows a resize without
// stored state. It is empty while there is no preview transform, which makes the mouse handlers
// ignore presses and wheel turns.
QRect RectilinearDialog::currentPreviewArea() const
{
    if (!previewRender)
        return QRect();
    const QSize fit = fittedSize(preview->width(), preview->height(),
                                 double(projectionSettings.width) / projectionSettings.height);
    return previewAreaOf(preview->width(), preview->height(), fit.width(), fit.height());
}

void RectilinearDialog::renderPreview()
{
    if (!previewRender || !panoImage)
        return;
    // This transform is kept between renders. The view kind set on it below is what
    // previewPanAction later reads to choose which angle a vertical drag changes.
    PanoramaTransform& t = *previewRender;
    const ProjectionSettings& s = projectionSettings;
    if (planarPage()) {
        t.viewKind = keystoningBox->isChecked() ? cbl::transRectilinearKeystone : cbl::transRectilinear;
        applyPlanarView(t, s);
    } else {
        t.viewKind = cbl::transLittlePlanet;
        applyPlanetView(t, s);
    }

    // Brought up to date before the image reference and the sizes are taken, since everything
    // below draws into that bitmap. Canvases under 3 pixels leave nothing inside a one-pixel frame
    // and are skipped.
    preview->updateBitmapSize();
    QImage& image = preview->image;
    const int W = preview->width(), H = preview->height();
    if (W < 3 || H < 3)
        return;
    const QSize fit = fittedSize(W, H, double(s.width) / s.height);
    const int w = std::max(1, fit.width()), h = std::max(1, fit.height());
    t.width = w;
    t.height = h;
    applyViewTo(t, t.camera.yaw, -t.camera.pitch, t.camera.fov);
    int first = 0, last = 0, n = 0;
    t.getRenderHeight(first, last, n);
    // The rows really rendered can be fewer than the fitted height. The clamp keeps at least one,
    // and the frame, the offset and the mapping below all use n instead of h.
    n = std::clamp(n, 1, h);

    // These are the frame's own column and row, one pixel outside the picture. With W 402, H 302,
    // w 400 and n 200 the frame starts at 0, 50 and the picture at 1, 51, matching previewAreaOf.
    const int left = (W - w - 1) / 2, top = (H - n - 1) / 2;
    image.fill(QColor(255, 255, 255));
    const QRgb frame = shadowColor.rgb() & 0x00ffffffu;
    // Rows and columns are checked one by one because the pixels are written through raw row
    // pointers. Each row gets its two side pixels, and just the first and last get the line
    // between them.
    for (int y = top; y <= top + n + 1; ++y) {
        if (y < 0 || y >= image.height())
            continue;
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (left >= 0 && left < W)
            row[left] = frame;
        if (left + w + 1 >= 0 && left + w + 1 < W)
            row[left + w + 1] = frame;
        if (y == top || y == top + n + 1)
            for (int x = std::max(0, left + 1); x <= std::min(W - 1, left + w); ++x)
                row[x] = frame;
    }

    // While the button is held, speed matters more than quality, so nearest-neighbour sampling
    // replaces the chosen interpolation.
    const cbl::tInterpolationMode mode = fastPreview ? cbl::modeNearest : s.interpolation;
    lastPreviewMode = mode;
    // Declared before the guard below, so on leaving the function the guard clears the pointer
    // first and the wrapper's destructor then finds none.
    cbl::InputImage wrapper;
    wrapper.fullImage = panoImage;
    // The wrapper only borrows the panorama: it must let go on every way out.
    struct Release {
        cbl::InputImage& w;
        ~Release() { w.fullImage = nullptr; }
    } release{wrapper};
    panoImage->mode = mode;
    std::vector<cbl::RenderImage> images;
    {
        cbl::RenderImage record(&wrapper, cbl::inputFull, panoImage, false, mode, nullptr, false);
        record.diskStreamed = false;
        record.projection = &cbl::RenderImage::emptyProjection;
        record.setInterpolator(mode, wrapAround);
        images.push_back(std::move(record));
    }
    cbl::RenderInQImage destination(&image);
    cbl::tmapLineInfo info;
    info.images = &images;
    info.destination = &destination;
    // The picture begins one pixel right of and below the frame lines.
    info.xOffset = std::max(0, left + 1);
    info.yOffset = std::max(0, top + 1);
    info.blendMethod = cbl::blendReplace;
    cbl::setLineBackground(info, cbl::EditorColors::editor_background);
    cbl::RenderPath path(images, &destination, cbl::mapOpaqueBackground, cbl::stripeKeep, &info);
    t.updateProjection(w, n, true, false);
    t.projection.map({0, 0, w, n}, &path, -1, false, nullptr, {}, nullptr);
    images.clear();
    ++previewRenders;

    // Applied last and to the whole canvas, so the white margin and the frame pass through the
    // same display colours as the picture.
    if (displayTransform)
        cbl::ColorManagement::applyDisplayTransform(displayTransform, &image, 0, 0, W, H, true);
    preview->update();
}

void RectilinearDialog::setPreviewCursor(PreviewCursor c)
{
    previewCursor = c;
    if (c == cursorArrow) {
        preview->setCursor(Qt::ArrowCursor);
        return;
    }
    if (c == cursorSizeAll || !PanoMain) {
        preview->setCursor(Qt::SizeAllCursor);
        return;
    }
    // Indexed by the cursor value, so the order must match the PreviewCursor enumeration. The
    // first two entries are null because the arrow and the four-way cursor have returned above.
    const QCursor* table[] = {nullptr, nullptr, &PanoMain->leftCursor, &PanoMain->rightCursor,
                              &PanoMain->upCursor, &PanoMain->downCursor, &PanoMain->leftUpCursor,
                              &PanoMain->rightUpCursor, &PanoMain->leftDownCursor, &PanoMain->rightDownCursor};
    preview->setCursor(*table[c]);
}

void RectilinearDialog::setCursorFor(QPointF point)
{
    const bool inside = inPreviewArea(currentPreviewArea(), preview->width(), preview->height(), point);
    setPreviewCursor(inside ? cursorSizeAll : cursorArrow);
}

// Picks one of eight directions by slope. With dx 100, dy 20 is nearly level (80 < 100) and gives
// right, while dy 30 gives right-down. With dx 5 and dy 40 the sideways part is too small (20 <
// 40) and the result is down.
RectilinearDialog::PreviewCursor RectilinearDialog::panCursor(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return cursorSizeAll;
    const int a = std::abs(dx), b = std::abs(dy);
    if (4 * b < a)
        return dx > 0 ? cursorRight : cursorLeft;
    if (4 * dx > b)
        return dy >= 0 ? cursorRightDown : cursorRightUp;
    if (-4 * dx > b)
        return dy >= 0 ? cursorLeftDown : cursorLeftUp;
    return dy >= 0 ? cursorDown : cursorUp;
}

void RectilinearDialog::previewMouseDown(QMouseEvent* event)
{
    if (!previewRender || event->button() != Qt::LeftButton)
        return;
    if (!inPreviewArea(currentPreviewArea(), preview->width(), preview->height(), event->localPos()))
        return;
    mousePressed = true;
    fastPreview = true;
    // The timer drives the panning, not the move events, so the view keeps turning while the
    // pointer rests away from the press point.
    refreshTimer->start();
    pressPos = event->localPos().toPoint();
    // Set at the press so that the first tick measures from here and not from the end of an
    // earlier drag.
    lastPanTime = nowMs();
}

// Leaves the timer running: its next tick finds the left button up, stops itself and asks for the
// preview again with fastPreview off.
void RectilinearDialog::previewMouseUp(QMouseEvent* event)
{
    mousePressed = false;
    fastPreview = false;
    pressPos = QPoint(INT_MAX, INT_MAX);
    const bool inside = inPreviewArea(currentPreviewArea(), preview->width(), preview->height(), event->localPos());
    if (!inside)
        setPreviewCursor(cursorArrow);
    else if (event->button() != Qt::LeftButton)
        setPreviewCursor(cursorSizeAll);
}

void RectilinearDialog::previewMouseMove(QMouseEvent* event)
{
    // During a pan the timer sets the direction cursor, and a change here would fight with it.
    if (mousePressed)
        return;
    setCursorFor(event->localPos());
}

void RectilinearDialog::refreshTimerTimer()
{
    const Qt::MouseButtons held = mouseButtons ? mouseButtons() : QApplication::mouseButtons();
    if (!(held & Qt::LeftButton)) {
        refreshTimer->stop();
        // A release outside the canvas never reached it: panning ends here.
        mousePressed = false;
        fastPreview = false;
        // Must follow the reset of fastPreview, so that the closing preview uses the chosen
        // interpolation.
        constrainAndPreview();
        const QPoint global = pointerPosition ? pointerPosition() : QCursor::pos();
        setCursorFor(preview->mapFromGlobal(global));
        return;
    }
    previewPanAction();
}

void RectilinearDialog::previewPanAction()
{
    const QPoint global = pointerPosition ? pointerPosition() : QCursor::pos();
    const QPoint p = preview->mapFromGlobal(global);
    // pressPos may hold INT_MAX here, and subtracting that below could overflow, so a tick without
    // a press just updates the cursor.
    if (!mousePressed) {
        setCursorFor(p);
        return;
    }
    // The offset from the fixed press point sets the speed, not the distance turned, and is capped
    // at 200 pixels each way.
    const int dx = std::clamp(p.x() - pressPos.x(), -200, 200);
    const int dy = std::clamp(p.y() - pressPos.y(), -200, 200);
    setPreviewCursor(panCursor(dx, dy));

    const qint64 now = nowMs();
    const double ms = double(std::max<qint64>(0, now - lastPanTime));
    lastPanTime = now;
    ProjectionSettings& s = projectionSettings;
    // Half the field of view per second at 100 pixels: with fov 90 and 50 ms since the last tick
    // this is 2.25 degrees, doubled at the 200 pixel cap. Using elapsed time keeps the speed
    // independent of the tick rate.
    const double speed = s.fov / 2.0 * ms / 1000.0;
    // fmod keeps the sign, so a yaw of -10 stays negative and is lifted to 350 below.
    s.yaw = std::fmod(s.yaw + dx / 100.0 * speed, 360.0);
    if (s.yaw < 0.0)
        s.yaw += 360.0;
    const bool planet = previewRender && previewRender->viewKind == cbl::transLittlePlanet;
    double& vertical = planet ? s.littlePlanetTilt : s.pitch;
    vertical = std::clamp(vertical + dy / 100.0 * speed, -90.0, 90.0);
    constrainAndPreview();
}

void RectilinearDialog::previewMouseWheel(QWheelEvent* event)
{
    if (!inPreviewArea(currentPreviewArea(), preview->width(), preview->height(), event->position()))
        return;
    // Small deltas add up until they reach 120, one usual wheel notch: three events of 40 make one
    // step. The rest is dropped at each step, so one event gives at most one step. The result
    // page's wheel handler uses the same counter.
    wheelDelta += event->angleDelta().y();
    ProjectionSettings& s = projectionSettings;
    if (planarPage()) {
        if (wheelDelta <= -120) {
            wheelDelta = 0;
            s.fov += 2.0;
        } else if (wheelDelta >= 120) {
            wheelDelta = 0;
            s.fov -= 2.0;
        }
        s.fov = std::clamp(s.fov, 1.0, 160.0);
    } else {
        // Turning the wheel down shows more in both views, which means a larger field of view on
        // the planar page but a smaller zoom here.
        if (wheelDelta <= -120) {
            wheelDelta = 0;
            s.zoom -= 2.0;
        } else if (wheelDelta >= 120) {
            wheelDelta = 0;
            s.zoom += 2.0;
        }
        s.zoom = std::clamp(s.zoom, 1.0, 100.0);
    }
    constrainAndPreview();
}
