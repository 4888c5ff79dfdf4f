#pragma once
// The per-user private folder of temporary and swap files: mode 0700, owned by the user.
#include <string>

namespace cbl::platform {

enum class FolderCheck {
    ok,
    missing,
    notFolder, // a symlink or anything but a plain folder
    otherOwner,
    openToOthers, // group or other permission bits set
};

// Checks the folder without following a symlink at its name.
FolderCheck checkPrivateFolder(const std::string& path);

// Creates the folder with mode 0700 when missing, then checks it. An existing folder that
// fails the check is left as it is and refused.
FolderCheck makePrivateFolder(const std::string& path);

// "pano_temp-<uid>": the name of the program's temporary folder inside its base folder.
std::string privateFolderName();

// $TMPDIR (else /tmp) + "/" + privateFolderName().
std::string defaultPrivateFolderPath();

} // namespace cbl::platform
