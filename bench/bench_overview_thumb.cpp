// What the overview thumbnail costs: moving its view rectangle on the toolbar's 480 x 64 and on
// a 1600 x 800 pop-up (only the two outlines are touched), and a full rebuild of a multi-row
// document at stage 5 (projection of its connected images). Offscreen, folders in a temporary place.
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/overview_thumb.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/my_mdi_area.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/startup.h"
#include "app/views/display_props.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "tests/support/posed_images.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>

namespace {

MDIChildWin* openDocument(VexoraQT& main, int type)
{
    auto* window = new MDIChildWin(nullptr, L"bench", type);
    main.mdiArea->addSubWindow(window);
    window->show();
    main.mdiArea->setActiveSubWindow(window);
    // Delivers the pending show and activation events, so the window is laid out and active before
    // it is used. The MDI area takes over ownership of the window.
    QCoreApplication::processEvents();
    return window;
}

// Microseconds per DrawViewRect as the view steps across a 20000 x 2000 document.
double rectangleMove(MDIChildWin* window, int w, int h)
{
    PanoPreviewThumb thumb(nullptr, true);
    thumb.resize(w, h);
    // Builds the thumbnail once before the clock starts, so the loop times the view rectangle
    // without that rebuild.
    thumb.Update();
    constexpr int kMoves = 20000;
    QScrollBar* bar = window->canvas->horizontalScrollBar();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kMoves; ++i) {
        // Steps by 37 and wraps round at the end: with a maximum of 19200, round 519 gives 19203
        // and lands on 3. The lower bound of 1 avoids a division by zero when there is nothing to
        // scroll.
        bar->setValue((i * 37) % std::max(1, bar->maximum()));
        thumb.DrawViewRect();
    }
    return t.nsecsElapsed() / 1e3 / kMoves;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared first and so destroyed last, after the application and main window that use it.
    // HOME and TMPDIR are redirected before the application exists, so that paths it derives from
    // them fall inside this folder.
    QTemporaryDir root;
    qputenv("HOME", QFile::encodeName(root.path()));
    qputenv("TMPDIR", QFile::encodeName(root.path()));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    AppDataDir = (root.path() + "/").toStdWString();
    OwnFilesDir = AppDataDir;
    ExeDir = QString::fromUtf8(VX_BENCH_BIN_DIR "/").toStdWString(); // the format plug-ins
    VexoraQT main;
    // Points at a local object, hence the reset to null before main returns and the window is
    // destroyed.
    PanoMain = &main;
    main.startupPending = false;
    main.show();

    MDIChildWin* flat = openDocument(main, 0);
    cbl::PanoramaBase* doc = flat->project->document;
    for (int i = 0; i < 10; ++i) {
        auto image = vxtest::posedImage(2000, 2000, {}, {}, 200, 200);
        image->workImage->positionX = i * 1800;
        cbl::InputImage::take(image.get());
        // release hands the raw pointer to the document's list; otherwise the image would be freed
        // at the end of each round.
        doc->images.push_back(image.release());
    }
    doc->docWidth = 20000;
    doc->docHeight = 2000;
    flat->canvas->resize(800, 500);
    // Has to follow the document and canvas sizes, because the measuring loop takes its range from
    // the scroll bar.
    flat->displayProps->UpdateScrollBars();
    std::printf("DrawViewRect move, 480 x 64: %.2f us\n", rectangleMove(flat, 480, 64));
    std::printf("DrawViewRect move, 1600 x 800: %.2f us\n", rectangleMove(flat, 1600, 800));

    MDIChildWin* sphere = openDocument(main, 2);
    auto* multi = dynamic_cast<cbl::PanoramaMultiRow*>(sphere->project->document);
    for (int i = 0; i < 12; ++i) {
        // Twelve steps of 30 degrees close the circle, with the pitch alternating between -15 and
        // +15.
        auto image = vxtest::posedImage(1200, 800, {i * 30.0, (i % 2) * 30.0 - 15, 0.0, 60.0});
        cbl::InputImage::take(image.get());
        // Both lists hold the same object. get must come before release, which leaves the
        // unique_ptr empty.
        multi->connectedImages.push_back(image.get());
        multi->images.push_back(image.release());
    }
    sphere->project->status.stitchState = 5;
    sphere->project->status.mainView = 1;
    for (QSize size : {QSize(480, 64), QSize(1600, 800)}) {
        PanoPreviewThumb thumb(nullptr, true);
        thumb.resize(size);
        // One rebuild goes untimed, so first-use costs stay out of the average.
        thumb.Update();
        constexpr int kRounds = 5;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kRounds; ++i)
            thumb.Update();
        std::printf("Update, multi-row stage 5, 12 images, %d x %d: %.1f ms\n", size.width(), size.height(),
                    t.nsecsElapsed() / 1e6 / kRounds);
    }
    // Clears the modified flags while the windows still exist. The cast gives null for any other
    // kind of subwindow, which is skipped.
    for (QMdiSubWindow* sub : main.mdiArea->subWindowList())
        if (auto* w = qobject_cast<MDIChildWin*>(sub); w && w->project)
            w->project->status.modified = false;
    PanoMain = nullptr;
    return 0;
}
