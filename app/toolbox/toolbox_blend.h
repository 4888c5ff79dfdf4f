#pragma once
// The blending panel: width and position of the blend zone of the selected overlap, applied
// by re-blending that overlap 400 ms after the last change, and the project's blending method.
#include "app/toolbox/toolbox_panels.h"

#include <QPointer>

class QComboBox;
class QGroupBox;
class QLabel;
class QSlider;
class QTimer;

namespace cbl::singlerow {
class PanoramaSingleRow;
}

class ToolboxBlend : public ToolboxPanel {
    Q_OBJECT
public:
    explicit ToolboxBlend(QWidget* parent);
    ~ToolboxBlend() override;

    // Builds the form on the page the window made.
    void setupForm();
    void formUpdate(cbl::PanoramaProject* project) override;
    // Each applies a pending zone change at once.
    void onHide() override;
    void readyClicked() override;
    void setOverlap(int index, bool scroll) override;

    QTimer* blendTimer = nullptr;
    bool updating = false;
    QGroupBox* blendBox = nullptr;
    QLabel* blendStatus = nullptr;
    QLabel* label6 = nullptr;
    QLabel* label7 = nullptr;
    QSlider* blendWidthBar = nullptr;
    QSlider* blendPosBar = nullptr;
    QLabel* blendWidthLabel = nullptr;
    QLabel* blendPosLabel = nullptr;
    QWidget* methodWidget = nullptr; // object name "widget"
    QComboBox* blendMultibandBox = nullptr;
    QLabel* blendMethodLabel = nullptr;

public Q_SLOTS:
    void blendMultibandBoxIndexChanged(int index);
    void blendWidthBarValueChanged(int value);
    void blendPosBarValueChanged(int value);
    void blendTimerUpdate();

private:
    void retranslateUi();
    // Shows the adaptive option without running its slot.
    void showMethod(bool adaptive);
    void restartTimer(MDIChildWin* window, int overlap);
    void applyPendingNow();

    // What the running timer re-blends: the overlap of the document the change was made in,
    // whichever window is active when it fires.
    QPointer<MDIChildWin> pendingWindow;
    cbl::singlerow::PanoramaSingleRow* pendingDocument = nullptr;
    int pendingOverlap = -1;
};
