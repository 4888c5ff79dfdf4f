/*
 * Checks how posed images are turned into angular sections, mapping records and finally pixels.
 * The section tests take an image's pan and tilt box in degrees, with care for pan 0 and the
 * poles, and the mapping tests check the records built from a section and an output size. The
 * projection tests draw into a raster preset to 255, where any other alpha means a drawn pixel.
 * The last test joins the two ends by comparing a found box with the pixels drawn. Found boxes
 * count tilt upward while the sections given for rendering count it downward, so limits must be
 * negated and swapped between them.
 */
#include "engine/render/renderer.h"
#include "engine/geometry/mapper.h"
#include "engine/imaging/destinations/render_in_byte_array.h"
#include "render_image_test_support.h"
#include "support/posed_images.h"
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

using namespace cbl;
using vxtest::Pose;
using vxtest::posedImage;

namespace {

// Limits are in degrees. In the cases below, result is true when the image crosses pan 0 or holds
// a pole inside the section, and panMin may then exceed panMax, as in 350 to 10.
struct Box {
    double panMin, panMax, tiltMin, tiltMax;
    bool result;
};

// The section is taken by value and its address passed on, so nothing done to it can reach the
// caller. The default is the whole sphere.
Box boxOf(InputImage* image, _tFOVSection section = {0, 360, -90, 90})
{
    Box b;
    b.result = Renderer::imgBoundingBox(image, inputWorking, &b.panMin, &b.panMax, &b.tiltMin,
                                        &b.tiltMax, &section);
    return b;
}

} // namespace

TEST(RendererSections, ImageAcrossTheSeamAndThePoles)
{
    // Corners at pans 350 and 10.
    auto seam = posedImage(400, 300, {0, 0, 0, 20});
    // At pitch 0 a corner's pan depends only on its horizontal place, so a 20 degree view gives
    // exactly 10 degrees to either side of pan 0.
    Box b = boxOf(seam.get());
    EXPECT_TRUE(b.result);
    EXPECT_NEAR(b.panMin, 350.0, 1e-6);
    EXPECT_NEAR(b.panMax, 10.0, 1e-6);
    std::vector<InputImage*> list{seam.get()};
    _tFOVSection s{0, 360, -90, 90};
    // A single min-max pair cannot describe a range that wraps, so the pan limits become the full
    // circle, while tilt still shrinks to the image. Half the height is 0.75 * tan(10) = 0.132,
    // about 7.5 degrees, hence the loose bound of 5 below.
    Renderer::getValidSection(list, inputWorking, &s);
    EXPECT_EQ(s.panMin, 0.0);
    EXPECT_EQ(s.panMax, 360.0);
    EXPECT_NEAR(s.tiltMax, -s.tiltMin, 1e-9);
    EXPECT_GT(s.tiltMax, 5.0);

    // With the pole inside the picture every pan is met, so the box takes the full circle whatever
    // the yaw, and the lower tilt limit is exactly -90 although no corner reaches it.
    auto nadir = posedImage(400, 300, {30, -90, 0, 60});
    b = boxOf(nadir.get());
    EXPECT_TRUE(b.result);
    EXPECT_EQ(b.tiltMin, -90.0);
    EXPECT_LT(b.tiltMax, -50.0); // the corners reach 36.9 degrees from the centre
    EXPECT_EQ(b.panMin, 0.0);
    EXPECT_EQ(b.panMax, 360.0);

    auto zenith = posedImage(400, 300, {0, 90, 0, 60});
    b = boxOf(zenith.get());
    EXPECT_TRUE(b.result);
    EXPECT_EQ(b.tiltMax, 90.0);
}

TEST(RendererSections, DirectionAnglesCountAPoleAsPan90)
{
    // The angles the section search takes of each corner (pan, tilt downward, radians).
    struct Case {
        // The y axis points down, so y = -1 is straight up and gives tilt -90. At the poles x and
        // z are both 0 and pan has no natural value; 90 is the agreed one. The entry with x =
        // -1e-9 lies just left of pan 0 and must come out just under 360, not as a small negative
        // angle.
        double x, y, z, pan, tilt; // degrees
    } cases[] = {{0, -1, 0, 90, -90}, {0, 1, 0, 90, 90},  {0, 0, 1, 0, 0},
                 {1, 0, 0, 90, 0},    {0, 0, -1, 180, 0}, {-1, 0, 0, 270, 0},
                 {-1e-9, 0, 1, 360, 0}, {1, -1, 0, 90, -45}};
    for (const Case& c : cases) {
        double pan, tilt;
        VXRenderer::directionAngles(c.x, c.y, c.z, pan, tilt);
        EXPECT_NEAR(pan * kRadToDeg, c.pan, 1e-6) << c.x << " " << c.y << " " << c.z;
        EXPECT_NEAR(tilt * kRadToDeg, c.tilt, 1e-6) << c.x << " " << c.y << " " << c.z;
        EXPECT_GE(pan, 0.0);
        // The range is half open: a full turn must never be returned, even for the direction a
        // hair below it.
        EXPECT_LT(pan, 2 * kPi);
    }
}

