// The document canvas and the dialogs' canvas widget: the mouse encoding handed to the
// handler, when the handler is called, painting, resizing and dropped files.
#include "tests/app/shell/docwindow/document_window_fixture.h"

#include "app/shell/format_plugins.h"
#include "app/shell/host_callbacks.h"
#include "engine/imaging/host/pano_interface.h"
#include "app/shell/docwindow/paint_canvas.h"
#include "app/shell/startup.h"
#include "engine/imaging/formats/image_formats.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers.h"
#include "app/views/render_host.h"
#include "engine/document/global_config.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/document/projectfile/project_file.h"
#include "tests/support/test_data.h"
#include "tests/support/test_output.h"
#include "engine/document/editor_colors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QUrl>

namespace {

// One handler call as the tests see it. The button field does double duty: for "wheel" it holds
// the wheel delta, and arguments a callback doesn't have stay 0.
struct Call {
    std::string op;
    int x = 0, y = 0, keys = 0, button = 0;
};

// Stands in for the window's mouse handler and writes its calls to a vector owned by the test, so
// the log can still be read after the handler is deleted. The base gets null for its five
// arguments, and the overrides shown do nothing but log through add().
struct RecordingHandler : cbl::BaseMouseHandler {
    std::vector<Call>* calls;
    // Written to the right edge of the rectangle on each call. That rectangle is how a handler
    // asks the canvas for a redraw, so 0 asks for none.
    int setRight = 0;
    explicit RecordingHandler(std::vector<Call>* c) : BaseMouseHandler(nullptr, nullptr, nullptr, nullptr, nullptr), calls(c) {}
    void ButtonDown(int x, int y, cbl::_trect& r, int k, int b) override { add("down", r, x, y, k, b); }
    void ButtonUp(int x, int y, cbl::_trect& r, int k, int b) override { add("up", r, x, y, k, b); }
    void ButtonDblClick(int x, int y, cbl::_trect& r) override { add("dbl", r, x, y); }
    void MouseMove(int x, int y, cbl::_trect& r, int k) override { add("move", r, x, y, k); }
    void Wheel(int x, int y, cbl::_trect& r, int k, int d) override { add("wheel", r, x, y, k, d); }
    void Deactivate(cbl::_trect& r) override { add("deactivate", r); }
    void add(const char* op, cbl::_trect& r, int x = 0, int y = 0, int k = 0, int b = 0)
    {
        // The OR is zero only if the four edges are zero, so this checks on each call that the
        // canvas hands over a cleared rectangle and not the one left by the call before.
        EXPECT_EQ(r.left | r.top | r.right | r.bottom, 0);
        r.right = setRight;
        calls->push_back({op, x, y, k, b});
    }
};

// Keeps the log declared before the window: members are destroyed in reverse order, so the window
// goes first and the vector a handler points to is still there.
class CanvasTest : public DocumentWindowTest {
protected:
    std::vector<Call> calls;
    std::unique_ptr<MDIChildWin> window;
    RecordingHandler* handler = nullptr;

    void SetUp() override
    {
        // The base set-up has to come first, because it installs the event sink and the toolbox
        // before a window is built.
        DocumentWindowTest::SetUp();
        window = makeWindow(0);
        window->show();
        window->resize(640, 480);
        // The canvas ignores presses on a hidden window and the paint tests need a real surface,
        // so no test starts until the window is on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        handler = new RecordingHandler(&calls);
        // The window holds a raw pointer to one handler; the one it made itself is deleted before
        // the recorder takes its place.
        delete window->mouseHandler;
        window->mouseHandler = handler;
    }
    QWidget* viewport() { return window->canvas->viewport(); }
    // Sends straight to the viewport without the event queue, so the handler's calls are in the
    // log on return. As in Qt, button is the one that changed and buttons are those still held: a
    // release passes NoButton for the latter, a move passes it for both.
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QMouseEvent e(type, at, viewport()->mapToGlobal(at.toPoint()), button, buttons, mods);
        QCoreApplication::sendEvent(viewport(), &e);
    }
};

