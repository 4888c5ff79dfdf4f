#pragma once
// Every option a project stores, set to a value no default has, and the list of those that
// came back different after a save and a load.
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/parameter_block.h"

#include <cstring>
#include <string>
#include <vector>

namespace vxtest {

// Values that differ from every default and from each other.
inline void setEveryStoredOption(cbl::PanoramaProject& p, bool multiRow)
{
    cbl::PanoramaOptions& o = p.options;
    cbl::_panoconfig& c = o.panoConfig;
    c.fillGaps = 1;
    c.backgroundColor = 0x888888; // a grey fill colour
    c.interpolation = 3;
    c.renderScale = 0.75;
    c.detection = 2;
    c.adaptive = true;
    c.equalFocalLength = true;
    c.megapixelLimit = 7;
    c.manualFocalLength = 21.5;
    c.reserved152 = 9;
    c.lensKind = 2;
    c.distortionValue = -37;
    c.focalMode = 2;
    c.focalTolerance = 15;
    c.horizonPos = 0.375;
    c.exposureOffset = 0.25;
    c.exposureGain = 1.5;
    c.blackLevel = 3;
    c.whiteLevel = 250;
    o.pixelType = cbl::tPixelType::pixRGBA16;
    o.cylindricalOutput = multiRow ? 1 : 0;
    o.optimizeSwitch = 3;
    o.optimizeValues[0] = 0.125;
    o.optimizeValues[1] = 2.5;
    o.exposureMode = 1;
    o.lensKind = 2;
    o.lensFixed = true;
    o.vignettingFixed = true;
    o.exposureValues[0] = 1.125;
    o.exposureValues[1] = 0.875;
    o.exposureValues[2] = 1.0625;
    o.whiteBalanceAutoCorrect = true;
    o.whiteBalanceMatched = true;
    o.exposureMatchAmount = 0.625;
    o.horizonSwitch = true;
    o.maskControlPoints = true;
    if (multiRow) {
        o.autoOptimize = true;
        o.optimizeModeR = 1;
        o.optimizeModeF = 1;
    }
}

// The names of the options that differ between the saved and the loaded project; the
// parameter block only counts from content level 1 on, where it is stored.
inline std::vector<std::string> changedOptions(const cbl::PanoramaProject& saved, const cbl::PanoramaProject& loaded,
                                               int level, bool multiRow)
{
    std::vector<std::string> out;
    const cbl::PanoramaOptions& a = saved.options;
    const cbl::PanoramaOptions& b = loaded.options;
    auto check = [&](const char* name, bool same) {
        if (!same)
            out.push_back(name);
    };
#define VX_SAME(field) check(#field, a.field == b.field)
    VX_SAME(panoConfig.fillGaps);
    VX_SAME(panoConfig.backgroundColor);
    VX_SAME(panoConfig.interpolation);
    VX_SAME(panoConfig.renderScale);
    if (multiRow) // the single-row body has no quality preset
        VX_SAME(panoConfig.detection);
    VX_SAME(panoConfig.adaptive);
    VX_SAME(panoConfig.equalFocalLength);
    VX_SAME(panoConfig.manualFocalLength);
    VX_SAME(panoConfig.reserved152);
    VX_SAME(panoConfig.lensKind);
    VX_SAME(panoConfig.distortionValue);
    VX_SAME(pixelType);
    VX_SAME(cylindricalOutput);
    VX_SAME(optimizeSwitch);
    VX_SAME(optimizeValues[0]);
    VX_SAME(optimizeValues[1]);
    VX_SAME(exposureMode);
    VX_SAME(lensKind);
    VX_SAME(lensFixed);
    VX_SAME(vignettingFixed);
    if (!multiRow)
        VX_SAME(panoConfig.megapixelLimit);
    if (multiRow) {
        VX_SAME(autoOptimize);
        VX_SAME(optimizeModeR);
        VX_SAME(optimizeModeF);
    }
    if (level >= 2) {
        VX_SAME(exposureValues[0]);
        VX_SAME(exposureValues[1]);
        VX_SAME(exposureValues[2]);
        VX_SAME(whiteBalanceAutoCorrect);
        VX_SAME(whiteBalanceMatched);
        VX_SAME(exposureMatchAmount);
        VX_SAME(horizonSwitch);
        VX_SAME(maskControlPoints);
    }
#undef VX_SAME
    if (level >= 1) {
        for (const cbl::ParamBlockField& f : cbl::kParamBlockFields) {
            const auto* x = reinterpret_cast<const unsigned char*>(&a.panoConfig) + f.offset;
            const auto* y = reinterpret_cast<const unsigned char*>(&b.panoConfig) + f.offset;
            if (std::memcmp(x, y, f.width) != 0)
                out.push_back(std::string("panoConfig.") + f.name);
        }
    }
    return out;
}

} // namespace vxtest
