#pragma once
// Fills the engine's hooks for view values (overview thumbnail size and label line spacing,
// the zoom step and window of a view's state, the flat view's image hit test). Called before
// the main window is built.
namespace cbl {

void installViewHooks();

} // namespace cbl
