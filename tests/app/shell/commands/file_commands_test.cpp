// The file and export commands: series names, the modal rule, saving the panorama as an image
// through the program's plug-ins, and the viewer export with the library scripted by the test.
#include "app/dialogs/save_dialog.h"
#include "app/shell/commands/file_commands.h"
#include "app/shell/commands/pano_export.h"
#include "app/shell/progress.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/formats/image_formats.h"
#include "tests/app/shell/commands/commands_fixture.h"
#include "tests/app/shell/commands/save_form.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstring>
#include <functional>
#include <vector>

namespace {

using vxtest::Prompts;

using vxtest::answerSaveForm;
using vxtest::whenModal;

TEST(FileCommandNames, SeriesFilesNumberTheBaseOfTheChosenPath)
{
    struct Case {
        const wchar_t *path, *base, *second;
    };
    const Case cases[] = {
        {L"/x/set.tif", L"/x/set", L"/x/set02.tif"},
        {L"/x.y/set", L"/x.y/set", L"/x.y/set02.tif"}, // a dot in a folder is no extension
        {L"/x/set.a.tiff", L"/x/set.a", L"/x/set.a02.tif"},
        {L"/x/100%d.tif", L"/x/100%d", L"/x/100%d02.tif"}, // the name is never a format
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cbl::fileCommands::pathBase(c.path), c.base);
        EXPECT_EQ(cbl::fileCommands::seriesFileName(c.path, 2), c.second);
    }
    EXPECT_EQ(cbl::fileCommands::seriesFileName(L"/x/set.tif", 1), L"/x/set01.tif");
    EXPECT_EQ(cbl::fileCommands::seriesFileName(L"/x/set.tif", 12), L"/x/set12.tif");
}

class FileCommands : public vxtest::MainWindowCommands {
protected:
    // The active document with a rendered panorama of w x h pixels.
    cbl::PanoramaBase* withPanorama(int w, int h, int kind = 2, const wchar_t* name = L"Neues Panorama 1")
    {
        auto* win = new MDIChildWin(nullptr, name, kind);
        window->mdiArea->addSubWindow(win);
        win->show();
        window->mdiArea->setActiveSubWindow(win);
        cbl::PanoramaBase* doc = win->project->document;
        doc->panoramaType = kind;
        win->project->status.stitchState = 12;
        auto* image = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
        for (int y = 0; y < h; ++y)
            std::memset(image->row<uint8_t>(y), 0x40, size_t(w) * 4);
        doc->panoImage = image;
        doc->docWidth = w;
        doc->docHeight = h;
        return doc;
    }
};

TEST_F(FileCommands, SavingAnOversizedPanoramaNotesTheLimitAndACancelSavesNothing)
{
    ASSERT_NE(SaveDialog, nullptr);
    cbl::globalConfig.formatsMessage = 1;
    cbl::globalConfig.saveImgDir = folder.path().toStdWString();
    withPanorama(40000, 2);
    QString proposed;
    answerSaveForm(QString(), &proposed);
    window->on_actionSaveAsImage_triggered();
    ASSERT_EQ(Prompts::notes.size(), 1u) << "the format-limit notice";
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(QDir::currentPath(), workingFolder) << "the current folder is given back";
    EXPECT_EQ(QFileInfo(proposed).path(), folder.path());
    EXPECT_EQ(QFileInfo(proposed).completeBaseName(), QStringLiteral("Neues Panorama 1"));
}

