/*
 * Paints the 2-D preview, with render as the entry point. It lays down the background, lets
 * drawContent choose between the finished panorama, a mode's own view and the separate images, and
 * then adds layers, colour conversion, hotspots, bands and the help panel in that order. Images go
 * through drawPlaced, which works out their rectangle and picks the compositing routine for their
 * pixel format. The pens and the line drawer are shared state: pens are rebuilt from the editor
 * colours and the scale, and the drawer is redirected to the image at hand on each render.
 */
#include "app/views/preview_renderer.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/shell/docwindow/paint_canvas.h"
#include "app/shell/docwindow/pano_scroll_canvas.h"
#include "app/views/display_props.h"
#include "app/views/line_drawer.h"
#include "app/views/thumbnail_renderer.h"
#include "engine/document/editor_colors.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace cbl {

namespace {

// Points into the canvas's own image, without ownership; null as soon as one link of the chain is
// missing.
QImage* canvasImage(MDIChildWin* window)
{
    return window && window->canvas && window->canvas->paintCanvas ? &window->canvas->paintCanvas->image : nullptr;
}

QPen pen(QRgb colour, Qt::PenStyle style, qreal width)
{
    QPen p(QColor::fromRgba(colour), width, style, Qt::SquareCap, Qt::BevelJoin);
    return p;
}

// Gives 0 when there is no project or editor, so callers need no null checks of their own.
int editMode(const DisplayProps* view)
{
    return view && view->project && view->project->editor ? int(view->project->editor->mode) : 0;
}

bool hasPixels(const PanoImage* image) { return image && image->hasPixels() && image->rows; }

} // namespace

PreviewRenderer::PreviewRenderer(PanoramaProject* p, MDIChildWin* w)
    : tooltip(w ? w->canvas : nullptr), project(p), window(w)
{
    strrender1 = QCoreApplication::translate("PreviewRenderer", "Horizont").toUtf8().toStdString();
    panorama = p ? p->document : nullptr;
    scale = 1.0;
    // Needs scale to be set, since the pen widths are derived from it.
    setEditorColors();
    // The family named for the labels is not on Debian: the application's default, same sizes.
    labelFont = QFont(QFont().family(), 7, QFont::Bold, false);
    // Setting a pixel size replaces the point size given above; scale 1.0 gives 11 pixels.
    labelFont.setPixelSize(int(scale * 11 + 0.5));
    // The image may be null here; render sets the real one before anything is drawn. The drawer
    // belongs to this object and is deleted in the destructor.
    lineDrawer = new LineDrawerQt(canvasImage(w));
    lineDrawer->antiAlias = true;
}

PreviewRenderer::~PreviewRenderer() { delete lineDrawer; }

// Has to be called again after a change of scale or of the editor colours, because the pens keep
// the values they were built with.
void PreviewRenderer::setEditorColors()
{
    ++editorColorBuilds;
    invalid = true;
    const double s = scale;
    // Rounded to whole pixels: a scale of 1.25 gives widths 1, 3 and 4. Below 0.5 the first
    // becomes 0, which Qt draws as a one pixel cosmetic line.
    const int w1 = int(s + 0.5), w2 = int(2 * s + 0.5), w3 = int(3 * s + 0.5);
    const QRgb red = EditorColors::img_selected ? 0xffff2a00u : 0xffff0000u;
    // The flag raises only the green channel, from ffa0a0 to ffb0a0.
    const QRgb pale = 0xff000000u | (0xffa0a0u + (EditorColors::img_selected_pale ? 0x1000u : 0u));
    const QRgb invPale = EditorColors::img_selected_inv_pale ? 0xff8080ffu : 0xffa0a0ffu;
    const QRgb drag = 0xff000000u | EditorColors::drag_line;
    selPen = pen(red, Qt::SolidLine, w1);
    selPen2 = pen(red, Qt::SolidLine, w2);
    selPen3 = pen(red, Qt::SolidLine, w3);
    // The mask removes the opaque alpha byte so that a weaker one can be put in its place.
    selDashPen = pen((red & 0xffffffu) | 0x80000000u, Qt::DashLine, w1);
    selFaintDashPen = pen((red & 0xffffffu) | 0x55000000u, Qt::DashLine, w1);
    palePen = pen(pale, Qt::SolidLine, w1);
    paleDashPen = pen(pale, Qt::DashLine, w1);
    selDotPen = pen(red, Qt::DotLine, w2);
    invPen = pen(0xff000000u | EditorColors::img_selected_inv, Qt::SolidLine, w1);
    invPalePen = pen(invPale, Qt::SolidLine, w1);
    blackPen = pen(0xff000000u, Qt::SolidLine, w1);
    whitePen = pen(0xffffffffu, Qt::SolidLine, w1);
    blackPen3 = pen(0xff000000u, Qt::SolidLine, w3);
    whiteDotPen = pen(0xffffffffu, Qt::DotLine, 1.0);
    dragPen = pen(drag, Qt::SolidLine, w1);
    dragBrush = QBrush(QColor::fromRgba(drag), Qt::SolidPattern);
}

