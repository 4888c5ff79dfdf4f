// Making a render image's source resident. The in-memory branch is complete; building the
// disk-swapped copy belongs to the render pipeline and is not done here yet, so a streamed
// record without a copy keeps sampling as empty.
#include "engine/render/render_image.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/parallel/multithreading.h"
#include "engine/imaging/editing/pano_image.h"
#include <mutex>

namespace cbl {

void RenderImage::swapInImgData()
{
    if (diskStreamed) {
        if (streamImage.load(std::memory_order_acquire))
            return;
        std::lock_guard<std::mutex> lock(Multithreading::csn[2]);
        swapInStreamImage(featherAlpha, colorManagement, interpolationMode);
        return;
    }
    if (!imageData || imageData->hasPixels())
        return;
    {
        std::lock_guard<std::mutex> lock(Multithreading::csn[2]);
        PanoImage* version = inputImage ? inputImage->image(inputSize) : nullptr;
        if (imageData->hasPixels() || version != imageData)
            return; // reloaded meanwhile, or not an input image's version to reload
        version->reload(version->fileInfo.backup, colorManagement);
    }
    if (!imageData->hasPixels())
        return; // a failed reload leaves the image without pixels
    if (featherAlpha)
        inputImage->mask.createAlphaBlendChannel(imageData);
    else
        inputImage->mask.apply(imageData);
}

void RenderImage::swapInStreamImage(bool feather, ColorManagement* management, tInterpolationMode mode)
{
    (void)feather;
    (void)management;
    (void)mode;
}

} // namespace cbl
