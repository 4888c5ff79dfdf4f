/*
 * Prunes the control points of a set of pairs in two passes, each measuring with calcStats and
 * then deleting the worst points pair by pair. The first pass holds every pair against figures of
 * the whole set, the second against the pair's own figures. All limits are in squared error. A
 * last walk turns added links that kept enough points into ordinary pairs and takes the others out
 * of the set, so it has to follow both passes.
 */
#include "engine/features/bad_cp_cleaner.h"

#include "engine/features/area_filtration.h"
#include "engine/features/image_match.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace cbl {

using VXMatching::MatchingImgPair;
using VXMatching::PairSet;

namespace {

struct PassLimits {
    // Multiplies a spread of squared errors; a median is added to it to make the threshold.
    double factor;
    // Fewest inliers a pair must hold for another deletion: with 7, a pair of 7 can still lose one
    // and a pair of 6 is left alone.
    int minInliers;
};

// Indexed by the pair's kind: 0 a matched pair, 1 a link added from the image geometry.
constexpr PassLimits kFirstPass[2] = {{1.65, 7}, {1.6, 5}};
constexpr PassLimits kSecondPass[2] = {{1.0, 6}, {0.75, 4}};

int kindRow(const MatchingImgPair& p)
{
    return p.kind == 1 ? 1 : 0;
}

// The first inlier with the largest error above 0; -1 when none has one (points set by hand
// and not yet measured carry -1).
int worstInlier(const MatchingImgPair& p)
{
    int worst = -1;
    for (int k = 0; k < p.numInliers; ++k) {
        const double e = p.inliers[k].error;
        if (e > 0.0 && (worst < 0 || e > p.inliers[worst].error))
            worst = k;
    }
    return worst;
}

// Going from the worst point down, the first one within the threshold ends the work, since no
// other is larger. With threshold 4.0 an error of 2.0 stays and 2.1 (4.41 squared) goes. The
// threshold is not recomputed between deletions.
void prune(MatchingImgPair& p, double threshold, int minInliers)
{
    while (p.numInliers >= minInliers) {
        const int worst = worstInlier(p);
        if (worst < 0)
            return;
        const double e = p.inliers[worst].error;
        if (e * e <= threshold)
            return;
        p.deleteInlier(worst);
    }
}

// Closes the gap by moving later entries down one place, so the set keeps its order.
void removeLastOccurrence(PairSet& set, MatchingImgPair* pair)
{
    for (int i = set.count - 1; i >= 0; --i) {
        if (set.pairs[i] != pair)
            continue;
        std::copy(set.pairs + i + 1, set.pairs + set.count, set.pairs + i);
        --set.count;
        return;
    }
}

} // namespace

void BadCPCleaner::calcStats(PairSet* set, double* pairMean, double* pairSpread, double* pairMedian,
                             double* meanAll, double* spreadAll, double* meanMedian)
{
    double sumAll = 0.0, sumMedians = 0.0;
    int64_t total = 0;
    const int pairs = set ? std::max(set->count, 0) : 0;
    std::vector<double> squares;
    for (int i = 0; i < pairs; ++i) {
        const MatchingImgPair& p = *set->pairs[i];
        const int n = p.inliers ? std::max(p.numInliers, 0) : 0;
        squares.resize(size_t(n));
        double sum = 0.0;
        for (int k = 0; k < n; ++k) {
            squares[size_t(k)] = p.inliers[k].error * p.inliers[k].error;
            sum += squares[size_t(k)];
        }
        double mean = 0.0, median = 0.0, spread = 0.0;
        if (n > 0) {
            mean = sum / n;
            for (double s : squares)
                spread += (s - mean) * (s - mean);
            spread = std::sqrt(spread / n);
            // Errors 1, 2, 3, 4 give the squares 1, 4, 9, 16: mean 7.5, spread about 5.68, and
            // median 9, the element at index 2.
            std::nth_element(squares.begin(), squares.begin() + n / 2, squares.end());
            median = squares[size_t(n / 2)];
        }
        pairMean[i] = mean;
        pairSpread[i] = spread;
        pairMedian[i] = median;
        sumAll += sum;
        sumMedians += median;
        total += n;
    }
    double mean = 0.0, spread = 0.0, medians = 0.0;
    if (total > 0) {
        mean = sumAll / double(total);
        // Every pair has the same weight here, however few points it has, and an empty pair counts
        // with median 0. The mean above weights by points instead.
        medians = sumMedians / pairs;
        // The spread needs the finished overall mean, hence a second walk over the errors.
        for (int i = 0; i < pairs; ++i) {
            const MatchingImgPair& p = *set->pairs[i];
            for (int k = 0; p.inliers && k < p.numInliers; ++k) {
                const double s = p.inliers[k].error * p.inliers[k].error;
                spread += (s - mean) * (s - mean);
            }
        }
        spread = std::sqrt(spread / double(total));
    }
    *meanAll = mean;
    *spreadAll = spread;
    *meanMedian = medians;
}

void BadCPCleaner::cleanCPs(PairSet* set, VXMatching::ImageMatch* match, bool markHull)
{
    if (!set || set->count <= 0)
        return;
    const int pairs = set->count;
    // Marks are set before any deletion, so they describe the hull of the pair's full set of
    // points.
    if (markHull)
        for (int i = 0; i < pairs; ++i) {
            MatchingImgPair* p = set->pairs[i];
            if (p->inliers && p->numInliers > 0)
                VXMatching::AreaFiltration(p->inliers, &p->numInliers).createConvexHull(true);
        }

    const size_t count = static_cast<size_t>(pairs);
    std::vector<double> mean(count), spread(count), median(count);
    double meanAll = 0.0, spreadAll = 0.0, meanMedian = 0.0;
    calcStats(set, mean.data(), spread.data(), median.data(), &meanAll, &spreadAll, &meanMedian);
    for (int i = 0; i < pairs; ++i) {
        MatchingImgPair& p = *set->pairs[i];
        const PassLimits& l = kFirstPass[kindRow(p)];
        // With spreadAll 2 and meanMedian 1 a matched pair's threshold is 1.65 * 2 + 1 = 4.3,
        // which deletes errors above about 2.07.
        prune(p, l.factor * spreadAll + meanMedian, l.minInliers);
    }

    // Measured again because the deletions changed the figures; the old spreads would still
    // contain the removed outliers.
    calcStats(set, mean.data(), spread.data(), median.data(), &meanAll, &spreadAll, &meanMedian);
    for (int i = 0; i < pairs; ++i) {
        MatchingImgPair& p = *set->pairs[i];
        const PassLimits& l = kSecondPass[kindRow(p)];
        prune(p, l.factor * spread[size_t(i)] + median[size_t(i)], l.minInliers);
    }

    std::vector<MatchingImgPair*> freed; // a pair listed twice must not be read once freed
    // Walking backwards keeps the indexes valid: a removal shifts only entries at or after i,
    // which have been visited.
    for (int i = std::min(pairs, set->count) - 1; i >= 0; --i) {
        MatchingImgPair* p = set->pairs[i];
        if (std::find(freed.begin(), freed.end(), p) != freed.end())
            continue;
        if (p->kind != 1)
            continue;
        // A link that passes is treated as a matched pair from now on. One with 4 points that
        // loses a point in the second pass holds 3 and is removed.
        if (p->numInliers > 3) {
            p->kind = 0;
            continue;
        }
        removeLastOccurrence(*set, p);
        // Without the match object nothing tells who else holds the pair: leave it allocated
        // rather than risk freeing it twice.
        if (match) {
            freed.push_back(p);
            match->deletePair(p);
        }
    }
}

} // namespace cbl
