/*
 * Loads, copies, reference-counts and destroys the source images of a document, and keeps each
 * lens together with its inverse. Loading runs in stages: the file kind is checked, the format
 * host fills the reader's options, a PanoImage is built from them, and then the pixels and EXIF
 * data are read. Each stage that fails records its outcome in loadResult, which failureText later
 * turns into a message. refuseIfTooSmall is a separate check for after a successful load; it
 * changes the result but keeps fullImage.
 */
#include "engine/document/input_image.h"
#include "common/memory_shortage.h"

#include "common/file_utils.h"
#include "engine/document/editing/img_history.h"
#include "engine/features/image_match.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/metadata/exif_info.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <new>

namespace cbl {

namespace {

PanoImage* copyVersion(const PanoImage* source)
{
    if (!source)
        return nullptr;
    auto* copy = new PanoImage(const_cast<PanoImage*>(source));
    // A version whose pixels were released stays so: the copy's rows would be undefined.
    if (!source->hasPixels())
        copy->freeMemory();
    return copy;
}

// InputImage has no tr() of its own; this supplies one under the same "InputImage" context that
// the explicit translate calls use.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(InputImage)
};

} // namespace

LoadFailure lastLoadFailure;

// The switch has no default, so compilers can warn when a new result lacks a text. imgIOLoadError
// and values outside the enum share the general text at the end.
std::wstring loadResultReason(tImageIOResult result)
{
    switch (result) {
    case imgIOOk: return std::wstring();
    case imgIOFileNotFound: return Texts::tr("file not found").toStdWString();
    case imgIONotAFile: return Texts::tr("not a regular file").toStdWString();
    case imgIOUnknownFormat: return Texts::tr("unknown image format").toStdWString();
    case imgIOTooLarge: return Texts::tr("the image is too large").toStdWString();
    case imgIOTooSmall: return Texts::tr("the image is too small to stitch").toStdWString();
    case imgIOLoadError: break;
    }
    return Texts::tr("the image could not be read").toStdWString();
}

std::wstring InputImage::failureText() const
{
    const std::wstring reason = loadResultReason(loadResult);
    return loadDetail.empty() ? reason : reason + L": " + loadDetail;
}

bool InputImage::refuseIfTooSmall()
{
    if (loadResult != imgIOOk || !fullImage)
        return false;
    const int64_t w = fullImage->width, h = fullImage->height;
    const int64_t shortSide = std::min(w, h), longSide = std::max(w, h);
    // Rounds shortSide * 480 / longSide to the nearest integer and asks whether it is 0. For 10000
    // x 10 it is (9600 + 10000) / 20000 = 0, so the image is refused; for 10000 x 11 it is 20560 /
    // 20000 = 1. Testing longSide first also avoids dividing by zero.
    const bool vanishes =
        longSide > kSmallestDetectionSize && (shortSide * kSmallestDetectionSize * 2 + longSide) / (2 * longSide) < 1;
    if (shortSide >= kSmallestStitchSide && !vanishes)
        return false;
    loadResult = imgIOTooSmall;
    loadDetail = QCoreApplication::translate("InputImage", "%1 x %2 pixels, too small or too narrow for the feature detector").arg(w).arg(h).toStdWString();
    return true;
}

InputImage::InputImage() : history(std::make_unique<ImgHistory>()) {}

InputImage::InputImage(const std::wstring& fileName, const _RawLoadOptions* rawOptions, int sourceVersion)
    : InputImage()
{
    // The delegated constructor has finished, so the object counts as constructed and its
    // destructor will run later. Hence fullImage is nulled after each delete, or it would be freed
    // twice.
    try {
        load(fileName, rawOptions, sourceVersion);
    } catch (const std::bad_alloc&) {
        delete fullImage;
        fullImage = nullptr;
        loadResult = imgIOLoadError;
        loadDetail = QCoreApplication::translate("InputImage", "not enough memory").toStdWString();
    } catch (...) {
        delete fullImage;
        fullImage = nullptr;
        loadResult = imgIOLoadError;
    }
}

