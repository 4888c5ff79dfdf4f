/*
 * Sorts image sizes into limit classes and writes images by filling a _FormatRecord and calling a
 * format plug-in's entry with it. The dialog's filter list and the two position conversions run
 * the same test over ids in ascending order, which keeps them in step. Each save method looks up
 * the entry, takes common fields from writeRecord, adds its own and treats a zero answer as
 * failure. The record mostly borrows pointers, so what they point at must outlive the entry call.
 */
#include "engine/document/image_saving.h"
#include "common/memory_shortage.h"

#include "engine/document/panorama_base.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/metadata/exif_info.h"
#include "engine/imaging/formats/exif_resolution.h"
#include "engine/imaging/formats/format_host_services.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/metadata/img_metadata.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/host/user_feedback.h"

#include <QCoreApplication>
#include <cstring>

unsigned char* fakeline = nullptr;

void* fakeGetLine(void*, int) { return fakeline; }

namespace {

void* imageLine(void* image, int y) { return cbl::panoImgGetLine(image, y); }

} // namespace

// Computed in double because the product can overflow a 32-bit int. For 30000 x 20000 at 8 bytes,
// f is 6 and the result 3.6e9: over2GB is set, over4GB is not, and side30000 stays false because
// the comparison is strict. At 4 bytes, 1.8e9 sets no flag.
ImageSaving::Classes ImageSaving::classesOf(int width, int height, int bytesPerPixel)
{
    // Alpha is dropped in the file: three or six bytes a pixel.
    const double f = bytesPerPixel == 4 ? 3.0 : bytesPerPixel == 8 ? 6.0 : double(bytesPerPixel);
    const double bytes = f * double(width) * double(height);
    return {bytes > kOver2GB, bytes > kOver4GB, width > 30000 || height > 30000, width > 65500 || height > 65500};
}

// Unregistered formats and those with a negative saveIndex are refused first. The large formats,
// BigTIFF and PSB then pass every limit; TIFF stops above the 4 GB mark, whatever its sides; JPEG
// ignores the byte limits but stops when a side exceeds 65500. Other formats must stay within both
// lower limits.
bool ImageSaving::offered(const ImageFormats& host, int id, const Classes& c)
{
    const auto it = host.formats.find(id);
    if (it == host.formats.end() || !it->second || it->second->saveIndex < 0)
        return false;
    const bool large = id == host.largeImageIds[0] || id == host.largeImageIds[1];
    const bool bigTiffOrPsb = large || id == host.bigTiffId || id == host.psbId;
    if (c.over4GB && !(bigTiffOrPsb || id == host.jpegId))
        return false;
    if (c.over2GB && !(bigTiffOrPsb || id == host.tiffId || id == host.jpegId))
        return false;
    if (c.side65500 && !(bigTiffOrPsb || id == host.tiffId))
        return false;
    if (c.side30000 && !(bigTiffOrPsb || id == host.tiffId || id == host.jpegId))
        return false;
    return true;
}

cbl::FormatEntry ImageSaving::entryOf(const ImageFormats& host, int id)
{
    const auto it = host.formats.find(id);
    return it != host.formats.end() && it->second ? it->second->entry : nullptr;
}

// The flags come from the caller, while saveIndex and saveIndexToID derive theirs from the image
// size. Positions fit this list only if the flags equal what classesOf gives for that image.
void ImageSaving::SetupSaveFilter(const ImageFormats& host, bool over2GB, bool over4GB, bool sideOver30000,
                                  bool sideOver65500)
{
    const Classes c{over2GB, over4GB, sideOver30000, sideOver65500};
    saveFilter.clear();
    for (int id = 0; id < host.formatCount; ++id) {
        if (!offered(host, id, c))
            continue;
        const QString text = QString::fromUtf8(host.formats.at(id)->filter.c_str());
        saveFilter = saveFilter.isEmpty() ? text : saveFilter + "|" + text;
    }
    if (host.saveDialog)
        host.saveDialog->SetFilter(saveFilter);
}

