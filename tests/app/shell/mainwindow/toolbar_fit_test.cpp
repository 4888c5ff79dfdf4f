// The main toolbar on a 1366 pixel wide screen: in German, English and French every one of its
// buttons is on the bar, with the texts shown after a panorama was aligned (the most of them),
// and none is left behind the overflow button.
#include "tests/app/shell/mainwindow/main_window_language_fixture.h"

#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

using ToolbarFit = MainWindowLanguageTest;

TEST_F(ToolbarFit, EveryMainToolbarButtonIsShownAt1366PixelsInEachLanguage)
{
    for (const char* locale : {"de-DE", "en-US", "fr-FR"}) {
        SCOPED_TRACE(locale);
        window.reset();
        PanoMain = nullptr; // the window built next must not see the one gone
        choose(locale);
        VexoraQT& w = build();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // The test screen is smaller: the width is set after the window placed itself.
        w.resize(1366, 740);
        // As after an alignment: the later steps' buttons show their texts.
        for (QAction* a : {w.inputImagesTBAction, w.ui.actionPresets, w.ui.actionImportImages})
            VexoraQT::setTBTextVisible(a, false);
        for (QAction* a : {w.ui.actionRender, w.ui.actionScalePano, w.ui.menuOptimize->menuAction(),
                           w.ui.actionHotspots, w.ui.actionPrintPanorama})
            VexoraQT::setTBTextVisible(a, true);
        QToolBar* bar = w.ui.mainToolBar;
        bar->updateGeometry();
        QApplication::processEvents();
        QTest::qWait(0);
        for (QAction* a : bar->actions()) {
            QWidget* button = bar->widgetForAction(a);
            if (!button || a->isSeparator() || !a->isVisible())
                continue;
            EXPECT_TRUE(button->isVisible()) << qPrintable(a->text()) << " is behind the overflow button";
            EXPECT_LE(button->geometry().right(), bar->width()) << qPrintable(a->text());
        }
        auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        ASSERT_NE(overflow, nullptr);
        EXPECT_FALSE(overflow->isVisible());
        EXPECT_TRUE(bar->widgetForAction(w.ui.actionPrintPanorama)->isVisible());
        EXPECT_TRUE(bar->widgetForAction(w.ui.actionImgManage2)->isVisible());
    }
}

} // namespace
