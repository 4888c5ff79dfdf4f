// One level of a cube export: its six faces, at the last level the preview strip, and the
// little planet and rectilinear views chosen at this level.
#include "engine/imaging/stream/line_providers.h"
#include "engine/render/panorama_transform.h"
#include "engine/render/tiles/cube_faces.h"
#include "engine/render/tiles/tiled_export.h"
#include "engine/render/tiles/tiles_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace cbl {

namespace {

using VXRenderer::StreamImage;

constexpr double kDegToRadians = M_PI / 180;

// A view over the level image; null when it cannot be made.
std::unique_ptr<PanoramaTransform> newView(const CubeLevelJob& job)
{
    // The job gives its extent in degrees and the section takes radians. Pan starts at 0, so a
    // partial panorama covers 0 to panExtent.
    _tFOVSection section;
    section.panMin = 0;
    section.panMax = job.panExtent * kDegToRadians;
    section.tiltMin = job.tiltMin * kDegToRadians;
    section.tiltMax = job.tiltMax * kDegToRadians;
    try {
        return std::make_unique<PanoramaTransform>(job.levelImage, job.levelKind, section,
                                                   job.spherical ? transSpherical : transCylindrical,
                                                   job.colorTransform, nullptr, nullptr);
    } catch (...) {
        return nullptr;
    }
}

// Turns the view; the field of view is clamped to its limits and the scale follows it.
void aim(PanoramaTransform& view, int width, int height, double tilt, double pan, double fov)
{
    view.width = width;
    view.height = height;
    view.camera.pitch = tilt;
    view.camera.yaw = pan;
    view.camera.roll = 0;
    view.camera.fov = std::clamp(fov, view.camera.fovMin, view.camera.fovMax);
    // Level image pixels per output pixel at the centre of the view, so width and the clamped fov
    // must be set first. With 1273.24 pixels per radian, a 90 degree face of 2546 pixels gives
    // 1273.24 / 1273, about 1; a 200 pixel preview face gives about 12.7.
    view.viewPixelScale = std::tan(view.camera.fov * kDegToRadians / 2) * view.pixelsPerRadian / (width / 2);
}

bool writeSideImage(const CubeLevelJob& job, const std::wstring& name, StreamImage* image)
{
    const std::wstring path = job.tileFolder + L"/" + job.plan->sideName(name.c_str());
    return ttiledImageExport::writeJpeg(path.c_str(), unsigned(image->width), unsigned(image->height),
                                        unsigned(job.quality), image, getLineDSImage, unlockLineDS,
                                        tPixelType::pixRGBA8, 0, 0, job.colorTransform) != 0;
}

// Renders the view at its size and writes it; false when either failed.
bool renderSideImage(const CubeLevelJob& job, PanoramaTransform& view, const std::wstring& name)
{
    // The size comes from the view, so aim must have run before this.
    std::unique_ptr<StreamImage> image = newTileImage(view.width, view.height);
    if (!image)
        return false;
    bool rendered = false;
    try {
        rendered = view.renderInto(image.get(), {0, 0, view.width, view.height}, 0, 0, view.width, view.height,
                                   modeBilinear, false);
    } catch (...) {
        rendered = false;
    }
    return rendered && writeSideImage(job, name, image.get());
}

// The six 200 x 200 faces side by side in their type order: left, front, right, back, up, down.
bool writePreviewStrip(const CubeLevelJob& job, StreamImage* const* faces)
{
    std::unique_ptr<StreamImage> strip = newTileImage(1200, 200);
    if (!strip)
        return false;
    bool complete = true;
    for (int y = 0; y < 200; ++y) {
        uint8_t* out = strip->getLine(y, false);
        if (!out) {
            complete = false;
            break;
        }
        for (int i = 0; i < 6; ++i) {
            // Each face takes 800 bytes of the row; slot 2, the right face, starts at byte 1600.
            uint8_t* target = out + size_t(i) * 200 * 4;
            const uint8_t* in = faces[i] ? faces[i]->getLine(y, true) : nullptr;
            if (in)
                std::memcpy(target, in, 200 * 4);
            else
                std::memset(target, 255, 200 * 4); // a face that could not be made stays white
            if (faces[i])
                faces[i]->unlockLine(y);
            if (!in)
                complete = false;
        }
        strip->unlockLine(y);
    }
    // The write stands first in the && so that a strip with white faces still reaches the disk,
    // while the result tells the caller it is incomplete.
    return writeSideImage(job, L"_preview.jpg", strip.get()) && complete;
}

} // namespace

