/*
 * Takes a position in the warped image back to its position in the source image, and corrects a
 * colour sampled there for vignetting and camera response. The constructor turns focal length,
 * horizon and distortion into constants, a column range and colour tables. getPixel then follows
 * either the old or the current model, while the vignetting methods expect source positions, not
 * warped ones. A tilted image in the current model reads acos_lut, so fillSingleRowTables has to
 * run before the first getPixel.
 */
#include "engine/singlerow/sr_plane_projection.h"

#include "common/pixel_types.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_distortion.h"
#include "engine/singlerow/singlerow_tables.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace cbl::singlerow {

using VXRegistration::ExposureCorrection;

namespace {

// Far outside any source image: the sampler answers the empty pixel.
constexpr double kOutside = -1.0e7;

// Index into acos_lut of u = |f| / sqrt(z^2 + f^2), limited to the table.
inline int acosIndex(double u)
{
    const double i = u * kAcosSteps + 0.5;
    // The negated comparison also catches NaN, whose conversion to int would be undefined.
    if (!(i > 0.0))
        return 0;
    return i >= kAcosSteps ? kAcosSteps : static_cast<int>(i);
}

// The HSV brighten/darken rule in single precision on R, G, B scaled to 0 ... 1.
void hsvAdjust(float& r, float& g, float& b, float A)
{
    const float mx = std::max(r, std::max(g, b));
    const float mn = std::min(r, std::min(g, b));
    const float delta = mx - mn;
    const float V = mx;
    const float S = mx == 0.0f ? 0.0f : delta / mx;
    float H = 0.0f;
    // A non-zero S means delta is non-zero too, so the hue divisions below cannot divide by zero.
    if (S != 0.0f) {
        if (r == mx)
            H = 60.0f * (g - b) / delta;
        else if (g == mx)
            H = 120.0f + 60.0f * (b - r) / delta;
        else
            H = 240.0f + 60.0f * (r - g) / delta;
        // With red largest and blue above green the hue comes out negative: (1, 0, 0.5) gives -30,
        // stored as 330.
        if (H < 0.0f)
            H += 360.0f;
        else if (H > 360.0f)
            H -= 360.0f;
    }
    float S2, V2;
    // A from 0 to 100 fades towards white, a negative A only lowers the value. Example: (0.5,
    // 0.25, 0.25) with A = 50 has S = 0.5 and V = 0.5, becomes S2 = 0.25 and V2 = 0.75, and ends
    // as (0.75, 0.5625, 0.5625).
    if (A >= 0.0f) {
        S2 = S * (100.0f - A) / 100.0f;
        V2 = V + (1.0f - V) * A / 100.0f;
    } else {
        S2 = S;
        V2 = V * (A + 100.0f) / 100.0f;
    }
    if (S2 == 0.0f) {
        r = g = b = V2;
        return;
    }
    // A tiny negative hue plus 360 can round to exactly 360 in single precision; without the fold
    // to 0 it would land in sector 6 and turn black.
    const float H6 = H == 360.0f ? 0.0f : H / 60.0f;
    const int i = static_cast<int>(H6);
    const float fr = H6 - i;
    const float p = V2 * (1.0f - S2), q = V2 * (1.0f - S2 * fr), t = V2 * (1.0f - S2 * (1.0f - fr));
    switch (i) {
    case 0: r = V2; g = t; b = p; break;
    case 1: r = q; g = V2; b = p; break;
    case 2: r = p; g = V2; b = t; break;
    case 3: r = p; g = q; b = V2; break;
    case 4: r = t; g = p; b = V2; break;
    case 5: r = V2; g = p; b = q; break;
    default: r = g = b = 0.0f; break;
    }
}

} // namespace

