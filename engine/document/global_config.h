#pragma once
// The program-wide settings. The main window fills globalConfig from the INI file at start-up
// and writes it back on close; new documents copy their stitch defaults from it.
#include "engine/geometry/projection_settings.h"

#include <cstdint>
#include <string>

namespace cbl {

// The stitch settings; host-callback slot 41 points at its start (minOverlap).
struct StitchSettings {
    int32_t minOverlap = 0;         // percent, 5..40
    int32_t maxOverlap = 0;         // percent, 40..95
    int32_t maxVertOffset = 0;      // percent, 0..30
    int32_t overlapReserved = 0;
    int32_t focalRefineMinSize = 0; // single-row focal refinement stops below this side
    int32_t alignMinSize = 0;       // single-row alignment stops below this side
    int32_t adaptive = 0;
    int32_t adaptiveMr = 0;
    double defaultFocalLength = 0.0;
    double defaultSensorWidth = 0.0;
    double defaultSensorHeight = 0.0;
    double defaultHorizonPos = 0.0;
    int32_t defaultHorizonFlag = 0;
    int32_t defaultHorizonEnabled = 0;
    int32_t defaultSensorFormat = 0;
    int32_t defaultPanoValue = 0;
    int32_t defaultLensSwitch = 0;   // the single-row lens correction, _panoconfig::lensKind
    int32_t defaultLensKind = 0;
    int32_t defaultOptimizeSwitch = 0; // options: the int32 after optimizeModeF
    int32_t defaultExposureMode = 0;
    int32_t exposureAutoMatch = 0;
    int32_t exposureAutoCorrect = 0;
    int32_t whiteBalanceAutoCorrect = 0;
    int32_t interpolation = 0;      // 0..12; 2 is not offered and reads as 0
    int32_t projectionInterpolation = 0;
    int32_t convergingVerticals = 0;
    int32_t checkConstraints = 0;
    int64_t constraintsReserved = 0; // cleared when the settings are read
    int32_t defaultDPI = 0;
    int32_t fillGaps = 0;           // 0..2
    int32_t backgroundColor = 0;    // 0xRRGGBB of the working-area profile
    int32_t proposedRenderSize = 0;
    int32_t detection = 0;
    bool autoOptimize = false;
    bool autoStrongDistortion = false;
    int8_t optimizeModeR = 0;
    int8_t optimizeModeF = 0;
    bool useOrientationMetadata = false;
    int32_t previewSize = 0;
    bool overlayTooltip = false;
    bool maskControlPoints = false;
    int32_t maskReserved = 0;       // cleared when the settings are read
    int64_t processId = 0;          // part of temporary file names
    int32_t raw16Bit = 0;
    int32_t rawCameraWB = 0;
    int32_t rawAutoWB = 0;
    float rawBrightness = 0.0f;
    int32_t rawColorProfile = 0;
    int32_t rawOptionsSet = 0;      // 1 once the RAW settings are read
};

struct _CONFIG {
    std::wstring loadProjDir;
    std::wstring saveProjDir;
    std::wstring importDir;
    std::wstring saveImgDir;
    std::wstring qtvrSaveDir;
    std::wstring appletSaveDir;
    std::wstring screenSaverSaveDir;
    std::wstring saveLayerDir;
    std::wstring rectSaveDir;

    bool useSystemTemp = false;
    std::wstring tempDir;
    std::wstring tempBaseDir;
    std::wstring tempSubDir;
    std::wstring tempPath;          // the temporary folder in use (host slot 21)

    int32_t scrQuality = 0;
    bool exifAutoRotate = false;
    bool keepExif = false;
    bool useImportAsExportDir = false;
    bool hiQualityMotion = false;
    bool scrD3D = false;
    bool scrFullscreen = false;
    bool exportAlphaChannel = false;
    bool suggestNameFromSrc = false;
    bool useExifFocalLength = false;
    bool askForExifFL = false;
    bool pSphereXMP = false;
    int32_t zoomAfterLoad = 0;      // 2 full height, 1 full view
    int32_t cropMessage = 0;
    int32_t formatsMessage = 0;
    bool rotShowRaster = false;
    bool rotCrop = false;
    bool importPreview = false;
    bool showPolygonHotspotsNotice = false;
    bool showViewpointNotice = false;

    StitchSettings stitch;

    std::wstring bitmapHotspotsDir;
    std::wstring overlayBitmapDir;
    std::wstring maskSaveDir;

    int32_t appletWinX = 0;
    int32_t appletWinY = 0;
    int32_t appletWinXPct = 0;
    int32_t appletWinYPct = 0;
    int32_t appletWinUnit = 0;
    int32_t appletWinAdjust = 0;
    int32_t appletJpegQuality = 0;
    int32_t hotspotColor = 0;
    int32_t hotspotBorderColor = 0;
    int32_t hotspotBlendFX = 0;

    std::wstring hotspotsLastUsed[4];
    std::wstring graphicsLastUsed[4];

    ProjectionSettings projectionLastUsed[4];

    int32_t mpsr = 0;
    bool showProjectDialog = false;
    bool fisheyeModeMessage = false;
    bool autoUpdateCheck = false;
    int32_t imageManagerDockArea = 0;
    int32_t imageManagerWidth = 0;
    int32_t imageManagerHeight = 0;
    int32_t imageManagerPCategories = 0;
    int32_t imageManagerACategories = 0;
    int32_t imageManagerThumbSize = 0;
    bool editorGrid = false;
    int32_t maskBrushSize = 0;
    int32_t maskColorIdx = 0;
    int32_t maskBrushShape = 0;
    bool maskDualView = false;
    bool detailDifferenceView = false; // detail previews show the difference of both images

    bool darkPalette = false;       // the shell sets it from the palette
    int32_t rectSaveFormat = 0;     // the shell sets it on the first rectilinear save

    // Display switches of the views and panels: cleared at start-up, never saved.
    bool horizontalMoveOnly = false; // dragged images move only sideways
    bool hideImageFrame = false;     // the image frames are not drawn

    // What a missing INI file gives (the defaults of settingsKeys()), the fixed values and the
    // process id. Leaves the temporary-folder texts the shell derives at start-up (tempBaseDir,
    // tempSubDir, tempPath) as they are.
    void setDefaults();
    // The stitch values that have no key: sizes of the single-row searches, the lens defaults.
    void setFixedStitchValues();
    // Brings read stitch values into their ranges (the INI reader calls it after reading).
    void clampStitchSettings();
};

// Background of the working area for profile 0 (light), 1 (grey) or 2 (dark); others count as 0.
int32_t workspaceBackgroundColor(int profile);

extern _CONFIG globalConfig;

// The focal length a single-row alignment starts from when none is known: the settings' own,
// 40 mm without one.
inline double programFocalLength()
{
    return globalConfig.stitch.defaultFocalLength > 0 ? globalConfig.stitch.defaultFocalLength : 40.0;
}

} // namespace cbl
