#pragma once
// The line loop shared by every line renderer. Included only by the files that compile the
// instances; everything a kind or a pixel type decides is a template argument, so the per-pixel
// work is the emptiness tests, the blend switch and the sample steps the kind asks for.
#include "common/pixel_blend.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_projection.h"
#include "engine/imaging/destinations/render_destination.h"
#include "engine/imaging/parallel/multithreading.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/imaging/stream/stream_row_cursor.h"
#include "engine/render/render_path.h"
#include <cmath>
#include <cstring>
#include <mutex>
#include <type_traits>

namespace cbl {

namespace renderpath {

template <class P> inline RenderImage::Sampler<P> samplerOf(const RenderImage& r)
{
    if constexpr (std::is_same_v<P, pixRGBA8>)
        return r.interpolatorRGBA8;
    else if constexpr (std::is_same_v<P, pixRGBA16>)
        return r.interpolatorRGBA16;
    else if constexpr (std::is_same_v<P, pixRGBAHalf>)
        return r.interpolatorHalf;
    else
        return r.interpolatorFloat;
}

template <class P> inline RenderImage::RowSampler<P> rowSamplerOf(const RenderImage& r)
{
    if constexpr (std::is_same_v<P, pixRGBA8>)
        return r.rowSamplerRGBA8;
    else if constexpr (std::is_same_v<P, pixRGBA16>)
        return r.rowSamplerRGBA16;
    else if constexpr (std::is_same_v<P, pixRGBAHalf>)
        return r.rowSamplerHalf;
    else
        return r.rowSamplerFloat;
}

template <class P> inline const P& backgroundOf(const tmapLineInfo& info)
{
    if constexpr (std::is_same_v<P, pixRGBA8>)
        return info.background8;
    else if constexpr (std::is_same_v<P, pixRGBA16>)
        return info.background16;
    else if constexpr (std::is_same_v<P, pixRGBAHalf>)
        return info.backgroundHalf;
    else
        return info.backgroundFloat;
}

// The 8-bit correction without dithering: one byte table per channel, by radius row when
// vignetting is on. Null tables leave the pixel as it is.
struct ByteTables {
    const uint8_t* b = nullptr;
    const uint8_t* g = nullptr;
    const uint8_t* r = nullptr;
    bool byRadius = false;

    explicit ByteTables(const VXRegistration::ExposureCorrection* e)
    {
        if (!e)
            return;
        byRadius = e->vignettingOn;
        if (byRadius) {
            b = e->lutB2D, g = e->lutG2D, r = e->lutR2D;
        } else {
            b = e->lutB, g = e->lutG, r = e->lutR;
        }
        if (!b || !g || !r)
            b = g = r = nullptr;
    }

