// The mask editor's painting, pointer feedback, keys, clipboard and mask files.
#include "app/dialogs/mask_dialog.h"

#include "app/shell/commands/command_frame.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/prompts.h"
#include "app/views/mask_brush.h"
#include "app/views/mask_renderer.h"
#include "common/path_utils.h"
#include "common/pixel_types.h"
#include "common/placeholders.h"
#include "engine/document/global_config.h"
#include "engine/document/input_image.h"
#include "engine/document/layers/picture_load.h"
#include "engine/document/panorama_base.h"
#include "engine/geometry/mapper.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/formats/format_host_services.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/host/debug_message.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace {

// Marks a stored position as unset. Tests ask for greater than this value, so real positions
// slightly left of or above the image still count as set. The integer press position and press
// brush size use it too, cast to int.
constexpr double kCleared = -10000.0;

// Hands fillPlaceholders both the translation and the German source text. The lookup context is
// fixed to "QObject", so the texts passed in are marked with QT_TRANSLATE_NOOP under that same
// context.
template <class... Values> QString objectText(const char* source, const Values&... values)
{
    return cbl::fillPlaceholders(QCoreApplication::translate("QObject", source), QString::fromUtf8(source),
                                 values...);
}

// The start folder for the load and save dialogs: the one remembered from an earlier load or save,
// or the home folder while none is stored.
QString maskFolder()
{
    const std::wstring& folder = cbl::globalConfig.maskSaveDir;
    return folder.empty() ? QDir::homePath() : QString::fromStdWString(folder);
}

// A bitmap of the picture's pixels brighter than 127 in any colour; null when it cannot be made.
cbl::BinaryImage* brightPixels(const cbl::PanoImage& picture)
{
    // Only 8-bit RGBA pixels can be read below, since rows are taken as pixRGBA8; other pixel
    // types and empty pictures give null.
    if (picture.pixelType != cbl::tPixelType::pixRGBA8 || picture.width < 1 || picture.height < 1)
        return nullptr;
    auto* bits = new (std::nothrow) cbl::BinaryImage(picture.width, picture.height);
    if (!bits)
        return nullptr;
    // One bright channel is enough: (0, 0, 128) sets the bit, (127, 127, 127) does not. The
    // picture's own alpha plays no part.
    for (int y = 0; y < picture.height; ++y) {
        const cbl::pixRGBA8* row = picture.row<cbl::pixRGBA8>(y);
        for (int x = 0; x < picture.width; ++x)
            if (std::max({row[x].B, row[x].G, row[x].R}) > 127)
                bits->setBit(x, y);
    }
    return bits;
}

