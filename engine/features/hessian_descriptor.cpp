/*
 * Gives each keypoint an orientation and a normalised gradient descriptor. The constructor
 * precomputes the weights, the disc widths and the pixel lists of the polar cells. For each
 * keypoint findOrientation then samples a patch and sets the angle, and describeFeature turns that
 * patch upright and sums its gradients per cell. The angle must therefore be set before the
 * descriptor is taken. The gradient images are members reused from keypoint to keypoint, so one
 * object cannot describe two keypoints at the same time.
 */
#include "engine/features/hessian_descriptor.h"

#include "engine/features/hessian_detector.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace cbl::VXDetection {

namespace {

constexpr int kP = DHIPDescriptor::kPatch;
constexpr float kWiden = 0.034906585f; // 2 degrees
constexpr float kTwoPi = 6.2831855f;

struct CellSpec {
    float rMin, rMax, from, to;
};

// Five inner cells of 72 degrees and eleven outer ones of about 32.7 degrees, four floats each,
// fill the 64 values. The rings overlap between radius 7.5 and 8.5. Some angles run past pi, which
// fillCoordLut_polar allows for.
constexpr CellSpec kCells[16] = {
    {1.5f, 8.5f, -2.5132742f, -1.2566371f},   {1.5f, 8.5f, -1.2566371f, 0.0f},
    {1.5f, 8.5f, 0.0f, 1.2566371f},           {1.5f, 8.5f, 1.2566371f, 2.5132742f},
    {1.5f, 8.5f, 2.5132742f, 3.7699113f},     {7.5f, 14.5f, -2.8559933f, -2.2847946f},
    {7.5f, 14.5f, -2.2847946f, -1.713596f},   {7.5f, 14.5f, -1.713596f, -1.1423973f},
    {7.5f, 14.5f, -1.1423973f, -0.57119864f}, {7.5f, 14.5f, -0.57119864f, 2.220446e-16f},
    {7.5f, 14.5f, 2.220446e-16f, 0.57119864f}, {7.5f, 14.5f, 0.57119864f, 1.1423973f},
    {7.5f, 14.5f, 1.1423973f, 1.713596f},     {7.5f, 14.5f, 1.713596f, 2.2847946f},
    {7.5f, 14.5f, 2.2847946f, 2.8559933f},    {7.5f, 14.5f, 2.8559933f, 3.427192f},
};

// Bilinear sample of q at row r + fr, column c + fc; the far neighbours stay inside the image.
inline float bilinear(const unsigned char* q, int w, int h, int r, int c, float fr, float fc)
{
    const int r1 = std::min(r + 1, h - 1), c1 = std::min(c + 1, w - 1);
    const float q00 = q[size_t(r) * size_t(w) + size_t(c)], q01 = q[size_t(r) * size_t(w) + size_t(c1)];
    const float q10 = q[size_t(r1) * size_t(w) + size_t(c)], q11 = q[size_t(r1) * size_t(w) + size_t(c1)];
    return (q11 * fc + q10 * (1.0f - fc)) * fr + (q01 * fc + q00 * (1.0f - fc)) * (1.0f - fr);
}

inline float clamp255(float v) { return std::min(std::max(v, 0.0f), 255.0f); }

} // namespace

DHIPDescriptor::DHIPDescriptor(DHIPPyramid* p) : pyramid(p)
{
    // The buffers stay in smart pointers until nothing more can throw, because the destructor does
    // not run for a half-built object. Entry |v| of the first table is the half width of row v of
    // a disc of radius 10: row 0 spans -10 to 10, row 10 spans -3 to 3.
    std::unique_ptr<int32_t[]> u(new int32_t[12]{10, 10, 10, 10, 9, 9, 8, 7, 6, 5, 3, 0});
    std::unique_ptr<float[]> w(new float[kP * kP]);
    std::unique_ptr<float[]> gx(new float[kP * kP]());
    std::unique_ptr<float[]> gy(new float[kP * kP]());
    for (int i = 0; i < kP; ++i)
        for (int j = 0; j < kP; ++j)
            w[i * kP + j] = std::exp(-float((i - 16) * (i - 16) + (j - 16) * (j - 16)) / 158.41998f);
    for (int k = 0; k < 16; ++k) {
        cells[k].reserve(256);
        fillCoordLut_polar(cells[k], kCells[k].rMin, kCells[k].rMax, kCells[k].from, kCells[k].to, 16.0f);
    }
    umax = u.release();
    weights = w.release();
    gradX = gx.release();
    gradY = gy.release();
}

