#pragma once
// Global alignment of new single-row projects: the focal length from features of up to five
// images in the middle of the row, with the image-comparison scan as the fallback.
#include "engine/singlerow/global_align.h"

#include <vector>

namespace cbl {
class InputImage;
namespace VXMatching {
class ImageMatch;
}
namespace VXRegistration {
struct _ImgExposureParams;
}
} // namespace cbl

namespace cbl::singlerow {

// Reduction of the working images for feature detection; set before the detection loop.
extern double sr_featureDetectionScale;

class SingleRowAlign : public OldSingleRowAlign {
public:
    bool align(InputImages& images, bool subset, bool optimiseLens, bool exposureFlag) override;
    bool RefineFocalLength(InputImages& images, int first, int last, bool optimiseLens, bool exposureFlag) override;

    // connected = the images of match's largest set in pair order (the first image without
    // a set); reset first returns every image's orientation, lens and exposure to defaults.
    static void updateConnectedImages(InputImages& images, std::vector<InputImage*>& connected,
                                      VXMatching::ImageMatch* match, bool reset);
};

// The common response and vignetting record of the connected images, fitted to samples of
// their overlaps; the neutral record when the samples cannot carry a fit.
VXRegistration::_ImgExposureParams estimateVignetting(std::vector<InputImage*>& connected, bool exposureFlag);

// The window first ... last of RefineFocalLength: at most the five middle images.
void focalWindow(int& first, int& last);

} // namespace cbl::singlerow
