// The image-alignment panels: the single-row pair placement with its ranges, and the
// multi-row orientation and viewpoint panel with its delayed orientation edits.
#include "tests/app/toolbox/toolbox_fixture.h"

#include "app/shell/hidpi_tools.h"
#include "app/toolbox/slider_popup_label.h"
#include "tests/support/missed_lookups.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

namespace vxtest {
namespace {

// Counts the renders that had to draw everything again.
struct InvalidationCounter : cbl::PreviewRenderer {
    using PreviewRenderer::PreviewRenderer;
    int fullRenders = 0;
    void render(cbl::PanoramaBase* doc, cbl::DisplayProps* props, QImage& image, const QRect& rect) override
    {
        // The flag is read before the base class renders and adds 0 or 1. Clearing it afterwards
        // means the next render counts only if something has invalidated the renderer again.
        fullRenders += invalid;
        PreviewRenderer::render(doc, props, image, rect);
        invalid = false;
    }
};

class AlignPanel : public ToolboxTest {
protected:
    static void stitchLimits(int minOverlap, int maxOverlap, int maxVertOffset)
    {
        // These limits are global, so a test that depends on them sets them before formUpdate
        // computes the ranges.
        cbl::globalConfig.stitch.minOverlap = minOverlap;
        cbl::globalConfig.stitch.maxOverlap = maxOverlap;
        cbl::globalConfig.stitch.maxVertOffset = maxVertOffset;
    }
    void select(MDIChildWin* w, int current)
    {
        // Changes the editor state alone. The boxes keep their old contents until formUpdate,
        // while an edit made in between already meets the new selection.
        w->project->editor->mode = cbl::editAlign;
        w->project->editor->current = current;
    }
    static InvalidationCounter* useCounter(MDIChildWin* w)
    {
        auto* r = new InvalidationCounter(w->project, w);
        // The old renderer is deleted here because the window's pointer to it is overwritten next.
        delete w->renderer;
        w->renderer = r;
        return r;
    }
    static QDoubleSpinBox* const* boxes(ToolboxAlignMr& mr)
    {
        // Static, so the returned pointer stays valid after the call; each call refills the same
        // array, in the order three orientation boxes, then five viewpoint boxes.
        static QDoubleSpinBox* b[8];
        QDoubleSpinBox* all[] = {mr.mrYawEdit, mr.mrPitchEdit, mr.mrRollEdit, mr.vpYawEdit,
                                 mr.vpPitchEdit, mr.vpXEdit, mr.vpYEdit, mr.vpZEdit};
        std::copy(std::begin(all), std::end(all), b);
        return b;
    }
};

TEST_F(AlignPanel, OverlapRangesFollowTheUncroppedWidthsAndTheHeights)
{
    // The crop is cut from both sides of the left image, so the uncropped width is leftW plus
    // twice leftCrop.
    struct Case {
        const char* what;
        int leftW, leftCrop, rightW, leftH, rightH, minOv, maxOv, vert;
        int xMin, xMax, yMin, yMax;
    };
    // The limits are percentages of the narrower uncropped width. For 100 and 120 the minimum is
    // 10 % plus 1, so 11, and the maximum 85 % of 100, so 85; a width of 80 with 10 cropped on
    // each side gives the same. At 400 the minimum would be 41 but stops at 17, and a maximum of
    // 10 % is lifted to the minimum of 11. With heights 1000 and 800 the vertical range reaches
    // from -80, 10 % of the lower height, to the difference of 200 plus 80, so 280.
    const Case cases[] = {
        {"narrow pair", 100, 0, 120, 80, 80, 10, 85, 0, 11, 85, 0, 0},
        {"cropped width counts whole", 80, 10, 120, 80, 80, 10, 85, 0, 11, 85, 0, 0},
        {"lower bound at most 17", 400, 0, 500, 80, 80, 10, 85, 0, 17, 340, 0, 0},
        {"maximum not above the bound", 100, 0, 100, 80, 80, 10, 10, 0, 11, 11, 0, 0},
        {"left higher", 500, 0, 500, 1000, 800, 10, 85, 10, 17, 425, -80, 280},
        {"right higher", 500, 0, 500, 800, 1000, 10, 85, 10, 17, 425, -120, -80},
        {"no vertical offset", 500, 0, 500, 1000, 800, 10, 85, 0, 17, 425, 0, 200},
    };
    ToolboxAlign& panel = *Toolbox->alignTool;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MDIChildWin* w = openWindow(0);
        cbl::PanoramaBase* doc = w->project->document;
        addImage(doc, c.leftW, c.leftH);
        addImage(doc, c.rightW, c.rightH, c.leftW / 2);
        doc->images[0]->workImage->cropLeft = c.leftCrop;
        doc->images[0]->workImage->cropRight = c.leftCrop;
        stitchLimits(c.minOv, c.maxOv, c.vert);
        select(w, 0);
        // The ranges are computed during the fill, so the limits and the selection have to be set
        // first.
        panel.formUpdate(nullptr);
        EXPECT_EQ(panel.ovXEdit->minimum(), c.xMin);
        EXPECT_EQ(panel.ovXEdit->maximum(), c.xMax);
        EXPECT_EQ(panel.ovYEdit->minimum(), c.yMin);
        EXPECT_EQ(panel.ovYEdit->maximum(), c.yMax);
        EXPECT_EQ(panel.ovStatus->text(), QStringLiteral("Bild 1 und 2:"));
        EXPECT_FALSE(panel.updating);
        // Each case ends its own window, so the next one starts with a fresh document.
        delete w;
    }
}

// The ranges here are 11 to 85 and -8 to 8, so the stored 5 and 50 lie outside and the spin boxes
// clamp them to 11 and 8. The clamped values must not reach the document, otherwise merely opening
// the panel would move an image.
TEST_F(AlignPanel, ShowingAStoredPlacementOutsideTheRangeKeepsIt)
{
    MDIChildWin* w = openWindow(0);
    cbl::PanoramaBase* doc = w->project->document;
    addImage(doc, 100, 80);
    addImage(doc, 100, 80, 95);
    cbl::PanoImage* right = doc->images[1]->workImage;
    right->overlapWidth = 5;
    right->verticalOffset = 50;
    stitchLimits(10, 85, 10);
    select(w, 0);
    Toolbox->alignTool->formUpdate(nullptr);
    EXPECT_EQ(Toolbox->alignTool->ovXEdit->value(), 11);
    EXPECT_EQ(Toolbox->alignTool->ovYEdit->value(), 8);
    EXPECT_EQ(right->overlapWidth, 5);
    EXPECT_EQ(right->verticalOffset, 50);
}

// Three images of width 100 start at 0, 90 and 180 and overlap by 10. Raising the first overlap to
// 30 puts the second image at 100 - 30 = 70. The third keeps its own overlap of 10 and follows to
// 170 - 10 = 160, which makes the panorama 260 wide, the number expected in the title.
TEST_F(AlignPanel, EditingTheOverlapMovesTheRestAndRetitles)
{
    MDIChildWin* w = openWindow(0, L"pano");
    cbl::PanoramaBase* doc = w->project->document;
    for (int i = 0; i < 3; ++i)
        addImage(doc, 100, 80, 90 * i);
    w->project->status.stitchState = 5;
    stitchLimits(5, 85, 10);
    select(w, 0);
    w->displayProps->UpdateScrollBars();
    w->UpdateTitle();
    const QString before = w->windowTitle();
    ToolboxAlign& panel = *Toolbox->alignTool;
    panel.formUpdate(nullptr);
    // The old overlap must fit the range; had it been clamped, the edit below would start from
    // another value.
    ASSERT_EQ(panel.ovXEdit->value(), 10);

    // The edit applies inside setValue, without a pause, unlike the orientation boxes of the
    // multi-row panel.
    const int paints = paintsOf(w, [&] { panel.ovXEdit->setValue(30); });
    EXPECT_EQ(doc->images[1]->workImage->overlapWidth, 30);
    EXPECT_EQ(doc->images[1]->workImage->positionX, 70);
    EXPECT_EQ(doc->images[2]->workImage->positionX, 160);
    EXPECT_GE(paints, 1);
    EXPECT_NE(w->windowTitle(), before);
    EXPECT_TRUE(w->windowTitle().contains(QStringLiteral("260"))) << w->windowTitle().toStdString();

    panel.ovYEdit->setValue(-3);
    EXPECT_EQ(doc->images[1]->workImage->verticalOffset, -3);
    // Nothing selected to place: the edit stays in the box.
    select(w, 2);
    // Image 2 is the last of three and has no right neighbour, so both stored overlaps stay at 30
    // and 10 although the box takes the 40.
    panel.ovXEdit->setValue(40);
    EXPECT_EQ(doc->images[1]->workImage->overlapWidth, 30);
    EXPECT_EQ(doc->images[2]->workImage->overlapWidth, 10);
}

TEST_F(AlignPanel, WithoutASelectionTheMultiRowPanelReadsZeroAndIsDisabled)
{
    MDIChildWin* w = openWindow(2);
    cbl::PanoramaMultiRow* multi = multiRow(w, 2, {0, 1});
    multi->images[0]->projection.yaw = 40;
    ToolboxAlignMr& mr = *Toolbox->alignMrTool;
    select(w, 0);
    mr.formUpdate(nullptr);
    // The box first shows 40, so the zero expected further down comes from clearing and not from
    // an untouched box.
    EXPECT_DOUBLE_EQ(mr.mrYawEdit->value(), 40);

    select(w, -1);
    mr.formUpdate(nullptr);
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(boxes(mr)[k]->value(), 0.0);
        EXPECT_FALSE(boxes(mr)[k]->isEnabled());
    }
    for (SliderPopupLabel* label : {mr.ui.mrYawLabel, mr.ui.mrPitchLabel, mr.ui.mrRollLabel, mr.ui.vpYawLabel,
                                    mr.ui.vpPitchLabel, mr.ui.vpXLabel, mr.ui.vpYLabel, mr.ui.vpZLabel}) {
        EXPECT_FALSE(label->isEnabled());
        EXPECT_EQ(label->text(), label->captionText); // plain, not a link to click
    }
    EXPECT_TRUE(mr.ui.alignMRLabel->isHidden());
    // Clearing the boxes is a display matter: the zeros must not be written into the image shown
    // before.
    EXPECT_DOUBLE_EQ(multi->images[0]->projection.yaw, 40);