TEST(RendererSections, SeamOutsideTheTiltRangeIsMissed)
{
    // Crosses pan 0 only between tilts 50 and 70.
    auto high = posedImage(400, 300, {0, 60, 0, 20});
    Box inRange = boxOf(high.get());
    EXPECT_TRUE(inRange.result);
    // The seam is crossed well above tilt 30, so with this section the crossing does not count,
    // and the result is false.
    Box outside = boxOf(high.get(), {0, 360, -30, 30});
    EXPECT_FALSE(outside.result);
    // The corners lie some 16 and 25 degrees away from pan 0, so a minimum below 1 needs points
    // between the corners as well. As the image straddles pan 0, the plain extremes land near both
    // ends of the circle instead of wrapping.
    EXPECT_LT(outside.panMin, 1.0); // plain minimum and maximum
    EXPECT_GT(outside.panMax, 300.0);
    EXPECT_GT(outside.tiltMin, 45.0);
}

TEST(RendererSections, EmptyListLeavesAnEmptySection)
{
    std::vector<InputImage*> none;
    _tFOVSection s{0, 360, -90, 90};
    // The full section passed in is overwritten with an inverted one, each minimum at or beyond
    // its maximum's far end. Callers can recognise an empty result by min being greater than max.
    Renderer::getValidSection(none, inputWorking, &s);
    EXPECT_GE(s.panMin, 360.0);
    EXPECT_LE(s.panMax, 0.0);
    EXPECT_GE(s.tiltMin, 90.0);
    EXPECT_LE(s.tiltMax, -90.0);
}

TEST(RendererMappings, SphericalAndPlanarRecords)
{
    _tFOVSection full{0, 360, -90, 90};
    auto r = Renderer::getMapping(2000, 1000, &full, transSpherical);
    EXPECT_NEAR(r.tiltMax, kPi / 2, 1e-12);
    EXPECT_EQ(r.type, transSpherical);
    // The band spans 100 degrees, but the record's tilt range follows from the output size: 2000
    // pixels for 360 degrees is 0.18 degrees per pixel, so 1000 rows make 180 degrees, counted
    // from the band's lower limit of -40.
    _tFOVSection band{0, 360, -40, 60};
    r = Renderer::getMapping(2000, 1000, &band, transSpherical);
    EXPECT_NEAR(r.tiltMin, -40 * kDegToRad, 1e-12);
    EXPECT_NEAR(r.tiltMax - r.tiltMin, kPi, 1e-12);
    // The centre is measured between pixel centres: (2000 - 1) / 2 = 999.5.
    EXPECT_NEAR(r.centre.x, 999.5, 1e-12);
    r = Renderer::getMapping(2000, 1000, &band, transCylindrical);
    EXPECT_NEAR(r.viewLimits[3], 70 * kDegToRad, 1e-12);

    // For a planar section the limits are plain lengths. 100 units across 1000 pixels give a scale
    // of 10, so (10, 5) goes to the origin and (110, 55) to (1000, 500), although the height
    // passed is 0. The inverse record has to lead back to (110, 55).
    _tFOVSection planar{10, 110, 5, 55};
    const auto f = Renderer::getMapping(1000, 0, &planar, transPlanar);
    const auto inv = Renderer::getInverseMapping(1000, 0, &planar, transPlanar);
    EXPECT_EQ(f.matrix.at(0, 0), 10.0);
    const tP4D a = f.matrix * tP4D{10, 5, 0, 1}, b = f.matrix * tP4D{110, 55, 0, 1};
    EXPECT_NEAR(a.x, 0, 1e-9);
    EXPECT_NEAR(a.y, 0, 1e-9);
    EXPECT_NEAR(b.x, 1000, 1e-9);
    EXPECT_NEAR(b.y, 500, 1e-9);
    const tP4D back = inv.matrix * b;
    EXPECT_NEAR(back.x, 110, 1e-9);
    EXPECT_NEAR(back.y, 55, 1e-9);
    // These are the values that a size of zero gives in (n - 1) / 2 and in one over the half
    // diagonal; the planar case must tolerate the infinity.
    EXPECT_EQ(f.centre.x, -0.5);
    EXPECT_TRUE(std::isinf(f.invHalfDiagonal));
}

