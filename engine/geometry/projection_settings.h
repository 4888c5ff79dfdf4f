#pragma once
// One remembered view cut out of a finished panorama and its one-line text form.
#include "common/geometry_types.h"
#include "engine/imaging/buffers/interpolation_mode.h"
#include <cstdint>
#include <string>

namespace cbl {

class ProjectionSettings {
public:
    tTransformType kind = transRectilinear; // 1, 8 or 256
    double yaw = 0.0;
    double pitch = 0.0;
    double fov = 120.0;
    double littlePlanetTilt = 90.0;
    double zoom = 10.0;
    tInterpolationMode interpolation = modeBicubicNormal;
    int32_t width = 2400;
    int32_t height = 1500;
    uint8_t optionFlag = 0;
    uint8_t valid = 0;

    // "%d;%.4f;%.4f;%.4f;%.4f;%.4f;%d;%d;%d;%d;" with '.' decimals, or "" when not valid.
    std::string toString() const;
    // Parses the text form with "C" number rules, clamping every field into its range.
    void fromString(std::string text);
};

} // namespace cbl
