#pragma once
// The image data of a web-viewer export: a pyramid of JPEG tiles (six cube faces per level or
// flat tiles cut from the panorama), preview and thumbnail, and the JSON description the viewer
// reads. Runs on the caller's thread; every large image is a disk-streamed image.
#include "common/pixel_types.h"
#include "engine/imaging/buffers/interpolation_mode.h"

#include <QJsonObject>
#include <cstdint>
#include <string>
#include <vector>

namespace cbl {

class PanoramaTransform;
namespace VXRenderer {
class StreamImage;
}

// Tile positions of the whole export and those done so far; only the exporting thread writes them.
extern uint32_t totaltiles;
extern uint32_t cur_tiles;

// Line provider pair over an in-memory cbl::PanoImage.
unsigned char* getPanoImgLine(void* image, int row);
void unlockPanoImgLine(void* image, int row);

struct TileLevel {
    int32_t tileSize = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t columns = 0;
    int32_t rows = 0;
    int32_t faceSize = 0;
};

// Everything an export settles before it writes a file: levels, names and description.
struct TilePlan {
    int layout = 0;
    int faceSize = 0;
    double pixelsPerRadian = 0;
    std::vector<TileLevel> levels; // level 1 first
    uint32_t totalTiles = 0;
    std::wstring tileFolder;   // folder + "/" + baseName + "_tiles", as given
    std::wstring stem;         // file-name part of baseName without a short ending
    std::wstring urlBase;      // urlPrefix + baseName + "_tiles/"
    const wchar_t* fileSuffix = L"_%d_%d.jpg"; // row and column, numbers only
    const wchar_t* jsonSuffix = L"_%y_%x.jpg";
    int thumbnailLevel = 0; // index into levels
    int thumbnailWidth = 0;
    int thumbnailHeight = 0;

    // Tile file name; the stem is joined as text, never used as a format.
    std::wstring tileName(int level, const wchar_t* faceLetter, int row, int column) const;
    std::wstring sideName(const wchar_t* suffix) const { return stem + suffix; }
    // The "image" description.
    QJsonObject description(int cylindrical) const;
};

// The tiles of one cube level that were written, per face in the order of the face table: one
// string per tile row, '1' for a written tile, '0' for one left out. The viewer asks only for
// these, so a partial panorama costs no failed request.
struct CubeLevelTiles {
    std::vector<std::string> rows[6];
};

// What the cube renderer needs for one level of a cube export.
struct CubeLevelJob {
    const TilePlan* plan = nullptr;
    std::wstring tileFolder; // absolute, ends without "/"
    int level = 0;           // from 1
    bool lastLevel = false;
    void* levelImage = nullptr;
    int levelKind = 0; // 0 cbl::PanoImage, 1 stream image
    int quality = 0;
    void* colorTransform = nullptr;
    double panExtent = 0, tiltMin = 0, tiltMax = 0;
    int spherical = 0;
    int planetSize = 0;
    bool planetHere = false;
    bool rectHere[3] = {false, false, false};
    const int* rectWidths = nullptr;
    const int* rectHeights = nullptr;
    double viewHfov = 0, viewPan = 0, viewTilt = 0;
};

class ttiledImageExport {
public:
    using GetLine = unsigned char* (*)(void* image, int row);
    using UnlockLine = void (*)(void* image, int row);

    // 1 when a source was given and every file was written, else 0.
    static int exportTiledImage(void* source, int sourceKind, const wchar_t* folder, const wchar_t* urlPrefix,
                                const wchar_t* baseName, QJsonObject& node, int width, int height, int cylindrical,
                                int layout, int quality, double panExtent, double tiltMin, double tiltMax,
                                int spherical, void* colorTransform, int planetSize, int* rectWidths,
                                int* rectHeights);

    // One baseline JPEG of width x height from the source rectangle at (xOffset, yOffset);
    // 1 written, 0 failed (nothing left in place of the file).
    static int writeJpeg(const wchar_t* path, unsigned width, unsigned height, unsigned quality, void* image,
                         GetLine getLine, UnlockLine unlockLine, tPixelType pixelType, int xOffset, int yOffset,
                         void* colorTransform);

    // The tiles of one cube face of one level. The view already looks along the face, at the
    // level's face size with its scale set. Tiles wholly outside a partial panorama are skipped;
    // a tile that cannot be made or written ends its row. False when any tile failed.
    static bool writeTilesCubeface(const TilePlan& plan, const std::wstring& tileFolder, int tileSize,
                                   PanoramaTransform* view, int quality, int level, const wchar_t* faceLetter,
                                   void* colorTransform, int faceType, double panExtent, double tiltMin,
                                   double tiltMax, std::vector<std::string>* written = nullptr);
    // One 200 x 200 face of the cube preview strip, from the view as it looks, into
    // faces[index]; null there when it could not be made. The mode is not used.
    static void createPreviewFace(PanoramaTransform* view, VXRenderer::StreamImage** faces, int index,
                                  tInterpolationMode mode);

    // Levels, names and description; false for sizes or extents no export can be made of.
    static bool planExport(TilePlan& plan, int layout, int width, int height, double panExtent, double tiltMin,
                           double tiltMax, const wchar_t* folder, const wchar_t* urlPrefix, const wchar_t* baseName);
    // The file-name and JSON suffixes for m, the larger of level 1's columns and rows.
    static void numberFormats(int m, const wchar_t*& fileSuffix, const wchar_t*& jsonSuffix);

    // Reduces one row of width pixels of type to 8-bit BGRA; false for a type without a rule.
    static bool reduceRow(const unsigned char* source, tPixelType type, int width, unsigned char* bgra);
    static bool canReduce(tPixelType type);

    // The faces of one cube level, at the last level also the preview strip, and the side
    // images chosen at this level; 1 when every file was written. written, when given, gets
    // the tiles of each face that are on disk.
    static int writeCubeLevel(const CubeLevelJob& job, CubeLevelTiles* written = nullptr);
};

} // namespace cbl
