// Poster printing: a 20000 x 10000 16-bit image printed as a 4 x 2 poster to a PDF file, and
// one preview paint at zoom 100. Offscreen; prints seconds, ms and memory. The memory the
// job adds on top of the image follows the block size, not the image size.
// VX_BENCH_POSTER_SCALE (default 1) divides both sides of the image for a quicker run.
#include "app/dialogs/print_poster_dialog.h"
#include "app/dialogs/printer_factory.h"
#include "engine/imaging/editing/pano_image.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>

namespace {

// The benchmark drives the real poster dialog without a screen or a printer: the printer factory
// is replaced by one that writes a PDF, a generated image is laid out over the pages, and then
// painting and printing are timed in turn. Memory is read at three points with peakKB and compared
// at the end. The path is global because the factory lambda uses it without a capture.
QString pdfFile;

// On Linux ru_maxrss is in kilobytes and is the highest value so far. It never falls, so a
// difference between two readings shows only growth beyond the earlier peak.
long peakKB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when QApplication is built, so this has to come first. A platform set
    // by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    pdfFile = folder.filePath(QStringLiteral("poster.pdf"));
    // The replacements are in place before the dialog is created.
    cbl::printers::availableNames = [] { return QStringList{QStringLiteral("PDF")}; };
    cbl::printers::defaultName = [] { return QStringLiteral("PDF"); };
    cbl::printers::create = [](const QString&) {
        // HighResolution gives a PDF printer 1200 dpi, the figure named in the report.
        auto* p = new QPrinter(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setPageSize(QPageSize(QPageSize::A4));
        p->setOutputFileName(pdfFile);
        return p;
    };
    // An unset variable reads as 0 and becomes 1; a value of 4 gives 5000 x 2500.
    const int scale = std::max(1, qEnvironmentVariableIntValue("VX_BENCH_POSTER_SCALE"));
    const int w = 20000 / scale, h = 10000 / scale;
    auto image = std::make_unique<cbl::PanoImage>(w, h, cbl::tPixelType::pixRGBA16);
    for (int y = 0; y < h; ++y) {
        uint16_t* p = image->row<uint16_t>(y);
        for (int x = 0; x < w; ++x, p += 4)
            p[0] = uint16_t(x * 13), p[1] = uint16_t(y * 29), p[2] = uint16_t((x + y) * 7), p[3] = 65535;
    }
    // Taken after the pixels are written, so their pages are resident: 8 bytes per pixel, about
    // 1526 MB at full size.
    const long imageKB = peakKB();

    PrintPosterDialog dialog(nullptr, image.get(), 4, nullptr, nullptr, 0);
    dialog.resize(1400, 900);
    dialog.show();
    QCoreApplication::processEvents();
    const int pw = dialog.layout.printableWidth(), ph = dialog.layout.printableHeight();
    // Four printable widths by one less than two printable heights, meant to fill 4 x 2 = 8 pages.
    // Another count only prints a warning, and the figures then belong to a different poster.
    dialog.imageInfo->placement = {0, 0, 4 * pw, 2 * ph - 1};
    dialog.UpdatePageCount();
    dialog.on_pageSizeAction_triggered();
    if (dialog.pageBoxes.size() != 8)
        std::fprintf(stderr, "bench_poster_print: %zu pages in place of 8\n", dialog.pageBoxes.size());
    const long shownKB = peakKB();

    dialog.zoom = 100;
    dialog.relayout(false);
    QWidget* view = dialog.previewArea->viewport();
    constexpr int kPaints = 10;
    // One paint before the clock starts keeps first-time work out of the average. repaint() paints
    // at once, whereas update() would only queue it.
    view->repaint();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kPaints; ++i)
        view->repaint();
    const double paintMs = t.nsecsElapsed() / 1e6 / kPaints;

    t.restart();
    dialog.on_printAction_triggered();
    const double printS = t.nsecsElapsed() / 1e9;
    const long printedKB = peakKB();

    std::printf("poster printing, %d x %d 16-bit image (%.0f MP), 4 x 2 A4 pages at 1200 dpi to PDF\n", w, h,
                w * double(h) / 1e6);
    std::printf("  print job: %.2f s (%.1f MP/s), PDF %.1f MB\n", printS, w * double(h) / 1e6 / printS,
                QFileInfo(pdfFile).size() / 1e6);
    std::printf("  renderCanvas at zoom 100, %d x %d viewport: %.2f ms per paint\n", view->width(), view->height(),
                paintMs);
    std::printf("  peak memory: image %.0f MB, dialog shown %.0f MB, after printing %.0f MB (+%.0f MB for the job)\n",
                imageKB / 1024.0, shownKB / 1024.0, printedKB / 1024.0, (printedKB - shownKB) / 1024.0);
    return 0;
}