    // A selection past the connected images leaves the panel as it is.
    select(w, 5);
    // Index 5 with two connected images returns without filling, so the boxes stay disabled from
    // the call before.
    mr.formUpdate(nullptr);
    EXPECT_FALSE(mr.mrYawEdit->isEnabled());
}

// The selection indexes the connected images, but the label counts in the image list: entry 0 of
// {2, 0} is the image at index 2 and reads "Bild 3". The name contains <b>, which a rich-text
// label would swallow as markup, hence the plain text format.
TEST_F(AlignPanel, TheImageLabelNumbersInDocumentOrderAndShowsTheNameLiterally)
{
    MDIChildWin* w = openWindow(2);
    cbl::PanoramaMultiRow* multi = multiRow(w, 3, {2, 0});
    multi->images[2]->fullImage->fileInfo.fileName = L"/photos/weir/a<b>c.jpg";
    ToolboxAlignMr& mr = *Toolbox->alignMrTool;
    select(w, 0);
    mr.formUpdate(nullptr);
    EXPECT_FALSE(mr.ui.alignMRLabel->isHidden());
    EXPECT_EQ(mr.ui.alignMRLabel->text(), QStringLiteral("Bild 3:   a<b>c.jpg"));
    EXPECT_EQ(mr.ui.alignMRLabel->textFormat(), Qt::PlainText);
    EXPECT_TRUE(mr.mrYawEdit->isEnabled());

    // Connected but no longer in the image list.
    cbl::InputImage* loose = multi->images[0];
    // Entry 1 of the connected images still points to the erased image. The search in the list
    // finds nothing and the label shows number 0 instead of failing.
    multi->images.erase(multi->images.begin());
    select(w, 1);
    mr.formUpdate(nullptr);
    EXPECT_TRUE(mr.ui.alignMRLabel->text().startsWith(QStringLiteral("Bild 0:"))) << mr.ui.alignMRLabel->text().toStdString();
    // Puts the image back at its old place, so that the list and the connected images agree again.
    multi->images.insert(multi->images.begin(), loose);
}

