// The panorama information list for each kind of document and stage, its value rules, the
// lens and vignetting rows, the profile row, the image list and the copied text.
#include "app/dialogs/pano_info_dialog.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_distortion.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/app/dialogs/info_dialog_fixture.h"
#include "tests/app/shell/commands/commands_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QPushButton>
#include <QTreeView>

#include <memory>

namespace {

using vxtest::cell;

// Tests open a document window of a given kind and stage, show a dialog over it and read the rows
// of its model. It combines two fixtures: the main window comes by inheritance, and the helpers of
// the information dialogs come through the member info, whose set-up and tear-down are forwarded
// by hand.
class PanoInfoDialogTest : public vxtest::MainWindowCommands {
protected:
    void SetUp() override
    {
        MainWindowCommands::SetUp();
        // The second fixture is started after the window exists and, in TearDown, ended before the
        // window goes.
        info.SetUp();
    }
    void TearDown() override
    {
        info.TearDown();
        MainWindowCommands::TearDown();
    }
    // The other fixture is a test class of its own, so it is held as a member to avoid a second
    // test base in this class. The overrides make its protected steps callable from here, and the
    // empty TestBody is needed to create an object of it.
    struct Info : vxtest::InfoDialogTest {
        void SetUp() override { InfoDialogTest::SetUp(); }
        void TearDown() override { InfoDialogTest::TearDown(); }
        void TestBody() override {}
        using InfoDialogTest::useProfile;
    } info;

