// The toolbox window on its own: form, panels, choice of the visible page, visibility, Escape
// and the colour swatch.
#include "tests/app/toolbox/toolbox_fixture.h"

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QSet>
#include <QSignalSpy>

namespace vxtest {
namespace {

// Panels that log what the window asks of them.
struct LoggingFocal : ToolboxFocal {
    // Borrowed, not owned: the vector belongs to the test, and the panel only appends to it.
    std::vector<std::string>* log;
    LoggingFocal(QWidget* w, std::vector<std::string>* l) : ToolboxFocal(w), log(l) {}
    // None of the three overrides calls the base class, so they replace the panel's own work. A
    // log entry proves that the window made the call, not that the panel did anything.
    void onInit() override { log->push_back("onInit"); }
    void formUpdate(cbl::PanoramaProject*) override { log->push_back("formUpdate"); }
    void onShow() override { log->push_back("onShow"); }
};

// The same device for the hotspot panel, with prefixed entries so that a log line names its
// source. The panel's own show and hide work is replaced here too.
struct LoggingHotspots : ToolboxHotspots {
    std::vector<std::string>* log;
    LoggingHotspots(QWidget* w, std::vector<std::string>* l) : ToolboxHotspots(w), log(l) {}
    void onShow() override { log->push_back("hotspots.onShow"); }
    void onHide() override { log->push_back("hotspots.onHide"); }
};

// The order here is the expected order of the pages in the main layout, because index i is
// compared with layout item i. A new panel has to be inserted at its page position, not appended.
// The pointers are read at the moment of the call, so a list taken before a panel is replaced
// would be stale.
std::vector<ToolboxBase*> panelsInPageOrder(const ToolboxDialog& t)
{
    return {t.focalTool,   t.blendTool,    t.alignTool,  t.alignMrTool,  t.hotspotsTool, t.exposureTool,
            t.detailsTool, t.renderTool,   t.horizonTool, t.graphicsTool, t.gridAlignTool};
}

TEST(ToolboxWindow, BuildsElevenPanelsInPageOrderWithTheDetailsPanelCurrent)
{
    ToolboxDialog t;
    const std::vector<ToolboxBase*> panels = panelsInPageOrder(t);
    // An assertion rather than an expectation: with fewer items, itemAt(i) below would return null
    // and the loop would crash instead of failing.
    ASSERT_EQ(t.ui.mainLayout->count(), 11);
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(panels[size_t(i)], nullptr);
        // parentWidget is a field of the panel, separate from Qt's parent(). The next line
        // requires parent() to be null, so Qt's child deletion does not free the panels and the
        // dialog has to do it. Only the page widgets belong to the dialog's widget tree.
        EXPECT_EQ(panels[size_t(i)]->parentWidget, &t);
        EXPECT_EQ(panels[size_t(i)]->parent(), nullptr);
        EXPECT_EQ(t.ui.mainLayout->itemAt(i)->widget(), panels[size_t(i)]->getWidget());
        EXPECT_EQ(panels[size_t(i)]->getWidget()->window(), &t);
        // The dialog is never shown in this test, so isVisible() would be false for every page.
        // isVisibleTo() tells whether the page would appear once the dialog does.
        EXPECT_EQ(panels[size_t(i)]->getWidget()->isVisibleTo(&t), panels[size_t(i)] == t.detailsTool);
    }
    EXPECT_EQ(t.currentTool, t.detailsTool);
    EXPECT_TRUE(t.detailed);
    EXPECT_EQ(t.mode, cbl::editNone);
    EXPECT_EQ(t.action, taNone);
    EXPECT_FALSE(t.showPending);
    EXPECT_FALSE(t.hidePending);
    EXPECT_FALSE(t.focalTool->stitchPending);
    EXPECT_EQ(t.objectName(), "ToolboxDialog");
    EXPECT_EQ(t.windowTitle(), "Werkzeuge");
    const Qt::WindowFlags f = t.windowFlags();
    // The window type is a value spread over several bits, so it is masked and compared whole. The
    // hints below are single bits and can be tested one by one.
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(f & Qt::WindowTitleHint);
    EXPECT_TRUE(f & Qt::CustomizeWindowHint);
    EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
}

TEST(ToolboxWindow, ButtonsCarryTheirTextsTipsAndTabOrder)
{
    ToolboxDialog t;
    struct Case {
        QPushButton* button;
        const char* name;
        QString text, tip;
    };
    // The rows stand in tab order: each button must be followed in the focus chain by the button
    // of the next row. Reordering the rows therefore changes what is tested. The last row has no
    // successor to check.
    const Case cases[] = {
        {t.ui.prevButton, "prevButton", "<<", "Vorheriges Bild/Vorherige Überlappung"},
        {t.ui.nextButton, "nextButton", ">>", "Nächstes Bild/Nächste Überlappung"},
        {t.ui.LoadButton, "LoadButton", "", "Einstellung laden"},
        {t.ui.SaveButton, "SaveButton", "", "Diese Einstellung speichern"},
        {t.ui.ResetButton, "ResetButton", "Zurücksetzen", ""},
        {t.ui.CancelButton, "CancelButton", "Abbrechen", ""},
        {t.ui.ReadyButton, "ReadyButton", "Fertig!", ""},
        {t.ui.OkButton, "OkButton", "Ok", ""},
        {t.ui.detailsButton, "detailsButton", "Auf-/Zuklappen", "Fenster auf-/zuklappen"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.button->objectName(), c.name);
        // Looking the button up by name must lead back to the same object, which would fail if an
        // earlier child carried the same name.
        EXPECT_EQ(t.findChild<QPushButton*>(c.name), c.button);
        EXPECT_EQ(c.button->text(), c.text);
        EXPECT_EQ(c.button->toolTip(), c.tip);
        EXPECT_EQ(c.button->statusTip(), c.tip);
        if (i + 1 < std::size(cases)) {
            EXPECT_EQ(c.button->nextInFocusChain(), cases[i + 1].button);
        }
    }
    for (QPushButton* b : {t.ui.ReadyButton, t.ui.OkButton}) {
        EXPECT_TRUE(b->font().bold());
        // 75 is QFont::Bold on the 0 to 99 weight scale. bold() alone would also accept other
        // heavy weights.
        EXPECT_EQ(b->font().weight(), 75);
    }
    // A dialog keeps one default button: the last one marked.
    EXPECT_TRUE(t.ui.OkButton->isDefault());
    // Push buttons in a QDialog are autoDefault unless told otherwise, and a focused one would
    // then take the Enter key. These two must stay out of that.
    EXPECT_FALSE(t.ui.ResetButton->autoDefault());
    EXPECT_FALSE(t.ui.CancelButton->autoDefault());
    EXPECT_TRUE(t.ui.LoadButton->isFlat());
    EXPECT_FALSE(t.ui.LoadButton->icon().isNull());
    EXPECT_FALSE(t.ui.SaveButton->icon().isNull());
}

TEST(ToolboxWindow, DestructionDeletesEveryPanel)
{
    auto* t = new ToolboxDialog;
    int destroyed = 0;
    // The connections have no receiver object and the lambda captures the counter by reference, so
    // the counter has to outlive the dialog. It does, since the dialog is deleted explicitly
    // before the test returns.
    for (ToolboxBase* p : panelsInPageOrder(*t))
        QObject::connect(p, &QObject::destroyed, [&] { ++destroyed; });
    delete t;
    EXPECT_EQ(destroyed, 11);
}

// The exposure panel's white-balance page lives outside the tab widget while a project without
// it is shown; it dies exactly once either way.
TEST(ToolboxWindow, ExposurePanelFreesItsWhiteBalancePageOnceWhereverItIs)
{
    // With 0 as the project's third argument the page is taken out of the tab widget and indexOf
    // gives -1; with 2 it sits at index 1. Outside the tab widget the page cannot rely on that
    // widget to delete it, hence both runs.
    for (bool removed : {true, false}) {
        SCOPED_TRACE(removed);
        cbl::PanoramaProject project(L"t", 1, removed ? 0 : 2);
        // QPointer turns null when its object is deleted. It is declared outside the inner block
        // so that it can still be asked after the dialog is gone.
        QPointer<QWidget> page;
        {
            ToolboxDialog t;
            page = t.exposureTool->whiteBalanceTab;
            ASSERT_FALSE(page.isNull());
            t.exposureTool->formUpdate(&project);
            EXPECT_EQ(t.exposureTool->ui.tabWidget->indexOf(page), removed ? -1 : 1);
        }
        EXPECT_TRUE(page.isNull());
    }
}

TEST(ToolboxWindow, NoPanelHidesEveryPageAndNarrowsTheWindow)
{
    ToolboxDialog t;
    // Starting from a wide panel makes the narrowing visible: the limit must fall from at least
    // 460 to exactly 367, and the help text from 450 to 356.
    t.setCurrentTool(t.focalTool);
    // At least the wide panels' width; more where the page's texts need it.
    EXPECT_GE(t.maximumWidth(), 460);
    // Reads the page's own minimum, so the check still holds where a font makes the texts wider
    // than 460.
    EXPECT_GE(t.maximumWidth(), t.focalTool->getWidget()->minimumSizeHint().width());
    // The banner spans the window.
    EXPECT_EQ(t.ui.bannerWidget->minimumWidth(), t.maximumWidth());
    EXPECT_EQ(t.ui.backgroundLabel->minimumWidth(), t.maximumWidth());
    EXPECT_EQ(t.ui.Desc->minimumWidth(), 450);
    EXPECT_EQ(t.ui.Desc->maximumWidth(), 450);
    t.setCurrentTool(nullptr);
    EXPECT_EQ(t.currentTool, nullptr);
    for (ToolboxBase* p : panelsInPageOrder(t))
        EXPECT_FALSE(p->getWidget()->isVisibleTo(&t));
    EXPECT_EQ(t.maximumWidth(), 367);
    EXPECT_EQ(t.ui.bannerWidget->minimumWidth(), 367);
    EXPECT_EQ(t.ui.backgroundLabel->minimumWidth(), 367);
    EXPECT_EQ(t.ui.Desc->minimumWidth(), 356);
    EXPECT_EQ(t.ui.Desc->maximumWidth(), 356);
}

TEST(ToolboxWindow, UpdateColorButtonFramesTheColourInDarkGrey)
{
    QPushButton button;
    // The icon size is set before the call and matches the size requested below, so the pixels can
    // be read one to one without scaling.
    button.setIconSize(QSize(21, 15));
    ToolboxDialog::UpdateColorButton(&button, QColor(200, 30, 90));
    const QImage icon = button.icon().pixmap(QSize(21, 15)).toImage();
    ASSERT_EQ(icon.size(), QSize(21, 15));
    EXPECT_EQ(icon.pixelColor(10, 7).rgb(), QColor(200, 30, 90).rgb());
    // The pixel diagonally next to the corner already has the fill colour, so the frame is one
    // pixel thick there. The loop below then checks the four corners and the middle of each side,
    // with x running 0 to 20 and y 0 to 14.
    EXPECT_EQ(icon.pixelColor(1, 1).rgb(), QColor(200, 30, 90).rgb());
    for (QPoint p : {QPoint(0, 0), QPoint(20, 0), QPoint(0, 14), QPoint(20, 14), QPoint(10, 0), QPoint(0, 7),
                     QPoint(20, 7), QPoint(10, 14)})
        EXPECT_EQ(icon.pixelColor(p).rgb(), QColor(48, 48, 48).rgb()) << p.x() << "," << p.y();
}

TEST(ToolboxWindow, BannerShowsItsGradientAndWhiteHelpText)
{
    ToolboxDialog t;
    t.ui.Desc->setText("Hilfe zum Werkzeug");
    t.show();
    const QImage banner = t.ui.bannerWidget->grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < banner.height(); ++y)
        for (int x = 0; x < banner.width(); ++x)
            colours.insert(banner.pixel(x, y));
    // A flat fill would give a handful of colours at most. Counting distinct ones proves a
    // gradient without fixing its exact shades.
    EXPECT_GE(colours.size(), 16);
    const QImage desc = t.ui.Desc->grab().toImage();
    bool white = false;
    // Both loop conditions test the flag, so the search ends at the first white pixel. The mask
    // drops the alpha byte. One fully white pixel is enough, since the edges of glyphs are blended
    // with the background.
    for (int y = 0; y < desc.height() && !white; ++y)
        for (int x = 0; x < desc.width() && !white; ++x)
            white = (desc.pixel(x, y) & 0xffffff) == 0xffffff;
    EXPECT_TRUE(white);
    t.hide();
}

