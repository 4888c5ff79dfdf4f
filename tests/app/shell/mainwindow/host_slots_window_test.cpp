// Host-callback slots that reach the main window and the active document window: the cursor
// table, interactive answers, the in-memory JPEG through the real format plug-in.
#include "app/shell/host_callbacks.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/prompts.h"
#include "app/shell/startup.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "engine/document/global_config.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/host/pano_interface.h"
#include "tests/app/shell/docwindow/document_window_fixture.h"
#include "tests/support/real_formats.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTimer>

#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// Calls the slots of the panoInterface callback table directly and checks what reaches the widgets
// or comes back to the caller. The fixture builds a VexoraQT, publishes it as PanoMain and only
// then fills the table; the tests add an active document where a slot needs one. Slots that open a
// box block the caller, so the answer is scheduled beforehand, and requests from a worker thread
// are checked after the GUI thread has processed its events. The table, the configuration and
// ExeDir belong to the whole process and are put back after each test. The JPEG test runs without
// this window and saves the table itself.
class HostSlotsWindow : public DocumentWindowTest {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        savedInterface = panoInterface;
        savedConfig = cbl::globalConfig;
        savedExe = ExeDir;
        cbl::host::setUnattended(true); // no box while the window is built
        ExeDir = QString::fromUtf8(VX_BIN_DIR "/").toStdWString();
        // Otherwise closing the last visible window could make Qt ask the whole test process to
        // quit.
        QApplication::setQuitOnLastWindowClosed(false);
        window = std::make_unique<VexoraQT>();
        PanoMain = window.get();
        window->show();
        // Set after the window is built, because building it reads the settings into globalConfig
        // and would overwrite these values.
        cbl::globalConfig.showProjectDialog = false;
        cbl::globalConfig.autoUpdateCheck = false;
        cbl::host::fillHostCallbacks();
    }
    void TearDown() override
    {
        // The window goes while PanoMain and the configuration it was built with still stand;
        // PanoMain is cleared straight after so it never dangles.
        window.reset();
        PanoMain = nullptr;
        cbl::globalConfig = savedConfig;
        ExeDir = savedExe;
        cbl::host::setUnattended(false);
        panoInterface = savedInterface;
        DocumentWindowTest::TearDown();
    }
    MDIChildWin* activeDocument()
    {
        MDIChildWin* doc = window->createMDIChild(L"a");
        window->mdiArea->setActiveSubWindow(doc);
        return doc;
    }

    std::unique_ptr<VexoraQT> window;
    PanoInterface savedInterface{};
    cbl::_CONFIG savedConfig;
    std::wstring savedExe;
};

TEST_F(HostSlotsWindow, CursorTableOnTheActiveDocument)
{
    panoInterface.setCursor(nullptr, 3); // no document window: nothing happens
    MDIChildWin* doc = activeDocument();
    ASSERT_EQ(window->mdiArea->activeSubWindow(), doc);
    // Indexed by the shape number passed to setCursor. Entries 8 to 16 are BitmapCursor because
    // that is the shape Qt reports for a cursor made from a pixmap.
    const Qt::CursorShape standard[22] = {
        Qt::PointingHandCursor, Qt::ArrowCursor,     Qt::ArrowCursor,     Qt::SizeAllCursor,  Qt::SizeHorCursor,
        Qt::SizeVerCursor,      Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::BitmapCursor,   Qt::BitmapCursor,
        Qt::BitmapCursor,       Qt::BitmapCursor,    Qt::BitmapCursor,    Qt::BitmapCursor,   Qt::BitmapCursor,
        Qt::BitmapCursor,       Qt::BitmapCursor,    Qt::CrossCursor,     Qt::WhatsThisCursor, Qt::OpenHandCursor,
        Qt::ForbiddenCursor,    Qt::ClosedHandCursor};
    // Same order as shapes 8 to 16: pictures[shape - 8], so shape 8 is rotateCursor and shape 16
    // is rightDownCursor.
    const QCursor* pictures[9] = {&window->rotateCursor,  &window->leftCursor,     &window->rightCursor,
                                  &window->upCursor,      &window->downCursor,     &window->leftUpCursor,
                                  &window->rightUpCursor, &window->leftDownCursor, &window->rightDownCursor};
    for (int shape = 0; shape < 22; ++shape) {
        SCOPED_TRACE(shape);
        panoInterface.setCursor(nullptr, shape);
        const QCursor now = doc->cursor();
        EXPECT_EQ(now.shape(), standard[shape]);
        if (shape >= 8 && shape <= 16) {
            const QCursor& expected = *pictures[shape - 8];
            EXPECT_EQ(now.hotSpot(), QPoint(16, 16));
            EXPECT_FALSE(now.pixmap().isNull());
            // The nine picture cursors share shape and hot spot, so only the pixels tell whether
            // the right one was set.
            EXPECT_EQ(now.pixmap().toImage(), expected.pixmap().toImage());
        }
    }
    // A known cursor that differs from the arrow and from the last shape of the loop. An index
    // outside 0 to 21 must leave it alone, neither resetting nor changing it.
    panoInterface.setCursor(nullptr, 4);
    for (int shape : {22, -1, 1000}) {
        panoInterface.setCursor(nullptr, shape);
        EXPECT_EQ(doc->cursor().shape(), Qt::SizeHorCursor) << shape;
    }
    // Cursors belong to the GUI thread: a worker's request is dropped.
    std::thread worker([] { panoInterface.setCursor(nullptr, 0); });
    worker.join();
    // Runs whatever the worker might have queued. A request that was only delayed would turn the
    // cursor into the pointing hand here.
    QApplication::processEvents();
    EXPECT_EQ(doc->cursor().shape(), Qt::SizeHorCursor);
}

