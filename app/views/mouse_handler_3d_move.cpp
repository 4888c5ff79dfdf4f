// Pointer motion of the multi-row views: hover, the turning cursors, the overview's drop
// feedback and the image and layer drags of the spherical tab; the drag steps both tabs share.
#include "app/views/mouse_handler_3d.h"

#include "app/views/display_props.h"
#include "app/views/mouse_handler_3d_math.h"
#include "app/views/mouse_handlers_grab.h"
#include "app/views/renderer_2d.h"
#include "app/views/renderer_3d.h"
#include "app/views/thumbnail_renderer.h"
#include "common/placeholders.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_section.h"
#include "engine/geometry/image_distortion.h"
#include "engine/geometry/image_projection.h"
#include "engine/geometry/mapper.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/imaging/host/pano_interface.h"

#include <QObject>

#include <algorithm>
#include <cmath>

using namespace cbl;
using namespace cbl::view3d;

namespace {

// Shortest way round for a difference in panorama widths: from 0.05 to 0.95 is 0.9, which becomes
// -0.1. One correction is enough for differences between -1.5 and 1.5.
double wrapHalf(double d) { return d > 0.5 ? d - 1 : d < -0.5 ? d + 1 : d; }

// Leaves out the fourth component, since directions are built with 0 there.
double length(const tP4D& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Clockwise from straight up; 0 only for the zero vector: a point straight above, below or
// beside the centre has its direction too, or a turn grabbed there would jump half a turn.
double layerAngle(double du, double dv) { return du == 0.0 && dv == 0.0 ? 0.0 : kPi - std::atan2(du, dv); }

} // namespace

// Angles come out in degrees, pan from 0 up to 360 and tilt positive upward: the direction (1, 0,
// 0) reads as pan 90. Without a camera the text is empty.
QString Mouse3DHandler::panTiltText(int x, int y) const
{
    VirtualCamera* cam = camera();
    if (!cam)
        return QString();
    double pan = 0, tilt = 0;
    directionAngles(cam->pixelToDirection({double(x), double(y)}), pan, tilt);
    return fillPlaceholders(QObject::tr("pan: %.2f, tilt: %.2f"),
                            QStringLiteral(QT_TRANSLATE_NOOP("QObject", "pan: %.2f, tilt: %.2f")),
                            pan * kRadToDeg, tilt * kRadToDeg);
}

// Entry for pointer motion: the overlay gets the event first, then the open tab. The tab methods
// use props and document without testing them, so both must be checked here.
void Mouse3DHandler::MouseMove(int x, int y, _trect& redraw, int keys)
{
    if (overlayHover(x, y) || !props || !document)
        return;
    switch (tab()) {
    case 0:
        overviewMove(x, y, redraw, keys);
        return;
    case 1:
        sphericalMove(x, y, redraw, keys);
        return;
    default:
        flatMove(x, y, redraw, keys);
        return;
    }
}

// Picks one of eight direction cursors from the offset to the press point; y grows downward, so a
// negative dy means up. An offset more than four times as long one way as the other counts as
// straight: (50, -10) gives 10 for right, (30, -10) gives 14 for up and right, (2, -10) gives 11
// for up.
int Mouse3DHandler::turnCursor(int x, int y) const
{
    const int dx = x - props->mouseX, dy = y - props->mouseY;
    if (dx == 0 && dy == 0)
        return 3;
    if (dx > 4 * std::abs(dy))
        return 10;
    if (-dx > 4 * std::abs(dy))
        return 9;
    if (dy < 0)
        return std::abs(dy) < 4 * dx ? 14 : std::abs(dy) < -4 * dx ? 13 : 11;
    return dy < 4 * dx ? 16 : dy < -4 * dx ? 15 : 12;
}

// Before alignment this gives feedback for dragging selected thumbnails; afterwards it tracks the
// hovered link or thumbnail and shows whether a dragged loose image can be dropped. Nothing is
// moved here.
void Mouse3DHandler::overviewMove(int x, int y, _trect& redraw, int keys)
{
    PanoramaMultiRow* doc = multiRow();
    ThumbnailRenderer* ov = overview();
    if (!doc || !ov)
        return;
    const bool left = keys & 4;
    if (!aligned()) {
        status(QObject::tr("Mehrere Bilder durch linke Maustaste + Umschalt- oder Strg-Taste markieren"));
        cursor(2);
        const bool any =
            std::any_of(doc->images.begin(), doc->images.end(), [](InputImage* i) { return i && i->selected; });
        // The drag feedback starts after 9 pixels in either direction, so a slight shake during a
        // click does not look like a drag.
        if (left && any && (std::abs(x - props->mouseX) >= 9 || std::abs(y - props->mouseY) >= 9)) {
            const int h = ov->hitsThumb(x, y, doc, props);
            // Tells apart no thumbnail, the one the drag began on, and another one.
            cursor(h < 0 ? 20 : h == dragSource ? 21 : 19);
        }
        return;
    }
    // With the left button up nothing is being dragged, so the selection is dropped. While it is
    // held, the current image is the dragged one and must survive for the tests below.
    if (!left) {
        clearManagerRow();
        setCurrent(-1);
    }
    const int link = linkAt(x, y);
    // A link wins over a thumbnail beneath it, so at most one of the two hover marks is set.
    const int image = link >= 0 ? -1 : ov->hitsThumb(x, y, doc, props);
    // Must be worked out before the hover fields are overwritten, or no redraw would follow.
    const bool changed = link != ov->hoveredLink || image != ov->hoveredImage;
    ov->hoveredLink = link;
    ov->hoveredImage = image;
    const QString editorText =
        QObject::tr("Doppelklick auf ein Bild oder eine Bildverknüpfung zum Öffnen des Kontrollpunkt-Editors");
    const int s = current();
    if (s < 0 || ov->looseImages.empty()) {
        cursor(link < 0 && image < 0 ? 2 : 0);
        status(editorText);
    } else if (!isLoose(s) || image < 0) {
        cursor(20);
        status(editorText);
    } else {
        status(QObject::tr("Fügen Sie ein nicht zugeordnetes Bild mittels Drag&Drop hinzu"));
        // The dragged loose image gets the drop cursor over itself and over an image that is not
        // loose; another loose image is no target.
        cursor(image != s && isLoose(image) ? 20 : 19);
    }
    if (changed)
        redrawAll(redraw);
}

// Right button, or left button outside the editing modes: the view turns. Left button in modes 3
// and 8: the current image or layer is dragged. No button: hover. The camera supplies the
// directions, so nothing happens without it.
void Mouse3DHandler::sphericalMove(int x, int y, _trect& redraw, int keys)
{
    PanoramaMultiRow* doc = multiRow();
    VirtualCamera* cam = camera();
    if (!doc || !cam)
        return;
    status(panTiltText(x, y));
    const QSize v = viewportSize();
    const bool left = keys & 4, right = keys & 8;
    const bool editing = mode == 3 || mode == 4 || mode == 8;
    // Only the pointer position and the cursor are updated; the turn itself is the timer's work,
    // so it goes on while the pointer rests.
    if (right || (left && !editing)) {
        pointerX = x;
        pointerY = y;
        cursor(turnCursor(x, y));
        return;
    }
    tP4D pointer = cam->pixelToDirection({double(x), double(y)});
    if (left && mode == 3) {
        const int c = current();
        if (c < 0 || c >= int(doc->connectedImages.size()) || !doc->connectedImages[size_t(c)])
            return;
        InputImage* image = doc->connectedImages[size_t(c)];
        tImageProjection& p = image->projection;
        if (dragAction == grab::kTurn) {
            const tImageDimension& dim = image->dimension(inputWorking);
            const VXRenderer::Mapper mapper(false, p.getMapping(dim), cam->getMapping(v.width(), v.height(), false));
            _t2DR o{dim.width / 2.0, dim.height / 2.0, 0.0};
            mapper.transform(o);
            // The image centre has no place in this view, so there is no point to turn about and
            // the image stays as it is.
            if (!std::isfinite(o.x) || !std::isfinite(o.y))
                return;
            // The wrap width is 0 because the camera's view does not repeat sideways as the flat
            // panorama does.
            p.roll = pressRoll + rotationAngle(o.x, o.y, x, y, 0.0);
        } else {
            // A target on the horizon is moved slightly off y = 0 before the angles are solved;
            // layerStep does the same for its 3D layers.
            if (std::abs(pointer.y) < 1e-5)
                pointer.y = 1e-5;
            moveImage(image, inputWorking, pointer);
        }
        // Applies to both a turn and a move, since either can carry an angle out of its normal
        // range.
        VirtualCamera::normalizeYPR_deg(&p.yaw, &p.pitch, &p.roll);
        if (panoInterface.toolboxUpdate)
            panoInterface.toolboxUpdate();
        if (renderer)
            renderer->setInvalid();
        viewTurned = true;
        redrawAll(redraw);
        return;
    }
    if (left && mode == 4) {
        cursor(current() >= 0 ? 0 : 2);
        return;
    }
    if (left && mode == 8) {
        if (!doc->layerImages)
            return;
        std::vector<_LayerImage>& list = doc->layerImages->list;
        const int c = current();
        if (c < 0 || c >= int(list.size()))
            return;
        _LayerImage copy = list[size_t(c)];
        // The press direction: the camera does not turn while a layer is dragged.
        const tP4D press = cam->pixelToDirection({double(props->mouseX), double(props->mouseY)});
        // layerStep needs both forms: pan and tilt place a layer that lies flat on the layout,
        // while the directions serve a 3D one.
        double pan = 0, tilt = 0;
        directionAngles(pointer, pan, tilt);
        const bool applied = layerStep(copy, pointer, press, pan, tilt, true, x, y);
        viewTurned = true;
        // The copy is written back even when the step was refused, but the toolbox is refreshed
        // only after an applied step.
        list[size_t(c)] = copy;
        if (renderer)
            renderer->setInvalid();
        if (applied && panoInterface.toolboxUpdate)
            panoInterface.toolboxUpdate();
        redrawAll(redraw);
        return;
    }
    if (left)
        return;
    // Hover.
    if (mode == 3 || mode == 4) {
        double ix = 0, iy = 0, qx = 0, qy = 0;
        const int k = cam->getImageAt(doc->connectedImages, inputWorking, x, y, &ix, &iy, &qx, &qy, v.width(),
                                      v.height(), true, false);
        const bool valid = k >= 0 && k < int(doc->connectedImages.size()) && doc->connectedImages[size_t(k)];
        const int before = props->hoverImage;
        props->hoverImage = valid ? k : -1;
        cursor(imageCursor(valid ? doc->connectedImages[size_t(k)] : nullptr, ix, iy));
        if (props->hoverImage != before)
            redrawAll(redraw);
    } else if (mode == 8 && doc->layerImages) {
        LayerImages& layers = *doc->layerImages;
        const bool spherical = doc->sphericalLayout;
        double px = 0, py = 0, px2 = 0, py2 = 0;
        // The last argument is the panorama's width to height: 2 for 360 by 180 degrees, else the
        // cylinder's ratio.
        const int k = layers.getImageAt3D(cam, x, y, &px, &py, &px2, &py2, v.width(), v.height(), spherical, false,
                                          false, spherical ? 2.0 : kCylinderAspect);
        const bool valid = k >= 0 && k < int(layers.list.size());
        const int before = layers.hoverLayer;
        layers.hoverLayer = valid ? k : -1;
        if (!valid) {
            cursor(2);
        } else if (!hasPixels(layers.list[size_t(k)].image, inputFull)) {
            cursor(3);
        } else {
            _LayerImage& layer = layers.list[size_t(k)];
            const tImageDimension& d = layer.image->dimension(inputFull);
            const int zone = grab::zone(px, py, d.width, d.height);
            // Hover only shows what a press would do here; dragAction is not touched.
            cursor(zone == grab::kTurn     ? 8
                   : zone == grab::kResize ? LayerImages::getSizeCursorType3D(cam, px, py, &layer, spherical)
                                           : 3);
        }
        if (layers.hoverLayer != before)
            redrawAll(redraw);
    } else {
        // The other modes edit no image or layer, so a mark left by an earlier mode is removed.
        props->hoverImage = -1;
        if (doc->layerImages)
            doc->layerImages->hoverLayer = -1;
        cursor(1);
    }
}

// ---- drag steps ----

double Mouse3DHandler::rotationAngle(double cx, double cy, int x, int y, double wrapWidth) const
{
    // Brings a horizontal difference to at most half the wrap width: with a width of 1000, a
    // pointer at 20 and a centre at 980 give -960, which becomes 40.
    auto wrap = [wrapWidth](double d) {
        if (wrapWidth <= 0)
            return d;
        return d > wrapWidth / 2 ? d - wrapWidth : d < -wrapWidth / 2 ? d + wrapWidth : d;
    };
    // a runs from the centre to the pointer, b from the centre to the press point.
    const double ax = wrap(x - cx), ay = y - cy;
    const double bx = wrap(props->mouseX - cx), by = props->mouseY - cy;
    double alpha = grab::angleFromDown(ax, ay);
    const double beta = grab::angleFromDown(bx, by);
    // Both angles are taken as unsigned from straight down. When the pointer has crossed the
    // vertical line through the centre, its angle is counted on round from the press's side, so
    // the turn does not reverse there.
    if (ax * bx < 0)
        alpha = 2 * kPi - alpha;
    // Clockwise on the screen is positive: a press right of the centre at 90 degrees and a pointer
    // at the lower right at 45 give +45. For a press on the left the angle grows the other way,
    // hence the swapped order.
    return (bx < 0 ? alpha - beta : beta - alpha) * kRadToDeg;
}

// Solves yaw and pitch so that the pixel caught at the press lies in the target direction. That
// pixel stays fixed for the whole drag, so the image does not slip under the pointer; roll and
// field of view are kept.
bool Mouse3DHandler::moveImage(InputImage* image, int inputSize, const tP4D& target) const
{
    if (!hasPixels(image, inputSize))
        return false;
    tImageProjection& p = image->projection;
    const tImageDimension& dim = image->dimension(inputSize);
    const double w = dim.width, h = dim.height;
    const double phi = p.hFov * kDegToRad;
    // Written as a negation so that NaN is refused along with zero and negative values; the focal
    // length below divides by a term made from phi.
    if (!(phi > 0))
        return false;
    const int lens = p.distortion ? int(p.distortion->lensType) : 0;
    const bool angular = p.type == transSpherical || lens == VXRegistration::lensFullFrameFisheye ||
                         lens == VXRegistration::lensCircularFisheye;
    // Focal length in pixels. Spherical and fisheye images spread pixels evenly over the angle,
    // others over its tangent: 1000 pixels at 90 degrees give about 637 or 500.
    const double f = angular ? w / phi : w / (2 * std::tan(phi / 2));
    const tP4D point{pressImageX - w / 2, pressImageY - h / 2, f, 0.0};
    double yaw = p.yaw, pitch = p.pitch;
    // The solver starts from the present yaw and pitch and writes its result into the local
    // copies.
    VirtualCamera::imageAngles(image, inputSize, point, target, &yaw, &pitch);
    p.yaw = yaw;
    p.pitch = pitch;
    return true;
}

// Shared by both tabs. A layer that is not 3D is changed through its own x, y, angle and size in
// layout units; a 3D layer through its image's projection, like a panorama image. Turn and resize
// start from the values at the press, not from the previous step.
bool Mouse3DHandler::layerStep(_LayerImage& layer, const tP4D& pointer, const tP4D& press, double pan, double tilt,
                               bool sphericalTab, int x, int y)
{
    if (!hasPixels(layer.image, inputFull))
        return false;
    PanoramaMultiRow* doc = multiRow();
    const bool spherical = doc ? doc->sphericalLayout : panoramaIsSpherical(document);
    const tImageDimension& dim = layer.image->dimension(inputFull);
    const double w = dim.width, h = dim.height;
    if (!layer.is3D) {
        const double u = LayerImages::layoutU(pan), v = LayerImages::layoutV(tilt, spherical);
        const double up = LayerImages::layoutU(pressPan), vp = LayerImages::layoutV(pressTilt, spherical);
        // Offsets of the pointer and of the press from the layer's centre, horizontally in
        // panorama widths and vertically in heights.
        double du = u - layer.x, dup = up - layer.x;
        const double dv = v - layer.y, dvp = vp - layer.y;
        if (dragAction == grab::kTurn) {
            if (sphericalTab) {
                du = wrapHalf(du);
                dup = wrapHalf(dup);
            }
            double a = layerAngle(du, dv) - layerAngle(dup, dvp) + pressRoll;
            // One correction is enough, because the difference of the two angles and the stored
            // angle are each less than a full turn. From 350 to 10 degrees with a stored angle of
            // 0 gives -340, which becomes 20. Here the angles are in radians, unlike the roll of a
            // 3D layer.
            if (a < 0)
                a += 2 * kPi;
            else if (a >= 2 * kPi)
                a -= 2 * kPi;
            layer.angle = a;
        } else if (dragAction == grab::kResize) {
            const double dc = std::hypot(wrapHalf(du), dv), dp = std::hypot(wrapHalf(dup), dvp);
            // The size grows with the distance from the centre: a size of 0.2 dragged from
            // distance 0.1 to 0.15 becomes 0.3. The cap is 0.5, and less for a tall image: with h
            // / w = 1.5 it is 0.33. A zero distance gives no ratio, so the size stays.
            if (dc != 0.0 && dp != 0.0)
                layer.size = std::min(dc / dp * pressFov, 0.5 / std::max(1.0, h / w));
        } else {
            const double gx = (pressImageX - w / 2) / w, gy = (pressImageY - h / 2) / w;
            const double c = std::cos(layer.angle), s = std::sin(layer.angle), r = spherical ? 2.0 : kCylinderAspect;
            // The new centre is the pointer minus the caught pixel's offset, scaled and turned
            // like the layer. Unturned at size 0.2, a press on the image's right edge puts the
            // centre 0.1 left of the pointer; with u = 0.05 this gives -0.05 and wraps to 0.95.
            double nx = u - layer.size * (gx * c - gy * s);
            if (nx < 0)
                nx += 1;
            else if (nx > 1)
                nx -= 1;
            layer.x = nx;
            // Vertically the panorama does not wrap, so the centre stops at its edges. The factor
            // r converts a part of the width into a part of the height.
            layer.y = std::clamp(v - layer.size * r * (gx * s + gy * c), 0.0, 1.0);
        }
        return true;
    }
    tImageProjection& p = layer.image->projection;
    if (dragAction == grab::kTurn) {
        const QSize view = viewportSize();
        VXRenderer::mappingTransform target;
        double wrap = 0.0;
        // The two tabs differ only in the mapping to the window and in the wrap: the flat panorama
        // joins at its sides, the camera's view does not.
        if (sphericalTab) {
            target = camera()->getMapping(view.width(), view.height(), false);
        } else {
            Flat F = flat();
            target = Renderer2D::getMapping(F.kind, props, F.width, F.height, &F.section);
            wrap = props->scrollTotal(true);
        }
        const VXRenderer::Mapper mapper(false, p.getMapping(dim), target);
        _t2DR o{w / 2, h / 2, 0.0};
        mapper.transform(o);
        if (!std::isfinite(o.x) || !std::isfinite(o.y))
            return false;
        if (!sphericalTab) {
            // Whole pixels, as flatMove uses when it turns a panorama image, so layers and images
            // react alike on the flat tab.
            o.x = std::trunc(o.x);
            o.y = std::trunc(o.y);
        }
        p.roll = pressRoll + rotationAngle(o.x, o.y, x, y, wrap);
        VirtualCamera::normalizeYPR_deg(&p.yaw, &p.pitch, &p.roll);
    } else if (dragAction == grab::kResize) {
        if (!sphericalTab) {
            // A press beside the panorama left -1 as its pan: there is no press direction to scale by.
            if (pressPan < 0)
                return false;
            LayerImages::Layer3DIn2DScale(pan, tilt, pressPan, pressTilt, &layer, pressFov, spherical);
            return true;
        }
        const double phi = p.hFov * kDegToRad;
        const int lens = p.distortion ? int(p.distortion->lensType) : 0;
        const bool angular = p.type == transSpherical || lens == VXRegistration::lensFullFrameFisheye ||
                             lens == VXRegistration::lensCircularFisheye;
        const double f = angular ? w / phi : w / (2 * std::tan(phi / 2));
        const tmatrix4x4 M = p.getImageMatrix(dim, f, false);
        // Third column of the image's matrix, the direction its centre looks in; the resize
        // compares angles measured from it.
        tP4D m{M.at(0, 2), M.at(1, 2), M.at(2, 2), 0.0};
        const double lm = length(m), lq = length(pointer), lp = length(press);
        if (!(lm > 0 && lq > 0 && lp > 0))
            return false;
        const double cq = (pointer.x * m.x + pointer.y * m.y + pointer.z * m.z) / (lq * lm);
        const double cp = (press.x * m.x + press.y * m.y + press.z * m.z) / (lp * lm);
        const double a = std::acos(std::clamp(cp, -1.0, 1.0));
        // A press on the centre direction gives no ratio: the size stays.
        if (a < 1e-9)
            return false;
        // The field of view scales with the angle from the centre: caught at 10 degrees and
        // dragged to 15, 40 degrees become 60.
        const double fov = std::clamp(std::acos(std::clamp(cq, -1.0, 1.0)) / a * pressFov, 0.1, 165.0);
        // Converting to the vertical angle and back keeps that one within the limits as well. With
        // h / w = 2, a width of 160 degrees would need about 170 in height; the cut to 165 brings
        // the width down to about 150.5.
        const double vfov = std::clamp(2 * std::atan(std::tan(fov * kDegToRad / 2) * h / w) * kRadToDeg, 0.1, 165.0);
        p.hFov = 2 * std::atan(std::tan(vfov * kDegToRad / 2) * w / h) * kRadToDeg;
    } else {
        tP4D target = pointer;
        if (sphericalTab && std::abs(target.y) < 1e-5)
            target.y = 1e-5;
        // A refused move is passed on as false, so that the spherical tab does not refresh the
        // toolbox for nothing.
        if (!moveImage(layer.image, inputFull, target))
            return false;
        if (sphericalTab)
            VirtualCamera::normalizeYPR_deg(&p.yaw, &p.pitch, &p.roll);
    }
    return true;
}
