// The steps of the multi-row stitching driver on small made-up documents: detection scale and
// image circle, sky weighting, lens groups, guided rearrangement bookkeeping and placement.
#include "engine/document/global_config.h"
#include "engine/document/multirow/guided_rearrange.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/features/image_match.h"
#include "engine/geometry/virtual_camera.h"
#include "engine/registration/lens_image_group.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace cbl;
using VXDetection::Feature;
using VXMatching::_ControlPointPair;
using VXMatching::_geoFeatureMatch;
using VXMatching::MatchingImgPair;

namespace {

// Grey discs of many sizes on a mid-grey ground: blobs at every scale the detector looks at.
void paintDiscs(PanoImage& image, uint32_t seed)
{
    // Every value comes from raw generator output, whose sequence the standard fixes, so a seed
    // gives the same picture on every run.
    std::mt19937 rng(seed);
    for (int y = 0; y < image.height; ++y) {
        uint8_t* row = image.row<uint8_t>(y);
        for (int x = 0; x < image.width; ++x) {
            row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = 128;
            row[4 * x + 3] = 0;
        }
    }
    const int side = std::max(image.width, image.height);
    const int count = 400;
    for (int n = 0; n < count; ++n) {
        // The radius runs from 0.4 % to just under 2.4 % of the longer side. With a side of 4000
        // that is 16 to 95 pixels; with a side of 64 it is 0 or 1, and a radius of 0 still paints
        // its centre pixel.
        const int r = int(side * (0.004 + 0.02 * (rng() % 1000) / 1000.0));
        const int cx = int(rng() % uint32_t(image.width)), cy = int(rng() % uint32_t(image.height));
        const uint8_t v = (rng() & 1) ? 20 : 235;
        // Centres may lie close to the border, so the box around each disc is clamped to the image
        // and the disc is cut off there.
        for (int y = std::max(cy - r, 0); y <= std::min(cy + r, image.height - 1); ++y) {
            uint8_t* row = image.row<uint8_t>(y);
            for (int x = std::max(cx - r, 0); x <= std::min(cx + r, image.width - 1); ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                    row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = v;
        }
    }
}

// Only the full image is painted. The work image is allocated at the same size, but its pixels are
// not set here.
InputImage* texturedImage(int w, int h, uint32_t seed)
{
    auto* image = new InputImage();
    image->fullImage = new PanoImage(w, h, tPixelType::pixRGBA8);
    paintDiscs(*image->fullImage, seed);
    image->workImage = new PanoImage(w, h, tPixelType::pixRGBA8);
    return image;
}

// One colour; sixteen: 16-bit components whose high bytes are the colour and whose low
// bytes would shift it.
InputImage* plainImage(int w, int h, uint8_t r, uint8_t g, uint8_t b, bool sixteen = false)
{
    // The colour goes into the work image alone; the full image just supplies the dimensions.
    // Components are written blue first, then green, red and a zero fourth one.
    auto* image = new InputImage();
    image->fullImage = new PanoImage(w, h, tPixelType::pixRGBA8);
    image->workImage = new PanoImage(w, h, sixteen ? tPixelType::pixRGBA16 : tPixelType::pixRGBA8);
    for (int y = 0; y < h; ++y) {
        if (sixteen) {
            uint16_t* row = image->workImage->row<uint16_t>(y);
            for (int x = 0; x < w; ++x) {
                // For a component of 102 this stores 0x66ff: the high byte is still 102, while
                // dividing the whole value by 65535 gives about 0.4023 instead of 0.4.
                row[4 * x] = uint16_t(b << 8 | 0xff);
                row[4 * x + 1] = uint16_t(g << 8 | 0xff);
                row[4 * x + 2] = uint16_t(r << 8 | 0xff);
                row[4 * x + 3] = 0;
            }
            continue;
        }
        uint8_t* row = image->workImage->row<uint8_t>(y);
        for (int x = 0; x < w; ++x) {
            row[4 * x] = b;
            row[4 * x + 1] = g;
            row[4 * x + 2] = r;
            row[4 * x + 3] = 0;
        }
    }
    return image;
}

Feature* featureAt(float x, float y)
{
    auto* f = new Feature();
    f->x = x;
    f->y = y;
    return f;
}

// Gives each test a one-project world with default settings. Tests that loop over cases call SetUp
// and TearDown themselves to get a new document per case, so both must cope with being run more
// than once on the same object.
class Stitch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The copies are taken before the two calls below overwrite the globals, and the project
        // is built only after the defaults are in place.
        savedConfig_ = globalConfig;
        savedReg_ = GlobalRegConfig;
        InitRegistrationConfig(&GlobalRegConfig, 0);
        globalConfig.setDefaults();
        project = std::make_unique<PanoramaProject>(L"s", 1, 2);
        // The cast is unchecked: the constructor arguments above must produce a multi-row
        // document, otherwise every use of doc is undefined.
        doc = static_cast<PanoramaMultiRow*>(project->document);
    }
    void TearDown() override
    {
        // The project goes first, while the pool and the test settings still exist; the globals
        // are put back last. After a case loop the project is already empty, and resetting it
        // again does nothing.
        project.reset();
        ThreadPool::pool.stop();
        globalConfig = savedConfig_;
        GlobalRegConfig = savedReg_;
    }
    // The position in doc->images is the order of the add calls; addPair and the expectations
    // refer to images by that index.
    void add(InputImage* image)
    {
        InputImage::take(image);
        doc->images.push_back(image);
    }
    // Links the images at indices a and b with a pair that has no control points yet. The pair
    // joins no set until a test calls createSets. The fixture keeps no ownership of it.
    MatchingImgPair* addPair(int a, int b)
    {
        auto* p = new MatchingImgPair(doc->images, a, b, {8, 6}, {8, 6}, 1.0, 1.0, 0, nullptr, nullptr, false);
        doc->imageMatch->pairs.push_back(p);
        return p;
    }

