// The export dialog: the proposed page, the output type, the file chooser, Save and Reset.
#include "settings_dialog_fixture.h"

#include "common/ini_settings.h"
#include "viewerexport/main_dlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>

namespace {

using cbl::MainDlg;
using cbl::Settings;

// Holds one dialog at a time, built on the settings, record and properties of the base fixture.
// Tests act on its widgets directly and never show it, so clicks and key presses need no window on
// the screen.
class ExportDialogTest : public vxtest::SettingsDialogTest {
protected:
    // Hands the path over in a zero-filled buffer of 1024 characters that lives only until this
    // call returns. The new dialog is built before the assignment destroys the previous one, and
    // references from an earlier call are invalid afterwards.
    MainDlg& makeDialog(const QString& path)
    {
        std::wstring buffer = path.toStdWString();
        buffer.resize(1024, L'\0');
        dialog = std::make_unique<MainDlg>(nullptr, buffer.data(), properties);
        return *dialog;
    }
    MainDlg& makeDialog() { return makeDialog(dir.path() + "/pano"); }

    Ui_interactivesettingswidget& pages() { return dialog->settingsWidget->ui; }
    void click(QDialogButtonBox::StandardButton which) { dialog->ui.buttonBox->button(which)->click(); }
    // Reads the key from the INI file, not from the dialog, so it shows what was really saved.
    std::wstring storedKey() const
    {
        return iniReadString(L"Maps", L"GAPIKey", L"", (appData + L"Vexora.INI").c_str());
    }
    // sendEvent() delivers the press at once, so the effect can be checked on the next line.
    void press(Qt::MouseButton button)
    {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), button, button, Qt::NoModifier);
        QApplication::sendEvent(dialog->ui.filenameEdit, &event);
    }

    // The dialog goes first, as it was built with properties that the base fixture looks after.
    void TearDown() override
    {
        dialog.reset();
        SettingsDialogTest::TearDown();
    }

    std::unique_ptr<MainDlg> dialog;
};

// The ending is compared with case: "/t/pano.HTML" gets a second one. The dot counts too, so
// "html" becomes "html.html" while ".html" stays as it is.
TEST_F(ExportDialogTest, ProposedPageEndsInHtml)
{
    const struct {
        const char* given;
        const char* shown;
    } cases[] = {{"/t/pano", "/t/pano.html"},       {"/t/pano.HTML", "/t/pano.HTML.html"},
                 {"", ".html"},                     {"/t/pano.html", "/t/pano.html"},
                 {".html", ".html"},                {"html", "html.html"}};
    for (const auto& c : cases)
        EXPECT_EQ(makeDialog(c.given).ui.filenameEdit->text(), c.shown) << c.given;

    // A null path is treated like an empty one.
    dialog = std::make_unique<MainDlg>(nullptr, nullptr, properties);
    EXPECT_EQ(dialog->ui.filenameEdit->text(), ".html");
}

TEST_F(ExportDialogTest, FormHasItsFixedSizeAndTexts)
{
    MainDlg& d = makeDialog();
    EXPECT_EQ(d.objectName(), "MainDlg");
    // Equal minimum and maximum sizes are what keep the user from resizing the form.
    EXPECT_EQ(d.minimumSize(), QSize(812, 630));
    EXPECT_EQ(d.maximumSize(), QSize(812, 630));
    EXPECT_EQ(d.windowTitle(), "Interaktives HTML5-Panorama/Zoom-Bild speichern...");
    EXPECT_TRUE(d.ui.filenameEdit->isReadOnly());
    EXPECT_EQ(d.ui.typeBox->count(), 2);
    EXPECT_EQ(d.ui.typeBox->itemText(0), "Interaktives 3D-Panorama");
    EXPECT_EQ(d.ui.typeBox->currentIndex(), 0);
    EXPECT_EQ(d.ui.settingsFrameLayout->indexOf(d.ui.settingsScroll), 0);
    EXPECT_EQ(d.ui.settingsScroll->widget(), d.settingsWidget);
    // isHidden() tells whether the button itself was hidden; isVisible() would be false for any
    // widget of a dialog that is not shown.
    EXPECT_FALSE(d.settingsWidget->ui.previewButton->isHidden());

    // The record is changed before a new dialog is built, because this one was set up with the old
    // value.
    record.imageKind = 1;
    EXPECT_TRUE(makeDialog().settingsWidget->ui.previewButton->isHidden());
}

