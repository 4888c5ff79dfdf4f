#pragma once
// Camera poses that images bring along in their XMP packets.
#include <string>

namespace cbl {
namespace XmpParse {

// GPano pose of an earlier panorama, degrees. True when roll and pitch were found; the
// heading is optional. Outputs are written only for values found.
bool getGPanoPose(const std::string& xmp, double& heading, double& pitch, double& roll);

// Gimbal angles written by drones, degrees. True when roll, pitch and yaw were all found;
// a gimbal pointing straight up or down has no roll.
bool getDJIDroneOrientation(const std::string& xmp, double& yaw, double& pitch, double& roll);

} // namespace XmpParse
} // namespace cbl
