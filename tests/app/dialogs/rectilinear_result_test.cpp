// The view dialog's full-size render: the result page's canvas, zoom and drag, saving through
// the save dialog and the program's JPEG plug-in, printing, a render that cannot get its
// memory, and the four remembered views.
#include "rectilinear_fixture.h"

#include "app/dialogs/print_poster_dialog.h"
#include "app/dialogs/save_dialog.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/shell/format_plugins.h"
#include "app/shell/startup.h"
#include "engine/document/image_saving.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/metadata/exif_info.h"
#include "engine/imaging/metadata/panorama_metadata.h"
#include "file_dialogs_fixture.h"
#include "support/real_formats.h"
#include "support/test_output.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include <new>
#include <sys/stat.h>

using vxtest::ViewDialog;

namespace {

// A shown dialog over the full panorama with small output sizes, so that renders are quick.
// The settings the dialogs keep (the print borders) go to a folder of the test's own, never to
// the working folder.
struct OwnSettingsFolder {
    QTemporaryDir folder;
    // The initializer runs before the constructor body, so this holds the folder that was set
    // before the redirection, and the destructor puts that one back.
    std::wstring saved = AppDataDir;
    OwnSettingsFolder() { AppDataDir = (folder.path() + "/").toStdWString(); }
    ~OwnSettingsFolder() { AppDataDir = saved; }
};

// The order of the bases matters. OwnSettingsFolder is built first and destroyed last, so the
// dialog is both created and destroyed while AppDataDir points to the temporary folder.
struct ShownDialog : OwnSettingsFolder, ViewDialog {
    explicit ShownDialog(cbl::PanoramaBase* document = nullptr) : ViewDialog(vxtest::fullPano(), QSize(402, 302), document)
    {
        vxtest::DialogAnswers::install();
        // This has to follow the ViewDialog constructor, whose resetViewState() sets the hook to
        // nullptr. With false, a test does not depend on the printers of the machine it runs on.
        RectilinearDialog::printersAvailable = [] { return false; };
        settings().width = 320;
        settings().height = 200;
        dialog->resize(800, 640);
        dialog->show();
        dialog->testConstraints();
    }
    ~ShownDialog() { cbl::prompts::useQtDialogs(); }
    // Writes the yaw straight into the run-wide settings instead of through the edit field, so
    // testConstraints() has to run before the render. The render slot is called directly and also
    // records the view in the list of remembered ones.
    void renderAt(double yaw)
    {
        settings().yaw = yaw;
        dialog->testConstraints();
        dialog->on_renderButton_clicked();
    }
};

// A result made in the test: pixel (x, y) of an 8-bit image holds blue x, green y.
cbl::PanoImage* numberedResult(int w, int h, bool deep)
{
    // The caller takes the raw pointer. The tests delete the dialog's old resultImage first and
    // then store this one in its place.
    auto* image = new cbl::PanoImage(w, h, deep ? cbl::tPixelType::pixRGBA16 : cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (deep) {
                uint16_t* p = image->row<uint16_t>(y) + 4 * x;
                // The coordinate sits in the high byte and a fixed pattern in the low one. For x =
                // 3 the blue value is 0x0311, so a canvas that took the low byte would show 0x11
                // instead of 3. Coordinates have to stay below 256 to fit.
                p[0] = uint16_t(x << 8 | 0x11), p[1] = uint16_t(y << 8 | 0x22), p[2] = 0x7f33, p[3] = 0x4455;
            } else {
                uint8_t* p = image->row<uint8_t>(y) + 4 * x;
                p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = 0x7f, p[3] = 0x40;
            }
        }
    return image;
}

// Paints the result page into an image without a window. The canvas starts black so that the white
// expected beyond the image must come from renderCanvas() and cannot be left over from the fill.
QImage canvasOf(RectilinearDialog& d, QSize size)
{
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    d.renderCanvas(canvas, canvas.rect());
    return canvas;
}

} // namespace

