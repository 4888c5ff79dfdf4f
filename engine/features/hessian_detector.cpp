/*
 * Detects keypoints as local maxima, in position and scale, of the absolute Hessian determinant. A
 * three-level image pyramid is correlated with three kernel sizes, which gives nine response
 * layers numbered level * 3 + kernel. findCandidates merges the layers into one grid and picks the
 * maxima, and refineKeypoint moves them to subpixel positions or rejects them.
 * detectHessianFeatures runs the whole chain, from detection through masking and thinning to the
 * descriptors. Feature lists hold owning raw pointers, so whatever drops a keypoint has to destroy
 * it.
 */
#include "engine/features/hessian_detector.h"

#include "engine/features/hessian_descriptor.h"
#include "engine/imaging/buffers/binary_image.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace cbl::VXDetection {

namespace {

int64_t steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Kernel constants as stored (single precision): 1 / (2 sigma^2), 1 / sigma^4, 1 / sigma^2
// and the offsets that make Dxx and Dyy sum to zero.
struct KernelConstants {
    // The kernel side is 2 * radius + 1.
    int radius;
    float twoSigma2;  // divides the exponent; 0 when inv2Sigma2 is used
    float inv2Sigma2;
    float sigma4;     // divides; 0 when invSigma4 is used
    float invSigma4;
    float invSigma2;
    float cxx;
    float cyy;
};

constexpr KernelConstants kKernels[3] = {
    {4, 2.88f, 0.0f, 2.0736f, 0.0f, 0.6944444f, 0.00014799809f, 0.0001479962f},
    {5, 5.1200004f, 0.0f, 6.553601f, 0.0f, 0.39062497f, 0.00033399448f, 0.0003339944f},
    {7, 0.0f, 0.125f, 0.0f, 0.0625f, 0.25f, 6.5732536e-05f, 6.5731656e-05f},
};

void fillKernel(const KernelConstants& k, float* dxx, float* dyy, float* dxy)
{
    const int n = 2 * k.radius + 1;
    for (int y = -k.radius; y <= k.radius; ++y) {
        for (int x = -k.radius; x <= k.radius; ++x) {
            const float xx = float(x * x), yy = float(y * y), xy = float(x * y);
            // Dividing by a constant and multiplying by its reciprocal can round differently, so
            // each kernel keeps the form its constants are stored for.
            const float e = k.twoSigma2 != 0.0f ? -(xx + yy) / k.twoSigma2 : -(xx + yy) * k.inv2Sigma2;
            const float g = std::exp(e);
            const float i4 = k.sigma4 != 0.0f ? 1.0f / k.sigma4 : k.invSigma4;
            const float fxx = k.sigma4 != 0.0f ? xx / k.sigma4 : xx * k.invSigma4;
            const float fyy = k.sigma4 != 0.0f ? yy / k.sigma4 : yy * k.invSigma4;
            const float fxy = k.sigma4 != 0.0f ? xy / k.sigma4 : xy * i4;
            const int i = (y + k.radius) * n + (x + k.radius);
            // With kernel sums of zero a uniformly bright area gives no response. Dxy needs no
            // offset, since its values cancel by symmetry.
            dxx[i] = (fxx - k.invSigma2) * g + k.cxx;
            dyy[i] = (fyy - k.invSigma2) * g + k.cyy;
            dxy[i] = fxy * g;
        }
    }
}

// Compiler vector type of four floats; arithmetic on it works lane by lane.
typedef float v4sf __attribute__((vector_size(16)));

inline v4sf load4(const float* p)
{
    v4sf v;
    // memcpy because the pixel address moves one float at a time and is rarely 16-byte aligned.
    std::memcpy(&v, p, sizeof v);
    return v;
}

// One pixel's three correlations, each summed row-major in one float; the vector path below
// keeps the same order per lane, so both give the same bits.
template <int N>
inline float responseAt(const float* img, int w, int x, int y, const float* kxx, const float* kyy,
                        const float* kxy)
{
    // x and y must lie at least r pixels from every border, since there is no bounds check here.
    constexpr int r = N / 2;
    float axx = 0.0f, ayy = 0.0f, axy = 0.0f;
    for (int ky = 0; ky < N; ++ky) {
        const float* row = img + size_t(y - r + ky) * size_t(w) + size_t(x - r);
        const float* a = kxx + ky * N;
        const float* b = kyy + ky * N;
        const float* c = kxy + ky * N;
        for (int kx = 0; kx < N; ++kx) {
            const float p = row[kx];
            axx += a[kx] * p;
            ayy += b[kx] * p;
            axy += c[kx] * p;
        }
    }
    // The determinant is positive on bright and dark blobs alike and negative on saddles;
    // findCandidates later takes its absolute value.
    return axx * ayy - axy * axy;
}

// Responses of row y for x = x0 .. x1 (inclusive, step 1), eight pixels at a time.
template <int N>
void responseRow(const float* img, int w, int y, int x0, int x1, const float* kxx, const float* kyy,
                 const float* kxy, float* out)
{
    constexpr int r = N / 2;
    int x = x0;
    // Needing eight whole results also bounds the loads: the last float read is at column x + 7 +
    // r, which stays within x1 + r, the last column of the row.
    for (; x + 7 <= x1; x += 8) {
        v4sf axx0 = {0, 0, 0, 0}, axx1 = axx0, ayy0 = axx0, ayy1 = axx0, axy0 = axx0, axy1 = axx0;
        for (int ky = 0; ky < N; ++ky) {
            const float* row = img + size_t(y - r + ky) * size_t(w) + size_t(x - r);
            const float* a = kxx + ky * N;
            const float* b = kyy + ky * N;
            const float* c = kxy + ky * N;
            for (int kx = 0; kx < N; ++kx) {
                const v4sf p0 = load4(row + kx), p1 = load4(row + kx + 4);
                const float ka = a[kx], kb = b[kx], kc = c[kx];
                axx0 += ka * p0;
                axx1 += ka * p1;
                ayy0 += kb * p0;
                ayy1 += kb * p1;
                axy0 += kc * p0;
                axy1 += kc * p1;
            }
        }
        const v4sf r0 = axx0 * ayy0 - axy0 * axy0, r1 = axx1 * ayy1 - axy1 * axy1;
        std::memcpy(out + x, &r0, sizeof r0);
        std::memcpy(out + x + 4, &r1, sizeof r1);
    }
    for (; x <= x1; ++x)
        out[x] = responseAt<N>(img, w, x, y, kxx, kyy, kxy);
}

template <int N>
void responseLayer(const float* img, int w, int h, int step, const float* kxx, const float* kyy,
                   const float* kxy, floatImage& out)
{
    constexpr int r = N / 2;
    if (w < N || h < N)
        return;
    // The first multiple of step that has room for the kernel: radius 4 and step 3 give 6.
    // Unsampled pixels, the border and layers smaller than the kernel keep the zeros set by
    // createResponses.
    const int first = (r + step - 1) / step * step;
    for (int y = first; y <= h - 1 - r; y += step) {
        float* o = out.data + size_t(y) * size_t(w);
        if (step == 1) {
            responseRow<N>(img, w, y, r, w - 1 - r, kxx, kyy, kxy, o);
        } else {
            for (int x = first; x <= w - 1 - r; x += step)
                o[x] = responseAt<N>(img, w, x, y, kxx, kyy, kxy);
        }
    }
}

// H o = -g by Gaussian elimination with partial pivoting; a pivot below 1e-10 gives o = 0.
void solve3(double a[3][3], double b[3], double o[3])
{
    for (int col = 0; col < 3; ++col) {
        // Taking the largest remaining entry as pivot limits rounding errors. Both a and b are
        // overwritten, so the caller has to pass copies it no longer needs.
        int piv = col;
        for (int r = col + 1; r < 3; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[piv][col]))
                piv = r;
        if (std::fabs(a[piv][col]) < 1e-10) {
            o[0] = o[1] = o[2] = 0.0;
            return;
        }
        if (piv != col) {
            std::swap(a[piv], a[col]);
            std::swap(b[piv], b[col]);
        }
        for (int r = col + 1; r < 3; ++r) {
            const double f = a[r][col] / a[col][col];
            for (int c = col; c < 3; ++c)
                a[r][c] -= f * a[col][c];
            b[r] -= f * b[col];
        }
    }
    // Row r now involves only unknowns r and above, so they are solved from the last to the first.
    for (int r = 2; r >= 0; --r) {
        double s = b[r];
        for (int c = r + 1; c < 3; ++c)
            s -= a[r][c] * o[c];
        o[r] = s / a[r][r];
    }
}

} // namespace

