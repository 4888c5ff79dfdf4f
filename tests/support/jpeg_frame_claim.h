#pragma once
// Makes a JPEG's frame header claim another size than its data holds.
#include <initializer_list>

namespace vxtest {

// Sets the size fields of the first frame header (baseline, else progressive, else arithmetic)
// in bytes (a QByteArray or a vector of bytes) to width x height; false without such a header.
template <class Bytes>
bool claimSize(Bytes& bytes, int width, int height)
{
    using Byte = typename Bytes::value_type;
    using Index = decltype(bytes.size()); // int for a QByteArray, size_t for a vector
    for (const unsigned char code : {0xC0, 0xC2, 0xC9, 0xCA})
        for (Index i = 0; i + 9 <= bytes.size(); ++i)
            if ((unsigned char)bytes[i] == 0xFF && (unsigned char)bytes[i + 1] == code) {
                bytes[i + 5] = Byte(height >> 8);
                bytes[i + 6] = Byte(height & 0xff);
                bytes[i + 7] = Byte(width >> 8);
                bytes[i + 8] = Byte(width & 0xff);
                return true;
            }
    return false;
}

} // namespace vxtest
