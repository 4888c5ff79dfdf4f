#pragma once
// Each running instance keeps its temporary files in a folder of its own inside the shared
// temporary folder, beside a lock that it holds while it runs; a later instance clears such a
// folder only once its lock is free, that is once its instance has ended.
#include <QString>

#include <memory>

class QLockFile;

namespace cbl {

class InstanceFolder {
public:
    // Takes a free lock "run-<pid>-<n>.lock" in shared (ending in "/") and makes the private
    // folder "run-<pid>-<n>/" beside it; path() is empty when that failed.
    explicit InstanceFolder(const QString& shared);
    // Removes the folder with what is left in it, then frees the lock.
    ~InstanceFolder();
    InstanceFolder(const InstanceFolder&) = delete;
    InstanceFolder& operator=(const InstanceFolder&) = delete;

    // The folder, ending in "/".
    QString path() const { return folder_; }

    // Removes the instance folders in shared whose lock nobody holds, and locks left without
    // their folder; gives how many folders went. Links and other names are never touched.
    static int clearEnded(const QString& shared);

private:
    std::unique_ptr<QLockFile> lock_;
    QString folder_;
};

} // namespace cbl