floatImage::floatImage(int32_t w, int32_t h)
{
    // The product is taken in 64 bits so that it cannot overflow before the test. Bad sizes are
    // reported like a failed allocation, and accepted images start as zeros.
    if (w < 1 || h < 1 || int64_t(w) * h > (int64_t(1) << 31))
        throw std::bad_alloc();
    data = new float[size_t(w) * size_t(h)]();
    width = w;
    height = h;
}

byteImage* DHIPPyramid::halve(const byteImage& src)
{
    // An odd last row or column is dropped, so width 5 becomes 2. A side of 1 stays 1, and the min
    // calls below then read the same pixel twice.
    const int w = std::max(src.width / 2, 1), h = std::max(src.height / 2, 1);
    auto out = std::make_unique<byteImage>(w, h);
    const int sw = src.width, sh = src.height;
    for (int j = 0; j < h; ++j) {
        const int y0 = std::min(2 * j, sh - 1), y1 = std::min(2 * j + 1, sh - 1);
        const unsigned char* r0 = src.data + size_t(y0) * size_t(sw);
        const unsigned char* r1 = src.data + size_t(y1) * size_t(sw);
        unsigned char* o = out->data + size_t(j) * size_t(w);
        for (int i = 0; i < w; ++i) {
            const int x0 = std::min(2 * i, sw - 1), x1 = std::min(2 * i + 1, sw - 1);
            // Adding 2 rounds the mean to nearest: 1, 2, 2, 2 gives 9 >> 2 = 2.
            o[i] = static_cast<unsigned char>((r0[x0] + r1[x0] + r0[x1] + r1[x1] + 2) >> 2);
        }
    }
    return out.release();
}

