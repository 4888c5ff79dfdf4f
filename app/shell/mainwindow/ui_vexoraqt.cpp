/*
 * Builds the main window's actions, menus, toolbars and status bar and gives them their texts.
 * setupUi() runs the steps in a fixed order: actions first, then the empty menus and bars, then
 * their entries, then the texts, and last the connections, which look the actions up by object
 * name. One QAction can stand in a menu and on a bar at once, so its text, icon and enabled state
 * are kept in a single place. retranslateUi() creates nothing and can therefore run again on the
 * finished window.
 */
#include "app/shell/mainwindow/ui_vexoraqt.h"

#include "app/shell/mainwindow/vexoraqt.h"
#include "app/shell/update_check.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QKeySequence>
#include <QLocale>

#include <initializer_list>

// An icon of the desktop's theme wins over the bundled one, so the same name can look different
// from desktop to desktop. Without one, "zoomin" becomes ":/icons/icons/VexoIcons/png/zoomin.png"
// in the program's resources.
QIcon vexoraThemeIcon(const QString& name)
{
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    return QIcon(QStringLiteral(":/icons/icons/VexoIcons/png/") + name + QStringLiteral(".png"));
}

namespace {

// The desktop's quit keys; Ctrl+Q where the platform names none (its Windows key scheme).
QList<QKeySequence> quitShortcuts()
{
    // A platform may bind several keys to quitting, so the whole list is kept and handed to
    // setShortcuts(). Taking only the first would lose the others.
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (keys.isEmpty())
        keys << QKeySequence(Qt::CTRL | Qt::Key_Q);
    return keys;
}

QToolBar* newToolBar(QMainWindow* window, const char* name)
{
    auto* bar = new QToolBar(window);
    // QMainWindow::saveState() and restoreState() recognise a bar by its object name, so each bar
    // needs a name of its own.
    bar->setObjectName(QString::fromLatin1(name));
    // Bars start out confined to the top of the window; createToolBars() changes this afterwards
    // for the task bar.
    bar->setAllowedAreas(Qt::TopToolBarArea);
    return bar;
}

// The parent owns the menu and deletes it, but does not show it. An entry appears only when
// fillMenus() adds the menu's menuAction() to the bar or to the parent menu.
QMenu* newMenu(QWidget* parent, const char* name)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// The toolbars' small font: the application's family (a fixed family may be missing on Linux
// desktops) at 9 points.
QFont toolBarFont()
{
    QFont font = QApplication::font();
    font.setPointSize(9);
    return font;
}

// The font comes in by value, so the caller's font is not changed and family and size carry over
// to the result.
QFont boldFont(QFont font)
{
    font.setBold(true);
    // On Qt's weight scale from 0 to 99, 75 is the value of QFont::Bold, so this agrees with the
    // call before it.
    font.setWeight(75);
    return font;
}

// A null entry is a separator.
void addEntries(QWidget* target, std::initializer_list<QAction*> entries)
{
    for (QAction* a : entries) {
        if (a) {
            // QWidget::addAction() serves both kinds of target: a menu makes an entry of the
            // action, a toolbar a button. The target does not take ownership.
            target->addAction(a);
        } else if (auto* menu = qobject_cast<QMenu*>(target)) {
            // QWidget has no call for separators, so the real type must be found first. For a
            // target that is neither menu nor toolbar a null entry is simply passed over.
            menu->addSeparator();
        } else if (auto* bar = qobject_cast<QToolBar*>(target)) {
            bar->addSeparator();
        }
    }
}

// Texts of one action; a null text is left unset.
void setTexts(QAction* action, const QString& text, const QString& iconText, const QString& toolTip,
              const QString& statusTip, const QString& shortcut)
{
    // Set without a test, unlike the other fields, so a null text clears the label;
    // actionImgManage2 makes use of that.
    action->setText(text);
    // Leaving a field unset lets Qt derive it: without an icon text or tool tip of its own,
    // "Projekt öffnen..." yields "Projekt öffnen", with the dots and any "&" removed. The test is
    // for null, not for empty, so an empty string that is not null would be set.
    if (!iconText.isNull())
        action->setIconText(iconText);
    if (!toolTip.isNull())
        action->setToolTip(toolTip);
    if (!statusTip.isNull())
        action->setStatusTip(statusTip);
    // The keys come in as translatable text, so a translation can choose other keys for its
    // language. NativeText reads them in the notation the platform shows to its users.
    if (!shortcut.isNull())
        action->setShortcut(QKeySequence(shortcut, QKeySequence::NativeText));
}

void setMenuTexts(QMenu* menu, const QString& title, const QString& toolTip, const QString& statusTip)
{
    // Also changes the text of menuAction(), which is the entry seen in the menu bar or the parent
    // menu, so no separate call is needed for it.
    menu->setTitle(title);
    if (!toolTip.isNull())
        menu->setToolTip(toolTip);
    if (!statusTip.isNull())
        menu->setStatusTip(statusTip);
}

} // namespace

// Meant to run once for each object, because it overwrites the member pointers. Everything made
// here has the window as its direct or indirect parent, so Qt deletes it together with the window
// and these pointers must not be used after that.
void Ui_VexoraQTClass::setupUi(QMainWindow* window)
{
    // A name given by the caller is kept; only a nameless window gets the default one.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("VexoraQTClass"));
    window->resize(842, 570);
    window->setWindowIcon(QIcon(QStringLiteral(":/VexoraQT/ProgramIcons/ProgramIconNim1616.png")));
    // Child widgets inherit the locale unless they set their own, so numbers they format use a
    // decimal point even on a German desktop.
    window->setLocale(QLocale(QLocale::C, QLocale::AnyCountry));
    // Otherwise a right click on a toolbar or dock would open Qt's own menu, in which bars and
    // docks can be switched off.
    window->setContextMenuPolicy(Qt::NoContextMenu);
    window->setDocumentMode(false);
    window->setDockNestingEnabled(false);
    // Replaces the whole set of options, so whatever is not named here is off, nested docks
    // included. Adding an option means adding it to this list.
    window->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);

    // Comes before fillMenus(), fillToolBars() and retranslateUi(), which all use the action
    // members. In the entry lists of the first two a null pointer means a separator, so a missing
    // action would not be noticed as an error.
    createActions(window);

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    centralWidget->setAutoFillBackground(false);
    centralWidget->setStyleSheet(QString());
    verticalLayout = new QVBoxLayout(centralWidget);
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(11, 11, 11, 11);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // The window takes ownership of the widget; setting another central widget later would delete
    // this one with its layout.
    window->setCentralWidget(centralWidget);

    // Only the empty menus and bars are made here. fillMenus() puts submenus between ordinary
    // entries, so all menus must exist before the first one is filled.
    createMenus(window);
    createToolBars(window);
    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    statusBar->setSizeGripEnabled(true);
    window->setStatusBar(statusBar);

    fillMenus();
    fillToolBars();
    // Sets the shortcuts as well as the labels: up to this call only actionQuit has keys.
    retranslateUi(window);

    // The slot is called onNewProject and so does not fit the naming pattern of the call below,
    // which is why it is connected by hand. The cast gives null for any other QMainWindow, which
    // then gets the same interface without this connection.
    if (auto* main = qobject_cast<VexoraQT*>(window))
        QObject::connect(actionNewProject, &QAction::triggered, main, &VexoraQT::onNewProject);
    // Connects slots such as on_actionRotate90_triggered and on_menuFile_aboutToShow to the child
    // objects named actionRotate90 and menuFile. It has to be last, since objects that are created
    // or named later are not found.
    QMetaObject::connectSlotsByName(window);
}

