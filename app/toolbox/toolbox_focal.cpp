/*
 * Fills the focal length page from the project and writes the user's choice of EXIF or manual
 * focal length back into its options. Showing the page restores the chosen search mode, evaluates
 * the camera data, may pick a fisheye lens for very short focal lengths and then refreshes the
 * form. The camera data step ends in the EXIF button's handler, which sets mode, focal length and
 * tolerance and asks for refreshes itself. A flag is raised while the controls are filled, so that
 * this handler does not react to the filling.
 */
#include "app/toolbox/toolbox_focal.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/shell/prompts.h"
#include "app/shell/startup.h"
#include "app/toolbox/focal_fields.h"
#include "app/toolbox/toolbox_dialog.h"
#include "common/placeholders.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

using namespace vxfocal;

namespace {

// The context must match the one named in the QT_TRANSLATE_NOOP marks, or the lookup falls back to
// the German source text.
QString qtr(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

QString fill(const char* source, std::initializer_list<cbl::PlaceholderValue> values)
{
    return cbl::fillPlaceholders(qtr(source), QString::fromUtf8(source), values);
}

// The camera strings of the EXIF data and the database are bytes of Latin-1.
QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.c_str(), int(text.size()));
}

// The combo-box entries the window adds to the form (context "QObject").
const char* const kCameraTypes[] = {QT_TRANSLATE_NOOP("QObject", "Digitalkamera"), QT_TRANSLATE_NOOP("QObject", "Analog 35mm-Film"), QT_TRANSLATE_NOOP("QObject", "APS Panorama"),
                                    QT_TRANSLATE_NOOP("QObject", "APS HD"),        QT_TRANSLATE_NOOP("QObject", "APS Classic"),      QT_TRANSLATE_NOOP("QObject", "Andere Filmgröße")};
// The order is a contract: an entry's position is the lensIndex that formUpdate selects, with 3
// and 4 treated as fisheyes.
const char* const kLenses[] = {QT_TRANSLATE_NOOP("QObject", "Regulär  (keine Verzeichnung)"), QT_TRANSLATE_NOOP("QObject", "Regulär  (geringe Verzeichnung)"),
                               QT_TRANSLATE_NOOP("QObject", "Regulär  (starke Verzeichnung)"), QT_TRANSLATE_NOOP("QObject", "Vollbild-Fischauge  (fullframe)"),
                               QT_TRANSLATE_NOOP("QObject", "Rundbild-Fischauge  (circular)")};
// The position in this list is the value of the project's detection setting.
const char* const kDetection[] = {QT_TRANSLATE_NOOP("QObject", "Niedrig (schnell)"), QT_TRANSLATE_NOOP("QObject", "Normal"),
    QT_TRANSLATE_NOOP("QObject", "Hoch"), QT_TRANSLATE_NOOP("QObject", "Sehr Hoch (langsam)")};

const char* const kAdvancedStyle = "QGroupBox::indicator{ width: 16px; height: 16px; }\n"
                                   "QGroupBox::indicator:unchecked{ image: url(:/treeBranch/BMPS/png/branchClosed.png); }\n"
                                   "QGroupBox::indicator:unchecked:hover{ image: url(:/treeBranch/BMPS/png/branchClosedHover.png); }\n"
                                   "QGroupBox::indicator:checked{ image: url(:/treeBranch/BMPS/png/branchOpen.png); }\n"
                                   "QGroupBox::indicator:checked:hover{ image: url(:/treeBranch/BMPS/png/branchOpenHover.png); }";

} // namespace

