// Guided search of one keypoint near its projection into another image, and the camera hit
// test it projects with.
#include "engine/document/input_image.h"
#include "engine/features/feature_match.h"
#include "engine/geometry/virtual_camera.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using cbl::InputImage;
using cbl::tP4D;
using cbl::VirtualCamera;
using cbl::VXDetection::Feature;
using cbl::VXDetection::FeatureMatch;

namespace {

// Only size and projection matter to these tests, so the pixels are released at once; the size
// stays. Angles are in degrees.
std::unique_ptr<InputImage> image(int w, int h, double fov, double yaw = 0.0)
{
    auto img = std::make_unique<InputImage>();
    img->workImage = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
    img->workImage->freeMemory();
    img->projection.hFov = fov;
    img->projection.yaw = yaw;
    return img;
}

// All descriptor entries but the first are zero, so the distance between two keypoints is simply
// the difference of their axis0 values. The caller owns the keypoint and its descriptor.
Feature* keypoint(float x, float y, float axis0)
{
    auto* f = new Feature;
    f->x = x;
    f->y = y;
    f->descriptor = new float[Feature::kDescriptorFloats]();
    f->descriptor[0] = axis0;
    return f;
}

// Resets the global configuration and hands out a copy, so a test can change its limits without
// affecting the next one.
_REGISTRATION_CONFIG defaults()
{
    InitRegistrationConfig(&GlobalRegConfig, 0);
    return GlobalRegConfig;
}

// Source and destination look the same way, so f lands next to its own position.
struct Scene {
    Scene() : src(image(1000, 800, 60)), dst(image(1000, 800, 60)), f(keypoint(300.5f, 200.5f, 0.0f)) {}
    ~Scene()
    {
        // f belongs to neither image, so it is freed here, descriptor first. Keypoints made by add
        // are stored in dst->features and must not be deleted a second time.
        delete[] f->descriptor;
        delete f;
    }
    // R = 1280 * 0.01 = 12.8 pixels.
    Feature* add(float dx, float distance)
    {
        // f has axis0 = 0, so the given distance is the descriptor distance the search will
        // measure. The 1280 above is the diagonal of 1000 x 800 pixels.
        Feature* g = keypoint(300.3f + dx, 200.3f, distance);
        dst->features.push_back(g);
        return g;
    }
    void run()
    {
        FeatureMatch::findMostSimilarFeatureProjection(src.get(), dst.get(), f, &index, &distance,
                                                       factor, config);
    }
    std::unique_ptr<InputImage> src, dst;
    Feature* f;
    _REGISTRATION_CONFIG config = defaults();
    double factor = 0.01;
    // The -7 is none of the values the search reports, so an output left unwritten shows up in the
    // checks.
    int index = -7;
    double distance = -7;
};

} // namespace

TEST(HitsImage, DirectionsIntoAnUnrotatedImage)
{
    auto img = image(1000, 800, 60);
    img->fullImage = img->workImage;
    struct Case {
        tP4D d;
        bool hit;
        double x, y;
    };
    // At 60 degrees the focal length is 500 / tan 30 = 866.03 pixels, and the centre is 499.5. A
    // slope of 0.5 lands at 932.51, one of 0.6 at 1019.12: outside, but the position is still
    // returned. A direction behind the camera gives -1, -1.
    const Case cases[] = {{{0, 0, 1, 1}, true, 499.5, 399.5},
                          {{0.5, 0, 1, 1}, true, 932.5127, 399.5},
                          {{0.6, 0, 1, 1}, false, 1019.1152, 399.5},
                          {{0, 0, -1, 1}, false, -1, -1}};
    for (const Case& c : cases) {
        tP4D d = c.d;
        double x = 0, y = 0;
        EXPECT_EQ(VirtualCamera::hitsImage(img.get(), cbl::inputWorking, d, x, y), c.hit);
        EXPECT_NEAR(x, c.x, 1e-4);
        EXPECT_NEAR(y, c.y, 1e-4);
    }
    // Both pointers name the same PanoImage, so the alias is taken back before img is destroyed.
    img->fullImage = nullptr;
    double x = 0, y = 0;
    tP4D d{0, 0, 1, 1};
    EXPECT_FALSE(VirtualCamera::hitsImage(nullptr, cbl::inputWorking, d, x, y));
    EXPECT_EQ(x, -1.0);
}