    // The active document window of a kind (0 single-row, 1 document, 2 multi-row) at a stage,
    // width x height pixels, with images of 60 x 40 named /fotos/1.jpg, /fotos/2.jpg, ...
    cbl::PanoramaBase* open(int kind, int stage, int width, int height, int images = 1,
                            const wchar_t* name = L"Panorama")
    {
        // The kind selects the class of the document, so callers may cast the result: 0 to the
        // single-row class and 2 to the multi-row class.
        auto* w = new MDIChildWin(nullptr, name, kind);
        window->mdiArea->addSubWindow(w);
        w->show();
        window->mdiArea->setActiveSubWindow(w);
        cbl::PanoramaBase* doc = w->project->document;
        doc->panoramaType = kind;
        doc->name = name;
        // Stage 12 counts as finished in these tests; 10 and 11 do not.
        w->project->status.stitchState = stage;
        doc->docWidth = width;
        doc->docHeight = height;
        for (int i = 0; i < images; ++i)
            vxtest::addImage(doc, 60, 40, L"/fotos/" + std::to_wstring(i + 1) + L".jpg");
        return doc;
    }
    std::unique_ptr<PanoInfoDialog> show()
    {
        // The list is built when the dialog is shown, so a test changes the document first and
        // then calls this again. The pointer is a local of the test and is gone before TearDown
        // destroys the parent window, which would otherwise delete the dialog too.
        auto dialog = std::make_unique<PanoInfoDialog>(window.get());
        dialog->show();
        return dialog;
    }
    static QStringList labels(const PanoInfoDialog& d)
    {
        // The labels keep the row order, so an index in this list is also the row number in the
        // model.
        QStringList out;
        for (int row = 0; row < d.model->rowCount(); ++row)
            out << cell(d.model, row, 0);
        return out;
    }
    static QString valueOf(const PanoInfoDialog& d, const char* label)
    {
        const int row = labels(d).indexOf(QString::fromUtf8(label));
        // A missing row yields a marker of its own, which tells it apart from a row whose value is
        // empty.
        return row < 0 ? QStringLiteral("<none>") : cell(d.model, row, 1);
    }
};

// The tests use these entries by number, for instance 4 for the focal length, 8 and 9 for lens and
// vignetting and 10 for the images used. Moving an entry changes what those tests expect.
const QStringList kFixed = {QStringLiteral("Panorama fertiggestellt"),
                            QString::fromUtf8("Größe (Pixel)"),
                            QStringLiteral("Anzahl Pixel"),
                            QString::fromUtf8("Dateigröße unkomprimiert"),
                            QStringLiteral("Brennweite"),
                            QStringLiteral("Horizontaler Bildwinkel (HFOV)"),
                            QStringLiteral("Vertikaler Bildwinkel (VFOV)"),
                            QStringLiteral("Bereich vertikales Sichtfeld"),
                            QStringLiteral("Objektiv-Parameter [a,b,c,d,x,y]"),
                            QStringLiteral("Vignettierungsparameter [v1,v2,v3]"),
                            QStringLiteral("Verwendete Bilder"),
                            QStringLiteral("Farbtiefe"),
                            QStringLiteral("Projektion"),
                            QString::fromUtf8("Seitenverhältnis")};

TEST_F(PanoInfoDialogTest, AnUnfinishedMultiRowPanoramaShowsOnlyWhatIsKnown)
{
    cbl::PanoramaBase* doc = open(2, 11, 4000, 2000, 12);
    auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(doc);
    ASSERT_NE(multi, nullptr);
    // Ten of the twelve images are connected, which gives the 10/12 in the row of used images.
    multi->connectedImages.assign(doc->images.begin(), doc->images.begin() + 10);
    doc->options->panoConfig.focalLength = 24.5;
    const auto d = show();
    // Entries 5 to 7 and 11 to 13, the angles, depth, projection and aspect ratio, are left out
    // altogether until a multi-row panorama is finished.
    const QStringList expected = {kFixed[0], kFixed[1], kFixed[2], kFixed[3], kFixed[4], kFixed[8], kFixed[9],
                                  kFixed[10], QStringLiteral("Dateinamen Einzelbilder")};
    ASSERT_EQ(labels(*d).mid(0, 9), expected);
    // Nine rows up to and including the heading, then one for each image. Image 12 is therefore in
    // row 9 + 11 = 20.
    EXPECT_EQ(d->model->rowCount(), 9 + 12) << "no blank rows at the end";
    EXPECT_EQ(cell(d->model, 0, 1), QStringLiteral("nein"));
    // The document already has a width and a height, yet the size rows stay dashed because nothing
    // has been rendered at this stage.
    for (int row : {1, 2, 3})
        EXPECT_EQ(cell(d->model, row, 1), QStringLiteral("-"));
    EXPECT_EQ(cell(d->model, 4, 1), QStringLiteral("24.50 mm"));
    EXPECT_EQ(cell(d->model, 7, 1), QStringLiteral("10/12"));
    EXPECT_EQ(cell(d->model, 9, 0), QStringLiteral("  Bild 1"));
    EXPECT_EQ(cell(d->model, 9, 1), QStringLiteral("/fotos/1.jpg"));
    EXPECT_EQ(cell(d->model, 20, 0), QStringLiteral("  Bild 12"));
}

TEST_F(PanoInfoDialogTest, AFinishedMultiRowPanoramaShowsEveryRow)
{
    cbl::PanoramaBase* doc = open(2, 12, 4000, 2000, 2);
    auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(doc);
    // The pan range starts at 10 and not at 0, so the width must be a difference: 370 - 10 = 360.
    // The height is 60.25 + 45.5 = 105.75.
    multi->section = {10.0, 370.0, -45.5, 60.25};
    multi->connectedImages.assign(doc->images.begin(), doc->images.end());
    doc->options->pixelType = cbl::tPixelType::pixRGBA16;
    doc->options->cylindricalOutput = 1;
    const auto d = show();
    ASSERT_EQ(labels(*d).mid(0, 14), kFixed);
    EXPECT_EQ(cell(d->model, 0, 1), QStringLiteral("ja"));
    EXPECT_EQ(cell(d->model, 1, 1), QStringLiteral("4000x2000"));
    // 4000 * 2000 is 8,000,000 pixels, shown in millions.
    EXPECT_EQ(cell(d->model, 2, 1), QStringLiteral("8.00 Mio"));
    EXPECT_EQ(cell(d->model, 5, 1), QString::fromUtf8("360.00°"));
    EXPECT_EQ(cell(d->model, 6, 1), QString::fromUtf8("105.75°"));
    EXPECT_EQ(cell(d->model, 7, 1), QString::fromUtf8("-45.50 bis 60.25°"));
    EXPECT_EQ(cell(d->model, 10, 1), QStringLiteral("2/2"));
    EXPECT_EQ(cell(d->model, 11, 1), QStringLiteral("16 Bit/Kanal (integer)"));
    EXPECT_EQ(cell(d->model, 12, 1), QStringLiteral("Zylindrisch"));
    EXPECT_EQ(cell(d->model, 13, 1), QStringLiteral("2.00:1.0"));
    EXPECT_EQ(cell(d->model, 14, 0), QStringLiteral("Dateinamen Einzelbilder"));
    // Fourteen fixed rows, the heading and two image rows.
    EXPECT_EQ(d->model->rowCount(), 14 + 1 + 2);
    doc->options->cylindricalOutput = 0;
    // Showing the same dialog again must read the document afresh; a list kept from the first time
    // would still say cylindrical.
    d->hide();
    d->show();
    EXPECT_EQ(cell(d->model, 12, 1), QString::fromUtf8("Sphärisch"));
}

TEST_F(PanoInfoDialogTest, DocumentsAndImportedPanoramasDashWhatTheyLack)
{
    cbl::PanoramaBase* document = open(1, 12, 3000, 3000);
    auto d = show();
    // This kind has no rows for lens and vignetting, so entries 8 and 9 are missing and later rows
    // move up by two. The image count is in row 8 here, the projection in row 10 and the aspect
    // ratio in row 11.
    const QStringList documentRows = {kFixed[0], kFixed[1], kFixed[2], kFixed[3], kFixed[4], kFixed[5],
                                      kFixed[6], kFixed[7], kFixed[10], kFixed[11], kFixed[12], kFixed[13]};
    ASSERT_EQ(labels(*d).mid(0, 12), documentRows);
    for (int row : {4, 5, 6, 7, 10})
        EXPECT_EQ(cell(d->model, row, 1), QStringLiteral("-")) << row;
    // A plain count without a slash, since this kind of document does not list connected images.
    EXPECT_EQ(cell(d->model, 8, 1), QStringLiteral("1"));
    EXPECT_EQ(cell(d->model, 11, 1), QStringLiteral("1:1"));
    (void)document;

    auto* imported = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(open(0, 10, 4000, 2000));
    ASSERT_NE(imported, nullptr);
    // An imported panorama knows its angles from cropRect before it is finished, so these rows are
    // filled at stage 10. No focal length is given for it and that row shows a dash.
    imported->imported = true;
    imported->cropRect[0] = 0.0, imported->cropRect[1] = 360.0;
    imported->cropRect[2] = -90.0, imported->cropRect[3] = 90.0;
    imported->options->panoConfig.horizonFlag = true;
    d = show();
    ASSERT_EQ(labels(*d).mid(0, 14), kFixed);
    EXPECT_EQ(cell(d->model, 0, 1), QStringLiteral("nein"));
    EXPECT_EQ(cell(d->model, 4, 1), QStringLiteral("-"));
    EXPECT_EQ(cell(d->model, 5, 1), QString::fromUtf8("360.00°"));
    EXPECT_EQ(cell(d->model, 6, 1), QString::fromUtf8("180.00°"));
    EXPECT_EQ(cell(d->model, 7, 1), QString::fromUtf8("-90.00 bis 90.00°"));
    EXPECT_EQ(cell(d->model, 12, 1), QString::fromUtf8("Sphärisch"));

    // With the flag cleared the same document counts as stitched, so the focal length appears and
    // the projection again follows horizonFlag.
    imported->imported = false;
    imported->options->panoConfig.focalLength = 17.0;
    imported->options->panoConfig.horizonFlag = false;
    d = show();
    EXPECT_EQ(cell(d->model, 4, 1), QStringLiteral("17.00 mm"));
    EXPECT_EQ(cell(d->model, 12, 1), QStringLiteral("Zylindrisch"));
}

TEST_F(PanoInfoDialogTest, SizeRulesForPixelCountFileSizeAndAspect)
{
    struct Case {
        int width, height;
        cbl::tPixelType result; // 0: no rendered image
        const char *count, *file, *aspect;
    };
    const auto none = cbl::tPixelType(0);
    // File size is width * height * 3 channels * bytes per channel. The counts change to millions
    // at exactly 1,000,000. 65536 x 65536 gives 4,294,967,296 pixels, one more than 32 bits can
    // hold, and 12288 MB. 1024 x 341 makes 1023 kB and 1024 x 342 makes 1026 kB, which is already
    // shown as 1.00 MB.
    const Case cases[] = {
        {999999, 1, none, "999999", "2.86 MB", "999999.00:1.0"},
        {1000, 1000, none, "1.00 Mio", "2.86 MB", "1:1"},
        {65536, 65536, none, "4294.97 Mio", "12288.00 MB", "1:1"},
        {1024, 341, none, "349184", "1023.00 kB", "3.00:1.0"},
        {1024, 342, none, "350208", "1.00 MB", "2.99:1.0"},
        {1024, 1024, cbl::tPixelType::pixRGBA16, "1.05 Mio", "6.00 MB", "1:1"},
        {1024, 1024, cbl::tPixelType::pixRGBA8, "1.05 Mio", "3.00 MB", "1:1"},
        {2000, 4000, none, "8.00 Mio", "22.89 MB", "1.0:2.00"},
    };
    cbl::PanoramaBase* doc = open(0, 12, 1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        doc->docWidth = c.width;
        doc->docHeight = c.height;
        // The old result is deleted and replaced at once, so the document never keeps a dangling
        // pointer into the next dialog. One pixel is enough: the size comes from the document, and
        // the image supplies just the bytes per channel, 2 for pixRGBA16 and thus 6 MB for 1024 x
        // 1024.
        delete doc->panoImage;
        doc->panoImage = c.result == none ? nullptr : new cbl::PanoImage(1, 1, c.result);
        const auto d = show();
        EXPECT_EQ(cell(d->model, 1, 1), QStringLiteral("%1x%2").arg(c.width).arg(c.height));
        EXPECT_EQ(cell(d->model, 2, 1), QString::fromLatin1(c.count));
        EXPECT_EQ(cell(d->model, 3, 1), QString::fromLatin1(c.file));
        // The longer side is expressed relative to the shorter one: 4000 / 2000 gives 2.00 behind
        // the colon for a portrait shape, and equal sides give a plain 1:1.
        EXPECT_EQ(cell(d->model, 13, 1), QString::fromLatin1(c.aspect));
    }
}

TEST_F(PanoInfoDialogTest, ColourDepthFollowsTheResultOrTheWorkingDepth)
{
    struct Case {
        cbl::tPixelType result;
        bool sixteen;
        const char* depth;
    };
    const auto none = cbl::tPixelType(0);
    // A rendered result decides by its own pixel type, even against the working depth: pixRGBA8
    // with sixteen set still reads 8 bits. The working depth is consulted when there is no result,
    // as in the last two rows.
    const Case cases[] = {
        {cbl::tPixelType::pixRGBAFloat, false, "32 Bit/Kanal (float)"},
        {cbl::tPixelType::pixRGBA16, false, "16 Bit/Kanal (integer)"},
        {cbl::tPixelType::pixRGBAHalf, false, "16 Bit/Kanal (float)"},
        {cbl::tPixelType::pixRGBA8, true, "8 Bit/Kanal (integer)"},
        {none, true, "16 Bit/Kanal (integer)"},
        {none, false, "8 Bit/Kanal (integer)"},
    };
    // The cast is needed for workIn16Bit, which is set through the single-row class.
    auto* doc = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(open(0, 12, 100, 50));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        delete doc->panoImage;
        doc->panoImage = c.result == none ? nullptr : new cbl::PanoImage(1, 1, c.result);
        doc->workIn16Bit = c.sixteen;
        const auto d = show();
        EXPECT_EQ(valueOf(*d, "Farbtiefe"), QString::fromLatin1(c.depth));
    }
}

