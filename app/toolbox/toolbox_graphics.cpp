/*
 * Adds pictures as layers over the panorama, places, converts and deletes them. The layer being
 * edited is the one at the editor's current index, so adding and deleting set that index before
 * the form is refreshed. A flat layer keeps its position and size as fractions and its angle in
 * radians, while a spatial one keeps degrees in its picture's projection. Edits go from a
 * control's slot into the layer and end in a repaint; formUpdate takes the opposite way and sets
 * updating, so the position and size slots ignore the values it fills in. The four last-used paths
 * live in the global configuration and are shared by all documents.
 */
#include "app/toolbox/toolbox_graphics.h"

#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/toolbox/graphics_placement.h"
#include "app/views/display_props.h"
#include "app/views/mouse_handlers_grab.h"
#include "app/views/renderer_3d.h"
#include "common/path_utils.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/document/panorama_section.h"
#include "engine/geometry/mapper.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kPathCapacity = 1024; // the host's file dialog refuses longer paths

// documentOf, currentLayer and initialPlacement use the project and document unchecked, so callers
// must get their window from here and stop on null.
MDIChildWin* documentWindow()
{
    MDIChildWin* window = cbl::refresh::activeWindow();
    return window && window->project && window->project->document ? window : nullptr;
}

cbl::PanoramaBase* documentOf(MDIChildWin* window) { return window->project->document; }

cbl::PanoramaMultiRow* multiRowOf(cbl::PanoramaBase* doc)
{
    // Type number and class must both fit, so callers can take a non-null result as proof of a
    // multi-row document.
    return doc && doc->panoramaType == 2 ? dynamic_cast<cbl::PanoramaMultiRow*>(doc) : nullptr;
}

int currentIndex(cbl::PanoramaProject* project)
{
    return project && project->editor ? project->editor->current : -1;
}

// The layer at the editor's current index; null when the index points at none.
cbl::_LayerImage* currentLayer(MDIChildWin* window)
{
    cbl::LayerImages* layers = documentOf(window)->layerImages;
    const int index = currentIndex(window->project);
    // The index is shared with the images: the focal panel sets it to 0 for the first image even
    // when there are no layers. It has to be checked against the list each time. The pointer
    // returned is good only until the list grows or shrinks.
    if (!layers || index < 0 || index >= int(layers->list.size()))
        return nullptr;
    return &layers->list[size_t(index)];
}

// A layer marked 3D but without a picture counts as flat, because the angles are stored in the
// picture.
bool isSpatial(const cbl::_LayerImage& layer) { return layer.is3D && layer.image; }

// Width and height of the layer's picture; 0 x 0 without one.
void pictureSize(const cbl::_LayerImage& layer, double& w, double& h)
{
    w = h = 0.0;
    if (!layer.image)
        return;
    const cbl::tImageDimension& d = layer.image->dimension(cbl::inputFull);
    w = d.width;
    h = d.height;
}

bool full360(cbl::PanoramaBase* doc) { return doc->options && doc->options->panoConfig.full360; }

// The extent flat layers are converted within.
cbl::graphics::Extent extentOf(cbl::PanoramaBase* doc)
{
    cbl::graphics::Extent e;
    if (cbl::PanoramaMultiRow* multi = multiRowOf(doc)) {
        // For a multi-row document the limits depend on the current layout, so the extent must be
        // fetched anew after a switch between spherical and cylindrical.
        const double* s = multi->sphericalLayout ? cbl::VXRenderer::Mapper::maxSphericalViewDeg
                                                 : cbl::VXRenderer::Mapper::maxCylindricalViewDeg;
        e.section = {s[0], s[1], s[2], s[3]};
        e.spherical = multi->sphericalLayout;
        return e;
    }
    e.section = cbl::grab::section(doc);
    e.spherical = cbl::panoramaIsSpherical(doc);
    return e;
}

