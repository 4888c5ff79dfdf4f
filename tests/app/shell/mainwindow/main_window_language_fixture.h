#pragma once
// The main window built in a chosen language: the program's translation files from its folder,
// the language chosen as the settings would choose it, and the translators taken out again.
#include "app/shell/translator.h"
#include "tests/app/shell/mainwindow/main_window_fixture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

class MainWindowLanguageTest : public MainWindowFormTest {
protected:
    static QString binFolder() { return QStringLiteral(VX_BIN_DIR); }
    void SetUp() override
    {
        MainWindowFormTest::SetUp();
        savedLanguages = tTranslator::languageList;
        savedIndex = tTranslator::currentIndex;
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&tTranslator::translator);
        QCoreApplication::removeTranslator(&tTranslator::translator2);
        tTranslator::languageList = savedLanguages;
        tTranslator::currentIndex = savedIndex;
        MainWindowFormTest::TearDown();
    }
    // Chooses the language of locale as the settings would, from the program's folder.
    void choose(const char* locale)
    {
        ASSERT_TRUE(QFileInfo::exists(binFolder() + "/vexora_en.qm")) << "the build compiles the translations";
        ASSERT_TRUE(QFileInfo::exists(binFolder() + "/vexora_fr.qm"));
        tTranslator::buildLanguageList(binFolder());
        const QString settings = root.filePath("config/Vexora.INI");
        {
            QSettings s(settings + "q", QSettings::IniFormat);
            s.setValue("Form/LanguageLocale", QString::fromLatin1(locale));
        }
        tTranslator::chooseLanguage(settings.toStdWString(), binFolder());
    }

    QList<tLanguage> savedLanguages;
    int savedIndex = 0;
};
