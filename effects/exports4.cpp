// Levels: entry point "FXEntry5".
#include "effects/exports4.h"

#include "effects/dialogs/levels_dialog.h"
#include "effects/dialogs/form_helpers.h"
#include "effects/effect_frame.h"
#include "effects/entry_protocol.h"

#include <QObject>

#include <algorithm>
#include <cmath>

// Maps the colour components through four tables, one each for red, green, blue and all channels
// together. effect4 has calc_lookups rebuild them from levVals on each pass that has an area to
// work on, then hands them to runTablePair. A table whose gamma is unusable keeps its earlier
// contents, so levVals needs reset or a parameter block before the first pass.
LevelsValues levVals{};
_EffectRecord* gfx4 = nullptr;
uint8_t r_look[256], g_look[256], b_look[256], a_look[256];

namespace {

const QString fxname4 = QObject::tr("Ebenenausgleich");
std::wstring fxname4w;
EffectParamInfo batch4;
cbl::RawFilterParams par4;

// Full ranges and a gamma of 1 are the neutral setting. The zeros levVals starts with would not
// do, as calc_lookup refuses a gamma of 0.
void reset()
{
    for (int k = 0; k < 4; ++k) {
        levVals.inLow[k] = 0;
        levVals.inHigh[k] = 255;
        levVals.outLow[k] = 0;
        levVals.outHigh[k] = 255;
        levVals.gamma[k] = 1.0;
    }
    levVals.channel = 0;
}

cbl::RawFilterParams* getParams() { return fx::globalBlock(par4, 101, levVals); }

void setParams(const cbl::RawFilterParams& block) { fx::copyLeading(block, &levVals, sizeof levVals); }

void describe(EffectParamInfo& info) { fx::setHeader(info, 101, 0); }

int parameters() { return fx::runEffectDialog<FXDlg4>(gfx4, effect4); }

const fx::EffectModule module = {101, 7, 0, &fxname4, &fxname4w, &gfx4, reset, effect4, describe, &batch4, nullptr,
                                 getParams, setParams, parameters};

} // namespace

void calc_lookup(unsigned char* table, int inLow, int inHigh, int outLow, int outHigh, double gamma)
{
    if (!(gamma > 0.0) || !std::isfinite(gamma))
        return;
    inLow = std::clamp(inLow, 0, 254);
    inHigh = std::clamp(inHigh, 1, 255);
    outLow = std::clamp(outLow, 0, 254);
    outHigh = std::clamp(outHigh, 1, 255);
    // Keeps the black point below the white point, so that the division for s never meets 0: 200
    // and 100 become 99 and 100.
    if (inLow >= inHigh)
        inLow = inHigh - 1;
    if (outLow >= outHigh)
        outLow = outHigh - 1;
    const double e = 1.0 / gamma;
    const double s = 255.0 / (inHigh - inLow);
    for (int i = 0; i < 256; ++i) {
        const double h = (i - inLow) * s;
        // Below the black point h is negative; dividing by a base of the same sign keeps pow's
        // argument from being negative, and multiplying restores the sign. With input 100 ... 151,
        // output 50 ... 101 and gamma 2, entry 90 has h = -50, p = -112 and ends at 27, so outLow
        // is no lower limit.
        const double base = h >= 0 ? 255.0 : -255.0;
        // A small gamma raises the values above the white point far beyond an int; they end at
        // 255 either way.
        const double power = std::clamp(std::pow(h / base, e) * base, -2147483647.0, 2147483647.0);
        const int p = int(power);
        const double v = double(p) * (outHigh - outLow) / 255 + outLow;
        table[i] = uint8_t(std::clamp(v, 0.0, 255.0));
    }
}

void calc_lookups()
{
    uint8_t* const tables[4] = {r_look, g_look, b_look, a_look};
    for (int k = 0; k < 4; ++k)
        calc_lookup(tables[k], levVals.inLow[k], levVals.inHigh[k], levVals.outLow[k], levVals.outHigh[k],
                    levVals.gamma[k]);
}

int effect4()
{
    const _EffectRecord* r = gfx4;
    fx::PassArea area;
    if (!fx::clipPass(r, area))
        return 0;
    calc_lookups();
    // The colour tables go in blue first, whereas calc_lookups lists them red first.
    fx::runTablePair(*r, area, b_look, g_look, r_look, a_look);
    return 0;
}

FX_EXPORT void FXEntry5(unsigned command, _EffectRecord* record, void* io)
{
    fx::dispatchCommand(module, command, record, io);
}
