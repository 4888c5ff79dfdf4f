#pragma once
// The main window. It reads the program's settings when it is built and writes them back when
// it closes; the first running instance clears old temporary files. Its class-wide services
// (the settings store, the temporary folder) need no window, so any code may call them.
#include "app/shell/mainwindow/ui_vexoraqt.h"

#include <QCursor>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>
#include <vector>
#include <functional>
#include <string>

class MDIChildWin;
class MyMDIArea;
struct ControlInputs;
namespace cbl {
class InstanceFolder;
class PanoramaBase;
class PanoramaMultiRow;
// How a re-alignment works: 0 the bundle adjustment again, 1 also new links and control
// points, 2 detection and matching again from the start.
enum tOptimizeAlignMode : int32_t { alignBundleOnly = 0, alignNewLinks = 1, alignFromStart = 2 };
}
class PanoImportDialog;
class PanoPreviewThumb;
class QComboBox;
class QLabel;
class QLockFile;
class QSignalMapper;
class QSlider;
class QToolButton;
class QUrl;

namespace cbl::help {
// Opens the manual and the viewer documentation in the desktop's viewer; failed runs (maybe
// later, on this thread) when no viewer took the file. Tests put their own in its place.
extern void (*openDocument)(const QUrl& url, const std::function<void()>& failed);
}

// Where the main window goes: a saved rectangle checked against the screens.
struct MainWindowPlacement {
    int left = 0;
    int top = 0;
    int width = 1024;
    int height = 720;
    int screenIndex = 0;
};

// A cbl::ProjectFile load result and the image the reader did not find.
struct ProjectLoadReport {
    int result = 0;
    std::wstring missingImage;
};

