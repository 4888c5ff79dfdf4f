#pragma once
// The numbered thumbnails of the control-point editor's two image rows: the picture centred
// right of a transparent stripe (icon width minus height), its number embossed at the top left.
#include <QFont>
#include <QImage>
#include <QSize>

namespace cbl {
class PanoImage;
}

namespace cbl::kplists {

constexpr QSize kThumbSize{80, 76};

// Bold 7 points at 13 pixels without antialiasing, in a family Debian has.
QFont thumbNumberFont();
// picture may be null or without pixels (then only the number); displayTransform may be null.
QImage keypointThumb(const cbl::PanoImage* picture, int index, const QFont& font, void* displayTransform,
                     QSize size = kThumbSize);

} // namespace cbl::kplists
