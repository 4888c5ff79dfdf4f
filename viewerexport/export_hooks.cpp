#include "viewerexport/export_hooks.h"

#include <QDesktopServices>
#include <QUrl>

namespace cbl {

namespace {

void realBrowser(const QUrl& url) { QDesktopServices::openUrl(url); }

BrowserHook& browserHook()
{
    static BrowserHook hook = realBrowser;
    return hook;
}

} // namespace

void setBrowserHook(BrowserHook hook)
{
    browserHook() = hook ? std::move(hook) : BrowserHook(realBrowser);
}

void openInBrowser(const QUrl& url) { browserHook()(url); }

QString filledMessage(const QString& format, const QStringList& values)
{
    QString out;
    out.reserve(format.size() + 64);
    int next = 0;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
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
        if (rest.startsWith(QLatin1Char('%'))) {
            out += c;
            ++i;
        } else if (length > 0) {
            if (next < values.size())
                out += values.at(next);
            ++next;
            i += length;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace cbl
