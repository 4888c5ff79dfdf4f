#pragma once
// The image-alignment panel of single-row and document projects: the placement of the right
// image of the selected neighbour pair against the left one, in pixels.
#include "app/toolbox/toolbox_base.h"

class QGroupBox;
class QLabel;
class QSpinBox;
class QVBoxLayout;

class ToolboxAlign : public ToolboxBase {
    Q_OBJECT
public:
    using ToolboxBase::ToolboxBase;

    QWidget* widget = nullptr; // the page, a child of the toolbox window
    bool updating = false;     // formUpdate is writing the controls
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* alignBox = nullptr;
    QLabel* ovStatus = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QSpinBox* ovXEdit = nullptr; // horizontal overlap
    QSpinBox* ovYEdit = nullptr; // vertical offset

    // Builds the form on widget.
    void setupForm();
    QWidget* getWidget() override { return widget; }
    // Works on the active window's project; the argument is not used.
    void formUpdate(cbl::PanoramaProject*) override;

public Q_SLOTS:
    void ovXEditValueChanged(int value);
    void ovYEditValueChanged(int value);

private:
    void retranslateUi();
    void store(int value, bool horizontal);
};
