// The overview thumbnail: picture fit, frame, view rectangle and its erasing, mouse scrolling,
// the pop-up overview's size and place, and the main window's events 1710 and 1711.
#include "app/shell/custom_events.h"
#include "app/shell/docwindow/overview_thumb.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/host_callbacks.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/pano_application.h"
#include "app/shell/startup.h"
#include "app/views/display_props.h"
#include "app/views/renderer_3d.h"
#include "engine/document/editor_colors.h"
#include "engine/document/global_config.h"
#include "tests/app/shell/docwindow/document_window_fixture.h"
#include "tests/support/test_data.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

// Runs a whole main window, since the thumbnail shows the document window that is active there.
// The thumbnail under test stands alone without a parent, and the document windows belong to the
// main window's area.
class OverviewTest : public DocumentWindowTest {
protected:
    std::unique_ptr<VexoraQT> main;
    cbl::_CONFIG savedConfig;
    std::wstring savedExe;
    bool savedUnattended = false;
    bool savedSelected = false;
    MDIChildWin* window = nullptr;
    std::unique_ptr<PanoPreviewThumb> thumb;

    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        MDIChildWin::eventSink = nullptr; // events go to the main window
        // The state shared by the program is saved before anything is changed, as the main window
        // and the tests write to the same configuration.
        savedConfig = cbl::globalConfig;
        savedExe = ExeDir;
        savedUnattended = cbl::host::unattended();
        savedSelected = cbl::EditorColors::img_selected;
        cbl::EditorColors::img_selected = true;
        cbl::host::setUnattended(true);
        ExeDir = QString::fromUtf8(VX_BIN_DIR "/").toStdWString();
        QApplication::setQuitOnLastWindowClosed(false);
        main = std::make_unique<VexoraQT>();
        PanoMain = main.get();
        main->show();
        // These switches are cleared after the main window is built, so that its constructor
        // cannot set them back.
        cbl::globalConfig.showProjectDialog = false;
        cbl::globalConfig.autoUpdateCheck = false;
        main->startupPending = false;
    }
    void TearDown() override
    {
        // The thumbnail goes before the main window whose active document it draws.
        thumb.reset();
        if (PopupOverview)
            PopupOverview->hide();
        for (QMdiSubWindow* sub : main->mdiArea->subWindowList())
            if (auto* w = qobject_cast<MDIChildWin*>(sub); w && w->project)
                w->project->status.modified = false;
        main.reset();
        PanoMain = nullptr;
        labDialog = nullptr;
        // Restored after the main window is gone, so that anything written to the configuration
        // while its windows closed, such as the overlay state, is undone too.
        cbl::globalConfig = savedConfig;
        ExeDir = savedExe;
        cbl::EditorColors::img_selected = savedSelected;
        cbl::host::setUnattended(savedUnattended);
        DocumentWindowTest::TearDown();
    }

    // The active document window of type (0 single-row, 2 multi-row) with one image w x h
    // and a canvas of cw x ch without bars or frame.
    MDIChildWin* document(int type, int w, int h, int cw = 500, int ch = 200)
    {
        window = new MDIChildWin(nullptr, L"d", type);
        main->mdiArea->addSubWindow(window);
        window->show();
        // The thumbnail follows the active window, so the new one is activated explicitly and the
        // posted events are delivered before the document is filled.
        main->mdiArea->setActiveSubWindow(window);
        QCoreApplication::sendPostedEvents();
        addImage(window->project->document, w, h);
        // The document size is written directly, without any stitching, so the tests can calculate
        // with exact numbers.
        window->project->document->docWidth = w;
        window->project->document->docHeight = h;
        window->project->status.stitchState = 1;
        PanoScrollCanvas* c = window->canvas;
        // Without bars and frame the visible area equals the canvas size, and the expected view
        // rectangles can be worked out from cw and ch.
        c->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        c->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        c->setFrameShape(QFrame::NoFrame);
        c->resize(cw, ch);
        // Changing the document and the canvas size behind the window's back leaves the scroll
        // ranges out of date, so they are computed again.
        if (window->displayProps)
            window->displayProps->UpdateScrollBars();
        return window;
    }
    PanoPreviewThumb* widget(int w, int h, bool opensPopup = true)
    {
        // A further call deletes the previous thumbnail, so pointers from earlier calls end here.
        thumb = std::make_unique<PanoPreviewThumb>(nullptr, opensPopup);
        thumb->resize(w, h);
        return thumb.get();
    }
    // Reads the widget's own buffer, not the screen, and drops the alpha byte so that colours
    // compare as plain RGB.
    static QRgb at(const PanoPreviewThumb* t, int x, int y) { return t->buffer.pixel(x, y) & 0xFFFFFF; }
    static QRgb colour(const PanoPreviewThumb* t, QPalette::ColorRole role) { return t->palette().color(role).rgb() & 0xFFFFFF; }
    void scrollTo(int x, int y)
    {
        window->canvas->horizontalScrollBar()->setValue(x);
        window->canvas->verticalScrollBar()->setValue(y);
    }
    QPoint scroll() const
    {
        return {window->canvas->horizontalScrollBar()->value(), window->canvas->verticalScrollBar()->value()};
    }
    static void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // The button that changed and the buttons held down are separate: a move during a drag has
        // no changed button but the left one held, while a release has the left one changed and
        // none held.
        QMouseEvent e(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
    }
};

