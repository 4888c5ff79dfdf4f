// The effects menu's command: the preparation and the parameter dialog of the plug-in, then the
// effect over the rendered panorama with its history record. First with the recording plug-in,
// then with the program's own levels effect and its real dialog.
#include "app/shell/commands/effect_lines.h"
#include "engine/document/editing/effects_host.h"
#include "engine/document/editing/img_history.h"
#include "engine/imaging/editing/pano_image.h"
#include "tests/app/shell/commands/commands_fixture.h"
#include "tests/support/recording_effects_plugin/recording_effects.h"

#include <QDialog>
#include <QLibrary>
#include <QSpinBox>
#include <QTimer>

#include <cstring>

namespace {

using vxtest::effects::State;

// Builds the document and fires the slot for both fixtures below, which differ only in the plug-in
// behind FX. Nothing here waits for a dialog: with the recording plug-in the answers come from its
// state, while the real one needs runLevels to serve the modal loop.
class EffectCommandBase : public vxtest::MainWindowCommands {
protected:
    // An active single-row document with a rendered panorama of w x h in the given pixel type.
    cbl::PanoramaBase* documentWithPanorama(int w, int h, cbl::tPixelType type = cbl::tPixelType::pixRGBA8)
    {
        MDIChildWin* win = newActiveDocument();
        window->modeIndexChanged(1);
        cbl::PanoramaBase* doc = active()->project->document;
        addImage(doc, 40, 30);
        // The document holds the image by raw pointer; a test that takes it away must delete it
        // and null the pointer itself.
        auto* image = new cbl::PanoImage(w, h, type);
        // x counts bytes, not pixels, so an 8 pixel RGBA8 row has 32 of them. Neighbouring bytes
        // differ by 7 and the sum wraps at 256: in row 3, byte 31 is 217 + 39 = 256, stored as 0.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w * image->bytesPerPixel; ++x)
                image->row<unsigned char>(y)[x] = static_cast<unsigned char>((x * 7 + y * 13) & 0xff);
        doc->panoImage = image;
        (void)win;
        return doc;
    }
    static std::vector<unsigned char> pixels(const cbl::PanoImage& image)
    {
        // A deep copy taken row by row, so it stays as it was when the effect later writes into
        // the image. An 8 x 4 RGBA8 image gives 128 bytes.
        std::vector<unsigned char> out;
        for (int y = 0; y < image.height; ++y) {
            const unsigned char* row = image.row<unsigned char>(y);
            out.insert(out.end(), row, row + size_t(image.width) * size_t(image.bytesPerPixel));
        }
        return out;
    }
    // Triggers an effect action carrying data, as the effects menu's entries do.
    void trigger(int data)
    {
        // A local action is enough: the connection is direct within one thread, so the slot has
        // returned before the action is destroyed. Going through a signal also gives the slot a
        // sender to read the data from.
        QAction action(window.get());
        action.setData(data);
        QObject::connect(&action, SIGNAL(triggered()), window.get(), SLOT(effect_triggered()));
        action.trigger();
    }
};

class EffectCommand : public EffectCommandBase {
protected:
    void SetUp() override
    {
        // The base must run first, as the window it makes is passed to the plug-in loader and FX
        // is replaced afterwards.
        EffectCommandBase::SetUp();
        // The recording plug-in in place of the program's.
        delete FX;
        const QString folder = QStringLiteral(VX_BIN_DIR "/testfilters/");
        FX = PFilters::load(folder, window.get(), nullptr).release();
        ASSERT_NE(FX, nullptr);
        // Opens the plug-in's library by file to reach its exported control function, which hands
        // out the state the tests read and set. A failed assertion here ends SetUp, and the test
        // body is then not run.
        library = std::make_unique<QLibrary>(folder + "libfilters.so.1");
        auto control = reinterpret_cast<vxtest::effects::ControlFn>(library->resolve("recordingEffectsControl"));
        ASSERT_NE(control, nullptr);
        state = control();
        // Reset after loading, so the call list starts empty; the test that expects no calls at
        // all depends on it.
        state->reset();
        // Answer 1 accepts both the preparation and the dialog, so a test sets only the answers it
        // wants refused.
        for (auto& e : state->entries) {
            e.prepareAnswer = e.dialogAnswer = 1;
            e.params = {1, 2, 3, 4}; // a parameter block for the history record
        }
    }
    // The commands one entry received, in order. The effect's strips (4) and command 32 are left
    // out, which leaves the preparation (2) and the dialog (1) to compare as a short list.
    std::vector<unsigned> commandsOf(int entry) const
    {
        std::vector<unsigned> out;
        for (const auto& c : state->calls)
            if (c.entry == entry && c.command != 32 && c.command != 4)
                out.push_back(c.command);
        return out;
    }
    // Searches backwards and across all entries. The pointer leads into state->calls, so it must
    // not be used after that list is cleared or grows.
    const vxtest::effects::Call* lastCall(unsigned command) const
    {
        for (auto it = state->calls.rbegin(); it != state->calls.rend(); ++it)
            if (it->command == command)
                return &*it;
        return nullptr;
    }

