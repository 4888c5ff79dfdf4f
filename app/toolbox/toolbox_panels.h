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

#include "app/toolbox/toolbox_gridalign.h"

#include "app/toolbox/toolbox_align.h"
#include "app/toolbox/toolbox_align_mr.h"

#include "app/toolbox/toolbox_exposure.h"

#include "app/toolbox/toolbox_render.h"

#include "app/toolbox/toolbox_hotspots.h"

#include "app/toolbox/toolbox_horizon.h"

#include "app/toolbox/toolbox_graphics.h"

#include "app/toolbox/toolbox_details.h"
#include "app/toolbox/toolbox_blend.h"
