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
// The bell curve; its first 2r + 1 entries replaced by the kernel weights, whose sum is gweight.
extern double normalgauss[1024];
extern double gweight;
// Weighted column sums of the current line; column c in slot c mod 256.
extern double rcols[256], gcols[256], bcols[256];

// Beyond it the window of 2r + 1 columns would not fit the rings.
constexpr int kMaxUnsharpRadius = 127;

// The whole radius a pass uses: 0 ... kMaxUnsharpRadius.
int unsharpRadius(float radius);
int effect8();