// The combo boxes are filled before their signals are connected, since adding the first entry
// already changes the current index and would call the slots. The page widget has to exist by now.
void ToolboxFocal::setupForm()
{
    ui.setupUi(widget);
    exifButton = ui.exifButton;
    for (const char* type : kCameraTypes)
        ui.camTypeBox->addItem(qtr(type));
    for (const char* lens : kLenses)
        ui.lensCombo->addItem(qtr(lens));
    for (const char* quality : kDetection)
        ui.detectionBox->addItem(qtr(quality));
    QFont boldFont = ui.lensCombo->font();
    boldFont.setWeight(75);
    // Entry 1, the lens with slight distortion, stands out in bold.
    ui.lensCombo->setItemData(1, boldFont, Qt::FontRole);
    ui.advancedBox->setStyleSheet(QString::fromLatin1(kAdvancedStyle));

    connect(ui.exifButton, &QPushButton::clicked, this, &ToolboxFocal::exifButtonClicked);
    connect(ui.advancedBox, &QGroupBox::toggled, this, &ToolboxFocal::advancedBox_toggled);
    // Done after connecting, so that closing an open group also runs advancedBox_toggled and
    // shrinks the box; if it is closed already, no signal comes.
    ui.advancedBox->setChecked(false);
    connect(ui.focalLengthMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ToolboxFocal::focalLengthModeIndexChanged);
    connect(ui.defineButton, &QPushButton::clicked, this, &ToolboxFocal::defineButtonClicked);
    connect(ui.camTypeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ToolboxFocal::camTypeBoxIndexChanged);
    connect(ui.cropImgButton, &QPushButton::clicked, this, &ToolboxFocal::cropImgButtonClicked);
    connect(ui.projComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ToolboxFocal::projComboBoxIndexChanged);
    connect(ui.detectionBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ToolboxFocal::detectionBoxIndexChanged);
    connect(ui.badCPRemovalBox, &QCheckBox::clicked, this, &ToolboxFocal::badCPRemovalBoxClicked);
    connect(ui.metaDataAlignBox, &QCheckBox::clicked, this, &ToolboxFocal::metaDataAlignBoxClicked);
    connect(ui.vignettingBox, &QCheckBox::clicked, this, &ToolboxFocal::vignettingBoxClicked);
    connect(ui.lensCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ToolboxFocal::lensComboIndexChanged);
    connect(ui.horizonEdit, qOverload<int>(&QSpinBox::valueChanged), this, &ToolboxFocal::horizonEditValueChanged);
    connect(ui.converterBox, &QCheckBox::clicked, this, &ToolboxFocal::converterBoxClicked);
    connect(ui.focalLength, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ToolboxFocal::focalLengthValueChanged);
    connect(ui.estEdit, qOverload<int>(&QSpinBox::valueChanged), this, &ToolboxFocal::estEditValueChanged);
    connect(ui.filmWidth, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ToolboxFocal::filmWidthValueChanged);
    connect(ui.filmHeight, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ToolboxFocal::filmHeightValueChanged);
    connect(ui.converterEdit, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ToolboxFocal::converterEditValueChanged);
    connect(ui.gridAlignButton, &QPushButton::clicked, this, &ToolboxFocal::gridAlignButtonClicked);
    updating = false;
    lensIndex = 0;
    stitchPending = false;
    gridAlignMode = false;
}