// Counts offered ids up to and including id, so positions start at 1. With ids 0, 2 and 5 offered,
// id 5 gives 3, and id 3, itself not offered, gives 2.
int ImageSaving::saveIndex(const ImageFormats& host, int width, int height, int bytesPerPixel, int id) const
{
    if (id < 0)
        return 0;
    const Classes c = classesOf(width, height, bytesPerPixel);
    int position = 0;
    for (int i = 0; i <= id && i < host.formatCount; ++i)
        position += offered(host, i, c) ? 1 : 0;
    return position;
}

// Inverse of saveIndex for offered ids: with 0, 2 and 5 offered, position 3 returns 5. Position 0
// or one beyond the list matches nothing and yields id 1.
int ImageSaving::saveIndexToID(const ImageFormats& host, int width, int height, int bytesPerPixel, int position) const
{
    const Classes c = classesOf(width, height, bytesPerPixel);
    int number = 0;
    for (int id = 0; id < host.formatCount; ++id)
        if (offered(host, id, c) && ++number == position)
            return id;
    return 1;
}

void ImageSaving::writeRecord(const ImageFormats& host, cbl::_FormatRecord& record)
{
    host.defaultRecord(record);
    record.progressProc = cbl::displayProgress;
    record.newImageProc = ImageFormats::NewImageProc;
    record.newLayerProc = ImageFormats::NewLayerProc;
    record.nextLayerProc = ImageFormats::NextLayerProc;
    record.cmsLineProc = ImageFormats::CmsBGRALineProc;
}

// Qt looks a translation up by context and source text together, so changing the German wording
// here detaches its existing translations.
void ImageSaving::reportFailure()
{
    cbl::showErrorBox(QCoreApplication::translate("ImageFormats", "Fehler beim Speichern! Bild wurde nicht gespeichert."),
                      QCoreApplication::translate("ImageFormats", "Fehler"));
}

bool ImageSaving::save(const ImageFormats& host, cbl::PanoImage* image, cbl::ImgMetadata* metadata,
                       const std::wstring& path, int id, const char* xmp, unsigned char* iccData, int iccLength)
{
    cbl::WaitCursor cursor;
    const cbl::FormatEntry entry = entryOf(host, id);
    if (!image || !entry) {
        reportFailure();
        return false;
    }
    cbl::ExifInfo* exif = metadata ? metadata->exif : nullptr;
    if (exif) {
        exif->adjustSoftwareName();
        if (metadata->resolution >= 0 && metadata->resolution != 72.0)
            cbl::setExifResolution(exif->block, metadata->resolution);
    }
    const char* packet = !xmp || std::strcmp(xmp, "empty") == 0 ? "" : xmp;

    cbl::_FormatRecord record;
    writeRecord(host, record);
    record.path = path.c_str();
    record.filePixelType = record.pixelType = record.dataPixelType = int32_t(image->pixelType);
    record.width = image->width;
    record.height = image->height;
    // 16.16 fixed point: 300 dpi becomes 300 * 65536 = 19660800.
    record.xResolution = record.yResolution =
        metadata ? int32_t(metadata->resolution * 65536.0) : cbl::format::k72Dpi;
    record.readLineProc = imageLine;
    // The context travels as void*, which loses the type, so the conversion to the base class has
    // to happen here: a base subobject may lie at a different address than the whole object.
    record.readLineContext = static_cast<cbl::tbaseImageData*>(image);
    record.readUnlockProc = cbl::panoImgUnlockLine;
    record.exifInfo = exif;
    if (exif) {
        record.exifBlockRef = &exif->block;
        record.getExifTagProc = ImageFormats::GetExifTagProc;
        record.numExifTagsProc = ImageFormats::NumExifTagsProc;
    }
    record.xmpPacket = packet;
    record.cmsEnabled = cbl::ColorManagement::cmsEnabled ? 1 : 0;
    // The record takes addresses, so these locals must live until the entry returns. A plug-in
    // writing through them changes neither the caller's length nor its pointer. Without profile
    // bytes iccData is null, whatever iccLength says.
    int32_t length = iccLength;
    unsigned char* bytes = iccData;
    record.iccLength = &length;
    record.iccData = iccData ? &bytes : nullptr;

    image->profile.clear();
    uint64_t answer = 0;
    cbl::memoryShortage::watch([&] { entry(cbl::format::kWrite, &record, &answer); });
    if (answer == 0) {
        reportFailure();
        return false;
    }
    return true;
}

