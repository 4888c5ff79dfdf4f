#pragma once
// The 2-D view renderer: draws the document into a canvas image. Stand-in: the working-area
// colour with a frame for each image at its layout position.
#include "app/views/tooltip_window.h"

#include <QImage>
#include <QRect>

class MDIChildWin;

namespace cbl {

class PanoramaProject;
class PanoramaBase;
class DisplayProps;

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
    virtual void SizeUpdate(DisplayProps* props);
};

} // namespace cbl
