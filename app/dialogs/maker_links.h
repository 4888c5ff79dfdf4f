#pragma once
// The maker's web pages and copyright line of this build, and the one way the dialogs open a
// web page (tests replace it to record the address).
#include <QString>

class QUrl;

namespace cbl::maker {

enum class Language { German, French, International };

QString webAddress(Language language);
QString copyrightLine();

// The interface language as the translation of "Abbrechen" (context QObject) tells it; French
// only when asked for, since the about box offers no French page.
Language interfaceLanguage(bool withFrench);

// The page in the system's browser; an empty address opens nothing. A failure is ignored.
void openWebPage(const QString& address);

// Opens a web address; QDesktopServices::openUrl unless a test replaced it.
extern bool (*openUrl)(const QUrl& url);

} // namespace cbl::maker
