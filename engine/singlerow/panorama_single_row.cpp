#include "engine/singlerow/panorama_single_row.h"

#include "engine/document/editing/img_history.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/metadata/img_metadata.h"

namespace cbl::singlerow {

PanoramaSingleRow::PanoramaSingleRow(const std::wstring& documentName, int documentNumber,
                                     PanoramaStatus& documentStatus, PanoramaOptions& documentOptions,
                                     PanoramaMetadata& documentMetadata, tPanoramaType type)
    : PanoramaBase(documentName, documentNumber, documentStatus, documentOptions, documentMetadata)
{
    panoramaType = type == 1 ? 1 : 0;
}

PanoramaSingleRow::~PanoramaSingleRow()
{
    for (Overlap* o : overlaps)
        delete o;
    for (InputImage* image : spareImages)
        InputImage::release(image);
}

void PanoramaSingleRow::prepareForInsert(InputImage* image, bool rotateByExif, bool applyProfile)
{
    if (!image || !image->fullImage)
        return;
    dropEmptyExif(image);
    PanoImage* full = image->fullImage;
    if (applyProfile)
        ColorManagement::applyColorProfile(full->profile, full, colorManagement);
    // The EXIF turn goes into the working copy and its history, so the source stays unturned.
    saveTempFile(full, 0);
    delete image->workImage;
    image->workImage = nullptr;
    delete image->thumbImage;
    image->thumbImage = nullptr;
    if (importedPano()) {
        image->workImage = full;
        image->fullImage = nullptr;
    } else {
        const double scale = options->singleRowScale > 0.0 ? options->singleRowScale : 1.0;
        const auto size = multiRowWorkingSize(full->width, full->height, scale);
        PanoImage* work = full->scale(size.first, size.second, false, nullptr,
                                      workIn16Bit ? tPixelType::pixRGBA16 : tPixelType::pixRGBA8);
        if (!work)
            return;
        work->fileInfo = full->fileInfo;
        full->freeMemory();
        image->workImage = work;
    }
    int orientation = 0;
    if (rotateByExif && orientationOf(image, orientation))
        ImgMetadata::orientationRotate(image->workImage, orientation, image->history.get());
    rebuildThumbnail(image);
}

} // namespace cbl::singlerow
