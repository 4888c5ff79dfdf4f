/*
 * Runs the mask dialog and the two lens dialogs on small projects built in memory, without the
 * main window. Both entry points create the application, reset the configuration, fill a project
 * through weirInput and return the dialog's result. The mask demo also paints a stroke by sending
 * mouse events once the dialog is open. The lens demo reads plain words from the command line:
 * "dark" changes the palette, "database" opens the lens database instead of the parameters, and
 * "open" ticks two boxes of the parameters dialog.
 */
#include "editing_dialogs_demo.h"

#include "app/dialogs/lens_database_dialog.h"
#include "app/dialogs/lens_parameters_dialog.h"
#include "app/dialogs/mask_dialog.h"
#include "app/shell/docwindow/scroll_canvas_widget.h"
#include "app/shell/pano_application.h"
#include "app/shell/startup.h"
#include "engine/document/global_config.h"
#include "engine/document/input_image.h"
#include "engine/document/panorama_project.h"
#include "engine/geometry/exposure_correction.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/editing/pano_image.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>

#include <memory>
#include <string>

namespace {

bool hasArgument(int argc, char** argv, const char* name)
{
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == name)
            return true;
    return false;
}

// Returns a new image that the caller owns. Pixels are stored as blue, green, red and 0, so the
// colour (90, 120, 150) becomes the bytes 150, 120, 90, 0.
cbl::PanoImage* picture(const QImage& source)
{
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    auto* image = new cbl::PanoImage(rgb.width(), rgb.height(), cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            uint8_t* p = image->rows[y] + 4 * x;
            p[0] = uint8_t(qBlue(c)), p[1] = uint8_t(qGreen(c)), p[2] = uint8_t(qRed(c)), p[3] = 0;
        }
    return image;
}

cbl::InputImage* weirInput(int n)
{
    const QString path = QStringLiteral(VX_TEST_DATA "/real/weir/weir_%1.jpg").arg(n);
    QImage photo(path);
    // A plain picture replaces a photograph that cannot be read, so the dialogs still open without
    // the test data. The file name set below is the same in both cases.
    if (photo.isNull()) {
        photo = QImage(1333, 750, QImage::Format_RGB32);
        photo.fill(QColor(90, 120, 150));
    }
    auto* image = new cbl::InputImage();
    image->fullImage = picture(photo);
    image->fullImage->fileInfo.fileName = path.toStdWString();
    // The working copy is a quarter of the size in each direction, rounded down: 1333 x 750 gives
    // 333 x 187.
    image->workImage = picture(photo.scaled(photo.width() / 4, photo.height() / 4));
    image->workImage->fileInfo.fileName = path.toStdWString();
    cbl::InputImage::take(image);
    return image;
}

void send(QWidget* view, QEvent::Type type, QPoint p, Qt::MouseButtons held)
{
    // Follows Qt's rule for mouse events: a move names no button as its cause and tells what is
    // pressed through the held buttons, while a press or release names the left one. sendEvent
    // delivers before it returns, so the event can live on the stack.
    QMouseEvent e(type, p, view->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                  Qt::NoModifier);
    QApplication::sendEvent(view, &e);
}

} // namespace