TEST(RectilinearSave, SizeFlagsTable)
{
    struct Case {
        int w, h, bpp;
        bool over2, over4, side30000, side65500;
    };
    // The products need 64 bits: 20000 x 20000 x 8 is 3200000000, too large for a signed int, and
    // 28000 x 28000 x 8 is 6272000000, too large for 32 bits at all. The side flags are
    // independent of the byte count, as 70000 x 100 x 4 is only 28000000 bytes yet sets both. The
    // last row adds 262144 bytes and gives 2096365568, which sets over2GB although it is still
    // below 2^31.
    const Case cases[] = {
        {7680, 4320, 8, false, false, false, false}, {31000, 2000, 4, false, false, true, false},
        {70000, 100, 4, false, false, true, true},   {20000, 20000, 8, true, false, false, false},
        {28000, 28000, 8, true, true, false, false},
        // 2096103424 bytes exactly (float pixels count their 16 bytes), then one row more.
        {16384, 7996, 16, false, false, false, false}, {16384, 7997, 16, true, false, false, false},
    };
    static_assert(16384LL * 7996 * 16 == 2096103424LL);
    for (const Case& c : cases) {
        const RectilinearDialog::SizeFlags f = RectilinearDialog::saveSizeFlags(c.w, c.h, c.bpp);
        EXPECT_EQ(f.over2GB, c.over2) << c.w << " x " << c.h;
        EXPECT_EQ(f.over4GB, c.over4) << c.w << " x " << c.h;
        EXPECT_EQ(f.side30000, c.side30000) << c.w << " x " << c.h;
        EXPECT_EQ(f.side65500, c.side65500) << c.w << " x " << c.h;
    }
}

TEST(RectilinearResult, CanvasSamplesByZoomStep)
{
    ShownDialog d;
    // Deleting a null pointer does nothing, so this works although nothing has been rendered yet.
    delete d->resultImage;
    d->resultImage = numberedResult(4, 4, false);
    // A negative level -n enlarges (n + 1) times, a level n from 0 up shows every (n + 1)th pixel.
    // At -1 the canvas pixel 3 reads column 3 / 2 = 1 and row 5 reads 5 / 2 = 2. The 4 x 4 image
    // then covers canvas pixels 0 to 7, so 8 is the first white one.
    d->zoomLevel = -1;
    QImage c = canvasOf(*d.dialog, QSize(12, 12));
    EXPECT_EQ(qBlue(c.pixel(3, 0)), 1) << "shown twice as large";
    EXPECT_EQ(qBlue(c.pixel(2, 0)), 1);
    EXPECT_EQ(qGreen(c.pixel(0, 5)), 2);
    EXPECT_EQ(c.pixel(8, 0) & 0xffffff, 0xffffffu) << "beyond the image";
    EXPECT_EQ(c.pixel(0, 8) & 0xffffff, 0xffffffu) << "below the image";
    EXPECT_EQ(qRed(c.pixel(0, 0)), 0x7f);
    EXPECT_EQ(qAlpha(c.pixel(0, 0)), 255) << "the format ignores the cleared byte";

    // Canvas column x now reads image column 2x. The four columns fill only canvas pixels 0 and 1,
    // which leaves 2 white.
    d->zoomLevel = 1;
    c = canvasOf(*d.dialog, QSize(4, 4));
    EXPECT_EQ(qBlue(c.pixel(0, 0)), 0);
    EXPECT_EQ(qBlue(c.pixel(1, 0)), 2) << "every second column";
    EXPECT_EQ(c.pixel(2, 0) & 0xffffff, 0xffffffu);

    delete d->resultImage;
    d->resultImage = numberedResult(4, 4, true);
    d->zoomLevel = 0;
    c = canvasOf(*d.dialog, QSize(4, 4));
    EXPECT_EQ(qBlue(c.pixel(3, 0)), 3) << "the high byte of 16 bits";
    EXPECT_EQ(qGreen(c.pixel(0, 2)), 2);
    EXPECT_EQ(qRed(c.pixel(0, 0)), 0x7f);

    // Half pixels have 8 bytes as well: shown as values, not as bytes.
    delete d->resultImage;
    // Same pixel size as pixRGBA16, so the canvas has to tell the two apart by pixel type and not
    // by byte count. The channels lie in the order blue, green, red, alpha.
    d->resultImage = new cbl::PanoImage(2, 1, cbl::tPixelType::pixRGBAHalf);
    half* p = d->resultImage->row<half>(0);
    p[0] = half(0.0f), p[1] = half(0.5f), p[2] = half(1.0f), p[3] = half(1.0f);
    p[4] = half(2.0f), p[5] = half(-1.0f), p[6] = half(0.25f), p[7] = half(1.0f);
    c = canvasOf(*d.dialog, QSize(2, 1));
    // The expected bytes agree with value x 255 rounded to the nearest: 0.5 gives 127.5 and so
    // 0x80, and 0.25 in the second pixel gives 63.75 and so 0x40. There, blue 2.0 stops at 0xff
    // and green -1.0 at 0.
    EXPECT_EQ(c.pixel(0, 0) & 0xffffff, QRgb(0xff8000)) << "red 1, green 0.5, blue 0";
    EXPECT_EQ(c.pixel(1, 0) & 0xffffff, QRgb(0x4000ff)) << "clamped";
}

