/*
 * Lets the mouse choose and shift overlaps of a single-row panorama, and choose the image for
 * brightness editing. Both handlers read the selection from the project editor's current index and
 * change it through the toolboxSetOverlap hook. An overlap drag runs from press to release: each
 * move adds the step since the last pointer position to the right image's overlap width and
 * vertical offset, then lays out the document again.
 */
#include "app/views/mouse_handlers.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/views/display_props.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QObject>

#include <algorithm>

namespace cbl {

namespace {

// Null stands for no document, an index out of range, an empty slot or an image without a working
// picture, so callers may pass -1 or one past the end.
const PanoImage* workImage(const PanoramaBase* doc, int i)
{
    if (!doc || i < 0 || i >= int(doc->images.size()) || !doc->images[size_t(i)])
        return nullptr;
    return doc->images[size_t(i)]->workImage;
}

int fullWidth(const PanoImage& p) { return p.width + p.cropLeft + p.cropRight; }

int clampInt(long long v, long long lo, long long hi) { return int(std::clamp(v, lo, hi)); }

} // namespace

int AlignMouseHandler::selectedOverlap() const
{
    const int sel = project && project->editor ? project->editor->current : -1;
    // Overlap k lies between images k and k + 1, so both need a working picture; the last image
    // starts no overlap.
    return workImage(document, sel) && workImage(document, sel + 1) ? sel : -1;
}

bool AlignMouseHandler::inOverlap(int k, int X, int Y) const
{
    const PanoImage* L = workImage(document, k);
    const PanoImage* R = workImage(document, k + 1);
    if (!L || !R)
        return false;
    const int top = std::max(L->positionY, R->positionY);
    const int bottom = std::min(L->positionY + L->height, R->positionY + R->height);
    // The overlap begins at the right image's left edge; vertically only the rows both images
    // share count.
    return X >= R->positionX && X <= R->positionX + R->overlapWidth && Y >= top && Y <= bottom;
}

int AlignMouseHandler::otherOverlapAt(int sel, int X, int Y) const
{
    for (int k = 0; k + 1 < int(document->images.size()); ++k)
        if (k != sel && inOverlap(k, X, Y))
            return k;
    return -1;
}

void AlignMouseHandler::ButtonDown(int x, int y, _trect& redraw, int, int button)
{
    if (overlayPress(x, y, redraw, button) || button != 1 || !props ||
        !dynamic_cast<singlerow::PanoramaSingleRow*>(document))
        return;
    const int X = panoramaX(x), Y = panoramaY(y);
    props->pressX = X;
    props->pressY = Y;
    const int sel = selectedOverlap();
    if (sel < 0)
        return;
    // The selected overlap is tested before the others, so it wins where two overlaps cover the
    // same point.
    if (inOverlap(sel, X, Y)) {
        dragging = true;
        return;
    }
    const int k = otherOverlapAt(sel, X, Y);
    if (k >= 0 && panoInterface.toolboxSetOverlap)
        panoInterface.toolboxSetOverlap(k, 1, 0);
}

void AlignMouseHandler::MouseMove(int x, int y, _trect&, int keys)
{
    if (overlayHover(x, y) || !props || !dynamic_cast<singlerow::PanoramaSingleRow*>(document))
        return;
    status(QObject::tr("Mit der Maus können Sie eine Überlappung markieren und die Lage korrigieren."));
    const int sel = selectedOverlap();
    if (sel < 0) {
        cursor(1);
        return;
    }
    const int X = panoramaX(x), Y = panoramaY(y);
    // Cursor 3 stays during a drag even when the pointer leaves the overlap, which the limits
    // below make possible.
    cursor(inOverlap(sel, X, Y) || dragging ? 3 : otherOverlapAt(sel, X, Y) >= 0 ? 0 : 1);
    if ((keys & 4) && dragging) {
        const PanoImage& L = *workImage(document, sel);
        // Both working pictures exist here: selectedOverlap returned an index only after checking
        // them.
        PanoImage& R = *document->images[size_t(sel) + 1]->workImage;
        const StitchSettings& s = globalConfig.stitch;
        const long long w = std::min(fullWidth(L), fullWidth(R));
        // Limits for a full width of 1000 with settings of 5 and 50 percent: minimum is min(16,
        // 50) = 16, maximum 500, so the overlap may be 17 to 500 wide.
        const long long minimum = std::min(16LL, s.minOverlap * w / 100);
        long long maximum = s.maxOverlap * w / 100;
        if (maximum <= minimum)
            maximum = minimum + 1;
        const long long v = s.maxVertOffset * (long long)std::min(L.height, R.height) / 100;
        // With heights 1000 and 900 and a setting of 10 percent, v is 90 and the offset may run
        // from -90 to 190. A much taller right image makes b smaller than a, hence the min and max
        // below: std::clamp needs ordered bounds.
        const long long a = -v, b = v + L.height - R.height;
        // Dragging left widens the overlap: from 300 to 290 adds 10. The press point moves along
        // at the end of this method, so the same distance is not added twice.
        R.overlapWidth = clampInt((long long)R.overlapWidth + props->pressX - X, minimum + 1, maximum);
        R.verticalOffset = clampInt((long long)R.verticalOffset + Y - props->pressY, std::min(a, b), std::max(a, b));
        document->SizeUpdate();
        if (panoInterface.toolboxUpdate)
            panoInterface.toolboxUpdate();
        if (window && window->canvas)
            window->canvas->viewport()->repaint();
    } else {
        // A move without the left button also ends a drag whose release did not arrive here.
        dragging = false;
    }
    props->pressX = X;
    props->pressY = Y;
}

void AlignMouseHandler::ButtonUp(int, int, _trect&, int, int)
{
    if (overlayRelease() || !props || !dynamic_cast<singlerow::PanoramaSingleRow*>(document))
        return;
    props->UpdateScrollBars();
    if (panoInterface.updateTitle)
        panoInterface.updateTitle();
    props->pressX = props->pressY = DisplayProps::kNoPress;
    dragging = false;
}

int BrightMouseHandler::selectedImage() const
{
    const int sel = project && project->editor ? project->editor->current : -1;
    return workImage(document, sel) ? sel : -1;
}

bool BrightMouseHandler::inImage(int i, int X, int Y) const
{
    const PanoImage* p = workImage(document, i);
    return p && X >= p->positionX && X <= p->positionX + p->width && Y >= p->positionY &&
           Y <= p->positionY + p->height;
}

void BrightMouseHandler::ButtonDown(int x, int y, _trect& redraw, int, int button)
{
    if (overlayPress(x, y, redraw, button) || button != 1 || !props || !document)
        return;
    const int X = panoramaX(x), Y = panoramaY(y);
    props->pressX = X;
    props->pressY = Y;
    const int sel = selectedImage();
    // A press inside the selected image keeps it, even where a neighbour overlaps it.
    if (sel < 0 || inImage(sel, X, Y))
        return;
    for (int i = 0; i < int(document->images.size()); ++i)
        if (i != sel && inImage(i, X, Y)) {
            if (panoInterface.toolboxSetOverlap)
                panoInterface.toolboxSetOverlap(i, 1, 0);
            return;
        }
}

void BrightMouseHandler::MouseMove(int x, int y, _trect&, int)
{
    if (overlayHover(x, y) || !document)
        return;
    status(QObject::tr("Sie können mit der Maus einzelne Bilder markieren und im Einstellfenster deren "
                       "Helligkeit korrigieren."));
    bool over = false;
    // Without a selected image a press chooses nothing, so the cursor offers nothing either.
    if (selectedImage() >= 0) {
        const int X = panoramaX(x), Y = panoramaY(y);
        for (int i = 0; i < int(document->images.size()) && !over; ++i)
            over = inImage(i, X, Y);
    }
    cursor(over ? 0 : 1);
}

void BrightMouseHandler::ButtonUp(int, int, _trect&, int, int) { overlayRelease(); }

} // namespace cbl
