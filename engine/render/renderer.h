#pragma once
// Between the per-image geometry and the render pipeline: the section of the sphere a set of
// images covers, the panorama-side mapping records, and drawing render images into a
// destination. No state.
#include "common/geometry_types.h"
#include "engine/document/input_image.h"
#include "engine/geometry/mapping_transform.h"
#include "engine/imaging/buffers/trect.h"
#include "engine/render/projection.h"
#include "engine/render/render_image.h"
#include "engine/render/render_path.h"
#include <cstdint>
#include <vector>

namespace cbl {

class ColorManagement;
class RenderDestination;

// An image's rectangle in destination pixels; all -1 when it misses the destination.
struct ImageBoundingBox {
    int32_t batch = 0;
    int32_t image = 0;
    int32_t left = -1;
    int32_t top = -1;
    int32_t right = -1;
    int32_t bottom = -1;
};
static_assert(sizeof(ImageBoundingBox) == 24, "six 32-bit values");

// Orders by top row.
bool _boundingBoxes_cmp2(const ImageBoundingBox& a, const ImageBoundingBox& b);

using tPreloadFunction = void (*)(std::vector<ImageBoundingBox>*, std::vector<RenderImage>&, bool,
                                  ColorManagement*);

class Renderer {
public:
    // Sections are in degrees with tilt growing upward; a caller rendering exactly a found
    // section passes its tilt limits negated and swapped (mapping records count downward).
    static void getValidSection(std::vector<InputImage*>& images, tInputSize size,
                                _tFOVSection* section);
    static void getValidSection(std::vector<RenderImage>& images, _tFOVSection* section);
    // The image's extent in degrees; true when it crosses the 0/360 pan seam within the
    // section's tilt range or holds a pole (then the pan range is 0 to 360).
    static bool imgBoundingBox(InputImage* image, tInputSize size, double* panMin, double* panMax,
                               double* tiltMin, double* tiltMax, _tFOVSection* section);

    static VXRenderer::mappingTransform getMapping(int width, int height, _tFOVSection* section,
                                                   tTransformType kind);
    static VXRenderer::mappingTransform getInverseMapping(int width, int height,
                                                          _tFOVSection* section,
                                                          tTransformType kind);

    // Disk-streamed sources; appends each image's box to boxes (sorted by top) and deletes
    // the owned sources at the end. skipped, when given, tells whether an image had no line
    // renderer and so was left out.
    static void projectImages(std::vector<RenderImage>& images, RenderDestination* destination,
                              const tImageDimension& size, _trect* covered,
                              std::vector<ImageBoundingBox>* boxes, _tFOVSection* section,
                              tTransformType kind, void (*progress)(int, int),
                              _tprogress_info* progressInfo, ColorManagement* colorManagement,
                              tBlendMethod blend, tPreloadFunction preload, bool* skipped = nullptr);
    // In-memory sources; panorama pixel (0, 0) lands on destination pixel (x, y).
    static void projectImages(std::vector<RenderImage>& images, RenderDestination* destination,
                              const tImageDimension& size, _trect* covered,
                              std::vector<ImageBoundingBox>* boxes, _tFOVSection* section,
                              tTransformType kind, void (*progress)(int, int),
                              _tprogress_info* progressInfo, ColorManagement* colorManagement,
                              tBlendMethod blend, int x, int y);
};

} // namespace cbl
