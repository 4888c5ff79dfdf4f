// The image commands: quarter turns (grid angle or images), the free rotation through its
// dialog, crop, properties, reveal, restoring the originals, removing and replacing images.
#include "app/dialogs/pano_info_dialog.h"
#include "app/dialogs/pic_info_dialog.h"
#include "app/dialogs/rotate_dialog.h"
#include "app/dialogs/rotate_preview.h"
#include "app/dialogs/open_dialogs.h"
#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/progress.h"
#include "app/views/mouse_handlers.h"
#include "app/shell/commands/image_commands.h"
#include "app/views/display_props.h"
#include "common/widgets/callback_preview.h"
#include "engine/document/editing/img_history.h"
#include "engine/imaging/buffers/binary_image.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "platform/system/reveal_file.h"
#include "tests/app/shell/commands/commands_fixture.h"

#include <QImage>
#include <QTest>

#include <cstring>
#include <typeinfo>
#include <functional>

namespace {

using vxtest::Prompts;

// What the commands' dialogs were and how the test answers them.
struct Dialogs {
    // Decides the result of the dialog, and may inspect or fill it first. While it is empty,
    // dialogs count as cancelled.
    static inline std::function<int(QDialog*)> answer;
    // Good for counting only: a command may delete its dialog before it returns, so these pointers
    // must not be followed afterwards.
    static inline std::vector<QDialog*> run;
    static inline std::vector<std::string> kinds;
    // Read while the dialog exists, so the image can still be compared later. Only picture dialogs
    // add an entry, so the indexes do not run parallel to kinds.
    static inline std::vector<const cbl::InputImage*> pictures;
};

struct Revealed {
    static inline std::vector<QUrl> files;
};

// Replaces the two function pointers through which the commands run a dialog and reveal a file, so
// that no dialog waits for a user and no file manager opens. The helpers build documents whose
// flags and recorded events start from a known state.
class ImageCommands : public vxtest::MainWindowCommands {
protected:
    void SetUp() override
    {
        MainWindowCommands::SetUp();
        // The statics survive from test to test. An answer left over would be a lambda whose
        // captured locals are gone.
        Dialogs::answer = nullptr;
        Dialogs::run.clear();
        Dialogs::kinds.clear();
        Dialogs::pictures.clear();
        Revealed::files.clear();
        savedRun = cbl::imageCommands::runDialog;
        // Stored in a plain function pointer, so the lambda cannot capture anything; whatever it
        // needs lies in the statics of Dialogs.
        cbl::imageCommands::runDialog = [](QDialog* d) {
            Dialogs::run.push_back(d);
            if (auto* pic = qobject_cast<PicInfoDialog*>(d)) {
                Dialogs::kinds.push_back("picture");
                Dialogs::pictures.push_back(pic->image);
            } else if (qobject_cast<PanoInfoDialog*>(d)) {
                Dialogs::kinds.push_back("panorama");
            } else {
                // Any other dialog is recorded under its Qt class name, so an unexpected one shows
                // up in a failed comparison.
                Dialogs::kinds.push_back(d->metaObject()->className());
            }
            // The dialog is never executed; this value takes the place of the result its event
            // loop would have given.
            return Dialogs::answer ? Dialogs::answer(d) : int(QDialog::Rejected);
        };
        savedShow = cbl::platform::revealShowItems;
        cbl::platform::revealShowItems = [](const QUrl& f) {
            Revealed::files.push_back(f);
            return true;
        };
    }
    void TearDown() override
    {
        // Both pointers are global and would otherwise keep recording in the tests of other
        // fixtures.
        cbl::imageCommands::runDialog = savedRun;
        cbl::platform::revealShowItems = savedShow;
        MainWindowCommands::TearDown();
    }
    // An active window of kind (0 single-row, 2 multi-row) with 40 x 30 images; those in
    // selected ("0", "02") marked.
    MDIChildWin* document(int kind, int images, const std::string& selected = "", int stage = 1)
    {
        MDIChildWin* w = newActiveDocument();
        // A new document starts as multi-row, so only the other kind needs the mode switch. It
        // comes before the images are added.
        if (kind != 2)
            window->modeIndexChanged(1);
        for (int i = 0; i < images; ++i) {
            // The images lie side by side, at x = 0, 40, 80 and so on. Each is named after its
            // index, which later tells which image was left after a removal.
            addImage(w->project->document, 40, 30, 40 * i, 0, std::to_wstring(i).c_str());
            // Looks for the index as a single digit, so this works for at most ten images. With
            // "02" and three images, the first and the last are marked.
            w->project->document->images.back()->selected = selected.find(char('0' + i)) != std::string::npos;
        }
        // The stage is simply set; nothing is stitched. Clearing the modified flag after the
        // images are added means a later true comes from the command under test.
        w->project->status.stitchState = stage;
        w->project->status.modified = false;
        // Showing the window can send events of its own. Waiting first and clearing the list
        // afterwards keeps them out of the counts.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        events.types.clear();
        return w;
    }
    // Looks the image up anew on each call, which matters after commands that reload or remove
    // images. The index is not checked.
    static cbl::InputImage* image(MDIChildWin* w, int i) { return w->project->document->images[size_t(i)]; }
    // Joins the full image sizes in document order, each followed by a blank, as in "40x30 30x40
    // ". One comparison thus covers number, order and orientation, and expected texts need the
    // trailing blank.
    static std::string shapes(MDIChildWin* w)
    {
        std::string s;
        for (const cbl::InputImage* im : w->project->document->images)
            s += std::to_string(im->fullImage->width) + "x" + std::to_string(im->fullImage->height) + " ";
        return s;
    }
    // Small JPEG files made in the test, loaded as the document's images.
    MDIChildWin* loadedDocument(int count)
    {
        MDIChildWin* w = newActiveDocument();
        window->modeIndexChanged(1);
        std::vector<std::wstring> files;
        for (int i = 0; i < count; ++i) {
            // The widths differ (64, 72, 80), so a reloaded image can be matched to its own source
            // file.
            QImage picture(64 + 8 * i, 48, QImage::Format_RGB32);
            picture.fill(QColor(40 * i, 100, 200));
            const QString file = path(QStringLiteral("source_%1.jpg").arg(i));
            EXPECT_TRUE(picture.save(file, "JPEG"));
            files.push_back(file.toStdWString());
        }
        EXPECT_TRUE(w->project->document->loadImages(files, false, nullptr, -1, true));
        EXPECT_EQ(int(w->project->document->images.size()), count);
        w->project->status.stitchState = 1;
        w->project->status.modified = false;
        // Loading may send events and host calls itself; both lists are emptied so that a test
        // counts only what follows.
        events.types.clear();
        host->clear();
        return w;
    }

