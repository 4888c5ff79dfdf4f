// The main window's stitching commands: the questions before a run, the driver's arguments
// per caller, the re-alignment modes, the missing-images question and the bad-match warning.
// The engine steps are recorded, not run.
#include "app/dialogs/editing_dialogs.h"
#include "app/shell/commands/stitch_engine.h"
#include "app/views/preview_renderer.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/features/image_match.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/app/shell/commands/commands_fixture.h"
#include "tests/app/shell/commands/engine_recorder.h"

#include <QCheckBox>
#include <QTabWidget>

#include <deque>
#include <sstream>

namespace {

using vxtest::Engine;
using vxtest::Prompts;

// The answers of the custom-button box, in order; what it was shown.
struct Choices {
    // Taken from the front, one per box. A text that matches no button of the box is used up as
    // well and returns -1, the same result as an empty queue.
    static inline std::deque<QString> answers; // button texts; none left: closed
    static inline std::vector<QString> texts;
    static inline std::vector<QVector<cbl::prompts::ChoiceButton>> buttons;
    // Clears what was recorded and hooks the box in one go. Tests call it again halfway through so
    // that the next box is found at index 0 of texts and buttons once more.
    static void install()
    {
        answers.clear();
        texts.clear();
        buttons.clear();
        cbl::prompts::choice = [](QWidget*, QMessageBox::Icon, const QString&, const QString& text,
                                  const QVector<cbl::prompts::ChoiceButton>& b) {
            // Recorded before the answer is looked up, so a box that ends up closed still counts
            // as shown.
            texts.push_back(text);
            buttons.push_back(b);
            if (answers.empty())
                return -1;
            const QString wanted = answers.front();
            answers.pop_front();
            // The result is the position of the button in b, not its role. With the buttons
            // Wiederholen, Bearbeiten, Fortfahren, the answer "Fortfahren" returns 2.
            for (int i = 0; i < b.size(); ++i)
                if (b[i].text == wanted)
                    return i;
            return -1;
        };
    }
};

// Ties the recorded engine steps and the scripted boxes to a main window. Tests build a window in
// a chosen state, trigger a command of the window and compare the boxes and engine calls that came
// of it, in order.
class StitchCommands : public vxtest::MainWindowCommands {
protected:
    void SetUp() override
    {
        MainWindowCommands::SetUp();
        Engine::install();
        Choices::install();
    }
    void TearDown() override
    {
        // Done here and not in the tests, because a failed ASSERT leaves a test early while
        // TearDown still runs. The base fixture is taken down last, in the reverse order of SetUp.
        cbl::engineSteps::useRealEngine();
        MainWindowCommands::TearDown();
    }
    // An active window of kind (0 single-row, 1 document, 2 multi-row) with images made up.
    MDIChildWin* document(int kind, int images, int stage = 1)
    {
        MDIChildWin* w = newActiveDocument();
        // The kind is not the index passed on: 1 becomes index 2 and 0 becomes index 1. Kind 2
        // keeps the new document as it was made.
        if (kind != 2)
            window->modeIndexChanged(kind == 1 ? 2 : 1);
        for (int i = 0; i < images; ++i)
            addImage(w->project->document, 40, 30, 40 * i);
        // Set after the images are added, so the test starts at exactly this stage whatever adding
        // them did to it.
        w->project->status.stitchState = stage;
        // Drops boxes raised while the window was built, so tests count only those of their own
        // command.
        Prompts::boxes.clear();
        return w;
    }
    // Null for a document that is not multi-row, so use it and aligned() only on windows made with
    // kind 2.
    static cbl::PanoramaMultiRow* multi(MDIChildWin* w) { return dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document); }
    // connected of the images joined, and a largest set with this error.
    static void aligned(MDIChildWin* w, int connected, double error, int stage = 10)
    {
        cbl::PanoramaMultiRow* doc = multi(w);
        // The first images of the list count as joined: 7 of 10 leaves images 7, 8 and 9
        // unmatched. connected must not exceed the number of images, or the range runs past the
        // end.
        doc->connectedImages.assign(doc->images.begin(), doc->images.begin() + connected);
        auto* set = new cbl::VXMatching::PairSet(1);
        set->count = 1;
        set->rms = error;
        doc->imageMatch->sets.push_back(set);
        // Replaces the stage given to document(). The default 10 is for tests that re-align; tests
        // of a first run pass 1.
        w->project->status.stitchState = stage;
        cbl::PanoramaOptions& o = w->project->options;
        // Keeps the presets question out of the way. With autoOptimize off, the tests expect the
        // partial stitch to call the driver as stitchMultirow(1,0,0,0).
        o.presetsConfirmed = true;
        o.autoOptimize = false;
        o.exposureMode = 0;
        o.whiteBalanceAutoCorrect = false;
    }
    // Comparing the whole list checks the number and the order of the boxes together with their
    // wording.
    static std::vector<QString> boxTexts()
    {
        std::vector<QString> out;
        for (const vxtest::Box& b : Prompts::boxes)
            out.push_back(b.text);
        return out;
    }
    static void addFocal(cbl::InputImage* image, uint32_t mm)
    {
        image->metadata.exif = new cbl::ExifInfo;
        // EXIF stores a focal length as a fraction, numerator first: 18 mm is passed as 18/1,
        // along with the text "18".
        const uint32_t raw[6] = {mm, 1, 0, 0, 0, 0};
        image->metadata.exif->addExifTag(37386, "FocalLength", std::to_string(mm).c_str(), raw);
    }
};

