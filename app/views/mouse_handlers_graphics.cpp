/*
 * Lets the mouse select, move, resize and turn the layer images of a panorama, and scroll the
 * view. A press finds the picture under the pointer, makes it current and records the start
 * values: direction, point in the picture, angle and size. zoneCursor derives dragAction from the
 * grabbed part, and drag computes the new state from the start values and the present pointer, so
 * rounding does not add up. Flat layers are placed in fractions of the document's size, 3D layers
 * by the angles of their image projection.
 */
#include "app/views/mouse_handlers.h"

#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers_grab.h"
#include "app/views/renderer_2d.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/document/panorama_section.h"
#include "engine/geometry/image_distortion.h"
#include "engine/geometry/image_projection.h"
#include "engine/geometry/mapper.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

bool hasPixels(const _LayerImage& layer)
{
    if (!layer.image)
        return false;
    const tImageDimension& d = layer.image->dimension(inputFull);
    return d.width > 0 && d.height > 0;
}

tTransformType rowKind(const PanoramaBase* doc) { return panoramaIsSpherical(doc) ? transSpherical : transCylindrical; }

// Into [0, 2 pi).
double wrapAngle(double a)
{
    a = std::fmod(a, 2 * kPi);
    if (a < 0)
        a += 2 * kPi;
    // Adding 2 pi to a tiny negative value can round to 2 pi itself, which lies outside the range.
    return a >= 2 * kPi ? 0.0 : a;
}

// The direction of (dx, dy) clockwise from straight up; 0 only for the zero vector: a
// pointer straight above, below or beside the centre has a direction like any other.
double turnAngle(double dx, double dy) { return dx == 0.0 && dy == 0.0 ? 0.0 : kPi - std::atan2(dx, dy); }

} // namespace

bool GraphicsMouseHandler::direction(int x, int y, double& pan, double& tilt) const
{
    // A pan of -1 marks "no direction" for the callers; tilt has no such mark, so pan is the one
    // to test.
    pan = -1.0;
    tilt = 0.0;
    if (!document || document->panoramaType == 1)
        return false;
    const QSize v = viewportSize();
    _tFOVSection S = grab::section(document);
    if (!Renderer2D::getAngleAt(panoramaIsSpherical(document), props, x, y, v.width(), v.height(), &tilt, &pan, &S)) {
        pan = -1.0;
        return false;
    }
    return true;
}

// Besides choosing the cursor this sets dragAction, on hover as well as on a press, and drag acts
// on the last value. A layer without pixels has no edges to grab and can only get kMove.
int GraphicsMouseHandler::zoneCursor(int k, double gx, double gy, bool pressed)
{
    const _LayerImage& layer = document->layerImages->list[size_t(k)];
    if (!hasPixels(layer)) {
        dragAction = grab::kMove;
        return 3;
    }
    const tImageDimension& d = layer.image->dimension(inputFull);
    dragAction = grab::zone(gx, gy, d.width, d.height);
    if (dragAction == grab::kTurn)
        return 8;
    if (dragAction == grab::kMove)
        return 3;
    if (!pressed)
        return edgeCursor(k, gx, gy);
    // Reads the direction of the press, so ButtonDown has to call direction() before it comes
    // here.
    if (pressPan == -1.0)
        return -1; // no direction: the cursor stays
    const QSize v = viewportSize();
    _LayerImage copy = layer;
    return Renderer2D::getSizeCursorType2D(document, props, gx, gy, layer.image, &copy, panoramaIsSpherical(document),
                                           v.width(), v.height());
}

