#pragma once
// Cuts a planar or little-planet view out of a finished panorama: the view's settings with a
// live preview, the render at the output size with its result page, saving and printing,
// and the four views last rendered. Also the viewer export's start-view chooser.
#include "app/dialogs/ui_rectilinear_dialog.h"
#include "app/views/render_host.h"
#include "engine/geometry/projection_settings.h"

#include <QColor>
#include <QDialog>
#include <QPoint>

#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

class ISaveDialog;
class QMenu;
class QMouseEvent;
class QTimer;
class QWheelEvent;

namespace cbl {
class PanoImage;
class PanoramaBase;
class PanoramaTransform;
} // namespace cbl

class RectilinearDialog : public QDialog, public Ui::RectilinearDialog, public cbl::PRenderHost {
    Q_OBJECT
public:
    struct defaultRenderSize {
        int32_t width;
        int32_t height;
        int32_t index;
    };
    // The cursor the preview shows; the direction ones while panning.
    enum PreviewCursor { cursorArrow, cursorSizeAll, cursorLeft, cursorRight, cursorUp, cursorDown,
                         cursorLeftUp, cursorRightUp, cursorLeftDown, cursorRightDown };

    explicit RectilinearDialog(QWidget* parent);
    ~RectilinearDialog() override;

    // The extent in degrees; document null in viewer mode. Before the dialog is shown.
    void setPano(cbl::PanoImage* image, double minPan, double maxPan, double minTilt, double maxTilt,
                 bool spherical, bool wrap, void* displayTransform, cbl::PanoramaBase* document);
    void testConstraints();
    void renderPreview();
    void SetVertLabel();
    void UpdateZoomLabel();
    void populateLastUsedBox();

    void renderCanvas(QImage& canvas, const QRect& rect) override;
    void updateScrollBars() override;

    // The interpolation entries and the modes they stand for.
    static cbl::tInterpolationMode modeOfIndex(int index);
    static int indexOfMode(int mode);
    // The preview area of a W x H canvas showing a w x h view.
    static QRect previewAreaOf(int W, int H, int w, int h);
    static bool inPreviewArea(const QRect& area, int W, int H, QPointF point);
    static PreviewCursor panCursor(int dx, int dy);
    // The save list's four size classes of a result; data counted at 6 bytes for 8 per pixel,
    // 3 for 4, else the bytes per pixel.
    struct SizeFlags {
        bool over2GB, over4GB, side30000, side65500;
    };
    static SizeFlags saveSizeFlags(int width, int height, int bytesPerPixel);
    // A record matches the settings (the valid-area and valid flags not compared).
    static bool matches(const cbl::ProjectionSettings& record, const cbl::ProjectionSettings& settings);
    // Records the settings among the remembered views unless one matches; then puts them in order.
    static void recordView(const cbl::ProjectionSettings& settings);
    // Records in use first, in their order.
    static void orderLastUsed();

    // The current view; lives for the whole run, so a new dialog starts where the last one left.
    static inline cbl::ProjectionSettings projectionSettings;
    static inline QColor shadowColor;

    // Seams for tests; the defaults use the system's clock, pointer, buttons and printers.
    static inline std::function<qint64()> clock;                        // milliseconds, monotonic
    static inline std::function<QPoint()> pointerPosition;              // global
    static inline std::function<Qt::MouseButtons()> mouseButtons;
    static inline std::function<cbl::PanoImage*(cbl::PanoramaTransform&, cbl::tInterpolationMode)> renderView;
    static inline std::function<bool(ISaveDialog&)> runSaveDialog;
    static inline std::function<bool()> printersAvailable;

    bool viewerMode = false;
    std::vector<defaultRenderSize> presetSizes;
    QTimer* editTimer = nullptr;
    QTimer* refreshTimer = nullptr;
    QPoint pressPos{INT_MAX, INT_MAX};
    bool mousePressed = false;
    bool fastPreview = false;
    cbl::PanoImage* resultImage = nullptr; // owned
    int32_t zoomLevel = 0;
    QPoint areaDragPos{INT_MAX, INT_MAX};
    int32_t wheelDelta = 0;
    qint64 lastPanTime = 0;
    cbl::PanoImage* panoImage = nullptr;
    cbl::PanoramaBase* document = nullptr;
    void* displayTransform = nullptr;
    double panoSection[4] = {0, 0, 0, 0};
    bool sphericalPano = true;
    bool wrapAround = false;
    QMenu* presetsMenu = nullptr;
    cbl::PanoramaTransform* previewRender = nullptr; // owned
    bool locked = false;

    // What tests watch.
    int previewRenders = 0;   // previews rendered into the canvas
    int constraintSteps = 0;
    PreviewCursor previewCursor = cursorArrow;
    cbl::tInterpolationMode lastPreviewMode = cbl::modeBicubicNormal;
    bool renderFailed = false; // the last full-size render could not allocate its image

public slots:
    void on_renderButton_clicked();
    void on_saveButton_clicked();
    void on_printButton_clicked();
    void on_zoomInButton_clicked();
    void on_zoomOutButton_clicked();
    void on_rSizeButton_clicked();
    void on_hfovEdit_valueChanged(double);
    void on_panEdit_valueChanged(double);
    void on_tiltEdit_valueChanged(double);
    void on_panEdit_2_valueChanged(double);
    void on_tiltEdit_2_valueChanged(double);
    void on_widthEdit_valueChanged(int);
    void on_heightEdit_valueChanged(int);
    void on_planetZoom_valueChanged(int value);
    void on_lpZoomEdit_valueChanged(double d);
    void on_presetsButton_clicked();
    void sizeAction1Clicked();
    void on_interpolationBox_currentIndexChanged(int idx);
    void on_lastUsedBox_currentIndexChanged(int idx);
    void on_planarValidBox_stateChanged(int);
    void on_keystoningBox_stateChanged(int);
    void on_projectionWidget_currentChanged(int);
    void editTimerTimer();
    void hideLittlePlanetTab();
    void previewMouseDown(QMouseEvent* event);
    void previewMouseUp(QMouseEvent* event);
    void previewMouseMove(QMouseEvent* event);
    void previewMouseWheel(QWheelEvent* event);
    void refreshTimerTimer();
    void previewPanAction();
    void previewAreaMouseDown(QMouseEvent* event);
    void previewAreaMouseUp(QMouseEvent* event);
    void previewAreaMouseMove(QMouseEvent* event);
    void previewAreaMouseWheel(QWheelEvent* event);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool planarPage() const;
    void restartEditTimer();
    void constrainAndPreview();
    // A transform over the panorama as setPano makes it; userData the display transform or null.
    cbl::PanoramaTransform* newTransform(void* userData) const;
    // The view of the page shown (planar with keystone and valid area, or little planet).
    void setPageView(cbl::PanoramaTransform& transform) const;
    void setPreviewCursor(PreviewCursor cursor);
    void setCursorFor(QPointF point);
    QRect currentPreviewArea() const;
    // Zoom step helpers of the result page.
    int zoomFactor() const;
    int zoomStep() const;
    QSize displayedSize() const;
    void zoomChanged();
    // The document's working profile for saving and printing.
    void profileOf(unsigned char*& bytes, int& length) const;
};

// Applies a yaw, vertical angle and field of view (degrees) to a transform: clamped, the
// vertical negated, the scale from the integer half width.
void applyViewTo(cbl::PanoramaTransform& transform, double yaw, double vertical, double fov);
void applyPlanarView(cbl::PanoramaTransform& transform, const cbl::ProjectionSettings& settings);
void applyPlanetView(cbl::PanoramaTransform& transform, const cbl::ProjectionSettings& settings);
