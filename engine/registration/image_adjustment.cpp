/*
 * Aligns the images of a panorama step by step. bundleAdjustMain solves the strongest pair, then
 * adds images in batches, each placed beside an already placed partner and followed by a solve
 * over all images so far; a batch that raises the error too much is undone and its pairs are tried
 * singly. A last robust solve also frees lens and viewpoint. Every solve goes through adjust,
 * which writes poses into the document and errors into the inliers, from which computeRmsErrors
 * derives the RMS values. bundleAdjust selects between this path and one joint solve, and can
 * repeat the path over parts of the focal range.
 */
#include "engine/registration/image_adjustment.h"

#include "engine/document/input_image.h"
#include "engine/features/bad_cp_cleaner.h"
#include "engine/features/image_match.h"
#include "engine/geometry/image_distortion.h"
#include "engine/registration/capture_grid.h"
#include "engine/registration/pano_features_task.h"
#include "engine/registration/trust_region_lm.h"
#include "engine/render/projection.h"

#include <algorithm>
#include <cmath>

namespace cbl::VXRegistration {

namespace {

using VXMatching::MatchingImgPair;
using VXMatching::PairSet;

constexpr double kPi = 3.14159265358979323846;
constexpr int32_t kRollBit = 0x4;
// In the order yaw, pitch, roll, matching the pointer array that bundleAdjustMain indexes with the
// same number.
constexpr int32_t kAngleSlotBits[3] = {0x1, 0x2, 0x4};
// In the order viewpoint yaw, pitch, x, y, z; the values are not consecutive, as 0x20 is left out.
constexpr int32_t kViewpointSlotBits[5] = {0x8, 0x10, 0x40, 0x80, 0x100};

// Rollback: the mean error must exceed this (pixels) and grow by more than kRollbackGrowth.
constexpr double kRollbackMinError = 10.0;
constexpr double kRollbackGrowth = 2.2;

bool isFisheyeType(int32_t type)
{
    return type == lensFullFrameFisheye || type == lensCircularFisheye;
}

// Field of view (degrees) of a side of that many pixels at focal length f (pixels).
double sideFov(int32_t lensType, double pixels, double f)
{
    // For fisheyes the angle grows linearly with the distance, for other lenses with the arc
    // tangent. A side of 3000 pixels at focal length 1500 gives 2 rad = 114.6 degrees as a fisheye
    // and 90 degrees otherwise.
    const double fov = isFisheyeType(lensType) ? pixels / f : 2.0 * std::atan(pixels / (2.0 * f));
    return fov * 180.0 / kPi;
}

// What a rollback brings back for an image. Lens data is not part of it, which fits the batch
// solves, as they run with optimizeLens off. A further value changed by those solves would have to
// be added here, in snapshot and in restore.
struct Pose {
    double yaw, pitch, roll, hFov, vpYaw, vpPitch, vpX, vpY, vpZ;
};

std::vector<Pose> snapshot(InputImages& images, const std::vector<int>& order, int k)
{
    std::vector<Pose> s;
    s.reserve(size_t(k));
    for (int i = 0; i < k; ++i) {
        const tImageProjection& p = images[order[i]]->projection;
        // Filled by position, so the order must follow the declaration of Pose.
        s.push_back({p.yaw, p.pitch, p.roll, p.hFov, p.viewpointYaw, p.viewpointPitch, p.viewpointX,
                     p.viewpointY, p.viewpointZ});
    }
    return s;
}

void restore(InputImages& images, const std::vector<int>& order, const std::vector<Pose>& s)
{
    // Entry i belongs to order[i], so the front of order must not have changed since the snapshot.
    for (size_t i = 0; i < s.size(); ++i) {
        tImageProjection& p = images[order[i]]->projection;
        p.yaw = s[i].yaw;
        p.pitch = s[i].pitch;
        p.roll = s[i].roll;
        p.hFov = s[i].hFov;
        p.viewpointYaw = s[i].vpYaw;
        p.viewpointPitch = s[i].vpPitch;
        p.viewpointX = s[i].vpX;
        p.viewpointY = s[i].vpY;
        p.viewpointZ = s[i].vpZ;
    }
}

bool isGridImage(const GridAlign* grid, int image)
{
    return grid && VXMatching::isGridImage(*grid, image);
}

bool joins(const MatchingImgPair* p, int image)
{
    return p->img1 == image || p->img2 == image;
}

void removeFromSet(PairSet* set, MatchingImgPair* pair)
{
    for (int i = 0; i < set->count; ++i) {
        if (set->pairs[i] != pair)
            continue;
        // Closes the gap and keeps the order of the remaining pairs; the pair itself is not freed.
        std::copy(set->pairs + i + 1, set->pairs + set->count, set->pairs + i);
        --set->count;
        return;
    }
}

void removeFromUsed(std::vector<MatchingImgPair*>& used, MatchingImgPair* pair)
{
    const auto it = std::find(used.begin(), used.end(), pair);
    if (it != used.end())
        used.erase(it);
}

// The distinct images named by the set. Without a match object they are collected here and sorted:
// the pairs (3, 1) and (1, 5) give 1, 3, 5.
std::vector<int> imagesOfSet(PairSet* set, VXMatching::ImageMatch* match)
{
    if (match) {
        std::vector<int> out(size_t(std::max(match->countImagesInSet(set), 0)));
        match->getImgIndicesInSet(set, out.data(), int(out.size()));
        return out;
    }
    std::vector<int> out;
    for (int i = 0; i < set->count; ++i)
        for (int d : {set->pairs[i]->img1, set->pairs[i]->img2})
            if (std::find(out.begin(), out.end(), d) == out.end())
                out.push_back(d);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<MatchingImgPair*> pairsOfSet(PairSet* set)
{
    return std::vector<MatchingImgPair*>(set->pairs, set->pairs + set->count);
}

} // namespace

void ImageAdjustment::report(_tprogress_info* info, double fraction) const
{
    if (!progress || !info)
        return;
    // Maps a fraction of this stage into the caller's span: start 0, end 0.5, total 1 and fraction
    // 0.5 report 25 of 100.
    progress(int((info->start + (info->end - info->start) * fraction) * 100.0), int(info->total * 100.0));
}

// Batches grow with the number k of images already placed. Normal mode adds 1 image at k = 2, 2 at
// k = 8 and 5 at k = 15; thorough mode reaches 2 only at k = 15, so it solves more often.
int ImageAdjustment::batchSize(int k, bool thorough)
{
    if (thorough)
        return 1 + k / 15;
    return k <= 14 ? 1 + int(std::floor(k / 7.5)) : 4 + k / 10;
}

// Solves the first k images of indices over the given pairs and stores the outcome in the
// document. A null pairs argument counts as an empty list. meanError receives the mean residual,
// which the rollback tests compare, and 0 when there are no residuals.
void ImageAdjustment::adjust(int k, const int* indices, std::vector<MatchingImgPair*>* pairs,
                             bool optimizeLens, bool allowViewpoint, double* meanError, bool robust)
{
    static const std::vector<MatchingImgPair*> none;
    const std::vector<MatchingImgPair*>& list = pairs ? *pairs : none;
    MinimizePanoFeaturesTask task(images, k, indices, lensGroups, list, grid, optimizeLens, allowViewpoint);

    SolverOptions options;
    options.maxIterations = robust ? 100 : 50;
    options.useRobustLoss = robust;
    options.robustLossScale = 2.0;

    const auto callback = [this](int done, int total) {
        if (progress)
            progress(done, total);
    };
    const auto solve = [&] {
        // Nothing free or nothing to fit: the start point is the answer.
        if (task.numParameters < 1 || task.numResiduals < 1)
            return;
        TrustRegionLM solver;
        solverTerminationType termination = termNone;
        solver.solve(task, options, termination, task.rangeLists(), task.rangeEntryCount(), nullptr,
                     callback);
        ++statistics.solves;
        statistics.iterations += solver.statistics().iterations;
        statistics.jacobians += solver.statistics().jacobians;
        statistics.lastTermination = termination;
    };
    task.mode = 1;
    task.checkAndResetBoundConstraints();
    solve();
    // A true result means a second solve, which goes on from the parameters as the check left
    // them.
    if (task.checkAndResetBoundConstraints())
        solve();
    ++statistics.adjusts;

    task.mode = 2;
    // Evaluates the final point once more in mode 2; mean error and inlier errors come from these
    // residuals, not from those the solver minimised in mode 1.
    task.evaluate(task.parameters, task.finalResiduals.data(), -1, -1, nullptr);

    size_t n = 0;
    const double sum = writeErrors(task, list, images ? int(images->size()) : 0, &n);
    if (meanError)
        *meanError = task.numResiduals > 0 ? sum / task.numResiduals : 0.0;
    task.writeBack();
}

double ImageAdjustment::writeErrors(const MinimizePanoFeaturesTask& task, const std::vector<MatchingImgPair*>& list,
                                    int documentImages, size_t* count)
{
    // The residuals follow the pairs and their inliers in the order the task took them.
    double sum = 0.0;
    size_t n = 0;
    std::vector<bool> taking(size_t(documentImages), false);
    for (int i = 0; i < task.numImages; ++i)
        taking[task.imageIndices[i]] = true;
    for (MatchingImgPair* p : list) {
        // The test must accept exactly the pairs the task accepted. If one more or one fewer
        // passed, n would shift and later residuals would land on the wrong inliers.
        if (!p || p->numInliers <= 0 || !p->inliers || p->img1 < 0 || p->img1 >= documentImages ||
            p->img2 < 0 || p->img2 >= documentImages || !taking[p->img1] || !taking[p->img2])
            continue;
        // A pair without a recorded width is measured by its first image as it is now.
        const double width = p->size1.x > 0 ? p->size1.x : task.imageRecords[0].width;
        for (int q = 0; q < p->numInliers && n < task.finalResiduals.size(); ++q, ++n) {
            const double r = task.finalResiduals[n];
            // Turns pixels into a percentage of 1.5 image widths, so errors compare across image
            // sizes: 3 pixels at width 2000 give 3 * 100 / 2000 / 1.5 = 0.1.
            p->inliers[q].error = r * 100.0 / width / 1.5;
            sum += r;
        }
    }
    *count = n;
    return sum;
}

// Gives the image order[k - 1] a start pose next to an image it shares a used pair with. The image
// must already be in order and its pairs in used; without a partner it keeps its pose.
void ImageAdjustment::setOntoBestMatchingPartner(int k, const int* order, std::vector<MatchingImgPair*>* used,
                                                 double offset)
{
    if (!images || !used || k < 1)
        return;
    const int I = order[k - 1];
    int partner = -1;
    int best = 0;
    for (const MatchingImgPair* p : *used) {
        if (!p || !joins(p, I))
            continue;
        if (p->numInliers > best) {
            partner = p->img1 == I ? p->img2 : p->img1;
            best = p->maxInliers;
        }
    }
    const int n = int(images->size());
    if (partner < 0 || partner >= n || I < 0 || I >= n || !(*images)[partner] || !(*images)[I])
        return;
    const tImageProjection& P = (*images)[partner]->projection;
    tImageProjection& target = (*images)[I]->projection;
    // The grid has already set the angles of such an image, so only the field of view is taken
    // over.
    if (isGridImage(grid, I)) {
        target.hFov = P.hFov;
        return;
    }
    // offset is a fraction of the partner's field of view, applied to yaw and pitch alike: a
    // partner at yaw 10 with a field of 60 puts the image at 40 for 0.5 and at -20 for -0.5.
    target.yaw = P.yaw + offset * P.hFov;
    target.pitch = P.pitch + offset * P.hFov;
    target.roll = P.roll;
    target.hFov = P.hFov;
}

// Uses the inlier errors left by the last adjust, so it has to run after it. The set's value
// weights pairs by their inliers: one inlier with error 3 and three with error 1 give pair values
// 3 and 1 and a set value of sqrt(12 / 4) = 1.73.
void ImageAdjustment::computeRmsErrors(PairSet* set)
{
    if (!set)
        return;
    double total = 0.0;
    int64_t count = 0;
    for (int i = 0; i < set->count; ++i) {
        MatchingImgPair* p = set->pairs[i];
        double sum = 0.0;
        for (int q = 0; q < p->numInliers; ++q)
            sum += p->inliers[q].error * p->inliers[q].error;
        p->rms = p->numInliers > 0 ? std::sqrt(sum / p->numInliers) : 0.0;
        total += sum;
        count += std::max(p->numInliers, 0);
    }
    set->rms = count > 0 ? std::sqrt(total / double(count)) : 0.0;
}

void ImageAdjustment::cleanAndReadjust(PairSet* set, VXMatching::ImageMatch* match, bool robust)
{
    const bool markHull = lensGroups && !lensGroups->empty() && (*lensGroups)[0].lensType == lensCircularFisheye;
    BadCPCleaner::cleanCPs(set, match, markHull);
    // Pairs and images are gathered only after the cleaning, so that the solve works with what it
    // left in the set.
    std::vector<MatchingImgPair*> used = pairsOfSet(set);
    const std::vector<int> positions = imagesOfSet(set, match);
    double mean = 0.0;
    adjust(int(positions.size()), positions.data(), &used, true, true, &mean, robust);
    computeRmsErrors(set);
}

// Builds the alignment from nothing but the pairs and the lens data. Throughout, the first k
// entries of order are the images being solved, used holds their pairs, and an entry of work turns
// null once its pair has been taken.
void ImageAdjustment::bundleAdjustMain(PairSet* set, _tprogress_info* info, void (*callback)(int, int),
                                       VXMatching::ImageMatch* match, bool rollback, bool thorough, bool clean)
{
    progress = callback;
    if (!images || !set || set->count <= 0)
        return;
    InputImages& list = *images;
    const int documentImages = int(list.size());
    // Pairs naming images the document does not hold take no part.
    std::vector<MatchingImgPair*> work;
    for (int i = 0; i < set->count; ++i) {
        MatchingImgPair* p = set->pairs[i];
        const bool valid = p && p->img1 >= 0 && p->img1 < documentImages && p->img2 >= 0 &&
                           p->img2 < documentImages && p->img1 != p->img2 && list[p->img1] && list[p->img2];
        work.push_back(valid ? p : nullptr);
    }
    const bool gridMode = gridEnabled(grid);

    // 3. Start pair: the most matched inliers, grid pairs first in grid mode.
    int start = -1;
    // Pass 0 admits only pairs with both images in the grid; pass 1 admits any pair and is also
    // the fallback when pass 0 finds nothing.
    for (int pass = gridMode ? 0 : 1; pass < 2 && start < 0; ++pass) {
        for (size_t i = 0; i < work.size(); ++i) {
            const MatchingImgPair* p = work[i];
            if (!p || p->numInliers <= 0)
                continue;
            if (pass == 0 && !(isGridImage(grid, p->img1) && isGridImage(grid, p->img2)))
                continue;
            // The strict comparison lets the earlier pair win a tie.
            if (start < 0 || p->maxInliers > work[size_t(start)]->maxInliers)
                start = int(i);
        }
    }
    if (start < 0)
        return; // no pair with inliers: nothing to align from
    std::vector<MatchingImgPair*> used{work[size_t(start)]};
    work[size_t(start)] = nullptr;
    std::vector<int> order{used[0]->img1, used[0]->img2};
    order.reserve(size_t(documentImages));
    std::vector<bool> placed(size_t(documentImages), false);
    placed[size_t(order[0])] = placed[size_t(order[1])] = true;
    int k = 2;
    const int A = order[0];
    InputImage& a = *list[A];
    const lensImageGroup* groupA = nullptr;
    // An image with an invalid group index is treated as a member of group 0.
    if (lensGroups && !lensGroups->empty())
        groupA = &(*lensGroups)[a.lensGroup >= 0 && a.lensGroup < int(lensGroups->size()) ? a.lensGroup : 0];
    const double focalA = groupA ? groupA->focal : 0.0;
    const int32_t typeA = groupA ? groupA->lensType : 0;
    const tImageDimension& sizeA = a.dimension(inputFull).width > 0 ? a.dimension(inputFull) : a.dimension(inputWorking);

    // 4. Grid mode: the grid places its images, whose roll waits for the final joint step.
    std::vector<int32_t> rememberedFlags;
    if (gridMode) {
        // Null images get an entry too, so the index stays equal to the document position when the
        // flags are given back.
        for (InputImage* image : list)
            rememberedFlags.push_back(image ? image->optimizeFlags : 0);
        for (int i = 0; i < documentImages; ++i)
            if (list[i] && isGridImage(grid, i))
                list[i]->optimizeFlags &= ~kRollBit;
        if (focalA > 0)
            placeGridImages(grid, list, sideFov(typeA, sizeA.width, focalA), sideFov(typeA, sizeA.height, focalA));
    }

    // 5. The start image.
    if (!gridMode || !isGridImage(grid, A)) {
        double* angles[3] = {&a.projection.yaw, &a.projection.pitch, &a.projection.roll};
        // Only angles free for optimisation are reset; a held angle keeps the value it came with.
        for (int s = 0; s < 3; ++s)
            if (a.optimizeFlags & kAngleSlotBits[s])
                *angles[s] = 1.0;
    }
    // Without a focal length the image keeps its own field of view.
    if (focalA > 0)
        a.projection.hFov = sideFov(typeA, sizeA.width, focalA);
    double* viewpoint[5] = {&a.projection.viewpointYaw, &a.projection.viewpointPitch, &a.projection.viewpointX,
                            &a.projection.viewpointY, &a.projection.viewpointZ};
    for (int s = 0; s < 5; ++s)
        if (a.optimizeFlags & kViewpointSlotBits[s])
            *viewpoint[s] = 0.0;

    // 6. The start pair.
    double mean = 0.0;
    // The second image starts half a field of view away from the first, and the pair is solved
    // alone before others join.
    setOntoBestMatchingPartner(2, order.data(), &used, 0.5);
    adjust(2, order.data(), &used, false, false, &mean, false);

    // 7. Batches.
    int taken = 0;
    std::vector<bool> candidate(size_t(documentImages), false);
    const auto workLeft = [&] {
        return std::any_of(work.begin(), work.end(), [](const MatchingImgPair* p) { return p != nullptr; });
    };
    for (;;) {
        report(info, double(taken) / double(set->count));
        // In grid mode all remaining images go into a single batch. Once every image is placed the
        // size is 0, nothing is chosen and the loop ends.
        const int size = gridMode ? documentImages - k : batchSize(k, thorough);

        std::vector<int> chosen;
        const auto choose = [&](int c) {
            chosen.push_back(c);
            candidate[size_t(c)] = true;
        };
        while (int(chosen.size()) < size && workLeft()) {
            int winner = -1;
            int64_t bestScore = 0;
            for (const MatchingImgPair* p : work) {
                if (!p)
                    continue;
                // Grid images join as soon as an open pair names them, linked to a placed image or
                // not, because the grid has already given them a position.
                if (gridMode) {
                    for (int d : {p->img1, p->img2})
                        if (isGridImage(grid, d) && !placed[size_t(d)] && !candidate[size_t(d)])
                            choose(d);
                } else if (!placed[size_t(p->img1)] && !placed[size_t(p->img2)]) {
                    // Neither end is placed, so this pair cannot attach anything yet; it stays in
                    // work for a later round.
                    continue;
                }
                const int X = placed[size_t(p->img1)] ? p->img2 : p->img1;
                if (candidate[size_t(X)] || placed[size_t(X)])
                    continue;
                // The score sums the inliers of all open pairs between X and placed images. Pairs
                // of 40 and 25 score 65 and beat an image with a single pair of 60. Images chosen
                // for the same batch are not placed yet and do not count.
                int64_t score = 0;
                for (const MatchingImgPair* q : work)
                    if (q && joins(q, X) && placed[size_t(q->img1 == X ? q->img2 : q->img1)])
                        score += q->maxInliers;
                if (score > bestScore) {
                    bestScore = score;
                    winner = X;
                }
            }
            // No open pair links a new image to the placed ones, so the batch stays smaller than
            // asked for, or empty.
            if (winner < 0)
                break;
            choose(winner);
        }
        if (chosen.empty())
            break;

        // Place the candidates, each with the pairs it closes.
        std::vector<MatchingImgPair*> batchPairs;
        std::vector<std::vector<MatchingImgPair*>> pairsOf(chosen.size());
        for (size_t c = 0; c < chosen.size(); ++c) {
            order.push_back(chosen[c]);
            placed[size_t(chosen[c])] = true;
            ++k;
            // Takes each pair whose two ends are now placed. A pair between two images of the
            // batch goes to the one placed later, so it is listed once.
            for (MatchingImgPair*& p : work) {
                if (p && placed[size_t(p->img1)] && placed[size_t(p->img2)]) {
                    used.push_back(p);
                    batchPairs.push_back(p);
                    pairsOf[c].push_back(p);
                    p = nullptr;
                }
            }
            setOntoBestMatchingPartner(k, order.data(), &used, 0.5);
        }
        for (int c : chosen)
            candidate[size_t(c)] = false;
        taken += int(batchPairs.size());

        // Taken after the placement and before the solve, so a rollback returns the new images to
        // their start poses and the older ones to their last solution.
        std::vector<Pose> saved = snapshot(list, order, k);
        double prev = mean;
        adjust(k, order.data(), &used, false, false, &mean, false);

        const int n = int(chosen.size());
        // The mean is divided by the image count plus one before and after the batch. With k = 6,
        // n = 2 and prev = 4 the limit is 2.2 * 4 / 5 = 1.76: a mean of 16 gives 16 / 7 = 2.29 and
        // is rolled back, a mean of 12 gives 1.71 and stays.
        if (!(rollback && mean > kRollbackMinError &&
              mean / (k + 1) > kRollbackGrowth * prev / (k - n + 1)))
            continue;

        // Roll the batch back and add its pairs one at a time, strongest first.
        restore(list, order, saved);
        mean = prev;
        // The batch's pairs were the last ones appended, so cutting the tail removes exactly them.
        used.resize(used.size() - batchPairs.size());
        taken -= int(batchPairs.size());
        // order and placed keep the batch's images; only k moves back. Each ++k below then makes
        // order[k - 1] the image chosen[c] again.
        k -= n;
        bool lastRejected = false;
        for (int c = 0; c < n; ++c) {
            ++k;
            std::vector<MatchingImgPair*> left = pairsOf[size_t(c)];
            bool accepted = false;
            while (!left.empty()) {
                auto strongest = left.begin();
                for (auto it = left.begin(); it != left.end(); ++it)
                    if ((*it)->maxInliers > (*strongest)->maxInliers)
                        strongest = it;
                MatchingImgPair* p = *strongest;
                left.erase(strongest);
                used.push_back(p);
                // The negative offset starts the image on the other side of its partner than the
                // first attempt did. This is repeated for every pair, so each trial solve begins
                // at a fresh placement.
                setOntoBestMatchingPartner(k, order.data(), &used, -0.5);
                saved = snapshot(list, order, k);
                prev = mean;
                adjust(k, order.data(), &used, false, false, &mean, false);
                // The last remaining pair of an image that has none accepted is kept whatever its
                // error, as the image would otherwise have no connection. Else a mean of 14 after
                // 6 is rejected (limit 13.2), while 13 is kept.
                const bool mayReject = accepted || !left.empty();
                if (mayReject && mean > kRollbackGrowth * prev && mean > kRollbackMinError) {
                    restore(list, order, saved);
                    mean = prev;
                    // The pair leaves both lists before deletePair receives it, and p is not used
                    // afterwards.
                    removeFromUsed(used, p);
                    removeFromSet(set, p);
                    // Without a match object the pair is only taken out of the set.
                    if (match)
                        match->deletePair(p);
                    ++statistics.deletedPairs;
                    lastRejected = true;
                } else {
                    accepted = true;
                    ++taken;
                    lastRejected = false;
                }
            }
        }
        // A rejection puts back poses from before a solve. If a later pair was accepted, its solve
        // has already settled them; if the rejection came last, this one has to.
        if (lastRejected)
            adjust(k, order.data(), &used, false, false, &mean, false);
    }

    // 8. Grid mode gives the flags back.
    if (gridMode && int(list.size()) == documentImages)
        for (int i = 0; i < documentImages; ++i)
            if (list[i])
                list[i]->optimizeFlags = rememberedFlags[size_t(i)];

    // 9. Final joint step, 10. RMS errors, 11. cleaning.
    adjust(k, order.data(), &used, true, true, &mean, true);
    computeRmsErrors(set);
    if (clean)
        cleanAndReadjust(set, match, true);
}

// With joint set, the poses in the document are the starting point and only one solve runs, plus
// one after cleaning. Otherwise the images are aligned step by step, and focalSearch may then try
// parts of the focal range of lens group 0.
void ImageAdjustment::bundleAdjust(PairSet* set, _tprogress_info* info, void (*callback)(int, int),
                                   VXMatching::ImageMatch* match, bool rollback, bool thorough, bool clean,
                                   bool focalSearch, bool joint)
{
    if (!images || !set)
        return;
    if (joint) {
        progress = callback;
        std::vector<MatchingImgPair*> used = pairsOfSet(set);
        const std::vector<int> positions = imagesOfSet(set, match);
        double mean = 0.0;
        report(info, 0.33);
        adjust(int(positions.size()), positions.data(), &used, true, true, &mean, thorough);
        computeRmsErrors(set);
        report(info, 0.66);
        if (clean)
            cleanAndReadjust(set, match, thorough);
        return;
    }

    bundleAdjustMain(set, info, callback, match, rollback, thorough, clean);
    if (!focalSearch || !lensGroups || lensGroups->empty())
        return;
    lensImageGroup& g = (*lensGroups)[0];
    // The search is limited to strong rectilinear lenses of at most 17 mm whose result still has
    // an RMS of 0.2 or more. A focal length of 3000 pixels at 200 pixels per mm is 15 mm and
    // qualifies.
    if (g.lensType != lensRectilinearStrong || !(g.pixelsPerMm > 0) || g.focal / g.pixelsPerMm > 17.0 ||
        set->rms < 0.2)
        return;
    const double focal = g.focal, lo = g.focalMin, hi = g.focalMax;
    // Sub-ranges need an upper bound above the lower one (a missing lower bound counts as 0).
    const double from = std::max(lo, 0.0);
    if (!(hi > 0.0 && hi > from))
        return;
    const double range = hi - from;

    computeRmsErrors(set);
    double best = set->rms;
    int bestRange = -1;
    // The parts are narrower at the short end. For limits 1000 and 2000 the first runs from 1000
    // to 1060 and starts at 1030, the last from 1580 to 2000 and starts at 1790.
    static constexpr double fractions[6] = {0.0, 0.06, 0.16, 0.32, 0.58, 1.0};
    for (int i = 0; i < 5; ++i) {
        g.focalMin = from + fractions[i] * range;
        g.focalMax = from + fractions[i + 1] * range;
        g.focal = (g.focalMin + g.focalMax) / 2.0;
        // Rollback and cleaning are off, so no trial removes pairs and the RMS values compare over
        // the same set.
        bundleAdjustMain(set, info, callback, match, false, thorough, false);
        computeRmsErrors(set);
        // best still holds the lowest value of the earlier runs here, the first alignment
        // included, so it may be updated only after this test.
        if (set->rms < best)
            bestRange = i;
        best = std::min(best, set->rms);
    }
    if (bestRange < 0) {
        g.focalMin = lo;
        g.focalMax = hi;
        g.focal = focal;
    } else {
        g.focalMin = from + fractions[bestRange] * range;
        g.focalMax = from + fractions[bestRange + 1] * range;
        g.focal = (g.focalMin + g.focalMax) / 2.0;
    }
    // The images still carry the poses of the fifth trial, so the alignment is run again with the
    // chosen range, or with the original one when no trial was better.
    bundleAdjustMain(set, info, callback, match, false, thorough, false);
    computeRmsErrors(set);
    // The group gets back the focal length and limits it came with; the narrowed range served only
    // the solves.
    g.focal = focal;
    g.focalMin = lo;
    g.focalMax = hi;
}

} // namespace cbl::VXRegistration
