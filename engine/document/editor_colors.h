#pragma once
// The colours of the working area and the editors, shared by every view and by the detail
// previews of the single-row engine.
#include <cstdint>

namespace cbl {

class EditorColors {
public:
    // 0xRRGGBB; grid and grid_active carry their alpha in the top byte.
    static uint32_t editor_background;
    static uint32_t img_selected_inv;
    static uint32_t drag_line;
    static uint32_t img_hover;
    static uint32_t grid;
    static uint32_t grid_active;
    static uint32_t thumb_text_color;
    static bool img_selected;
    static bool img_selected_pale;
    static bool img_selected_inv_pale;
    static int current_profile; // 0 white, 1 dark grey, 2 black
};

} // namespace cbl