// Both layouts switched together: the layers' y and the document's rows.
void setSphericalLayout(cbl::PanoramaMultiRow* multi, bool spherical)
{
    // The layers may not exist yet, but the document's flag is set in either case. Callers run
    // SizeUpdate afterwards, as the document's size goes with the layout.
    if (multi->layerImages)
        multi->layerImages->setSpherical2D(spherical);
    multi->sphericalLayout = spherical;
}

void repaint(MDIChildWin* window)
{
    // The renderer is marked invalid before the repaint is asked for, so that it does not show
    // what it drew before the change.
    if (window->renderer)
        window->renderer->setInvalid();
    cbl::refresh::repaintView(window);
}

cbl::Renderer3D* renderer3D(MDIChildWin* window) { return dynamic_cast<cbl::Renderer3D*>(window->renderer); }

bool flatTabShown(MDIChildWin* window)
{
    return window->DisplayModeTab && window->DisplayModeTab->currentWidget() == window->View2DTab;
}

QSize viewSize(MDIChildWin* window)
{
    // Without a canvas this is an invalid QSize, whose width and height are -1; code that needs a
    // real size has to raise it first.
    return window->canvas ? window->canvas->viewport()->size() : QSize();
}

// Where a new layer goes: the centre of what the window shows.
cbl::graphics::Placement initialPlacement(MDIChildWin* window)
{
    cbl::PanoramaBase* doc = documentOf(window);
    cbl::PanoramaMultiRow* multi = multiRowOf(doc);
    // In the 3D view the middle of the window is a direction, not a point of a flat picture, so it
    // is found through the camera. The other views work it out from scroll position and viewport
    // size.
    if (multi && window->project->status.mainView == 1) {
        cbl::Renderer3D* r = renderer3D(window);
        if (!r)
            return {};
        // The view's own camera, at the size the viewport has now.
        const QSize v = viewSize(window);
        // A copy, so that setting width and height here leaves the camera of the view alone. The
        // lower bound of 1 covers a missing canvas.
        cbl::VirtualCamera camera = r->camera;
        camera.width = std::max(1, v.width());
        camera.height = std::max(1, v.height());
        const cbl::tP4D d = camera.pixelToDirection({double(camera.width / 2), double(camera.height / 2)});
        return cbl::graphics::fromDirection(d, camera.fov, multi->sphericalLayout);
    }
    const cbl::DisplayProps* props = window->displayProps;
    if (!props)
        return {};
    const QSize v = viewSize(window);
    return cbl::graphics::fromView(*props, doc->docWidth, doc->docHeight, v.width(), v.height(),
                                   props->scrollValue(true), props->scrollValue(false));
}

// The file from the host's dialog; empty when cancelled or refused.
std::wstring chooseFile()
{
    if (!panoInterface.getOverlayBitmapFilename)
        return {};
    // Zero-filled, so the buffer is a valid empty string from the start. The last character is set
    // to zero again below, which ends the text inside the buffer even if the host filled it
    // completely.
    wchar_t buffer[kPathCapacity] = {};
    if (!panoInterface.getOverlayBitmapFilename(buffer))
        return {};
    buffer[kPathCapacity - 1] = L'\0';
    return buffer;
}

// The last-used list after an add: a new file goes first; a failed or cancelled one leaves,
// and the entries after a gap move up.
void rememberFile(const std::wstring& path, bool loaded)
{
    std::wstring* list = cbl::globalConfig.graphicsLastUsed;
    if (loaded) {
        // A file already in the list keeps its place instead of moving to the front.
        if (std::find(list, list + 4, path) != list + 4)
            return;
        // Runs from the end so that no entry is overwritten before it has moved: A, B, C, D with a
        // new E becomes E, A, B, C.
        for (int i = 3; i > 0; --i)
            list[i] = list[i - 1];
        list[0] = path;
        return;
    }
    // A cancelled dialog arrives here with an empty path, which matches empty entries only and so
    // removes no file.
    for (int i = 0; i < 4; ++i)
        if (list[i] == path)
            list[i].clear();
    // Each pass moves an entry up by one place or more, and three passes close the gaps of four
    // entries. With entries only at places 0 and 3, the first pass brings the last one to place 2
    // and the second to place 1.
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < 3; ++i)
            if (list[i].empty()) {
                list[i] = list[i + 1];
                list[i + 1].clear();
            }
}

