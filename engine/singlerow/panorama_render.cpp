// Rendering a stitched single-row document at output resolution: every image re-warped from its
// full-size source along the crop into the finest level of a disk pyramid, blended in groups of
// images that do not touch each other, the seams of the stitch put back inside every overlap.
#include "engine/singlerow/panorama_single_row.h"

#include "common/trect.h"
#include "engine/document/layers/layer_images.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/blending/nft.h"
#include "engine/render/blending/pano_inpaint.h"
#include "engine/render/blending/seam_contours.h"
#include "engine/render/render_image.h"
#include "engine/singlerow/disk_blending_sr.h"
#include "engine/singlerow/old_sr_exposure_correction.h"
#include "engine/singlerow/panorama_recalc.h"
#include "engine/singlerow/sr_host.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace cbl::singlerow {

using VXRenderer::BlenderOptions;
using VXRenderer::DiskStreamImgManager;
using VXRenderer::HeldRow;
using VXRenderer::NFT;

namespace {

// run raises both sides of the mapping to at least this before any level is sized, and it does so
// in the caller's own struct.
constexpr int kMinRenderSide = 10;

using Tables = std::vector<std::unique_ptr<uint16_t[]>>;

// Every pixel empty: colour words c, transparency 65535.
void fillEmpty(StreamImage* level, uint16_t colour, bool progress)
{
    for (int y = 0; y < level->height; ++y) {
        {
            // The inner block ends the hold on the row before hostProgress runs.
            HeldRow row(level, y, false);
            uint16_t* p = row.as<uint16_t>();
            if (!p)
                continue;
            for (int x = 0; x < level->width; ++x, p += 4) {
                p[0] = p[1] = p[2] = colour;
                p[3] = 65535;
            }
        }
        if (progress && y % 100 == 0)
            hostProgress(-1, -1);
    }
}

// Resident blocks of the pyramid beyond the stream budget go to disk before the next group.
void makeRoom(VXRenderer::PmdImage& pyramid)
{
    // Zero or less means the streams are within budget, and the loop then ends at the first level
    // without swapping anything.
    int excess = DiskStreamImgManager::totalBlocks - DiskStreamImgManager::allowedBlocksInMemory.load();
    for (StreamImage* level : pyramid) {
        if (excess <= 0)
            break;
        const int count = std::min(excess, level->numBlocks);
        for (int b = 0; b < count; ++b)
            if (level->blocks[size_t(b)])
                level->swapOut(b);
        excess -= count;
    }
}

// The mask levels from 4 up three times, 3 and 2 twice, 1 once, 0 not at all.
void blurMasks(VXRenderer::PmdImage& masks)
{
    // Level 0 is left out so that full resolution keeps the sharp seams writeOverlapSeam put
    // there; the blur widens the transition only on the coarser levels.
    for (size_t k = 1; k < masks.size(); ++k) {
        const int times = k >= 4 ? 3 : k >= 2 ? 2 : 1;
        for (int t = 0; t < times; ++t)
            DiskBlendingSR::maskBlur(masks[k]);
    }
}

// Single-row geometry at full resolution from the working image's, for an image sampled directly.
void placeAtFullSize(PanoImage& source, const PanoImage& work, double scale)
{
    // The copy has to come first: it brings the working-scale values that are then divided. With
    // scale 0.3, a positionX of 101 becomes 336.67, and adding 0.5 before truncation gives 337.
    source.copyStateFrom(work);
    // At scale 1 the copied values already fit the full size, and a scale of zero or less cannot
    // be divided by.
    if (scale >= 1.0 || scale <= 0.0)
        return;
    for (int32_t* v : {&source.cropLeft, &source.cropRight, &source.positionX, &source.positionY,
                       &source.overlapWidth, &source.verticalOffset})
        *v = int32_t(*v / scale + 0.5);
}

} // namespace

