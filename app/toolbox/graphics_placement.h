#pragma once
// The graphics panel's arithmetic: where a new layer goes from what the user sees, the
// conversions between flat and spatial placement, and the size limits of a layer.
#include "common/geometry_types.h"

namespace cbl {

class DisplayProps;
struct _LayerImage;

namespace graphics {

// A new layer's centre (fractions of the panorama) and width (fraction of its width).
struct Placement {
    double x = 0.5;
    double y = 0.5;
    double size = 0.2;
};

// From the direction d through the centre of a 3-D view with hfov degrees of horizontal view;
// a direction that is not finite counts as the view centre.
Placement fromDirection(const tP4D& d, double hfov, bool sphericalLayout);
// From the centre of a 2-D view of viewW x viewH pixels at the view's zoom, scrolled to
// (sx, sy), over a panorama of panoW x panoH pixels: 20 % of the visible width.
Placement fromView(const DisplayProps& props, int panoW, int panoH, int viewW, int viewH, int sx, int sy);

// The angular extent a layer is converted within, and how its rows are laid out.
struct Extent {
    _tFOVSection section;
    bool spherical = true;
};

// Planar to spatial and back; false, with the layer untouched, when the extent gives no
// finite placement (no width, or a tangent layout without a usable tilt).
bool toSpatial(_LayerImage& layer, const Extent& extent);
bool toPlanar(_LayerImage& layer, const Extent& extent);

// A spatial layer's width v (degrees) kept to vertical angles of 0.1 to 165 degrees for a
// picture of w x h pixels; v itself when it fits.
double limitSpatialSize(double v, double w, double h);
// A planar layer's largest width for a picture of w x h pixels.
double planarSizeLimit(bool multiRow, double w, double h);

} // namespace graphics
} // namespace cbl