// These eight controls must be switched together: formUpdate looks at mrYawEdit alone to tell
// whether the whole group is enabled.
void enableAll(Ui_insertGraphicsWidget& ui, bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui.mrYawEdit, ui.mrPitchEdit, ui.mrRollEdit, ui.mrSizeEdit,
                                                       ui.mrYawLabel, ui.mrPitchLabel, ui.mrRollLabel,
                                                       ui.mrSizeLabel})
        w->setEnabled(on);
}

// Gives code outside the form class a tr() that looks texts up under the form's own translation
// context. The name in the macro must match that context, or the texts stay untranslated.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(insertGraphicsWidget)
};

} // namespace

ToolboxGraphics::~ToolboxGraphics()
{
    delete lastUsedMenu;
}

void ToolboxGraphics::setupForm()
{
    // The form is built before the connections are made, so values set while building it reach
    // none of the slots below.
    ui.setupUi(widget);
    connect(ui.addLayerButton, &QToolButton::clicked, this, &ToolboxGraphics::addLayerButtonClicked);
    connect(ui.delLayerButton, &QToolButton::clicked, this, &ToolboxGraphics::delLayerButtonClicked);
    connect(ui.graphicsProjBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ToolboxGraphics::graphicsProjBoxIndexChanged);
    connect(ui.typeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ToolboxGraphics::graphicsTypeBoxIndexChanged);
    connect(ui.mrYawEdit, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ToolboxGraphics::graphicsYawEditValueChanged);
    connect(ui.mrPitchEdit, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ToolboxGraphics::graphicsPitchEditValueChanged);
    connect(ui.mrRollEdit, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ToolboxGraphics::graphicsRollEditValueChanged);
    connect(ui.mrSizeEdit, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ToolboxGraphics::graphicsSizeEditValueChanged);
    connect(ui.nadirButton, &QToolButton::clicked, this, &ToolboxGraphics::nadirButtonClicked);
    connect(ui.zenithButton, &QToolButton::clicked, this, &ToolboxGraphics::zenithButtonClicked);

    lastUsedMenu = new QMenu(parentWidget);
    lastUsedMenu->addAction(ui.actionLastUsed);
    for (QAction* a : {ui.actionLastUsed1, ui.actionLastUsed2, ui.actionLastUsed3, ui.actionLastUsed4}) {
        lastUsedMenu->addAction(a);
        connect(a, &QAction::triggered, this, &ToolboxGraphics::lastUsedClicked);
    }
    // The entries get their names and paths when the menu is about to open, so changes made to the
    // list in between need no update of the menu.
    connect(lastUsedMenu, &QMenu::aboutToShow, this, &ToolboxGraphics::lastUsedMenu_aboutToShow);
    ui.addLayerButton->setMenu(lastUsedMenu);
    updating = false;
}

