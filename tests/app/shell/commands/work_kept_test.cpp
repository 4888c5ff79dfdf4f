// The window never loses a photographer's work: the commands that change a document mark it,
// closing and quitting ask and Cancel stops the whole quit, a project is open in one window only,
// a moved photo that is not searched for is named, the shortcuts work from the first moment and
// the image manager shows what was imported, dropped or aligned.
#include "app/dialogs/editing_dialogs.h"
#include "app/imagemanager/image_manage_widget.h"
#include "app/imagemanager/im_tree_item.h"
#include "app/imagemanager/im_tree_model.h"
#include "app/imagemanager/im_tree_widget.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/features/image_match.h"
#include "tests/app/shell/commands/commands_fixture.h"
#include "tests/app/shell/commands/engine_recorder.h"
#include "tests/engine/document/projectfile/options_round_trip.h"

#include <QImage>
#include <QTest>
#include <QUrl>

#include <deque>

namespace {

using vxtest::Engine;
using vxtest::Prompts;

// The save question of the document windows: what it asked, and its answers in turn
// (none left: Cancel).
struct SaveQuestions {
    // Both members are static because askSave is a plain function pointer: a lambda can only
    // convert to one if it captures nothing, so its state has to live outside.
    static inline std::vector<QString> texts;
    static inline std::deque<int> answers;
    static void install()
    {
        texts.clear();
        answers.clear();
        MDIChildWin::askSave = [](QWidget*, const QString&, const QString& text) {
            texts.push_back(text);
            // A test that sets no answers therefore gets a refusal: the window stays open, and the
            // question is still recorded.
            if (answers.empty())
                return int(QMessageBox::Cancel);
            const int a = answers.front();
            answers.pop_front();
            return a;
        };
    }
};

// Adds the recording engine and the scripted save question to the main window fixture, and offers
// ready-made documents and ways to look into the image manager's tree.
class WorkKept : public vxtest::MainWindowCommands {
protected:
    void SetUp() override
    {
        MainWindowCommands::SetUp();
        Engine::install();
        // Has to be read before the next line replaces it, or TearDown would put the scripted
        // question back.
        savedAskSave = MDIChildWin::askSave;
        SaveQuestions::install();
    }
    // Undoes everything static that SetUp or a test has set: the save question, the dialog hooks
    // and the replaced engine steps.
    void TearDown() override
    {
        MDIChildWin::askSave = savedAskSave;
        MaskDialog::runHook = nullptr;
        LocationDialog::runHook = nullptr;
        cbl::engineSteps::useRealEngine();
        MainWindowCommands::TearDown();
    }
    // An active multi-row window with two made-up images, aligned when stage is above 9,
    // not modified.
    MDIChildWin* multiRowDocument(int stage)
    {
        MDIChildWin* w = newActiveDocument();
        for (int i = 0; i < 2; ++i)
            addImage(w->project->document, 40, 30, 40 * i);
        auto* doc = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document);
        // Builds by hand what an alignment would leave behind, all images connected and one pair
        // set, so that commands for aligned panoramas have something to work on.
        if (stage > 9) {
            doc->connectedImages.assign(doc->images.begin(), doc->images.end());
            auto* set = new cbl::VXMatching::PairSet(1);
            set->count = 1;
            set->rms = 0.5;
            doc->imageMatch->sets.push_back(set);
        }
        w->project->status.stitchState = stage;
        w->project->options.presetsConfirmed = true;
        // Comes after the images and the stage are set, so that a mark found later stems from the
        // command under test.
        w->project->status.modified = false;
        Prompts::boxes.clear();
        return w;
    }
    // A saved multi-row project of the weir photographs.
    QString weirProject(const QString& name = "weir.vxp")
    {
        // The last argument, 2, makes the project multi-row. It is written without any window, so
        // the file is not open anywhere when a test loads it.
        cbl::PanoramaProject project(L"p", 99, 2);
        std::vector<std::wstring> files{weir(1), weir(2)};
        EXPECT_TRUE(project.document->loadImages(files, false, nullptr, -1, true));
        const QString file = path(name);
        EXPECT_TRUE(cbl::ProjectFile::saveProject(file.toStdWString(), &project));
        return file;
    }
    std::vector<MDIChildWin*> windowsOf(const QString& file) const
    {
        std::vector<MDIChildWin*> out;
        // A loaded document carries the full path of its file as its name, which is how the tests
        // count the windows showing one project. Windows without a project or document are passed
        // over.
        for (MDIChildWin* w : documents())
            if (w->project && w->project->document &&
                QString::fromStdWString(w->project->document->name) == file)
                out.push_back(w);
        return out;
    }
    // The image rows of the dock's tree, over every group.
    static int dockRows(MDIChildWin* w)
    {
        // The tree has two levels that matter here: the root's children are groups, and their
        // children are the image rows.
        IMTreeItem* root = w->imageManager->imageTree->treeModel()->rootItem();
        int rows = 0;
        for (int g = 0; g < root->childCount(); ++g)
            rows += root->child(g)->childCount();
        return rows;
    }
    // Every text of every image row.
    static QStringList dockTexts(MDIChildWin* w)
    {
        // All cells go into one flat list, so a comparison of two such lists notices a change in
        // any column.
        QStringList out;
        IMTreeItem* root = w->imageManager->imageTree->treeModel()->rootItem();
        for (int g = 0; g < root->childCount(); ++g)
            for (int r = 0; r < root->child(g)->childCount(); ++r)
                for (int c = 0; c < IMTreeItem::kColumns; ++c)
                    out << root->child(g)->child(r)->data(c, Qt::DisplayRole).toString();
        return out;
    }
    MDIChildWin* withVisibleDock(MDIChildWin* w)
    {
        // The exposure has to come first: a Qt widget counts as visible only when its parents are
        // shown too.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        w->showImageManager();
        EXPECT_NE(w->imageManager, nullptr);
        // The pointer is tested again because the EXPECT above does not stop the function when it
        // fails.
        EXPECT_TRUE(w->imageManager && w->imageManager->isVisible());
        return w;
    }

