// Drawing layer images into destinations: where a turned 2-D layer lands, its second copy
// across the 360-degree edge, the compositing of every sample type into every destination
// type, the lines a layer locks, and 3-D layers projected like source images.
#include "common/pixel_types.h"
#include "engine/document/layers/layer_images.h"
#include "engine/imaging/destinations/render_in_byte_array.h"
#include "engine/imaging/destinations/render_in_img_data.h"
#include "engine/imaging/editing/pano_image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using namespace cbl;

namespace {

// A full 360 x 180 degree panorama at 0.36 degrees per pixel. Layer positions are fractions of
// these sizes and a layer's size is a fraction of the width.
constexpr int W = 1000, H = 500;

// A picture of w x h: left half one 8-bit colour, right half another, opaque.
std::unique_ptr<InputImage> picture(int w, int h, const uint8_t left[3], const uint8_t right[3])
{
    auto image = std::make_unique<InputImage>();
    image->fullImage = new PanoImage(w, h, tPixelType::pixRGBA8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Channels are stored as blue, green, red and transparency, so the 0 in the last byte
            // means opaque.
            uint8_t* p = image->fullImage->rows[y] + 4 * x;
            const uint8_t* c = x < w / 2 ? left : right;
            p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 0;
        }
    return image;
}

const uint8_t kBlue[3] = {255, 0, 0}, kRed[3] = {0, 0, 255};

// Every byte starts as 7, a value the test colours do not contain, so a pixel that still reads 7
// was not drawn on.
struct Canvas {
    std::vector<uint8_t> pixels = std::vector<uint8_t>(size_t(W) * H * 4, 7);
    // Takes the address of the pixel buffer, so pixels must stay declared before dest, as members
    // are initialised in declaration order, and must not be resized later.
    RenderInByteArray dest{W, H, W * 4, pixels.data()};
    const uint8_t* at(int x, int y) const { return &pixels[(size_t(y) * W + size_t(x)) * 4]; }
    // Looks at blue and red only, which is enough because the test colours hold 0 or 255 there.
    bool untouched(int x, int y) const { return at(x, y)[0] == 7 && at(x, y)[2] == 7; }
    bool is(int x, int y, const uint8_t c[3]) const { return at(x, y)[0] == c[0] && at(x, y)[2] == c[2]; }
    // Draws with the render set of positions, a section that spans the whole sphere and a clip
    // that covers the whole canvas, so only the layer's own geometry limits what is painted.
    void draw(std::vector<_LayerImage>& layers, bool wrapCopy, tInterpolationMode mode = modeNearest)
    {
        _trect clip{0, 0, W, H};
        _tFOVSection section{0, 360, -90, 90};
        LayerImages::renderLayers(layers, &dest, mode, W, H, true, &section, transSpherical, 0.0, &clip, wrapCopy,
                                  false, false);
    }
};

// Builds a 2-D layer centred at (x, y), with the angle in radians. The layout values differ from
// the render values on purpose: a drawing that used the wrong set would land near (300, 150) and
// only 10 pixels wide.
_LayerImage flat(InputImage* image, double x, double y, double size, double angle)
{
    _LayerImage l;
    l.image = image;
    l.renderX = x, l.renderY = y, l.renderSize = size, l.renderAngle = angle;
    l.x = 0.3, l.y = 0.3, l.size = 0.01; // the layout set, not used by renders
    return l;
}

TEST(LayerRendering, QuarterTurnLiesOnItsSide)
{
    auto image = picture(40, 20, kBlue, kRed);
    // Size 0.1 of 1000 is 100 pixels wide, and the 40 x 20 picture keeps its shape, so 50 high
    // before the turn.
    std::vector<_LayerImage> layers{flat(image.get(), 0.5, 0.5, 0.1, kPi / 2)};
    Canvas c;
    c.draw(layers, false);
    // 100 x 50 drawn, turned: 50 wide and 100 high about (500, 250); the picture's left on top.
    int painted = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (!c.untouched(x, y)) {
                ++painted;
                // The exact outline is 475 to 525 by 200 to 300; the few extra pixels allow for
                // rounding at the edges.
                EXPECT_TRUE(x >= 472 && x <= 527 && y >= 195 && y <= 302) << x << ", " << y;
            }
    EXPECT_NEAR(painted, 5000, 400);
    EXPECT_TRUE(c.is(500, 210, kBlue));
    EXPECT_TRUE(c.is(500, 290, kRed));
    // Row 250 is where the two halves meet, so either colour is right; the point is that x = 478
    // is inside the turned layer.
    EXPECT_TRUE(c.is(478, 250, kBlue) || c.is(478, 250, kRed));
    // Unturned, the layer would reach from x = 450 to 550 and cover this pixel.
    EXPECT_TRUE(c.untouched(530, 250)) << "not drawn unturned";
    EXPECT_TRUE(c.untouched(500, 305));
}

TEST(LayerRendering, WrapCopyShowsOnBothEdges)
{
    auto image = picture(40, 20, kRed, kRed);
    // Centre 950 and width 200 give x = 850 to 1050, which runs 50 pixels past the right edge. The
    // copy one panorama width to the left covers -150 to 50 and supplies columns 0 to 49.
    std::vector<_LayerImage> layers{flat(image.get(), 0.95, 0.5, 0.2, 0.0)};
    Canvas c;
    c.draw(layers, true);
    EXPECT_TRUE(c.is(999, 250, kRed));
    EXPECT_TRUE(c.is(851, 250, kRed));
    EXPECT_TRUE(c.is(0, 250, kRed)) << "the copy at -0.05";
    EXPECT_TRUE(c.is(46, 250, kRed));
    EXPECT_TRUE(c.untouched(52, 250));
    EXPECT_TRUE(c.untouched(500, 250));

    // The same layer without the copy is simply cut off at the right edge.
    Canvas once;
    once.draw(layers, false);
    EXPECT_TRUE(once.untouched(0, 250));

    // At exactly 0.5 the copy lands in the same place: a half-transparent picture blends twice.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            image->fullImage->rows[y][4 * x + 3] = 128;
    layers = {flat(image.get(), 0.5, 0.5, 0.2, 0.0)};
    Canvas twice;
    twice.draw(layers, true);
    // Transparency 128 leaves a weight of 127 for the picture, and adding 127 before dividing by
    // 255 rounds to nearest. The first blend takes red from 7 to 131, the second from 131 to 193;
    // a single blend would stop at 131.
    const int first = (255 * 127 + 7 * 128 + 127) / 255;
    EXPECT_EQ(twice.at(500, 250)[2], (255 * 127 + first * 128 + 127) / 255);
    // Stored alpha is transparency, so compositing keeps the smaller value, the more opaque of the
    // two.
    EXPECT_EQ(twice.at(500, 250)[3], 7) << "alpha min(7, 128)";
}

// A 1 x 1 picture or destination pixel of any type, as doubles: colour of B, G, R and the
// stored alpha (transparency for 8 and 16 bits, opacity for half and float).
struct Pixel {
    tPixelType type;
    double colour, alpha;
};

// Fills the whole image with one pixel value, in the image's own number format. p.type has to
// match the image's pixel type, because the rows are cast by it without a check.
void store(tbaseImageData& image, const Pixel& p)
{
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            uint8_t* row = image.rows[y];
            switch (p.type) {
            case tPixelType::pixRGBA8:
                for (int k = 0; k < 3; ++k)
                    row[4 * x + k] = uint8_t(p.colour);
                row[4 * x + 3] = uint8_t(p.alpha);
                break;
            case tPixelType::pixRGBA16:
                for (int k = 0; k < 3; ++k)
                    reinterpret_cast<uint16_t*>(row)[4 * x + k] = uint16_t(p.colour);
                reinterpret_cast<uint16_t*>(row)[4 * x + 3] = uint16_t(p.alpha);
                break;
            case tPixelType::pixRGBAHalf:
                for (int k = 0; k < 3; ++k)
                    reinterpret_cast<half*>(row)[4 * x + k] = half(float(p.colour));
                reinterpret_cast<half*>(row)[4 * x + 3] = half(float(p.alpha));
                break;
            // Any type not named above is written as float.
            default:
                for (int k = 0; k < 3; ++k)
                    reinterpret_cast<float*>(row)[4 * x + k] = float(p.colour);
                reinterpret_cast<float*>(row)[4 * x + 3] = float(p.alpha);
                break;
            }
        }
}

