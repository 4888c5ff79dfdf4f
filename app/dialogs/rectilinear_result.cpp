// The view rendered at the output size: the render, the result page's zoomable canvas,
// saving through the save dialog and the format host, and printing as a poster.
#include "app/dialogs/rectilinear_dialog.h"

#include "app/dialogs/print_poster_dialog.h"
#include "app/dialogs/save_dialog.h"
#include "app/shell/docwindow/paint_canvas.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/shell/format_plugins.h"
#include "app/shell/prompts.h"
#include "common/placeholders.h"
#include "engine/document/global_config.h"
#include "engine/document/image_saving.h"
#include "engine/document/panorama_base.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/metadata/panorama_metadata.h"
#include "engine/render/panorama_transform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

using cbl::PanoramaTransform;

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup falls back to the
// source text.
QString objectText(const char* text) { return QCoreApplication::translate("QObject", text); }

// The default for on_renderButton_clicked when no renderView function is set, so its signature has
// to match that hook.
cbl::PanoImage* renderWithEngine(PanoramaTransform& transform, cbl::tInterpolationMode mode)
{
    return transform.renderPanoImage(mode, false);
}

template <class T> QRgb fromUnit(const T* p)
{
    // Clamping comes before the conversion because a float outside the integer's range has no
    // defined result. Adding 0.5 rounds to nearest, so 0.5 becomes 128.
    const auto byte = [](float v) { return QRgb(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return byte(float(p[0])) | byte(float(p[1])) << 8 | byte(float(p[2])) << 16;
}

// One result pixel as the canvas shows it (blue, green, red; the alpha byte cleared):
// 16-bit channels by their high bytes, half and float ones clamped to 0 ... 1.
QRgb shownPixel(cbl::tPixelType type, const unsigned char* p)
{
    switch (type) {
    case cbl::tPixelType::pixRGBA16:
        // Little-endian channels: the high byte is the second.
        return QRgb(p[1]) | QRgb(p[3]) << 8 | QRgb(p[5]) << 16;
    case cbl::tPixelType::pixRGBAHalf:
        return fromUnit(reinterpret_cast<const half*>(p));
    case cbl::tPixelType::pixRGBAFloat:
        return fromUnit(reinterpret_cast<const float*>(p));
    default: {
        // Copied through memcpy, so the pixel address needs no particular alignment. The mask
        // clears the alpha byte.
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v & 0x00ffffffu;
    }
    }
}

bool executeSaveDialog(ISaveDialog& dialog) { return dialog.Execute(); }

bool systemHasPrinters() { return !QPrinterInfo::availablePrinters().isEmpty(); }

// Restores the application cursor however the render ends.
struct WaitCursorScope {
    WaitCursorScope() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursorScope() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// Renders the current settings at full output size into resultImage and opens the result page. The
// page opens after a failed render too, then blank, and the save and print handlers return early
// without a result.
void RectilinearDialog::on_renderButton_clicked()
{
    if (!panoImage || !panoImage->hasPixels())
        return;
    // A transform of its own, so the output size set below does not disturb the one the preview
    // keeps using.
    std::unique_ptr<PanoramaTransform> transform(newTransform(nullptr));
    PanoramaTransform& t = *transform;
    const cbl::ProjectionSettings& s = projectionSettings;
    t.width = s.width;
    t.height = s.height;
    setPageView(t);
    if (t.viewKind == cbl::transLittlePlanet)
        applyPlanetView(t, s);

    renderFailed = false;
    {
        // The block ends before the message box, so the wait cursor is gone by the time the user
        // has to answer it.
        const WaitCursorScope wait;
        // The old result goes first so that two full-size images need not be in memory together.
        // Clearing the pointer at once keeps it from dangling if the render throws.
        delete resultImage;
        resultImage = nullptr;
        // Up to 32000 x 32000 pixels of the panorama's type: a render that cannot get its
        // memory must not end the program with the user's work.
        try {
            resultImage = (renderView ? renderView : renderWithEngine)(t, s.interpolation);
        } catch (const std::bad_alloc&) {
            resultImage = nullptr;
        }
        // A null result and an image without pixels count as failure just like the caught
        // exception, and all end with resultImage null.
        if (!resultImage || !resultImage->hasPixels()) {
            delete resultImage;
            resultImage = nullptr;
            renderFailed = true;
        }
    }
    if (renderFailed)
        cbl::prompts::box(this, QMessageBox::Critical, objectText(QT_TRANSLATE_NOOP("QObject", "Fehler")),
                          objectText(QT_TRANSLATE_NOOP("QObject", "Nicht ausreichend Speicher im System verfügbar!")), QMessageBox::Ok,
                          QMessageBox::Ok);

    recordView(s);
    populateLastUsedBox();
    if (tabWidget->indexOf(resultSheet) != 1)
        tabWidget->insertTab(1, resultSheet, objectText(QT_TRANSLATE_NOOP("QObject", "Ergebnis")));
    printButton->setEnabled(printersAvailable ? printersAvailable() : systemHasPrinters());
    saveButton->setEnabled(true);
    tabWidget->setCurrentWidget(resultSheet);
    // Reset before the scroll bars and the label are updated, since both are computed from it.
    zoomLevel = 0;
    updateScrollBars();
    UpdateZoomLabel();
    previewArea->viewport()->update();
}

// Zero is 1:1, negative levels enlarge and positive ones reduce. The factor is a whole number
// either way: -2 and 2 both give 3, and the sign tells them apart.
int RectilinearDialog::zoomFactor() const { return zoomLevel <= 0 ? 1 - zoomLevel : zoomLevel + 1; }

// Image pixels per canvas pixel, times 4096, so renderCanvas can step in integers. Level -1 gives
// 2048, half an image pixel, and level 1 gives 8192, two of them.
int RectilinearDialog::zoomStep() const
{
    const int k = zoomFactor();
    return zoomLevel <= 0 ? 4096 / k : 4096 * k;
}

// Size of the whole result at the current zoom, in canvas pixels. Without a result it counts as 1
// x 1, which leaves the scroll bars next to nothing to cover.
QSize RectilinearDialog::displayedSize() const
{
    const int w = resultImage ? resultImage->width : 1, h = resultImage ? resultImage->height : 1;
    const int k = zoomFactor();
    if (zoomLevel <= 0)
        return QSize(w * k, h * k);
    return QSize(w / k, h / k);
}

// Fills the canvas by walking its pixels and looking up the image pixel under each one. Scroll
// position and zoom give the start and the step, in units of 1/4096 image pixel.
void RectilinearDialog::renderCanvas(QImage& canvas, const QRect&)
{
    const QRgb white = 0xffffffu;
    // Without a result (also after a render that found no memory) the page is white.
    if (!resultImage) {
        canvas.fill(white);
        return;
    }
    const int k = zoomFactor();
    const int64_t s = zoomStep();
    const QScrollBar* hBar = previewArea->horizontalScrollBar();
    const QScrollBar* vBar = previewArea->verticalScrollBar();
    const int64_t hv = hBar ? hBar->value() : 0, vv = vBar ? vBar->value() : 0;
    int64_t X, Y;
    if (zoomLevel <= 0) {
        // When enlarged, the scroll position is rounded down to a multiple of k so that the first
        // image pixel is not cut. With k 2, a value of 5 becomes 4, times 2048 is 8192, which is
        // column 2.
        X = hv / k * k * s;
        Y = vv / k * k * s;
    } else {
        // When reduced, one scroll unit is k image pixels: a value of 10 at level 1 starts at
        // column 20.
        X = hv * s;
        Y = vv * s;
    }
    const cbl::PanoImage& img = *resultImage;
    const cbl::tPixelType type = img.pixelType;
    // Other pixel types are not decoded and show as white. This also means the default branch of
    // shownPixel is reached with 8-bit pixels alone.
    const bool known = type == cbl::tPixelType::pixRGBA8 || type == cbl::tPixelType::pixRGBA16 ||
                       type == cbl::tPixelType::pixRGBAHalf || type == cbl::tPixelType::pixRGBAFloat;
    for (int i = 0; i < canvas.height(); ++i) {
        auto* out = reinterpret_cast<QRgb*>(canvas.scanLine(i));
        // The shift drops the fraction, so one source pixel is picked without averaging. Canvas
        // rows past the image's end are filled with white.
        const int64_t row = (Y + i * s) >> 12;
        if (!known || row < 0 || row >= img.height) {
            std::fill(out, out + canvas.width(), white);
            continue;
        }
        const unsigned char* line = img.rows[row];
        for (int j = 0; j < canvas.width(); ++j) {
            const int64_t column = (X + j * s) >> 12;
            if (column < 0 || column >= img.width) {
                out[j] = white;
                continue;
            }
            out[j] = shownPixel(type, line + column * img.bytesPerPixel);
        }
    }
    // Only the canvas is converted for the display. resultImage keeps its own colours for saving.
    if (displayTransform)
        cbl::ColorManagement::applyDisplayTransform(displayTransform, &canvas, 0, 0, canvas.width(),
                                                    canvas.height(), true);
}

// Must run after each change of the zoom level or the result. A picture 4000 wide in a viewport of
// 1000 scrolls from 0 to 3000, and one that fits gets a range of 0 to 0.
void RectilinearDialog::updateScrollBars()
{
    const QSize shown = displayedSize();
    const QSize port = previewArea->viewport()->size();
    QScrollBar* h = previewArea->horizontalScrollBar();
    QScrollBar* v = previewArea->verticalScrollBar();
    h->setRange(0, std::max(0, shown.width() - port.width()));
    h->setPageStep(port.width());
    v->setRange(0, std::max(0, shown.height() - port.height()));
    v->setPageStep(port.height());
}

// Enlarging reads as factor to one and reducing as one to factor: level -2 shows 3:1, level 2
// shows 1:3.
void RectilinearDialog::UpdateZoomLabel()
{
    if (zoomLevel <= 0)
        zoomLabel->setText(cbl::fillPlaceholders(objectText(QT_TRANSLATE_NOOP("QObject", "Ansicht: %d:1")), QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Ansicht: %d:1")),
                                                 1 - zoomLevel));
    else
        zoomLabel->setText(cbl::fillPlaceholders(objectText(QT_TRANSLATE_NOOP("QObject", "Ansicht: 1:%d")), QStringLiteral(QT_TRANSLATE_NOOP("QObject", "Ansicht: 1:%d")),
                                                 zoomLevel + 1));
}

void RectilinearDialog::zoomChanged()
{
    // The ranges come first because they also pull the scroll values back into bounds, and the
    // repaint reads those values.
    updateScrollBars();
    UpdateZoomLabel();
    previewArea->viewport()->update();
}

void RectilinearDialog::on_zoomInButton_clicked()
{
    // The lowest level, -6, enlarges 7:1. The wheel handler keeps the same limits.
    if (zoomLevel <= -6)
        return;
    --zoomLevel;
    zoomChanged();
}

void RectilinearDialog::on_zoomOutButton_clicked()
{
    // The highest level, 9, reduces 1:10.
    if (zoomLevel >= 9)
        return;
    ++zoomLevel;
    zoomChanged();
}

void RectilinearDialog::on_rSizeButton_clicked()
{
    if (zoomLevel == 0)
        return;
    zoomLevel = 0;
    zoomChanged();
}

void RectilinearDialog::previewAreaMouseDown(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        areaDragPos = event->localPos().toPoint();
}

// INT_MAX marks that no drag is under way, and previewAreaMouseMove tests for it.
void RectilinearDialog::previewAreaMouseUp(QMouseEvent*) { areaDragPos = QPoint(INT_MAX, INT_MAX); }

void RectilinearDialog::previewAreaMouseMove(QMouseEvent* event)
{
    previewArea->viewport()->setCursor(Qt::PointingHandCursor);
    // A button held without a press recorded here must not scroll, since there is no start point
    // to measure from.
    if (!(event->buttons() & Qt::LeftButton) || areaDragPos.x() == INT_MAX)
        return;
    const QPoint p = event->localPos().toPoint();
    QScrollBar* h = previewArea->horizontalScrollBar();
    QScrollBar* v = previewArea->verticalScrollBar();
    // Dragging right lowers the scroll value, so the picture follows the pointer.
    h->setValue(h->value() + areaDragPos.x() - p.x());
    v->setValue(v->value() + areaDragPos.y() - p.y());
    previewArea->viewport()->update();
    // The start point moves along with the pointer, so each event scrolls by the newest movement
    // alone. Panning in the preview instead keeps its press point fixed.
    areaDragPos = p;
}

void RectilinearDialog::previewAreaMouseWheel(QWheelEvent* event)
{
    // No zooming while the left button is held, as it would change the scale in the middle of a
    // drag.
    if (event->buttons() & Qt::LeftButton)
        return;
    wheelDelta += event->angleDelta().y();
    bool changed = false;
    if (wheelDelta >= 120) {
        // The counter is emptied at the zoom limit too, so turning back responds at once and has
        // no backlog to undo.
        wheelDelta = 0;
        if (zoomLevel > -6) {
            --zoomLevel;
            changed = true;
        }
    } else if (wheelDelta <= -120) {
        wheelDelta = 0;
        if (zoomLevel < 9) {
            ++zoomLevel;
            changed = true;
        }
    }
    if (changed)
        zoomChanged();
}

// Gives null and 0 without a document or a usable profile. Otherwise the pointer is borrowed from
// the document's colour management: callers must not free it.
void RectilinearDialog::profileOf(unsigned char*& bytes, int& length) const
{
    bytes = nullptr;
    length = 0;
    const cbl::ColorManagement* cm = document ? document->colorManagement : nullptr;
    if (cm && cm->profileBytes && cm->profileLength > 0) {
        bytes = cm->profileBytes;
        length = cm->profileLength;
    }
}

RectilinearDialog::SizeFlags RectilinearDialog::saveSizeFlags(int w, int h, int bpp)
{
    // Pixels of 8 and 4 bytes are counted without their alpha channel, as 6 and 3. The product is
    // formed in double because it can exceed an int: 30000 x 20000 at 6 bytes is 3.6 billion.
    const double bytes = double(w) * h * (bpp == 8 ? 6 : bpp == 4 ? 3 : bpp);
    return {bytes > ImageSaving::kOver2GB, bytes > ImageSaving::kOver4GB, w > 30000 || h > 30000,
            w > 65500 || h > 65500};
}

// Runs the shared save dialog for the result and writes the file. The dialog's parent and the
// working folder are put back at the end, whether the user saved, cancelled or the save failed.
void RectilinearDialog::on_saveButton_clicked()
{
    if (!resultImage || !SaveDialog || !Saving || !Formats)
        return;
    ISaveDialog& dialog = *SaveDialog;
    dialog.fileName = objectText(QT_TRANSLATE_NOOP("QObject", "unbenannt"));
    const int w = resultImage->width, h = resultImage->height, bpp = resultImage->bytesPerPixel;
    const SizeFlags flags = saveSizeFlags(w, h, bpp);
    // Both objects get the same measures before the filter is built from them.
    Saving->saveWidth = Formats->saveWidth = w;
    Saving->saveHeight = Formats->saveHeight = h;
    Saving->saveBytesPerPixel = Formats->saveBytesPerPixel = bpp;
    Saving->SetupSaveFilter(*Formats, flags.over2GB, flags.over4GB, flags.side30000, flags.side65500);
    dialog.SetFilter(Saving->saveFilter);
    cbl::_CONFIG& config = cbl::globalConfig;
    // Needs the filter in place first. The remembered format id is turned into its position in the
    // list, and saveIndexToID below turns the chosen position back with the same measures.
    dialog.SetFilterIndex(Saving->saveIndex(*Formats, w, h, bpp, config.rectSaveFormat));

    // File dialogs can change the process's working folder, which would shift relative paths
    // elsewhere.
    const QString workingFolder = QDir::currentPath();
    dialog.directory =
        QString::fromStdWString(config.useImportAsExportDir ? config.importDir : config.rectSaveDir);
    QWidget* previousParent = dialog.parent;
    dialog.parent = this;
    if ((runSaveDialog ? runSaveDialog : executeSaveDialog)(dialog)) {
        const std::wstring path = dialog.GetFileName();
        // The folder is remembered as soon as the user confirms, but the format only once the save
        // has succeeded.
        config.rectSaveDir = QFileInfo(QString::fromStdWString(path)).absolutePath().toStdWString();
        const int id = Saving->saveIndexToID(*Formats, w, h, bpp, dialog.GetFilterIndex());
        unsigned char* icc = nullptr;
        int iccLength = 0;
        profileOf(icc, iccLength);
        cbl::ImgMetadata* metadata = nullptr;
        // Metadata comes from the first source image and stays null if the setting is off or there
        // is no such image.
        if (config.keepExif && document && !document->images.empty() && document->images[0]) {
            metadata = &document->images[0]->metadata;
            // The panorama's location goes into that image's own exif data, before the save call
            // receives it.
            if (metadata->exif && document->metadata)
                document->metadata->location.insertGPSData(metadata->exif);
        }
        if (Saving->save(*Formats, resultImage, metadata, path, id, nullptr, icc, iccLength))
            config.rectSaveFormat = id;
        else
            cbl::prompts::box(this, QMessageBox::Critical, objectText(QT_TRANSLATE_NOOP("QObject", "Fehler!")),
                              objectText(QT_TRANSLATE_NOOP("QObject", "Fehler beim Speichern! Datenträger voll oder schreibgeschützt!")),
                              QMessageBox::Ok, QMessageBox::Ok);
    }
    dialog.parent = previousParent;
    QDir::setCurrent(workingFolder);
}

void RectilinearDialog::on_printButton_clicked()
{
    if (!resultImage)
        return;
    unsigned char* icc = nullptr;
    int iccLength = 0;
    profileOf(icc, iccLength);
    // The poster dialog works on the result and the borrowed profile, so both must outlive run().
    // It is deleted right after and takes no lasting hold of them here.
    auto* poster = new PrintPosterDialog(this, resultImage, 1, displayTransform, icc, iccLength);
    poster->run();
    delete poster;
    update();
}