    // Holds the question that was in place before the test, so that TearDown can put it back.
    int (*savedAskSave)(QWidget*, const QString&, const QString&) = nullptr;
};

// Each command that changes the document, run on a fresh window.
struct Change {
    const char* name;
    // Handed to multiRowDocument: 1 gives single images, 10 an aligned panorama.
    int stage;
    std::function<void(VexoraQT&, MDIChildWin*)> run;
};

TEST_F(WorkKept, EveryChangeMarksTheDocumentAndQuittingAsks)
{
    const std::vector<Change> changes = {
        {"alignment", 1, [](VexoraQT& m, MDIChildWin*) { m.on_actionStitchPartial_triggered(); }},
        {"re-alignment", 10, [](VexoraQT& m, MDIChildWin*) { m.RealignMultirowPano(cbl::alignNewLinks); }},
        {"mask editor OK", 1,
         [](VexoraQT& m, MDIChildWin*) {
             // Answers the mask dialog with OK without showing it.
             MaskDialog::runHook = [](MaskDialog&) { return int(QDialog::Accepted); };
             m.on_actionInputImageMask_triggered();
         }},
        {"reset to the single images", 10,
         [](VexoraQT& m, MDIChildWin*) {
             // The reset asks first and needs a Yes. The answer goes back to Ok right after, so
             // that the following rows do not inherit it.
             Prompts::boxAnswer = QMessageBox::Yes;
             m.on_actionResetPano_triggered();
             Prompts::boxAnswer = QMessageBox::Ok;
         }},
        {"location OK", 10,
         [](VexoraQT& m, MDIChildWin*) {
             LocationDialog::runHook = [](LocationDialog& d) {
                 // Enters a new latitude before accepting, so that OK confirms an actual change.
                 d.location.block.latitude = 47.5;
                 return int(QDialog::Accepted);
             };
             m.showLocationDlg(&m);
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        MDIChildWin* w = multiRowDocument(c.stage);
        c.run(*window, w);
        EXPECT_TRUE(w->project->status.modified);
        SaveQuestions::texts.clear();
        // No answers are set, so the question returns Cancel. QWidget::close() returns false when
        // the window refuses to close.
        EXPECT_FALSE(window->close()) << "Cancel keeps the program open";
        settle();
        // Exactly one question: the changed document asks, and the unmodified ones stay silent.
        EXPECT_EQ(SaveQuestions::texts.size(), 1u);
        const auto docs = documents();
        EXPECT_NE(std::find(docs.begin(), docs.end(), w), docs.end()) << "the changed document stays";
        // Without this the close would ask again, get Cancel and leave the window for the next
        // row.
        w->project->status.modified = false;
        w->close();
        settle();
    }
}

TEST_F(WorkKept, CancelInTheQuitQuestionKeepsEveryDocument)
{
    struct Case {
        const char* name;
        std::deque<int> answers;
        // How many questions are expected and how many of the three documents are left. With No
        // and then Cancel, the first document closes, the second stops the quit and the third is
        // never asked: 2 questions, 3 - 1 = 2 left.
        size_t questions, left;
    };
    for (const Case& c : {Case{"cancel at once", {QMessageBox::Cancel}, 1, 3},
                          Case{"no, then cancel", {QMessageBox::No, QMessageBox::Cancel}, 2, 2}}) {
        SCOPED_TRACE(c.name);
        // The documents that survived the previous case are still modified, and closing them would
        // ask and be cancelled.
        for (MDIChildWin* w : documents())
            w->project->status.modified = false;
        for (MDIChildWin* w : documents())
            w->close();
        settle();
        const size_t unmodified = documents().size(); // the last one closed leaves a new empty one
        for (int i = 0; i < 3; ++i)
            multiRowDocument(1)->project->status.modified = true;
        ASSERT_EQ(documents().size(), unmodified + 3);
        SaveQuestions::texts.clear();
        SaveQuestions::answers = c.answers;
        EXPECT_FALSE(window->close());
        settle();
        EXPECT_EQ(SaveQuestions::texts.size(), c.questions);
        EXPECT_EQ(documents().size(), unmodified + c.left);
        // A cancelled quit must also take back the window's closing flag.
        EXPECT_FALSE(window->closing);
    }
}

TEST_F(WorkKept, AProjectOpenedAgainComesToTheFront)
{
    VX_REQUIRE_DATA("real/weir/weir_2.jpg");
    const QString file = weirProject();
    ASSERT_TRUE(VexoraQT::loadProject(file.toStdWString(), false));
    settle();
    ASSERT_EQ(windowsOf(file).size(), 1u);
    MDIChildWin* first = windowsOf(file)[0];
    // Also serves as a marker: a project freshly read from its file is unmodified, so losing the
    // mark would mean that the file was loaded over the open work.
    first->project->status.modified = true; // unsaved work of the first window
    MDIChildWin* other = newActiveDocument(L"Neues Panorama 9");
    addImage(other->project->document, 40, 30);
    // If the first window were still active, finding it in front later would say nothing.
    ASSERT_NE(active(), first);

    // Reports success even though no second window is made; the open one is brought forward
    // instead.
    EXPECT_TRUE(VexoraQT::loadProject(file.toStdWString(), false));
    settle();
    ASSERT_EQ(windowsOf(file).size(), 1u) << "opened again";
    EXPECT_EQ(active(), first);
    EXPECT_TRUE(first->project->status.modified);

    // Dropped on a window, the same file.
    window->mdiArea->setActiveSubWindow(other);
    // Hands over the file as a drop would, without a drag event.
    other->canvas->dropUrls({QUrl::fromLocalFile(file)});
    settle();
    EXPECT_EQ(windowsOf(file).size(), 1u) << "dropped";
    EXPECT_EQ(active(), first);
    // The window dropped on keeps its single image: the project was neither opened in it nor added
    // to it.
    EXPECT_EQ(other->project->document->images.size(), 1u);
}

TEST_F(WorkKept, TheStitchShortcutWorksRightAfterAnImport)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    MDIChildWin* w = newActiveDocument();
    window->activateWindow();
    // A shortcut only fires in an active window, so the test does not go on without one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The menu is refreshed while the document is empty, when there is nothing to stitch. The
    // import has to enable the action again without the menu being opened a second time.
    window->on_menuPanorama_aboutToShow(); // the menu looked at before anything was imported
    // Answers the file dialog with two photographs.
    Prompts::openFiles = [](const QString&, const QString&, bool) {
        return QStringList{QString::fromStdWString(weir(1)), QString::fromStdWString(weir(2))};
    };
    window->on_actionImportImages_triggered();
    ASSERT_EQ(w->project->document->images.size(), 2u);
    EXPECT_TRUE(window->ui.actionStitchPartial->isEnabled());
    Prompts::boxAnswer = QMessageBox::No; // no presets now
    QTest::keyClick(window.get(), Qt::Key_F3);
    // Stops the test here, because front() on an empty list is undefined.
    ASSERT_FALSE(Engine::calls.empty()) << "F3 did nothing";
    // rfind with position 0 finds the text only at the very start, so the first recorded call must
    // begin with this name, whatever arguments follow.
    EXPECT_EQ(Engine::calls.front().rfind("stitchMultirow", 0), 0u) << Engine::calls.front();
    EXPECT_EQ(w->project->status.stitchState, 10);
}

TEST_F(WorkKept, TheDockShowsImportedDroppedAndAlignedImages)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    // The dock is open before there are any images, so each row has to arrive while it is visible.
    MDIChildWin* w = withVisibleDock(newActiveDocument());
    ASSERT_EQ(dockRows(w), 0);
    Prompts::openFiles = [](const QString&, const QString&, bool) {
        return QStringList{QString::fromStdWString(weir(1)), QString::fromStdWString(weir(2))};
    };
    window->on_actionImportImages_triggered();
    EXPECT_EQ(dockRows(w), 2) << "imported";
    w->canvas->dropUrls({QUrl::fromLocalFile(QString::fromStdWString(weir(3)))});
    EXPECT_EQ(dockRows(w), 3) << "dropped";

    // The aligned images' rows show their alignment.
    const QStringList before = dockTexts(w);
    // Replaces the alignment by fixed results: every image is connected, with a field of view of
    // 50 and a yaw of 5, 35 and 65 for the three images.
    vxtest::steps::steps.stitchMultirow = [](cbl::PanoramaMultiRow& d, bool, bool, bool, bool) {
        d.connectedImages.assign(d.images.begin(), d.images.end());
        for (size_t i = 0; i < d.images.size(); ++i) {
            d.images[i]->projection.hFov = 50.0;
            d.images[i]->projection.yaw = 30.0 * double(i) + 5.0;
        }
        d.status->stitchState = 10;
    };
    window->on_actionStitchPartial_triggered();
    ASSERT_EQ(w->project->status.stitchState, 10);
    // The alignment must update the existing rows and not add any; the changed texts below show
    // that they were refreshed.
    EXPECT_EQ(dockRows(w), 3);
    EXPECT_NE(dockTexts(w), before) << "aligned";
}

} // namespace

