/*
 * Reads camera angles out of XMP text by plain substring search, without parsing the XML. Both
 * public functions look up each angle through findValue, which tries the element spelling before
 * the attribute one. For text that is not empty they search for all their angles before judging
 * the result, so a false return can still leave some outputs changed.
 */
#include "engine/imaging/metadata/xmp_parse.h"
#include "common/c_number.h"

namespace cbl {
namespace XmpParse {

namespace {
// A value by its element form ("<key>number") or else its attribute form (key="number").
bool findValue(const std::string& xmp, const char* elementKey, const char* attributeKey,
               double& out)
{
    const char* const end = xmp.data() + xmp.size();
    const std::string element = elementKey;
    std::size_t at = xmp.find(element);
    if (at != std::string::npos) {
        // The element form wins when both are present, and the first occurrence counts.
        out = parseLeadingDouble(xmp.data() + at + element.size(), end);
        return true;
    }
    at = xmp.find(attributeKey);
    if (at == std::string::npos)
        return false;
    // Taking the next quote after the key allows spaces around the equals sign, as in key =
    // "12.5".
    const std::size_t quote = xmp.find('"', at + 1);
    if (quote == std::string::npos)
        return false;
    out = parseLeadingDouble(xmp.data() + quote + 1, end);
    return true;
}
} // namespace

bool getGPanoPose(const std::string& xmp, double& heading, double& pitch, double& roll)
{
    if (xmp.empty())
        return false;
    const bool haveRoll =
        findValue(xmp, "<GPano:PoseRollDegrees>", "GPano:PoseRollDegrees", roll);
    const bool havePitch =
        findValue(xmp, "<GPano:PosePitchDegrees>", "GPano:PosePitchDegrees", pitch);
    // The result is ignored because a missing heading does not make the pose unusable.
    findValue(xmp, "<GPano:PoseHeadingDegrees>", "GPano:PoseHeadingDegrees", heading);
    return haveRoll && havePitch;
}

bool getDJIDroneOrientation(const std::string& xmp, double& yaw, double& pitch, double& roll)
{
    if (xmp.empty())
        return false;
    const bool haveRoll =
        findValue(xmp, "<drone-dji:GimbalRollDegree>", "drone-dji:GimbalRollDegree", roll);
    const bool havePitch =
        findValue(xmp, "<drone-dji:GimbalPitchDegree>", "drone-dji:GimbalPitchDegree", pitch);
    const bool haveYaw =
        findValue(xmp, "<drone-dji:GimbalYawDegree>", "drone-dji:GimbalYawDegree", yaw);
    // Looking straight down or up, roll and yaw describe the same turn.
    if (havePitch && (pitch == -90.0 || pitch == 90.0 || pitch == 270.0))
        roll = 0.0;
    return haveRoll && havePitch && haveYaw;
}

} // namespace XmpParse
} // namespace cbl
