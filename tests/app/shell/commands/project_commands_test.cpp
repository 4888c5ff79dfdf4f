// The main window's project commands: new windows, the task switch, opening and loading
// project files (with moved images), saving and the warning before a panorama is discarded.
#include "app/dialogs/open_dialogs.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers.h"
#include "app/views/renderer_3d.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/projectfile/project_file.h"
#include "common/widgets/screen_fit.h"
#include "engine/imaging/editing/pano_image.h"
#include "tests/app/shell/commands/commands_fixture.h"
#include "tests/support/exposure_blocks.h"
#include "tests/support/modal_watch.h"

#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QTabWidget>

#include <functional>

#include <unistd.h>

namespace {

using vxtest::Prompts;

// The tests work on real project files in a temporary folder and read the outcome from three
// places: the recorded host calls, the answers and boxes kept in Prompts, and the events posted to
// the main window. Prompts supplies the user's choices, so no dialog has to be operated by hand
// except where Qt's own boxes are under test.
class ProjectCommands : public vxtest::MainWindowCommands {
protected:
    // A single-row project of the given images saved at projectPath.
    static bool saveProjectOf(const std::vector<std::wstring>& images, const QString& projectPath)
    {
        // The project is built without a window, so saving it here leaves the window list and its
        // document counter alone. The last argument is the panorama type, 0 for single-row.
        cbl::PanoramaProject project(L"p", 99, 0);
        std::vector<std::wstring> files = images;
        if (!project.document->loadImages(files, false, nullptr, -1, true))
            return false;
        return cbl::ProjectFile::saveProject(projectPath.toStdWString(), &project);
    }
    void writeBytes(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        // A failed ASSERT returns from this helper, not from the test that called it. The file is
        // flushed and closed when f goes out of scope.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The host records its calls by number; 40 is the error box and 10, used further down, the
    // yes/no question.
    std::vector<vxtest::HostCall> errorBoxes() const { return host->callsOf(40); }
    // A document window with the first weir photograph, never saved.
    MDIChildWin* documentWithAnImage()
    {
        MDIChildWin* doc = newActiveDocument();
        std::vector<std::wstring> files{weir(1)};
        // EXPECT is used because the function returns a value, and a failing ASSERT needs a void
        // function.
        EXPECT_TRUE(doc->project->document->loadImages(files, false, nullptr, -1, true));
        return doc;
    }
};

TEST_F(ProjectCommands, LoadFailuresSayWhyAndLeaveAnEmptyWindow)
{
    // A header of 16 bytes: the mark in bytes 0 to 3 and the version in byte 4. The program's own
    // files carry 46 there, as the weir test checks, so 47 is one version too new.
    QByteArray version47(16, '\0');
    version47.replace(0, 4, "VXPF");
    version47[4] = 47;
    // Ten bytes are fewer than the 16 of the header used for the other file, and they do not start
    // with the mark either.
    writeBytes("short.vxp", QByteArray(10, 'x'));
    writeBytes("v47.vxp", version47);
    struct Case {
        QString file;
        QString message;
    };
    const QString missing = path("nowhere.vxp");
    for (const Case& c : {Case{missing, "Datei " + missing + " nicht gefunden!"},
                          Case{path("short.vxp"), QString::fromUtf8("Kein gültiges Panorama-Projekt!")},
                          Case{path("v47.vxp"), QString::fromUtf8("Kein gültiges Panorama-Projekt!")}}) {
        SCOPED_TRACE(c.file.toStdString());
        host->clear();
        const size_t before = documents().size();
        // A failed load still makes a window and uses up a number, hence the count + 1 below.
        const int count = window->documentCount;
        EXPECT_FALSE(VexoraQT::loadProject(c.file.toStdWString(), false));
        const auto boxes = errorBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(QString::fromStdWString(boxes[0].text), c.message);
        EXPECT_EQ(window->documentCount, count + 1);
        // The windows are listed after settle() because a load may also close an earlier empty
        // window. That is why the size below has an upper bound and not an exact value.
        settle();
        const auto docs = documents();
        ASSERT_FALSE(docs.empty());
        MDIChildWin* made = docs.back();
        EXPECT_LE(docs.size(), before + 1);
        ASSERT_TRUE(made->project && made->project->document);
        EXPECT_TRUE(made->project->document->images.empty());
        EXPECT_FALSE(made->project->status.modified);
        // This is an ASSERT because the next line reads through the pointer.
        ASSERT_NE(made->renderer, nullptr);
        EXPECT_TRUE(made->renderer->tooltip.active);
        // Event 1712 brings back the type dialog. The load was started with false, meaning not
        // from that dialog, so none may arrive.
        EXPECT_EQ(events.count(1712), 0);
        // A load must not move the process to the project's folder, since relative paths elsewhere
        // would then point to another place.
        EXPECT_EQ(QDir::currentPath(), workingFolder);
    }
}

TEST_F(ProjectCommands, AFailedLoadFromTheTypeDialogBringsItBack)
{
    EXPECT_FALSE(VexoraQT::loadProject(path("nowhere.vxp").toStdWString(), true));
    // The request is posted, not sent, so it reaches the window only when the queue is delivered
    // here.
    QCoreApplication::sendPostedEvents(window.get());
    // The next line takes the last recorded child, which would be undefined on an empty list.
    ASSERT_EQ(events.count(1712), 1);
    EXPECT_EQ(events.children.back(), documents().back());
}

TEST_F(ProjectCommands, AWeirProjectLoadsIntoANewWindowAndTheEmptyOneCloses)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    const QString project = path("weir.vxp");
    ASSERT_TRUE(saveProjectOf({weir(1), weir(2), weir(3)}, project));
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Byte 4 is the format version the program writes now. If the format moves on, this number and
    // the 47 of the failure test must move together.
    ASSERT_EQ(int(file.read(16)[4]), 46);
    file.close();

