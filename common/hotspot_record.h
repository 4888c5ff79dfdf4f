#pragma once
// One hotspot of a panorama. The viewer export library reads these records in place, so the
// program and the library are built against this one declaration; it names the engine's
// image types only as pointers.
#include "common/polygon.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cbl {

class InputImage;
class PanoImage;

enum tHotspotType : int32_t {
    hsArrowUp = 0,
    hsArrowRight = 1,
    hsArrowDown = 2,
    hsArrowLeft = 3,
    hsCircle = 4,
    hsPolygon = 5,
    hsBitmap = 6,
    hsLensFlare0 = 7,
    hsLensFlare1 = 8,
    hsLensFlare2 = 9,
    hsLensFlare3 = 10,
    hsLensFlare4 = 11,
    hsLensFlare5 = 12,
    hsLensFlare6 = 13,
    hsAnimation = 14,
};

// Types 0 to 5 are outlines: they have points, no pixels.
inline bool isOutlineHotspot(int32_t type) { return type >= hsArrowUp && type <= hsPolygon; }
inline bool isBitmapHotspot(int32_t type) { return type == hsBitmap || type == hsAnimation; }

class hotSpotv3 {
public:
    std::string tooltip;    // UTF-8, like every text below
    std::string url;        // opened by a click when action is 0
    std::string target;     // browser window or frame of the link
    std::string legacyText; // only in old projects; copied, never written
    std::string infoText;   // shown by a click when action is 1
    std::string spareText;
    tHotspotType type = hsArrowUp;
    // Fractions of the panorama's width and height: the centre of a bitmap, flare or
    // animation, the top-left corner of an outline's bounding box.
    double x = 0.0;
    double y = 0.0;
    double w = 0.0;
    double h = 0.0;
    int32_t color = 0; // 0x00RRGGBB fill of an outline
    int32_t bitmapMode = 0; // 0 floating, 1 embedded in the panorama surface
    float embeddedWidth = 0.0f; // share of the panorama's horizontal extent (degrees)
    float rotation = 0.0f;      // degrees, embedded bitmaps
    int32_t action = 0;
    int32_t transparency = 0;      // percent
    int32_t hoverTransparency = 0; // percent
    bool drawing = false;
    tPolygon* points = nullptr; // owned; outlines only
    int32_t borderColor = 0;
    int32_t blendFx = 0; // bit 0 fade, bit 1 zoom in
    tHotspotType origType = hsArrowUp;
    std::wstring file; // path, or a built-in resource path beginning with ':'
    InputImage* image = nullptr; // owned; for an animation it shows one of frames
    InputImage* sheet = nullptr; // owned; an animation's whole sprite sheet
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    int32_t frameCount = 0; // 0: not animated
    int32_t iterations = 0; // 0: endless
    int32_t startFrame = 0;
    double duration = 0.0; // seconds per cycle
    double delay = 0.0;    // seconds before the first cycle
    bool mouseOverOnly = false;
    std::vector<PanoImage*> frames; // owned
    int32_t currentFrame = 0;       // counted from startFrame
    double frameTime = 0.0;
    double delayLeft = 0.0;
    double elapsed = 0.0;
    int32_t loopsDone = 0;

    hotSpotv3() = default;
    // Releases only the texts and the frame list's storage: the list that owns a hotspot
    // releases the outline, the image records and the frames first.
    ~hotSpotv3() = default;
    hotSpotv3(const hotSpotv3&) = delete;
    hotSpotv3& operator=(const hotSpotv3&) = delete;

    // Index into frames of frame k counted from startFrame; never negative, even for a
    // startFrame read from a damaged project. -1 without frames.
    int frameIndex(int k) const
    {
        if (frameCount <= 0)
            return -1;
        const int64_t n = frameCount;
        const int64_t i = (static_cast<int64_t>(startFrame) + k) % n;
        return static_cast<int>(i < 0 ? i + n : i);
    }
};

} // namespace cbl