DHIPPyramid::DHIPPyramid(const byteImage& img, int32_t s) : step(std::max(s, 1))
{
    fillKernel(kKernels[0], dxx9, dyy9, dxy9);
    fillKernel(kKernels[1], dxx11, dyy11, dxy11);
    fillKernel(kKernels[2], dxx15, dyy15, dxy15);
    // The destructor does not run when a constructor throws, so the levels made so far are freed
    // here.
    try {
        levels[0].image = new byteImage(img.width, img.height);
        std::memcpy(levels[0].image->data, img.data,
                    size_t(levels[0].image->width) * size_t(levels[0].image->height));
        for (int l = 1; l < 3; ++l) {
            // Each level is halved from the one before, which is already smoothed when l is 2;
            // level 0 keeps the unsmoothed input.
            levels[l].image = halve(*levels[l - 1].image);
            byteImage::gauss5x5(levels[l].image);
        }
    } catch (...) {
        freeAll();
        throw;
    }
}

DHIPPyramid::~DHIPPyramid() { freeAll(); }

void DHIPPyramid::freeAll()
{
    for (Level& l : levels) {
        delete l.image;
        delete l.resp9;
        delete l.resp11;
        delete l.resp15;
        // Resetting the pointers makes a second call harmless.
        l = Level();
    }
    // The layers only point at the response images deleted above, so they are cleared and not
    // deleted.
    std::fill(std::begin(layers), std::end(layers), nullptr);
}

void DHIPPyramid::createResponses(int level)
{
    Level& l = levels[level];
    const int w = l.image->width, h = l.image->height;
    // The response images must already exist in the size of the level. They are cleared because
    // responseLayer writes sampled pixels only, and values from an earlier call would otherwise
    // remain.
    floatImage* outs[3] = {l.resp9, l.resp11, l.resp15};
    for (floatImage* o : outs)
        std::fill(o->data, o->data + size_t(o->width) * size_t(o->height), 0.0f);
    // One float copy of the level, so the correlation loads whole vectors.
    std::unique_ptr<float[]> pix(new float[size_t(w) * size_t(h)]);
    for (size_t i = 0, n = size_t(w) * size_t(h); i < n; ++i)
        pix[i] = float(l.image->data[i]);
    responseLayer<9>(pix.get(), w, h, step, dxx9, dyy9, dxy9, *l.resp9);
    responseLayer<11>(pix.get(), w, h, step, dxx11, dyy11, dxy11, *l.resp11);
    responseLayer<15>(pix.get(), w, h, step, dxx15, dyy15, dxy15, *l.resp15);
}