TEST_F(OverviewTest, PictureFitsWithoutEnlarging)
{
    struct Case {
        int w, h;
        QRect picture;
    };
    // Two pixels stay free on each side, leaving 476 x 60 of 480 x 64. The 300 x 100 document
    // shrinks to height 60 and width 180, centred at (480 - 180) / 2 = 150. The 100 x 40 one
    // already fits and keeps its size at (190, 12).
    for (const Case& c : {Case{300, 100, QRect(150, 2, 180, 60)}, Case{100, 40, QRect(190, 12, 100, 40)}}) {
        SCOPED_TRACE(c.w);
        document(0, c.w, c.h);
        PanoPreviewThumb* t = widget(480, 64);
        t->Update();
        EXPECT_EQ(QRect(t->thumbLeft, t->thumbTop, t->thumbWidth, t->thumbHeight), c.picture);
        // Right and bottom are one past the last picture pixel, unlike QRect::right(), which names
        // the last one.
        EXPECT_EQ(t->thumbRight, c.picture.left() + c.picture.width());
        EXPECT_EQ(t->thumbBottom, c.picture.top() + c.picture.height());
    }
}

TEST_F(OverviewTest, SphericalViewsShowTwoToOneExceptOnTheImagesTab)
{
    document(2, 300, 100);
    window->project->status.stitchState = 5;
    ASSERT_TRUE(dynamic_cast<cbl::Renderer3D*>(window->renderer));
    PanoPreviewThumb* t = widget(480, 64);
    // The document's own 300 x 100 does not count in a spherical view: at height 60 the picture is
    // 120 wide. On the tab of the single images there is no picture, and its width is 0.
    window->project->status.mainView = 1;
    t->Update();
    EXPECT_EQ(t->thumbWidth, 2 * t->thumbHeight);
    EXPECT_EQ(t->thumbHeight, 60);
    window->project->status.mainView = 0;
    t->Update();
    EXPECT_EQ(t->thumbWidth, 0);
}

