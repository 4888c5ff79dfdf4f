/*
 * Writes a file under a temporary name and moves it into place on commit. open creates the
 * temporary file, the caller writes through the returned handle, and commit or discard ends the
 * cycle; the destructor discards whatever was not committed.
 */
#include "engine/imaging/safe_file.h"

#include <QFile>
#include <QString>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace cbl {

std::string encodePath(const wchar_t* path)
{
    if (!path)
        return std::string();
    return QFile::encodeName(QString::fromWCharArray(path)).toStdString();
}

FILE* SafeFile::open(const std::string& target)
{
    discard();
    if (target.empty())
        return nullptr;
    const size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    // For out/a.jpg this gives out/.a.jpg.part- plus six characters. Staying in the target's
    // folder lets rename replace the target in one step.
    std::string pattern = dir + "." + name + ".part-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const int fd = ::mkstemp(buf.data());
    if (fd < 0)
        return nullptr;
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        ::close(fd);
        ::unlink(buf.data());
        return nullptr;
    }
    temp_ = buf.data();
    target_ = target;
    return file_;
}

bool SafeFile::commit(bool sync)
{
    if (!file_)
        return false;
    // The flush comes before fsync, which only reaches data already handed to the system.
    bool good = std::fflush(file_) == 0 && !std::ferror(file_) && (!sync || ::fsync(::fileno(file_)) == 0);
    // fclose stands first so that the file is closed even after an earlier error.
    good = std::fclose(file_) == 0 && good;
    file_ = nullptr;
    if (good && std::rename(temp_.c_str(), target_.c_str()) == 0) {
        temp_.clear();
        return true;
    }
    discard();
    return false;
}

void SafeFile::discard()
{
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

} // namespace cbl
