/*
 * Fits gains, colour factors, vignetting and the camera response so that colour pairs from
 * overlapping images agree. minimizeParameters resets the records and runs one or two passes; a
 * pass builds a task, lets the solver move its parameter vector and writes the result back into
 * the records, from which the next pass starts. The vector holds vignetting, then response, then
 * the values of each image that is not fixed, and the constructor, getBounds, response, the
 * residuals and writeBack all depend on that order. Response tables are kept per thread slot,
 * because partial evaluations use the calling thread's slot while full ones share slot 0.
 */
#include "engine/registration/exposure_fit.h"
#include "engine/geometry/response_table.h"

#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/parallel/thread_slot.h"
#include "engine/registration/jacobi.h"
#include "engine/registration/trust_region_lm.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace cbl::VXRegistration {

namespace {

// Each start value lies inside its range in getBounds; keep it so when either side changes.
constexpr double kStartResponse[5] = {3.55, -0.6, 0.17, 0.1, -0.03};
constexpr int kChunk = 256; // samples per item of the full evaluation's loop
constexpr double kSampleWeight = 0.5; // a sample's residual against a control point's

int currentSlot()
{
    // A thread without a valid pool slot shares slot 0, which full evaluations use as well.
    return threadPoolSlot >= 0 && threadPoolSlot < kThreadSlotCount ? threadPoolSlot : 0;
}

// Blue, green, red bytes as they lie in memory; the fourth is ignored.
struct Rgb {
    double r, g, b;
};
inline Rgb channels(const uint32_t& colour)
{
    const auto* p = reinterpret_cast<const uint8_t*>(&colour);
    return {double(p[2]), double(p[1]), double(p[0])};
}
inline int byteAt(const uint32_t& colour, int k)
{
    return reinterpret_cast<const uint8_t*>(&colour)[k];
}

} // namespace

SolverOptions exposureSolverOptions()
{
    // The solver's defaults, with the Huber loss on.
    SolverOptions o;
    o.useRobustLoss = true;
    return o;
}

MinimizeExposureTask::MinimizeExposureTask(int imageCount, _ImgExposureParams* params, _ExposureSample* sampleArray,
                                           int nSamples, bool optimiseV, bool keepV, bool fixR, bool whiteBalance)
    : optimiseVignetting(optimiseV), keepVignetting(keepV), fixResponse(fixR), fitWhiteBalance(whiteBalance),
      nImages(std::max(imageCount, 0)), imageParams(params), residualLists(0)
{
    if (!params)
        nImages = 0;
    // keepVignetting wins over optimiseVignetting: with both set, no vignetting parameter is
    // fitted.
    vignettingParams = optimiseVignetting && !keepVignetting;
    if (keepVignetting && nImages > 0 && params[0].vignettingValid) {
        std::copy(params[0].vignetting, params[0].vignetting + 3, fixedVignetting);
        hasFixedVignetting = true;
    }
    if (vignettingParams)
        hasFixedVignetting = false;
    if (fixResponse && nImages > 0)
        std::copy(params[0].emor, params[0].emor + 5, fixedResponse);

    for (int j = 0; j < nImages; ++j)
        (params[j].fixed ? nExcluded : nIncluded) += 1;
    perImage = fitWhiteBalance ? 3 : 1;
    nShared = (vignettingParams ? 3 : 0) + (fixResponse ? 0 : 5);
    // With vignetting, response and white balance all fitted and 4 images of which one is fixed,
    // this gives 3 + 5 + 3 * 3 = 17.
    numParameters = nShared + perImage * nIncluded;

    if (sampleArray)
        for (int i = 0; i < nSamples; ++i) {
            const _ExposureSample& s = sampleArray[i];
            // Only pointers are kept, so the caller's sample array must outlive the task. Residual
            // i belongs to samples[i], which is not entry i of the caller's array once a sample
            // has been left out.
            if (s.imageA >= 0 && s.imageA < nImages && s.imageB >= 0 && s.imageB < nImages)
                samples.push_back(&s);
        }
    numResiduals = static_cast<int32_t>(samples.size());

    // Layout and start values.
    parameters = new double[std::max(numParameters, 1)];
    paramImage.assign(numParameters, -1);
    gainIndex.assign(nImages, -1);
    int k = 0;
    if (vignettingParams)
        for (int v = 0; v < 3; ++v)
            parameters[k++] = params[0].vignetting[v];
    if (!fixResponse)
        for (double p : kStartResponse)
            parameters[k++] = p;
    for (int j = 0; j < nImages; ++j) {
        if (params[j].fixed)
            continue;
        gainIndex[j] = k;
        for (int p = 0; p < perImage; ++p)
            paramImage[k + p] = j;
        // Green has no parameter of its own: the gain scales all three channels, and red and blue
        // are factors relative to it.
        parameters[k++] = params[j].gain;
        if (fitWhiteBalance) {
            parameters[k++] = params[j].whiteBalance[0];
            parameters[k++] = params[j].whiteBalance[2];
        }
    }

    scratch.assign(size_t(kThreadSlotCount) * kScratchPerSlot, 0.0);
    builtFor.assign(size_t(kThreadSlotCount), BuiltFor{});

    // Shared parameters reach every residual; an image's reach the runs of samples naming it.
    residualLists = ResidualRangeLists(numParameters);
    for (int p = 0; p < nShared; ++p)
        residualLists.addRange(p, 0, numResiduals);
    for (int j = 0; j < nImages; ++j) {
        if (gainIndex[j] < 0)
            continue;
        int first = -1;
        // The loop goes one step past the last sample so that a run reaching the end is closed
        // too. An image named by samples 0 to 4 and by sample 9 gets the ranges (0, 5) and (9, 1).
        for (int i = 0; i <= numResiduals; ++i) {
            const bool names = i < numResiduals && (samples[i]->imageA == j || samples[i]->imageB == j);
            if (names && first < 0)
                first = i;
            if (!names && first >= 0) {
                for (int p = 0; p < perImage; ++p)
                    residualLists.addRange(gainIndex[j] + p, first, i - first);
                first = -1;
            }
        }
    }
    residualListTotal = residualLists.entryCount();
}

