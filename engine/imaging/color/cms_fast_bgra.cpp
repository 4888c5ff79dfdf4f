/*
 * Replaces lcms2's evaluation of BGRA8 transforms with table-driven integer loops. When a
 * transform is created, fastBgraFactory optimises a copy of its pipeline and turns the resulting
 * stages into matrix-shaper or grid tables, or declines and leaves the work to lcms2. The tables
 * and the matching loop travel in a FastBgraData attached to the transform, and
 * FastProcessFor8BGRA runs that loop row by row. Conversion only reads this data; freeData
 * releases it with the transform.
 */
#include "engine/imaging/color/cms_fast_bgra.h"

#include <lcms2_plugin.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

// Exported by lcms2 but declared only in its internal header: the stock optimisation,
// run here on a copy of the pipeline so the tables match what lcms2 itself would build.
extern "C" cmsBool _cmsOptimizePipeline(cmsContext ContextID, cmsPipeline** PtrLut, cmsUInt32Number Intent,
                                        cmsUInt32Number* InputFormat, cmsUInt32Number* OutputFormat,
                                        cmsUInt32Number* dwFlags);

namespace cbl {
namespace {

inline int32_t toFixed14(double x) { return static_cast<int32_t>(std::floor(x * 16384.0 + 0.5)); }
// Divides by 257 with rounding but without a division. The largest input, 65535, keeps the sum
// below 2^32 and gives 255.
inline uint8_t from16to8(uint32_t w) { return static_cast<uint8_t>(((w * 65281u + 8388608u) >> 24) & 0xFFu); }
inline uint16_t from8to16(uint32_t b) { return static_cast<uint16_t>((b << 8) | b); }
// Stretches the value slightly so that full scale lands exactly on a grid node: 65535 becomes
// 65536, which is 1.0 in 16.16.
inline int32_t toFixedDomain(int32_t a) { return a + ((a + 0x7fff) / 0xffff); }

// lcms2's rounding of a 0..65535 double, including its 16.16 magic-number floor.
inline uint16_t quickSaturateWord(double d)
{
    d += 0.5;
    if (d <= 0)
        return 0;
    if (d >= 65535.0)
        return 0xffff;
    // At this size a double's last mantissa bit is worth 2^-16, so the low 32 bits of the sum are
    // a signed 16.16 number. Subtracting 32767 keeps it in signed range, and the shift floors it:
    // 100.7 becomes 101.2, then -32665.8, -32666 and finally 101.
    const double magic = 68719476736.0 * 1.5;
    const double shifted = (d - 32767.0) + magic;
    int64_t bits;
    std::memcpy(&bits, &shifted, sizeof bits);
    const int32_t low = static_cast<int32_t>(static_cast<uint32_t>(bits & 0xFFFFFFFF));
    return static_cast<uint16_t>((low >> 16) + 32767);
}

// ---- per-pixel evaluators, shared by the plain and premultiplied forms ----

inline uint8_t matChannel(const MatShaperTables& t, int k, int64_t r, int64_t g, int64_t b, const uint16_t* shaper2)
{
    // 64-bit sums hold products with a saturated 0x7fffffff entry. Adding 8192, half of 16384,
    // rounds the shift below.
    const int64_t v = t.off[k] + t.mat[k][0] * r + t.mat[k][1] * g + t.mat[k][2] * b + 8192;
    // The clamp keeps colours that the matrix moves outside 0..1 within the table's 16385 entries.
    const int64_t index = v < 0 ? 0 : std::min<int64_t>(v >> 14, 16384);
    return static_cast<uint8_t>(shaper2[index] & 0xFF);
}

// Writes R, G, B of dst from the colour bytes r, g, b.
inline void matEval(const MatShaperTables& t, uint8_t r8, uint8_t g8, uint8_t b8, uint8_t* dst)
{
    // The source bytes come by value and are looked up before dst is written, so dst may be the
    // source pixel. Matrix row 0 yields red, which is byte 2 of BGRA.
    const int64_t r = t.shaper1R[r8], g = t.shaper1G[g8], b = t.shaper1B[b8];
    dst[2] = matChannel(t, 0, r, g, b, t.shaper2R);
    dst[1] = matChannel(t, 1, r, g, b, t.shaper2G);
    dst[0] = matChannel(t, 2, r, g, b, t.shaper2B);
}

// Tetrahedral interpolation of one pixel; out16[k] gets c0 and rest for output k.
struct Tetra {
    int32_t c0[3];
    int64_t rest[3];
};

// Walks the tetrahedron from the base node along the axes in order of falling fraction;
// the same sums as lcms2's six cases, since equal fractions give equal sums either way.
inline void prelinInterp(const Prelin8Tables& t, uint8_t r, uint8_t g, uint8_t b, Tetra& o)
{
    const int32_t rx = t.rx[r], ry = t.ry[g], rz = t.rz[b];
    // A zero remainder gets a zero step, because at the top grid node a real step would read past
    // the table.
    const uint32_t sx = rx ? t.opta[2] : 0, sy = ry ? t.opta[1] : 0, sz = rz ? t.opta[0] : 0;
    uint32_t s1, s2, s3;
    int32_t f1, f2, f3;
    // Sorts the axes by remainder: rx 0x8000, ry 0x2000 and rz 0x4000 take the second case, which
    // walks red, blue, green.
    if (rx >= ry) {
        if (ry >= rz) { s1 = sx; f1 = rx; s2 = sy; f2 = ry; s3 = sz; f3 = rz; }
        else if (rx >= rz) { s1 = sx; f1 = rx; s2 = sz; f2 = rz; s3 = sy; f3 = ry; }
        else { s1 = sz; f1 = rz; s2 = sx; f2 = rx; s3 = sy; f3 = ry; }
    } else {
        if (rx >= rz) { s1 = sy; f1 = ry; s2 = sx; f2 = rx; s3 = sz; f3 = rz; }
        else if (ry >= rz) { s1 = sy; f1 = ry; s2 = sz; f2 = rz; s3 = sx; f3 = rx; }
        else { s1 = sz; f1 = rz; s2 = sy; f2 = ry; s3 = sx; f3 = rx; }
    }
    const uint16_t* v0 = t.grid + t.X0[r] + t.Y0[g] + t.Z0[b];
    const uint16_t* v1 = v0 + s1;
    const uint16_t* v2 = v1 + s2;
    const uint16_t* v3 = v2 + s3;
    for (int k = 0; k < 3; ++k) {
        const int32_t d0 = v0[k], d1 = v1[k], d2 = v2[k], d3 = v3[k];
        o.c0[k] = d0;
        o.rest[k] = int64_t(d1 - d0) * f1 + int64_t(d2 - d1) * f2 + int64_t(d3 - d2) * f3 + 32769;
    }
}

inline uint8_t prelinByte(const Tetra& o, int k)
{
    // Adding rest >> 16 makes the shift act like a division by 65535. With c0 0x1200 and a single
    // difference of 256 at fraction 0x8000, rest is 8421377 and v16 is 0x1280. The high byte,
    // 0x12, is taken without rounding.
    const int64_t v16 = o.c0[k] + ((o.rest[k] + (o.rest[k] >> 16)) >> 16);
    return static_cast<uint8_t>((v16 & 0xFFFF) >> 8);
}

// ---- table building from the stages lcms2's own optimisation left ----

void fillFirstShaper(int32_t* table, cmsToneCurve* curve)
{
    for (int i = 0; i < 256; ++i) {
        const cmsFloat32Number y = cmsEvalToneCurveFloat(curve, static_cast<cmsFloat32Number>(i / 255.0));
        // 131072 times 16384 is 2^31, the first value an int32_t cannot hold, so results from
        // there on saturate.
        table[i] = y < 131072.0 ? toFixed14(y) : 0x7fffffff;
    }
}

// The extra entry gives 1.0 its own index, 16384. Results are reduced to bytes here so that
// matChannel only has to pick the low byte: 0.5 becomes 32768, then 128, then 0x8080.
void fillSecondShaper(uint16_t* table, cmsToneCurve* curve)
{
    for (int i = 0; i < 16385; ++i) {
        cmsFloat32Number v = cmsEvalToneCurveFloat(curve, static_cast<cmsFloat32Number>(i / 16384.0));
        v = std::clamp(v, 0.0f, 1.0f);
        table[i] = from8to16(from16to8(quickSaturateWord(v * 65535.0)));
    }
}

// Returns null unless the pipeline is exactly curves, 3x3 matrix, curves, or when memory runs out;
// the factory then tries buildPrelin8. The tables hold plain values and no pointer into the
// pipeline.
MatShaperTables* buildMatShaper(cmsPipeline* lut)
{
    cmsStage *c1 = nullptr, *m = nullptr, *c2 = nullptr;
    if (!cmsPipelineCheckAndRetreiveStages(lut, 3, cmsSigCurveSetElemType, cmsSigMatrixElemType,
                                           cmsSigCurveSetElemType, &c1, &m, &c2))
        return nullptr;
    if (cmsStageInputChannels(m) != 3 || cmsStageOutputChannels(m) != 3)
        return nullptr;
    auto* curves1 = static_cast<_cmsStageToneCurvesData*>(cmsStageData(c1));
    auto* curves2 = static_cast<_cmsStageToneCurvesData*>(cmsStageData(c2));
    auto* matrix = static_cast<_cmsStageMatrixData*>(cmsStageData(m));
    if (curves1->nCurves != 3 || curves2->nCurves != 3)
        return nullptr;

    auto* t = new (std::nothrow) MatShaperTables;
    if (!t)
        return nullptr;
    fillFirstShaper(t->shaper1R, curves1->TheCurves[0]);
    fillFirstShaper(t->shaper1G, curves1->TheCurves[1]);
    fillFirstShaper(t->shaper1B, curves1->TheCurves[2]);
    fillSecondShaper(t->shaper2R, curves2->TheCurves[0]);
    fillSecondShaper(t->shaper2G, curves2->TheCurves[1]);
    fillSecondShaper(t->shaper2B, curves2->TheCurves[2]);
    // The matrix is stored row by row, one row per output channel; a missing offset array counts
    // as zero.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            t->mat[i][j] = toFixed14(matrix->Double[i * 3 + j]);
        t->off[i] = matrix->Offset ? toFixed14(matrix->Offset[i]) : 0;
    }
    return t;
}

Prelin8Tables* buildPrelin8(cmsPipeline* lut)
{
    cmsStage *c = nullptr, *clut = nullptr;
    if (!cmsPipelineCheckAndRetreiveStages(lut, 2, cmsSigCurveSetElemType, cmsSigCLutElemType, &c, &clut))
        return nullptr;
    auto* curves = static_cast<_cmsStageToneCurvesData*>(cmsStageData(c));
    auto* grid = static_cast<_cmsStageCLutData*>(cmsStageData(clut));
    const cmsInterpParams* p = grid->Params;
    if (curves->nCurves != 3 || grid->HasFloatValues || !p || p->nInputs != 3 || p->nOutputs != 3 || !grid->Tab.T)
        return nullptr;

    auto* t = new (std::nothrow) Prelin8Tables;
    if (!t)
        return nullptr;
    t->grid = new (std::nothrow) uint16_t[grid->nEntries];
    if (!t->grid) {
        delete t;
        return nullptr;
    }
    // With their own copy of the grid, the tables do not depend on the pipeline's lifetime.
    std::memcpy(t->grid, grid->Tab.T, grid->nEntries * sizeof(uint16_t));
    for (int i = 0; i < 3; ++i)
        t->opta[i] = p->opta[i];
    // Each byte goes through its curve and is split into grid node and remainder. With a curve
    // result of 0x8080 and a Domain of 32, 1052672 is stretched to 1052688, which is node 16 and
    // remainder 4112. Nodes are stored multiplied by their step, so prelinInterp only adds
    // offsets.
    for (int i = 0; i < 256; ++i) {
        int32_t v[3];
        for (int ch = 0; ch < 3; ++ch) {
            const cmsUInt16Number in = cmsEvalToneCurve16(curves->TheCurves[ch], from8to16(static_cast<uint32_t>(i)));
            v[ch] = toFixedDomain(static_cast<int32_t>(in * p->Domain[ch]));
        }
        t->X0[i] = p->opta[2] * static_cast<uint32_t>(v[0] >> 16);
        t->Y0[i] = p->opta[1] * static_cast<uint32_t>(v[1] >> 16);
        t->Z0[i] = p->opta[0] * static_cast<uint32_t>(v[2] >> 16);
        t->rx[i] = static_cast<uint16_t>(v[0] & 0xFFFF);
        t->ry[i] = static_cast<uint16_t>(v[1] & 0xFFFF);
        t->rz[i] = static_cast<uint16_t>(v[2] & 0xFFFF);
    }
    return t;
}

// lcms2 calls this when the transform is deleted. Prelin8Tables has no destructor, so its grid
// must go first.
void freeData(cmsContext, void* data)
{
    auto* d = static_cast<FastBgraData*>(data);
    if (!d)
        return;
    delete d->mat;
    if (d->prelin)
        delete[] d->prelin->grid;
    delete d->prelin;
    delete d;
}

// The paths apply where lcms2's own 16-bit transform would have used the 8-bit
// matrix-shaper or prelinearisation data: BGRA8 on both sides, or premultiplied on both.
cmsBool fastBgraFactory(_cmsTransform2Fn* xform, void** userData, _cmsFreeUserDataFn* freeFn, cmsPipeline** lut,
                        cmsUInt32Number* inputFormat, cmsUInt32Number* outputFormat, cmsUInt32Number* flags)
{
    const bool plain = *inputFormat == TYPE_BGRA_8 && *outputFormat == TYPE_BGRA_8;
    const bool premul = *inputFormat == TYPE_BGRA_8_PREMUL && *outputFormat == TYPE_BGRA_8_PREMUL;
    if (!plain && !premul)
        return FALSE;
    // Pre/post linearisation flags would make the stock choice ambiguous from the stages.
    constexpr cmsUInt32Number declined = cmsFLAGS_NULLTRANSFORM | cmsFLAGS_GAMUTCHECK | cmsFLAGS_NOOPTIMIZE |
        cmsFLAGS_FORCE_CLUT | cmsFLAGS_CLUT_PRE_LINEARIZATION | cmsFLAGS_CLUT_POST_LINEARIZATION;
    if (!lut || !*lut || (*flags & declined))
        return FALSE;

    // Working on a duplicate and on local formats and flags means that a refusal leaves lcms2's
    // own values untouched.
    cmsPipeline* copy = cmsPipelineDup(*lut);
    if (!copy)
        return FALSE;
    cmsUInt32Number in = *inputFormat, out = *outputFormat, fl = *flags;
    // The factory is not told the intent; this system only asks for perceptual.
    if (!_cmsOptimizePipeline(cmsGetPipelineContextID(copy), &copy, INTENT_PERCEPTUAL, &in, &out, &fl)) {
        cmsPipelineFree(copy);
        return FALSE;
    }

    auto* data = new (std::nothrow) FastBgraData;
    if (!data) {
        cmsPipelineFree(copy);
        return FALSE;
    }
    // The matrix form is tried first, and only one kind of table is ever attached.
    if ((data->mat = buildMatShaper(copy))) {
        data->path = premul ? CmsFastPath::matShaperPremul : CmsFastPath::matShaper;
        data->fn = premul ? MatShaperEval16forBGRA_premul : MatShaperEval16forBGRA;
    } else if ((data->prelin = buildPrelin8(copy))) {
        data->path = premul ? CmsFastPath::prelin8Premul : CmsFastPath::prelin8;
        data->fn = premul ? PrelinEval8forBGRA_premul : PrelinEval8forBGRA;
    } else {
        delete data;
        cmsPipelineFree(copy);
        return FALSE;
    }

    // Nothing can fail from here on. The original pipeline is freed, and lcms2 takes over the
    // optimised copy along with data and its free function.
    cmsPipelineFree(*lut);
    *lut = copy;
    *inputFormat = in;
    *outputFormat = out;
    *flags = fl;
    *xform = FastProcessFor8BGRA;
    *userData = data;
    *freeFn = freeData;
    return TRUE;
}

// The static is built on first use and outlives the registration call that receives its address.
cmsPluginTransform* fastBgraPlugin()
{
    static cmsPluginTransform plugin = [] {
        cmsPluginTransform p{};
        p.base = {cmsPluginMagicNumber, LCMS_VERSION, cmsPluginTransformSig, nullptr};
        p.factories.xform = fastBgraFactory;
        return p;
    }();
    return &plugin;
}

} // namespace

