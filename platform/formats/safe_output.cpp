/*
 * Creates a hidden temporary file next to the target, lets the caller fill it, and renames it over
 * the target on commit; without a commit the destructor unlinks it.
 */
#include "platform/formats/safe_output.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vxfmt {

SafeOutput::SafeOutput(const std::string& target) : target_(target)
{
    if (target.empty())
        return;
    const size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    // photos/a.tif gives photos/.a.tif.vxtmp-XXXXXX; staying in the same directory matters because
    // rename cannot cross file systems.
    std::string pattern = dir + "." + name + ".vxtmp-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back(0);
    const int fd = mkstemp(buf.data());
    if (fd < 0)
        return;
    tempPath_ = buf.data();
    ::fchmod(fd, 0644); // mkstemp's 0600 would hide the finished image from others
    file_ = fdopen(fd, "wb");
    if (!file_) {
        ::close(fd);
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }
}

SafeOutput::~SafeOutput()
{
    if (file_)
        std::fclose(file_);
    if (!committed_ && !tempPath_.empty())
        ::unlink(tempPath_.c_str());
}

void SafeOutput::closeFile()
{
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

bool SafeOutput::commit()
{
    if (tempPath_.empty())
        return false;
    if (file_) {
        bool good = std::fflush(file_) == 0 && !std::ferror(file_) && ::fsync(fileno(file_)) == 0;
        // fclose stands left of && so that it runs even after a failed flush or sync; its own
        // result counts too.
        good = std::fclose(file_) == 0 && good;
        file_ = nullptr;
        if (!good)
            return false;
    }
    // After closeFile the flush and sync above are skipped and only the rename remains.
    if (std::rename(tempPath_.c_str(), target_.c_str()) != 0)
        return false;
    committed_ = true;
    return true;
}

} // namespace vxfmt