// The colour sits inside the link text, so a theme switch has to rewrite the strings. The texts
// are captured before the first switch and compared after going dark and back, which catches a
// replacement that cannot be undone exactly.
TEST_F(AlignPanel, ThemeSwitchesRecolourTheLinksAndComeBackExactly)
{
    ToolboxAlignMr& mr = *Toolbox->alignMrTool;
    const std::vector<SliderPopupLabel*> labels = {mr.ui.mrYawLabel, mr.ui.mrPitchLabel, mr.ui.mrRollLabel,
                                                   mr.ui.vpYawLabel, mr.ui.vpPitchLabel, mr.ui.vpXLabel,
                                                   mr.ui.vpYLabel,   mr.ui.vpZLabel};
    std::vector<QString> built;
    for (SliderPopupLabel* label : labels) {
        built.push_back(label->linkText);
        EXPECT_TRUE(label->linkText.contains(QStringLiteral("color: #303030;")));
    }
    EXPECT_EQ(mr.ui.vpZLabel->linkText, QStringLiteral("<a style=\"color: #303030;\" href=\"#vpz\">VP-Z:</a>"));
    cbl::globalConfig.darkPalette = true;
    mr.updateStyle();
    for (SliderPopupLabel* label : labels) {
        EXPECT_FALSE(label->linkText.contains(QStringLiteral("#303030")));
        EXPECT_TRUE(label->linkText.contains(QStringLiteral("#d0d0d0")));
    }
    // Also returns the global flag to light, so later tests do not start with the dark palette.
    cbl::globalConfig.darkPalette = false;
    mr.updateStyle();
    for (size_t k = 0; k < labels.size(); ++k)
        EXPECT_EQ(labels[k]->linkText, built[k]);
}

