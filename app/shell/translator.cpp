/*
 * Finds the usable translation files, settles on a language and installs the program's and Qt's
 * texts for it. The state is static and shared: buildLanguageList fills languageList and
 * systemLocale, which both installSystemLanguage and chooseLanguage read, so it has to run first.
 * Both of these end in installLanguage, which swaps the two translators. tEnglishTexts stands
 * apart, with a translator of its own that is never installed in the application.
 */
#include "app/shell/translator.h"

#include "app/shell/mainwindow/vexoraqt.h"
#include "common/version.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

QList<tLanguage> tTranslator::languageList;
int tTranslator::currentIndex = 0;
QString tTranslator::systemLocale;
QTranslator tTranslator::translator;
QTranslator tTranslator::translator2;

namespace {

const QString kSystem = QStringLiteral("system");

QString folderOrDefault(const QString& folder)
{
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

// Each translation file carries its own locale as a translated entry; "de_DE" becomes "de-DE", the
// form used in the list and in the settings.
QString localeOf(const QTranslator& t)
{
    return t.translate("QTranslator", "languageLocale").replace(QLatin1Char('_'), QLatin1Char('-'));
}

// The choice the settings file names: a locale of the list after its automatic entry, else
// "system".
QString storedChoice(const std::wstring& settingsFile)
{
    QString choice = kSystem;
    const std::wstring value =
        VexoraQT::iniReadString(L"Form", L"LanguageLocale", L"0", settingsFile.c_str());
    if (value != L"0") {
        choice = QString::fromStdWString(value);
    } else {
        static const char* const older[] = {"system", "en-US", "de-DE", "fr-FR"};
        const int index = VexoraQT::iniReadInteger(L"Form", L"Language", 0, settingsFile.c_str());
        // The older setting is a number: 2 gives "de-DE". An index outside 0 to 3 gives "0", which
        // matches no ordinary locale, so the search below ends in "system".
        choice = index >= 0 && index < 4 ? QString::fromLatin1(older[index]) : QStringLiteral("0");
    }
    // A stored locale counts only while its file is listed; with an empty list every choice falls
    // back to "system".
    for (int i = 1; i < tTranslator::languageList.size(); ++i) {
        if (tTranslator::languageList[i].locale == choice)
            return choice;
    }
    return kSystem;
}

} // namespace

tEnglishTexts::tEnglishTexts(const QString& folder)
{
    // A failed load needs no handling here: the translator stays empty and text() then returns the
    // source text.
    english_.load(QDir(folderOrDefault(folder)).filePath(QStringLiteral("vexora_en.qm")));
}

QString tEnglishTexts::text(const char* context, const char* source, const char* disambiguation, int n) const
{
    if (!source)
        return QString();
    const QString text = english_.translate(context, source, disambiguation, n);
    return text.isNull() ? QString::fromUtf8(source) : text;
}

void tTranslator::buildLanguageList(const QString& folder)
{
    // An index into the old list could point past the end of the new one.
    currentIndex = 0;
    languageList.clear();
    languageList.append({QString(), QStringLiteral("automatisch"), kSystem});
    const QDir dir(folderOrDefault(folder));
    const QStringList files =
        dir.entryList({QStringLiteral("vexora*.qm")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& file : files) {
        QTranslator t;
        if (!t.load(dir.filePath(file)))
            continue;
        // A file without this entry gives a null string and is left out like one made for another
        // version.
        if (t.translate("QTranslator", "languageVersion") != QLatin1String(cbl::version::translationVersion))
            continue;
        languageList.append({file, t.translate("QTranslator", "languageName"), localeOf(t)});
    }
    const QStringList ui = QLocale::system().uiLanguages();
    systemLocale = ui.isEmpty() ? QLocale::system().name() : ui.first();
}

void tTranslator::chooseLanguage(const std::wstring& settingsFile, const QString& folder)
{
    const QString choice = storedChoice(settingsFile);
    installLanguage(QLocale(choice == kSystem ? systemLocale : choice), folder);
    currentIndex = 0;
    if (choice != kSystem) {
        // Qt may load a less specific file than the one asked for, such as vexora_de.qm for
        // "de-DE". The index therefore follows the locale the loaded file states, and stays 0, the
        // automatic entry, when none matches.
        const QString loaded = localeOf(translator);
        for (int i = 0; i < languageList.size(); ++i) {
            if (languageList[i].locale == loaded) {
                currentIndex = i;
                break;
            }
        }
    }
}

void tTranslator::installSystemLanguage(const QString& folder)
{
    installLanguage(QLocale(systemLocale), folder);
}

void tTranslator::installLanguage(const QLocale& locale, const QString& folder)
{
    const QString dir = folderOrDefault(folder);
    // Installing again would list a translator twice.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::removeTranslator(&translator2);
    translator.load(locale, QStringLiteral("vexora"), QStringLiteral("_"), dir, QStringLiteral(".qm"));
    QCoreApplication::installTranslator(&translator);
    // Qt's own texts: a copy beside the program first, else the one of the Qt installation.
    if (!translator2.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), dir, QStringLiteral(".qm")))
        translator2.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::location(QLibraryInfo::TranslationsPath), QStringLiteral(".qm"));
    // Qt searches the translator installed last first, so its own texts are looked up before the
    // program's.
    QCoreApplication::installTranslator(&translator2);
}