void PreviewRenderer::UpdatePic(_PREVUPDATEINFO* info)
{
    if (info)
        compositePreview8(*info, EditorColors::editor_background);
}

void PreviewRenderer::UpdatePic16(_PREVUPDATEINFO* info)
{
    if (info)
        compositePreview16(*info, EditorColors::editor_background);
}

void PreviewRenderer::render(PanoramaBase* doc, DisplayProps* view, QImage& paint, const QRect& dirty)
{
    if (!doc || !view || !view->project || paint.isNull())
        return;
    // QRect's right and bottom are inclusive, so 1 is added to get the exclusive limits used from
    // here on: columns 0 to 99 give right = 100.
    const int left = std::max(dirty.left(), 0), top = std::max(dirty.top(), 0);
    const int right = std::min(dirty.right() + 1, paint.width()), bottom = std::min(dirty.bottom() + 1, paint.height());
    paintWidth = paint.width();
    paintHeight = paint.height();
    // The window paints its canvas image; other callers' images get the lines as well.
    static_cast<LineDrawerQt*>(lineDrawer)->image = &paint;
    // Must come before any compositing, which tells untouched pixels from painted ones by the
    // marker written here.
    fillPreviewBackground(&paint, left, top, right, bottom, EditorColors::editor_background);
    // An empty dirty area skips the images, but the bands and the help panel below are still
    // drawn.
    if (left < right && top < bottom) {
        try {
            drawContent(doc, view, paint, left, top, right, bottom);
        } catch (...) {
            // What was drawn stays; the bands and the help panel still follow.
        }
        // A separate block, so that an exception while drawing the images does not also cost the
        // layers and hotspots.
        try {
            _PREVUPDATEINFO info;
            info.step = previewStep(view->zoomStep);
            info.dest = &paint;
            const int mode = editMode(view);
            if (mode == editGraphics || mode == editFinish)
                DrawLayerImages(&info, doc, view, left, top);
            // Runs after the images and layers, so both are converted, and before the hotspots,
            // whose colours therefore stay as they are.
            if (doc->colorManagement)
                ColorManagement::applyDisplayTransform(doc->colorManagement->displayTransform, &paint, 0, 0,
                                                       paint.width(), paint.height(), true);
            if ((hasPixels(doc->panoImage) && showHotspotsPermanently) || mode == editHotspots)
                DrawBitmapHotspots(&info, doc, view, left, top);
        } catch (...) {
        }
    }
    {
        // The inner scope ends the painter before the help panel is copied into the same image.
        QPainter painter(&paint);
        painter.setRenderHint(QPainter::Antialiasing, true);
        RedrawBands(doc, view, &painter, paint.width(), paint.height());
    }
    tooltip.copy2QImage(project, &paint, QRect(QPoint(left, top), QPoint(right, bottom)));
    invalid = false;
}