// Reads pixel x of the first row, taking the first channel as the colour since store() gives all
// three the same value. The format comes from the image itself.
Pixel load(const tbaseImageData& image, int x)
{
    const uint8_t* row = image.rows[0];
    switch (image.pixelType) {
    case tPixelType::pixRGBA8: return {image.pixelType, double(row[4 * x]), double(row[4 * x + 3])};
    case tPixelType::pixRGBA16: {
        const auto* p = reinterpret_cast<const uint16_t*>(row);
        return {image.pixelType, double(p[4 * x]), double(p[4 * x + 3])};
    }
    case tPixelType::pixRGBAHalf: {
        const auto* p = reinterpret_cast<const half*>(row);
        return {image.pixelType, double(float(p[4 * x])), double(float(p[4 * x + 3]))};
    }
    default: {
        const auto* p = reinterpret_cast<const float*>(row);
        return {image.pixelType, double(p[4 * x]), double(p[4 * x + 3])};
    }
    }
}

// Each cell draws one sample over one destination pixel and checks colour and alpha. It covers the
// three paths, skip, copy and mix, and the conversions between sample types.
TEST(LayerRendering, CompositingTable)
{
    using T = tPixelType;
    // Opacities that match a transparency of 128 in 8 bits and 32768 in 16 bits, both a little
    // under one half: 127 / 255 and 32512 / 65280. The 16-bit scale ends at 65280 because
    // transparency above 65279 counts as fully clear.
    const double o8 = 127.0 / 255.0, o16 = (65280.0 - 32768.0) / 65280.0;
    struct Cell {
        const char* name;
        Pixel sample, before, after;
        // Zero where integer arithmetic gives an exact result; wider for half, which has few bits,
        // and 1 where float is rounded to 8 bits.
        double tolerance;
    };
    // Mixing 200 over 40 at transparency 128 gives (40 * 128 + 200 * 127 + 127) / 255 = 120.
    // Integer alpha keeps the smaller transparency, float alpha the larger opacity: 0.25 over 0.5
    // stays 0.5. Going from 8 to 16 bits multiplies colour by 257, so 200 becomes 51400, while
    // transparency 128 becomes 32768. 16-bit transparency below 256, such as 200, counts as opaque
    // and is stored as 0.
    const Cell cells[] = {
        {"8 t 255 skips", {T::pixRGBA8, 200, 255}, {T::pixRGBA8, 40, 200}, {T::pixRGBA8, 40, 200}, 0},
        {"8 t 0 copies", {T::pixRGBA8, 200, 0}, {T::pixRGBA8, 40, 200}, {T::pixRGBA8, 200, 0}, 0},
        {"8 t 128 mixes", {T::pixRGBA8, 200, 128}, {T::pixRGBA8, 40, 200}, {T::pixRGBA8, 120, 128}, 0},
        {"8 into 16 widens", {T::pixRGBA8, 200, 128}, {T::pixRGBA16, 10280, 60000},
         {T::pixRGBA16, double((10280 * 128 + 51400 * 127 + 127) / 255), 32768}, 0},
        {"8 into half", {T::pixRGBA8, 204, 128}, {T::pixRGBAHalf, 0.2, 0.3},
         {T::pixRGBAHalf, 0.2 * (1 - o8) + 0.8 * o8, o8}, 2e-3},
        {"8 t 255 into float skips", {T::pixRGBA8, 204, 255}, {T::pixRGBAFloat, 0.2, 0.3},
         {T::pixRGBAFloat, 0.2, 0.3}, 1e-7},
        {"8 into float", {T::pixRGBA8, 204, 128}, {T::pixRGBAFloat, 0.2, 0.3},
         {T::pixRGBAFloat, 0.2 * (1 - o8) + 0.8 * o8, o8}, 1e-6},
        {"16 T above 65279 skips", {T::pixRGBA16, 50000, 65280}, {T::pixRGBA16, 1000, 300},
         {T::pixRGBA16, 1000, 300}, 0},
        {"16 T 0 copies", {T::pixRGBA16, 50000, 200}, {T::pixRGBA16, 1000, 300}, {T::pixRGBA16, 50000, 0}, 0},
        {"16 T half mixes", {T::pixRGBA16, 50000, 32768}, {T::pixRGBA16, 1000, 65535},
         {T::pixRGBA16, double((1000 * 128 + 50000 * 127 + 127) / 255), 32768}, 0},
        {"16 into 8 narrows", {T::pixRGBA16, 51400, 32768}, {T::pixRGBA8, 40, 200}, {T::pixRGBA8, 120, 128}, 0},
        {"16 into float", {T::pixRGBA16, 52428, 32768}, {T::pixRGBAFloat, 0.2, 0.3},
         {T::pixRGBAFloat, 0.2 * (1 - o16) + 0.8 * o16, o16}, 1e-5},
        {"16 T above 65279 into float skips", {T::pixRGBA16, 52428, 65300}, {T::pixRGBAFloat, 0.2, 0.3},
         {T::pixRGBAFloat, 0.2, 0.3}, 1e-7},
        {"half into half", {T::pixRGBAHalf, 0.8, 0.5}, {T::pixRGBAHalf, 0.2, 0.3}, {T::pixRGBAHalf, 0.5, 0.5}, 1e-3},
        {"half into float", {T::pixRGBAHalf, 0.8, 0.5}, {T::pixRGBAFloat, 0.2, 0.3}, {T::pixRGBAFloat, 0.5, 0.5}, 1e-3},
        {"float o <= 0 skips", {T::pixRGBAFloat, 0.8, 0.0}, {T::pixRGBAFloat, 0.2, 0.3}, {T::pixRGBAFloat, 0.2, 0.3}, 1e-7},
        {"float o >= 1 copies", {T::pixRGBAFloat, 0.8, 1.25}, {T::pixRGBAFloat, 0.2, 0.3},
         {T::pixRGBAFloat, 0.8, 1.25}, 1e-7},
        {"float between mixes", {T::pixRGBAFloat, 0.8, 0.25}, {T::pixRGBAFloat, 0.2, 0.5},
         {T::pixRGBAFloat, 0.2 * 0.75 + 0.8 * 0.25, 0.5}, 1e-6},
        {"float into 8", {T::pixRGBAFloat, 0.8, 1.0}, {T::pixRGBA8, 40, 200}, {T::pixRGBA8, 204, 0}, 1},
        {"float into half", {T::pixRGBAFloat, 0.8, 0.5}, {T::pixRGBAHalf, 0.2, 0.3}, {T::pixRGBAHalf, 0.5, 0.5}, 1e-3},
    };
    for (const Cell& c : cells) {
        auto input = std::make_unique<InputImage>();
        input->fullImage = new PanoImage(4, 4, c.sample.type);
        // All 16 picture pixels are alike, so the result does not depend on which one the sampling
        // picks.
        store(*input->fullImage, c.sample);
        tbaseImageData destination(3, 1, c.before.type);
        store(destination, c.before);
        RenderInImgData dest(&destination);
        // A 4 x 4 picture 0.5 wide over the middle pixel of a 3 x 1 row.
        std::vector<_LayerImage> layers{flat(input.get(), 0.5, 0.5, 0.5, 0.0)};
        // Left, top, right, bottom, with right and bottom exclusive: only the middle of the three
        // pixels may change.
        _trect clip{1, 0, 2, 1};
        _tFOVSection section{0, 360, -90, 90};
        LayerImages::renderLayers(layers, &dest, modeNearest, 3, 1, true, &section, transSpherical, 0.0, &clip, false,
                                  false, false);
        const Pixel got = load(destination, 1);
        EXPECT_NEAR(got.colour, c.after.colour, c.tolerance) << c.name;
        EXPECT_NEAR(got.alpha, c.after.alpha, c.tolerance) << c.name;
        const Pixel outside = load(destination, 0);
        // The tolerance is for half destinations, which cannot hold 0.2 exactly.
        EXPECT_NEAR(outside.colour, c.before.colour, 1e-3) << c.name << ": the clip holds";
    }
}

