// The automatic crop of a multi-row panorama: its images are rendered into a small coverage
// image, which is eroded by a pixel and peeled from its borders until it is clean or the
// peeling would cost too much of the panorama.
#include "engine/document/multirow/panorama_crop.h"

#include "engine/document/multirow/panorama_orientation.h"
#include "engine/imaging/destinations/render_in_img_data.h"
#include "engine/render/render_image.h"
#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace cbl {

namespace {

// Reads the fourth byte of a four-byte pixel without checks, so the image must be 8-bit RGBA and x
// and y must lie inside it.
inline bool isEmpty(const PanoImage& image, int x, int y) { return image.rows[y][4 * x + 3] == 255; }

} // namespace

void coverageSize(double panSpan, double tiltSpan, int& cols, int& rows)
{
    // panSpan must be above zero. A section of 360 by 180 degrees gives 256 x 128; one of 90 by 45
    // starts at 64 x 32, grows to 100 x 50 for the width and then to 200 x 100 for the height.
    const double W0 = 256.0 * panSpan / 360.0;
    const double H0 = tiltSpan * W0 / panSpan;
    double w = std::max(1.0, W0), h = std::max(1.0, H0);
    if (w < 100.0) {
        h = h * 100.0 / w;
        w = 100.0;
    }
    if (h < 100.0) {
        w = w * 100.0 / h;
        h = 100.0;
    }
    // Truncated, but not below a whole number that the divisions above missed by a rounding.
    cols = static_cast<int>(w + 1e-7);
    rows = static_cast<int>(h + 1e-7);
}

void erodeCoverage(PanoImage& coverage, bool wrap, bool topIsPole, bool bottomIsPole)
{
    const int W = coverage.width, H = coverage.height;
    if (W < 1 || H < 1 || !coverage.hasPixels())
        return;
    // The empty flags of the copy, with one column of padding on either side.
    const int stride = W + 2;
    // All flags are gathered before any pixel is written; otherwise a pixel emptied in this pass
    // would empty its neighbours in turn and the erosion would run across the image.
    std::vector<uint8_t> empty(static_cast<size_t>(stride) * H);
    for (int y = 0; y < H; ++y) {
        uint8_t* e = empty.data() + static_cast<size_t>(y) * stride;
        for (int x = 0; x < W; ++x)
            e[x + 1] = isEmpty(coverage, x, y);
        // With wrap the padding repeats the opposite border column. Without it the padding is
        // empty, so the outermost columns are always eroded.
        e[0] = wrap ? e[W] : 1;
        e[W + 1] = wrap ? e[1] : 1;
    }
    const std::vector<uint8_t> allEmpty(static_cast<size_t>(stride), 1);
    for (int y = 0; y < H; ++y) {
        const uint8_t* rowsAround[3];
        for (int d = -1; d <= 1; ++d) {
            const int r = y + d;
            const uint8_t*& p = rowsAround[d + 1];
            // At a pole the border row stands in for the row beyond it, so it is not emptied
            // merely for lying at the edge. Elsewhere an all-empty row is used and the border row
            // is lost.
            if (r >= 0 && r < H)
                p = empty.data() + static_cast<size_t>(r) * stride;
            else if ((r < 0 && topIsPole) || (r >= H && bottomIsPole))
                p = empty.data() + static_cast<size_t>(y) * stride;
            else
                p = allEmpty.data();
        }
        uint32_t* out = reinterpret_cast<uint32_t*>(coverage.rows[y]);
        for (int x = 0; x < W; ++x) {
            uint8_t any = 0;
            // Because of the padding column, p[x], p[x + 1] and p[x + 2] are the image columns x -
            // 1, x and x + 1.
            for (const uint8_t* p : rowsAround)
                any |= p[x] | p[x + 1] | p[x + 2];
            if (any)
                out[x] = 0xFFFFFFFFu;
        }
    }
}

