// The program's English and French translation files beside the program: listed as languages,
// and when chosen they give the main window's menus, toolbars and the language tell-tale in
// that language.
#include "app/shell/translator.h"
#include "tests/app/shell/mainwindow/main_window_language_fixture.h"
#include "tests/app/shell/mainwindow/menu_table.h"

#include <QComboBox>
#include <QLabel>

namespace {

const QString kBin = QStringLiteral(VX_BIN_DIR);

using Translations = MainWindowLanguageTest;

TEST_F(Translations, BothFilesAreListedAsLanguagesOfThisVersion)
{
    tTranslator::buildLanguageList(kBin);
    QStringList files, locales, names;
    for (const tLanguage& l : tTranslator::languageList) {
        files << l.fileName;
        locales << l.locale;
        names << l.name;
    }
    EXPECT_TRUE(files.contains("vexora_en.qm")) << qPrintable(files.join(' '));
    EXPECT_TRUE(files.contains("vexora_fr.qm")) << qPrintable(files.join(' '));
    EXPECT_TRUE(locales.contains("en-US"));
    EXPECT_TRUE(locales.contains("fr-FR"));
    EXPECT_TRUE(names.contains(QString::fromUtf8("Français")));
    EXPECT_TRUE(names.contains("English"));
}

TEST_F(Translations, FrenchTextsInTheMainWindow)
{
    choose("fr-FR");
    EXPECT_EQ(tTranslator::languageList.value(tTranslator::currentIndex).locale, "fr-FR");
    EXPECT_EQ(QCoreApplication::translate("QObject", "Abbrechen"), "Annuler");
    VexoraQT& w = build();
    EXPECT_EQ(w.ui.actionNewProject->text(), "Nouveau projet");
    EXPECT_EQ(w.ui.menuFile->title(), "Fichier");
    EXPECT_EQ(w.ui.actionOpenContainingFolder->text(), "Afficher dans le gestionnaire de fichiers");
    EXPECT_EQ(w.stitchTBAction->text(), "Aligner");
    EXPECT_EQ(w.taskLabel->text(), QString::fromUtf8("Tâche :"));
    EXPECT_EQ(w.ui.actionOverview->text(), "Vue d'ensemble");
    // Shortcuts stay as written.
    EXPECT_EQ(w.ui.actionNewProject->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(w.ui.actionOverview->shortcut(), QKeySequence("F10"));
    EXPECT_EQ(w.ui.actionRemoveSelectedImages->shortcut(), QKeySequence("Del"));
    EXPECT_TRUE(w.ui.actionImgManage2->text().isEmpty());
}

TEST_F(Translations, EnglishTextsInTheMainWindow)
{
    choose("en-US");
    EXPECT_EQ(QCoreApplication::translate("QObject", "Abbrechen"), "Cancel");
    VexoraQT& w = build();
    EXPECT_EQ(w.ui.actionNewProject->text(), "New Project");
    EXPECT_EQ(w.ui.menuFile->title(), "File");
    EXPECT_EQ(w.ui.actionOpenContainingFolder->text(), "Show in File Manager");
    EXPECT_EQ(w.saveTBAction->text(), "Save");
    EXPECT_EQ(w.viewComboBox->itemText(0), "Original Size");
    EXPECT_EQ(w.ui.actionZoomIn->shortcut(), QKeySequence(Qt::Key_Plus));
}

// Every German text of the menu table has a translation in both files, so no entry falls back
// to German in an English or French interface.
TEST_F(Translations, EveryMenuTextIsTranslated)
{
    for (const char* file : {"vexora_en.qm", "vexora_fr.qm"}) {
        QTranslator t;
        ASSERT_TRUE(t.load(kBin + "/" + file)) << file;
        for (const menutable::Entry& e : menutable::kEntries) {
            for (const char* text : {e.text, e.toolTip, e.statusTip, e.iconText}) {
                if (!text || !*text || e.kind != menutable::Action)
                    continue;
                // The constructor sets this one text, in its own context.
                const bool own = text == e.text && QByteArray(e.name) == "actionOpenContainingFolder";
                EXPECT_FALSE(t.translate(own ? "QObject" : "VexoraQTClass", text).isEmpty()) << file << ": " << text;
            }
        }
        for (const menutable::Menu& m : menutable::kMenus)
            EXPECT_FALSE(t.translate("VexoraQTClass", m.title).isEmpty()) << file << ": " << m.title;
    }
}

} // namespace