MinimizeExposureTask::~MinimizeExposureTask()
{
    delete[] parameters;
}

void MinimizeExposureTask::getBounds(double* lower, double* upper, double* scale)
{
    static constexpr double responseLower[5] = {2.5, -1.0, 0.0, -0.175, -0.175};
    static constexpr double responseUpper[5] = {4.0, 0.2, 0.5, 0.175, 0.175};
    // k walks the vector in the constructor's order; a block added there needs its bounds at the
    // same place here.
    int k = 0;
    if (vignettingParams)
        for (int v = 0; v < 3; ++v, ++k)
            lower[k] = -2.0, upper[k] = 2.0;
    if (!fixResponse)
        for (int p = 0; p < 5; ++p, ++k)
            lower[k] = responseLower[p], upper[k] = responseUpper[p];
    // The rest are gains and colour factors, which stay positive and can therefore be used as
    // divisors in the residuals.
    for (; k < numParameters; ++k)
        lower[k] = 0.25, upper[k] = 4.0;
    std::fill(scale, scale + numParameters, -1.0);
}

const double* MinimizeExposureTask::response(const double* x) const
{
    if (fixResponse)
        return fixedResponse;
    // The response follows the three vignetting values when those are fitted, else it opens the
    // vector.
    return vignettingParams ? x + 3 : x;
}

void MinimizeExposureTask::evaluate(const double* x, double* residuals, int32_t, int32_t,
                                    const int32_t* residualList)
{
    const double* resp = response(x);
    const int slot = residualList ? currentSlot() : 0;
    double* fwd = scratch.data() + size_t(slot) * kScratchPerSlot;
    double* inv = fwd + InvEMoR::kSize;
    BuiltFor& built = builtFor[size_t(slot)];
    // The comparison is bitwise over the five response values. A step that changes only a gain, a
    // colour factor or the vignetting keeps the tables, since these do not enter them.
    if (!built.valid || std::memcmp(built.response, resp, sizeof built.response) != 0) {
        // The inverse table is filled first because the call that builds the forward one is handed
        // it.
        InvEMoR::createInvEMoRLut(inv, resp);
        InvEMoR::createInvEMoRLut(inv, fwd, resp);
        tableBuilds.fetch_add(1, std::memory_order_relaxed);
        std::memcpy(built.response, resp, sizeof built.response);
        built.valid = true;
    }

    if (residualList) {
        // Tells currentTables which slot the residual functions have to read after this
        // evaluation.
        perThreadTables.store(true, std::memory_order_relaxed);
        // The list is a range count followed by pairs of first index and length: {2, 0, 10, 40, 5}
        // evaluates residuals 0 to 9 and 40 to 44. The other entries of the output are not
        // touched.
        const int ranges = residualList[0];
        for (int r = 0; r < ranges; ++r) {
            const int first = residualList[1 + 2 * r], count = residualList[2 + 2 * r];
            for (int i = first; i < first + count && i < numResiduals; ++i)
                residuals[i] = residualAt(i, x, fwd);
        }
        return;
    }
    perThreadTables.store(false, std::memory_order_relaxed);
    // The solver and its line search evaluate an accepted point once more: same values.
    if (lastPoint.size() == size_t(numParameters) &&
        std::memcmp(lastPoint.data(), x, size_t(numParameters) * sizeof(double)) == 0) {
        // Tables and flag were already brought up to date for x above, so this shortcut leaves the
        // same state behind as a full run.
        std::copy(lastResiduals.begin(), lastResiduals.end(), residuals);
        return;
    }
    // The loop takes a lambda without captures plus a data pointer, so everything it needs travels
    // in this struct. The table pointer is passed along because a worker's own slot may hold
    // tables of another response.
    struct Work {
        const MinimizeExposureTask* task;
        const double* x;
        const double* tables;
        double* residuals;
    } work{this, x, fwd, residuals};
    // Rounds up: 600 residuals make 3 chunks, the last covering 512 to 599.
    const int chunks = (numResiduals + kChunk - 1) / kChunk;
    ComputeParallel::forInterleaved(0, chunks, workersFor(numResiduals, kSampleWeight), [](int c, void* data) {
        const Work& w = *static_cast<const Work*>(data);
        const int end = std::min(w.task->numResiduals, (c + 1) * kChunk);
        for (int i = c * kChunk; i < end; ++i)
            w.residuals[i] = w.task->residualAt(i, w.x, w.tables);
    }, &work);
    lastPoint.assign(x, x + numParameters);
    lastResiduals.assign(residuals, residuals + numResiduals);
}

