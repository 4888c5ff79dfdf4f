#pragma once
// The export's ways to the user besides its dialog: message boxes (common/widgets), the
// browser, the file chooser and the colour dialog. Tests replace them to count and answer them
// without a display.
#include "common/widgets/dialog_hooks.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>

class QUrl;
class QWidget;

namespace cbl {

using BrowserHook = std::function<void(const QUrl& url)>;
// One existing file, "" when cancelled; selectedFilter as TFileDialog::getOpenFileName has it.
using OpenFileHook = std::function<QString(QWidget* parent, const QString& caption, const QString& folder,
                                           const QString& filter, QString* selectedFilter)>;
// The chosen colour, an invalid one when cancelled.
using ColorHook = std::function<QColor(const QColor& initial, QWidget* parent, const QString& title)>;
// The path to save to, "" when cancelled; the dialog itself asks before an existing file is taken.
using SaveFileHook = std::function<QString(QWidget* parent, const QString& caption, const QString& path,
                                           const QString& filter)>;
// The entered line; *ok false when cancelled.
using TextInputHook = std::function<QString(QWidget* parent, const QString& title, const QString& label,
                                            const QString& text, bool* ok)>;

// An empty hook restores the real one.
void setBrowserHook(BrowserHook hook);
void setOpenFileHook(OpenFileHook hook);
void setColorHook(ColorHook hook);
void setSaveFileHook(SaveFileHook hook);
void setTextInputHook(TextInputHook hook);

void openInBrowser(const QUrl& url);
QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                       QString* selectedFilter);
// The program's own colour dialog, never the platform's.
QColor chooseColor(const QColor& initial, QWidget* parent, const QString& title);
QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& path, const QString& filter);
// A one-line text dialog with a title bar only.
QString askText(QWidget* parent, const QString& title, const QString& label, const QString& text, bool* ok);

// format with its "%ls", "%s" and "%d" replaced by values in order and "%%" by "%"; the values
// themselves are never read as a format.
QString filledMessage(const QString& format, const QStringList& values);

} // namespace cbl
