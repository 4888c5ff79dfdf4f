#pragma once
// Minimal render image: the input image it renders and which of its versions. The
// interpolation core replaces this with the full record (samplers, stream copy, bounds).
#include "engine/document/input_image.h"

namespace cbl {

class RenderImage {
public:
    InputImage* inputImage = nullptr; // not owned
    tInputSize inputSize = 2;
};

} // namespace cbl