TEST_F(FileCommands, ASavedImageGivesTheDocumentItsProjectPath)
{
    ASSERT_NE(SaveDialog, nullptr);
    cbl::globalConfig.saveImgDir = (folder.path() + QStringLiteral("/elsewhere")).toStdWString();
    cbl::PanoramaBase* doc = withPanorama(64, 32);
    const QString target = path(QStringLiteral("pano.tif"));
    answerSaveForm(target);
    window->on_actionSaveAsImage_triggered();
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(doc->name, path(QStringLiteral("pano.vxp")).toStdWString());
    // 8-bit proposes JPEG; the name typed in the system dialog chooses TIFF, which is written.
    EXPECT_EQ(active()->project->status.saveFormatId, Formats->tiffId);
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray head = written.read(4);
    EXPECT_TRUE(head == QByteArray("II*\0", 4) || head == QByteArray("MM\0*", 4)) << head.toHex().toStdString();
    EXPECT_EQ(cbl::globalConfig.saveImgDir, (folder.path() + QStringLiteral("/")).toStdWString());
    EXPECT_TRUE(Prompts::boxes.empty());
    EXPECT_EQ(QDir::currentPath(), workingFolder);

    // A saved document proposes its own name; a folder that is not there fails with the box.
    QString proposed;
    answerSaveForm(path(QStringLiteral("missing/pano.tif")), &proposed);
    window->on_actionSaveAsImage_triggered();
    EXPECT_EQ(QFileInfo(proposed).completeBaseName(), QStringLiteral("pano")) << proposed.toStdString();
    ASSERT_FALSE(Prompts::boxes.empty());
    EXPECT_EQ(Prompts::boxes.back().title, QStringLiteral("Fehler!"));
    EXPECT_EQ(Prompts::boxes.back().text,
              QString::fromUtf8("Fehler beim Speichern! Datenträger voll oder schreibgeschützt!"));
    EXPECT_EQ(doc->name, path(QStringLiteral("pano.vxp")).toStdWString()) << "unchanged";
}

// A document saved as a project keeps that project's path: a later save writes that project,
// not a new (or another's) file named after the picture.
TEST_F(FileCommands, ASavedProjectKeepsItsPathAfterAnImageIsSaved)
{
    ASSERT_NE(SaveDialog, nullptr);
    cbl::PanoramaBase* doc = withPanorama(64, 32, 2, L"/y/p.vxp");
    active()->project->status.hasProjectFile = true;
    const QString target = path(QStringLiteral("weir_A.jpg"));
    answerSaveForm(target);
    window->on_actionSaveAsImage_triggered();
    EXPECT_TRUE(QFileInfo::exists(target));
    EXPECT_EQ(doc->name, L"/y/p.vxp");
    EXPECT_EQ(active()->project->status.saveFormatId, Formats->jpegId);
}

