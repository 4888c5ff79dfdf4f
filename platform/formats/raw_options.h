#pragma once
// The host's RAW options turned into what the decoder is asked for.
#include "engine/imaging/formats/format_record.h"

#include <libraw/libraw_types.h>

namespace vxfmt {

// Output colour spaces by the host's codes.
enum class RawSpace { sRGB = 1, adobeCompatible = 2, proPhoto = 4 };

struct RawDecodeOptions {
    float brightness = 1.f;
    bool cameraWhiteBalance = true;
    bool autoWhiteBalance = true;
    RawSpace space = RawSpace::sRGB;
    int bits = 8;
};

// Brightness 0 or less counts as 1; an unknown space, or colour management off, gives
// sRGB; 16 bits for every destination deeper than 8 bits per channel.
RawDecodeOptions rawOptionsFrom(const cbl::_FormatRecord& rec);

// Also sets the tone curve of the output space, so that its profile describes the pixels.
void applyRawOptions(const RawDecodeOptions& options, libraw_output_params_t& params);

} // namespace vxfmt
