#pragma once
// The blend and details panels on a single-row document whose overlaps are made by the test,
// with the engine's overlap work replaced by a recorder.
#include "tests/app/toolbox/toolbox_fixture.h"

#include "app/toolbox/overlap_calls.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QPaintEvent>
#include <QTest>
#include <QRegion>

namespace vxtest {

// Which overlap work ran, in order, with the overlap or document it ran on.
struct RecordingOverlapCalls : OverlapCalls {
    struct Call {
        std::string what;
        const void* on;
        int arg;
    };
    std::vector<Call> calls;
    std::function<void()> onBlend; // runs as each re-blend starts
    void blend(cbl::singlerow::Overlap& ov) override
    {
        if (onBlend)
            onBlend();
        calls.push_back({"blend", &ov, 0});
    }
    void tilePreview(cbl::singlerow::Overlap& ov, unsigned t) override
    {
        calls.push_back({"tilePreview", &ov, int(t)});
    }
    void restoreBlended(cbl::singlerow::PanoramaSingleRow& doc, bool keep) override
    {
        calls.push_back({"restoreBlended(bool)", &doc, keep});
    }
    void restoreBlended(cbl::singlerow::PanoramaSingleRow& doc, int i) override
    {
        calls.push_back({"restoreBlended(int)", &doc, i});
    }
    int count(const std::string& what, const void* on = nullptr) const
    {
        return int(std::count_if(calls.begin(), calls.end(),
                                 [&](const Call& c) { return c.what == what && (!on || c.on == on); }));
    }
};

// The areas of the paint events a widget gets, in order.
struct PaintArea : QObject {
    std::vector<QRegion> regions;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(e)->region());
        return false;
    }
};

class OverlapPanelTest : public ToolboxTest {
protected:
    void SetUp() override
    {
        ToolboxTest::SetUp();
        setOverlapCalls(&recorder);
    }
    void TearDown() override
    {
        setOverlapCalls(nullptr);
        ToolboxTest::TearDown();
    }

    // A single-row window of `count` images 500 x 400, each overlapping the one before by
    // 100 pixels, with an empty overlap entry of width `W` per pair; mode `m`, overlap 0.
    cbl::singlerow::PanoramaSingleRow* singleRow(MDIChildWin* w, int count = 2, int W = 100, int m = 11)
    {
        auto* doc = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(w->project->document);
        for (int k = 0; k < count; ++k)
            addImage(doc, 500, 400, 400 * k);
        for (int k = 0; k + 1 < count; ++k)
            doc->overlaps.push_back(newOverlap(W, k));
        w->project->editor->mode = cbl::tPanoEditMode(m);
        w->project->editor->current = 0;
        Toolbox->SetMode(cbl::tPanoEditMode(m), taStitch);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        return doc;
    }
    static cbl::singlerow::Overlap* newOverlap(int W, int index)
    {
        auto* ov = new cbl::singlerow::Overlap();
        ov->width = W;
        ov->height = 400;
        ov->blendZoneStart = 0;
        ov->blendZoneEnd = W;
        ov->overlapIndex = index;
        return ov;
    }
    // Handles events until two rounds in a row paint nothing: the first paint after a window
    // is shown or resized may come late, and would mix with the paint under test.
    static void settle(QWidget* viewport)
    {
        int quiet = 0;
        for (int round = 0; round < 200 && quiet < 2; ++round) {
            PaintArea seen;
            viewport->installEventFilter(&seen);
            QTest::qWait(10);
            viewport->removeEventFilter(&seen);
            quiet = seen.regions.empty() ? quiet + 1 : 0;
        }
    }
    // The area of the first paint of the viewport after `action` (empty without one), with
    // earlier updates painted first. Later paints are the view's own (its renderer may ask
    // for more when it draws).
    static QRegion paintedBy(MDIChildWin* w, const std::function<void()>& action)
    {
        PaintArea area;
        QWidget* viewport = w->canvas->viewport();
        settle(viewport);
        viewport->installEventFilter(&area);
        action();
        QCoreApplication::processEvents();
        viewport->removeEventFilter(&area);
        return area.regions.empty() ? QRegion() : area.regions.front();
    }

    // Events 1711 that `action` sends; no event is handled meanwhile.
    int sent1711(const std::function<void()>& action)
    {
        const int before = sink.count(1711);
        action();
        return sink.count(1711) - before;
    }

    RecordingOverlapCalls recorder;
};

} // namespace vxtest