namespace {

// Two pixels per degree when the section is the whole sphere.
constexpr int kPW = 720, kPH = 360;

// The raster must be declared before the destination, which is built from its data pointer. A
// copied Panorama would still draw into the raster of the one it was copied from.
struct Panorama {
    std::vector<pixRGBA8> raster = std::vector<pixRGBA8>(size_t(kPW) * kPH);
    RenderInByteArray destination{kPW, kPH, kPW * 4, reinterpret_cast<unsigned char*>(raster.data())};
    Panorama()
    {
        for (pixRGBA8& p : raster)
            p.B = p.G = p.R = p.A = 255;
    }
    int drawn() const
    {
        int n = 0;
        for (const pixRGBA8& p : raster)
            n += p.A != 255;
        return n;
    }
};

// Shared by all the counting streams, so a test sets it to 0 before it projects.
int deletions = 0;

// Handed to projectImages as its preload step. It gives every image, even one outside the section,
// a stream marked as owned, so that the deletions counted afterwards show who released them.
void preloadCounting(std::vector<ImageBoundingBox>*, std::vector<RenderImage>& images, bool,
                     ColorManagement*)
{
    for (RenderImage& image : images) {
        image.streamImage.store(new vxtest::CountingStream(deletions));
        image.ownsStream = true;
    }
}

} // namespace

TEST(RendererProject, BoxesAreSortedAndOwnedSourcesDeleted)
{
    std::vector<std::unique_ptr<InputImage>> inputs;
    inputs.push_back(posedImage(200, 150, {0, -30, 0, 50}));  // below the horizon
    inputs.push_back(posedImage(200, 150, {90, 30, 0, 50}));  // above
    inputs.push_back(posedImage(200, 150, {270, 0, 0, 50})); // outside the section
    std::vector<RenderImage> images;
    for (auto& in : inputs)
        images.emplace_back(in.get(), inputWorking, in->workImage, false, modeBilinear, nullptr,
                            false);
    Panorama pano;
    tImageDimension size;
    size.width = kPW;
    size.height = kPH;
    // Half a circle on 720 columns, so 4 pixels per degree here. The view at yaw 270 with a 50
    // degree field covers pans 245 to 295 and misses the section altogether.
    _tFOVSection section{0, 180, -45, 45};
    std::vector<ImageBoundingBox> boxes;
    _trect covered{};
    deletions = 0;
    Renderer::projectImages(images, &pano.destination, size, &covered, &boxes, &section,
                            transSpherical, nullptr, nullptr, nullptr, blendReplace,
                            preloadCounting);
    ASSERT_EQ(boxes.size(), 3u);
    // The boxes are ordered by their top row, and image is the index into the list passed in,
    // which itself keeps its order. An image that is not visible has -1 in its limits and
    // therefore sorts first.
    EXPECT_EQ(boxes[0].image, 2); // top -1 first
    EXPECT_EQ(boxes[0].left, -1);
    EXPECT_EQ(boxes[0].bottom, -1);
    EXPECT_EQ(boxes[1].image, 1); // rows count downward: the upper image first
    EXPECT_EQ(boxes[2].image, 0);
    EXPECT_LT(boxes[1].top, boxes[2].top);
    for (const ImageBoundingBox& b : boxes)
        EXPECT_EQ(b.batch, 0);
    EXPECT_EQ(images[2].outputBounds.left, -1);
    // One deletion per image, the invisible one included. The pointer must be null and the
    // ownership flag cleared afterwards, so that nothing can release the same stream again.
    EXPECT_EQ(deletions, 3);
    for (RenderImage& image : images) {
        EXPECT_EQ(image.streamImage.load(), nullptr);
        EXPECT_FALSE(image.ownsStream);
        EXPECT_TRUE(image.diskStreamed);
    }
}

