/*
 * Builds the dock with its tree of lens groups and images, fills the tree when it is first shown
 * and keeps columns, texts and buttons in step with the document. The constructor creates menus
 * and connections but no rows; showEvent adds them and sets built. From then on
 * updatePanoramaStatus is the central refresh: it compares the document's level with the
 * remembered aligned flag, rewrites texts if needed and chooses the visible columns. Column set,
 * thumbnail size, dock area and dock size are kept in globalConfig, so new docks start with them.
 */
#include "app/imagemanager/image_manage_widget.h"

#include "app/imagemanager/manager_content.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/hidpi_tools.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "engine/document/global_config.h"
#include "engine/document/panorama_base.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>
#include <stdexcept>

using cbl::globalConfig;

namespace {

// Category bits of the column-set combo's entries.
constexpr int kColumnSets[] = {1, 2, 4, 3, 5, 6, 7};

// Prefers the icon of the desktop theme and falls back to the built-in resource of the same name.
QIcon themeIcon(const char* name)
{
    return QIcon::fromTheme(QString::fromLatin1(name),
                            QIcon(QStringLiteral(":/icons/icons/VexoIcons/png/%1.png").arg(QLatin1String(name))));
}

// The user's environment locale; the classic one when the environment names none that exists.
std::locale environmentLocale()
{
    // The constructor of std::locale throws for an unknown name, and letting that escape would
    // stop the dock from being built.
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

// The text is looked up in the "QObject" context, so callers have to mark their strings with that
// same context. The action belongs to owner and goes with it.
QAction* checkableAction(QWidget* owner, const char* text)
{
    auto* action = new QAction(QCoreApplication::translate("QObject", text), owner);
    action->setCheckable(true);
    return action;
}

} // namespace

// Creates the widgets from top to bottom: toolbar, column choice, tree and optimise button. Object
// names matter here, because the slots named on_... are connected through them.
void Ui_imageManageWidget::setupUi(QDockWidget* dock)
{
    if (dock->objectName().isEmpty())
        dock->setObjectName(QStringLiteral("imageManageWidget"));
    dock->resize(346, 406);
    dock->setMinimumSize(346, 323);
    dock->setFeatures(QDockWidget::DockWidgetFeatures(3));
    dock->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    actionSelectiveParameters = new QAction(dock);
    actionSelectiveParameters->setObjectName(QStringLiteral("actionSelectiveParameters"));
    actionSelectiveParameters->setIcon(themeIcon("gear_preferences"));
    actionOneStepOptimize = new QAction(dock);
    actionOneStepOptimize->setObjectName(QStringLiteral("actionOneStepOptimize"));
    actionTwoStepOptimize = new QAction(dock);
    actionTwoStepOptimize->setObjectName(QStringLiteral("actionTwoStepOptimize"));
    // Bold marks the entry that a click on the button itself runs; both pass mode 1.
    QFont bold = actionTwoStepOptimize->font();
    bold.setBold(true);
    actionTwoStepOptimize->setFont(bold);
    actionFullRealign = new QAction(dock);
    actionFullRealign->setObjectName(QStringLiteral("actionFullRealign"));

    // Created without a parent; setWidget at the end of this method hands it to the dock.
    dockWidgetContents = new ManagerContent();
    dockWidgetContents->setObjectName(QStringLiteral("dockWidgetContents"));
    auto* layout = new QVBoxLayout(dockWidgetContents);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    toolbarWidget = new QWidget(dockWidgetContents);
    toolbarWidget->setObjectName(QStringLiteral("toolbarWidget"));
    toolbarWidget->setMinimumHeight(54);
    // Left empty here. The constructor puts the toolbar's host window into this layout later.
    auto* toolbarLayout = new QHBoxLayout(toolbarWidget);
    toolbarLayout->setContentsMargins(0, 0, 0, 0);
    toolbarLayout->setSpacing(0);
    layout->addWidget(toolbarWidget);

    propertiesWidget = new QWidget(dockWidgetContents);
    propertiesWidget->setObjectName(QStringLiteral("propertiesWidget"));
    auto* properties = new QHBoxLayout(propertiesWidget);
    properties->setContentsMargins(-1, 2, -1, 4);
    label = new QLabel(propertiesWidget);
    label->setObjectName(QStringLiteral("label"));
    properties->addWidget(label);
    columnsBox = new QComboBox(propertiesWidget);
    columnsBox->setObjectName(QStringLiteral("columnsBox"));
    columnsBox->setMinimumWidth(164);
    QFont normal = columnsBox->font();
    normal.setBold(false);
    columnsBox->setFont(normal);
    // Seven empty entries are reserved, as retranslateUi only sets the texts of entries that
    // exist.
    for (int i = 0; i < 7; ++i)
        columnsBox->addItem(QString());
    properties->addWidget(columnsBox);
    properties->addStretch(1);
    thumbButton = new QToolButton(propertiesWidget);
    thumbButton->setObjectName(QStringLiteral("thumbButton"));
    thumbButton->setIcon(themeIcon("thumbs"));
    thumbButton->setIconSize(QSize(16, 16));
    thumbButton->setPopupMode(QToolButton::InstantPopup);
    thumbButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    thumbButton->setMinimumHeight(24);
    properties->addWidget(thumbButton);
    layout->addWidget(propertiesWidget);

    imageTree = new IMTreeWidget(dockWidgetContents);
    imageTree->setObjectName(QStringLiteral("imageTree"));
    imageTree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    imageTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    imageTree->setSelectionMode(QAbstractItemView::MultiSelection);
    imageTree->setIconSize(QSize(128, 128));
    imageTree->setTextElideMode(Qt::ElideLeft);
    imageTree->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    imageTree->setAllColumnsShowFocus(true);
    imageTree->setWordWrap(false);
    // The last visible column takes up the room that the others leave.
    imageTree->header()->setStretchLastSection(true);
    layout->addWidget(imageTree, 1);

    bottomWidget = new QWidget(dockWidgetContents);
    bottomWidget->setObjectName(QStringLiteral("bottomWidget"));
    auto* bottom = new QHBoxLayout(bottomWidget);
    bottom->setContentsMargins(-1, 7, -1, 9);
    bottom->addStretch(1);
    optimizeButton = new QToolButton(bottomWidget);
    optimizeButton->setObjectName(QStringLiteral("optimizeButton"));
    optimizeButton->setPopupMode(QToolButton::MenuButtonPopup);
    optimizeButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    optimizeButton->setMinimumHeight(23);
    bottom->addWidget(optimizeButton);
    bottom->addStretch(1);
    layout->addWidget(bottomWidget);

    // Has to come before the connection by name, which searches the dock's children and would
    // otherwise not find the widgets in the contents.
    dock->setWidget(dockWidgetContents);
    retranslateUi(dock);
    // Comes last on purpose: filling columnsBox makes entry 0 current and emits
    // currentIndexChanged, which would reach on_columnsBox_currentIndexChanged and change the
    // column set before the dock is ready.
    QMetaObject::connectSlotsByName(dock);
}

void Ui_imageManageWidget::retranslateUi(QDockWidget* dock)
{
    dock->setWindowTitle(QCoreApplication::translate("imageManageWidget", "Einzelbilder verwalten"));
    actionSelectiveParameters->setText(QCoreApplication::translate("imageManageWidget", "Bild-Parameter"));
    actionOneStepOptimize->setText(QCoreApplication::translate("imageManageWidget", "Schnelle Optimierung"));
    actionTwoStepOptimize->setText(QCoreApplication::translate("imageManageWidget", "Standard-Optimierung"));
    actionFullRealign->setText(QCoreApplication::translate("imageManageWidget", "Erneut ausrichten"));
    label->setText(QCoreApplication::translate("imageManageWidget", "Zeige: "));
    // The order must match kColumnSets, since the entry's index picks the bits: entry 3,
    // properties and alignment, stands for 3 = 1 | 2.
    const char* const sets[] = {QT_TRANSLATE_NOOP("imageManageWidget", "Bildeigenschaften"), QT_TRANSLATE_NOOP("imageManageWidget", "Ausrichtung"), QT_TRANSLATE_NOOP("imageManageWidget", "Belichtung"), QT_TRANSLATE_NOOP("imageManageWidget", "Eigenschaften und Ausrichtung"),
                                QT_TRANSLATE_NOOP("imageManageWidget", "Eigenschaften und Belichtung"), QT_TRANSLATE_NOOP("imageManageWidget", "Ausrichtung und Belichtung"), QT_TRANSLATE_NOOP("imageManageWidget", "Alles")};
    for (int i = 0; i < 7; ++i)
        columnsBox->setItemText(i, tr(sets[i]));
    thumbButton->setToolTip(QCoreApplication::translate("imageManageWidget", "Größe Miniaturbilder"));
    optimizeButton->setText(QCoreApplication::translate("imageManageWidget", "Ausrichtung optimieren"));
}

// Sets the dock up for one document, which may be null. Rows are not made here but on the first
// show.
ImageManageWidget::ImageManageWidget(cbl::PanoramaBase* doc, QWidget* parent)
    : QDockWidget(parent), locale(environmentLocale()), document(doc)
{
    setupUi(this);

    prefsMenu = new QMenu(this);
    viewpointAction = checkableAction(this, QT_TRANSLATE_NOOP("QObject", "Viewpoint-Korrektur"));
    selectiveAlignAction = checkableAction(this, QT_TRANSLATE_NOOP("QObject", "Selektive Ausrichtung"));
    selectiveAlignAction->setStatusTip(QCoreApplication::translate(
        "QObject", "Die automatische Bild-Ausrichtung selektiv für einzelne Bilder aktivieren oder deaktivieren. So "
                   "können z.B. einzelne Bilder von der automatischen Ausrichtung ausgeschlossen werden."));
    selectiveExposureAction = checkableAction(this, QT_TRANSLATE_NOOP("QObject", "Selektive Belichtungskorrektur"));
    selectiveExposureAction->setStatusTip(QCoreApplication::translate(
        "QObject", "Die automatische Belichtungskorrektur selektiv für einzelne Bilder aktivieren oder deaktivieren. "
                   "So können z.B. einzelne Bilder von der automatischen Belichtungskorrektur ausgeschlossen werden."));
    for (QAction* a : {viewpointAction, selectiveAlignAction, selectiveExposureAction}) {
        prefsMenu->addAction(a);
        // Connected to triggered and not to toggled, so the setChecked calls made when the menu
        // opens do not run the slot.
        connect(a, &QAction::triggered, this, &ImageManageWidget::prefsMenuActionClicked);
    }
    connect(prefsMenu, &QMenu::aboutToShow, this, &ImageManageWidget::prefsMenu_aboutToShow);

    toolbarHost = new QMainWindow(toolbarWidget);
    toolbarHost->setWindowFlags(Qt::Widget); // a main window is a window of its own unless told
    toolbarHost->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    toolbarHost->setMinimumSize(180, 54);
    toolbarHost->setContextMenuPolicy(Qt::NoContextMenu);
    auto* bar = new QToolBar(toolbarHost);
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
    // Without a main window the toolbar holds just the spacer and the preferences entry.
    if (PanoMain) {
        bar->addAction(PanoMain->ui.actionImportImages2);
        bar->addAction(PanoMain->ui.actionRemoveSelectedImages);
        bar->addAction(PanoMain->ui.actionReplaceImages);
    }
    // An expanding empty widget that pushes the preferences entry to the right end of the bar.
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    bar->addWidget(spacer);
    actionSelectiveParameters->setMenu(prefsMenu);
    bar->addAction(actionSelectiveParameters);
    // The tool button for the action exists only once the action is in the bar, so its popup mode
    // is set afterwards. The bar itself may be among the associated widgets and is skipped by the
    // cast.
    for (QWidget* w : actionSelectiveParameters->associatedWidgets())
        if (auto* button = qobject_cast<QToolButton*>(w))
            button->setPopupMode(QToolButton::InstantPopup);
    toolbarHost->addToolBar(bar);
    toolbarWidget->layout()->addWidget(toolbarHost);

    dpiScale(this, false);
    setCursor(Qt::ArrowCursor);
    thumbSize = globalConfig.imageManagerThumbSize; // the settings reader keeps it in range
    pCategories = globalConfig.imageManagerPCategories;
    aCategories = globalConfig.imageManagerACategories;
    setStyleSheet(QStringLiteral("QDockWidget { font: bold; padding-left: 10px; }"));
    const int icon = iconSizeFor(thumbSize);
    imageTree->setIconSize(QSize(icon, icon));
    connect(this, &QDockWidget::dockLocationChanged, this, &ImageManageWidget::mDockLocationChanged);
    // Lets eventFilter see the viewport's size changes, by which the columns are fitted again.
    imageTree->viewport()->installEventFilter(this);

    const bool multi = multiRow();
    // Optimising and selective parameters are offered for multi-row panoramas only. The others
    // lose the bottom bar and the preferences entry and get a caption for column 3 that names the
    // two offsets.
    if (!multi) {
        imageTree->treeModel()->rootItem()->setData(
            3, Qt::DisplayRole, QCoreApplication::translate("QObject", "Ausrichtung (x-Offset|y-Offset)"));
        optimizeButton->hide();
        bottomWidget->hide();
        actionSelectiveParameters->setVisible(false);
    }

    contextMenu = new QMenu(this);
    // The entries are the main window's own actions, so the menu refers to them without owning
    // them. Key points are offered for multi-row panoramas, details and blendings for the others.
    if (PanoMain) {
        Ui_VexoraQTClass& ui = PanoMain->ui;
        contextMenu->addAction(ui.actionImgSelectAll);
        contextMenu->addAction(ui.actionDeselectAll);
        contextMenu->addSeparator();
        contextMenu->addAction(ui.actionEditMask);
        if (multi)
            contextMenu->addAction(ui.actionEditKeyPoints);
        contextMenu->addAction(ui.actionEditImgAlignment);
        if (!multi) {
            contextMenu->addAction(ui.actionEditDetails);
            contextMenu->addAction(ui.actionEditBlendings);
        }
        contextMenu->addAction(ui.actionEditExposure);
        contextMenu->addSeparator();
        contextMenu->addAction(ui.actionImageProperties);
        contextMenu->addAction(ui.actionOpenContainingFolder);
        contextMenu->addSeparator();
        contextMenu->addAction(ui.actionReplaceImages);
    }

    thumbMenu = new QMenu(this);
    thumbSmallAction = checkableAction(this, QT_TRANSLATE_NOOP("QObject", "kleine Miniaturbilder"));
    thumbMediumAction = checkableAction(this, QT_TRANSLATE_NOOP("QObject", "mittlere Miniaturbilder"));
    thumbLargeAction = checkableAction(this, QT_TRANSLATE_NOOP("QObject", "große Miniaturbilder"));
    // The three actions are not in an exclusive group; thumbSizeActionClicked and
    // thumbMenu_aboutToShow keep exactly one of them checked.
    for (QAction* a : {thumbSmallAction, thumbMediumAction, thumbLargeAction}) {
        thumbMenu->addAction(a);
        connect(a, &QAction::triggered, this, &ImageManageWidget::thumbSizeActionClicked);
    }
    connect(thumbMenu, &QMenu::aboutToShow, this, &ImageManageWidget::thumbMenu_aboutToShow);
    thumbButton->setMenu(thumbMenu);
    optimizeMenu = new QMenu(this);
    for (QAction* a : {actionOneStepOptimize, actionTwoStepOptimize, actionFullRealign}) {
        optimizeMenu->addAction(a);
        connect(a, &QAction::triggered, this, &ImageManageWidget::optimizeActionClicked);
    }
    connect(optimizeMenu, &QMenu::aboutToShow, this, &ImageManageWidget::optimizeMenu_aboutToShow);
    optimizeButton->setMenu(optimizeMenu);
    connect(imageTree, &IMTreeWidget::itemLinkActivated, this, &ImageManageWidget::onItemLinkActivated);
    IMTreeModel* model = imageTree->treeModel();
    connect(model, &IMTreeModel::checkStateChanged, this, &ImageManageWidget::onCheckStateChanged);
    connect(model, &QAbstractItemModel::dataChanged, this, &ImageManageWidget::tm_dataChanged);

    built = false;
    syncing = false;
    // Set from the document's present level, so that the first updatePanoramaStatus sees no change
    // where there is none, and the group texts made on the first show use the right state.
    aligned = level() > 2;
    // A stored value that is not one of the four dock areas falls back to the right side.
    switch (globalConfig.imageManagerDockArea) {
    case Qt::LeftDockWidgetArea:
    case Qt::RightDockWidgetArea:
    case Qt::TopDockWidgetArea:
    case Qt::BottomDockWidgetArea: dockArea = Qt::DockWidgetArea(globalConfig.imageManagerDockArea); break;
    default: dockArea = Qt::RightDockWidgetArea; break;
    }
}

// The menus are also children of the dock; deleting them here takes them off its list, so they are
// not deleted twice.
ImageManageWidget::~ImageManageWidget()
{
    // The menus go first: their actions point back into the dock.
    delete contextMenu;
    delete thumbMenu;
    delete prefsMenu;
    delete optimizeMenu;
}

// Anything other than 1 or 2 gives the small size.
int ImageManageWidget::iconSizeFor(int size) { return size == 2 ? 153 : size == 1 ? 76 : 38; }

bool ImageManageWidget::multiRow() const { return document && document->panoramaType == 2; }

// The document's stitch state, or 0 without document or status. The dock compares it with fixed
// steps: above 1 a closed single row has its duplicate last image, above 2 the panorama counts as
// aligned.
int ImageManageWidget::level() const { return document && document->status ? document->status->stitchState : 0; }

// Searches upwards through the parents, since other widgets can lie between the dock and its
// document window. Null if none of them is such a window.
MDIChildWin* ImageManageWidget::ownerWindow() const
{
    for (QObject* o = parent(); o; o = o->parent())
        if (auto* w = qobject_cast<MDIChildWin*>(o))
            return w;
    return nullptr;
}

// Guards the remembered settings: only the visible dock of the active window may write the user's
// choice, so docks in the background do not overwrite it.
bool ImageManageWidget::activeAndVisible() const
{
    MDIChildWin* w = ownerWindow();
    return w && w == cbl::refresh::activeWindow() && isVisible();
}

void ImageManageWidget::setOptimizeBold(bool bold)
{
    QFont f = optimizeButton->font();
    f.setWeight(bold ? 75 : 50);
    optimizeButton->setFont(f);
}

// Widening goes first, so that the columns are then fitted to the view's final width.
void ImageManageWidget::resizeColumns()
{
    widenForColumns();
    fitColumns();
}

// One width per column, with 0 for hidden ones, so the sum in widenForColumns counts just what is
// visible.
std::vector<int> ImageManageWidget::wantedColumnWidths() const
{
    // What resizing a column to its contents gives: the cells' width or the caption's.
    std::vector<int> wanted(IMTreeItem::kColumns, 0);
    for (int c = 0; c < IMTreeItem::kColumns; ++c)
        if (!imageTree->isColumnHidden(c))
            wanted[size_t(c)] = std::max(imageTree->cellsWidth(c), imageTree->header()->sectionSizeHint(c));
    return wanted;
}

// Makes the dock wider if its columns need it, never narrower. It does nothing for a floating or
// hidden dock, or one at the top or bottom, where the width is not the dock's own to set.
void ImageManageWidget::widenForColumns()
{
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    if (!window || isFloating() || !isVisible())
        return;
    const Qt::DockWidgetArea area = window->dockWidgetArea(this);
    if (area != Qt::LeftDockWidgetArea && area != Qt::RightDockWidgetArea)
        return;
    const std::vector<int> wanted = wantedColumnWidths();
    // Room for the vertical scroll bar is kept, so that its coming does not cut the last column.
    const int around = width() - imageTree->viewport()->width() +
                       (imageTree->verticalScrollBar()->isVisible()
                            ? 0
                            : style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, imageTree));
    // Columns of 400 together then need 437. In a window 900 wide the limit is 45 percent, 405, so
    // a dock of 346 grows to 405 and the tree scrolls for the rest.
    const int needed = std::accumulate(wanted.begin(), wanted.end(), 0) + around;
    // The document's view keeps the larger part of the window.
    const int widest = std::max(width(), window->width() * 45 / 100);
    const int target = std::min(needed, widest);
    if (target > width())
        window->resizeDocks({this}, {target}, Qt::Horizontal);
}

