#pragma once
// Which image or overlap an edit command works on when the user did not pick one, and where
// the toolbox goes for it.
class MDIChildWin;

namespace cbl::editTarget {

// The document image of the image manager's current entry while the manager shows; -1 without
// one. An image entry counts within its lens group, so the image itself is looked up; another
// entry gives its row.
int managerImage(MDIChildWin* window);

// The image under the view: multi-row, the editor's current image (-1 none); otherwise the
// last image whose successor starts right of the horizontal scroll position (0 when none does).
int fromView(MDIChildWin* window);

// The toolbox's overlap or image for image t. Multi-row: t's place among the connected images
// when the user picked t (-1 when not connected), else t itself. Single-row: the overlap t
// starts, the one before it for the last image, never below 0.
int toolboxPlace(MDIChildWin* window, int t, bool picked);

} // namespace cbl::editTarget
