/*
 * Copies one of three colour rows into the static EditorColors fields and the document background
 * into globalConfig, state shared by all code that reads them. Nothing is repainted here.
 */
#include "app/views/view_colors.h"

#include "engine/document/editor_colors.h"
#include "engine/document/global_config.h"

#include <cstdint>

namespace cbl {

void applyWorkingAreaProfile(int profile)
{
    struct Colors {
        uint32_t background, selectedInv, dragAndHover, grid, gridActive, thumbText;
    };
    static const Colors table[3] = {
        {0xffffff, 0x0000ff, 0x0000ff, 0xa0404040, 0xa0ff0000, 0x080808},
        {0x444444, 0x2266ff, 0x1854ff, 0xa0707070, 0xa0d83333, 0xb8b8b8},
        {0x000000, 0x2266ff, 0x1133ff, 0xa0707070, 0xa0d83333, 0xb8b8b8},
    };
    // Corrected before the table is indexed, so 7 picks row 0 and is also stored as profile 0.
    if (profile < 0 || profile > 2)
        profile = 0;
    const Colors& t = table[profile];
    EditorColors::editor_background = t.background;
    EditorColors::img_selected_inv = t.selectedInv;
    // Dragging and hovering share one table column and cannot differ within a profile.
    EditorColors::drag_line = t.dragAndHover;
    EditorColors::img_hover = t.dragAndHover;
    EditorColors::grid = t.grid;
    EditorColors::grid_active = t.gridActive;
    EditorColors::thumb_text_color = t.thumbText;
    EditorColors::img_selected = EditorColors::img_selected_pale = EditorColors::img_selected_inv_pale = true;
    EditorColors::current_profile = profile;
    globalConfig.stitch.backgroundColor = workspaceBackgroundColor(profile);
}

} // namespace cbl
