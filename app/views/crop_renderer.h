#pragma once
// The canvas of the fisheye crop dialog: the image, centred where it is smaller than the
// canvas, and its crop circle as a thin red double ring. The dialog fills the members and
// keeps its drag state here.
#include "app/views/render_host.h"
#include "common/geometry_types.h"
#include "engine/imaging/buffers/circular_crop.h"

#include <memory>

class QDialog;
class ScrollCanvasWidget;

namespace cbl {

class LineDrawerQt;
class PanoImage;
class PanoramaBase;

class CropRenderer : public PRenderHost {
public:
    PanoramaBase* doc = nullptr;
    ScrollCanvasWidget* canvas = nullptr;
    double scale = 1.0;         // image pixels per window pixel
    PanoImage* image = nullptr; // not owned
    int imageIndex = -1;
    bool mouseInside = false;
    std::unique_ptr<LineDrawerQt> drawer; // anti-aliased, on the bitmap being painted
    tpoint pressPos{-10000, -10000};
    double pressAngle = 0.0; // degrees, seen from the circle's centre
    QImage* canvasImage = nullptr; // the bitmap of the last paint
    bool pressInside = false;
    bool pressOnRim = false;
    double pressDistance = -10000.0;
    _CircularCrop pressCrop;
    QDialog* dialog = nullptr;

    explicit CropRenderer(PanoramaBase* doc = nullptr, ScrollCanvasWidget* canvas = nullptr,
                          QDialog* dialog = nullptr);
    ~CropRenderer() override;

    void renderCanvas(QImage& bitmap, const QRect& rect) override;
    void updateScrollBars() override;
    // Keeps the image point at the view's top-left corner.
    void setScale(double scale);

    // The shown image's crop circle in viewport pixels; false before the first paint,
    // without an image or with an index outside the document.
    bool getCropCircleInCanvas(_tpointd* centre, double* radius);

private:
    // Where the image's left (top) edge lies in the bitmap: centred when it is narrower.
    int offset(int bitmapSide, int imageSide, int scroll) const;
};

} // namespace cbl
