// The 2-D preview renderer: its content cases, pens and failure handling, drawn into small
// paint images of a document window whose scroll model the recording host keeps.
#include "app/views/preview_renderer.h"

#include "app/views/display_props.h"
#include "app/views/line_drawer.h"
#include "app/views/renderer_3d.h"
#include "engine/document/editor_colors.h"
#include "engine/document/panorama_project.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "flat_view_fixture.h"
#include "support/test_data.h"
#include "support/view_documents.h"

#include <QSet>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include "view_pixels.h"

using vxtest::at;

namespace {

using cbl::EditorColors;

// What a paint pixel holds where no image was drawn. The top byte is 0xFF, while the test images
// mostly carry a lower one, so a picture in the same colour as the background is still told apart.
uint32_t marked() { return (EditorColors::editor_background & 0xFFFFFFu) | 0xFF000000u; }
// Writes one 32-bit value per pixel, so the work image must have four-byte pixels. The top byte of
// the value is the pixel's transparency, 0 for opaque.
void paintImage(cbl::InputImage* image, uint32_t bgrt)
{
    cbl::PanoImage* work = image->workImage;
    for (int y = 0; y < work->height; ++y)
        std::fill_n(reinterpret_cast<uint32_t*>(work->rows[y]), work->width, bgrt);
}

// Base for the render() tests: show() installs a document, an edit mode and a view, the test
// builds its own renderer from project, and render() draws into paint. The renderer is made after
// show() because it takes the project's raw pointer.
class PreviewView : public vxtest::FlatView {
protected:
    void show(std::unique_ptr<cbl::PanoramaProject> p, int mode, int viewW = 40, int viewH = 20)
    {
        project = std::move(p);
        props.project = project.get();
        props.document = project->document;
        project->editor->mode = cbl::tPanoEditMode(mode);
        // The content is larger than the views used here, so what the tests see is its top left
        // part.
        showContent(1000, 1000, viewW, viewH);
        paint = QImage(viewW, viewH, QImage::Format_RGB32);
        // A colour that is neither background nor test picture, so a pixel that render() did not
        // reach can be recognised.
        paint.fill(0xFF345678u);
    }
    // The default rectangle is far larger than the paint images and relies on render() clipping
    // it.
    void render(cbl::PreviewRenderer& r, QRect dirty = QRect(0, 0, 10000, 10000))
    {
        r.render(project->document, &props, paint, dirty);
    }
    bool onlyBackground() const
    {
        for (int y = 0; y < paint.height(); ++y)
            for (int x = 0; x < paint.width(); ++x)
                if (at(paint, x, y) != marked())
                    return false;
        return true;
    }
    cbl::InputImage* image(int k) { return project->document->images[k]; }

