#pragma once
// ICC profiles of the RAW decoder's output spaces, matching the tone curves it is given.
#include "platform/formats/raw_options.h"

#include <cstdint>
#include <vector>

namespace vxfmt {

// Empty only when lcms2 fails.
std::vector<uint8_t> rawSpaceProfile(RawSpace space);

} // namespace vxfmt
