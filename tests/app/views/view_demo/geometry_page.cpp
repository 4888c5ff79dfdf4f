/*
 * Draws a grid, image outlines and a crop band into an off-screen image by calling the renderer
 * directly, with no window. A temporary project and its display properties supply the geometry,
 * and a callback swapped into the global interface answers the scroll-bar queries. The totals
 * behind that callback are file-level state, so two calls must not overlap.
 */
#include "geometry_page.h"

#include "app/views/display_props.h"
#include "app/views/line_drawer.h"
#include "app/views/renderer_2d.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/host/pano_interface.h"
#include "support/posed_images.h"

#include <QColor>

#include <memory>
#include <vector>

namespace {

int g_contentW = 0, g_contentH = 0;

// The whole content shown unscrolled: the totals the geometry asks for, scroll values 0.
int wholeContent(void*, int horizontal, int operation, int)
{
    if (operation == 3)
        return horizontal ? g_contentW : g_contentH;
    return 0;
}

// A ring of eight on the horizon, four above and below, and the two poles.
std::vector<vxtest::Pose> spherePoses()
{
    std::vector<vxtest::Pose> poses;
    for (int i = 0; i < 8; ++i)
        poses.push_back({i * 45.0, 0, 0, 70});
    // The upper row stands at 20, 110, 200 and 290 degrees and the lower one at 65, 155, 245 and
    // 335, so the rows are staggered by 45 degrees.
    for (int i = 0; i < 4; ++i) {
        poses.push_back({20 + i * 90.0, 55, 0, 70});
        poses.push_back({65 + i * 90.0, -55, 0, 70});
    }
    poses.push_back({0, 90, 0, 70});
    poses.push_back({0, -90, 0, 70});
    return poses;
}

} // namespace

QImage flatGeometrySample(int width, int height, bool spherical)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(40, 40, 40));
    g_contentW = width;
    g_contentH = height;
    // The interface is global and outlives this call, so the former callback is kept and put back
    // before the return.
    const auto savedScroll = panoInterface.scrollBars;
    panoInterface.scrollBars = wholeContent;

    cbl::PanoramaProject project(L"geometry", 1, 2);
    // The cast is unchecked: the project's arguments have to yield a multi-row document.
    auto* doc = static_cast<cbl::PanoramaMultiRow*>(project.document);
    doc->sphericalLayout = spherical;
    doc->section = {30, 300, spherical ? -60.0 : -50.0, 45};
    cbl::DisplayProps props(&project, doc, nullptr, 0, true);
    const cbl::tTransformType kind = spherical ? cbl::transSpherical : cbl::transCylindrical;

    cbl::LineDrawerQt drawer(&image);
    cbl::Renderer2D::drawGrid(kind, &props, 0x00808080, &drawer, width, height, nullptr);
    std::vector<std::unique_ptr<cbl::InputImage>> images;
    for (const vxtest::Pose& pose : spherePoses())
        images.push_back(vxtest::posedImage(40, 30, pose));
    cbl::_tFOVSection full{0, 360, spherical ? -90.0 : -70.0, spherical ? 90.0 : 70.0};
    std::vector<cbl::_t2DR> scratch;
    for (size_t i = 0; i < images.size(); ++i) {
        // The 18 images get hues 20 degrees apart, from 0 to 340. The mask below drops the alpha
        // byte that rgb() sets.
        const QColor c = QColor::fromHsv(static_cast<int>(360 * i / images.size()), 200, 255);
        cbl::Renderer2D::drawBand(kind, &full, &props, images[i].get(), cbl::inputFull, static_cast<int>(c.rgb() & 0xffffff),
                                  i == 0, &drawer, width, height, scratch);
    }
    for (int band = 0; band < 4; ++band) {
        cbl::_tpointd p0, p1;
        cbl::Renderer2D::getCropBand(doc, &props, width, height, &p0, &p1, band);
        drawer.drawDashedLine(p0, p1, 0x00ffffff);
    }
    panoInterface.scrollBars = savedScroll;
    return image;
}
