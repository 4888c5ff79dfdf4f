// The hotspot handler (edit mode 6) on an imported panorama: placing armed hotspots, selecting
// and dragging them, the grab zones of embedded graphics and free-form outlines.
#include "tests/app/views/panorama_handler_fixture.h"

#include "app/shell/format_plugins.h"
#include "app/shell/startup.h"
#include "engine/document/image_saving.h"
#include "engine/imaging/formats/image_formats.h"

#include <QImage>
#include <QTemporaryDir>

#include <cmath>

namespace {

using cbl::hotSpotv3;

// Simulated presses, moves, releases and double clicks go to a HotspotsMouseHandler over an
// imported panorama, and the tests then check the hotspot list, the selection, the handler's drag
// state, the canvas bands and the recorded host calls. A test first arms a kind or adds a finished
// graphic or outline directly, then acts in window pixels, which the scroll offset turns into
// panorama fractions. The last-used list, the pointer services, the executable folder and the
// format plug-ins are global state, so SetUp and formats() keep what TearDown needs to put back.
// The override count must return to 0 once a placement ends, whether it succeeded, failed or was
// cancelled.
class HotspotHandler : public vxtest::PanoramaHandlerTest {
protected:
    static int& overrides()
    {
        // Static storage lets the capture-free lambdas in SetUp reach the count, which is the
        // number of overrides set minus those restored.
        static int depth = 0;
        return depth;
    }
    void SetUp() override
    {
        PanoramaHandlerTest::SetUp();
        std::copy(cbl::globalConfig.hotspotsLastUsed, cbl::globalConfig.hotspotsLastUsed + 4, savedLastUsed);
        // The static count outlives a single test, so a leftover from the one before must not leak
        // in.
        overrides() = 0;
        cbl::pointerServices.setOverrideCursor = [](Qt::CursorShape) { ++overrides(); };
        cbl::pointerServices.restoreOverrideCursor = [] { --overrides(); };
        panorama();
        handler = make<cbl::HotspotsMouseHandler>();
    }
    void TearDown() override
    {
        // The handler goes first, before the base class takes down the fixture it was made in.
        handler.reset();
        std::copy(savedLastUsed, savedLastUsed + 4, cbl::globalConfig.hotspotsLastUsed);
        // Only plug-ins loaded by this test are deleted; ones that existed before it stay for
        // their owner.
        if (ownFormats) {
            delete Saving;
            Saving = nullptr;
            delete Formats;
            Formats = nullptr;
        }
        if (exeChanged)
            ExeDir = savedExe;
        PanoramaHandlerTest::TearDown();
    }

