// Unsharp mask: entry point "FXEntry2".
#include "effects/exports8.h"

#include "effects/dialogs/unsharp_dialog.h"
#include "effects/dialogs/form_helpers.h"
#include "effects/effect_frame.h"
#include "effects/entry_protocol.h"

#include <QObject>

#include <algorithm>
#include <cmath>

// Sharpens by pushing each component away from a weighted blur of its surroundings. effect8 builds
// the kernel once per pass, gathers the 2r + 1 source lines around each line in windowLines and
// lets unsharpLine slide a window along it. The blur is split in two: addColumn weights down the
// lines into a ring of column sums, and unsharpLine weights these across. Kernel, rings and line
// pointers are shared globals, so two passes must not overlap.
UnsharpMaskValues vals8{};
_EffectRecord* gfx8 = nullptr;
double normalgauss[1024];
double gweight = 0;
double rcols[256], gcols[256], bcols[256];

namespace {

const QString fxname8 = QObject::tr("Unscharfmaske");
std::wstring fxname8w;
EffectParamInfo ba_usm;
cbl::RawFilterParams par8;

void reset() { vals8 = {2.0f, 0}; }

cbl::RawFilterParams* getParams() { return fx::globalBlock(par8, 12, vals8); }

void setParams(const cbl::RawFilterParams& block) { fx::copyLeading(block, &vals8, sizeof vals8); }

void describe(EffectParamInfo& info)
{
    fx::setHeader(info, 12, 2);
    fx::setItem(info.items[0], 1, 30, 2, QObject::tr("Radius"));
    fx::setItem(info.items[1], 0, 255, 0, QObject::tr("Grenzwert"));
}

// effect8 reads its settings from vals8 only, so the item values take their place for one run and
// the user's settings are put back afterwards.
void applyWithValues(const EffectParamInfo& info)
{
    const UnsharpMaskValues saved = vals8;
    vals8.radius = float(info.items[0].value);
    vals8.threshold = info.items[1].value;
    effect8();
    vals8 = saved;
}

int parameters() { return fx::runEffectDialog<FXDlg8>(gfx8, effect8); }

const fx::EffectModule module = {12, 0, 1, &fxname8, &fxname8w, &gfx8, reset, effect8, describe, &ba_usm,
                                 applyWithValues, getParams, setParams, parameters};

} // namespace

int unsharpRadius(float radius)
{
    // The small addition lets a radius just under a whole number count as that number: 1.9995
    // becomes 2, while 1.9 stays 1.
    const double v = double(radius) + 0.001;
    // The rings hold 256 columns; a radius no dialog offers is brought into their reach.
    if (!std::isfinite(v) || v < 0)
        return 0;
    return v >= kMaxUnsharpRadius ? kMaxUnsharpRadius : int(v);
}

