#pragma once
// Output files written to a temporary file beside the target and renamed over it only when
// complete, so a failed write never replaces or leaves a file.
#include <cstdio>
#include <string>

namespace cbl {

// The local 8-bit form of a wide path, for fopen.
std::string encodePath(const wchar_t* path);

class SafeFile {
public:
    SafeFile() = default;
    ~SafeFile() { discard(); }
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    // Creates the temporary file for target; null on failure.
    FILE* open(const std::string& target);
    FILE* file() const { return file_; }
    // Flushes (to disk too when sync), closes and renames; false, with nothing left
    // behind, on any failure. Temporary copies skip the sync: they do not outlive a crash.
    bool commit(bool sync);
    // Closes and removes the temporary file; the target is not touched.
    void discard();

private:
    FILE* file_ = nullptr;
    std::string target_;
    std::string temp_;
};

} // namespace cbl
