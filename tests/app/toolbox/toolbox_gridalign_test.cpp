// The grid-alignment panel: a new document's record, the grid-size estimate, the count text,
// the clamps, the layouts, rotation, the theme of the captions, the saved status around OK and
// Cancel, the presets button, the preview refresh and the layout icons.
#include "tests/app/toolbox/toolbox_fixture.h"

#include "app/shell/hidpi_tools.h"
#include "app/toolbox/grid_estimate.h"
#include "app/toolbox/popup_menus.h"
#include "app/toolbox/slider_popup_label.h"
#include "app/toolbox/toolbox_gridalign.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/grid_align.h"
#include "tests/support/missed_lookups.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>

namespace vxtest {
namespace {

// A multi-row document that logs the grid placements it is asked for.
struct GridRecordingMultiRow : RecordingMultiRow {
    using RecordingMultiRow::RecordingMultiRow;
    // Logs the request and does not call the base class, so a test can count the placements
    // without an image being moved.
    void updateConnectedImagesFromGrid() override { calls.push_back("grid"); }
};

// Counts first and then forwards to the base class, so the renderer still goes through its own
// invalidation while the test watches.
struct InvalidationCounter : cbl::PreviewRenderer {
    int invalidated = 0;
    using PreviewRenderer::PreviewRenderer;
    void setInvalid() override
    {
        ++invalidated;
        PreviewRenderer::setInvalid();
    }
};

// A focal panel that records the buttons handed on to it.
struct RecordingFocal : ToolboxFocal {
    std::vector<std::string> calls;
    using ToolboxFocal::ToolboxFocal;
    // Records the press instead of running ToolboxFocal's own handling. The grid panel's part of
    // OK and Cancel can then be checked alone, and the vector also keeps the order of the presses.
    void okClicked(MDIChildWin*) override { calls.push_back("ok"); }
    void cancelClicked(MDIChildWin*) override { calls.push_back("cancel"); }
};

class GridAlignPanel : public ToolboxTest {
protected:
    // The palette flag lives in the global configuration and outlasts a test, so it is saved
    // before being forced to light. updateStyle has to follow, because changing the flag alone
    // does not recolour captions that already exist. The base set-up comes first since panel()
    // reaches through Toolbox.
    void SetUp() override
    {
        ToolboxTest::SetUp();
        savedDark = cbl::globalConfig.darkPalette;
        cbl::globalConfig.darkPalette = false;
        panel().updateStyle();
    }
    // Puts the saved palette back before the fixture is taken down, so a test that switched to
    // dark does not hand that theme to the next one.
    void TearDown() override
    {
        cbl::globalConfig.darkPalette = savedDark;
        ToolboxTest::TearDown();
    }
    ToolboxGridAlign& panel() { return *Toolbox->gridAlignTool; }
    Ui_gridAlignWidget& ui() { return panel().ui; }
    // Returns a reference into the document, so a test can write to the record directly. Such a
    // write bypasses the boxes and shows up in them after the next formUpdate.
    static cbl::GridAlign& grid(MDIChildWin* w) { return w->project->document->grid; }

    // A multi-row window of n images, shown in the panel; the grid on unless told otherwise
    // (the controls are enabled with it).
    MDIChildWin* multiRowOf(int n, bool enabled = true)
    {
        // The argument of openWindow picks the document kind, and 2 is the multi-row one, the kind
        // the grid belongs to here.
        MDIChildWin* w = openWindow(2);
        for (int i = 0; i < n; ++i)
            addImage(w->project->document, 60, 40);
        // Must be set before formUpdate, which fills the form and sets the captions from the
        // record.
        w->project->document->grid.enabled = enabled;
        panel().formUpdate(w->project);
        return w;
    }
    GridRecordingMultiRow* recordingOf(MDIChildWin* w)
    {
        cbl::PanoramaProject* p = w->project;
        // The replacement is built from the old document's name, number, options and metadata. The
        // arguments are evaluated before swapDocument runs, so the old document is still in place
        // while it is read. Images are not among the arguments, so add them after the swap.
        return swapDocument(w, new GridRecordingMultiRow(p->document->name, p->status.documentNumber, p->status,
                                                         p->options, p->metadata));
    }
    // Images with only a full-size geometry: the estimate reads nothing else.
    static void addShots(cbl::PanoramaBase* doc, int n, int w, int h)
    {
        for (int i = 0; i < n; ++i) {
            auto* image = new cbl::InputImage();
            image->fullImage = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
            cbl::InputImage::take(image);
            doc->images.push_back(image);
        }
    }
    // QIcon has no comparison of its own, so icons are rendered at one fixed size and compared as
    // images, pixel by pixel.
    static QImage iconImage(const QIcon& icon) { return icon.pixmap(64, 64).toImage(); }

