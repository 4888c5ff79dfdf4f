// Viewer presets: the whole state of the settings pages under a name, one INI file each in the
// presets folder of the user's application data.
#include "viewerexport/interactive_settings_widget.h"

#include "common/file_utils.h"
#include "common/ini_settings.h"
#include "common/placeholders.h"
#include "viewerexport/export_applet.h"
#include "viewerexport/export_hooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

// The "QObject" context has to match the one in the QT_TRANSLATE_NOOP marks around the texts, or
// the lookup finds no translation and returns the source text.
QString objectText(const char* source) { return QCoreApplication::translate("QObject", source); }

const wchar_t kToolbar[] = L"Toolbar";
const wchar_t kApplet[] = L"Applet";
// The suffix on disk. Elsewhere the same name is built as ".ini" plus the "q" of the INI helpers,
// so both spellings have to change together.
const QString kPresetType = QStringLiteral(".iniq");

// Fills the top byte, which is the alpha of a QRgb: 0x336699 becomes 0xFF336699.
QColor opaque(uint32_t rgb) { return QColor(QRgb(0xFF000000u | rgb)); }

// 0 or 1; anything else was not written by us and means the first choice.
int zeroOrOne(int value) { return value == 0 || value == 1 ? value : 0; }

// Reads and writes of one preset file; the helpers append "q" to the name.
class PresetFile {
public:
    // Takes the name ending in ".ini", without the "q"; a name that already ends in ".iniq" would
    // lead the helpers to a different file.
    explicit PresetFile(std::wstring iniName) : name_(std::move(iniName)) {}
    bool boolean(const wchar_t* section, const wchar_t* key, bool fallback) const
    {
        return iniReadBool(section, key, fallback, name_.c_str());
    }
    // The section comes last so that keys in the Applet section can leave it out; the Toolbar keys
    // must name theirs.
    int integer(const wchar_t* key, int fallback, const wchar_t* section = kApplet) const
    {
        return iniReadInteger(section, key, fallback, name_.c_str());
    }
    double number(const wchar_t* key, double fallback) const { return iniReadFloat(kApplet, key, fallback, name_.c_str()); }
    // A missing key and an empty value both come back as empty text, which readPreset uses to
    // choose between two spellings of a key.
    QString text(const wchar_t* key) const
    {
        return QString::fromStdWString(iniReadString(kApplet, key, std::wstring(), name_.c_str()));
    }
    bool flag(const wchar_t* key, bool fallback) const { return boolean(kApplet, key, fallback); }

    void put(const wchar_t* section, const wchar_t* key, bool value) const
    {
        iniWriteBool(section, key, value, name_.c_str());
    }
    // Only for real booleans: an int or a pointer would convert to bool without an error, which is
    // why the other kinds of value have putInt, putNumber and putText.
    void put(const wchar_t* key, bool value) const { put(kApplet, key, value); }
    void putInt(const wchar_t* key, int value, const wchar_t* section = kApplet) const
    {
        iniWriteInteger(section, key, value, name_.c_str());
    }
    void putNumber(const wchar_t* key, double value) const { iniWriteFloat(kApplet, key, value, name_.c_str()); }
    // The value goes out as it is. Text that may hold line breaks has to pass through base64Encode
    // first, because an INI value ends with its line.
    void putText(const wchar_t* key, const QString& value) const
    {
        iniWriteString(kApplet, key, value.toStdWString(), name_.c_str());
    }

private:
    std::wstring name_;
};

// A file we wrote is INI text: a NUL byte, a broken section line or no read access means it was
// damaged, and its values would be guesses.
bool damagedPreset(const QString& diskName)
{
    // Works on the name on disk, with the "q", unlike PresetFile, which must be given the name
    // without it.
    QFile file(diskName);
    if (!file.exists())
        return false; // gone: every key reads as its default
    if (!file.open(QIODevice::ReadOnly))
        return true;
    // Reading 65536 bytes at a time keeps a very large file from being loaded whole just to look
    // for a NUL.
    constexpr qint64 kChunk = 1 << 16;
    for (;;) {
        const QByteArray chunk = file.read(kChunk);
        if (chunk.isEmpty())
            break;
        if (chunk.contains('\0'))
            return true;
    }
    file.close();
    QSettings settings(diskName, QSettings::IniFormat);
    // Asking for all keys makes QSettings go through the sections, so that the status below also
    // covers their format.
    settings.allKeys();
    return settings.status() != QSettings::NoError;
}

