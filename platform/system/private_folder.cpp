/*
 * Creates and vets the per-user temporary folder. Creating and checking are separate steps, so a
 * folder that already exists goes through the same type, owner and permission tests as a new one.
 */
#include "platform/system/private_folder.h"
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cbl::platform {

FolderCheck checkPrivateFolder(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? FolderCheck::missing : FolderCheck::notFolder;
    struct stat st {};
    // The tests read the open descriptor, not the path, so they describe the very folder that was
    // opened.
    const bool statted = ::fstat(fd, &st) == 0;
    ::close(fd);
    if (!statted || !S_ISDIR(st.st_mode))
        return FolderCheck::notFolder;
    if (st.st_uid != ::geteuid())
        return FolderCheck::otherOwner;
    if (st.st_mode & 077)
        return FolderCheck::openToOthers;
    return FolderCheck::ok;
}

FolderCheck makePrivateFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return FolderCheck::missing;
    return checkPrivateFolder(path);
}

std::string privateFolderName()
{
    return "pano_temp-" + std::to_string(::geteuid());
}

std::string defaultPrivateFolderPath()
{
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    const std::string base = tmp && *tmp ? tmp : "/tmp";
    return base + "/" + privateFolderName();
}

} // namespace cbl::platform