TEST(RectilinearResult, ZoomButtonsAndLabel)
{
    ShownDialog d;
    d->on_renderButton_clicked();
    // More clicks than there are levels, to reach the stop at each end. Six clicks lead from 0 to
    // -6 and the other four change nothing. On the way back 15 clicks lead from -6 to 9 and the
    // last five change nothing.
    for (int i = 0; i < 10; ++i)
        d->on_zoomInButton_clicked();
    EXPECT_EQ(d->zoomLevel, -6);
    EXPECT_EQ(d->zoomLabel->text(), QStringLiteral("Ansicht: 7:1"));
    for (int i = 0; i < 20; ++i)
        d->on_zoomOutButton_clicked();
    EXPECT_EQ(d->zoomLevel, 9);
    EXPECT_EQ(d->zoomLabel->text(), QStringLiteral("Ansicht: 1:10"));
    d->on_rSizeButton_clicked();
    EXPECT_EQ(d->zoomLabel->text(), QStringLiteral("Ansicht: 1:1"));
}

TEST(RectilinearResult, DragAndWheelOnTheResultPage)
{
    ShownDialog d;
    // The result must be larger than the 800 x 640 dialog. Otherwise the scroll bars would have no
    // range and the drag below could not move anything.
    d.settings().width = 1600;
    d.settings().height = 1000;
    d->testConstraints();
    d->on_renderButton_clicked();
    ASSERT_EQ(d->tabWidget->currentWidget(), d->resultSheet);
    QWidget* port = d->previewArea->viewport();
    QScrollBar* h = d->previewArea->horizontalScrollBar();
    QScrollBar* v = d->previewArea->verticalScrollBar();
    ASSERT_GT(h->maximum(), 100);
    h->setValue(80);
    v->setValue(40);
    vxtest::sendMouse(port, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    vxtest::sendMouse(port, QEvent::MouseMove, QPoint(130, 100), Qt::NoButton, Qt::LeftButton);
    // The bar moves against the pointer: 30 pixels to the right take it from 80 to 80 - 30 = 50.
    EXPECT_EQ(h->value(), 50) << "the image follows the pointer to the right";
    EXPECT_EQ(v->value(), 40);
    vxtest::sendMouse(port, QEvent::MouseButtonRelease, QPoint(130, 100), Qt::LeftButton, Qt::NoButton);
    // INT_MAX in areaDragPos stands for "no drag running". The release has to restore it.
    EXPECT_EQ(d->areaDragPos.x(), INT_MAX);

    // Qt counts 120 units for one notch of an ordinary wheel.
    vxtest::sendWheel(port, QPoint(50, 50), 120);
    EXPECT_EQ(d->zoomLevel, -1) << "one notch forward enlarges";
    EXPECT_EQ(v->value(), 40) << "the wheel does not scroll";

    // A new render returns to 1:1 with the ranges of its own size.
    d.settings().width = 800;
    d.settings().height = 500;
    d->testConstraints();
    d->on_renderButton_clicked();
    EXPECT_EQ(d->zoomLevel, 0);
    EXPECT_EQ(d->zoomLabel->text(), QStringLiteral("Ansicht: 1:1"));
    EXPECT_EQ(h->maximum(), std::max(0, 800 - port->width()));
    // The height is read from the result and not written as 500, so the check holds for whatever
    // height was rendered. A result smaller than the viewport gives a range of 0, never a negative
    // one.
    EXPECT_EQ(v->maximum(), std::max(0, d->resultImage->height - port->height()));
}

TEST(RectilinearResult, PlanarViewOfTheExampleAtTwiceItsSize)
{
    VX_REQUIRE_DATA("equirect/examplepano.jpg");
    ShownDialog d;
    d.settings().width = 1600;
    d.settings().height = 1000;
    d->testConstraints();
    d->on_renderButton_clicked();
    ASSERT_NE(d->resultImage, nullptr);
    EXPECT_EQ(d->resultImage->width, 1600);
    d->zoomLevel = -1;
    const QImage c = canvasOf(*d.dialog, QSize(400, 300));
    // At level -1 each image pixel becomes a 2 x 2 block starting at even coordinates. The canvas
    // sides are even, so x + 1 and y + 1 stay inside it.
    for (int y = 0; y < 300; y += 2)
        for (int x = 0; x < 400; x += 2) {
            const QRgb p = c.pixel(x, y);
            ASSERT_TRUE(c.pixel(x + 1, y) == p && c.pixel(x, y + 1) == p && c.pixel(x + 1, y + 1) == p) << x << "," << y;
        }
    // A canvas of a single colour would pass the block check above, so some spread of grey levels
    // is required as well.
    EXPECT_GT(vxtest::greyDeviation(c, c.rect()), 2.0) << "not one colour";
    c.save(QString::fromStdString(vxtest::testOutputDir() + "/view_result_zoom2.png"));
}

TEST(RectilinearResult, RenderWithoutMemoryShowsTheMessage)
{
    ShownDialog d;
    // Takes the place of the real render and fails as a too large allocation would. The next
    // ViewDialog clears it again through resetViewState().
    RectilinearDialog::renderView = [](cbl::PanoramaTransform&, cbl::tInterpolationMode) -> cbl::PanoImage* {
        throw std::bad_alloc();
    };
    PrintPosterDialog::runHook = [](PrintPosterDialog&) -> int {
        ADD_FAILURE() << "nothing to print";
        return 0;
    };
    d->on_renderButton_clicked();
    ASSERT_EQ(vxtest::DialogAnswers::boxes.size(), 1u);
    EXPECT_EQ(vxtest::DialogAnswers::boxes[0].text, QStringLiteral("Nicht ausreichend Speicher im System verfügbar!"));
    EXPECT_TRUE(d->renderFailed);
    EXPECT_EQ(d->resultImage, nullptr);
    EXPECT_EQ(d->tabWidget->currentWidget(), d->resultSheet);
    const QImage c = canvasOf(*d.dialog, QSize(8, 8));
    EXPECT_EQ(c.pixel(3, 3) & 0xffffff, 0xffffffu) << "the page is white";
    d->on_saveButton_clicked();
    d->on_printButton_clicked();
    // Still the one message from the render: with no result, saving and printing return without a
    // box of their own.
    EXPECT_EQ(vxtest::DialogAnswers::boxes.size(), 1u);
    // resetViewState() does not clear this hook, so it has to be done here or a later test that
    // prints would run into the failure above.
    PrintPosterDialog::runHook = nullptr;
}

TEST(RectilinearResult, PrintButtonFollowsThePrintersAndPrintsOnePageAcross)
{
    ShownDialog d;
    // The order counts: the second pass leaves the button enabled and a fresh result in place for
    // the printing below.
    for (bool printers : {false, true}) {
        // The value is captured by copy because the hook stays installed after the loop variable
        // is gone.
        RectilinearDialog::printersAvailable = [printers] { return printers; };
        d->on_renderButton_clicked();
        EXPECT_EQ(d->printButton->isEnabled(), printers);
        EXPECT_TRUE(d->saveButton->isEnabled());
    }
    int runs = 0, across = -1;
    cbl::PanoImage* printed = nullptr;
    PrintPosterDialog::runHook = [&](PrintPosterDialog& p) {
        ++runs;
        across = p.value;
        printed = p.image;
        return 0;
    };
    const QString leftInWorkingFolder = QDir::current().filePath(QStringLiteral("Vexora.INIq"));
    // Compared before and after instead of asking for absence, so a file already lying in the
    // working folder does not make the test fail.
    const bool wasThere = QFile::exists(leftInWorkingFolder);
    d->on_printButton_clicked();
    // The hook refers to local variables of this test and must not outlive them.
    PrintPosterDialog::runHook = nullptr;
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(across, 1);
    EXPECT_EQ(printed, d->resultImage);
    EXPECT_TRUE(QFile::exists(d.folder.filePath(QStringLiteral("Vexora.INIq"))));
    EXPECT_EQ(QFile::exists(leftInWorkingFolder), wasThere) << "the print borders went to the working folder";
}

// Saving through the program's JPEG plug-in into a temporary folder.
class RectilinearSaving : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // The members named old... take the program's globals when the fixture is constructed, before
    // SetUp() replaces them. The whole configuration is copied, so a test may change any setting
    // in it.
    ISaveDialog saveDialog{false};
    ImageSaving saving;
    ISaveDialog* oldDialog = SaveDialog;
    ImageSaving* oldSaving = Saving;
    ImageFormats* oldFormats = Formats;
    cbl::_CONFIG oldConfig = cbl::globalConfig;
    QWidget oldParent;
    QString seenDirectory;
    QWidget* seenParent = nullptr;
    QString chosen;
    int chosenId = -1;

    void SetUp() override
    {
        SaveDialog = &saveDialog;
        Saving = &saving;
        Formats = vxtest::realFormats();
        // A failed ASSERT in SetUp() skips the test body, but TearDown() still runs and puts the
        // globals back.
        ASSERT_GE(Formats->jpegId, 0);
        ASSERT_GE(Formats->pngId, 0);
        saveDialog.parent = &oldParent;
        // Deliberately not the format chosen below: a changed rectSaveFormat then shows that the
        // save stored the JPEG id. The two folder names differ so that seenDirectory tells which
        // setting was used.
        cbl::globalConfig.rectSaveFormat = Formats->pngId;
        cbl::globalConfig.rectSaveDir = L"/nowhere/views";
        cbl::globalConfig.importDir = L"/nowhere/imports";
        cbl::globalConfig.useImportAsExportDir = false;
        chosenId = Formats->jpegId;
        // Stands in for the user at the save dialog. It notes the folder and the parent offered at
        // that moment, then cancels if chosen is empty, or else fills in the name and the format.
        RectilinearDialog::runSaveDialog = [this](ISaveDialog& dialog) {
            seenDirectory = dialog.directory;
            seenParent = dialog.parent;
            if (chosen.isEmpty())
                return false;
            dialog.fileName = chosen;
            // The dialog wants a position in its filter list, not a format id. saveIndex() finds
            // it from the size and depth that Saving holds at the time of the call.
            dialog.SetFilterIndex(Saving->saveIndex(*Formats, Saving->saveWidth, Saving->saveHeight,
                                                    Saving->saveBytesPerPixel, chosenId));
            return true;
        };
    }
    void TearDown() override
    {
        SaveDialog = oldDialog;
        Saving = oldSaving;
        Formats = oldFormats;
        cbl::globalConfig = oldConfig;
        // The hook captured this fixture, which is destroyed after the test.
        RectilinearDialog::runSaveDialog = nullptr;
    }
    // The GPS and other EXIF tags of a saved file, read back through the plug-in.
    std::vector<int> tagsOf(const QString& path)
    {
        cbl::ExifInfo exif;
        cbl::ImageLoadOptions options;
        Formats->loadImage(path.toStdWString(), nullptr, nullptr, nullptr, &options, &exif, nullptr, true, 0, nullptr,
                           false);
        // Only the tag numbers are kept, without their values or the directory they came from.
        std::vector<int> tags;
        for (const auto& t : exif.tags)
            tags.push_back(t.tag);
        return tags;
    }
};

