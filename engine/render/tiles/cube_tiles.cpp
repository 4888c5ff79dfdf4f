// The tiles of one cube face, rendered a tile row at a time, and the faces of the cube preview strip.
#include "engine/render/panorama_transform.h"
#include "engine/imaging/stream/line_providers.h"
#include "engine/render/tiles/cube_faces.h"
#include "engine/render/tiles/tiled_export.h"
#include "engine/render/tiles/tiles_internal.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace cbl {

namespace {

constexpr double kDegToRadians = M_PI / 180;

// The wanted tiles of one face row are rendered together, one tile high and from the first to
// the last wanted tile wide: the projection works in stripes of 65 rows and 129 columns with a
// barrier after each stripe, so a single tile would keep at most five workers busy. Every pixel
// is mapped exactly on its own, so a tile's pixels are the same either way.
std::unique_ptr<VXRenderer::StreamImage> renderRowSpan(PanoramaTransform* view, int left, int top, int width,
                                                      int height)
{
    std::unique_ptr<VXRenderer::StreamImage> span = newTileImage(width, height);
    if (!span)
        return nullptr;
    bool rendered = false;
    try {
        rendered = view->renderInto(span.get(), {left, top, left + width, top + height}, -left, -top, view->width,
                                    view->height, modeBilinear, false);
    } catch (...) {
        rendered = false;
    }
    if (!rendered)
        return nullptr;
    return span;
}

} // namespace

bool ttiledImageExport::writeTilesCubeface(const TilePlan& plan, const std::wstring& tileFolder, int tileSize,
                                           PanoramaTransform* view, int quality, int level,
                                           const wchar_t* faceLetter, void* colorTransform, int faceType,
                                           double panExtent, double tiltMin, double tiltMax,
                                           std::vector<std::string>* written)
{
    if (!view || tileSize < 1)
        return false;
    const int W = view->width, H = view->height;
    const bool partial = panExtent < 360 || tiltMax - tiltMin < 180;
    const double P = panExtent * kDegToRadians, T = tiltMin * kDegToRadians, B = tiltMax * kDegToRadians;
    const int columns = (W + tileSize - 1) / tileSize, rows = (H + tileSize - 1) / tileSize;
    std::vector<char> wanted(size_t(std::max(0, columns)));
    if (written)
        written->assign(size_t(std::max(0, rows)), std::string(size_t(std::max(0, columns)), '0'));
    bool result = true;
    for (int r = 0; r < rows; ++r) {
        const double vT = double(r) * tileSize / H, vB = std::min(1.0, double(r + 1) * tileSize / H);
        const int tileHeight = std::min(tileSize, H - r * tileSize);
        // The tile test runs before anything of the row is rendered.
        int first = -1, last = -1;
        for (int c = 0; c < columns; ++c) {
            const double uL = double(c) * tileSize / W, uR = std::min(1.0, double(c + 1) * tileSize / W);
            const int tileWidth = std::min(tileSize, W - c * tileSize);
            wanted[size_t(c)] = (!partial || cubeTileInPanorama(faceType, uL, uR, vT, vB, P, T, B)) &&
                                tileWidth >= 1 && tileHeight >= 1;
            if (wanted[size_t(c)]) {
                first = first < 0 ? c : first;
                last = c;
            }
        }
        std::unique_ptr<VXRenderer::StreamImage> span;
        if (first >= 0)
            span = renderRowSpan(view, first * tileSize, r * tileSize, std::min(W, (last + 1) * tileSize) - first * tileSize,
                                 tileHeight);
        for (int c = 0; c < columns; ++c) {
            if (wanted[size_t(c)]) {
                const int tileWidth = std::min(tileSize, W - c * tileSize);
                const std::wstring path = tileFolder + L"/" + plan.tileName(level, faceLetter, r + 1, c + 1);
                if (!span || !writeJpeg(path.c_str(), unsigned(tileWidth), unsigned(tileHeight), unsigned(quality),
                                        span.get(), getLineDSImage, unlockLineDS, tPixelType::pixRGBA8,
                                        (c - first) * tileSize, 0, colorTransform)) {
                    result = false;
                    break; // the rest of this row
                }
                if (written)
                    (*written)[size_t(r)][size_t(c)] = '1';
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
