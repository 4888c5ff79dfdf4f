/*
 * Makes the files that hold swapped-out image blocks and converts their wide names to the file
 * system's encoding.
 */
#include "engine/imaging/stream/swap_file.h"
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
    // Unlinking frees only the name; a second failure leaves fd at -1.
    if (fd < 0 && errno == EEXIST && ::unlink(path.c_str()) == 0)
        fd = ::open(path.c_str(), flags, 0700);
    return fd;
}

std::string narrowPath(const std::wstring& path)
{
    return QFile::encodeName(QString::fromStdWString(path)).toStdString();
}

} // namespace cbl::VXRenderer
