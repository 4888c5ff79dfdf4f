#pragma once
// Sampling base of in-memory and disk-streamed images; the kernels are its members.
#include "engine/interpolation/interpolation_mode.h"

namespace cbl {

template <class S>
class tImageTransform {
public:
    tInterpolationMode mode = modeBilinear;
    unsigned char** rows = nullptr; // row table of in-memory images; entry y is row y
};

} // namespace cbl
