#include "app/toolbox/toolbox_gridalign.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "app/toolbox/grid_estimate.h"
#include "app/toolbox/popup_menus.h"
#include "app/toolbox/slider_popup_label.h"
#include "app/toolbox/toolbox_dialog.h"
#include "app/views/display_props.h"
#include "app/views/preview_renderer.h"
#include "common/placeholders.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/grid_align.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(gridAlignWidget)
};

QString text(const char* source) { return QCoreApplication::translate("gridAlignWidget", source); }

const char* const kLayoutIcons[16] = {
    ":/gridIcons/BMPS/png/grid_tl_uni_line.png", ":/gridIcons/BMPS/png/grid_bl_uni_line.png",
    ":/gridIcons/BMPS/png/grid_tr_uni_line.png", ":/gridIcons/BMPS/png/grid_br_uni_line.png",
    ":/gridIcons/BMPS/png/grid_tl_alt_line.png", ":/gridIcons/BMPS/png/grid_bl_alt_line.png",
    ":/gridIcons/BMPS/png/grid_tr_alt_line.png", ":/gridIcons/BMPS/png/grid_br_alt_line.png",
    ":/gridIcons/BMPS/png/grid_tl_uni_col.png",  ":/gridIcons/BMPS/png/grid_bl_uni_col.png",
    ":/gridIcons/BMPS/png/grid_tr_uni_col.png",  ":/gridIcons/BMPS/png/grid_br_uni_col.png",
    ":/gridIcons/BMPS/png/grid_tl_alt_col.png",  ":/gridIcons/BMPS/png/grid_bl_alt_col.png",
    ":/gridIcons/BMPS/png/grid_tr_alt_col.png",  ":/gridIcons/BMPS/png/grid_br_alt_col.png",
};

MDIChildWin* documentWindow()
{
    MDIChildWin* window = cbl::refresh::activeWindow();
    return window && window->project && window->project->document ? window : nullptr;
}

cbl::GridAlign& gridOf(MDIChildWin* window) { return window->project->document->grid; }

int& statusOf(MDIChildWin* window) { return window->project->status.stitchState; }

// Rotation kept within -180 to 180 degrees; a value that is not a number counts as 0.
double wrapRotation(double r)
{
    if (!std::isfinite(r))
        return 0.0;
    while (r < -180.0)
        r += 360.0;
    while (r > 180.0)
        r -= 360.0;
    return r;
}

void setQuietly(QDoubleSpinBox* box, double value)
{
    const QSignalBlocker quiet(box);
    box->setValue(value);
}

} // namespace

