// Mouse, wheel and resize handling of the crop dialog's canvas: pressing on the circle's rim
// and dragging resizes it, pressing inside and dragging moves it. No event is consumed.
#include "app/dialogs/crop_dialog.h"

#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/views/crop_renderer.h"
#include "engine/document/input_image.h"
#include "engine/imaging/editing/pano_image.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Sentinel for "no press". canvasMove tests pressPos.x < -9999 and wants pressDistance > 0, so a
// pointer position in either field has to stay above it.
constexpr int kNoPress = -10000;
// Measured on the canvas, so the rim is as easy to grab at one zoom step as at another.
constexpr double kRimReach = 6.0; // canvas pixels either side of the rim
constexpr double kDegrees = 57.29577951308232;

// The resize cursor for a pointer seen at angle a (degrees, 0 .. 360, 180 = right of the centre).
Qt::CursorShape rimCursor(double a)
{
    // Opposite directions share a cursor, so four shapes serve eight sectors of 45 degrees. With y
    // growing downwards, a pointer at the lower right has a = 225: (225 + 22.5) / 45 = 5.5, and 5
    // % 4 = 1 gives the falling diagonal.
    static constexpr Qt::CursorShape shapes[] = {Qt::SizeHorCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                                 Qt::SizeBDiagCursor};
    // The negated test also catches NaN, which must not reach the conversion to int below.
    if (!(a >= 0.0) || a >= 337.5)
        return Qt::SizeHorCursor;
    return shapes[int((a + 22.5) / 45.0) % 4];
}

cbl::tpoint canvasPoint(const QMouseEvent* event)
{
    return {int32_t(std::lround(event->localPos().x())), int32_t(std::lround(event->localPos().y()))};
}

} // namespace

bool CropDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (!renderer || watched != imgPanel->viewport())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        canvasPress(static_cast<QMouseEvent*>(event));
        break;
    // Releasing a button, whichever it is, ends the drag; the sentinel makes canvasMove stop
    // before its drag part.
    case QEvent::MouseButtonRelease:
        renderer->pressInside = renderer->pressOnRim = false;
        renderer->pressPos = {kNoPress, kNoPress};
        renderer->pressDistance = kNoPress;
        break;
    case QEvent::MouseMove:
        canvasMove(static_cast<QMouseEvent*>(event));
        break;
    // Only the two flags are cleared here, which is enough: without them canvasMove changes no
    // crop, even if the button is still held.
    case QEvent::Leave:
        imgPanel->viewport()->setCursor(Qt::ArrowCursor);
        renderer->pressInside = renderer->pressOnRim = false;
        updateCanvas(true);
        break;
    case QEvent::Resize:
        UpdateZoom();
        break;
    case QEvent::Wheel:
        canvasWheel(static_cast<QWheelEvent*>(event));
        break;
    default:
        break;
    }
    return false;
}

// Stores the pointer position and the crop at the start of a drag. canvasMove works out each new
// crop from these two and not from the previous move, so rounding does not add up.
void CropDialog::canvasPress(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (renderer->image) {
        renderer->pressPos = canvasPoint(event);
        if (cbl::InputImage* image = shownInput())
            renderer->pressCrop = image->projection;
        else
            renderer->pressPos = {kNoPress, kNoPress};
        // Reset before the circle is asked for: when there is none, the press stays without a drag
        // mode.
        renderer->pressDistance = kNoPress;
        renderer->pressInside = renderer->pressOnRim = false;
        cbl::_tpointd centre;
        double radius = 0.0;
        if (renderer->getCropCircleInCanvas(&centre, &radius)) {
            const double d = std::hypot(renderer->pressPos.x - centre.x, renderer->pressPos.y - centre.y);
            renderer->pressDistance = d;
            // Both flags can be set. With a radius of 100, a press at distance 97 is on the rim
            // and inside; canvasMove tests the rim first, so it resizes.
            renderer->pressOnRim = std::fabs(d - radius) < kRimReach;
            renderer->pressInside = d < radius;
        }
    }
    updateCanvas(true);
}

