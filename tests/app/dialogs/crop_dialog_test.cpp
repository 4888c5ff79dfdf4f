// The fisheye crop dialog on a document of circular-fisheye images: detection on opening,
// the remembered circles, propagation to images of the same size, drags, cursors, zoom,
// the fields and the red ring.
#include "tests/app/dialogs/crop_dialog_fixture.h"

#include "app/shell/docwindow/paint_canvas.h"
#include "engine/document/editing/img_history.h"
#include "engine/document/editor_colors.h"
#include "engine/document/global_config.h"
#include "engine/imaging/formats/bmp_io.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWheelEvent>

#include <cmath>
#include <cstdlib>
#include <cstring>

using vxtest::at;
using vxtest::CropDialogTest;
using vxtest::DetectionRecorder;

namespace {

// What the focal-length panel does after the dialog: a cancelled dialog's remembered circles
// go back into the document when there is one per image.
void restoreUnlessAccepted(const CropDialog& dialog, int result, cbl::PanoramaBase* doc)
{
    if (result == QDialog::Accepted || dialog.savedCrops.empty() || dialog.savedCrops.size() != doc->images.size())
        return;
    // The cast selects only the circle part of the projection, so the assignment leaves its other
    // fields alone.
    for (size_t i = 0; i < doc->images.size(); ++i)
        static_cast<cbl::_CircularCrop&>(doc->images[i]->projection) = dialog.savedCrops[i];
}

// The centre is given as fractions of the image's width and height. For these landscape images the
// radius is in units of half the height: 270 pixels in a frame 600 high are 0.9.
void expectCrop(const cbl::_CircularCrop& c, double cx, double cy, double r)
{
    EXPECT_DOUBLE_EQ(c.centreX, cx);
    EXPECT_DOUBLE_EQ(c.centreY, cy);
    EXPECT_DOUBLE_EQ(c.radius, r);
}

// Compares exactly, without a tolerance, because it is used for circles that were copied or left
// alone, not computed anew.
bool sameCrop(const cbl::_CircularCrop& a, const cbl::_CircularCrop& b)
{
    return a.centreX == b.centreX && a.centreY == b.centreY && a.radius == b.radius;
}

} // namespace

TEST_F(CropDialogTest, OpeningDetectsMissingCirclesOnceAndRemembersThem)
{
    project = vxtest::fisheyeDocument();
    // A radius that isn't negative counts as determined, so only the other three of the four
    // images are left to detect.
    setCrop(3, 0.4, 0.6, 0.8);
    open();
    EXPECT_EQ(DetectionRecorder::calls, 1);
    EXPECT_EQ(DetectionRecorder::undetermined, 3);
    for (int i = 0; i < 3; ++i) {
        // The disc of radius 280 in a 600-pixel-high frame, centred.
        EXPECT_NEAR(crop(i).centreX, 0.5, 0.01) << i;
        EXPECT_NEAR(crop(i).centreY, 0.5, 0.01) << i;
        EXPECT_NEAR(crop(i).radius, 280.0 / 300.0, 0.03) << i;
    }
    expectCrop(crop(3), 0.4, 0.6, 0.8);
    ASSERT_EQ(dialog->savedCrops.size(), 4u);
    // The remembered circles are taken after the detection: they hold the detected values, not the
    // negative radii from before.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(sameCrop(dialog->savedCrops[size_t(i)], crop(i))) << i;
    EXPECT_EQ(dialog->imgRow->columnCount(), 4);
    EXPECT_EQ(dialog->imgRow->item(0, 1)->toolTip(), QStringLiteral("#2 (fish_2.jpg)"));
    EXPECT_TRUE(dialog->tabWidget->isEnabled());
    EXPECT_EQ(dialog->sizeLabel->text(), QStringLiteral("800 x 600 Pixel"));

    dialog->okButton->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The circles live in the document, so they outlast the dialog and the second opening finds
    // them there.
    dialog.reset();
    const cbl::_CircularCrop detected = crop(0);
    open();
    // The recorder adds up over both openings, so a total that is still 3 means the second one
    // contributed none.
    EXPECT_EQ(DetectionRecorder::undetermined, 3) << "a second opening has nothing to detect";
    EXPECT_TRUE(sameCrop(crop(0), detected));
}

