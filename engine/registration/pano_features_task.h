#pragma once
// Control-point bundle adjustment as a minimisation task: per image the free angles (and
// viewpoint values), per lens group the focal length and, on request, the lens model. One
// residual per control point: the angle between its two viewing rays, in pixels.
#include "engine/imaging/parallel/thread_slot.h"
#include "engine/registration/lens_image_group.h"
#include "engine/registration/minimize_task.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace cbl {
class GridAlign;
class InputImage;
class InputImages;
namespace VXMatching {
class MatchingImgPair;
}
} // namespace cbl

namespace cbl::VXRegistration {

class MinimizePanoFeaturesTask : public MinimizeTask {
public:
    static constexpr double coeffScale = 1000.0;
    static constexpr double viewpointAngleScale = 2.0;
    static constexpr double viewpointShiftScale = 100.0;
    static constexpr double kInvalidFocalResidual = 1e11;

    // Parameter slots of an image record, in parameter order.
    enum ImageSlot { slotYaw, slotPitch, slotRoll, slotVpYaw, slotVpPitch, slotVpX, slotVpY, slotVpZ };
    static constexpr int kImageSlots = 8;

    struct ImageRecord {
        int32_t lens = 0;
        int32_t index[kImageSlots] = {-1, -1, -1, -1, -1, -1, -1, -1}; // -1: fixed
        double stored[kImageSlots] = {};                              // parameter units
        InputImage* image = nullptr;
        int32_t width = 0, height = 0; // full-size pixels
        bool viewpointActive = false;
    };

    struct LensRecord {
        int32_t focalIndex = -1;
        int32_t coeffIndex = -1;
        int32_t shiftIndex = -1; // coeffIndex + 4
        double focalValue = 0.0; // normalised: 64 or 200 at the start
        double coeffs[4] = {};   // a..d x 1000
        double shifts[4] = {};   // portrait x, y, landscape x, y x 1000
        double focalScale = 1.0; // pixels per unit of the focal parameter
        int32_t lensType = 0;
        bool distortionFree = false;
        bool focalFree = false;
        bool initialised = false;
    };

    struct ControlPointRecord {
        int32_t lensType1 = 0, lensType2 = 0;
        int32_t pos1 = 0, pos2 = 0;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // centred on ((w - 1) / 2, (h - 1) / 2)
        double halfW1 = 0, halfH1 = 0, halfW2 = 0, halfH2 = 0;
        double norm1 = 0, norm2 = 0; // min(w / 2, h / 2)
        double weight = 1.0;
        // Both points after their lens models, when no parameter of the task moves those.
        bool modelled = false;
        double mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;
    };

    int32_t numImageParameters = 0;
    int32_t numLensParameters = 0;
    int32_t mode = 0; // 1 weighted (solving), 2 unweighted (final errors)
    bool viewpointMode = false;
    std::vector<double> finalResiduals;

    InputImages* images = nullptr;
    GridAlign* grid = nullptr;
    std::vector<lensImageGroup>* lensGroups = nullptr;
    int32_t numLenses = 0;
    int32_t numImages = 0;
    std::vector<int32_t> imageIndices;
    std::vector<int32_t> paramImage;
    std::vector<int32_t> paramLens;
    std::vector<ControlPointRecord> controlPoints;
    std::vector<ImageRecord> imageRecords;
    std::vector<LensRecord> lensRecords;

    // k positions taken from indices; pairs among those images. A null or empty group list
    // counts as one fixed group without a lens model; a group index outside it as group 0.
    MinimizePanoFeaturesTask(InputImages* images, int k, const int* indices,
                             std::vector<lensImageGroup>* lensGroups,
                             const std::vector<VXMatching::MatchingImgPair*>& pairs, GridAlign* grid,
                             bool optimizeLens, bool allowViewpoint);
    ~MinimizePanoFeaturesTask() override;

    void getBounds(double* lower, double* upper, double* scale) override;
    void evaluate(const double* params, double* residuals, int32_t prevChanged, int32_t changed,
                  const int32_t* residualList) override;
    bool isConstrained() override { return true; }
    void iterationCallback(const double*) override {}
    void resetBoundContraints(const double* lower, const double* upper, double* params) override;

    // Residual-range lists for the solver and their exact total.
    const int32_t* const* rangeLists() { return ranges.lists(); }
    int32_t rangeEntryCount() const { return ranges.entryCount(); }

    // Copies the parameters into the images and rebuilds their lens models.
    void writeBack();

private:
    // One per thread slot; stamp names the full evaluation whose point the record holds.
    struct WorkerCache {
        std::vector<double> focal;    // pixels, per position
        std::vector<double> matrices; // image to world, 9 per position, row-major
        std::vector<double> halfAngle; // atan(half width / focal), per position
        uint64_t stamp = 0;
    };
    // A control point as the last full evaluation saw it: both points after the lens model
    // and their rays. A column of one image's angles changes one ray only and takes the rest
    // from here: the same operations on the same values, so the same bits.
    struct RayRecord {
        double x1, y1, x2, y2;
        double d1[3], d2[3];
    };

    const lensImageGroup& group(int g) const;
    double parameterOrStored(const double* params, const ImageRecord& r, int slot) const;
    void refreshPosition(WorkerCache& cache, const double* params, int position) const;
    void refreshGroup(WorkerCache& cache, const double* params, int group) const;
    double residual(const ControlPointRecord& c, const double* params, const WorkerCache& cache,
                    bool weighted, bool testFocal, RayRecord* seen) const;
    // A point after its lens model at the focal length fi, as every evaluation computes it.
    void modelPoint(double& x, double& y, int position, const double* params, double fi, bool first,
                    const ControlPointRecord& c) const;
    double residualFromRays(const ControlPointRecord& c, const double* d1, const double* d2,
                            const WorkerCache& cache, bool weighted) const;
    // Whether a column of that parameter at params may take the rays of the last full evaluation.
    bool raysServe(const double* params, int32_t changed, const WorkerCache& cache) const;

    std::vector<lensImageGroup> fallbackGroups;
    std::vector<double> parameterStore;
    ResidualRangeLists ranges{0};
    WorkerCache caches[kThreadSlotCount];
    std::atomic<uint64_t> fullEvaluationStamp{1};
    std::vector<RayRecord> rays;     // per control point
    std::vector<double> rayParams;   // the point of the full evaluation that wrote them
    std::vector<double> rayResiduals; // and its residuals
    int32_t rayMode = 0;
    uint64_t rayStamp = 0;           // its stamp, 0 while none
};

} // namespace cbl::VXRegistration
