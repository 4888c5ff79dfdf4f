/*
 * Turns an overlap index into the overlap and its two working images, and finds and repaints the
 * document window. findEditedOverlap takes the index from the project's editor and leaves the
 * checks to findOverlap.
 */
#include "app/toolbox/edited_overlap.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/startup.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_project.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"

namespace {

cbl::PanoImage* workImage(const std::vector<cbl::InputImage*>& images, int k)
{
    if (k < 0 || size_t(k) >= images.size() || !images[size_t(k)])
        return nullptr;
    return images[size_t(k)]->workImage;
}

} // namespace

bool findOverlap(cbl::PanoramaProject* project, int index, EditedOverlap& out)
{
    // Reset first, so a failed call leaves null pointers and index -1.
    out = EditedOverlap();
    if (!project)
        return false;
    // The cast gives null for a missing document as well as for another kind.
    auto* doc = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(project->document);
    if (!doc || index < 0 || size_t(index) >= doc->overlaps.size() || !doc->overlaps[size_t(index)])
        return false;
    out.document = doc;
    out.index = index;
    out.overlap = doc->overlaps[size_t(index)];
    // Overlap 2 joins images 2 and 3. A missing image does not fail the call, so test hasImages()
    // before using the pair.
    out.left = workImage(doc->images, index);
    out.right = workImage(doc->images, index + 1);
    return true;
}

bool findEditedOverlap(cbl::PanoramaProject* project, EditedOverlap& out)
{
    out = EditedOverlap();
    if (!project || !project->editor)
        return false;
    return findOverlap(project, project->editor->current, out);
}

MDIChildWin* activeDocumentWindow() { return PanoMain ? cbl::startup::activeDocument(*PanoMain) : nullptr; }

void repaintViewport(MDIChildWin* window)
{
    if (window && window->canvas)
        window->canvas->viewport()->update();
}
