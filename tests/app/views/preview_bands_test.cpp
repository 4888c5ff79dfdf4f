// The bands of the edit modes as drawing steps, one table per mode, and a few of them painted.
#include "app/views/preview_bands.h"

#include "app/views/preview_renderer.h"
#include "engine/document/editor_colors.h"
#include "common/hotspot_record.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"
#include "flat_view_fixture.h"
#include "support/view_documents.h"

#include <QFontMetrics>

#include <memory>

namespace {

using cbl::BandItem;
using cbl::BandList;
using vxtest::RowImage;

// Each test builds a document with show(), then changes the project, the view properties or the
// pens directly and calls bands() again. The list is recomputed from the current state on every
// call, so steps within one test build on what the earlier ones left behind.
class Bands : public vxtest::FlatView {
protected:
    // The mode comes as an int so that a test can pass values without an enumerator name. A second
    // call replaces the project and then the renderer, so overlaps, the current index and pen
    // references taken before it no longer apply. paintW and paintH are read here and must be set
    // first.
    void show(std::unique_ptr<cbl::PanoramaProject> p, int mode, int zoom = 0, int scrollX = 0, int scrollY = 0)
    {
        project = std::move(p);
        props.project = project.get();
        props.document = project->document;
        props.zoomStep = zoom;
        project->editor->mode = cbl::tPanoEditMode(mode);
        showContent(10000, 10000, paintW, paintH, scrollX, scrollY);
        renderer = std::make_unique<cbl::PreviewRenderer>(project.get(), nullptr);
    }
    BandList bands() { return cbl::computeBands(*renderer, project->document, &props, paintW, paintH); }
    cbl::PanoramaBase* doc() { return project->document; }
    // The cast gives null for any other document type, and the callers dereference it at once, so
    // it fits only tests that start from a single row.
    cbl::singlerow::PanoramaSingleRow* single() { return dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(doc()); }
    // Records are appended, so the order of calls fixes which pair of neighbours a record belongs
    // to: four images need three calls. The vector holds pointers, so the returned reference stays
    // good when later calls make it grow.
    cbl::singlerow::Overlap& addOverlap(int width)
    {
        auto* o = new cbl::singlerow::Overlap();
        o->width = width;
        single()->overlaps.push_back(o);
        return *o;
    }
    // The index is stored unchecked, since the tests also pass -1 and values past the last image.
    void setCurrent(int k) { project->editor->current = k; }

    // Keeps the order of the list, so a comparison with a whole vector also checks the drawing
    // order and that there are no extra items. Pens compare by value: two pens with equal
    // attributes could not be told apart here.
    static std::vector<QRect> rects(const BandList& list, const QPen& pen)
    {
        std::vector<QRect> out;
        for (const BandItem& b : list)
            if (b.kind == BandItem::rect && b.pen == pen)
                out.push_back(b.area);
        return out;
    }
    // Finds only items of the kind line. Segments that go through the line drawer have the kinds
    // drawerLine and drawerBand and have to be collected by hand.
    static std::vector<QLine> lines(const BandList& list, const QPen& pen)
    {
        std::vector<QLine> out;
        for (const BandItem& b : list)
            if (b.kind == BandItem::line && b.pen == pen)
                out.push_back(b.segment);
        return out;
    }
    // QLine equality depends on direction: (120, 54)-(220, 54) does not match (220, 54)-(120, 54),
    // so expected segments are written the way they are drawn.
    static bool has(const std::vector<QLine>& v, QLine l) { return std::find(v.begin(), v.end(), l) != v.end(); }
    static bool has(const std::vector<QRect>& v, QRect r) { return std::find(v.begin(), v.end(), r) != v.end(); }

    int paintW = 2000, paintH = 400;
    std::unique_ptr<cbl::PanoramaProject> project;
    std::unique_ptr<cbl::PreviewRenderer> renderer;
};

// Both corners belong to the rectangle, as in QRect itself: box(160, 5, 179, 48) is 20 wide and 44
// high.
QRect box(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); }

// Four 100 x 50 images, 20 columns of overlap each, the third 5 rows lower.
std::unique_ptr<cbl::PanoramaProject> fourInARow()
{
    // Each entry gives width, height, x, y and overlap. With 100 - 20 = 80 columns from one image
    // to the next, the overlaps cover columns 80 to 99, 160 to 179 and 240 to 259.
    return vxtest::singleRowDocument({{100, 50, 0, 0, 0}, {100, 50, 80, 0, 20}, {100, 50, 160, 5, 20},
                                      {100, 50, 240, 0, 20}});
}