    // Declared before the project, so it is constructed earlier and destroyed later than the
    // object that reports to it.
    vxtest::RecordingHost host;
    std::unique_ptr<PanoramaProject> project;
    // Borrowed from project and not cleared in TearDown, so it may be used only between SetUp and
    // TearDown.
    PanoramaMultiRow* doc = nullptr;

private:
    _CONFIG savedConfig_;
    _REGISTRATION_CONFIG savedReg_;
};

// An image without keypoints gives 0, which would pass any upper bound, so callers also check that
// the list is not empty.
float maxCoordinate(const InputImage* image, bool x)
{
    float m = 0.0f;
    for (const Feature* f : image->features)
        m = std::max(m, x ? f->x : f->y);
    return m;
}

} // namespace

TEST_F(Stitch, DetectionScaleIsTheSmallestOverAllImages)
{
    ThreadPool::pool.start(3);
    // The longer sides ask for 600 / 4000 = 0.15 and 600 / 2000 = 0.3. The smaller factor applies
    // to both images, so the second one is analysed at 300 x 225 rather than 600 x 450.
    doc->options->registration.hessianImageSize = 600;
    add(texturedImage(4000, 3000, 1));
    add(texturedImage(2000, 1500, 2));
    doc->featureExtractionAndDescription(false);
    EXPECT_DOUBLE_EQ(doc->detectionScale, 0.15);
    for (const InputImage* image : doc->images) {
        ASSERT_GT(image->features.size(), 20u);
        // Positions are full-image pixels again: far beyond the analysed 600 x 450 and 300 x 225.
        EXPECT_GT(maxCoordinate(image, true), image->fullImage->width * 0.8);
        EXPECT_LE(maxCoordinate(image, true), image->fullImage->width);
        EXPECT_LE(maxCoordinate(image, false), image->fullImage->height);
    }
    // Two images, one message: the status text is sent once per run and not once per image.
    EXPECT_EQ(host.callsOf(36).size(), 1u);
    EXPECT_EQ(host.callsOf(36)[0].text, L"Bilder analysieren...");
    // Progress, keep-alives included, reaches the host from the calling thread only.
    ASSERT_FALSE(host.callsOf(37).empty());
    for (const vxtest::HostCall& c : host.callsOf(37))
        EXPECT_EQ(c.thread, std::this_thread::get_id());
    ASSERT_EQ(host.callsOf(31).size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix and leaves the measured time after it open.
    EXPECT_EQ(host.callsOf(31)[0].text.rfind(L"total descriptor time: ", 0), 0u);
}

TEST_F(Stitch, DetectionSizeFollowsTheDetectorKind)
{
    struct Case {
        int kind;
        double scale;
    };
    // Kind 0 takes its size from hessianImageSize: 600 / 600 = 1.0. Kind 1 takes it from
    // binaryImageSize: 300 / 600 = 0.5. The 500-pixel image would allow a larger factor in both
    // cases and so does not decide.
    for (const Case c : {Case{0, 1.0}, Case{1, 0.5}}) {
        SCOPED_TRACE(c.kind);
        SetUp();
        // The reference points into the current document, so it has to be taken after SetUp has
        // replaced the project.
        _REGISTRATION_CONFIG& config = doc->options->registration;
        config.detectorKind = c.kind;
        config.hessianImageSize = 600;
        config.binaryImageSize = 300;
        add(texturedImage(600, 400, 3));
        add(texturedImage(500, 300, 4));
        doc->featureExtractionAndDescription(false);
        EXPECT_DOUBLE_EQ(doc->detectionScale, c.scale);
        for (const InputImage* image : doc->images) {
            EXPECT_FALSE(image->features.empty());
            EXPECT_LE(maxCoordinate(image, true), image->fullImage->width);
        }
        TearDown();
    }
}

TEST_F(Stitch, DetectionSkipsImagesWithKeypointsUnlessRedetectIsSet)
{
    add(texturedImage(500, 400, 5));
    add(texturedImage(500, 400, 6));
    doc->featureExtractionAndDescription(false);
    // Keeps the addresses, not copies, so the comparison after the second run shows that the very
    // same keypoint objects are still in the lists.
    std::vector<std::vector<Feature*>> first;
    for (InputImage* image : doc->images) {
        ASSERT_FALSE(image->features.empty());
        first.emplace_back(image->features.begin(), image->features.end());
        for (Feature* f : image->features)
            f->strength = -1.0f; // a tag no detection writes
    }
    doc->featureExtractionAndDescription(false);
    for (size_t i = 0; i < doc->images.size(); ++i)
        EXPECT_EQ(std::vector<Feature*>(doc->images[i]->features.begin(), doc->images[i]->features.end()), first[i]);

    // From here on the old addresses say nothing, because new keypoints may be allocated where old
    // ones were. The strength tag is what tells a new detection from the old list.
    doc->redetect = true;
    doc->featureExtractionAndDescription(false);
    // The request is good for one run: detection clears the flag itself.
    EXPECT_FALSE(doc->redetect);
    for (const InputImage* image : doc->images) {
        ASSERT_FALSE(image->features.empty());
        for (const Feature* f : image->features)
            EXPECT_NE(f->strength, -1.0f);
    }
}

TEST_F(Stitch, AFailedReloadLeavesTheImageWithoutKeypoints)
{
    InputImage* image = texturedImage(500, 400, 7);
    image->fullImage->freeMemory(); // released, and its backup record names nothing
    add(image);
    add(texturedImage(500, 400, 8));
    doc->featureExtractionAndDescription(false);
    // The failure stays with its own image; the second one is still analysed in the same run.
    EXPECT_TRUE(doc->images[0]->features.empty());
    EXPECT_FALSE(doc->images[0]->fullImage->hasPixels());
    EXPECT_FALSE(doc->images[1]->features.empty());
}

TEST(StitchCircle, KeypointsOutsideTheCircleOrNearItsLowestPointAreRemoved)
{
    // In a 1000 x 800 image the centre is (500, 400). A point 387.9 pixels from it stays and one
    // at 388.0 goes. The second limit is measured from (500, 788): 69.8 pixels away goes, 69.9
    // stays. The point at y = 718.2 is only 318.2 from the centre, so nothing but the second rule
    // can remove it.
    struct Case {
        float x, y;
        bool kept;
    };
    const Case cases[] = {
        {500.0f + 387.9f, 400.0f, true},  {500.0f + 388.0f, 400.0f, false},
        {500.0f, 788.0f - 69.8f, false},  {500.0f, 788.0f - 69.9f, true},
        {500.0f, 400.0f, true},
    };
    _CircularCrop circle;
    circle.centreX = circle.centreY = 0.5;
    circle.radius = 1.0;
    std::vector<Feature*> list;
    for (const Case& c : cases)
        list.push_back(featureAt(c.x, c.y));
    // A non-zero mark set beforehand makes the later check for 0 prove that the filter resets the
    // marks of the survivors.
    for (Feature* f : list)
        f->mark = 2;
    // Built before the call, because filtering shortens list and its indices then no longer match
    // cases. Equality also demands that the survivors keep their order.
    std::vector<Feature*> expected;
    for (size_t i = 0; i < list.size(); ++i)
        if (cases[i].kept)
            expected.push_back(list[i]);
    PanoramaMultiRow::filterByImageCircle(list, circle, 1000, 800);
    EXPECT_EQ(list, expected);
    for (const Feature* f : list)
        EXPECT_EQ(f->mark, 0);

    // A negative radius means that there is no circle. The list must come back untouched, although
    // no point could lie within such a radius.
    circle.radius = -1.0;
    const std::vector<Feature*> before = list;
    PanoramaMultiRow::filterByImageCircle(list, circle, 1000, 800);
    EXPECT_EQ(list, before);
    for (Feature* f : list)
        VXDetection::destroyFeature(f);
}

// Colours, lens groups and the full-frame circle: the fixed numbers of the driver.
TEST_F(Stitch, FixedNumbersOfTheDriver)
{
    struct Sky {
        uint8_t r, g, b;
        bool sixteen;
        float weight;
    };
    // (0.4, 0.6, 0.8): hue 210, saturation 0.5, value 0.8; grey has no saturation; hue 220.
    const Sky skies[] = {{102, 153, 204, false, 0.06f}, {102, 153, 204, true, 0.06f},
                         {128, 128, 128, false, 0.5f}, {102, 136, 204, false, 0.5f}};
    for (const Sky& s : skies) {
        SCOPED_TRACE(int(s.g));
        SetUp();
        add(plainImage(20, 20, s.r, s.g, s.b, s.sixteen));
        // The keypoint sits near the top edge, and the image has one colour, so the outcome
        // depends on the colour alone. Hue 210 gets 0.06 and hue 220 gets 0.5, which puts the
        // upper hue limit between them.
        doc->images[0]->features.push_back(featureAt(10.0f, 1.0f));
        doc->applySkyWeighting();
        EXPECT_FLOAT_EQ(doc->images[0]->features[0]->weight, s.weight);
        TearDown();
    }

    struct Group {
        int mode;
        double manual;
        double focal, minimum, maximum; // millimetres; -1 stays -1
    };
    // The loop above ended with TearDown, so a new document is needed here; the framework's own
    // TearDown closes this one.
    SetUp();
    add(plainImage(36, 24, 0, 0, 0)); // one pixel per millimetre
    const double defaultFocal = globalConfig.stitch.defaultFocalLength;
    // Mode 1 spreads the manual value by the tolerance of 10 percent: 20 gives 18 to 22. Mode 2
    // uses one value for all three, and 2.0 is raised to 3.7. Mode 0 ignores the manual 50 and
    // takes the default, with 3.7 as minimum and -1 as maximum.
    const Group groups[] = {{1, 20.0, 20.0, 18.0, 22.0}, {2, 2.0, 3.7, 3.7, 3.7}, {0, 50.0, defaultFocal, 3.7, -1.0}};
    for (const Group& g : groups) {
        SCOPED_TRACE(g.mode);
        _panoconfig& p = doc->options->panoConfig;
        p.focalMode = g.mode;
        p.manualFocalLength = g.manual;
        p.focalTolerance = 10;
        p.sensorFormat = 0;
        std::vector<lensImageGroup> list;
        const double ppm = doc->initImageGroups(list, false);
        EXPECT_DOUBLE_EQ(ppm, 1.0);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_NEAR(list[0].focal, g.focal, 1e-12);
        EXPECT_NEAR(list[0].focalMin, g.minimum, 1e-12);
        EXPECT_NEAR(list[0].focalMax, g.maximum, 1e-12);
        EXPECT_EQ(list[0].lensType, doc->options->lensKind);
    }

    add(plainImage(8, 6, 0, 0, 0));
    // The pointer is a plain one, so the old image is deleted by hand before the larger one takes
    // its place.
    delete doc->images[1]->fullImage;
    doc->images[1]->fullImage = new PanoImage(4000, 3000, tPixelType::pixRGBA8);
    doc->options->lensKind = 3;
    doc->findFisheyeCircles();
    // The diagonal of 4000 x 3000 is 5000. Measured in halves of the shorter side the radius is
    // 2500 / 1500, so the circle passes through the corners and leaves nothing of the frame
    // outside.
    EXPECT_DOUBLE_EQ(doc->images[1]->projection.radius, 5000.0 / 3000.0);
    EXPECT_DOUBLE_EQ(doc->images[1]->projection.centreX, 0.5);
    EXPECT_DOUBLE_EQ(doc->images[1]->projection.centreY, 0.5);
}

TEST_F(Stitch, ConnectedImagesAndTheirOrder)
{
    for (int i = 0; i < 4; ++i)
        add(plainImage(8, 6, 0, 0, 0));
    doc->updateConnectedImages(false);
    ASSERT_EQ(doc->connectedImages.size(), 1u); // no set: the first image alone
    EXPECT_EQ(doc->connectedImages[0], doc->images[0]);

    addPair(3, 1);
    // Sets are derived from the pairs, so they have to be rebuilt after addPair and before the
    // connected list is updated.
    doc->imageMatch->createSets();
    doc->images[3]->projection.yaw = 30.0;
    doc->updateConnectedImages(true);
    EXPECT_EQ(doc->connectedImages, (std::vector<InputImage*>{doc->images[3], doc->images[1]}));
    EXPECT_EQ(doc->images[3]->projection.yaw, 0.0);
    // The argument reads as a position in connectedImages, here {3, 1}, while the successor
    // follows the order of doc->images. Position 1 is image 1, followed by image 3; position 0 is
    // image 3, which has no successor. Positions -1 and 2 lie outside the list and give null.
    EXPECT_EQ(doc->getNextConnected(-1), nullptr);
    EXPECT_EQ(doc->getNextConnected(1), doc->images[3]); // image 1 comes first in the list
    EXPECT_EQ(doc->getNextConnected(0), nullptr);        // image 3 is the last one
    EXPECT_EQ(doc->getNextConnected(2), nullptr);
}

TEST_F(Stitch, AnEmptyDocumentStitchesToTheEnd)
{
    // Starting from 1 makes sure that the 10 below was written by this run. Each stage has to
    // accept empty image and pair lists for it to be reached.
    project->status.stitchState = 1;
    doc->StitchMultirow(true, true, true, false);
    EXPECT_EQ(project->status.stitchState, 10);
    EXPECT_TRUE(doc->connectedImages.empty());
    EXPECT_TRUE(doc->imageMatch->pairs.empty());
}

TEST_F(Stitch, AlignmentWithoutImagesKeepsTheFocalLength)
{
    doc->options->panoConfig.focalLength = 33.0;
    doc->BundleAdjustment(false, false, false);
    EXPECT_TRUE(doc->connectedImages.empty());
    // With no images there is nothing to derive a focal length from, so the user's 33 must survive
    // exactly; the state still advances to 5.
    EXPECT_EQ(doc->options->panoConfig.focalLength, 33.0);
    EXPECT_EQ(project->status.stitchState, 5);
}

TEST(GuidedRearrange, ConflictPassesAndMerge)
{
    // The same link found both ways gives one point.
    std::vector<_geoFeatureMatch> forward{{2, 5, 3.0}}, backward{{5, 2, 3.0}};
    // A backward link has its own keypoint in the second image, so {5, 2} is the same link as {2,
    // 5}. At equal distance the forward one wins. The loser is marked invalid and stays in its
    // list.
    VXMatching::resolveGuidedConflicts(forward, backward);
    EXPECT_TRUE(forward[0].valid());
    EXPECT_FALSE(backward[0].valid());

    // Two keypoints claim the same one: the closer stays.
    std::vector<_geoFeatureMatch> list;
    // The list holds at most one link per target keypoint. For target 7, own 1 at 2.0 is replaced
    // by own 4 at 1.5, and own 9 at 1.5 is not strictly closer, so it is dropped.
    VXMatching::addGuidedMatch(list, 1, 7, 2.0);
    VXMatching::addGuidedMatch(list, 4, 7, 1.5);
    VXMatching::addGuidedMatch(list, 9, 7, 1.5); // a tie keeps the older
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].own, 4);
    EXPECT_EQ(list[0].other, 7);

    // A backward link that is closer takes a keypoint from a forward one.
    forward = {{1, 2, 3.0}};
    backward = {{6, 1, 1.0}};
    // Keypoint 1 of the first image is claimed by both links, as own in the forward one and as
    // other in the backward one. Distance 1.0 beats 3.0.
    VXMatching::resolveGuidedConflicts(forward, backward);
    EXPECT_FALSE(forward[0].valid());
    EXPECT_TRUE(backward[0].valid());

    InputImages none;
    MatchingImgPair old(none, 0, 1, {100, 100}, {100, 100}, 1.0, 1.0, 0, nullptr, nullptr, false);
    old.addInlier(10, 10, 50, 50, false, false); // at a new point's first-image position
    old.addInlier(20, 20, 60, 60, false, false); // differs in both
    _ControlPointPair fresh;
    fresh.x1 = fresh.y1 = 10;
    fresh.x2 = fresh.y2 = 40;
    // New points come first, then the old ones that do not collide. The old point at (10, 10) is
    // dropped for sharing its first-image position alone, even though its second position is 50
    // and not 40.
    const std::vector<_ControlPointPair> merged = VXMatching::mergeWithOldInliers({fresh}, old);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].x2, 40.0);
    EXPECT_EQ(merged[1].x1, 20.0);
}