TEST_F(AlignPanel, TheViewpointGroupStartsCollapsedAndTogglesTheHeights)
{
    ToolboxAlignMr& mr = *Toolbox->alignMrTool;
    // In pixels of the interface scale, as the whole toolbox form.
    auto px = [](int pixels) { return int(pixels * kInterfaceScale); };
    EXPECT_FALSE(mr.displacementBox->isChecked());
    EXPECT_EQ(mr.widget->height(), px(216));
    EXPECT_EQ(mr.displacementBox->height(), px(19));
    // isVisibleTo answers for a parent that is not shown yet; isVisible would be false here in any
    // case.
    EXPECT_FALSE(mr.vpZEdit->isVisibleTo(mr.widget));
    EXPECT_FALSE(mr.updating);

    MDIChildWin* w = openWindow(2);
    multiRow(w, 2, {0, 1});
    select(w, 0);
    Toolbox->SetMode(cbl::editAlign, taStitch);
    Toolbox->show();
    // Measured after the toolbox is shown with this panel, so the comparison covers the whole
    // window and not the panel alone.
    const int collapsed = Toolbox->height();
    mr.displacementBox->setChecked(true);
    EXPECT_EQ(mr.widget->height(), px(418));
    // Equal minimum and maximum pin the height, so a layout can neither stretch nor squeeze the
    // panel.
    EXPECT_EQ(mr.widget->minimumHeight(), px(418));
    EXPECT_EQ(mr.widget->maximumHeight(), px(418));
    EXPECT_EQ(mr.displacementBox->height(), px(225));
    EXPECT_TRUE(mr.vpZEdit->isVisible());
    const int expanded = Toolbox->height();
    EXPECT_GT(expanded, collapsed);
    mr.displacementBox->setChecked(false);
    EXPECT_EQ(mr.widget->height(), px(216));
    EXPECT_EQ(mr.displacementBox->height(), px(19));
    EXPECT_LT(Toolbox->height(), expanded);
}

