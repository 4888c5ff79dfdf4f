// The save-as-image form: the path it shows, the type switch, the overwrite question and the
// options of the chosen format.
#include "file_dialogs_fixture.h"

#include "app/dialogs/save_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using vxtest::DialogAnswers;
using vxtest::whenModal;

// Pairs of label and patterns separated by |. Filter indices count from 1 (JPEG 1, TIFF 2, PNG 3)
// with 0 for no type, while the form's typeBox counts from 0, so TIFF is row 1 there. Shown labels
// separate patterns with spaces, not semicolons.
const QString kTypes = QStringLiteral("JPEG (*.jpg)|*.jpg|TIFF (*.tif;*.tiff)|*.tif;*.tiff|PNG (*.png)|*.png");

// The click runs its directly connected slots before it returns, so a caller can inspect the form
// straight afterwards. The form must have a child named buttonBox holding that button, as the
// lookups are not checked.
void press(QDialog* form, QDialogButtonBox::StandardButton which)
{
    form->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which)->click();
}

// Adds the one way these tests drive the dialog: queue an action for the form, then execute it.
class SaveDialogTest : public vxtest::FileDialogsTest {
protected:
    // Runs the form; action acts on it while it is open (it must end it).
    bool run(ISaveDialog& dialog, std::function<void(QDialog*)> action)
    {
        // Has to be set up before Execute, which does not return until the form has ended. The
        // result is true after a save and false after a cancel.
        whenModal<QDialog>([action](QDialog* form) { action(form); });
        return dialog.Execute();
    }
};

