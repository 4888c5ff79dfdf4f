#pragma once
// Point mapping between the pixels of a source image and an output, each described by a
// mapping record. For now only the view-limit tables and the forward mapping of an image
// record into the raw 3-D record; the other directions follow with the render pipeline.
#include "engine/geometry/geometry_types.h"
#include "engine/geometry/mapping_transform.h"

namespace cbl::VXRenderer {

class Mapper {
public:
    mappingTransform forwardImage;
    mappingTransform forwardOutput;
    mappingTransform inverseImage;
    mappingTransform inverseOutput;
    bool signedAzimuth = false;

    // Lowest pan, highest pan, lowest tilt, highest tilt.
    static const double maxSphericalViewRad[4];
    static const double maxCylindricalViewRad[4];
    static const double maxSphericalViewDeg[4];
    static const double maxCylindricalViewDeg[4];

    // inverse false: image and output become the forward pair, true: the inverse pair.
    Mapper(bool inverse, const mappingTransform& image, const mappingTransform& output);
    virtual ~Mapper() = default;

    // Recomputes the derived fields of an output record.
    static void update(mappingTransform& record, bool, bool);

    // Forward, in place: image pixel (x, y, depth) to output. False when outside.
    bool transform(_t2DR& point) const;

private:
    static void prepareImage(mappingTransform& record);
};

} // namespace cbl::VXRenderer