// More than a display step: besides filling the controls it confirms the presets, may clear
// useExif and cropFactorSet, and for multi-row projects may replace the focal length. Options that
// these lines correct are read again further down, so the order of the blocks matters.
void ToolboxFocal::formUpdate(cbl::PanoramaProject* project)
{
    if (!project || !project->document || !widget)
        return;
    // While this is set, exifButtonClicked returns at once. Each way out after this point has to
    // clear it again, or the button would stay without effect.
    updating = true;
    cbl::PanoramaOptions& o = project->options;
    cbl::_panoconfig& c = o.panoConfig;
    const cbl::PanoramaMetadata& m = project->metadata;
    o.presetsConfirmed = true;

    // The horizon and projection controls are shown for single-row projects without a fisheye; the
    // others get the advanced group instead.
    const bool singleRowStyle = !isMultiRow(project) && !isFisheye(lensCode(project));
    ui.horBox->setVisible(singleRowStyle);
    ui.projectionBox->setVisible(singleRowStyle);
    ui.projHorWidget->setVisible(singleRowStyle);
    ui.advancedBox->setVisible(!singleRowStyle);
    for (int i = 0; i < 2; ++i) {
        widget->adjustSize();
        parentWidget->adjustSize();
    }
    if (auto* toolbox = qobject_cast<ToolboxDialog*>(parentWidget))
        toolbox->SetDetailed(true);

    ui.camTypeBox->setCurrentIndex(c.sensorFormat);
    // Formats 1 to 5 are the film types. Their size fields are shown for each, but can be edited
    // just for 5, the free film size.
    if (c.sensorFormat >= 1 && c.sensorFormat <= 5) {
        const bool other = c.sensorFormat == 5;
        ui.focalBox->setTitle(QObject::tr("Brennweite"));
        ui.focalLengthMode->setEnabled(true);
        for (QWidget* w : {static_cast<QWidget*>(ui.filmWidth), static_cast<QWidget*>(ui.filmHeight),
                           static_cast<QWidget*>(ui.filmWidthLabel), static_cast<QWidget*>(ui.filmSizeLabel)}) {
            w->show();
            w->setEnabled(other);
        }
        for (QWidget* w : {static_cast<QWidget*>(ui.camLabel1), static_cast<QWidget*>(ui.camLabel2),
                           static_cast<QWidget*>(ui.exifButton), static_cast<QWidget*>(ui.converterLabel1),
                           static_cast<QWidget*>(ui.converterLabel2), static_cast<QWidget*>(ui.converterBox),
                           static_cast<QWidget*>(ui.converterEdit), static_cast<QWidget*>(ui.defineButton)})
            w->hide();
    } else if (c.sensorFormat == 0) {
        ui.focalBox->setTitle(QObject::tr("Brennweite (35mm-Kleinbild-Äquivalent)"));
        for (QWidget* w : {static_cast<QWidget*>(ui.filmWidth), static_cast<QWidget*>(ui.filmHeight),
                           static_cast<QWidget*>(ui.filmWidthLabel)}) {
            w->setEnabled(false);
            w->hide();
        }
        ui.filmSizeLabel->hide();
        for (QWidget* w : {static_cast<QWidget*>(ui.camLabel1), static_cast<QWidget*>(ui.camLabel2),
                           static_cast<QWidget*>(ui.converterLabel1), static_cast<QWidget*>(ui.converterLabel2),
                           static_cast<QWidget*>(ui.converterBox), static_cast<QWidget*>(ui.converterEdit)})
            w->show();
        // Without a 35 mm equivalent there is nothing to take over, so the button is hidden and
        // the option cleared before the converter controls below depend on it.
        ui.exifButton->setVisible(m.focalLength35 != 0.0);
        if (m.focalLength35 == 0.0)
            o.useExif = false;
        ui.converterBox->setChecked(o.cropFactorSet);
        ui.converterBox->setEnabled(o.useExif);
        const bool converter = o.cropFactorSet && o.useExif;
        ui.converterLabel1->setEnabled(converter);
        ui.converterLabel2->setEnabled(converter);
        ui.converterEdit->setEnabled(converter);
        // The factor is kept in thousandths: 1500 shows as 1.5. While the converter is not in
        // effect the box shows a neutral 1.0.
        ui.converterEdit->setValue(converter ? o.cropFactor / 1000.0 : 1.0);
        ui.focalLengthMode->setEnabled(!o.useExif);
        // Offered when the EXIF data names make, model and focal length but no camera model has
        // been filled in for it.
        ui.defineButton->setVisible(!m.exifMake.empty() && !m.exifModel.empty() && m.focalLength != 0.0 &&
                                    m.cameraModel.empty());
    }

    // Multi-row projects take the EXIF value anew at each refresh, which replaces a typed focal
    // length. This has to come before the value is shown and the field of view computed.
    if (isMultiRow(project) && o.useExif)
        takeExifValue(project);

    ui.focalLength->setValue(c.manualFocalLength);
    if (!project->document->images.empty())
        updateHFovLabel();

    ui.vignettingBox->setChecked(vignettingMode(project) == 1);

    const int code = lensCode(project);
    // Code 128 is a second code for slight distortion and shares entry 1; other codes equal their
    // position in the list.
    lensIndex = code == 128 ? 1 : code;
    ui.lensCombo->setCurrentIndex(lensIndex);

    // A fisheye uses no converter, so its factor is switched off and its controls are hidden. The
    // crop button belongs to the circular fisheye, entry 4.
    const bool fisheye = lensIndex == 3 || lensIndex == 4;
    ui.cropImgButton->setVisible(lensIndex == 4);
    if (fisheye)
        o.cropFactorSet = false;
    for (QWidget* w : {static_cast<QWidget*>(ui.converterBox), static_cast<QWidget*>(ui.converterLabel1),
                       static_cast<QWidget*>(ui.converterLabel2), static_cast<QWidget*>(ui.converterEdit)})
        w->setVisible(!fisheye);

    ui.filmWidth->setValue(c.sensorWidth);
    ui.filmHeight->setValue(c.sensorHeight);
    ui.estEdit->setValue(c.focalTolerance);

    // The focal length is locked while it comes from EXIF, which applies to format 0; with a film
    // format it stays editable.
    const bool focalEditable = !o.useExif || c.sensorFormat != 0;
    // Mode 0 locks both focal length and tolerance, mode 1 opens the tolerance along with the
    // focal length, and mode 2 opens the focal length alone. An unknown mode leaves these controls
    // as they were.
    switch (c.focalMode) {
    case 0:
        ui.focalLengthMode->setCurrentIndex(0);
        for (QWidget* w : {static_cast<QWidget*>(ui.estLabel1), static_cast<QWidget*>(ui.estEdit),
                           static_cast<QWidget*>(ui.focLabel1), static_cast<QWidget*>(ui.focalLength),
                           static_cast<QWidget*>(ui.hfovLabel1)})
            w->setEnabled(false);
        break;
    case 1:
    case 2:
        ui.focalLengthMode->setCurrentIndex(c.focalMode);
        ui.estLabel1->setEnabled(c.focalMode == 1);
        ui.estEdit->setEnabled(c.focalMode == 1);
        ui.focLabel1->setEnabled(true);
        ui.focalLength->setEnabled(focalEditable);
        ui.hfovLabel1->setEnabled(focalEditable);
        break;
    default:
        break;
    }

    ui.projComboBox->setCurrentIndex(c.horizonFlag ? 1 : 0);
    if (c.horizonEnabled) {
        // The position is a fraction counted from the opposite end to the box: 0.3 becomes 70.
        // Adding 0.5 before truncating rounds to the nearest percent, so 0.254 gives 75.
        ui.horizonEdit->setValue(int(std::trunc(100.0 - c.horizonPos * 100.0 + 0.5)));
        ui.horizonEdit->setEnabled(true);
    } else {
        // With the horizon switched off the box shows the middle as a placeholder; the stored
        // position is not changed here.
        ui.horizonEdit->setValue(50);
        ui.horizonEdit->setEnabled(false);
    }

    ui.detectionBox->setCurrentIndex(c.detection);
    ui.badCPRemovalBox->setChecked(o.autoOptimize);
    ui.metaDataAlignBox->setChecked(metaDataSwitch(project));
    ui.metaDataAlignBox->setEnabled(metaDataAvailable(project));
    updating = false;
}

