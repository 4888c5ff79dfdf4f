#pragma once
// The parts of the per-line render path that a projection drives: the image list, one line
// function per image, their context and the stripe-finished function. The line renderers
// themselves belong to the render path proper.
#include "common/geometry_types.h"
#include "engine/render/render_image.h"
#include <vector>

namespace cbl {

class RenderDestination;
struct tmapLineInfo;

// points[x] is the source position of output pixel (x, row), or invalid (x = -1, third < 0).
using tLineRenderer = void (*)(int image, int row, int left, int right, _t2DR* points,
                               void* context);
// Called with the top row of each finished stripe.
using tStripeFinished = void (*)(int row, std::vector<RenderImage>& images);

class RenderPath {
public:
    std::vector<RenderImage>* images = nullptr; // not owned
    RenderDestination* destination = nullptr;   // not owned
    std::vector<tLineRenderer> lineRenderers;   // one per image; may be null
    tmapLineInfo* info = nullptr;               // handed to every line function
    tStripeFinished stripeFinished = nullptr;
};

} // namespace cbl
