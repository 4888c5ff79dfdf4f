/*
 * Turns mouse input into work for one of three views, chosen afresh on each event by tab(): 0 is
 * the thumbnail overview, 1 the 3D view, and other values the flat view. A press records the press
 * point, the grabbed angles and the drag action in shared fields, and a release resets the press
 * point. In the 3D view a timer turns the camera, at a speed set by the pointer's distance from
 * the press point. Selection lives in the editor's current index, the images' selected flags and
 * the image manager's row, which the handlers have to keep in step.
 */
#include "app/views/mouse_handler_3d.h"

#include "app/imagemanager/image_manage_widget.h"
#include "app/imagemanager/im_tree_widget.h"
#include "app/shell/custom_events.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handler_3d_math.h"
#include "app/views/mouse_handlers_grab.h"
#include "app/views/renderer_3d.h"
#include "app/views/thumbnail_renderer.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/geometry/image_distortion.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/imaging/host/debug_message.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace cbl;
using namespace cbl::view3d;

RenderTimer::RenderTimer(Mouse3DHandler* o) : owner(o), timer(new QTimer)
{
    // About 50 ticks a second. turnTick measures the time that really passed, so late ticks make a
    // turn less smooth but not slower.
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, this, &RenderTimer::eTimerUpdate);
}

RenderTimer::~RenderTimer()
{
    timer->stop();
    delete timer;
}

// QTimer reports the id -1 while it is stopped.
bool RenderTimer::running() const { return timer->timerId() != -1; }

void RenderTimer::eTimerUpdate()
{
    if (owner)
        owner->turnTick();
}

// A steady clock does not jump when the system time is changed, which would otherwise show up as a
// jump of the view.
int64_t Mouse3DHandler::steadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The press and turnTick both read the time through this pointer, so a replacement must count in
// milliseconds as well.
int64_t (*Mouse3DHandler::clock)() = &Mouse3DHandler::steadyMilliseconds;

Mouse3DHandler::Mouse3DHandler(MDIChildWin* w, PanoramaProject* p, DisplayProps* d, PreviewRenderer* r)
    : BaseMouseHandler(d, r, p, p ? p->document : nullptr, w)
{
    clearSelection();
    renderTimer = new RenderTimer(this);
    dragSource = -1;
}

// The timer calls back through a plain pointer to this handler, so it must not outlive it.
Mouse3DHandler::~Mouse3DHandler() { delete renderTimer; }

void Mouse3DHandler::EditMode(int m)
{
    // Numbers other than these five become 0. The selection goes too, because the current index
    // counts connected images in modes 3 and 4 but layers in mode 8, and an old index would point
    // into the wrong list.
    mode = m == 3 || m == 4 || m == 5 || m == 7 || m == 8 ? m : 0;
    clearSelection();
}

// ---- access to the document, its views and the dock ----

PanoramaMultiRow* Mouse3DHandler::multiRow() const
{
    // Null tells callers that the document has neither an overview nor a 3D view.
    return document && document->panoramaType == 2 ? dynamic_cast<PanoramaMultiRow*>(document) : nullptr;
}

Renderer3D* Mouse3DHandler::renderer3D() const { return dynamic_cast<Renderer3D*>(renderer); }

VirtualCamera* Mouse3DHandler::camera() const
{
    Renderer3D* r = renderer3D();
    if (!r)
        return nullptr;
    // The view fills the viewport; its size is needed before the first paint as well.
    const QSize v = viewportSize();
    // A viewport without area leaves the camera's last size in place.
    if (v.width() > 0 && v.height() > 0) {
        r->camera.width = v.width();
        r->camera.height = v.height();
    }
    return &r->camera;
}

ThumbnailRenderer* Mouse3DHandler::overview() const
{
    Renderer3D* r = renderer3D();
    return r ? r->thumbnails.get() : nullptr;
}

int Mouse3DHandler::tab() const
{
    // Documents that are not multi-row have just the flat view, whatever their status says.
    if (!multiRow())
        return 2;
    return document->status ? document->status->mainView : 0;
}

// Splits the overview's behaviour: before this state a press selects and a drag reorders,
// afterwards a drag places loose images and a double click opens the keypoint editor.
bool Mouse3DHandler::aligned() const { return document && document->status && document->status->stitchState >= 5; }

