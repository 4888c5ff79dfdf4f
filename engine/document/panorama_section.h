#pragma once
// The angular section a document spans and the projection it renders: the multi-row kind keeps
// its own section and projection option, the single-row kinds (and imported panoramas) keep
// the section in cropRect and the projection in their row setting.
#include "common/geometry_types.h"

namespace cbl {

class PanoramaBase;

// Degrees; all zero for a null document.
_tFOVSection panoramaSection(const PanoramaBase* document);
// Spherical rather than cylindrical output; false for a null document.
bool panoramaIsSpherical(const PanoramaBase* document);

} // namespace cbl