void GraphicsMouseHandler::ButtonDown(int x, int y, _trect& redraw, int, int button)
{
    if (overlayPress(x, y, redraw, button) || !props)
        return;
    // Two records of the same point: pressX and pressY follow the pointer while scrolling, whereas
    // mouseX and mouseY keep the start of the drag, which drag and turn3D measure from.
    props->pressX = props->mouseX = x;
    props->pressY = props->mouseY = y;
    bool changed = false;
    if (button == 1 && document && document->layerImages) {
        std::vector<_LayerImage>& list = document->layerImages->list;
        const QSize v = viewportSize();
        double gx = 0, gy = 0, gx2 = 0, gy2 = 0;
        const int k = Renderer2D::getLayerImageAt2D(document, props, x, y, &gx, &gy, &gx2, &gy2, v.width(), v.height());
        pressImageX = gx;
        pressImageY = gy;
        PanoramaEditorHelper* editor = project ? project->editor : nullptr;
        // A press beside the pictures gives a k outside the list, which becomes current too, so
        // that drag then finds nothing to change.
        if (editor && k != editor->current) {
            changed = true;
            if (project->document) {
                if (window && window->imageManager && window->imageManager->isVisible())
                    window->imageManager->setFocus(k);
                editor->current = k;
            }
        }
        direction(x, y, pressPan, pressTilt);
        const bool valid = k >= 0 && k < int(list.size());
        if (valid) {
            const _LayerImage& layer = list[size_t(k)];
            // The start values differ in unit: roll and hFov of a 3D layer are degrees, angle of a
            // flat one is in radians and size is a fraction of the document's width.
            if (layer.is3D && layer.image) {
                pressRoll = layer.image->projection.roll;
                pressFov = layer.image->projection.hFov;
            } else {
                pressRoll = layer.angle;
                pressFov = layer.size;
            }
        }
        // Goes through the whole list, so that the picture selected before loses its mark.
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].image)
                list[i].image->selected = int(i) == k;
        if (window)
            window->updateImgManagerSelection();
        const int kind = valid ? zoneCursor(k, gx, gy, true) : 2;
        if (kind >= 0)
            cursor(kind);
        if (panoInterface.toolboxSetOverlap)
            panoInterface.toolboxSetOverlap(k, 0, 0);
    }
    if (button == 2) {
        if (document && document->layerImages)
            document->layerImages->hoverLayer = -1;
        cursor(0);
    }
    if (changed)
        redrawAll(redraw);
}

void GraphicsMouseHandler::MouseMove(int x, int y, _trect& redraw, int keys)
{
    if (overlayHover(x, y) || !props)
        return;
    if (keys & 8) {
        // Without a press here there is nothing to follow.
        if (props->pressX != DisplayProps::kNoPress) {
            // The scroll position grows by the way the pointer went back, so the view follows the
            // hand: from 300 to 280 it scrolls 20 further.
            scrollTo(true, scrollX() + (props->pressX - x));
            scrollTo(false, scrollY() + (props->pressY - y));
            props->pressX = x;
            props->pressY = y;
        }
        cursor(0);
        redrawAll(redraw);
    } else if (keys & 4) {
        drag(x, y, redraw);
    } else {
        hover(x, y, redraw);
    }
}

void GraphicsMouseHandler::hover(int x, int y, _trect& redraw)
{
    if (!document || !document->layerImages)
        return;
    LayerImages& layers = *document->layerImages;
    const QSize v = viewportSize();
    double gx = 0, gy = 0, gx2 = 0, gy2 = 0;
    const int k = Renderer2D::getLayerImageAt2D(document, props, x, y, &gx, &gy, &gx2, &gy2, v.width(), v.height());
    const int before = layers.hoverLayer;
    layers.hoverLayer = k;
    cursor(k >= 0 && k < int(layers.list.size()) ? zoneCursor(k, gx, gy, false) : 2);
    // Redrawing when the hovered layer changes, and not at each move, is enough for the highlight.
    if (k != before)
        redrawAll(redraw);
}

int GraphicsMouseHandler::edgeCursor(int k, double gx, double gy) const
{
    if (!document || !document->layerImages || k < 0 || k >= int(document->layerImages->list.size()))
        return 4;
    const _LayerImage& layer = document->layerImages->list[size_t(k)];
    if (!hasPixels(layer))
        return 4;
    const tImageDimension& dim = layer.image->dimension(inputFull);
    const double w = dim.width, h = dim.height;
    // Relative distance to the nearest edge, 0 on it and 1 at the middle. In a 400 x 300 picture
    // the point (200, 5) gives rx = 1 and ry = 0.033, so the top edge counts and the step goes to
    // the right.
    const double rx = std::fabs((std::fabs(gx - w / 2) - w / 2) / (w / 2));
    const double ry = std::fabs((std::fabs(gy - h / 2) - h / 2) / (h / 2));
    int stepX = 0, stepY = 0; // one pixel clockwise along the grabbed edge
    if (ry <= rx)
        stepX = gy <= h / 2 ? 1 : -1;
    else
        stepY = gx > w / 2 ? 1 : -1;
    const double ax = std::trunc(gx + 0.5), ay = std::trunc(gy + 0.5);
    // The edge's direction on screen comes from mapping two neighbouring pixels and taking the
    // difference, which also works where the projection bends the edge.
    _t2DR A{ax, ay, 0.0}, B{ax + stepX, ay + stepY, 0.0};
    const double W = document->docWidth, H = document->docHeight;
    if (layer.is3D) {
        const VXRenderer::Mapper mapper(false, layer.image->projection.getMapping(dim),
                                        Renderer2D::getMapping(rowKind(document), props, int(W), int(H)));
        mapper.transform(A);
        mapper.transform(B);
    } else {
        // A flat layer is scaled to its width on the document, keeps its proportions and is turned
        // about its centre.
        const double sw = W * layer.size, sh = sw * h / w, cx = W * layer.x, cy = H * layer.y;
        const double c = std::cos(layer.angle), s = std::sin(layer.angle);
        for (_t2DR* p : {&A, &B}) {
            const double px = p->x * sw / w - sw / 2, py = p->y * sh / h - sh / 2;
            p->x = cx + px * c - py * s;
            p->y = cy + px * s + py * c;
        }
    }
    const double dx = B.x - A.x, dy = B.y - A.y;
    // Both pixels landed on one point, so there is no direction to take an angle from.
    if (dx == 0.0 && dy == 0.0)
        return 5;
    double a = std::atan2(dy, dx) * kRadToDeg;
    if (a < 0)
        a += 360.0;
    return grab::cursorForAngle(a);
}

