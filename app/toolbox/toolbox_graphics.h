#pragma once
// The panel of the graphics mode: picture files added as layers of the panorama (from a file
// dialog or the four files used last), removed, and placed flat on the panorama or in space,
// with the vertical mapping of flat layers in multi-row documents.
#include "app/toolbox/toolbox_base.h"
#include "app/toolbox/ui_graphics_widget.h"

#include <string>

class QMenu;

namespace cbl {
struct _LayerImage;
}

class ToolboxGraphics : public ToolboxBase {
    Q_OBJECT
public:
    using ToolboxBase::ToolboxBase;
    ~ToolboxGraphics() override;

    QWidget* widget = nullptr;     // the page, created by the window
    QMenu* lastUsedMenu = nullptr; // the add button's menu; the window is its parent
    // Set while formUpdate fills the controls: the edit slots then store nothing.
    bool updating = false;
    Ui_insertGraphicsWidget ui;

    // Builds the form on the page, connects it and gives the add button its menu.
    void setupForm();
    QWidget* getWidget() override { return widget; }
    void formUpdate(cbl::PanoramaProject* project) override;
    // A layer from the file; an empty path asks for one.
    void addLayerFile(std::wstring path);
    // Makes the current layer a spatial one straight up or straight down.
    void moveToZenithNadir(bool zenith);

public Q_SLOTS:
    void nadirButtonClicked();
    void zenithButtonClicked();
    void addLayerButtonClicked();
    void delLayerButtonClicked();
    void graphicsProjBoxIndexChanged(int index);
    void graphicsTypeBoxIndexChanged(int index);
    void graphicsYawEditValueChanged(double value);
    void graphicsPitchEditValueChanged(double value);
    void graphicsRollEditValueChanged(double value);
    // Reads mrSizeEdit; the argument is not used.
    void graphicsSizeEditValueChanged(double);
    void lastUsedMenu_aboutToShow();
    void lastUsedClicked();

private:
    // Planar edits get the fraction of value / 100, spatial ones the degrees.
    void storePosition(int which, double value);
};
