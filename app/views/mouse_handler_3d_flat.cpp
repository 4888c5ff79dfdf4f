// The flat tab of the multi-row views (and documents that are not multi-row in mode 7):
// presses, drags, the horizon and the crop edges.
#include "app/views/mouse_handler_3d.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handler_3d_math.h"
#include "app/views/mouse_handlers_grab.h"
#include "app/views/renderer_2d.h"
#include "app/views/renderer_3d.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/multirow/panorama_orientation.h"
#include "engine/document/panorama_project.h"
#include "engine/document/panorama_section.h"
#include "engine/geometry/image_projection.h"
#include "engine/geometry/mapper.h"
#include "engine/geometry/matrix4x4.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/imaging/host/debug_message.h"
#include "engine/imaging/host/pano_interface.h"


#include <algorithm>
#include <cmath>

using namespace cbl;
using namespace cbl::view3d;

// The geometry that the presses, drags and hover tests of this tab share, built anew on each call
// so that a resized viewport or a changed layout is picked up at once. A multi-row document shows
// the full 360 degrees, with +-90 degrees of tilt when spherical and +-70 when cylindrical;
// another document brings its own section, which may be narrower.
Mouse3DHandler::Flat Mouse3DHandler::flat() const
{
    Flat f;
    const QSize v = viewportSize();
    f.width = v.width();
    f.height = v.height();
    if (PanoramaMultiRow* doc = multiRow()) {
        f.spherical = doc->sphericalLayout;
        f.kind = f.spherical ? transSpherical : transCylindrical;
        f.section = f.spherical ? _tFOVSection{0, 360, -90, 90} : _tFOVSection{0, 360, -70, 70};
    } else {
        f.spherical = panoramaIsSpherical(document);
        f.kind = f.spherical ? transSpherical : transCylindrical;
        f.section = grab::section(document);
    }
    return f;
}

// Converts a window point to pan and upward tilt in radians. getAngleAt takes the tilt pointer
// before the pan pointer, the reverse of this method's own order. The result must be checked: on
// false the callers either give up the step or store -1 as the pan.
bool Mouse3DHandler::flatAngle(int x, int y, double& pan, double& tilt) const
{
    Flat f = flat();
    return Renderer2D::getAngleAt(f.spherical, props, x, y, f.width, f.height, &tilt, &pan, &f.section);
}