// Counts the lines a drawing asks for.
class CountingDestination final : public RenderDestination {
public:
    std::vector<uint8_t> pixels = std::vector<uint8_t>(size_t(W) * H * 4, 0);
    // Every line taken must be given back, so the two counters have to agree after a drawing.
    int gets = 0, unlocks = 0;
    std::vector<int> rows;
    // Does nothing, so the tests see only what the drawing asks for through getLine and
    // unlockLine.
    void renderLine(int, int, int) override {}
    int bpp() override { return 4; }
    tPixelType pixelType() override { return tPixelType::pixRGBA8; }
    unsigned char* getLine(int row, bool) override
    {
        ++gets;
        // Keeps the order of the requests, which lets the test check that rows are visited one
        // after another.
        rows.push_back(row);
        return &pixels[size_t(row) * W * 4];
    }
    void unlockLine(int) override { ++unlocks; }
    int width() override { return W; }
    int height() override { return H; }
};

TEST(LayerRendering, LinesLockedOncePerRowAndNoneOutsideTheClip)
{
    auto image = picture(40, 20, kRed, kRed);
    std::vector<_LayerImage> layers{flat(image.get(), 0.8, 0.5, 0.1, 0.0)};
    _tFOVSection section{0, 360, -90, 90};
    CountingDestination outside;
    // The layer covers x = 750 to 850 and the clip ends at 500. Its rows do lie within the clip,
    // so it is the columns alone that rule it out, and no row may be locked for nothing.
    _trect clip{0, 0, 500, 500};
    LayerImages::renderLayers(layers, &outside, modeNearest, W, H, true, &section, transSpherical, 0.0, &clip, false,
                              false, false);
    EXPECT_EQ(outside.gets, 0);
    EXPECT_EQ(outside.unlocks, 0);

    CountingDestination inside;
    clip = {0, 0, W, H};
    LayerImages::renderLayers(layers, &inside, modeNearest, W, H, true, &section, transSpherical, 0.0, &clip, false,
                              false, false);
    EXPECT_EQ(inside.gets, inside.unlocks);
    // Size 0.1 is 100 pixels wide and 50 high. Rounding at the top and bottom edge may add or drop
    // one row.
    EXPECT_NEAR(inside.gets, 50, 1) << "one lock for each of the 50 rows";
    for (size_t i = 1; i < inside.rows.size(); ++i)
        EXPECT_EQ(inside.rows[i], inside.rows[i - 1] + 1);

    // The layout set for previews; a layer without picture pixels draws nothing.
    CountingDestination layout;
    // The false after the panorama size selects the layout set: 0.01 of 1000 is 10 pixels wide and
    // 5 high, about row 0.3 * 500 = 150.
    LayerImages::renderLayers(layers, &layout, modeNearest, W, H, false, &section, transSpherical, 0.0, &clip, false,
                              false, false);
    EXPECT_NEAR(layout.gets, 5, 1) << "size 0.01 at y 0.3";
    // The expectation above does not stop the test when it fails, so the empty check guards the
    // access to the first row.
    EXPECT_TRUE(layout.rows.empty() || std::abs(layout.rows[0] - 150) <= 3);
    // Frees the pixels but leaves the PanoImage object in place, so the drawing has to check for
    // pixel data and not just for an image.
    image->fullImage->freeMemory();
    CountingDestination none;
    LayerImages::renderLayers(layers, &none, modeNearest, W, H, true, &section, transSpherical, 0.0, &clip, false,
                              false, false);
    EXPECT_EQ(none.gets, 0);
}

