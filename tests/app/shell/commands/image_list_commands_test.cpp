// The image-list commands: reversing the order (whole list or the selected images), the
// current image following its image, the camera looked up for a new first image; select all.
#include "app/imagemanager/image_manage_widget.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "tests/app/shell/commands/commands_fixture.h"
#include "tests/app/shell/commands/engine_recorder.h"

#include <QTest>

namespace {

using vxtest::Engine;

// Runs the main window's order and selection commands on a five-image document while the engine
// steps are recorded instead of carried out. document() builds the images and presets the stage,
// the modified flag and the camera name; order() reads the result back as a string such as
// "EDCBA". The reordering tests empty the fixture's event list just before they trigger the
// command, so that building the document does not count.
class ImageListCommands : public vxtest::MainWindowCommands {
protected:
    void SetUp() override
    {
        MainWindowCommands::SetUp();
        Engine::install();
    }
    void TearDown() override
    {
        // Undoes Engine::install(), so that a later test does not inherit the recorder.
        cbl::engineSteps::useRealEngine();
        MainWindowCommands::TearDown();
    }
    // Images named A to E, those in selected marked.
    MDIChildWin* document(const std::string& selected, int stage = 1)
    {
        MDIChildWin* w = newActiveDocument();
        for (char c : std::string("ABCDE")) {
            addImage(w->project->document, 40, 30, 0, 0, std::wstring(1, wchar_t(c)).c_str());
            // "BDE" marks the positions 1, 3 and 4. An empty string marks nothing, which the
            // reverse command takes as the whole list.
            w->project->document->images.back()->selected = selected.find(c) != std::string::npos;
        }
        w->project->status.stitchState = stage;
        w->project->status.modified = false;
        // A name that is surely not empty: if it is empty after the command, the camera was looked
        // up again.
        w->project->document->metadata->cameraMake = "earlier camera";
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        return w;
    }
    static std::string order(MDIChildWin* w)
    {
        std::string s;
        for (const cbl::InputImage* image : w->project->document->images)
            s += char(image->fullImage->fileInfo.fileName[0]);
        return s;
    }
};

TEST_F(ImageListCommands, ReversingSwapsTheWholeListOrTheSelectedImages)
{
    struct Case {
        const char* selected;
        int current;
        const char* order;
        int currentAfter;
        bool firstChanged;
    };
    // In the "BDE" case the positions 1, 3 and 4 hold B, D, E and receive E, D, B, giving AECDB.
    // Current 4 was E, so it becomes 1, and A stays first, so the camera name is kept.
    const Case cases[] = {
        {"", 1, "EDCBA", 3, true},
        {"", 2, "EDCBA", 2, true},
        {"BDE", 4, "AECDB", 1, false},
        {"AE", 0, "EBCDA", 4, true},
        {"ABCD", 2, "DCBAE", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        MDIChildWin* w = document(c.selected);
        w->project->editor->current = c.current;
        Engine::calls.clear();
        events.types.clear();
        window->on_actionReverseOrder_triggered();
        EXPECT_EQ(order(w), c.order);
        EXPECT_EQ(w->project->editor->current, c.currentAfter);
        EXPECT_EQ(Engine::count("sizeUpdate"), 1);
        EXPECT_TRUE(w->project->status.modified);
        EXPECT_EQ(w->project->document->metadata->cameraMake.empty(), c.firstChanged)
            << "the camera is looked up again only for a new first image";
        EXPECT_EQ(events.count(1711), 1);
    }
}

TEST_F(ImageListCommands, OneSelectedImageChangesAndRefreshesNothing)
{
    // One image has no partner to swap with, so neither the modified flag nor a refresh event may
    // appear.
    MDIChildWin* w = document("C");
    events.types.clear();
    window->on_actionReverseOrder_triggered();
    EXPECT_EQ(order(w), "ABCDE");
    EXPECT_FALSE(w->project->status.modified);
    EXPECT_EQ(events.count(1711), 0);
}

TEST_F(ImageListCommands, AfterStitchingStartedTheOrderStaysAndTheViewsAreRefreshed)
{
    // Stage 2 locks the order, unlike the default stage 1.
    MDIChildWin* w = document("", 2);
    w->showImageManager();
    ASSERT_NE(w->imageManager, nullptr);
    w->imageManager->show();
    events.types.clear();
    window->on_actionReverseOrder_triggered();
    EXPECT_EQ(order(w), "ABCDE");
    EXPECT_FALSE(w->project->status.modified);
    EXPECT_EQ(Engine::count("sizeUpdate"), 0);
    IMTreeItem* group = w->imageManager->imageTree->treeModel()->rootItem()->child(0);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->childCount(), 5) << "the tree was rearranged to the document";
    // Compares image pointers, so the tree must refer to the document's own images in the
    // document's order.
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(group->child(n)->image(), w->project->document->images[size_t(n)]);
    EXPECT_EQ(events.count(1711), 1);
}

TEST_F(ImageListCommands, SelectAllAndDeselectAllMarkEveryImage)
{
    MDIChildWin* w = document("B");
    w->showImageManager();
    window->on_actionImgSelectAll_triggered();
    for (const cbl::InputImage* image : w->project->document->images)
        EXPECT_TRUE(image->selected);
    // A valid index beforehand, so that the -1 below shows the command dropped the current image.
    w->project->editor->current = 2;
    window->on_actionDeselectAll_triggered();
    for (const cbl::InputImage* image : w->project->document->images)
        EXPECT_FALSE(image->selected);
    EXPECT_EQ(w->project->editor->current, -1);
}

} // namespace
