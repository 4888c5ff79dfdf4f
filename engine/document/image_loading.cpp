// Bringing image files into a document: the parallel load, the multi-row preparation of a
// loaded image and the replacement of images' pixels by other files.
#include "engine/document/panorama_base.h"
#include "engine/document/multirow/panorama_multi_row.h"

#include "common/file_utils.h"
#include "common/path_utils.h"
#include "common/timer.h"
#include "engine/document/global_config.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/formats/bmp_io.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/formats/io_progress.h"
#include "engine/imaging/host/debug_message.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/metadata/exif_info.h"
#include "engine/imaging/parallel/compute_parallel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QString>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace cbl {

// Index of the file that failed, -1 while none has. It is atomic because the load tasks test it
// without taking loadLock; when several files fail at once, the last index written stays.
std::atomic<int> loadErrorAt{-1};

// The longer side becomes 128 and the other follows in proportion: 4000 x 3000 gives 128 x 96, and
// 3000 x 4000 gives 96 x 128. Images that already fit keep their size. The products are formed in
// 64 bits, and no side drops below 1.
std::pair<int, int> thumbnailSize(int w, int h)
{
    if (w <= 128 && h <= 128)
        return {std::max(w, 1), std::max(h, 1)};
    if (static_cast<float>(w) / static_cast<float>(h) < 1.0f)
        return {std::clamp(static_cast<int>(static_cast<int64_t>(w) * 128 / h), 1, 128), 128};
    const int height = static_cast<int>(static_cast<int64_t>(h) * 128 / w);
    return {128, height < 128 ? std::max(height, 1) : 128};
}

std::pair<int, int> multiRowWorkingSize(int w, int h, double scale)
{
    // Rounds to the nearest pixel but never to 0: 4001 x 3 at scale 0.1 gives 400 x 1.
    return {std::max(1, static_cast<int>(w * scale + 0.5)), std::max(1, static_cast<int>(h * scale + 0.5))};
}

void PanoramaBase::rebuildThumbnail(InputImage* image)
{
    delete image->thumbImage;
    // Cleared before the early return below, so an image without working pixels ends with no
    // thumbnail instead of a dangling pointer.
    image->thumbImage = nullptr;
    if (!image->workImage || !image->workImage->hasPixels())
        return;
    const auto size = thumbnailSize(image->workImage->width, image->workImage->height);
    image->thumbImage = image->workImage->scale(size.first, size.second, false, nullptr, tPixelType::pixRGBA8);
}

// Gives true only for an EXIF orientation of 1 to 8. In every other case orientation is 0, which
// callers pass on to saveTempFile as "not turned".
bool orientationOf(InputImage* image, int& orientation)
{
    orientation = 0;
    if (!image->metadata.exif)
        return false;
    int value = 0;
    if (image->metadata.exif->getOrientation(&value) && value >= 1 && value <= 8) {
        orientation = value;
        return true;
    }
    return false;
}

// After this call a record that is still present has at least one tag, so later code can take a
// null pointer to mean that there is no EXIF data.
void dropEmptyExif(InputImage* image)
{
    if (image->metadata.exif && image->metadata.exif->tags.empty()) {
        delete image->metadata.exif;
        image->metadata.exif = nullptr;
    }
}

