#pragma once
// The eleven toolbox panels, each in its own files, and the page-owning base
// the form-built panels share.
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

#include "app/toolbox/toolbox_focal.h"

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