// ---- With the main window ----

TEST_F(ToolboxTest, ChoosingTheFocalPanelInitialisesItAndRefreshesOnlyWithADocument)
{
    std::vector<std::string> log;
    // The panel is deselected before it is deleted, so the window does not keep a current tool
    // that points to freed memory.
    Toolbox->setCurrentTool(nullptr);
    delete Toolbox->focalTool;
    auto* focal = new LoggingFocal(Toolbox, &log);
    // The replacement gets its page by hand, and the widget must exist before setupForm() builds
    // the form in it. Storing the panel in focalTool afterwards makes it one of the window's own
    // panels.
    focal->widget = new QWidget(Toolbox);
    focal->setupForm();
    Toolbox->focalTool = focal;
    Toolbox->setCurrentTool(focal);
    // No document window is open yet, so there is no project to refresh from and formUpdate must
    // be missing.
    EXPECT_EQ(log, (std::vector<std::string>{"onInit"}));
    log.clear();
    openWindow(0);
    // A full deselect and select gives one more choice of the same panel. onInit is expected
    // again, so it runs per choice and not once per panel; an override must bear being repeated.
    Toolbox->setCurrentTool(nullptr);
    Toolbox->setCurrentTool(focal);
    EXPECT_EQ(log, (std::vector<std::string>{"onInit", "formUpdate"}));
    EXPECT_TRUE(focal->widget->isVisibleTo(Toolbox));
}