// Handles a press by mode: it picks the image, layer or crop edge under the pointer and stores
// what the later moves measure from. changed is set when another layer becomes current or when a
// horizon drag starts on a valid angle; it is not reset here, so the caller's value survives.
void Mouse3DHandler::flatDown(int x, int y, _trect& redraw, int button, bool& changed)
{
    // mouseX and mouseY stay at the press point during the drag, because rotationAngle measures
    // from them. pointerX and pointerY start at the same place but follow the pointer while the
    // view scrolls.
    props->pressX = props->mouseX = x;
    props->pressY = props->mouseY = y;
    pointerX = x;
    pointerY = y;
    Flat F = flat();
    PanoramaMultiRow* doc = multiRow();
    if (button == 1 && (mode == 3 || mode == 4) && doc) {
        std::vector<InputImage*>& connected = doc->connectedImages;
        double ix = 0, iy = 0, qx = 0, qy = 0;
        // Two points come back for the hit: (qx, qy) is kept as the press point by pressOnImage,
        // while (ix, iy) goes to imagePressed to choose the cursor and the kind of drag.
        const int k = Renderer2D::getImageAt(connected, inputWorking, F.kind, props, x, y, &ix, &iy, &qx, &qy,
                                             F.width, F.height, true, &F.section);
        // The list may hold null entries, so an index in range is not enough.
        const bool valid = k >= 0 && k < int(connected.size()) && connected[size_t(k)];
        pressOnImage(k, valid, qx, qy, changed);
        if (valid)
            grabImage(connected[size_t(k)]);
        // A real pan lies in [0, 2 pi), so -1 can mark a press without a usable angle. pressTilt
        // means nothing in that case.
        if (!flatAngle(x, y, pressPan, pressTilt))
            pressPan = -1.0;
        // A press beside the images gives a k that matches no index, so this loop also clears the
        // selection.
        for (size_t i = 0; i < connected.size(); ++i)
            if (connected[i])
                connected[i]->selected = int(i) == k;
        updateSelection();
        imagePressed(valid ? connected[size_t(k)] : nullptr, k, ix, iy);
    } else if (button == 1 && mode == 8 && document->layerImages) {
        LayerImages& layers = *document->layerImages;
        double gx = 0, gy = 0, gx2 = 0, gy2 = 0;
        const int k = Renderer2D::getLayerImageAt2D(document, props, x, y, &gx, &gy, &gx2, &gy2, F.width, F.height);
        const bool valid = k >= 0 && k < int(layers.list.size());
        pressImageX = gx;
        pressImageY = gy;
        // Pressing the layer that is already current leaves changed and the manager's row alone.
        if (k != current()) {
            setCurrent(k);
            changed = true;
            focusManager(k);
        }
        if (!flatAngle(x, y, pressPan, pressTilt))
            pressPan = -1.0;
        if (valid)
            grabLayer(k);
        for (size_t i = 0; i < layers.list.size(); ++i)
            if (layers.list[i].image)
                layers.list[i].image->selected = int(i) == k;
        updateSelection();
        // The order matters: the index is tested first, then the pixels. hasPixels also refuses a
        // null image, so the last branch may dereference layer.image and hand real dimensions to
        // grab::zone.
        if (!valid) {
            cursor(2);
        } else if (!hasPixels(layers.list[size_t(k)].image, inputFull)) {
            // Without dimensions there are no turning or resizing zones, so the drag counts as a
            // move.
            dragAction = grab::kMove;
            cursor(3);
        } else {
            _LayerImage& layer = layers.list[size_t(k)];
            const tImageDimension& d = layer.image->dimension(inputFull);
            // The zone under the press fixes the action for the whole drag; flatMove looks for a
            // zone again only while neither button is held.
            dragAction = grab::zone(gx, gy, d.width, d.height);
            if (dragAction == grab::kTurn)
                cursor(8);
            else if (dragAction == grab::kMove)
                cursor(3);
            else if (pressPan >= 0)
                cursor(Renderer2D::getSizeCursorType2D(document, props, gx, gy, layer.image, &layer, F.spherical,
                                                       F.width, F.height));
        }
        // A press beside the layers passes -1, so the toolbox does not keep the previous layer.
        if (panoInterface.toolboxSetOverlap)
            panoInterface.toolboxSetOverlap(valid ? k : -1, 0, 0);
    } else if (button == 1 && mode == 0 && window) {
        window->deselectAll();
    }
    // Stands apart from the chain above because the horizon can also be turned in a document that
    // is not multi-row, where doc is null.
    if (mode == 7) {
        double pan = 0, tilt = 0;
        const bool valid = flatAngle(x, y, pan, tilt);
        // tilt points upward while the section counts downward, hence the sign: a point 30 degrees
        // above the horizon gives t = -30 and is compared with tiltMin.
        const double p = pan * kRadToDeg, t = -tilt * kRadToDeg;
        // Beside the panorama the angles run on past its edge, so validity counts as well.
        const bool inside =
            valid && p >= 0 && p <= F.section.panMax && t >= F.section.tiltMin && t <= F.section.tiltMax;
        int kind = inside ? 0 : 2;
        if (button == 1) {
            // Starting point for horizonStep, which refuses to turn anything while pressPan is
            // negative.
            pressPan = valid ? pan : -1.0;
            pressTilt = tilt;
            changed = changed || valid;
            if (doc && globalConfig.horizontalMoveOnly)
                kind = 4;
        }
        cursor(kind);
    }
    if (button == 1 && mode == 5 && renderer3D() && doc) {
        _tpointd A0, A1, B0, B1;
        // Edge 0 yields the lower corners and edge 2 the upper ones, running around the band: A0
        // lower left, A1 lower right, B0 upper right, B1 upper left.
        Renderer2D::getCropBand(doc, props, F.width, F.height, &A0, &A1, 0);
        Renderer2D::getCropBand(doc, props, F.width, F.height, &B0, &B1, 2);
        // A band without width is treated as one pixel wide, so that its left and right edges do
        // not coincide.
        if (B1.x == B0.x)
            B0.x += 1;
        cropEdge = -1;
        const int top = int(B1.y), bottom = int(A0.y), left = int(B1.x), right = int(B0.x);
        // Each edge can be caught within 3 pixels, also past its ends. Upper and lower are tested
        // before left and right, so a corner belongs to the horizontal edge: with the upper left
        // corner at (100, 40), a press at (102, 42) takes edge 2.
        if (std::abs(y - top) <= 3 && B1.x - 3 <= x && x <= B0.x + 3) {
            cropEdge = 2;
            cursor(5);
        } else if (std::abs(y - bottom) <= 3 && A0.x - 3 <= x && x <= A1.x + 3) {
            cropEdge = 3;
            cursor(5);
        } else if (std::abs(x - left) <= 3 && B1.y - 3 <= y && y <= A0.y + 3) {
            cropEdge = 0;
            cursor(4);
        } else if (std::abs(x - right) <= 3 && B0.y - 3 <= y && y <= A1.y + 3) {
            cropEdge = 1;
            cursor(4);
        }
    }
    // These presses begin a scroll in flatMove, so the hover marks go and the cursor chosen above
    // is replaced.
    if (button == 2 || (button == 1 && mode == 0)) {
        props->hoverImage = -1;
        if (document->layerImages)
            document->layerImages->hoverLayer = -1;
        cursor(0);
    }
    (void)redraw;
}

