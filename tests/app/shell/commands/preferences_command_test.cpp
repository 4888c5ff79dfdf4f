// The preferences command: the dialog as it is set up before it runs, what an accepted dialog
// carries into the documents by their stage, and the dialog's end whatever the answer.
#include "app/dialogs/clickable_label.h"
#include "app/dialogs/prefs_dialog.h"
#include "app/shell/translator.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "tests/app/shell/commands/commands_fixture.h"
#include "tests/app/shell/commands/engine_recorder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

using vxtest::Engine;

// Each test runs with Engine::install() applied after the base set-up, and tear-down undoes the
// test's changes in reverse before the base class cleans up. The tests share one pattern:
// document() builds windows at a chosen stage, PrefsDialog::runHook decides how the dialog ends,
// and the checks read the documents afterwards.
class PreferencesCommand : public vxtest::MainWindowCommands {
protected:
    void SetUp() override
    {
        MainWindowCommands::SetUp();
        Engine::install();
    }
    void TearDown() override
    {
        // The hook is static and some tests store lambdas that capture their locals by reference.
        // Left set, it would be called by a later dialog after those locals are gone.
        PrefsDialog::runHook = nullptr;
        cbl::engineSteps::useRealEngine();
        MainWindowCommands::TearDown();
    }
    // An active multi-row window at stage with images (not blended adaptively, detection
    // not due).
    MDIChildWin* document(int stage, int images = 2)
    {
        MDIChildWin* w = newActiveDocument();
        for (int i = 0; i < images; ++i)
            addImage(w->project->document, 40, 30, 40 * i);
        w->project->status.stitchState = stage;
        // Both flags start false, so a true found after the dialog was written by the command.
        w->project->document->options->panoConfig.adaptive = false;
        multi(w)->redetect = false;
        // This text is a marker: an accepted dialog must clear it, a rejected one must leave it.
        w->project->document->metadata->cameraMake = "earlier camera";
        return w;
    }
    // The cast gives null for a document of another kind and the callers do not check it, so use
    // it with multi-row windows.
    static cbl::PanoramaMultiRow* multi(MDIChildWin* w) { return dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document); }
    static void answer(int result)
    {
        // The result is captured by value because the hook outlives this call.
        PrefsDialog::runHook = [result](PrefsDialog&) { return result; };
    }
};

TEST_F(PreferencesCommand, TheDialogIsSetUpBeforeItRuns)
{
    for (bool tempPage : {false, true}) {
        SCOPED_TRACE(tempPage);
        // The expectations sit inside the hook, so without this flag the test would pass if the
        // dialog were never run.
        bool ran = false;
        PrefsDialog::runHook = [&](PrefsDialog& d) {
            ran = true;
            // The general page is page 0: both openings show it.
            EXPECT_EQ(d.tabWidget->currentWidget(), d.tempSheet);
            EXPECT_EQ(d.tabWidget->currentIndex(), 0);
            EXPECT_EQ(d.catList->currentRow(), 0);
            EXPECT_TRUE(d.langBox->count() >= 1);
            EXPECT_EQ(d.langBox->itemText(0), "automatisch");
            // Entry 0 is the automatic choice and takes the place of the list's own entry 0. Three
            // languages give three items, of which 1 and 2 are compared with the list; an empty
            // list still leaves one item.
            EXPECT_EQ(d.langBox->count(), std::max(1, int(tTranslator::languageList.size())));
            for (int i = 1; i < tTranslator::languageList.size(); ++i)
                EXPECT_EQ(d.langBox->itemText(i), tTranslator::languageList[i].name);
            EXPECT_EQ(d.blendingBox->count(), 2);
            EXPECT_EQ(d.detectionBox->count(), 4);
            EXPECT_EQ(d.detectionBox->itemText(3), QString::fromUtf8("Höchste (langsam)"));
            EXPECT_EQ(d.srPreviewSizeBox->count(), 11);
            EXPECT_EQ(d.srPreviewSizeBox->itemText(0), "1 Megapixel");
            EXPECT_EQ(d.srPreviewSizeBox->itemText(10), QString::fromUtf8("unbeschränkt"));
            EXPECT_FALSE(d.showDialogsBox->isChecked()) << "the group starts folded";
            EXPECT_TRUE(d.showDialogsBox->styleSheet().contains(":/treeBranch/BMPS/png/branchOpenHover.png"));
            EXPECT_TRUE(d.themeLabel->isHidden());
            EXPECT_TRUE(d.themeBox->isHidden());
            EXPECT_EQ(d.camDB, nullptr);
            EXPECT_EQ(d.camGrid->model(), d.camModel);
            EXPECT_EQ(d.camModel->rowCount(), 1);
            EXPECT_EQ(d.camModel->columnCount(), 2);
            EXPECT_TRUE(d.autoStrongDistortionLabel->text().startsWith("Automatisch auf Fischaugen-Linse"));
            EXPECT_EQ(d.autoStrongDistortionLabel->toolTip(), d.autoStrongDistortionLabel->text());
            const QString sheet = d.catList->styleSheet();
            // The mask drops the alpha byte and the padding restores leading zeros: 0x000a0b
            // prints as "a0b", is filled to "000a0b" and becomes "000A0B".
            const QString highlight =
                QString::number(d.palette().color(QPalette::Highlight).rgb() & 0xffffff, 16).rightJustified(6, '0').toUpper();
            EXPECT_TRUE(sheet.contains("background-color: #" + highlight + ";")) << sheet.toStdString();
            return int(QDialog::Rejected);
        };
        window->showPrefsDlg(tempPage);
        EXPECT_TRUE(ran);
    }
}

