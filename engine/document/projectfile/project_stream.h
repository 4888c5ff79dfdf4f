#pragma once
// Little-endian fields of the project file. The writer remembers the first failure; the
// reader knows how many bytes the file holds, so no count or length read from it can make
// it read, allocate or skip past the end. Both expose their stream for the record readers
// and writers that take one directly.
#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

namespace cbl {

class ProjectWriter {
public:
    explicit ProjectWriter(std::ostream& stream) : stream_(stream) {}

    void writeInt32(int32_t v);
    void writeUInt32(uint32_t v);
    void writeInt64(int64_t v);
    void writeFloat(float v);
    void writeDouble(double v);
    void writeByte(uint8_t v);
    void writeBytes(const void* data, size_t n);
    void writeZeros(size_t n);

    // False once any write failed; stays false.
    bool ok() const { return ok_ && stream_.good(); }
    std::ostream& stream() { return stream_; }

private:
    std::ostream& stream_;
    bool ok_ = true;
};

class ProjectReader {
public:
    // totalBytes: the size of what the stream holds from its current position on.
    ProjectReader(std::istream& stream, uint64_t totalBytes);

    // A short read fails the reader for good and yields zeros.
    int32_t readInt32();
    uint32_t readUInt32();
    int64_t readInt64();
    float readFloat();
    double readDouble();
    uint8_t readByte();
    bool readBytes(void* out, size_t n);
    bool skip(uint64_t n);
    // Bytes up to a NUL that must lie within the bytes left; the NUL is consumed, not kept.
    bool readCString(std::string& out);

    // True when count items of itemBytes each can still be there; fails the reader when not,
    // or when count is negative.
    bool fits(int64_t count, uint64_t itemBytes);
    uint64_t bytesLeft() const;

    bool ok() const { return ok_; }
    void fail() { ok_ = false; }
    // For record readers that take a stream; callers check bytesLeft() before handing it on.
    std::istream& stream() { return stream_; }

private:
    std::istream& stream_;
    std::streamoff start_ = 0;
    uint64_t total_ = 0;
    bool ok_ = true;
};

} // namespace cbl