    int (*savedRun)(QDialog*) = nullptr;
    bool (*savedShow)(const QUrl&) = nullptr;
};

TEST_F(ImageCommands, QuarterTurnsOfAMultiRowDocumentTurnItsGrid)
{
    struct Case {
        double angle;
        void (VexoraQT::*slot)();
        double after;
    };
    // Results stay within -180 to 180. 150 + 90 = 240 becomes -120, and -150 - 90 = -240 becomes
    // 120, while 90 + 90 stays 180 and does not flip to -180.
    const Case cases[] = {
        {150.0, &VexoraQT::on_actionRotate90_triggered, -120.0},
        {-150.0, &VexoraQT::on_actionRotate270_triggered, 120.0},
        {180.0, &VexoraQT::on_actionRotate270_triggered, 90.0},
        {-180.0, &VexoraQT::on_actionRotate90_triggered, -90.0},
        {90.0, &VexoraQT::on_actionRotate90_triggered, 180.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        // A fresh document for each row, so neither the angle nor the modified flag carries over.
        MDIChildWin* w = document(2, 2);
        w->project->document->grid.rotation = c.angle;
        (window.get()->*c.slot)();
        EXPECT_DOUBLE_EQ(w->project->document->grid.rotation, c.after);
        EXPECT_EQ(shapes(w), "40x30 40x30 ");
        EXPECT_TRUE(events.types.empty()) << "the grid branch sends no event";
        EXPECT_EQ(progdlg, nullptr) << "and shows no progress";
        // Turning the grid alone does not count as a change to the project.
        EXPECT_FALSE(w->project->status.modified);
    }
}

TEST_F(ImageCommands, OtherTurnsTurnTheImagesTheSelectedOnesWhenThereAreAny)
{
    struct Case {
        int kind;
        const char* selected;
        void (VexoraQT::*slot)();
        const char* shapes;
    };
    // The half turn goes to the images even in a multi-row document. It leaves 40x30 as it is, so
    // the shapes cannot prove it; the history check after the loop does. The other rows show that
    // a selection limits the turn to the marked images.
    const Case cases[] = {
        {2, "", &VexoraQT::on_actionRotate180_triggered, "40x30 40x30 40x30 "},
        {0, "", &VexoraQT::on_actionRotate90_triggered, "30x40 30x40 30x40 "},
        {0, "1", &VexoraQT::on_actionRotate270_triggered, "40x30 30x40 40x30 "},
        {0, "02", &VexoraQT::on_actionRotate90_triggered, "30x40 40x30 30x40 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        MDIChildWin* w = document(c.kind, 3, c.selected);
        // The thumbnails are made before the turn, so one that was left unturned would show the
        // wrong orientation below.
        for (cbl::InputImage* im : w->project->document->images)
            cbl::PanoramaBase::rebuildThumbnail(im);
        // An angle other than zero shows that turning the images leaves the grid angle alone.
        w->project->document->grid.rotation = 30.0;
        (window.get()->*c.slot)();
        EXPECT_EQ(shapes(w), c.shapes);
        for (const cbl::InputImage* im : w->project->document->images) {
            ASSERT_TRUE(im->thumbImage);
            // Compares only landscape against portrait, because the thumbnail's exact size does
            // not matter here.
            EXPECT_EQ(im->thumbImage->width > im->thumbImage->height, im->fullImage->width > im->fullImage->height)
                << "the thumbnail turns with its image";
        }
        EXPECT_DOUBLE_EQ(w->project->document->grid.rotation, 30.0);
        EXPECT_TRUE(w->project->status.modified);
        EXPECT_EQ(events.count(1711), 1);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    // The half turn is recorded in the history of every image turned.
    MDIChildWin* w = document(2, 1);
    window->on_actionRotate180_triggered();
    ASSERT_EQ(image(w, 0)->history->records.size(), 1u);
    EXPECT_EQ(cbl::ImgHistory::kindOf(image(w, 0)->history->records[0]), cbl::histQuarterRotation);
}

// The fields of a free rotation's history record, spread out for comparison. Its memory layout is
// not that of the record.
struct FreeRotationRecord {
    int32_t kind;
    double angle;
    int32_t crop;
};

// The record is packed: kind in bytes 0 to 3, angle in 4 to 11, crop in 12 to 15. Where a double
// is aligned to 8 bytes the struct has a gap after kind, so one copy of the whole would misplace
// the angle. Copying each field also avoids an unaligned read. The record must hold at least 16
// bytes.
FreeRotationRecord recordOf(const unsigned char* r)
{
    FreeRotationRecord out{};
    std::memcpy(&out.kind, r, 4);
    std::memcpy(&out.angle, r + 4, 8);
    std::memcpy(&out.crop, r + 12, 4);
    return out;
}

TEST_F(ImageCommands, TheRotationDialogIsSetUpFromTheSettings)
{
    for (const bool crop : {false, true}) {
        SCOPED_TRACE(crop);
        cbl::globalConfig.rotCrop = crop;
        // Kept opposite to the crop setting, so that mixing up the two check boxes fails in both
        // rounds.
        cbl::globalConfig.rotShowRaster = !crop;
        MDIChildWin* w = document(0, 2);
        w->project->editor->current = 1;
        // The checks sit in the answer because the dialog is gone once the command returns. This
        // flag proves that they ran at all.
        bool seen = false;
        Dialogs::answer = [&](QDialog* d) {
            auto* dialog = qobject_cast<RotateDialog*>(d);
            EXPECT_NE(dialog, nullptr);
            // EXPECT does not stop the lambda, and ASSERT cannot be used in one that returns a
            // value, so the null case leaves by hand.
            if (!dialog)
                return int(QDialog::Rejected);
            seen = true;
            EXPECT_EQ(rotDlg, dialog);
            EXPECT_EQ(dialog->parentWidget(), window.get());
            const Qt::WindowFlags f = dialog->windowFlags();
            EXPECT_TRUE(f.testFlag(Qt::Tool) && f.testFlag(Qt::WindowTitleHint) &&
                        f.testFlag(Qt::CustomizeWindowHint) && f.testFlag(Qt::WindowCloseButtonHint));
            EXPECT_EQ(RotateImgPreview, dialog->previewWidget);
            EXPECT_EQ(dialog->previewWidget->parentWidget(), dialog->groupBox);
            // (10, 10, 400, 360) before the interface scale, which also scaled the 530 x 460 dialog.
            const double scale = dialog->width() / 530.0;
            // The scale comes from the dialog's actual width: at 795 pixels it would be 1.5 and
            // the preview is expected at (15, 15) with 600 x 540. One pixel of tolerance absorbs
            // rounding.
            const QRect g = dialog->previewWidget->geometry();
            EXPECT_NEAR(g.x(), 10 * scale, 1.0);
            EXPECT_NEAR(g.y(), 10 * scale, 1.0);
            EXPECT_NEAR(g.width(), 400 * scale, 1.0);
            EXPECT_NEAR(g.height(), 360 * scale, 1.0);
            EXPECT_EQ(dialog->previewWidget->lineCallback, &RotateCallback);
            EXPECT_EQ(dialog->cropBox->isChecked(), crop);
            EXPECT_EQ(dialog->rasterBox->isChecked(), !crop);
            // The angle starts at zero in both controls, whatever the settings say.
            EXPECT_DOUBLE_EQ(dialog->degEdit->value(), 0.0);
            EXPECT_EQ(dialog->degControl->value(), 0);
            return int(QDialog::Rejected);
        };
        window->on_actionRotateArb_triggered();
        EXPECT_TRUE(seen);
        EXPECT_EQ(rotDlg, nullptr) << "the cancelled dialog is deleted";
        EXPECT_EQ(RotateImgPreview, nullptr);
        EXPECT_EQ(shapes(w), "40x30 40x30 ");
        // The dialog was opened for this image, so this is where a record would appear if
        // cancelling still applied something.
        EXPECT_TRUE(image(w, 1)->history->records.empty());
        EXPECT_FALSE(w->project->status.modified);
        EXPECT_TRUE(events.types.empty());
    }
}

TEST_F(ImageCommands, AnAcceptedRotationTurnsTheImageAndRecordsItInRadians)
{
    struct Case {
        bool checked, enabled;
        int crop;
    };
    // The crop is recorded only when the box is both checked and enabled; a checked but disabled
    // box counts as no crop.
    const Case cases[] = {{false, true, 0}, {true, true, 1}, {true, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checked * 10 + c.enabled);
        MDIChildWin* w = document(0, 2);
        w->project->editor->current = 1;
        // Gives the image a mask so that its removal can be seen; the turn must leave the pointer
        // null.
        image(w, 1)->mask.bitmap = new cbl::BinaryImage(40, 30);
        cbl::PanoramaBase::rebuildThumbnail(image(w, 1));
        Dialogs::answer = [&](QDialog* d) {
            // The unchecked cast relies on this command running no other dialog, which the test of
            // the dialog's set-up checks.
            auto* dialog = static_cast<RotateDialog*>(d);
            dialog->degEdit->setValue(90.0);
            // Set after the angle, so the state of the box is the row's own when the dialog is
            // accepted.
            dialog->cropBox->setChecked(c.checked);
            dialog->cropBox->setEnabled(c.enabled);
            return int(QDialog::Accepted);
        };
        window->on_actionRotateArb_triggered();
        EXPECT_EQ(rotDlg, nullptr);
        // Only the current image is turned. A turn by 90 degrees swaps 40x30 to 30x40 in all three
        // rows, with or without crop.
        EXPECT_EQ(shapes(w), "40x30 30x40 ");
        EXPECT_EQ(image(w, 1)->workImage->width, 30) << "the preview is turned as well";
        EXPECT_EQ(image(w, 1)->workImage->height, 40);
        ASSERT_TRUE(image(w, 1)->thumbImage);
        EXPECT_LT(image(w, 1)->thumbImage->width, image(w, 1)->thumbImage->height) << "the thumbnail is turned too";
        EXPECT_EQ(image(w, 1)->mask.bitmap, nullptr);
        ASSERT_EQ(image(w, 1)->history->records.size(), 1u);
        const FreeRotationRecord r = recordOf(image(w, 1)->history->records[0]);
        EXPECT_EQ(r.kind, 1);
        // 90 degrees is pi/2. The comparison is exact, without tolerance, so a change in how the
        // angle is converted or stored would show.
        EXPECT_EQ(r.angle, 1.5707963267948966);
        EXPECT_EQ(r.crop, c.crop);
        EXPECT_TRUE(image(w, 0)->history->records.empty());
        EXPECT_TRUE(w->project->status.modified);
        EXPECT_EQ(events.count(1711), 1);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(ImageCommands, TheRotationNeedsAValidCurrentImageBeforeAndAfterTheDialog)
{
    MDIChildWin* w = document(0, 2);
    // The values just outside the valid range of two images, 0 and 1. The command must return
    // before it creates a dialog.
    for (const int current : {-1, 2}) {
        w->project->editor->current = current;
        window->on_actionRotateArb_triggered();
    }
    EXPECT_TRUE(Dialogs::run.empty());
    w->project->editor->current = 0;
    // Accepts a real angle but makes the index invalid first. The command has to check the current
    // image again after the dialog, or it would reach past the end of the list.
    Dialogs::answer = [&](QDialog* d) {
        static_cast<RotateDialog*>(d)->degEdit->setValue(45.0);
        w->project->editor->current = 5; // the images changed while the dialog was open
        return int(QDialog::Accepted);
    };
    window->on_actionRotateArb_triggered();
    EXPECT_EQ(Dialogs::run.size(), 1u);
    EXPECT_EQ(rotDlg, nullptr);
    EXPECT_EQ(shapes(w), "40x30 40x30 ");
    EXPECT_TRUE(image(w, 0)->history->records.empty());
    EXPECT_FALSE(w->project->status.modified);
}

TEST_F(ImageCommands, CropEntersTheCropModeOnlyBeforeStitching)
{
    MDIChildWin* w = document(0, 2, "", 2);
    w->project->editor->current = 0;
    // Kept to show that the refused command did not exchange the window's handler.
    const cbl::BaseMouseHandler* handler = w->mouseHandler;
    window->on_actionImageCrop_triggered();
    EXPECT_NE(w->project->editor->mode, cbl::editImageCrop);
    EXPECT_EQ(w->mouseHandler, handler);
    EXPECT_TRUE(events.types.empty());

    // The same window goes back to stage 1, so the stage is what decides between refusal and crop
    // mode.
    w->project->status.stitchState = 1;
    image(w, 0)->mask.bitmap = new cbl::BinaryImage(40, 30);
    window->on_actionImageCrop_triggered();
    EXPECT_EQ(w->project->editor->mode, cbl::editImageCrop);
    EXPECT_EQ(w->project->editor->current, 0);
    EXPECT_EQ(image(w, 0)->mask.bitmap, nullptr) << "the mask does not survive a crop";
    EXPECT_EQ(events.count(1711), 1);
    ASSERT_NE(w->mouseHandler, nullptr);
    // Dereferencing gives the handler's actual class and not the pointer's declared one. The
    // second window's handler is compared with it below.
    const std::string cropHandler = typeid(*w->mouseHandler).name();

    // Without a current image the window still takes the crop mode; the editor keeps its own.
    MDIChildWin* other = document(0, 2);
    other->project->editor->current = -1;
    window->on_actionImageCrop_triggered();
    ASSERT_NE(other->mouseHandler, nullptr);
    EXPECT_EQ(typeid(*other->mouseHandler).name(), cropHandler);
    EXPECT_EQ(other->project->editor->current, -1);
    // Creating the second document emptied the list, so this one event belongs to the second
    // command alone.
    EXPECT_EQ(events.count(1711), 1);
}

TEST_F(ImageCommands, PropertiesShowTheChosenImageOrThePanorama)
{
    struct Case {
        int stage;
        int managerRow; // -1: no manager
        int current;
        bool second;    // the project toolbar's entry
        const char* kind; // "" none
        int picture;
    };
    // The first row has row 2 focused in the manager but image 0 current, and the manager wins. At
    // stage 9 both entries show the panorama. Indexes 7, 5 and -1 lie outside the three images and
    // open nothing.
    const Case cases[] = {
        {1, 2, 0, false, "picture", 2},
        {9, -1, 0, false, "panorama", -1},
        {1, -1, 1, false, "picture", 1},
        {1, -1, 7, false, "", -1},
        {1, -1, -1, false, "", -1},
        {9, -1, 0, true, "panorama", -1},
        {1, -1, 2, true, "picture", 2},
        {1, -1, 5, true, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + std::to_string(c.current));
        Dialogs::kinds.clear();
        Dialogs::pictures.clear();
        MDIChildWin* w = document(0, 3, "", c.stage);
        w->project->editor->current = c.current;
        // The row is chosen last, once the manager is shown and its items are arranged.
        if (c.managerRow >= 0) {
            w->showImageManager();
            ASSERT_NE(w->imageManager, nullptr);
            w->imageManager->show();
            w->imageManager->rearrangeItems();
            w->imageManager->setFocus(c.managerRow);
        }
        if (c.second)
            window->on_actionImageProperties2_triggered();
        else
            window->on_actionImageProperties_triggered();
        if (std::string(c.kind).empty()) {
            EXPECT_TRUE(Dialogs::kinds.empty());
            continue;
        }
        ASSERT_EQ(Dialogs::kinds.size(), 1u);
        EXPECT_EQ(Dialogs::kinds[0], c.kind);
        // Panorama rows carry -1 and must skip this, because the picture list is then empty.
        if (c.picture >= 0) {
            EXPECT_EQ(Dialogs::pictures[0], image(w, c.picture));
        }
    }
}

TEST_F(ImageCommands, RevealHandsTheSourcePathOnAsItIs)
{
    MDIChildWin* w = document(0, 2);
    // Quotes, a blank and a backslash would be altered by building a command line or by converting
    // separators. The path must come back unchanged. The file need not exist, as only its address
    // is recorded.
    const std::wstring awkward = L"/photos/weir \"north\"/a\\b c.jpg";
    image(w, 1)->fullImage->fileInfo.fileName = awkward;
    // An index beyond the two images must reveal nothing.
    w->project->editor->current = 5;
    window->on_actionOpenContainingFolder_triggered();
    EXPECT_TRUE(Revealed::files.empty());
    w->project->editor->current = 1;
    window->on_actionOpenContainingFolder_triggered();
    ASSERT_EQ(Revealed::files.size(), 1u);
    EXPECT_EQ(Revealed::files[0].toLocalFile().toStdWString(), awkward);
}

TEST_F(ImageCommands, RestoreReloadsEveryImageFromItsSource)
{
    cbl::globalConfig.zoomAfterLoad = 2;
    MDIChildWin* w = loadedDocument(3);
    w->project->editor->current = 1;
    for (int i = 0; i < 3; ++i)
        image(w, i)->history->addFlip();
    // A recognisable zoom step, so that the zoom after the reload can be seen to have replaced it.
    w->displayProps->zoomStep = -6;
    events.types.clear();
    host->clear();
    window->on_actionRestoreOriginals_triggered();
    ASSERT_EQ(w->project->document->images.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(QString::fromStdWString(image(w, i)->fullImage->fileInfo.fileName),
                  path(QStringLiteral("source_%1.jpg").arg(i)));
        EXPECT_EQ(image(w, i)->fullImage->width, 64 + 8 * i);
        EXPECT_TRUE(image(w, i)->history->records.empty()) << "the edits are undone";
    }
    EXPECT_EQ(w->project->status.stitchState, 1);
    // Restoring is itself a change to the project, although the edits are gone.
    EXPECT_TRUE(w->project->status.modified);
    // The reload leaves no image current, even though one was before.
    EXPECT_EQ(w->project->editor->current, -1);
    EXPECT_NE(w->displayProps->zoomStep, -6) << "zoomed to the full height";
    EXPECT_EQ(events.count(1711), 1);
    // Each host call of kind 37 becomes "text/title", so a progress report reads like "0/1".
    std::vector<std::wstring> progress;
    for (const vxtest::HostCall& call : host->callsOf(37))
        progress.push_back(call.text + L"/" + call.title);
    // Before the load and after it; the load reports its own steps between.
    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(progress.front(), L"0/1");
    EXPECT_EQ(progress.back(), L"0/1");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ImageCommands, RestoreAfterStitchingOnlyRefreshes)
{
    MDIChildWin* w = loadedDocument(2);
    w->project->status.stitchState = 5;
    // Kept to compare identity: the same pointer afterwards means that the image was not replaced.
    const cbl::InputImage* first = image(w, 0);
    window->on_actionRestoreOriginals_triggered();
    EXPECT_EQ(image(w, 0), first);
    EXPECT_EQ(w->project->status.stitchState, 5);
    EXPECT_FALSE(w->project->status.modified);
    EXPECT_EQ(events.count(1711), 1);
    EXPECT_TRUE(host->callsOf(37).empty());
    EXPECT_FALSE(Progress::open);
}

TEST_F(ImageCommands, RestoreWithAMissingSourceChangesNothing)
{
    MDIChildWin* w = loadedDocument(3);
    for (int i = 0; i < 3; ++i)
        image(w, i)->history->addFlip();
    // Copies the pointers, not the images. The comparison below thus demands the very same objects
    // in the same order, not equal ones loaded again.
    std::vector<const cbl::InputImage*> images(w->project->document->images.begin(),
                                               w->project->document->images.end());
    const std::string shapesBefore = shapes(w);
    // The middle source is removed while its neighbours stay loadable, so a restore that swapped
    // in whatever it could load would be noticed.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("source_1.jpg"))));
    events.types.clear();
    window->on_actionRestoreOriginals_triggered();
    ASSERT_EQ(Prompts::boxes.size(), 1u);
    EXPECT_EQ(Prompts::boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(Prompts::boxes[0].title, QStringLiteral("Fehler"));
    EXPECT_EQ(Prompts::boxes[0].text, QStringLiteral("Mindestens eine Datei konnte nicht als Bild geladen werden."));
    EXPECT_EQ(std::vector<const cbl::InputImage*>(w->project->document->images.begin(),
                                                  w->project->document->images.end()),
              images);
    EXPECT_EQ(shapes(w), shapesBefore);
    // Each flip added before is still recorded, so the failed restore did not drop the edits
    // either.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(image(w, i)->history->records.size(), 1u);
    EXPECT_FALSE(w->project->status.modified);
    EXPECT_EQ(events.count(1711), 1) << "the refresh steps still run";
}

TEST_F(ImageCommands, RemovingTheSelectedImages)
{
    // The first image removed: the camera is looked up again for the new first image.
    MDIChildWin* w = document(0, 3, "02");
    // A made-up camera name; it must be gone after the removal, as the remaining image brings
    // none.
    w->project->document->metadata->cameraMake = "earlier camera";
    w->project->editor->current = 1;
    window->on_actionRemoveSelectedImages_triggered();
    ASSERT_EQ(w->project->document->images.size(), 1u);
    // Images 0 and 2 were marked, so the one named "1" moves up to the first place.
    EXPECT_EQ(image(w, 0)->fullImage->fileInfo.fileName, L"1");
    EXPECT_TRUE(w->project->document->metadata->cameraMake.empty());
    EXPECT_EQ(w->project->editor->current, -1);
    EXPECT_TRUE(w->project->status.modified);
    EXPECT_EQ(events.count(1711), 1);

    // Everything removed: a new document's layout.
    w = document(2, 2, "01");
    // Angle and row count differ from a new document's 0 and 1, so the reset can be seen.
    w->project->document->grid.rotation = 45.0;
    w->project->document->grid.rows = 3;
    auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document);
    ASSERT_NE(multi, nullptr);
    // Fills both places that refer to images without being the image list itself. Removing all
    // images must empty them too.
    multi->connectedImages.assign(multi->images.begin(), multi->images.end());
    multi->grid.referenceImage = multi->images[0];
    window->on_actionRemoveSelectedImages_triggered();
    EXPECT_TRUE(w->project->document->images.empty());
    EXPECT_TRUE(multi->connectedImages.empty()) << "no pointer to a destroyed image is left behind";
    EXPECT_EQ(multi->grid.referenceImage, nullptr);
    EXPECT_EQ(w->project->document->grid.rotation, 0.0);
    EXPECT_EQ(w->project->document->grid.rows, 1);

    // Nothing selected: nothing removed, still marked changed.
    w = document(0, 2, "");
    window->on_actionRemoveSelectedImages_triggered();
    EXPECT_EQ(w->project->document->images.size(), 2u);
    EXPECT_TRUE(w->project->status.modified);

    // Once stitching has begun nothing is removed.
    w = document(0, 2, "0", 2);
    window->on_actionRemoveSelectedImages_triggered();
    EXPECT_EQ(w->project->document->images.size(), 2u);
    EXPECT_FALSE(w->project->status.modified);
    // The refused removal still sends its one event, so the refresh does not depend on something
    // having been removed.
    EXPECT_EQ(events.count(1711), 1);
}

TEST_F(ImageCommands, RemovingUpdatesTheGridImagesOnlyBeforeStageFive)
{
    for (const int stage : {1, 5}) {
        SCOPED_TRACE(stage);
        MDIChildWin* w = document(2, 3, "", stage);
        auto* doc = dynamic_cast<cbl::PanoramaMultiRow*>(w->project->document);
        ASSERT_NE(doc, nullptr);
        // Emptied first, so the size afterwards tells whether the grid placement ran.
        doc->grid.lowerBounds.clear();
        // Nothing is marked and all three images stay. At stage 1 the bounds are still filled, to
        // 9 entries; at stage 5 they stay empty.
        window->on_actionRemoveSelectedImages_triggered();
        // The grid placement sizes its bounds for the images it places.
        EXPECT_EQ(doc->grid.lowerBounds.size(), stage >= 5 ? 0u : 9u);
    }
}

// Adds a scripted file dialog that records how it was asked and returns the files in answer. It
// builds on the base fixture's set-up, which therefore runs first.
class ReplaceImages : public ImageCommands {
protected:
    void SetUp() override
    {
        ImageCommands::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a
        // null OpenDialog.
        ASSERT_NE(OpenDialog, nullptr);
        // A known title, so the tests can tell that the command put it back after changing it for
        // the question.
        OpenDialog->title = QStringLiteral("Bilder öffnen");
        cbl::globalConfig.importDir = path(QString()).toStdWString();
        // Captures this, so it must not be called once the fixture is gone.
        Prompts::openFiles = [this](const QString& caption, const QString& start, bool) {
            captions.push_back(caption);
            startFolders.push_back(start);
            // Recorded at the moment of asking, because the command changes the working folder
            // only for the question and it is back to the old one afterwards.
            currentAtAsk = QDir::currentPath();
            return answer;
        };
    }
    std::vector<QString> captions, startFolders;
    QString currentAtAsk;
    // Empty unless a test fills it, which the command takes as a cancelled file dialog.
    QStringList answer;
};

TEST_F(ReplaceImages, TheTitleCountsTheSelectedImages)
{
    struct Case {
        const char* selected;
        const char* title;
    };
    // Only a count of exactly one takes the singular; zero uses the plural form. Without a
    // selection the question is still asked.
    const Case cases[] = {{"1", "1 Bild ersetzen..."}, {"", "0 Bilder ersetzen..."}, {"012", "3 Bilder ersetzen..."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        captions.clear();
        document(0, 3, c.selected);
        const QString before = QDir::currentPath();
        window->on_actionReplaceImages_triggered();
        ASSERT_EQ(captions.size(), 1u);
        EXPECT_EQ(captions[0], QString::fromUtf8(c.title));
        // Compared as QDir and not as text, so a trailing slash makes no difference.
        EXPECT_EQ(QDir(currentAtAsk), QDir(path(QString()))) << "the import folder is current while asking";
        EXPECT_EQ(OpenDialog->title, QStringLiteral("Bilder öffnen")) << "put back after a cancel";
        EXPECT_EQ(QDir::currentPath(), before);
        EXPECT_TRUE(events.types.empty());
    }
}

TEST_F(ReplaceImages, TheEngineResultIsReportedAfterTheRefresh)
{
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::red);
    ASSERT_TRUE(small.save(path(QStringLiteral("same.jpg")), "JPEG"));
    QImage large(80, 30, QImage::Format_RGB32);
    large.fill(Qt::green);
    ASSERT_TRUE(large.save(path(QStringLiteral("wider.jpg")), "JPEG"));
    // Has a picture's file extension but no picture in it, so the failure comes from reading the
    // content and not from a missing file.
    QFile broken(path(QStringLiteral("broken.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    // Closing writes the buffered text to disk before the command reads the file.
    broken.close();

    struct Case {
        const char* file;
        const char* message; // "" none
    };
    // The document's images are 40 x 30. The unreadable file and the 80 x 30 one are each refused
    // with their own message, while the matching one is taken silently.
    const Case cases[] = {
        {"broken.jpg", "Mindestens eine Datei konnte nicht als Bild geladen werden."},
        {"wider.jpg", "Mindestens ein zu ersetzendes Bild hat eine vom neuen Bild abweichende Größe."},
        {"same.jpg", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Prompts::boxes.clear();
        document(0, 2, "1");
        const QString before = QDir::currentPath();
        answer = QStringList{path(QString::fromUtf8(c.file))};
        window->on_actionReplaceImages_triggered();
        // The captions are not cleared between rows, so their number grows and only its being
        // above zero is checked.
        ASSERT_EQ(captions.size() > 0, true);
        // The refresh event is sent once in every row, also when the replacement was refused.
        EXPECT_EQ(events.count(1711), 1);
        if (*c.message) {
            ASSERT_EQ(Prompts::boxes.size(), 1u);
            EXPECT_EQ(Prompts::boxes[0].icon, QMessageBox::Critical);
            EXPECT_EQ(Prompts::boxes[0].title, QStringLiteral("Fehler"));
            EXPECT_EQ(Prompts::boxes[0].text, QString::fromUtf8(c.message));
        } else {
            EXPECT_TRUE(Prompts::boxes.empty());
        }
        EXPECT_EQ(OpenDialog->title, QStringLiteral("Bilder öffnen"));
        EXPECT_EQ(QDir::currentPath(), before);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(ReplaceImages, NothingHappensWhileAModalWindowIsOpenOrWhenTheRenderIsKept)
{
    document(0, 2, "1");
    {
        // Lives in its own block, so it is destroyed before the second half, which needs the
        // command to get past the check for a modal window.
        QDialog modal(window.get());
        modal.setModal(true);
        // Shown without running its own event loop, so the test goes on. The wait makes sure that
        // it really is up before the command is tried.
        modal.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&modal));
        ASSERT_NE(QApplication::activeModalWidget(), nullptr);
        window->on_actionReplaceImages_triggered();
        EXPECT_TRUE(captions.empty());
    }
    MDIChildWin* w = document(0, 2, "1", 12);
    // At stage 12 a rendered panorama would be lost, so the command asks first. Answering No must
    // end it before the file dialog and leave the stage as it was.
    Prompts::boxAnswer = QMessageBox::No;
    window->on_actionReplaceImages_triggered();
    EXPECT_TRUE(captions.empty()) << "the rendered panorama is kept";
    EXPECT_EQ(w->project->status.stitchState, 12);
}

} // namespace