    // An empty active window is the precondition for the replacement: the load makes its own
    // window and this one closes, so one window is left.
    MDIChildWin* start = newActiveDocument();
    ASSERT_EQ(documents().size(), 1u);
    // Both folders are emptied first, so the values found afterwards can come only from this load.
    cbl::globalConfig.loadProjDir.clear();
    cbl::globalConfig.importDir.clear();
    EXPECT_TRUE(VexoraQT::loadProject(project.toStdWString(), false));
    settle();
    const auto docs = documents();
    ASSERT_EQ(docs.size(), 1u);
    // The old window may be gone by now, so only its address is compared and nothing is read
    // through it.
    EXPECT_NE(docs[0], start);
    cbl::PanoramaBase* doc = docs[0]->project->document;
    EXPECT_EQ(doc->name, project.toStdWString());
    EXPECT_EQ(doc->images.size(), 3u);
    EXPECT_EQ(cbl::globalConfig.loadProjDir, folder.path().toStdWString());
    // The two folders differ on purpose: the load folder follows the project file, the import
    // folder follows the first photograph.
    EXPECT_EQ(cbl::globalConfig.importDir,
              QFileInfo(QString::fromStdWString(weir(1))).absolutePath().toStdWString());
    EXPECT_GE(events.count(1711), 1);
    EXPECT_TRUE(errorBoxes().empty());
    EXPECT_EQ(QDir::currentPath(), workingFolder);
    EXPECT_FALSE(docs[0]->project->status.modified);
}

// An aligned multi-row project whose photo carries an exposure factor the program never
// writes (NaN) is refused in the window as the damaged project it is, before anything is
// rendered: the window says so and stays empty. The same file undamaged opens.
TEST_F(ProjectCommands, AProjectWithADamagedExposureIsRefusedAsDamaged)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    const QString project = path("aligned.vxp");
    {
        // The inner block destroys this project before its file is read back, so the rest of the
        // test depends on the saved bytes alone.
        cbl::PanoramaProject aligned(L"p", 99, 2);
        std::vector<std::wstring> files{weir(1), weir(2), weir(3)};
        ASSERT_TRUE(aligned.document->loadImages(files, false, nullptr, -1, true));
        // The state is set by hand in place of a real alignment; it makes the save write the file
        // as aligned, which byte 5 confirms below.
        aligned.status.stitchState = 10;
        ASSERT_TRUE(cbl::ProjectFile::saveProject(project.toStdWString(), &aligned));
    }
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    ASSERT_EQ(int(good[5]), 2) << "an aligned project";
    const int blocks = vxtest::exposureBlocksAt(good, 3);
    // The offset is used for writing into the file, so a failed search must end the test before it
    // damages some other bytes.
    ASSERT_GT(blocks, 0) << "no exposure blocks";
    // The blocks of the three photos lie one after another, so two block lengths past the first is
    // the start of the third.
    const int last = blocks + 2 * vxtest::kExposureBlockBytes;
    QByteArray damaged = good;
    // Eight bytes of 0xff are a double with every exponent bit set and a non-zero fraction, which
    // is NaN in either byte order. Replacing eight bytes by eight keeps the file's length, so
    // nothing but the value is wrong.
    damaged.replace(last + 5, 8, QByteArray(8, '\xff')); // its exposure factor NaN