// A new action needs a member in the class, a row in this table and a setTexts() call in
// retranslateUi(). It becomes visible only once fillMenus(), fillToolBars() or other code adds it
// somewhere.
void Ui_VexoraQTClass::createActions(QMainWindow* window)
{
    struct Entry {
        // A pointer to member lets one loop store each new action in a different field of the
        // class.
        QAction* Ui_VexoraQTClass::*member;
        // Becomes the object name, from which the slot is found. It repeats the member's name as a
        // string that the compiler cannot compare, so a typing error here costs the connection and
        // not the build.
        const char* name;
        const char* icon; // null: none
    };
    using U = Ui_VexoraQTClass;
    // The order of the rows has no effect on the menus, which fillMenus() arranges. Icons may
    // repeat: "about" serves three actions and "import_img" two.
    const Entry entries[] = {
        {&U::actionNewProject, "actionNewProject", "document_plain"},
        {&U::actionOpenProject, "actionOpenProject", "open"},
        {&U::actionSaveProject, "actionSaveProject", "save"},
        {&U::actionSaveProjectAs, "actionSaveProjectAs", nullptr},
        {&U::actionCloseProject, "actionCloseProject", nullptr},
        {&U::actionImportImages, "actionImportImages", "import_img"},
        {&U::actionSaveAsImage, "actionSaveAsImage", "save_img"},
        {&U::actionSaveAsFlash, "actionSaveAsFlash", nullptr},
        {&U::actionPrintPanorama, "actionPrintPanorama", "printer2"},
        {&U::actionPreferences, "actionPreferences", nullptr},
        {&U::actionQuit, "actionQuit", nullptr},
        {&U::actionImportPanoImage, "actionImportPanoImage", nullptr},
        {&U::action_exportPSDLayers, "action_exportPSDLayers", nullptr},
        {&U::actionExportTIFFSeries, "actionExportTIFFSeries", nullptr},
        {&U::actionExportMultipageTIFF, "actionExportMultipageTIFF", nullptr},
        {&U::actionZoomIn, "actionZoomIn", "zoomin"},
        {&U::actionZoomOut, "actionZoomOut", "zoomout"},
        {&U::actionZoomOriginal, "actionZoomOriginal", "zoom11"},
        {&U::actionOverview, "actionOverview", "fit_to_size"},
        {&U::actionShowImgNumbers, "actionShowImgNumbers", "number"},
        {&U::actionShowGrid, "actionShowGrid", nullptr},
        {&U::actionShowHotspots, "actionShowHotspots", nullptr},
        {&U::actionImgManage, "actionImgManage", nullptr},
        {&U::actionWAWhite, "actionWAWhite", nullptr},
        {&U::actionWADarkGray, "actionWADarkGray", nullptr},
        {&U::actionWABlack, "actionWABlack", nullptr},
        {&U::actionImgSelectAll, "actionImgSelectAll", nullptr},
        {&U::actionDeselectAll, "actionDeselectAll", nullptr},
        {&U::actionReverseOrder, "actionReverseOrder", "document_reverse"},
        {&U::actionRotate90, "actionRotate90", "rotate90"},
        {&U::actionRotate180, "actionRotate180", "rotate180"},
        {&U::actionRotate270, "actionRotate270", "rotate270"},
        {&U::actionRotateArb, "actionRotateArb", nullptr},
        {&U::actionImageCrop, "actionImageCrop", nullptr},
        {&U::actionInputImageMask, "actionInputImageMask", nullptr},
        {&U::actionOpenContainingFolder, "actionOpenContainingFolder", nullptr},
        {&U::actionImageProperties, "actionImageProperties", "about"},
        {&U::actionRestoreOriginals, "actionRestoreOriginals", nullptr},
        {&U::actionReplaceImages, "actionReplaceImages", "replace2"},
        {&U::actionRemoveSelectedImages, "actionRemoveSelectedImages", "delete"},
        {&U::actionPresets, "actionPresets", "lens"},
        {&U::actionStitchPartial, "actionStitchPartial", "stitch"},
        {&U::actionStitch360, "actionStitch360", "stitch360"},
        {&U::actionRender, "actionRender", "crop"},
        {&U::actionScalePano, "actionScalePano", "resize"},
        {&U::actionHotspots, "actionHotspots", "hotspots"},
        {&U::actionPerspectiveProjection, "actionPerspectiveProjection", nullptr},
        {&U::actionResetPano, "actionResetPano", nullptr},
        {&U::actionGeotag, "actionGeotag", "location_pin"},
        {&U::actionPanoProps, "actionPanoProps", "about"},
        {&U::actionEditFocal, "actionEditFocal", nullptr},
        {&U::actionEditMask, "actionEditMask", nullptr},
        {&U::actionEditKeyPoints, "actionEditKeyPoints", nullptr},
        {&U::actionEditImgAlignment, "actionEditImgAlignment", nullptr},
        {&U::actionEditDetails, "actionEditDetails", nullptr},
        {&U::actionEditBlendings, "actionEditBlendings", nullptr},
        {&U::actionEditExposure, "actionEditExposure", nullptr},
        {&U::actionEditMRHorizon, "actionEditMRHorizon", nullptr},
        {&U::actionInsertGraphics, "actionInsertGraphics", nullptr},
        {&U::windowCascadeAction, "windowCascadeAction", nullptr},
        {&U::windowTileAction, "windowTileAction", nullptr},
        {&U::windowMinimizeAction, "windowMinimizeAction", nullptr},
        {&U::actionOpenManual, "actionOpenManual", "help2"},
        {&U::actionOpenViewerDocu, "actionOpenViewerDocu", nullptr},
        {&U::actionCheckForUpdates, "actionCheckForUpdates", nullptr},
        {&U::actionAbout, "actionAbout", nullptr},
        {&U::actionImgPanoInfo, "actionImgPanoInfo", "about"},
        {&U::actionImgManage2, "actionImgManage2", "manager_3"},
        {&U::actionImportImages2, "actionImportImages2", "import_img"},
    };
    for (const Entry& e : entries) {
        // The window is the parent and so the owner; menus and toolbars only refer to the action,
        // and removing it from one of them does not delete it.
        auto* action = new QAction(window);
        action->setObjectName(QString::fromLatin1(e.name));
        if (e.icon)
            action->setIcon(vexoraThemeIcon(QString::fromLatin1(e.icon)));
        // The member access in e.member binds tighter than ->*, so this assigns to the field that
        // the row points to without needing brackets.
        this->*e.member = action;
    }

    // No action group is made here for the three working-area entries, so Qt does not keep them
    // exclusive by itself. on_menuView_aboutToShow() marks the right one by comparing the current
    // profile with 0, 1 and 2.
    for (QAction* a : {actionShowImgNumbers, actionShowGrid, actionShowHotspots, actionImgManage, actionWAWhite,
                       actionWADarkGray, actionWABlack})
        a->setCheckable(true);
    // Only the starting state: on_menuView_aboutToShow() replaces it with the active document's
    // grid setting whenever it shows the entry.
    actionShowGrid->setChecked(true);
    // This role and those for quitting and for the about box tell Qt which entries belong in the
    // application menu of a Mac, without a guess from the German texts. On other desktops the
    // entries stay where fillMenus() puts them.
    actionPreferences->setMenuRole(QAction::PreferencesRole);
    actionQuit->setMenuRole(QAction::QuitRole);
    actionQuit->setShortcuts(quitShortcuts());
    actionAbout->setMenuRole(QAction::AboutRole);
    // They would otherwise be moved into the application menu on a Mac by their texts.
    actionOverview->setMenuRole(QAction::NoRole);
    actionPresets->setMenuRole(QAction::NoRole);
    // Starts from each action's own font, so only the weight changes and the menu's family and
    // size remain.
    for (QAction* a : {actionStitchPartial, actionStitch360, actionRender})
        a->setFont(boldFont(a->font()));
}

