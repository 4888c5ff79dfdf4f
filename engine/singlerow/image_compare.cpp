/*
 * Scores how well image b fits onto a when b's top left corner lies at (x, y) of a; lower is
 * better. walk visits the shared rectangle and sums the channel differences, from which both
 * comparisons take a mean between 0 and 765. std_compare can also add the spread of the
 * differences, collected in a histogram through walk's callback.
 */
#include "engine/singlerow/image_compare.h"

#include "common/pixel_types.h"
#include "engine/imaging/buffers/histogram.h"
#include "engine/imaging/buffers/image_data.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace cbl::singlerow {

namespace {

constexpr double kWorst = 765.0;
constexpr double kNoSpread = 1.0e7;

// The three colour bytes and the transparency byte (255 = empty) of a pixel; 16-bit
// channels by their high byte.
struct Bytes {
    int b, g, r;
    bool empty;
};

inline Bytes bytesAt(const tbaseImageData& image, int x, int y)
{
    if (image.bytesPerPixel == 8) {
        const pixRGBA16& p = image.row<pixRGBA16>(y)[x];
        return {p.B >> 8, p.G >> 8, p.R >> 8, (p.A >> 8) == 255};
    }
    const pixRGBA8& p = image.row<pixRGBA8>(y)[x];
    return {p.B, p.G, p.R, p.A == 255};
}

struct Totals {
    int64_t sum = 0;
    int64_t pairs = 0;
    int64_t rows = 0;
};

// Walks the compared rectangle; per(dB, dG, dR) for every pair of non-empty pixels.
template <class Per> Totals walk(const tbaseImageData& a, const tbaseImageData& b, int x, int y, Per per)
{
    Totals t;
    const int r0 = std::max(0, y);
    const int r1 = std::min(a.height, y + b.height);
    if (r1 <= r0 || !a.rows || !b.rows)
        return t;
    t.rows = r1 - r0;
    // k counts b's columns. With a 100 wide, b 50 wide and x = 80, k runs from 0 to 19; with x =
    // -5 it starts at 5.
    const int k0 = std::max(0, -x);
    const int k1 = std::min(b.width, a.width - x);
    for (int r = r0; r < r1; ++r) {
        for (int k = k0; k < k1; ++k) {
            const Bytes p = bytesAt(a, x + k, r);
            const Bytes q = bytesAt(b, k, r - y);
            if (p.empty || q.empty)
                continue;
            const int db = std::abs(p.b - q.b), dg = std::abs(p.g - q.g), dr = std::abs(p.r - q.r);
            t.sum += db + dg + dr;
            ++t.pairs;
            per(db, dg, dr);
        }
    }
    return t;
}

} // namespace

double ImageCompare::std_compare(tbaseImageData* a, tbaseImageData* b, int x, int y, bool withSpread, int* count)
{
    // Built on the stack per call: the search calls this a few thousand times, not per pixel.
    Histogram spread;
    const Totals t = walk(*a, *b, x, y, [&](int db, int dg, int dr) {
        ++spread.blue.count[db];
        ++spread.green.count[dg];
        ++spread.red.count[dr];
    });
    double score = kWorst;
    // Demands two pairs and an eighth of the area of a right of x: 80 columns by 100 rows need
    // 1000 pairs.
    if (t.pairs >= 2 && 8 * t.pairs >= int64_t(a->width - x) * t.rows)
        score = double(t.sum) / double(t.pairs);
    if (!withSpread)
        return score;
    // Written only when the spread is requested; otherwise the caller's value stays untouched.
    if (count)
        *count = int(t.pairs);
    // Exceeds any score with pairs by far, so alignImage, which starts at 768, cannot pick such a
    // position.
    if (t.pairs == 0)
        return score / 4.0 + 3.0 * kNoSpread;
    spread.total = uint64_t(t.pairs);
    spread.evaluate();
    return score / 4.0 + spread.blue.deviation + spread.green.deviation + spread.red.deviation;
}

double ImageCompare::compare(tbaseImageData* a, tbaseImageData* b, int x, int y)
{
    const Totals t = walk(*a, *b, x, y, [](int, int, int) {});
    // A single pair can suffice here, unlike in std_compare; zero pairs must be caught before the
    // division.
    if (t.pairs == 0 || 8 * t.pairs < int64_t(a->width - x) * t.rows)
        return kWorst;
    return double(t.sum) / double(t.pairs);
}

} // namespace cbl::singlerow
