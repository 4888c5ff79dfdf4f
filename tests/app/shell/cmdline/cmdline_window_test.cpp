// The command line's runs in the main window: the image list in a new document window,
// aligned and rendered there, the task switch of the start mode, a project opened through
// the main window's own load, and the command-line start event only where a window is made.
#include "app/shell/cmdline/cmdline.h"
#include "app/shell/cmdline/exit_status.h"
#include "app/shell/host_callbacks.h"
#include "app/imagemanager/im_tree_item.h"
#include "app/imagemanager/im_tree_model.h"
#include "app/imagemanager/im_tree_widget.h"
#include "app/imagemanager/image_manage_widget.h"
#include "engine/document/render_info.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "tests/app/shell/cmdline/cmdline_program_harness.h"
#include "tests/app/shell/commands/commands_fixture.h"
#include "tests/support/modal_watch.h"

#include <QComboBox>
#include <QMessageBox>
#include <QTimer>

#include <cstring>

namespace {

constexpr int kCommandLineStartup = 1714;

class CmdLineWindows : public vxtest::MainWindowCommands {
protected:
    void SetUp() override
    {
        MainWindowCommands::SetUp();
        ASSERT_EQ(window->startStatus, 0) << window->missingFormat;
        cbl::ThreadPool::pool.start(2);
        cbl::VXRenderer::DiskStreamImgManager::initialize(host->tempFolder());
    }
    void TearDown() override
    {
        // Quitting asks no save question.
        for (MDIChildWin* w : documents())
            if (w->project)
                w->project->status.modified = false;
        window->mdiArea->closeAllSubWindows();
        settle();
        cbl::VXRenderer::DiskStreamImgManager::initialize(L"");
        cbl::ThreadPool::pool.stop();
        MainWindowCommands::TearDown();
    }

    // The program path first, as the start-up code hands the arguments over.
    int process(const QStringList& options, bool& quit)
    {
        QStringList args = QStringList{"vexora"} + options;
        return CmdLineProcessor::process(args, quit);
    }
    static QStringList weirFiles()
    {
        QStringList files;
        for (int i : {1, 2, 3})
            files << QString::fromStdWString(weir(i));
        return files;
    }
    static const cbl::RenderInfoLayout& lastRender(const MDIChildWin* w)
    {
        return *reinterpret_cast<const cbl::RenderInfoLayout*>(w->project->status.renderInfo);
    }
};

TEST_F(CmdLineWindows, AnImageListStaysOpenAlignedAndRenderedInItsWindow)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    const QString out = path("weir-out.jpg");
    const int switchesBefore = window->modeRequests;
    const std::wstring importDir = cbl::globalConfig.importDir;
    bool quit = true;
    const int status = process(QStringList{"-pA", "-pR", "-ps", "0.25", "-o", out} + weirFiles(), quit);
    EXPECT_EQ(status, cbl::exitStatus::success);
    EXPECT_FALSE(quit);
    EXPECT_FALSE(window->startupPending);
    EXPECT_EQ(events.count(kCommandLineStartup), 1);
    EXPECT_EQ(window->modeRequests, switchesBefore + 1);
    EXPECT_EQ(window->lastModeIndex, 0);

    const auto docs = documents();
    ASSERT_EQ(docs.size(), 1u);
    MDIChildWin* w = docs[0];
    EXPECT_EQ(active(), w);
    auto* doc = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->images.size(), 3u);
    EXPECT_GT(w->project->status.stitchState, 9);
    EXPECT_EQ(lastRender(w).valid, 1) << "the document was rendered";
    EXPECT_GT(vxtest::cmdline::decode(out).width, 0);
    // Named as the image save names it, so that a save of the project keeps the JPEG.
    EXPECT_EQ(doc->name, path("weir-out.vxp").toStdWString());
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("weir-out"))) << w->windowTitle().toStdString();
    EXPECT_EQ(w->DisplayModeTab->currentWidget(), w->View2DTab);
    // The run's overrides went back with it.
    EXPECT_EQ(cbl::globalConfig.importDir, importDir);
}

