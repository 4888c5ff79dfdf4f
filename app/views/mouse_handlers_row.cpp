/*
 * Gives the row-editing handlers checked access to the overlaps of a single-row document.
 * editedOverlap takes the editor's current index and passes it to overlapAt, which validates it
 * against overlapCount before touching the lists.
 */
#include "app/views/mouse_handlers_row.h"

#include "app/views/display_props.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"

#include <algorithm>
#include <cmath>

namespace cbl::rowedit {

singlerow::PanoramaSingleRow* singleRow(PanoramaBase* document)
{
    return dynamic_cast<singlerow::PanoramaSingleRow*>(document);
}

int overlapCount(singlerow::PanoramaSingleRow* doc)
{
    if (!doc)
        return 0;
    // Four images with two overlaps give 2; an empty image list gives -1, which is raised to 0.
    return std::max(0, std::min(int(doc->images.size()) - 1, int(doc->overlaps.size())));
}

bool overlapAt(singlerow::PanoramaSingleRow* doc, int k, RowOverlap& out)
{
    if (k < 0 || k >= overlapCount(doc) || !doc->overlaps[size_t(k)])
        return false;
    const InputImage* a = doc->images[size_t(k)];
    const InputImage* b = doc->images[size_t(k) + 1];
    if (!a || !b || !a->workImage || !b->workImage)
        return false;
    // out is written only after the checks have passed, so a false result leaves it untouched.
    out.overlap = doc->overlaps[size_t(k)];
    out.left = a->workImage;
    out.right = b->workImage;
    const PanoImage& L = *out.left;
    const PanoImage& R = *out.right;
    // Images of height 100 at rows 10 and 20 share rows 20 to 110. Without common rows, top
    // exceeds bottom and inside() matches nothing.
    out.frame = {R.positionX, std::max(L.positionY, R.positionY), R.positionX + R.overlapWidth,
                 std::min(L.positionY + L.height, R.positionY + R.height)};
    return true;
}

int editedOverlap(const PanoramaProject* project, singlerow::PanoramaSingleRow* doc, RowOverlap& out)
{
    const int sel = project && project->editor ? project->editor->current : -1;
    return overlapAt(doc, sel, out) ? sel : -1;
}

int grabTolerance(const DisplayProps* view, double factor)
{
    // Factor 1 gives 3 and factor 1.5 gives 5.
    const double scaled = std::trunc(factor * 3.0 + 0.5);
    // A factor from nowhere sensible still gives a small tolerance.
    const int t = std::isfinite(scaled) ? int(std::clamp(scaled, 0.0, 1000.0)) : 3;
    return view ? view->toDocument(t) : t;
}

} // namespace cbl::rowedit