// Uses the first image's working copy and the stored focal length, so the options must be up to
// date before the call. Without a project, image or working copy the old text stays.
void ToolboxFocal::updateHFovLabel()
{
    cbl::PanoramaProject* project = activeProject();
    if (!project || project->document->images.empty())
        return;
    const cbl::InputImage* first = project->document->images.front();
    if (!first || !first->workImage)
        return;
    const cbl::_panoconfig& c = project->options.panoConfig;
    const double w = first->workImage->width;
    const double h = first->workImage->height;
    // At least 1, so that an empty sensor size cannot lead to a division by zero.
    const double d = std::max(1.0, std::sqrt(c.sensorWidth * c.sensorWidth + c.sensorHeight * c.sensorHeight));
    // The focal length in pixels is the image diagonal over the sensor diagonal, times the focal
    // length. A 6000 x 4000 image on a 36 x 24 sensor at 50 mm gives about 8333.
    double f = std::sqrt(w * w + h * h) / d * c.manualFocalLength;
    if (f == 0.0)
        f = 1.0;
    // A fisheye spreads the angle evenly over the width, other lenses follow the tangent. With
    // 6000 and 8333 pixels the fisheye gets 0.72 rad, about 41.3 degrees, and a regular lens about
    // 39.6.
    const double fov = isFisheye(lensCode(project)) ? w / f : 2.0 * std::atan(w / (2.0 * f));
    ui.hfovLabel1->setText(fill(QT_TRANSLATE_NOOP("QObject", "( HFoV: %.2f° )"), {fov * 180.0 / M_PI}));
}

