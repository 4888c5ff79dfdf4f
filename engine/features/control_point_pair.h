#pragma once
// One control point of a matched image pair. Project files store it byte for byte, so its
// layout is fixed; the six spare bytes are kept zero so no stray memory reaches a file.
#include <cstddef>
#include <cstdint>

namespace cbl::VXMatching {

struct _ControlPointPair {
    double x1 = 0.0; // pixels of the pair's first image
    double y1 = 0.0;
    double x2 = 0.0; // pixels of the second image
    double y2 = 0.0;
    double angle1 = 0.0; // radians
    double angle2 = 0.0;
    double error = 0.0; // candidates: descriptor distance; added points: -1
    uint8_t flags = 0;
    uint8_t onHull = 0;
    uint8_t reserved[6] = {0, 0, 0, 0, 0, 0};
    double weight = 0.0;
};

static_assert(sizeof(_ControlPointPair) == 72);
static_assert(offsetof(_ControlPointPair, x1) == 0);
static_assert(offsetof(_ControlPointPair, y1) == 8);
static_assert(offsetof(_ControlPointPair, x2) == 16);
static_assert(offsetof(_ControlPointPair, y2) == 24);
static_assert(offsetof(_ControlPointPair, angle1) == 32);
static_assert(offsetof(_ControlPointPair, angle2) == 40);
static_assert(offsetof(_ControlPointPair, error) == 48);
static_assert(offsetof(_ControlPointPair, flags) == 56);
static_assert(offsetof(_ControlPointPair, onHull) == 57);
static_assert(offsetof(_ControlPointPair, reserved) == 58);
static_assert(offsetof(_ControlPointPair, weight) == 64);

} // namespace cbl::VXMatching