TEST(GuidedRearrange, TooFewPointsLeaveThePairAsItWas)
{
    InputImages none;
    MatchingImgPair pair(none, 0, 1, {100, 100}, {100, 100}, 1.0, 1.0, 0, nullptr, nullptr, false);
    std::vector<_ControlPointPair> fresh(3);
    for (int i = 0; i < 3; ++i) {
        fresh[size_t(i)].x1 = fresh[size_t(i)].y1 = 10.0 * i;
        fresh[size_t(i)].x2 = fresh[size_t(i)].y2 = 10.0 * i + 5;
        pair.addInlier(10.0 * i, 10.0 * i, 1, 1, false, false); // every old point collides
    }
    pair.rms = 0.7;
    // Keeping the address lets the test show that a refused update does not even replace the
    // array.
    const _ControlPointPair* inliers = pair.inliers;
    // Three new points and three colliding old ones merge to three, which is too few; the next
    // step shows that four are enough.
    EXPECT_FALSE(VXMatching::takeGuidedControlPoints(pair, fresh, 30));
    EXPECT_EQ(pair.inliers, inliers);
    EXPECT_EQ(pair.numInliers, 3);
    EXPECT_EQ(pair.rms, 0.7);

    // A copy of the first point, moved to 77 in the first image, collides with nothing and becomes
    // the fourth.
    fresh.push_back(fresh[0]);
    fresh.back().x1 = fresh.back().y1 = 77.0;
    EXPECT_TRUE(VXMatching::takeGuidedControlPoints(pair, fresh, 30));
    EXPECT_EQ(pair.numInliers, 4);
    EXPECT_EQ(pair.numCandidates, 4);
    // The old error of 0.7 belonged to the replaced points, so it is reset to -1 until it is
    // computed again.
    EXPECT_EQ(pair.rms, -1.0);
}

