#pragma once
// One canvas of the mask editor: the image with its masked pixels tinted by a checkerboard in
// the mask colour, the brush outline under the pointer and a cross where the pointer is on the
// other canvas. The dialog paints the mask and keeps its stroke state here.
#include "app/views/render_host.h"
#include "common/geometry_types.h"

#include <QFont>

#include <memory>

class QDialog;
class ScrollCanvasWidget;

namespace cbl {

class LineDrawerQt;
class MaskBrush;
class PanoImage;
class PanoramaBase;

class MaskRenderer : public PRenderHost {
public:
    PanoramaBase* doc = nullptr;
    QDialog* dialog = nullptr;
    QFont font;
    double scale = 1.0;       // image pixels per window pixel
    PanoImage* image = nullptr; // not owned; its transparency is the mask (255 masked)
    int imageIndex = -1;
    bool mouseInside = false;
    std::unique_ptr<LineDrawerQt> drawer;
    _tpointd lastPaintPos{-10000.0, -10000.0}; // image position, for straight strokes
    tpoint pressPos{-10000, -10000};          // viewport position of the last press
    int pressBrushSize = -10000;
    int maskColour = 0xffff00; // 0x00RRGGBB
    std::unique_ptr<MaskBrush> brush;
    ScrollCanvasWidget* canvas = nullptr;
    _tpointd brushPos{-10000.0, -10000.0};  // viewport; no outline while x <= -10000
    _tpointd markerPos{-10000.0, -10000.0}; // viewport; no cross while x <= -10000

    MaskRenderer(PanoramaBase* doc, ScrollCanvasWidget* canvas, QDialog* dialog);
    ~MaskRenderer() override;

    void renderCanvas(QImage& bitmap, const QRect& rect) override;
    void updateScrollBars() override;
    // Keeps the image point under the brush (else the marker) in place.
    void setScale(double scale);

    void getImgPos(int x, int y, _tpointd& pos) const;
    void getWinPos(double ix, double iy, tpoint& pos) const;

    // Masked pixels (top byte 255) of columns 0 .. W - 1 and rows 0 .. H - 1 take the
    // checkerboard tint; the others lose their top byte.
    static void tintMask(QImage& bitmap, int W, int H, int maskColour);

private:
    void drawBrushOutline(QImage& bitmap, int vw, int vh);
};

} // namespace cbl
