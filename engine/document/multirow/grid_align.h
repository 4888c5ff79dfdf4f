#pragma once
// The capture grid of a multi-row project: how its images were shot (rows, columns, order,
// direction, start corner, steps), placement at grid orientations, grid neighbours, the
// per-image angle bounds of bundle adjustment and re-placement of unmatched grid images.
#include "engine/document/input_image.h"

#include <cstdint>
#include <vector>

namespace cbl {

class PanoramaMultiRow;
namespace VXMatching {
struct PairSet;
}

class GridAlign {
public:
    static constexpr int kProjectRecordBytes = 124;

    bool enabled = false;
    int32_t rows = 1;
    int32_t columns = 1;
    int32_t hStepType = 0; // 0 overlap in percent, 1 distance in degrees, 2 used columns over 360
    int32_t vStepType = 0; // 0 overlap in percent, 1 distance in degrees
    double hOverlap = 50.0;
    double hDistance = 1.0;
    double vOverlap = 50.0;
    double vDistance = 1.0;
    double hCenter = 180.0;
    double vCenter = 0.0;
    double rotation = 0.0;
    int32_t startImage = 0;  // images before it are not grid images
    int32_t order = 0;       // 0 row by row, 1 column by column
    int32_t direction = 0;   // 0 constant, 1 alternating
    int32_t startCorner = 0; // 0 top-left, 1 bottom-left, 2 top-right, 3 bottom-right
    bool metaDataOn = false;
    bool metaDataApplied = false;
    double hStep = 0.0; // degrees, measured or derived by repositionGridImages
    double vStep = 0.0;
    InputImages* imageList = nullptr;                 // attached by the document, not owned
    std::vector<InputImage*>* connectedList = nullptr; // attached by the document, not owned
    InputImage* referenceImage = nullptr;
    // Yaw, pitch and roll per image for bundle adjustment; 3 entries per image of the set
    // last placed (its count is size() / 3).
    std::vector<double> lowerBounds;
    std::vector<double> upperBounds;
    std::vector<double> scales;

    explicit GridAlign(bool metaDataDefault = false) : metaDataOn(metaDataDefault) {}
    GridAlign(const GridAlign&) = delete;
    GridAlign& operator=(const GridAlign&) = delete;
    virtual ~GridAlign();
    virtual bool metaDataEnabled() { return metaDataOn; }
    virtual void setMetaDataEnabled(bool on, PanoramaMultiRow*) { metaDataOn = on; }

    // The grid in use for a set of n images (rows and columns below 1 count as 1).
    int usedRows(int n) const;
    int usedColumns(int n) const;

    // Cell of image i; (-1, -1) when the grid is off or i is no grid image of the n.
    void getGridPosition(int i, int n, int& row, int& column) const;
    // The exact inverse of getGridPosition; -1 where no image of the n is.
    void getImageIdx(int& index, int n, int row, int column) const;
    // Left, right, upper and lower neighbour of image i, -1 where there is none.
    void get4Neigbhours(int i, int n, int* out4, bool = false) const;

    // Resets the bounds for the images and places every grid image at its grid orientation;
    // connected (cleared first) receives the placed images. hFov, vFov: one image's view.
    void updateGridImages(InputImages& images, std::vector<InputImage*>* connected, double hFov,
                          double vFov, bool = false);
    // Places grid images that occur in no pair from their placed grid neighbours.
    void repositionGridImages(InputImages& images, VXMatching::PairSet* pairs, InputImage* reference);
    // Score of a neighbour set: 2 per neighbour placed by matching, 1 per neighbour placed
    // here; neighbours4 is rewritten to positions in placed (-1 when not placed).
    int checkNeigbhoursConnected(InputImages& all, InputImages& placed, int* neighbours4,
                                 InputImages& laterPlaced);
    // Turns every attached image so the middle columns of the grid face hCenter.
    void centerHorizontal();
    void attach(InputImages* images, std::vector<InputImage*>* connected)
    {
        imageList = images;
        connectedList = connected;
    }

    // The settings as the project file stores them, little-endian.
    void writeProjectRecord(unsigned char* record) const;
    void readProjectRecord(const unsigned char* record);

private:
    int gridRows() const { return rows < 1 ? 1 : rows; }
    int gridColumns() const { return columns < 1 ? 1 : columns; }
    int first() const { return startImage < 0 ? 0 : startImage; }
    // Images of the grid among n: first() .. end(n) - 1.
    int end(int n) const;
    double configuredHStep(double hFov, int n) const;
    double configuredVStep(double vFov) const;

    unsigned char recordTail[30] = {}; // carried through project files unread
};

} // namespace cbl
