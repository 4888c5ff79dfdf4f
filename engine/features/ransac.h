#pragma once
// RANSAC over the candidate control points of one image pair: a similarity drawn from two
// points or a homography drawn from four, tested on every candidate, lens-corrected when the
// pair carries both lens models.
#include "common/geometry_types.h"
#include "engine/features/control_point_pair.h"

#include <tnt/tnt_array2d.h>

#include <array>
#include <cstdint>
#include <vector>

struct _REGISTRATION_CONFIG;

namespace cbl::VXRegistration {
class ImageDistortion;
}

namespace cbl::VXMatching {

// Working copy of one control point: the record's values, then its positions as the
// candidate holds them (x1 .. y2 may be lens-corrected).
struct _ControlPointPairExtended {
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    double angle1 = 0.0;
    double angle2 = 0.0;
    double error = 0.0;
    uint8_t flagBytes[8] = {}; // flags, onHull and the spare bytes, carried unread
    double weight = 0.0;
    double x1Orig = 0.0;
    double y1Orig = 0.0;
    double x2Orig = 0.0;
    double y2Orig = 0.0;
};
static_assert(sizeof(_ControlPointPairExtended) == 13 * 8);

using Model3x3 = std::array<double, 9>; // row-major

// Adds or subtracts one turn so that an angle difference lies in [-pi, pi].
double wrapAngle(double a);

// One pass of the pair filter.
struct RansacPass {
    bool projective = false;
    int iterations = 0;
    double maxDistance = 0.0; // pixels
    double maxAngle = 0.0;    // radians
    double maxScale = 0.0;    // similarity only
    double perspectiveBound = 0.0; // homography only
};

// The passes the pair filter runs for a first image of that diagonal. With two passes the
// first is the similarity whose inliers seed the second.
std::vector<RansacPass> ransacPasses(const _REGISTRATION_CONFIG& config, bool fisheyeSet, double diagonal);

// Whether the similarity pass found too little support for the homography pass to run.
bool firstPassTooWeak(int inliers, int overlap, bool checkFirstPass);

class Ransac {
public:
    bool projective = false;
    TNT::Array2D<double> dlt;
    TNT::Array2D<double> svdV;
    uint32_t seed = 0;
    Model3x3 model{1, 0, 0, 0, 1, 0, 0, 0, 1};
    double rotation = 0.0; // mean orientation difference of the model's samples, radians
    double maxDistance = 0.0;
    double maxAngle = 0.0;
    int32_t bestCount = 0;
    double bestMean = 0.0;
    Model3x3 bestModel{1, 0, 0, 0, 1, 0, 0, 0, 1};
    int32_t nEval = 0;
    _ControlPointPair* evalSet = nullptr; // not owned
    _ControlPointPair* pool = nullptr;    // not owned
    int32_t nPool = 0;
    int32_t nSamples = 0;
    _ControlPointPairExtended* samples = nullptr; // owned, nEval records
    _ControlPointPairExtended* current = nullptr; // owned, nEval records
    int32_t* outCount = nullptr;
    int32_t* outOverlap = nullptr;
    _ControlPointPair* out = nullptr; // capacity at least nEval
    int32_t width = 0;  // first image
    int32_t height = 0;

    Ransac(_ControlPointPair* evalSet, int nEval, _ControlPointPair* pool, int nPool, _ControlPointPair* out,
           int* outCount, int* outOverlap, int width, int height, bool projective);
    Ransac(const Ransac&) = delete;
    Ransac& operator=(const Ransac&) = delete;
    virtual ~Ransac();

    // Runs every iteration and leaves the best model's inliers (uncorrected positions) in out.
    void execute(int iterations, double maxDistance, double maxAngle, double maxScale, double perspectiveBound,
                 VXRegistration::ImageDistortion* lens1, VXRegistration::ImageDistortion* lens2, double focal1,
                 double focal2, tpoint& size1, tpoint& size2);

    // Normalised DLT homography from four working copies, first image to second. A first
    // entry of -100 rejects it: a sample maps outside the perspective bound, or (rotation
    // written) the samples' orientation differences spread over more than 1.5 maxAngle.
    Model3x3 instantiateProjectiveModel(_ControlPointPairExtended* samples, double perspectiveBound,
                                        double* rotation);
    // Similarity from two working copies, second image to first; the identity while either
    // image's two points lie closer than 0.1 pixel (rotation then unchanged).
    static Model3x3 instantiateSimilarityModel(const _ControlPointPairExtended& a,
                                               const _ControlPointPairExtended& b, double* rotation);
    // Scale of a similarity model.
    static double similarityScale(const Model3x3& m);
};

} // namespace cbl::VXMatching