    // What the hotspot panel does when a kind is chosen from its add menu.
    void arm(cbl::tHotspotType type, const std::wstring& file)
    {
        // This leaves the override count one higher, and the press or Deactivate that ends the
        // placement has to take it down again. Clearing the selection lets a test see what the
        // placement itself selects.
        handler->pendingType = type;
        handler->pendingFile = file;
        cbl::pointerServices.setOverrideCursor(Qt::OpenHandCursor);
        hotspots().selected = nullptr;
    }
    cbl::Hotspots& hotspots() { return *doc->hotspots; }
    std::vector<std::wstring> lastUsed() const
    {
        return {cbl::globalConfig.hotspotsLastUsed, cbl::globalConfig.hotspotsLastUsed + 4};
    }
    void setLastUsed(const std::vector<std::wstring>& names)
    {
        for (int i = 0; i < 4; ++i)
            cbl::globalConfig.hotspotsLastUsed[i] = names[size_t(i)];
    }
    // A graphic of w x h pixels centred at fractions (x, y); mode 1 embeds it.
    hotSpotv3* graphic(double x, double y, int w, int h, int mode)
    {
        auto* hs = new hotSpotv3();
        hs->type = cbl::hsBitmap;
        hs->x = x;
        hs->y = y;
        hs->bitmapMode = mode;
        // The width is a fraction of the panorama's section: 0.1 of 360 degrees is 36 degrees.
        hs->embeddedWidth = 0.1f;
        hs->image = new cbl::InputImage();
        hs->image->fullImage = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
        hotspots().addHotspot(hs);
        return hs;
    }
    // A free-form hotspot being drawn, with its first points.
    hotSpotv3* outline(const std::vector<std::pair<double, double>>& points)
    {
        auto* hs = new hotSpotv3();
        hs->type = cbl::hsPolygon;
        hs->drawing = true;
        // Without points the polygon stays null, the state of an outline before its first click,
        // so the handler has to create it.
        if (!points.empty()) {
            hs->points = new cbl::tPolygon();
            for (const auto& [x, y] : points)
                hs->points->append(new cbl::tVertex(x, y));
        }
        hotspots().addHotspot(hs);
        // The outline being drawn is also the selected hotspot, as it would be in the middle of a
        // drawing.
        hotspots().selected = hs;
        return hs;
    }
    // Window point of picture point (px, py) of an embedded graphic, as the hit test places it.
    QPoint at(hotSpotv3* hs, double px, double py)
    {
        cbl::_tFOVSection S = section();
        // This orients the picture from the hotspot's current position, size and rotation, and
        // onWindow then uses that orientation. Call at() again after the hotspot has changed. The
        // projection is fixed to spherical, so the helper fits only documents that are hit-tested
        // that way.
        cbl::Hotspots::getOrientation3D(hs->image, cbl::inputFull, hs, &S, cbl::transSpherical, {kW, kH});
        const cbl::_t2DR p = onWindow(hs->image, px, py);
        return QPoint(int(std::lround(p.x)), int(std::lround(p.y)));
    }
    // The format plug-ins of the build, for reading a picture file; false when not built.
    bool formats()
    {
        savedExe = ExeDir;
        // Set before loading, so that TearDown puts the folder back even when loading fails.
        exeChanged = true;
        ExeDir = QStringLiteral(VX_BIN_DIR "/").toStdWString();
        std::string missing;
        // Must be read before the load, which fills Formats; afterwards it could no longer be told
        // who created it.
        ownFormats = !Formats;
        if (!cbl::startup::loadFormatPlugins(missing)) {
            ownFormats = false;
            return false;
        }
        return true;
    }
    cbl::_trect dblClick(int x, int y)
    {
        cbl::_trect r;
        handler->ButtonDblClick(x, y, r);
        return r;
    }
    PanoScrollCanvas::Segment band(int i) const { return window->canvas->band[i]; }

