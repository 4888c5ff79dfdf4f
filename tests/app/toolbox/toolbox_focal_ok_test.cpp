// The focal panel's OK and Cancel (the stitch they continue, the fisheye conversion into a
// multi-row document), its camera button and its circular crop button.
#include "tests/app/toolbox/toolbox_fixture.h"

#include "app/dialogs/cam_edit_dialog.h"
#include "app/dialogs/crop_dialog.h"
#include "app/shell/commands/engine_recorder.h"
#include "app/shell/prompts.h"
#include "app/toolbox/hs_config_widget.h"
#include "app/toolbox/toolbox_hotspots.h"
#include "app/views/mouse_handlers.h"
#include "app/views/renderer_3d.h"
#include "engine/document/input_image.h"
#include "engine/document/layers/hotspots.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/metadata/camera_database.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "support/test_data.h"

#include <QFile>
#include <QLabel>
#include <QTabWidget>

namespace vxtest {
namespace {

// Presses the focal panel's buttons on a real window while the prompts, the error box, the
// free-space query, the dialogs and the engine steps are replaced by hooks. SetUp saves and swaps
// those globals, a test builds a window with presets() or fisheyeRow(), calls okClicked() or
// cancelClicked(), and then reads the project together with what the hooks recorded in the static
// members. The hooks are process-wide, so TearDown has to put them back or later tests would run
// against them.
class FocalOk : public ToolboxTest {
protected:
    void SetUp() override
    {
        ToolboxTest::SetUp();
        savedBox = cbl::prompts::box;
        savedNote = cbl::prompts::note;
        savedError = ::panoInterface.progMsgBoxError;
        savedDigicams = cbl::Digicams;
        boxes.clear();
        errors.clear();
        notes = 0;
        // Answers Yes without opening a window and records title and text as one string,
        // "title|text", which a test can compare in a single check.
        cbl::prompts::box = [](QWidget*, QMessageBox::Icon, const QString& title, const QString& text,
                               QMessageBox::StandardButtons, QMessageBox::StandardButton) {
            boxes.push_back(title + "|" + text);
            return QMessageBox::Yes;
        };
        cbl::prompts::note = [](QWidget*, const QString&, const QString& text, const QString&) {
            ++notes;
            lastNote = text;
            // The return value plays the notice's tick box: with true, the fisheye conversion
            // clears fisheyeModeMessage and stays silent from then on.
            return noteTicked;
        };
        ::panoInterface.progMsgBoxError = [](wchar_t* text, wchar_t*) {
            errors.push_back(QString::fromWCharArray(text));
            return 0;
        };
        noteTicked = false;
        // When this is on, a short focal length chooses a fisheye lens by itself, which would mix
        // with the lens kinds the tests set.
        cbl::globalConfig.stitch.autoStrongDistortion = false;
        // Despite its name, true means the EXIF question has been settled, so showing the panel
        // does not add a box to the list.
        cbl::globalConfig.askForExifFL = true;
        cbl::globalConfig.fisheyeModeMessage = true;
        // A fixed answer of 2 to the power of 40 keeps the results independent of the disk the
        // tests run on.
        MDIChildWin::freeSpace = [](const std::wstring&) { return int64_t(1) << 40; };
        Engine::install();
    }
    void TearDown() override
    {
        cbl::prompts::box = savedBox;
        cbl::prompts::note = savedNote;
        ::panoInterface.progMsgBoxError = savedError;
        cbl::Digicams = savedDigicams;
        // One test installs a hook that refers to its own local variables, so it must not outlive
        // that test.
        CamEditDialog::runHook = nullptr;
        ToolboxFocal::execCropDialog = savedCrop;
        MDIChildWin::freeSpace = savedFreeSpace;
        cbl::engineSteps::useRealEngine();
        ToolboxTest::TearDown();
    }

    ToolboxFocal& panel() { return *Toolbox->focalTool; }