void MatShaperEval16forBGRA(const uint8_t* in, uint8_t* out, uint32_t pixels, const void* data)
{
    const auto& t = *static_cast<const MatShaperTables*>(data);
    // matEval leaves byte 3 alone, so alpha is copied only between different buffers. This pass
    // comes first because the colour loop advances both pointers.
    if (in != out)
        for (uint32_t i = 0; i < pixels; ++i)
            out[4 * i + 3] = in[4 * i + 3];
    for (uint32_t i = 0; i < pixels; ++i, in += 4, out += 4)
        matEval(t, in[2], in[1], in[0], out);
}

void MatShaperEval16forBGRA_premul(const uint8_t* in, uint8_t* out, uint32_t pixels, const void* data)
{
    const auto& t = *static_cast<const MatShaperTables*>(data);
    for (uint32_t i = 0; i < pixels; ++i, in += 4, out += 4) {
        const uint32_t a = in[3];
        // Pixels with alpha up to 29 pass through unconverted; memmove allows in and out to be the
        // same.
        if (a <= 29) {
            std::memmove(out, in, 4);
        } else if (a == 255) {
            matEval(t, in[2], in[1], in[0], out);
            out[3] = 255;
        } else {
            // Undoes the premultiplication, capped at 255 because a colour above its alpha would
            // wrap in the byte. Both divisions truncate: 64 at alpha 128 becomes 127, and an
            // unchanged 127 comes back as 63.
            auto unpremul = [a](uint32_t c) { return static_cast<uint8_t>(std::min<uint32_t>(c * 255 / a, 255)); };
            uint8_t res[4];
            matEval(t, unpremul(in[2]), unpremul(in[1]), unpremul(in[0]), res);
            out[0] = static_cast<uint8_t>(res[0] * a / 255);
            out[1] = static_cast<uint8_t>(res[1] * a / 255);
            out[2] = static_cast<uint8_t>(res[2] * a / 255);
            out[3] = static_cast<uint8_t>(a);
        }
    }
}

