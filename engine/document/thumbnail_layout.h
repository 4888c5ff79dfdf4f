#pragma once
// Layout values of the image overview the document sizes itself by. The views own them (the
// thumbnail size from the settings, the line spacing of the label font) and install the
// hooks; without them (headless runs) the start values hold.
namespace cbl {

struct ThumbnailLayout {
    using ValueHook = int (*)();
    static inline ValueHook thumbSizeHook = nullptr;
    static inline ValueHook lineSpacingHook = nullptr;

    static int thumbSize() { return thumbSizeHook ? thumbSizeHook() : 196; }
    static int lineSpacing() { return lineSpacingHook ? lineSpacingHook() : 10; }
};

} // namespace cbl
