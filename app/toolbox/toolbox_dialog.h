#pragma once
// The toolbox window of the edit modes. For now a tool window that locks the main window while
// it is shown, remembers the panel it was set to and carries the buttons and panel actions the
// document window uses.
#include <QDialog>

class QCheckBox;
class QPushButton;

// The details panel's tile actions.
class ToolboxDetails {
public:
    virtual ~ToolboxDetails() = default;
    virtual void tileResetButtonClicked() {}
    virtual void tileMoveClick(int) {}
    virtual void tileNextButtonClicked() {}
    virtual void tilePrevButtonClicked() {}
};

namespace cbl {
class hotSpotv3;
}

class ToolboxHotspots {
public:
    virtual ~ToolboxHotspots() = default;
    virtual void delHSButtonClicked() {}
    // Puts the graphic's file first in the remembered last-used files.
    static void addLastUsed(cbl::hotSpotv3* hotspot);
};

// The focal-length panel: its EXIF switch and whether it was opened on the way to a stitch.
class ToolboxFocal {
public:
    virtual ~ToolboxFocal() = default;
    QCheckBox* exifButton = nullptr; // owned by the toolbox
    bool stitchPending = false;
    virtual void exifButtonClicked() {}
};

class ToolboxDialog : public QDialog {
    Q_OBJECT
public:
    explicit ToolboxDialog(QWidget* parent = nullptr);
    ~ToolboxDialog() override;

    QPushButton* ReadyButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QCheckBox* exposureNoBandBox = nullptr;
    ToolboxDetails* details = nullptr;   // owned
    ToolboxHotspots* hotspots = nullptr; // owned
    ToolboxFocal* focal = nullptr;       // owned

    int mode = -1; // the panel set last, -1 none
    int subMode = 0;

    // -1 hides every panel.
    virtual void setCurrentTool(int tool);
    virtual void SetMode(int mode, int subMode);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

// The one toolbox, owned by the main window; null before and after it.
extern ToolboxDialog* Toolbox;
