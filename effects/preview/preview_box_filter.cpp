/*
 * Paints the unaltered image on the GUI thread and steers the worker that renders the image with
 * the effect applied. The views' events reach eventFilter, which turns drags and wheel turns into
 * changes of the offsets and the slider; the offsets are in view pixels at the current scale.
 * Those values go to the worker as a copy, guarded by passLock, that publishPassState fills before
 * a render request and takePassState reads and clamps. syncAfterOffsets fetches the clamped
 * offsets back, so it has to run before code that builds on the old after offset.
 */
#include "effects/preview/preview_box_filter.h"

#include "common/talloc.h"
#include "common/widgets/callback_preview.h"
#include "effects/preview/after_rows.h"
#include "effects/preview/preview_zoom.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QWheelEvent>

#include <cstdlib>
#include <cstring>
#include <new>
#include <tuple>

int PreviewBoxFilter::Mode = 0;

namespace {

// The hourglass is shown disabled (it is no button) but must not look greyed out.
QIcon sameWhenDisabled(const QIcon& source)
{
    QIcon icon;
    // Pixmaps are registered for the disabled mode too, because Qt otherwise derives a greyed one
    // from the normal pixmap.
    for (const QSize& size : source.availableSizes(QIcon::Normal, QIcon::Off)) {
        const QPixmap pixmap = source.pixmap(size, QIcon::Normal, QIcon::Off);
        icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
        icon.addPixmap(pixmap, QIcon::Disabled, QIcon::Off);
        icon.addPixmap(pixmap, QIcon::Disabled, QIcon::On);
    }
    return icon;
}

// One view row of the before view: source columns from column offset cx at scale delta.
void beforeRow(unsigned char* out, int width, const unsigned char* src, bool is16, int imageW, int64_t cx, int delta,
               int y)
{
    // acc is the fixed-point distance from the first column, kept apart from cx so that both are
    // floored separately, as in sourceOf. At delta 2048 the columns go cx, cx, cx + 1, cx + 1, so
    // a source pixel fills two view pixels.
    int64_t acc = 0;
    for (int x = 0; x < width; ++x, acc += delta) {
        const int64_t c = cx + (acc >> 12);
        unsigned char* d = out + 4 * x;
        if (!src || c < 0 || c >= imageW) {
            d[0] = d[1] = d[2] = fx::zoom::checker(x, y);
        } else if (is16) {
            const auto* p = reinterpret_cast<const uint16_t*>(src) + 4 * c;
            d[0] = uint8_t(p[0] >> 8);
            d[1] = uint8_t(p[1] >> 8);
            d[2] = uint8_t(p[2] >> 8);
        } else {
            const unsigned char* p = src + 4 * c;
            d[0] = p[0];
            d[1] = p[1];
            d[2] = p[2];
        }
        d[3] = 255;
    }
}

} // namespace

PreviewBoxFilter::PreviewBoxFilter(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    beforeImage = QImage(1, 1, QImage::Format_RGB32);
    before->setAttribute(Qt::WA_MouseTracking);
    after->setAttribute(Qt::WA_MouseTracking);
    // The box is registered before the row function is set, so a call of that function finds the
    // box to serve.
    fx::registerPreviewBox(this, after);
    after->lineCallback = fx::AfterCallback;
    before->installEventFilter(this);
    after->installEventFilter(this);
    waitIconAction->setIcon(sameWhenDisabled(waitIconAction->icon()));
    buildToolBar();
    connect(after, &CallbackPreview::rendered, this, &PreviewBoxFilter::afterRendered);
    initialZoom = fx::zoom::kSliderOneToOne;
    // This does reach on_zoomBar_valueChanged, which returns at once because there is no record
    // yet.
    zoomBar->setValue(initialZoom);
    lastZoom = initialZoom;
    updatingZoom = false;
    // setChecked emits toggled but not triggered, so the mode slots do not run here.
    if (Mode != 0)
        singlePrevAction->setChecked(true);
    else
        doublePrevAction->setChecked(true);
    publishPassState();
}

PreviewBoxFilter::~PreviewBoxFilter()
{
    // Stopped first, because unregisterPreviewBox releases the line buffers that the row function
    // works with. The views themselves are children and live on until ~QWidget deletes them.
    after->Stop();
    before->removeEventFilter(this);
    after->removeEventFilter(this);
    fx::unregisterPreviewBox(this);
}

