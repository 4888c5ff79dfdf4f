/*
 * Scrolls the view by dragging and shows the pan and tilt under the pointer in the status line.
 * The press stores an anchor that includes the scroll offset, each move with the button held
 * scrolls relative to it, and the release clears it. The angles come from the document's limits
 * and from a focal length in pixels.
 */
#include "app/views/mouse_handlers.h"

#include "app/views/display_props.h"
#include "common/geometry_types.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/document/panorama_section.h"
#include "engine/imaging/editing/pano_image.h"

#include <QLocale>

#include <cmath>

namespace cbl {

namespace {

// Focal length in panorama pixels: from the pan span of a full circle, else from the mean
// image size and the lens and film of the options.
double focalPixels(const PanoramaBase& doc, double panSpan)
{
    const _panoconfig& c = doc.options->panoConfig;
    double f = 0.0;
    if (c.full360) {
        // A width of 3600 pixels over 360 degrees gives about 573 pixels per radian.
        f = doc.docWidth / panSpan * kRadToDeg;
    } else {
        double meanW = 0.0, meanH = 0.0;
        int n = 0;
        for (const InputImage* image : doc.images)
            if (image && image->workImage) {
                const PanoImage& w = *image->workImage;
                // The cropped columns are added back, so the mean is that of the uncropped width.
                meanW += double(w.width) + w.cropLeft + w.cropRight;
                meanH += w.height;
                ++n;
            }
        meanW = n && meanW != 0.0 ? meanW / n : 1.0;
        meanH = n && meanH != 0.0 ? meanH / n : 1.0;
        f = std::hypot(meanW, meanH) / std::max(1.0, std::hypot(c.sensorWidth, c.sensorHeight)) * c.focalLength;
    }
    // The result is a divisor in panTiltText, so zero and non-finite values become 1.
    return f == 0.0 || !std::isfinite(f) ? 1.0 : f;
}

// Negative zero compares equal to 0.0 and is replaced, so it prints without a minus sign.
QString degrees(double v) { return QLocale().toString(v == 0.0 ? 0.0 : v, 'f', 2) + QChar(0x00b0); }

} // namespace

void ScrollMouseHandler::ButtonDown(int x, int y, _trect& redraw, int, int button)
{
    if (overlayPress(x, y, redraw, button) || !props)
        return;
    // With a scroll of 100 and a press at 50 the anchor is 150; moving the pointer to 30 scrolls
    // to 120.
    props->pressX = x + scrollX();
    props->pressY = y + scrollY();
}

void ScrollMouseHandler::MouseMove(int x, int y, _trect&, int keys)
{
    if (overlayHover(x, y))
        return;
    cursor(0);
    status(panTiltText(x, y));
    // Only a drag that began with a press here moves the view: no anchor, no scroll.
    if ((keys & 4) && props && props->pressX != DisplayProps::kNoPress) {
        scrollTo(true, props->pressX - x);
        scrollTo(false, props->pressY - y);
    }
}

void ScrollMouseHandler::ButtonUp(int, int, _trect&, int, int)
{
    if (overlayRelease() || !props)
        return;
    props->pressX = props->pressY = DisplayProps::kNoPress;
}

QString ScrollMouseHandler::panTiltText(int x, int y) const
{
    const PanoramaBase* doc = project ? project->document : nullptr;
    if (!doc || doc->panoramaType == 1 || !doc->options)
        return QString();
    const int X = panoramaX(x), Y = panoramaY(y);
    const int W = doc->docWidth, H = doc->docHeight;
    if (X < 0 || Y < 0 || X >= W || Y >= H)
        return QStringLiteral("pan: -, tilt: -");
    // Tilts grow downwards; a multi-row section keeps them upwards, its top is tiltMax.
    const auto* multi = doc->panoramaType == 2 ? dynamic_cast<const PanoramaMultiRow*>(doc) : nullptr;
    double panStart = doc->cropRect[0], panEnd = doc->cropRect[1];
    double tiltTop = doc->cropRect[2], tiltBottom = doc->cropRect[3];
    if (multi) {
        panStart = multi->section.panMin, panEnd = multi->section.panMax;
        // Negating also swaps the limits: tiltMax 30 and tiltMin -20 become top -30 and bottom 20.
        tiltTop = -multi->section.tiltMax, tiltBottom = -multi->section.tiltMin;
    }
    // Pan counts from the left edge, not from panStart: X = 900 of 3600 over 360 degrees shows 90.
    const double pan = X * (panEnd - panStart) / W;
    const double f = focalPixels(*doc, panEnd - panStart);
    const _panoconfig& c = doc->options->panoConfig;
    double tilt = 0.0;
    if (multi) {
        // Spherical rows are evenly spaced in angle; otherwise they are evenly spaced in the
        // tangent, so Y / f is added there.
        tilt = panoramaIsSpherical(doc) ? tiltTop + (tiltBottom - tiltTop) * Y / H
                                        : std::atan(std::tan(tiltTop * kDegToRad) + Y / f) * kRadToDeg;
    } else {
        // d is the distance below the horizon in pixels. For d = f the flag decides between 57.30
        // degrees on the linear scale and 45 through atan.
        const double d = (double(Y) / H - c.horizonPos) * H;
        tilt = c.horizonFlag ? d / f * kRadToDeg : std::atan(d / f) * kRadToDeg;
    }
    return QStringLiteral("pan: %1, tilt: %2").arg(degrees(pan), degrees(tilt));
}

} // namespace cbl
