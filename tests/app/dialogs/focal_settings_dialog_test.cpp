// The presets list: which files it shows, the buttons it enables, deleting and double clicks.
#include "app/dialogs/focal_settings_dialog.h"
#include "app/shell/prompts.h"
#include "app/shell/startup.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Points the application data folder at a temporary one and answers the delete question from a
// static member, so the dialog works on files the test wrote itself.
class PresetList : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        savedAppData = AppDataDir;
        // The trailing slash belongs to the value: for a root of /tmp/x it is /tmp/x/, and the
        // presets are in /tmp/x/focalSettings. That folder is not created here, so a test that
        // skips files() runs without it.
        AppDataDir = (root.path() + "/").toStdWString();
        savedBox = cbl::prompts::box;
        questions.clear();
        cbl::prompts::box = [](QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                               QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            questions.push_back(title + "|" + text);
            return answer;
        };
        workingFolder = QDir::currentPath();
        folder = root.path() + "/focalSettings";
    }
    void TearDown() override
    {
        EXPECT_EQ(QDir::currentPath(), workingFolder) << "the process folder stays";
        cbl::prompts::box = savedBox;
        AppDataDir = savedAppData;
    }
    // Creates the preset folder and empty files in it, so the tests depend on file names alone. It
    // has to run before the dialog is constructed.
    void files(const QStringList& names)
    {
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString& name : names) {
            QFile f(folder + "/" + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    // Texts in display order, so a comparison checks the sorting as well as the content.
    static QStringList rows(const FocalSettingsDialog& d)
    {
        QStringList list;
        for (int i = 0; i < d.settings->count(); ++i)
            list << d.settings->item(i)->text();
        return list;
    }
    static bool okEnabled(const FocalSettingsDialog& d) { return d.buttonBox->button(QDialogButtonBox::Ok)->isEnabled(); }

    static inline std::vector<QString> questions;
    // Static because the box hook captures nothing. SetUp does not reset it, so a test that
    // changes it leaves its last value to the next one.
    static inline QMessageBox::StandardButton answer = QMessageBox::Yes;
    QTemporaryDir root;
    QString folder, workingFolder;
    std::wstring savedAppData;
    decltype(cbl::prompts::box) savedBox = nullptr;
};

TEST_F(PresetList, WithoutAFolderTheListIsEmptyAndADoubleClickStillAccepts)
{
    FocalSettingsDialog d(nullptr);
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.settings->count(), 0);
    EXPECT_FALSE(okEnabled(d));
    EXPECT_FALSE(d.deleteButton->isEnabled());
    EXPECT_EQ(d.windowTitle(), "Einstellungen");
    EXPECT_EQ(d.objectName(), "FocalSettingsDialog");
    // The list is empty, so the click hits no item. The dialog is accepted all the same, and its
    // caller has to expect an accepted result with current row -1.
    QTest::mouseDClick(d.settings->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 60));
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.settings->currentRow(), -1);
}

TEST_F(PresetList, PresetsAreListedByNameWithoutCase)
{
    files({"Indoor.iniq", "beach.iniq", "Zoo.iniq", "Alt.ini", "notes.txt"});
    FocalSettingsDialog d(nullptr);
    d.show();
    QApplication::processEvents();
    // A case-sensitive sort would put "beach" last. The other two files have a different extension
    // and stay out, and the shown names lose theirs.
    EXPECT_EQ(rows(d), QStringList({"beach", "Indoor", "Zoo"}));
    EXPECT_EQ(d.settings->currentRow(), -1);
    EXPECT_FALSE(okEnabled(d));
    // The item's rectangle is only meaningful after layout, which is why the dialog is shown and
    // its events processed first.
    QTest::mouseClick(d.settings->viewport(), Qt::LeftButton, Qt::NoModifier,
                      d.settings->visualItemRect(d.settings->item(1)).center());
    EXPECT_EQ(d.settings->currentRow(), 1);
    EXPECT_TRUE(okEnabled(d));
    EXPECT_TRUE(d.deleteButton->isEnabled());
    QTest::mouseDClick(d.settings->viewport(), Qt::LeftButton, Qt::NoModifier,
                       d.settings->visualItemRect(d.settings->item(1)).center());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.settings->currentItem()->text(), "Indoor");
}

TEST_F(PresetList, DeletingAsksAndRemovesExactlyThatFile)
{
    files({"Indoor.iniq", "beach.iniq", "Zoo.iniq", "Indoor.ini", "notes.txt"});
    FocalSettingsDialog d(nullptr);
    d.show();
    QApplication::processEvents();
    // Row 1 of beach, Indoor, Zoo is Indoor.
    d.settings->setCurrentRow(1);
    answer = QMessageBox::No;
    d.deleteButton->click();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Löschen?|Möchten Sie \"Indoor\" wirklich löschen?");
    // Answering No leaves the file, the list and the chosen row as they were.
    EXPECT_TRUE(QFile::exists(folder + "/Indoor.iniq"));
    EXPECT_EQ(rows(d).size(), 3);
    EXPECT_EQ(d.settings->currentRow(), 1);

    answer = QMessageBox::Yes;
    d.deleteButton->click();
    EXPECT_FALSE(QFile::exists(folder + "/Indoor.iniq"));
    // QDir::Name sorts with case, so beach comes after Zoo here although the dialog lists it
    // first. Indoor.ini shares the base name of the deleted preset and has to survive.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              QStringList({"Indoor.ini", "Zoo.iniq", "beach.iniq", "notes.txt"}));
    EXPECT_EQ(rows(d), QStringList({"beach", "Zoo"}));
    // No neighbour takes over the selection, so OK is off although two presets remain.
    EXPECT_EQ(d.settings->currentRow(), -1);
    EXPECT_FALSE(okEnabled(d));
}

TEST_F(PresetList, DeletingTheOnlyPresetDisablesBothButtons)
{
    files({"Solo.iniq"});
    FocalSettingsDialog d(nullptr);
    d.show();
    QApplication::processEvents();
    d.settings->setCurrentRow(0);
    EXPECT_TRUE(d.deleteButton->isEnabled());
    d.deleteButton->click();
    EXPECT_EQ(d.settings->count(), 0);
    EXPECT_FALSE(okEnabled(d));
    EXPECT_FALSE(d.deleteButton->isEnabled());
    // Only the preset goes; its folder stays even when nothing is left in it.
    EXPECT_TRUE(QDir(folder).exists());
}

} // namespace

namespace {

// With VX_SHOT_DIR set: the list with three presets, one chosen, for a look.
TEST_F(PresetList, PictureForALook)
{
    const QByteArray shots = qgetenv("VX_SHOT_DIR");
    // An unset variable reads as an empty array, so ordinary runs stop here before any file is
    // written.
    if (shots.isEmpty())
        GTEST_SKIP() << "VX_SHOT_DIR not set";
    files({"Indoor.iniq", "beach.iniq", "Zoo.iniq"});
    FocalSettingsDialog d(nullptr);
    d.show();
    QApplication::processEvents();
    d.settings->setCurrentRow(1);
    d.grab().save(QString::fromUtf8(shots) + "/presets.png");
}

} // namespace