    // The damaged file goes first, under the same name as the good one. The second pass then shows
    // that the refusal came from the changed bytes and that a refused load does not hinder the
    // next.
    for (const bool isDamaged : {true, false}) {
        SCOPED_TRACE(isDamaged ? "damaged" : "undamaged");
        writeBytes("aligned.vxp", isDamaged ? damaged : good);
        host->clear();
        EXPECT_EQ(VexoraQT::loadProject(project.toStdWString(), false), !isDamaged);
        settle();
        const auto boxes = errorBoxes();
        const auto docs = documents();
        ASSERT_FALSE(docs.empty());
        cbl::PanoramaBase* doc = docs.back()->project->document;
        if (isDamaged) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(QString::fromStdWString(boxes[0].text), QString::fromUtf8("Fehlerhaftes Panorama-Projekt!"));
            EXPECT_TRUE(doc->images.empty());
            // No picture may exist, which shows that the project was refused before rendering.
            EXPECT_FALSE(doc->panoImage);
        } else {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(doc->images.size(), 3u);
        }
    }
}

class MovedImages : public ProjectCommands {
protected:
    void SetUp() override
    {
        ProjectCommands::SetUp();
        if (!vxtest::dataPresent("real/weir/weir_2.jpg")) {
            // A skip in SetUp() keeps the test body from running, so no test here has to check for
            // the photographs itself.
            GTEST_SKIP() << "test data missing";
        }
        ASSERT_TRUE(QDir().mkpath(path("shoot")));
        ASSERT_TRUE(QDir().mkpath(path("moved")));
        std::vector<std::wstring> images;
        for (int i : {1, 2}) {
            const QString copy = path(QStringLiteral("shoot/weir_%1.jpg").arg(i));
            ASSERT_TRUE(QFile::copy(QString::fromStdWString(weir(i)), copy));
            // The project is given the paths of the copies in "shoot", not those of the original
            // photographs, so moving the copies is enough to break it.
            images.push_back(copy.toStdWString());
        }
        projectFile = path("shoot/weir.vxp");
        // The save has to come before the renaming: the photographs are loaded from their first
        // place, and the stored paths turn stale only afterwards.
        ASSERT_TRUE(saveProjectOf(images, projectFile));
        for (int i : {1, 2})
            ASSERT_TRUE(QFile::rename(path(QStringLiteral("shoot/weir_%1.jpg").arg(i)),
                                      path(QStringLiteral("moved/weir_%1.jpg").arg(i))));
    }
    // The project stays in "shoot" while its two photographs now lie in "moved".
    QString projectFile;
};

TEST_F(MovedImages, TheChosenFolderLoadsTheProjectInASecondPass)
{
    // One folder is given for two missing photographs. The second must be found there as well,
    // without a second question.
    Prompts::folders = {path("moved")};
    EXPECT_TRUE(VexoraQT::loadProject(projectFile.toStdWString(), false));
    const auto questions = host->callsOf(10);
    // The text of the first question is read next, so an empty list has to stop the test here.
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].text.find(path("shoot/weir_1.jpg").toStdWString()), std::wstring::npos);
    EXPECT_EQ(Prompts::folderQuestions, 1);
    cbl::PanoramaBase* doc = documents().back()->project->document;
    ASSERT_EQ(doc->images.size(), 2u);
    EXPECT_EQ(doc->images[0]->fullImage->fileInfo.fileName, path("moved/weir_1.jpg").toStdWString());
    // The chosen folder is kept in a static member and is still set when the load has ended.
    EXPECT_EQ(cbl::ProjectFile::altImagePath, path("moved").toStdWString());
    EXPECT_TRUE(documents().back()->project->status.modified) << "only a save keeps the new folder";
}

TEST_F(MovedImages, DecliningNamesTheMissingPhotoAndOpensNothing)
{
    for (bool fromTypeDialog : {false, true}) {
        SCOPED_TRACE(fromTypeDialog);
        // Both passes share one fixture, so the recorded calls and events are cleared to make the
        // counts below belong to one pass.
        host->clear();
        events.types.clear();
        vxtest::RecordingHost::setQuestionAnswer(QMessageBox::No);
        EXPECT_FALSE(VexoraQT::loadProject(projectFile.toStdWString(), fromTypeDialog));
        // Two photographs are missing but one question is asked: the load gives up at the first
        // No.
        EXPECT_EQ(host->callsOf(10).size(), 1u);
        EXPECT_EQ(Prompts::folderQuestions, 0);
        const auto boxes = errorBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        const QString text = QString::fromStdWString(boxes[0].text);
        EXPECT_TRUE(text.contains(path("shoot/weir_1.jpg"))) << text.toStdString();
        EXPECT_TRUE(text.contains(projectFile)) << text.toStdString();
        MDIChildWin* made = documents().back();
        EXPECT_TRUE(made->project->document->images.empty());
        EXPECT_FALSE(made->project->status.modified);
        // Each failed load takes the next number, so the expected name is built from the counter
        // and not written out for each pass.
        EXPECT_EQ(made->project->document->name, L"Neues Panorama " + std::to_wstring(window->documentCount))
            << "the window left open is a new project with its name";
        // The load in the second pass comes from the type dialog, so exactly that pass must post
        // the event that brings it back.
        QCoreApplication::sendPostedEvents(window.get());
        EXPECT_EQ(events.count(1712), fromTypeDialog ? 1 : 0);
    }
}