TEST_F(CropDialogTest, CancelLeavesTheEditsForTheCallerToUndoAndOkKeepsThem)
{
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "Ok" : "Abbrechen");
        project = vxtest::fisheyeDocument();
        open();
        // Copied before the edit, as the reference for what a cancelled dialog has to give back.
        const std::vector<cbl::_CircularCrop> detected = dialog->savedCrops;
        // The field counts in pixels and the crop in fractions: 300 of 800 pixels is 0.375.
        dialog->cxEdit->setValue(300.0);
        ASSERT_DOUBLE_EQ(crop(0).centreX, 300.0 / 800.0);
        (accept ? dialog->okButton : dialog->cancelButton)->click();
        // Read while the dialog still exists; 1 and 0 are the values of QDialog::Accepted and
        // QDialog::Rejected.
        const int result = dialog->result();
        EXPECT_EQ(result, accept ? 1 : 0);
        // The dialog itself never undoes: that is the caller's part.
        EXPECT_DOUBLE_EQ(crop(0).centreX, 300.0 / 800.0);
        restoreUnlessAccepted(*dialog, result, doc());
        EXPECT_DOUBLE_EQ(crop(0).centreX, accept ? 300.0 / 800.0 : detected[0].centreX);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->imgPanel->host, nullptr) << "closing detaches the canvas";
        dialog.reset();
    }
}

TEST_F(CropDialogTest, EditsReachTheImagesOfTheSameSizeUnlessOnlyThisOne)
{
    struct Edit {
        const char* name;
        void (*apply)(CropDialogTest&, CropDialog&);
    };
    // Lambdas without captures convert to the plain function pointers of Edit, which is why the
    // test and the dialog come in as arguments.
    const Edit edits[] = {
        {"typed radius", [](CropDialogTest&, CropDialog& d) { d.radiusEdit->setValue(150.0); }},
        {"centre drag",
         [](CropDialogTest& t, CropDialog&) {
             cbl::_tpointd c;
             double r = 0;
             t.circle(c, r);
             // The centre lies well inside the rim, so this press starts moving the circle, not
             // resizing it.
             t.press(at(c.x, c.y));
             t.moveTo(at(c.x + 12, c.y + 7), Qt::LeftButton);
             t.release(at(c.x + 12, c.y + 7));
         }},
    };
    for (const Edit& edit : edits) {
        for (bool onlyThis : {false, true}) {
            SCOPED_TRACE(std::string(edit.name) + (onlyThis ? ", only this image" : ""));
            project = vxtest::fisheyeDocument();
            // All four images start with the same fractions, so the circle of the first also
            // serves as the reference for the 640 x 480 one. Nothing is left to detect either.
            setAllCrops(0.5, 0.5, 0.9);
            open();
            zoomTo(17);
            dialog->imgCheckBox->setChecked(onlyThis);
            const cbl::_CircularCrop before = crop(0);
            edit.apply(*this, *dialog);
            const cbl::_CircularCrop after = crop(0);
            // Without a real change the comparisons below would say nothing: all circles would
            // still be equal.
            ASSERT_FALSE(sameCrop(after, before));
            EXPECT_EQ(sameCrop(crop(1), after), !onlyThis);
            EXPECT_EQ(sameCrop(crop(2), after), !onlyThis);
            EXPECT_TRUE(sameCrop(crop(3), before)) << "the 640 x 480 image is of another size";
            dialog.reset();
        }
    }
}

TEST_F(CropDialogTest, RemoveAndResetActOnAllImagesEitherWay)
{
    for (bool onlyThis : {false, true}) {
        SCOPED_TRACE(onlyThis ? "only this image" : "all of its size");
        project = vxtest::fisheyeDocument();
        open();
        dialog->imgCheckBox->setChecked(onlyThis);
        // Removing the crop sets a centred circle through the corners. The diagonal of 800 x 600
        // is 1000, so the radius is 500 pixels or 1000 / 600 = 1.667 half heights. For 640 x 480
        // it is 800 / 480, the same ratio. The checkbox makes no difference.
        dialog->removeButton->click();
        for (int i = 0; i < 3; ++i)
            expectCrop(crop(i), 0.5, 0.5, std::sqrt(800.0 * 800.0 + 600.0 * 600.0) / 600.0);
        expectCrop(crop(3), 0.5, 0.5, std::sqrt(640.0 * 640.0 + 480.0 * 480.0) / 480.0);
        EXPECT_DOUBLE_EQ(dialog->radiusEdit->value(), 500.0);

        dialog->resetAllButton->click();
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(sameCrop(crop(i), dialog->savedCrops[size_t(i)])) << i;
        // The field shows two decimals, so it may differ from the stored radius by up to half a
        // hundredth.
        EXPECT_NEAR(dialog->radiusEdit->value(), 300.0 * dialog->savedCrops[0].radius, 0.005);
        dialog.reset();
    }
}

