#pragma once
// The angular section a document spans: the multi-row kind keeps its own record, the
// single-row kinds (and imported panoramas) keep it in cropRect.
#include "common/geometry_types.h"

namespace cbl {

class PanoramaBase;

// Degrees; all zero for a null document.
_tFOVSection panoramaSection(const PanoramaBase* document);

} // namespace cbl
