#pragma once
// Photometric model of one image: gains, white balance, vignetting, camera response and
// levels, with the tables that make the per-pixel correction a few lookups.
#include "common/pixel_types.h"
#include <cstdint>

namespace cbl {
struct _tprogress_info;
}

namespace cbl::VXRegistration {

struct _ExposureSample;

// One image's record of the exposure fit, in and out.
struct _ImgExposureParams {
    double gain = 1.0;
    double emor[5] = {3.55, -0.6, 0.17, 0.1, -0.03};
    double vignetting[3] = {0.0, 0.0, 0.0}; // r^6, r^4, r^2
    bool vignettingValid = false;
    double whiteBalance[3] = {1.0, 1.0, 1.0};
    bool whiteBalanceValid = false;
    bool fixed = false; // the reference: its gain and white balance are not fitted
};

// Inverse EMoR camera response: the mean curve plus five weighted basis curves, and the
// forward response found by inverting it. Tables have 1024 entries over [0, 1].
struct InvEMoR {
    static constexpr int kSize = 1024;
    static const double g0[kSize];
    static const double hinv[5][kSize];

    // Caches of the last tables built, per thread: render threads and fit workers build
    // tables at the same time.
    static thread_local double puffer_params1[5];
    static thread_local double pufferlut_1[kSize];
    static thread_local double puffer_params2[5];
    static thread_local double pufferlut_2[kSize];

    // Forces the next builds on this thread to recompute.
    static void invalidateCache();
    // The inverse response (value to irradiance) for the five parameters.
    static void createInvEMoRLut(double* invOut, const double* params);
    // The forward response by inverting invIn, which must be the inverse response of
    // params (the cache is keyed on params alone).
    static void createInvEMoRLut(const double* invIn, double* fwdOut, const double* params);
};

// Dither generator state of the calling thread; a fresh thread starts at 12345678.
extern thread_local uint32_t g_seed;

// One step of the dither generator: the next state's 15 high bits over 32767.
inline double ditherDraw(uint32_t& seed)
{
    seed = seed * 214013u + 2531011u;
    return double((seed >> 16) & 0x7fff) / 32767.0;
}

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
    double fwdLUT[kLutSize] = {};   // irradiance to value
    double invLUT[kLutSize] = {};   // value to irradiance
    uint8_t out8LUT[kLutSize] = {}; // irradiance to output byte, levels applied
    double out16LUT[kLutSize] = {}; // irradiance to 16-bit output code, levels applied
    double vigLUT[kLutSize] = {};   // normalised radius to vignetting factor
    // Owned byte tables, allocated on first need: 256 entries, or 257 radius rows of 256.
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
    // Rebuilds every derived value and table from the persistent fields.
    void updateLUTs();

    // Per-pixel corrections; radius is the normalised vignetting radius. Alpha is unchanged
    // unless the pixel is empty. Only the dither state of the calling thread is written.
    void apply16bit_i(pixRGBA16& pixel, double radius) const;
    void apply8bit_dithered(pixRGBA8& pixel, double radius) const;
    // Restarts the calling thread's dither sequence, so a run renders the same whichever
    // thread renders it.
    static void seedDither(uint32_t seed);

    // The exposure fit (engine/registration/exposure_fit.cpp): gains, optionally white
    // balance, one vignetting and one response shared by all images; results go back
    // into params.
    static void minimizeParameters(_ExposureSample* samples, int nSamples, _ImgExposureParams* params,
                                   int nImages, bool optimiseVignetting, bool keepVignetting,
                                   bool fixResponse, bool whiteBalance, _tprogress_info* progress,
                                   void (*progressFn)(int, int));
};

} // namespace cbl::VXRegistration
