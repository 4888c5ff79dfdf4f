/*
 * Draws the overview of all images in one of three arrangements: plain rows, the capture grid, or
 * the cloud of connected images once the document is aligned. render works out the common scale
 * first, clears the area, updates columns and scroll bars, then draws thumbnails, texts and links.
 * getThumbPosition is the shared source of geometry: drawing asks it through windowRect, and so
 * does most hit testing. It therefore relies on the scale from computeScale and, for the cloud, on
 * positions built by updateCloudThumbPositions. Links refer to places in connectedImages,
 * thumbnails to indices in doc->images, and documentIndex converts between them.
 */
#include "app/views/thumbnail_renderer.h"

#include "app/views/canvas_geometry.h"
#include "app/views/display_props.h"
#include "app/views/line_drawer.h"
#include "app/views/match_quality.h"
#include "app/views/renderer_3d.h"
#include "common/placeholders.h"
#include "engine/document/editor_colors.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/document/panorama_status.h"
#include "engine/features/image_match.h"
#include "engine/singlerow/panorama_editor_helper.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace cbl {

namespace {

// These texts are also the lookup keys of the translations, so changing a word or a placeholder
// here detaches the entries in the translation files.
const char* const kUnassigned = QT_TRANSLATE_NOOP("ThumbnailRenderer", "Nicht zugeordnete Bilder: %d");
const char* const kContained = QT_TRANSLATE_NOOP("ThumbnailRenderer", "Im Panorama enthaltene Bilder: %d -  ");
const char* const kHeadline =
    QT_TRANSLATE_NOOP("ThumbnailRenderer", "Mittlere Abweichung %.2f %% / Qualität der Übereinstimmung: %ls");

// The context must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup falls back to the
// source text.
QString tr(const char* text) { return QCoreApplication::translate("ThumbnailRenderer", text); }

// A source text with its translation, the translation trusted only with the same placeholders.
QString fill(const QString& translated, const char* source, int value)
{
    return fillPlaceholders(translated, QString::fromUtf8(source), value);
}

// Rounds up: 7 images in rows of 4 need 2 rows. A divisor of zero or less gives 0.
int ceilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

// Images, rows and columns of the capture grid in use.
void gridExtent(const PanoramaMultiRow* doc, int& N, int& R, int& C)
{
    const GridAlign& grid = doc->grid;
    const int count = int(doc->images.size());
    const int rows = std::max(1, grid.rows), columns = std::max(1, grid.columns);
    // Images before startImage don't belong to the grid; those beyond rows * columns are cut off
    // by N.
    const int rest = std::max(0, count - std::max(0, grid.startImage));
    N = std::min(rest, rows * columns);
    // Order 0 fills row by row, order 1 column by column. Nine images from startImage 2 in a 3 x 4
    // grid leave N = 7: order 0 gives 2 rows and 4 columns, order 1 gives 3 rows and 3 columns.
    if (grid.order == 0) {
        R = ceilDiv(N, columns), C = std::min(rest, columns);
    } else if (grid.order == 1) {
        R = std::min(rest, rows), C = ceilDiv(N, rows);
    } else {
        R = std::min(rest, rows), C = std::min(rest, columns);
    }
}

// Four segments around r, as the frames and the label boxes are drawn.
void frame(LineDrawer* drawer, const _trect& r, int colour, bool wide)
{
    _tpointd a{double(r.left), double(r.top)}, b{double(r.right), double(r.top)};
    _tpointd c{double(r.right), double(r.bottom)}, d{double(r.left), double(r.bottom)};
    if (wide) {
        drawer->drawLine2(a, b, colour);
        drawer->drawLine2(b, c, colour);
        drawer->drawLine2(c, d, colour);
        drawer->drawLine2(d, a, colour);
    } else {
        drawer->drawLine(a, b, colour);
        drawer->drawLine(b, c, colour);
        drawer->drawLine(c, d, colour);
        drawer->drawLine(d, a, colour);
    }
}

// A link end: four wide segments around (x, y), radius 3.
void diamond(LineDrawer* drawer, const _tpointd& p, int colour)
{
    // Built from the exact end point, so a link end between two pixels keeps its fraction.
    _tpointd top{p.x, p.y - 3}, right{p.x + 3, p.y}, bottom{p.x, p.y + 3}, left{p.x - 3, p.y};
    drawer->drawLine2(top, right, colour);
    drawer->drawLine2(right, bottom, colour);
    drawer->drawLine2(bottom, left, colour);
    drawer->drawLine2(left, top, colour);
}

// Dividing by 2.0 keeps the half pixel of an odd width.
_tpointd centreOf(const _trect& r) { return {(r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0}; }

// A headline centred in a box as wide as the text with "xy" appended; returns that width.
int drawHeadline(QPainter& painter, const QString& text, int x, int y, uint32_t colour)
{
    const QFontMetrics metrics(Renderer3D::qfat_font);
    // The extra letters only add room; the drawn text goes without them. drawCloud measures its
    // second headline the same way, so both must change together.
    const int width = metrics.horizontalAdvance(text + QStringLiteral("xy"));
    painter.setFont(Renderer3D::qfat_font);
    painter.setPen(QColor(QRgb(colour | 0xff000000u)));
    painter.drawText(QRect(x, y, width, metrics.height()), Qt::AlignCenter, text);
    return width;
}

} // namespace

// The canvas is borrowed and may be null. The texts are translated once here, so a language
// changed later does not reach them, unlike the grid headlines, which are translated on each call.
ThumbnailRenderer::ThumbnailRenderer(QImage* canvas)
    : canvas(canvas), unassignedText(tr(kUnassigned)), containedText(tr(kContained)), headlineText(tr(kHeadline))
{
    for (int i = 0; i < 5; ++i)
        qualityWords[i] = tr(kMatchQualityWords[i]);
}

int ThumbnailRenderer::thumbsPerRow(int canvasWidth)
{
    // A cell is the thumbnail plus 4 pixels. With thumbSize 120, a canvas 1001 wide holds 1000 /
    // 124 = 8 per row; one 300 wide would hold 2 and gets the minimum of 4.
    const int cell = int(4 * 1.0 + 0.5) + std::max(1, thumbSize);
    return std::max(4, (canvasWidth - 1) / cell);
}

bool ThumbnailRenderer::aligned(const PanoramaMultiRow* doc) const
{
    // State 5 is the point from which the cloud replaces rows and grid. Renderer3D::SizeUpdate
    // tests the same limit, and the two must agree.
    return doc && doc->status && doc->status->stitchState >= 5;
}

int ThumbnailRenderer::rotationQuadrant(const PanoramaBase* doc)
{
    const double r = doc ? doc->grid.rotation : 0.0;
    // Exactly 45 degrees either way still counts as upright, and exactly 135 either way as a half
    // turn.
    if (std::fabs(r) <= 45)
        return 0;
    if (r > 45 && r < 135)
        return 1;
    if (r >= 135 || r <= -135)
        return 2;
    if (r > -135 && r < -45)
        return 3;
    return 0; // not a number
}

void ThumbnailRenderer::computeScale(PanoramaMultiRow* doc)
{
    // One factor serves all images, so their relative sizes stay visible, and it is never above 1.
    // With thumbSize 120, a 4000 x 3000 image sets 0.03; a 2000 x 6000 one would then be 180 high
    // and lowers it to 0.02.
    scale = 1.0;
    for (InputImage* image : doc->images) {
        const PanoImage* work = image ? image->workImage : nullptr;
        if (!work)
            continue;
        if (work->width > 0 && thumbSize < scale * work->width)
            scale = double(thumbSize) / work->width;
        if (work->height > 0 && thumbSize < scale * work->height)
            scale = double(thumbSize) / work->height;
    }
}

// Gives the rectangle in content coordinates, before scrolling. It is first built around the
// origin and then moved to the centre its arrangement assigns; an image without a place stays at
// the origin.
_trect ThumbnailRenderer::getThumbPosition(PanoramaMultiRow* doc, int index, int inflate)
{
    _trect r;
    if (!doc)
        return r;
    const int count = int(doc->images.size());
    const PanoImage* work = index >= 0 && index < count && doc->images[index] ? doc->images[index]->workImage : nullptr;
    // Rounds to the nearest pixel. An image without a work image gets an empty rectangle but still
    // has a place.
    int tw = work ? int(work->width * scale + 0.5) : 0;
    int th = work ? int(work->height * scale + 0.5) : 0;
    const int q = rotationQuadrant(doc);
    // A quarter turn exchanges the sides, which is what the blit expects for quadrants 1 and 3.
    if (q == 1 || q == 3)
        std::swap(tw, th);
    // Splitting this way keeps odd sizes exact: a width of 5 runs from -2 to 3.
    r = {-(tw / 2), -(th / 2), tw - tw / 2, th - th / 2};
    const int m = margin();
    const int p = std::max(1, doc->thumbColumns);
    bool centred = false;
    int cx = 0, cy = 0;
    if (aligned(doc)) {
        const InputImage* image = index >= 0 && index < count ? doc->images[index] : nullptr;
        const auto at = std::find(doc->connectedImages.begin(), doc->connectedImages.end(), image);
        const size_t place = size_t(at - doc->connectedImages.begin());
        // The check against positions.size() covers a document whose connected images have grown
        // since the last layout.
        if (image && at != doc->connectedImages.end() && place < positions.size()) {
            cx = int(positions[place].x), cy = int(positions[place].y);
            centred = true;
        } else if (index >= 0 && index < int(looseSlot.size())) {
            const int k = looseSlot[index];
            if (k >= 0 && k < int(loosePositions.size())) {
                cx = int(loosePositions[k].x), cy = int(loosePositions[k].y);
                centred = true;
            }
        }
    } else if (!doc->grid.enabled) {
        if (index >= 0) {
            // With 4 per row, thumbSize 120 and m = 4, index 5 is in column 1 and its centre is at
            // 124 + 60 + 4 = 188.
            cx = (index % p) * (thumbSize + m) + thumbSize / 2 + m;
            cy = (index / p) * (thumbSize + m) + thumbSize / 2 + m;
            centred = true;
        }
    } else {
        int row = -1, column = -1;
        doc->grid.getGridPosition(index, count, row, column);
        if (row >= 0 && column >= 0) {
            // Grid cells are spaced by two margins to leave room for the links, and the grid
            // starts one text line lower, below its headline.
            cx = column * (thumbSize + 2 * m) + thumbSize / 2 + 2 * m;
            cy = row * (thumbSize + 2 * m) + thumbSize / 2 + 2 * m + Renderer3D::fatFontLineSpacing;
            centred = true;
        } else if (index >= 0) {
            const int rows = std::max(1, doc->grid.rows), columns = std::max(1, doc->grid.columns);
            const int b = std::max(0, doc->grid.startImage);
            const int cells = rows * columns;
            int j = -1;
            // Images before and after the grid are packed into one sequence. With startImage 2 and
            // 6 cells, indices 0 and 1 keep their numbers and index 8 becomes j = 2.
            if (index < b)
                j = index;
            else if (index >= b + cells)
                j = index - cells;
            if (j >= 0) {
                const int rest = count - b;
                // Must give the same row count as gridExtent, as drawGridTexts uses that one to
                // place the line and the text above these images.
                const int gridRows = doc->grid.order == 0 ? ceilDiv(std::min(cells, rest), columns) : std::min(rest, rows);
                cx = (j % p) * (thumbSize + m) + thumbSize / 2 + m;
                cy = (j / p) * (thumbSize + m) + thumbSize / 2 + m + 2 * m + gridRows * (thumbSize + 2 * m) + 16 +
                     2 * Renderer3D::fatFontLineSpacing;
                centred = true;
            }
        }
    }
    if (centred)
        trectTranslate(r, cx, cy);
    trectExpand(r, inflate);
    return r;
}

_trect ThumbnailRenderer::windowRect(PanoramaMultiRow* doc, DisplayProps* props, int index)
{
    _trect r = getThumbPosition(doc, index, 0);
    // true asks for the horizontal scroll value, false for the vertical one. Without props the
    // content counts as unscrolled.
    if (props)
        trectTranslate(r, -props->scrollValue(true), -props->scrollValue(false));
    return r;
}

// Returns the document index of the thumbnail under a window point, or -1. Rectangles are half
// open, so a point on a shared edge belongs to one thumbnail. Where thumbnails overlap, the first
// one tested wins.
int ThumbnailRenderer::hitsThumb(int x, int y, PanoramaMultiRow* doc, DisplayProps* props)
{
    if (!doc)
        return -1;
    const int hs = props ? props->scrollValue(true) : 0, vs = props ? props->scrollValue(false) : 0;
    auto inside = [&](const _trect& r) { return r.left <= x && x < r.right && r.top <= y && y < r.bottom; };
    if (aligned(doc)) {
        // Until the cloud has been placed there is nothing to hit, and guessing from old positions
        // would report a wrong image.
        if (!doc->connectedImages.empty() && !positionsBuilt)
            return -1;
        if (looseCount > 0 && loosePositions.empty())
            return -1;
        // Loose images are tested before the cloud and already carry document indices.
        for (size_t k = 0; k < looseImages.size(); ++k) {
            _trect r = windowRect(doc, props, looseImages[k]);
            if (inside(r))
                return looseImages[k];
        }
        const int q = rotationQuadrant(doc);
        for (size_t i = 0; i < doc->connectedImages.size() && i < positions.size(); ++i) {
            const PanoImage* work = doc->connectedImages[i] ? doc->connectedImages[i]->workImage : nullptr;
            int tw = work ? int(work->width * scale + 0.5) : 0;
            int th = work ? int(work->height * scale + 0.5) : 0;
            if (q == 1 || q == 3)
                std::swap(tw, th);
            // The scroll offset is taken off before the cut to int, and the place found has to be
            // converted, as callers expect a document index.
            const double cx = positions[i].x - hs, cy = positions[i].y - vs;
            const _trect r{int(cx - tw / 2), int(cy - th / 2), int(cx + tw - tw / 2), int(cy + th - th / 2)};
            if (inside(r))
                return documentIndex(doc, int(i));
        }
        return -1;
    }
    for (int i = 0; i < int(doc->images.size()); ++i) {
        if (inside(windowRect(doc, props, i)))
            return i;
    }
    return -1;
}

// Draws the coloured frame unless focusOnly is set, and in both cases the focus line if this image
// is the one being edited.
void ThumbnailRenderer::DrawImgBand(int index, PanoramaMultiRow* doc, DisplayProps* props, LineDrawer* drawer,
                                    int colour, bool focusOnly)
{
    if (!doc || !drawer)
        return;
    const _trect r = windowRect(doc, props, index);
    if (!focusOnly)
        frame(drawer, r, colour, true);
    const PanoramaProject* project = props ? props->project : nullptr;
    if (project && project->editor && project->editor->current == index && index >= 0) {
        // right and bottom are exclusive, so the focus line is pulled in by one pixel to lie on
        // the thumbnail itself.
        _tpointd a{double(r.left), double(r.top)}, b{double(r.right - 1), double(r.top)};
        _tpointd c{double(r.right - 1), double(r.bottom - 1)}, d{double(r.left), double(r.bottom - 1)};
        drawer->drawFocusLine(&a, &b);
        drawer->drawFocusLine(&b, &c);
        drawer->drawFocusLine(&c, &d);
        drawer->drawFocusLine(&d, &a);
    }
}

QString ThumbnailRenderer::gridHeadline(const PanoramaMultiRow* doc)
{
    int N = 0, R = 0, C = 0;
    if (doc)
        gridExtent(doc, N, R, C);
    // Must come before the tests for one row and one column, since a single image meets those too
    // and would get a plural text.
    if (N == 1)
        return QCoreApplication::translate("ThumbnailRenderer", "1 Bild in 1 Reihe und 1 Spalte");
    if (R == 1)
        return fillPlaceholders(QCoreApplication::translate("ThumbnailRenderer", "%d Bilder in 1 Reihe und %d Spalten"),
                                QStringLiteral(QT_TRANSLATE_NOOP("ThumbnailRenderer", "%d Bilder in 1 Reihe und %d Spalten")), N, C);
    if (C == 1)
        return fillPlaceholders(QCoreApplication::translate("ThumbnailRenderer", "%d Bilder in %d Reihen und 1 Spalte"),
                                QStringLiteral(QT_TRANSLATE_NOOP("ThumbnailRenderer", "%d Bilder in %d Reihen und 1 Spalte")), N, R);
    return fillPlaceholders(QCoreApplication::translate("ThumbnailRenderer", "%d Bilder in %d Reihen und %d Spalten"),
                            QStringLiteral(QT_TRANSLATE_NOOP("ThumbnailRenderer", "%d Bilder in %d Reihen und %d Spalten")), N, R, C);
}

QString ThumbnailRenderer::rmsLabelText(double rms)
{
    // The pattern is passed as text and as source alike because it is not translated. A value of
    // 0.314 is shown as 0.31%.
    return fillPlaceholders(QStringLiteral("%.2f%%"), QStringLiteral("%.2f%%"), rms);
}

QString ThumbnailRenderer::getHeadline_2(VXMatching::PairSet* set) const
{
    const double e = set ? set->rms : 0.0;
    // Without a set the word is a dash; the quality for 0.0 would otherwise claim a result that
    // does not exist.
    const QString word = set ? qualityWords[matchQuality(e)] : QStringLiteral("-");
    return fillPlaceholders(headlineText, QString::fromUtf8(kHeadline), e, word);
}

void ThumbnailRenderer::drawThumbnail(PanoramaMultiRow* doc, DisplayProps* props, QImage* image, QPainter& painter,
                                      LineDrawer* drawer, int index)
{
    // The rectangle is computed once and shared, so the number sits centred on the pixels just
    // drawn.
    _trect r = windowRect(doc, props, index);
    renderImage(doc, image, index, &r);
    if (drawer && Renderer3D::showImgNumber)
        drawImgNumLabel(painter, drawer, r, index);
}

void ThumbnailRenderer::render(PanoramaMultiRow* doc, DisplayProps* props, QImage* image, QRect area,
                               LineDrawer* drawer)
{
    if (!doc || !image || image->isNull())
        return;
    // Has to precede every position query, because getThumbPosition multiplies the image sizes by
    // scale.
    computeScale(doc);
    const int x0 = std::max(area.left(), 0), y0 = std::max(area.top(), 0);
    const int x1 = std::min(area.left() + area.width(), image->width());
    const int y1 = std::min(area.top() + area.height(), image->height());
    // This QRect constructor takes the last pixel as inclusive, hence the -1; the users of
    // background add it back.
    const QRect background(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1));
    const uint32_t bg = EditorColors::editor_background & 0xffffff;
    for (int y = y0; y < y1; ++y) {
        auto* line = reinterpret_cast<uint32_t*>(image->scanLine(y));
        // If the area lies outside the image, x1 can be smaller than x0; the maximum then makes
        // the range empty instead of reversed.
        std::fill(line + x0, line + std::max(x0, x1), bg | 0xff000000u);
    }
    // Uses the width of the whole image, not of area, so that repainting a part keeps the
    // thumbnails in their columns.
    doc->thumbColumns = thumbsPerRow(image->width());
    if (props)
        props->UpdateScrollBars();
    else
        doc->SizeUpdate();
    QPainter painter(image);
    if (!aligned(doc)) {
        drawPlainOrGrid(doc, props, image, painter, drawer, background);
        const uint32_t red = EditorColors::img_selected ? 0xff2a00 : 0xff0000;
        const int editing = props && props->project && props->project->editor ? props->project->editor->current : -1;
        for (int i = 0; i < int(doc->images.size()); ++i) {
            // A selected image gets the frame, plus the focus line if it is being edited. The
            // edited image alone gets just the focus line.
            if (doc->images[i] && doc->images[i]->selected)
                DrawImgBand(i, doc, props, drawer, int(red), false);
            else if (i == editing)
                DrawImgBand(i, doc, props, drawer, int(red), true);
        }
    } else {
        drawCloud(doc, props, image, painter, drawer, background);
    }
}

