/*
 * Turns texts fixed at build time into QStrings, detects the interface language from one
 * translated word, and sends page requests through a replaceable function pointer.
 */
#include "app/dialogs/maker_links.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#ifndef VX_MAKER_URL_DE
#define VX_MAKER_URL_DE ""
#endif
#ifndef VX_MAKER_URL_FR
#define VX_MAKER_URL_FR ""
#endif
#ifndef VX_MAKER_URL
#define VX_MAKER_URL ""
#endif
#ifndef VX_COPYRIGHT
#define VX_COPYRIGHT ""
#endif

namespace cbl::maker {

bool (*openUrl)(const QUrl&) = QDesktopServices::openUrl;

QString webAddress(Language language)
{
    switch (language) {
    case Language::German:
        return QString::fromUtf8(VX_MAKER_URL_DE);
    case Language::French:
        return QString::fromUtf8(VX_MAKER_URL_FR);
    case Language::International:
        break;
    }
    return QString::fromUtf8(VX_MAKER_URL);
}

QString copyrightLine()
{
    return QString::fromUtf8(VX_COPYRIGHT);
}

Language interfaceLanguage(bool withFrench)
{
    // Without a loaded translation translate() returns its source text, so an untranslated
    // interface counts as German. "Annuler" gives French only if withFrench is set; otherwise it
    // gives International, as does a word like "Cancel".
    const QString cancel = QCoreApplication::translate("QObject", "Abbrechen");
    if (cancel == QLatin1String("Abbrechen"))
        return Language::German;
    if (withFrench && cancel == QLatin1String("Annuler"))
        return Language::French;
    return Language::International;
}

void openWebPage(const QString& address)
{
    if (address.isEmpty())
        return;
    (void)openUrl(QUrl(address));
}

} // namespace cbl::maker
