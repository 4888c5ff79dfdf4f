// The language list from the translation files beside the program, and the choice from the
// settings. The translation files are compiled from small sources by lrelease.
#include "app/shell/translator.h"
#include "app/shell/mainwindow/vexoraqt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace {

// Small translation sources are compiled by lrelease once for the whole suite, and tTranslator
// then works on the resulting folder. Before each test the language list is built from that
// folder; choose() writes a settings file and has the language picked from it, and the test looks
// at currentIndex and at what QCoreApplication::translate returns. The list, the index and both
// translators are static in tTranslator, so the list must be built before a choice and the
// translators removed after each test.
QByteArray tsSource(const char* language, const char* version, const char* name,
                    const char* extraContext)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"")
        + language + "\">\n<context><name>QTranslator</name>\n"
        + "<message><source>languageName</source><translation>" + name + "</translation></message>\n"
        + "<message><source>languageVersion</source><translation>" + version + "</translation></message>\n"
        + "<message><source>languageLocale</source><translation>" + language + "</translation></message>\n"
        + "</context>\n" + extraContext + "</TS>\n";
}

const char kFrench[] = "<context><name>QObject</name>\n"
                       "<message><source>Abbrechen</source><translation>Annuler</translation></message>\n"
                       "</context>\n";
// Context and source differ from those in kFrench, so a hit for "Cancel" can only come from the
// second file.
const char kQtFrench[] = "<context><name>QPlatformTheme</name>\n"
                         "<message><source>Cancel</source><translation>Annuler</translation></message>\n"
                         "</context>\n";

class Languages : public ::testing::Test {
protected:
    // Any early return leaves compiled false, and SetUp then skips each test instead of letting it
    // fail.
    static void SetUpTestSuite()
    {
        folder = std::make_unique<QTemporaryDir>();
        const QString lrelease = QStandardPaths::findExecutable(QStringLiteral("lrelease"));
        if (lrelease.isEmpty())
            return;
        // The French name is split into two literals because "a" is a hex digit and would
        // otherwise be read as part of the \xA7 escape. The Italian file carries version3.5 so
        // that there is one for the list to leave out.
        const struct {
            const char* file;
            QByteArray source;
        } files[] = {
            {"vexora_fr", tsSource("fr_FR", "version3.6", "Fran\xC3\xA7" "ais", kFrench)},
            {"vexora_de", tsSource("de_DE", "version3.6", "Deutsch", "")},
            {"vexora_it", tsSource("it_IT", "version3.5", "Italiano", "")},
            {"qtbase_fr", tsSource("fr_FR", "", "", kQtFrench)},
        };
        for (const auto& f : files) {
            const QString ts = folder->filePath(QString::fromLatin1(f.file) + ".ts");
            QFile out(ts);
            if (!out.open(QIODevice::WriteOnly) || out.write(f.source) != f.source.size())
                return;
            // Closing writes the buffered bytes to disk before lrelease reads the file.
            out.close();
            const QString qm = folder->filePath(QString::fromLatin1(f.file) + ".qm");
            if (QProcess::execute(lrelease, {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm}) != 0)
                return;
            QFile::remove(ts);
        }
        compiled = true;
    }
    static void TearDownTestSuite() { folder.reset(); }

    void SetUp() override
    {
        if (!compiled) {
            GTEST_SKIP() << "lrelease (qttools5-dev-tools) is needed to make the translation files";
        }
        workingFolder = QDir::currentPath();
        tTranslator::buildLanguageList(folder->path());
    }
    void TearDown() override
    {
        // Installed translators belong to the application, so one left over would translate texts
        // in later tests too.
        QCoreApplication::removeTranslator(&tTranslator::translator);
        QCoreApplication::removeTranslator(&tTranslator::translator2);
        // TearDown runs even after a skip in SetUp, when workingFolder is still empty and the
        // comparison would fail.
        if (compiled) {
            EXPECT_EQ(QDir::currentPath(), workingFolder);
        }
    }

    // An empty locale or a negative language leaves its key out of the file, so a missing setting
    // can be told from a stored one. The settings folder lives until the function returns, which
    // covers the reading in chooseLanguage.
    void choose(const std::wstring& locale, int language = -1)
    {
        QTemporaryDir settings; // read at once: a fresh file for every choice
        const std::wstring ini = QDir(settings.path()).filePath("Vexora.INI").toStdWString();
        if (!locale.empty()) {
            ASSERT_TRUE(VexoraQT::iniWriteString(L"Form", L"LanguageLocale", locale, ini.c_str()));
        }
        if (language >= 0) {
            ASSERT_TRUE(VexoraQT::iniWriteInteger(L"Form", L"Language", language, ini.c_str()));
        }
        tTranslator::chooseLanguage(ini, folder->path());
    }

