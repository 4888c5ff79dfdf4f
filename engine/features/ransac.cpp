/*
 * Finds the control points of an image pair that agree on one mapping, by fitting a matrix to
 * small random samples and keeping the largest consistent set. MatchingImgPair::ransacFiltration
 * drives it: ransacPasses gives one or two passes, and a new Ransac for each writes inliers and
 * counts straight into the pair. With two passes, the coarse similarity pass narrows the pool that
 * the projective pass draws from, while both test all candidates. Models are fitted and tested on
 * lens-corrected positions, whereas samples are compared and results stored by the original ones.
 * The random state starts from the candidate count, so equal input gives equal results.
 */
#include "engine/features/ransac.h"

#include "engine/features/image_match.h"
#include "engine/features/random_draw.h"
#include "engine/geometry/image_distortion.h"
#include "engine/registration/registration_config.h"

#include <jama/jama_svd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace cbl::VXMatching {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Put into the first matrix element to mark a model as unusable; execute skips models whose first
// element is below -99.
constexpr double kRejected = -100.0;

double radians(double degrees)
{
    return degrees * kPi / 180.0;
}

// Exact comparison works because workingCopy carries the original positions over unchanged,
// whatever the lens correction does to the others.
bool samePositions(const _ControlPointPairExtended& a, const _ControlPointPairExtended& b)
{
    return a.x1Orig == b.x1Orig && a.y1Orig == b.y1Orig && a.x2Orig == b.x2Orig && a.y2Orig == b.y2Orig;
}

bool samePositions(const _ControlPointPair& stored, const _ControlPointPairExtended& sample)
{
    return stored.x1 == sample.x1Orig && stored.y1 == sample.y1Orig && stored.x2 == sample.x2Orig &&
           stored.y2 == sample.y2Orig;
}

// Only x1 to y2 are corrected, and only when both lenses are given; the Orig fields keep the
// stored position for comparing and for record.
_ControlPointPairExtended workingCopy(const _ControlPointPair& p, const VXRegistration::ImageDistortion* lens1,
                                      const VXRegistration::ImageDistortion* lens2, double focal1, double focal2,
                                      const tpoint& size1, const tpoint& size2)
{
    _ControlPointPairExtended w;
    w.x1 = w.x1Orig = p.x1;
    w.y1 = w.y1Orig = p.y1;
    w.x2 = w.x2Orig = p.x2;
    w.y2 = w.y2Orig = p.y2;
    w.angle1 = p.angle1;
    w.angle2 = p.angle2;
    w.error = p.error;
    std::memcpy(w.flagBytes, &p.flags, sizeof w.flagBytes);
    w.weight = p.weight;
    if (lens1 && lens2) {
        lens1->applyDistortionAndLensType(w.x1, w.y1, focal1, size1);
        lens2->applyDistortionAndLensType(w.x2, w.y2, focal2, size2);
    }
    return w;
}

// Undoes workingCopy by writing the original positions, so inliers are in the same coordinates as
// the candidates.
_ControlPointPair record(const _ControlPointPairExtended& w)
{
    _ControlPointPair p;
    p.x1 = w.x1Orig;
    p.y1 = w.y1Orig;
    p.x2 = w.x2Orig;
    p.y2 = w.y2Orig;
    p.angle1 = w.angle1;
    p.angle2 = w.angle2;
    p.error = w.error;
    std::memcpy(&p.flags, w.flagBytes, sizeof w.flagBytes);
    p.weight = w.weight;
    return p;
}

} // namespace

// Corrects by one full turn, which is enough for the difference of two angles that each lie within
// -pi to pi. A difference of 3.5 becomes about -2.78.
double wrapAngle(double a)
{
    if (a > kPi)
        a -= 2 * kPi;
    if (a < -kPi)
        a += 2 * kPi;
    return a;
}

