// The document window's image manager dock and its image operations before stitching:
// selection to the manager, clearing the selection, quarter turns.
#include "app/shell/docwindow/mdi_child_win.h"

#include "app/imagemanager/image_manage_widget.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/shell/hidpi_tools.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/interpolation/image_scale.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <new>

using cbl::globalConfig;

namespace {

constexpr int kMinDockWidth = 156;
constexpr int kMinDockHeight = 171;

Qt::DockWidgetArea dockAreaSetting()
{
    switch (globalConfig.imageManagerDockArea) {
    case Qt::LeftDockWidgetArea:
    case Qt::RightDockWidgetArea:
    case Qt::TopDockWidgetArea:
    case Qt::BottomDockWidgetArea:
        return Qt::DockWidgetArea(globalConfig.imageManagerDockArea);
    default:
        return Qt::RightDockWidgetArea;
    }
}

QMenu* checkableMenu(QWidget* owner, const QStringList& texts, QObject* receiver, const char* slot)
{
    auto* menu = new QMenu(owner);
    for (const QString& text : texts) {
        QAction* action = menu->addAction(text);
        action->setCheckable(true);
        QObject::connect(action, SIGNAL(triggered()), receiver, slot);
    }
    return menu;
}

// The toolbar inside the form's toolbar widget: the main window's image actions, a spacer and
// the manager's settings menu.
void buildManagerToolbar(ImageManageWidget* dock)
{
    auto* inner = new QMainWindow(dock->toolbarWidget, Qt::WindowFlags());
    inner->setWindowFlags(Qt::Widget); // a main window is a window of its own unless told
    inner->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    inner->setMinimumSize(180, 54);
    inner->setContextMenuPolicy(Qt::NoContextMenu);
    auto* bar = new QToolBar(inner);
    QFont font = bar->font();
    font.setPointSize(12);
    bar->setFont(font);
    bar->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    bar->setFloatable(false);
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(16, 16));
    bar->setStyleSheet(QStringLiteral(
        "QToolBar QToolButton{ padding-left: 8; padding-right: 8; padding-bottom: 6; padding-top: 6;  }"));
    if (PanoMain) {
        bar->addAction(PanoMain->ui.actionImportImages2);
        bar->addAction(PanoMain->ui.actionRemoveSelectedImages);
        bar->addAction(PanoMain->ui.actionReplaceImages);
    }
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    bar->addWidget(spacer);
    dock->actionSelectiveParameters->setMenu(dock->prefsMenu);
    bar->addAction(dock->actionSelectiveParameters);
    for (QWidget* w : dock->actionSelectiveParameters->associatedWidgets())
        if (auto* button = qobject_cast<QToolButton*>(w))
            button->setPopupMode(QToolButton::InstantPopup);
    inner->addToolBar(bar);
    if (!dock->toolbarWidget->layout())
        new QVBoxLayout(dock->toolbarWidget);
    dock->toolbarWidget->layout()->addWidget(inner);
}

// The main window's actions of the dock's context menu; the edit commands by document kind.
void buildContextMenu(ImageManageWidget* dock, bool multiRow)
{
    dock->contextMenu = new QMenu(dock);
    if (!PanoMain)
        return;
    Ui_VexoraQTClass& ui = PanoMain->ui;
    QMenu* m = dock->contextMenu;
    m->addAction(ui.actionImgSelectAll);
    m->addAction(ui.actionDeselectAll);
    m->addSeparator();
    m->addAction(ui.actionEditMask);
    if (multiRow)
        m->addAction(ui.actionEditKeyPoints);
    m->addAction(ui.actionEditImgAlignment);
    if (!multiRow) {
        m->addAction(ui.actionEditDetails);
        m->addAction(ui.actionEditBlendings);
    }
    m->addAction(ui.actionEditExposure);
    m->addSeparator();
    m->addAction(ui.actionImageProperties);
    m->addAction(ui.actionOpenContainingFolder);
    m->addSeparator();
    m->addAction(ui.actionReplaceImages);
}

