// Sharpen: entry point "FXEntry".
#include "effects/exports2.h"

#include "effects/dialogs/sharpen_dialog.h"
#include "effects/dialogs/form_helpers.h"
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

int parameters() { return fx::runEffectDialog<FXDlg2>(gfx2, effect2); }

const fx::EffectModule module = {13, 2, 0, &fxname2, &fxname2w, &gfx2, reset, effect2, describe, &ba_sharp,
                                 applyWithValues, getParams, setParams, parameters};

} // namespace

namespace {

// The corner weights of every kernel are 0: those terms are left out of the sum. The top and
// bottom weights are -1, so a missing line above or below, which counts as -P, is the line
// itself read in its place.
constexpr bool usable(const int32_t (&k)[9])
{
    return k[0] == 0 && k[2] == 0 && k[6] == 0 && k[8] == 0 && k[1] == -1 && k[7] == -1;
}
static_assert(usable(leicht) && usable(mittel) && usable(stark));

// One line, columns x0 ... x1.
template <class C, int32_t M, const int32_t (&K)[9], int32_t D>
void sharpenLine(const C* above, const C* src, const C* below, C* dst, int x0, int x1, int width)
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
        const C* l = x > 0 ? s - 4 : s;
        const C* r = x + 1 < width ? s + 4 : s;
        const C* t = above + 4 * x;
        const C* b = below + 4 * x;
        uint32_t n[3];
        for (int c = 0; c < 3; ++c) {
            const int32_t sum = K[1] * int32_t(t[c]) + K[3] * int32_t(l[c]) + K[4] * int32_t(s[c]) +
                                K[5] * int32_t(r[c]) + K[7] * int32_t(b[c]);
            n[c] = uint32_t(std::clamp(sum / D, int32_t(0), M));
        }
        fx::detail::weigh<C, uint32_t(M)>(d, s[0], s[1], s[2], a, n);
    }
}

template <class C, int32_t M>
using SharpenLineFn = void (*)(const C*, const C*, const C*, C*, int, int, int);

template <class C, int32_t M> SharpenLineFn<C, M> sharpenFor(int32_t strength)
{
    switch (strength) {
    case 0: return sharpenLine<C, M, leicht, leichtdiv>;
    case 1: return sharpenLine<C, M, mittel, mitteldiv>;
    case 2: return sharpenLine<C, M, stark, starkdiv>;
    default: return nullptr; // only from a parameter block: the image stays as it is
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
    const auto line8 = sharpenFor<uint8_t, 255>(vals2);
    const auto line16 = sharpenFor<uint16_t, 65535>(vals2);
    const int w = r->width, h = r->height;
    fx::runLines(*r, area, fx::kProgressArea, [&](int y, const unsigned char* src, unsigned char* dst) {
        const unsigned char* above = y > 0 ? r->getSrcLine(y - 1) : src;
        const unsigned char* below = y + 1 < h ? r->getSrcLine(y + 1) : src;
        if (!above || !below)
            return; // a line the host cannot give: nothing to compute it from
        if (area.is16) {
            const auto* s = reinterpret_cast<const uint16_t*>(src);
            auto* d = reinterpret_cast<uint16_t*>(dst);
            if (line16)
                line16(reinterpret_cast<const uint16_t*>(above), s, reinterpret_cast<const uint16_t*>(below), d,
                       area.x0, area.x1, w);
            else
                copyLine(s, d, area.x0, area.x1);
        } else if (line8) {
            line8(above, src, below, dst, area.x0, area.x1, w);
        } else {
            copyLine(src, dst, area.x0, area.x1);
        }
    });
    return 0;
}

FX_EXPORT void FXEntry(unsigned command, _EffectRecord* record, void* io)
{
    fx::dispatchCommand(module, command, record, io);
}
