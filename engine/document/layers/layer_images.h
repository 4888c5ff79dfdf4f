#pragma once
// A document's layer images: pictures placed over the panorama, either flat in the 2-D layout
// (position, width, rotation) or on the sphere by their own projection (3-D layers), with the
// layout conversions and the hit tests and drags of the 3-D view.
#include "common/geometry_types.h"
#include "engine/document/input_image.h"
#include "engine/imaging/buffers/interpolation_mode.h"
#include "engine/imaging/buffers/trect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cbl {

class RenderDestination;
class VirtualCamera;
namespace VXRenderer {
class StreamImage;
}

struct _LayerImage {
    InputImage* image = nullptr; // owned by the list; full image only; a 3-D layer's placement
    bool is3D = false;
    double x = 0.0;     // centre, fraction of the 360-degree width, 0 <= x < 1
    double y = 0.0;     // centre in the 2-D layout (spherical or tangent-based)
    double size = 0.0;  // width, fraction of the 360-degree width
    double angle = 0.0; // radians, clockwise on screen
    double renderX = 0.0; // the same for the rendered section, set before every render
    double renderY = 0.0;
    double renderSize = 0.0;
    double renderAngle = 0.0;
    std::wstring fileName; // as stored in the project, "/" separators
};

// The tangent-based layout puts +-70 degrees at the edges: 0.5 / tan 70.
constexpr double kTangentLayoutScale = 0.18198511713310125;
// Latitudes are kept within +-89 degrees wherever a layout is converted.
constexpr double kMaxLayoutLatitude = 1.5533430342749535;

class LayerImages {
public:
    std::vector<_LayerImage> list; // drawing order: later over earlier
    bool spherical2D = true;       // false: tangent-based layout
    int32_t hoverLayer = -1;
    bool visible = true;

    LayerImages() = default;
    // Deep copy: own pictures, no hover.
    explicit LayerImages(LayerImages* other);
    ~LayerImages();
    LayerImages(const LayerImages&) = delete;
    LayerImages& operator=(const LayerImages&) = delete;

    // A picture file as a layer picture; null on failure (an unreadable file is reported).
    static InputImage* loadLayerImage(const wchar_t* path);
    // Copies of the records sharing the pictures with this list.
    void getImageListCopy(std::vector<_LayerImage>* out) const;
    // Converts the 2-D layers' y to the other layout; nothing when already there.
    void setSpherical2D(bool spherical);

    // Draws every layer with a picture in list order into a destination of width x height
    // showing section in projection. 2-D layers use the render set (useRenderPosition) or the
    // layout set, are cut to clip and, with wrapCopy, drawn again one panorama width away;
    // 3-D layers are projected like source images, wrapping with wrapProjection.
    static void renderLayers(std::vector<_LayerImage>& layers, RenderDestination* dest, tInterpolationMode mode,
                             int width, int height, bool useRenderPosition, _tFOVSection* section,
                             tTransformType projection, double, _trect* clip, bool wrapCopy, bool wrapProjection,
                             bool);
    // One layer; nothing for a null layer or one without picture pixels.
    static void renderLayer(RenderDestination* dest, tInterpolationMode mode, int width, int height,
                            _LayerImage* layer, bool useRenderPosition, _tFOVSection* section,
                            tTransformType projection, double, _trect* clip, bool wrapProjection);
    // The blenders' drawing over a finished result: mode 2, the render set, the whole image.
    static void drawOverBlend(LayerImages* layers, VXRenderer::StreamImage* result, const _tFOVSection& section,
                              tTransformType projection, bool wrap);

    // Layout coordinates: u of a longitude, v of a latitude (radians).
    static double layoutU(double lon);
    static double layoutV(double lat, bool spherical);

    // Sets a 3-D layer's field of view from a drag: A the pointer, B the press point.
    static void Layer3DIn2DScale(double lonA, double latA, double lonB, double latB, _LayerImage* layer,
                                 double startFov, bool spherical);
    // Direction in the view camera's frame of a pixel of a 2-D layer's picture (w = 0).
    static tP4D get2DLayer3DCoord(VirtualCamera* camera, _LayerImage* layer, double px, double py, bool spherical);
    // The same for a 3-D layer's picture or any input image (w = 1); the full image's size is used.
    static tP4D get3DLayer3DCoord(VirtualCamera* camera, InputImage* picture, tInputSize, double px, double py);
    // Index of the layer under view pixel (vx, vy), or -1; both pairs get the picture position.
    int getImageAt3D(VirtualCamera* camera, int vx, int vy, double* px, double* py, double* px2, double* py2,
                     int viewWidth, int viewHeight, bool spherical, bool, bool, double layoutAspect);
    // Resize cursor (4 horizontal, 5 vertical, 6 and 7 diagonal) for picture pixel (px, py).
    static int getSizeCursorType3D(VirtualCamera* camera, double px, double py, _LayerImage* layer, bool spherical);
};

} // namespace cbl