// ---- motion ----

void Mouse3DHandler::flatMove(int x, int y, _trect& redraw, int keys)
{
    status(QString());
    Flat F = flat();
    PanoramaMultiRow* doc = multiRow();
    const bool left = keys & 4, right = keys & 8;
    // Scrolling comes before the editing modes, so the right button scrolls in each of them, even
    // with the left button held too.
    if (right || (left && mode == 0)) {
        // The content follows the pointer: moving left from 200 to 190 adds 10 to the scroll
        // position. The pointer is then stored, so the next event adds just its own step.
        scrollTo(true, pointerX - x + scrollX());
        scrollTo(false, pointerY - y + scrollY());
        pointerX = x;
        pointerY = y;
        cursor(0);
        redrawAll(redraw);
        return;
    }
    if (left) {
        double pan = 0, tilt = 0;
        if (mode == 3 && doc) {
            // The current index may be -1 or lie past the list, and the pointer may have no angle;
            // the drag then waits for the next usable event without a redraw.
            const int c = current();
            if (c < 0 || c >= int(doc->connectedImages.size()) || !doc->connectedImages[size_t(c)] ||
                !flatAngle(x, y, pan, tilt))
                return;
            InputImage* image = doc->connectedImages[size_t(c)];
            tImageProjection& p = image->projection;
            if (dragAction == grab::kTurn) {
                const tImageDimension& dim = image->dimension(inputWorking);
                // Maps the image's centre pixel into the view to get the point the image turns
                // about. It is recomputed on each move because the view may have scrolled.
                const VXRenderer::Mapper mapper(false, p.getMapping(dim),
                                                Renderer2D::getMapping(F.kind, props, F.width, F.height, &F.section));
                _t2DR o{dim.width / 2.0, dim.height / 2.0, 0.0};
                mapper.transform(o);
                // A centre that cannot be mapped leaves the roll as it was.
                if (std::isfinite(o.x) && std::isfinite(o.y)) {
                    // The view's full scroll width is one turn of the panorama, so an image lying
                    // across the seam is measured the short way round.
                    const double wrap = props->scrollTotal(true);
                    // The angle is counted from the press and added to the roll at the press, not
                    // to the current roll, so repeated moves do not add up rounding errors.
                    p.roll = pressRoll + rotationAngle(std::trunc(o.x), std::trunc(o.y), x, y, wrap);
                    VirtualCamera::normalizeYPR_deg(&p.yaw, &p.pitch, &p.roll);
                }
            } else {
                moveImage(image, inputWorking, panTiltDirection(pan, tilt));
            }
            // The projection has changed, so the renderer is invalidated before the redraw is
            // requested.
            if (renderer)
                renderer->setInvalid();
            if (panoInterface.toolboxUpdate)
                panoInterface.toolboxUpdate();
            viewTurned = true;
            redrawAll(redraw);
        } else if (mode == 4) {
            cursor(doc && current() >= 0 ? 0 : 2);
        } else if (mode == 5) {
            if (cropMove2D(x, y, keys))
                redrawAll(redraw);
        } else if (mode == 7) {
            horizonStep(x, y, redraw);
        } else if (mode == 8 && document->layerImages) {
            std::vector<_LayerImage>& list = document->layerImages->list;
            const int c = current();
            if (c < 0 || c >= int(list.size()) || !flatAngle(x, y, pan, tilt))
                return;
            // The step works on a copy that is then written back to the list. Here layerStep
            // scales by pressPan and pressTilt; the press direction passed along is read only for
            // the spherical tab.
            _LayerImage copy = list[size_t(c)];
            layerStep(copy, panTiltDirection(pan, tilt), panTiltDirection(pressPan, pressTilt), pan, tilt, false, x,
                      y);
            list[size_t(c)] = copy;
            if (panoInterface.toolboxUpdate)
                panoInterface.toolboxUpdate();
            if (renderer)
                renderer->setInvalid();
            viewTurned = true;
            redrawAll(redraw);
        }
        return;
    }
    // Hover.
    if ((mode == 3 || mode == 4) && doc) {
        double ix = 0, iy = 0, qx = 0, qy = 0;
        const int k = Renderer2D::getImageAt(doc->connectedImages, inputWorking, F.kind, props, x, y, &ix, &iy, &qx,
                                             &qy, F.width, F.height, true, &F.section);
        const bool valid = k >= 0 && k < int(doc->connectedImages.size()) && doc->connectedImages[size_t(k)];
        // The old value is kept so that a redraw is requested only when another image comes under
        // the pointer, not on each pixel of motion.
        const int before = props->hoverImage;
        props->hoverImage = valid ? k : -1;
        cursor(imageCursor(valid ? doc->connectedImages[size_t(k)] : nullptr, ix, iy));
        if (props->hoverImage != before)
            redrawAll(redraw);
    } else if (mode == 8 && document->layerImages) {
        LayerImages& layers = *document->layerImages;
        double gx = 0, gy = 0, gx2 = 0, gy2 = 0;
        const int k = Renderer2D::getLayerImageAt2D(document, props, x, y, &gx, &gy, &gx2, &gy2, F.width, F.height);
        const bool valid = k >= 0 && k < int(layers.list.size());
        const int before = layers.hoverLayer;
        layers.hoverLayer = valid ? k : -1;
        if (!valid) {
            cursor(2);
        } else if (!hasPixels(layers.list[size_t(k)].image, inputFull)) {
            dragAction = grab::kMove;
            cursor(3);
        } else {
            _LayerImage& layer = layers.list[size_t(k)];
            const tImageDimension& d = layer.image->dimension(inputFull);
            dragAction = grab::zone(gx, gy, d.width, d.height);
            // A resize cursor needs an angle under the pointer; without one the cursor stays as it
            // was.
            double pan = 0, tilt = 0;
            if (dragAction == grab::kTurn)
                cursor(8);
            else if (dragAction == grab::kMove)
                cursor(3);
            else if (flatAngle(x, y, pan, tilt))
                cursor(Renderer2D::getSizeCursorType2D(document, props, gx, gy, layer.image, &layer, F.spherical,
                                                       F.width, F.height));
        }
        if (layers.hoverLayer != before)
            redrawAll(redraw);
    } else if (mode == 7) {
        props->hoverImage = -1;
        if (document->layerImages)
            document->layerImages->hoverLayer = -1;
        double pan = 0, tilt = 0;
        const bool valid = flatAngle(x, y, pan, tilt);
        const double p = pan * kRadToDeg, t = -tilt * kRadToDeg;
        const bool inside =
            valid && p >= 0 && p <= F.section.panMax && t >= F.section.tiltMin && t <= F.section.tiltMax;
        cursor(inside ? 0 : 2);
    } else if (mode == 5) {
        cropMove2D(x, y, keys);
    } else {
        cursor(1);
    }
}

