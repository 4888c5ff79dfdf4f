#pragma once
// The abstract panorama document: its images, colour management, capture grid, rendered
// panorama, hotspots and layer images, and the workflow steps as virtual operations. The
// base implements image loading and replacement, reset, the single-row layout size, backups
// and the load error message; the multi-row and single-row kinds implement the steps.
#include "common/pixel_types.h"
#include "engine/document/editing/img_history.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/metadata_align.h"
#include "engine/document/panorama_options.h"
#include "engine/document/panorama_status.h"
#include "engine/imaging/formats/format_record.h"
#include "engine/imaging/metadata/panorama_metadata.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace cbl {

class ColorManagement;
class Hotspots;
class LayerImages;
namespace VXRenderer {
class StreamImage;
}
using VXRenderer::StreamImage;
struct _RawLoadOptions;
struct _SimpleImage;
struct _tmapping;
enum tPanoEditMode : int32_t;

// Index of the file of the running loadImages that failed (the last one recorded); -1 while none.
extern std::atomic<int> loadErrorAt;

// Pairs files with images by EXIF creation date in replaceImages.
struct _creationDateCompare {
    int64_t time = 0; // milliseconds since the epoch
    std::wstring name;
};

// Thumbnail size for a working image of w x h: longer side at most 128, no side below 1.
std::pair<int, int> thumbnailSize(int w, int h);
// Working size of a multi-row image at scale: no side below 1.
std::pair<int, int> multiRowWorkingSize(int w, int h, double scale);
// The image's EXIF orientation when it is one of 1 to 8; else 0 and false.
bool orientationOf(InputImage* image, int& orientation);
// Deletes the image's EXIF record when it holds no entries.
void dropEmptyExif(InputImage* image);

// Argument of the project constructor: 2 multi-row, 1 document, anything else single-row.
using tPanoramaType = int32_t;

class PanoramaBase {
public:
    // Called with the rendered image and 1 once a render has succeeded.
    using AfterRender = void (*)(void* renderedImage, int flag);

    int32_t panoramaType = 0;
    std::wstring name;
    PanoramaStatus* status = nullptr;
    PanoramaOptions* options = nullptr;
    PanoramaMetadata* metadata = nullptr;
    ColorManagement* colorManagement = nullptr; // owned
    MetadataOrGridAlign grid;
    ImgHistory history;                         // edits of the rendered panorama
    PanoImage* panoImage = nullptr;             // owned; the rendered panorama
    double cropRect[4] = {};                    // left, right, top, bottom
    InputImages images;                         // every pointer counted in refCount
    std::mutex loadLock;                        // firstImageReady and loadErrorAt while loading
    std::condition_variable loadCondition;      // image 0 of a parallel load is ready
    Hotspots* hotspots = nullptr;               // owned
    Hotspots* hotspotsCopy = nullptr;           // owned snapshot
    LayerImages* layerImages = nullptr;         // owned
    int32_t docWidth = 0;
    int32_t docHeight = 0;

    // Progress of turning images: 100 per image in all, 100 per image already turned.
    static int rot_all;
    static int rot_pos;

    PanoramaBase(const std::wstring& name, int documentNumber, PanoramaStatus& status, PanoramaOptions& options,
                 PanoramaMetadata& metadata);
    PanoramaBase(const PanoramaBase&) = delete;
    PanoramaBase& operator=(const PanoramaBase&) = delete;
    virtual ~PanoramaBase();

    virtual bool startStitch() = 0;
    virtual bool restoreStarted() = 0;
    virtual bool restoreGAligned() = 0;
    virtual bool restoreGAligned(int image) = 0;
    virtual bool restoreExposureCorrected() = 0;
    virtual bool restoreCropped() = 0;
    virtual void projectedRenderSize(int& width, int& height, _tmapping* mapping) = 0;
    // The size that the render writes; where the render rounds the projected size differently,
    // the document says so here.
    virtual void renderedSize(int& width, int& height) { projectedRenderSize(width, height, nullptr); }
    virtual bool render() = 0;
    // Renders into a disk-backed image and, for a non-empty record path, fills the record's
    // size, pixel types, resolution, line getter and XMP and calls entry(4, record, result);
    // with an empty path it writes nothing and sets the result to 1. Reports its own failures.
    virtual void renderToDisk(FormatEntry entry, _FormatRecord* record, int64_t* result, AfterRender afterRender,
                              bool quiet) = 0;
    virtual void updateConnectedImagesFromGrid() {}
    virtual void UpdateImgLUTs() = 0;
    virtual void UpdateImgLUTs(int index) = 0;
    virtual bool importedPano() { return false; }
    // The document's size in pixels (single-row layout in the base); tells the host when it changed.
    virtual std::pair<int32_t, int32_t> SizeUpdate();
    virtual void calcCrop(bool flag) = 0;
    virtual void prepareForInsert(InputImage* image, bool rotateByExif, bool applyProfile) = 0;
    // Appends the images of files (see the image loading); false past the loaded state.
    virtual bool loadImages(std::vector<std::wstring>& files, bool rotateByExif,
                            const std::vector<_RawLoadOptions>* rawOptions, int megapixelLimit, bool silent);
    virtual int replaceImages(std::vector<std::wstring>& files);
    virtual int replaceImage(InputImage* replacement, int index, bool applyProfile, std::vector<int>& changed);
    virtual bool InitRenderToFiles(_SimpleImage* image, int* width, int* height, bool flag1, bool flag2) = 0;
    virtual bool RenderToFile(int index, _SimpleImage* image) = 0;
    virtual void ExitRenderToFiles() = 0;
    // The layers InitRenderToFiles prepared: RenderToFile takes 0 to this count - 1.
    virtual int renderToFilesLayers() const { return static_cast<int>(images.size()); }
    // Back to the loaded state with default camera models, no hotspots, default grid.
    virtual void reset();
    virtual int RenderDiskImage(StreamImage** image, bool flag) = 0;
    virtual bool CalcFOV(tPanoEditMode mode) = 0;

    // Records where the image's pixels can be reloaded from; a RAW image is written to a
    // temporary BMP, any other is read from its source again.
    void saveTempFile(PanoImage* image, int orientation);
    // Writes every working image to prefix + index + ".bmp" and records it; true when all were written.
    bool backupAll(const std::wstring& prefix, bool secondRecord);
    void showImageLoadError(const std::wstring& fileName, tImageIOResult result);
    // One error box naming the photographs whose working pixels could not be brought back,
    // so that an empty preview is never left without a word. Silent off the GUI thread.
    static void showUnreloadedImages(const std::vector<std::wstring>& fileNames);
    // Format plug-in id proposed for saving the panorama; -1 when none.
    int proposeSaveFormatID(tPixelType pixelType);
    static void rot_progress(int done, int total);
    // Makes the thumbnail of an image again from its working image (none without its pixels).
    static void rebuildThumbnail(InputImage* image);

protected:
    // Every image's camera back to a new projection's; lenses zeroed, exposure defaults.
    void resetImageProjections();
    // Deletes the backup files of the first kind of every image that has a working image.
    void deleteWorkingBackups();
    // Takes the document's geotag from the image's GPS tags while the document has none.
    void takeGeotag(const InputImage* image);
    // After replaceImages: the seams replaceImage marked (changed) are blended again where
    // the document kind blends seams.
    virtual void reblendReplaced(const std::vector<int>& changed) { (void)changed; }
};

} // namespace cbl