// Compared in full with the box text, so a change of wording in the program has to be made here
// too. The single-row question also names the horizon, the multi-row one only the focal length.
const QString kPresetsSingle = QString::fromUtf8("Keine Vorgaben für Brennweite und Horizont eingestellt! Jetzt einstellen?");
const QString kPresetsMulti = QString::fromUtf8("Keine Vorgaben für die Brennweite eingestellt! Jetzt einstellen?");
const QString kOneImage = QString::fromUtf8("Ein Panorama muss aus mindestens zwei Bildern bestehen. Trotzdem fortfahren?");

// Each row gets a window of its own, runs one of the two stitch commands and checks the question,
// the engine call and, after a Yes to the presets, where the toolbox was sent.
TEST_F(StitchCommands, TheQuestionsBeforeASingleRowRun)
{
    struct Case {
        const char* what;
        bool full360;
        int images, stage;
        bool confirmed;
        QMessageBox::StandardButton answer;
        QString question; // "" none
        bool runs;
        int toolboxAction;  // after Yes to the presets, else -1
    };
    // Each row expects one question at most: a single image is asked about instead of the presets,
    // and only at stage 1, since the same image at stage 2 runs unasked. An empty document is not
    // stopped either.
    const Case cases[] = {
        {"presets, Yes", false, 2, 1, false, QMessageBox::Yes, kPresetsSingle, false, 1},
        {"presets, Yes, 360", true, 2, 1, false, QMessageBox::Yes, kPresetsSingle, false, 4},
        {"presets, No", false, 3, 1, false, QMessageBox::No, kPresetsSingle, true, -1},
        {"presets confirmed", false, 3, 1, true, QMessageBox::Yes, "", true, -1},
        {"one image, No", false, 1, 1, false, QMessageBox::No, kOneImage, false, -1},
        {"one image, Yes", true, 1, 1, false, QMessageBox::Yes, kOneImage, true, -1},
        {"one image after a stitch", false, 1, 2, false, QMessageBox::No, "", true, -1},
        {"no images", false, 0, 0, false, QMessageBox::No, "", true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MDIChildWin* w = document(0, c.images, c.stage);
        cbl::PanoramaOptions& o = w->project->options;
        o.presetsConfirmed = c.confirmed;
        Engine::calls.clear();
        // The toolbox is not part of the window made for the row. Without this reset, mode 2 left
        // by an earlier row could satisfy the checks below.
        Toolbox->SetMode(cbl::tPanoEditMode(-1), taNone);
        Toolbox->focalTool->stitchPending = false;
        Prompts::boxAnswer = c.answer;
        c.full360 ? window->on_actionStitch360_triggered() : window->on_actionStitchPartial_triggered();
        EXPECT_EQ(boxTexts(), c.question.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.question});
        // Compared as a whole list, so a second call would fail too. The argument is 1 for the 360
        // command and 0 for the partial one.
        EXPECT_EQ(Engine::calls, c.runs ? std::vector<std::string>{c.full360 ? "stitchSingleRow(1)" : "stitchSingleRow(0)"}
                                        : std::vector<std::string>{});
        // Yes opens the presets instead of stitching: the command ends with no engine call and the
        // focal tool is left with a stitch pending.
        if (c.toolboxAction >= 0) {
            EXPECT_EQ(Toolbox->mode, 2);
            EXPECT_EQ(Toolbox->action, c.toolboxAction);
            EXPECT_TRUE(Toolbox->focalTool->stitchPending);
            EXPECT_EQ(w->project->editor->mode, cbl::tPanoEditMode(2)); // the presets
            EXPECT_TRUE(o.presetsConfirmed);
            // Not asked again: the next command runs.
            Prompts::boxes.clear();
            // The partial command is used after the 360 row too, so the call counted is
            // stitchSingleRow(0) in both. Nothing ran before it in this row, hence exactly 1.
            window->on_actionStitchPartial_triggered();
            EXPECT_TRUE(Prompts::boxes.empty());
            EXPECT_EQ(Engine::count("stitchSingleRow(0)"), 1);
        }
        // Holds for rows that began unconfirmed as well: after a No to the presets, running is
        // enough to mark them confirmed.
        if (c.runs) {
            EXPECT_TRUE(o.presetsConfirmed);
        }
    }
}

