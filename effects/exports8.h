#pragma once
// The unsharp mask: a radius and a threshold.
#include <cstdint>

struct _EffectRecord;

struct UnsharpMaskValues {
    float radius;
    int32_t threshold;
};
static_assert(sizeof(UnsharpMaskValues) == 8);

extern UnsharpMaskValues vals8;
extern _EffectRecord* gfx8;

int effect8();
