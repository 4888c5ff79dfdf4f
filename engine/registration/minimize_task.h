#pragma once
// The one interface every fit offers the solver: a parameter vector, residuals, bounds and
// the residual function; optionally which residuals each parameter reaches.
#include <cstdint>
#include <vector>

namespace cbl::VXRegistration {

// The prefilled "no bound" values handed to getBounds.
constexpr double kNoLowerBound = -1.7976931348623157e308;
constexpr double kNoUpperBound = 1.7976931348623157e308;
constexpr double kNoScaleLimit = -1.0;

// Fills lower, upper and scale with the "no bound" values for n parameters.
void prefillBounds(double* lower, double* upper, double* scale, int n);

class MinimizeTask {
public:
    int32_t numParameters = 0;
    double* parameters = nullptr; // owned by the subclass; holds the best point after a solve
    int32_t numResiduals = 0;

    MinimizeTask() = default;
    MinimizeTask(const MinimizeTask&) = delete;
    MinimizeTask& operator=(const MinimizeTask&) = delete;
    virtual ~MinimizeTask();

    // Overwrites the entries of the parameters it limits; scale > 0 limits the ratio one
    // step may change a parameter by.
    virtual void getBounds(double* lower, double* upper, double* scale) = 0;
    // changed < 0: a full evaluation of all residuals. changed = j: params differs from the
    // point of the last full evaluation in entry j only; with a list only its ranges are read.
    // Column evaluations run concurrently on pool workers, each with its own params and
    // residual buffer.
    virtual void evaluate(const double* params, double* residuals, int32_t prevChanged,
                          int32_t changed, const int32_t* residualList) = 0;
    virtual bool isConstrained() = 0;
    virtual void iterationCallback(const double* params);
    virtual void resetBoundContraints(const double* lower, const double* upper, double* params);

    // Pulls parameters that sit on or outside their (slightly narrowed) bounds back through
    // resetBoundContraints; true when it did.
    bool checkAndResetBoundConstraints();
};

// Residual-range lists, one per parameter: k, then k pairs (first residual, count) in
// increasing order, then -1. entryCount() is the exact total the solver sizes its sparse
// Jacobian with.
class ResidualRangeLists {
public:
    explicit ResidualRangeLists(int numParameters);
    // Ranges of one parameter must be added in increasing, disjoint order; empty ones are skipped.
    void addRange(int parameter, int32_t first, int32_t count);
    // Valid until the next addRange.
    const int32_t* const* lists();
    int32_t entryCount() const { return entries; }

private:
    std::vector<std::vector<int32_t>> ranges; // pairs per parameter
    std::vector<std::vector<int32_t>> encoded;
    std::vector<const int32_t*> pointers;
    int32_t entries = 0;
    bool dirty = true;
};

// The sum of the residual counts of all ranges of n lists.
int64_t residualRangeEntryCount(const int32_t* const* lists, int n);

} // namespace cbl::VXRegistration
