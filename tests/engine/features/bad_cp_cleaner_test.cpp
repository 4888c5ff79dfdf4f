// Removal of control points with large alignment errors and of weak added links.
#include "engine/features/bad_cp_cleaner.h"

#include "engine/document/input_image.h"
#include "engine/features/image_match.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using cbl::BadCPCleaner;
using cbl::InputImages;
using cbl::VXMatching::ImageMatch;
using cbl::VXMatching::MatchingImgPair;
using cbl::VXMatching::PairSet;

namespace {

// A match object whose pairs carry the given alignment errors; inlier k sits at (k, k * k) so
// the survivors can be told apart by x1.
struct Fixture {
    InputImages images;
    ImageMatch match{&images};
    PairSet set{8};

    MatchingImgPair* add(const std::vector<double>& errors, int kind = 0)
    {
        auto* p = new MatchingImgPair(images, 0, 1, {}, {}, 0.0, 0.0, 0, nullptr, nullptr, kind == 1);
        for (size_t k = 0; k < errors.size(); ++k) {
            p->addInlier(double(k), double(k * k), 0.0, 0.0, false, false);
            p->inliers[k].error = errors[k];
        }
        match.pairs.push_back(p);
        set.pairs[set.count++] = p;
        return p;
    }
};

std::vector<double> xs(const MatchingImgPair& p)
{
    std::vector<double> out;
    for (int k = 0; k < p.numInliers; ++k)
        out.push_back(p.inliers[k].x1);
    return out;
}

} // namespace

TEST(BadCPCleaner, StatisticsOfSquaredErrors)
{
    Fixture f;
    f.add({1, 2, 3});
    f.add({-1, 2}); // a point set by hand counts as squared error 1
    f.add({});
    double mean[3], spread[3], median[3], meanAll = -5, spreadAll = -5, meanMedian = -5;
    BadCPCleaner::calcStats(&f.set, mean, spread, median, &meanAll, &spreadAll, &meanMedian);

    EXPECT_DOUBLE_EQ(mean[0], 14.0 / 3);
    EXPECT_DOUBLE_EQ(median[0], 4.0);
    const double m = 14.0 / 3;
    EXPECT_DOUBLE_EQ(spread[0], std::sqrt(((1 - m) * (1 - m) + (4 - m) * (4 - m) + (9 - m) * (9 - m)) / 3));
    EXPECT_DOUBLE_EQ(mean[1], 2.5);
    EXPECT_DOUBLE_EQ(median[1], 4.0); // upper median of an even count
    EXPECT_DOUBLE_EQ(spread[1], 1.5);
    EXPECT_EQ(mean[2], 0.0);
    EXPECT_EQ(spread[2], 0.0);
    EXPECT_EQ(median[2], 0.0);

    EXPECT_DOUBLE_EQ(meanAll, 19.0 / 5);
    EXPECT_DOUBLE_EQ(meanMedian, 8.0 / 3); // the empty pair counts with median 0
    double dev = 0;
    for (double s : {1.0, 4.0, 9.0, 1.0, 4.0})
        dev += (s - 3.8) * (s - 3.8);
    EXPECT_DOUBLE_EQ(spreadAll, std::sqrt(dev / 5));
}

TEST(BadCPCleaner, EmptySetLeavesStatisticsZero)
{
    Fixture f;
    double meanAll = -5, spreadAll = -5, meanMedian = -5;
    BadCPCleaner::calcStats(&f.set, nullptr, nullptr, nullptr, &meanAll, &spreadAll, &meanMedian);
    EXPECT_EQ(meanAll, 0.0);
    EXPECT_EQ(spreadAll, 0.0);
    EXPECT_EQ(meanMedian, 0.0);
    BadCPCleaner::cleanCPs(nullptr, &f.match, true);
    BadCPCleaner::cleanCPs(&f.set, &f.match, true);
}

TEST(BadCPCleaner, FirstPassRemovesWhatStandsOutInTheSet)
{
    Fixture f;
    MatchingImgPair* p = f.add({1, 1, 1, 1, 5, 1, 1, 1, 1, 1});
    BadCPCleaner::cleanCPs(&f.set, &f.match, false);
    // squares: nine 1 and one 25; threshold 1.65 * 7.2 + 1 = 12.88
    EXPECT_EQ(xs(*p), (std::vector<double>{0, 1, 2, 3, 5, 6, 7, 8, 9}));
}

TEST(BadCPCleaner, SixPointPairLosesAtMostOneAndTheEarlierWorstFirst)
{
    Fixture f;
    MatchingImgPair* p = f.add({1, 1, 10, 1, 1, 10});
    BadCPCleaner::cleanCPs(&f.set, &f.match, false);
    // The first pass needs 7 points; the second deletes once, then 5 are below its minimum.
    EXPECT_EQ(xs(*p), (std::vector<double>{0, 1, 3, 4, 5}));
}

TEST(BadCPCleaner, EqualErrorsDeleteNothing)
{
    Fixture f;
    MatchingImgPair* p = f.add(std::vector<double>(10, 2.0));
    BadCPCleaner::cleanCPs(&f.set, &f.match, false);
    EXPECT_EQ(p->numInliers, 10);
}

TEST(BadCPCleaner, UnmeasuredPointsAreNeverTheWorst)
{
    Fixture f;
    // Squared, the -1 points (1) lie above both thresholds (about 0.8 and 0.48), yet stay.
    MatchingImgPair* p = f.add({-1, 0.01, -1, 0.01, 0.01, -1, 0.01, 0.01});
    BadCPCleaner::cleanCPs(&f.set, &f.match, false);
    EXPECT_EQ(p->numInliers, 8);
}

TEST(BadCPCleaner, AddedLinksBecomeMatchedOrAreFreed)
{
    Fixture f;
    MatchingImgPair* four = f.add({1, 1, 1, 1}, 1);
    MatchingImgPair* three = f.add({1, 1, 1}, 1);
    MatchingImgPair* matched = f.add({1, 1, 1}, 0);
    BadCPCleaner::cleanCPs(&f.set, &f.match, false);

    EXPECT_EQ(four->kind, 0);
    EXPECT_EQ(matched->kind, 0);
    ASSERT_EQ(f.set.count, 2);
    EXPECT_EQ(f.set.pairs[0], four);
    EXPECT_EQ(f.set.pairs[1], matched);
    EXPECT_EQ(f.match.pairs, (std::vector<MatchingImgPair*>{four, matched}));
    (void)three; // freed by the cleaner
}

TEST(BadCPCleaner, HullMarksOnlyWhenAsked)
{
    for (bool mark : {false, true}) {
        Fixture f;
        MatchingImgPair* p = f.add({1, 1, 1, 1, 1});
        const double pos[5][2] = {{0, 0}, {10, 0}, {5, 5}, {10, 10}, {0, 10}};
        for (int k = 0; k < 5; ++k) {
            p->inliers[k].x1 = pos[k][0];
            p->inliers[k].y1 = pos[k][1];
            p->inliers[k].onHull = 7;
        }
        BadCPCleaner::cleanCPs(&f.set, &f.match, mark);
        ASSERT_EQ(p->numInliers, 5);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(p->inliers[k].onHull, !mark ? 7 : k == 2 ? 0 : 1) << "point " << k << " mark " << mark;
    }
}
