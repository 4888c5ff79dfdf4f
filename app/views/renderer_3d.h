#pragma once
// The spherical view renderer of multi-row documents. Stand-in: the overview page is drawn by
// the thumbnail renderer; the other pages draw as the 2-D renderer and keep the view
// direction and the grid overlay switch.
#include "app/views/preview_renderer.h"
#include "app/views/thumbnail_renderer.h"
#include "engine/geometry/virtual_camera.h"

#include <QFont>

#include <memory>

namespace cbl {

class Renderer3D : public PreviewRenderer {
public:
    static bool showImgNumber;
    // Label fonts of the panorama views: default-constructed until initializeFonts.
    static QFont qtext_font;
    static QFont qfat_font;
    static int fatFontLineSpacing; // of qfat_font; 10 until the fonts are set up
    static bool fontsInitialized;

    // Sets the two fonts up once; later calls change nothing. The argument is not used.
    static void initializeFonts(double = 0.0);

    VirtualCamera camera; // the spherical view's; turned by the panorama-view handler
    std::unique_ptr<ThumbnailRenderer> thumbnails; // the overview page, laid out for the window's canvas

    Renderer3D(PanoramaProject* project, MDIChildWin* window);

    void render(PanoramaBase* document, DisplayProps* props, QImage& image, const QRect& rect) override;
    // On the overview page: the thumbnails per row for the canvas, the cloud placement and
    // the scroll bars.
    void SizeUpdate(DisplayProps* props) override;

    // Degrees.
    void getView(double& pan, double& tilt, double& hfov, double& vfov) const;
    // Radians, as the view is turned.
    void viewTo(double panRadians, double tiltRadians);
    // The grid-alignment overlay; a change marks the help overlay's drawing stale.
    void blendOverlaps(bool on);
    bool overlapsBlended() const { return gridOverlay; }

private:
    double pan_[3] = {0, 0, 0}; // per view: 0 unused, 1 3-D, 2 2-D
    double tilt_[3] = {0, 0, 0};
    bool gridOverlay = false;
    int currentView() const;
};

} // namespace cbl
