#pragma once
// The mouse handlers of the edit modes: the document window hands every canvas event to the
// one handler of its current mode. The flat-view handlers share the help-panel click, the
// wheel zoom and the window-to-panorama conversion kept here.
#include "common/trect.h"

#include <QSize>
#include <QString>

#include <string>
#include <vector>

class MDIChildWin;

namespace cbl {

class PanoramaProject;
class PanoramaBase;
class DisplayProps;
class PreviewRenderer;
class TooltipWindow;
class hotSpotv3;
struct _LayerImage;

class BaseMouseHandler {
public:
    DisplayProps* props = nullptr;
    PreviewRenderer* renderer = nullptr;
    PanoramaProject* project = nullptr;
    PanoramaBase* document = nullptr;
    MDIChildWin* window = nullptr;
    int wheelAccumulator = 0;
    double factor = 1.0;

    BaseMouseHandler(DisplayProps* props, PreviewRenderer* renderer, PanoramaProject* project,
                     PanoramaBase* document, MDIChildWin* window)
        : props(props), renderer(renderer), project(project), document(document), window(window)
    {
    }
    virtual ~BaseMouseHandler() = default;
    BaseMouseHandler(const BaseMouseHandler&) = delete;
    BaseMouseHandler& operator=(const BaseMouseHandler&) = delete;

    // keys: 1 Shift, 2 Control, 4 left button, 8 right button; button: 1 left, 2 right, 0 other.
    virtual void ButtonDown(int, int, _trect&, int, int) {}
    virtual void ButtonUp(int, int, _trect&, int, int) {}
    virtual void ButtonDblClick(int, int, _trect&) {}
    virtual void MouseMove(int, int, _trect&, int) {}
    virtual void Wheel(int, int, _trect&, int, int) {}
    virtual void Deactivate(_trect&) {}
    virtual void MouseEnter(_trect&) {}
    virtual void MouseLeave(_trect&) {}
    virtual void EditMode(int) {}

protected:
    // The help panel's part of a press: true when the press belongs to the panel.
    bool overlayPress(int x, int y, _trect& redraw, int button);
    // Over the panel (or while it holds the press) only the cursor changes: true then.
    bool overlayHover(int x, int y);
    // True when the release ends a press of the panel.
    bool overlayRelease();
    // 120 in one direction zooms one step.
    void wheelZoom(int delta);

    int scrollX() const;
    int scrollY() const;
    void scrollTo(bool horizontal, int value);
    // Window pixels to panorama pixels at the scroll position of the moment, and back.
    int panoramaX(int x) const;
    int panoramaY(int y) const;
    int windowX(int p) const;
    int windowY(int p) const;

    QSize viewportSize() const;
    void redrawAll(_trect& redraw) const;
    void cursor(int kind) const;
    void status(const QString& text) const;
    TooltipWindow* overlay() const;
};

namespace singlerow {
class Overlap;
}

// Edit mode 10: selects detail tiles of the edited overlap and shifts them against each other.
class DetailsMouseHandler : public BaseMouseHandler {
public:
    using BaseMouseHandler::BaseMouseHandler;
    bool dragging = false;
    bool moved = false;
    int currentTile = -1;
    void ButtonDown(int x, int y, _trect& redraw, int keys, int button) override;
    void ButtonUp(int x, int y, _trect& redraw, int keys, int button) override;
    void MouseMove(int x, int y, _trect& redraw, int keys) override;
    void Wheel(int, int, _trect&, int, int delta) override { wheelZoom(delta); }
};

// Edit mode 11: moves the edges of the edited overlap's blend band; re-blends on release.
class BlendMouseHandler : public BaseMouseHandler {
public:
    using BaseMouseHandler::BaseMouseHandler;
    bool dragStart = false;
    bool dragEnd = false;
    bool changed = false;
    void ButtonDown(int x, int y, _trect& redraw, int keys, int button) override;
    void ButtonUp(int x, int y, _trect& redraw, int keys, int button) override;
    void MouseMove(int x, int y, _trect& redraw, int keys) override;
    void Wheel(int, int, _trect&, int, int delta) override { wheelZoom(delta); }

