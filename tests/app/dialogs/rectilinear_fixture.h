#pragma once
// What the view dialog tests share: the example panorama (a synthetic one when the data are
// missing) and a 60 x 40 degree cylindrical crop of it, the dialog's run-wide state put back
// before each test, and a dialog given one of the panoramas.
#include "app/dialogs/rectilinear_dialog.h"
#include "app/shell/docwindow/paint_canvas.h"
#include "engine/document/global_config.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/render/panorama_transform.h"
#include "support/test_data.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace vxtest {

struct ViewPano {
    cbl::PanoImage* image;
    double maxPan, minTilt, maxTilt;
    bool spherical, wrap;
};

inline std::unique_ptr<cbl::PanoImage> panoFromPicture(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    auto image = std::make_unique<cbl::PanoImage>(rgb.width(), rgb.height(), cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
        auto* to = image->row<uint32_t>(y);
        for (int x = 0; x < rgb.width(); ++x)
            to[x] = from[x] & 0x00ffffffu;
    }
    return image;
}

// 360 x 180 degrees: examplepano, or a 1024 x 512 checker over a gradient.
inline ViewPano fullPano()
{
    static std::unique_ptr<cbl::PanoImage> image = [] {
        QImage picture(QString::fromStdString(dataDir() + "/equirect/examplepano.jpg"));
        if (picture.isNull()) {
            picture = QImage(1024, 512, QImage::Format_RGB32);
            for (int y = 0; y < 512; ++y)
                for (int x = 0; x < 1024; ++x)
                    picture.setPixel(x, y, ((x / 32 + y / 32) % 2) ? qRgb(x / 4, 200, y / 2) : qRgb(30, x / 8, 90));
        }
        return panoFromPicture(picture);
    }();
    return {image.get(), 360.0, -90.0, 90.0, true, true};
}

// 60 degrees across, 20 up and down, cylindrical: the middle of the full panorama.
inline ViewPano cropPano()
{
    static std::unique_ptr<cbl::PanoImage> image = [] {
        cbl::PanoImage* full = fullPano().image;
        const int w = full->width / 6;
        const double f = w / (60.0 * cbl::kDegToRad);
        const int h = int(2.0 * f * std::tan(20.0 * cbl::kDegToRad) + 0.5);
        auto crop = std::make_unique<cbl::PanoImage>(w, h, cbl::tPixelType::pixRGBA8);
        const int x0 = (full->width - w) / 2, y0 = (full->height - h) / 2;
        for (int y = 0; y < h; ++y)
            std::copy(full->row<uint32_t>(y0 + y) + x0, full->row<uint32_t>(y0 + y) + x0 + w, crop->row<uint32_t>(y));
        return crop;
    }();
    return {image.get(), 60.0, -20.0, 20.0, false, false};
}

// The run-wide view, the four remembered views, the three stitch fields and the seams (the
// save dialog's is the saving tests' own).
inline void resetViewState()
{
    RectilinearDialog::projectionSettings = cbl::ProjectionSettings();
    for (cbl::ProjectionSettings& r : cbl::globalConfig.projectionLastUsed)
        r = cbl::ProjectionSettings();
    cbl::globalConfig.stitch.projectionInterpolation = 1;
    cbl::globalConfig.stitch.checkConstraints = 1;
    cbl::globalConfig.stitch.convergingVerticals = 0;
    RectilinearDialog::clock = nullptr;
    RectilinearDialog::pointerPosition = nullptr;
    RectilinearDialog::mouseButtons = nullptr;
    RectilinearDialog::renderView = nullptr;
    RectilinearDialog::printersAvailable = nullptr;
}

inline void givePano(RectilinearDialog& dialog, const ViewPano& p, cbl::PanoramaBase* document = nullptr)
{
    dialog.setPano(p.image, 0.0, p.maxPan, p.minTilt, p.maxTilt, p.spherical, p.wrap, nullptr, document);
}

inline void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

inline void sendWheel(QWidget* target, QPoint at, int delta)
{
    QWheelEvent event(QPointF(at), QPointF(target->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

// Standard deviation of the grey levels in the rectangle.
inline double greyDeviation(const QImage& image, const QRect& r)
{
    double sum = 0, sum2 = 0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const double g = qGray(image.pixel(x, y));
            sum += g;
            sum2 += g * g;
            ++n;
        }
    if (n == 0)
        return 0;
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, sum2 / n - mean * mean));
}

// A hidden dialog with a panorama and a preview canvas of the given size.
struct ViewDialog {
    std::unique_ptr<RectilinearDialog> dialog;

    explicit ViewDialog(const ViewPano& p, QSize canvas = QSize(402, 302), cbl::PanoramaBase* document = nullptr)
    {
        resetViewState();
        dialog = std::make_unique<RectilinearDialog>(nullptr);
        dialog->preview->resize(canvas);
        givePano(*dialog, p, document);
    }
    RectilinearDialog* operator->() { return dialog.get(); }
    cbl::ProjectionSettings& settings() { return RectilinearDialog::projectionSettings; }
};

} // namespace vxtest
