#pragma once
// A widget showing an image that a worker thread renders row by row through a row function
// of the owner. A new request ends the pass in progress after the current row; the next pass
// resumes at that row, so a user who keeps changing a value still sees every row refreshed.
#include "common/trect.h"

#include <QImage>
#include <QSize>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <condition_variable>
#include <mutex>

class CallbackPreview;

class CallbackPreviewThread : public QThread {
    Q_OBJECT
public:
    explicit CallbackPreviewThread(CallbackPreview* preview);
    ~CallbackPreviewThread() override;

    // Requests r as it is, without the union with the owner's pending rectangles.
    void render(cbl::_trect r);
    // Ends the worker after the row in progress and joins it.
    void stop();

    // Read between rows without the lock.
    std::atomic<bool> restartFlag{false};
    std::atomic<bool> stopFlag{false};
    CallbackPreview* preview;
    cbl::_trect request{-1, -1, -1, -1};
    cbl::_trect current{-1, -1, -1, -1};
    // Standard locks, so that the thread checkers see every hand-over.
    std::mutex requestLock; // request, both flags, the owner's dirty and the wait
    std::mutex imageLock;   // the owner's image and its recorded widget size
    std::condition_variable wakeCondition;
    int break_line = 0; // worker only
    // The size of the image of the pass in progress; for row functions (worker thread).
    QSize passSize;

    // With requestLock held: the area of the next pass, restarting or starting the worker.
    void requestLocked(const cbl::_trect& area);

signals:
    // Emitted on the worker with requestLock held: a direct receiver must not make requests.
    void rendered();

protected:
    void run() override;

private:
    // The worker loop.
    void work();
    // One pass; false when it was ended by stopFlag (no signal then).
    bool Update();
    void takeRequestLocked();
};

class CallbackPreview : public QWidget {
    Q_OBJECT
public:
    using LineCallback = int (*)(int y, unsigned char* row);
    using RectCallback = int (*)(int x0, int x1, int y, unsigned char* row);

    explicit CallbackPreview(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CallbackPreview() override;

    // A new image of the widget's size and the first whole-image request; nothing when started.
    void Start();
    // Ends the worker after its current row; the image stays on screen.
    void Stop();
    // The whole image, or from the top-left corner to a pending rectangle's right and bottom.
    void Render();
    // r joined with the pending rectangles.
    void Render(cbl::_trect* r);

    CallbackPreviewThread* thread = nullptr;
    LineCallback lineCallback = nullptr; // set by the owner before Start
    RectCallback rectCallback = nullptr;
    cbl::_trect dirty{0, 0, -1, -1}; // under the worker's requestLock; right -1: none
    QImage image;                    // under the worker's imageLock
    bool started = false;
    QSize widgetSize; // under the worker's imageLock; the worker reads only this copy

signals:
    void rendered();

public slots:
    void imageRendered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void recordSize();
};

// The widget's native window identifier.
WId NativeHandleFromWinId(QWidget* widget);
