#pragma once
// The tone-curve effect: one table per colour channel, then one for all channels.
#include "common/geometry_types.h"

#include <cstdint>
#include <vector>

struct _EffectRecord;

struct _CurveChannel {
    std::vector<cbl::tpoint> points; // x and y in 0 ... 255, sorted by x
    uint8_t lut[256];                // the only table the effect reads
    uint8_t manualLut[256];          // kept for the dialog's manual mode
};

struct _CurveStruct {
    _CurveChannel gray; // applied after the colour curves
    _CurveChannel red;
    _CurveChannel green;
    _CurveChannel blue;
    int32_t channel; // shown in the dialog: 0 red, 1 green, 2 blue, 3 gray
    int32_t mode;    // 0 manual, 1 curve, 2 linear
};

// Most points one list of a parameter block may bring.
constexpr int kMaxCurvePoints = 256;

extern _CurveStruct tVals;
extern _EffectRecord* gfx;

int effect();