// Each edit restarts the wait, so 1, 12 and 123, as typed digit by digit, lead to one write of
// 123. One paint and one full render show that the intermediate values cost nothing, and the pitch
// of 5 survives the write.
TEST_F(AlignPanel, OrientationEditsApplyOnceAfterThePause)
{
    MDIChildWin* w = openWindow(2);
    cbl::PanoramaMultiRow* multi = multiRow(w, 2, {0, 1});
    cbl::tImageProjection& p = multi->images[1]->projection;
    p.pitch = 5;
    InvalidationCounter* renderer = useCounter(w);
    ToolboxAlignMr& mr = *Toolbox->alignMrTool;
    select(w, 1);
    mr.formUpdate(nullptr);
    // Handles paints left from the set-up before the counter is zeroed; otherwise they would count
    // as the edit's.
    QCoreApplication::processEvents();
    renderer->fullRenders = 0;

    const int paints = paintsOf(w, [&] {
        mr.mrYawEdit->setValue(1);
        mr.mrYawEdit->setValue(12);
        mr.mrYawEdit->setValue(123);
        EXPECT_DOUBLE_EQ(p.yaw, 0); // not before the pause
        waitPastApplyDelay();
    });
    EXPECT_DOUBLE_EQ(p.yaw, 123);
    EXPECT_DOUBLE_EQ(p.pitch, 5);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(renderer->fullRenders, 1);
}

TEST_F(AlignPanel, FillingThePanelWritesNothingBack)
{
    MDIChildWin* w = openWindow(2);
    cbl::PanoramaMultiRow* multi = multiRow(w, 2, {0, 1});
    cbl::tImageProjection& first = multi->images[0]->projection;
    cbl::tImageProjection& second = multi->images[1]->projection;
    // The two images differ in most values, so switching from one to the other changes the boxes
    // and would set off their slots if the fill did not hold them back.
    first.viewpointYaw = 10, first.viewpointPitch = 20, first.viewpointX = 0.5;
    second.yaw = 90, second.viewpointYaw = -30, second.viewpointPitch = -40, second.viewpointZ = 1.25;
    ToolboxAlignMr& mr = *Toolbox->alignMrTool;
    select(w, 0);
    mr.formUpdate(nullptr);
    select(w, 1);
    const int paints = paintsOf(w, [&] {
        mr.formUpdate(nullptr);
        // A timer started by the fill would put the box's 90 back.
        second.yaw = 45;
        waitPastApplyDelay();
    });
    EXPECT_EQ(paints, 0);
    EXPECT_DOUBLE_EQ(second.yaw, 45);
    EXPECT_DOUBLE_EQ(second.viewpointYaw, -30);
    EXPECT_DOUBLE_EQ(second.viewpointPitch, -40);
    // The first image's 0.5 must not be carried over into the second while the boxes change one
    // after another.
    EXPECT_DOUBLE_EQ(second.viewpointX, 0);
    EXPECT_DOUBLE_EQ(second.viewpointZ, 1.25);
    EXPECT_DOUBLE_EQ(first.viewpointX, 0.5);
    EXPECT_DOUBLE_EQ(mr.vpZEdit->value(), 1.25);
}

