// The horizon panel: its form, the quarter turns of both document kinds, the pose of an
// imported panorama, the horizontal-only switch and the automatic horizon's visibility.
#include "tests/app/toolbox/toolbox_fixture.h"

#include "app/shell/hidpi_tools.h"
#include "app/toolbox/toolbox_horizon.h"
#include "engine/document/input_image.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include "app/views/mouse_handlers.h"

#include <cmath>

namespace vxtest {
namespace {

// Gives the horizon tests ready-made windows: a single-row one with a chosen roll, and an imported
// panorama with a chosen XMP packet. Both open a new window, which the panel's slots then work on.
class HorizonPanel : public ToolboxTest {
protected:
    ToolboxHorizon& panel() { return *Toolbox->horizonTool; }
    // A single-row window whose first image has the roll.
    MDIChildWin* singleRowWithRoll(double roll)
    {
        MDIChildWin* w = openWindow(0);
        addImage(w->project->document, 40, 30)->projection.roll = roll;
        return w;
    }
    // Reads the live document at each call, so it shows the roll before or after a turn. It needs
    // at least one image, since front() on an empty list is undefined.
    static double firstRoll(MDIChildWin* w) { return w->project->document->images.front()->projection.roll; }
    // An imported panorama whose first image carries the XMP packet.
    MDIChildWin* importedWithXmp(const std::string& xmp)
    {
        MDIChildWin* w = openWindow(0);
        // The imported flag belongs to the single-row class, hence the cast. It is not checked,
        // and relies on type 0 opening a single-row document.
        auto* single = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(w->project->document);
        single->imported = true;
        cbl::InputImage* image = addImage(single, 80, 40);
        image->metadata.text = xmp;
        // The yaw of 30 differs from the heading of 200 that gpano writes, so a test can tell
        // whether the yaw was kept or taken from the metadata.
        image->projection.yaw = 30;
        image->projection.pitch = 0;
        image->projection.roll = 0;
        return w;
    }
    // Pitch and roll are passed as text and not as numbers, so that a test can also put words such
    // as nan into the packet.
    static std::string gpano(const char* pitch, const char* roll)
    {
        return std::string("<x:xmpmeta><GPano:PoseHeadingDegrees>200</GPano:PoseHeadingDegrees>"
                           "<GPano:PosePitchDegrees>") +
               pitch + "</GPano:PosePitchDegrees><GPano:PoseRollDegrees>" + roll +
               "</GPano:PoseRollDegrees></x:xmpmeta>";
    }
};

TEST_F(HorizonPanel, FormHasItsNamesPlacesAndTexts)
{
    // The window scales every size and place of its pages for the interface.
    auto px = [](int pixels) { return int(pixels * kInterfaceScale); };
    ToolboxHorizon& p = panel();
    EXPECT_EQ(p.widget->objectName(), "horizonWidget");
    EXPECT_EQ(p.widget->minimumSize(), QSize(px(306), px(204)));
    EXPECT_GE(p.widget->maximumWidth(), px(306)); // wider where a language's texts need it
    EXPECT_EQ(p.horizonBox->title(), "Horizont begradigen");
    EXPECT_EQ(p.horizonBox->minimumSize(), QSize(px(281), px(159)));
    EXPECT_EQ(p.horizonBox->maximumHeight(), px(159));
    struct Item {
        QPushButton* button;
        const char* name;
        int y;
        const char* text;
    };
    // The buttons stand 24 pixels apart, which is also their least height, so they follow each
    // other without a gap. The last ends at 120 + 24 = 144, inside the box height of 159.
    const Item items[] = {{p.horRot90Item, "horRot90Item", 24, "90° nach Rechts Drehen"},
                          {p.horRot180Item, "horRot180Item", 48, "180° Drehen"},
                          {p.horRot270Item, "horRot270Item", 72, "90° nach Links Drehen"},
                          {p.horRotAutoItem, "horRotAutoItem", 96, "Automatischer Horizont"},
                          {p.horMetadataItem, "horMetadataItem", 120, "An Metadaten ausrichten"}};
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(item.button->objectName(), item.name);
        EXPECT_EQ(item.button->parentWidget(), p.horizonBox);
        // Push buttons keep at least their scaled height; all are as wide as the longest text
        // needs (at least the form's width), centred where the form centres them.
        EXPECT_EQ(item.button->y(), px(item.y));
        EXPECT_GE(item.button->width(), px(189));
        EXPECT_GE(item.button->width(), item.button->fontMetrics().horizontalAdvance(item.button->text()));
        EXPECT_EQ(item.button->width(), p.horRot90Item->width());
        // A button widened for a long text must grow to both sides. Its centre stays at 58 + 189 /
        // 2 = 152.5 form pixels, and the tolerance of 2 absorbs the rounding of position and
        // width.
        EXPECT_NEAR(item.button->x() + item.button->width() / 2.0, px(58) + px(189) / 2.0, 2.0);
        EXPECT_GE(item.button->height(), px(24));
        EXPECT_EQ(item.button->text(), QString::fromUtf8(item.text));
        EXPECT_EQ(item.button->iconSize(), QSize(px(16), px(16)));
    }
    EXPECT_TRUE(p.horMetadataItem->font().bold());
    // Hidden from the start, since no imported panorama with a pose is open.
    EXPECT_TRUE(p.horMetadataItem->isHidden());
    EXPECT_EQ(p.boxWidget->objectName(), "widget");
    EXPECT_EQ(p.boxWidget->maximumHeight(), px(39));
    EXPECT_EQ(p.horMoveHorizontallyBox->objectName(), "horMoveHorizontallyBox");
    const QRect box = p.horMoveHorizontallyBox->geometry();
    EXPECT_EQ(box.topLeft(), QPoint(px(24), px(8)));
    EXPECT_GE(box.width(), px(237)); // wider where the font needs it
    EXPECT_GE(box.width(), p.horMoveHorizontallyBox->sizeHint().width());
    EXPECT_EQ(p.horMoveHorizontallyBox->text(), QString::fromUtf8("Beschränke auf horizontales Verschieben"));
}

// Each turn adds 90, 180 or 270 to the first image's roll and brings the sum into 0 to 360. From
// 300 the right turn gives 390 and so 30; the left turn adds 270, so 100 gives 370 and so 10.
TEST_F(HorizonPanel, QuarterTurnsAddToTheFirstRollOfASingleRowDocument)
{
    struct Case {
        const char* button;
        double before, after;
    };
    // The last two cases lie far outside one turn. 1000 + 90 = 1090 needs three full turns taken
    // off to reach 10, and -450 + 270 = -180 needs one added to reach 180.
    const Case cases[] = {
        {"horRot90Item", 300, 30},   {"horRot90Item", 0, 90},     {"horRot180Item", 200, 20},
        {"horRot270Item", 100, 10},  {"horRot90Item", 1000, 10},  {"horRot270Item", -450, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.before));
        MDIChildWin* w = singleRowWithRoll(c.before);
        // Opening a window and adding an image may send events too, so the log is cleared to count
        // those of the click alone.
        sink.types.clear();
        // Finds the button by its object name and clicks it, so the connection to the slot is
        // tested as well. The names in the table must match those of the form.
        panel().widget->findChild<QPushButton*>(c.button)->click();
        EXPECT_NEAR(firstRoll(w), c.after, 1e-9);
        EXPECT_EQ(sink.count(1711), 1);
    }
}