// The parameter d is the diagonal of the first image, so distance limits grow with the image size.
// Without the settings there is one similarity pass: for 4000 x 3000, d is 5000 and the limits are
// 75 pixels, 18 degrees and a scale of 1.5.
std::vector<RansacPass> ransacPasses(const _REGISTRATION_CONFIG& c, bool fisheyeSet, double d)
{
    if (!c.useRansacSettings)
        return {{false, c.ransacIterations, 0.015 * d, kPi / 10, 1.5, 0.0}};
    RansacPass fine;
    fine.projective = true;
    fine.iterations = fisheyeSet ? c.ransacIterationsFineCircular : c.ransacIterationsFine;
    fine.maxDistance = (fisheyeSet ? c.ransacThresholdCircular : c.ransacThreshold) * d;
    fine.maxAngle = radians(fisheyeSet ? c.ransacAngleCircular : c.ransacAngle);
    fine.perspectiveBound = fisheyeSet ? c.ransacFactorCircular : c.ransacFactor;
    if (c.ransacSinglePass)
        return {fine};
    // The coarse pass stays a similarity and has wide limits, since it only has to thin out the
    // pool. At d = 5000 it allows 150 pixels, or 200 with the fisheye setting.
    RansacPass coarse;
    coarse.iterations = c.ransacIterations;
    coarse.maxDistance = (fisheyeSet ? 0.04 : 0.03) * d;
    coarse.maxAngle = radians(fisheyeSet ? 76.0 : 36.0);
    coarse.maxScale = fisheyeSet ? 4.0 : 2.0;
    return {coarse, fine};
}

// The optional check asks for 60 percent of what pairAccepted wants. At an overlap of 100 that is
// 16.2, so 16 inliers fail and 17 pass. Three or fewer fail in either case, because a projective
// sample takes four.
bool firstPassTooWeak(int inliers, int overlap, bool checkFirstPass)
{
    return inliers <= 3 || (checkFirstPass && (0.22 * overlap + 5) * 0.6 > inliers);
}

Ransac::Ransac(_ControlPointPair* evalSet, int nEval, _ControlPointPair* pool, int nPool, _ControlPointPair* out,
               int* outCount, int* outOverlap, int width, int height, bool projective)
    : projective(projective), dlt(9, 9, 0.0), svdV(9, 9, 0.0), nEval(std::max(nEval, 0)), evalSet(evalSet),
      pool(pool), nPool(std::max(nPool, 0)), outCount(outCount), outOverlap(outOverlap), out(out), width(width),
      height(height)
{
    // Room for at least four samples is needed even with fewer candidates, because a projective
    // draw fills four. These two arrays are owned here; the pointers passed in are only borrowed.
    samples = new _ControlPointPairExtended[size_t(std::max(this->nEval, 4))];
    current = new _ControlPointPairExtended[size_t(std::max(this->nEval, 1))];
}

Ransac::~Ransac()
{
    delete[] samples;
    delete[] current;
}

double Ransac::similarityScale(const Model3x3& m)
{
    // The first column holds scale times cosine and scale times sine, so its length is the scale.
    return std::hypot(m[0], m[3]);
}

