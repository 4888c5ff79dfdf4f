// The detectors' grey image: construction rules, resampling, mirrored border, smoothing and
// the 3 x 3 maximum.
#include "engine/features/byte_image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

using cbl::VXDetection::byteImage;

namespace {

// Copies w * h values row by row, so pixels must hold at least that many entries, each in 0 to 255
// because the cast keeps just the low byte.
std::unique_ptr<byteImage> makeImage(int w, int h, const std::vector<int>& pixels)
{
    auto img = std::make_unique<byteImage>(w, h);
    for (int i = 0; i < w * h; ++i)
        img->data[i] = static_cast<unsigned char>(pixels[size_t(i)]);
    return img;
}

std::unique_ptr<byteImage> uniform(int w, int h, int value)
{
    return makeImage(w, h, std::vector<int>(size_t(w) * size_t(h), value));
}

// Flattens by the image's own width and height, so a side the constructor or resize raised to 1
// shows up in the compared length. Rows follow each other without padding.
std::vector<int> pixels(const byteImage& img)
{
    return std::vector<int>(img.data, img.data + size_t(img.width) * size_t(img.height));
}

} // namespace

TEST(ByteImage, ZeroSideBecomesOneAndBadSizesThrow)
{
    // A zero side is raised to 1 and the pixel starts at 0, so data[0] can be read even for a 0 x
    // 0 request.
    byteImage a(0, 5);
    EXPECT_EQ(a.width, 1);
    EXPECT_EQ(a.height, 5);
    EXPECT_EQ(a.data[0], 0);
    byteImage b(0, 0);
    EXPECT_EQ(b.width * b.height, 1);
    EXPECT_THROW(byteImage(-1, 3), std::bad_alloc);
    // 70000 * 70000 is 4,900,000,000, above the 4,294,967,295 that 32 unsigned bits can hold, so a
    // wrapped product would ask for too little memory.
    EXPECT_THROW(byteImage(70000, 70000), std::bad_alloc); // beyond 32 bits
    // When a constructor throws inside new, the language releases the storage itself, so nothing
    // is left to delete here.
    EXPECT_THROW(new byteImage(3, -2), std::bad_alloc);
}

TEST(ByteImage, GaussOnUniformWhiteDarkensOnlyTheTwoPixelFrame)
{
    auto img = uniform(8, 8, 255);
    // The smoothing works in place: the image passed in is also the result.
    byteImage::gauss5x5(img.get());
    // Per side: 11 at the edge, 15 one in, 16 inside (weights 1 4 6 4 1 with zeros outside).
    const int weight[8] = {11, 15, 16, 16, 16, 16, 15, 11};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            // The kernel weights sum to 16 * 16 = 256, so adding 128 and shifting by 8 divides
            // with rounding. For the corner, 255 * 11 * 11 + 128 = 30983, and 30983 >> 8 = 121.
            EXPECT_EQ(img->data[y * 8 + x], (255 * weight[x] * weight[y] + 128) >> 8);
        }
    EXPECT_EQ(img->data[0], 121);
    EXPECT_EQ(img->data[3], 175);
    EXPECT_EQ(img->data[8 + 3], 239);
    EXPECT_EQ(img->data[3 * 8 + 3], 255);
}

TEST(ByteImage, GaussMatchesTheDirectSumOnNoiseAndThinImages)
{
    // Apart from 9 x 7, the sizes have a side shorter than the five-tap kernel, so both ends of
    // the kernel hang outside at once.
    const int sizes[][2] = {{9, 7}, {1, 6}, {6, 1}, {1, 1}, {2, 3}};
    const int w5[5] = {1, 4, 6, 4, 1};
    for (const auto& s : sizes) {
        const int w = s[0], h = s[1];
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        std::vector<int> in(size_t(w * h));
        // 97 is odd, so the values 13, 110, 207, 48 and so on do not repeat within 256 pixels, and
        // a mixed-up row or column changes the sum.
        for (int i = 0; i < w * h; ++i)
            in[size_t(i)] = (i * 97 + 13) % 256;
        auto img = makeImage(w, h, in);
        byteImage::gauss5x5(img.get());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // The reference reads the saved input, since img has already been overwritten.
                // Neighbours outside the image add nothing and the divisor stays 256: for the 1 x
                // 1 case, 36 * 13 + 128 = 596 gives 2.
                int sum = 0;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        if (x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h)
                            sum += w5[dx + 2] * w5[dy + 2] * in[size_t((y + dy) * w + x + dx)];
                ASSERT_EQ(img->data[y * w + x], (sum + 128) >> 8) << x << ", " << y;
            }
    }
    byteImage none(1, 1);
    // The width is set by hand because the constructor would have turned a zero into 1.
    none.width = 0;
    EXPECT_THROW(byteImage::gauss5x5(&none), std::bad_alloc);
}

