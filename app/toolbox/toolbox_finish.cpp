/*
 * Crops a finished single-row panorama and levels an imported one, keeping the document, its
 * history and the window in step. Cropping changes the first image, records the corners for replay
 * and then leads the editor and the window back to a matching mode. Straightening re-projects the
 * pixels first, then folds the same turn into the stored rotation and resets the angles. The
 * re-projection and the main window's stitch commands are reached through replaceable function
 * pointers.
 */
#include "app/toolbox/toolbox_finish.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/progress.h"
#include "app/views/display_props.h"
#include "engine/document/editing/img_history.h"
#include "engine/document/multirow/panorama_orientation.h"
#include "engine/document/panorama_project.h"
#include "engine/geometry/matrix4x4.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace toolbox_finish {

namespace {

void mainStitchPartial()
{
    if (PanoMain)
        PanoMain->on_actionStitchPartial_triggered();
}

void mainRender()
{
    if (PanoMain)
        PanoMain->on_actionRender_triggered();
}

// Truncates toward zero: 10.7 becomes 2739 and -0.5 becomes -128. The clamp works on doubles
// before the cast, because converting an out-of-range double to an integer is undefined;
// infinities and NaN become 0.
int32_t fixed8(double v)
{
    const double scaled = std::trunc(v * 256.0);
    constexpr double lo = double(std::numeric_limits<int32_t>::min());
    constexpr double hi = double(std::numeric_limits<int32_t>::max());
    return std::isfinite(scaled) ? int32_t(std::clamp(scaled, lo, hi)) : 0;
}

// Kind 2 and the eight corner values in 1/256 pixel: 36 bytes, owned by the history.
unsigned char* cropRecord(const cbl::_tRotatedRect& r)
{
    const int32_t values[9] = {cbl::histCrop, fixed8(r.x0), fixed8(r.y0), fixed8(r.x1), fixed8(r.y1),
                               fixed8(r.x2),  fixed8(r.y2), fixed8(r.x3), fixed8(r.y3)};
    // When the allocation fails null is returned, and the caller then leaves the history as it is.
    auto* record = static_cast<unsigned char*>(std::malloc(sizeof values));
    if (record)
        std::memcpy(record, values, sizeof values);
    return record;
}

void repaint(MDIChildWin* window)
{
    if (window->canvas)
        window->canvas->viewport()->update();
}

} // namespace

void (*straightenHorizon)(cbl::InputImage*, cbl::_tFOVSection&,
                          cbl::tTransformType) = cbl::PanoramaOrientation::applyPanoramaStraightenHorizon;
void (*stitchPartial)() = mainStitchPartial;
void (*renderPanorama)() = mainRender;

void cropSingleRow(MDIChildWin* window)
{
    cbl::PanoramaProject* project = window->project;
    cbl::PanoramaBase* doc = project->document;
    cbl::PanoramaEditorHelper* editor = project->editor;
    Progress::Show(0);
    auto* single = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(doc);
    cbl::InputImage* first = doc->images.empty() ? nullptr : doc->images[0];
    if (single && first && first->workImage) {
        // A copy of the crop is handed over by pointer, and the record is built from what the call
        // leaves in it.
        cbl::_tRotatedRect rect = single->crop;
        // Only a crop that was made goes into the history, or reloading would crop again.
        if (single->SingleCrop(first->workImage, first->thumbImage, &rect))
            if (unsigned char* record = cropRecord(rect))
                first->history->append(record);
        // Runs whether or not a crop was made.
        doc->SizeUpdate();
    }
    Progress::Close();

    // The edit mode is left before the state check, which may select image ordering straight
    // afterwards.
    if (editor->mode != cbl::editNone) {
        editor->enterEditMode(cbl::editNone, 0);
        window->EditMode(0);
    }
    if (project->status.stitchState == 1) {
        editor->mode = cbl::editImageOrder;
        // Keeps the selection inside the list; with no images it becomes -1.
        editor->current = std::min(editor->current, int(doc->images.size()) - 1);
        window->EditMode(1);
    }
    if (window->displayProps)
        window->displayProps->UpdateScrollBars();
    window->UpdateTitle();
    repaint(window);
    if (PanoMain)
        PanoMain->UpdateControls();
    window->updateImgManagerImage(editor->current);
}

bool straightenImported(MDIChildWin* window)
{
    cbl::PanoramaProject* project = window->project;
    auto* single = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(project->document);
    if (!single || !single->importedPano() || single->images.empty() || !single->images[0])
        return false;
    cbl::InputImage* first = single->images[0];
    cbl::tImageProjection& p = first->projection;
    // Half the horizontal span: limits of 0 and 360 give 180.
    const double c = (single->cropRect[1] - single->cropRect[0]) / 2.0;
    // The exact comparison works because a former run stored precisely these values, so calling
    // again does nothing and returns false.
    if (p.yaw == c && p.pitch == 0.0 && p.roll == 0.0)
        return false;

    Progress::Show(0);
    if (panoInterface.setStatus)
        panoInterface.setStatus(
            QCoreApplication::translate("ToolboxDialog", "Projektion anwenden...").toStdWString().c_str());
    cbl::_tFOVSection section{single->cropRect[0], single->cropRect[1], single->cropRect[2], single->cropRect[3]};
    straightenHorizon(first, section,
                      project->options.panoConfig.horizonFlag ? cbl::transSpherical : cbl::transCylindrical);
    constexpr double toRad = cbl::kPi / 180.0;
    // The remaining turn in radians: a yaw of 190 with c at 180 gives 10 degrees, about 0.175. It
    // has to be taken before the angles are reset below.
    const cbl::tmatrix4x4 turn =
        cbl::VirtualCamera::getWorldTransform(nullptr, (p.yaw - c) * toRad, p.pitch * toRad, p.roll * toRad);
    cbl::tmatrix4x4 view;
    std::memcpy(view.m, single->importedRotation, sizeof view.m);
    // Matrix order matters: the new turn is multiplied from the left onto the stored rotation.
    const cbl::tmatrix4x4 turned = turn * view;
    std::memcpy(single->importedRotation, turned.m, sizeof turned.m);
    p.yaw = c;
    p.pitch = 0.0;
    p.roll = 0.0;
    project->keepStoredOutput = true;
    Progress::Close();
    return true;
}

} // namespace toolbox_finish
