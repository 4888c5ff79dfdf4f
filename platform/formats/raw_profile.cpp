/*
 * Builds an lcms2 profile for a decoder output space and serialises it to bytes, giving an empty
 * vector when the profile cannot be created or saved.
 */
#include "platform/formats/raw_profile.h"

#include <lcms2.h>

namespace vxfmt {

namespace {

cmsHPROFILE createRgb(const cmsCIExyY& white, const cmsCIExyYTRIPLE& primaries, double gamma, const char* description)
{
    cmsToneCurve* curve = cmsBuildGamma(nullptr, gamma);
    if (!curve)
        return nullptr;
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE p = cmsCreateRGBProfile(&white, &primaries, curves);
    // One curve fills all three channel slots and the profile holds its own copy, so it is freed
    // exactly once, before the result is checked.
    cmsFreeToneCurve(curve);
    if (!p)
        return nullptr;
    if (cmsMLU* mlu = cmsMLUalloc(nullptr, 1)) {
        cmsMLUsetASCII(mlu, "en", "US", description);
        cmsWriteTag(p, cmsSigProfileDescriptionTag, mlu);
        cmsMLUfree(mlu);
    }
    return p;
}

cmsHPROFILE createProfile(RawSpace space)
{
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    const cmsCIExyY d50{0.3457, 0.3585, 1.0};
    switch (space) {
    case RawSpace::sRGB: return cmsCreate_sRGBProfile();
    case RawSpace::adobeCompatible:
        // 563/256 = 2.19921875 is the reciprocal of gamm[0] in applyRawOptions; if only one of
        // them changes, the profile no longer describes the pixels.
        return createRgb(d65, {{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}}, 563.0 / 256.0,
                         "Compatible with Adobe RGB (1998)");
    case RawSpace::proPhoto:
        return createRgb(d50, {{0.7347, 0.2653, 1.0}, {0.1596, 0.8404, 1.0}, {0.0366, 0.0001, 1.0}}, 1.8, "ProPhoto RGB");
    }
    return nullptr;
}

} // namespace

std::vector<uint8_t> rawSpaceProfile(RawSpace space)
{
    std::vector<uint8_t> bytes;
    cmsHPROFILE p = createProfile(space);
    if (!p)
        return bytes;
    cmsUInt32Number size = 0;
    // The first call has no buffer and only asks for the size.
    if (cmsSaveProfileToMem(p, nullptr, &size) && size > 0) {
        bytes.resize(size);
        if (!cmsSaveProfileToMem(p, bytes.data(), &size))
            bytes.clear();
    }
    cmsCloseProfile(p);
    return bytes;
}

} // namespace vxfmt