    bool savedDark = false;
};

// Runs with the grid switched off, which shows that formUpdate fills the boxes from the record
// even while the grid is not in use.
TEST_F(GridAlignPanel, NewDocumentShowsTheDefaultGrid)
{
    multiRowOf(3, false);
    EXPECT_EQ(ui().rowsEdit->value(), 1);
    EXPECT_EQ(ui().columnsEdit->value(), 1);
    // The box counts images from 1 and the record from 0, so a first image of 0 in the record
    // reads as 1 here.
    EXPECT_EQ(ui().startImgEdit->value(), 1);
    EXPECT_EQ(ui().orderBox->currentText(), "Zeilen");
    EXPECT_EQ(ui().startBox->currentText(), "Links-oben");
    EXPECT_EQ(ui().directionBox->currentText(), "Konstant");
    EXPECT_DOUBLE_EQ(ui().horzEdit->value(), 50.0);
    EXPECT_DOUBLE_EQ(ui().vertEdit->value(), 50.0);
    EXPECT_EQ(ui().horzEdit->suffix(), "%");
    EXPECT_DOUBLE_EQ(ui().horzCenterEdit->value(), 180.0);
    EXPECT_DOUBLE_EQ(ui().vertCenterEdit->value(), 0.0);
    EXPECT_DOUBLE_EQ(ui().rotateEdit->value(), 0.0);
    EXPECT_FALSE(ui().gridEnableBox->isChecked());
    EXPECT_FALSE(panel().updating);
    // The window scales every size of its pages for the interface.
    EXPECT_EQ(ui().layoutButton->iconSize(), QSize(int(64 * kInterfaceScale), int(64 * kInterfaceScale)));
    ASSERT_TRUE(panel().layoutMenu);
    // Two orders times two directions times four start corners make 16 layouts, one menu action
    // for each combination.
    EXPECT_EQ(panel().layoutMenu->actions().size(), 16);
}

// Calls estimateGridSize directly, without going through the panel, so a wrong number here points
// to the estimate and not to the form.
TEST_F(GridAlignPanel, EstimateOfTheGridSize)
{
    // The angles depend on the aspect, the film and the focal length only: 600 x 400 pixels
    // give the 73.74 x 53.13 degrees of 6000 x 4000.
    struct Case {
        // The lens angle comes from preset or from focal, depending on status. The rows with
        // preset 200 and focal 24 differ in status alone: 1 and 2 use 200 mm and give 12 x 1,
        // while 5 uses 24 mm and gives 2 x 6, the same as the first row.
        int images;
        int status;
        double preset, focal;
        int lens;
        int rows, columns;
        const char* what;
    };
    const Case cases[] = {
        {12, 1, 24, 0, 1, 2, 6, "12 images, 24 mm preset"},
        {2, 1, 24, 0, 1, 2, 1, "2 images"},
        // Narrow images (10.3 x 6.9 degrees) stand in one column.
        {12, 1, 200, 24, 1, 12, 1, "before alignment the preset rules"},
        {12, 2, 200, 24, 1, 12, 1, "status 2 is not aligned yet"},
        {12, 5, 200, 24, 1, 2, 6, "aligned: the document's focal length"},
        // 0 counts as 40 mm (48.5 x 33.4 degrees); taken as it is, every candidate would span 180.
        {12, 1, 0, 0, 1, 2, 6, "no focal length"},
        {12, 1, -3, 0, 1, 2, 6, "negative focal length"},
        // 11 mm: 117 x 95 degrees through a regular lens, 188 x 125 as a fisheye sees s / F.
        {4, 1, 11, 0, 1, 2, 2, "wide regular lens"},
        {4, 1, 11, 0, 3, 1, 4, "full-frame fisheye"},
        {4, 1, 11, 0, 4, 1, 4, "circular fisheye"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh window for each case, because addShots appends and the images of earlier cases
        // would otherwise be counted too.
        MDIChildWin* w = openWindow(2);
        cbl::PanoramaBase* doc = w->project->document;
        addShots(doc, c.images, 600, 400);
        cbl::_panoconfig& o = doc->options->panoConfig;
        // 36 x 24 has the same 3:2 shape as the 600 x 400 images. At 24 mm the width spans 2 *
        // atan(18 / 24) = 73.74 degrees and the height 2 * atan(12 / 24) = 53.13.
        o.sensorWidth = 36;
        o.sensorHeight = 24;
        o.manualFocalLength = c.preset;
        o.focalLength = c.focal;
        doc->options->lensKind = c.lens;
        w->project->status.stitchState = c.status;
        const cbl::gridpanel::GridSize size = cbl::gridpanel::estimateGridSize(*doc, doc->grid);
        EXPECT_EQ(size.rows, c.rows);
        EXPECT_EQ(size.columns, c.columns);
    }
}

// The estimate belongs to the first switching on. After that the record holds the user's numbers,
// and switching the grid off and on again must not replace them.
TEST_F(GridAlignPanel, SwitchingOnEstimatesOnceAndKeepsTheResult)
{
    MDIChildWin* w = openWindow(2);
    cbl::PanoramaBase* doc = w->project->document;
    addShots(doc, 12, 600, 400);
    doc->options->panoConfig.sensorWidth = 36;
    doc->options->panoConfig.sensorHeight = 24;
    doc->options->panoConfig.manualFocalLength = 24;
    doc->options->lensKind = 1;
    w->project->status.stitchState = 1;
    panel().formUpdate(w->project);
    // setChecked signals a change of state, so this line does what a click by the user would do:
    // it enables the record, estimates 2 x 6 and fills both boxes.
    ui().gridEnableBox->setChecked(true);
    EXPECT_TRUE(grid(w).enabled);
    EXPECT_EQ(grid(w).rows, 2);
    EXPECT_EQ(grid(w).columns, 6);
    EXPECT_EQ(ui().rowsEdit->value(), 2);
    EXPECT_EQ(ui().columnsEdit->value(), 6);
    ui().gridEnableBox->setChecked(false);
    grid(w).rows = 2;
    // 5 differs from the estimated 6 on purpose. If switching on estimated a second time, the
    // columns would jump back to 6 and the last check would fail.
    ui().columnsEdit->setValue(5);
    ui().gridEnableBox->setChecked(true);
    EXPECT_EQ(grid(w).rows, 2);
    EXPECT_EQ(grid(w).columns, 5);
}

// The count is the smaller of the grid's cells and the images left from the start image on. A 3 x
// 5 grid has 15 cells: from image 1 all 12 images fit, from image 4 there are 9 left. A 2 x 3 grid
// stops at 6. A single image has a wording of its own.
TEST_F(GridAlignPanel, CountText)
{
    struct Case {
        int images, rows, columns, start;
        QString text;
    };
    const Case cases[] = {
        {12, 3, 5, 1, "12 von insgesamt 12 Bildern in"},
        {12, 3, 5, 4, "9 von insgesamt 12 Bildern in"},
        {12, 2, 3, 1, "6 von insgesamt 12 Bildern in"},
        {1, 3, 5, 1, "1 Bild in"},
        {12, 99999, 99999, 1, "12 von insgesamt 12 Bildern in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        MDIChildWin* w = multiRowOf(c.images);
        // These values pass through the boxes' signals, so the label must be renewed after any of
        // the three changes and not just after formUpdate.
        ui().rowsEdit->setValue(c.rows);
        ui().columnsEdit->setValue(c.columns);
        ui().startImgEdit->setValue(c.start);
        EXPECT_EQ(ui().gridSizeLabel->text(), c.text);
        EXPECT_EQ(grid(w).rows, c.rows);
    }
    cbl::GridAlign g;
    // 99999 * 99999 is 9999800001, more than a 32-bit int can hold. The product has to be formed
    // in a wider type or bounded beforehand to end at 12.
    g.rows = 99999;
    g.columns = 99999;
    EXPECT_EQ(cbl::gridpanel::gridImageCount(g, 12), 12);
    g.rows = 2;
    g.columns = 3;
    // The record counts from 0, so 10 means the eleventh image. Two of the 12 remain, fewer than
    // the six cells of the 2 x 3 grid.
    g.startImage = 10;
    EXPECT_EQ(cbl::gridpanel::gridImageCount(g, 12), 2);
}

TEST_F(GridAlignPanel, StartImageAndSpacingAreClamped)
{
    MDIChildWin* w = multiRowOf(12);
    // With 12 images a typed 20 falls back to 12 in the box, which the record stores as 11. The
    // opposite way follows below: 3 in the record shows as 4.
    ui().startImgEdit->setValue(20);
    EXPECT_EQ(ui().startImgEdit->value(), 12);
    EXPECT_EQ(grid(w).startImage, 11);
    grid(w).startImage = 3;
    panel().formUpdate(w->project);
    EXPECT_EQ(ui().startImgEdit->value(), 4);

    // Overlap: the box takes 100, the record at most 99.9.
    ui().horzEdit->setValue(100.0);
    EXPECT_DOUBLE_EQ(grid(w).hOverlap, 99.9);
    EXPECT_DOUBLE_EQ(ui().horzEdit->value(), 99.9);
    ui().vertEdit->setValue(100.0);
    EXPECT_DOUBLE_EQ(grid(w).vOverlap, 99.9);

    // Distance: 0.1 to 180 degrees.
    ui().horzTypeBox->setCurrentIndex(1);
    EXPECT_EQ(grid(w).hStepType, 1);
    EXPECT_EQ(ui().horzEdit->suffix(), "°");
    EXPECT_DOUBLE_EQ(ui().horzEdit->minimum(), 0.1);
    EXPECT_DOUBLE_EQ(ui().horzEdit->maximum(), 180.0);
    ui().horzEdit->setValue(180.0);
    EXPECT_DOUBLE_EQ(grid(w).hDistance, 180.0);
    ui().horzEdit->setValue(0.1);
    EXPECT_DOUBLE_EQ(grid(w).hDistance, 0.1);
    EXPECT_EQ(ui().horzEditLabel->suffix, "°");

    // Stretched over 360 degrees: no field, a caption without a link, also after a refresh.
    ui().horzTypeBox->setCurrentIndex(2);
    // isHidden reports whether the field itself was hidden. isVisible would be false anyway while
    // the toolbox is not on screen, and would prove nothing.
    EXPECT_TRUE(ui().horzEdit->isHidden());
    EXPECT_EQ(ui().horzEditLabel->text(), "Horizontal");
    // A refresh sets the captions again, so it must take the step type into account or the link
    // would return beside a field that is not there.
    panel().formUpdate(w->project);
    EXPECT_EQ(ui().horzEditLabel->text(), "Horizontal");
    ui().horzTypeBox->setCurrentIndex(0);
    EXPECT_FALSE(ui().horzEdit->isHidden());
    EXPECT_TRUE(ui().horzEditLabel->text().contains("href"));
    EXPECT_EQ(ui().horzEditLabel->suffix, "%");
    // With the grid off the captions are plain words.
    ui().gridEnableBox->setChecked(false);
    panel().formUpdate(w->project);
    EXPECT_EQ(ui().horzEditLabel->text(), "Horizontal");
}

TEST_F(GridAlignPanel, LayoutsFromTheMenuAndTheBoxes)
{
    MDIChildWin* w = multiRowOf(4);
    // The index of an action packs the layout as order * 8 + direction * 4 + corner, and the three
    // checks below take it apart again. Reordering the menu without changing this formula would
    // pair icons with the wrong layouts.
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        panel().layoutActions[size_t(i)]->trigger();
        EXPECT_EQ(grid(w).order, i / 8);
        EXPECT_EQ(grid(w).direction, (i / 4) % 2);
        EXPECT_EQ(grid(w).startCorner, i % 4);
        EXPECT_EQ(iconImage(ui().layoutButton->icon()), iconImage(panel().layoutActions[size_t(i)]->icon()));
        EXPECT_FALSE(panel().updating);
    }
    // 13 = 1 * 8 + 1 * 4 + 1, so order, direction and corner are all 1. The changes below then
    // lead to 0 + 4 + 1 = 5, to 0 + 0 + 1 = 1 and to 0 + 0 + 3 = 3.
    panel().layoutActions[13]->trigger();
    EXPECT_EQ(ui().orderBox->currentText(), "Spalten");
    EXPECT_EQ(ui().directionBox->currentText(), "Alternierend");
    EXPECT_EQ(ui().startBox->currentText(), "Links-unten");

    // Each box change shows its layout's icon.
    ui().orderBox->setCurrentIndex(0);
    EXPECT_EQ(iconImage(ui().layoutButton->icon()), iconImage(panel().layoutActions[5]->icon()));
    ui().directionBox->setCurrentIndex(0);
    EXPECT_EQ(iconImage(ui().layoutButton->icon()), iconImage(panel().layoutActions[1]->icon()));
    ui().startBox->setCurrentIndex(3);
    EXPECT_EQ(iconImage(ui().layoutButton->icon()), iconImage(panel().layoutActions[3]->icon()));
    EXPECT_EQ(grid(w).startCorner, 3);

    // A record from elsewhere with numbers outside the layouts still shows an icon.
    grid(w).startCorner = 9;
    grid(w).order = -4;
    panel().formUpdate(w->project);
    EXPECT_EQ(iconImage(ui().layoutButton->icon()), iconImage(panel().layoutActions[0]->icon()));
}

// The buttons wrap their result into -180 up to but not including 180, so 90 + 90 becomes -180.
// From 170 a right turn reaches 260 and wraps to -100; from -170 a left turn reaches -260 and
// wraps to 100.
TEST_F(GridAlignPanel, RotationButtonsAndWrapping)
{
    MDIChildWin* w = multiRowOf(2);
    struct Sequence {
        double start;
        bool right;
        std::vector<double> values;
    };
    const Sequence sequences[] = {
        {0, true, {90, -180, -90, 0}},
        {0, false, {-90, -180, 90, 0}},
        {170, true, {-100}},
        {-170, false, {100}},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(testing::Message() << s.start << (s.right ? " right" : " left"));
        ui().rotateEdit->setValue(s.start);
        ASSERT_DOUBLE_EQ(grid(w).rotation, s.start);
        for (double expected : s.values) {
            (s.right ? ui().rotateRightButton : ui().rotateLeftButton)->click();
            EXPECT_DOUBLE_EQ(grid(w).rotation, expected);
            EXPECT_DOUBLE_EQ(ui().rotateEdit->value(), expected);
        }
    }
    for (double typed : {180.0, -180.0}) {
        // Typed values are not wrapped: 180 stays 180, although the buttons would turn it into
        // -180. Going through 0 first makes the next setValue a real change, since a spin box
        // sends no signal when its value stays the same.
        ui().rotateEdit->setValue(0);
        ui().rotateEdit->setValue(typed);
        EXPECT_DOUBLE_EQ(grid(w).rotation, typed);
    }
    ui().horzCenterEdit->setValue(270);
    ui().vertCenterEdit->setValue(-45);
    EXPECT_DOUBLE_EQ(grid(w).hCenter, 270);
    EXPECT_DOUBLE_EQ(grid(w).vCenter, -45);
}

TEST_F(GridAlignPanel, DarkThemeWhitensTheLinks)
{
    // The grid must be on here, because with the grid off the captions are plain words without a
    // link colour to check.
    multiRowOf(2);
    SliderPopupLabel* labels[] = {ui().horzEditLabel, ui().vertEditLabel, ui().horzCenterLabel,
                                  ui().vertCenterLabel, ui().rotateLabel};
    // Kept to compare at the end: going to dark and back must give exactly the first text, with no
    // trace of the replaced colours.
    const QString light = ui().rotateLabel->text();
    ASSERT_TRUE(light.contains("#000"));
    const QStyle* firstStyle = panel().menuStyle;
    ASSERT_NE(firstStyle, nullptr);
    panel().updateStyle();
    EXPECT_EQ(panel().menuStyle, firstStyle); // same theme: the style stays

    cbl::globalConfig.darkPalette = true;
    panel().updateStyle();
    for (SliderPopupLabel* l : labels) {
        // Checks the stored linkText of all five labels, so a caption rebuilt from it later has
        // the new colour too. The text on display is checked for one label below.
        EXPECT_FALSE(l->linkText.contains("#000")) << l->objectName().toStdString();
        EXPECT_TRUE(l->linkText.contains("#fff")) << l->objectName().toStdString();
    }
    EXPECT_TRUE(ui().rotateLabel->text().contains("#fff"));
    const QStyle* darkStyle = panel().menuStyle;
    EXPECT_TRUE(panel().menuStyleDark);
    panel().updateStyle();
    EXPECT_EQ(panel().menuStyle, darkStyle);
    // The menu must use the style of the current theme. A widget does not own a style set on it,
    // so a new style has to be handed to the menu as well as stored in the panel.
    EXPECT_EQ(panel().layoutMenu->style(), darkStyle);

    cbl::globalConfig.darkPalette = false;
    panel().updateStyle();
    EXPECT_EQ(ui().rotateLabel->text(), light);
    EXPECT_FALSE(panel().menuStyleDark);
}

TEST_F(GridAlignPanel, StatusIsLoweredAndRestoredInItsOwnDocument)
{
    auto* focal = new RecordingFocal(Toolbox);
    ToolboxFocal* realFocal = Toolbox->focalTool;
    // The panel passes its buttons on through Toolbox->focalTool, so replacing that pointer is
    // enough to listen in.
    Toolbox->focalTool = focal;

    MDIChildWin* a = openWindow(2, L"a");
    GridRecordingMultiRow* doc = recordingOf(a);
    // 12 lies above the states in which the preview is refreshed. onInit remembers it and lowers
    // the status to 2, which lets the preview follow the grid while the panel is in use.
    a->project->status.stitchState = 12;
    panel().onInit();
    EXPECT_EQ(a->project->status.stitchState, 2);
    EXPECT_EQ(std::count(doc->calls.begin(), doc->calls.end(), "grid"), 2); // its own and the preview's
    panel().okClicked(a);
    EXPECT_EQ(a->project->status.stitchState, 12);
    // Starts a second round, because OK has already used up the first one and Cancel needs a
    // lowered status of its own to restore.
    panel().onInit();
    panel().cancelClicked(a);
    EXPECT_EQ(a->project->status.stitchState, 12);
    EXPECT_EQ(focal->calls, (std::vector<std::string>{"ok", "cancel"}));

    // Another window active when OK comes: neither document's status is overwritten wrongly.
    panel().onInit();
    MDIChildWin* b = openWindow(2, L"b");
    b->project->status.stitchState = 7;
    panel().okClicked(b);
    EXPECT_EQ(b->project->status.stitchState, 7);
    EXPECT_EQ(a->project->status.stitchState, 12);

    // A document below the rendered states keeps its status.
    main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->parentWidget()));
    b->project->status.stitchState = 3;
    panel().onInit();
    EXPECT_EQ(b->project->status.stitchState, 3);
    panel().cancelClicked(b);

