/*
 * Sends the export's dialogs and its browser call through replaceable functions. For each kind, a
 * static holder starts with the real function, a setter swaps it, and the public function calls
 * whatever is installed at that moment. The holders are shared by the whole process, so a
 * replacement stays until the setter is called again. filledMessage stands apart from the hooks
 * and only builds message texts.
 */
#include "viewerexport/export_hooks.h"

#include "common/widgets/file_dialog.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QUrl>

namespace cbl {

namespace {

void realBrowser(const QUrl& url) { QDesktopServices::openUrl(url); }

QString realOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                     QString* selectedFilter)
{
    return TFileDialog::getOpenFileName(parent, caption, folder, filter, selectedFilter);
}

QColor realColor(const QColor& initial, QWidget* parent, const QString& title)
{
    return QColorDialog::getColor(initial, parent, title, QColorDialog::DontUseNativeDialog);
}

QString realSaveFile(QWidget* parent, const QString& caption, const QString& path, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, path, filter);
}

QString realText(QWidget* parent, const QString& title, const QString& label, const QString& text, bool* ok)
{
    return QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, ok, Qt::WindowTitleHint);
}

// Returns a reference so that the setter and openInBrowser work on the same object. Being local,
// the static is set up at the first call, not at some point of program start. The other four
// holders work the same way.
BrowserHook& browserHook()
{
    static BrowserHook hook = realBrowser;
    return hook;
}

OpenFileHook& openFileHook()
{
    static OpenFileHook hook = realOpenFile;
    return hook;
}

ColorHook& colorHook()
{
    static ColorHook hook = realColor;
    return hook;
}

SaveFileHook& saveFileHook()
{
    static SaveFileHook hook = realSaveFile;
    return hook;
}

TextInputHook& textInputHook()
{
    static TextInputHook hook = realText;
    return hook;
}

} // namespace

// Calling an empty std::function throws, so an empty hook is replaced here and openInBrowser can
// call without a test. The other setters do likewise.
void setBrowserHook(BrowserHook hook)
{
    browserHook() = hook ? std::move(hook) : BrowserHook(realBrowser);
}

void setOpenFileHook(OpenFileHook hook)
{
    openFileHook() = hook ? std::move(hook) : OpenFileHook(realOpenFile);
}

void setColorHook(ColorHook hook)
{
    colorHook() = hook ? std::move(hook) : ColorHook(realColor);
}

void setSaveFileHook(SaveFileHook hook)
{
    saveFileHook() = hook ? std::move(hook) : SaveFileHook(realSaveFile);
}

void setTextInputHook(TextInputHook hook)
{
    textInputHook() = hook ? std::move(hook) : TextInputHook(realText);
}

void openInBrowser(const QUrl& url) { browserHook()(url); }

QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                       QString* selectedFilter)
{
    return openFileHook()(parent, caption, folder, filter, selectedFilter);
}

QColor chooseColor(const QColor& initial, QWidget* parent, const QString& title)
{
    return colorHook()(initial, parent, title);
}

QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& path, const QString& filter)
{
    return saveFileHook()(parent, caption, path, filter);
}

QString askText(QWidget* parent, const QString& title, const QString& label, const QString& text, bool* ok)
{
    return textInputHook()(parent, title, label, text, ok);
}

// Reads the format once and never rereads the output. "%ls: %d KB, 100%%" with the values "a%d"
// and "5" gives "a%d: 5 KB, 100%", as the %d that came in with a value is not looked at again.
QString filledMessage(const QString& format, const QStringList& values)
{
    QString out;
    out.reserve(format.size() + 64);
    int next = 0;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // A percent sign at the very end has nothing after it to test and is copied like any other
        // character.
        if (c != QLatin1Char('%') || i + 1 >= format.size()) {
            out += c;
            continue;
        }
        const QStringRef rest = format.midRef(i + 1);
        int length = 0;
        if (rest.startsWith(QLatin1String("ls")))
            length = 2;
        else if (rest.startsWith(QLatin1Char('s')) || rest.startsWith(QLatin1Char('d')))
            length = 1;
        // Skipping the second sign keeps it from starting a placeholder: "%%d" comes out as "%d"
        // and uses no value.
        if (rest.startsWith(QLatin1Char('%'))) {
            out += c;
            ++i;
        } else if (length > 0) {
            if (next < values.size())
                out += values.at(next);
            // Counts on even when the values have run out. The placeholder then vanishes: "%s-%s"
            // with the single value "a" gives "a-". Surplus values are ignored.
            ++next;
            i += length;
        } else {
            // Only the sign is copied; the character after it follows in the next round, so "%x"
            // stays as it is.
            out += c;
        }
    }
    return out;
}

} // namespace cbl