TEST_F(CanvasTest, MouseInputIsEncodedForTheHandler)
{
    // Fractional positions are rounded, not cut off: 10.5 becomes 11 and 3.49 becomes 3. The key
    // mask 7 is 3 for Shift with Ctrl, plus 4 for the held left button; the wheel case below
    // yields the 3 alone.
    mouse(QEvent::MouseButtonPress, {10.5, 3.49}, Qt::LeftButton, Qt::LeftButton,
          Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "down");
    EXPECT_EQ(calls[0].x, 11);
    EXPECT_EQ(calls[0].y, 3);
    EXPECT_EQ(calls[0].keys, 7);
    EXPECT_EQ(calls[0].button, 1);

    calls.clear();
    mouse(QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].keys, 8);
    EXPECT_EQ(calls[0].button, 2);

    calls.clear();
    // The middle button still reaches the handler, but as button 0, unlike left (1) and right (2).
    mouse(QEvent::MouseButtonPress, {5, 5}, Qt::MiddleButton, Qt::MiddleButton);
    EXPECT_EQ(calls.at(0).button, 0);

    calls.clear();
    // The left button is held here on purpose: the mask must come out as 3 and not 7. The vertical
    // angle delta of 120 arrives unchanged in the button argument.
    QWheelEvent wheel(QPointF(4, 4), viewport()->mapToGlobal(QPoint(4, 4)), QPoint(), QPoint(0, 120),
                      Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport(), &wheel);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "wheel");
    EXPECT_EQ(calls[0].keys, 3); // no button bits
    EXPECT_EQ(calls[0].button, 120);
}