ToolboxGridAlign::ToolboxGridAlign(QWidget* owner) : ToolboxBase(owner)
{
    widget = new QWidget(owner);
    widget->hide();
    ui.setupUi(widget);

    const QString degree = QStringLiteral("°");
    ui.horzEditLabel->initPopup(ui.horzEdit, Texts::tr("Horizontal"), 100, 0.0, 180.0, 0.0, 1000, degree);
    ui.vertEditLabel->initPopup(ui.vertEdit, Texts::tr("Vertikal"), 100, 0.0, 180.0, 0.0, 1000, degree);
    ui.horzCenterLabel->initPopup(ui.horzCenterEdit, Texts::tr("Zentrieren:"), 100, 0.0, 360.0, 180.0, 1000, degree);
    ui.vertCenterLabel->initPopup(ui.vertCenterEdit, Texts::tr("Zentrieren:"), 100, -90.0, 90.0, 0.0, 1000, degree);
    ui.rotateLabel->initPopup(ui.rotateEdit, Texts::tr("Drehen:"), 100, -180.0, 180.0, 0.0, 1000, degree);

    connect(ui.layoutButton, &QPushButton::clicked, this, &ToolboxGridAlign::onLayoutButton_clicked);
    connect(ui.gridEnableBox, &QGroupBox::toggled, this, &ToolboxGridAlign::onGridEnableBox_toggled);
    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(ui.orderBox, indexChanged, this, &ToolboxGridAlign::onOrderBox_currentIndexChanged);
    connect(ui.startBox, indexChanged, this, &ToolboxGridAlign::onStartBox_currentIndexChanged);
    connect(ui.directionBox, indexChanged, this, &ToolboxGridAlign::onDirectionBox_currentIndexChanged);
    const auto intChanged = qOverload<int>(&QSpinBox::valueChanged);
    connect(ui.rowsEdit, intChanged, this, &ToolboxGridAlign::onRowsEdit_valueChanged);
    connect(ui.columnsEdit, intChanged, this, &ToolboxGridAlign::onColumnsEdit_valueChanged);
    connect(ui.startImgEdit, intChanged, this, &ToolboxGridAlign::onStartImgEdit_valueChanged);
    const auto doubleChanged = qOverload<double>(&QDoubleSpinBox::valueChanged);
    connect(ui.horzEdit, doubleChanged, this, &ToolboxGridAlign::onHorzEdit_valueChanged);
    connect(ui.horzTypeBox, indexChanged, this, &ToolboxGridAlign::onHorzTypeBox_currentIndexChanged);
    connect(ui.vertEdit, doubleChanged, this, &ToolboxGridAlign::onVertEdit_valueChanged);
    connect(ui.vertTypeBox, indexChanged, this, &ToolboxGridAlign::onVertTypeBox_currentIndexChanged);
    connect(ui.horzCenterEdit, doubleChanged, this, &ToolboxGridAlign::onHorzCenterEdit_valueChanged);
    connect(ui.vertCenterEdit, doubleChanged, this, &ToolboxGridAlign::onVertCenterEdit_valueChanged);
    connect(ui.rotateEdit, doubleChanged, this, &ToolboxGridAlign::onRotateEdit_valueChanged);
    connect(ui.rotateLeftButton, &QToolButton::clicked, this, &ToolboxGridAlign::onRotateLeftButton_clicked);
    connect(ui.rotateRightButton, &QToolButton::clicked, this, &ToolboxGridAlign::onRotateRightButton_clicked);
    connect(ui.presetsButton, &QPushButton::clicked, this, &ToolboxGridAlign::onPresetsButton_clicked);

    ui.layoutButton->setIconSize(QSize(64, 64));
    layoutMenu = new QMenu(widget);
    menuStyle = nullptr;
    menuStyleDark = false;
    for (int i = 0; i < 16; ++i) {
        auto* action = new QAction(this);
        action->setIcon(QIcon(QLatin1String(kLayoutIcons[i])));
        connect(action, &QAction::triggered, this, &ToolboxGridAlign::layoutActionClicked);
        layoutActions[size_t(i)] = action;
        layoutMenu->addAction(action);
    }
    updateStyle();
    updating = false;
}

ToolboxGridAlign::~ToolboxGridAlign()
{
    if (layoutMenu)
        layoutMenu->setStyle(nullptr);
    delete menuStyle;
}

void ToolboxGridAlign::updateStyle()
{
    const bool dark = cbl::globalConfig.darkPalette;
    for (SliderPopupLabel* label :
         {ui.horzEditLabel, ui.vertEditLabel, ui.horzCenterLabel, ui.vertCenterLabel, ui.rotateLabel}) {
        label->linkText.replace(dark ? QStringLiteral("#000") : QStringLiteral("#fff"),
                                dark ? QStringLiteral("#fff") : QStringLiteral("#000"));
        // A stretched horizontal spacing keeps its plain caption.
        if (label != ui.horzEditLabel || !ui.horzEdit->isHidden())
            label->refreshText();
    }
    if (menuStyle && menuStyleDark == dark)
        return;
    MyIconStyle64* old = menuStyle;
    menuStyleDark = dark;
    menuStyle = new MyIconStyle64(freshApplicationBaseStyle());
    menuStyle->scale = 1.0;
    if (layoutMenu)
        layoutMenu->setStyle(menuStyle);
    delete old;
}

void ToolboxGridAlign::formUpdate(cbl::PanoramaProject* project)
{
    if (!project || !project->document)
        return;
    updating = true;
    const cbl::GridAlign& g = project->document->grid;
    ui.gridEnableBox->setChecked(g.enabled);
    ui.rowsEdit->setValue(g.rows);
    ui.columnsEdit->setValue(g.columns);
    ui.startImgEdit->setValue(g.startImage + 1);
    ui.orderBox->setCurrentIndex(g.order);
    ui.startBox->setCurrentIndex(g.startCorner);
    ui.directionBox->setCurrentIndex(g.direction);
    ui.horzTypeBox->setCurrentIndex(g.hStepType);
    updateDistanceEdit(g.hStepType, ui.horzEdit, ui.horzEditLabel, g.hOverlap, g.hDistance);
    ui.horzEditLabel->suffix = g.hStepType == 0 ? QStringLiteral("%") : QStringLiteral("°");
    ui.vertTypeBox->setCurrentIndex(g.vStepType);
    updateDistanceEdit(g.vStepType, ui.vertEdit, ui.vertEditLabel, g.vOverlap, g.vDistance);
    ui.vertEditLabel->suffix = g.vStepType == 0 ? QStringLiteral("%") : QStringLiteral("°");
    ui.horzCenterEdit->setValue(g.hCenter);
    ui.vertCenterEdit->setValue(g.vCenter);
    ui.rotateEdit->setValue(g.rotation);
    updateNumberLabel(project->document);
    showLayoutIcon(g.order, g.direction, g.startCorner);
    updateStyle();
    updating = false;
}