// One render's state; everything it holds is freed with it, also when an allocation throws.
struct SingleRowRender {
    PanoramaSingleRow& doc;
    // Refers to the caller's mapping, so the minimum size set in run is visible to the caller as
    // well.
    _tmapping& mapping;
    tInterpolationMode mode;
    // Declared before blender and so destroyed after it, which matters because the section blender
    // keeps a pointer to its options.
    BlenderOptions options;
    // One table per image index, or empty when the first working image does not have 8 bytes per
    // pixel; table() then hands out null.
    Tables tables;
    std::vector<RenderImage> list;
    std::unique_ptr<PanoramaRecalc> rewarp;
    std::unique_ptr<DiskBlendingSR> blender;
    std::unique_ptr<NFT> seams;
    // Set when an image or its pixels cannot be had. The mapping loops carry on regardless, and
    // run discards the result at the end.
    bool sourceFailed = false;
    bool stopped = false;

    SingleRowRender(PanoramaSingleRow& d, _tmapping& m, tInterpolationMode md) : doc(d), mapping(m), mode(md) {}

    int n() const { return int(doc.images.size()); }
    double workingScale() const { return doc.options->singleRowScale; }
    const uint16_t* table(int k) const { return tables.empty() ? nullptr : tables[size_t(k)].get(); }

    // The answer is latched: after the first cancel the host is not asked again, so every later
    // check in the render also says stop. True means stop.
    bool poll()
    {
        if (!stopped && hostCanceled())
            stopped = true;
        return stopped;
    }

    // Callers report a step before carrying it out, so the observer sees the level as it was
    // before that step.
    void observe(PanoramaSingleRow::RenderStep::Kind kind, int group, int index, bool inverted, StreamImage* level)
    {
        if (doc.renderObserver)
            doc.renderObserver({kind, group, index, inverted, level});
    }

    // The image the pixels of image k are read from; freed again after its mapping.
    PanoImage* pixelSource(int k) const
    {
        // Below working scale 1 the full-size image is sampled, otherwise the working image
        // itself. The result may be null, which callers have to check.
        InputImage* image = doc.images[size_t(k)];
        return workingScale() < 1.0 ? image->fullImage : image->workImage;
    }

    void freeSource(int k)
    {
        PanoImage* source = pixelSource(k);
        if (source && source->hasPixels())
            source->freeMemory();
    }

    void mapImage(int k, StreamImage* level, int group)
    {
        observe(PanoramaSingleRow::RenderStep::mappedImage, group, k, false, level);
        if (n() > 1)
            mapRewarped(k, level);
        else
            mapOnly(level);
        // Freed before the next image is mapped, so full-size sources do not pile up in memory
        // over a group.
        freeSource(k);
    }

    void mapRewarped(int k, StreamImage* level)
    {
        _wpd_record* record = rewarp->init_rewarp(k, mode);
        if (!record) {
            // An image missing from the render is a damaged panorama, not a finished one.
            sourceFailed = true;
            return;
        }
        // The record's image carries the full-resolution placement, while the pixels come through
        // rewarp, which must therefore stay prepared for image k until exit_rewarp.
        blender->map2pyramid(record->image, level, &mapping, table(k), rewarp.get(), hostProgress);
        rewarp->exit_rewarp(record);
    }

