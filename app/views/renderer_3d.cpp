// The multi-row renderer's construction, the page dispatch of a paint, the background and
// the positioning of the 3-D and the flat view.
#include "app/views/renderer_3d.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/paint_canvas.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/views/display_props.h"
#include "app/views/line_drawer.h"
#include "app/views/renderer_2d.h"
#include "engine/document/editor_colors.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/geometry/mapper.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/editing/pano_image.h"

#include <QScrollBar>

#include <cmath>

namespace cbl {

namespace {

constexpr double kGridStep = 0.10471975511965977; // 6 degrees
// Tangent of 70 degrees, the tilt at which the cylindrical view ends; viewTo and getView measure
// rows from it.
constexpr double kTan70 = 2.747477419454621;
// Multiplying by it turns radians into degrees, dividing turns degrees into radians.
constexpr double kDeg = 180.0 / M_PI;

bool loaded(const InputImage* image)
{
    const PanoImage* work = image ? image->workImage : nullptr;
    return work && work->hasPixels() && work->rows;
}

QImage* canvasOf(MDIChildWin* window)
{
    // Null when any link of the chain is missing. The image belongs to the window's paint canvas,
    // so the result must not be deleted.
    return window && window->canvas && window->canvas->paintCanvas ? &window->canvas->paintCanvas->image : nullptr;
}

int viewPage(const DisplayProps* props)
{
    return props && props->project ? props->project->status.mainView : 0;
}

const double* sectionOf(const PanoramaMultiRow* doc)
{
    // Four limits in degrees, read by the callers as pan minimum, pan maximum, tilt minimum, tilt
    // maximum.
    return doc->sphericalLayout ? VXRenderer::Mapper::maxSphericalViewDeg : VXRenderer::Mapper::maxCylindricalViewDeg;
}

int totalOf(const DisplayProps* props, bool horizontal)
{
    // At least 1, because viewTo and getView divide by values derived from it.
    return std::max(1, props->scrollTotal(horizontal));
}

} // namespace

Renderer3D::Renderer3D(PanoramaProject* p, MDIChildWin* w) : PreviewRenderer(p, w)
{
    initializeFonts();
    sphereGridRows = 30;
    sphereGridColumns = 60;
    // One extra column repeats the first meridian, so each row closes on itself: 30 * 61 = 1830
    // points, with point (i, j) at i * 61 + j.
    sphereGridCount = sphereGridRows * (sphereGridColumns + 1);
    sphereGrid.reserve(size_t(sphereGridCount));
    for (int i = 0; i < sphereGridRows; ++i) {
        const double theta = i * kGridStep;
        for (int j = 0; j <= sphereGridColumns; ++j) {
            const double phi = j * kGridStep - 2.0 * M_PI;
            // Y points down, so row 0 is the pole overhead and row 15, at 90 degrees, is the
            // horizon.
            sphereGrid.push_back({std::sin(phi) * std::sin(theta), -std::cos(theta), std::cos(phi) * std::sin(theta), 1.0});
        }
    }
    flatView = std::make_unique<tFlatViewCache>();
    // A borrowed pointer into the window; the flat view takes its size from this image while it is
    // not null.
    flatView->canvas = canvasOf(w);
    thumbnails = std::make_unique<ThumbnailRenderer>(canvasOf(w));
}

Renderer3D::~Renderer3D() = default;

void Renderer3D::render(PanoramaBase* document, DisplayProps* props, QImage& image, const QRect& rect)
{
    auto* doc = dynamic_cast<PanoramaMultiRow*>(document);
    if (!doc || !props || !props->project)
        return;
    const int x0 = std::max(rect.left(), 0), y0 = std::max(rect.top(), 0);
    // QRect::right() and bottom() are the last pixels inside, so 1 is added to get exclusive ends,
    // and 1 is taken off again where a QRect is built from them.
    const int x1 = std::min(rect.right() + 1, image.width()), y1 = std::min(rect.bottom() + 1, image.height());
    if (image.width() != paintWidth || image.height() != paintHeight) {
        paintWidth = image.width();
        paintHeight = image.height();
        // The old pixels are given up before the new block is allocated, so that two full-size
        // buffers need not exist together.
        viewBuffer.clear();
        viewBuffer.shrink_to_fit();
        if (paintWidth > 0 && paintHeight > 0)
            viewBuffer.assign(size_t(paintWidth) * size_t(paintHeight), 0u);
    }
    // The window paints its canvas image; other callers' images get the lines as well.
    LineDrawerQt own(&image);
    // A drawer kept from an earlier paint may still point at another image, so it is aimed at this
    // one first.
    if (auto* qt = dynamic_cast<LineDrawerQt*>(lineDrawer))
        qt->image = &image;
    drawer = lineDrawer ? lineDrawer : &own;

    const int page = viewPage(props);
    const bool firstConnected = !doc->connectedImages.empty() && loaded(doc->connectedImages.front());
    try {
        if (page == 2) {
            // The flat page needs either an enabled grid with at least one image or a first
            // connected image with pixels; otherwise only the background appears.
            if ((!doc->images.empty() && doc->grid.enabled) || firstConnected)
                renderFlat(doc, props, image);
            else
                drawBackground(doc, image, x0, y0, x1, y1);
        } else if (page == 0 && !doc->images.empty() && loaded(doc->images.front())) {
            // The overview needs pixels in the first image. Without them page 0 falls through to
            // the 3-D view if the first connected image has pixels, else to the background.
            thumbnails->render(doc, props, &image, QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)), drawer);
        } else if (firstConnected) {
            render3D(doc, props, image, x0, y0, x1, y1);
        } else {
            drawBackground(doc, image, x0, y0, x1, y1);
        }
    } catch (...) {
        // What was drawn stays; the help overlay still follows.
    }
    tooltip.copy2QImage(props->project, &image, QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)));
    // drawer may point at the local object above, which dies on return, so it must not outlive
    // this call.
    drawer = nullptr;
    invalid = false;
}