SRPlaneProjection::SRPlaneProjection(bool old, int width, int height_, int referenceWidth, int referenceHeight,
                                     double focal, double horizon, double distortion,
                                     VXRegistration::ImageDistortion* lens, bool spherical, double amount,
                                     double shape, int sixteenBit, const ExposureCorrection* source)
    : oldModel(old), sphericalRows(spherical), height(height_)
{
    mapping = VXRenderer::mappingTransform{};
    referenceSize[0] = referenceWidth;
    referenceSize[1] = referenceHeight;
    const double rw = oldModel ? referenceWidth : std::max(1, referenceWidth);
    const double rh = oldModel ? referenceHeight : std::max(1, referenceHeight);
    const double diagonal = std::sqrt(double(width) * width + double(height) * height);
    const double referenceDiagonal = std::max(1.0, std::sqrt(rw * rw + rh * rh));
    // The focal length scales with the diagonal: 700 at a reference of 600 x 800 becomes 3500 for
    // an image of 3000 x 4000.
    focalPixels = focal * (diagonal / referenceDiagonal);
    if (oldModel)
        referenceSize[0] = referenceDiagonal; // the old model keeps the diagonal and the height
    a = distortion / 750.0;
    // The two coefficients add up to 1, so a point at radius R stays where it is.
    oneMinusA = 1.0 - a;
    centreX = width / 2.0;
    horizonRow = height * horizon;
    centreY = height / 2.0;
    distortionCentre[0] = width / 2.0;
    distortionCentre[1] = height / 2.0;
    lensDistortion = lens;
    // A focal length from a project file may be 0, negative or not a number.
    degenerate = !(std::isfinite(focalPixels) && focalPixels > 0.0) || width < 1 || height < 1;
    // Both set-up methods divide by f, so they are skipped here and getPixel answers before using
    // their fields.
    if (degenerate) {
        warpedWidth = 1;
        columnOffset = 0;
    } else if (oldModel) {
        radialOn = distortion != 0.0;
        setUpOld(width, horizon);
    } else {
        // A lens object takes the place of the radial polynomial; the two are never applied
        // together in this model.
        radialOn = distortion != 0.0 && !lens;
        setUpCurrent(width, focal, horizon);
    }

    vignettingCentre[0] = width / 2.0;
    vignettingCentre[1] = height / 2;
    vignettingHalfDiagonal = diagonal / 2.0;
    vignettingAmount = amount;
    vignettingShape = shape;
    setUpVignetting(sixteenBit, source);
}

SRPlaneProjection::~SRPlaneProjection() { delete exposure; }

// Finds the warped columns whose source position x(i) falls inside the image. Example for the
// current model without tilt, width 1000 and f = 500: columns 108 to 892 qualify, so warpedWidth
// is 785 and columnOffset 107, one column before the first hit. It needs a and height to be set
// already.
template <class Column> void SRPlaneProjection::setColumnRange(int width, Column x)
{
    int first = -1, last = -1;
    for (int i = 0; i < width; ++i) {
        const double xi = x(i);
        if (first < 0 && xi >= 0.0)
            first = i;
        if (xi < width)
            last = i;
    }
    first = std::max(first, 0);
    last = std::max(last, 0);
    warpedWidth = last - first + 1;
    if (last - first >= width) {
        warpedWidth = width;
        columnOffset = 0;
    } else {
        columnOffset = first > 0 ? first - 1 : 0;
    }
    // Without a hit on one side, last can be smaller than first; the width still has to be at
    // least one column.
    warpedWidth = std::max(warpedWidth, 1);
    R = warpedWidth / 2.0;
    if (a > 0.0)
        R = std::sqrt((warpedWidth / 2.0) * (warpedWidth / 2.0) + (height / 2.0) * (height / 2.0));
}

