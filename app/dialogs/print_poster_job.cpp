// The poster dialog's printer: which one it starts with, its setup, and the print job.
#include "app/dialogs/print_poster_dialog.h"

#include "app/dialogs/printer_factory.h"
#include "app/shell/progress.h"
#include "app/shell/prompts.h"
#include "common/placeholders.h"
#include "engine/imaging/editing/pano_image.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>

#include <algorithm>
#include <cstdint>

namespace {

QString qobjectText(const char* source)
{
    return cbl::fillPlaceholders(QCoreApplication::translate("QObject", source), QString::fromUtf8(source));
}

// Returns null on cancel, otherwise the printer passed in, changed in place. The dialog does not
// own it, so the pointer stays valid after the dialog is gone.
QPrinter* runSetupDialog(QPrinter* printer, QWidget* parent)
{
    QPrintDialog dialog(printer, parent);
    // Without an installed printer the PDF file is the one destination.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, cbl::printers::availableNames().isEmpty());
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // The page boxes in the preview decide what is printed, so no range is offered here.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return dialog.printer();
}

// Copies source rows into the work image: blue, green, red of each pixel (16-bit: high bytes).
void fillWork(QImage& work, const cbl::PanoImage& image, const PosterBlock& b)
{
    const bool deep = image.pixelType == cbl::tPixelType::pixRGBA16;
    for (int k = 0; k < b.rows; ++k) {
        const int y = b.sourceY + k;
        // Rows outside the image are skipped. Columns are not checked: sourceX and columns must
        // already lie inside the image, and columns within the width of the work image.
        if (y < 0 || y >= image.height)
            continue;
        auto* out = reinterpret_cast<uint32_t*>(work.scanLine(k));
        if (deep) {
            // A pixel has four 16-bit channels, hence the factor 4 on sourceX.
            const uint16_t* in = image.row<uint16_t>(y) + 4 * size_t(b.sourceX);
            // Keeps the high byte of each channel and drops the low one: 0x10ff, 0x4000, 0x8000
            // become 0xff804010.
            for (int x = 0; x < b.columns; ++x, in += 4)
                out[x] = 0xff000000u | uint32_t(in[2] >> 8) << 16 | uint32_t(in[1] >> 8) << 8 | uint32_t(in[0] >> 8);
        } else {
            const uint32_t* in = image.row<uint32_t>(y) + b.sourceX;
            for (int x = 0; x < b.columns; ++x)
                out[x] = in[x] | 0xff000000u;
        }
    }
}

} // namespace

// A printer remembered in this run wins, and name is then ignored. Otherwise the choice is name if
// it is available, then the default printer, then the first one listed. With none at all
// qprinter_valid stays false, so the next call searches again. The caller owns the result.
QPrinter* PrintPosterDialog::GetCurrentPrinter(const QString& name)
{
    if (qprinter_valid)
        return cbl::printers::create(current_printerinfo);
    QString chosen = cbl::printers::defaultName();
    const QStringList names = cbl::printers::availableNames();
    if (!name.isEmpty())
        for (const QString& n : names)
            if (n == name)
                chosen = n;
    if (chosen.isEmpty() && !names.isEmpty())
        chosen = names.first();
    if (chosen.isEmpty()) {
        qprinter_valid = false;
        return cbl::printers::create(QString());
    }
    current_printerinfo = chosen;
    qprinter_valid = true;
    return cbl::printers::create(chosen);
}

void PrintPosterDialog::on_printerSetupAction_triggered()
{
    QPrinter* chosen = setupHook ? setupHook(printer, this) : runSetupDialog(printer, this);
    if (chosen) {
        // The setup usually returns the same object, which must not be deleted. After a real
        // exchange layout needs the new pointer, as its old one is dangling.
        if (chosen != printer) {
            delete printer;
            printer = chosen;
            layout.printer = printer;
        }
        // layout still holds the page size from before the setup. Comparing it with the printer's
        // shows whether paper or orientation changed; if not, the repaint is enough.
        const int oldWidth = layout.pageWidth, oldHeight = layout.pageHeight;
        if (printer->width() != oldWidth || printer->height() != oldHeight) {
            relayout(true);
            if (imageInfo) {
                UpdatePageCount();
                updateScrollBars();
                UpdateImageControls();
                layout.PositionPosterImg(layout.position);
                on_pageSizeAction_triggered();
            }
        }
    }
    previewArea->viewport()->repaint();
}