TEST_F(ExportDialogTest, ZoomOnlyPictureOffersOnlyTheFlatImage)
{
    record.flatImage = 1;
    MainDlg& d = makeDialog();
    ASSERT_EQ(d.ui.typeBox->count(), 1);
    EXPECT_EQ(d.ui.typeBox->itemText(0), "Flaches 2D-Zoom-Bild");
    EXPECT_FALSE(pages().fovPage->isEnabled());
    EXPECT_FALSE(pages().compassPage->isEnabled());
    EXPECT_FALSE(pages().vrPage->isEnabled());
    // Stays 0 although the only type on offer is the flat one: the property becomes 1 when the
    // second entry of a panorama's type box is chosen, as the next test shows.
    EXPECT_EQ(properties.flatZoomOutput, 0);
}

// Rows 2, 10 and 13 cannot stay current for a flat image, and the list moves to 0, 9 and 11; row 4
// is unaffected. Going back to the panorama enables the pages again but does not return to the row
// left.
TEST_F(ExportDialogTest, ChoosingTheFlatImageLeavesPanoramaPages)
{
    const struct {
        int shown, after;
    } cases[] = {{2, 0}, {10, 9}, {13, 11}, {4, 4}};
    for (const auto& c : cases) {
        MainDlg& d = makeDialog();
        pages().catList->setCurrentRow(c.shown);
        // Both modes get a known value first, so that any change made by the type box would show
        // below.
        pages().mouseModeBox->setCurrentIndex(0);
        pages().touchModeBox->setCurrentIndex(0);
        d.ui.typeBox->setCurrentIndex(1);
        EXPECT_EQ(pages().catList->currentRow(), c.after) << c.shown;
        EXPECT_EQ(properties.flatZoomOutput, 1);
        EXPECT_FALSE(pages().fovPage->isEnabled());
        EXPECT_FALSE(pages().compassPage->isEnabled());
        EXPECT_FALSE(pages().vrPage->isEnabled());
        // The mouse and touch modes stay as the user chose them; the viewer moves a flat image either way.
        EXPECT_EQ(pages().mouseModeBox->currentIndex(), 0);
        EXPECT_EQ(pages().touchModeBox->currentIndex(), 0);

        d.ui.typeBox->setCurrentIndex(0);
        EXPECT_EQ(pages().catList->currentRow(), c.after);
        EXPECT_EQ(properties.flatZoomOutput, 0);
        EXPECT_TRUE(pages().fovPage->isEnabled());
        EXPECT_TRUE(pages().compassPage->isEnabled());
        EXPECT_TRUE(pages().vrPage->isEnabled());
        // The list entry is checked as well as the page: an enabled page is of no use if its row
        // cannot be selected.
        EXPECT_TRUE(pages().catList->item(13)->flags().testFlag(Qt::ItemIsEnabled));
    }
}

// The cases depend on their order, since they share one INI file. Nine characters store nothing,
// ten are stored, and "short" then leaves the earlier key in place instead of clearing it.
TEST_F(ExportDialogTest, KeyIsStoredFromTenCharacters)
{
    const struct {
        const char* key;
        const char* stored;
    } cases[] = {{"123456789", ""}, {"1234567890", "1234567890"}, {"short", "1234567890"}};
    for (const auto& c : cases) {
        makeDialog();
        // Keeps the map out of this test, since saving with a map but no key brings up a warning.
        pages().addMapBox->setChecked(false);
        pages().gmApiKeyBox->setCurrentText(c.key);
        click(QDialogButtonBox::Save);
        EXPECT_EQ(storedKey(), QString(c.stored).toStdWString()) << c.key;
    }
    // Qt's permission flags are hexadecimal, one digit per class of user: 0x0070 covers the group
    // and 0x0007 all others. Neither may have any right, as the key is private to its owner.
    EXPECT_EQ(QFileInfo(dir.path() + "/Vexora.INIq").permissions() & 0x0077, 0);
}

// The missing key is only a warning: the dialog is still accepted and gives out its path.
TEST_F(ExportDialogTest, MapPageWarnsAboutAMissingKeyAndSavesAnyway)
{
    MainDlg& d = makeDialog();
    pages().catList->setCurrentRow(11);
    pages().addMapBox->setChecked(true);
    pages().gmApiKeyBox->setCurrentText("");
    click(QDialogButtonBox::Save);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, cbl::MessageKind::warning);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.outputPath(), (dir.path() + "/pano.html").toStdWString());
}

