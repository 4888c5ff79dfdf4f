#pragma once
// The details panel: moves, resets and steps through the detail tiles of the selected overlap
// and switches their preview to the difference of both images. The tile actions are reached
// from the document window's keys too.
#include "app/toolbox/toolbox_panels.h"
#include "app/toolbox/ui_details_widget.h"

class ToolboxDetails : public ToolboxPanel {
    Q_OBJECT
public:
    explicit ToolboxDetails(QWidget* parent);

    Ui_detailsWidget ui;

    // Builds the form on the page the window made.
    void setupForm();
    void updateStyle() override;
    void formUpdate(cbl::PanoramaProject* project) override;
    // Moves the selected tiles by one pixel: 0 up, 1 down, 2 left, 3 right.
    virtual void tileMoveClick(int direction);

public Q_SLOTS:
    void tileDiffBoxClicked();
    void tilesNullButtonClicked();
    void tilesResetButtonClicked();
    virtual void tileNextButtonClicked();
    virtual void tilePrevButtonClicked();
    void tileLeftButtonClicked() { tileMoveClick(2); }
    void tileRightButtonClicked() { tileMoveClick(3); }
    void tileUpButtonClicked() { tileMoveClick(0); }
    void tileDownButtonClicked() { tileMoveClick(1); }
    virtual void tileResetButtonClicked();

private:
    // Moves the selected tiles by (dx, dy), or puts them back to their computed records.
    void changeSelectedTiles(int dx, int dy, bool reset);
    // Selects the next (forward) or previous tile in reading order, when there is one.
    void stepTile(bool forward);
    // Every tile's offset replaced by zero, or the whole list by the computed one.
    void changeAllTiles(bool reset);
};
