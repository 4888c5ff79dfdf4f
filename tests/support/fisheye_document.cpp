/*
 * Builds synthetic fisheye photos and wraps them as input images and whole projects.
 * fisheyeInput() draws the picture twice, at full and at half size, and fisheyeDocument() adds
 * such inputs to a new project.
 */
#include "support/fisheye_document.h"

#include "engine/document/input_image.h"
#include "engine/imaging/editing/pano_image.h"

#include <algorithm>
#include <cmath>

namespace vxtest {

cbl::PanoImage* fisheyePicture(int w, int h, double radius)
{
    auto* image = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < h; ++y) {
        uint8_t* p = image->rows[y];
        for (int x = 0; x < w; ++x, p += 4) {
            // Measured from pixel centres, hence the 0.5, so the circle lies symmetrically in the
            // picture.
            const bool inside = std::hypot(x + 0.5 - w * 0.5, y + 0.5 - h * 0.5) <= radius;
            // Both axes divide by w, which keeps the checks square: 50 pixels at w = 800. Levels
            // alternate between 130 and 200.
            const uint8_t level = inside ? uint8_t(130 + 70 * (((x * 16 / w) + (y * 16 / w)) % 2)) : 0;
            p[0] = level, p[1] = uint8_t(level * 3 / 4), p[2] = uint8_t(level / 2), p[3] = 0;
        }
    }
    return image;
}

cbl::InputImage* fisheyeInput(int w, int h, double radius, const std::wstring& name)
{
    auto* image = new cbl::InputImage();
    image->fullImage = fisheyePicture(w, h, radius);
    image->fullImage->fileInfo.fileName = name;
    // The radius shrinks with the size, so the circle covers the same part of the preview.
    image->workImage = fisheyePicture(std::max(1, w / 2), std::max(1, h / 2), radius / 2);
    image->workImage->fileInfo.fileName = name;
    cbl::InputImage::take(image);
    return image;
}

std::unique_ptr<cbl::PanoramaProject> fisheyeDocument(int fisheyes, bool withOther)
{
    auto project = std::make_unique<cbl::PanoramaProject>(L"crop", 1, 2);
    for (int i = 0; i < fisheyes; ++i)
        project->document->images.push_back(
            fisheyeInput(800, 600, 280.0, L"/photos/fish_" + std::to_wstring(i + 1) + L".jpg"));
    // The 640 x 480 corners are 400 from the centre, so a radius of 1000 leaves no black.
    if (withOther)
        project->document->images.push_back(fisheyeInput(640, 480, 1000.0, L"/photos/wide.jpg"));
    return project;
}

} // namespace vxtest