TEST_F(SaveDialogTest, ThePathJoinsFolderAndNameWithOneSeparator)
{
    struct Case {
        const char *fileName, *directory, *path;
    };
    // An empty folder must not put a slash in front of the name, and a name that is already
    // absolute ignores the folder.
    const Case cases[] = {
        {"pano", "/x", "/x/pano"},
        {"pano", "/x/", "/x/pano"},
        {"pano", "", "pano"},
        {"/y/full", "/x", "/y/full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName + std::string(" in ") + c.directory);
        ISaveDialog dialog(false); // no types: the path keeps its extension
        dialog.fileName = QString::fromUtf8(c.fileName);
        dialog.directory = QString::fromUtf8(c.directory);
        QString shown;
        // The text has to be read before Cancel, while the form is still open.
        EXPECT_FALSE(run(dialog, [&](QDialog* form) {
            shown = form->findChild<QLineEdit*>(QStringLiteral("filenameEdit"))->text();
            press(form, QDialogButtonBox::Cancel);
        }));
        EXPECT_EQ(shown, QString::fromUtf8(c.path));
        // The form shows the joined path, but cancelling must not write it back: "pano" stays
        // "pano", not "/x/pano".
        EXPECT_EQ(dialog.fileName, QString::fromUtf8(c.fileName)) << "a cancel keeps the name";
    }
}

TEST_F(SaveDialogTest, SwitchingTheTypeReplacesTheExtension)
{
    struct Case {
        const char* fileName;
        int startIndex; // 0: no type current
        const char* saved;
    };
    const Case cases[] = {
        {"/x/pano.jpg", 1, "/x/pano.tif"},
        {"/x/pano", 0, "/x/pano.tif"},
        {"/x.d/pano", 0, "/x.d/pano.tif"}, // a dot in a folder is not an extension
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        ISaveDialog dialog(false);
        dialog.SetFilter(kTypes);
        dialog.fileName = QString::fromUtf8(c.fileName);
        // Index 0 cannot be requested through the setter, which would raise it to 1, so the call
        // is left out to start without a type.
        if (c.startIndex > 0)
            dialog.SetFilterIndex(c.startIndex);
        EXPECT_TRUE(run(dialog, [](QDialog* form) {
            // Row 1 of the box is TIFF, reported afterwards as filter index 2. The first of its
            // two patterns supplies the extension, so pano.jpg becomes pano.tif and not pano.tiff.
            form->findChild<QComboBox*>(QStringLiteral("typeBox"))->setCurrentIndex(1);
            press(form, QDialogButtonBox::Save);
        }));
        EXPECT_EQ(dialog.fileName, QString::fromUtf8(c.saved));
        EXPECT_EQ(dialog.GetFilterIndex(), 2);
        EXPECT_EQ(dialog.selectedFilter, QStringLiteral("TIFF (*.tif *.tiff)"));
    }
}

// Two runs of one dialog object: the second starts from the name the first one saved. The system
// dialog's own question covers exactly the path chosen there, so any later change of that path has
// to bring the form's question back.
TEST_F(SaveDialogTest, OverwriteIsAskedUnlessTheSystemDialogAskedForThatPath)
{
    const QString tif = file("e.tif"), jpg = file("e.jpg");
    ISaveDialog dialog(false);
    dialog.SetFilter(kTypes);
    dialog.fileName = QStringLiteral("new");
    dialog.directory = folder.path();
    dialog.SetFilterIndex(1);

    // Chosen in the system dialog: saved without a question.
    DialogAnswers::saveAs.push_back(tif);
    DialogAnswers::saveAsFilter = QStringLiteral("TIFF (*.tif *.tiff)");
    EXPECT_TRUE(run(dialog, [](QDialog* form) {
        form->findChild<QPushButton*>(QStringLiteral("saveFileButton"))->click();
        press(form, QDialogButtonBox::Save);
    }));
    EXPECT_EQ(dialog.fileName, tif);
    // Recorded boxes add up over both runs, so this must be empty here for the count of one below
    // to belong to the second run.
    EXPECT_TRUE(DialogAnswers::boxes.empty());
    EXPECT_EQ(DialogAnswers::saveProposals, std::vector<QString>{folder.filePath("new")}) << "proposed without .jpg";

    // The type changed afterwards: the path is another file, and the question comes back.
    // No keeps the form open with the path.
    DialogAnswers::saveAs.push_back(tif);
    QString shownAfterNo;
    bool openAfterNo = false;
    EXPECT_FALSE(run(dialog, [&](QDialog* form) {
        form->findChild<QPushButton*>(QStringLiteral("saveFileButton"))->click();
        // Row 0 is JPEG, which turns the chosen e.tif into e.jpg, a path the system dialog never
        // asked about.
        form->findChild<QComboBox*>(QStringLiteral("typeBox"))->setCurrentIndex(0);
        press(form, QDialogButtonBox::Save); // answered No
        // Read directly after the press and before Cancel: a No must leave the form open, and
        // Cancel is then what ends the run.
        openAfterNo = form->isVisible();
        shownAfterNo = form->findChild<QLineEdit*>(QStringLiteral("filenameEdit"))->text();
        press(form, QDialogButtonBox::Cancel);
    }));
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(shownAfterNo, jpg);
    // One question in all: choosing e.tif again raised none, only the switch to e.jpg did.
    ASSERT_EQ(DialogAnswers::boxes.size(), 1u);
    EXPECT_EQ(DialogAnswers::boxes[0].title, QStringLiteral("Hinweis"));
    EXPECT_EQ(DialogAnswers::boxes[0].text, jpg + QString::fromUtf8(" besteht bereits.\nMöchten Sie sie ersetzen?"));
    EXPECT_EQ(dialog.fileName, tif) << "a cancel keeps the last saved name";
}

// A name typed in the system dialog with the extension of another type than the one still
// chosen there: the data written must be what the name says.
TEST_F(SaveDialogTest, ATypedExtensionChoosesItsTypeAndAnUnknownOneGetsTheTypes)
{
    struct Case {
        const char* typed;
        const char* filter; // reported by the system dialog
        const char* saved;
        int index;
    };
    // A known extension outranks the reported filter: a.jpg is JPEG although TIFF was reported.
    // Matching ignores case but keeps the spelling, so b.JPG stays, and so does a second pattern
    // such as .tiff. An unknown extension is replaced by that of the reported type (e.xyz to
    // e.tif), and a missing one is added.
    const Case cases[] = {
        {"a.jpg", "TIFF (*.tif *.tiff)", "a.jpg", 1},
        {"b.JPG", "TIFF (*.tif *.tiff)", "b.JPG", 1},
        {"c.tiff", "JPEG (*.jpg)", "c.tiff", 2},
        {"d.png", "PNG (*.png)", "d.png", 3},
        {"e.xyz", "TIFF (*.tif *.tiff)", "e.tif", 2},
        {"f", "PNG (*.png)", "f.png", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ISaveDialog dialog(false);
        dialog.SetFilter(kTypes);
        dialog.fileName = QStringLiteral("pano");
        dialog.directory = folder.path();
        dialog.SetFilterIndex(2); // TIFF, as the last save left it
        DialogAnswers::saveAs.push_back(folder.filePath(c.typed)); // a new file: no overwrite question
        DialogAnswers::saveAsFilter = QString::fromUtf8(c.filter);
        QString shownType;
        EXPECT_TRUE(run(dialog, [&](QDialog* form) {
            form->findChild<QPushButton*>(QStringLiteral("saveFileButton"))->click();
            // Taken between the system dialog's answer and Save, so it shows that the type box
            // already followed the chosen name.
            shownType = form->findChild<QComboBox*>(QStringLiteral("typeBox"))->currentText();
            press(form, QDialogButtonBox::Save);
        }));
        EXPECT_EQ(dialog.fileName, folder.filePath(c.saved));
        EXPECT_EQ(dialog.GetFilterIndex(), c.index);
        // The type the user saw before saving must be the one reported to the caller.
        EXPECT_EQ(shownType, dialog.selectedFilter);
    }
}

// The name contains a tag and an entity. The question has to start with exactly these characters,
// neither interpreted nor escaped.
TEST_F(SaveDialogTest, ANameWithMarkupIsQuotedAsTyped)
{
    const QString odd = file("<b>x&amp;.jpg");
    ISaveDialog dialog(false);
    dialog.SetFilter(kTypes);
    dialog.SetFilterIndex(1);
    dialog.fileName = odd;
    // Queued before the form runs, because the question appears while Save is being handled. With
    // Yes the save goes through and Execute returns true.
    DialogAnswers::buttons.push_back(QMessageBox::Yes);
    EXPECT_TRUE(run(dialog, [](QDialog* form) { press(form, QDialogButtonBox::Save); }));
    ASSERT_EQ(DialogAnswers::boxes.size(), 1u);
    EXPECT_TRUE(DialogAnswers::boxes[0].text.startsWith(odd));
    EXPECT_EQ(dialog.fileName, odd);
}

TEST_F(SaveDialogTest, FilterIndexClampsBelowAndIgnoresBeyond)
{
    ISaveDialog dialog(false);
    // Without a filter list there is no type, which reads as 0.
    EXPECT_EQ(dialog.GetFilterIndex(), 0);
    dialog.SetFilter(kTypes);
    struct Case {
        int before, set, after;
    };
    // 0 and -1 are raised to 1, while 9 leaves the index as it was. Starting that case from 2
    // separates ignoring from clamping, which would give 3. The last valid index, 3, is accepted.
    const Case cases[] = {{2, 0, 1}, {3, -1, 1}, {2, 9, 2}, {1, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        dialog.SetFilterIndex(c.before);
        dialog.SetFilterIndex(c.set);
        EXPECT_EQ(dialog.GetFilterIndex(), c.after);
    }
    // The index is looked up from the selected label, so a label that is not in the list gives 0.
    dialog.selectedFilter = QStringLiteral("gone");
    EXPECT_EQ(dialog.GetFilterIndex(), 0);
}

TEST_F(SaveDialogTest, AFixedFormatIsTheOneAskedForOptions)
{
    // A recognisable value, looked for again in the records that reach the plug-in.
    cbl::globalConfig.stitch.rawColorProfile = 4;
    ISaveDialog dialog(true);
    // Counts from 0, while the plug-in's entries count from 1, so format 1 must arrive as entry 2
    // whatever type the box shows.
    dialog.formatId = 1;
    dialog.SetFilter(kTypes);
    dialog.SetFilterIndex(1);
    dialog.fileName = folder.filePath("layers");
    // Drops earlier calls, so the counts below cover only this run.
    plugin->calls.clear();
    // Starts as true so that the false expected below can only come from the form.
    bool optionsEnabled = true;
    EXPECT_FALSE(run(dialog, [&](QDialog* form) {
        auto* types = form->findChild<QComboBox*>(QStringLiteral("typeBox"));
        // Moves the type box twice to show that the fixed format, not the selected type, decides
        // which entry is asked.
        types->setCurrentIndex(2);
        types->setCurrentIndex(1);
        optionsEnabled = form->findChild<QPushButton*>(QStringLiteral("optionsButton"))->isEnabled();
        // Called directly because the button is expected to be disabled, and click() on a disabled
        // button does nothing.
        dialog.onOptions_clicked();
        press(form, QDialogButtonBox::Cancel);
    }));
    const std::vector<vxtest::recording::Call> queries = plugin->callsWith(cbl::format::kHasOptions);
    ASSERT_GE(queries.size(), 3u);
    for (const vxtest::recording::Call& q : queries) {
        EXPECT_EQ(q.entry, 2) << "format 1 is the plug-in's second entry";
        EXPECT_EQ(q.record.rawColorProfile, 4) << "the record carries the RAW settings";
    }
    EXPECT_FALSE(optionsEnabled) << "a plug-in that does not answer has no options";
    const std::vector<vxtest::recording::Call> shown = plugin->callsWith(cbl::format::kShowOptions);
    // The two type switches must not open the options; only the explicit request does.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].entry, 2);
}

} // namespace
