#pragma once
// The rotate dialog's preview rows: the current image turned about its centre and fitted into
// the preview, framed, with an optional raster and the marks of what border cropping keeps.
// The rows are rendered on the preview's worker thread.
#include <QEvent>

#include <cstdint>
#include <mutex>

class CallbackPreview;
class QWidget;
class RotateDialog;

namespace cbl {
class ColorManagement;
class PanoImage;
} // namespace cbl

// Posted to the dialog after each pass's geometry: border cropping possible or not.
constexpr QEvent::Type kRotateCropPossibleEvent = QEvent::Type(1810);
constexpr QEvent::Type kRotateCropImpossibleEvent = QEvent::Type(1811);

struct RotatePreviewValues {
    double angle = 0.0;                          // radians
    cbl::PanoImage* source = nullptr;            // the current image's preview; null: none
    cbl::ColorManagement* displayTransform = nullptr; // holder of the display transform
    QWidget* cropBoxWidget = nullptr;
    double mapping[9] = {};                      // x0 y0 1, dx1 dy1 0, dx3 dy3 0
    int32_t left = 0, top = 0, right = 0, bottom = 0; // content box; right, bottom exclusive
    uint32_t windowColor = 0, shadowColor = 0, lightColor = 0; // 0xAARRGGBB
    bool showCrop = false;
    bool showRaster = false;
    int32_t cornerX[4] = {}; // turned corners, truncated, ascending
    int32_t cornerY[4] = {};
    // The crop box's enabled state, mirrored on the GUI thread: the worker never asks the widget.
    bool cropEnabled = true;
};

// Shared with the dialog. The GUI thread writes it under RotPrevValsLock; the worker copies it
// there at row 0 of every pass, renders the pass from the copy and stores the geometry back.
extern RotatePreviewValues RotPrevVals;
extern std::mutex RotPrevValsLock;
extern RotateDialog* rotDlg;
extern CallbackPreview* RotateImgPreview;

// The preview's row function. Row 0 first works out the pass's geometry and posts the crop
// event to rotDlg; every row is then drawn by DoRotateLinePreview. Always 0.
int RotateCallback(int line, unsigned char* buffer);
// One row of RotateImgPreview's pass from the pass's values; nothing without a source.
void DoRotateLinePreview(int line, unsigned char* buffer);
