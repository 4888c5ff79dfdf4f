#pragma once
// Bundle adjustment of one connected set of matched pairs: joint, or incremental from the
// strongest pair with batches of new images, rollback of diverging batches and an optional
// focal-length search. Every solve goes through adjust.
#include "engine/registration/lens_image_group.h"
#include "engine/registration/solver_options.h"

#include <cstdint>
#include <vector>

namespace cbl {
class GridAlign;
class InputImages;
struct _tprogress_info;
namespace VXMatching {
class ImageMatch;
class MatchingImgPair;
struct PairSet;
} // namespace VXMatching
} // namespace cbl

namespace cbl::VXRegistration {

class MinimizePanoFeaturesTask;

// What the solves of one adjustment did, for figures and tests.
struct AdjustmentStatistics {
    int solves = 0;
    int adjusts = 0;
    int64_t iterations = 0;
    int64_t jacobians = 0;
    int deletedPairs = 0;
    solverTerminationType lastTermination = termNone;
};

class ImageAdjustment {
public:
    InputImages* images = nullptr;                  // not owned
    std::vector<lensImageGroup>* lensGroups = nullptr; // not owned
    GridAlign* grid = nullptr;                       // not owned, may be null
    void (*progress)(int done, int total) = nullptr;
    AdjustmentStatistics statistics;

    ImageAdjustment() = default;
    ImageAdjustment(InputImages* images, std::vector<lensImageGroup>* lensGroups, GridAlign* grid)
        : images(images), lensGroups(lensGroups), grid(grid) {}

    // Optimises the images at indices[0 .. k-1] against the control points of pairs, sets
    // every control point's error and meanError (0 without control points).
    void adjust(int k, const int* indices, std::vector<VXMatching::MatchingImgPair*>* pairs,
                bool optimizeLens, bool allowViewpoint, double* meanError, bool robust);
    // A start orientation for order[k - 1] from its best-matching placed partner; unchanged
    // when it has no partner with inliers among used.
    void setOntoBestMatchingPartner(int k, const int* order,
                                    std::vector<VXMatching::MatchingImgPair*>* used, double offset);
    void bundleAdjustMain(VXMatching::PairSet* set, _tprogress_info* info,
                          void (*callback)(int, int), VXMatching::ImageMatch* match, bool rollback,
                          bool thorough, bool clean);
    void bundleAdjust(VXMatching::PairSet* set, _tprogress_info* info, void (*callback)(int, int),
                      VXMatching::ImageMatch* match, bool rollback, bool thorough, bool clean,
                      bool focalSearch, bool joint);

    // Each pair's RMS of its inliers' errors and the set's over all inliers (0 without any).
    static void computeRmsErrors(VXMatching::PairSet* set);
    // Batch size of the incremental procedure with k images placed.
    static int batchSize(int k, bool thorough);

private:
    // Writes each control point's error from the task's final residuals; returns their sum.
    static double writeErrors(const MinimizePanoFeaturesTask& task, const std::vector<VXMatching::MatchingImgPair*>& list,
                              int documentImages, size_t* count);
    void report(_tprogress_info* info, double fraction) const;
    void cleanAndReadjust(VXMatching::PairSet* set, VXMatching::ImageMatch* match, bool robust);
};

} // namespace cbl::VXRegistration