TEST_F(OverviewTest, WithoutAWindowOnlyBackgroundAndNoPresses)
{
    PanoPreviewThumb* t = widget(480, 64);
    t->Update();
    EXPECT_EQ(t->thumbWidth, 0);
    const QRgb window = colour(t, QPalette::Window);
    for (int y = 0; y < 64; y += 7)
        for (int x = 0; x < 480; x += 13)
            ASSERT_EQ(at(t, x, y), window) << x << "," << y;
    // Without a picture a right press opens nothing, but a double click still opens the pop-up,
    // which then has no thumbnail inside.
    mouse(t, QEvent::MouseButtonPress, QPoint(240, 32), Qt::RightButton, Qt::RightButton);
    EXPECT_FALSE(PopupOverview->isVisible());
    mouse(t, QEvent::MouseButtonDblClick, QPoint(240, 32), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(PopupOverview->isVisible());
    EXPECT_EQ(PopupOverview->thumb, nullptr);
}

// A 2000 x 300 document in a 500 x 200 canvas: a 400 x 60 picture at (2, 2), scale 5.
class ViewRectTest : public OverviewTest {
protected:
    PanoPreviewThumb* t = nullptr;
    void SetUp() override
    {
        OverviewTest::SetUp();
        document(0, 2000, 300);
        t = widget(404, 64);
        t->Update();
        // A failed assertion in SetUp keeps the test body from running, so the tests below can
        // rely on a scale of exactly 5.
        ASSERT_EQ(QRect(t->thumbLeft, t->thumbTop, t->thumbWidth, t->thumbHeight), QRect(2, 2, 400, 60));
    }
    // Checks a closed outline one pixel wide. The rectangle's right and bottom are the last pixels
    // that belong to it.
    void expectOutline(const QRect& r, QRgb value)
    {
        for (int x = r.left(); x <= r.right(); ++x) {
            ASSERT_EQ(at(t, x, r.top()), value) << x;
            ASSERT_EQ(at(t, x, r.bottom()), value) << x;
        }
        for (int y = r.top(); y <= r.bottom(); ++y) {
            ASSERT_EQ(at(t, r.left(), y), value) << y;
            ASSERT_EQ(at(t, r.right(), y), value) << y;
        }
    }
};

TEST_F(ViewRectTest, FrameInThePalettesDarkAndLightColours)
{
    const QRgb dark = colour(t, QPalette::Dark), light = colour(t, QPalette::Light);
    // The frame lies one pixel outside the picture, dark at the left and top, light at the right
    // and bottom. As thumbRight and thumbBottom are one past the picture, they are the frame's own
    // column and row.
    for (int y = t->thumbTop; y < t->thumbBottom; ++y) {
        EXPECT_EQ(at(t, t->thumbLeft - 1, y), dark) << y;
        EXPECT_EQ(at(t, t->thumbRight, y), light) << y;
    }
    for (int x = t->thumbLeft; x < t->thumbRight; ++x) {
        EXPECT_EQ(at(t, x, t->thumbTop - 1), dark) << x;
        EXPECT_EQ(at(t, x, t->thumbBottom), light) << x;
    }
}

TEST_F(ViewRectTest, RectangleFollowsTheScrollAndErasesItsOldOutline)
{
    window->canvas->scrollBars(true, 2, 0); // no content: no rectangle
    t->Update();
    EXPECT_FALSE(t->rectDrawn);
    // The picture without any rectangle, kept as the reference for what must reappear once an
    // outline is erased.
    const QImage before = t->buffer.copy();

    window->displayProps->UpdateScrollBars();
    scrollTo(1000, 50);
    t->DrawViewRect();
    ASSERT_TRUE(t->rectDrawn);
    // left 1000 / 5 + 2, top 50 / 5 + 2, right (1000 + 500) / 5 + 2, bottom (50 + 200) / 5 + 2.
    const QRect first(QPoint(202, 12), QPoint(302, 52));
    EXPECT_EQ(QRect(QPoint(t->viewRect[0], t->viewRect[1]), QPoint(t->viewRect[2], t->viewRect[3])), first);
    expectOutline(first, 0xFF2A00);

    scrollTo(0, 0);
    t->DrawViewRect();
    const QRect second(QPoint(2, 2), QPoint(102, 42));
    expectOutline(second, 0xFF2A00);
    for (int x = first.left(); x <= first.right(); ++x)
        for (int y = first.top(); y <= first.bottom(); ++y) {
            // Each pixel of the old outline must show the picture again unless the new outline
            // covers it. Here the old one spans columns 202 to 302 and the new one 2 to 102, so
            // the whole old outline is compared.
            const bool onOld = x == first.left() || x == first.right() || y == first.top() || y == first.bottom();
            const bool onNew = second.contains(x, y) &&
                               (x == second.left() || x == second.right() || y == second.top() || y == second.bottom());
            if (onOld && !onNew) {
                ASSERT_EQ(t->buffer.pixel(x, y), before.pixel(x, y)) << x << "," << y;
            }
        }
}

TEST_F(ViewRectTest, AnUnchangedRectangleSchedulesNoRepaint)
{
    // Counts the paint events of the watched widget and returns false, so the widget still
    // receives them.
    struct Paints : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            count += e->type() == QEvent::Paint;
            return false;
        }
    } paints;
    t->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t));
    t->installEventFilter(&paints);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Brings the stored rectangle up to date with the final layout; otherwise the next call could
    // find a real change and repaint with good reason.
    t->DrawViewRect(); // after the window's layout settled
    QCoreApplication::processEvents();
    paints.count = 0; // what showing and settling painted
    t->DrawViewRect();
    QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 0);
    scrollTo(500, 0);
    t->DrawViewRect();
    QCoreApplication::processEvents();
    // At least one and not exactly one, because the platform may split or repeat a repaint.
    EXPECT_GE(paints.count, 1);
    // The counter is a local object, while the widget lives on until TearDown.
    t->removeEventFilter(&paints);
}

