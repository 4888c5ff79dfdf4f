#include "engine/document/editor_colors.h"

namespace cbl {

// The dark grey profile until the settings choose one.
uint32_t EditorColors::editor_background = 0x444444;
uint32_t EditorColors::img_selected_inv = 0x2266ff;
uint32_t EditorColors::drag_line = 0x1854ff;
uint32_t EditorColors::img_hover = 0x1854ff;
uint32_t EditorColors::grid = 0xa0707070;
uint32_t EditorColors::grid_active = 0xa0d83333;
uint32_t EditorColors::thumb_text_color = 0xb8b8b8;
bool EditorColors::img_selected = true;
bool EditorColors::img_selected_pale = true;
bool EditorColors::img_selected_inv_pale = true;
int EditorColors::current_profile = 1;

} // namespace cbl