TEST_F(StitchCommands, Stitch360IsForSingleRowPanoramasOnly)
{
    for (int kind : {1, 2}) {
        MDIChildWin* w = document(kind, 3);
        window->on_actionStitch360_triggered();
        EXPECT_TRUE(Prompts::boxes.empty());
        EXPECT_TRUE(Engine::calls.empty());
        // Still false, so the command gave up before it reached the presets and a later partial
        // stitch can still ask about them.
        EXPECT_FALSE(w->project->options.presetsConfirmed);
    }
    // A document needs no presets; the partial stitch runs it at once.
    document(1, 3);
    window->on_actionStitchPartial_triggered();
    EXPECT_TRUE(Prompts::boxes.empty());
    EXPECT_EQ(Engine::calls, std::vector<std::string>{"stitchSingleRow(0)"});
}

TEST_F(StitchCommands, AFailedSingleRowRunFallsBackToTheImageSelection)
{
    MDIChildWin* w = document(0, 2);
    w->project->options.presetsConfirmed = true;
    // Starts in mode 0, so that mode 1 afterwards can only come from the failed run.
    w->project->editor->mode = cbl::tPanoEditMode(0);
    Engine::singleRowDone = false;
    w->renderer->tooltip.active = true;
    window->on_actionStitchPartial_triggered();
    EXPECT_EQ(w->project->editor->mode, cbl::tPanoEditMode(1));
    EXPECT_EQ(w->project->editor->current, 0);
    EXPECT_TRUE(w->renderer->tooltip.active);
    // The look at the temporary space comes before the run, so it stays marked although the run
    // failed.
    EXPECT_TRUE(w->tempSpaceChecked);
}

// A full temporary disk, and the user asking to choose another folder.
struct Space {
    // Counts the questions over the whole test. It has to stay at 1 through the second run and the
    // second window.
    static inline int asked = 0;
    static int64_t none(const std::wstring&) { return 0; }
    static int yes(QWidget*, const QString&, const QString&, const QString&, int, int)
    {
        ++asked;
        return QMessageBox::Yes;
    }
};

TEST_F(StitchCommands, TheTemporarySpaceIsLookedAtOncePerWindowBeforeTheFirstRun)
{
    // Both hooks are static members shared by all windows, so they are kept here and put back at
    // the end for the tests that follow.
    const auto savedFree = MDIChildWin::freeSpace;
    const auto savedAsk = MDIChildWin::askSpace;
    MDIChildWin::freeSpace = Space::none;
    MDIChildWin::askSpace = Space::yes;
    MDIChildWin* w = document(0, 2);
    w->project->options.presetsConfirmed = true;
    // Only the increase is checked, as the counter may not start at zero.
    const int prefs = window->prefsRequests;
    window->on_actionStitchPartial_triggered();
    window->on_actionStitchPartial_triggered();
    EXPECT_EQ(Space::asked, 1);
    EXPECT_EQ(window->prefsRequests, prefs + 1);
    // Already stitched: only marked as looked at.
    MDIChildWin* later = document(0, 2, 2);
    later->project->options.presetsConfirmed = true;
    window->on_actionStitchPartial_triggered();
    EXPECT_EQ(Space::asked, 1);
    EXPECT_TRUE(later->tempSpaceChecked);
    // Two runs of the first window and one of the later one. Asking for another folder does not
    // hold back the run that led to the question.
    EXPECT_EQ(Engine::count("stitchSingleRow(0)"), 3);
    MDIChildWin::freeSpace = savedFree;
    MDIChildWin::askSpace = savedAsk;
}