// The mask file's pixels as a bitmap; null when no format reads it or its pixels cannot be had.
cbl::BinaryImage* readMaskFile(const std::wstring& path, bool& unknownFormat)
{
    // Tells the two kinds of null apart: true means that probing recognised no format, false that
    // the format was found but no bitmap came out of it.
    unknownFormat = false;
    cbl::ImageReader reader;
    if (!cbl::probePicture(path, reader, true)) {
        unknownFormat = true;
        return nullptr;
    }
    // brightPixels accepts 8-bit pixels only, so the reader is told not to deliver high bit depth
    // before the pixels are read.
    reader.highBitDepth = false;
    try {
        // The decoded picture is needed only until its bitmap is made; the unique_ptr frees it on
        // every way out, including when memory runs out.
        std::unique_ptr<cbl::PanoImage> picture(cbl::readPicturePixels(reader));
        return picture ? brightPixels(*picture) : nullptr;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

bool writeMaskFile(const std::wstring& path, cbl::BinaryImage& mask)
{
    if (!Formats)
        return false;
    // Masks are written as PNG whatever the file is called, so without a registered PNG format
    // that has an entry function nothing can be written.
    const auto it = Formats->formats.find(Formats->pngId);
    if (it == Formats->formats.end() || !it->second || !it->second->entry)
        return false;
    cbl::_FormatRecord record;
    Formats->defaultRecord(record);
    record.progressProc = cbl::displayProgress;
    record.newImageProc = ImageFormats::NewImageProc;
    record.newLayerProc = ImageFormats::NewLayerProc;
    record.nextLayerProc = ImageFormats::NextLayerProc;
    record.cmsLineProc = ImageFormats::CmsBGRALineProc;
    // The record only points at the path characters and, further down, at the mask. Both belong to
    // the caller and outlive the entry call.
    record.path = path.c_str();
    // File, memory and data pixel types are all binary, so the mask stays a bitmap from end to
    // end. Its rows are supplied through the line callback below, with the mask as context.
    record.filePixelType = record.pixelType = record.dataPixelType = int32_t(cbl::tPixelType::pixBinary);
    record.width = mask.width;
    record.height = mask.height;
    record.xResolution = record.yResolution = cbl::format::k72Dpi;
    record.readLineProc = reinterpret_cast<cbl::format::LineProc>(cbl::getBinaryImageLine);
    record.readLineContext = &mask;
    record.readUnlockProc = cbl::unlockBinaryImageLine;
    // Starts at zero, so a format that reports nothing counts as a failed write.
    uint64_t answer = 0;
    it->second->entry(cbl::format::kWriteBitmap, &record, &answer);
    return answer != 0;
}

} // namespace

// Splits events by the watched object. The two canvas viewports deliver mouse, leave, resize and
// wheel events; the canvases and the side panels deliver key presses. Everything but the wheel is
// still passed on to QDialog afterwards.
bool MaskDialog::eventFilter(QObject* watched, QEvent* event)
{
    MaskPanel* panel = nullptr;
    if (watched == leftImgPanel->viewport())
        panel = &leftSide;
    else if (watched == rightImgPanel->viewport())
        panel = &rightSide;
    if (panel) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Painting comes before feedback: canvasMouse changes the image on a move without
            // redrawing its own canvas, and pointerFeedback then repaints it with the stroke and
            // the brush outline together.
            canvasMouse(*panel, mouse);
            if (event->type() == QEvent::MouseMove)
                cbl::debug_message("mousemovem %d %d", mouse->pos().x(), mouse->pos().y());
            pointerFeedback(*panel, mouse->pos());
            break;
        }
        case QEvent::Leave: canvasLeave(*panel); break;
        case QEvent::Resize: UpdateZoom(); break;
        // The wheel's result is returned directly, so a zooming wheel ends here and does not also
        // scroll the canvas.
        case QEvent::Wheel: return canvasWheel(static_cast<QWheelEvent*>(event));
        default: break;
        }
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == leftImgPanel || watched == rightImgPanel) {
            // With the focus on a canvas only the arrow keys are taken, to step through the
            // images; on a side panel the clipboard and delete keys work as well.
            if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Left)
                maskDlgKeyPressed(key, watched == rightImgPanel);
        } else if (watched == leftPanel || watched == rightPanel) {
            maskDlgKeyPressed(key, watched == rightPanel);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Records the panel's image as changed, by image index. A panel without an image, or with an index
// outside the list, changes nothing.
void MaskDialog::setModified(const MaskPanel& panel)
{
    if (panel.image && panel.index >= 0 && size_t(panel.index) < modified.size())
        modified[size_t(panel.index)] = true;
}

// Turns mouse events into brush work on the panel's working copy. A press sets a dab, a drag joins
// positions into strokes, Shift with a press draws a straight line from the last position, and Alt
// with a left drag changes the brush size. The renderer holds the state between events:
// lastPaintPos in image coordinates, pressPos in window coordinates.
void MaskDialog::canvasMouse(MaskPanel& panel, QMouseEvent* event)
{
    cbl::MaskRenderer& r = *panel.renderer;
    QWidget* view = panel.canvas->viewport();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool alt = event->modifiers() & Qt::AltModifier;
    cbl::_tpointd at;
    r.getImgPos(event->pos().x(), event->pos().y(), at);
    // Read before the cases below change lastPaintPos. It holds during a drag, and also between
    // clicks when the button was released with Shift down.
    const bool hasLast = r.lastPaintPos.x > kCleared;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        view->setCursor(Qt::BlankCursor);
        if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
            return;
        const bool add = event->button() == Qt::LeftButton;
        // Keeps where the size drag began and the slider value at that moment. Later moves compute
        // from this pair rather than from the previous move, so rounding does not add up.
        const auto startSizeDrag = [&] {
            r.pressPos = {event->pos().x(), event->pos().y()};
            r.pressBrushSize = brushSizeBar->value();
        };
        // Without Shift, or with no earlier point to start from, the press begins anew at this
        // position.
        if (!shift || !hasLast) {
            r.lastPaintPos = {kCleared, kCleared};
            if (panel.image)
                r.lastPaintPos = at;
            if (alt)
                startSizeDrag();
            else if (panel.image)
                r.brush->applyBrush(panel.image, int(at.x), int(at.y), add);
        } else {
            // Shift with an earlier point: a straight stroke from there to here. This end becomes
            // the start of the next line, so repeated Shift clicks draw a connected outline.
            r.brush->stroke(panel.image, r.lastPaintPos.x, r.lastPaintPos.y, at.x, at.y, add);
            r.lastPaintPos = at;
            if (alt)
                startSizeDrag();
        }
        view->repaint();
        MaskPanel& second = other(panel);
        // Both panels may show the same working copy, and then the other canvas must be redrawn
        // too. The right one counts only while its panel is visible.
        if (second.image && second.image == panel.image && (second.isLeft || rightShown()))
            second.canvas->viewport()->update();
        setModified(panel);
        return;
    }
    case QEvent::MouseMove: {
        if (!panel.image) {
            view->setCursor(Qt::ArrowCursor);
            return;
        }
        const Qt::MouseButtons held = event->buttons();
        // The distance dragged, scaled to the view width, is added to the slider value at the
        // press. In a view 800 wide, a press at x = 100 and a pointer at x = 180 give 80 * 200 /
        // 800 = 20 steps. The result is kept between 1 and the slider's maximum.
        if (alt && (held & Qt::LeftButton) && r.pressPos.x > int(kCleared)) {
            const int width = std::max(1, view->width());
            const int delta = ((event->pos().x() - r.pressPos.x) * 200) / width;
            if (delta != 0)
                brushSizeBar->setValue(std::clamp(r.pressBrushSize + delta, 1, brushSizeBar->maximum()));
            // A size drag returns here so that it does not paint as well.
            return;
        }
        // With Shift down a drag paints nothing and leaves lastPaintPos alone, which keeps it as
        // the start of the next straight line.
        if ((held & (Qt::LeftButton | Qt::RightButton)) && !shift && hasLast) {
            // Mouse moves arrive at intervals, so the gap since the last position is filled with a
            // stroke rather than a single dab. If both buttons are held, the left one decides and
            // the stroke adds.
            r.brush->stroke(panel.image, r.lastPaintPos.x, r.lastPaintPos.y, at.x, at.y,
                            (held & Qt::LeftButton) != 0);
            r.lastPaintPos = at;
            MaskPanel& second = other(panel);
            if (second.image == panel.image && (second.isLeft || rightShown()))
                second.canvas->viewport()->update();
        }
        return;
    }
    case QEvent::MouseButtonRelease:
        // Releasing without Shift ends the chain, so the next press starts a new dab; releasing
        // with Shift keeps the point for a line.
        if (!shift)
            r.lastPaintPos = {kCleared, kCleared};
        r.pressPos = {int(kCleared), int(kCleared)};
        r.pressBrushSize = int(kCleared);
        return;
    default: return;
    }
}

