#pragma once
// The pictogram of a computer mouse whose left button is marked "A" and right button "B", which
// the help panel shows beside the mouse controls of the 3-D and 2-D views.
#include <array>
#include <cstdint>

namespace cbl {

constexpr int mouseIconSize = 64;

// mouseIconSize x mouseIconSize pixels, row after row, red in the lowest byte (0xTTBBGGRR);
// the top byte is non-zero where the picture is drawn.
extern const std::array<uint32_t, mouseIconSize * mouseIconSize> mouse_icon;

} // namespace cbl
