// The main window's import commands: source images before the alignment, a finished
// panorama image with or without its properties, the name proposal and the 2 GB check.
#include "app/dialogs/open_dialogs.h"
#include "app/dialogs/pano_import_dialog.h"
#include "app/views/mouse_handlers.h"
#include "app/views/preview_renderer.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/app/shell/commands/commands_fixture.h"

#include <QComboBox>
#include <QDialog>
#include <QFileInfo>

namespace {

using vxtest::Prompts;

// Feeds image files to the import commands through scripted file prompts and checks the project,
// the dialogs and the global settings afterwards. panoramaWithProperties() writes a photograph
// with embedded properties, importInto() opens a new window and answers the file dialog with that
// file, and single() gives the resulting single-row document. From there an import either goes
// straight to rendering or leaves the import dialog open, depending on whether the properties fit
// the picture. The last tests call helpers for the proposed name, the format note and the size
// limit directly.
class ImportCommands : public vxtest::MainWindowCommands {
protected:
    // weir_1.jpg with an XMP packet holding the given properties.
    QString panoramaWithProperties(const std::string& properties)
    {
        QFile source(QString::fromStdWString(weir(1)));
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        const QByteArray jpeg = source.readAll();
        const QByteArray packet = QByteArray("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF><rdf:Description "
                                             "VexoXMP:properties=\"") +
                                  QByteArray::fromStdString(properties) + "\"/></rdf:RDF></x:xmpmeta>";
        // The explicit length of 29 takes in the 28 characters and the terminating zero. Without
        // it the array would end before the zero, and the packet would not be recognised as XMP.
        QByteArray app1("http://ns.adobe.com/xap/1.0/", 29); // with its zero byte
        app1 += packet;
        // The first two bytes are the JPEG start marker. The new APP1 segment, marked FF E1, goes
        // right behind it, and the rest of the photograph follows unchanged.
        QByteArray out = jpeg.left(2);
        out += char(0xFF);
        out += char(0xE1);
        // The length of a JPEG segment counts its own two bytes but not the marker, and its high
        // byte comes first. An app1 of 300 bytes gives 302, written as 01 2E. Two bytes hold at
        // most 65535, so the properties have to stay short.
        const int length = app1.size() + 2;
        out += char(length >> 8);
        out += char(length & 0xFF);
        out += app1;
        out += jpeg.mid(2);
        // The counter gives each file its own name, pano_1.jpg, pano_2.jpg and so on, so one test
        // can make several without overwriting.
        const QString file = path(QStringLiteral("pano_%1.jpg").arg(++made));
        QFile target(file);
        EXPECT_TRUE(target.open(QIODevice::WriteOnly));
        // The data is flushed when target goes out of scope on return, before the caller imports
        // the file.
        target.write(out);
        return file;
    }
    // Imports file into a new active document window; the open dialog answers it.
    MDIChildWin* importInto(const QString& file, bool fromTypeDialog = false)
    {
        MDIChildWin* doc = newActiveDocument();
        // The answer must be installed before the import starts. It holds its own copy of file but
        // refers to the fixture for the two asked fields. An empty name returns an empty list,
        // which stands for a cancelled dialog.
        Prompts::openFiles = [this, file](const QString& caption, const QString&, bool multiple) {
            askedCaption = caption;
            askedMultiple = multiple;
            return file.isEmpty() ? QStringList() : QStringList{file};
        };
        window->importPanoImage(fromTypeDialog);
        return doc;
    }
    static cbl::singlerow::PanoramaSingleRow* single(MDIChildWin* doc)
    {
        // Null for a document of another kind, so callers assert the result before using it.
        return dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(doc->project->document);
    }

