#pragma once
// The editable image: pixels with profile, the source file it can be read from again,
// backups to restore earlier states from, its histogram and its single-row part.
#include "engine/imaging/buffers/base_image.h"
#include "engine/imaging/buffers/histogram.h"
#include "engine/imaging/formats/image_load_options.h"
#include "engine/imaging/buffers/trect.h"
#include "engine/imaging/editing/single_row_image.h"

#include <cstdint>
#include <string>

namespace cbl {

class ColorManagement;
class ExifInfo;
namespace VXDetection {
struct byteImage;
}

// A saved state of an image: a temporary BMP, or the source file turned by an orientation.
struct BackupFile {
    std::wstring name;
    bool fromOriginal = true;
    int32_t orientation = 0; // EXIF orientation to apply after re-reading the source
    int32_t reserved = -1;
    int32_t width = 0;
    int32_t height = 0;

    static const BackupFile empty; // assigning it resets a record
};

// What an image is built from once its file was identified.
struct ImageReader {
    std::wstring fileName;
    ImageLoadOptions options;
    tPixelType pixelType = tPixelType::pixRGBA8; // the file's layout, from options
    int32_t loadStatus = 0;
    bool highBitDepth = false;
    int32_t loadParameter = 0;
};

enum tTmpFileType : int32_t { tmpBoth = 0, tmpBackup = 1, tmpWarpedBackup = 2 };

class PanoImage : public BaseImage, public singlerow::SingleRowImage {
public:
    struct _fileInfo {
        std::wstring fileName;
        ImageLoadOptions options;
        tPixelType pixelType = static_cast<tPixelType>(0);
        int32_t loadStatus = 0; // 0 loaded, 2 pixels unreadable, 3 file not identified
        bool highBitDepth = false;
        int32_t loadParameter = 0;
        BackupFile backup;
        BackupFile warpedBackup;
    };

    Histogram histogram;
    _fileInfo fileInfo;

    // Pixels uninitialised.
    PanoImage(int width, int height, tPixelType type);
    // Size from the reader's options, working type by workingPixelType; std::bad_alloc for a size below 1.
    explicit PanoImage(ImageReader& reader);
    // Same size and type with other's pixels and profile; file info and backups empty.
    explicit PanoImage(PanoImage* other);
    // Same size in the given type, pixels converted where the pair of types allows.
    PanoImage(PanoImage* other, tPixelType type);
    PanoImage(const PanoImage&) = delete;
    PanoImage& operator=(const PanoImage&) = delete;
    ~PanoImage() override;

    using BaseImage::copyFromOther;
    // Resets both backups and takes other's single-row state; file info stays.
    virtual void copyFromOther(PanoImage* other);

    // The layout an image is built in for a reader.
    static tPixelType workingPixelType(const ImageReader& reader);

    // Deletes the temporary files named by the chosen records; records of the source file
    // are left alone. False when a deletion failed; the names are cleared in any case.
    bool deleteTmpFile(tTmpFileType which);
    // Loads the source file's pixels through the format host; loadStatus 2 on failure.
    bool readFromFile(ExifInfo* exif, ColorProfile* profile, bool flag);
    // Restores the pixels from a backup record.
    bool reload(BackupFile& backupRecord, ColorManagement* management);

    // Derived images (image_resample.cpp); the caller owns every result.
    PanoImage* scale(int newWidth, int newHeight, bool flag, void (*progress)(int, int), tPixelType type);
    PanoImage* fastDownScale8bit(int newWidth, int newHeight);
    PanoImage* crop(_trect rect);
    PanoImage* scale(int factor, bool flag1 = false, bool flag2 = false);
    PanoImage* scale2tile(_trect rect, int factor, int offset);
    void emboss();
    void clear_alpha();
    VXDetection::byteImage* tobyteImage(bool weighted);
};

} // namespace cbl