TEST_F(Bands, ImageSelectionFramesConnectionsAndDropMarker)
{
    show(vxtest::singleRowDocument({{}, {}, {}}), cbl::editImageOrder);
    doc()->images[1]->selected = true;
    setCurrent(1);
    props.dropIndex = -1;
    const BandList list = bands();
    // Image 1 lies at (120, 4, 220, 54): four edges, each with its outer parallel.
    const std::vector<QLine> frame = lines(list, renderer->selPen);
    EXPECT_EQ(frame.size(), 8u);
    // The edges run clockwise from the top left corner, which is why the bottom one goes from 220
    // back to 120. Each parallel lies one pixel further out.
    for (QLine l : {QLine(120, 4, 220, 4), QLine(120, 3, 220, 3), QLine(220, 4, 220, 54), QLine(221, 3, 221, 53),
                    QLine(220, 54, 120, 54), QLine(220, 55, 120, 55), QLine(120, 54, 120, 4),
                    QLine(119, 55, 119, 3)})
        EXPECT_TRUE(has(frame, l)) << l.x1() << "," << l.y1() << " " << l.x2() << "," << l.y2();
    const std::vector<QRect> dotted = rects(list, renderer->whiteDotPen);
    ASSERT_EQ(dotted.size(), 1u);
    // 100 x 50 with inclusive corners. Stroked by a one-pixel pen it reaches column 220 and row
    // 54, the same places as the right and bottom frame lines.
    EXPECT_EQ(dotted[0], box(120, 4, 219, 53));
    for (const BandItem& b : list) {
        if (b.kind == BandItem::rect && b.pen == renderer->whiteDotPen) {
            EXPECT_EQ(b.composition, QPainter::RasterOp_SourceXorDestination);
        }
    }
    // Two connections, each with a diamond of four segments at both ends.
    std::vector<QLine> drawn;
    for (const BandItem& b : list) {
        if (b.kind == BandItem::drawerLine) {
            drawn.push_back(b.segment);
            // The mask drops the top byte, so only red, green and blue are compared.
            EXPECT_EQ(b.colour, cbl::EditorColors::drag_line & 0xffffffu);
        }
    }
    // 2 connections * (1 line + 2 ends * 4 diamond sides) = 18.
    EXPECT_EQ(drawn.size(), 18u);
    EXPECT_TRUE(has(drawn, QLine(104, 29, 120, 29)));
    EXPECT_TRUE(has(drawn, QLine(220, 29, 236, 29)));
    // One side of the diamond around the end point (104, 29), whose tips lie 3 pixels away from
    // it.
    EXPECT_TRUE(has(drawn, QLine(104, 26, 107, 29)));
    EXPECT_TRUE(rects(list, renderer->dragPen).empty());

    // Three images accept the indices 0 to 3, one per gap including both ends; -1 and 4 give no
    // marker. Index 1 lies halfway between image 0, ending at 104, and image 1, starting at 120:
    // (104 + 120) / 2 = 112. Index 3 lies 2 pixels past the last image's end at 336.
    const struct {
        int drop;
        int x; // -1000: no marker
    } cases[] = {{3, 338}, {0, 0}, {1, 112}, {-1, -1000}, {4, -1000}};
    for (const auto& c : cases) {
        props.dropIndex = c.drop;
        const std::vector<QRect> marker = rects(bands(), renderer->dragPen);
        if (c.x == -1000) {
            EXPECT_TRUE(marker.empty()) << c.drop;
            continue;
        }
        ASSERT_EQ(marker.size(), 4u) << c.drop;
        // Layout height 58: the bar from row 4 to row 52.
        EXPECT_EQ(marker[0], box(c.x - 1, 4, c.x - 1, 52)) << c.drop;
        // A QRect outline ends one column past its right side. For x = 338 the first rectangle
        // strokes columns 337 and 338 and this one 336 and 339, which together make a bar without
        // a gap.
        EXPECT_EQ(marker[1], box(c.x - 2, 4, c.x, 52)) << c.drop;
        EXPECT_EQ(marker[2], box(c.x - 4, 4, c.x + 2, 4)) << c.drop;
        EXPECT_EQ(marker[3], box(c.x - 4, 52, c.x + 2, 52)) << c.drop;
    }
    // Index 1 gave a marker in the loop above, so its absence here comes from allowReorder alone.
    project->editor->allowReorder = false;
    props.dropIndex = 1;
    EXPECT_TRUE(rects(bands(), renderer->dragPen).empty());
}

