// The tile pyramid of a web-viewer export, its side images and its JSON description.
#include "engine/render/tiles/tiled_export.h"
#include "engine/render/tiles/cube_faces.h"
#include "engine/render/tiles/tiles_internal.h"
#include "common/file_utils.h"
#include "common/path_utils.h"
#include "common/tile_file_names.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/line_providers.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/interpolation/image_scale.h"

#include <QDir>
#include <QJsonArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cwchar>
#include <limits>
#include <memory>
#include <new>

namespace cbl {

// Process-wide progress counters: exportTiledImage sets the total from the plan and zeroes
// cur_tiles, then its flat tile loop or writeTilesCubeface advances it. Two exports running at
// once would mix their counts.
uint32_t totaltiles = 0;
uint32_t cur_tiles = 0;

unsigned char* getPanoImgLine(void* image, int row)
{
    // The context is a PanoImage; its pixel rows belong to its tbaseImageData base.
    tbaseImageData* data = static_cast<PanoImage*>(image);
    return panoImgGetLine(data, row);
}

// Rows in memory need no release, but writeJpeg refuses a null unlock function, so this one does
// nothing.
void unlockPanoImgLine(void*, int) {}

// The image holds 8-bit RGBA, which callers rely on when they name that type to writeJpeg or copy
// four bytes per pixel. The caller owns it. Exceptions end here and become null, so the pointer
// has to be tested.
std::unique_ptr<VXRenderer::StreamImage> newTileImage(int width, int height)
{
    try {
        auto image = std::make_unique<VXRenderer::StreamImage>(width, height, tPixelType::pixRGBA8, 0);
        image->init();
        image->codingUnit = image->bytesPerPixel;
        VXRenderer::DiskStreamImgManager::registerImage(image.get());
        return image;
    } catch (...) {
        return nullptr;
    }
}

namespace {

using VXRenderer::DiskStreamImgManager;
using VXRenderer::StreamImage;

// Rounds up, so 1273 gives 637 and 1 stays 1: no level shrinks to nothing. It must round like (p +
// 1) / 2 in planExport, which keeps the level sizes in step with the tile size found there.
int ceilHalf(int v) { return v / 2 + (v % 2); }
int ceilDiv(int a, int b) { return a / b + (a % b != 0); }

QString toQ(const std::wstring& s) { return QString::fromStdWString(s); }

// A level image: the caller's source or one the export owns.
struct LevelImage {
    // Not owning by itself. kind must match what it points to, 0 for a PanoImage and 1 for a
    // StreamImage, since the accessors cast on kind alone.
    void* image = nullptr;
    int kind = 0;
    // Set when the export made the image, and image then points to the same object; empty for the
    // caller's source, which must not be freed here.
    std::unique_ptr<StreamImage> owned;

