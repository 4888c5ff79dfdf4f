#pragma once
// Point mapping between the pixels of a source image and an output, each described by a
// mapping record. Forward: image pixel to output pixel; inverse: output pixel back into
// the image (the render direction). Built once, then read-only and shared by threads.
#include "common/geometry_types.h"
#include "engine/geometry/mapping_transform.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

namespace cbl::VXRenderer {

class Mapper {
public:
    mappingTransform forwardImage;
    mappingTransform forwardOutput;
    mappingTransform inverseImage;
    mappingTransform inverseOutput;
    // Pans above pi reach an angular source as negative angles (360-degree sources).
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

    // Forward, in place: image pixel (x, y, depth) to output. False when not visible.
    bool transform(_t2DR& point) const;
    // Inverse, in place: output pixel to image pixel. Invalid: x = y = -1, third -1.
    bool inverseTransform(_t2DR& point) const;
    // Inverse for the output pixels (x, row), x = first, first + step, ... below last,
    // stored in points[x]; with step > 1 the skipped entries come back invalid.
    void inverseTransformLine(_t2DR* points, int first, int last, int step, int row) const;

    // Sine and cosine of the pan of output columns 0 .. columns - 1 for the rows of a
    // spherical or cylindrical output, computed once instead of per row; the same values.
    // Copies share them.
    void tabulateColumns(int columns);
    // Takes other's columns when both have the same output pans.
    void shareColumns(const Mapper& other);

private:
    struct ColumnAngles {
        double anglePerPixel, start, halfAngle; // the pans they were made for
        std::vector<double> sinCos;             // sin, cos of each column's pan
    };
    std::shared_ptr<const ColumnAngles> columnAngles;

    // False when a divisor of the inverse pair is 0 or not finite; every point is then invalid.
    bool inverseUsable = true;
    // Rows an equirectangular source's samples are held to: its edge rows on the sides where
    // it reaches a pole, unbounded otherwise.
    double firstRow;
    double lastRow;

    static void prepareImage(mappingTransform& record);

    void inverseLineRectilinear(_t2DR* points, int first, int last, int step, int row) const;
    void inverseLineCylindrical(_t2DR* points, int first, int last, int step, int row) const;
    void inverseLineSpherical(_t2DR* points, int first, int last, int step, int row) const;
    // Sin and cos of column x's pan: from the table when it has x, else computed.
    void panSinCos(int x, double pan, double& s, double& c) const
    {
        if (columnAngles && size_t(x) < columnAngles->sinCos.size() / 2) {
            s = columnAngles->sinCos[2 * size_t(x)];
            c = columnAngles->sinCos[2 * size_t(x) + 1];
        } else {
            s = std::sin(pan);
            c = std::cos(pan);
        }
    }
    // Pan of output column x; the one expression for the table and the per-row paths.
    static double columnPan(const mappingTransform& o, int x)
    {
        return x * o.anglePerPixelX + o.panStart + o.halfAnglePerPixelX;
    }
};

// Pan in [0, 2pi) and tilt (positive below the horizon) of a direction, y downwards.
void directionAngles(double x, double y, double z, double& pan, double& tilt);

} // namespace cbl::VXRenderer
