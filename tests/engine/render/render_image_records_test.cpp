// Render image records as values: defaults, stream ownership across copies, assignments,
// moves and list changes, the shared default projection, and samplers that follow the
// record they belong to.
#include "render_image_test_support.h"
#include "engine/geometry/image_projection.h"

using namespace vxtest;
using cbl::RenderImage;
using cbl::pixRGBA8;

namespace {

// The record is const, so the values checked are the ones construction gave it. unbound() holds
// only when all four sampler pointers, one for each pixel type, are null.
TEST(RenderImageRecord, DefaultsAreUnboundOverNoSource)
{
    const RenderImage r;
    EXPECT_TRUE(unbound(r));
    EXPECT_FALSE(r.diskStreamed);
    EXPECT_EQ(r.listIndex, -1);
    EXPECT_EQ(r.lastRowUsed, -1);
    EXPECT_EQ(r.outputBounds.left, -1);
    EXPECT_EQ(r.outputBounds.top, -1);
    EXPECT_EQ(r.outputBounds.right, -1);
    EXPECT_EQ(r.outputBounds.bottom, -1);
    EXPECT_EQ(r.inputImage, nullptr);
    EXPECT_EQ(r.inputSize, 2);
    EXPECT_EQ(r.imageData, nullptr);
    EXPECT_EQ(r.streamImage.load(), nullptr);
    EXPECT_EQ(r.projection, &RenderImage::emptyProjection);
    EXPECT_FALSE(r.ownsStream);
    EXPECT_FALSE(r.featherAlpha);
    EXPECT_EQ(r.interpolationMode, cbl::modeBicubicNormal);
    EXPECT_FALSE(r.wrap);
    EXPECT_EQ(r.colorManagement, nullptr);
    EXPECT_FALSE(r.streamLoading);
}

// Counts stream deletions for one test, as gtest builds a new fixture object for every test. Each
// CountingStream keeps a reference to deletions, so the streams must die before the fixture does.
class StreamOwnership : public ::testing::Test {
protected:
    int deletions = 0;

