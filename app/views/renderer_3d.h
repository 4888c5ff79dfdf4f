#pragma once
// The renderer of an unrendered multi-row document: one object for the three pages of the
// window's tab bar. Page 0 is the overview of the single images, page 1 a perspective view
// into the sphere of aligned images through a virtual camera, page 2 the flat spherical or
// cylindrical view scrolled like a picture. The 3-D and the flat view images are cached.
#include "app/views/preview_renderer.h"
#include "app/views/thumbnail_renderer.h"
#include "common/geometry_types.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/render/projection.h"

#include <QFont>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace cbl {

class PanoramaMultiRow;
class RenderPath;
struct _LayerImage;

// The cached window image of the flat view and its key.
struct tFlatViewCache {
    QImage* canvas = nullptr; // the window's canvas image; not owned
    double scale = 1.0;
    VXRenderer::Projection projection{true, 129, 65, 8};
    _tFOVSection section;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels; // width x height, rows without gaps
    bool valid = false;
    bool renderedBlend = false;
    int32_t hover = -1;
    int32_t contentWidth = 0;
    int32_t contentHeight = 0;
    int32_t scrollX = 0;
    int32_t scrollY = 0;
    bool blendOverlaps = false;
};

class Renderer3D : public PreviewRenderer {
public:
    static bool showImgNumber;
    // Label fonts of the panorama views: default-constructed until initializeFonts.
    static QFont qtext_font;
    static QFont qfat_font;
    static int fatFontLineSpacing; // of qfat_font; 10 until the fonts are set up
    static bool fontsInitialized;

    // Sets the two fonts up once; later calls change nothing. The argument is not used.
    static void initializeFonts(double = 0.0);

    // Tiles of 129 x 65, rows mapped exactly every 8th and interpolated between.
    VXRenderer::Projection projection{true, 129, 65, 8};
    std::vector<tP4D> sphereGrid; // sphereGridRows rows of sphereGridColumns + 1 points
    int32_t sphereGridCount = 0;
    int32_t sphereGridRows = 0;
    int32_t sphereGridColumns = 0;
    std::vector<uint32_t> viewBuffer; // the 3-D view, size of the last target image
    int32_t cachedWidth = 1, cachedHeight = 1;
    bool cacheValid = false;
    bool cachedBlend = false;
    int32_t cachedHover = -1;
    int32_t cachedRect[4] = {0, 0, 0, 0};    // left, top, right, bottom (exclusive)
    double cachedView[4] = {0.0, 0.0, 0.0, 0.0}; // pitch, yaw, roll, fov
    VirtualCamera camera; // the spherical view's; turned by the panorama-view handler
    std::unique_ptr<tFlatViewCache> flatView;
    std::unique_ptr<ThumbnailRenderer> thumbnails; // the overview page, laid out for the window's canvas

    // Called with the area before every map of the 3-D or the flat view's projection.
    std::function<void(const _trect&)> onMap;

    Renderer3D(PanoramaProject* project, MDIChildWin* window);
    ~Renderer3D() override;

    void render(PanoramaBase* document, DisplayProps* props, QImage& image, const QRect& rect) override;
    void SizeUpdate(DisplayProps* props) override;
    void setInvalid() override;
    void centerView(DisplayProps* props, int index) override;

    // Centre and extent of the current view in degrees; false on the overview page or when
    // the document is not multi-row.
    bool getView(double* pan, double* tilt, double* hfov, double* vfov, DisplayProps* props);
    // Radians: turns the camera (page 1) or scrolls the flat view (page 2) onto the direction.
    // No repaint is asked for.
    void viewTo(double pan, double tilt, DisplayProps* props);
    // Overlapping images averaged instead of covering each other; a change marks the help
    // overlay's drawing stale and the flat view's image invalid.
    void blendOverlaps(bool on);
    bool overlapsBlended() const { return blend; }

    // Outlines over the 3-D view (W x H).
    void drawBand(InputImage* image, tInputSize size, int colour, bool thick, int W, int H);
    void drawLayerImageBand(PanoramaMultiRow* doc, _LayerImage* layer, int colour, bool thick, int W, int H);
    // Their camera-space outline points: 48 for an image, 32 for a panorama-placed layer.
    std::vector<tP4D> bandPoints(InputImage* image, tInputSize size) const;
    std::vector<tP4D> layerBandPoints(PanoramaMultiRow* doc, _LayerImage* layer) const;

private:
    bool blend = false;
    LineDrawer* drawer = nullptr; // the base's, or one over the target image

    void drawBackground(PanoramaBase* doc, QImage& image, int x0, int y0, int x1, int y1);
    void render3D(PanoramaMultiRow* doc, DisplayProps* props, QImage& image, int x0, int y0, int x1, int y1);
    void renderView3D(PanoramaMultiRow* doc, DisplayProps* props, int w, int h);
    void renderLayers3D(PanoramaMultiRow* doc, int w, int h);
    void drawOverlays3D(PanoramaMultiRow* doc, DisplayProps* props, QImage& image);
    void drawImageNumbers3D(PanoramaMultiRow* doc, QImage& image);
    void drawGrid3D();
    // The camera-space outline points through the camera's perspective, clipped and drawn.
    void drawOutline3D(const std::vector<tP4D>& points, int colour, bool thick, int W, int H);
    tmatrix4x4 cameraRotation() const;
    // A panorama-placed layer's angular mapping record (no rotation).
    static VXRenderer::mappingTransform layerMapping(PanoramaMultiRow* doc, _LayerImage* layer);
    void mapArea(VXRenderer::Projection& p, const _trect& area, RenderPath* path, int last, bool reverse);

    // The connected images that have pixels, in order; hoverAt is the hovered one's place among
    // them, or -1.
    static std::vector<InputImage*> imagesWithPixels(PanoramaMultiRow* doc, int hover, int& hoverAt);

    void renderFlat(PanoramaMultiRow* doc, DisplayProps* props, QImage& image);
    void renderFlatStrip(PanoramaMultiRow* doc, DisplayProps* props, const _trect& strip);
    void drawFlatOverlays(PanoramaMultiRow* doc, DisplayProps* props, QImage& image);
    void drawCropRectangle(PanoramaMultiRow* doc, DisplayProps* props, int W, int H);
    // W x H of the flat view's canvas image, else of its last image.
    void flatViewSize(int& W, int& H) const;
};

} // namespace cbl