// A document not saved or loaded yet ("Neues Panorama 1", no folder) has no file name of its
// own: with the setting it is offered the first image's; a saved one keeps its own.
TEST_F(FileCommands, AnUnsavedDocumentMayTakeItsNameFromTheFirstImage)
{
    struct Case {
        const wchar_t* name;
        bool suggest;
        const char* proposed;
    };
    const Case cases[] = {
        {L"Neues Panorama 1", true, "ufer_pano"},
        {L"", true, "ufer_pano"},
        {L"/y/p.vxp", true, "p"},
        {L"Neues Panorama 1", false, "Neues Panorama 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromWCharArray(c.name).toStdString() + (c.suggest ? " suggested" : ""));
        cbl::globalConfig.suggestNameFromSrc = c.suggest;
        cbl::globalConfig.saveImgDir = folder.path().toStdWString();
        cbl::PanoramaBase* doc = withPanorama(64, 32, 2, c.name);
        auto* image = new cbl::InputImage();
        image->fullImage = new cbl::PanoImage(8, 8, cbl::tPixelType::pixRGBA8);
        image->fullImage->fileInfo.fileName = L"/fotos/ufer.jpg";
        cbl::InputImage::take(image);
        doc->images.push_back(image);
        QString proposed;
        answerSaveForm(QString(), &proposed);
        window->on_actionSaveAsImage_triggered();
        EXPECT_EQ(QFileInfo(proposed).path(), folder.path());
        EXPECT_EQ(QFileInfo(proposed).completeBaseName(), QString::fromLatin1(c.proposed));
    }
}

// While a modal window is open the commands that open dialogs do nothing; closing needs none.
TEST_F(FileCommands, CommandsWaitForAnOpenModalWindow)
{
    cbl::PanoramaBase* doc = withPanorama(64, 32);
    int asked = 0;
    Prompts::openFile = [&](const QString&, const QString&) {
        ++asked;
        return QString();
    };
    Prompts::openFiles = [&](const QString&, const QString&, bool) {
        ++asked;
        return QStringList();
    };
    Prompts::saveFile = [&](const QString&, const QString&) {
        ++asked;
        return QString();
    };
    QDialog modal(window.get());
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    ASSERT_NE(QApplication::activeModalWidget(), nullptr);
    window->on_actionOpenProject_triggered();
    window->on_actionSaveProject_triggered();
    window->on_actionSaveProjectAs_triggered();
    window->on_actionImportImages2_triggered();
    window->on_actionSaveAsImage_triggered(); // would run its form
    window->on_actionSaveAsFlash_triggered();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(doc->name, L"Neues Panorama 1");
    const size_t before = documents().size();
    window->on_actionCloseProject_triggered();
    settle();
    EXPECT_EQ(documents().size(), before - 1);
    modal.hide();
}

// The viewer export library as the test scripts it: the commands in order, what each step
// answers and which blobs it hands back.
struct ScriptedLibrary {
    static inline std::vector<unsigned> commands;
    static inline std::wstring page;  // the page the dialog chooses; empty: cancelled
    static inline bool accepted = false;
    static inline unsigned long saveResult = 0;
    static inline int32_t declaredBlob = 16;
    static inline std::vector<uint8_t> blob;
    static inline int frees = 0;
    static inline std::vector<unsigned char> shown; // the record's bytes as the dialog step saw them
    static inline std::wstring proposed;             // the page the dialog step was offered
    static void reset(const std::wstring& pagePath)
    {
        commands.clear();
        page = pagePath;
        saveResult = 0;
        declaredBlob = 16;
        frees = 0;
        accepted = false;
    }
    static long entry(unsigned command, cbl::_VXAQTVRRecord* record, unsigned long* io)
    {
        commands.push_back(command);
        switch (command) {
        case cbl::exportShowDialog:
            // As the library: the chosen page in the HTML path, the output path emptied; the
            // page settings as the dialog leaves them.
            shown.assign(reinterpret_cast<const unsigned char*>(record),
                         reinterpret_cast<const unsigned char*>(record) + sizeof *record);
            proposed = record->initPath;
            accepted = !page.empty();
            if (accepted)
                std::wcscpy(record->htmlPath, page.c_str());
            record->initPath[0] = L'\0';
            record->pageWidth = 777;
            *io = 0;
            break;
        case cbl::exportSave:
            // The written page's path and its view come back only from a write that worked.
            *io = accepted ? saveResult : 0;
            if (accepted && saveResult == 0) {
                std::wcscpy(record->initPath, page.c_str());
                record->viewPan = 12.5;
            }
            accepted = false;
            break;
        case cbl::exportGetConfig:
        case cbl::exportGetFov:
            blob.assign(64, 0);
            std::memcpy(blob.data(), &declaredBlob, 4);
            *reinterpret_cast<const unsigned char**>(io) = blob.data();
            break;
        case cbl::exportFreeConfig:
        case cbl::exportFreeFov:
            ++frees;
            break;
        default:
            break;
        }
        return 0;
    }
};

int32_t int32At(const std::vector<unsigned char>& bytes, size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

class ViewerExportCommand : public FileCommands {
protected:
    void SetUp() override
    {
        FileCommands::SetUp();
        saved = exportAppletEntry;
        exportAppletEntry = &ScriptedLibrary::entry;
    }
    void TearDown() override
    {
        exportAppletEntry = saved;
        FileCommands::TearDown();
    }
    ExportAppletEntry saved = nullptr;
};

TEST_F(ViewerExportCommand, ASuccessfulExportKeepsASavedProjectPath)
{
    cbl::PanoramaBase* doc = withPanorama(720, 360, 2, L"/y/p.vxp");
    ScriptedLibrary::reset(L"/x/tour.html");
    window->on_actionSaveAsFlash_triggered();
    const std::vector<unsigned> order = {6, 7, 0, 1, 2, 3, 4, 5};
    EXPECT_EQ(ScriptedLibrary::commands, order);
    EXPECT_EQ(int32At(ScriptedLibrary::shown, 12), 720);
    EXPECT_EQ(int32At(ScriptedLibrary::shown, 16), 360);
    EXPECT_EQ(rec.imageKind, 0) << "the panorama image in memory";
    EXPECT_EQ(rec.image, doc->panoImage);
    EXPECT_EQ(doc->name, L"/y/p.vxp");
    EXPECT_EQ(cbl::globalConfig.appletSaveDir, L"/x/");
    EXPECT_EQ(cbl::globalConfig.appletWinX, 777) << "the page settings taken back";
    EXPECT_DOUBLE_EQ(doc->options->panoConfig.viewerValues[0], 12.5) << "the view record read back";
    EXPECT_NE(doc->options->viewerConfig, nullptr);
    EXPECT_NE(doc->options->viewerView, nullptr) << "the project keeps the library's view";
    EXPECT_TRUE(Prompts::boxes.empty());

    cbl::PanoramaBase* unsaved = withPanorama(720, 360, 2, L"Neues Panorama 2");
    window->on_actionSaveAsFlash_triggered();
    EXPECT_EQ(unsaved->name, L"/x/tour.vxp");
}

TEST_F(ViewerExportCommand, ACancelledDialogWritesNothingAndKeepsThePathAndSettings)
{
    cbl::PanoramaBase* doc = withPanorama(720, 360);
    cbl::globalConfig.appletWinX = 640;
    cbl::globalConfig.appletSaveDir = L"/before/";
    ScriptedLibrary::reset(L"");
    window->on_actionSaveAsFlash_triggered();
    const std::vector<unsigned> order = {6, 7, 0, 1, 2, 3, 4, 5};
    EXPECT_EQ(ScriptedLibrary::commands, order) << "the save step writes nothing after a cancel";
    EXPECT_NE(doc->options->viewerConfig, nullptr) << "the library's settings taken over";
    EXPECT_NE(doc->options->viewerView, nullptr);
    EXPECT_EQ(cbl::globalConfig.appletWinX, 640) << "page settings only from a written page";
    EXPECT_EQ(cbl::globalConfig.appletSaveDir, L"/before/");
    EXPECT_EQ(doc->name, L"Neues Panorama 1");
}

// A failed write keeps the folder, the view and the document's path as they were, and what the
// dialog chose for the retry: the settings in the project, the page size, the page proposed
// again. An unwritable page the library has told itself gets no second box.
TEST_F(ViewerExportCommand, FailuresAreToldOnceAndTheRetryKeepsTheDialogsChoices)
{
    struct Case {
        unsigned long result;
        const char* text; // the bridge's box; none where the library told
    };
    const Case cases[] = {
        {5, "Installation möglicherweise fehlerhaft. Viewer-Dateien nicht gefunden!"},
        {2, "Fehler beim Speichern! Datenträger voll oder schreibgeschützt!"},
        {1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        cbl::PanoramaBase* doc = withPanorama(720, 360);
        doc->options->panoConfig.viewerValues[0] = 3.0;
        cbl::globalConfig.appletSaveDir = L"/before/";
        cbl::globalConfig.appletWinX = 640;
        ScriptedLibrary::reset(L"/x/tour.html");
        ScriptedLibrary::saveResult = c.result;
        host->clear();
        window->on_actionSaveAsFlash_triggered();
        const std::vector<unsigned> order = {6, 7, 0, 1, 2, 3, 4, 5};
        EXPECT_EQ(ScriptedLibrary::commands, order);
        const std::vector<vxtest::HostCall> errors = host->callsOf(9); // the error box slot
        if (c.text) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(QString::fromStdWString(errors[0].text), QString::fromUtf8(c.text));
        } else {
            EXPECT_TRUE(errors.empty());
        }
        EXPECT_EQ(doc->name, L"Neues Panorama 1");
        EXPECT_EQ(cbl::globalConfig.appletSaveDir, L"/before/");
        EXPECT_DOUBLE_EQ(doc->options->panoConfig.viewerValues[0], 3.0);
        EXPECT_NE(doc->options->viewerConfig, nullptr) << "the dialog's settings kept";
        EXPECT_NE(doc->options->viewerView, nullptr);
        EXPECT_EQ(cbl::globalConfig.appletWinX, 777) << "the dialog's page size kept";
        EXPECT_EQ(ScriptedLibrary::proposed, L"/before/Neues Panorama 1");

        // The retry proposes the page that could not be written; once written, the proposal is
        // the document's own again.
        ScriptedLibrary::reset(L"/x/tour.html");
        window->on_actionSaveAsFlash_triggered();
        EXPECT_EQ(ScriptedLibrary::proposed, L"/x/tour.html");
        cbl::globalConfig.appletSaveDir = L"/before/";
        ScriptedLibrary::reset(L"");
        window->on_actionSaveAsFlash_triggered();
        EXPECT_EQ(ScriptedLibrary::proposed, L"/before/tour");
    }
}

// A blob whose declared length is implausible is not copied; the library's copy is freed all
// the same.
TEST_F(ViewerExportCommand, ImplausibleBlobLengthsAreNotTaken)
{
    for (int32_t declared : {2, 20 << 20}) {
        SCOPED_TRACE(declared);
        cbl::PanoramaBase* doc = withPanorama(720, 360);
        ScriptedLibrary::reset(L"");
        ScriptedLibrary::declaredBlob = declared;
        window->on_actionSaveAsFlash_triggered();
        EXPECT_EQ(doc->options->viewerConfig, nullptr);
        EXPECT_EQ(doc->options->viewerView, nullptr);
        EXPECT_EQ(ScriptedLibrary::frees, 2);
    }
}

} // namespace

namespace {

class LayerExportCommands : public FileCommands {
protected:
    // Boxes of the prompts as "title|text", in order.
    static std::vector<std::string> boxTexts()
    {
        std::vector<std::string> out;
        for (const vxtest::Box& b : Prompts::boxes)
            out.push_back((b.title + "|" + b.text).toStdString());
        return out;
    }
};

// The layered files of a document that cannot render its layers: both boxes, in order, and
// the file that was there before is left as it was.
TEST_F(LayerExportCommands, AFailedLayeredWriteKeepsTheOldFileAndShowsBothBoxes)
{
    using Slot = void (VexoraQT::*)();
    const Slot commands[] = {&VexoraQT::on_action_exportPSDLayers_triggered,
                          &VexoraQT::on_actionExportMultipageTIFF_triggered};
    for (Slot slot : commands) {
        withPanorama(64, 32);
        Prompts::boxes.clear();
        const QString target = path(QStringLiteral("layers.psd"));
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        answerSaveForm(target);
        (window.get()->*slot)();
        const std::vector<std::string> expected = {
            "Fehler|Fehler beim Speichern! Bild wurde nicht gespeichert.",
            "Fehler!|Fehler beim Speichern! Datenträger voll oder schreibgeschützt!"};
        EXPECT_EQ(boxTexts(), expected);
        QFile kept(target);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("old"));
        EXPECT_EQ(cbl::globalConfig.saveLayerDir, (folder.path() + QStringLiteral("/")).toStdWString());
        EXPECT_EQ(QDir::currentPath(), workingFolder);
        EXPECT_FALSE(Progress::open) << "the progress display closed again";
    }
}

TEST_F(LayerExportCommands, APanoramaTooLargeForTheFileIsNotExported)
{
    cbl::PanoramaBase* doc = withPanorama(64, 32);
    doc->docWidth = 300000;
    doc->docHeight = 100000;
    auto* image = new cbl::InputImage();
    image->fullImage = new cbl::PanoImage(8, 8, cbl::tPixelType::pixRGBA8);
    cbl::InputImage::take(image);
    doc->images.push_back(image);
    int forms = 0;
    QTimer* watcher = whenModal<QDialog>([&forms](QDialog* form) {
        ++forms;
        form->reject();
    });
    window->on_action_exportPSDLayers_triggered();
    EXPECT_EQ(forms, 0) << "no file asked for";
    EXPECT_FALSE(Prompts::boxes.empty() && Prompts::notes.empty()) << "the size is reported";
    if (forms == 0)
        delete watcher; // unused: it must not answer a later test's dialog
}

TEST_F(LayerExportCommands, ATiffSeriesNeedsAFinishedPanorama)
{
    withPanorama(64, 32);
    active()->project->status.stitchState = 11;
    answerSaveForm(path(QStringLiteral("set.tif")));
    window->on_actionExportTIFFSeries_triggered();
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(Prompts::boxes.empty());
    EXPECT_FALSE(Progress::open);
}

} // namespace

