// Colour balance: entry point "FXEntry6".
#include "effects/exports3.h"

#include "effects/dialogs/balance_dialog.h"
#include "effects/dialogs/form_helpers.h"
#include "effects/effect_frame.h"
#include "effects/entry_protocol.h"

#include <QObject>

#include <algorithm>
#include <cstring>

// Shifts red, green and blue apart through one 256-entry table per channel. reset fills the tone
// weights through calc_add_subs, calc_lookup combines them with balVals into the three tables, and
// effect3 sends the clipped area's pixels through these. With the flag set, a result also goes
// through hue, saturation and brightness to regain the source pixel's brightness. The weights must
// be filled before a pass: while they are zero, the tables change nothing.
BalanceValues balVals{};
_EffectRecord* gfx3 = nullptr;
int32_t w_low[256], w_med[256], w_hi[256];
uint8_t r_look3[256], g_look3[256], b_look3[256];

namespace {

const QString fxname3 = QObject::tr("Farbausgleich");
std::wstring fxname3w;
EffectParamInfo batch3;
cbl::RawFilterParams par3;

void reset()
{
    calc_add_subs();
    std::memset(&balVals, 0, sizeof balVals);
}

cbl::RawFilterParams* getParams() { return fx::globalBlock(par3, 100, balVals); }

void setParams(const cbl::RawFilterParams& block) { fx::copyLeading(block, &balVals, sizeof balVals); }

void describe(EffectParamInfo& info) { fx::setHeader(info, 100, 0); }

int parameters() { return fx::runEffectDialog<FXDlg3>(gfx3, effect3); }

const fx::EffectModule module = {100, 7, 0, &fxname3, &fxname3w, &gfx3, reset, effect3, describe, &batch3, nullptr,
                                 getParams, setParams, parameters};

// A block may bring any byte where the flag is; every non-zero one means yes.
bool keepsBrightness()
{
    unsigned char flag;
    // Loading a bool whose byte is neither 0 nor 1 is undefined in C++, so the byte is copied out
    // instead.
    std::memcpy(&flag, &balVals.keepBrightness, 1);
    return flag != 0;
}

// The shifted colour's hue and saturation with the brightness v0, as components of 0 ... max.
template <uint32_t M> inline void keepBrightness(uint32_t v0, uint32_t* n)
{
    // n runs blue, green, red. v0 is the source pixel's largest component and becomes the largest
    // one again: 50, 100, 100 with v0 = 200 turns into 100, 200, 200. A colour shifted to black
    // has no saturation and comes back as grey v0.
    const cbl::_tRGBF shifted = {float(n[2]) / M, float(n[1]) / M, float(n[0]) / M};
    cbl::_tHSB hsb = rgb2hsb(shifted);
    hsb.b = float(v0) / M;
    const cbl::_tRGBF back = hsb2rgb(hsb);
    if (M == 255) {
        n[0] = uint32_t(back.b * 255 + 0.5);
        n[1] = uint32_t(back.g * 255 + 0.5);
        n[2] = uint32_t(back.r * 255 + 0.5);
    } else {
        n[0] = uint32_t(back.b * 65535);
        n[1] = uint32_t(back.g * 65535);
        n[2] = uint32_t(back.r * 65535);
    }
}

} // namespace

void calc_add_subs()
{
    for (int i = 0; i < 256; ++i) {
        // In the lower half the shadow and mid-tone weights add up to 255; in the upper half the
        // mid-tones stay at 255 and the highlights come on top. Entry 100 gets 55, 200, 0 and
        // entry 255 gets 0, 255, 255.
        w_low[i] = std::max(255 - 2 * i, 0);
        w_med[i] = i < 128 ? 2 * i : 255;
        w_hi[i] = std::max(2 * i - 255, 0);
    }
}