// Each round drops the border row or column with the largest share of empty pixels, until all four
// borders are clean or one of the limits below is reached.
CropRectangle peelCoverage(const PanoImage& coverage, bool wrap)
{
    const int W = coverage.width, H = coverage.height;
    CropRectangle c{0, W - 1, 0, H - 1};
    if (W < 1 || H < 1 || !coverage.hasPixels())
        return c;
    const double A = static_cast<double>(W) * H;
    double emptyCount = 0.0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            emptyCount += isEmpty(coverage, x, y);
    const double validStart = A - emptyCount;
    double valid = validStart;
    double remaining = A;
    auto columnEmpty = [&](int x) {
        int n = 0;
        for (int y = c.top; y <= c.bottom; ++y)
            n += isEmpty(coverage, x, y);
        return n;
    };
    auto rowEmpty = [&](int y) {
        int n = 0;
        for (int x = c.left; x <= c.right; ++x)
            n += isEmpty(coverage, x, y);
        return n;
    };
    // Per removed edge: its pixels, valid pixels and empty pixels, as fractions of A.
    std::vector<std::array<double, 3>> records;
    for (;;) {
        const int columnPixels = c.bottom - c.top + 1, rowPixels = c.right - c.left + 1;
        // With wrap both columns report no empty pixels, so their share stays 0 and a column is
        // never removed.
        const int empties[4] = {wrap ? 0 : columnEmpty(c.left), wrap ? 0 : columnEmpty(c.right), rowEmpty(c.top),
                                rowEmpty(c.bottom)};
        const int pixels[4] = {columnPixels, columnPixels, rowPixels, rowPixels};
        int edge = 0;
        double largest = -1.0;
        for (int k = 0; k < 4; ++k) {
            const double fraction = static_cast<double>(empties[k]) / pixels[k];
            // The strict comparison settles ties in the order left, right, top, bottom.
            if (fraction > largest) {
                largest = fraction;
                edge = k;
            }
        }
        if (largest <= 0.0)
            break;
        const double n = pixels[edge], e = empties[edge];
        records.push_back({n / A, (n - e) / A, e / A});
        // A long run of removals that gains almost nothing is not worth the panorama.
        double area = 0.0, gained = 0.0;
        bool stop = false;
        // Walks back from the newest removal until the removals add up to a tenth of the image. On
        // a 200 x 100 coverage that is 2000 pixels, and peeling stops if fewer than 200 of them
        // were empty. The edge just recorded is still in place then and is kept. Before a tenth
        // has been recorded this rule cannot apply.
        for (size_t i = records.size(); i-- > 0;) {
            area += records[i][0];
            gained += records[i][2];
            if (area >= 0.1) {
                stop = gained > 0.0 && gained < 0.01;
                break;
            }
        }
        if (stop)
            break;
        switch (edge) {
        case 0:
            // An edge goes only while at least four columns remain, so the rectangle never gets
            // narrower than three; the rows follow the same rule.
            if (c.left >= c.right - 2)
                return c;
            ++c.left;
            break;
        case 1:
            if (c.right <= c.left + 2)
                return c;
            --c.right;
            break;
        case 2:
            if (c.top >= c.bottom - 2)
                return c;
            ++c.top;
            break;
        default:
            if (c.bottom <= c.top + 2)
                return c;
            --c.bottom;
            break;
        }
        remaining -= n;
        valid -= n - e;
        // Tested after the removal, so the edge that crosses a limit is already gone. Coverage
        // without valid pixels stops after one removal, since 0 > 0 fails.
        if (!(remaining > 0.3 * A) || !(valid > 0.75 * validStart))
            break;
    }
    return c;
}

void PanoramaOrientation::calcCrop(_tFOVSection& section, int cropProjection, bool exact)
{
    const double limit = cropProjection != 0 ? 70.0 : 90.0;
    section = {0.0, 360.0, -limit, limit};
    _tFOVSection result = section;
    // Without images the section stays at the full turn set above.
    if (!images)
        return;
    if (!exact) {
        Renderer::getValidSection(*images, inputWorking, &result);
        section = result;
        return;
    }

    std::vector<RenderImage> list;
    RenderImage::getRenderImages(*images, list, inputWorking, false, false, modeNearest, nullptr);
    _tFOVSection V{0.0, 360.0, -90.0, 90.0};
    Renderer::getValidSection(list, &V);
    const double P = V.panMax - V.panMin;
    // A narrower span skips the coverage image and keeps the starting section, which also keeps
    // coverageSize from dividing by a span of zero.
    if (P >= 0.1) {
        int cols, rows;
        coverageSize(P, V.tiltMax - V.tiltMin, cols, rows);
        PanoImage coverage(cols, rows, tPixelType::pixRGBA8);
        // Every pixel starts out empty, and those the render does not reach stay so.
        for (int y = 0; y < rows; ++y)
            std::memset(coverage.rows[y], 255, static_cast<size_t>(cols) * 4);
        RenderInImgData destination(&coverage);
        // The tilt is negated and its ends swapped: V from -30 to 60 becomes S from -60 to 30. The
        // first row therefore belongs to V.tiltMax, which is why that end decides the top pole
        // below.
        _tFOVSection S{V.panMin, V.panMax, -V.tiltMax, -V.tiltMin};
        const tImageDimension& size = coverage;
        Renderer::projectImages(list, &destination, size, nullptr, nullptr, &S, transSpherical, nullptr, nullptr,
                                nullptr, blendReplace, 0, 0);
        const bool wrap = std::fabs(P - 360.0) < 0.0001;
        erodeCoverage(coverage, wrap, V.tiltMax > 89.999, V.tiltMin < -89.999);
        const CropRectangle c = peelCoverage(coverage, wrap);
        // Degrees per coverage pixel. With a full sphere on 256 x 128 both are 1.40625, so two
        // rows peeled from the top raise tiltMin by 2.8125; borders that were not peeled keep the
        // exact ends.
        const double dp = P / cols, dt = (S.tiltMax - S.tiltMin) / rows;
        result.panMin = V.panMin + c.left * dp;
        result.panMax = V.panMax - (cols - 1 - c.right) * dp;
        result.tiltMin = S.tiltMin + c.top * dt;
        result.tiltMax = S.tiltMax - (rows - 1 - c.bottom) * dt;
    }
    if (cropProjection != 0) {
        result.tiltMin = std::max(result.tiltMin, -70.0);
        result.tiltMax = std::min(result.tiltMax, 70.0);
    }
    section = result;
}

} // namespace cbl
