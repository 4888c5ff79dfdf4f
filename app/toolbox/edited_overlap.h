#pragma once
// The overlap a blend or details panel works on: the selected overlap of a single-row (or
// document) project, with the working images of its pair.
namespace cbl {
class PanoImage;
class PanoramaProject;
namespace singlerow {
class Overlap;
class PanoramaSingleRow;
} // namespace singlerow
} // namespace cbl

class MDIChildWin;

struct EditedOverlap {
    cbl::singlerow::PanoramaSingleRow* document = nullptr;
    int index = -1;
    cbl::singlerow::Overlap* overlap = nullptr;
    cbl::PanoImage* left = nullptr; // working image of pair member index; null when missing
    cbl::PanoImage* right = nullptr;
    bool hasImages() const { return left && right; }
};

// False unless the project is single-row and overlap `index` exists (an index outside the
// list counts as no overlap).
bool findOverlap(cbl::PanoramaProject* project, int index, EditedOverlap& out);
// The same for the overlap selected in the project's editor.
bool findEditedOverlap(cbl::PanoramaProject* project, EditedOverlap& out);

// The active document window, null without one.
MDIChildWin* activeDocumentWindow();
// Repaints the whole viewport of the window's view.
void repaintViewport(MDIChildWin* window);
