// The open dialogs: filters, the files chosen, and the RAW question before a RAW import.
#include "file_dialogs_fixture.h"

#include "app/dialogs/open_dialogs.h"
#include "app/dialogs/raw_settings_dialog.h"
#include "app/dialogs/save_dialog.h"

#include <QPushButton>

namespace {

using vxtest::DialogAnswers;
using vxtest::whenModal;

// The text is split at each bar: even positions hold labels, odd positions hold patterns. An empty
// label is dropped, and semicolons inside a label become spaces.
TEST(OpenDialogFilters, LabelsAtEvenPositionsBecomeNameFilters)
{
    struct Case {
        const char* text;
        QStringList expected;
    };
    // In the first text the pieces are the A label, its pattern, an empty label, "text", the B
    // label and its pattern, so positions 0, 2 and 4 give A, nothing and B. In the last text the
    // single label is empty, so the result is empty although a pattern follows it.
    const Case cases[] = {
        {"A (*.a;*.b)|*.a;*.b||text|B (*.c)|*.c", {"A (*.a *.b)", "B (*.c)"}},
        {"A (*.a;*.b)|*.a;*.b||text|B (*.c)", {"A (*.a *.b)", "B (*.c)"}}, // odd count: the last label stays
        {"", {}},
        {"|*.x", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        IOpenDialog open;
        open.SetFilter(QString::fromUtf8(c.text));
        EXPECT_EQ(open.nameFilters, c.expected);
        IOpenProjectDialog project;
        project.SetFilter(QString::fromUtf8(c.text));
        EXPECT_EQ(project.nameFilters, c.expected);
    }
}

// GetFilter returns the labels with their patterns emptied but the bars kept. After the addition
// the text reads A||B||C (*.c)|*.c, which puts A, B and C at positions 0, 2 and 4. Without the
// empty places B would slip to position 1 and be taken for a pattern.
TEST(OpenDialogFilters, SaveListKeepsEmptyPatternsAndTakesTheHostsAppendRule)
{
    ISaveDialog save(false);
    EXPECT_EQ(save.GetFilter(), QString());
    save.SetFilter(QStringLiteral("A|*.a|B|*.b"));
    EXPECT_EQ(save.GetFilter(), QStringLiteral("A||B|"));
    // The host adds a type: the list so far, a separator, the new label and pattern.
    save.SetFilter(save.GetFilter() + QStringLiteral("|C (*.c)|*.c"));
    EXPECT_EQ(save.nameFilters, (QStringList{"A", "B", "C (*.c)"}));
}

class OpenDialogTest : public vxtest::FileDialogsTest {
protected:
    void SetUp() override
    {
        FileDialogsTest::SetUp();
        dialog.directory = folder.path();
        dialog.title = QStringLiteral("Bilder importieren...");
        dialog.SetFilter(QStringLiteral("Alle Dateien (*.*)|*.*"));
    }
    IOpenDialog dialog;
};

TEST_F(OpenDialogTest, SortedFilesAreAppendedAndTheFirstChoiceStaysFirst)
{
    // The files are chosen in the reverse of their sorted order, so the sorted list and the first
    // choice can be told apart below.
    const QString b = file("b.jpg"), a = file("A.jpg");
    DialogAnswers::files.push_back({b, a});
    ASSERT_TRUE(dialog.Execute(nullptr));
    // A sort over the whole vector would move this entry behind the new paths; its place at the
    // front shows that just the appended part is sorted.
    std::vector<std::wstring> files{L"kept"};
    const std::wstring folderOfFirst = dialog.GetFileNames(files);
    EXPECT_EQ(files, (std::vector<std::wstring>{L"kept", a.toStdWString(), b.toStdWString()}));
    EXPECT_EQ(folderOfFirst, (folder.path() + "/").toStdWString());
    EXPECT_EQ(dialog.GetFileName(), b.toStdWString());
    EXPECT_EQ(DialogAnswers::openFolders, std::vector<QString>{folder.path()});
    EXPECT_TRUE(DialogAnswers::boxes.empty()) << "JPEG files raise no RAW question";
}

TEST_F(OpenDialogTest, CancelKeepsTheFilterAndAcceptStoresTheOneInUse)
{
    dialog.selectedFilter = QStringLiteral("before");
    DialogAnswers::files.push_back({}); // cancelled
    EXPECT_FALSE(dialog.Execute(nullptr));
    EXPECT_TRUE(dialog.fileNames.isEmpty());
    EXPECT_EQ(dialog.selectedFilter, QStringLiteral("before"));
    EXPECT_EQ(DialogAnswers::filterSeen, QStringLiteral("before")) << "the last filter is preselected";
    EXPECT_TRUE(reads().empty()) << "no RAW probe after a cancel";

    dialog.multiSelect = false;
    DialogAnswers::files.push_back({file("one.jpg")});
    ASSERT_TRUE(dialog.Execute(nullptr));
    // The test never sets this text, so it must have been taken over from the accepted dialog.
    EXPECT_EQ(dialog.selectedFilter, QStringLiteral("chosen (*.jpg)"));
    EXPECT_EQ(dialog.fileNames.size(), 1);
}

TEST_F(OpenDialogTest, TheRawQuestionIsAskedOnlyForARawFirstFileThatIsThere)
{
    struct Case {
        const char* name;
        QStringList files;
        bool asked;
    };
    const QString jpg = file("a.jpg"), nef = file("b.nef"), missing = folder.filePath("gone.nef");
    // This path exists and ends like a RAW file but is a directory, so neither the suffix nor mere
    // existence is enough to raise the question.
    QDir().mkpath(folder.filePath("folder.nef"));
    const Case cases[] = {
        {"JPEG first, RAW second", {jpg, nef}, false},
        {"missing RAW", {missing, nef}, false},
        {"a folder", {folder.filePath("folder.nef")}, false},
        {"RAW first", {nef, jpg}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogAnswers::boxes.clear();
        DialogAnswers::files.push_back(c.files);
        // An answer is queued for every case though one case alone raises the box. All of them are
        // No, so a left-over answer cannot change a later case.
        DialogAnswers::buttons.push_back(QMessageBox::No);
        const cbl::StitchSettings before = cbl::globalConfig.stitch;
        ASSERT_TRUE(dialog.Execute(nullptr));
        // This has to be an ASSERT: the checks below index the first box and would read past the
        // end of an empty list.
        ASSERT_EQ(DialogAnswers::boxes.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(DialogAnswers::boxes[0].title, QStringLiteral("RAW-Parameter"));
            EXPECT_EQ(DialogAnswers::boxes[0].text,
                      QString::fromUtf8("Möchten Sie die Parameter für den RAW-Import verändern?"));
            EXPECT_EQ(DialogAnswers::boxes[0].defaultButton, QMessageBox::Yes);
        }
        EXPECT_EQ(cbl::globalConfig.stitch.rawBrightness, before.rawBrightness) << "No changes nothing";
    }
}

TEST_F(OpenDialogTest, AnUnreadableRawFileRaisesNoQuestion)
{
    const QString nef = file("locked.nef");
    // The file exists and has a RAW suffix, so the question depends on a format accepting it. Both
    // entries refuse, which leaves no second format to step in.
    plugin->entries[1].loadAnswer = 0; // no format reads it
    plugin->entries[0].loadAnswer = 0;
    DialogAnswers::files.push_back({nef});
    ASSERT_TRUE(dialog.Execute(nullptr));
    EXPECT_TRUE(DialogAnswers::boxes.empty());
}

// The six RAW settings as one comparable row.
std::vector<double> rawRow()
{
    // Brightness is a float widened to double, so an expected row must be widened the same way:
    // double(0.57f) matches, a plain 0.57 does not.
    const cbl::StitchSettings& s = cbl::globalConfig.stitch;
    return {double(s.raw16Bit), double(s.rawCameraWB), double(s.rawAutoWB), double(s.rawBrightness),
            double(s.rawColorProfile), double(s.rawOptionsSet)};
}

void setRaw(int sixteen, int cameraWB, int autoWB, float brightness, int profile, int set)
{
    // The settings are global and outlive a dialog, so a test that compares them fixes the
    // starting values here first. The parameters follow the order of rawRow.
    cbl::StitchSettings& s = cbl::globalConfig.stitch;
    s.raw16Bit = sixteen;
    s.rawCameraWB = cameraWB;
    s.rawAutoWB = autoWB;
    s.rawBrightness = brightness;
    s.rawColorProfile = profile;
    s.rawOptionsSet = set;
}

TEST_F(OpenDialogTest, CancellingTheRawDialogPutsEverySettingBack)
{
    setRaw(0, 0, 0, 0.5f, 4, 0);
    const std::vector<double> before = rawRow();
    DialogAnswers::files.push_back({file("c.nef")});
    DialogAnswers::buttons.push_back(QMessageBox::Yes);
    // The handler must be registered before Execute, which does not return until the modal dialog
    // is closed. Preview and reset have both overwritten the settings by the time of the cancel,
    // so restoring needs the values from before the dialog opened.
    whenModal<RawSettingsDialog>([](RawSettingsDialog* d) {
        d->previewButton->click(); // writes the controls into the settings at once
        d->resetButton->click();   // and so does this
        d->cancelButton->click();
    });
    ASSERT_TRUE(dialog.Execute(nullptr));
    EXPECT_EQ(rawRow(), before);
}

TEST_F(OpenDialogTest, AcceptedRawSettingsReachTheNextLoad)
{
    // Depth, camera white balance, brightness and profile start at values other than those
    // expected after OK, so a setting that is not written back shows up.
    setRaw(1, 1, 1, 1.0f, 1, 1);
    const QString nef = file("d.nef");
    DialogAnswers::files.push_back({nef});
    DialogAnswers::buttons.push_back(QMessageBox::Yes);
    whenModal<RawSettingsDialog>([](RawSettingsDialog* d) {
        d->depthBox->setCurrentIndex(1);
        d->cameraWBBox->setChecked(false);
        d->brightBar->setValue(57);
        d->colorModeBox->setCurrentIndex(2);
        d->okButton->click();
    });
    ASSERT_TRUE(dialog.Execute(nullptr));
    // Depth index 1 gives raw16Bit 0, slider value 57 gives brightness 0.57, and colour mode index
    // 2 gives profile 4. Automatic white balance was not touched and keeps its 1.
    EXPECT_EQ(rawRow(), (std::vector<double>{0, 0, 1, double(0.57f), 4, 1}));

    // The plugin is reset before the load so that the calls from the RAW probe do not mix with it;
    // the entry is set up as a RAW format afterwards.
    plugin->reset();
    plugin->entries[1].filter = "RAW (*.nef)|*.nef";
    plugin->entries[1].isRaw = true;
    cbl::ImageLoadOptions options;
    ASSERT_TRUE(Formats->loadImage(nef.toStdWString(), nullptr, nullptr, nullptr, &options, nullptr, nullptr, true, 0,
                                   nullptr, false));
    const std::vector<vxtest::recording::Call> read = reads();
    ASSERT_FALSE(read.empty());
    // The last read is the one that counts, since a load may call the plugin more than once.
    const cbl::_FormatRecord& r = read.back().record;
    EXPECT_FLOAT_EQ(float(r.rawBrightness), 0.57f);
    EXPECT_EQ(r.rawCameraWB, 0);
    EXPECT_EQ(r.rawAutoWB, 1);
    EXPECT_EQ(r.rawColorProfile, 4);
    EXPECT_EQ(options.rawOptions.sixteenBit, 0) << "8 bits per channel chosen";
}

} // namespace