DHIPDescriptor::~DHIPDescriptor()
{
    delete[] weights;
    delete[] gradX;
    delete[] gradY;
    delete[] umax;
}

void DHIPDescriptor::fillCoordLut_polar(std::vector<unsigned>& list, float rMin, float rMax, float from,
                                        float to, float centre)
{
    const int n = int(std::ceil(rMax));
    const int c = int(std::lround(centre));
    for (int y = -n; y <= n; ++y) {
        for (int x = -n; x <= n; ++x) {
            const float r = std::sqrt(float(x * x + y * y));
            if (r < rMin || r > rMax)
                continue;
            const float a = std::atan2(float(y), float(x));
            // atan2 stays within -pi to pi while a cell may reach 3.77, so the angle is also tried
            // one turn lower and higher. The pixel (-5, -1) has angle -2.94, which matches the
            // cell 2.51 to 3.77 as 3.34. Collecting the result in one flag adds a pixel once even
            // if two of the angles fit.
            bool in = false;
            for (float ap : {a, a - kTwoPi, a + kTwoPi})
                in = in || (ap >= from - kWiden && ap < to + kWiden);
            if (in)
                list.push_back(unsigned((y + c) * kP + (x + c)));
        }
    }
}

byteImage* DHIPDescriptor::findOrientation(Feature* f)
{
    f->angle = 0.0f;
    const byteImage& l0 = *pyramid->levels[0].image;
    const float b = f->scale * 8.5f;
    const int x0 = int(double(f->x - b) + 0.5), y0 = int(double(f->y - b) + 0.5);
    const int x1 = int(double(f->x + b) + 0.5), y1 = int(double(f->y + b) + 0.5);
    if (x0 < 0 || y0 < 0 || x1 >= l0.width || y1 >= l0.height)
        return nullptr;
    // Level-0 pixels per patch pixel. At scale 4.8 and x = 100 the square runs from 59 to 141, so
    // mx = 83 / 33 = 2.52; that exceeds 2, so level 1 is sampled at 1.26 instead, which skips
    // fewer pixels.
    float mx = float(x1 - x0 + 1) / float(kP), my = float(y1 - y0 + 1) / float(kP);
    int level = 0;
    int u = 1;
    while (mx > 2.0f && level < 2) {
        mx *= 0.5f;
        my *= 0.5f;
        ++level;
        u *= 2;
    }
    const byteImage& src = *pyramid->levels[level].image;
    const int wl = src.width, hl = src.height;
    auto patch = std::make_unique<byteImage>(kP, kP);
    // The patch is centred on the keypoint itself: starting at the rounded corner put the
    // centre up to 0.7 px off it, and the orientation then turned with the image's grid.
    // Pixel c of level l has its centre at level-0 position u * c + (u - 1) / 2.
    const float centre = 0.5f * float(u - 1);
    // Chosen so that patch column and row 16 land exactly on the keypoint.
    const float ox = (f->x - centre) / float(u) - 16.0f * mx, oy = (f->y - centre) / float(u) - 16.0f * my;
    for (int i = 0; i < kP; ++i) {
        float sy = std::max(float(i) * my + oy, 0.0f);
        // Stopping just short of the last row leaves a real row below for the interpolation.
        if (sy > float(hl - 1))
            sy = float(hl) - 1.01f;
        const int r = int(sy);
        const float fr = sy - float(r);
        unsigned char* out = patch->data + i * kP;
        for (int j = 0; j < kP; ++j) {
            float sx = std::max(float(j) * mx + ox, 0.0f);
            if (sx > float(wl - 1))
                sx = float(wl) - 1.01f;
            const int c = int(sx);
            const float v = bilinear(src.data, wl, hl, std::max(r, 0), std::max(c, 0), fr, sx - float(c));
            out[j] = static_cast<unsigned char>(int(clamp255(v) + 0.5f));
        }
    }
    // First moments of brightness over the disc. The disc is symmetric, so a constant added to all
    // its pixels cancels out; a uniform patch gives atan2(0, 0) = 0.
    int64_t m10 = 0, m01 = 0;
    const unsigned char* p = patch->data;
    for (int v = -radius; v <= radius; ++v) {
        const int half = umax[std::abs(v)];
        const unsigned char* row = p + (16 + v) * kP + 16;
        for (int du = -half; du <= half; ++du) {
            m10 += int64_t(du) * row[du];
            m01 += int64_t(v) * row[du];
        }
    }
    f->angle = std::atan2(float(m01), float(m10));
    return patch.release();
}

