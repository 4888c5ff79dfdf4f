#pragma once
// The export's only ways to the user besides its dialog: message boxes (common/widgets) and the
// browser. Tests replace both to count and answer them without a display.
#include "common/widgets/dialog_hooks.h"

#include <QString>
#include <QStringList>

#include <functional>

class QUrl;
class QWidget;

namespace cbl {

using BrowserHook = std::function<void(const QUrl& url)>;

// An empty hook restores the real one.
void setBrowserHook(BrowserHook hook);

void openInBrowser(const QUrl& url);

// format with its "%ls", "%s" and "%d" replaced by values in order and "%%" by "%"; the values
// themselves are never read as a format.
QString filledMessage(const QString& format, const QStringList& values);

} // namespace cbl