DHIPDetector::DHIPDetector(byteImage* img, _REGISTRATION_CONFIG& cfg, void (*prog)(int, int))
    : image(img), progress(prog), config(&cfg), threshold(cfg.hessianThreshold),
      step(std::max(cfg.hessianStep, 1))
{
    // The image is not owned and must outlive the detector, which still reads its size when
    // thinning keypoints.
    pyramid = new DHIPPyramid(*img, step);
    try {
        const int64_t t0 = steadyMs();
        for (int l = 0; l < 3; ++l) {
            DHIPPyramid::Level& lv = pyramid->levels[l];
            lv.resp9 = new floatImage(lv.image->width, lv.image->height);
            lv.resp11 = new floatImage(lv.image->width, lv.image->height);
            lv.resp15 = new floatImage(lv.image->width, lv.image->height);
            // Layer c belongs to level c / 3 and kernel c % 3. The rest of the detector derives
            // level, scale and stride from this numbering.
            pyramid->layers[3 * l] = lv.resp9;
            pyramid->layers[3 * l + 1] = lv.resp11;
            pyramid->layers[3 * l + 2] = lv.resp15;
            pyramid->createResponses(l);
        }
        response_time.fetch_add(steadyMs() - t0, std::memory_order_relaxed);
    } catch (...) {
        delete pyramid;
        pyramid = nullptr;
        throw;
    }
}

DHIPDetector::~DHIPDetector() { delete pyramid; }

void DHIPDetector::findCandidates(std::vector<Feature*>& out, const _trect& rect)
{
    const int64_t t0 = steadyMs();
    const int W0 = pyramid->levels[0].image->width, H0 = pyramid->levels[0].image->height;
    // One grid cell stands for one level-0 sample, so the grid holds W0 / step by H0 / step cells.
    const int gw = W0 / step, gh = H0 / step;
    struct Cell {
        float value;
        int32_t layer;
    };
    // Each cell remembers the strongest recent response and its layer; -1 means nothing stored
    // yet. One grid thus replaces comparing whole layers with each other.
    std::vector<Cell> grid(size_t(std::max(gw, 0)) * size_t(std::max(gh, 0)), Cell{0.0f, -1});
    static constexpr float kSigma[3] = {1.2f, 1.6f, 2.0f};

    auto search = [&](int s) {
        // Coarser levels fill only every second or fourth cell, so the search uses the same
        // stride: 1 for layers 0 to 2, 2 for 3 to 5 and 4 for 6 to 8.
        const int k = 1 << (s / 3);
        // For s = 4 this is 1.6 * 2 = 3.2. findOrientation sizes its patch from this value.
        const float scale = kSigma[s % 3] * float(s / 3 + 1);
        for (int cy = 0; cy < gh; cy += k) {
            for (int cx = 0; cx < gw; cx += k) {
                const Cell& c = grid[size_t(cy) * size_t(gw) + size_t(cx)];
                // A cell still holding layer s after layer s + 1 was merged has already won
                // against its neighbours in scale, so only positions remain to be compared.
                if (c.layer != s || double(c.value) < threshold)
                    continue;
                bool isMax = true;
                for (int dy = -k; dy <= k && isMax; dy += k) {
                    for (int dx = -k; dx <= k; dx += k) {
                        if (dx == 0 && dy == 0)
                            continue;
                        const int ny = cy + dy, nx = cx + dx;
                        if (ny < 0 || nx < 0 || ny >= gh || nx >= gw)
                            continue; // counts as 0
                        const Cell& n = grid[size_t(ny) * size_t(gw) + size_t(nx)];
                        // Cells last set by a layer further away in scale do not compete. An equal
                        // neighbour does not suppress the candidate, so both cells of a tie can
                        // survive.
                        if (n.layer >= s - 1 && n.layer <= s + 1 && n.value > c.value) {
                            isMax = false;
                            break;
                        }
                    }
                }
                if (!isMax)
                    continue;
                auto f = std::make_unique<Feature>();
                f->level = s;
                // A pixel of level l covers 2^l level-0 pixels: its centre lies (2^l - 1) / 2
                // beyond the cell's corner.
                const float centre = 0.5f * float(k - 1);
                // With step 1 and s = 4, cell 10 is pixel 5 of level 1, which covers columns 10
                // and 11, and x becomes 10.5.
                f->x = float(step * cx) + centre;
                f->y = float(step * cy) + centre;
                f->strength = c.value;
                f->scale = scale;
                // The pointer is released only after push_back has succeeded, so a failed
                // allocation still frees the keypoint.
                out.push_back(f.get());
                f.release();
            }
        }
    };

    _trect work = rect;
    int factor = 1;
    for (int c = 0; c < 9; ++c) {
        const floatImage& layer = *pyramid->layers[c];
        for (int Y = work.top; Y <= work.bottom - step; Y += step) {
            if (progress && Y % 30 == 0)
                progress(-1, -1);
            if (Y < 0 || Y >= layer.height)
                continue;
            // Maps a row of this level back to level 0 and then to its cell. When the height is
            // not a multiple of step the last rows have no cell and are skipped.
            const int cy = Y * factor / step;
            if (cy >= gh)
                continue;
            const float* row = layer.data + size_t(Y) * size_t(layer.width);
            Cell* cells = grid.data() + size_t(cy) * size_t(gw);
            for (int X = work.left; X <= work.right - step; X += step) {
                if (X < 0 || X >= layer.width)
                    continue;
                const int cx = X * factor / step;
                if (cx >= gw)
                    continue;
                const float v = std::fabs(row[X]);
                Cell& cell = cells[cx];
                // A stronger response replaces the cell, and so does any response once the stored
                // layer is three or more behind. With 50, 70 and 60 in layers 2, 3 and 4 the cell
                // holds 70 from layer 3 and is found by search(3); layer 6 then overwrites it
                // whatever its value.
                if (v > cell.value || cell.layer == -1 || cell.layer < c - 2)
                    cell = Cell{v, c};
            }
        }
        // Layer c - 1 can be judged only now that its upper neighbour is merged. Layer 8 has none,
        // so it serves only for comparison.
        if (c >= 1)
            search(c - 1);
        // The next layer belongs to a level of half the size, so the rectangle shrinks and the
        // factor back to level 0 doubles.
        if (c % 3 == 2) {
            work.left /= 2;
            work.top /= 2;
            work.right /= 2;
            work.bottom /= 2;
            factor *= 2;
        }
    }
    find_time.fetch_add(steadyMs() - t0, std::memory_order_relaxed);
}