TEST(GuidedSearch, OneKeypointAtThePoint)
{
    Scene s;
    s.add(0, 0.2f);
    s.run();
    EXPECT_EQ(s.index, 0);
    EXPECT_EQ(s.distance, double(0.2f));
    EXPECT_EQ(s.dst->features[0]->mark, 2);
}

// The result depends on the order of the keypoints: the second-best distance is only set when a
// better keypoint displaces the best one so far.
TEST(GuidedSearch, NearerOfTwoInEitherOrder)
{
    for (bool nearFirst : {true, false}) {
        Scene s;
        s.config.guidedRatioLimit = 0.49; // the ratio test of 0.5 would fail
        if (nearFirst) {
            s.add(0, 0.1f);
            s.add(3, 0.2f);
        } else {
            s.add(3, 0.2f);
            s.add(0, 0.1f);
        }
        s.run();
        // Near first: 0.2 never becomes second, no ratio test; else 0.1 / 0.2 = 0.5 > 0.49.
        EXPECT_EQ(s.index, nearFirst ? 0 : -1) << nearFirst;
        // Now 0.5 passes the limit in both orders. The near keypoint was added second in the other
        // order, hence index 1.
        s.config.guidedRatioLimit = 0.79;
        s.run();
        EXPECT_EQ(s.index, nearFirst ? 0 : 1) << nearFirst;
        EXPECT_EQ(s.distance, double(0.1f));
    }
}

// A keypoint four radii away cannot be the match, but it still counts as the rival: 0.1 / 0.12 =
// 0.83 is too close to call. The best distance is reported although the index is -1.
TEST(GuidedSearch, OuterRingSecondFailsTheRatio)
{
    Scene s;
    s.add(0, 0.1f);
    Feature* outer = s.add(4 * 12.8f, 0.12f);
    s.run();
    EXPECT_EQ(s.index, -1);
    EXPECT_EQ(s.distance, double(0.1f));
    EXPECT_EQ(outer->mark, 2);
}

// Marks are rewritten by each search: 0 for keypoints that are masked or too far away, 1 for near
// but not similar, 2 for near and similar.
TEST(GuidedSearch, MarksAndFailures)
{
    {
        Scene s;
        // With distance 0 the masked keypoint would win if it were compared. It still occupies
        // index 0, so the match has index 1.
        Feature* masked = s.add(0, 0.0f);
        masked->masked = 1;
        masked->mark = 9;
        Feature* near = s.add(1, 0.3f);         // near and similar: 0.34 is the limit
        Feature* far = s.add(20 * 12.8f, 0.0f); // beyond 10 R
        far->mark = 9;
        s.run();
        EXPECT_EQ(masked->mark, 0);
        EXPECT_EQ(near->mark, 2);
        EXPECT_EQ(far->mark, 0);
        EXPECT_EQ(s.index, 1);
    }
    {
        Scene s; // nothing similar near
        Feature* g = s.add(0, 0.5f);
        s.run();
        EXPECT_EQ(g->mark, 1);
        EXPECT_EQ(s.index, -1);
        // 1e9 means the search ran and accepted nothing; -1 in the two cases below means there was
        // nothing to search.
        EXPECT_EQ(s.distance, 1e9);
    }
    {
        Scene s; // destination behind the source
        s.dst->projection.yaw = 180;
        s.add(0, 0.1f);
        s.run();
        EXPECT_EQ(s.index, -1);
        EXPECT_EQ(s.distance, -1.0);
    }
    {
        Scene s; // no keypoints
        s.run();
        EXPECT_EQ(s.index, -1);
        EXPECT_EQ(s.distance, -1.0);
    }
}
