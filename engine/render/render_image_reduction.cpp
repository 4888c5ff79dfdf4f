// One pass over the source rows with two float accumulator rows: a source row is shared
// between the output row being built and the next by its vertical cover, a source pixel
// between two output columns by its horizontal cover.
#include "engine/render/render_image_reduction.h"
#include "common/pixel_convert.h"
#include "engine/imaging/buffers/image_data.h"
#include <algorithm>
#include <type_traits>
#include <vector>

namespace cbl {

namespace {

// Running totals for one output row. Weights are kept beside the sums because empty source pixels
// add to neither, so sum divided by weight is a mean over the covered part alone.
struct Accumulator {
    std::vector<float> sums;    // four channel sums per column, B G R A
    std::vector<float> weights; // one per column

    explicit Accumulator(int columns) : sums(size_t(columns) * 4, 0.0f), weights(size_t(columns), 0.0f) {}

    void add(int column, float w, const float* channels)
    {
        weights[size_t(column)] += w;
        float* s = &sums[size_t(column) * 4];
        for (int c = 0; c < 4; ++c)
            s[c] += w * channels[c];
    }
    void clear()
    {
        std::fill(sums.begin(), sums.end(), 0.0f);
        std::fill(weights.begin(), weights.end(), 0.0f);
    }
};

template <class P> constexpr bool kFloating = !std::is_integral_v<typename P::component_type>;

template <class C> inline float toFloat(C v)
{
    if constexpr (std::is_integral_v<C>)
        return float(v);
    else
        return detail::asFloat(v);
}

// Integral types mark empty with A at maxValue, floating ones with A not above zero. The negated
// compare also counts a NaN opacity as empty, which keeps it out of the sums.
template <class P> bool emptySource(const float* channels)
{
    if constexpr (kFloating<P>)
        return !(channels[3] > 0.0f);
    else
        return channels[3] == float(P::maxValue);
}

template <class P> void writeRow(const Accumulator& a, float threshold, P* out, int width)
{
    using C = typename P::component_type;
    for (int x = 0; x < width; ++x) {
        const float w = a.weights[size_t(x)];
        P& p = out[x];
        // The threshold is at least 0.5, because both size ratios are at least 1, so a column that
        // passes this test never divides by zero.
        if (!(w > threshold)) {
            p.B = p.G = p.R = C(0);
            if constexpr (kFloating<P>)
                p.A = C(-1.0f);
            else
                p.A = P::maxValue;
            continue;
        }
        const float* s = &a.sums[size_t(x) * 4];
        if constexpr (kFloating<P>) {
            p.B = detail::fromFloat<C>(s[0] / w);
            p.G = detail::fromFloat<C>(s[1] / w);
            p.R = detail::fromFloat<C>(s[2] / w);
            p.A = detail::fromFloat<C>(s[3] / w);
        } else {
            p.B = C(int(s[0] / w + 0.5f));
            p.G = C(int(s[1] / w + 0.5f));
            p.R = C(int(s[2] / w + 0.5f));
            p.A = C(int(s[3] / w + 0.5f));
        }
    }
}

template <class P> void reduce(const tbaseImageData& source, tbaseImageData& target)
{
    const int ws = source.width, hs = source.height, wt = target.width, ht = target.height;
    const float rx = float(ws) / float(wt), ry = float(hs) / float(ht);
    // Half an output pixel's area, counted in source pixels. From 4x4 to 2x2 both ratios are 2 and
    // the threshold is 2: two covered source pixels out of four leave the output empty, three fill
    // it.
    const float threshold = ry * (rx * 0.5f);
    // One extra column takes the spill of the last source pixel; it is never written.
    Accumulator rows[2] = {Accumulator(wt + 1), Accumulator(wt + 1)};
    Accumulator* a = &rows[0];
    Accumulator* b = &rows[1];
    std::vector<float> line(size_t(ws) * 4);
    // How much of the output row being built is still uncovered, in source rows; fx does the same
    // for columns.
    float fy = ry;
    int yo = 0;
    for (int ys = 0; ys < hs; ++ys) {
        const float wA = std::min(fy, 1.0f);
        const float wB = 1.0f - wA;
        const bool split = wA < 1.0f;
        const P* in = source.row<P>(ys);
        for (int x = 0; x < ws; ++x) {
            line[size_t(x) * 4 + 0] = toFloat(in[x].B);
            line[size_t(x) * 4 + 1] = toFloat(in[x].G);
            line[size_t(x) * 4 + 2] = toFloat(in[x].R);
            line[size_t(x) * 4 + 3] = toFloat(in[x].A);
        }
        float fx = rx;
        int xo = 0;
        for (int xs = 0; xs < ws; ++xs) {
            const float* ch = &line[size_t(xs) * 4];
            const bool empty = emptySource<P>(ch);
            // Float steps may drift one column past the end; the spill column takes it.
            const int here = std::min(xo, wt), next = std::min(xo + 1, wt);
            // With more than one source pixel of room left, the whole pixel falls in this column.
            // Reducing 5 columns to 2, rx is 2.5 and fx runs 2.5, 1.5, 0.5: the third pixel gives
            // half its weight to each column, and fx continues at 0.5 + 2.5 - 1 = 2. At exactly 1
            // the neighbour gets weight 0 and the column still advances.
            if (fx > 1.0f) {
                if (!empty) {
                    a->add(here, wA, ch);
                    if (split)
                        b->add(here, wB, ch);
                }
            } else {
                if (!empty) {
                    a->add(here, fx * wA, ch);
                    a->add(next, (1.0f - fx) * wA, ch);
                    if (split) {
                        b->add(here, fx * wB, ch);
                        b->add(next, (1.0f - fx) * wB, ch);
                    }
                }
                fx += rx;
                ++xo;
            }
            fx -= 1.0f;
        }
        // The last source row closes its output row even when rounding has left fy slightly above
        // 1.
        if (ys == hs - 1 || fy <= 1.0f) {
            if (yo < ht)
                writeRow<P>(*a, threshold, target.row<P>(yo), wt);
            // Clearing must come before the swap: b holds the spill already gathered for the next
            // output row and becomes the row being built, while the zeroed one collects the spill
            // after it.
            a->clear();
            std::swap(a, b);
            fy += ry;
            ++yo;
        }
        fy -= 1.0f;
    }
    // Rows the float steps left unwritten at the bottom are empty.
    for (; yo < ht; ++yo) {
        a->clear();
        writeRow<P>(*a, threshold, target.row<P>(yo), wt);
    }
}

} // namespace

bool reduceToSize(const tbaseImageData& source, tbaseImageData& target)
{
    // Refusing enlargement keeps both ratios at 1 or more, which the pass relies on: a source
    // pixel then touches at most two output columns and two output rows.
    if (!source.rows || !target.rows || source.pixelType != target.pixelType || target.width < 1 ||
        target.height < 1 || target.width > source.width || target.height > source.height)
        return false;
    switch (source.pixelType) {
    case tPixelType::pixRGBA8: reduce<pixRGBA8>(source, target); return true;
    case tPixelType::pixRGBA16: reduce<pixRGBA16>(source, target); return true;
    case tPixelType::pixRGBAHalf: reduce<pixRGBAHalf>(source, target); return true;
    case tPixelType::pixRGBAFloat: reduce<pixRGBAFloat>(source, target); return true;
    default: return false;
    }
}

} // namespace cbl
