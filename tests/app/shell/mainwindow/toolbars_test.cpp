// The main window's toolbars: their properties, the main toolbar's buttons and pop-ups, the
// view and task widgets, and the final arrangement with the group window.
#include "app/shell/docwindow/overview_thumb.h"
#include "tests/app/shell/mainwindow/main_window_fixture.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <set>

namespace {

using Toolbars = MainWindowFormTest;

// The toolbar creates a widget for each action it holds. The cast gives nullptr for a separator,
// for a widget that is no QToolButton and for an action the bar does not hold, so callers check
// the result before using it.
QToolButton* buttonFor(QToolBar* bar, QAction* action)
{
    return qobject_cast<QToolButton*>(bar->widgetForAction(action));
}

// Runs one table of expected properties over the toolbars, then checks the few properties that are
// not worth a column. A row must name a value for each property, so a toolbar that leaves one
// unset takes it from a plain QToolBar.
TEST_F(Toolbars, PropertiesOfTheSevenToolbars)
{
    VexoraQT& w = build();
    const Ui_VexoraQTClass& ui = w.ui;
    // A toolbar's default icon size, among others, depends on the platform style. Reading it from
    // an untouched toolbar keeps the table right under whichever style the tests run.
    const QToolBar defaults;
    // QWIDGETSIZE_MAX is Qt's value for "no maximum", so {defaultMax, 36} limits the height to 36
    // and leaves the width free.
    const int defaultMax = QWIDGETSIZE_MAX;
    const struct {
        QToolBar* bar;
        const char* title;
        Qt::ToolBarAreas allowed;
        bool movable, floatable;
        QSize icon;
        QSize minimum, maximum, base;
        int pointSize; // 0: the default font
    } rows[] = {
        {ui.mainToolBar, "", Qt::TopToolBarArea, true, false, {16, 16}, {0, 0}, {defaultMax, 36}, {401, 36}, 13},
        {ui.projectBar, "toolBar", Qt::TopToolBarArea, false, false, {16, 16}, {0, 0}, {defaultMax, 31}, {0, 31}, 9},
        {ui.arrangeToolBar, "toolBar", Qt::TopToolBarArea, false, false, {16, 16}, {0, 0}, {555555, 31}, {0, 31}, 9},
        {ui.viewToolBar, "toolBar", Qt::TopToolBarArea, false, false, {16, 16}, {0, 0}, {defaultMax, 31}, {0, 31}, 12},
        {ui.thumbnailToolBar, "toolBar", Qt::TopToolBarArea, defaults.isMovable(), defaults.isFloatable(), {24, 42},
         {0, 0}, {defaultMax, 80}, {0, 62}, 0},
        {ui.taskToolBar, "toolBar", Qt::BottomToolBarArea, defaults.isMovable(), false, defaults.iconSize(), {0, 40},
         defaults.maximumSize(), defaults.baseSize(), 0},
        {ui.groupToolBar, "toolBar", Qt::TopToolBarArea, defaults.isMovable(), defaults.isFloatable(),
         defaults.iconSize(), defaults.minimumSize(), defaults.maximumSize(), defaults.baseSize(), 0},
    };
    for (const auto& r : rows) {
        // Names the toolbar in a failure message. The window title could not do that, because six
        // of the rows share the title "toolBar".
        SCOPED_TRACE(qPrintable(r.bar->objectName()));
        EXPECT_EQ(r.bar->windowTitle(), QString::fromLatin1(r.title));
        EXPECT_EQ(r.bar->allowedAreas(), r.allowed);
        EXPECT_EQ(r.bar->isMovable(), r.movable);
        EXPECT_EQ(r.bar->isFloatable(), r.floatable);
        EXPECT_EQ(r.bar->iconSize(), r.icon);
        EXPECT_EQ(r.bar->minimumSize(), r.minimum);
        EXPECT_EQ(r.bar->maximumSize(), r.maximum);
        EXPECT_EQ(r.bar->baseSize(), r.base);
        // The toolbars may change the size of the font but not its family. A row with 13 demands
        // 13 points, while a row with 0 demands whatever the application font has.
        EXPECT_EQ(r.bar->font().pointSize(), r.pointSize ? r.pointSize : QApplication::font().pointSize());
        EXPECT_EQ(r.bar->font().family(), QApplication::font().family());
    }
    EXPECT_EQ(ui.mainToolBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    EXPECT_EQ(ui.projectBar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_EQ(ui.projectBar->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(ui.taskToolBar->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(ui.groupToolBar->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    EXPECT_EQ(w.toolBarArea(ui.taskToolBar), Qt::BottomToolBarArea);
}

TEST_F(Toolbars, MainToolbarHoldsItsFifteenItemsInOrder)
{
    VexoraQT& w = build();
    const Ui_VexoraQTClass& ui = w.ui;
    const QList<QAction*> items = ui.mainToolBar->actions();
    // Fatal, because the loop below indexes items up to 14 and must not run past a shorter list.
    ASSERT_EQ(items.size(), 15);
    // A nullptr marks a slot whose action has no name to compare with: 2 and 7 are separators, 13
    // is the spacer. The other twelve must be the very same QAction objects, not just actions with
    // equal texts.
    QAction* const expected[] = {ui.actionImportImages, w.inputImagesTBAction, nullptr, ui.actionPresets,
                                 w.stitchTBAction, ui.menuBearbeiten->menuAction(), ui.actionRender, nullptr,
                                 ui.actionScalePano, ui.menuOptimize->menuAction(), ui.actionHotspots,
                                 w.saveTBAction, ui.actionPrintPanorama, nullptr, ui.actionImgManage2};
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        if (expected[i]) {
            EXPECT_EQ(items[i], expected[i]);
        } else if (i == 13) { // the spacer that pushes the image-manager button to the right
            // The spacer is an ordinary widget that the toolbar wraps in an action of its own, so
            // it has to be reached through that action. Its expanding policy makes it take up the
            // free width.
            QWidget* spacer = ui.mainToolBar->widgetForAction(items[i]);
            ASSERT_NE(spacer, nullptr);
            EXPECT_EQ(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        } else {
            EXPECT_TRUE(items[i]->isSeparator());
        }
    }
    // With InstantPopup a press opens the menu at once and the button's own action is not
    // triggered. In another mode the button would need a long press or a separate arrow to reach
    // the menu.
    for (QAction* popup : {w.inputImagesTBAction, w.stitchTBAction, ui.menuBearbeiten->menuAction(),
                           ui.menuOptimize->menuAction(), w.saveTBAction}) {
        QToolButton* button = buttonFor(ui.mainToolBar, popup);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->popupMode(), QToolButton::InstantPopup) << qPrintable(popup->text());
    }
    EXPECT_EQ(w.editMenuButton, buttonFor(ui.mainToolBar, ui.menuBearbeiten->menuAction()));
    EXPECT_EQ(w.stitchTBAction->text(), "Ausrichten");
    EXPECT_EQ(w.stitchTBAction->toolTip(), "Bilder ausrichten");
    EXPECT_EQ(w.stitchTBAction->statusTip(), "4. Schritt: Bilder ausrichten und angleichen");
    EXPECT_EQ(w.stitchTBAction->font().weight(), 75);
    EXPECT_EQ(w.stitchTBAction->font().pointSize(), 13);
    // QList compares element by element, so this fixes the order of the entries as well as their
    // identity.
    EXPECT_EQ(w.stitchPopup->actions(), (QList<QAction*>{ui.actionStitchPartial, ui.actionStitch360}));
    EXPECT_EQ(w.saveTBAction->text(), "Speichern");
    EXPECT_EQ(w.saveTBAction->toolTip(), "Panorama speichern");
    // Checked entry by entry rather than as one list, since the separator in the third place has
    // no name to compare with.
    const QList<QAction*> save = w.savePopup->actions();
    ASSERT_EQ(save.size(), 4);
    EXPECT_EQ(save[0], ui.actionSaveAsImage);
    EXPECT_EQ(save[1], ui.actionSaveAsFlash);
    EXPECT_TRUE(save[2]->isSeparator());
    EXPECT_EQ(save[3], ui.actionSaveProjectAs);
    EXPECT_EQ(w.inputImagesTBAction->iconText(), "Einzelbilder");
    EXPECT_EQ(w.inputImagesTBAction->toolTip(), "Einzelbilder bearbeiten");
    EXPECT_EQ(w.inputImagesTBAction->statusTip(), "2. Schritt: Einzelbilder anordnen, drehen, vorbereiten...");
}

// The pop-up is a second QMenu filled with the same QAction objects as the menu bar's menu.
// Sharing the actions keeps state, texts and handlers in step; copies would have to be updated
// separately.
TEST_F(Toolbars, InputImagesPopupHoldsTheMenusOwnActions)
{
    VexoraQT& w = build();
    QMenu* popup = w.inputImagesTBAction->menu();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup, w.ui.menuInputImages);
    const QList<QAction*> own = w.ui.menuInputImages->actions();
    ASSERT_EQ(popup->actions(), own);
    // A change made through the menu's action must show in the pop-up at the same position. The
    // action is enabled again afterwards.
    w.ui.actionRotate90->setEnabled(false);
    EXPECT_FALSE(popup->actions().at(own.indexOf(w.ui.actionRotate90))->isEnabled());
    w.ui.actionRotate90->setEnabled(true);
}

// Closes the pop-up menu as soon as it is up; counts the menus it saw.
void closePopupWhenShown(int* seen)
{
    // A zero timer fires when an event loop next runs. Opening the menu starts a nested loop, so
    // the callback runs while the menu is up and closes it; without that the click would never
    // return. The counter is held by pointer and must outlive the timer.
    QTimer::singleShot(0, [seen] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ++*seen;
            popup->close();
        }
    });
}

// Checks both behaviours of one button: with a menu set, a click opens the menu and triggers
// nothing; without one, the same click triggers the action.
TEST_F(Toolbars, StitchButtonOpensItsMenuOrTriggersWithoutOne)
{
    VexoraQT& w = build();
    w.show();
    // The click needs a button that is visible and laid out, so the test waits until the window is
    // really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QToolButton* button = buttonFor(w.ui.mainToolBar, w.stitchTBAction);
    ASSERT_NE(button, nullptr);
    w.stitchTBAction->setMenu(w.stitchPopup); // as for a single-row project with images
    w.stitchTBAction->setEnabled(true);
    QSignalSpy triggered(w.stitchTBAction, &QAction::triggered);
    QSignalSpy shown(w.stitchPopup, &QMenu::aboutToShow);
    int popups = 0;
    // Has to be queued before the click, because the click blocks until the menu is closed.
    closePopupWhenShown(&popups);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(triggered.count(), 0);

    // Without a menu the InstantPopup mode has nothing to open and the button acts as a plain one.
    // The spies go on counting from before: triggered rises from 0 to 1, and shown stays at the 1
    // of the first click.
    w.stitchTBAction->setMenu(nullptr); // multi-row projects and documents
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(shown.count(), 1);
}

TEST_F(Toolbars, ViewWidgetsAndTheirFaces)
{
    VexoraQT& w = build();
    ASSERT_EQ(w.viewComboBox->count(), 21);
    const char* const zooms[] = {"Originalgröße", "Optimale Höhe", "Übersicht", "1:12", "1:11", "1:10", "1:9",
                                 "1:8", "1:7", "1:6", "1:5", "1:4", "1:3", "1:2", "1:1", "2:1", "3:1",
                                 "4:1", "5:1", "6:1", "7:1"};
    // Three named views come first, then eighteen ratios: twelve from 1:12 to 1:1 and six from 2:1
    // to 7:1, which makes the 21 items.
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(w.viewComboBox->itemText(i), QString::fromUtf8(zooms[i])) << i;
        EXPECT_TRUE(w.viewComboBox->itemIcon(i).isNull());
    }
    EXPECT_EQ(w.viewComboBox->toolTip(), "Ansicht");
    EXPECT_EQ(w.viewSlider->minimum(), 32);
    EXPECT_EQ(w.viewSlider->maximum(), 512);
    EXPECT_EQ(w.viewSlider->maximumWidth(), 256);
    const QList<QAction*> view = w.ui.viewToolBar->actions();
    ASSERT_EQ(view.size(), 8);
    // The two slices, positions 0 to 3 and 4 to 7, together cover the eight actions in order.
    EXPECT_EQ(view.mid(0, 4), (QList<QAction*>{w.viewLabelAction, w.viewComboAction, w.viewSliderAction, w.ui.actionZoomIn}));
    EXPECT_EQ(view.mid(4), (QList<QAction*>{w.ui.actionZoomOut, w.ui.actionZoomOriginal, w.ui.actionOverview,
                                             w.ui.actionShowImgNumbers}));
    // Each mode is entered twice, so the switch is tested in both directions and not just from the
    // state the window starts in.
    for (bool thumbnails : {true, false, true, false}) {
        w.updateViewToolbar(thumbnails);
        // The slider and the combo box stand in for each other: exactly one is visible. Their
        // actions are asked, not the widgets, because a toolbar hides a widget through its action
        // and the window is not shown in this test.
        EXPECT_NE(w.viewSliderAction->isVisible(), w.viewComboAction->isVisible()) << thumbnails;
        EXPECT_EQ(w.viewSliderAction->isVisible(), thumbnails);
        EXPECT_TRUE(w.ui.actionShowImgNumbers->isVisible());
    }
}

TEST_F(Toolbars, TaskBoxListsTheThreeKindsWithTwoSizesOfIcon)
{
    VexoraQT& w = build();
    QComboBox* box = w.taskComboBox;
    ASSERT_EQ(box->count(), 3);
    const char* const texts[] = {"Mehrreihiges Panorama erstellen", "Einreihiges Panorama erstellen",
                                 "Dokument zusammenfügen"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(box->itemText(i), QString::fromUtf8(texts[i]));
        // An icon can hold several pictures. Both sizes must be there, the larger being the one
        // the box's icon size asks for.
        const QList<QSize> sizes = box->itemIcon(i).availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(32, 16)));
        EXPECT_TRUE(sizes.contains(QSize(64, 32)));
    }
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(box->iconSize(), QSize(64, 32));
    EXPECT_EQ(box->minimumHeight(), 48);
    EXPECT_TRUE(box->styleSheet().contains(":/treeBranch/BMPS/png/upDown.png"));
    // A style sheet that names a missing picture raises no error in the widget, so the resource is
    // loaded here to prove that the path exists.
    EXPECT_FALSE(QImage(":/treeBranch/BMPS/png/upDown.png").isNull());
    EXPECT_EQ(w.taskLabel->text(), "Aufgabe:");
    EXPECT_EQ(w.taskLabel->margin(), 8);
    // value() gives nullptr when the list is too short, so a missing item fails the comparison
    // instead of stopping the program, as at() could.
    EXPECT_EQ(w.ui.taskToolBar->widgetForAction(w.ui.taskToolBar->actions().value(0)), w.taskLabel);
    EXPECT_EQ(w.ui.taskToolBar->widgetForAction(w.ui.taskToolBar->actions().value(1)), box);

    // Counted as a difference, since building the window may already have made requests. The box
    // stands at 0 and moves to 1; setting the index it already has would send no signal.
    const int before = w.modeRequests;
    box->setCurrentIndex(1);
    EXPECT_EQ(w.modeRequests, before + 1);
}