TEST_F(Bands, HorizonLineAndItsLabels)
{
    show(vxtest::singleRowDocument({{1000, 51, 0, 0, 0}, {1000, 51, 900, 0, 100}}), cbl::editPresets);
    const auto size = doc()->SizeUpdate();
    const int W = size.first, H = size.second;
    // Wide enough for several labels even at the largest step: at 600 they start at 0, 600 and
    // 1200.
    ASSERT_GT(W, 1200);
    auto& config = doc()->options->panoConfig;

    // Without a placed horizon the pale line runs through the middle, whatever the stored
    // fraction and whether the rows are spherical.
    config.horizonPos = 0.25;
    // With H = 51 the integer division gives row 25 and the second line lies above it, on row 24.
    // The stored fraction 0.25 would give row 12 instead, so the two cases cannot be confused.
    for (bool sphericalRows : {false, true}) {
        config.horizonEnabled = false;
        config.horizonFlag = sphericalRows;
        std::vector<QLine> pale = lines(bands(), renderer->paleDashPen);
        ASSERT_EQ(pale.size(), 2u) << sphericalRows;
        EXPECT_EQ(pale[0], QLine(0, (H - 1) / 2, W, (H - 1) / 2)) << sphericalRows;
        EXPECT_EQ(pale[1], QLine(0, (H - 1) / 2 - 1, W, (H - 1) / 2 - 1)) << sphericalRows;
        EXPECT_TRUE(lines(bands(), renderer->selPen).empty()) << sphericalRows;
    }

    // A placed horizon is drawn at its fraction, on cylindrical rows as on spherical ones.
    const int y = int((H - 1) * 0.25);
    // The product is truncated: for H = 51, int(50 * 0.25) = int(12.5) = 12. The pale line and the
    // placed one exclude each other, so the pale pen must find nothing.
    for (bool sphericalRows : {true, false}) {
        config.horizonEnabled = true;
        config.horizonFlag = sphericalRows;
        std::vector<QLine> set = lines(bands(), renderer->selPen);
        ASSERT_EQ(set.size(), 2u) << sphericalRows;
        EXPECT_EQ(set[0].y1(), y) << sphericalRows;
        EXPECT_TRUE(lines(bands(), renderer->paleDashPen).empty()) << sphericalRows;
    }

    // The label spacing is 300 times the scale, but the line count is not proportional to it: 1.5
    // and 2.0 both give three lines.
    const struct {
        double scale;
        size_t lineCount;
        int step;
    } cases[] = {{1.0, 2, 300}, {1.5, 3, 450}, {2.0, 3, 600}};
    for (const auto& c : cases) {
        renderer->scale = c.scale;
        // Called after the scale changes and before bands(), so that the list and the pens it is
        // searched with belong to the same scale.
        renderer->setEditorColors();
        const BandList list = bands();
        EXPECT_EQ(lines(list, renderer->selPen).size(), c.lineCount) << c.scale;
        std::vector<int> black, white;
        for (const BandItem& b : list)
            if (b.kind == BandItem::text) {
                EXPECT_EQ(b.label, QString::fromStdString(cbl::PreviewRenderer::strrender1));
                (b.pen == renderer->blackPen ? black : white).push_back(b.area.left());
                // Each label is there twice at the same left position: in white on the horizon row
                // and in black one row lower.
                if (b.pen == renderer->whitePen)
                    EXPECT_EQ(b.area.top(), y);
                else
                    EXPECT_EQ(b.area.top(), y + 1);
            }
        std::vector<int> expected;
        // Labels start 4 pixels right of each multiple of the step and stop at the panorama's
        // width or the window's, whichever comes first. For W = 1900 and step 300 that is 4, 304,
        // and so on up to 1804.
        for (int p = 0; p < W && p + 4 <= paintW; p += c.step)
            expected.push_back(p + 4);
        EXPECT_EQ(black, expected) << c.scale;
        EXPECT_EQ(white, expected) << c.scale;
    }

    // Scrolled to the right: labels left of the window are skipped, the rest move with it.
    renderer->scale = 1.0;
    renderer->setEditorColors();
    showContent(10000, 10000, paintW, paintH, 700, 0);
    // Measured with the renderer's own label font, because a label partly left of the window is
    // still drawn and its width decides when it has gone completely.
    const int textWidth = QFontMetrics(renderer->labelFont).horizontalAdvance(
        QString::fromStdString(cbl::PreviewRenderer::strrender1));
    for (const BandItem& b : bands())
        if (b.kind == BandItem::text) {
            EXPECT_GE(b.area.left() + textWidth + 6, 0);
            // Undoes the scroll and the 4 pixel inset: a label at 204 gives 204 + 700 - 4 = 900, a
            // multiple of 300.
            EXPECT_EQ((b.area.left() + 700 - 4) % 300, 0);
        }

    // Two separate fields share the name lensKind. The one directly in the options leaves the
    // bands alone, while the one in panoConfig, set below through config, empties the list.
    doc()->options->lensKind = 3;
    EXPECT_FALSE(bands().empty()) << "the multi-row lens code is not this document's";
    config.lensKind = 3; // a fisheye chosen in the presets
    EXPECT_TRUE(bands().empty());
}