TEST_F(StitchCommands, ShortFocalLengthsMeanAFisheyeWhenThePresetsAreDeclined)
{
    cbl::globalConfig.stitch.autoStrongDistortion = true;
    struct Case {
        double focal;
        int lens;
    };
    // The values sit on both sides of the two limits: below 14 gives lens 4, from 14 to below 16
    // gives lens 3, and 16 leaves the lens alone. So 13.5 gives 4, 14.0 gives 3, 15.99 gives 3.
    for (const Case& c : {Case{12.0, 4}, Case{13.5, 4}, Case{14.0, 3}, Case{15.99, 3}, Case{16.0, 1}}) {
        SCOPED_TRACE(c.focal);
        MDIChildWin* w = document(2, 2);
        cbl::PanoramaOptions& o = w->project->options;
        // Starts as 1, so the 1 expected for a focal length of 16 means unchanged.
        o.lensKind = 1;
        o.panoConfig.manualFocalLength = c.focal;
        // The lens is chosen from the focal length on the way past a declined presets question,
        // which also marks the presets as confirmed.
        Prompts::boxAnswer = QMessageBox::No;
        window->on_actionStitchPartial_triggered();
        EXPECT_EQ(boxTexts(), std::vector<QString>{kPresetsMulti});
        EXPECT_EQ(o.lensKind, c.lens);
        EXPECT_TRUE(o.presetsConfirmed);
    }
}

TEST_F(StitchCommands, UnequalFocalLengthsAreAskedAbout)
{
    struct Case {
        std::vector<uint32_t> focal; // 0: no EXIF
        bool asked;
    };
    // Small differences pass: 18, 20 and 22 are not asked about, while 18, 18 and 24 are. One
    // image without EXIF is enough to skip the question, even with 18 and 24 beside it.
    for (const Case& c : {Case{{18, 18, 24}, true}, Case{{18, 20, 22}, false}, Case{{18, 0, 24}, false}}) {
        MDIChildWin* w = document(0, 3);
        w->project->options.presetsConfirmed = true;
        for (size_t i = 0; i < c.focal.size(); ++i)
            if (c.focal[i])
                addFocal(w->project->document->images[i], c.focal[i]);
        Prompts::boxAnswer = QMessageBox::No;
        Engine::calls.clear();
        // True means the run may go on. With No as the answer it is false exactly when the
        // question was put.
        EXPECT_EQ(VexoraQT::EqualFocalLengthCheck(w), !c.asked);
        EXPECT_EQ(Prompts::boxes.size(), c.asked ? 1u : 0u);
        window->on_actionStitchPartial_triggered();
        EXPECT_EQ(Engine::calls.empty(), c.asked);
        if (c.asked) {
            EXPECT_TRUE(Prompts::boxes[0].text.startsWith("Die Bilder wurden offenbar mit unterschiedlicher Brennweite"));
            // Only a Yes is kept, in focalCheckAnswered. The call after it returns true without a
            // box, which is why the boxes are cleared in between.
            Prompts::boxAnswer = QMessageBox::Yes;
            EXPECT_TRUE(VexoraQT::EqualFocalLengthCheck(w));
            EXPECT_TRUE(w->project->options.focalCheckAnswered);
            Prompts::boxes.clear();
            EXPECT_TRUE(VexoraQT::EqualFocalLengthCheck(w));
            EXPECT_TRUE(Prompts::boxes.empty());
        }
    }
}

