#pragma once
// The spherical view renderer of multi-row documents. For now only its view switch that the
// settings keep.
#include "app/views/preview_renderer.h"

namespace cbl {

class Renderer3D : public PreviewRenderer {
public:
    static bool showImgNumber;
};

} // namespace cbl
