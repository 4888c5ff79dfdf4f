/*
 * Edits the RAW decoding settings and shows one file decoded with them. Showing the dialog decodes
 * the file, loads the controls from the global settings and fits the image; the preview button
 * goes the other way, from controls to settings, and decodes again. The zoom actions, the wheel
 * and the drag in the event filter only change zoom or the scroll bars and ask for a repaint.
 * renderCanvas() then maps canvas pixels back to image pixels from those two values. A null
 * previewImage means there is nothing to show, and the methods that use the image test for it.
 */
#include "app/dialogs/raw_settings_dialog.h"

#include "app/shell/hidpi_tools.h"
#include "common/placeholders.h"
#include "app/shell/progress.h"
#include "engine/document/editor_colors.h"
#include "engine/document/global_config.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/formats/io_progress.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <new>

bool no_modify = false;

namespace {

// An icon of the desktop theme wins; the built-in picture of the same name is used when the theme
// has none.
QIcon themedIcon(const char* name)
{
    return QIcon::fromTheme(QLatin1String(name),
                            QIcon(QStringLiteral(":/icons/icons/VexoIcons/png/") + QLatin1String(name) + ".png"));
}

// The largest 1/2, 1/4, ... not above z (for z < 1).
double halvingNotAbove(double z)
{
    // For z = 0.3 the step goes 0.5, 0.25 and stops. The lower bound ends the loop for a zero or
    // negative z, which fit() can produce in a view less than three pixels wide or high.
    double step = 0.5;
    while (step > z && step > 1e-9)
        step /= 2.0;
    return step;
}

// The zoom snapped to a power of two before a step in from fit mode.
double snapForZoomIn(double z)
{
    // The caller doubles the result, so a fitted 0.3 snaps to 0.25 and becomes 0.5, and a fitted
    // 3.0 snaps to 2 and becomes 4.
    if (z < 1.0)
        return halvingNotAbove(z);
    double p = 1.0;
    while (p * 2.0 < z)
        p *= 2.0;
    return p;
}

// The counterpart for a step out, which the caller halves: 0.3 snaps up to 0.5 and becomes 0.25,
// and 3.0 snaps up to 4 and becomes 2.
double snapForZoomOut(double z)
{
    if (z < 1.0)
        return 2.0 * halvingNotAbove(z);
    double p = 1.0;
    while (p < z)
        p *= 2.0;
    return p;
}

// Inverse of indexOfColorProfile(): indexes 0, 1, 2 stand for the stored values 1, 2, 4. Any other
// index gives 1, and any other stored value shows the first entry, so the two must be changed
// together.
int colorProfileOfIndex(int index)
{
    switch (index) {
    case 1: return 2;
    case 2: return 4;
    default: return 1;
    }
}

int indexOfColorProfile(int profile)
{
    return profile == 4 ? 2 : profile == 2 ? 1 : 0;
}

// Slider positions are hundredths; rounded, so that 0.57 stays 57 on every way through.
int sliderOf(double brightness)
{
    return static_cast<int>(std::lround(brightness * 100.0));
}

} // namespace

RawSettingsDialog::RawSettingsDialog(QWidget* parent, std::wstring file) : QDialog(parent), fileName(std::move(file))
{
    setupUi(this);
    depthBox->addItem(tr("16 Bit/Kanal"));
    depthBox->addItem(tr("8 Bit/Kanal"));
    buildToolBar();
    // Checked before the first show, because showEvent() tests it to decide on fitting.
    // setChecked() does not emit triggered, so no slot runs here.
    fitAction->setChecked(true);

    displayCms = new cbl::ColorManagement; // monitor profile, or sRGB without one
    displayCms->setMemoryInputProfile(nullptr, 0);
    displayCms->initTransform();

    // The view calls back into this dialog through the host pointer, and the filter on its
    // viewport handles mouse, wheel and resize; the destructor undoes both.
    preview->host = this;
    preview->viewport()->installEventFilter(this);

    QFont big = label->font();
    big.setPointSize(15);
    label->setFont(big);
    dpiScale(this, false);
}

RawSettingsDialog::~RawSettingsDialog()
{
    // The child widgets are destroyed later, by the base class. Unhooked first, they cannot call
    // back into a dialog whose own part is already gone.
    preview->viewport()->removeEventFilter(this);
    preview->host = nullptr;
    deletePreview();
    delete displayCms;
}

