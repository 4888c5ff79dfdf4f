// The mask editor's clipboard and mask files, through the program's own PNG plug-in.
#include "mask_dialog_fixture.h"

#include "support/real_formats.h"
#include "support/test_data.h"

#include "engine/document/layers/picture_load.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using vxtest::DialogAnswers;
using vxtest::maskBits;
using vxtest::maskedCount;

namespace {

// The clipboard cases touch no files and so run with the image formats of the base fixture.
class MaskClipboard : public vxtest::MaskDialogTest {};

// Swaps the global Formats pointer for the real plug-in during each test and keeps all files in a
// temporary folder of its own, which is removed together with the fixture object.
class MaskFiles : public vxtest::MaskDialogTest {
public:
    ::ImageFormats* formatsBefore = Formats;
    QTemporaryDir folder;
    QString cwd = QDir::currentPath();

    void SetUp() override
    {
        vxtest::MaskDialogTest::SetUp();
        // Set after the base class has finished its own set-up, so that nothing done there
        // replaces it.
        Formats = vxtest::realFormats();
        cbl::globalConfig.maskSaveDir = folder.path().toStdWString();
    }
    void TearDown() override
    {
        // cwd was taken when the fixture was constructed, so this covers everything the test did,
        // including its set-up.
        EXPECT_EQ(QDir::currentPath(), cwd) << "the current folder never changes";
        vxtest::MaskDialogTest::TearDown();
        // Undone in reverse order: the real formats stay in place while the base class tears down.
        Formats = formatsBefore;
    }
    QString file(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // Reads the mask from the left panel's working copy, because the project's mask is only
    // updated when the panel moves on or the dialog closes. The caller owns the extracted bitmap.
    std::unique_ptr<cbl::BinaryImage> shownMask() const { return std::unique_ptr<cbl::BinaryImage>(cbl::Mask::extract(side().image)); }
};

} // namespace

TEST_F(MaskClipboard, CopyPasteAndTheStretchRule)
{
    open(0);
    dialog->copyMask(side());
    EXPECT_EQ(MaskDialog::maskClipboard.bitmap, nullptr) << "copying no masked pixel empties the clipboard";
    // The stroke gives the following paste something to remove; on an untouched image a cleared
    // mask and an ignored paste would look the same.
    strokeLeft({10, 10}, {50, 10});
    dialog->pasteMask(side());
    EXPECT_EQ(maskedPixels(), 0) << "an empty clipboard clears the mask";

    // A 600 x 400 mask on the 300 x 200 image: pixel (x, y) takes the bit at (2x, 2y).
    auto* pattern = new cbl::BinaryImage(600, 400);
    // Periods 3 and 5 are used because neither divides evenly by the sampling step of 2, so a
    // wrong offset or factor shows up. Pixel (3, 1) reads bit (6, 2), which is set since only the
    // column test holds; pixel (0, 0) reads (0, 0), where both hold, so it is clear.
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x)
            if ((x % 3 == 0) != (y % 5 == 0))
                pattern->setBit(x, y);
    // The clipboard is still null at this point, so the plain assignment loses no earlier bitmap.
    MaskDialog::maskClipboard.bitmap = pattern;
    chooseLeft(3);
    dialog->pasteMask(side());
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            ASSERT_EQ(maskedAt(x, y), pattern->bit(x * 2, y * 2)) << x << "," << y;
    EXPECT_TRUE(dialog->modified[3]);
    dialog->reject();

    // A new dialog on another document still finds it.
    const std::string held = maskBits(MaskDialog::maskClipboard.bitmap);
    // The clipboard is a static member and outlives the dialog. The dialog goes first because it
    // works on the project that is replaced next.
    dialog.reset();
    project = std::make_unique<cbl::PanoramaProject>(L"other", 3, 2);
    project->document->images.push_back(vxtest::maskTestInput(600, 400, cbl::tPixelType::pixRGBA8, L"/x/e.jpg"));
    open(0);
    EXPECT_EQ(maskBits(MaskDialog::maskClipboard.bitmap), held);
    // Image and clipboard are both 600 x 400, so nothing is stretched and the counts must be
    // equal.
    dialog->pasteMask(side());
    EXPECT_EQ(maskedPixels(), maskedCount(MaskDialog::maskClipboard.bitmap));
}

