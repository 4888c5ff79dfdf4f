#pragma once
// The bands of the edit modes, computed as a list of drawing steps apart from the painting, so
// what a mode draws can be checked without looking at pixels.
#include <QBrush>
#include <QLine>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

class QFont;

namespace cbl {

class PreviewRenderer;
class PanoramaBase;
class DisplayProps;
class LineDrawer;
struct _LayerImage;

struct BandItem {
    // drawerLine goes through the line drawer (two pixels wide) in colour, drawerBand (a segment
    // of a projected outline) thin or thick; the rest through the painter with pen, brush and
    // composition.
    enum Kind { line, rect, text, drawerLine, drawerPolygon, drawerBand };
    Kind kind = line;
    QPen pen;
    QBrush brush{Qt::NoBrush};
    QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
    QLine segment;  // line and drawerLine
    QLineF bandSegment; // drawerBand
    QRect area;     // rect; text: the box the text is left-aligned in
    QString label;  // text
    uint32_t colour = 0; // drawerLine and drawerPolygon, 0xRRGGBB
    double corners[8] = {}; // drawerPolygon: four x, y pairs, closed
    bool thick = false;
    bool skipInvalid = false;
};
using BandList = std::vector<BandItem>;

// The bands the current edit mode shows over a width x height paint image.
BandList computeBands(const PreviewRenderer& renderer, PanoramaBase* doc, DisplayProps* view, int width,
                      int height);
// The window corners of a flat layer's rotated rectangle over a width x height paint image;
// false for a projected layer or one without a picture.
bool flatLayerCorners(PanoramaBase* doc, DisplayProps* view, const _LayerImage& layer, int width, int height,
                      double corners[8]);
void paintBands(const BandList& bands, QPainter& painter, LineDrawer* drawer, const QFont& labelFont);

} // namespace cbl