void SRPlaneProjection::setUpCurrent(int width, double focal, double horizon)
{
    f = focalPixels;
    f2 = f * f;
    invF = 1.0 / f;
    // Angle between the optical axis and the horizon. With height 1000, horizon 0.4 and f = 1000
    // it is atan(0.1); getPixel then takes row 400 at the centre column back to source row 400.
    tilt = std::atan((std::min(height - 1.0, (1.0 - horizon) * height) - height / 2.0) / f);
    tanTilt = std::tan(tilt);
    tanTiltOverF = tanTilt / f;
    tilted = tilt != 0.0;

    // t is the angle phi that getPixel finds on the horizon row, where q = 0, so the column range
    // is measured along that row with the same tilt factor c2 / c1.
    const double t = std::atan(tanTilt / f2);
    const double c1 = std::cos(t - tilt), c2 = std::cos(t);
    setColumnRange(width, [&](int i) {
        const double tx = f * std::tan((i - centreX) / f);
        return c1 != 0.0 ? tx * c2 / c1 + centreX : tx + centreX;
    });

    // The image side of the lens mapping: rectilinear, no turn.
    mapping.setSize(width, height);
    // The lens mapping receives the focal length at the reference size, not the scaled
    // focalPixels.
    mapping.focal = focal;
    mapping.distortion = lensDistortion;
    mapping.type = 1;
}

void SRPlaneProjection::setUpOld(int width, double horizon)
{
    f = focalPixels;
    horizonSlope = (std::min(height - 1.0, height * horizon) - height / 2.0) / f;
    setColumnRange(width, [&](int i) {
        const double d = i - centreX;
        const double s = std::sin(std::atan(d / f));
        // Equals d * sqrt(1 + (d / f)^2), the value getPixel produces on the horizon row: d = 375
        // and f = 500 give 468.75. At d = 0 the quotient would be 0 / 0, hence the separate case.
        return s != 0.0 ? centreX + d * d / (f * s) : centreX;
    });
}

void SRPlaneProjection::setUpVignetting(int sixteenBit, const ExposureCorrection* source)
{
    if (source) {
        // Only the response and the vignetting of the image stay in the copy.
        exposure = new ExposureCorrection();
        exposure->copyParameters(*source);
        // Gain, exposures, white balance and levels are neutralised before updateLUTs, because the
        // tables must be built from these values and not from the copied ones.
        exposure->gain = 1.0;
        exposure->imageExposure = 1.0;
        exposure->panoExposure = 1.0;
        for (int c = 0; c < 3; ++c)
            exposure->fitWB[c] = exposure->panoWB[c] = exposure->imageWB[c] = 1.0;
        exposure->blackLevel = 0;
        exposure->whiteLevel = 255;
        exposure->updateLUTs();
        // Stays on even if the source has its vignetting switched off, since the response tables
        // still apply.
        vignettingOn = true;
        return;
    }
    if (vignettingAmount == 0.0) {
        vignettingOn = false;
        return;
    }
    vignettingOn = true;
    constexpr double gamma = 5.0 / 3.0;
    // The flag must match the method called later: applyVignetting reads curve8,
    // applyVignetting_16 reads curve16, and the other vector stays empty.
    if (sixteenBit) {
        curve16.resize(65536);
        for (int i = 0; i < 65536; ++i) {
            int e = i < 40 ? 0 : i >= 65496 ? 65535 : int((int64_t(i - 40) * 4101) >> 12);
            curve16[i] = static_cast<uint16_t>(65535.0 * std::pow(e / 65535.0, gamma) + 0.5);
        }
    } else {
        curve8.resize(256);
        for (int i = 0; i < 256; ++i) {
            // Stretches the range 40 to 215 before the gamma: 127 stays 127 and the curve makes it
            // 80. The minimum is needed for 215, which would give 256.
            int e = i < 40 ? 0 : i >= 216 ? 255 : std::min(255, ((i - 40) * 256) / 175);
            curve8[i] = static_cast<uint8_t>(255.0 * std::pow(e / 255.0, gamma) + 0.5);
        }
    }
}

