/*
 * Lets the user paint masks on one or two images side by side. Each panel holds a working copy
 * whose transparency carries the mask. ChangeImage is the hub: it extracts the mask from the copy
 * being left, stores it in the document's image and loads the next copy, while the first mask
 * found there moves into backups. Both panels may share one copy, so each deletion first checks
 * for that. Closing runs ChangeImage(-1) on both sides, puts the old masks back unless OK was
 * chosen, and then updates the control points.
 */
#include "app/dialogs/mask_dialog.h"

#include "app/shell/commands/command_frame.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/views/mask_brush.h"
#include "app/views/mask_renderer.h"
#include "common/path_utils.h"
#include "common/placeholders.h"
#include "engine/document/editing/img_history.h"
#include "engine/document/global_config.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_base.h"
#include "engine/features/hessian_detector.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/panorama_single_row.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPainter>
#include <QShowEvent>

#include "app/shell/prompts.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// Looks the text up under the context QObject and fills in the values. Callers wrap their literals
// in QT_TRANSLATE_NOOP because the translation tools cannot collect a text that arrives here as a
// variable.
template <class... Values> QString objectText(const char* source, const Values&... values)
{
    return cbl::fillPlaceholders(QCoreApplication::translate("QObject", source), QString::fromUtf8(source),
                                 values...);
}

// The image a panel copies: the preview of an imported panorama, else the full image.
cbl::PanoImage* sourceOf(cbl::PanoramaBase* document, cbl::InputImage* image)
{
    if (!image)
        return nullptr;
    // The chosen pointer can itself be null, so callers test the result even when the input image
    // exists.
    return document->importedPano() ? image->workImage : image->fullImage;
}

bool editableType(const cbl::PanoImage* image)
{
    return image->pixelType == cbl::tPixelType::pixRGBA8 || image->pixelType == cbl::tPixelType::pixRGBA16;
}

// Copies never own the document's backup files.
void forgetBackups(cbl::PanoImage* image)
{
    image->fileInfo.backup = cbl::BackupFile::empty;
    image->fileInfo.warpedBackup = cbl::BackupFile::empty;
}

} // namespace

// Kept in a replaceable function object, which settleControlPoints tests for being empty before it
// calls it.
std::function<void()> MaskDialog::realign = [] {
    if (PanoMain)
        PanoMain->RealignMultirowPano(cbl::alignFromStart);
};

MaskDialog::MaskDialog(QWidget* parent) : QDialog(parent, Qt::WindowFlags())
{
    setupUi(this);
    // Connects the slots named on_<object>_<signal>. The widgets need their object names first, so
    // this follows setupUi; renaming a slot or a widget drops the connection without a compile
    // error.
    QMetaObject::connectSlotsByName(this);
    leftSide.isLeft = true;
    leftSide.canvas = leftImgPanel;
    leftSide.renderer = new cbl::MaskRenderer(nullptr, leftImgPanel, this);
    // Canvas and renderer point at each other: the renderer is given its canvas, and the canvas
    // gets the renderer as its host. The destructor undoes this link.
    leftImgPanel->host = leftSide.renderer;
    rightSide.canvas = rightImgPanel;
    rightSide.renderer = new cbl::MaskRenderer(nullptr, rightImgPanel, this);
    rightImgPanel->host = rightSide.renderer;
    // The destructor removes the filter from the same seven objects, so both lists have to change
    // together.
    for (QObject* o : {static_cast<QObject*>(leftImgPanel->viewport()), static_cast<QObject*>(rightImgPanel->viewport()),
                       static_cast<QObject*>(leftImgPanel), static_cast<QObject*>(rightImgPanel),
                       static_cast<QObject*>(leftPanel), static_cast<QObject*>(rightPanel), static_cast<QObject*>(this)})
        o->installEventFilter(this);
    // A family every Debian desktop has, drawn crisp at a fixed pixel size.
    thumbFont = QFont(QStringLiteral("DejaVu Sans"), 7, QFont::Bold, false);
    // Replaces the size of 7 points given to the constructor, so the digits on the thumbnails do
    // not grow with the screen's DPI setting.
    thumbFont.setPixelSize(13);
    thumbFont.setStyleStrategy(QFont::NoAntialias);
}