    int width() const
    {
        return kind == 0 ? static_cast<PanoImage*>(image)->width : static_cast<StreamImage*>(image)->width;
    }
    int height() const
    {
        return kind == 0 ? static_cast<PanoImage*>(image)->height : static_cast<StreamImage*>(image)->height;
    }
    tPixelType type() const
    {
        return kind == 0 ? static_cast<PanoImage*>(image)->pixelType : static_cast<StreamImage*>(image)->pixelType;
    }
    ttiledImageExport::GetLine getLine() const { return kind == 0 ? getPanoImgLine : getLineDSImage; }
    ttiledImageExport::UnlockLine unlockLine() const { return kind == 0 ? unlockPanoImgLine : unlockLineDS; }
};

// Fills target with the image rescaled; false when nothing could be read.
bool scaleInto(const LevelImage& from, StreamImage* target, tInterpolationMode mode)
{
    try {
        if (from.kind == 0)
            tImageScale::getScaledImage(static_cast<PanoImage*>(from.image), target, mode);
        else
            tImageScale::getScaledImage(static_cast<StreamImage*>(from.image), target, mode);
        return true;
    } catch (...) {
        return false;
    }
}

// The scaler reads 8- and 16-bit components as plain integers; other layouts are reduced to
// 8 bits first, row by row, into a stream image of the source's size.
std::unique_ptr<StreamImage> reducedCopy(const LevelImage& from)
{
    auto copy = newTileImage(from.width(), from.height());
    if (!copy)
        return nullptr;
    for (int y = 0; y < from.height(); ++y) {
        unsigned char* in = nullptr;
        try {
            in = from.getLine()(from.image, y);
        } catch (...) {
            return nullptr;
        }
        if (!in)
            return nullptr;
        unsigned char* out = nullptr;
        try {
            out = copy->getLine(y, false);
        } catch (...) {
            // The source row is already held at this point, so this exit has to give it back.
            from.unlockLine()(from.image, y);
            return nullptr;
        }
        if (out)
            ttiledImageExport::reduceRow(in, from.type(), from.width(), out);
        copy->unlockLine(y);
        from.unlockLine()(from.image, y);
        if (!out)
            return nullptr;
    }
    return copy;
}

// Lists the written tiles of each face in the level's object of the description.
void describeWrittenTiles(QJsonObject& description, int levelIndex, const CubeLevelTiles& written)
{
    // Qt's JSON values are copies, so each object is taken out, changed and put back, from the
    // face up to the description; without the last two steps the lists would be lost. A row reads
    // like "0110", one character per column with 1 for a written tile. A face skipped as uncovered
    // gets an empty array.
    QJsonArray bitmap = description.value("bitmap").toArray();
    QJsonObject level = bitmap.at(levelIndex).toObject();
    for (int f = 0; f < 6; ++f) {
        QJsonObject face = level.value(kCubeFaces[f].key).toObject();
        QJsonArray rows;
        for (const std::string& row : written.rows[f])
            rows.append(QString::fromStdString(row));
        face.insert("tiles", rows);
        level.insert(kCubeFaces[f].key, face);
    }
    bitmap.replace(levelIndex, level);
    description.insert("bitmap", bitmap);
}

} // namespace

void reportTileProgress(int done, int total)
{
    if (panoInterface.setProgress)
        panoInterface.setProgress(done, total);
}

// Both patterns must stand for the same padding, as one names the files and the other tells the
// viewer how to build those names. m is the larger of the first level's columns and rows, and the
// choice then holds for all levels: with 12 columns, row 3 and column 7 end in _03_07.jpg.
void ttiledImageExport::numberFormats(int m, const wchar_t*& fileSuffix, const wchar_t*& jsonSuffix)
{
    if (m < 11) {
        fileSuffix = L"_%d_%d.jpg";
        jsonSuffix = L"_%y_%x.jpg";
    } else if (m <= 100) {
        fileSuffix = L"_%02d_%02d.jpg";
        jsonSuffix = L"_%0y_%0x.jpg";
    } else if (m <= 9999) {
        fileSuffix = L"_%04d_%04d.jpg";
        jsonSuffix = L"_%000y_%000x.jpg";
    } else {
        fileSuffix = L"_%06d_%06d.jpg";
        jsonSuffix = L"_%00000y_%00000x.jpg";
    }
}

// Row comes before column, both counted from 1. Stem pano, level 2, face letter f, row 3 and
// column 7 with two-digit numbers give pano_t_2f_03_07.jpg; a flat layout passes null and gets no
// letter.
std::wstring TilePlan::tileName(int level, const wchar_t* faceLetter, int row, int column) const
{
    // Only numbers pass through the fixed suffix format.
    wchar_t numbers[64];
    std::swprintf(numbers, 64, fileSuffix, row, column);
    return stem + L"_t_" + std::to_wstring(level) + (faceLetter ? faceLetter : L"") + numbers;
}

QJsonObject TilePlan::description(int cylindrical) const
{
    QJsonObject image;
    image.insert("projection", layout == 1 ? "cubic" : layout == 2 ? "planar" : cylindrical ? "cylindrical"
                                                                                              : "shperical");
    image.insert("multilevel", levels.size() > 1);
    image.insert("baseindex", 1);
    image.insert("preview", QJsonObject{{"src", toQ(urlBase + sideName(L"_preview.jpg"))}});
    QJsonArray bitmap;
    for (size_t i = 0; i < levels.size(); ++i) {
        const TileLevel& l = levels[i];
        // Has to match tileName piece by piece: stem, _t_, the level counted from 1, then the face
        // letter and the number pattern. Changing one without the other would describe files that
        // do not exist.
        const std::wstring prefix = urlBase + stem + L"_t_" + std::to_wstring(i + 1);
        QJsonObject level;
        if (layout == 1) {
            level.insert("width", l.faceSize);
            level.insert("height", l.faceSize);
            level.insert("tilesize", l.tileSize);
            for (const CubeFace& f : kCubeFaces)
                level.insert(f.key, QJsonObject{{"src", toQ(prefix + f.letter + jsonSuffix)}});
        } else {
            level.insert("width", l.width);
            level.insert("height", l.height);
            level.insert("tilesize", l.tileSize);
            level.insert("src", toQ(prefix + jsonSuffix));
        }
        bitmap.append(level);
    }
    image.insert("bitmap", bitmap);
    return image;
}

// Works out the sizes, counts and names before any file is touched, so an export that cannot be
// made fails early. A false return can leave plan partly filled, so it must not be used then.
bool ttiledImageExport::planExport(TilePlan& plan, int layout, int width, int height, double panExtent,
                                   double tiltMin, double tiltMax, const wchar_t* folder, const wchar_t* urlPrefix,
                                   const wchar_t* baseName)
{
    // Each of these would divide by zero or make no image.
    if (width < 1 || height < 1 || !std::isfinite(panExtent) || panExtent <= 0 || !std::isfinite(tiltMin) ||
        !std::isfinite(tiltMax) || tiltMax <= tiltMin || !baseName)
        return false;
    plan = TilePlan();
    plan.layout = layout;
    // In this order, in double: tan(pi/4) is 0.9999999999999999 here, which the sizes rely on.
    const double f = width / (panExtent / 180 * M_PI);
    // A 90 degree face on a plane at distance f is 2 f wide. A width of 8000 over 360 degrees
    // gives f = 1273.24 and a faceSize of 2546, the fraction cut off.
    const double face = 2 * f / std::tan(M_PI / 4);
    // Negated so that a NaN would be refused along with a size too large for the int cast below; a
    // tiny panExtent can make f enormous.
    if (!(face < double(std::numeric_limits<int32_t>::max())))
        return false;
    plan.pixelsPerRadian = f;
    plan.faceSize = int(face);
    const bool cube = layout == 1;
    if (cube && plan.faceSize < 1)
        return false;

    int64_t s = cube ? plan.faceSize : std::min(width, height);
    int64_t l = cube ? plan.faceSize : std::max(width, height);
    int count = 1;
    // Halves until the shorter side is below 640 or the area is at most 409600 pixels, 640 x 640.
    // A cube face of 2546 goes to 1273 and then 637, three levels; one of 1280 stops at 640 with
    // two. An image already within a limit keeps one level.
    if (s >= 640 && s * l > 409600) {
        for (;;) {
            const int64_t p = s;
            s = (p + 1) / 2;
            ++count;
            if (p < 1279)
                break;
            l = (l + 1) / 2;
            if (s * l <= 409600)
                break;
        }
    }
    // One tile size serves all levels: the shorter side of the smallest level, but at least 480.
    // The last cube level is therefore one tile per face. A face of 2546 gets 637 pixel tiles, in
    // 4 x 4, 2 x 2 and 1 x 1.
    const int tileSize = int(std::max<int64_t>(480, s));
    int w = width, h = height, fs = plan.faceSize;
    uint64_t total = 0;
    for (int i = 0; i < count; ++i) {
        // Width and height stay those of the panorama even for a cube, because the level image has
        // this size; the face size is halved alongside.
        TileLevel level{tileSize, w, h, 0, 0, fs};
        if (cube) {
            level.columns = level.rows = ceilDiv(fs, tileSize);
        } else {
            level.columns = ceilDiv(w, tileSize);
            level.rows = ceilDiv(h, tileSize);
        }
        total += uint64_t(level.columns) * uint64_t(level.rows);
        plan.levels.push_back(level);
        w = ceilHalf(w);
        h = ceilHalf(h);
        fs = ceilHalf(fs);
    }
    if (cube)
        total *= 6;
    if (total > std::numeric_limits<uint32_t>::max())
        return false;
    plan.totalTiles = uint32_t(total);

    std::wstring base = folder ? folder : L"";
    if (!base.empty() && base.back() != L'/')
        base += L'/';
    // Folder out and base name pano give out/pano_tiles. urlBase below takes the caller's prefix
    // in place of the folder and ends in a slash, since file names are appended to it directly.
    plan.tileFolder = base + baseName + L"_tiles";
    plan.stem = changeFileType(removePath(baseName), L"");
    plan.urlBase = std::wstring(urlPrefix ? urlPrefix : L"") + baseName + L"_tiles/";
    numberFormats(std::max(plan.levels[0].columns, plan.levels[0].rows), plan.fileSuffix, plan.jsonSuffix);

    // The thumbnail is made from the first level under 2048 on its longer side, or from the last
    // level if none is that small. For 8000 x 4000 in three levels that is 2000 x 1000, and the
    // thumbnail becomes 1024 x 512.
    plan.thumbnailLevel = count - 1;
    for (int i = 0; i < count; ++i)
        if (std::max(plan.levels[i].width, plan.levels[i].height) < 2048) {
            plan.thumbnailLevel = i;
            break;
        }
    const TileLevel& t = plan.levels[plan.thumbnailLevel];
    if (t.width > t.height) {
        plan.thumbnailWidth = 1024;
        plan.thumbnailHeight = int(int64_t(t.height) * 1024 / t.width);
    } else {
        plan.thumbnailWidth = int(int64_t(t.width) * 1024 / t.height);
        plan.thumbnailHeight = 1024;
    }
    // A sliver of a panorama still gets a thumbnail of one pixel's width.
    plan.thumbnailWidth = std::max(1, plan.thumbnailWidth);
    plan.thumbnailHeight = std::max(1, plan.thumbnailHeight);
    return true;
}

// Returns 1 only when no step failed. The early returns leave node as it was; once the levels
// start, a failure sets the result to 0 but the description is stored all the same.
int ttiledImageExport::exportTiledImage(void* source, int sourceKind, const wchar_t* folder,
                                        const wchar_t* urlPrefix, const wchar_t* baseName, QJsonObject& node,
                                        int width, int height, int cylindrical, int layout, int quality,
                                        double panExtent, double tiltMin, double tiltMax, int spherical,
                                        void* colorTransform, int planetSize, int* rectWidths, int* rectHeights)
{
    if (!source || (sourceKind != 0 && sourceKind != 1))
        return 0;
    TilePlan plan;
    // Comes before the folder is made or cleaned, so arguments that give no plan cost no existing
    // files.
    if (!planExport(plan, layout, width, height, panExtent, tiltMin, tiltMax, folder, urlPrefix, baseName))
        return 0;
    LevelImage sourceImage;
    sourceImage.image = source;
    sourceImage.kind = sourceKind;
    if (!canReduce(sourceImage.type()) || sourceImage.width() < 1 || sourceImage.height() < 1)
        return 0;
    // Rendering sets an in-memory source's own interpolation mode; the document's panorama
    // gets its own back on every way out.
    struct ModeRestore {
        PanoImage* image;
        tInterpolationMode mode;
        ~ModeRestore()
        {
            if (image)
                image->mode = mode;
        }
    } modeRestore{sourceKind == 0 ? static_cast<PanoImage*>(source) : nullptr,
                  sourceKind == 0 ? static_cast<PanoImage*>(source)->mode : modeBilinear};

    // Absolute names from the tile folder: the process's current folder and locale stay as they are.
    const QString tileFolder = QDir::cleanPath(QDir::current().absoluteFilePath(toQ(plan.tileFolder)));
    if (!QDir().mkpath(tileFolder))
        return 0;
    const QString stemQ = toQ(plan.stem);
    {
        // Old tiles go first: a smaller export uses fewer names and would otherwise leave the rest
        // of the last one among its own. Files that isTileSetFileName does not match for this stem
        // are kept.
        QDir dir(tileFolder);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (isTileSetFileName(name, stemQ))
                tDeleteFileW((tileFolder + '/' + name).toStdWString().c_str());
    }
    const std::wstring tileDir = tileFolder.toStdWString();
    auto fullName = [&](const std::wstring& name) { return tileDir + L"/" + name; };

    totaltiles = plan.totalTiles;
    cur_tiles = 0;
    QJsonObject description = plan.description(cylindrical);
    const QJsonObject view = node.value("view").toObject();
    const double hfov = view.value("hfov").toDouble(0);
    int result = 1;

    // The scaler reads only 8- and 16-bit integer components.
    std::unique_ptr<StreamImage> reduced;
    const tPixelType sourceType = sourceImage.type();
    const bool sourceScalable = sourceType == tPixelType::pixRGBA8 || sourceType == tPixelType::pixRGBA16;
    const bool keepSource = sourceImage.width() == width && sourceImage.height() == height;
    if (!sourceScalable) { // every export scales at least its thumbnail
        reduced = reducedCopy(sourceImage);
        if (!reduced)
            return 0;
    }
    LevelImage scalingSource;
    scalingSource.image = reduced ? static_cast<void*>(reduced.get()) : source;
    scalingSource.kind = reduced ? 1 : sourceKind;

    // With no planet wanted the choice counts as made, so no level takes it.
    bool planetChosen = planetSize <= 0;
    bool rectChosen[3] = {false, false, false};
    bool thumbnailDone = false;
    LevelImage previous;
    const int count = int(plan.levels.size());
    for (int i = 0; i < count; ++i) {
        const TileLevel& level = plan.levels[i];
        const bool last = i == count - 1;
        LevelImage current;
        if (i == 0 && keepSource) {
            current.image = source; // tiled at its own type; the writer reduces each row
            current.kind = sourceKind;
        } else {
            current.owned = newTileImage(level.width, level.height);
            if (!current.owned || !scaleInto(i == 0 ? scalingSource : previous, current.owned.get(), modeBilinear)) {
                // There is nothing to tile here and nothing for the next level to start from, so
                // the levels end.
                result = 0;
                break;
            }
            current.image = current.owned.get();
            current.kind = 1;
        }

        bool planetHere = false;
        // Levels come largest first, so this takes the first one whose full turn is less than
        // three planet widths, with the last level as the fallback. A planet of 1000 from a 360
        // degree panorama 8000 wide passes over 8000 and 4000 and takes 2000.
        if (!planetChosen && (3.0 * planetSize > level.width * 360.0 / panExtent || last)) {
            planetHere = planetChosen = true;
        }
        bool rectHere[3] = {false, false, false};
        // Each view takes the first level where its field spans less than twice its width in
        // pixels. In a 360 degree panorama with hfov 90, a width of 600 passes over level width
        // 8000, where the field is 2000 pixels, and takes 4000, where it is 1000. Only the cube
        // layout uses these choices and the planet's.
        if (rectWidths)
            for (int k = 0; k < 3; ++k)
                if (!rectChosen[k] && rectWidths[k] > 0 &&
                    (last || hfov * level.width / 360.0 < 2.0 * rectWidths[k]))
                    rectHere[k] = rectChosen[k] = true;

        if (layout == 1) {
            CubeLevelJob job;
            job.plan = &plan;
            job.tileFolder = tileDir;
            job.level = i + 1;
            job.lastLevel = last;
            job.levelImage = current.image;
            job.levelKind = current.kind;
            job.quality = quality;
            job.colorTransform = colorTransform;
            job.panExtent = panExtent;
            job.tiltMin = tiltMin;
            job.tiltMax = tiltMax;
            job.spherical = spherical;
            job.planetSize = planetSize;
            job.planetHere = planetHere;
            for (int k = 0; k < 3; ++k)
                job.rectHere[k] = rectHere[k];
            job.rectWidths = rectWidths;
            job.rectHeights = rectHeights;
            job.viewHfov = hfov;
            job.viewPan = view.value("pan").toDouble(0);
            job.viewTilt = view.value("tilt").toDouble(0);
            CubeLevelTiles written;
            if (!writeCubeLevel(job, &written))
                result = 0;
            // A full panorama has every tile; a partial one says which it has.
            if (panExtent < 360 || tiltMax - tiltMin < 180)
                describeWrittenTiles(description, i, written);
        } else {
            const int w = current.width(), h = current.height();
            const int ts = level.tileSize;
            const int columns = ceilDiv(w, ts), rows = ceilDiv(h, ts);
            for (int r = 1; r <= rows; ++r) {
                const int top = (r - 1) * ts;
                for (int c = 1; c <= columns; ++c) {
                    const int left = (c - 1) * ts;
                    const std::wstring path = fullName(plan.tileName(i + 1, nullptr, r, c));
                    // left and top go in as offsets, so a tile is cut straight from the level
                    // image without a copy. The last column and row may be smaller: with 637 pixel
                    // tiles, a width of 1273 leaves 636 for the second.
                    if (!writeJpeg(path.c_str(), unsigned(std::min(ts, w - left)), unsigned(std::min(ts, h - top)),
                                   unsigned(quality), current.image, current.getLine(), current.unlockLine(),
                                   current.type(), left, top, colorTransform)) {
                        result = 0;
                        break; // the rest of this row
                    }
                    reportTileProgress(int(cur_tiles), int(totaltiles));
                    ++cur_tiles;
                }
            }
        }

        // The image object itself does not move, so the raw pointer stays good beside owned. The
        // thumbnail below reads previous because current no longer owns its image.
        previous = std::move(current); // frees the level before it

        if (!thumbnailDone && i == plan.thumbnailLevel) {
            thumbnailDone = true;
            auto thumb = newTileImage(plan.thumbnailWidth, plan.thumbnailHeight);
            LevelImage from;
            from.image = previous.image;
            from.kind = previous.kind;
            // A first level that is the source itself can have a type the scaler does not read;
            // the 8-bit copy has the same size and takes its place.
            if (from.image == source && !sourceScalable) {
                from.image = reduced.get();
                from.kind = 1;
            }
            if (!thumb || !scaleInto(from, thumb.get(), modeBicubicNormal)) {
                result = 0;
            } else {
                const unsigned tw = unsigned(thumb->width), th = unsigned(thumb->height);
                if (!writeJpeg(fullName(plan.sideName(L"_thumb.jpg")).c_str(), tw, th, unsigned(quality),
                               thumb.get(), getLineDSImage, unlockLineDS, tPixelType::pixRGBA8, 0, 0,
                               colorTransform))
                    result = 0;
                // Flat layouts use the same pixels for their preview; a cube gets its strip under
                // that name from writeCubeLevel.
                if (layout != 1) {
                    if (!writeJpeg(fullName(plan.sideName(L"_preview.jpg")).c_str(), tw, th, unsigned(quality),
                                   thumb.get(), getLineDSImage, unlockLineDS, tPixelType::pixRGBA8, 0, 0,
                                   colorTransform))
                        result = 0;
                    description.insert("preview",
                                       QJsonObject{{"src", toQ(plan.urlBase + plan.sideName(L"_preview.jpg"))}});
                }
            }
        }
    }

    // Faces outside a partial panorama and tiles after a failed one do not advance cur_tiles, so
    // the count may stop short; this call takes the progress to its end, after a failure too.
    reportTileProgress(100, 100);
    node.insert("image", description);
    return result;
}

} // namespace cbl