    // The real panel goes back before the recorder is deleted, so Toolbox never holds a dangling
    // pointer. The checks in this test are EXPECTs for that reason too: a failed ASSERT would
    // return early and skip these lines.
    Toolbox->focalTool = realFocal;
    delete focal;
}

TEST_F(GridAlignPanel, PresetsButtonShowsTheFocalPanelAgain)
{
    multiRowOf(2);
    // The focal and the grid panel share the presets mode, and this flag decides which of them
    // SetMode shows. The button clears it and shows the focal panel while the mode stays
    // editPresets.
    Toolbox->focalTool->gridAlignMode = true;
    Toolbox->SetMode(cbl::editPresets, taNone);
    ASSERT_EQ(Toolbox->currentTool, Toolbox->gridAlignTool);
    ui().presetsButton->click();
    EXPECT_FALSE(Toolbox->focalTool->gridAlignMode);
    EXPECT_EQ(Toolbox->currentTool, Toolbox->focalTool);
    EXPECT_EQ(Toolbox->mode, cbl::editPresets);
}

TEST_F(GridAlignPanel, PreviewRefreshOnlyBelowTheRenderedStates)
{
    MDIChildWin* w = openWindow(2);
    GridRecordingMultiRow* doc = recordingOf(w);
    auto* renderer = new InvalidationCounter(w->project, w);
    // The pointer is simply overwritten on the next line, so the old renderer has to be deleted by
    // hand.
    delete w->renderer;
    w->renderer = renderer;

    w->project->status.stitchState = 5;
    // Both logs start empty, so what swapping the document and opening the window left behind does
    // not count towards the checks.
    doc->calls.clear();
    sink.types.clear();
    ToolboxGridAlign::updatePreview(w);
    EXPECT_TRUE(doc->calls.empty());
    EXPECT_EQ(renderer->invalidated, 0);
    EXPECT_EQ(sink.count(1711), 0);

    // At 2 the same call does all three things once: it places the grid, invalidates the renderer
    // and sends the event. At 5 it did none of them.
    w->project->status.stitchState = 2;
    int eventsDuringCall = -1;
    ToolboxGridAlign::updatePreview(w);
    eventsDuringCall = sink.count(1711); // sent, not posted: there before any event loop ran
    EXPECT_EQ(std::count(doc->calls.begin(), doc->calls.end(), "grid"), 1);
    EXPECT_EQ(renderer->invalidated, 1);
    EXPECT_EQ(eventsDuringCall, 1);
    ToolboxGridAlign::updatePreview(nullptr);
}

TEST_F(GridAlignPanel, LayoutIconsAreSixteenDistinctPictures)
{
    QSet<QByteArray> seen;
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const QImage image = iconImage(panel().layoutActions[size_t(i)]->icon());
        ASSERT_FALSE(image.isNull());
        // An icon whose drawing failed may come out as one flat colour and still not be null.
        // Comparing with the first pixel finds that case, and the loops stop at the first pixel
        // that differs.
        const QRgb first = image.pixel(0, 0);
        bool uniform = true;
        for (int y = 0; y < image.height() && uniform; ++y)
            for (int x = 0; x < image.width() && uniform; ++x)
                uniform = image.pixel(x, y) == first;
        EXPECT_FALSE(uniform);
        // QByteArray copies the pixels, so the key stays valid after the image is gone. Equal
        // pictures fall together in the set, which would then hold fewer than 16.
        seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes())));
    }
    EXPECT_EQ(seen.size(), 16);
}

