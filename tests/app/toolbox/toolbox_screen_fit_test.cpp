// The toolbox on laptop and desktop screens: every panel opens inside the screen's available
// area, frame included, with its button strip whole; a page taller than the room scrolls.
#include "tests/app/toolbox/toolbox_fixture.h"

#include <QPushButton>
#include <QScrollBar>

namespace vxtest {
namespace {

struct Screen {
    const char* what;
    QRect area;
};

// A laptop with a panel at the bottom, one with a panel at the top, a larger desktop screen.
const Screen kScreens[] = {
    {"1366 x 768, panel below", QRect(0, 0, 1366, 728)},
    {"1366 x 768, panel above", QRect(0, 27, 1366, 741)},
    {"1600 x 1000", QRect(0, 0, 1600, 960)},
};

struct PanelCase {
    const char* what;
    int mode;
    int type; // 0 single-row, 1 document, 2 multi-row
    int status;
    bool grid;
    toolboxAction action;
};

const PanelCase kPanels[] = {
    {"presets single-row", 2, 0, 1, false, taStitch},
    {"presets multi-row", 2, 2, 1, false, taStitch},
    {"grid multi-row", 2, 2, 1, true, taStitch},
    {"align multi-row", 3, 2, 5, false, taStitch},
    {"align single-row", 3, 0, 5, false, taStitch},
    {"exposure multi-row", 4, 2, 5, false, taStitch},
    {"exposure single-row", 4, 0, 5, false, taStitch},
    {"crop single-row", 5, 0, 5, false, taCrop},
    {"crop document", 5, 1, 5, false, taCrop},
    {"render single-row", 5, 0, 10, false, taRender},
    {"render document", 5, 1, 10, false, taRender},
    {"render multi-row", 5, 2, 9, false, taRender},
    {"hotspots", 6, 0, 12, false, taHotspots},
    {"horizon single-row", 7, 0, 5, false, taStitch},
    {"horizon multi-row", 7, 2, 9, false, taStitch},
    {"graphics", 8, 0, 12, false, taStitch},
    {"details", 10, 0, 9, false, taStitch},
    {"blend", 11, 0, 9, false, taStitch},
};

using ToolboxScreenFit = ToolboxTest;

// The window with its frame, as the platform reports it.
QRect outerRect(const QWidget& w) { return w.frameGeometry(); }

void expectInside(const ToolboxDialog& t, const QRect& area)
{
    EXPECT_TRUE(area.contains(outerRect(t))) << "window " << outerRect(t).x() << "," << outerRect(t).y() << " "
                                             << outerRect(t).width() << "x" << outerRect(t).height() << ", page limit "
                                             << t.ui.pageArea->heightLimit() << ", page " << t.ui.pageArea->height();
    int buttons = 0;
    for (QPushButton* b : t.ui.bottomWidget->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(&t))
            continue;
        ++buttons;
        const QRect r(b->mapTo(&t, QPoint(0, 0)), b->size());
        EXPECT_TRUE(t.rect().contains(r)) << b->objectName().toStdString() << " outside the window";
    }
    EXPECT_GT(buttons, 0);
    // The page is shown whole or scrolls; its full width is visible either way.
    const PageScrollArea* page = t.ui.pageArea;
    const int pageHeight = page->widget()->sizeHint().height();
    if (page->viewport()->height() < pageHeight) {
        EXPECT_TRUE(page->verticalScrollBar()->isVisible());
        EXPECT_TRUE(page->scrolls());
    }
    EXPECT_GE(page->viewport()->width(), page->widget()->minimumSizeHint().width());
    // The banner and its picture span the window, also where the page's scroll bar widened it.
    EXPECT_GE(t.ui.bannerWidget->width(), t.width());
    EXPECT_GE(t.ui.backgroundLabel->width(), t.width());
}

TEST_F(ToolboxScreenFit, EveryPanelOpensInsideTheScreenWithItsButtons)
{
    for (const Screen& s : kScreens) {
        ToolboxDialog::availableArea = [area = s.area](const QWidget*) { return area; };
        for (const PanelCase& c : kPanels) {
            SCOPED_TRACE(std::string(s.what) + ": " + c.what);
            MDIChildWin* w = openWindow(c.type);
            w->project->status.stitchState = c.status;
            Toolbox->focalTool->gridAlignMode = c.grid;
            Toolbox->hide();
            // Where an earlier session left it: low on the screen and far right.
            Toolbox->move(s.area.right() - 200, s.area.bottom() - 150);
            Toolbox->SetMode(cbl::tPanoEditMode(c.mode), c.action);
            Toolbox->show();
            QCoreApplication::processEvents();
            expectInside(*Toolbox, s.area);
            // Collapsing and expanding keeps it inside.
            Toolbox->SetDetailed(false);
            Toolbox->SetDetailed(true);
            QCoreApplication::processEvents();
            expectInside(*Toolbox, s.area);
            Toolbox->hide();
            Toolbox->focalTool->gridAlignMode = false;
            delete w;
        }
    }
}

// A screen lower than the tallest page: that page scrolls, the strip of buttons stays whole,
// and on a tall screen the same page is shown whole.
TEST_F(ToolboxScreenFit, ATallPageScrollsOnALowScreenOnly)
{
    MDIChildWin* w = openWindow(2);
    w->project->status.stitchState = 9;
    for (int height : {500, 1400}) {
        SCOPED_TRACE(height);
        const QRect area(0, 0, 1366, height);
        ToolboxDialog::availableArea = [area](const QWidget*) { return area; };
        Toolbox->hide();
        Toolbox->SetMode(cbl::editFinish, taRender);
        Toolbox->show();
        QCoreApplication::processEvents();
        expectInside(*Toolbox, area);
        const int page = Toolbox->renderTool->getWidget()->sizeHint().height();
        EXPECT_EQ(Toolbox->ui.pageArea->scrolls(), height == 500);
        if (height == 500) {
            EXPECT_LT(Toolbox->ui.pageArea->viewport()->height(), page);
        } else {
            EXPECT_GE(Toolbox->ui.pageArea->viewport()->height(), page);
        }
    }
    Toolbox->hide();
}

} // namespace
} // namespace vxtest