int Mouse3DHandler::current() const { return project && project->editor ? project->editor->current : -1; }

void Mouse3DHandler::setCurrent(int index) const
{
    if (project && project->editor)
        project->editor->current = index;
}

void Mouse3DHandler::clearManagerRow() const
{
    if (!project || !project->document || !window || !window->imageManager || !window->imageManager->isVisible())
        return;
    ImageManageWidget* dock = window->imageManager;
    IMTreeWidget* tree = dock->imageTree;
    if (!tree || !tree->currentIndex().isValid())
        return;
    // The dock's own selection slot would answer the change.
    const bool was = dock->syncing;
    dock->syncing = true;
    tree->setCurrentIndex(QModelIndex());
    // The former value is put back, not false, so that a caller already holding the flag keeps it.
    dock->syncing = was;
}

void Mouse3DHandler::focusManager(int row) const
{
    if (project && project->document && window && window->imageManager && window->imageManager->isVisible())
        window->imageManager->setFocus(row);
}

void Mouse3DHandler::clearSelection() const
{
    if (window)
        window->deselectAll();
    if (project && project->document) {
        clearManagerRow();
        setCurrent(-1);
    }
}

void Mouse3DHandler::updateSelection() const
{
    if (window)
        window->updateImgManagerSelection();
}

// Goes by pointer because the two lists have separate orders: if connectedImages[0] is images[3],
// 0 gives 3. An index out of range or an image missing from the list gives -1.
int Mouse3DHandler::connectedToImage(int connected) const
{
    PanoramaMultiRow* doc = multiRow();
    if (!doc || connected < 0 || connected >= int(doc->connectedImages.size()))
        return -1;
    const auto it = std::find(doc->images.begin(), doc->images.end(), doc->connectedImages[size_t(connected)]);
    return it == doc->images.end() ? -1 : int(it - doc->images.begin());
}

bool Mouse3DHandler::isLoose(int image) const
{
    const ThumbnailRenderer* ov = overview();
    return ov && std::find(ov->looseImages.begin(), ov->looseImages.end(), image) != ov->looseImages.end();
}

int Mouse3DHandler::linkAt(int x, int y) const
{
    ThumbnailRenderer* ov = overview();
    if (!ov)
        return -1;
    // Entries past labelCount are ignored even when the vector still holds them.
    const int n = std::min(ov->labelCount, int(ov->labels.size()));
    // Runs backwards so that the later label wins where boxes overlap; a box's edges count as
    // inside.
    for (int l = n - 1; l >= 0; --l) {
        const _trect& b = ov->labels[size_t(l)].box;
        if (b.left <= x && x <= b.right && b.top <= y && y <= b.bottom)
            return l;
    }
    return -1;
}

void Mouse3DHandler::stopTimer()
{
    if (renderTimer && renderTimer->running())
        renderTimer->timer->stop();
}

void Mouse3DHandler::startTurn()
{
    if (props)
        props->hoverImage = -1;
    if (document && document->layerImages)
        document->layerImages->hoverLayer = -1;
    // Calling start() on a running QTimer would begin its interval again, so a running one is left
    // alone.
    if (renderTimer && !renderTimer->running())
        renderTimer->timer->start();
    cursor(3);
}

// ---- presses ----

namespace {

// A thumbnail rectangle of the overview in window pixels joins the running union.
void addToUnion(_trect& u, _trect r, int sx, int sy)
{
    // Thumbnail positions ignore scrolling; taking the scroll offset away gives window pixels. The
    // rectangle is a copy, so the caller's is not moved.
    trectTranslate(r, -sx, -sy);
    u.left = std::min(u.left, r.left);
    u.top = std::min(u.top, r.top);
    u.right = std::max(u.right, r.right);
    u.bottom = std::max(u.bottom, r.bottom);
}

void finishUnion(_trect& u)
{
    // right is still 0 when nothing was added or all of it lies left of the window, and the result
    // is then an empty rectangle. Otherwise the sides get 2 pixels of margin: 30 to 130 becomes 28
    // to 132.
    if (u.right == 0) {
        u = {0, 0, 0, 0};
        return;
    }
    u.left -= 2;
    u.right += 2;
}

} // namespace

