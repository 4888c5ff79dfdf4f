/*
 * Splits the images to be blended into batches. beginBatches clears the taken flags; each
 * fillRenderPipeline call then copies the next batch into the pipeline and marks its images taken,
 * until a call leaves the pipeline empty. With batching on, a batch gathers images that do not
 * come near each other; otherwise it is a single image.
 */
#include "engine/render/blending/blender.h"

#include "engine/geometry/virtual_camera.h"
#include "engine/render/render_image.h"

#include <algorithm>
#include <cmath>

namespace cbl::VXRenderer {

float Blender::_stretchLevels[18] = {96.0f, 96.0f, 96.0f, 96.0f, 96.0f, 96.0f, 96.0f, 96.0f, 96.0f,
                                     96.0f, 96.0f, 96.0f, 96.0f, 96.0f, 96.0f, 96.0f, 96.0f, 96.0f};

Blender::LayerDrawer Blender::drawLayers = nullptr;

Blender::~Blender() { delete[] taken; }

void Blender::beginBatches(int count)
{
    delete[] taken;
    // The trailing parentheses clear the flags. fillRenderPipeline indexes them by image, so count
    // must cover the whole image list.
    taken = new bool[size_t(std::max(count, 0))]();
    remaining = std::max(count, 0);
}

bool Blender::closesHorizontally(const _tFOVSection& s)
{
    // The tolerance absorbs rounding in the angles; -180 to 180 closes the circle.
    return std::fabs((s.panMax - s.panMin) - 360.0) < 1e-4;
}

namespace {

// Whether the two images come within the margin of each other; an image without a camera
// overlaps nothing.
bool nearEachOther(const RenderImage& a, const RenderImage& b, double margin)
{
    if (!a.inputImage || !b.inputImage)
        return false;
    std::vector<InputImage*> other{b.inputImage};
    return VirtualCamera::hasOverlaps(a.inputImage, other, a.inputSize, margin);
}

bool overlapsAny(const RenderImage& image, std::vector<InputImage*>& members, double margin)
{
    if (!image.inputImage || members.empty())
        return false;
    return VirtualCamera::hasOverlaps(image.inputImage, members, image.inputSize, margin);
}

} // namespace

void Blender::fillRenderPipeline(std::vector<RenderImage>& pipeline, std::vector<RenderImage>& images,
                                 bool hub)
{
    pipeline.clear();
    const int count = int(images.size());
    if (!taken || remaining <= 0)
        return;
    const auto take = [&](int i) {
        // Set before the copy, so the pipeline's copy carries its index in the full list.
        images[size_t(i)].listIndex = i;
        pipeline.push_back(images[size_t(i)]);
        taken[i] = true;
        --remaining;
    };

    if (options && options->batching) {
        // The angle of 16 output pixels.
        const double margin = width > 0 ? 16.0 * (section.panMax - section.panMin) / width : 0.0;
        // At 7200 pixels for 360 degrees the margin above is 0.8 degrees. members holds the
        // cameras already in this batch.
        std::vector<InputImage*> members;
        if (hub) {
            std::vector<int> open;
            for (int i = 0; i < count; ++i)
                if (!taken[i]) {
                    images[size_t(i)].listIndex = i;
                    open.push_back(i);
                }
            if (open.empty())
                return;
            // The open image with the most close neighbours starts the batch, the earliest one on
            // a tie. For three images with B near A and C, the counts are 1, 2, 1: B goes first
            // and alone, and A and C can share the next batch if they are apart.
            std::vector<int> neighbours(open.size(), 0);
            for (size_t a = 0; a < open.size(); ++a)
                for (size_t b = a + 1; b < open.size(); ++b)
                    if (nearEachOther(images[size_t(open[a])], images[size_t(open[b])], margin)) {
                        ++neighbours[a];
                        ++neighbours[b];
                    }
            size_t best = 0;
            for (size_t k = 1; k < open.size(); ++k)
                if (neighbours[k] > neighbours[best])
                    best = k;
            take(open[best]);
            members.push_back(images[size_t(open[best])].inputImage);
        }
        const size_t limit = size_t(std::max(options->batchSize, 1));
        // Greedy in list order: an image close to a member waits for a later call. While members
        // is empty, the first open image is accepted.
        for (int i = 0; i < count && pipeline.size() < limit; ++i) {
            if (taken[i])
                continue;
            images[size_t(i)].listIndex = i;
            if (overlapsAny(images[size_t(i)], members, margin))
                continue;
            take(i);
            // An image without a camera joins freely and keeps no other image out.
            if (images[size_t(i)].inputImage)
                members.push_back(images[size_t(i)].inputImage);
        }
        if (!pipeline.empty())
            return;
    }
    // Without batching, each call delivers the first image not yet taken.
    for (int i = 0; i < count; ++i)
        if (!taken[i]) {
            take(i);
            return;
        }
}

} // namespace cbl::VXRenderer