    // The record has to leave by move or elision: a copy would arrive with no stream, and the
    // original would delete the stream on return. lastRowUsed gets -100, which differs from the
    // default -1, so that a test can see it carried over.
    RenderImage owner()
    {
        RenderImage r;
        r.diskStreamed = true;
        r.streamImage = new CountingStream(deletions);
        r.ownsStream = true;
        r.lastRowUsed = -100;
        r.setInterpolator(cbl::modeBilinear, false);
        return r;
    }
};

TEST_F(StreamOwnership, CopiesNeverOwnAndShareOnlyAnOutsideStream)
{
    {
        // The inner scope destroys the two copies before the source. Had either kept the pointer
        // as an owner, the count after the scope would exceed 1.
        const RenderImage source = owner();
        const RenderImage copy(source);
        EXPECT_EQ(copy.streamImage.load(), nullptr);
        EXPECT_FALSE(copy.ownsStream);
        EXPECT_TRUE(copy.diskStreamed);
        EXPECT_EQ(copy.lastRowUsed, -100);
        RenderImage assigned;
        assigned = source;
        EXPECT_EQ(assigned.streamImage.load(), nullptr);
        EXPECT_FALSE(assigned.ownsStream);
    }
    EXPECT_EQ(deletions, 1); // the owner's, once

    // An automatic object declared ahead of the records, so it outlives them, and its own
    // destructor counts only after the last check. A record that deleted it would be deleting
    // memory that never came from new.
    CountingStream outside(deletions);
    RenderImage sharer;
    streamRecord(sharer, &outside, cbl::modeBilinear, false);
    {
        const RenderImage copy(sharer);
        RenderImage assigned;
        assigned = sharer;
        EXPECT_EQ(copy.streamImage.load(), &outside);
        EXPECT_EQ(assigned.streamImage.load(), &outside);
        EXPECT_FALSE(copy.ownsStream);
    }
    EXPECT_EQ(deletions, 1); // nobody deleted the outside stream
}

TEST_F(StreamOwnership, AssigningOverAnOwnerDeletesItsStreamOnceAndSelfAssignmentKeepsIt)
{
    RenderImage r = owner();
    auto* own = r.streamImage.load();
    // A const lvalue can bind only to the copy assignment, so this takes the copying path with
    // source and target the same. Releasing the old stream before noticing that would leave r with
    // a deleted stream.
    const RenderImage& self = r;
    r = self;
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(r.streamImage.load(), own);
    EXPECT_TRUE(r.ownsStream);

    // The temporary goes through move assignment, while the const record plain below goes through
    // copy assignment. Both must release the target's stream, which takes the count from 0 to 1
    // and then to 2.
    r = RenderImage();
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(r.streamImage.load(), nullptr);
    EXPECT_FALSE(r.ownsStream);

    RenderImage other = owner();
    const RenderImage plain;
    other = plain;
    EXPECT_EQ(deletions, 2);
}

// When a vector reallocates, it moves its elements only if the move constructor is noexcept, and
// otherwise copies those that can be copied. Copying would drop the stream from list[0] and raise
// deletions, so this test also guards the noexcept.
TEST_F(StreamOwnership, MovesHandTheStreamOverSoListsCanGrow)
{
    std::vector<RenderImage> list;
    list.push_back(owner());
    auto* own = list[0].streamImage.load();
    for (int i = 0; i < 40; ++i) // several reallocations
        list.emplace_back();
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(list[0].streamImage.load(), own);
    EXPECT_TRUE(list[0].ownsStream);
    EXPECT_FALSE(unbound(list[0]));

    // After the move, clear() destroys a record that no longer owns anything. The stream lives on
    // in moved and is deleted when that goes out of scope, after the last check.
    RenderImage moved(std::move(list[0]));
    EXPECT_EQ(moved.streamImage.load(), own);
    EXPECT_FALSE(list[0].ownsStream);
    list.clear();
    EXPECT_EQ(deletions, 0);
}

TEST_F(StreamOwnership, ShrinkingAListDeletesTheStreamsItsRemovedRecordsOwn)
{
    std::vector<RenderImage> list;
    for (int i = 0; i < 4; ++i)
        list.push_back(owner());
    cbl::InputImage input;
    std::vector<cbl::InputImage*> inputs{&input};
    // One input against four records: the list has to end with as many records as there are
    // inputs.
    RenderImage::getRenderImages(inputs, list, 1, false, false, cbl::modeNearest, nullptr);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(deletions, 4); // three removed, and the first replaced by the new record
}

TEST(RenderImageRecord, AssignmentTakesTheProjectionPointerAndWritesNoProjection)
{
    // Records point at the one static emptyProjection by default. An assignment that wrote through
    // the target's pointer, instead of replacing it, would change the default for every other
    // record, so its values are saved here and compared at the end.
    const double defaultYaw = RenderImage::emptyProjection.yaw;
    const double defaultFov = RenderImage::emptyProjection.hFov;
    cbl::tImageProjection own;
    own.yaw = defaultYaw + 33;
    own.hFov = defaultFov + 10;
    RenderImage source;
    source.projection = &own;

    RenderImage assigned;
    assigned = source;
    const RenderImage copied(source);
    EXPECT_EQ(assigned.projection, &own);
    EXPECT_EQ(copied.projection, &own);
    EXPECT_EQ(RenderImage::emptyProjection.yaw, defaultYaw);
    EXPECT_EQ(RenderImage::emptyProjection.hFov, defaultFov);
    EXPECT_EQ(own.yaw, defaultYaw + 33);
}

TEST(RenderImageRecord, EveryBuildCopyAndAssignmentSetsTheImagesMode)
{
    auto image = makeImage<cbl::tbaseImageData, pixRGBA8>(4, 4, [](int, int) { return opaque<pixRGBA8>(1, 2, 3); });
    RenderImage built(nullptr, 2, image.get(), false, cbl::modeBicubicSharper, nullptr, false);
    EXPECT_EQ(image->mode, cbl::modeBicubicSharper);

    // The image's mode is set to a third value, so finding modeBicubicSofter afterwards proves
    // that the copy wrote it from the record's interpolationMode.
    built.interpolationMode = cbl::modeBicubicSofter; // changed without binding
    image->mode = cbl::modeBilinear;
    const RenderImage copy(built);
    EXPECT_EQ(image->mode, cbl::modeBicubicSofter);

    // Reset because the copy has already left modeBicubicSofter behind; without this the
    // assignment could do nothing and still pass.
    image->mode = cbl::modeBilinear;
    RenderImage assigned;
    assigned = built;
    EXPECT_EQ(image->mode, cbl::modeBicubicSofter);
    EXPECT_FALSE(unbound(assigned));
}

TEST(RenderImageRecord, SamplersSampleTheImageTheirOwnRecordNames)
{
    auto a = makeImage<cbl::tbaseImageData, pixRGBA8>(6, 6, [](int, int) { return opaque<pixRGBA8>(10, 20, 30); });
    auto b = makeImage<cbl::tbaseImageData, pixRGBA8>(6, 6, [](int x, int) { return opaque<pixRGBA8>(100 + x, 110, 120); });
    RenderImage first(nullptr, 2, a.get(), false, cbl::modeBilinear, nullptr, false);
    RenderImage second(nullptr, 2, b.get(), false, cbl::modeNearest, nullptr, false);
    // Copied before first is overwritten, so it must go on sampling image a with the bilinear
    // mode.
    RenderImage keptFirst(first);

    first = second;
    // Image b holds 100 + x in its first channel. Nearest sampling takes x = 2.4 to column 2,
    // giving 102, and x = 2.6 to column 3, giving 103. A sampler still tied to image a would
    // return 10.
    EXPECT_TRUE(sameBits(sampleRecord<pixRGBA8>(first, 2.4, 2), opaque<pixRGBA8>(102, 110, 120)));
    EXPECT_TRUE(sameBits(sampleRecord<pixRGBA8>(second, 2.6, 2), opaque<pixRGBA8>(103, 110, 120)));
    EXPECT_TRUE(sameBits(sampleRecord<pixRGBA8>(keptFirst, 2.4, 2), opaque<pixRGBA8>(10, 20, 30)));
}

TEST(RenderImageRecord, AssignedRecordWithoutSourceDropsTheSamplersItHad)
{
    auto image = makeImage<cbl::tbaseImageData, pixRGBA8>(4, 4, [](int, int) { return opaque<pixRGBA8>(1, 2, 3); });
    RenderImage r(nullptr, 2, image.get(), false, cbl::modeBilinear, nullptr, false);
    ASSERT_FALSE(unbound(r));
    r = RenderImage(r); // a copy rebinds
    EXPECT_FALSE(unbound(r));
    // Copying from a record without a source must clear all four samplers, or r would keep one
    // bound with no image behind it.
    const RenderImage empty;
    r = empty;
    EXPECT_TRUE(unbound(r));
}

} // namespace
