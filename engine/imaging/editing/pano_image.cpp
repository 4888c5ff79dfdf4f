/*
 * Builds editable images from a size, an identified file or another image, and restores their
 * pixels later. reload is the way back: a record of the source file goes through readFromFile,
 * colour conversion and rotation in that order, while a temporary file is read by BmpIO. Temporary
 * files belong to the image whose records name them, so copies start with empty records and the
 * destructor deletes what is left.
 */
#include "engine/imaging/editing/pano_image.h"

#include "common/file_utils.h"
#include "engine/imaging/formats/bmp_io.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/metadata/img_metadata.h"

#include <cstring>
#include <new>

namespace cbl {

const BackupFile BackupFile::empty{};

namespace {

// Checks the height as well as the width, because it runs while the arguments of the base
// constructor are evaluated: a bad size throws before anything is allocated.
int32_t readerWidth(const ImageReader& reader)
{
    if (reader.options.width < 1 || reader.options.height < 1)
        throw std::bad_alloc();
    return reader.options.width;
}

// Releases the pixels, sets the size and allocates again.
void reallocate(tbaseImageData& image, int32_t width, int32_t height)
{
    image.freeMemory();
    image.setSize(width, height);
    image.init();
}

bool deleteBackupFile(BackupFile& record)
{
    // An empty name counts as success, so the destructor can run after an explicit deletion.
    if (record.fromOriginal || record.name.empty())
        return true;
    const bool deleted = tDeleteFileW(record.name.c_str());
    record.name.clear();
    return deleted;
}

} // namespace

// The file's layout code matters only with highBitDepth set: 1048576 gives half floats with the
// flag and 8-bit pixels without it. Codes not listed fall back to 8 bits.
tPixelType PanoImage::workingPixelType(const ImageReader& reader)
{
    if (!reader.highBitDepth)
        return tPixelType::pixRGBA8;
    switch (static_cast<int32_t>(reader.pixelType)) {
    case 1024: case 2048: case 4096: case 8192: case 16384:
    case 32768: case 65536: case 131072: case 262144: case 524288:
        return tPixelType::pixRGBA16;
    case 1048576:
        return tPixelType::pixRGBAHalf;
    case 4194304: case 16777216: case 33554432:
        return tPixelType::pixRGBAFloat;
    default:
        return tPixelType::pixRGBA8;
    }
}

PanoImage::PanoImage(int width, int height, tPixelType type)
    : BaseImage(width, height, type), singlerow::SingleRowImage(this), histogram(this)
{
}

PanoImage::PanoImage(ImageReader& reader)
    : BaseImage(readerWidth(reader), reader.options.height, workingPixelType(reader)),
      singlerow::SingleRowImage(this), histogram(this)
{
    // The backup records keep their defaults, where fromOriginal is set, so reloading from either
    // reads the source file again.
    fileInfo.fileName = reader.fileName;
    fileInfo.options = reader.options;
    fileInfo.pixelType = reader.pixelType;
    fileInfo.loadStatus = reader.loadStatus;
    fileInfo.highBitDepth = reader.highBitDepth;
    fileInfo.loadParameter = reader.loadParameter;
}

PanoImage::PanoImage(PanoImage* other)
    : BaseImage(other->width, other->height, other->pixelType), singlerow::SingleRowImage(this), histogram(this)
{
    // If other's pixels were freed, the copy has the same geometry but its pixels stay unset.
    if (other->hasPixels()) {
        const size_t bytes = size_t(width) * size_t(bytesPerPixel);
        for (int32_t y = 0; y < height; ++y)
            std::memcpy(rows[y], other->rows[y], bytes);
    }
    BaseImage::copyFromOther(other);
    copyFromOther(other);
}

PanoImage::PanoImage(PanoImage* other, tPixelType type)
    : BaseImage(other->width, other->height, type), singlerow::SingleRowImage(this), histogram(this)
{
    transferPixelData(other);
    BaseImage::copyFromOther(other);
    copyFromOther(other);
}

PanoImage::~PanoImage() { deleteTmpFile(tmpBoth); }

void PanoImage::copyFromOther(PanoImage* other)
{
    // Copying the names instead would let two images delete the same temporary file.
    fileInfo.backup = BackupFile::empty;
    fileInfo.warpedBackup = BackupFile::empty;
    if (other && other != this)
        copyStateFrom(*other);
}

bool PanoImage::deleteTmpFile(tTmpFileType which)
{
    bool ok = true;
    if (which == tmpBoth || which == tmpBackup)
        ok = deleteBackupFile(fileInfo.backup) && ok;
    // The call stands left of && so that this file is tried even after the first deletion failed.
    if (which == tmpBoth || which == tmpWarpedBackup)
        ok = deleteBackupFile(fileInfo.warpedBackup) && ok;
    return ok;
}

bool PanoImage::readFromFile(ExifInfo* exif, ColorProfile* profile, bool flag)
{
    ImageLoadOptions& options = fileInfo.options;
    if (options.width <= 0 || options.height <= 0)
        return false;
    // Existing rows are reused when the size matches; the loader needs allocated rows to write
    // into.
    if (width != options.width || height != options.height || !hasPixels())
        reallocate(*this, options.width, options.height);
    const _RawLoadOptions* raw = options.hasRawOptions ? &options.rawOptions : nullptr;
    if (Formats && Formats->loadImage(fileInfo.fileName, panoImgGetLine, panoImgUnlockLine, this, &options, exif, raw,
                                      false, fileInfo.loadParameter, profile, flag))
        return true;
    fileInfo.loadStatus = 2;
    return false;
}

bool PanoImage::reload(BackupFile& b, ColorManagement* management)
{
    const bool usable = b.fromOriginal ? fileInfo.options.width > 0 && fileInfo.options.height > 0
                                       : b.width > 0 && b.height > 0;
    // The image still ends up with allocated rows, though nothing was restored into them.
    if (!usable) {
        if (!hasPixels())
            init();
        return false;
    }
    // Emptied first so that a profile from the earlier pixels is not applied to the newly read
    // ones.
    profile.clear();
    if (b.fromOriginal) {
        // Converting or turning pixels that were not read would pass stale data on as the source.
        if (!readFromFile(nullptr, &profile, false))
            return false;
        if (management)
            ColorManagement::applyColorProfile(profile, this, management);
        if (b.orientation != 0)
            ImgMetadata::orientationRotate(this, b.orientation, nullptr);
        return true;
    }
    // The image may have been cropped or scaled since the backup. ReadBmp refuses a file whose
    // size differs from the image, so the recorded size is set first.
    if (width != b.width || height != b.height || !hasPixels())
        reallocate(*this, b.width, b.height);
    return BmpIO::readRGBImage(static_cast<BaseImage*>(this), b.name.c_str(), management);
}

} // namespace cbl
