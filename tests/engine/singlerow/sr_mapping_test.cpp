// The single-row mapping operations: re-warped images into level 0 of a section pyramid along
// the render mapping, and an overlap's blend mask into a mask level.
#include "engine/imaging/buffers/binary_image.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/render/blending/seam_contours.h"
#include "engine/singlerow/disk_blending_sr.h"
#include "engine/singlerow/panorama_recalc.h"
#include "tests/engine/singlerow/rewarp_fixture.h"
#include "tests/engine/singlerow/sr_image_dump.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

using cbl::_tmapping;
using cbl::BinaryImage;
using cbl::PanoImage;
using cbl::singlerow::_wpd_record;
using cbl::singlerow::DiskBlendingSR;
using cbl::singlerow::PanoramaRecalc;
using cbl::VXRenderer::BlenderOptions;
using cbl::VXRenderer::HeldRow;
using cbl::VXRenderer::StreamImage;

// The tests expect a written alpha to be an 8-bit value shifted left by 8, a multiple of 256;
// 12345 is none, so a written pixel cannot pass for an untouched one.
constexpr uint16_t kUntouched = 12345;

class Mapping : public vxtest::RewarpTest {
protected:
    // Runs also after a test left early by a failed ASSERT, so a pool started in mid-test is
    // stopped before the base fixture's teardown.
    void TearDown() override
    {
        cbl::ThreadPool::pool.stop();
        RewarpTest::TearDown();
    }
    // A pixRGBA15 level whose every pixel is (7, 7, 7, kUntouched).
    std::unique_ptr<StreamImage> untouched(int w, int h)
    {
        auto level = makeImage(w, h, cbl::tPixelType::pixRGBA15);
        for (int y = 0; y < h; ++y) {
            HeldRow row(level.get(), y, false);
            uint16_t* p = row.as<uint16_t>();
            for (int x = 0; x < w; ++x)
                p[4 * x] = p[4 * x + 1] = p[4 * x + 2] = 7, p[4 * x + 3] = kUntouched;
        }
        return level;
    }
    std::unique_ptr<StreamImage> untouchedMask(int w, int h)
    {
        auto level = makeImage(w, h, cbl::tPixelType::pixGray8);
        for (int y = 0; y < h; ++y) {
            HeldRow row(level.get(), y, false);
            std::memset(row.data(), 77, size_t(w));
        }
        return level;
    }
    // Copies all rows into one vector, four words a pixel, so that two levels compare with a
    // single ==.
    static std::vector<uint16_t> words(StreamImage* level)
    {
        std::vector<uint16_t> v;
        for (int y = 0; y < level->height; ++y) {
            HeldRow row(level, y, true);
            const uint16_t* p = row.as<const uint16_t>();
            v.insert(v.end(), p, p + 4 * level->width);
        }
        return v;
    }
    BlenderOptions blenderOptions;
};

// The output panorama point of pixel (x, y).
void panoramaPoint(const _tmapping& m, int x, int y, double& px, double& py)
{
    // Interpolates between the four corners: y moves along the left edge, x along a mix of the top
    // and bottom edges. In turnedMapping the corners are (60, -4), (160, 1), (57, 56) and (157,
    // 61), so pixel (50, 30) gives px = 60 - 1.5 + 50 = 108.5 and py = -4 + 30 + 2.5 = 28.5.
    // Doubles for w and h keep the divisions fractional.
    const double w = m.width, h = m.height;
    px = m.x0 + y * (m.x2 - m.x0) / h + x * ((h - y) * (m.x1 - m.x0) + y * (m.x3 - m.x2)) / (w * h);
    py = m.y0 + y * (m.y2 - m.y0) / h + x * ((h - y) * (m.y1 - m.y0) + y * (m.y3 - m.y2)) / (w * h);
}

// A crop turned by 3 degrees, 100 x 60 output pixels.
_tmapping turnedMapping()
{
    const double a = 3.0 * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    const double x0 = 60, y0 = -4;
    _tmapping m;
    m.width = 100;
    m.height = 60;
    m.x0 = int(x0), m.y0 = int(y0);
    m.x1 = int(std::lround(x0 + 100 * c)), m.y1 = int(std::lround(y0 + 100 * s));
    m.x2 = int(std::lround(x0 - 60 * s)), m.y2 = int(std::lround(y0 + 60 * c));
    // The fourth corner follows from the three rounded ones instead of being rounded itself, so
    // the crop stays an exact parallelogram and the step from pixel to pixel is the same
    // everywhere.
    m.x3 = m.x1 + m.x2 - m.x0, m.y3 = m.y1 + m.y2 - m.y0;
    return m;
}

