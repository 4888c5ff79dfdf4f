/*
 * Maps image points through the lens model and back. The forward direction shifts a centred point,
 * scales it by a radial polynomial and, for a fisheye, stretches the equidistant radius to a
 * rectilinear one. The inverse undoes these steps in reverse order and reads the radial part from
 * a table, so calculateInverseDistortion must run first and again after a change of coefficients
 * or aspect ratio; without a table the point becomes invalid. The old model bypasses all this with
 * its own polynomials and needs no table.
 */
#include "engine/geometry/image_distortion.h"
#include "engine/geometry/image_projection.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace cbl::VXRegistration {

const char* lensTypeLabel(tLens type)
{
    // QT_TRANSLATE_NOOP only marks the text for extraction, so the German source string is
    // returned and the caller has to translate it in the context QObject. Other values give an
    // empty string.
    switch (type) {
    case lensRectilinear: return QT_TRANSLATE_NOOP("QObject", "Regulär  (geringe Verzeichnung)");
    case lensRectilinearStrong: return QT_TRANSLATE_NOOP("QObject", "Regulär  (starke Verzeichnung)");
    case lensFullFrameFisheye: return QT_TRANSLATE_NOOP("QObject", "Vollbild-Fischauge  (fullframe)");
    case lensCircularFisheye: return QT_TRANSLATE_NOOP("QObject", "Rundbild-Fischauge  (circular)");
    }
    return "";
}

namespace {

inline bool isFisheye(tLens type)
{
    return type == lensFullFrameFisheye || type == lensCircularFisheye;
}

// Radial factor; 1 at u = 1 so the radius at half the shorter side is kept.
inline double radialFactor(const double* k, double u, double strength)
{
    // k[3] weighs the square of u and k[0] the fifth power. With k[3] = 0.1 and the rest 0, u =
    // 0.5 gives 0.025 + 1 - 0.1 = 0.925; strength 0.5 halves the deviation from 1, to 0.9625.
    const double poly = u * u * (k[3] + u * (k[2] + u * (k[1] + u * k[0])));
    return strength * poly + 1.0 - strength * (k[0] + k[1] + k[2] + k[3]);
}

inline void setInvalid(_t2DR& p)
{
    p.x = p.y = p.r = invalidCoord;
}

} // namespace

ImageDistortion::ImageDistortion(const ImageDistortion* other)
{
    a = other->a;
    b = other->b;
    c = other->c;
    d = other->d;
    shiftPortrait = other->shiftPortrait;
    shiftLandscape = other->shiftLandscape;
    lensType = other->lensType;
    oldModel = other->oldModel;
    std::memcpy(oldInv, other->oldInv, sizeof oldInv);
    oldNorm = other->oldNorm;
    // The table is copied in full because each object deletes its own.
    if (other->invTable) {
        invTable = new double[kTableSize];
        std::memcpy(invTable, other->invTable, kTableSize * sizeof(double));
    }
}

ImageDistortion::~ImageDistortion()
{
    delete[] invTable;
}

void ImageDistortion::coefficients(double* out) const
{
    out[0] = a;
    out[1] = b;
    out[2] = c;
    out[3] = d;
}

void ImageDistortion::shifts(double* out) const
{
    // Portrait comes first; applyDistortionAndLensType2 finds the landscape pair at offset 2.
    out[0] = shiftPortrait.x;
    out[1] = shiftPortrait.y;
    out[2] = shiftLandscape.x;
    out[3] = shiftLandscape.y;
}

void ImageDistortion::calculateInverseDistortion(int width, int height)
{
    delete[] invTable;
    // Cleared before the allocation, so that a throwing new leaves no table instead of a pointer
    // to freed memory.
    invTable = nullptr;
    invTable = new double[kTableSize];
    std::fill(invTable, invTable + kTableSize, kUnreached);
    invTable[0] = 0.0;

    // Table radii count 1024 to the half diagonal, so only the aspect ratio matters, not the pixel
    // size. For 3000 x 2000, D is about 1802.8 and m about 568, and r / m is the same u as in the
    // forward direction.
    const double hw = width / 2.0, hh = height / 2.0;
    const double D = std::sqrt(hw * hw + hh * hh);
    const double m = 1024.0 * std::min(hw, hh) / D; // half the shorter side in table units
    const double k[4] = {a, b, c, d};

    // Smallest sampled source radius whose (monotone) distorted radius reaches each index.
    double running = 0.0;
    int i = 0;
    for (int step = 0; step < 20480 && i < kTableSize; ++step) {
        const double r = step * 0.1;
        const double f = r * radialFactor(k, r / m, 1.0);
        // Strong coefficients can make the distorted radius fall again further out. The running
        // maximum ignores that part, so each index keeps the first source radius that reaches it;
        // indices never reached keep kUnreached.
        running = std::max(running, f);
        if (running >= i)
            invTable[i++] = r;
    }
}

