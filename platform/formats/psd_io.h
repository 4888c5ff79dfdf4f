#pragma once
// Positioned file access for Photoshop documents: bounded reads, buffered sequential
// readers and writers at an offset, and anonymous spill files. Values are big-endian.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vxfmt::psd {

// A file opened for reading; every read is checked against its size.
class InFile {
public:
    InFile() = default;
    ~InFile();
    InFile(const InFile&) = delete;
    InFile& operator=(const InFile&) = delete;

    bool open(const std::string& path);
    int64_t size() const { return size_; }
    bool read(int64_t offset, void* dst, size_t n) const;

private:
    int fd_ = -1;
    int64_t size_ = 0;
};

// Buffered sequential reads from `offset` up to `end`.
class Cursor {
public:
    Cursor(const InFile& file, int64_t offset, int64_t end);
    bool get(void* dst, size_t n);
    bool skip(int64_t n);
    bool u8(uint32_t& v);
    bool u16(uint32_t& v);
    bool u32(uint32_t& v);
    bool u64(uint64_t& v);
    int64_t pos() const { return pos_; }
    int64_t left() const { return end_ - pos_; }

private:
    bool fill();

    const InFile* file_;
    int64_t pos_, end_;
    int64_t bufStart_ = 0;
    std::vector<uint8_t> buf_;
};

// Buffered sequential writes to a descriptor from `offset` on.
class OutStream {
public:
    OutStream() = default;
    OutStream(int fd, int64_t offset);
    OutStream(OutStream&&) = default;
    OutStream& operator=(OutStream&&) = default;

    bool put(const void* data, size_t n);
    bool putBE(uint64_t value, int bytes);
    bool flush();
    int64_t pos() const { return pos_ + int64_t(used_); }

private:
    int fd_ = -1;
    int64_t pos_ = 0;
    size_t used_ = 0;
    std::vector<uint8_t> buf_;
    bool failed_ = false;
};

bool writeAt(int fd, int64_t offset, const void* data, size_t n);

// An unlinked temporary file in `folder`; closed by the destructor.
class SpillFile {
public:
    explicit SpillFile(const std::string& folder);
    ~SpillFile();
    SpillFile(const SpillFile&) = delete;
    SpillFile& operator=(const SpillFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

// Copies the first `n` bytes of `from` to `to` at `offset`.
bool copyFile(int from, int64_t n, int to, int64_t offset);

// Big-endian appends to a byte vector.
void putBE(std::vector<uint8_t>& out, uint64_t value, int bytes);
uint32_t getBE16(const uint8_t* p);
uint32_t getBE32(const uint8_t* p);

} // namespace vxfmt::psd
