// The focal-length scan by image comparison: the pair with the widest overlap is searched
// again at many focal lengths, and the one whose warped overlap matches best is kept.
#include "engine/document/global_config.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_options.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/singlerow/global_align.h"
#include "engine/singlerow/image_compare.h"
#include "engine/singlerow/sr_host.h"
#include "engine/singlerow/turned_warp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <string>

namespace cbl::singlerow {

namespace {

constexpr double kMinRatio = 0.18;
constexpr int kYes = 16384;
constexpr int kTurnSteps = 4;     // whole degrees either way of level
constexpr double kMaxTurn = 4.0;  // degrees; a hand-held row turns by a few
constexpr double kTurnLeash = 1.5; // degrees the turn may move from the one found at the start
constexpr double kTurnStep = 0.25; // degrees of one move of the turn
constexpr int kTurnMoves = 2;     // moves of the turn per focal step

// Whole-image colour spread, the switch between plain and spread scores.
double contrastOf(PanoImage* image)
{
    Histogram hist(image);
    _CircularCrop none;
    hist.calculate(none, nullptr);
    return hist.red.deviation + hist.green.deviation + hist.blue.deviation;
}

// A copy of image warped with focal (no lens, no vignetting, corners tracked), its rows
// reported to the host; image itself is untouched.
std::unique_ptr<PanoImage> warpedCopy(PanoImage* image, const _panoconfig* settings, double focal)
{
    auto copy = std::make_unique<PanoImage>(image);
    copy->copyStateFrom(*image);
    GlobalAlign::focal_correction(copy.get(), settings, focal, 0.0, nullptr, 0.0, 0.0, nullptr, true, true,
                                  hostProgress);
    return copy;
}

// The best place of one comparison in the window: its score, column step and row.
struct Trial {
    double score = 196608.0;
    int dx = 0;
    int y = 0;
    bool ran = false;
};

// The coarse, embossed pair of the scan with the overlap found at the start focal length.
struct CoarsePair {
    PanoImage* a;
    PanoImage* b;
    const _panoconfig* settings;
    int overlap; // columns of b over a
    int offset;  // rows b lies below a

    bool spread;