void CropDialog::canvasMove(QMouseEvent* event)
{
    QWidget* view = imgPanel->viewport();
    if (!renderer->image) {
        view->setCursor(Qt::ArrowCursor);
        return;
    }
    const cbl::tpoint p = canvasPoint(event);
    cbl::_tpointd centre;
    double radius = 0.0;
    const bool placed = renderer->getCropCircleInCanvas(&centre, &radius);
    double distance = 0.0;
    if (!placed) {
        view->setCursor(Qt::ArrowCursor);
    } else {
        distance = std::hypot(p.x - centre.x, p.y - centre.y);
        // Once the rim is grabbed the resize cursor stays, even if the pointer gets further from
        // the rim than kRimReach.
        if (std::fabs(distance - radius) < kRimReach || renderer->pressOnRim) {
            const double a = radius == 0.0 || distance == 0.0
                                 ? 0.0
                                 : std::atan2(p.y - centre.y, p.x - centre.x) * kDegrees + 180.0;
            view->setCursor(rimCursor(a));
        } else {
            view->setCursor(distance < radius ? Qt::SizeAllCursor : Qt::ArrowCursor);
        }
    }

    if (!(event->buttons() & Qt::LeftButton) || renderer->pressPos.x < -9999 || !renderer->image)
        return;
    cbl::InputImage* image = shownInput();
    // The crop is stored relative to the image: the centre in widths and heights, the radius in
    // halves of the shorter side. For 6000 x 4000 pixels at scale 2, dragging the rim out by 50
    // canvas pixels adds 50 * 2 / 2000 = 0.05 to the radius, and moving the circle 30 to the right
    // adds 30 * 2 / 6000 = 0.01 to centreX.
    const double w = renderer->image->width, h = renderer->image->height;
    const double halfSide = std::min(w, h) * 0.5;
    const double scale = renderer->scale;
    const cbl::_CircularCrop& start = renderer->pressCrop;
    bool changed = false;
    cbl::_CircularCrop crop = start;
    if (renderer->pressOnRim && renderer->pressDistance > 0.0) {
        if (placed && distance > 0.0 && image) {
            // Uses the change in distance, not the distance itself, so a rim grabbed a few pixels
            // off does not jump to the pointer.
            crop.radius = (distance - renderer->pressDistance) * scale / halfSide + start.radius;
            // A drag through the centre would make the crop undetermined, and the next
            // opening would replace it by a detected circle: keep one pixel at least.
            crop.radius = std::max(crop.radius, 1.0 / halfSide);
            changed = true;
        }
    } else if (renderer->pressInside && image) {
        crop.centreX = (p.x - renderer->pressPos.x) * scale / w + start.centreX;
        crop.centreY = (p.y - renderer->pressPos.y) * scale / h + start.centreY;
        changed = true;
    }
    if (changed) {
        setShownCrop(crop);
        UpdateControls();
    }
    updateCanvas(true);
}

void CropDialog::canvasWheel(QWheelEvent* event)
{
    if (event->buttons() & (Qt::LeftButton | Qt::RightButton))
        return;
    // Collects small deltas from finely resolving wheels until a full notch of 120 is reached:
    // three events of 40 make one step. What exceeds the notch is dropped, so a single 240 is also
    // one step.
    wheelDelta += event->angleDelta().y();
    if (wheelDelta >= 120) {
        wheelDelta = 0;
        fitOff();
        // Keeps zoomStep within 1 .. 30, together with the test for the other direction.
        if (zoomStep >= 2)
            --zoomStep;
    } else if (wheelDelta <= -120) {
        wheelDelta = 0;
        fitOff();
        if (zoomStep <= 29)
            ++zoomStep;
    } else {
        return;
    }
    UpdateZoom();
    updateCanvas(false);
}
