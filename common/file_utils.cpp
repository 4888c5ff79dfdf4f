#include "common/file_utils.h"

#include "common/safe_file.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <sys/statvfs.h>
#include <vector>

namespace cbl {
namespace {

QString toQString(const wchar_t* path)
{
    return QString::fromStdWString(std::wstring(path));
}

bool sameFile(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

bool copyContents(QFile& from, FILE* to)
{
    std::vector<char> chunk(1 << 20);
    for (;;) {
        const qint64 got = from.read(chunk.data(), static_cast<qint64>(chunk.size()));
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (std::fwrite(chunk.data(), 1, static_cast<size_t>(got), to) != static_cast<size_t>(got))
            return false;
    }
}

} // namespace

bool tDeleteFile(const char* path)
{
    return path && QFile::remove(QString::fromUtf8(path));
}

bool tDeleteFileW(const wchar_t* path)
{
    return path && QFile::remove(toQString(path));
}

bool tCopyFileW(const wchar_t* source, const wchar_t* target)
{
    if (!source || !target)
        return false;
    const QString from = toQString(source);
    const QString to = toQString(target);
    if (sameFile(from, to))
        return true;

    QFile input(from);
    if (!QFileInfo(from).isFile() || !input.open(QIODevice::ReadOnly))
        return false;
    SafeFile temp;
    FILE* out = temp.open(QFile::encodeName(to).toStdString());
    if (!out || !copyContents(input, out))
        return false;
    if (!QFile::setPermissions(QFile::decodeName(temp.tempPath().c_str()), input.permissions() | QFileDevice::WriteUser))
        return false;
    return temp.commit(false);
}

namespace {

// The bytes a user may still write on the disk holding path; false when it cannot be asked.
bool availableBytes(const wchar_t* path, int64_t& available)
{
    struct statvfs info {};
    if (!path || !*path || ::statvfs(QFile::encodeName(toQString(path)).constData(), &info) != 0)
        return false;
    available = static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
    return true;
}

} // namespace

int64_t freeSpaceOnDrive(const wchar_t* path)
{
    int64_t available = 0;
    return availableBytes(path, available) ? available : 0;
}

bool diskNearlyFull(const std::wstring& folder, int64_t* freeBytes)
{
    // More than one file of any output (a tile, a page, a swapped block): a write that failed
    // with less than this left ran out of room.
    constexpr int64_t kNearlyFull = int64_t(8) << 20;
    int64_t available = 0;
    if (!availableBytes(folder.c_str(), available))
        return false;
    if (freeBytes)
        *freeBytes = available;
    return available < kNearlyFull;
}

} // namespace cbl

bool FileExists(std::wstring path)
{
    const QString name = QString::fromStdWString(path);
    if (!QFileInfo(name).isFile())
        return false; // a folder, FIFO or device is no file to read (and a FIFO would block)
    const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool isSpecialFile(const std::wstring& path)
{
    const QFileInfo info(QString::fromStdWString(path));
    return info.exists() && !info.isFile();
}
