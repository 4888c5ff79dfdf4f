// Playing the animated hotspots while the hotspot panel is shown.
#include "app/toolbox/toolbox_hotspots.h"

#include "app/shell/docwindow/mdi_child_win.h"
#include "app/toolbox/hotspot_panel_calls.h"
#include "app/views/display_props.h"
#include "engine/document/input_image.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_project.h"

#include <QElapsedTimer>

#include <cmath>

namespace {

// A frame count or frame time read from a project may be unusable; such hotspots stand still.
bool playable(const cbl::hotSpotv3& a)
{
    // The frameTime tests guard the division in step(), and a positive frameCount guards its
    // modulo. The image is needed because the current frame is hung into it.
    return a.frameCount > 0 && a.frameTime > 0.0 && std::isfinite(a.frameTime) && !a.frames.empty() && a.image;
}

// One hotspot's step; true when its frame changed.
bool step(cbl::hotSpotv3& a, bool hovered, double dt)
{
    const bool mouseOver = a.mouseOverOnly;
    // An iterations value of 0 means endless play. Hover-only animations ignore the limit, and
    // their loops are not counted either.
    if (a.iterations > 0 && a.loopsDone >= a.iterations && !mouseOver)
        return false;
    // A hover-only animation at rest waits on frame 0 for the pointer. If the pointer leaves
    // midway, it plays on to the end of the loop.
    if (mouseOver && !hovered && a.currentFrame == 0)
        return false;
    bool changed = false;
    // The tick that uses up the delay does not count towards the first frame: 0.05 s at 0.04 s per
    // tick goes to 0.01, then to -0.03, and the third tick starts playing.
    if (a.delayLeft >= 0.0 && !mouseOver) {
        a.delayLeft -= dt;
    } else {
        a.elapsed += dt;
        if (a.elapsed >= a.frameTime) {
            // A late tick may skip frames: 0.25 s elapsed at 0.1 s per frame advances 2 frames and
            // keeps 0.05 s for the next tick.
            const double frames = std::floor(a.elapsed / a.frameTime);
            const int64_t n = a.frameCount, c = a.currentFrame;
            // Bounded so that a clock jump of years cannot overflow the frame arithmetic.
            const int64_t k = frames < 1e9 ? int64_t(frames) : int64_t(1e9);
            if (c + k < n) {
                a.currentFrame = int(c + k);
                a.elapsed -= double(k) * a.frameTime;
            } else {
                if (!mouseOver)
                    ++a.loopsDone;
                const bool limitReached = a.iterations > 0 && !mouseOver && a.loopsDone >= a.iterations;
                // At the end of a loop the animation returns to frame 0 when its limit is reached,
                // when the pointer is on an ordinary one, or when a hover-only one had left frame
                // 0. Otherwise it wraps: with 10 frames, frame 9 plus 3 gives 12 % 10 = 2.
                const bool rest = limitReached || (hovered && (!mouseOver || c > 0)) || (!hovered && mouseOver && c > 0);
                if (rest) {
                    a.currentFrame = 0;
                } else {
                    a.currentFrame = int((c + k) % n);
                    a.elapsed -= double(k) * a.frameTime;
                }
            }
            changed = true;
        }
    }
    // Runs during the delay too, so the image shows the current frame from the start. An index
    // outside the loaded frames leaves the previous picture in place.
    const int shown = a.frameIndex(a.currentFrame);
    if (shown >= 0 && size_t(shown) < a.frames.size())
        a.image->fullImage = a.frames[size_t(shown)];
    return changed;
}

} // namespace

bool ToolboxHotspots::animate(cbl::Hotspots& list, const cbl::hotSpotv3* hovered, int64_t now)
{
    // A negative animClock means no tick has run yet. The first call only notes the time, and an
    // empty list keeps the clock current, so a hotspot added later does not start with a huge
    // step.
    if (list.animClock < 0 || list.list.empty()) {
        list.animClock = now;
        return false;
    }
    const double dt = double(now - list.animClock) * 0.001;
    bool changed = false;
    // The |= evaluates step() for every playable hotspot; a short-circuiting || would freeze those
    // after the first that changed.
    for (cbl::hotSpotv3* a : list.list)
        if (a->type == cbl::hsAnimation && playable(*a))
            changed |= step(*a, a == hovered, dt);
    list.animClock = now;
    return changed;
}

void ToolboxHotspots::animationTimerTimer()
{
    // Monotonic: a wall clock set back would stop every animation.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    MDIChildWin* window = cbl::hotspotPanel::documentWindow();
    cbl::Hotspots* list = window ? window->project->document->hotspots : nullptr;
    if (!list)
        return;
    const cbl::hotSpotv3* hovered = window->displayProps ? window->displayProps->hoverHotspot : nullptr;
    // The repaint is skipped while no frame changes, which is the usual case at a 40 ms tick with
    // slower animations.
    if (animate(*list, hovered, clock.elapsed()))
        cbl::hotspotPanel::repaintDocument(window);
}
