/*
 * Runs the form with the settings of the exported viewer and keeps controls that depend on one
 * another in step. A row of the category list is also the index of the tab it opens, and what
 * depends on other tabs is brought up to date when a tab is entered. Colours and page sizes live
 * in members, with the controls as their display. While the updating flag is set, the slots that
 * check it ignore changes made by the code itself. The record parcd supplies callbacks for
 * scaling, preview and location data; it is tested for null before use, as are the callbacks.
 */
#include "viewerexport/interactive_settings_widget.h"

#include "common/placeholders.h"
#include "viewerexport/export_applet.h"
#include "viewerexport/export_hooks.h"
#include "viewerexport/fixed_rows_fit.h"
#include "viewerexport/record_text.h"
#include "viewerexport/viewer_settings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace cbl {

namespace {

// Has to equal the context written out in the macros and translate calls below, since Qt looks a
// translation up by context and source text together.
const char kContext[] = "interactivesettingswidget";

QString text(const char* source) { return QCoreApplication::translate(kContext, source); }

// The macro marks a text for the translation tools and leaves it untranslated; text() looks it up
// at the moment of use.
const char kGyroOn[] = QT_TRANSLATE_NOOP("interactivesettingswidget", "Steuerung mittels Bewegungssensor ein/aus");
const char kGyroFirst[] = QT_TRANSLATE_NOOP("interactivesettingswidget", "Unter \"Steuerung\" zunächst die Gyroskop-Steuerung aktivieren");
const char kSizeFormat[] = QT_TRANSLATE_NOOP("interactivesettingswidget", "%dx%d Pixel ≈ %.2f Megapixel");
const char kKeyPage[] = "https://developers.google.com/maps/documentation/javascript/get-api-key";

// These values index both the category list and the tab widget, so a page inserted before one of
// them shifts its number.
enum Page { toolbarPage = 3, audioPage = 4, contextMenuPage = 8, galleryPage = 9, mapPage = 11 };
constexpr int kOpenStreetMap = 3;
constexpr int kPixels = 0;

QColor opaque(uint32_t rgb) { return QColor(QRgb(0xFF000000u | rgb)); }

} // namespace

// The order matters: the form must exist before it is styled and filled, and widenClippedControls
// works on the controls as styleParts and init leave them. Presets and the stored key are then
// filled in with updating set, so the guarded slots do not take this for input by the user.
InteractiveSettingsWidget::InteractiveSettingsWidget(QDialog* dialog, QWidget* parent, ViewerProperties& properties)
    : QWidget(parent), dialog(dialog), properties(properties)
{
    ui.setupUi(this);
    styleParts();
    init();
    widenClippedControls(this);
    updating = true;
    initPresets();
    addStoredMapsKey();
    styleCategoryList();
    updateStyle();
    // The floor-plan category is never offered.
    ui.floorplanPage->hide();
    // The row is hidden, not removed, so the rows after it keep the numbers of their tabs.
    ui.catList->setRowHidden(12, true);
    ui.catList->setCurrentRow(0);
    ui.tabWidget->setCurrentIndex(0);
    // The categories at rows 2, 10 and 13 have no use for a flat zoom image and are greyed out
    // there.
    const bool panorama = !zoomImage();
    for (int row : {2, 10, 13})
        enableCatListItem(row, panorama);
    updating = false;
}

InteractiveSettingsWidget::~InteractiveSettingsWidget() = default;

// Falls back to 1.0 without a record or callback, which leaves the pixel sizes as written.
double InteractiveSettingsWidget::dpiScale() const
{
    return parcd && parcd->getDpiScale ? parcd->getDpiScale() : 1.0;
}

// Either source is enough: a flat source image, or a flat zoom output chosen in the properties.
bool InteractiveSettingsWidget::zoomImage() const
{
    return (parcd && parcd->flatImage != 0) || properties.flatZoomOutput != 0;
}