TEST(ByteImage, BorderMirrorsRowsColumnsAndCorners)
{
    auto row = makeImage(4, 1, {10, 20, 30, 40});
    std::unique_ptr<byteImage> out(row->makeBorder101(2));
    ASSERT_EQ(out->width, 8);
    ASSERT_EQ(out->height, 5);
    // The two sides differ: the left border repeats the edge pixel before mirroring (20 10 | 10),
    // while the right one skips it (40 | 30 20).
    const std::vector<int> mirrored = {20, 10, 10, 20, 30, 40, 30, 20};
    // Top rows repeat the edge row; of a one-row image the bottom mirror has no row to take.
    const std::vector<int> zero(8, 0);
    // Row 0 would mirror source row 1, which a one-row image lacks, so it stays zero. Row 1
    // repeats the edge row and row 2 is the source row itself.
    const std::vector<int> want[5] = {zero, mirrored, mirrored, zero, zero};
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(std::vector<int>(out->data + y * 8, out->data + y * 8 + 8), want[y]) << "row " << y;

    auto column = makeImage(1, 4, {10, 20, 30, 40});
    std::unique_ptr<byteImage> col(column->makeBorder101(2));
    ASSERT_EQ(col->width, 5);
    ASSERT_EQ(col->height, 8);
    std::vector<int> centre, corner;
    for (int y = 0; y < 8; ++y) {
        centre.push_back(col->data[y * 5 + 2]);
        corner.push_back(col->data[y * 5 + 1]); // left border repeats the edge column
    }
    EXPECT_EQ(centre, mirrored);
    EXPECT_EQ(corner, mirrored);

    // A full 2-D case: every output pixel is the source pixel its row and column mirror to.
    std::vector<int> in(16);
    for (int i = 0; i < 16; ++i)
        in[size_t(i)] = i + 1;
    auto sq = makeImage(4, 4, in);
    std::unique_ptr<byteImage> b(sq->makeBorder101(2));
    // Source index for each output row or column. Output (0, 0) maps to row 1, column 1, which is
    // in[5] = 6.
    const int map[8] = {1, 0, 0, 1, 2, 3, 2, 1};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(b->data[y * 8 + x], in[size_t(map[y] * 4 + map[x])]) << x << ", " << y;

    // Even a zero border must give a separate object, since both pointers delete what they hold.
    std::unique_ptr<byteImage> same(sq->makeBorder101(0));
    EXPECT_EQ(pixels(*same), in);
}

TEST(ByteImage, ResizeCases)
{
    struct Case {
        const char* name;
        int w, h;
        std::vector<int> in;
        int tw, th;
        int outW, outH;
        std::vector<int> out;
    };
    const std::vector<int> noise = {3, 200, 17, 90, 255, 0, 41, 128, 77, 5, 250, 66};
    // The means are 10 / 4 = 2.5, which goes to the even 2, and 11 / 4 = 2.75, which goes to 3.
    // Upscaling 2 to 4 samples at 0, 0.5, 1 and 1.5, and the last one finds no right neighbour and
    // repeats 100.
    const Case cases[] = {
        {"same size", 4, 3, noise, 4, 3, 4, 3, noise},
        {"mean ties to even", 2, 2, {1, 2, 3, 4}, 1, 1, 1, 1, {2}},
        {"mean rounds up", 2, 2, {1, 2, 3, 5}, 1, 1, 1, 1, {3}},
        {"zero width", 2, 2, {9, 9, 9, 9}, 0, 5, 1, 5, {0, 0, 0, 0, 0}},
        {"upscale from the corner, edge repeated", 2, 1, {0, 100}, 4, 1, 4, 1, {0, 50, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto src = makeImage(c.w, c.h, c.in);
        std::unique_ptr<byteImage> out(src->resize(c.tw, c.th));
        ASSERT_EQ(out->width, c.outW);
        ASSERT_EQ(out->height, c.outH);
        EXPECT_EQ(pixels(*out), c.out);
        EXPECT_EQ(pixels(*src), c.in);
    }
}

TEST(ByteImage, MaximumFilterSpreadsOneBrightPixel)
{
    struct Case {
        int w, h, x, y;
    };
    // Centre, two corners, a single column, a single row and a single pixel, so that each
    // direction also runs without neighbours.
    const Case cases[] = {{5, 5, 2, 2}, {5, 5, 0, 0}, {5, 4, 4, 3}, {1, 5, 0, 2}, {5, 1, 2, 0}, {1, 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " at " << c.x << ", " << c.y);
        auto src = uniform(c.w, c.h, 7);
        src->data[c.y * c.w + c.x] = 200;
        std::unique_ptr<byteImage> out(src->maximumFilter1x1());
        ASSERT_EQ(out->width, c.w);
        ASSERT_EQ(out->height, c.h);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const bool near = std::abs(x - c.x) <= 1 && std::abs(y - c.y) <= 1;
                EXPECT_EQ(out->data[y * c.w + x], near ? 200 : 7) << "result " << x << ", " << y;
                // The filter also changes its source, which ends up holding the maximum along rows
                // alone. With the bright pixel at (2, 2), source row 2 reads 7 200 200 200 7, so a
                // caller must not expect the original pixels afterwards.
                const bool bar = y == c.y && std::abs(x - c.x) <= 1;
                EXPECT_EQ(src->data[y * c.w + x], bar ? 200 : 7) << "source " << x << ", " << y;
            }
    }
}
