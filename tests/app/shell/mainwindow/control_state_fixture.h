#pragma once
// A shown main window with document windows whose state the test sets field by field, and a
// reading of the controls that UpdateControls keeps.
#include "app/shell/mainwindow/toolbar_text_fit.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "engine/document/layers/hotspots.h"
#include "engine/singlerow/panorama_editor_helper.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/app/shell/commands/commands_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include <map>

namespace vxtest {

// The state of one document, as the control rules read it.
struct DocState {
    int kind = 0;
    int stage = 1;
    int view = 0;
    int editMode = 1;
    int images = 3;
    int selected = 0;
    int selection = -1;
    bool imported = false;
    bool rendered = false;
    int hotspots = 0;
    bool grid = false;
};

// k, s, v, e, n, c, x, imported, rendered, h, grid
inline DocState doc(int k, int s, int v, int e, int n, int c = 0, int x = -1, bool imported = false,
                    bool rendered = false, int h = 0, bool grid = false)
{
    return {k, s, v, e, n, c, x, imported, rendered, h, grid};
}

// Stands for the image-manager panel, which is not built yet: only its presence counts.
inline ImageManageWidget* const kManagerPresent = reinterpret_cast<ImageManageWidget*>(std::uintptr_t(16));

class ControlStateTest : public MainWindowCommands {
protected:
    void SetUp() override { MainWindowCommands::SetUp(); }
    void TearDown() override
    {
        for (MDIChildWin* w : documents())
            w->imageManager = nullptr;
        MainWindowCommands::TearDown();
    }

    // A shown, active document window of that kind and state.
    MDIChildWin* open(const DocState& st, const wchar_t* name = L"Projekt")
    {
        auto* w = new MDIChildWin(nullptr, name, st.kind);
        window->mdiArea->addSubWindow(w);
        w->show();
        window->mdiArea->setActiveSubWindow(w);
        apply(w, st);
        return w;
    }
    static void apply(MDIChildWin* w, const DocState& st)
    {
        cbl::PanoramaBase* d = w->project->document;
        d->panoramaType = st.kind;
        w->project->status.stitchState = st.stage;
        w->project->status.mainView = st.view;
        w->project->editor->mode = cbl::tPanoEditMode(st.editMode);
        w->project->editor->current = st.selection;
        for (int i = 0; i < st.images; ++i) {
            addImage(d, 40, 30, 40 * i);
            d->images.back()->selected = i < st.selected;
        }
        if (auto* single = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(d))
            single->imported = st.imported;
        if (st.rendered && !d->panoImage)
            d->panoImage = new cbl::PanoImage(8, 4, cbl::tPixelType::pixRGBA8);
        for (int i = 0; i < st.hotspots; ++i)
            d->hotspots->list.push_back(new cbl::hotSpotv3());
        d->grid.enabled = st.grid;
    }
    void update() { window->UpdateControls(); }

    // The controls UpdateControls sets in every case, by short names.
    std::map<std::string, QObject*> controls() const
    {
        VexoraQT& m = *window;
        Ui_VexoraQTClass& u = m.ui;
        return {{"viewLabel", m.viewLabel},
                {"viewCombo", m.viewComboBox},
                {"viewSlider", m.viewSlider},
                {"zoomIn", u.actionZoomIn},
                {"zoomOut", u.actionZoomOut},
                {"zoom11", u.actionZoomOriginal},
                {"overview", u.actionOverview},
                {"numbers", u.actionShowImgNumbers},
                {"showHotspots", u.actionShowHotspots},
                {"reverse", u.actionReverseOrder},
                {"rotate90", u.actionRotate90},
                {"rotate180", u.actionRotate180},
                {"rotate270", u.actionRotate270},
                {"import", u.actionImportImages},
                {"import2", u.actionImportImages2},
                {"inputImages", m.inputImagesTBAction},
                {"presets", u.actionPresets},
                {"stitch", m.stitchTBAction},
                {"edit", u.menuBearbeiten->menuAction()},
                {"render", u.actionRender},
                {"scale", u.actionScalePano},
                {"optimize", u.menuOptimize->menuAction()},
                {"hotspots", u.actionHotspots},
                {"save", m.saveTBAction},
                {"print", u.actionPrintPanorama},
                {"saveProject", u.actionSaveProject},
                {"manager2", u.actionImgManage2},
                {"taskLabel", m.taskLabel},
                {"taskBox", m.taskComboBox}};
    }
    static bool enabled(QObject* o)
    {
        if (auto* a = qobject_cast<QAction*>(o))
            return a->isEnabled();
        return static_cast<QWidget*>(o)->isEnabled();
    }
    // The names of the enabled controls, in name order, blank-separated. A hidden action reads
    // as disabled (Qt's rule), so it is left to the visible list.
    std::string enabledNames() const
    {
        std::string out;
        for (const auto& [name, object] : controls()) {
            auto* action = qobject_cast<QAction*>(object);
            if (action && !action->isVisible())
                continue;
            if (enabled(object))
                out += (out.empty() ? "" : " ") + name;
        }
        return out;
    }
    std::string visibleNames() const
    {
        VexoraQT& m = *window;
        const std::map<std::string, bool> shown = {
            {"numbers", m.ui.actionShowImgNumbers->isVisible()},
            {"showHotspots", m.ui.actionShowHotspots->isVisible()},
            {"reverse", m.ui.actionReverseOrder->isVisible()},
            {"rotate90", m.ui.actionRotate90->isVisible()},
            {"rotate180", m.ui.actionRotate180->isVisible()},
            {"taskBar", !m.ui.taskToolBar->isHidden()},
            {"zoom", m.ui.actionZoomIn->isVisible()},
            {"slider", m.viewSliderAction->isVisible()},
        };
        std::string out;
        for (const auto& [name, on] : shown)
            if (on)
                out += (out.empty() ? "" : " ") + name;
        return out;
    }
    // Text beside the icon on the main toolbar's button of action.
    // Whether the state shows the button's text; on a bar too narrow for all of them some go
    // again (the toolbar's fit, tested on its own).
    bool textShown(QAction* action) const
    {
        auto* button = qobject_cast<QToolButton*>(window->ui.mainToolBar->widgetForAction(action));
        return button && ToolbarTextFit::textWanted(action);
    }
    std::vector<QAction*> group1() const
    {
        return {window->inputImagesTBAction, window->ui.actionPresets, window->ui.actionImportImages};
    }
    std::vector<QAction*> group2() const
    {
        const Ui_VexoraQTClass& u = window->ui;
        return {u.actionRender, u.actionScalePano, u.menuOptimize->menuAction(), u.actionHotspots,
                u.actionPrintPanorama};
    }
    // 0 both groups icon only, 1 the first with text, 2 the second with text, -1 mixed.
    int textGroup() const
    {
        auto all = [&](const std::vector<QAction*>& group, bool on) {
            return std::all_of(group.begin(), group.end(), [&](QAction* a) { return textShown(a) == on; });
        };
        if (all(group1(), false) && all(group2(), false))
            return 0;
        if (all(group1(), true) && all(group2(), false))
            return 1;
        if (all(group1(), false) && all(group2(), true))
            return 2;
        return -1;
    }
};

} // namespace vxtest