void PreviewBoxFilter::buildToolBar()
{
    toolHost = new QMainWindow(bottomWidget, Qt::WindowFlags());
    // A main window is always made a window of its own; this one lives inside the box.
    toolHost->setWindowFlags(Qt::WindowFlags());
    toolHost->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    toolHost->setMinimumHeight(34);
    toolHost->setContextMenuPolicy(Qt::NoContextMenu);
    auto* bar = new QToolBar(toolHost);
    bar->setFloatable(false);
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(16, 16));
    bar->setStyleSheet(QStringLiteral("QToolBar QToolButton{ padding-bottom: 3; padding-top: 3;  }"));
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(bottomWidget);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolHost);
    // The tool bar shows icons only; the tool tips stay.
    for (QAction* a :
         {zoomInAction, zoomOutAction, zoomAllAction, zoom11Action, singlePrevAction, doublePrevAction, waitIconAction}) {
        // These texts were set by retranslateUi, so this has to come after setupUi, and a later
        // retranslateUi would bring them back.
        a->setText(QString());
        a->setIconText(QString());
    }
    bar->addAction(singlePrevAction);
    bar->addAction(doublePrevAction);
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    bar->addWidget(spacer);
    bar->addAction(waitIconAction);
    bar->addAction(zoomAllAction);
    bar->addAction(zoom11Action);
    bar->addAction(zoomInAction);
    bar->addAction(zoomOutAction);
    toolHost->addToolBar(bar);
}

void PreviewBoxFilter::setPic(_EffectRecord* record, EffectFunction effect)
{
    // takePassState reads effectRecord on the worker, and it is replaced here without passLock, so
    // the after view is stopped first. Restarting it is left to Start.
    after->Stop();
    effectRecord = record;
    effectFunction = effect;
    beforeOffsetX = beforeOffsetY = afterOffsetX = afterOffsetY = 0;
    setSliderQuietly(initialZoom);
    lastZoom = initialZoom;
    UpdateZoomValue();
    if (record) {
        // Centred for 1:1, the scale of initialZoom: an image 1000 wide in a view 300 wide starts
        // at offset 350, one narrower than the view at a negative offset.
        beforeOffsetX = (record->width - before->width()) / 2;
        beforeOffsetY = (record->height - before->height()) / 2;
        afterOffsetX = (record->width - after->width()) / 2;
        afterOffsetY = (record->height - after->height()) / 2;
    }
    lastZoom = zoomBar->value();
    setSliderQuietly(initialZoom);
    showMode();
    publishPassState();
    if (record)
        repaintViews();
}

void PreviewBoxFilter::Start()
{
    publishPassState();
    after->Start();
}

void PreviewBoxFilter::Stop()
{
    after->Stop();
}

void PreviewBoxFilter::UpdateBoxes()
{
    if (effectRecord)
        repaintViews();
}

void PreviewBoxFilter::UpdateResult()
{
    ++resultRequests;
    requestAfter();
}

void PreviewBoxFilter::AfterPaint()
{
    requestAfter();
}

void PreviewBoxFilter::FormUpdate()
{
    if (Mode == 1)
        leftWidget->hide();
    else if (Mode == 0)
        leftWidget->show();
}

int PreviewBoxFilter::getDelta(int v) const
{
    if (!after || !effectRecord)
        return fx::zoom::kOneToOne;
    // While the fit action is checked, v is ignored; a negative v asks for the fit scale whether
    // it is checked or not. Both views use the after view's size here, so they keep one scale.
    if (v < 0 || zoomAllAction->isChecked())
        return fx::zoom::fitScale(effectRecord->width, effectRecord->height, after->width(), after->height());
    return fx::zoom::step(v);
}

PreviewBoxFilter::PassState PreviewBoxFilter::takePassState(int viewW, int viewH)
{
    std::lock_guard<std::mutex> lock(passLock);
    if (effectRecord) {
        // Uses the published delta and the caller's view size, so the worker touches no widget
        // here.
        pass.offsetX = fx::zoom::clampOffset(pass.offsetX, effectRecord->width, viewW, pass.delta);
        pass.offsetY = fx::zoom::clampOffset(pass.offsetY, effectRecord->height, viewH, pass.delta);
    }
    pass.clamped = true;
    return pass;
}

