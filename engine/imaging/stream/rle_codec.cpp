/*
 * Packs a block into run and literal packets over units of 1, 2, 4 or 6 bytes and unpacks it
 * again. The coded bytes do not record the unit, so both directions must be given the same one,
 * which rleUnitSize derives from pixel size and block length. The decoder checks each packet
 * against both buffers before it copies.
 */
#include "engine/imaging/stream/rle_codec.h"
#include <cstring>

namespace cbl::VXRenderer {

namespace {

constexpr size_t kMaxPacketUnits = 128;

template <int U>
bool sameUnit(const uint8_t* src, size_t a, size_t b)
{
    return std::memcmp(src + a * U, src + b * U, U) == 0;
}

// Three equal units starting at i, all inside the block.
template <int U>
bool runStarts(const uint8_t* src, size_t i, size_t units)
{
    // A pair of equal units stays literal: with 1-byte units a run packet for it would save
    // nothing.
    return i + 2 < units && sameUnit<U>(src, i, i + 1) && sameUnit<U>(src, i, i + 2);
}

// Literals are gathered until three equal units begin or the packet is full. With 1-byte units, A
// A A A B C becomes 0x83 A, then 0x01 B C: five bytes for six.
template <int U>
size_t encodeUnits(const uint8_t* src, size_t units, uint8_t* dst)
{
    size_t i = 0, out = 0;
    while (i < units) {
        if (runStarts<U>(src, i, units)) {
            size_t count = 3;
            while (count < kMaxPacketUnits && i + count < units && sameUnit<U>(src, i, i + count))
                ++count;
            dst[out++] = uint8_t(0x80 | (count - 1));
            std::memcpy(dst + out, src + i * U, U);
            out += U;
            i += count;
        } else {
            const size_t start = i;
            size_t count = 0;
            // The first unit is known not to start a run, so it is taken before the test.
            do {
                ++i;
                ++count;
            } while (count < kMaxPacketUnits && i < units && !runStarts<U>(src, i, units));
            dst[out++] = uint8_t(count - 1);
            std::memcpy(dst + out, src + start * U, count * U);
            out += count * U;
        }
    }
    return out;
}

void repeatUnit(uint8_t* dst, const uint8_t* unit, int u, size_t count)
{
    if (u == 1) {
        std::memset(dst, *unit, count);
        return;
    }
    for (size_t k = 0; k < count; ++k)
        std::memcpy(dst + k * u, unit, u);
}

} // namespace

int rleUnitSize(int codingUnit, size_t blockBytes)
{
    int u = 1;
    switch (codingUnit) {
    case 2: u = 2; break;
    case 4:
    case 8: u = 4; break;
    case 6: u = 6; break;
    default: break;
    }
    // For example 10 bytes at a coding unit of 4 are coded as single bytes, since encodeUnits
    // would drop the last two.
    return blockBytes % u == 0 ? u : 1;
}

size_t rleEncode(const uint8_t* src, size_t bytes, int unit, uint8_t* dst)
{
    switch (unit) {
    case 2: return encodeUnits<2>(src, bytes / 2, dst);
    case 4: return encodeUnits<4>(src, bytes / 4, dst);
    case 6: return encodeUnits<6>(src, bytes / 6, dst);
    default: return encodeUnits<1>(src, bytes, dst);
    }
}

bool rleDecode(const uint8_t* src, size_t len, int unit, uint8_t* dst, size_t bytes)
{
    const size_t u = size_t(unit);
    size_t in = 0, out = 0;
    while (out < bytes) {
        if (in >= len)
            return false;
        const uint8_t control = src[in++];
        const size_t count = size_t(control & 0x7F) + 1;
        const size_t packetBytes = count * u;
        // Compared with the room left, not by adding to out, and before anything is written.
        if (packetBytes > bytes - out)
            return false;
        if (control & 0x80) {
            if (len - in < u)
                return false;
            repeatUnit(dst + out, src + in, unit, count);
            in += u;
        } else {
            if (len - in < packetBytes)
                return false;
            std::memcpy(dst + out, src + in, packetBytes);
            in += packetBytes;
        }
        out += packetBytes;
    }
    return in == len;
}

} // namespace cbl::VXRenderer