TEST_F(StitchCommands, TheDriverFlagsFollowTheLensAndTheOptimiseModes)
{
    struct Case {
        int lens;
        bool autoOptimize;
        int modeR, modeF;
        std::string call;
    };
    // The second flag follows autoOptimize. The third needs autoOptimize and either lens 3 or
    // modeR 1: lens 1 with modeR 0 gives 0, and the last row gives 0 despite modeR 1 because
    // autoOptimize is off.
    for (const Case& c : {Case{3, true, 0, 1, "stitchMultirow(1,1,1,0)"}, Case{1, true, 0, 1, "stitchMultirow(1,1,0,0)"},
                          Case{1, true, 1, 0, "stitchMultirow(1,1,1,0)"}, Case{4, false, 1, 1, "stitchMultirow(1,0,0,0)"}}) {
        SCOPED_TRACE(c.call);
        MDIChildWin* w = document(2, 2);
        cbl::PanoramaOptions& o = w->project->options;
        o.presetsConfirmed = true;
        o.lensKind = c.lens;
        o.autoOptimize = c.autoOptimize;
        o.optimizeModeR = int8_t(c.modeR);
        o.optimizeModeF = int8_t(c.modeF);
        Engine::calls.clear();
        window->on_actionStitchPartial_triggered();
        EXPECT_EQ(Engine::calls, std::vector<std::string>{c.call});
        EXPECT_EQ(w->DisplayModeTab->currentWidget(), w->View2DTab);
    }
}

TEST_F(StitchCommands, ReAlignmentModes)
{
    // Mode 2: detection again from stage 2 with the chosen focal search.
    MDIChildWin* w = document(2, 3);
    aligned(w, 3, 0.5);
    w->project->options.focalSearchChosen = 2;
    window->RealignMultirowPano(cbl::alignFromStart);
    EXPECT_EQ(Engine::calls, std::vector<std::string>{"stitchMultirow(1,1,1,0)"});
    // The window was at stage 10, so the 2 seen by the driver shows that the re-alignment lowers
    // the stage before it calls the driver.
    EXPECT_EQ(Engine::stagesAtDriver, std::vector<int>{2});
    EXPECT_EQ(w->project->options.panoConfig.focalMode, 2);

    // Mode 1: new links, two joint adjustments, the guided renewal only below an error of 1.5
    // and a renewal from scratch of every pair it did not renew.
    for (double error : {1.49, 1.5}) {
        SCOPED_TRACE(error);
        MDIChildWin* d = document(2, 3);
        aligned(d, 3, error);
        cbl::PanoramaMultiRow* doc = multi(d);
        // The recorded steps need only the number of pairs, so two null entries are enough here.
        doc->imageMatch->pairs.assign(2, nullptr);
        Engine::calls.clear();
        Engine::newLinks = 1;
        // One flag per pair: the guided renewal reports pair 0 as renewed and pair 1 as not.
        Engine::renewed = {1, 0};
        window->RealignMultirowPano(cbl::alignNewLinks);
        // Takes the null entries out again before anything else can use the document.
        doc->imageMatch->pairs.clear();
        std::vector<std::string> expected{"addMissingLinks", "createSets", "updateConnectedImages(0)",
                                          "optimizeBundleAdjust(1)", "createSets"};
        // At 1.49 the guided renewal runs and covers pair 0, leaving only pair 1 to be renewed
        // from scratch. At 1.5 it is skipped, so pairs 0 and 1 are both renewed from scratch. The
        // order of the pushes is the order of calls expected.
        if (error < 1.5)
            expected.push_back("geometricRearrange");
        if (error >= 1.5)
            expected.push_back("rearrangeControlPoints(0)");
        expected.push_back("rearrangeControlPoints(1)");
        for (const char* s : {"optimizeBundleAdjust(1)", "levelPanorama", "exposureCorrection(0,0)", "sizeUpdate"})
            expected.push_back(s);
        EXPECT_EQ(Engine::calls, expected);
        EXPECT_EQ(d->project->status.stitchState, 3);
    }

    // Mode 0: one adjustment from the current orientations.
    MDIChildWin* z = document(2, 3);
    aligned(z, 3, 0.5);
    Engine::calls.clear();
    window->RealignMultirowPano(cbl::alignBundleOnly);
    EXPECT_EQ(Engine::calls, (std::vector<std::string>{"optimizeBundleAdjust(0)", "levelPanorama",
                                                       "exposureCorrection(0,0)", "sizeUpdate"}));
    // Past the exposure correction (stage 10): only the size.
    Engine::calls.clear();
    // Set again because a re-alignment changes the stage, as the stage 3 after mode 1 shows.
    z->project->status.stitchState = 10;
    window->AlignMultiRowPano(false, true, false, false, 0, 0, true, cbl::alignBundleOnly);
    EXPECT_EQ(Engine::calls, std::vector<std::string>{"sizeUpdate"});
}