void ImageManageWidget::fitColumns()
{
    // Every column stays whole, its caption and its cells: a cut value ("+1.00 E") would read as
    // another one. Where the columns together are wider than the view, it scrolls sideways.
    const std::vector<int> wanted = wantedColumnWidths();
    for (int c = 0; c < IMTreeItem::kColumns; ++c)
        if (!imageTree->isColumnHidden(c))
            imageTree->header()->resizeSection(c, wanted[size_t(c)]);
}

// The event is only observed and goes on to the base class. Before the tree is built there are no
// cells to measure, so built is tested as well.
bool ImageManageWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The columns follow the view's width: a wider dock gives them back their room.
    if (watched == imageTree->viewport() && event->type() == QEvent::Resize && built)
        fitColumns();
    return QDockWidget::eventFilter(watched, event);
}

// Fills the tree on the first show; later shows only refresh the state. The wait cursor set here
// is taken back in the last line, so a return in between would leave it standing.
void ImageManageWidget::showEvent(QShowEvent* event)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!built && document) {
        imageTree->setContextMenuPolicy(Qt::CustomContextMenu);
        // Keeps the selection handlers quiet until the rows are complete.
        syncing = true;
        const int n = int(document->images.size());
        int count = n;
        // The duplicate last image of a closed single row gets no row: of 8 images 7 are shown.
        // rearrangeItems uses the same condition, and the two have to agree or rows would come and
        // go between them.
        if (n >= 2 && !multiRow() && document->options->panoConfig.full360 && level() > 1)
            count = n - 1;
        IMTreeItem* root = imageTree->treeModel()->rootItem();
        if (n > 0) {
            // A row is made for each number up to the largest lensGroup, used or not, so that
            // group row g always stands for lens group g.
            int groups = 0;
            for (cbl::InputImage* image : document->images)
                if (image)
                    groups = std::max(groups, image->lensGroup + 1);
            for (int g = 0; g < groups; ++g) {
                if (IMTreeItem* item = createGroupItem(g)) {
                    root->insertChild(root->childCount(), item);
                    imageTree->setFirstColumnSpanned(item->row(), QModelIndex(), true);
                }
            }
            // Images are appended in document order, which makes the n-th row of a group the n-th
            // image that imageIndexAt counts. Empty entries and images with a negative group are
            // passed over.
            for (int k = 0; k < count; ++k) {
                cbl::InputImage* image = document->images[size_t(k)];
                if (!image || image->lensGroup < 0 || image->lensGroup >= root->childCount())
                    continue;
                IMTreeItem* group = root->child(image->lensGroup);
                if (IMTreeItem* item = createImageItem(k))
                    group->insertChild(group->childCount(), item);
            }
        }
        imageTree->expandAllGroups();
        resizeColumns();
        built = true;
        syncing = false;
    }
    imageTree->setPalette(imageTree->palette());
    updatePanoramaStatus(false, false);
    if (MDIChildWin* w = ownerWindow())
        w->updateImgManagerSelection();
    QDockWidget::showEvent(event);
    QApplication::restoreOverrideCursor();
}

