/*
 * Moves settings between an INI file and the variables that hold them, driven by the table from
 * settingsKeys(). Reading walks that table in its own order, converts the stored value by the
 * key's kind, and runs the caller's callbacks at the step entries in between. It also collects the
 * names of the keys it has read, and writing takes that set back and leaves out keys that are not
 * in it. So read has to run first, and the same set must reach write. Writing follows the fixed
 * name list kWriteOrder instead of the table order and stores the keys in one batch.
 */
#include "app/shell/mainwindow/main_window_settings.h"

#include "app/shell/startup.h"
#include "engine/document/editor_colors.h"
#include "app/views/preview_renderer.h"
#include "app/views/renderer_3d.h"
#include "app/views/thumbnail_renderer.h"
#include "common/ini_settings.h"
#include "common/path_utils.h"
#include "engine/document/global_config.h"
#include "engine/document/settings_keys.h"
#include "engine/imaging/color/color_management.h"
#include "engine/singlerow/overlap.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <cwchar>

namespace cbl::mainWindowSettings {
namespace {

// Where a key lives whose value the shell holds; null for one it does not know.
void* shellValue(const SettingsKey& k)
{
    // Ties a section and name to the address of the live variable, so reads and writes act on the
    // variable itself and not on a copy.
    struct Bound {
        const wchar_t* section;
        const wchar_t* name;
        void* value;
    };
    static const Bound bound[] = {
        {L"Form", L"WorkSpaceProfile", &EditorColors::current_profile},
        {L"Form", L"ShowImgNumber", &Renderer3D::showImgNumber},
        {L"Form", L"ShowHotspotsPermanently", &PreviewRenderer::showHotspotsPermanently},
        {L"Form", L"ThumbnailSize", &ThumbnailRenderer::thumbSize},
        {L"ColorManagement", L"cmsEnabled", &ColorManagement::cmsEnabled},
        {L"ColorManagement", L"displayCMSEnabled", &ColorManagement::displayTransformEnabled},
        {L"Stitch", L"MinTileSize", &singlerow::Overlap::vals[0]},
        {L"Stitch", L"Iterations", &singlerow::Overlap::vals[1]},
    };
    // A pointer in the key itself wins; the table above is searched only for keys that carry none.
    if (k.value)
        return k.value;
    // Section and name must both match exactly, including case.
    for (const Bound& b : bound)
        if (std::wcscmp(b.section, k.section) == 0 && std::wcscmp(b.name, k.name) == 0)
            return b.value;
    // Null makes read skip the key and keeps it out of write's lookup, so its entry in the file is
    // neither loaded nor changed.
    return nullptr;
}

// Nothing checks the cast: the key's kind must fit the variable's real type. Reading a bool
// variable under the kind flag, for example, would store four bytes over one.
template <class T> T& as(void* value) { return *static_cast<T*>(value); }

// Converts one stored value by the key's kind and puts it into the variable behind v. A key absent
// from the file gets its default, except for interpolation, which keeps what the variable holds.
void readKey(const SettingsKey& k, void* v, const wchar_t* f, const std::wstring& home, const std::wstring& ownFiles)
{
    const wchar_t* s = k.section;
    const wchar_t* n = k.name;
    const int fallback = int(k.fallback);
    switch (k.kind) {
    case SettingsKey::boolean: as<bool>(v) = iniReadBool(s, n, k.fallback != 0.0, f); break;
    case SettingsKey::flag: as<int32_t>(v) = iniReadBool(s, n, k.fallback != 0.0, f) ? 1 : 0; break;
    // The default passes through the clamp too, and lo must not exceed hi.
    case SettingsKey::integer: as<int32_t>(v) = std::clamp(iniReadInteger(s, n, fallback, f), k.lo, k.hi); break;
    case SettingsKey::signedByte: as<int8_t>(v) = static_cast<int8_t>(iniReadInteger(s, n, fallback, f)); break;
    case SettingsKey::real: {
        // Zero, negative numbers and NaN all fail the test r > 0.0 and give way to the default, so
        // a saved 0 does not come back as 0.
        const double r = iniReadFloat(s, n, k.fallback, f);
        as<float>(v) = static_cast<float>(r > 0.0 ? r : k.fallback);
        break;
    }
    case SettingsKey::text: as<std::wstring>(v) = iniReadString(s, n, L"", f); break;
    case SettingsKey::ownFilesFolder: as<std::wstring>(v) = iniReadString(s, n, ownFiles, f); break;
    case SettingsKey::homeFolder: as<std::wstring>(v) = iniReadString(s, n, home, f); break;
    case SettingsKey::view: {
        ProjectionSettings& view = as<ProjectionSettings>(v);
        // Reset first, so that nothing of the view held before survives into the one parsed from
        // the text.
        view = ProjectionSettings();
        view.fromString(QString::fromStdWString(iniReadString(s, n, L"", f)).toStdString());
        break;
    }
    case SettingsKey::profile: {
        const int p = iniReadInteger(s, n, fallback, f);
        // The profile goes through this call instead of being stored through v. Numbers outside 0
        // to 2 select profile 0.
        applyWorkingAreaProfile(p >= 0 && p <= 2 ? p : 0);
        break;
    }
    case SettingsKey::fillMode: {
        const int mode = iniReadInteger(s, n, fallback, f);
        as<int32_t>(v) = mode >= 0 && mode <= 2 ? mode : 0;
        break;
    }
    case SettingsKey::oldInterpolation: as<int32_t>(v) = iniReadBool(s, n, k.fallback != 0.0, f) ? 1 : 0; break;
    case SettingsKey::interpolation: {
        int32_t& mode = as<int32_t>(v);
        // Here -1 means that the key is absent. The mode already in the variable then stays, so a
        // value put there by a key earlier in the table is not lost.
        const int stored = iniReadInteger(s, n, -1, f);
        if (stored != -1)
            mode = stored;
        // The check also covers a mode that was kept, not just one from the file: 2 becomes 0, -5
        // and 13 become 1, and 12 stays.
        if (mode == 2) // not offered
            mode = 0;
        else if (mode < 0 || mode > 12)
            mode = 1;
        break;
    }
    // Only the lowest eight bits count: 256 reads as off, while 1 and -1 read as on.
    case SettingsKey::lowByteSwitch: as<bool>(v) = (iniReadInteger(s, n, fallback, f) & 0xff) != 0; break;
    case SettingsKey::step: break;
    }
}

// False when the write failed; keys that are never written count as written.
bool writeKey(const SettingsKey& k, void* v, const wchar_t* f)
{
    const wchar_t* s = k.section;
    const wchar_t* n = k.name;
    switch (k.kind) {
    case SettingsKey::boolean: return iniWriteBool(s, n, as<bool>(v), f);
    case SettingsKey::flag: return iniWriteBool(s, n, as<int32_t>(v) != 0, f);
    // These kinds are written unchecked; their limits are applied when they are read back.
    case SettingsKey::integer:
    case SettingsKey::fillMode:
    case SettingsKey::interpolation:
    case SettingsKey::profile: return iniWriteInteger(s, n, as<int32_t>(v), f);
    case SettingsKey::signedByte: return iniWriteInteger(s, n, as<int8_t>(v), f);
    case SettingsKey::real: return iniWriteFloat(s, n, double(as<float>(v)), f);
    case SettingsKey::text:
    case SettingsKey::ownFilesFolder:
    case SettingsKey::homeFolder: return iniWriteString(s, n, as<std::wstring>(v), f);
    case SettingsKey::view:
        return iniWriteString(s, n, QString::fromStdString(as<ProjectionSettings>(v).toString()).toStdWString(), f);
    case SettingsKey::lowByteSwitch: return iniWriteInteger(s, n, as<bool>(v) ? 1 : 0, f);
    case SettingsKey::oldInterpolation: // the older form is read, never written
    case SettingsKey::step: return true;
    }
    // A kind without a case above counts as written.
    return true;
}

// Must name the same kinds that writeKey passes over, or write would count keys it never stores.
bool written(const SettingsKey& k) { return k.kind != SettingsKey::oldInterpolation && k.kind != SettingsKey::step; }

// Returns a reference into steps, so the result is valid only as long as steps is. An id without a
// case of its own gets afterLastKey.
const std::function<void()>& stepWork(const Steps& steps, SettingsKey::Step id)
{
    switch (id) {
    case SettingsKey::afterTable1: return steps.afterTable1;
    case SettingsKey::afterTable3: return steps.afterTable3;
    case SettingsKey::afterCheckConstraints: return steps.afterCheckConstraints;
    case SettingsKey::afterOrientationMetadata: return steps.afterOrientationMetadata;
    case SettingsKey::afterLastKey: break;
    }
    return steps.afterLastKey;
}

// Builds the form used in kWriteOrder and in the set of read keys, such as "Stitch/MinOverlap".
// The three must agree to the letter, or write silently skips the key.
QString keyName(const wchar_t* section, const wchar_t* name)
{
    return QString::fromWCharArray(section) + QLatin1Char('/') + QString::fromWCharArray(name);
}

// The closing order.
const char* const kWriteOrder[] = {
    "Form/WorkSpaceProfile",
    "RecentFiles/LoadProjDir", "RecentFiles/SaveProjDir", "RecentFiles/ImportDir", "RecentFiles/SaveImgDir",
    "RecentFiles/QTVRSaveDir", "RecentFiles/AppletSaveDir", "RecentFiles/ScreenSaverSaveDir",
    "RecentFiles/SaveLayerDir", "RecentFiles/BitmapHotspotsDir", "RecentFiles/OverlayBitmapDir",
    "RecentFiles/MaskSaveDir",
    "Temp/UseWinTemp", "Temp/TempDir",
    "Form/ShowProjectDialog", "Form/ShowPolygonHotspotsNotice", "Form/ShowViewpointNotice",
    "Stitch/CropMessage", "Stitch/FormatsMessage", "Stitch/FisheyeModeMessage",
    "Form/AutoUpdateCheck",
    "ExifAutoRotate/Enabled", "Export/KeepExif", "UseImportAsExportDir/Enabled", "SuggestNameFromSrc/Enabled",
    "UseExifFocalLength/Enabled", "PSphereXMP/Enabled", "AskForExifFL/Enabled",
    "QT/HiQualityMotion",
    "Applet/WinX", "Applet/WinY", "Applet/WinXPct", "Applet/WinYPct", "Applet/WinUnit", "Applet/WinAdjust",
    "Applet/JPEG", "Applet/HotspotColor", "Applet/HotspotBorderColor", "Applet/HotspotBlendFX",
    "Applet/HotspotsLastUsed1", "Applet/HotspotsLastUsed2", "Applet/HotspotsLastUsed3", "Applet/HotspotsLastUsed4",
    "Form/GraphicsLastUsed1", "Form/GraphicsLastUsed2", "Form/GraphicsLastUsed3", "Form/GraphicsLastUsed4",
    "Form/ProjectionLastUsed1", "Form/ProjectionLastUsed2", "Form/ProjectionLastUsed3", "Form/ProjectionLastUsed4",
    "SCR/Quality", "SCR/D3D", "SCR/Fullscreen",
    "Form/RotShowRaster", "Form/RotCrop",
    "Export/AlphaChannel", "Import/Preview",
    "Form/OverlayTooltip", "Form/EditorGrid", "Form/ShowImgNumber", "Form/ShowHotspotsPermanently",
    "Form/ThumbnailSize",
    "Images/PreviewSize", "Images/MPSR",
    "Raw/16Bit", "Raw/CameraWB", "Raw/AutoWB", "Raw/Brightness", "Raw/ColorProfile",
    "ImageManager/DockArea", "ImageManager/Width", "ImageManager/Height", "ImageManager/PCategories",
    "ImageManager/ACategories", "ImageManager/ThumbSize",
    "Mask/BrushSize", "Mask/ColorIdx", "Mask/BrushShape", "Mask/DualView", "Mask/MaskControlPoints",
    "Stitch/MinOverlap", "Stitch/MaxOverlap", "Stitch/MaxVertOffset", "Stitch/MinTileSize", "Stitch/Iterations",
    "Exposure/AutoMatch", "Exposure/AutoCorrect", "WhiteBalance/AutoCorrect",
    "Stitch/Interpolation", "Stitch/FillGaps", "Stitch/ProjectionInterpolation", "Stitch/ProposedRenderSize",
    "Stitch/ConvergingVerticals", "Stitch/CheckConstraints", "Stitch/DefaultDPI", "Stitch/Adaptive",
    "Stitch/AdaptiveMr", "Stitch/Detection", "Stitch/autoOptimize", "Stitch/autoStrongDistortion",
    "Stitch/useOrientationMetadata", "Stitch/optimizeModeR", "Stitch/optimizeModeF",
    "ColorManagement/cmsEnabled", "ColorManagement/displayCMSEnabled",
};

} // namespace

void read(const std::wstring& file, const Steps& steps, QSet<QString>& read)
{
    std::wstring home = QDir::homePath().toStdWString();
    addSeparator(home);
    const std::wstring ownFiles = OwnFilesDir.empty() ? home : OwnFilesDir;
    // Table order matters: a step sees the keys listed before it already loaded, and the later
    // ones not yet.
    for (const SettingsKey& key : settingsKeys()) {
        if (key.kind == SettingsKey::step) {
            // An empty function is skipped, so the caller may leave steps unset.
            if (const std::function<void()>& work = stepWork(steps, key.stepId))
                work();
            continue;
        }
        void* value = shellValue(key);
        if (!value)
            continue;
        readKey(key, value, file.c_str(), home, ownFiles);
        // Marked only after readKey has returned, so a key whose reading throws is not written
        // later. One that is absent from the file is marked too, and its default is then stored on
        // closing.
        read.insert(keyName(key.section, key.name));
    }
}

// Returns the number of keys not saved, 0 when all went well.
int write(const std::wstring& file, const QSet<QString>& read)
{
    // Holds the addresses of table entries, so the table must stay in place until the loop below
    // is done.
    QHash<QString, const SettingsKey*> byName;
    for (const SettingsKey& key : settingsKeys())
        if (written(key) && shellValue(key))
            byName.insert(keyName(key.section, key.name), &key);
    // One save for all keys; inside the caller's batch that one saves instead.
    IniWriteBatch batch(file.c_str());
    int count = 0, failed = 0;
    for (const char* name : kWriteOrder) {
        const QString n = QString::fromLatin1(name);
        const SettingsKey* key = byName.value(n);
        // A key that was never read holds a value that did not come from the file; writing it
        // could replace the user's setting.
        if (!key || !read.contains(n))
            continue;
        // Counts attempted keys only, so the skipped ones never show up as failures.
        ++count;
        if (!writeKey(*key, shellValue(*key), file.c_str()))
            ++failed;
    }
    // When the commit fails nothing counts as stored: with 90 keys tried and 2 refused, the result
    // is 2 after a good commit and 90 after a failed one.
    return batch.commit() ? failed : count;
}

// Gives the length of the list, an upper limit: write may store fewer, since it skips keys that
// are unknown or were not read.
int writtenKeyCount()
{
    return static_cast<int>(sizeof(kWriteOrder) / sizeof(kWriteOrder[0]));
}

} // namespace cbl::mainWindowSettings