void Renderer3D::drawBackground(PanoramaBase* doc, QImage& image, int x0, int y0, int x1, int y1)
{
    // The rows are filled as 32-bit words, so other depths are refused. The ends x1 and y1 are
    // exclusive.
    if (image.depth() != 32 || x0 >= x1 || y0 >= y1)
        return;
    for (int y = y0; y < y1; ++y) {
        auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
        std::fill(line + x0, line + x1, EditorColors::editor_background);
    }
    // The fill colour is written untransformed, so the display transform is applied afterwards to
    // exactly the filled rectangle.
    if (doc->colorManagement)
        ColorManagement::applyDisplayTransform(doc->colorManagement->displayTransform, &image, x0, y0, x1, y1, true);
}

void Renderer3D::SizeUpdate(DisplayProps* props)
{
    // Set before the checks, so a repaint is due even when there is no multi-row document to lay
    // out.
    invalid = true;
    auto* multi = props ? dynamic_cast<PanoramaMultiRow*>(props->document) : nullptr;
    if (!multi || !multi->status)
        return;
    if (viewPage(props) != 0) {
        multi->SizeUpdate();
        return;
    }
    // The overview's own column rule, so that this count and its layout agree at every width.
    const QImage* canvas = thumbnails->canvas;
    if (canvas && !canvas->isNull())
        multi->thumbColumns = ThumbnailRenderer::thumbsPerRow(canvas->width());
    multi->SizeUpdate();
    if (multi->status->stitchState >= 5)
        thumbnails->updateCloudThumbPositions(multi);
    props->UpdateScrollBars();
}

void Renderer3D::setInvalid()
{
    // Drops both cached views, the 3-D one and the flat one, besides marking the window image
    // stale.
    invalid = true;
    cacheValid = false;
    flatView->valid = false;
}

void Renderer3D::blendOverlaps(bool on)
{
    // Setting the same value again keeps the cached flat image.
    if (blend != on) {
        tooltip.drawn = false;
        flatView->valid = false;
    }
    blend = on;
    flatView->blendOverlaps = on;
}

void Renderer3D::flatViewSize(int& W, int& H) const
{
    // The live canvas comes first because the cached size is that of the last flat image and is 0
    // before there has been one.
    if (flatView->canvas && !flatView->canvas->isNull()) {
        W = flatView->canvas->width();
        H = flatView->canvas->height();
    } else {
        W = flatView->width;
        H = flatView->height;
    }
}

void Renderer3D::viewTo(double pan, double tilt, DisplayProps* props)
{
    auto* doc = dynamic_cast<PanoramaMultiRow*>(panorama);
    const int page = project ? project->status.mainView : 0;
    if (!doc || page == 0)
        return;
    if (page == 1) {
        // The camera holds degrees while the arguments are radians.
        camera.pitch = tilt * kDeg;
        camera.yaw = pan * kDeg;
        return;
    }
    if (page != 2 || !props || !dynamic_cast<PanoramaMultiRow*>(props->document))
        return;
    const double* s = sectionOf(doc);
    const double panRange = s[1] - s[0], tiltRange = s[3] - s[2];
    int W = 0, H = 0;
    flatViewSize(W, H);
    const double contentW = totalOf(props, true), contentH = totalOf(props, false);
    // Radius in pixels of the cylinder whose circumference is the whole content width.
    const double r = contentW / (2.0 * M_PI);
    // A camera turned past 0 or 360 degrees shows the same direction within the section.
    double panDeg = std::fmod(pan * kDeg, 360.0);
    if (panDeg < 0)
        panDeg += 360.0;
    // Rounded, not truncated: 2499.9999 must scroll to 2500.
    const int h = int(std::lround(contentW * panDeg / panRange - std::floor(W / 2)));
    // Rows count down from the top edge. Spherical rows are linear in tilt; cylindrical ones are r
    // * (tan 70 - tan tilt) - 0.5. At contentW = 3600, r is about 573, so the horizon lies near
    // row 1573.7, and H = 600 scrolls to 1274.
    const int v = doc->sphericalLayout
                      ? int(std::lround(contentH * (1.0 - (tilt * kDeg + 90.0) / tiltRange) - std::floor(H / 2)))
                      : int(std::lround(-0.5 - std::tan(tilt) * r + kTan70 * r - std::floor(H / 2)));
    props->setScrollValue(true, h);
    props->setScrollValue(false, v);
}