TEST_F(HorizonPanel, QuarterTurnsWithoutAnImageOrWindowChangeNothing)
{
    panel().horRot90ItemClicked(); // no window
    openWindow(0);
    sink.types.clear();
    panel().horRot180ItemClicked();
    // With a window but no image there is no roll to change, yet the event is still sent once.
    // Without a window the slot simply returns.
    EXPECT_EQ(sink.count(1711), 1);
}

// A multi-row panorama turns as a whole, which can change the yaw, pitch and roll of an image
// together. Two half turns make a full one, so all nine angles must come back.
TEST_F(HorizonPanel, TwoHalfTurnsBringAMultiRowPanoramaBack)
{
    MDIChildWin* w = openWindow(2);
    cbl::PanoramaMultiRow* multi = multiRow(w, 3, {0, 1, 2});
    const double angles[3][3] = {{10, 5, 2}, {50, -20, 7}, {300, 40, 350}};
    for (int i = 0; i < 3; ++i) {
        cbl::tImageProjection& p = multi->images[size_t(i)]->projection;
        p.yaw = angles[i][0];
        p.pitch = angles[i][1];
        p.roll = angles[i][2];
    }
    panel().horRot180Item->click();
    // Makes sure the first half turn moved something. A button that did nothing would pass the
    // comparison below, since the angles would never have left their start.
    EXPECT_GT(std::fabs(multi->images[0]->projection.roll - 2) + std::fabs(multi->images[0]->projection.pitch - 5),
              1.0);
    panel().horRot180Item->click();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const cbl::tImageProjection& p = multi->images[size_t(i)]->projection;
        // An angle and the same plus or minus 360 are one orientation.
        auto same = [](double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); };
        EXPECT_LT(same(p.yaw, angles[i][0]), 1e-9);
        EXPECT_LT(same(p.pitch, angles[i][1]), 1e-9);
        EXPECT_LT(same(p.roll, angles[i][2]), 1e-9);
    }
}