void Mouse3DHandler::ButtonDown(int x, int y, _trect& redraw, int keys, int button)
{
    // The overlay is asked first, so that a press it takes does not also change the selection
    // beneath it.
    if (overlayPress(x, y, redraw, button) || !props || !document)
        return;
    switch (tab()) {
    case 0:
        overviewDown(x, y, redraw, keys, button);
        return;
    case 1: {
        bool changed = false;
        sphericalDown(x, y, redraw, button, changed);
        // The turn's time starts here. Without this the first tick would count all the time since
        // the previous turn and throw the view round.
        lastTickTime = clock();
        if (changed)
            redrawAll(redraw);
        return;
    }
    default: {
        bool changed = false;
        flatDown(x, y, redraw, button, changed);
        if (changed)
            redrawAll(redraw);
        return;
    }
    }
}

void Mouse3DHandler::overviewDown(int x, int y, _trect& redraw, int keys, int button)
{
    PanoramaMultiRow* doc = multiRow();
    ThumbnailRenderer* ov = overview();
    if (button != 1 || !doc || !ov)
        return;
    props->pressX = props->mouseX = x;
    props->pressY = props->mouseY = y;
    // Inverted on purpose: the first rectangle added replaces the left and top sides, and
    // finishUnion recognises the untouched right side.
    _trect u{10000, 10000, 0, 0};
    const int hit = ov->hitsThumb(x, y, doc, props);
    const int before = current();
    bool changed = false;
    // Here a press just moves the current image. The selected flags stay as they are, and the
    // reported redraw area is empty.
    if (aligned()) {
        setCurrent(hit);
        focusManager(hit);
        changed = hit != before;
    } else {
        std::vector<InputImage*>& images = doc->images;
        const int n = int(images.size());
        // The flags as they were before the press. The Shift and Control rules below read them
        // after flags have changed, and the final loop compares against them to find the
        // thumbnails to repaint.
        std::vector<bool> was(static_cast<size_t>(n), false);
        for (int i = 0; i < n; ++i)
            was[size_t(i)] = images[size_t(i)] && images[size_t(i)]->selected;
        auto select = [&](int i, bool on) {
            if (i >= 0 && i < n && images[size_t(i)])
                images[size_t(i)]->selected = on;
        };
        // Bit 1 is Shift and bit 2 is Control; Shift wins when both are held over an image.
        const bool shift = keys & 1, control = keys & 2;
        if (hit < 0 || hit >= n) {
            clearManagerRow();
            setCurrent(-1);
            // With Shift the range reaches no image: every image is deselected, as without keys.
            if (!control || shift)
                for (int i = 0; i < n; ++i)
                    select(i, false);
        } else if (shift) {
            // The range starts at the current image if that was selected, otherwise at the pressed
            // one: current 2 and a press on 5 selects 2 to 5 and deselects the rest. The current
            // image does not move, so the next Shift press measures from the same anchor.
            int anchor = std::max(0, before);
            if (anchor >= n || !was[size_t(anchor)])
                anchor = hit;
            const int lo = std::min(anchor, hit), hi = std::max(anchor, hit);
            for (int i = 0; i < n; ++i)
                select(i, i >= lo && i <= hi);
        } else {
            if (control) {
                // Control toggles this one image and leaves the others alone. Switching it off
                // also leaves no current image.
                select(hit, !was[size_t(hit)]);
                if (was[size_t(hit)]) {
                    clearManagerRow();
                    setCurrent(-1);
                } else {
                    focusManager(hit);
                    setCurrent(hit);
                }
            } else {
                select(hit, true);
                focusManager(hit);
                setCurrent(hit);
                // A press on a selected image keeps the others for dragging them together.
                if (!was[size_t(hit)])
                    for (int i = 0; i < n; ++i)
                        if (i != hit)
                            select(i, false);
            }
            // The image that was current is repainted even when its selected flag stays the same,
            // since it has stopped being the current one.
            if (before >= 0 && before < n && before != hit)
                addToUnion(u, ov->getThumbPosition(doc, before, 4), scrollX(), scrollY());
        }
        bool any = false;
        for (int i = 0; i < n; ++i) {
            const bool now = images[size_t(i)] && images[size_t(i)]->selected;
            any = any || now;
            // The pressed image joins the repaint even if its flag did not change, for it may have
            // become current.
            if (now != was[size_t(i)] || i == hit) {
                addToUnion(u, ov->getThumbPosition(doc, i, 4), scrollX(), scrollY());
                changed = changed || now != was[size_t(i)];
            }
        }
        // With nothing selected there must be no current image either, or a later drag would start
        // from it.
        if (!any) {
            clearManagerRow();
            setCurrent(-1);
        }
        changed = changed || current() != before;
        // Read once the current index is final. After a press on empty space it is -1, and
        // overviewUp then reorders nothing.
        dragSource = current();
    }
    finishUnion(u);
    redraw = u;
    if (changed) {
        if (panoInterface.updateControls)
            panoInterface.updateControls();
        updateSelection();
    }
}

