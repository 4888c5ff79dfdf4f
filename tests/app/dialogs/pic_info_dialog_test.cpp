// The picture information list: its fixed rows, the profile row with colour management on,
// the EXIF section, and the dialog shown without an image.
#include "app/dialogs/pic_info_dialog.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/metadata/exif_info.h"
#include "tests/app/dialogs/info_dialog_fixture.h"

#include <QBrush>
#include <QFont>
#include <QTreeView>

#include <memory>

namespace {

using vxtest::cell;

// Each test builds its image first and then hands it to show, which gives back a dialog whose rows
// can be read at once. The fixture's project lives for one test, so rounds of a loop keep adding
// images to the same document, and each round works on the image it has just added.
class PicInfoDialogTest : public vxtest::InfoDialogTest {
protected:
    // The dialog over one image of the project, shown.
    std::unique_ptr<PicInfoDialog> show(cbl::InputImage* image)
    {
        // The image and document must be set before show: the rows appear in the course of
        // showing, and without an image no model is attached to the view at all.
        auto dialog = std::make_unique<PicInfoDialog>();
        dialog->image = image;
        dialog->document = project.document;
        dialog->show();
        return dialog;
    }
    // Tags are appended in call order, and the list is expected to show them in that order.
    static void addTag(cbl::InputImage* image, const char* name, const std::string& value)
    {
        // The EXIF record is made on the first tag only, so a second call adds to it rather than
        // replacing it.
        if (!image->metadata.exif)
            image->metadata.exif = new cbl::ExifInfo();
        cbl::_exif_tag_info tag;
        tag.name = name;
        tag.value = value;
        image->metadata.exif->tags.push_back(tag);
    }