void ImageDistortion::applyDistortionAndLensType2(double& x, double& y, const double* coeffs,
                                                  const double* shifts, double normRadius,
                                                  bool landscape, double strength, double focal,
                                                  tLens type, bool skipPolynomial)
{
    if (!skipPolynomial) {
        const double* shift = landscape ? shifts + 2 : shifts;
        // Shifts are in units of normRadius, so they hold for any image size. The shifted point is
        // what gets scaled, and the shift stays in the result; the inverse subtracts it last.
        const double X = x + shift[0] * normRadius * strength;
        const double Y = y + shift[1] * normRadius * strength;
        const double u = std::sqrt(X * X + Y * Y) / normRadius;
        const double F = radialFactor(coeffs, u, strength);
        x = X * F;
        y = Y * F;
    }
    if (isFisheye(type)) {
        const double R = std::sqrt(x * x + y * y);
        if (R == 0.0)
            return;
        // Equidistant radius to rectilinear radius; beyond 0.999 * 90 degrees the limit's scale.
        const double rho = std::min(R, 0.999 * focal * kPi / 2.0);
        // With focal 1000 a radius of 1000 is an angle of 1 radian and becomes tan(1) * 1000,
        // about 1557. Without the limit on rho the tangent would run to infinity at 90 degrees and
        // then change sign.
        const double s = std::tan(rho / focal) * focal / rho;
        x *= s;
        y *= s;
    }
}

void ImageDistortion::applyDistortionAndLensType(double& x, double& y, const double* coeffs,
                                                 const double* shifts, double halfWidth,
                                                 double halfHeight, double strength, double focal,
                                                 tLens type, bool skipPolynomial)
{
    // A square image counts as portrait, in agreement with the comparison of the centres in the
    // inverse.
    applyDistortionAndLensType2(x, y, coeffs, shifts, std::min(halfWidth, halfHeight),
                                halfWidth > halfHeight, strength, focal, type, skipPolynomial);
}

void ImageDistortion::forwardOld(double& x, double& y, double hx, double hy) const
{
    const double D = std::sqrt(hx * hx + hy * hy);
    // The powers are one lower than in radialFactor, and radii are relative to the half diagonal.
    // Dividing by P at half the shorter side keeps that radius unchanged. Neither shift nor lens
    // type takes part.
    const auto P = [this](double t) { return 1.0 + t * (d + t * (c + t * (b + t * a))); };
    const double u = std::sqrt(x * x + y * y) / D;
    const double s = P(u) / P(std::min(hx, hy) / D);
    x *= s;
    y *= s;
}

void ImageDistortion::applyDistortionAndLensType(double& x, double& y, double focal,
                                                 const tpoint& size) const
{
    const double hx = size.x / 2.0, hy = size.y / 2.0;
    x -= hx;
    y -= hy;
    if (oldModel) {
        forwardOld(x, y, hx, hy);
    } else {
        double k[4], s[4];
        coefficients(k);
        shifts(s);
        applyDistortionAndLensType(x, y, k, s, hx, hy, 1.0, focal, lensType, false);
    }
    x += hx;
    y += hy;
}

void ImageDistortion::applyDistortionAndLensType(double& x, double& y,
                                                 const VXRenderer::mappingTransform& m,
                                                 bool centred) const
{
    // The coefficients are fitted and inverted about half the image sides; the record's
    // centre, half a pixel off them, is only the pixel origin.
    const double hx = m.width / 2.0, hy = m.height / 2.0;
    // A centred point is already relative to the centre and is returned that way.
    if (!centred) {
        x -= m.centre.x;
        y -= m.centre.y;
    }
    if (oldModel) {
        forwardOld(x, y, hx, hy);
    } else {
        double k[4], s[4];
        coefficients(k);
        shifts(s);
        applyDistortionAndLensType(x, y, k, s, hx, hy, 1.0, m.focal, lensType, false);
    }
    if (!centred) {
        x += m.centre.x;
        y += m.centre.y;
    }
}