TEST_F(Mapping, RowsSampleTheRewarpAtTheirPanoramaPointsAndOnlyTheFootprint)
{
    build(2, 0.5);
    PanoramaRecalc recalc(doc.get());
    _wpd_record* rec = recalc.init_rewarp(1, cbl::modeBilinear);
    ASSERT_NE(rec, nullptr);
    ASSERT_EQ(rec->image->positionX, 80);
    _tmapping m = turnedMapping();
    DiskBlendingSR blender(cbl::_tFOVSection{}, cbl::transCylindrical, m.width, m.height, false, blenderOptions);
    auto level = untouched(m.width, m.height);
    blender.map2pyramid(rec->image, level.get(), &m, nullptr, &recalc, nullptr);

    int written = 0, sampled = 0;
    for (int y = 0; y < m.height; ++y) {
        HeldRow row(level.get(), y, true);
        const uint16_t* p = row.as<const uint16_t>();
        for (int x = 0; x < m.width; ++x, p += 4) {
            double px, py;
            panoramaPoint(m, x, y, px, py);
            // rewarp_pixel counts columns from the image's own left edge, which lies at panorama
            // column 80. The packed result has the transparency in its top byte, 255 for an empty
            // sample.
            const uint32_t v = recalc.rewarp_pixel(px - 80, py);
            const int alpha = int(v >> 24);
            if (p[3] == kUntouched) {
                const double ix = px - 80;
                // A pixel may stay untouched only outside the image or where the sample is empty.
                // A point exactly on the right or bottom border still counts as inside.
                const bool outside = ix < 0 || py < 0 || ix > rec->width || py > rec->image->height;
                ASSERT_TRUE(outside || alpha == 255) << "an inside pixel the walk skipped at " << x << "," << y;
                continue;
            }
            ++written;
            ASSERT_EQ(p[3], alpha << 8) << x << "," << y;
            if (alpha == 255) {
                ASSERT_EQ(p[0], 7) << "an empty sample writes only the transparency";
                continue;
            }
            ++sampled;
            // Shifting by 7 takes an 8-bit channel to the 15-bit scale, where 128 is one 8-bit
            // step; that much difference from rewarp_pixel is accepted.
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(p[c], int((v >> (8 * c)) & 255) << 7, 128) << x << "," << y << " channel " << c;
        }
    }
    // Without a minimum count the loop would also pass on a level where hardly a pixel was
    // coloured.
    EXPECT_GT(sampled, 2000);
    if (std::getenv("VX_DUMP_DIR")) {
        PanoImage look(m.width, m.height, cbl::tPixelType::pixRGBA8);
        for (int y = 0; y < m.height; ++y) {
            HeldRow row(level.get(), y, true);
            const uint16_t* p = row.as<const uint16_t>();
            // Colours drop 7 bits and the transparency 8 to fit a byte. Untouched pixels become
            // 255, 255, 255, 0, which is opaque white.
            for (int x = 0; x < m.width; ++x)
                for (int c = 0; c < 4; ++c)
                    look.rows[y][4 * x + c] = uint8_t(p[4 * x + 3] == kUntouched ? 255 * (c < 3) : p[4 * x + c] >> (c < 3 ? 7 : 8));
        }
        vxtest::dumpImage(look, "sr_map2pyramid", false, 6);
        vxtest::dumpImage(*recalc.source, "sr_rewarp_source", false, 4);
    }
    EXPECT_LT(written, m.width * m.height) << "the part beyond the image is skipped";

    // One worker or many: the same level.
    const std::vector<uint16_t> serial = words(level.get());
    // The first result is already copied into serial, so this pass can be compared with it word
    // for word.
    cbl::ThreadPool::pool.start(4);
    auto parallel = untouched(m.width, m.height);
    blender.map2pyramid(rec->image, parallel.get(), &m, nullptr, &recalc, nullptr);
    EXPECT_EQ(words(parallel.get()), serial);
    recalc.exit_rewarp(rec);
}