void RawSettingsDialog::buildToolBar()
{
    auto* frame = new QMainWindow(tbWidget);
    frame->setWindowFlags(Qt::Widget); // the constructor makes it a window of its own
    frame->setMinimumSize(300, 34);
    // A main window's default context menu would let the user hide the tool bar.
    frame->setContextMenuPolicy(Qt::NoContextMenu);
    auto* bar = new QToolBar(frame);
    bar->setMinimumWidth(300);
    bar->setIconSize(QSize(16, 16));
    bar->setStyleSheet(QStringLiteral("QToolBar QToolButton{ padding-left: 5; padding-right: 5; padding-top: 5; "
                                      "padding-bottom: 5;   }"));
    bar->setFloatable(false);
    bar->setMovable(false);
    frame->addToolBar(bar);

    fitAction = bar->addAction(themedIcon("fit_to_size"), QString());
    fitAction->setCheckable(true);
    rSizeAction = bar->addAction(themedIcon("zoom11"), QString());
    zoomInAction = bar->addAction(themedIcon("zoomin"), QString());
    zoomOutAction = bar->addAction(themedIcon("zoomout"), QString());
    zoomLabel = new QLabel(tr(" Ansicht: 100%"), bar);
    zoomLabel->setMargin(8);
    bar->addWidget(zoomLabel);
    bar->setVisible(true);
    // The actions are connected through triggered, not toggled, so that the setChecked() calls in
    // the zoom slots do not run fitAction_triggered().
    connect(fitAction, &QAction::triggered, this, &RawSettingsDialog::fitAction_triggered);
    connect(rSizeAction, &QAction::triggered, this, &RawSettingsDialog::rSizeAction_triggered);
    connect(zoomInAction, &QAction::triggered, this, &RawSettingsDialog::zoomInAction_triggered);
    connect(zoomOutAction, &QAction::triggered, this, &RawSettingsDialog::zoomOutAction_triggered);
}

void RawSettingsDialog::deletePreview()
{
    delete previewImage;
    previewImage = nullptr;
}

// Decodes in two stages: loadImage() is handed reader.options, and the pixels are read only if the
// size there is positive. The old preview goes first, so that two decoded images never occupy
// memory together. The wait cursor and the progress display are taken down on the failing ways as
// well.
void RawSettingsDialog::OpenPreview()
{
    deletePreview();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Progress::Show(0, this);
    IOProgress::totalWork = 1.0f;
    IOProgress::done = 0.0f;
    cbl::ImageReader reader;
    reader.fileName = fileName;
    if (Formats && Formats->loadImage(fileName, nullptr, nullptr, nullptr, &reader.options, nullptr, nullptr, true, 0,
                                      nullptr, false)
        && reader.options.width > 0 && reader.options.height > 0) {
        try {
            previewImage = new cbl::PanoImage(reader); // 8-bit RGBA: renderCanvas copies its words
            cbl::ColorProfile profile;
            if (previewImage->readFromFile(nullptr, &profile, false)) {
                // The display transform now starts from the profile read with this file, and has
                // to be built anew for that.
                displayCms->setMemoryInputProfile(profile.data, profile.length);
                displayCms->initTransform();
            } else {
                deletePreview();
            }
        } catch (const std::bad_alloc&) {
            // Reached with a null pointer when the construction failed, or with a half-read image
            // when reading ran out of memory; deletePreview() copes with both.
            deletePreview();
        }
    }
    Progress::Close();
    QApplication::restoreOverrideCursor();
}

void RawSettingsDialog::controlsFromSettings()
{
    const cbl::StitchSettings& s = cbl::globalConfig.stitch;
    depthBox->setCurrentIndex(s.raw16Bit != 0 ? 0 : 1);
    cameraWBBox->setChecked(s.rawCameraWB != 0);
    autoWBBox->setChecked(s.rawAutoWB != 0);
    // A moved slider fills the number field through its slot.
    brightBar->setValue(sliderOf(s.rawBrightness));
    brightEdit->setValue(brightBar->value() / 100.0); // also when the slider did not move
    colorModeBox->setCurrentIndex(indexOfColorProfile(s.rawColorProfile));
}

void RawSettingsDialog::settingsFromControls()
{
    cbl::StitchSettings& s = cbl::globalConfig.stitch;
    s.raw16Bit = depthBox->currentIndex() == 0 ? 1 : 0;
    s.rawCameraWB = cameraWBBox->isChecked() ? 1 : 0;
    s.rawAutoWB = autoWBBox->isChecked() ? 1 : 0;
    // Taken from the slider, so the stored brightness is a whole number of hundredths.
    s.rawBrightness = static_cast<float>(brightBar->value()) / 100.0f;
    s.rawColorProfile = colorProfileOfIndex(colorModeBox->currentIndex());
    s.rawOptionsSet = 1;
}

// The first decoding uses the settings as stored, before the controls are loaded from them.
// Fitting comes after OpenPreview(), as it needs the size of the image.
void RawSettingsDialog::showEvent(QShowEvent* event)
{
    OpenPreview();
    controlsFromSettings();
    colorModeBox->setVisible(cbl::ColorManagement::cmsEnabled);
    colorModeLabel->setVisible(cbl::ColorManagement::cmsEnabled);
    if (fitAction->isChecked() && previewImage) {
        fit();
        updateScrollBars();
        preview->viewport()->update();
    }
    updateScrollBars();
    QDialog::showEvent(event);
}

