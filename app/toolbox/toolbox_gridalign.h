#pragma once
// The grid-alignment panel (edit mode 2 while the focal panel's grid switch is set): the
// capture grid of the active document (rows, columns, start image, layout, spacing, centre
// and rotation), written straight into its record and shown at once in the preview.
#include "app/toolbox/toolbox_base.h"
#include "app/toolbox/ui_grid_align_widget.h"

#include <QPointer>

#include <array>
#include <cstdint>

class MyIconStyle64;
class QAction;
class QDoubleSpinBox;
class QMenu;
class SliderPopupLabel;

namespace cbl {
class PanoramaBase;
class PanoramaProject;
} // namespace cbl

class ToolboxGridAlign : public ToolboxBase {
    Q_OBJECT
public:
    // owner is the toolbox window; the panel builds its own page on it.
    explicit ToolboxGridAlign(QWidget* owner);
    ~ToolboxGridAlign() override;

    Ui_gridAlignWidget ui;
    QWidget* widget = nullptr; // the page, a child of the toolbox window
    MyIconStyle64* menuStyle = nullptr; // owned; made by updateStyle for one theme
    bool menuStyleDark = false;
    QPointer<QMenu> layoutMenu;
    std::array<QAction*, 16> layoutActions{}; // index order x 8 + direction x 4 + corner
    int savedStatus = 0; // the stitch state onInit found
    // Set while the panel writes its own widgets: the record slots then store nothing.
    bool updating = false;

    void updateStyle() override;
    QWidget* getWidget() override { return widget; }
    void formUpdate(cbl::PanoramaProject* project) override;
    void onShow() override;
    void onInit() override;
    void okClicked(MDIChildWin* window) override;
    void cancelClicked(MDIChildWin* window) override;

    // One spacing field for its type: range, value, visibility and the caption's link.
    void updateDistanceEdit(int type, QDoubleSpinBox* edit, SliderPopupLabel* label, double overlap,
                            double distance);
    void updateNumberLabel(cbl::PanoramaBase* document);
    // Places the document's images on the grid and redraws the window; nothing for a
    // document that shows its rendered panorama.
    static void updatePreview(MDIChildWin* window);

public Q_SLOTS:
    void onLayoutButton_clicked();
    void layoutActionClicked();
    void onGridEnableBox_toggled(bool on);
    void onOrderBox_currentIndexChanged(int index);
    void onStartBox_currentIndexChanged(int index);
    void onDirectionBox_currentIndexChanged(int index);
    void onRowsEdit_valueChanged(int value);
    void onColumnsEdit_valueChanged(int value);
    void onStartImgEdit_valueChanged(int value);
    void onHorzEdit_valueChanged(double value);
    void onHorzTypeBox_currentIndexChanged(int index);
    void onVertEdit_valueChanged(double value);
    void onVertTypeBox_currentIndexChanged(int index);
    void onHorzCenterEdit_valueChanged(double value);
    void onVertCenterEdit_valueChanged(double value);
    void onRotateEdit_valueChanged(double value);
    void onRotateLeftButton_clicked();
    void onRotateRightButton_clicked();
    void onPresetsButton_clicked();

private:
    // The project whose status onInit saved, and its window: the status goes back only there.
    QPointer<MDIChildWin> savedWindow;
    cbl::PanoramaProject* savedProject = nullptr;

    void showLayoutIcon(int order, int direction, int corner);
    void restoreStatus();
    // The clamped value stored and, when clamping changed it, shown in the box.
    static double clampInto(QDoubleSpinBox* box, double value, double lowest, double highest);
};