TEST_F(RectilinearSaving, ExifOnlyWhenKeptAndTheLocationAsGps)
{
    cbl::PanoramaProject project(L"view", 1, 2);
    auto* first = new cbl::InputImage;
    first->metadata.exif = new cbl::ExifInfo;
    first->metadata.exif->addExifTag(0x010F, "Make", "Testmaker", nullptr);
    project.document->images.push_back(first);
    cbl::LocationBlock& where = project.document->metadata->location.block;
    where.latitude = 47.5;
    where.longitude = 8.25;
    where.latLonValid = 1;
    where.latLonEdited = 1;
    // Declared after the project, so the dialog is destroyed while the document it was given still
    // exists.
    ShownDialog d(project.document);
    d->on_renderButton_clicked();
    ASSERT_NE(d->resultImage, nullptr);

    // Both saves use the same render. The pass with false has to come first, because the folder
    // check at the end of the loop expects the configured folder there and the saved one in the
    // second pass.
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "KeepExif on" : "KeepExif off");
        cbl::globalConfig.keepExif = keep;
        chosen = folder.filePath(keep ? "kept.jpg" : "plain.jpg");
        d->on_saveButton_clicked();
        ASSERT_TRUE(QFile::exists(chosen));
        const std::vector<int> tags = tagsOf(chosen);
        // In the Exif GPS directory tag 2 is the latitude and tag 4 the longitude. With keepExif
        // off the location must be absent too, not just the camera's tags.
        const bool gps = std::count(tags.begin(), tags.end(), 2) && std::count(tags.begin(), tags.end(), 4);
        EXPECT_EQ(gps, keep);
        EXPECT_EQ(std::count(tags.begin(), tags.end(), 0x010F) > 0, keep);
        EXPECT_EQ(cbl::globalConfig.rectSaveFormat, Formats->jpegId);
        EXPECT_EQ(QString::fromStdWString(cbl::globalConfig.rectSaveDir), folder.path());
        EXPECT_EQ(seenParent, d.dialog.get());
        EXPECT_EQ(saveDialog.parent, &oldParent) << "the save dialog's parent is put back";
        EXPECT_TRUE(vxtest::DialogAnswers::boxes.empty());
        // The first save starts in the configured folder, the next one where the first saved.
        EXPECT_EQ(seenDirectory, keep ? folder.path() : QStringLiteral("/nowhere/views"));
    }
    QImage(chosen).save(QString::fromStdString(vxtest::testOutputDir() + "/view_saved.png"));
}