MaskDialog::~MaskDialog()
{
    for (QObject* o : {static_cast<QObject*>(leftImgPanel->viewport()), static_cast<QObject*>(rightImgPanel->viewport()),
                       static_cast<QObject*>(leftImgPanel), static_cast<QObject*>(rightImgPanel),
                       static_cast<QObject*>(leftPanel), static_cast<QObject*>(rightPanel), static_cast<QObject*>(this)})
        o->removeEventFilter(this);
    // The canvases are still alive when the renderers are deleted below, so they must not keep a
    // pointer to them.
    leftImgPanel->host = nullptr;
    rightImgPanel->host = nullptr;
    // Both panels can show the same working copy; it is then deleted once, through the left side.
    if (rightSide.image != leftSide.image)
        delete rightSide.image;
    delete leftSide.image;
    delete leftSide.renderer;
    delete rightSide.renderer;
}

// A set runHook takes the place of the modal loop, and its return value is handed on as the
// dialog's result.
int MaskDialog::run() { return runHook ? runHook(*this) : exec(); }

// Maps a zoom step to a factor that shrinks as the step grows: step 0 gives 16, step 14 gives 2,
// step 15 gives 1, step 16 gives 1/2 and step 30 gives 1/16.
double MaskDialog::magnification(int step) { return step <= 14 ? 16.0 - step : 1.0 / (step - 14); }

// The slider value is a percentage of a tenth of the image diagonal, with 4 as the lower limit.
// For 4000 x 3000 pixels the diagonal is 5000 and d is 500, so a value of 50 gives 250 and a value
// of 0 gives 4. Without an image d is 200.
int MaskDialog::brushSizeFor(int value, const cbl::PanoImage* image)
{
    const double d = image ? std::sqrt(double(image->width) * image->width + double(image->height) * image->height) / 10.0
                           : 200.0;
    return int(std::max(4.0, value / 100.0 * d));
}

void MaskDialog::updateBrushSize()
{
    // The left image alone sets the size for both brushes, so they stay equal even when the right
    // image has other dimensions.
    const int size = brushSizeFor(brushSizeBar->value(), leftSide.image);
    leftSide.renderer->brush->setBrushSize(size);
    rightSide.renderer->brush->setBrushSize(size);
}