    // The re-blend of the release; tests count it instead.
    static void (*reblend)(singlerow::Overlap& overlap);

private:
    int tolerance() const;
};

// Edit modes 5 and 9: resizes the crop at its edges and turns it at its corners; a stitched
// 360 degree row moves its centre line instead of turning.
class CropMouseHandler : public BaseMouseHandler {
public:
    using BaseMouseHandler::BaseMouseHandler;
    // 0 nothing, 1 top, 2 right, 3 bottom, 4 left, 5 top-left, 6 bottom-left, 7 top-right,
    // 8 bottom-right corner.
    int dragMode = 0;
    void ButtonDown(int x, int y, _trect& redraw, int keys, int button) override;
    void ButtonUp(int x, int y, _trect& redraw, int keys, int button) override;
    void MouseMove(int x, int y, _trect& redraw, int keys) override;
    void Wheel(int, int, _trect&, int, int delta) override { wheelZoom(delta); }
};

// Edit mode 0: drags the view; the status bar shows pan and tilt under the pointer.
class ScrollMouseHandler : public BaseMouseHandler {
public:
    using BaseMouseHandler::BaseMouseHandler;
    void ButtonDown(int x, int y, _trect& redraw, int keys, int button) override;
    void ButtonUp(int x, int y, _trect& redraw, int keys, int button) override;
    void MouseMove(int x, int y, _trect& redraw, int keys) override;
    void Wheel(int, int, _trect&, int, int delta) override { wheelZoom(delta); }

    // "pan: 12.50°, tilt: 0.00°" at window point (x, y); empty for a document of kind 1.
    QString panTiltText(int x, int y) const;
};

// Edit mode 1: selects images in the thumbnail row and drags the selected ones elsewhere.
class ImgSelectMouseHandler : public BaseMouseHandler {
public:
    using BaseMouseHandler::BaseMouseHandler;
    void ButtonDown(int x, int y, _trect& redraw, int keys, int button) override;
    void ButtonUp(int x, int y, _trect& redraw, int keys, int button) override;
    void MouseMove(int x, int y, _trect& redraw, int keys) override;
    void Wheel(int, int, _trect&, int, int delta) override { wheelZoom(delta); }

private:
    std::vector<_trect> positions() const;
    bool hasImage(int i) const;
    bool selectedImage(int i) const;
    void focusManager(int row) const;
    void clearManagerRow() const;
    void setCurrent(int i) const;
    int currentImage() const;
    // The band of the drop marker before image m (m = count: after the last).
    _trect markerBand(const std::vector<_trect>& r, int m) const;
};

// Edit mode 2: places the horizon line of a single-row panorama.
class HorizonMouseHandler : public BaseMouseHandler {
public:
    using BaseMouseHandler::BaseMouseHandler;
    void ButtonDown(int x, int y, _trect& redraw, int keys, int button) override;
    void ButtonUp(int x, int y, _trect& redraw, int keys, int button) override;
    void MouseMove(int x, int y, _trect& redraw, int keys) override;
    void Wheel(int, int, _trect&, int, int delta) override { wheelZoom(delta); }

private:
    void drag(int y, _trect& redraw, bool moving);
};

// Edit mode 3: chooses an overlap and drags its right image against the left one.
class AlignMouseHandler : public BaseMouseHandler {
public:
    using BaseMouseHandler::BaseMouseHandler;
    bool dragging = false;
    void ButtonDown(int x, int y, _trect& redraw, int keys, int button) override;
    void ButtonUp(int x, int y, _trect& redraw, int keys, int button) override;
    void MouseMove(int x, int y, _trect& redraw, int keys) override;
    void Wheel(int, int, _trect&, int, int delta) override { wheelZoom(delta); }

private:
    int selectedOverlap() const; // -1 unless the editor's current overlap exists
    bool inOverlap(int k, int X, int Y) const;
    int otherOverlapAt(int sel, int X, int Y) const;
};

// Edit mode 4: chooses the image whose brightness the exposure panel edits.
class BrightMouseHandler : public BaseMouseHandler {
public:
    using BaseMouseHandler::BaseMouseHandler;
    void ButtonDown(int x, int y, _trect& redraw, int keys, int button) override;
    void ButtonUp(int x, int y, _trect& redraw, int keys, int button) override;
    void MouseMove(int x, int y, _trect& redraw, int keys) override;
    void Wheel(int, int, _trect&, int, int delta) override { wheelZoom(delta); }

private:
    int selectedImage() const; // -1 unless the editor's current image exists
    bool inImage(int i, int X, int Y) const;
};


// Edit mode 6: places armed hotspots, selects and drags them, turns and scales embedded
// graphics and draws free-form outlines point by point with a rubber band.
class HotspotsMouseHandler : public BaseMouseHandler {
public:
    static constexpr double kNoFraction = 2147483647.0;

