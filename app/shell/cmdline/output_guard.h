#pragma once
// Checks made once before a command-line run renders: no output may replace one of the run's
// inputs or its project (the same file under any spelling or link), nor anything but a
// regular file, and the viewer export's folder must take files.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace cbl::cmdline {

// The files the viewer export writes beside its page (page.html and its parameter, control
// and script files); its tile folder is pageTileFolder.
QStringList viewerOutputs(const QString& page);
QString pageTileFolder(const QString& page);

// Why output may not be written while inputs are read: it is one of them, or it exists and
// is no regular file. Empty when it may be written.
QString outputProblem(const QString& output, const QStringList& inputs);
// The same for every file of a viewer export whose page is page, and for inputs inside its
// tile folder; also a folder that does not exist or cannot be written.
QString viewerProblem(const QString& page, const QStringList& inputs);

// Removes the temporaries a killed write of output left beside it (".name.part-XXXXXX",
// regular files of this user last changed before before, that no live write holds); gives
// how many went.
int removeStaleTemporaries(const QString& output, const QDateTime& before);

// Why the JPEG output jpeg and the viewer export of page cannot be written in one run: the
// picture is one of the export's files or lies in its tile folder. Empty when they can.
QString outputsClash(const QString& jpeg, const QString& page);

} // namespace cbl::cmdline
