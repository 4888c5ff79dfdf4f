#pragma once
// Sharpening in three strengths.
#include <cstdint>

struct _EffectRecord;

extern int32_t vals2; // 0 "leicht", 1 "mittel", 2 "stark"
extern _EffectRecord* gfx2;

int effect2();
