#pragma once
// Pixel steps of the edit-history replay and of the EXIF orientation, in place.
namespace cbl {

class tbaseImageData;

// Turns clockwise by 90, 180 or 270 degrees; false (image unchanged) for any other angle.
bool quarterTurn(tbaseImageData* image, int angle, void (*progress)(int, int));
// Mirrors every row left-right (4- and 8-byte pixels).
void flipRows(tbaseImageData* image);
// Rotates by angle (radians) about the centre with bilinear sampling, into the bounding box
// or, with inner, the largest rectangle of the same aspect inside the rotated image.
bool rotateImage(tbaseImageData* image, bool inner, double angle, void (*progress)(int, int));
// Resamples to width x height (both at least 1); false for a pixel type it cannot resample.
bool resizeImage(tbaseImageData* image, int width, int height, void (*progress)(int, int));

} // namespace cbl
