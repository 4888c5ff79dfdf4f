#pragma once
// Small minimisation tasks made from a residual function, for the solver's tests.
#include "engine/registration/jacobi.h"
#include "engine/registration/minimize_task.h"
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace vxtest {

using Residuals = std::function<void(const double* params, double* residuals)>;

class FunctionTask : public cbl::VXRegistration::MinimizeTask {
public:
    FunctionTask(std::vector<double> start, int residualCount, Residuals f)
        : values(std::move(start)), function(std::move(f))
    {
        numParameters = static_cast<int32_t>(values.size());
        parameters = values.data();
        numResiduals = residualCount;
    }

    void getBounds(double* lo, double* up, double* sc) override
    {
        ++boundsCalls;
        for (size_t i = 0; i < lower.size() && i < values.size(); ++i)
            lo[i] = lower[i];
        for (size_t i = 0; i < upper.size() && i < values.size(); ++i)
            up[i] = upper[i];
        for (size_t i = 0; i < scale.size() && i < values.size(); ++i)
            sc[i] = scale[i];
    }
    void evaluate(const double* p, double* res, int32_t, int32_t changed, const int32_t*) override
    {
        if (changed < 0)
            ++fullEvaluations;
        if (std::this_thread::get_id() != owner)
            ++foreignEvaluations;
        function(p, res);
    }
    bool isConstrained() override { return constrained; }
    void iterationCallback(const double* p) override
    {
        visited.emplace_back(p, p + numParameters);
    }
    void resetBoundContraints(const double* lo, const double* up, double* p) override
    {
        ++resetCalls;
        resetLower.assign(lo, lo + numParameters);
        resetUpper.assign(up, up + numParameters);
        (void)p;
    }

    std::vector<double> values;
    Residuals function;
    std::vector<double> lower, upper, scale; // entries given here overwrite the prefill
    bool constrained = false;
    int boundsCalls = 0;
    int resetCalls = 0;
    std::vector<double> resetLower, resetUpper;
    std::atomic<int> fullEvaluations{0};
    std::atomic<int> foreignEvaluations{0};
    std::thread::id owner = std::this_thread::get_id();
    std::vector<std::vector<double>> visited; // points seen by iterationCallback
};

// While it lives, the solver shares every loop with the pool however small, so that a test of
// the parallel paths reaches them with a small task.
struct ShareEverySolverLoop {
    const int64_t saved = cbl::VXRegistration::solverWorkPerWorker;
    ShareEverySolverLoop() { cbl::VXRegistration::solverWorkPerWorker = 1; }
    ~ShareEverySolverLoop() { cbl::VXRegistration::solverWorkPerWorker = saved; }
};

} // namespace vxtest
