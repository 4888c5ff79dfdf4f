/*
 * Handles selection and drag reordering in the strip of thumbnails. ButtonDown changes the
 * selected flags and the editor's current image, MouseMove turns a drag into a drop position kept
 * in props->dropIndex, and ButtonUp carries out the move. Touched rectangles are collected on the
 * way and handed back as one repaint area. When the selection changes, the controls and the image
 * manager are told after the document is up to date.
 */
#include "app/views/mouse_handlers.h"

#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/views/display_props.h"
#include "app/views/preview_renderer.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QObject>

#include <algorithm>
#include <cstdlib>

namespace cbl {

namespace {

// The rectangles an event touched; nothing until the first add.
struct RedrawAccumulator {
    // Starts inside out, so the first add replaces all four edges. A right edge still at 0 tells
    // finish that nothing was added.
    _trect r{10000, 10000, 0, 0};
    void add(const _trect& a)
    {
        r.left = std::min(r.left, a.left);
        r.top = std::min(r.top, a.top);
        r.right = std::max(r.right, a.right);
        r.bottom = std::max(r.bottom, a.bottom);
    }
    // A little wider than the thumbnails for their frames; empty when nothing was added.
    void finish(_trect& redraw) const
    {
        redraw = r;
        if (redraw.right == 0) {
            redraw.left = redraw.top = 0;
            return;
        }
        redraw.left -= 2;
        redraw.right += 2;
    }
};

// Right and bottom are exclusive, so a point on the border of two touching thumbnails belongs to
// one of them.
bool contains(const _trect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

} // namespace

std::vector<_trect> ImgSelectMouseHandler::positions() const
{
    std::vector<_trect> r(document ? document->images.size() : 0);
    if (!r.empty())
        PreviewRenderer::getImgSelectPositions(r.data(), document, props);
    return r;
}

bool ImgSelectMouseHandler::hasImage(int i) const
{
    // The list may hold null entries, so the index check alone is not enough before a dereference.
    return document && i >= 0 && i < int(document->images.size()) && document->images[size_t(i)];
}

bool ImgSelectMouseHandler::selectedImage(int i) const { return hasImage(i) && document->images[size_t(i)]->selected; }

int ImgSelectMouseHandler::currentImage() const { return project && project->editor ? project->editor->current : -1; }

void ImgSelectMouseHandler::setCurrent(int i) const
{
    if (project && project->document && project->editor)
        project->editor->current = i;
}

void ImgSelectMouseHandler::focusManager(int row) const
{
    if (project && project->document && window && window->imageManager && window->imageManager->isVisible())
        window->imageManager->setFocus(row);
}

void ImgSelectMouseHandler::clearManagerRow() const
{
    if (!project || !project->document || !window || !window->imageManager || !window->imageManager->isVisible())
        return;
    IMTreeWidget* tree = window->imageManager->imageTree;
    if (tree && tree->currentIndex().isValid())
        tree->setCurrentIndex(QModelIndex());
}

_trect ImgSelectMouseHandler::markerBand(const std::vector<_trect>& r, int m) const
{
    const int count = int(r.size());
    // Position m is the gap before thumbnail m, and m equal to the count is the gap after the
    // last. r must not be empty when m is above 0.
    const int mx = m <= 0 ? 0 : m < count ? r[size_t(m)].left - 8 : r[size_t(count - 1)].right + 2;
    // Called without an array, the function returns a packed size whose upper 32 bits are the
    // layout height.
    const int layoutHeight = int(PreviewRenderer::getImgSelectPositions(nullptr, document, props) >> 32);
    const int vs = scrollY();
    return {mx - 3, 4 - vs, mx + 4, layoutHeight - 4 - vs};
}

void ImgSelectMouseHandler::ButtonDown(int x, int y, _trect& redraw, int keys, int button)
{
    if (overlayPress(x, y, redraw, button) || button != 1 || !props || !document || document->images.empty())
        return;
    // -1 means that no drop position exists yet; ButtonUp moves images only when this has changed.
    props->dropIndex = -1;
    props->pressX = props->mouseX = x;
    props->pressY = props->mouseY = y;
    const std::vector<_trect> R = positions();
    const int count = int(R.size());
    const bool shift = keys & 1, control = keys & 2;
    RedrawAccumulator acc;
    bool changed = false;
    // Remembered before setCurrent below, so the previous current thumbnail can be repainted too.
    const int before = currentImage();
    int c = -1;
    // With shift the press only looks up the thumbnail here; the range further down sets the
    // flags.
    if (shift) {
        for (int i = count - 1; i >= 0 && c < 0; --i)
            if (hasImage(i) && contains(R[size_t(i)], x, y))
                c = i;
    } else {
        for (int i = 0; i < count; ++i) {
            if (!hasImage(i) || !contains(R[size_t(i)], x, y))
                continue;
            InputImage* image = document->images[size_t(i)];
            acc.add(R[size_t(i)]);
            image->selected = control ? !image->selected : true;
            if (image->selected) {
                focusManager(i);
                setCurrent(i);
            } else {
                clearManagerRow();
                setCurrent(-1);
            }
            if (before >= 0 && before < count && before != i)
                acc.add(R[size_t(before)]);
            changed = true;
            c = i;
        }
    }
    // A click beside the thumbnails clears the current image, but shift or control keeps the
    // selected flags.
    if (c == -1) {
        clearManagerRow();
        setCurrent(-1);
        if (!shift && !control) {
            for (int j = 0; j < count; ++j) {
                acc.add(R[size_t(j)]);
                if (hasImage(j))
                    document->images[size_t(j)]->selected = false;
            }
            changed = count > 0;
        }
    } else if (!shift && !control) {
        for (int j = 0; j < count; ++j)
            if (j != c) {
                acc.add(R[size_t(j)]);
                if (hasImage(j))
                    document->images[size_t(j)]->selected = false;
                changed = true;
            }
    } else if (shift) {
        // The range runs from the current image to the clicked one: current 2 and a shift click on
        // 5 select 2 to 5 and deselect the rest. If the current image is not selected, only the
        // clicked one remains. The current image is not changed, so a further shift click starts
        // from the same end.
        int a = currentImage();
        if (a < 0 || a >= count)
            a = 0;
        if (!selectedImage(a))
            a = c;
        const int lo = std::min(a, c), hi = std::max(a, c);
        for (int j = 0; j < count; ++j) {
            if (!hasImage(j))
                continue;
            InputImage* image = document->images[size_t(j)];
            const bool inRange = j >= lo && j <= hi;
            if (image->selected != inRange) {
                image->selected = inRange;
                acc.add(R[size_t(j)]);
                changed = true;
            }
        }
    }
    bool any = false;
    for (int j = 0; j < count && !any; ++j)
        any = selectedImage(j);
    // A control click may have removed the last selected image, and then no image may stay
    // current.
    if (!any) {
        clearManagerRow();
        setCurrent(-1);
    }
    acc.finish(redraw);
    if (changed) {
        if (panoInterface.updateControls)
            panoInterface.updateControls();
        if (window)
            window->updateImgManagerSelection();
    }
}

void ImgSelectMouseHandler::MouseMove(int x, int y, _trect& redraw, int keys)
{
    if (overlayHover(x, y))
        return;
    status(QObject::tr("Mehrere Bilder durch linke Maustaste + Umschalt- oder Strg-Taste markieren"));
    cursor(2);
    if (!(keys & 4) || !props || !document || document->images.empty())
        return;
    if (!project || !project->editor || !project->editor->allowReorder)
        return;
    const std::vector<_trect> R = positions();
    const int count = int(R.size());
    int i = 0;
    // Only x is compared, so the drag goes on when the pointer leaves the strip upwards or
    // downwards.
    while (i < count && !(R[size_t(i)].left <= x && x < R[size_t(i)].right))
        ++i;
    if (i == count || !hasImage(i))
        return;
    const int width = R[size_t(i)].right - R[size_t(i)].left;
    // Small jitters during a click do not start a move: a thumbnail 160 wide needs more than 10
    // pixels from the stored press position.
    if (std::abs(x - props->mouseX) <= width / 16)
        return;
    // The right half means the gap after the thumbnail. With edges 100 and 260, x = 190 lies 90
    // pixels in, more than 80, so k is i + 1.
    const int k = x - R[size_t(i)].left > width / 2 ? i + 1 : i;
    const int old = props->dropIndex;
    props->dropIndex = k;
    RedrawAccumulator acc;
    bool changed = false;
    // First step of this drag. The thumbnail under the pointer is selected, because the control
    // key may have deselected it at the press and the move works on selected images.
    if (old == -1) {
        document->images[size_t(i)]->selected = true;
        if (currentImage() == -1 && project->document) {
            focusManager(i);
            setCurrent(i);
        }
        acc.add(R[size_t(i)]);
        changed = true;
    }
    if (old != k) {
        // The old marker's band is repainted as well, otherwise it would stay visible beside the
        // new one.
        if (old >= 0)
            acc.add(markerBand(R, old));
        acc.add(markerBand(R, k));
    }
    acc.finish(redraw);
    if (changed) {
        if (panoInterface.updateControls)
            panoInterface.updateControls();
        if (window)
            window->updateImgManagerSelection();
    }
}

void ImgSelectMouseHandler::ButtonUp(int, int, _trect& redraw, int, int button)
{
    if (overlayRelease() || button != 1 || !props)
        return;
    PanoramaEditorHelper* editor = project ? project->editor : nullptr;
    if (editor && editor->allowReorder) {
        if (props->dropIndex != -1) {
            editor->insertSelectedAt(props->dropIndex);
            redrawAll(redraw);
            if (window && window->imageManager && window->imageManager->isVisible()) {
                // The manager's rows are rearranged before its selection is updated, so the
                // selection refers to the new order.
                window->imageManager->rearrangeItems();
                window->updateImgManagerSelection();
            }
        }
        // Reset after the drop, so a later release without a drag does not move the images again.
        props->dropIndex = -1;
    }
    props->pressX = props->pressY = DisplayProps::kNoPress;
}

} // namespace cbl
