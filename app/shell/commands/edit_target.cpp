/*
 * Turns the state of a document window into an image number, and an image number into a place in
 * the toolbox. A command without a picked image passes the result of fromView to toolboxPlace with
 * picked false; a picked image goes there directly. Both functions branch on the document's class,
 * as multi-row documents count images and single-row ones overlaps. Nothing is stored or changed
 * here, and a missing window or document gives -1.
 */
#include "app/shell/commands/edit_target.h"

#include "app/imagemanager/im_tree_model.h"
#include "app/imagemanager/im_tree_widget.h"
#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/views/display_props.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"

#include <algorithm>

namespace cbl::editTarget {

namespace {

PanoramaBase* documentOf(MDIChildWin* window)
{
    return window && window->project ? window->project->document : nullptr;
}

// The horizontal scroll position in document pixels.
int viewX(MDIChildWin* window)
{
    int x = panoInterface.scrollBars ? panoInterface.scrollBars(window, 1, 1, 0) : 0;
    // Undoes the zoom: scroll position 300 becomes 900 at step 2 (times 3) and 75 at step -3
    // (divided by 4).
    const int z = window->displayProps ? window->displayProps->zoomStep : 0;
    if (z > 0)
        x *= z + 1;
    else if (z < 0)
        x /= 1 - z;
    return x;
}

} // namespace

int managerImage(MDIChildWin* window)
{
    const ImageManageWidget* manager = window ? window->imageManager : nullptr;
    if (!manager || !manager->isVisible() || !manager->imageTree)
        return -1;
    const QModelIndex current = manager->imageTree->currentIndex();
    if (!current.isValid())
        return -1;
    if (const int image = manager->documentIndexOf(IMTreeModel::itemOf(current)); image >= 0)
        return image;
    return current.row();
}

int fromView(MDIChildWin* window)
{
    const PanoramaBase* doc = documentOf(window);
    if (!doc)
        return -1;
    if (dynamic_cast<const PanoramaMultiRow*>(doc))
        return window->project->editor ? window->project->editor->current : -1;
    const int x = viewX(window);
    const int n = int(doc->images.size());
    // Stops at the first match: with images at 0, 500 and 900, position 600 gives image 1, while
    // 950 finds no successor and gives 0.
    for (int i = 0; i + 1 < n; ++i) {
        const InputImage* next = doc->images[size_t(i + 1)];
        if (next && next->workImage && next->workImage->positionX > x)
            return i;
    }
    return 0;
}

int toolboxPlace(MDIChildWin* window, int t, bool picked)
{
    const PanoramaBase* doc = documentOf(window);
    if (!doc)
        return -1;
    if (const auto* multi = dynamic_cast<const PanoramaMultiRow*>(doc)) {
        if (!picked)
            return t;
        const InputImage* wanted = t >= 0 && t < int(doc->images.size()) ? doc->images[size_t(t)] : nullptr;
        const auto& connected = multi->connectedImages;
        const auto it = std::find(connected.begin(), connected.end(), wanted);
        return wanted && it != connected.end() ? int(it - connected.begin()) : -1;
    }
    const auto* single = dynamic_cast<const singlerow::PanoramaSingleRow*>(doc);
    const int overlaps = single ? int(single->overlaps.size()) : 0;
    // The last image starts no overlap: with three overlaps, 3 becomes 2. Without overlaps 0 drops
    // to -1, which the max lifts back to 0.
    if (t >= overlaps)
        --t;
    return std::max(t, 0);
}

} // namespace cbl::editTarget
