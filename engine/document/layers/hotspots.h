#pragma once
// A document's hotspots: the owning list with its selection, the creation of bitmaps, lens
// flares and sprite-sheet animations, copies and replacement, and the geometry the views
// place, move and pick hotspots with.
#include "common/geometry_types.h"
#include "common/hotspot_record.h"
#include "common/trect.h"
#include "engine/document/input_image.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace cbl {

// Frame layout and timing of a built-in sprite sheet.
struct spriteSheetProperties {
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    int32_t startFrame = 0;
    int32_t frameCount = 0;
    int32_t iterations = 0;
    double duration = 0.0; // seconds per cycle
    double delay = 0.0;
};

struct _trectd {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// An outline in the unit square.
using tOutlinePoints = std::vector<std::pair<double, double>>;

class Hotspots {
public:
    // The view's zoom step from its display properties (0 none, above 0 zoomed out by
    // zoom + 1, below 0 enlarged by 1 - zoom) and the window its scroll bars belong to.
    using ZoomStepHook = int (*)(void* displayProps, void** window);
    // 0 when the image lies under window position (x, y); imageX, imageY get the picture
    // position. The 2-D view's image hit test, set by the views.
    using ImageHitHook = int (*)(InputImage* image, tTransformType transform, void* displayProps, int x, int y,
                                 double* imageX, double* imageY, int viewWidth, int viewHeight,
                                 _tFOVSection* section);

    hotSpotv3* selected = nullptr; // not owned
    int64_t animClock = -1;        // milliseconds of the last animation step; -1 not started
    std::vector<hotSpotv3*> list;  // owned, in drawing order

    static tOutlinePoints ArrowUpPoly, ArrowDownPoly, ArrowRightPoly, ArrowLeftPoly, CirclePoly;
    static std::map<std::wstring, spriteSheetProperties> animProperties;
    // Null hooks make embedded hotspots unhittable (headless runs).
    static ZoomStepHook zoomStepHook;
    static ImageHitHook imageHitHook;

    Hotspots() = default;
    // Deep copy of other's hotspots in order; no selection.
    explicit Hotspots(Hotspots* other);
    ~Hotspots();
    Hotspots(const Hotspots&) = delete;
    Hotspots& operator=(const Hotspots&) = delete;

    // Fills animProperties when empty and sets the outlines; the document constructor calls it.
    static void initTables();
    // The unit-square outline of types 0 to 4, null for the others.
    static const tOutlinePoints* outlineOf(tHotspotType type);
    // Gives an outline hotspot of types 0 to 4 its table points (x + px w, y + py h).
    static void setOutlinePoints(hotSpotv3* hs);

    int addHotspot(hotSpotv3* hs);
    void clear();
    // A new hotspot that belongs to no list yet, or null (reported as the failure needs).
    static hotSpotv3* createHotspot(double x, double y, double w, double h, tHotspotType type, int color,
                                    int borderColor, int blendFx, const std::wstring& file);
    // A built-in image in the document's 8-bit layout, or null.
    static PanoImage* loadPanoImageFromResource(const wchar_t* path);
    static void initSpriteSheet(hotSpotv3* hs);
    // A new hotspot of another type or file in hs's place; its index, or -1 with hs unchanged.
    int replace(hotSpotv3* hs, tHotspotType type, const std::wstring& file);
    // Deletes hs and what it owns; the caller removes or overwrites its pointer in the list.
    void deleteHS(hotSpotv3* hs);

    // Geometry (W, H: the document's size in pixels; s: window pixels per document pixel).
    static void getRect(int W, int H, hotSpotv3* hs, _trect& r, double s);
    static void getDRect(hotSpotv3* hs, _trectd* r);
    static void deltaMove(int dx, int dy, int W, int H, hotSpotv3* hs);
    hotSpotv3* getHotspotAt(_tFOVSection* section, tTransformType transform, void* displayProps, int x, int y, int W,
                            int H, int viewWidth, int viewHeight, double s, double* outX, double* outY);
    static void getOrientation3D(InputImage* image, tInputSize size, hotSpotv3* hs, _tFOVSection* section,
                                 tTransformType transform, tpoint panoSize);

private:
    static void destroy(hotSpotv3* hs);
};

// The 64 x 64 lens-flare star, red, green, blue, alpha per pixel, rows from the top.
struct _FlareStarImage {
    uint32_t width;
    uint32_t height;
    uint32_t bytes_per_pixel;
    unsigned char pixel_data[64 * 64 * 4];
};
extern const _FlareStarImage g_image;

} // namespace cbl
