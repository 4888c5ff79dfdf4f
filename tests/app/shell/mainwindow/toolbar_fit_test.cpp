// The main toolbar on a 1366 pixel wide screen: in German, English and French every one of its
// buttons is on the bar, with the texts shown after a panorama was aligned (the most of them),
// and none is left behind the overflow button.
#include "tests/app/shell/mainwindow/main_window_language_fixture.h"

#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <vector>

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

// The texts that do not fit go in the bar's order, the least needed first, and all come back
// where the bar is wide again; a text the program's state does not want is never shown.
TEST_F(ToolbarFit, TextsGoLeastNeededFirstAndComeBackWhenThereIsRoom)
{
    choose("de-DE");
    VexoraQT& w = build();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const std::vector<QAction*> unwanted{w.inputImagesTBAction, w.ui.actionPresets, w.ui.actionImportImages};
    // The order the texts go in.
    const std::vector<QAction*> wanted{w.ui.actionPrintPanorama, w.ui.actionHotspots, w.ui.actionScalePano,
                                       w.ui.menuOptimize->menuAction(), w.ui.actionRender};
    for (QAction* a : unwanted)
        VexoraQT::setTBTextVisible(a, false);
    for (QAction* a : wanted)
        VexoraQT::setTBTextVisible(a, true);
    QToolBar* bar = w.ui.mainToolBar;
    const auto style = [bar](QAction* a) {
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
        return button ? button->toolButtonStyle() : Qt::ToolButtonFollowStyle;
    };
    const auto widen = [&w](int width) {
        w.resize(width, 740);
        QApplication::processEvents();
        QTest::qWait(0);
    };
    const auto expectAllWantedShown = [&](const char* when) {
        SCOPED_TRACE(when);
        for (QAction* a : wanted)
            EXPECT_EQ(style(a), Qt::ToolButtonTextBesideIcon) << qPrintable(a->text());
        for (QAction* a : unwanted)
            EXPECT_EQ(style(a), Qt::ToolButtonIconOnly) << qPrintable(a->text());
    };

    widen(3000);
    expectAllWantedShown("wide");

    // Narrowed step by step: at every width the texts gone are the first ones of the order,
    // and once gone a text stays gone while the bar narrows.
    size_t dropped = 0;
    bool partly = false;
    for (int width = 2400; width >= 700; width -= 10) {
        SCOPED_TRACE(width);
        widen(width);
        size_t now = 0;
        while (now < wanted.size() && style(wanted[now]) == Qt::ToolButtonIconOnly)
            ++now;
        for (size_t i = now; i < wanted.size(); ++i)
            ASSERT_EQ(style(wanted[i]), Qt::ToolButtonTextBesideIcon)
                << qPrintable(wanted[i]->text()) << " went before a less needed text";
        for (QAction* a : unwanted)
            ASSERT_EQ(style(a), Qt::ToolButtonIconOnly) << qPrintable(a->text());
        ASSERT_GE(now, dropped);
        dropped = now;
        partly = partly || (now > 0 && now < wanted.size());
    }
    EXPECT_TRUE(partly) << "no width where only some texts went";
    EXPECT_GT(dropped, 0u) << "700 pixels hold every text";

    widen(3000);
    expectAllWantedShown("wide again");
}

} // namespace