    int indexOf(const char* locale) const
    {
        for (int i = 0; i < tTranslator::languageList.size(); ++i) {
            if (tTranslator::languageList[i].locale == QLatin1String(locale))
                return i;
        }
        return -1;
    }

    static inline std::unique_ptr<QTemporaryDir> folder;
    static inline bool compiled = false;
    QString workingFolder;
};

TEST_F(Languages, ListsOnlyFilesOfThisVersionAfterTheAutomaticEntry)
{
    const QList<tLanguage>& list = tTranslator::languageList;
    // Automatic, German and French: the Italian file has the other version, and the qtbase file is
    // no language of its own. German comes before French although it was compiled after it, and
    // fr_FR in the file reads fr-FR in the list.
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].fileName, QString());
    EXPECT_EQ(list[0].name, QStringLiteral("automatisch"));
    EXPECT_EQ(list[0].locale, QStringLiteral("system"));
    EXPECT_EQ(list[1].fileName, QStringLiteral("vexora_de.qm"));
    EXPECT_EQ(list[1].locale, QStringLiteral("de-DE"));
    EXPECT_EQ(list[2].fileName, QStringLiteral("vexora_fr.qm"));
    EXPECT_EQ(list[2].name, QString::fromUtf8("Fran\xC3\xA7" "ais"));
    EXPECT_EQ(list[2].locale, QStringLiteral("fr-FR"));
    EXPECT_EQ(indexOf("it-IT"), -1);
    EXPECT_EQ(tTranslator::currentIndex, 0);
    EXPECT_FALSE(tTranslator::systemLocale.isEmpty());
}

TEST_F(Languages, FrenchFromTheSettingsLoadsBothTranslators)
{
    choose(L"fr-FR");
    EXPECT_EQ(tTranslator::currentIndex, indexOf("fr-FR"));
    EXPECT_EQ(QCoreApplication::translate("QObject", "Abbrechen"), QStringLiteral("Annuler"));
    // The second translator holds the texts of qtbase_fr, the first those of vexora_fr.
    EXPECT_FALSE(tTranslator::translator2.isEmpty());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
}

TEST_F(Languages, ChoiceTable)
{
    struct Case {
        const wchar_t* localeSetting; // empty: not written
        int languageSetting;          // -1: not written
        const char* expectedLocale;   // the entry currentIndex points at
    };
    // The language number is not a list position: 2 means German, which sits at index 1. It counts
    // only when the locale is missing or "0", so de-DE with number 3 stays German. A locale that
    // is not listed, such as it-IT or xx, and a number without a language, such as 7, end at the
    // automatic entry.
    const Case cases[] = {
        {L"", -1, "system"},     {L"", 2, "de-DE"},      {L"", 3, "fr-FR"},
        {L"", 7, "system"},      {L"", 0, "system"},     {L"it-IT", -1, "system"},
        {L"0", 2, "de-DE"},      {L"de-DE", 3, "de-DE"}, {L"xx", -1, "system"},
    };
    for (const Case& c : cases) {
        // The distance from the start of the array is the row number, which names the failing
        // case.
        SCOPED_TRACE(std::to_string(&c - cases));
        choose(c.localeSetting, c.languageSetting);
        EXPECT_EQ(tTranslator::currentIndex, indexOf(c.expectedLocale));
    }
}

TEST_F(Languages, TheSystemChoiceKeepsTheAutomaticEntry)
{
    // Replaces the machine's own locale, so the result does not depend on where the test runs.
    // French texts are loaded, yet the index stays at the automatic entry.
    tTranslator::systemLocale = QStringLiteral("fr-FR");
    choose(L"system");
    EXPECT_EQ(QCoreApplication::translate("QObject", "Abbrechen"), QStringLiteral("Annuler"));
    EXPECT_EQ(tTranslator::currentIndex, 0);
}

TEST_F(Languages, WithOnlyTheAutomaticEntryEveryChoiceIsTheSystem)
{
    QTemporaryDir empty;
    tTranslator::buildLanguageList(empty.path());
    ASSERT_EQ(tTranslator::languageList.size(), 1);
    // The folder passed on still holds the French file, but the list no longer does, so the choice
    // is decided by the list.
    choose(L"fr-FR");
    EXPECT_EQ(tTranslator::currentIndex, 0);
}

} // namespace