TEST_F(StitchCommands, UnmatchedImagesOfferARepetitionTheEditorOrTheMetadata)
{
    MDIChildWin* w = document(2, 10);
    // 7 of 10 joined gives the "3 von 10" in the question. The error of 0.5 is low enough to keep
    // the bad-match warning away.
    aligned(w, 7, 0.5, 1);
    cbl::PanoramaOptions& o = w->project->options;
    o.panoConfig.detection = 1;
    // One answer per round: the repetition finds the same 3 images unmatched and asks again, and
    // the second answer ends it.
    Choices::answers = {"Wiederholen", "Fortfahren"};
    Engine::redetect = true;
    window->on_actionStitchPartial_triggered();
    // An ASSERT, since the lines below index into the lists and must not run when a box is
    // missing.
    ASSERT_EQ(Choices::texts.size(), 2u);
    EXPECT_TRUE(Choices::texts[0].contains(QString::fromUtf8("Für 3 von 10 Bildern wurde keine Zuordnung gefunden!")));
    EXPECT_TRUE(Choices::texts[0].contains("a) Die Ausrichtung mit aufwändigerer Erkennung wiederholen"));
    ASSERT_EQ(Choices::buttons[0].size(), 3);
    EXPECT_EQ(Choices::buttons[0][0].text, "Wiederholen");
    EXPECT_EQ(Choices::buttons[0][0].role, QMessageBox::YesRole);
    EXPECT_EQ(Choices::buttons[0][1].text, "Bearbeiten");
    EXPECT_EQ(Choices::buttons[0][1].role, QMessageBox::NoRole);
    EXPECT_EQ(Choices::buttons[0][2].text, "Fortfahren");
    EXPECT_EQ(Choices::buttons[0][2].role, QMessageBox::ApplyRole);
    // The repetition: stage 2, quality 2, detection again.
    EXPECT_EQ(Engine::stagesAtDriver, (std::vector<int>{1, 2}));
    EXPECT_EQ(Engine::qualityAtDriver, (std::vector<int>{1, 2}));
    EXPECT_EQ(Engine::count("setRegistrationQuality(2)"), 1);
    EXPECT_TRUE(multi(w)->redetect);
    // The repetition raises the chosen detection by one step, from 1 to 2, and leaves it raised in
    // the options.
    EXPECT_EQ(o.panoConfig.detection, 2);

    // The most thorough detection: no repetition offered.
    Choices::install();
    o.panoConfig.detection = 3;
    w->project->status.stitchState = 1;
    window->on_actionStitchPartial_triggered();
    ASSERT_EQ(Choices::buttons.size(), 1u);
    // Roles go by position and not by button: Bearbeiten has NoRole beside Wiederholen but YesRole
    // here, where it comes first. Code that reads the result must allow for the buttons offered.
    ASSERT_EQ(Choices::buttons[0].size(), 2);
    EXPECT_EQ(Choices::buttons[0][0].text, "Bearbeiten");
    EXPECT_EQ(Choices::buttons[0][0].role, QMessageBox::YesRole);
    EXPECT_EQ(Choices::buttons[0][1].text, "Fortfahren");
    EXPECT_EQ(Choices::buttons[0][1].role, QMessageBox::NoRole);

    // With metadata: its button first, and it places the images.
    Choices::install();
    Engine::metadata = true;
    Engine::calls.clear();
    o.panoConfig.detection = 1;
    w->project->status.stitchState = 1;
    Choices::answers = {"Metadaten nutzen"};
    // The recorded driver leaves the window at this stage. At 5 the exposure correction follows
    // the placing; at 10, in the next block, only the size update does.
    Engine::stageAfterDriver = 5; // aligned, the exposure correction still to come
    window->on_actionStitchPartial_triggered();
    ASSERT_EQ(Choices::buttons.size(), 1u);
    ASSERT_EQ(Choices::buttons[0].size(), 4);
    EXPECT_EQ(Choices::buttons[0][0].text, "Metadaten nutzen");
    EXPECT_EQ(Choices::buttons[0][0].role, QMessageBox::ActionRole);
    // The text lists the metadata as its third choice although the button stands first, so the
    // letters do not give the button index.
    EXPECT_TRUE(Choices::texts[0].contains("c) Die fehlenden Bilder anhand ihrer Metadaten platzieren"));
    EXPECT_EQ(Engine::calls, (std::vector<std::string>{"stitchMultirow(1,0,0,0)", "placeFromMetadata",
                                                      "exposureCorrection(0,0)", "sizeUpdate"}));
    // After a full run the exposure is corrected already.
    Choices::install();
    Engine::calls.clear();
    Engine::stageAfterDriver = 10;
    w->project->status.stitchState = 1;
    Choices::answers = {"Metadaten nutzen"};
    window->on_actionStitchPartial_triggered();
    EXPECT_EQ(Engine::calls, (std::vector<std::string>{"stitchMultirow(1,0,0,0)", "placeFromMetadata", "sizeUpdate"}));
}

