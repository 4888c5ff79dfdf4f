// The synthetic row's frames loaded as engine pictures, shared by the single-row tests.
#pragma once

#include "engine/imaging/editing/pano_image.h"
#include "tests/support/test_data.h"

#include <QImage>
#include <QString>

#include <cstdio>
#include <cstring>
#include <string>

namespace vxtest {

// The focal length the synthetic row was made with: 60 degrees across 36 mm.
constexpr double kTrueFocal = 31.18;

// A picture of the shared data as opaque RGBA, scaled to width when it is given; null when missing.
inline cbl::PanoImage* loadPicture(const std::string& relative, int width = 0)
{
    QImage q(QString::fromStdString(dataDir() + relative));
    if (q.isNull())
        return nullptr;
    if (width > 0)
        q = q.scaledToWidth(width, Qt::SmoothTransformation);
    q = q.convertToFormat(QImage::Format_ARGB32);
    auto* image = new cbl::PanoImage(q.width(), q.height(), cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < q.height(); ++y) {
        std::memcpy(image->rows[y], q.constScanLine(y), size_t(q.width()) * 4);
        for (int x = 0; x < q.width(); ++x)
            image->rows[y][4 * x + 3] = 0; // opaque
    }
    return image;
}

// Frame index of the synthetic row.
inline cbl::PanoImage* loadView(int index, int width = 0)
{
    char name[64];
    std::snprintf(name, sizeof name, "/synthetic/row/view%02d.jpg", index);
    return loadPicture(name, width);
}

} // namespace vxtest
