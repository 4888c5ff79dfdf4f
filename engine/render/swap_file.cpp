/*
 * Creates swap files and moves whole buffers to and from them at given offsets. writeFully and
 * readFully share one loop, which takes pwrite or pread as an argument; both leave the
 * descriptor's file position alone.
 */
#include "engine/render/swap_file.h"
#include <QFile>
#include <QString>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace cbl::VXRenderer {

int createSwapFile(const std::string& path)
{
    constexpr int flags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(path.c_str(), flags, 0700);
    // Only an existing name leads to the second try, which keeps O_EXCL: if the name is taken
    // again in between, the result is -1.
    if (fd < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0)
        fd = ::open(path.c_str(), flags, 0700);
    return fd;
}

namespace {

// Goes on after signals and short transfers; an end of file counts as a failure.
template <typename Byte, typename Transfer>
bool transferFully(Transfer transfer, int fd, Byte* p, size_t bytes, off_t offset)
{
    // A zero-byte request succeeds without any system call.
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

std::string narrowPath(const std::wstring& path)
{
    return QFile::encodeName(QString::fromStdWString(path)).toStdString();
}

} // namespace cbl::VXRenderer
