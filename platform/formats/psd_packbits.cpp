/*
 * Converts rows to and from PackBits, where a header byte announces either a stretch of literals
 * or one repeated byte. packBits works greedily and expects dst to have room for the worst case,
 * while unpackBits checks both buffers and succeeds only after producing exactly want bytes.
 */
#include "platform/formats/psd_document.h"

#include <cstring>

namespace vxfmt::psd {

size_t packBits(const uint8_t* src, size_t n, uint8_t* dst)
{
    uint8_t* out = dst;
    size_t i = 0;
    while (i < n) {
        size_t run = 1;
        while (i + run < n && run < 128 && src[i + run] == src[i])
            ++run;
        // Five equal bytes give the header 257 - 5 = 252, which reads back as -4 and expands to 1
        // + 4 bytes.
        if (run >= 3) {
            *out++ = uint8_t(257 - run);
            *out++ = src[i];
            i += run;
            continue;
        }
        // Literal bytes up to the next run of three or the 128-byte limit.
        const size_t start = i;
        while (i < n && i - start < 128) {
            if (i + 2 < n && src[i] == src[i + 1] && src[i] == src[i + 2])
                break;
            ++i;
        }
        const size_t len = i - start;
        *out++ = uint8_t(len - 1);
        std::memcpy(out, src + start, len);
        out += len;
    }
    return size_t(out - dst);
}

bool unpackBits(const uint8_t* src, size_t n, uint8_t* dst, size_t want)
{
    size_t in = 0, done = 0;
    while (done < want) {
        if (in >= n)
            return false;
        // Read as signed, 0 to 127 means header + 1 literals and -127 to -1 a run of 1 - header;
        // -128 is consumed without output.
        const int header = int8_t(src[in++]);
        if (header >= 0) {
            const size_t len = size_t(header) + 1;
            if (len > n - in || len > want - done)
                return false;
            std::memcpy(dst + done, src + in, len);
            in += len;
            done += len;
        } else if (header != -128) {
            const size_t len = size_t(1 - header);
            if (in >= n || len > want - done)
                return false;
            std::memset(dst + done, src[in++], len);
            done += len;
        }
    }
    return true;
}

} // namespace vxfmt::psd
