#pragma once
// The main window built in a chosen language: the program's translation files from its folder,
// the language chosen as the settings would choose it, and the translators taken out again.
#include "app/shell/translator.h"
#include "tests/app/shell/mainwindow/main_window_fixture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

namespace vxtest {

// The language list and choice of the process, kept while a test chooses its own language; restore
// takes the chosen translators out and puts them back.
struct SavedLanguages {
    QList<tLanguage> list;
    int index = 0;
    void save()
    {
        list = tTranslator::languageList;
        index = tTranslator::currentIndex;
    }
    void restore() const
    {
        QCoreApplication::removeTranslator(&tTranslator::translator);
        QCoreApplication::removeTranslator(&tTranslator::translator2);
        tTranslator::languageList = list;
        tTranslator::currentIndex = index;
    }
};

// Chooses the language of locale as the settings would, from the translations in bin, with the
// settings file written into settingsFolder.
inline void chooseLanguage(const QString& bin, const QString& settingsFolder, const char* locale)
{
    tTranslator::buildLanguageList(bin);
    const QString settings = settingsFolder + "/Vexora.INI";
    {
        QSettings s(settings + "q", QSettings::IniFormat);
        s.setValue("Form/LanguageLocale", QString::fromLatin1(locale));
    }
    tTranslator::chooseLanguage(settings.toStdWString(), bin);
}

} // namespace vxtest

class MainWindowLanguageTest : public MainWindowFormTest {
protected:
    static QString binFolder() { return QStringLiteral(VX_BIN_DIR); }
    void SetUp() override
    {
        MainWindowFormTest::SetUp();
        savedLanguages.save();
    }
    void TearDown() override
    {
        savedLanguages.restore();
        MainWindowFormTest::TearDown();
    }
    // Chooses the language of locale as the settings would, from the program's folder.
    void choose(const char* locale)
    {
        ASSERT_TRUE(QFileInfo::exists(binFolder() + "/vexora_en.qm")) << "the build compiles the translations";
        ASSERT_TRUE(QFileInfo::exists(binFolder() + "/vexora_fr.qm"));
        vxtest::chooseLanguage(binFolder(), root.filePath("config"), locale);
    }

    vxtest::SavedLanguages savedLanguages;
};