TEST_F(ToolboxTest, ShowAndHideRunOncePerChange)
{
    MDIChildWin* w = openWindow(0);
    addImage(w->project->document, 100, 80);
    w->project->options.panoConfig.focalLength = 24;
    // Set to true beforehand so that the reset done by showing the window can be seen.
    cbl::globalConfig.horizontalMoveOnly = true;
    Toolbox->show();
    EXPECT_TRUE(w->controlsDisabled);
    EXPECT_FALSE(cbl::globalConfig.horizontalMoveOnly);
    w->project->options.panoConfig.focalLength = 50;
    // Cleared by hand: if the second show() were handled again, the flag would turn true and give
    // it away. The hide part below uses the same trick the other way round.
    w->controlsDisabled = false;
    Toolbox->show(); // already shown: no second show handling, no new snapshot
    EXPECT_FALSE(w->controlsDisabled);
    EXPECT_FALSE(Toolbox->showPending);
    Toolbox->hide();
    EXPECT_FALSE(w->controlsDisabled);
    w->controlsDisabled = true;
    Toolbox->hide();
    EXPECT_TRUE(w->controlsDisabled); // EnableAll ran only at the first hide
    // The snapshot of the first show is what Cancel puts back.
    Toolbox->mode = cbl::editPresets;
    // The window was hidden in between, so this show takes a new snapshot, and it holds 50. The 70
    // written next is an edit that Cancel undoes; the result is 50, not the 24 of the very first
    // show.
    Toolbox->show();
    w->project->options.panoConfig.focalLength = 70;
    Toolbox->on_CancelButton_clicked();
    EXPECT_EQ(w->project->options.panoConfig.focalLength, 50);
}