TEST_F(ExportDialogTest, ReplacingAnExistingPageIsAskedUnlessChosen)
{
    const QString page = dir.path() + "/pano.html";
    {
        QFile f(page);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A folder with the page's name counts as existing too and leads to the same question.
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/folder.html"));

    // Typed (proposed) and existing: asked; No keeps the dialog open, settings collected.
    for (const QString& path : {page, dir.path() + "/folder.html"}) {
        messages.clear();
        // A new dialog for each path, as both rounds must begin with a path that was only
        // proposed.
        MainDlg& d = makeDialog(path);
        pages().titleEdit->setText("collected");
        answer = QMessageBox::No;
        click(QDialogButtonBox::Save);
        ASSERT_EQ(messages.size(), 1u) << path.toStdString();
        EXPECT_EQ(messages[0].text, path + QString::fromUtf8(" besteht bereits.\nMöchten Sie sie ersetzen?"));
        EXPECT_NE(d.result(), QDialog::Accepted);
        // After No the output path stays empty, so a caller cannot take it for a confirmed one.
        // The title has reached the settings nevertheless, since they are collected before the
        // question.
        EXPECT_TRUE(d.outputPath().empty());
        EXPECT_EQ(Settings::aconfig.Title, L"collected");
    }

    // Chosen in the file dialog, which asked already.
    messages.clear();
    // The answer is still No from the loop above, so a question asked here would also keep the
    // dialog from being accepted.
    MainDlg& d = makeDialog(dir.path() + "/other");
    chosenPath = page;
    d.ui.saveFileButton->click();
    ASSERT_EQ(chooserStarts.size(), 1u);
    // The chooser starts at the proposed page, with its ending already added.
    EXPECT_EQ(chooserStarts[0], dir.path() + "/other.html");
    EXPECT_EQ(d.ui.filenameEdit->text(), page);
    click(QDialogButtonBox::Save);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.outputPath(), page.toStdWString());
}

TEST_F(ExportDialogTest, ChooserKeepsItsPathAndOpensOnALeftPress)
{
    MainDlg& d = makeDialog();
    // Unlike a proposed path, a chosen one gets no ".html" added.
    chosenPath = dir.path() + "/picked"; // taken as it is
    press(Qt::RightButton);
    EXPECT_TRUE(chooserStarts.empty());
    press(Qt::LeftButton);
    ASSERT_EQ(chooserStarts.size(), 1u);
    EXPECT_EQ(d.ui.filenameEdit->text(), dir.path() + "/picked");

    // An empty path stands for a cancelled chooser.
    chosenPath.clear(); // cancelled: nothing changes
    d.ui.saveFileButton->click();
    EXPECT_EQ(d.ui.filenameEdit->text(), dir.path() + "/picked");
}

TEST_F(ExportDialogTest, ResetRestoresDefaultsButKeepsPathAndType)
{
    // These values all differ from the defaults expected below, so a field that Reset forgot would
    // be noticed. They are set before the dialog is built, which then starts out with them.
    Settings::aconfig.Title = L"before";
    record.jpegQuality = 90;
    record.pageWidth = 300;
    record.pageUnit = 1;
    record.pageAdjust = 0;
    MainDlg& d = makeDialog();
    // Path and type are the user's choices of what to write and where, and have to outlast the
    // reset.
    chosenPath = dir.path() + "/kept.html";
    d.ui.saveFileButton->click();
    d.ui.typeBox->setCurrentIndex(1);
    pages().catList->setCurrentRow(11);

    click(QDialogButtonBox::Reset);
    EXPECT_EQ(record.jpegQuality, 80);
    EXPECT_EQ(record.pageWidth, 1024);
    EXPECT_EQ(record.pageHeight, 540);
    EXPECT_EQ(record.pageWidthPct, 80);
    EXPECT_EQ(record.pageHeightPct, 80);
    EXPECT_EQ(record.pageUnit, 0);
    EXPECT_EQ(record.pageAdjust, 1);
    // Record and widgets are both checked: if only the record were reset, the next Save could
    // write the old widget values back.
    EXPECT_TRUE(pages().titleEdit->text().isEmpty());
    EXPECT_EQ(pages().jpgQualityBox->currentIndex(), 1);
    EXPECT_EQ(pages().pageWidthEdit->value(), 1024);
    EXPECT_EQ(d.ui.filenameEdit->text(), dir.path() + "/kept.html");
    EXPECT_EQ(d.ui.typeBox->currentIndex(), 1);
    // Reset leaves the dialog unaccepted, so the user can go on editing.
    EXPECT_NE(d.result(), QDialog::Accepted);
}

TEST_F(ExportDialogTest, CancelRejects)
{
    MainDlg& d = makeDialog();
    // A dialog's result is Rejected, that is 0, from the start. Setting -1 first proves that
    // Cancel itself sets the result.
    d.setResult(-1);
    click(QDialogButtonBox::Cancel);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_TRUE(d.outputPath().empty());
}

} // namespace