float DHIPDetector::levelFactor(int layer) { return float(1 << (layer / 3)); }

float DHIPDetector::sample(int layer, float u, float v) const
{
    const floatImage& l = *pyramid->layers[layer];
    // Positions outside the layer read the nearest edge pixel, so derivatives needs no border
    // checks; the value is the nearest sample, not an interpolation.
    u = std::min(std::max(u, 0.0f), float(l.width - 1));
    v = std::min(std::max(v, 0.0f), float(l.height - 1));
    return l.at(int(u + 0.5f), int(v + 0.5f));
}

DHIPDerivatives DHIPDetector::derivatives(int L, float x, float y) const
{
    // Layer 0 has nothing below and uses layer 1 on both sides, which makes ds, dxs and dys zero
    // there. Layer 8 stands in for its own upper neighbour.
    const int U = std::min(L + 1, 8), B = L == 0 ? 1 : L - 1;
    const float st = float(step);
    auto R = [&](int l, int du, int dv) {
        // Converts a level-0 position to pixels of layer l: x = 10.5 on layer 3 gives (10.5 - 0.5)
        // / 2 = 5. The offsets du and dv count samples of that layer, so they span more of the
        // image on a coarser level.
        const float f = levelFactor(l), centre = 0.5f * (f - 1.0f);
        return double(sample(l, (x - centre) / f + float(du) * st, (y - centre) / f + float(dv) * st));
    };
    DHIPDerivatives d;
    const double c = R(L, 0, 0), u = R(U, 0, 0), b = R(B, 0, 0);
    const double xp = R(L, 1, 0), xm = R(L, -1, 0), yp = R(L, 0, 1), ym = R(L, 0, -1);
    d.v = c;
    // Central differences per sample, not per pixel, so the offset solved from them is in samples
    // too. The values keep their sign here, unlike those in the grid.
    d.dx = (xp - xm) / 2.0;
    d.dy = (yp - ym) / 2.0;
    d.ds = (u - b) / 2.0;
    d.dxx = xp + xm - 2.0 * c;
    d.dyy = yp + ym - 2.0 * c;
    d.dss = u + b - 2.0 * c;
    d.dxy = (R(L, 1, 1) + R(L, -1, -1) - R(L, -1, 1) - R(L, 1, -1)) / 4.0;
    d.dxs = (R(U, 1, 0) + R(B, -1, 0) - R(U, -1, 0) - R(B, 1, 0)) / 4.0;
    d.dys = (R(U, 0, 1) + R(B, 0, -1) - R(U, 0, -1) - R(B, 0, 1)) / 4.0;
    return d;
}