// Turns the whole panorama by the step from the last pointer direction to the present one. The
// rotation runs about the axis perpendicular to both directions, by the angle between them, and is
// applied to all images of the document, not just the connected ones.
void Mouse3DHandler::horizonStep(int x, int y, _trect& redraw)
{
    if (pressPan < 0) {
        cursor(2);
        return;
    }
    double pan = 0, tilt = 0;
    // pressPan is kept here, so when the pointer returns to a valid angle the next step covers the
    // whole gap.
    if (!flatAngle(x, y, pan, tilt))
        return;
    debug_message("x/y %d %d angle %.2f %.2f ", x, y, pan * kRadToDeg, tilt * kRadToDeg);
    tP4D P = panTiltDirection(pressPan, pressTilt), C = panTiltDirection(pan, tilt);
    const bool sideways = globalConfig.horizontalMoveOnly;
    // Dropping the vertical parts leaves a vertical axis, so the tilt of the pointer no longer
    // matters: from pan 10 to pan 25 degrees the panorama turns by 15 degrees.
    if (sideways)
        P.y = C.y = 0.0;
    double ax = C.y * P.z - C.z * P.y, ay = C.z * P.x - C.x * P.z, az = C.x * P.y - C.y * P.x;
    const double len = std::sqrt(ax * ax + ay * ay + az * az);
    // Equal or opposite directions have no usable axis. The tiny vector is then left unscaled,
    // fails the 0.1 test below, and the matrix stays the identity.
    if (len > 1e-7) {
        ax /= len;
        ay /= len;
        az /= len;
    }
    // The lengths are needed because the vectors are no longer of unit length once y has been
    // dropped; a zero length counts as no turn.
    const double lp = std::sqrt(P.x * P.x + P.y * P.y + P.z * P.z), lc = std::sqrt(C.x * C.x + C.y * C.y + C.z * C.z);
    const double dot = lp > 0 && lc > 0 ? (P.x * C.x + P.y * C.y + P.z * C.z) / (lp * lc) : 1.0;
    // Rounding can push the cosine just past 1, where acos would return NaN and spoil the
    // orientation of the images.
    const double theta = std::acos(std::clamp(dot, -1.0, 1.0));
    const double c = std::cos(theta), s = std::sin(theta), t = 1 - c;
    tmatrix4x4 m = tmatrix4x4::identity();
    if (std::sqrt(ax * ax + ay * ay + az * az) >= 0.1) {
        const double v[16] = {ax * ax * t + c,      ax * ay * t + az * s, ax * az * t - ay * s, 0,
                              ax * ay * t - az * s, ay * ay * t + c,      ay * az * t + ax * s, 0,
                              ax * az * t + ay * s, ay * az * t - ax * s, az * az * t + c,      0,
                              0,                    0,                    0,                    1};
        std::copy(v, v + 16, m.m);
    }
    PanoramaOrientation::transform(document->images, m);
    // The images have already taken this step, so the next one must start from here; otherwise the
    // same turn would be applied again on each move.
    pressPan = pan;
    pressTilt = tilt;
    if (renderer)
        renderer->setInvalid();
    viewTurned = true;
    cursor(multiRow() && sideways ? 4 : 3);
    redrawAll(redraw);
}