// The number returned is more than a cursor: imagePressed takes 8 as a turn and 3 as a move, while
// 0 and 2 set no new drag action. Changing a number here changes what a drag does.
int Mouse3DHandler::imageCursor(InputImage* image, double ix, double iy) const
{
    if (!image)
        return 2;
    if (mode == 4)
        return 0;
    const tImageDimension& d = image->dimension(inputWorking);
    return grab::zone(ix, iy, d.width, d.height) == grab::kTurn ? 8 : 3;
}

void Mouse3DHandler::pressOnImage(int k, bool valid, double qx, double qy, bool& changed)
{
    pressImageX = qx;
    pressImageY = qy;
    if (k != current()) {
        setCurrent(k);
        changed = true;
        // k counts connected images but the manager's rows follow the full list, so the index is
        // converted first.
        if (valid)
            focusManager(connectedToImage(k));
    }
}

void Mouse3DHandler::imagePressed(InputImage* image, int k, double ix, double iy)
{
    const int shape = imageCursor(image, ix, iy);
    if (shape == 8 || shape == 3)
        dragAction = shape == 8 ? grab::kTurn : grab::kMove;
    cursor(shape);
    if (panoInterface.toolboxSetOverlap)
        panoInterface.toolboxSetOverlap(image ? k : -1, 0, 0);
}

// Stores the projection as it was at the press. Without an image the values of the last grab
// remain.
void Mouse3DHandler::grabImage(InputImage* image)
{
    if (!image)
        return;
    pressYaw = image->projection.yaw;
    pressPitch = image->projection.pitch;
    pressRoll = image->projection.roll;
    pressFov = image->projection.hFov;
}

// The caller must have checked k, because the list is indexed directly. A layer that is not 3D
// reuses the roll and field of view fields for its angle and size, and leaves the yaw and pitch
// fields alone.
void Mouse3DHandler::grabLayer(int k)
{
    const _LayerImage& layer = document->layerImages->list[size_t(k)];
    if (layer.is3D && layer.image) {
        grabImage(layer.image);
    } else {
        pressRoll = layer.angle;
        pressFov = layer.size;
    }
}