    using BaseMouseHandler::BaseMouseHandler;
    bool moving = false;
    int dragAction = 1; // 0 turn, 1 move, 2 scale an embedded graphic
    double pressFracX = kNoFraction, pressFracY = kNoFraction;
    double pressSize = 0.0, pressAngle = 0.0;
    double pressImageX = 0.0, pressImageY = 0.0;
    int pendingType = -1; // armed by the hotspot panel for the next press
    std::wstring pendingFile;
    int pendingFlag = 0;
    // The rubber band's free end, fractions of the document size.
    double lastPointerX = kNoFraction, lastPointerY = kNoFraction;

    void ButtonDown(int x, int y, _trect& redraw, int keys, int button) override;
    void ButtonUp(int x, int y, _trect& redraw, int keys, int button) override;
    void ButtonDblClick(int x, int y, _trect& redraw) override;
    void MouseMove(int x, int y, _trect& redraw, int keys) override;
    void Wheel(int, int, _trect&, int, int delta) override { wheelZoom(delta); }
    void Deactivate(_trect& redraw) override;
    void MouseLeave(_trect& redraw) override;

private:
    void place(int X, int Y);
    void select(int X, int Y, _trect& redraw);
    void drawingMove(int X, int Y, _trect& redraw, int keys);
    void hover(int X, int Y, _trect& redraw);
    void drag(int X, int Y, _trect& redraw);
    void hoverCursor(hotSpotv3* h, double gx, double gy, int x, int y);
    void endDrawing(hotSpotv3* h);
    hotSpotv3* hitTest(int X, int Y, double& gx, double& gy) const;
    hotSpotv3* current() const;
    _trect box(hotSpotv3* h) const;
    _trect polygonBox(hotSpotv3* h) const;
    _trect toWindow(_trect r) const;
    struct BandSegment {
        int x0 = -1, y0 = -1, x1 = -1, y1 = -1; // window pixels; -1 for none
    };
    // Sets the canvas's rubber band and repaints only it, in XOR.
    void showBand(const BandSegment& first, const BandSegment& second) const;
    // From a point in fractions of the document to a window point; none without the point.
    BandSegment bandPoint(double fx, double fy, int toX, int toY) const;
    double scale() const; // window pixels per panorama pixel
};

// Edit mode 8: selects, moves, turns and resizes the layer images; the right button drags
// the view.
class GraphicsMouseHandler : public BaseMouseHandler {
public:
    using BaseMouseHandler::BaseMouseHandler;
    int dragAction = 1; // 0 turn, 1 move, 2 resize
    double pressPan = -1.0, pressTilt = 0.0; // radians, tilt upward; pan -1 without a direction
    double pressRoll = 0.0;
    double pressFov = 0.0;
    double pressImageX = 0.0, pressImageY = 0.0;

    void ButtonDown(int x, int y, _trect& redraw, int keys, int button) override;
    void ButtonUp(int x, int y, _trect& redraw, int keys, int button) override;
    void MouseMove(int x, int y, _trect& redraw, int keys) override;
    void Wheel(int, int, _trect&, int, int delta) override { wheelZoom(delta); }

    // The cursor over an edge of layer k at its picture point (gx, gy).
    int edgeCursor(int k, double gx, double gy) const;

private:
    void hover(int x, int y, _trect& redraw);
    void drag(int x, int y, _trect& redraw);
    bool direction(int x, int y, double& pan, double& tilt) const;
    int zoneCursor(int k, double gx, double gy, bool pressed);
    void turn3D(_LayerImage& layer, int x, int y) const;
    void move3D(_LayerImage& layer, double pan, double tilt) const;
};

} // namespace cbl

// The multi-row views' handler, declared on its own.
#include "app/views/mouse_handler_3d.h"
