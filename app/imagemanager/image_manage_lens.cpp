// The lens of one lens group, edited from the group row's lens and vignetting links.
#include "app/dialogs/lens_parameters_dialog.h"
#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/hidpi_tools.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/views/preview_renderer.h"
#include "common/widgets/drop_shadow.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_base.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/editing/pano_image.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

const char* const kBranchIndicator =
    "QGroupBox::indicator{ width: 16px; height: 16px; }\n\t\t\t\tQGroupBox::indicator:unchecked{ image: "
    "url(:/treeBranch/BMPS/png/branchClosed.png); }\n\t\t\t\t\t\tQGroupBox::indicator:unchecked:hover{ image: "
    "url(:/treeBranch/BMPS/png/branchClosedHover.png); }\n\t\t\t\t\t\t\t\tQGroupBox::indicator:checked{ image: "
    "url(:/treeBranch/BMPS/png/branchOpen.png);\t}\n\t\t\t\t\t\t\t\t\t\tQGroupBox::indicator:checked:hover{\timage: "
    "url(:/treeBranch/BMPS/png/branchOpenHover.png); }";

bool isFisheye(int code) { return code == 3 || code == 4; }

// The first image of the group (among the connected ones of a multi-row document), else the
// document's last image when it is of that group.
cbl::InputImage* sourceImage(cbl::PanoramaBase* document, int group)
{
    const auto& images = document->images;
    const auto* multi = document->panoramaType == 2 ? static_cast<cbl::PanoramaMultiRow*>(document) : nullptr;
    for (cbl::InputImage* image : images) {
        if (!image || image->lensGroup != group)
            continue;
        if (!multi || std::find(multi->connectedImages.begin(), multi->connectedImages.end(), image) !=
                          multi->connectedImages.end())
            return image;
    }
    cbl::InputImage* last = images.empty() ? nullptr : images.back();
    return last && last->lensGroup == group ? last : nullptr;
}

} // namespace

void ImageManageWidget::lensParametersTriggered(int group)
{
    if (!document)
        return;
    cbl::PanoramaOptions& options = *document->options;
    const bool multi = multiRow();
    int32_t& lensCode = multi ? options.lensKind : options.panoConfig.lensKind;

    LensParametersDialog dialog(this, document);
    dialog.setWindowFlags(Qt::WindowFlags(0x210B));
    dialog.lensGroup = group;
    dpiScale(&dialog, false);
    for (QGroupBox* box : {dialog.distortionBox, dialog.vignettingParametersBox}) {
        box->setStyleSheet(QString::fromLatin1(kBranchIndicator));
        box->setChecked(false);
    }
    connect(dialog.distortionBox, &QGroupBox::toggled, &dialog, &LensParametersDialog::distortionBox_toggled);
    connect(dialog.vignettingParametersBox, &QGroupBox::toggled, &dialog,
            &LensParametersDialog::vignettingParametersBox_toggled);
    dialog.distortionBox_toggled(false);
    dialog.vignettingParametersBox_toggled(false);
    dialog.updating = false;
    dialog.groupImage = sourceImage(document, group);

    // Without a source image the dialog keeps its own defaults, so an accepted dialog writes
    // the values it showed.
    if (cbl::InputImage* image = dialog.groupImage) {
        dialog.updating = true;
        dialog.distortionCheck->setChecked(!options.lensFixed);
        dialog.vignettingCheck->setChecked(!options.vignettingFixed);
        lensDBEntry& lens = dialog.lens;
        lens.name.clear();
        lens.spare1 = lens.spare2 = 0;
        const double focal = options.panoConfig.focalLength;
        lens.focalLength = level() < 3 || focal <= 0.0 ? 35.0 : focal;
        lens.lensType = lensCode == 4 ? 2 : lensCode == 3 ? 1 : 0;
        const bool landscape = image->fullImage && image->fullImage->width > image->fullImage->height;
        if (const auto* d = image->projection.distortion) {
            lens.a = d->a;
            lens.b = d->b;
            lens.c = d->c;
            lens.d = d->d;
            const cbl::_tpointd& shift = landscape ? d->shiftLandscape : d->shiftPortrait;
            lens.xShift = shift.x;
            lens.yShift = shift.y;
        } else {
            lens.a = lens.b = lens.c = lens.d = lens.xShift = lens.yShift = 0.0;
        }
        const auto* e = image->projection.exposure;
        const bool vignetting = e && e->vignettingOn;
        lens.v1 = vignetting ? e->vig1 : 0.0;
        lens.v2 = vignetting ? e->vig2 : 0.0;
        lens.v3 = vignetting ? e->vig3 : 0.0;
        dialog.updateValueControls();
        dialog.updating = false;
    }

    dialog.Desc->setText(QCoreApplication::translate(
        "QObject", "Ändern oder Laden/Speichern Sie Brennweite, Objektiv- und Vignettierungsparameter.<br/><b>Vorsicht</b>: "
                   "Deaktivieren der Automatischen Ermittlung der Parameter verhindert, dass diese Parameter optimiert "
                   "werden können."));
    addDropShadow(dialog.Desc);
    for (QWidget* w : {static_cast<QWidget*>(&dialog), dialog.mainWidget, static_cast<QWidget*>(dialog.focalLengthBox),
                       static_cast<QWidget*>(dialog.distortionBox), dialog.mainWidget, static_cast<QWidget*>(&dialog)})
        w->adjustSize();

    if (dialog.run() != QDialog::Accepted)
        return;

    const lensDBEntry& lens = dialog.lens;
    options.lensFixed = !dialog.distortionCheck->isChecked();
    options.vignettingFixed = !dialog.vignettingCheck->isChecked();
    const int code = lens.lensType == 2 ? 4 : lens.lensType == 1 ? 3 : lensCode < 3 ? lensCode : 1;
    lensCode = code;
    options.panoConfig.focalLength = lens.focalLength;
    const double filmDiagonal =
        std::max(1.0, std::hypot(options.panoConfig.sensorWidth, options.panoConfig.sensorHeight));
    for (cbl::InputImage* image : document->images) {
        if (!image || image->lensGroup != group)
            continue;
        const cbl::PanoImage* pixels = image->fullImage;
        const int w = pixels ? pixels->width : 0;
        const int h = pixels ? pixels->height : 0;
        if (w > 0 && h > 0) {
            const double f = std::hypot(double(w), double(h)) / filmDiagonal * lens.focalLength;
            const double fov = isFisheye(code) ? w / f : 2.0 * std::atan(w / (2.0 * f));
            image->projection.hFov = fov * 180.0 / M_PI;
        }
        if (image->projection.distortion) {
            const cbl::_tpointd shift{lens.xShift, lens.yShift};
            const cbl::_tpointd zero{0.0, 0.0};
            const bool landscape = w > h;
            image->setLens(lens.a, lens.b, lens.c, lens.d, landscape ? zero : shift, landscape ? shift : zero,
                           cbl::VXRegistration::tLens(code), false);
        }
        if (auto* e = image->projection.exposure; e && e->vignettingOn) {
            e->vig1 = lens.v1;
            e->vig2 = lens.v2;
            e->vig3 = lens.v3;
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
    IMTreeItem* root = imageTree->treeModel()->rootItem();
    if (group >= 0 && group < root->childCount())
        updateGroupItemText(group, root->child(group));
    document->status->parametersChanged = true;
    setOptimizeBold(true);
}
