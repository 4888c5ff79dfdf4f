// What a document-window paint costs at 2560 x 1440 with the stand-in renderer, and the alpha
// pass alone (one core). Offscreen.
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/paint_canvas.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/views/display_props.h"
#include "app/views/preview_renderer.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    // Must happen before the QApplication is made, which picks its platform then. A platform
    // chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir root;
    // Home and temporary folder point into a folder that is deleted at the end, so the run neither
    // reads nor changes the user's own settings.
    qputenv("HOME", QFile::encodeName(root.path()));
    qputenv("TMPDIR", QFile::encodeName(root.path()));
    QApplication app(argc, argv);

    MDIChildWin window(nullptr, L"bench", 0);
    window.show();
    window.resize(2560 + 40, 1440 + 80);
    QCoreApplication::processEvents();
    // Fixing the viewport makes the painted area exactly 2560 x 1440, whatever frames and scroll
    // bars take from the window.
    window.canvas->viewport()->setFixedSize(2560, 1440);
    cbl::PanoramaBase* doc = window.project->document;
    for (int i = 0; i < 12; ++i) {
        auto* image = new cbl::InputImage();
        image->workImage = new cbl::PanoImage(1, 1, cbl::tPixelType::pixRGBA8);
        // Only the size is claimed; the buffer holds a single pixel. This works as long as nothing
        // reads the image's pixels while painting.
        image->workImage->width = 600;
        image->workImage->height = 900;
        image->workImage->positionX = i * 450;
        image->workImage->positionY = (i % 3) * 40;
        cbl::InputImage::take(image);
        doc->images.push_back(image);
    }
    // The last image starts at 11 * 450 and is 600 wide, so it ends at 5550, just this width. The
    // lowest ends at 80 + 900 = 980, within the height of 1000.
    doc->docWidth = 12 * 450 + 150;
    doc->docHeight = 1000;
    window.displayProps->UpdateScrollBars();

    PaintCanvas* canvas = window.canvas->paintCanvas;
    constexpr int kPaints = 40;
    // One paint before the clock starts takes the first-time costs. repaint draws at once, while
    // update would merge the calls into fewer paints.
    canvas->repaint();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kPaints; ++i)
        canvas->repaint();
    const double paintMs = t.nsecsElapsed() / 1e6 / kPaints;
    std::printf("paint %dx%d, %zu images, stand-in renderer: %.2f ms per paint\n", canvas->image.width(),
                canvas->image.height(), doc->images.size(), paintMs);

    QImage image(2560, 1440, QImage::Format_RGB32);
    image.fill(0x00336699);
    constexpr int kPasses = 100;
    // One pass outside the timing; the timed passes therefore all work on pixels that are already
    // opaque.
    PaintCanvas::makeOpaque(image);
    t.restart();
    for (int i = 0; i < kPasses; ++i)
        PaintCanvas::makeOpaque(image);
    const double seconds = t.nsecsElapsed() / 1e9;
    std::printf("alpha pass: %.0f megapixels/s (one core)\n", 2560.0 * 1440.0 * kPasses / seconds / 1e6);
    return 0;
}