void PrelinEval8forBGRA(const uint8_t* in, uint8_t* out, uint32_t pixels, const void* data)
{
    const auto& t = *static_cast<const Prelin8Tables*>(data);
    // One-pixel cache; starts empty so the first pixel is always interpolated: seeded with
    // black to black it would be wrong wherever the transform moves black.
    uint32_t lastKey = 0xFFFFFFFFu;
    uint8_t lastR = 0, lastG = 0, lastB = 0;
    Tetra o;
    for (uint32_t i = 0; i < pixels; ++i, in += 4, out += 4) {
        // Alpha stays out of the key because it does not affect the colour result. The key's top
        // byte is therefore zero and cannot match the starting value.
        const uint32_t key = in[0] | (uint32_t(in[1]) << 8) | (uint32_t(in[2]) << 16);
        if (key != lastKey) {
            prelinInterp(t, in[2], in[1], in[0], o);
            lastR = prelinByte(o, 0);
            lastG = prelinByte(o, 1);
            lastB = prelinByte(o, 2);
            lastKey = key;
        }
        out[3] = in[3];
        out[2] = lastR;
        out[1] = lastG;
        out[0] = lastB;
    }
}

void PrelinEval8forBGRA_premul(const uint8_t* in, uint8_t* out, uint32_t pixels, const void* data)
{
    const auto& t = *static_cast<const Prelin8Tables*>(data);
    Tetra o;
    for (uint32_t i = 0; i < pixels; ++i, in += 4, out += 4) {
        const uint32_t a = in[3];
        if (a <= 29) {
            std::memmove(out, in, 4);
            continue;
        }
        uint8_t r = in[2], g = in[1], b = in[0];
        if (a != 255) {
            // A colour no greater than its alpha keeps the quotient within 255.
            r = static_cast<uint8_t>(r * 255u / a);
            g = static_cast<uint8_t>(g * 255u / a);
            b = static_cast<uint8_t>(b * 255u / a);
        }
        prelinInterp(t, r, g, b, o);
        uint8_t res[3];
        if (a == 255) {
            for (int k = 0; k < 3; ++k)
                res[k] = prelinByte(o, k);
        } else {
            // For the alphas that get here, 30 to 254, K equals alpha. Multiplying by the 16-bit
            // result and shifting by 16 premultiplies and reduces to a byte in one step: alpha 128
            // with 65535 gives 127.
            const int64_t K = (int64_t(a) * 8421632) >> 23;
            for (int k = 0; k < 3; ++k)
                res[k] = static_cast<uint8_t>((K * (o.c0[k] + (o.rest[k] >> 16))) >> 16);
        }
        out[2] = res[0];
        out[1] = res[1];
        out[0] = res[2];
        out[3] = static_cast<uint8_t>(a);
    }
}