// Moves the brush outline to the pointer and the matching cross to the other panel. It runs after
// each press, move and release on a canvas.
void MaskDialog::pointerFeedback(MaskPanel& panel, const QPoint& position)
{
    cbl::MaskRenderer& r = *panel.renderer;
    QWidget* view = panel.canvas->viewport();
    view->setCursor(panel.image ? Qt::BlankCursor : Qt::ArrowCursor);
    r.mouseInside = true;
    r.brushPos = {double(position.x()), double(position.y())};
    MaskPanel& second = other(panel);
    // Only the canvas under the pointer shows an outline, so the other panel's position is
    // cleared.
    second.renderer->brushPos = {kCleared, kCleared};
    view->repaint();
    cbl::_tpointd at;
    r.getImgPos(position.x(), position.y(), at);
    mirrorCross(panel, at.x, at.y);
}

// Places a marker in the other panel at the point matching image position (x, y) of this one. The
// same image needs no geometry; two different images need an aligned document, and the point then
// travels through a viewing direction. When no match can be found the marker is cleared.
void MaskDialog::mirrorCross(MaskPanel& panel, double x, double y)
{
    MaskPanel& second = other(panel);
    cbl::MaskRenderer& mirror = *second.renderer;
    const bool secondShown = second.isLeft || rightShown();
    if (!panel.image || !second.image) {
        mirror.markerPos = {kCleared, kCleared};
        return;
    }
    if (second.image == panel.image) {
        cbl::tpoint p;
        // Image coordinates are equal here, but each panel has its own renderer, so the window
        // position must come from the other panel's.
        mirror.getWinPos(x, y, p);
        mirror.markerPos = {double(p.x), double(p.y)};
        if (secondShown)
            second.canvas->viewport()->update();
        return;
    }
    const bool aligned = document && document->panoramaType == 2 && document->status
                         && document->status->stitchState > 4 && panel.inputImage && second.inputImage;
    if (!aligned) {
        mirror.markerPos = {kCleared, kCleared};
        return;
    }
    cbl::InputImage* source = panel.inputImage;
    const cbl::tImageDimension& size = source->dimension(cbl::inputFull);
    cbl::VXRenderer::mappingTransform sphere;
    // The mapper's target is the full sphere, with pan from 0 to 2 pi and tilt from -pi/2 to pi/2,
    // so no direction is cut off by its limits.
    sphere.panMin = 0.0;
    sphere.panMax = 2.0 * M_PI;
    sphere.tiltMin = -M_PI / 2.0;
    sphere.tiltMax = M_PI / 2.0;
    const cbl::VXRenderer::Mapper mapper(false, source->projection.getMapping(size), sphere);
    const double w = panel.image->width, h = panel.image->height;
    // Moves the origin from the image corner to its middle and then adds the mapper's own centre.
    // In an image 4000 wide, x = 2500 becomes 500 plus that centre.
    cbl::_t2DR point{x - w / 2.0 + mapper.forwardImage.centre.x, y - h / 2.0 + mapper.forwardImage.centre.y, 0.0};
    mapper.transform(point);
    const double length = std::sqrt(point.x * point.x + point.y * point.y + point.r * point.r);
    // Stands in when the transformed point has no usable length, because dividing by zero or
    // infinity would give no direction.
    cbl::tP4D direction{0.0, -1.0, 0.0, 0.0};
    if (length > 0.0 && std::isfinite(length))
        direction = {point.x / length, point.y / length, point.r / length, 0.0};
    double ox = -1.0, oy = -1.0;
    // The direction is now tested against the other image. A hit gives its pixel position in ox
    // and oy; a miss means that image does not cover this point.
    if (cbl::VirtualCamera::hitsImage(second.inputImage, cbl::inputFull, direction, ox, oy)) {
        cbl::tpoint p;
        mirror.getWinPos(ox, oy, p);
        mirror.markerPos = {double(p.x), double(p.y)};
    } else {
        mirror.markerPos = {kCleared, kCleared};
    }
    if (secondShown)
        second.canvas->viewport()->repaint();
}

