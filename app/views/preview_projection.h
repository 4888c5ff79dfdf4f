#pragma once
// The projection and section the 2-D preview places embedded hotspots and layers in: planar
// over the pixel extent for an imported panorama, else spherical or cylindrical over the
// document's angular section.
#include "common/geometry_types.h"

namespace cbl {

class DisplayProps;
class PanoramaBase;

struct PreviewPlacement {
    tTransformType kind = transSpherical;
    _tFOVSection full;    // the document's section (pixels for planar)
    _tFOVSection visible; // the part a paint image shows at the scroll position
};

// Hotspots: planar for a document of kind 1.
PreviewPlacement hotspotPlacement(const PanoramaBase* doc, const DisplayProps* view, int width, int height);
// Layers: always spherical or cylindrical.
PreviewPlacement layerPlacement(const PanoramaBase* doc, const DisplayProps* view, int width, int height);

} // namespace cbl