// Viewpoint edits take effect at once, without the pause of the orientation boxes. The slot
// compares all five boxes with the image and writes them together if one differs.
TEST_F(AlignPanel, ViewpointEditsApplyAllFiveAtOnceOnlyWhenOneDiffers)
{
    MDIChildWin* w = openWindow(2);
    cbl::PanoramaMultiRow* multi = multiRow(w, 1, {0});
    cbl::tImageProjection& p = multi->images[0]->projection;
    p.viewpointYaw = 3;
    InvalidationCounter* renderer = useCounter(w);
    ToolboxAlignMr& mr = *Toolbox->alignMrTool;
    select(w, 0);
    mr.formUpdate(nullptr);
    QCoreApplication::processEvents();
    renderer->fullRenders = 0;

    // The boxes equal the image, so nothing is painted. The argument 0 is not taken as a value
    // either: the yaw is still 3 at the end.
    EXPECT_EQ(paintsOf(w, [&] { mr.valEditValueChanged(0); }), 0);
    EXPECT_EQ(renderer->fullRenders, 0);

    // The box takes its value silently, the next edit carries it along.
    {
        const QSignalBlocker quiet(mr.vpPitchEdit);
        mr.vpPitchEdit->setValue(7);
    }
    // One changed box writes both the -0.5 and the waiting pitch of 7, with a single paint and a
    // single full render.
    EXPECT_EQ(paintsOf(w, [&] { mr.vpZEdit->setValue(-0.5); }), 1);
    EXPECT_EQ(renderer->fullRenders, 1);
    EXPECT_DOUBLE_EQ(p.viewpointYaw, 3);
    EXPECT_DOUBLE_EQ(p.viewpointPitch, 7);
    EXPECT_DOUBLE_EQ(p.viewpointZ, -0.5);
    EXPECT_FALSE(mr.updating);
}

// The roll edit has started the pause when its window is deleted. The delayed apply must then find
// its target gone and leave it alone; running through without touching the deleted image is the
// main check.
TEST_F(AlignPanel, APendingEditFindsNothingOnceTheWindowIsClosed)
{
    MDIChildWin* w = openWindow(2);
    multiRow(w, 2, {0, 1});
    select(w, 1);
    ToolboxAlignMr& mr = *Toolbox->alignMrTool;
    mr.formUpdate(nullptr);
    mr.mrRollEdit->setValue(33);
    delete w;
    waitPastApplyDelay();
    // Another window, or none, may be active by now, so the message allows for null.
    EXPECT_NE(active(), w) << (active() ? active()->windowTitle().toStdString() : "");
}

TEST_F(AlignPanel, AskedControlsOpenOrCloseTheViewpointGroup)
{
    MDIChildWin* w = openWindow(2);
    multiRow(w, 3, {0, 1, 2});
    Toolbox->show();
    // Focus is checked below, so the toolbox is made the active window first.
    QApplication::setActiveWindow(Toolbox);
    select(w, 0);
    Toolbox->SetMode(cbl::editAlign, taStitch);
    ToolboxAlignMr& mr = *Toolbox->alignMrTool;
    // Open and closed alternate and the group starts closed, so each request has to toggle the
    // group, not just find it in the right state.
    const struct {
        cbl::tToolControl control;
        bool open;
        QDoubleSpinBox* box;
    } cases[] = {{cbl::tcVpZ, true, mr.vpZEdit}, {cbl::tcRoll, false, mr.mrRollEdit},
                 {cbl::tcVpX, true, mr.vpXEdit}, {cbl::tcYaw, false, mr.mrYawEdit}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.control));
        // Asking for a viewpoint control opens the group, asking for an orientation control closes
        // it, and the focus goes to the box asked for.
        Toolbox->SetOverlap(0, false, c.control);
        EXPECT_EQ(mr.displacementBox->isChecked(), c.open);
        EXPECT_EQ(mr.widget->height(), int((c.open ? 418 : 216) * kInterfaceScale));
        EXPECT_EQ(Toolbox->focusWidget(), c.box);
    }
}

// In English and French the multi-row panel finds every text it looks up, with and without a
// selected image.
using AlignLanguage = InLanguage<AlignPanel>;

TEST_P(AlignLanguage, EveryTextOfTheMultiRowPanelIsFound)
{
    MDIChildWin* w = openWindow(2);
    multiRow(w, 2, {0, 1});
    ToolboxAlignMr& mr = *Toolbox->alignMrTool;
    // The selected image and the empty selection fill the panel differently, so both are run
    // before the lookups are judged.
    for (int current : {0, -1}) {
        SCOPED_TRACE(current);
        select(w, current);
        mr.formUpdate(nullptr);
    }
    EXPECT_TRUE(lookups->allFound());
}

// A TEST_P body runs once for each value listed here, so a new language needs just another entry.
INSTANTIATE_TEST_SUITE_P(EnglishAndFrench, AlignLanguage, ::testing::Values("en", "fr"));

} // namespace
} // namespace vxtest
