#include "engine/document/editor_colors.h"

namespace cbl {

// Until the settings choose a profile: the dark grey background, blue pens, flags off.
uint32_t EditorColors::editor_background = 0x444444;
uint32_t EditorColors::img_selected_inv = 0x0000ff;
uint32_t EditorColors::drag_line = 0x0000ff;
uint32_t EditorColors::img_hover = 0x0000ff;
uint32_t EditorColors::grid = 0xa0707070;
uint32_t EditorColors::grid_active = 0xa0d83333;
uint32_t EditorColors::thumb_text_color = 0xb8b8b8;
bool EditorColors::img_selected = false;
bool EditorColors::img_selected_pale = false;
bool EditorColors::img_selected_inv_pale = false;
int EditorColors::current_profile = 1;

} // namespace cbl
