#pragma once
// The preview panel of the effect dialogs: the image before the effect, painted from the source
// lines, beside the image after it, rendered row by row on the after view's worker. Both views
// share one zoom and pan together.
#include "effects/preview/ui_preview_box_filter.h"
#include "engine/document/editing/effects_host.h"

#include <QEvent>
#include <QImage>
#include <QWidget>

#include <atomic>
#include <climits>
#include <mutex>

class QMainWindow;
class QMouseEvent;
class QWheelEvent;

// Posted by the after view's row function when a pass starts: show the hourglass.
class WaitImgEvent : public QEvent {
public:
    static constexpr int kType = 1752;
    explicit WaitImgEvent(int show) : QEvent(QEvent::Type(kType)), show(show) {}
    int show;
};

class PreviewBoxFilter : public QWidget, public Ui::previewBoxFilter {
    Q_OBJECT
public:
    using EffectFunction = int (*)();

    explicit PreviewBoxFilter(QWidget* parent = nullptr);
    ~PreviewBoxFilter() override;

    void setPic(_EffectRecord* record, EffectFunction effect);
    void Start();
    void Stop();
    void UpdateBoxes();
    void UpdateResult();
    void AfterPaint();
    void FormUpdate();
    int getDelta(int v) const;

    // 0: before and after, 1: after only; shared by all boxes for the life of the process.
    static int Mode;

    // What the after view's worker reads at the start of a pass and writes back: a copy of the
    // GUI thread's zoom state, refreshed before every after-view request.
    struct PassState {
        int delta = 4096;
        int offsetX = 0;
        int offsetY = 0;
        bool clamped = false; // the worker wrote its clamped offsets since the last refresh
    };
    // Worker side: the state of the new pass, with the offsets clamped to the view of that size
    // written back.
    PassState takePassState(int viewW, int viewH);

    _EffectRecord* effectRecord = nullptr;
    EffectFunction effectFunction = nullptr;
    QImage beforeImage;
    int initialZoom = 15;
    int lastZoom = 15;
    int beforeOffsetX = 0, beforeOffsetY = 0;
    int afterOffsetX = 0, afterOffsetY = 0; // GUI thread; the worker's clamping comes back through the pass state
    int beforeDragX = INT_MAX, beforeDragY = INT_MAX;
    int afterDragX = INT_MAX, afterDragY = INT_MAX;
    bool updatingZoom = false;
    QMainWindow* toolHost = nullptr;
    // Whether the after view is on screen, for its worker.
    std::atomic<bool> afterVisible{false};
    // Calls of UpdateResult on the GUI thread: how often the dialogs ask for a new after view.
    int resultRequests = 0;

public slots:
    void on_zoomBar_valueChanged(int value);
    void on_singlePrevAction_triggered();
    void on_doublePrevAction_triggered();
    void on_zoomAllAction_triggered();
    void on_zoom11Action_triggered();
    void on_zoomInAction_triggered();
    void on_zoomOutAction_triggered();
    void afterRendered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateZoomValue();
    void ZoomBar2ZoomAll();
    void ReCenter(int from, int to);
    void BeforePaint();
    void beforeMouseMove(QMouseEvent* event);
    void afterMouseMove(QMouseEvent* event);
    void previewMouseWheel(QWheelEvent* event);
    // After a drag: both views follow.
    void panned();
    // Hides the before half in single mode.
    void showMode();
    // Schedules the before view (double mode) and asks the after view for a pass.
    void repaintViews();
    // The after view's request, with the pass state refreshed first.
    void requestAfter();
    void publishPassState();
    // Takes the offsets the worker clamped.
    void syncAfterOffsets();
    void setSliderQuietly(int value);
    void buildToolBar();

    std::mutex passLock; // guards pass
    PassState pass;
};
