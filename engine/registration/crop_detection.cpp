/*
 * Finds the circular picture area of fisheye images and stores it as fractions in each image's
 * projection. Images of equal working size are handled as one group: their mean brightness becomes
 * a mask, the mask's edge points give random chords, and pairs of chords give circle centres. The
 * largest cluster of centres fixes the circle, which is accepted only if its radius is steady.
 * Groups are retried with rising thresholds, and images still without a circle get one that
 * encloses the frame. A radius of 0 or more means the circle is already set and is kept.
 */
#include "engine/registration/crop_detection.h"

#include "common/pixel_types.h"
#include "engine/imaging/editing/pano_image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

namespace cbl {

namespace {

constexpr int kPairs = 1000;
constexpr int kTrials = 1024;
constexpr int kConsensusRounds = 5000;
constexpr int kMaskSide = 256;
// Must exceed the 10 pixels by which the filters can push the outline past the frame, so that
// bright areas stay clear of the padded edge.
constexpr int kBorder = 16;

// Non-negative draws like the C library's rand(), from a generator owned by the caller.
class Draws {
public:
    // The seeds used here come from counts of the data, so the same images give the same circle on
    // each run.
    explicit Draws(unsigned seed) : generator(seed) {}
    // The shift leaves 31 bits, so the value fits a non-negative int and can be used with % as an
    // index.
    int next() { return static_cast<int>(generator() >> 1); }

private:
    std::mt19937 generator;
};

struct Point {
    double x, y;
};

// Two chords, e to f and g to h, in mask pixels, with the centre derived from them. A negative
// coordinate in centre means that the trial failed.
struct Trial {
    Point e, f, g, h;
    Point centre{-1.0, -1.0};
    bool valid() const { return centre.x >= 0.0 && centre.y >= 0.0; }
};

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Rounds half up and limits the value before the cast: 0.5 gives 128, and 1.0 gives 255.5, which
// is cut to 255.
uint8_t clampByte(double v) { return static_cast<uint8_t>(std::clamp(v * 255.0 + 0.5, 0.0, 255.0)); }

// Adds blue + green + red of every pixel that is not empty; the high byte of deeper types.
void addBrightness(const PanoImage& image, std::vector<uint32_t>& sum)
{
    // The sum must hold W x H entries; the caller passes only images of that size. One image adds
    // at most 765 per pixel, so 32 bits last for over five million images.
    const int W = image.width, H = image.height;
    for (int y = 0; y < H; ++y) {
        uint32_t* s = sum.data() + static_cast<size_t>(y) * W;
        switch (image.pixelType) {
        // In the integer types a full alpha of 255 marks an empty pixel; in the half and float
        // types a negative alpha does.
        case tPixelType::pixRGBA8: {
            const uint8_t* p = image.rows[y];
            for (int x = 0; x < W; ++x, p += 4)
                if (p[3] < 255)
                    s[x] += uint32_t(p[0]) + p[1] + p[2];
            break;
        }
        case tPixelType::pixRGBA16: {
            const auto* p = reinterpret_cast<const uint16_t*>(image.rows[y]);
            for (int x = 0; x < W; ++x, p += 4)
                if ((p[3] >> 8) < 255)
                    s[x] += uint32_t(p[0] >> 8) + (p[1] >> 8) + (p[2] >> 8);
            break;
        }
        case tPixelType::pixRGBAHalf: {
            const auto* p = reinterpret_cast<const pixRGBAHalf*>(image.rows[y]);
            for (int x = 0; x < W; ++x)
                if (float(p[x].A) >= 0.0f)
                    s[x] += uint32_t(clampByte(p[x].B)) + clampByte(p[x].G) + clampByte(p[x].R);
            break;
        }
        case tPixelType::pixRGBAFloat: {
            const auto* p = reinterpret_cast<const pixRGBAFloat*>(image.rows[y]);
            for (int x = 0; x < W; ++x)
                if (p[x].A >= 0.0f)
                    s[x] += uint32_t(clampByte(p[x].B)) + clampByte(p[x].G) + clampByte(p[x].R);
            break;
        }
        default:
            return; // no brightness to read
        }
    }
}

// The 5 x 5 extremum of every byte: per column over the window's rows, then over the
// window's columns. The whole result is written back at the end.
template <bool Maximum>
void extremum5x5(PanoImage* image)
{
    if (!image || !image->hasPixels() || image->pixelType != tPixelType::pixRGBA8)
        return;
    const int W = image->width, H = image->height;
    const size_t rowBytes = static_cast<size_t>(W) * 4;
    // The result needs its own buffer, because the windows of later rows still read the unfiltered
    // rows above them.
    std::vector<uint8_t> out(rowBytes * static_cast<size_t>(H));
    std::vector<uint8_t> column(rowBytes);
    auto pick = [](uint8_t a, uint8_t b) { return Maximum ? std::max(a, b) : std::min(a, b); };
    for (int y = 0; y < H; ++y) {
        // The window is cut off at the image edge: row 0 sees rows 0 to 2 only.
        const int y0 = std::max(0, y - 2), y1 = std::min(H - 1, y + 2);
        std::memcpy(column.data(), image->rows[y0], rowBytes);
        for (int r = y0 + 1; r <= y1; ++r) {
            const uint8_t* s = image->rows[r];
            for (size_t i = 0; i < rowBytes; ++i)
                column[i] = pick(column[i], s[i]);
        }
        uint8_t* o = out.data() + rowBytes * static_cast<size_t>(y);
        for (int x = 0; x < W; ++x) {
            const int x0 = std::max(0, x - 2), x1 = std::min(W - 1, x + 2);
            for (int c = 0; c < 4; ++c) {
                uint8_t v = column[4 * x0 + c];
                for (int k = x0 + 1; k <= x1; ++k)
                    v = pick(v, column[4 * k + c]);
                o[4 * x + c] = v;
            }
        }
    }
    for (int y = 0; y < H; ++y)
        std::memcpy(image->rows[y], out.data() + rowBytes * static_cast<size_t>(y), rowBytes);
}

// Mask value of a line's index: lines are columns when columns is set, else rows.
inline bool inside(const PanoImage& mask, bool columns, int line, int index)
{
    // The first byte is enough because the mask's colour bytes are written equal. Any non-zero
    // value counts as inside, not just 255.
    return columns ? mask.rows[index][4 * line] != 0 : mask.rows[line][4 * index] != 0;
}

// Centre of the circle through the chords E F and G H as the crossing of their
// perpendicular bisectors; invalid (centre -1, -1) when they are unusable or the four
// points are not on one circle within a pixel.
void solveTrial(Trial& t)
{
    const Point N{(t.e.x + t.f.x) / 2.0, (t.e.y + t.f.y) / 2.0};
    const Point I{(t.g.x + t.h.x) / 2.0, (t.g.y + t.h.y) / 2.0};
    const Point d2{-(t.h.y - t.g.y), t.h.x - t.g.x};
    // A level chord has an upright bisector, whose slope q would divide by zero.
    if (std::fabs(t.f.y - t.e.y) <= 0.001)
        return;
    const double q = (t.f.x - t.e.x) / (-(t.f.y - t.e.y));
    const double D = q * d2.x - d2.y;
    // The bisectors are parallel and have no single crossing.
    if (D == 0.0)
        return;
    const double s = (I.y - N.y - (I.x - N.x) * q) / D;
    const Point c{I.x + s * d2.x, I.y + s * d2.y};
    // Written as a negation so that NaN is rejected too. A negative y passes here but fails in
    // valid().
    if (!(c.x >= 0.0))
        return;
    // The centre lies on the bisector of G H, so G is as far away as H; counting rH twice stands
    // for both.
    const double rE = distance(c, t.e), rF = distance(c, t.f), rH = distance(c, t.h);
    const double r = (rE + rF + 2.0 * rH) / 4.0;
    if (std::fabs(rE - r) > 1.0 || std::fabs(rF - r) > 1.0 || std::fabs(rH - r) > 1.0)
        return;
    t.centre = c;
}

} // namespace

int mdouble_sort(const void* a, const void* b)
{
    const double x = *static_cast<const double*>(a), y = *static_cast<const double*>(b);
    // Compares instead of subtracting, since a difference below 1 would become 0 as an int and
    // leave close radii unsorted.
    return x < y ? -1 : x > y ? 1 : 0;
}

void CropDetection::applyMinimum(PanoImage* image) { extremum5x5<false>(image); }

void CropDetection::applyMaximum(PanoImage* image) { extremum5x5<true>(image); }

// Returns false when this threshold gives no usable circle, so the caller can try the next; no
// projection has been changed by then. The group must not hold null pointers.
bool CropDetection::detectFisheyeCropGroup(std::vector<InputImage*>& group, int threshold)
{
    if (group.empty())
        return true;
    int W = group.front()->dimension(inputWorking).width;
    int H = group.front()->dimension(inputWorking).height;
    if (W < 1 || H < 1)
        return false;

    // 1-2: the mean brightness of the group, thresholded.
    std::vector<uint32_t> sum(static_cast<size_t>(W) * static_cast<size_t>(H), 0);
    for (const InputImage* member : group) {
        const PanoImage* work = member->workImage;
        if (work && work->hasPixels() && work->width == W && work->height == H)
            addBrightness(*work, sum);
    }
    // (sum + T/2) / T > t in integers is sum + T/2 >= (t + 1) T: no division per pixel.
    const uint64_t T = 3u * static_cast<uint64_t>(group.size());
    // With one image and threshold 11, T is 3 and bright is 36: a sum of 35 plus T/2 = 1 is
    // inside, 34 is not. The lower limit of -1 keeps the unsigned conversion from wrapping.
    const uint64_t bright = (static_cast<uint64_t>(std::max(threshold, -1)) + 1) * T;
    auto mask = std::make_unique<PanoImage>(W, H, tPixelType::pixRGBA8);
    for (int y = 0; y < H; ++y) {
        uint8_t* p = mask->rows[y];
        const uint32_t* s = sum.data() + static_cast<size_t>(y) * W;
        for (int x = 0; x < W; ++x, p += 4) {
            const uint8_t v = s[x] + T / 2 >= bright ? 255 : 0;
            p[0] = p[1] = p[2] = v;
            p[3] = 0;
        }
    }
    // Swapping with an empty vector releases the memory, which clear() would keep.
    std::vector<uint32_t>().swap(sum);

    // 3: at most 256 pixels a side.
    if (W > kMaskSide || H > kMaskSide) {
        // One factor for both sides keeps the proportions: 6000 x 4000 becomes 256 x 171. The
        // floor of 2 keeps W - 1 and H - 1, which later divide the centre, above zero.
        const double f = std::min(double(kMaskSide) / H, double(kMaskSide) / W);
        const int w = std::max(2, static_cast<int>(W * f + 0.5));
        const int h = std::max(2, static_cast<int>(H * f + 0.5));
        mask.reset(mask->scale(w, h, false, nullptr, tPixelType::pixRGBA8));
        W = w;
        H = h;
    }

    // 4: cleaning on a zero border, so the filters see dark beyond the frame.
    {
        PanoImage padded(W + 2 * kBorder, H + 2 * kBorder, tPixelType::pixRGBA8);
        for (int y = 0; y < padded.height; ++y)
            std::memset(padded.rows[y], 0, static_cast<size_t>(padded.width) * 4);
        for (int y = 0; y < H; ++y)
            std::memcpy(padded.rows[y + kBorder] + 4 * kBorder, mask->rows[y], static_cast<size_t>(W) * 4);
        // One minimum removes bright specks, six maxima close dark gaps and five minima shrink the
        // result again. Each pass moves an edge by 2 pixels, so -2 + 12 - 10 leaves the outline in
        // place; changing one count would shift the radius.
        applyMinimum(&padded);
        for (int k = 0; k < 6; ++k)
            applyMaximum(&padded);
        for (int k = 0; k < 5; ++k)
            applyMinimum(&padded);
        for (int y = 0; y < H; ++y)
            std::memcpy(mask->rows[y], padded.rows[y + kBorder] + 4 * kBorder, static_cast<size_t>(W) * 4);
    }

    // 5-6: the first and last inside point of every line along the shorter side.
    const int m = std::min(W, H);
    // Lines run along the longer side, so a circle cut off by the frame's long edges still shows
    // both its ends.
    const bool columns = W < H;
    const int L = columns ? H : W;
    std::vector<int> first(m, -1), second(m, -1);
    int n = 0;
    for (int line = 0; line < m; ++line) {
        for (int i = 0; i <= L / 2 - 1; ++i)
            if (inside(*mask, columns, line, i)) {
                // A line that is bright from its very first pixel hides the real edge behind the
                // frame, so it gives no point.
                first[line] = i == 0 ? -1 : i;
                break;
            }
        // Stops short of the middle, so a second point always lies beyond the first: for L = 256
        // the ranges are 0 to 127 and 255 down to 129.
        for (int i = L - 1; i >= L / 2 + 1; --i)
            if (inside(*mask, columns, line, i)) {
                second[line] = i == L - 1 ? -1 : i;
                break;
            }
        if (first[line] >= 0 && second[line] >= 0)
            ++n;
    }
    mask.reset();
    // More than a quarter of the lines need both ends, 43 of 171 for example. This also guarantees
    // that the drawing loop below can find points and finish.
    if (!(n > m / 4))
        return false;

    // 7: pairs of a first-edge point and a second-edge point of random lines.
    std::vector<Point> pairs; // two points per pair
    pairs.reserve(2 * kPairs);
    {
        Draws draws(static_cast<unsigned>(n + 12345678));
        while (static_cast<int>(pairs.size()) < 2 * kPairs) {
            // The two ends come from separately drawn lines, which slants the chords. Chords along
            // the lines themselves would all be parallel and give no centre.
            const int a = draws.next() % m;
            const int b = draws.next() % m;
            if (first[a] < 0 || second[b] < 0)
                continue;
            if (columns) {
                pairs.push_back({double(a), double(first[a])});
                pairs.push_back({double(b), double(second[b])});
            } else {
                pairs.push_back({double(first[a]), double(a)});
                pairs.push_back({double(second[b]), double(b)});
            }
        }
    }

    // 8: circle centres from two chords each.
    std::vector<Trial> trials(kTrials);
    {
        Draws draws(static_cast<unsigned>(n + 1000 + 123678));
        for (Trial& t : trials) {
            const int i = draws.next() % kPairs;
            int j = draws.next() % kPairs;
            // A pair taken twice would give the same bisector twice and no crossing.
            while (j == i)
                j = draws.next() % kPairs;
            t.e = pairs[2 * i];
            t.f = pairs[2 * i + 1];
            t.g = pairs[2 * j];
            t.h = pairs[2 * j + 1];
            solveTrial(t);
        }
    }
    std::vector<const Trial*> valid;
    for (const Trial& t : trials)
        if (t.valid())
            valid.push_back(&t);
    const int v = static_cast<int>(valid.size());
    // Each round draws four different centres; with fewer, the search for an unused one would
    // never end.
    if (v < 4)
        return false;

    // 9-10: the largest set of centres within 1.5 pixels of the mean of four drawn ones.
    std::vector<int> best;
    Point centre{0.0, 0.0};
    {
        Draws draws(static_cast<unsigned>(v));
        std::vector<int> inliers;
        inliers.reserve(v);
        for (int round = 0; round < kConsensusRounds; ++round) {
            int drawn[4];
            for (int k = 0; k < 4; ++k) {
                int d = draws.next() % v;
                while (std::find(drawn, drawn + k, d) != drawn + k)
                    d = draws.next() % v;
                drawn[k] = d;
            }
            Point mean{0.0, 0.0};
            for (int d : drawn) {
                mean.x += valid[d]->centre.x / 4.0;
                mean.y += valid[d]->centre.y / 4.0;
            }
            double spread = 0.0;
            for (int d : drawn)
                spread += distance(valid[d]->centre, mean) / 4.0;
            // Four centres that are scattered cannot mark a common circle, so the round is dropped
            // before the costly pass over all centres.
            if (spread > 1.5)
                continue;
            // The drawn four belong to the set whatever their own distance, so the loop leaves
            // them out to avoid duplicates.
            inliers.assign(drawn, drawn + 4);
            for (int k = 0; k < v; ++k) {
                const double dx = valid[k]->centre.x - mean.x, dy = valid[k]->centre.y - mean.y;
                if (dx * dx + dy * dy < 1.5 * 1.5 && std::find(drawn, drawn + 4, k) == drawn + 4)
                    inliers.push_back(k);
            }
            // On equal size the later set wins. The centre is then averaged over the whole set,
            // not just the four drawn.
            if (inliers.size() >= best.size() && inliers.size() >= 4) {
                best = inliers;
                centre = {0.0, 0.0};
                for (int k : best) {
                    centre.x += valid[k]->centre.x;
                    centre.y += valid[k]->centre.y;
                }
                centre.x /= best.size();
                centre.y /= best.size();
            }
        }
    }
    // Enough centres must agree: of 700 valid ones at least 101. The least that passes is 8 of 51,
    // so the trimming below has 32 or more radii.
    if (!(v >= 51 && static_cast<int>(best.size()) > v / 7))
        return false;

    // 11: the trimmed radius, which must be steady.
    std::vector<double> radii;
    radii.reserve(4 * best.size());
    for (int k : best)
        for (const Point& p : {valid[k]->e, valid[k]->f, valid[k]->g, valid[k]->h})
            radii.push_back(distance(p, centre));
    std::qsort(radii.data(), radii.size(), sizeof(double), mdouble_sort);
    const int count = static_cast<int>(radii.size());
    // Drops nearly a fifth at each end of the sorted radii: of 400, k is 79 and the 242 in the
    // middle are used.
    const int k = std::max(0, count / 5 - 1);
    const int used = count - 2 * k;
    double r = 0.0;
    for (int i = k; i < count - k; ++i)
        r += radii[i];
    r /= used;
    double variance = 0.0;
    for (int i = k; i < count - k; ++i)
        variance += (radii[i] - r) * (radii[i] - r);
    const double deviation = std::sqrt(variance / used);
    // The deviation may be at most 0.8 percent of the radius, 0.96 pixels for a radius of 120.
    // Testing r first avoids dividing by zero.
    if (!(r > 0.0) || 100.0 * deviation / r > 0.8)
        return false;

    // 12: fractions of the mask, which has the working copies' proportions.
    for (InputImage* member : group) {
        _CircularCrop& circle = member->projection;
        // A member with a circle of its own helped form the mean but keeps its values.
        if (circle.radius >= 0.0)
            continue;
        circle.centreX = centre.x / (W - 1);
        circle.centreY = centre.y / (H - 1);
        // The unit is half the shorter side, and the circle is drawn in slightly from the found
        // edge: r = 80 and m = 171 give 79 x 0.985 / 85.5, about 0.91.
        circle.radius = (r - 1.0) * 0.985 / (0.5 * m);
    }
    return true;
}

void CropDetection::detectFisheyeCrop(InputImages& images)
{
    if (images.empty() ||
        std::all_of(images.begin(), images.end(), [](const InputImage* i) { return !i || i->projection.radius >= 0.0; }))
        return;
    std::vector<bool> grouped(images.size(), false);
    for (size_t start = 0; start < images.size(); ++start) {
        if (grouped[start] || !images[start])
            continue;
        // The first image not yet grouped sets the size; later images of the same size join it, so
        // each image lands in one group.
        const tImageDimension& size = images[start]->dimension(inputWorking);
        std::vector<InputImage*> group;
        for (size_t i = start; i < images.size(); ++i) {
            if (grouped[i] || !images[i])
                continue;
            const tImageDimension& d = images[i]->dimension(inputWorking);
            if (d.width == size.width && d.height == size.height) {
                grouped[i] = true;
                group.push_back(images[i]);
            }
        }
        // Thresholds are mean byte brightness, tried from dark to bright; the first that yields a
        // circle ends the search.
        for (const int threshold : {11, 19, 27, 35, 43})
            if (detectFisheyeCropGroup(group, threshold))
                break;
    }
    // Whatever is still unset gets a centred circle through the frame's corners, in the same unit
    // as above: 6000 x 4000 gives 7211 / 4000, about 1.80.
    for (InputImage* image : images) {
        if (!image || image->projection.radius >= 0.0)
            continue;
        const tImageDimension& full = image->dimension(inputFull);
        const double w = full.width, h = full.height;
        if (!(std::min(w, h) > 0.0))
            continue; // no frame to enclose
        image->projection.centreX = 0.5;
        image->projection.centreY = 0.5;
        image->projection.radius = std::sqrt(w * w + h * h) / std::min(w, h);
    }
}

} // namespace cbl
