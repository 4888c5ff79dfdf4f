#pragma once
// The interface languages offered (from the translation files beside the program) and the two
// translators installed at start-up: the program's own texts and Qt's (qtbase_<language>.qm).
#include <QList>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <string>

struct tLanguage {
    QString fileName; // empty for the automatic entry
    QString name;     // shown to the user
    QString locale;   // "de-DE", or "system" for the automatic entry
};

// The English translation beside the program, whatever language is installed: the console's
// lines are English (the source texts are German).
class tEnglishTexts {
public:
    // folder: where vexora_en.qm is, by default the application folder.
    explicit tEnglishTexts(const QString& folder = QString());
    // The English of a source text; the source itself when the translation has none (Qt's own
    // texts and those whose source is English already).
    QString text(const char* context, const char* source, const char* disambiguation = nullptr, int n = -1) const;

private:
    QTranslator english_;
};

class tTranslator {
public:
    static QList<tLanguage> languageList;
    static int currentIndex;
    static QString systemLocale;
    static QTranslator translator;  // "vexora"
    static QTranslator translator2; // "qtbase"

    // Lists the automatic entry and every "vexora*.qm" of folder (default: the application
    // folder) made for this version, and finds the system's interface language. Files are
    // opened by their full path: the working folder never changes.
    static void buildLanguageList(const QString& folder = QString());

    // Chooses the language from "Form"/"LanguageLocale" (else the older "Form"/"Language") of
    // the settings file (the name without its "q"), loads both translators for it from folder
    // and installs them.
    static void chooseLanguage(const std::wstring& settingsFile, const QString& folder = QString());

    // Installs the system's language until the settings are read, so that what start-up says
    // (also on the command line) is in the environment's language.
    static void installSystemLanguage(const QString& folder = QString());

private:
    static void installLanguage(const QLocale& locale, const QString& folder);
};
