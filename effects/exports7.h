/*
 * Settings, tables and functions of the brightness, contrast and gamma effect, where ContrastLut
 * must run before the brightness is added, as BCLut does.
 */
#pragma once
// Brightness, contrast and gamma through two tables.
#include <cstdint>

struct _EffectRecord;

struct BrightnessContrastValues {
    int32_t brightness; // -255 ... 255
    int32_t contrast;   // -127 ... 128
    float gamma;        // the dialog offers 0.25 ... 2.50
};
// setParams copies this struct from a parameter block by its size.
static_assert(sizeof(BrightnessContrastValues) == 12);

extern BrightnessContrastValues Vals7;
extern _EffectRecord* gfx7;
extern int32_t Lut[256], GammaLut[256];

void filllut(int first, int last, int from, int to);
void ContrastLut(int contrast);
void BCLut(int contrast, int brightness);
void fill_gamma_lut();
int effect7();
