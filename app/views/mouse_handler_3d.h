#pragma once
// The handler of the multi-row views (overview, spherical and flat tabs); one object serves
// every edit mode and is told the mode instead of being replaced.
#include "app/views/mouse_handlers.h"
#include "common/geometry_types.h"

#include <QObject>
#include <QString>

#include <cstdint>

class QTimer;
class Mouse3DHandler;

namespace cbl {
class PanoramaMultiRow;
class Renderer3D;
class ThumbnailRenderer;
class VirtualCamera;
class InputImage;
struct _LayerImage;
} // namespace cbl

// The 20 ms tick that turns the spherical view while a button is held.
class RenderTimer : public QObject {
    Q_OBJECT
public:
    explicit RenderTimer(Mouse3DHandler* owner);
    ~RenderTimer() override;
    Mouse3DHandler* owner;
    QTimer* timer;
    bool running() const;

public Q_SLOTS:
    void eTimerUpdate();
};

class Mouse3DHandler : public cbl::BaseMouseHandler {
public:
    // Milliseconds of a monotonic clock; tests replace it. A wall clock would spin the view
    // when the system time is corrected.
    static int64_t (*clock)();
    static int64_t steadyMilliseconds();

    bool viewTurned = false;
    int pointerX = 0, pointerY = 0;
    double pressImageX = 0.0, pressImageY = 0.0;
    double pressPan = 0.0;  // radians in [0, 2 pi); -1 outside the flat panorama
    double pressTilt = 0.0; // radians, upward
    double pressYaw = 0.0, pressPitch = 0.0, pressRoll = 0.0, pressFov = 0.0;
    int cropEdge = -1; // 0 left, 1 right, 2 upper, 3 lower
    int dragSource = -1;
    RenderTimer* renderTimer = nullptr;
    int64_t lastTickTime = 0;
    int mode = 0; // the edit mode as this handler treats it
    int dragAction = 1; // 0 rotate, 1 move, 2 resize

    Mouse3DHandler(MDIChildWin* window, cbl::PanoramaProject* project, cbl::DisplayProps* props,
                   cbl::PreviewRenderer* renderer);
    ~Mouse3DHandler() override;

    void ButtonDown(int x, int y, cbl::_trect& redraw, int keys, int button) override;
    void MouseMove(int x, int y, cbl::_trect& redraw, int keys) override;
    void ButtonUp(int x, int y, cbl::_trect& redraw, int keys, int button) override;
    void ButtonDblClick(int x, int y, cbl::_trect& redraw) override;
    void Deactivate(cbl::_trect& redraw) override;
    void Wheel(int x, int y, cbl::_trect& redraw, int modifiers, int delta) override;
    void MouseLeave(cbl::_trect& redraw) override;
    void EditMode(int m) override;

    // The crop-edge hover and drag of the flat tab in mode 5; true when an edge moved.
    bool cropMove2D(int x, int y, int keys);

    // One tick of the turn.
    void turnTick();

    // The status text of the spherical tab at window point (x, y).
    QString panTiltText(int x, int y) const;

private:
    friend class RenderTimer;

    int tab() const; // 0 overview, 1 spherical, 2 flat; 2 for a document that is not multi-row
    cbl::PanoramaMultiRow* multiRow() const;
    cbl::Renderer3D* renderer3D() const;
    cbl::VirtualCamera* camera() const;
    cbl::ThumbnailRenderer* overview() const;
    bool aligned() const;
    int current() const;
    void setCurrent(int index) const;
    void clearSelection() const;
    void clearManagerRow() const;
    void focusManager(int row) const;
    void updateSelection() const;
    int connectedToImage(int connected) const; // its place among all images, or -1
    bool isLoose(int image) const; // one of the overview's loose images
    int linkAt(int x, int y) const;
    void stopTimer();

    // The flat tab's section, kind and spherical flag.
    struct Flat {
        cbl::_tFOVSection section;
        cbl::tTransformType kind = cbl::transSpherical;
        bool spherical = true;
        int width = 0, height = 0;
    };
    Flat flat() const;
    bool flatAngle(int x, int y, double& pan, double& tilt) const;

    void overviewDown(int x, int y, cbl::_trect& redraw, int keys, int button);
    void sphericalDown(int x, int y, cbl::_trect& redraw, int button, bool& changed);
    void flatDown(int x, int y, cbl::_trect& redraw, int button, bool& changed);
    void overviewUp(int x, int y, cbl::_trect& redraw);
    void dropLoose(int x, int y, cbl::_trect& redraw);
    void grabImage(cbl::InputImage* image);
    // After a press on connected image k (null: none there) at its pixel (ix, iy): the cursor,
    // the drag it starts and the toolbox's image.
    void imagePressed(cbl::InputImage* image, int k, double ix, double iy);
    // The cursor over connected image `image` (null: none there) at its pixel (ix, iy): 2 off
    // the images, 0 in the exposure mode, else 8 on the turning zone and 3 for a move.
    int imageCursor(cbl::InputImage* image, double ix, double iy) const;
    // A press on connected image k (valid: one is there) at its pixel (qx, qy): the press point
    // kept, k made the selected image and the image manager's row.
    void pressOnImage(int k, bool valid, double qx, double qy, bool& changed);
    void grabLayer(int k);
    void startTurn();

    void overviewMove(int x, int y, cbl::_trect& redraw, int keys);
    void sphericalMove(int x, int y, cbl::_trect& redraw, int keys);
    void flatMove(int x, int y, cbl::_trect& redraw, int keys);
    void horizonStep(int x, int y, cbl::_trect& redraw);
    int turnCursor(int x, int y) const;
    // The rotation angle (degrees) about view point c from the press point to (x, y);
    // wrapWidth > 0 wraps the horizontal differences.
    double rotationAngle(double cx, double cy, int x, int y, double wrapWidth) const;
    // False when the image has no pixels or no field of view to move by.
    bool moveImage(cbl::InputImage* image, int inputSize, const cbl::tP4D& target) const;
    // One drag step on a copy of a layer record; false when the step could not be applied.
    bool layerStep(cbl::_LayerImage& layer, const cbl::tP4D& pointer, const cbl::tP4D& press, double pan,
                   double tilt, bool sphericalTab, int x, int y);
};
