#include "engine/geometry/exposure_correction.h"
#include <cstring>

namespace cbl::VXRegistration {

thread_local double InvEMoR::puffer_params1[5] = {-100.0, 0.0, 0.0, 0.0, 0.0};
thread_local double InvEMoR::puffer_params2[5] = {-100.0, 0.0, 0.0, 0.0, 0.0};

void InvEMoR::invalidateCache()
{
    puffer_params1[0] = -100.0;
    puffer_params2[0] = -100.0;
}

const double ExposureCorrection::default_emor[5] = {3.55, -0.6, 0.17, 0.1, -0.03};

ExposureCorrection::ExposureCorrection()
{
    InvEMoR::invalidateCache();
    updateLUTs();
}

ExposureCorrection::~ExposureCorrection()
{
    delete[] lutG;
    delete[] lutG2D;
    delete[] lutR;
    delete[] lutR2D;
    delete[] lutB;
    delete[] lutB2D;
}

void ExposureCorrection::copyParameters(const ExposureCorrection& s)
{
    if (&s == this)
        return;
    vignettingOn = s.vignettingOn;
    gain = s.gain;
    vig1 = s.vig1;
    vig2 = s.vig2;
    vig3 = s.vig3;
    std::memcpy(emor, s.emor, sizeof emor);
    imageExposure = s.imageExposure;
    fitWeight = s.fitWeight;
    panoExposure = s.panoExposure;
    blackLevel = s.blackLevel;
    whiteLevel = s.whiteLevel;
    useFitWB = s.useFitWB;
    std::memcpy(fitWB, s.fitWB, sizeof fitWB);
    std::memcpy(panoWB, s.panoWB, sizeof panoWB);
    std::memcpy(imageWB, s.imageWB, sizeof imageWB);
    InvEMoR::invalidateCache();
    updateLUTs();
}

void ExposureCorrection::updateLUTs()
{
    if (blackLevel < 0)
        blackLevel = 0;
    if (blackLevel > 254)
        blackLevel = 254;
    if (whiteLevel < 1)
        whiteLevel = 1;
    if (whiteLevel > 255)
        whiteLevel = 255;
    if (blackLevel >= whiteLevel)
        blackLevel = whiteLevel - 1;
    levelScale = 255.0 / (whiteLevel - blackLevel);
    blackLevelD = blackLevel;

    totalGain = (gain * fitWeight + 1.0 - fitWeight) * imageExposure * panoExposure;
    invGain = totalGain == 0.0 ? 1.0 : 1.0 / totalGain;
    redFactor = (useFitWB ? fitWB[0] : 1.0) * panoWB[0] / imageWB[0];
    blueFactor = (useFitWB ? fitWB[2] : 1.0) * panoWB[2] / imageWB[2];

    // Identity until the response model fills them.
    if (vignettingOn) {
        for (uint8_t** t : {&lutG2D, &lutR2D, &lutB2D}) {
            if (!*t)
                *t = new uint8_t[257 * 256];
            for (int i = 0; i < 257; ++i)
                for (int v = 0; v < 256; ++v)
                    (*t)[i * 256 + v] = uint8_t(v);
        }
    } else {
        for (uint8_t** t : {&lutG, &lutR, &lutB}) {
            if (!*t)
                *t = new uint8_t[256];
            for (int v = 0; v < 256; ++v)
                (*t)[v] = uint8_t(v);
        }
    }
}

void ExposureCorrection::apply16bit_i(pixRGBA16&, double) const {}

void ExposureCorrection::apply8bit_dithered(pixRGBA8&, double) const {}

void ExposureCorrection::seedDither(uint32_t) {}

} // namespace cbl::VXRegistration
