/*
 * Makes test images by formula, so that the right alignment between any two of them is known
 * beforehand. Everything except the sphere view rests on one value noise: a hash gives lattice
 * values, three noise scales are mixed into a texture, and the frames sample it either flat or
 * wrapped round a cylinder. The sphere view instead samples an equirectangular image passed in. No
 * state is kept and nothing is random, so equal arguments give equal pixels.
 */
#include "tests/engine/singlerow/sr_align_fixtures.h"

#include "common/pixel_types.h"

#include <algorithm>
#include <cmath>

namespace vxtest {

using namespace cbl;

namespace {

// Unsigned arithmetic wraps without undefined behaviour, and negative coordinates convert cleanly.
// The shifts carry high bits down, which matters because the noise uses the low 16 bits.
uint32_t hash(int x, int y)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Bilinear value noise on a lattice of the given cell size.
double noise(double x, double y, double cell, int seed)
{
    const double fx = x / cell, fy = y / cell;
    // Rounds down, not towards zero, so the fractions stay between 0 and 1 for negative positions
    // too: x = -5 in cells of 23 gives ix = -1 and tx = 0.78.
    const int ix = int(std::floor(fx)), iy = int(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    // The seed moves the lattice far away, so each seed reads other values. The results lie
    // between 0 and 1.
    auto v = [&](int a, int b) { return double(hash(a + seed * 7919, b - seed * 104729) & 0xffff) / 65535.0; };
    const double top = v(ix, iy) * (1 - tx) + v(ix + 1, iy) * tx;
    const double bottom = v(ix, iy + 1) * (1 - tx) + v(ix + 1, iy + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

double flatTexture(double x, double y, int channel)
{
    // The weights add up to 1, so n stays between 0 and 1 and the result between 20 and 235, clear
    // of black and white. Coarse and fine cells together give detail at several scales.
    const double n = 0.5 * noise(x, y, 23.0, channel) + 0.3 * noise(x, y, 9.0, channel + 3) +
                     0.2 * noise(x, y, 4.0, channel + 5);
    return 20.0 + 215.0 * n;
}

} // namespace

double cylinderTexture(double angle, double height)
{
    // About 2000 units around the cylinder and the same scale upwards.
    const double u = angle * 2000.0 / (2.0 * M_PI), v = height * 2000.0 / (2.0 * M_PI);
    // The texture does not close after a full turn: an angle 2 pi larger reads 2000 units further
    // on. Callers must therefore give angles that continue past a turn and are not wrapped.
    return flatTexture(u + 5000.0, v + 5000.0, 0);
}

std::unique_ptr<PanoImage> cylinderFrame(int width, int height, double fovDegrees, double yawDegrees, int shiftY)
{
    auto image = std::make_unique<PanoImage>(width, height, tPixelType::pixRGBA8);
    // Focal length in pixels; fov * pi / 360 is half the angle in radians. A width of 600 and 60
    // degrees give 300 / tan 30 = 519.6.
    const double f = width / 2.0 / std::tan(fovDegrees * M_PI / 360.0);
    const double cx = width / 2.0, cy = height / 2.0, yaw = yawDegrees * M_PI / 180.0;
    for (int y = 0; y < height; ++y) {
        pixRGBA8* row = image->row<pixRGBA8>(y);
        for (int x = 0; x < width; ++x) {
            // Uses pixel centres. A positive shiftY moves the picture down by that many rows, a
            // known vertical offset for a test to find.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy - shiftY;
            const double angle = yaw + std::atan2(dx, f);
            // Height on a cylinder of radius 1: the further a pixel lies to the side, the longer
            // its ray and the smaller its height for the same row.
            const double h = dy / std::sqrt(dx * dx + f * f);
            const double t = cylinderTexture(angle, h);
            // A second spot of the texture gives red other content than blue, with green as the
            // mean of both, so the image is not grey.
            const double t2 = cylinderTexture(angle + 0.3, h - 0.2);
            row[x].B = uint8_t(std::clamp(t, 0.0, 255.0));
            row[x].G = uint8_t(std::clamp(0.5 * (t + t2), 0.0, 255.0));
            row[x].R = uint8_t(std::clamp(t2, 0.0, 255.0));
            row[x].A = 0;
        }
    }
    return image;
}

std::unique_ptr<PanoImage> sphereView(const PanoImage& equirect, int width, int height, double fovDegrees,
                                      double yawDegrees, double pitchDegrees, double rollDegrees)
{
    auto image = std::make_unique<PanoImage>(width, height, tPixelType::pixRGBA8);
    const double f = width / 2.0 / std::tan(fovDegrees * M_PI / 360.0);
    const double yaw = yawDegrees * M_PI / 180.0, pitch = pitchDegrees * M_PI / 180.0, roll = rollDegrees * M_PI / 180.0;
    const double cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
    const double cr = std::cos(roll), sr = std::sin(roll);
    const int ew = equirect.width, eh = equirect.height;
    for (int y = 0; y < height; ++y) {
        pixRGBA8* row = image->row<pixRGBA8>(y);
        for (int x = 0; x < width; ++x) {
            const double dx = x + 0.5 - width / 2.0, dy = y + 0.5 - height / 2.0;
            // The order matters: the ray (dx, dy, f) is rolled about the view axis first, then
            // pitched, then turned by the yaw.
            const double rx = cr * dx - sr * dy, ry = sr * dx + cr * dy;     // roll
            const double py = cp * ry - sp * f, pz = sp * ry + cp * f;        // pitch
            const double wx = cy * rx + sy * pz, wz = -sy * rx + cy * pz;     // yaw
            // Rows grow downwards, hence the minus: positive pitch looks up. At the image centre
            // with no roll, lon equals the yaw and lat the pitch.
            const double lon = std::atan2(wx, wz), lat = std::atan2(-py, std::hypot(wx, wz));
            // Longitude 0 falls in the middle of the source and latitude +90 degrees at its top.
            // Subtracting 0.5 goes from positions to pixel centres: for a width of 2000, longitude
            // 0 gives u = 999.5, equal parts of columns 999 and 1000.
            const double u = (lon / (2.0 * M_PI) + 0.5) * ew - 0.5, v = (0.5 - lat / M_PI) * eh - 0.5;
            const int iu = int(std::floor(u)), iv = int(std::floor(v));
            const double fu = u - iu, fv = v - iv;
            double sum[3] = {0.0, 0.0, 0.0};
            for (int k = 0; k < 4; ++k) {
                // Bit 0 of k picks the column, bit 1 the row. Columns wrap round the seam, and the
                // second remainder keeps -1 from staying negative: it becomes ew - 1. Rows stop at
                // the poles.
                const int su = ((iu + (k & 1)) % ew + ew) % ew, sv = std::clamp(iv + (k >> 1), 0, eh - 1);
                const double weight = ((k & 1) ? fu : 1.0 - fu) * ((k >> 1) ? fv : 1.0 - fv);
                const pixRGBA8& p = equirect.row<pixRGBA8>(sv)[su];
                sum[0] += weight * p.B;
                sum[1] += weight * p.G;
                sum[2] += weight * p.R;
            }
            row[x].B = uint8_t(std::clamp(sum[0] + 0.5, 0.0, 255.0));
            row[x].G = uint8_t(std::clamp(sum[1] + 0.5, 0.0, 255.0));
            row[x].R = uint8_t(std::clamp(sum[2] + 0.5, 0.0, 255.0));
            row[x].A = 0;
        }
    }
    return image;
}

// The texture depends on left + x and top + y alone, so two strips of the same depth have
// identical pixels wherever their areas overlap.
std::unique_ptr<PanoImage> flatStrip(int left, int top, int width, int height, bool sixteen)
{
    auto image = std::make_unique<PanoImage>(width, height, sixteen ? tPixelType::pixRGBA16 : tPixelType::pixRGBA8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = int(flatTexture(left + x, top + y, k));
            if (sixteen) {
                pixRGBA16& p = image->row<pixRGBA16>(y)[x];
                // Factor 257 spreads 0 to 255 over the full 16 bits. The added 77 makes the low
                // byte differ from the high one: 100 becomes 25777, with bytes 100 and 177, so a
                // path that drops to 8 bits is noticed. The largest value, 235 * 257 + 77 = 60472,
                // still fits.
                p.B = uint16_t(c[0] * 257 + 77);
                p.G = uint16_t(c[1] * 257 + 11);
                p.R = uint16_t(c[2] * 257);
                p.A = 0;
            } else {
                pixRGBA8& p = image->row<pixRGBA8>(y)[x];
                p.B = uint8_t(c[0]);
                p.G = uint8_t(c[1]);
                p.R = uint8_t(c[2]);
                p.A = 0;
            }
        }
    return image;
}

} // namespace vxtest