TEST_F(StitchCommands, EditingTheUnmatchedImagesOpensTheControlPointEditor)
{
    MDIChildWin* w = document(2, 4);
    aligned(w, 2, 0.5, 1);
    w->project->editor->current = 3;
    std::vector<std::pair<int, int>> opened;
    // Takes the place of showing the dialog and notes the two images it was opened for. It refers
    // to the local list, so it must not outlive this test.
    KeypointEditorDialog::runHook = [&](KeypointEditorDialog& d) {
        opened.push_back({d.first, d.second});
        return int(QDialog::Rejected);
    };
    Choices::answers = {"Bearbeiten"};
    window->on_actionStitchPartial_triggered();
    // Removed before the first ASSERT, which could otherwise leave the test with the hook still
    // pointing at a list that is gone.
    KeypointEditorDialog::runHook = nullptr;
    ASSERT_EQ(opened.size(), 1u);
    // -1 as the second image: the editor was opened for one unmatched image, without a partner.
    EXPECT_EQ(opened[0].second, -1);
    // The editor's own run after it closed is quiet: no second question.
    EXPECT_EQ(Choices::texts.size(), 1u);
    // The run follows even though the editor closed with Rejected. Its first flag is 0, where the
    // command's own run has 1.
    EXPECT_EQ(Engine::count("stitchMultirow(0,0,0,0)"), 1);
}

TEST_F(StitchCommands, NoMissingImagesQuestionAfterARealignQuietOrFromAnEditMode)
{
    MDIChildWin* w = document(2, 10);
    // Both messages are due by the numbers, with 3 of 10 images unmatched and an error just above
    // 3, so a missing one is down to how the run was started.
    aligned(w, 7, 3.01, 1);
    // Quiet (the editor's run): neither the question nor the warning.
    window->AlignMultiRowPano(true, true, false, false, 0, 0, false, cbl::alignNewLinks);
    EXPECT_TRUE(Choices::texts.empty());
    EXPECT_TRUE(Prompts::boxes.empty());
    // A re-alignment: no question, but the warning.
    window->RealignMultirowPano(cbl::alignBundleOnly);
    EXPECT_TRUE(Choices::texts.empty());
    ASSERT_EQ(Prompts::boxes.size(), 1u);
    EXPECT_EQ(Prompts::boxes[0].title, QStringLiteral("Achtung"));
    EXPECT_TRUE(Prompts::boxes[0].text.startsWith(QString::fromUtf8("Die Bilder im Panorama stimmen nur schlecht")));
    EXPECT_EQ(w->DisplayModeTab->currentWidget(), w->InputImagesTab); // keepView false only in stitch partial
    // From the presets mode: no question.
    Prompts::boxes.clear();
    // Mode 2 is the presets mode. Starting from it drops only the question about unmatched images;
    // the bad-match warning still comes, which is the one box counted below.
    w->project->editor->mode = cbl::tPanoEditMode(2);
    w->project->status.stitchState = 1;
    window->on_actionStitchPartial_triggered();
    EXPECT_TRUE(Choices::texts.empty());
    EXPECT_EQ(Prompts::boxes.size(), 1u);
    EXPECT_EQ(w->DisplayModeTab->currentWidget(), w->InputImagesTab);
}

