#pragma once
// Edit-mode controller of a document: the current mode and the image or overlap being
// edited, and what entering and leaving a mode does to the document (roll-back, snapshot,
// discarded results, single-row re-warp).
#include "engine/singlerow/edit_backup.h"

#include <cstdint>

namespace cbl {

struct PanoramaStatus;
struct _tRotatedRect;

enum tPanoEditMode : int32_t {
    editNone = 0,
    editImageOrder = 1,
    editPresets = 2,
    editAlign = 3,
    editExposure = 4,
    editFinish = 5,
    editHotspots = 6,
    editHorizon = 7,
    editGraphics = 8,
    editImageCrop = 9,
    editDetails = 10,
    editBlend = 11,
};

namespace singlerow {
class PanoramaSingleRow;
}

class PanoramaEditorHelper {
public:
    bool allowReorder = true;
    EditBackup backup;
    PanoramaBase* panorama = nullptr; // not owned
    tPanoEditMode mode = editNone;
    PanoramaStatus* status = nullptr; // not owned
    int32_t current = 0;              // -1 none; any index outside the lists counts as none

    explicit PanoramaEditorHelper(PanoramaBase* document);

    // Binds to another document (a project read replaces it): mode 0, no snapshot.
    void bind(PanoramaBase* document);

    // Enters mode with index as the requested image or overlap; editNone leaves the current
    // mode. A failed precondition returns without change.
    void enterEditMode(tPanoEditMode mode, int index);
    // Moves editing to image or overlap index; 1 when the current mode handles a selection.
    int EditOV(int index);
    // Moves the selected images to position, together and in their order.
    void insertSelectedAt(int position);
    // Moves edge 0 (left), 1 (right), 2 (top) or 3 (bottom) by distance along the normal of
    // the top edge; 1 when the rectangle came out mirrored left-right, 2 top-bottom, else 0.
    static int moveCropLine(double distance, int edge, _tRotatedRect& rect);

private:
    void leaveMode();
    void discardResults();
    void markRealigned();
    void enterImageCrop(singlerow::PanoramaSingleRow& single, int index);
    void enterDetails(singlerow::PanoramaSingleRow& single, int index);
    int imageClamp(int index) const;
    int overlapClamp(int index) const;
};

} // namespace cbl
