/*
 * Turns per-pixel functions and byte grids into StreamImages and copies finished images back into
 * plain vectors, so a seam test can state its input as lambdas and compare results by value.
 * Pixels are reached one row at a time through a HeldRow, whose last argument is false where a row
 * is filled and true where it is read. The helpers keep no state, and those that create an image
 * hand its ownership to the caller.
 */
#pragma once
// Small seam-level images made in the tests: coverage from predicates, masks as byte grids.
#include "engine/render/blending/nft.h"
#include "tests/support/stream_test_env.h"

#include <QImage>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace vxtest {

using cbl::VXRenderer::HeldRow;

using Grid = std::vector<std::vector<uint8_t>>;

// The helpers are public and static so that code outside a test body, such as a scene struct, can
// build images without a fixture object. makeImage is made public for the same reason.
class SeamTest : public StreamImageTest {
public:
    using StreamImageTest::makeImage;
    // 16-bit RGBA: covered where cover(x, y), colour from colour(x, y, channel).
    static std::unique_ptr<StreamImage> rgba16(int w, int h, const std::function<bool(int, int)>& cover,
                                               const std::function<int(int, int, int)>& colour = {})
    {
        auto image = makeImage(w, h, tPixelType::pixRGBA16);
        for (int y = 0; y < h; ++y) {
            HeldRow row(image.get(), y, false);
            uint16_t* p = row.as<uint16_t>();
            for (int x = 0; x < w; ++x) {
                for (int c = 0; c < 3; ++c)
                    p[x * 4 + c] = uint16_t(colour ? colour(x, y, c) : 1000);
                // Alpha runs backwards here: 0 marks a covered pixel and 0xFF00 an empty one.
                p[x * 4 + 3] = cover(x, y) ? 0 : 0xFF00;
            }
        }
        return image;
    }
    static std::unique_ptr<StreamImage> gray(const Grid& g)
    {
        // The width comes from the first row, so the grid needs at least one row and none may be
        // shorter than the first.
        const int h = int(g.size()), w = int(g[0].size());
        auto image = makeImage(w, h, tPixelType::pixGray8);
        for (int y = 0; y < h; ++y) {
            HeldRow row(image.get(), y, false);
            std::memcpy(row.data(), g[size_t(y)].data(), size_t(w));
        }
        return image;
    }
    // Values are cut to their low eight bits: 256 becomes 0.
    static std::unique_ptr<StreamImage> gray(int w, int h, const std::function<int(int, int)>& value)
    {
        Grid g(size_t(h), std::vector<uint8_t>(size_t(w), 0));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                g[size_t(y)][size_t(x)] = uint8_t(value(x, y));
        return gray(g);
    }
    // Copies one byte per pixel, so it suits 8-bit gray images.
    static Grid read(StreamImage* image)
    {
        Grid g(size_t(image->height), std::vector<uint8_t>(size_t(image->width), 0));
        for (int y = 0; y < image->height; ++y) {
            HeldRow row(image, y, true);
            std::memcpy(g[size_t(y)].data(), row.data(), size_t(image->width));
        }
        return g;
    }
    // The result is row by row without gaps: pixel (x, y) is at y * width + x.
    static std::vector<float> readFloats(StreamImage* image)
    {
        std::vector<float> v;
        for (int y = 0; y < image->height; ++y) {
            HeldRow row(image, y, true);
            v.insert(v.end(), row.as<float>(), row.as<float>() + image->width);
        }
        return v;
    }
    // Writes an 8-bit image as PNG for a look by eye (VX_SEAM_PNG_DIR set).
    static void savePng(const Grid& g, const std::string& name)
    {
        const char* dir = std::getenv("VX_SEAM_PNG_DIR");
        if (!dir)
            return;
        QImage out(int(g[0].size()), int(g.size()), QImage::Format_Grayscale8);
        // QImage pads each line to a multiple of four bytes, a width of 10 taking 12, so the rows
        // are copied singly.
        for (int y = 0; y < out.height(); ++y)
            std::memcpy(out.scanLine(y), g[size_t(y)].data(), g[0].size());
        out.save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
    }
};

} // namespace vxtest