TEST_F(Bands, AlignmentFramesTheCurrentOverlap)
{
    // At zoom 1 positions are halved and truncated before the scroll is taken off: left 160 / 2 -
    // 10 = 70, right 180 / 2 - 10 - 1 = 79, top 5 / 2 - 2 = 0. Note the difference between the
    // last two cases: index 3 suppresses all frames, but -1 still leaves all three dashed ones.
    const struct {
        int zoom, sx, sy, current;
        std::vector<QRect> selected;
        size_t others;
    } cases[] = {
        {0, 0, 0, 1, {box(160, 5, 179, 48)}, 2},
        {1, 10, 2, 1, {box(70, 0, 79, 21)}, 2},
        {0, 0, 0, 0, {box(80, 0, 99, 48)}, 2},
        {0, 0, 0, 3, {}, 0}, // the last image has no right neighbour
        {0, 0, 0, -1, {}, 3},
    };
    for (const auto& c : cases) {
        show(fourInARow(), cbl::editAlign, c.zoom, c.sx, c.sy);
        // Has to follow show(), which installs a new project with its own editor state.
        setCurrent(c.current);
        const BandList list = bands();
        EXPECT_EQ(rects(list, renderer->selPen), c.selected) << c.current;
        EXPECT_EQ(rects(list, renderer->paleDashPen).size(), c.others) << c.current;
    }
}

TEST_F(Bands, ExposureFramesTheCurrentImageUnlessHidden)
{
    show(fourInARow(), cbl::editExposure);
    setCurrent(2);
    BandList list = bands();
    // The image covers columns 160 to 259 and rows 5 to 54. The rectangle is one less on the right
    // and bottom because the stroke goes one further, so the frame ends on the image's own last
    // pixels.
    EXPECT_EQ(rects(list, renderer->selPen), std::vector<QRect>{box(160, 5, 258, 53)});
    EXPECT_EQ(rects(list, renderer->paleDashPen).size(), 3u);
    setCurrent(4);
    EXPECT_TRUE(bands().empty());
    setCurrent(2);
    // globalConfig outlives this test, so the flag is set back right after the list is taken and
    // before anything is checked.
    cbl::globalConfig.hideImageFrame = true;
    list = bands();
    cbl::globalConfig.hideImageFrame = false;
    EXPECT_TRUE(list.empty());
}

