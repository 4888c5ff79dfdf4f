#pragma once
// An export's new files are written into a hidden folder beside their places and moved there
// only when every one of them is complete, so that a failed export leaves the one before it
// as it was and nothing half-written where there was none.
#include <QString>

#include <memory>

#include <string>
#include <utility>
#include <vector>

class QLockFile;

namespace cbl {

class StagedExport {
public:
    // A tile folder (relative to the target folder) and the stem of its tile set: the old
    // tiles of that set leave with the commit, also those the new set does not replace.
    using TileSet = std::pair<QString, QString>;

    // Makes the hidden folder inside targetFolder; ready() is false when that fails. The hidden
    // folders of exports killed there before their end are removed first.
    explicit StagedExport(const std::wstring& targetFolder);
    // Whatever was not finished is taken back and every temporary removed.
    ~StagedExport();
    StagedExport(const StagedExport&) = delete;
    StagedExport& operator=(const StagedExport&) = delete;

    bool ready() const { return !root_.isEmpty(); }
    // Where the export writes, ending with '/'; the files keep the names they are to have.
    std::wstring folder() const;

    // Moves every written file to its place, last the file named last (the page, so that it
    // never names files that are not there yet). Each file it replaces and each old tile of
    // tileSets is kept aside until finish(). False, with everything as before, on a failure.
    bool commit(const std::vector<TileSet>& tileSets, const QString& last);
    // Puts back what commit moved, as it was.
    void rollback();
    // Removes what a commit replaced, and the hidden folder.
    void finish();

private:
    bool place(const QString& relative);
    bool setAside(const QString& relative);
    bool move(const QString& from, const QString& to);
    bool placeFolder(const QString& relative);

    QString target_;  // ends with '/'
    QString root_;    // the hidden folder, ends with '/'
    std::vector<std::pair<QString, QString>> moves_; // done, in order
    std::unique_ptr<QLockFile> lock_;
};

} // namespace cbl