// A quarter turn that ran out of memory leaves the image as it was.
bool turn(cbl::tbaseImageData* image, int angle, cbl::tImageScale::Progress progress)
{
    try {
        return cbl::tImageScale::quarterRotation(image, angle, progress);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace

void MDIChildWin::showImageManager()
{
    if (imageManager || !project || !project->document || project->document->importedPano())
        return;
    cbl::PanoramaBase* doc = project->document;
    const bool multi = isMultiRow();
    auto* dock = new ImageManageWidget(doc, nullptr);
    dock->locale = QLocale();
    dock->setupUi(dock);

    const QString selectiveAlignTip = QString::fromUtf8(
        "Die automatische Bild-Ausrichtung selektiv für einzelne Bilder aktivieren oder deaktivieren. So können z.B. "
        "einzelne Bilder von der automatischen Ausrichtung ausgeschlossen werden.");
    const QString selectiveExposureTip = QString::fromUtf8(
        "Die automatische Belichtungskorrektur selektiv für einzelne Bilder aktivieren oder deaktivieren. So können "
        "z.B. einzelne Bilder von der automatischen Belichtungskorrektur ausgeschlossen werden.");
    dock->prefsMenu = checkableMenu(dock,
                                    {tr("Viewpoint-Korrektur"), tr("Selektive Ausrichtung"),
                                     tr("Selektive Belichtungskorrektur")},
                                    dock, SLOT(prefsMenuActionClicked()));
    const QList<QAction*> prefs = dock->prefsMenu->actions();
    prefs[1]->setStatusTip(selectiveAlignTip);
    prefs[2]->setStatusTip(selectiveExposureTip);
    connect(dock->prefsMenu, SIGNAL(aboutToShow()), dock, SLOT(prefsMenu_aboutToShow()));
    buildManagerToolbar(dock);

    dpiScale(dock, false);
    dock->setCursor(Qt::ArrowCursor);
    dock->thumbSize = globalConfig.imageManagerThumbSize;
    dock->pCategories = globalConfig.imageManagerPCategories;
    dock->aCategories = globalConfig.imageManagerACategories;
    dock->setStyleSheet(QStringLiteral("QDockWidget { font: bold; padding-left: 10px; }"));
    const int icon = dock->thumbSize == 2 ? 153 : dock->thumbSize == 1 ? 76 : 38;
    dock->imageTree->setIconSize(QSize(icon, icon));
    connect(dock, &QDockWidget::dockLocationChanged, dock, &ImageManageWidget::mDockLocationChanged);

    if (!multi) {
        dock->imageTree->treeModel()->rootItem()->setData(3, Qt::DisplayRole, tr("Ausrichtung (x-Offset|y-Offset)"));
        dock->optimizeButton->hide();
        dock->bottomWidget->hide();
        dock->actionSelectiveParameters->setVisible(false);
    }
    buildContextMenu(dock, multi);

    dock->thumbMenu = checkableMenu(dock,
                                    {tr("kleine Miniaturbilder"), tr("mittlere Miniaturbilder"),
                                     tr("große Miniaturbilder")},
                                    dock, SLOT(thumbSizeActionClicked()));
    connect(dock->thumbMenu, SIGNAL(aboutToShow()), dock, SLOT(thumbMenu_aboutToShow()));
    dock->thumbButton->setMenu(dock->thumbMenu);
    dock->optimizeMenu = new QMenu(dock);
    for (QAction* action : {dock->actionOneStepOptimize, dock->actionTwoStepOptimize, dock->actionFullRealign}) {
        dock->optimizeMenu->addAction(action);
        connect(action, SIGNAL(triggered()), dock, SLOT(optimizeActionClicked()));
    }
    connect(dock->optimizeMenu, SIGNAL(aboutToShow()), dock, SLOT(optimizeMenu_aboutToShow()));
    dock->optimizeButton->setMenu(dock->optimizeMenu);

    connect(dock->imageTree, &IMTreeWidget::itemLinkActivated, dock, &ImageManageWidget::onItemLinkActivated);
    IMTreeModel* model = dock->imageTree->treeModel();
    connect(model, &IMTreeModel::checkStateChanged, dock, &ImageManageWidget::onCheckStateChanged);
    connect(model, &QAbstractItemModel::dataChanged, dock, &ImageManageWidget::tm_dataChanged);

    dock->itemsChanging = false;
    dock->itemsDropped = false;
    dock->aligned = stage() > 2;
    const Qt::DockWidgetArea area = dockAreaSetting();
    dock->dockArea = area;
    dock->locale = QLocale::system();

    imageManager = dock;
    form->addDockWidget(area, dock);
    if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea) {
        dock->dockWidgetContents->resize(globalConfig.imageManagerWidth, dock->height());
        dock->resize(globalConfig.imageManagerWidth, dock->height());
    } else {
        const QSize size(dock->dockWidgetContents->width(), globalConfig.imageManagerHeight);
        dock->dockWidgetContents->setMinimumSize(size);
        dock->dockWidgetContents->resize(size);
    }
    dock->imageTree->setFocus();
    imageManagerForMode(project->editor ? int(project->editor->mode) : 0);
}

void MDIChildWin::removeImageManager()
{
    if (!imageManager)
        return;
    imageManager->storeSize();
    form->removeDockWidget(imageManager);
    delete imageManager;
    imageManager = nullptr;
}

void MDIChildWin::imageManagerForMode(int mode)
{
    if (!imageManager)
        return;
    if (mode == 0 || mode == 1) {
        imageManager->imageTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
        imageManager->selectionState = 1;
        imageManager->setVisible(true);
    } else {
        imageManager->setVisible(false);
    }
    imageManager->updatePanoramaStatus(false, false);
}

void MDIChildWin::resetMinDockSize()
{
    if (!imageManager)
        return;
    imageManager->setMinimumSize(kMinDockWidth, kMinDockHeight);
    imageManager->dockWidgetContents->setMinimumSize(kMinDockWidth, kMinDockHeight);
}

void MDIChildWin::updateImgManagerSelection()
{
    if (!imageManager || !imageManager->isVisible() || !project || !project->document)
        return;
    QVector<int> selected;
    const auto& images = project->document->images;
    for (int i = 0; i < int(images.size()); ++i)
        if (images[size_t(i)] && images[size_t(i)]->selected)
            selected.push_back(i);
    imageManager->selectImages(selected);
    imageManager->setFocus(project->editor ? project->editor->current : -1);
}

void MDIChildWin::updateImgManagerImage(int n)
{
    if (!imageManager || !imageManager->isVisible() || !project || !project->document)
        return;
    const auto& images = project->document->images;
    if (n < 0 || n >= int(images.size()) || !images[size_t(n)]) {
        imageManager->updateImageItem(-1, -1);
        return;
    }
    const int group = images[size_t(n)]->lensGroup;
    int before = 0;
    for (int i = 0; i < n; ++i)
        if (images[size_t(i)] && images[size_t(i)]->lensGroup == group)
            ++before;
    imageManager->updateImageItem(group, before);
}

void MDIChildWin::deselectAll()
{
    if (!project || !project->document)
        return;
    if (imageManager) {
        IMTreeWidget* tree = imageManager->imageTree;
        tree->clearSelection();
        if (tree->currentIndex().isValid()) {
            const bool suppressed = imageManager->selectionSuppressed;
            imageManager->selectionSuppressed = true;
            tree->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            imageManager->selectionSuppressed = suppressed;
        }
    }
    cbl::PanoramaBase* doc = project->document;
    for (cbl::InputImage* image : doc->images)
        if (image)
            image->selected = false;
    if (project->editor)
        project->editor->current = -1;
    if (doc->layerImages)
        for (cbl::_LayerImage& layer : doc->layerImages->list)
            if (layer.image)
                layer.image->selected = false;
}

void MDIChildWin::rotate(int angle, bool selectedOnly)
{
    if (!project || !project->document)
        return;
    cbl::PanoramaBase* doc = project->document;
    if (stage() <= 1) {
        if (panoInterface.setStatus)
            panoInterface.setStatus(tr("Bild(er) drehen").toStdWString().c_str());
        auto turned = [&](const cbl::InputImage* image) { return image && (!selectedOnly || image->selected); };
        int count = 0;
        for (cbl::InputImage* image : doc->images)
            count += turned(image) ? 1 : 0;
        cbl::PanoramaBase::rot_all = 100 * count;
        cbl::PanoramaBase::rot_pos = 0;
        if (angle == 90 || angle == 180 || angle == 270) {
            for (cbl::InputImage* image : doc->images) {
                if (!turned(image))
                    continue;
                if (turn(image->fullImage, angle, cbl::PanoramaBase::rot_progress)) {
                    image->history->addQuarterRotation(angle);
                    turn(image->workImage, angle, nullptr);
                    // A turned mask no longer fits its image; the images not turned keep theirs.
                    if (image->mask.bitmap) {
                        for (cbl::PanoImage* pixels : {image->fullImage, image->workImage})
                            if (pixels)
                                pixels->clear_alpha();
                        delete image->mask.bitmap;
                        image->mask.bitmap = nullptr;
                    }
                }
                cbl::PanoramaBase::rot_pos += 100;
            }
        } else {
            doc->SizeUpdate();
        }
        project->status.modified = true;
    }
    if (imageManager && imageManager->isVisible())
        imageManager->updateItems(selectedOnly);
}
