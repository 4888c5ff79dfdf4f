// The mask editor: painting with the mouse, panels sharing and handing back images, zoom,
// closing with its question and the way back after Cancel.
#include "mask_dialog_fixture.h"

#include "engine/document/panorama_status.h"

#include "engine/imaging/formats/bmp_io.h"

#include <QCursor>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSplitter>
#include <QTemporaryDir>
#include <QWheelEvent>

using vxtest::DialogAnswers;
using vxtest::maskBits;
using vxtest::maskedCount;

namespace {

// These subclasses add no members. GoogleTest takes the class name as the suite name, so a filter
// such as MaskDialogMouse.* runs the painting cases alone.
class MaskDialogMouse : public vxtest::MaskDialogTest {};
class MaskDialogPanels : public vxtest::MaskDialogTest {};
class MaskDialogClosing : public vxtest::MaskDialogTest {};

} // namespace

// The steps form one chain through lastPaintPos: a Shift press draws from it when it is set, a
// Shift release leaves it alone and a plain release resets it. Each press depends on what the
// release before it left, so steps can't be reordered or dropped.
TEST_F(MaskDialogMouse, ShiftPressesDrawStraightLinesFromTheLastPoint)
{
    open();
    cbl::MaskRenderer& r = *side().renderer;
    const int size = r.brush->size;
    ASSERT_EQ(size, MaskDialog::brushSizeFor(10, side().image));
    ASSERT_EQ(r.brush->type, 1);

    // A type 1 brush covers a full square, so size * size is exact as long as the dab is not
    // clipped by the image border.
    press({50, 50}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(maskedPixels(), size * size) << "no last point: a single dab";
    release({50, 50}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(r.lastPaintPos.x, 50.0) << "a release with Shift keeps the last point";

    // No move event lies between the two presses. Pixel (150, 50) is halfway between them, so only
    // a line drawn by the press itself can mask it.
    press({250, 50}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(maskedAt(150, 50)) << "the second Shift-press draws the line";
    EXPECT_TRUE(maskedAt(250, 50));
    const int afterLine = maskedPixels();

    moveTo({250, 250}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(maskedPixels(), afterLine) << "a drag with Shift paints nothing";
    release({250, 250});
    EXPECT_LT(r.lastPaintPos.x, -9999.0) << "a release without Shift ends the stroke";

    strokeLeft({100, 300}, {400, 300});
    EXPECT_TRUE(maskedAt(250, 300));
    // The eraser runs from x = 250 to x = 400 over a stroke from 100 to 400. Pixel 300 lies inside
    // the erased part and 150 well to its left, so the two checks tell erasing a piece from
    // clearing the whole mask.
    press({250, 300}, Qt::RightButton);
    moveTo({400, 300}, Qt::RightButton);
    release({400, 300}, Qt::RightButton);
    EXPECT_FALSE(maskedAt(300, 300)) << "the right button erases";
    EXPECT_TRUE(maskedAt(150, 300));
}

TEST_F(MaskDialogMouse, AltPressesMarkTheImageAndDragTheBrushSize)
{
    open();
    press({50, 50}, Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(maskedPixels(), 0);
    EXPECT_TRUE(dialog->modified[0]) << "an Alt press marks the image although it paints nothing";
    // The drag is measured against the view's width: one full width is worth 200 on the bar.
    // Starting at 10 that gives 210, which is clamped to 100.
    const int width = view()->width();
    moveTo({50 + width, 50}, Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(dialog->brushSizeBar->value(), 100) << "10 + 200, clamped";
    EXPECT_EQ(side().renderer->brush->size, MaskDialog::brushSizeFor(100, side().image));
    release({50 + width, 50}, Qt::LeftButton, Qt::AltModifier);
    // The second drag starts from the new bar value: one width to the left gives 100 - 200 = -100,
    // clamped to 1. Pressing at width - 1 keeps the start inside the view while the move ends just
    // outside it.
    press({width - 1, 50}, Qt::LeftButton, Qt::AltModifier);
    moveTo({-1, 50}, Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(dialog->brushSizeBar->value(), 1);
    EXPECT_EQ(maskedPixels(), 0);
}

TEST_F(MaskDialogMouse, TheSecondPressOfADoubleClickPaintsNothing)
{
    open();
    press({60, 60});
    release({60, 60});
    const int once = maskedPixels();
    // The mask is emptied between the clicks, so a single pixel painted by the second one would
    // show in the final count. The count kept in once proves that an ordinary press with this
    // brush does paint.
    dialog->deleteMask(side());
    // Qt reports the second press of a double click as MouseButtonDblClick instead of
    // MouseButtonPress, so the event is built and sent directly.
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPoint(200, 60), view()->mapToGlobal(QPoint(200, 60)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view(), &twice);
    EXPECT_GT(once, 0);
    EXPECT_EQ(maskedPixels(), 0);
}

TEST_F(MaskDialogPanels, BothPanelsOnOneImageShareItsCopy)
{
    open();
    chooseRight(0);
    ASSERT_NE(side().image, nullptr);
    // Pointer equality is the point: there is one working copy per image, not one per panel.
    // inputImage in turn refers to the project's own image, which the strokes do not touch
    // directly.
    EXPECT_EQ(side(true).image, side().image);
    EXPECT_EQ(side(true).inputImage, input(0));
    strokeLeft({20, 20}, {120, 20});
    EXPECT_TRUE(maskedAt(70, 20, true)) << "a stroke shows on both";
    cbl::PanoImage* shared = side().image;
    // The right panel leaves the image while the left one still shows it. Its mask must reach the
    // project now, yet the shared copy must stay alive because the left panel goes on using it.
    chooseRight(1);
    EXPECT_EQ(side().image, shared) << "the left panel keeps the copy";
    ASSERT_NE(input(0)->mask.bitmap, nullptr) << "moving away handed the mask back";
    EXPECT_TRUE(input(0)->mask.bitmap->bit(70, 20));
    EXPECT_EQ(side(true).image->pixelType, cbl::tPixelType::pixRGBA16);
}

TEST_F(MaskDialogPanels, TheFirstRightImageSplitsInHalves)
{
    open();
    const QList<int> before = dialog->splitter->sizes();
    // The tolerance of 2 absorbs the rounding of the splitter's whole-pixel sizes.
    EXPECT_NEAR(before[0], 2 * (before[0] + before[1]) / 3, 2) << "two thirds at show time";
    chooseRight(2);
    const QList<int> after = dialog->splitter->sizes();
    EXPECT_NEAR(after[0], after[1], 2);
}

TEST_F(MaskDialogPanels, FitZoomFollowsTheImageAndTheSteps)
{
    auto& images = doc()->images;
    // Appended before the dialog opens, behind the four images of the fixture, which gives it
    // index 4.
    images.push_back(vxtest::maskTestInput(16, 12, cbl::tPixelType::pixRGBA8, L"/photos/tiny.jpg"));
    open(4, false);
    EXPECT_TRUE(dialog->fitButton->isChecked());
    EXPECT_EQ(dialog->zoomStep, 0);
    // Step 0 is the largest magnification and higher steps show the image smaller. The 16 x 12
    // image already fits at step 0, so zooming in can't change the step, but it still ends the fit
    // mode.
    dialog->zoomInButton->click();
    EXPECT_EQ(dialog->zoomStep, 0);
    EXPECT_FALSE(dialog->fitButton->isChecked());
    dialog->zoomOutButton->click();
    EXPECT_EQ(dialog->zoomStep, 1);
    EXPECT_EQ(dialog->zoomLabel->text(), QStringLiteral("Ansicht: 1500%"));
}

TEST_F(MaskDialogPanels, WithoutImagesTheViewIsAtOneHundredPercent)
{
    // The project is replaced before open(), so the dialog starts without a single image and both
    // the view and the mask commands have to cope with a null image.
    project = std::make_unique<cbl::PanoramaProject>(L"empty", 2, 2);
    open(0, false);
    EXPECT_EQ(dialog->zoomLabel->text(), QStringLiteral("Ansicht: 100%"));
    EXPECT_EQ(side().image, nullptr);
    EXPECT_DOUBLE_EQ(side().renderer->scale, 1.0);
    dialog->fillMask(side()); // nothing to do, nothing breaks
    dialog->reject();
    EXPECT_TRUE(DialogAnswers::boxes.empty());
}

TEST_F(MaskDialogPanels, HighBitDepthImagesKeepAndEditTheirMasks)
{
    // Both images start with a mask, so the test sees old bits and new strokes travel together:
    // from the project into the working copy on opening, and back again when the panel moves on or
    // the dialog is accepted.
    for (int i : {1, 2}) {
        input(i)->mask.bitmap = new cbl::BinaryImage(600, 400);
        input(i)->mask.bitmap->setBit(5, 5);
    }
    open(1);
    EXPECT_TRUE(maskedAt(5, 5));
    strokeLeft({300, 200}, {310, 200});
    // Choosing another image hands back the mask of image 1. The mask of image 2 takes the other
    // way, through accept().
    chooseLeft(2);
    ASSERT_NE(input(1)->mask.bitmap, nullptr);
    EXPECT_TRUE(input(1)->mask.bitmap->bit(5, 5));
    EXPECT_TRUE(input(1)->mask.bitmap->bit(305, 200));
    EXPECT_EQ(side().image->pixelType, cbl::tPixelType::pixRGBA16) << "half floats are edited as 16 bits";
    // Only the working copy is converted. The project's image must keep its half floats, or
    // editing a mask would cost picture precision.
    EXPECT_EQ(input(2)->fullImage->pixelType, cbl::tPixelType::pixRGBAHalf);
    EXPECT_TRUE(maskedAt(5, 5));
    strokeLeft({400, 100}, {410, 100});
    dialog->accept();
    ASSERT_NE(input(2)->mask.bitmap, nullptr);
    EXPECT_TRUE(input(2)->mask.bitmap->bit(5, 5));
    EXPECT_TRUE(input(2)->mask.bitmap->bit(405, 100));
}

TEST_F(MaskDialogPanels, TheStarGoesOnceADeletedMaskIsHandedBack)
{
    input(3)->mask.bitmap = new cbl::BinaryImage(300, 200);
    input(3)->mask.bitmap->setBit(1, 1);
    open(3);
    // Reads the icon the table shows at this moment, while plain() builds a fresh one from the
    // panel's working copy without a star. Comparing rendered pixels detects the star without
    // knowing where it is drawn.
    const auto icon = [this](int column) {
        return dialog->leftImgRow->item(0, column)->icon().pixmap(80, 76).toImage();
    };
    const auto plain = [this](int column) {
        // The new item is never inserted into the table, so it still belongs to the caller and the
        // unique_ptr frees it.
        std::unique_ptr<QTableWidgetItem> item(dialog->createThumbItem(
            side().image, QString(), dialog->leftImgRow, column + 1, false));
        return item->icon().pixmap(80, 76).toImage();
    };
    dialog->deleteMask(side());
    // Both pictures must be taken before chooseLeft(0): plain() renders whatever the left panel
    // holds, and after the switch that would be image 0.
    const QImage shownBefore = icon(3);
    const QImage withoutStar = plain(3);
    chooseLeft(0);
    // A mask without a set pixel comes back as a null bitmap, not as an empty one, and the star
    // disappears at the same moment.
    EXPECT_EQ(input(3)->mask.bitmap, nullptr);
    EXPECT_NE(shownBefore, withoutStar) << "the star stays while the panel shows the image";
    EXPECT_EQ(icon(3), withoutStar);
    EXPECT_EQ(dialog->rightImgRow->item(0, 3)->toolTip(), QStringLiteral("#4 (d_4.jpg)"));
}

TEST_F(MaskDialogClosing, OpeningAndClosingUnchangedAsksNothing)
{
    // One image has a mask and one has none. The first must come back bit for bit, and the second
    // must stay null even though it was shown in the right panel.
    input(0)->mask.bitmap = new cbl::BinaryImage(600, 400);
    input(0)->mask.bitmap->setBit(7, 9);
    const std::string before = maskBits(input(0)->mask.bitmap);
    // The state is higher than the 3 at which the tests below get the question, and the option is
    // on, so the silence here comes from the masks being unchanged.
    project->status.stitchState = 5;
    project->options.maskControlPoints = true;
    open();
    chooseRight(1);
    dialog->accept();
    EXPECT_TRUE(DialogAnswers::boxes.empty());
    EXPECT_EQ(maskBits(input(0)->mask.bitmap), before);
    EXPECT_EQ(input(1)->mask.bitmap, nullptr);
    EXPECT_EQ(realigned, 0);
}

TEST_F(MaskDialogClosing, AStrokeOnAMatchedDocumentReMarksThePaintedImagesAndAsks)
{
    project->status.stitchState = 3;
    project->options.maskControlPoints = true;
    open();
    // The stroke passes over the first feature of image 0 and misses the second, which shows that
    // marks are set by position and not for the whole image.
    strokeLeft({90, 100}, {110, 100});
    // The answer has to be queued before accept(), because the box is opened and answered inside
    // that call.
    DialogAnswers::buttons = {QMessageBox::Yes};
    dialog->accept();
    ASSERT_EQ(DialogAnswers::boxes.size(), 1u);
    EXPECT_EQ(DialogAnswers::boxes[0].title, QStringLiteral("Hinweis"));
    EXPECT_EQ(DialogAnswers::boxes[0].defaultButton, QMessageBox::Yes);
    EXPECT_EQ(realigned, 1);
    EXPECT_EQ(input(0)->features[0]->masked, 1);
    EXPECT_EQ(input(0)->features[1]->masked, 0);
    // Closing also carries the project's option over into the global settings.
    EXPECT_TRUE(cbl::globalConfig.stitch.maskControlPoints);
}

TEST_F(MaskDialogClosing, SwitchingTheBoxOffClearsAllMarksAndAsks)
{
    project->status.stitchState = 3;
    project->options.maskControlPoints = true;
    // No stroke is made in this test. The marks set here are the only thing the box can change, so
    // the question comes from clearing them.
    for (int i = 0; i < 4; ++i)
        input(i)->features[0]->masked = 1;
    open();
    dialog->controlPointsBox->setChecked(false);
    // Leaving through reject() still applies the box: the marks are cleared and the option is
    // stored in the project and the global settings. Answering No only prevents the realignment.
    dialog->reject();
    ASSERT_EQ(DialogAnswers::boxes.size(), 1u);
    EXPECT_EQ(realigned, 0) << "No";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(input(i)->features[0]->masked, 0) << i;
    EXPECT_FALSE(project->options.maskControlPoints);
    EXPECT_FALSE(cbl::globalConfig.stitch.maskControlPoints);
}

TEST_F(MaskDialogClosing, CancelPutsBackEveryMaskAndTheSettingsAreKept)
{
    input(1)->mask.bitmap = new cbl::BinaryImage(600, 400);
    input(1)->mask.bitmap->setBit(3, 3);
    const std::string before1 = maskBits(input(1)->mask.bitmap);
    open();
    // Three kinds of change are made: a stroke on an image without a mask, a fill over an existing
    // mask and a stroke through the right panel.
    strokeLeft({50, 50}, {150, 50});
    // This switch already writes the new mask of image 0 into the project. Cancel therefore can't
    // just skip handing masks back; it has to restore the state from before the dialog opened.
    chooseLeft(1);
    dialog->fillMask(side());
    chooseRight(3);
    strokeLeft({10, 10}, {20, 10}, true);
    // Brush size and colour are preferences and not part of the document, so they outlive Cancel.
    dialog->brushSizeBar->setValue(33);
    dialog->colorMaskBox->setCurrentIndex(2);
    dialog->reject();
    EXPECT_EQ(input(0)->mask.bitmap, nullptr);
    EXPECT_EQ(maskBits(input(1)->mask.bitmap), before1);
    EXPECT_EQ(input(3)->mask.bitmap, nullptr);
    EXPECT_EQ(cbl::globalConfig.maskBrushSize, 33);
    EXPECT_EQ(cbl::globalConfig.maskColorIdx, 2);
    EXPECT_EQ(cbl::globalConfig.maskBrushShape, 1);
}

TEST_F(MaskDialogPanels, ACopyWithoutPixelsIsReloadedFromItsBackupWhichStays)
{
    QTemporaryDir folder;
    const std::wstring backup = folder.filePath(QStringLiteral("b.bmp")).toStdWString();
    cbl::PanoImage* full = input(3)->fullImage;
    // A marker pixel in B, G, R, A order, so red is 33. Finding it again later proves that the
    // picture came from the file.
    full->row<cbl::pixRGBA8>(7)[9] = {11, 22, 33, 0};
    ASSERT_TRUE(cbl::BmpIO::saveAsRGBBMP(full, backup.c_str()));
    cbl::BackupFile& b = full->fileInfo.backup;
    b.name = backup, b.fromOriginal = false, b.width = 300, b.height = 200;
    // From here on the file is the only source of the pixels. It has to be written before this
    // call.
    full->freeMemory();
    input(3)->mask.bitmap = new cbl::BinaryImage(300, 200);
    input(3)->mask.bitmap->setBit(4, 4);
    // A missing backup: the panel shows nothing.
    cbl::PanoImage* other = input(1)->fullImage;
    // The second image gets a backup path that does not exist. Choosing it must still move the
    // panel to index 1, only with a null image.
    other->fileInfo.backup = {folder.filePath("gone.bmp").toStdWString(), false, 0, -1, 600, 400};
    other->freeMemory();

    open(3);
    ASSERT_NE(side().image, nullptr);
    EXPECT_EQ(side().image->row<cbl::pixRGBA8>(7)[9].R, 33);
    EXPECT_TRUE(maskedAt(4, 4));
    EXPECT_TRUE(side().image->fileInfo.backup.name.empty()) << "the copy owns no backup";
    chooseRight(1);
    EXPECT_EQ(side(true).image, nullptr);
    EXPECT_EQ(side(true).index, 1);
    dialog->accept();
    // The dialog is destroyed before the file is checked, since the working copies may live as
    // long as it does. The backup belongs to the project's image and must survive them.
    dialog.reset();
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdWString(backup))) << "freeing the copy kept the backup file";
    EXPECT_EQ(full->fileInfo.backup.name, backup);
}

TEST_F(MaskDialogPanels, KeysAndTheWheel)
{
    open(0);
    strokeLeft({20, 20}, {60, 20});
    QTest::keyClick(dialog->leftPanel, Qt::Key_C, Qt::ControlModifier);
    ASSERT_NE(MaskDialog::maskClipboard.bitmap, nullptr);
    // The last argument marks the event as auto-repeated, so it stands for a Delete key that is
    // held down.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(dialog->leftPanel, &repeated);
    EXPECT_GT(maskedPixels(), 0) << "an auto-repeated Delete does nothing";
    QTest::keyClick(dialog->leftPanel, Qt::Key_Delete);
    EXPECT_EQ(maskedPixels(), 0);
    QTest::keyClick(dialog->leftPanel, Qt::Key_V, Qt::ControlModifier);
    EXPECT_GT(maskedPixels(), 0);
    // Stepping to image 1 also hands the mask of image 0 back to the project, where it can be
    // counted afterwards.
    QTest::keyClick(dialog->leftImgPanel, Qt::Key_Right);
    EXPECT_EQ(side().index, 1);
    QTest::keyClick(dialog->leftImgPanel, Qt::Key_Delete); // the canvas passes arrows only
    EXPECT_GT(maskedCount(input(0)->mask.bitmap), 0);
    QTest::keyClick(dialog->rightPanel, Qt::Key_Left);
    EXPECT_EQ(side(true).index, -1) << "no column to the left of none";

    const int step = dialog->zoomStep;
    const auto wheel = [this](int delta, Qt::MouseButtons buttons) {
        QWheelEvent e(QPointF(50, 50), QPointF(view()->mapToGlobal(QPoint(50, 50))), QPoint(), QPoint(0, delta), buttons,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        return QApplication::sendEvent(view(), &e);
    };
    // Wheel movement is summed in wheelDelta until it reaches 120: 60 changes nothing, 60 + 60
    // moves one step and leaves a remainder of 0. A positive delta zooms in, which lowers
    // zoomStep.
    wheel(60, Qt::NoButton);
    EXPECT_EQ(dialog->zoomStep, step) << "below one notch";
    wheel(60, Qt::NoButton);
    EXPECT_EQ(dialog->zoomStep, step - 1);
    EXPECT_EQ(dialog->wheelDelta, 0);
    wheel(-120, Qt::LeftButton);
    EXPECT_EQ(dialog->zoomStep, step - 1) << "a held button scrolls instead";
    wheel(-120, Qt::NoButton);
    EXPECT_EQ(dialog->zoomStep, step);
    EXPECT_FALSE(dialog->fitButton->isChecked());
}

TEST_F(MaskDialogPanels, TheMirrorCrossFollowsThePointerIntoTheOtherImage)
{
    // At state 5 the images count as aligned, so a position can be carried from one picture to the
    // other through their projections.
    project->status.stitchState = 5;
    open(0);
    chooseRight(1);
    ASSERT_NE(side(true).image, nullptr);
    moveTo({100, 80}, Qt::NoButton);
    const cbl::_tpointd mirror = side(true).renderer->markerPos;
    // Both images look the same way: the same pixel, one pixel of rounding either way.
    EXPECT_NEAR(mirror.x, 100.0, 1.0);
    EXPECT_NEAR(mirror.y, 80.0, 1.0);
    EXPECT_LT(side(true).renderer->brushPos.x, -9999.0) << "the brush only on the canvas under the pointer";

    // Turned by 180 degrees, the other image no longer contains the direction under the pointer,
    // so its marker moves to the far negative position that means hidden.
    input(1)->projection.yaw = 180.0;
    moveTo({110, 80}, Qt::NoButton);
    EXPECT_LT(side(true).renderer->markerPos.x, -9999.0) << "looking away: no cross";

    project->status.stitchState = 4;
    // The yaw is restored first, so the state alone can be what hides the cross this time.
    input(1)->projection.yaw = 0.0;
    moveTo({120, 80}, Qt::NoButton);
    EXPECT_LT(side(true).renderer->markerPos.x, -9999.0) << "not aligned yet";

    // With one copy in both panels no projection is involved. The cross appears even at state 4,
    // and the comparison can be exact instead of allowing a pixel of rounding.
    chooseRight(0);
    moveTo({130, 90}, Qt::NoButton);
    EXPECT_DOUBLE_EQ(side(true).renderer->markerPos.x, 130.0) << "a shared copy maps directly";
    const QPoint outside = view()->mapToGlobal(QPoint(view()->width() + 5, 40));
    // The cursor is moved before the Leave event is sent, because the brush position checked below
    // follows from where the cursor really is.
    QCursor::setPos(outside);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view(), &leave);
    EXPECT_LT(side(true).renderer->markerPos.x, -9999.0);
    EXPECT_FALSE(side().renderer->mouseInside);
    // The pointer where it left: outside the viewport, so no outline is drawn there.
    const QPoint mapped = view()->mapFromGlobal(QCursor::pos());
    EXPECT_EQ(side().renderer->brushPos.x, double(mapped.x()));
    EXPECT_EQ(side().renderer->brushPos.y, double(mapped.y()));
    EXPECT_LT(side(true).renderer->brushPos.x, -9999.0);
}

TEST_F(MaskDialogPanels, AnOpaqueHalfFloatImageComesBackWithoutAMask)
{
    open(2);
    // Alpha runs in opposite directions: as the thumbnail tests show, 0 means empty for half
    // floats but visible for 8-bit pixels. The conversion has to turn it round, or an opaque
    // picture would open fully masked.
    EXPECT_EQ(maskedPixels(), 0) << "opaque half floats are unmasked 16-bit pixels";
    chooseLeft(0);
    EXPECT_EQ(input(2)->mask.bitmap, nullptr);
}