TEST_F(CanvasTest, HiddenWindowOrNoDocumentReachesNoPressHandler)
{
    window->hide();
    mouse(QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {1, 1}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(calls.empty());
    window->show();
    cbl::PanoramaBase* doc = window->project->document;
    // Takes the document away while the window stays visible, so the press and the move are
    // stopped by the missing document alone. The pointer is kept and put back at the end, before
    // the fixture destroys the window.
    window->project->document = nullptr;
    mouse(QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, {2, 2}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(calls.empty());
    // A release on a visible window always goes to the handler.
    mouse(QEvent::MouseButtonRelease, {1, 1}, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "up");
    window->project->document = doc;
}

TEST_F(CanvasTest, WithoutAHandlerReleaseAndWheelCallNothing)
{
    // Cleared before the delete so that the window never holds a pointer to a freed handler. The
    // release, wheel and focus-out that follow must each cope with null; the log is the fixture's
    // own and outlives the handler.
    window->mouseHandler = nullptr;
    delete handler;
    mouse(QEvent::MouseButtonRelease, {1, 1}, Qt::LeftButton, Qt::NoButton);
    QWheelEvent wheel(QPointF(4, 4), QPointF(4, 4), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport(), &wheel);
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(window->canvas, &out);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CanvasTest, RedrawRectangleBeyondOnePaintsOnceAndFocusOutDeactivates)
{
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // Adds 1 for a paint event and 0 for others; returning false lets the event go on to
            // the viewport.
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    viewport()->installEventFilter(&counter);
    // A right edge of 1 is still too small to count as a redraw request; 2 is the first value that
    // paints. The count is read directly after the send, with no event loop in between, so the
    // paint has to happen inside the mouse move.
    handler->setRight = 1;
    mouse(QEvent::MouseMove, {2, 2}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(counter.paints, 0);
    handler->setRight = 2;
    mouse(QEvent::MouseMove, {3, 3}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(counter.paints, 1);
    viewport()->removeEventFilter(&counter);

    calls.clear();
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(window->canvas, &out);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "deactivate");
}

TEST_F(CanvasTest, PaintTellsTheMainWindowOnceAfterScrolling)
{
    addImage(window->project->document, 5000, 3000);
    window->displayProps->UpdateScrollBars();
    // Makes sure the later setValue(100) isn't clamped, which would spoil the check on
    // lastScrollX.
    ASSERT_GT(window->canvas->horizontalScrollBar()->maximum(), 100);
    // Uses up any notice still due from the set-up, so that the events counted below come from the
    // scroll alone. Of the two repaints after it, only the first may send 1710.
    viewport()->repaint();
    sink.types.clear();
    window->canvas->horizontalScrollBar()->setValue(100);
    viewport()->repaint();
    viewport()->repaint();
    EXPECT_EQ(sink.count(1710), 1);
    EXPECT_EQ(window->lastScrollX, 100);

    sink.types.clear();
    window->canvas->resize(300, 200);
    QCoreApplication::sendPostedEvents();
    EXPECT_GE(sink.count(1711), 1);
}

TEST(PaintCanvas, ZeroSizeOwnsTenByTenAndPaintingMakesPixelsOpaque)
{
    PaintCanvas canvas;
    canvas.resize(0, 0);
    canvas.updateBitmapSize();
    // Each side is raised on its own: 0 x 0 gives 10 x 10, while 30 x 0 below keeps its width and
    // gives 30 x 10.
    EXPECT_EQ(canvas.image.size(), QSize(10, 10));
    EXPECT_EQ(canvas.image.format(), QImage::Format_RGB32);
    canvas.resize(30, 0);
    canvas.updateBitmapSize();
    EXPECT_EQ(canvas.image.size(), QSize(30, 10));
    // constBits() doesn't detach the image, so an equal address afterwards shows that the pixel
    // buffer was not allocated again.
    const uchar* before = canvas.image.constBits();
    canvas.updateBitmapSize(); // same size: the same picture
    EXPECT_EQ(canvas.image.constBits(), before);

    QImage image(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            reinterpret_cast<uint32_t*>(image.scanLine(y))[x] = 0x00123456u + x;
    PaintCanvas::makeOpaque(image);
    // The last pixel of the last row shows that the whole image is covered: 0x00123456 + 2 is
    // 0x00123458, and only its top byte changes to ff.
    EXPECT_EQ(reinterpret_cast<const uint32_t*>(image.constScanLine(1))[2], 0xff123458u);
}

struct Host : cbl::PRenderHost {
    int renders = 0, sizes = 0;
    void renderCanvas(QImage& image, const QRect&) override
    {
        ++renders;
        image.fill(Qt::red);
    }
    void updateScrollBars() override { ++sizes; }
};

// Lets a test decide whether keyPressed() claims a key, and counts how often it was asked.
struct KeyWidget : ScrollCanvasWidget {
    bool take = false;
    int offered = 0;
    bool keyPressed(QKeyEvent*) override
    {
        ++offered;
        return take;
    }
};

TEST(ScrollCanvasWidget, HostDrawsAndKeysGoToKeyPressedFirst)
{
    KeyWidget w;
    EXPECT_EQ(w.host, nullptr);
    EXPECT_TRUE(w.passKeys);
    w.resize(200, 100);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    Host host;
    w.host = &host;
    w.viewport()->repaint();
    // At least one, since the window system may ask for further paints of its own.
    EXPECT_GE(host.renders, 1);
    w.resize(220, 120);
    QCoreApplication::sendPostedEvents();
    EXPECT_GE(host.sizes, 1);

    w.take = true;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &key);
    EXPECT_EQ(w.offered, 1);
    w.take = false;
    // With the key not taken and passKeys off, the widget must ignore the event, which Qt creates
    // as accepted. keyPressed() is still asked first, hence the second offer.
    w.passKeys = false;
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &again);
    EXPECT_EQ(w.offered, 2);
    EXPECT_FALSE(again.isAccepted());
}

// Adds a remote address to every drop, so each caller also covers the skipping of URLs that aren't
// local files.
void drop(PanoScrollCanvas* target, const QStringList& files)
{
    QList<QUrl> urls;
    for (const QString& f : files)
        urls << QUrl::fromLocalFile(f);
    urls << QUrl("https://example.invalid/a.jpg"); // not local: skipped
    target->dropUrls(urls);
}

TEST_F(CanvasTest, DropLoadsImagesAndMovesTheImportFolderOnlyOnSuccess)
{
    const std::wstring savedImport = cbl::globalConfig.importDir;
    cbl::globalConfig.importDir = L"/before";
    QTemporaryDir dir;
    // The file doesn't exist, so nothing loads and the import folder stays put. The edit mode is
    // switched all the same, which replaces the recording handler with the image-selection one.
    drop(window->canvas, {dir.filePath("missing.jpg")});
    EXPECT_EQ(cbl::globalConfig.importDir, L"/before");
    EXPECT_TRUE(window->project->document->images.empty());
    EXPECT_EQ(typeid(*window->mouseHandler), typeid(cbl::ImgSelectMouseHandler)); // EditMode(1) ran

    // A project sorting first is loaded alone; no image is offered to the document.
    const QString projectPath = dir.filePath("a.vxp");
    {
        cbl::PanoramaProject project(L"p", 0, 2);
        ASSERT_TRUE(cbl::ProjectFile::saveProject(projectPath.toStdWString(), &project));
    }
    ASSERT_TRUE(cbl::ProjectFile::isProject(projectPath.toStdWString()));
    // The image is listed first, yet a.vxp sorts before b.jpg, so the order of the drop doesn't
    // decide which file is looked at first.
    drop(window->canvas, {dir.filePath("b.jpg"), projectPath});
    EXPECT_EQ(cbl::globalConfig.importDir, L"/before");
    cbl::globalConfig.importDir = savedImport;
}

TEST_F(DocumentWindowTest, DroppedPhotographsAreLoadedAndSetTheImportFolder)
{
    VX_REQUIRE_DATA("real/budapest/budapest1.jpg");
    const QString photo = QString::fromStdString(vxtest::dataDir() + "/real/budapest/budapest1.jpg");
    const std::wstring savedImport = cbl::globalConfig.importDir;
    // The format table is global to the process, so an earlier test may have loaded it. ExeDir
    // points to the build's binary folder only during the load and is restored before the
    // assertion can leave the test.
    if (!::Formats) {
        const std::wstring savedExe = ExeDir;
        ExeDir = QString::fromUtf8(VX_BIN_DIR "/").toStdWString();
        std::string missing;
        cbl::startup::loadFormatPlugins(missing);
        ExeDir = savedExe;
        ASSERT_NE(::Formats, nullptr) << missing;
    }
    auto w = makeWindow(2);
    w->show();
    drop(w->canvas, {photo});
    EXPECT_EQ(w->project->document->images.size(), 1u);
    EXPECT_EQ(QString::fromStdWString(cbl::globalConfig.importDir), QFileInfo(photo).absolutePath());
    EXPECT_EQ(w->project->editor->mode, 1);
    EXPECT_EQ(w->project->editor->current, -1);
    EXPECT_TRUE(w->windowTitle().contains("1 Einzelbilder"));
    cbl::globalConfig.importDir = savedImport;
}

} // namespace

namespace {

TEST_F(CanvasTest, HostScrollBarAccessSetsRangeAndKeepsContentLength)
{
    window->canvas->resize(300 + window->canvas->verticalScrollBar()->sizeHint().width(), 200);
    QCoreApplication::sendPostedEvents();
    // Measured after the resize has settled, because the visible width sets both the page step and
    // the maximum. With a width of 300, a content length of 1000 gives a maximum of 700, and 700 +
    // 300 is the 1000 read back below.
    const int extent = window->canvas->viewport()->width();
    // fillHostCallbacks() overwrites the global table, so it is saved, filled just to fetch the
    // scroll bar function, and put back.
    const ::PanoInterface saved = ::panoInterface;
    cbl::host::fillHostCallbacks();
    auto* bars = ::panoInterface.scrollBars;
    ::panoInterface = saved;
    EXPECT_EQ(bars(window.get(), 1, 2, 1000), 0);
    EXPECT_EQ(window->canvas->horizontalScrollBar()->maximum(), 1000 - extent);
    EXPECT_EQ(window->canvas->horizontalScrollBar()->pageStep(), extent);
    EXPECT_EQ(bars(window.get(), 1, 3, 0), 1000);
    // The third argument selects the operation: 0 sets the position, 1 reads it, 2 sets the
    // content length and 3 reads that. An unknown operation or a null window returns 0.
    EXPECT_EQ(bars(window.get(), 1, 0, 50), 0);
    EXPECT_EQ(bars(window.get(), 1, 1, 0), 50);
    EXPECT_EQ(bars(window.get(), 1, 9, 0), 0);
    EXPECT_EQ(bars(nullptr, 1, 3, 0), 0);
}

} // namespace

namespace {

// Two thumbnails side by side, the second lower: the paint shows each at its place over the
// working-area colour.
TEST_F(CanvasTest, PaintDrawsImagesAtTheirLayoutPlaces)
{
    cbl::PanoramaBase* doc = window->project->document;
    const QRgb colours[2] = {qRgb(200, 40, 40), qRgb(40, 60, 200)};
    for (int i = 0; i < 2; ++i) {
        // The first image covers x 0 to 200 and y 0 to 100, the second x 150 to 350 and y 30 to
        // 130, so they share a strip 50 wide.
        addImage(doc, 200, 100, i * 150, i * 30);
        cbl::PanoImage* work = doc->images.back()->workImage;
        for (int y = 0; y < work->height; ++y)
            for (int x = 0; x < work->width; ++x) {
                unsigned char* p = work->rows[y] + 4 * x;
                p[0] = qBlue(colours[i]);
                p[1] = qGreen(colours[i]);
                p[2] = qRed(colours[i]);
                // Alpha is left at 0 although the canvas is expected to show opaque pixels, so the
                // paint must not carry the source alpha over.
                p[3] = 0;
            }
    }
    window->displayProps->UpdateScrollBars(); // the layout makes it 350 x 130
    window->canvas->viewport()->repaint();
    const QImage& image = window->canvas->paintCanvas->image;
    image.save(QString::fromStdString(vxtest::testOutputDir() + "/document_canvas_two_images.png"));
    EXPECT_EQ(image.pixel(50, 50), 0xff000000u | colours[0]);
    EXPECT_EQ(image.pixel(300, 100), 0xff000000u | colours[1]);
    EXPECT_EQ(image.pixel(170, 10), 0xff000000u | colours[0]); // above the second
    // Red is (200 + 40) / 2 = 120, green (40 + 60) / 2 = 50 and blue (40 + 200) / 2 = 120.
    EXPECT_EQ(image.pixel(170, 50), qRgb(120, 50, 120)) << "unblended images average where they overlap";
    // x 360 lies right of the 350 wide layout. The next point is inside the layout's bounds but
    // below the first image and left of the second.
    EXPECT_EQ(image.pixel(360, 50), 0xff000000u | cbl::EditorColors::editor_background);
    EXPECT_EQ(image.pixel(10, 120), 0xff000000u | cbl::EditorColors::editor_background);
}

} // namespace

namespace {

TEST_F(CanvasTest, TooltipsNameTheImageUnderThePointerInImageSelection)
{
    cbl::PanoramaBase* doc = window->project->document;
    addImage(doc, 100, 80, 0, 0, L"/photos/first.jpg");
    addImage(doc, 100, 80, 200, 0, L"/photos/second.jpg");
    window->EditMode(1);
    window->project->editor->mode = cbl::tPanoEditMode(1);
    window->ZoomTo(1); // view pixels are halves: view x 110 is document x 220
    // Returns two separate answers: whether the event was handled, and whether it was left
    // accepted. Over a gap the canvas handles the event yet marks it ignored.
    auto tip = [&](int x, int y) {
        QHelpEvent e(QEvent::ToolTip, QPoint(x, y), viewport()->mapToGlobal(QPoint(x, y)));
        const bool handled = QCoreApplication::sendEvent(viewport(), &e);
        return std::make_pair(handled, e.isAccepted());
    };
    auto shown = tip(110, 10);
    EXPECT_TRUE(shown.first);
    EXPECT_TRUE(shown.second);
    EXPECT_EQ(QToolTip::text(), "/photos/second.jpg");
    auto gap = tip(70, 10); // document x 140: between the images
    EXPECT_TRUE(gap.first);
    EXPECT_FALSE(gap.second); // hidden, marked ignored

    // Without the image-selection tooltips the canvas names no image.
    window->imageTooltips = false;
    // This point is document (20, 20), inside the first image, so its name would appear if the
    // setting were not respected.
    tip(10, 10);
    EXPECT_NE(QToolTip::text(), "/photos/first.jpg");
}

TEST_F(CanvasTest, RightClickWithoutTheImageMenuPassesOn)
{
    window->inputMenuEnabled = false;
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), viewport()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(viewport(), &e);
    // An event left unaccepted is one Qt offers to the parent widgets, so the right click isn't
    // swallowed by the canvas.
    EXPECT_FALSE(e.isAccepted());
}

} // namespace