void ImageDistortion::inverseOld(_t2DR& p, const VXRenderer::mappingTransform& m) const
{
    const double x = p.x, y = p.y;
    // Marked invalid first, so the early return needs no cleanup. The negated test rejects NaN
    // together with points outside the image.
    setInvalid(p);
    if (!(std::fabs(x) <= m.centre.x && std::fabs(y) <= m.centre.y))
        return;
    const double e = std::sqrt(x * x + y * y) / m.halfDiagonal;
    const double s =
        (1.0 + e * (oldInv[3] + e * (oldInv[2] + e * (oldInv[1] + e * oldInv[0])))) / oldNorm;
    p.x = s * x;
    p.y = s * y;
    p.r = s * e;
}

void ImageDistortion::applyInverseLensTypeAndDistortion(_t2DR& p,
                                                        const VXRenderer::mappingTransform& m) const
{
    if (oldModel) {
        inverseOld(p, m);
        return;
    }
    double X = p.x, Y = p.y;
    // Every early return below leaves the point invalid; x, y and r are written only once all
    // tests have passed.
    setInvalid(p);
    if (!invTable)
        return;

    if (isFisheye(lensType)) {
        const double R = std::sqrt(X * X + Y * Y);
        if (!(R <= 500000.0))
            return;
        if (R > 0.0) {
            // Reverses the tangent of the forward direction: with focal 1000, radius 1557 returns
            // to about 1000.
            const double s = std::atan(R / m.focal) * m.focal / R; // rectilinear to equidistant
            X *= s;
            Y *= s;
        }
    }

    const double D = m.halfDiagonal;
    const double c = std::sqrt(X * X + Y * Y);
    const double cn = c / D;
    if (!(cn <= 2.0)) // NaN fails too, before any index is formed
        return;
    const double t = cn * 1024.0;
    const int i = static_cast<int>(t);
    if (i > kTableSize - 1)
        return;
    // Entries are filled in rising order, so an unreached A means the distorted radius lies beyond
    // what the lens produces, and the point is rejected. If only B is unreached, h = g holds the
    // last value instead of mixing in the marker.
    const double A = invTable[i];
    const double B = invTable[std::min(i + 1, kTableSize - 1)];
    const double g = A >= 0.0 ? A : B;
    if (g < 0.0)
        return;
    const double h = B >= 0.0 ? B : g;
    // Interpolates and converts table units back to pixels. With D = 1800, t = 512.5 and entries
    // 520 and 521.2, v is 520.6 * 1800 / 1024, about 915. Within one pixel of the centre the scale
    // is 1, which avoids dividing by a radius near zero.
    const double v = ((h - g) * (t - i) + g) * D / 1024.0;
    const double s = c >= 1.0 ? v / c : 1.0;

    const _tpointd& shift = m.centre.x > m.centre.y ? shiftLandscape : shiftPortrait;
    const double Xs = s * X - shift.x * m.halfShortSide;
    const double Ys = s * Y - shift.y * m.halfShortSide;

    // The crop centre is a fraction of the image sides and its radius a multiple of half the
    // shorter side: 0.9 with a half side of 1000 keeps a circle of 900 pixels. The test needs the
    // final source position, so it follows the shift.
    if (lensType == lensCircularFisheye && m.projection && m.projection->radius > 0.0) {
        const _CircularCrop& crop = *m.projection;
        const double dx = m.centre.x + Xs - m.width * crop.centreX;
        const double dy = m.centre.y + Ys - m.height * crop.centreY;
        if (std::sqrt(dx * dx + dy * dy) > m.halfShortSide * crop.radius)
            return;
    }
    p.x = Xs;
    p.y = Ys;
    // v was taken before the shift, so r is measured from the distortion centre, in half
    // diagonals.
    p.r = v / D;
}