// Fills the dialog from the document each time it is shown; without a document only the strips'
// colours are set. Names, modified flags and backups are set up with one entry per image before
// the ChangeImage calls, which index into them.
void MaskDialog::showEvent(QShowEvent* event)
{
    if (document) {
        leftSide.renderer->doc = rightSide.renderer->doc = document;
        const int n = int(document->images.size());
        leftImgRow->setColumnCount(n);
        rightImgRow->setColumnCount(n);
        names.clear();
        modified.assign(size_t(n), false);
        for (int i = 0; i < n; ++i) {
            cbl::InputImage* image = document->images[size_t(i)];
            // An image without a source still gets an entry, with an empty file name: the third
            // one would read "#3 ()".
            const cbl::PanoImage* named = sourceOf(document, image);
            const std::wstring file = named ? ExtractFileName(named->fileInfo.fileName) : std::wstring();
            const QString name = objectText(QT_TRANSLATE_NOOP("QObject", "#%d (%ls)"), i + 1, file);
            names.push_back(name.toStdWString());
            QTableWidgetItem* item = createThumbItem(image ? image->workImage : nullptr, name, leftImgRow, i + 1,
                                                     image && image->mask.bitmap);
            // A table item belongs to a single table, so the right strip receives a clone.
            rightImgRow->setItem(0, i, item->clone());
            leftImgRow->setItem(0, i, item);
        }
        backups.clear();
        backups.resize(size_t(n));
        // With no image chosen for the right side, the left panel gets two thirds of the width.
        // The second size is the remainder, so rounding loses nothing: 1000 splits into 666 and
        // 334. Choosing a right image later evens the panels out.
        if (rightShown() && rightImage < 0) {
            const int t = leftPanel->width() + rightPanel->width();
            splitter->setSizes({2 * t / 3, t - 2 * t / 3});
        }
        ChangeImage(leftImage, leftSide);
        ChangeImage(rightImage, rightSide);
        UpdateZoom();
        fitButton->click();
        {
            // The signal is blocked and the slot called by hand below, so the colour is applied
            // once even if the stored index equals the current one and no signal would come.
            const QSignalBlocker block(colorMaskBox);
            colorMaskBox->setCurrentIndex(cbl::globalConfig.maskColorIdx);
        }
        on_colorMaskBox_currentIndexChanged(colorMaskBox->currentIndex());
        singleViewButton->setChecked(!cbl::globalConfig.maskDualView);
        dualViewButton->setChecked(cbl::globalConfig.maskDualView);
    }
    for (QTableWidget* strip : {leftImgRow, rightImgRow}) {
        QPalette palette = strip->palette();
        palette.setColor(QPalette::All, QPalette::Base, QColor(0x30, 0x30, 0x30));
        palette.setColor(QPalette::All, QPalette::Highlight, QColor(0x33, 0x99, 0xff));
        strip->setPalette(palette);
    }
    QDialog::showEvent(event);
}

// Builds the copy a panel edits, with the image's present mask already applied to its
// transparency. The caller owns the result; null means there is no source, no usable pixels or not
// enough memory. n must be a valid index into the document's images.
cbl::PanoImage* MaskDialog::workingCopyOf(int n)
{
    cbl::InputImage* input = document->images[size_t(n)];
    cbl::PanoImage* source = sourceOf(document, input);
    if (!source)
        return nullptr;
    std::unique_ptr<cbl::PanoImage> copy;
    try {
        copy = std::make_unique<cbl::PanoImage>(source);
        // The copy needs the backup entries for the reload below. From here on, each way out has
        // to call forgetBackups before the copy is destroyed, or it would still refer to the
        // document's files.
        copy->fileInfo = source->fileInfo;
        if (!source->hasPixels()) {
            // The copy's pixels are only what the backup gives back.
            if (!copy->reload(copy->fileInfo.backup, document->colorManagement)) {
                forgetBackups(copy.get());
                return nullptr;
            }
            // Only pixels fetched from the backup get the editing history replayed, and not in a
            // multi-row panorama. The scale passed on is the inverse of singleRowScale: 0.25 gives
            // 4, while a missing or zero value gives 1.
            if (!dynamic_cast<cbl::PanoramaMultiRow*>(document) && input->history) {
                const double preview = document->options ? document->options->singleRowScale : 0.0;
                input->history->apply(copy.get(), nullptr, preview > 0.0 ? 1.0 / preview : 1.0);
            }
        }
        forgetBackups(copy.get());
        if (!copy->hasPixels() || copy->width < 1 || copy->height < 1)
            return nullptr;
        // Masks live in 8- and 16-bit transparency only: half and float copies are edited as
        // 16-bit ones, the input image itself stays as it is.
        if (!editableType(copy.get())) {
            auto wide = std::make_unique<cbl::PanoImage>(copy.get(), cbl::tPixelType::pixRGBA16);
            wide->fileInfo = copy->fileInfo;
            forgetBackups(wide.get());
            // Destroys the narrower copy, whose backup entries were cleared above.
            copy = std::move(wide);
        }
    } catch (const std::bad_alloc&) {
        // The exception may come after fileInfo was copied, so the entries are cleared before the
        // unique_ptr deletes the copy.
        if (copy)
            forgetBackups(copy.get());
        return nullptr;
    }
    if (input->mask.bitmap)
        input->mask.apply(copy.get());
    return copy.release();
}