void PreviewBoxFilter::publishPassState()
{
    std::lock_guard<std::mutex> lock(passLock);
    pass.delta = getDelta(zoomBar->value());
    pass.offsetX = afterOffsetX;
    pass.offsetY = afterOffsetY;
    // The GUI thread's offsets replace the worker's here. A clamp not fetched yet is lost, but the
    // next pass clamps again.
    pass.clamped = false;
    afterVisible = after->isVisible();
}

void PreviewBoxFilter::syncAfterOffsets()
{
    std::lock_guard<std::mutex> lock(passLock);
    if (!pass.clamped)
        return;
    afterOffsetX = pass.offsetX;
    afterOffsetY = pass.offsetY;
}

void PreviewBoxFilter::requestAfter()
{
    publishPassState();
    after->Render();
}

void PreviewBoxFilter::repaintViews()
{
    if (Mode == 0)
        before->update();
    requestAfter();
}

void PreviewBoxFilter::showMode()
{
    leftWidget->setVisible(Mode != 1);
}

void PreviewBoxFilter::setSliderQuietly(int value)
{
    // Makes on_zoomBar_valueChanged return early; otherwise it would uncheck the fit action and
    // recentre the views.
    updatingZoom = true;
    zoomBar->setValue(value);
    updatingZoom = false;
}

void PreviewBoxFilter::UpdateZoomValue()
{
    const int v = zoomBar->value();
    zoomValue->setText(fx::zoom::label(zoomAllAction->isChecked(), getDelta(v), v));
}

void PreviewBoxFilter::ZoomBar2ZoomAll()
{
    // -1 asks for the fit scale. The slider goes to the first step that is not finer, or to 29 if
    // there is none below it: a fit of 1:3.5 puts it at 1:4, while the checked fit action keeps
    // the exact scale in force.
    const int v = fx::zoom::sliderForFit(getDelta(-1));
    lastZoom = zoomBar->value();
    setSliderQuietly(v);
    UpdateZoomValue();
}

void PreviewBoxFilter::ReCenter(int from, int to)
{
    const int f = fx::zoom::step(from), t = fx::zoom::step(to);
    afterOffsetX = fx::zoom::reCenter(afterOffsetX, after->width() / 2, f, t);
    afterOffsetY = fx::zoom::reCenter(afterOffsetY, after->height() / 2, f, t);
    beforeOffsetX = fx::zoom::reCenter(beforeOffsetX, before->width() / 2, f, t);
    beforeOffsetY = fx::zoom::reCenter(beforeOffsetY, before->height() / 2, f, t);
}

void PreviewBoxFilter::on_zoomBar_valueChanged(int value)
{
    if (updatingZoom || !effectRecord)
        return;
    zoomAllAction->setChecked(false);
    syncAfterOffsets();
    ReCenter(lastZoom, value);
    lastZoom = value;
    repaintViews();
    UpdateZoomValue();
}

void PreviewBoxFilter::on_zoomInAction_triggered()
{
    if (!effectRecord)
        return;
    zoomAllAction->setChecked(false);
    const int v = zoomBar->value();
    if (v == 0)
        return;
    // setValue runs on_zoomBar_valueChanged before it returns, which recentres and sets lastZoom.
    zoomBar->setValue(v - 1);
    // Once more from the new value to itself: each centre moves to the start of its pixel.
    syncAfterOffsets();
    // At 16:1 a centre at view pixel 25 lies in source pixel 1 and moves to 16.
    ReCenter(lastZoom, zoomBar->value());
    lastZoom = zoomBar->value();
    repaintViews();
    UpdateZoomValue();
}

void PreviewBoxFilter::on_zoomOutAction_triggered()
{
    if (!effectRecord)
        return;
    zoomAllAction->setChecked(false);
    const int v = zoomBar->value();
    if (v == fx::zoom::kSliderMax)
        return;
    zoomBar->setValue(v + 1);
    syncAfterOffsets();
    ReCenter(lastZoom, zoomBar->value());
    lastZoom = zoomBar->value();
    repaintViews();
    UpdateZoomValue();
}