void ToolboxGraphics::formUpdate(cbl::PanoramaProject* project)
{
    if (!project || !project->document)
        return;
    // Setting a box emits valueChanged, and the slots would store the value into the layer. Each
    // way out below has to clear the flag, or later edits would be ignored.
    updating = true;
    cbl::PanoramaBase* doc = project->document;
    const bool isDocument = doc->panoramaType == 1;
    const bool multiRow = doc->panoramaType == 2;
    if (cbl::PanoramaMultiRow* multi = multiRowOf(doc)) {
        ui.graphicsPrBox->show();
        // This slot does not look at updating. It compares the index with the layout instead, and
        // as both agree here it returns without doing anything.
        ui.graphicsProjBox->setCurrentIndex(multi->sphericalLayout ? 0 : 1);
        ui.projectionLabel->show();
        ui.typeBox->show();
    } else {
        ui.graphicsPrBox->hide();
        ui.projectionLabel->setVisible(!isDocument);
        ui.typeBox->setVisible(!isDocument);
        const cbl::_tFOVSection s = cbl::grab::section(doc);
        // The pole buttons need a full circle and a section that reaches both poles. From -90 to
        // 90 the tilt span is 180; the limit of 179.9 leaves room for rounding.
        const bool poles = !isDocument && full360(doc) && s.tiltMax - s.tiltMin > 179.9;
        ui.nadirButton->setVisible(poles);
        ui.zenithButton->setVisible(poles);
    }

    const int index = currentIndex(project);
    ui.delLayerButton->setEnabled(index >= 0);
    ui.grapicsNameLabel->setVisible(index >= 0);
    // Without a selection the boxes go to zero and are disabled. The type box goes back to 0 too,
    // which changes no layer because currentLayer finds none.
    if (index < 0) {
        ui.mrYawEdit->setValue(0.0);
        ui.mrPitchEdit->setValue(0.0);
        ui.mrRollEdit->setValue(0.0);
        if (ui.mrYawEdit->isEnabled())
            enableAll(ui, false);
        ui.typeBox->setCurrentIndex(0);
        ui.typeBox->setEnabled(false);
        ui.projectionLabel->setEnabled(false);
        ui.zenithButton->setEnabled(false);
        ui.nadirButton->setEnabled(false);
        updating = false;
        return;
    }

    ui.grapicsNameLabel->setText(Texts::tr("Grafik %d:").replace(QLatin1String("%d"), QString::number(index + 1)));
    if (!ui.mrYawEdit->isEnabled())
        enableAll(ui, true);
    // isVisibleTo asks whether the button would show if the page did. isVisible would be false
    // while the page itself is hidden, and the button would then stay disabled.
    ui.zenithButton->setEnabled(ui.zenithButton->isVisibleTo(widget));
    ui.nadirButton->setEnabled(ui.nadirButton->isVisibleTo(widget));
    cbl::LayerImages* layers = doc->layerImages;
    // An index beyond the layers leaves the boxes with their previous values.
    if (layers && index < int(layers->list.size())) {
        const cbl::_LayerImage& layer = layers->list[size_t(index)];
        if (isSpatial(layer)) {
            // The suffix tells which kind of layer the boxes are set up for, so units, labels and
            // ranges change only when the kind does. The ranges must come before the values: a pan
            // of 200 set while the range still ends at 100 would be cut to 100. The roll box shows
            // degrees for both kinds and is left out.
            if (ui.mrYawEdit->suffix() != QStringLiteral("°")) {
                for (QDoubleSpinBox* box : {ui.mrYawEdit, ui.mrPitchEdit, ui.mrSizeEdit})
                    box->setSuffix(QStringLiteral("°"));
                ui.mrYawLabel->setText(Texts::tr("Pan:"));
                ui.mrPitchLabel->setText(Texts::tr("Tilt:"));
                ui.mrYawEdit->setRange(0.0, 360.0);
                ui.mrPitchEdit->setRange(-90.0, 90.0);
                ui.mrSizeEdit->setRange(0.0, 165.0);
            }
            const cbl::tImageProjection& p = layer.image->projection;
            ui.mrYawEdit->setValue(p.yaw);
            ui.mrPitchEdit->setValue(p.pitch);
            ui.mrRollEdit->setValue(p.roll);
            ui.mrSizeEdit->setValue(p.hFov);
        } else {
            if (ui.mrYawEdit->suffix() != QStringLiteral("%")) {
                for (QDoubleSpinBox* box : {ui.mrYawEdit, ui.mrPitchEdit, ui.mrSizeEdit})
                    box->setSuffix(QStringLiteral("%"));
                ui.mrYawLabel->setText(Texts::tr("X:"));
                ui.mrPitchLabel->setText(Texts::tr("Y:"));
                ui.mrYawEdit->setRange(0.0, 100.0);
                ui.mrPitchEdit->setRange(0.0, 100.0);
                // Only the minimum is fixed for flat layers; the maximum depends on the picture
                // and is set for each layer below.
                ui.mrSizeEdit->setMinimum(0.0);
            }
            double maximum = multiRow ? 50.0 : full360(doc) ? 50.0 : 100.0;
            if (!multiRow) {
                double w = 0, h = 0;
                pictureSize(layer, w, h);
                // A landscape picture may be larger by its side ratio. In a full circle, 2000 x
                // 1000 gives 50 / 0.5 = 100, while a portrait picture stays at 50 because the
                // ratio is capped at 1. The size test also prevents a division by zero.
                if (w > 0 && h > 0)
                    maximum /= std::min(1.0, h / w);
            }
            ui.mrSizeEdit->setMaximum(maximum);
            ui.mrYawEdit->setValue(layer.x * 100.0);
            ui.mrPitchEdit->setValue(layer.y * 100.0);
            ui.mrRollEdit->setValue(layer.angle * 180.0 / kPi);
            ui.mrSizeEdit->setValue(layer.size * 100.0);
        }
        // Documents of type 1 offer no choice of kind, and graphicsTypeBoxIndexChanged refuses a
        // change for them as well.
        if (!isDocument) {
            ui.typeBox->setEnabled(true);
            ui.projectionLabel->setEnabled(true);
        }
        ui.typeBox->setCurrentIndex(layer.is3D ? 1 : 0);
    }
    updating = false;
}