// Overwrites the source, size, step and rectangle in info but leaves the table and blending fields
// as the caller set them, so one info can serve a whole loop.
void PreviewRenderer::drawPlaced(_PREVUPDATEINFO& info, DisplayProps* view, PanoImage* image, int64_t x, int64_t y,
                                 int left, int top, int right, int bottom)
{
    if (!image)
        return;
    info.source = image;
    info.srcWidth = image->width;
    info.srcHeight = image->height;
    info.step = previewStep(view->zoomStep);
    // Reads info.step for the source offset, which is why the step is assigned first.
    if (!placePreviewImage(info, view->zoomStep, x, y, image->width, image->height, view->scrollValue(true),
                           view->scrollValue(false), left, top, right, bottom))
        return;
    // Type and byte count must both match, since the compositing routine steps through the row by
    // a fixed pixel size.
    if (image->pixelType == tPixelType::pixRGBA8 && image->bytesPerPixel == 4)
        UpdatePic(&info);
    else if (image->pixelType == tPixelType::pixRGBA16 && image->bytesPerPixel == 8)
        UpdatePic16(&info);
    // Half and float images are not drawn by the preview.
}

void PreviewRenderer::drawContent(PanoramaBase* doc, DisplayProps* view, QImage& paint, int left, int top, int right,
                                  int bottom)
{
    const int mode = editMode(view);
    _PREVUPDATEINFO info;
    info.dest = &paint;
    // A finished panorama takes precedence over the edit modes below. It is one image, so both
    // table pointers are its own and blending stays off.
    if (PanoImage* pano = hasPixels(doc->panoImage) ? doc->panoImage : nullptr) {
        info.useLut = pano->lutValid;
        info.lutImage = info.nextLutImage = pano;
        drawPlaced(info, view, pano, 0, 0, left, top, right, bottom);
        return;
    }
    if (mode == editHorizon) {
        // With no image or several, this mode leaves just the background.
        if (doc->images.size() == 1)
            drawHorizonImage(doc, view, paint, left, top, right, bottom);
        return;
    }
    if (mode == editImageOrder) {
        // One rectangle per document image, empty entries included, so that the index k means the
        // same in both lists.
        std::vector<_trect> rects(doc->images.size());
        PreviewRenderer::getImgSelectPositions(rects.data(), doc, view);
        for (size_t k = 0; k < doc->images.size(); ++k) {
            InputImage* image = doc->images[k];
            if (image && hasPixels(image->workImage))
                ThumbnailRenderer::renderImage(doc, &paint, int(k), &rects[k]);
        }
        return;
    }
    const bool blended = doc->status && doc->status->stitchState > 8;
    const size_t n = doc->images.size();
    for (size_t k = 0; k < n; ++k) {
        PanoImage* work = doc->images[k] ? doc->images[k]->workImage : nullptr;
        if (!hasPixels(work))
            continue;
        PanoImage* next = k + 1 < n && doc->images[k + 1] ? doc->images[k + 1]->workImage : nullptr;
        // Once blended, the first image to paint a pixel keeps it; before that, later images are
        // mixed into what is there.
        info.keepPainted = blended;
        // The last image has no successor to slide its exposure towards: of three images, only the
        // first two blend their tables.
        info.blendLuts = blended && k + 1 < n;
        info.lutImage = work;
        // Without a usable next image its own table stands in, which makes the blend neutral.
        info.nextLutImage = next ? next : work;
        info.useLut = work->lutValid;
        drawPlaced(info, view, work, work->positionX, work->positionY, left, top, right, bottom);
    }
}

// Prefers the document of the given properties over the renderer's own. Without either, the
// preview is only marked invalid.
void PreviewRenderer::SizeUpdate(DisplayProps* props)
{
    invalid = true;
    if (PanoramaBase* doc = props && props->document ? props->document : panorama)
        doc->SizeUpdate();
}

} // namespace cbl
