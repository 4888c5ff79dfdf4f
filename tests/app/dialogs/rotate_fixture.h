#pragma once
// What the rotate dialog tests share: source images made in the test or read from the shared
// photographs, and one rendering pass of the rotate preview at a chosen angle.
#include "app/dialogs/rotate_dialog.h"
#include "app/dialogs/rotate_preview.h"
#include "common/widgets/callback_preview.h"
#include "engine/imaging/editing/pano_image.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QVector>

#include <cmath>
#include <cstring>
#include <memory>

namespace vxtest {

// An 8-bit image whose every pixel is colour (0xAARRGGBB, alpha 0 = opaque).
inline std::unique_ptr<cbl::PanoImage> filledImage(int width, int height, uint32_t colour)
{
    auto image = std::make_unique<cbl::PanoImage>(width, height, cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = image->row<uint32_t>(y);
        std::fill(row, row + width, colour);
    }
    return image;
}

// The picture as an opaque 8-bit image (alpha 0).
inline std::unique_ptr<cbl::PanoImage> imageFromPicture(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    auto image = std::make_unique<cbl::PanoImage>(rgb.width(), rgb.height(), cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
        uint32_t* to = image->row<uint32_t>(y);
        for (int x = 0; x < rgb.width(); ++x)
            to[x] = from[x] & 0x00ffffffu;
    }
    return image;
}

// Records the events at or above QEvent::User that reach a watched object.
class EventTypes : public QObject {
public:
    QVector<int> types;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() >= QEvent::User)
            types << int(e->type());
        return false;
    }
};

constexpr uint32_t kWindow = 0xff111111u;
constexpr uint32_t kShadow = 0xff222222u;
constexpr uint32_t kLight = 0xff333333u;

struct RotatePass {
    QImage image;          // the preview's rows as rendered (alpha bytes as the renderer left them)
    RotatePreviewValues values; // with the pass's geometry
    QVector<int> events;   // posted to the dialog
    bool cropEnabled = false;
};

// One whole pass of a hidden dialog's preview of width x height showing source turned by degrees.
inline RotatePass renderRotatePreview(cbl::PanoImage* source, int width, int height, double degrees, bool crop,
                                      bool raster, cbl::ColorManagement* colorManagement = nullptr)
{
    RotateDialog dialog;
    EventTypes events;
    dialog.installEventFilter(&events);
    CallbackPreview* preview = dialog.previewWidget;
    preview->resize(width, height);
    {
        std::lock_guard<std::mutex> lock(RotPrevValsLock);
        RotPrevVals.angle = degrees / 180 * 3.141592653589793;
        RotPrevVals.source = source;
        RotPrevVals.displayTransform = colorManagement;
        RotPrevVals.windowColor = kWindow;
        RotPrevVals.shadowColor = kShadow;
        RotPrevVals.lightColor = kLight;
        RotPrevVals.showCrop = crop;
        RotPrevVals.showRaster = raster;
        RotPrevVals.cropEnabled = true;
        RotPrevVals.cropBoxWidget = dialog.cropBox;
    }
    QSignalSpy rendered(preview, &CallbackPreview::rendered);
    preview->Start();
    EXPECT_TRUE(rendered.count() > 0 || rendered.wait(60000));
    preview->Stop();
    QCoreApplication::sendPostedEvents(&dialog);
    RotatePass pass;
    pass.image = preview->image.copy();
    {
        std::lock_guard<std::mutex> lock(RotPrevValsLock);
        pass.values = RotPrevVals;
    }
    pass.events = events.types;
    pass.cropEnabled = dialog.cropBox->isEnabled();
    return pass;
}

inline uint32_t rawPixel(const QImage& image, int x, int y)
{
    return reinterpret_cast<const uint32_t*>(image.constScanLine(y))[x];
}

} // namespace vxtest
