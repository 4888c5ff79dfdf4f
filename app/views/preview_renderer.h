#pragma once
// The 2-D view renderer: draws the document into a canvas image. Stand-in: the working-area
// colour with a frame for each image at its layout position.
#include "app/views/tooltip_window.h"
#include "common/trect.h"
#include "engine/imaging/buffers/interpolation_mode.h"

#include <QImage>
#include <QRect>

#include <cstdint>

class MDIChildWin;

namespace cbl {

class PanoramaProject;
class PanoramaBase;
class DisplayProps;
class RenderDestination;
struct _LayerImage;

class PreviewRenderer {
public:
    static bool showHotspotsPermanently;

    PanoramaProject* project = nullptr;
    MDIChildWin* window = nullptr;
    TooltipWindow tooltip;
    bool invalid = true; // the next render draws everything again

    PreviewRenderer(PanoramaProject* project, MDIChildWin* window);
    virtual ~PreviewRenderer() = default;
    PreviewRenderer(const PreviewRenderer&) = delete;
    PreviewRenderer& operator=(const PreviewRenderer&) = delete;

    // Draws the part rect of the view, scrolled as the window's canvas is, into image.
    virtual void render(PanoramaBase* document, DisplayProps* props, QImage& image, const QRect& rect);
    void setInvalid() { invalid = true; }
    // Rebuilds the pens and brushes from the working-area colours. Stand-in: counts the
    // rebuilds and draws everything again.
    void setEditorColors()
    {
        ++editorColorBuilds;
        invalid = true;
    }
    int editorColorBuilds = 0;
    virtual void SizeUpdate(DisplayProps* props);
    // Centres the view on the editor's selected image. Stand-in: the view stays where it is.
    virtual void centerView(DisplayProps*) {}

    // The image-selection layout: one row of the images in document order, 4 pixels from the
    // top left, 16 apart. Width in the low 32 bits, height in the high 32; positions (when not
    // null) receive one window rectangle per image.
    static int64_t getImgSelectPositions(_trect* positions, PanoramaBase* doc, DisplayProps* view);

    // Re-expresses a flat layer's centre and width (fractions of the panorama) as fractions of
    // the part of it a width x height window shows.
    static void transform2DLayerToScreen(PanoramaBase* doc, DisplayProps* props, _LayerImage* layer, double width,
                                         double height);

    // A width x height picture of the whole document at area's left-top corner of dest (a
    // 4-byte target of destWidth x destHeight): the rendered panorama, the projected images of
    // a multi-row document, else the input images at their places. mode is not used.
    // Stand-in: no display transform.
    static void renderThumb(PanoramaBase* doc, _trect* area, RenderDestination* dest, int width, int height,
                            int destWidth, int destHeight, tInterpolationMode mode = modeNearest);
};

} // namespace cbl