// Left empty, so QDialog's own handler, which calls reject(), does not run; the event stays
// accepted and the window hides.
void RawSettingsDialog::closeEvent(QCloseEvent*) {}

void RawSettingsDialog::redraw()
{
    updateScrollBars();
    preview->viewport()->update();
}

// The smaller ratio makes both sides fit, and the two pixels taken off leave room for the black
// frame. A 4000 x 3000 image in an 802 x 452 view gives min(0.2, 0.15) = 0.15, drawn as 600 x 450.
void RawSettingsDialog::fit()
{
    if (!previewImage)
        return;
    const QSize view = preview->viewport()->size();
    zoom = std::min(double(view.width() - 2) / previewImage->width, double(view.height() - 2) / previewImage->height);
}

void RawSettingsDialog::on_previewButton_clicked()
{
    deletePreview();
    // Must come before OpenPreview(), which decodes with the global settings and does not look at
    // the controls.
    settingsFromControls();
    OpenPreview();
    preview->viewport()->update();
}

void RawSettingsDialog::on_okButton_clicked()
{
    settingsFromControls();
    accept();
}

// Resets controls and global settings together, without waiting for OK. The preview keeps its old
// decoding until the preview button is pressed.
void RawSettingsDialog::on_resetButton_clicked()
{
    brightBar->setValue(100);
    brightEdit->setValue(1.0);
    cameraWBBox->setChecked(true);
    autoWBBox->setChecked(true);
    depthBox->setCurrentIndex(0);
    colorModeBox->setCurrentIndex(0);
    cbl::StitchSettings& s = cbl::globalConfig.stitch;
    s.raw16Bit = s.rawCameraWB = s.rawAutoWB = 1;
    s.rawBrightness = 1.0f;
    s.rawColorProfile = s.rawOptionsSet = 1;
}

void RawSettingsDialog::on_brightBar_valueChanged(int value)
{
    if (!no_modify)
        brightEdit->setValue(value / 100.0);
}

void RawSettingsDialog::on_brightEdit_valueChanged(double value)
{
    // While the flag is set, the slider's slot does not write back. Otherwise a typed value
    // between two slider steps would be replaced by the rounded one.
    no_modify = true;
    brightBar->setValue(sliderOf(value));
    no_modify = false;
}

void RawSettingsDialog::rSizeAction_triggered()
{
    // With the fit action still checked, the next resize would replace this zoom.
    fitAction->setChecked(false);
    zoom = 1.0;
    redraw();
}

void RawSettingsDialog::zoomInAction_triggered()
{
    double z = zoom;
    if (fitAction->isChecked())
        z = snapForZoomIn(z);
    fitAction->setChecked(false);
    // Doubling stops above 10: from 1 the steps are 2, 4, 8 and 16, and 16 stays.
    if (z < 10.0)
        z *= 2.0;
    zoom = z;
    redraw();
}

void RawSettingsDialog::zoomOutAction_triggered()
{
    double z = zoom;
    if (fitAction->isChecked())
        z = snapForZoomOut(z);
    fitAction->setChecked(false);
    // Halving stops at 0.1 or below: from 1 the steps end with 0.125 and 0.0625.
    if (z > 0.1)
        z /= 2.0;
    zoom = z;
    redraw();
}

void RawSettingsDialog::fitAction_triggered()
{
    // Unchecking the action keeps the present zoom; it just stops following the size of the view.
    if (fitAction->isChecked() && previewImage) {
        fit();
        redraw();
    }
}