TEST_F(Bands, CropRectangleMarksAndHandles)
{
    show(fourInARow(), cbl::editImageCrop);
    single()->crop = {};
    EXPECT_TRUE(bands().empty());
    // Four corners as x, y pairs, clockwise from the top left: 400 wide and 100 high. The all-zero
    // crop before it draws nothing.
    single()->crop = {100, 50, 500, 50, 500, 150, 100, 150};
    for (int mode : {cbl::editImageCrop, cbl::editFinish}) {
        project->editor->mode = cbl::tPanoEditMode(mode);
        const BandList list = bands();
        const std::vector<QLine> thick = lines(list, renderer->selPen2);
        for (QLine edge : {QLine(100, 50, 500, 50), QLine(500, 50, 500, 150), QLine(500, 150, 100, 150),
                           QLine(100, 150, 100, 50)})
            EXPECT_TRUE(has(thick, edge));
        // The middle marks: ticks 0.04 * 100 long from both ends, and the faint full lines.
        EXPECT_TRUE(has(thick, QLine(300, 50, 300, 54)));
        EXPECT_TRUE(has(thick, QLine(300, 150, 300, 146)));
        EXPECT_EQ(lines(list, renderer->selFaintDashPen),
                  (std::vector<QLine>{QLine(300, 50, 300, 150), QLine(100, 100, 500, 100)}));
        // The others: 0.012 * 100 = 1.2 pixels, at their fractions of the width and height.
        const std::vector<QLine> thin = lines(list, renderer->selPen);
        // The marks lie at 0.25, 0.33, 0.67 and 0.75 of the 400 columns: 100 + 0.33 * 400 = 232.
        // Their 1.2 pixels are truncated to 1, hence 50 to 51.
        for (int x : {200, 232, 368, 400})
            EXPECT_TRUE(has(thin, QLine(x, 50, x, 51))) << x;
        for (int y : {75, 83, 117, 125})
            EXPECT_TRUE(has(thin, QLine(100, y, 101, y))) << y;
        // Each handle reaches from 3 before its corner to 1 past it, in the order of the corners
        // in crop.
        EXPECT_EQ(rects(list, renderer->selPen),
                  (std::vector<QRect>{box(97, 47, 101, 51), box(497, 47, 501, 51), box(497, 147, 501, 151),
                                      box(97, 147, 101, 151)}));
        EXPECT_TRUE(lines(list, renderer->selDotPen).empty());
    }
    // Wrapping: no handles, and in the render mode the left edge moved by the centre offset.
    doc()->options->panoConfig.full360 = true;
    single()->cropOffset = 40;
    // The loop above left the mode at editFinish, which the moved edge depends on: 100 + 40 = 140.
    // In editImageCrop the same document has no dotted line.
    BandList list = bands();
    EXPECT_TRUE(rects(list, renderer->selPen).empty());
    EXPECT_EQ(lines(list, renderer->selDotPen), std::vector<QLine>{QLine(140, 50, 140, 150)});
    project->editor->mode = cbl::editImageCrop;
    EXPECT_TRUE(lines(bands(), renderer->selDotPen).empty());
    // An imported panorama gets its four handles back although full360 is still set.
    single()->imported = true;
    EXPECT_EQ(rects(bands(), renderer->selPen).size(), 4u);
}

TEST_F(Bands, DetailTilesWithTheirOffsetLines)
{
    show(fourInARow(), cbl::editDetails);
    setCurrent(0);
    cbl::singlerow::Overlap& o = addOverlap(20);
    addOverlap(20);
    addOverlap(20);
    o.tiles = {{{0, 0, 9, 19}, {4, 0}}, {{10, 0, 19, 19}, {0, -10}}};
    // Holds indices into tiles. The selected tile is drawn with selPen and invPen, the others with
    // palePen and invPalePen.
    o.selectedTiles = {1};
    BandList list = bands();
    // Overlap 0 starts at x 80, row 0.
    EXPECT_EQ(rects(list, renderer->palePen), std::vector<QRect>{box(80, 0, 87, 17)});
    EXPECT_EQ(rects(list, renderer->selPen), std::vector<QRect>{box(90, 0, 97, 17)});
    // Tile 0: centre (84, 9), f = 4 / 20.
    EXPECT_EQ(lines(list, renderer->palePen), std::vector<QLine>{QLine(84, 9, 87, 9)});
    // f is the tile's centre column divided by the overlap's width, and it splits the offset
    // between two opposite lines. For the offset 4 and f = 0.2 the pale line gets 4 * 0.8 = 3.2,
    // truncated to 3, and the inverse one -0.8, truncated to 0, so it stays a point. For -10 and f
    // = 0.7 the parts are -3 and 7.
    EXPECT_EQ(lines(list, renderer->invPalePen), std::vector<QLine>{QLine(84, 9, 84, 9)});
    // Tile 1: centre (94, 9), f = 14 / 20.
    EXPECT_EQ(lines(list, renderer->selPen), std::vector<QLine>{QLine(94, 9, 94, 6)});
    EXPECT_EQ(lines(list, renderer->invPen), std::vector<QLine>{QLine(94, 9, 94, 16)});
    EXPECT_EQ(rects(list, renderer->paleDashPen).size(), 2u);

    // The width is the divisor in f. With 0, and likewise without tiles or a right neighbour, even
    // the dashed frames of the other overlaps disappear.
    o.width = 0;
    EXPECT_TRUE(bands().empty());
    o.width = 20;
    o.tiles.clear();
    EXPECT_TRUE(bands().empty());
    setCurrent(3);
    EXPECT_TRUE(bands().empty());
}

