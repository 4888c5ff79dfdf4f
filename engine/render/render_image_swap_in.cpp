// Making a render image's source resident on first use. In memory, freed pixels are reloaded
// into the image record and masked; streamed, the pixels are reloaded, brought to the working
// size, masked or feathered and copied into a disk-swapped stream image the record owns.
// Lock order: csn[2] (loading), csn[3] (loading marks), a source's build claim, then the
// stream manager's locks.
#include "common/pixel_convert.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/parallel/multithreading.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/interpolation/image_scale.h"
#include "engine/render/render_image.h"
#include "engine/render/render_image_reduction.h"
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace cbl {

namespace {

template <class P> void fillEmpty(tbaseImageData& image)
{
    P empty;
    setInvalid(empty);
    for (int32_t y = 0; y < image.height; ++y) {
        P* row = image.row<P>(y);
        for (int32_t x = 0; x < image.width; ++x)
            row[x] = empty;
    }
}

// Pixels that could not be read are shown as holes, never as whatever the memory held.
void makeEmpty(tbaseImageData& image)
{
    if (!image.rows)
        return;
    switch (image.pixelType) {
    case tPixelType::pixRGBA8: fillEmpty<pixRGBA8>(image); break;
    case tPixelType::pixRGBA16: fillEmpty<pixRGBA16>(image); break;
    case tPixelType::pixRGBAHalf: fillEmpty<pixRGBAHalf>(image); break;
    case tPixelType::pixRGBAFloat: fillEmpty<pixRGBAFloat>(image); break;
    default: std::memset(image.rows[0], 0, size_t(image.stride) * size_t(image.height)); break;
    }
}

// After a reload from a larger source file the mapping still assumes the working size: reduce
// by area when the image is at least as large both ways, resample it otherwise.
void fitToWorkingSize(PanoImage& image, int32_t width, int32_t height)
{
    if (width < 1 || height < 1 || (image.width == width && image.height == height))
        return;
    if (image.width >= width && image.height >= height) {
        tbaseImageData reduced(width, height, image.pixelType);
        if (reduceToSize(image, reduced)) {
            tImageScale::resizeCopy(&reduced, &image);
            return;
        }
    }
    const std::unique_ptr<PanoImage> scaled(image.scale(width, height, false, nullptr, image.pixelType));
    tImageScale::resizeCopy(scaled.get(), &image);
}

// A build reloads, masks and frees the pixels of its source image, which every record over that
// image shares (a copied record, or one image listed twice): the loading mark of one record
// does not keep another record's build off the same pixels. One build per source at a time.
class SourceClaims {
public:
    class Claim {
    public:
        Claim(SourceClaims& claims, const void* source) : claims_(claims), source_(source)
        {
            std::unique_lock<std::mutex> lock(claims_.mutex_);
            claims_.released_.wait(lock, [&] { return !claims_.busy(source_); });
            claims_.sources_.push_back(source_);
        }
        ~Claim()
        {
            {
                std::lock_guard<std::mutex> lock(claims_.mutex_);
                claims_.sources_.erase(std::find(claims_.sources_.begin(), claims_.sources_.end(), source_));
            }
            claims_.released_.notify_all();
        }
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;

    private:
        SourceClaims& claims_;
        const void* source_;
    };

    SourceClaims() { sources_.reserve(64); } // more than there are threads: a claim never allocates

private:
    bool busy(const void* source) const
    {
        return std::find(sources_.begin(), sources_.end(), source) != sources_.end();
    }

    std::mutex mutex_;
    std::condition_variable released_;
    std::vector<const void*> sources_; // one entry per build running; a few at most
};

SourceClaims sourceClaims;

void applyMask(InputImage* input, tbaseImageData* image, bool feather)
{
    if (!input)
        return;
    if (feather)
        input->mask.createAlphaBlendChannel(image);
    else
        input->mask.apply(image);
}

} // namespace

void RenderImage::swapInImgData()
{
    if (diskStreamed) {
        if (streamImage.load(std::memory_order_acquire) || loadFailed.load(std::memory_order_acquire))
            return;
        std::lock_guard<std::mutex> lock(Multithreading::csn[2]);
        swapInStreamImage(featherAlpha, colorManagement, interpolationMode);
        return;
    }
    swapInMemory();
}

void RenderImage::swapInMemory()
{
    if (!imageData || pixelsResident.load(std::memory_order_acquire) || loadFailed.load(std::memory_order_acquire))
        return;
    std::lock_guard<std::mutex> lock(Multithreading::csn[2]);
    if (pixelsResident.load(std::memory_order_relaxed) || loadFailed.load(std::memory_order_relaxed))
        return;
    // Pixels found under the lock were never released, or another record over the same image
    // finished reloading and masking them before it let the lock go.
    if (!imageData->hasPixels()) {
        PanoImage* version = inputImage ? inputImage->image(inputSize) : nullptr;
        if (version != imageData) {
            loadFailed.store(true, std::memory_order_release); // nothing to reload from
            return;
        }
        bool read = false;
        try {
            read = version->reload(version->fileInfo.backup, colorManagement);
        } catch (const std::exception&) {
            read = false;
        }
        if (!read) {
            loadFailed.store(true, std::memory_order_release);
            if (!imageData->hasPixels())
                return;
            makeEmpty(*imageData);
        } else {
            applyMask(inputImage, imageData, featherAlpha);
        }
    }
    pixelsResident.store(true, std::memory_order_release);
}

void RenderImage::swapInStreamImage(bool feather, ColorManagement* management, tInterpolationMode mode)
{
    {
        std::lock_guard<std::mutex> lock(Multithreading::csn[3]);
        if (streamLoading)
            return; // another thread builds this record's copy
        streamLoading = true;
    }
    if (!streamImage.load(std::memory_order_acquire) && !loadFailed.load(std::memory_order_acquire))
        buildStreamImage(feather, management, mode);
    std::lock_guard<std::mutex> lock(Multithreading::csn[3]);
    streamLoading = false;
}

void RenderImage::buildStreamImage(bool feather, ColorManagement* management, tInterpolationMode mode)
{
    PanoImage* version = inputImage ? inputImage->image(inputSize) : nullptr;
    tbaseImageData* image = version ? version : imageData;
    if (!image) {
        loadFailed.store(true, std::memory_order_release);
        return;
    }
    const SourceClaims::Claim claim(sourceClaims, image);
    // The record keeps its size while its pixels are released: that is the working size.
    const int32_t workingWidth = image->width, workingHeight = image->height;
    const bool reload = !image->hasPixels();
    std::unique_ptr<VXRenderer::StreamImage> stream;
    bool built = true;
    try {
        if (reload) {
            built = version && version->reload(version->fileInfo.backup, management);
            if (built)
                fitToWorkingSize(*version, workingWidth, workingHeight);
        }
        if (built) {
            applyMask(inputImage, image, feather);
            stream = std::make_unique<VXRenderer::StreamImage>(image->width, image->height, image->pixelType, 0);
            stream->init();
            stream->codingUnit = stream->bytesPerPixel;
            VXRenderer::DiskStreamImgManager::registerImage(stream.get());
            stream->copyIn(image->rows, size_t(image->width) * size_t(image->bytesPerPixel));
        }
    } catch (const std::exception&) {
        built = false; // no memory, or no stream store to register with
    }
    // Reloaded pixels live only for the copy, and so do the owner's when it frees them after
    // the render anyway; a failed attempt keeps nothing.
    if (reload || (built && version && releaseSourceAfterCopy))
        image->freeMemory();
    if (!built) {
        stream.reset();
        loadFailed.store(true, std::memory_order_release);
        return;
    }
    stream->mode = mode;
    ownsStream = true;
    lastRowUsed.store(-100, std::memory_order_relaxed);
    streamImage.store(stream.release(), std::memory_order_release);
}

} // namespace cbl
