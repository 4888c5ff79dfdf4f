// The render panel: the output size and its 500-megapixel rule, the options OK writes, the
// render, the resets and the menu back to editing.
#include "render_panel_fixture.h"
#include "tests/support/modal_watch.h"

#include "app/shell/hidpi_tools.h"
#include "app/views/renderer_3d.h"
#include "engine/document/render_info.h"

#include <QApplication>
#include <QColorDialog>
#include <QImage>
#include <QLocale>
#include <QMenu>

namespace vxtest {
namespace {

using RenderPanel = RenderPanelTest;

TEST_F(RenderPanel, TheMemoryLimitDecidesBetweenRenderInMemoryAndToDisk)
{
    struct Case {
        int width, height;
        bool toDisk;
        const char* label;
    };
    // The first two rows sit on either side of the switch. 1000 x 500900 is 500.9 megapixels and
    // still renders in memory, while 501 goes to disk, so a plain comparison with 500.0 would fail
    // the first row.
    const Case cases[] = {
        {1000, 500900, false, "Größe: 500.90 Megapixel"},
        {1000, 501000, true, "Größe: 501.00 Megapixel"},
        {50000, 50000, true, "Größe: 2500.00 Megapixel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        multiRowWindow(c.width, c.height);
        EXPECT_EQ(form().mpLabel->text(), QString::fromUtf8(c.label));
        // isHidden reads the widget's own flag, so the result doesn't depend on whether its
        // parents are on screen.
        EXPECT_EQ(!form().fileSaveBox->isHidden(), c.toDisk);
        EXPECT_EQ(!form().sizeInfoLabel->isHidden(), c.toDisk);
        EXPECT_EQ(Toolbox->ui.OkButton->isEnabled(), !c.toDisk) << "a render to disk needs a file";
        EXPECT_EQ(form().pixelXEdit->value(), c.width) << "boxes take sizes beyond 32767";
        EXPECT_EQ(form().pixelYEdit->value(), c.height);
    }
}

TEST_F(RenderPanel, SizeAndFieldOfViewCarryTheUsersDecimalSeparator)
{
    // A default-constructed QLocale takes the current default, which is kept here to be put back.
    // The default is shared by the whole process, so leaving French set would change the number
    // texts of later tests.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    SizedMultiRow* doc = multiRowWindow(1000, 3780);
    // The pan runs from 10 to 130.5, which is 120.5 degrees, and the tilt from -20 to 11.7, which
    // is 31.7.
    doc->section = {10.0, 130.5, -20.0, 11.7};
    // The section was written straight into the document, so the panel has to be told to read it
    // again.
    Toolbox->FormUpdate();
    // Both texts are copied while French is still the default, and compared only after the old
    // locale is back.
    const QString size = form().mpLabel->text(), fov = form().cropFovInfo->text();
    QLocale::setDefault(saved);
    EXPECT_EQ(size, QStringLiteral("Größe: 3,78 Megapixel"));
    EXPECT_EQ(fov, QString::fromUtf8("Sichtfeld: 120,5° x 31,7°"));

    multiRowWindow(50000, 50000);
    EXPECT_EQ(form().mpLabel->text(), QStringLiteral("Größe: 2500.00 Megapixel")) << "no digit grouping";
}

TEST_F(RenderPanel, OkBelowTheLimitRendersInMemoryAndLeavesTheMode)
{
    OutputRecorder recorder;
    SizedMultiRow* doc = multiRowWindow(1000, 500900);
    MDIChildWin* w = active();
    // Opening the window may already have sent events, so the list is emptied to count only those
    // that OK causes.
    sink.types.clear();
    Toolbox->on_OkButton_clicked();
    EXPECT_EQ(doc->count("render"), 1);
    EXPECT_TRUE(recorder.diskRenders.empty());
    // The cast gives null for any other renderer type, so this checks which kind is installed
    // after the render.
    EXPECT_NE(dynamic_cast<cbl::Renderer3D*>(w->renderer), nullptr) << "the renderer follows the render";
    EXPECT_EQ(w->project->editor->mode, cbl::editNone);
    EXPECT_EQ(sink.count(1711), 1);
    EXPECT_FALSE(Toolbox->isVisible());
    EXPECT_TRUE(w->project->status.modified);
}

TEST_F(RenderPanel, AboveTheLimitOkRendersOnlyIntoTheChosenFiles)
{
    OutputRecorder recorder;
    SizedMultiRow* doc = multiRowWindow(50000, 50000);
    recorder.viewerAnswer = L"/out/tour.html";
    // Only a viewer is chosen here, so the image path stays empty through the whole test.
    form().renderSaveFlashButton->click();
    EXPECT_EQ(form().flashFileName->text(), QStringLiteral("/out/tour.html"));
    EXPECT_TRUE(Toolbox->ui.OkButton->isEnabled()) << "a viewer alone is somewhere to go";

    Toolbox->on_OkButton_clicked();
    EXPECT_EQ(doc->count("render"), 0) << "2500 megapixels never go to memory";
    // The viewer needs a rendered image to be built from, so one disk render runs even though no
    // image file was asked for.
    ASSERT_EQ(recorder.diskRenders.size(), 1u);
    EXPECT_EQ(recorder.diskRenders[0].path, std::wstring()) << "no image file";
    EXPECT_EQ(recorder.viewerSaves, std::vector<int>{1}) << "the viewer from the disk image";
    EXPECT_EQ(CurOwner, panel());
    EXPECT_EQ(active()->project->editor->mode, cbl::editNone);
}

TEST_F(RenderPanel, TheMetadataOfTheFirstImageGoesWithTheOutputWhenKept)
{
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        // A new recorder for each pass starts with empty lists, so the single expected render
        // belongs to the current setting.
        OutputRecorder recorder;
        cbl::globalConfig.keepExif = keep;
        multiRowWindow(50000, 50000);
        recorder.viewerAnswer = L"/out/v.html";
        form().renderSaveFlashButton->click();
        Toolbox->on_OkButton_clicked();
        ASSERT_EQ(recorder.diskRenders.size(), 1u);
        EXPECT_EQ(recorder.diskRenders[0].withMetadata, keep);
    }
}

TEST_F(RenderPanel, AScaleThatIsNotAWholePercentSurvives)
{
    multiRowWindow(4000, 2000, 0.333);
    // The controls hold whole percents, so 33.3 shows as 33. If filling them wrote the value back,
    // the scale would drop to 0.33 and the width from about 1332 pixels to 1320.
    EXPECT_EQ(form().cropSizeBar->value(), 33);
    EXPECT_EQ(form().cropSizeEdit->value(), 33);
    EXPECT_DOUBLE_EQ(scaleOf(), 0.333);
    EXPECT_EQ(form().pixelXEdit->value(), int(4000 * 0.333));
}

// 29 % is kept as 0.29, and 100 x 0.29 is 28.999...: a refresh still shows 29, not 28.
TEST_F(RenderPanel, EveryWholePercentComesBackAfterARefresh)
{
    multiRowWindow(4000, 2000, 0.5);
    // 57 and 58 have the same trouble as 29, since 100 x 0.57 and 100 x 0.58 both fall just below
    // the whole number in doubles. Each value differs from the one before it, so the slider really
    // signals a change.
    for (int percent : {29, 57, 58, 1, 100}) {
        SCOPED_TRACE(percent);
        form().cropSizeBar->setValue(percent);
        Toolbox->FormUpdate();
        EXPECT_EQ(form().cropSizeBar->value(), percent);
        EXPECT_EQ(form().cropSizeEdit->value(), percent);
        // Entering the panel fills the controls as well, so it must round the same way as the
        // refresh.
        panel()->onShow();
        EXPECT_EQ(form().cropSizeBar->value(), percent);
        EXPECT_DOUBLE_EQ(scaleOf(), percent / 100.0);
    }
}

TEST_F(RenderPanel, PixelBoxesSetTheScaleAndStopAtTheFullSize)
{
    multiRowWindow(4000, 2000, 0.5);
    // 1000 of 4000 pixels is a scale of 0.25, which then sets the other side to 500 and the slider
    // to 25.
    form().pixelXEdit->setValue(1000);
    EXPECT_DOUBLE_EQ(scaleOf(), 0.25);
    EXPECT_EQ(form().pixelYEdit->value(), 500);
    EXPECT_EQ(form().cropSizeBar->value(), 25);

    // 9000 is beyond the full width, so the scale stops at 1.0 and both boxes are set back to the
    // full size.
    form().pixelXEdit->setValue(9000);
    EXPECT_DOUBLE_EQ(scaleOf(), 1.0);
    EXPECT_EQ(form().pixelXEdit->value(), 4000);
    EXPECT_EQ(form().pixelYEdit->value(), 2000);

    // The height works the same way from its own full size, 500 of 2000.
    form().pixelYEdit->setValue(500);
    EXPECT_DOUBLE_EQ(scaleOf(), 0.25);
    EXPECT_EQ(form().pixelXEdit->value(), 1000);

    form().cropSizeEdit->setValue(50);
    EXPECT_EQ(form().cropSizeBar->value(), 50);
    EXPECT_DOUBLE_EQ(scaleOf(), 0.5);
    EXPECT_EQ(form().pixelXEdit->value(), 2000);
}

TEST_F(RenderPanel, ResetRecomputesTheAutomaticScaleAndTheCrop)
{
    // The full output has 2e10 pixels and the proposed size of 10000 megapixels is 1e10. The scale
    // acts on both sides, so it is the square root of the ratio, about 0.707.
    cbl::globalConfig.stitch.proposedRenderSize = 10000;
    SizedMultiRow* doc = multiRowWindow(200000, 100000, 0.9);
    // The projection option and the layout are both moved off the expected state, so the reset has
    // to restore each of them.
    active()->project->options.cylindricalOutput = 1;
    doc->sphericalLayout = false;
    doc->calls.clear();
    Toolbox->on_ResetButton_clicked();
    EXPECT_EQ(active()->project->options.cylindricalOutput, 0);
    EXPECT_TRUE(doc->sphericalLayout);
    EXPECT_EQ(doc->count("calcCrop"), 1);
    EXPECT_DOUBLE_EQ(scaleOf(), std::sqrt(1e10 / 2e10));
}

TEST_F(RenderPanel, AStoredRenderComesBackForAProjectThatKeepsItsOutput)
{
    // The window is built step by step because the stored render must be in the status before the
    // render mode is entered.
    MDIChildWin* w = openWindow(2);
    auto* doc = swapDocument(w, newSized<SizedMultiRow>(w));
    // The braces zero the fields that aren't set below, so no stray bytes are copied into the
    // status.
    cbl::RenderInfoLayout info{};
    info.section[0] = 10;
    info.section[1] = 200;
    info.section[2] = -30;
    info.section[3] = 40;
    info.scale = 0.42;
    info.cylindrical = 1;
    info.valid = 1;
    // The status keeps this record as raw bytes, so the struct's layout must match what the panel
    // reads back.
    std::memcpy(w->project->status.renderInfo, &info, sizeof info);
    w->project->status.rendered = true;
    w->project->keepStoredOutput = true;
    // Entering the mode reads the record: the section comes back as stored, and cylindrical = 1
    // turns the spherical layout off and selects projection item 1.
    enterRender(w, doc, 4000, 2000, 0.42);
    EXPECT_EQ(doc->section.panMin, 10);
    EXPECT_EQ(doc->section.tiltMax, 40);
    EXPECT_FALSE(doc->sphericalLayout);
    EXPECT_EQ(form().cropProjectionBox->currentIndex(), 1);

    // A change of the alignment since makes it start afresh.
    w->project->status.alignmentChanged = true;
    // The rendered and keepStoredOutput flags are still set, so the changed alignment alone is
    // what makes the panel drop the stored layout.
    Toolbox->hide();
    Toolbox->show();
    EXPECT_TRUE(doc->sphericalLayout);
}

TEST_F(RenderPanel, SixteenBitsOnlyFromADeepFirstImage)
{
    SizedMultiRow* doc = multiRowWindow(4000, 2000);
    EXPECT_FALSE(form().crop16BitBox->isEnabled());
    EXPECT_TRUE(form().crop8BitBox->isChecked());

    // fullImage is a raw pointer, so the old image is deleted by hand before the deep one replaces
    // it.
    delete doc->images[0]->fullImage;
    doc->images[0]->fullImage = new cbl::PanoImage(100, 80, cbl::tPixelType::pixRGBA16);
    // The depth of the first image is looked at when the panel is shown, so it is shown again
    // after the swap.
    Toolbox->hide();
    Toolbox->show();
    EXPECT_TRUE(form().crop16BitBox->isEnabled());
    EXPECT_TRUE(form().crop16BitBox->isChecked());
}

TEST_F(RenderPanel, OkWritesTheOptionsAndTheProgramDefaults)
{
    SizedMultiRow* doc = multiRowWindow(4000, 2000);
    // This reference belongs to the first window's project. The second half of the test opens
    // another window and takes its own reference.
    cbl::PanoramaOptions& o = active()->project->options;
    // The stored colour differs from the panel's fill colour set below, so the check can tell
    // which one was kept.
    o.panoConfig.backgroundColor = 0x123456;
    // The list position isn't the stored value: item 4 is written as interpolation 6.
    form().interpolationBox->setCurrentIndex(4);
    form().blendMethodBox->setCurrentIndex(1);
    form().cropProjectionBox->setCurrentIndex(1);
    EXPECT_FALSE(doc->sphericalLayout) << "the projection box switches the layout at once";
    // Completion item 1 is stored as fillGaps 2, and item 0, used further down, as 1.
    form().completionBox->setCurrentIndex(1);
    EXPECT_FALSE(form().completionColorButton->isEnabled()) << "interpolating needs no colour";
    panel()->fillColor = 0xabcdef;
    Toolbox->on_OkButton_clicked();
    EXPECT_EQ(o.panoConfig.interpolation, 6);
    EXPECT_EQ(cbl::globalConfig.stitch.interpolation, 6);
    EXPECT_TRUE(o.panoConfig.adaptive);
    EXPECT_EQ(o.panoConfig.fillGaps, 2);
    EXPECT_EQ(cbl::globalConfig.stitch.fillGaps, 2);
    EXPECT_EQ(o.panoConfig.backgroundColor, 0x123456) << "the colour is kept when not filling with it";
    EXPECT_EQ(o.cylindricalOutput, 1);
    EXPECT_EQ(o.pixelType, cbl::tPixelType::pixRGBA8);

    // Filling with the colour stores it in both places.
    multiRowWindow(4000, 2000);
    // The first OK left the render mode, so the second half works on the options of a freshly
    // opened window.
    cbl::PanoramaOptions& o2 = active()->project->options;
    form().completionBox->setCurrentIndex(0);
    EXPECT_TRUE(form().completionColorButton->isEnabled());
    panel()->fillColor = 0xabcdef;
    Toolbox->on_OkButton_clicked();
    EXPECT_EQ(o2.panoConfig.fillGaps, 1);
    EXPECT_EQ(o2.panoConfig.backgroundColor, 0xabcdef);
    EXPECT_EQ(cbl::globalConfig.stitch.backgroundColor, 0xabcdef);
}

TEST_F(RenderPanel, TheFillSwatchShowsTheColourTheChooserOpensWith)
{
    struct Case {
        const char* what;
        int fillIndex; // 0 fill with the colour (button enabled), 1 interpolate (disabled)
    };
    for (const Case& c : {Case{"enabled", 0}, Case{"disabled", 1}}) {
        SCOPED_TRACE(c.what);
        multiRowWindow(4000, 2000);
        // The option value is the list position plus one, so position 1 needs a 2 here.
        active()->project->options.panoConfig.fillGaps = c.fillIndex == 1 ? 2 : 1;
        active()->project->options.panoConfig.backgroundColor = 0x444444;
        // The options were changed behind the panel's back, so it is shown again to load them into
        // the swatch and the list.
        Toolbox->hide();
        Toolbox->show();
        QPushButton* swatch = form().completionColorButton;
        ASSERT_EQ(swatch->isEnabled(), c.fillIndex == 0);
        // Qt greys an icon by itself for the disabled mode unless it is given a pixmap for it. The
        // swatch is therefore read in the mode the button is really drawn in.
        const QIcon::Mode mode = swatch->isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QImage shown = swatch->icon().pixmap(swatch->iconSize(), mode).toImage();
        // The middle pixel is well away from any frame drawn round the swatch.
        const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 2);

        QColor opened;
        // The watch has to exist before the chooser opens, because the call below doesn't return
        // until the modal dialog is closed. It notes the starting colour and then rejects, so no
        // new colour is chosen.
        const vxtest::ModalWatch<QColorDialog> watch([&opened](QColorDialog* chooser) {
            opened = chooser->currentColor();
            chooser->reject();
        });
        panel()->completionColorButtonClicked();
        // If no chooser had appeared, the colour would still be an invalid default and the
        // comparisons would mean nothing.
        ASSERT_TRUE(watch.seen());
        EXPECT_EQ(opened.name(), QStringLiteral("#444444"));
        EXPECT_EQ(centre.name(), opened.name());
    }
}

TEST_F(RenderPanel, AnImportedPanoramaIsNeverBlendedAdaptively)
{
    SizedSingleRow* doc = singleRowWindow(4000, 2000);
    // The flag is set after the window was built, so the panel is shown again to take it in.
    doc->imported = true;
    Toolbox->hide();
    Toolbox->show();
    // The list is hidden for single-row documents, but setting its index still works. Even with
    // the adaptive item selected, OK must leave the option off and still render.
    form().blendMethodBox->setCurrentIndex(1);
    Toolbox->on_OkButton_clicked();
    EXPECT_FALSE(active()->project->options.panoConfig.adaptive);
    EXPECT_EQ(doc->count("render"), 1);
}

TEST_F(RenderPanel, MultiRowControlsShowOnlyForMultiRowDocuments)
{
    multiRowWindow(4000, 2000);
    EXPECT_FALSE(form().cropProjectionBox->isHidden());
    EXPECT_FALSE(form().aspectRatioBox->isHidden());
    EXPECT_FALSE(form().equirectangularButton->isHidden());
    // The box is taller for multi-row documents, 327 units against 190, to make room for the extra
    // controls. Both heights are scaled and then rounded.
    EXPECT_EQ(form().cropOptionsBox->height(), std::lround(327 * kInterfaceScale));

    SizedSingleRow* single = singleRowWindow(4000, 2000);
    Toolbox->FormUpdate();
    EXPECT_TRUE(form().cropProjectionBox->isHidden());
    EXPECT_TRUE(form().blendMethodBox->isHidden());
    EXPECT_TRUE(form().aspectRatioBox->isHidden());
    EXPECT_TRUE(form().equirectangularButton->isHidden());
    EXPECT_EQ(form().cropOptionsBox->height(), std::lround(190 * kInterfaceScale));

    // A ratio means nothing to a single-row panorama.
    const double before[] = {single->cropRect[0], single->cropRect[1]};
    single->calls.clear();
    // A hidden list still signals a change of index, so its handler does run and has to leave the
    // crop alone.
    form().aspectRatioBox->setCurrentIndex(2);
    EXPECT_EQ(single->cropRect[0], before[0]);
    EXPECT_EQ(single->cropRect[1], before[1]);
}

TEST_F(RenderPanel, TheRatioOfTheOutputShowsAsTheFirstRatioItem)
{
    multiRowWindow(4000, 2000);
    // The shorter side becomes 1.0: 4000 x 2000 gives 2.0:1.0, and 1000 x 3000 further down gives
    // 1.0:3.0.
    EXPECT_EQ(form().aspectRatioBox->itemText(0), QStringLiteral("2.0:1.0"));
    EXPECT_EQ(form().aspectRatioBox->currentIndex(), 0);
    multiRowWindow(1000, 3000);
    EXPECT_EQ(form().aspectRatioBox->itemText(0), QStringLiteral("1.0:3.0"));
}

TEST_F(RenderPanel, TheFullSphereButtonOpensTheSectionToEverything)
{
    SizedMultiRow* doc = multiRowWindow(4000, 2000);
    // All four bounds start away from their limits, so each has to be written by the button.
    doc->section = {30, 100, -10, 20};
    form().equirectangularButton->click();
    EXPECT_EQ(doc->section.panMin, 0);
    EXPECT_EQ(doc->section.panMax, 360);
    EXPECT_EQ(doc->section.tiltMin, -90);
    EXPECT_EQ(doc->section.tiltMax, 90);
}

TEST_F(RenderPanel, TheEditMenuOffersTheModesTheDocumentHas)
{
    struct Case {
        const char* what;
        int type;
        int images;
        bool imported;
        bool visible[9]; // focal, mask, keypoints, alignment, details, blendings, exposure, horizon, graphics
    };
    // With a single image, the modes that work between images go away and exposure and graphics
    // stay. An imported panorama differs from a plain single-row one only in also offering the
    // horizon.
    const Case cases[] = {
        {"multi-row, two", 2, 2, false, {true, true, true, true, false, false, true, true, true}},
        {"multi-row, one", 2, 1, false, {false, false, false, false, false, false, true, true, true}},
        {"single-row, two", 0, 2, false, {true, true, false, true, true, true, true, false, true}},
        {"single-row, one", 0, 1, false, {false, false, false, false, false, false, true, false, true}},
        {"imported", 0, 1, true, {false, false, false, false, false, false, true, true, true}},
        {"flat, two", 1, 2, false, {false, true, false, true, false, true, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MDIChildWin* w = openWindow(c.type);
        cbl::PanoramaBase* doc = w->project->document;
        for (int i = 0; i < c.images; ++i)
            addImage(doc, 40, 30);
        // The images are put into connectedImages by hand, since no alignment runs here to connect
        // them. The cast gives null for the other kinds, which skip this step.
        if (auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(doc))
            multi->connectedImages.assign(doc->images.begin(), doc->images.end());
        if (auto* single = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(doc))
            single->imported = c.imported;
        // The slot is called directly, so the visibility is updated without a popup menu that
        // would have to be closed.
        panel()->editModesButtonMenu_aboutToShow();
        const QList<QAction*> actions = panel()->editModesMenu->actions();
        // The loop indexes the list by position, so the count is required first. The order of the
        // actions must match the columns of the table.
        ASSERT_EQ(actions.size(), 9);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(actions[i]->isVisible(), c.visible[i]) << actions[i]->objectName().toStdString();
    }
}

TEST_F(RenderPanel, TheSizeReadOutIsTheSizeTheMultiRowRenderWrites)
{
    // The render rounds its sides; the projection truncates them, so this section reads one
    // pixel short on both sides if the read-out took the projected size.
    struct Case {
        const char* what;
        double scale;
        int width, height;
    };
    // A 1200 pixel image with a 70 degree view has a focal length of 600 / tan 35°, about 856.9
    // pixels per radian. 120 degrees is then about 1794.7 wide and 30.2 degrees about 451.7 high,
    // which round to 1795 and 452 but truncate to 1794 and 451. At half scale, 897.3 and 225.8
    // give 897 and 226.
    const Case cases[] = {
        {"full scale", 1.0, 1795, 452},
        {"half scale", 0.5, 897, 226},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MDIChildWin* w = openWindow(2);
        RecordingMultiRow* doc = useRecordingMultiRow(w);
        addImage(doc, 1200, 800);
        doc->connectedImages = {doc->images[0]};
        doc->images[0]->projection.hFov = 70.0;
        doc->sphericalLayout = true;
        w->project->options.cylindricalOutput = 0;
        doc->section = {0.0, 120.0, -15.0, 15.2};
        w->project->options.panoConfig.renderScale = c.scale;
        // Section, layout and scale are all in place before the mode is set, because the panel
        // fills its boxes from them on entry.
        w->project->editor->mode = cbl::editFinish;
        Toolbox->SetMode(cbl::editFinish, taRender);
        Toolbox->show();

        int renderedWidth = 0, renderedHeight = 0;
        cbl::_tFOVSection blendSection;
        // The render's own size calculation is the reference. The fixed numbers and the boxes are
        // both compared with the same case, so a change on either side shows up.
        ASSERT_TRUE(doc->renderDiskSize(renderedWidth, renderedHeight, blendSection));
        EXPECT_EQ(renderedWidth, c.width);
        EXPECT_EQ(renderedHeight, c.height);
        EXPECT_EQ(form().pixelXEdit->value(), c.width);
        EXPECT_EQ(form().pixelYEdit->value(), c.height);
        // The panel is hidden and the window closed so that the next scale starts from a new
        // document and a new entry into the mode.
        Toolbox->hide();
        w->close();
    }
}

TEST_F(RenderPanel, TheNoteHasItsYellowBackground)
{
    // The note is shown only for a render to disk, so the size has to be above the limit.
    multiRowWindow(50000, 50000);
    QLabel* note = form().sizeInfoLabel;
    ASSERT_TRUE(note->isVisible());
    // grab paints the label into a pixmap, so the colour is taken from what is really drawn and
    // not from the style text.
    const QImage grab = note->grab().toImage();
    // Inside the 4 px margin and the 1 px border.
    EXPECT_EQ(QColor(grab.pixel(8, grab.height() / 2)).name(), QStringLiteral("#fff0ac"));
}

} // namespace
} // namespace vxtest
