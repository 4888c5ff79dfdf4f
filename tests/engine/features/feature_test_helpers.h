// Small helpers the detection and matching tests share.
#pragma once
#include "engine/features/feature.h"
#include "engine/registration/registration_config.h"

#include <vector>

namespace vxtest {

// Resets the global registration settings, which the detectors read, and returns them.
inline _REGISTRATION_CONFIG defaults()
{
    InitRegistrationConfig(&GlobalRegConfig, 0);
    return GlobalRegConfig;
}

// Features a test made, destroyed with it.
struct OwnedFeatures {
    std::vector<cbl::VXDetection::Feature*> list;
    ~OwnedFeatures()
    {
        for (cbl::VXDetection::Feature* f : list)
            cbl::VXDetection::destroyFeature(f);
    }
};

} // namespace vxtest