// Images that detection leaves without keypoints: the work items find no links and never
// detect themselves; only the caller's one detection runs.
TEST_F(Stitch, RearrangingPairsOfImagesWithoutKeypointsDetectsOnlyOnTheCaller)
{
    ThreadPool::pool.start(4);
    for (int i = 0; i < 6; ++i) {
        InputImage* image = texturedImage(64, 48, uint32_t(i));
        image->fullImage->freeMemory();
        add(image);
    }
    std::vector<MatchingImgPair*> pairs;
    for (int i = 0; i < 6; ++i) {
        // The pairs form a ring, (0, 1) to (5, 0), so each image belongs to two pairs and is
        // shared between work items.
        MatchingImgPair* p = addPair(i, (i + 1) % 6);
        p->addInlier(1, 2, 3, 4, false, false);
        pairs.push_back(p);
    }
    // Preset to true, so a false below must have been written by the call.
    bool results[6] = {true, true, true, true, true, true};
    // Drops earlier records, so the count of status messages covers only the call under test.
    host.clear();
    doc->GeometricRearrangeControlPoints(true, pairs, results);
    const std::vector<vxtest::HostCall> status = host.callsOf(36);
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(status[0].thread, std::this_thread::get_id());
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(results[i]);
        // A pair for which no links are found keeps the control point it had.
        EXPECT_EQ(pairs[size_t(i)]->numInliers, 1);
        EXPECT_EQ(pairs[size_t(i)]->inliers[0].x2, 3.0);
    }
}

