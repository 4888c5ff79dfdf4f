/*
 * Builds one ordered table that ties each setting, named by section and key, to its kind, its
 * default, its range and the variable in globalConfig that holds it. Rows without a name stand
 * between the settings and mark points in the sequence. The table is made on first use and then
 * shared: settingsKeys() hands it out for walking in order, and findSettingsKey() looks up a
 * single row. Nothing here reads or writes a setting; code that uses a row has to act on its kind.
 */
#include "engine/document/settings_keys.h"

#include "engine/document/global_config.h"

#include <climits>
#include <cwchar>

namespace cbl {

namespace {

using K = SettingsKey;

// The variable is passed as an untyped pointer, so the compiler cannot notice when kind and
// variable disagree: a row of kind real must point to the type that kind stands for. The default
// is a double for all kinds, which holds whole numbers such as 1000000 or 0xffa040 exactly.
// Without explicit bounds the range is that of int. Section and name are kept as pointers and must
// outlive the table, as string literals do.
K key(const wchar_t* section, const wchar_t* name, K::Kind kind, void* value, double fallback = 0.0, int lo = INT_MIN,
      int hi = INT_MAX)
{
    // The last value is a filler, as an ordinary row is no step. It equals a real step id, so code
    // must test the kind before it looks at the step.
    return {section, name, kind, value, fallback, lo, hi, K::afterTable1};
}

// Section, name and variable are null here, so code walking the table has to recognise the kind
// before using any of them.
K step(K::Step id) { return {nullptr, nullptr, K::step, nullptr, 0.0, 0, 0, id}; }

// The order of the rows is part of the meaning. BicubicCrop and Interpolation share one variable,
// so for anyone applying rows from top to bottom the later one has the last word, and swapping
// them would change the result. The step rows likewise mark a place between particular settings; a
// new key belongs on the proper side of them.
std::vector<SettingsKey> makeTable()
{
    // Only addresses are taken, no values, so the table can be built before any setting has been
    // loaded. The pointers lead into globalConfig itself, and a change made through a row is seen
    // at once by all code using that variable.
    _CONFIG& c = globalConfig;
    StitchSettings& st = c.stitch;
    const wchar_t* F = L"Form";
    const wchar_t* S = L"Stitch";
    const wchar_t* A = L"Applet";
    const wchar_t* R = L"RecentFiles";
    const wchar_t* IM = L"ImageManager";
    const wchar_t* CM = L"ColorManagement";
    // Numbers after the variable are the default, then the lowest and highest value: MinOverlap
    // starts at 10 within 5 to 40, MaxOverlap at 85 within 40 to 95. As those two ranges meet at
    // 40, values inside them can never cross. Some rows, such as ThumbnailSize, have a null
    // variable and carry just name, kind, default and range, so code must check the pointer before
    // storing through it.
    std::vector<SettingsKey> k = {
        key(F, L"WorkSpaceProfile", K::profile, nullptr, 1),
        key(R, L"LoadProjDir", K::ownFilesFolder, &c.loadProjDir),
        key(R, L"SaveProjDir", K::ownFilesFolder, &c.saveProjDir),
        key(R, L"ImportDir", K::ownFilesFolder, &c.importDir),
        key(R, L"SaveImgDir", K::ownFilesFolder, &c.saveImgDir),
        key(R, L"QTVRSaveDir", K::ownFilesFolder, &c.qtvrSaveDir),
        key(R, L"AppletSaveDir", K::ownFilesFolder, &c.appletSaveDir),
        key(R, L"ScreenSaverSaveDir", K::ownFilesFolder, &c.screenSaverSaveDir),
        key(R, L"SaveLayerDir", K::ownFilesFolder, &c.saveLayerDir),
        key(R, L"BitmapHotspotsDir", K::ownFilesFolder, &c.bitmapHotspotsDir),
        key(R, L"OverlayBitmapDir", K::ownFilesFolder, &c.overlayBitmapDir),
        key(R, L"MaskSaveDir", K::ownFilesFolder, &c.maskSaveDir),
        key(L"Temp", L"UseWinTemp", K::boolean, &c.useSystemTemp, 1),
        key(F, L"ShowProjectDialog", K::boolean, &c.showProjectDialog, 1),
        key(L"Temp", L"TempDir", K::homeFolder, &c.tempDir),
        step(K::afterTable1),

        key(S, L"CropMessage", K::flag, &c.cropMessage, 1),
        key(S, L"FormatsMessage", K::flag, &c.formatsMessage, 1),
        key(S, L"FisheyeModeMessage", K::boolean, &c.fisheyeModeMessage, 1),
        key(F, L"AutoUpdateCheck", K::boolean, &c.autoUpdateCheck, 1),
        key(F, L"ShowPolygonHotspotsNotice", K::boolean, &c.showPolygonHotspotsNotice, 1),
        key(F, L"ShowViewpointNotice", K::boolean, &c.showViewpointNotice, 1),
        key(L"ExifAutoRotate", L"Enabled", K::boolean, &c.exifAutoRotate, 1),
        key(L"Export", L"KeepExif", K::boolean, &c.keepExif, 1),
        key(L"UseImportAsExportDir", L"Enabled", K::boolean, &c.useImportAsExportDir, 0),
        key(L"SuggestNameFromSrc", L"Enabled", K::boolean, &c.suggestNameFromSrc, 0),
        key(L"UseExifFocalLength", L"Enabled", K::boolean, &c.useExifFocalLength, 1),
        key(L"AskForExifFL", L"Enabled", K::boolean, &c.askForExifFL, 0),
        key(L"PSphereXMP", L"Enabled", K::boolean, &c.pSphereXMP, 1),
        key(A, L"WinX", K::integer, &c.appletWinX, 1024),
        key(A, L"WinY", K::integer, &c.appletWinY, 540),
        key(A, L"WinXPct", K::integer, &c.appletWinXPct, 80),
        key(A, L"WinYPct", K::integer, &c.appletWinYPct, 80),
        key(A, L"WinUnit", K::integer, &c.appletWinUnit, 0),
        key(A, L"WinAdjust", K::integer, &c.appletWinAdjust, 1),
        key(A, L"JPEG", K::integer, &c.appletJpegQuality, 80),
        key(A, L"HotspotColor", K::integer, &c.hotspotColor, 0xffa040),
        key(A, L"HotspotBorderColor", K::integer, &c.hotspotBorderColor, 0xffff00),
        key(A, L"HotspotBlendFX", K::integer, &c.hotspotBlendFX, 3),
        key(A, L"HotspotsLastUsed1", K::text, &c.hotspotsLastUsed[0]),
        key(A, L"HotspotsLastUsed2", K::text, &c.hotspotsLastUsed[1]),
        key(A, L"HotspotsLastUsed3", K::text, &c.hotspotsLastUsed[2]),
        key(A, L"HotspotsLastUsed4", K::text, &c.hotspotsLastUsed[3]),
        key(F, L"GraphicsLastUsed1", K::text, &c.graphicsLastUsed[0]),
        key(F, L"GraphicsLastUsed2", K::text, &c.graphicsLastUsed[1]),
        key(F, L"GraphicsLastUsed3", K::text, &c.graphicsLastUsed[2]),
        key(F, L"GraphicsLastUsed4", K::text, &c.graphicsLastUsed[3]),
        key(F, L"ProjectionLastUsed1", K::view, &c.projectionLastUsed[0]),
        key(F, L"ProjectionLastUsed2", K::view, &c.projectionLastUsed[1]),
        key(F, L"ProjectionLastUsed3", K::view, &c.projectionLastUsed[2]),
        key(F, L"ProjectionLastUsed4", K::view, &c.projectionLastUsed[3]),
        key(L"SCR", L"Quality", K::integer, &c.scrQuality, 4),
        key(L"QT", L"HiQualityMotion", K::boolean, &c.hiQualityMotion, 1),
        key(L"SCR", L"D3D", K::boolean, &c.scrD3D, 0),
        key(L"SCR", L"Fullscreen", K::boolean, &c.scrFullscreen, 0),
        key(L"Export", L"AlphaChannel", K::boolean, &c.exportAlphaChannel, 0),
        key(F, L"RotShowRaster", K::boolean, &c.rotShowRaster, 0),
        key(F, L"RotCrop", K::boolean, &c.rotCrop, 0),
        key(L"Import", L"Preview", K::boolean, &c.importPreview, 1),
        key(F, L"OverlayTooltip", K::boolean, &st.overlayTooltip, 1),
        key(F, L"EditorGrid", K::boolean, &c.editorGrid, 1),
        key(F, L"ShowImgNumber", K::boolean, nullptr, 0),
        key(F, L"ShowHotspotsPermanently", K::boolean, nullptr, 0),
        key(F, L"ThumbnailSize", K::integer, nullptr, 196, 32, 512),

        key(L"Images", L"MPSR", K::integer, &c.mpsr, 3),
        key(L"Images", L"PreviewSize", K::integer, &st.previewSize, 1000000, 200000, 4000000),
        key(L"Raw", L"16Bit", K::flag, &st.raw16Bit, 1),
        key(L"Raw", L"CameraWB", K::flag, &st.rawCameraWB, 1),
        key(L"Raw", L"AutoWB", K::flag, &st.rawAutoWB, 1),
        key(L"Raw", L"Brightness", K::real, &st.rawBrightness, 1.0),
        key(L"Raw", L"ColorProfile", K::integer, &st.rawColorProfile, 1),
        key(IM, L"DockArea", K::integer, &c.imageManagerDockArea, 2),
        key(IM, L"Width", K::integer, &c.imageManagerWidth, 398),
        key(IM, L"Height", K::integer, &c.imageManagerHeight, 216),
        key(IM, L"PCategories", K::integer, &c.imageManagerPCategories, 1),
        key(IM, L"ACategories", K::integer, &c.imageManagerACategories, 7),
        key(IM, L"ThumbSize", K::integer, &c.imageManagerThumbSize, 0, 0, 2),
        key(L"Mask", L"BrushSize", K::integer, &c.maskBrushSize, 50),
        key(L"Mask", L"ColorIdx", K::integer, &c.maskColorIdx, 0),
        key(L"Mask", L"BrushShape", K::integer, &c.maskBrushShape, 0),
        key(L"Mask", L"DualView", K::boolean, &c.maskDualView, 1),
        key(L"Mask", L"MaskControlPoints", K::boolean, &st.maskControlPoints, 1),
        key(S, L"MinOverlap", K::integer, &st.minOverlap, 10, 5, 40),
        key(S, L"MaxOverlap", K::integer, &st.maxOverlap, 85, 40, 95),
        key(S, L"MaxVertOffset", K::integer, &st.maxVertOffset, 10, 0, 30),
        step(K::afterTable3),

        key(L"Exposure", L"AutoMatch", K::flag, &st.exposureAutoMatch, 1),
        key(L"Exposure", L"AutoCorrect", K::flag, &st.exposureAutoCorrect, 1),
        key(L"WhiteBalance", L"AutoCorrect", K::flag, &st.whiteBalanceAutoCorrect, 1),
        key(S, L"BicubicCrop", K::oldInterpolation, &st.interpolation, 0),
        key(S, L"Interpolation", K::interpolation, &st.interpolation, -1),
        key(S, L"FillGaps", K::fillMode, &st.fillGaps, 2),
        key(S, L"ProposedRenderSize", K::integer, &st.proposedRenderSize, 250, 10, 10000),
        key(S, L"ProjectionInterpolation", K::integer, &st.projectionInterpolation, 1),
        key(S, L"ConvergingVerticals", K::flag, &st.convergingVerticals, 0),
        key(S, L"CheckConstraints", K::flag, &st.checkConstraints, 1),
        step(K::afterCheckConstraints),
        key(S, L"DefaultDPI", K::integer, &st.defaultDPI, 72),
        key(S, L"Adaptive", K::flag, &st.adaptive, 1),
        key(S, L"AdaptiveMr", K::integer, &st.adaptiveMr, 100),
        key(S, L"Detection", K::integer, &st.detection, 1, 0, 3),
        key(S, L"autoOptimize", K::boolean, &st.autoOptimize, 1),
        key(S, L"autoStrongDistortion", K::boolean, &st.autoStrongDistortion, 1),
        key(S, L"optimizeModeR", K::signedByte, &st.optimizeModeR, 0),
        key(S, L"optimizeModeF", K::signedByte, &st.optimizeModeF, 1),
        key(S, L"useOrientationMetadata", K::boolean, &st.useOrientationMetadata, 0),
        step(K::afterOrientationMetadata),
        key(CM, L"cmsEnabled", K::boolean, nullptr, 1),
        key(CM, L"displayCMSEnabled", K::lowByteSwitch, nullptr, 1),
        key(S, L"MinTileSize", K::integer, nullptr, 16, 8, 32),
        key(S, L"Iterations", K::integer, nullptr, 6, 2, 8),
        step(K::afterLastKey),
    };
    return k;
}

} // namespace

// Each call returns the same table, so references and row pointers taken from it stay valid. The
// rows are const, but the variables they point to remain writable.
const std::vector<SettingsKey>& settingsKeys()
{
    // A local static is built during the first call, and the language makes other threads wait
    // until that is done.
    static const std::vector<SettingsKey> table = makeTable();
    return table;
}

// Both arguments must be non-null, as wcscmp() reads them. The comparison is exact, including
// case, so autoOptimize is not found as AutoOptimize. The section matters as much as the name:
// Enabled occurs in several sections, and AutoCorrect under both Exposure and WhiteBalance.
const SettingsKey* findSettingsKey(const wchar_t* section, const wchar_t* name)
{
    // Testing the section first skips the step rows, whose null strings must not reach wcscmp().
    // The search is linear and stops at the first match, so a second row with the same section and
    // name would never be found.
    for (const SettingsKey& k : settingsKeys())
        if (k.section && std::wcscmp(k.section, section) == 0 && std::wcscmp(k.name, name) == 0)
            return &k;
    // An unknown pair gives null, which the caller has to expect.
    return nullptr;
}

} // namespace cbl