TEST_F(Bands, BlendZoneOfTheCurrentOverlap)
{
    show(fourInARow(), cbl::editBlend);
    setCurrent(1);
    // Unlike alignment, which draws its frames without any overlap records, this mode needs them
    // for the zone limits.
    EXPECT_TRUE(bands().empty()); // no overlap records yet
    for (int k = 0; k < 3; ++k) {
        cbl::singlerow::Overlap& o = addOverlap(20);
        o.blendZoneStart = 5;
        o.blendZoneEnd = 15;
    }
    const BandList list = bands();
    // The zone counts from the overlap's left edge: 160 + 5 = 165 to 160 + 15 - 1 = 174. The rows
    // are those of the alignment frame.
    EXPECT_EQ(rects(list, renderer->selPen), std::vector<QRect>{box(165, 5, 174, 48)});
    EXPECT_EQ(rects(list, renderer->paleDashPen).size(), 2u);
}

TEST_F(Bands, OtherModesDrawNothing)
{
    for (int mode : {int(cbl::editNone), int(cbl::editHorizon), 12, -1}) {
        show(fourInARow(), mode);
        // An overlap is current, so the empty list is due to the mode and not to a missing
        // selection.
        setCurrent(1);
        EXPECT_TRUE(bands().empty()) << mode;
    }
}

TEST_F(Bands, PaintedFramesLandOnTheirPixels)
{
    // Set before show(), which passes the window size on.
    paintW = 400;
    paintH = 100;
    show(fourInARow(), cbl::editAlign);
    setCurrent(1);
    QImage paint(paintW, paintH, QImage::Format_RGB32);
    renderer->render(doc(), &props, paint, QRect(0, 0, paintW, paintH));
    const QRgb red = renderer->selPen.color().rgb();
    // The frame (160, 5, 179, 48): a one-pixel pen strokes a QRect one past its right, so
    // the right edge lands on the overlap's end column 180.
    for (int y : {10, 30, 45}) {
        EXPECT_EQ(paint.pixel(160, y), red) << y;
        EXPECT_EQ(paint.pixel(180, y), red) << y;
        EXPECT_NE(paint.pixel(170, y), red) << y;
    }
    EXPECT_EQ(paint.pixel(170, 5), red);

    show(vxtest::singleRowDocument({{}, {}, {}}), cbl::editImageOrder);
    props.dropIndex = 3;
    paint.fill(0xff000000u);
    renderer->render(doc(), &props, paint, QRect(0, 0, paintW, paintH));
    const QRgb drag = 0xff000000u | cbl::EditorColors::drag_line;
    for (int x : {336, 337, 338})
        EXPECT_EQ(paint.pixel(x, 30), drag) << x;
    EXPECT_EQ(paint.pixel(337, 4), drag);
}

} // namespace

