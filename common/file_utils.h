#pragma once
// Deleting, copying and querying files by wide or UTF-8 path.
#include <cstdint>
#include <string>

namespace cbl {

bool tDeleteFile(const char* path);
bool tDeleteFileW(const wchar_t* path);
// Copies through a temporary file in the target folder renamed over the target, so
// a failed copy leaves the old target; the copy is owner-writable. A target that is
// the source itself (under any spelling) is left alone and counts as success.
bool tCopyFileW(const wchar_t* source, const wchar_t* target);
// Bytes available to the user on the volume holding path; 0 when it cannot be queried.
int64_t freeSpaceOnDrive(const wchar_t* path);

} // namespace cbl

// True only for an existing regular file that can be opened for reading (false for folders).
bool FileExists(std::wstring path);
// True for something that exists and is no regular file (links followed): a folder, FIFO,
// device or socket, which a reader must not open.
bool isSpecialFile(const std::wstring& path);