void ToolboxFocal::onShow()
{
    cbl::PanoramaProject* project = activeProject();
    if (!project)
        return;
    cbl::_panoconfig& c = project->options.panoConfig;
    // The search mode the user chose is kept apart in focalSearchChosen and put back whenever the
    // page is shown.
    c.focalMode = project->options.focalSearchChosen;
    // Has to run before the lens check, because it can replace manualFocalLength with the EXIF
    // value.
    updateCamBox();
    if (c.manualFocalLength <= 15.99 && cbl::globalConfig.stitch.autoStrongDistortion &&
        !project->status.autoLensChosen) {
        // Up to 13.5 the circular fisheye is taken and above that the full-frame one: 8 mm gives
        // code 4, 15 mm code 3. The flag in the status limits this to once per project, so a lens
        // chosen later is not overwritten when the page is shown again.
        lensCode(project) = c.manualFocalLength <= 13.5 ? 4 : 3;
        project->status.autoLensChosen = true;
    }
    formUpdate(project);
    advancedBox_toggled(ui.advancedBox->isChecked());
}

void ToolboxFocal::advancedBox_toggled(bool)
{
    // Reads the box instead of the argument, so onShow can call this directly. Equal minimum and
    // maximum fix the height, unfolded or reduced to the title row.
    const int height = ui.advancedBox->isChecked() ? 169 : 28;
    ui.advancedBox->setMinimumHeight(height);
    ui.advancedBox->setMaximumHeight(height);
    widget->adjustSize();
    parentWidget->adjustSize();
    ui.advancedBox->adjustSize();
    parentWidget->adjustSize();
    widget->adjustSize();
}

void ToolboxFocal::updateCamBox()
{
    cbl::PanoramaProject* project = activeProject();
    if (!project)
        return;
    cbl::PanoramaOptions& o = project->options;
    cbl::_panoconfig& c = o.panoConfig;
    const cbl::PanoramaMetadata& m = project->metadata;
    // A known camera model with its 35 mm value gets the full text, and useExif stays as the
    // project has it. The other branches set it themselves, to true just when both focal lengths
    // are present.
    if (m.focalLength35 != 0.0 && !m.cameraModel.empty()) {
        if (c.sensorFormat == 1)
            c.sensorFormat = 0;
        ui.camLabel1->setText(fill(QT_TRANSLATE_NOOP("QObject", "Kamera: %s %s"), {latin1(m.cameraMake), latin1(m.cameraModel)}));
        ui.camLabel2->setText(
            fill(QT_TRANSLATE_NOOP("QObject", "Brennweite: %.2fmm ( = %.2fmm im KB-Format)"), {m.focalLength, m.focalLength35}));
    } else if (m.exifMake.empty() && m.exifModel.empty()) {
        ui.camLabel1->setText(QObject::tr("Keine EXIF-Information"));
        ui.camLabel2->setText(QString());
        o.useExif = false;
    } else {
        // Camera data speaks against format 1, so it gives way to 0; the formats from 2 up are
        // kept as chosen.
        if (c.sensorFormat == 1)
            c.sensorFormat = 0;
        if (m.focalLength == 0.0) {
            ui.camLabel2->setText(QObject::tr("Exif-Daten nicht ausreichend!"));
            o.useExif = false;
        } else if (m.focalLength35 == 0.0) {
            ui.camLabel2->setText(fill(QT_TRANSLATE_NOOP("QObject", "Brennweite: %.2fmm ( = ?? im 35mm-Format)"), {m.focalLength}));
            o.useExif = false;
        } else {
            ui.camLabel2->setText(
                fill(QT_TRANSLATE_NOOP("QObject", "Brennweite: %.2fmm ( = %.2fmm im 35mm-Format)"), {m.focalLength, m.focalLength35}));
            o.useExif = true;
        }
        ui.camLabel1->setText(fill(QT_TRANSLATE_NOOP("QObject", "Unbekannte Kamera: %s; %s"), {shortenString(ui.camLabel1, latin1(m.exifMake), 0),
                                                                 shortenString(ui.camLabel1, latin1(m.exifModel), 0)}));
    }
    // setChecked does not emit clicked, so the handler is called by hand. It copies the button's
    // state back into useExif, which is how a film format switches EXIF use off.
    ui.exifButton->setChecked(c.sensorFormat == 0 && o.useExif);
    exifButtonClicked();
}