namespace {

// The record names the projection the document renders: a single-row panorama by its row
// setting, whatever the multi-row option says.
TEST_F(ViewerExportCommand, TheRecordTakesTheSingleRowProjection)
{
    for (bool spherical : {true, false}) {
        cbl::PanoramaBase* doc = withPanorama(720, 360, 0);
        doc->options->cylindricalOutput = spherical ? 1 : 0;
        doc->options->panoConfig.horizonFlag = spherical;
        doc->cropRect[1] = 360.0;
        ScriptedLibrary::reset(L"");
        window->on_actionSaveAsFlash_triggered();
        EXPECT_EQ(rec.spherical, spherical ? 1 : 0);
        EXPECT_DOUBLE_EQ(rec.panMax, 360.0) << "the single-row section";
    }
}

} // namespace

namespace {

// The library reads the size at 12 and 16 and the full-circle flag at 112; a multi-row panorama
// counts as a full circle from a span of 359.99 degrees.
TEST_F(ViewerExportCommand, TheLibrarySeesTheSizeAndTheFullCircleAtTheirOffsets)
{
    struct Case {
        double span;
        int32_t full360;
    };
    for (const Case c : {Case{359.995, 1}, Case{359.99, 1}, Case{359.98, 0}, Case{180.0, 0}}) {
        SCOPED_TRACE(c.span);
        cbl::PanoramaBase* doc = withPanorama(720, 361);
        auto* multiRow = dynamic_cast<cbl::PanoramaMultiRow*>(doc);
        ASSERT_NE(multiRow, nullptr);
        multiRow->section = cbl::_tFOVSection{0.0, c.span, -90.0, 90.0};
        ScriptedLibrary::reset(L"");
        window->on_actionSaveAsFlash_triggered();
        ASSERT_EQ(ScriptedLibrary::shown.size(), 480u);
        EXPECT_EQ(int32At(ScriptedLibrary::shown, 12), 720);
        EXPECT_EQ(int32At(ScriptedLibrary::shown, 16), 361);
        EXPECT_EQ(int32At(ScriptedLibrary::shown, 112), c.full360);
    }
}

} // namespace