// Maps image 2 onto image 1 so that both sample points fit exactly. Points 200 pixels apart in
// image 1 and 100 in image 2 give a scale of 2.
Model3x3 Ransac::instantiateSimilarityModel(const _ControlPointPairExtended& a, const _ControlPointPairExtended& b,
                                            double* rotation)
{
    const double d1x = b.x1 - a.x1, d1y = b.y1 - a.y1;
    const double d2x = b.x2 - a.x2, d2y = b.y2 - a.y2;
    const double l1 = std::hypot(d1x, d1y), l2 = std::hypot(d2x, d2y);
    if (l1 < 0.1 || l2 < 0.1)
        return {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const double s = l1 / l2;
    const double theta = std::atan2(d1y, d1x) - std::atan2(d2y, d2x);
    const double c = s * std::cos(theta), sn = s * std::sin(theta);
    *rotation = (wrapAngle(a.angle1 - a.angle2) + wrapAngle(b.angle1 - b.angle2)) / 2;
    return {c, -sn, a.x1 - (c * a.x2 - sn * a.y2), sn, c, a.y1 - (sn * a.x2 + c * a.y2), 0, 0, 1};
}

// Maps image 1 onto image 2, the opposite direction to the similarity. Solves the linear equations
// of four point pairs in normalised coordinates, then converts the matrix back to pixels.
Model3x3 Ransac::instantiateProjectiveModel(_ControlPointPairExtended* s, double perspectiveBound, double* rotation)
{
    double c1x = 0, c1y = 0, c2x = 0, c2y = 0;
    for (int i = 0; i < 4; ++i) {
        c1x += s[i].x1, c1y += s[i].y1, c2x += s[i].x2, c2y += s[i].y2;
    }
    c1x /= 4, c1y /= 4, c2x /= 4, c2y /= 4;
    double d1 = 0, d2 = 0;
    for (int i = 0; i < 4; ++i) {
        d1 += std::hypot(s[i].x1 - c1x, s[i].y1 - c1y);
        d2 += std::hypot(s[i].x2 - c2x, s[i].y2 - c2y);
    }
    d1 /= 4, d2 /= 4;
    // Brings the mean distance from the centre to the square root of 2, which keeps the equations
    // well conditioned. Coinciding points have no spread, so the factor stays 1 instead of
    // dividing by zero.
    const double k1 = std::fabs(d1) > 1e-7 ? std::sqrt(2.0) / d1 : 1.0;
    const double k2 = std::fabs(d2) > 1e-7 ? std::sqrt(2.0) / d2 : 1.0;

    for (int i = 0; i < 4; ++i) {
        const double u = k1 * (s[i].x1 - c1x), v = k1 * (s[i].y1 - c1y);
        const double u2 = k2 * (s[i].x2 - c2x), v2 = k2 * (s[i].y2 - c2y);
        // Each point pair gives two equations, one for y and one for x in image 2, with the
        // denominator multiplied out.
        const double even[9] = {0, 0, 0, -u, -v, -1, v2 * u, v2 * v, v2};
        const double odd[9] = {u, v, 1, 0, 0, 0, -u2 * u, -u2 * v, -u2};
        for (int j = 0; j < 9; ++j) {
            dlt[2 * i][j] = even[j];
            dlt[2 * i + 1][j] = odd[j];
        }
    }
    // Four pairs fill only eight rows. The zero row makes the matrix square, because JAMA's SVD
    // expects at least as many rows as columns, and adds no condition.
    for (int j = 0; j < 9; ++j)
        dlt[8][j] = 0.0;
    JAMA::SVD<double> svd(dlt);
    svd.getV(svdV);
    double h[9];
    // Singular values come in descending order, so the last column of V belongs to the smallest
    // and solves the equations best.
    for (int j = 0; j < 9; ++j)
        h[j] = svdV[j][8];

    Model3x3 H;
    // Takes the centring and scaling out again. The common factor 2 cancels in mapped positions
    // but does count in the range test on w below.
    H[6] = 2 * k1 * h[6];
    H[7] = 2 * k1 * h[7];
    H[8] = 2 * (h[8] - k1 * c1x * h[6] - k1 * c1y * h[7]);
    for (int r = 0; r < 2; ++r) {
        const double c2r = r == 0 ? c2x : c2y;
        double* row = &H[size_t(3 * r)];
        row[0] = 2 * k1 * (h[3 * r] / k2 + c2r * h[6]);
        row[1] = 2 * k1 * (h[3 * r + 1] / k2 + c2r * h[7]);
        row[2] = 2 * (h[3 * r + 2] / k2 + c2r * h[8]) - c1x * row[0] - c1y * row[1];
    }

    for (int i = 0; i < 4; ++i) {
        // The denominator must stay between 1 / perspectiveBound and perspectiveBound at each
        // sample point: with a bound of 2, between 0.5 and 2. This drops strong perspective as
        // well as zero or negative values.
        const double w = H[6] * s[i].x1 + H[7] * s[i].y1 + H[8];
        if (w < 1.0 / perspectiveBound || w > perspectiveBound) {
            H[0] = kRejected;
            return H;
        }
    }
    double a[4], sum = 0, hi = -1000, lo = 1000;
    for (int i = 0; i < 4; ++i) {
        a[i] = wrapAngle(s[i].angle1 - s[i].angle2);
        sum += a[i];
        hi = std::max(hi, a[i]);
        lo = std::min(lo, a[i]);
    }
    *rotation = sum / 4;
    // True matches turn by about the same angle. With maxAngle at 20 degrees, a sample whose turns
    // differ by more than 30 is rejected.
    if (std::fabs(wrapAngle(hi - lo)) > 1.5 * maxAngle)
        H[0] = kRejected;
    return H;
}

// Each iteration draws a sample, fits a model, counts the candidates that agree and replaces the
// stored result if it is better. Results go to the caller's arrays, and out needs room for nEval
// records.
void Ransac::execute(int iterations, double maxDist, double maxAng, double maxScale, double perspectiveBound,
                     VXRegistration::ImageDistortion* lens1, VXRegistration::ImageDistortion* lens2, double focal1,
                     double focal2, tpoint& size1, tpoint& size2)
{
    // The counts are cleared before the checks, so an early return or a run without a usable model
    // reports no inliers.
    if (outCount)
        *outCount = 0;
    if (outOverlap)
        *outOverlap = 0;
    // Four pool records are required even for a similarity, which draws two.
    if (nPool < 4 || !pool || !evalSet || !out || !outCount || !outOverlap)
        return;
    maxDistance = maxDist;
    maxAngle = maxAng;
    bestCount = 0;
    bestMean = 10000000.0;
    seed = uint32_t(nEval);
    // Correcting just one image would mix two kinds of coordinates, so a single lens model is
    // dropped.
    if (!lens1 || !lens2)
        lens1 = lens2 = nullptr;

    // Lens correction is the costly part of a working copy: once per record, not per draw.
    std::vector<_ControlPointPairExtended> evalWork(static_cast<size_t>(nEval));
    for (int e = 0; e < nEval; ++e)
        evalWork[size_t(e)] = workingCopy(evalSet[e], lens1, lens2, focal1, focal2, size1, size2);
    std::vector<_ControlPointPairExtended> poolOwn;
    const _ControlPointPairExtended* poolWork = evalWork.data();
    // When the pool is the candidate array itself, its working copies are shared. poolWork then
    // points into evalWork, which must not be resized afterwards; both use the same index as pool.
    if (pool != evalSet || nPool > nEval) {
        poolOwn.resize(size_t(nPool));
        for (int p = 0; p < nPool; ++p)
            poolOwn[size_t(p)] = workingCopy(pool[p], lens1, lens2, focal1, focal2, size1, size2);
        poolWork = poolOwn.data();
    }

    // The orientation difference of each record, wrapped once.
    std::vector<double> turn(evalWork.size());
    for (size_t e = 0; e < evalWork.size(); ++e)
        turn[e] = wrapAngle(evalWork[e].angle1 - evalWork[e].angle2);
    std::vector<int> chosen(static_cast<size_t>(std::max(nEval, 4)));

    const int k = projective ? 4 : 2;
    const double lowW = 1.0 / perspectiveBound;
    for (int it = 0; it < iterations; ++it) {
        nSamples = k;
        for (int s = 0; s < k; ++s) {
            uint32_t index = randomDraw(seed) % uint32_t(nPool);
            const auto repeats = [&](uint32_t i) {
                for (int t = 0; t < s; ++t)
                    if (samePositions(pool[i], samples[t]))
                        return true;
                return false;
            };
            // Redraws when the position was already drawn, at most 20 times for a similarity and
            // 40 for a projective model. The limit ends the loop when the pool holds too few
            // different positions.
            for (int redraw = 0; redraw < 10 * k && repeats(index); ++redraw)
                index = randomDraw(seed) % uint32_t(nPool);
            samples[s] = poolWork[index];
        }

        if (projective) {
            // A bound below 1 leaves no value between its inverse and itself, so no model could
            // pass.
            if (perspectiveBound < 1.0)
                continue;
            model = instantiateProjectiveModel(samples, perspectiveBound, &rotation);
            if (model[0] < -99.0)
                continue;
        } else {
            model = instantiateSimilarityModel(samples[0], samples[1], &rotation);
            const double scale = similarityScale(model);
            // Limits enlargement and reduction alike: a maxScale of 1.5 allows scales from about
            // 0.67 to 1.5. The test against 0.01 comes before the division, so a scale of zero is
            // not divided by.
            if (model[0] < -99.0 || scale < 0.01 || scale > maxScale || 1.0 / scale > maxScale)
                continue;
        }

        // A sample drawn twice (a tiny pool) enters once, so the list never outgrows nEval.
        // Inliers are kept as indices (samples as -1 - s) and copied only for a new best.
        int l = 0;
        for (int s = 0; s < k && l < nEval; ++s) {
            bool repeated = false;
            for (int t = 0; t < s; ++t)
                repeated = repeated || samePositions(samples[s], samples[t]);
            if (!repeated)
                chosen[size_t(l++)] = -1 - s;
        }
        double sum = 0.0;
        int overlap = 0;
        const Model3x3& m = model;
        const double maxDistance2 = maxDistance * maxDistance;
        for (int e = 0; e < nEval; ++e) {
            bool isSample = false;
            // Samples are already in the list. Comparing positions also skips candidates that
            // merely repeat a sample's position.
            for (int s = 0; s < k && !isSample; ++s)
                isSample = samePositions(evalSet[e], samples[s]);
            if (isSample)
                continue;
            const _ControlPointPairExtended& c = evalWork[size_t(e)];
            double px, py, d2;
            bool possible = true;
            if (projective) {
                // A w of zero may give infinite or undefined positions here, but it lies below
                // lowW, so the candidate cannot become an inlier.
                const double w = m[6] * c.x1 + m[7] * c.y1 + m[8];
                px = (m[0] * c.x1 + m[1] * c.y1 + m[2]) / w;
                py = (m[3] * c.x1 + m[4] * c.y1 + m[5]) / w;
                d2 = (px - c.x2) * (px - c.x2) + (py - c.y2) * (py - c.y2);
                possible = !(w < lowW || w > perspectiveBound);
            } else {
                px = m[0] * c.x2 + m[1] * c.y2 + m[2];
                py = m[3] * c.x2 + m[4] * c.y2 + m[5];
                d2 = (px - c.x1) * (px - c.x1) + (py - c.y1) * (py - c.y1);
            }
            // An inlier must land close enough and also turn by about the same angle as the
            // sample. Comparing squares leaves the root to the inliers alone.
            const bool inlier = possible && d2 < maxDistance2 &&
                                std::fabs(wrapAngle(turn[size_t(e)] - rotation)) < maxAngle;
            if (inlier) {
                if (l < nEval) {
                    chosen[size_t(l++)] = e;
                    sum += std::sqrt(d2);
                }
            } else if (0 <= px && px < width && 0 <= py && py < height) {
                // Counts outliers that the model places inside width x height, where a match was
                // to be expected. With 30 inliers and 70 such points the reported overlap is 100,
                // which pairAccepted weighs the inliers against.
                ++overlap;
            }
        }

        // Fewer than four inliers never make a result, whichever model is used.
        if (l < 4 || l < bestCount)
            continue;
        const double mean = sum / l;
        // More inliers win, and equal counts go to the smaller mean distance. With 40 inliers, a
        // mean of 3.1 replaces 3.5, but neither replaces 41. Samples count in l but add no
        // distance to the sum.
        if (!(l > bestCount || mean < bestMean))
            continue;
        bestCount = l;
        bestMean = mean;
        bestModel = model;
        // Copied at once because the next iteration overwrites samples. The new count is never
        // below the previous best, so no older record remains among the first l.
        for (int i = 0; i < l; ++i) {
            // Negative entries stand for samples: -1 is samples[0] and -2 is samples[1].
            const int index = chosen[size_t(i)];
            current[i] = index < 0 ? samples[-1 - index] : evalWork[size_t(index)];
            out[i] = record(current[i]);
        }
        *outCount = l;
        *outOverlap = l + overlap;
    }
}

void MatchingImgPair::ransacFiltration(bool checkFirstPass, bool fisheyeSet, _REGISTRATION_CONFIG& config)
{
    if (!candidates || !inliers)
        return;
    // Every pass may write up to one inlier per candidate.
    if (inlierCapacity < numCandidates) {
        // The larger array is filled before the old one is deleted, so a failed allocation leaves
        // the pair as it was.
        auto grown = std::make_unique<_ControlPointPair[]>(size_t(numCandidates));
        std::copy(inliers, inliers + std::clamp(numInliers, 0, inlierCapacity), grown.get());
        delete[] inliers;
        inliers = grown.release();
        inlierCapacity = numCandidates;
    }
    const std::vector<RansacPass> passes = ransacPasses(config, fisheyeSet, std::hypot(size1.x, size1.y));
    // Each pass tests all candidates; only the pool for drawing samples differs. A candidate lost
    // in the coarse pass can therefore return as an inlier of the fine one.
    const auto run = [&](const RansacPass& pass, _ControlPointPair* pool, int nPool) {
        Ransac ransac(candidates, numCandidates, pool, nPool, inliers, &numInliers, &numOverlap, size1.x,
                      size1.y, pass.projective);
        ransac.execute(pass.iterations, pass.maxDistance, pass.maxAngle, pass.maxScale, pass.perspectiveBound,
                       distortion1, distortion2, focal1, focal2, size1, size2);
    };
    run(passes[0], candidates, numCandidates);
    if (passes.size() < 2)
        return;
    // A count of zero makes pairAccepted refuse the pair later, and the costlier projective pass
    // is saved.
    if (firstPassTooWeak(numInliers, numOverlap, checkFirstPass)) {
        numInliers = 0;
        return;
    }
    const int n = numInliers;
    // The fine pass writes into inliers and resets numInliers while it draws from the coarse
    // result, so both the records and their count are copied first.
    auto firstInliers = std::make_unique<_ControlPointPair[]>(size_t(std::max(numCandidates, n)));
    std::copy(inliers, inliers + n, firstInliers.get());
    // The coarse result is no fallback: if no projective model holds, the pair ends with no
    // inliers.
    run(passes[1], firstInliers.get(), n);
}

} // namespace cbl::VXMatching
