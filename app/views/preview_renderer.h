#pragma once
// The 2-D view renderer: composites the document's images (or its finished panorama) into the
// window's paint image, then draws the overlays, the bands of the edit mode and the help panel.
#include "app/views/preview_compositing.h"
#include "app/views/tooltip_window.h"
#include "common/trect.h"
#include "engine/imaging/buffers/interpolation_mode.h"
#include "engine/render/projection.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QRect>

#include <cstdint>
#include <string>

class MDIChildWin;
class QPainter;

namespace cbl {

class PanoramaProject;
class PanoramaBase;
class DisplayProps;
class LineDrawer;
class RenderDestination;
struct _LayerImage;

class PreviewRenderer {
public:
    static bool showHotspotsPermanently;
    // The horizon line's label, UTF-8: untranslated from start-up, then as each renderer
    // constructor finds the translation.
    static std::string strrender1;

    PanoramaBase* panorama = nullptr; // the project's document at construction
    VXRenderer::ProjectionWrap360 projection{false, 129, 65, 8};
    QPen selPen, selPen2, selPen3, dragPen, selDashPen, selFaintDashPen, invPen, invPalePen, palePen, paleDashPen,
        selDotPen, blackPen, blackPen3, whiteDotPen, whitePen;
    QBrush dragBrush;
    double scale = 1.0; // multiplies every pen width and the label font size
    LineDrawer* lineDrawer = nullptr; // owned; over the window canvas's paint image
    int paintWidth = 0, paintHeight = 0;
    TooltipWindow tooltip;
    QFont labelFont;

    PanoramaProject* project = nullptr;
    MDIChildWin* window = nullptr;
    bool invalid = true; // the next render draws everything again
    int editorColorBuilds = 0;

    PreviewRenderer(PanoramaProject* project, MDIChildWin* window);
    PreviewRenderer(const PreviewRenderer&) = delete;
    PreviewRenderer& operator=(const PreviewRenderer&) = delete;

    virtual void UpdatePic(_PREVUPDATEINFO* info);
    virtual void UpdatePic16(_PREVUPDATEINFO* info);
    virtual void DoGamma(_PREVUPDATEINFO*) {}
    // Hotspot bitmaps and layer images over the composite.
    virtual void DrawBitmapHotspots(_PREVUPDATEINFO* info, PanoramaBase* doc, DisplayProps* view, int left, int top);
    virtual void DrawLayerImages(_PREVUPDATEINFO* info, PanoramaBase* doc, DisplayProps* view, int left, int top);
    virtual ~PreviewRenderer();
    // Redraws rect (window pixels, Qt's inclusive right and bottom) of image.
    virtual void render(PanoramaBase* document, DisplayProps* props, QImage& image, const QRect& rect);
    virtual void SizeUpdate(DisplayProps* props);
    virtual void setInvalid() { invalid = true; }
    virtual void centerView(DisplayProps*, int) {}

    // Rebuilds the pens and the brush from the working-area colours and scale.
    void setEditorColors();
    // The bands of the current edit mode; drawn with the preview's overlays.
    void RedrawBands(PanoramaBase* doc, DisplayProps* view, QPainter* painter, int width, int height);

    // The image-selection layout: one row of the images in document order, 4 pixels from the
    // top left, 16 apart. Width in the low 32 bits, height in the high 32; positions (when not
    // null) receive one window rectangle per image.
    static int64_t getImgSelectPositions(_trect* positions, PanoramaBase* doc, DisplayProps* view);

    // Re-expresses a flat layer's centre and width (fractions of the panorama) as fractions of
    // the part of it a width x height window shows.
    static void transform2DLayerToScreen(PanoramaBase* doc, DisplayProps* props, _LayerImage* layer, double width,
                                         double height);

    // A width x height picture of the whole document at area's left-top corner of dest (a
    // 4-byte target of destWidth x destHeight): the rendered panorama, the projected images of
    // an unrendered multi-row document, else the input images at their places. Nearest
    // sampling always; mode is not used.
    static void renderThumb(PanoramaBase* doc, _trect* area, RenderDestination* dest, int width, int height,
                            int destWidth, int destHeight, tInterpolationMode mode = modeNearest);

private:
    void drawContent(PanoramaBase* doc, DisplayProps* view, QImage& paint, int left, int top, int right,
                     int bottom);
    // Composites one image at panorama (x, y) through the virtuals; other pixel types are not drawn.
    void drawPlaced(_PREVUPDATEINFO& info, DisplayProps* view, PanoImage* image, int64_t x, int64_t y, int left,
                    int top, int right, int bottom);
    // The single image of a horizon edit re-projected into the window, with the grid.
    void drawHorizonImage(PanoramaBase* doc, DisplayProps* view, QImage& paint, int left, int top, int right,
                          int bottom);
};

} // namespace cbl