void GraphicsMouseHandler::drag(int x, int y, _trect& redraw)
{
    if (!document || !document->layerImages || !project || !project->editor)
        return;
    std::vector<_LayerImage>& list = document->layerImages->list;
    const int c = project->editor->current;
    if (c < 0 || c >= int(list.size()))
        return;
    // The work is done on a copy of the list entry, which is written back after the switch.
    _LayerImage copy = list[size_t(c)];
    double pan = -1.0, tilt = 0.0;
    direction(x, y, pan, tilt);
    const double W = document->docWidth, H = document->docHeight;
    // Both are divisors below.
    if (W <= 0 || H <= 0)
        return;
    // Pointer and press point as fractions of the document, the unit of a flat layer's x and y.
    const double u = panoramaX(x) / W, v = panoramaY(y) / H;
    const double up = panoramaX(props->mouseX) / W, vp = panoramaY(props->mouseY) / H;
    const bool pixels = hasPixels(copy);
    const double w = pixels ? copy.image->dimension(inputFull).width : 1.0;
    const double h = pixels ? copy.image->dimension(inputFull).height : 1.0;
    const bool noPressDirection = pan == -1.0 || pressPan == -1.0;
    switch (dragAction) {
    case grab::kTurn:
        // Turn since the press, added to the angle at the press: from straight right (pi/2) to
        // straight down (pi) with pressRoll = 0.2 gives about 1.77.
        if (pixels && !copy.is3D)
            copy.angle = wrapAngle(turnAngle(u - copy.x, v - copy.y) - turnAngle(up - copy.x, vp - copy.y) + pressRoll);
        else if (pixels)
            turn3D(copy, x, y);
        break;
    case grab::kResize:
        if (pixels && !copy.is3D) {
            const double dc = std::hypot(u - copy.x, v - copy.y), dp = std::hypot(up - copy.x, vp - copy.y);
            // The size grows with the distance from the centre: 0.4 at the press, with the
            // distance going from 0.1 to 0.15, becomes 0.6. The cap depends on the shape, so a
            // picture twice as high as wide stops at 0.5. Zero distances are left out because they
            // give no ratio.
            if (dc != 0.0 && dp != 0.0)
                copy.size = std::min(pressFov * dc / dp, 1.0 / std::max(1.0, h / w));
        } else if (copy.is3D && !noPressDirection) {
            LayerImages::Layer3DIn2DScale(pan, tilt, pressPan, pressTilt, &copy, pressFov,
                                          panoramaIsSpherical(document));
        }
        break;
    case grab::kMove:
        if (pixels && !copy.is3D && u < 1) {
            const double gx = pressImageX - w / 2, gy = pressImageY - h / 2, r = W / H;
            const double cs = std::cos(copy.angle), sn = std::sin(copy.angle), s = copy.size;
            // Places the centre so that the pressed image point stays under the pointer. With w =
            // 400, gx = 100, size 0.2 and no angle, the point lies 0.05 right of the centre, so u
            // = 0.5 gives x = 0.45. The clamp keeps the centre on the document, though the picture
            // may reach beyond it.
            copy.x = std::clamp(u - s * ((gx / w) * cs - (gy / w) * sn), 0.0, 1.0);
            // r converts a fraction of the width into one of the height; gy is divided by w, not
            // h, because the size is measured by the width.
            copy.y = std::clamp(v - s * r * ((gx / w) * sn + (gy / w) * cs), 0.0, 1.0);
        } else if (pixels && copy.is3D && !noPressDirection) {
            move3D(copy, pan, tilt);
        }
        break;
    default:
        break;
    }
    list[size_t(c)] = copy;
    if (dragAction >= grab::kTurn && dragAction <= grab::kResize) {
        if (panoInterface.toolboxUpdate)
            panoInterface.toolboxUpdate();
        redrawAll(redraw);
    }
}