namespace {

// Finds the first tag with this number. The raw words are up to three numerator and denominator
// pairs, with the denominators at 1, 3 and 5. The result points into exif->tags and holds only
// while that list stays unchanged.
const _exif_tag_info* gpsTag(ExifInfo* exif, int tag)
{
    for (_exif_tag_info& t : exif->tags)
        if (t.tag == tag) {
            // A denominator of 0 reads as 1, in the stored rational too.
            for (int k = 1; k < 6; k += 2)
                if (t.raw[k] == 0)
                    t.raw[k] = 1;
            return &t;
        }
    return nullptr;
}

double rational(const uint32_t* raw, int index)
{
    // Index 1 reads raw[2] / raw[3]. It relies on gpsTag having replaced zero denominators, so
    // pass only raw words that came from there.
    return static_cast<double>(raw[2 * index]) / static_cast<double>(raw[2 * index + 1]);
}

// One EXIF GPS coordinate (degrees, minutes, seconds and its reference letter) into the
// block's fields; false when either tag is missing.
bool readCoordinate(ExifInfo* exif, int valueTag, int refTag, char negative, char ref[2], uint32_t dms[6],
                    double& degrees)
{
    const _exif_tag_info* value = gpsTag(exif, valueTag);
    const _exif_tag_info* letter = value ? gpsTag(exif, refTag) : nullptr;
    if (!letter)
        return false;
    ref[0] = letter->value.empty() ? '\0' : letter->value[0];
    ref[1] = '\0';
    for (int k = 0; k < 6; ++k)
        dms[k] = value->raw[k];
    // 48 degrees, 30 minutes and 36 seconds give 48 + 0.5 + 0.01 = 48.51, and the letter passed as
    // negative turns that into -48.51. The three parts themselves are stored without a sign.
    const double d = rational(value->raw, 0) + rational(value->raw, 1) / 60.0 + rational(value->raw, 2) / 3600.0;
    degrees = ref[0] == negative ? -d : d;
    return true;
}

// The text of a formatted status line with the file's name put in (no printf on user text).
std::wstring withFileName(const char* source, const std::wstring& fileName)
{
    QString text = QCoreApplication::translate("PanoramaBase", source);
    text.replace(QStringLiteral("%ls"), QString::fromStdWString(fileName));
    return text.toStdWString().substr(0, 1023);
}

void progress(int done, int total)
{
    // The host may leave this callback unset, so the loading code reports its progress through
    // this function.
    if (panoInterface.setProgress)
        panoInterface.setProgress(done, total);
}

// The target takes the replacement's EXIF record, text and resolution.
void takeMetadata(InputImage* target, InputImage* replacement)
{
    // The EXIF record changes owner here: the old one is deleted and the replacement's pointer is
    // cleared, since otherwise two images would refer to the same record.
    delete target->metadata.exif;
    target->metadata.exif = replacement->metadata.exif;
    replacement->metadata.exif = nullptr;
    target->metadata.text = std::move(replacement->metadata.text);
    replacement->metadata.text.clear();
    target->metadata.resolution = replacement->metadata.resolution;
    replacement->metadata.resolution = 72.0;
}

// Why the image at path did not load; image is null when it was never tried or ran out of memory.
std::wstring failureOf(const InputImage* image, const std::wstring& path)
{
    // A loaded image at the failure is one whose preparation threw: memory ran out.
    if (image && image->loadResult == imgIOOk)
        return loadResultReason(imgIOLoadError) + L": " +
               QCoreApplication::translate("InputImage", "not enough memory").toStdWString();
    if (image)
        return image->failureText();
    // No image object exists at this point, so the reason is worked out from the path: missing,
    // not a regular file, or a general load error.
    const QFileInfo info(QString::fromStdWString(path));
    if (!info.exists())
        return loadResultReason(imgIOFileNotFound);
    if (!info.isFile())
        return loadResultReason(imgIONotAFile);
    return loadResultReason(imgIOLoadError);
}

} // namespace

