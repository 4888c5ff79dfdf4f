/*
 * Answers the render panel's questions about modes, sizes and formats from plain numbers, keeping
 * no state between calls. The size rules all start from the product of width and height, taken in
 * double so that it cannot overflow. cropToRatio is the one function that changes its argument,
 * narrowing either the tilt or the pan range.
 */
#include "app/toolbox/render_choices.h"

#include "engine/document/image_saving.h"
#include "engine/imaging/formats/image_formats.h"

#include <algorithm>
#include <cmath>

namespace cbl::render_choices {

namespace {

// The position is the list index, so this table and the cases of interpolationIndexOf must change
// together.
constexpr int kModes[] = {0, 1, 3, 4, 6, 7, 8, 12};
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

double clampedTilt(double degrees)
{
    // The tangent grows without bound towards 90 degrees; the limit keeps cylindrical heights
    // finite.
    return std::clamp(degrees, -70.0, 70.0) * kDegToRad;
}

} // namespace

int interpolationModeOf(int index)
{
    if (index < 0 || index >= int(sizeof kModes / sizeof kModes[0]))
        return 1;
    return kModes[index];
}

int interpolationIndexOf(int mode)
{
    switch (mode) {
    case 0: return 0;
    case 3: return 2;
    case 4: return 3;
    case 6: return 4;
    case 7: return 5;
    case 8: return 6;
    case 12: return 7;
    default: return 1;
    }
}

double megapixels(int64_t width, int64_t height)
{
    return double(width) * double(height) / 1000000.0;
}

bool rendersToDisk(int64_t width, int64_t height)
{
    // The cast drops the fraction: 500.9 megapixels counts as 500 and stays in memory, 501 goes to
    // disk.
    return int64_t(megapixels(width, height)) > kMemoryRenderMegapixels;
}

double automaticScale(int64_t width, int64_t height, int proposedMegapixels)
{
    const double limit = double(proposedMegapixels) * 1000000.0;
    const double full = double(width) * double(height);
    // The scale applies to both sides, hence the root: 200 megapixels with 50 proposed gives
    // sqrt(0.25) = 0.5.
    return full > limit && limit > 0.0 ? std::sqrt(limit / full) : 1.0;
}

double outputBytes(int64_t width, int64_t height, int pixelBytes)
{
    const double f = pixelBytes == 4 ? 3.0 : pixelBytes == 8 ? 6.0 : double(pixelBytes);
    return double(width) * double(height) * f;
}

bool formatHoldsOutput(const ImageFormats& host, int id, int64_t width, int64_t height, int pixelBytes)
{
    const double bytes = outputBytes(width, height, pixelBytes);
    const bool tiff = id == host.tiffId, bigTiff = id == host.bigTiffId, psb = id == host.psbId,
               jpeg = id == host.jpegId;
    // The higher limit admits fewer formats: TIFF passes the 2 GB test below but not this one.
    if (bytes > ImageSaving::kOver4GB && !(bigTiff || psb || jpeg))
        return false;
    if (bytes > ImageSaving::kOver2GB && !(tiff || bigTiff || psb || jpeg))
        return false;
    if ((width > 65500 || height > 65500) && !(tiff || bigTiff || psb))
        return false;
    if ((width > 30000 || height > 30000) && !(tiff || bigTiff || psb || jpeg))
        return false;
    return true;
}

bool cropToRatio(_tFOVSection& s, double r, bool spherical)
{
    const double w = (s.panMax - s.panMin) * kDegToRad;
    const double h = spherical ? (s.tiltMax - s.tiltMin) * kDegToRad
                               : std::tan(clampedTilt(s.tiltMax)) - std::tan(clampedTilt(s.tiltMin));
    if (!(w != 0.0) || !(h != 0.0) || !(r > 0.0) || r == w / h)
        return false;
    // Too narrow for r, so the height shrinks and pan stays. With w / h = 2 and r = 4, k is 0.5
    // and spherical tilts of -40 to 40 become -20 to 20.
    if (r > w / h) {
        const double k = (w / h) / r;
        if (spherical) {
            const double m = s.tiltMin + (s.tiltMax - s.tiltMin) / 2.0;
            const double d = (s.tiltMax - s.tiltMin) * k / 2.0;
            s.tiltMin = m - d;
            s.tiltMax = m + d;
        } else {
            const double lo = clampedTilt(s.tiltMin), hi = clampedTilt(s.tiltMax);
            const double mid = (lo + hi) / 2.0;
            // Cylindrical height goes with the tangent, so each half is scaled there around the
            // middle angle; together they make k times the old h.
            s.tiltMin = std::atan(std::tan(mid) - (std::tan(mid) - std::tan(lo)) * k) / kDegToRad;
            s.tiltMax = std::atan(std::tan(mid) + (std::tan(hi) - std::tan(mid)) * k) / kDegToRad;
        }
    } else {
        // Too wide for r: here pan shrinks, from 160 to 80 degrees when k is 0.5.
        const double k = r / (w / h);
        const double m = s.panMin + (s.panMax - s.panMin) / 2.0;
        const double d = (s.panMax - s.panMin) * k / 2.0;
        s.panMin = m - d;
        s.panMax = m + d;
    }
    return true;
}

} // namespace cbl::render_choices
