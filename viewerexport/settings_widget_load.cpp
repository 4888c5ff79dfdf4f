// Building the settings pages' looks and filling every control from the current settings.
#include "viewerexport/interactive_settings_widget.h"

#include "common/ini_settings.h"
#include "viewerexport/export_applet.h"
#include "viewerexport/viewer_settings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace cbl {

namespace {

// The context has to be the one given to QT_TRANSLATE_NOOP, because translate() looks a text up by
// context and source together. A text without a match comes back as it is, here in German.
QString objectText(const char* source) { return QCoreApplication::translate("QObject", source); }

// The settings keep colours as plain int. The cast to unsigned and the mask drop whatever lies
// above the 24 colour bits, so 0x12336699 becomes 0xFF336699 and -1 becomes white.
QColor opaque(int rgb) { return QColor(QRgb(0xFF000000u | (static_cast<uint32_t>(rgb) & 0xFFFFFFu))); }

// Turns the tick of a checkable group box into a tree branch: checked is drawn open, unchecked
// closed. The tick itself works as before, so code still reads it with isChecked().
const char kBranchStyle[] =
    "QGroupBox::indicator { width: 16px; height: 16px; }"
    "QGroupBox::indicator:unchecked { image: url(:/treeBranch/BMPS/png/branchClosed.png); }"
    "QGroupBox::indicator:unchecked:hover { image: url(:/treeBranch/BMPS/png/branchClosedHover.png); }"
    "QGroupBox::indicator:checked { image: url(:/treeBranch/BMPS/png/branchOpen.png); }"
    "QGroupBox::indicator:checked:hover { image: url(:/treeBranch/BMPS/png/branchOpenHover.png); }";

// Once parts of a combo box are styled, Qt draws them from the sheet and no longer natively, so
// frame, drop-down and arrow all need a rule. The 18px of right padding keep the text clear of the
// drop-down.
const char kComboStyle[] =
    "QComboBox { border-radius: 7px; border: 1px solid #b9b9b9; padding: 0px 18px 0px 3px; }"
    "QComboBox::drop-down { border-radius: 5px; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #6baffa, stop: 1 #0f58ff); }"
    "QComboBox::down-arrow { width: 12px; height: 22px; image: url(:/treeBranch/BMPS/png/upDown.png); }";

const char kPanelStyle[] = "QLabel { border-radius: 3px; border-width: 1px; border-style: solid; border-color: #96c8fd; "
                           "margin: 4px; padding: 4px; background-color: #c1dfff; color: #244b73;  }";

// Tool tip shared by the controls that need a full sphere. init() puts it on the little planet box
// and the VR box when fullSphere() is false.
const char kOnlySphere[] = QT_TRANSLATE_NOOP("QObject", "Nur für 360x180°-Kugelpanoramen verfügbar.");

// One information panel. The label is a pointer to member, not a widget, so that a single constant
// table serves every instance; styleParts() applies it to its own ui.
struct Panel {
    QLabel* Ui_interactivesettingswidget::*label;
    // Source texts, only marked for translation here. They are looked up when styleParts() runs,
    // since a translator is usually not installed yet while static data is set up. Both are
    // inserted into HTML unescaped, hence entities such as &quot;.
    const char* heading;
    const char* body;
};

// A further panel needs only a row here, as styleParts() runs over the whole table.
const Panel kPanels[] = {
    {&Ui_interactivesettingswidget::galleryInfoLabel,
     QT_TRANSLATE_NOOP("QObject", "Fügt Vorschaubilder und Navigation für den Wechsel zwischen verschiedenen Panoramen hinzu."),
     QT_TRANSLATE_NOOP("QObject", "<p><hr>Beim Speichern erfasst Vexora alle weiteren Panoramen im gleichen Ausgabe-Ordner und erstellt daraus eine "
     "Galerie aller Panoramen in diesem Ordner.</p><p>Es werden Navigationsschaltflächen für den Wechsel in das "
     "vorherige/nächste Panorama sowie Vorschaubilder aller interaktiven Panoramen im Ausgabe-Ordner erstellt und zum "
     "Panorama hinzugefügt.</p>")},
    {&Ui_interactivesettingswidget::infoBoxInfoLabel,
     QT_TRANSLATE_NOOP("QObject", "Optionales Feld für Hinweise, Informationen mit Text und Bildern."),
     QT_TRANSLATE_NOOP("QObject", "<p><hr>Die Informations-Box wird optional beim Start oder beim Klick auf die Info-Schaltfläche "
     "eingeblendet.</p><p>Das Feld kann beliebigen HTML-formatierten Text und Bilder enthalten.</p>")},
    {&Ui_interactivesettingswidget::vrInfoLabel,
     QT_TRANSLATE_NOOP("QObject", "Fügt einen &quot;Virtual Reality&quot;-Modus für 360x180°-Panoramen hinzu."),
     QT_TRANSLATE_NOOP("QObject", "<p><hr>Bietet einen VR-Modus an, so dass Panoramen mit Mobilgeräten und VR-Headsets wie etwa Google Cardboard, "
     "GearVR oder Stand-Alone VR-Headsets wie Oculus Go betrachtet werden können.</p><p>Nutzt WebXR, wenn vom Browser "
     "unterstützt, ansonsten erfolgt die VR-Darstellung durch eine Emulation mittels Split-Screen, etwa für "
     "Smartphones, die mit Google Cardboard genutzt werden.</p>")},
    {&Ui_interactivesettingswidget::mapInfoLabel, QT_TRANSLATE_NOOP("QObject", "Fügt eine Karte hinzu."),
     QT_TRANSLATE_NOOP("QObject", "<p><hr>Beim Speichern erfasst Vexora alle weiteren Panoramen im gleichen Ausgabe-Ordner und zeigt deren "
     "Position in einer Karte an, wenn diese Ortsinformation enthalten.</p>")},
    {&Ui_interactivesettingswidget::fovInfoLabel, QT_TRANSLATE_NOOP("QObject", "Sichtfeld und Blickrichtung einstellen."),
     QT_TRANSLATE_NOOP("QObject", "<p><hr>Die Blickrichtung zu Beginn kann mittels 'Pan' und 'Tilt' eingestellt werden.</p><p>Das Sichtfeld zu "
     "Beginn sowie die minimalen und maximalen Werte für das Ein- und Auszoomen können über die Felder in der Zeile "
     "'HFov' eingestellt werden.</p>")},
};

// The design pictures of orientationBox, in item order.
const char* const kCompassDesigns[] = {
    "compass60", "compass96", "compass48", "compact32", "compassDial60", "compassDial96",
    "compassDial48", "radar60", "radar96", "radar48", "compassToolbar", "radarToolbar",
};

// Six hex digits without '#', which the caller's template supplies. rgb() also carries the alpha
// byte, so it is masked off. Red 0, green 120, blue 215 is 0x0078D7 and gives "0078D7"; without
// the zero padding it would be "78D7", too short for a style sheet colour.
QString hexRgb(const QColor& colour)
{
    return QStringLiteral("%1").arg(colour.rgb() & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

} // namespace

// Decides whether the features meant for 360x180° panoramas are offered. A zoom image or a missing
// record counts as no sphere, so callers need no null check of their own.
bool InteractiveSettingsWidget::fullSphere() const
{
    if (zoomImage() || !parcd)
        return false;
    // The hundredth of a degree absorbs rounding in the stored limits: a pan from -179.998 to
    // 179.998 spans 359.996 and still counts as full. fabs() lets the two tilt limits come in
    // either order; the pan limits must be ascending.
    return parcd->panMax - parcd->panMin >= 359.99 && std::fabs(parcd->tiltMax - parcd->tiltMin) >= 179.99;
}

// Sets looks and fixed texts only, no settings. The panel texts are translated at this moment, so
// a later change of language needs another call.
void InteractiveSettingsWidget::styleParts()
{
    ui.miCustomItemBox->setStyleSheet(QLatin1String(kBranchStyle));
    for (const Panel& panel : kPanels) {
        // Member access binds tighter than .*, so this reads as ui.*(panel.label): the row's
        // member, taken from this widget's ui.
        QLabel* label = ui.*panel.label;
        label->setText(QStringLiteral("<html><head/><body><table width=\"100%\"><tr valign=\"middle\"><td width=\"24\">"
                                      "<img src=\":/icons/BMPS/hidpi/info_24.png\" width=\"24\"/></td><td><b>")
                       + objectText(panel.heading) + QStringLiteral("</b></td></tr><tr><td colspan=\"2\">")
                       + objectText(panel.body) + QStringLiteral("</td></tr></table></body></html>"));
        label->setStyleSheet(QLatin1String(kPanelStyle));
    }
    ui.advancedBox->setStyleSheet(QLatin1String(kBranchStyle));
    // Unchecked is the closed branch of kBranchStyle, so the advanced part starts folded.
    ui.advancedBox->setChecked(false);
    // The colour is written into the sheet as a fixed name taken from the palette of this moment.
    // A later palette change does not reach these titles until the sheet is built again.
    const QString disabledTitle = QStringLiteral("QGroupBox::title:disabled { color: ")
                                  + QApplication::palette().color(QPalette::Disabled, QPalette::Text).name()
                                  + QStringLiteral(" }");
    for (QGroupBox* box : {ui.contextMenuBox, ui.galleryNavGroup, ui.thumbnailGroup, ui.vrModeBox})
        box->setStyleSheet(disabledTitle);
    for (QComboBox* box : {ui.designBox, ui.orientationBox})
        box->setStyleSheet(QLatin1String(kComboStyle));
}

// Offers the map key stored in the INI file as an entry of the key box. Without a record, a data
// folder or a stored key the list stays as it is.
void InteractiveSettingsWidget::addStoredMapsKey()
{
    if (!parcd || !parcd->appDataDir)
        return;
    // The name is appended without a separator, so appDataDir has to end with one.
    const std::wstring file = std::wstring(parcd->appDataDir) + L"Vexora.INI";
    const std::wstring key = iniReadString(L"Maps", L"GAPIKey", std::wstring(), file.c_str());
    if (!key.empty())
        ui.gmApiKeyBox->addItem(QString::fromStdWString(key));
}

void InteractiveSettingsWidget::styleCategoryList()
{
    const QPalette& p = palette();
    // One and a half text lines in whole pixels: a line spacing of 15 gives 45 / 2 = 22.
    // Multiplying first keeps the half that 3 / 2 in integers would lose.
    const int rowHeight = QFontMetrics(ui.catList->font()).lineSpacing() * 3 / 2;
    ui.catList->setStyleSheet(
        QStringLiteral("QListWidget::item { background-color: transparent; height: %3px; } QListWidget::item:selected, "
                       "QListWidget::item:selected:!active { color: #%2; background-color: #%1; } QListWidget::item "
                       "{selection-background-color: #%1; selection-color: #%2; }")
            .arg(hexRgb(p.color(QPalette::Highlight)), hexRgb(p.color(QPalette::HighlightedText)),
                 QString::number(rowHeight)));
}

// Gives each design a tool tip holding its picture. Row i of kCompassDesigns belongs to item i of
// orientationBox, so a reordering of one must be repeated in the other.
void InteractiveSettingsWidget::setOrientationTips()
{
    // The smaller count keeps both sides in range: extra items get no tip, extra pictures are not
    // used.
    const int count = std::min(ui.orientationBox->count(), static_cast<int>(std::size(kCompassDesigns)));
    for (int i = 0; i < count; ++i)
        ui.orientationBox->setItemData(
            i,
            QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                           "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n<html><head><meta name=\"qrichtext\" "
                           "content=\"1\" /><style type=\"text/css\">\np, li { white-space: pre-wrap; }\n"
                           "</style></head><body style=\" font-family:'MS Shell Dlg 2'; font-size:8pt; "
                           "font-weight:400; font-style:normal;\">\n<p style=\" margin-top:12px; margin-bottom:12px; "
                           "margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><img "
                           "src=\":/compass/BMPS/compassDesigns/%1.png\" /></p></body></html>")
                .arg(QLatin1String(kCompassDesigns[i])),
            Qt::ToolTipRole);
}

// The settings hold a list of menu entries while the page has fixed boxes, so everything is
// cleared first and then ticked from the list. Without the clearing, ticks from an earlier load
// would survive for entries that are no longer there.
void InteractiveSettingsWidget::loadContextMenu(const _ViewerSettings& s)
{
    ui.contextMenuBox->setChecked(s.contextMenu.AddContextMenu);
    ui.contextMenuEntriesBox->setEnabled(s.contextMenu.AddContextMenu);
    for (QCheckBox* box : {ui.miAbout, ui.miFullScreen, ui.miGyroControl, ui.miViewItems})
        box->setChecked(false);
    ui.miCustomItemBox->setChecked(false);
    ui.miCaptionEdit->clear();
    ui.miActionEdit->clear();
    // setChecked(false) emits toggled only when the box was checked, so the slot is called
    // directly to bring the page into the unchecked state in either case.
    on_miCustomItemBox_toggled(false);
    for (const _contextMenuEntry& entry : s.contextMenu.entries) {
        switch (entry.kind) {
        case menuFullscreen:
            ui.miFullScreen->setChecked(true);
            break;
        // Two kinds share one box: either of them is enough to tick it.
        case menuNormalView:
        case menuLittlePlanet:
            ui.miViewItems->setChecked(true);
            break;
        case menuGyroscope:
            ui.miGyroControl->setChecked(true);
            break;
        case menuAbout:
            ui.miAbout->setChecked(true);
            break;
        // The page has room for one custom entry. With several in the list each overwrites the one
        // before, and the last is shown.
        case menuCustom:
            ui.miCustomItemBox->setChecked(true);
            ui.miCaptionEdit->setText(QString::fromStdWString(entry.caption));
            ui.miActionEdit->setPlainText(QString::fromStdWString(entry.action));
            break;
        default:
            break;
        }
    }
}

// Copies Settings::aconfig, Settings::fovconfig and the record into the controls. The record may
// be null, so whatever comes from it is guarded. The order matters where one control is filled
// from another's state or where a setter can already run a slot.
void InteractiveSettingsWidget::init()
{
    const _ViewerSettings& s = Settings::aconfig;
    const _FovSettings& f = Settings::fovconfig;
    const _VXAQTVRRecord* r = parcd;

    noDataPalette.setBrush(QPalette::Disabled, QPalette::WindowText,
                           QBrush(QApplication::palette().color(QPalette::Disabled, QPalette::WindowText)));
    ui.titleEdit->setText(QString::fromStdWString(s.Title));
    ui.descriptionEdit->setText(QString::fromStdWString(s.ShortDescription));
    ui.hotspotsBox->hide();
    ui.hotspotsBox->setChecked(s.ShowHotspots);
    ui.showWebGLWarning->setChecked(s.ShowWebGLWarning);
    // The box has two choices and the setting is a flag: item 1 stands for ExtensionJSON, item 0
    // for its absence.
    ui.extensionBox->setCurrentIndex(s.ExtensionJSON ? 1 : 0);
    setScale(s.outputScale);
    setJpegQuality(r ? r->jpegQuality : 80);

    if (r) {
        // Both pairs of sizes, pixels and percent, go in before the unit is chosen, because
        // choosing it may already run the slot that shows the pair.
        pageWidthPx = r->pageWidth;
        pageHeightPx = r->pageHeight;
        pageWidthPercent = r->pageWidthPct;
        pageHeightPercent = r->pageHeightPct;
        ui.pageSizeUnit->setCurrentIndex(r->pageUnit);
        ui.pageSizeBox->setChecked(r->pageAdjust != 0);
    }
    // The slots run only on a change; the boxes must show this unit's pair in any case.
    on_pageSizeUnit_currentIndexChanged(ui.pageSizeUnit->currentIndex());
    on_pageSizeBox_stateChanged(0);

    ui.mouseModeBox->setCurrentIndex(s.MouseMode);
    ui.touchModeBox->setCurrentIndex(s.TouchMode);
    ui.zoomToBox->setCurrentIndex(s.ZoomMode);
    ui.addTBBox->setChecked(s.AddToolbar);
    // The box asks the opposite of the setting, so the value is inverted here.
    ui.hideToolbarBox->setChecked(!s.ShowToolbar);
    ui.autoPlayBox->setChecked(s.AutoPlay);

    const bool zoom = zoomImage();
    const bool sphere = fullSphere();
    ui.restartEdit->setValue(s.Restart);
    updateAutoplayForZoomImage(zoom);
    ui.autoPanEdit->setValue(s.PanRate);
    ui.autoTiltEdit->setValue(s.TiltRate);
    ui.autoZoomEdit->setValue(s.ZoomRate);
    ui.littlePlanetIntroBox->setEnabled(sphere);
    ui.littlePlanetIntroBox->setToolTip(sphere ? objectText(QT_TRANSLATE_NOOP("QObject", "Ein Kugelpanorama zu Beginn von einer LittlePlanet - "
                                                            "Ansicht auf das eingestellte Sichtfeld schwenken."))
                                               : objectText(kOnlySphere));
    // A stored wish for the intro is not shown as ticked when the panorama is no full sphere. The
    // VR box further down differs: it is disabled but keeps its stored tick.
    ui.littlePlanetIntroBox->setChecked(sphere && s.LittlePlanetIntro);

    ui.logoImage->setText(QString::fromStdWString(s.LogoImage));
    ui.logoUrlEdit->setText(QString::fromStdWString(s.LogoURL));
    ui.soundFile->setText(QString::fromStdWString(s.Sound));
    ui.audioAutoPlay->setChecked(s.AudioAutoplay);
    ui.audioLoop->setChecked(s.AudioLoop);
    ui.audioGlobalBox->setChecked(s.AudioGlobal);
    on_soundFile_textChanged(QString());

    // Only 0xRRGGBB: higher bits from a damaged blob would give the viewer a colour text it cannot read.
    textColor = static_cast<uint32_t>(s.TextColor) & 0xFFFFFFu;
    shadowColor = static_cast<uint32_t>(s.ShadowColor) & 0xFFFFFFu;
    backgroundColor = static_cast<uint32_t>(s.BackgroundColor) & 0xFFFFFFu;
    // opaque() cuts the value to the same 24 bits as the members above, so each button shows
    // exactly the colour that is kept.
    UpdateColorButton(ui.txtClrButton, opaque(s.TextColor));
    UpdateColorButton(ui.shadowClrButton, opaque(s.ShadowColor));
    UpdateColorButton(ui.bgClrButton, opaque(s.BackgroundColor));
    // Hotspots come from the record, not from the settings: no record, no list or an empty list
    // all leave the box disabled.
    ui.hotspotsBox->setEnabled(r && r->hotspots && !r->hotspots->empty());

    ui.designBox->setCurrentIndex(s.TBDesign);
    ui.positionBox->setCurrentIndex(s.Position);
    ui.playButtonBox->setChecked(s.PlayButton);
    ui.toolbarFullscreenBox->setChecked(s.ShowToolbarFullscreen);
    ui.arrowButtonBox->setChecked(s.ShowArrowButtons);
    ui.zoomButtonBox->setChecked(s.ShowZoomButtons);
    ui.addGyro->setChecked(s.AddGyro);
    ui.gyroEnabled->setChecked(s.GyroEnabled);
    ui.gyroButton->setChecked(s.GyroButton);
    // gyroEnabled depends on addGyro and follows its tick, which therefore has to be loaded first.
    // While addGyro is itself disabled, the state of gyroEnabled is left untouched.
    if (ui.addGyro->isEnabled())
        ui.gyroEnabled->setEnabled(ui.addGyro->isChecked());
    updateButtonsForZoomImage(zoom);
    ui.miViewItems->setEnabled(sphere);
    ui.showInfoBox->setEnabled(!s.InfoHTML.empty());
    ui.showInfoBox->setChecked(s.ShowInfoBox);
    // Reads the control, not s.Sound, so this must stay after the file name has been filled in
    // above.
    ui.audioButtonBox->setEnabled(!ui.soundFile->text().isEmpty());
    ui.audioButtonBox->setChecked(s.AddAudioButton);
    ui.hotspotsButton->setChecked(s.HotspotsButton);
    ui.infoTextEdit->setPlainText(QString::fromStdWString(s.InfoHTML));
    ui.infoGlobalBox->setChecked(s.InfoGlobal);

    // May tick miViewItems even though it was disabled above for a panorama that is no full
    // sphere; loading entries changes ticks, not whether that box can be used.
    loadContextMenu(s);

    ui.vrModeBox->setEnabled(sphere);
    ui.vrModeBox->setToolTip(sphere ? objectText(QT_TRANSLATE_NOOP("QObject", "Darstellung für VR-Headsets anbieten.")) : objectText(kOnlySphere));
    ui.vrModeBox->setChecked(s.AddVrMode);
    ui.vrGamepadBox->setChecked(s.VrGamepadEnabled);
    ui.vrDisplayType->setCurrentIndex(s.VrDisplayType);

    ui.addGalleryBox->setChecked(s.AddGallery);
    ui.galleryNavBox->setCurrentIndex(s.GalleryButtons);
    ui.thumbnailPositionBox->setCurrentIndex(s.GalleryPosition);

    ui.addOrientationBox->setChecked(s.AddOrientation);
    updateOrientationTab();
    ui.positionNorthBox->setChecked(s.PositionNorth);
    ui.orientationBox->setCurrentIndex(s.OrientationElement);
    ui.orientationPositionBox->setCurrentIndex(s.OrientationElementPosition);
    // Elements 10 and 11 are compassToolbar and radarToolbar in kCompassDesigns. They are placed
    // among the toolbar's buttons, so a position of their own would mean nothing and its controls
    // are hidden.
    const bool positioned = s.OrientationElement != 10 && s.OrientationElement != 11;
    ui.orientationPositionBox->setVisible(positioned);
    ui.orientationPositionLabel->setVisible(positioned);

    ui.addMapBox->setChecked(s.AddMap);
    ui.mapPositionBox->setCurrentIndex(s.MapPosition);
    ui.mapTypeBox->setCurrentIndex(s.MapType);
    ui.gmApiKeyBox->setCurrentText(QString::fromStdWString(s.GmAPIKey));
    ui.gmZoomBox->setValue(s.MapZoom);
    ui.mapVisibleBox->setChecked(s.MapVisible);
    ui.mapHideBox->setChecked(s.MapHideOnMarker);
    ui.mapRadarBox->setChecked(s.MapRadar);
    ui.mapZoomControlBox->setChecked(s.MapZoomControls);
    ui.mapTypeControlBox->setChecked(s.MapTypeControls);
    updateMapTab();

    setOrientationTips();
    ui.galleryThumbsVisible->setChecked(s.GalleryThumbnailVisible);
    updateOrientationTab();
    updateMapTab();

    // Only the pan and tilt limits belong to the record; the zoom limits and the starting view
    // below come from Settings::fovconfig. Without a record the four limit boxes keep the values
    // they had.
    if (r) {
        ui.panMin->setValue(r->panMin);
        ui.panMax->setValue(r->panMax);
        ui.tiltMin->setValue(r->tiltMin);
        ui.tiltMax->setValue(r->tiltMax);
    }
    ui.hfovMin->setValue(f.HFovMin);
    ui.hfovMax->setValue(f.HFovMax);
    ui.pan->setValue(f.Pan);
    ui.tilt->setValue(f.Tilt);
    ui.hfov->setValue(f.HFov);
}

} // namespace cbl