void ToolboxGraphics::addLayerFile(std::wstring path)
{
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    cbl::PanoramaBase* doc = documentOf(window);
    // Taken before the file dialog opens, so the layer goes to the middle of what the window shows
    // at this moment.
    const cbl::graphics::Placement at = initialPlacement(window);

    // Stays -1 when the dialog is cancelled or the file does not load. The steps below then run
    // with -1, so a failed add also clears the selection that was there.
    int result = -1;
    if (path.empty())
        path = chooseFile();
    if (!path.empty()) {
        if (cbl::InputImage* picture = cbl::LayerImages::loadLayerImage(path.c_str())) {
            if (!doc->layerImages)
                doc->layerImages = new cbl::LayerImages();
            cbl::_LayerImage layer;
            layer.image = picture;
            layer.is3D = false;
            // The render values start equal to the stored ones, so the layer has a complete
            // position before it is drawn.
            layer.x = layer.renderX = at.x;
            layer.y = layer.renderY = at.y;
            layer.size = layer.renderSize = at.size;
            layer.angle = 0.0;
            layer.fileName = path;
            // The layer starts flat and is placed by x, y and size; these degrees belong to the
            // spatial form.
            picture->projection.yaw = 160.0;
            picture->projection.pitch = -10.0;
            picture->projection.roll = 0.0;
            picture->projection.hFov = 40.0;
            // The list now holds the picture pointer, and delLayerButtonClicked frees the picture
            // through it.
            doc->layerImages->list.push_back(layer);
            result = int(doc->layerImages->list.size()) - 1;
        }
    }

    if (window->imageManager && window->imageManager->isVisible())
        window->imageManager->setFocus(result);
    if (window->project->editor)
        window->project->editor->current = result;
    // Sets the flag on the new layer and clears it on the others; with -1 it is cleared on all of
    // them.
    if (doc->layerImages)
        for (size_t i = 0; i < doc->layerImages->list.size(); ++i)
            if (cbl::InputImage* image = doc->layerImages->list[i].image)
                image->selected = int(i) == result;

    parentFormUpdate();
    // The refresh has just put the new layer's size into the box, but with updating set, so the
    // size slot ignored it. The direct call applies the size limit to the new layer, which is why
    // it must follow the refresh.
    graphicsSizeEditValueChanged(ui.mrSizeEdit->value());
    rememberFile(path, result >= 0);
    repaint(window);
}

void ToolboxGraphics::nadirButtonClicked() { moveToZenithNadir(false); }

