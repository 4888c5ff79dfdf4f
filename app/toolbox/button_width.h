#pragma once
// The width a push button needs for its text and icon in the current language and style,
// for the buttons the toolbox places by hand.
class QPushButton;

namespace toolbox {

// Text and icon with the style's margins; at least minimum.
int buttonWidth(const QPushButton* button, int minimum);

} // namespace toolbox
