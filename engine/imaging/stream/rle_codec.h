#pragma once
// Run-length code of swapped blocks. Packet: control byte c, n = (c & 0x7F) + 1 units;
// c & 0x80: one unit standing for n copies, else n literal units.
#include <cstddef>
#include <cstdint>

namespace cbl::VXRenderer {

// Unit size for a coding unit (bytes per pixel): 2 -> 2, 4 and 8 -> 4, 6 -> 6, else 1.
// A block that is not a whole number of units falls back to 1-byte units.
int rleUnitSize(int codingUnit, size_t blockBytes);

// Largest coded size of a block of the given bytes (any unit size).
constexpr size_t rleMaxCodedBytes(size_t bytes) { return bytes + (bytes + 127) / 128; }

// Codes bytes (a whole number of units) into dst, which holds rleMaxCodedBytes(bytes).
size_t rleEncode(const uint8_t* src, size_t bytes, int unit, uint8_t* dst);

// Decodes exactly len coded bytes into exactly bytes of dst. False when the input ends early,
// a packet runs past the block, or input is left over; dst is then partly written.
bool rleDecode(const uint8_t* src, size_t len, int unit, uint8_t* dst, size_t bytes);

} // namespace cbl::VXRenderer