// Undoes the pointer feedback: arrow cursor back, both crosses removed, and the other panel's
// outline position cleared.
void MaskDialog::canvasLeave(MaskPanel& panel)
{
    QWidget* view = panel.canvas->viewport();
    view->setCursor(Qt::ArrowCursor);
    panel.renderer->mouseInside = false;
    // Outside the viewport now: no outline, but a later zoom still keeps to where the pointer left.
    const QPoint pointer = view->mapFromGlobal(QCursor::pos());
    panel.renderer->brushPos = {double(pointer.x()), double(pointer.y())};
    MaskPanel& second = other(panel);
    second.renderer->brushPos = {kCleared, kCleared};
    panel.renderer->markerPos = second.renderer->markerPos = {kCleared, kCleared};
    view->update();
    if (second.image && second.image == panel.image && (second.isLeft || rightShown()))
        second.canvas->viewport()->update();
}

// Collects wheel movement until it makes up a full notch of 120, then moves the zoom by one step.
// Three events of 40 give one step, and a single event of 240 also gives one, as the sum is reset
// to zero. Turning forward lowers zoomStep, turning back raises it, within 1 to 30.
bool MaskDialog::canvasWheel(QWheelEvent* event)
{
    // No zooming while a paint button is held, as the view would change under a running stroke.
    // False lets the event go on to the canvas.
    if (event->buttons() & (Qt::LeftButton | Qt::RightButton))
        return false;
    wheelDelta += event->angleDelta().y();
    if (wheelDelta >= 120 || wheelDelta <= -120) {
        if (wheelDelta >= 120 && zoomStep > 1)
            --zoomStep;
        else if (wheelDelta <= -120 && zoomStep < 30)
            ++zoomStep;
        wheelDelta = 0;
        fitOff();
        UpdateZoom();
        repaintCanvases();
    }
    return true;
}

