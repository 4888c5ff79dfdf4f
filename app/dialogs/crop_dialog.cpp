/*
 * Edits the circular crop of each input image in a document, with a row of thumbnails, number
 * fields and a zoomable view. showEvent fills the row, runs the crop detection, takes a snapshot
 * of the crops and shows the first picture. ChangeImage then keeps a private full-size copy in
 * workImage for the renderer, while the crops themselves are written straight into the document's
 * images. The fields go through setShownCrop, which can spread a crop to images of equal size. OK
 * and Cancel only set the dialog's result; the snapshot is written back by the reset button.
 */
#include "app/dialogs/crop_dialog.h"

#include "app/shell/commands/command_frame.h"
#include "app/shell/docwindow/paint_canvas.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/shell/hidpi_tools.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/views/crop_renderer.h"
#include "common/path_utils.h"
#include "common/placeholders.h"
#include "engine/document/editing/img_history.h"
#include "engine/document/editor_colors.h"
#include "engine/document/global_config.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_base.h"
#include "engine/registration/crop_detection.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QShowEvent>

#include <algorithm>
#include <cmath>
#include <new>

namespace {

QString objectText(const char* source)
{
    return cbl::fillPlaceholders(QCoreApplication::translate("QObject", source), QString::fromUtf8(source));
}

template <class... Values> QString objectText(const char* source, const Values&... values)
{
    return cbl::fillPlaceholders(QCoreApplication::translate("QObject", source), QString::fromUtf8(source),
                                 values...);
}

// Reload from the first backup record, without colour management, and replay the edits at the
// scale the document's records refer to.
void reloadAndReplay(cbl::PanoImage* copy, cbl::InputImage* image, cbl::PanoramaBase* document)
{
    // Reads the backup from the copy's own fileInfo, so ChangeImage has to copy that over before
    // calling.
    copy->reload(copy->fileInfo.backup, nullptr);
    double scale = 1.0;
    // Only a single-row document with a positive singleRowScale changes the scale: 0.25 gives 4.0.
    // The test for a positive value also prevents a division by zero. A null document fails both
    // casts and keeps 1.0.
    if (!dynamic_cast<cbl::PanoramaMultiRow*>(document) && dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(document)
        && document->options && document->options->singleRowScale > 0.0)
        scale = 1.0 / document->options->singleRowScale;
    if (image->history)
        image->history->apply(copy, nullptr, scale);
}

} // namespace

// Both steps are called through static pointers, so they can be exchanged for all instances of the
// dialog without touching showEvent or ChangeImage.
void (*CropDialog::detectCrops)(cbl::InputImages&) = cbl::CropDetection::detectFisheyeCrop;
void (*CropDialog::loadFullPixels)(cbl::PanoImage*, cbl::InputImage*, cbl::PanoramaBase*) = reloadAndReplay;

