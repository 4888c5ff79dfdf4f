/*
 * Turns the host's record into a plain option set and copies that set into LibRaw's output
 * parameters, with doubtful values settled in the first step so that the second needs no checks.
 */
#include "platform/formats/raw_options.h"

#include "common/pixel_types.h"

#include <libraw/libraw.h>

namespace vxfmt {

RawDecodeOptions rawOptionsFrom(const cbl::_FormatRecord& rec)
{
    RawDecodeOptions o;
    o.brightness = rec.rawBrightness > 0 ? float(rec.rawBrightness) : 1.f; // NaN too
    o.cameraWhiteBalance = rec.rawCameraWB != 0;
    o.autoWhiteBalance = rec.rawAutoWB != 0;
    const int code = rec.rawColorProfile;
    // With colour management on, code 2 or 4 is taken; code 3, or any code with it off, leaves the
    // sRGB default.
    if (rec.cmsEnabled && (code == int(RawSpace::adobeCompatible) || code == int(RawSpace::proPhoto)))
        o.space = static_cast<RawSpace>(code);
    o.bits = rec.pixelType == int32_t(cbl::tPixelType::pixRGBA16) || rec.pixelType == int32_t(cbl::tPixelType::pixRGBAHalf) ||
                     rec.pixelType == int32_t(cbl::tPixelType::pixRGBAFloat)
                 ? 16
                 : 8;
    return o;
}

void applyRawOptions(const RawDecodeOptions& o, libraw_output_params_t& p)
{
    p.bright = o.brightness;
    p.use_camera_wb = o.cameraWhiteBalance ? 1 : 0;
    p.use_auto_wb = o.autoWhiteBalance ? 1 : 0;
    // The enum values are LibRaw's own output_color codes, so the cast needs no lookup table.
    p.output_color = int(o.space);
    p.output_bps = o.bits;
    // gamm[0] is the inverse exponent, gamm[1] the slope of the linear toe (0: pure power).
    switch (o.space) {
    case RawSpace::sRGB: p.gamm[0] = 1 / 2.4; p.gamm[1] = 12.92; break;
    case RawSpace::adobeCompatible: p.gamm[0] = 256.0 / 563.0; p.gamm[1] = 0; break;
    case RawSpace::proPhoto: p.gamm[0] = 1 / 1.8; p.gamm[1] = 0; break;
    }
}

} // namespace vxfmt