void ThumbnailRenderer::drawPlainOrGrid(PanoramaMultiRow* doc, DisplayProps* props, QImage* image,
                                        QPainter& painter, LineDrawer* drawer, const QRect& background)
{
    const int count = int(doc->images.size());
    if (!doc->grid.enabled) {
        for (int i = 0; i < count; ++i)
            drawThumbnail(doc, props, image, painter, drawer, i);
    } else {
        const int b = std::min(count, std::max(0, doc->grid.startImage));
        const int cells = std::max(1, doc->grid.rows) * std::max(1, doc->grid.columns);
        // The sum is formed in 64 bits because the start plus a large cell count could exceed int;
        // the minimum brings it back into range.
        const int gridEnd = int(std::min<int64_t>(count, int64_t(b) + cells));
        for (int i = b; i < gridEnd; ++i)
            drawThumbnail(doc, props, image, painter, drawer, i);
        for (int i = 0; i < count; ++i)
            if (i < b || i >= gridEnd)
                drawThumbnail(doc, props, image, painter, drawer, i);
    }
    // Converts thumbnails, background and image numbers. Texts, links and frames are drawn
    // afterwards, so their colours stay as given.
    applyCanvasDisplayTransform(*image, doc->colorManagement, background.left(), background.top(),
                                background.right() + 1, background.bottom() + 1);
    if (doc->grid.enabled)
        drawGridTexts(doc, props, painter, drawer);
}

