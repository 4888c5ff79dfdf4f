/*
 * Builds ICC profiles in memory with lcms2, without reading or writing a file. The byte-returning
 * builders assemble a profile, serialise it through saveToBytes and then close the handle, while
 * the handle-returning ones leave closing to the caller. The grid profile is filled by sampler
 * callbacks that run a live lcms transform at each grid node, so those transforms must exist until
 * both pipelines are sampled. Tags have to be written before serialising, and since lcms stores
 * its own copies, the curves, pipelines and texts made here are freed here.
 */
#pragma once
// Small ICC profiles built with lcms2 for the colour tests.
#include <lcms2.h>
#include <cstdint>
#include <vector>

namespace colortest {

// A wide-gamut matrix-shaper profile (wide primaries, gamma 1.8).
inline cmsHPROFILE makeWideGamut(cmsContext ctx = nullptr)
{
    const cmsCIExyY d50 = {0.3457, 0.3585, 1.0};
    const cmsCIExyYTRIPLE primaries = {{0.7347, 0.2653, 1.0}, {0.1152, 0.8264, 1.0}, {0.1566, 0.0177, 1.0}};
    cmsToneCurve* gamma = cmsBuildGamma(ctx, 1.8);
    // All three channels share one curve object, which is why it is freed once.
    cmsToneCurve* curves[3] = {gamma, gamma, gamma};
    cmsHPROFILE p = cmsCreateRGBProfileTHR(ctx, &d50, &primaries, curves);
    cmsFreeToneCurve(gamma);
    return p;
}

// Called by lcms once per grid node, with the transform passed as cargo. The second channel takes
// a sixteenth of the third: 32000 and 16000 give (480000 + 16000) / 16 = 31000, while equal values
// stay as they are. The sum is computed as int, so it cannot overflow 16 bits. Returning TRUE lets
// the sampling go on.
inline cmsBool labSampler(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    // A slight colour twist, so the LUT is not a plain copy of sRGB.
    const cmsUInt16Number twisted[3] = {in[0], static_cast<cmsUInt16Number>((in[1] * 15 + in[2]) / 16), in[2]};
    cmsDoTransform(static_cast<cmsHTRANSFORM>(cargo), twisted, out, 1);
    return TRUE;
}

// The opposite direction has no twist, so it does not undo the one in labSampler and a round trip
// is not exact.
inline cmsBool rgbSampler(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    cmsDoTransform(static_cast<cmsHTRANSFORM>(cargo), in, out, 1);
    return TRUE;
}

// Chains linear curves, a 17-point grid and linear curves again. The caller owns the returned
// pipeline; the sampler's cargo is needed only during this call.
inline cmsPipeline* sampledPipeline(cmsContext ctx, cmsSAMPLER16 sampler, cmsHTRANSFORM cargo)
{
    cmsPipeline* lut = cmsPipelineAlloc(ctx, 3, 3);
    cmsToneCurve* lin = cmsBuildGamma(ctx, 1.0);
    cmsToneCurve* curves[3] = {lin, lin, lin};
    cmsStage* clut = cmsStageAllocCLut16bit(ctx, 17, 3, 3, nullptr);
    // Fills 17 * 17 * 17 = 4913 nodes with three outputs each; the grid was allocated without a
    // table and holds no useful values before this.
    cmsStageSampleCLut16bit(clut, sampler, cargo, 0);
    cmsPipelineInsertStage(lut, cmsAT_END, cmsStageAllocToneCurves(ctx, 3, curves));
    // Inserting a stage passes its ownership to the pipeline, so no stage is freed separately.
    cmsPipelineInsertStage(lut, cmsAT_END, clut);
    cmsPipelineInsertStage(lut, cmsAT_END, cmsStageAllocToneCurves(ctx, 3, curves));
    cmsFreeToneCurve(lin);
    return lut;
}

// Writes the description in English and, unless de is null, in German too.
inline void setDescription(cmsHPROFILE p, const wchar_t* en, const wchar_t* de)
{
    cmsMLU* mlu = cmsMLUalloc(nullptr, 2);
    cmsMLUsetWide(mlu, "en", "US", en);
    if (de)
        cmsMLUsetWide(mlu, "de", "DE", de);
    cmsWriteTag(p, cmsSigProfileDescriptionTag, mlu);
    cmsMLUfree(mlu);
}

inline std::vector<uint8_t> saveToBytes(cmsHPROFILE p)
{
    // The first call, with a null buffer, only reports the size needed; the second fills the
    // vector. The profile stays open and still belongs to the caller.
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(p, nullptr, &size);
    std::vector<uint8_t> bytes(size);
    cmsSaveProfileToMem(p, bytes.data(), &size);
    return bytes;
}

// An RGB display profile whose two directions are 17^3 grids (Lab connection space).
inline std::vector<uint8_t> makeLutProfileBytes()
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    // Both transforms use 16-bit values on each side because that is what the samplers receive and
    // return.
    cmsHTRANSFORM toLab = cmsCreateTransform(srgb, TYPE_RGB_16, lab, TYPE_Lab_16, INTENT_PERCEPTUAL, cmsFLAGS_NOOPTIMIZE);
    cmsHTRANSFORM fromLab = cmsCreateTransform(lab, TYPE_Lab_16, srgb, TYPE_RGB_16, INTENT_PERCEPTUAL, cmsFLAGS_NOOPTIMIZE);

