/*
 * Edits one lens record, lens, and mirrors it in the form's controls. Construction builds the
 * form, picks an image of the group, fills lens from the document and shows it; from then on each
 * value slot writes its one field back, while the database button replaces the whole record.
 * Setting a control fires the same signal as typing into it, so updating is raised around writes
 * made by the dialog itself and the value slots return early. The document is only read here.
 */
#include "app/dialogs/lens_parameters_dialog.h"

#include "app/dialogs/lens_database_dialog.h"
#include "app/dialogs/shown_values.h"
#include "app/shell/hidpi_tools.h"
#include "common/widgets/drop_shadow.h"
#include "engine/document/global_config.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_base.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/editing/pano_image.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// The check indicator of a checkable group box is drawn as a tree branch, so checked means open
// and unchecked means closed. The pictures come from the application's resources.
const char* const kBranchIndicator =
    "QGroupBox::indicator { width: 16px; height: 16px; }\n"
    "QGroupBox::indicator:unchecked { image: url(:/treeBranch/BMPS/png/branchClosed.png); }\n"
    "QGroupBox::indicator:unchecked:hover { image: url(:/treeBranch/BMPS/png/branchClosedHover.png); }\n"
    "QGroupBox::indicator:checked { image: url(:/treeBranch/BMPS/png/branchOpen.png); }\n"
    "QGroupBox::indicator:checked:hover { image: url(:/treeBranch/BMPS/png/branchOpenHover.png); }";

// A closed section shows only its title strip.
void fold(QGroupBox* box, bool open, int openHeight)
{
    // Only direct children are switched: what lies deeper follows its parent, and hiding it too
    // would overwrite its own visible state.
    for (QWidget* child : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setVisible(open);
    // 19 is the height of the title strip. The open height comes from the caller, 157 for
    // distortion and 73 for vignetting, and must grow with the rows in the box.
    box->setFixedHeight(open ? openHeight : 19);
}

} // namespace

// The order matters: the widgets must exist before they are scaled and connected, both sections
// are folded before the first values arrive, and the dialog is sized last, when the description
// has its text.
LensParametersDialog::LensParametersDialog(QWidget* parent, cbl::PanoramaBase* doc, int group) : QDialog(parent)
{
    setupUi(this);
    // Connects the slots named on_object_signal by the object names of the controls, so renaming a
    // control silently cuts its slot off. The two box slots lack the prefix and are connected by
    // hand below.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::Tool | Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint);
    document = doc;
    lensGroup = group;
    dpiScale(this, false);
    for (QGroupBox* box : {distortionBox, vignettingParametersBox})
        box->setStyleSheet(QString::fromLatin1(kBranchIndicator));
    connect(distortionBox, &QGroupBox::toggled, this, &LensParametersDialog::distortionBox_toggled);
    connect(vignettingParametersBox, &QGroupBox::toggled, this, &LensParametersDialog::vignettingParametersBox_toggled);
    // Unchecking an unchecked box sends nothing: close both sections explicitly.
    distortionBox->setChecked(false);
    vignettingParametersBox->setChecked(false);
    distortionBox_toggled(false);
    vignettingParametersBox_toggled(false);
    updating = false;
    // Without an image of the group, lens keeps its defaults and the controls keep what the form
    // gave them.
    if (chooseGroupImage()) {
        // Without the flag, filling the boxes would run editDistortion and editVignetting, which
        // uncheck the two automatic options just read from the document.
        updating = true;
        takeInitialValues();
        updateValueControls();
        updating = false;
    }
    Desc->setText(QCoreApplication::translate(
        "QObject", "Ändern oder Laden/Speichern Sie Brennweite, Objektiv- und Vignettierungsparameter.<br/><b>Vorsicht</b>: "
                   "Deaktivieren der Automatischen Ermittlung der Parameter verhindert, dass diese Parameter optimiert "
                   "werden können."));
    addDropShadow(Desc);
    // The dialog and mainWidget stand both before and after the inner boxes, so they are measured
    // again once those have taken their new sizes.
    refit({this, mainWidget, focalLengthBox, distortionBox, mainWidget, this});
}

int LensParametersDialog::run() { return runHook ? runHook(*this) : exec(); }