// Serves both hover and drag. Without a button it shows which edge could be caught; with the left
// button it moves the edge that flatDown stored in cropEdge.
bool Mouse3DHandler::cropMove2D(int x, int y, int keys)
{
    status(QObject::tr("Sie können an den Kanten die Größe des auszuschneidenden Bereichs ändern."));
    PanoramaMultiRow* doc = multiRow();
    if (!renderer3D() || !doc)
        return false;
    Flat F = flat();
    _tpointd A0, A1, B0, B1;
    Renderer2D::getCropBand(doc, props, F.width, F.height, &A0, &A1, 0);
    Renderer2D::getCropBand(doc, props, F.width, F.height, &B0, &B1, 2);
    const bool left = keys & 4, right = keys & 8;
    if (!left && !right) {
        // The same hit test as in flatDown; the two must agree, or the cursor would promise an
        // edge that a press does not catch.
        if (B1.x == B0.x)
            B0.x += 1;
        const int top = int(B1.y), bottom = int(A0.y), l = int(B1.x), r = int(B0.x);
        int kind = 1;
        if ((std::abs(y - top) <= 3 && B1.x - 3 <= x && x <= B0.x + 3) ||
            (std::abs(y - bottom) <= 3 && A0.x - 3 <= x && x <= A1.x + 3))
            kind = 5;
        else if ((std::abs(x - l) <= 3 && B1.y - 3 <= y && y <= A0.y + 3) ||
                 (std::abs(x - r) <= 3 && B0.y - 3 <= y && y <= A1.y + 3))
            kind = 4;
        cursor(kind);
        // Forgets the edge of a finished drag, so that a later drag cannot move it without a new
        // press on an edge.
        cropEdge = -1;
        return false;
    }
    if (!left)
        return false;
    // The drag began beside the edges, so it moves nothing even when it crosses one.
    if (cropEdge < 0) {
        cursor(1);
        return false;
    }
    // Left and right edges (0 and 1) follow x, upper and lower ones (2 and 3) follow y.
    Renderer2D::moveCropBand(doc, props, cropEdge < 2 ? x : y, cropEdge, F.width, F.height);
    // Both toolbox callbacks are optional, so each is tested before it is called.
    if (panoInterface.toolboxVisible && panoInterface.toolboxVisible() && panoInterface.toolboxUpdate)
        panoInterface.toolboxUpdate();
    cursor(cropEdge < 2 ? 4 : 5);
    return true;
}