    std::unique_ptr<cbl::PanoramaProject> project;
    QImage paint;
};

TEST_F(PreviewView, SingleRowImagesAtTheirPlaces)
{
    // The second image covers columns 8 ... 17 and rows 2 ... 11, so the two overlap in columns 8
    // ... 9 and rows 2 ... 9. (17, 11) is its last pixel, and (8, 1) is just above it.
    show(vxtest::singleRowDocument({{10, 10, 0, 0}, {10, 10, 8, 2}}), cbl::editAlign);
    paintImage(image(0), 0x00C86420u);
    paintImage(image(1), 0x00281E60u);
    for (int state : {1, 9}) {
        project->status.stitchState = state;
        cbl::PreviewRenderer r(project.get(), nullptr);
        r.lineDrawer->antiAlias = false; // the grid on whole rows, so that the rows between stay clean
        render(r);
        EXPECT_EQ(at(paint, 0, 0), 0x00C86420u);
        EXPECT_EQ(at(paint, 17, 11), 0x00281E60u);
        EXPECT_EQ(at(paint, 8, 1), 0x00C86420u);
        // Unblended, the overlap averages; blended (above state 8) the first image drawn stays.
        EXPECT_EQ(at(paint, 9, 5), state == 9 ? 0x00C86420u : 0x00784140u) << state;
        EXPECT_EQ(at(paint, 18, 0), marked());
        EXPECT_EQ(at(paint, 0, 12), marked());
    }
}

TEST_F(PreviewView, BlendedDocumentsMixTheTablesOfNeighbours)
{
    show(vxtest::singleRowDocument({{4, 1, 0, 0}, {4, 1, 4, 0}}), cbl::editAlign);
    // The 0x40 in the top byte is the weight given to the neighbour's table. The colour below it
    // does not matter, as both tables are constant.
    paintImage(image(0), 0x40000000u | 0x00101010u);
    paintImage(image(1), 0x00000000u);
    for (int k : {0, 1}) {
        // Each table maps its 256 inputs to one value, 200 for the first image and 100 for the
        // second, so the result shows directly which tables were used and in what shares.
        image(k)->workImage->lutValid = true;
        for (int i = 0; i < 256; ++i)
            image(k)->workImage->exposureLut[i] = uint8_t(k == 0 ? 200 : 100);
    }
    project->status.stitchState = 9;
    cbl::PreviewRenderer r(project.get(), nullptr);
    render(r);
    // (200 * 191 + 100 * 64 + 127) / 255 = 175 in each channel; the top byte is expected to come
    // through unchanged.
    const uint32_t mix = (200 * (255 - 0x40) + 100 * 0x40 + 127) / 255;
    EXPECT_EQ(at(paint, 1, 0), 0x40000000u | mix << 16 | mix << 8 | mix);
    EXPECT_EQ(at(paint, 5, 0), 0x00646464u) << "the last image uses its own table";
    // State 8 is the last unblended one, so this pins the boundary from the other side with the
    // same renderer.
    project->status.stitchState = 8;
    render(r);
    EXPECT_EQ(at(paint, 1, 0), 0x40C8C8C8u) << "unblended: table 1 alone";
}

TEST_F(PreviewView, HorizonModeWithTwoImagesShowsOnlyTheBackground)
{
    show(vxtest::singleRowDocument({{10, 10, 0, 0}, {10, 10, 10, 0}}), cbl::editHorizon);
    cbl::PreviewRenderer r(project.get(), nullptr);
    render(r);
    // Checks the whole paint, so neither the images nor a grid line may appear.
    EXPECT_TRUE(onlyBackground());
}

// Horizon mode with one image: the image spans the document's width, and its horizon row (the
// horizon position's fraction of its height) lies at tilt 0, so the image moves with the position.
class HorizonImage : public PreviewView {
protected:
    // Columns between the grid's lines (every 10 degrees), in the image's right and left half.
    static constexpr int kColumn = 105, kLeftHalf = 285;
    // Draws a 360 x 180 image whose row y has green y into a 360 x 180 view of the full turn,
    // 90 degrees (cylinder: 45) up and down.
    void draw(double horizon, bool cylindrical)
    {
        show(vxtest::singleRowDocument({{360, 180, 0, 0}}), cbl::editHorizon, 360, 180);
        // Replaces the 1000 x 1000 content that show() has just set, so that one view pixel is one
        // degree across; the order of the two calls matters.
        showContent(360, 180, 360, 180);
        cbl::PanoramaBase* doc = project->document;
        doc->options->panoConfig.horizonFlag = !cylindrical;
        doc->options->panoConfig.horizonPos = horizon;
        doc->cropRect[0] = 0.0;
        doc->cropRect[1] = 360.0;
        // The cylinder stops at 45 degrees, since its height grows with the tangent of the tilt
        // and would be unbounded at 90.
        doc->cropRect[2] = cylindrical ? -45.0 : -90.0;
        doc->cropRect[3] = cylindrical ? 45.0 : 90.0;
        cbl::PanoImage* work = image(0)->workImage;
        // Blue 0xFF marks a clean image pixel and green carries its row, which fits a byte because
        // the rows end at 179.
        for (int y = 0; y < work->height; ++y)
            std::fill_n(reinterpret_cast<uint32_t*>(work->rows[y]), work->width, uint32_t(y) << 8 | 0xFFu);
        cbl::PreviewRenderer r(project.get(), nullptr);
        r.lineDrawer->antiAlias = false; // the grid on whole rows, so that the rows between stay clean
        render(r);
    }
    // The image row shown at the view row; kBackground or kGrid where no clean image pixel is.
    static constexpr int kBackground = -1, kGrid = -2;
    int rowAt(int viewRow, int column = kColumn) const
    {
        const uint32_t pixel = at(paint, column, viewRow);
        // The background is tested first, so its own blue value cannot be mistaken for the image's
        // marker.
        if (pixel == marked())
            return kBackground;
        // A grid line drawn over the image changes the blue byte, and the green one can then no
        // longer be read as a row.
        return (pixel & 0xFF) == 0xFF ? int((pixel >> 8) & 0xFF) : kGrid;
    }
};

TEST_F(HorizonImage, SphericalRowsLieOneDegreeApartFromTheHorizonRowAtTiltZero)
{
    for (double horizon : {0.5, 0.3, 0.0}) {
        SCOPED_TRACE(horizon);
        draw(horizon, false);
        int checked = 0;
        // Rows 15, 25 ... 165 lie midway between the grid lines, which fall on multiples of 10.
        for (int viewRow = 15; viewRow < 170; viewRow += 10) {
            // View row 90 - t shows tilt t; the image row there is the horizon row minus t.
            const double row = horizon * 180.0 - (90.0 - (viewRow + 0.5));
            for (int column : {kColumn, kLeftHalf}) {
                if (row < -1.0 || row > 181.0) {
                    EXPECT_EQ(rowAt(viewRow, column), kBackground) << "beyond the image at view row " << viewRow;
                } else if (row > 1.0 && row < 179.0) {
                    EXPECT_NEAR(rowAt(viewRow, column), row, 1.0) << "view row " << viewRow << " column " << column;
                    ++checked;
                }
            }
        }
        // Guards against a pass in which hardly any row fell inside the image and nothing was
        // compared.
        EXPECT_GT(checked, 5);
        // Tilt 0 falls on the border between rows 89 and 90, so the line may land on either.
        EXPECT_TRUE(rowAt(90) == kGrid || rowAt(89) == kGrid) << "the grid's horizon is drawn over the image";
    }
}

TEST_F(HorizonImage, CylindricalRowsMoveByTheHorizonPositionsShareOfTheHeight)
{
    // The centred drawing serves as the reference, which avoids repeating the cylinder's
    // projection in the test: both drawings share the view, so just the horizon row differs, 0.5 *
    // 180 = 90 against 0.3 * 180 = 54.
    draw(0.5, true);
    std::vector<int> centred(180);
    for (int y = 0; y < 180; ++y)
        centred[size_t(y)] = rowAt(y);
    draw(0.3, true);
    int checked = 0;
    for (int y = 0; y < 180; ++y) {
        const int raised = rowAt(y);
        // The negative values are kBackground and kGrid; such a view row has no image row to
        // compare.
        if (centred[size_t(y)] < 0 || raised < 0)
            continue;
        // tan(tilt) times the pixels per radian is the same at a view row; the horizon row is 36 higher.
        EXPECT_NEAR(raised, centred[size_t(y)] - 36, 1) << "view row " << y;
        ++checked;
    }
    EXPECT_GT(checked, 50);
}

TEST_F(PreviewView, ImageSelectionDrawsTheThumbnailsIntoTheirRectangles)
{
    show(vxtest::singleRowDocument({{20, 10, 0, 0}, {20, 10, 20, 0}}), cbl::editImageOrder, 80, 20);
    paintImage(image(0), 0x000000FFu);
    paintImage(image(1), 0x0000FF00u);
    // The function gets a bare pointer and fills in a rectangle per image, so the vector must
    // already have room for both.
    std::vector<cbl::_trect> rects(2);
    cbl::PreviewRenderer::getImgSelectPositions(rects.data(), project->document, &props);
    cbl::PreviewRenderer r(project.get(), nullptr);
    render(r);
    // Compares colours without the top byte, so a thumbnail has to differ from the background
    // visibly and not just in that byte.
    for (const auto& rect : rects)
        EXPECT_NE(at(paint, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2) & 0xFFFFFF,
                  marked() & 0xFFFFFF);
    EXPECT_EQ(at(paint, 1, 1), marked());
    // Above the drag connection that crosses the gap at mid-height.
    EXPECT_EQ(at(paint, (rects[0].right + rects[1].left) / 2, 5), marked()) << "the gap between them";
}

TEST_F(PreviewView, FinishedPanoramaAndWhatLiesBeyondIt)
{
    show(vxtest::singleRowDocument({{10, 10, 0, 0}}), cbl::editNone);
    auto* pano = new cbl::PanoImage(30, 10, cbl::tPixelType::pixRGBA8);
    // The pixel value is its own column, so a probe tells which source column was shown.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 30; ++x)
            reinterpret_cast<uint32_t*>(pano->rows[y])[x] = uint32_t(x);
    project->document->panoImage = pano;
    cbl::PreviewRenderer r(project.get(), nullptr);
    render(r);
    EXPECT_EQ(at(paint, 29, 9), 29u);
    EXPECT_EQ(at(paint, 30, 0), marked());
    EXPECT_EQ(at(paint, 0, 10), marked());
    // At 1:2 every second column.
    props.zoomStep = 1;
    render(r);
    EXPECT_EQ(at(paint, 14, 4), 28u);
    EXPECT_EQ(at(paint, 15, 4), marked());
}

TEST_F(PreviewView, ImportedPanoramaPhotograph)
{
    VX_REQUIRE_DATA("equirect/examplepano.jpg");
    QImage photo(QString::fromStdString(vxtest::dataDir() + "/equirect/examplepano.jpg"));
    ASSERT_FALSE(photo.isNull());
    photo = photo.convertToFormat(QImage::Format_RGB32);
    show(vxtest::singleRowDocument({}), cbl::editNone, 800, 300);
    // The step is one less than the divisor, as with step 1 for 1:2 above.
    props.zoomStep = 5; // 1:6
    const int shown = photo.width() / 6;
    ASSERT_LT(shown, 790) << "the test wants room right of the panorama";
    auto* pano = new cbl::PanoImage(photo.width(), photo.height(), cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < photo.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pano->rows[y]);
        std::memcpy(row, photo.constScanLine(y), size_t(photo.width()) * 4);
        // RGB32 has 0xFF in the top byte, which would read as full transparency here. Clearing it
        // makes the photograph opaque and keeps its pixels from equalling marked().
        for (int x = 0; x < photo.width(); ++x)
            row[x] &= 0xFFFFFFu;
    }
    project->document->panoImage = pano;
    cbl::PreviewRenderer r(project.get(), nullptr);
    render(r);
    // A large number of distinct colours shows that a picture arrived and not a flat fill.
    QSet<uint32_t> colours;
    for (int y = 0; y < std::min(300, photo.height() / 6); ++y)
        for (int x = 0; x < shown; ++x)
            colours.insert(at(paint, x, y));
    EXPECT_GT(colours.size(), 500);
    for (int y = 0; y < 300; y += 7)
        for (int x = shown + 1; x < 800; x += 5)
            ASSERT_EQ(at(paint, x, y), marked()) << x << "," << y;
    // Nearest sampling: window pixel (10, 20) is photograph pixel (60, 120).
    EXPECT_EQ(at(paint, 10, 20), reinterpret_cast<const uint32_t*>(photo.constScanLine(120))[60] & 0xFFFFFFu);
}