    // Opens a window in the presets step. Editor and toolbox are given the same mode, and the
    // action decides what OK continues later: taStitch360 leads to stitchSingleRow(1), taStitch to
    // stitchSingleRow(0). The title "fish" is what the conversion test expects as the document's
    // name afterwards.
    MDIChildWin* presets(int type, toolboxAction action = taStitch)
    {
        MDIChildWin* w = openWindow(type, L"fish");
        w->project->editor->mode = cbl::editPresets;
        Toolbox->SetMode(cbl::editPresets, action);
        return w;
    }
    // The zero is part of the name, so i must be a single digit: 2 gives view02.jpg.
    static std::wstring sample(const std::string& folder, int i)
    {
        return QString::fromStdString(folder + "/view0" + std::to_string(i) + ".jpg").toStdWString();
    }
    static std::wstring fileOf(const cbl::InputImage* image) { return image->workImage->fileInfo.fileName; }
    // A single-row document of three files with a circular fisheye, each image its own circle.
    MDIChildWin* fisheyeRow(const std::vector<std::wstring>& files)
    {
        MDIChildWin* w = presets(0);
        std::vector<std::wstring> list = files;
        EXPECT_TRUE(w->project->document->loadImages(list, false, nullptr, -1, true));
        cbl::PanoramaOptions& o = w->project->options;
        // Kind 4 is the circular fisheye, the case OK converts. The focal length 10.5 and the
        // factor 1234 are easy to recognise when the conversion test looks for them in the new
        // document.
        o.panoConfig.lensKind = 4;
        o.panoConfig.vignettingMode = 0;
        o.panoConfig.manualFocalLength = 10.5;
        o.panoConfig.detection = 3;
        o.cropFactor = 1234;
        cbl::InputImages& images = w->project->document->images;
        // Each image gets its own circle so that a shifted or swapped one shows: image 1 has 0.41,
        // 0.59 and radius 0.8, image 2 has 0.42, 0.58 and radius 0.7.
        for (size_t i = 0; i < images.size(); ++i) {
            images[i]->projection.centreX = 0.4 + 0.01 * double(i);
            images[i]->projection.centreY = 0.6 - 0.01 * double(i);
            images[i]->projection.radius = 0.9 - 0.1 * double(i);
        }
        // Opened here so that the conversion test can see it closed again.
        w->showImageManager();
        return w;
    }

