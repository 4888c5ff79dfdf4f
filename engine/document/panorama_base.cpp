/*
 * Carries the life cycle of one document: it creates and frees the document's helpers, resets its
 * settings, lays the images out in a row and records where their pixels can be fetched again.
 * SizeUpdate derives positions and the document size from each working copy's overlap and offset,
 * and reset runs it after clearing the settings. The backup methods write bitmaps and fill the
 * records in fileInfo, which name either such a bitmap or the source file. The host is reached
 * through function pointers in panoInterface that may be unset, so they are tested before each
 * call.
 */
#include "engine/document/panorama_base.h"

#include "engine/document/global_config.h"
#include "engine/document/layers/hotspots.h"
#include "engine/document/layers/layer_images.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/formats/bmp_io.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/host/debug_message.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/host/user_feedback.h"
#include "engine/imaging/parallel/thread_slot.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdint>
#include <cinttypes>
#include <cstdio>
#include <memory>

namespace cbl {

// Static, so all documents share one progress range: rot_all is the total reported to the host and
// rot_pos the offset added to each step.
int PanoramaBase::rot_all = 0;
int PanoramaBase::rot_pos = 0;

// Status, options and metadata are kept as pointers to the caller's objects, which must outlive
// this one; the destructor still writes to the options.
PanoramaBase::PanoramaBase(const std::wstring& documentName, int documentNumber, PanoramaStatus& documentStatus,
                           PanoramaOptions& documentOptions, PanoramaMetadata& documentMetadata)
    : name(documentName), status(&documentStatus), options(&documentOptions), metadata(&documentMetadata)
{
    status->documentNumber = documentNumber;
    grid.resetSettings();
    colorManagement = new ColorManagement();
    layerImages = new LayerImages();
    hotspots = new Hotspots();
    Hotspots::initTables();
}

PanoramaBase::~PanoramaBase()
{
    // Has to run while the image list is intact, because the temporary files are found through the
    // working copies.
    deleteWorkingBackups();
    for (size_t i = images.size(); i-- > 0;)
        InputImage::release(images[i]);
    images.clear();
    delete panoImage;
    panoImage = nullptr;
    history.clear();
    if (hotspots)
        hotspots->clear();
    delete hotspots;
    if (hotspotsCopy)
        hotspotsCopy->clear();
    delete hotspotsCopy;
    delete colorManagement;
    options->releaseViewerState();
    options->initConfig();
    delete layerImages;
}

void PanoramaBase::deleteWorkingBackups()
{
    for (InputImage* image : images)
        if (image && image->workImage)
            image->workImage->deleteTmpFile(tmpBackup);
}

void PanoramaBase::resetImageProjections()
{
    for (InputImage* image : images) {
        if (!image)
            continue;
        tImageProjection& p = image->projection;
        p.centreX = 0.5;
        p.centreY = 0.5;
        p.radius = -1.0;
        p.transparency = 0.0f;
        p.yaw = p.pitch = p.roll = 0.0;
        p.hFov = 45.0;
        p.viewpointYaw = p.viewpointPitch = p.viewpoint2 = p.viewpointX = 0.0;
        p.viewpointY = p.viewpointZ = p.viewpoint6 = p.viewpoint7 = 0.0;
        p.type = transRectilinear;
        // The lens object is kept and only its values are cleared. The inverse is calculated from
        // the coefficients, so it comes after they are set to 0, with the routine that fits the
        // lens's model.
        if (VXRegistration::ImageDistortion* lens = p.distortion) {
            lens->a = lens->b = lens->c = lens->d = 0.0;
            lens->shiftPortrait = _tpointd();
            lens->shiftLandscape = _tpointd();
            if (lens->oldModel)
                lens->calculateInverseDistortionOld(lens->lensType, 1.0, 1.0);
            else
                lens->calculateInverseDistortion(1, 1);
        }
        // The exposure object stays the same one, so pointers to it held elsewhere remain valid.
        if (p.exposure) {
            const auto fresh = std::make_unique<VXRegistration::ExposureCorrection>();
            p.exposure->copyParameters(*fresh);
        }
    }
}

void PanoramaBase::reset()
{
    // An imported panorama is left entirely as it is, including its history and options.
    if (importedPano())
        return;
    resetImageProjections();
    restoreStarted();
    deleteWorkingBackups();
    hotspots->clear();
    history.clear();
    grid.resetSettings();
    for (double& v : cropRect)
        v = 0.0;
    options->releaseViewerState();
    options->initConfig();
    status->rendered = false;
    status->parametersChanged = false;
    status->alignmentChanged = false;
    status->stitchState = 1;
    status->mainView = 0;
    status->categoryFlags = 1;
    for (uint8_t& b : status->renderInfo)
        b = 0;
    SizeUpdate();
    // SizeUpdate notifies the host only when the size changes; this call refreshes the thumbnail
    // after a reset that left the size alone.
    if (panoInterface.updateThumbnail)
        panoInterface.updateThumbnail();
}

std::pair<int32_t, int32_t> PanoramaBase::SizeUpdate()
{
    const int32_t oldWidth = docWidth;
    const int32_t oldHeight = docHeight;
    int64_t width = 0;
    int64_t height = 0;
    // The first image decides: without pixels in its working copy, the size comes from panoImage,
    // and with neither the document is 0 by 0.
    if (!images.empty() && images[0] && images[0]->workImage && images[0]->workImage->hasPixels()) {
        // Images in a row: each overlaps its left neighbour and is offset vertically from it;
        // a position above 0 moves every earlier image down.
        std::vector<int64_t> x(images.size(), 0), y(images.size(), 0);
        int64_t right = 0;
        int64_t running = 0;
        for (size_t i = 0; i < images.size(); ++i) {
            const PanoImage* work = images[i] ? images[i]->workImage : nullptr;
            // An image without a working copy takes no room in the row, and the next one joins the
            // image before it.
            if (!work)
                continue;
            // The first image starts the row at x = 0; its own overlap and offset are not used.
            if (i == 0) {
                right = work->width;
                continue;
            }
            // With widths 1000 and 800 and an overlap of 200, the second image starts at 800 and
            // the row ends at 1600.
            x[i] = right - work->overlapWidth;
            right += work->width - work->overlapWidth;
            running += work->verticalOffset;
            // Keeps the topmost image at 0. Offsets of -30 and then 50 first move image 0 down to
            // 30 and put image 1 at 0; image 2 then lands at 50.
            if (running < 0) {
                for (size_t k = 0; k < i; ++k)
                    y[k] -= running;
                running = 0;
            }
            y[i] = running;
        }
        width = right;
        // The views, the crop and the render place every image by its position.
        for (size_t i = 0; i < images.size(); ++i)
            if (PanoImage* work = images[i] ? images[i]->workImage : nullptr) {
                // The height needs this second pass, since a later image can still move earlier
                // ones down. Three images 100 high at 30, 0 and 50 give 150.
                height = std::max<int64_t>(height, y[i] + work->height);
                work->positionX = static_cast<int32_t>(std::clamp<int64_t>(x[i], INT32_MIN, INT32_MAX));
                work->positionY = static_cast<int32_t>(std::clamp<int64_t>(y[i], INT32_MIN, INT32_MAX));
            }
    } else if (panoImage) {
        width = panoImage->width;
        height = panoImage->height;
    }
    // The sums run in 64 bits and are limited only here, so a very long row cannot wrap round.
    docWidth = static_cast<int32_t>(std::clamp<int64_t>(width, 0, INT32_MAX));
    docHeight = static_cast<int32_t>(std::clamp<int64_t>(height, 0, INT32_MAX));
    if ((docWidth != oldWidth || docHeight != oldHeight) && panoInterface.updateThumbnail)
        panoInterface.updateThumbnail();
    return {docWidth, docHeight};
}

namespace {

// The attribute makes the compiler check the arguments against the format string.
std::wstring wideFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::wstring wideFormat(const char* format, ...)
{
    // Longer results are cut to 255 characters; vsnprintf still terminates them.
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return QString::fromLatin1(buffer).toStdWString();
}

int64_t nowMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t processId()
{
    const auto* settings = static_cast<const StitchSettings*>(panoInterface.minOverlap);
    return settings ? settings->processId : globalConfig.stitch.processId;
}

} // namespace

// Leaves the image with a backup record in either case: a bitmap written here, or a note to read
// the source file again with the given orientation.
void PanoramaBase::saveTempFile(PanoImage* image, int orientation)
{
    if (!image)
        return;
    BackupFile& record = image->fileInfo.backup;
    // -1 stands for a host without a RAW filter; no bitmap is written then.
    const int rawId = panoInterface.getRAWFilterID ? panoInterface.getRAWFilterID() : -1;
    bool written = false;
    if (rawId >= 0 && image->fileInfo.options.formatId == rawId) {
        const wchar_t* temp = panoInterface.panoTempPath ? panoInterface.panoTempPath() : nullptr;
        std::wstring path = temp ? temp : L"";
        path += L"pan";
        // Process, document, thread slot, object address and time go into the name to keep the
        // files of parallel documents and runs apart; the image's address follows below.
        path += wideFormat("%0" PRIx64 "_%d_%d_%0" PRIxPTR "_%" PRId64 "_", static_cast<uint64_t>(processId()),
                           status->documentNumber, threadPoolSlot, reinterpret_cast<uintptr_t>(this),
                           nowMilliseconds());
        path += L"_ffs_";
        path += wideFormat("%0" PRIxPTR "%d", reinterpret_cast<uintptr_t>(image), static_cast<int>(images.size()));
        path += L".bmp";
        written = BmpIO::saveAsRGBBMP(image, path.c_str());
        if (written) {
            record.name = path;
            record.fromOriginal = false;
            record.orientation = 0;
        } else {
            // Without the file the image can only come back from its source.
            debug_message("backup of %ls could not be written, the source file is read instead",
                          image->fileInfo.fileName.c_str());
        }
    }
    // Covers both an image of another format and a bitmap that could not be written.
    if (!written) {
        record.name.clear();
        record.fromOriginal = true;
        record.orientation = orientation;
    }
    record.width = image->width;
    record.height = image->height;
    record.reserved = -1;
}

bool PanoramaBase::backupAll(const std::wstring& prefix, bool secondRecord)
{
    bool all = true;
    bool failed = false; // a full folder fails every image alike: told once, after the loop
    for (size_t i = 0; i < images.size(); ++i) {
        PanoImage* work = images[i] ? images[i]->workImage : nullptr;
        // A missing working copy makes the result false but raises no message; only failed writes
        // do.
        if (!work) {
            all = false;
            continue;
        }
        // The number is the position in the image list, so a skipped image leaves a gap in the
        // file names.
        const std::wstring path = prefix + std::to_wstring(i) + L".bmp";
        if (!BmpIO::saveAsRGBBMP(work, path.c_str(), false)) {
            all = false;
            failed = true;
            continue;
        }
        // The record changes only after a successful write, so a failed one leaves the earlier
        // record in place.
        BackupFile& record = secondRecord ? work->fileInfo.warpedBackup : work->fileInfo.backup;
        record.name = path;
        record.fromOriginal = false;
        record.orientation = 0;
        record.reserved = -1;
        record.width = work->width;
        record.height = work->height;
    }
    if (failed)
        BmpIO::tellSaveFailure(prefix.c_str());
    return all;
}

void PanoramaBase::showImageLoadError(const std::wstring& fileName, tImageIOResult result)
{
    // QT_TRANSLATE_NOOP only marks the text for the translation tools. The lookup happens below
    // and must use the same context name.
    const char* source = nullptr;
    switch (result) {
    case imgIOFileNotFound: source = QT_TRANSLATE_NOOP("PanoramaBase", "Datei %ls nicht gefunden!"); break;
    case imgIOUnknownFormat: source = QT_TRANSLATE_NOOP("PanoramaBase", "Unbekanntes Bildformat in Datei %ls !"); break;
    case imgIOLoadError:
    case imgIONotAFile:
    case imgIOTooLarge:
    case imgIOTooSmall: source = QT_TRANSLATE_NOOP("PanoramaBase", "Fehler beim Laden von %ls !"); break;
    // Other results, success among them, show no message.
    default: return;
    }
    // The name is put in by replacement, so a '%' in a file name or translation is plain text.
    QString text = QCoreApplication::translate("PanoramaBase", source);
    text.replace(QStringLiteral("%ls"), QString::fromStdWString(fileName));
    // Limits the message to 1023 characters, however long the file name is.
    std::wstring message = text.toStdWString().substr(0, 1023);
    std::wstring title = QCoreApplication::translate("PanoramaBase", "Fehler").toStdWString();
    if (panoInterface.progMsgBoxError)
        panoInterface.progMsgBoxError(message.data(), title.data());
}

void PanoramaBase::showUnreloadedImages(const std::vector<std::wstring>& fileNames)
{
    if (fileNames.empty())
        return;
    QStringList names;
    for (const std::wstring& name : fileNames)
        names << QString::fromStdWString(name);
    const char* source = QT_TRANSLATE_NOOP("PanoramaBase",
                                           "Die Bildpunkte dieser Bilder konnten nicht wieder geladen werden, ihre "
                                           "temporären Dateien fehlen:\n%ls\nBitte das Projekt neu öffnen.");
    QString text = QCoreApplication::translate("PanoramaBase", source);
    text.replace(QStringLiteral("%ls"), names.join(QLatin1Char('\n')));
    showErrorBox(text, QCoreApplication::translate("PanoramaBase", "Fehler"));
}

// A format already stored in the status wins, then the first image's own format if it is one of
// those listed here, then a choice by pixel type. The result can be -1 when no first working copy
// exists and the pixel type is not listed.
int PanoramaBase::proposeSaveFormatID(tPixelType pixelType)
{
    if (status->saveFormatId != -1)
        return status->saveFormatId;
    int loaded = -1;
    if (!images.empty() && images[0] && images[0]->workImage)
        loaded = images[0]->workImage->fileInfo.options.formatId;
    // Without the format table there is nothing to compare with, so the loaded id is returned
    // unchecked.
    if (!Formats)
        return loaded;
    const int floatId = Formats->largeImageIds[0];
    if (loaded != -1 && (loaded == Formats->tiffId || loaded == Formats->jpegId || loaded == Formats->psdId ||
                         loaded == Formats->psbId || loaded == floatId))
        return loaded;
    switch (static_cast<int32_t>(pixelType)) {
    case 4: return Formats->jpegId;
    case 4096: return Formats->tiffId;
    case 1048576:
    case 2097152:
    case 4194304:
    case 8388608:
    case 16777216:
    case 33554432: return floatId;
    default: return loaded;
    }
}

void PanoramaBase::rot_progress(int done, int total)
{
    if (total == 0)
        return;
    // Integer percentage moved by the shared offset: 1 of 3 with rot_pos 100 gives 133.
    const int p = done * 100 / total + rot_pos;
    if (p % 10 == 0)
        return;
    if (panoInterface.setProgress)
        panoInterface.setProgress(p, rot_all);
}

} // namespace cbl