    // The one image of a document, sampled directly from its full-size pixels.
    void mapOnly(StreamImage* level)
    {
        InputImage* image = doc.images[0];
        PanoImage* source = pixelSource(0);
        if (!source) {
            sourceFailed = true;
            return;
        }
        // Pixels that are still resident are used as they are. A reload has to report success and
        // also leave pixels behind, otherwise the render counts as failed.
        if (!source->hasPixels() && (!source->reload(source->fileInfo.backup, doc.colorManagement) ||
                                     !source->hasPixels())) {
            sourceFailed = true;
            return;
        }
        const double ws = workingScale();
        // Only below scale 1 are source and working image different objects. The source then takes
        // over the placement, and the edit history is replayed enlarged: at a working scale of
        // 0.25 the factor is 4. The working pixels are not needed after that.
        if (ws < 1.0 && image->workImage) {
            placeAtFullSize(*source, *image->workImage, ws);
            if (image->history)
                image->history->apply(source, nullptr, 1.0 / ws);
            if (image->workImage->hasPixels())
                image->workImage->freeMemory();
        }
        // Declared outside the branch because mapped may point into it until the mapping at the
        // end has finished.
        std::unique_ptr<PanoImage> eight;
        PanoImage* mapped = source;
        // Without exposure tables a source with more than 4 bytes per pixel is sampled through an
        // 8-bit copy; with tables it keeps its depth.
        if (tables.empty() && source->bytesPerPixel >= 5) {
            eight = std::make_unique<PanoImage>(source, tPixelType::pixRGBA8);
            mapped = eight.get();
        }
        // The mask goes onto the image that is actually sampled, so it has to follow the
        // conversion.
        image->mask.apply(mapped);
        DiskBlendingSR::map2pyramidSingle(mapped, level, &mapping, mode, table(0),
                                          options.inpaintMethod == inpaintInterpolate);
    }

    // The seam between the blend so far and the group in the image pyramid, at the seam level;
    // false when cancelled.
    bool placeSeam(int seamProgress, int nftProgress)
    {
        DiskBlendingSR& b = *blender;
        const size_t sl = size_t(b.seamLevel);
        _trect S{0, 0, 0, 0};
        // Writes the masks at the seam level and sets S to the region the seam search has to
        // cover.
        seams->createImageMasks(b.resultPyramid[sl], b.imagePyramid[sl], b.maskPyramid[sl], S);
        hostProgress(seamProgress, 100);
        if (poll())
            return false;
        StreamImage* seamMask = b.maskPyramid[sl];
        // The margin is one pixel at the coarsest level expressed at the seam level: with 8 levels
        // and seam level 3 it is 1 << 5, or 32 pixels. The cap of 30 keeps the shift inside an
        // int. An empty region is not grown and stays empty.
        if (!trectEmpty(S))
            S = trectGrownInside(S, 1 << std::min(b.levels - b.seamLevel, 30), seamMask->width,
                                 seamMask->height, b.wrap);
        seams->nearestFeatureTransform(seamMask, &S, b.wrap, nullptr, nullptr, nullptr, nullptr, 0, 0, true);
        hostProgress(nftProgress, 100);
        if (poll())
            return false;
        // This build starts from the seam level. Once the overlap seams have been written into
        // level 0, mergeGroup builds the masks again from there.
        b.buildAlphaPyramid(&b.maskPyramid, &S, b.seamLevel);
        return true;
    }

    // The stitch's own seam inside overlap k replaces the coarse one at full resolution.
    void writeOverlapSeam(int k, bool inverted, int group)
    {
        // Has to run between placeSeam, whose mask it overwrites inside the overlap, and
        // mergeGroup, which derives the coarser masks from level 0. A seam written later would not
        // reach them.
        StreamImage* mask = blender->maskPyramid[0];
        observe(PanoramaSingleRow::RenderStep::overlapSeam, group, k, inverted, mask);
        DiskBlendingSR::mapBinary2Alpha(doc.overlaps[size_t(k)], mask, &mapping, inverted, workingScale());
    }

    // Rebuilds the coarse masks from level 0, blurs them and merges the group into the result;
    // false when cancelled.
    bool mergeGroup(_trect& R2, int before, int after)
    {
        DiskBlendingSR& b = *blender;
        _trect all{0, 0, mapping.width, mapping.height};
        // The whole frame is rebuilt, not just the seam region, because the overlap seams can lie
        // anywhere in it. Blurring comes after, since a rebuild would overwrite blurred levels.
        b.buildAlphaPyramid(&b.maskPyramid, &all, 0);
        blurMasks(b.maskPyramid);
        if (poll())
            return false;
        hostProgress(before, 100);
        b.mergeLevels(&R2, false);
        if (poll())
            return false;
        hostProgress(after, 100);
        return true;
    }

