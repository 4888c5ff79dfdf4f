/*
 * Renders an image on a worker thread and paints it on the GUI thread. Start() and both Render()
 * functions store an area under requestLock and start or wake the worker, which copies it, renders
 * row by row under imageLock and emits rendered(); the widget then repaints. Flags read between
 * rows end a pass early. No function here holds both locks at once, and row functions run with
 * imageLock held, so they must not call anything that takes it.
 */
#include "common/widgets/callback_preview.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace {

QImage blackImage(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

} // namespace

CallbackPreviewThread::CallbackPreviewThread(CallbackPreview* owner) : QThread(owner), preview(owner) {}

CallbackPreviewThread::~CallbackPreviewThread()
{
    stop();
}

void CallbackPreviewThread::requestLocked(const cbl::_trect& area)
{
    request = area;
    // A live worker is either in a pass, where it sees the flag after its row, or asleep, where it
    // needs the wake-up.
    if (isRunning()) {
        restartFlag = true;
        wakeCondition.notify_all();
    } else {
        start(QThread::InheritPriority);
    }
}

void CallbackPreviewThread::render(cbl::_trect r)
{
    std::lock_guard<std::mutex> lock(requestLock);
    requestLocked(r);
}

void CallbackPreviewThread::stop()
{
    {
        // Setting the flag under the lock keeps the worker from missing the wake-up between
        // testing its condition and falling asleep.
        std::lock_guard<std::mutex> lock(requestLock);
        stopFlag = true;
        wakeCondition.notify_all();
    }
    // Joined without the lock, because the worker needs requestLock to leave run(); holding it
    // here would deadlock.
    wait();
    // Taking the lock after the join makes the worker's last writes visible here.
    std::lock_guard<std::mutex> lock(requestLock);
    restartFlag = false;
}

void CallbackPreviewThread::takeRequestLocked()
{
    // The pass works on this copy, so later requests can change request meanwhile.
    current = request;
    preview->dirty.right = -1;
    preview->dirty.bottom = -1;
}

void CallbackPreviewThread::run()
{
    work();
    // The last act under the lock, so that stop() sees everything the worker did.
    std::lock_guard<std::mutex> lock(requestLock);
}

void CallbackPreviewThread::work()
{
    {
        std::lock_guard<std::mutex> lock(requestLock);
        takeRequestLocked();
    }
    if (stopFlag)
        return;
    for (;;) {
        // A pass cut short by a new request also returns true, so its finished rows are shown.
        if (Update()) {
            // Under the lock that imageRendered() takes: the hand-over is then visible to the
            // thread checkers too, not only inside Qt's event queue.
            std::lock_guard<std::mutex> lock(requestLock);
            emit rendered();
        }
        if (stopFlag)
            return;
        {
            std::unique_lock<std::mutex> lock(requestLock);
            // Returns at once if a request came in during the pass, because restartFlag is then
            // already set.
            wakeCondition.wait(lock, [this] { return restartFlag || stopFlag; });
            restartFlag = false;
            takeRequestLocked();
        }
        if (stopFlag)
            return;
    }
}

