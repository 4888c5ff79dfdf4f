#pragma once
// Output files written to a temporary file beside the target and renamed over it only when
// complete, so a failed write never replaces a good file nor leaves a temporary behind.
#include <cstdio>
#include <string>

namespace cbl {

// The local 8-bit form of a wide path, for fopen.
std::string encodePath(const wchar_t* path);

class SafeFile {
public:
    // For files others must read too; mkstemp alone makes them owner-only.
    static constexpr int kReadableByAll = 0644;

    // True when target is missing or a regular file (links followed): only those are ever
    // replaced, never a device, a FIFO, a folder or a socket.
    static bool canReplace(const std::string& target);
    // True while a live SafeFile holds temp open: its owner keeps a lock on it until the
    // commit or discard, so only a temporary whose owner is gone may be removed by another.
    static bool inUse(const std::string& temp);

    SafeFile() = default;
    ~SafeFile() { discard(); }
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // Creates a uniquely named temporary file for target; null on failure, also when target
    // exists and is not a regular file (canReplace). A nonzero
    // mode replaces the temporary file's owner-only permissions.
    FILE* open(const std::string& target, int mode = 0);
    // The same with a fixed temporary name, replaced if it exists; a stale one that
    // cannot be opened is removed so that it does not block later saves.
    FILE* openAs(const std::string& target, const std::string& temp);
    FILE* file() const { return file_; }
    const std::string& tempPath() const { return temp_; }
    // Closes the stream but keeps the temporary file, for writers that reopen it by path.
    void closeFile();
    // Flushes (to disk too when sync) an open stream, closes it and renames; false, with
    // nothing left behind, on any failure (a target that became a special file among them). Temporary copies skip the sync: they do not
    // outlive a crash.
    bool commit(bool sync);
    // Closes and removes the temporary file; the target is not touched.
    void discard();

private:
    void releaseLock();

    FILE* file_ = nullptr;
    int lock_ = -1; // a descriptor of its own, so that closeFile keeps the lock
    std::string target_;
    std::string temp_;
};

} // namespace cbl