void PreviewBoxFilter::on_zoom11Action_triggered()
{
    if (!effectRecord)
        return;
    zoomAllAction->setChecked(false);
    // If the slider is already at 15, as after fitting an image smaller than the view, setValue
    // emits nothing, so the steps below do the repaint and the label.
    zoomBar->setValue(fx::zoom::kSliderOneToOne);
    syncAfterOffsets();
    ReCenter(lastZoom, zoomBar->value());
    lastZoom = zoomBar->value();
    repaintViews();
    UpdateZoomValue();
}

void PreviewBoxFilter::on_zoomAllAction_triggered()
{
    if (!effectRecord)
        return;
    showMode();
    // Zero is only a start: painting and the next pass clamp it, which centres an axis where the
    // fitted image is shorter than the view.
    beforeOffsetX = beforeOffsetY = afterOffsetX = afterOffsetY = 0;
    ZoomBar2ZoomAll();
    repaintViews();
}

void PreviewBoxFilter::on_singlePrevAction_triggered()
{
    if (!effectRecord)
        return;
    // A click toggles the action before triggered arrives, so its check state is the new mode.
    Mode = singlePrevAction->isChecked() ? 1 : 0;
    showMode();
    const int s = fx::zoom::step(zoomBar->value());
    for (auto [view, ox, oy] : {std::tuple<QWidget*, int*, int*>{before, &beforeOffsetX, &beforeOffsetY},
                                {after, &afterOffsetX, &afterOffsetY}}) {
        *ox = fx::zoom::centred(effectRecord->width, view->width(), s);
        *oy = fx::zoom::centred(effectRecord->height, view->height(), s);
    }
    repaintViews();
    // Keeps the two actions opposite; setChecked does not emit triggered, so this does not call
    // back.
    doublePrevAction->setChecked(!singlePrevAction->isChecked());
}

void PreviewBoxFilter::on_doublePrevAction_triggered()
{
    if (!effectRecord)
        return;
    // A click on the double action while it is checked unchecks it, and so switches to single
    // mode.
    singlePrevAction->setChecked(!doublePrevAction->isChecked());
    on_singlePrevAction_triggered();
}

void PreviewBoxFilter::afterRendered()
{
    waitIconAction->setVisible(false);
}

void PreviewBoxFilter::beforeMouseMove(QMouseEvent* event)
{
    before->setCursor(Qt::PointingHandCursor);
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint p = event->pos();
    // INT_MAX marks that no drag is under way: the first move only notes its start, and a button
    // release sets the mark again.
    if (beforeDragX == INT_MAX) {
        beforeDragX = p.x();
        beforeDragY = p.y();
        return;
    }
    // Moving 10 pixels to the right lowers the offset by 10, so the image follows the pointer.
    // Offsets are in view pixels, so no scale is needed.
    beforeOffsetX += beforeDragX - p.x();
    beforeOffsetY += beforeDragY - p.y();
    afterOffsetX = beforeOffsetX;
    afterOffsetY = beforeOffsetY;
    beforeDragX = p.x();
    beforeDragY = p.y();
    panned();
}

void PreviewBoxFilter::afterMouseMove(QMouseEvent* event)
{
    after->setCursor(Qt::PointingHandCursor);
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint p = event->pos();
    if (afterDragX == INT_MAX) {
        afterDragX = p.x();
        afterDragY = p.y();
        return;
    }
    // Starts from the worker's clamped offset. If the limit is 700 and a drag reached 750, moving
    // back by 10 gives 690; from the unclamped value the view would stay at its edge until the
    // overshoot was undone.
    syncAfterOffsets();
    afterOffsetX += afterDragX - p.x();
    afterOffsetY += afterDragY - p.y();
    beforeOffsetX = afterOffsetX;
    beforeOffsetY = afterOffsetY;
    afterDragX = p.x();
    afterDragY = p.y();
    panned();
}

void PreviewBoxFilter::panned()
{
    if (effectRecord)
        repaintViews();
    else
        publishPassState();
}

void PreviewBoxFilter::previewMouseWheel(QWheelEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        return;
    // The larger direction counts, so a tilted wheel or a sideways swipe zooms too.
    const QPoint angle = event->angleDelta();
    const int d = std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
    if (d > 0)
        on_zoomInAction_triggered();
    else if (d < 0)
        on_zoomOutAction_triggered();
}