    std::unique_ptr<cbl::HotspotsMouseHandler> handler;
    std::wstring savedLastUsed[4];
    std::wstring savedExe;
    bool ownFormats = false;
    bool exeChanged = false;
};

TEST_F(HotspotHandler, ArmedGraphicIsPlacedAtThePressAndRemembered)
{
    if (!formats())
        GTEST_SKIP() << "the format plug-ins are not built";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("logo.png");
    QImage picture(64, 32, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(file));
    // All four places are taken, so adding the new file has to push out the last one, "d".
    setLastUsed({L"a", L"b", L"c", L"d"});

    arm(cbl::hsBitmap, file.toStdWString());
    ASSERT_EQ(overrides(), 1);
    press(*handler, 300, 200); // the panorama's centre (2000, 1000)
    release(*handler, 300, 200);
    ASSERT_EQ(hotspots().list.size(), 1u);
    hotSpotv3* placed = hotspots().list[0];
    EXPECT_EQ(hotspots().selected, placed);
    // Window 300 plus scroll 1700 is column 2000 of 4000, and 200 plus 800 is row 1000 of 2000:
    // both fractions are 0.5.
    EXPECT_DOUBLE_EQ(placed->x, 0.5);
    EXPECT_DOUBLE_EQ(placed->y, 0.5);
    EXPECT_FALSE(placed->drawing);
    EXPECT_EQ(lastUsed(), (std::vector<std::wstring>{file.toStdWString(), L"a", L"b", L"c"}));
    EXPECT_EQ(handler->pendingType, -1);
    EXPECT_TRUE(handler->pendingFile.empty());
    EXPECT_EQ(handler->pendingFlag, 0);
    // The press took back the one override that arm() had set.
    EXPECT_EQ(overrides(), 0);
    EXPECT_GE(count(12), 1);

    // Unarmed, a press elsewhere only changes the selection.
    press(*handler, 10, 10);
    release(*handler, 10, 10);
    EXPECT_EQ(hotspots().list.size(), 1u);
    EXPECT_EQ(hotspots().selected, nullptr);
    // The same point as the placing press, but with nothing armed: it must select the existing
    // hotspot and not add a second one.
    press(*handler, 300, 200);
    EXPECT_EQ(hotspots().list.size(), 1u);
    EXPECT_EQ(hotspots().selected, placed);
    EXPECT_EQ(overrides(), 0);
}

TEST_F(HotspotHandler, PlacingGivesTheToolboxItsHelpTextBack)
{
    Toolbox->hotspotHelpText = QStringLiteral("help of the hotspot mode");
    Toolbox->ui.Desc->setText(QStringLiteral("click where the hotspot goes"));
    // A free-form outline needs no picture file, so this test runs without the format plug-ins.
    arm(cbl::hsPolygon, L"");
    press(*handler, 300, 200);
    EXPECT_EQ(Toolbox->ui.Desc->text(), QStringLiteral("help of the hotspot mode"));
    EXPECT_EQ(overrides(), 0);
}

TEST_F(HotspotHandler, FailedPlacementForgetsTheFile)
{
    // The failing file stands second, so its removal must close the gap: the later names move up
    // and an empty one fills the last place.
    setLastUsed({L"/x/first.png", L"/no/such/file.png", L"/x/third.png", L"/x/fourth.png"});
    arm(cbl::hsBitmap, L"/no/such/file.png");
    press(*handler, 300, 200);
    EXPECT_TRUE(hotspots().list.empty());
    EXPECT_EQ(hotspots().selected, nullptr);
    EXPECT_EQ(lastUsed(), (std::vector<std::wstring>{L"/x/first.png", L"/x/third.png", L"/x/fourth.png", L""}));
    // A failed placement disarms too; otherwise the next press would try the same file again.
    EXPECT_EQ(handler->pendingType, -1);
    EXPECT_EQ(overrides(), 0);
    EXPECT_EQ(count(12), 1) << "the toolbox is refreshed once";

    // A kind that cannot be placed keeps the list.
    arm(cbl::hsArrowUp, L"/x/first.png");
    press(*handler, 300, 200);
    EXPECT_TRUE(hotspots().list.empty());
    // The kind was refused, not the file, so the name stays although nothing was placed.
    EXPECT_EQ(lastUsed()[0], L"/x/first.png");
}

TEST_F(HotspotHandler, AddLastUsedPutsNewFilesFirst)
{
    hotSpotv3* hs = graphic(0.5, 0.5, 10, 10, 0);
    const std::vector<std::wstring> start{L"a", L"b", L"c", L"d"};
    struct Case {
        std::wstring file;
        bool image;
        std::vector<std::wstring> expected;
    };
    // Only the first case changes the list. A name already in it keeps its place and does not move
    // to the front; an empty name, a built-in resource path and a hotspot without an image are
    // ignored.
    const Case cases[] = {
        {L"new", true, {L"new", L"a", L"b", L"c"}},
        {L"c", true, start},
        {L"", true, start},
        {L":/hotspots/BMPS/hotspots/arrow1.png", true, start},
        {L"other", false, start},
    };
    for (const Case& c : cases) {
        setLastUsed(start);
        hs->file = c.file;
        cbl::InputImage* image = hs->image;
        if (!c.image)
            hs->image = nullptr;
        ToolboxHotspots::addLastUsed(hs);
        // The image is handed back so that the hotspot keeps its picture for the next case.
        hs->image = image;
        EXPECT_EQ(lastUsed(), c.expected) << std::string(c.file.begin(), c.file.end());
    }
    // Nothing to compare here: a null hotspot just has to be tolerated.
    ToolboxHotspots::addLastUsed(nullptr);
}

TEST_F(HotspotHandler, PressSelectsAndDragsFloatingHotspots)
{
    hotSpotv3* hs = graphic(0.5, 0.5, 40, 20, 0); // panorama 1980 ... 2020, 990 ... 1010
    hotspots().selected = hs;
    // Empty space: nothing selected, the old box repainted in window pixels widened by 4.
    cbl::_trect r = press(*handler, 100, 100);
    release(*handler, 100, 100);
    EXPECT_EQ(hotspots().selected, nullptr);
    // With the scroll of (1700, 800) the expected box is 275 ... 324 across and 185 ... 214 down.
    EXPECT_EQ(r.left, 1979 - kScrollX - 4);
    EXPECT_EQ(r.right, 2020 - kScrollX + 4);
    EXPECT_EQ(r.top, 989 - kScrollY - 4);
    EXPECT_EQ(r.bottom, 1010 - kScrollY + 4);
    EXPECT_FALSE(handler->moving);

    r = press(*handler, 305, 202);
    EXPECT_EQ(hotspots().selected, hs);
    EXPECT_TRUE(handler->moving);
    EXPECT_FALSE(empty(r));
    move(*handler, 345, 182);
    // Two steps from the press at (305, 202) add up to 60 right and 40 up, so the centre goes from
    // 0.5 to 0.515 and from 0.5 to 0.48. The press was off the centre by (5, 2), and that offset
    // must not make the hotspot jump.
    move(*handler, 365, 162);
    EXPECT_NEAR(hs->x, 0.5 + 60.0 / kW, 1e-12);
    EXPECT_NEAR(hs->y, 0.5 - 40.0 / kH, 1e-12);
    release(*handler, 365, 162);
    EXPECT_FALSE(handler->moving);
    EXPECT_EQ(view().pressX, cbl::DisplayProps::kNoPress);
    move(*handler, 400, 100);
    EXPECT_NEAR(hs->x, 0.5 + 60.0 / kW, 1e-12) << "no button, no move";
}

TEST_F(HotspotHandler, EmbeddedGraphicZones)
{
    hotSpotv3* hs = graphic(0.5, 0.5, 200, 100, 1);
    struct Case {
        double px, py;
        int action, cursor;
    };
    // m = 100: corners within 10 pixels, edges within 5.
    const Case cases[] = {{6, 6, 0, 8}, {194, 94, 0, 8}, {100, 3, 2, 5}, {197, 50, 2, 4}, {100, 50, 1, 3},
                          {30, 30, 1, 3}};
    for (const Case& c : cases) {
        const QPoint p = at(hs, c.px, c.py);
        host.clear();
        move(*handler, p.x(), p.y());
        // Read before the press, which may record further cursor calls.
        const std::vector<std::wstring> hover = texts(23);
        ASSERT_FALSE(hover.empty());
        press(*handler, p.x(), p.y());
        EXPECT_EQ(hotspots().selected, hs);
        // 0 turns, 1 moves and 2 resizes. For example (197, 50) is 3 pixels from the right edge
        // and far from a corner, so it resizes, while (30, 30) is past both limits and moves.
        EXPECT_EQ(handler->dragAction, c.action) << c.px << ", " << c.py;
        EXPECT_EQ(hover.back(), std::to_wstring(c.cursor)) << c.px << ", " << c.py;
        EXPECT_FLOAT_EQ(float(handler->pressSize), 0.1f);
        release(*handler, p.x(), p.y());
    }
}

namespace {
std::vector<cbl::tTransformType>& hitKinds()
{
    // Static for the same reason as the override count: the hook below captures nothing.
    static std::vector<cbl::tTransformType> kinds;
    return kinds;
}
} // namespace

// The hit test places the panorama's graphics as the render projects them: a multi-row
// document by its output projection, the others by their row setting.
TEST_F(HotspotHandler, HitTestFollowsTheDocumentsProjection)
{
    struct Case {
        int kind;
        bool rowsSpherical;
        int cylindricalOutput;
        cbl::tTransformType expected;
    };
    // In each case the setting that must not count points to the other projection, so reading the
    // wrong one fails. In the first, for example, the output is cylindrical but the row setting
    // must win.
    const Case cases[] = {{0, true, 1, cbl::transSpherical},
                          {0, false, 0, cbl::transCylindrical},
                          {2, false, 0, cbl::transSpherical},
                          {2, true, 1, cbl::transCylindrical}};
    // Static so that the capture-free hook can pass the call on; the real hit test still runs and
    // only its projection is recorded.
    static cbl::Hotspots::ImageHitHook inner = nullptr;
    inner = cbl::Hotspots::imageHitHook;
    cbl::Hotspots::imageHitHook = [](cbl::InputImage* image, cbl::tTransformType transform, void* view, int x, int y,
                                     double* gx, double* gy, int w, int h, cbl::_tFOVSection* section) {
        hitKinds().push_back(transform);
        return inner(image, transform, view, x, y, gx, gy, w, h, section);
    };
    for (const Case& c : cases) {
        // The old handler has to go before its panorama is replaced, and a new one is made for
        // each document.
        handler.reset();
        panorama(c.kind);
        handler = make<cbl::HotspotsMouseHandler>();
        doc->options->panoConfig.horizonFlag = c.rowsSpherical;
        doc->options->cylindricalOutput = c.cylindricalOutput;
        graphic(0.5, 0.5, 200, 100, 1);
        // Only hit tests caused by the following move may count.
        hitKinds().clear();
        move(*handler, 300, 200);
        ASSERT_FALSE(hitKinds().empty()) << c.kind;
        EXPECT_EQ(hitKinds().front(), c.expected) << c.kind << " " << c.rowsSpherical << " " << c.cylindricalOutput;
    }
}

TEST_F(HotspotHandler, EmbeddedScaleIsLimited)
{
    hotSpotv3* hs = graphic(0.5, 0.5, 200, 100, 1);
    const QPoint edge = at(hs, 197, 50);
    press(*handler, edge.x(), edge.y());
    ASSERT_EQ(handler->dragAction, 2);
    // The scale is the pointer's distance from the centre divided by this distance at the press.
    const double d0 = std::hypot(edge.x() - 300.0, edge.y() - 200.0);
    move(*handler, 300 + int(1.5 * d0), 200);
    // The expected width is 0.15; the tolerance absorbs the rounding to whole pixels.
    EXPECT_NEAR(hs->embeddedWidth, 0.1 * 1.5 * d0 / d0, 0.01);
    // Far out: at most 140 degrees of the 360.
    move(*handler, 300 + int(40 * d0), 200);
    // Unlimited, the width would be about 0.1 * 40 = 4; the limit is 140 / 360, about 0.389.
    EXPECT_FLOAT_EQ(hs->embeddedWidth, float(140.0 / 360.0));
    release(*handler, 0, 0);

    // A section of 10 degrees lets no limit but the width itself act.
    doc->cropRect[1] = 10;
    // The drag is set up by hand from here, as if the press had been 10 panorama pixels right of
    // the centre. The move ends 1500 pixels from it, a factor of 150, which asks for a width of
    // 15. The angle limit of 140 / 10 = 14 is above 1, so the full width is what stops it.
    hs->embeddedWidth = 0.1f;
    handler->dragAction = 2;
    handler->moving = true;
    handler->pressFracX = 0.5 + 10.0 / kW;
    handler->pressFracY = 0.5;
    handler->pressSize = 0.1;
    view().pressX = 2010;
    view().pressY = 1000;
    hotspots().selected = hs;
    // The earlier release ended the button state; without a held button the move would only hover.
    heldButtons() = Qt::LeftButton;
    move(*handler, 300 + 1500, 200);
    EXPECT_FLOAT_EQ(hs->embeddedWidth, 1.0f);
}

TEST_F(HotspotHandler, EmbeddedTurnStaysFiniteAndInRange)
{
    hotSpotv3* hs = graphic(0.5, 0.5, 200, 100, 1);
    // Close to 360, so that a small turn crosses the wrap in one direction.
    hs->rotation = 350.0f;
    const QPoint corner = at(hs, 195, 95);
    press(*handler, corner.x(), corner.y());
    ASSERT_EQ(handler->dragAction, 0);
    // The pointer on the graphic's centre has no direction.
    move(*handler, 300, 200);
    EXPECT_TRUE(std::isfinite(hs->rotation));
    EXPECT_GE(hs->rotation, 0.0f);
    EXPECT_LT(hs->rotation, 360.0f);
    // The four points straight beside, below and above the centre have a zero offset on one axis,
    // where an angle taken from a plain quotient would break down. The last point is the press
    // itself.
    const QPoint around[] = {{400, 200}, {300, 300}, {200, 200}, {300, 100}, {390, 110}, corner};
    for (const QPoint& p : around) {
        move(*handler, p.x(), p.y());
        EXPECT_TRUE(std::isfinite(hs->rotation));
        EXPECT_GE(hs->rotation, 0.0f) << p.x() << ", " << p.y();
        EXPECT_LT(hs->rotation, 360.0f) << p.x() << ", " << p.y();
    }
    // This holds only if the angle is taken relative to the press; errors summed from move to
    // move, or a step lost at the centre, would show here.
    EXPECT_NEAR(hs->rotation, 350.0, 1e-3) << "back at the press point, back at the press angle";
    release(*handler, corner.x(), corner.y());
    EXPECT_EQ(handler->pressFracX, cbl::HotspotsMouseHandler::kNoFraction);
}

TEST_F(HotspotHandler, FreeFormOutlineIsDrawnPointByPoint)
{
    // No polygon exists yet; the first press has to create it.
    hotSpotv3* hs = outline({});
    press(*handler, 100, 100);
    release(*handler, 100, 100);
    ASSERT_NE(hs->points, nullptr);
    EXPECT_EQ(hs->points->length(), 1);
    EXPECT_TRUE(hs->drawing);
    // Window 100 plus scroll 1700 is column 1800.
    EXPECT_DOUBLE_EQ(hs->points->first->x, 1800.0 / kW);

    // Hovering: the first band has no old end, the second runs from the pointer to the last point.
    host.clear();
    move(*handler, 150, 120);
    EXPECT_EQ(band(0).x0, -1);
    EXPECT_EQ(band(1).x0, 150);
    EXPECT_EQ(band(1).y0, 120);
    EXPECT_EQ(band(1).x1, 100);
    EXPECT_EQ(band(1).y1, 100);
    EXPECT_FALSE(window->canvas->bandOnly);
    EXPECT_EQ(texts(23).back(), L"17");
    ASSERT_FALSE(texts(11).empty());
    EXPECT_FALSE(texts(11).back().empty());
    // The next hover draws the old band again (erasing it) and the new one.
    move(*handler, 160, 130);
    EXPECT_EQ(band(0).x0, 150);
    EXPECT_EQ(band(0).y0, 120);
    EXPECT_EQ(band(0).x1, 100);
    EXPECT_EQ(band(1).x0, 160);

    press(*handler, 200, 100);
    EXPECT_EQ(hs->points->length(), 2);
    // The hover position is forgotten with the new point, so the next band does not try to erase
    // one that is gone.
    EXPECT_EQ(handler->lastPointerX, cbl::HotspotsMouseHandler::kNoFraction);
    // Dragging with the button down adds a point per move, with one band segment each.
    move(*handler, 210, 110);
    move(*handler, 220, 120);
    // Two points from the presses and one from each of the two moves.
    EXPECT_EQ(hs->points->length(), 4);
    EXPECT_EQ(band(0).x0, 210);
    EXPECT_EQ(band(0).x1, 220);
    // A start of -1 marks an unused segment: a drag only adds lines and has none to erase.
    EXPECT_EQ(band(1).x0, -1);
    release(*handler, 220, 120);
    EXPECT_TRUE(hs->drawing);

    dblClick(300, 300);
    EXPECT_FALSE(hs->drawing);
    ASSERT_EQ(hotspots().list.size(), 1u) << "four points stay";
    // One toolbox refresh in all since the host was cleared, despite the points added in between.
    EXPECT_EQ(count(12), 1);
}

TEST_F(HotspotHandler, EndingAnOutlineOfOnePointDeletesIt)
{
    // One point makes no outline, so ending the drawing removes the hotspot and the selection with
    // it.
    outline({{0.5, 0.5}});
    dblClick(300, 200);
    EXPECT_TRUE(hotspots().list.empty());
    EXPECT_EQ(hotspots().selected, nullptr);

    // Losing the focus ends the drawing too, erasing the band.
    hotSpotv3* hs = outline({{0.5, 0.5}, {0.51, 0.5}});
    // The hover leaves a band on the canvas, which Deactivate must then hand over as the old
    // segment with no new one.
    move(*handler, 350, 220);
    cbl::_trect r;
    handler->Deactivate(r);
    EXPECT_FALSE(hs->drawing);
    EXPECT_EQ(band(0).x0, 350);
    EXPECT_EQ(band(0).y0, 220);
    EXPECT_EQ(band(1).x0, -1);
    EXPECT_EQ(hotspots().list.size(), 1u);
    outline({{0.2, 0.2}});
    handler->Deactivate(r);
    // The one-point outline was dropped again; the one counted is the two-point outline from
    // before.
    EXPECT_EQ(hotspots().list.size(), 1u);

    // An armed placement is cancelled with its cursor.
    arm(cbl::hsBitmap, L"/x/y.png");
    handler->Deactivate(r);
    EXPECT_EQ(handler->pendingType, -1);
    EXPECT_TRUE(handler->pendingFile.empty());
    EXPECT_EQ(overrides(), 0);
    handler->Deactivate(r);
    // With nothing pending the second call must not restore again, or the count would fall to -1.
    EXPECT_EQ(overrides(), 0) << "restored once only";
}

TEST_F(HotspotHandler, LeavingClearsTheHoveredHotspot)
{
    hotSpotv3* hs = graphic(0.5, 0.5, 40, 20, 0);
    const cbl::_trect r = move(*handler, 300, 200);
    EXPECT_EQ(view().hoverHotspot, hs);
    EXPECT_FALSE(empty(r));
    cbl::_trect left;
    handler->MouseLeave(left);
    EXPECT_EQ(view().hoverHotspot, nullptr);
    // Leaving repaints from the left border across the whole viewport, not just the hotspot's box.
    EXPECT_EQ(left.left, 0);
    EXPECT_GE(left.right, viewport().width());
    cbl::_trect again;
    handler->MouseLeave(again);
    // Nothing is hovered any more, so a second leave has nothing to repaint.
    EXPECT_TRUE(empty(again));
}

} // namespace