    // Even images, then odd ones; true when level 0 of the result holds a picture.
    bool twoGroups(_trect& R1, _trect& R2)
    {
        DiskBlendingSR& b = *blender;
        const int count = n();
        fillEmpty(b.resultPyramid[0], 32767, true);
        for (int k = 0; k < count; k += 2) {
            hostProgress(40 * (k / 2) / count, 100);
            mapImage(k, b.resultPyramid[0], 0);
        }
        if (poll())
            return false;
        // Level 0 is already the finished picture here, so no pyramid is needed. A single image
        // with interpolated holes goes on with an empty second group, because the inpaint method
        // is handed over only in collapse.
        if (count == 0 || (count == 1 && options.inpaintMethod != inpaintInterpolate))
            return true;
        b.buildGaussLaplace(&b.resultPyramid, &R1);
        if (poll())
            return false;
        // The first group has to wait until the merge, so its surplus blocks are swapped out
        // before the second pyramid starts to fill.
        makeRoom(b.resultPyramid);
        fillEmpty(b.imagePyramid[0], 32767, false);
        for (int k = 1; k < count; k += 2) {
            hostProgress(40 + (20 + 40 * ((k - 1) / 2)) / count, 100);
            mapImage(k, b.imagePyramid[0], 1);
        }
        if (poll())
            return false;
        newSeamFinder();
        b.buildGaussLaplace(&b.imagePyramid, &R2);
        if (poll())
            return false;
        if (!placeSeam(77, 80))
            return false;
        // Neighbouring images belong to opposite groups, so the side on which the second group
        // lies alternates: overlap 0 is written plain, 1 inverted, 2 plain.
        for (int k = 0; k < int(doc.overlaps.size()); ++k)
            writeOverlapSeam(k, k % 2 == 1, 1);
        hostProgress(83, 100);
        if (!mergeGroup(R2, 85, 90))
            return false;
        return collapse();
    }

    // Groups three apart, the repeated last image with image 0.
    bool threeGroups(_trect& R1, _trect& R2)
    {
        DiskBlendingSR& b = *blender;
        const int count = n();
        // Marks the images already mapped, so that the stepping of a later pass cannot map one
        // twice.
        std::vector<char> done(size_t(std::max(count, 0)), 0);
        fillEmpty(b.resultPyramid[0], 65535, true);
        for (int i = 0; i < count;) {
            done[size_t(i)] = 1;
            hostProgress(15 * i / count, 100);
            mapImage(i, b.resultPyramid[0], 0);
            // The step changes near the end so that the last image joins image 0. With 8 images
            // the group is 0, 3, 7; with 9 it is 0, 3, 6, 8.
            i = i + 3 == count ? i + 2 : i + 3 == count - 2 ? i + 4 : i + 3;
        }
        if (poll())
            return false;
        if (count == 0)
            return true;
        newSeamFinder();
        b.buildGaussLaplace(&b.resultPyramid, &R1);
        if (poll())
            return false;
        makeRoom(b.resultPyramid);
        const int c = int(doc.overlaps.size());
        for (int p = 0; p < 2; ++p) {
            fillEmpty(b.imagePyramid[0], 65535, false);
            for (int i = p + 1; i < count;) {
                // With 9 images the second pass steps through 2, 5 and 8, but 8 was mapped
                // together with image 0 and is skipped.
                if (!done[size_t(i)]) {
                    done[size_t(i)] = 1;
                    hostProgress(30 * p + 30 + 7 * i / count, 100);
                    mapImage(i, b.imagePyramid[0], p + 1);
                }
                // In the first pass the step is shortened when it would land on the last image,
                // which belongs to image 0's group. With 8 images it takes 1, 4, 6 and leaves 2
                // and 5 to the second pass.
                i = p == 0 && i + 3 == count - 1 ? count - 2 : i + 3;
            }
            if (poll())
                return false;
            b.buildGaussLaplace(&b.imagePyramid, &R2);
            if (poll())
                return false;
            if (!placeSeam(30 * p + 52, 30 * p + 53))
                return false;
            // Each pass writes the seams its group takes part in. With 9 images and 8 overlaps the
            // first pass writes 0, 3 and 6 plain and 7 inverted; the second writes 1 and 4 plain,
            // 2 and 5 inverted, and leaves 7 out because its seam was settled in the first.
            for (int k = 0; k < c; ++k) {
                if (p == 0 && (k % 3 == 0 || k == c - 1))
                    writeOverlapSeam(k, k % 3 != 0 || k == c - 1, 1);
                else if (p == 1 && k % 3 != 0 && !(k == c - 1 && count % 3 == 0))
                    writeOverlapSeam(k, (k + 1) % 3 == 0, 2);
            }
            hostProgress(30 * p + 55, 100);
            if (!mergeGroup(R2, 30 * p + 57, 30 * p + 60))
                return false;
        }
        return collapse();
    }