namespace {

// The viewer export with the real library and its own dialog, as the photographer meets it.
class RealViewerExport : public FileCommands {
protected:
    void TearDown() override
    {
        watcher.reset();
        FileCommands::TearDown();
    }
    // Each box of the library answered (No to its question, else OK) and its text kept; the
    // export dialog, once its fields are read, handed to step.
    void answer(std::function<void(QDialog*)> step)
    {
        watcher = std::make_unique<QTimer>();
        watcher->setInterval(5);
        QObject::connect(watcher.get(), &QTimer::timeout, [this, step] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                libraryBoxes.push_back(box->text());
                if (QAbstractButton* no = box->button(QMessageBox::No))
                    no->click();
                else
                    box->accept();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && modal->objectName() == "MainDlg") {
                shownPath = dialog->findChild<QLineEdit*>("filenameEdit")->text();
                shownTitle = dialog->findChild<QLineEdit*>("titleEdit")->text();
                step(dialog);
            }
        });
        watcher->start();
    }
    static void save(QDialog* dialog, const QString& page, const QString& title)
    {
        dialog->findChild<QLineEdit*>("filenameEdit")->setText(page);
        dialog->findChild<QLineEdit*>("titleEdit")->setText(title);
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save)->click();
    }

    std::unique_ptr<QTimer> watcher;
    std::vector<QString> libraryBoxes;
    QString shownPath, shownTitle;
};