TEST(RendererProject, OffsetFormDrawsAtTheOffsetAndSkipsImagesOutside)
{
    std::vector<std::unique_ptr<InputImage>> inputs;
    inputs.push_back(posedImage(200, 150, {90, 0, 0, 50}));
    tImageDimension size;
    size.width = kPW;
    size.height = kPH;
    _tFOVSection section{0, 360, -90, 90};

    // Each call builds a new image list, so no state left by one projection can carry over into
    // the next. The last two arguments are the offset.
    auto render = [&](int x, int y, Panorama& pano) {
        std::vector<RenderImage> images;
        images.emplace_back(inputs[0].get(), inputWorking, inputs[0]->workImage, false,
                            modeBilinear, nullptr, false);
        _trect covered{};
        Renderer::projectImages(images, &pano.destination, size, &covered, nullptr, &section,
                                transSpherical, nullptr, nullptr, nullptr, blendReplace, x, y);
        return covered;
    };
    Panorama plain, shifted;
    const _trect c = render(0, 0, plain);
    render(-30, 20, shifted);
    // Guards the comparison below, which two empty rasters would pass as well.
    ASSERT_GT(plain.drawn(), 1000);
    // Yaw 90 of 360 degrees: a quarter of the way across, on the horizon.
    EXPECT_NEAR((c.left + c.right) / 2.0, kPW / 4.0, 3.0);
    EXPECT_NEAR((c.top + c.bottom) / 2.0, kPH / 2.0, 3.0);
    // With the offset (-30, 20) the plain pixel (180, 180) appears at (150, 200). Starting at x =
    // 30 and stopping 20 rows early keeps both indices inside their rasters.
    for (int y = 0; y + 20 < kPH; ++y)
        for (int x = 30; x < kPW; ++x)
            ASSERT_EQ(plain.raster[size_t(y) * kPW + x].A,
                      shifted.raster[size_t(y + 20) * kPW + x - 30].A)
                << x << "," << y;

    // An image outside the section draws nothing.
    _tFOVSection east{0, 60, -30, 30};
    Panorama none;
    std::vector<RenderImage> images;
    images.emplace_back(inputs[0].get(), inputWorking, inputs[0]->workImage, false, modeBilinear,
                        nullptr, false);
    // The view covers pans 65 to 115 and this section ends at 60. The covered rectangle is
    // optional, and null is passed for it here.
    Renderer::projectImages(images, &none.destination, size, nullptr, nullptr, &east,
                            transSpherical, nullptr, nullptr, nullptr, blendReplace, 0, 0);
    EXPECT_EQ(none.drawn(), 0);
}

// A cylindrical or spherical source (an earlier panorama among the photographs) shows on both
// sides of its centre in thumbnails, hotspot previews and the crop computation.
TEST(RendererProject, OffsetFormShowsAnAngularSourceOnBothSidesOfItsCentre)
{
    for (const tTransformType kind : {transCylindrical, transSpherical}) {
        SCOPED_TRACE(int(kind));
        std::unique_ptr<InputImage> input = posedImage(180, 90, {180, 0, 0, 90});
        // Only the projection type is changed; pixels, pose and field of view stay as posedImage
        // made them.
        input->projection.type = kind;
        std::vector<RenderImage> images;
        images.emplace_back(input.get(), inputWorking, input->workImage, false, modeBilinear,
                            nullptr, false);
        tImageDimension size;
        size.width = kPW;
        size.height = kPH;
        _tFOVSection section{0, 360, -90, 90};
        Panorama pano;
        Renderer::projectImages(images, &pano.destination, size, nullptr, nullptr, &section,
                                transSpherical, nullptr, nullptr, nullptr, blendReplace, 0, 0);
        // Counted along the horizon row. The source spans pans 135 to 225, so it should fill
        // columns 270 to 449, 90 on each side of column 360. A source shown on one side only would
        // leave one counter near 0.
        int left = 0, right = 0;
        for (int x = 0; x < kPW; ++x)
            if (pano.raster[size_t(kPH / 2) * kPW + x].A != 255)
                ++(x < kPW / 2 ? left : right);
        EXPECT_NEAR(left, 90, 3) << "45 degrees left of the centre at two pixels per degree";
        EXPECT_NEAR(right, 90, 3);
    }
}