TEST_F(PreferencesCommand, AcceptedTheDocumentsNotStitchedYetTakeTheSettings)
{
    cbl::globalConfig.stitch.adaptive = 1;
    Engine::redetect = true;
    // The stages cover three cases: 1 takes the settings, 2 keeps its own, and 0 without images
    // takes them too.
    MDIChildWin* loaded = document(1);
    MDIChildWin* aligned = document(2);
    MDIChildWin* empty = document(0, 0);
    // The 3 comes back in the recorded setRegistrationQuality(3), which ties that single call to
    // this document's own setting.
    loaded->project->document->options->panoConfig.detection = 3;
    answer(QDialog::Accepted);
    window->showPrefsDlg(false);
    EXPECT_TRUE(loaded->project->document->options->panoConfig.adaptive);
    EXPECT_TRUE(multi(loaded)->redetect);
    EXPECT_EQ(Engine::count("setRegistrationQuality(3)"), 1);
    EXPECT_FALSE(aligned->project->document->options->panoConfig.adaptive) << "already stitched: kept";
    EXPECT_FALSE(multi(aligned)->redetect);
    EXPECT_TRUE(empty->project->document->options->panoConfig.adaptive);
    // The camera data is cleared at every stage tested, the aligned document included, unlike the
    // stitching settings.
    for (MDIChildWin* w : {loaded, aligned, empty})
        EXPECT_TRUE(w->project->document->metadata->cameraMake.empty()) << "looked up again (no EXIF here)";

    Engine::redetect = false;
    MDIChildWin* unchanged = document(1);
    window->showPrefsDlg(false);
    EXPECT_FALSE(multi(unchanged)->redetect) << "the preset changed nothing";
}

TEST_F(PreferencesCommand, ARejectedDialogChangesNoDocument)
{
    cbl::globalConfig.stitch.adaptive = 1;
    MDIChildWin* w = document(1);
    answer(QDialog::Rejected);
    window->showPrefsDlg(false);
    EXPECT_FALSE(w->project->document->options->panoConfig.adaptive);
    EXPECT_EQ(w->project->document->metadata->cameraMake, "earlier camera");
    // Not one engine step may be recorded, not even one that leaves the document as it was.
    EXPECT_EQ(Engine::calls.size(), 0u);
}

TEST_F(PreferencesCommand, TheDialogIsDeletedWhateverTheAnswer)
{
    for (int result : {int(QDialog::Accepted), int(QDialog::Rejected)}) {
        SCOPED_TRACE(result);
        // A QPointer turns null when its object is destroyed, so it can be asked after the dialog
        // is gone; a plain pointer could not tell.
        QPointer<PrefsDialog> seen;
        bool ran = false;
        PrefsDialog::runHook = [&](PrefsDialog& d) {
            seen = &d;
            ran = true;
            EXPECT_EQ(d.parentWidget(), window.get());
            return result;
        };
        // No events are processed between this call and the check, so the dialog must already be
        // destroyed when the slot returns.
        window->on_actionPreferences_triggered();
        EXPECT_TRUE(ran);
        EXPECT_TRUE(seen.isNull());
    }
}

} // namespace