bool Renderer3D::getView(double* pan, double* tilt, double* hfov, double* vfov, DisplayProps* props)
{
    auto* doc = dynamic_cast<PanoramaMultiRow*>(panorama);
    const int page = project ? project->status.mainView : 0;
    // All four outputs are required here; props is needed only on the flat page.
    if (!doc || page == 0 || !pan || !tilt || !hfov || !vfov)
        return false;
    if (page == 1) {
        int vw = camera.width, vh = camera.height;
        // The visible viewport decides the aspect ratio; the camera's stored size serves when
        // there is no window. For a 90-degree field in 1000 x 500 pixels the vertical field is 2 *
        // atan(0.5), about 53.1 degrees.
        if (window && window->canvas) {
            vw = window->canvas->viewport()->width();
            vh = window->canvas->viewport()->height();
        }
        *pan = camera.yaw;
        *tilt = camera.pitch;
        *hfov = camera.fov;
        *vfov = vw > 0 ? 2.0 * std::atan(std::tan(camera.fov / 2.0 / kDeg) * vh / vw) * kDeg : camera.fov;
        return true;
    }
    if (page != 2 || !props || !dynamic_cast<PanoramaMultiRow*>(props->document))
        return false;
    const double* s = sectionOf(doc);
    const double panRange = s[1] - s[0], tiltRange = s[3] - s[2];
    int W = 0, H = 0;
    flatViewSize(W, H);
    const double contentW = totalOf(props, true), contentH = totalOf(props, false);
    const double sx = props->scrollValue(true), sy = props->scrollValue(false);
    // The right end is the last visible column, not the one after it: 900 of 3600 columns from
    // scroll 0 span 899 / 3600 * 360 = 89.9 degrees.
    const double left = sx / contentW * panRange, right = (W + sx - 1) / contentW * panRange;
    *hfov = std::min(360.0, right - left);
    *pan = left + *hfov / 2.0;
    double top, bottom;
    if (doc->sphericalLayout) {
        // Reverses the row formula of viewTo: with a tilt range of 180, scroll 0 gives 90 degrees
        // at the top. The limits hold the result at the poles when the window is taller than the
        // content.
        top = std::min(90.0, -90.0 - (sy / contentH - 1.0) * tiltRange);
        bottom = std::max(-90.0, -90.0 - ((H + sy - 1) / contentH - 1.0) * tiltRange);
    } else {
        const double r = contentW / (2.0 * M_PI);
        // The arctangent undoes the cylindrical row formula of viewTo, and the ends are held at 70
        // degrees either way.
        top = std::min(70.0, std::atan(-(sy + 0.5 - kTan70 * r) / r) * kDeg);
        bottom = std::max(-70.0, std::atan(-(H + sy - 1 + 0.5 - kTan70 * r) / r) * kDeg);
    }
    *vfov = std::max(top, bottom) - std::min(top, bottom);
    *tilt = std::min(top, bottom) + *vfov / 2.0;
    return true;
}

void Renderer3D::centerView(DisplayProps* props, int index)
{
    auto* doc = dynamic_cast<PanoramaMultiRow*>(panorama);
    if (!doc || index < 0 || index >= int(doc->connectedImages.size()) || !doc->connectedImages[size_t(index)])
        return;
    InputImage* image = doc->connectedImages[size_t(index)];
    const int page = project ? project->status.mainView : 0;
    // The overview page also takes this branch, so the camera is already turned when the 3-D page
    // is opened. The projection's angles are degrees like the camera's and are copied unconverted.
    if (page != 2) {
        camera.yaw = image->projection.yaw;
        camera.pitch = image->projection.pitch;
        return;
    }
    if (!props)
        return;
    int W = 0, H = 0;
    flatViewSize(W, H);
    const tImageDimension& dim = image->dimension(inputWorking);
    const tTransformType kind = doc->sphericalLayout ? transSpherical : transCylindrical;
    const VXRenderer::Mapper mapper(false, image->projection.getMapping(dim),
                                    Renderer2D::getMapping(kind, props, W, H));
    // The centre is taken from the same dimension that the mapping was built for; mixing input
    // sizes would shift it.
    _t2DR p{dim.width / 2.0, dim.height / 2.0, 0.0};
    // The finite check protects the int casts below, which are undefined for NaN and infinity.
    if (!mapper.transform(p) || !std::isfinite(p.x) || !std::isfinite(p.y))
        return;
    // The mapped point is relative to the window as scrolled now, so the offset is added to the
    // current value: p.x = 700 with W = 1000 and scroll 200 gives 400, which brings the centre to
    // column 500.
    props->setScrollValue(true, props->scrollValue(true) + int(p.x) - W / 2);
    props->setScrollValue(false, props->scrollValue(false) + int(p.y) - H / 2);
}

} // namespace cbl