void ThumbnailRenderer::drawGridTexts(PanoramaMultiRow* doc, DisplayProps* props, QPainter& painter,
                                      LineDrawer* drawer)
{
    const GridAlign& grid = doc->grid;
    const int count = int(doc->images.size());
    const int m = margin();
    int N, R, C;
    gridExtent(doc, N, R, C);
    const QString text = gridHeadline(doc);
    const int hs = props ? props->scrollValue(true) : 0, vs = props ? props->scrollValue(false) : 0;
    drawHeadline(painter, text, 4 - hs, 4 - vs, EditorColors::thumb_text_color);
    // Images outside the grid get their own headline below it, with a separate text for exactly
    // one.
    if (N < count) {
        const int others = count - N;
        const QString more = others == 1 ? QCoreApplication::translate("ThumbnailRenderer", "1 weiteres Einzelbild")
                                         : fill(QCoreApplication::translate("ThumbnailRenderer", "%d weitere Einzelbilder"), QT_TRANSLATE_NOOP("ThumbnailRenderer", "%d weitere Einzelbilder"), others);
        const int top = R * (thumbSize + 2 * m) + Renderer3D::fatFontLineSpacing + 2 * m + 12;
        const int w = drawHeadline(painter, more, 4 - hs, top - vs, EditorColors::thumb_text_color);
        if (drawer) {
            // Five pixels above the text. The line reaches at least to the end of the text and
            // further if the grid is wider.
            const double y = Renderer3D::fatFontLineSpacing + 2 * m + 7 + R * (thumbSize + 2 * m) - vs;
            _tpointd a{double(4 - hs), y}, e{double(std::max(w - 8, 2 * m - 8 + C * (thumbSize + 2 * m)) - hs), y};
            drawer->drawLine(a, e, int(EditorColors::thumb_text_color));
        }
    }
    if (!drawer)
        return;
    for (int i = 0; i < count; ++i) {
        int row = -1, column = -1;
        grid.getGridPosition(i, count, row, column);
        if (row < 0 || column < 0)
            continue;
        int neighbours[4] = {-1, -1, -1, -1};
        grid.get4Neigbhours(i, count, neighbours);
        const _trect ri = windowRect(doc, props, i);
        for (int n : neighbours) {
            // Each neighbour pair is drawn from the image with the higher index, so a link seen
            // from both sides appears once.
            if (n < 0 || n >= i)
                continue;
            const _trect rn = windowRect(doc, props, n);
            _tpointd ci = centreOf(ri), cn = centreOf(rn);
            // Cuts the line between the centres at both thumbnails, so it fills the gap and does
            // not cross the pictures.
            _tpointd ei = intersection(&ci, &cn, const_cast<_trect*>(&ri));
            _tpointd en = intersection(&ci, &cn, const_cast<_trect*>(&rn));
            drawer->drawLine2(ei, en, int(EditorColors::drag_line));
            diamond(drawer, ei, int(EditorColors::drag_line));
            diamond(drawer, en, int(EditorColors::drag_line));
        }
    }
}