void ToolboxGraphics::zenithButtonClicked() { moveToZenithNadir(true); }

void ToolboxGraphics::addLayerButtonClicked() { addLayerFile(std::wstring()); }

void ToolboxGraphics::delLayerButtonClicked()
{
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    cbl::PanoramaBase* doc = documentOf(window);
    if (currentLayer(window)) {
        auto& list = doc->layerImages->list;
        const auto at = list.begin() + currentIndex(window->project);
        // The layer holds a plain pointer, so erasing it would not free the picture. The picture
        // has to go first, while the entry can still be reached.
        delete at->image;
        list.erase(at);
    }
    if (window->imageManager && window->imageManager->isVisible())
        window->imageManager->setFocus(-1);
    // After the erase the old index would point at the next layer or past the end, so the
    // selection is dropped before the refresh reads it.
    if (window->project->editor)
        window->project->editor->current = -1;
    parentFormUpdate();
    repaint(window);
}

void ToolboxGraphics::graphicsProjBoxIndexChanged(int index)
{
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    cbl::PanoramaMultiRow* multi = multiRowOf(documentOf(window));
    if (!multi)
        return;
    // Index 0 is spherical and 1 cylindrical. An index that matches the layout ends in the return,
    // which also stops the call caused by formUpdate.
    if (index == 0 && !multi->sphericalLayout)
        setSphericalLayout(multi, true);
    else if (index == 1 && multi->sphericalLayout)
        setSphericalLayout(multi, false);
    else
        return;
    // The new size has to be known before the scroll bars are fitted to it.
    multi->SizeUpdate();
    if (window->displayProps)
        window->displayProps->UpdateScrollBars();
    repaint(window);
    parentFormUpdate();
}

void ToolboxGraphics::graphicsTypeBoxIndexChanged(int index)
{
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    cbl::PanoramaBase* doc = documentOf(window);
    cbl::_LayerImage* layer = currentLayer(window);
    // An index equal to the layer's present kind is ignored. This covers the signal from
    // formUpdate, as updating is not tested here.
    if (doc->panoramaType == 1 || !layer || !layer->image || index == (layer->is3D ? 1 : 0))
        return;
    const cbl::graphics::Extent extent = extentOf(doc);
    const bool changed = index == 1   ? cbl::graphics::toSpatial(*layer, extent)
                         : index == 0 ? cbl::graphics::toPlanar(*layer, extent)
                                      : false;
    // A refused conversion still refreshes, so that the box shows the kind the layer kept.
    if (changed)
        repaint(window);
    parentFormUpdate();
}

// Stores pan or X for 0, tilt or Y for 1, and roll for 2. Spatial angles are kept in degrees as
// shown. For a flat layer 50 percent becomes 0.5, and a roll of 90 degrees becomes about 1.5708.
void ToolboxGraphics::storePosition(int which, double value)
{
    if (updating)
        return;
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    cbl::_LayerImage* layer = currentLayer(window);
    if (!layer)
        return;
    if (isSpatial(*layer)) {
        cbl::tImageProjection& p = layer->image->projection;
        (which == 0 ? p.yaw : which == 1 ? p.pitch : p.roll) = value;
    } else if (which == 2) {
        layer->angle = value * kPi / 180.0;
    } else {
        (which == 0 ? layer->x : layer->y) = value / 100.0;
    }
    repaint(window);
}

void ToolboxGraphics::graphicsYawEditValueChanged(double value) { storePosition(0, value); }

void ToolboxGraphics::graphicsPitchEditValueChanged(double value) { storePosition(1, value); }

void ToolboxGraphics::graphicsRollEditValueChanged(double value) { storePosition(2, value); }

