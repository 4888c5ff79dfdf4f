/*
 * Paints a synthetic panorama whose colour at each direction is computed, so a test can work out
 * what a render should show. The public fill overloads differ in how they get and release a row
 * and in the part of the sphere they cover. They share one template that turns pixel centres into
 * pan and tilt and calls sixColourSphere, which takes the face colour and lays the markers over
 * it.
 */
#include "tests/support/six_colour_sphere.h"
#include "engine/imaging/buffers/image_data.h"

#include <cmath>

namespace vxtest {

const SphereColour kSphereFaceColours[6] = {
    {30, 200, 220},  // left: yellow
    {40, 40, 220},   // front: red
    {40, 200, 40},   // right: green
    {220, 60, 40},   // back: blue
    {200, 40, 200},  // up: magenta
    {210, 200, 40},  // down: cyan
};

// The two markers on the up face differ in grey, so a turned or mirrored up face can be told
// apart.
const SphereMarker kSphereMarkers[4] = {
    {30, 20, {20, 20, 20}},
    {0, 70, {20, 20, 20}},
    {90, 70, {110, 110, 110}},
    {0, -70, {20, 20, 20}},
};

namespace {

constexpr double kDeg = M_PI / 180;

// Unit vector with y up: pan 0 at tilt 0 gives (0, 0, 1), pan 90 gives (1, 0, 0).
void direction(double panDeg, double tiltDeg, double& x, double& y, double& z)
{
    x = std::sin(panDeg * kDeg) * std::cos(tiltDeg * kDeg);
    y = std::sin(tiltDeg * kDeg);
    z = std::cos(panDeg * kDeg) * std::cos(tiltDeg * kDeg);
}

template <class GetRow, class Unlock>
void fill(int w, int h, double panExtent, double tiltTop, double tiltBottom, GetRow getRow, Unlock unlock)
{
    // With h = 2 and tilt -90 to 90, row 0 has down = -45 and is coloured at tilt +45.
    for (int y = 0; y < h; ++y) {
        uint8_t* row = getRow(y);
        // Pixel centres; tilt downward from the top edge, turned upward for the colour.
        const double down = tiltTop + (y + 0.5) * (tiltBottom - tiltTop) / h;
        for (int x = 0; x < w; ++x)
            sixColourSphere((x + 0.5) * panExtent / w, -down, row + size_t(x) * 4);
        unlock(y);
    }
}

} // namespace

int sphereFaceAt(double panDeg, double tiltDeg)
{
    double x, y, z;
    direction(panDeg, tiltDeg, x, y, z);
    const double ax = std::fabs(x), ay = std::fabs(y), az = std::fabs(z);
    // Where magnitudes are equal, up and down win over the sides, and front and back over left and
    // right.
    if (ay >= ax && ay >= az)
        return y > 0 ? 4 : 5;
    if (az >= ax)
        return z > 0 ? 1 : 3;
    return x > 0 ? 2 : 0;
}

void sixColourSphere(double panDeg, double tiltDeg, uint8_t* bgra)
{
    double x, y, z;
    direction(panDeg, tiltDeg, x, y, z);
    SphereColour c = kSphereFaceColours[sphereFaceAt(panDeg, tiltDeg)];
    for (const SphereMarker& m : kSphereMarkers) {
        double mx, my, mz;
        direction(m.pan, m.tilt, mx, my, mz);
        const double cosAngle = x * mx + y * my + z * mz;
        // The cosine falls as the angle grows, so a larger value means nearer to the marker's
        // centre.
        if (cosAngle >= std::cos(kSphereMarkerRadius * kDeg))
            c = m.colour;
    }
    bgra[0] = c.b;
    bgra[1] = c.g;
    bgra[2] = c.r;
    bgra[3] = 0;
}

void fillSixColourSphere(cbl::PanoImage& image)
{
    fill(
        image.width, image.height, 360, -90, 90, [&](int y) { return cbl::panoImgGetLine(static_cast<cbl::tbaseImageData*>(&image), y); },
        [](int) {});
}

void fillSixColourSphere(cbl::VXRenderer::StreamImage& image)
{
    fillSixColourSphere(image, 360, -90, 90);
}

void fillSixColourSphere(cbl::VXRenderer::StreamImage& image, double panExtent, double tiltTop,
                         double tiltBottom)
{
    fill(
        image.width, image.height, panExtent, tiltTop, tiltBottom,
        [&](int y) { return image.getLine(y, false); }, [&](int y) { image.unlockLine(y); });
}

} // namespace vxtest