void Ui_VexoraQTClass::createMenus(QMainWindow* window)
{
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // Just a starting value: the main window's layout places the menu bar and stretches it across
    // the window.
    menuBar->setGeometry(QRect(0, 0, 842, 26));
    menuFile = newMenu(menuBar, "menuFile");
    // The parents form the same tree as the menus on screen: the export menu lies in
    // Import/Export, and that one in the file menu.
    menuImportExport = newMenu(menuFile, "menuImportExport");
    menuExportSingleImages = newMenu(menuImportExport, "menuExportSingleImages");
    menuView = newMenu(menuBar, "menuView");
    menuView->setTearOffEnabled(false);
    menuArbeitsfl_che = newMenu(menuView, "menuArbeitsfl_che");
    menuInputImages = newMenu(menuBar, "menuInputImages");
    menuInputImages->setTearOffEnabled(false);
    menuPanorama = newMenu(menuBar, "menuPanorama");
    menuBearbeiten = newMenu(menuPanorama, "menuBearbeiten");
    // Set on the menu, the icon appears beside the entry that opens it in the panorama menu.
    menuBearbeiten->setIcon(vexoraThemeIcon(QStringLiteral("edit")));
    menuOptimize = newMenu(menuPanorama, "menuOptimize");
    menuOptimize->setIcon(vexoraThemeIcon(QStringLiteral("optimize")));
    menuWindow = newMenu(menuBar, "menuWindow");
    menuHelp = newMenu(menuBar, "menuHelp");
    window->setMenuBar(menuBar);
}

// The order of the addToolBar() and addToolBarBreak() calls makes the rows: the main bar alone in
// the first, the project and arrange bars in the second, the view, thumbnail and group bars in the
// third. The task bar goes to the bottom. Moving one call to another place therefore moves a bar
// on the screen.
void Ui_VexoraQTClass::createToolBars(QMainWindow* window)
{
    // Goes to the main bar and to the three bars of the loop below; the thumbnail, task and group
    // bars keep the font they inherit.
    const QFont small = toolBarFont();
    mainToolBar = newToolBar(window, "mainToolBar");
    // Together with the next line this lets the user shift the bar within the top area but not
    // pull it off as a window of its own.
    mainToolBar->setMovable(true);
    mainToolBar->setFloatable(false);
    mainToolBar->setIconSize(QSize(16, 16));
    // Buttons that the bar makes for its actions take over this style, so here they show icon and
    // text. The project bar below shows icons only, and its users depend on the tool tips.
    mainToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    mainToolBar->setMinimumSize(QSize(0, 0));
    // 16777215 is Qt's QWIDGETSIZE_MAX and means no limit, so the width is free while the height
    // ends at 36 pixels. The other bars use the same value.
    mainToolBar->setMaximumSize(QSize(16777215, 36));
    mainToolBar->setBaseSize(QSize(401, 36));
    mainToolBar->setFont(small);
    window->addToolBar(Qt::TopToolBarArea, mainToolBar);

    projectBar = newToolBar(window, "projectBar");
    // Preferred lets the width give way in a row shared with other bars; Fixed holds the height at
    // the size hint.
    projectBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    projectBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    arrangeToolBar = newToolBar(window, "arrangeToolBar");
    arrangeToolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    viewToolBar = newToolBar(window, "viewToolBar");
    // Settings common to the three small bars. Whatever should differ for one of them must be set
    // after this loop, or it is overwritten here.
    for (QToolBar* bar : {projectBar, arrangeToolBar, viewToolBar}) {
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setIconSize(QSize(16, 16));
        bar->setMinimumSize(QSize(0, 0));
        bar->setMaximumSize(QSize(16777215, 31));
        bar->setBaseSize(QSize(0, 31));
        bar->setFont(small);
    }
    // Has to follow the loop, which would otherwise put the width limit back to 16777215; the
    // height limit of 31 is repeated unchanged.
    arrangeToolBar->setMaximumSize(QSize(555555, 31));
    // Starts a new row. Without the break the project bar would be placed beside the main bar and
    // the two would compete for the width.
    window->addToolBarBreak(Qt::TopToolBarArea);
    window->addToolBar(Qt::TopToolBarArea, projectBar);
    window->addToolBar(Qt::TopToolBarArea, arrangeToolBar);
    window->addToolBarBreak(Qt::TopToolBarArea);
    window->addToolBar(Qt::TopToolBarArea, viewToolBar);

    thumbnailToolBar = newToolBar(window, "thumbnailToolBar");
    // At 42 pixels the icons are taller than the 31 pixels the small bars allow in all, which is
    // why this bar has a height limit of its own, 80.
    thumbnailToolBar->setIconSize(QSize(24, 42));
    thumbnailToolBar->setMinimumSize(QSize(0, 0));
    thumbnailToolBar->setMaximumSize(QSize(16777215, 80));
    thumbnailToolBar->setBaseSize(QSize(0, 62));
    window->addToolBar(Qt::TopToolBarArea, thumbnailToolBar);

    taskToolBar = newToolBar(window, "taskToolBar");
    // Replaces the top area that newToolBar() allowed. The area has to agree with the one in
    // addToolBar() below, so that a bar dragged by the user can be put back at the bottom.
    taskToolBar->setAllowedAreas(Qt::BottomToolBarArea);
    taskToolBar->setFloatable(false);
    // The other way round from the bars above: the width is held at the size hint and the height
    // may vary, from 40 pixels upward.
    taskToolBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    taskToolBar->setMinimumSize(QSize(0, 40));
    window->addToolBar(Qt::BottomToolBarArea, taskToolBar);

    groupToolBar = newToolBar(window, "groupToolBar");
    // The size hint is the least width here, and the bar asks for the spare room in its row beyond
    // that.
    groupToolBar->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    window->addToolBar(Qt::TopToolBarArea, groupToolBar);
}

