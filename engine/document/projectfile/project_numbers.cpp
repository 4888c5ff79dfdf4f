#include "engine/document/projectfile/project_numbers.h"

#include "engine/document/projectfile/parameter_block.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_distortion.h"
#include "engine/geometry/image_projection.h"
#include "engine/imaging/editing/single_row_image.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace cbl::ProjectNumbers {

namespace {

// Far beyond any value the controls (5 EV at most) or the exposure fit give: overlapping
// photographs 32 stops apart have no pixel in common to fit.
const double kLeastFactor = std::ldexp(1.0, -32);
const double kMostFactor = std::ldexp(1.0, 32);
// A fit starts its coefficients near 0 and 1 and moves them by a few units; a million is none
// that fits a photograph.
const double kMostCoefficient = std::ldexp(1.0, 20);

enum class Domain {
    Finite,      // angles, offsets, viewpoint values
    Coefficient, // within +-2^20: lens, vignetting and response coefficients, lens shifts, crop circles
    Positive,    // finite and above 0: fields of view
    Factor,      // [2^-32, 2^32]: exposure and white-balance factors
    Share,       // [0, 1]: weights and amounts
};

struct Field {
    double value;
    Domain domain;
};

bool inside(double v, Domain domain)
{
    switch (domain) {
    case Domain::Finite: return std::isfinite(v);
    case Domain::Coefficient: return std::fabs(v) <= kMostCoefficient;
    case Domain::Positive: return std::isfinite(v) && v > 0.0;
    case Domain::Factor: return v >= kLeastFactor && v <= kMostFactor;
    case Domain::Share: return v >= 0.0 && v <= 1.0;
    }
    return false;
}

bool allInside(std::initializer_list<Field> fields)
{
    for (const Field& f : fields)
        if (!inside(f.value, f.domain))
            return false;
    return true;
}

} // namespace

bool parametersSound(const _panoconfig& c)
{
    for (const ParamBlockField& f : kParamBlockFields) {
        if (f.kind != tParamKind::Double)
            continue;
        double v;
        std::memcpy(&v, reinterpret_cast<const unsigned char*>(&c) + f.offset, sizeof v);
        if (!inside(v, Domain::Finite))
            return false;
    }
    return true;
}

bool exposureSound(const VXRegistration::ExposureCorrection& e)
{
    constexpr Domain C = Domain::Coefficient, X = Domain::Factor;
    return allInside({{e.gain, X},          {e.vig1, C},           {e.vig2, C},           {e.vig3, C},
                      {e.emor[0], C},       {e.emor[1], C},        {e.emor[2], C},        {e.emor[3], C},
                      {e.emor[4], C},       {e.imageExposure, X},  {e.fitWeight, Domain::Share},
                      {e.panoExposure, X},  {e.fitWB[0], X},       {e.fitWB[1], X},       {e.fitWB[2], X},
                      {e.panoWB[0], X},     {e.panoWB[1], X},      {e.panoWB[2], X},      {e.imageWB[0], X},
                      {e.imageWB[1], X},    {e.imageWB[2], X}});
}

bool lensSound(const VXRegistration::ImageDistortion& l)
{
    constexpr Domain C = Domain::Coefficient;
    return allInside({{l.a, C}, {l.b, C}, {l.c, C}, {l.d, C}, {l.shiftPortrait.x, C}, {l.shiftPortrait.y, C},
                      {l.shiftLandscape.x, C}, {l.shiftLandscape.y, C}});
}

bool orientationSound(const tImageProjection& p)
{
    constexpr Domain F = Domain::Finite;
    return allInside({{p.hFov, Domain::Positive}, {p.yaw, F}, {p.pitch, F}, {p.roll, F}});
}

bool viewpointSound(const tImageProjection& p)
{
    constexpr Domain F = Domain::Finite;
    return allInside({{p.viewpointYaw, F}, {p.viewpointPitch, F}, {p.viewpoint2, F}, {p.viewpointX, F},
                      {p.viewpointY, F}, {p.viewpointZ, F}, {p.viewpoint6, F}, {p.viewpoint7, F}});
}

bool circleSound(const tImageProjection& p)
{
    constexpr Domain C = Domain::Coefficient;
    return allInside({{p.centreX, C}, {p.centreY, C}, {p.radius, C}});
}

bool importedSectionSound(double fov, double horizon)
{
    return allInside({{fov, Domain::Positive}, {horizon, Domain::Finite}});
}

bool importedOrientationSound(double imageFov, double yaw, double pitch, double roll)
{
    constexpr Domain F = Domain::Finite;
    return allInside({{imageFov, F}, {yaw, F}, {pitch, F}, {roll, F}});
}

bool matchAmountSound(double amount) { return inside(amount, Domain::Share); }

bool colourFactorsSound(const double (&v)[3])
{
    return allInside({{v[0], Domain::Factor}, {v[1], Domain::Factor}, {v[2], Domain::Factor}});
}

bool cropSound(const _tRotatedRect& r)
{
    const double x[4] = {r.x0, r.x1, r.x2, r.x3}, y[4] = {r.y0, r.y1, r.y2, r.y3};
    for (int k = 0; k < 4; ++k)
        if (!std::isfinite(x[k]) || !std::isfinite(y[k]))
            return false;
    if (r.x1 <= r.x0)
        return false;
    for (int k = 0; k < 4; ++k) {
        const int next = (k + 1) % 4, after = (k + 2) % 4;
        const double ex = x[next] - x[k], ey = y[next] - y[k];
        if (std::hypot(ex, ey) < 1.0)
            return false;
        // Rows run downwards: top-left, top-right, bottom-right, bottom-left turn clockwise, so
        // every corner turns the same way; a crossing or a corner out of place turns back.
        const double fx = x[after] - x[next], fy = y[after] - y[next];
        if (ex * fy - ey * fx <= 0.0)
            return false;
    }
    return true;
}

} // namespace cbl::ProjectNumbers