TEST_F(RectilinearSaving, ReadOnlyFolderCancelAndImportFolder)
{
    ShownDialog d;
    d->on_renderButton_clicked();

    // Cancel: nothing written, nothing changed.
    chosen.clear();
    d->on_saveButton_clicked();
    EXPECT_EQ(cbl::globalConfig.rectSaveFormat, Formats->pngId);
    EXPECT_EQ(cbl::globalConfig.rectSaveDir, std::wstring(L"/nowhere/views"));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    // The import folder now wins over rectSaveDir. The name is still empty, so this save is
    // cancelled as well and only the folder offered is of interest.
    cbl::globalConfig.useImportAsExportDir = true;
    d->on_saveButton_clicked();
    EXPECT_EQ(seenDirectory, QStringLiteral("/nowhere/imports"));

    // A read-only folder; root writes there anyway, so for root a "folder" that is a file.
    const QString locked = folder.filePath("locked");
    // Permission bits do not stop root. A plain file in the middle of the path does, because
    // nothing can be created below it.
    if (::geteuid() == 0) {
        QFile file(locked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    } else {
        ASSERT_TRUE(QDir().mkdir(locked));
        ASSERT_EQ(::chmod(locked.toLocal8Bit().constData(), 0500), 0);
    }
    chosen = locked + "/view.jpg";
    d->on_saveButton_clicked();
    ::chmod(locked.toLocal8Bit().constData(), 0700);
    // The permissions are put back before this check, since a failing ASSERT leaves the test at
    // once and the temporary folder has yet to be removed.
    ASSERT_EQ(vxtest::DialogAnswers::boxes.size(), 1u);
    EXPECT_EQ(vxtest::DialogAnswers::boxes[0].title, QStringLiteral("Fehler!"));
    EXPECT_EQ(vxtest::DialogAnswers::boxes[0].text,
              QStringLiteral("Fehler beim Speichern! Datenträger voll oder schreibgeschützt!"));
    // A failed save still remembers the folder, while the format is stored only after a save that
    // worked.
    EXPECT_EQ(QString::fromStdWString(cbl::globalConfig.rectSaveDir), locked);
    EXPECT_EQ(cbl::globalConfig.rectSaveFormat, Formats->pngId);
    EXPECT_FALSE(QFile::exists(chosen));
}

TEST(RectilinearViews, RecordingKeepsFourDifferentViews)
{
    ShownDialog d;
    d.renderAt(100.0);
    d.renderAt(100.0);
    EXPECT_EQ(d->lastUsedBox->count(), 1) << "the same view twice";
    d->planarValidBox->setChecked(!d->planarValidBox->isChecked());
    d.renderAt(100.0);
    EXPECT_EQ(d->lastUsedBox->count(), 1) << "the valid-area flag is not compared";
    // Together with 100 these are five different views for four places. The newest goes to the
    // front, so the array ends as 140, 130, 120, 110.
    for (double yaw : {110.0, 120.0, 130.0, 140.0})
        d.renderAt(yaw);
    ASSERT_EQ(d->lastUsedBox->count(), 4);
    const cbl::ProjectionSettings* r = cbl::globalConfig.projectionLastUsed;
    EXPECT_DOUBLE_EQ(r[0].yaw, 140.0);
    EXPECT_DOUBLE_EQ(r[3].yaw, 110.0) << "the oldest, 100, is gone";
    EXPECT_EQ(d->lastUsedBox->itemText(0), QStringLiteral("Planar, 140°/0°, FoV: %1°").arg(QLocale().toString(d.settings().fov, 'f', 0)));
    EXPECT_EQ(d->lastUsedBox->itemData(0, Qt::ToolTipRole).toString(),
              d->lastUsedBox->itemText(0) + QStringLiteral(", 320x200 Pixel"));
    // Recording a view does not select its entry.
    EXPECT_EQ(d->lastUsedBox->currentIndex(), -1);

    d->keystoningBox->setChecked(true);
    d.renderAt(150.0);
    // The keystone variant is stored as a kind of its own, yet its entry still reads "Planar".
    EXPECT_EQ(r[0].kind, cbl::transRectilinearKeystone);
    EXPECT_TRUE(d->lastUsedBox->itemText(0).startsWith(QStringLiteral("Planar, 150°")));
}

TEST(RectilinearViews, RecordsInUseComeFirst)
{
    // A plain ViewDialog, not shown yet: its constructor empties the remembered views, so the
    // records must be written after it and before show() reads them into the list.
    ViewDialog d(vxtest::fullPano());
    cbl::ProjectionSettings* r = cbl::globalConfig.projectionLastUsed;
    r[0].fromString("1;10.0000;0.0000;60.0000;90.0000;10.0000;1;800;600;0;");
    r[2].fromString("8;20.0000;0.0000;60.0000;70.0000;25.0000;1;800;800;0;");
    ASSERT_TRUE(r[0].valid && !r[1].valid && r[2].valid);
    d->show();
    // Showing the dialog closes the gap: the record from place 2 moves to place 1, so list
    // positions and array positions agree.
    ASSERT_EQ(d->lastUsedBox->count(), 2);
    EXPECT_EQ(d->lastUsedBox->itemText(1), QStringLiteral("LittlePlanet, 20°/70°, Zoom: 25"));
    EXPECT_DOUBLE_EQ(r[1].yaw, 20.0);
}

TEST(RectilinearViews, ChoosingAnEntryRestoresIt)
{
    ViewDialog d(vxtest::fullPano());
    cbl::ProjectionSettings* r = cbl::globalConfig.projectionLastUsed;
    // As the checks below show, the second field is the yaw and the seventh the interpolation,
    // here 8 for modeSinc256. In the little planet record the fifth field is the tilt, 70, and the
    // sixth the zoom, 25.
    r[0].fromString("1;40.0000;5.0000;60.0000;90.0000;10.0000;8;800;600;0;");
    r[1].fromString("8;20.0000;0.0000;60.0000;70.0000;25.0000;1;800;800;0;");
    d->show();
    const int shownInterpolation = d->interpolationBox->currentIndex();
    d->lastUsedBox->setCurrentIndex(0);
    EXPECT_EQ(d->lastUsedBox->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(d.settings().yaw, 40.0);
    EXPECT_EQ(d->lastPreviewMode, cbl::modeSinc256) << "the entry's interpolation";
    EXPECT_EQ(d->interpolationBox->currentIndex(), shownInterpolation) << "the list keeps what it shows";

    d->panEdit->setValue(41.0);
    // Called directly instead of waiting for the timer that normally follows an edit.
    d->editTimerTimer();
    EXPECT_EQ(d->lastUsedBox->currentIndex(), -1) << "turned by a degree: no longer that entry";

    // An entry of another kind also switches the projection page and the kind of the preview
    // render.
    d->lastUsedBox->setCurrentIndex(1);
    EXPECT_EQ(d->projectionWidget->currentWidget(), d->littlePlanetTab);
    EXPECT_DOUBLE_EQ(d.settings().zoom, 25.0);
    EXPECT_DOUBLE_EQ(d.settings().littlePlanetTilt, 70.0);
    EXPECT_EQ(d->previewRender->viewKind, cbl::transLittlePlanet);
}