namespace {

// A multi-row project of three small pictures at content level 1 (images and settings), 2
// (aligned) or 3 (rendered), every stored option set, saved and opened again by the window.
class ProjectRoundTrip : public WorkKept {
protected:
    std::unique_ptr<cbl::PanoramaProject> project(int level)
    {
        // The caller keeps the project after saving it, as the original that the opened one is
        // compared with.
        auto p = std::make_unique<cbl::PanoramaProject>(L"p", 7, 2);
        auto* doc = static_cast<cbl::PanoramaMultiRow*>(p->document);
        std::vector<std::wstring> files;
        for (int i = 0; i < 3; ++i) {
            QImage picture(48, 32, QImage::Format_RGB32);
            // Gives three different colours: (0, 120, 200), (60, 120, 160) and (120, 120, 120).
            picture.fill(QColor(60 * i, 120, 200 - 40 * i));
            const QString file = path(QStringLiteral("round_%1.png").arg(i));
            EXPECT_TRUE(picture.save(file, "PNG"));
            files.push_back(file.toStdWString());
        }
        EXPECT_TRUE(doc->loadImages(files, false, nullptr, -1, true));
        vxtest::setEveryStoredOption(*p, true);
        p->options.panoConfig.parametersValid = true;
        // The levels build on each other: level 3 goes through this part as well.
        if (level >= 2) {
            p->status.stitchState = 10;
            for (int i = 0; i < 3; ++i) {
                doc->images[size_t(i)]->projection.hFov = 50.0;
                // Yaws of 0, 40 and 80 with a field of view of 50 let each picture overlap its
                // neighbour by 10 degrees.
                doc->images[size_t(i)]->projection.yaw = 40.0 * i;
            }
            // The projections are set before this point, and the images are connected before the
            // pair sets and lookup tables are made.
            doc->connectedImages.assign(doc->images.begin(), doc->images.end());
            doc->imageMatch->createSets();
            doc->UpdateImgLUTs();
        }
        if (level >= 3) {
            // The first two values enclose the whole strip: half a field of view before the first
            // yaw, 0 - 25 = -25, and half beyond the last, 80 + 25 = 105.
            doc->section = {-25.0, 105.0, -20.0, 20.0};
            EXPECT_TRUE(doc->startStitch());
            // Puts the stage back to the aligned one after startStitch and before rendering.
            p->status.stitchState = 10;
            EXPECT_TRUE(doc->render());
            EXPECT_TRUE(doc->panoImage);
        }
        return p;
    }
};

TEST_F(ProjectRoundTrip, EveryOptionComesBackAfterSaveAndOpen)
{
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        auto saved = project(level);
        const QString file = path(QStringLiteral("round_%1.vxp").arg(level));
        ASSERT_TRUE(cbl::ProjectFile::saveProject(file.toStdWString(), saved.get()));
        ASSERT_TRUE(VexoraQT::loadProject(file.toStdWString(), false));
        settle();
        const auto shown = windowsOf(file);
        ASSERT_EQ(shown.size(), 1u);
        // Comparing with an empty list rather than testing for emptiness makes a failure print the
        // entries that differ.
        EXPECT_EQ(vxtest::changedOptions(*saved, *shown[0]->project, level, true), std::vector<std::string>{});
        // Opening must not count as a change. It also lets the close below go through without a
        // question, which would be answered with Cancel.
        EXPECT_FALSE(shown[0]->project->status.modified);
        shown[0]->close();
        settle();
    }
}

} // namespace