TEST_F(CmdLineWindows, TheStartModeGoesThroughTheTaskSwitch)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    struct Case {
        const char* option; // none: the multi-row default
        int index;          // of the task combo
        int type;           // the document's cbl::tPanoramaType
    };
    for (const Case& c : {Case{nullptr, 0, 2}, Case{"-md", 2, 1}, Case{"-ms", 1, 0}}) {
        SCOPED_TRACE(c.option ? c.option : "default");
        events.types.clear();
        QStringList options = weirFiles();
        if (c.option)
            options.prepend(QString::fromLatin1(c.option));
        bool quit = true;
        EXPECT_EQ(process(options, quit), cbl::exitStatus::success);
        EXPECT_FALSE(quit);
        EXPECT_EQ(window->lastModeIndex, c.index);
        EXPECT_EQ(window->taskComboBox->currentIndex(), c.index);
        EXPECT_EQ(events.count(kCommandLineStartup), 1);
        // Closing the last window leaves an empty one in its place: the run's window is the newest.
        const auto docs = documents();
        ASSERT_FALSE(docs.empty());
        MDIChildWin* made = docs.back();
        EXPECT_EQ(active(), made);
        cbl::PanoramaBase* doc = made->project->document;
        EXPECT_EQ(doc->panoramaType, c.type);
        EXPECT_EQ(doc->images.size(), 3u);
        EXPECT_EQ(made->project->status.stitchState, 1);
        made->project->status.modified = false;
        made->close();
        settle();
    }
}

struct TreeRow {
    const IMTreeItem* item;
    bool group; // a group, else one of its rows
};

// Every group of a manager followed by its rows, in tree order.
std::vector<TreeRow> treeRows(const ImageManageWidget& manager)
{
    std::vector<TreeRow> rows;
    const IMTreeItem* root = manager.imageTree->treeModel()->rootItem();
    for (int g = 0; g < root->childCount(); ++g) {
        const IMTreeItem* group = root->child(g);
        rows.push_back({group, true});
        for (int n = 0; n < group->childCount(); ++n)
            rows.push_back({group->child(n), false});
    }
    return rows;
}

// The shown texts of every group and image row of a manager, in tree order.
std::vector<std::string> rowTexts(const ImageManageWidget& manager)
{
    std::vector<std::string> texts;
    for (const TreeRow& row : treeRows(manager))
        for (int c = 0; c < IMTreeItem::kColumns; ++c)
            texts.push_back(row.item->data(c, Qt::DisplayRole).toString().toStdString());
    return texts;
}

// A photographer who opened the image manager of a window the command line left open: the
// alignment brings it back for the overview mode, with the images listed and their figures.
TEST_F(CmdLineWindows, AnAlignmentShowsTheImageManagerForItsMode)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    bool quit = true;
    ASSERT_EQ(process(weirFiles(), quit), cbl::exitStatus::success);
    ASSERT_EQ(documents().size(), 1u);
    MDIChildWin* w = documents()[0];
    auto* doc = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document);
    ASSERT_NE(doc, nullptr);
    w->showImageManager();
    ASSERT_NE(w->imageManager, nullptr);
    // As another edit mode leaves it: hidden, one image at a time.
    w->imageManager->imageTree->setSelectionMode(QAbstractItemView::SingleSelection);
    w->imageManager->setVisible(false);

    cmdParameters params;
    params.align = true;
    CmdLineProcessor::cmdAlign(params, w, doc);
    ASSERT_GT(w->project->status.stitchState, 9);
    ImageManageWidget* manager = w->imageManager;
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->isVisible());
    EXPECT_EQ(manager->imageTree->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(manager->aligned) << "the figures of the alignment";
    std::vector<cbl::InputImage*> listed;
    for (const TreeRow& row : treeRows(*manager))
        if (!row.group)
            listed.push_back(row.item->image());
    EXPECT_EQ(listed, std::vector<cbl::InputImage*>(doc->images.begin(), doc->images.end()));
    // Every row already tells the alignment's figures: rebuilding them changes nothing.
    const std::vector<std::string> shown = rowTexts(*manager);
    manager->updatePanoramaStatus(true, true);
    EXPECT_EQ(shown, rowTexts(*manager));
}

