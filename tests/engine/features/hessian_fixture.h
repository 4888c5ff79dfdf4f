#pragma once
// Grey detection images as the detection driver makes them: a photo scaled with
// PanoImage::scale, then tobyteImage(false). Shared by the tests and bench_hessian.
#include "engine/features/byte_image.h"
#include "engine/imaging/editing/pano_image.h"

#include <QImage>
#include <QString>

#include <memory>
#include <string>

namespace vxtest {

// Null when the file cannot be read; w = 0 keeps the photo's size.
inline std::unique_ptr<cbl::VXDetection::byteImage> greyForDetection(const std::string& path, int w = 0, int h = 0)
{
    QImage q(QString::fromStdString(path));
    if (q.isNull())
        return nullptr;
    q = q.convertToFormat(QImage::Format_ARGB32);
    cbl::PanoImage src(q.width(), q.height(), cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < q.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(q.constScanLine(y));
        cbl::pixRGBA8* out = src.row<cbl::pixRGBA8>(y);
        for (int x = 0; x < q.width(); ++x)
            out[x] = cbl::pixRGBA8{{uint8_t(qBlue(in[x])), uint8_t(qGreen(in[x])), uint8_t(qRed(in[x])), 0}}; // alpha 0: opaque
    }
    if (w <= 0 || (w == q.width() && h == q.height()))
        return std::unique_ptr<cbl::VXDetection::byteImage>(src.tobyteImage(false));
    std::unique_ptr<cbl::PanoImage> scaled(src.scale(w, h, false, nullptr, static_cast<cbl::tPixelType>(0)));
    return std::unique_ptr<cbl::VXDetection::byteImage>(scaled->tobyteImage(false));
}

// The image turned so that (x, y) goes to (H - 1 - y, x).
inline std::unique_ptr<cbl::VXDetection::byteImage> turned(const cbl::VXDetection::byteImage& in)
{
    const int W = in.width, H = in.height;
    auto out = std::make_unique<cbl::VXDetection::byteImage>(H, W);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            out->data[size_t(x) * size_t(H) + size_t(H - 1 - y)] = in.data[size_t(y) * size_t(W) + size_t(x)];
    return out;
}

} // namespace vxtest
