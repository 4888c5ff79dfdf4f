/*
 * Blends batches of images into one panorama held as a Laplacian pyramid of stream images. update
 * must store the output geometry first, since memoryNeeded and render derive the level count from
 * it. render draws the first batch straight into the result pyramid; each later one goes through
 * the image pyramid, gets a seam at one coarse level, which is spread into the mask pyramid, and
 * is merged level by level. The pyramids are members shared with the level operations, and the
 * image and mask pyramids are reused between batches. A final collapse turns the result into
 * colours, and its level 0 passes to the caller.
 */
#include "engine/render/blending/disk_blending.h"

#include "common/trect.h"
#include "engine/imaging/destinations/render_in_stream_image.h"
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/blending/nft.h"
#include "engine/render/blending/pano_inpaint.h"
#include "engine/render/blending/ready_rows.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

namespace cbl::VXRenderer {

namespace {

// Both shares are fractions of the same 32768000 byte block and are multiplied by the number of
// blocks allowed in memory.
constexpr int64_t kBatchShare = 22937600;   // 70 % of a stream block
constexpr int64_t kPreloadShare = 14745600; // 45 % of a stream block

// Bytes of the first source that has image data; 0 without one.
int64_t firstSourceBytes(std::vector<RenderImage>& images)
{
    // Image data already attached wins over the input image's own. The first usable size stands
    // for all sources, so the batch sizes derived from it are estimates.
    for (RenderImage& image : images) {
        const tbaseImageProperties* data = image.imageData;
        if (!data && image.inputImage)
            data = image.inputImage->image(image.inputSize);
        if (data && data->width > 0 && data->height > 0 && data->bytesPerPixel > 0)
            return int64_t(data->width) * data->height * data->bytesPerPixel;
    }
    return 0;
}

// At least one image always fits, also when the source size is unknown. With 10 blocks, the 70 %
// share and a source of 96000000 bytes this is 229376000 / 96000000, so 2 images.
int64_t imagesInShare(int64_t share, int64_t sourceBytes)
{
    if (sourceBytes <= 0)
        return 1;
    return std::max<int64_t>(1, int64_t(DiskStreamImgManager::allowedBlocksInMemory.load()) * share / sourceBytes);
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

DiskBlending::~DiskBlending() { freePyramids(); }

void DiskBlending::freePyramids()
{
    // Level 0 of the result may be null here, because render takes it out of the pyramid before
    // calling this; deleting null does nothing.
    for (PmdImage* pyramid : {&resultPyramid, &imagePyramid, &maskPyramid, &seamPyramid}) {
        for (StreamImage* level : *pyramid)
            delete level;
        pyramid->clear();
    }
}

// ---- geometry ------------------------------------------------------------------------------------

int DiskBlending::seamLevelFor(int w, int h)
{
    // The product is formed in 64 bits because large panoramas overflow an int. 20000 x 10000 is
    // 200000000 pixels and gets level 2.
    const int64_t n = int64_t(w) * int64_t(h);
    return n <= 104857600 ? 1 : n <= 419430400 ? 2 : 3;
}

int DiskBlending::levelCount(int outputWidth, int outputHeight, int maxCount, int minSize, double firstWidth,
                             double panSpan)
{
    // A level is counted before its size is checked, so the first one below 20 pixels still
    // belongs to the pyramid. 1000 x 500 halves to 31 x 16 at the fifth step and gives 6 levels;
    // minSize only decides whether halving starts at all.
    int L = 1, w = outputWidth, h = outputHeight;
    if (w >= minSize && h >= minSize) {
        while (L <= maxCount) {
            w /= 2;
            ++L;
            if (w < 20)
                break;
            h = (h + 1) / 2;
            if (h < 20)
                break;
        }
    }
    // A narrow first image limits the depth, down to 2 levels at the least. A 30 degree image in a
    // 360 degree output 1000 wide gives a limit of 1000 / 12 / 2 = 41.7, so 6 levels (64) shrink
    // to 5 (32). A pan span of 0 makes the ratio infinite and leaves the count alone.
    if (panSpan >= 0.0 && firstWidth > 0.0 && L >= 3) {
        const double r = firstWidth / panSpan;
        if (r < 0.5)
            while (L >= 3 && std::ldexp(1.0, L) > r * double(outputWidth) * 0.5)
                --L;
    }
    return L;
}

double DiskBlending::firstImageWidth(std::vector<RenderImage>& images, bool planarInPixels) const
{
    // Only the first image is looked at, and a negative result makes levelCount skip its
    // narrow-image rule.
    if (images.empty() || !images[0].inputImage)
        return -1.0;
    const PanoImage* data = images[0].inputImage->image(images[0].inputSize);
    if (!data)
        return -1.0;
    if (planarInPixels && type == transPlanar)
        return double(data->width);
    return images[0].inputImage->projection.hFov;
}

// The pyramids of an earlier geometry are dropped here; render allocates new ones from the width
// and height stored now.
void DiskBlending::update(_tFOVSection s, tTransformType kind, int w, int h, std::vector<RenderImage>&)
{
    section = s;
    type = kind;
    width = w;
    height = h;
    wrap = closesHorizontally(s);
    maxLevels = 29;
    minLevelSize = 20;
    seamLevel = seamLevelFor(w, h);
    freePyramids();
    pairMode = false;
}

int64_t DiskBlending::memoryNeeded(std::vector<RenderImage>& images)
{
    // Storing levels is a side effect; render computes the value again before it allocates
    // anything.
    levels = levelCount(width, height, maxLevels, minLevelSize, firstImageWidth(images, true),
                        section.panMax - section.panMin);
    const bool seams = options && options->optimizeSeams;
    // P adds up the level pixels, while u and t keep the size of the seam level for its working
    // buffers. They stay 0 when the pyramid ends before that level.
    int64_t P = 0, u = 0, t = 0;
    int64_t w = width, h = height;
    for (int k = 0; k < levels; ++k, w /= 2, h /= 2) {
        P += 15 * w * h;
        if (seams && k >= seamLevel)
            P += 14 * w * h;
        if (k == seamLevel)
            u = w, t = h;
    }
    const int64_t extra = seams ? std::max(9 * u * t, (u + 2) * (t + 2) + 2 * u * t) : 8 * u * t;
    return P + extra;
}

void DiskBlending::allocPyramid(PmdImage& pyramid, int firstLevel, bool mask)
{
    // Widths are halved rounding down and heights rounding up, the same rule as in levelCount:
    // 1001 x 501 is followed by 500 x 251 and 250 x 126. The vector index is the level minus
    // firstLevel, which callers must allow for when firstLevel is not 0. levels must be set before
    // the call.
    int w = width, h = height;
    for (int k = 0; k < levels; ++k) {
        if (k >= firstLevel) {
            auto* image = new StreamImage(std::max(w, 1), std::max(h, 1),
                                          mask ? tPixelType::pixGray8 : tPixelType::pixRGBA15, mask ? 1 : 2);
            image->init();
            image->codingUnit = image->bytesPerPixel;
            DiskStreamImgManager::registerImage(image);
            pyramid.push_back(image);
        }
        w /= 2;
        h = (h + 1) / 2;
    }
}

// ---- preload -------------------------------------------------------------------------------------

void multithreadedPreload(std::vector<ImageBoundingBox>* boxes, std::vector<RenderImage>& images, bool feather,
                          ColorManagement* colorManagement)
{
    if (!boxes || images.empty())
        return;
    // The limit keeps the parallel loads within their share of the stream budget. Images are taken
    // in box order, and boxes without any width are passed over.
    const int64_t n = imagesInShare(kPreloadShare, firstSourceBytes(images));
    std::vector<int> chosen;
    for (const ImageBoundingBox& box : *boxes) {
        if (int64_t(chosen.size()) >= n)
            break;
        if (box.image >= 0 && size_t(box.image) < images.size() && box.right > box.left)
            chosen.push_back(box.image);
    }
    if (chosen.empty())
        return;
    ComputeParallel::forInterleaved(
        0, int(chosen.size()), 0,
        [&](int i, void*) {
            RenderImage& image = images[size_t(chosen[size_t(i)])];
            image.swapInStreamImage(feather, colorManagement, image.interpolationMode);
        },
        nullptr);
}

// ---- render --------------------------------------------------------------------------------------

bool DiskBlending::render(StreamImage** out, std::vector<RenderImage>& images, LayerImages* layers,
                          BlendProgress progressFn, BlendCancel cancel)
{
    // With out null there is nowhere to report to, so *out is not touched on this path.
    if (!out || !options)
        return false;
    BlenderOptions& opt = *options;
    progress = progressFn;
    if (images.empty()) {
        progress = nullptr;
        return false;
    }
    // Any swap failure during this render, a source that could not be loaded or an image the
    // render path cannot draw leaves a damaged result, which is not reported as a success.
    const int64_t swapFailuresAtStart = DiskStreamImgManager::swapFailures.load();
    bool damaged = false;
    timings = Timings();
    const auto report = [&](double fraction) {
        if (progress)
            progress(int(fraction * 100.0), 100);
    };
    const auto canceled = [&] { return cancel && cancel() != 0; };

    levels = levelCount(width, height, maxLevels, minLevelSize, firstImageWidth(images, false),
                        section.panMax - section.panMin);
    // A thin or small output may lack the seam level its size asks for.
    const int seam = std::max(0, std::min(seamLevel, levels - 1));
    // This overwrites the batchSize set by the creator of the options, because the batches have to
    // follow the memory available now.
    opt.batchSize = int(std::min<int64_t>(imagesInShare(kBatchShare, firstSourceBytes(images)), INT32_MAX));
    beginBatches(int(images.size()));

    freePyramids();
    allocPyramid(resultPyramid, 0, false);
    allocPyramid(imagePyramid, 0, false);
    allocPyramid(maskPyramid, 0, true);
    if (opt.optimizeSeams)
        allocPyramid(seamPyramid, seam, false);

    std::vector<RenderImage> pipeline;
    std::vector<ImageBoundingBox> boxes;
    // Draws the batch into a level-0 image; the covered rectangle comes back in rect.
    const auto project = [&](StreamImage* target, double from, double to, _trect& rect) {
        const auto phase = std::chrono::steady_clock::now();
        // The batch image is the same stream image every time, so the pixels of the previous batch
        // have to go first.
        target->clear();
        boxes.clear();
        RenderInStreamImage destination(target);
        _tprogress_info range;
        range.start = from;
        range.end = to;
        range.total = 1.0;
        tImageDimension size;
        size.width = target->width;
        size.height = target->height;
        rect = {-1, -1, -1, -1};
        bool skipped = false;
        Renderer::projectImages(pipeline, &destination, size, &rect, &boxes, &section, type, progress, &range,
                                opt.colorManagement, blendReplace, multithreadedPreload, &skipped);
        // A damaged batch does not stop the render; the flag is only evaluated at the end, where
        // it turns the result into a failure.
        if (skipped)
            damaged = true;
        for (const RenderImage& image : pipeline)
            if (image.loadFailed)
                damaged = true;
        timings.project += secondsSince(phase);
    };

    fillRenderPipeline(pipeline, images, false);
    if (progress)
        progress(0, 100);
    _trect rect;
    // The first batch has nothing to be blended against, so it needs neither mask nor seam and
    // goes directly into the result.
    project(resultPyramid[0], 0.0, 0.02, rect);
    timings.batches = 1;
    report(0.02);

    NFT seams;
    seams.levelWidth = resultPyramid[size_t(seam)]->width;
    seams.levelHeight = resultPyramid[size_t(seam)]->height;
    seams.optimizeSeams = opt.optimizeSeams;
    seams.wrapAround = false;
    seams.progress = progress;

    // A reduce reads 2 pixels beyond a coarse pixel's centre, and at level k these are 2 * 2^k
    // output pixels. Over 6 levels that adds up to 2 + 4 + 8 + 16 + 32 = 62, which is 2^6 - 2, so
    // growing the rectangle by this much covers every coarse pixel the batch can influence.
    const int margin = levels > 1 ? (1 << std::min(levels, 30)) - 2 : 0;
    bool stopped = canceled();
    if (!stopped) {
        const auto phase = std::chrono::steady_clock::now();
        if (!trectEmpty(rect)) {
            _trect r = trectGrownInside(rect, margin, width, height, wrap);
            buildGaussLaplace(&resultPyramid, &r);
        } else {
            // Nothing was drawn, so no pyramid is built. The coarser levels must still read as
            // empty, because the merge copies a batch pixel unchanged where the result is empty.
            for (size_t k = 1; k < resultPyramid.size(); ++k)
                setAlphaInvalid(resultPyramid[k]);
        }
        timings.pyramids += secondsSince(phase);
        report(0.05);
    }

    const int N = remaining;
    double B = 0.05;
    while (!stopped && remaining > 0) {
        fillRenderPipeline(pipeline, images, false);
        // Guards against looping forever should no image be delivered while some still count as
        // remaining.
        if (pipeline.empty())
            break;
        ++timings.batches;
        // Each batch gets the part of the remaining progress that matches the images taken so far.
        // With 30 images left and batches of 10, E runs 0.36, 0.77 and 0.98, so the last batch
        // always ends at 0.98.
        const double E = B + (0.98 - B) * double(N - remaining) / double(std::max(N, 1));
        const double D = E - B;
        project(imagePyramid[0], B, B + 0.17 * D, rect);
        if ((stopped = canceled()))
            break;
        report(B + 0.17 * D);
        if (trectEmpty(rect)) { // nothing of this batch reaches the output
            B = E;
            report(E);
            continue;
        }
        auto phase = std::chrono::steady_clock::now();
        _trect imageRect = trectGrownInside(rect, margin, width, height, wrap);
        // Only the Gaussian levels are built here, because the seam is placed with real colours of
        // the coarse levels. The differences are taken later, in buildLaplaceNMerge.
        buildGauss(&imagePyramid, levels, &imageRect);
        timings.pyramids += secondsSince(phase);
        if ((stopped = canceled()))
            break;
        report(B + 0.47 * D);

        phase = std::chrono::steady_clock::now();
        StreamImage* seamMask = maskPyramid[size_t(seam)];
        _trect overlap{0, 0, 0, 0};
        seams.createImageMasks(resultPyramid[size_t(seam)], imagePyramid[size_t(seam)], seamMask, overlap);
        if ((stopped = canceled()))
            break;
        report(B + 0.49 * D);
        _trect seamRect = overlap;
        // An inverted overlap stands for no overlap and is passed on as it is. Otherwise it grows
        // by 2^(levels - seam) pixels of the seam level, 32 for 6 levels and seam level 1.
        if (!(overlap.right < overlap.left || overlap.bottom < overlap.top))
            seamRect = trectGrownInside(overlap, 1 << std::min(levels - seam, 30), seamMask->width,
                                        seamMask->height, wrap);
        if (opt.optimizeSeams) {
            // The result holds differences, which cannot be compared with the batch's colours. A
            // copy from the seam level upwards is collapsed instead, and the result stays a
            // Laplacian pyramid for the merge.
            copyPyramid(seamPyramid, resultPyramid);
            sumUpPyramid(&seamPyramid, false, opt.inpaintMethod, false);
            report(B + 0.55 * D);
            if ((stopped = canceled()))
                break;
            const int maskTop = int(maskPyramid.size()) - 1;
            // R picks a coarser level for a second pair of images. At 4000 x 2000 with seam level
            // 1, log2(20.5) is cut to 4, which beats seam + 2 = 3. Sides below 100 pixels give a
            // negative logarithm and fall back to seam + 2, and the top of the pyramid caps both.
            int R = std::max(seam + 2, int(std::log10(double(std::min(width, height) / 100) + 0.5) / std::log10(2.0)));
            R = std::min(R, maskTop);
            // seamPyramid starts at the seam level, so its index is R - seam where imagePyramid
            // uses R; both then name the same level.
            seams.nearestFeatureTransform(seamMask, &seamRect, wrap, seamPyramid[0], imagePyramid[size_t(seam)],
                                          seamPyramid[size_t(std::max(R - seam, 0))], imagePyramid[size_t(R)], 0, 0,
                                          false);
        } else {
            seams.nearestFeatureTransform(seamMask, &seamRect, wrap, nullptr, nullptr, nullptr, nullptr, 0, 0, false);
        }
        if (seamObserver)
            seamObserver(seamMask, resultPyramid[size_t(seam)], imagePyramid[size_t(seam)], seamRect);
        if ((stopped = canceled()))
            break;
        report(B + 0.76 * D);
        buildAlphaPyramid(&maskPyramid, &seamRect, seam);
        timings.seams += secondsSince(phase);
        if ((stopped = canceled()))
            break;
        report(B + 0.9 * D);
        phase = std::chrono::steady_clock::now();
        // The merge empties the image and mask levels as it goes, so everything that reads them,
        // the seam observer included, must come earlier.
        buildLaplaceNMerge(&imageRect, false);
        timings.merge += secondsSince(phase);
        if ((stopped = canceled()))
            break;
        report(E);
        B = E;
    }

    StreamImage* output = nullptr;
    const bool paint = opt.inpaintMethod == inpaintFillColour;
    pixRGBA16 fill;
    std::copy(opt.fillColour, opt.fillColour + 4, fill.data());
    // Rows in the form the output keeps: empty pixels painted or every pixel opaque.
    const auto finalForm = [&](StreamImage* image, int first, int end) {
        if (paint)
            PanoInpaint::fillColorRGBA16(image, fill, first, end);
        else
            setAlphaValid(image, first, end);
    };
    // Counts the rows the collapse already handed over in final form. It stays 0 when no stripes
    // were reported, and the rest is finished after the failure checks.
    int finalRows = 0;
    if (!stopped) {
        if (progress)
            progress(98, 100);
        const auto phase = std::chrono::steady_clock::now();
        if (readyRows) {
            StreamImage* level0 = resultPyramid[0];
            // Opened before the collapse so that rows can be taken while later stripes are still
            // being computed.
            readyRows->open(level0, level0->height);
            sumUpPyramid(&resultPyramid, true, opt.inpaintMethod, true, [&](int first, int end) {
                finalForm(level0, first, end);
                finalRows = end;
                readyRows->advance(end);
            });
        } else {
            sumUpPyramid(&resultPyramid, true, opt.inpaintMethod, true);
        }
        timings.collapse = secondsSince(phase);
        if (!canceled()) {
            // Taking level 0 out of the pyramid keeps freePyramids from deleting the image that is
            // about to be returned.
            output = resultPyramid[0];
            resultPyramid[0] = nullptr;
        }
    }
    // The writer may be reading rows of the image freed next.
    if (!output && readyRows)
        readyRows->stop();
    freePyramids();
    progress = nullptr;

    if (!output)
        stopped = true;
    // The swap failure counter is shared by all stream images, so it is compared with its value at
    // the start of the render rather than with 0. Since failed is never cleared, a later render
    // with this object returns false too.
    if (output && (output->swapError || DiskStreamImgManager::swapFailures.load() > swapFailuresAtStart || damaged))
        failed = true;
    if (stopped || failed) {
        // Stopping must come before the delete, since a writer may still hold rows of the output.
        if (readyRows)
            readyRows->stop();
        delete output;
        *out = nullptr;
        return false;
    }
    *out = output;
    if (finalRows < output->height)
        finalForm(output, finalRows, output->height);
    if (readyRows) {
        // Announces the whole image, which also serves the case where the collapse reported no
        // stripes.
        readyRows->open(output, output->height);
        readyRows->advance(output->height);
        return true;
    }
    if (layers && drawLayers)
        drawLayers(layers, output, section, type, wrap);
    return true;
}

} // namespace cbl::VXRenderer
