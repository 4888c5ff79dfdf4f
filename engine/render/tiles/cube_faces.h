#pragma once
// The six faces of a cube export: their table, the direction of a point on a face and the test
// that keeps tiles wholly outside a partial panorama from being rendered.

namespace cbl {

struct CubeFace {
    int type;            // preview slot: 0 left, 1 front, 2 right, 3 back, 4 up, 5 down
    const wchar_t* letter;
    const char* key;     // in the level object of the description
    double viewTilt;     // degrees, upward
    double viewPan;      // degrees, clockwise from the front
};

// In the order the faces are written and described: f, b, l, r, u, d.
extern const CubeFace kCubeFaces[6];

// Whether a face gets tiles for a panorama of this extent (degrees, tilt downward).
bool cubeFaceCovered(int faceType, double panExtent, double tiltMin, double tiltMax);

// Pan in [0, 2 pi) and upward tilt (radians) of the point at fractions (u, v) of a face.
void cubeFaceAngles(int faceType, double u, double v, double& pan, double& upTilt);

// Whether the tile from (uL, vT) to (uR, vB) of a face shows any of a partial panorama;
// extent in radians, tilt downward (tiltMin the top edge).
bool cubeTileInPanorama(int faceType, double uL, double uR, double vT, double vB, double panExtent,
                        double tiltMin, double tiltMax);

} // namespace cbl