// Runs the clipboard and delete keys on the panel named by right, and steps through its image
// strip with Left and Right, stopping at both ends.
void MaskDialog::maskDlgKeyPressed(QKeyEvent* event, bool right)
{
    MaskPanel& panel = right ? rightSide : leftSide;
    // A held key repeats; the mask commands run only on the first press, while the arrows may
    // repeat to run through the strip.
    const bool fresh = !event->isAutoRepeat();
    if (event->matches(QKeySequence::Copy)) {
        if (fresh)
            copyMask(panel);
    } else if (event->matches(QKeySequence::Paste)) {
        if (fresh)
            pasteMask(panel);
    } else if (event->matches(QKeySequence::Delete)) {
        if (fresh)
            deleteMask(panel);
    } else if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Left) {
        QTableWidget* strip = right ? rightImgRow : leftImgRow;
        const int column = strip->currentColumn();
        if (event->key() == Qt::Key_Right && column < strip->columnCount() - 1)
            strip->setCurrentCell(0, column + 1);
        else if (event->key() == Qt::Key_Left && column > 0)
            strip->setCurrentCell(0, column - 1);
    }
}

// Full alpha means masked and zero means unmasked, in 8 and 16 bits alike; other pixel types are
// left as they are. Redrawing and marking the image as modified are left to the callers.
void MaskDialog::setAllMask(MaskPanel& panel, bool masked)
{
    cbl::PanoImage* image = panel.image;
    // Rows of blocked (large) images are valid too.
    if (!image || !image->hasPixels() || !image->rows)
        return;
    for (int y = 0; y < image->height; ++y) {
        if (image->pixelType == cbl::tPixelType::pixRGBA16) {
            cbl::pixRGBA16* row = image->row<cbl::pixRGBA16>(y);
            for (int x = 0; x < image->width; ++x)
                row[x].A = masked ? 65535 : 0;
        } else if (image->pixelType == cbl::tPixelType::pixRGBA8) {
            cbl::pixRGBA8* row = image->row<cbl::pixRGBA8>(y);
            for (int x = 0; x < image->width; ++x)
                row[x].A = masked ? 255 : 0;
        }
    }
}

// Replaces the shared clipboard with this panel's mask. An image without a mask leaves the
// clipboard empty, and pasting that later clears the target's mask.
void MaskDialog::copyMask(MaskPanel& panel)
{
    if (!panel.image)
        return;
    cbl::CommandWaitCursor wait;
    cbl::BinaryImage* m = cbl::Mask::extract(panel.image);
    // The clipboard owns its bitmap, so the old one is freed once the new one has been extracted.
    delete maskClipboard.bitmap;
    maskClipboard.bitmap = m;
}

void MaskDialog::pasteMask(MaskPanel& panel)
{
    if (!panel.image)
        return;
    // Clearing first makes the paste a replacement: mask areas outside the pasted bitmap do not
    // survive.
    setAllMask(panel, false);
    if (maskClipboard.bitmap)
        maskClipboard.apply(panel.image);
    panel.canvas->viewport()->update();
    setModified(panel);
}