TEST_F(MaskFiles, SavingNamesAndWritesAOneBitPng)
{
    open(0);
    dialog->saveMask(side());
    ASSERT_EQ(DialogAnswers::boxes.size(), 1u);
    EXPECT_EQ(DialogAnswers::boxes[0].title, QStringLiteral("Hinweis!"));
    EXPECT_TRUE(DialogAnswers::saveProposals.empty()) << "no file chooser without a mask";

    strokeLeft({100, 100}, {300, 250});
    const std::unique_ptr<cbl::BinaryImage> painted = shownMask();
    // Two answers for two saves: a name without an extension gets .png, while m.tif is kept as
    // typed.
    DialogAnswers::saveAs = {file("m"), file("m.tif")};
    dialog->saveMask(side());
    dialog->saveMask(side());
    EXPECT_TRUE(QFileInfo::exists(file("m.png")));
    ASSERT_TRUE(QFileInfo::exists(file("m.tif")));
    QFile tif(file("m.tif"));
    ASSERT_TRUE(tif.open(QIODevice::ReadOnly));
    // These eight bytes are the PNG signature. The file is a PNG whatever its extension says.
    EXPECT_EQ(tif.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(DialogAnswers::boxes.size(), 1u);
    // The folder is remembered from the chosen file, with a slash at its end.
    EXPECT_EQ(QString::fromStdWString(cbl::globalConfig.maskSaveDir), folder.path() + "/");

    // With the mask gone, matching bits can only have come from the file.
    dialog->deleteMask(side());
    DialogAnswers::files = {{file("m.png")}};
    dialog->loadMask(side());
    EXPECT_EQ(maskBits(shownMask().get()), maskBits(painted.get())) << "save then load gives the same bits";

    // Another size is stretched onto the image.
    chooseLeft(3);
    DialogAnswers::files = {{file("m.png")}};
    dialog->loadMask(side());
    // The 300 x 200 image reads bit (200, 176) here. The stroke from (100, 100) to (300, 250)
    // passes x = 200 at y = 175, so the bit lies under the brush.
    EXPECT_TRUE(maskedAt(100, 88));
    EXPECT_EQ(maskedAt(60, 60), painted->bit(120, 120));
}

TEST_F(MaskFiles, APhotographMasksItsBrightPixels)
{
    VX_REQUIRE_DATA("real/weir/weir_1.jpg");
    const std::wstring weir = vxtest::dataFiles("real/weir", "weir_%d.jpg", 1, 1).front();
    QImage photo(QString::fromStdWString(weir));
    ASSERT_FALSE(photo.isNull());
    // The image gets exactly the size of the photograph, so each file pixel decides one mask pixel
    // and the two counts can be compared.
    doc()->images.push_back(vxtest::maskTestInput(photo.width(), photo.height(), cbl::tPixelType::pixRGBA8, L"/p/w.jpg"));
    open(4);
    DialogAnswers::files = {{QString::fromStdWString(weir)}};
    dialog->loadMask(side());
    // Counted on the plug-in's own decoding of the file.
    cbl::ImageReader reader;
    ASSERT_TRUE(cbl::probePicture(weir, reader, true));
    std::unique_ptr<cbl::PanoImage> pixels(cbl::readPicturePixels(reader));
    ASSERT_TRUE(pixels);
    int bright = 0;
    for (int y = 0; y < pixels->height; ++y)
        for (int x = 0; x < pixels->width; ++x) {
            const cbl::pixRGBA8 p = pixels->row<cbl::pixRGBA8>(y)[x];
            // The brightest channel decides: (0, 0, 128) is masked, (127, 127, 127) is not.
            bright += std::max({p.B, p.G, p.R}) >= 128;
        }
    EXPECT_GT(bright, 0);
    EXPECT_EQ(maskedPixels(), bright);
    EXPECT_TRUE(dialog->modified[4]);
}

TEST_F(MaskFiles, AnUnreadableFileLeavesTheMask)
{
    open(0);
    strokeLeft({20, 20}, {80, 20});
    const std::string before = maskBits(shownMask().get());
    // The name promises a PNG and only the content is wrong, so the refusal has to come from
    // reading the file.
    QFile text(file("notes.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture\n");
    text.close();
    // The stroke has set this flag. It is cleared so that the check below sees only what the
    // failed load does.
    dialog->modified[0] = false;
    DialogAnswers::files = {{text.fileName()}};
    dialog->loadMask(side());
    ASSERT_EQ(DialogAnswers::boxes.size(), 1u);
    EXPECT_EQ(DialogAnswers::boxes[0].title, QStringLiteral("Fehler"));
    EXPECT_EQ(DialogAnswers::boxes[0].text,
              QStringLiteral("Unbekanntes oder ungeeignetes Bildformat für Maske in Datei ") + text.fileName() + " !");
    EXPECT_EQ(maskBits(shownMask().get()), before);
    EXPECT_FALSE(dialog->modified[0]);
    DialogAnswers::files = {};
    dialog->loadMask(side()); // cancelled
    EXPECT_EQ(maskBits(shownMask().get()), before);
}

TEST_F(MaskFiles, AFailedSaveKeepsTheOldFileAndTheFolder)
{
    open(0);
    strokeLeft({20, 20}, {80, 20});
    QDir(folder.path()).mkdir("locked");
    QString target = file("locked/old.png");
    {
        // The inner scope closes the file, and so writes its content out, before the folder is
        // locked.
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("previous");
    }
    const auto unlock = [this] {
        QFile::setPermissions(file("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    // Only the folder is locked, not the file. Overwriting old.png in place could still succeed
    // and would destroy its content, which the check at the end would notice.
    QFile::setPermissions(file("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Rights that ignore folder permissions: a "folder" that is a file fails the same way.
    const bool permissionsHold = !QFileInfo(file("locked")).isWritable();
    // No account can create a file beneath a path component that is itself a regular file.
    if (!permissionsHold)
        target = file("locked/old.png/m.png");
    const std::wstring folderBefore = cbl::globalConfig.maskSaveDir;
    DialogAnswers::saveAs = {target};
    dialog->saveMask(side());
    // Called before the first assertion, because a failing ASSERT returns at once and would leave
    // a folder that can't be emptied.
    unlock();
    ASSERT_EQ(DialogAnswers::boxes.size(), 2u);
    EXPECT_EQ(DialogAnswers::boxes[0].title, QStringLiteral("Fehler"));
    EXPECT_EQ(DialogAnswers::boxes[0].text, QStringLiteral("Fehler beim Speichern! Bild wurde nicht gespeichert."));
    EXPECT_EQ(DialogAnswers::boxes[1].title, QStringLiteral("Fehler!"));
    EXPECT_EQ(DialogAnswers::boxes[1].text, QStringLiteral("Fehler beim Speichern! Datenträger voll oder schreibgeschützt!"));
    QFile f(file("locked/old.png"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("previous"));
    EXPECT_EQ(cbl::globalConfig.maskSaveDir, folderBefore);
    EXPECT_EQ(QDir(file("locked")).entryList(QDir::Files), QStringList{"old.png"}) << "no temporary left behind";
}
