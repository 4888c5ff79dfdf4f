#include "common/safe_file.h"

#include <QFile>
#include <QString>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace cbl {

std::string encodePath(const wchar_t* path)
{
    if (!path)
        return std::string();
    return QFile::encodeName(QString::fromWCharArray(path)).toStdString();
}

bool SafeFile::canReplace(const std::string& target)
{
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

bool SafeFile::inUse(const std::string& temp)
{
    const int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd); // releases our probe lock if we got it
    return held;
}

void SafeFile::releaseLock()
{
    if (lock_ >= 0) {
        ::close(lock_);
        lock_ = -1;
    }
}

FILE* SafeFile::open(const std::string& target, int mode)
{
    discard();
    if (target.empty() || !canReplace(target))
        return nullptr;
    const size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string pattern = dir + "." + name + ".part-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const int fd = ::mkstemp(buf.data());
    if (fd < 0)
        return nullptr;
    if (mode != 0)
        ::fchmod(fd, static_cast<mode_t>(mode));
    lock_ = ::open(buf.data(), O_RDONLY | O_CLOEXEC);
    if (lock_ >= 0 && ::flock(lock_, LOCK_EX | LOCK_NB) != 0)
        releaseLock();
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        ::close(fd);
        ::unlink(buf.data());
        releaseLock();
        return nullptr;
    }
    temp_ = buf.data();
    target_ = target;
    return file_;
}

FILE* SafeFile::openAs(const std::string& target, const std::string& temp)
{
    discard();
    if (target.empty() || temp.empty() || !canReplace(target))
        return nullptr;
    file_ = std::fopen(temp.c_str(), "wb");
    if (!file_) {
        ::unlink(temp.c_str());
        return nullptr;
    }
    temp_ = temp;
    target_ = target;
    return file_;
}

void SafeFile::closeFile()
{
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

bool SafeFile::commit(bool sync)
{
    if (temp_.empty())
        return false;
    bool good = true;
    if (file_) {
        good = std::fflush(file_) == 0 && !std::ferror(file_) && (!sync || ::fsync(::fileno(file_)) == 0);
        good = std::fclose(file_) == 0 && good;
        file_ = nullptr;
    }
    // Checked again: the target may have been replaced while the file was written.
    if (good && canReplace(target_) && std::rename(temp_.c_str(), target_.c_str()) == 0) {
        temp_.clear();
        releaseLock();
        return true;
    }
    discard();
    return false;
}

void SafeFile::discard()
{
    closeFile();
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
    releaseLock();
}

} // namespace cbl
