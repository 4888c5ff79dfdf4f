// The view dialog: the live preview at 800 x 600 from the example panorama with three
// samplings, and a 7680 x 4320 view rendered from a 16-bit 8192 x 4096 panorama. Offscreen;
// prints milliseconds per preview, seconds for the render and the peak resident memory.
#include "app/dialogs/rectilinear_dialog.h"
#include "app/shell/docwindow/paint_canvas.h"
#include "engine/document/global_config.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/render/panorama_transform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/resource.h>

namespace {

// Times the view dialog's preview and one large render outside the dialog, both on the thread pool
// that main starts first and stops last. The preview part needs the example photograph and is
// skipped without it, while the large render makes its own 16-bit source and always follows.
// Results go to standard output, and the exit code depends on the large render alone.
long peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes. It is the peak of the whole process so far, so the
    // figure printed at the end also covers the preview part.
    return usage.ru_maxrss / 1024;
}

std::unique_ptr<cbl::PanoImage> examplePano()
{
    QImage photo(QStringLiteral(VX_BENCH_DATA "/equirect/examplepano.jpg"));
    if (photo.isNull())
        return nullptr;
    // The 32-bit format makes each pixel one uint32_t, which the row copy below relies on.
    photo = photo.convertToFormat(QImage::Format_RGB32);
    auto image = std::make_unique<cbl::PanoImage>(photo.width(), photo.height(), cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < photo.height(); ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(photo.constScanLine(y));
        uint32_t* to = image->row<uint32_t>(y);
        for (int x = 0; x < photo.width(); ++x)
            to[x] = from[x] & 0x00ffffffu;
    }
    return image;
}

// A 16-bit texture: gradients with a fine checker, opaque.
std::unique_ptr<cbl::PanoImage> deepPano(int w, int h)
{
    auto image = std::make_unique<cbl::PanoImage>(w, h, cbl::tPixelType::pixRGBA16);
    for (int y = 0; y < h; ++y) {
        uint16_t* p = image->row<uint16_t>(y);
        for (int x = 0; x < w; ++x, p += 4) {
            // Squares of 16 x 16 pixels alternate: (16, 0) gives 1 and is dark, (16, 16) gives 2
            // and is light.
            const bool dark = ((x >> 4) + (y >> 4)) & 1;
            p[0] = uint16_t(x * 65535 / w), p[1] = uint16_t(y * 65535 / h), p[2] = dark ? 8000 : 52000, p[3] = 0;
        }
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    cbl::globalConfig.setDefaults();
    // The count is kept between 1 and 32, so a machine with 64 cores runs 32 threads.
    const int cores = std::clamp(QThread::idealThreadCount(), 1, 32);
    cbl::ThreadPool::pool.start(cores);
    std::printf("%d threads\n", cores);

    std::unique_ptr<cbl::PanoImage> pano = examplePano();
    if (!pano) {
        std::printf("skipped the preview: examplepano.jpg is missing\n");
    } else {
        RectilinearDialog dialog(nullptr);
        dialog.preview->resize(802, 602);
        // The dialog gets a bare pointer; pano is declared outside this block and so outlives it.
        dialog.setPano(pano.get(), 0.0, 360.0, -90.0, 90.0, true, true, nullptr, nullptr);
        RectilinearDialog::projectionSettings.width = 800;
        RectilinearDialog::projectionSettings.height = 600;
        dialog.testConstraints();
        struct Run {
            const char* name;
            cbl::tInterpolationMode mode;
            bool fast;
        };
        for (const Run& r : {Run{"bicubic", cbl::modeBicubicNormal, false}, Run{"Lanczos8 (Sinc256)", cbl::modeSinc256, false},
                             Run{"nearest (panning)", cbl::modeBicubicNormal, true}}) {
            RectilinearDialog::projectionSettings.interpolation = r.mode;
            dialog.fastPreview = r.fast;
            // One render goes untimed after the settings change, so first-use costs stay out of
            // the average.
            dialog.renderPreview();
            const int rounds = 10;
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < rounds; ++i)
                dialog.renderPreview();
            // The timer gives whole milliseconds for all ten rounds: 253 prints as 25.3.
            std::printf("preview 800 x 600, %s: %.1f ms per render\n", r.name, double(timer.elapsed()) / rounds);
        }
    }

    std::unique_ptr<cbl::PanoImage> deep = deepPano(8192, 4096);
    cbl::_tFOVSection section{0.0, 2 * cbl::kPi, -cbl::kPi / 2, cbl::kPi / 2};
    cbl::PanoramaTransform t(deep.get(), 0, section, cbl::transSpherical, nullptr, nullptr, nullptr);
    t.width = 7680;
    t.height = 4320;
    cbl::ProjectionSettings view;
    view.yaw = 180.0;
    view.fov = 100.0;
    // The size and the view have to be in the transform before renderPanoImage is called.
    applyPlanarView(t, view);
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<cbl::PanoImage> out(t.renderPanoImage(cbl::modeBicubicNormal, false));
    std::printf("render 7680 x 4320 from 16-bit 8192 x 4096, bicubic: %.2f s, peak RSS %ld MB\n",
                timer.elapsed() / 1000.0, peakRssMb());
    cbl::ThreadPool::pool.stop();
    return out ? 0 : 1;
}
