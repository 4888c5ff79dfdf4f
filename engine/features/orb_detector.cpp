// The binary detector's pipeline: pyramid, contrast-driven thresholds, corners, thinning,
// orientation, descriptors and the output features.
#include "engine/features/orb_detector.h"

#include "common/timer.h"
#include "engine/imaging/editing/pano_image.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace cbl::VXDetection {

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// One byte per pixel without row padding. The factors are widened first so that the product cannot
// overflow int.
size_t bytesOf(const byteImage& img)
{
    return size_t(img.width) * size_t(img.height);
}

// The pyramid needs its own level 0, because detect later replaces it by a bordered copy and
// smooths it.
std::unique_ptr<byteImage> copyOf(const byteImage& img)
{
    auto out = std::make_unique<byteImage>(img.width, img.height);
    std::memcpy(out->data, img.data, bytesOf(img));
    return out;
}

// Replaces img by the 3 x 3 maximum of itself.
void maximumInPlace(std::unique_ptr<byteImage>& img)
{
    // The filter returns a new image and has finished reading the old one before reset frees it.
    img.reset(img->maximumFilter1x1());
}

// lrintf without the library call: the current rounding mode, ties to even by default.
inline long roundToInt(float v)
{
#ifdef __SSE2__
    return _mm_cvtss_si32(_mm_set_ss(v));
#else
    return lrintf(v);
#endif
}

// Half-widths of the radius-15 circle per row.
constexpr int kUmax[16] = {15, 15, 15, 15, 14, 14, 14, 13, 13, 12, 11, 10, 9, 8, 6, 3};

} // namespace

// Turns local contrast into thresholds: gradient map, spreading of maxima, reduction to the grid,
// stretch between the low and high percentiles, then a table from 3 to 24. Busy areas get high
// thresholds and flat ones low.
std::unique_ptr<byteImage> WORBDetector::thresholdGrid(const byteImage& grey)
{
    const int w0 = grey.width, h0 = grey.height;
    auto map = std::make_unique<byteImage>(w0, h0);
    std::memset(map->data, 0, bytesOf(*map));
    // Below 3 pixels a side there is no interior: the map stays 0 (also for a side of 1,
    // where the edge copies would read a row or column that is not there).
    if (w0 >= 3 && h0 >= 3) {
        const unsigned char* I = grey.data;
        unsigned char* C = map->data;
        for (int y = 1; y < h0 - 1; ++y) {
            const unsigned char* up = I + size_t(y - 1) * size_t(w0);
            const unsigned char* mid = up + w0;
            const unsigned char* dn = mid + w0;
            unsigned char* out = C + size_t(y) * size_t(w0);
            for (int x = 1; x < w0 - 1; ++x) {
                // Four neighbours count positive and four negative, so a flat area gives 0. A
                // vertical edge with a step of 50 gives 150; larger sums are capped at 255.
                const int s = up[x - 1] + up[x] - up[x + 1] + mid[x - 1] - mid[x + 1] + dn[x - 1] - dn[x] - dn[x + 1];
                out[x] = uint8_t(std::min(255, std::abs(s)));
            }
        }
        // The outermost pixels have no full neighbourhood, so they take the value of the row or
        // column next to them.
        std::memcpy(C, C + w0, size_t(w0));
        std::memcpy(C + size_t(h0 - 1) * size_t(w0), C + size_t(h0 - 2) * size_t(w0), size_t(w0));
        for (int y = 0; y < h0; ++y) {
            unsigned char* row = C + size_t(y) * size_t(w0);
            row[0] = row[1];
            row[w0 - 1] = row[w0 - 2];
        }
    }
    // Two 3 x 3 maxima in a row equal one of 5 x 5, so each pixel holds the strongest contrast
    // within two pixels.
    maximumInPlace(map);
    maximumInPlace(map);

    // One cell covers about 11 pixels: a width of 1000 gives 91 cells. At least 10 cells a side
    // leave a 4 x 4 interior inside the three-cell margin.
    const int gw = std::max(10, (w0 + 5) / 11), gh = std::max(10, (h0 + 5) / 11);
    // Shrinks by halves and spreads the maxima again each time, so small spots of strong contrast
    // are not averaged away. Width 1000 goes to 500, 250 and 125, then the final resize gives 91.
    // The height test keeps a halving from reaching 0.
    while (map->width / 2 > gw && map->height >= 2) {
        map.reset(map->resize(map->width / 2, map->height / 2));
        maximumInPlace(map);
    }
    map.reset(map->resize(gw, gh));

    const int n = gw * gh;
    int histogram[256] = {};
    for (int i = 0; i < n; ++i)
        ++histogram[map->data[i]];
    // One percent of the cells, at least one, must lie at or beyond lo and hi, so a few extreme
    // cells do not set the range.
    const int q = std::max(1, n / 100);
    int lo = 255, hi = 0;
    for (int v = 0, count = 0; v < 256; ++v) {
        count += histogram[v];
        if (count >= q) {
            lo = v;
            break;
        }
    }
    for (int v = 255, count = 0; v >= 0; --v) {
        count += histogram[v];
        if (count >= q) {
            hi = v;
            break;
        }
    }
    // Keeps lo below hi so that the division below is defined. A uniform map of 40 gives lo 39 and
    // hi 40; one of all zeros gives 0 and 1.
    lo = std::clamp(lo, 0, 254);
    hi = std::clamp(hi, 1, 255);
    if (lo >= hi)
        lo = hi - 1;
    uint8_t T[256];
    for (int v = 0; v < 256; ++v) {
        // With lo 20 and hi 120, a contrast of 60 stretches to 102, and 8.4 + 3.5 is cut to a
        // threshold of 11.
        const double t = std::clamp((v - lo) * (255.0 / (hi - lo)), 0.0, 255.0);
        T[v] = uint8_t(std::clamp(int(t * 0.08235294117647059 + 3.0 + 0.5), 3, 24));
    }
    for (int i = 0; i < n; ++i)
        map->data[i] = T[map->data[i]];
    for (int y = 0; y < gh; ++y)
        for (int x = 0; x < gw; ++x)
            if (x < 3 || y < 3 || x >= gw - 3 || y >= gh - 3)
                map->data[size_t(y) * size_t(gw) + size_t(x)] = 24;
    return map;
}

