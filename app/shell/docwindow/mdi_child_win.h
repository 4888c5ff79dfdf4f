#pragma once
// The window of one open project: it owns the project with its document, the view state, the
// renderer and the mouse handler, and switches them with the edit mode.
#include <QMdiSubWindow>
#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <string>

class QTabWidget;
class PanoScrollCanvas;
class ImageManageWidget;

namespace cbl {
class PanoramaProject;
class DisplayProps;
class PreviewRenderer;
class BaseMouseHandler;
using tPanoramaType = int32_t;
} // namespace cbl

class Ui_MDIChildWin {
public:
    QMainWindow* form = nullptr; // "MDIChildWin"
    QWidget* centralwidget = nullptr;
    QTabWidget* DisplayModeTab = nullptr;
    QWidget* InputImagesTab = nullptr;
    QWidget* View3DTab = nullptr;
    QWidget* View2DTab = nullptr;
};
namespace Ui {
using MDIChildWin = Ui_MDIChildWin;
}

class MDIChildWin : public QMdiSubWindow, public Ui::MDIChildWin {
    Q_OBJECT
public:
    MDIChildWin(QWidget* parent, const std::wstring& name, cbl::tPanoramaType type);
    ~MDIChildWin() override;

    int lastScrollX = 0;
    int lastScrollY = 0;
    int viewScroll[3][2] = {};
    cbl::PanoramaProject* project = nullptr;
    cbl::DisplayProps* displayProps = nullptr;
    cbl::PreviewRenderer* renderer = nullptr;
    cbl::BaseMouseHandler* mouseHandler = nullptr;
    PanoScrollCanvas* canvas = nullptr;
    ImageManageWidget* imageManager = nullptr; // built on request, then kept
    bool tempSpaceChecked = false;
    bool imageTooltips = false;
    bool inputMenuEnabled = false;
    bool controlsDisabled = false;
    bool restoreSizeOnce = true;

    // Where events 1710/1711 go; null sends them to the main window.
    static QObject* eventSink;
    // The free bytes of the temporary folder's volume; replaced by tests.
    static int64_t (*freeSpace)(const std::wstring& path);
    // The answer of the space warning box; replaced by tests. Arguments: drive, needed, free.
    static int (*askSpace)(QWidget* parent, const QString& title, const QString& text, const QString& drive,
                           int needed, int available);
    // The answer of the save question (QMessageBox::Yes/No/Cancel); replaced by tests.
    static int (*askSave)(QWidget* parent, const QString& title, const QString& text);

    void firstInit();
    void EditMode(int mode);
    void changeRenderer();
    void setTabVisible(QWidget* page, bool visible);
    void gridAlignChanged(bool on);
    void UpdateTitle();
    bool CheckTempDirSpace();

    // Zoom: step -6..11; a step outside changes nothing.
    void ZoomTo(int step);
    void ZoomFullView();
    // The flat sphere fitted to the covered section, as the view mode fits it, in any mode.
    void ZoomCoveredSection();
    void ZoomFullHeight();
    void ScrollToOverlap(int index);

    // The image manager dock, built once; not for an imported panorama.
    void showImageManager();
    // Takes the dock away (its size kept in the settings first) and deletes it.
    void removeImageManager();
    // After images were added, removed or reordered: the visible dock's rows and selection.
    void rearrangeImageManager();
    // After an alignment: the dock shown for the edit mode, every text of it rebuilt.
    void refreshImageManager();
    // The manager follows the document's image selection, or rebuilds one image's item.
    void updateImgManagerSelection();
    void updateImgManagerImage(int image);
    // Clears the selection of every image (and layer image); no current image then.
    void deselectAll();
    // Turns the images (the selected ones when selectedOnly) by 90, 180 or 270 degrees
    // clockwise; only before stitching.
    void rotate(int angle, bool selectedOnly);

    bool eventFilter(QObject* watched, QEvent* event) override;
    QSize sizeHint() const override { return QSize(640, 480); }

    // Sends event type to the main window (or the sink).
    void notifyMain(int type);

public Q_SLOTS:
    void mainControlChanged(int);
    void windowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);
    void resetMinDockSize();

protected:
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void zoomFull(bool coveredSection);
    void replaceHandler(cbl::BaseMouseHandler* handler);
    void flatMode(int mode);
    void sphericalMode(int mode);
    int currentTabView() const;
    bool isMultiRow() const;
    int stage() const;
    void tabToCurrent(QWidget* page);
    // The tabs of the modes that work on the flat view: "2D-Ansicht" current and fitted.
    void flatViewTabs();
    int scrollValue(bool horizontal) const;
    void scrollTo(int x, int y);
    // The main window's zoom box shows the step (index 14 - step).
    void setZoomBox(int step);
    // After a zoom change: zoom box, title, repaint, event 1710.
    void zoomShown(int step);
    void clickFinish(bool saving);
    // The dock's visibility and selection mode for an edit mode.
    void imageManagerForMode(int mode);
};