// Failures are gathered rather than ending the level: a face, strip or side view that fails sets
// the result to 0 and the rest is still tried. Only a missing first view returns at once.
int ttiledImageExport::writeCubeLevel(const CubeLevelJob& job, CubeLevelTiles* written)
{
    // job.level counts from 1, as in the tile names.
    const TileLevel& level = job.plan->levels[size_t(job.level - 1)];
    int result = 1;
    {
        // One view serves all six faces and is aimed anew for each; the block frees it before the
        // side views build their own.
        std::unique_ptr<PanoramaTransform> view = newView(job);
        if (!view)
            return 0;
        std::unique_ptr<StreamImage> faces[6];
        for (int f = 0; f < 6; ++f) {
            // Two numberings meet here: f is the order of writing and indexes written->rows, while
            // face.type is the preview slot. The back face is entry 1 but goes to faces[3].
            const CubeFace& face = kCubeFaces[f];
            std::vector<std::string>* faceTiles = written ? &written->rows[f] : nullptr;
            if (faceTiles)
                faceTiles->clear(); // a face without tiles lists none
            if (cubeFaceCovered(face.type, job.panExtent, job.tiltMin, job.tiltMax)) {
                aim(*view, level.faceSize, level.faceSize, face.viewTilt, face.viewPan, 90);
                if (!writeTilesCubeface(*job.plan, job.tileFolder, level.tileSize, view.get(), job.quality,
                                        job.level, face.letter, job.colorTransform, face.type, job.panExtent,
                                        job.tiltMin, job.tiltMax, faceTiles))
                    result = 0;
            }
            if (job.lastLevel) {
                // Done for uncovered faces too, since the strip has a slot for each of the six.
                // The view loses its tile size here, and the next face aims it again.
                aim(*view, 200, 200, face.viewTilt, face.viewPan, 90);
                StreamImage* made[6] = {};
                createPreviewFace(view.get(), made, face.type, modeBilinear);
                // createPreviewFace hands over ownership through the raw pointer, null on failure,
                // and the slot takes it.
                faces[face.type].reset(made[face.type]);
            }
        }
        if (job.lastLevel) {
            StreamImage* strip[6];
            for (int i = 0; i < 6; ++i)
                strip[i] = faces[i].get();
            if (!writePreviewStrip(job, strip))
                result = 0;
        }
    }

    if (job.planetHere) {
        // The projection kind and zoom set below stay on a view, so this one is not shared with
        // the rectilinear images.
        std::unique_ptr<PanoramaTransform> view = newView(job);
        bool ok = view != nullptr;
        if (ok) {
            view->viewKind = transLittlePlanet;
            aim(*view, job.planetSize, job.planetSize, -90, 0, 45);
            view->zoom = 18;
            ok = renderSideImage(job, *view, L"_planet.jpg");
        }
        if (!ok)
            result = 0;
    }

    static const wchar_t* const kRectNames[3] = {L"_rect.jpg", L"_rect2.jpg", L"_rect3.jpg"};
    for (int k = 0; k < 3; ++k) {
        if (!job.rectHere[k] || !job.rectWidths || !job.rectHeights || job.rectWidths[k] <= 0 ||
            job.rectHeights[k] <= 0)
            continue;
        std::unique_ptr<PanoramaTransform> view = newView(job);
        bool ok = view != nullptr;
        if (ok) {
            view->viewKind = transRectilinear;
            // The node is outside input: a value that is no number reads as 0.
            const auto number = [](double v) { return std::isfinite(v) ? v : 0.0; };
            const double pan = std::clamp(number(job.viewPan), 0.0, 360.0);
            const double t = number(job.viewTilt);
            // The sign is turned and the limits with it: 30 becomes -30, 100 becomes -90 and -100
            // becomes 90.
            const double tilt = t > 90 ? -90 : t < -90 ? 90 : -t;
            // hfov needs no clamp here: aim brings it into the view's range, including the 0 that
            // stands for a missing value.
            aim(*view, job.rectWidths[k], job.rectHeights[k], tilt, pan, number(job.viewHfov));
            ok = renderSideImage(job, *view, kRectNames[k]);
        }
        if (!ok)
            result = 0;
    }
    return result;
}

} // namespace cbl