// Answers the next message box with the given button once it is shown.
void answerNextBox(QMessageBox::StandardButton button, QString* seenText)
{
    // The timer fires inside the event loop of the box itself, so this must be called before the
    // slot that blocks. It looks once: with no visible box it does nothing and seenText keeps its
    // old value.
    QTimer::singleShot(0, [button, seenText] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box && box->isVisible()) {
                *seenText = box->windowTitle() + "|" + box->text();
                // The button has to be one the box offers, since button() returns null for any
                // other.
                box->button(button)->click();
                return;
            }
        }
    });
}

TEST_F(HostSlotsWindow, InteractiveBoxesReturnTheButtonCodes)
{
    cbl::host::setUnattended(false);
    QString seen;
    answerNextBox(QMessageBox::No, &seen);
    // The codes are the QMessageBox::StandardButton values: No is 0x10000 = 65536, Yes 0x4000 =
    // 16384, Ok 0x400 = 1024. A null title shows as an empty title, hence nothing before the bar.
    EXPECT_EQ(panoInterface.messageBoxQuestion(L"Ordner suchen?", nullptr), 65536);
    EXPECT_EQ(seen, QStringLiteral("|Ordner suchen?"));
    answerNextBox(QMessageBox::Yes, &seen);
    EXPECT_EQ(panoInterface.messageBoxQuestion(L"Weiter?", L"Frage"), 16384);
    answerNextBox(QMessageBox::Ok, &seen);
    EXPECT_EQ(panoInterface.messageBoxError(L"Datei fehlt", L"Fehler"), 1024);
    EXPECT_EQ(seen, QStringLiteral("Fehler|Datei fehlt"));
}

// A file a project names that is not where it was (a hotspot image, a graphics layer) is asked
// for as the moved photographs are: the question, then the folder dialog.
TEST_F(HostSlotsWindow, AMissingFileIsAskedForThroughTheMainWindow)
{
    cbl::host::setUnattended(false);
    // The replacement prompt below captures nothing, so the counter and the chosen folder need
    // static storage for it to reach them.
    static int folderQuestions;
    struct Case {
        const char* name;
        QMessageBox::StandardButton answer;
        QString chosen;
        std::wstring expected;
        int folderQuestions;
    };
    // The declined case still offers a folder, so an empty result there shows that the offer was
    // never taken up.
    for (const Case& c : {Case{"folder chosen", QMessageBox::Yes, "/data/moved", L"/data/moved", 1},
                          Case{"folder dialog cancelled", QMessageBox::Yes, QString(), L"", 1},
                          Case{"search declined", QMessageBox::No, "/data/moved", L"", 0}}) {
        SCOPED_TRACE(c.name);
        folderQuestions = 0;
        static QString chosen;
        chosen = c.chosen;
        cbl::prompts::folder = [](QWidget*, const QString&, const QString&) {
            ++folderQuestions;
            return chosen;
        };
        QString seen;
        answerNextBox(c.answer, &seen);
        wchar_t path[] = L"/shoot/layer.png";
        // Filled beforehand so that an empty result proves the slot wrote it, rather than leaving
        // the buffer as it was.
        wchar_t out[1024] = L"left over";
        panoInterface.panAlternativePath(path, out);
        EXPECT_EQ(std::wstring(out), c.expected);
        EXPECT_TRUE(seen.contains("/shoot/layer.png")) << seen.toStdString();
        EXPECT_EQ(folderQuestions, c.folderQuestions);
    }
    // The fixture does not restore the prompts, and the lambda would otherwise answer for later
    // tests.
    cbl::prompts::useQtDialogs();
}