void PreviewBoxFilter::BeforePaint()
{
    if (!effectRecord)
        return;
    const _EffectRecord& r = *effectRecord;
    const int delta = getDelta(zoomBar->value());
    const int bw = before->width(), bh = before->height();
    // Written back to the members, so that the next drag starts at the edge and not beyond it.
    beforeOffsetX = fx::zoom::clampOffset(beforeOffsetX, r.width, bw, delta);
    beforeOffsetY = fx::zoom::clampOffset(beforeOffsetY, r.height, bh, delta);
    unsigned char* row = nullptr;
    try {
        row = cbl::talloc(unsigned(bw) * 4u);
    } catch (const std::bad_alloc&) {
        return;
    }
    if (!row)
        return;
    if (beforeImage.size() != before->size())
        beforeImage = QImage(before->size(), QImage::Format_RGB32);
    const bool is16 = (r.pixelFlags & 1) != 0;
    const int64_t cx = fx::zoom::scaled(beforeOffsetX, delta);
    for (int i = 0; i < bh; ++i) {
        // Offset 10 at delta 8192 gives 20 and view row 3 gives 6, so source row 26. A row outside
        // the image gets a null line, which beforeRow draws as checkerboard.
        const int64_t y = fx::zoom::sourceOf(beforeOffsetY, i, delta);
        {
            // The after view's worker changes one source line at a time under this lock.
            std::lock_guard<std::mutex> lock(fx::previewLock());
            // The pointer from getSrcLine is used only while the lock is held; locking row by row
            // lets the worker in between rows.
            const unsigned char* src = y >= 0 && y < r.height && r.getSrcLine ? r.getSrcLine(int(y)) : nullptr;
            beforeRow(row, bw, src, is16, r.width, cx, delta, i);
        }
        std::memcpy(beforeImage.scanLine(i), row, size_t(bw) * 4);
    }
    cbl::tfree(row);
    if (r.displayCmsImageCb)
        r.displayCmsImageCb(r.cmsContext, &beforeImage, 0, 0, bw, bh, true);
    // The colour transform may leave the fourth byte as it likes; the picture is opaque.
    for (int i = 0; i < beforeImage.height(); ++i) {
        auto* p = reinterpret_cast<QRgb*>(beforeImage.scanLine(i));
        for (int x = 0; x < beforeImage.width(); ++x)
            p[x] |= 0xff000000u;
    }
    // Qt allows painting on a widget only during its paint event, so this method must be called
    // only from the Paint case of eventFilter.
    QPainter painter(before);
    painter.drawImage(QRect(0, 0, bw, bh), beforeImage, QRect(0, 0, beforeImage.width(), beforeImage.height()));
}

bool PreviewBoxFilter::eventFilter(QObject* watched, QEvent* event)
{
    const int type = event->type();
    if (watched == before) {
        switch (type) {
        case QEvent::MouseButtonRelease:
            beforeDragX = beforeDragY = INT_MAX;
            return false;
        case QEvent::MouseMove:
            beforeMouseMove(static_cast<QMouseEvent*>(event));
            return false;
        case QEvent::Paint:
            BeforePaint();
            return true;
        case QEvent::Resize:
            if (zoomAllAction->isChecked())
                UpdateZoomValue();
            return false;
        case QEvent::Wheel:
            previewMouseWheel(static_cast<QWheelEvent*>(event));
            return true;
        default:
            break;
        }
    } else if (watched == after) {
        switch (type) {
        case QEvent::MouseButtonRelease:
            afterDragX = afterDragY = INT_MAX;
            return false;
        case QEvent::MouseMove:
            afterMouseMove(static_cast<QMouseEvent*>(event));
            return false;
        case QEvent::Resize:
            // A new image at the new size, then a whole new pass.
            if (after->started) {
                after->Stop();
                // The fit scale depends on the view's size, so it is computed afresh while the
                // after view is stopped.
                publishPassState();
                after->Start();
            }
            if (zoomAllAction->isChecked())
                UpdateZoomValue();
            return false;
        case QEvent::Show:
        case QEvent::Hide:
            // The worker renders only for a view on screen; one shown late needs its pass.
            publishPassState();
            if (type == QEvent::Show)
                after->Render();
            return false;
        case QEvent::Wheel:
            previewMouseWheel(static_cast<QWheelEvent*>(event));
            return true;
        case WaitImgEvent::kType:
            waitIconAction->setVisible(static_cast<WaitImgEvent*>(event)->show != 0);
            return false;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
