#pragma once
// The frame of the main window's commands: the wait cursor while they work, and the process's
// current folder, which file dialogs and readers change, put back when they end.
#include <QApplication>
#include <QDir>
#include <QString>

namespace cbl {

// Its own name: the engine's host-table wait cursor is cbl::WaitCursor, and one name with two
// definitions in one program is undefined.
class CommandWaitCursor {
public:
    CommandWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CommandWaitCursor() { QApplication::restoreOverrideCursor(); }
    CommandWaitCursor(const CommandWaitCursor&) = delete;
    CommandWaitCursor& operator=(const CommandWaitCursor&) = delete;
};

class CurrentFolderKeeper {
public:
    CurrentFolderKeeper() : saved_(QDir::currentPath()) {}
    ~CurrentFolderKeeper() { QDir::setCurrent(saved_); }
    CurrentFolderKeeper(const CurrentFolderKeeper&) = delete;
    CurrentFolderKeeper& operator=(const CurrentFolderKeeper&) = delete;

private:
    QString saved_;
};

} // namespace cbl
