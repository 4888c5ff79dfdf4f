/*
 * Builds and tears down the single-row document and handles images that enter it, either new or in
 * place of another. A new image gets its source recorded and a working copy made from it. A
 * replacement goes through the base class, and once the row is aligned the new image is aligned
 * alone and given the old one's place in the row. The seams it touches are collected in a list,
 * and reblendReplaced later takes that list to blend the row and those seams again.
 */
#include "engine/singlerow/panorama_single_row.h"

#include "engine/document/editing/img_history.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/formats/bmp_io.h"
#include "engine/imaging/metadata/img_metadata.h"
#include "engine/singlerow/single_row_align.h"

#include <algorithm>
#include <memory>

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
    // Spare images are reference counted and may have other holders, so they are released, whereas
    // the overlaps belong to this object alone and are deleted.
    for (InputImage* image : spareImages)
        InputImage::release(image);
}

void PanoramaSingleRow::prepareForInsert(InputImage* image, bool rotateByExif, bool applyProfile)
{
    if (!image || !image->fullImage)
        return;
    dropEmptyExif(image);
    PanoImage* full = image->fullImage;
    // Comes before the source is saved and scaled, so that both start from the converted pixels.
    if (applyProfile)
        ColorManagement::applyColorProfile(full->profile, full, colorManagement);
    // The EXIF turn goes into the working copy and its history, so the source stays unturned.
    saveTempFile(full, 0);
    delete image->workImage;
    image->workImage = nullptr;
    delete image->thumbImage;
    image->thumbImage = nullptr;
    // An imported panorama moves its source over to workImage, and fullImage is cleared so that
    // the pixels have one owner. Otherwise the source gives up its pixels once the scaled copy
    // exists, which is why it is saved beforehand. If scaling fails, the image is left without a
    // working copy or thumbnail.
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

int PanoramaSingleRow::replaceImage(InputImage* replacement, int index, bool applyProfile, std::vector<int>& changed)
{
    InputImage* target =
        index >= 0 && static_cast<size_t>(index) < images.size() ? images[static_cast<size_t>(index)] : nullptr;
    if (!target || !target->workImage)
        return PanoramaBase::replaceImage(replacement, index, applyProfile, changed);
    // The layout the row was stitched with, given back after the new pixels are aligned.
    SingleRowImage layout(nullptr);
    layout.copyStateFrom(*target->workImage);
    const int result = PanoramaBase::replaceImage(replacement, index, applyProfile, changed);
    // Below state 5 there is no alignment or layout to carry over, so the base result stands.
    if (result < 0 || status->stitchState < 5)
        return result;

    PanoImage* work = target->workImage;
    std::unique_ptr<GlobalAlign> aligner;
    if (status->singleRowState)
        aligner = std::make_unique<OldSingleRowAlign>();
    else
        aligner = std::make_unique<SingleRowAlign>();
    aligner->init(true, &options->panoConfig, status->singleRowState, true);
    InputImages alone;
    alone.push_back(target);
    // An extra reference covers the time the image sits in the temporary list, and it is given
    // back only after the aligner is gone.
    InputImage::take(target);
    aligner->align(alone, true, !options->lensFixed, options->vignettingFixed);
    aligner.reset();
    InputImage::release(target);
    alone.clear();

    BackupFile& warped = work->fileInfo.warpedBackup;
    warped.width = work->width;
    warped.height = work->height;
    // Written before the crops below, so the backup keeps the full warped width and a later reload
    // can bring the cut columns back.
    if (!warped.fromOriginal)
        BmpIO::saveAsRGBBMP(work, warped.name.c_str());
    work->crop_right(layout.cropRight);
    work->crop_left(layout.cropLeft);
    work->positionX = layout.positionX;
    work->positionY = layout.positionY;
    // The neighbours were not aligned again, so the image must take exactly the old position,
    // overlap and corners for their shared seams to keep matching.
    work->overlapWidth = layout.overlapWidth;
    work->verticalOffset = layout.verticalOffset;
    for (int k = 0; k < 4; ++k) {
        work->corners[k] = layout.corners[k];
        work->savedCorners[k] = layout.savedCorners[k];
    }
    work->cropLeft = layout.cropLeft;
    work->cropRight = layout.cropRight;

    if (status->stitchState >= 8) {
        // Image index touches seams index - 1 and index. In a row of 4, image 2 marks seams 1 and
        // 2, image 0 only seam 0 and image 3 only seam 2. The list may already hold seams from
        // earlier replacements, so duplicates are skipped.
        auto mark = [&changed](int seam) {
            if (std::find(changed.begin(), changed.end(), seam) == changed.end())
                changed.push_back(seam);
        };
        if (index > 0)
            mark(index - 1);
        if (static_cast<size_t>(index) + 1 < images.size())
            mark(index);
    }
    return result;
}

void PanoramaSingleRow::reblendReplaced(const std::vector<int>& changed)
{
    if (changed.empty() || status->stitchState < 8)
        return;
    // The argument type picks the overload: the bool restores the whole row, the int in the loop
    // opens one seam. The row comes first so that every seam finds its pixels in memory.
    restoreBlended(true);
    for (int i : changed)
        restoreBlended(i);
}

} // namespace cbl::singlerow