TEST_F(CropDialogTest, DragsFollowThePointerAtTheCanvasScale)
{
    project = vxtest::fisheyeDocument();
    setAllCrops(0.5, 0.5, 0.9);
    open();
    zoomTo(17);
    // The scale is the number of image pixels per canvas pixel, so a larger value means a smaller
    // picture. At 3.0 the radius of 270 image pixels is 90 on the canvas.
    const double scale = dialog->renderer->scale;
    ASSERT_DOUBLE_EQ(scale, 3.0);
    cbl::_tpointd c;
    double r = 0;

    // 3 px outside the rim, then 10 px further out: the radius grows by 10 x scale pixels.
    circle(c, r);
    // The grab point is off the rim by 3 pixels, and that offset must not count. Only the 10
    // pixels of movement do: 270 + 10 x 3 = 300.
    press(at(c.x + r + 3, c.y));
    moveTo(at(c.x + r + 13, c.y), Qt::LeftButton);
    release(at(c.x + r + 13, c.y));
    EXPECT_NEAR(crop(0).radius * 300.0, 0.9 * 300.0 + 10.0 * scale, 0.01);
    EXPECT_DOUBLE_EQ(crop(0).centreX, 0.5);

    // Well inside, moved by (20, -10): the centre moves by that times the scale.
    setAllCrops(0.5, 0.5, 0.9);
    // The circle has been set back, so its place on the canvas is asked for again before each
    // drag.
    circle(c, r);
    // This point is 5/12 of the radius away from the centre, clear of the band around the rim that
    // resizes.
    const QPoint inside = at(c.x - r / 3, c.y + r / 4);
    press(inside);
    moveTo(inside + QPoint(20, -10), Qt::LeftButton);
    release(inside + QPoint(20, -10));
    // 20 x 3 / 800 = 0.075 to the right and 10 x 3 / 600 = 0.05 up give a centre of (0.575, 0.45).
    // Each axis is divided by its own side of the image.
    expectCrop(crop(0), 0.5 + 20.0 * scale / 800.0, 0.5 - 10.0 * scale / 600.0, 0.9);

    // Far outside: nothing.
    setAllCrops(0.5, 0.5, 0.6);
    circle(c, r);
    // 0.6 is 180 image pixels, 60 on the canvas. At 30 pixels beyond that rim the press takes hold
    // of nothing, so the move that follows has no drag to continue.
    press(at(c.x + r + 30, c.y));
    moveTo(at(c.x + r + 50, c.y + 10), Qt::LeftButton);
    release(at(c.x + r + 50, c.y + 10));
    expectCrop(crop(0), 0.5, 0.5, 0.6);

    // From just outside the rim through the centre: the circle keeps one pixel's radius.
    setAllCrops(0.5, 0.5, 0.9);
    circle(c, r);
    press(at(c.x + r + 5, c.y));
    // The pointer travels r + 4 inwards, about 94 canvas pixels for a radius of 90. Plain
    // subtraction would end below zero, so the lower limit has to take effect.
    moveTo(at(c.x + 1, c.y), Qt::LeftButton);
    EXPECT_GE(crop(0).radius, 1.0 / 300.0);
    EXPECT_GT(crop(0).radius, 0.0) << "a negative radius would mark the crop undetermined";
    release(at(c.x + 1, c.y));

    // Leaving the canvas ends the drag; coming back with the button held changes nothing.
    setAllCrops(0.5, 0.5, 0.9);
    circle(c, r);
    press(at(c.x, c.y));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view(), &leave);
    EXPECT_EQ(view()->cursor().shape(), Qt::ArrowCursor);
    // The move still reports the left button as held. The button state alone must not revive a
    // drag; that takes a new press.
    moveTo(at(c.x + 25, c.y + 25), Qt::LeftButton);
    expectCrop(crop(0), 0.5, 0.5, 0.9);
    release(at(c.x + 25, c.y + 25));

    // A right button starts nothing.
    QTest::mousePress(view(), Qt::RightButton, Qt::NoModifier, at(c.x, c.y));
    moveTo(at(c.x + 25, c.y), Qt::RightButton);
    QTest::mouseRelease(view(), Qt::RightButton, Qt::NoModifier, at(c.x + 25, c.y));
    expectCrop(crop(0), 0.5, 0.5, 0.9);
}

