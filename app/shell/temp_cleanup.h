#pragma once
// What a first instance clears from the temporary folder at start-up.
#include <string>

namespace cbl {

// Deletes the "*.bmp" and then the "*.jpg" entries (any case) directly in folder (ending in
// "/"): plain files and links (never a link's target); folders stay, and a file that cannot
// be deleted is skipped. Gives the number deleted.
int clearOldTempFiles(const std::wstring& folder);

} // namespace cbl
