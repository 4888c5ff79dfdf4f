#include "common/positioned_io.h"

#include <cerrno>
#include <unistd.h>

namespace cbl {

namespace {

template <typename Byte, typename Transfer>
bool transferFully(Transfer transfer, int fd, Byte* p, size_t bytes, off_t offset)
{
    while (bytes > 0) {
        const ssize_t n = transfer(fd, p, bytes, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        bytes -= size_t(n);
        offset += n;
    }
    return true;
}

} // namespace

bool writeFully(int fd, const void* data, size_t bytes, off_t offset)
{
    return transferFully(::pwrite, fd, static_cast<const char*>(data), bytes, offset);
}

bool readFully(int fd, void* data, size_t bytes, off_t offset)
{
    return transferFully(::pread, fd, static_cast<char*>(data), bytes, offset);
}

} // namespace cbl
