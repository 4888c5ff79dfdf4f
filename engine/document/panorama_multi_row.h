#pragma once
// The multi-row document: images anywhere on the sphere, stitched step by step, each step
// recorded as a stitch state (1 loaded, 2 started, 3 matched, 5 aligned, 10 exposure
// corrected, 12 rendered) that the restore operations fall back from.
#include "common/geometry_types.h"
#include "common/progress_info.h"
#include "common/trect.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_orientation.h"
#include "engine/features/feature.h"
#include "engine/imaging/buffers/circular_crop.h"

#include <vector>

namespace cbl {

namespace VXDetection {
class FeatureMatch;
}
namespace VXMatching {
class ImageMatch;
}

// Progress of the exposure fit, handed on to the host.
void expprocfunc(int done, int total);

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
    // Binary-descriptor features of one image already scaled by detectionScale, positions
    // on the full image; region and crop are not consulted (the whole image is searched).
    void extractImageFeaturesWORB(std::vector<VXDetection::Feature*>& features, PanoImage& image,
                                  double detectionScale, _trect& region, _CircularCrop* crop);
    // Rendering belongs to the multi-row render issue; until then nothing is rendered.
    bool render() override { return false; }
    void renderToDisk(FormatEntry, _FormatRecord*, int64_t* result, AfterRender, bool) override
    {
        if (result)
            *result = 0;
    }
    void updateConnectedImagesFromGrid() override;
    void UpdateImgLUTs() override;
    void UpdateImgLUTs(int index) override;
    std::pair<int32_t, int32_t> SizeUpdate() override;
    void calcCrop(bool) override;
    void prepareForInsert(InputImage* image, bool rotateByExif, bool applyProfile) override;
    bool loadImages(std::vector<std::wstring>& files, bool rotateByExif,
                    const std::vector<_RawLoadOptions>* rawOptions, int megapixelLimit, bool silent) override;
    int replaceImage(InputImage* replacement, int index, bool applyProfile, std::vector<int>& changed) override;
    bool InitRenderToFiles(_SimpleImage*, int*, int*, bool, bool) override { return false; }
    bool RenderToFile(int, _SimpleImage*) override { return false; }
    void ExitRenderToFiles() override {}
    void reset() override;
    int RenderDiskImage(StreamImage**, bool) override { return 3; }
    bool CalcFOV(tPanoEditMode) override { return true; }

    // The first connected image (in document order) keeps its orientation; all others are optimised.
    void resetAlignAutomatic();
    // Exposure, response, vignetting and optionally white balance of the connected images
    // from their overlaps, then the panorama's normalisation gain and levels; stitch state 10.
    void ExposureCorrection(bool matchExposure, bool matchWhiteBalance);

private:
    bool restoreTo(int minimum, int target);
    void updateImageLUT(InputImage* image);
    // Circumference in pixels of the first connected image's sphere; 10 without one.
    double circumference() const;
};

} // namespace cbl