void Mouse3DHandler::sphericalDown(int x, int y, _trect&, int button, bool& changed)
{
    props->mouseX = x;
    props->mouseY = y;
    // Pointer and press point start out equal, so turnTick sees no distance and the view rests
    // until the pointer moves.
    pointerX = x;
    pointerY = y;
    PanoramaMultiRow* doc = multiRow();
    VirtualCamera* cam = camera();
    if (!doc || !cam)
        return;
    const QSize v = viewportSize();
    const bool editing = mode == 3 || mode == 4 || mode == 8;
    if (button == 1 && (mode == 3 || mode == 4)) {
        std::vector<InputImage*>& connected = doc->connectedImages;
        double ix = 0, iy = 0, qx = 0, qy = 0;
        const int k = cam->getImageAt(connected, inputWorking, x, y, &ix, &iy, &qx, &qy, v.width(), v.height(),
                                      true, false);
        const bool valid = k >= 0 && k < int(connected.size()) && connected[size_t(k)];
        pressOnImage(k, valid, qx, qy, changed);
        directionAngles(cam->pixelToDirection({double(x), double(y)}), pressPan, pressTilt);
        if (valid) {
            grabImage(connected[size_t(k)]);
            // Reduces the selection to the pressed image. This happens on a hit; a press beside
            // the images leaves the flags alone.
            for (InputImage* image : doc->images)
                if (image)
                    image->selected = image == connected[size_t(k)];
        }
        updateSelection();
        imagePressed(valid ? connected[size_t(k)] : nullptr, k, ix, iy);
    } else if (button == 1 && mode == 8 && doc->layerImages) {
        LayerImages& layers = *doc->layerImages;
        const bool spherical = doc->sphericalLayout;
        double px = 0, py = 0, px2 = 0, py2 = 0;
        const int k = layers.getImageAt3D(cam, x, y, &px, &py, &px2, &py2, v.width(), v.height(), spherical, false,
                                          false, spherical ? 2.0 : kCylinderAspect);
        const bool valid = k >= 0 && k < int(layers.list.size());
        pressImageX = px;
        pressImageY = py;
        if (k != current()) {
            setCurrent(k);
            changed = true;
            focusManager(k);
        }
        directionAngles(cam->pixelToDirection({double(x), double(y)}), pressPan, pressTilt);
        if (valid)
            grabLayer(k);
        // Runs without a hit too: k is then -1, matches no layer and so deselects all the layers'
        // images.
        for (size_t i = 0; i < layers.list.size(); ++i)
            if (layers.list[i].image)
                layers.list[i].image->selected = int(i) == k;
        updateSelection();
        // valid has to be tested first, since k may be -1 and would index outside the list. A
        // layer without pixels has no zones to look up and can just be moved.
        if (!valid || !hasPixels(layers.list[size_t(k)].image, inputFull)) {
            cursor(valid ? 3 : 2);
            dragAction = grab::kMove;
        } else {
            _LayerImage& layer = layers.list[size_t(k)];
            const tImageDimension& d = layer.image->dimension(inputFull);
            // The place inside the layer picks the action: a turn, a resize with a cursor to suit
            // the edge, or a plain move.
            dragAction = grab::zone(px, py, d.width, d.height);
            if (dragAction == grab::kTurn)
                cursor(8);
            else if (dragAction == grab::kResize)
                cursor(LayerImages::getSizeCursorType3D(cam, px, py, &layer, spherical));
            else
                cursor(3);
        }
        if (panoInterface.toolboxSetOverlap)
            panoInterface.toolboxSetOverlap(valid ? k : -1, 0, 0);
    } else if (button == 1) {
        if (window)
            window->deselectAll();
    } else if (!editing && window) {
        window->deselectAll();
    }
    // Button 2 turns the view in each mode, button 1 just outside the editing modes 3, 4 and 8,
    // where it grabs images or layers instead.
    if (button == 2 || (button == 1 && !editing))
        startTurn();
}

// ---- releases ----

void Mouse3DHandler::ButtonUp(int x, int y, _trect& redraw, int, int button)
{
    if (overlayRelease() || !props || !document)
        return;
    const int t = tab();
    if (t == 0) {
        if (button == 1)
            overviewUp(x, y, redraw);
        return;
    }
    // The timer has to be off while the press point holds the no-press marker, which turnTick
    // would otherwise read as an enormous distance.
    stopTimer();
    props->mouseX = props->mouseY = DisplayProps::kNoPress;
    if (t == 2) {
        props->pressX = props->pressY = DisplayProps::kNoPress;
        cropEdge = -1;
    }
    cursor(1);
    // The thumbnail is refreshed once at the end of a turn, not on each tick.
    if (viewTurned && panoInterface.updateThumbnail)
        panoInterface.updateThumbnail();
    viewTurned = false;
}