bool CallbackPreviewThread::Update()
{
    const CallbackPreview::LineCallback lineCallback = preview->lineCallback;
    const CallbackPreview::RectCallback rectCallback = preview->rectCallback;
    if (!lineCallback)
        return false;
    // A right side of -1 marks the whole image; rectangles use exclusive right and bottom sides.
    const bool wholeImage = current.right == -1;
    // A rectangle pass without its row function renders nothing, like a missing line function.
    if (!wholeImage && !rectCallback)
        return false;
    int width = 0;
    int height = 0;
    {
        std::lock_guard<std::mutex> lock(imageLock);
        // A resize only records the new size; the image is replaced here, by the next pass.
        if (preview->image.size() != preview->widgetSize)
            preview->image = blackImage(preview->widgetSize);
        width = preview->image.width();
        height = preview->image.height();
    }
    passSize = QSize(width, height);
    int x0 = 0, y0 = 0, x1 = width, y1 = height;
    if (!wholeImage) {
        x0 = std::max(current.left, 0);
        y0 = std::max(current.top, 0);
        x1 = std::min(width, current.right);
        y1 = std::min(height, current.bottom);
    }
    auto renderRow = [&](int y) {
        // Locked per row, so painting waits for one row at most, not a whole pass.
        std::lock_guard<std::mutex> lock(imageLock);
        unsigned char* row = preview->image.scanLine(y);
        if (wholeImage)
            lineCallback(y, row);
        else
            rectCallback(x0, x1, y, row);
    };
    if (y0 < y1 && (wholeImage || x0 < x1)) {
        const int span = y1 - y0;
        for (int i = y0; i < y1; ++i) {
            // With rows 2 to 5 and break_line 5, the sums 7, 8, 9, 10 wrap to 3, 4, 5, 2, so each
            // row is reached once. A loop is needed because break_line may stem from a larger
            // area.
            int line = break_line + i;
            while (line >= y1)
                line -= span;
            // Every pass begins with the first row of its area, where a row function may
            // prepare the pass.
            if (i == y0)
                renderRow(y0);
            renderRow(line);
            if (restartFlag) {
                break_line = line;
                return !stopFlag;
            }
            if (stopFlag)
                return false;
        }
    } else if (stopFlag) {
        return false;
    }
    // A finished pass lets the next one begin at the top.
    if (!restartFlag)
        break_line = 0;
    return true;
}

CallbackPreview::CallbackPreview(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    thread = new CallbackPreviewThread(this);
    connect(thread, &CallbackPreviewThread::rendered, this, &CallbackPreview::imageRendered);
}

CallbackPreview::~CallbackPreview()
{
    // Deleted here, not left to the QObject parent, which would join the worker only after the
    // image and callbacks were destroyed.
    delete thread;
    thread = nullptr;
}

void CallbackPreview::recordSize()
{
    std::lock_guard<std::mutex> lock(thread->imageLock);
    widgetSize = size();
}

void CallbackPreview::Start()
{
    if (started)
        return;
    {
        // The worker is not running here: the image is the GUI thread's alone.
        std::lock_guard<std::mutex> lock(thread->imageLock);
        widgetSize = size();
        image = blackImage(widgetSize);
    }
    started = true;
    // Must precede Render(), or the new worker would quit before its first pass.
    thread->stopFlag = false;
    Render();
}

void CallbackPreview::Stop()
{
    if (!thread)
        return;
    thread->stop();
    std::lock_guard<std::mutex> lock(thread->requestLock);
    dirty.right = -1;
    dirty.bottom = -1;
    started = false;
}

void CallbackPreview::Render()
{
    if (!started)
        return;
    std::lock_guard<std::mutex> lock(thread->requestLock);
    // Right and bottom stay untouched: with 50 and 20 pending, columns 0 to 49 of rows 0 to 19 are
    // rendered.
    dirty.left = -1;
    dirty.top = -1;
    thread->requestLocked(dirty);
}

void CallbackPreview::Render(cbl::_trect* r)
{
    if (!started || !r)
        return;
    std::lock_guard<std::mutex> lock(thread->requestLock);
    if (dirty.right == -1) {
        dirty = *r;
    } else {
        // Joined, since a request the worker has not yet taken would otherwise be lost.
        dirty.left = std::min(dirty.left, r->left);
        dirty.top = std::min(dirty.top, r->top);
        dirty.right = std::max(dirty.right, r->right);
        dirty.bottom = std::max(dirty.bottom, r->bottom);
    }
    thread->requestLocked(dirty);
}

void CallbackPreview::imageRendered()
{
    { std::lock_guard<std::mutex> handOver(thread->requestLock); }
    repaint();
    emit rendered();
}

void CallbackPreview::paintEvent(QPaintEvent*)
{
    std::lock_guard<std::mutex> lock(thread->imageLock);
    if (image.isNull())
        return;
    // Row functions need not write the fourth byte; the picture is always opaque.
    for (int y = 0; y < image.height(); ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            pixel[x] |= 0xff000000u;
    }
    QPainter painter(this);
    const QRect area(0, 0, image.width(), image.height());
    painter.drawImage(area, image, area);
}

void CallbackPreview::resizeEvent(QResizeEvent* event)
{
    recordSize();
    QWidget::resizeEvent(event);
}

WId NativeHandleFromWinId(QWidget* widget)
{
    return widget ? widget->winId() : 0;
}
