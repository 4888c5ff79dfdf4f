#pragma once
// The one tool window beside the document windows: below a banner with title
// and help text it shows the page of the panel that belongs to the active
// document's edit mode, and a strip of buttons under it.
#include "app/toolbox/focal_snapshot.h"
#include "app/toolbox/toolbox_panels.h"
#include "app/toolbox/toolbox_types.h"
#include "app/toolbox/ui_toolbox_dialog.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QDialog>
#include <QMargins>
#include <QRect>
#include <QString>

#include <functional>

class QColor;

class ToolboxDialog : public QDialog {
    Q_OBJECT
public:
    explicit ToolboxDialog(QWidget* parent = nullptr);
    ~ToolboxDialog() override;

    Ui_ToolboxDialog ui;
    ToolboxFocal* focalTool = nullptr;
    ToolboxBlend* blendTool = nullptr;
    ToolboxAlign* alignTool = nullptr;
    ToolboxAlignMr* alignMrTool = nullptr;
    ToolboxExposure* exposureTool = nullptr;
    ToolboxDetails* detailsTool = nullptr;
    ToolboxHorizon* horizonTool = nullptr;
    ToolboxGraphics* graphicsTool = nullptr;
    ToolboxHotspots* hotspotsTool = nullptr;
    ToolboxRender* renderTool = nullptr;
    ToolboxGridAlign* gridAlignTool = nullptr;
    QString hotspotHelpText;
    bool detailed = true;
    cbl::tPanoEditMode mode = cbl::editNone;
    toolboxAction action = taNone;
    FocalSnapshot optionsSnapshot; // taken at every show, put back by Cancel in mode 2
    bool showPending = false;
    bool hidePending = false;
    ToolboxBase* currentTool = nullptr;
    // The strip's middle column and expand button as the form places them (scaled).
    QRect stripColumn, stripDetails;

    // Makes tool's page the visible one; none hides every page.
    void setCurrentTool(ToolboxBase* tool);
    // Virtual so that the document window's tests can see which mode it asks for.
    virtual void SetMode(cbl::tPanoEditMode mode, toolboxAction action);
    void SetDetailed(bool detailed);
    void FormUpdate();
    void SetOverlap(int index, bool scroll, cbl::tToolControl control);
    // The screen area the window must lie in: the available geometry of its screen; tests
    // put in a screen of their own.
    static std::function<QRect(const QWidget* window)> availableArea;
    // The page limited to the height the screen leaves, and the window moved inside the area.
    void fitIntoScreen();
    // A swatch of colour with a dark grey frame as the button's icon.
    static void UpdateColorButton(QPushButton* button, QColor colour);

public Q_SLOTS:
    void setVisible(bool visible) override;
    void on_OkButton_clicked();
    void on_ReadyButton_clicked();
    void on_CancelButton_clicked();
    void on_ResetButton_clicked();
    void on_LoadButton_clicked();
    void on_SaveButton_clicked();
    void on_detailsButton_clicked();
    void on_prevButton_clicked();
    void on_nextButton_clicked();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* e) override;
    void reject() override;

private:
    // Polish, take the size hint, activate the layout and resize to the hint.
    void shrinkToFit();
    // Moves the shown window inside the available area, frame included.
    void placeInside();
    // The banner and its picture as wide as the window.
    void spanBanner();
};

// The one toolbox, owned by the main window; null before and after it.
extern ToolboxDialog* Toolbox;
