#pragma once
// Resampling one image into another of any size: area averaging when both sides shrink,
// separable linear resampling otherwise. The derived images of PanoImage build on it.
namespace cbl {

class tbaseImageData;

// Fills target (allocated, its own size and type) from source; 8- and 16-bit RGBA directly,
// half and float through 16 bits. False for any other pixel type.
bool resampleImage(tbaseImageData& source, tbaseImageData& target);

} // namespace cbl