void FastProcessFor8BGRA(_cmstransform_struct* transform, const void* in, void* out, cmsUInt32Number pixelsPerLine,
                         cmsUInt32Number lineCount, const cmsStride* stride)
{
    const auto* d = static_cast<const FastBgraData*>(_cmsGetTransformUserData(transform));
    // The factory sets one table pointer together with the matching fn, so fn casts the void
    // pointer back to the right type.
    const void* tables = d->mat ? static_cast<const void*>(d->mat) : static_cast<const void*>(d->prelin);
    const auto* src = static_cast<const uint8_t*>(in);
    auto* dst = static_cast<uint8_t*>(out);
    for (cmsUInt32Number line = 0; line < lineCount; ++line) {
        d->fn(src, dst, pixelsPerLine, tables);
        src += stride->BytesPerLineIn;
        dst += stride->BytesPerLineOut;
    }
}

// Must run before the transforms are created, because lcms2 asks its factories at creation. For
// the global context the static registers once and remembers a refusal too; with any other context
// each call registers again.
bool installFastBgraPaths(cmsContext context)
{
    if (context)
        return cmsPluginTHR(context, fastBgraPlugin()) != FALSE;
    static const bool installed = cmsPlugin(fastBgraPlugin()) != FALSE;
    return installed;
}

// The result belongs to the transform and is gone after cmsDeleteTransform. Null also covers
// transforms that lcms2 evaluates itself.
const FastBgraData* fastPathData(cmsHTRANSFORM transform)
{
    if (!transform)
        return nullptr;
    // Only this plug-in attaches user data to transforms in this program.
    const auto* d = static_cast<const FastBgraData*>(_cmsGetTransformUserData(static_cast<_cmstransform_struct*>(transform)));
    return d && d->magic == FastBgraData::kMagic ? d : nullptr;
}

CmsFastPath fastPathOf(cmsHTRANSFORM transform)
{
    const FastBgraData* d = fastPathData(transform);
    return d ? d->path : CmsFastPath::none;
}

} // namespace cbl