// Called after each fold or unfold, because the dialog's size is fixed and would not follow its
// contents by itself.
void LensParametersDialog::refit(std::initializer_list<QWidget*> widgets)
{
    // Lifts the limits that the last setFixedSize left behind; with them in place adjustSize could
    // not change the dialog's size. The width never falls below 369.
    setMinimumSize(369, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    for (QWidget* w : widgets)
        w->adjustSize();
    setFixedSize(size().expandedTo(QSize(369, 0)));
}

// Takes the first image of the group in document order. In a multi-row panorama the image must
// also be among the connected ones; if the cast fails, that condition is dropped.
bool LensParametersDialog::chooseGroupImage()
{
    groupImage = nullptr;
    if (!document || document->images.empty())
        return false;
    const auto& images = document->images;
    const auto* multi = document->panoramaType == 2 ? dynamic_cast<cbl::PanoramaMultiRow*>(document) : nullptr;
    for (cbl::InputImage* image : images) {
        if (!image || image->lensGroup != lensGroup)
            continue;
        if (!multi || std::find(multi->connectedImages.begin(), multi->connectedImages.end(), image) !=
                          multi->connectedImages.end()) {
            groupImage = image;
            return true;
        }
    }
    // The last image gives the sizes in any case; its lens counts only when it is of the group.
    groupImage = images.back();
    return groupImage && groupImage->lensGroup == lensGroup;
}

// Needs document, its options and groupImage, so it runs only after chooseGroupImage returned
// true. Fills lens and the two automatic options but no value box; updateValueControls does that.
void LensParametersDialog::takeInitialValues()
{
    const cbl::PanoramaOptions& options = *document->options;
    distortionCheck->setChecked(!options.lensFixed);
    vignettingCheck->setChecked(!options.vignettingFixed);
    lens.spare2 = lens.spare1 = 0;
    lens.name.clear();
    // A missing status counts as stage 0. The document's focal length is taken only from stage 3
    // on and when positive; otherwise the dialog starts at 35.
    const int stage = document->status ? document->status->stitchState : 0;
    const double focal = options.panoConfig.focalLength;
    lens.focalLength = stage >= 3 && focal > 0.0 ? focal : 35.0;
    const int code = document->panoramaType == 2 ? options.lensKind : options.panoConfig.lensKind;
    // Maps the document's code to the combo's index: 4 becomes 2, 3 becomes 1, and every other
    // code 0.
    lens.lensType = code == 4 ? 2 : code == 3 ? 1 : 0;
    const cbl::PanoImage* pixels = groupImage->fullImage;
    // Picks which of the two stored shifts is shown. 4000 x 3000 is landscape; a square image or
    // one without pixels counts as portrait.
    const bool landscape = pixels && pixels->width > pixels->height;
    if (const auto* d = groupImage->projection.distortion) {
        lens.a = d->a, lens.b = d->b, lens.c = d->c, lens.d = d->d;
        const cbl::_tpointd& shift = landscape ? d->shiftLandscape : d->shiftPortrait;
        lens.xShift = shift.x, lens.yShift = shift.y;
    } else {
        lens.a = lens.b = lens.c = lens.d = lens.xShift = lens.yShift = 0.0;
    }
    const auto* e = groupImage->projection.exposure;
    // Coefficients that are stored but switched off are shown as zeros.
    const bool vignetting = e && e->vignettingOn;
    lens.v1 = vignetting ? e->vig1 : 0.0;
    lens.v2 = vignetting ? e->vig2 : 0.0;
    lens.v3 = vignetting ? e->vig3 : 0.0;
}

QString LensParametersDialog::summary(const QString& header, std::initializer_list<double> values)
{
    const bool dark = cbl::globalConfig.darkPalette;
    // Shown text: the user's decimal separator, as in the spin boxes above it.
    const QString printed = cbl::dialogs::shownValues(values, 4);
    // Each arg call binds to its own literal before the parts are joined, so a percent sign in the
    // header is left alone.
    return QStringLiteral("<table><tr><td align=\"left\" style=\"color: %1;\">").arg(dark ? "#bbbbbb" : "#444444") +
           header + QStringLiteral("</td></tr><tr><td align=\"left\" style=\"color: %1;\">").arg(dark ? "#d0d0d0" : "#303030") +
           printed + QStringLiteral("</td></tr></table>");
}

void LensParametersDialog::updateSummaries()
{
    distortionLabel->setText(summary(tr("Objektiv-Parameter [a, b, c, d, x-Shift, y-Shift]:"),
                                     {lens.a, lens.b, lens.c, lens.d, lens.xShift, lens.yShift}));
    vignettingLabel->setText(summary(tr("Vignettierung [v1, v2, v3]:"), {lens.v1, lens.v2, lens.v3}));
}

void LensParametersDialog::updateValueControls()
{
    focalLength->setValue(lens.focalLength);
    lensCombo->setCurrentIndex(lens.lensType);
    // Reads the focal length box and the lens combo, not lens, so it has to follow both.
    updateHFovEdit();
    aEdit->setValue(lens.a);
    bEdit->setValue(lens.b);
    cEdit->setValue(lens.c);
    dEdit->setValue(lens.d);
    xShiftEdit->setValue(lens.xShift);
    yShiftEdit->setValue(lens.yShift);
    v1Edit->setValue(lens.v1);
    v2Edit->setValue(lens.v2);
    v3Edit->setValue(lens.v3);
    // The edit slots, which otherwise refresh the summaries, are silent while updating is set.
    updateSummaries();
}

// Without pixels w and h are 0 and the result is still true, so callers must cope with a zero
// image size. The film diagonal is at least 1, which keeps the division by it defined even for a 0
// x 0 sensor.
bool LensParametersDialog::conversion(double& w, double& h, double& filmDiagonal) const
{
    if (!document || !groupImage || !document->options)
        return false;
    const cbl::PanoImage* pixels = groupImage->fullImage;
    w = pixels ? pixels->width : 0.0;
    h = pixels ? pixels->height : 0.0;
    const auto& config = document->options->panoConfig;
    filmDiagonal = std::max(1.0, std::hypot(config.sensorWidth, config.sensorHeight));
    return true;
}

void LensParametersDialog::updateHFovEdit()
{
    double w = 0.0, h = 0.0, film = 1.0;
    if (!conversion(w, h, film))
        return;
    const bool fisheye = lensCombo->currentIndex() == 1 || lensCombo->currentIndex() == 2;
    // F is the focal length in pixels. For 6000 x 4000 pixels on a 36 x 24 sensor one unit is
    // 7211.1 / 43.27 = 166.7 pixels, so 35 gives 5833.
    double F = std::hypot(w, h) / film * focalLength->value();
    // Without pixels F would be 0 and the division undefined; with 1 the angle comes out as 0.
    if (F == 0.0)
        F = 1.0;
    // A fisheye maps the angle linearly, the other type by the tangent. With w = 6000 and F = 5833
    // that is 1.029 rad or 58.9 degrees for a fisheye, and 2 * atan(0.514) or 54.4 degrees
    // otherwise.
    const double hfov = fisheye ? w / F : 2.0 * std::atan(w / (2.0 * F));
    hfovEdit->setValue(hfov * 180.0 / M_PI);
}

void LensParametersDialog::on_hfovEdit_valueChanged(double)
{
    if (updating)
        return;
    // Keeps the focal length box, set below, from calling back and recalculating the angle the
    // user is typing.
    updating = true;
    double w = 0.0, h = 0.0, film = 1.0;
    if (conversion(w, h, film)) {
        const double alpha = hfovEdit->value();
        const double S = std::hypot(w, h) / film;
        const bool fisheye = lensCombo->currentIndex() == 1 || lensCombo->currentIndex() == 2;
        // The inverse of updateHFovEdit: 54.4 degrees over 6000 pixels gives about 5833 pixels,
        // and divided by S = 166.7 about 35 again. An angle of 0 gives infinity and is dropped
        // below.
        const double f = fisheye ? w * 180.0 / (alpha * M_PI) / S : w / (2.0 * std::tan(alpha * M_PI / 360.0)) / S;
        // An image without pixels gives no focal length to take.
        if (std::isfinite(f)) {
            // lens keeps the unrounded result, while the box rounds it to its own decimals.
            lens.focalLength = f;
            focalLength->setValue(f);
        }
    }
    updating = false;
}

void LensParametersDialog::on_focalLength_valueChanged(double value)
{
    if (updating)
        return;
    lens.focalLength = value;
    // Otherwise the new angle would run on_hfovEdit_valueChanged and overwrite the typed focal
    // length with a recalculated one.
    updating = true;
    updateHFovEdit();
    updating = false;
}

void LensParametersDialog::on_lensCombo_currentIndexChanged(int index)
{
    if (updating)
        return;
    // A change of type keeps the focal length and recalculates the angle; the flag stops the
    // angle's slot from changing the focal length in turn.
    updating = true;
    updateHFovEdit();
    lens.lensType = index;
    updating = false;
}

// The summaries stand in for the values while a section is closed: they follow every edit.
void LensParametersDialog::editDistortion(double& field, double value)
{
    if (updating)
        return;
    // A value entered by hand switches the automatic estimate off. This does not fold the section
    // under the user's hands, since the toggled slot acts only on checking.
    distortionCheck->setChecked(false);
    field = value;
    updateSummaries();
}

void LensParametersDialog::editVignetting(double& field, double value)
{
    if (updating)
        return;
    vignettingCheck->setChecked(false);
    field = value;
    updateSummaries();
}

void LensParametersDialog::on_aEdit_valueChanged(double value) { editDistortion(lens.a, value); }
void LensParametersDialog::on_bEdit_valueChanged(double value) { editDistortion(lens.b, value); }
void LensParametersDialog::on_cEdit_valueChanged(double value) { editDistortion(lens.c, value); }
void LensParametersDialog::on_dEdit_valueChanged(double value) { editDistortion(lens.d, value); }
void LensParametersDialog::on_xShiftEdit_valueChanged(double value) { editDistortion(lens.xShift, value); }
void LensParametersDialog::on_yShiftEdit_valueChanged(double value) { editDistortion(lens.yShift, value); }
void LensParametersDialog::on_v1Edit_valueChanged(double value) { editVignetting(lens.v1, value); }
void LensParametersDialog::on_v2Edit_valueChanged(double value) { editVignetting(lens.v2, value); }
void LensParametersDialog::on_v3Edit_valueChanged(double value) { editVignetting(lens.v3, value); }

void LensParametersDialog::on_distortionCheck_toggled(bool checked)
{
    // Values that will be estimated need no editing, so their section folds. Unchecking leaves it
    // as it is.
    if (checked)
        distortionBox->setChecked(false);
}

void LensParametersDialog::on_vignettingCheck_toggled(bool checked)
{
    if (checked)
        vignettingParametersBox->setChecked(false);
}

void LensParametersDialog::distortionBox_toggled(bool checked)
{
    fold(distortionBox, checked, 157);
    // Set before refit, because adjustSize respects the minimum height and would otherwise work
    // with that of the previous state.
    focalLengthBox->setMinimumHeight(checked ? 307 : 210);
    distortionLabel->setVisible(!checked);
    refit({this, mainWidget, focalLengthBox, distortionBox, mainWidget, this});
}

void LensParametersDialog::vignettingParametersBox_toggled(bool checked)
{
    fold(vignettingParametersBox, checked, 73);
    vignettingBox->setMinimumHeight(141);
    vignettingLabel->setVisible(!checked);
    refit({this, mainWidget, vignettingBox, vignettingParametersBox, mainWidget, this});
}

void LensParametersDialog::on_databaseButton_clicked()
{
    // The current lens goes to the database without a name, even if it was loaded from there under
    // one.
    lens.name.clear();
    LensDatabaseDialog database(this, lens);
    // Accepting while the current lens is shown leaves selected at -1, and nothing is loaded.
    if (database.run() == QDialog::Accepted && database.selected >= 0
        && database.selected < int(database.entries.size())) {
        lens = database.entries[size_t(database.selected)];
        updating = true;
        updateValueControls();
        updating = false;
        // The edit slots were silenced while the boxes were filled, so the automatic options are
        // switched off here: a loaded lens counts as entered by hand.
        distortionCheck->setChecked(false);
        vignettingCheck->setChecked(false);
    }
}