void ToolboxGridAlign::showLayoutIcon(int order, int direction, int corner)
{
    // A record from a file may hold any numbers: those outside the layouts count as 0.
    const int i = (order == 1 ? 8 : 0) + (direction == 1 ? 4 : 0) + (corner >= 0 && corner < 4 ? corner : 0);
    ui.layoutButton->setIcon(layoutActions[size_t(i)]->icon());
}

void ToolboxGridAlign::updateDistanceEdit(int type, QDoubleSpinBox* edit, SliderPopupLabel* label, double overlap,
                                          double distance)
{
    const bool horizontal = label == ui.horzEditLabel;
    if (type == 2) {
        edit->hide();
        if (horizontal)
            label->setText(Texts::tr("Horizontal"));
    } else {
        const bool percent = type == 0;
        const double value = percent ? overlap : distance;
        edit->setRange(0.1, percent ? 100.0 : 180.0);
        edit->setValue(value);
        edit->setVisible(true);
        edit->setSuffix(percent ? QStringLiteral("%") : QStringLiteral("°"));
        if (label->slider)
            label->slider->setRange(100, percent ? 100000 : 180000);
        if (horizontal)
            label->setText(label->isEnabled()
                               ? Texts::tr("<a style=\"color: #000; \" href=\"#\">Horizontal</a>")
                               : Texts::tr("Horizontal"));
        if (label->slider) {
            label->slider->setPageStep(1000);
            label->slider->setSingleStep(100);
            label->slider->setValue(int(std::trunc(value * 1000.0)));
        }
    }
    if (cbl::globalConfig.darkPalette)
        label->setText(label->text().replace(QStringLiteral("#000"), QStringLiteral("#fff")));
}

void ToolboxGridAlign::updateNumberLabel(cbl::PanoramaBase* document)
{
    if (!document)
        return;
    const int n = int(document->images.size());
    if (n == 1) {
        ui.gridSizeLabel->setText(Texts::tr("1 Bild in"));
        return;
    }
    const char* source = QT_TRANSLATE_NOOP("gridAlignWidget", "%d von insgesamt %d Bildern in");
    // The product is taken in 64 bits; the count shown is at most the number of images.
    const int64_t count = cbl::gridpanel::gridImageCount(document->grid, n);
    const int shown = int(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX));
    ui.gridSizeLabel->setText(cbl::fillPlaceholders(text(source), QString::fromLatin1(source), shown, n));
}

void ToolboxGridAlign::updatePreview(MDIChildWin* window)
{
    if (!window || !window->project || !window->project->document)
        return;
    if (statusOf(window) > 4)
        return;
    window->project->document->updateConnectedImagesFromGrid();
    if (window->displayProps)
        window->displayProps->UpdateScrollBars();
    if (window->renderer)
        window->renderer->setInvalid();
    cbl::refresh::repaintView(window);
    window->notifyMain(1711);
}

void ToolboxGridAlign::onShow()
{
    if (MDIChildWin* window = documentWindow())
        formUpdate(window->project);
}

void ToolboxGridAlign::onInit()
{
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    savedWindow = window;
    savedProject = window->project;
    savedStatus = statusOf(window);
    if (savedStatus <= 4)
        return;
    statusOf(window) = 2;
    window->project->document->updateConnectedImagesFromGrid();
    window->gridAlignChanged(gridOf(window).enabled);
    updatePreview(window);
}

void ToolboxGridAlign::restoreStatus()
{
    // Only into the project whose status was saved, and only while its window is open.
    if (savedWindow && savedProject && savedWindow->project == savedProject)
        savedProject->status.stitchState = savedStatus;
    savedWindow = nullptr;
    savedProject = nullptr;
}

void ToolboxGridAlign::okClicked(MDIChildWin* window)
{
    restoreStatus();
    if (auto* dialog = qobject_cast<ToolboxDialog*>(parentWidget); dialog && dialog->focalTool)
        dialog->focalTool->okClicked(window);
}

