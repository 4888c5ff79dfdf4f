#pragma once
// What the details, blend and crop handlers read of a single-row document: its overlaps with
// their frames in panorama pixels, and the grab tolerance of edges.
#include "common/trect.h"

namespace cbl {

class DisplayProps;
class PanoImage;
class PanoramaBase;
class PanoramaProject;

namespace singlerow {
class Overlap;
class PanoramaSingleRow;
} // namespace singlerow

namespace rowedit {

// Overlap k between images k and k + 1, all present.
struct RowOverlap {
    singlerow::Overlap* overlap = nullptr;
    PanoImage* left = nullptr;
    PanoImage* right = nullptr;
    // Panorama pixels, all four inclusive: from the right image's left column over the
    // overlap's width, the rows both images cover.
    _trect frame;
};

singlerow::PanoramaSingleRow* singleRow(PanoramaBase* document);
// False when k names no overlap of the document with both images.
bool overlapAt(singlerow::PanoramaSingleRow* doc, int k, RowOverlap& out);
// The editor's current overlap when it is one, else -1.
int editedOverlap(const PanoramaProject* project, singlerow::PanoramaSingleRow* doc, RowOverlap& out);
// The overlap count (images - 1 and overlaps, whichever is smaller).
int overlapCount(singlerow::PanoramaSingleRow* doc);

inline bool inside(const _trect& r, int x, int y)
{
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// 3 window pixels times the handler's factor, in panorama pixels at the view's zoom.
int grabTolerance(const DisplayProps* view, double factor);

} // namespace rowedit
} // namespace cbl
