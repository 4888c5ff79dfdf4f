#pragma once
// The image manager dock of a document window: the project's lens groups and images with their
// thumbnails and parameters, kept in step with the document, and the links of its texts
// opening the matching editors.
#include "app/imagemanager/im_item_texts.h"
#include "app/imagemanager/im_tree_widget.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QLocale>

#include <locale>
#include <string>
#include <vector>

class MDIChildWin;
class QAction;
class QComboBox;
class QLabel;
class QMainWindow;
class QMenu;
class QToolButton;
namespace cbl {
class InputImage;
class PanoramaBase;
} // namespace cbl

class Ui_imageManageWidget {
    Q_DECLARE_TR_FUNCTIONS(imageManageWidget)

public:
    QAction* actionSelectiveParameters = nullptr;
    QAction* actionOneStepOptimize = nullptr;
    QAction* actionTwoStepOptimize = nullptr;
    QAction* actionFullRealign = nullptr;
    QWidget* dockWidgetContents = nullptr;
    QWidget* toolbarWidget = nullptr;
    QWidget* propertiesWidget = nullptr;
    QLabel* label = nullptr;
    QComboBox* columnsBox = nullptr;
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
    // Builds the form, its menus and toolbar for the document (null: an empty dock).
    explicit ImageManageWidget(cbl::PanoramaBase* document, QWidget* parent = nullptr);
    ~ImageManageWidget() override;

    int pCategories = 1; // the column set before the alignment
    int aCategories = 7; // the column set once aligned
    bool aligned = false;
    std::locale locale;
    int thumbSize = 0; // 0 small, 1 medium, 2 large
    QMainWindow* toolbarHost = nullptr;
    QMenu* contextMenu = nullptr;
    QMenu* thumbMenu = nullptr;
    QMenu* prefsMenu = nullptr;
    QMenu* optimizeMenu = nullptr;
    QAction* thumbSmallAction = nullptr;
    QAction* thumbMediumAction = nullptr;
    QAction* thumbLargeAction = nullptr;
    QAction* viewpointAction = nullptr;
    QAction* selectiveAlignAction = nullptr;
    QAction* selectiveExposureAction = nullptr;
    Qt::DockWidgetArea dockArea = Qt::RightDockWidgetArea;
    bool built = false;
    bool syncing = false; // the dock itself changes the tree: its selection slots keep still
    cbl::PanoramaBase* document = nullptr;

    static int iconSizeFor(int thumbSize);

    void rearrangeItems();
    // Rebuilds every image item, or only the selected ones.
    void updateItems(bool onlySelected);
    // Rebuilds the item of the n-th image of a group; out-of-range positions change nothing.
    void updateImageItem(int group, int n);
    void updatePanoramaStatus(bool force, bool texts);
    // Selects the rows of these document images and deselects the others; true when a row changed.
    bool selectImages(const std::vector<int>& images);
    // Makes the row of document image n current without touching the selection; -1: none.
    void setFocus(int image);
    using QWidget::setFocus;
    // Keeps the dock's area and its width (left, right) or its contents' height (top, bottom)
    // in the settings, when it is shown in the active document window.
    void storeSize();
    IMTreeItem* createGroupItem(int group);
    IMTreeItem* createImageItem(int image);
    void lensParametersTriggered(int group);

    // The row texts of the tree (im_item_texts.h), from this dock's document and columns.
    int getGroupInformation(cbl::PanoramaBase* document, int group, std::vector<std::string>& texts);
    void updateGroupItemText(int group, IMTreeItem* item);
    static void getImageInformation(cbl::PanoramaBase* document, int index, unsigned int,
                                    std::vector<std::string>& texts, ImgItemInfo& info);
    void updateImageItemText(int row, IMTreeItem* item);

    // The document index of the image at (group, n), or -1.
    int imageIndexAt(int group, int n) const;
    // The document index of an item's image (through its pointer), or -1.
    int documentIndexOf(const IMTreeItem* item) const;
    // The window whose main-window area holds the dock, or null.
    MDIChildWin* ownerWindow() const;

public Q_SLOTS:
    void on_imageTree_customContextMenuRequested(const QPoint& position);
    void mDockLocationChanged(Qt::DockWidgetArea area);
    void on_imageTree_itemSelectionChanged();
    void on_imageTree_currentItemChanged(IMTreeItem* current, IMTreeItem* previous);
    void on_imageTree_collapsed(const QModelIndex& index);
    void on_imageTree_expanded(const QModelIndex& index);
    void on_columnsBox_currentIndexChanged(int index);
    void on_optimizeButton_clicked();
    void optimizeActionClicked();
    void optimizeMenu_aboutToShow();
    void tm_dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void thumbSizeActionClicked();
    void thumbMenu_aboutToShow();
    void prefsMenuActionClicked();
    void prefsMenu_aboutToShow();
    void onItemLinkActivated(const QModelIndex& index, const QString& href);
    void onCheckStateChanged(IMTreeItem* item, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool multiRow() const;
    int level() const;
    bool activeAndVisible() const;
    void setOptimizeBold(bool bold);
    // Each column sized to its contents, the dock widened for them where the window has the
    // room, and the columns then shared out over the view's width.
    void resizeColumns();
    std::vector<int> wantedColumnWidths() const;
    void widenForColumns();
    void fitColumns();
    // Applies a check box's state to an image's flags.
    void applyCheck(cbl::InputImage* image, int column, bool on);
    void openExposureEditor(MDIChildWin* window, int image, int control);
};
