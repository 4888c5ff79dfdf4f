#pragma once
// Sets the XResolution and YResolution entries of a raw EXIF block before it is written.

namespace cbl {

// Writes dpi as the rational round(dpi x 10) / 10, in the block's byte order, into the first
// XResolution and YResolution entries of the main IFD chain. Blocks from files are bounded:
// each IFD is visited once, at most 16 of them, and nothing outside the block is touched.
void setExifResolution(unsigned char* block, double dpi);

} // namespace cbl
