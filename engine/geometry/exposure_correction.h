#pragma once
// Photometric model of one image: gains, white balance, vignetting, response and levels.
// The response tables are filled by updateLUTs as far as built so far: the byte tables hold
// the identity and the per-pixel corrections leave pixels unchanged until the response
// model is in.
#include "common/pixel_types.h"
#include <cstdint>

namespace cbl::VXRegistration {

// Result of the exposure fit for one image.
struct _ImgExposureParams {
    double gain = 1.0;
    double emor[5] = {3.55, -0.6, 0.17, -0.03, 0.0};
    double vignetting[3] = {0.1, 0.1, 0.1};
    bool hasVignetting = false;
    double whiteBalance[3] = {1.0, 1.0, 1.0};
    bool hasWhiteBalance = false;
    bool isReference = false;
};

// Inverse EMoR response: the remembered parameter keys of the last tables built.
// Per thread, so each rebuild on a pool thread keys on its own record's parameters.
struct InvEMoR {
    static thread_local double puffer_params1[5];
    static thread_local double puffer_params2[5];
    // Forces the next table build on this thread to recompute.
    static void invalidateCache();
};

class ExposureCorrection {
public:
    static constexpr int kLutSize = 1024;
    static const double default_emor[5];

    double gain = 1.0;
    double vig1 = 0.1, vig2 = 0.1, vig3 = 0.1; // r^6, r^4, r^2
    double emor[5] = {3.55, -0.6, 0.17, -0.03, 0.0};
    double fitWB[3] = {1.0, 1.0, 1.0};
    double panoWB[3] = {1.0, 1.0, 1.0};
    double imageWB[3] = {1.0, 1.0, 1.0};
    double imageExposure = 1.0;
    double fitWeight = 1.0;
    double panoExposure = 1.0;
    bool useFitWB = false;
    int32_t blackLevel = 0;
    int32_t whiteLevel = 255;
    // Derived by updateLUTs.
    double levelScale = 1.0;
    double blackLevelD = 0.0;
    double totalGain = 1.0;
    double invGain = 1.0;
    double redFactor = 1.0;
    double blueFactor = 1.0;
    double fwdLUT[kLutSize] = {};
    double invLUT[kLutSize] = {};
    uint8_t out8LUT[kLutSize] = {};
    double out16LUT[kLutSize] = {};
    double vigLUT[kLutSize] = {};
    // Owned byte tables, allocated on first need.
    uint8_t* lutG = nullptr;
    uint8_t* lutG2D = nullptr;
    uint8_t* lutR = nullptr;
    uint8_t* lutR2D = nullptr;
    uint8_t* lutB = nullptr;
    uint8_t* lutB2D = nullptr;
    bool vignettingOn = false;

    // Defaults, the caches invalidated, then updateLUTs.
    ExposureCorrection();
    ExposureCorrection(const ExposureCorrection&) = delete;
    ExposureCorrection& operator=(const ExposureCorrection&) = delete;
    ~ExposureCorrection();

    // Copies the persistent parameters (not the tables) and rebuilds.
    void copyParameters(const ExposureCorrection& source);
    // Clamps the levels and derives the scalar values from the persistent fields; allocates
    // the byte tables the vignetting setting needs (256 entries, or 257 radius rows of 256).
    void updateLUTs();

    // Per-pixel corrections; radius is the normalised vignetting radius. Alpha is unchanged.
    void apply16bit_i(pixRGBA16& pixel, double radius) const;
    void apply8bit_dithered(pixRGBA8& pixel, double radius) const;
    // Restarts the calling thread's dither sequence, so a run renders the same whichever
    // thread renders it.
    static void seedDither(uint32_t seed);
};

} // namespace cbl::VXRegistration