TEST_F(ToolboxTest, HidingInTheHotspotActionTellsTheHotspotPanelTwice)
{
    std::vector<std::string> log;
    Toolbox->setCurrentTool(nullptr);
    delete Toolbox->hotspotsTool;
    Toolbox->hotspotsTool = new LoggingHotspots(Toolbox, &log);
    MDIChildWin* w = openWindow(0);
    addImage(w->project->document, 100, 80);
    Toolbox->SetMode(cbl::editHotspots, taHotspots);
    // If another panel were current, the logs below would say nothing about this one, so the test
    // stops here.
    ASSERT_EQ(Toolbox->currentTool, Toolbox->hotspotsTool);
    Toolbox->show();
    EXPECT_EQ(log, (std::vector<std::string>{"hotspots.onShow"}));
    log.clear();
    Toolbox->hide();
    // A single hide() reaches the panel twice, so whatever onHide does must be harmless when
    // repeated.
    EXPECT_EQ(log, (std::vector<std::string>{"hotspots.onHide", "hotspots.onHide"}));
}

TEST_F(ToolboxTest, ShownBesideTheMainWindowExceptInThePresetsMode)
{
    MDIChildWin* w = openWindow(0);
    main->move(100, 100);
    main->resize(900, 600);
    // The expected position is computed from this geometry, so the test stops if the platform did
    // not grant it.
    ASSERT_EQ(main->x(), 100);
    ASSERT_EQ(main->width(), 900);
    Toolbox->move(5, 77);
    Toolbox->show();
    EXPECT_EQ(Toolbox->x(), 800 - Toolbox->width() / 2); // 100 + 900 / 9 + 1800 / 3 - w / 2
    EXPECT_EQ(Toolbox->y(), 77);
    Toolbox->hide();
    // The exception follows the mode of the project's editor; the toolbox's own mode is not
    // touched in this test. The window is moved back first because the earlier show changed its x.
    w->project->editor->mode = cbl::editPresets;
    Toolbox->move(5, 77);
    Toolbox->show();
    EXPECT_EQ(Toolbox->pos(), QPoint(5, 77));
}

