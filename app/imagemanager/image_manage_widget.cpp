#include "app/imagemanager/image_manage_widget.h"

#include "app/imagemanager/manager_content.h"
#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/mainwindow/window_refresh.h"
#include "engine/document/global_config.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QToolButton>
#include <QVBoxLayout>

void Ui_imageManageWidget::setupUi(QDockWidget* dock)
{
    if (dock->objectName().isEmpty())
        dock->setObjectName(QStringLiteral("imageManageWidget"));
    actionSelectiveParameters = new QAction(dock);
    actionSelectiveParameters->setObjectName(QStringLiteral("actionSelectiveParameters"));
    actionOneStepOptimize = new QAction(dock);
    actionOneStepOptimize->setObjectName(QStringLiteral("actionOneStepOptimize"));
    actionTwoStepOptimize = new QAction(dock);
    actionTwoStepOptimize->setObjectName(QStringLiteral("actionTwoStepOptimize"));
    actionFullRealign = new QAction(dock);
    actionFullRealign->setObjectName(QStringLiteral("actionFullRealign"));

    dockWidgetContents = new ManagerContent();
    dockWidgetContents->setObjectName(QStringLiteral("dockWidgetContents"));
    auto* layout = new QVBoxLayout(dockWidgetContents);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolbarWidget = new QWidget(dockWidgetContents);
    toolbarWidget->setObjectName(QStringLiteral("toolbarWidget"));
    auto* toolbarLayout = new QHBoxLayout(toolbarWidget);
    toolbarLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolbarWidget);
    // The thumbnail button on a line of its own: the toolbar keeps the dock's whole width.
    auto* thumbLine = new QHBoxLayout();
    thumbLine->setContentsMargins(4, 2, 4, 2);
    thumbLine->addStretch(1);
    thumbButton = new QToolButton(dockWidgetContents);
    thumbButton->setObjectName(QStringLiteral("thumbButton"));
    thumbButton->setPopupMode(QToolButton::InstantPopup);
    thumbLine->addWidget(thumbButton);
    layout->addLayout(thumbLine);
    imageTree = new IMTreeWidget(dockWidgetContents);
    imageTree->setObjectName(QStringLiteral("imageTree"));
    layout->addWidget(imageTree, 1);
    bottomWidget = new QWidget(dockWidgetContents);
    bottomWidget->setObjectName(QStringLiteral("bottomWidget"));
    auto* bottomLayout = new QHBoxLayout(bottomWidget);
    bottomLayout->setContentsMargins(4, 4, 4, 4);
    bottomLayout->addStretch(1);
    optimizeButton = new QToolButton(bottomWidget);
    optimizeButton->setObjectName(QStringLiteral("optimizeButton"));
    optimizeButton->setPopupMode(QToolButton::InstantPopup);
    bottomLayout->addWidget(optimizeButton);
    layout->addWidget(bottomWidget);
    dock->setWidget(dockWidgetContents);
    retranslateUi(dock);
}

void Ui_imageManageWidget::retranslateUi(QDockWidget* dock)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("imageManageWidget", text); };
    dock->setWindowTitle(tr("Bildmanager"));
    actionSelectiveParameters->setText(tr("Einstellungen"));
    actionOneStepOptimize->setText(tr("Ausrichtung optimieren"));
    actionTwoStepOptimize->setText(tr("Ausrichtung in zwei Schritten optimieren"));
    actionFullRealign->setText(tr("Vollständig neu ausrichten"));
    thumbButton->setText(tr("Miniaturbilder"));
    optimizeButton->setText(tr("Optimieren"));
}

ImageManageWidget::ImageManageWidget(cbl::PanoramaBase* doc, QWidget* parent) : QDockWidget(parent), document(doc) {}

void ImageManageWidget::rearrangeItems() { ++rearrangeCount; }

void ImageManageWidget::updateItems(bool selectedOnly) { itemUpdates.push_back(selectedOnly); }

void ImageManageWidget::updateImageItem(int group, int index) { imageItemUpdates.emplace_back(group, index); }

void ImageManageWidget::updatePanoramaStatus(bool alignedNow, bool hint) { statusUpdates.emplace_back(alignedNow, hint); }

void ImageManageWidget::selectImages(const QVector<int>& images) { selectedImages = images; }

void ImageManageWidget::setFocus(int image) { focusImage = image; }

void ImageManageWidget::storeSize()
{
    auto* inner = qobject_cast<QMainWindow*>(parentWidget());
    MDIChildWin* active = cbl::refresh::activeWindow();
    if (!isVisible() || !inner || !active || active->form != inner)
        return;
    dockArea = inner->dockWidgetArea(this);
    if (dockArea == Qt::LeftDockWidgetArea || dockArea == Qt::RightDockWidgetArea)
        cbl::globalConfig.imageManagerWidth = width();
    else if (dockArea == Qt::TopDockWidgetArea || dockArea == Qt::BottomDockWidgetArea)
        cbl::globalConfig.imageManagerHeight = dockWidgetContents->height();
}

void ImageManageWidget::prefsMenuActionClicked() {}
void ImageManageWidget::prefsMenu_aboutToShow() {}
void ImageManageWidget::thumbSizeActionClicked() {}
void ImageManageWidget::thumbMenu_aboutToShow() {}
void ImageManageWidget::optimizeActionClicked() {}
void ImageManageWidget::optimizeMenu_aboutToShow() {}
void ImageManageWidget::onItemLinkActivated(const QModelIndex&, const QString&) {}
void ImageManageWidget::onCheckStateChanged(IMTreeItem*, int) {}
void ImageManageWidget::tm_dataChanged(const QModelIndex&, const QModelIndex&, const QVector<int>&) {}
void ImageManageWidget::mDockLocationChanged(Qt::DockWidgetArea area) { dockArea = area; }
