#pragma once
// Removes control points whose alignment error is unusually large, first against the whole
// set and then against their own pair, and drops added links that keep too few points.
namespace cbl {

namespace VXMatching {
struct PairSet;
class ImageMatch;
} // namespace VXMatching

class BadCPCleaner {
public:
    // One entry per pair of the set, in set order: mean, spread (population standard
    // deviation) and upper median of the pair's squared errors; then the mean and spread of
    // all squared errors and the mean of the pairs' medians. Errors of -1 count as squared 1.
    static void calcStats(VXMatching::PairSet* set, double* pairMean, double* pairSpread,
                          double* pairMedian, double* meanAll, double* spreadAll, double* meanMedian);
    // Cleans the set's pairs after an adjustment; added links left with 3 points or fewer are
    // removed from the set and freed through match. markHull first marks every pair's hull
    // points. A null set does nothing.
    static void cleanCPs(VXMatching::PairSet* set, VXMatching::ImageMatch* match, bool markHull);
};

} // namespace cbl
