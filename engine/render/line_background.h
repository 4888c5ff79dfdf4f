#pragma once
// The fill pixel of a render path in the four destination types, from a colour 0xTTRRGGBB
// whose top byte is transparency (255 counts as none given: opacity -1 for half and float).
#include "engine/render/render_path.h"
#include <cstdint>

namespace cbl {

inline void setLineBackground(tmapLineInfo& info, uint32_t colour)
{
    const uint32_t b = colour & 0xFF, g = colour >> 8 & 0xFF, r = colour >> 16 & 0xFF, t = colour >> 24;
    info.background8.B = uint8_t(b), info.background8.G = uint8_t(g), info.background8.R = uint8_t(r);
    info.background8.A = uint8_t(t);
    info.background16.B = uint16_t(b * 257), info.background16.G = uint16_t(g * 257);
    info.background16.R = uint16_t(r * 257), info.background16.A = uint16_t(t * 257);
    const float opacity = t == 255 ? -1.0f : (255.0f - float(t)) / 255.0f;
    info.backgroundHalf.B = half(float(b) / 255.0f), info.backgroundHalf.G = half(float(g) / 255.0f);
    info.backgroundHalf.R = half(float(r) / 255.0f), info.backgroundHalf.A = half(opacity);
    info.backgroundFloat.B = float(b) / 255.0f, info.backgroundFloat.G = float(g) / 255.0f;
    info.backgroundFloat.R = float(r) / 255.0f, info.backgroundFloat.A = opacity;
}

} // namespace cbl
