#pragma once
// The colour balance: red, green and blue shifted apart in the shadows, mid-tones and
// highlights, optionally keeping each pixel's brightness.
#include <cstdint>

struct _EffectRecord;

namespace cbl {
struct _tRGBF {
    float r, g, b; // 0 ... 1
};
struct _tHSB {
    float h; // degrees, 0 ... 360
    float s; // 0 ... 1
    float b; // 0 ... 1
};
} // namespace cbl

struct BalanceValues {
    int32_t shift[9]; // 3 x range + channel; range 0 shadows, 1 mid-tones, 2 highlights
    bool keepBrightness;
    int32_t range; // shown in the dialog
};
static_assert(sizeof(BalanceValues) == 44);

extern BalanceValues balVals;
extern _EffectRecord* gfx3;
extern int32_t w_low[256], w_med[256], w_hi[256];
extern uint8_t r_look3[256], g_look3[256], b_look3[256];

void calc_add_subs();
void calc_lookup();
cbl::_tRGBF rgb2rgbf(unsigned packed);
unsigned rgbf2rgb(cbl::_tRGBF c);
cbl::_tHSB rgb2hsb(cbl::_tRGBF c);
cbl::_tRGBF hsb2rgb(cbl::_tHSB c);
int effect3();