bool DHIPDetector::refineKeypoint(Feature& f) const
{
    const int L = std::min(std::max(f.level, 0), 8);
    const int W0 = pyramid->levels[0].image->width, H0 = pyramid->levels[0].image->height;
    // Width of one sample of this layer in level-0 pixels; it converts the solved offsets back to
    // image positions.
    const float D = levelFactor(L) * float(step);
    float x = f.x, y = f.y;
    double o[3] = {0.0, 0.0, 0.0};
    DHIPDerivatives d;
    for (int it = 0; it < 5; ++it) {
        // Keeps a full sample on each side of the point, so the differences in x and y do not lean
        // on clamped values.
        if (x < D || y < D || x > float(W0) - D - 1.0f || y > float(H0) - D - 1.0f)
            return false;
        d = derivatives(L, x, y);
        double a[3][3] = {{d.dxx, d.dxy, d.dxs}, {d.dxy, d.dyy, d.dys}, {d.dxs, d.dys, d.dss}};
        double b[3] = {-d.dx, -d.dy, -d.ds};
        solve3(a, b, o);
        // An offset beyond about half a sample means the peak is nearer to the next sample, so the
        // fit is repeated there. The limit lies a little above 0.5 so that a peak midway between
        // two samples does not jump back and forth. The layer is not changed, even for a large
        // scale offset.
        const int mx = o[0] > 0.55 && x < float(W0 - 2) ? 1 : (o[0] < -0.55 && x > 1.0f ? -1 : 0);
        const int my = o[1] > 0.55 && y < float(H0 - 2) ? 1 : (o[1] < -0.55 && y > 1.0f ? -1 : 0);
        if (mx == 0 && my == 0)
            break;
        x += float(mx) * D;
        y += float(my) * D;
    }
    const float xr = x + D * float(o[0]), yr = y + D * float(o[1]);
    if (xr < 0.0f || xr > float(W0 - 1) || yr < 0.0f || yr > float(H0 - 1))
        return false;
    const double det = d.dxx * d.dyy - d.dxy * d.dxy;
    // For positive curvatures with ratio r, squared trace over determinant is (r + 1)^2 / r, so an
    // edgeRatio of 10 puts the limit below at 12.1. Long edges, curved in one direction only,
    // exceed it.
    const double ratio = det >= 1e-10 ? (d.dxx + d.dyy) * (d.dxx + d.dyy) / det : 0.0;
    // Value of the fitted parabola at its peak, not at the sample.
    const double v = d.v + 0.5 * (d.dx * o[0] + d.dy * o[1] + d.ds * o[2]);
    const double r = config->edgeRatio;
    const double maxOff = config->maxSubpixelOffset;
    if (std::fabs(v) < config->minRefinedResponse || ratio < 0.0 || ratio >= (r + 1.0) * (r + 1.0) / r
        || std::fabs(o[0]) > maxOff || std::fabs(o[1]) > maxOff || std::fabs(o[2]) > maxOff)
        return false;
    // The keypoint changes only on success, and then only in position; strength, level and scale
    // stay those of the grid maximum.
    f.x = xr;
    f.y = yr;
    return true;
}

void DHIPDetector::detectAndAddFeatures(std::vector<Feature*>& list, const _trect& rect)
{
    // The list is replaced, not extended: its old keypoints are destroyed first.
    for (Feature* f : list)
        destroyFeature(f);
    list.clear();
    std::vector<Feature*> candidates;
    try {
        findCandidates(candidates, rect);
    } catch (...) {
        for (Feature* f : candidates)
            destroyFeature(f);
        throw;
    }
    const int64_t t0 = steadyMs();
    size_t kept = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (progress && i % 30 == 0)
            progress(-1, -1);
        Feature* f = candidates[i];
        // The rectangle is tested after refinement because refining can move a point across its
        // edge. Survivors are packed to the front in place, which needs no allocation.
        if (refineKeypoint(*f) && f->x >= float(rect.left) && f->x < float(rect.right)
            && f->y >= float(rect.top) && f->y < float(rect.bottom))
            candidates[kept++] = f;
        else
            destroyFeature(f);
    }
    candidates.resize(kept);
    list.swap(candidates);
    subscale_time.fetch_add(steadyMs() - t0, std::memory_order_relaxed);
}

