#pragma once
// The levels effect: black and white points and a gamma per channel, applied through tables.
#include <cstdint>

struct _EffectRecord;

// Element 0 red, 1 green, 2 blue, 3 all channels.
struct LevelsValues {
    int32_t inLow[4];
    int32_t inHigh[4];
    int32_t outLow[4];
    int32_t outHigh[4];
    double gamma[4];
    int32_t channel; // shown in the dialog: 0 all, 1 red, 2 green, 3 blue
};
static_assert(sizeof(LevelsValues) == 104);

extern LevelsValues levVals;
extern _EffectRecord* gfx4;
extern uint8_t r_look[256], g_look[256], b_look[256], a_look[256];

// Fills one table; a gamma of 0 (or one no dialog makes: negative, not finite) keeps it.
void calc_lookup(unsigned char* table, int inLow, int inHigh, int outLow, int outHigh, double gamma);
void calc_lookups();
int effect4();