void ToolboxGridAlign::cancelClicked(MDIChildWin* window)
{
    restoreStatus();
    if (auto* dialog = qobject_cast<ToolboxDialog*>(parentWidget); dialog && dialog->focalTool)
        dialog->focalTool->cancelClicked(window);
}

void ToolboxGridAlign::onLayoutButton_clicked()
{
    if (layoutMenu)
        layoutMenu->exec(ui.layoutButton->mapToGlobal(QPoint(0, ui.layoutButton->height())));
}

void ToolboxGridAlign::layoutActionClicked()
{
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    const auto found = std::find(layoutActions.begin(), layoutActions.end(), sender());
    const int i = found == layoutActions.end() ? 0 : int(found - layoutActions.begin());
    cbl::GridAlign& g = gridOf(window);
    g.order = i / 8;
    g.direction = (i / 4) % 2;
    g.startCorner = i % 4;
    updating = true;
    ui.orderBox->setCurrentIndex(g.order);
    ui.startBox->setCurrentIndex(g.startCorner);
    ui.directionBox->setCurrentIndex(g.direction);
    showLayoutIcon(g.order, g.direction, g.startCorner);
    window->project->document->updateConnectedImagesFromGrid();
    updateNumberLabel(window->project->document);
    updatePreview(window);
    updating = false;
}

void ToolboxGridAlign::onGridEnableBox_toggled(bool)
{
    MDIChildWin* window = documentWindow();
    if (updating || !window)
        return;
    cbl::PanoramaBase* doc = window->project->document;
    cbl::GridAlign& g = doc->grid;
    g.enabled = ui.gridEnableBox->isChecked();
    if (g.enabled && g.rows == 1 && g.columns == 1 && doc->images.size() >= 2 && g.startImage == 0) {
        const cbl::gridpanel::GridSize size = cbl::gridpanel::estimateGridSize(*doc, g);
        g.rows = size.rows;
        g.columns = size.columns;
        formUpdate(window->project);
    }
    updateNumberLabel(doc);
    doc->updateConnectedImagesFromGrid();
    window->gridAlignChanged(g.enabled);
    updatePreview(window);
}

void ToolboxGridAlign::onOrderBox_currentIndexChanged(int index)
{
    MDIChildWin* window = documentWindow();
    if (updating || !window)
        return;
    cbl::GridAlign& g = gridOf(window);
    g.order = index;
    window->project->document->updateConnectedImagesFromGrid();
    updateNumberLabel(window->project->document);
    updatePreview(window);
    showLayoutIcon(g.order, g.direction, g.startCorner);
}

void ToolboxGridAlign::onStartBox_currentIndexChanged(int index)
{
    MDIChildWin* window = documentWindow();
    if (updating || !window)
        return;
    cbl::GridAlign& g = gridOf(window);
    g.startCorner = index;
    window->project->document->updateConnectedImagesFromGrid();
    updateNumberLabel(window->project->document);
    updatePreview(window);
    showLayoutIcon(g.order, g.direction, g.startCorner);
}

void ToolboxGridAlign::onDirectionBox_currentIndexChanged(int index)
{
    MDIChildWin* window = documentWindow();
    if (updating || !window)
        return;
    cbl::GridAlign& g = gridOf(window);
    g.direction = index;
    updateNumberLabel(window->project->document);
    updatePreview(window);
    showLayoutIcon(g.order, g.direction, g.startCorner);
}

void ToolboxGridAlign::onRowsEdit_valueChanged(int value)
{
    MDIChildWin* window = documentWindow();
    if (updating || !window)
        return;
    gridOf(window).rows = value;
    updateNumberLabel(window->project->document);
    updatePreview(window);
}

void ToolboxGridAlign::onColumnsEdit_valueChanged(int value)
{
    MDIChildWin* window = documentWindow();
    if (updating || !window)
        return;
    gridOf(window).columns = value;
    updateNumberLabel(window->project->document);
    updatePreview(window);
}

void ToolboxGridAlign::onStartImgEdit_valueChanged(int value)
{
    MDIChildWin* window = documentWindow();
    if (updating || !window)
        return;
    const int n = int(window->project->document->images.size());
    cbl::GridAlign& g = gridOf(window);
    g.startImage = value < 1 ? 0 : value > n ? std::max(0, n - 1) : value - 1;
    if (g.startImage + 1 != value) {
        const QSignalBlocker quiet(ui.startImgEdit);
        ui.startImgEdit->setValue(g.startImage + 1);
    }
    updateNumberLabel(window->project->document);
    updatePreview(window);
}