void InteractiveSettingsWidget::updateStyle()
{
    const QColor base = QApplication::palette().brush(QPalette::Base).color();
    // The sum of the three channels runs from 0 to 765, so 384 splits it near the middle. A base
    // of (53, 53, 53) gives 159 and counts as dark; white gives 765 and counts as light.
    const bool dark = base.red() + base.green() + base.blue() < 384;
    const QString sheet = dark ? QStringLiteral("QLabel { color: #AAAAAA; }") : QStringLiteral("QLabel { color: #555555; }");
    for (QLabel* header : {ui.headerLabelCommon, ui.headerLabelSize, ui.headerLabelFov, ui.headerLabelControls,
                           ui.headerLabelAudio, ui.headerLabelInfoBox, ui.headerLabelAutoPlay, ui.headerLabelControl,
                           ui.headerLabelMenu, ui.headerLabelGallery, ui.headerLabelCompass, ui.headerLabelMap,
                           ui.headerLabelFloorplan, ui.headerLabelVR})
        header->setStyleSheet(sheet);
}

void InteractiveSettingsWidget::changeEvent(QEvent* event)
{
    // updateStyle sets its sheets on the labels and not on this widget, so the style changes it
    // causes go to the labels and do not lead back here.
    if (event->type() == QEvent::StyleChange)
        updateStyle();
    QWidget::changeEvent(event);
}

// The toggled signals come only with a change of state, so the heights for the state the boxes
// already have are set here, before the form appears.
void InteractiveSettingsWidget::showEvent(QShowEvent* event)
{
    on_advancedBox_toggled(ui.advancedBox->isChecked());
    on_miCustomItemBox_toggled(ui.miCustomItemBox->isChecked());
    QWidget::showEvent(event);
}

void InteractiveSettingsWidget::on_advancedBox_toggled(bool)
{
    const double s = dpiScale();
    // The slot reads the box itself and ignores its argument, which lets showEvent call it
    // directly. At a scale of 1.5 the open box is 156 pixels high and the folded one 36.
    ui.advancedBox->setFixedHeight(static_cast<int>(s * (ui.advancedBox->isChecked() ? 104 : 24)));
    ui.advancedBox->adjustSize();
}

void InteractiveSettingsWidget::on_miCustomItemBox_toggled(bool)
{
    const double s = dpiScale();
    ui.miCustomItemBox->setFixedHeight(static_cast<int>(s * (ui.miCustomItemBox->isChecked() ? 116 : 24)));
}

void InteractiveSettingsWidget::on_catList_currentRowChanged(int row)
{
    int current = ui.catList->currentRow();
    // A list without a current row goes back to the first one. Setting the row runs this slot
    // again, and the shown tab is read after that, so the key warning does not come twice.
    if (current < 0) {
        ui.catList->setCurrentRow(0);
        current = 0;
    }
    const QWidget* shown = ui.tabWidget->currentWidget();
    // Must run before the tab changes, while the current widget is still the page being left.
    if (row != mapPage && shown && shown->objectName() == QLatin1String("mapPage"))
        apiKeyWarning();
    ui.tabWidget->setCurrentIndex(current);
}

