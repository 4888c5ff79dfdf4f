#pragma once
// The image manager dock of a document window: the project's lens groups and images with their
// thumbnails and parameters. Stand-in: the form's objects, the fields the document window
// sets, and a record of what the window asked of it; the tree's contents come with the panel.
#include "app/imagemanager/im_item_texts.h"
#include "app/imagemanager/im_tree_widget.h"

#include <QDockWidget>
#include <QLocale>
#include <QVector>

#include <string>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QToolButton;
namespace cbl {
class PanoramaBase;
}

class Ui_imageManageWidget {
public:
    QAction* actionSelectiveParameters = nullptr;
    QAction* actionOneStepOptimize = nullptr;
    QAction* actionTwoStepOptimize = nullptr;
    QAction* actionFullRealign = nullptr;
    QWidget* dockWidgetContents = nullptr;
    QWidget* toolbarWidget = nullptr;
    QToolButton* thumbButton = nullptr;
    IMTreeWidget* imageTree = nullptr;
    QWidget* bottomWidget = nullptr;
    QToolButton* optimizeButton = nullptr;

    void setupUi(QDockWidget* dock);
    void retranslateUi(QDockWidget* dock);
};

class ImageManageWidget : public QDockWidget, public Ui_imageManageWidget {
    Q_OBJECT
public:
    explicit ImageManageWidget(cbl::PanoramaBase* document, QWidget* parent = nullptr);

    cbl::PanoramaBase* document = nullptr;
    int thumbSize = 0;   // 0 small, 1 medium, 2 large
    int pCategories = 1; // the parameter columns shown
    int aCategories = 7; // the alignment columns shown
    Qt::DockWidgetArea dockArea = Qt::RightDockWidgetArea;
    bool aligned = false;
    QLocale locale;
    int selectionState = 0;          // 1 while the tree allows extended selection
    bool selectionSuppressed = false; // the manager ignores the tree's selection changes
    bool itemsChanging = false;
    bool itemsDropped = false;
    QMenu* prefsMenu = nullptr;
    QMenu* contextMenu = nullptr;
    QMenu* thumbMenu = nullptr;
    QMenu* optimizeMenu = nullptr;

    // Rebuilds the items and their order from the document's images.
    void rearrangeItems();
    // Refreshes the items (only the selected images' when selectedOnly).
    void updateItems(bool selectedOnly);
    // Refreshes the item of the index-th image of a group; (-1, -1) for none.
    void updateImageItem(int group, int index);
    // The status texts after an alignment (aligned) and with the optimise hint.
    void updatePanoramaStatus(bool alignedNow, bool hint);
    // Selects the items of these document images.
    void selectImages(const QVector<int>& images);
    // Makes the item of the document image the current one.
    void setFocus(int image);
    using QWidget::setFocus;
    // Keeps the dock's area and its width (left, right) or its contents' height (top,
    // bottom) in the settings, when it is shown in the active document window.
    void storeSize();

    // The row texts of the tree (im_item_texts.h), from this dock's document and columns.
    int getGroupInformation(cbl::PanoramaBase* document, int group, std::vector<std::string>& texts);
    void updateGroupItemText(int group, IMTreeItem* item);
    static void getImageInformation(cbl::PanoramaBase* document, int index, unsigned int,
                                    std::vector<std::string>& texts, ImgItemInfo& info);
    void updateImageItemText(int row, IMTreeItem* item);

    // What the window asked: one entry per call, for the tests and the panel to come.
    int rearrangeCount = 0;
    std::vector<bool> itemUpdates;
    std::vector<std::pair<int, int>> imageItemUpdates;
    std::vector<std::pair<bool, bool>> statusUpdates;
    QVector<int> selectedImages;
    int focusImage = -1;

public Q_SLOTS:
    void prefsMenuActionClicked();
    void prefsMenu_aboutToShow();
    void thumbSizeActionClicked();
    void thumbMenu_aboutToShow();
    void optimizeActionClicked();
    void optimizeMenu_aboutToShow();
    void onItemLinkActivated(const QModelIndex& index, const QString& link);
    void onCheckStateChanged(IMTreeItem* item, int column);
    void tm_dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void mDockLocationChanged(Qt::DockWidgetArea area);
};
