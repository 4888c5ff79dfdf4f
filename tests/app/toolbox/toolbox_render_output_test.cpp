// The render panel's file choice: the formats offered for each size class by the real
// plug-ins, the proposed name and folder, what an accepted or cancelled dialog leaves, and the
// second question before a render into a format that cannot hold it.
#include "render_panel_fixture.h"

#include "app/shell/format_plugins.h"
#include "engine/document/image_saving.h"

#include <QDir>
#include <set>

namespace vxtest {
namespace {

using RenderOutput = RenderPanelTest;

// Chooses the offered type of the format id, and the path.
std::function<bool(ISaveDialog&)> choose(int id, const QString& path)
{
    // The lambda copies the id and path, so it stays valid after this function returns. The label
    // is looked up only when the dialog runs, and a format that isn't offered returns false, which
    // the tests also use for a cancel.
    return [id, path](ISaveDialog& d) {
        // A made-up label "X (*.a;*.b)|*.a;*.b" is cut at the first bar and becomes "X (*.a *.b)",
        // the form the name filters are compared in.
        const std::string label = Formats->formats.at(id)->filter;
        // The dialog shows the label with spaces between the patterns.
        const QString text =
            QString::fromUtf8(label.c_str()).section(QLatin1Char('|'), 0, 0).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (!d.nameFilters.contains(text))
            return false;
        d.selectedFilter = text;
        d.fileName = path;
        return true;
    };
}

TEST_F(RenderOutput, EachSizeClassOffersTheFormatsThatCanHoldIt)
{
    // Both pointers are dereferenced below, so a missing plug-in has to stop the test here.
    ASSERT_NE(Formats, nullptr);
    ASSERT_NE(Saving, nullptr);
    const int tiff = Formats->tiffId, big = Formats->bigTiffId, psb = Formats->psbId, jpeg = Formats->jpegId;
    struct Case {
        int width, height;
        bool sixteen;
        std::set<int> ids;
    };
    // 40000 x 20000 takes 3.2 GB at 4 bytes a pixel and 6.4 GB at 8, which passes the 4 GB reach
    // of classic TIFF's 32-bit offsets. A width of 70000 is beyond JPEG's 65535 pixels a side,
    // whatever the depth.
    const Case cases[] = {
        {40000, 20000, false, {tiff, big, psb, jpeg}},
        {40000, 20000, true, {big, psb, jpeg}},
        {70000, 10000, false, {tiff, big, psb}},
        {70000, 10000, true, {big, psb}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.sixteen ? " 16 bit" : " 8 bit"));
        OutputRecorder recorder;
        // The depth is set after the window is built, because showing the panel picks a depth
        // itself. setChecked also works on a disabled 16-bit button, where a click would do
        // nothing.
        multiRowWindow(c.width, c.height);
        (c.sixteen ? form().crop16BitBox : form().crop8BitBox)->setChecked(true);
        form().renderSaveImgButton->click();
        ASSERT_EQ(recorder.saveRuns, 1);
        // Four channels of one or two bytes each.
        const int bytes = c.sixteen ? 8 : 4;
        std::set<int> offered;
        // Positions count from 1, and the two plug-in calls must undo each other for each offered
        // position.
        for (int position = 1; position <= recorder.offeredTypes.size(); ++position) {
            const int id = Saving->saveIndexToID(*Formats, c.width, c.height, bytes, position);
            offered.insert(id);
            EXPECT_EQ(Saving->saveIndex(*Formats, c.width, c.height, bytes, id), position) << "id " << id;
        }
        EXPECT_EQ(offered, c.ids);
        // A set drops duplicates, so equal sizes show that no two positions lead to the same
        // format.
        EXPECT_EQ(int(offered.size()), recorder.offeredTypes.size());
    }
}

TEST_F(RenderOutput, TheProposalComesFromTheProjectOrTheFirstImage)
{
    OutputRecorder recorder;
    singleRowWindow(4000, 2000, 1.0, L"/data/tour.vxp");
    form().renderSaveImgButton->click();
    EXPECT_EQ(recorder.proposedName, QStringLiteral("tour"));
    EXPECT_EQ(recorder.proposedFolder, QStringLiteral("/data"));

    // The second window's name has no folder or extension, so the name now comes from the first
    // image plus "_pano". The folder is the saved one, not the image's own /photos.
    cbl::globalConfig.suggestNameFromSrc = true;
    cbl::globalConfig.saveImgDir = L"/saved";
    SizedSingleRow* doc = singleRowWindow(4000, 2000, 1.0, L"Panorama1");
    doc->images[0]->fullImage->fileInfo.fileName = L"/photos/IMG_0001.JPG";
    form().renderSaveImgButton->click();
    EXPECT_EQ(recorder.proposedName, QStringLiteral("IMG_0001_pano"));
    EXPECT_EQ(recorder.proposedFolder, QStringLiteral("/saved"));

    // saveImgDir still holds /saved, so this shows that the import folder wins when both are set.
    cbl::globalConfig.useImportAsExportDir = true;
    cbl::globalConfig.importDir = L"/imported";
    form().renderSaveImgButton->click();
    EXPECT_EQ(recorder.proposedFolder, QStringLiteral("/imported"));
}

TEST_F(RenderOutput, AnAcceptedChoiceIsKeptACancelledOneChangesNothing)
{
    OutputRecorder recorder;
    // 1000 megapixels can only go to disk, so OK becomes enabled through the chosen file alone.
    multiRowWindow(50000, 20000);
    const QString cwd = QDir::currentPath();
    const QString target = root.filePath("out/pano.tif");
    recorder.answerSave = choose(Formats->bigTiffId, target);
    form().renderSaveImgButton->click();
    EXPECT_EQ(panel()->imageOutputPath, target.toStdWString());
    EXPECT_EQ(panel()->imageFormatId, Formats->bigTiffId);
    EXPECT_EQ(cbl::globalConfig.saveImgDir, root.filePath("out").toStdWString());
    EXPECT_EQ(form().imgFileName->text(), target);
    EXPECT_TRUE(Toolbox->ui.OkButton->isEnabled());

    // A value different from the accepted folder makes a write by the cancelled dialog visible.
    cbl::globalConfig.saveImgDir = L"/elsewhere";
    // The path is filled in before false is returned, so the panel must go by the result and not
    // by the field.
    recorder.answerSave = [](ISaveDialog& d) {
        d.fileName = QStringLiteral("/not/this.jpg");
        return false;
    };
    form().renderSaveImgButton->click();
    EXPECT_EQ(panel()->imageOutputPath, target.toStdWString());
    EXPECT_EQ(panel()->imageFormatId, Formats->bigTiffId);
    EXPECT_EQ(cbl::globalConfig.saveImgDir, L"/elsewhere");
    EXPECT_EQ(QDir::currentPath(), cwd) << "the process keeps its folder";
    EXPECT_EQ(SaveDialog->parent, PanoMain) << "the dialog's parent is put back";
}

TEST_F(RenderOutput, ShowingThePanelAgainForgetsTheChosenFiles)
{
    OutputRecorder recorder;
    multiRowWindow(50000, 20000);
    recorder.answerSave = choose(Formats->bigTiffId, root.filePath("a.tif"));
    form().renderSaveImgButton->click();
    recorder.viewerAnswer = L"/v.html";
    form().renderSaveFlashButton->click();
    // Hiding and showing runs the panel's entry code again. At this size OK needs a file, so it
    // must be disabled once both paths are gone.
    Toolbox->hide();
    Toolbox->show();
    EXPECT_TRUE(panel()->imageOutputPath.empty());
    EXPECT_TRUE(panel()->viewerOutputPath.empty());
    EXPECT_EQ(panel()->imageFormatId, 0);
    EXPECT_TRUE(form().imgFileName->text().isEmpty());
    EXPECT_FALSE(Toolbox->ui.OkButton->isEnabled());
}

TEST_F(RenderOutput, AFormatThatCannotHoldTheDeeperOutputIsAskedForAgain)
{
    ASSERT_GE(Formats->pngId, 0);
    OutputRecorder recorder;
    // 625 megapixels is above the in-memory limit, so OK has to use the chosen file.
    SizedMultiRow* doc = multiRowWindow(25000, 25000);
    form().crop8BitBox->setChecked(true);
    const QString png = root.filePath("big.png");
    recorder.answerSave = choose(Formats->pngId, png);
    form().renderSaveImgButton->click();
    ASSERT_EQ(panel()->imageFormatId, Formats->pngId) << "PNG holds 25000 x 25000 at 8 bits";

    // At 16 bits the PNG would exceed 2 GB: OK asks again, and a cancel renders nothing.
    form().crop16BitBox->setChecked(true);
    recorder.answerSave = [](ISaveDialog&) { return false; };
    Toolbox->on_OkButton_clicked();
    // The count includes the first choice and the cancelled dialog that OK opened.
    EXPECT_EQ(recorder.saveRuns, 2);
    EXPECT_TRUE(recorder.diskRenders.empty());
    EXPECT_EQ(doc->count("render"), 0);
    EXPECT_TRUE(Toolbox->isVisible()) << "back to the panel";
    // The editor must still be in the render mode, or the second OK below would have nothing to
    // finish.
    EXPECT_EQ(active()->project->editor->mode, cbl::editFinish);

    // Choosing BigTIFF then renders into it.
    const QString tif = root.filePath("big.tif");
    // The cancel left PNG as the kept choice, so this OK asks a third time and takes the new path
    // from the answer.
    recorder.answerSave = choose(Formats->bigTiffId, tif);
    Toolbox->on_OkButton_clicked();
    EXPECT_EQ(recorder.saveRuns, 3);
    ASSERT_EQ(recorder.diskRenders.size(), 1u);
    EXPECT_EQ(recorder.diskRenders[0].path, tif.toStdWString());
    EXPECT_EQ(recorder.diskRenders[0].id, Formats->bigTiffId);
    EXPECT_TRUE(recorder.viewerSaves.empty()) << "no viewer was chosen";
    EXPECT_FALSE(Toolbox->isVisible());
}

} // namespace
} // namespace vxtest