bool RawSettingsDialog::eventFilter(QObject* object, QEvent* event)
{
    QWidget* view = preview->viewport();
    if (object != view)
        return QDialog::eventFilter(object, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            lastMouseX = e->pos().x();
            lastMouseY = e->pos().y();
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        lastMouseX = lastMouseY = kNoPosition;
        return false;
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        view->setCursor(Qt::PointingHandCursor);
        if (e->buttons() & Qt::LeftButton) {
            const int x = e->pos().x(), y = e->pos().y();
            // Without a recorded press there is no distance to scroll by.
            if (lastMouseX != kNoPosition && lastMouseY != kNoPosition) {
                // The image follows the mouse: pressed at 100 with the bar at 40, a move to 90
                // sets the bar to 50. The position is recorded anew below, so that the next move
                // scrolls by its own distance alone.
                preview->horizontalScrollBar()->setValue(lastMouseX + preview->horizontalScrollBar()->value() - x);
                preview->verticalScrollBar()->setValue(lastMouseY + preview->verticalScrollBar()->value() - y);
                view->update();
            }
            lastMouseX = x;
            lastMouseY = y;
        }
        return false;
    }
    case QEvent::Resize:
        if (fitAction->isChecked() && previewImage) {
            fit();
            updateScrollBars();
        }
        view->update();
        return false;
    case QEvent::Wheel: {
        auto* e = static_cast<QWheelEvent*>(event);
        if (e->buttons() & Qt::LeftButton)
            return true;
        // Fine-grained wheels report small angles, which are added up: eight events of 15 make one
        // zoom step. What exceeds 120 is dropped at the step, not carried over.
        wheelDelta += e->angleDelta().y();
        if (wheelDelta >= 120) {
            wheelDelta = 0;
            zoomInAction_triggered();
        } else if (wheelDelta <= -120) {
            wheelDelta = 0;
            zoomOutAction_triggered();
        }
        // Consumed, so that the view does not scroll as well.
        return true;
    }
    default:
        return QDialog::eventFilter(object, event);
    }
}

void RawSettingsDialog::updateScrollBars()
{
    const QString source = QStringLiteral(" Ansicht: %.2f%%");
    zoomLabel->setText(cbl::fillPlaceholders(tr(" Ansicht: %.2f%%"), source, zoom * 100.0));
    const int iw = previewImage ? previewImage->width : 1;
    const int ih = previewImage ? previewImage->height : 1;
    const QSize view = preview->viewport()->size();
    QScrollBar* h = preview->horizontalScrollBar();
    QScrollBar* v = preview->verticalScrollBar();
    // The range is the part of the scaled image that does not fit: 4000 pixels at zoom 0.5 in a
    // view of 802 leave 1198. It is 0 when the image fits, and with no image a size of 1 x 1 is
    // assumed.
    h->setRange(0, std::max(0, int(iw * zoom) - view.width()));
    h->setPageStep(view.width());
    v->setRange(0, std::max(0, int(ih * zoom) - view.height()));
    v->setPageStep(view.height());
}

// Fills the whole canvas by nearest-pixel lookup and ignores the dirty rectangle. The canvas must
// have 32-bit pixels, since its rows are written as uint32_t.
void RawSettingsDialog::renderCanvas(QImage& canvas, const QRect&)
{
    const bool shown = previewImage != nullptr;
    const int iw = shown ? previewImage->width : 1;
    const int ih = shown ? previewImage->height : 1;
    const int sw = std::max(1, int(iw * zoom));
    const int sh = std::max(1, int(ih * zoom));
    const QSize view = preview->viewport()->size();
    // A smaller image is centred, a larger one shifted by the scroll bar. With 600 scaled pixels
    // in a view of 800, ox is 100, and canvas column 300 at zoom 0.5 reads image column (300 -
    // 100) / 0.5 = 400.
    const int ox = sw < view.width() ? (view.width() - sw) / 2 : -preview->horizontalScrollBar()->value();
    const int oy = sh < view.height() ? (view.height() - sh) / 2 : -preview->verticalScrollBar()->value();
    const uint32_t background = cbl::EditorColors::editor_background;
    const int width = canvas.width();
    auto source = [this](int at, int offset) { return static_cast<int>((at - offset) / zoom); };
    // Black where the neighbour on one side falls inside the image: the one-pixel frame.
    auto frameColumn = [&](int x) {
        const int right = source(x + 1, ox), left = source(x - 1, ox);
        return (right >= 0 && right < iw) || (left > 0 && left < iw);
    };
    for (int y = 0; y < canvas.height(); ++y) {
        auto* out = reinterpret_cast<uint32_t*>(canvas.scanLine(y));
        const int r = source(y, oy);
        if (r >= 0 && r < ih && shown) {
            const uint32_t* in = previewImage->row<uint32_t>(r);
            for (int x = 0; x < width; ++x) {
                const int c = source(x, ox);
                out[x] = c >= 0 && c < iw ? in[c] : frameColumn(x) ? 0u : background;
            }
            continue;
        }
        // A row outside the image turns black where it touches the image's edge. Columns within
        // the image also pass frameColumn(), which closes the frame above and below.
        const int below = source(y + 1, oy), above = source(y - 1, oy);
        if ((below >= 0 && below < ih) || (above > 0 && above < ih)) {
            for (int x = 0; x < width; ++x)
                out[x] = frameColumn(x) ? 0u : background;
        } else {
            std::fill(out, out + width, background);
        }
    }
    // Runs last and over the whole canvas, so the frame and the background are converted along
    // with the image.
    if (shown && displayCms)
        cbl::ColorManagement::applyDisplayTransform(displayCms->displayTransform, &canvas, 0, 0, width,
                                                    canvas.height(), true);
}
