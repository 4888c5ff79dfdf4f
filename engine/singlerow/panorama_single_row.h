#pragma once
// The single-row document. Stand-in: the document kind with its type, crop and the state a
// project file keeps; the single-row engine fills in its stitching steps (they fail or do
// nothing until then).
#include "engine/document/panorama_base.h"
#include "engine/imaging/editing/single_row_image.h"
#include "engine/singlerow/overlap.h"

#include <vector>

namespace cbl::singlerow {

class PanoramaSingleRow : public PanoramaBase, public SingleRowCrop {
public:
    // type 1 is kept (a document), any other becomes 0.
    PanoramaSingleRow(const std::wstring& name, int documentNumber, PanoramaStatus& status, PanoramaOptions& options,
                      PanoramaMetadata& metadata, tPanoramaType type);
    ~PanoramaSingleRow() override;

    bool imported = false;           // an imported finished panorama
    double importedFov = 180.0;      // its horizontal field of view
    double importedHorizon = 0.5;    // its horizon as a fraction of the height
    double orientation[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; // panorama orientation
    _tRotatedRect crop;              // the current rotated crop
    _tRotatedRect renderedCrop;      // the crop of the rendered panorama
    int32_t wrapShift = 0;           // horizontal wrap shift of a 360-degree panorama
    int32_t renderedWrapShift = 0;
    bool sixteenBit = false;         // works in 16-bit colour
    int32_t cropOffset = 0;
    std::vector<Overlap*> overlaps;  // owned; overlap k joins images k and k + 1
    std::vector<InputImage*> spareImages; // counted in refCount

    bool importedPano() override { return imported; }

    bool startStitch() override { return false; }
    bool restoreStarted() override { return true; }
    bool restoreGAligned() override { return true; }
    bool restoreGAligned(int) override { return true; }
    bool restoreExposureCorrected() override { return true; }
    bool restoreCropped() override { return true; }
    void projectedRenderSize(int& width, int& height, _tmapping*) override { width = height = 0; }
    bool render() override { return false; }
    void renderToDisk(FormatEntry, _FormatRecord*, int64_t* result, AfterRender, bool) override
    {
        if (result)
            *result = 0;
    }
    void UpdateImgLUTs() override {}
    void UpdateImgLUTs(int) override {}
    void calcCrop(bool) override {}
    void prepareForInsert(InputImage*, bool, bool) override {}
    bool InitRenderToFiles(_SimpleImage*, int*, int*, bool, bool) override { return false; }
    bool RenderToFile(int, _SimpleImage*) override { return false; }
    void ExitRenderToFiles() override {}
    int RenderDiskImage(StreamImage**, bool) override { return 3; }
    bool CalcFOV(tPanoEditMode) override { return true; }
};

} // namespace cbl::singlerow
