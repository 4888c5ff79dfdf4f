#pragma once
// Layout constants of the image overview the document sizes itself by. Stand-in values: the
// thumbnail renderer of the views sets them (thumbnail size from the settings, line spacing
// from its font).
namespace cbl {

struct ThumbnailLayout {
    static inline int thumbSize = 196;
    static inline int lineSpacing = 16;
};

} // namespace cbl