TEST(RendererProject, RenderedBoxMatchesTheFoundSection)
{
    // Found sections count tilt upward, mapping records downward: negate and swap.
    std::vector<std::unique_ptr<InputImage>> inputs;
    inputs.push_back(posedImage(300, 200, {40, 25, 5, 40}));
    Box found = boxOf(inputs[0].get());
    // The pose is chosen clear of pan 0 and the poles, so the limits are an ordinary range that
    // can be turned straight into pixel columns and rows.
    ASSERT_FALSE(found.result);
    _tFOVSection whole{0, 360, -90, 90};
    std::vector<RenderImage> images;
    images.emplace_back(inputs[0].get(), inputWorking, inputs[0]->workImage, false, modeBilinear,
                        nullptr, false);
    tImageDimension size;
    size.width = kPW;
    size.height = kPH;
    std::vector<ImageBoundingBox> boxes;
    Panorama pano;
    Renderer::projectImages(images, &pano.destination, size, nullptr, &boxes, &whole,
                            transSpherical, nullptr, nullptr, nullptr, blendReplace, nullptr);
    // The drawn pixels' extent against the found angles, one pixel per half degree.
    int left = kPW, right = -1, top = kPH, bottom = -1;
    // The extents start inverted, left and top past the end and right and bottom at -1, so the
    // first drawn pixel sets all four.
    for (int y = 0; y < kPH; ++y)
        for (int x = 0; x < kPW; ++x)
            if (pano.raster[size_t(y) * kPW + x].A != 255) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    const double ppd = kPW / 360.0;
    EXPECT_NEAR(left, found.panMin * ppd, 2.0);
    // right is the last drawn column while panMax is an edge, hence the + 1: a limit of 60 degrees
    // is edge 120, and the last column before it is 119.
    EXPECT_NEAR(right + 1, found.panMax * ppd, 2.0);
    // Rows count down from tilt 90, so an upper limit of 40 degrees is row (90 - 40) * 2 = 100.
    EXPECT_NEAR(top, (90.0 - found.tiltMax) * ppd, 2.0);
    EXPECT_NEAR(bottom + 1, (90.0 - found.tiltMin) * ppd, 2.0);
    // The box the projection found encloses the drawn pixels.
    ASSERT_EQ(boxes.size(), 1u);
    // Only enclosure is required: the box may be larger than the drawn area, but a smaller one
    // would cut pixels off.
    EXPECT_LE(boxes[0].left, left);
    EXPECT_LE(boxes[0].top, top);
    EXPECT_GE(boxes[0].right, right);
    EXPECT_GE(boxes[0].bottom, bottom);

    // The same section rendered exactly: tilt limits negated and swapped.
    _tFOVSection exact{found.panMin, found.panMax, -found.tiltMax, -found.tiltMin};
    // The cut keeps the scale of 2 pixels per degree, rounded to whole pixels.
    const int w = int(std::lround((found.panMax - found.panMin) * ppd));
    const int h = int(std::lround((found.tiltMax - found.tiltMin) * ppd));
    std::vector<pixRGBA8> raster(size_t(w) * h);
    for (pixRGBA8& p : raster)
        p.B = p.G = p.R = p.A = 255;
    RenderInByteArray dest(w, h, w * 4, reinterpret_cast<unsigned char*>(raster.data()));
    tImageDimension cut;
    cut.width = w;
    cut.height = h;
    _trect covered{};
    Renderer::projectImages(images, &dest, cut, &covered, nullptr, &exact, transSpherical, nullptr,
                            nullptr, nullptr, blendReplace, 0, 0);
    // Every border row and column of the cut touches the image.
    auto touched = [&](int x0, int y0, int dx, int dy, int n) {
        // Walks n pixels from (x0, y0) in steps of (dx, dy) and stops at the first drawn one.
        for (int k = 0; k < n; ++k)
            if (raster[size_t(y0 + k * dy) * w + x0 + k * dx].A != 255)
                return true;
        return false;
    };
    // Either the outermost line or the one next to it may hold the first drawn pixel, since
    // rounding the cut to whole pixels can move an edge by a fraction. A box that was too wide
    // would leave both lines empty.
    EXPECT_TRUE(touched(0, 1, 0, 1, h - 2) || touched(1, 0, 0, 1, h));
    EXPECT_TRUE(touched(w - 1, 0, 0, 1, h) || touched(w - 2, 0, 0, 1, h));
    EXPECT_TRUE(touched(0, 0, 1, 0, w) || touched(0, 1, 1, 0, w));
    EXPECT_TRUE(touched(0, h - 1, 1, 0, w) || touched(0, h - 2, 1, 0, w));
}