// Photos handed over without -x (as a file manager does) leave the window to the user: what the
// run made in it keeps the window's language (German, the source language here), though the run
// starts unattended and its own console lines are English.
TEST_F(CmdLineWindows, AWindowLeftToTheUserKeepsItsLanguage)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    bool quit = true;
    cbl::host::setUnattended(true); // as start-up sets it for any command line
    const int status = process(weirFiles(), quit);
    cbl::host::setUnattended(false);
    ASSERT_EQ(status, cbl::exitStatus::success);
    EXPECT_FALSE(quit);
    ASSERT_EQ(documents().size(), 1u);
    MDIChildWin* w = documents()[0];
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("3 Einzelbilder"))) << w->windowTitle().toStdString();
    EXPECT_EQ(w->DisplayModeTab->tabText(w->DisplayModeTab->indexOf(w->InputImagesTab)), QStringLiteral("Einzelbilder"));
}

// A multi-row weir project aligned by an image-list run and saved at path; the run's window
// closed again.
class CmdLineProjectWindows : public CmdLineWindows {
protected:
    void saveAlignedWeir(const QString& projectPath)
    {
        bool quit = false;
        ASSERT_EQ(process(QStringList{"-pA"} + weirFiles(), quit), cbl::exitStatus::success);
        ASSERT_EQ(documents().size(), 1u);
        MDIChildWin* w = documents()[0];
        ASSERT_GT(w->project->status.stitchState, 9);
        ASSERT_TRUE(cbl::ProjectFile::saveProject(projectPath.toStdWString(), w->project));
        w->project->status.modified = false;
        w->close();
        settle();
        events.types.clear();
    }
};

TEST_F(CmdLineProjectWindows, AProjectIsRenderedInTheActiveWindow)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    const QString projectPath = path("weir.vxp");
    ASSERT_NO_FATAL_FAILURE(saveAlignedWeir(projectPath));
    const QString out = path("project-out.jpg");
    bool quit = true;
    const int status = process({"-pR", "-ps", "0.25", "-o", out, projectPath}, quit);
    EXPECT_EQ(status, cbl::exitStatus::success);
    EXPECT_FALSE(quit);
    EXPECT_EQ(events.count(kCommandLineStartup), 0);
    settle(); // the empty window made room for the project
    const auto docs = documents();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(active(), docs[0]);
    cbl::PanoramaBase* doc = docs[0]->project->document;
    EXPECT_EQ(doc->name, projectPath.toStdWString()) << "a later save writes the project, not the JPEG";
    EXPECT_EQ(docs[0]->project->status.stitchState, 12);
    ASSERT_NE(doc->panoImage, nullptr);
    const vxtest::cmdline::Decoded written = vxtest::cmdline::decode(out);
    EXPECT_EQ(written.width, doc->panoImage->width);
    EXPECT_EQ(written.height, doc->panoImage->height);
}

TEST_F(CmdLineProjectWindows, AProjectWithAMissingImageFailsAndLeavesNoWindow)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    const QString projectPath = path("weir.vxp");
    ASSERT_NO_FATAL_FAILURE(saveAlignedWeir(projectPath));
    QFile saved(projectPath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    QByteArray moved = saved.readAll();
    saved.close();
    const int at = moved.indexOf("weir_2.jpg");
    ASSERT_GT(at, 0);
    moved[at + 5] = 'X';
    const QString broken = path("moved.vxp");
    QFile m(broken);
    ASSERT_TRUE(m.open(QIODevice::WriteOnly));
    m.write(moved);
    m.close();

    const QString out = path("out.jpg");
    bool quit = true;
    testing::internal::CaptureStderr();
    const int status = process({"-pR", "-o", out, broken}, quit);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, cbl::exitStatus::notLoaded);
    EXPECT_NE(err.find("Error loading project"), std::string::npos) << err;
    EXPECT_NE(err.find("weir_X.jpg"), std::string::npos) << err;
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_EQ(events.count(kCommandLineStartup), 0);
    // The window of the failed load is gone; the program keeps at most an empty one.
    settle();
    EXPECT_LE(documents().size(), 1u);
    for (MDIChildWin* w : documents()) {
        EXPECT_TRUE(w->project->document->images.empty());
        EXPECT_NE(w->project->document->name, broken.toStdWString());
    }
}

