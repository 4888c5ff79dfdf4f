// The overview page of multi-row documents: thumbnail places, the capture grid's texts, the
// cloud layout of aligned documents, its links and labels, and the drawing helpers.
#include "app/views/match_quality.h"
#include "app/views/renderer_3d.h"
#include "app/views/thumbnail_renderer.h"
#include "engine/document/editor_colors.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/features/image_match.h"
#include "flat_view_fixture.h"
#include "support/posed_images.h"
#include "support/test_output.h"
#include "support/view_documents.h"

#include <QFontMetrics>
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <QPainter>

#include <clocale>
#include <cmath>
#include <cstring>
#include <set>

using cbl::ThumbnailRenderer;

namespace {

const std::string kSphere = "synthetic/sphere";

// show() and render() share props, which holds plain pointers to the project and its document, so
// the project has to outlive the renderer calls. The cloud tests get theirs from sphereCloud(),
// which calls show() itself.
class Overview : public vxtest::FlatView {
protected:
    void SetUp() override
    {
        // The base class sets up first. thumbSize and showImgNumber are static, so they are set
        // again for each test rather than left as an earlier one had them; 196 plus a gap of 4
        // gives the 200-pixel cell that the expected places count on.
        FlatView::SetUp();
        ThumbnailRenderer::thumbSize = 196;
        cbl::Renderer3D::showImgNumber = false;
        vxtest::RecordingHost::setViewport(window, 1000, 800);
        vxtest::RecordingHost::setScroll(window, 0, 0);
    }

    void show(cbl::PanoramaProject& project)
    {
        props.project = &project;
        props.document = project.document;
    }
    static cbl::PanoramaMultiRow* multi(cbl::PanoramaProject& p)
    {
        return static_cast<cbl::PanoramaMultiRow*>(p.document);
    }

    // A gradient of its own in every working image, so that no thumbnail is uniform.
    static void paintGradients(cbl::PanoramaMultiRow* doc)
    {
        // The values wrap at 256: red repeats after 128 columns, and green starts again near 0 at
        // row 86 (258 - 256 = 2). Blue differs from one image to the next, and alpha 0 means a
        // covered pixel.
        for (size_t i = 0; i < doc->images.size(); ++i) {
            cbl::PanoImage* work = doc->images[i]->workImage;
            for (int y = 0; y < work->height; ++y) {
                auto* row = work->row<cbl::pixRGBA8>(y);
                for (int x = 0; x < work->width; ++x) {
                    row[x].R = uint8_t(x * 2);
                    row[x].G = uint8_t(y * 3);
                    row[x].B = uint8_t(i * 11);
                    row[x].A = 0;
                }
            }
        }
    }

    // The sphere set at stage 5 with the seven upward views loose (null without the data).
    std::unique_ptr<cbl::PanoramaProject> sphereCloud(bool allConnected = false)
    {
        auto project = vxtest::multiRowFromTruth(kSphere, 1);
        if (!project)
            return nullptr;
        paintGradients(multi(*project));
        vxtest::alignAsCloud(*multi(*project),
                             allConnected ? std::vector<int>{} : vxtest::upwardViews(kSphere), allConnected ? 100 : 60);
        // Returning the unique_ptr moves the ownership but not the project, so the pointers stored
        // here stay valid as long as the caller keeps the result.
        show(*project);
        return project;
    }

    void render(ThumbnailRenderer& r, cbl::PanoramaMultiRow* doc, vxtest::Canvas& c)
    {
        r.render(doc, &props, &c.image, c.image.rect(), &c.drawer);
    }