// The small toolbars live in a QMainWindow that is itself a child of the group toolbar. The test
// checks this nesting first, and then, with the window shown, where the layout really puts the
// bars.
TEST_F(Toolbars, GroupWindowHoldsTheSmallToolbarsAboveTheMainOne)
{
    VexoraQT& w = build();
    const Ui_VexoraQTClass& ui = w.ui;
    auto* group = qobject_cast<QMainWindow*>(ui.projectBar->parentWidget());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->parentWidget(), ui.groupToolBar);
    // A QMainWindow is normally a window of its own; here it must be embedded as a plain child
    // widget.
    EXPECT_FALSE(group->isWindow());
    EXPECT_EQ(group->minimumWidth(), 270);
    // Equal minimum and maximum fix the height at 62, which is two rows of toolbars at their
    // maximum height of 31. The break before the view toolbar starts the second row.
    EXPECT_EQ(group->minimumHeight(), 62);
    EXPECT_EQ(group->maximumHeight(), 62);
    EXPECT_EQ(group->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(ui.arrangeToolBar->parentWidget(), group);
    EXPECT_EQ(ui.viewToolBar->parentWidget(), group);
    EXPECT_EQ(group->toolBarBreak(ui.viewToolBar), true);
    EXPECT_EQ(group->toolBarBreak(ui.arrangeToolBar), false);
    EXPECT_EQ(ui.projectBar->actions().size(), 6);
    EXPECT_EQ(ui.arrangeToolBar->actions(), (QList<QAction*>{ui.actionReverseOrder, ui.actionRotate90,
                                                            ui.actionRotate180, ui.actionRotate270}));
    EXPECT_EQ(w.toolBarArea(ui.groupToolBar), Qt::TopToolBarArea);
    EXPECT_EQ(w.toolBarArea(ui.thumbnailToolBar), Qt::TopToolBarArea);
    EXPECT_EQ(w.toolBarArea(ui.mainToolBar), Qt::TopToolBarArea);
    EXPECT_TRUE(w.toolBarBreak(ui.mainToolBar));
    EXPECT_EQ(w.overviewThumb->parentWidget(), ui.thumbnailToolBar);
    EXPECT_EQ(w.overviewThumb->minimumSize(), QSize(480, 64));
    EXPECT_EQ(w.overviewThumb->toolTip(), QString::fromUtf8("Übersicht"));
    EXPECT_TRUE(ui.mainToolBar->styleSheet().contains("padding-left: 8"));
    // Compared character by character, so even a change of spaces in the style sheet shows up
    // here.
    for (QToolBar* bar : {ui.arrangeToolBar, ui.projectBar, ui.viewToolBar})
        EXPECT_EQ(bar->styleSheet(), "QToolBar QToolButton{ padding-left: 3; padding-right: 3; padding-top: 4; "
                                     "padding-bottom: 4;   }");

    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // First line: the group, then the overview; the main toolbar on the line below.
    const QRect groupRect = ui.groupToolBar->geometry(), thumbRect = ui.thumbnailToolBar->geometry();
    // The rectangles are read after the window is exposed, as the layout has not placed the bars
    // before that. All are in the main window's coordinates and can be compared directly.
    const QRect mainRect = ui.mainToolBar->geometry();
    EXPECT_LT(groupRect.left(), thumbRect.left());
    EXPECT_EQ(groupRect.top(), thumbRect.top());
    // QRect::bottom() is top + height - 1. A group at y 0 with height 62 has bottom 61, and a main
    // toolbar directly below it starts at 62.
    EXPECT_GE(mainRect.top(), groupRect.bottom());
    EXPECT_GT(ui.taskToolBar->geometry().top(), mainRect.bottom());
}

