#pragma once
// The "six-colour sphere": an equirectangular panorama (pan 0 at the left edge, the zenith at the
// top) whose colour tells which cube face a direction belongs to, with small dark markers at
// known places, so a render shows which way each face is turned.
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/stream/stream_image.h"
#include <cstdint>
#include <memory>

namespace vxtest {

// Face colours in face type order: left, front, right, back, up, down; B, G, R.
struct SphereColour {
    uint8_t b, g, r;
};
extern const SphereColour kSphereFaceColours[6];

struct SphereMarker {
    double pan, tilt; // degrees, tilt upward
    SphereColour colour;
};
// Discs of 4 degrees' radius: pan 30 at 20 up (on the front face), pan 0 at 70 up and pan 90
// at 70 up (on the up face), pan 0 at 70 down (on the down face).
constexpr double kSphereMarkerRadius = 4.0;
extern const SphereMarker kSphereMarkers[4];

// The face type whose direction is nearest to (pan, tilt) in degrees, tilt upward.
int sphereFaceAt(double panDeg, double tiltDeg);
// The sphere's colour at a direction, 8-bit BGRA (transparency 0).
void sixColourSphere(double panDeg, double tiltDeg, uint8_t* bgra);

// The whole sphere at width x height (pan 0 to 360, tilt 90 to -90).
void fillSixColourSphere(cbl::PanoImage& image);
void fillSixColourSphere(cbl::VXRenderer::StreamImage& image);
// A part of the sphere: pan 0 to panExtent, from tiltTop to tiltBottom (degrees, downward).
void fillSixColourSphere(cbl::VXRenderer::StreamImage& image, double panExtent, double tiltTop,
                         double tiltBottom);

} // namespace vxtest