    // The alpha byte is masked off, so expected colours are written as 0xRRGGBB.
    static uint32_t rgbAt(const vxtest::Canvas& c, int x, int y) { return c.image.pixel(x, y) & 0xffffff; }
};

// This is a macro because GTEST_SKIP returns from the function it stands in; inside a helper
// method it would leave just the helper, and the test would run on with a null project. The
// caller's semicolon ends the statement.
#define REQUIRE_DATA(p)                                                                                    \
    if (!(p))                                                                                              \
    GTEST_SKIP() << "test data " << kSphere << " is missing"

TEST_F(Overview, ScaleFitsTheLargestImageAndAtLeastFourThumbnailsGoInARow)
{
    auto project = vxtest::multiRowDocument({{}, {}, {}}, 1960, 980, 1);
    // All images share one scale, 196 / 1960 = 0.1, taken from the largest, so this one becomes 98
    // wide instead of being enlarged to 196.
    project->document->images[1]->workImage->width = 980; // a smaller one keeps its relative size
    show(*project);
    ThumbnailRenderer r(nullptr);
    vxtest::Canvas c(500, 400);
    render(r, multi(*project), c);
    EXPECT_DOUBLE_EQ(r.scale, 0.1);
    EXPECT_EQ(multi(*project)->thumbColumns, 4); // 500 pixels hold only two 200-pixel cells
    const cbl::_trect first = r.getThumbPosition(multi(*project), 0, 0);
    const cbl::_trect second = r.getThumbPosition(multi(*project), 1, 0);
    EXPECT_EQ(first.right - first.left, 196);
    EXPECT_EQ(second.right - second.left, 98);

    struct Case {
        int width, perRow;
    };
    // The count is (width - 1) / 200 in whole numbers, but at least 4: 1000 gives 999 / 200 = 4,
    // 1001 gives 5, and width 1 is raised from 0 to 4.
    for (const Case& k : {Case{1, 4}, Case{801, 4}, Case{1001, 5}, Case{1000, 4}, Case{2001, 10}})
        EXPECT_EQ(ThumbnailRenderer::thumbsPerRow(k.width), k.perRow) << k.width;
}

TEST_F(Overview, PlainGridAndCaptureGridPlaces)
{
    auto project = vxtest::multiRowDocument(std::vector<vxtest::Pose>(12), 196, 196, 1);
    cbl::PanoramaMultiRow* doc = multi(*project);
    show(*project);
    ThumbnailRenderer r(nullptr);
    doc->thumbColumns = 4;
    // Image 5 of a four-column grid is in column 1, row 1, counted from 0. Its left edge is 4 +
    // 200 = 204 and its centre 204 + 98 = 302, and the same holds from the top.
    const cbl::_trect plain = r.getThumbPosition(doc, 5, 0);
    EXPECT_EQ((plain.left + plain.right) / 2, 302);
    EXPECT_EQ((plain.top + plain.bottom) / 2, 302);
    // The last argument widens the rectangle by that many pixels on each side, without moving its
    // centre.
    const cbl::_trect grown = r.getThumbPosition(doc, 5, 3);
    EXPECT_EQ(grown.left, plain.left - 3);
    EXPECT_EQ(grown.bottom, plain.bottom + 3);

    // Two rows of three after three leading images: 3..8 in the grid, 0..2 and 9..11 below it.
    doc->grid.enabled = true;
    doc->grid.rows = 2;
    doc->grid.columns = 3;
    doc->grid.startImage = 3;
    const int line = cbl::Renderer3D::fatFontLineSpacing;
    // Inside the capture grid a row takes 196 + 8 pixels rather than 200, so two rows, a margin of
    // 8 and one text line end at 416 + line. Images outside 3 to 8 must start there or lower.
    const int gridBottom = 2 * (196 + 8) + 8 + line;
    std::set<std::pair<int, int>> places;
    for (int i = 0; i < 12; ++i) {
        const cbl::_trect t = r.getThumbPosition(doc, i, 0);
        places.insert({t.left, t.top});
        const bool inGrid = i >= 3 && i < 9;
        EXPECT_EQ(t.top >= gridBottom, !inGrid) << i;
    }
    EXPECT_EQ(places.size(), 12u); // no two on one place
    // The further images in order: 0, 1, 2, then 9, 10, 11 (places 3, 4, 5).
    const cbl::_trect leading = r.getThumbPosition(doc, 2, 0), beyond = r.getThumbPosition(doc, 9, 0);
    // Image 9 follows image 2 at place 3, so with four columns it is one cell further right in the
    // same row.
    EXPECT_EQ(beyond.left - leading.left, 200);
    EXPECT_EQ(beyond.top, leading.top);
    EXPECT_EQ(ThumbnailRenderer::gridHeadline(doc), QStringLiteral("6 Bilder in 2 Reihen und 3 Spalten"));

    struct Case {
        int images, rows, columns, start;
        const char* headline;
    };
    // The number of images is the smaller of rows * columns and what is left from the start: 7
    // images from 1 on leave 6, capped at 3 * 1 = 3, while a 2 x 3 grid with 4 images counts 4.
    // Singular and plural are chosen for each of the three numbers on its own.
    for (const Case& k : {Case{1, 1, 1, 0, "1 Bild in 1 Reihe und 1 Spalte"},
                          Case{5, 1, 5, 0, "5 Bilder in 1 Reihe und 5 Spalten"},
                          Case{7, 3, 1, 1, "3 Bilder in 3 Reihen und 1 Spalte"},
                          Case{4, 2, 3, 0, "4 Bilder in 2 Reihen und 3 Spalten"}}) {
        auto p = vxtest::multiRowDocument(std::vector<vxtest::Pose>(k.images), 50, 40, 1);
        multi(*p)->grid.enabled = true;
        multi(*p)->grid.rows = k.rows;
        multi(*p)->grid.columns = k.columns;
        multi(*p)->grid.startImage = k.start;
        EXPECT_EQ(ThumbnailRenderer::gridHeadline(multi(*p)), QString::fromUtf8(k.headline));
    }

    // Drawn: every thumbnail shows, the grid links are drawn in drag_line.
    vxtest::Canvas c(1400, 1400);
    render(r, doc, c);
    c.image.convertToFormat(QImage::Format_RGB32)
        .save(QString::fromStdString(vxtest::testOutputDir()) + QStringLiteral("/overview_capture_grid.png"));
    int links = 0;
    for (int y = 0; y < c.image.height(); ++y)
        for (int x = 0; x < c.image.width(); ++x)
            links += rgbAt(c, x, y) == (cbl::EditorColors::drag_line & 0xffffff);
    EXPECT_GT(links, 50);
}

TEST_F(Overview, RotatedGridTurnsThumbnails)
{
    constexpr uint32_t kLeft = 0x102030, kRight = 0xa0b0c0;
    auto project = vxtest::multiRowDocument({{}}, 2, 1, 1);
    cbl::PanoImage* work = project->document->images[0]->workImage;
    auto* px = work->row<cbl::pixRGBA8>(0);
    px[0].R = 0x10, px[0].G = 0x20, px[0].B = 0x30, px[0].A = 0;
    px[1].R = 0xa0, px[1].G = 0xb0, px[1].B = 0xc0, px[1].A = 0;
    struct Case {
        double rotation;
        int w, h;
        uint32_t first, second; // top-left pixel, then the one at the far end
    };
    // A positive angle turns clockwise: at 90 the two-pixel row stands upright with its left pixel
    // on top, at -90 the left pixel is at the bottom, and 180 swaps both ends. Quarter turns also
    // swap width and height.
    for (const Case& k : {Case{0, 2, 1, kLeft, kRight}, Case{90, 1, 2, kLeft, kRight}, Case{-90, 1, 2, kRight, kLeft},
                          Case{180, 2, 1, kRight, kLeft}}) {
        project->document->grid.rotation = k.rotation;
        ThumbnailRenderer r(nullptr);
        const cbl::_trect t = r.getThumbPosition(multi(*project), 0, 0);
        EXPECT_EQ(t.right - t.left, k.w) << k.rotation;
        EXPECT_EQ(t.bottom - t.top, k.h) << k.rotation;
        vxtest::Canvas c(4, 4);
        // The rectangle starts at 1, 1 so that a pixel drawn too far up and left shows at 0, 0.
        // Its right and bottom are exclusive, so the far pixel is at (w, h).
        cbl::_trect at{1, 1, 1 + k.w, 1 + k.h};
        ThumbnailRenderer::renderImage(project->document, &c.image, 0, &at);
        EXPECT_EQ(rgbAt(c, 1, 1), k.first) << k.rotation;
        EXPECT_EQ(rgbAt(c, k.w, k.h), k.second) << k.rotation;
        EXPECT_EQ(rgbAt(c, 0, 0), 0xffffffu) << "outside the rectangle";
    }
    // An empty pixel shows the background; an off-canvas or empty rectangle draws nothing.
    project->document->grid.rotation = 0;
    px[1].A = 255;
    vxtest::Canvas c(4, 4);
    cbl::_trect at{0, 0, 2, 1};
    ThumbnailRenderer::renderImage(project->document, &c.image, 0, &at);
    EXPECT_EQ(rgbAt(c, 1, 0), cbl::EditorColors::editor_background & 0xffffff);
    // The first rectangle has no width, the second begins at column 4, just past a canvas of
    // columns 0 to 3, and the third ends left of the canvas.
    for (cbl::_trect bad : {cbl::_trect{2, 2, 2, 3}, cbl::_trect{4, 0, 6, 1}, cbl::_trect{-3, -3, -1, 2}}) {
        vxtest::Canvas blank(4, 4);
        ThumbnailRenderer::renderImage(project->document, &blank.image, 0, &bad);
        EXPECT_EQ(blank.drawnAll(), 0);
    }
}

TEST_F(Overview, SixteenBitThumbnailsShowTheirHighBytes)
{
    auto project = vxtest::multiRowDocument({{}}, 1, 1, 1);
    cbl::PanoImage* work = project->document->images[0]->workImage;
    // The 8-bit pixels are freed before the type changes, and the 16-bit row is written after
    // init(), so that the memory matches the pixel type used to reach it.
    work->freeMemory();
    work->setPixelType(cbl::tPixelType::pixRGBA16);
    work->init();
    auto* p = work->row<cbl::pixRGBA16>(0);
    // The low bytes tell cutting from rounding: 0x12ff / 257 would round to 0x13, while the high
    // byte is 0x12. The alpha of 0x00ff has to count as 0 too, or the pixel would show as empty.
    p[0].R = 0x12ff, p[0].G = 0x34ff, p[0].B = 0x5600, p[0].A = 0x00ff;
    vxtest::Canvas c(1, 1);
    cbl::_trect at{0, 0, 1, 1};
    ThumbnailRenderer::renderImage(project->document, &c.image, 0, &at);
    EXPECT_EQ(rgbAt(c, 0, 0), 0x123456u);
}

TEST_F(Overview, CloudLayoutIsReusedUntilThePairsChange)
{
    auto project = sphereCloud();
    REQUIRE_DATA(project);
    cbl::PanoramaMultiRow* doc = multi(*project);
    ThumbnailRenderer r(nullptr);
    vxtest::Canvas c(1000, 800);
    render(r, doc, c);
    const std::vector<cbl::_tpointd> first = r.positions;
    render(r, doc, c);
    // Two paints and one build: the second paint has to reuse the positions, so that thumbnails
    // don't move between paints.
    EXPECT_EQ(r.layoutBuilds, 1);
    ASSERT_EQ(r.positions.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(r.positions[i].x, first[i].x) << i;
        EXPECT_EQ(r.positions[i].y, first[i].y) << i;
    }
    // Another renderer lays the same document out the same way, whatever rand() did meanwhile.
    std::srand(12345);
    ThumbnailRenderer again(nullptr);
    again.updateCloudThumbPositions(doc);
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(again.positions[i].x, first[i].x) << i;

    cbl::VXMatching::PairSet* set = doc->imageMatch->getLargestImgSet();
    ASSERT_GT(set->count, 2);
    // Lowering count hides the last pair without freeing it. That is enough to make the stored
    // layout out of date, and linkCount has to follow the shorter set.
    set->count -= 1; // one pair less
    render(r, doc, c);
    EXPECT_EQ(r.layoutBuilds, 2);
    EXPECT_EQ(r.linkCount, set->count);
}

TEST_F(Overview, CloudStaysFiniteAndInsideItsContent)
{
    auto project = sphereCloud();
    REQUIRE_DATA(project);
    cbl::PanoramaMultiRow* doc = multi(*project);
    // Two images looking the same way: the repulsion's logarithm must not blow up.
    cbl::InputImage* a = doc->connectedImages[0];
    cbl::InputImage* b = doc->connectedImages[1];
    b->projection.yaw = a->projection.yaw;
    b->projection.pitch = a->projection.pitch;
    b->projection.roll = a->projection.roll;
    ThumbnailRenderer r(nullptr);
    r.updateCloudThumbPositions(doc);
    ASSERT_EQ(r.positions.size(), doc->connectedImages.size());
    for (size_t i = 0; i < doc->connectedImages.size(); ++i) {
        ASSERT_TRUE(std::isfinite(r.positions[i].x) && std::isfinite(r.positions[i].y)) << i;
        // positions is indexed by the place in connectedImages, but getThumbPosition wants the
        // index in images, so the place has to be translated first.
        const auto at = std::find(doc->images.begin(), doc->images.end(), doc->connectedImages[i]);
        const cbl::_trect t = r.getThumbPosition(doc, int(at - doc->images.begin()), 0);
        EXPECT_GE(t.left, 0) << i;
        EXPECT_GE(t.top, r.cloudTop) << i;
        EXPECT_LE(t.right, doc->cloudWidth) << i;
        EXPECT_LE(t.bottom, doc->cloudHeight) << i; // the lowest one included
    }
    EXPECT_EQ(doc->SizeUpdate(), std::make_pair(doc->cloudWidth, doc->cloudHeight));
}

TEST_F(Overview, LinkToAnImageThatIsNotConnectedIsSkipped)
{
    auto project = sphereCloud();
    REQUIRE_DATA(project);
    cbl::PanoramaMultiRow* doc = multi(*project);
    // The set still holds pairs of the image that is no longer connected.
    cbl::InputImage* dropped = doc->connectedImages[2];
    doc->connectedImages.erase(doc->connectedImages.begin() + 2);
    ThumbnailRenderer r(nullptr);
    vxtest::Canvas c(1000, 800);
    r.hoveredLink = 0;
    render(r, doc, c);
    int skipped = 0;
    for (int l = 0; l < r.linkCount; ++l) {
        const bool bad = r.links[l].first < 0 || r.links[l].second < 0;
        skipped += bad;
        if (bad) {
            // A skipped link keeps its label slot, so that links and labels share an index. Its
            // box is inverted, and no point can lie inside such a box.
            const cbl::_trect& box = r.labels[l].box;
            EXPECT_TRUE(box.left > box.right || box.top > box.bottom) << "label " << l << " can be hit";
        }
    }
    EXPECT_GT(skipped, 0);
    EXPECT_EQ(r.looseCount, 8); // the seven upward views and the dropped one
    (void)dropped;
    // The raster covers the viewport in steps of 7 pixels. The returned values don't matter here,
    // just that a hit test copes with the skipped links.
    for (int y = 0; y < 800; y += 7)
        for (int x = 0; x < 1000; x += 7)
            r.hitsThumb(x, y, doc, &props);
}

TEST_F(Overview, LooseImagesStandAboveTheCloud)
{
    struct Case {
        bool allConnected;
        int loose;
    };
    for (const Case& k : {Case{false, 7}, Case{true, 0}}) {
        auto project = sphereCloud(k.allConnected);
        REQUIRE_DATA(project);
        cbl::PanoramaMultiRow* doc = multi(*project);
        ASSERT_EQ(int(doc->images.size() - doc->connectedImages.size()), k.loose);
        ThumbnailRenderer r(nullptr);
        vxtest::Canvas c(1000, 1600);
        render(r, doc, c);
        EXPECT_EQ(r.looseCount, k.loose);
        const int m = 4, h = cbl::Renderer3D::fatFontLineSpacing + 12, cell = 200, perRow = doc->thumbColumns;
        // Seven loose images in rows of four need one further row, (7 - 1) / 4 = 1, so the cloud
        // starts at 8 + h + 196 + 200. perRow is read after the paint, when thumbColumns fits the
        // 1000-pixel canvas.
        const int expectedTop = k.loose ? 2 * m + h + 196 + cell * ((k.loose - 1) / perRow) : 0;
        EXPECT_EQ(r.cloudTop, expectedTop);
        // The separator in thumb_text_color across the row cloudTop + 3 (only with loose images).
        const uint32_t text = cbl::EditorColors::thumb_text_color & 0xffffff;
        EXPECT_EQ(c.drawnInRow(r.cloudTop + 3) > 0 && rgbAt(c, 10, r.cloudTop + 3) == text, k.loose > 0);
        for (int i : r.looseImages) {
            const cbl::_trect t = r.getThumbPosition(doc, i, 0);
            EXPECT_LE(t.bottom, r.cloudTop) << i;
        }
    }
}

TEST_F(Overview, RmsColoursAndQualityWords)
{
    struct Colour {
        double rms;
        uint32_t colour;
    };
    // Green and red balance at 1.2 with 0x80 each, and from 2.0 on the colour stays red. NaN ends
    // there too, so an unusable deviation isn't shown as a good one.
    for (const Colour& k : {Colour{0.39, 0x00ff00}, Colour{1.2, 0x808000}, Colour{2.0, 0xff0000},
                            Colour{2.5, 0xff0000}, Colour{std::nan(""), 0xff0000}})
        EXPECT_EQ(cbl::rmsColour(k.rms), k.colour) << k.rms;
    struct Word {
        double rms;
        const char* word;
    };
    // The bounds belong to the worse word: 0.79 is still Gut, 0.8 is already Relativ gut, and 2.0
    // is Schlecht.
    for (const Word& k : {Word{0.39, "Sehr gut"}, Word{0.79, "Gut"}, Word{0.8, "Relativ gut"},
                          Word{1.5, "Nicht gut"}, Word{2.0, "Schlecht"}})
        EXPECT_STREQ(cbl::kMatchQualityWords[cbl::matchQuality(k.rms)], k.word) << k.rms;

    ThumbnailRenderer r(nullptr);
    // The default locale is global to the process and decides the decimal sign, so it is set
    // before the texts with 0.00 and 0.80 are compared.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(r.getHeadline_2(nullptr), QStringLiteral("Mittlere Abweichung 0.00 % / Qualität der Übereinstimmung: -"));
    cbl::VXMatching::PairSet set(1);
    set.rms = 0.8;
    EXPECT_EQ(r.getHeadline_2(&set),
              QStringLiteral("Mittlere Abweichung 0.80 % / Qualität der Übereinstimmung: Relativ gut"));
}

TEST_F(Overview, TextsAreTranslatedWhenTheRendererIsMade)
{
    QTranslator french;
    ASSERT_TRUE(french.load(QStringLiteral(VX_BIN_DIR "/vexora_fr.qm"))) << "the build compiles the translations";
    // The translator has to be installed before the renderer is made, because the renderer takes
    // its headline texts at construction.
    QCoreApplication::installTranslator(&french);
    QLocale::setDefault(QLocale::c());
    ThumbnailRenderer r(nullptr);
    cbl::VXMatching::PairSet set(1);
    set.rms = 2.5;
    const QString headline = r.getHeadline_2(&set);
    auto project = vxtest::multiRowDocument(std::vector<vxtest::Pose>(5), 50, 40, 1);
    multi(*project)->grid.enabled = true;
    multi(*project)->grid.columns = 5;
    // gridHeadline is static and has no renderer to keep its texts, so it is called before the
    // translator is removed.
    const QString grid = ThumbnailRenderer::gridHeadline(multi(*project));
    QCoreApplication::removeTranslator(&french);
    EXPECT_EQ(headline, QStringLiteral("Écart moyen 2.50 % / Qualité de la correspondance : Mauvais"));
    EXPECT_EQ(grid, QStringLiteral("5 images sur 1 rangée et 5 colonnes"));
    EXPECT_EQ(r.getHeadline_2(&set), headline) << "kept from construction";
}

TEST_F(Overview, LabelNumbersFollowTheUsersLocaleOnly)
{
    // setlocale with a null locale just asks. The answer is copied into a string, because a later
    // call may overwrite the buffer it points to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(ThumbnailRenderer::rmsLabelText(0.871), QStringLiteral("0.87%"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ThumbnailRenderer::rmsLabelText(0.871), QStringLiteral("0,87%"));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

TEST_F(Overview, LabelsAreRecordedAsDrawnAndTheHoveredLinkStandsOut)
{
    auto project = sphereCloud();
    REQUIRE_DATA(project);
    cbl::PanoramaMultiRow* doc = multi(*project);
    const uint32_t hover = cbl::EditorColors::img_hover & 0xffffff;
    ThumbnailRenderer r(nullptr);
    vxtest::Canvas c(2000, 1600);
    // Two paints are needed: the first fills links and labels, and the second draws them with link
    // 3 hovered.
    render(r, doc, c);
    r.hoveredLink = 3; // as the mouse handler sets it, from the labels of a paint
    render(r, doc, c);
    ASSERT_EQ(r.labelCount, r.linkCount);
    for (int l = 0; l < r.labelCount; ++l) {
        const cbl::_trect& b = r.labels[l].box;
        EXPECT_GE(b.right - b.left, 30) << l;
        EXPECT_GE(b.bottom - b.top, 10) << l;
        EXPECT_EQ(r.labels[l].first, r.links[l].first);
        EXPECT_EQ(r.labels[l].second, r.links[l].second);
    }
    // The hovered label lies on top: its box is white inside, its frame in img_hover.
    const cbl::_trect& b = r.labels[3].box;
    EXPECT_EQ(rgbAt(c, b.left + 1, b.top + 1), 0xffffffu);
    EXPECT_EQ(rgbAt(c, (b.left + b.right) / 2, b.top), hover);
    EXPECT_EQ(rgbAt(c, b.left, (b.top + b.bottom) / 2), hover);
    // Both of its thumbnails are framed in img_hover.
    for (int place : {r.links[3].first, r.links[3].second}) {
        const auto at = std::find(doc->images.begin(), doc->images.end(), doc->connectedImages[place]);
        const cbl::_trect t = r.getThumbPosition(doc, int(at - doc->images.begin()), 0);
        int framed = 0;
        // The frame has to be two pixels thick here, one on the thumbnail's top row and one above
        // it. More than half the width is enough, since a label or another thumbnail may cover
        // part of it.
        for (int x = t.left; x < t.right; ++x)
            framed += rgbAt(c, x, t.top) == hover && rgbAt(c, x, t.top - 1) == hover;
        EXPECT_GT(framed, (t.right - t.left) / 2) << place;
    }
}

TEST_F(Overview, HitsThumbAlignedAndNotAligned)
{
    auto project = vxtest::multiRowDocument(std::vector<vxtest::Pose>(6), 196, 196, 1);
    cbl::PanoramaMultiRow* doc = multi(*project);
    show(*project);
    ThumbnailRenderer r(nullptr);
    doc->thumbColumns = 4;
    struct Case {
        int x, y, hit;
    };
    // Image 0 covers 4 to 200, so 5 hits it and 3 is in the margin; 203 is in the gap before 204.
    // The point 500, 302 is in column 2 of row 1, the place of an image 6, but the six images end
    // at 5.
    for (const Case& k : {Case{5, 5, 0}, Case{302, 302, 5}, Case{3, 3, -1}, Case{203, 100, -1}, Case{500, 302, -1}})
        EXPECT_EQ(r.hitsThumb(k.x, k.y, doc, &props), k.hit) << k.x << "," << k.y;
    vxtest::RecordingHost::setScroll(window, 100, 0);
    // The hit test takes window positions and adds the scroll: 202 + 100 = 302, the centre of
    // image 5.
    EXPECT_EQ(r.hitsThumb(202, 302, doc, &props), 5);
    vxtest::RecordingHost::setScroll(window, 0, 0);

    auto cloud = sphereCloud();
    REQUIRE_DATA(cloud);
    cbl::PanoramaMultiRow* aligned = multi(*cloud);
    ThumbnailRenderer fresh(nullptr);
    EXPECT_EQ(fresh.hitsThumb(100, 100, aligned, &props), -1); // no layout yet
    fresh.updateCloudThumbPositions(aligned);
    // Every image, loose or connected, has to be found at its own centre, so no other thumbnail
    // may win there.
    for (int i = 0; i < int(aligned->images.size()); ++i) {
        const cbl::_trect t = fresh.getThumbPosition(aligned, i, 0);
        EXPECT_EQ(fresh.hitsThumb((t.left + t.right) / 2, (t.top + t.bottom) / 2, aligned, &props), i) << i;
    }
}

TEST_F(Overview, ImageNumberLabel)
{
    vxtest::Canvas c(100, 60);
    c.image.fill(0xff000000);
    QPainter painter(&c.image);
    cbl::_trect rect{0, 0, 100, 60};
    ThumbnailRenderer::drawImgNumLabel(painter, &c.drawer, rect, 0);
    painter.end();
    const QFontMetrics metrics(cbl::Renderer3D::qfat_font);
    // The label is the text size plus 9 pixels, but at least 20 x 10, and it is centred in the
    // rectangle. Index 0 is drawn as 1, hence the text measured here.
    const int bw = std::max(20, metrics.horizontalAdvance("1") + 9), bh = std::max(10, metrics.height() + 9);
    const int x0 = (100 - bw) / 2, y0 = (60 - bh) / 2;
    EXPECT_EQ(rgbAt(c, x0 + 3, y0 + bh / 2), 0x9e9e9eu) << "lightened to 158";
    EXPECT_EQ(rgbAt(c, x0 + bw / 2, y0 + 3), 0x9e9e9eu);
    EXPECT_EQ(rgbAt(c, x0 + 1, y0 + 1), 0u) << "outside the rounded corner";
    EXPECT_EQ(rgbAt(c, x0 + bw - 2, y0 + bh - 2), 0u);
    EXPECT_EQ(rgbAt(c, x0 + bw / 2, y0 - 1), 0x464646u) << "border";

    vxtest::Canvas far(100, 60);
    far.image.fill(0xff000000);
    QPainter p2(&far.image);
    cbl::_trect away{250, 10, 300, 50};
    ThumbnailRenderer::drawImgNumLabel(p2, &far.drawer, away, 4);
    p2.end();
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(rgbAt(far, x, y), 0u);
}

TEST_F(Overview, IntersectionWithTheBorder)
{
    cbl::_trect r{0, 0, 100, 50};
    struct Case {
        cbl::_tpointd to;
        cbl::_tpointd at;
    };
    // Each line starts at the centre 50, 25. The last runs to 150, 75 and passes halfway through
    // the exact corner: 50 + 0.5 * 100 = 100 and 25 + 0.5 * 50 = 50.
    for (const Case& k : {Case{{-50, 25}, {0, 25}}, Case{{50, -25}, {50, 0}}, Case{{200, 25}, {100, 25}},
                          Case{{50, 100}, {50, 50}}, Case{{150, 75}, {100, 50}}}) {
        cbl::_tpointd from{50, 25}, to = k.to;
        const cbl::_tpointd p = ThumbnailRenderer::intersection(&from, &to, &r);
        EXPECT_NEAR(p.x, k.at.x, 1e-9) << k.to.x << "," << k.to.y;
        EXPECT_NEAR(p.y, k.at.y, 1e-9) << k.to.x << "," << k.to.y;
    }
    // Along the top edge: that edge is skipped, the right one is crossed.
    cbl::_tpointd a{50, 0}, b{150, 0};
    const cbl::_tpointd p = ThumbnailRenderer::intersection(&a, &b, &r);
    EXPECT_DOUBLE_EQ(p.x, 100);
    EXPECT_DOUBLE_EQ(p.y, 0);
    // Wholly inside: the top-left corner.
    cbl::_tpointd c{40, 20}, d{60, 30};
    const cbl::_tpointd none = ThumbnailRenderer::intersection(&c, &d, &r);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
}

TEST_F(Overview, CloudCanvasShowsThumbnailsAndColouredLinks)
{
    auto project = sphereCloud();
    REQUIRE_DATA(project);
    cbl::PanoramaMultiRow* doc = multi(*project);
    ThumbnailRenderer r(nullptr);
    vxtest::Canvas c(2400, 2000);
    render(r, doc, c);
    c.image.copy(0, 0, doc->cloudWidth, doc->cloudHeight).convertToFormat(QImage::Format_RGB32).save(QString::fromStdString(vxtest::testOutputDir()) +
                                                                 QStringLiteral("/overview_cloud.png"));
    // The content has to fit the canvas, or the pixel reads below would go outside the picture.
    ASSERT_LE(doc->cloudWidth, 2400);
    ASSERT_LE(doc->cloudHeight, 2000);
    for (size_t i = 0; i < doc->connectedImages.size(); ++i) {
        const auto at = std::find(doc->images.begin(), doc->images.end(), doc->connectedImages[i]);
        const cbl::_trect t = r.getThumbPosition(doc, int(at - doc->images.begin()), 0);
        std::set<uint32_t> colours;
        // The 2-pixel inset keeps the thumbnail's edge out of the sample. With the gradients
        // painted by sphereCloud(), more than 10 colours rule out a blank or uniform thumbnail.
        for (int y = t.top + 2; y < t.bottom - 2; y += 3)
            for (int x = t.left + 2; x < t.right - 2; x += 3)
                colours.insert(rgbAt(c, x, y));
        EXPECT_GT(colours.size(), 10u) << "thumbnail " << i;
    }
    // Points along each link, between its ends and its label: most show the pair's colour
    // (others may lie under another label or thumbnail).
    cbl::VXMatching::PairSet* set = doc->imageMatch->getLargestImgSet();
    int shown = 0;
    for (int l = 0; l < r.linkCount; ++l) {
        const auto& link = r.links[l];
        const cbl::_tpointd c1 = r.positions[link.first], c2 = r.positions[link.second];
        // links and pairs share an index, so link l takes its colour from pair l.
        const uint32_t colour = cbl::rmsColour(set->pairs[l]->rms);
        bool found = false;
        // The fractions keep clear of the middle, where the label sits, and of the ends under the
        // thumbnails. The 5 x 5 search around each point makes up for cutting the coordinates to
        // whole numbers.
        for (double f : {0.3, 0.35, 0.65, 0.7}) {
            const int x = int(c1.x + f * (c2.x - c1.x)), y = int(c1.y + f * (c2.y - c1.y));
            for (int dy = -2; dy <= 2 && !found; ++dy)
                for (int dx = -2; dx <= 2 && !found; ++dx)
                    found = rgbAt(c, x + dx, y + dy) == colour;
        }
        shown += found;
    }
    // The bound is cut to a whole number: of 57 links, 57 * 8 / 10 = 45 would have to show.
    EXPECT_GE(shown, r.linkCount * 8 / 10);
}

} // namespace
