#pragma once
// The main window's form: its actions, menus, toolbars and status bar. For now the ones the
// window's construction, view toolbar and close rely on.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>

class Ui_VexoraQTClass {
public:
    QAction* actionImgManage2 = nullptr;
    QAction* actionZoomIn = nullptr;
    QAction* actionZoomOut = nullptr;
    QAction* actionZoomOriginal = nullptr;
    QAction* actionOverview = nullptr;
    QAction* actionShowImgNumbers = nullptr;
    QAction* actionShowHotspots = nullptr;
    QMenu* menuInputImages = nullptr;
    QMenu* menuBearbeiten = nullptr;
    QMenu* menuOptimize = nullptr; // the effects plug-in's entries, added at first show
    QToolBar* mainToolBar = nullptr;
    QToolBar* viewToolBar = nullptr;
    QToolBar* thumbnailToolBar = nullptr;
    QToolBar* taskToolBar = nullptr;
    QStatusBar* statusBar = nullptr;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);
};