const double* MinimizeExposureTask::currentTables() const
{
    const int slot = perThreadTables.load(std::memory_order_relaxed) ? currentSlot() : 0;
    return scratch.data() + size_t(slot) * kScratchPerSlot;
}

double MinimizeExposureTask::exposureFitFunction(int i, const double* x) const
{
    if (i < 0 || i >= numResiduals)
        return 0.0;
    return brightnessResidual(i, x, currentTables());
}

double MinimizeExposureTask::exposureWhiteBalanceFitFunction(int i, const double* x) const
{
    if (i < 0 || i >= numResiduals || !fitWhiteBalance)
        return 0.0;
    return colourResidual(i, x, currentTables());
}

double MinimizeExposureTask::gainOf(int image, const double* x) const
{
    const int g = gainIndex[image];
    // A fixed image has no parameter and contributes the gain of its record.
    return g >= 0 ? x[g] : imageParams[image].gain;
}

double MinimizeExposureTask::vignettingAt(double r, const double* x) const
{
    const double* v = vignettingParams ? x : hasFixedVignetting ? fixedVignetting : nullptr;
    if (!v)
        return 1.0;
    const double r2 = r * r;
    // The coefficients are stored highest power first: v[2] goes with r^2, v[0] with r^6. The
    // floor keeps the factor positive for the divisions in the residuals: with v[2] = -2 and the
    // others 0, r = 0.5 gives 0.5, while r = 1 would give -1 and becomes 0.001.
    return std::max(0.001, 1.0 + v[2] * r2 + v[1] * r2 * r2 + v[0] * r2 * r2 * r2);
}

double MinimizeExposureTask::residualAt(int i, const double* x, const double* tables) const
{
    return fitWhiteBalance ? colourResidual(i, x, tables) : brightnessResidual(i, x, tables);
}

// Takes each side's brightness through the inverse table, scales it by the ratio of gain times
// vignetting, returns through the forward table and compares with the other side. Both directions
// count, so swapping the images changes nothing. With equal exposure and brightness 100 against
// 110, the two differences are about 10 each and the residual about 2 * (10 + 10) = 40.
double MinimizeExposureTask::brightnessResidual(int i, const double* x, const double* tables) const
{
    const double* fwd = tables;
    const double* inv = tables + InvEMoR::kSize;
    const _ExposureSample& s = *samples[i];
    const double a = gainOf(s.imageA, x) * vignettingAt(s.radiusA, x);
    const double b = gainOf(s.imageB, x) * vignettingAt(s.radiusB, x);
    const Rgb ca = channels(s.colourA), cb = channels(s.colourB);
    const double ya = 0.3 * ca.r + 0.59 * ca.g + 0.11 * ca.b;
    const double yb = 0.3 * cb.r + 0.59 * cb.g + 0.11 * cb.b;
    const double toB = yb - 255.0 * readTable(fwd, readTable(inv, ya / 255.0) * b / a);
    const double toA = ya - 255.0 * readTable(fwd, readTable(inv, yb / 255.0) * a / b);
    return 2.0 * (std::fabs(toB) + std::fabs(toA));
}