TEST_F(PanoInfoDialogTest, LensAndVignettingOfTheFirstImage)
{
    cbl::PanoramaBase* doc = open(0, 12, 100, 50, 2);
    // The row shows the images left after the exclusion, 2 - 1 = 1.
    doc->options->panoConfig.excludedImages = 1;
    auto d = show();
    EXPECT_EQ(cell(d->model, 8, 1), QStringLiteral("[-,-,-,-,-,-]"));
    EXPECT_EQ(cell(d->model, 9, 1), QStringLiteral("[-,-,-]"));
    EXPECT_EQ(cell(d->model, 10, 1), QStringLiteral("1")) << "two images, one left out";

    cbl::InputImage* first = doc->images.front();
    auto* lens = new cbl::VXRegistration::ImageDistortion();
    lens->a = 0.01, lens->b = -0.02, lens->c = 0.03, lens->d = 0.98;
    // The two shifts have different values so that the last two numbers of the row reveal which
    // pair was used.
    lens->shiftLandscape = {1.5, -2.25};
    lens->shiftPortrait = {7.0, 8.0};
    first->projection.distortion = lens;
    first->projection.exposure->vig1 = 0.1;
    first->projection.exposure->vig2 = -0.2;
    first->projection.exposure->vig3 = 0.3;
    // The coefficients are set while the correction is off, so the dashes below can come from the
    // switch alone and not from missing values.
    first->projection.exposure->vignettingOn = false;
    d = show();
    EXPECT_EQ(cell(d->model, 8, 1), QStringLiteral("[0.0100, -0.0200, 0.0300, 0.9800, 1.5000, -2.2500]"))
        << "a 60 x 40 image uses the landscape shift";
    EXPECT_EQ(cell(d->model, 9, 1), QStringLiteral("[-,-,-]")) << "vignetting off";
    first->projection.exposure->vignettingOn = true;
    d = show();
    EXPECT_EQ(cell(d->model, 9, 1), QStringLiteral("[0.1000, -0.2000, 0.3000]"));

    // A portrait first image: the other pair.
    delete first->fullImage;
    // The image is now higher than it is wide, and this alone must switch the pair; the lens
    // object stays the same.
    first->fullImage = new cbl::PanoImage(40, 60, cbl::tPixelType::pixRGBA8);
    d = show();
    EXPECT_EQ(cell(d->model, 8, 1), QStringLiteral("[0.0100, -0.0200, 0.0300, 0.9800, 7.0000, 8.0000]"));
}