double ToolboxGridAlign::clampInto(QDoubleSpinBox* box, double value, double lowest, double highest)
{
    const double clamped = std::clamp(value, lowest, highest);
    if (clamped != value)
        setQuietly(box, clamped);
    return clamped;
}

void ToolboxGridAlign::onHorzEdit_valueChanged(double value)
{
    MDIChildWin* window = documentWindow();
    if (updating || !window)
        return;
    cbl::GridAlign& g = gridOf(window);
    if (g.hStepType == 1)
        g.hDistance = clampInto(ui.horzEdit, value, 0.1, 180.0);
    else if (g.hStepType == 0)
        g.hOverlap = clampInto(ui.horzEdit, value, 0.1, 99.9);
    updatePreview(window);
}

void ToolboxGridAlign::onHorzTypeBox_currentIndexChanged(int index)
{
    MDIChildWin* window = documentWindow();
    if (updating || !window)
        return;
    cbl::GridAlign& g = gridOf(window);
    g.hStepType = index;
    updating = true;
    updateDistanceEdit(g.hStepType, ui.horzEdit, ui.horzEditLabel, g.hOverlap, g.hDistance);
    ui.horzEditLabel->suffix = index == 0 ? QStringLiteral("%") : QStringLiteral("°");
    updating = false;
    updatePreview(window);
}

void ToolboxGridAlign::onVertEdit_valueChanged(double value)
{
    MDIChildWin* window = documentWindow();
    if (updating || !window)
        return;
    cbl::GridAlign& g = gridOf(window);
    if (g.vStepType == 1)
        g.vDistance = clampInto(ui.vertEdit, value, 0.1, 180.0);
    else if (g.vStepType == 0)
        g.vOverlap = clampInto(ui.vertEdit, value, 0.1, 99.9);
    updatePreview(window);
}

void ToolboxGridAlign::onVertTypeBox_currentIndexChanged(int index)
{
    MDIChildWin* window = documentWindow();
    if (updating || !window)
        return;
    cbl::GridAlign& g = gridOf(window);
    g.vStepType = index;
    updating = true;
    updateDistanceEdit(g.vStepType, ui.vertEdit, ui.vertEditLabel, g.vOverlap, g.vDistance);
    ui.vertEditLabel->suffix = index == 0 ? QStringLiteral("%") : QStringLiteral("°");
    updating = false;
    updatePreview(window);
}

void ToolboxGridAlign::onHorzCenterEdit_valueChanged(double value)
{
    MDIChildWin* window = documentWindow();
    if (updating || !window)
        return;
    gridOf(window).hCenter = clampInto(ui.horzCenterEdit, value, 0.0, 360.0);
    updatePreview(window);
}

void ToolboxGridAlign::onVertCenterEdit_valueChanged(double value)
{
    MDIChildWin* window = documentWindow();
    if (updating || !window)
        return;
    gridOf(window).vCenter = clampInto(ui.vertCenterEdit, value, -90.0, 90.0);
    updatePreview(window);
}

void ToolboxGridAlign::onRotateEdit_valueChanged(double value)
{
    MDIChildWin* window = documentWindow();
    if (updating || !window)
        return;
    const double r = wrapRotation(value);
    if (r != value)
        setQuietly(ui.rotateEdit, r);
    gridOf(window).rotation = r;
    updatePreview(window);
}

void ToolboxGridAlign::onRotateLeftButton_clicked()
{
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    cbl::GridAlign& g = gridOf(window);
    double r = g.rotation - 90.0;
    if (r < -180.0)
        r += 360.0;
    g.rotation = wrapRotation(r);
    setQuietly(ui.rotateEdit, g.rotation);
    updatePreview(window);
}

void ToolboxGridAlign::onRotateRightButton_clicked()
{
    MDIChildWin* window = documentWindow();
    if (!window)
        return;
    cbl::GridAlign& g = gridOf(window);
    double r = g.rotation + 90.0;
    if (r >= 180.0)
        r -= 360.0;
    g.rotation = wrapRotation(r);
    setQuietly(ui.rotateEdit, g.rotation);
    updatePreview(window);
}

void ToolboxGridAlign::onPresetsButton_clicked()
{
    auto* dialog = qobject_cast<ToolboxDialog*>(widget ? widget->window() : nullptr);
    if (!dialog || !dialog->focalTool)
        return;
    dialog->focalTool->gridAlignMode = false;
    dialog->SetMode(dialog->mode, dialog->action);
}
