/*
 * Reads and writes byte ranges of files at offsets given with each call, so several OutStreams can
 * fill different parts of one descriptor. Cursor reads through InFile in blocks of up to 64 KiB,
 * and OutStream collects writes into blocks of the same size before passing them to writeAt.
 * OutStream does not flush on destruction, so its owner must call flush() last or the buffered
 * tail is lost.
 */
#include "platform/formats/psd_io.h"

#include "common/positioned_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vxfmt::psd {

namespace {
constexpr size_t kBufferBytes = 64 * 1024;
}

InFile::~InFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool InFile::open(const std::string& path)
{
    if (path.empty())
        return false;
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0)
        return false;
    // Only a regular file has a size that can bound the reads. On failure here the descriptor
    // stays in fd_ for the destructor, and size_ stays 0, so no bytes can be read.
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    size_ = st.st_size;
    return true;
}

bool InFile::read(int64_t offset, void* dst, size_t n) const
{
    // The room left is found by subtraction, after offset is known to lie within the file, so no
    // sum can overflow.
    if (fd_ < 0 || offset < 0 || offset > size_ || int64_t(n) > size_ - offset)
        return false;
    return cbl::readFully(fd_, dst, n, off_t(offset));
}

Cursor::Cursor(const InFile& file, int64_t offset, int64_t end)
    : file_(&file), pos_(offset), end_(end < file.size() ? end : file.size())
{
}

bool Cursor::fill()
{
    const int64_t n = std::min<int64_t>(int64_t(kBufferBytes), end_ - pos_);
    buf_.resize(size_t(n));
    bufStart_ = pos_;
    return n > 0 && file_->read(pos_, buf_.data(), size_t(n));
}

bool Cursor::get(void* dst, size_t n)
{
    if (pos_ < 0 || int64_t(n) > end_ - pos_)
        return false;
    auto* out = static_cast<uint8_t*>(dst);
    if (n > kBufferBytes) { // large blocks go straight to the file
        if (!file_->read(pos_, out, n))
            return false;
        pos_ += int64_t(n);
        return true;
    }
    while (n > 0) {
        const int64_t inBuf = bufStart_ + int64_t(buf_.size()) - pos_;
        // After a skip pos_ may lie beyond the buffer, and fill() then starts a new block at pos_.
        // A request across two blocks is copied in parts: with 3 bytes still buffered, an 8-byte
        // read takes 3, refills and takes 5.
        if (pos_ < bufStart_ || inBuf <= 0) {
            if (!fill())
                return false;
            continue;
        }
        const size_t take = std::min<size_t>(n, size_t(inBuf));
        std::memcpy(out, buf_.data() + (pos_ - bufStart_), take);
        out += take;
        n -= take;
        pos_ += int64_t(take);
    }
    return true;
}

bool Cursor::skip(int64_t n)
{
    if (n < 0 || n > end_ - pos_)
        return false;
    pos_ += n;
    return true;
}

bool Cursor::u8(uint32_t& v)
{
    uint8_t b = 0;
    if (!get(&b, 1))
        return false;
    v = b;
    return true;
}

bool Cursor::u16(uint32_t& v)
{
    uint8_t b[2];
    if (!get(b, 2))
        return false;
    v = getBE16(b);
    return true;
}

bool Cursor::u32(uint32_t& v)
{
    uint8_t b[4];
    if (!get(b, 4))
        return false;
    v = getBE32(b);
    return true;
}

bool Cursor::u64(uint64_t& v)
{
    uint8_t b[8];
    if (!get(b, 8))
        return false;
    v = uint64_t(getBE32(b)) << 32 | getBE32(b + 4);
    return true;
}

OutStream::OutStream(int fd, int64_t offset) : fd_(fd), pos_(offset)
{
    buf_.resize(kBufferBytes);
}

bool OutStream::put(const void* data, size_t n)
{
    if (failed_ || fd_ < 0)
        return false;
    const auto* p = static_cast<const uint8_t*>(data);
    while (n > 0) {
        // A full buffer is written only when more bytes arrive, so data that exactly fills it
        // still waits for flush().
        if (used_ == buf_.size() && !flush())
            return false;
        const size_t take = std::min(n, buf_.size() - used_);
        std::memcpy(buf_.data() + used_, p, take);
        used_ += take;
        p += take;
        n -= take;
    }
    return true;
}

bool OutStream::putBE(uint64_t value, int bytes)
{
    uint8_t b[8];
    // Highest byte first: 0x0102 in 4 bytes is stored as 0, 0, 1, 2. bytes must not exceed 8, the
    // size of b.
    for (int i = 0; i < bytes; ++i)
        b[i] = uint8_t(value >> (8 * (bytes - 1 - i)));
    return put(b, size_t(bytes));
}

bool OutStream::flush()
{
    if (failed_ || fd_ < 0)
        return false;
    if (used_ > 0 && !writeAt(fd_, pos_, buf_.data(), used_)) {
        // The failure sticks: later put() and flush() calls return false, so checking the final
        // flush() is enough to learn of it.
        failed_ = true;
        return false;
    }
    pos_ += int64_t(used_);
    used_ = 0;
    return true;
}

bool writeAt(int fd, int64_t offset, const void* data, size_t n)
{
    return cbl::writeFully(fd, data, n, off_t(offset));
}

SpillFile::SpillFile(const std::string& folder)
{
    std::string pattern = (folder.empty() ? std::string(".") : folder) + "/.vxspill-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back(0);
    // mkstemp fills in the X's in place, hence the writable, terminated copy. If it fails, fd()
    // returns -1, which the caller has to check.
    fd_ = mkstemp(name.data());
    if (fd_ >= 0)
        ::unlink(name.data()); // nothing is left behind, whatever happens
}

SpillFile::~SpillFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool copyFile(int from, int64_t n, int to, int64_t offset)
{
    std::vector<uint8_t> buf(1 << 20);
    int64_t at = 0;
    while (at < n) {
        const size_t want = size_t(std::min<int64_t>(int64_t(buf.size()), n - at));
        const ssize_t got = ::pread(from, buf.data(), want, at);
        // An interrupted read is retried at the same offset. A source shorter than n gives 0 bytes
        // and fails below instead of looping.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || !writeAt(to, offset + at, buf.data(), size_t(got)))
            return false;
        at += got;
    }
    return true;
}

void putBE(std::vector<uint8_t>& out, uint64_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(uint8_t(value >> (8 * i)));
}

uint32_t getBE16(const uint8_t* p)
{
    return uint32_t(p[0]) << 8 | p[1];
}

uint32_t getBE32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

} // namespace vxfmt::psd
