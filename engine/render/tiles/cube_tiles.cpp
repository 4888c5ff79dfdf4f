// The tiles of one cube face, rendered one at a time, and the faces of the cube preview strip.
#include "engine/render/panorama_transform.h"
#include "engine/imaging/stream/line_providers.h"
#include "engine/render/tiles/cube_faces.h"
#include "engine/render/tiles/tiled_export.h"
#include "engine/render/tiles/tiles_internal.h"

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

constexpr double kDegToRadians = M_PI / 180;

// Renders the tile at column c, row r of the view's face and writes it; false when the tile
// image could not be made, the source not sampled or the file not written. Every object of
// the tile is gone when this returns.
bool writeOneTile(PanoramaTransform* view, const std::wstring& path, int c, int r, int tileSize, int tileWidth,
                  int tileHeight, int quality, void* colorTransform)
{
    std::unique_ptr<VXRenderer::StreamImage> tile = newTileImage(tileWidth, tileHeight);
    if (!tile)
        return false;
    const int left = c * tileSize, top = r * tileSize;
    bool rendered = false;
    try {
        rendered = view->renderInto(tile.get(), {left, top, left + tileWidth, top + tileHeight}, -left, -top,
                                    view->width, view->height, modeBilinear, false);
    } catch (...) {
        rendered = false;
    }
    if (!rendered)
        return false;
    return ttiledImageExport::writeJpeg(path.c_str(), unsigned(tileWidth), unsigned(tileHeight), unsigned(quality),
                                        tile.get(), getLineDSImage, unlockLineDS, tPixelType::pixRGBA8, 0, 0,
                                        colorTransform) != 0;
}

} // namespace

bool ttiledImageExport::writeTilesCubeface(const TilePlan& plan, const std::wstring& tileFolder, int tileSize,
                                           PanoramaTransform* view, int quality, int level,
                                           const wchar_t* faceLetter, void* colorTransform, int faceType,
                                           double panExtent, double tiltMin, double tiltMax)
{
    if (!view || tileSize < 1)
        return false;
    const int W = view->width, H = view->height;
    const bool partial = panExtent < 360 || tiltMax - tiltMin < 180;
    const double P = panExtent * kDegToRadians, T = tiltMin * kDegToRadians, B = tiltMax * kDegToRadians;
    const int columns = (W + tileSize - 1) / tileSize, rows = (H + tileSize - 1) / tileSize;
    bool result = true;
    for (int r = 0; r < rows; ++r) {
        const double vT = double(r) * tileSize / H, vB = std::min(1.0, double(r + 1) * tileSize / H);
        for (int c = 0; c < columns; ++c) {
            const double uL = double(c) * tileSize / W, uR = std::min(1.0, double(c + 1) * tileSize / W);
            const int tileWidth = std::min(tileSize, W - c * tileSize);
            const int tileHeight = std::min(tileSize, H - r * tileSize);
            const bool wanted = (!partial || cubeTileInPanorama(faceType, uL, uR, vT, vB, P, T, B)) &&
                                tileWidth >= 1 && tileHeight >= 1;
            if (wanted) {
                const std::wstring path = tileFolder + L"/" + plan.tileName(level, faceLetter, r + 1, c + 1);
                if (!writeOneTile(view, path, c, r, tileSize, tileWidth, tileHeight, quality, colorTransform)) {
                    result = false;
                    break; // the rest of this row
                }
            }
            reportTileProgress(int(cur_tiles), int(totaltiles));
            ++cur_tiles;
        }
    }
    return result;
}

void ttiledImageExport::createPreviewFace(PanoramaTransform* view, VXRenderer::StreamImage** faces, int index,
                                          tInterpolationMode)
{
    faces[index] = nullptr;
    if (!view)
        return;
    view->width = view->height = 200;
    view->viewPixelScale = std::tan(view->camera.fov * kDegToRadians / 2) * view->pixelsPerRadian / 100;
    // Rendered straight at the face's size, so the face needs no copy of its own.
    std::unique_ptr<VXRenderer::StreamImage> face = newTileImage(200, 200);
    if (!face)
        return;
    bool rendered = false;
    try {
        rendered = view->renderInto(face.get(), {0, 0, 200, 200}, 0, 0, 200, 200, modeBilinear, false);
    } catch (...) {
        rendered = false;
    }
    if (rendered)
        faces[index] = face.release();
}

} // namespace cbl