    // Both images warped with focal and turned by turn (a by half the roll one way, b the
    // other), compared in the window of columns low ... high (moved by drift) and three rows
    // around the offset; the lowest score and where it lies. Not run when the overlap is at
    // most one column.
    Trial compare(double focal, PairTurn turn, int low, int high, int drift) const
    {
        return compare(focal, turn, low, high, drift, offset - 1, offset + 1);
    }
    // The same over rows firstRow ... lastRow.
    Trial compare(double focal, PairTurn turn, int low, int high, int drift, int firstRow, int lastRow) const
    {
        Trial t;
        if (overlap <= 1)
            return t;
        // Only the columns the comparisons read: a's from the window's leftmost place (which
        // may lie left of a) to its right edge, b's as many from its left edge.
        const int w = turnedWarpWidth(a, settings, focal);
        const int leftmost = w - overlap + low;
        const auto ac = turnedWarpCopy(a, settings, focal, {turn.pitch, -turn.roll / 2}, leftmost, w);
        const auto bc = turnedWarpCopy(b, settings, focal, {turn.pitch, turn.roll / 2}, 0, w - leftmost);
        t.ran = true;
        t.y = offset;
        for (int y = firstRow; y <= lastRow; ++y) {
            for (int x = w - overlap + low; x <= w - overlap + high; ++x) {
                if (x >= w - 2)
                    continue;
                const double v = ImageCompare::std_compare(ac.get(), bc.get(), x, y, spread);
                if (v < t.score) {
                    t.score = v;
                    t.dx = x - (w - overlap) - drift;
                    t.y = y;
                }
            }
        }
        return t;
    }
};

int focalSteps(double lower, double upper)
{
    int c = 0;
    for (int f = int(lower); f <= upper; f += f < 80 ? 1 : std::max(1, f / 10))
        ++c;
    return std::max(c, 1);
}

// The pair's turn that fits best at focalLength, searched from pairTurn. A few dozen small
// comparisons: a cancel is seen at the next focal step.
void findTurn(const CoarsePair& pair, double focalLength, int windowLow, int windowHigh, int windowDrift,
              PairTurn& pairTurn)
{
    // Coordinate search, whole degrees first, then quarters around the best.
    struct Search {
        double PairTurn::*member;
        double step;
        int steps;
    };
    const Search searches[] = {{&PairTurn::roll, 1.0, kTurnSteps},  {&PairTurn::pitch, 1.0, kTurnSteps},
                               {&PairTurn::roll, 0.25, 4},          {&PairTurn::pitch, 0.25, 4}};
    double best = pair.compare(focalLength, pairTurn, windowLow, windowHigh, windowDrift).score;
    for (const Search& s : searches) {
        const double centre = pairTurn.*(s.member);
        for (int k = -s.steps; k <= s.steps; ++k) {
            if (k == 0)
                continue;
            PairTurn trial = pairTurn;
            trial.*(s.member) = centre + k * s.step;
            const double score = pair.compare(focalLength, trial, windowLow, windowHigh, windowDrift).score;
            if (score < best) {
                best = score;
                pairTurn.*(s.member) = trial.*(s.member);
            }
        }
    }
}

// The comparison at focal with the turn moved by a quarter of a degree while a neighbouring
// turn fits better (twice at most); turn receives the one that fits best. The turn stays near the
// start one: far from it a turn can trade places with the focal length.
Trial settleTurn(const CoarsePair& pair, double focal, const PairTurn& start, PairTurn& turn, int low, int high,
                 int drift)
{
    Trial best = pair.compare(focal, turn, low, high, drift);
    if (!best.ran)
        return best;
    for (int move = 0; move < kTurnMoves; ++move) {
        const PairTurn around[4] = {{turn.pitch + kTurnStep, turn.roll}, {turn.pitch - kTurnStep, turn.roll},
                                    {turn.pitch, turn.roll + kTurnStep}, {turn.pitch, turn.roll - kTurnStep}};
        // A small turn moves the overlap by a pixel at most: the neighbours are compared
        // around the best place only.
        const int column = drift + best.dx;
        const int firstColumn = std::max(low, column - 1), lastColumn = std::min(high, column + 1);
        const int firstRow = std::max(pair.offset - 1, best.y - 1), lastRow = std::min(pair.offset + 1, best.y + 1);
        // The four neighbours are independent: one worker each.
        Trial trials[4];
        const LoopBody body = [&](int i, void*) {
            if (std::fabs(around[i].pitch) > kMaxTurn || std::fabs(around[i].roll) > kMaxTurn ||
                std::fabs(around[i].pitch - start.pitch) > kTurnLeash ||
                std::fabs(around[i].roll - start.roll) > kTurnLeash)
                return;
            trials[i] = pair.compare(focal, around[i], firstColumn, lastColumn, drift, firstRow, lastRow);
        };
        ComputeParallel::forBlocks(0, 4, 4, body, nullptr);
        int chosen = -1;
        for (int i = 0; i < 4; ++i) {
            if (trials[i].ran && trials[i].score < best.score) {
                best = trials[i];
                chosen = i;
            }
        }
        if (chosen < 0)
            break;
        turn = around[chosen];
    }
    return best;
}

} // namespace

bool OldSingleRowAlign::RefineFocalLength(InputImages& images, int first, int last, bool, bool)
{
    _panoconfig& s = *settings;
    const double programFocal = programFocalLength();
    if (s.focalMode == 2) {
        s.focalLength = s.manualFocalLength;
        return true;
    }
    const int count = int(images.size());
    first = std::max(first, 0);
    last = std::min(last, count - 1);
    if (last <= first)
        return true;

    // Pair choice, on warped copies so the sources stay as they are.
    const int n = last - first + 1;
    const int mid = first + (last - first) / 2;
    double f0 = s.focalMode == 0 ? programFocal : s.manualFocalLength;
    int chosen = -1;
    double bestRatio = -1.0;
    for (int i = 0; i <= n / 3; ++i) {
        const int o = i % 2 == 0 ? mid - i / 2 : mid + (i + 1) / 2;
        if (o < 0 || o + 1 >= count)
            break;
        PanoImage* left = images[size_t(o)]->workImage;
        PanoImage* right = images[size_t(o) + 1]->workImage;
        if (!left || !right || !left->hasPixels() || !right->hasPixels())
            continue;
        std::unique_ptr<PanoImage> copies[2];
        for (int k = 0; k < 2; ++k) {
            PanoImage* source = k == 0 ? left : right;
            hostStatus(QCoreApplication::translate("PanoramaSingleRow", "Bild %1 verformen...")
                           .arg(o + k + 1).toStdWString().c_str());
            if (source->warped) {
                copies[k] = std::make_unique<PanoImage>(source);
                copies[k]->copyStateFrom(*source);
            } else {
                copies[k] = warpedCopy(source, settings, f0);
            }
            if (hostCanceled())
                return false;
        }
        hostStatus(QCoreApplication::translate("PanoramaSingleRow", "Überlappung Bild %1 und %2 suchen...")
                       .arg(o + 1).arg(o + 2).toStdWString().c_str());
        alignImage(copies[0].get(), copies[1].get(), true);
        right->overlapWidth = copies[1]->overlapWidth;
        right->verticalOffset = copies[1]->verticalOffset;
        if (hostCanceled())
            return false;
        const int minWidth = std::min(copies[0]->width, copies[1]->width);
        const double ratio = minWidth > 0 ? double(right->overlapWidth) / minWidth : 0.0;
        if (100 * int64_t(right->overlapWidth) > 18 * int64_t(minWidth)) {
            chosen = o;
            bestRatio = ratio;
            break;
        }
        if (ratio > bestRatio) {
            bestRatio = ratio;
            chosen = o;
        }
    }
    // Images warped before the scan go back to their sources.
    for (int i = first; i <= last; ++i) {
        PanoImage* image = images[size_t(i)]->workImage;
        if (image && image->warped && image->reload(image->fileInfo.backup, nullptr))
            image->warped = false;
    }
    if (bestRatio < kMinRatio) {
        const std::wstring question =
            QCoreApplication::translate("PanoramaSingleRow", "Nur sehr kleine Überlappungen gefunden!\nTrotzdem "
                                                             "versuchen Brennweite zu bestimmen?").toStdWString();
        const std::wstring title = QCoreApplication::translate("PanoramaSingleRow", "Achtung").toStdWString();
        const int answer =
            panoInterface.messageBoxQuestion ? panoInterface.messageBoxQuestion(question.c_str(), title.c_str()) : 0;
        if (answer != kYes)
            return true;
    }
    if (chosen < 0)
        return true;
    PanoImage* A = images[size_t(chosen)]->workImage;
    PanoImage* B = images[size_t(chosen) + 1]->workImage;

    lowerFocal = 10.0;
    upperFocal = 280.0;
    if (!s.horizonFlag)
        lowerFocal = 10.0 + 30.0 * std::fabs(0.5 - s.horizonPos);
    if (s.focalMode == 1) {
        f0 = std::clamp(s.manualFocalLength, lowerFocal, 280.0);
        s.manualFocalLength = f0;
        lowerFocal = std::max(lowerFocal, double(int(f0 - f0 * s.focalTolerance / 100.0)));
        upperFocal = std::min(280.0, double(int(f0 + f0 * s.focalTolerance / 100.0)));
    } else {
        f0 = programFocal;
        upperFocal = 280.0;
    }
    if (B->overlapWidth == 0)
        return true;

    int m = std::min({A->width, A->height, B->width, B->height});
    int scale = 1;
    const int minSide = std::max(1, globalConfig.stitch.focalRefineMinSize);
    while (m / 2 >= minSide) {
        m /= 2;
        scale *= 2;
    }
    std::unique_ptr<PanoImage> a, b;
    try {
        a.reset(A->scale(scale));
        b.reset(B->scale(scale));
    } catch (const std::bad_alloc&) {
        return true;
    }
    const bool spread = contrastOf(a.get()) + contrastOf(b.get()) > 260.0;
    a->emboss();
    b->emboss();
    a->mode = b->mode = modeBilinear; // set once: the trial warps read the pair from several workers
    const CoarsePair coarse{a.get(), b.get(), settings, B->overlapWidth / scale, B->verticalOffset / scale, spread};
    bestScore = 1e10;
    bestFocal = -1.0;
    hostStatus(QT_TRANSLATE_NOOP("PanoramaSingleRow", "Brennweite abschätzen..."));

    // The pair's turn first, at the start focal length: with it the shift search compares
    // like with like, so the focal length that fits best is the true one.
    bool cancelled = false;
    PairTurn startTurn;
    if (coarse.overlap > 1)
        findTurn(coarse, f0, -5, 5, 0, startTurn);
    PairTurn turn = startTurn;
    pairTurn = startTurn;

    const int c = focalSteps(lowerFocal, upperFocal);
    int step = 0;
    for (pass = 0; pass < 3 && !cancelled; ++pass) {
        if (pass <= 1) {
            passStart = f0;
            passEnd = pass == 0 ? lowerFocal : upperFocal;
            low = -5;
            high = 5;
            drift = 0;
            turn = startTurn;
        } else {
            // No step has been scored: there is no bracket to refine.
            if (bestFocal < 0)
                continue;
            turn = pairTurn;
            passStart = std::max(bracketLow, lowerFocal);
            passEnd = std::min(bracketHigh, upperFocal);
            if (passStart == passEnd)
                continue;
            low = bestLow;
            high = bestHigh;
            drift = bestDrift;
        }
        const bool up = passEnd >= passStart;
        for (focal = passStart; up ? focal <= passEnd : focal >= passEnd;) {
            if (pass <= 1)
                hostProgress(step++, c + c / 10);
            else
                hostProgress(int(focal - passStart + c), int(passEnd - passStart + c));
            Trial t;
            try {
                t = settleTurn(coarse, focal, startTurn, turn, low, high, drift);
            } catch (const std::bad_alloc&) {
                break;
            }
            if (t.ran) {
                low += t.dx;
                high += t.dx;
                drift += t.dx;
                if (t.score < bestScore) {
                    bestScore = t.score;
                    bestFocal = focal;
                    bestLow = low;
                    bestHigh = high;
                    bestDrift = drift;
                    bestColumnOffset = t.dx;
                    bestRowOffset = t.y;
                    pairTurn = turn;
                    const double half = focal >= 80 && pass <= 1 ? focal / 40.0 : 0.5;
                    bracketLow = focal - half;
                    bracketHigh = focal + half;
                }
            }
            if (hostCanceled()) {
                cancelled = true;
                break;
            }
            double delta;
            if (pass <= 1)
                delta = focal >= 80 ? focal / 20.0 : 1.0;
            else
                delta = std::max((passEnd - passStart) / 10.0 * (up ? 1 : -1), 0.25);
            focal += up ? std::fabs(delta) : -std::fabs(delta);
        }
    }
    // Every step skipped: the focal length and the mode the rest of the system relies on stay.
    if (std::isfinite(bestFocal) && bestFocal > 0.0) {
        s.focalLength = bestFocal;
        s.distortionValue = 0;
        s.savedFocalMode = s.focalMode;
        s.focalMode = 2;
    }
    return true;
}

} // namespace cbl::singlerow