namespace {

std::string droneXmp(double yaw, double pitch, double roll)
{
    char text[512];
    // The values follow the order of the tags, roll, yaw, pitch, and not the order of the
    // parameters.
    std::snprintf(text, sizeof text,
                  "<x:xmpmeta><rdf:Description><drone-dji:GimbalRollDegree>%.3f</drone-dji:GimbalRollDegree>"
                  "<drone-dji:GimbalYawDegree>%.3f</drone-dji:GimbalYawDegree>"
                  "<drone-dji:GimbalPitchDegree>%.3f</drone-dji:GimbalPitchDegree></rdf:Description></x:xmpmeta>",
                  roll, yaw, pitch);
    return text;
}

} // namespace

TEST_F(Stitch, PlacementByMetadataOrGrid)
{
    struct Case {
        const char* name;
        bool metadata;
        bool grid;
        std::vector<int> withXmp;       // images whose XMP has the gimbal angles
        std::vector<int> connected;     // matched images, in pairs (0, 1), (1, 2), ...
        std::vector<int> placed;        // images appended to connectedImages, in order
    };
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // One image without angles switches metadata placement off for all: in the second case image 6
    // has them but is not placed. When both ways are enabled and only images 0 and 1 have angles,
    // the grid takes over. Without any aligned image neither way has an anchor, so nothing is
    // placed.
    const Case cases[] = {
        {"metadata", true, false, {0, 1, 2, 3, 4}, {0, 1, 2}, {3, 4}},
        {"metadata missing on one", true, false, {0, 1, 2, 3, 5, 6}, {0, 1, 2, 3, 5}, {}},
        {"grid", false, true, {}, {0, 1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11}},
        {"grid without pairs", false, true, {}, {}, {}},
        {"both, metadata not available", true, true, {0, 1}, {0, 1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const bool gridCase = c.grid;
        // Grid cases need 12 images to fill 3 rows of 4. The names are compared as strings,
        // because comparing the char pointers would compare addresses.
        const int n = gridCase ? 12 : c.name == std::string("metadata") ? 5 : 7;
        for (int i = 0; i < n; ++i) {
            InputImage* image = plainImage(60, 40, 0, 0, 0);
            // Each image gets a different field of view, so equality with image 0 later can only
            // come from copying.
            image->projection.hFov = 50.0 + i;
            add(image);
        }
        for (int i : c.withXmp)
            if (i < n)
                doc->images[size_t(i)]->metadata.text = droneXmp(30.0 * i, -10.0, 0.0);
        // The aligned images sit 10 degrees of yaw off their metadata.
        for (int i : c.connected) {
            doc->images[size_t(i)]->projection.yaw = 30.0 * i + 10.0;
            doc->images[size_t(i)]->projection.pitch = -10.0;
        }
        // Starting at 1 also covers the empty list, for which the loop does not run at all.
        for (size_t k = 1; k < c.connected.size(); ++k)
            addPair(c.connected[k - 1], c.connected[k]);
        doc->imageMatch->createSets();
        doc->updateConnectedImages(false);
        // Without a set the update lists the first image alone; clearing it produces the case with
        // no aligned image.
        if (c.connected.empty())
            doc->connectedImages.clear();
        // Placed images are appended, so everything beyond this count was added by the call below.
        const size_t before = doc->connectedImages.size();
        doc->grid.setMetaDataEnabled(c.metadata, doc);
        doc->grid.enabled = c.grid;
        doc->grid.rows = 3;
        doc->grid.columns = 4;
        doc->insertMetaDataOrGridImages();
        std::vector<InputImage*> appended(doc->connectedImages.begin() + long(before), doc->connectedImages.end());
        std::vector<InputImage*> expected;
        for (int i : c.placed)
            expected.push_back(doc->images[size_t(i)]);
        EXPECT_EQ(appended, expected);
        if (c.name == std::string("metadata")) {
            EXPECT_TRUE(doc->grid.metaDataApplied);
            for (int i = 0; i < 5; ++i) {
                const tImageProjection& p = doc->images[size_t(i)]->projection;
                // The remainder folds full turns away, so -270 and 90 count as the same yaw. The
                // aligned images are checked too: image 1 started at 40 and must end at its
                // metadata yaw of 30.
                EXPECT_NEAR(std::remainder(p.yaw - 30.0 * i, 360.0), 0.0, 0.01) << i;
                EXPECT_NEAR(p.pitch, -10.0, 0.01) << i;
            }
            // The placed images started with 53 and 54 degrees and must now have the 50 of the
            // aligned image 0.
            EXPECT_EQ(doc->images[3]->projection.hFov, doc->images[0]->projection.hFov);
            EXPECT_EQ(doc->images[4]->projection.hFov, doc->images[0]->projection.hFov);
        }
        TearDown();
    }
}
