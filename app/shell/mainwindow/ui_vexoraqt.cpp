#include "app/shell/mainwindow/ui_vexoraqt.h"

#include <QCoreApplication>
#include <QIcon>

namespace {

// The theme's icon of that name, else the theme folder's picture read directly.
QIcon themeIcon(const char* name)
{
    const QString n = QString::fromLatin1(name);
    if (QIcon::hasThemeIcon(n))
        return QIcon::fromTheme(n);
    return QIcon(QStringLiteral(":/icons/icons/VexoIcons/png/") + n + QStringLiteral(".png"));
}

QAction* makeAction(QMainWindow* window, const char* name, const char* iconName, bool checkable = false)
{
    auto* action = new QAction(window);
    action->setObjectName(QString::fromLatin1(name));
    action->setIcon(themeIcon(iconName));
    action->setCheckable(checkable);
    return action;
}

QToolBar* makeToolBar(QMainWindow* window, const char* name, Qt::ToolBarArea area)
{
    auto* bar = new QToolBar(window);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setAllowedAreas(area);
    bar->setFloatable(false);
    window->addToolBar(area, bar);
    return bar;
}

} // namespace

void Ui_VexoraQTClass::setupUi(QMainWindow* window)
{
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("VexoraQTClass"));
    actionImgManage2 = makeAction(window, "actionImgManage2", "manager_3");
    actionZoomIn = makeAction(window, "actionZoomIn", "zoom_in");
    actionZoomOut = makeAction(window, "actionZoomOut", "zoom_out");
    actionZoomOriginal = makeAction(window, "actionZoomOriginal", "zoom_original");
    actionOverview = makeAction(window, "actionOverview", "overview");
    actionShowImgNumbers = makeAction(window, "actionShowImgNumbers", "img_numbers", true);
    actionShowHotspots = makeAction(window, "actionShowHotspots", "hotspots", true);
    menuInputImages = new QMenu(window);
    menuInputImages->setObjectName(QStringLiteral("menuInputImages"));
    menuBearbeiten = new QMenu(window);
    menuBearbeiten->setObjectName(QStringLiteral("menuBearbeiten"));
    menuOptimize = new QMenu(window);
    menuOptimize->setObjectName(QStringLiteral("menuOptimize"));
    menuOptimize->addSeparator();

    mainToolBar = makeToolBar(window, "mainToolBar", Qt::TopToolBarArea);
    mainToolBar->setIconSize(QSize(16, 16));
    mainToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    viewToolBar = makeToolBar(window, "viewToolBar", Qt::TopToolBarArea);
    viewToolBar->setMovable(false);
    viewToolBar->setIconSize(QSize(16, 16));
    viewToolBar->addAction(actionZoomIn);
    viewToolBar->addAction(actionZoomOut);
    viewToolBar->addAction(actionZoomOriginal);
    viewToolBar->addAction(actionOverview);
    viewToolBar->addAction(actionShowImgNumbers);
    thumbnailToolBar = makeToolBar(window, "thumbnailToolBar", Qt::TopToolBarArea);
    thumbnailToolBar->setIconSize(QSize(24, 42));
    taskToolBar = makeToolBar(window, "taskToolBar", Qt::BottomToolBarArea);
    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    window->setStatusBar(statusBar);
    retranslateUi(window);
}

void Ui_VexoraQTClass::retranslateUi(QMainWindow*)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("VexoraQTClass", text); };
    actionImgManage2->setText(QString()); // icon only
    actionImgManage2->setToolTip(tr("Einzelbilder verwalten"));
    actionZoomIn->setText(tr("Vergrößern"));
    actionZoomOut->setText(tr("Verkleinern"));
    actionZoomOriginal->setText(tr("Originalgröße"));
    actionOverview->setText(tr("Übersicht"));
    actionShowImgNumbers->setText(tr("Bildnummern anzeigen"));
    actionShowHotspots->setText(tr("Hotspots anzeigen"));
    menuInputImages->setTitle(tr("Einzelbilder"));
    menuBearbeiten->setTitle(tr("Bearbeiten"));
    menuOptimize->setTitle(tr("Optimieren"));
    for (QToolBar* bar : {viewToolBar, thumbnailToolBar, taskToolBar})
        bar->setWindowTitle(tr("toolBar"));
}