    // Takes its size from the seam level of the result pyramid, so the pyramids must be allocated
    // first. In threeGroups one finder serves both passes.
    void newSeamFinder()
    {
        DiskBlendingSR& b = *blender;
        const size_t sl = size_t(b.seamLevel);
        seams = std::make_unique<NFT>();
        seams->levelWidth = b.resultPyramid[sl]->width;
        seams->levelHeight = b.resultPyramid[sl]->height;
        seams->optimizeSeams = false;
        seams->wrapAround = false;
        seams->progress = hostProgress;
    }

    bool collapse()
    {
        // The seam finder has no more work, so its memory is given back before the pyramid is
        // summed.
        seams.reset();
        blender->sumUpPyramid(&blender->resultPyramid, false, options.inpaintMethod, true);
        hostProgress(95, 100);
        // A cancel noticed here still discards the finished sum, since run takes level 0 only on
        // true.
        return !poll();
    }

    void buildTables()
    {
        // The first image alone decides for the whole document. Only its format is read, because
        // run may have freed the pixels by now.
        const PanoImage* first = doc.images.empty() ? nullptr : doc.images[0]->workImage;
        if (!first || first->bytesPerPixel != 8)
            return;
        tables = OldSRExposureCorrection::imageTables16(*doc.options, doc.images);
    }

    void buildRenderList()
    {
        // Reserving up front keeps the bound render images from being moved while the list grows.
        list.reserve(doc.images.size());
        for (InputImage* image : doc.images) {
            list.emplace_back(image, inputWorking, image->workImage, false, mode, doc.colorManagement, false);
            list.back().setInterpolator(mode, false);
        }
    }