TEST_F(Toolbars, ImageManagerButtonKeepsToTheRightEnd)
{
    VexoraQT& w = build();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QToolButton* button = buttonFor(w.ui.mainToolBar, w.ui.actionImgManage2);
    ASSERT_NE(button, nullptr);
    // The buttons as the control state leaves them without a document: only the stitch, edit
    // and save buttons show their texts.
    for (QAction* a : {w.inputImagesTBAction, w.ui.actionPresets, w.ui.actionImportImages, w.ui.actionRender,
                       w.ui.actionScalePano, w.ui.menuOptimize->menuAction(), w.ui.actionHotspots,
                       w.ui.actionPrintPanorama})
        VexoraQT::setTBTextVisible(a, false);
    // A narrow and a wide window: the free space differs by 600 pixels, and the spacer has to
    // absorb it in both.
    for (int width : {1000, 1600}) {
        w.resize(width, 700);
        QApplication::processEvents();
        QTest::qWait(0);
        const int barRight = w.ui.mainToolBar->width();
        // QRect::right() is left + width - 1, so the 1 gives the true edge. A button at 970 with
        // width 26 ends at 996; in a bar 1000 wide that leaves a gap of 4, which passes.
        const int buttonRight = button->geometry().right() + 1;
        // A toolbar that is too narrow hides the buttons that do not fit, so visibility is checked
        // along with the position.
        EXPECT_TRUE(button->isVisible()) << width;
        EXPECT_LE(barRight - buttonRight, 8) << "width " << width;
        EXPECT_GE(barRight - buttonRight, 0) << "width " << width;
    }
}

// Each tool button draws its icon: its picture is not one flat colour.
TEST_F(Toolbars, EveryMainToolbarButtonDrawsItsIcon)
{
    VexoraQT& w = build();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    int buttons = 0;
    for (QAction* a : w.ui.mainToolBar->actions()) {
        auto* button = qobject_cast<QToolButton*>(w.ui.mainToolBar->widgetForAction(a));
        // Separators and the spacer are no tool buttons and are skipped.
        if (!button)
            continue;
        ++buttons;
        EXPECT_FALSE(button->icon().isNull()) << qPrintable(a->text());
        const QImage picture = button->grab().toImage();
        std::set<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                colours.insert(picture.pixel(x, y));
        // Two colours could be just a background and a frame, so a drawn icon must bring at least
        // a third.
        EXPECT_GT(colours.size(), 2u) << qPrintable(a->text());
    }
    // Fifteen items less two separators and the spacer. This also keeps the test from passing when
    // the loop finds no buttons at all.
    EXPECT_EQ(buttons, 12);
}

} // namespace