class VexoraQT : public QMainWindow {
    Q_OBJECT
public:
    // Both arguments are ignored: the main window has no parent and no window flags.
    explicit VexoraQT(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~VexoraQT() override;

    MyMDIArea* mdiArea = nullptr;
    QSignalMapper* windowMapper = nullptr;
    QComboBox* taskComboBox = nullptr;
    QLabel* taskLabel = nullptr;
    QComboBox* viewComboBox = nullptr;
    QSlider* viewSlider = nullptr;
    QLabel* viewLabel = nullptr;
    QAction* viewComboAction = nullptr;
    QAction* viewSliderAction = nullptr;
    QAction* viewLabelAction = nullptr;
    MDIChildWin* lastActiveWindow = nullptr;
    PanoImportDialog* panoImportDialog = nullptr;
    // Set by the constructor; cleared once start-up has been completed or taken over (a file
    // the desktop asked to open, the command line).
    bool startupPending = true;
    int documentCount = 0;
    bool closing = false;
    QCursor rotateCursor, leftCursor, rightCursor, upCursor, downCursor, leftUpCursor, rightUpCursor,
        leftDownCursor, rightDownCursor;
    Ui_VexoraQTClass ui;
    QAction* inputImagesTBAction = nullptr;
    QAction* stitchTBAction = nullptr;
    QAction* saveTBAction = nullptr;
    QMenu* savePopup = nullptr;
    QMenu* stitchPopup = nullptr;
    QToolButton* editMenuButton = nullptr;
    PanoPreviewThumb* overviewThumb = nullptr;
    // "instance.lock" in the temporary folder, held while this instance runs; null when the
    // temporary folder could not be prepared.
    QLockFile* instanceMarker = nullptr;
    // This instance's own folders inside the temporary folders it used, the last one named by
    // globalConfig.tempPath; earlier ones keep files still in use until the end.
    std::vector<std::unique_ptr<cbl::InstanceFolder>> instanceFolders;

    // No usable temporary folder was found while the window was built: the program must not
    // run (main reports it and ends).
    bool tempFolderFailed = false;
    // This process held no other instance's lock when it started and cleared old files.
    bool firstInstance = false;
    // Set by the first show when the program cannot run: a required image format is missing
    // (main ends with this status). The format is named in missingFormat.
    int startStatus = 0;
    std::string missingFormat;

    // True only while updateViewToolbar moves the thumbnail-size slider.
    static bool lockViewSlider;

    // Replaced by tests to make the settings block stop where the stream images start.
    static std::function<void(const std::wstring& tempFolder)> initStreamImages;

    // "Section/Key" of every setting the constructor read; close writes only these, so a read
    // that stopped early never overwrites the user's later values with defaults.
    const QSet<QString>& settingsRead() const { return keysRead; }

    void updateStyle();
    void updateViewToolbar(bool thumbnailMode);
    static void setTBTextVisible(QAction* action, bool visible);

    // Brings every action, tool button and toolbar widget up to date with the active document.
    void UpdateControls();
    int controlUpdates = 0; // UpdateControls runs that were not refused as nested
    bool updatingControls() const { return noUpdate; }

    // The document windows. A load always leaves a new window, filled or empty, and answers
    // whether it succeeded; it works on PanoMain (false without one). fromTypeDialog: a failed
    // load brings the project-type dialog back.
    static bool loadProject(const std::wstring& path, bool fromTypeDialog);
    // What the reader answered in the last loadProject, for callers that report the failure
    // themselves.
    static inline ProjectLoadReport lastLoad;
    // Writes the project under its file name, or asks for one when it has none.
    static bool saveProject(MDIChildWin* window);
    static bool saveProjectAs(MDIChildWin* window);
    // The folder to look for a missing image in, or "" when the user declines.
    static std::wstring alternativePath(const std::wstring& missing);
    // Asks before a rendered panorama is thrown away; true when the user does not go on.
    static bool DiscardWarning(cbl::PanoramaBase* document);
    // The control-point editor on a multi-row document, again with the next pair while it asks
    // to reopen; each pass re-aligns from the edited points.
    static void OpenKeyPointEditor(MDIChildWin* window, int first, int second);
    // Image alignment of one image (-1: the one in view); control names the toolbox field to
    // focus (0 none, 1 yaw, 2 pitch, 3 roll, 4 to 8 the viewpoint fields).
    static void openImageAlign(MDIChildWin* window, int image, int control);
    // The location (geotag) dialog of an aligned document.
    void showLocationDlg(QWidget* parent);
    // A new empty document window, numbered after the windows made so far; none while the
    // main window closes or a modal window is open.
    MDIChildWin* onNewProject();
    // A new document window named name; it starts as a multi-row document.
    MDIChildWin* createMDIChild(const std::wstring& name);
    // The task of the combo box (0 multi-row, 1 single-row, 2 document) for the active
    // document: a switch to or from multi-row gives the window a new, empty project.
    void modeIndexChanged(int index);
    // The task combo shows index, then modeIndexChanged switches the active document once.
    void switchTask(int index);
    int modeRequests = 0;   // calls of modeIndexChanged
    int lastModeIndex = -1; // the index of the last one
    int renderRequests = 0; // calls of on_actionRender_triggered
    int prefsRequests = 0;  // calls of showPrefsDlg
    // False when the images were taken with different focal lengths and the user stops.
    static bool EqualFocalLengthCheck(MDIChildWin* window);
    // One alignment run of the active multi-row document, with its questions and refresh.
    void AlignMultiRowPano(bool quiet, bool keepView, bool driverFlag, bool autoOptimize, int8_t optimizeModeR,
                           int8_t optimizeModeF, bool realign, cbl::tOptimizeAlignMode mode);
    void RealignMultirowPano(cbl::tOptimizeAlignMode mode);
    // The preferences (on the temporary-folder page); accepted, the settings reach the open
    // documents that are not stitched yet.
    void showPrefsDlg(bool temporaryFolderPage);
    void importPanoImage(bool fromTypeDialog);
    void openProject(bool fromTypeDialog);
    // The name proposed for files made from the document: its first image's name without
    // the extension, and "_pano".
    static std::wstring SuggestNameFromSource(cbl::PanoramaBase* document);
    void FormatLimitMessage();
    // Whether a layered PSD (psd) or multi-page TIFF export stays within 2 GB; false after
    // saying so.
    bool checkPSD_TIFF_Limit(cbl::PanoramaBase* document, bool psd);
    // Runs the project-type dialog; a project the desktop opens meanwhile ends it.
    void runProjectTypeDialog();
    void DisableAll();
    void EnableAll();

    // The saved window rectangle, kept only when its corner and centre lie on a screen.
    static void mainWindowPositionFromInI(int& left, int& top, int& width, int& height, bool& initMax,
                                          int& screenIndex);
    // The same rules over given screen rectangles (first = primary), for any screen set.
    static QRect defaultWindowRect(const QVector<QRect>& screens);
    static MainWindowPlacement placeWindow(const QVector<QRect>& screens, const QRect& saved);

    // One value of one section of an INI file; "file" is the full path without the "q" that
    // is appended on disk. A missing key gives the default; a writer returns false when the
    // file could not be saved, the old file then being left as it was.
    static int iniReadInteger(const wchar_t* section, const wchar_t* key, int defaultValue,
                              const wchar_t* file);
    static std::wstring iniReadString(const wchar_t* section, const wchar_t* key,
                                      std::wstring defaultValue, const wchar_t* file);
    static bool iniReadBool(const wchar_t* section, const wchar_t* key, bool defaultValue,
                            const wchar_t* file);
    static double iniReadFloat(const wchar_t* section, const wchar_t* key, double defaultValue,
                               const wchar_t* file);
    static bool iniWriteInteger(const wchar_t* section, const wchar_t* key, int value,
                                const wchar_t* file);
    static bool iniWriteBool(const wchar_t* section, const wchar_t* key, bool value,
                             const wchar_t* file);
    static bool iniWriteString(const wchar_t* section, const wchar_t* key, std::wstring value,
                               const wchar_t* file);
    static bool iniWriteFloat(const wchar_t* section, const wchar_t* key, double value,
                              const wchar_t* file);

    // Works out the temporary folder from cbl::globalConfig (useSystemTemp, tempDir), makes it
    // when missing and publishes it in tempBaseDir, tempSubDir and tempPath. A chosen folder
    // that cannot be made, or whose temporary folder is not private, falls back to the
    // system's and stores 1 through fellBack (never 0). False when nothing usable was found.
    static bool UpdateTempDir(int* fellBack);
    // After UpdateTempDir: this instance's files go into a folder of its own inside the
    // temporary folder, which no other instance clears while this one runs.
    void useOwnTempFolder();

public Q_SLOTS:
    // The working area of every view: 0 white, 1 dark grey, 2 black (other values white).
    void setWorkingAreaColor(int profile);
    void childWinActivated(QMdiSubWindow* window);
    void setActiveSubWindow(QWidget* window);
    // An effect chosen from the effects menu: its dialog, then the effect on the rendered panorama.
    void effect_triggered();
    // Adds images to the active document before it is aligned.
    void on_actionImportImages_triggered();
    // Aligns the active project: multi-row by the alignment run, single-row and documents by
    // the single-row engine (a closed circle with 360, single-row panoramas only).
    void on_actionStitchPartial_triggered();
    void on_actionStitch360_triggered();
    // The active document into its render mode.
    void on_actionRender_triggered();
    // The focal-length presets (edit mode 2).
    void on_actionPresets_triggered();
    // The mask editor on the document's images; afterwards a stitch again where one was lost.
    void on_actionInputImageMask_triggered();
    // The horizon mode (edit mode 7).
    void on_actionEditMRHorizon_triggered();

    // The other menu commands, connected by name; each one's work is in app/shell/commands/.
    void on_actionOpenProject_triggered();
    void on_actionSaveProject_triggered();
    void on_actionSaveProjectAs_triggered();
    void on_actionCloseProject_triggered();
    void on_actionSaveAsImage_triggered();
    void on_actionSaveAsFlash_triggered();
    void on_actionPrintPanorama_triggered();
    void on_actionPreferences_triggered();
    void on_actionQuit_triggered();
    void on_actionImportPanoImage_triggered();
    void on_action_exportPSDLayers_triggered();
    void on_actionExportTIFFSeries_triggered();
    void on_actionExportMultipageTIFF_triggered();
    void on_actionZoomIn_triggered();
    void on_actionZoomOut_triggered();
    void on_actionZoomOriginal_triggered();
    void on_actionOverview_triggered();
    void on_actionShowImgNumbers_triggered();
    void on_actionShowGrid_triggered();
    void on_actionShowHotspots_triggered();
    void on_actionImgManage_triggered();
    void on_actionWAWhite_triggered();
    void on_actionWADarkGray_triggered();
    void on_actionWABlack_triggered();
    void on_actionImgSelectAll_triggered();
    void on_actionDeselectAll_triggered();
    void on_actionReverseOrder_triggered();
    void on_actionRotate90_triggered();
    void on_actionRotate180_triggered();
    void on_actionRotate270_triggered();
    void on_actionRotateArb_triggered();
    void on_actionImageCrop_triggered();
    void on_actionOpenContainingFolder_triggered();
    void on_actionImageProperties_triggered();
    void on_actionRestoreOriginals_triggered();
    void on_actionReplaceImages_triggered();
    void on_actionRemoveSelectedImages_triggered();
    void on_actionScalePano_triggered();
    void on_actionHotspots_triggered();
    void on_actionPerspectiveProjection_triggered();
    void on_actionResetPano_triggered();
    void on_actionGeotag_triggered();
    void on_actionPanoProps_triggered();
    void on_actionEditFocal_triggered();
    void on_actionEditMask_triggered();
    void on_actionEditKeyPoints_triggered();
    void on_actionEditImgAlignment_triggered();
    void on_actionEditDetails_triggered();
    void on_actionEditBlendings_triggered();
    void on_actionEditExposure_triggered();
    void on_actionInsertGraphics_triggered();
    void on_windowCascadeAction_triggered();
    void on_windowTileAction_triggered();
    void on_windowMinimizeAction_triggered();
    void on_actionOpenManual_triggered();
    void on_actionOpenViewerDocu_triggered();
    void on_actionCheckForUpdates_triggered();
    void on_actionAbout_triggered();
    void on_actionImgManage2_triggered();
    void on_actionImportImages2_triggered();
    // The menus brought up to date before they open.
    void on_menuFile_aboutToShow();
    void on_menuView_aboutToShow();
    void on_menuInputImages_aboutToShow();
    void on_menuPanorama_aboutToShow();
    void on_menuWindow_aboutToShow();
    void on_menuBearbeiten_aboutToShow();
    // The toolbar's pop-ups and widgets.
    void stitchPopup_aboutToShow();
    void stitchTBAction_triggered();
    void savePopup_aboutToShow();
    void viewBoxIndexChanged(int index);
    void viewSliderValueChanged(int value);

public:
    // The project toolbar's info button. Connected by member pointer, not by name: no object
    // carries the name in it, so the by-name pass would warn about a slot of that name.
    void on_actionImageProperties2_triggered();
    int imagePropertiesRequests = 0; // calls of on_actionImageProperties2_triggered

protected:
    void changeEvent(QEvent* event) override;
    void customEvent(QEvent* event) override;
    // The first show places the window and loads the format and effects plug-ins; every show
    // refreshes the controls.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The constructor's changes to the form: texts, tips, fonts, the info button's slot.
    void adjustMenus();
    void buildToolbars();
    void buildToolWindows();
    void loadCursors();
    void readSettings();
    void claimInstance();
    // The parts of UpdateControls, in its order.
    void updateMenusAndViewFace(const ControlInputs& in, bool thumbnails);
    bool followWindowChange(MDIChildWin* window);
    void lockedControlStates(const ControlInputs& in);
    void controlStates(const ControlInputs& in);
    void hotspotToggleState(const ControlInputs& in);
    void taskAndViewWidgets(const ControlInputs& in, bool thumbnails);
    void kindTips(const ControlInputs& in);
    void buttonTexts(const ControlInputs& in);
    void documentTabs(const ControlInputs& in);
    // What DisableAll locks and EnableAll releases.
    QList<QMenu*> lockedMenus() const;
    QList<QToolBar*> lockedToolBars() const;

    // Every document window's renderer invalidated and its canvas repainted.
    void redrawAllDocuments();
    // The working-area colour with only its action checked.
    void chooseWorkingArea(int profile);
    // Reverses the whole image list, or only the selected images among themselves.
    void reverseImageOrder(MDIChildWin* window);
    void loadEffects();
    void stitchSingleRow(bool full360);
    // After a run that left images out: true when the user asks for a repetition.
    bool missingImagesQuestion(MDIChildWin* window, cbl::PanoramaMultiRow& doc);

public:
    // The shared open dialogs (made once; the first show makes them).
    static void createSharedDialogs();

private:

    QSet<QString> keysRead;
    bool noUpdate = false;
    // Follows lastActiveWindow, so that a closed window is not taken for the one seen last.
    QPointer<QMdiSubWindow> lastActiveGuard;
    bool pluginsLoaded = false;
};

// The one main window, from its construction until main returns; null before and after.
extern VexoraQT* PanoMain;

// The layer-export texts, translated once by the main window.
extern std::wstring strpmain18, strpmain19, strpmain20, strpmain21, strpmain22, strpmain23;
