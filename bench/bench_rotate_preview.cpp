// What the rotate dialog's preview costs on a 24-megapixel image: one whole 480 x 432 pass of
// its row function, and 100 angle changes within a second in the shown dialog (how many passes
// ran, and how long after the last change the last row was drawn). Offscreen.
#include "app/dialogs/rotate_dialog.h"
#include "app/dialogs/rotate_preview.h"
#include "common/widgets/callback_preview.h"
#include "engine/imaging/editing/pano_image.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

std::atomic<int64_t> lastRowNs{0};
std::atomic<int> rowCalls{0};

int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int timedRow(int line, unsigned char* buffer)
{
    RotateCallback(line, buffer);
    ++rowCalls;
    lastRowNs = nowNs();
    return 0;
}

std::unique_ptr<cbl::PanoImage> source24MP()
{
    auto image = std::make_unique<cbl::PanoImage>(6000, 4000, cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < image->height; ++y) {
        uint32_t* row = image->row<uint32_t>(y);
        for (int x = 0; x < image->width; ++x)
            row[x] = uint32_t(x * 7 + y * 13) & 0x00ffffffu;
    }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    auto source = source24MP();
    static cbl::PanoImage* shown = source.get();
    RotateDialog::findSource = [] { return RotateSource{shown, nullptr}; };

    {
        // The row function alone, as the worker calls it, on the dialog's preview size.
        RotateDialog dialog;
        CallbackPreview* preview = dialog.previewWidget;
        preview->thread->passSize = QSize(480, 432);
        {
            std::lock_guard<std::mutex> lock(RotPrevValsLock);
            RotPrevVals.source = source.get();
            RotPrevVals.angle = 17.0 / 180 * 3.141592653589793;
            RotPrevVals.showCrop = true;
            RotPrevVals.showRaster = true;
        }
        std::vector<uint32_t> row(480);
        constexpr int kPasses = 50;
        QElapsedTimer t;
        t.start();
        for (int pass = 0; pass < kPasses; ++pass)
            for (int y = 0; y < 432; ++y)
                RotateCallback(y, reinterpret_cast<unsigned char*>(row.data()));
        const double ms = t.nsecsElapsed() / 1e6 / kPasses;
        std::printf("one 480 x 432 pass from a 24 MP source: %.2f ms (%.1f Mpixel/s)\n", ms, 480 * 432 / ms / 1e3);
    }
    {
        RotateDialog dialog;
        dialog.previewWidget->lineCallback = timedRow;
        std::atomic<int> passes{0};
        QObject::connect(dialog.previewWidget->thread, &CallbackPreviewThread::rendered, dialog.previewWidget->thread,
                         [&passes] { ++passes; }, Qt::DirectConnection);
        dialog.show();
        QElapsedTimer t;
        t.start();
        int64_t lastChangeNs = 0;
        const int64_t firstChangeNs = nowNs();
        for (int i = 1; i <= 100; ++i) {
            while (t.elapsed() < i * 10)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            lastChangeNs = nowNs();
            dialog.degEdit->setValue(i * 0.9);
        }
        const int passesAtLastChange = passes;
        // Let the last pass finish: wait until no row has been drawn for half a second.
        while (nowNs() - lastRowNs < 500'000'000LL)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const double tailMs = double(lastRowNs - lastChangeNs) / 1e6;
        dialog.hide();
        std::printf("100 angle changes in %.0f ms: %d passes ran (%d after the last change), %d rows; last pass done "
                    "%.1f ms after the last change\n",
                    double(lastChangeNs - firstChangeNs) / 1e6, passes.load(), passes.load() - passesAtLastChange,
                    rowCalls.load(), tailMs);
    }
    return 0;
}
