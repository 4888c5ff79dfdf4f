#pragma once
// Writes go to a temporary file beside the target, renamed over it only when complete,
// so a failed save never replaces a good file.
#include <cstdio>
#include <string>

namespace vxfmt {

class SafeOutput {
public:
    explicit SafeOutput(const std::string& target);
    ~SafeOutput(); // removes the temporary file unless committed
    SafeOutput(const SafeOutput&) = delete;
    SafeOutput& operator=(const SafeOutput&) = delete;

    bool ok() const { return file_ != nullptr || !tempPath_.empty(); }
    FILE* file() { return file_; }
    const std::string& tempPath() const { return tempPath_; }

    // For writers that open the temporary path themselves.
    void closeFile();
    // Flushes, closes and renames; false (and no file left) when anything failed.
    bool commit();

private:
    std::string target_;
    std::string tempPath_;
    FILE* file_ = nullptr;
    bool committed_ = false;
};

} // namespace vxfmt