// Sums brightness times offset over a disc of radius 15, taking the rows v above and below
// together. The bordered level must have 15 pixels on every side of the keypoint.
float WORBDetector::centroidAngle(const byteImage& level, float x, float y)
{
    const int stride = level.width;
    const unsigned char* c = level.data + size_t(lrintf(y)) * size_t(stride) + lrintf(x);
    int32_t m10 = 0, m01 = 0;
    for (int u = -15; u <= 15; ++u)
        m10 += u * c[u];
    for (int v = 1; v <= 15; ++v) {
        int32_t vsum = 0;
        const int d = kUmax[v];
        for (int u = -d; u <= d; ++u) {
            const int below = c[u + v * stride], above = c[u - v * stride];
            vsum += below - above;
            m10 += u * (below + above);
        }
        m01 += v * vsum;
    }
    // Points towards the brighter side with y running down: 0 for brighter on the right, pi/2 for
    // brighter below. An even patch gives 0.
    return atan2f(float(m01), float(m10));
}

// Needs the keypoint's final angle and a smoothed level. The pattern turns with the angle, so a
// rotated image patch meets roughly the same tests.
void WORBDetector::describe(const byteImage& level, const _fKeypoint& keypoint, uint8_t out[32])
{
    const int stride = level.width;
    const unsigned char* c = level.data + size_t(lrintf(keypoint.y)) * size_t(stride) + lrintf(keypoint.x);
    const float s = sinf(keypoint.angle), co = cosf(keypoint.angle);
    auto at = [&](int px, int py) {
        const float fx = float(px), fy = float(py);
        // At an angle of pi/2 the offset (10, 0) becomes u = 0, w = 10, the pixel ten rows below
        // the centre.
        const long u = roundToInt(fx * co - fy * s);
        const long w = roundToInt(fx * s + fy * co);
        return c[w * stride + u];
    };
    const int32_t* pattern = bit_pattern_31_;
    for (int b = 0; b < 32; ++b) {
        uint8_t byte = 0;
        // Each test fills one bit, lowest first, and steps four numbers on, so 32 bytes use up all
        // 1024. Changing this order makes new descriptors incomparable with existing ones.
        for (int j = 0; j < 8; ++j, pattern += 4)
            if (at(pattern[0], pattern[1]) < at(pattern[2], pattern[3]))
                byte = uint8_t(byte | (1u << j));
        out[b] = byte;
    }
}

