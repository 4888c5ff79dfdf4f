// The cube face table: face directions, which faces a panorama covers and the tile test that
// keeps tiles wholly outside a partial panorama from being rendered.
#include "engine/render/tiles/cube_faces.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>

using namespace cbl;

namespace {

constexpr double kDeg = M_PI / 180;
// A cube corner lies sqrt(2) from the vertical axis and 1 above the centre, which gives atan(1 /
// sqrt(2)).
const double kCorner = std::atan(1 / std::sqrt(2.0)) / kDeg; // 35.264 degrees

TEST(CubeFaces, DirectionOfFacePoints)
{
    struct Case {
        int face;
        double u, v, pan, tilt; // degrees, tilt upward
    };
    // (0, 0) is the top left of a face and (1, 1) its bottom right, so the front face runs from
    // pan 315 over 0 to 45. At the centres of the up and down faces, straight at a pole, any pan
    // would describe the same direction; the table pins it to 90.
    const Case cases[] = {
        {0, 0.5, 0.5, 270, 0}, {0, 0, 0, 225, kCorner},   {0, 1, 1, 315, -kCorner},
        {1, 0.5, 0.5, 0, 0},   {1, 0, 0, 315, kCorner},   {1, 1, 1, 45, -kCorner},
        {2, 0.5, 0.5, 90, 0},  {2, 0, 0, 45, kCorner},    {2, 1, 1, 135, -kCorner},
        {3, 0.5, 0.5, 180, 0}, {3, 0, 0, 135, kCorner},   {3, 1, 1, 225, -kCorner},
        {4, 0.5, 0.5, 90, 90}, {4, 0, 0, 225, kCorner},   {4, 1, 1, 45, kCorner},
        {5, 0.5, 0.5, 90, -90}, {5, 0, 0, 315, -kCorner}, {5, 1, 1, 135, -kCorner},
    };
    for (const Case& c : cases) {
        // Both start at values that no case expects, so a call that leaves them unwritten fails.
        double pan = -1, tilt = -1;
        cubeFaceAngles(c.face, c.u, c.v, pan, tilt);
        SCOPED_TRACE("face " + std::to_string(c.face) + " at " + std::to_string(c.u) + ", " + std::to_string(c.v));
        EXPECT_NEAR(pan / kDeg, c.pan, 1e-9);
        EXPECT_NEAR(tilt / kDeg, c.tilt, 1e-9);
        // The pan range is half open: straight ahead must come back as 0, not as a full turn.
        EXPECT_GE(pan, 0);
        EXPECT_LT(pan, 2 * M_PI);
    }
}

TEST(CubeFaces, WhichFacesAPanoramaCovers)
{
    struct Case {
        const char* name;
        double pan, tiltMin, tiltMax;
        const char* faces; // letters of the covered faces, in write order
    };
    // Tilt counts downward here, and a panorama spans pans 0 to pan. Reaching a face's edge is
    // enough: the back face starts at 135 and the left one at 225, so those pans already add 'b'
    // and 'l', while 44 stops short of the right face at 45. In the same way 35.264 down reaches
    // the down face, but 35 up does not reach the up face.
    const Case cases[] = {
        {"full sphere", 360, -90, 90, "fblrud"},
        {"100 x 60 around the horizon", 100, -30, 30, "fr"},
        {"pan 44", 44, -30, 30, "f"},
        {"pan 135", 135, -30, 30, "fbr"},
        {"pan 225", 225, -30, 30, "fblr"},
        {"bottom 35.264 below, top less above", 360, -35, 35.264, "fblrd"},
        {"zenith cap", 360, -90, -60, "u"},
        {"nadir cap", 360, 50, 90, "d"},
    };
    for (const Case& c : cases) {
        std::string got;
        // The letters are collected in table order, so the comparison also pins the order of
        // kCubeFaces.
        for (const CubeFace& f : kCubeFaces)
            if (cubeFaceCovered(f.type, c.pan, c.tiltMin, c.tiltMax))
                got += char(f.letter[0]);
        EXPECT_EQ(got, c.faces) << c.name;
    }
}

// u of the right face (pans 45 to 135) at a pan, and of the front face.
double rightU(double panDeg) { return 0.5 - 0.5 * std::tan((90 - panDeg) * kDeg); }
// Pans left of the centre are passed as negative: frontU(-10) is about 0.412 and frontU(10) about
// 0.588. The result stays on the face for -45 to 45 only.
double frontU(double panDeg) { return 0.5 + 0.5 * std::tan(panDeg * kDeg); }

TEST(CubeFaces, TileTestOfPartialPanoramas)
{
    struct Case {
        const char* name;
        int face;
        double uL, uR, vT, vB;
        double pan, tiltMin, tiltMax; // degrees, tilt downward
        bool written;
    };
    // Several cases cannot be decided by the tile's corners alone. With pan 5, a tile from 350 to
    // 10 has all its corners outside while the panorama lies between them. The whole up face has
    // its corners at 35.264 up, yet holds the entire cap above 60. The small corner tile comes
    // closest to the pole at (0.2, 0.2), about 49.7 up, so it stays outside.
    const Case cases[] = {
        {"90 x 60: front tile with both top corners at pans 315 to 360", 1, 0, 0.25, 0.25, 0.5, 90, -30, 30, false},
        {"90 x 60: front tile right of the centre", 1, 0.5, 0.75, 0.25, 0.5, 90, -30, 30, true},
        {"90 x 60: front tile left of the centre up to it", 1, 0.25, 0.5, 0.25, 0.5, 90, -30, 30, true},
        {"90 x 60: front tile above the top edge", 1, 0.5, 0.75, 0, 0.1, 90, -30, 30, false},
        {"90 x 60: front tile below the bottom edge", 1, 0.5, 0.75, 0.9, 1, 90, -30, 30, false},
        {"90 x 60: right horizon tile from pan 80", 2, rightU(80), rightU(80) + 0.2, 0.4, 0.6, 90, -30, 30, true},
        {"90 x 60: right horizon tile from pan 100", 2, rightU(100), rightU(100) + 0.2, 0.4, 0.6, 90, -30, 30,
         false},
        {"pan 5: top edge from 350 to 10 crosses pan 0", 1, frontU(-10), frontU(10), 0.45, 0.55, 5, -10, 10, true},
        {"pan 5: top edge from 10 to 30", 1, frontU(10), frontU(30), 0.45, 0.55, 5, -10, 10, false},
        {"pan 5: top edge from 340 to 355", 1, frontU(-20), frontU(-5), 0.45, 0.55, 5, -10, 10, false},
        {"zenith cap: one tile over the whole up face", 4, 0, 1, 0, 1, 360, -90, -60, true},
        {"zenith cap: small corner tile of the up face", 4, 0, 0.2, 0, 0.2, 360, -90, -60, false},
        {"zenith cap: tile around the up face's centre", 4, 0.4, 0.6, 0.4, 0.6, 360, -90, -60, true},
        {"down to 60: edge tile of the down face", 5, 0, 1, 0, 0.2, 360, -20, 60, true},
        {"down to 60: centre tile of the down face", 5, 0.4, 0.6, 0.4, 0.6, 360, -20, 60, false},
        {"120 x 60: back horizon tile", 3, 0.4, 0.6, 0.4, 0.6, 120, -30, 30, false},
        {"120 x 60: right horizon tile", 2, 0.4, 0.6, 0.4, 0.6, 120, -30, 30, true},
        {"pan 90 to the nadir: down tile under pan 45", 5, 0.5, 0.7, 0.3, 0.5, 90, -30, 90, true},
        {"pan 90 to the nadir: down tile under pan 225", 5, 0.1, 0.3, 0.6, 0.8, 90, -30, 90, false},
    };
    // The tile test takes its angles in radians, while cubeFaceCovered above takes degrees.
    for (const Case& c : cases)
        EXPECT_EQ(cubeTileInPanorama(c.face, c.uL, c.uR, c.vT, c.vB, c.pan * kDeg, c.tiltMin * kDeg,
                                     c.tiltMax * kDeg),
                  c.written)
            << c.name;
}

} // namespace