// Fills the document's location from an image's GPS tags. Once position, direction or altitude is
// valid, the block is left alone, so in a load the first image with usable tags decides and later
// ones neither overwrite nor complete it.
void PanoramaBase::takeGeotag(const InputImage* image)
{
    LocationBlock& b = metadata->location.block;
    if (b.latLonValid || b.directionValid || b.altitudeValid)
        return;
    ExifInfo* exif = image->metadata.exif;
    if (!exif)
        return;
    // The single | makes both reads run even when the first succeeds. With || a found latitude
    // would leave the longitude unread.
    if (readCoordinate(exif, 2, 1, 'S', b.latitudeRef, b.latitudeDMS, b.latitude) |
        readCoordinate(exif, 4, 3, 'W', b.longitudeRef, b.longitudeDMS, b.longitude)) {
        b.latLonValid = 1;
        b.latLonEdited = 0;
    }
    // Altitude needs both its value and its reference tag, while the direction below is taken
    // without one. A value of 120 with a reference of 1 is stored as -120.
    if (const _exif_tag_info* value = gpsTag(exif, 6)) {
        if (const _exif_tag_info* ref = gpsTag(exif, 5)) {
            // The reference is a byte; plug-ins report it as its number or in the first raw word.
            const bool below = (!ref->value.empty() && ref->value[0] != '0') || ref->raw[0] != 0;
            b.altitudeRef = below ? 1 : 0;
            b.altitudeRational[0] = value->raw[0];
            b.altitudeRational[1] = value->raw[1];
            const double altitude = rational(value->raw, 0);
            b.altitude = below ? -altitude : altitude;
            b.altitudeValid = 1;
            b.altitudeEdited = 0;
        }
    }
    if (const _exif_tag_info* value = gpsTag(exif, 17)) {
        b.directionRational[0] = value->raw[0];
        b.directionRational[1] = value->raw[1];
        b.direction = rational(value->raw, 0);
        b.directionValid = 1;
        b.directionEdited = 0;
    }
}

