// The column cuts and warped-backup reloads of a single-row image.
#include "engine/imaging/editing/single_row_image.h"

#include "common/file_utils.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/interpolation/image_scale.h"

#include <algorithm>
#include <cstring>

namespace cbl::singlerow {

namespace {

// Pixels that were never read are empty (all bits set), not stale memory warped as colour.
void fillEmpty(tbaseImageData& image)
{
    const size_t bytes = size_t(image.width) * size_t(image.bytesPerPixel);
    for (int32_t y = 0; y < image.height; ++y)
        std::memset(image.rows[y], 0xff, bytes);
}

// The image takes a copy of count columns from column `from` of its own rows, placed at
// column `to` of a new width; every other column of the new buffer is empty.
void rebuildColumns(PanoImage& image, int newWidth, int from, int to, int count)
{
    tbaseImageData buffer(newWidth, image.height, image.pixelType);
    const int bpp = image.bytesPerPixel;
    if (count < newWidth)
        fillEmpty(buffer);
    for (int32_t y = 0; y < image.height; ++y)
        std::memcpy(buffer.rows[y] + size_t(to) * bpp, image.rows[y] + size_t(from) * bpp, size_t(count) * bpp);
    tImageScale::resizeCopy(&buffer, &image);
}

// The warped backup in a temporary image of the same pixel type; the backup records stay with
// the image (the temporary one would delete their files).
bool loadBackup(PanoImage& image, PanoImage& into)
{
    into.fileInfo.fileName = image.fileInfo.fileName;
    into.fileInfo.options = image.fileInfo.options;
    into.fileInfo.pixelType = image.fileInfo.pixelType;
    into.fileInfo.highBitDepth = image.fileInfo.highBitDepth;
    into.fileInfo.loadParameter = image.fileInfo.loadParameter;
    BackupFile record = image.fileInfo.warpedBackup;
    if (!record.fromOriginal && !FileExists(record.name))
        return false;
    return into.reload(record, nullptr) && into.hasPixels() && into.bytesPerPixel == image.bytesPerPixel;
}

void copyColumns(const tbaseImageData& from, int firstColumn, int count, PanoImage& to, int toColumn)
{
    if (count <= 0)
        return;
    const int bpp = to.bytesPerPixel;
    for (int32_t y = 0; y < to.height; ++y)
        std::memcpy(to.rows[y] + size_t(toColumn) * bpp, from.rows[y] + size_t(firstColumn) * bpp,
                    size_t(count) * bpp);
}

} // namespace

void SingleRowImage::crop_left(int n)
{
    if (!image || !image->hasPixels() || n < 0 || n >= image->width)
        return;
    const int newWidth = image->width - n;
    rebuildColumns(*image, newWidth, n, 0, newWidth);
    cropLeft = n;
    for (tCorner& c : corners)
        c.x = std::clamp(c.x - n, 0.0, double(newWidth - 1));
}

void SingleRowImage::crop_right(int n)
{
    if (!image || !image->hasPixels() || n < 0 || n >= image->width)
        return;
    const int newWidth = image->width - n;
    rebuildColumns(*image, newWidth, 0, 0, newWidth);
    cropRight = n;
    for (int k : {1, 2})
        corners[k].x = std::min(corners[k].x, double(newWidth - 1));
}

bool SingleRowImage::reloadWarped(int* cutLeft, int* cutRight, ColorManagement* management)
{
    if (cutLeft)
        *cutLeft = 0;
    if (cutRight)
        *cutRight = 0;
    if (!image)
        return false;
    BackupFile& b = image->fileInfo.warpedBackup;
    const bool storedSize = b.width > 0 && b.height > 0;
    const bool sourceSize = image->fileInfo.options.width > 0 && image->fileInfo.options.height > 0;
    if ((!storedSize || b.fromOriginal) && (!b.fromOriginal || !sourceSize)) {
        if (image->hasPixels())
            return false;
        image->init();
        fillEmpty(*image);
        return false;
    }
    // A missing file would leave the cuts reset over pixels that are still cut.
    if (!b.fromOriginal && !FileExists(b.name))
        return false;

    const bool turned = b.orientation >= 5 && b.orientation <= 8;
    const int storedW = turned ? b.height : b.width, storedH = turned ? b.width : b.height;
    if (storedW != image->width || storedH != image->height) {
        std::copy(std::begin(savedCorners), std::end(savedCorners), std::begin(corners));
        if (cutLeft)
            *cutLeft = cropLeft;
        if (cutRight)
            *cutRight = cropRight;
        cropLeft = cropRight = 0;
    }
    // Frees the profile bytes, re-reads and turns the source or reads the BMP.
    return image->reload(b, management);
}

void SingleRowImage::reloadWarpedRightHalf(bool pixelsOnly)
{
    if (!image || !image->hasPixels())
        return;
    PanoImage& img = *image;
    if (!pixelsOnly && cropRight > 0) {
        rebuildColumns(img, img.width + cropRight, 0, 0, img.width);
        for (int k : {1, 2}) {
            corners[k] = savedCorners[k];
            if (cropLeft != 0)
                corners[k].x -= cropLeft;
        }
        cropRight = 0;
    }
    PanoImage backup(1, 1, img.pixelType);
    if (!loadBackup(img, backup))
        return;
    const int B = backup.width;
    if (B != img.width + cropLeft + cropRight || backup.height != img.height || img.height <= 0)
        return;
    const int first = std::max(B / 2, cropLeft);
    const int end = img.width < B - cropLeft ? img.width + cropLeft : B;
    copyColumns(backup, first, end - first, img, first - cropLeft);
}

void SingleRowImage::reloadWarpedLeftHalf(bool pixelsOnly)
{
    if (!image || !image->hasPixels())
        return;
    PanoImage& img = *image;
    if (!pixelsOnly && cropLeft > 0) {
        rebuildColumns(img, img.width + cropLeft, 0, cropLeft, img.width);
        for (int k : {0, 3})
            corners[k] = savedCorners[k];
        for (int k : {1, 2})
            corners[k].x += cropLeft;
        cropLeft = 0;
    }
    PanoImage backup(1, 1, img.pixelType);
    if (!loadBackup(img, backup))
        return;
    const int B = backup.width;
    if (B != img.width + cropRight + cropLeft || backup.height != img.height || img.height <= 0)
        return;
    const int m = std::min(img.width, B / 2 - cropLeft);
    copyColumns(backup, cropLeft, m, img, 0);
}

} // namespace cbl::singlerow
