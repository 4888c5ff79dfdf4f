/*
 * Builds the trial warp of one image on the calling thread. For each output pixel the plane
 * projection gives a source position, an optional camera rotation moves that position, and the
 * source image is sampled there. The width query and the copy go through the same check and the
 * same projection set-up, so the width agrees with that of the copy.
 */
#include "engine/singlerow/turned_warp.h"

#include "common/pixel_types.h"
#include "engine/document/panorama_options.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/sr_plane_projection.h"

#include <algorithm>
#include <cmath>

namespace cbl::singlerow {

namespace {

// A position far beyond the edge of any image, so that remapPixel itself writes the empty pixel
// and no second way of clearing is needed.
constexpr double kOutside = -1.0e7;
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// Camera-from-level rotation: roll about the optical axis after pitch about the x axis.
struct Turn {
    double m[3][3];
    explicit Turn(CameraTurn t)
    {
        const double cp = std::cos(t.pitch * kDegree), sp = std::sin(t.pitch * kDegree);
        const double cr = std::cos(t.roll * kDegree), sr = std::sin(t.roll * kDegree);
        // Rz(roll) * Rx(pitch)
        const double rx[3][3] = {{1, 0, 0}, {0, cp, -sp}, {0, sp, cp}};
        const double rz[3][3] = {{cr, -sr, 0}, {sr, cr, 0}, {0, 0, 1}};
        // Pitch acts on the ray first, roll on the result. With pitch 0 and roll 90 the matrix
        // takes (x, y, f) to (-y, x, f).
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m[i][j] = rz[i][0] * rx[0][j] + rz[i][1] * rx[1][j] + rz[i][2] * rx[2][j];
    }
};

// Fills one output row; needs 0 <= first <= last <= output.width, which turnedWarpCopy ensures by
// clamping. A null t skips the rotation.
template <class P>
void warpRow(PanoImage& source, PanoImage& output, const SRPlaneProjection& p, const Turn* t, int row, int first,
             int last)
{
    P* out = output.row<P>(row);
    for (int i = 0; i < first; ++i)
        source.remapPixel<P>(kOutside, kOutside, out[i]);
    for (int i = last; i < output.width; ++i)
        source.remapPixel<P>(kOutside, kOutside, out[i]);
    const double f = p.f;
    for (int i = first; i < last; ++i) {
        double sx, sy;
        p.getPixel(i, row, &sx, &sy);
        if (t) {
            // The level camera's ray through (sx, sy), as the turned camera sees it.
            const double x = sx - p.centreX, y = sy - p.centreY;
            const double cx = t->m[0][0] * x + t->m[0][1] * y + t->m[0][2] * f;
            const double cy = t->m[1][0] * x + t->m[1][1] * y + t->m[1][2] * f;
            const double cz = t->m[2][0] * x + t->m[2][1] * y + t->m[2][2] * f;
            // Rays at or behind the camera plane have no image point: dividing by cz would blow up
            // or mirror them. The bound grows with f because cz does. For pitch 10, roll 0 and the
            // centre ray, cy = -0.174 f and cz = 0.985 f, so sy lies 0.176 f above centreY.
            if (cz > 1e-9 * f) {
                sx = p.centreX + f * cx / cz;
                sy = p.centreY + f * cy / cz;
            } else {
                sx = sy = kOutside;
            }
        }
        source.remapPixel<P>(sx, sy, out[i]);
    }
}

bool warpable(const PanoImage* image, const _panoconfig* settings)
{
    return settings && image->hasPixels() &&
           (image->pixelType == tPixelType::pixRGBA8 || image->pixelType == tPixelType::pixRGBA16);
}

SRPlaneProjection projectionFor(const PanoImage* image, const _panoconfig* settings, double focal)
{
    // Without an enabled horizon the middle of the height is used.
    const double horizon = settings->horizonEnabled ? settings->horizonPos : 0.5;
    return SRPlaneProjection(false, image->width, image->height, int(settings->sensorWidth),
                             int(settings->sensorHeight), focal, horizon, 0.0, nullptr, settings->horizonFlag, 0.0,
                             0.0, image->bytesPerPixel == 8 ? 1 : 0, nullptr);
}

} // namespace

int turnedWarpWidth(const PanoImage* image, const _panoconfig* settings, double focal)
{
    return warpable(image, settings) ? projectionFor(image, settings, focal).warpedWidth : image->width;
}

std::unique_ptr<PanoImage> turnedWarpCopy(PanoImage* image, const _panoconfig* settings, double focal,
                                          CameraTurn turn, int firstColumn, int lastColumn)
{
    if (!warpable(image, settings)) {
        auto copy = std::make_unique<PanoImage>(image);
        copy->copyStateFrom(*image);
        return copy;
    }
    const int h = image->height;
    const SRPlaneProjection p = projectionFor(image, settings, focal);
    auto output = std::make_unique<PanoImage>(p.warpedWidth, h, image->pixelType);
    output->copyStateFrom(*image);
    // Set after copyStateFrom, so nothing copied from the source can replace it.
    output->warped = true;
    const Turn t(turn);
    // A level turn takes the path without the matrix, so no rounding disturbs the projection's
    // positions.
    const Turn* turned = turn.level() ? nullptr : &t;
    const int first = std::clamp(firstColumn, 0, output->width);
    // The lower bound is first, so a reversed range becomes an empty one. Width 800 with columns
    // 900 to INT_MAX gives 800 and 800: every pixel is left empty.
    const int last = std::clamp(lastColumn, first, output->width);
    // Small images, many of them: the rows run on the calling thread.
    for (int row = 0; row < h; ++row) {
        if (image->bytesPerPixel == 8)
            warpRow<pixRGBA16>(*image, *output, p, turned, row, first, last);
        else
            warpRow<pixRGBA8>(*image, *output, p, turned, row, first, last);
    }
    return output;
}

} // namespace cbl::singlerow
