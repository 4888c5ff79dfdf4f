#pragma once
// Circular-fisheye pictures for the crop tests and demos: black outside a centred circle,
// checkered inside, with previews at half size.
#include "engine/document/panorama_project.h"

#include <memory>
#include <string>

namespace cbl {
class InputImage;
class PanoImage;
} // namespace cbl

namespace vxtest {

// w x h, black outside the centred circle of the radius (pixels), checkered inside.
cbl::PanoImage* fisheyePicture(int w, int h, double radius);
// An input image of that picture with a half-size preview; counted once (take).
cbl::InputImage* fisheyeInput(int w, int h, double radius, const std::wstring& name);
// A multi-row document of fisheyes 800 x 600 images (circle radius 280) and, withOther, one
// 640 x 480 image textured all over.
std::unique_ptr<cbl::PanoramaProject> fisheyeDocument(int fisheyes = 3, bool withOther = true);

} // namespace vxtest
