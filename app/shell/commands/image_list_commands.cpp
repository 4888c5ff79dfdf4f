// The main window's image-list commands: select all, deselect all, reverse the order.
#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/commands/stitch_engine.h"
#include "app/shell/custom_events.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <utility>
#include <vector>

void VexoraQT::on_actionImgSelectAll_triggered()
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    if (!w)
        return;
    if (w->project && w->project->document) {
        // The manager's tree and the images' own flags are both set. The flags do not depend on
        // the manager, which a window may not have.
        if (w->imageManager)
            w->imageManager->imageTree->selectAll();
        for (cbl::InputImage* image : w->project->document->images)
            if (image)
                image->selected = true;
    }
    cbl::refresh::repaintView(w);
    UpdateControls();
}

void VexoraQT::on_actionDeselectAll_triggered()
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    if (!w)
        return;
    w->deselectAll();
    cbl::refresh::repaintView(w);
    UpdateControls();
}

// Reverses by swapping positions from the two ends inwards. The caller must have checked window,
// project and document, since none is tested here.
void VexoraQT::reverseImageOrder(MDIChildWin* w)
{
    cbl::PanoramaBase* doc = w->project->document;
    auto& images = doc->images;
    std::vector<int> selected;
    for (int i = 0; i < int(images.size()); ++i)
        if (images[size_t(i)] && images[size_t(i)]->selected)
            selected.push_back(i);
    // The positions swapped: the whole list, or the selected images among themselves.
    std::vector<std::pair<int, int>> swaps;
    const int n = int(images.size());
    const int s = int(selected.size());
    // With five images and none selected the pairs are (0,4) and (1,3), and the middle one stays.
    if (s == 0) {
        for (int i = 0; i < n / 2; ++i)
            swaps.emplace_back(i, n - 1 - i);
    } else {
        // The selected positions are in ascending order. With 1, 3 and 4 selected, only 1 and 4
        // trade places; 3 and the unselected images do not move.
        for (int k = 0; k < s / 2; ++k)
            swaps.emplace_back(selected[size_t(k)], selected[size_t(s - 1 - k)]);
    }
    // Remembered by pointer, so the test after the swaps tells whether a different image now comes
    // first.
    cbl::InputImage* first = images.empty() ? nullptr : images.front();
    int* current = w->project->editor ? &w->project->editor->current : nullptr;
    for (const auto& [a, b] : swaps) {
        std::swap(images[size_t(a)], images[size_t(b)]);
        // The current index follows its image. The else matters: a second independent test would
        // see the new value and set it straight back. No position is in two pairs, so the index
        // moves at most once.
        if (current && *current == a)
            *current = b;
        else if (current && *current == b)
            *current = a;
    }
    // The camera check depends on the first image, so it is repeated only when that one was
    // exchanged.
    if (!images.empty() && images.front() != first && doc->metadata)
        doc->metadata->checkDigicam(images.front() ? images.front()->metadata.exif : nullptr);
    cbl::engineSteps::steps.sizeUpdate(*doc);
    w->project->status.modified = true;
}

void VexoraQT::on_actionReverseOrder_triggered()
{
    MDIChildWin* w = cbl::refresh::activeWindow();
    if (!w || !w->project || !w->project->document)
        return;
    int s = 0;
    for (const cbl::InputImage* image : w->project->document->images)
        s += image && image->selected ? 1 : 0;
    // A single selected image has no partner to swap with, so nothing changes and no refresh is
    // needed.
    if (s == 1)
        return;
    // Above stage 1 the order is left alone, but the manager and views are still refreshed below.
    if (w->project->status.stitchState <= 1)
        reverseImageOrder(w);
    if (w->imageManager && w->imageManager->isVisible())
        w->imageManager->rearrangeItems();
    cbl::refresh::updateViews(w);
    cbl::refresh::repaintView(w);
    w->notifyMain(cbl::events::contentChanged);
}