void DHIPDetector::addFaintKeypoints(std::vector<Feature*>& list, const _trect& rect)
{
    const int n = std::max(config->gridCells, 1);
    const float cellW = float(image->width) / float(n), cellH = float(image->height) / float(n);
    auto cellOf = [&](const Feature* f) {
        // The clamp keeps points on the right or bottom edge in the last cell.
        const int cx = std::clamp(int(f->x / cellW), 0, n - 1), cy = std::clamp(int(f->y / cellH), 0, n - 1);
        return size_t(cy) * size_t(n) + size_t(cx);
    };
    std::vector<int> count(size_t(n) * size_t(n), 0);
    for (const Feature* f : list)
        ++count[cellOf(f)];
    const int sparse = std::max(config->featuresPerCell / kFaintCellDivisor, 1);
    // If no cell is short of keypoints, the second detection is skipped altogether.
    if (std::none_of(count.begin(), count.end(), [&](int c) { return c < sparse; }))
        return;

    // The second pass reuses the computed responses with scaled limits: findCandidates reads
    // threshold and refineKeypoint reads config. Both members must be restored on every way out,
    // since config points to this local copy meanwhile.
    _REGISTRATION_CONFIG faint = *config;
    faint.minRefinedResponse *= kFaintResponseFactor;
    _REGISTRATION_CONFIG* own = config;
    const double ownThreshold = threshold;
    config = &faint;
    threshold *= kFaintResponseFactor;
    std::vector<Feature*> more;
    try {
        detectAndAddFeatures(more, rect);
    } catch (...) {
        config = own;
        threshold = ownThreshold;
        for (Feature* f : more)
            destroyFeature(f);
        throw;
    }
    config = own;
    threshold = ownThreshold;
    // Keypoints strong enough for the configured limits are in the list already. A sparse cell
    // is filled up to the sparse count with its strongest faint ones: enough to place a view,
    // few enough to keep matching fast.
    std::stable_sort(more.begin(), more.end(),
                     [](const Feature* a, const Feature* b) { return a->strength > b->strength; });
    try {
        // Reserving first means push_back below cannot throw while the keypoints are split between
        // the two lists.
        list.reserve(list.size() + more.size());
    } catch (...) {
        for (Feature* f : more)
            destroyFeature(f);
        throw;
    }
    for (Feature* f : more) {
        int& c = count[cellOf(f)];
        // The configured threshold is back in force here, so only fainter points pass. With a
        // sparse count of 5 and 3 keypoints present, a cell receives its two strongest faint ones.
        if (double(f->strength) < threshold && c < sparse) {
            list.push_back(f);
            ++c;
        } else {
            destroyFeature(f);
        }
    }
}

void DHIPDetector::disableMaskedFeatures(std::vector<Feature*>& list, const BinaryImage* mask, int imgW,
                                         int imgH, bool ignoreMask)
{
    const bool use = mask && !ignoreMask && mask->data && imgW > 0 && imgH > 0;
    for (Feature* f : list) {
        // The flag is reset even when no mask applies. Masked keypoints stay in the list.
        f->masked = 0;
        if (!use)
            continue;
        // Scales the position to the mask: x = 200 in an image 400 wide becomes 50.5 in a mask 100
        // wide, so pixel 50 is tested.
        const double mxd = double(mask->width) / imgW * f->x + 0.5;
        const double myd = double(mask->height) / imgH * f->y + 0.5;
        // Written as a negated test so that NaN also counts as outside; such points stay unmasked.
        if (!(mxd > -1.0 && myd > -1.0 && mxd < double(mask->width) && myd < double(mask->height)))
            continue; // outside, also before the cast
        const int mx = int(mxd), my = int(myd);
        if (mx >= 0 && my >= 0 && mx < mask->width && my < mask->height && mask->bit(mx, my))
            f->masked = 1;
    }
}

int DHIPDetector::smallCellLimit(const _REGISTRATION_CONFIG& cfg)
{
    return cfg.quality == 3 || cfg.hessianImageSize > 600 ? 5 : 4;
}