// Reads the state of controls on other tabs on entering a tab, so those controls need not know who
// depends on them. It looks at the current index, not its argument, and on_addTBBox_toggled calls
// it to refresh the open tab.
void InteractiveSettingsWidget::on_tabWidget_currentChanged(int)
{
    switch (ui.tabWidget->currentIndex()) {
    case toolbarPage: {
        const bool toolbar = ui.addTBBox->isChecked();
        // The info and audio buttons need content from other tabs: a text to show and a sound to
        // play.
        ui.showInfoBox->setEnabled(!ui.infoTextEdit->toPlainText().isEmpty());
        ui.audioButtonBox->setEnabled(!ui.soundFile->text().isEmpty());
        for (QWidget* w : std::initializer_list<QWidget*>{ui.designLabel, ui.positionLabel, ui.designBox, ui.positionBox,
                                                          ui.hideToolbarBox, ui.tbButtonsBox})
            w->setEnabled(toolbar);
        // For a zoom image the gyroscope button is left as it is; updateButtonsForZoomImage is
        // what hides it.
        if (!zoomImage()) {
            const bool gyro = ui.addGyro->isChecked();
            // The tooltip follows the state: it explains the button when the gyroscope control is
            // on, and otherwise says where to turn that on first.
            ui.gyroButton->setEnabled(gyro);
            ui.gyroButton->setToolTip(text(gyro ? kGyroOn : kGyroFirst));
        }
        break;
    }
    case audioPage: {
        const bool sound = !ui.soundFile->text().isEmpty();
        ui.audioAutoPlay->setEnabled(sound);
        ui.audioLoop->setEnabled(sound);
        break;
    }
    case contextMenuPage: {
        const bool zoom = zoomImage(), gyro = ui.addGyro->isChecked();
        ui.miGyroControl->setEnabled(!zoom && gyro);
        ui.miGyroControl->setToolTip(zoom ? QString() : text(gyro ? kGyroOn : kGyroFirst));
        break;
    }
    case galleryPage:
        // With a hidden toolbar the thumbnails cannot be chosen for the start, in line with
        // on_hideToolbarBox_stateChanged, which unchecks them. The map below follows the same rule
        // and must also be switched on itself.
        ui.galleryThumbsVisible->setEnabled(!ui.hideToolbarBox->isChecked());
        break;
    case mapPage:
        ui.mapVisibleBox->setEnabled(ui.addMapBox->isChecked() && !ui.hideToolbarBox->isChecked());
        break;
    default:
        break;
    }
}

// A row that does not exist is ignored. Only the enabled bit of the flags changes, so other
// properties of the item survive, and the tooltip gives the reason while it is greyed out.
void InteractiveSettingsWidget::enableCatListItem(int row, bool enable)
{
    QListWidgetItem* item = ui.catList->item(row);
    if (!item)
        return;
    item->setFlags(enable ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
    item->setData(Qt::ToolTipRole, enable ? QString() : QCoreApplication::translate("interactivesettingswidget", "nicht verfügbar bei einem 2D-Zoom-Bild"));
}

// These controls are hidden and not just disabled, because a flat image has no view direction to
// steer.
void InteractiveSettingsWidget::updateButtonsForZoomImage(bool zoom)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui.addGyro, ui.gyroEnabled, ui.gyroButton, ui.miViewItems,
                                                      ui.miGyroControl, ui.littlePlanetIntroBox, ui.mapRadarBox})
        w->setVisible(!zoom);
}

void InteractiveSettingsWidget::updateAutoplayForZoomImage(bool zoom)
{
    ui.autoPanLabel->setText(text(zoom ? QT_TRANSLATE_NOOP("interactivesettingswidget", "Horizontal scrollen (%/sek):") : QT_TRANSLATE_NOOP("interactivesettingswidget", "Auto-Pan-Rate (°/sek):")));
    ui.autoTiltLabel->setText(text(zoom ? QT_TRANSLATE_NOOP("interactivesettingswidget", "Vertikal scrollen (%/sek):") : QT_TRANSLATE_NOOP("interactivesettingswidget", "Auto-Tilt-Rate (°/sek):")));
    // The unit changes with the kind of image, percent or degrees per second, and the range with
    // it. A narrower range clamps what is entered: 95 percent becomes 90 when switching back to
    // degrees.
    const double limit = zoom ? 100 : 90;
    ui.autoPanEdit->setRange(-limit, limit);
    ui.autoTiltEdit->setRange(-limit, limit);
}

void InteractiveSettingsWidget::UpdateColorButton(QPushButton* button, const QColor& colour)
{
    const QSize size = button->iconSize();
    const int w = size.width(), h = size.height();
    // A pixmap without area cannot be painted on, so the button keeps its old icon.
    if (w <= 0 || h <= 0)
        return;
    QPixmap swatch(w, h);
    swatch.fill(colour);
    QPainter p(&swatch);
    // A pen of width 0 is cosmetic in Qt and draws one pixel wide under any scaling. The lines end
    // at w - 1 and h - 1, the last pixels inside the swatch.
    p.setPen(QPen(QColor(48, 48, 48), 0));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.drawLine(w - 1, h - 1, 0, h - 1);
    p.drawLine(0, h - 1, 0, 0);
    p.end();
    button->setIcon(QIcon(swatch));
}

