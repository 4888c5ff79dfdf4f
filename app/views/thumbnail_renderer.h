#pragma once
// The overview page of a multi-row document: its images as thumbnails in a plain grid, in the
// capture grid, or, once aligned, as a cloud of the matched images joined by their pairs,
// with the images no pair reaches in a grid above it.
#include "common/geometry_types.h"
#include "common/trect.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;

namespace cbl {

class PanoramaBase;
class PanoramaMultiRow;
class DisplayProps;
class LineDrawer;
namespace VXMatching {
struct PairSet;
}

// Written by the cloud layout: twice the core radius is where attraction starts; the area
// bounds how far repulsion reaches.
extern double _core_radius;
extern double _area;

// Where a link's RMS label was last drawn (window pixels).
struct _tLinkLabel {
    int32_t first = -1;
    int32_t second = -1;
    _trect box;
};

// One end of a link: both images as places in connectedImages (-1 when not connected).
struct ThumbLink {
    int32_t first = -1;
    int32_t second = -1;
};

class ThumbnailRenderer {
public:
    static int thumbSize; // pixels, 32..512

    QImage* canvas = nullptr;            // not owned
    std::vector<_tpointd> positions;     // per connected image, content pixels
    std::vector<_tpointd> layout;        // per connected image, before the final scaling
    int32_t layoutCount = 0;
    std::vector<ThumbLink> links;        // per pair of the largest set
    int32_t linkCount = 0;
    std::vector<int32_t> looseImages;    // document indices of the images no pair reaches
    std::vector<int32_t> looseSlot;      // per document image: place in looseImages or -1
    std::vector<_tpointd> loosePositions;
    int32_t looseCount = 0;
    std::vector<_tLinkLabel> labels;     // per link
    int32_t labelCount = 0;
    QString unassignedText, containedText, headlineText;
    QString qualityWords[5];
    int32_t cloudTop = 0;       // content row where the cloud begins
    double scale = 1.0;         // thumbnail pixels per pixel of the working image
    double displayScale = 1.0;  // of margins and spacings
    int32_t hoveredLink = -1;   // written by the mouse handler
    int32_t hoveredImage = -1;  // document index; written by the mouse handler
    int layoutBuilds = 0;       // force-directed layouts computed so far

    explicit ThumbnailRenderer(QImage* canvas);

    // Thumbnails per row for a canvas width: never fewer than 4.
    static int thumbsPerRow(int canvasWidth);

    // Draws area of the overview into image; without a line drawer no image numbers.
    void render(PanoramaMultiRow* doc, DisplayProps* props, QImage* image, QRect area, LineDrawer* drawer);
    // Builds the cloud layout (or keeps the one that still fits the pairs) and places all
    // thumbnails; writes the document's content size.
    void updateCloudThumbPositions(PanoramaMultiRow* doc);
    // The thumbnail of document image index in content pixels, grown by inflate.
    _trect getThumbPosition(PanoramaMultiRow* doc, int index, int inflate);
    // Document index of the thumbnail under window point (x, y), or -1.
    int hitsThumb(int x, int y, PanoramaMultiRow* doc, DisplayProps* props);
    // Frames a thumbnail in colour; the image being edited also gets a dotted inverted frame.
    void DrawImgBand(int index, PanoramaMultiRow* doc, DisplayProps* props, LineDrawer* drawer, int colour,
                     bool focusOnly);

    // One thumbnail into a window rectangle, turned by the capture grid's rotation.
    static void renderImage(PanoramaBase* doc, QImage* image, int index, _trect* rect);
    // The image number on a lightened rounded box in the middle of rect.
    static void drawImgNumLabel(QPainter& painter, LineDrawer* drawer, _trect& rect, int index);
    // "Mittlere Abweichung ... / Qualität der Übereinstimmung: ..." of the set (null: none).
    QString getHeadline_2(VXMatching::PairSet* set) const;
    // The capture grid's headline ("5 Bilder in 1 Reihe und 5 Spalten") for the document.
    static QString gridHeadline(const PanoramaMultiRow* doc);
    // A link label's text: the RMS error with two decimals in the user's locale and "%".
    static QString rmsLabelText(double rms);
    // Where the segment p1-p2 crosses the border of rect; its top-left corner when nowhere.
    static _tpointd intersection(_tpointd* p1, _tpointd* p2, _trect* rect);
    // The RMS label of a link at the middle of p1-p2; records its box in labels[link].
    void drawRMSERLabel(QPainter* painter, LineDrawer* drawer, _tpointd* p1, _tpointd* p2, int colour, double rms,
                        int link, int first, int second);

    // Rotation quadrant of the capture grid: 0 upright, 1 clockwise, 2 upside down, 3 counter-clockwise.
    static int rotationQuadrant(const PanoramaBase* doc);

private:
    bool positionsBuilt = false;
    bool layoutBuilt = false;

    int margin() const { return int(4 * displayScale + 0.5); }
    int margin2() const { return int(2 * displayScale + 0.5); }
    int margin3() const { return int(3 * displayScale + 0.5); }
    int margin8() const { return int(8 * displayScale + 0.5); }
    int textGap() const { return int(12 * displayScale + 0.5); }

    bool aligned(const PanoramaMultiRow* doc) const;
    void computeScale(PanoramaMultiRow* doc);
    void buildLayout(PanoramaMultiRow* doc, VXMatching::PairSet* set, const std::vector<int>& place);
    void placeThumbnails(PanoramaMultiRow* doc);
    // Document index of connected image i; 0 when it is not in the document.
    static int documentIndex(const PanoramaMultiRow* doc, int connected);
    _trect windowRect(PanoramaMultiRow* doc, DisplayProps* props, int index);
    void drawThumbnail(PanoramaMultiRow* doc, DisplayProps* props, QImage* image, QPainter& painter,
                       LineDrawer* drawer, int index);
    void drawPlainOrGrid(PanoramaMultiRow* doc, DisplayProps* props, QImage* image, QPainter& painter,
                         LineDrawer* drawer, const QRect& background);
    void drawGridTexts(PanoramaMultiRow* doc, DisplayProps* props, QPainter& painter, LineDrawer* drawer);
    void drawCloud(PanoramaMultiRow* doc, DisplayProps* props, QImage* image, QPainter& painter,
                   LineDrawer* drawer, const QRect& background);
    void drawLinks(PanoramaMultiRow* doc, DisplayProps* props, QPainter& painter, LineDrawer* drawer,
                   VXMatching::PairSet* set);
    int linkColour(VXMatching::PairSet* set, int link) const;
    bool linkUsable(int link) const;
};

} // namespace cbl