void ImageDistortion::applyInverseLensTypeAndDistortion(_t2DR* const* points, int n,
                                                        const VXRenderer::mappingTransform& m) const
{
    // Pairs skip the arctangent and the circular crop, which only fisheyes need. An odd last
    // point, and every point of other lenses, goes through the single version, so a change to one
    // version has to be made in both.
    int k = 0;
#ifdef __SSE2__
    // The table lens of rectilinear images: two points share each square root and division.
    if (!oldModel && invTable && !isFisheye(lensType))
        for (; k + 2 <= n; k += 2)
            inverseTablePair(*points[k], *points[k + 1], m);
#endif
    for (; k < n; ++k)
        applyInverseLensTypeAndDistortion(*points[k], m);
}

#ifdef __SSE2__
// applyInverseLensTypeAndDistortion of two points of a rectilinear table lens, lane by lane the
// same operations in the same order, so the same bits.
void ImageDistortion::inverseTablePair(_t2DR& p, _t2DR& q, const VXRenderer::mappingTransform& m) const
{
    const double D = m.halfDiagonal;
    // _mm_set_pd takes the high lane first, so p is lane 0 and q lane 1, matching the arrays
    // below.
    const __m128d X = _mm_set_pd(q.x, p.x), Y = _mm_set_pd(q.y, p.y);
    const __m128d vD = _mm_set1_pd(D);
    const __m128d c = _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(X, X), _mm_mul_pd(Y, Y)));
    const __m128d cn = _mm_div_pd(c, vD);
    const __m128d t = _mm_mul_pd(cn, _mm_set1_pd(1024.0));
    // The zeros give a rejected lane defined numbers to compute with; its result is discarded at
    // the end through valid.
    double cnLane[2], tLane[2], g[2] = {0.0, 0.0}, h[2] = {0.0, 0.0}, ti[2] = {0.0, 0.0};
    _mm_storeu_pd(cnLane, cn);
    _mm_storeu_pd(tLane, t);
    bool valid[2];
    for (int l = 0; l < 2; ++l) {
        valid[l] = false;
        if (!(cnLane[l] <= 2.0)) // NaN fails too, before any index is formed
            continue;
        const int i = static_cast<int>(tLane[l]);
        if (i > kTableSize - 1)
            continue;
        const double A = invTable[i];
        const double B = invTable[std::min(i + 1, kTableSize - 1)];
        g[l] = A >= 0.0 ? A : B;
        if (g[l] < 0.0)
            continue;
        h[l] = B >= 0.0 ? B : g[l];
        ti[l] = i;
        valid[l] = true;
    }
    const __m128d vg = _mm_loadu_pd(g), vh = _mm_loadu_pd(h);
    const __m128d frac = _mm_sub_pd(t, _mm_loadu_pd(ti));
    // Multiplying by D before dividing by 1024 follows the single version; another grouping could
    // change the last bits.
    const __m128d v = _mm_div_pd(_mm_mul_pd(_mm_add_pd(_mm_mul_pd(_mm_sub_pd(vh, vg), frac), vg), vD),
                                 _mm_set1_pd(1024.0));
    // s = v / c where c >= 1, else 1; the other lane divides by 1 and is not used.
    const __m128d far = _mm_cmpge_pd(c, _mm_set1_pd(1.0));
    const __m128d one = _mm_set1_pd(1.0);
    const __m128d divisor = _mm_or_pd(_mm_and_pd(far, c), _mm_andnot_pd(far, one));
    const __m128d s = _mm_or_pd(_mm_and_pd(far, _mm_div_pd(v, divisor)), _mm_andnot_pd(far, one));
    const _tpointd& shift = m.centre.x > m.centre.y ? shiftLandscape : shiftPortrait;
    const __m128d Xs = _mm_sub_pd(_mm_mul_pd(s, X), _mm_set1_pd(shift.x * m.halfShortSide));
    const __m128d Ys = _mm_sub_pd(_mm_mul_pd(s, Y), _mm_set1_pd(shift.y * m.halfShortSide));
    const __m128d r = _mm_div_pd(v, vD);
    double xs[2], ys[2], rs[2];
    _mm_storeu_pd(xs, Xs);
    _mm_storeu_pd(ys, Ys);
    _mm_storeu_pd(rs, r);
    _t2DR* out[2] = {&p, &q};
    for (int l = 0; l < 2; ++l) {
        if (valid[l])
            *out[l] = {xs[l], ys[l], rs[l]};
        else
            setInvalid(*out[l]);
    }
}
#endif

} // namespace cbl::VXRegistration
