/*
 * Converts BGRA rows to a QImage and saves it as a PNG in a folder beside the build's binary
 * folder.
 */
#include "support/test_output.h"
#include "engine/imaging/buffers/image_data.h"
#include <QDir>
#include <QImage>

namespace vxtest {

std::string testOutputDir()
{
    const QString dir = QDir::cleanPath(QString(VX_BIN_DIR) + "/../test-output");
    QDir().mkpath(dir);
    return dir.toStdString();
}

bool writeTestPng(const cbl::tbaseImageData& image, const std::string& name, int maxWidth)
{
    QImage out(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* p = image.rows[y];
        QRgb* q = reinterpret_cast<QRgb*>(out.scanLine(y));
        // QImage expects opacity, the source holds transparency: a fourth byte of 0 becomes alpha
        // 255.
        for (int x = 0; x < image.width; ++x, p += 4)
            q[x] = qRgba(p[2], p[1], p[0], 255 - p[3]);
    }
    // Pictures are never enlarged, and a maxWidth of 0 keeps the full size.
    if (maxWidth > 0 && out.width() > maxWidth)
        out = out.scaledToWidth(maxWidth, Qt::SmoothTransformation);
    return out.save(QString::fromStdString(testOutputDir() + "/" + name), "PNG");
}

} // namespace vxtest