bool DHIPDetector::filterKeypoints(std::vector<Feature*>& list, const _REGISTRATION_CONFIG& cfg) const
{
    const int c = smallCellLimit(cfg);
    const int n = cfg.gridCells;
    const float W = float(image->width), H = float(image->height);
    filterKeypoints(list, 10.0f, 10.0f, c, 0.0f, 0.0f);
    // The grid shifted by half a cell catches clusters that a border split in the first pass: x =
    // 9.9 and 10.1 fall in cells 0 and 1 at first, then both in cell 1.
    filterKeypoints(list, 10.0f, 10.0f, c, 0.5f, 0.5f);
    filterKeypoints(list, W / float(n), H / float(n), cfg.featuresPerCell, 0.0f, 0.0f);
    return filterKeypoints(list, W / float(n), H / float(n), cfg.featuresPerCell, 0.5f, 0.5f);
}

bool DHIPDetector::filterKeypoints(std::vector<Feature*>& list, float cellW, float cellH, int maxPerCell,
                                   float offX, float offY)
{
    auto cell = [](float v, float size, float off) {
        const float c = v / size + off;
        if (!(c >= 0.0f))
            return 0; // negative, or NaN from a zero cell at 0
        return c < 2147483520.0f ? int(c) : 0x7fffff80; // a tiny cell: beyond the int range

    };
    for (Feature* f : list) {
        const int cx = cell(f->x, cellW, offX), cy = cell(f->y, cellH, offY);
        // Row in the upper half and column in the lower, so cell (3, 2) is 131075. Sorting by this
        // number brings the keypoints of a cell together.
        f->cellIdx = int32_t(uint32_t(cy) << 16 | (uint32_t(cx) & 0xFFFFu));
        f->mark = 0;
    }
    if (maxPerCell > 1) {
        // Strongest first within a cell, so the loop below keeps the leading maxPerCell of each
        // run.
        std::sort(list.begin(), list.end(), [](const Feature* a, const Feature* b) {
            return a->cellIdx != b->cellIdx ? a->cellIdx < b->cellIdx : a->strength > b->strength;
        });
    } else {
        std::sort(list.begin(), list.end(),
                  [](const Feature* a, const Feature* b) { return a->cellIdx < b->cellIdx; });
    }
    const size_t before = list.size();
    size_t kept = 0;
    for (size_t i = 0; i < list.size();) {
        size_t j = i;
        while (j < list.size() && list[j]->cellIdx == list[i]->cellIdx)
            ++j;
        if (maxPerCell > 1) {
            for (size_t k = i; k < j; ++k)
                list[k]->mark = k - i < size_t(maxPerCell) ? 1 : 0;
        } else {
            // Any limit of 1 or less keeps exactly one keypoint per occupied cell, the first
            // strongest.
            size_t best = i;
            for (size_t k = i + 1; k < j; ++k)
                if (list[k]->strength > list[best]->strength)
                    best = k;
            list[best]->mark = 1;
        }
        i = j;
    }
    // mark serves as the keep flag. Rejected keypoints are destroyed here and the others stay in
    // cell order.
    for (Feature* f : list) {
        if (f->mark)
            list[kept++] = f;
        else
            destroyFeature(f);
    }
    list.resize(kept);
    return kept != before;
}

void detectHessianFeatures(std::vector<Feature*>& list, byteImage* grey, const BinaryImage* mask,
                           bool ignoreMask, _REGISTRATION_CONFIG& config, void (*progress)(int, int),
                           const std::function<void(std::vector<Feature*>&)>& prune)
{
    DHIPDetector detector(grey, config, progress);
    const _trect whole{0, 0, grey->width, grey->height};
    detector.detectAndAddFeatures(list, whole);
    // Must follow the main detection, whose keypoints it counts per cell, and come before prune,
    // so that prune sees the faint ones too.
    detector.addFaintKeypoints(list, whole);
    if (prune)
        prune(list);
    DHIPDetector::disableMaskedFeatures(list, mask, grey->width, grey->height, ignoreMask);
    // Masked keypoints still compete for places here and are described if they survive. Thinning
    // before the descriptors saves the work for those dropped.
    detector.filterKeypoints(list, config);
    // The descriptor borrows the detector's pyramid, so the detector has to outlive it; the order
    // of declaration ensures that.
    DHIPDescriptor descriptor(detector.pyramid);
    descriptor.describeFeatures(&list, progress);
}

} // namespace cbl::VXDetection