TEST_F(PanoInfoDialogTest, TheProfileRowComesOnlyWithColourManagementOn)
{
    cbl::PanoramaBase* doc = open(0, 12, 100, 50);
    auto d = show();
    EXPECT_EQ(labels(*d).indexOf(QStringLiteral("Farbprofil")), -1);
    EXPECT_EQ(cell(d->model, 14, 0), QStringLiteral("Dateinamen Einzelbilder")) << "right after the fixed rows";
    // useProfile gives the document a profile and returns the text expected in the row.
    const QString profile = info.useProfile(doc);
    d = show();
    EXPECT_EQ(cell(d->model, 14, 0), QStringLiteral("Farbprofil"));
    EXPECT_EQ(cell(d->model, 14, 1), profile);
    // The profile row goes in after the fourteen fixed rows and pushes the heading from row 14 to
    // 15.
    EXPECT_EQ(cell(d->model, 15, 0), QStringLiteral("Dateinamen Einzelbilder"));
    // The heading is bold in both columns, even though its value cell holds no text.
    for (int column = 0; column < 2; ++column)
        EXPECT_TRUE(d->model->index(15, column).data(Qt::FontRole).value<QFont>().bold());
    // Fourteen fixed rows, the profile, the heading and one image.
    EXPECT_EQ(d->model->rowCount(), 17);
}