    cbl::PanoramaProject project{L"Bilder", 1, 2};
};

TEST_F(PicInfoDialogTest, TheFixedRowsDescribeTheImage)
{
    struct Case {
        cbl::tPixelType type;
        const char* depth;
    };
    // The depth shown is per channel, not per pixel: a pixel of four 8-bit channels still reads 8.
    const Case cases[] = {
        {cbl::tPixelType::pixRGBA8, "8 Bit/Kanal"},
        {cbl::tPixelType::pixRGBA16, "16 Bit/Kanal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        cbl::InputImage* image = vxtest::addImage(project.document, 320, 200, L"/fotos/Brücke.tif", c.type);
        const auto dialog = show(image);
        ASSERT_EQ(dialog->treeView->model(), dialog->model);
        // An assertion rather than an expectation: the cells below are read by fixed row numbers,
        // which mean nothing if the count is off.
        ASSERT_EQ(dialog->model->rowCount(), 4);
        EXPECT_EQ(cell(dialog->model, 0, 0), QStringLiteral("Dateiname"));
        EXPECT_EQ(cell(dialog->model, 0, 1), QString::fromUtf8("/fotos/Brücke.tif"));
        EXPECT_EQ(cell(dialog->model, 1, 0), QStringLiteral("Dateityp"));
        // The escaped literal is the three characters n, backslash and a.
        EXPECT_EQ(cell(dialog->model, 1, 1), QStringLiteral("n\\a")) << "no format read it";
        EXPECT_EQ(cell(dialog->model, 2, 0), QString::fromUtf8("Bildgröße"));
        EXPECT_EQ(cell(dialog->model, 2, 1), QStringLiteral("320x200 Pixel"));
        EXPECT_EQ(cell(dialog->model, 3, 0), QStringLiteral("Farbtiefe"));
        EXPECT_EQ(cell(dialog->model, 3, 1), QString::fromLatin1(c.depth));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Bildinformation"));
    }
}

// The image as loaded gives size and depth, also once its pixels are on disk; the smaller
// 8-bit working copy that the document draws with does not.
TEST_F(PicInfoDialogTest, TheImageAsLoadedGivesSizeAndDepth)
{
    // Loaded image and working copy differ in both size and depth, so a row taken from the wrong
    // one shows up as 150x100 or as 8 bit.
    cbl::InputImage* image = vxtest::addImage(project.document, 600, 400, L"/fotos/hdr.tif", cbl::tPixelType::pixRGBA16);
    image->workImage = new cbl::PanoImage(150, 100, cbl::tPixelType::pixRGBA8);
    // Both carry the same file name, so the name row cannot tell them apart; the size and depth
    // rows do.
    image->workImage->fileInfo = image->fullImage->fileInfo;
    image->fullImage->freeMemory();
    const auto dialog = show(image);
    EXPECT_EQ(cell(dialog->model, 0, 1), QStringLiteral("/fotos/hdr.tif"));
    EXPECT_EQ(cell(dialog->model, 2, 1), QStringLiteral("600x400 Pixel"));
    EXPECT_EQ(cell(dialog->model, 3, 1), QStringLiteral("16 Bit/Kanal"));
}

// Where the profile row and the EXIF section go, and that showing again does not repeat them.
TEST_F(PicInfoDialogTest, ProfileAndExifRowsFollowTheFixedOnes)
{
    // The heading is the row number of the EXIF title, -1 where there is none. With profile and
    // EXIF there are 4 fixed rows, 1 profile row, 1 heading and 2 tags, which makes 8, with the
    // heading at row 5.
    struct Case {
        bool profile, exif;
        int rows, heading;
    };
    const Case cases[] = {
        {false, false, 4, -1},
        {true, false, 5, -1},
        {false, true, 7, 4},
        {true, true, 8, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "profile " << c.profile << " exif " << c.exif);
        // This switch is static and outlives a round. The third case wants no profile row but
        // follows one that had it, so every round starts with colour management off.
        cbl::ColorManagement::cmsEnabled = false;
        cbl::InputImage* image = vxtest::addImage(project.document, 64, 32, L"/fotos/a.jpg");
        const QString profile = c.profile ? useProfile(project.document) : QString();
        if (c.exif) {
            addTag(image, "Belichtungszeit", "1/250 s");
            addTag(image, "Objektiv", "24 mm \xB0"); // Latin-1 degree sign
        }
        const auto dialog = show(image);
        // The first pass checks the freshly shown dialog, the second the same dialog after being
        // hidden and shown again; rows added twice would raise the count.
        for (int shows = 0; shows < 2; ++shows) {
            ASSERT_EQ(dialog->model->rowCount(), c.rows);
            if (c.profile) {
                EXPECT_EQ(cell(dialog->model, 4, 0), QStringLiteral("Farbprofil"));
                EXPECT_EQ(cell(dialog->model, 4, 1), profile);
                // Without this, an empty cell would match an empty expected name.
                EXPECT_FALSE(profile.isEmpty());
            }
            if (c.exif) {
                EXPECT_EQ(cell(dialog->model, c.heading, 0), QStringLiteral("EXIF Daten"));
                EXPECT_EQ(cell(dialog->model, c.heading, 1), QString());
                EXPECT_EQ(cell(dialog->model, c.heading + 1, 0), QStringLiteral("Belichtungszeit"));
                EXPECT_EQ(cell(dialog->model, c.heading + 1, 1), QStringLiteral("1/250 s"));
                EXPECT_EQ(cell(dialog->model, c.heading + 2, 0), QStringLiteral("Objektiv"));
                // The tag was stored as the single byte B0 and is compared here with text decoded
                // from UTF-8, so this holds only if the dialog reads tag values as Latin-1.
                EXPECT_EQ(cell(dialog->model, c.heading + 2, 1), QString::fromUtf8("24 mm °"));
            }
            dialog->hide();
            dialog->show();
        }
    }
}

TEST_F(PicInfoDialogTest, TheExifHeadingIsShadedByThePalette)
{
    // The palette flag is global. Only expectations are used below, which do not leave the test,
    // so the restore at the end is reached even after a mismatch.
    const bool savedDark = cbl::globalConfig.darkPalette;
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        cbl::globalConfig.darkPalette = dark;
        cbl::InputImage* image = vxtest::addImage(project.document, 64, 32, L"/fotos/a.jpg");
        addTag(image, "Blende", "f/8");
        const auto dialog = show(image);
        const QColor shade = dark ? Qt::darkGray : Qt::lightGray;
        for (int column = 0; column < 2; ++column) {
            // No profile is set here, so the heading follows the four fixed rows at index 4 and
            // its tag is at 5.
            const QBrush brush = dialog->model->index(4, column).data(Qt::BackgroundRole).value<QBrush>();
            EXPECT_EQ(brush.color(), shade);
            // A default brush has no pattern and paints nothing, so the style is checked along
            // with the colour.
            EXPECT_EQ(brush.style(), Qt::SolidPattern);
        }
        EXPECT_TRUE(dialog->model->index(4, 0).data(Qt::FontRole).value<QFont>().bold());
        EXPECT_FALSE(dialog->model->index(5, 0).data(Qt::FontRole).value<QFont>().bold());
    }
    cbl::globalConfig.darkPalette = savedDark;
}

// An imported panorama keeps the image it read as its working image: the facts come from it.
TEST_F(PicInfoDialogTest, AnImportedPanoramaIsDescribedByItsWorkingImage)
{
    // Built by hand with just a working image, so name, size and depth have no other image to come
    // from.
    auto* image = new cbl::InputImage();
    image->workImage = new cbl::PanoImage(400, 200, cbl::tPixelType::pixRGBA16);
    image->workImage->fileInfo.fileName = L"/fotos/rundum.jpg";
    cbl::InputImage::take(image);
    project.document->images.push_back(image);
    const auto dialog = show(image);
    EXPECT_EQ(cell(dialog->model, 0, 1), QStringLiteral("/fotos/rundum.jpg"));
    EXPECT_EQ(cell(dialog->model, 2, 1), QStringLiteral("400x200 Pixel"));
    EXPECT_EQ(cell(dialog->model, 3, 1), QStringLiteral("16 Bit/Kanal"));
}

TEST_F(PicInfoDialogTest, WithoutAnImageItClosesWhenShown)
{
    const auto dialog = show(nullptr);
    // The dialog was told to show, yet is closed again by the time the call returns. Its model is
    // not looked at here, as the view has none.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->treeView->model(), nullptr);
}

} // namespace