    // Static because the hooks are lambdas without captures, and a plain function pointer such as
    // progMsgBoxError takes no other kind. SetUp clears the lists for each test.
    static inline std::vector<QString> boxes;
    static inline std::vector<QString> errors;
    static inline int notes = 0;
    static inline QString lastNote;
    static inline bool noteTicked = false;
    decltype(cbl::prompts::box) savedBox = nullptr;
    decltype(cbl::prompts::note) savedNote = nullptr;
    int (*savedError)(wchar_t*, wchar_t*) = nullptr;
    // This and savedFreeSpace are read by their initialisers when the fixture is constructed,
    // which is before SetUp replaces freeSpace. That is why SetUp has no save line for them.
    int (*savedCrop)(CropDialog&) = ToolboxFocal::execCropDialog;
    int64_t (*savedFreeSpace)(const std::wstring&) = MDIChildWin::freeSpace;
    cbl::CamDB* savedDigicams = nullptr;
};

// OK on a circular fisheye replaces the single-row document inside the same project. The test
// checks what has to be carried across (name, number, file order, circles, options) and that the
// window changes its views to match.
TEST_F(FocalOk, AFisheyeSingleRowDocumentBecomesAMultiRowOne)
{
    VX_REQUIRE_DATA("synthetic/row/view02.jpg");
    const std::string row = dataDir() + "/synthetic/row";
    const std::vector<std::wstring> files = {sample(row, 0), sample(row, 1), sample(row, 2)};
    MDIChildWin* w = fisheyeRow(files);
    ASSERT_EQ(w->project->document->images.size(), 3u);
    ASSERT_NE(w->imageManager, nullptr);
    const int number = w->project->status.documentNumber;
    noteTicked = true;

    panel().okClicked(w);

    cbl::PanoramaProject* p = w->project;
    // The remaining checks are about a multi-row document, so the test stops here if there was no
    // conversion.
    ASSERT_EQ(p->document->panoramaType, 2);
    EXPECT_NE(dynamic_cast<cbl::PanoramaMultiRow*>(p->document), nullptr);
    EXPECT_EQ(p->document->name, L"fish");
    EXPECT_EQ(p->status.documentNumber, number);
    ASSERT_EQ(p->document->images.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const cbl::InputImage* image = p->document->images[i];
        EXPECT_EQ(fileOf(image), files[i]);
        EXPECT_DOUBLE_EQ(image->projection.centreX, 0.4 + 0.01 * double(i));
        EXPECT_DOUBLE_EQ(image->projection.centreY, 0.6 - 0.01 * double(i));
        EXPECT_DOUBLE_EQ(image->projection.radius, 0.9 - 0.1 * double(i));
    }
    // A multi-row project keeps its lens kind in options.lensKind, a single-row one in
    // panoConfig.lensKind, so the 4 has to move from one field to the other.
    EXPECT_EQ(p->options.lensKind, 4);
    EXPECT_EQ(p->options.exposureMode, 0) << "the single-row vignetting switch";
    EXPECT_DOUBLE_EQ(p->options.panoConfig.manualFocalLength, 10.5);
    EXPECT_EQ(p->options.cropFactor, 1234);
    EXPECT_EQ(notes, 1);
    EXPECT_EQ(lastNote, "Für Fischaugenbilder wird in den kontrollpunkt-gestützten Modus umgeschaltet!");
    EXPECT_FALSE(cbl::globalConfig.fisheyeModeMessage);
    // Renderer and mouse handler depend on the document's kind; both must be replaced along with
    // it, and the image manager of the old document must be gone.
    EXPECT_NE(dynamic_cast<cbl::Renderer3D*>(w->renderer), nullptr);
    EXPECT_NE(dynamic_cast<Mouse3DHandler*>(w->mouseHandler), nullptr);
    EXPECT_EQ(w->DisplayModeTab->height(), 47);
    EXPECT_EQ(w->imageManager, nullptr);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(p->editor->mode, cbl::tPanoEditMode(1)) << "loaded, so back to the image selection";

    // The notice, once switched off, stays away; a multi-row document is not converted again.
    panel().okClicked(w);
    EXPECT_EQ(notes, 1);
    EXPECT_EQ(w->project, p);
}

// The conversion loads the files again, and circles have to follow their file and not their
// position. With view01 missing, the second image is view02 and must have centreX 0.4 + 0.02 =
// 0.42 and radius 0.9 - 0.2 = 0.7; pairing by index would give it 0.41 and 0.8.
TEST_F(FocalOk, AFileThatFailsToLoadShiftsNoCropCircle)
{
    VX_REQUIRE_DATA("synthetic/row/view02.jpg");
    // The test deletes a picture, so it works on copies and leaves the shared test data alone.
    QTemporaryDir copies;
    ASSERT_TRUE(copies.isValid());
    const std::string row = dataDir() + "/synthetic/row";
    std::vector<std::wstring> files;
    for (int i = 0; i < 3; ++i) {
        const QString target = copies.filePath(QString("view0%1.jpg").arg(i));
        ASSERT_TRUE(QFile::copy(QString::fromStdWString(sample(row, i)), target));
        files.push_back(target.toStdWString());
    }
    MDIChildWin* w = fisheyeRow(files);
    ASSERT_EQ(w->project->document->images.size(), 3u);
    // Removed after the first load succeeded, so it is the reload during the conversion that
    // fails.
    ASSERT_TRUE(QFile::remove(QString::fromStdWString(files[1])));

    panel().okClicked(w);

    const cbl::InputImages& images = w->project->document->images;
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(fileOf(images[0]), files[0]);
    EXPECT_EQ(fileOf(images[1]), files[2]);
    EXPECT_DOUBLE_EQ(images[1]->projection.centreX, 0.42);
    EXPECT_DOUBLE_EQ(images[1]->projection.radius, 0.7);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains("view01.jpg")) << errors[0].toStdString();
}

// The conversion frees the old document together with its hotspots, while the window's hover state
// and the hotspot popup live on. Both must have dropped their pointers by then.
TEST_F(FocalOk, TheConversionLeavesNoPointerIntoTheOldHotspots)
{
    VX_REQUIRE_DATA("synthetic/row/view02.jpg");
    const std::string row = dataDir() + "/synthetic/row";
    MDIChildWin* w = fisheyeRow({sample(row, 0), sample(row, 1)});
    cbl::PanoramaBase* old = w->project->document;
    if (!old->hotspots)
        old->hotspots = new cbl::Hotspots();
    cbl::hotSpotv3* hs = cbl::Hotspots::createHotspot(0.5, 0.5, 0.1, 0.1, cbl::hsBitmap, 0, 0, 3,
                                                      L":/hotspots/BMPS/hotspots/arrow1.png");
    ASSERT_NE(hs, nullptr);
    // From here on the hotspot belongs to the old document's list and goes away with it; the test
    // must not use hs after OK.
    old->hotspots->addHotspot(hs);
    old->hotspots->selected = hs;
    w->displayProps->hoverHotspot = hs;
    HsConfigWidget* popup = Toolbox->hotspotsTool->hsConfigWidget;
    // Opened with hs selected and then hidden: a hidden popup still exists and can still hold a
    // pointer.
    ASSERT_TRUE(popup->openPopup(w, nullptr, Toolbox->hotspotsTool->ui.hsConfigButton));
    popup->hide();
    noteTicked = true;

    panel().okClicked(w);

    // Without a replaced document the null checks below would prove nothing. The old pointer is
    // compared here, not followed.
    ASSERT_NE(w->project->document, old);
    EXPECT_EQ(popup->hotspot, nullptr);
    EXPECT_EQ(w->displayProps->hoverHotspot, nullptr);
    // Under AddressSanitizer: nothing reaches the freed hotspot.
    popup->on_transparencyEdit_valueChanged(20);
    popup->on_updateButton_clicked();
}

TEST_F(FocalOk, OkAndCancelContinueByLevel)
{
    // One row of the table. Status 1 is a loaded document and 5 a stitched one; type 0 is
    // single-row and 2 multi-row. The columns editMode and current count just for rows that are
    // loaded with nothing pending, and are 0 placeholders elsewhere.
    struct Case {
        const char* what;
        bool ok;
        int status;
        bool pending;
        toolboxAction action;
        int type;
        std::vector<std::string> calls;
        int editMode, current;
    };
    const std::vector<Case> cases = {
        {"ok, stitched multi-row", true, 5, false, taStitch, 2,
         {"setRegistrationQuality(2)", "stitchMultirow(1,1,0,0)"}, 0, 0},
        {"cancel, stitched multi-row", false, 5, false, taStitch, 2, {"stitchMultirow(1,1,0,0)"}, 0, 0},
        {"ok, loaded, 360 pending", true, 1, true, taStitch360, 0, {"stitchSingleRow(1)"}, 0, 0},
        {"cancel, loaded, partial pending", false, 1, true, taStitch, 0, {"stitchSingleRow(0)"}, 0, 0},
        {"ok, loaded", true, 1, false, taStitch, 0, {}, 1, 0},
        // The multi-row views' mouse handler clears the selected index whenever the mode changes.
        {"ok, loaded multi-row", true, 1, false, taStitch, 2, {"setRegistrationQuality(2)"}, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Installed anew per case, because the comparison below expects this case's calls and no
        // earlier ones.
        Engine::install();
        MDIChildWin* w = presets(c.type, c.action);
        w->tempSpaceChecked = true;
        for (int i = 0; i < 3; ++i)
            addImage(w->project->document, 100, 80, i * 80);
        cbl::PanoramaProject* p = w->project;
        p->status.stitchState = c.status;
        p->options.presetsConfirmed = true;
        p->options.panoConfig.detection = 2;
        // Both flags start as true so that it shows whether they were cleared: OK must reset them,
        // Cancel must leave them.
        p->options.lensFixed = p->options.vignettingFixed = true;
        panel().ui.badCPRemovalBox->setChecked(true);
        // The flag belongs to the panel and not to the window, so it is set for each case; both
        // buttons have to leave it false.
        panel().stitchPending = c.pending;
        if (c.ok)
            panel().okClicked(w);
        else
            panel().cancelClicked(w);
        std::vector<std::string> calls;
        // rfind with position 0 tests for a prefix. Other recorded engine steps are left out, so
        // the table lists nothing but quality and stitch calls.
        for (const std::string& s : Engine::calls)
            if (s.rfind("setRegistrationQuality", 0) == 0 || s.rfind("stitch", 0) == 0)
                calls.push_back(s);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(panel().stitchPending);
        // The ticked badCPRemovalBox above is what OK stores as autoOptimize in a multi-row
        // project.
        if (c.type == 2 && c.ok) {
            EXPECT_TRUE(p->options.autoOptimize);
        }
        if (c.ok) {
            EXPECT_FALSE(p->options.lensFixed);
            EXPECT_FALSE(p->options.vignettingFixed);
        } else {
            EXPECT_TRUE(p->options.lensFixed) << "Cancel keeps what OK would clear";
        }
        if (c.status == 1 && !c.pending) {
            EXPECT_EQ(p->editor->mode, c.editMode);
            EXPECT_EQ(p->editor->current, c.current);
        }
        delete w;
    }
}

// OK on a document at level 6 stitches again, and the driver must find it set back to level 2. The
// recorder notes the level at the moment the driver is called, since the level after the run no
// longer tells.
TEST_F(FocalOk, TheStitchedMultiRowLevelFallsBackToTwo)
{
    MDIChildWin* w = presets(2);
    w->tempSpaceChecked = true;
    for (int i = 0; i < 3; ++i)
        addImage(w->project->document, 100, 80, i * 80);
    w->project->status.stitchState = 6;
    Engine::stageAfterDriver = 6;
    panel().okClicked(w);
    ASSERT_EQ(Engine::stagesAtDriver.size(), 1u);
    EXPECT_EQ(Engine::stagesAtDriver[0], 2);
}

// Adds a camera database in memory and two files named camdb.dat, the program's in ExeDir and the
// user's in AppDataDir. The tests check which of them a newly defined camera reaches.
class FocalCamera : public FocalOk {
protected:
    void SetUp() override
    {
        FocalOk::SetUp();
        db.cameras.clear();
        // The base SetUp has already saved the previous pointer, so this must come after it; the
        // base TearDown restores it while db still exists.
        cbl::Digicams = &db;
        program = QString::fromStdWString(ExeDir) + "camdb.dat";
        programBefore = readAll(program);
        user = QString::fromStdWString(AppDataDir) + "camdb.dat";
        // Known content lets a test tell an untouched file from a rewritten one. The local QFile
        // flushes and closes when SetUp returns.
        QFile old(user);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old\n");
    }
    static QByteArray readAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    // A window whose first image carries the sphere's EXIF data (camera "Synthetic").
    MDIChildWin* withCamera()
    {
        MDIChildWin* w = presets(2);
        std::vector<std::wstring> files = {sample(dataDir() + "/synthetic/sphere", 0)};
        EXPECT_TRUE(w->project->document->loadImages(files, false, nullptr, -1, true));
        // Shown again because presets() brought up the panel before there was an image to read
        // EXIF data from.
        panel().onShow();
        return w;
    }
    cbl::CamDB db;
    QString program, programBefore, user;
};

TEST_F(FocalCamera, ANewCameraIsAddedToTheUsersDatabaseOnly)
{
    VX_REQUIRE_DATA("synthetic/sphere/view00.jpg");
    MDIChildWin* w = withCamera();
    ASSERT_FALSE(panel().ui.defineButton->isHidden());
    ASSERT_TRUE(w->project->metadata.cameraMake.empty());
    std::string seenMake, seenEModel;
    // Stands in for the user: it notes what the dialog was prefilled with from the EXIF data,
    // types other names and accepts. Minimum and maximum are equal, as for a lens of fixed focal
    // length.
    CamEditDialog::runHook = [&](CamEditDialog& d) {
        seenMake = d.make;
        seenEModel = d.eModel;
        d.make = "Synth Maker";
        d.model = "Cutter";
        d.minFocal = d.maxFocal = 25.71;
        d.min35 = d.max35 = 26;
        d.inputMode = 0;
        return int(QDialog::Accepted);
    };
    panel().ui.defineButton->click();
    EXPECT_EQ(seenMake, "Synthetic");
    EXPECT_EQ(seenEModel, "Equirect cutter");
    ASSERT_EQ(db.cameras.size(), 1u);
    // The typed name and the EXIF name are stored side by side, and the camera line below shows
    // the typed one.
    EXPECT_EQ(db.cameras[0].make, "Synth Maker");
    EXPECT_EQ(db.cameras[0].exifMake, "Synthetic");
    EXPECT_TRUE(readAll(user).contains("Synth Maker"));
    EXPECT_EQ(readAll(program), programBefore);
    EXPECT_EQ(panel().ui.camLabel1->text(), "Kamera: Synth Maker Cutter");
    EXPECT_TRUE(boxes.empty());
}

// Rejecting the dialog leaves database and file alone. After an accepted dialog whose save fails,
// the user is told once, the old file keeps its content and the camera stays in the list in
// memory.
TEST_F(FocalCamera, CancelWritesNothingAndAFailedSaveIsReported)
{
    VX_REQUIRE_DATA("synthetic/sphere/view00.jpg");
    withCamera();
    CamEditDialog::runHook = [](CamEditDialog&) { return int(QDialog::Rejected); };
    panel().defineButtonClicked();
    EXPECT_TRUE(db.cameras.empty());
    EXPECT_EQ(readAll(user), "old\n");

    // The temporary file's place is taken by a folder: the save fails even for root.
    ASSERT_TRUE(QDir().mkpath(user + "2"));
    CamEditDialog::runHook = [](CamEditDialog& d) {
        d.make = "Synth";
        d.model = "C";
        return int(QDialog::Accepted);
    };
    panel().defineButtonClicked();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Fehler|Fehler beim Speichern! Datenträger voll oder schreibgeschützt!");
    EXPECT_EQ(readAll(user), "old\n");
    EXPECT_EQ(db.cameras.size(), 1u) << "kept in memory";
}

// The dialog changes the images while it is open, so Cancel has to write the saved circles back by
// index. That makes sense when there is one saved circle per image; otherwise the images are left
// as they are.
TEST_F(FocalOk, ACancelledCropDialogPutsTheCirclesBackWhenTheCountMatches)
{
    MDIChildWin* w = presets(0);
    for (int i = 0; i < 2; ++i)
        addImage(w->project->document, 100, 80, i * 80);
    cbl::InputImages& images = w->project->document->images;
    images[0]->projection.radius = 0.8;
    images[1]->projection.radius = 0.7;
    int runs = 0;
    // execCropDialog is a plain function pointer, so its lambda cannot capture; a static local is
    // reachable without capturing. It is cleared first because it would keep its content if the
    // test ran again.
    static std::vector<cbl::_CircularCrop> kept;
    kept.clear();
    kept.resize(2);
    kept[0].radius = 0.8;
    kept[1].radius = 0.7;
    // Acts as a dialog in which the circles were edited to 0.1 and then cancelled.
    ToolboxFocal::execCropDialog = [](CropDialog& d) {
        d.savedCrops = kept;
        for (cbl::InputImage* image : d.document->images)
            image->projection.radius = 0.1;
        return int(QDialog::Rejected);
    };
    panel().cropImgButtonClicked();
    EXPECT_DOUBLE_EQ(images[0]->projection.radius, 0.8);
    EXPECT_DOUBLE_EQ(images[1]->projection.radius, 0.7);

    // One saved circle for two images: nothing is restored, so the edited 0.1 remains.
    kept.resize(1);
    panel().cropImgButtonClicked();
    EXPECT_DOUBLE_EQ(images[0]->projection.radius, 0.1) << "the list no longer matches the images";
    (void)runs;
}

} // namespace
} // namespace vxtest