TEST_F(PreviewView, HalfAndFloatImagesAreNotDrawnSixteenBitOnesAre)
{
    const struct {
        cbl::tPixelType type;
        bool drawn;
    } cases[] = {{cbl::tPixelType::pixRGBA16, true},
                 {cbl::tPixelType::pixRGBAHalf, false},
                 {cbl::tPixelType::pixRGBAFloat, false}};
    for (const auto& c : cases) {
        // A new document for each pixel type, so the work image replaced below belongs to this
        // pass alone.
        show(vxtest::singleRowDocument({{4, 4, 0, 0}}), cbl::editAlign);
        auto* other = new cbl::PanoImage(4, 4, c.type);
        for (int y = 0; y < 4; ++y)
            std::fill_n(other->rows[y], size_t(4) * other->bytesPerPixel, 0x30);
        delete image(0)->workImage;
        image(0)->workImage = other;
        cbl::PreviewRenderer r(project.get(), nullptr);
        r.lineDrawer->antiAlias = false; // the grid on whole rows, so that the rows between stay clean
        render(r);
        EXPECT_EQ(at(paint, 1, 1) != marked(), c.drawn) << int(c.type);
    }
}

TEST_F(PreviewView, DirtyRectanglesAreClippedToThePaintImage)
{
    show(vxtest::singleRowDocument({{40, 20, 0, 0}}), cbl::editAlign);
    paintImage(image(0), 0x00ABCDEFu);
    cbl::PreviewRenderer r(project.get(), nullptr);
    // Qt's inclusive right and bottom: (5, 5) ... (7, 6) are redrawn, nothing else.
    render(r, QRect(QPoint(5, 5), QPoint(7, 6)));
    EXPECT_EQ(at(paint, 5, 5), 0x00ABCDEFu);
    EXPECT_EQ(at(paint, 7, 6), 0x00ABCDEFu);
    // The three probes lie just right of, below and left of the rectangle, and must still hold the
    // fill from show().
    EXPECT_EQ(at(paint, 8, 5), 0xFF345678u);
    EXPECT_EQ(at(paint, 5, 7), 0xFF345678u);
    EXPECT_EQ(at(paint, 4, 5), 0xFF345678u);
    // Reaches beyond the paint on all four sides; the corner pixels must be drawn and the
    // renderer's recorded size must be that of the paint, not of the rectangle.
    render(r, QRect(QPoint(-30, -8), QPoint(1000, 500)));
    EXPECT_EQ(at(paint, 0, 0), 0x00ABCDEFu);
    EXPECT_EQ(at(paint, 39, 19), 0x00ABCDEFu);
    EXPECT_EQ(r.paintWidth, 40);
    EXPECT_EQ(r.paintHeight, 20);
}

