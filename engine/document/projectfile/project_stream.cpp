/*
 * Turns numbers, byte runs and strings into the project file's little-endian bytes and back. Every
 * typed write ends in writeBytes() and every typed read in readBytes(), so failure is noticed
 * there and kept in ok_. After a failure the writer drops further output and the reader hands out
 * zeros, which lets callers process a whole section and check ok() once. The reader measures its
 * limit from the stream position at construction.
 */
#include "engine/document/projectfile/project_stream.h"

#include <cstring>
#include <string>

namespace cbl {

namespace {

// The lowest byte goes out first: the int32 1 becomes 01 00 00 00 and the float 1.0 becomes 00 00
// 80 3F.
template <typename T>
void toLittleEndian(T v, unsigned char* out)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof(T));
    for (size_t i = 0; i < sizeof(T); ++i)
        out[i] = static_cast<unsigned char>(bits >> (8 * i));
}

template <typename T>
T fromLittleEndian(const unsigned char* in)
{
    uint64_t bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        bits |= static_cast<uint64_t>(in[i]) << (8 * i);
    T v;
    std::memcpy(&v, &bits, sizeof(T));
    return v;
}

} // namespace

void ProjectWriter::writeBytes(const void* data, size_t n)
{
    // With a length of zero the pointer is never touched, so it may be null.
    if (!ok_ || n == 0)
        return;
    stream_.write(static_cast<const char*>(data), static_cast<std::streamsize>(n));
    if (!stream_.good())
        ok_ = false;
}

void ProjectWriter::writeZeros(size_t n)
{
    static const char zeros[256] = {};
    // Works in pieces of at most 256 bytes, so 600 zeros go out as 256, 256 and 88. Testing ok_
    // ends a long run at the first failure.
    while (n > 0 && ok_) {
        const size_t k = n < sizeof(zeros) ? n : sizeof(zeros);
        writeBytes(zeros, k);
        n -= k;
    }
}

#define VX_WRITE(name, type)                                                                                           \
    void ProjectWriter::name(type v)                                                                                   \
    {                                                                                                                  \
        unsigned char b[sizeof(type)];                                                                                 \
        toLittleEndian(v, b);                                                                                          \
        writeBytes(b, sizeof(type));                                                                                   \
    }
VX_WRITE(writeInt32, int32_t)
VX_WRITE(writeUInt32, uint32_t)
VX_WRITE(writeInt64, int64_t)
VX_WRITE(writeFloat, float)
VX_WRITE(writeDouble, double)
VX_WRITE(writeByte, uint8_t)
#undef VX_WRITE

ProjectReader::ProjectReader(std::istream& stream, uint64_t totalBytes) : stream_(stream), total_(totalBytes)
{
    // tellg() gives -1 on a stream that has failed or cannot tell its position; the reader then
    // starts out failed.
    start_ = stream_.tellg();
    if (start_ < 0) {
        start_ = 0;
        ok_ = false;
    }
}

// Asks the stream for its position instead of counting bytes, so what other code consumed through
// stream() is included. Zero after a failure makes later size checks fail as well.
uint64_t ProjectReader::bytesLeft() const
{
    if (!ok_)
        return 0;
    const std::streamoff at = stream_.tellg();
    if (at < start_)
        return 0;
    const uint64_t used = static_cast<uint64_t>(at - start_);
    return used >= total_ ? 0 : total_ - used;
}

bool ProjectReader::readBytes(void* out, size_t n)
{
    if (n == 0)
        return ok_;
    // The length is checked before reading, and the buffer is zeroed on failure so that callers
    // never see uninitialised bytes.
    if (!ok_ || n > bytesLeft()) {
        ok_ = false;
        std::memset(out, 0, n);
        return false;
    }
    stream_.read(static_cast<char*>(out), static_cast<std::streamsize>(n));
    if (stream_.gcount() != static_cast<std::streamsize>(n)) {
        ok_ = false;
        std::memset(out, 0, n);
        return false;
    }
    return true;
}

bool ProjectReader::skip(uint64_t n)
{
    // Comparing first also keeps n small enough for the signed offset that seekg() takes.
    if (!ok_ || n > bytesLeft()) {
        ok_ = false;
        return false;
    }
    stream_.seekg(static_cast<std::streamoff>(n), std::ios::cur);
    if (!stream_.good())
        ok_ = false;
    return ok_;
}

bool ProjectReader::readCString(std::string& out)
{
    out.clear();
    // Taken before getline() moves the position, since the length check below needs the old value.
    const uint64_t left = bytesLeft();
    if (!ok_ || left == 0) {
        ok_ = false;
        return false;
    }
    std::getline(stream_, out, '\0');
    // Reaching the end of the stream means no NUL was found. The extra 1 counts the NUL: "ab"
    // needs three bytes left. clear() resets only the stream's state; the reader stays failed.
    if (stream_.eof() || stream_.fail() || out.size() + 1 > left) {
        stream_.clear();
        out.clear();
        ok_ = false;
        return false;
    }
    return true;
}

bool ProjectReader::fits(int64_t count, uint64_t itemBytes)
{
    if (!ok_ || count < 0) {
        ok_ = false;
        return false;
    }
    const uint64_t left = bytesLeft();
    // Dividing avoids a product that could overflow. With 100 bytes left and items of 24, four fit
    // and five do not. An item size of zero accepts any count that is not negative.
    if (itemBytes != 0 && static_cast<uint64_t>(count) > left / itemBytes) {
        ok_ = false;
        return false;
    }
    return true;
}

// The result of readBytes() can be ignored, because a failed read leaves zeros in the buffer and
// the value becomes 0.
#define VX_READ(name, type)                                                                                            \
    type ProjectReader::name()                                                                                         \
    {                                                                                                                  \
        unsigned char b[sizeof(type)];                                                                                 \
        readBytes(b, sizeof(type));                                                                                    \
        return fromLittleEndian<type>(b);                                                                              \
    }
VX_READ(readInt32, int32_t)
VX_READ(readUInt32, uint32_t)
VX_READ(readInt64, int64_t)
VX_READ(readFloat, float)
VX_READ(readDouble, double)
VX_READ(readByte, uint8_t)
#undef VX_READ

} // namespace cbl
