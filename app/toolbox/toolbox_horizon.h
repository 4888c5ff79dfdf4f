#pragma once
// The horizon panel (edit mode 7): quarter turns of the whole panorama, the automatic
// horizon of multi-row documents, the pose stored in an imported panorama's XMP, and the
// switch that keeps the mouse to horizontal moves.
#include "app/toolbox/toolbox_base.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

class ToolboxHorizon : public ToolboxBase {
    Q_OBJECT
public:
    using ToolboxBase::ToolboxBase;

    QWidget* widget = nullptr; // the page, a child of the toolbox window
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* horizonBox = nullptr;
    QPushButton* horRot90Item = nullptr;
    QPushButton* horRot180Item = nullptr;
    QPushButton* horRot270Item = nullptr;
    QPushButton* horRotAutoItem = nullptr;
    QPushButton* horMetadataItem = nullptr;
    QWidget* boxWidget = nullptr; // "widget", the container of the check box
    QCheckBox* horMoveHorizontallyBox = nullptr;

    // Builds the form on widget and connects it.
    void setupForm();
    QWidget* getWidget() override { return widget; }
    // Works on the active window's project; the argument is not used.
    void formUpdate(cbl::PanoramaProject*) override;
    void onShow() override;

public Q_SLOTS:
    void horMoveHorizontallyBoxClicked();
    void horRot90ItemClicked();
    void horRot180ItemClicked();
    void horRot270ItemClicked();
    void horRotAutoItemClicked();
    void horMetadataItemClicked();

private:
    void retranslateUi();
    // multiRoll turns a multi-row panorama, addedRoll is added to any other's first image.
    void quarterTurn(double multiRoll, double addedRoll);
};
