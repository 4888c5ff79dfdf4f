// The help panel of a newly opened document window follows the setting "OverlayTooltip":
// folded when it is off, unfolded when it is on, drawn by the window's renderer.
#include "tests/app/shell/docwindow/document_window_fixture.h"

#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/views/preview_renderer.h"
#include "engine/document/global_config.h"

#include <QScrollBar>

namespace {

// cbl::globalConfig outlives a single test, so the fixture copies the whole structure once the
// base set-up has run and writes it back before the base tear-down. A test can change settings
// freely between the two.
class HelpPanelWindow : public DocumentWindowTest {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        saved = cbl::globalConfig;
    }
    void TearDown() override
    {
        cbl::globalConfig = saved;
        DocumentWindowTest::TearDown();
    }
    cbl::_CONFIG saved;
};

} // namespace

TEST_F(HelpPanelWindow, NewWindowShowsThePanelAsTheSettingSays)
{
    const struct {
        bool unfolded;
        int boxWidth;
    } cases[] = {{false, 26}, {true, 178}};
    for (const auto& c : cases) {
        cbl::globalConfig.stitch.overlayTooltip = c.unfolded;
        auto w = makeWindow(0);
        addImage(w->project->document, 200, 100);
        w->project->status.stitchState = 1;
        w->show();
        ASSERT_NE(w->renderer, nullptr);
        cbl::TooltipWindow& panel = w->renderer->tooltip;
        EXPECT_EQ(panel.scrollArea, w->canvas);
        EXPECT_TRUE(panel.active);
        EXPECT_EQ(panel.collapsed, !c.unfolded);

        QImage canvas(640, 800, QImage::Format_RGB32);
        const QRect all(0, 0, 640, 800);
        w->renderer->render(w->project->document, w->displayProps, canvas, all);
        EXPECT_EQ(panel.boxWidth, c.boxWidth);
        const uint32_t ground = canvas.pixel(0, 799) & 0xffffff;
        // Half the ground plus half of 0x20 per channel: 0x80 becomes (0x80 + 0x20) >> 1 = 0x50.
        // Clearing the lowest bit of each channel first keeps the shift from pushing it into the
        // channel below.
        const uint32_t mixed = ((ground & 0xfefefe) + 0x202020) >> 1;
        // Three probes fix the box's borders: column 640 - boxWidth is its first, so folded 614 is
        // tinted and 613 is still ground, and row boxHeight is the first one below it.
        EXPECT_EQ(canvas.pixel(640 - c.boxWidth, 1) & 0xffffff, mixed);
        EXPECT_EQ(canvas.pixel(640 - c.boxWidth - 1, 1) & 0xffffff, ground);
        EXPECT_EQ(canvas.pixel(639, panel.boxHeight) & 0xffffff, ground);

        // A click there belongs to the panel.
        const int viewport = w->canvas->viewport()->width();
        // Hits are measured from the right edge of the real viewport, not from the 640 pixel
        // canvas rendered above.
        EXPECT_TRUE(panel.inHitArea(viewport - 1, 0));
        EXPECT_FALSE(panel.inHitArea(viewport - c.boxWidth - 1, 0));
        w->project->status.modified = false;
    }
}