// Switches a panel to image n, or empties it when n is outside the document, as with -1. The mask
// of the image being left is written back first, even if nothing was painted. The early return
// makes a repeated call for the same image harmless, but it also means no write-back happens then.
void MaskDialog::ChangeImage(int n, MaskPanel& panel)
{
    if (n == panel.index)
        return;
    cbl::CommandWaitCursor wait;
    MaskPanel& second = other(panel);
    // Without a document the count is 0, which skips both the write-back and the loading.
    const int count = document ? int(document->images.size()) : 0;
    if (panel.image && panel.index >= 0 && panel.index < count && panel.inputImage) {
        // The result can be null when there is no mask; the image then keeps none and its
        // thumbnail loses the star.
        cbl::BinaryImage* m = cbl::Mask::extract(panel.image);
        cbl::InputImage* input = panel.inputImage;
        MaskBackup& backup = backups[size_t(panel.index)];
        // Only the first write-back saves the mask the image came with; later ones delete the mask
        // made in between. The flag is needed because a null backup may also mean that the image
        // had no mask at first.
        if (!backup.saved) {
            backup.mask.reset(input->mask.bitmap);
            backup.saved = true;
        } else {
            delete input->mask.bitmap;
        }
        input->mask.bitmap = m;
        if (size_t(panel.index) < names.size()) {
            QTableWidgetItem* item = createThumbItem(panel.image, QString::fromStdWString(names[size_t(panel.index)]),
                                                     leftImgRow, panel.index + 1, m != nullptr);
            rightImgRow->setItem(0, panel.index, item->clone());
            leftImgRow->setItem(0, panel.index, item);
        }
    }
    panel.index = n;
    // The copy is deleted only if the other panel does not show it too. This has to come after the
    // mask was extracted from it.
    if (panel.image != second.image)
        delete panel.image;
    panel.image = nullptr;
    panel.inputImage = nullptr;
    if (n >= 0 && n < count) {
        // When the other panel already shows image n, its copy is shared, so both sides work on
        // the same pixels and neither write-back can bring back an older mask.
        if (second.index == n && second.image) {
            panel.image = second.image;
            panel.inputImage = second.inputImage;
        } else if ((panel.image = workingCopyOf(n))) {
            panel.inputImage = document->images[size_t(n)];
        }
    }
    cbl::MaskRenderer* renderer = panel.renderer;
    renderer->doc = document;
    const bool changed = renderer->image != panel.image;
    renderer->image = panel.image;
    renderer->imageIndex = n;
    if (changed)
        renderer->updateScrollBars();
    {
        QTableWidget* strip = panel.isLeft ? leftImgRow : rightImgRow;
        // Selecting the cell would otherwise run the strip's slot, which calls ChangeImage again.
        const QSignalBlocker block(strip);
        strip->setCurrentCell(n >= 0 && n < count ? 0 : -1, n >= 0 && n < count ? n : -1);
    }
    second.renderer->markerPos = {-10000.0, -10000.0};
    updateBrushSize();
    UpdateZoom();
}