void ToolboxGraphics::graphicsSizeEditValueChanged(double)
{
    if (updating)
        return;
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    cbl::_LayerImage* layer = currentLayer(window);
    if (!layer)
        return;
    double w = 0, h = 0;
    pictureSize(*layer, w, h);
    // Read from the box rather than the parameter, so the value is the one the box holds after its
    // own range has been applied.
    const double v = ui.mrSizeEdit->value();
    if (isSpatial(*layer)) {
        const double limited = cbl::graphics::limitSpatialSize(v, w, h);
        if (limited != v) {
            // Without the blocker, writing the limited value back would call this slot again from
            // within itself.
            const QSignalBlocker quiet(ui.mrSizeEdit);
            ui.mrSizeEdit->setValue(limited);
        }
        layer->image->projection.hFov = limited;
    } else {
        double s = v / 100.0;
        const double limit = cbl::graphics::planarSizeLimit(multiRowOf(documentOf(window)) != nullptr, w, h);
        // The small margin keeps rounding in the percent value from counting as too large. If the
        // limit is 0.5, an entry of 60 gives 0.6, is stored as 0.5 and shown as 50.
        if (s > limit + 0.00001) {
            s = limit;
            const QSignalBlocker quiet(ui.mrSizeEdit);
            ui.mrSizeEdit->setValue(limit * 100.0);
        }
        layer->size = s;
    }
    repaint(window);
}

void ToolboxGraphics::lastUsedMenu_aboutToShow()
{
    QAction* actions[4] = {ui.actionLastUsed1, ui.actionLastUsed2, ui.actionLastUsed3, ui.actionLastUsed4};
    for (int n = 0; n < 4; ++n) {
        const std::wstring& path = cbl::globalConfig.graphicsLastUsed[n];
        const QString name = QString::fromStdWString(ExtractFileName(path));
        // The menu shows the bare file name, while the full path travels in the action's data for
        // lastUsedClicked. An empty entry has no name and is hidden.
        actions[n]->setText(name);
        actions[n]->setData(QString::fromStdWString(path));
        actions[n]->setVisible(!name.isEmpty());
    }
}

void ToolboxGraphics::lastUsedClicked()
{
    auto* a = qobject_cast<QAction*>(sender());
    // The path comes from the action and not from the list, so it is the file whose name the user
    // saw. If it no longer loads, rememberFile takes it out of the list.
    if (a == ui.actionLastUsed1 || a == ui.actionLastUsed2 || a == ui.actionLastUsed3 || a == ui.actionLastUsed4)
        addLayerFile(a->data().toString().toStdWString());
}

void ToolboxGraphics::moveToZenithNadir(bool zenith)
{
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    cbl::_LayerImage* layer = currentLayer(window);
    if (!layer)
        return;
    if (layer->image) {
        // Turns the layer spatial with fixed values instead of converting its flat position, which
        // is dropped as the target is known. Pitch 90 is the zenith and -90 the nadir, each 20
        // degrees wide.
        layer->is3D = true;
        cbl::tImageProjection& p = layer->image->projection;
        p.yaw = 180.0;
        p.pitch = zenith ? 90.0 : -90.0;
        p.roll = 0.0;
        p.hFov = 20.0;
        if (cbl::PanoramaMultiRow* multi = multiRowOf(documentOf(window))) {
            // A cylindrical projection cannot reach the poles, so a multi-row document changes to
            // the spherical layout first. Its size must be updated before the view is moved or
            // zoomed below.
            if (!multi->sphericalLayout) {
                setSphericalLayout(multi, true);
                multi->SizeUpdate();
            }
            cbl::Renderer3D* r = renderer3D(window);
            // The 3D view turns to the layer, with the angles converted to radians. In the flat
            // view the whole panorama is shown instead, so that its upper and lower edges come
            // into sight.
            if (window->project->status.mainView == 1) {
                if (r)
                    r->viewTo(p.yaw * kPi / 180.0, p.pitch * kPi / 180.0, window->displayProps);
            } else if (!r || flatTabShown(window)) {
                window->ZoomFullView();
            }
        }
    }
    // Reached for a layer without a picture too, where nothing has changed.
    parentFormUpdate();
    repaint(window);
}
