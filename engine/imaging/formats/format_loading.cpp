/*
 * Loads images and XMP texts by offering a file to the format plug-ins, first to the one its
 * extension suggests and then to the others. An attempt fills a record with paths, callbacks and
 * targets, calls the plug-in and judges its answer; the size and type the plug-in left in the
 * record then go to the caller's options. Pixels take another way: the plug-in stores them line by
 * line through the line getter during the call. Size limits and progress counting for these loads
 * are here too.
 */
#include "engine/imaging/formats/image_formats.h"

#include "common/file_utils.h"
#include "common/memory_shortage.h"
#include "common/path_utils.h"
#include "common/pixel_types.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/color/color_profile.h"
#include "engine/imaging/metadata/exif_info.h"
#include "engine/imaging/formats/format_host_services.h"
#include "engine/imaging/formats/image_claim.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/formats/io_progress.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace cbl;

// Backing store of md_getline; while it is null, that function hands out no lines.
unsigned char* md_mem = nullptr;

namespace {

// Int answers fill only 32 bits of the 8-byte slot, so the upper half is masked off. Anything but
// 0 and 3000 counts as loaded, negative values included.
bool loadedAnswer(uint64_t answer)
{
    const int32_t value = static_cast<int32_t>(answer & 0xffffffffu);
    return value != format::kNotThisFormat && value != format::kBadFile;
}

// The bytes one pixel of the file's samples takes once loaded as RGBA; RGBA8 when unknown.
int loadedPixelBytes(int32_t filePixelType)
{
    // Samples of 8 bits give 4 bytes and samples of 16 bits give 8; max keeps a depth below 8 bits
    // from giving 0.
    return 4 * std::max(1, getBitsPerSample(static_cast<tPixelType>(filePixelType)) / 8);
}

} // namespace

// Returns an empty string for an acceptable size, otherwise a translated reason. The test for zero
// and negative sizes has to come first, because width is a divisor further down.
std::wstring imageSizeProblem(int64_t width, int64_t height, int bytesPerPixel)
{
    const auto text = [](const char* source) { return QCoreApplication::translate("ImageFormats", source); };
    if (width <= 0 || height <= 0)
        return text(QT_TRANSLATE_NOOP("ImageFormats", "the image has no pixels (%1 x %2)")).arg(width).arg(height).toStdWString();
    constexpr int64_t rowLimit = VXRenderer::DiskStreamImgManager::kBlockBytes;
    // Dividing the limit avoids a product that could overflow, and max avoids a division by zero.
    if (width > rowLimit / std::max(bytesPerPixel, 1))
        return text(QT_TRANSLATE_NOOP("ImageFormats", "a row of %1 pixels is longer than the %2 bytes a row may take"))
            .arg(width)
            .arg(rowLimit)
            .toStdWString();
    // Equivalent to width x height > kMaxImagePixels for positive sizes, but without computing a
    // product that could overflow.
    if (height > kMaxImagePixels / width)
        return text(QT_TRANSLATE_NOOP("ImageFormats", "%1 x %2 pixels is more than the %3 megapixels an image may have"))
            .arg(width)
            .arg(height)
            .arg(kMaxImagePixels / 1000000)
            .toStdWString();
    return std::wstring();
}

unsigned char* md_getline(void*, int y)
{
    // Past line 99 the pointer would leave the 40,000-byte buffer.
    if (!md_mem || y < 0 || y >= kMdLines)
        return nullptr;
    return md_mem + static_cast<size_t>(y) * kMdLineBytes;
}

void md_unlockline(void*, int) {}

// Turns the plug-in's done and total into the growth since the last call. With imageProgress at
// 0.25, a call with 2 of 4 adds 0.25; a following 1 of 10 is lower than 0.5, so its whole 0.1 is
// added.
void ImageFormats::setProgress(int done, int total)
{
    if (total <= 0)
        return; // no fraction to take
    const float fraction = static_cast<float>(done) / static_cast<float>(total);
    // A falling fraction starts a new image or phase on this thread and counts in full.
    const float increase = fraction >= IOProgress::imageProgress ? fraction - IOProgress::imageProgress : fraction;
    try {
        IOProgress::increment(increase);
    } catch (...) {
        // Progress is advisory; an exception must not cross into a plug-in.
    }
    IOProgress::imageProgress = fraction;
}

