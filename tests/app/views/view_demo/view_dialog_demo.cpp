#include "view_dialog_demo.h"

#include "app/dialogs/rectilinear_dialog.h"
#include "app/shell/pano_application.h"
#include "engine/document/global_config.h"
#include "engine/document/image_saving.h"
#include "engine/imaging/editing/pano_image.h"
#include "support/real_formats.h"

#include <QImage>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <string>

int runViewDialogDemo(int argc, char** argv)
{
    bool planet = false, result = false;
    std::string saveTo;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        planet = planet || a == "planet";
        result = result || a == "result";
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
    photo = photo.convertToFormat(QImage::Format_RGB32);
    auto image = std::make_unique<cbl::PanoImage>(photo.width(), photo.height(), cbl::tPixelType::pixRGBA8);
    // Alpha 0 is opaque in the panorama's pixels.
    for (int y = 0; y < photo.height(); ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(photo.constScanLine(y));
        uint32_t* to = image->row<uint32_t>(y);
        for (int x = 0; x < photo.width(); ++x)
            to[x] = from[x] & 0x00ffffffu;
    }
    RectilinearDialog dialog(nullptr);
    dialog.setPano(image.get(), 0.0, 360.0, -90.0, 90.0, true, true, nullptr, nullptr);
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