// The base class lays the dock out first, so that the size stored afterwards is the new one.
void ImageManageWidget::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    storeSize();
}

// Replaces Qt's own closing: the event is refused, and the dock takes itself out of its window and
// is destroyed later.
void ImageManageWidget::closeEvent(QCloseEvent* event)
{
    event->ignore();
    // Stored while the dock is still in place and visible; after the removal storeSize would find
    // neither.
    storeSize();
    MDIChildWin* w = ownerWindow();
    if (w && w->form)
        w->form->removeDockWidget(this);
    // The window may already point to another dock, whose entry must stay.
    if (w && w->imageManager == this)
        w->imageManager = nullptr;
    hide();
    // Deleting at once would destroy the object while its own event handler is running.
    deleteLater();
}

// Remembers width or height, whichever the user can drag in the present area. The height is that
// of the contents, without the title bar. Hidden docks and those of inactive windows store
// nothing.
void ImageManageWidget::storeSize()
{
    MDIChildWin* w = ownerWindow();
    if (!w || !w->form || w != cbl::refresh::activeWindow() || !isVisible())
        return;
    dockArea = w->form->dockWidgetArea(this);
    if (dockArea == Qt::LeftDockWidgetArea || dockArea == Qt::RightDockWidgetArea)
        globalConfig.imageManagerWidth = width();
    else if (dockArea == Qt::TopDockWidgetArea || dockArea == Qt::BottomDockWidgetArea)
        globalConfig.imageManagerHeight = dockWidgetContents->height();
}