// The qualified call is needed because this method hides the free function of the same name. A
// cancelled dialog returns an invalid colour and leaves both member and button alone.
void InteractiveSettingsWidget::chooseColor(uint32_t& member, QPushButton* button)
{
    const QColor chosen = cbl::chooseColor(opaque(member), this, QCoreApplication::translate("interactivesettingswidget", "Farbauswahl"));
    if (!chosen.isValid())
        return;
    // Members hold the colour without alpha: a chosen 0xFF336699 is stored as 0x336699, and opaque
    // puts the top byte back for display.
    member = chosen.rgb() & 0xFFFFFFu;
    UpdateColorButton(button, opaque(member));
}

void InteractiveSettingsWidget::on_txtClrButton_clicked() { chooseColor(textColor, ui.txtClrButton); }

void InteractiveSettingsWidget::on_shadowClrButton_clicked() { chooseColor(shadowColor, ui.shadowClrButton); }

void InteractiveSettingsWidget::on_bgClrButton_clicked() { chooseColor(backgroundColor, ui.bgClrButton); }

void InteractiveSettingsWidget::chooseFile(QLineEdit* target, const QString& caption, const QString& filter)
{
    // The dialog starts in the folder of the record's path, or with an empty folder when there is
    // none.
    const QString path = parcd ? recordBufferText(parcd->initPath) : QString();
    const QString folder = path.isEmpty() ? QString() : QFileInfo(path).path();
    QString selectedFilter;
    const QString chosen = chooseOpenFile(this, caption, folder, filter, &selectedFilter);
    // Cancelling keeps the old entry. Setting a new text sends textChanged, so a sound file also
    // updates its dependent boxes.
    if (!chosen.isEmpty())
        target->setText(chosen);
}

void InteractiveSettingsWidget::on_logoImageButton_clicked()
{
    chooseFile(ui.logoImage, QCoreApplication::translate("interactivesettingswidget", "Bilddatei einfügen"),
               QCoreApplication::translate("interactivesettingswidget", "Bilddateien (*.jpg *.gif *.png *.webp);;Alle Dateien (*)"));
}

void InteractiveSettingsWidget::on_soundFileButton_clicked()
{
    chooseFile(ui.soundFile, QCoreApplication::translate("interactivesettingswidget", "Audiodatei einfügen"), QCoreApplication::translate("interactivesettingswidget", "Audiodateien (*.mp3);;Alle Dateien (*)"));
}

// Repeats the rule applied on entering the audio tab, because the file is usually changed while
// that tab is open.
void InteractiveSettingsWidget::on_soundFile_textChanged(const QString&)
{
    if (updating)
        return;
    const bool sound = !ui.soundFile->text().isEmpty();
    ui.audioAutoPlay->setEnabled(sound);
    ui.audioLoop->setEnabled(sound);
}

// Code that fills in a preset's title has to set updating, or the preset would be deselected the
// moment it is applied.
void InteractiveSettingsWidget::on_titleEdit_textChanged(const QString&)
{
    if (updating)
        return;
    // An edited title no longer is the chosen preset's.
    if (ui.settingsBox->currentIndex() >= 0)
        ui.settingsBox->setCurrentIndex(-1);
}

// The checked box stands for a page without a size of its own, so the size fields apply when it is
// off.
void InteractiveSettingsWidget::on_pageSizeBox_stateChanged(int)
{
    const bool free = !ui.pageSizeBox->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{ui.pageWidthEdit, ui.pageHeightEdit, ui.widthLabel, ui.heightLabel,
                                                      ui.pageSizeUnit})
        w->setEnabled(free);
}