// A project whose photos were moved, given as the only argument (as a file manager opens it):
// without "-x" the window asks for the folder and tells that the project was not opened, as
// Open Project does; with "-x" the console answers.
class CmdLineMovedProject : public CmdLineWindows {
protected:
    void SetUp() override
    {
        CmdLineWindows::SetUp();
        if (!vxtest::dataPresent("real/weir/weir_2.jpg"))
            GTEST_SKIP() << "test data missing";
        ASSERT_TRUE(QDir().mkpath(path("reloc")));
        std::vector<std::wstring> images;
        for (int i : {1, 2}) {
            const QString copy = path(QStringLiteral("reloc/weir_%1.jpg").arg(i));
            ASSERT_TRUE(QFile::copy(QString::fromStdWString(weir(i)), copy));
            images.push_back(copy.toStdWString());
        }
        cbl::PanoramaProject project(L"p", 99, 0);
        ASSERT_TRUE(project.document->loadImages(images, false, nullptr, -1, true));
        projectPath = path("reloc/proj.vxp");
        ASSERT_TRUE(cbl::ProjectFile::saveProject(projectPath.toStdWString(), &project));
        ASSERT_TRUE(QDir().mkpath(path("elsewhere")));
        for (int i : {1, 2})
            ASSERT_TRUE(QFile::rename(path(QStringLiteral("reloc/weir_%1.jpg").arg(i)),
                                      path(QStringLiteral("elsewhere/weir_%1.jpg").arg(i))));
        recording = panoInterface;
        cbl::host::fillHostCallbacks();
        cbl::prompts::useQtDialogs();
        // As the start-up code leaves a command line: every box on the console until the run.
        cbl::host::setUnattended(true);
    }
    void TearDown() override
    {
        panoInterface = recording;
        CmdLineWindows::TearDown();
    }
    // Every message box shown while run goes: its icon and text kept, answered No (or OK).
    std::vector<std::pair<QMessageBox::Icon, QString>> boxesDuring(const std::function<void()>& run)
    {
        std::vector<std::pair<QMessageBox::Icon, QString>> seen;
        QTimer timer;
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QMessageBox* box = vxtest::shownModal<QMessageBox>();
            if (!box)
                return;
            seen.emplace_back(box->icon(), box->text());
            (box->button(QMessageBox::No) ? box->button(QMessageBox::No) : box->button(QMessageBox::Ok))->click();
        });
        timer.start();
        run();
        return seen;
    }
    QString projectPath;
    PanoInterface recording{};
};

TEST_F(CmdLineMovedProject, WithoutQuitTheWindowAsksForTheFolderAndSaysTheProjectWasNotOpened)
{
    bool quit = true;
    testing::internal::CaptureStderr();
    const auto boxes = boxesDuring([&] { process({projectPath}, quit); });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(quit);
    ASSERT_EQ(boxes.size(), 2u) << err;
    EXPECT_EQ(boxes[0].first, QMessageBox::Question);
    EXPECT_TRUE(boxes[0].second.contains(path("reloc/weir_1.jpg"))) << boxes[0].second.toStdString();
    EXPECT_EQ(boxes[1].first, QMessageBox::Critical);
    EXPECT_TRUE(boxes[1].second.contains(projectPath)) << boxes[1].second.toStdString();
    EXPECT_EQ(err.find("Sollen die Bilder"), std::string::npos) << "the question is not the console's: " << err;
    EXPECT_TRUE(cbl::host::unattended()) << "the rest of start-up as it was";
}

TEST_F(CmdLineMovedProject, AChosenFolderOpensTheProjectInTheWindow)
{
    bool quit = true;
    const vxtest::ModalWatch<QMessageBox> yes([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    static QString chosen;
    chosen = path("elsewhere");
    cbl::prompts::folder = [](QWidget*, const QString&, const QString&) { return chosen; };
    const int status = process({projectPath}, quit);
    EXPECT_EQ(status, cbl::exitStatus::success);
    settle();
    MDIChildWin* shown = active();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->project->document->name, projectPath.toStdWString());
    ASSERT_EQ(shown->project->document->images.size(), 2u);
}

TEST_F(CmdLineMovedProject, AnUnattendedRunAnswersOnTheConsole)
{
    bool quit = false;
    testing::internal::CaptureStderr();
    const auto boxes = boxesDuring([&] { process({"-x", projectPath}, quit); });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(quit);
    EXPECT_TRUE(boxes.empty());
    EXPECT_NE(err.find("weir_1.jpg"), std::string::npos) << err;
    EXPECT_NE(err.find("Error loading project"), std::string::npos) << err;
}

} // namespace