// The button needs three things together: an imported panorama, a pose in its metadata, and no
// stored output being kept. The steps below take away one of them at a time.
TEST_F(HorizonPanel, MetadataButtonFollowsThePoseAndTheStoredOutput)
{
    MDIChildWin* w = importedWithXmp(gpano("5", "3"));
    // The panel finds the document by itself here, through the window that is open, so a null
    // argument is enough for a refresh.
    panel().formUpdate(nullptr);
    EXPECT_FALSE(panel().horMetadataItem->isHidden());
    w->project->keepStoredOutput = true;
    panel().formUpdate(nullptr);
    EXPECT_TRUE(panel().horMetadataItem->isHidden());

    // Not imported, or without a pose: hidden.
    MDIChildWin* plain = singleRowWithRoll(0);
    // Carries the same pose as the imported panorama, so what hides the button can only be that
    // this document is not imported.
    plain->project->document->images.front()->metadata.text = gpano("5", "3");
    panel().formUpdate(nullptr);
    EXPECT_TRUE(panel().horMetadataItem->isHidden());
    importedWithXmp("<x:xmpmeta/>");
    panel().formUpdate(nullptr);
    EXPECT_TRUE(panel().horMetadataItem->isHidden());
}

// The pitch keeps its sign and stays at -12.5, while a roll of -4 becomes 356. The yaw stays at 30
// although the packet names a heading of 200.
TEST_F(HorizonPanel, MetadataAlignmentTakesPitchAndRollAndKeepsTheYaw)
{
    MDIChildWin* w = importedWithXmp(gpano("-12.5", "-4"));
    panel().horMetadataItem->click();
    const cbl::tImageProjection& p = w->project->document->images.front()->projection;
    EXPECT_NEAR(p.yaw, 30, 1e-9);
    EXPECT_NEAR(p.pitch, -12.5, 1e-9);
    EXPECT_NEAR(p.roll, 356, 1e-9); // normalised into 0..360
}

TEST_F(HorizonPanel, APoseThatIsNotANumberIsNoPose)
{
    // Standard number parsing accepts both words, so a successful conversion is not enough and the
    // value must also be finite. One bad value drops the whole pose: in the second packet the good
    // pitch of 4 is not applied either.
    for (const auto& xmp : {gpano("nan", "3"), gpano("4", "inf")}) {
        SCOPED_TRACE(xmp);
        MDIChildWin* w = importedWithXmp(xmp);
        panel().formUpdate(nullptr);
        EXPECT_TRUE(panel().horMetadataItem->isHidden());
        sink.types.clear();
        // Calls the slot directly, so the slot itself has to refuse the pose and must not rely on
        // its button being hidden.
        panel().horMetadataItemClicked();
        const cbl::tImageProjection& p = w->project->document->images.front()->projection;
        EXPECT_EQ(p.pitch, 0);
        EXPECT_EQ(p.roll, 0);
        EXPECT_EQ(sink.count(1711), 0);
    }
}