TEST_F(OverviewTest, SphericalRectangleIsCutAtThePicturesLeftEdge)
{
    document(2, 300, 100);
    window->project->status.stitchState = 5;
    window->project->status.mainView = 1;
    auto* r = dynamic_cast<cbl::Renderer3D*>(window->renderer);
    ASSERT_TRUE(r);
    r->camera.fov = 90;
    // The view reaches from -45 to 45 degrees. The part below 0 is not carried round to the right
    // end but cut at the picture's left edge.
    r->viewTo(0, 0, window->displayProps); // pan 0, 90 degrees wide
    PanoPreviewThumb* t = widget(480, 64);
    t->Update();
    ASSERT_TRUE(t->rectDrawn);
    EXPECT_EQ(t->viewRect[0], t->thumbLeft);
    // Half the view is 45 of 360 degrees; in a picture 120 pixels wide that is 15 pixels from the
    // left edge. Adding 0.5 before the cut to int rounds to the nearest pixel.
    EXPECT_EQ(t->viewRect[2], int(45.0 / 360 * t->thumbWidth + t->thumbLeft + 0.5));
}

TEST_F(OverviewTest, ResizeKeepingThePictureSizeRedrawsTheBackground)
{
    document(0, 100, 40);
    PanoPreviewThumb* t = widget(480, 64);
    t->Update();
    // At height 70 the picture remains 100 x 40, since it is never enlarged. A redraw decided by
    // the picture size alone would miss that the area around it has changed.
    t->resize(480, 70);
    t->initBuffer();
    t->buffer.fill(0x123456); // what a fresh buffer may hold
    t->Update();
    ASSERT_EQ(t->thumbWidth, 100);
    // The picture and its frame of one pixel are left out; all other pixels must have the window
    // colour again.
    const QRect framed(t->thumbLeft - 1, t->thumbTop - 1, t->thumbWidth + 2, t->thumbHeight + 2);
    const QRgb window = colour(t, QPalette::Window);
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 480; ++x)
            if (!framed.contains(x, y)) {
                ASSERT_EQ(at(t, x, y), window) << x << "," << y;
            }
}

TEST_F(OverviewTest, DarkPaletteRebuildsBackgroundAndFrame)
{
    document(0, 100, 40);
    PanoPreviewThumb* t = widget(480, 64);
    t->Update();
    QPalette dark = t->palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::Dark, QColor(10, 10, 10));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    t->setPalette(dark);
    // The thumbnail remembers the palette setting it last drew with. Setting the opposite value
    // makes the next Update draw background and frame anew.
    cbl::globalConfig.darkPalette = !t->darkPalette;
    t->Update();
    // 30 is 0x1E and 10 is 0x0A, the window and dark colours set above.
    EXPECT_EQ(at(t, 0, 0), QRgb(0x1E1E1E));
    EXPECT_EQ(at(t, t->thumbLeft - 1, t->thumbTop), QRgb(0x0A0A0A));
}