double MinimizeExposureTask::colourResidual(int i, const double* x, const double* tables) const
{
    const double* fwd = tables;
    const double* inv = tables + InvEMoR::kSize;
    const _ExposureSample& s = *samples[i];
    const double a = gainOf(s.imageA, x) * vignettingAt(s.radiusA, x);
    const double b = gainOf(s.imageB, x) * vignettingAt(s.radiusB, x);

    // Red and blue factors of an image: parameters, or the record's for a fixed image.
    const auto factors = [&](int image, double& red, double& blue) {
        const int g = gainIndex[image];
        red = g >= 0 ? x[g + 1] : imageParams[image].whiteBalance[0];
        blue = g >= 0 ? x[g + 2] : imageParams[image].whiteBalance[2];
    };
    double redA, blueA, redB, blueB;
    factors(s.imageA, redA, blueA);
    factors(s.imageB, redB, blueB);
    // Channel bytes 2, 1, 0: red, green, blue.
    static constexpr double weight[3] = {0.11, 0.59, 0.3};
    const auto direction = [&](const uint32_t& from, const uint32_t& to, double ratio, double red, double blue) {
        // Indexed by byte position, so blue comes first, as in weight above.
        const double channelRatio[3] = {ratio * blue, ratio, ratio * red};
        double sum = 0.0;
        for (int k = 0; k < 3; ++k) {
            // The inverse table is read without interpolation at 4 times the byte; byte 255 reads
            // entry 1020, so the table must be longer than that.
            const double predicted = 255.0 * readTable(fwd, inv[4 * byteAt(from, k)] * channelRatio[k]);
            sum += weight[k] * std::fabs(byteAt(to, k) - predicted);
        }
        return sum;
    };
    // The way back uses the reciprocal ratios, which keeps the residual symmetric in the two
    // images.
    return 2.0 * (direction(s.colourA, s.colourB, b / a, redB / redA, blueB / blueA) +
                  direction(s.colourB, s.colourA, a / b, redA / redB, blueA / blueB));
}

// Shared values go into every record, fixed images included; gain and colour factors go only to
// images that own parameters. Without fitted or kept vignetting the coefficients become 0 and are
// marked invalid.
void MinimizeExposureTask::writeBack(const double* x) const
{
    const int nVign = vignettingParams ? 3 : 0;
    for (int j = 0; j < nImages; ++j) {
        _ImgExposureParams& p = imageParams[j];
        const int g = gainIndex[j];
        if (g >= 0)
            p.gain = x[g];
        for (int v = 0; v < 3; ++v)
            p.vignetting[v] = vignettingParams ? x[v] : fixedVignetting[v];
        if (!fixResponse)
            std::copy(x + nVign, x + nVign + 5, p.emor);
        p.vignettingValid = vignettingParams || hasFixedVignetting;
        p.whiteBalanceValid = fitWhiteBalance;
        if (fitWhiteBalance && g >= 0) {
            p.whiteBalance[0] = x[g + 1];
            p.whiteBalance[1] = 1.0;
            p.whiteBalance[2] = x[g + 2];
        }
    }
}

void ExposureCorrection::minimizeParameters(_ExposureSample* samples, int nSamples, _ImgExposureParams* params,
                                            int nImages, bool optimiseVignetting, bool keepVignetting,
                                            bool fixResponse, bool whiteBalance, _tprogress_info* progress,
                                            void (*progressFn)(int, int))
{
    if (!params || nImages <= 0)
        return;
    // Fixed images are reset as well, so they act as the reference with gain 1 and neutral colour
    // factors.
    for (int j = 0; j < nImages; ++j) {
        params[j].gain = 1.0;
        std::fill(params[j].whiteBalance, params[j].whiteBalance + 3, 1.0);
        if (optimiseVignetting && !keepVignetting)
            std::fill(params[j].vignetting, params[j].vignetting + 3, 0.01);
    }
    const TrustRegionLM::Progress report = progressFn ? TrustRegionLM::Progress(progressFn) : TrustRegionLM::Progress();
    const auto pass = [&](bool optimiseV, bool keepV, bool fixR, bool white) {
        // The constructor takes start values and held vignetting or response from the records,
        // which is how the second pass picks up the first one's result.
        MinimizeExposureTask task(nImages, params, samples, nSamples, optimiseV, keepV, fixR, white);
        if (task.numResiduals > 0 && task.numParameters > 0) {
            solverTerminationType termination = termNone;
            TrustRegionLM solver;
            solver.solve(task, exposureSolverOptions(), termination, task.residualLists.lists(),
                         task.residualListTotal, progress, report);
        }
        // Runs even when there was nothing to solve; the records then receive the start values.
        task.writeBack(task.parameters);
    };
    pass(optimiseVignetting, keepVignetting, fixResponse, false);
    // The second pass holds the response and whatever vignetting the first one applied,
    // fitted or kept, and fits gains with red and blue factors.
    if (whiteBalance)
        pass(false, keepVignetting || optimiseVignetting, true, true);
}

} // namespace cbl::VXRegistration
