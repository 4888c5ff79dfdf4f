#pragma once
// The help overlay of a renderer: whether it is shown, folded to its title, and drawn.
namespace cbl {

class TooltipWindow {
public:
    bool active = false;    // shown at all
    bool collapsed = false; // folded to its title bar
    bool drawn = false;     // the cached drawing is up to date
};

} // namespace cbl
