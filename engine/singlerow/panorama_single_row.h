#pragma once
// The single-row document. Stand-in: the document kind with its type, crop and the state a
// project file keeps; the single-row engine fills in its stitching steps (they fail or do
// nothing until then).
#include "engine/document/panorama_base.h"
#include "engine/imaging/editing/single_row_image.h"
#include "engine/interpolation/corner_mapping.h"
#include "engine/singlerow/overlap.h"

#include <string>
#include <utility>
#include <vector>

namespace cbl::singlerow {

// The stored fine-tuning results of a document's overlaps, in overlap order.
using OverlapResults = std::vector<std::vector<FineTuneEntry>>;

// What one engine run was asked to do (stand-in record).
struct StitchRequest {
    bool full360 = false;
    bool fromLoad = false;
    bool hadResults = false;
    OverlapResults results;
    bool hadValues = false;
    std::vector<int32_t> values; // two per overlap
    bool imported = false;
};

class PanoramaSingleRow : public PanoramaBase, public SingleRowCrop {
public:
    // type 1 is kept (a document), any other becomes 0.
    PanoramaSingleRow(const std::wstring& name, int documentNumber, PanoramaStatus& status, PanoramaOptions& options,
                      PanoramaMetadata& metadata, tPanoramaType type);
    ~PanoramaSingleRow() override;

    std::vector<Overlap*> overlaps;  // owned; overlap k joins images k and k + 1
    int32_t panShift = 0;            // horizontal turn of a full circle, working pixels
    int32_t renderedPanShift = 0;    // the turn of the rendered panorama
    // The rotated crop, working-scale panorama pixels, all zero for none; named apart from the
    // base class's cropRect, which other code reads through this class.
    _tRotatedRect crop;
    _tRotatedRect renderedCrop;      // the crop of the rendered panorama
    bool imported = false;           // an imported finished panorama
    double importedFov = 180.0;      // its horizontal field of view
    double importedHorizon = 0.5;    // its horizon as a fraction of the height
    double importedRotation[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; // its orientation
    bool workIn16Bit = false;        // working images are pixRGBA16
    _tmapping renderMapping;         // the mapping of the last render
    int32_t cropOffset = 0;
    std::vector<InputImage*> spareImages; // counted in refCount

    bool importedPano() override { return imported; }

    // The engine run from the loaded state. Stand-in until the single-row engine lands: it
    // records its arguments, takes the stored overlap results as the overlaps' fine-tuning
    // and reaches state 10; false (a cancel) when stitchCancels is set.
    bool Stitch(bool full360, bool fromLoad, const OverlapResults* results, const std::vector<int32_t>* values,
                bool imported);
    std::vector<StitchRequest> stitchRequests;
    bool stitchCancels = false;

    // Stand-ins of the engine steps the edit modes call: each records its name (and
    // argument) in calls; reloadWarped answers warpShifts.
    std::vector<std::string> calls;
    std::pair<int32_t, int32_t> warpShifts{0, 0};
    bool restoreBlended(bool full) { return record(full ? "restoreBlended(true)" : "restoreBlended(false)"); }
    bool restoreBlended(int overlap) { return record("restoreBlended", overlap); }
    bool restoreLAligned(int overlap) { return record("restoreLAligned", overlap); }
    void MaxOverlapCheck(int overlap) { record("MaxOverlapCheck", overlap); }
    void WarpNBlendAll() { record("WarpNBlendAll"); }
    // The warped pixels of image index again; the shifts of its own and its right
    // neighbour's horizontal position.
    std::pair<int32_t, int32_t> reloadWarped(int index)
    {
        record("reloadWarped", index);
        return warpShifts;
    }
    void reloadWarpedRightHalf(int index, bool) { record("reloadWarpedRightHalf", index); }
    void reloadWarpedLeftHalf(int index, bool) { record("reloadWarpedLeftHalf", index); }

    bool startStitch() override { return false; }
    bool restoreStarted() override { return record("restoreStarted"); }
    bool restoreGAligned() override { return record("restoreGAligned"); }
    bool restoreGAligned(int image) override { return record("restoreGAligned", image); }
    bool restoreExposureCorrected() override { return record("restoreExposureCorrected"); }
    bool restoreCropped() override { return record("restoreCropped"); }
    void projectedRenderSize(int& width, int& height, _tmapping*) override { width = height = 0; }
    // Stand-in: an empty panorama of the document's size, keeping the current crop as the
    // rendered one (state 12).
    bool render() override;
    void renderToDisk(FormatEntry, _FormatRecord*, int64_t* result, AfterRender, bool) override
    {
        if (result)
            *result = 0;
    }
    void UpdateImgLUTs() override {}
    void UpdateImgLUTs(int) override {}
    void calcCrop(bool) override {}
    // Stand-in: a working copy at the single-row scale and its thumbnail.
    void prepareForInsert(InputImage* image, bool rotateByExif, bool applyProfile) override;
    bool InitRenderToFiles(_SimpleImage*, int*, int*, bool, bool) override { return false; }
    bool RenderToFile(int, _SimpleImage*) override { return false; }
    void ExitRenderToFiles() override {}
    int RenderDiskImage(StreamImage**, bool) override { return 3; }
    bool CalcFOV(tPanoEditMode) override { return true; }

private:
    bool record(const char* step, int argument)
    {
        calls.push_back(std::string(step) + " " + std::to_string(argument));
        return true;
    }
    bool record(const char* step)
    {
        calls.push_back(step);
        return true;
    }
};

} // namespace cbl::singlerow
