/*
 * Gives tests a fixture that makes 16-bit four-channel images from a function of x and y, then
 * reads them back as single pixels or as one flat byte vector for whole-image comparison. Rows are
 * reached through a HeldRow that lives for one row only, with false passed where the row is
 * written and true where it is just read.
 */
#pragma once
// Small pixRGBA15 levels for the disk pyramid blender's tests, made and read as flat arrays.
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/render/blending/disk_blending.h"
#include "engine/render/blending/seam_contours.h"
#include "tests/support/stream_test_env.h"

#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace vxtest {

using cbl::VXRenderer::DiskBlending;
using cbl::VXRenderer::HeldRow;
using Px = std::array<int, 4>; // blue, green, red, alpha as stored (alpha unsigned)

// An alpha of 65535 marks an empty pixel. It compares equal to what at() returns because alpha is
// read back unsigned; read as signed it would be -1.
constexpr int kEmpty = 0xFFFF;

class DiskTest : public StreamImageTest {
protected:
    void TearDown() override
    {
        cbl::ThreadPool::pool.stop();
        StreamImageTest::TearDown();
    }
    static std::unique_ptr<StreamImage> level(int w, int h, const std::function<Px(int, int)>& pixel)
    {
        auto image = makeImage(w, h, tPixelType::pixRGBA15);
        write(image.get(), pixel);
        return image;
    }
    static void write(StreamImage* image, const std::function<Px(int, int)>& pixel)
    {
        for (int y = 0; y < image->height; ++y) {
            HeldRow row(image, y, false);
            int16_t* p = row.as<int16_t>();
            for (int x = 0; x < image->width; ++x) {
                const Px v = pixel(x, y);
                // Going through uint16_t keeps the low 16 bits, so 65535 and -1 store the same
                // pattern; at() then gives -1 for a colour and 65535 for alpha.
                for (int c = 0; c < 4; ++c)
                    p[4 * x + c] = int16_t(uint16_t(v[size_t(c)]));
            }
        }
    }
    // Colours signed, alpha unsigned.
    static Px at(StreamImage* image, int x, int y)
    {
        HeldRow row(image, y, true);
        const int16_t* p = row.as<const int16_t>() + 4 * x;
        return {p[0], p[1], p[2], int(uint16_t(p[3]))};
    }
    static std::vector<uint8_t> bytes(StreamImage* image)
    {
        std::vector<uint8_t> all;
        // Counts pixel bytes only, so padding after a row cannot make two equal pictures differ.
        const size_t n = size_t(image->width) * size_t(image->bytesPerPixel);
        for (int y = 0; y < image->height; ++y) {
            HeldRow row(image, y, true);
            all.insert(all.end(), row.data(), row.data() + n);
        }
        return all;
    }
};

} // namespace vxtest