void MaskDialog::deleteMask(MaskPanel& panel)
{
    if (!panel.image)
        return;
    setAllMask(panel, false);
    panel.canvas->viewport()->update();
    setModified(panel);
}

void MaskDialog::fillMask(MaskPanel& panel)
{
    if (!panel.image)
        return;
    setAllMask(panel, true);
    panel.canvas->viewport()->update();
    setModified(panel);
}

void MaskDialog::loadMask(MaskPanel& panel)
{
    if (!panel.image)
        return;
    const QString chosen = cbl::prompts::openFile(this, objectText(QT_TRANSLATE_NOOP("QObject", "Maske laden")), maskFolder(),
                                                  objectText(QT_TRANSLATE_NOOP("QObject", "Vexora Maske (*.png)")), nullptr);
    if (chosen.isEmpty())
        return;
    std::wstring path = chosen.toStdWString();
    std::replace(path.begin(), path.end(), L'\\', L'/');
    // Remembered as soon as a file is chosen, even if it turns out to be unreadable; saveMask
    // remembers its folder only after a successful write.
    cbl::globalConfig.maskSaveDir = extractFilePath(path);
    bool unknown = false;
    std::unique_ptr<cbl::BinaryImage> bits;
    {
        // The inner block ends the wait cursor before a message box can open.
        cbl::CommandWaitCursor wait;
        bits.reset(readMaskFile(path, unknown));
    }
    if (unknown)
        cbl::prompts::box(this, QMessageBox::Critical, objectText(QT_TRANSLATE_NOOP("QObject", "Fehler")),
                          objectText(QT_TRANSLATE_NOOP("QObject", "Unbekanntes oder ungeeignetes Bildformat für Maske in Datei %s !"), path),
                          QMessageBox::Ok, QMessageBox::Ok);
    // A file that gave no bitmap leaves the mask as it was.
    if (!bits)
        return;
    setAllMask(panel, false);
    cbl::Mask loaded;
    // The bitmap passes to the temporary mask, so bits no longer frees it.
    loaded.bitmap = bits.release();
    loaded.apply(panel.image);
    panel.canvas->viewport()->update();
    setModified(panel);
}

void MaskDialog::saveMask(MaskPanel& panel)
{
    if (!panel.image)
        return;
    // Extracted before the file dialog opens, so that nobody picks a name for a mask that does not
    // exist.
    std::unique_ptr<cbl::BinaryImage> m(cbl::Mask::extract(panel.image));
    if (!m) {
        cbl::prompts::box(this, QMessageBox::Information, objectText(QT_TRANSLATE_NOOP("QObject", "Hinweis!")),
                          objectText(QT_TRANSLATE_NOOP("QObject", "Das Bild enthält keine Maske zum Speichern.")), QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    const QString chosen = cbl::prompts::saveFile(this, objectText(QT_TRANSLATE_NOOP("QObject", "Maske speichern...")), maskFolder(),
                                                  objectText(QT_TRANSLATE_NOOP("QObject", "Vexora Maske (*.png)")), nullptr);
    if (chosen.isEmpty())
        return;
    std::wstring path = QDir::toNativeSeparators(chosen).toStdWString();
    // A name typed without an extension gets one: "sky" becomes "sky.png". An extension already
    // present is kept.
    if (getFileExtension(path).empty())
        path += L".png";
    bool written = false;
    {
        cbl::CommandWaitCursor wait;
        written = writeMaskFile(path, *m);
    }
    if (!written) {
        cbl::prompts::box(PanoMain, QMessageBox::Critical, objectText(QT_TRANSLATE_NOOP("QObject", "Fehler")),
                          objectText(QT_TRANSLATE_NOOP("QObject", "Fehler beim Speichern! Bild wurde nicht gespeichert.")), QMessageBox::Ok,
                          QMessageBox::Ok);
        cbl::prompts::box(this, QMessageBox::Critical, objectText(QT_TRANSLATE_NOOP("QObject", "Fehler!")),
                          objectText(QT_TRANSLATE_NOOP("QObject", "Fehler beim Speichern! Datenträger voll oder schreibgeschützt!")),
                          QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    cbl::globalConfig.maskSaveDir = extractFilePath(path);
}
