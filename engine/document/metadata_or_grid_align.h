#pragma once
// Capture-grid placement of a multi-row document's images. Stand-in: the grid settings with
// their defaults and the image lists it works on; the capture-grid alignment fills in the
// placement itself.
#include "engine/document/input_image.h"

#include <cstdint>
#include <vector>

namespace cbl {

class PanoramaMultiRow;

class GridAlign {
public:
    bool enabled = false;
    int32_t rows = 1;
    int32_t columns = 1;
    int32_t hStepType = 0; // 0 overlap in percent, 1 distance in degrees, 2 spread over 360
    int32_t vStepType = 0;
    double hOverlap = 50.0;
    double hDistance = 1.0;
    double vOverlap = 50.0;
    double vDistance = 1.0;
    double hCenter = 180.0;
    double vCenter = 0.0;
    double rotation = 0.0;
    int32_t startImage = 0; // images before it are not grid images
    int32_t order = 0;      // 0 row by row, 1 column by column
    int32_t direction = 0;
    int32_t startCorner = 0;
    bool metaDataOn = false;
    bool metaDataApplied = false;
    double hStep = 0.0;
    double vStep = 0.0;
    InputImages* imageList = nullptr;
    std::vector<InputImage*>* connectedList = nullptr;

    virtual ~GridAlign() = default;
    virtual bool metaDataEnabled() const { return metaDataOn; }
    virtual void setMetaDataEnabled(bool on, PanoramaMultiRow*) { metaDataOn = on; }

    void attach(InputImages* images, std::vector<InputImage*>* connected)
    {
        imageList = images;
        connectedList = connected;
    }
    // Places the grid images; the stand-in only lists them as connected.
    void updateGridImages(InputImages& images, std::vector<InputImage*>* connected, double hFov, double vFov, bool);
};

class MetadataOrGridAlign : public GridAlign {
public:
    // Back to the settings of a new document; orientation metadata as globalConfig says.
    void resetSettings();
};

} // namespace cbl