// Replaces the layer step by one that fails. Graphics mode makes render() reach it, so the test
// sees what survives an exception in the middle of a render.
class ThrowingLayers : public cbl::PreviewRenderer {
public:
    using PreviewRenderer::PreviewRenderer;
    void DrawLayerImages(cbl::_PREVUPDATEINFO*, cbl::PanoramaBase*, cbl::DisplayProps*, int, int) override
    {
        throw std::runtime_error("layer");
    }
};

TEST_F(PreviewView, AFailingLayerRenderKeepsTheImagesAndTheHelpPanel)
{
    show(vxtest::singleRowDocument({{10, 10, 0, 0}}), cbl::editGraphics);
    paintImage(image(0), 0x00FF0000u);
    ThrowingLayers r(project.get(), nullptr);
    // The help panel is recognised by this pointer being set during render(), which proves
    // something only if it starts out null.
    ASSERT_EQ(r.tooltip.project, nullptr);
    render(r);
    EXPECT_EQ(at(paint, 3, 3), 0x00FF0000u);
    EXPECT_EQ(at(paint, 12, 3), marked());
    EXPECT_EQ(r.tooltip.project, project.get()) << "the help panel was still drawn";
    EXPECT_FALSE(r.invalid);
}

TEST(PreviewPens, ColoursStylesAndWidths)
{
    // Copies the three global flags on construction and puts them back on destruction, so the
    // tests that run later see their former values however this one ends.
    struct Saved {
        bool a = EditorColors::img_selected, b = EditorColors::img_selected_pale,
             c = EditorColors::img_selected_inv_pale;
        ~Saved()
        {
            EditorColors::img_selected = a;
            EditorColors::img_selected_pale = b;
            EditorColors::img_selected_inv_pale = c;
        }
    } saved;
    for (double scale : {1.0, 2.0}) {
        for (bool flags : {false, true}) {
            // Flags and scale are set before setEditorColors(), which derives the pens from them.
            EditorColors::img_selected = EditorColors::img_selected_pale = EditorColors::img_selected_inv_pale = flags;
            cbl::PreviewRenderer r(nullptr, nullptr);
            r.scale = scale;
            r.setEditorColors();
            const QRgb red = flags ? 0xffff2a00u : 0xffff0000u, pale = flags ? 0xffffb0a0u : 0xffffa0a0u;
            // Widths round to whole pixels: 1, 2 and 3 at scale 1, then 2, 4 and 6 at scale 2. The
            // white dotted pen is the exception in the table, expected at 1.0 for both.
            const int w1 = int(scale + 0.5), w2 = int(2 * scale + 0.5), w3 = int(3 * scale + 0.5);
            const struct {
                // A reference into r, so the table must not outlive the renderer of this pass.
                const QPen& pen;
                QRgb colour;
                Qt::PenStyle style;
                qreal width;
            } table[] = {
                {r.selPen, red, Qt::SolidLine, qreal(w1)},
                {r.selPen2, red, Qt::SolidLine, qreal(w2)},
                {r.selPen3, red, Qt::SolidLine, qreal(w3)},
                {r.selDashPen, (red & 0xffffff) | 0x80000000u, Qt::DashLine, qreal(w1)},
                {r.selFaintDashPen, (red & 0xffffff) | 0x55000000u, Qt::DashLine, qreal(w1)},
                {r.palePen, pale, Qt::SolidLine, qreal(w1)},
                {r.paleDashPen, pale, Qt::DashLine, qreal(w1)},
                {r.selDotPen, red, Qt::DotLine, qreal(w2)},
                {r.invPen, 0xff000000u | EditorColors::img_selected_inv, Qt::SolidLine, qreal(w1)},
                {r.invPalePen, flags ? 0xff8080ffu : 0xffa0a0ffu, Qt::SolidLine, qreal(w1)},
                {r.blackPen, 0xff000000u, Qt::SolidLine, qreal(w1)},
                {r.whitePen, 0xffffffffu, Qt::SolidLine, qreal(w1)},
                {r.blackPen3, 0xff000000u, Qt::SolidLine, qreal(w3)},
                {r.whiteDotPen, 0xffffffffu, Qt::DotLine, 1.0},
                {r.dragPen, 0xff000000u | EditorColors::drag_line, Qt::SolidLine, qreal(w1)},
            };
            for (size_t i = 0; i < std::size(table); ++i) {
                const auto& e = table[i];
                EXPECT_EQ(e.pen.color().rgba(), e.colour) << i << " scale " << scale << " flags " << flags;
                EXPECT_EQ(e.pen.style(), e.style) << i;
                EXPECT_EQ(e.pen.widthF(), e.width) << i << " scale " << scale;
                EXPECT_EQ(e.pen.capStyle(), Qt::SquareCap) << i;
                EXPECT_EQ(e.pen.joinStyle(), Qt::BevelJoin) << i;
            }
            EXPECT_EQ(r.dragBrush.style(), Qt::SolidPattern);
            EXPECT_EQ(r.dragBrush.color().rgb(), 0xff000000u | EditorColors::drag_line);
        }
    }
}

TEST(PreviewRendererSetup, LabelFontAndHorizonText)
{
    cbl::PreviewRenderer r(nullptr, nullptr);
    EXPECT_TRUE(r.labelFont.bold());
    EXPECT_EQ(r.labelFont.pixelSize(), 11);
    EXPECT_EQ(cbl::PreviewRenderer::strrender1, "Horizont");
    EXPECT_EQ(r.scale, 1.0);
    // Stops the test here if there is no drawer, as the next line dereferences it.
    ASSERT_NE(r.lineDrawer, nullptr);
    EXPECT_TRUE(r.lineDrawer->antiAlias) << "the preview's overlays are drawn smoothed";
    cbl::Renderer3D sphere(nullptr, nullptr);
    EXPECT_TRUE(sphere.lineDrawer->antiAlias) << "the sphere views draw with the same drawer";
}

} // namespace