// Sets one common scale for both panels. In fit mode it is the largest at which each image shown
// fits its viewport completely; otherwise it follows from zoomStep.
void MaskDialog::UpdateZoom()
{
    double m = 1.0;
    if (fitView) {
        fitButton->setChecked(true);
        double f = 100.0;
        const auto fit = [&f](const MaskPanel& p) {
            const QWidget* view = p.canvas->viewport();
            f = std::min({f, double(view->width()) / p.image->width, double(view->height()) / p.image->height});
        };
        if (leftSide.image)
            fit(leftSide);
        if (rightSide.image && rightShown())
            fit(rightSide);
        // Still at the starting value when no panel has an image to fit, so the view falls back to
        // 100%.
        if (f >= 100.0)
            f = 1.0;
        zoomStep = 29;
        // Finds the first step smaller than the fitted factor, so that the zoom buttons continue
        // from there. A 4000 x 3000 image in a 1200 x 900 viewport gives f = 0.3; step 17 is 1/3,
        // step 18 is 1/4, so zoomStep becomes 18 while the view itself stays at 30%.
        for (int u = 0; u <= 29; ++u) {
            if (magnification(u) < f) {
                zoomStep = u;
                break;
            }
        }
        m = f;
    } else {
        m = magnification(zoomStep);
        fitButton->setChecked(false);
    }
    // The renderers take the inverse of the magnification: a view at 25% has scale 4.
    leftSide.renderer->setScale(1.0 / m);
    rightSide.renderer->setScale(1.0 / m);
    zoomLabel->setText(objectText(QT_TRANSLATE_NOOP("QObject", "Ansicht: %d%%"), int(m * 100.0 + 0.5)));
    leftSide.renderer->updateScrollBars();
    rightSide.renderer->updateScrollBars();
}

void MaskDialog::repaintCanvases()
{
    leftImgPanel->viewport()->update();
    if (rightShown())
        rightImgPanel->viewport()->update();
}

void MaskDialog::fitOff()
{
    // setChecked does not emit clicked, so on_fitButton_clicked does not run; the flag is
    // therefore cleared here as well.
    fitButton->setChecked(false);
    fitView = false;
}

void MaskDialog::on_leftImgRow_currentCellChanged(int currentRow, int currentColumn, int previousRow,
                                                  int previousColumn)
{
    if (currentRow == previousRow && currentColumn == previousColumn)
        return;
    ChangeImage(leftImgRow->currentColumn(), leftSide);
    repaintCanvases();
}

void MaskDialog::on_rightImgRow_currentCellChanged(int currentRow, int currentColumn, int previousRow,
                                                   int previousColumn)
{
    if (currentRow == previousRow && currentColumn == previousColumn)
        return;
    const int column = rightImgRow->currentColumn();
    // Taking its first image gives the right panel half the width. The test must precede
    // ChangeImage, which sets rightSide.image.
    if (!rightSide.image && column >= 0) {
        const int t = leftPanel->width() + rightPanel->width();
        splitter->setSizes({t / 2, t - t / 2});
    }
    ChangeImage(column, rightSide);
    leftImgPanel->viewport()->update();
    rightImgPanel->viewport()->update();
}

void MaskDialog::on_colorMaskBox_currentIndexChanged(int index)
{
    static const int colours[] = {0xff00ff, 0xff0000, 0x00ff00, 0x0000ff};
    // An index outside the table, such as -1 for no selection, falls back to the first colour.
    const int colour = index >= 0 && index < 4 ? colours[index] : 0xff00ff;
    leftSide.renderer->maskColour = rightSide.renderer->maskColour = colour;
    repaintCanvases();
}

void MaskDialog::on_okButton_clicked() { accept(); }

void MaskDialog::on_cancelButton_clicked() { reject(); }

void MaskDialog::on_zoomInButton_clicked()
{
    fitOff();
    // The buttons stop at step 1, a magnification of 15; fitting a tiny image can still set step
    // 0.
    if (zoomStep >= 2)
        --zoomStep;
    UpdateZoom();
    repaintCanvases();
}

void MaskDialog::on_zoomOutButton_clicked()
{
    fitOff();
    // The last step reached is 30, a magnification of 1/16.
    if (zoomStep <= 29)
        ++zoomStep;
    UpdateZoom();
    repaintCanvases();
}

void MaskDialog::on_rSizeButton_clicked()
{
    fitOff();
    // Step 15 is magnification 1, one image pixel per screen pixel.
    zoomStep = 15;
    UpdateZoom();
    repaintCanvases();
}

void MaskDialog::on_fitButton_clicked()
{
    // Switching the fit off leaves zoomStep as the last fit set it, so the view drops to the next
    // smaller step, for example from 30% to 25%.
    fitView = fitButton->isChecked();
    UpdateZoom();
    repaintCanvases();
}

