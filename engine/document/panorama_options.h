#pragma once
// The options a project owns: a copy of the stitch defaults of globalConfig, refreshed by
// initConfig() whenever the project is created or reset, and stored in the project file.
#include "common/pixel_types.h"
#include "engine/geometry/projection_settings.h"
#include "engine/registration/registration_config.h"

#include <cstddef>
#include <cstdint>

namespace cbl {

// The single-row engine works on this record directly; its first 128 bytes are the parameter
// block of the project file, so their offsets are fixed.
struct _panoconfig {
    bool full360 = false;
    double focalLength = 0.0;
    double sensorWidth = 0.0;
    double sensorHeight = 0.0;
    double horizonPos = 0.0;        // the horizon's height as a fraction of the document height
    bool horizonFlag = false;
    bool horizonEnabled = false;
    int16_t reserved42 = 0;
    int32_t focalMode = 0;          // 0 automatic, 1 within focalTolerance, 2 fixed
    int32_t focalTolerance = 0;     // percent
    int32_t sensorFormat = 0;       // 0 = 36 x 24
    int32_t panoValue = 0;
    int32_t value60 = 0;
    double cropWidth = 0.0;         // the single-row writer stores the crop size here
    double cropHeight = 0.0;
    double exposureOffset = 0.0;
    double exposureCorrectionAmount = 0.0;
    bool exposureAutoMatch = false;
    bool exposureAutoCorrect = false;
    int32_t blackLevel = 0;
    int32_t whiteLevel = 0;
    double exposureGain = 0.0;
    bool parametersValid = false;
    uint8_t interpolation = 0;
    int32_t fillGaps = 0;
    int32_t backgroundColor = 0;
    uint8_t megapixelLimit = 0;     // single-row working-image limit in megapixels
    uint8_t reserved133 = 0;
    bool equalFocalLength = false;
    int16_t reserved136 = 0;
    uint8_t reserved138 = 0;
    int32_t reserved140 = 0;
    double manualFocalLength = 0.0;
    int32_t reserved152 = 0;
    double viewerValues[5] = {};
    bool viewerFlag = false;
    bool adaptive = false;
    double renderScale = 0.0;
    int32_t detection = 0;          // alignment quality preset
    // Single-row warp and alignment; outside the stored parameter block.
    bool noWarp = false;            // document projects: images are never warped
    bool noDetailAlign = false;     // document projects: overlaps get no detail tiles
    int32_t savedFocalMode = 0;     // focalMode before the last estimation
    int32_t vignettingMode = 1;     // 0 off; 1 also lets the feature alignment estimate it
    double vignettingStrength = 0.0;
    double vignettingCurve = 0.0;
    // The single-row lens correction and its radial setting (divided by 750 in the warp). The
    // project file's lens settings store them as its focal-mode code and focal value; not the
    // options' lensKind, which is the document's lens type.
    int32_t lensKind = 1;           // 0 none; 1 (or 128 from old files) normal, 2 strong
    int32_t distortionValue = 0;
    uint8_t excludedImages = 0;     // 0 or 1: images of the row left out of the panorama
};

static_assert(offsetof(_panoconfig, full360) == 0);
static_assert(offsetof(_panoconfig, focalLength) == 8);
static_assert(offsetof(_panoconfig, horizonPos) == 32);
static_assert(offsetof(_panoconfig, focalMode) == 44);
static_assert(offsetof(_panoconfig, value60) == 60);
static_assert(offsetof(_panoconfig, cropWidth) == 64);
static_assert(offsetof(_panoconfig, cropHeight) == 72);
static_assert(offsetof(_panoconfig, exposureOffset) == 80);
static_assert(offsetof(_panoconfig, exposureAutoMatch) == 96);
static_assert(offsetof(_panoconfig, exposureAutoCorrect) == 97);
static_assert(offsetof(_panoconfig, blackLevel) == 100);
static_assert(offsetof(_panoconfig, whiteLevel) == 104);
static_assert(offsetof(_panoconfig, exposureGain) == 112);
static_assert(offsetof(_panoconfig, parametersValid) == 120);
static_assert(offsetof(_panoconfig, interpolation) == 121);
static_assert(offsetof(_panoconfig, fillGaps) == 124);
static_assert(offsetof(_panoconfig, backgroundColor) == 128);

class PanoramaOptions {
public:
    uint8_t* viewerConfig = nullptr; // viewer-export settings blob (int32 size counting itself), owned
    uint8_t* viewerView = nullptr;   // viewer-export view blob, framed the same way, owned
    // The sizes of the two blocks above: the declared length inside comes from the project
    // file, so only a block whose length matches its size may be read by that length.
    size_t viewerConfigBytes = 0;
    size_t viewerViewBytes = 0;
    ProjectionSettings outputView;
    _panoconfig panoConfig;
    _REGISTRATION_CONFIG registration{};
    tPixelType pixelType = tPixelType::pixRGBA8;
    int32_t cylindricalOutput = 0;   // non-zero: cylindrical output, else spherical
    bool autoOptimize = false;
    int8_t optimizeModeR = 0;
    int8_t optimizeModeF = 0;
    int32_t optimizeSwitch = 0;
    double optimizeValues[2] = {};
    int32_t exposureMode = 0;
    int32_t lensKind = 0;            // the document's lens type (tLens): 3 and 4 are the fisheye kinds
    uint8_t lensByte = 0;
    bool lensFixed = false;
    bool vignettingFixed = false;
    double exposureValues[3] = {1.0, 1.0, 1.0}; // red, green, blue factors of the white balance
    bool whiteBalanceAutoCorrect = false;
    bool whiteBalanceMatched = false; // set by the exposure correction
    double exposureMatchAmount = 0.0;
    int32_t sourceVersion = 0;       // version of the project file the document came from
    bool horizonSwitch = false;      // handed to the automatic levelling
    bool maskControlPoints = false;
    double workScale = 1.0;          // multi-row working images
    double singleRowScale = 1.0;     // single-row working images
    // The focal-length presets; kept beside the stored parameter block, not in it.
    bool useExif = false;            // take the focal length from the EXIF data
    double exifFocalLength = 0.0;    // mm, as the presets took it
    bool cropFactorSet = false;
    int32_t cropFactor = 0;          // thousandths; applies to a focal length not given for 35 mm
    bool presetsConfirmed = false;   // presets set or declined, or a stitch ran
    bool focalCheckAnswered = false; // unequal EXIF focal lengths accepted
    int32_t focalSearchChosen = 0;   // 0..2, the search mode chosen for the next stitch
    bool viewpointNoticeShown = false; // the viewpoint hint was shown for this document; not stored

    // Alignment values the single-row engine keeps for its document; project files store them.
    double singleRowAlign1[4] = {};
    double singleRowAlign2[9] = {};

    // Copies the stitch defaults of globalConfig in; leaves the viewer blobs, outputView,
    // full360, megapixelLimit, sourceVersion and both scales as they are.
    void initConfig();
    // Deletes both viewer blobs and sets outputView back to the default view.
    void releaseViewerState();
    // Replace a viewer blob by block (new[], bytes long, owned from now on; null for none).
    void setViewerConfig(uint8_t* block, size_t bytes);
    void setViewerView(uint8_t* block, size_t bytes);
};

} // namespace cbl