int runMaskDialogDemo(int argc, char** argv)
{
    PanoApplication app(argc, argv);
    Q_INIT_RESOURCE(vexora);
    cbl::globalConfig.setDefaults();
    // Set after setDefaults, which could otherwise overwrite these values.
    cbl::globalConfig.maskDualView = true;
    cbl::globalConfig.maskBrushSize = 30;
    auto project = std::make_unique<cbl::PanoramaProject>(L"weir", 1, 2);
    for (int i = 1; i <= 3; ++i)
        project->document->images.push_back(weirInput(i));
    MaskDialog dialog(nullptr);
    dialog.document = project->document;
    dialog.leftImage = 0;
    dialog.rightImage = 0; // both panels on one image: the mirror cross follows the pointer
    dialog.rightPanel->setVisible(true);
    dialog.brushSizeBar->setValue(cbl::globalConfig.maskBrushSize);
    dialog.resize(1143, 640);
    // Fires inside dialog.exec(), late enough for the viewport to have its real size. With the
    // dialog as context, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(300, &dialog, [&dialog] {
        QWidget* view = dialog.leftImgPanel->viewport();
        const int w = view->width(), h = view->height();
        send(view, QEvent::MouseButtonPress, QPoint(w / 5, h / 2), Qt::LeftButton);
        // Twenty steps cover half the width with a small vertical zigzag of 0 to 12 pixels. In a
        // view 400 wide, the press is at x = 80 and the last step at 280, on the middle line,
        // which is also where the release happens.
        for (int k = 1; k <= 20; ++k)
            send(view, QEvent::MouseMove, QPoint(w / 5 + k * w / 40, h / 2 + (k % 5) * 3), Qt::LeftButton);
        send(view, QEvent::MouseButtonRelease, QPoint(w * 7 / 10, h / 2), Qt::NoButton);
        // A move with no button held, so the pointer ends away from the stroke without painting.
        send(view, QEvent::MouseMove, QPoint(w / 3, h / 3), Qt::NoButton);
    });
    return dialog.exec();
}

int runLensDialogDemo(int argc, char** argv)
{
    const bool dark = hasArgument(argc, argv, "dark");
    PanoApplication app(argc, argv);
    Q_INIT_RESOURCE(vexora);
    cbl::globalConfig.setDefaults();
    cbl::globalConfig.darkPalette = dark;
    if (dark) {
        QPalette p;
        for (auto [role, colour] : {std::pair(QPalette::Window, QColor(50, 50, 52)),
                                    std::pair(QPalette::Base, QColor(35, 35, 37)),
                                    std::pair(QPalette::Button, QColor(60, 60, 62)),
                                    std::pair(QPalette::WindowText, QColor(225, 225, 225)),
                                    std::pair(QPalette::Text, QColor(225, 225, 225)),
                                    std::pair(QPalette::ButtonText, QColor(225, 225, 225))})
            p.setColor(role, colour);
        // Set before a dialog is created. Roles that are not listed keep their default colours.
        QApplication::setPalette(p);
    }
    // Points the application data folder at a temporary one before either dialog is built. The
    // folder is not removed here, so files from an earlier run may still be in it.
    AppDataDir = (QDir::tempPath() + "/vexora-lens-demo/").toStdWString();
    QDir().mkpath(QString::fromStdWString(AppDataDir));
    auto project = std::make_unique<cbl::PanoramaProject>(L"weir", 1, 0);
    cbl::InputImage* image = weirInput(1);
    project->document->images.push_back(image);
    project->status.stitchState = 3;
    auto& config = project->options.panoConfig;
    config.sensorWidth = 36.0, config.sensorHeight = 24.0, config.focalLength = 24.0;
    auto* d = new cbl::VXRegistration::ImageDistortion();
    d->a = 0.0123, d->b = -0.0456, d->shiftLandscape = {0.002, -0.001};
    image->projection.distortion = d;
    image->projection.exposure->vignettingOn = true;
    if (hasArgument(argc, argv, "database")) {
        lensDBEntry current;
        current.focalLength = 24.0;
        current.a = 0.0123;
        LensDatabaseDialog database(nullptr, current);
        // Sample entries are added just when the dialog found none. The index 1 used below is
        // valid because three have been added by then.
        if (database.entries.empty()) {
            for (const wchar_t* name : {L"Zoom 24-70 at 24", L"Fisheye 8 mm", L"Wide 14 mm"}) {
                lensDBEntry e = current;
                e.name = name;
                database.entries.push_back(e);
            }
            database.entries[1].lensType = 2;
        }
        // Differs from the three sample names, so the name field does not repeat an entry already
        // in that list.
        database.settingName->setText(QStringLiteral("Zoom 24-70 at 35"));
        return database.exec();
    }
    LensParametersDialog dialog(nullptr, project->document);
    // Ticked before exec(), so the dialog already has both boxes on when it appears.
    if (hasArgument(argc, argv, "open")) {
        dialog.distortionBox->setChecked(true);
        dialog.vignettingParametersBox->setChecked(true);
    }
    return dialog.exec();
}