void ImageManageWidget::mDockLocationChanged(Qt::DockWidgetArea area)
{
    dockArea = area;
    globalConfig.imageManagerDockArea = int(area);
}

// Brings button, texts and visible columns in line with the document. With force, group and image
// texts are rewritten; with texts alone just the group rows; with neither, only columns and button
// follow.
void ImageManageWidget::updatePanoramaStatus(bool force, bool texts)
{
    if (!document || !document->status)
        return;
    // The old state is needed below, so it is saved before aligned is renewed. The text functions
    // read aligned too and must see the new value.
    const bool previous = aligned;
    aligned = level() > 2;
    optimizeButton->setEnabled(aligned);
    setOptimizeBold(document->status->parametersChanged);
    // When the panorama loses its alignment, the image rows still show aligned values, so they are
    // rewritten even without force.
    const bool rebuildAll = force || (previous && !aligned);
    IMTreeItem* root = imageTree->treeModel()->rootItem();
    if (rebuildAll || texts) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        for (int i = 0; i < root->childCount(); ++i) {
            IMTreeItem* group = root->child(i);
            updateGroupItemText(i, group);
            if (rebuildAll)
                for (int j = 0; j < group->childCount(); ++j)
                    updateImageItemText(imageIndexAt(i, j), group->child(j));
        }
        IMTreeModel* model = imageTree->treeModel();
        // With no groups the last row would be -1 and the index invalid, so the signal is left
        // out.
        if (root->childCount() > 0)
            emit model->dataChanged(model->index(0, 0), model->index(root->childCount() - 1, IMTreeItem::kColumns - 1),
                                    {});
        QApplication::restoreOverrideCursor();
    }
    // There is one column set for aligned panoramas and one for the time before. Flags of 5 = 1 |
    // 4 show columns 1, 2 and 5 and hide column 3.
    const int flags = level() >= 3 ? aCategories : pCategories;
    imageTree->setColumnHidden(0, false);
    imageTree->setColumnHidden(1, !(flags & 1));
    imageTree->setColumnHidden(2, !(flags & 1));
    imageTree->setColumnHidden(3, !(flags & 2));
    imageTree->setColumnHidden(5, !(flags & 4));
    const int type = document->panoramaType;
    // Column 4 accompanies properties or alignment, but not exposure alone. Types 0 and 1 never
    // show it, and type 2 shows it only if bit 1 of categoryFlags, the viewpoint entry of the
    // preferences menu, is set.
    bool viewpoint = (flags & 3) != 0;
    if (type == 0 || type == 1)
        viewpoint = false;
    else if (type == 2)
        viewpoint = viewpoint && (document->status->categoryFlags & 1);
    imageTree->setColumnHidden(4, !viewpoint);
    // Measured only now, since hidden columns do not count towards the width.
    resizeColumns();
    for (int i = 0; i < 7; ++i)
        if (kColumnSets[i] == flags) {
            // Showing the set is no choice of the user's: nothing to remember.
            const QSignalBlocker quiet(columnsBox);
            columnsBox->setCurrentIndex(i);
        }
}

// Takes the user's choice of columns into the set that belongs to the present level, by the same
// limit of 3 that updatePanoramaStatus uses to read it back. The dock always follows; the setting
// is remembered only for the active, visible one.
void ImageManageWidget::on_columnsBox_currentIndexChanged(int index)
{
    if (index < 0 || index >= 7)
        return;
    const int bits = kColumnSets[index];
    if (level() >= 3) {
        aCategories = bits;
        if (activeAndVisible())
            globalConfig.imageManagerACategories = bits;
    } else {
        pCategories = bits;
        if (activeAndVisible())
            globalConfig.imageManagerPCategories = bits;
    }
    // The refresh selects the matching entry in the box with its signals blocked, so this slot is
    // not entered a second time.
    updatePanoramaStatus(false, true);
}
