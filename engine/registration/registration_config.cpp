#include "engine/registration/registration_config.h"

namespace {

// The detection and matching values of one quality level.
struct QualityPreset {
    int32_t hessianImageSize;
    int32_t binaryImageSize;
    int32_t featureBudget;
    int32_t featuresPerCell;
    int32_t minTreeChecks;
    int32_t maxTreeChecks;
    int32_t maxPointsPerPair;
    int32_t ransacIterations;
    int32_t ransacIterationsFine;
    double ratioLimit;
};

// Levels 0 to 3; level 1 equals the start-up defaults.
constexpr QualityPreset kPresets[4] = {
    {540, 960, 1500, 25, 200, 480, 15, 2000, 1000, 0.74},
    {600, 1280, 2560, 48, 200, 780, 30, 2000, 1000, 0.74},
    {640, 1440, 3200, 48, 200, 960, 32, 2000, 1000, 0.74},
    {680, 1600, 4000, 64, 200, 1440, 48, 2000, 1000, 0.74},
};

void applyPreset(_REGISTRATION_CONFIG& c, const QualityPreset& p)
{
    c.hessianImageSize = p.hessianImageSize;
    c.binaryImageSize = p.binaryImageSize;
    c.featureBudget = p.featureBudget;
    c.featuresPerCell = p.featuresPerCell;
    c.minTreeChecks = p.minTreeChecks;
    c.maxTreeChecks = p.maxTreeChecks;
    c.maxPointsPerPair = p.maxPointsPerPair;
    c.ransacIterations = p.ransacIterations;
    c.ransacIterationsFine = p.ransacIterationsFine;
    c.ratioLimit = p.ratioLimit;
}

// The keypoint refinement values of levels 0 to 3; the reduced level keeps the current ones.
void applyRefinementDefaults(_REGISTRATION_CONFIG& c)
{
    c.hessianStep = 1;
    c.hessianThreshold = 60.0;
    c.minRefinedResponse = 8.0;
    c.edgeRatio = 2.87;
    c.maxSubpixelOffset = 1.0;
}

// Every level, also an unknown one, sets these.
void applyFixedRansac(_REGISTRATION_CONFIG& c)
{
    c.ransacIterations = 2000;
    c.ransacIterationsFine = 1000;
    c.ransacIterationsFineCircular = 2500;
    c.ransacSinglePass = false;
    c.ransacFactor = 1.5;
    c.ransacAngle = 60.0;
    c.ransacThreshold = 0.015;
    c.ransacFactorCircular = 2.0;
    c.ransacAngleCircular = 60.0;
    c.ransacThresholdCircular = 0.03;
}

void setBounds(double (&bounds)[5], double coefficient, double shift)
{
    for (int i = 0; i < 4; ++i)
        bounds[i] = coefficient;
    bounds[4] = shift;
}

// The start-up values: preset 1 and every threshold.
_REGISTRATION_CONFIG registrationDefaults()
{
    _REGISTRATION_CONFIG c{};
    c.detectorKind = 0;
    c.gridCells = 8;
    applyPreset(c, kPresets[1]);
    applyRefinementDefaults(c);
    c.maxDescriptorDistance = 0.4;
    c.guidedMaxDistance = 0.34;
    c.guidedRatioLimit = 0.79;
    c.maxHammingDistance = 69;
    c.binaryRatioLimit = 0.78;
    c.useRansacSettings = true;
    applyFixedRansac(c);
    c.skyWeight = 0.12;
    c.allowRollback = true;
    setBounds(c.distortionBoundsRegular, 0.1, 0.02);
    setBounds(c.distortionBoundsFisheye, 0.5, 0.1);
    setBounds(c.distortionBoundsStrong, 0.8, 0.1);
    c.exposureImageSize = 64;
    c.exposureSamplesPerPair = 100;
    c.exposureSampleFraction = 0.2;
    c.exposureMaxSamples = 10000;
    c.quality = 1;
    return c;
}

} // namespace

// Holds the defaults from the start, so no code ever reads an empty record, also before (or
// without) the start-up's InitRegistrationConfig.
_REGISTRATION_CONFIG GlobalRegConfig = registrationDefaults();

void InitRegistrationConfig(_REGISTRATION_CONFIG*, int) { GlobalRegConfig = registrationDefaults(); }

bool SetRegistrationQuality(_REGISTRATION_CONFIG* config, int quality)
{
    if (!config)
        return false;
    _REGISTRATION_CONFIG& c = *config;
    const int32_t hessianImageSize = c.hessianImageSize;
    const int32_t binaryImageSize = c.binaryImageSize;
    const int32_t maxPointsPerPair = c.maxPointsPerPair;
    const int32_t featureBudget = c.featureBudget;

    c.quality = quality;
    applyFixedRansac(c);
    if (quality == -1) {
        c.hessianImageSize = 480;
        c.binaryImageSize = 500;
        c.featureBudget = c.detectorKind == 1 ? 1400 : 1000;
        // Over the grid size before this call; an empty grid keeps the whole budget in one cell.
        const int64_t cells = int64_t(c.gridCells) * c.gridCells;
        c.featuresPerCell = cells > 0 ? int32_t(c.featureBudget / cells) : c.featureBudget;
        c.minTreeChecks = 120;
        c.maxTreeChecks = 225;
        c.maxPointsPerPair = 12;
        c.ransacIterations = 1200;
        c.ransacIterationsFine = 650;
        c.ratioLimit = 0.775;
    } else if (quality >= 0 && quality <= 3) {
        applyPreset(c, kPresets[quality]);
        applyRefinementDefaults(c);
    }
    c.gridCells = 8;

    return c.hessianImageSize != hessianImageSize || c.binaryImageSize != binaryImageSize
        || c.maxPointsPerPair != maxPointsPerPair || c.featureBudget != featureBudget;
}