void PrintPosterDialog::on_printAction_triggered()
{
    if (checkedPages() == 0) {
        cbl::prompts::box(this, QMessageBox::Information, qobjectText(QT_TRANSLATE_NOOP("QObject", "Hinweis")),
                          qobjectText(QT_TRANSLATE_NOOP("QObject", "Es ist keine Seite zum Drucken ausgewählt!")), QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    if (!printer || !printer->isValid())
        return;
    printer->setDocName(qobjectText(QT_TRANSLATE_NOOP("QObject", "Panorama-Bild")));
    // A PDF printer without a file (no printer installed) asks for one first.
    if (printer->outputFormat() == QPrinter::PdfFormat && printer->outputFileName().isEmpty()) {
        on_printerSetupAction_triggered();
        // The setup may have been cancelled or may have exchanged the printer, so both are checked
        // again.
        if (!printer || printer->outputFileName().isEmpty())
            return;
    }
    QPainter painter;
    if (!painter.begin(printer))
        return;
    bool first = true;
    const int across = std::max(0, layout.pagesAcross);
    for (int r = 0; r < layout.pagesDown; ++r)
        for (int c = 0; c < across; ++c) {
            // The same row by row order as in rebuildPageBoxes: with 3 pages across, row 1 and
            // column 2 give box 5.
            const size_t i = size_t(r) * across + c;
            if (i >= pageBoxes.size() || !pageBoxes[i]->isChecked())
                continue;
            // begin() has already opened the first page. newPage before it would print an empty
            // sheet, so with two pages checked it is called once.
            if (!first)
                printer->newPage();
            first = false;
            // On failure printPage has already shown the message and ended the painter.
            if (!printPage(painter, c, r))
                return;
        }
    // The painter must be finished before replacePrinter deletes the device it paints on.
    painter.end();
    replacePrinter();
}

// Asks for the page's rectangles twice: without overlap for cut marks and glue strips, then with
// it for the image, which is drawn last and so lies over them. The progress dialog lives for one
// page and is deleted on both ways out.
bool PrintPosterDialog::printPage(QPainter& painter, int c, int r)
{
    progressDialog = new ProgressDialog(this);
    progressDialog->setWindowTitle(qobjectText(QT_TRANSLATE_NOOP("QObject", "Drucken...")));
    progressDialog->show();
    painter.setBackgroundMode(Qt::TransparentMode);
    const bool lastColumn = c == layout.pagesAcross - 1, lastRow = r == layout.pagesDown - 1;
    // The edges are inclusive, so a right or bottom of -1 beside a left or top of 0 means empty.
    cbl::_trect src{0, 0, -1, -1}, dst{0, 0, -1, -1};
    layout.GetImgRect(c, r, &src, &dst, 0.0);
    if (cutMarks) {
        // Width 0 is a cosmetic pen, one pixel wide at any scale.
        painter.setPen(QPen(Qt::black, 0));
        const double L = layout.toPixelsX(10.0, kUnitMillimetre);
        const double d = layout.toPixelsX(2.0, kUnitMillimetre);
        const cbl::_trect pulled{dst.left, dst.top, dst.right - 1, dst.bottom - 1};
        for (const PosterLine& line :
             posterCutMarks(pulled, layout.pageWidth, layout.pageHeight, L, d, lastColumn, lastRow))
            painter.drawLine(line.x0, line.y0, line.x1, line.y1);
    }
    if (glueStrips) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(0xb0b0b0));
        const double g = layout.toPixelsX(0.6, kUnitMillimetre);
        for (const cbl::_trect& s : posterGlueStrips(dst, layout.pageWidth, layout.pageHeight, g, lastColumn, lastRow))
            painter.drawRect(QRect(QPoint(s.left, s.top), QPoint(s.right, s.bottom)));
    }
    src = {0, 0, -1, -1};
    dst = {0, 0, -1, -1};
    layout.GetImgRect(c, r, &src, &dst, layout.overlapPixels());
    const bool drawable = image && image->hasPixels() &&
                          (image->pixelType == cbl::tPixelType::pixRGBA8 ||
                           image->pixelType == cbl::tPixelType::pixRGBA16);
    // A page without a share of the image, or an image of another pixel type, ends the whole job.
    // The progress dialog goes before the message box appears.
    if (src.right < src.left || src.bottom < src.top || !drawable) {
        delete progressDialog;
        progressDialog = nullptr;
        cbl::prompts::box(this, QMessageBox::Critical, qobjectText(QT_TRANSLATE_NOOP("QObject", "Fehler")), qobjectText(QT_TRANSLATE_NOOP("QObject", "Fehler beim Drucken")),
                          QMessageBox::Ok, QMessageBox::Ok);
        painter.end();
        return false;
    }
    sendShare(painter, src, dst);
    delete progressDialog;
    progressDialog = nullptr;
    return true;
}

// Sends the image in blocks through one reused work image, so memory doesn't grow with the size of
// the poster.
void PrintPosterDialog::sendShare(QPainter& painter, const cbl::_trect& source, const cbl::_trect& destination)
{
    // Edges are inclusive: left 0 and right 99 make 100 columns. printPage has turned empty shares
    // away, so the division below never meets 0.
    const int sw = source.right - source.left + 1;
    const PosterBlockPlan plan = posterBlockPlan(sw, double(destination.right + 1 - destination.left) / sw);
    QImage work(1024, plan.rowsPerBlock, QImage::Format_RGB32);
    if (work.isNull())
        return;
    work.fill(Qt::white);
    // Each block is stretched from source to printer pixels as it is drawn, so smoothing matters
    // here.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const int sh = source.bottom - source.top + 1;
    const int start = progressDialog ? progressDialog->progressBar->value() : 0;
    forEachPosterBlock(
        source, destination,
        [&](const PosterBlock& b) {
            fillWork(work, *image, b);
            painter.drawImage(QRect(b.left, b.top, b.width, b.height), work, QRect(0, 0, b.columns, b.rows));
        },
        [&](int i) {
            if (progressDialog)
                progressDialog->progressBar->setValue(start + int(100LL * i / sh));
        });
}

// The name is fetched before the printer is deleted, and qprinter_valid is cleared so that
// GetCurrentPrinter looks the name up afresh. A printer that has since disappeared is replaced by
// the default one.
void PrintPosterDialog::replacePrinter()
{
    const QString name = cbl::printers::nameOf(printer);
    layout.printer = nullptr;
    delete printer;
    qprinter_valid = false;
    printer = GetCurrentPrinter(name);
    layout.printer = printer;
    relayout(true);
    if (imageInfo) {
        UpdatePageCount();
        updateScrollBars();
        UpdateImageControls();
        layout.PositionPosterImg(layout.position);
        on_pageSizeAction_triggered();
    }
}