TEST_F(MovedImages, UnattendedTheQuestionAnswersNoWithoutADialog)
{
    // The global table of callbacks is saved, filled with the program's own functions for one
    // load, and put back before the checks, so the fixture finds its recorder again.
    const PanoInterface recording = panoInterface;
    cbl::host::fillHostCallbacks();
    // Only the load is captured. The name of the photograph is expected there because no box is
    // shown that could carry it.
    testing::internal::CaptureStderr();
    const bool loaded = VexoraQT::loadProject(projectFile.toStdWString(), false);
    const std::string err = testing::internal::GetCapturedStderr();
    panoInterface = recording;
    EXPECT_FALSE(loaded);
    EXPECT_EQ(Prompts::folderQuestions, 0);
    EXPECT_NE(err.find("weir_1.jpg"), std::string::npos) << err;
    EXPECT_TRUE(documents().back()->project->document->images.empty());
}

TEST_F(ProjectCommands, OpenProjectStartsInTheLoadFolderAndLoadsTheChoice)
{
    // One dialog object serves every opening, so its title and filters can be checked before any
    // request.
    ASSERT_NE(OpenProjectDialog, nullptr);
    EXPECT_EQ(OpenProjectDialog->title, QString::fromUtf8("Panorama-Projekt öffnen..."));
    EXPECT_EQ(OpenProjectDialog->nameFilters,
              (QStringList{"Panorama Projekt (*.vxp)", "Alle Dateien (*.*)"}));
    cbl::globalConfig.loadProjDir = folder.path().toStdWString();
    MDIChildWin* doc = newActiveDocument();
    // Switched off first, so that an active overlay after the cancelled dialog is the work of
    // openProject().
    doc->renderer->tooltip.active = false;
    QString askedIn, currentThen;
    // The hook notes the process folder at the moment of asking. A check after the call would miss
    // a change that had been undone by then.
    Prompts::openFile = [&](const QString&, const QString& start) {
        askedIn = start;
        currentThen = QDir::currentPath();
        return QString();
    };
    window->openProject(false); // cancelled: the help overlay comes back, nothing loads
    EXPECT_EQ(askedIn, folder.path());
    EXPECT_EQ(currentThen, workingFolder); // the dialog starts there; the process stays put
    EXPECT_TRUE(doc->renderer->tooltip.active);
    EXPECT_EQ(documents().size(), 1u);
    EXPECT_EQ(QDir::currentPath(), workingFolder);

    const QString missing = path("gone.vxp");
    Prompts::openFile = [&](const QString&, const QString&) { return missing; };
    // With true the request counts as coming from the type dialog, so the failed load must also
    // post event 1712.
    window->openProject(true);
    EXPECT_EQ(OpenProjectDialog->fileNames, QStringList{missing});
    ASSERT_EQ(errorBoxes().size(), 1u);
    QCoreApplication::sendPostedEvents(window.get());
    EXPECT_EQ(events.count(1712), 1);
}

TEST_F(ProjectCommands, SaveWithoutAFileAsksWithTheProposedName)
{
    VX_REQUIRE_DATA("real/weir/weir_1.jpg");
    MDIChildWin* doc = documentWithAnImage();
    // This folder is never created; the proposal is compared as text.
    const QString imports = path("imports");
    cbl::globalConfig.saveProjDir = folder.path().toStdWString();
    cbl::globalConfig.importDir = imports.toStdWString();
    struct Case {
        bool suggest, importAsExport;
        QString proposal;
    };
    // With the suggestion on, the first photograph weir_1.jpg gives "weir_1_pano", placed in the
    // save folder or, with the second switch, in the import folder. With it off the proposal is
    // the document's own name without a folder.
    for (const Case& c : {Case{true, false, path("weir_1_pano")}, Case{true, true, imports + "/weir_1_pano"},
                          Case{false, false, "Neues Panorama 1"}}) {
        SCOPED_TRACE(c.proposal.toStdString());
        cbl::globalConfig.suggestNameFromSrc = c.suggest;
        cbl::globalConfig.useImportAsExportDir = c.importAsExport;
        QString caption, proposal;
        Prompts::saveFile = [&](const QString& cap, const QString& prop) {
            caption = cap;
            proposal = prop;
            return QString();
        };
        // Every pass is cancelled, so the document remains without a file and the next pass asks
        // again.
        EXPECT_FALSE(VexoraQT::saveProject(doc)); // never saved: the save-as dialog
        EXPECT_EQ(caption, QStringLiteral("Projekt speichern..."));
        EXPECT_EQ(proposal, c.proposal);
        EXPECT_EQ(QDir::currentPath(), workingFolder);
    }
}

