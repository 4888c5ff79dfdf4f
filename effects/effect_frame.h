#pragma once
// The frame every line function runs in: clipping, progress, the weighting by the pixel's
// fourth component and the way an 8-bit table is applied to 16-bit components.
#include "engine/document/editing/effects_host.h"

#include <cstdint>

namespace fx {

// Below this area (line and column differences multiplied) a pass reports no per-line progress.
constexpr int64_t kProgressArea = 160000;

// An 8-bit table applied to a 16-bit component: a blend of the entries around its high byte,
// none from 254 on. The result lies in 0 ... 65280.
template <class T> inline uint32_t lookup16(const T* table, uint32_t v)
{
    const uint32_t h = v >> 8, l = v & 255;
    if (h >= 254)
        return uint32_t(table[h]) << 8;
    return ((255 - l) * uint32_t(table[h]) * 256 + l * uint32_t(table[h + 1]) * 256) / 255;
}

// The clipped, inclusive rectangle of one pass.
struct PassArea {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool is16 = false;
};

// False when the record's rectangle lies outside its image (or there is no record): the pass
// then builds nothing and calls nothing.
inline bool clipPass(const _EffectRecord* r, PassArea& area)
{
    if (!r || r->selLeft >= r->width || r->selTop >= r->height || r->selRight < 0 || r->selBottom < 0)
        return false;
    area.x0 = r->selLeft > 0 ? r->selLeft : 0;
    area.x1 = r->selRight < r->width - 1 ? r->selRight : r->width - 1;
    area.y0 = r->selTop > 0 ? r->selTop : 0;
    area.y1 = r->selBottom < r->height - 1 ? r->selBottom : r->height - 1;
    area.is16 = (r->pixelFlags & 1) != 0;
    return true;
}

namespace detail {

// Writes the new colour n of the source pixel s into d, weighted by the pixel's fourth
// component a (not 0); d's own fourth component stays.
template <class C, uint32_t M>
inline void weigh(C* d, uint32_t b, uint32_t g, uint32_t r, uint32_t a, const uint32_t* n)
{
    if (a == M) {
        d[0] = C(n[0]);
        d[1] = C(n[1]);
        d[2] = C(n[2]);
    } else {
        // At most M x M: fits 32 bits unsigned for both depths.
        d[0] = C((a * n[0] + (M - a) * b) / M);
        d[1] = C((a * n[1] + (M - a) * g) / M);
        d[2] = C((a * n[2] + (M - a) * r) / M);
    }
}

template <class C> inline void copyColour(C* d, const C* s)
{
    d[0] = s[0];
    d[1] = s[1];
    d[2] = s[2];
}

template <class C, uint32_t M, class Effect>
inline void passLine(const C* src, C* dst, int x0, int x1, const Effect& effect)
{
    for (int x = x0; x <= x1; ++x) {
        const C* s = src + 4 * x;
        C* d = dst + 4 * x;
        // Read before writing: a caller may hand over the same line twice.
        const uint32_t b = s[0], g = s[1], r = s[2], a = s[3];
        if (a == 0) {
            d[0] = C(b);
            d[1] = C(g);
            d[2] = C(r);
            continue;
        }
        uint32_t n[3];
        effect(b, g, r, n);
        weigh<C, M>(d, b, g, r, a, n);
    }
}

} // namespace detail

// Steps from the first progress call on; the caller has clipped and built its tables.
// line(y, src, dst) processes columns x0 ... x1 of line y; lines whose source or destination
// the record does not give are left out.
template <class Line>
inline void runLines(const _EffectRecord& r, const PassArea& p, int64_t progressArea, const Line& line)
{
    if (r.progressCb)
        r.progressCb(0, 1);
    const int n = p.y1 - p.y0;
    if (n < 0)
        return;
    const int64_t area = int64_t(n) * (int64_t(p.x1) - p.x0);
    const bool lineProgress = area > progressArea && r.progressCb;
    for (int i = 0; i <= n; ++i) {
        if (lineProgress && (int64_t(i) * 100 / n) % 5 == 0)
            r.progressCb(i, n);
        const int y = p.y0 + i;
        unsigned char* dst = r.getDstLine ? r.getDstLine(y) : nullptr;
        const unsigned char* src = r.getSrcLine ? r.getSrcLine(y) : nullptr;
        if (dst && src)
            line(y, src, dst);
    }
}

// The pass of the effects that look at one pixel only.
// Effect8 and Effect16 are called as (blue, green, red, out[3]) with the new colour in out,
// in the same order; inlined, so no call per pixel.
template <class Effect8, class Effect16>
inline void runPass(const _EffectRecord& r, const PassArea& p, int64_t progressArea, const Effect8& effect8,
                    const Effect16& effect16)
{
    runLines(r, p, progressArea, [&](int, const unsigned char* src, unsigned char* dst) {
        if (p.is16)
            detail::passLine<uint16_t, 65535>(reinterpret_cast<const uint16_t*>(src), reinterpret_cast<uint16_t*>(dst),
                                              p.x0, p.x1, effect16);
        else
            detail::passLine<uint8_t, 255>(src, dst, p.x0, p.x1, effect8);
    });
}

// The pass of the table effects: per channel its own table, then one table for all channels.
template <class T1, class T2>
inline void runTablePair(const _EffectRecord& r, const PassArea& p, const T1* blue, const T1* green, const T1* red,
                         const T2* all)
{
    runPass(
        r, p, kProgressArea,
        [=](uint32_t b, uint32_t g, uint32_t rd, uint32_t* n) {
            n[0] = uint32_t(all[blue[b]]);
            n[1] = uint32_t(all[green[g]]);
            n[2] = uint32_t(all[red[rd]]);
        },
        [=](uint32_t b, uint32_t g, uint32_t rd, uint32_t* n) {
            n[0] = lookup16(all, lookup16(blue, b));
            n[1] = lookup16(all, lookup16(green, g));
            n[2] = lookup16(all, lookup16(red, rd));
        });
}

} // namespace fx