TEST_F(OverviewTest, PressCentresAndDragScrollsByTheScale)
{
    document(0, 2000, 300);
    PanoPreviewThumb* t = widget(404, 64);
    t->Update();
    const QPoint press(t->thumbLeft + 100, t->thumbTop + 30);
    mouse(t, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(t->dragging);
    // A press 100 and 30 pixels into the picture means document point (500, 150) at scale 5.
    // Taking off half the canvas, 250 and 100, puts that point in the centre, at scroll (250, 50).
    EXPECT_EQ(scroll(), QPoint(5 * 100 - 250, 5 * 30 - 100));
    mouse(t, QEvent::MouseMove, press + QPoint(10, 5), Qt::NoButton, Qt::LeftButton);
    // Moving by (10, 5) scrolls by (50, 25) to (300, 75), within the ranges of 1500 and 100, so no
    // clamping hides a wrong scale.
    EXPECT_EQ(scroll(), QPoint(250 + 10 * 5, 50 + 5 * 5));
    EXPECT_EQ(t->cursor().shape(), Qt::PointingHandCursor);
    mouse(t, QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(t->dragging);
    // INT_MAX marks that no press is in progress.
    EXPECT_EQ(t->pressX, INT_MAX);
    mouse(t, QEvent::MouseMove, QPoint(0, 0), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(t->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(OverviewTest, RightClicksOpenAndClosePopup)
{
    document(0, 2000, 300);
    PanoPreviewThumb* t = widget(404, 64);
    t->Update();
    // Five pixels inside the picture: a right press there opens the pop-up, and one on the
    // pop-up's own thumbnail closes it again.
    mouse(t, QEvent::MouseButtonPress, QPoint(t->thumbLeft + 5, t->thumbTop + 5), Qt::RightButton, Qt::RightButton);
    ASSERT_TRUE(PopupOverview->isVisible());
    PanoPreviewThumb* inner = PopupOverview->thumb;
    ASSERT_TRUE(inner);
    ASSERT_GT(inner->thumbWidth, 0);
    mouse(inner, QEvent::MouseButtonPress, QPoint(inner->thumbLeft + 1, inner->thumbTop + 1), Qt::RightButton,
          Qt::RightButton);
    EXPECT_FALSE(PopupOverview->isVisible());

    PopupOverview->show();
    // This double click goes to the pop-up window itself and not to the thumbnail in it; it must
    // close too.
    mouse(PopupOverview, QEvent::MouseButtonDblClick, QPoint(1, 1), Qt::LeftButton, Qt::LeftButton);
    EXPECT_FALSE(PopupOverview->isVisible());
}

TEST_F(OverviewTest, PopupSizeAndPlace)
{
    // No document window: no thumbnail, the size it had.
    const QSize start = PopupOverview->size();
    PopupOverview->show();
    EXPECT_EQ(PopupOverview->thumb, nullptr);
    EXPECT_EQ(PopupOverview->size(), start);
    PopupOverview->hide();

    // The offscreen screen holds the main window to about 800 wide, so the limits follow its
    // width (b = 0.8 x width, at least 400; c = b / 2): at 1000 these are 800 x 133, 400 x 400
    // and 800 x 400.
    struct Case {
        int type, w, h, stage;
        QSize size(int b) const
        {
            // Past stage 4 a multi-row document is fitted as 800 x 400, in the same way.
            const int fw = type == 2 ? 800 : w, fh = type == 2 ? 400 : h;
            const int c = b / 2;
            // Neither side may exceed the document's own size, so a small document is not
            // enlarged.
            const int g = std::min(b, fw), k = std::min(c, fh);
            const double r = double(fw) / fh;
            // For 3000 x 500 with b = 800, g is 800 and k is 400. Their ratio 2 is below the
            // document's 6, so the width decides and gives 800 x 133. For 1000 x 1000 the ratio 2
            // is above 1, so the height decides and gives 400 x 400.
            return double(g) / k > r ? QSize(int(r * k), k) : QSize(g, int(g / r));
        }
    };
    for (const Case& c : {Case{0, 3000, 500, 1}, Case{0, 1000, 1000, 1}, Case{2, 300, 100, 5}}) {
        SCOPED_TRACE(c.w);
        // A further window is added and made active at each pass; the earlier ones stay open, and
        // the pop-up has to follow the active one.
        document(c.type, c.w, c.h);
        window->project->status.stitchState = c.stage;
        window->project->status.mainView = 1;
        QCoreApplication::sendPostedEvents();
        // Read after the posted events, as the main window's width may have changed with the new
        // document window.
        const int b = std::max(400, int(0.8 * main->width()));
        PopupOverview->show();
        const QSize expected = c.size(b);
        EXPECT_EQ(PopupOverview->size(), expected);
        // The pop-up is centred across the main window and starts at the top of the thumbnail tool
        // bar, in screen coordinates.
        EXPECT_EQ(PopupOverview->x(), main->x() + (main->width() - expected.width()) / 2);
        EXPECT_EQ(PopupOverview->y(), main->ui.thumbnailToolBar->mapToGlobal(QPoint(0, 0)).y());
        EXPECT_TRUE(PopupOverview->thumb);
        PopupOverview->hide();
    }
}

TEST_F(OverviewTest, EventsRedrawTheRectangleOrRebuild)
{
    document(0, 2000, 300);
    PanoPreviewThumb* overview = main->overviewThumb;
    ASSERT_TRUE(overview);
    overview->Update();
    // A test pixel in the middle of the picture, near its bottom. An unscrolled canvas of 500
    // shows the first quarter of the 2000 wide document, so the view rectangle does not reach this
    // pixel and cannot overwrite it.
    const QPoint inside(overview->thumbLeft + overview->thumbWidth / 2, overview->thumbBottom - 2);
    // The pop-up's thumbnail has another size, so the column is scaled by the ratio of the widths
    // and the row is counted from that thumbnail's own bottom.
    auto mark = [&](PanoPreviewThumb* t) { t->buffer.setPixel(inside.x() * t->width() / overview->width(), t->thumbBottom - 2, 0x00FF00); };
    auto marked = [&](PanoPreviewThumb* t) {
        return (t->buffer.pixel(inside.x() * t->width() / overview->width(), t->thumbBottom - 2) & 0xFFFFFF) == 0x00FF00;
    };
    auto send = [&](QEvent::Type type) {
        QEvent e(type);
        QCoreApplication::sendEvent(main.get(), &e);
    };

    ASSERT_TRUE(overview->rectDrawn);
    mark(overview);
    // A green pixel that survives shows that the picture was not drawn again; one that disappears
    // shows that it was.
    send(cbl::events::viewChanged);
    EXPECT_TRUE(marked(overview)); // only the rectangle

    // With no rectangle drawn there is no old outline to replace, so the same event has to rebuild
    // the whole picture.
    overview->rectDrawn = false;
    send(cbl::events::viewChanged);
    EXPECT_FALSE(marked(overview)); // rebuilt

    PopupOverview->show();
    PanoPreviewThumb* inner = PopupOverview->thumb;
    ASSERT_TRUE(inner);
    mark(overview);
    mark(inner);
    send(cbl::events::contentChanged);
    EXPECT_FALSE(marked(overview));
    EXPECT_FALSE(marked(inner));

    PopupOverview->hide();
    mark(overview);
    mark(inner);
    // A hidden pop-up is left as it is: its mark survives while the tool bar's thumbnail is
    // rebuilt.
    send(cbl::events::contentChanged);
    EXPECT_FALSE(marked(overview));
    EXPECT_TRUE(marked(inner));
}

TEST_F(OverviewTest, WeirPhotographsShowAPictureAndTheRectangle)
{
    VX_REQUIRE_DATA("real/weir/weir_1.jpg");
    window = new MDIChildWin(nullptr, L"weir", 0);
    main->mdiArea->addSubWindow(window);
    window->show();
    main->mdiArea->setActiveSubWindow(window);
    std::vector<std::wstring> files;
    for (int i = 1; i <= 3; ++i)
        files.push_back(QString::fromStdString(vxtest::dataDir() + "/real/weir/weir_" + std::to_string(i) + ".jpg").toStdWString());
    ASSERT_TRUE(window->project->document->loadImages(files, false, nullptr, cbl::globalConfig.mpsr, true));
    window->project->status.stitchState = 1;
    // The size must be worked out after the images are loaded and before firstInit sets up the
    // view on the document.
    window->project->document->SizeUpdate();
    window->firstInit();
    QCoreApplication::sendPostedEvents();
    window->ZoomFullView();
    // Full view shows the whole document. One step less magnifies it, so the visible part becomes
    // smaller than the picture and the rectangle has a meaningful place.
    window->ZoomTo(window->displayProps->zoomStep - 1);
    PanoPreviewThumb* overview = main->overviewThumb;
    overview->Update();
    ASSERT_GT(overview->thumbWidth, 0);
    ASSERT_TRUE(overview->rectDrawn);
    const QImage shot = overview->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // On a screen with a device pixel ratio above 1 the grabbed image is larger than the widget,
    // so widget coordinates are scaled before they are used to read it.
    const qreal scale = shot.width() / qreal(overview->width());
    QSet<QRgb> seen;
    for (int y = overview->thumbTop; y < overview->thumbBottom; ++y)
        for (int x = overview->thumbLeft; x < overview->thumbRight; ++x)
            seen.insert(shot.pixel(int(x * scale), int(y * scale)) & 0xFFFFFF);
    // Background, frame and outline supply just a few colours; more than 50 can come only from the
    // photographs.
    EXPECT_GT(seen.size(), 50);
    for (int x = overview->viewRect[0]; x <= overview->viewRect[2]; ++x)
        ASSERT_EQ(shot.pixel(int(x * scale), int(overview->viewRect[1] * scale)) & 0xFFFFFF, QRgb(0xFF2A00)) << x;
}

} // namespace