TEST_F(ProjectCommands, ATypedNameWithoutExtensionGetsTheProjectOne)
{
    VX_REQUIRE_DATA("real/weir/weir_1.jpg");
    MDIChildWin* doc = documentWithAnImage();
    // "x" has no extension and becomes "x.vxp"; "x.tif" already has one and keeps it, yet what is
    // written is still a project.
    for (const auto& c : {std::make_pair(QString("x"), QString("x.vxp")), std::make_pair(QString("x.tif"), QString("x.tif"))}) {
        Prompts::saveFile = [&](const QString&, const QString&) { return path(c.first); };
        EXPECT_TRUE(VexoraQT::saveProjectAs(doc));
        EXPECT_TRUE(cbl::ProjectFile::isProject(path(c.second).toStdWString())) << c.second.toStdString();
        EXPECT_EQ(doc->project->document->name, path(c.second).toStdWString());
        EXPECT_EQ(cbl::globalConfig.saveProjDir, folder.path().toStdWString());
        EXPECT_TRUE(doc->project->status.hasProjectFile);
        // Only the beginning of the title is checked, so more may follow the file name.
        EXPECT_TRUE(doc->windowTitle().startsWith(path(c.second)));
    }
    // A successful save shows no message box.
    EXPECT_TRUE(Prompts::boxes.empty());
}