TEST_F(ToolboxTest, EscapeCancelsOnlyTheModesThatCanBeCancelled)
{
    MDIChildWin* w = openWindow(0);
    addImage(w->project->document, 100, 80);
    w->project->editor->mode = cbl::editGraphics;
    Toolbox->SetMode(cbl::editGraphics, taStitch);
    Toolbox->show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key synchronously, so the visibility can be checked at once and the
    // same event object used again.
    QCoreApplication::sendEvent(Toolbox, &escape);
    EXPECT_TRUE(Toolbox->isVisible());
    Toolbox->SetMode(cbl::editPresets, taStitch);
    QCoreApplication::sendEvent(Toolbox, &escape);
    EXPECT_FALSE(Toolbox->isVisible());
}

TEST_F(ToolboxTest, WithoutADocumentShowDisablesNothingAndEscapeKeepsTheWindow)
{
    Toolbox->SetMode(cbl::editPresets, taStitch);
    EXPECT_EQ(Toolbox->mode, cbl::editNone); // no document window: nothing changes
    Toolbox->show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(Toolbox, &escape);
    EXPECT_TRUE(Toolbox->isVisible());
    // The Cancel button closes the window even here, where Escape was ignored, so the mode check
    // belongs to the key handling and not to cancelling.
    Toolbox->on_CancelButton_clicked();
    EXPECT_FALSE(Toolbox->isVisible());
}

// An orientation edit waits 700 ms; the panel may be gone by then.
TEST(ToolboxWindow, PendingAlignmentEditsDieWithThePanel)
{
    {
        // The inner block destroys the dialog while both edits are still waiting to be applied.
        ToolboxDialog t;
        t.alignMrTool->mrYawEdit->setValue(5);
        t.alignMrTool->mrPitchEdit->setValue(-5);
    }
    // A delayed call that outlived the panel would run during this wait and touch freed objects.
    // The test can only fail by crashing, so there is no value to compare.
    waitPastApplyDelay();
    SUCCEED();
}

} // namespace
} // namespace vxtest
