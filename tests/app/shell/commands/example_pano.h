#pragma once
// The example panorama as a render leaves it: 8-bit BGRA with the render's opaque alpha 0.
#include "engine/imaging/editing/pano_image.h"
#include "tests/support/test_data.h"

#include <QImage>

#include <cstring>
#include <memory>

namespace vxtest {

// Null when the photograph cannot be read.
inline std::unique_ptr<cbl::PanoImage> examplePanoImage()
{
    QImage photo(QString::fromStdString(dataDir() + "/equirect/examplepano.jpg"));
    if (photo.isNull())
        return nullptr;
    photo = photo.convertToFormat(QImage::Format_RGB32); // B, G, R in memory
    auto image = std::make_unique<cbl::PanoImage>(photo.width(), photo.height(), cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < photo.height(); ++y) {
        uint8_t* row = image->row<uint8_t>(y);
        std::memcpy(row, photo.constScanLine(y), size_t(photo.width()) * 4);
        for (int x = 0; x < photo.width(); ++x)
            row[4 * x + 3] = 0;
    }
    return image;
}

} // namespace vxtest