TEST_F(ProjectCommands, AFailedSaveSaysSoAndKeepsNameFoldersAndTheOldFile)
{
    VX_REQUIRE_DATA("real/weir/weir_1.jpg");
    MDIChildWin* doc = documentWithAnImage();
    const QString kText = QString::fromUtf8("Fehler beim Speichern! Datenträger voll oder schreibgeschützt!");
    // A plain file stands where the path needs a folder, so nothing can be created below it. This
    // fails for root too, unlike the read-only folder further down.
    writeBytes("plain", "not a folder");
    // This value marks the state before the save; it must survive, as a failed save may not change
    // the remembered folder.
    cbl::globalConfig.saveProjDir = L"/kept";
    Prompts::saveFile = [&](const QString&, const QString&) { return path("plain/x.vxp"); };
    EXPECT_FALSE(VexoraQT::saveProjectAs(doc));
    ASSERT_EQ(Prompts::boxes.size(), 1u);
    EXPECT_EQ(Prompts::boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(Prompts::boxes[0].title, QStringLiteral("Fehler!"));
    EXPECT_EQ(Prompts::boxes[0].text, kText);
    EXPECT_EQ(doc->project->document->name, L"Neues Panorama 1");
    EXPECT_EQ(cbl::globalConfig.saveProjDir, L"/kept");

    // A saved project in a folder that became read-only.
    if (::geteuid() == 0) {
        // The permission bits do not hold root back, so the save would succeed. The result is then
        // reported as skipped although the first half has been checked.
        GTEST_SKIP() << "root writes into read-only folders";
    }
    ASSERT_TRUE(QDir().mkpath(path("ro")));
    Prompts::saveFile = [&](const QString&, const QString&) { return path("ro/p.vxp"); };
    // This save gives the document its file, so the later saveProject() writes there without
    // asking for a name.
    ASSERT_TRUE(VexoraQT::saveProjectAs(doc));
    QFile old(path("ro/p.vxp"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();
    // Without the write right no entry can be made, renamed or deleted in the folder, while the
    // file inside keeps its own rights. The expected failure therefore depends on the save needing
    // a new entry beside the old file.
    ASSERT_TRUE(QFile::setPermissions(path("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    std::vector<std::wstring> more{weir(1)};
    // One more photograph makes the document differ from the saved bytes, so an overwritten file
    // would show in the comparison at the end.
    doc->project->document->loadImages(more, false, nullptr, -1, true);
    Prompts::boxes.clear();
    EXPECT_FALSE(VexoraQT::saveProject(doc));
    // The right is given back before the next ASSERT, which may leave the test early; the
    // temporary folder could otherwise not be emptied.
    QFile::setPermissions(path("ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(Prompts::boxes.size(), 1u);
    EXPECT_EQ(Prompts::boxes[0].text, kText);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // A save that failed half-way must leave the former project whole, byte for byte.
    EXPECT_EQ(old.readAll(), before);
}

TEST_F(ProjectCommands, ADocumentWithoutImagesIsNotSaved)
{
    MDIChildWin* doc = newActiveDocument();
    // The flag tells a refusal before the dialog from a cancelled one, as both return false.
    bool asked = false;
    Prompts::saveFile = [&](const QString&, const QString&) {
        asked = true;
        return path("x");
    };
    EXPECT_FALSE(VexoraQT::saveProjectAs(doc));
    EXPECT_FALSE(VexoraQT::saveProject(doc));
    EXPECT_FALSE(asked);
    // A missing window is accepted and counts as not saved.
    EXPECT_FALSE(VexoraQT::saveProject(nullptr));
}

TEST_F(ProjectCommands, TheDiscardWarningNamesWhatIsLost)
{
    const QString head = QString::fromUtf8("Das bereits erstellte Panoramabild wird bei einer Änderung oder "
                                           "Neuberechung verworfen!\n");
    const QString plain = head + "Fortfahren?";
    struct Case {
        int stage;
        bool rendered, hotspot, edit;
        QString text;
    };
    // Stage 5 gives the plain text though everything is present; the losses are named at stage 12.
    // Edits count only with a rendered picture: the third row has hotspots and an edit but no
    // picture, and names the hotspots alone.
    const Case cases[] = {
        {5, true, true, true, plain},
        {12, true, true, true, head + QString::fromUtf8("Eingefügte Hotspots und Nachbearbeitungen gehen verloren.\nFortfahren?")},
        {12, false, true, true, head + QString::fromUtf8("Eingefügte Hotspots gehen verloren.\nFortfahren?")},
        {12, true, true, false, head + QString::fromUtf8("Eingefügte Hotspots gehen verloren.\nFortfahren?")},
        {12, true, false, true, head + "Nachbearbeitungen gehen verloren.\nFortfahren?"},
        {12, true, false, false, plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Each case needs a fresh project, since hotspots and edits added for one row would
        // otherwise show up in the text of the next.
        cbl::PanoramaProject project(L"d", 1, 0);
        cbl::PanoramaBase* doc = project.document;
        project.status.stitchState = c.stage;
        if (c.rendered)
            doc->panoImage = new cbl::PanoImage(4, 2, cbl::tPixelType::pixRGBA8);
        if (c.hotspot) {
            if (!doc->hotspots)
                doc->hotspots = new cbl::Hotspots;
            doc->hotspots->addHotspot(
                cbl::Hotspots::createHotspot(0.1, 0.1, 0.1, 0.1, cbl::tHotspotType(0), 1, 2, 0, L""));
        }
        // A flip is the simplest entry for the edit history; one entry is enough to be named as
        // lost.
        if (c.edit)
            doc->history.addFlip();
        for (auto answer : {QMessageBox::Yes, QMessageBox::No}) {
            Prompts::boxes.clear();
            Prompts::boxAnswer = answer;
            // The return value means stop: No gives true and the caller must leave the panorama
            // alone, Yes gives false.
            EXPECT_EQ(VexoraQT::DiscardWarning(doc), answer == QMessageBox::No);
            ASSERT_EQ(Prompts::boxes.size(), 1u);
            EXPECT_EQ(Prompts::boxes[0].icon, QMessageBox::Warning);
            EXPECT_EQ(Prompts::boxes[0].title, QStringLiteral("Hinweis"));
            EXPECT_EQ(Prompts::boxes[0].text, c.text);
        }
    }
}

// The note before a rendered panorama is discarded and the question for the folder of moved
// photos, as the window shows them: Qt's boxes through the program's dialog keeper, each
// centred over the main window whatever size its text gives it.
TEST_F(ProjectCommands, TheDiscardNoteAndTheFolderQuestionOpenCentredOverTheWindow)
{
    const QRect screen(0, 0, 1366, 768);
    cbl::DialogScreenKeeper keeper;
    // The keeper is told a fixed screen area, so the expected positions do not depend on the
    // screen of the machine running the test.
    keeper.areaOf = [screen](const QWidget*) { return screen; };
    // Installed on the application, the filter sees the events of every widget, including message
    // boxes the test has no pointer to beforehand.
    qApp->installEventFilter(&keeper);
    const PanoInterface recording = panoInterface;
    cbl::host::fillHostCallbacks();
    cbl::prompts::useQtDialogs();
    // Unattended, the question answers No without a dialog, as the test above shows, and there
    // would be no box to measure.
    cbl::host::setUnattended(false);
    window->showNormal(); // a window of its own size, not the screen's
    // The window lies inside the area with room to spare: 40 + 1280 = 1320 of 1366 across and 30 +
    // 700 = 730 of 768 down. A box centred over it need not be pushed back onto the screen.
    window->setGeometry(40, 30, 1280, 700);
    window->activateWindow();
    QCoreApplication::processEvents();

    cbl::PanoramaProject project(L"d", 1, 0);
    cbl::PanoramaBase* doc = project.document;
    // Stage 12 with a picture, a hotspot and an edit gives the longest of the notes, so its box
    // differs in size from the folder question.
    project.status.stitchState = 12;
    doc->panoImage = new cbl::PanoImage(4, 2, cbl::tPixelType::pixRGBA8);
    doc->hotspots = doc->hotspots ? doc->hotspots : new cbl::Hotspots;
    doc->hotspots->addHotspot(cbl::Hotspots::createHotspot(0.1, 0.1, 0.1, 0.1, cbl::tHotspotType(0), 1, 2, 0, L""));
    doc->history.addFlip();

    // Each entry checks its own answer to No: the note returns true for stop, the folder question
    // an empty path.
    const struct {
        const char* what;
        std::function<void()> ask;
        QString title;
    } cases[] = {
        {"discard note", [doc] { EXPECT_TRUE(VexoraQT::DiscardWarning(doc)); }, QStringLiteral("Hinweis")},
        {"folder question",
         [] { EXPECT_TRUE(VexoraQT::alternativePath(L"/home/photographer/pictures/2026/weir/weir_1.jpg").empty()); },
         QString()}, // asked without a title of its own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QRect outer;
        QString title;
        // The watch has to exist before the question is asked, because the box blocks in its own
        // event loop. Measuring and clicking happen inside that loop.
        const vxtest::ModalWatch<QMessageBox> watch([&](QMessageBox* box) {
            // geometry() leaves out the window frame, so it is added on each side. A box of 400 by
            // 150 at (500, 300) with margins of 4 left, right and below and 24 above becomes 408
            // by 178 at (496, 276).
            const QMargins frame = cbl::windowFrame(box);
            outer = QRect(box->geometry().topLeft() - QPoint(frame.left(), frame.top()), box->size().grownBy(frame));
            title = box->windowTitle();
            // The click ends the box's loop; without it the call below would not return.
            box->button(QMessageBox::No)->click();
        });
        c.ask();
        ASSERT_TRUE(watch.seen());
        const QPoint offset = outer.center() - window->frameGeometry().center();
        // QRect::center() works in whole pixels, so odd and even sizes can differ by one when
        // halved.
        EXPECT_LE(std::abs(offset.x()), 1) << offset.x();
        EXPECT_LE(std::abs(offset.y()), 1) << offset.y();
        EXPECT_EQ(title, c.title);
    }
    qApp->removeEventFilter(&keeper);
    panoInterface = recording;
}

TEST_F(ProjectCommands, SwitchingToAndFromMultiRowGivesANewEmptyProject)
{
    // The name and number are chosen to be recognised again: both must pass to every new project
    // the switch makes.
    MDIChildWin* doc = newActiveDocument(L"Neues Panorama 7");
    const int number = doc->project->status.documentNumber;
    ASSERT_TRUE(dynamic_cast<cbl::Renderer3D*>(doc->renderer));
    // The overlay is off before the switches, so finding it off on a new renderer shows that the
    // state was handed over.
    doc->renderer->tooltip.active = false;
    struct Step {
        int index;
        int type;
        bool spherical;
        int tabHeight;
    };
    bool first = true;
    // The index in the box is not the panorama type: 1 gives type 0, 0 gives type 2 and 2 gives
    // type 1. Each step leaves or enters multi-row, type 2, and so replaces the project.
    for (const Step& s : {Step{1, 0, false, 0}, Step{0, 2, true, 47}, Step{2, 1, false, 0}}) {
        SCOPED_TRACE(s.index);
        cbl::PanoramaProject* before = doc->project;
        const int requests = window->modeRequests;
        // A direct call leaves the box behind; the controls then set it, and its change
        // reaches the switch once more (for a document already of that kind).
        if (first)
            window->taskComboBox->setCurrentIndex(s.index); // the combo's own signal
        else
            window->modeIndexChanged(s.index);
        // Setting the box makes one request through its signal. A direct call makes two: the call
        // itself and the signal that follows when the box is brought into line.
        EXPECT_EQ(window->modeRequests, requests + (first ? 1 : 2));
        EXPECT_EQ(window->taskComboBox->currentIndex(), s.index);
        first = false;
        ASSERT_TRUE(doc->project && doc->project->document);
        EXPECT_NE(doc->project, before);
        EXPECT_EQ(doc->project->document->panoramaType, s.type);
        EXPECT_TRUE(doc->project->document->images.empty());
        EXPECT_EQ(doc->project->document->name, L"Neues Panorama 7");
        EXPECT_EQ(doc->project->status.documentNumber, number);
        // Renderer and mouse handler must change together, since the spherical view and the image
        // selection each need their own pair.
        EXPECT_EQ(dynamic_cast<cbl::Renderer3D*>(doc->renderer) != nullptr, s.spherical);
        EXPECT_EQ(dynamic_cast<Mouse3DHandler*>(doc->mouseHandler) != nullptr, s.spherical);
        EXPECT_EQ(dynamic_cast<cbl::ImgSelectMouseHandler*>(doc->mouseHandler) != nullptr, !s.spherical);
        ASSERT_NE(doc->displayProps, nullptr);
        // The display settings hold a pointer to the project, so they must be moved to the new one
        // along with the window.
        EXPECT_EQ(doc->displayProps->project, doc->project);
        // Height 0 hides the row of display modes, which is of use to multi-row documents alone.
        EXPECT_EQ(doc->DisplayModeTab->maximumHeight(), s.tabHeight);
        EXPECT_FALSE(doc->renderer->tooltip.active); // carried over
        EXPECT_FALSE(doc->renderer->tooltip.drawn);
    }
}

TEST_F(ProjectCommands, BetweenSingleRowAndDocumentOnlyTheTypeChangesBeforeTheAlignment)
{
    MDIChildWin* doc = newActiveDocument();
    window->modeIndexChanged(1);
    cbl::PanoramaProject* project = doc->project;
    window->modeIndexChanged(2);
    // The project object is the same; just its type goes from 0 to 1, so work done before the
    // alignment is not thrown away.
    EXPECT_EQ(doc->project, project);
    EXPECT_EQ(project->document->panoramaType, 1);
    // From here index 1 would mean type 0, but the type stays 1 and the project stays in place.
    project->status.stitchState = 3; // aligned: the kind stays
    window->modeIndexChanged(1);
    EXPECT_EQ(doc->project, project);
    EXPECT_EQ(project->document->panoramaType, 1);

}

TEST_F(ProjectCommands, NewDocumentsCountEveryWindowMadeWithoutGaps)
{
    // Each step makes one window; the names count them all, a load included.
    struct Step {
        const char* what;
        std::function<MDIChildWin*()> make;
        const wchar_t* name; // of the new document, when the step makes one
    };
    const QString missing = path("gone.vxp");
    const Step steps[] = {
        {"new", [&] { return window->onNewProject(); }, L"Neues Panorama 1"},
        {"new", [&] { return window->onNewProject(); }, L"Neues Panorama 2"},
        {"closing one of two", [&] {
             // Closing a window does not give its number back, so the next new document is 3 and
             // not 2 again.
             MDIChildWin* w = active();
             w->close();
             settle();
             return nullptr;
         }, nullptr},
        {"new", [&] { return window->onNewProject(); }, L"Neues Panorama 3"},
        {"a failed open", [&] {
             // A failed load leaves its window open, and that window takes number 4.
             VexoraQT::loadProject(missing.toStdWString(), false);
             return documents().back();
         }, L"Neues Panorama 4"},
        {"new", [&] { return window->onNewProject(); }, L"Neues Panorama 5"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        MDIChildWin* made = step.make();
        // The closing step makes no document and has no name to compare.
        if (!step.name)
            continue;
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->project->document->name, step.name);
    }
    // Closing the last window leaves a new empty one in its place, numbered on.
    for (MDIChildWin* w : documents())
        w->close();
    // The replacement window appears while the closing is worked off, so the list is read after
    // this.
    settle();
    ASSERT_EQ(documents().size(), 1u);
    // Five names were given out above; the replacement takes the next one, whatever number of
    // windows was closed.
    EXPECT_EQ(documents()[0]->project->document->name, L"Neues Panorama 6");
}

TEST_F(ProjectCommands, NewProjectsAreNumberedAndNoneWhileAModalWindowIsOpen)
{
    // The counter holds the last number given out, so 4 makes the next document number 5.
    window->documentCount = 4;
    MDIChildWin* doc = window->onNewProject();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->project->document->name, L"Neues Panorama 5");
    EXPECT_EQ(doc->project->document->panoramaType, 2);
    EXPECT_EQ(window->documentCount, 5);

    QDialog modal(window.get());
    modal.setModal(true);
    // show() returns at once, where exec() would block the test. The dialog must be both modal and
    // visible to become the active modal widget.
    modal.show();
    ASSERT_NE(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(window->onNewProject(), nullptr);
    modal.hide();
    // The second reason to refuse is tested with the modal window already hidden, so the flag
    // alone causes it. It is reset before the fixture closes the window.
    window->closing = true;
    EXPECT_EQ(window->onNewProject(), nullptr);
    window->closing = false;
    // Neither refusal may use up a number, or the next document would leave a gap.
    EXPECT_EQ(window->documentCount, 5);
}

} // namespace
