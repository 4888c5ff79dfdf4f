#pragma once
// The frame of the main window's commands: the wait cursor while they work, and the process's
// current folder, which file dialogs and readers change, put back when they end.
#include <QApplication>
#include <QDir>
#include <QString>

namespace cbl {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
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
