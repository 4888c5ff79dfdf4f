#pragma once
// Own 8-bit BGRA evaluation paths, attached to lcms2 through its transform plug-in.
// They read and write the caller's 4-byte pixels directly, with integer tables only.
#include <lcms2.h>
#include <lcms2_plugin.h>
#include <cstdint>

namespace cbl {

enum class CmsFastPath { none, matShaper, matShaperPremul, prelin8, prelin8Premul };

// Matrix-shaper tables: first shaper 0..255 -> 1.14, matrix and offsets in 1.14,
// second shaper 1.14 index -> 8-bit result times 257.
struct MatShaperTables {
    int32_t shaper1R[256], shaper1G[256], shaper1B[256];
    int32_t mat[3][3];
    int32_t off[3];
    uint16_t shaper2R[16385], shaper2G[16385], shaper2B[16385];
};

// Prelinearisation tables: per input byte the grid node offset and the remainder,
// and a copy of the 3-in / 3-out 16-bit grid.
struct Prelin8Tables {
    uint16_t rx[256], ry[256], rz[256];
    uint32_t X0[256], Y0[256], Z0[256];
    uint32_t opta[3];
    uint16_t* grid = nullptr; // owned, new[]
};

using FastBgraFn = void (*)(const uint8_t* in, uint8_t* out, uint32_t pixels, const void* data);

// What a transform carries when it uses one of the paths.
struct FastBgraData {
    static constexpr uint64_t kMagic = 0x7662677261706174ull;
    uint64_t magic = kMagic; // lcms2 gives no worker query without a parallel plug-in
    CmsFastPath path = CmsFastPath::none;
    FastBgraFn fn = nullptr;
    MatShaperTables* mat = nullptr;
    Prelin8Tables* prelin = nullptr;
};

// The four paths; data is a MatShaperTables or Prelin8Tables. Input may equal output.
void MatShaperEval16forBGRA(const uint8_t* in, uint8_t* out, uint32_t pixels, const void* data);
void MatShaperEval16forBGRA_premul(const uint8_t* in, uint8_t* out, uint32_t pixels, const void* data);
void PrelinEval8forBGRA(const uint8_t* in, uint8_t* out, uint32_t pixels, const void* data);
void PrelinEval8forBGRA_premul(const uint8_t* in, uint8_t* out, uint32_t pixels, const void* data);

// The transform worker lcms2 calls for transforms that carry a path.
void FastProcessFor8BGRA(_cmstransform_struct* transform, const void* in, void* out,
                         cmsUInt32Number pixelsPerLine, cmsUInt32Number lineCount, const cmsStride* stride);

// Registers the plug-in in the given context (null: the global one). Idempotent for the
// global context; returns false when lcms2 refuses it.
bool installFastBgraPaths(cmsContext context = nullptr);

// Which path a transform uses, and its tables (null for none).
CmsFastPath fastPathOf(cmsHTRANSFORM transform);
const FastBgraData* fastPathData(cmsHTRANSFORM transform);

} // namespace cbl