TEST_F(HorizonPanel, HorizontalOnlyDisablesTheTurnsUntilTheToolboxIsShownAgain)
{
    openWindow(0);
    Toolbox->SetMode(cbl::editHorizon, taStitch);
    Toolbox->show();
    ToolboxHorizon& p = panel();
    // click() toggles the box and runs its handler as a user would, which sets the global switch
    // and disables the turns in one step.
    p.horMoveHorizontallyBox->click();
    EXPECT_TRUE(cbl::globalConfig.horizontalMoveOnly);
    for (QWidget* item : {static_cast<QWidget*>(p.horizonBox), static_cast<QWidget*>(p.horRot90Item),
                          static_cast<QWidget*>(p.horRot180Item), static_cast<QWidget*>(p.horRot270Item),
                          static_cast<QWidget*>(p.horRotAutoItem)})
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    // The box itself must stay enabled while the turns are disabled, or nobody could switch them
    // on again. click() does nothing on a disabled button, so this line tests that too.
    p.horMoveHorizontallyBox->click();
    EXPECT_FALSE(cbl::globalConfig.horizontalMoveOnly);
    EXPECT_TRUE(p.horRot90Item->isEnabled());

    p.horMoveHorizontallyBox->click();
    // Hiding and showing resets the switch. It lives in the global configuration, so it would
    // otherwise outlast the panel and keep the turns disabled the next time.
    Toolbox->hide();
    Toolbox->show();
    EXPECT_FALSE(cbl::globalConfig.horizontalMoveOnly);
    EXPECT_FALSE(p.horMoveHorizontallyBox->isChecked());
    EXPECT_TRUE(p.horizonBox->isEnabled());
}

TEST_F(HorizonPanel, AutomaticHorizonOnlyForMultiRowDocuments)
{
    // Without a window there is no document to level, so the button is hidden in that case too.
    panel().onShow();
    EXPECT_TRUE(panel().horRotAutoItem->isHidden());
    for (int type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        openWindow(type);
        panel().onShow();
        EXPECT_EQ(panel().horRotAutoItem->isHidden(), type != 2);
    }
    // A single-row document is not levelled.
    MDIChildWin* w = singleRowWithRoll(15);
    sink.types.clear();
    // Called directly because the button is hidden here. Unlike the quarter turns, the slot sends
    // no event for a document it does not handle, and the roll stays exactly 15.
    panel().horRotAutoItemClicked();
    EXPECT_EQ(firstRoll(w), 15);
    EXPECT_EQ(sink.count(1711), 0);
}

} // namespace
} // namespace vxtest

