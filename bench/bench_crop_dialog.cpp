// The fisheye crop dialog: choosing a 24-megapixel image whose pixels are reloaded from its
// backup file with its edits replayed, and one canvas paint at fit. Offscreen; prints ms.
#include "app/dialogs/crop_dialog.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/views/crop_renderer.h"
#include "engine/document/editing/img_history.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/formats/bmp_io.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int kW = 6000, kH = 4000;

// All sizes are relative, so the full image and the quarter-size working copy show the same
// circle: radius 1880 at 4000 rows, 470 at 1000. That is 0.94 of half the height.
void fill(cbl::PanoImage* image)
{
    const double cx = image->width * 0.5, cy = image->height * 0.5, r = image->height * 0.47;
    for (int y = 0; y < image->height; ++y) {
        uint8_t* p = image->rows[y];
        for (int x = 0; x < image->width; ++x, p += 4) {
            const bool inside = std::hypot(x - cx, y - cy) < r;
            // The cast keeps the low 8 bits, so blue and green are ramps that repeat every 256
            // pixels.
            p[0] = inside ? uint8_t(x) : 0, p[1] = inside ? uint8_t(y) : 0, p[2] = inside ? 160 : 0, p[3] = 0;
        }
    }
}

// An image whose full-size pixels live only in a backup BMP, with a flip and a half turn to replay.
cbl::InputImage* backedImage(const QString& file)
{
    auto* image = new cbl::InputImage();
    image->fullImage = new cbl::PanoImage(kW, kH, cbl::tPixelType::pixRGBA8);
    fill(image->fullImage);
    const std::wstring name = file.toStdWString();
    if (!cbl::BmpIO::saveAsRGBBMP(image->fullImage, name.c_str()))
        std::fprintf(stderr, "bench_crop_dialog: cannot write %s\n", qPrintable(file));
    // Records where the pixels went before they are freed below. The image object itself stays,
    // because it carries this record.
    cbl::BackupFile& b = image->fullImage->fileInfo.backup;
    b.name = name, b.fromOriginal = false, b.width = kW, b.height = kH;
    image->fullImage->freeMemory();
    image->workImage = new cbl::PanoImage(kW / 4, kH / 4, cbl::tPixelType::pixRGBA8);
    fill(image->workImage);
    // The edits are recorded after the BMP was written, so the file holds unedited pixels and the
    // edits have to be replayed after each reload.
    image->history->addFlip();
    image->history->addQuarterRotation(180);
    cbl::_CircularCrop& crop = image->projection;
    crop.centreX = crop.centreY = 0.5, crop.radius = 0.94;
    cbl::InputImage::take(image);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // A platform chosen by the caller is kept. The variable has to be set before QApplication is
    // constructed, which reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Declared before the project and the dialog, so it is destroyed after them and the backup
    // files exist as long as the images do.
    QTemporaryDir folder;
    cbl::PanoramaProject project(L"bench", 1, 2);
    for (int i = 0; i < 2; ++i)
        project.document->images.push_back(backedImage(folder.filePath(QStringLiteral("b%1.bmp").arg(i))));

    CropDialog dialog(nullptr, project.document);
    dialog.resize(1400, 900);
    QElapsedTimer t;
    t.start();
    dialog.show();
    // Covers the show call alone; the events handled while waiting for exposure below are not
    // counted.
    const double showMs = t.nsecsElapsed() / 1e6;
    // Waits until the window is exposed, but gives up after 20 rounds so that a platform that
    // never exposes it cannot hang the run.
    for (int i = 0; i < 20 && !dialog.windowHandle()->isExposed(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    constexpr int kChanges = 6;
    t.restart();
    // Starts with index 1 and alternates 1, 0, 1, 0, so consecutive calls always ask for a
    // different image.
    for (int i = 1; i <= kChanges; ++i)
        dialog.ChangeImage(i % 2);
    const double changeMs = t.nsecsElapsed() / 1e6 / kChanges;

    QWidget* view = dialog.imgPanel->viewport();
    constexpr int kPaints = 30;
    // One untimed paint first, so that one-time work does not count. repaint draws at once,
    // whereas update calls could be merged into a single paint.
    view->repaint();
    t.restart();
    for (int i = 0; i < kPaints; ++i)
        view->repaint();
    const double paintMs = t.nsecsElapsed() / 1e6 / kPaints;
    // Without a canvas image the paint time printed below would mean nothing, so this case is
    // reported.
    if (!dialog.renderer->canvasImage)
        std::fprintf(stderr, "bench_crop_dialog: the canvas was never painted\n");

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("crop dialog, %d x %d (%.0f MP) image from its backup BMP, flip and half turn replayed\n", kW, kH,
                kW * double(kH) / 1e6);
    std::printf("  show with the first image: %.1f ms\n", showMs);
    // Pixels / 1000 / milliseconds equals megapixels per second: 24 MP in 100 ms gives 24000 / 100
    // = 240 MP/s.
    std::printf("  ChangeImage with reload and replay: %.1f ms (%.1f MP/s)\n", changeMs,
                kW * double(kH) / 1e3 / changeMs);
    std::printf("  one paint at fit, %d x %d canvas: %.2f ms\n", view->width(), view->height(), paintMs);
    std::printf("  peak memory: %.0f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