TEST_F(StitchCommands, ABadMatchIsAnErrorAbove3)
{
    // The limit itself still passes: 3.0 gives no box and ends in the 2D view, 3.01 gives one and
    // ends at the input images. With all 3 images joined, no other question gets in between.
    for (double error : {3.0, 3.01}) {
        MDIChildWin* w = document(2, 3);
        aligned(w, 3, error, 1);
        window->on_actionStitchPartial_triggered();
        EXPECT_EQ(Prompts::boxes.size(), error > 3.0 ? 1u : 0u) << error;
        EXPECT_EQ(w->DisplayModeTab->currentWidget(), error > 3.0 ? w->InputImagesTab : w->View2DTab);
    }
}

TEST_F(StitchCommands, RenderAndRealignOfARenderedPanoramaAskFirst)
{
    MDIChildWin* w = document(2, 3);
    aligned(w, 3, 0.5, 12);
    Prompts::boxAnswer = QMessageBox::No;
    window->RealignMultirowPano(cbl::alignBundleOnly);
    window->on_actionRender_triggered();
    // One box from each command. The No leaves the stage at 12 and keeps the editor out of the
    // render mode.
    EXPECT_EQ(Prompts::boxes.size(), 2u);
    EXPECT_EQ(Prompts::boxes[0].title, QStringLiteral("Hinweis"));
    EXPECT_TRUE(Engine::calls.empty());
    EXPECT_EQ(w->project->status.stitchState, 12);
    EXPECT_NE(w->project->editor->mode, cbl::tPanoEditMode(5));

    // Going on: the render mode (a single-row document; its steps are stand-ins).
    MDIChildWin* s = document(0, 3, 12);
    Prompts::boxAnswer = QMessageBox::Yes;
    window->on_actionRender_triggered();
    // One box and not three, because document() cleared the two from the first half.
    EXPECT_EQ(Prompts::boxes.size(), 1u);
    EXPECT_EQ(s->project->editor->mode, cbl::tPanoEditMode(5));
}

} // namespace

namespace {

// Three documents in one window: aligning the third keeps it in front while the progress runs
// and afterwards, whichever kind it is.
TEST_F(StitchCommands, AligningADocumentKeepsItInFront)
{
    // Multi-row first, then single-row, as the two go through different engine steps; both are
    // replaced below.
    for (int kind : {2, 0}) {
        SCOPED_TRACE(kind);
        window->mdiArea->closeAllSubWindows();
        settle();
        newActiveDocument(L"Neues Panorama 1");
        newActiveDocument(L"Neues Panorama 2");
        MDIChildWin* third = document(kind, 3);
        third->project->options.presetsConfirmed = true;
        third->project->options.autoOptimize = false;
        ASSERT_EQ(active(), third);
        static MDIChildWin* inFrontDuring = nullptr;
        // The initialiser of a static runs only once, so the second pass needs this reset or it
        // would start with the window of the first.
        inFrontDuring = nullptr;
        auto* area = static_cast<MyMDIArea*>(window->mdiArea);
        static MyMDIArea* shownArea = nullptr;
        shownArea = area;
        // Pending events are handled first, so a change of the active window that is still queued
        // takes effect before the front window is read.
        const auto record = [] {
            QCoreApplication::processEvents();
            inFrontDuring = dynamic_cast<MDIChildWin*>(shownArea->activeSubWindow());
        };
        // Static, like the two pointers above, so the engine steps below can reach it without
        // capturing anything.
        static std::function<void()> during;
        during = record;
        // Replaces the recorded step, so Engine::calls does not serve this test. Setting stage 10
        // leaves the document as a finished run would.
        cbl::engineSteps::steps.stitchMultirow = [](cbl::PanoramaMultiRow& d, bool, bool, bool, bool) {
            during();
            d.status->stitchState = 10;
        };
        cbl::engineSteps::steps.stitchSingleRow = [](cbl::singlerow::PanoramaSingleRow&, bool) {
            during();
            return true;
        };
        window->on_actionStitchPartial_triggered();
        // Lets activations queued by the end of the run happen, so the last check sees the final
        // order of the windows.
        QCoreApplication::processEvents();
        EXPECT_EQ(inFrontDuring, third) << "while the progress runs";
        EXPECT_EQ(active(), third) << "afterwards";
        // The next pass closes these windows, and none of them should then be marked as having
        // unsaved changes. A window without a project is passed over.
        for (MDIChildWin* w : documents())
            if (w->project)
                w->project->status.modified = false;
    }
}

} // namespace