void Mouse3DHandler::overviewUp(int x, int y, _trect& redraw)
{
    props->pressX = props->pressY = props->mouseX = props->mouseY = DisplayProps::kNoPress;
    PanoramaMultiRow* doc = multiRow();
    ThumbnailRenderer* ov = overview();
    // The permission to reorder covers both outcomes below, moving images and placing a loose one.
    if (doc && ov && project && project->editor && project->editor->allowReorder) {
        if (panoInterface.updateControls)
            panoInterface.updateControls();
        props->UpdateScrollBars();
        if (!aligned()) {
            const int d = ov->hitsThumb(x, y, doc, props);
            if (d >= 0 && dragSource >= 0 && d != dragSource) {
                // Dragging forwards passes the position after the image dropped on: from 1 onto 4
                // gives 5, while from 4 onto 1 gives 1.
                project->editor->insertSelectedAt(dragSource < d ? d + 1 : d);
                redrawAll(redraw);
                if (window && window->imageManager && window->imageManager->isVisible()) {
                    window->imageManager->rearrangeItems();
                    updateSelection();
                }
            }
        } else {
            // Must come before the current index is cleared, because dropLoose takes the dragged
            // image from it.
            dropLoose(x, y, redraw);
            clearManagerRow();
            setCurrent(-1);
        }
    }
    dragSource = -1;
    cursor(1);
}

void Mouse3DHandler::dropLoose(int x, int y, _trect& redraw)
{
    PanoramaMultiRow* doc = multiRow();
    ThumbnailRenderer* ov = overview();
    if (linkAt(x, y) >= 0)
        return;
    const int d = ov->hitsThumb(x, y, doc, props);
    const int s = current();
    const int n = int(doc->images.size());
    // Goes on only when a loose image is dropped on one that is not loose. That also rules out
    // dropping an image on itself, so the copying below works on two separate projections.
    if (d < 0 || d >= n || s < 0 || s >= n || isLoose(d) || !isLoose(s) || !doc->images[size_t(d)] ||
        !doc->images[size_t(s)])
        return;
    // This is the dragged image: it receives the projection of the image it was dropped on.
    InputImage* target = doc->images[size_t(s)];
    const tImageProjection& from = doc->images[size_t(d)]->projection;
    tImageProjection& to = target->projection;
    to.yaw = from.yaw;
    to.pitch = from.pitch;
    to.roll = from.roll;
    to.hFov = from.hFov;
    to.viewpointYaw = from.viewpointYaw;
    to.viewpointPitch = from.viewpointPitch;
    to.viewpoint2 = from.viewpoint2;
    to.viewpointX = from.viewpointX;
    to.viewpointY = from.viewpointY;
    to.viewpointZ = from.viewpointZ;
    to.viewpoint6 = from.viewpoint6;
    to.viewpoint7 = from.viewpoint7;
    // Each image keeps a distortion of its own. Sharing the pointer would let the next delete here
    // free the other image's data.
    delete to.distortion;
    to.distortion = from.distortion ? new VXRegistration::ImageDistortion(from.distortion) : nullptr;
    std::vector<InputImage*>& connected = doc->connectedImages;
    // An image already in the list is not added again, so its index there stays unique.
    if (std::find(connected.begin(), connected.end(), target) == connected.end())
        connected.push_back(target);
    // The thumbnail positions follow the connected images, so they are recomputed now that the
    // list and the projection have changed.
    ov->updateCloudThumbPositions(doc);
    doc->SizeUpdate();
    redrawAll(redraw);
    const int image = connectedToImage(int(connected.size()) - 1);
    // Posted instead of sent, so it is handled after this release has finished; Qt then deletes
    // the event.
    if (window)
        QCoreApplication::postEvent(window, new OpenImgAlignEvent(image));
}

void Mouse3DHandler::ButtonDblClick(int x, int y, _trect&)
{
    PanoramaMultiRow* doc = multiRow();
    ThumbnailRenderer* ov = overview();
    if (!doc || !ov || tab() != 0 || !aligned() || !props)
        return;
    // A double click inside an active overlay belongs to the overlay and opens nothing.
    if (const TooltipWindow* panel = overlay(); panel && panel->active && panel->inHitArea(x, y))
        return;
    int first = -1, second = -1;
    const int l = linkAt(x, y);
    if (l >= 0) {
        // Labels store indices of connected images. One that cannot be converted gives -1, which
        // is raised to 0, the first image.
        first = std::max(0, connectedToImage(ov->labels[size_t(l)].first));
        second = std::max(0, connectedToImage(ov->labels[size_t(l)].second));
    } else {
        // A click on a thumbnail names one image; the second stays -1.
        first = ov->hitsThumb(x, y, doc, props);
        if (first < 0)
            return;
    }
    if (window)
        QCoreApplication::postEvent(window, new KeypointEditorEvent(first, second));
}