void GraphicsMouseHandler::turn3D(_LayerImage& layer, int x, int y) const
{
    tImageProjection& p = layer.image->projection;
    const tImageDimension& dim = layer.image->dimension(inputFull);
    const QSize v = viewportSize();
    _tFOVSection S = grab::section(document);
    const VXRenderer::Mapper mapper(false, p.getMapping(dim),
                                    Renderer2D::getMapping(rowKind(document), props, v.width(), v.height(), &S));
    // The picture's centre, mapped into the view, is the pivot of the turn.
    _t2DR o{dim.width / 2.0, dim.height / 2.0, 0.0};
    mapper.transform(o);
    // The mapping may have no finite place for the centre; the roll then stays as it is.
    if (!std::isfinite(o.x) || !std::isfinite(o.y))
        return;
    const double ox = std::trunc(o.x), oy = std::trunc(o.y);
    const double T = props->scrollTotal(true);
    // Takes the short way across the seam: at a total width of 4000, a pointer at 3900 and a
    // centre at 100 are -200 apart, not 3800.
    auto across = [T](double a) { return a > T / 2 ? a - T : a < -T / 2 ? a + T : a; };
    const double a = across(x - ox), b = y - oy;
    const double ap = across(props->mouseX - ox), bp = props->mouseY - oy;
    double t = grab::angleFromDown(a, b);
    const double tp = grab::angleFromDown(ap, bp);
    // angleFromDown gives 0 to pi on either side, so a pointer on the other side than the press is
    // counted the long way round. Press and pointer 10 degrees right and left of straight down
    // give 10 - 350 = -340, which equals a turn of 20.
    if (a * ap < 0)
        t = 2 * kPi - t;
    // On the left side the angle from down grows clockwise, on the right side it shrinks, hence
    // the two signs. The sum can leave the usual range, which the next call puts right.
    p.roll = (ap < 0 ? t - tp : tp - t) * kRadToDeg + pressRoll;
    VirtualCamera::normalizeYPR_deg(&p.yaw, &p.pitch, &p.roll);
}

void GraphicsMouseHandler::move3D(_LayerImage& layer, double pan, double tilt) const
{
    tImageProjection& p = layer.image->projection;
    const double w = layer.image->dimension(inputFull).width, h = layer.image->dimension(inputFull).height;
    const double phi = p.hFov * kDegToRad;
    // Written this way to reject NaN as well as zero, which would make the focal length below
    // meaningless.
    if (!(phi > 0))
        return;
    const int lens = p.distortion ? int(p.distortion->lensType) : 0;
    // Focal length in pixels. Spherical and fisheye pictures spread the angle evenly over the
    // width, others by the tangent: 1000 pixels over 90 degrees give 637 or 500.
    const double f = p.type == transSpherical || lens == VXRegistration::lensFullFrameFisheye ||
                             lens == VXRegistration::lensCircularFisheye
                         ? w / phi
                         : w / (2 * std::tan(phi / 2));
    // The pressed point as a ray from the camera, and below it the pointer's direction as a unit
    // vector; imageAngles looks for the yaw and pitch that bring the two together, and roll is
    // left unchanged.
    const tP4D point{pressImageX - w / 2, pressImageY - h / 2, f, 0.0};
    const tP4D target{std::sin(pan) * std::cos(tilt), -std::sin(tilt), std::cos(pan) * std::cos(tilt), 0.0};
    double yaw = p.yaw, pitch = p.pitch;
    VirtualCamera::imageAngles(layer.image, inputFull, point, target, &yaw, &pitch);
    p.yaw = yaw;
    p.pitch = pitch;
}

void GraphicsMouseHandler::ButtonUp(int, int, _trect&, int, int button)
{
    if (overlayRelease() || !props || button != 1)
        return;
    props->UpdateScrollBars();
    if (panoInterface.updateTitle)
        panoInterface.updateTitle();
    props->pressX = props->pressY = DisplayProps::kNoPress;
    // Without a press direction, drag neither resizes nor moves a 3D layer until the next press
    // sets one.
    pressPan = pressTilt = -1.0;
}

} // namespace cbl