TEST(LayerRendering, ThreeDimensionalLayerIgnoresClipAndMode)
{
    auto image = picture(64, 64, kRed, kRed);
    // A 3-D layer is placed by its image's projection, as a source image is, and not by the
    // layer's position, size and angle.
    image->projection.yaw = 180.0;
    image->projection.hFov = 40.0;
    image->projection.type = transRectilinear;
    _LayerImage layer;
    layer.image = image.get();
    layer.is3D = true;
    // If this position were used, the picture would be centred near x = 900 instead of 500.
    layer.renderX = 0.9; // positions are not used
    std::vector<_LayerImage> layers{layer};
    _tFOVSection section{0, 360, -90, 90};
    Canvas a, b;
    // The first clip is a single corner pixel. Were it applied, canvas a would stay almost
    // untouched and differ from canvas b.
    _trect noClip{0, 0, 1, 1}, whole{0, 0, W, H};
    LayerImages::renderLayers(layers, &a.dest, modeNearest, W, H, true, &section, transSpherical, 0.0, &noClip, false,
                              false, false);
    LayerImages::renderLayers(layers, &b.dest, modeBilinear, W, H, true, &section, transSpherical, 0.0, &whole, false,
                              false, false);
    // One comparison covers both claims, since the two calls differ in clip and in interpolation
    // mode. The picture has a single colour, so the mode could show only at its edges.
    EXPECT_EQ(a.pixels, b.pixels);
    EXPECT_TRUE(a.is(500, 250, kRed)) << "yaw 180 is the middle of the panorama";
    // 40 / 360 * 1000 is 111 pixels, so the layer reaches about 56 to each side of column 500 and
    // ends well before 600.
    EXPECT_TRUE(a.untouched(600, 250)) << "40 degrees wide: about 111 pixels";
    EXPECT_TRUE(a.untouched(0, 250));
    int painted = 0;
    for (int x = 0; x < W; ++x)
        painted += !a.untouched(x, 250);
    // Counted along row 250, the horizon, where the picture's horizontal field of view maps
    // directly to columns; the slack of 4 is for the edge pixels.
    EXPECT_NEAR(painted, 111, 4);
}

} // namespace
