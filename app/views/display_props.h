#pragma once
// The view state of one document window, shared by its renderers and mouse handlers: the
// document shown, zoom step, pointer and drop positions, and the geometry every view needs.
// The scroll position stays in the window's scroll bars, read through the host table.
#include "common/trect.h"

#include <QString>

#include <climits>

class MDIChildWin;

namespace cbl {

class PanoramaProject;
class PanoramaBase;
class PanoImage;
class hotSpotv3;
namespace singlerow {
class Overlap;
struct _tileoffset;
} // namespace singlerow

class DisplayProps {
public:
    static constexpr int kMinZoom = -6;
    static constexpr int kMaxZoom = 11;
    static constexpr int kNoPress = INT_MAX;

    PanoramaProject* project = nullptr;
    PanoramaBase* document = nullptr;
    bool grid = false;                  // draw the projection grid
    int hoverImage = -1;                // multi-row image under the pointer
    hotSpotv3* hoverHotspot = nullptr;  // compared by identity
    int zoomStep = 0;                   // > 0 reduces by zoomStep + 1, < 0 enlarges by 1 - zoomStep
    MDIChildWin* window = nullptr;      // first argument of every scroll-bar call
    int pressX = kNoPress, pressY = kNoPress;
    int mouseX = 0, mouseY = 0;
    int dropIndex = -1;                 // image-selection insertion position

    DisplayProps(PanoramaProject* project, PanoramaBase* document, MDIChildWin* window, int zoom, bool grid);

    // Document length to view length and back at the current step.
    int toView(int documentLength) const;
    int toDocument(int viewLength) const;
    // "1:2" for step 1, "3:1" for step -2; "1:12" for 11 and every step outside -6..10.
    static QString zoomLabel(int step);

    // Panorama pixels to window pixels at the scroll position of the moment.
    void img2win(_trect& r);
    // Where one detail tile's content can appear in either image of the overlap, in panorama
    // pixels; out is left alone when overlapWidth is 0.
    static void getTileOffsetExtent(singlerow::_tileoffset* tile, int overlapWidth, int originY, int originX,
                                    _trect* out);
    // The window rectangle to repaint when a detail tile changes from before to after.
    static void tileClipRect(DisplayProps* view, PanoImage* left, PanoImage* right, singlerow::Overlap* overlap,
                             _trect* out, singlerow::_tileoffset before, singlerow::_tileoffset after);

    // Publishes the view's scrollable size to the window's scroll bars (host slot 22).
    void UpdateScrollBars();

    // The scroll value of one axis (0 without a host).
    int scrollValue(bool horizontal) const;
    void setScrollValue(bool horizontal, int value);
    // The scrollable size last published for one axis (0 without a host).
    int scrollTotal(bool horizontal) const;
};

} // namespace cbl
