#pragma once
// One source photograph of a document: its pixels in three sizes, keypoints, mask, camera
// model, edit history, EXIF data and the per-image switches of alignment and image manager.
// Shared by pointer; holders count themselves in refCount (take / release).
#include "engine/features/feature.h"
#include "engine/geometry/image_distortion.h"
#include "engine/geometry/image_projection.h"
#include "engine/imaging/buffers/image_properties.h"
#include "engine/imaging/buffers/mask.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/metadata/img_metadata.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cbl {

class ImgHistory;
struct _RawLoadOptions;

// Which version of an input image: 2 as loaded, 1 the working copy, any other value the thumbnail.
using tInputSize = int32_t;
constexpr tInputSize inputThumbnail = 0;
constexpr tInputSize inputWorking = 1;
constexpr tInputSize inputFull = 2;

enum tImageIOResult : int32_t {
    imgIOOk = 0,
    imgIOFileNotFound = 1,
    imgIOLoadError = 2,     // recognised, but reading it or building the image failed
    imgIOUnknownFormat = 3, // no format plug-in recognised the file
    imgIONotAFile = 4,      // a folder, FIFO or device: never opened
    imgIOTooLarge = 5,      // the header's size is over the format host's limit
    imgIOTooSmall = 6,      // fewer pixels on a side than stitching needs
};

// The smallest side of an image a panorama can be stitched from, and the smallest size the
// feature detector scales an image to: a sliver whose short side would vanish at that size
// gives the detector empty images.
constexpr int kSmallestStitchSide = 2;
constexpr int kSmallestDetectionSize = 480;

// Why an image was not loaded, for a message that names the file: "" for imgIOOk.
std::wstring loadResultReason(tImageIOResult result);

// The image a document's last loadImages stopped at and why (file empty when all loaded),
// for runs that load silently and report themselves.
struct LoadFailure {
    std::wstring file;
    std::wstring reason;
};
extern LoadFailure lastLoadFailure;

class InputImage {
public:
    PanoImage* fullImage = nullptr;  // owned; pixels may be released, the object stays
    PanoImage* workImage = nullptr;  // owned; scaled by the document's working scale
    PanoImage* thumbImage = nullptr; // owned; longer side at most 128
    VXDetection::FeaturesList features;
    int32_t optimizeFlags = 7; // yaw, pitch, roll; 0x1d8 the viewpoint values
    int32_t exposureFlags = 1; // bit 0: exposure optimised
    int32_t lensGroup = 0;
    int32_t reservedValue = 0; // carried through copies and project files only
    Mask mask;
    tImageProjection projection; // owns its lens and exposure correction
    // Owned, never null; held by pointer because the history lives in a layer above this
    // header's users.
    std::unique_ptr<ImgHistory> history;
    tImageIOResult loadResult = imgIOOk;
    std::wstring loadDetail; // what the load found wrong beyond loadResult, e.g. the size
    ImgMetadata metadata;
    bool selected = false;
    int32_t refCount = 0;
    // Stands in for the working image during the vignetting estimation; owned while set,
    // never copied.
    PanoImage* sampleImage = nullptr;

    // Defaults only: a temporary wrapper sets fullImage to a borrowed image and clears it
    // again before it is destroyed.
    InputImage();
    // Loads the file; never throws. The outcome is in loadResult (and loadDetail), fullImage
    // null on failure.
    // sourceVersion: file version of the project the document came from (0 for a new one).
    InputImage(const std::wstring& fileName, const _RawLoadOptions* rawOptions, int sourceVersion);
    // Deep copy for layer and hotspot snapshots: versions, flags, keypoints (with empty
    // neighbour slots), camera model and mask; no history, EXIF, selection or references.
    explicit InputImage(const InputImage* other);
    InputImage(const InputImage&) = delete;
    InputImage& operator=(const InputImage&) = delete;
    ~InputImage();

    // A new lens from these values, its inverse built for the full image's size (1 x 1
    // without one). shiftTall applies to images taller than wide, shiftWide to the others.
    void setLens(double a, double b, double c, double d, _tpointd shiftTall, _tpointd shiftWide,
                 VXRegistration::tLens lens, bool oldModel);
    // Replaces this image's lens with a copy of other's, inverse built for this image; no
    // lens when other is null or has none.
    void copyLens(const InputImage* other);

    PanoImage* image(tInputSize size) const
    {
        return size == inputFull ? fullImage : size == inputWorking ? workImage : thumbImage;
    }
    // The version's own geometry, also after its pixels were released; 0 x 0 when missing.
    const tImageDimension& dimension(tInputSize size) const;

    // The reference protocol: a holder takes the pointer when it keeps it and releases it
    // when it lets go; the release that finds a count of 1 or less destroys the image.
    static void take(InputImage* image);
    static void release(InputImage* image);

    // Marks a loaded image as too small to stitch (kSmallestStitchSide, or a short side that
    // vanishes at kSmallestDetectionSize); false when it is not.
    bool refuseIfTooSmall();
    // loadResultReason with loadDetail.
    std::wstring failureText() const;

private:
    void load(const std::wstring& fileName, const _RawLoadOptions* rawOptions, int sourceVersion);
    void buildLensInverse();
};

// The document's images in order; does not own them.
class InputImages : public std::vector<InputImage*> {
public:
    using std::vector<InputImage*>::vector;
};

} // namespace cbl