// One attempt with one plug-in. On success r holds the plug-in's answers for the caller. The
// record borrows pointers into path, exif, profile and image, so those must live until the call
// returns.
bool ImageFormats::tryLoad(_FormatRecord& r, const std::wstring& path, LineGetter getLine, LineUnlocker unlockLine,
                           tbaseImageData* image, ColorProfile* profile, int id, const _RawLoadOptions* rawOptions,
                           ExifInfo* exif, int projectVersion, bool propertiesOnly, bool loadFlag)
{
    if (!isLoader(id))
        return false;
    // loadImage passes the same record to one attempt after another; zeroing it keeps a failed
    // plug-in's values out of the next attempt.
    std::memset(&r, 0, sizeof r);
    r.path = path.c_str();
    r.progressProc = propertiesOnly ? nullptr : setProgress;
    r.fixed80 = format::kFixed80;
    r.fixed248 = format::kFixed248;
    r.exifInfo = exif;
    r.addExifTagProc = AddExifTagProc;
    // Without exif these three stay null. AddExifTagProc can be set regardless, since it answers 0
    // for a null exif.
    if (exif) {
        r.exifBlockRef = &exif->block;
        r.getExifTagProc = GetExifTagProc;
        r.numExifTagsProc = NumExifTagsProc;
    }
    if (profile) {
        profile->clear(); // gone even when this attempt fails
        r.cmsEnabled = ColorManagement::cmsEnabled ? 1 : 0;
        // The plug-in writes length and data straight into the profile through these addresses,
        // which is why the pair is checked after the call.
        r.iccLength = &profile->length;
        r.iccData = &profile->data;
    }
    // For a full load the record starts with the target's pixel type and size, and the line getter
    // receives the image as its context.
    if (image && !propertiesOnly) {
        r.writeLineContext = image;
        r.pixelType = static_cast<int32_t>(image->pixelType);
        r.width = r.bufferWidth = image->width;
        r.height = r.bufferHeight = image->height;
    }
    r.propertiesOnly = propertiesOnly ? 1 : 0;
    r.themeProc = ThemeMgr;
    r.appDataDir = appDataDir.c_str();
    r.writeLineProc = reinterpret_cast<format::LineProc>(getLine);
    r.writeUnlockProc = unlockLine;
    r.allocProc = AllocProc;
    r.reallocProc = ReallocProc;
    r.freeProc = FreeProc;
    r.projectVersion = projectVersion;
    r.programName = programName.c_str();
    r.loadFlag = loadFlag ? 1 : 0;
    r.dataPixelType = 4;
    if (rawOptions) {
        r.rawBrightness = rawOptions->brightness;
        r.rawCameraWB = rawOptions->cameraWB;
        r.rawAutoWB = rawOptions->autoWB;
        r.rawColorProfile = rawOptions->colorProfile;
        r.rawOption = rawOptions->rawOption;
    } else {
        // Without options from the caller, the global RAW settings apply.
        const RawSettings raw = formatHostServices().rawSettings();
        r.rawBrightness = raw.brightness;
        r.rawCameraWB = raw.cameraWB;
        r.rawAutoWB = raw.autoWB;
        r.rawColorProfile = raw.colorProfile;
        r.rawOption = raw.rawOption;
    }

    uint64_t answer = 0;
    memoryShortage::watch([&] {
        // Loaders not reported as thread-safe for this project version take turns under
        // loaderMutex; the others may run side by side.
        if (threadSafeLoader(id, projectVersion)) {
            answer = call(id, format::kRead, &r);
        } else {
            std::lock_guard<std::mutex> lock(loaderMutex);
            answer = call(id, format::kRead, &r);
        }
    });
    if (profile && (profile->length <= 0 || !profile->data))
        profile->clear(); // a length without bytes, or bytes without a length, is no profile
    return loadedAnswer(answer);
}