// Replaces the whole permission set instead of adding to it, so rights of group and others are
// dropped where the file system knows them. The path is the name on disk, with the "q".
void makeOwnerOnly(const QString& path) { QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner); }

} // namespace

// True for a folder as well as for a file, and false for an empty path.
bool InteractiveSettingsWidget::FileExists(const QString& path) { return QFileInfo::exists(path); }

// The text goes through UTF-8 into plain ASCII, so line breaks and non-Latin letters survive on
// one INI line: "A", line feed, "B" is stored as "QQpC".
QString InteractiveSettingsWidget::base64Encode(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// The way back from base64Encode; empty input gives empty text, which readPreset takes as "key not
// there".
QString InteractiveSettingsWidget::base64Decode(const QString& text)
{
    QByteArray bytes = QByteArray::fromBase64(text.toUtf8());
    // Text ends at the first NUL byte: "QQA=" decodes to the bytes 41 00 and yields "A".
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

// An empty result means that presets are not available, and callers test for it before they build
// a file name. Otherwise the result ends in "/", so a name can be appended directly. The data
// folder must itself end in a separator, since none is put between the two parts.
QString InteractiveSettingsWidget::presetsFolder() const
{
    if (!parcd || !parcd->appDataDir || !parcd->appDataDir[0])
        return QString();
    return QString::fromWCharArray(parcd->appDataDir) + QStringLiteral("appletSettings/");
}

// Lists the presets by file name without the five characters of ".iniq", sorted regardless of
// case. A Qt combo box that is empty makes its first added item current, and this method leaves
// the updating flag as it finds it; a caller that does not want that first preset loaded has to
// set the flag beforehand.
void InteractiveSettingsWidget::initPresets()
{
    const QString folder = presetsFolder();
    if (!folder.isEmpty()) {
        const QStringList files =
            QDir(folder).entryList({QStringLiteral("*.iniq")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QString& file : files)
            ui.settingsBox->addItem(file.left(file.size() - kPresetType.size()));
    }
    // Start with no preset chosen, so the pages keep the values they have.
    ui.settingsBox->setCurrentIndex(-1);
}

void InteractiveSettingsWidget::on_settingsBox_currentIndexChanged(int)
{
    // The button state is set before the updating flag is looked at, so it also follows changes
    // that the code makes to the box. The flag holds back only the loading.
    const bool selected = ui.settingsBox->currentIndex() >= 0;
    ui.deleteSettingButton->setEnabled(selected);
    if (!updating && selected)
        loadSetting(ui.settingsBox->currentText().toStdWString());
}

// Loads one preset into the pages and tells whether that worked. The updating flag stays set
// throughout, so that handlers which test it can tell these changes from the user's. It is false
// on return whatever it was before, so code that relies on the flag has to set it again after this
// call.
bool InteractiveSettingsWidget::loadSetting(std::wstring name)
{
    updating = true;
    const QString folder = presetsFolder();
    // The name stays without the "q" for the helpers, while the damage check adds it: preset
    // "Haus" is passed on as "Haus.ini" and lies on disk as "Haus.iniq".
    const QString ini = folder + QString::fromStdWString(name) + QStringLiteral(".ini");
    bool ok = !folder.isEmpty();
    // The check runs before the first box is changed, so a damaged file leaves the current values
    // in place. A file that is gone does not count as damaged: it loads as defaults and the result
    // is true.
    if (ok && damagedPreset(ini + QStringLiteral("q"))) {
        const char source[] = QT_TRANSLATE_NOOP("QObject", "Die Vorgabe '%ls' ist beschädigt und wurde nicht geladen.");
        showMessage(MessageKind::critical, dialog, objectText(QT_TRANSLATE_NOOP("QObject", "Fehler")),
                    fillPlaceholders(objectText(source), QString::fromUtf8(source), name));
        ok = false;
    } else if (ok) {
        readPreset(ini.toStdWString());
    }
    // Runs on every path, also when nothing was loaded, and still before the updating flag is
    // cleared.
    on_tabWidget_currentChanged(ui.tabWidget->currentIndex());
    updating = false;
    return ok;
}

// Moves the file's values into the boxes and the colour and page members. Every key has its own
// fallback, so a preset that lacks some keys still loads. Key names, sections and inverted
// meanings mirror writePreset; a change to one needs the same change in the other. The caller
// checks the file for damage and sets the updating flag first.
void InteractiveSettingsWidget::readPreset(const std::wstring& file)
{
    const PresetFile p(file);
    ui.designBox->setCurrentIndex(p.integer(L"TBDesign", 0, kToolbar));
    const int position = p.integer(L"Position", 0, kToolbar);
    // Anything above the last choice returns to the first: 3 stays 3, 7 becomes 0.
    ui.positionBox->setCurrentIndex(position > 3 ? 0 : position);
    ui.playButtonBox->setChecked(p.boolean(kToolbar, L"PlayButton", true));
    ui.toolbarFullscreenBox->setChecked(p.flag(L"ShowToolbarFullscreen", true));
    ui.arrowButtonBox->setChecked(p.flag(L"ShowArrowButtons", true));
    ui.zoomButtonBox->setChecked(p.flag(L"ShowZoomButtons", true));
    // AddGyroButton is a fallback that writePreset does not write. It stands in for both AddGyro
    // and GyroButton: a file with only AddGyroButton set ticks both boxes, while a file with the
    // two separate keys ignores it.
    const bool oldGyro = p.flag(L"AddGyroButton", false);
    ui.addGyro->setChecked(p.flag(L"AddGyro", oldGyro));
    // The inner read supplies the fallback of the outer one, so GyroButtonEnabled counts only if
    // GyroEnabled is missing.
    ui.gyroEnabled->setChecked(p.flag(L"GyroEnabled", p.flag(L"GyroButtonEnabled", false)));
    ui.gyroButton->setChecked(p.flag(L"GyroButton", oldGyro));
    ui.showInfoBox->setChecked(p.flag(L"ShowInfoBox", false));
    ui.audioButtonBox->setChecked(p.flag(L"AddAudioButton", true));
    ui.hotspotsButton->setChecked(p.flag(L"HotspotsButton", false));
    // A filled InfoHTML wins over InfoHTML64. The title below goes the other way round: Title64
    // wins, and the plain Title is used only if that decodes to nothing. writePreset writes only
    // the encoded keys.
    const QString plainInfo = p.text(L"InfoHTML");
    ui.infoTextEdit->setPlainText(plainInfo.isEmpty() ? base64Decode(p.text(L"InfoHTML64")) : plainInfo);
    ui.infoGlobalBox->setChecked(p.flag(L"InfoGlobal", false));
    const QString title = base64Decode(p.text(L"Title64"));
    ui.titleEdit->setText(title.isEmpty() ? p.text(L"Title") : title);
    ui.descriptionEdit->setText(base64Decode(p.text(L"ShortDescription64")));
    ui.hotspotsBox->setChecked(p.flag(L"ShowHotspots", true));
    ui.showWebGLWarning->setChecked(p.flag(L"ShowWebGLWarning", false));
    ui.extensionBox->setCurrentIndex(p.flag(L"ExtensionJSON", false) ? 1 : 0);
    // An unknown mode falls back to the first choice, so 2 becomes 0. The std::min calls further
    // down keep the last choice instead: VrDisplayType 5 becomes 1.
    ui.mouseModeBox->setCurrentIndex(zeroOrOne(p.integer(L"MouseMode", 0)));
    ui.touchModeBox->setCurrentIndex(zeroOrOne(p.integer(L"TouchMode", 0)));
    ui.zoomToBox->setCurrentIndex(zeroOrOne(p.integer(L"ZoomMode", 0)));
    ui.addTBBox->setChecked(p.flag(L"AddToolbar", true));
    // The file says "show" and the box says "hide", so the value is inverted here and again on
    // saving. A missing key leaves the box unticked.
    ui.hideToolbarBox->setChecked(!p.flag(L"ShowToolbar", true));
    ui.autoPlayBox->setChecked(p.flag(L"AutoPlay", false));
    ui.restartEdit->setValue(p.integer(L"Restart", 5));
    ui.autoPanEdit->setValue(p.number(L"PanRate", 2.0));
    ui.autoTiltEdit->setValue(p.number(L"TiltRate", 0.0));
    ui.autoZoomEdit->setValue(p.number(L"ZoomRate", 1.0));
    // The intro needs a full sphere. For a partial panorama the box is cleared even if the preset
    // asks for it, and saving the preset again then stores it as off.
    ui.littlePlanetIntroBox->setChecked(p.flag(L"LittlePlanetIntro", false) && fullSphere());
    // A preset can outlive the files it names; a logo or sound path that no longer exists is
    // replaced by empty text.
    const QString logo = p.text(L"LogoImage");
    ui.logoImage->setText(FileExists(logo) ? logo : QString());
    ui.logoUrlEdit->setText(p.text(L"LogoURL"));
    const QString sound = p.text(L"Sound");
    ui.soundFile->setText(FileExists(sound) ? sound : QString());
    ui.audioAutoPlay->setChecked(p.flag(L"AudioAutoplay", true));
    ui.audioLoop->setChecked(p.flag(L"AudioLoop", true));
    ui.audioGlobalBox->setChecked(p.flag(L"AudioGlobal", false));
    ui.contextMenuBox->setChecked(p.flag(L"AddContextMenu", true));
    ui.miFullScreen->setChecked(p.flag(L"ContextMenuFullscreen", true));
    ui.miViewItems->setChecked(p.flag(L"ContextMenuViews", true));
    ui.miGyroControl->setChecked(p.flag(L"ContextMenuGyro", true));
    ui.miAbout->setChecked(p.flag(L"ContextMenuAbout", true));
    ui.miCustomItemBox->setChecked(p.flag(L"ContextMenuCustom", false));
    ui.miCaptionEdit->setText(base64Decode(p.text(L"ContextMenuCustomCaption")));
    ui.miActionEdit->setPlainText(base64Decode(p.text(L"ContextMenuCustomAction")));
    ui.vrModeBox->setChecked(p.flag(L"AddVrMode", false));
    ui.vrGamepadBox->setChecked(p.flag(L"VrGamepadEnabled", true));
    ui.vrDisplayType->setCurrentIndex(std::min(p.integer(L"VrDisplayType", 0), 1));
    ui.addGalleryBox->setChecked(p.flag(L"AddGallery", false));
    ui.galleryThumbsVisible->setChecked(p.flag(L"GalleryThumbnailVisible", false));
    ui.galleryNavBox->setCurrentIndex(std::min(p.integer(L"GalleryButtons", 0), 2));
    ui.thumbnailPositionBox->setCurrentIndex(std::min(p.integer(L"GalleryPosition", 0), 1));
    ui.addOrientationBox->setChecked(p.flag(L"AddOrientation", false));
    // Runs once the check box has its new state and before the element and position are chosen, so
    // the stored choices have the last word over anything it does to those boxes. The map page
    // below keeps the same order.
    updateOrientationTab();
    ui.orientationBox->setCurrentIndex(p.integer(L"OrientationElement", 0));
    ui.orientationPositionBox->setCurrentIndex(p.integer(L"OrientationElementPosition", 0));
    ui.positionNorthBox->setChecked(p.flag(L"PositionNorth", false));
    ui.addMapBox->setChecked(p.flag(L"AddMap", false));
    updateMapTab();
    ui.mapPositionBox->setCurrentIndex(std::min(p.integer(L"MapPosition", 0), 1));
    ui.mapTypeBox->setCurrentIndex(std::min(p.integer(L"MapType", 0), 3));
    ui.gmApiKeyBox->setCurrentText(base64Decode(p.text(L"GmAPIKey")));
    // Capped at 20, so a stored 25 becomes 20; without the key the zoom is 18.
    ui.gmZoomBox->setValue(std::min(p.integer(L"MapZoom", 18), 20));
    ui.mapVisibleBox->setChecked(p.flag(L"MapVisible", false));
    ui.mapHideBox->setChecked(p.flag(L"MapHideOnMarker", true));
    ui.mapRadarBox->setChecked(p.flag(L"MapRadar", true));
    ui.mapZoomControlBox->setChecked(p.flag(L"MapZoomControls", true));
    ui.mapTypeControlBox->setChecked(p.flag(L"MapTypeControls", true));
    // Only 0xRRGGBB: higher bits from a damaged file would give the viewer a colour text it cannot read.
    textColor = static_cast<uint32_t>(p.integer(L"TextColor", 0xFFFFFF)) & 0xFFFFFFu;
    // The same mask as for the text colour: 0x12336699 keeps only 0x336699.
    shadowColor = static_cast<uint32_t>(p.integer(L"ShadowColor", 0)) & 0xFFFFFFu;
    backgroundColor = static_cast<uint32_t>(p.integer(L"BackgroundColor", 0)) & 0xFFFFFFu;
    UpdateColorButton(ui.txtClrButton, opaque(textColor));
    UpdateColorButton(ui.shadowClrButton, opaque(shadowColor));
    UpdateColorButton(ui.bgClrButton, opaque(backgroundColor));
    setScale(p.integer(L"outputScale", 100));
    setJpegQuality(p.integer(L"JpgQuality", 80));
    // The fallback is the current value, so a preset without page sizes leaves the present ones
    // alone.
    pageWidthPx = p.integer(L"WinX", pageWidthPx);
    pageHeightPx = p.integer(L"WinY", pageHeightPx);
    pageWidthPercent = p.integer(L"WinXPct", pageWidthPercent);
    pageHeightPercent = p.integer(L"WinYPct", pageHeightPercent);
    ui.pageSizeUnit->setCurrentIndex(p.integer(L"WinSizeUnit", ui.pageSizeUnit->currentIndex()));
    // Called by hand because Qt signals an index change only when the index really changes; a
    // preset with the unit already chosen would not trigger it. The four sizes above have to be in
    // place by then.
    on_pageSizeUnit_currentIndexChanged(ui.pageSizeUnit->currentIndex());
    ui.pageSizeBox->setChecked(p.flag(L"WinAdjust", ui.pageSizeBox->isChecked()));

    // The start view belongs to the panorama it was saved for.
    const double totalH = p.number(L"TotalHFov", 0), totalV = p.number(L"TotalVFov", 0);
    // The extent of the current panorama, compared with the one stored on saving: a pan range from
    // -180 to 180 gives 360. Without a record both extents are 0.
    const double h = parcd ? std::fabs(parcd->panMax - parcd->panMin) : 0.0;
    const double v = parcd ? std::fabs(parcd->tiltMax - parcd->tiltMin) : 0.0;
    // Both directions must agree within 0.1 degrees. At 360, a stored 360.05 matches and 359.8
    // does not; a file without the totals reads as 0 and so does not match a real panorama.
    // Without a match the start view stays as it is.
    if (std::fabs(h - totalH) < 0.1 && std::fabs(v - totalV) < 0.1) {
        ui.hfovMin->setValue(p.number(L"HFovMin", ui.hfovMin->value()));
        ui.hfovMax->setValue(p.number(L"HFovMax", ui.hfovMax->value()));
        ui.pan->setValue(p.number(L"Pan", ui.pan->value()));
        ui.tilt->setValue(p.number(L"Tilt", ui.tilt->value()));
        ui.hfov->setValue(p.number(L"HFov", ui.hfov->value()));
    }
}

// Writes the pages to the named preset and replaces one of that name without asking; the question
// belongs to on_saveSettingButton_clicked. False means no presets folder, a folder that could not
// be made, or a failed commit.
bool InteractiveSettingsWidget::saveSetting(std::wstring name)
{
    const QString folder = presetsFolder();
    if (folder.isEmpty())
        return false;
    if (!QFileInfo(folder).isDir()) {
        // A plain file in the folder's place would block it.
        const QString blocker = QDir::cleanPath(folder);
        if (QFileInfo(blocker).isFile())
            tDeleteFileW(blocker.toStdWString().c_str());
        if (!QDir().mkpath(folder))
            return false;
        // Only a newly made folder gets these rights. The execute right is part of them because a
        // folder cannot be entered without it on Unix-like systems.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QString ini = folder + QString::fromStdWString(name) + QStringLiteral(".ini");
    const std::wstring iniName = ini.toStdWString();
    bool saved = false;
    {
        // The batch has to exist before the first write and carry the same name as the one given
        // to writePreset. The put calls report nothing, so commit is the only word on success. The
        // inner braces end the batch before the file's permissions are changed.
        IniWriteBatch batch(iniName.c_str());
        writePreset(iniName);
        saved = batch.commit();
    }
    // The Maps key is in the file; base64 hides nothing.
    if (saved)
        makeOwnerOnly(ini + QStringLiteral("q"));
    return saved;
}

// Stores the pages as they stand, including ticked boxes that are disabled at the moment;
// getValues differs there for the gyro boxes. The caller opens the batch and commits it.
void InteractiveSettingsWidget::writePreset(const std::wstring& file)
{
    const PresetFile p(file);
    p.putInt(L"Position", ui.positionBox->currentIndex(), kToolbar);
    p.putInt(L"TBDesign", ui.designBox->currentIndex(), kToolbar);
    p.put(kToolbar, L"PlayButton", ui.playButtonBox->isChecked());
    p.put(L"ShowToolbarFullscreen", ui.toolbarFullscreenBox->isChecked());
    p.put(L"ShowArrowButtons", ui.arrowButtonBox->isChecked());
    p.put(L"ShowZoomButtons", ui.zoomButtonBox->isChecked());
    p.put(L"AddGyro", ui.addGyro->isChecked());
    p.put(L"GyroEnabled", ui.gyroEnabled->isChecked());
    p.put(L"GyroButton", ui.gyroButton->isChecked());
    p.put(L"ShowInfoBox", ui.showInfoBox->isChecked());
    p.put(L"AddAudioButton", ui.audioButtonBox->isChecked());
    p.put(L"HotspotsButton", ui.hotspotsButton->isChecked());
    // Free text is encoded because it may span several lines, which a plain INI value cannot hold.
    p.putText(L"InfoHTML64", base64Encode(ui.infoTextEdit->toPlainText()));
    p.put(L"InfoGlobal", ui.infoGlobalBox->isChecked());
    p.putText(L"Title64", base64Encode(ui.titleEdit->text()));
    p.putText(L"ShortDescription64", base64Encode(ui.descriptionEdit->text()));
    p.put(L"ShowHotspots", ui.hotspotsBox->isChecked());
    p.put(L"ShowWebGLWarning", ui.showWebGLWarning->isChecked());
    p.put(L"ExtensionJSON", ui.extensionBox->currentIndex() == 1);
    p.putInt(L"MouseMode", ui.mouseModeBox->currentIndex());
    p.putInt(L"TouchMode", ui.touchModeBox->currentIndex());
    p.putInt(L"ZoomMode", ui.zoomToBox->currentIndex());
    p.put(L"AddToolbar", ui.addTBBox->isChecked());
    // Inverted, as readPreset expects.
    p.put(L"ShowToolbar", !ui.hideToolbarBox->isChecked());
    p.put(L"AutoPlay", ui.autoPlayBox->isChecked());
    p.putInt(L"Restart", ui.restartEdit->value());
    p.putNumber(L"PanRate", ui.autoPanEdit->value());
    p.putNumber(L"TiltRate", ui.autoTiltEdit->value());
    p.putNumber(L"ZoomRate", ui.autoZoomEdit->value());
    p.put(L"LittlePlanetIntro", ui.littlePlanetIntroBox->isChecked());
    p.putText(L"LogoImage", ui.logoImage->text());
    p.putText(L"LogoURL", ui.logoUrlEdit->text());
    p.putText(L"Sound", ui.soundFile->text());
    p.put(L"AudioAutoplay", ui.audioAutoPlay->isChecked());
    p.put(L"AudioLoop", ui.audioLoop->isChecked());
    p.put(L"AudioGlobal", ui.audioGlobalBox->isChecked());
    p.put(L"AddContextMenu", ui.contextMenuBox->isChecked());
    p.put(L"ContextMenuFullscreen", ui.miFullScreen->isChecked());
    p.put(L"ContextMenuViews", ui.miViewItems->isChecked());
    p.put(L"ContextMenuGyro", ui.miGyroControl->isChecked());
    p.put(L"ContextMenuAbout", ui.miAbout->isChecked());
    p.put(L"ContextMenuCustom", ui.miCustomItemBox->isChecked());
    p.putText(L"ContextMenuCustomCaption", base64Encode(ui.miCaptionEdit->text()));
    p.putText(L"ContextMenuCustomAction", base64Encode(ui.miActionEdit->toPlainText()));
    p.put(L"AddVrMode", ui.vrModeBox->isChecked());
    p.put(L"VrGamepadEnabled", ui.vrGamepadBox->isChecked());
    p.putInt(L"VrDisplayType", ui.vrDisplayType->currentIndex());
    p.put(L"AddGallery", ui.addGalleryBox->isChecked());
    p.put(L"GalleryThumbnailVisible", ui.galleryThumbsVisible->isChecked());
    p.putInt(L"GalleryButtons", ui.galleryNavBox->currentIndex());
    p.putInt(L"GalleryPosition", ui.thumbnailPositionBox->currentIndex());
    p.put(L"AddOrientation", ui.addOrientationBox->isChecked());
    p.putInt(L"OrientationElement", ui.orientationBox->currentIndex());
    p.putInt(L"OrientationElementPosition", ui.orientationPositionBox->currentIndex());
    p.put(L"PositionNorth", ui.positionNorthBox->isChecked());
    p.put(L"AddMap", ui.addMapBox->isChecked());
    p.putInt(L"MapPosition", ui.mapPositionBox->currentIndex());
    p.putInt(L"MapType", ui.mapTypeBox->currentIndex());
    p.putText(L"GmAPIKey", base64Encode(ui.gmApiKeyBox->currentText()));
    p.putInt(L"MapZoom", ui.gmZoomBox->value());
    p.put(L"MapVisible", ui.mapVisibleBox->isChecked());
    p.put(L"MapHideOnMarker", ui.mapHideBox->isChecked());
    p.put(L"MapRadar", ui.mapRadarBox->isChecked());
    p.put(L"MapZoomControls", ui.mapZoomControlBox->isChecked());
    p.put(L"MapTypeControls", ui.mapTypeControlBox->isChecked());
    // A colour of the form 0xRRGGBB fits into a positive int: white is written as 16777215.
    p.putInt(L"TextColor", static_cast<int>(textColor));
    p.putInt(L"ShadowColor", static_cast<int>(shadowColor));
    p.putInt(L"BackgroundColor", static_cast<int>(backgroundColor));
    p.putInt(L"outputScale", getScale());
    p.putInt(L"JpgQuality", getJpegQuality());
    // Pixel and percent sizes are both stored whichever unit is chosen, so switching the unit
    // after loading finds its own numbers.
    p.putInt(L"WinX", pageWidthPx);
    p.putInt(L"WinY", pageHeightPx);
    p.putInt(L"WinXPct", pageWidthPercent);
    p.putInt(L"WinYPct", pageHeightPercent);
    p.putInt(L"WinSizeUnit", ui.pageSizeUnit->currentIndex());
    p.put(L"WinAdjust", ui.pageSizeBox->isChecked());
    // The extent marks which panorama the view values below belong to; readPreset takes them over
    // only if it matches.
    p.putNumber(L"TotalHFov", parcd ? std::fabs(parcd->panMax - parcd->panMin) : 0.0);
    p.putNumber(L"TotalVFov", parcd ? std::fabs(parcd->tiltMax - parcd->tiltMin) : 0.0);
    p.putNumber(L"HFovMin", ui.hfovMin->value());
    p.putNumber(L"HFovMax", ui.hfovMax->value());
    p.putNumber(L"Pan", ui.pan->value());
    p.putNumber(L"Tilt", ui.tilt->value());
    p.putNumber(L"HFov", ui.hfov->value());
}

// Asks for a name, confirms an overwrite, saves, and then adds a new name to the box. Each refusal
// or failure returns before the box is touched, so the list gains only names that were saved.
void InteractiveSettingsWidget::on_saveSettingButton_clicked()
{
    const QString folder = presetsFolder();
    if (folder.isEmpty())
        return;
    const QString proposed = ui.settingsBox->currentIndex() >= 0 ? ui.settingsBox->currentText() : QString();
    bool ok = false;
    QString name = askText(dialog, objectText(QT_TRANSLATE_NOOP("QObject", "Einstellungen speichern")),
                           objectText(QT_TRANSLATE_NOOP("QObject", "Bezeichnung:")) + QStringLiteral("\t\t\t\t\t\t\t"), proposed, &ok);
    if (!ok || name.isEmpty())
        return;
    // A separator would point into another folder: "Innen/Bad" becomes "Innen_Bad". This has to
    // come before the existence check, so that the check, the file and the new list item all use
    // the same name.
    name.replace(QLatin1Char('\\'), QLatin1Char('_')).replace(QLatin1Char('/'), QLatin1Char('_'));
    const bool exists = FileExists(folder + name + kPresetType);
    if (exists) {
        const char source[] = QT_TRANSLATE_NOOP("QObject", "Die Einstellung '%ls' überschreiben?");
        const QString question = fillPlaceholders(objectText(source), QString::fromUtf8(source), name);
        if (showMessage(MessageKind::question, dialog, objectText(QT_TRANSLATE_NOOP("QObject", "Hinweis")), question) != QMessageBox::Yes)
            return;
    }
    if (!saveSetting(name.toStdWString())) {
        showMessage(MessageKind::critical, dialog, objectText(QT_TRANSLATE_NOOP("QObject", "Fehler")),
                    objectText(QT_TRANSLATE_NOOP("QObject", "Einstellung konnte nicht gespeichert werden!\nDie Bezeichnung enthielt "
                               "möglicherweise ein ungültiges Zeichen.")));
        return;
    }
    // Selecting the new item would otherwise load the preset just written back into the pages. The
    // delete button is still enabled, as its state does not depend on the flag.
    updating = true;
    if (!exists) {
        // New names go to the end; the sorted order comes only from initPresets. An overwritten
        // preset needs no second entry.
        ui.settingsBox->addItem(name);
        ui.settingsBox->setCurrentIndex(ui.settingsBox->count() - 1);
    }
    updating = false;
}

// Deletes the chosen preset's file after a question and takes its name out of the box. The pages
// keep their values.
void InteractiveSettingsWidget::on_deleteSettingButton_clicked()
{
    const QString folder = presetsFolder();
    const int current = ui.settingsBox->currentIndex();
    if (current < 0 || folder.isEmpty())
        return;
    const QString file = folder + ui.settingsBox->currentText() + kPresetType;
    if (!FileExists(file))
        return;
    if (showMessage(MessageKind::question, dialog, objectText(QT_TRANSLATE_NOOP("QObject", "Hinweis")),
                    objectText(QT_TRANSLATE_NOOP("QObject", "Diese Einstellung wirklich löschen?"))) != QMessageBox::Yes)
        return;
    tDeleteFileW(file.toStdWString().c_str());
    // The box moves to a neighbour as the item goes; that preset must not replace unsaved edits.
    updating = true;
    ui.settingsBox->removeItem(current);
    // With no choice left, the index handler also disables the delete button.
    ui.settingsBox->setCurrentIndex(-1);
    updating = false;
}

} // namespace cbl
