#include "app/shell/mainwindow/main_window_settings.h"

#include "app/shell/startup.h"
#include "engine/document/editor_colors.h"
#include "app/views/preview_renderer.h"
#include "app/views/renderer_3d.h"
#include "app/views/thumbnail_renderer.h"
#include "common/ini_settings.h"
#include "common/path_utils.h"
#include "engine/document/global_config.h"
#include "engine/imaging/color/color_management.h"
#include "engine/singlerow/overlap.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <climits>
#include <vector>

namespace cbl::mainWindowSettings {
namespace {

using Reader = std::function<void(const wchar_t* file)>;
using Writer = std::function<bool(const wchar_t* file)>;

// One key, or (section null) a step between keys.
struct Key {
    const wchar_t* section;
    const wchar_t* name;
    Reader read;
    Writer write; // empty: never written
};

Key step(const std::function<void()>& work)
{
    return {nullptr, nullptr, [work](const wchar_t*) {
                if (work)
                    work();
            },
            {}};
}

Key boolKey(const wchar_t* s, const wchar_t* k, bool& v, bool def)
{
    return {s, k, [=, &v](const wchar_t* f) { v = iniReadBool(s, k, def, f); },
            [=, &v](const wchar_t* f) { return iniWriteBool(s, k, v, f); }};
}

// A switch held as the integer 0 or 1, stored as a boolean.
Key flagKey(const wchar_t* s, const wchar_t* k, int32_t& v, bool def)
{
    return {s, k, [=, &v](const wchar_t* f) { v = iniReadBool(s, k, def, f) ? 1 : 0; },
            [=, &v](const wchar_t* f) { return iniWriteBool(s, k, v != 0, f); }};
}

Key intKey(const wchar_t* s, const wchar_t* k, int& v, int def, int lo = INT_MIN, int hi = INT_MAX)
{
    return {s, k, [=, &v](const wchar_t* f) { v = std::clamp(iniReadInteger(s, k, def, f), lo, hi); },
            [=, &v](const wchar_t* f) { return iniWriteInteger(s, k, v, f); }};
}

Key byteKey(const wchar_t* s, const wchar_t* k, int8_t& v, int def)
{
    return {s, k, [=, &v](const wchar_t* f) { v = static_cast<int8_t>(iniReadInteger(s, k, def, f)); },
            [=, &v](const wchar_t* f) { return iniWriteInteger(s, k, v, f); }};
}

Key stringKey(const wchar_t* s, const wchar_t* k, std::wstring& v, const std::wstring& def)
{
    return {s, k, [=, &v](const wchar_t* f) { v = iniReadString(s, k, def, f); },
            [=, &v](const wchar_t* f) { return iniWriteString(s, k, v, f); }};
}

Key projectionKey(const wchar_t* k, ProjectionSettings& v)
{
    const wchar_t* s = L"Form";
    return {s, k,
            [=, &v](const wchar_t* f) {
                v = ProjectionSettings();
                v.fromString(QString::fromStdWString(iniReadString(s, k, L"", f)).toStdString());
            },
            [=, &v](const wchar_t* f) {
                return iniWriteString(s, k, QString::fromStdString(v.toString()).toStdWString(), f);
            }};
}

// Every key in reading order, with the steps between them.
std::vector<Key> keys(const Steps& steps)
{
    _CONFIG& c = globalConfig;
    StitchSettings& st = c.stitch;
    std::wstring home = QDir::homePath().toStdWString();
    addSeparator(home);
    const std::wstring ownFiles = OwnFilesDir.empty() ? home : OwnFilesDir;
    const wchar_t* F = L"Form";
    const wchar_t* S = L"Stitch";
    const wchar_t* A = L"Applet";
    std::vector<Key> k;

    k.push_back({F, L"WorkSpaceProfile",
                 [=](const wchar_t* f) {
                     const int p = iniReadInteger(F, L"WorkSpaceProfile", 1, f);
                     applyWorkingAreaProfile(p >= 0 && p <= 2 ? p : 0);
                 },
                 [=](const wchar_t* f) { return iniWriteInteger(F, L"WorkSpaceProfile", EditorColors::current_profile, f); }});
    const wchar_t* R = L"RecentFiles";
    k.push_back(stringKey(R, L"LoadProjDir", c.loadProjDir, ownFiles));
    k.push_back(stringKey(R, L"SaveProjDir", c.saveProjDir, ownFiles));
    k.push_back(stringKey(R, L"ImportDir", c.importDir, ownFiles));
    k.push_back(stringKey(R, L"SaveImgDir", c.saveImgDir, ownFiles));
    k.push_back(stringKey(R, L"QTVRSaveDir", c.qtvrSaveDir, ownFiles));
    k.push_back(stringKey(R, L"AppletSaveDir", c.appletSaveDir, ownFiles));
    k.push_back(stringKey(R, L"ScreenSaverSaveDir", c.screenSaverSaveDir, ownFiles));
    k.push_back(stringKey(R, L"SaveLayerDir", c.saveLayerDir, ownFiles));
    k.push_back(stringKey(R, L"BitmapHotspotsDir", c.bitmapHotspotsDir, ownFiles));
    k.push_back(stringKey(R, L"OverlayBitmapDir", c.overlayBitmapDir, ownFiles));
    k.push_back(stringKey(R, L"MaskSaveDir", c.maskSaveDir, ownFiles));
    k.push_back(boolKey(L"Temp", L"UseWinTemp", c.useSystemTemp, true));
    k.push_back(boolKey(F, L"ShowProjectDialog", c.showProjectDialog, true));
    k.push_back(stringKey(L"Temp", L"TempDir", c.tempDir, home));
    k.push_back(step(steps.afterTable1));

    k.push_back(flagKey(S, L"CropMessage", c.cropMessage, true));
    k.push_back(flagKey(S, L"FormatsMessage", c.formatsMessage, true));
    k.push_back(boolKey(S, L"FisheyeModeMessage", c.fisheyeModeMessage, true));
    k.push_back(boolKey(F, L"AutoUpdateCheck", c.autoUpdateCheck, true));
    k.push_back(boolKey(F, L"ShowPolygonHotspotsNotice", c.showPolygonHotspotsNotice, true));
    k.push_back(boolKey(F, L"ShowViewpointNotice", c.showViewpointNotice, true));
    k.push_back(boolKey(L"ExifAutoRotate", L"Enabled", c.exifAutoRotate, true));
    k.push_back(boolKey(L"Export", L"KeepExif", c.keepExif, true));
    k.push_back(boolKey(L"UseImportAsExportDir", L"Enabled", c.useImportAsExportDir, false));
    k.push_back(boolKey(L"SuggestNameFromSrc", L"Enabled", c.suggestNameFromSrc, false));
    k.push_back(boolKey(L"UseExifFocalLength", L"Enabled", c.useExifFocalLength, true));
    k.push_back(boolKey(L"AskForExifFL", L"Enabled", c.askForExifFL, false));
    k.push_back(boolKey(L"PSphereXMP", L"Enabled", c.pSphereXMP, true));
    k.push_back(intKey(A, L"WinX", c.appletWinX, 1024));
    k.push_back(intKey(A, L"WinY", c.appletWinY, 540));
    k.push_back(intKey(A, L"WinXPct", c.appletWinXPct, 80));
    k.push_back(intKey(A, L"WinYPct", c.appletWinYPct, 80));
    k.push_back(intKey(A, L"WinUnit", c.appletWinUnit, 0));
    k.push_back(intKey(A, L"WinAdjust", c.appletWinAdjust, 1));
    k.push_back(intKey(A, L"JPEG", c.appletJpegQuality, 80));
    k.push_back(intKey(A, L"HotspotColor", c.hotspotColor, 0xffa040));
    k.push_back(intKey(A, L"HotspotBorderColor", c.hotspotBorderColor, 0xffff00));
    k.push_back(intKey(A, L"HotspotBlendFX", c.hotspotBlendFX, 3));
    static const wchar_t* const hotspotsKeys[4] = {L"HotspotsLastUsed1", L"HotspotsLastUsed2", L"HotspotsLastUsed3",
                                                   L"HotspotsLastUsed4"};
    static const wchar_t* const graphicsKeys[4] = {L"GraphicsLastUsed1", L"GraphicsLastUsed2", L"GraphicsLastUsed3",
                                                   L"GraphicsLastUsed4"};
    static const wchar_t* const projectionKeys[4] = {L"ProjectionLastUsed1", L"ProjectionLastUsed2",
                                                     L"ProjectionLastUsed3", L"ProjectionLastUsed4"};
    for (int i = 0; i < 4; ++i)
        k.push_back(stringKey(A, hotspotsKeys[i], c.hotspotsLastUsed[i], L""));
    for (int i = 0; i < 4; ++i)
        k.push_back(stringKey(F, graphicsKeys[i], c.graphicsLastUsed[i], L""));
    for (int i = 0; i < 4; ++i)
        k.push_back(projectionKey(projectionKeys[i], c.projectionLastUsed[i]));
    k.push_back(intKey(L"SCR", L"Quality", c.scrQuality, 4));
    k.push_back(boolKey(L"QT", L"HiQualityMotion", c.hiQualityMotion, true));
    k.push_back(boolKey(L"SCR", L"D3D", c.scrD3D, false));
    k.push_back(boolKey(L"SCR", L"Fullscreen", c.scrFullscreen, false));
    k.push_back(boolKey(L"Export", L"AlphaChannel", c.exportAlphaChannel, false));
    k.push_back(boolKey(F, L"RotShowRaster", c.rotShowRaster, false));
    k.push_back(boolKey(F, L"RotCrop", c.rotCrop, false));
    k.push_back(boolKey(L"Import", L"Preview", c.importPreview, true));
    k.push_back(boolKey(F, L"OverlayTooltip", st.overlayTooltip, true));
    k.push_back(boolKey(F, L"EditorGrid", c.editorGrid, true));
    k.push_back(boolKey(F, L"ShowImgNumber", Renderer3D::showImgNumber, false));
    k.push_back(boolKey(F, L"ShowHotspotsPermanently", PreviewRenderer::showHotspotsPermanently, false));
    k.push_back(intKey(F, L"ThumbnailSize", ThumbnailRenderer::thumbSize, 196, 32, 512));

    k.push_back(intKey(L"Images", L"MPSR", c.mpsr, 3));
    k.push_back(intKey(L"Images", L"PreviewSize", st.previewSize, 1000000, 200000, 4000000));
    k.push_back(flagKey(L"Raw", L"16Bit", st.raw16Bit, true));
    k.push_back(flagKey(L"Raw", L"CameraWB", st.rawCameraWB, true));
    k.push_back(flagKey(L"Raw", L"AutoWB", st.rawAutoWB, true));
    k.push_back({L"Raw", L"Brightness",
                 [&st](const wchar_t* f) {
                     const double b = iniReadFloat(L"Raw", L"Brightness", 1.0, f);
                     st.rawBrightness = b > 0.0 ? static_cast<float>(b) : 1.0f;
                 },
                 [&st](const wchar_t* f) { return iniWriteFloat(L"Raw", L"Brightness", double(st.rawBrightness), f); }});
    k.push_back({L"Raw", L"ColorProfile",
                 [&st](const wchar_t* f) {
                     st.rawColorProfile = iniReadInteger(L"Raw", L"ColorProfile", 1, f);
                     st.rawOptionsSet = 1;
                 },
                 [&st](const wchar_t* f) { return iniWriteInteger(L"Raw", L"ColorProfile", st.rawColorProfile, f); }});
    const wchar_t* IM = L"ImageManager";
    k.push_back(intKey(IM, L"DockArea", c.imageManagerDockArea, 2));
    k.push_back(intKey(IM, L"Width", c.imageManagerWidth, 398));
    k.push_back(intKey(IM, L"Height", c.imageManagerHeight, 216));
    k.push_back(intKey(IM, L"PCategories", c.imageManagerPCategories, 1));
    k.push_back(intKey(IM, L"ACategories", c.imageManagerACategories, 7));
    k.push_back(intKey(IM, L"ThumbSize", c.imageManagerThumbSize, 0, 0, 2));
    k.push_back(intKey(L"Mask", L"BrushSize", c.maskBrushSize, 50));
    k.push_back(intKey(L"Mask", L"ColorIdx", c.maskColorIdx, 0));
    k.push_back(intKey(L"Mask", L"BrushShape", c.maskBrushShape, 0));
    k.push_back(boolKey(L"Mask", L"DualView", c.maskDualView, true));
    k.push_back(boolKey(L"Mask", L"MaskControlPoints", st.maskControlPoints, true));
    k.push_back(intKey(S, L"MinOverlap", st.minOverlap, 10, 5, 40));
    k.push_back(intKey(S, L"MaxOverlap", st.maxOverlap, 85, 40, 95));
    k.push_back(intKey(S, L"MaxVertOffset", st.maxVertOffset, 10, 0, 30));
    k.push_back(step(steps.afterTable3));

    k.push_back(flagKey(L"Exposure", L"AutoMatch", st.exposureAutoMatch, true));
    k.push_back(flagKey(L"Exposure", L"AutoCorrect", st.exposureAutoCorrect, true));
    k.push_back(flagKey(L"WhiteBalance", L"AutoCorrect", st.whiteBalanceAutoCorrect, true));
    // The older form of the interpolation setting: read, never written.
    k.push_back({S, L"BicubicCrop",
                 [=, &st](const wchar_t* f) { st.interpolation = iniReadBool(S, L"BicubicCrop", false, f) ? 1 : 0; },
                 {}});
    k.push_back({S, L"Interpolation",
                 [=, &st](const wchar_t* f) {
                     const int mode = iniReadInteger(S, L"Interpolation", -1, f);
                     if (mode != -1)
                         st.interpolation = mode;
                     if (st.interpolation == 2) // not offered
                         st.interpolation = 0;
                     else if (st.interpolation < 0 || st.interpolation > 12)
                         st.interpolation = 1;
                 },
                 [=, &st](const wchar_t* f) { return iniWriteInteger(S, L"Interpolation", st.interpolation, f); }});
    k.push_back({S, L"FillGaps",
                 [=, &st](const wchar_t* f) {
                     const int fill = iniReadInteger(S, L"FillGaps", 2, f);
                     st.fillGaps = fill >= 0 && fill <= 2 ? fill : 0;
                 },
                 [=, &st](const wchar_t* f) { return iniWriteInteger(S, L"FillGaps", st.fillGaps, f); }});
    k.push_back(intKey(S, L"ProposedRenderSize", st.proposedRenderSize, 250, 10, 10000));
    k.push_back(intKey(S, L"ProjectionInterpolation", st.projectionInterpolation, 1));
    k.push_back(flagKey(S, L"ConvergingVerticals", st.convergingVerticals, false));
    k.push_back(flagKey(S, L"CheckConstraints", st.checkConstraints, true));
    k.push_back(step(steps.afterCheckConstraints));
    k.push_back(intKey(S, L"DefaultDPI", st.defaultDPI, 72));
    k.push_back(flagKey(S, L"Adaptive", st.adaptive, true));
    k.push_back(intKey(S, L"AdaptiveMr", st.adaptiveMr, 100));
    k.push_back(intKey(S, L"Detection", st.detection, 1, 0, 3));
    k.push_back(boolKey(S, L"autoOptimize", st.autoOptimize, true));
    k.push_back(boolKey(S, L"autoStrongDistortion", st.autoStrongDistortion, true));
    k.push_back(byteKey(S, L"optimizeModeR", st.optimizeModeR, 0));
    k.push_back(byteKey(S, L"optimizeModeF", st.optimizeModeF, 1));
    k.push_back(boolKey(S, L"useOrientationMetadata", st.useOrientationMetadata, false));
    k.push_back(step(steps.afterOrientationMetadata));
    const wchar_t* CM = L"ColorManagement";
    k.push_back(boolKey(CM, L"cmsEnabled", ColorManagement::cmsEnabled, true));
    k.push_back({CM, L"displayCMSEnabled",
                 [=](const wchar_t* f) {
                     ColorManagement::displayTransformEnabled = (iniReadInteger(CM, L"displayCMSEnabled", 1, f) & 0xff) != 0;
                 },
                 [=](const wchar_t* f) {
                     return iniWriteInteger(CM, L"displayCMSEnabled", ColorManagement::displayTransformEnabled ? 1 : 0, f);
                 }});
    k.push_back(intKey(S, L"MinTileSize", singlerow::Overlap::vals[0], 16, 8, 32));
    k.push_back(intKey(S, L"Iterations", singlerow::Overlap::vals[1], 6, 2, 8));
    k.push_back(step(steps.afterLastKey));
    return k;
}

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
    for (const Key& key : keys(steps)) {
        key.read(file.c_str());
        if (key.section)
            read.insert(keyName(key.section, key.name));
    }
}

int write(const std::wstring& file, const QSet<QString>& read)
{
    QHash<QString, const Key*> byName;
    const std::vector<Key> all = keys(Steps());
    for (const Key& key : all) {
        if (key.section && key.write)
            byName.insert(keyName(key.section, key.name), &key);
    }
    // One save for all keys; inside the caller's batch that one saves instead.
    IniWriteBatch batch(file.c_str());
    int written = 0, failed = 0;
    for (const char* name : kWriteOrder) {
        const QString n = QString::fromLatin1(name);
        const Key* key = byName.value(n);
        if (!key || !read.contains(n))
            continue;
        ++written;
        if (!key->write(file.c_str()))
            ++failed;
    }
    return batch.commit() ? failed : written;
}

int writtenKeyCount()
{
    return static_cast<int>(sizeof(kWriteOrder) / sizeof(kWriteOrder[0]));
}

void applyWorkingAreaProfile(int profile)
{
    struct Colors {
        uint32_t background, selectedInv, dragAndHover, grid, gridActive, thumbText;
    };
    static const Colors table[3] = {
        {0xffffff, 0x0000ff, 0x0000ff, 0xa0404040, 0xa0ff0000, 0x080808},
        {0x444444, 0x2266ff, 0x1854ff, 0xa0707070, 0xa0d83333, 0xb8b8b8},
        {0x000000, 0x2266ff, 0x1133ff, 0xa0707070, 0xa0d83333, 0xb8b8b8},
    };
    if (profile < 0 || profile > 2)
        profile = 0;
    const Colors& t = table[profile];
    EditorColors::editor_background = t.background;
    EditorColors::img_selected_inv = t.selectedInv;
    EditorColors::drag_line = t.dragAndHover;
    EditorColors::img_hover = t.dragAndHover;
    EditorColors::grid = t.grid;
    EditorColors::grid_active = t.gridActive;
    EditorColors::thumb_text_color = t.thumbText;
    EditorColors::img_selected = EditorColors::img_selected_pale = EditorColors::img_selected_inv_pale = true;
    EditorColors::current_profile = profile;
    globalConfig.stitch.backgroundColor = workspaceBackgroundColor(profile);
}

} // namespace cbl::mainWindowSettings