namespace {

TEST_F(Bands, SelectedHotspotHandlesAndRectangle)
{
    show(vxtest::singleRowDocument({{400, 200, 0, 0, 0}}), cbl::editHotspots);
    if (!doc()->hotspots)
        doc()->hotspots = new cbl::Hotspots();
    EXPECT_TRUE(bands().empty()); // nothing selected
    auto* spot = new cbl::hotSpotv3();
    spot->type = cbl::hsArrowDown;
    // Fractions of the 400 x 200 document: x from 0.25 * 400 = 100 to 300, y from 50 to 150.
    spot->x = 0.25, spot->y = 0.25, spot->w = 0.5, spot->h = 0.5;
    doc()->hotspots->addHotspot(spot);
    doc()->hotspots->selected = spot;
    // (100, 50) ... (300, 150): left and top trunc(v - 0.5), right and bottom trunc(v + 0.5).
    BandList list = bands();
    std::vector<QRect> handles = rects(list, renderer->selPen3);
    ASSERT_EQ(handles.size(), 8u);
    // Corners come from the rounding above, 99.5 to 99 and 300.5 to 300. Middles are truncated
    // means: (99 + 300) / 2 = 199 and (49 + 150) / 2 = 99. Each 3 x 3 square has its point as its
    // bottom right pixel.
    for (QPoint p : {QPoint(99, 49), QPoint(199, 49), QPoint(300, 49), QPoint(300, 99), QPoint(300, 150),
                     QPoint(199, 150), QPoint(99, 150), QPoint(99, 99)})
        EXPECT_TRUE(has(handles, box(p.x() - 2, p.y() - 2, p.x(), p.y()))) << p.x() << "," << p.y();
    EXPECT_EQ(lines(list, renderer->selPen).size(), 4u);

    // A floating graphic: its pixel size kept in the window, no handles, its four edges.
    spot->type = cbl::hsBitmap;
    spot->x = 0.5, spot->y = 0.5;
    spot->image = new cbl::InputImage();
    spot->image->workImage = new cbl::PanoImage(40, 20, cbl::tPixelType::pixRGBA8);
    // Zoom 1 halves the position but not the graphic: the centre (200, 100) moves to (100, 50),
    // while the 40 x 20 pixels stay. Left is trunc(100 - 20 - 0.5) = 79, right trunc(120.5) = 120.
    props.zoomStep = 1;
    list = bands();
    EXPECT_TRUE(rects(list, renderer->selPen3).empty());
    EXPECT_EQ(lines(list, renderer->selPen),
              (std::vector<QLine>{QLine(79, 39, 120, 39), QLine(120, 39, 120, 60), QLine(120, 60, 79, 60),
                                  QLine(79, 60, 79, 39)}));
    // Embedded, its outline lies on the panorama surface: no rectangle, the outline's segments
    // in selection red through the line drawer, a 3 x 3 square at every eighth sample.
    spot->bitmapMode = 1;
    spot->embeddedWidth = 0.1f;
    // A full sphere, so that the graphic has an angular place.
    doc()->cropRect[0] = 0, doc()->cropRect[1] = 360, doc()->cropRect[2] = -90, doc()->cropRect[3] = 90;
    doc()->options->panoConfig.horizonFlag = true;
    showContent(200, 100, paintW, paintH); // the document at half size
    spot->image->fullImage = new cbl::PanoImage(40, 20, cbl::tPixelType::pixRGBA8);
    list = bands();
    EXPECT_TRUE(lines(list, renderer->selPen).empty());
    std::vector<QLineF> outline;
    for (const cbl::BandItem& b : list)
        if (b.kind == cbl::BandItem::drawerBand) {
            outline.push_back(b.bandSegment);
            EXPECT_EQ(b.colour, renderer->selPen.color().rgb() & 0xffffffu);
            EXPECT_FALSE(b.thick); // scale 1
        }
    ASSERT_GE(outline.size(), 32u);
    const std::vector<QRect> squares = rects(list, renderer->selPen);
    ASSERT_EQ(squares.size(), 8u);
    for (size_t k = 0; k < squares.size(); ++k) {
        EXPECT_EQ(squares[k].width(), 3) << k;
        EXPECT_EQ(squares[k].height(), 3) << k;
    }
    // The first square sits on the outline's first sample; the outline surrounds the
    // graphic's centre, (0.5 W, 0.5 H) shown at half size.
    EXPECT_EQ(squares[0].center(), QPoint(int(outline[0].x1()), int(outline[0].y1())));
    QRectF extent(outline[0].p1(), outline[0].p1());
    // Segments may run left or up and would then have negative sizes, so they are normalized
    // before the union. The empty starting rectangle adds nothing, because united() ignores a null
    // one.
    for (const QLineF& l : outline)
        extent = extent.united(QRectF(l.p1(), l.p2()).normalized());
    EXPECT_TRUE(extent.contains(QPointF(100, 50))) << extent.x() << " " << extent.y() << " " << extent.width()
                                                   << " " << extent.height();
    // A tenth of the 360 degrees over the 200 window pixels.
    EXPECT_NEAR(extent.width(), 20.0, 2.0);
}

} // namespace