namespace vxtest {
namespace {

class ResetButton : public ToolboxTest {};

// Entering a mode takes a snapshot and the reset button goes back to it. The turn takes the roll
// from 300 to 390 and so 30; the reset returns it to 300 where the snapshot holds the orientation.
TEST_F(ResetButton, RestoresTheStateOfEnteringTheMode)
{
    struct Case {
        int type;
        cbl::tPanoEditMode mode;
        double rollAfterReset;
    };
    // The quarter turn is undone in the horizon mode; a mode whose snapshot keeps no
    // orientation leaves it turned.
    const Case cases[] = {{0, cbl::editHorizon, 300}, {0, cbl::editAlign, 300}, {0, cbl::editHotspots, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        MDIChildWin* w = openWindow(c.type);
        // The document is swapped before the images are added, so they land in the one that
        // records its calls.
        RecordingSingleRow* doc = useRecordingSingleRow(w);
        addImage(doc, 40, 30)->projection.roll = 300;
        addImage(doc, 40, 30, 20);
        w->project->status.stitchState = 20; // stitched, so that every mode can be entered
        // Has to come after the roll is set and before the turn, since the snapshot is taken here.
        // Entered later, the mode would remember 30 as its starting state.
        w->project->editor->enterEditMode(c.mode, 0);
        ASSERT_EQ(w->project->editor->mode, c.mode);
        Toolbox->horizonTool->horRot90ItemClicked();
        ASSERT_NEAR(doc->images.front()->projection.roll, 30, 1e-9);
        // The turn has already sent an event of its own. Both logs are cleared so that the counts
        // of 1 below belong to the reset.
        doc->calls.clear();
        sink.types.clear();
        Toolbox->on_ResetButton_clicked();
        EXPECT_NEAR(doc->images.front()->projection.roll, c.rollAfterReset, 1e-9);
        EXPECT_EQ(std::count(doc->calls.begin(), doc->calls.end(), "SizeUpdate"), 1);
        EXPECT_EQ(sink.count(1711), 1);
    }
}

TEST_F(ResetButton, GraphicsModeLeavesNoImageChosen)
{
    MDIChildWin* w = openWindow(0);
    addImage(w->project->document, 40, 30);
    w->project->status.stitchState = 20;
    w->project->editor->enterEditMode(cbl::editGraphics, 0);
    ASSERT_EQ(w->project->editor->mode, cbl::editGraphics);
    // Chooses the first image, so that -1, which stands for no image, can only come from the
    // reset.
    w->project->editor->current = 0;
    Toolbox->on_ResetButton_clicked();
    EXPECT_EQ(w->project->editor->current, -1);
}

TEST_F(ResetButton, WithoutAWindowNothingHappens)
{
    Toolbox->on_ResetButton_clicked();
    EXPECT_EQ(sink.count(1711), 0);
}

} // namespace
} // namespace vxtest

namespace vxtest {
namespace {

// A mouse handler that counts its deactivations; leaving the mode replaces it, so the count
// lives with the test.
struct DeactivationCounter : cbl::BaseMouseHandler {
    // Takes the displayed properties, renderer, project and document from the window, as a handler
    // of that window needs them. The counter is held by reference and must outlive the handler.
    DeactivationCounter(MDIChildWin* w, int& count)
        : BaseMouseHandler(w->displayProps, w->renderer, w->project, w->project->document, w), count(count)
    {
    }
    int& count;
    // Counts without calling the base class, so the deactivation has no further effect in the
    // test.
    void Deactivate(cbl::_trect&) override { ++count; }
};

class OkButton : public ToolboxTest {};

TEST_F(OkButton, HotspotActionLeavesTheModeAndEveryPressMarksTheProject)
{
    MDIChildWin* w = openWindow(0);
    addImage(w->project->document, 40, 30);
    w->project->status.stitchState = 20;
    w->project->editor->enterEditMode(cbl::editHotspots, 0);
    Toolbox->SetMode(cbl::editHotspots, taHotspots);
    Toolbox->show();
    int deactivated = 0;
    // The handler is exchanged after the mode has been entered, because a change of mode replaces
    // the handler and would throw the counter away before OK is pressed.
    delete w->mouseHandler;
    w->mouseHandler = new DeactivationCounter(w, deactivated);
    // Opening the window and entering the mode may already have marked the project. Cleared here,
    // the flag can only be set again by the OK press.
    w->project->status.modified = false;
    Toolbox->on_OkButton_clicked();
    EXPECT_EQ(deactivated, 1);
    EXPECT_EQ(w->project->editor->mode, cbl::editNone);
    EXPECT_TRUE(w->project->status.modified);
    EXPECT_FALSE(Toolbox->isVisible());
}

TEST_F(OkButton, OtherActionsOnlyMarkAndHide)
{
    // None of these actions has a mode to leave, so OK comes down to two effects: the project is
    // marked as modified and the toolbox closes.
    for (toolboxAction a : {taNone, taStitch, taRender}) {
        SCOPED_TRACE(int(a));
        MDIChildWin* w = openWindow(0);
        Toolbox->SetMode(cbl::editAlign, a);
        // Shown anew in each round, because the OK press of the round before has hidden the
        // toolbox and the last check would otherwise hold without any effect.
        Toolbox->show();
        w->project->status.modified = false;
        Toolbox->on_OkButton_clicked();
        EXPECT_TRUE(w->project->status.modified);
        EXPECT_FALSE(Toolbox->isVisible());
    }
}

// There is no project to mark, so the handler must skip that step and still reach the hiding.
TEST_F(OkButton, WithoutAWindowItOnlyHides)
{
    Toolbox->show();
    Toolbox->on_OkButton_clicked();
    EXPECT_FALSE(Toolbox->isVisible());
}

} // namespace
} // namespace vxtest