// Returns true once a plug-in has read the file and its size is accepted, so a file with a wrong
// or missing extension can still load. A refused size gives false with sizeRefused and the reason
// set in options; other failures leave options reset.
bool ImageFormats::loadImage(const std::wstring& path, LineGetter getLine, LineUnlocker unlockLine,
                             tbaseImageData* image, ImageLoadOptions* options, ExifInfo* exif,
                             const _RawLoadOptions* rawOptions, bool propertiesOnly, int projectVersion,
                             ColorProfile* profile, bool loadFlag)
{
    // rawOptions often lives inside *options, which is reset below.
    _RawLoadOptions rawCopy;
    if (rawOptions)
        rawCopy = *rawOptions;
    // Null is passed on as null, because tryLoad then turns to the global settings.
    const _RawLoadOptions* raw = rawOptions ? &rawCopy : nullptr;
    ImageLoadOptions scratch;
    ImageLoadOptions& out = options ? *options : scratch;
    out.reset();
    // A FIFO or a device would block or never end in a plug-in's read.
    if (isSpecialFile(path))
        return false;
    try {
        _FormatRecord r;
        const int candidate = formatForExtension(getFileExtensionLA(path));
        int loadedId = -1;
        if (candidate >= 0 && tryLoad(r, path, getLine, unlockLine, image, profile, candidate, raw, exif,
                                      projectVersion, propertiesOnly, loadFlag))
            loadedId = candidate;
        // Starts only if the candidate failed or there was none, and stops at the first plug-in
        // that succeeds.
        for (int id = 0; loadedId < 0 && id < formatCount; ++id) {
            if (id != candidate && tryLoad(r, path, getLine, unlockLine, image, profile, id, raw, exif,
                                           projectVersion, propertiesOnly, loadFlag))
                loadedId = id;
        }
        if (loadedId < 0)
            return false;
        // Checked before anyone allocates pixels for what a header claims.
        if (r.width > 0 && r.height > 0) {
            const int pixelBytes = loadedPixelBytes(r.filePixelType);
            std::wstring problem = imageSizeProblem(r.width, r.height, pixelBytes);
            if (problem.empty())
                problem = imageClaimProblem(path, r.width, r.height, pixelBytes);
            // The refused size goes out with the reason, so the caller can tell this case from an
            // unreadable file.
            if (!problem.empty()) {
                out.width = r.width;
                out.height = r.height;
                out.sizeRefused = true;
                out.refusal = problem;
                return false;
            }
        }

        out.width = r.width;
        out.height = r.height;
        out.xResolution = r.xResolution;
        out.yResolution = r.yResolution;
        out.pixelType = r.filePixelType;
        out.loadAnswer100 = r.loadAnswer100;
        out.loadAnswer104 = r.loadAnswer104;
        out.formatId = loadedId;
        // For RAW formats the setting, not the file, decides between 8 and 16 bits per sample. The
        // other options are read back from the record, as they stand after the plug-in ran.
        if (isRaw(loadedId)) {
            const bool sixteenBit =
                (raw ? raw->sixteenBit : formatHostServices().rawSettings().sixteenBit) != 0;
            out.pixelType = static_cast<int32_t>(sixteenBit ? tPixelType::pixRGBA16 : tPixelType::pixRGBA8);
            out.rawOptions.sixteenBit = sixteenBit ? 1 : 0;
            out.rawOptions.brightness = static_cast<float>(r.rawBrightness);
            out.rawOptions.cameraWB = r.rawCameraWB;
            out.rawOptions.autoWB = r.rawAutoWB;
            out.rawOptions.colorProfile = r.rawColorProfile;
            out.rawOptions.rawOption = r.rawOption;
        }
        return true;
    } catch (...) {
        out.reset();
        return false;
    }
}

// buffer must hold kXmpBufferBytes bytes. The plug-in is told one byte less, which keeps the last
// one for the terminating zero.
bool ImageFormats::tryXMPRead(const std::wstring& path, int id, char* buffer)
{
    if (!buffer || !isLoader(id) || isSpecialFile(path))
        return false;
    _FormatRecord r;
    defaultRecord(r);
    r.path = path.c_str();
    r.xmpBuffer = buffer;
    r.xmpBufferSize = kXmpBufferBytes - 1;
    const uint64_t answer = call(id, format::kReadXmp, &r);
    buffer[kXmpBufferBytes - 1] = 0; // a plug-in that filled every byte still leaves a text
    return loadedAnswer(answer);
}

// Tries the extension's plug-in first, then goes through the list. When no plug-in answers, or
// something throws, the result is the word "empty" and not an empty string.
std::string ImageFormats::readXMPData(const std::wstring& path)
{
    try {
        std::vector<char> buffer(kXmpBufferBytes);
        auto attempt = [&](int id) {
            // Cleared before each attempt, so that text left by a failed plug-in is not taken for
            // the next one's.
            std::fill(buffer.begin(), buffer.end(), 0);
            return tryXMPRead(path, id, buffer.data());
        };
        const int candidate = formatForExtension(getFileExtensionLA(path));
        if (candidate >= 0 && attempt(candidate))
            return std::string(buffer.data());
        for (int id = 0; id < formatCount; ++id) {
            if (attempt(id))
                return std::string(buffer.data());
        }
    } catch (...) {
    }
    return "empty";
}