namespace {

TEST_F(Bands, LayerOutlinesHoveredThinSelectedThick)
{
    paintW = 400;
    paintH = 200;
    show(vxtest::singleRowDocument({{400, 200, 0, 0, 0}}), cbl::editGraphics);
    doc()->SizeUpdate();
    if (!doc()->layerImages)
        doc()->layerImages = new cbl::LayerImages();
    EXPECT_TRUE(bands().empty()); // no layers
    cbl::_LayerImage layer;
    layer.image = new cbl::InputImage();
    layer.image->fullImage = new cbl::PanoImage(40, 20, cbl::tPixelType::pixRGBA8);
    layer.x = 0.5, layer.y = 0.5, layer.size = 0.25;
    doc()->layerImages->list.push_back(layer);
    doc()->layerImages->hoverLayer = 0;

    // The width is 0.25 * 400 = 100 and the height follows the 40 x 20 image, 50, around (200,
    // 100). Corners keep the image's order when it turns: at a quarter turn its top left (-50,
    // -25) becomes (25, -50), that is (225, 50).
    const struct {
        double angle;
        bool selected;
        std::vector<double> corners;
    } cases[] = {
        {0.0, false, {150, 75, 250, 75, 250, 125, 150, 125}},
        {M_PI / 2, true, {225, 50, 225, 150, 175, 150, 175, 50}},
    };
    for (const auto& c : cases) {
        // Changes go through the list, since push_back stored a copy of layer; only the image
        // pointer is shared with it.
        doc()->layerImages->list[0].angle = c.angle;
        doc()->layerImages->list[0].image->selected = c.selected;
        const BandList list = bands();
        // The hover outline comes first and thin, the selection outline second and thick, so a
        // layer that is both has two items.
        ASSERT_EQ(list.size(), c.selected ? 2u : 1u) << c.angle;
        EXPECT_EQ(list[0].colour, cbl::EditorColors::img_hover & 0xffffffu);
        EXPECT_FALSE(list[0].thick);
        for (int k = 0; k < 8; ++k)
            EXPECT_NEAR(list[0].corners[k], c.corners[size_t(k)], 1.0) << c.angle << " " << k;
        if (c.selected) {
            EXPECT_TRUE(list[1].thick);
            EXPECT_EQ(list[1].colour, renderer->selPen.color().rgb() & 0xffffffu);
        }
    }
    // Corners without a place are skipped unless the panorama is spherical.
    struct Kind {
        bool rowsSpherical;
        int cylindricalOutput;
        bool skip;
    } const kinds[] = {{false, 0, true}, {true, 1, false}};
    for (const Kind& k : kinds) {
        doc()->options->panoConfig.horizonFlag = k.rowsSpherical;
        doc()->options->cylindricalOutput = k.cylindricalOutput;
        const BandList list = bands();
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list[0].skipInvalid, k.skip) << k.rowsSpherical;
    }
    // A hover index outside the list and a projected layer draw nothing.
    doc()->layerImages->hoverLayer = 5;
    // The selection left from the cases above has to be cleared too, or its outline would still be
    // drawn without any hover.
    doc()->layerImages->list[0].image->selected = false;
    EXPECT_TRUE(bands().empty());
    // A projected layer: its outline on the panorama surface, thin in the hover colour.
    doc()->layerImages->hoverLayer = 0;
    // The loop above ended with spherical rows and cylindricalOutput 1, and the projected outline
    // is computed under those settings.
    doc()->layerImages->list[0].is3D = true;
    doc()->layerImages->list[0].image->projection.hFov = 30.0;
    const BandList projected = bands();
    ASSERT_FALSE(projected.empty());
    for (const cbl::BandItem& b : projected) {
        EXPECT_EQ(b.kind, cbl::BandItem::drawerBand);
        EXPECT_EQ(b.colour, cbl::EditorColors::img_hover & 0xffffffu);
        EXPECT_FALSE(b.thick);
    }
    // Selected as well: the same outline once more, thick.
    doc()->layerImages->list[0].image->selected = true;
    const BandList both = bands();
    ASSERT_EQ(both.size(), 2 * projected.size());
    EXPECT_TRUE(both.back().thick);
}

} // namespace