bool ThumbnailRenderer::linkUsable(int link) const
{
    // Callers use both ends as indices into positions without further checks. A link has -1 for an
    // image that is not connected.
    if (link < 0 || link >= int(links.size()))
        return false;
    const int n = int(positions.size());
    const ThumbLink& l = links[link];
    return l.first >= 0 && l.second >= 0 && l.first < n && l.second < n;
}

int ThumbnailRenderer::linkColour(VXMatching::PairSet* set, int link) const
{
    // Hovering takes precedence over quality. A missing pair is coloured like a deviation of 0.
    if (link == hoveredLink)
        return int(EditorColors::img_hover);
    const VXMatching::MatchingImgPair* pair = set && link < set->count ? set->pairs[link] : nullptr;
    return int(rmsColour(pair ? pair->rms : 0.0));
}

void ThumbnailRenderer::drawCloud(PanoramaMultiRow* doc, DisplayProps* props, QImage* image, QPainter& painter,
                                  LineDrawer* drawer, const QRect& background)
{
    // Brings the layout up to date on each paint; while the pairs are unchanged this costs a
    // comparison and the placement, not a new simulation.
    updateCloudThumbPositions(doc);
    if (!positionsBuilt)
        return;
    for (int i = 0; i < int(doc->connectedImages.size()); ++i)
        drawThumbnail(doc, props, image, painter, drawer, documentIndex(doc, i));
    for (int index : looseImages)
        drawThumbnail(doc, props, image, painter, drawer, index);
    applyCanvasDisplayTransform(*image, doc->colorManagement, background.left(), background.top(),
                                background.right() + 1, background.bottom() + 1);

    const int m = margin(), m8 = margin8();
    const int hs = props ? props->scrollValue(true) : 0, vs = props ? props->scrollValue(false) : 0;
    if (looseCount > 0)
        drawHeadline(painter, fill(unassignedText, kUnassigned, looseCount), m - hs, m - vs,
                     EditorColors::thumb_text_color);
    // The width returned here places the second headline to the right. Without loose images
    // cloudTop is 0 and this line moves to the top.
    const int w1 = drawHeadline(painter, fill(containedText, kContained, int(doc->connectedImages.size())), m - hs,
                                cloudTop + m8 - vs, EditorColors::thumb_text_color);

    VXMatching::PairSet* set = doc->imageMatch ? doc->imageMatch->getLargestImgSet() : nullptr;
    const QString headline = getHeadline_2(set);
    const QFontMetrics metrics(Renderer3D::qfat_font);
    // The box lies behind the text and has to be drawn first, so the width is needed before
    // drawHeadline could return it.
    const int w2 = metrics.horizontalAdvance(headline + QStringLiteral("xy"));
    const QRect rect(w1 + 2 * m - hs, cloudTop + m8 - vs, w2, metrics.height());
    if (drawer) {
        const _trect box{rect.left() - m, rect.top() - margin2(), rect.left() + w2 + m,
                         rect.top() + rect.height() + margin2()};
        drawer->drawRect(box, int(rmsColour(set ? set->rms : 0.0)));
        const int bg = int(EditorColors::editor_background);
        // Setting the four corner pixels back to the background makes the box look slightly
        // rounded. The far corners are at -1 because right and bottom are exclusive.
        drawer->setPixel(box.left, box.top, bg);
        drawer->setPixel(box.left, box.bottom - 1, bg);
        drawer->setPixel(box.right - 1, box.top, bg);
        drawer->setPixel(box.right - 1, box.bottom - 1, bg);
    }
    painter.setFont(Renderer3D::qfat_font);
    painter.setPen(QColor(0x08, 0x08, 0x08));
    painter.drawText(rect, Qt::AlignCenter, headline);

    if (looseCount > 0 && drawer) {
        const double y = cloudTop + margin3() - vs;
        // Separates the loose images from the cloud, as wide as the cloud or the second headline,
        // whichever reaches further.
        _tpointd a{double(m - hs), y}, b{double(std::max(doc->cloudWidth - m, w2 - m8) - hs), y};
        drawer->drawLine(a, b, int(EditorColors::thumb_text_color));
    }
    if (!links.empty() && drawer)
        drawLinks(doc, props, painter, drawer, set);
}