void MaskDialog::on_leftCopyButton_clicked() { copyMask(leftSide); }
void MaskDialog::on_leftPasteButton_clicked() { pasteMask(leftSide); }
void MaskDialog::on_leftLoadButton_clicked() { loadMask(leftSide); }
void MaskDialog::on_leftSaveButton_clicked() { saveMask(leftSide); }
void MaskDialog::on_leftFillButton_clicked() { fillMask(leftSide); }
void MaskDialog::on_leftDeleteButton_clicked() { deleteMask(leftSide); }
void MaskDialog::on_rightCopyButton_clicked() { copyMask(rightSide); }
void MaskDialog::on_rightPasteButton_clicked() { pasteMask(rightSide); }
void MaskDialog::on_rightLoadButton_clicked() { loadMask(rightSide); }
void MaskDialog::on_rightSaveButton_clicked() { saveMask(rightSide); }
void MaskDialog::on_rightFillButton_clicked() { fillMask(rightSide); }
void MaskDialog::on_rightDeleteButton_clicked() { deleteMask(rightSide); }

void MaskDialog::on_singleViewButton_clicked()
{
    rightPanel->hide();
    cbl::globalConfig.maskDualView = false;
    dualViewButton->setChecked(false);
}

void MaskDialog::on_dualViewButton_clicked()
{
    rightPanel->show();
    cbl::globalConfig.maskDualView = true;
    singleViewButton->setChecked(false);
}

void MaskDialog::on_splitter_splitterMoved(int, int) {}

void MaskDialog::on_brushSizeBar_valueChanged(int) { updateBrushSize(); }

void MaskDialog::on_brushShapeBox_currentIndexChanged(int index)
{
    leftSide.renderer->brush->setBrushType(index);
    rightSide.renderer->brush->setBrushType(index);
    repaintCanvases();
}

// Stores the check box state and brings the features' disabled marks in line with the masks. It
// asks about a new alignment only if marks were updated. It must run after the final masks are
// back in the document, since it reads image->mask.
void MaskDialog::settleControlPoints()
{
    const bool b = controlPointsBox->isChecked();
    cbl::globalConfig.stitch.maskControlPoints = b;
    if (document && document->options)
        document->options->maskControlPoints = b;
    if (!document)
        return;
    const auto mark = [this](size_t i, bool clear) {
        cbl::InputImage* image = document->images[i];
        if (image && image->fullImage)
            cbl::VXDetection::DHIPDetector::disableMaskedFeatures(image->features, image->mask.bitmap,
                                                                  image->fullImage->width, image->fullImage->height,
                                                                  clear);
    };
    const size_t n = document->images.size();
    const bool anyModified = std::find(modified.begin(), modified.end(), true) != modified.end();
    const bool matched = dynamic_cast<cbl::PanoramaMultiRow*>(document) && document->status
                         && document->status->stitchState > 2;
    // With the box on and a mask changed, only the changed images are marked, or all of them if
    // the box was just switched on. If image 2 of 5 was edited and the box was on before, only
    // that one is processed.
    if (matched && b && anyModified) {
        for (size_t i = 0; i < n; ++i)
            if (b != controlPointsBefore || (i < modified.size() && modified[i]))
                mark(i, false);
    } else if (b != controlPointsBefore) {
        // The box itself was switched: every image is marked when it is now on, and cleared when
        // it is now off.
        for (size_t i = 0; i < n; ++i)
            mark(i, !b);
    } else {
        return;
    }
    const QMessageBox::StandardButton answer = cbl::prompts::box(
        this, QMessageBox::Question, objectText(QT_TRANSLATE_NOOP("QObject", "Hinweis")),
        objectText(QT_TRANSLATE_NOOP("QObject", "Die Änderung der Maskierung kann die Verteilung von Kontrollpunkten ändern. Panorama neu "
                   "ausrichten?")),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes && realign)
        realign();
}

