#pragma once
// The exposure fit as a minimisation task: from colour pairs of overlapping images, one gain
// (and optionally red and blue factors) per image, one vignetting and one camera response
// shared by all.
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/registration/minimize_task.h"
#include "engine/registration/solver_options.h"
#include <atomic>
#include <cstdint>
#include <vector>

namespace cbl::VXRegistration {

class MinimizeExposureTask : public MinimizeTask {
public:
    static constexpr int kScratchPerSlot = 2 * InvEMoR::kSize; // forward, then inverse

    bool optimiseVignetting;
    bool keepVignetting;
    bool fixResponse;
    bool fitWhiteBalance;
    bool vignettingParams = false; // the vector starts with vig1, vig2, vig3
    bool hasFixedVignetting = false;
    double fixedVignetting[3] = {0.0, 0.0, 0.0};
    double fixedResponse[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    int32_t nShared = 0;
    int32_t perImage = 1;
    int32_t nIncluded = 0;
    int32_t nExcluded = 0;
    int32_t nImages = 0;
    _ImgExposureParams* imageParams; // the caller's
    std::vector<int32_t> paramImage; // per parameter; -1 for shared ones
    std::vector<int32_t> gainIndex;  // per image; -1 for fixed ones
    std::vector<const _ExposureSample*> samples; // per residual
    std::vector<double> scratch;     // kScratchPerSlot per thread slot
    // Whether the tables of the running evaluation are in the calling thread's slot (column
    // evaluations) or in slot 0 (full evaluations, read by every worker).
    std::atomic<bool> perThreadTables{false};
    ResidualRangeLists residualLists;
    int32_t residualListTotal = 0;
    std::atomic<int64_t> tableBuilds{0}; // evaluations that built response tables
    // Per thread slot, the response its tables were built from: a column of a gain or a
    // colour factor finds its tables as they are.
    struct BuiltFor {
        double response[5];
        bool valid = false;
    };
    std::vector<BuiltFor> builtFor;
    std::vector<double> lastPoint, lastResiduals; // of the last full evaluation

    // Samples naming an image outside [0, nImages) are left out.
    MinimizeExposureTask(int nImages, _ImgExposureParams* params, _ExposureSample* samples, int nSamples,
                         bool optimiseVignetting, bool keepVignetting, bool fixResponse, bool fitWhiteBalance);
    ~MinimizeExposureTask() override;

    void getBounds(double* lower, double* upper, double* scale) override;
    void evaluate(const double* params, double* residuals, int32_t prevChanged, int32_t changed,
                  const int32_t* residualList) override;
    bool isConstrained() override { return true; }

    // Residual i at parameter vector x, with the tables of the running evaluation.
    double exposureFitFunction(int i, const double* x) const;
    double exposureWhiteBalanceFitFunction(int i, const double* x) const;

    // Writes the fitted values of x into every record.
    void writeBack(const double* x) const;
    // The five response parameters in x.
    const double* response(const double* x) const;

private:
    const double* currentTables() const;
    double gainOf(int image, const double* x) const;
    double vignettingAt(double radius, const double* x) const;
    double residualAt(int i, const double* x, const double* tables) const;
    double brightnessResidual(int i, const double* x, const double* tables) const;
    double colourResidual(int i, const double* x, const double* tables) const;
};

// The solver options of both passes.
SolverOptions exposureSolverOptions();

} // namespace cbl::VXRegistration
