// The graphics panel: a new layer's placement from the 2-D and 3-D views, the last-used files,
// the form for each kind of document and layer, the planar/spatial conversions and their guard,
// the size limits, the vertical mapping, zenith and nadir, removal and a failed load.
#include "tests/app/toolbox/toolbox_fixture.h"

#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/prompts.h"
#include "app/toolbox/graphics_placement.h"
#include "app/toolbox/toolbox_graphics.h"
#include "app/views/renderer_3d.h"
#include "engine/document/input_image.h"
#include "engine/document/layers/layer_images.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/imaging/host/pano_interface.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QStandardItemModel>
#include <QToolButton>

#include <cmath>

namespace vxtest {
namespace {

constexpr double kPi = 3.14159265358979323846;

// ---- Placement of a new layer (no window) -------------------------------------------------

TEST(GraphicsPlacement, FromTheCentreOfA2DView)
{
    struct Case {
        int panoW, panoH, viewW, viewH, zoom, sx, sy;
        double x, y, size;
    };
    // At zoom 1 the 800 view pixels cover 1600 panorama pixels, so the size doubles from 0.04 to
    // 0.08. The row with an empty panorama expects the centre and 0.2, which means no division by
    // a zero width reaches the result.
    const Case cases[] = {
        {4000, 2000, 800, 600, 0, 0, 0, 0.1, 0.15, 0.04},
        // One view pixel is two panorama pixels: the centre lies at (100 + 400) x 2.
        {4000, 2000, 800, 600, 1, 100, 0, 0.25, 0.3, 0.08},
        // A panorama smaller than the view: the middle of its visible part, 20 % of its width.
        {600, 300, 800, 600, 0, 0, 0, 0.5, 0.5, 0.2},
        // Nothing to place on: the defaults.
        {0, 0, 800, 600, 0, 0, 0, 0.5, 0.5, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.panoW << "x" << c.panoH << " zoom " << c.zoom << " scroll " << c.sx);
        // The three null pointers do for this calculation: the zoom level is what the cases vary
        // here, and scroll and sizes are passed to fromView separately.
        cbl::DisplayProps props(nullptr, nullptr, nullptr, c.zoom, false);
        const cbl::graphics::Placement p =
            cbl::graphics::fromView(props, c.panoW, c.panoH, c.viewW, c.viewH, c.sx, c.sy);
        EXPECT_NEAR(p.x, c.x, 1e-12);
        EXPECT_NEAR(p.y, c.y, 1e-12);
        EXPECT_NEAR(p.size, c.size, 1e-12);
    }
}

// The azimuth runs from the x axis towards negative z and is shifted by a quarter of the width, so
// +x gives 0.25, -z gives 0.5, -x gives 0.75 and +z gives 0. The row comes from the elevation,
// with 0.5 as the horizon.
TEST(GraphicsPlacement, FromTheCentreDirectionOfA3DView)
{
    const double nan = std::nan("");
    struct Case {
        cbl::tP4D d;
        bool spherical;
        double x, y;
    };
    // The direction (1, 1, 0) rises 45 degrees: the spherical layout adds 45 / 180 to the middle
    // row and gives 0.75, while the tangent layout adds tan 45 = 1 times its scale. The zero
    // vector and the direction with a NaN must still yield finite positions, so their results are
    // pinned here as well.
    const Case cases[] = {
        {{1, 0, 0, 0}, true, 0.25, 0.5},
        {{0, 0, 1, 0}, true, 0.0, 0.5},
        {{0, 0, -1, 0}, true, 0.5, 0.5},
        {{-1, 0, 0, 0}, true, 0.75, 0.5},
        // Straight along the y axis: azimuth 0, elevation a quarter turn; clamped in both layouts.
        {{0, 1, 0, 0}, true, 0.25, 1.0},
        {{0, 1, 0, 0}, false, 0.25, 1.0},
        {{0, -1, 0, 0}, true, 0.25, 0.0},
        // 45 degrees of elevation: a quarter of the height, or the tangent layout's row.
        {{1, 1, 0, 0}, true, 0.25, 0.75},
        {{1, 1, 0, 0}, false, 0.25, 0.5 + cbl::kTangentLayoutScale},
        {{0, 0, 0, 0}, true, 0.25, 0.0},
        {{nan, 0, 1, 0}, true, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "d " << c.d.x << " " << c.d.y << " " << c.d.z << " spherical "
                                        << c.spherical);
        const cbl::graphics::Placement p = cbl::graphics::fromDirection(c.d, 90.0, c.spherical);
        EXPECT_NEAR(p.x, c.x, 1e-12);
        EXPECT_NEAR(p.y, c.y, 1e-12);
    }
    // The size depends on the field of view and not on the direction: 60 of 360 degrees is a sixth
    // of the full turn, and a fifth of that is about 0.0333.
    EXPECT_NEAR(cbl::graphics::fromDirection({1, 0, 0, 0}, 60.0, true).size, 60.0 / 360.0 * 0.2, 1e-15);
}

// Joins pixelToDirection and fromDirection, so that a change of axis convention in one of them
// shows up. With pitch 0 the centre pixel must land on the horizon row for each yaw; x is checked
// for its range alone, because 0 and 1 are the same seam of a full turn.
TEST(GraphicsPlacement, CameraCentrePixelGivesItsDirection)
{
    // The camera the panel builds from the 3-D view: its centre pixel looks along its yaw.
    cbl::VirtualCamera camera;
    camera.width = 640;
    camera.height = 480;
    camera.pitch = 0;
    camera.fov = 60;
    for (double yaw : {0.0, 90.0, 180.0, 270.0}) {
        camera.yaw = yaw;
        const cbl::tP4D d = camera.pixelToDirection({320, 240});
        const cbl::graphics::Placement p = cbl::graphics::fromDirection(d, camera.fov, true);
        SCOPED_TRACE(yaw);
        EXPECT_NEAR(p.y, 0.5, 1e-9);
        EXPECT_NEAR(p.size, 60.0 / 360.0 * 0.2, 1e-15);
        EXPECT_GE(p.x, 0.0);
        EXPECT_LE(p.x, 1.0);
    }
}

// ---- Conversions and limits (no window) ----------------------------------------------------

struct LayerWithPicture {
    cbl::InputImage picture;
    cbl::_LayerImage layer;
    LayerWithPicture(double x, double y)
    {
        layer.image = &picture;
        layer.x = x;
        layer.y = y;
        layer.size = 0.1;
        layer.angle = 0.5;
    }
    // The picture is a member of this struct and not a heap object. The pointer is cleared first,
    // so that the destructor of the layer, which runs before that of the picture, does not find
    // it.
    ~LayerWithPicture() { layer.image = nullptr; }
};

// Both directions must be exact inverses for the same extent. Over 360 degrees, x = 0.25 becomes a
// yaw of 90, a size of 0.1 becomes 36 degrees of width, and the angle of 0.5 rad becomes a roll of
// about 28.65 degrees.
TEST(GraphicsConversion, PlanarToSpatialAndBack)
{
    const cbl::graphics::Extent spherical{{0, 360, -90, 90}, true};
    const cbl::graphics::Extent tangent{{0, 360, -70, 70}, false};
    for (const auto& [extent, name] : {std::pair{spherical, "spherical"}, std::pair{tangent, "cylindrical"}}) {
        for (double y : {0.5, 0.2, 0.8}) {
            SCOPED_TRACE(testing::Message() << name << " y " << y);
            LayerWithPicture l(0.25, y);
            ASSERT_TRUE(cbl::graphics::toSpatial(l.layer, extent));
            EXPECT_TRUE(l.layer.is3D);
            EXPECT_NEAR(l.picture.projection.yaw, 90.0, 1e-12);
            EXPECT_NEAR(l.picture.projection.hFov, 36.0, 1e-12);
            EXPECT_NEAR(l.picture.projection.roll, 0.5 * 180 / kPi, 1e-12);
            // Both extents are symmetric about the horizon, so the middle row means pitch 0 in
            // either layout. For the other rows the pitch depends on the layout, and the way back
            // to y checks it instead.
            if (y == 0.5) {
                EXPECT_NEAR(l.picture.projection.pitch, 0.0, 1e-12);
            }
            ASSERT_TRUE(cbl::graphics::toPlanar(l.layer, extent));
            EXPECT_FALSE(l.layer.is3D);
            EXPECT_NEAR(l.layer.x, 0.25, 1e-12);
            EXPECT_NEAR(l.layer.y, y, 1e-12);
            EXPECT_NEAR(l.layer.size, 0.1, 1e-12);
            EXPECT_NEAR(l.layer.angle, 0.5, 1e-12);
        }
    }
}

// The conversion may refuse such an extent or find a finite answer, and the test accepts both. A
// refusal has to leave the kind and position of the layer untouched, and an accepted conversion
// must not store an infinity or a NaN.
TEST(GraphicsConversion, WithoutAUsableTiltTheLayerStaysAsItIs)
{
    struct Case {
        cbl::graphics::Extent extent;
        const char* why;
    };
    const Case cases[] = {
        {{{0, 360, 0, 60}, false}, "tangent layout, minimum tilt 0"},
        {{{0, 360, -45, -45}, false}, "tangent layout, equal tangents"},
        {{{0, 360, 30, 30}, true}, "spherical, no height"},
        {{{0, 0, -90, 90}, true}, "no width"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LayerWithPicture l(0.25, 0.4);
        // A nonzero pitch gives the way back a real elevation to map, even if toSpatial refused
        // and left the projection alone.
        l.picture.projection.pitch = 10;
        const bool spatial = cbl::graphics::toSpatial(l.layer, c.extent);
        if (!spatial) {
            EXPECT_FALSE(l.layer.is3D);
            EXPECT_EQ(l.layer.x, 0.25);
            EXPECT_EQ(l.layer.y, 0.4);
        }
        // Back from a spatial layer: nothing that is not a number reaches the record.
        l.layer.is3D = true;
        // A refused return must leave the layer spatial and keep the old y, so that the kind flag
        // and the fields it selects still belong together.
        if (!cbl::graphics::toPlanar(l.layer, c.extent)) {
            EXPECT_TRUE(l.layer.is3D);
            EXPECT_EQ(l.layer.y, 0.4);
        }
        EXPECT_TRUE(std::isfinite(l.layer.x) && std::isfinite(l.layer.y) && std::isfinite(l.layer.size));
        EXPECT_TRUE(std::isfinite(l.picture.projection.pitch));
    }
}

// The number being limited is the horizontal angle, but the limits of 0.1 and 165 degrees apply to
// the vertical one. The two are tied by tan(v / 2) = tan(h / 2) x height / width, so tall pictures
// reach the upper limit at a smaller width.
TEST(GraphicsLimits, SpatialWidthKeepsTheVerticalAngleWithinLimits)
{
    // For a picture twice as tall as wide, 165 degrees of height means half the tangent of 82.5
    // degrees across, which gives a width of about 150.50 degrees. An entry of 155 is therefore
    // cut back to that value.
    const double tallWidthAt165 = 2 * std::atan(std::tan(82.5 * kPi / 180) / 2) * 180 / kPi;
    const double tallWidthAt01 = 2 * std::atan(std::tan(0.05 * kPi / 180) / 2) * 180 / kPi;
    EXPECT_NEAR(tallWidthAt165, 150.50, 0.005);
    struct Case {
        double v, w, h, expected;
    };
    // An entry of 40 for the tall picture gives about 72 degrees of height, and 160 for the wide
    // one about 141, so both pass unchanged. A picture of size 0 x 0 has no aspect ratio and its
    // entry is returned as it came.
    const Case cases[] = {
        {155, 100, 200, tallWidthAt165}, {0.01, 100, 200, tallWidthAt01}, {40, 100, 200, 40},
        {160, 200, 100, 160},            {30, 0, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " for " << c.w << "x" << c.h);
        EXPECT_NEAR(cbl::graphics::limitSpatialSize(c.v, c.w, c.h), c.expected, 1e-12);
    }
    // A full spherical panorama is twice as wide as high, so a picture fits its height up to width
    // / (2 x height): 0.5 for a square and 0.25 for 100 x 200. Without that layout the limit stays
    // at the full width, 1.0.
    EXPECT_DOUBLE_EQ(cbl::graphics::planarSizeLimit(true, 100, 100), 0.5);
    EXPECT_DOUBLE_EQ(cbl::graphics::planarSizeLimit(true, 100, 200), 0.25);
    EXPECT_DOUBLE_EQ(cbl::graphics::planarSizeLimit(false, 200, 100), 1.0);
    EXPECT_DOUBLE_EQ(cbl::graphics::planarSizeLimit(false, 0, 0), 1.0);
}

// ---- The panel in the toolbox window -------------------------------------------------------

QString g_graphicsAnswer;      // what the file dialog answers
int g_dialogs = 0;     // how often it was asked
int g_errorBoxes = 0;  // error boxes through the host

// Replaces the file dialog, so no window blocks the test. An empty answer has the meaning of a
// cancelled dialog.
QString answerFile(QWidget*, const QString&, const QString&, const QString&, QString*)
{
    ++g_dialogs;
    return g_graphicsAnswer;
}

int countErrorBox(const wchar_t*, const wchar_t*)
{
    ++g_errorBoxes;
    return 1;
}

// Replaces the file dialog and the error box for the length of a test and makes the graphics tool
// current. No document window is opened here; each test opens those it needs.
class GraphicsPanel : public ToolboxTest {
protected:
    void SetUp() override
    {
        ToolboxTest::SetUp();
        // Both originals are saved before anything is replaced. The counting error box is put in
        // after fillHostCallbacks, so it stays in place whatever that call assigns.
        savedOpenFile = cbl::prompts::openFile;
        savedHost = panoInterface;
        cbl::host::fillHostCallbacks();
        cbl::prompts::openFile = answerFile;
        panoInterface.messageBoxError = countErrorBox;
        g_graphicsAnswer.clear();
        g_dialogs = 0;
        g_errorBoxes = 0;
        // The last-used list is part of the global configuration, so entries of an earlier test
        // would otherwise shift the expected order.
        for (std::wstring& entry : cbl::globalConfig.graphicsLastUsed)
            entry.clear();
        Toolbox->setCurrentTool(Toolbox->graphicsTool);
    }
    void TearDown() override
    {
        // The dialog function is restored before the base fixture cleans up, the host table after
        // it. Windows closed by the base fixture therefore still report errors to the counter and
        // not to a real message box.
        cbl::prompts::openFile = savedOpenFile;
        ToolboxTest::TearDown();
        panoInterface = savedHost;
    }

    ToolboxGraphics& panel() { return *Toolbox->graphicsTool; }
    Ui_insertGraphicsWidget& ui() { return panel().ui; }

    // A PNG of w x h in the test's folder.
    std::wstring picture(const QString& name, int w = 40, int h = 20)
    {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(QColor(200, 60, 40));
        const QString path = root.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path.toStdWString();
    }
    // Writes text under the name of a picture, so the failure comes from the content and not from
    // a missing file. The file is closed when f goes out of scope, so the text is on disk before
    // the caller uses the path.
    std::wstring notAPicture(const QString& name)
    {
        const QString path = root.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is no image");
        return path.toStdWString();
    }
    static std::vector<std::wstring> lastUsed()
    {
        return {cbl::globalConfig.graphicsLastUsed, cbl::globalConfig.graphicsLastUsed + 4};
    }
    // Fills all four slots and pads with empty strings, so nothing of an earlier list remains
    // behind a shorter one.
    static void setLastUsed(const std::vector<std::wstring>& entries)
    {
        for (size_t i = 0; i < 4; ++i)
            cbl::globalConfig.graphicsLastUsed[i] = i < entries.size() ? entries[i] : std::wstring();
    }
    // Returns the live list and not a copy. A reference to one of its elements becomes invalid
    // when a further layer is added or removed, so tests take such references after their last
    // add.
    static std::vector<cbl::_LayerImage>& layers(MDIChildWin* w) { return w->project->document->layerImages->list; }
    // An index into the layer list, counted from 0; -1 means that no layer is current.
    static int current(MDIChildWin* w) { return w->project->editor->current; }

    // A multi-row window with one planar layer of a picture of w x h, current.
    MDIChildWin* multiRowWithLayer(bool spherical, int w = 40, int h = 20)
    {
        MDIChildWin* win = openWindow(2);
        auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(win->project->document);
        // The layout is stored twice, in the document and in its layer list, and both must agree.
        // They are set before the layer is added, so that its placement and the form already use
        // the wanted layout.
        multi->sphericalLayout = spherical;
        multi->layerImages->spherical2D = spherical;
        panel().addLayerFile(picture("layer.png", w, h));
        EXPECT_EQ(layers(win).size(), 1u);
        return win;
    }

    decltype(cbl::prompts::openFile) savedOpenFile = nullptr;
    PanoInterface savedHost{};
};

TEST_F(GraphicsPanel, WindowBuildsTheFormMenuAndConnections)
{
    ToolboxGraphics& p = panel();
    EXPECT_EQ(p.widget->objectName(), "insertGraphicsWidget");
    EXPECT_EQ(p.lastUsedMenu->parent(), Toolbox);
    EXPECT_EQ(ui().addLayerButton->menu(), p.lastUsedMenu);
    EXPECT_EQ(ui().addLayerButton->popupMode(), QToolButton::MenuButtonPopup);
    const QList<QAction*> actions = p.lastUsedMenu->actions();
    // A fatal check, because the next line reads the first element. The five actions are the
    // heading and the four numbered entries.
    ASSERT_EQ(actions.size(), 5);
    EXPECT_EQ(actions[0], ui().actionLastUsed);
    EXPECT_FALSE(ui().actionLastUsed->isEnabled());
    EXPECT_TRUE(ui().actionLastUsed->font().italic());
    EXPECT_EQ(ui().actionLastUsed->text(), "zuletzt verwendet:");
    EXPECT_EQ(ui().typeBox->itemText(0), "Planar (2D)");
    EXPECT_EQ(ui().typeBox->itemText(1), "Räumlich (3D)");
    EXPECT_EQ(ui().graphicsProjBox->itemText(0), "Sphärisch");
    EXPECT_EQ(ui().graphicsProjBox->itemText(1), "Zylindrisch");
    EXPECT_FALSE(p.updating);
    // The add button and the numbered entries open the dialog or the file; the heading does nothing.
    openWindow(0);
    ui().addLayerButton->click();
    EXPECT_EQ(g_dialogs, 1);
    // A disabled action ignores trigger(), so the dialog counter must stay at 1.
    ui().actionLastUsed->trigger();
    EXPECT_EQ(g_dialogs, 1);
    setLastUsed({picture("a.png")});
    // The menu is never opened in this test, so its slot is called by hand to copy the configured
    // paths into the actions. Without that the first entry would have no file to add.
    p.lastUsedMenu_aboutToShow();
    ui().actionLastUsed1->trigger();
    EXPECT_EQ(g_dialogs, 1);
    EXPECT_EQ(layers(active()).size(), 1u);
}

TEST_F(GraphicsPanel, LastUsedListFollowsEveryAdd)
{
    MDIChildWin* w = openWindow(0);
    const std::wstring a = picture("a.png"), b = picture("b.png"), c = picture("c.png"), d = picture("d.png"),
                       e = picture("e.png");
    for (const std::wstring& f : {a, b, c, d})
        panel().addLayerFile(f);
    EXPECT_EQ(lastUsed(), (std::vector<std::wstring>{d, c, b, a}));
    // A repeated file still becomes a new layer; just the list stays as it is. This explains the
    // six layers below: four, then c again, then e.
    panel().addLayerFile(c); // already listed: unchanged
    EXPECT_EQ(lastUsed(), (std::vector<std::wstring>{d, c, b, a}));
    panel().addLayerFile(e); // a fifth drops the oldest
    EXPECT_EQ(lastUsed(), (std::vector<std::wstring>{e, d, c, b}));
    EXPECT_EQ(layers(w).size(), 6u);
    EXPECT_EQ(current(w), 5);

    // A listed file that no longer loads leaves, the later ones move up.
    QFile::remove(QString::fromStdWString(d));
    // Starts from e, d, c, b: the failed d is taken out, c and b move up and the last slot becomes
    // empty. The failure also clears the current layer, although six layers remain.
    panel().addLayerFile(d);
    EXPECT_EQ(lastUsed(), (std::vector<std::wstring>{e, c, b, L""}));
    EXPECT_EQ(current(w), -1);

    // A cancelled dialog only closes the gaps.
    setLastUsed({L"", a, L"", b});
    g_graphicsAnswer.clear();
    panel().addLayerButtonClicked();
    EXPECT_EQ(lastUsed(), (std::vector<std::wstring>{a, b, L"", L""}));
    EXPECT_EQ(layers(w).size(), 6u);
    EXPECT_EQ(current(w), -1);

    // The dialog's file is loaded and remembered.
    g_graphicsAnswer = QString::fromStdWString(e);
    panel().addLayerButtonClicked();
    EXPECT_EQ(lastUsed(), (std::vector<std::wstring>{e, a, b, L""}));
    EXPECT_EQ(layers(w).back().fileName, e);
}

TEST_F(GraphicsPanel, MenuShowsNamesCarriesPathsHidesEmptyEntries)
{
    const std::wstring a = picture("first.png"), b = picture("second.png");
    setLastUsed({a, b});
    panel().lastUsedMenu_aboutToShow();
    // The text shows the bare file name, while the action's data keeps the full path. Code that
    // loads an entry must use the data, since two folders can hold files of the same name.
    EXPECT_EQ(ui().actionLastUsed1->text(), "first.png");
    EXPECT_EQ(ui().actionLastUsed1->data().toString().toStdWString(), a);
    EXPECT_EQ(ui().actionLastUsed2->text(), "second.png");
    EXPECT_EQ(ui().actionLastUsed2->data().toString().toStdWString(), b);
    EXPECT_TRUE(ui().actionLastUsed1->isVisible());
    EXPECT_TRUE(ui().actionLastUsed2->isVisible());
    EXPECT_FALSE(ui().actionLastUsed3->isVisible());
    EXPECT_FALSE(ui().actionLastUsed4->isVisible());
}

TEST_F(GraphicsPanel, NewLayerRecordAndSelection)
{
    MDIChildWin* w = openWindow(0);
    const std::wstring f = picture("logo.png");
    panel().addLayerFile(f);
    // Adding the same file twice must give two records and move the selection to the second, so
    // the list of layers, unlike the last-used list, allows duplicates.
    panel().addLayerFile(f);
    ASSERT_EQ(layers(w).size(), 2u);
    const cbl::_LayerImage& l = layers(w)[1];
    EXPECT_FALSE(l.is3D);
    EXPECT_EQ(l.fileName, f);
    EXPECT_EQ(l.angle, 0.0);
    // The render fields start equal to the placement, so a new layer has a valid drawn position
    // from the outset.
    EXPECT_EQ(l.renderX, l.x);
    EXPECT_EQ(l.renderY, l.y);
    EXPECT_EQ(l.renderSize, l.size);
    EXPECT_GE(l.x, 0.0);
    EXPECT_LE(l.x, 1.0);
    const cbl::tImageProjection& p = l.image->projection;
    // The layer starts planar, yet its spatial fields already hold usable values, here 40 degrees
    // of width at yaw 160 and pitch -10.
    EXPECT_EQ(p.yaw, 160.0);
    EXPECT_EQ(p.pitch, -10.0);
    EXPECT_EQ(p.roll, 0.0);
    EXPECT_EQ(p.hFov, 40.0);
    EXPECT_EQ(current(w), 1);
    EXPECT_FALSE(layers(w)[0].image->selected);
    EXPECT_TRUE(layers(w)[1].image->selected);
}

TEST_F(GraphicsPanel, NewLayerIn3DViewComesFromTheCamera)
{
    MDIChildWin* w = openWindow(2);
    w->project->status.mainView = 1;
    // The old renderer is deleted before its pointer is overwritten, as nothing else here would
    // free it. The 3-D renderer is then aimed at pan 0 and tilt 0, which makes the horizon row 0.5
    // the expected y.
    delete w->renderer;
    auto* r = new cbl::Renderer3D(w->project, w);
    w->renderer = r;
    r->viewTo(0.0, 0.0, w->displayProps);
    panel().addLayerFile(picture("logo.png"));
    ASSERT_EQ(layers(w).size(), 1u);
    double pan = 0, tilt = 0, hfov = 0, vfov = 0;
    ASSERT_TRUE(r->getView(&pan, &tilt, &hfov, &vfov, w->displayProps));
    // The size box shows hundredths of a percent and the form's refresh keeps that step.
    EXPECT_NEAR(layers(w)[0].size, hfov / 360.0 * 0.2, 0.5e-4);
    EXPECT_NEAR(layers(w)[0].y, 0.5, 1e-2); // the centre pixel of an odd height lies half a row low
}

TEST_F(GraphicsPanel, FormWithoutLayerAndForTheThirdLayer)
{
    MDIChildWin* w = openWindow(0);
    w->project->editor->current = -1;
    panel().formUpdate(w->project);
    EXPECT_EQ(ui().mrYawEdit->value(), 0.0);
    EXPECT_EQ(ui().mrPitchEdit->value(), 0.0);
    EXPECT_EQ(ui().mrRollEdit->value(), 0.0);
    for (QWidget* field : {static_cast<QWidget*>(ui().mrYawEdit), static_cast<QWidget*>(ui().mrPitchEdit),
                           static_cast<QWidget*>(ui().mrRollEdit), static_cast<QWidget*>(ui().mrSizeEdit),
                           static_cast<QWidget*>(ui().typeBox), static_cast<QWidget*>(ui().delLayerButton)})
        EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
    EXPECT_EQ(ui().typeBox->currentText(), "Planar (2D)");
    // isVisibleTo asks whether the label would show if the panel did. A plain isVisible would also
    // depend on whether the toolbox window is on screen.
    EXPECT_FALSE(ui().grapicsNameLabel->isVisibleTo(panel().widget));

    const std::wstring f = picture("logo.png");
    for (int i = 0; i < 3; ++i)
        panel().addLayerFile(f);
    // The label counts from 1, so the layer at index 2 is number 3. The two values below may
    // differ by 0.005, half of the last digit shown, because the fields hold percentages with two
    // decimals.
    EXPECT_EQ(ui().grapicsNameLabel->text(), "Grafik 3:");
    EXPECT_TRUE(ui().grapicsNameLabel->isVisibleTo(panel().widget));
    EXPECT_TRUE(ui().mrYawEdit->isEnabled());
    EXPECT_TRUE(ui().typeBox->isEnabled());
    EXPECT_TRUE(ui().delLayerButton->isEnabled());
    EXPECT_EQ(ui().mrYawEdit->suffix(), "%");
    EXPECT_NEAR(ui().mrYawEdit->value(), layers(w)[2].x * 100, 0.005);
    EXPECT_NEAR(ui().mrSizeEdit->value(), layers(w)[2].size * 100, 0.005);
}

TEST_F(GraphicsPanel, FormFollowsTheDocumentKind)
{
    struct Case {
        int type;
        bool full360;
        double top, bottom;
        bool kindBox, poles, mapping;
    };
    // The pole buttons need a full turn and the full tilt range together: the second row has both
    // and shows them, while the next two rows each lack one. The mapping box belongs to type 2,
    // and type 1 offers neither a choice of kind nor any of the others.
    const Case cases[] = {
        {1, true, -90, 90, false, false, false},
        {0, true, -90, 90, true, true, false},
        {0, true, -60, 60, true, false, false},
        {0, false, -90, 90, true, false, false},
        {2, false, 0, 0, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " 360 " << c.full360 << " tilt " << c.top << ".."
                                        << c.bottom);
        MDIChildWin* w = openWindow(c.type);
        cbl::PanoramaBase* doc = w->project->document;
        doc->options->panoConfig.full360 = c.full360;
        doc->cropRect[0] = 0;
        doc->cropRect[1] = 360;
        doc->cropRect[2] = c.top;
        doc->cropRect[3] = c.bottom;
        // Both buttons are hidden first, so a button found visible afterwards was shown by this
        // formUpdate and is not left over from the previous case.
        ui().nadirButton->hide();
        ui().zenithButton->hide();
        panel().formUpdate(w->project);
        QWidget* page = panel().widget;
        EXPECT_EQ(ui().typeBox->isVisibleTo(page), c.kindBox);
        EXPECT_EQ(ui().projectionLabel->isVisibleTo(page), c.kindBox);
        EXPECT_EQ(ui().zenithButton->isVisibleTo(page), c.poles);
        EXPECT_EQ(ui().nadirButton->isVisibleTo(page), c.poles);
        EXPECT_EQ(ui().graphicsPrBox->isVisibleTo(page), c.mapping);
    }
}

TEST_F(GraphicsPanel, KindBoxConvertsOnceAndReshowingDoesNot)
{
    MDIChildWin* w = multiRowWithLayer(true);
    cbl::_LayerImage& l = layers(w)[0];
    l.x = 0.25;
    l.y = 0.5;
    l.size = 0.1;
    // The layer was changed behind the form's back, so the form must be refreshed before the kind
    // box is used; otherwise it would still show the old placement.
    panel().formUpdate(w->project);
    // Changing the index emits the box's signal, which runs the conversion and then refreshes
    // labels, units and ranges. The vertical field changes from a percentage to an angle, hence
    // its new minimum of -90.
    ui().typeBox->setCurrentIndex(1);
    EXPECT_TRUE(l.is3D);
    EXPECT_NEAR(l.image->projection.yaw, 90.0, 1e-12);
    EXPECT_NEAR(l.image->projection.pitch, 0.0, 1e-12);
    EXPECT_EQ(ui().mrYawEdit->suffix(), "°");
    EXPECT_EQ(ui().mrYawLabel->text(), "Pan:");
    EXPECT_EQ(ui().mrPitchEdit->minimum(), -90.0);
    EXPECT_NEAR(ui().mrYawEdit->value(), 90.0, 1e-9);
    // Shown again: still spatial, same placement.
    l.image->projection.yaw = 91.234;
    panel().formUpdate(w->project);
    panel().formUpdate(w->project);
    EXPECT_TRUE(l.is3D);
    EXPECT_EQ(l.image->projection.yaw, 91.234);
    // Puts back the yaw that matches x = 0.25, because the return to planar computes x from the
    // yaw: 90 / 360 = 0.25.
    l.image->projection.yaw = 90.0;
    ui().typeBox->setCurrentIndex(0);
    EXPECT_FALSE(l.is3D);
    EXPECT_NEAR(l.x, 0.25, 1e-12);
    EXPECT_NEAR(l.y, 0.5, 1e-12);
    EXPECT_EQ(ui().mrYawEdit->suffix(), "%");
    EXPECT_EQ(ui().mrYawLabel->text(), "X:");
}

TEST_F(GraphicsPanel, SingleRowSectionWithoutTiltKeepsTheLayer)
{
    MDIChildWin* w = openWindow(0);
    cbl::PanoramaBase* doc = w->project->document;
    doc->options->panoConfig.horizonFlag = false; // cylindrical rows
    doc->cropRect[0] = 0;
    doc->cropRect[1] = 360;
    doc->cropRect[2] = 0; // minimum tilt 0: the tangent layout has no factor
    doc->cropRect[3] = 60;
    panel().addLayerFile(picture("logo.png"));
    cbl::_LayerImage& l = layers(w)[0];
    // The values are copied before the attempt, since l refers to the live layer and would show
    // any change on both sides of the comparison.
    const double x = l.x, y = l.y, size = l.size;
    ui().typeBox->setCurrentIndex(1);
    EXPECT_FALSE(l.is3D);
    EXPECT_EQ(l.x, x);
    EXPECT_EQ(l.y, y);
    EXPECT_EQ(l.size, size);
    EXPECT_TRUE(std::isfinite(l.image->projection.pitch));
    EXPECT_EQ(ui().typeBox->currentIndex(), 0); // the box shows the kind the layer kept
    EXPECT_EQ(ui().mrYawEdit->suffix(), "%");
}

TEST_F(GraphicsPanel, SizeLimits)
{
    struct Case {
        int w, h;
        bool spatial;
        double entered, shown;
    };
    const double at01 = 2 * std::atan(std::tan(0.05 * kPi / 180) / 2) * 180 / kPi;
    // Planar entries are percentages: a square picture is cut from 60 to 50, and one twice as tall
    // as wide from 40 to 25. Spatial entries are degrees and follow the vertical angle, so the
    // wide picture keeps its 120.
    const Case cases[] = {
        {40, 40, false, 60, 50},  {40, 80, false, 40, 25},       {40, 80, false, 20, 20},
        {40, 80, true, 155, 150.50}, {40, 80, true, 0.01, at01}, {80, 40, true, 120, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << (c.spatial ? " spatial " : " planar ") << c.entered);
        MDIChildWin* w = multiRowWithLayer(true, c.w, c.h);
        cbl::_LayerImage& l = layers(w)[0];
        if (c.spatial)
            ui().typeBox->setCurrentIndex(1);
        ui().mrSizeEdit->setValue(c.entered);
        EXPECT_NEAR(ui().mrSizeEdit->value(), c.shown, 0.005);
        // For the lower limit the layer must hold the exact computed angle of about 0.05 degrees,
        // though the box shows a rounded one. The comparison with == works because shown was
        // copied from at01 without any arithmetic.
        if (c.spatial)
            EXPECT_NEAR(l.image->projection.hFov, c.shown, c.shown == at01 ? 1e-12 : 0.005);
        else
            EXPECT_NEAR(l.size, c.shown / 100, 1e-9);
    }
}

TEST_F(GraphicsPanel, PositionAndRollGoToTheKindsFields)
{
    MDIChildWin* w = multiRowWithLayer(true);
    cbl::_LayerImage& l = layers(w)[0];
    // For a planar layer the position fields are percentages, so 30 is stored as 0.3, and the roll
    // of 90 degrees is stored as pi / 2 radians. After the switch below, the same three fields
    // write degrees to the projection without scaling.
    ui().mrYawEdit->setValue(30);
    ui().mrPitchEdit->setValue(70);
    ui().mrRollEdit->setValue(90);
    EXPECT_NEAR(l.x, 0.3, 1e-12);
    EXPECT_NEAR(l.y, 0.7, 1e-12);
    EXPECT_NEAR(l.angle, kPi / 2, 1e-12);
    ui().typeBox->setCurrentIndex(1);
    ui().mrYawEdit->setValue(200);
    ui().mrPitchEdit->setValue(-30);
    ui().mrRollEdit->setValue(15);
    EXPECT_EQ(l.image->projection.yaw, 200.0);
    EXPECT_EQ(l.image->projection.pitch, -30.0);
    EXPECT_EQ(l.image->projection.roll, 15.0);
}

TEST_F(GraphicsPanel, MappingBoxSwitchesTheLayoutOnce)
{
    MDIChildWin* w = openWindow(2);
    RecordingMultiRow* doc = useRecordingMultiRow(w);
    doc->sphericalLayout = true;
    doc->layerImages->spherical2D = true;
    panel().formUpdate(w->project);
    cbl::_LayerImage layer;
    layer.y = 0.25;
    doc->layerImages->list.push_back(layer);
    // Drops the calls made while the form was set up, so that the count further down belongs to
    // the change of mapping.
    doc->calls.clear();
    ui().graphicsProjBox->setCurrentIndex(1);
    EXPECT_FALSE(doc->sphericalLayout);
    EXPECT_FALSE(doc->layerImages->spherical2D);
    // The row has to move, because the same elevation lies at a different height in the tangent
    // layout. Keeping 0.25 would shift the layer on the panorama.
    EXPECT_NE(doc->layerImages->list[0].y, 0.25);
    EXPECT_GE(std::count(doc->calls.begin(), doc->calls.end(), "SizeUpdate"), 1);
    // The current mapping again: nothing.
    doc->calls.clear();
    // The slot is called directly, since setting a box to its current index emits no signal and
    // would not reach the guard.
    panel().graphicsProjBoxIndexChanged(1);
    EXPECT_FALSE(doc->sphericalLayout);
    EXPECT_TRUE(doc->calls.empty());
}

TEST_F(GraphicsPanel, ZenithAndNadir)
{
    for (bool view3D : {true, false}) {
        SCOPED_TRACE(view3D ? "3-D tab" : "2-D tab");
        MDIChildWin* w = openWindow(2);
        RecordingMultiRow* doc = useRecordingMultiRow(w);
        addImage(doc, 100, 80);
        // Starts in the cylindrical layout, so the spherical one found later must come from the
        // zenith button. The flag of the layer list is set along with it.
        doc->sphericalLayout = false;
        doc->layerImages->spherical2D = false;
        panel().addLayerFile(picture("logo.png"));
        w->project->status.mainView = view3D ? 1 : 2;
        cbl::Renderer3D* r = nullptr;
        if (view3D) {
            delete w->renderer;
            w->renderer = r = new cbl::Renderer3D(w->project, w);
        } else {
            useRecordingRenderer(w); // a flat renderer: the window zooms to the full panorama
        }
        doc->calls.clear();
        panel().zenithButtonClicked();
        // This reference stays usable through the nadir step, because neither button adds or
        // removes a layer.
        const cbl::_LayerImage& l = doc->layerImages->list[0];
        EXPECT_TRUE(l.is3D);
        EXPECT_EQ(l.image->projection.yaw, 180.0);
        EXPECT_EQ(l.image->projection.pitch, 90.0);
        EXPECT_EQ(l.image->projection.roll, 0.0);
        EXPECT_EQ(l.image->projection.hFov, 20.0);
        EXPECT_TRUE(doc->sphericalLayout);
        EXPECT_TRUE(doc->layerImages->spherical2D);
        EXPECT_EQ(ui().graphicsProjBox->currentText(), "Sphärisch");
        // Counted before the nadir button is pressed, so that its own calls do not mix with those
        // of the zenith step.
        const long sizeUpdates = std::count(doc->calls.begin(), doc->calls.end(), "SizeUpdate");
        if (view3D) {
            double pan = 0, tilt = 0, hfov = 0, vfov = 0;
            ASSERT_NE(r, nullptr);
            ASSERT_TRUE(r->getView(&pan, &tilt, &hfov, &vfov, w->displayProps));
            // In the 3-D view the camera must turn to where the layer was placed, pan 180 and tilt
            // 90, so that the user sees the result.
            EXPECT_NEAR(pan, 180.0, 1e-9);
            EXPECT_NEAR(tilt, 90.0, 1e-9);
            EXPECT_EQ(sizeUpdates, 1); // the layout switch only
        } else {
            EXPECT_GE(sizeUpdates, 2); // and the zoom to the full panorama
        }
        panel().nadirButtonClicked();
        EXPECT_EQ(l.image->projection.pitch, -90.0);
    }
}

TEST_F(GraphicsPanel, NadirWithoutCurrentLayerDoesNothing)
{
    MDIChildWin* w = multiRowWithLayer(false);
    // Both ways of having no layer are covered: -1, and an index past the end of a list with one
    // element. The document starts in the cylindrical layout, so a handler that switched it before
    // checking the index would be noticed.
    w->project->editor->current = -1;
    panel().nadirButtonClicked();
    EXPECT_FALSE(layers(w)[0].is3D);
    w->project->editor->current = 5; // beyond the list
    panel().nadirButtonClicked();
    panel().graphicsTypeBoxIndexChanged(1);
    panel().graphicsSizeEditValueChanged(0);
    EXPECT_FALSE(layers(w)[0].is3D);
    EXPECT_FALSE(w->project->document->layerImages->spherical2D);
}

TEST_F(GraphicsPanel, DeletingTheLastLayer)
{
    MDIChildWin* w = openWindow(0);
    addImage(w->project->document, 100, 80);
    addImage(w->project->document, 100, 80, 80);
    w->showImageManager();
    ASSERT_NE(w->imageManager, nullptr);
    w->imageManager->show();
    panel().addLayerFile(picture("logo.png"));
    ASSERT_EQ(layers(w).size(), 1u);
    // Gives the image tree a current row first. Without it, the later check that no row is current
    // would hold even if deleting did nothing to the tree.
    w->imageManager->setFocus(1);
    // The flags are read after setFocus, which may change the selection itself, and so serve as
    // the reference for what deleting must leave alone.
    const bool selected0 = w->project->document->images[0]->selected;
    const bool selected1 = w->project->document->images[1]->selected;
    panel().delLayerButtonClicked();
    EXPECT_TRUE(layers(w).empty());
    EXPECT_EQ(current(w), -1);
    EXPECT_FALSE(ui().mrYawEdit->isEnabled());
    EXPECT_FALSE(ui().delLayerButton->isEnabled());
    EXPECT_FALSE(w->imageManager->imageTree->currentIndex().isValid());
    // The dock's own selection handling did not run.
    EXPECT_EQ(w->project->document->images[0]->selected, selected0);
    EXPECT_EQ(w->project->document->images[1]->selected, selected1);
    // Again, with nothing to remove.
    panel().delLayerButtonClicked();
    EXPECT_EQ(current(w), -1);
}

TEST_F(GraphicsPanel, FileThatIsNoImage)
{
    MDIChildWin* w = openWindow(0);
    const std::wstring good = picture("good.png"), bad = notAPicture("bad.png");
    panel().addLayerFile(good);
    // The bad file is put at the head of the list, so the test can see it leave and the good one
    // move up into its place.
    setLastUsed({bad, good});
    panel().addLayerFile(bad);
    EXPECT_EQ(layers(w).size(), 1u);
    // The good layer stays in the document but is no longer current, which is why the form ends up
    // disabled although a layer exists.
    EXPECT_EQ(current(w), -1);
    EXPECT_EQ(g_errorBoxes, 1);
    EXPECT_EQ(lastUsed(), (std::vector<std::wstring>{good, L"", L"", L""}));
    EXPECT_FALSE(ui().mrYawEdit->isEnabled());
}

// The fixture opens no document, so each handler has to check for one before its first step. The
// dialog count of 0 shows that the check comes before the question for a file, and the empty entry
// that the given file was not remembered.
TEST_F(GraphicsPanel, WithoutDocumentWindowNothingHappens)
{
    panel().addLayerFile(picture("logo.png"));
    panel().addLayerButtonClicked();
    panel().delLayerButtonClicked();
    panel().zenithButtonClicked();
    panel().graphicsProjBoxIndexChanged(1);
    panel().graphicsTypeBoxIndexChanged(1);
    EXPECT_EQ(g_dialogs, 0);
    EXPECT_TRUE(lastUsed()[0].empty());
}

} // namespace
} // namespace vxtest