    int made = 0;
    QString askedCaption;
    // Starts as true, so the false expected later must come from a prompt that really was shown.
    bool askedMultiple = true;
};

TEST_F(ImportCommands, PropertiesSetTheHorizonAndOpenTheRenderMode)
{
    VX_REQUIRE_DATA("real/weir/weir_1.jpg");
    struct Case {
        const char* properties;
        double horizon, fov;
        bool full360, spherical;
    };
    // The extents agree with the 1333 x 750 photograph, so the recomputed tilts match them: 160
    // degrees of spherical rows hold 90 degrees of tilt, 200 cylindrical degrees 63 upward.
    const Case cases[] = {
        {"-minpan 0 -maxpan 360 -mintilt -90 -maxtilt 90 -projection spherical", 0.5, 360, true, true},
        {"-minpan 0.0000 -maxpan 160.0000 -mintilt -30.0000 -maxtilt 60.0000 -projection spherical", 1.0 / 3.0, 160,
         false, true},
        {"-minpan 0 -maxpan 200 -mintilt 0 -maxtilt 63 -projection cylindrical", 0.0, 200, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.properties);
        // The counter runs on through the cases, so each one compares with its own starting value
        // and expects exactly one more request.
        const int renders = window->renderRequests;
        MDIChildWin* doc = importInto(panoramaWithProperties(c.properties));
        cbl::singlerow::PanoramaSingleRow* pano = single(doc);
        ASSERT_NE(pano, nullptr);
        ASSERT_EQ(pano->images.size(), 1u);
        EXPECT_TRUE(pano->imported);
        EXPECT_NEAR(pano->importedHorizon, c.horizon, 1e-9);
        EXPECT_NEAR(pano->options->panoConfig.horizonPos, c.horizon, 1e-9);
        EXPECT_DOUBLE_EQ(pano->importedFov, c.fov);
        EXPECT_EQ(pano->options->panoConfig.full360, c.full360);
        EXPECT_EQ(pano->options->cylindricalOutput == 0, c.spherical);
        EXPECT_FALSE(pano->options->panoConfig.exposureAutoMatch);
        EXPECT_FALSE(pano->options->whiteBalanceAutoCorrect);
        EXPECT_EQ(pano->status->stitchState, 10) << "the imported panorama stitched to the end";
        EXPECT_EQ(window->renderRequests, renders + 1);
        // The dialog may never have been made, so null counts as not shown.
        EXPECT_TRUE(window->panoImportDialog == nullptr || !window->panoImportDialog->isVisible());
        EXPECT_EQ(cbl::globalConfig.importDir, folder.path().toStdWString());
    }
    // The open dialog asked for one file under the import title, and is itself again.
    EXPECT_EQ(askedCaption, QStringLiteral("Panoramabild importieren..."));
    EXPECT_FALSE(askedMultiple);
    // The import changes the shared open dialog to a single file and another title. Both must be
    // put back, or the next import of source images would accept just one file.
    EXPECT_TRUE(OpenDialog->multiSelect);
    EXPECT_EQ(OpenDialog->title, QStringLiteral("Bilder importieren..."));
    EXPECT_EQ(QDir::currentPath(), workingFolder);
}

// Properties whose tilts the photograph cannot hold (120 spherical degrees of a 1333 x 750 image
// reach from -22.5 to 45, not -30 to 60) are given by hand in the import dialog.
TEST_F(ImportCommands, PropertiesThePhotographDisagreesWithOpenTheImportDialog)
{
    VX_REQUIRE_DATA("real/weir/weir_1.jpg");
    const int renders = window->renderRequests;
    MDIChildWin* doc = importInto(
        panoramaWithProperties("-minpan 0 -maxpan 120 -mintilt -30 -maxtilt 60 -projection spherical"));
    cbl::singlerow::PanoramaSingleRow* pano = single(doc);
    ASSERT_NE(pano, nullptr);
    ASSERT_NE(window->panoImportDialog, nullptr);
    EXPECT_TRUE(window->panoImportDialog->isVisible());
    // The panorama is loaded, but no render may be requested while the values still have to be
    // entered.
    EXPECT_EQ(window->renderRequests, renders);
}

TEST_F(ImportCommands, WithoutPropertiesTheImportDialogTakesOver)
{
    VX_REQUIRE_DATA("real/weir/weir_1.jpg");
    // Two ways to lack usable properties: a plain photograph with none, and one whose fisheye
    // projection is neither of the two the dialog offers.
    for (const QString& file : {QString::fromStdWString(weir(1)),
                                panoramaWithProperties("-minpan 0 -maxpan 360 -mintilt -90 -maxtilt 90 -projection fisheye")}) {
        SCOPED_TRACE(file.toStdString());
        // Activating the next document finishes an import still open: its dialog closes into
        // render mode.
        const bool open = window->panoImportDialog && window->panoImportDialog->isVisible();
        // The first file finds no open dialog and expects the count unchanged. The second finds
        // the dialog of the first, whose closing adds one request. This has to be read before
        // importInto(), since that call activates the new window.
        const int renders = window->renderRequests + (open ? 1 : 0);
        MDIChildWin* doc = importInto(file);
        cbl::singlerow::PanoramaSingleRow* pano = single(doc);
        ASSERT_NE(pano, nullptr);
        ASSERT_EQ(pano->images.size(), 1u);
        EXPECT_TRUE(pano->imported);
        // Without properties the import starts with the horizon in the middle and 180 degrees,
        // which also explains why full360 is false below.
        EXPECT_DOUBLE_EQ(pano->importedHorizon, 0.5);
        EXPECT_DOUBLE_EQ(pano->importedFov, 180.0);
        ASSERT_NE(window->panoImportDialog, nullptr);
        EXPECT_TRUE(window->panoImportDialog->isVisible());
        EXPECT_FALSE(window->panoImportDialog->isModal());
        // The one dialog is reused, so it must now point to the new window and document and not to
        // those of the previous round.
        EXPECT_EQ(window->panoImportDialog->window, doc);
        EXPECT_EQ(window->panoImportDialog->document, pano);
        QComboBox* box = window->panoImportDialog->projectionBox;
        ASSERT_EQ(box->count(), 2);
        EXPECT_EQ(box->itemText(0), QStringLiteral("Zylindrisch"));
        EXPECT_EQ(box->itemText(1), QString::fromUtf8("Sphärisch"));
        // While the dialog is open, the mouse in the view moves the horizon.
        EXPECT_NE(dynamic_cast<cbl::HorizonMouseHandler*>(doc->mouseHandler), nullptr);
        EXPECT_EQ(pano->status->stitchState, 10) << "stitched as a partial panorama";
        EXPECT_FALSE(pano->options->panoConfig.full360);
        EXPECT_EQ(window->renderRequests, renders);
    }
    PanoImportDialog* first = window->panoImportDialog;
    importInto(QString::fromStdWString(weir(1)));
    EXPECT_EQ(window->panoImportDialog, first); // made once
}

TEST_F(ImportCommands, APanoramaImportNeedsAnEmptyDocument)
{
    VX_REQUIRE_DATA("real/weir/weir_1.jpg");
    MDIChildWin* doc = newActiveDocument();
    std::vector<std::wstring> files{weir(1)};
    // Fills the document first, since an import is accepted just for an empty one.
    ASSERT_TRUE(doc->project->document->loadImages(files, false, nullptr, -1, true));
    cbl::PanoramaProject* project = doc->project;
    bool asked = false;
    Prompts::openFiles = [&](const QString&, const QString&, bool) {
        asked = true;
        return QStringList();
    };
    window->importPanoImage(false);
    EXPECT_FALSE(asked);
    // The same project pointer and the type 2 show that the import gave up before it switched the
    // window to a single row.
    EXPECT_EQ(doc->project, project);
    EXPECT_EQ(doc->project->document->panoramaType, 2);
}

TEST_F(ImportCommands, ACancelledOrFailedPanoramaImportLeavesTheEmptyDocument)
{
    MDIChildWin* doc = importInto(QString());
    // Cancelling does not bring the multi-row project back; the window keeps the empty single-row
    // one.
    ASSERT_NE(single(doc), nullptr); // the task switched to single-row first
    EXPECT_TRUE(doc->renderer->tooltip.active);
    EXPECT_TRUE(OpenDialog->multiSelect);
    EXPECT_EQ(OpenDialog->title, QStringLiteral("Bilder importieren..."));
    EXPECT_EQ(events.count(1712), 0);

    // A file that loads nothing: from the project-type dialog, the dialog comes back.
    const QString broken = path("broken.jpg");
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    // Passing true marks the import as started from the project-type dialog, which is what makes
    // the failure ask for that dialog again. The cancelled import above passed false and sent no
    // such event.
    MDIChildWin* second = importInto(broken, true);
    EXPECT_TRUE(second->project->document->images.empty());
    // The request waits in the event queue, so it has to be delivered before it can be counted.
    QCoreApplication::sendPostedEvents(window.get());
    ASSERT_EQ(events.count(1712), 1);
    EXPECT_EQ(events.children.back(), second);
}

TEST_F(ImportCommands, ImagesJoinOnlyBeforeTheAlignment)
{
    VX_REQUIRE_DATA("real/weir/weir_2.jpg");
    MDIChildWin* doc = newActiveDocument();
    // A known start folder that differs from the images' folder, so both the use of the setting
    // and its later change can be seen.
    cbl::globalConfig.importDir = folder.path().toStdWString();
    QString startedIn;
    Prompts::openFiles = [&](const QString&, const QString& start, bool multiple) {
        startedIn = start;
        EXPECT_TRUE(multiple);
        return QStringList{QString::fromStdWString(weir(1)), QString::fromStdWString(weir(2))};
    };
    window->on_actionImportImages_triggered();
    EXPECT_EQ(startedIn, folder.path());
    cbl::PanoramaProject* project = doc->project;
    ASSERT_EQ(project->document->images.size(), 2u);
    EXPECT_EQ(project->status.stitchState, 1);
    EXPECT_EQ(project->editor->mode, cbl::tPanoEditMode(1));
    EXPECT_EQ(project->editor->current, -1);
    // The images' folder, ending in "/".
    const QString importDir = QString::fromStdWString(cbl::globalConfig.importDir);
    EXPECT_EQ(QDir::cleanPath(importDir), QFileInfo(QString::fromStdWString(weir(1))).absolutePath());
    EXPECT_TRUE(importDir.endsWith(QLatin1Char('/'))) << importDir.toStdString();
    EXPECT_EQ(QDir::currentPath(), workingFolder);

    // Aligned, or under a modal window: the dialog is not even shown.
    int asked = 0;
    // Counts the prompts and answers each as cancelled, so a prompt that does appear still adds no
    // images.
    Prompts::openFiles = [&](const QString&, const QString&, bool) {
        ++asked;
        return QStringList();
    };
    project->status.stitchState = 2;
    window->on_actionImportImages_triggered();
    // Back to the stage that allows imports, so that the modal window alone has to stop the next
    // attempt.
    project->status.stitchState = 1;
    QDialog modal(window.get());
    modal.setModal(true);
    modal.show();
    window->on_actionImportImages_triggered();
    // With the stage restored and the modal window hidden, the last attempt does reach the prompt.
    // This shows that the two refusals came from those conditions.
    modal.hide();
    EXPECT_EQ(asked, 0);
    window->on_actionImportImages_triggered(); // cancelled
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(project->document->images.size(), 2u);
}

TEST_F(ImportCommands, TheProposedNameIsTheFirstImageWithoutItsLastExtension)
{
    struct Case {
        const wchar_t* file;
        const wchar_t* name;
    };
    // Just the part from the last dot on is removed, so "a.b.jpg" gives "a.b_pano". A name without
    // a dot is kept whole, and the folder is dropped in each case.
    for (const Case& c : {Case{L"/photos/IMG_0001.JPG", L"IMG_0001_pano"}, Case{L"/photos/a.b.jpg", L"a.b_pano"},
                          Case{L"/photos/raw", L"raw_pano"}}) {
        cbl::PanoramaProject project(L"d", 1, 0);
        addImage(project.document, 4, 4, 0, 0, c.file);
        EXPECT_EQ(VexoraQT::SuggestNameFromSource(project.document), c.name);
    }
}

TEST_F(ImportCommands, TheFormatLimitNoteCanBeTurnedOff)
{
    const QString note = QString::fromUtf8("Hinweis|Das Panoramabild überschreitet die Maximalgröße für einige "
                                           "Bildformate!\nDaher stehen nicht alle Formate für die Ausgabe zur "
                                           "Verfügung.|Diesen Hinweis nicht mehr anzeigen");
    cbl::globalConfig.formatsMessage = 1;
    window->FormatLimitMessage();
    EXPECT_EQ(Prompts::notes, std::vector<QString>{note});
    EXPECT_EQ(cbl::globalConfig.formatsMessage, 1);
    // From here on the note is answered with its box ticked. The second call still shows it and
    // then sets the setting to 0, so the third call adds nothing and two notes remain.
    Prompts::noteTicked = true;
    window->FormatLimitMessage();
    EXPECT_EQ(cbl::globalConfig.formatsMessage, 0);
    window->FormatLimitMessage(); // turned off: not shown
    EXPECT_EQ(Prompts::notes.size(), 2u);
}

TEST_F(ImportCommands, LayeredExportsStopAboveTwoGigabytes)
{
    struct Case {
        const char* what;
        int type, images, width, height;
        bool psd, sixteenBit, allowed;
    };
    // The sizes lie on both sides of the limit: 600 million pixels in one layer are refused and
    // 260 million pass. The last case repeats the 260 million with 16 bits per channel, which
    // doubles the data and tips the result.
    const Case cases[] = {
        {"10 connected images as PSD", 2, 10, 20000, 10000, true, false, false},
        {"one 30000 x 20000 image as TIFF", 0, 1, 30000, 20000, false, false, false},
        {"two 10000 x 5000 images as TIFF", 0, 2, 10000, 5000, false, false, true},
        {"one 26000 x 10000 image as TIFF", 0, 1, 26000, 10000, false, false, true},
        {"the same in 16 bits", 0, 1, 26000, 10000, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cbl::PanoramaProject project(L"d", 1, c.type);
        cbl::PanoramaBase* doc = project.document;
        for (int i = 0; i < c.images; ++i)
            addImage(doc, 4, 4);
        // No alignment runs here, so the list of connected images is filled by hand with all ten.
        // For a single-row document the cast gives null and the step is skipped.
        if (auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(doc))
            multi->connectedImages.assign(doc->images.begin(), doc->images.end());
        if (auto* sr = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(doc))
            sr->workIn16Bit = c.sixteenBit;
        doc->docWidth = c.width;
        doc->docHeight = c.height;
        // Emptied for each case, so that boxes[0] below belongs to this case and not to an earlier
        // refusal.
        Prompts::boxes.clear();
        EXPECT_EQ(window->checkPSD_TIFF_Limit(doc, c.psd), c.allowed);
        // A refusal must be explained in exactly one box and an allowed export must stay silent.
        // The assertion also guards the access to boxes[0].
        ASSERT_EQ(Prompts::boxes.size(), c.allowed ? 0u : 1u);
        if (!c.allowed) {
            EXPECT_EQ(Prompts::boxes[0].title, QStringLiteral("Hinweis"));
            EXPECT_TRUE(Prompts::boxes[0].text.contains(c.psd ? "PSD-Dateien" : "TIFF-Dateien"));
        }
    }
    // A missing document is answered with a refusal and is not dereferenced.
    EXPECT_FALSE(window->checkPSD_TIFF_Limit(nullptr, true));
}

} // namespace
