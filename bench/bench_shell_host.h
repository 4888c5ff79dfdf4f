#pragma once
// The set-up the main-window benchmarks share: offscreen, every folder in a temporary place,
// the program's plug-ins from the build, no box ever waiting for an answer.
#include "app/shell/host_callbacks.h"
#include "app/shell/startup.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Before the QApplication exists.
inline void prepareBenchEnvironment(const QTemporaryDir& root)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", QFile::encodeName(root.path()));
    qputenv("TMPDIR", QFile::encodeName(root.path()));
}

// After it: the program's folders and the host table.
inline void prepareBenchHost(const QTemporaryDir& root, const char* binDir)
{
    AppDataDir = (root.path() + "/").toStdWString();
    OwnFilesDir = AppDataDir;
    ExeDir = (QString::fromUtf8(binDir) + "/").toStdWString();
    cbl::host::setUnattended(true);
    cbl::host::fillHostCallbacks();
}