TEST_F(PanoInfoDialogTest, TheCopiedTextHoldsEveryRowWithCrLf)
{
    open(1, 12, 4000, 2000, 1, L"Garten");
    auto d = show();
    d->ClipboardButton->click();
    // The name comes first, followed by a blank line, then one line for each row as label, colon,
    // space and value. The heading has no value, so its line ends in a space. 4000 * 2000 * 3 is
    // 24,000,000 bytes, or 22.89 MB.
    const QString expected = QString::fromUtf8("Name: Garten\r\n\r\n"
                                               "Panorama fertiggestellt: ja\r\n"
                                               "Größe (Pixel): 4000x2000\r\n"
                                               "Anzahl Pixel: 8.00 Mio\r\n"
                                               "Dateigröße unkomprimiert: 22.89 MB\r\n"
                                               "Brennweite: -\r\n"
                                               "Horizontaler Bildwinkel (HFOV): -\r\n"
                                               "Vertikaler Bildwinkel (VFOV): -\r\n"
                                               "Bereich vertikales Sichtfeld: -\r\n"
                                               "Verwendete Bilder: 1\r\n"
                                               "Farbtiefe: 8 Bit/Kanal (integer)\r\n"
                                               "Projektion: -\r\n"
                                               "Seitenverhältnis: 2.00:1.0\r\n"
                                               "Dateinamen Einzelbilder: \r\n"
                                               "  Bild 1: /fotos/1.jpg\r\n");
    EXPECT_EQ(QApplication::clipboard()->text(QClipboard::Clipboard), expected);

    // An empty name drops both the name line and the blank line after it, so the text starts with
    // the first row. The new window is the active one, so the next dialog describes it.
    open(1, 12, 4000, 2000, 1, L"");
    d = show();
    d->ClipboardButton->click();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Panorama fertiggestellt: ja\r\n")));
}

TEST_F(PanoInfoDialogTest, WithoutADocumentWindowItClosesWhenShown)
{
    const auto d = show();
    // The dialog closes itself while it is being shown but is not deleted, so the pointer stays
    // valid for the checks that follow.
    EXPECT_FALSE(d->isVisible());
    // No model is created in this case, so the copy button below has to cope with a null one.
    EXPECT_EQ(d->model, nullptr);
    d->ClipboardButton->click(); // nothing to copy, nothing breaks
}

} // namespace
