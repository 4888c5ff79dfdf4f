#pragma once
// Every tunable number of automatic alignment. One program-wide instance, GlobalRegConfig, holds
// the defaults from the start (InitRegistrationConfig writes them again); each multi-row document keeps its own copy and rewrites it with a
// quality preset. The record never leaves the process (no file, no plug-in), so it is copied by
// plain assignment and its layout is free.
#include <cstdint>

struct _REGISTRATION_CONFIG {
    // Detection
    int32_t detectorKind;          // 0: Hessian detector, float descriptors; 1: binary detector
    int32_t hessianImageSize;      // longer side the Hessian detector scales down to (never up)
    int32_t binaryImageSize;       // the same for the binary detector
    double hessianThreshold;       // minimum response of a Hessian keypoint
    int32_t hessianStep;           // pixel step of the response grid
    int32_t featureBudget;         // features the binary detector keeps per image
    int32_t gridCells;             // Hessian thinning uses gridCells x gridCells cells
    int32_t featuresPerCell;       // strongest Hessian keypoints kept per thinning cell

    // Matching
    int32_t minTreeChecks;         // tree search visits 8 % of all features, masked included,
    int32_t maxTreeChecks;         //   clamped to [minTreeChecks, maxTreeChecks]
    int32_t maxPointsPerPair;      // control points a pair keeps after RANSAC and re-matching
    double maxDescriptorDistance;  // float-descriptor neighbours recorded only below this
    double guidedMaxDistance;      // guided re-matching: accepted distance
    double ratioLimit;             // float matches: nearest / second-nearest limit
    double guidedRatioLimit;       // guided re-matching: best / second-best limit
    int32_t maxHammingDistance;    // binary descriptors match below this distance
    double binaryRatioLimit;       // binary matches: ratio limit

    // Keypoint refinement
    double minRefinedResponse;     // |refined response| below this drops the keypoint
    double edgeRatio;              // edge-response limit r: drop at (r + 1)^2 / r or more
    double maxSubpixelOffset;      // drop when the x, y or scale offset exceeds this

    // Pair filter; the first pass's threshold, angle and factors are built in
    bool useRansacSettings;        // false: one pass with built-in values
    int32_t ransacIterations;      // first pass
    int32_t ransacIterationsFine;  // second pass, lenses other than circular fisheye
    int32_t ransacIterationsFineCircular;
    bool ransacSinglePass;         // true: only the second pass runs
    double ransacFactor;
    double ransacAngle;            // degrees
    double ransacThreshold;        // fraction of the image diagonal
    double ransacFactorCircular;
    double ransacAngleCircular;
    double ransacThresholdCircular;

    // Presets touch nothing below but `quality`. allowRollback and the distortion bounds are
    // read from GlobalRegConfig, never from a document's copy.
    double skyWeight;              // weight of a control point between two sky features
    bool allowRollback;            // bundle adjustment may roll back diverging batches
    double distortionBoundsRegular[5]; // a, b, c, d and the lens shift; lens type 1
    double distortionBoundsFisheye[5]; // lens types 3 and 4
    double distortionBoundsStrong[5];  // lens type 2 and any other type

    // Exposure correction sampling
    int32_t exposureImageSize;     // the smallest image side is scaled to this
    int32_t exposureSamplesPerPair;
    double exposureSampleFraction; // share of a pair's candidates drawn
    int32_t exposureMaxSamples;    // total above which every pair's samples are thinned

    int32_t quality;               // the last applied preset
};

extern _REGISTRATION_CONFIG GlobalRegConfig;

// Writes the defaults (the values GlobalRegConfig starts with) into GlobalRegConfig. Both arguments are ignored: the global is always
// the target, also when a document's copy is passed.
void InitRegistrationConfig(_REGISTRATION_CONFIG* config, int unused);

// Applies preset `quality` (-1 reduced, 0 to 3 the levels offered to the user) to `config`.
// Returns true when a detection field changed (hessianImageSize, binaryImageSize,
// maxPointsPerPair or featureBudget), i.e. the features must be detected again. Another level
// sets only the fixed RANSAC values, gridCells and `quality`, and returns false.
bool SetRegistrationQuality(_REGISTRATION_CONFIG* config, int quality);