    // 2-D layers take their output placement from their panorama placement along the crop.
    void placeLayers(double W, double H)
    {
        if (!doc.layerImages)
            return;
        const double ws = workingScale();
        if (ws < 1.0 && ws > 0.0) {
            W = int(W / ws + 0.5);
            H = int(H / ws + 0.5);
        }
        const double os = doc.options->panoConfig.renderScale;
        // The output size with the render scale taken out again, in full-resolution pixels.
        const double wc = int(mapping.width / os + 0.5), hc = int(mapping.height / os + 0.5);
        const _tmapping& m = mapping;
        // A top or bottom edge without horizontal extent counts as level, which avoids dividing by
        // zero; the rotation is the angle of the mean slope.
        const double topSlope = m.x1 != m.x0 ? double(m.y1 - m.y0) / (m.x1 - m.x0) : 0.0;
        const double bottomSlope = m.x3 != m.x2 ? double(m.y3 - m.y2) / (m.x3 - m.x2) : 0.0;
        const double a = std::atan((topSlope + bottomSlope) / 2.0);
        // Written as negated comparisons so that NaN is turned away together with zero and
        // negative sizes.
        if (!(W > 0.0) || !(H > 0.0) || !(wc > 0.0) || !(hc > 0.0))
            return;
        for (_LayerImage& layer : doc.layerImages->list) {
            if (layer.is3D)
                continue;
            // Both offsets are in units of the full width, so they can be rotated together. With W
            // 4000, H 1000, an unrotated crop of 2000 by 500 at (1000, 250) and a layer at (0.5,
            // 0.5), dx is 0.25 and dy 0.0625, which gives 0.5 and 0.5, the centre of the crop.
            const double dx = layer.x - m.x0 / W;
            const double dy = (layer.y - m.y0 / H) * H / W;
            layer.renderX = (dx * std::cos(a) + dy * std::sin(a)) * W / wc;
            layer.renderY = (dy * std::cos(a) - dx * std::sin(a)) * W / hc;
            layer.renderSize = layer.size * W / wc;
            // The arctangent stays within a quarter turn, so one correction is enough for a layer
            // angle between 0 and a full turn.
            double r = layer.angle - a;
            if (r < 0.0)
                r += 2.0 * M_PI;
            else if (r > 2.0 * M_PI)
                r -= 2.0 * M_PI;
            layer.renderAngle = r;
        }
    }

    _tFOVSection outputSection() const
    {
        // Type 1 is placed in pixels of the working size from the origin; other types use the crop
        // rectangle directly.
        if (doc.panoramaType == 1) {
            const std::pair<int32_t, int32_t> size = doc.SizeUpdate();
            return {0.0, double(size.first), 0.0, double(size.second)};
        }
        return {doc.cropRect[0], doc.cropRect[1], doc.cropRect[2], doc.cropRect[3]};
    }

    void setBlenderOptions(bool fillHoles)
    {
        const _panoconfig& c = doc.options->panoConfig;
        options.optimizeSeams = false;
        options.batching = true;
        options.batchSize = 10000;
        options.pixelType = tPixelType::pixRGBA15;
        options.approximateMapping = false;
        options.inpaintMethod = fillHoles ? c.fillGaps : 0;
        const uint32_t colour = uint32_t(c.backgroundColor);
        // Unpacks the colour from the lowest byte up and widens each byte by 256, so 0x80 becomes
        // 32768 and 0xFF becomes 65280.
        for (int k = 0; k < 4; ++k)
            options.fillColour[k] = uint16_t(((colour >> (8 * k)) & 0xFF) * 256);
        options.colorManagement = nullptr;
        options.minLevelSize = 20;
        options.strictWeights = false;
        options.preloaded = false;
        options.striped = true;
        options.stripeHeight = 64;
        options.poleRows = true;
        options.poleSmoothing = true;
    }

    // Frees what a failed or cancelled render still holds of the sources.
    void freeSources()
    {
        for (int k = 0; k < n(); ++k)
            if (doc.images[size_t(k)])
                freeSource(k);
    }

    int run(StreamImage** out, int wrap, bool fillHoles);
};

