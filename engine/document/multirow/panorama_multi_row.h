#pragma once
// The multi-row document: images anywhere on the sphere, stitched step by step, each step
// recorded as a stitch state (1 loaded, 2 started, 3 matched, 5 aligned, 10 exposure
// corrected, 12 rendered) that the restore operations fall back from.
#include "common/geometry_types.h"
#include "common/progress_info.h"
#include "common/trect.h"
#include "engine/document/disk_render_line.h"
#include "engine/document/panorama_base.h"
#include "engine/document/multirow/panorama_orientation.h"
#include "engine/features/feature.h"
#include "engine/imaging/buffers/circular_crop.h"

#include <string>
#include <vector>

namespace cbl {

namespace VXDetection {
class FeatureMatch;
}
namespace VXMatching {
class ImageMatch;
class MatchingImgPair;
}
struct lensImageGroup;
class StreamedRowWrite;

// Progress of the exposure fit, handed on to the host.
void expprocfunc(int done, int total);
// Progress of detection, matching and alignment, and of the missing-link search.
void regprocfunc(int done, int total);
void addmissinglink_procfunc(int done, int total);
// Only keeps the user interface responsive (-1, -1).
void progress_update(int done, int total);
// Work item and progress of the parallel detection; record is the run's shared record.
void detection_loop(int index, void* record);
void detection_progress(int done, int total);
// Work item and progress of the parallel guided rearrangement of a pair list.
void rearrange_loop(int index, void* record);
void rearrange_progress(int done, int total);
// Progress of a render, handed on to the host.
void blendprocfunc(int done, int total);

// The render renderToDisk hands to a format plug-in, valid during one call.
extern DiskRenderRecord diskRender;
// Row of diskRender's stream converted into its line; a row outside the image gives a
// zeroed line and leaves the stream alone. The first argument is not used.
unsigned char* _disk_render_get_line(void* unused, int row);

class PanoramaMultiRow : public PanoramaBase {
public:
    VXDetection::FeatureMatch* featureMatch = nullptr; // owned
    VXMatching::ImageMatch* imageMatch = nullptr;      // owned
    bool redetect = false;          // detect again although the state is past 2
    _tprogress_info progress;
    int32_t thumbColumns = 4;
    int32_t cloudWidth = 100;
    int32_t cloudHeight = 100;
    std::vector<InputImage*> connectedImages; // not counted; the images belong to `images`
    _tFOVSection section;
    _tFOVSection renderedSection; // the section of the last panorama render() kept
    PanoramaOrientation orientation;
    double detectionScale = 1.0;
    bool useExifOrientation = false;
    bool sphericalLayout = true;    // clear: the height of a render follows the cylinder
    bool savedSphericalLayout = true;

    PanoramaMultiRow(const std::wstring& name, int documentNumber, PanoramaStatus& status, PanoramaOptions& options,
                     PanoramaMetadata& metadata);
    ~PanoramaMultiRow() override;

    bool startStitch() override;
    bool restoreStarted() override;
    bool restoreGAligned() override;
    bool restoreGAligned(int) override { return true; }
    bool restoreExposureCorrected() override;
    bool restoreCropped() override;
    void projectedRenderSize(int& width, int& height, _tmapping* mapping) override;
    void renderedSize(int& width, int& height) override;
    // Binary-descriptor features of one image already scaled by detectionScale, positions
    // on the full image; region and crop are not consulted (the whole image is searched).
    void extractImageFeaturesWORB(std::vector<VXDetection::Feature*>& features, PanoImage& image,
                                  double detectionScale, _trect& region, _CircularCrop* crop);
    // Renders into panoImage (stitch state 12); false after a memory or temporary-disk
    // failure, which it reports; true otherwise, also when the user cancelled.
    bool render() override;
    // Renders and hands the rows to entry (selector 4) through record; *result is the
    // plug-in's answer (low 32 bits 0: nothing was written), 1 for an empty file name.
    void renderToDisk(FormatEntry entry, _FormatRecord* record, int64_t* result, AfterRender done,
                      bool quiet) override;
    void updateConnectedImagesFromGrid() override;
    void UpdateImgLUTs() override;
    void UpdateImgLUTs(int index) override;
    std::pair<int32_t, int32_t> SizeUpdate() override;
    void calcCrop(bool) override;
    void prepareForInsert(InputImage* image, bool rotateByExif, bool applyProfile) override;
    bool loadImages(std::vector<std::wstring>& files, bool rotateByExif,
                    const std::vector<_RawLoadOptions>* rawOptions, int megapixelLimit, bool silent) override;
    int replaceImage(InputImage* replacement, int index, bool applyProfile, std::vector<int>& changed) override;
    // Renders image by image into layers of the rendered panorama's size: Init keeps the
    // panorama as a stream and makes the empty layer target (false without a panorama),
    // RenderToFile draws connected image index alone into it, Exit brings the panorama back.
    bool InitRenderToFiles(_SimpleImage* target, int* width, int* height, bool layer16bit, bool layerinv) override;
    bool RenderToFile(int index, _SimpleImage* target) override;
    void ExitRenderToFiles() override;
    // One layer per connected image with a full image; the unconnected ones are no layers.
    int renderToFilesLayers() const override;
    void reset() override;
    // Renders the connected images into a new disk-swapped image in *out (null on failure;
    // the caller owns it): 0 done, 1 memory (or input that cannot be rendered), 2 temporary
    // disk, 3 cancelled. fillFromOptions false fills gaps with the background colour.
    int RenderDiskImage(StreamImage** out, bool fillFromOptions) override;
    bool CalcFOV(tPanoEditMode) override { return true; }