QString ToolboxFocal::shortenString(QWidget* widget, QString text, int)
{
    if (!widget)
        return text;
    const QFontMetrics metrics(widget->font());
    // Each round costs one letter: "Panasonic" becomes "Panaso..", then "Panas..". It ends once
    // the text fits into 140 pixels or is down to four characters, so a very wide font can still
    // exceed the limit.
    while (metrics.horizontalAdvance(text) > 140 && text.size() >= 5) {
        text.chop(1);
        if (text.size() >= 3)
            text.replace(text.size() - 2, 2, QStringLiteral(".."));
    }
    return text;
}

// Serves the click as well as updateCamBox, so its refreshes and its question can also come from
// showing the page. Calls made while the form is being filled are dropped.
void ToolboxFocal::exifButtonClicked()
{
    MDIChildWin* window = activeWindow();
    cbl::PanoramaProject* project = activeProject();
    if (!project || updating)
        return;
    cbl::PanoramaOptions& o = project->options;
    cbl::_panoconfig& c = o.panoConfig;
    if (project->metadata.focalLength35 == 0.0) {
        o.useExif = false;
        parentFormUpdate();
        return;
    }
    const bool checked = ui.exifButton->isChecked();
    o.useExif = checked;
    if (checked) {
        // Mode 1, a search around the given value, is set first; after the refresh the mode is
        // read back from the combo box, so options and display agree before the tolerance is
        // chosen.
        setFocalModes(1);
        parentFormUpdate();
        setFocalModes(ui.focalLengthMode->currentIndex());
        parentFormUpdate();
        const bool multi = isMultiRow(project);
        c.focalTolerance = multi ? 20 : 10;
        if (o.useExif) {
            const double f = takeExifValue(project);
            // Shorter lenses get a wider search, multi-row projects more so: 10 mm gives 50 or 20,
            // 15 mm gives 30 or 15, and from 20 mm on both get 15. The value compared already
            // includes the converter factor.
            if (f < 13.0)
                c.focalTolerance = multi ? 50 : 20;
            else if (f < 20.0)
                c.focalTolerance = multi ? 30 : 15;
            else
                c.focalTolerance = 15;
        }
    }
    parentFormUpdate();
    if (ui.exifButton->isChecked() && !cbl::globalConfig.useExifFocalLength && !cbl::globalConfig.askForExifFL) {
        // Set before the dialog opens, so the question is not asked again after a No or by a call
        // arriving while the dialog is open.
        cbl::globalConfig.askForExifFL = true;
        if (cbl::prompts::box(widget, QMessageBox::Question, QObject::tr("Frage"),
                              QObject::tr("Soll diese Auswahl künftig immer voreingestellt sein?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes)
            cbl::globalConfig.useExifFocalLength = true;
    }
    // Reached for switching on and off alike, once the options are final.
    gridPreview(window);
}

// Both fields change together; if focalMode alone were written, onShow would put the older choice
// back.
void ToolboxFocal::setFocalModes(int mode)
{
    if (cbl::PanoramaProject* project = activeProject()) {
        project->options.panoConfig.focalMode = mode;
        project->options.focalSearchChosen = mode;
    }
}

// Yields the 35 mm equivalent with the converter applied: 24 mm with a factor of 1500 gives 36. A
// factor of 0 counts as not set. The result goes into both focal length fields, so a manual value
// is lost.
double ToolboxFocal::takeExifValue(cbl::PanoramaProject* project)
{
    cbl::PanoramaOptions& o = project->options;
    double f = project->metadata.focalLength35;
    if (o.cropFactorSet && o.cropFactor != 0)
        f *= o.cropFactor / 1000.0;
    o.panoConfig.focalLength = f;
    o.panoConfig.manualFocalLength = f;
    return f;
}