void SRPlaneProjection::radial(double& x, double& y) const
{
    const double r = std::sqrt(x * x + y * y);
    double dx = 1.0, dy = 1.0;
    if (r != 0.0) {
        dx = x / r;
        dy = y / r;
    }
    const double rn = r / R;
    // Example with a = 0.1 and R = 500: radius 250 gives rn = 0.5 and moves to 231.25, while
    // radius 500 stays at 500.
    const double s = (a * rn * rn + oneMinusA) * rn * R;
    x = dx * s;
    y = dy * s;
}

void SRPlaneProjection::getPixel(double x, double y, double* srcX, double* srcY) const
{
    if (degenerate) {
        *srcX = *srcY = kOutside;
        return;
    }
    if (oldModel) {
        const double Yd = y - horizonRow;
        // The distance grows or shrinks linearly with the row: f = 1000 and a slope of 0.1 give
        // 1020 at 200 rows below the horizon, and f on the horizon itself.
        const double d = f + horizonSlope * Yd;
        double gx = columnOffset + (x - centreX), gy = Yd;
        if (radialOn) {
            // The polynomial works around the distortion centre, the projection around centreX and
            // the horizon row, so the point is shifted there and back.
            double px = columnOffset + x - distortionCentre[0], py = y - distortionCentre[1];
            radial(px, py);
            gx = px + distortionCentre[0] - centreX;
            gy = py + distortionCentre[1] - horizonRow;
        }
        // (d gx / f) sqrt(1 + (gx / d)^2), written so that d = 0 stays finite.
        const double hx = std::copysign(1.0, d) * gx * std::sqrt(d * d + gx * gx) / f;
        const double D = std::sqrt(hx * hx + d * d);
        double ly;
        if (!sphericalRows)
            ly = std::isfinite(D) ? gy * D / f : 0.0;
        else
            ly = gy == 0.0 ? 0.0 : std::sqrt(D * D + gy * gy) * gy / f;
        *srcX = hx + centreX;
        *srcY = horizonRow + ly;
        return;
    }

    double X = columnOffset + (x - centreX), Y = y;
    if (radialOn) {
        double ry = y - distortionCentre[1];
        // X can go in directly because centreX and the horizontal distortion centre are both width
        // / 2.
        radial(X, ry);
        Y = distortionCentre[1] + ry;
    }
    const double Yc = Y - horizonRow;
    double tx = f * std::tan(X * invF);
    // Spherical rows are angles and need the tangent; otherwise a row is a height on the cylinder.
    const double v = sphericalRows ? std::tan(Yc * invF) : Yc * invF;
    const double q = v * std::sqrt(tx * tx + f2);
    if (tilted) {
        const double z = q + tanTiltOverF;
        // The table holds angles from 0 to 90 degrees only, so the sign of z is put back
        // afterwards. Without tilt the factor would be 1, which is why the block is skipped.
        double phi = acos_lut[acosIndex(f / std::sqrt(z * z + f2))];
        if (z < 0.0)
            phi = -phi;
        const double c = std::cos(phi - tilt);
        if (c != 0.0)
            tx = tx * std::cos(phi) / c;
    }
    // This is f * tan(atan(q / f) - tilt) written with the tangent difference formula, which needs
    // no trigonometric call per pixel.
    const double den = q * tanTilt + f;
    double ys = den != 0.0 ? (f * q - f2 * tanTilt) / den : 0.0;
    if (lensDistortion) {
        _t2DR p;
        p.x = tx;
        p.y = ys;
        lensDistortion->applyInverseLensTypeAndDistortion(p, mapping);
        tx = p.x;
        ys = p.y;
    }
    *srcX = centreX + tx;
    *srcY = ys + centreY;
}

double SRPlaneProjection::radius(double srcX, double srcY) const
{
    const double dx = srcX - vignettingCentre[0], dy = srcY - vignettingCentre[1];
    // 0 is the centre and about 1 a corner, whatever the image size.
    return std::sqrt(dx * dx + dy * dy) / vignettingHalfDiagonal;
}