bool PanoramaBase::loadImages(std::vector<std::wstring>& files, bool rotateByExif,
                              const std::vector<_RawLoadOptions>* rawOptions, int megapixelLimit, bool silent)
{
    // Images can be added only up to state 1; from state 2 on the call refuses and changes
    // nothing.
    if (status->stitchState > 1)
        return false;
    progress(0, 1);
    const int n = static_cast<int>(files.size());
    std::vector<InputImage*> loadedImages(static_cast<size_t>(n), nullptr);
    const bool hasRawList = rawOptions && !rawOptions->empty();

    bool rawLoad = false;
    // The first file is probed before the parallel load because its pixel count fixes the scale
    // that the tasks then read. A probe that fails leaves the scales as they are, and the load
    // itself reports the error.
    if (n > 0 && Formats) {
        ImageLoadOptions probe;
        if (Formats->loadImage(files[0], nullptr, nullptr, nullptr, &probe, nullptr,
                               hasRawList ? &(*rawOptions)[0] : nullptr, true, options->sourceVersion, nullptr,
                               false)) {
            const double pixels = static_cast<double>(probe.width) * static_cast<double>(probe.height);
            // Only an empty document gets its scale here, so images added later are scaled like
            // those already present.
            if (images.empty() && pixels > 0.0) {
                if (panoramaType != 2 && megapixelLimit > 0) {
                    options->panoConfig.megapixelLimit = static_cast<uint8_t>(megapixelLimit);
                    const double limit = static_cast<double>(megapixelLimit) * 1000000.0;
                    // The scale applies to each side, hence the root: 24 million pixels with a
                    // limit of 6 give 1 / sqrt(4) = 0.5. Smaller images are not enlarged.
                    options->singleRowScale = pixels < limit ? 1.0 : 1.0 / std::sqrt(pixels / limit);
                } else if (panoramaType == 2) {
                    // With a preview size of 1,000,000 and 16 million pixels per image the scale
                    // is sqrt(1/16) = 0.25; it is capped at 1.
                    options->workScale = std::min(1.0, std::sqrt(globalConfig.stitch.previewSize / pixels));
                }
            }
            rawLoad = Formats->isRaw(probe.formatId);
        }
    }

    Timer::start();
    loadErrorAt = -1;
    {
        std::lock_guard<std::mutex> lock(loadLock);
        // With images already in the document the gate starts open: nobody waits, and task 0 does
        // not set the input profile again.
        status->firstImageReady = !images.empty();
    }
    IOProgress::totalWork = static_cast<float>(n);
    IOProgress::done = 0.0f;

    // The flag changes under the lock that the waiting tasks hold while testing it, so none can
    // miss the wake-up between its test and its sleep.
    auto openGate = [this]() {
        {
            std::lock_guard<std::mutex> lock(loadLock);
            status->firstImageReady = true;
        }
        loadCondition.notify_all();
    };
    const LoopBody task = [&](int a, void*) {
        // Task 0 opens the gate whatever happens to its file, or the others would wait forever.
        bool gateOwner = false;
        if (a == 0) {
            std::lock_guard<std::mutex> lock(loadLock);
            gateOwner = !status->firstImageReady;
        }
        InputImage* image = nullptr;
        try {
            // After a failure, tasks that start later load nothing and leave their slot null. Task
            // 0 must still open the gate for those already waiting.
            if (loadErrorAt.load() >= 0) {
                if (gateOwner)
                    openGate();
                return;
            }
            // A missing file leaves its slot null; failureOf then examines the path, as there is
            // no load result to ask.
            if (!FileExists(files[static_cast<size_t>(a)])) {
                std::lock_guard<std::mutex> lock(loadLock);
                loadErrorAt = a;
            } else {
                const _RawLoadOptions* raw =
                    rawOptions && static_cast<size_t>(a) < rawOptions->size() ? &(*rawOptions)[static_cast<size_t>(a)]
                                                                             : nullptr;
                IOProgress::imageProgress = 0.0f;
                image = new InputImage(files[static_cast<size_t>(a)], raw, options->sourceVersion);
                // Stored before any further step so that the cleanup at the end finds the image
                // even if its preparation throws. Each task writes only its own slot, so this
                // needs no lock.
                loadedImages[static_cast<size_t>(a)] = image;
                // Documents of the document kind take any size; the stitching kinds need pixels
                // for the detector.
                if (panoramaType != 1)
                    image->refuseIfTooSmall();
                if (image->loadResult != imgIOOk) {
                    std::lock_guard<std::mutex> lock(loadLock);
                    loadErrorAt = a;
                }
            }
            // The first image's embedded profile has to be in place before the gate opens, because
            // the other tasks may use colorManagement as soon as they prepare their images.
            if (gateOwner && image && image->loadResult == imgIOOk && image->fullImage && colorManagement &&
                ColorManagement::cmsEnabled)
                colorManagement->setMemoryInputProfile(image->fullImage->profile.data,
                                                       image->fullImage->profile.length);
        } catch (...) {
            if (gateOwner)
                openGate();
            throw;
        }
        if (gateOwner)
            openGate();
        {
            // Tasks that have read their file wait here until task 0 is done with its own. Waiting
            // comes before prepareForInsert, which may convert colours with the profile set by
            // task 0.
            std::unique_lock<std::mutex> lock(loadLock);
            loadCondition.wait(lock, [this] { return status->firstImageReady; });
        }
        if (image && image->loadResult == imgIOOk)
            prepareForInsert(image, rotateByExif, true);
    };
    try {
        ComputeParallel::forInterleaved(0, n, rawLoad ? 4 : 0, task, nullptr,
                                        [](int done, int total) { progress(done, total); });
    } catch (const std::exception&) {
        // An allocation failure in one task: what loaded before it is still appended.
        if (loadErrorAt.load() < 0)
            loadErrorAt = 0;
    }
    debug_message("load images: %d ms", static_cast<int>(Timer::sinceStart()));

    // The failure is kept in lastLoadFailure even for a silent load; silent suppresses only the
    // message. Both uses check the index against n, since an exception sets it to 0.
    const int failed = loadErrorAt.load();
    lastLoadFailure = LoadFailure();
    if (failed >= 0 && failed < n)
        lastLoadFailure = {files[static_cast<size_t>(failed)],
                           failureOf(loadedImages[static_cast<size_t>(failed)], files[static_cast<size_t>(failed)])};
    if (!silent && failed >= 0 && failed < n) {
        const InputImage* image = loadedImages[static_cast<size_t>(failed)];
        showImageLoadError(files[static_cast<size_t>(failed)], image ? image->loadResult : imgIOLoadError);
    }

    Timer::start();
    int appended = 0;
    // Appends in file order and stops at the first gap. If file 2 of 0..4 fails, images 0 and 1
    // are added, while 3 and 4 are deleted below even if they loaded.
    for (int i = 0; i < n; ++i) {
        InputImage* image = loadedImages[static_cast<size_t>(i)];
        if (!image || !image->workImage || image->loadResult != imgIOOk)
            break;
        takeGeotag(image);
        images.push_back(image);
        InputImage::take(image);
        // The document now owns the image; clearing the slot keeps the cleanup loop from deleting
        // it.
        loadedImages[static_cast<size_t>(i)] = nullptr;
        ++appended;
        SizeUpdate();
    }
    debug_message("add images: %d ms", static_cast<int>(Timer::sinceStart()));
    for (InputImage* image : loadedImages)
        delete image;

    if (!images.empty())
        metadata->checkDigicam(images[0]->metadata.exif);
    IOProgress::totalWork = 0.0f;
    IOProgress::done = 0.0f;
    progress(0, 1);
    SizeUpdate();
    status->stitchState = 1;
    status->modified = true;
    return appended == n;
}