// ---- wheel, leave, focus, timer ----

namespace {

void limitCamera(VirtualCamera& c)
{
    // One remainder instead of a loop of steps: a far turn cannot stall the view.
    if (std::isfinite(c.yaw) && (c.yaw < 0 || c.yaw > 360)) {
        // 725 becomes 5 and -30 becomes 330, while exactly 360 is left as it is.
        c.yaw = std::fmod(c.yaw, 360.0);
        if (c.yaw < 0)
            c.yaw += 360.0;
    }
    c.pitch = std::clamp(c.pitch, -90.0, 90.0);
    // The upper limit is applied last and wins if the two limits ever cross.
    c.fov = std::max(c.fov, c.fovMin);
    c.fov = std::min(c.fov, c.fovMax);
}

} // namespace

void Mouse3DHandler::Wheel(int, int, _trect& redraw, int modifiers, int delta)
{
    if (!props || !document)
        return;
    switch (tab()) {
    case 1:
        if (VirtualCamera* cam = camera()) {
            if (delta != 0) {
                // Zooms by a factor, so a step in and an equal step out cancel: a delta of 120
                // gives 1.048 and takes a field of view of 50 to about 47.7.
                const double f = 1.0 + std::abs(delta) / 2500.0;
                if (delta < 0)
                    cam->fov *= f;
                else
                    cam->fov /= f;
                limitCamera(*cam);
            }
            redrawAll(redraw);
        }
        return;
    case 0:
        if (!overview())
            return;
        debug_message("shift state %d ", modifiers);
        if (!(modifiers & 2)) {
            // A delta of 120 scrolls up by 12 pixels.
            scrollTo(false, scrollY() - delta / 10);
        } else if (PanoMain && PanoMain->viewSlider) {
            // Control moves the size slider one page for each 120 of delta. Smaller deltas divide
            // to 0 and are raised to one step in their direction, so that fine wheels work too.
            int n = delta / 120;
            if (n == 0)
                n = delta >= 0 ? 1 : -1;
            QSlider* slider = PanoMain->viewSlider;
            slider->setValue(slider->value() + n * slider->pageStep());
        }
        redrawAll(redraw);
        return;
    default:
        wheelZoom(delta);
        return;
    }
}

void Mouse3DHandler::MouseLeave(_trect& redraw)
{
    if (!props || !document || tab() == 0)
        return;
    // Noted before the marks are cleared, so that leaving a view without a hover mark costs no
    // repaint.
    const bool hovered = props->hoverImage != -1 || (document->layerImages && document->layerImages->hoverLayer != -1);
    props->hoverImage = -1;
    if (document->layerImages)
        document->layerImages->hoverLayer = -1;
    if (hovered)
        redrawAll(redraw);
}

void Mouse3DHandler::Deactivate(_trect&)
{
    // The release that would end a turn may go elsewhere once the focus is lost, and the timer
    // would keep turning the view.
    stopTimer();
    if (document && tab() == 0)
        dragSource = -1;
}

void Mouse3DHandler::turnTick()
{
    if (!multiRow() || tab() != 1 || !props)
        return;
    // 64 bits: after a release the press point holds the no-press marker.
    const int64_t ox = int64_t(props->mouseX) - pointerX, oy = int64_t(props->mouseY) - pointerY;
    const int64_t now = clock();
    const double dt = std::max<int64_t>(0, now - lastTickTime) / 1000.0;
    // Updated even when the pointer rests at the press point; otherwise the first movement would
    // be charged for the whole pause.
    lastTickTime = now;
    VirtualCamera* cam = camera();
    if (cam && (ox != 0 || oy != 0)) {
        // The speed is a tenth of a degree per second for each pixel of distance: with the pointer
        // 50 pixels right of the press point, a 20 ms tick adds 0.1 degrees of yaw.
        cam->pitch += double(oy) / 10.0 * dt;
        cam->yaw -= double(ox) / 10.0 * dt;
        limitCamera(*cam);
        // Tells ButtonUp that the thumbnail is out of date.
        viewTurned = true;
    }
    if (window && window->canvas)
        window->canvas->viewport()->update();
}