void InteractiveSettingsWidget::on_pageSizeUnit_currentIndexChanged(int)
{
    // Restored rather than cleared: a fill already under way stays guarded.
    const bool wasUpdating = updating;
    // Without the flag the new range would damage the stored values. Switching from 800 pixels to
    // a stored 80 percent first clamps the field to 100; the unit already reads percent, so the
    // value slot would store 100 over the 80.
    updating = true;
    const bool pixels = ui.pageSizeUnit->currentIndex() == kPixels;
    // Ranges first: a stored value outside them is clamped on screen, never in the member.
    ui.pageWidthEdit->setRange(pixels ? 50 : 10, pixels ? 4096 : 100);
    ui.pageHeightEdit->setRange(pixels ? 50 : 10, pixels ? 4096 : 100);
    ui.pageWidthEdit->setValue(pixels ? pageWidthPx : pageWidthPercent);
    ui.pageHeightEdit->setValue(pixels ? pageHeightPx : pageHeightPercent);
    updating = wasUpdating;
}

void InteractiveSettingsWidget::on_pageWidthEdit_valueChanged(int)
{
    // Changes by the user go to the member of the current unit, so pixel and percent sizes are
    // remembered side by side.
    if (updating)
        return;
    (ui.pageSizeUnit->currentIndex() == kPixels ? pageWidthPx : pageWidthPercent) = ui.pageWidthEdit->value();
}

void InteractiveSettingsWidget::on_pageHeightEdit_valueChanged(int)
{
    if (updating)
        return;
    (ui.pageSizeUnit->currentIndex() == kPixels ? pageHeightPx : pageHeightPercent) = ui.pageHeightEdit->value();
}

// Entries run down from 100 in steps of 5, so index 4 means 80 percent. No selection, index -1,
// counts as 100.
int InteractiveSettingsWidget::getScale() const
{
    return 100 - 5 * std::max(0, ui.scaleBox->currentIndex());
}

void InteractiveSettingsWidget::setScale(int percent)
{
    // Integer division picks the entry at or above a value between two steps: 83 gives 17 / 5 = 3,
    // which reads back as 85. Values beyond the list are clamped to its ends.
    const int index = (100 - percent) / 5;
    ui.scaleBox->setCurrentIndex(std::min(std::max(index, 0), ui.scaleBox->count() - 1));
    // Called directly because setting the index already selected sends no signal, while the image
    // size may have changed.
    updateScaleLabels(0, 0);
}

void InteractiveSettingsWidget::on_scaleBox_currentIndexChanged(int) { updateScaleLabels(0, 0); }

void InteractiveSettingsWidget::updateScaleLabels(int, int)
{
    int width = 0, height = 0;
    Settings::outputDimension(static_cast<float>(getScale()), properties, width, height);
    // The sides are converted before multiplying, as the product may exceed an int: 50000 by 50000
    // is 2.5 billion pixels, shown as 2500 megapixels.
    const double megapixels = static_cast<double>(width) * static_cast<double>(height) / 1000000.0;
    ui.pixelSizeLabel->setText(fillPlaceholders(text(kSizeFormat), QString::fromUtf8(kSizeFormat), width, height, megapixels));
}

// The middle entry and an empty selection both give 80.
int InteractiveSettingsWidget::getJpegQuality() const
{
    switch (ui.jpgQualityBox->currentIndex()) {
    case 0:
        return 70;
    case 2:
        return 90;
    default:
        return 80;
    }
}

void InteractiveSettingsWidget::setJpegQuality(int quality)
{
    // Stored values are sorted into three steps: up to 70, 71 to 89, and from 90. A stored 75
    // therefore selects the middle entry and is read back as 80.
    ui.jpgQualityBox->setCurrentIndex(quality <= 70 ? 0 : quality < 90 ? 1 : 2);
}

