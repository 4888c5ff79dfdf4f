/*
 * Builds test images in memory: filledImage paints one raster, posedImage makes three of them and
 * adds a camera, and pointers lends out a list of the results while the caller's list keeps
 * ownership.
 */
#include "support/posed_images.h"

namespace vxtest {

std::unique_ptr<cbl::PanoImage> filledImage(int width, int height, const PixelFill& fill)
{
    auto image = std::make_unique<cbl::PanoImage>(width, height, cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = image->rows[y];
        for (int x = 0; x < width; ++x) {
            uint8_t* p = row + 4 * x;
            if (fill) {
                fill(x, y, p);
            } else {
                // The fourth byte counts transparency, so 0 is opaque.
                p[0] = p[1] = p[2] = 128;
                p[3] = 0;
            }
        }
    }
    return image;
}

std::unique_ptr<cbl::InputImage> posedImage(int width, int height, const Pose& pose,
                                            const PixelFill& fill, int thumbWidth,
                                            int thumbHeight)
{
    auto image = std::make_unique<cbl::InputImage>();
    // release() hands each raster to the InputImage as a raw pointer. Every version is painted
    // separately, so they share no pixels.
    image->fullImage = filledImage(width, height, fill).release();
    image->workImage = filledImage(width, height, fill).release();
    // Each size falls back on its own: 400 x 200 with only thumbWidth 100 gives 100 x 200, and
    // fill then sees x from 0 to 99.
    image->thumbImage = filledImage(thumbWidth > 0 ? thumbWidth : width,
                                    thumbHeight > 0 ? thumbHeight : height, fill)
                            .release();
    image->projection.yaw = pose.yaw;
    image->projection.pitch = pose.pitch;
    image->projection.roll = pose.roll;
    image->projection.hFov = pose.fov;
    image->projection.type = cbl::transRectilinear;
    return image;
}

std::vector<cbl::InputImage*> pointers(const std::vector<std::unique_ptr<cbl::InputImage>>& v)
{
    std::vector<cbl::InputImage*> out;
    for (const auto& p : v)
        out.push_back(p.get());
    return out;
}

} // namespace vxtest
