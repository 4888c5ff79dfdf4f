#pragma once
// What Cancel in the presets mode puts back: the focal, lens, horizon and
// detection settings of one project's options and, for a multi-row document,
// its capture grid. The values are held by field; the project is remembered, so
// that nothing is written into another one.
#include "engine/document/multirow/grid_align.h"

#include <QPointer>

#include <cstdint>
#include <vector>

class MDIChildWin;

namespace cbl {
class PanoramaProject;
}

class FocalSnapshot {
public:
    // Takes the option settings of window's project; the grid too when withGrid
    // and the document is multi-row with both grid lists attached.
    void take(MDIChildWin* window, bool withGrid);
    // Puts the settings back when window still shows the project they came from;
    // false (nothing changed) otherwise.
    bool restore(MDIChildWin* window) const;

private:
    struct Angles {
        double yaw, pitch, roll, hFov;
    };

    QPointer<MDIChildWin> window_;
    cbl::PanoramaProject* project_ = nullptr;
    // _panoconfig
    double focalLength = 0, manualFocalLength = 0, sensorWidth = 0, sensorHeight = 0, horizonPos = 0;
    int32_t focalMode = 0, focalTolerance = 0, sensorFormat = 0, detection = 0, vignettingMode = 0;
    double vignettingStrength = 0, vignettingCurve = 0;
    int32_t lensKind = 0, distortionValue = 0;
    bool horizonFlag = false, horizonEnabled = false;
    // PanoramaOptions
    bool useExif = false, cropFactorSet = false, autoOptimize = false;
    double exifFocalLength = 0;
    int32_t cropFactor = 0, focalSearchChosen = 0, lensKindMultiRow = 0, exposureMode = 0;
    // PanoramaMultiRow
    bool sphericalLayout = true;
    // The capture grid
    bool gridTaken = false;
    unsigned char gridRecord[cbl::GridAlign::kProjectRecordBytes] = {};
    std::vector<Angles> angles;
    std::vector<cbl::InputImage*> connected;
};