void SRPlaneProjection::hsv(int* c, double r, int maxValue) const
{
    // Mixes a linear and a fourth-power falloff that meet at r = 1, where A equals the amount.
    // Amount 50, shape 0.4 and r = 0.5 give 11.875.
    double A = vignettingAmount * (vignettingShape * r + (1.0 - vignettingShape) * r * r * r * r);
    A = std::clamp(A, -100.0, 100.0);
    const float scale = float(maxValue);
    float red = c[2] / scale, green = c[1] / scale, blue = c[0] / scale;
    hsvAdjust(red, green, blue, float(A));
    c[2] = int(red * maxValue + 0.5f);
    c[1] = int(green * maxValue + 0.5f);
    c[0] = int(blue * maxValue + 0.5f);
    if (A < 0.0)
        return;
    // The brightened colour is blended with its curve by weight w. For 8 bits, A = 50 gives w =
    // 127, and a channel at 127 with curve value 80 becomes 103. The 64-bit type is needed because
    // 65535 * 65535 overflows an int.
    const int64_t w = std::min<int64_t>(int64_t(A * maxValue / 100.0), maxValue);
    for (int k = 0; k < 3; ++k) {
        const int64_t curved = maxValue == 255 ? curve8[c[k]] : curve16[c[k]];
        c[k] = int((curved * w + int64_t(c[k]) * (maxValue - w)) / maxValue);
    }
}

uint32_t SRPlaneProjection::applyVignetting(uint32_t pixel, double srcX, double srcY) const
{
    // Full transparency marks an empty pixel, whose colour bits carry no picture and must stay
    // unchanged.
    if (!vignettingOn || (pixel >> 24) == 255)
        return pixel;
    const double r = radius(srcX, srcY);
    const uint32_t alpha = pixel & 0xff000000u;
    int c[3] = {int(pixel & 0xff), int((pixel >> 8) & 0xff), int((pixel >> 16) & 0xff)};
    if (exposure) {
        if (exposure->vignettingOn) {
            // Each of the 256 radius rows holds 256 entries: r = 0.5 selects row 128. The limit
            // keeps corners, where r reaches 1, in the last row.
            const int row = std::min(255, std::max(0, int(r * 256.0)));
            const size_t base = size_t(row) * 256;
            c[0] = exposure->lutB2D[base + c[0]];
            c[1] = exposure->lutG2D[base + c[1]];
            c[2] = exposure->lutR2D[base + c[2]];
        } else {
            c[0] = exposure->lutB[c[0]];
            c[1] = exposure->lutG[c[1]];
            c[2] = exposure->lutR[c[2]];
        }
    } else {
        hsv(c, r, 255);
    }
    return alpha | uint32_t(std::clamp(c[2], 0, 255)) << 16 | uint32_t(std::clamp(c[1], 0, 255)) << 8
           | uint32_t(std::clamp(c[0], 0, 255));
}

uint64_t SRPlaneProjection::applyVignetting_16(uint64_t pixel, double srcX, double srcY) const
{
    if (!vignettingOn || (pixel >> 48) == 65535)
        return pixel;
    const double r = radius(srcX, srcY);
    // There are no tables on this path; the exposure copy computes the pixel directly from the
    // radius.
    if (exposure) {
        pixRGBA16 p;
        std::memcpy(&p, &pixel, sizeof p);
        exposure->apply16bit_i(p, r);
        uint64_t out;
        std::memcpy(&out, &p, sizeof out);
        return out;
    }
    int c[3] = {int(pixel & 0xffff), int((pixel >> 16) & 0xffff), int((pixel >> 32) & 0xffff)};
    hsv(c, r, 65535);
    const uint64_t alpha = pixel & 0xffff000000000000ull;
    return alpha | uint64_t(std::clamp(c[2], 0, 65535)) << 32 | uint64_t(std::clamp(c[1], 0, 65535)) << 16
           | uint64_t(std::clamp(c[0], 0, 65535));
}

} // namespace cbl::singlerow
