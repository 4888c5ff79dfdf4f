#pragma once
// Numeric Jacobian of a minimisation task by forward differences, stored densely or by
// compressed columns following the task's residual-range lists, and the evaluator that
// computes cost, residuals, gradient and Jacobian (optionally with the Huber loss).
#include "engine/imaging/parallel/thread_slot.h"
#include "engine/registration/minimize_task.h"
#include <cstdint>
#include <memory>
#include <vector>

namespace cbl::VXRegistration {

// Residual evaluations one pool worker of the solver's loops should get at least: waking a
// worker costs more than a small share saves, and on a busy machine a loop waits for its
// latest worker. 1 shares every loop (the tests of the parallel paths set it).
extern int64_t solverWorkPerWorker;

// Pool workers worth waking for a loop of `work` residual evaluations (weight: their cost
// against one of the bundle adjustment's); 1 runs the loop on the caller.
int workersFor(int64_t work, double weight = 1.0);

// Compressed-column matrix; row indices ascend within a column.
struct tmatrix_sparse_ccs {
    enum Kind : int32_t { general = 0, upperSymmetric = 1 };
    int32_t columns = 0;
    int32_t rows = 0;
    int32_t entries = 0;
    int32_t kind = general;
    std::vector<double> values;
    std::vector<int32_t> rowIndices;
    std::vector<int32_t> columnStarts; // columns + 1; the last equals entries
};

struct HuberLoss {
    double a = 1.0;
    double b = 1.0; // a * a

    explicit HuberLoss(double threshold = 1.0) : a(threshold), b(threshold * threshold) {}
    // Twice the loss of one residual: r^2 inside the threshold, 2a|r| - a^2 outside.
    double rho(double r) const;
    // The factor applied to a residual and its Jacobian row.
    double weight(double r) const;
};

class Jacobi {
public:
    int32_t rows = 0;
    int32_t columns = 0;
    bool sparse = false;
    std::vector<int32_t> pairRanges; // per column pair (i, j >= i): shared runs (first, count), -1
    const int32_t* const* lists = nullptr; // borrowed
    int32_t entryCount = 0;
    std::vector<double> denseValues; // row k, column j at k * columns + j
    std::unique_ptr<tmatrix_sparse_ccs> compressed; // sparse: built by the first evaluation

    // Sparse with lists; withPairRanges false leaves out the shared runs that only the
    // normal matrix reads (a storage used for gradients alone).
    void init(int32_t rows, int32_t columns, const int32_t* const* lists, int32_t entryCount,
              bool withPairRanges = true);
    // dst (columns) = J^T src (rows).
    void leftMultiply(double* dst, const double* src) const;
    // dst (rows) = J v (columns).
    void multiply(double* dst, const double* v) const;
    // A (columns x columns, dense, symmetric) = J^T J; needs the pair ranges when sparse.
    void normalMatrix(double* A) const;
    // Multiplies every stored entry of column j by s[j].
    void scaleColumns(const double* s);
    void release();

    // The compressed layout of the lists with zero values; nothing when it exists.
    void buildCompressed();
    // Columns of a sparse Jacobian on the pool workers; context is the evaluator's loop record.
    static void computeJacobi_sparse_mt(int columns, void* context);
};

class Evaluator {
public:
    // scaling: the solver's n-vector, written when computeScaling is asked for.
    Evaluator(MinimizeTask* task, double* scaling, double huberThreshold);
    ~Evaluator();
    Evaluator(const Evaluator&) = delete;
    Evaluator& operator=(const Evaluator&) = delete;

    // Residuals and cost at x; with a storage also its Jacobian, and the gradient J^T r when
    // gradient is given too. x is perturbed and restored during a serial Jacobian.
    void evaluate(double* x, double* residuals, double* gradient, Jacobi* jacobi, double& cost,
                  bool computeScaling, bool robust, bool parallel);

    // Full evaluations and Jacobians made so far (benchmark figures).
    int64_t fullEvaluationCount() const { return fullEvaluations; }
    int64_t jacobianCount() const { return jacobians; }

private:
    struct Slot {
        std::vector<double> params;
        std::vector<double> residuals;
        int32_t lastColumn = 0;
    };

    MinimizeTask* const task;
    const int n;
    const int m;
    double* const scaling;
    HuberLoss loss;
    std::vector<double> serialResiduals;
    std::vector<double> weights;
    Slot slotTable[kThreadSlotCount];
    int64_t fullEvaluations = 0;
    int64_t jacobians = 0;

    friend void jacobiLoopFunctionThreadPool(int column, void* context);
};

// Body of the parallel column loop.
void jacobiLoopFunctionThreadPool(int column, void* context);

// Forward-difference step of a parameter: max(|x * 1e-6|, 2^-26).
double jacobianStep(double x);

} // namespace cbl::VXRegistration
