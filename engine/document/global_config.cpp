#include "engine/document/global_config.h"

#include "common/path_utils.h"

#include <QDir>

#include <algorithm>
#include <unistd.h>

namespace cbl {

_CONFIG globalConfig;

int32_t workspaceBackgroundColor(int profile)
{
    switch (profile) {
    case 1: return 0x444444;
    case 2: return 0x000000;
    default: return 0xffffff;
    }
}

void _CONFIG::setDefaults()
{
    std::wstring home = QDir::homePath().toStdWString();
    addSeparator(home);
    for (std::wstring* dir : {&loadProjDir, &saveProjDir, &importDir, &saveImgDir, &qtvrSaveDir, &appletSaveDir,
                              &screenSaverSaveDir, &saveLayerDir, &rectSaveDir, &bitmapHotspotsDir,
                              &overlayBitmapDir, &maskSaveDir})
        *dir = home;
    useSystemTemp = true;
    tempDir = home;

    scrQuality = 4;
    exifAutoRotate = true;
    keepExif = true;
    useImportAsExportDir = false;
    hiQualityMotion = true;
    scrD3D = false;
    scrFullscreen = false;
    exportAlphaChannel = false;
    suggestNameFromSrc = false;
    useExifFocalLength = true;
    askForExifFL = false;
    pSphereXMP = true;
    zoomAfterLoad = 2;
    cropMessage = 1;
    formatsMessage = 1;
    rotShowRaster = false;
    rotCrop = false;
    importPreview = true;
    showPolygonHotspotsNotice = true;
    showViewpointNotice = true;

    StitchSettings& s = stitch;
    s = StitchSettings();
    s.minOverlap = 10;
    s.maxOverlap = 85;
    s.maxVertOffset = 10;
    s.focalRefineMinSize = 128;
    s.alignMinSize = 64;
    s.adaptive = 1;
    s.adaptiveMr = 100;
    s.defaultFocalLength = 40.0;
    s.defaultSensorWidth = 36.0;
    s.defaultSensorHeight = 24.0;
    s.defaultHorizonPos = 0.5;
    s.defaultHorizonEnabled = 1;
    s.defaultLensSwitch = s.defaultLensKind = s.defaultOptimizeSwitch = s.defaultExposureMode = 1;
    s.exposureAutoMatch = 1;
    s.exposureAutoCorrect = 1;
    s.whiteBalanceAutoCorrect = 1;
    s.interpolation = 0;
    s.projectionInterpolation = 1;
    s.convergingVerticals = 0;
    s.checkConstraints = 1;
    s.defaultDPI = 72;
    s.fillGaps = 2;
    s.backgroundColor = workspaceBackgroundColor(1);
    s.proposedRenderSize = 250;
    s.detection = 1;
    s.autoOptimize = true;
    s.autoStrongDistortion = true;
    s.optimizeModeR = 0;
    s.optimizeModeF = 1;
    s.useOrientationMetadata = false;
    s.previewSize = 1000000;
    s.overlayTooltip = true;
    s.maskControlPoints = true;
    s.processId = static_cast<int64_t>(getpid());
    s.raw16Bit = 1;
    s.rawCameraWB = 1;
    s.rawAutoWB = 1;
    s.rawBrightness = 1.0f;
    s.rawColorProfile = 1;
    s.rawOptionsSet = 1;

    appletWinX = 1024;
    appletWinY = 540;
    appletWinXPct = 80;
    appletWinYPct = 80;
    appletWinUnit = 0;
    appletWinAdjust = 1;
    appletJpegQuality = 80;
    hotspotColor = 0xffa040;
    hotspotBorderColor = 0xffff00;
    hotspotBlendFX = 3;
    for (int i = 0; i < 4; ++i) {
        hotspotsLastUsed[i].clear();
        graphicsLastUsed[i].clear();
        projectionLastUsed[i] = ProjectionSettings();
    }

    mpsr = 3;
    showProjectDialog = true;
    fisheyeModeMessage = true;
    autoUpdateCheck = true;
    imageManagerDockArea = 2;
    imageManagerWidth = 398;
    imageManagerHeight = 216;
    imageManagerPCategories = 1;
    imageManagerACategories = 7;
    imageManagerThumbSize = 0;
    editorGrid = true;
    maskBrushSize = 50;
    maskColorIdx = 0;
    maskBrushShape = 0;
    maskDualView = true;
}

void _CONFIG::clampStitchSettings()
{
    StitchSettings& s = stitch;
    s.minOverlap = std::clamp(s.minOverlap, 5, 40);
    s.maxOverlap = std::clamp(s.maxOverlap, 40, 95);
    s.maxVertOffset = std::clamp(s.maxVertOffset, 0, 30);
    if (s.interpolation == 2)
        s.interpolation = 0;
    else if (s.interpolation < 0 || s.interpolation > 12)
        s.interpolation = 1;
    if (s.fillGaps < 0 || s.fillGaps > 2)
        s.fillGaps = 0;
    s.previewSize = std::clamp(s.previewSize, 200000, 4000000);
    if (!(s.rawBrightness > 0.0f))
        s.rawBrightness = 1.0f;
}

} // namespace cbl