void ThumbnailRenderer::drawLinks(PanoramaMultiRow* doc, DisplayProps* props, QPainter& painter, LineDrawer* drawer,
                                  VXMatching::PairSet* set)
{
    const int hs = props ? props->scrollValue(true) : 0, vs = props ? props->scrollValue(false) : 0;
    // Takes a place in connectedImages, whereas windowRect needs a document index; mixing the two
    // would tie links to the wrong thumbnails.
    auto centre = [&](int place) { return _tpointd{positions[place].x - hs, positions[place].y - vs}; };
    for (int l = 0; l < int(links.size()); ++l) {
        if (!linkUsable(l))
            continue;
        _trect r1 = windowRect(doc, props, documentIndex(doc, links[l].first));
        _trect r2 = windowRect(doc, props, documentIndex(doc, links[l].second));
        _tpointd c1 = centre(links[l].first), c2 = centre(links[l].second);
        _tpointd e1 = intersection(&c1, &c2, &r1), e2 = intersection(&c1, &c2, &r2);
        const int colour = linkColour(set, l);
        drawer->drawLine2(e1, e2, colour);
        diamond(drawer, e1, colour);
        diamond(drawer, e2, colour);
    }
    // Frames go over the link lines and under the labels, so a deviation stays readable on a
    // hovered image.
    if (hoveredImage >= 0)
        DrawImgBand(hoveredImage, doc, props, drawer, int(EditorColors::img_hover), false);
    if (hoveredLink >= 0 && hoveredLink < labelCount && linkUsable(hoveredLink)) {
        DrawImgBand(documentIndex(doc, links[hoveredLink].first), doc, props, drawer, int(EditorColors::img_hover),
                    false);
        DrawImgBand(documentIndex(doc, links[hoveredLink].second), doc, props, drawer, int(EditorColors::img_hover),
                    false);
    }
    // Must run before the first label, because drawRMSERLabel records boxes just for indices
    // inside labels. Old boxes are dropped when the number of links changes.
    if (labelCount != linkCount || int(labels.size()) != linkCount) {
        labels.assign(std::max(0, linkCount), _tLinkLabel{});
        labelCount = int(labels.size());
    }
    auto label = [&](int l) {
        _tpointd c1 = centre(links[l].first), c2 = centre(links[l].second);
        const VXMatching::MatchingImgPair* pair = set && l < set->count ? set->pairs[l] : nullptr;
        drawRMSERLabel(&painter, drawer, &c1, &c2, linkColour(set, l), pair ? pair->rms : 0.0, l, links[l].first,
                       links[l].second);
    };
    for (int l = 0; l < int(links.size()) && l < labelCount; ++l) {
        if (linkUsable(l))
            label(l);
        else // no box that a point could hit
            labels[l] = {-1, -1, _trect{0, 0, -1, -1}};
    }
    // The hovered label is drawn a second time to lie above its neighbours, and the frame uses the
    // box that this call has just stored.
    if (hoveredLink >= 0 && hoveredLink < labelCount && linkUsable(hoveredLink)) {
        label(hoveredLink);
        frame(drawer, labels[hoveredLink].box, int(EditorColors::img_hover), true);
    }
}

} // namespace cbl
