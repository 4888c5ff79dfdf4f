#pragma once
// The main window's form: its actions, menu bar and menus, toolbars and status bar. Every
// member is named like the object it points to; the objects belong to the window.
#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>

class Ui_VexoraQTClass {
    // tr() translates in the form's context, "VexoraQTClass".
    Q_DECLARE_TR_FUNCTIONS(VexoraQTClass)

public:
    // File menu and its submenus.
    QAction* actionNewProject = nullptr;
    QAction* actionOpenProject = nullptr;
    QAction* actionSaveProject = nullptr;
    QAction* actionSaveProjectAs = nullptr;
    QAction* actionCloseProject = nullptr;
    QAction* actionImportImages = nullptr;
    QAction* actionSaveAsImage = nullptr;
    QAction* actionSaveAsFlash = nullptr;
    QAction* actionPrintPanorama = nullptr;
    QAction* actionPreferences = nullptr;
    QAction* actionQuit = nullptr;
    QAction* actionImportPanoImage = nullptr;
    QAction* action_exportPSDLayers = nullptr;
    QAction* actionExportTIFFSeries = nullptr;
    QAction* actionExportMultipageTIFF = nullptr;
    // View menu and the working-area colours.
    QAction* actionZoomIn = nullptr;
    QAction* actionZoomOut = nullptr;
    QAction* actionZoomOriginal = nullptr;
    QAction* actionOverview = nullptr;
    QAction* actionShowImgNumbers = nullptr;
    QAction* actionShowGrid = nullptr;
    QAction* actionShowHotspots = nullptr;
    QAction* actionImgManage = nullptr;
    QAction* actionWAWhite = nullptr;
    QAction* actionWADarkGray = nullptr;
    QAction* actionWABlack = nullptr;
    // Input-images menu.
    QAction* actionImgSelectAll = nullptr;
    QAction* actionDeselectAll = nullptr;
    QAction* actionReverseOrder = nullptr;
    QAction* actionRotate90 = nullptr;
    QAction* actionRotate180 = nullptr;
    QAction* actionRotate270 = nullptr;
    QAction* actionRotateArb = nullptr;
    QAction* actionImageCrop = nullptr;
    QAction* actionInputImageMask = nullptr;
    QAction* actionOpenContainingFolder = nullptr;
    QAction* actionImageProperties = nullptr;
    QAction* actionRestoreOriginals = nullptr;
    QAction* actionReplaceImages = nullptr;
    QAction* actionRemoveSelectedImages = nullptr;
    // Panorama menu, its edit submenu and the effects menu.
    QAction* actionPresets = nullptr;
    QAction* actionStitchPartial = nullptr;
    QAction* actionStitch360 = nullptr;
    QAction* actionRender = nullptr;
    QAction* actionScalePano = nullptr;
    QAction* actionHotspots = nullptr;
    QAction* actionPerspectiveProjection = nullptr;
    QAction* actionResetPano = nullptr;
    QAction* actionGeotag = nullptr;
    QAction* actionPanoProps = nullptr;
    QAction* actionEditFocal = nullptr;
    QAction* actionEditMask = nullptr;
    QAction* actionEditKeyPoints = nullptr;
    QAction* actionEditImgAlignment = nullptr;
    QAction* actionEditDetails = nullptr;
    QAction* actionEditBlendings = nullptr;
    QAction* actionEditExposure = nullptr;
    QAction* actionEditMRHorizon = nullptr;
    QAction* actionInsertGraphics = nullptr;
    // Window and help menus.
    QAction* windowCascadeAction = nullptr;
    QAction* windowTileAction = nullptr;
    QAction* windowMinimizeAction = nullptr;
    QAction* actionOpenManual = nullptr;
    QAction* actionOpenViewerDocu = nullptr;
    QAction* actionCheckForUpdates = nullptr;
    QAction* actionAbout = nullptr;
    // In no menu: the project toolbar's info button, the image-manager button and the image
    // manager's own import button.
    QAction* actionImgPanoInfo = nullptr;
    QAction* actionImgManage2 = nullptr;
    QAction* actionImportImages2 = nullptr;

    QWidget* centralWidget = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QMenuBar* menuBar = nullptr;
    QMenu* menuFile = nullptr;
    QMenu* menuImportExport = nullptr;
    QMenu* menuExportSingleImages = nullptr;
    QMenu* menuView = nullptr;
    QMenu* menuArbeitsfl_che = nullptr;
    QMenu* menuInputImages = nullptr;
    QMenu* menuPanorama = nullptr;
    QMenu* menuBearbeiten = nullptr;
    QMenu* menuOptimize = nullptr; // the effects plug-in's entries, added at first show
    QMenu* menuWindow = nullptr;
    QMenu* menuHelp = nullptr;
    QToolBar* mainToolBar = nullptr;
    QToolBar* projectBar = nullptr;
    QToolBar* arrangeToolBar = nullptr;
    QToolBar* viewToolBar = nullptr;
    QToolBar* thumbnailToolBar = nullptr;
    QToolBar* taskToolBar = nullptr;
    QToolBar* groupToolBar = nullptr;
    QStatusBar* statusBar = nullptr;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);

private:
    void createActions(QMainWindow* window);
    void createMenus(QMainWindow* window);
    void createToolBars(QMainWindow* window);
    void fillMenus();
    void fillToolBars();
};

// The icon of that name from the program's icon theme, else the theme folder's picture read
// directly.
QIcon vexoraThemeIcon(const QString& name);