// No window is opened, so each call below reaches its handler without a document. The test passes
// if none of them crashes; there is no result to compare.
TEST_F(GridAlignPanel, WithoutDocumentWindowNothingHappens)
{
    ui().rowsEdit->setValue(4);
    ui().rotateRightButton->click();
    panel().layoutActions[3]->trigger();
    panel().onInit();
    panel().okClicked(nullptr);
    ToolboxGridAlign::updatePreview(nullptr);
    SUCCEED();
}

// In English and French the panel finds every text it looks up: its form and both forms of the
// count line.
using GridAlignLanguage = InLanguage<GridAlignPanel>;

TEST_P(GridAlignLanguage, EveryTextIsFound)
{
    // One image gives the singular count line and three give the plural one, so both texts are
    // looked up in each language.
    for (int images : {1, 3}) {
        SCOPED_TRACE(images);
        multiRowOf(images);
        // Both German forms contain "Bild", so finding it would mean the line was left
        // untranslated.
        EXPECT_FALSE(ui().gridSizeLabel->text().contains(QStringLiteral("Bild")));
    }
    // Checked after the loop, when the form and both count lines have made their lookups.
    EXPECT_TRUE(lookups->allFound());
}

INSTANTIATE_TEST_SUITE_P(EnglishAndFrench, GridAlignLanguage, ::testing::Values("en", "fr"));

} // namespace
} // namespace vxtest
