#pragma once
// A small picture of a whole document: the rendered panorama scaled down, else the connected
// images of a multi-row document projected onto the sphere. The project file's thumbnail and
// the overview thumbnail draw through it.
#include "engine/document/input_image.h"

namespace cbl {

class PanoramaBase;

// tw x th BGRA pixels from pixels, rows stride bytes apart. Pixels left unpainted keep the
// fourth byte 255 (white). size: the image version the projection reads.
void drawDocumentThumb(PanoramaBase* doc, unsigned char* pixels, int stride, int tw, int th,
                       tInputSize size = inputWorking);

// The views' own drawing of the project file's thumbnail (tw x th BGRA pixels from pixels, rows
// stride bytes apart), installed with the views; null: drawDocumentThumb.
struct ProjectThumbnail {
    using DrawHook = void (*)(PanoramaBase* doc, unsigned char* pixels, int stride, int tw, int th);
    static inline DrawHook drawHook = nullptr;
};

} // namespace cbl