// Finishes the session once. The order matters: write back the current masks, undo them unless
// accepted, then settle the control points from what remains. Closing by the window frame leaves
// the result at Rejected, so it discards the edits like Cancel.
void MaskDialog::closeEvent(QCloseEvent* event)
{
    // A further close event, for instance from the close() in done(), must not repeat the
    // restoring or the question.
    if (closed_) {
        event->accept();
        return;
    }
    closed_ = true;
    // With no names left, ChangeImage skips rebuilding the thumbnails while it writes the last
    // masks back.
    names.clear();
    ChangeImage(-1, leftSide);
    ChangeImage(-1, rightSide);
    // Only OK keeps the edits: otherwise every image gets back the mask it came with.
    if (result() != QDialog::Accepted && document) {
        for (size_t i = 0; i < backups.size() && i < document->images.size(); ++i) {
            MaskBackup& backup = backups[i];
            cbl::InputImage* image = document->images[i];
            if (!backup.saved || !image)
                continue;
            // Frees the mask written during this session before the original one returns.
            // release() hands ownership back to the image, so clearing backups later does not
            // delete it.
            delete image->mask.bitmap;
            image->mask.bitmap = backup.mask.release();
            backup.saved = false;
            // With the flags cleared, settleControlPoints does not treat the discarded edits as
            // changes.
            if (i < modified.size())
                modified[i] = false;
        }
    }
    settleControlPoints();
    // After OK this frees the original masks, which the edited ones have replaced.
    backups.clear();
    cbl::globalConfig.maskColorIdx = colorMaskBox->currentIndex();
    cbl::globalConfig.maskBrushSize = brushSizeBar->value();
    cbl::globalConfig.maskBrushShape = brushShapeBox->currentIndex();
    event->accept();
}

// QDialog::done stores the result first, because closeEvent reads it to decide whether the masks
// are kept.
void MaskDialog::done(int result)
{
    QDialog::done(result);
    close();
}

// Draws the thumbnail with the image number at the top left and a star at the top right if there
// is a mask. The new item belongs to no table yet; the caller hands it over with setItem.
QTableWidgetItem* MaskDialog::createThumbItem(cbl::PanoImage* image, const QString& name, QTableWidget* table,
                                              int number, bool hasMask)
{
    const QSize size = table ? table->iconSize() : QSize(80, 76);
    const int w = std::max(1, size.width()), h = std::max(1, size.height());
    QImage picture(w, h, QImage::Format_ARGB32);
    createThumbImage(document ? document->colorManagement : nullptr, image, picture, 0xff303030u);
    // The text area starts where a square of the icon's height, aligned to the right, would begin:
    // 4 pixels in for 80 x 76.
    const int off = std::max(0, w - h);
    QPainter painter(&picture);
    painter.setFont(thumbFont);
    // The number is drawn five times: four copies shifted by one pixel form a grey and black edge,
    // and the white one comes last so that it lies on top and stays readable on any picture.
    const struct {
        int dx, dy;
        QColor colour;
    } layers[] = {{-1, 0, QColor(0x90, 0x90, 0x90)},
                  {0, -1, QColor(0x90, 0x90, 0x90)},
                  {0, 1, QColor(0x60, 0x60, 0x60)},
                  {1, 0, QColor(Qt::black)},
                  {0, 0, QColor(Qt::white)}};
    for (const auto& layer : layers) {
        painter.setPen(layer.colour);
        painter.drawText(QRect(QPoint(off + 1 + layer.dx, 1 + layer.dy), QPoint(w - 1 + layer.dx, h - 1 + layer.dy)),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::number(number));
        if (hasMask)
            painter.drawText(
                QRect(QPoint(off + 1 + layer.dx, 1 + layer.dy), QPoint(w - 2 + layer.dx, h - 2 + layer.dy)),
                Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap, QStringLiteral("*"));
    }
    painter.end();
    auto* item = new QTableWidgetItem(QIcon(QPixmap::fromImage(picture)), QString());
    item->setToolTip(name);
    return item;
}