// A page in a folder that is not there: one box that names the folder, not the disk; the
// dialog opened again shows the page and the title typed before, and the retry writes them.
TEST_F(RealViewerExport, AMissingFolderIsToldOnceAndTheRetryKeepsWhatWasChosen)
{
    cbl::PanoramaBase* doc = withPanorama(720, 360, 2, L"Neues Panorama 1");
    static_cast<cbl::PanoramaMultiRow*>(doc)->section = cbl::_tFOVSection{0.0, 360.0, -90.0, 90.0};
    cbl::globalConfig.appletSaveDir = folder.path().toStdWString();
    const QString web = path(QStringLiteral("web"));
    const QString page = web + QStringLiteral("/weir.html");
    const QString title = QStringLiteral("Wehr am Fluss");
    answer([&](QDialog* dialog) { save(dialog, page, title); });
    window->on_actionSaveAsFlash_triggered();
    EXPECT_TRUE(host->callsOf(9).empty()) << "no second box blaming the disk";
    ASSERT_EQ(libraryBoxes.size(), 1u);
    EXPECT_EQ(libraryBoxes[0].toStdString(),
              ("Die Datei " + page + " kann nicht geschrieben werden: Der Ordner " + web + " existiert nicht!")
                  .toStdString());
    EXPECT_FALSE(QFileInfo::exists(web)) << "no folder made behind the photographer's back";
    EXPECT_EQ(doc->name, L"Neues Panorama 1");
    EXPECT_EQ(cbl::globalConfig.appletSaveDir, folder.path().toStdWString()) << "no folder that is not there";

    libraryBoxes.clear();
    ASSERT_TRUE(QDir().mkpath(web));
    answer([&](QDialog* dialog) {
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Save)->click();
    });
    window->on_actionSaveAsFlash_triggered();
    EXPECT_EQ(shownPath.toStdString(), page.toStdString());
    EXPECT_EQ(shownTitle.toStdString(), title.toStdString());
    ASSERT_EQ(libraryBoxes.size(), 1u) << "the closing question only";
    EXPECT_TRUE(libraryBoxes[0].startsWith(QString::fromUtf8("Die Dateien für das interaktive Panorama")))
        << libraryBoxes[0].toStdString();
    EXPECT_TRUE(host->callsOf(9).empty());
    QFile written(page);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("<title>Wehr am Fluss</title>"));
    EXPECT_EQ(doc->name, (web + QStringLiteral("/weir.vxp")).toStdWString());

    // Written: the next export proposes the document's own page again.
    answer([](QDialog* dialog) { dialog->reject(); });
    window->on_actionSaveAsFlash_triggered();
    EXPECT_EQ(shownPath.toStdString(), page.toStdString()) << "the folder of the written page, the document's name";
}

} // namespace