    void apply(pixRGBA8& p, double radius) const
    {
        if (!b)
            return;
        int offset = 0;
        if (byRadius) {
            // Compared in double first: a huge or NaN radius never reaches the conversion.
            const double k = radius * 256.0;
            offset = (k >= 255.0 ? 255 : k > 0.0 ? int(k) : 0) * 256;
        }
        p.B = b[offset + p.B];
        p.G = g[offset + p.G];
        p.R = r[offset + p.R];
    }
};

// The 15-bit step: into a 16-bit-layout destination the sample becomes 15-bit colours with
// 16-bit transparency, then combines by the 16-bit rules. Other destinations keep it as it is.
template <class Src, class Dst, bool To15> struct FifteenBit {
    static constexpr bool active = To15 && std::is_same_v<Dst, pixRGBA16>;
    using Sample = std::conditional_t<active, pixRGBA16, Src>;
    static const Sample& apply(const Src& s, Sample& out)
    {
        if constexpr (active) {
            pixRGBA15 t;
            convert(s, t);
            std::memcpy(&out, &t, sizeof out);
            return out;
        } else {
            (void)out;
            return s;
        }
    }
};

// The background pixel copied byte for byte, so a float or half background keeps its bits.
template <class P> inline void fillWith(P& d, const P& background) { std::memcpy(&d, &background, sizeof d); }

} // namespace renderpath

template <class Src, class Dst, bool Correct, bool Dither, bool To15, bool Fill, bool Opaque, bool Transparent>
void RenderPath::mapLine(int image, int row, int x0, int x1, _t2DR* coords, void* context)
{
    using Step15 = renderpath::FifteenBit<Src, Dst, To15>;
    tmapLineInfo& info = *static_cast<tmapLineInfo*>(context);
    RenderImage& img = (*info.images)[size_t(image)];

    // Step 1: what the kind reads of the image, once per run.
    VXRegistration::ExposureCorrection* exposure = nullptr;
    float transparency = 0.0f;
    const tbaseImageProperties* radiusSource = nullptr;
    if constexpr (Correct || Transparent) {
        VXRenderer::StreamImage* stream = img.streamImage.load(std::memory_order_acquire);
        // A finished panorama being re-projected carries its own record.
        const tImageProjection* projection =
            (img.diskStreamed && stream && !img.ownsStream) || !img.inputImage ? img.projection
                                                                               : &img.inputImage->projection;
        if (projection) {
            exposure = projection->exposure;
            transparency = projection->transparency;
        }
        if constexpr (Correct) {
            if (img.diskStreamed && stream)
                radiusSource = stream;
            else if (img.inputImage)
                radiusSource = img.inputImage->image(img.inputSize);
        }
    }
    const renderpath::ByteTables tables(Correct && !Dither && std::is_same_v<Src, pixRGBA8> ? exposure : nullptr);
    if constexpr (Dither)
        VXRegistration::ExposureCorrection::seedDither(ditherSeed(image, row, x0));

    // Step 2.
    RenderDestination* destination = info.destination;
    const int destinationRow = row + info.yOffset;
    unsigned char* lineBytes = destination->getLine(destinationRow, false);
    if (!lineBytes) {
        destination->unlockLine(destinationRow);
        return; // a destination without pixels takes nothing
    }
    Dst* line = reinterpret_cast<Dst*>(lineBytes) + info.xOffset;

    const RenderImage::Sampler<Src> sampler = renderpath::samplerOf<Src>(img);
    const RenderImage::RowSampler<Src> rowSampler = renderpath::rowSamplerOf<Src>(img);
    const Dst background = renderpath::backgroundOf<Dst>(info);
    const tBlendMethod blend = info.blendMethod;

    // A streamed source's blocks are locked once for the line, not once per sample.
    VXRenderer::StreamRowCursor rows;
    auto sample = [&](const _t2DR& c, Src& s) {
        if (rowSampler)
            (img.*rowSampler)(c.x, c.y, s, rows);
        else if (sampler)
            (img.*sampler)(c.x, c.y, s);
        else
            setInvalid(s);
    };
    // Step 5: the sample steps, in order.
    auto prepare = [&](_t2DR& c, Src& s) {
        if constexpr (Correct) {
            if (exposure) {
                double radius = c.r;
                if (radius < 0.0 && exposure->vignettingOn && radiusSource) {
                    const double dx = c.x - radiusSource->centreX, dy = c.y - radiusSource->centreY;
                    radius = std::sqrt(dx * dx + dy * dy) * radiusSource->inverseHalfDiagonal;
                    c.r = radius;
                }
                if constexpr (std::is_same_v<Src, pixRGBA8>) {
                    if constexpr (Dither)
                        exposure->apply8bit_dithered(s, radius);
                    else
                        tables.apply(s, radius);
                } else if constexpr (std::is_same_v<Src, pixRGBA16>) {
                    exposure->apply16bit_i(s, radius);
                } // half and float samples have no correction
            }
        }
        if constexpr (Opaque)
            clearAlpha(s);
        if constexpr (Transparent) {
            if (transparency > 0.0f)
                applyTransparency(transparency, s);
        }
    };

    // Step 3.
    bool sampled = false;
    for (int x = x0; x < x1; ++x) {
        _t2DR& c = coords[x];
        Dst& d = line[x];
        if (blend == blendFillEmpty) {
            if (isValid(d))
                continue; // covered: never sampled
            if (c.x > -1.0) {
                sampled = true;
                Src s;
                sample(c, s);
                if (isValid(s)) {
                    prepare(c, s);
                    typename Step15::Sample t;
                    convert(Step15::apply(s, t), d);
                } else if constexpr (Fill) {
                    renderpath::fillWith(d, background);
                }
            } else if constexpr (Fill) {
                renderpath::fillWith(d, background);
            }
            continue;
        }
        if (!(c.x > -1.0)) {
            if constexpr (Fill)
                renderpath::fillWith(d, background);
            continue;
        }
        sampled = true;
        Src s;
        sample(c, s);
        if (!isValid(s)) {
            if constexpr (Fill)
                renderpath::fillWith(d, background);
            continue;
        }
        prepare(c, s);
        typename Step15::Sample t;
        const auto& v = Step15::apply(s, t);
        switch (blend) {
        case blendReplace: convert(v, d); break;
        case blendAverage: averagePixel(v, d); break;
        case blendAlphaOver: alphaBlend(v, d); break;
        case blendSoftSeam: weightedAlphaBlend(v, d); break;
        default: break;
        }
    }

    // Steps 6 and 7.
    rows.release();
    destination->unlockLine(destinationRow);
    if (sampled && img.diskStreamed) {
        int32_t last = img.lastRowUsed.load(std::memory_order_relaxed);
        while (last < row && !img.lastRowUsed.compare_exchange_weak(last, row, std::memory_order_relaxed)) {
        }
    }
}

// The eight kinds of one source and destination pair, in kind order.
#define VX_LINE_KINDS(SRC, DST)                                                               \
    {                                                                                         \
        &RenderPath::mapLine<SRC, DST, true, false, false, false, false, false>,              \
            &RenderPath::mapLine<SRC, DST, true, true, false, false, false, false>,           \
            &RenderPath::mapLine<SRC, DST, true, true, true, false, false, false>,            \
            &RenderPath::mapLine<SRC, DST, true, true, false, false, false, true>,            \
            &RenderPath::mapLine<SRC, DST, true, true, true, false, false, true>,             \
            &RenderPath::mapLine<SRC, DST, false, false, false, false, false, false>,         \
            &RenderPath::mapLine<SRC, DST, false, false, false, true, false, false>,          \
            &RenderPath::mapLine<SRC, DST, false, false, false, true, true, false>,           \
    }

namespace renderpath {
// The instances into 8-bit destinations, [source][kind]: 8- and 16-bit sources in one file,
// half and float sources in another.
extern const tLineRenderer to8FromInteger[2][kLineKindCount];
extern const tLineRenderer to8FromFloating[2][kLineKindCount];
// The instances into 16-bit (and 15-bit), half and float destinations, [source][kind].
extern const tLineRenderer to16[4][kLineKindCount];
extern const tLineRenderer toHalf[4][kLineKindCount];
extern const tLineRenderer toFloat[4][kLineKindCount];
} // namespace renderpath

} // namespace cbl
