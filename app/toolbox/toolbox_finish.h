#pragma once
// What the toolbox window's OK and Ready do to the document themselves: the crop of a
// single-row panorama, and the straightening of an imported panorama before it is stitched on.
#include "common/geometry_types.h"

class MDIChildWin;

namespace cbl {
class InputImage;
}

namespace toolbox_finish {

// Crops the first image to the document's crop rectangle, records the crop in its history and
// returns to image selection.
void cropSingleRow(MDIChildWin* window);
// Turns the first image's pixels so that it sits at the middle of the span, level; true when
// the panorama needed it.
bool straightenImported(MDIChildWin* window);

// The re-projection and the main window's two stitch steps; tests replace them to record.
extern void (*straightenHorizon)(cbl::InputImage* image, cbl::_tFOVSection& section, cbl::tTransformType kind);
extern void (*stitchPartial)();
extern void (*renderPanorama)();

} // namespace toolbox_finish
