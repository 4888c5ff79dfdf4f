#pragma once
// One canvas of the control-point editor: the image at the dialog's zoom, the pair's control
// points as numbered crosses coloured by their error, the magnifier, the half of a new point
// and the area rectangle. Mouse input becomes edit reports to the dialog's callback; the
// renderer never changes a control point itself.
#include "app/views/kp_event_info.h"
#include "app/views/render_host.h"
#include "common/geometry_types.h"
#include "common/trect.h"

#include <QFont>

#include <memory>

class ScrollCanvasWidget;

namespace cbl {

class InputImage;
class KeypointEditorMgr;
class LineDrawer;
class PanoImage;
class PanoramaMultiRow;
namespace VXMatching {
class MatchingImgPair;
struct _ControlPointPair;
} // namespace VXMatching

class EditorRenderer : public PRenderHost {
public:
    using Callback = int (*)(void* renderer, int code, void* record);

    PanoramaMultiRow* doc = nullptr;
    ScrollCanvasWidget* canvas = nullptr;
    QFont font;
    double labelScale = 1.2;
    double scale = 1.0; // image pixels per window pixel
    PanoImage* image = nullptr;           // not owned
    InputImage* inputImage = nullptr;     // not owned
    int imageIndex = -1;
    int pairIndex = -1;
    bool mouseInside = false;
    int dragIndex = -1;
    _tpointd dragImgPos{-10000.0, -10000.0};
    _tpointd dragWinPos{-10000.0, -10000.0};
    bool dragStarted = false;
    int areaTool = 0;
    bool detectFeatures = true;
    _tpointd newPoint{-1.0, -1.0};
    _trect area{-1, -1, -1, -1}; // first corner left/top, second corner right/bottom
    std::unique_ptr<LineDrawer> drawer;
    Callback callback = nullptr;
    bool leftSide = false;
    KeypointEditorMgr* editorMgr = nullptr;

    EditorRenderer(PanoramaMultiRow* doc, ScrollCanvasWidget* canvas, KeypointEditorMgr* mgr, Callback callback,
                   bool leftSide, double labelScale);
    ~EditorRenderer() override;

    void renderCanvas(QImage& bitmap, const QRect& rect) override;
    void updateScrollBars() override;

    // Another picture: the pending point and the area go, the scroll ranges follow.
    void setImage(PanoImage* image, InputImage* inputImage, int index);
    void setScale(double scale);
    void centerFocused();

    // Viewport coordinates; flags 1 Shift, 2 Control, 4 left button, 8 right button.
    void ButtonDown(int x, int y, _trect* redraw, int button, int);
    void MouseMove(int x, int y, _trect* redraw, int flags);
    void ButtonUp(int, int, _trect*, int, int);

    int hitKeypoint(int x, int y);
    _tpointd getKeypointImgPos(int index);
    _tpointd getKeypointWinPos(int index);

    void drawKeypoint(int x, int y, int contentWidth, int colour, int selected, bool marked, int index, bool = false);
    void drawMagnifierD(QRect rect, PanoImage* image, double ix, double iy, QImage* bitmap);

    // 0x808080 before the error is known, green up to 0.4, red above 2, a blend between.
    static int errorColour(double error);
    // The label box [left, right) x [top, bottom) of a mark at (x, y).
    _trect labelBox(int x, int y, int contentWidth) const;

private:
    VXMatching::MatchingImgPair* currentPair() const;
    bool marksReadable() const;
    bool usesFirstPosition(const VXMatching::MatchingImgPair& pair) const;
    _tpointd positionOf(const VXMatching::MatchingImgPair& pair, const VXMatching::_ControlPointPair& point) const;
    int contentWidth() const;
    void report(int code, _kp_event_info* record);
    void redrawAll(_trect* redraw) const;
    void drawCross(double x, double y, bool strips);
    void drawArea(int dx, int dy);
    _tpointd imageUnder(int x, int y) const;
};

} // namespace cbl