void InteractiveSettingsWidget::on_previewButton_clicked()
{
    const double minFov = ui.hfovMin->value(), maxFov = ui.hfovMax->value();
    double pan = ui.pan->value(), tilt = ui.tilt->value(), hfov = ui.hfov->value();
    // A page that fills the window or is sized in percent has no pixel size yet, so the preview
    // uses 1600 by 900 in its place.
    const bool window = ui.pageSizeBox->isChecked() || ui.pageSizeUnit->currentIndex() != kPixels;
    const int width = window ? 1600 : pageWidthPx, height = window ? 900 : pageHeightPx;
    if (!parcd || !parcd->fovPreview)
        return;
    // The callback changes the local copies through the pointers. A return value of 0 discards
    // them, so the fields keep their old view.
    if (parcd->fovPreview(parcd, &pan, &tilt, &hfov, width, height, minFov, maxFov, parcd->colorManagement) == 0)
        return;
    ui.pan->setValue(pan);
    ui.tilt->setValue(tilt);
    ui.hfov->setValue(hfov);
}

void InteractiveSettingsWidget::on_addTBBox_toggled(bool) { on_tabWidget_currentChanged(ui.tabWidget->currentIndex()); }

void InteractiveSettingsWidget::on_hideToolbarBox_stateChanged(int)
{
    if (!ui.hideToolbarBox->isChecked())
        return;
    // Both boxes are cleared because a start view without a toolbar offers neither. Showing the
    // toolbar again does not bring the old choices back.
    ui.galleryThumbsVisible->setChecked(false);
    ui.mapVisibleBox->setChecked(false);
}

void InteractiveSettingsWidget::on_galleryThumbsVisible_stateChanged(int)
{
    // At most one of the thumbnails and the map shows at the start.
    if (ui.galleryThumbsVisible->isChecked())
        ui.mapVisibleBox->setChecked(false);
}

// Counterpart of the slot above. Unchecking the other box runs that slot too, which does nothing
// for an unchecked box, so the two do not call each other in a circle.
void InteractiveSettingsWidget::on_mapVisibleBox_stateChanged(int)
{
    if (ui.mapVisibleBox->isChecked())
        ui.galleryThumbsVisible->setChecked(false);
}

void InteractiveSettingsWidget::on_addGyro_stateChanged(int) { ui.gyroEnabled->setEnabled(ui.addGyro->isChecked()); }

void InteractiveSettingsWidget::on_contextMenuBox_toggled(bool)
{
    const bool on = ui.contextMenuBox->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{ui.contextMenuEntriesBox, ui.miCustomItemBox, ui.miActionEdit,
                                                      ui.miCaptionEdit})
        w->setEnabled(on);
}

void InteractiveSettingsWidget::on_orientationBox_currentIndexChanged(int)
{
    // The designs inside the controls need no position.
    const int design = ui.orientationBox->currentIndex();
    const bool positioned = design != 10 && design != 11;
    ui.orientationPositionBox->setVisible(positioned);
    ui.orientationPositionLabel->setVisible(positioned);
}

void InteractiveSettingsWidget::locationData(bool& hasPosition, bool& hasHeading) const
{
    // Both results start as false, so a missing record or callback reads as no data.
    hasPosition = false;
    hasHeading = false;
    if (parcd && parcd->hasLocationData)
        parcd->hasLocationData(parcd->context, hasPosition, hasHeading);
}

void InteractiveSettingsWidget::updateOrientationTab()
{
    bool hasPosition = false, hasHeading = false;
    locationData(hasPosition, hasHeading);
    // Without a heading the box is unchecked as well as disabled, so an earlier choice does not
    // stay on behind a greyed-out box. If data appear later, it can be used again but stays
    // unchecked until the user decides.
    if (!hasHeading) {
        ui.addOrientationBox->setChecked(false);
        ui.addOrientationBox->setTitle(QCoreApplication::translate("interactivesettingswidget", "Orientierung ausgeben (keine Daten vorhanden)"));
    } else {
        ui.addOrientationBox->setTitle(QCoreApplication::translate("interactivesettingswidget", "Orientierung ausgeben"));
    }
    ui.addOrientationBox->setEnabled(hasHeading);
    ui.addOrientationBox->setPalette(hasHeading ? normalPalette : noDataPalette);
}

