#pragma once
// Shows a file in the desktop's file manager: asks the file manager over D-Bus to select it
// and, when that fails, opens the folder that holds it. No process is started, no shell.
#include <QString>
#include <QUrl>

namespace cbl::platform {

// The file manager's ShowItems call with one file URI; true when the file manager answered.
// Replaced by tests.
extern bool (*revealShowItems)(const QUrl& file);
// The desktop's opener for a folder URL; replaced by tests.
extern bool (*revealOpenFolder)(const QUrl& folder);

// Failures are not reported: the user sees whether the file manager came up.
void revealFile(const QString& path);

} // namespace cbl::platform