    // The output size of RenderDiskImage and the section it hands the blender (cylindrical
    // tilts clamped); false when the section or the render scale renders nothing.
    bool renderDiskSize(int& width, int& height, _tFOVSection& blendSection) const;
    // Bytes free on the volume of a folder, 0 when it cannot be queried; replaceable so that
    // the temporary-disk check can be driven.
    using FreeSpaceQuery = int64_t (*)(const wchar_t* folder);
    static FreeSpaceQuery freeSpaceQuery;

    // The first connected image (in document order) keeps its orientation; all others are optimised.
    void resetAlignAutomatic();
    // Exposure, response, vignetting and optionally white balance of the connected images
    // from their overlaps, then the panorama's normalisation gain and levels; stitch state 10.
    void ExposureCorrection(bool matchExposure, bool matchWhiteBalance);

    // The stitching driver: resumes from the stitch state through start, detection,
    // matching, alignment, optional refinement, levelling and exposure correction.
    void StitchMultirow(bool stepCheck, bool cleanControlPoints, bool refine, bool fromCurrent);
    // Circles of the fisheye kinds: detected for circular fisheyes (images without one),
    // through the corners of the full image for full-frame fisheyes.
    void findFisheyeCircles();
    // New links for fisheye lenses, then guided rearrangement when the largest set's RMS
    // error is at most 1.5, each followed by a new alignment.
    void refineAlignment(bool cleanControlPoints, bool fromCurrent);
    // connectedImages from the largest set (the first image alone without one); resetImages
    // first resets orientations and, unless the lens is fixed, field of view and lens.
    void updateConnectedImages(bool resetImages);
    // Aligns the largest set, places unconnected images, sets focalLength; stitch state 5.
    void BundleAdjustment(bool stepCheck, bool cleanControlPoints, bool fromCurrent);
    // Appends the document's lens group; returns its pixels per millimetre.
    double initImageGroups(std::vector<lensImageGroup>& groups, bool fromCurrent);
    // Joint re-alignment of an aligned document from its current orientations; state 5.
    void optimizeBundleAdjust(bool cleanControlPoints);
    // The next connected image after connected image index, in document order; null at the end.
    InputImage* getNextConnected(int index);
    // Focal length in pixels of the full image: equidistant for fisheye lenses and spherical
    // images, rectilinear otherwise.
    static double focalPixels(const InputImage* image);

    // Keypoints of every image without them (all with redetect) at one detection scale.
    void featureExtractionAndDescription(bool unused);
    // The longer side the configured detector analyses at most.
    int detectionSize() const;
    // Deletes keypoints outside the fisheye circle (shrunk by 0.97) of a w x h image and
    // near its lowest point; survivors keep their order and get mark 0.
    static void filterByImageCircle(std::vector<VXDetection::Feature*>& list, const _CircularCrop& circle, int w,
                                    int h);
    // Whether a mean colour (0..1) counts as sky for the weighting.
    static bool isSkyColour(float r, float g, float b);
    // Keypoints on sky-coloured 5 x 5 blocks of the working image weigh the sky weight.
    void applySkyWeighting();

    // Places unconnected images by their orientation metadata or the capture grid.
    void insertMetaDataOrGridImages();

    // New pairs between overlapping connected images that are no pair yet; their number.
    int AddMissingLinks(std::vector<VXMatching::MatchingImgPair*>& pairs, void (*progress)(int, int),
                        bool viewpointOnly);
    // Guided renewal of every pair on the pool; results (optional): whether a pair got links.
    void GeometricRearrangeControlPoints(bool showProgress, std::vector<VXMatching::MatchingImgPair*>& pairs,
                                         bool* results);
    // Guided renewal of one pair within the regions (null: whole images); true when links
    // were found, also when too few survived to replace the old points.
    bool GeometricRearrangeControlPoints(VXMatching::MatchingImgPair* pair, _trect* region1, _trect* region2, bool,
                                         bool, void (*)(int, int), double tolerance);
    // Renews one pair by matching its two images from scratch.
    void RearrangeControlPoints(VXMatching::MatchingImgPair* pair, void (*progress)(int, int));
    // The guided renewal; mayDetect false (inside work items): no keypoints means no links.
    bool guidedRearrange(VXMatching::MatchingImgPair* pair, _trect* region1, _trect* region2, double tolerance,
                         bool mayDetect);

    // Gives the memory freed by a phase (detection's pyramids, the released working images)
    // back to the system, so that the next phase's peak does not stand on top of it.
    static void returnFreedMemory();

private:
    // RenderDiskImage; with a writer its plug-in is started on the rows as the blend finishes them.
    // reloadWorking false leaves the working images released for the caller to reload once
    // the result is gone, so that the two are not held together.
    int renderDisk(StreamImage** out, bool fillFromOptions, StreamedRowWrite* writer, bool reloadWorking = true);
    // The header of a render's write: size, row layout, resolution and the panorama's packet,
    // kept in xmp.
    void describeWrite(_FormatRecord& record, int width, int height, std::string& xmp) const;
    bool restoreTo(int minimum, int target);
    void setStatusText(const char* text);
    bool exifOrientation() const;
    void finishAlignment(double pxPerMm, const InputImage* reference);
    void rotateOntoMetadata();
    void updateImageLUT(InputImage* image);
    // Circumference in pixels of the first connected image's sphere; 10 without one.
    double circumference() const;
    // Working images that were freed are read back from their backups, or else from their
    // photographs; one that cannot be read either is left empty, named in an error box, and
    // the result is false.
    bool reloadWorkingImages();
    // The working pixels made again from the photograph, scaled to the working size, when
    // their backup is gone; false when the photograph cannot be read either.
    bool reloadFromPhotograph(InputImage& image);
    // The render failure texts (results 1 and 2) through the host.
    static void showRenderError(int result);
};

} // namespace cbl