void InputImage::load(const std::wstring& fileName, const _RawLoadOptions* rawOptions, int sourceVersion)
{
    // Compared again after a failed pixel read: a changed count means memory ran short during this
    // load, an equal one that the file is blamed.
    const unsigned shortagesBefore = memoryShortage::count();
    // Opening a FIFO or a device for reading could block for ever.
    if (isSpecialFile(fileName)) {
        loadResult = imgIONotAFile;
        return;
    }
    ImageReader reader;
    reader.fileName = fileName;
    reader.highBitDepth = true;
    reader.loadParameter = sourceVersion;
    if (!Formats || !Formats->loadImage(fileName, nullptr, nullptr, nullptr, &reader.options, nullptr, rawOptions,
                                        true, sourceVersion, nullptr, false)) {
        loadResult = reader.options.sizeRefused ? imgIOTooLarge : imgIOUnknownFormat;
        if (reader.options.sizeRefused) {
            loadDetail = reader.options.refusal;
            if (loadDetail.empty())
                loadDetail = QCoreApplication::translate("InputImage", "%1 x %2 pixels").arg(reader.options.width).arg(reader.options.height).toStdWString();
        }
        return;
    }
    reader.pixelType = static_cast<tPixelType>(reader.options.pixelType);
    // Every load starts from fresh options; later loads of this image decode as this one.
    auto keepRawOptions = [&](ImageLoadOptions& options) {
        if (!rawOptions)
            return;
        options.hasRawOptions = true;
        if (!Formats->isRaw(options.formatId))
            options.rawOptions = *rawOptions;
    };
    keepRawOptions(reader.options);
    try {
        fullImage = new PanoImage(reader);
    } catch (const std::bad_alloc&) {
        loadResult = imgIOLoadError;
        loadDetail = QCoreApplication::translate("InputImage", "not enough memory").toStdWString();
        return;
    } catch (...) {
        loadResult = imgIOLoadError;
        return;
    }
    // Nulled before the new allocation, so that if that throws, the destructor does not meet a
    // freed pointer.
    delete metadata.exif;
    metadata.exif = nullptr;
    metadata.text.clear();
    metadata.resolution = 72.0;
    metadata.exif = new ExifInfo();
    if (fullImage->readFromFile(metadata.exif, &fullImage->profile, false)) {
        keepRawOptions(fullImage->fileInfo.options);
        loadResult = imgIOOk;
        return;
    }
    // The header was read, the pixels were not: the data is damaged or cut short, unless an
    // allocation failed on the way. In English, as the command line tells it; the window names
    // only the file.
    loadResult = imgIOLoadError;
    loadDetail = memoryShortage::count() != shortagesBefore
                     ? QCoreApplication::translate("InputImage", "not enough memory").toStdWString()
                     : L"the file is damaged: its pixel data could not be read in full";
    delete fullImage;
    fullImage = nullptr;
}

// Because the default constructor has completed, an exception in this body still runs the
// destructor, which frees the versions copied so far. loadDetail is not copied, so failureText of
// a copy gives the bare reason. Null keypoints are dropped, which can shift indices against other.
InputImage::InputImage(const InputImage* other) : InputImage()
{
    if (!other)
        return;
    fullImage = copyVersion(other->fullImage);
    workImage = copyVersion(other->workImage);
    thumbImage = copyVersion(other->thumbImage);
    optimizeFlags = other->optimizeFlags;
    exposureFlags = other->exposureFlags;
    lensGroup = other->lensGroup;
    reservedValue = other->reservedValue;
    loadResult = other->loadResult;
    features.reserve(other->features.size());
    for (const VXDetection::Feature* f : other->features)
        if (f)
            features.push_back(VXDetection::copyFeature(*f));
    projection.copy(other->projection);
    mask.copy(other->mask);
}

InputImage::~InputImage()
{
    delete fullImage;
    delete workImage;
    delete thumbImage;
    delete sampleImage;
    features.deleteAll();
    history->clear();
    delete metadata.exif;
    // Members are destroyed after this body, so the pointers freed here are cleared before the
    // destructors of metadata and projection run.
    metadata.exif = nullptr;
    history.reset();
    delete projection.distortion;
    projection.distortion = nullptr;
    // The exposure correction goes with the projection record, the mask bitmap with the mask.
}

// Needs projection.distortion to be set, which is why setLens attaches the new lens before calling
// this.
void InputImage::buildLensInverse()
{
    VXRegistration::ImageDistortion* lens = projection.distortion;
    const int w = fullImage ? fullImage->width : 1, h = fullImage ? fullImage->height : 1;
    if (lens->oldModel)
        lens->calculateInverseDistortionOld(lens->lensType, w, h);
    else
        lens->calculateInverseDistortion(w, h);
}

void InputImage::setLens(double a, double b, double c, double d, _tpointd shiftTall, _tpointd shiftWide,
                         VXRegistration::tLens type, bool oldModel)
{
    delete projection.distortion;
    projection.distortion = nullptr;
    auto* lens = new VXRegistration::ImageDistortion();
    lens->lensType = type;
    lens->oldModel = oldModel;
    lens->a = a;
    lens->b = b;
    lens->c = c;
    lens->d = d;
    lens->shiftPortrait = shiftTall;
    lens->shiftLandscape = shiftWide;
    projection.distortion = lens;
    buildLensInverse();
}

// The inverse is rebuilt, not copied, because it depends on the image size and the two images may
// differ.
void InputImage::copyLens(const InputImage* other)
{
    const VXRegistration::ImageDistortion* source = other ? other->projection.distortion : nullptr;
    if (!source) {
        delete projection.distortion;
        projection.distortion = nullptr;
        return;
    }
    // Read before the old lens goes: other may be this image.
    setLens(source->a, source->b, source->c, source->d, source->shiftPortrait, source->shiftLandscape,
            source->lensType, source->oldModel);
}

// The reference points into the version itself and is valid only as long as that version exists;
// missing versions share one static empty value.
const tImageDimension& InputImage::dimension(tInputSize size) const
{
    static const tImageDimension none;
    const PanoImage* version = image(size);
    return version ? *version : none;
}

void InputImage::take(InputImage* image)
{
    if (image)
        ++image->refCount;
}

// The comparison sees the count before the decrement: of two holders, the first release goes from
// 2 to 1 and keeps the image, the second deletes it.
void InputImage::release(InputImage* image)
{
    if (image && image->refCount-- <= 1)
        delete image;
}

namespace VXMatching {

// The list still belongs to the image, so the pointer must not outlive it. An index out of range
// or an empty slot gives null.
VXDetection::FeaturesList* featuresOfImage(InputImages& images, int index)
{
    if (index < 0 || size_t(index) >= images.size() || !images[size_t(index)])
        return nullptr;
    return &images[size_t(index)]->features;
}

} // namespace VXMatching

} // namespace cbl