void Ui_VexoraQTClass::fillMenus()
{
    // This order is the order in the menu bar. The action added is the one that setMenuEnabled()
    // in menu_state.cpp switches together with its menu, there for submenus.
    for (QMenu* m : {menuFile, menuView, menuInputImages, menuPanorama, menuWindow, menuHelp})
        menuBar->addAction(m->menuAction());
    // A submenu takes its place in the list through its menuAction(), like any other entry, and
    // each nullptr draws a dividing line.
    addEntries(menuFile, {actionNewProject, actionOpenProject, actionSaveProject, actionSaveProjectAs,
                          actionCloseProject, nullptr, actionImportImages, nullptr, actionSaveAsImage,
                          actionSaveAsFlash, nullptr, menuImportExport->menuAction(), nullptr, actionPrintPanorama,
                          nullptr, actionPreferences, nullptr, actionQuit});
    addEntries(menuImportExport, {menuExportSingleImages->menuAction(), actionImportPanoImage});
    // on_menuFile_aboutToShow() does not set these three one by one: it switches the whole
    // submenu, which opens from stage 12 on.
    addEntries(menuExportSingleImages, {action_exportPSDLayers, actionExportTIFFSeries, actionExportMultipageTIFF});
    // The grid entry is not always seen: on_menuView_aboutToShow() shows it only for a document of
    // kind 2 with its 2D or 3D tab in front.
    addEntries(menuView, {actionZoomIn, actionZoomOut, actionZoomOriginal, nullptr, actionOverview, nullptr,
                          menuArbeitsfl_che->menuAction(), nullptr, actionShowImgNumbers, actionShowGrid,
                          actionShowHotspots, nullptr, actionImgManage});
    // The entries stand in the order of the profiles 0, 1 and 2, but the check marks are set by
    // action, so the position has no meaning for the code.
    addEntries(menuArbeitsfl_che, {actionWAWhite, actionWADarkGray, actionWABlack});
    // For a document of kind 2, on_menuInputImages_aboutToShow() hides reversing, turning,
    // cropping and restoring. QMenu by default folds separators that become neighbours into one,
    // so no double lines remain.
    addEntries(menuInputImages, {actionImgSelectAll, actionDeselectAll, nullptr, actionReverseOrder, actionRotate90,
                                 actionRotate180, actionRotate270, nullptr, actionRotateArb, actionImageCrop,
                                 actionInputImageMask, nullptr, actionOpenContainingFolder, actionImageProperties,
                                 nullptr, actionRestoreOriginals, nullptr, actionReplaceImages,
                                 actionRemoveSelectedImages});
    // The function keys run down this list: F2 for the presets, F3 and F4 for the two ways of
    // aligning, F5 for rendering, F6 for scaling and F7 for the hotspots. The two submenus in
    // between have no key. A new order here should keep the keys of retranslateUi() in step.
    addEntries(menuPanorama, {actionPresets, actionStitchPartial, actionStitch360, menuBearbeiten->menuAction(),
                              actionRender, actionScalePano, menuOptimize->menuAction(), actionHotspots, nullptr,
                              actionPerspectiveProjection, nullptr, actionResetPano, nullptr, actionGeotag,
                              actionPanoProps});
    // on_menuPanorama_aboutToShow() opens or locks these entries together through their submenu,
    // which is available above stage 8.
    addEntries(menuBearbeiten, {actionEditFocal, actionEditMask, actionEditKeyPoints, actionEditImgAlignment,
                                actionEditDetails, actionEditBlendings, actionEditExposure, actionEditMRHorizon,
                                nullptr, actionInsertGraphics});
    menuOptimize->addSeparator();
    // Only the first content: on_menuWindow_aboutToShow() clears the menu and adds these three
    // again, followed by the open documents. Clearing does not delete them, because the window is
    // their parent and not the menu.
    addEntries(menuWindow, {windowCascadeAction, windowTileAction, windowMinimizeAction});
    addEntries(menuHelp, {actionOpenManual, actionOpenViewerDocu, nullptr, actionCheckForUpdates, actionAbout});
}

// Adds the same action objects that the menus use, so a state set for a menu shows on the button
// too. The thumbnail, task and group bars get nothing here.
void Ui_VexoraQTClass::fillToolBars()
{
    addEntries(mainToolBar, {actionImportImages, actionPresets, actionRender, nullptr, actionScalePano, actionHotspots,
                             actionPrintPanorama});
    // actionImgPanoInfo is placed on this bar and in none of the menus filled above.
    addEntries(projectBar, {actionNewProject, actionOpenProject, actionSaveProject, nullptr, actionImgPanoInfo,
                            actionOpenManual});
    // on_menuInputImages_aboutToShow() hides all four for documents of kind 2 or without a usable
    // document. Visibility belongs to the action, so their buttons leave the bar as well.
    addEntries(arrangeToolBar, {actionReverseOrder, actionRotate90, actionRotate180, actionRotate270});
    addEntries(viewToolBar, {actionZoomIn, actionZoomOut, actionZoomOriginal, actionOverview, actionShowImgNumbers});
}