namespace {

// The source lines y - r ... y + r of the current line, edge lines repeated.
const unsigned char* windowLines[2 * kMaxUnsharpRadius + 1];

void buildKernel(int n)
{
    const double e = 2.718281828459045;
    // The whole curve is computed anew because the previous pass overwrote its first entries with
    // weights.
    for (int i = 0; i < 1024; ++i) {
        const double x = i * 6.6 / 1024 - 3.3;
        normalgauss[i] = std::pow(e, -(x * x) / 2) * 0.15915494309189535;
    }
    gweight = 0;
    for (int k = 0; k < n; ++k) {
        // Works in place because the entry read never lies before the one written, n being at most
        // 255. For n = 5 the entries read are 0, 204, 409, 614 and 819.
        normalgauss[k] = normalgauss[int(double(k) / n * 1024)];
        gweight += normalgauss[k];
    }
}

// Adds column c (clamped to the image) of the window, weighted down the lines, to its slots.
template <class C> inline void addColumn(int c, int width, int n)
{
    const int cc = std::clamp(c, 0, width - 1);
    // The slot follows the unclamped column, so repeated edge columns keep separate sums: column
    // -2 reads the pixels of column 0 but uses slot 254.
    const unsigned slot = unsigned(c) & 255;
    double sb = bcols[slot], sg = gcols[slot], sr = rcols[slot];
    for (int k = 0; k < n; ++k) {
        const C* p = reinterpret_cast<const C*>(windowLines[k]) + 4 * cc;
        const double w = normalgauss[k];
        sb += w * p[0];
        sg += w * p[1];
        sr += w * p[2];
    }
    bcols[slot] = sb;
    gcols[slot] = sg;
    rcols[slot] = sr;
}

template <class C, int32_t M> void unsharpLine(const C* src, C* dst, int x0, int x1, int width, int r, int32_t threshold)
{
    const int n = 2 * r + 1;
    std::fill(rcols, rcols + 256, 0.0);
    std::fill(gcols, gcols + 256, 0.0);
    std::fill(bcols, bcols + 256, 0.0);
    const double g2 = gweight * gweight;
    for (int x = x0; x <= x1; ++x) {
        // addColumn adds to what a slot holds, so the column that has left the window must be
        // cleared before its slot comes round again. With r = 127 that is the very next step: x -
        // 128 and x + 128 share a slot.
        const unsigned gone = unsigned(x - r - 1) & 255;
        rcols[gone] = gcols[gone] = bcols[gone] = 0;
        if (x == x0)
            for (int c = x - r; c <= x + r; ++c)
                addColumn<C>(c, width, n);
        else
            addColumn<C>(x + r, width, n);
        const C* s = src + 4 * x;
        C* d = dst + 4 * x;
        const uint32_t a = s[3];
        // Tested only after the window has moved; skipping a pixel earlier would leave a column
        // out of the sums for the pixels that follow.
        if (a == 0) {
            fx::detail::copyColour(d, s);
            continue;
        }
        double bb = 0, bg = 0, br = 0;
        for (int k = 0; k < n; ++k) {
            const unsigned slot = unsigned(x - r + k) & 255;
            const double w = normalgauss[k];
            bb += w * bcols[slot];
            bg += w * gcols[slot];
            br += w * rcols[slot];
        }
        const double blur[3] = {bb, bg, br};
        uint32_t out[3];
        for (int c = 0; c < 3; ++c) {
            // The weights went in twice, down and across, hence the division by the squared sum,
            // which also cancels the curve's scale. Where that square is tiny, the blur counts as
            // 0 instead.
            const int64_t b = g2 > 0.001 ? int64_t(blur[c] / g2) : 0;
            const int64_t v = s[c], diff = b - v;
            int64_t nv = v;
            // Only the part of the difference beyond the threshold is added. With v = 100, b = 90
            // and a threshold of 4 the result is 200 - 90 - 4 = 106; with b = 98 the value stays
            // 100.
            if (diff > threshold || -diff > threshold)
                nv = diff > 0 ? 2 * v - b + threshold : 2 * v - b - threshold;
            out[c] = uint32_t(std::clamp<int64_t>(nv, 0, M));
        }
        fx::detail::weigh<C, uint32_t(M)>(d, s[0], s[1], s[2], a, out);
    }
}

} // namespace

int effect8()
{
    const _EffectRecord* rec = gfx8;
    fx::PassArea area;
    if (!fx::clipPass(rec, area))
        return 1;
    const int r = unsharpRadius(vals8.radius), n = 2 * r + 1;
    // The figure falls as the radius and the work per pixel grow: radius 2 gives 160000, radius 30
    // gives 160000 / 7 = 22857.
    const int64_t limit = 160000 / ((r + 1) / 5 + 1);
    buildKernel(n);
    const int w = rec->width, h = rec->height;
    const int32_t threshold = vals8.threshold;
    fx::runLines(*rec, area, limit, [&](int y, const unsigned char* src, unsigned char* dst) {
        // Rows beyond the top or bottom repeat the edge line, so the window has n entries on every
        // line.
        for (int k = 0; k < n; ++k)
            if (!(windowLines[k] = rec->getSrcLine(std::clamp(y - r + k, 0, h - 1))))
                return; // a line the host cannot give: nothing to compute it from
        if (area.is16)
            unsharpLine<uint16_t, 65535>(reinterpret_cast<const uint16_t*>(src), reinterpret_cast<uint16_t*>(dst),
                                         area.x0, area.x1, w, r, threshold);
        else
            unsharpLine<uint8_t, 255>(src, dst, area.x0, area.x1, w, r, threshold);
    });
    return 1;
}

FX_EXPORT void FXEntry2(unsigned command, _EffectRecord* record, void* io)
{
    fx::dispatchCommand(module, command, record, io);
}