// Treats a missing position as updateOrientationTab treats a missing heading, and then brings the
// map-type controls in line with the selected type.
void InteractiveSettingsWidget::updateMapTab()
{
    bool hasPosition = false, hasHeading = false;
    locationData(hasPosition, hasHeading);
    if (!hasPosition) {
        ui.addMapBox->setChecked(false);
        ui.addMapBox->setTitle(QCoreApplication::translate("interactivesettingswidget", "Standort in Karte anzeigen (keine Daten vorhanden)"));
    } else {
        ui.addMapBox->setTitle(QCoreApplication::translate("interactivesettingswidget", "Standort in Karte anzeigen"));
    }
    ui.addMapBox->setEnabled(hasPosition);
    ui.addMapBox->setPalette(hasPosition ? normalPalette : noDataPalette);
    on_mapTypeBox_currentIndexChanged(ui.mapTypeBox->currentIndex());
}

void InteractiveSettingsWidget::on_mapTypeBox_currentIndexChanged(int)
{
    // Only the Google Maps types have map-type controls.
    ui.mapTypeControlBox->setVisible(ui.mapTypeBox->currentIndex() != kOpenStreetMap);
}

void InteractiveSettingsWidget::on_addMapBox_toggled(bool)
{
    if (!ui.addMapBox->isChecked())
        return;
    ui.gmApiKeyBox->setFocus(Qt::OtherFocusReason);
    // The tab is already open when the box is checked, so the rule applied on entering it has to
    // be repeated here.
    ui.mapVisibleBox->setEnabled(!ui.hideToolbarBox->isChecked());
}

// Position and heading are read again after the callback returns, as the edit may have added or
// removed either; both tabs offer this button.
void InteractiveSettingsWidget::editLocation()
{
    if (parcd && parcd->editLocationData)
        parcd->editLocationData(parcd->context, this);
    updateOrientationTab();
    updateMapTab();
}

void InteractiveSettingsWidget::on_editLocationButton_clicked() { editLocation(); }

void InteractiveSettingsWidget::on_editLocationButton_2_clicked() { editLocation(); }

void InteractiveSettingsWidget::on_gmApiKeyInfoButton_clicked()
{
    const QString link = QString::fromLatin1(kKeyPage);
    // The body is rich text, so the translated sentences are escaped before they go in. Passing
    // the three strings in one call replaces the markers in a single pass, so a percent sign in a
    // translation is not taken for a marker.
    const QString body =
        QStringLiteral("<p>%1</p><p>%2<br><a href=\"%3\">%3</a></p>")
            .arg(QCoreApplication::translate("interactivesettingswidget", "Um Google Maps im Viewer zu zeigen, ist eine Authentifizierung bei Google nötig. Dazu benötigen "
                      "Sie einen API-Schlüssel, den Sie kostenfrei bei Google erhalten können.")
                     .toHtmlEscaped(),
                 QCoreApplication::translate("interactivesettingswidget", "Informationen und Schlüssel können Sie hier erhalten:").toHtmlEscaped(), link);
    showMessage(MessageKind::information, this, QCoreApplication::translate("interactivesettingswidget", "Google Maps API Key"), body);
}

// Called when the user leaves the map tab. An entry of up to 9 characters counts as no key: 9
// still brings the warning, 10 does not, and nothing else about the key is checked.
void InteractiveSettingsWidget::apiKeyWarning()
{
    // The map type is not looked at: an OpenStreetMap map asks for the key too.
    if (ui.addMapBox->isChecked() && ui.gmApiKeyBox->currentText().size() <= 9)
        showMessage(MessageKind::warning, this, QCoreApplication::translate("interactivesettingswidget", "Warnung"),
                    QCoreApplication::translate("interactivesettingswidget", "Google Maps kann nur im Viewer dargestellt werden, wenn ein Google Maps API-Key eingetragen "
                         "ist!"));
}

} // namespace cbl
