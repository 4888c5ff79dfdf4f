#pragma once
// Geometry of the flat views (spherical, cylindrical and the planar sheet): the section a
// window shows, its mapping record, image outlines and the grid, hit tests, resize cursors
// and the crop band. Static operations only; the scroll position and the scrollable size are
// read through the window's scroll bars at every call.
#include "common/geometry_types.h"
#include "engine/document/input_image.h"
#include "engine/geometry/mapping_transform.h"

#include <utility>
#include <vector>

namespace cbl {

class DisplayProps;
class LineDrawer;
class PanoramaBase;
class PanoramaMultiRow;
struct _LayerImage;

class Renderer2D {
public:
    Renderer2D() = delete;

    // The section of the full one that a viewW x viewH window shows at the scroll position;
    // nothing clamped, totals of 0 count as 1.
    static void getCurrentViewSection(tTransformType kind, int totalW, int totalH, int scrollX, int scrollY,
                                      int viewW, int viewH, _tFOVSection* out, _tFOVSection* full);

    // The window's mapping record for the kind's full section, or for the given one (which
    // for transPlanar holds document coordinates).
    static VXRenderer::mappingTransform getMapping(tTransformType kind, DisplayProps* props, int viewW, int viewH);
    static VXRenderer::mappingTransform getMapping(tTransformType kind, DisplayProps* props, int viewW, int viewH,
                                                   _tFOVSection* full);

    // 64 window points around the image's border.
    static void getOutlinePath(tTransformType kind, _tFOVSection* full, DisplayProps* props, InputImage* image,
                               tInputSize size, int viewW, int viewH, std::vector<_t2DR>& out, int = 0);

    // Lines every 6 degrees; the horizon and the 180-degree meridian two pixels wide. Without a
    // section the kind's full one.
    static void drawGrid(tTransformType kind, DisplayProps* props, int colour, LineDrawer* drawer, int viewW,
                         int viewH, _tFOVSection* full);
    // The segments drawBand draws, as index pairs into the outline left in scratch.
    static void getBandSegments(tTransformType kind, _tFOVSection* full, DisplayProps* props, InputImage* image,
                                tInputSize size, int viewW, int viewH, std::vector<_t2DR>& scratch,
                                std::vector<std::pair<size_t, size_t>>& segments);
    // The image's outline, leaving it in scratch; no segment across the 360-degree seam.
    static void drawBand(tTransformType kind, _tFOVSection* full, DisplayProps* props, InputImage* image,
                         tInputSize size, int colour, bool thick, LineDrawer* drawer, int viewW, int viewH,
                         std::vector<_t2DR>& scratch, int = 0);
    static void drawLayerImageBand(PanoramaMultiRow* doc, DisplayProps* props, _LayerImage* layer, int colour,
                                   bool thick, LineDrawer* drawer, int viewW, int viewH);

    // The direction of window point (x, y) in radians (tilt upward); true when the point shows
    // a direction inside the full section. Both outputs are written either way.
    static bool getAngleAt(bool spherical, DisplayProps* props, int x, int y, int viewW, int viewH, double* tiltUp,
                           double* pan, _tFOVSection* full);
    // The index of the image under (x, y), its image point (with the lens) and ideal point
    // (without); -1 when none.
    static int getImageAt(std::vector<InputImage*>& images, tInputSize size, tTransformType kind,
                          DisplayProps* props, int x, int y, double* imgX, double* imgY, double* idealX,
                          double* idealY, int viewW, int viewH, bool preferSelected, _tFOVSection* full,
                          bool = false);
    // The index into the layer list of the layer under (x, y); -1 when none.
    static int getLayerImageAt2D(PanoramaBase* doc, DisplayProps* props, int x, int y, double* imgX, double* imgY,
                                 double* imgX2, double* imgY2, int viewW, int viewH, bool = false, bool = false);
    // The setCursor code (4 horizontal, 5 vertical, 6 and 7 diagonal) for resizing at image
    // point (imgX, imgY): across the nearest edge as the window shows it.
    static int getSizeCursorType2D(PanoramaBase* doc, DisplayProps* props, double imgX, double imgY,
                                   InputImage* image, _LayerImage* layer, bool spherical, int viewW, int viewH,
                                   double = 0, double = 0, double = 0, tInputSize = inputFull, double = 0);

    // Window end points of crop band 0 (bottom, left to right), 1 (right, upward), 2 (top,
    // right to left) or 3 (left, downward).
    static void getCropBand(PanoramaMultiRow* doc, DisplayProps* props, int viewW, int viewH, _tpointd* p0,
                            _tpointd* p1, int band);
    // Moves crop edge 0 (left), 1 (right), 2 (top) or 3 (bottom) to window position pos.
    static void moveCropBand(PanoramaMultiRow* doc, DisplayProps* props, double pos, int edge, int viewW,
                             int viewH);
};

} // namespace cbl
