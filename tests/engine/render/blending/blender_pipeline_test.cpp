// Batches of source images: one per call without batching, greedy batches of images that keep
// 16 output pixels apart, and the most connected image first with the hub flag.
#include "engine/render/blending/blender.h"
#include "engine/render/render_image.h"
#include "tests/support/posed_images.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using cbl::RenderImage;
using cbl::VXRenderer::Blender;
using cbl::VXRenderer::BlenderOptions;
using cbl::VXRenderer::StreamImage;

namespace {

class BatchingBlender : public Blender {
public:
    using Blender::Blender;
    void update(cbl::_tFOVSection, cbl::tTransformType, int, int, std::vector<RenderImage>&) override {}
    bool render(StreamImage**, std::vector<RenderImage>&, cbl::LayerImages*, cbl::VXRenderer::BlendProgress,
                cbl::VXRenderer::BlendCancel) override
    {
        return false;
    }
    int64_t memoryNeeded(std::vector<RenderImage>&) override { return 0; }
    void begin(int count) { beginBatches(count); }
};

struct Scene {
    std::vector<std::unique_ptr<cbl::InputImage>> inputs;
    std::vector<RenderImage> images;

    Scene(const std::vector<double>& yaws, double fov)
    {
        for (double yaw : yaws)
            inputs.push_back(vxtest::posedImage(64, 48, vxtest::Pose{yaw, 0.0, 0.0, fov}));
        for (auto& input : inputs) {
            images.emplace_back();
            images.back().inputImage = input.get();
            images.back().inputSize = cbl::inputWorking;
        }
    }
};

// Batches as lists of indices, calling until none is left.
std::vector<std::vector<int>> allBatches(Scene& scene, BlenderOptions& options, int outputWidth, bool hub)
{
    BatchingBlender blender(&options);
    blender.section = {-180.0, 180.0, -90.0, 90.0};
    blender.width = outputWidth;
    blender.height = outputWidth / 2;
    blender.begin(int(scene.images.size()));
    std::vector<std::vector<int>> batches;
    std::vector<RenderImage> pipeline;
    std::multiset<int> seen;
    while (blender.remaining > 0 && batches.size() <= scene.images.size()) {
        blender.fillRenderPipeline(pipeline, scene.images, hub);
        std::vector<int> batch;
        for (const RenderImage& r : pipeline) {
            batch.push_back(r.listIndex);
            EXPECT_EQ(r.inputImage, scene.inputs[size_t(r.listIndex)].get()) << "entry carries its own index";
            seen.insert(r.listIndex);
        }
        EXPECT_FALSE(batch.empty()) << "every call takes an image";
        batches.push_back(batch);
    }
    EXPECT_EQ(blender.remaining, 0);
    EXPECT_EQ(seen.size(), scene.images.size());
    for (int i = 0; i < int(scene.images.size()); ++i)
        EXPECT_EQ(seen.count(i), 1u) << "image " << i << " taken once";
    // Nothing left: an empty pipeline, whatever was in it.
    blender.fillRenderPipeline(pipeline, scene.images, hub);
    EXPECT_TRUE(pipeline.empty());
    return batches;
}

using Batches = std::vector<std::vector<int>>;

struct PipelineCase {
    const char* name;
    std::vector<double> yaws;
    double fov;
    bool batching;
    int batchSize;
    bool hub;
    int outputWidth;
    Batches expected;
};

class FillRenderPipeline : public ::testing::TestWithParam<PipelineCase> {};

TEST_P(FillRenderPipeline, TakesTheExpectedBatches)
{
    const PipelineCase& c = GetParam();
    Scene scene(c.yaws, c.fov);
    BlenderOptions options;
    options.batching = c.batching;
    options.batchSize = c.batchSize;
    EXPECT_EQ(allBatches(scene, options, c.outputWidth, c.hub), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, FillRenderPipeline,
    ::testing::Values(
        // One image per call in list order, even for images far apart.
        PipelineCase{"NoBatching", {0, 90, 180}, 30, false, 10000, false, 3600, {{0}, {1}, {2}}},
        PipelineCase{"NoBatchingHub", {0, 90, 180}, 30, false, 10000, true, 3600, {{0}, {1}, {2}}},
        // Images that all overlap: one per batch.
        PipelineCase{"AllOverlap", {0, 10, 20}, 60, true, 10000, false, 3600, {{0}, {1}, {2}}},
        PipelineCase{"AllOverlapHub", {0, 10, 20}, 60, true, 10000, true, 3600, {{0}, {1}, {2}}},
        // Five separate images, batches of at most three.
        PipelineCase{"SeparateBySize", {0, 72, 144, 216, 288}, 30, true, 3, false, 3600, {{0, 1, 2}, {3, 4}}},
        PipelineCase{"SeparateBySizeHub", {0, 72, 144, 216, 288}, 30, true, 3, true, 3600, {{0, 1, 2}, {3, 4}}},
        // A chain: the middle image has two neighbours and starts the first batch alone.
        PipelineCase{"HubOfChain", {0, 40, 80}, 60, true, 10000, true, 3600, {{1}, {0, 2}}},
        PipelineCase{"ChainWithoutHub", {0, 40, 80}, 60, true, 10000, false, 3600, {{0, 2}, {1}}},
        // Two pairs: a tie of one neighbour each goes to the earliest image.
        PipelineCase{"HubTie", {0, 40, 200, 240}, 60, true, 10000, true, 3600, {{0, 2}, {1, 3}}},
        // A 3 degree gap: apart when 16 pixels are 1.6 degrees, near when they are 8.
        PipelineCase{"GapWideOutput", {0, 33}, 30, true, 10000, false, 3600, {{0, 1}}},
        PipelineCase{"GapNarrowOutput", {0, 33}, 30, true, 10000, false, 720, {{0}, {1}}}),
    [](const ::testing::TestParamInfo<PipelineCase>& info) { return std::string(info.param.name); });

TEST(FillRenderPipelineEmpty, NoImagesLeavesThePipelineEmpty)
{
    BlenderOptions options;
    BatchingBlender blender(&options);
    blender.section = {-180.0, 180.0, -90.0, 90.0};
    blender.width = 3600;
    std::vector<RenderImage> images, pipeline(2);
    blender.begin(0);
    for (bool hub : {false, true}) {
        blender.fillRenderPipeline(pipeline, images, hub);
        EXPECT_TRUE(pipeline.empty());
        EXPECT_EQ(blender.remaining, 0);
    }
}

} // namespace