bool PanoramaMultiRow::loadImages(std::vector<std::wstring>& files, bool rotateByExif,
                                  const std::vector<_RawLoadOptions>* rawOptions, int, bool silent)
{
    // Remembered for replaceImage, which has to turn a replacement the same way as the images
    // loaded here. The megapixel limit is ignored, as this kind scales by workScale.
    useExifOrientation = rotateByExif;
    return PanoramaBase::loadImages(files, rotateByExif, rawOptions, -1, silent);
}

// Turns a loaded image upright, converts its colours, saves it at full size and keeps only a
// reduced working image and a thumbnail in memory. The order matters: the saved file and the
// working image must both come from the turned and converted pixels, and the full pixels can be
// freed only after both exist.
void PanoramaMultiRow::prepareForInsert(InputImage* image, bool rotateByExif, bool applyProfile)
{
    if (!image || !image->fullImage)
        return;
    dropEmptyExif(image);
    PanoImage* full = image->fullImage;
    int orientation = 0;
    if (rotateByExif && orientationOf(image, orientation))
        ImgMetadata::orientationRotate(full, orientation, image->history.get());
    if (applyProfile)
        ColorManagement::applyColorProfile(full->profile, full, colorManagement);
    saveTempFile(full, orientation);
    const auto size = multiRowWorkingSize(full->width, full->height, options->workScale);
    PanoImage* work = full->scale(size.first, size.second, false, nullptr, tPixelType::pixRGBA8);
    work->fileInfo = full->fileInfo;
    // The copied file data includes the full image's backup records. They are emptied so that the
    // working image does not claim the same temporary files.
    work->fileInfo.backup = BackupFile::empty;
    work->fileInfo.warpedBackup = BackupFile::empty;
    full->freeMemory();
    delete image->workImage;
    image->workImage = work;
    rebuildThumbnail(image);
}