void calc_lookup()
{
    uint8_t* const tables[3] = {r_look3, g_look3, b_look3};
    for (int c = 0; c < 3; ++c) {
        // In 64 bits: shifts from a block may be far outside the dialog's -100 ... 100.
        const int64_t low = balVals.shift[c], med = balVals.shift[3 + c], hi = balVals.shift[6 + c];
        for (int i = 0; i < 256; ++i) {
            // The weights count in 255ths and the division cuts towards zero. With a shadow shift
            // of 50 alone, entry 100 gets 55 * 50 / 255 = 10 and becomes 110.
            const int64_t q = (w_low[i] * low + w_med[i] * med + w_hi[i] * hi) / 255;
            tables[c][i] = uint8_t(std::clamp<int64_t>(i + q, 0, 255));
        }
    }
}

cbl::_tRGBF rgb2rgbf(unsigned packed)
{
    return {float(packed & 255) / 255, float((packed >> 8) & 255) / 255, float((packed >> 16) & 255) / 255};
}

// Components must lie in 0 ... 1; a larger one would spill into the next byte.
unsigned rgbf2rgb(cbl::_tRGBF c)
{
    return unsigned(c.r * 255 + 0.5) | unsigned(c.g * 255 + 0.5) << 8 | unsigned(c.b * 255 + 0.5) << 16;
}

cbl::_tHSB rgb2hsb(cbl::_tRGBF c)
{
    const float v = std::max({c.r, c.g, c.b});
    const float m = std::min({c.r, c.g, c.b});
    const float delta = v - m;
    cbl::_tHSB out;
    out.b = v;
    out.s = v != 0 ? delta / v : 0.0f;
    out.h = 0;
    if (out.s != 0) {
        // v is a copy of one component, so these equality tests are exact; on a tie red goes
        // before green, and green before blue.
        if (c.r == v)
            out.h = float(double(c.g - c.b) * 60 / delta);
        else if (c.g == v)
            out.h = float(double(c.b - c.r) * 60 / delta + 120);
        else if (c.b == v)
            out.h = float(double(c.r - c.g) * 60 / delta + 240);
        // Only the red case can fall below 0, when blue exceeds green: 1, 0, 0.5 gives -30, stored
        // as 330.
        if (out.h < 0)
            out.h += 360;
        if (out.h > 360)
            out.h -= 360;
    }
    return out;
}

cbl::_tRGBF hsb2rgb(cbl::_tHSB c)
{
    const float v = c.b, s = c.s;
    if (s == 0)
        return {v, v, v};
    float h = c.h == 360 ? 0.0f : c.h;
    if (h != 0)
        h /= 60;
    // i is the 60-degree sector and f the position inside it. Hue 330 at full saturation and
    // brightness gives i = 5 and f = 0.5, hence q = 0.5 and the colour 1, 0, 0.5.
    const int i = int(h);
    const float f = h - float(i);
    const float p = float(double(v) * (1.0 - s));
    const float q = float(double(v) * (1.0 - double(s) * f));
    const float t = float(double(v) * (1.0 - double(s) * (1.0 - f)));
    switch (i) {
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, t};
    case 3:
        return {p, q, v};
    case 4:
        return {t, p, v};
    case 5:
        return {v, p, q};
    default:
        return {v, t, p};
    }
}

int effect3()
{
    const _EffectRecord* r = gfx3;
    fx::PassArea area;
    if (!fx::clipPass(r, area))
        return 0;
    calc_lookup();
    const bool keep = keepsBrightness();
    fx::runPass(
        *r, area, fx::kProgressArea,
        [keep](uint32_t b, uint32_t g, uint32_t rd, uint32_t* n) {
            n[0] = b_look3[b];
            n[1] = g_look3[g];
            n[2] = r_look3[rd];
            if (keep)
                keepBrightness<255>(std::max({b, g, rd}), n);
        },
        [keep](uint32_t b, uint32_t g, uint32_t rd, uint32_t* n) {
            n[0] = fx::lookup16(b_look3, b);
            n[1] = fx::lookup16(g_look3, g);
            n[2] = fx::lookup16(r_look3, rd);
            if (keep)
                keepBrightness<65535>(std::max({b, g, rd}), n);
        });
    return 0;
}

FX_EXPORT void FXEntry6(unsigned command, _EffectRecord* record, void* io)
{
    fx::dispatchCommand(module, command, record, io);
}
