#pragma once
// The eleven toolbox panels. Stand-ins until each panel's own form and actions
// are built: a page with the fields the window reaches, and the operations each
// panel replaces, empty.
#include "app/toolbox/toolbox_base.h"

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QTabWidget;

namespace cbl {
class hotSpotv3;
}

// A panel whose page the toolbox window creates; setupForm builds the form on
// it.
class ToolboxPanel : public ToolboxBase {
    Q_OBJECT
public:
    using ToolboxBase::ToolboxBase;
    QWidget* widget = nullptr; // the page, a child of the window
    QWidget* getWidget() override { return widget; }
    void formUpdate(cbl::PanoramaProject*) override {}
};

class ToolboxFocal : public ToolboxPanel {
    Q_OBJECT
public:
    using ToolboxPanel::ToolboxPanel;
    QCheckBox* exifButton = nullptr;
    bool gridAlignMode = false; // the grid-alignment panel stands in for this one
    bool stitchPending = false; // OK continues a stitch
    void setupForm();
    void onShow() override {}
    void onHide() override {}
    void okClicked(MDIChildWin*) override {}
    void cancelClicked(MDIChildWin*) override {}
    virtual void exifButtonClicked() {}
};

class ToolboxGridAlign : public ToolboxPanel {
    Q_OBJECT
public:
    explicit ToolboxGridAlign(QWidget* parent);
    void updateStyle() override {}
    void onShow() override {}
    void onInit() override {}
    void okClicked(MDIChildWin*) override {}
    void cancelClicked(MDIChildWin*) override {}
};

#include "app/toolbox/toolbox_align.h"
#include "app/toolbox/toolbox_align_mr.h"

#include "app/toolbox/toolbox_exposure.h"

#include "app/toolbox/toolbox_render.h"

class ToolboxHotspots : public ToolboxPanel {
    Q_OBJECT
public:
    explicit ToolboxHotspots(QWidget* parent);
    void updateStyle() override {}
    void onShow() override {}
    void onHide() override {}
    void cancelClicked(MDIChildWin*) override {}
    virtual void delHSButtonClicked() {}
    // Puts the graphic's file first in the remembered last-used files.
    static void addLastUsed(cbl::hotSpotv3* hotspot);
};

#include "app/toolbox/toolbox_horizon.h"

class ToolboxGraphics : public ToolboxPanel {
    Q_OBJECT
public:
    using ToolboxPanel::ToolboxPanel;
    void setupForm() {}
};

#include "app/toolbox/toolbox_details.h"
#include "app/toolbox/toolbox_blend.h"
