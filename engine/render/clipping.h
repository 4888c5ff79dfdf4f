#pragma once
// Which rectangles of an output a source image can reach: the mapped outline's bounds for
// linear outputs, frustum-clipped triangles for perspective outputs, seam- and pole-aware
// angle boxes for angular outputs. Lives for one bounding-box call; one thread at a time.
#include "common/geometry_types.h"
#include "engine/geometry/mapping_transform.h"
#include "engine/imaging/buffers/trect.h"
#include "engine/geometry/mapper.h"
#include <cstdint>
#include <vector>

namespace cbl {

struct _tTriangle {
    struct Corner {
        _t2DR world;  // x, y and z (in r) with the output projection switched off
        _t2DR output; // output pixel and the Mapper's third value
        int32_t visible = 0;
    };
    Corner corner[3];
};

namespace VXRenderer {

// n . p + d; positive is inside.
struct Plane {
    double x = 0.0, y = 0.0, z = 0.0;
    double d = 0.0;
};

class Clipping {
public:
    std::vector<Plane> planes; // perspective outputs only
    Mapper mapper;             // forward; its records are changed during a call and restored
    bool wholeOutput;

    Clipping(const mappingTransform& source, const mappingTransform& output, bool wholeOutput);

    // Appends zero, one or two rectangles of rect that the outline (source pixels) can reach.
    // The outline's points are overwritten with intermediate values.
    void boundingBox(std::vector<_t2DR>& outline, const _trect& rect, std::vector<_trect>& result);
    // Bounds a path already in output pixels, one pixel wider on every side, clamped to rect.
    static bool boundingBoxOfPath(const std::vector<_t2DR>& path, const _trect& rect,
                                  std::vector<_trect>& result);
    // Clips one triangle against the planes; appends the re-projected survivors near rect.
    void culling(_tTriangle triangle, std::vector<_tTriangle>& triangles, const _trect& rect);

private:
    void linearBox(std::vector<_t2DR>& outline, const _trect& rect, std::vector<_trect>& result);
    void perspectiveBox(std::vector<_t2DR>& outline, const _trect& rect,
                        std::vector<_trect>& result);
    void angularBox(std::vector<_t2DR>& outline, const _trect& rect, std::vector<_trect>& result);
    void setCorner(_tTriangle::Corner& c, double x, double y, double z) const;
};

} // namespace VXRenderer
} // namespace cbl