// Appends features that the caller must delete. The step order matters: thresholds come from the
// unbordered image, corners from unsmoothed levels, angles from levels smoothed once and
// descriptors from levels smoothed twice.
void WORBDetector::detect(std::vector<Feature*>& features, const byteImage& grey, double detectionScale,
                          BinaryDetectionStats* stats)
{
    BinaryDetectionStats local;
    BinaryDetectionStats& st = stats ? *stats : local;
    st = BinaryDetectionStats();
    const int w0 = grey.width, h0 = grey.height;
    size_t alive = 0;

    auto t0 = Clock::now();
    pyramid.clear();
    pyramid.push_back(copyOf(grey));
    alive += bytesOf(grey);
    for (int l = 1; l < levelCount; ++l) {
        // Sizes come from level 0, so rounding does not add up, while the pixels come from the
        // level before. A width of 1000 becomes 752 at level 1 and 14 at level 15.
        const double f = 1.0 / std::pow(scaleFactor, l);
        const int w = int(w0 * f + 0.5), h = int(h0 * f + 0.5);
        pyramid.emplace_back(pyramid.back()->resize(w, h));
        alive += bytesOf(*pyramid.back());
    }
    st.pyramidMs = msSince(t0);

    t0 = Clock::now();
    std::unique_ptr<byteImage> grid = thresholdGrid(*pyramid[0]);
    thresholdMaps.clear();
    for (int l = 0; l < levelCount; ++l) {
        thresholdMaps.emplace_back(grid->resize(pyramid[size_t(l)]->width, pyramid[size_t(l)]->height));
        alive += bytesOf(*thresholdMaps.back());
    }
    grid.reset();
    st.contrastMs = msSince(t0);

    t0 = Clock::now();
    size_t peak = alive;
    for (int l = 0; l < levelCount; ++l) {
        // Levels and maps get the same border, so a pixel and its threshold keep the same
        // position. The peak counts the bordered copy while its source still exists.
        for (auto* list : {&pyramid, &thresholdMaps}) {
            std::unique_ptr<byteImage>& img = (*list)[size_t(l)];
            const size_t before = bytesOf(*img);
            std::unique_ptr<byteImage> bordered(img->makeBorder101(borderWidth));
            peak = std::max(peak, alive + bytesOf(*bordered));
            alive += bytesOf(*bordered) - before;
            img = std::move(bordered);
        }
    }
    st.peakImageBytes = std::max(peak, alive);

    std::vector<_fKeypoint> keypoints;
    for (int l = 0; l < levelCount; ++l) {
        std::vector<_fKeypoint> level = detectLevelKeypoints(*pyramid[size_t(l)], *thresholdMaps[size_t(l)], l);
        keypoints.insert(keypoints.end(), level.begin(), level.end());
    }
    thresholdMaps.clear();
    const float border = float(borderWidth);
    std::vector<_fKeypoint> thinned;
    // First keeps the best corner of each 3 x 3 cell, then spreads the budget over 7 x 7 large
    // cells: a budget of 4900 leaves up to 100 in each.
    filterKeypoints(keypoints, thinned, border, levelCount, 3.0f, 3.0f, 1);
    // The added 1 keeps the far edge in the last cell: at width 1000 a cell is 143 wide, and
    // position 1000 still falls in cell 6.
    const float cellW = float((double(float(w0)) + 1.0) / 7.0);
    const float cellH = float((double(float(h0)) + 1.0) / 7.0);
    filterKeypoints(thinned, keypoints, border, levelCount, cellW, cellH, featureBudget / 49);
    st.cornersMs = msSince(t0);

    t0 = Clock::now();
    // Levels without keypoints are never read again, so only the others are smoothed.
    std::vector<char> used(size_t(levelCount), 0);
    for (const _fKeypoint& kp : keypoints)
        used[size_t(kp.level)] = 1;
    for (int l = 0; l < levelCount; ++l)
        if (used[size_t(l)])
            byteImage::gauss5x5(pyramid[size_t(l)].get());
    // Must stay between the two smoothing passes, since the second one changes the pixels that the
    // angles are measured on.
    for (_fKeypoint& kp : keypoints)
        kp.angle = centroidAngle(*pyramid[size_t(kp.level)], kp.x, kp.y);
    for (int l = 0; l < levelCount; ++l)
        if (used[size_t(l)])
            byteImage::gauss5x5(pyramid[size_t(l)].get());

    // Room is reserved up front so that push_back below does not reallocate, which could throw
    // after a feature was released.
    features.reserve(features.size() + keypoints.size());
    for (const _fKeypoint& kp : keypoints) {
        auto bits = std::make_unique<uint8_t[]>(Feature::kBinaryBytes);
        describe(*pyramid[size_t(kp.level)], kp, bits.get());
        auto f = std::make_unique<Feature>();
        // Leads from level pixels back to the unscaled image. At level 1 with detectionScale 0.5,
        // a bordered x of 125 becomes (125 - 25) * 1.33 / 0.5 = 266.
        const float g = float(std::pow(scaleFactor, kp.level)) / float(detectionScale);
        f->level = kp.level;
        f->x = (kp.x - border) * g;
        f->y = (kp.y - border) * g;
        f->scale = kp.size;
        f->strength = kp.strength;
        f->angle = kp.angle;
        f->binary = 1;
        f->binDescriptor = bits.release();
        features.push_back(f.release());
    }
    pyramid.clear();
    st.describeMs = msSince(t0);
}

void extractBinaryFeatures(std::vector<Feature*>& features, PanoImage& image, double detectionScale,
                           int featureBudget)
{
    Timer::start();
    std::unique_ptr<byteImage> grey(image.tobyteImage(true));
    WORBDetector detector(featureBudget);
    detector.detect(features, *grey, detectionScale);
}

} // namespace cbl::VXDetection