    cmsHPROFILE p = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(p, 4.3);
    cmsSetDeviceClass(p, cmsSigDisplayClass);
    cmsSetColorSpace(p, cmsSigRgbData);
    cmsSetPCS(p, cmsSigLabData);
    cmsWriteTag(p, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    setDescription(p, L"Grid RGB", L"Gitter-RGB");
    cmsPipeline* a2b = sampledPipeline(nullptr, labSampler, toLab);
    cmsPipeline* b2a = sampledPipeline(nullptr, rgbSampler, fromLab);
    cmsWriteTag(p, cmsSigAToB0Tag, a2b);
    cmsWriteTag(p, cmsSigBToA0Tag, b2a);
    // Must come before the profile is closed, as the bytes are all that survives this function.
    std::vector<uint8_t> bytes = saveToBytes(p);

    cmsPipelineFree(a2b);
    cmsPipelineFree(b2a);
    cmsCloseProfile(p);
    cmsDeleteTransform(toLab);
    cmsDeleteTransform(fromLab);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
    return bytes;
}

inline cmsHPROFILE makeLutProfile(cmsContext ctx = nullptr)
{
    const std::vector<uint8_t> bytes = makeLutProfileBytes();
    // lcms copies the memory block when opening it for reading, so the handle stays valid after
    // the local vector is gone.
    return cmsOpenProfileFromMemTHR(ctx, bytes.data(), static_cast<cmsUInt32Number>(bytes.size()));
}

} // namespace colortest

namespace colortest {

inline std::vector<uint8_t> grayProfileBytes()
{
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
    cmsHPROFILE p = cmsCreateGrayProfile(cmsD50_xyY(), gamma);
    std::vector<uint8_t> bytes = saveToBytes(p);
    cmsCloseProfile(p);
    cmsFreeToneCurve(gamma);
    return bytes;
}

// A CMYK output profile with coarse grids; only its colour space matters here.
inline std::vector<uint8_t> cmykProfileBytes()
{
    cmsHPROFILE p = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(p, 4.3);
    cmsSetDeviceClass(p, cmsSigOutputClass);
    cmsSetColorSpace(p, cmsSigCmykData);
    cmsSetPCS(p, cmsSigLabData);
    cmsWriteTag(p, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    cmsToneCurve* lin = cmsBuildGamma(nullptr, 1.0);
    cmsToneCurve* curves[4] = {lin, lin, lin, lin};
    // Device to Lab has 4 inputs and 3 outputs. With 2 points per axis that is 16 nodes, or 48
    // values; the reverse grid has 8 nodes of 4 values. Neither is sampled, so converted colours
    // would mean nothing.
    cmsPipeline* a2b = cmsPipelineAlloc(nullptr, 4, 3);
    cmsPipelineInsertStage(a2b, cmsAT_END, cmsStageAllocToneCurves(nullptr, 4, curves));
    cmsPipelineInsertStage(a2b, cmsAT_END, cmsStageAllocCLut16bit(nullptr, 2, 4, 3, nullptr));
    // On the three-channel side only the first three of the four curves are read.
    cmsPipelineInsertStage(a2b, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, curves));
    cmsPipeline* b2a = cmsPipelineAlloc(nullptr, 3, 4);
    cmsPipelineInsertStage(b2a, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, curves));
    cmsPipelineInsertStage(b2a, cmsAT_END, cmsStageAllocCLut16bit(nullptr, 2, 3, 4, nullptr));
    cmsPipelineInsertStage(b2a, cmsAT_END, cmsStageAllocToneCurves(nullptr, 4, curves));
    cmsWriteTag(p, cmsSigAToB0Tag, a2b);
    cmsWriteTag(p, cmsSigBToA0Tag, b2a);
    std::vector<uint8_t> bytes = saveToBytes(p);
    cmsPipelineFree(a2b);
    cmsPipelineFree(b2a);
    cmsFreeToneCurve(lin);
    cmsCloseProfile(p);
    return bytes;
}

inline std::vector<uint8_t> wideGamutBytes(const wchar_t* en = L"Wide RGB", const wchar_t* de = L"Breites RGB")
{
    // A fresh profile per call lets tests choose the names; a null de leaves the German one out.
    cmsHPROFILE p = makeWideGamut();
    setDescription(p, en, de);
    std::vector<uint8_t> bytes = saveToBytes(p);
    cmsCloseProfile(p);
    return bytes;
}

} // namespace colortest
