/*
 * Creates, copies, replaces and frees hotspots together with the pixels, sprite frames and outline
 * polygons they own. A new hotspot gets its pixels from a built-in resource, an image file or the
 * flare star, and a known sprite sheet is then cut into frames. From that point the frames own the
 * pixels, and the hotspot's image is only a record showing one of them, so freeing has to detach
 * it first. The outline and animation tables are static and shared by all lists, and initTables
 * has to fill them before outlines are set or built-in animations are created.
 */
#include "engine/document/layers/hotspots.h"

#include "common/string_utils.h"
#include "engine/document/layers/picture_load.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/host/user_feedback.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

// Resources live in a static library; its initialiser must be named from the global scope.
static void initBuiltInResources()
{
    // call_once makes repeated and concurrent calls harmless; a second caller waits until the
    // first registration is done.
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(vexora); });
}

namespace cbl {

tOutlinePoints Hotspots::ArrowUpPoly, Hotspots::ArrowDownPoly, Hotspots::ArrowRightPoly, Hotspots::ArrowLeftPoly,
    Hotspots::CirclePoly;
std::map<std::wstring, spriteSheetProperties> Hotspots::animProperties;
Hotspots::ZoomStepHook Hotspots::zoomStepHook = nullptr;
Hotspots::ImageHitHook Hotspots::imageHitHook = nullptr;

namespace {

// Applies to image files only; built-in resources are loaded without this check.
constexpr int kMaxHotspotSide = 1024;
// Leaves room for the terminator in a buffer of 1024 characters, the size offered to the file name
// callback.
constexpr size_t kMaxNameChars = 1023;

// A record of the defaults of a new input image around pixels (none when null).
InputImage* recordAround(PanoImage* pixels)
{
    auto* record = new InputImage();
    record->fullImage = pixels;
    return record;
}

void showTooLarge()
{
    const std::wstring format =
        QCoreApplication::translate("Hotspots",
                                    "Hotspot-Bitmaps dürfen nur eine maximale Breite oder Höhe von %d Pixel aufweisen!")
            .toStdWString();
    wchar_t text[1024] = {};
    locale_swprintf(text, 1024, format.c_str(), kMaxHotspotSide);
    showErrorBox(QString::fromWCharArray(text), QCoreApplication::translate("Hotspots", "Fehler"));
}

// Pixels of an image file for a bitmap or sprite sheet; null after the message the failure needs.
PanoImage* loadHotspotFile(const std::wstring& name)
{
    ImageReader reader;
    if (!probePicture(name, reader))
        return nullptr;
    // The size is checked before readPicturePixels, so an oversized picture is turned down before
    // its pixels are requested. Exactly 1024 is still accepted.
    if (reader.options.width > kMaxHotspotSide || reader.options.height > kMaxHotspotSide) {
        showTooLarge();
        return nullptr;
    }
    return readPicturePixels(reader);
}

// Converts the star from red, green, blue, alpha to the document's order of blue, green, red and
// inverted alpha, where 0 is opaque. An opaque stroke pixel 255, 170, 40, 255 becomes 40, 170,
// 255, 0. The caller owns the result.
PanoImage* flareStar()
{
    auto* image = new PanoImage(static_cast<int>(g_image.width), static_cast<int>(g_image.height), tPixelType::pixRGBA8);
    const unsigned char* src = g_image.pixel_data;
    for (int y = 0; y < image->height; ++y) {
        unsigned char* d = image->rows[y];
        for (int x = 0; x < image->width; ++x, src += 4, d += 4) {
            d[0] = src[2];
            d[1] = src[1];
            d[2] = src[0];
            d[3] = static_cast<unsigned char>(255 - src[3]);
        }
    }
    return image;
}

// Frees the frames and the record showing one of them; the sheet stays.
void releaseFrames(hotSpotv3* hs)
{
    // Without this the record and the loop below would both lay claim to the same frame. When
    // there are no frames, the record keeps its own pixels and goes with them.
    if (hs->image && !hs->frames.empty())
        hs->image->fullImage = nullptr; // it belongs to frames
    delete hs->image;
    hs->image = nullptr;
    for (PanoImage* f : hs->frames)
        delete f;
    hs->frames.clear();
}

void copyTexts(const hotSpotv3* from, hotSpotv3* to)
{
    to->tooltip = from->tooltip;
    to->url = from->url;
    to->target = from->target;
    to->legacyText = from->legacyText;
    to->infoText = from->infoText;
    to->spareText = from->spareText;
}

tOutlinePoints arrow(std::initializer_list<std::pair<double, double>> points) { return tOutlinePoints(points); }

} // namespace

// The outlines are rebuilt on each call, the animation table only while it is empty, so repeated
// calls do no harm. In the unit square y grows downwards: the up arrow has its tip at (0.5, 0).
void Hotspots::initTables()
{
    ArrowUpPoly = arrow({{0, 1}, {0.25, 0.5}, {0, 0.5}, {0.5, 0}, {1, 0.5}, {0.75, 0.5}, {1, 1}});
    ArrowDownPoly = arrow({{0, 0}, {0.25, 0.5}, {0, 0.5}, {0.5, 1}, {1, 0.5}, {0.75, 0.5}, {1, 0}});
    ArrowRightPoly = arrow({{0, 0}, {0.5, 0.25}, {0.5, 0}, {1, 0.5}, {0.5, 1}, {0.5, 0.75}, {0, 1}});
    ArrowLeftPoly = arrow({{1, 0}, {0.5, 0.25}, {0.5, 0}, {0, 0.5}, {0.5, 1}, {0.5, 0.75}, {1, 1}});
    CirclePoly.clear();
    // The points lie 5.625 degrees apart and the first is not repeated at the end. i = 16 gives
    // (0.5, 1), the lowest point.
    for (int i = 0; i < 64; ++i) {
        const double a = 2.0 * kPi * i / 64.0;
        CirclePoly.emplace_back(0.5 + 0.5 * std::cos(a), 0.5 + 0.5 * std::sin(a));
    }
    if (!animProperties.empty())
        return;
    struct Row {
        const wchar_t* path;
        int w, h, start, count;
        double cycle;
    };
    // The paths are lookup keys, so createHotspot finds a row only for exactly the same string. A
    // 2x sheet doubles the cell size and keeps the timing; 23 frames in 0.92 seconds make 0.04
    // seconds each.
    static const Row rows[] = {
        {L":/anims/BMPS/animations/1x/circles.png", 64, 64, 0, 23, 0.92},
        {L":/anims/BMPS/animations/2x/circles_2x.png", 128, 128, 0, 23, 0.92},
        {L":/anims/BMPS/animations/1x/rings.png", 64, 64, 9, 32, 1.28},
        {L":/anims/BMPS/animations/2x/rings_2x.png", 128, 128, 9, 32, 1.28},
        {L":/anims/BMPS/animations/1x/perspectiveArrow.png", 102, 42, 10, 32, 1.0667},
        {L":/anims/BMPS/animations/2x/perspectiveArrow2x.png", 204, 84, 10, 32, 1.0667},
        {L":/anims/BMPS/animations/1x/runningArrowLeft.png", 72, 34, 14, 32, 1.0667},
        {L":/anims/BMPS/animations/2x/runningArrowLeft2x.png", 144, 68, 14, 32, 1.0667},
        {L":/anims/BMPS/animations/1x/runningArrowRight.png", 72, 34, 14, 32, 1.0667},
        {L":/anims/BMPS/animations/2x/runningArrowRight2x.png", 144, 68, 14, 32, 1.0667},
    };
    // iterations and delay are not in the rows and keep their default of 0.
    for (const Row& r : rows) {
        spriteSheetProperties p;
        p.frameWidth = r.w;
        p.frameHeight = r.h;
        p.startFrame = r.start;
        p.frameCount = r.count;
        p.duration = r.cycle;
        animProperties[r.path] = p;
    }
}

const tOutlinePoints* Hotspots::outlineOf(tHotspotType type)
{
    switch (type) {
    case hsArrowUp: return &ArrowUpPoly;
    case hsArrowRight: return &ArrowRightPoly;
    case hsArrowDown: return &ArrowDownPoly;
    case hsArrowLeft: return &ArrowLeftPoly;
    case hsCircle: return &CirclePoly;
    default: return nullptr;
    }
}

// Scales the type's unit outline into the hotspot's box: with x = 0.2 and w = 0.1, a table point
// at 0.5 lands at 0.25. The existing polygon is replaced only once a table is found, so other
// types keep theirs.
void Hotspots::setOutlinePoints(hotSpotv3* hs)
{
    const tOutlinePoints* table = hs ? outlineOf(hs->type) : nullptr;
    if (!table)
        return;
    delete hs->points;
    hs->points = new tPolygon();
    for (const auto& p : *table)
        hs->points->append(new tVertex(hs->x + p.first * hs->w, hs->y + p.second * hs->h));
}

// Null entries are dropped, so an index in the copy can be lower than in the source. The animation
// clock keeps its initial -1.
Hotspots::Hotspots(Hotspots* other)
{
    if (!other)
        return;
    for (const hotSpotv3* src : other->list) {
        if (!src)
            continue;
        auto* hs = new hotSpotv3();
        copyTexts(src, hs);
        hs->type = src->type;
        hs->x = src->x;
        hs->y = src->y;
        hs->w = src->w;
        hs->h = src->h;
        hs->color = src->color;
        hs->bitmapMode = src->bitmapMode;
        hs->embeddedWidth = src->embeddedWidth;
        hs->rotation = src->rotation;
        hs->action = src->action;
        hs->transparency = src->transparency;
        hs->hoverTransparency = src->hoverTransparency;
        hs->drawing = src->drawing;
        hs->borderColor = src->borderColor;
        hs->blendFx = src->blendFx;
        hs->origType = src->origType;
        hs->file = src->file;
        hs->frameWidth = src->frameWidth;
        hs->frameHeight = src->frameHeight;
        hs->frameCount = src->frameCount;
        hs->iterations = src->iterations;
        hs->startFrame = src->startFrame;
        hs->duration = src->duration;
        hs->delay = src->delay;
        hs->mouseOverOnly = src->mouseOverOnly;
        hs->currentFrame = src->currentFrame;
        hs->frameTime = src->frameTime;
        hs->delayLeft = src->delayLeft;
        hs->elapsed = src->elapsed;
        hs->loopsDone = src->loopsDone;
        if (src->points)
            hs->points = new tPolygon(src->points);
        // The copy needs its own sheet, because initSpriteSheet cuts the frames again from it.
        if (src->sheet)
            hs->sheet = new InputImage(src->sheet);
        for (PanoImage* f : src->frames)
            if (f)
                hs->frames.push_back(new PanoImage(f));
        // The copy shows its start frame; the animation timer moves it on from there.
        const int shown = hs->frameIndex(0);
        // The source's image shows a frame the source owns, so an animated copy builds a new
        // record around its own frame. Only a hotspot without frames has its image copied
        // directly.
        if (!hs->frames.empty() && shown >= 0 && shown < static_cast<int>(hs->frames.size()))
            hs->image = recordAround(hs->frames[shown]);
        else if (src->image && hs->frames.empty())
            hs->image = new InputImage(src->image);
        addHotspot(hs);
    }
}

Hotspots::~Hotspots() { clear(); }

// The list takes ownership; clear and the destructor free hs from here on.
int Hotspots::addHotspot(hotSpotv3* hs)
{
    list.push_back(hs);
    return static_cast<int>(list.size()) - 1;
}

// Static and unaware of list and selection, so the callers have to tidy up both. Null is accepted,
// which lets clear run over empty entries.
void Hotspots::destroy(hotSpotv3* hs)
{
    if (!hs)
        return;
    delete hs->points;
    hs->points = nullptr;
    releaseFrames(hs);
    delete hs->sheet;
    hs->sheet = nullptr;
    delete hs;
}

void Hotspots::clear()
{
    for (hotSpotv3* hs : list)
        destroy(hs);
    list.clear();
    // The selection pointed into the list just freed.
    selected = nullptr;
}

void Hotspots::deleteHS(hotSpotv3* hs)
{
    if (hs && hs == selected)
        selected = nullptr;
    destroy(hs);
}

// Returns null when the path is null or no picture can be read from it, without a message. The
// caller owns the result.
PanoImage* Hotspots::loadPanoImageFromResource(const wchar_t* path)
{
    if (!path)
        return nullptr;
    // Has to run before QImage opens the path, or resources in the static library are not found.
    initBuiltInResources();
    QImage source(QString::fromWCharArray(path));
    if (source.isNull() || source.width() < 1 || source.height() < 1)
        return nullptr;
    // The loop below reads each scan line as QRgb values, which holds only for this 32-bit format
    // with unmultiplied colour.
    if (source.format() != QImage::Format_ARGB32)
        source = source.convertToFormat(QImage::Format_ARGB32);
    auto* image = new PanoImage(source.width(), source.height(), tPixelType::pixRGBA8);
    for (int y = 0; y < image->height; ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        unsigned char* d = image->rows[y];
        for (int x = 0; x < image->width; ++x, d += 4) {
            const QRgb p = s[x];
            d[0] = static_cast<unsigned char>(qBlue(p));
            d[1] = static_cast<unsigned char>(qGreen(p));
            d[2] = static_cast<unsigned char>(qRed(p));
            // The document stores transparency: a source alpha of 255 becomes 0.
            d[3] = static_cast<unsigned char>(255 - qAlpha(p));
        }
    }
    return image;
}

// Loads the pixels before allocating the hotspot, so each early return leaves nothing to free. The
// new hotspot belongs to the caller until addHotspot or replace puts it into a list.
hotSpotv3* Hotspots::createHotspot(double x, double y, double w, double h, tHotspotType type, int color,
                                   int borderColor, int blendFx, const std::wstring& file)
{
    if (type < hsBitmap)
        return nullptr;
    std::wstring name;
    PanoImage* pixels = nullptr;
    if (isBitmapHotspot(type)) {
        // Cuts the name at an embedded null character, or at 1023 characters when there is none,
        // as find then returns the largest possible value.
        name = file.substr(0, std::min(file.find(L'\0'), kMaxNameChars));
        if (name.empty()) {
            wchar_t chosen[1024] = {};
            // No callback, or one that returns 0, ends the creation without a message.
            if (!panoInterface.getHotspotBitmapFilename || !panoInterface.getHotspotBitmapFilename(chosen))
                return nullptr;
            // Guarantees a terminator even if the callback filled the whole buffer.
            chosen[1023] = 0;
            name = chosen;
            if (name.empty())
                return nullptr;
        }
        // A leading colon marks a Qt resource path; other names go through the file loader with
        // its size limit and messages.
        pixels = name[0] == L':' ? loadPanoImageFromResource(name.c_str()) : loadHotspotFile(name);
        if (!pixels)
            return nullptr;
    } else if (type >= hsLensFlare0 && type <= hsLensFlare6) {
        // All seven flare types start from the same star, and their file name stays empty.
        pixels = flareStar();
    }

    auto* hs = new hotSpotv3();
    hs->type = type;
    hs->origType = type;
    hs->x = x;
    hs->y = y;
    hs->w = w;
    hs->h = h;
    hs->embeddedWidth = 0.1f;
    hs->rotation = 0.0f;
    hs->color = color;
    hs->borderColor = borderColor;
    hs->blendFx = blendFx;
    hs->file = name;
    // Types without pixels get a record too, so image is set but its fullImage is null.
    hs->image = recordAround(pixels);
    if (type == hsAnimation) {
        // An animation whose file is not in the table stays one uncut picture here, with no
        // frames.
        const auto row = animProperties.find(name);
        if (row != animProperties.end()) {
            const spriteSheetProperties& p = row->second;
            hs->frameWidth = p.frameWidth;
            hs->frameHeight = p.frameHeight;
            hs->startFrame = p.startFrame;
            hs->frameCount = p.frameCount;
            hs->iterations = p.iterations;
            hs->duration = p.duration;
            hs->delay = p.delay;
            initSpriteSheet(hs);
        }
    }
    return hs;
}

// Cuts the sheet into frames and rewinds the animation. The layout and timing fields must be set
// first; a count or frame size of 0 or less returns before anything changes.
void Hotspots::initSpriteSheet(hotSpotv3* hs)
{
    if (!hs || hs->frameCount <= 0 || hs->frameWidth <= 0 || hs->frameHeight <= 0)
        return;
    hs->loopsDone = 0;
    hs->currentFrame = 0;
    hs->elapsed = 0.0;
    hs->delayLeft = hs->delay;
    // Worked out from the requested count, before a short sheet can lower frameCount below, so the
    // time per frame stays as asked.
    hs->frameTime = hs->duration / hs->frameCount;
    if (hs->sheet) {
        releaseFrames(hs); // set up before: cut again from the sheet it keeps
    } else {
        // On the first call the loaded picture changes its role: it becomes the sheet, and image
        // is free to show a single frame.
        hs->sheet = hs->image;
        hs->image = nullptr;
        hs->frames.clear();
    }
    PanoImage* sheet = hs->sheet ? hs->sheet->fullImage : nullptr;
    if (!sheet)
        return;
    // Partial cells at the right and bottom are ignored, but a sheet smaller than one cell still
    // counts as one. A 640 pixel wide sheet with 64 pixel frames has 10 columns, so frame 22 lies
    // in row 2, column 2.
    const int columns = std::max(1, sheet->width / hs->frameWidth);
    const int rows = std::max(1, sheet->height / hs->frameHeight);
    for (int r = 0; r < rows && static_cast<int>(hs->frames.size()) < hs->frameCount; ++r) {
        for (int c = 0; c < columns && static_cast<int>(hs->frames.size()) < hs->frameCount; ++c) {
            _trect cell;
            cell.left = c * hs->frameWidth;
            cell.top = r * hs->frameHeight;
            // The crop rectangle includes its last column and row: a 64 pixel frame at 0 ends at
            // 63.
            cell.right = cell.left + hs->frameWidth - 1;
            cell.bottom = cell.top + hs->frameHeight - 1;
            if (PanoImage* frame = sheet->crop(cell))
                hs->frames.push_back(frame);
        }
    }
    // Cells that gave no frame are not counted, so frameCount matches the frames that exist.
    if (static_cast<int>(hs->frames.size()) < hs->frameCount)
        hs->frameCount = static_cast<int>(hs->frames.size());
    // The record borrows the frame; releaseFrames relies on that when it detaches the pixels.
    if (!hs->frames.empty())
        hs->image = recordAround(hs->frames[hs->frameIndex(0)]);
}

// Keeps the list position, and with it the drawing order. Only a hotspot found in this list can be
// replaced.
int Hotspots::replace(hotSpotv3* hs, tHotspotType type, const std::wstring& file)
{
    if (!hs)
        return -1;
    const auto at = std::find(list.begin(), list.end(), hs);
    if (at == list.end())
        return -1;
    const int index = static_cast<int>(at - list.begin());
    // Created before the old one is deleted, because loading can fail or be cancelled and hs must
    // then survive.
    hotSpotv3* n = createHotspot(hs->x, hs->y, hs->w, hs->h, type, hs->color, hs->borderColor, hs->blendFx, file);
    if (!n)
        return -1;
    // These overwrite the defaults createHotspot has set, such as the embeddedWidth of 0.1.
    n->bitmapMode = hs->bitmapMode;
    n->embeddedWidth = hs->embeddedWidth;
    n->rotation = hs->rotation;
    copyTexts(hs, n);
    n->action = hs->action;
    n->transparency = hs->transparency;
    n->hoverTransparency = hs->hoverTransparency;
    // Must be noted now: deleteHS clears the selection.
    const bool wasSelected = hs == selected;
    deleteHS(hs);
    // Overwrites the pointer deleteHS has left dangling in the list.
    list[index] = n;
    if (wasSelected)
        selected = n;
    return index;
}

} // namespace cbl