// The German strings are the source texts and with the context "VexoraQTClass" the keys of the
// translations. Changing a single letter in one separates it from its translations, and the German
// text then appears in every language. The arguments after the action are text, icon text, tool
// tip, status tip and shortcut.
void Ui_VexoraQTClass::retranslateUi(QMainWindow* window)
{
    // A default-constructed QString is null, which setTexts() and setMenuTexts() read as "leave
    // unset". On a second run such a field keeps what it had before.
    const QString none;
    window->setWindowTitle(QCoreApplication::translate("VexoraQTClass", "Vexora"));

    setTexts(actionNewProject, QCoreApplication::translate("VexoraQTClass", "Neues Projekt"), none, QCoreApplication::translate("VexoraQTClass", "Neues Projekt"), QCoreApplication::translate("VexoraQTClass", "Neues Panorama-Projekt erstellen"),
             QCoreApplication::translate("VexoraQTClass", "Ctrl+N"));
    setTexts(actionOpenProject, QCoreApplication::translate("VexoraQTClass", "Projekt öffnen..."), none, QCoreApplication::translate("VexoraQTClass", "Vorhandenes Panorama-Projekt öffnen"),
             QCoreApplication::translate("VexoraQTClass", "Vorhandenes Panorama-Projekt öffnen"), QCoreApplication::translate("VexoraQTClass", "Ctrl+O"));
    setTexts(actionSaveProject, QCoreApplication::translate("VexoraQTClass", "Projekt speichern"), none, QCoreApplication::translate("VexoraQTClass", "Aktuelles Projekt speichern"),
             QCoreApplication::translate("VexoraQTClass", "Aktuelles Vexora-Projekt für spätere Bearbeitung speichern"), QCoreApplication::translate("VexoraQTClass", "Ctrl+S"));
    setTexts(actionSaveProjectAs, QCoreApplication::translate("VexoraQTClass", "Projekt speichern unter..."), none, none,
             QCoreApplication::translate("VexoraQTClass", "Aktuelles Vexora-Projekt unter neuem Namen speichern"), QCoreApplication::translate("VexoraQTClass", "Ctrl+U"));
    setTexts(actionCloseProject, QCoreApplication::translate("VexoraQTClass", "Schließen"), none, none, QCoreApplication::translate("VexoraQTClass", "Aktuelles Projekt schließen"), none);
    // A toolbar button shows the icon text, so the bar reads "Importieren..." while the menu has
    // room for the full label. The status tips number the steps of the work: 1 here, 2 on the menu
    // for the single images and 3 on actionPresets, so a new order concerns all three.
    setTexts(actionImportImages, QCoreApplication::translate("VexoraQTClass", "Bilder importieren..."), QCoreApplication::translate("VexoraQTClass", "Importieren..."),
             QCoreApplication::translate("VexoraQTClass", "Einzelbilder für das Panorama laden"), QCoreApplication::translate("VexoraQTClass", "1. Schritt: Einzelbilder in das Panoramaprojekt laden"),
             QCoreApplication::translate("VexoraQTClass", "Ctrl+I"));
    setTexts(actionSaveAsImage, QCoreApplication::translate("VexoraQTClass", "Als Bild speichern unter..."), none, QCoreApplication::translate("VexoraQTClass", "Panorama als Bild speichern"),
             QCoreApplication::translate("VexoraQTClass", "Panorama als Bild speichern"), QCoreApplication::translate("VexoraQTClass", "Ctrl+J"));
    setTexts(actionSaveAsFlash, QCoreApplication::translate("VexoraQTClass", "Als interaktives Panorama/Zoom Bild speichern unter..."), none,
             QCoreApplication::translate("VexoraQTClass", "Bild zur interaktiven 2D- oder 3D-Darstellung mit dem 'Vexora Viewer' speichern"),
             QCoreApplication::translate("VexoraQTClass", "Bild zur interaktiven 2D- oder 3D-Darstellung mit dem 'Vexora Viewer' speichern"), none);
    setTexts(actionPrintPanorama, QCoreApplication::translate("VexoraQTClass", "Panorama drucken..."), QCoreApplication::translate("VexoraQTClass", "Drucken"), QCoreApplication::translate("VexoraQTClass", "Panorama drucken"),
             QCoreApplication::translate("VexoraQTClass", "Panoramabild auf einer oder mehreren Seiten drucken"), QCoreApplication::translate("VexoraQTClass", "Ctrl+P"));
    setTexts(actionPreferences, QCoreApplication::translate("VexoraQTClass", "Einstellungen..."), none, QCoreApplication::translate("VexoraQTClass", "Programmeinstellungen ändern"),
             QCoreApplication::translate("VexoraQTClass", "Programmeinstellungen ändern"), none);
    // Passes no shortcut, so the keys that createActions() took from quitShortcuts() remain, also
    // after a change of language.
    setTexts(actionQuit, QCoreApplication::translate("VexoraQTClass", "Beenden"), none, QCoreApplication::translate("VexoraQTClass", "Programm beenden"), QCoreApplication::translate("VexoraQTClass", "Programm beenden"), none);
    setTexts(actionImportPanoImage, QCoreApplication::translate("VexoraQTClass", "Panoramabild importieren..."), none, QCoreApplication::translate("VexoraQTClass", "Bestehendes Panoramabild öffnen"),
             QCoreApplication::translate("VexoraQTClass", "Bestehendes Panoramabild öffnen"), none);
    setTexts(action_exportPSDLayers, QCoreApplication::translate("VexoraQTClass", "Im PSD-Format mit Ebenen..."), none, none, none, none);
    setTexts(actionExportTIFFSeries, QCoreApplication::translate("VexoraQTClass", "Als Folge von TIFF-Dateien..."), none, none, none, none);
    setTexts(actionExportMultipageTIFF, QCoreApplication::translate("VexoraQTClass", "Als Multipage-TIFF..."), none, none, none, none);

    // A single character without Ctrl is a valid shortcut, here as for "-" on the next action. Qt
    // first offers the key to the widget with the focus, so a text field can still take it as
    // input.
    setTexts(actionZoomIn, QCoreApplication::translate("VexoraQTClass", "Vergrößern"), none, QCoreApplication::translate("VexoraQTClass", "Ansicht vergrößern"), QCoreApplication::translate("VexoraQTClass", "Ansicht vergrößern"), QCoreApplication::translate("VexoraQTClass", "+"));
    setTexts(actionZoomOut, QCoreApplication::translate("VexoraQTClass", "Verkleinern"), none, QCoreApplication::translate("VexoraQTClass", "Ansicht verkleinern"), QCoreApplication::translate("VexoraQTClass", "Ansicht verkleinern"), QCoreApplication::translate("VexoraQTClass", "-"));
    setTexts(actionZoomOriginal, QCoreApplication::translate("VexoraQTClass", "Originalgröße"), none, QCoreApplication::translate("VexoraQTClass", "Ansicht in Originalgröße"),
             QCoreApplication::translate("VexoraQTClass", "Ansicht in Originalgröße"), QCoreApplication::translate("VexoraQTClass", "F8"));
    setTexts(actionOverview, QCoreApplication::translate("VexoraQTClass", "Übersicht"), none, none, QCoreApplication::translate("VexoraQTClass", "Übersicht anzeigen"), QCoreApplication::translate("VexoraQTClass", "F10"));
    setTexts(actionShowImgNumbers, QCoreApplication::translate("VexoraQTClass", "Bildnummern anzeigen"), none, QCoreApplication::translate("VexoraQTClass", "Bildnummern anzeigen"),
             QCoreApplication::translate("VexoraQTClass", "Bildnummern anzeigen"), none);
    setTexts(actionShowGrid, QCoreApplication::translate("VexoraQTClass", "Gitternetz anzeigen"), none, none, none, none);
    setTexts(actionShowHotspots, QCoreApplication::translate("VexoraQTClass", "Hotspots anzeigen"), none, QCoreApplication::translate("VexoraQTClass", "Hotspots permanent anzeigen"),
             QCoreApplication::translate("VexoraQTClass", "Hotspots permanent anzeigen"), none);
    setTexts(actionImgManage, QCoreApplication::translate("VexoraQTClass", "Einzelbilder-Verwaltung"), none, QCoreApplication::translate("VexoraQTClass", "Einzelbilder verwalten"),
             QCoreApplication::translate("VexoraQTClass", "Einzelbilder verwalten"), QCoreApplication::translate("VexoraQTClass", "Ctrl+M"));
    setTexts(actionWAWhite, QCoreApplication::translate("VexoraQTClass", "weiß"), none, none, none, none);
    setTexts(actionWADarkGray, QCoreApplication::translate("VexoraQTClass", "dunkelgrau"), none, none, none, none);
    setTexts(actionWABlack, QCoreApplication::translate("VexoraQTClass", "schwarz"), none, none, none, none);

    setTexts(actionImgSelectAll, QCoreApplication::translate("VexoraQTClass", "Alle auswählen"), none, QCoreApplication::translate("VexoraQTClass", "Alle Einzelbilder auswählen"),
             QCoreApplication::translate("VexoraQTClass", "Alle Einzelbilder auswählen"), QCoreApplication::translate("VexoraQTClass", "Ctrl+A"));
    setTexts(actionDeselectAll, QCoreApplication::translate("VexoraQTClass", "Auswahl aufheben"), none, QCoreApplication::translate("VexoraQTClass", "Vorhandene Auswahl von Bildern aufheben"),
             QCoreApplication::translate("VexoraQTClass", "Vorhandene Auswahl von Bildern aufheben"), QCoreApplication::translate("VexoraQTClass", "Ctrl+B"));
    setTexts(actionReverseOrder, QCoreApplication::translate("VexoraQTClass", "Reihenfolge umkehren"), none, QCoreApplication::translate("VexoraQTClass", "Reihenfolge der Bilder umkehren"),
             QCoreApplication::translate("VexoraQTClass", "Reihenfolge der Bilder umkehren"), QCoreApplication::translate("VexoraQTClass", "Ctrl+T"));
    // In these labels the degrees count clockwise: 90 is a quarter turn to the right, and 270 is
    // 360 - 90, a quarter turn to the left.
    setTexts(actionRotate90, QCoreApplication::translate("VexoraQTClass", "Nach rechts drehen"), none, none, QCoreApplication::translate("VexoraQTClass", "Nach rechts drehen"), QCoreApplication::translate("VexoraQTClass", "Ctrl+W"));
    setTexts(actionRotate180, QCoreApplication::translate("VexoraQTClass", "180° drehen"), none, none, QCoreApplication::translate("VexoraQTClass", "180° drehen"), QCoreApplication::translate("VexoraQTClass", "Ctrl+E"));
    setTexts(actionRotate270, QCoreApplication::translate("VexoraQTClass", "Nach links drehen"), none, none, QCoreApplication::translate("VexoraQTClass", "Nach links drehen"), QCoreApplication::translate("VexoraQTClass", "Ctrl+R"));
    setTexts(actionRotateArb, QCoreApplication::translate("VexoraQTClass", "Aktuelles Bild frei drehen..."), none,
             QCoreApplication::translate("VexoraQTClass", "Aktuell ausgewähltes Bild um beliebigen Winkel drehen"),
             QCoreApplication::translate("VexoraQTClass", "Aktuell ausgewähltes Bild um beliebigen Winkel drehen"), none);
    setTexts(actionImageCrop, QCoreApplication::translate("VexoraQTClass", "Aktuelles Bild beschneiden..."), none, QCoreApplication::translate("VexoraQTClass", "Aktuell ausgewähltes Bild beschneiden"),
             QCoreApplication::translate("VexoraQTClass", "Aktuell ausgewähltes Bild beschneiden"), none);
    setTexts(actionInputImageMask, QCoreApplication::translate("VexoraQTClass", "Aktuelles Bild maskieren..."), none,
             QCoreApplication::translate("VexoraQTClass", "Mit einer Maskierung können Bereiche von Bildern vom Panorama ausgeschlossen werden"),
             QCoreApplication::translate("VexoraQTClass", "Mit einer Maskierung können Bereiche von Bildern vom Panorama ausgeschlossen werden"), none);
    setTexts(actionOpenContainingFolder, QCoreApplication::translate("VexoraQTClass", "Im Dateimanager zeigen"), none, QCoreApplication::translate("VexoraQTClass", "Enthaltenden Ordner öffnen"),
             QCoreApplication::translate("VexoraQTClass", "Enthaltenden Ordner öffnen"), none);
    setTexts(actionImageProperties, QCoreApplication::translate("VexoraQTClass", "Eigenschaften aktuelles Bild"), none,
             QCoreApplication::translate("VexoraQTClass", "Informationen über aktuelles Bild anzeigen"), QCoreApplication::translate("VexoraQTClass", "Informationen über aktuelles Bild anzeigen"), none);
    setTexts(actionRestoreOriginals, QCoreApplication::translate("VexoraQTClass", "Originale wiederherstellen"), none,
             QCoreApplication::translate("VexoraQTClass", "Originale aller Einzelbilder nochmal laden"), QCoreApplication::translate("VexoraQTClass", "Originale aller Einzelbilder nochmal laden"), none);
    setTexts(actionReplaceImages, QCoreApplication::translate("VexoraQTClass", "Ausgewählte Bilder ersetzen..."), QCoreApplication::translate("VexoraQTClass", "Ersetzen"),
             QCoreApplication::translate("VexoraQTClass", "Ausgewählte Bilder durch andere Bilder ersetzen unter Beibehaltung aller Parameter"),
             QCoreApplication::translate("VexoraQTClass", "Ausgewählte Bilder durch andere Bilder ersetzen unter Beibehaltung aller Parameter"), QCoreApplication::translate("VexoraQTClass", "Ctrl+H"));
    // The Del key works only while the action is enabled, which on_menuInputImages_aboutToShow()
    // ties to edit mode 1 and at least one selected image.
    setTexts(actionRemoveSelectedImages, QCoreApplication::translate("VexoraQTClass", "Ausgewählte Bilder entfernen"), QCoreApplication::translate("VexoraQTClass", "Entfernen"),
             QCoreApplication::translate("VexoraQTClass", "Ausgewählte Bilder aus Projekt entfernen"), QCoreApplication::translate("VexoraQTClass", "Ausgewählte Bilder aus Projekt entfernen"),
             QCoreApplication::translate("VexoraQTClass", "Del"));

    setTexts(actionPresets, QCoreApplication::translate("VexoraQTClass", "Vorgaben"), none, QCoreApplication::translate("VexoraQTClass", "Kamerabrennweite und Horizont vorgeben"),
             QCoreApplication::translate("VexoraQTClass", "3. Schritt: Angaben über die Kamera, die Brennweite und den Horizont in den Bildern vorgeben"),
             QCoreApplication::translate("VexoraQTClass", "F2"));
    // These are the texts for kind 0. on_menuPanorama_aboutToShow() exchanges label and tool tip
    // by the kind of the document and looks them up in the context "QObject", so the same
    // sentences need a translation in both contexts. The status tip and F3 are set only here.
    setTexts(actionStitchPartial, QCoreApplication::translate("VexoraQTClass", "(Teil-)Panorama ausrichten"), none,
             QCoreApplication::translate("VexoraQTClass", "Bilder eines einreihigen (Teil-)Panoramas ausrichten"),
             QCoreApplication::translate("VexoraQTClass", "Bilder eines einreihigen (Teil-)Panoramas ausrichten"), QCoreApplication::translate("VexoraQTClass", "F3"));
    // Shown for documents of kind 0 only; on_menuPanorama_aboutToShow() hides the entry for the
    // other kinds.
    setTexts(actionStitch360, QCoreApplication::translate("VexoraQTClass", "360°-Panorama ausrichten"), none, QCoreApplication::translate("VexoraQTClass", "Bilder eines einreihigen 360°-Panoramas ausrichten"),
             QCoreApplication::translate("VexoraQTClass", "Bilder eines einreihigen 360°-Panoramas ausrichten"), QCoreApplication::translate("VexoraQTClass", "F4"));
    setTexts(actionRender, QCoreApplication::translate("VexoraQTClass", "Berechnen/Zuschneiden"), none, QCoreApplication::translate("VexoraQTClass", "Panoramabild in hoher Qualität berechnen"),
             QCoreApplication::translate("VexoraQTClass", "Panoramabild in hoher Qualität berechnen und zuschneiden"), QCoreApplication::translate("VexoraQTClass", "F5"));
    setTexts(actionScalePano, QCoreApplication::translate("VexoraQTClass", "Skalieren"), none, QCoreApplication::translate("VexoraQTClass", "Größe des Panoramas ändern"),
             QCoreApplication::translate("VexoraQTClass", "Pixelgröße des Panoramabildes verändern"), QCoreApplication::translate("VexoraQTClass", "F6"));
    setTexts(actionHotspots, QCoreApplication::translate("VexoraQTClass", "Hotspots"), none, QCoreApplication::translate("VexoraQTClass", "Verknüpfungen ins Panorama einfügen"),
             QCoreApplication::translate("VexoraQTClass", "Verknüpfungen zu Internetseiten mit Informationen oder zu weiteren Panoramen einfügen"), QCoreApplication::translate("VexoraQTClass", "F7"));
    setTexts(actionPerspectiveProjection, QCoreApplication::translate("VexoraQTClass", "Projektion erstellen"), none,
             QCoreApplication::translate("VexoraQTClass", "Planare/perspektivische oder \"Little Planet\"-Projektionen erstellen"),
             QCoreApplication::translate("VexoraQTClass", "Planare/perspektivische oder \"Little Planet\"-Projektionen erstellen"), none);
    setTexts(actionResetPano, QCoreApplication::translate("VexoraQTClass", "Komplett zurücksetzen"), none, QCoreApplication::translate("VexoraQTClass", "Panorama verwerfen und Einzelbilder wiederherstellen"),
             QCoreApplication::translate("VexoraQTClass", "Panorama verwerfen und Einzelbilder wiederherstellen"), none);
    setTexts(actionGeotag, QCoreApplication::translate("VexoraQTClass", "Standort bearbeiten"), none, QCoreApplication::translate("VexoraQTClass", "Ortsinformation und Orientierung des Panoramas bearbeiten"),
             QCoreApplication::translate("VexoraQTClass", "Ortsinformation und Orientierung des Panoramas bearbeiten"), QCoreApplication::translate("VexoraQTClass", "Ctrl+L"));
    setTexts(actionPanoProps, QCoreApplication::translate("VexoraQTClass", "Eigenschaften Panorama"), none, QCoreApplication::translate("VexoraQTClass", "Informationen über das Panoramabild anzeigen"),
             QCoreApplication::translate("VexoraQTClass", "Informationen über das Panoramabild anzeigen"), none);

    // The icon text equals the label of actionPresets, so a button for either action reads
    // "Vorgaben" and only the tool tip tells them apart.
    setTexts(actionEditFocal, QCoreApplication::translate("VexoraQTClass", "Vorgaben/Brennweite ändern..."), QCoreApplication::translate("VexoraQTClass", "Vorgaben"),
             QCoreApplication::translate("VexoraQTClass", "Falls die Bilder falsch entzerrt oder fehlerhaft ausgerichtet sind"),
             QCoreApplication::translate("VexoraQTClass", "Falls die Bilder falsch entzerrt oder fehlerhaft ausgerichtet sind"), none);
    // The tip is letter for letter that of actionInputImageMask. In one context equal source texts
    // share one translation, so the two should be changed together.
    setTexts(actionEditMask, QCoreApplication::translate("VexoraQTClass", "Maskierung bearbeiten..."), none,
             QCoreApplication::translate("VexoraQTClass", "Mit einer Maskierung können Bereiche von Bildern vom Panorama ausgeschlossen werden"),
             QCoreApplication::translate("VexoraQTClass", "Mit einer Maskierung können Bereiche von Bildern vom Panorama ausgeschlossen werden"), none);
    setTexts(actionEditKeyPoints, QCoreApplication::translate("VexoraQTClass", "Kontrollpunkte bearbeiten..."), none,
             QCoreApplication::translate("VexoraQTClass", "Bildverknüpfungen durch Ändern der Kontrollpunkte bearbeiten"),
             QCoreApplication::translate("VexoraQTClass", "Bildverknüpfungen durch Ändern der Kontrollpunkte bearbeiten"), none);
    setTexts(actionEditImgAlignment, QCoreApplication::translate("VexoraQTClass", "Bildausrichtung ändern..."), QCoreApplication::translate("VexoraQTClass", "Bildausrichtung ändern"),
             QCoreApplication::translate("VexoraQTClass", "Falls die Lage von Bildern zueinander nicht korrekt ist"),
             QCoreApplication::translate("VexoraQTClass", "Falls die Lage von Bildern zueinander nicht korrekt ist"), none);
    setTexts(actionEditDetails, QCoreApplication::translate("VexoraQTClass", "Detailanpassungen ändern..."), none,
             QCoreApplication::translate("VexoraQTClass", "Falls Details im Überlappungsbereich nicht übereinstimmen"),
             QCoreApplication::translate("VexoraQTClass", "Falls Details im Überlappungsbereich nicht übereinstimmen"), none);
    setTexts(actionEditBlendings, QCoreApplication::translate("VexoraQTClass", "Überblendungen ändern..."), none, QCoreApplication::translate("VexoraQTClass", "Überblendbereich zweier Bilder verändern"),
             QCoreApplication::translate("VexoraQTClass", "Überblendbereich zweier Bilder verändern"), none);
    setTexts(actionEditExposure, QCoreApplication::translate("VexoraQTClass", "Belichtungskorrektur ändern..."), none, QCoreApplication::translate("VexoraQTClass", "Belichtungskorrektur anpassen"),
             QCoreApplication::translate("VexoraQTClass", "Belichtungskorrektur anpassen"), none);
    setTexts(actionEditMRHorizon, QCoreApplication::translate("VexoraQTClass", "Horizont begradigen..."), none,
             QCoreApplication::translate("VexoraQTClass", "Lage der Bilder bearbeiten, falls der Horizont nicht waagerecht verläuft"),
             QCoreApplication::translate("VexoraQTClass", "Lage der Bilder bearbeiten, falls der Horizont nicht waagerecht verläuft"), none);
    setTexts(actionInsertGraphics, QCoreApplication::translate("VexoraQTClass", "Grafik einfügen..."), none, QCoreApplication::translate("VexoraQTClass", "Grafiken in das Panoramabild einfügen"),
             QCoreApplication::translate("VexoraQTClass", "Grafiken in das Panoramabild einfügen"), none);

    setTexts(windowCascadeAction, QCoreApplication::translate("VexoraQTClass", "Überlappend"), none, QCoreApplication::translate("VexoraQTClass", "Zeigt Fenster überlappend an"),
             QCoreApplication::translate("VexoraQTClass", "Zeigt Fenster überlappend an"), none);
    setTexts(windowTileAction, QCoreApplication::translate("VexoraQTClass", "Nebeneinander"), none, QCoreApplication::translate("VexoraQTClass", "Ordnet Fenster nebeneinander an"),
             QCoreApplication::translate("VexoraQTClass", "Ordnet Fenster nebeneinander an"), none);
    setTexts(windowMinimizeAction, QCoreApplication::translate("VexoraQTClass", "Alle minimieren"), none, QCoreApplication::translate("VexoraQTClass", "Alle Fenster minimieren"),
             QCoreApplication::translate("VexoraQTClass", "Alle Fenster minimieren"), none);
    setTexts(actionOpenManual, QCoreApplication::translate("VexoraQTClass", "Handbuch öffnen"), none, QCoreApplication::translate("VexoraQTClass", "PDF-Handbuch öffnen"), QCoreApplication::translate("VexoraQTClass", "PDF-Handbuch öffnen"),
             QCoreApplication::translate("VexoraQTClass", "F1"));
    setTexts(actionOpenViewerDocu, QCoreApplication::translate("VexoraQTClass", "Dokumentation Vexora Viewer öffnen"),
             QCoreApplication::translate("VexoraQTClass", "Dokumentation zum Vexora Viewer öffnen"), QCoreApplication::translate("VexoraQTClass", "Technische Dokumentation zum Vexora Viewer öffnen"),
             QCoreApplication::translate("VexoraQTClass", "Technische Dokumentation zum Vexora Viewer öffnen"), none);
    setTexts(actionCheckForUpdates, QCoreApplication::translate("VexoraQTClass", "Auf Updates prüfen..."), none, none, none, none);
    setTexts(actionAbout, QCoreApplication::translate("VexoraQTClass", "Über..."), QCoreApplication::translate("VexoraQTClass", "Über"), QCoreApplication::translate("VexoraQTClass", "Über"), none, none);
    // The project bar shows icons only, so the tool tip, which names image and panorama, is what
    // the user reads there.
    setTexts(actionImgPanoInfo, QCoreApplication::translate("VexoraQTClass", "Eigenschaften aktuelles Bild"), none, QCoreApplication::translate("VexoraQTClass", "Eigenschaften aktuelles Bild / Panorama"),
             none, none);
    // The empty text is set, not skipped, so the action has no label and is known by its icon and
    // tool tip. Ctrl+M stays with actionImgManage alone: Qt treats a key given to two enabled
    // actions of a window as ambiguous and triggers neither.
    setTexts(actionImgManage2, QString(), none, QCoreApplication::translate("VexoraQTClass", "Einzelbilder verwalten"), QCoreApplication::translate("VexoraQTClass", "Einzelbilder verwalten"), none);
    setTexts(actionImportImages2, QCoreApplication::translate("VexoraQTClass", "Hinzufügen"), none, QCoreApplication::translate("VexoraQTClass", "Einzelbilder zum Panorama hinzufügen"),
             QCoreApplication::translate("VexoraQTClass", "Einzelbilder zum Panorama hinzufügen"), none);

    // The titles carry no "&", so they name no letter that would open a menu together with Alt.
    setMenuTexts(menuFile, QCoreApplication::translate("VexoraQTClass", "Datei"), none, none);
    setMenuTexts(menuImportExport, QCoreApplication::translate("VexoraQTClass", "Import/Export"), none, none);
    setMenuTexts(menuExportSingleImages, QCoreApplication::translate("VexoraQTClass", "Einzelbilder exportieren"),
                 QCoreApplication::translate("VexoraQTClass", "Einzelbilder des Panoramas zur Nachbearbeitung speichern"),
                 QCoreApplication::translate("VexoraQTClass", "Einzelbilder des Panoramas zur Nachbearbeitung speichern"));
    setMenuTexts(menuView, QCoreApplication::translate("VexoraQTClass", "Ansicht"), none, none);
    setMenuTexts(menuArbeitsfl_che, QCoreApplication::translate("VexoraQTClass", "Arbeitsfläche"), none, none);
    setMenuTexts(menuInputImages, QCoreApplication::translate("VexoraQTClass", "Einzelbilder"), QCoreApplication::translate("VexoraQTClass", "Einzelbilder bearbeiten"),
                 QCoreApplication::translate("VexoraQTClass", "2. Schritt: Einzelbilder anordnen, drehen, vorbereiten..."));
    setMenuTexts(menuPanorama, QCoreApplication::translate("VexoraQTClass", "Panorama"), none, none);
    setMenuTexts(menuBearbeiten, QCoreApplication::translate("VexoraQTClass", "Bearbeiten"), QCoreApplication::translate("VexoraQTClass", "Korrekturen am Panorama vornehmen"),
                 QCoreApplication::translate("VexoraQTClass", "Manuelles Bearbeiten des Panoramas"));
    setMenuTexts(menuOptimize, QCoreApplication::translate("VexoraQTClass", "Optimieren"), QCoreApplication::translate("VexoraQTClass", "Bildqualität verbessern"),
                 QCoreApplication::translate("VexoraQTClass", "Filter zur Verbesserung von Bildfarben und -schärfe"));
    setMenuTexts(menuWindow, QCoreApplication::translate("VexoraQTClass", "Fenster"), none, none);
    setMenuTexts(menuHelp, QCoreApplication::translate("VexoraQTClass", "Hilfe"), none, none);

    // Qt uses a bar's window title as the label of its toggleViewAction(), which is listed in the
    // context menu that setupUi() turns off. The title is therefore empty here, and the six bars
    // below can share one.
    mainToolBar->setWindowTitle(QString());
    for (QToolBar* bar : {projectBar, arrangeToolBar, viewToolBar, thumbnailToolBar, taskToolBar, groupToolBar})
        bar->setWindowTitle(QCoreApplication::translate("VexoraQTClass", "toolBar"));
}