// Puts new pixels into the image at index and returns 1, or -1 when an argument is unusable or the
// sizes differ. Position in the list, mask and the InputImage object itself stay; pixels,
// metadata, features and thumbnail are renewed.
int PanoramaMultiRow::replaceImage(InputImage* replacement, int index, bool applyProfile, std::vector<int>&)
{
    if (!replacement || !replacement->fullImage || index < 0 || static_cast<size_t>(index) >= images.size())
        return -1;
    dropEmptyExif(replacement);
    PanoImage* source = replacement->fullImage;
    int orientation = 0;
    if (useExifOrientation && orientationOf(replacement, orientation))
        ImgMetadata::orientationRotate(source, orientation, replacement->history.get());
    InputImage* target = images[static_cast<size_t>(index)];
    PanoImage* full = target->fullImage;
    // Compared after the rotation, so a 4000 x 3000 file with orientation 6 fits an image held as
    // 3000 x 4000.
    if (!full || full->width != source->width || full->height != source->height)
        return -1;
    if (applyProfile)
        ColorManagement::applyColorProfile(source->profile, source, colorManagement);
    // Has to come before fileInfo is overwritten, because the old records are what identifies the
    // temporary files to delete.
    full->deleteTmpFile(tmpBoth);
    full->transferPixelData(source);
    full->fileInfo = source->fileInfo;
    full->fileInfo.backup = BackupFile::empty;
    full->fileInfo.warpedBackup = BackupFile::empty;
    saveTempFile(full, orientation);

    const auto size = multiRowWorkingSize(source->width, source->height, options->workScale);
    PanoImage* work = source->scale(size.first, size.second, false, nullptr, tPixelType::pixRGBA8);
    work->fileInfo = source->fileInfo;
    work->fileInfo.backup = BackupFile::empty;
    work->fileInfo.warpedBackup = BackupFile::empty;
    delete target->workImage;
    target->workImage = work;
    // Features were found on the old pixels and no longer match; the mask is kept and applied to
    // the new working image.
    target->features.deleteAll();
    target->mask.apply(work);
    takeMetadata(target, replacement);
    rebuildThumbnail(target);
    if (status->stitchState >= 2) {
        work->fileInfo.backup.width = work->width;
        work->fileInfo.backup.height = work->height;
    }
    return 1;
}

// The single-row version; aligning the replaced image again belongs to the single-row engine.
int PanoramaBase::replaceImage(InputImage* replacement, int index, bool applyProfile, std::vector<int>&)
{
    if (!replacement || !replacement->fullImage || index < 0 || static_cast<size_t>(index) >= images.size())
        return -1;
    InputImage* target = images[static_cast<size_t>(index)];
    PanoImage* full = target->fullImage;
    PanoImage* source = replacement->fullImage;
    if (!full)
        return -1;
    // This is a reference into full, so its values change once full->fileInfo is assigned further
    // down. Read what you need from it before then.
    const BackupFile& record = full->fileInfo.backup;
    const int W = record.width;
    const int H = record.height;
    // Brings the full image back to the size in its backup record, because it may have been
    // cropped or its pixels released. Only then can the size comparison with the replacement be
    // meaningful.
    if (W > 0 && H > 0) {
        const bool sized = full->width == W && full->height == H;
        // Orientations 5 to 8 swap the sides, so a record of 4000 x 3000 with orientation 6
        // matches an image of 3000 x 4000. Such an image counts as uncropped and keeps its
        // corners.
        const bool turned = full->width == H && full->height == W && record.orientation >= 5 && record.orientation <= 8;
        if (!sized && !turned) {
            for (int k = 0; k < 4; ++k)
                full->corners[k] = full->savedCorners[k];
            full->cropLeft = full->cropRight = 0;
        }
        if (!sized || !full->hasPixels()) {
            full->freeMemory();
            full->width = W;
            full->height = H;
            full->init();
        }
        full->profile.clear();
        // The size was just set to that of the record, so a record of an original with an
        // orientation has to be turned here again before the sizes are compared.
        if (record.fromOriginal && record.orientation != 0)
            ImgMetadata::orientationRotate(full, record.orientation, nullptr);
    }
    if (full->width != source->width || full->height != source->height)
        return -1;
    if (applyProfile)
        ColorManagement::applyColorProfile(source->profile, source, colorManagement);
    full->deleteTmpFile(tmpBoth);
    full->transferPixelData(source);
    full->fileInfo = source->fileInfo;

    const int sw = static_cast<int>(source->width * options->singleRowScale + 0.5);
    const int sh = static_cast<int>(source->height * options->singleRowScale + 0.5);
    // The reduced copy takes the full image's pixel type, not the replacement's, and is made by
    // the scale that loading chose for the document.
    std::unique_ptr<PanoImage> scaled(source->scale(std::max(1, sw), std::max(1, sh), false, nullptr, full->pixelType));
    saveTempFile(full, 0);
    PanoImage* work = target->workImage;
    if (!work) {
        // An existing working image is kept as an object and gets new memory only when its size
        // differs or its pixels are gone.
        work = target->workImage = new PanoImage(scaled->width, scaled->height, scaled->pixelType);
    } else if (work->width != scaled->width || work->height != scaled->height || !work->hasPixels()) {
        work->freeMemory();
        work->width = scaled->width;
        work->height = scaled->height;
        work->init();
    }
    work->transferPixelData(scaled.get());
    // Single fields are copied instead of the whole fileInfo, so the working image keeps its own
    // backup record, whose name is needed below.
    work->fileInfo.fileName = source->fileInfo.fileName;
    work->fileInfo.options = source->fileInfo.options;
    work->fileInfo.pixelType = source->fileInfo.pixelType;
    work->fileInfo.loadStatus = source->fileInfo.loadStatus;
    work->fileInfo.highBitDepth = source->fileInfo.highBitDepth;
    work->fileInfo.loadParameter = source->fileInfo.loadParameter;
    target->features.deleteAll();
    scaled.reset();
    // Replays the target's recorded edits on the new pixels, so that the replacement looks edited
    // like the image before it. The mask follows, on the result of these edits.
    target->history->apply(work, nullptr, 1.0);
    target->mask.apply(work);
    takeMetadata(target, replacement);
    rebuildThumbnail(target);
    if (status->stitchState >= 2) {
        BackupFile& backup = work->fileInfo.backup;
        backup.width = work->width;
        backup.height = work->height;
        // From state 2 on the working image's backup file is rewritten with the new pixels. When
        // the record refers to an original file, nothing is written, so the user's file is not
        // overwritten.
        if (!backup.fromOriginal)
            BmpIO::saveAsRGBBMP(work, backup.name.c_str());
    }
    return 1;
}

