// The mask records of the project file: one bit per pixel in a byte-run code.
#include "engine/document/panorama_base.h"
#include "engine/document/projectfile/project_file.h"

#include <cstring>

namespace cbl {

namespace {

// Packs mask bitmaps for the project file and unpacks them again. Each packet starts with a byte
// whose low seven bits hold the length less one, hence the limit of 128; the high bit marks one
// repeated byte, otherwise that many literal bytes follow. writeMasks joins the rows of a bitmap
// and passes them to encodeMask, and decodeMask reverses the code.
constexpr size_t kMaxPacket = 128;

// Bytes from s on equal to s[0], counted only when the first three are equal; at most 128.
size_t runAt(const unsigned char* s, size_t remaining)
{
    if (remaining < 3 || s[0] != s[1] || s[0] != s[2])
        return 0;
    size_t k = 3;
    while (k < remaining && k < kMaxPacket && s[k] == s[0])
        ++k;
    return k;
}

} // namespace

// Appends to out without clearing it. AA AA AA 01 02 becomes 82 AA 01 01 02: a run of three, then
// two literals.
void ProjectFile::encodeMask(const unsigned char* data, size_t size, std::vector<unsigned char>& out)
{
    size_t at = 0;
    while (at < size) {
        const size_t run = runAt(data + at, size - at);
        if (run >= 3) {
            out.push_back(static_cast<unsigned char>((run - 1) | 0x80));
            out.push_back(data[at]);
            at += run;
            continue;
        }
        const unsigned char* s = data + at;
        const size_t remaining = size - at;
        size_t length = 0;
        // Literals stop just before three equal bytes, so the next pass can code them as a run.
        // Two equal bytes stay literal.
        while (length < remaining && length < kMaxPacket &&
               !(length + 2 < remaining && s[length] == s[length + 1] && s[length] == s[length + 2]))
            ++length;
        if (length == 0)
            continue; // a run starts here
        out.push_back(static_cast<unsigned char>(length - 1));
        out.insert(out.end(), s, s + length);
        at += length;
    }
}

// Succeeds once exactly size bytes are filled; input left over is ignored. A packet that would
// overrun either buffer fails, with out possibly partly written.
bool ProjectFile::decodeMask(const unsigned char* data, size_t length, unsigned char* out, size_t size)
{
    size_t in = 0, at = 0;
    while (at < size) {
        if (in >= length)
            return false;
        const unsigned char h = data[in++];
        const size_t n = (h & 0x7F) + 1u;
        // Comparing with the space left, not adding to the position, cannot overflow.
        if (n > size - at)
            return false;
        if (h & 0x80) {
            if (in >= length)
                return false;
            std::memset(out + at, data[in++], n);
        } else {
            if (n > length - in)
                return false;
            std::memcpy(out + at, data + in, n);
            in += n;
        }
        at += n;
    }
    return true;
}

void ProjectFile::writeMasks(ProjectWriter& out, PanoramaBase* document, int count)
{
    std::vector<unsigned char> plain, packed;
    for (int i = 0; document && i < count && i < static_cast<int>(document->images.size()); ++i) {
        const InputImage* image = document->images[i];
        const BinaryImage* bitmap = image ? image->mask.bitmap : nullptr;
        if (!bitmap || !bitmap->data || bitmap->width < 1 || bitmap->height < 1) {
            // An image without a usable mask is a lone zero, with no width or height after it.
            out.writeInt32(0);
            continue;
        }
        // Rounded up to whole bytes: a width of 10 takes 2 bytes.
        const size_t rowBytes = (static_cast<size_t>(bitmap->width) + 7) / 8;
        plain.resize(rowBytes * static_cast<size_t>(bitmap->height));
        for (int32_t y = 0; y < bitmap->height; ++y)
            std::memcpy(plain.data() + rowBytes * static_cast<size_t>(y), bitmap->line(y), rowBytes);
        packed.clear();
        encodeMask(plain.data(), plain.size(), packed);
        out.writeInt32(static_cast<int32_t>(packed.size()));
        out.writeInt32(bitmap->width);
        out.writeInt32(bitmap->height);
        out.writeBytes(packed.data(), packed.size());
    }
}

} // namespace cbl
