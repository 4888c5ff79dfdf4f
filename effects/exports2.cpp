// Sharpen: entry point "FXEntry".
#include "effects/exports2.h"

#include "effects/effect_frame.h"
#include "effects/entry_protocol.h"

#include <QObject>

#include <algorithm>

int32_t vals2 = 0;
_EffectRecord* gfx2 = nullptr;

// Row order: top-left, top, top-right, left, centre, right, bottom-left, bottom, bottom-right.
constexpr int32_t leicht[9] = {0, -1, 0, -1, 8, -1, 0, -1, 0};
constexpr int32_t leichtdiv = 4;
constexpr int32_t mittel[9] = {0, -1, 0, -1, 6, -1, 0, -1, 0};
constexpr int32_t mitteldiv = 2;
constexpr int32_t stark[9] = {0, -1, 0, -1, 5, -1, 0, -1, 0};
constexpr int32_t starkdiv = 1;

namespace {

const QString fxname2 = QObject::tr("Schärfen");
std::wstring fxname2w;
EffectParamInfo ba_sharp;
cbl::RawFilterParams par2;

void reset() { vals2 = 0; }

cbl::RawFilterParams* getParams() { return fx::globalBlock(par2, 13, vals2); }

void setParams(const cbl::RawFilterParams& block) { fx::copyLeading(block, &vals2, sizeof vals2); }

void describe(EffectParamInfo& info)
{
    fx::setHeader(info, 13, 1);
    fx::setItem(info.items[0], 0, 2, 0, QObject::tr("Schärfen (Stärke)"));
}

void applyWithValues(const EffectParamInfo& info)
{
    const int32_t saved = vals2;
    vals2 = info.items[0].value;
    effect2();
    vals2 = saved;
}

const fx::EffectModule module = {13, 2, 0, &fxname2, &fxname2w, &gfx2, reset, effect2, describe, &ba_sharp,
                                 applyWithValues, getParams, setParams};

} // namespace

namespace {

// The corner weights of every kernel are 0: those terms are left out of the sum.
constexpr bool cornersZero(const int32_t (&k)[9]) { return k[0] == 0 && k[2] == 0 && k[6] == 0 && k[8] == 0; }
static_assert(cornersZero(leicht) && cornersZero(mittel) && cornersZero(stark));

// One line, columns x0 ... x1. above and below are null on the image's first and last line:
// the missing row then counts as -P.
template <class C, int32_t M>
void sharpenLine(const C* above, const C* src, const C* below, C* dst, int x0, int x1, int width, const int32_t* k,
                 int32_t div)
{
    for (int x = x0; x <= x1; ++x) {
        const C* s = src + 4 * x;
        C* d = dst + 4 * x;
        const uint32_t a = s[3];
        if (a == 0) {
            fx::detail::copyColour(d, s);
            continue;
        }
        // A neighbour beyond the left or right edge is the pixel itself.
        const int left = x > 0 ? -4 : 0, right = x + 1 < width ? 4 : 0;
        uint32_t n[3];
        for (int c = 0; c < 3; ++c) {
            const int32_t p = s[c];
            int32_t sum = k[3] * int32_t(s[c + left]) + k[4] * p + k[5] * int32_t(s[c + right]);
            sum += above ? k[1] * int32_t(above[4 * x + c]) : -p;
            sum += below ? k[7] * int32_t(below[4 * x + c]) : -p;
            n[c] = uint32_t(std::clamp(sum / div, int32_t(0), M));
        }
        fx::detail::weigh<C, uint32_t(M)>(d, s[0], s[1], s[2], a, n);
    }
}

// Keeps the colours: the pass of a strength that selects no kernel.
template <class C> void copyLine(const C* src, C* dst, int x0, int x1)
{
    for (int x = x0; x <= x1; ++x)
        fx::detail::copyColour(dst + 4 * x, src + 4 * x);
}

} // namespace

int effect2()
{
    const _EffectRecord* r = gfx2;
    fx::PassArea area;
    if (!fx::clipPass(r, area))
        return 0;
    const int32_t* k = nullptr;
    int32_t div = 1;
    switch (vals2) {
    case 0: k = leicht; div = leichtdiv; break;
    case 1: k = mittel; div = mitteldiv; break;
    case 2: k = stark; div = starkdiv; break;
    default: break; // only from a parameter block: the image stays as it is
    }
    const int w = r->width, h = r->height;
    fx::runLines(*r, area, fx::kProgressArea, [&](int y, const unsigned char* src, unsigned char* dst) {
        const unsigned char* above = y > 0 ? r->getSrcLine(y - 1) : nullptr;
        const unsigned char* below = y + 1 < h ? r->getSrcLine(y + 1) : nullptr;
        if ((y > 0 && !above) || (y + 1 < h && !below))
            return; // a line the host cannot give: nothing to compute it from
        if (area.is16) {
            const auto* s = reinterpret_cast<const uint16_t*>(src);
            auto* d = reinterpret_cast<uint16_t*>(dst);
            if (!k)
                copyLine(s, d, area.x0, area.x1);
            else
                sharpenLine<uint16_t, 65535>(reinterpret_cast<const uint16_t*>(above), s,
                                             reinterpret_cast<const uint16_t*>(below), d, area.x0, area.x1, w, k, div);
        } else if (!k) {
            copyLine(src, dst, area.x0, area.x1);
        } else {
            sharpenLine<uint8_t, 255>(above, src, below, dst, area.x0, area.x1, w, k, div);
        }
    });
    return 0;
}

FX_EXPORT void FXEntry(unsigned command, _EffectRecord* record, void* io)
{
    fx::dispatchCommand(module, command, record, io);
}
