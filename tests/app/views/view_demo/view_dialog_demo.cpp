/*
 * Opens the rectilinear view dialog, or the viewer export's start-view chooser, on a sample
 * panorama built in memory. The option words are read first, then the application and global
 * settings are set up, and the JPEG is copied into a PanoImage that either branch borrows by raw
 * pointer. The chooser branch prints its outcome and returns; the dialog branch queues its
 * scripted steps before it enters the event loop.
 */
#include "view_dialog_demo.h"

#include "app/dialogs/rectilinear_dialog.h"
#include "app/shell/commands/pano_export.h"
#include "app/shell/pano_application.h"
#include "common/viewer_export_record.h"
#include "engine/document/global_config.h"
#include "engine/document/image_saving.h"
#include "engine/imaging/editing/pano_image.h"
#include "support/real_formats.h"

#include <QImage>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

int runViewDialogDemo(int argc, char** argv)
{
    bool planet = false, result = false, viewer = false;
    std::string saveTo;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        planet = planet || a == "planet";
        result = result || a == "result";
        viewer = viewer || a == "viewer";
        // The file name is consumed together with its option, so a file called "viewer" does not
        // switch the mode. A final "save" with nothing after it is ignored.
        if (a == "save" && i + 1 < argc)
            saveTo = argv[++i], result = true;
    }
    PanoApplication app(argc, argv);
    Q_INIT_RESOURCE(vexora);
    cbl::globalConfig.setDefaults();
    cbl::globalConfig.stitch.checkConstraints = 1;
    QImage photo(QStringLiteral(VX_TEST_DATA "/equirect/examplepano.jpg"));
    if (photo.isNull())
        return 2;
    // RGB32 has four bytes per pixel, so a scan line can be read as 32-bit words. Its top byte is
    // 0xff, which the loop below masks off: 0xff204060 becomes 0x00204060.
    photo = photo.convertToFormat(QImage::Format_RGB32);
    // Declared before the dialog, so it is destroyed after the dialog that holds its raw pointer.
    auto image = std::make_unique<cbl::PanoImage>(photo.width(), photo.height(), cbl::tPixelType::pixRGBA8);
    // Alpha 0 is opaque in the panorama's pixels.
    for (int y = 0; y < photo.height(); ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(photo.constScanLine(y));
        uint32_t* to = image->row<uint32_t>(y);
        for (int x = 0; x < photo.width(); ++x)
            to[x] = from[x] & 0x00ffffffu;
    }
    if (viewer) {
        // The viewer export's start-view chooser for a 1200 x 600 viewer page.
        cbl::_VXAQTVRRecord record{};
        record.image = image.get();
        record.panMax = 360.0;
        record.tiltMin = -90.0;
        record.tiltMax = 90.0;
        record.spherical = record.full360 = 1;
        // Start values, passed by address so that the printout shows what the chooser left in
        // them.
        double pan = 90.0, tilt = 10.0, hfov = 70.0;
        const int chosen = fovPreview(&record, &pan, &tilt, &hfov, 1200, 600, 30.0, 120.0, nullptr);
        std::printf("chosen %d: pan %.2f tilt %.2f hfov %.2f\n", chosen, pan, tilt, hfov);
        return 0;
    }
    RectilinearDialog dialog(nullptr);
    dialog.setPano(image.get(), 0.0, 360.0, -90.0, 90.0, true, true, nullptr, nullptr);
    // exec() blocks below, so the steps are queued first and run from its event loop. The locals
    // captured by reference are still alive then.
    QTimer::singleShot(0, &dialog, [&] {
        if (planet)
            dialog.projectionWidget->setCurrentWidget(dialog.littlePlanetTab);
        if (!result)
            return;
        RectilinearDialog::projectionSettings.width = 1600;
        RectilinearDialog::projectionSettings.height = 1000;
        dialog.testConstraints();
        dialog.renderPreview();
        dialog.on_renderButton_clicked();
        if (!saveTo.empty() && dialog.resultImage) {
            ImageSaving saving;
            const std::wstring path(saveTo.begin(), saveTo.end());
            saving.save(*vxtest::realFormats(), dialog.resultImage, nullptr, path, vxtest::realFormats()->jpegId,
                        nullptr, nullptr, 0);
        }
    });
    return dialog.exec();
}
