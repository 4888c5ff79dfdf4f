/*
 * Computes pixels of one row image again from its stored source, so a render does not depend on
 * the smaller working image. init_rewarp loads and prepares the source, the projection and the
 * offset fields of both neighbouring overlaps. Each pixel call then maps its point through
 * sourcePoint, which adds the fine-tuning offset and applies the projection, and samples the
 * source there. exit_rewarp frees it all. One image is held at a time, and the pixel calls only
 * read this state, so init_rewarp must have finished before them.
 */
#include "engine/singlerow/panorama_recalc.h"

#include "engine/document/editing/img_history.h"
#include "engine/imaging/buffers/image_mem.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_single_row.h"
#include "engine/singlerow/sr_plane_projection.h"

#include <cstring>
#include <memory>
#include <new>

namespace cbl::singlerow {

namespace {

constexpr uint32_t kEmpty8 = 0xFFFFFFFFu;
constexpr uint64_t kEmpty16 = ~uint64_t(0);

// Converts a working length to full size, rounded: 100 at scale 0.5 gives 200.
int rescaled(int v, double scale) { return int(v / scale + 0.5); }

// A zeroed W x H field of two floats per cell; null for an overlap without extent.
timageMem* newField(const Overlap* o)
{
    if (!o || o->width < 1 || o->height < 1)
        return nullptr;
    auto* f = new timageMem(unsigned(o->width), unsigned(o->height), 8);
    for (uint32_t y = 0; y < f->height; ++y)
        std::memset(f->rows[y], 0, f->stride);
    return f;
}

// The field cell (column, row) lies inside with room for the bilinear neighbours.
bool inField(const Overlap* o, const timageMem* f, int column, int row)
{
    return column >= 0 && row >= 0 && column < o->width - 1 && row < o->height - 1 && column + 1 < int(f->width) &&
           row + 1 < int(f->height);
}

} // namespace

// Returns a new image owned by the caller, or null if the backup cannot be read or holds no
// pixels.
PanoImage* reloadFromBackup(const PanoImage& record, ColorManagement* management)
{
    auto image = std::make_unique<PanoImage>(1, 1, record.pixelType);
    image->fileInfo = record.fileInfo; // the source file's name and load options
    BackupFile backup = record.fileInfo.backup;
    // The copied file info still names the backups of record; they are cleared so the new image
    // does not refer to them, and reading uses the local copy.
    image->fileInfo.backup = BackupFile::empty;
    image->fileInfo.warpedBackup = BackupFile::empty;
    if (!image->reload(backup, management) || !image->hasPixels())
        return nullptr;
    return image.release();
}

// Adds the fine-tuning offset at a point. outX and outY must already hold x and y, since the
// offset is added to them. The fields are in working pixels: at scale 0.5, x = 200 reads column
// 100, and an offset of 3 there adds 6.
void getDetailsCoord(const _lrInfo* info, double x, double y, double* outX, double* outY, double scale)
{
    const double X = x * scale, Y = y * scale;
    const timageMem* f = nullptr;
    int column = 0, row = 0;
    if (const Overlap* o = info->leftOverlap; o && info->leftField && o->rightImage) {
        column = int(X);
        // The field starts at the lower of the two top edges. With verticalOffset 12 that is row 0
        // of the right image and row 12 of the left one; with -12 it is the reverse.
        row = int(Y) + std::min(0, o->rightImage->verticalOffset);
        if (inField(o, info->leftField, column, row))
            f = info->leftField;
    }
    if (const Overlap* o = info->rightOverlap; !f && o && info->rightField && o->leftImage && o->rightImage) {
        // The overlap covers the last columns of the left image: with width 1000 and overlapWidth
        // 200, X = 850 is column 50.
        column = o->rightImage->overlapWidth + int(X) - o->leftImage->width;
        row = int(Y) - std::max(0, o->rightImage->verticalOffset);
        if (inField(o, info->rightField, column, row))
            f = info->rightField;
    }
    if (!f) {
        *outX = x;
        *outY = y;
        return;
    }
    const float* c0 = reinterpret_cast<const float*>(f->rows[row]) + 2 * column;
    // At full scale a field cell matches a pixel, so no interpolation is done.
    if (scale == 1.0) {
        *outX += c0[0];
        *outY += c0[1];
        return;
    }
    const float* c1 = reinterpret_cast<const float*>(f->rows[row + 1]) + 2 * column;
    const float fx = float(X - int(X)), fy = float(Y - int(Y));
    // Cells hold dx and dy side by side, so index 2 and 3 are the next column. Fractions 0.25 and
    // 0.5 give weights 0.375, 0.125, 0.375 and 0.125.
    const float w00 = (1.0f - fx) * (1.0f - fy), w10 = fx * (1.0f - fy), w01 = (1.0f - fx) * fy, w11 = fx * fy;
    const float dx = c0[0] * w00 + c0[2] * w10 + c1[0] * w01 + c1[2] * w11;
    const float dy = c0[1] * w00 + c0[3] * w10 + c1[1] * w01 + c1[3] * w11;
    *outX += dx / scale;
    *outY += dy / scale;
}

PanoramaRecalc::~PanoramaRecalc() { freeAll(); }

// Pointers are cleared after deletion, so repeated calls do no harm. The overlaps in details
// belong to the document and are not deleted.
void PanoramaRecalc::freeAll()
{
    delete details.leftField;
    delete details.rightField;
    details.leftField = details.rightField = nullptr;
    delete projection;
    projection = nullptr;
    delete source;
    source = nullptr;
    delete record;
    record = nullptr;
}

// Returns a record that stays owned here and is valid until the next init_rewarp or exit_rewarp;
// null on a bad index, an unreadable source or lack of memory.
_wpd_record* PanoramaRecalc::init_rewarp(int index, tInterpolationMode mode)
{
    freeAll(); // a previous image that was not finished
    if (!document || index < 0 || size_t(index) >= document->images.size() || !document->images[size_t(index)])
        return nullptr;
    PanoramaSingleRow& doc = *document;
    InputImage* I = doc.images[size_t(index)];
    PanoImage* W = I->workImage;
    PanoImage* S = doc.importedPano() ? nullptr : I->fullImage;
    if (!W)
        return nullptr;
    PanoImage* T = S ? S : W;
    const double ws = doc.options->singleRowScale > 0.0 ? doc.options->singleRowScale : 1.0;
    const _panoconfig& cfg = doc.options->panoConfig;

    try {
        // A source that cannot be read would leave the image silently missing from the render.
        source = reloadFromBackup(*T, doc.colorManagement);
        if (!source) {
            freeAll();
            return nullptr;
        }

        if (S) {
            // The state comes from the working image, so its lengths must be brought to full size
            // right after.
            S->copyStateFrom(*W);
            for (int32_t* v : {&S->cropLeft, &S->cropRight, &S->positionX, &S->positionY, &S->overlapWidth,
                               &S->verticalOffset})
                *v = rescaled(*v, ws);
        }
        // The source is brought down to the depth of the working image. The old one stays in
        // source until the new one exists, so a failed allocation still frees it.
        if (W->bytesPerPixel == 4 && source->bytesPerPixel == 8) {
            auto* eight = new PanoImage(source, tPixelType::pixRGBA8);
            delete source;
            source = eight;
        }
        if (S) {
            // In a full circle the last entry repeats the first image, so the edits of image 0 are
            // applied to it.
            const bool repeatedFirst = cfg.full360 && doc.images.size() >= 2 && size_t(index) == doc.images.size() - 1;
            InputImage* historyOf = repeatedFirst ? doc.images[0] : I;
            if (historyOf && historyOf->history)
                historyOf->history->apply(source, nullptr, 1.0 / ws);
            // S keeps the geometry, the source the pixels.
            S->freeMemory();
            S->setSize(source->width, source->height);
        }
        I->mask.apply(source);
        // Every worker samples with this mode; it is never written while they run.
        source->mode = mode;

        const double horizon = cfg.horizonEnabled ? cfg.horizonPos : 0.5;
        const double distortion = cfg.lensKind != 0 ? cfg.distortionValue : 0.0;
        const double vignetting =
            cfg.vignettingMode == 1 || cfg.vignettingMode == 2 ? cfg.vignettingStrength * 100.0 : 0.0;
        projection = new SRPlaneProjection(doc.status->singleRowState, source->width, source->height,
                                           int(cfg.sensorWidth), int(cfg.sensorHeight), cfg.focalLength, horizon,
                                           distortion, I->projection.distortion, cfg.horizonFlag, vignetting,
                                           cfg.vignettingCurve, W->bytesPerPixel == 8 ? 1 : 0, I->projection.exposure);

        const int overlapCount = int(doc.overlaps.size());
        // Overlap i joins images i and i + 1: image 3 has overlap 2 on its left and 3 on its
        // right. The first image has no left one.
        details.leftOverlap = index >= 1 && index - 1 < overlapCount ? doc.overlaps[size_t(index - 1)] : nullptr;
        details.rightOverlap = index < overlapCount ? doc.overlaps[size_t(index)] : nullptr;
        if ((details.leftField = newField(details.leftOverlap)))
            details.leftOverlap->tile_warp(details.leftField, false, false);
        if ((details.rightField = newField(details.rightOverlap)))
            details.rightOverlap->tile_warp(details.rightField, true, false);

        PanoImage* placed = S ? S : W;
        record = new _wpd_record{placed,           document, int(W->width / ws + 0.5), placed->height, projection,
                                 source,           int32_t(mode), projection->warpedWidth, this};
    } catch (const std::bad_alloc&) {
        freeAll();
        return nullptr;
    }
    return record;
}

bool PanoramaRecalc::sourcePoint(double x, double y, double& sx, double& sy) const
{
    const _wpd_record& R = *record;
    const PanoImage& img = *R.image;
    const bool noWarp = document->options->panoConfig.noWarp;
    const int limit = noWarp ? source->width : R.warpWidth;
    // With limit 4000, cropLeft 100 and cropRight 150, x may run from 0 to 3750.
    if (x < 0.0 || img.cropLeft + x > limit - img.cropRight)
        return false;
    double px = x, py = y;
    const double ws = document->options->singleRowScale > 0.0 ? document->options->singleRowScale : 1.0;
    getDetailsCoord(&details, x, y, &px, &py, ws);
    px += img.cropLeft;
    if (noWarp) {
        sx = px;
        sy = py;
        return true;
    }
    // Tested again because the fine-tuning offset may have pushed the point off the warped image.
    if (!(px >= 0.0 && px < R.warpWidth))
        return false;
    projection->getPixel(px, py, &sx, &sy);
    return true;
}

// Returns all bits set for a point outside the image. Vignetting is corrected at the source
// position, and skipped when warping is off.
uint32_t PanoramaRecalc::rewarp_pixel(double x, double y) const
{
    double sx, sy;
    if (!record || !sourcePoint(x, y, sx, sy))
        return kEmpty8;
    pixRGBA8 sample;
    source->remapPixel<pixRGBA8>(sx, sy, sample);
    uint32_t packed;
    std::memcpy(&packed, &sample, sizeof packed);
    return document->options->panoConfig.noWarp ? packed : projection->applyVignetting(packed, sx, sy);
}

// Reads the source as pixels of 16 bits per channel, so it fits only when init_rewarp kept that
// depth.
uint64_t PanoramaRecalc::rewarp_pixel_16(double x, double y) const
{
    double sx, sy;
    if (!record || !sourcePoint(x, y, sx, sy))
        return kEmpty16;
    pixRGBA16 sample;
    source->remapPixel<pixRGBA16>(sx, sy, sample);
    uint64_t packed;
    std::memcpy(&packed, &sample, sizeof packed);
    return document->options->panoConfig.noWarp ? packed : projection->applyVignetting_16(packed, sx, sy);
}

void PanoramaRecalc::exit_rewarp(_wpd_record* done)
{
    // The own record is left to freeAll; deleting it here as well would free it twice.
    if (done && done != record)
        delete done;
    freeAll();
}

} // namespace cbl::singlerow
