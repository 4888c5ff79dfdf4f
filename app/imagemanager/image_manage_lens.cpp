// The lens of one lens group, edited from the group row's lens and vignetting links.
#include "app/dialogs/lens_parameters_dialog.h"
#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/views/preview_renderer.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_base.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/editing/pano_image.h"

#include <QCheckBox>

#include <algorithm>
#include <cmath>

namespace {

bool isFisheye(int code) { return code == 3 || code == 4; }

} // namespace

// Runs the lens dialog for one group and, when it is accepted, carries the chosen lens into the
// document options and each image of that group. Afterwards it refreshes the preview, the group's
// text and the document's changed flag. The lens code, focal length and fixed flags are
// document-wide, while angle, distortion and vignetting are set per image.
void ImageManageWidget::lensParametersTriggered(int group)
{
    if (!document)
        return;
    cbl::PanoramaOptions& options = *document->options;
    const bool multi = multiRow();
    // A reference, so that the assignment below writes to the field belonging to the document's
    // kind.
    int32_t& lensCode = multi ? options.lensKind : options.panoConfig.lensKind;

    LensParametersDialog dialog(this, document, group);
    if (dialog.run() != QDialog::Accepted)
        return;

    const lensDBEntry& lens = dialog.lens;
    options.lensFixed = !dialog.distortionCheck->isChecked();
    options.vignettingFixed = !dialog.vignettingCheck->isChecked();
    // Lens type 2 gives code 4 and type 1 gives code 3. For other types a present code below 3
    // stays, and anything else, such as 4 or 128, falls back to 1.
    const int code = lens.lensType == 2 ? 4 : lens.lensType == 1 ? 3 : lensCode < 3 ? lensCode : 1;
    lensCode = code;
    options.panoConfig.focalLength = lens.focalLength;
    // The lower bound of 1 keeps the division below defined when no sensor size is set.
    const double filmDiagonal =
        std::max(1.0, std::hypot(options.panoConfig.sensorWidth, options.panoConfig.sensorHeight));
    for (cbl::InputImage* image : document->images) {
        if (!image || image->lensGroup != group)
            continue;
        const cbl::PanoImage* pixels = image->fullImage;
        const int w = pixels ? pixels->width : 0;
        const int h = pixels ? pixels->height : 0;
        if (w > 0 && h > 0) {
            // The focal length in pixels: 6000 x 4000 pixels on a 36 x 24 sensor with an 18 mm
            // lens gives about 3000. The horizontal angle is then 2 * atan(1) = 90 degrees, or for
            // a fisheye 6000 / 3000 = 2 radians, about 115 degrees. Images without a loaded
            // picture keep their angle.
            const double f = std::hypot(double(w), double(h)) / filmDiagonal * lens.focalLength;
            const double fov = isFisheye(code) ? w / f : 2.0 * std::atan(w / (2.0 * f));
            image->projection.hFov = fov * 180.0 / M_PI;
        }
        if (image->projection.distortion) {
            const cbl::_tpointd shift{lens.xShift, lens.yShift};
            const cbl::_tpointd zero{0.0, 0.0};
            // The orientation decides which of the two shift arguments gets the lens shift; the
            // other is zero. A square picture, or one that is not loaded, takes the portrait case.
            const bool landscape = w > h;
            image->setLens(lens.a, lens.b, lens.c, lens.d, landscape ? zero : shift, landscape ? shift : zero,
                           cbl::VXRegistration::tLens(code), false);
        }
        if (auto* e = image->projection.exposure; e && e->vignettingOn) {
            e->vig1 = lens.v1;
            e->vig2 = lens.v2;
            e->vig3 = lens.v3;
            // The tables are rebuilt after all three coefficients are in place, so they never mix
            // old and new values.
            e->updateLUTs();
        }
    }
    if (multi && !(document->status->categoryFlags & 2))
        static_cast<cbl::PanoramaMultiRow*>(document)->resetAlignAutomatic();
    if (MDIChildWin* w = cbl::refresh::activeWindow()) {
        if (w->renderer)
            w->renderer->setInvalid();
        cbl::refresh::repaintView(w);
        w->notifyMain(1711);
    }
    // The group number doubles as the row under the root, hence the range check before the text is
    // renewed.
    IMTreeItem* root = imageTree->treeModel()->rootItem();
    if (group >= 0 && group < root->childCount())
        updateGroupItemText(group, root->child(group));
    document->status->parametersChanged = true;
    setOptimizeBold(true);
}
