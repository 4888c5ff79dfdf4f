/*
 * Fills a document's options from the global stitch settings and manages the two viewer blobs it
 * owns. Values are copied, so a later change to globalConfig reaches existing options only through
 * another initConfig call. Each blob's pointer and byte count change together in its setter, which
 * releaseViewerState also uses to drop them.
 */
#include "engine/document/panorama_options.h"

#include "engine/document/global_config.h"

namespace cbl {

void PanoramaOptions::initConfig()
{
    const StitchSettings& s = globalConfig.stitch;
    _panoconfig& p = panoConfig;
    p.focalLength = s.defaultFocalLength;
    p.sensorWidth = s.defaultSensorWidth;
    p.sensorHeight = s.defaultSensorHeight;
    p.horizonPos = s.defaultHorizonPos;
    p.horizonFlag = s.defaultHorizonFlag != 0;
    p.horizonEnabled = s.defaultHorizonEnabled != 0;
    p.reserved42 = 0;
    p.focalMode = 0;
    p.focalTolerance = 30;
    p.sensorFormat = s.defaultSensorFormat;
    p.panoValue = s.defaultPanoValue;
    p.value60 = 65536000;
    p.cropWidth = 0.0;
    p.cropHeight = 0.0;
    p.exposureOffset = 0.0;
    p.exposureCorrectionAmount = 100.0;
    p.exposureAutoMatch = s.exposureAutoMatch != 0;
    p.exposureAutoCorrect = s.exposureAutoCorrect != 0;
    p.blackLevel = 0;
    p.whiteLevel = 255;
    p.exposureGain = 1.0;
    p.parametersValid = false;
    p.interpolation = static_cast<uint8_t>(s.interpolation);
    p.fillGaps = s.fillGaps;
    p.backgroundColor = s.backgroundColor;
    p.reserved133 = 0;
    p.equalFocalLength = false;
    p.reserved136 = 0;
    p.reserved138 = 0;
    p.reserved140 = 0;
    p.manualFocalLength = s.defaultFocalLength;
    p.reserved152 = 0;
    p.viewerValues[0] = 0.0;
    p.viewerValues[1] = 0.0;
    p.viewerValues[2] = 0.0;
    p.viewerValues[3] = 5.0;
    p.viewerValues[4] = 165.0;
    p.viewerFlag = true;
    p.adaptive = s.adaptive != 0;
    p.renderScale = 1.0;
    p.detection = s.detection;
    // Two settings share this name: the single-row correction here comes from defaultLensSwitch,
    // the document's lens type further down from defaultLensKind.
    p.lensKind = s.defaultLensSwitch;
    p.distortionValue = 0;

    registration = GlobalRegConfig;
    pixelType = tPixelType::pixRGBA8;
    cylindricalOutput = 0;
    autoOptimize = s.autoOptimize;
    optimizeModeR = s.optimizeModeR;
    optimizeModeF = s.optimizeModeF;
    optimizeSwitch = s.defaultOptimizeSwitch;
    optimizeValues[0] = optimizeValues[1] = 0.0;
    exposureMode = s.defaultExposureMode;
    lensKind = s.defaultLensKind;
    lensByte = 0;
    lensFixed = false;
    vignettingFixed = false;
    // Factors of 1.0 leave red, green and blue unscaled until a white balance is set.
    exposureValues[0] = exposureValues[1] = exposureValues[2] = 1.0;
    whiteBalanceAutoCorrect = s.whiteBalanceAutoCorrect != 0;
    whiteBalanceMatched = false;
    exposureMatchAmount = 1.0;
    horizonSwitch = false;
    maskControlPoints = s.maskControlPoints;
    presetsConfirmed = false;
    focalCheckAnswered = false;
}

// Can be called repeatedly: once the pointers are null, delete[] does nothing.
void PanoramaOptions::releaseViewerState()
{
    setViewerConfig(nullptr, 0);
    setViewerView(nullptr, 0);
    outputView = ProjectionSettings();
}

void PanoramaOptions::setViewerConfig(uint8_t* block, size_t bytes)
{
    // Passing the block already held keeps it and only updates its size; without this test it
    // would be deleted and then stored as a dangling pointer.
    if (block != viewerConfig)
        delete[] viewerConfig;
    viewerConfig = block;
    // A null block always records size 0, so (nullptr, 64) leaves 0, not 64.
    viewerConfigBytes = block ? bytes : 0;
}

void PanoramaOptions::setViewerView(uint8_t* block, size_t bytes)
{
    if (block != viewerView)
        delete[] viewerView;
    viewerView = block;
    viewerViewBytes = block ? bytes : 0;
}

} // namespace cbl