CropDialog::CropDialog(QWidget* parent, cbl::PanoramaBase* doc) : QDialog(parent, Qt::WindowFlags())
{
    setupUi(this);
    QMetaObject::connectSlotsByName(this);
    infoLabel->setStyleSheet(cbl::globalConfig.darkPalette ? QStringLiteral("background-color: #2a2a2a")
                                                           : QStringLiteral("background-color: white"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    document = doc;
    renderer = new cbl::CropRenderer(document, imgPanel, this);
    imgPanel->host = renderer;
    // Lets the dialog see the viewport's events before the viewport does; the destructor removes
    // the filter again.
    imgPanel->viewport()->installEventFilter(this);
    dpiScale(this, false);
    // A family every Debian desktop has, drawn crisp at a fixed pixel size.
    thumbFont = QFont(QStringLiteral("DejaVu Sans"), 7, QFont::Bold, false);
    thumbFont.setPixelSize(13);
    thumbFont.setStyleStrategy(QFont::NoAntialias);
    // Opens exactly over the main window if there is one. The normal size is set before the
    // maximised state, so that there is a size to return to.
    if (PanoMain) {
        move(PanoMain->pos());
        resize(PanoMain->size());
        if (PanoMain->isMaximized())
            setWindowState(windowState() | Qt::WindowMaximized);
    }
}

CropDialog::~CropDialog()
{
    imgPanel->viewport()->removeEventFilter(this);
    // The panel is a child widget and outlives this body, so it must not keep a pointer to the
    // renderer deleted below. closeEvent may have cleared it already.
    if (imgPanel->host == renderer)
        imgPanel->host = nullptr;
    delete workImage;
    delete renderer;
}

// Steps 0 to 14 enlarge from 16x down to 2x, step 15 is 1:1, and later steps shrink: 16 gives 1/2
// and 30 gives 1/16.
double CropDialog::zoomFactor(int step) { return step <= 14 ? 16.0 - step : 1.0 / (step - 14); }

// Null without a document or for an index outside its images. The list may hold null entries as
// well, so callers test the result in either case.
cbl::InputImage* CropDialog::shownInput() const
{
    if (!document || currentImage < 0 || currentImage >= int(document->images.size()))
        return nullptr;
    return document->images[size_t(currentImage)];
}

void CropDialog::showEvent(QShowEvent* event)
{
    const int n = document ? int(document->images.size()) : 0;
    imgRow->setColumnCount(n);
    imageTitles.clear();
    for (int i = 0; i < n; ++i) {
        cbl::InputImage* image = document->images[size_t(i)];
        const cbl::PanoImage* named = image ? (document->importedPano() ? image->workImage : image->fullImage) : nullptr;
        const std::wstring file = named ? ExtractFileName(named->fileInfo.fileName) : std::wstring();
        const QString title = objectText(QT_TRANSLATE_NOOP("QObject", "#%d (%ls)"), i + 1, file);
        // Kept because ChangeImage rebuilds single thumbnails later and needs the same title
        // again.
        imageTitles.push_back(title.toStdWString());
        imgRow->setItem(0, i, createThumbItem(image ? image->workImage : nullptr, title, imgRow, i + 1));
    }
    if (document) {
        cbl::CommandWaitCursor wait;
        // Runs before the snapshot below, so resetting returns to the crops as they stand after
        // detection.
        detectCrops(document->images);
    }
    savedCrops.clear();
    for (int i = 0; i < n; ++i) {
        const cbl::InputImage* image = document->images[size_t(i)];
        // A null image gets a default crop, which keeps the snapshot's indices equal to those of
        // the document's images.
        savedCrops.push_back(image ? static_cast<const cbl::_CircularCrop&>(image->projection) : cbl::_CircularCrop());
    }
    // Precedes UpdateZoom because fitting needs the size of the loaded picture.
    ChangeImage(startImage);
    UpdateZoom();
    fitButton->click();
    QPalette palette = imgRow->palette();
    palette.setColor(QPalette::All, QPalette::Base, QColor::fromRgb(cbl::EditorColors::editor_background & 0xffffff));
    palette.setColor(QPalette::All, QPalette::Highlight, QColor(0x33, 0x99, 0xff));
    imgRow->setPalette(palette);
    QDialog::showEvent(event);
}

void CropDialog::ChangeImage(int index)
{
    if (index == currentImage)
        return;
    cbl::CommandWaitCursor wait;
    const int n = document ? int(document->images.size()) : 0;
    // The image being left gets a new thumbnail. closeEvent empties imageTitles, and the bounds
    // test then skips this step.
    if (workImage && currentImage >= 0 && currentImage < n && currentImage < int(imageTitles.size())) {
        cbl::InputImage* left = document->images[size_t(currentImage)];
        imgRow->setItem(0, currentImage,
                        createThumbItem(left ? left->workImage : nullptr,
                                        QString::fromStdWString(imageTitles[size_t(currentImage)]), imgRow,
                                        currentImage + 1));
    }
    // The old copy is freed before the next is made, so two full-size pictures are not held at
    // once.
    delete workImage;
    workImage = nullptr;
    currentImage = index;
    cbl::InputImage* image = shownInput();
    if (image && image->fullImage) {
        try {
            workImage = new cbl::PanoImage(image->fullImage);
            workImage->fileInfo = image->fullImage->fileInfo;
            // The document's image may have had its pixels released; the copy then gets them from
            // the backup, with the image's edits applied again.
            if (!image->fullImage->hasPixels())
                loadFullPixels(workImage, image, document);
        } catch (const std::bad_alloc&) {
            // What the copy holds is shown; a copy that could not be made shows nothing.
        }
        if (workImage) {
            // The copy must never delete the document's backup files when it is freed.
            workImage->fileInfo.backup = cbl::BackupFile::empty;
            workImage->fileInfo.warpedBackup = cbl::BackupFile::empty;
            // A copy without pixels is dropped. From here on a non-null workImage is at least 1 x
            // 1, which UpdateZoom and the field handlers rely on when they divide by its size.
            if (!workImage->hasPixels() || workImage->width < 1 || workImage->height < 1) {
                delete workImage;
                workImage = nullptr;
            }
        }
        if (image->workImage)
            image->mask.apply(image->workImage);
    }
    const bool changed = renderer->image != workImage;
    renderer->image = workImage;
    renderer->imageIndex = currentImage;
    if (changed)
        renderer->updateScrollBars();
    const bool valid = workImage && currentImage >= 0 && currentImage < n;
    {
        // Without the blocker, selecting the cell would call on_imgRow_currentCellChanged and come
        // back into ChangeImage. Column -1 clears the selection when there is nothing to show.
        const QSignalBlocker block(imgRow);
        imgRow->setCurrentCell(0, valid ? currentImage : -1);
    }
    UpdateControls();
}

void CropDialog::UpdateControls()
{
    // Blocked because the fields round: their valueChanged handlers would write the rounded
    // numbers back into the crop and pass them on to other images.
    const QSignalBlocker bx(cxEdit), by(cyEdit), br(radiusEdit);
    cbl::InputImage* image = shownInput();
    if (workImage && currentImage >= 0 && image) {
        tabWidget->setEnabled(true);
        const double w = workImage->width, h = workImage->height;
        const cbl::_CircularCrop& crop = image->projection;
        // Crops are stored relative to the picture, the centre as fractions of width and height,
        // the radius as a multiple of half the shorter side. At 4000 x 3000, a centre of 0.5, 0.5
        // and a radius of 1.0 show as 2000, 1500 and 1500.
        cxEdit->setValue(crop.centreX * w);
        cyEdit->setValue(crop.centreY * h);
        radiusEdit->setValue(std::min(w, h) * 0.5 * crop.radius);
        sizeLabel->setText(objectText(QT_TRANSLATE_NOOP("QObject", "%d x %d Pixel"), workImage->width, workImage->height));
    } else {
        tabWidget->setEnabled(false);
        cxEdit->setValue(0.0);
        cyEdit->setValue(0.0);
        radiusEdit->setValue(1.0);
        sizeLabel->setText(objectText(QT_TRANSLATE_NOOP("QObject", "- x - Pixel")));
    }
}

void CropDialog::setShownCrop(const cbl::_CircularCrop& crop)
{
    if (cbl::InputImage* image = shownInput())
        static_cast<cbl::_CircularCrop&>(image->projection) = crop;
    propagateCrop();
}

// With the box unchecked, the shown crop is copied to each image whose workImage has the same
// width and height; checked, every image keeps its own.
void CropDialog::propagateCrop()
{
    cbl::InputImage* shown = shownInput();
    if (imgCheckBox->isChecked() || !shown || !shown->workImage)
        return;
    const cbl::_CircularCrop crop = shown->projection;
    for (cbl::InputImage* other : document->images) {
        if (other && other != shown && other->workImage && other->workImage->width == shown->workImage->width
            && other->workImage->height == shown->workImage->height)
            static_cast<cbl::_CircularCrop&>(other->projection) = crop;
    }
}

void CropDialog::on_cxEdit_valueChanged(double value)
{
    cbl::InputImage* image = shownInput();
    if (!workImage || !image)
        return;
    // Starts from the present crop so that the other two values survive. Dividing by the width
    // reverses UpdateControls: 1000 in a picture 4000 wide is stored as 0.25.
    cbl::_CircularCrop crop = image->projection;
    crop.centreX = value / workImage->width;
    setShownCrop(crop);
    updateCanvas(true);
}

void CropDialog::on_cyEdit_valueChanged(double value)
{
    cbl::InputImage* image = shownInput();
    if (!workImage || !image)
        return;
    cbl::_CircularCrop crop = image->projection;
    crop.centreY = value / workImage->height;
    setShownCrop(crop);
    updateCanvas(true);
}

void CropDialog::on_radiusEdit_valueChanged(double value)
{
    cbl::InputImage* image = shownInput();
    if (!workImage || !image)
        return;
    cbl::_CircularCrop crop = image->projection;
    // A radius of 750 pixels at 4000 x 3000 is stored as 750 / 1500 = 0.5.
    crop.radius = value / (std::min(workImage->width, workImage->height) * 0.5);
    setShownCrop(crop);
    updateCanvas(true);
}

void CropDialog::UpdateZoom()
{
    if (!renderer)
        return;
    double shown = 1.0;
    if (fitView) {
        // setChecked does not emit clicked, so this does not call on_fitButton_clicked again.
        fitButton->setChecked(true);
        double c = 1.0;
        if (workImage) {
            const QWidget* view = imgPanel->viewport();
            // The tighter direction decides, capped at 100x. A 1200 x 900 view of a 4000 x 3000
            // picture gives 0.3.
            c = std::min({double(view->width()) / workImage->width, 100.0, double(view->height()) / workImage->height});
            // Finds the first step smaller than the fitted zoom, so the zoom buttons continue from
            // there: 0.3 selects step 18 (1/4), zooming in leads to 1/3 and zooming out to 1/5.
            // Step 29 remains when the fit is 1/14 or less.
            zoomStep = 29;
            for (int s = 0; s <= 28; ++s) {
                if (zoomFactor(s) < c) {
                    zoomStep = s;
                    break;
                }
            }
        }
        // The renderer takes the reciprocal of the zoom: a fit of 0.2 is passed as 5.
        renderer->setScale(1.0 / c);
        shown = c;
    } else {
        shown = zoomFactor(zoomStep);
        renderer->setScale(1.0 / shown);
        fitButton->setChecked(false);
    }
    zoomLabel->setText(objectText(QT_TRANSLATE_NOOP("QObject", "Ansicht: %d%%"), int(shown * 100.0 + 0.5)));
    renderer->updateScrollBars();
}

void CropDialog::fitOff()
{
    fitButton->setChecked(false);
    fitView = false;
}

void CropDialog::updateCanvas(bool repaintNow)
{
    // repaint draws before returning, so the circle follows the number fields at once; update
    // waits for the event loop and merges requests.
    if (repaintNow)
        imgPanel->viewport()->repaint();
    else
        imgPanel->viewport()->update();
}

void CropDialog::on_imgRow_currentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn)
{
    if (currentRow == previousRow && currentColumn == previousColumn)
        return;
    ChangeImage(imgRow->currentColumn());
    updateCanvas(false);
}

void CropDialog::on_okButton_clicked() { accept(); }

void CropDialog::on_cancelButton_clicked() { reject(); }

void CropDialog::on_resetAllButton_clicked()
{
    // The snapshot is matched by index, so it is used only while the document still has as many
    // images as when it was taken.
    if (document && !savedCrops.empty() && savedCrops.size() == document->images.size()) {
        for (size_t i = 0; i < savedCrops.size(); ++i) {
            if (cbl::InputImage* image = document->images[i])
                static_cast<cbl::_CircularCrop&>(image->projection) = savedCrops[i];
        }
    }
    UpdateControls();
    updateCanvas(false);
}

void CropDialog::on_removeButton_clicked()
{
    if (document) {
        for (cbl::InputImage* image : document->images) {
            if (!image || !image->fullImage || image->fullImage->width < 1 || image->fullImage->height < 1)
                continue;
            const double w = image->fullImage->width, h = image->fullImage->height;
            cbl::_CircularCrop& crop = image->projection;
            crop.centreX = crop.centreY = 0.5;
            // Makes the circle reach the corners so that nothing is cut off. At 4000 x 3000 the
            // diagonal is 5000, the stored radius 5000 / 3000 = 1.667, and in pixels 1.667 x 1500
            // = 2500, half the diagonal.
            crop.radius = std::sqrt(w * w + h * h) / std::min(w, h);
        }
    }
    UpdateControls();
    updateCanvas(false);
}

void CropDialog::on_zoomInButton_clicked()
{
    fitOff();
    // The button goes no further than step 1, which is 15x.
    if (zoomStep >= 2)
        --zoomStep;
    UpdateZoom();
    updateCanvas(false);
}

void CropDialog::on_zoomOutButton_clicked()
{
    fitOff();
    // The last step reached is 30, shown as 6%.
    if (zoomStep <= 29)
        ++zoomStep;
    UpdateZoom();
    updateCanvas(false);
}

void CropDialog::on_rSizeButton_clicked()
{
    fitOff();
    zoomStep = 15;
    UpdateZoom();
    updateCanvas(false);
}

void CropDialog::on_fitButton_clicked()
{
    // The click has already toggled the button. When it is switched off, the view moves to the
    // step chosen during the last fit.
    fitView = fitButton->isChecked();
    UpdateZoom();
    updateCanvas(false);
}

void CropDialog::closeEvent(QCloseEvent* event)
{
    // Detaches the renderer while the panel still exists; the destructor then finds another host
    // and leaves it alone.
    imgPanel->host = nullptr;
    imageTitles.clear();
    event->accept();
}

void CropDialog::done(int result)
{
    QDialog::done(result);
    // accept and reject both end here. The extra close delivers closeEvent, which a plain
    // QDialog::done would not do.
    close();
}