int SingleRowRender::run(StreamImage** out, int wrap, bool fillHoles)
{
    // The failure counter is shared by all streams and outlives a render, so only its increase
    // from here on counts against this one.
    const int64_t swapFailuresAtStart = DiskStreamImgManager::swapFailures.load();
    const std::pair<int32_t, int32_t> size = doc.SizeUpdate();
    mapping.width = std::max(mapping.width, kMinRenderSide);
    mapping.height = std::max(mapping.height, kMinRenderSide);
    // Stored after the size has been raised, because the export of single layers later maps along
    // this copy.
    doc.renderMapping = mapping;
    hostStatus(QCoreApplication::translate("PanoramaSingleRow", "Panoramabild berechnen").toStdWString().c_str());
    hostProgress(0, 100);

    // Binding a render image makes its pixels resident: bind before the pixels go.
    buildRenderList();
    // With several images init_rewarp reloads the pixels it needs. A single image keeps its
    // pixels, since mapOnly may sample the working image directly.
    if (n() >= 2)
        for (InputImage* image : doc.images)
            if (image && image->workImage && image->workImage->hasPixels())
                image->workImage->freeMemory();
    buildTables();
    rewarp = std::make_unique<PanoramaRecalc>(&doc);
    placeLayers(size.first, size.second);

    const tTransformType kind = doc.renderProjection();
    const _tFOVSection section = outputSection();
    setBlenderOptions(fillHoles);
    const int w = mapping.width, h = mapping.height;
    blender = std::make_unique<DiskBlendingSR>(section, kind, w, h, wrap != 0, options);
    blender->memoryNeeded(list);
    blender->progress = hostProgress;

    // Two less than 2 to the number of levels: 5 levels give a margin of 30 pixels, a single level
    // none.
    const int m = blender->levels > 1 ? (1 << std::min(blender->levels, 30)) - 2 : 0;
    _trect R1 = trectGrownInside({0, 0, w, h}, m, w, h, blender->wrap);
    _trect R2 = R1;
    blender->allocPyramid(blender->resultPyramid, 0, false);
    blender->allocPyramid(blender->imagePyramid, 0, false);
    blender->allocPyramid(blender->maskPyramid, 0, true);

    // A closed ring needs three groups, because its last image repeats the first and two
    // alternating groups could put touching images together. A lone image has no neighbour and
    // takes the simple path.
    const bool haveResult = wrap && n() != 1 ? threeGroups(R1, R2) : twoGroups(R1, R2);

    seams.reset();
    StreamImage* taken = nullptr;
    if (haveResult && !stopped && !blender->resultPyramid.empty()) {
        taken = blender->resultPyramid[0];
        // Emptying the slot moves ownership of level 0 to result, so deleteLevels cannot free it
        // along with the rest.
        blender->resultPyramid[0] = nullptr;
    }
    std::unique_ptr<StreamImage> result(taken);
    blender->deleteLevels();
    // Dereferences result, so it may be called only while there is one.
    const auto damaged = [&] {
        return result->swapError || DiskStreamImgManager::swapFailures.load() > swapFailuresAtStart;
    };
    if (sourceFailed || (result && damaged()))
        blender->failed = true;
    if (blender->failed)
        result.reset();
    if (result) {
        if (options.inpaintMethod == inpaintFillColour) {
            pixRGBA16 fill;
            std::copy(options.fillColour, options.fillColour + 4, fill.data());
            PanoInpaint::fillColorRGBA16(result.get(), fill);
        } else {
            DiskBlendingSR::setAlphaValid(result.get());
        }
        LayerImages::drawOverBlend(doc.layerImages, result.get(), section, kind, blender->wrap);
        // Drawing the layers swaps too.
        if (damaged())
            result.reset();
    }
    freeSources();
    hostProgress(0, 1);
    *out = result.release();
    // Cancelling, a missing source and a swap failure all end here as -1 with a null image;
    // running out of memory is told apart by the 1 that RenderSingleRow returns.
    return *out ? 0 : -1;
}

int PanoramaSingleRow::RenderSingleRow(StreamImage** out, _tmapping* mapping, int wrap, tInterpolationMode mode,
                                       bool fillHoles)
{
    if (!out)
        return -1;
    *out = nullptr;
    if (!mapping)
        return -1;
    // Constructed outside the try block so that the handler can still free the sources through it.
    SingleRowRender render(*this, *mapping, mode);
    try {
        return render.run(out, wrap, fillHoles);
    } catch (const std::bad_alloc&) {
        render.freeSources();
        hostProgress(0, 1);
        *out = nullptr;
        return 1;
    }
}

} // namespace cbl::singlerow
