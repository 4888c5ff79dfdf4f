/*
 * Shows either the thumbnail overview or the inherited preview, depending on the document type and
 * on project->status.mainView. SizeUpdate settles the column count, the cloud positions and the
 * scroll bars; render makes the same test again, lets the thumbnails object draw and copies the
 * tooltip over the result. Pan and tilt are kept as one pair per view, set in radians and handed
 * out in degrees.
 */
#include "app/views/display_props.h"
#include "engine/document/editor_colors.h"
#include "app/views/renderer_3d.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/paint_canvas.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/views/line_drawer.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"

#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace cbl {

Renderer3D::Renderer3D(PanoramaProject* p, MDIChildWin* w) : PreviewRenderer(p, w)
{
    initializeFonts();
    // Borrows the QImage inside the paint canvas. The pointer stays null when a link of the chain
    // is missing, which is why SizeUpdate tests it.
    QImage* canvas = w && w->canvas && w->canvas->paintCanvas ? &w->canvas->paintCanvas->image : nullptr;
    thumbnails = std::make_unique<ThumbnailRenderer>(canvas);
}

void Renderer3D::render(PanoramaBase* document, DisplayProps* props, QImage& image, const QRect& rect)
{
    auto* multi = dynamic_cast<PanoramaMultiRow*>(document);
    if (!multi || !project || project->status.mainView != 0) {
        PreviewRenderer::render(document, props, image, rect);
        return;
    }
    LineDrawerQt drawer(&image);
    thumbnails->render(multi, props, &image, rect, &drawer);
    const QRect clipped(QPoint(std::max(rect.left(), 0), std::max(rect.top(), 0)),
                        QPoint(std::min(rect.right() + 1, image.width()), std::min(rect.bottom() + 1, image.height())));
    tooltip.copy2QImage(project, &image, clipped);
    invalid = false;
}

void Renderer3D::SizeUpdate(DisplayProps* props)
{
    invalid = true;
    auto* multi = props ? dynamic_cast<PanoramaMultiRow*>(props->document) : nullptr;
    if (!multi || !project || project->status.mainView != 0)
        return;
    const QImage* canvas = thumbnails->canvas;
    if (canvas && !canvas->isNull())
        multi->thumbColumns = ThumbnailRenderer::thumbsPerRow(canvas->width());
    // From state 5 on the cloud sets the document's content size, so it is laid out ahead of the
    // scroll bars.
    if (multi->status && multi->status->stitchState >= 5)
        thumbnails->updateCloudThumbPositions(multi);
    props->UpdateScrollBars();
}

int Renderer3D::currentView() const
{
    // No project counts as view 1, and so does mainView 0; a value of 2 alone selects the second
    // slot.
    const int v = project ? project->status.mainView : 1;
    return v == 2 ? 2 : 1;
}

void Renderer3D::getView(double& pan, double& tilt, double& hfov, double& vfov) const
{
    pan = pan_[currentView()];
    tilt = tilt_[currentView()];
    hfov = 90;
    vfov = 60;
}

void Renderer3D::viewTo(double panRadians, double tiltRadians)
{
    pan_[currentView()] = panRadians * 180.0 / M_PI;
    tilt_[currentView()] = tiltRadians * 180.0 / M_PI;
    invalid = true;
}

void Renderer3D::blendOverlaps(bool on)
{
    if (gridOverlay != on)
        tooltip.drawn = false;
    gridOverlay = on;
}

} // namespace cbl
