// The panorama menu's commands on the panorama itself: scaling the rendered panorama, its
// planar view, the reset to the single images, its properties and its geotag.
#include "app/dialogs/pano_info_dialog.h"
#include "app/dialogs/rectilinear_dialog.h"
#include "app/dialogs/size_dialog.h"
#include "app/shell/commands/command_frame.h"
#include "app/shell/commands/command_steps.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/shell/progress.h"
#include "app/shell/prompts.h"
#include "app/views/display_props.h"
#include "engine/document/editing/img_history.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/document/panorama_section.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/interpolation/image_scale.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QApplication>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

using cbl::globalConfig;
using namespace cbl::commandSteps;
using namespace cbl::refresh;

namespace {

// Returns the active window only when its project and document exist, so callers may dereference
// both without testing again. The panorama image is not part of that promise: commands that need
// it test panoImage themselves.
MDIChildWin* documentWindow()
{
    MDIChildWin* window = activeWindow();
    return window && window->project && window->project->document ? window : nullptr;
}

void recordResize(cbl::ImgHistory& history, int width, int height)
{
    // The history entry is one raw block of three int32_t, 12 bytes: the operation code, then the
    // new width and height. Scaling to 4000 x 2000 stores {histResize, 4000, 2000}.
    const int32_t fields[3] = {cbl::histResize, width, height};
    auto* record = static_cast<unsigned char*>(std::malloc(sizeof fields));
    // Without memory the resize still stands; it just gets no history entry.
    if (!record)
        return;
    std::memcpy(record, fields, sizeof fields);
    history.append(record);
}

} // namespace

void VexoraQT::on_actionScalePano_triggered()
{
    if (QApplication::activeModalWidget())
        return;
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    cbl::PanoramaProject* project = window->project;
    cbl::PanoramaBase* doc = project->document;
    // The form, its units, the aspect lock and the unit come with the dialog.
    auto dialog = std::make_unique<SizeDialog>(this);
    dialog->width = dialog->height = dialog->origWidth = dialog->origHeight = 1.0f;
    // The default is put into the static _dpi first, since the edit field is filled from there.
    SizeDialog::_dpi = globalConfig.stitch.defaultDPI;
    dialog->dpiEdit->setValue(SizeDialog::_dpi);
    cbl::PanoImage* image = doc->panoImage;
    if (!image)
        return;
    // The percent fields divide by the old size: never by 0.
    const int oldWidth = std::max(1, doc->docWidth > 0 ? doc->docWidth : image->width);
    // The document's height wins, then the image's: docHeight 0 with an image 3000 high gives
    // 3000, and 1 is used when neither is positive.
    const int oldHeight = std::max(1, doc->docHeight > 0 ? doc->docHeight : image->height);
    dialog->setPanorama(oldWidth, oldHeight, project->metadata.resolution);
    dialog->FormUpdate();
    if (dialog->run() != QDialog::Accepted)
        return;
    {
        // Lives until the closing brace of this block, so it is gone before the views are
        // refreshed.
        const cbl::CommandWaitCursor busy;
        Progress::Show(0);
        // The conversion drops fractions: 4000.9 becomes 4000, and 0.8 becomes 0, which fails the
        // test below and leaves the image unscaled.
        const int width = int(dialog->width);
        const int height = int(dialog->height);
        if (width > 0 && height > 0 && (width != image->width || height != image->height)) {
            if (panoInterface.setStatus)
                panoInterface.setStatus(QObject::tr("Skalieren").toStdWString().c_str());
            const std::wstring cache = cbl::resizeCacheFile();
            // An empty cache name is passed as a null pointer. Only a scaling that reports success
            // is entered in the history.
            if (cbl::tImageScale::scaleWithCache(image, width, height, cache.empty() ? nullptr : cache.c_str(),
                                                 panoInterface.setProgress))
                recordResize(doc->history, width, height);
            doc->SizeUpdate();
            project->status.modified = true;
        }
        // Runs for an unchanged size too, so the dialog can be used to set the resolution alone.
        // The second assignment makes the value the starting default of the next call.
        project->metadata.resolution = dialog->dpiEdit->value();
        globalConfig.stitch.defaultDPI = dialog->dpiEdit->value();
        Progress::Close();
    }
    updateViews(window);
    repaintView(window);
    refreshThumbnails();
}

void VexoraQT::on_actionPerspectiveProjection_triggered()
{
    MDIChildWin* window = documentWindow();
    if (!window || !window->project->document->panoImage)
        return;
    cbl::PanoramaBase* doc = window->project->document;
    RectilinearDialog dialog(this);
    placeOverMainWindow(&dialog);
    const cbl::_tFOVSection section = cbl::panoramaSection(doc);
    const double span = section.panMax - section.panMin;
    const bool spherical = cbl::panoramaIsSpherical(doc);
    // A multi-row panorama is judged by its measured span, with a small tolerance: 359.995 counts
    // as a full circle, 359.9 does not. Other types use the flag stored in the project's options.
    const bool full360 = dynamic_cast<cbl::PanoramaMultiRow*>(doc)
                             ? span >= 359.99
                             : window->project->options.panoConfig.full360;
    // Null unless the document has colour management and the display transform is switched on.
    void* transform = doc->colorManagement && cbl::ColorManagement::displayTransformEnabled
                          ? doc->colorManagement->displayTransform
                          : nullptr;
    // Pan is handed over starting at 0, so a section from -30 to 150 arrives as 0 to 180. The tilt
    // limits keep their own values.
    dialog.setPano(doc->panoImage, 0.0, span, section.tiltMin, section.tiltMax, spherical, full360, transform, doc);
    dialog.exec();
}

void VexoraQT::on_actionResetPano_triggered()
{
    MDIChildWin* window = documentWindow();
    if (!window || window->project->status.stitchState < 2)
        return;
    if (cbl::prompts::box(this, QMessageBox::Warning, QObject::tr("Achtung"),
                          QObject::tr("Beim Zurücksetzen auf Einzelbilder gehen alle Berechnungen am Panorama "
                                      "verloren! Fortfahren ?"),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    const cbl::CommandWaitCursor busy;
    cbl::PanoramaProject* project = window->project;
    // Must come before the mode choice below, which reads the stitchState left by the reset.
    project->document->reset();
    project->status.modified = true;
    if (project->editor) {
        project->editor->mode = cbl::tPanoEditMode(0);
        // The guard at the top let only states from 2 up through, so a 1 here was set since then.
        // In that case the editor also drops its current item with -1.
        if (project->status.stitchState == 1) {
            project->editor->mode = cbl::tPanoEditMode(1);
            project->editor->current = -1;
        }
    }
    // Type 2 goes to the input images tab, if both widgets exist, and edit mode 0; the other types
    // use edit mode 1.
    if (project->document->panoramaType == 2) {
        if (window->DisplayModeTab && window->InputImagesTab)
            window->DisplayModeTab->setCurrentWidget(window->InputImagesTab);
        window->EditMode(0);
    } else {
        window->EditMode(1);
    }
    updateViews(window);
    repaintView(window);
    UpdateControls();
}

void VexoraQT::on_actionPanoProps_triggered()
{
    MDIChildWin* window = documentWindow();
    // Stricter than the reset: states 2 to 8 can be reset but show no properties.
    if (!window || window->project->status.stitchState < 9)
        return;
    PanoInfoDialog dialog(this);
    dialog.exec();
}

void VexoraQT::on_actionGeotag_triggered()
{
    if (QApplication::activeModalWidget())
        return;
    showLocationDlg(this);
}