TEST_F(Mapping, EmptySixteenBitSampleWritesOnlyTheTransparency)
{
    build(1, 1.0);
    options.panoConfig.noWarp = true;
    PanoramaRecalc recalc(doc.get());
    // Source and record are set by hand here, not by init_rewarp, so the walk reads 16-bit words
    // whose values are known.
    recalc.source = new PanoImage(8, 4, cbl::tPixelType::pixRGBA16);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            uint16_t* p = reinterpret_cast<uint16_t*>(recalc.source->rows[y]) + 4 * x;
            p[0] = 1000, p[1] = 2000, p[2] = 3000;
            // 65280 is 255 << 8, an empty pixel; only column 3 has it.
            p[3] = x == 3 ? 65280 : 0;
        }
    recalc.record = new _wpd_record{work(0), doc.get(), 8, 4, nullptr, recalc.source, 0, 8, &recalc};
    std::vector<uint16_t> table(65536);
    // Adds 2 to show that the lookup took place, and stops at 65535 so that the top entries do not
    // wrap round to 0.
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = uint16_t(std::min<size_t>(i + 2, 65535));
    _tmapping m;
    m.width = 8, m.height = 4;
    // The corners span the source's own 8 x 4 rectangle, so output pixel (x, y) samples point (x,
    // y).
    m.x1 = 8, m.x2 = 0, m.y2 = 4, m.x3 = 8, m.y3 = 4;
    DiskBlendingSR blender(cbl::_tFOVSection{}, cbl::transCylindrical, 8, 4, false, blenderOptions);
    auto level = untouched(8, 4);
    blender.map2pyramid(work(0), level.get(), &m, table.data(), &recalc, nullptr);
    HeldRow row(level.get(), 1, true);
    const uint16_t* p = row.as<const uint16_t>();
    EXPECT_EQ(p[4 * 3 + 0], 7);
    EXPECT_EQ(p[4 * 3 + 3], 65280);
    // 1000 becomes 1002 through the table and 501 after the halving to 15 bits.
    EXPECT_EQ(p[4 * 2 + 0], 1002 >> 1);
    EXPECT_EQ(p[4 * 2 + 2], 3002 >> 1);
    // The table would turn 0 into 2, so a plain 0 shows that the transparency does not go through
    // it.
    EXPECT_EQ(p[4 * 2 + 3], 0);
}

TEST_F(Mapping, BlendMaskIntoTheMaskLevel)
{
    build(2, 1.0, 60, 30, 20); // image 1 starts at 40; the overlap is columns 40 .. 59
    cbl::singlerow::Overlap* o = doc->overlaps[0];
    // The overlap begins at column 40, so a zone start of 5 puts the 10-column mask on columns 45
    // .. 54.
    o->blendZoneStart = 5;
    o->blendMask = new BinaryImage(10, 30);
    // The set part is 4 columns wide in rows 0 .. 9, 5 in rows 10 .. 19 and 6 in rows 20 .. 29, so
    // a mask read from the wrong row band shows up.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 4 + y / 10; ++x)
            o->blendMask->setBit(x, y);
    _tmapping m;
    m.width = 70, m.height = 30;
    m.x1 = 70, m.x2 = 0, m.y2 = 30, m.x3 = 70, m.y3 = 30;
    for (const bool invert : {false, true}) {
        SCOPED_TRACE(invert ? "invert" : "plain");
        auto mask = untouchedMask(70, 30);
        DiskBlendingSR::mapBinary2Alpha(o, mask.get(), &m, invert, 1.0);
        // XOR with 255 turns a byte v into 255 - v, so one set of expectations serves both passes.
        const int flip = invert ? 255 : 0;
        for (int y = 0; y < 30; ++y) {
            HeldRow row(mask.get(), y, true);
            const uint8_t* v = row.data();
            for (int x = 0; x < 70; ++x) {
                int expected = 77; // not reached
                // Full weight left of the mask, the mask itself, then zero weight. The written
                // columns 39 .. 61 reach a little beyond the overlap's 40 .. 59 on both sides.
                if (x >= 39 && x < 45)
                    expected = 255 ^ flip;
                else if (x >= 45 && x < 55)
                    expected = o->blendMask->getPixelD(double(x - 45), double(y)) ^ flip;
                else if (x >= 55 && x <= 61)
                    expected = 0 ^ flip;
                ASSERT_EQ(v[x], expected) << x << "," << y;
            }
        }
    }
    delete o->blendMask;
    // The pointer must be cleared after the delete, since the next call looks at it to find out
    // whether there is a mask.
    o->blendMask = nullptr;
    auto mask = untouchedMask(70, 30);
    DiskBlendingSR::mapBinary2Alpha(o, mask.get(), &m, false, 1.0); // no mask: nothing
    HeldRow row(mask.get(), 0, true);
    // Column 50 lay inside the mask zone above, so an unchanged 77 there means that nothing was
    // written.
    EXPECT_EQ(row.data()[50], 77);
}

} // namespace