namespace {

// Gives the date in milliseconds, or false without a record, without a date or for text that does
// not fit the EXIF pattern; time is then left unchanged.
bool creationTime(ExifInfo* exif, int64_t& time)
{
    std::string text;
    if (!exif || !exif->getCreationDate(text))
        return false;
    const QDateTime date = QDateTime::fromString(QString::fromStdString(text), QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    if (!date.isValid())
        return false;
    time = date.toMSecsSinceEpoch();
    return true;
}

bool fileCreationTime(const std::wstring& path, int64_t& time)
{
    if (!Formats)
        return false;
    ExifInfo exif;
    ImageLoadOptions loadOptions;
    // The line buffer is a shared pointer that is set only for this one call, so two calls must
    // not overlap. The load result is not used: only a readable date decides.
    md_mem = new unsigned char[static_cast<size_t>(kMdLines) * kMdLineBytes];
    const bool read = Formats->loadImage(path, md_getline, md_unlockline, nullptr, &loadOptions, &exif, nullptr,
                                         false, 0, nullptr, false);
    delete[] md_mem;
    md_mem = nullptr;
    (void)read;
    return creationTime(&exif, time);
}

} // namespace

// Replaces the selected images by the given files, one after the other, and may reorder files in
// place first. The result is the number of files gone through, or a negative code: -1 when
// replaceImage refuses, -2 when a file cannot be loaded, -3 after a cancel.
int PanoramaBase::replaceImages(std::vector<std::wstring>& files)
{
    progress(0, 1);
    // Pair files and selected images by date; any missing date keeps the given order.
    std::vector<_creationDateCompare> old;
    bool pairing = true;
    for (InputImage* image : images) {
        if (!image || !image->workImage || !image->selected)
            continue;
        _creationDateCompare entry;
        if (!creationTime(image->metadata.exif, entry.time)) {
            pairing = false;
            break;
        }
        entry.name = image->workImage->fileInfo.fileName;
        old.push_back(entry);
    }
    if (pairing) {
        std::vector<_creationDateCompare> fresh;
        for (const std::wstring& file : files) {
            _creationDateCompare entry;
            entry.name = file;
            if (!fileCreationTime(file, entry.time)) {
                pairing = false;
                break;
            }
            fresh.push_back(entry);
        }
        if (pairing) {
            // Each image in turn takes the nearest file not yet given away. With images from 10:00
            // and 10:05 and files from 10:06 and 10:01, the first image takes 10:01 by a swap,
            // which leaves 10:06 for the second. Only the first m files take part; surplus ones
            // keep their places.
            const size_t m = std::min(old.size(), fresh.size());
            for (size_t j = 0; j < m; ++j) {
                // Differences count only below 1,000,000,000 ms, about 11.6 days. If no file is
                // that near, chosen stays j and the file keeps its place.
                int64_t best = 1000000000;
                size_t chosen = j;
                for (size_t k = j; k < m; ++k) {
                    const int64_t d = std::llabs(fresh[k].time - old[j].time);
                    if (d < best) {
                        best = d;
                        chosen = k;
                    }
                }
                std::swap(fresh[j], fresh[chosen]);
            }
            for (size_t k = 0; k < fresh.size(); ++k)
                files[k] = fresh[k].name;
        }
    }

    const size_t fileCount = files.size();
    size_t s = 0;
    int count = 0;
    int result = 0;
    int errorIndex = -1;
    std::vector<int> changed;
    std::vector<std::unique_ptr<InputImage>> replacements(fileCount);
    // j runs over the images and s over the files; unselected images advance only j. The loop ends
    // when either list is used up.
    for (size_t j = 0; j < images.size() && s < fileCount; ++j) {
        InputImage* image = images[j];
        if (!image || !image->workImage || !image->selected)
            continue;
        if (panoInterface.canceled && panoInterface.canceled())
            return -3;
        // A missing file uses up its selected image, which keeps its old pixels, so the files
        // after it still meet their intended images.
        if (!FileExists(files[s])) {
            errorIndex = static_cast<int>(s);
            ++count;
            ++s;
            continue;
        }
        if (panoInterface.setStatus)
            panoInterface.setStatus(withFileName(QT_TRANSLATE_NOOP("PanoramaBase", "Bild %ls laden..."), ExtractFileName(files[s])).c_str());
        replacements[s] = std::make_unique<InputImage>(files[s], nullptr, options->sourceVersion);
        InputImage* replacement = replacements[s].get();
        // Set in advance so that leaving the loop on a failed load returns -2; replaceImage
        // overwrites it otherwise.
        result = -2;
        if (replacement->loadResult != imgIOOk || !replacement->fullImage) {
            errorIndex = static_cast<int>(s);
            break;
        }
        replacement->fullImage->clear_alpha();
        result = replaceImage(replacement, static_cast<int>(j), true, changed);
        if (result < 0)
            break;
        // In a closed full circle from state 3 on, the first and last images get the same file:
        // with 8 images, replacing image 0 also replaces image 7, and the reverse.
        const bool closing = panoramaType != 2 && options->panoConfig.full360 && images.size() >= 2 &&
                             status->stitchState >= 3 && (j == 0 || j == images.size() - 1);
        if (closing) {
            // The file is loaded anew because the first call has already converted the
            // replacement's colours and taken over its metadata.
            InputImage second(files[s], nullptr, options->sourceVersion);
            if (second.fullImage) {
                second.fullImage->clear_alpha();
                result = replaceImage(&second, j == 0 ? static_cast<int>(images.size() - 1) : 0, true, changed);
            } else {
                result = -2;
            }
            if (result < 0)
                break;
        }
        // Frees each replacement once it is used, so the full-size images do not pile up. After a
        // failed load the object is still there, and the message below reads its result.
        replacements[s].reset();
        ++count;
        ++s;
    }
    if (errorIndex >= 0) {
        const InputImage* replacement = replacements[static_cast<size_t>(errorIndex)].get();
        showImageLoadError(files[static_cast<size_t>(errorIndex)],
                           replacement ? replacement->loadResult : imgIOLoadError);
    }
    replacements.clear();
    // Runs once, after the loop, with the list handed to each replaceImage call, so several
    // replacements do not each start their own blending.
    reblendReplaced(changed);
    progress(0, 1);
    SizeUpdate();
    status->modified = true;
    return result < 0 ? result : count;
}

} // namespace cbl