TEST_F(CropDialogTest, CursorsFollowTheAngleOnTheRim)
{
    project = vxtest::fisheyeDocument();
    setAllCrops(0.5, 0.5, 0.9);
    open();
    zoomTo(17);
    cbl::_tpointd c;
    double r = 0;
    circle(c, r);
    // Angles run clockwise on the screen because y grows downwards: 45 degrees is the lower right,
    // where the radius runs along the falling diagonal, and 135 the lower left, on the rising one.
    // Opposite points share a shape.
    const struct {
        double degrees;
        Qt::CursorShape shape;
    } rim[] = {
        {0, Qt::SizeHorCursor},    {45, Qt::SizeFDiagCursor},  {90, Qt::SizeVerCursor},
        {135, Qt::SizeBDiagCursor}, {180, Qt::SizeHorCursor},   {225, Qt::SizeFDiagCursor},
        {270, Qt::SizeVerCursor},   {315, Qt::SizeBDiagCursor},
    };
    for (const auto& point : rim) {
        const double a = point.degrees * M_PI / 180.0;
        // No button is held, so this only hovers. Rounding to whole pixels leaves the point
        // slightly off the rim, which the grab band has to absorb.
        moveTo(at(c.x + r * std::cos(a), c.y + r * std::sin(a)), Qt::NoButton);
        EXPECT_EQ(view()->cursor().shape(), point.shape) << point.degrees;
    }
    moveTo(at(c.x + r / 2, c.y), Qt::NoButton);
    EXPECT_EQ(view()->cursor().shape(), Qt::SizeAllCursor);
    moveTo(at(c.x + r + 20, c.y), Qt::NoButton);
    EXPECT_EQ(view()->cursor().shape(), Qt::ArrowCursor);

    dialog.reset();
    project = vxtest::fisheyeDocument(0, false);
    open();
    // Set by hand to another shape, so the arrow found afterwards can only come from the mouse
    // move over the empty canvas.
    view()->setCursor(Qt::SizeAllCursor);
    moveTo(QPoint(20, 20), Qt::NoButton);
    EXPECT_EQ(view()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(CropDialogTest, ZoomButtonsStopAtTheirEnds)
{
    project = vxtest::fisheyeDocument();
    open();
    EXPECT_TRUE(dialog->fitButton->isChecked());
    EXPECT_TRUE(dialog->fitView);
    // More clicks than there are steps between 1 and 30, so the surplus ones have to be ignored.
    for (int i = 0; i < 40; ++i)
        dialog->zoomInButton->click();
    EXPECT_EQ(dialog->zoomStep, 1);
    EXPECT_EQ(dialog->zoomLabel->text(), QStringLiteral("Ansicht: 1500%"));
    EXPECT_FALSE(dialog->fitButton->isChecked());
    for (int i = 0; i < 40; ++i)
        dialog->zoomOutButton->click();
    EXPECT_EQ(dialog->zoomStep, 30);
    // The scale of 16 gives 100 / 16 = 6.25 percent, shown without decimals.
    EXPECT_EQ(dialog->zoomLabel->text(), QStringLiteral("Ansicht: 6%"));
    EXPECT_DOUBLE_EQ(dialog->renderer->scale, 16.0);
    dialog->rSizeButton->click();
    EXPECT_EQ(dialog->zoomLabel->text(), QStringLiteral("Ansicht: 100%"));
    EXPECT_DOUBLE_EQ(dialog->renderer->scale, 1.0);
}

TEST_F(CropDialogTest, FitModeLimitsAndTheEmptyCanvas)
{
    // An image exactly as large as the viewport.
    project = std::make_unique<cbl::PanoramaProject>(L"crop", 1, 2);
    doc()->images.push_back(vxtest::fisheyeInput(400, 240, 100.0, L"/photos/a.jpg"));
    open();
    // The viewport gets its size after opening, so the fitted zoom has to follow a resize and not
    // just the first showing.
    view()->resize(400, 240);
    EXPECT_EQ(dialog->zoomLabel->text(), QStringLiteral("Ansicht: 100%"));
    // Fitted at 100 percent the step reads 16, whereas the 100 percent button sets 15.
    EXPECT_EQ(dialog->zoomStep, 16);
    dialog.reset();

    // A tiny image is enlarged 100 times at most.
    project = std::make_unique<cbl::PanoramaProject>(L"crop", 1, 2);
    doc()->images.push_back(vxtest::fisheyeInput(4, 3, 1.0, L"/photos/tiny.jpg"));
    open();
    // Filling the viewport would take a factor of 400 / 3 = 133, the smaller of the two sides, so
    // the limit of 100 decides and the scale becomes 1 / 100.
    view()->resize(600, 400);
    EXPECT_EQ(dialog->zoomLabel->text(), QStringLiteral("Ansicht: 10000%"));
    EXPECT_EQ(dialog->zoomStep, 0);
    EXPECT_DOUBLE_EQ(dialog->renderer->scale, 0.01);
    dialog->zoomInButton->click();
    // Step 0 lies below the range of the buttons and is reached here by fitting only. There is
    // nothing further in, and the first click outwards leads to 1.
    EXPECT_EQ(dialog->zoomStep, 0);
    dialog->zoomOutButton->click();
    EXPECT_EQ(dialog->zoomStep, 1);
    dialog.reset();

    project = vxtest::fisheyeDocument(0, false);
    open();
    EXPECT_EQ(dialog->zoomLabel->text(), QStringLiteral("Ansicht: 100%"));
    EXPECT_DOUBLE_EQ(dialog->renderer->scale, 1.0);
}

TEST_F(CropDialogTest, WheelStepsOnceForEveryWholeNotch)
{
    // Each case starts from step 15, and a notch is 120. Two deltas of 60 make one notch inwards,
    // 14. 60 and -60 cancel out, so only the 120 after them counts. -200 holds one whole notch
    // outwards, 16, and the 100 that follows is too little for another. With a button held the
    // wheel does nothing.
    const struct {
        std::vector<int> deltas;
        Qt::MouseButtons buttons;
        int step;
    } cases[] = {
        {{60, 60}, Qt::NoButton, 14},
        {{60, -60, 120}, Qt::NoButton, 14},
        {{-200, 100}, Qt::NoButton, 16}, // the remainder is dropped
        {{120}, Qt::LeftButton, 15},
        {{-120}, Qt::RightButton, 15},
    };
    project = vxtest::fisheyeDocument();
    open();
    for (const auto& c : cases) {
        dialog->rSizeButton->click();
        // Cleared so that a partial notch of one case can't complete a notch in the next.
        dialog->wheelDelta = 0;
        for (int delta : c.deltas) {
            // The first QPoint is the pixel delta, left empty; the second is the angle delta that
            // the dialog adds up.
            QWheelEvent wheel(QPointF(50, 50), QPointF(view()->mapToGlobal(QPoint(50, 50))), QPoint(), QPoint(0, delta),
                              c.buttons, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view(), &wheel);
        }
        EXPECT_EQ(dialog->zoomStep, c.step) << c.deltas.size() << " deltas, buttons " << int(c.buttons);
    }
}

TEST_F(CropDialogTest, TypedValuesChangeOnlyTheirValue)
{
    project = vxtest::fisheyeDocument();
    open();
    setAllCrops(0.123456789, 0.87654321, 0.912345678);
    // The circles were written straight into the document, so the fields have to be refreshed by
    // hand.
    dialog->UpdateControls();
    // 0.123456789 x 800 = 98.7654, rounded to two decimals.
    EXPECT_DOUBLE_EQ(dialog->cxEdit->value(), 98.77);
    dialog->cyEdit->setValue(0.0);
    // Had the edit stored all the fields, the rounded 98.77 would have come back as 0.1234625 and
    // spoiled the exact centre.
    expectCrop(crop(0), 0.123456789, 0.0, 0.912345678);
    // What the fields show is never written back on its own.
    EXPECT_DOUBLE_EQ(crop(1).radius, 0.912345678);

    // Shown values are clamped to the fields' ranges; the stored crop is not.
    setCrop(0, -500.0, 0.5, 0.0001);
    // -500 x 800 = -400000 and 0.0001 x 300 = 0.03 both lie outside the fields' ranges. Writing
    // the clamped values back would turn them into -125 and 1 / 300.
    dialog->UpdateControls();
    EXPECT_DOUBLE_EQ(dialog->cxEdit->value(), -100000.0);
    EXPECT_DOUBLE_EQ(dialog->radiusEdit->value(), 1.0);
    expectCrop(crop(0), -500.0, 0.5, 0.0001);
}

TEST_F(CropDialogTest, ChoosingAnImageReloadsItOnceWithoutTouchingItsBackup)
{
    project = vxtest::fisheyeDocument();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Multi-row documents keep the full-size pixels only in their backup files.
    std::vector<std::wstring> backups;
    for (int i = 0; i < 4; ++i) {
        cbl::PanoImage* full = doc()->images[size_t(i)]->fullImage;
        const std::wstring name = folder.filePath(QStringLiteral("backup%1.bmp").arg(i)).toStdWString();
        ASSERT_TRUE(cbl::BmpIO::saveAsRGBBMP(full, name.c_str()));
        full->fileInfo.backup.name = name;
        full->fileInfo.backup.fromOriginal = false;
        full->fileInfo.backup.width = full->width;
        full->fileInfo.backup.height = full->height;
        // Comes after saving, which needs the pixels. From here on the backup file is the only
        // place that has them.
        full->freeMemory();
        backups.push_back(name);
    }
    // Static, like the pointer below, because the replacement must be a plain function and so
    // can't capture locals. The initial value would apply only once, hence the separate
    // assignment.
    static int loads;
    loads = 0;
    static void (*real)(cbl::PanoImage*, cbl::InputImage*, cbl::PanoramaBase*);
    real = loadBefore;
    // Counts and then passes on to the real loader. The fixture puts the original back in
    // TearDown.
    CropDialog::loadFullPixels = [](cbl::PanoImage* copy, cbl::InputImage* image, cbl::PanoramaBase* d) {
        ++loads;
        real(copy, image, d);
    };
    open();
    EXPECT_EQ(loads, 1);
    ASSERT_NE(dialog->workImage, nullptr);
    // The pixels came back from the backup: a dark corner, a bright middle.
    EXPECT_EQ(dialog->workImage->rows[0][2], 0);
    // Four bytes per pixel: row 300, column 400 is the middle of the 800 x 600 picture.
    EXPECT_GT(dialog->workImage->rows[300][400 * 4 + 2], 0);
    // The working copy carries no backup name, so the file stays tied to the document's image
    // alone. The checks after the dialog is gone depend on that.
    EXPECT_TRUE(dialog->workImage->fileInfo.backup.name.empty());

    dialog->imgRow->setCurrentCell(0, 0);
    // Choosing the current image again, by cell or by call, must not read the file a second time.
    dialog->ChangeImage(0);
    EXPECT_EQ(loads, 1);
    dialog->imgRow->setCurrentCell(0, 2);
    EXPECT_EQ(dialog->currentImage, 2);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(dialog->sizeLabel->text(), QStringLiteral("800 x 600 Pixel"));
    dialog.reset();
    for (const std::wstring& name : backups)
        EXPECT_TRUE(QFile::exists(QString::fromStdWString(name))) << "the document's backup files stay";
    EXPECT_EQ(doc()->images[2]->fullImage->fileInfo.backup.name, backups[2]);
}

TEST_F(CropDialogTest, AnEmptyDocumentShowsNothingToEdit)
{
    project = vxtest::fisheyeDocument(0, false);
    open();
    EXPECT_EQ(dialog->imgRow->columnCount(), 0);
    EXPECT_FALSE(dialog->tabWidget->isEnabled());
    EXPECT_EQ(dialog->sizeLabel->text(), QStringLiteral("- x - Pixel"));
    // Without a circle to show, the field rests at its minimum.
    EXPECT_DOUBLE_EQ(dialog->radiusEdit->value(), 1.0);
    EXPECT_TRUE(dialog->savedCrops.empty());
    // Nothing to act on: no crash, nothing changes.
    dialog->removeButton->click();
    dialog->resetAllButton->click();
    // Setting the value sends the same signal as typing, so the handler runs although there is no
    // image to index.
    dialog->cxEdit->setValue(10.0);
    press(QPoint(10, 10));
    moveTo(QPoint(30, 30), Qt::LeftButton);
    release(QPoint(30, 30));
}

TEST_F(CropDialogTest, TheCircleIsDrawnAsARedRing)
{
    project = vxtest::fisheyeDocument();
    setAllCrops(0.5, 0.5, 0.9);
    open();
    cbl::_tpointd c;
    double r = 0;
    circle(c, r);
    const QImage& bitmap = *dialog->renderer->canvasImage;
    // On the row through the centre the ring is crossed exactly at x - r and x + r.
    const int y = int(std::lround(c.y));
    // The rings are anti-aliased: where a point falls between pixels the red is blended
    // with the picture, so a pixel counts when red clearly dominates.
    auto reddish = [](QRgb p) { return qRed(p) >= 0xd0 && qGreen(p) <= 0x30 && qBlue(p) <= 0x30; };
    for (double edge : {c.x - r, c.x + r}) {
        bool red = false;
        // The edges are fractional, so a pixel on either side is searched as well.
        for (int x = int(std::floor(edge)) - 1; x <= int(std::ceil(edge)) + 1; ++x)
            red = red || reddish(bitmap.pixel(x, y));
        EXPECT_TRUE(red) << "at x " << edge;
    }
    // Somewhere the ring hits pixels squarely and shows its pure colour.
    bool pure = false;
    // Searches the whole row because it isn't known which pixel the ring covers fully. The mask
    // drops the alpha byte.
    for (int x = 0; x < bitmap.width(); ++x)
        pure = pure || (bitmap.pixel(x, y) & 0xffffff) == 0xff0000;
    EXPECT_TRUE(pure);
    // The centre must not be red: a ring is drawn, not a filled disc.
    EXPECT_NE(bitmap.pixel(int(c.x), y) & 0xffffff, 0xff0000u);
}

TEST_F(CropDialogTest, FormNamesAndTexts)
{
    // The form before the interface scale enlarges it.
    {
        // A bare QDialog with just the form on it gives the sizes as designed, without anything
        // CropDialog changes later.
        QDialog plain;
        Ui_CropDialog form;
        form.setupUi(&plain);
        EXPECT_EQ(plain.size(), QSize(869, 480));
        EXPECT_EQ(plain.minimumSize(), QSize(800, 480));
        EXPECT_EQ(form.sidePanel->minimumWidth(), 177);
        EXPECT_EQ(form.imgRow->iconSize(), QSize(80, 76));
        EXPECT_DOUBLE_EQ(form.radiusEdit->minimum(), 1.0);
        EXPECT_DOUBLE_EQ(form.cxEdit->minimum(), -100000.0);
        EXPECT_EQ(form.infoLabel->height(), 68);
    }

    project = vxtest::fisheyeDocument();
    // Constructed but not shown: no image is chosen yet, and the zoom label still has the
    // placeholder text of the form.
    dialog = std::make_unique<CropDialog>(nullptr, doc());
    EXPECT_EQ(dialog->objectName(), QStringLiteral("CropDialog"));
    EXPECT_NE(dialog->qt_metacast("CropDialog"), nullptr);
    // The form class is a second base of the dialog, and the meta-object system finds it by name
    // too.
    EXPECT_NE(dialog->qt_metacast("Ui::CropDialog"), nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Zuschneiden - Fischaugen-Bild"));
    EXPECT_EQ(dialog->zoomLabel->text(), QStringLiteral("TextLabel"));
    EXPECT_EQ(dialog->currentImage, -1);
    EXPECT_EQ(dialog->zoomStep, 15);
    EXPECT_EQ(dialog->renderer->pressPos.x, -10000);
    EXPECT_EQ(dialog->imgPanel->host, dialog->renderer);
    EXPECT_TRUE(dialog->okButton->isDefault());
    EXPECT_EQ(dialog->thumbFont.pixelSize(), 13);
    EXPECT_TRUE(dialog->thumbFont.bold());
    // Closing detaches the canvas from its renderer.
    dialog->show();
    dialog->close();
    EXPECT_EQ(dialog->imgPanel->host, nullptr);
    EXPECT_TRUE(dialog->imageTitles.empty());
}

TEST_F(CropDialogTest, TextsInEnglishAndFrench)
{
    const struct {
        const char* file;
        const char* title;
        const char* size;
        const char* zoom;
        const char* thumb;
        const char* none;
    } cases[] = {
        {"vexora_en.qm", "Crop - fisheye image", "800 x 600 pixels", "View: 100%", "#1 (fish_1.jpg)", "- x - pixels"},
        {"vexora_fr.qm", "Recadrer - image fisheye", "800 x 600 pixels", "Vue : 100%", "n\u00b01 (fish_1.jpg)",
         "- x - pixels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(VX_BIN_DIR "/") + c.file)) << "the build compiles the translations";
        // Must happen before the dialog is built, since the form looks up its texts then.
        QCoreApplication::installTranslator(&translator);
        project = vxtest::fisheyeDocument();
        open();
        // The fitted zoom depends on the window's size; this button gives 100 percent in every
        // language.
        dialog->rSizeButton->click();
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(dialog->sizeLabel->text(), QString::fromUtf8(c.size));
        EXPECT_EQ(dialog->zoomLabel->text(), QString::fromUtf8(c.zoom));
        EXPECT_EQ(dialog->imgRow->item(0, 0)->toolTip(), QString::fromUtf8(c.thumb));
        // -1 stands for no image and brings up the text with dashes.
        dialog->ChangeImage(-1);
        EXPECT_EQ(dialog->sizeLabel->text(), QString::fromUtf8(c.none));
        dialog.reset();
        // Taken out in each pass, after the dialog, so that the next language and later tests
        // don't find their texts in it.
        QCoreApplication::removeTranslator(&translator);
    }
}

TEST_F(CropDialogTest, ThumbnailsSampleThePreviewBesideATransparentStripe)
{
    project = vxtest::fisheyeDocument(0, false);
    dialog = std::make_unique<CropDialog>(nullptr, doc());
    // 8 x 4 at 16 bits: k = 9.5, a 76 x 38 picture at (4, 19) right of the 4-column stripe.
    cbl::PanoImage image(8, 4, cbl::tPixelType::pixRGBA16);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            // Four 16-bit values per pixel in the order blue, green, red, mask, so x advances by
            // 4. A mask of 0 means visible.
            auto* p = reinterpret_cast<uint16_t*>(image.rows[y]) + 4 * x;
            p[0] = 0x1200, p[1] = 0x3400, p[2] = 0x5600, p[3] = 0;
        }
    auto* corner = reinterpret_cast<uint16_t*>(image.rows[3]);
    corner[0] = 0x12ab, corner[1] = 0x34cd, corner[2] = 0x56ef; // only the high bytes count
    reinterpret_cast<uint16_t*>(image.rows[3])[4 * 7 + 3] = 0xffff;  // masked: background
    QTableWidget table;
    table.setIconSize(QSize(80, 76));
    // The test owns the returned item and deletes it through this pointer.
    std::unique_ptr<QTableWidgetItem> item(dialog->createThumbItem(&image, QStringLiteral("#1 (a.jpg)"), &table, 1));
    EXPECT_EQ(item->toolTip(), QStringLiteral("#1 (a.jpg)"));
    EXPECT_TRUE(item->text().isEmpty());
    const QImage picture = item->icon().pixmap(QSize(80, 76)).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(80, 76));
    const QRgb background = 0xff000000u | (cbl::EditorColors::editor_background & 0xffffff);
    EXPECT_EQ(qAlpha(picture.pixel(1, 50)), 0) << "the stripe is transparent";
    // The picture covers the rows 19 to 56, so 18 is the last row above it and 57 the first below.
    EXPECT_EQ(picture.pixel(40, 18), background) << "above the picture";
    // Row 56 samples (56 - 19) / 9.5 = 3.9, source row 3, and column 4 is source column 0: the
    // pixel with the odd low bytes.
    EXPECT_EQ(picture.pixel(4, 56), qRgb(0x56, 0x34, 0x12));
    EXPECT_EQ(picture.pixel(40, 40), qRgb(0x56, 0x34, 0x12));
    // (79 - 4) / 9.5 = 7.9 leads to source column 7, the masked pixel of the last row.
    EXPECT_EQ(picture.pixel(79, 56), background) << "a masked pixel";
    EXPECT_EQ(picture.pixel(40, 57), background) << "below the picture";
    // The white number sits at the top left of the area right of the stripe.
    bool white = false;
    // This square ends above row 19, where the picture starts, so white here can only come from
    // the number.
    for (int y = 0; y < 16; ++y)
        for (int x = 4; x < 16; ++x)
            white = white || picture.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_TRUE(white);

    // Float pixels are not read: background only.
    cbl::PanoImage floats(8, 4, cbl::tPixelType::pixRGBAFloat);
    std::unique_ptr<QTableWidgetItem> plain(dialog->createThumbItem(&floats, QString(), &table, 2));
    // (40, 40) would lie inside the picture if these pixels were drawn.
    EXPECT_EQ(plain->icon().pixmap(QSize(80, 76)).toImage().pixel(40, 40), background);
}

TEST_F(CropDialogTest, EditsAreReplayedAtTheScaleTheirRecordsReferTo)
{
    // A resize to 100 x 50 recorded against the full size (multi-row) or against the
    // half-size single-row previews.
    const struct {
        int kind;
        const char* size;
    } cases[] = {
        {2, "100 x 50 Pixel"},
        {0, "200 x 100 Pixel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        project = std::make_unique<cbl::PanoramaProject>(L"crop", 1, c.kind);
        doc()->options->singleRowScale = 0.5;
        cbl::InputImage* image = vxtest::fisheyeInput(400, 200, 90.0, L"/photos/a.jpg");
        doc()->images.push_back(image);
        QTemporaryDir folder;
        // The replayed resize goes through its cache in the temporary folder, as in the program.
        const std::wstring savedTemp = cbl::globalConfig.tempPath;
        // A setting of the whole program, so it is put back at the end of each pass, before the
        // folder it points to is removed.
        cbl::globalConfig.tempPath = folder.path().toStdWString();
        const std::wstring name = folder.filePath(QStringLiteral("b.bmp")).toStdWString();
        ASSERT_TRUE(cbl::BmpIO::saveAsRGBBMP(image->fullImage, name.c_str()));
        cbl::BackupFile& b = image->fullImage->fileInfo.backup;
        b.name = name, b.fromOriginal = false, b.width = 400, b.height = 200;
        image->fullImage->freeMemory();
        // Three 32-bit integers: the code of the edit, then the new width and height.
        auto* record = static_cast<unsigned char*>(std::malloc(12));
        const int32_t fields[3] = {cbl::histResize, 100, 50};
        std::memcpy(record, fields, sizeof fields);
        image->history->append(record);
        open();
        EXPECT_EQ(dialog->sizeLabel->text(), QString::fromUtf8(c.size));
        EXPECT_FALSE(image->fullImage->hasPixels()) << "the document's image stays as it was";
        dialog.reset();
        cbl::globalConfig.tempPath = savedTemp;
        EXPECT_TRUE(QFile::exists(QString::fromStdWString(name)));
    }
}