TEST_F(HostSlotsWindow, TitleRepaintAndControlsReachTheWindowsFromAWorker)
{
    MDIChildWin* doc = activeDocument();
    doc->setWindowTitle(QString());
    std::thread worker([] {
        panoInterface.updateTitle();
        panoInterface.repaintActive();
        panoInterface.updateControls();
    });
    // Joining blocks the GUI thread without running its events, so a posted title change is still
    // waiting at the next check.
    worker.join();
    EXPECT_TRUE(doc->windowTitle().isEmpty()); // posted, not run on the worker
    QApplication::processEvents();
    EXPECT_FALSE(doc->windowTitle().isEmpty());
}

// Keeps ::Formats on the given host for its lifetime.
struct FormatsOverride {
    // Initialised before the constructor body replaces the pointer. The host is only borrowed and
    // must outlive this object.
    ImageFormats* saved = ::Formats;
    explicit FormatsOverride(ImageFormats* formats) { ::Formats = formats; }
    ~FormatsOverride() { ::Formats = saved; }
};

TEST(HostJpegInMemory, GradientEncodesAndDecodesThroughThePlugin)
{
    const PanoInterface saved = panoInterface;
    cbl::host::fillHostCallbacks();
    ImageFormats* real = vxtest::realFormats();
    if (!real || real->jpegId < 0) {
        panoInterface = saved;
        GTEST_SKIP() << "the JPEG format plug-in is not built";
    }
    const int w = 64, h = 32;
    std::vector<unsigned char> bgra(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Four bytes a pixel, row by row: x = 3, y = 2 starts at (2 * 64 + 3) * 4 = 524.
            unsigned char* p = &bgra[(size_t(y) * w + x) * 4];
            // The largest values are 63 * 4 = 252 and 31 * 8 = 248, so neither gradient wraps
            // within a byte.
            p[0] = static_cast<unsigned char>(x * 4); // blue
            p[1] = static_cast<unsigned char>(y * 8); // green
            p[2] = 128;                               // red
            p[3] = 255;
        }
    {
        FormatsOverride use(real);
        int length = -1;
        unsigned char* jpeg = panoInterface.writeJPG2Mem(bgra.data(), w, h, &length);
        ASSERT_NE(jpeg, nullptr);
        ASSERT_GT(length, 0);
        // The decoded image has its own pixels, so the JPEG buffer can be freed before they are
        // compared.
        const QImage decoded = QImage::fromData(jpeg, length, "JPG");
        panoInterface.freeJPGMem(jpeg); // once; a second free would be the plug-in's double free
        ASSERT_EQ(decoded.size(), QSize(w, h));
        // JPEG is lossy, so the largest error over all pixels and the three colours is held to 8
        // levels instead of demanding equality.
        int worst = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb c = decoded.pixel(x, y);
                worst = std::max({worst, std::abs(qBlue(c) - x * 4), std::abs(qGreen(c) - y * 8),
                                  std::abs(qRed(c) - 128)});
            }
        EXPECT_LE(worst, 8);

        // A marker: a refused call returns null and must leave the caller's length untouched.
        int kept = 7;
        EXPECT_EQ(panoInterface.writeJPG2Mem(nullptr, w, h, &kept), nullptr);
        EXPECT_EQ(panoInterface.writeJPG2Mem(bgra.data(), 0, h, &kept), nullptr);
        EXPECT_EQ(panoInterface.writeJPG2Mem(bgra.data(), w, -1, &kept), nullptr);
        EXPECT_EQ(panoInterface.writeJPG2Mem(bgra.data(), w, h, nullptr), nullptr);
        EXPECT_EQ(kept, 7);
    }
    {
        ImageFormats none; // no JPEG format registered
        FormatsOverride use(&none);
        int kept = 7;
        EXPECT_EQ(panoInterface.writeJPG2Mem(bgra.data(), w, h, &kept), nullptr);
        EXPECT_EQ(kept, 7);
        panoInterface.freeJPGMem(bgra.data()); // nothing to hand it to: ignored
    }
    panoInterface = saved;
}

} // namespace