    std::unique_ptr<QLibrary> library;
    State* state = nullptr;
};

TEST_F(EffectCommand, AcceptedEffectRunsOverTheRenderedPanoramaAndIsLogged)
{
    cbl::PanoramaBase* doc = documentWithPanorama(8, 4);
    const std::vector<unsigned char> before = pixels(*doc->panoImage);
    // Drops the events caused by building the document, so the count of 1711 below belongs to the
    // effect alone.
    events.types.clear();
    trigger(PFilters::kFirstActionCode);

    EXPECT_EQ(commandsOf(1), (std::vector<unsigned>{2, 1}));
    const vxtest::effects::Call* dialog = lastCall(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->entry, 1); // data 1801: position 0
    EXPECT_EQ(dialog->width, 8);
    EXPECT_EQ(dialog->height, 4);
    // The whole image, as the plug-in reads its rectangle.
    EXPECT_EQ((std::vector<int>{dialog->selLeft, dialog->selTop, dialog->selRight, dialog->selBottom}),
              (std::vector<int>{0, 0, 8, 4}));
    EXPECT_EQ(dialog->pixelFlags, 0);
    // While the dialog is open the plug-in can fetch source lines, but has no function for
    // destination lines yet.
    EXPECT_EQ(dialog->record.getSrcLine, &effectimg_get_line);
    EXPECT_EQ(dialog->record.getDstLine, nullptr);
    EXPECT_EQ(dialog->record.cmsContext, doc);
    EXPECT_EQ(dialog->record.parent, window.get());
    EXPECT_NE(dialog->record.progressCb, nullptr);
    EXPECT_NE(lastCall(4), nullptr); // the strips ran

    EXPECT_NE(pixels(*doc->panoImage), before);
    ASSERT_EQ(doc->history.records.size(), 1u);
    EXPECT_EQ(cbl::ImgHistory::kindOf(doc->history.records[0]), cbl::histEffect);
    EXPECT_TRUE(active()->project->status.modified);
    EXPECT_EQ(events.count(1711), 1);
    EXPECT_EQ(effectimg_line_img, nullptr); // no row handed out once the dialog is gone
    // An override cursor left on Qt's stack would stay over the whole application after the
    // command.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(EffectCommand, TheActionsDataChoosesTheEntry)
{
    documentWithPanorama(8, 4);
    // Entries count from 1: code 1801 reaches entry 1, so 1802 must reach entry 2 and leave entry
    // 1 alone.
    trigger(PFilters::kFirstActionCode + 1);
    EXPECT_TRUE(commandsOf(1).empty());
    EXPECT_EQ(commandsOf(2), (std::vector<unsigned>{2, 1}));
}

TEST_F(EffectCommand, SixteenBitPanoramasAreFlagged)
{
    documentWithPanorama(6, 3, cbl::tPixelType::pixRGBA16);
    trigger(PFilters::kFirstActionCode);
    const vxtest::effects::Call* dialog = lastCall(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->pixelFlags, 1);
    // The rectangle stays in pixels at 16 bits too: 6 x 3, whatever the bytes per pixel.
    EXPECT_EQ(dialog->selRight, 6);
    EXPECT_EQ(dialog->selBottom, 3);
}

// Only a dialog answer of exactly 1 runs the effect; 2 counts as a refusal. The unrendered case
// still sees command 2, so the plug-in is prepared before the missing panorama stops the command.
TEST_F(EffectCommand, DeclinedOrCancelledOrUnrenderedChangesNothing)
{
    const struct {
        const char* name;
        int64_t prepare, dialog;
        bool rendered;
        std::vector<unsigned> commands;
    } cases[] = {
        {"preparation declined", 0, 1, true, {2}},
        {"dialog cancelled", 1, 0, true, {2, 1}},
        {"dialog answers 2", 1, 2, true, {2, 1}},
        {"no rendered panorama", 1, 1, false, {2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state->calls.clear();
        // entries is indexed from 0, so element 0 answers for the entry that commandsOf(1) reads.
        state->entries[0].prepareAnswer = c.prepare;
        state->entries[0].dialogAnswer = c.dialog;
        cbl::PanoramaBase* doc = documentWithPanorama(8, 4);
        if (!c.rendered) {
            delete doc->panoImage;
            doc->panoImage = nullptr;
        }
        const std::vector<unsigned char> before = doc->panoImage ? pixels(*doc->panoImage) : std::vector<unsigned char>();
        events.types.clear();
        trigger(PFilters::kFirstActionCode);
        EXPECT_EQ(commandsOf(1), c.commands);
        EXPECT_EQ(lastCall(4), nullptr);
        EXPECT_TRUE(doc->history.records.empty());
        if (doc->panoImage) {
            EXPECT_EQ(pixels(*doc->panoImage), before);
        }
        EXPECT_FALSE(active()->project->status.modified);
        EXPECT_EQ(events.count(1711), 0);
        // Each case makes its own document; closing this one keeps its history and modified flag
        // out of the next.
        active()->close();
        settle();
    }
}

TEST_F(EffectCommand, NothingWithoutAWindowAnUnknownEffectOrASenderThatIsNoAction)
{
    trigger(PFilters::kFirstActionCode); // no window
    // Looks at the raw list rather than commandsOf, so commands 4 and 32 would fail the test as
    // well.
    EXPECT_TRUE(state->calls.empty());
    // With a panorama open, only the code itself can stop the next two triggers: one lies beyond
    // the known effects, one just below the first.
    documentWithPanorama(8, 4);
    trigger(PFilters::kFirstActionCode + 40);
    trigger(PFilters::kFirstActionCode - 1);
    window->effect_triggered(); // called directly: no sender
    EXPECT_TRUE(state->calls.empty());
}

// The program's own plug-in, loaded by the main window's first show, with its levels dialog.
class LevelsEffectCommand : public EffectCommandBase {
protected:
    // Position 4 counted from 0, hence 1805; the dialog's object name ends in the same 4.
    static constexpr int kLevels = PFilters::kFirstActionCode + 4;

    // Finds the entry by its data, not its text. Actions without data read as 0 and cannot match;
    // null means the menu has no levels entry, and the tests then skip.
    QAction* levelsAction() const
    {
        for (QAction* a : window->ui.menuOptimize->actions())
            if (a->data().toInt() == kLevels)
                return a;
        return nullptr;
    }
    // Runs the menu's levels entry; the dialog gets new input points and is accepted or cancelled.
    void runLevels(bool accept)
    {
        // The dialog is modal, so action->trigger() does not return until it closes. The timer
        // fires inside the dialog's own event loop and operates it from there.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || dialog->objectName() != QLatin1String("FXDialog4"))
                return;
            // Stopping first keeps the handler from running again, and tells the check at the end
            // that the dialog was found.
            poll.stop();
            dialog->findChild<QSpinBox*>(QStringLiteral("inLowEdit"))->setValue(60);
            dialog->findChild<QSpinBox*>(QStringLiteral("inHiEdit"))->setValue(180);
            accept ? dialog->accept() : dialog->reject();
        });
        poll.start();
        QAction* action = levelsAction();
        // A fatal assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_FALSE(poll.isActive()) << "the levels dialog did not open";
    }
};

TEST_F(LevelsEffectCommand, AcceptedLevelsChangeThePanoramaAndLogOneRecord)
{
    if (!FX || !levelsAction())
        GTEST_SKIP() << "the program's effects plug-in is not built";
    // Row 0 has values on both sides of the new input points 60 and 180, such as byte 0 with 0 and
    // byte 30 with 210, so the levels have something to change.
    cbl::PanoramaBase* doc = documentWithPanorama(32, 16);
    const std::vector<unsigned char> before = pixels(*doc->panoImage);
    runLevels(true);
    EXPECT_NE(pixels(*doc->panoImage), before);
    ASSERT_EQ(doc->history.records.size(), 1u);
    EXPECT_EQ(cbl::ImgHistory::kindOf(doc->history.records[0]), cbl::histEffect);
    EXPECT_TRUE(active()->project->status.modified);
    EXPECT_EQ(effectimg_line_img, nullptr); // no row handed out once the routine returned
}

TEST_F(LevelsEffectCommand, CancelledLevelsChangeNothing)
{
    if (!FX || !levelsAction())
        GTEST_SKIP() << "the program's effects plug-in is not built";
    cbl::PanoramaBase* doc = documentWithPanorama(32, 16);
    const std::vector<unsigned char> before = pixels(*doc->panoImage);
    // The input points are changed before the cancel too, so unchanged pixels show that the
    // dialog's edits were dropped.
    runLevels(false);
    EXPECT_EQ(pixels(*doc->panoImage), before);
    EXPECT_TRUE(doc->history.records.empty());
    EXPECT_FALSE(active()->project->status.modified);
}

} // namespace