bool ImageSaving::saveAsJPEG(const ImageFormats& host, cbl::PanoImage* image, const std::wstring& path,
                             void* transform)
{
    cbl::WaitCursor cursor;
    const cbl::FormatEntry entry = entryOf(host, host.jpegId);
    if (!image || !entry) {
        reportFailure();
        return false;
    }
    image->profile.clear();
    cbl::_FormatRecord record;
    writeRecord(host, record);
    record.path = path.c_str();
    record.filePixelType = record.pixelType = int32_t(image->pixelType);
    record.dataPixelType = int32_t(cbl::tPixelType::pixRGBA8);
    record.width = image->width;
    record.height = image->height;
    record.xResolution = record.yResolution = cbl::format::k72Dpi;
    record.readLineProc = imageLine;
    record.readLineContext = static_cast<cbl::tbaseImageData*>(image);
    record.readUnlockProc = cbl::panoImgUnlockLine;
    record.cmsEnabled = cbl::ColorManagement::cmsEnabled ? 1 : 0;
    // Unlike in save, the record points straight at the image's own profile fields, so anything
    // the plug-in stores through them remains in the image afterwards.
    record.iccLength = &image->profile.length;
    record.iccData = &image->profile.data;
    record.cmsTransform = transform;
    uint64_t answer = 0;
    cbl::memoryShortage::watch([&] { entry(cbl::format::kWrite, &record, &answer); });
    if (answer == 0) {
        reportFailure();
        return false;
    }
    return true;
}

// No finished image exists yet, so size, pixel types and row callbacks are not set here;
// renderToDisk gets the record along with the entry. With quiet set, the return value alone
// reports failure here.
bool ImageSaving::saveDiskRenderImgAndFlash(const ImageFormats& host, cbl::PanoramaBase* document,
                                            cbl::ImgMetadata* metadata, const std::wstring& path, int id,
                                            void (*afterRender)(void*, int), bool quiet)
{
    cbl::WaitCursor cursor;
    const cbl::FormatEntry entry = entryOf(host, id);
    if (!document || !entry) {
        if (!quiet)
            reportFailure();
        return false;
    }
    cbl::ExifInfo* exif = metadata ? metadata->exif : nullptr;
    if (exif) {
        exif->adjustSoftwareName();
        // Goes through the document's own metadata, not the parameter, so document->metadata must
        // be non-null whenever EXIF data is passed in.
        document->metadata->location.insertGPSData(exif);
    }
    DiskImageOutputFilenameShort = path;

    cbl::_FormatRecord record;
    writeRecord(host, record);
    record.path = DiskImageOutputFilenameShort.c_str();
    record.xResolution = record.yResolution = cbl::format::k72Dpi;
    record.exifInfo = exif;
    if (exif) {
        record.exifBlockRef = &exif->block;
        record.getExifTagProc = ImageFormats::GetExifTagProc;
        record.numExifTagsProc = ImageFormats::NumExifTagsProc;
    }
    record.cmsEnabled = 0;
    const cbl::ColorManagement* cm = document->colorManagement;
    int32_t length = cm ? cm->profileLength : 0;
    unsigned char* bytes = cm ? cm->profileBytes : nullptr;
    record.iccLength = &length;
    record.iccData = bytes ? &bytes : nullptr;

    int64_t result = 0;
    document->renderToDisk(entry, &record, &result, afterRender, quiet);
    // Only the low 32 bits decide: 0x100000000 would count as failure, 1 as success.
    if (static_cast<uint32_t>(result) == 0) {
        if (!quiet)
            reportFailure();
        return false;
    }
    return true;
}