void DHIPDescriptor::describeFeature(Feature* f, byteImage* patch)
{
    const float s = std::sin(f->angle), c = std::cos(f->angle);
    unsigned char turned[kP * kP];
    const unsigned char* p = patch->data;
    for (int i = 0; i < kP; ++i) {
        for (int j = 0; j < kP; ++j) {
            const float dj = float(j - 16), di = float(i - 16);
            // Reads the source at the output position turned by the angle, which brings the
            // centroid direction onto the positive x axis. At 90 degrees the output pixel 10 to
            // the right of the centre comes from 10 below it.
            const float sx = c * dj - s * di + 16.0f;
            const float sy = s * dj + c * di + 16.0f;
            const int cx = int(sx), cy = int(sy);
            // Corners that fall outside the patch become 0. They do not reach the cells, whose
            // pixels lie within 14.5 of the centre and their gradient neighbours within 15.5.
            unsigned char v = 0;
            if (cx >= 0 && cy >= 0 && cx < 32 && cy < 32)
                v = static_cast<unsigned char>(
                    int(clamp255(bilinear(p, kP, kP, cy, cx, sy - float(cy), sx - float(cx)))));
            turned[i * kP + j] = v;
        }
    }
    std::copy(turned, turned + kP * kP, patch->data);

    delete[] f->descriptor;
    // Cleared before the allocation, so that if it throws the feature does not keep a pointer to
    // freed memory.
    f->descriptor = nullptr;
    f->descriptor = new float[Feature::kDescriptorFloats]();
    for (int i = 1; i < kP - 1; ++i) {
        for (int j = 1; j < kP - 1; ++j) {
            const int o = i * kP + j;
            gradX[o] = float(int(turned[o + 1]) - int(turned[o - 1])) * weights[o];
            gradY[o] = float(int(turned[o + kP]) - int(turned[o - kP])) * weights[o];
        }
    }
    float* d = f->descriptor;
    for (int k = 0; k < 16; ++k) {
        const std::vector<unsigned>& cell = cells[k];
        if (cell.empty())
            continue;
        // Signed sums cancel in fine texture while absolute sums do not: gradients of 3 and -3 add
        // up to 0 and 6. Keeping both tells texture from a flat area.
        float sx = 0, sy = 0, ax = 0, ay = 0;
        for (unsigned o : cell) {
            sx += gradX[o];
            sy += gradY[o];
            ax += std::fabs(gradX[o]);
            ay += std::fabs(gradY[o]);
        }
        // Averaging makes cells with different pixel counts comparable.
        const float inv = 1.0f / float(cell.size());
        d[4 * k] = sx * inv;
        d[4 * k + 1] = sy * inv;
        d[4 * k + 2] = ax * inv;
        d[4 * k + 3] = ay * inv;
    }
    float sum = 0.0f;
    for (int i = 0; i < Feature::kDescriptorFloats; ++i)
        sum += d[i] * d[i];
    const float norm = std::sqrt(sum);
    // A patch without gradients keeps its zeros instead of being divided by zero.
    if (norm >= 1e-7f)
        for (int i = 0; i < Feature::kDescriptorFloats; ++i)
            d[i] /= norm;
}

void DHIPDescriptor::describeFeatures(std::vector<Feature*>* list, void (*progress)(int, int))
{
    // Freed keypoints leave a null until the end, so an allocation failure leaves a sound list.
    auto compact = [list] { list->erase(std::remove(list->begin(), list->end(), nullptr), list->end()); };
    try {
        for (size_t i = 0; i < list->size(); ++i) {
            if (progress && i % 30 == 0)
                progress(-1, -1);
            Feature* f = (*list)[i];
            std::unique_ptr<byteImage> patch(findOrientation(f));
            if (!patch) {
                destroyFeature(f);
                (*list)[i] = nullptr;
                continue;
            }
            describeFeature(f, patch.get());
        }
    } catch (...) {
        // Keypoints not yet reached stay in the list without being described, and the caller still
        // owns them.
        compact();
        throw;
    }
    compact();
}

} // namespace cbl::VXDetection
