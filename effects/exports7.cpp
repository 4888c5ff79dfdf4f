// Brightness, contrast and gamma: entry point "FXEntry3".
#include "effects/exports7.h"

#include "effects/dialogs/brightness_dialog.h"
#include "effects/dialogs/form_helpers.h"
#include "effects/effect_frame.h"
#include "effects/entry_protocol.h"

#include <QObject>

#include <algorithm>
#include <cmath>

// Applies brightness and contrast through one table shared by the three colours, and gamma through
// a second. effect7 limits the settings in Vals7, has BCLut and fill_gamma_lut build Lut and
// GammaLut, and passes both to runTablePair. Since effect7 takes its settings from Vals7 alone,
// applyWithValues swaps its own values in there for the length of one run.
BrightnessContrastValues Vals7{};
_EffectRecord* gfx7 = nullptr;
int32_t Lut[256], GammaLut[256];

namespace {

const QString fxname7 = QObject::tr("Helligkeit/Kontrast");
std::wstring fxname7w;
EffectParamInfo ba_hk;
cbl::RawFilterParams par7;

void reset() { Vals7 = {0, 0, 1.0f}; }

cbl::RawFilterParams* getParams() { return fx::globalBlock(par7, 6, Vals7); }

void setParams(const cbl::RawFilterParams& block) { fx::copyLeading(block, &Vals7, sizeof Vals7); }

void describe(EffectParamInfo& info)
{
    fx::setHeader(info, 6, 3);
    fx::setItem(info.items[0], -127, 128, 0, QObject::tr("Kontrast"));
    fx::setItem(info.items[1], -255, 255, 0, QObject::tr("Helligkeit"));
    fx::setItem(info.items[2], 0, 250, 100, QObject::tr("Gamma"));
}

// The items come in the order set by describe, contrast first, which is not the order of the
// struct. Gamma arrives in hundredths and is held at 0.25 or more, so an item of 0 still gives a
// usable curve.
void applyWithValues(const EffectParamInfo& info)
{
    const BrightnessContrastValues saved = Vals7;
    Vals7.contrast = info.items[0].value;
    Vals7.brightness = info.items[1].value;
    Vals7.gamma = std::max(float(info.items[2].value) / 100, 0.25f);
    effect7();
    Vals7 = saved;
}

int parameters() { return fx::runEffectDialog<FXDlg7>(gfx7, effect7); }

const fx::EffectModule module = {6, 7, 0, &fxname7, &fxname7w, &gfx7, reset, effect7, describe, &ba_hk,
                                 applyWithValues, getParams, setParams, parameters};

// Gamma as the tables use it: a value no dialog makes (below 0, not finite) counts as 0.
double usableGamma(float gamma) { return gamma > 0 && std::isfinite(gamma) ? double(gamma) : 0.0; }

} // namespace

void filllut(int first, int last, int from, int to)
{
    if (first >= last)
        return;
    // 16.16 fixed point. The extra 65536 makes up for the fraction cut off at the end: 0 ... 255
    // over 255 steps gives 65793, and the last entry reaches 255 instead of falling short. Where
    // the division leaves no remainder, the last entry is to + 1, as with contrast -1, which ends
    // at 256 until BCLut clamps it.
    const int32_t step = ((to - from) * 65536 + 65536) / (last - first);
    int32_t value = from * 65536;
    for (int i = first; i <= last; ++i) {
        Lut[i] = value >> 16;
        value += step;
    }
}

void ContrastLut(int contrast)
{
    if (contrast < 0) {
        // Flattens the ramp: contrast -100 runs from 100 to 156. Below -128 it would run
        // downwards, which the limit in effect7 rules out.
        filllut(0, 255, -contrast, 256 + contrast);
        return;
    }
    const int cc = std::min(contrast, 127);
    if (contrast > 0)
        std::fill(Lut, Lut + cc, 0);
    // The ramp gets steeper between two flat ends: contrast 55 stretches 55 ... 200 over the full
    // range, so entry 100 becomes 79.
    filllut(cc, 255 - cc, 0, 255);
    if (contrast > 0)
        std::fill(Lut + 256 - cc, Lut + 256, 255);
}

void BCLut(int contrast, int brightness)
{
    ContrastLut(contrast);
    for (int32_t& v : Lut)
        v = std::clamp(v + brightness, 0, 255);
}

void fill_gamma_lut()
{
    // An unusable gamma makes e infinite; pow then gives 0 for every entry but the last, which
    // stays 255.
    const double e = 1.0 / usableGamma(Vals7.gamma);
    for (int i = 0; i < 256; ++i)
        GammaLut[i] = int32_t(std::pow(i / 255.0, e) * 255);
}

int effect7()
{
    const _EffectRecord* r = gfx7;
    fx::PassArea area;
    if (!fx::clipPass(r, area))
        return 0;
    // Values from a block may lie outside the dialog's ranges; the tables use the nearest ones.
    BCLut(std::clamp(Vals7.contrast, -127, 128), std::clamp(Vals7.brightness, -255, 255));
    fill_gamma_lut();
    fx::runTablePair(*r, area, Lut, Lut, Lut, GammaLut);
    return 0;
}

FX_EXPORT void FXEntry3(unsigned command, _EffectRecord* record, void* io)
{
    fx::dispatchCommand(module, command, record, io);
}
