// The callbacks through which the viewer export library reaches the program.
#include "app/shell/commands/pano_export.h"

#include "app/dialogs/rectilinear_dialog.h"
#include "app/shell/hidpi_tools.h"
#include "app/shell/mainwindow/vexoraqt.h"
#include "engine/document/panorama_base.h"
#include "engine/imaging/color/color_management.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/render/panorama_transform.h"
#include "engine/render/tiles/tiled_export.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <initializer_list>
#include <mutex>

// The built-in images live in a static library; its initialiser is named from the global scope.
static void initBuiltInResources()
{
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(vexora); });
}

namespace {

const cbl::LocationBlock* locationOf(void* panorama)
{
    auto* document = static_cast<cbl::PanoramaBase*>(panorama);
    return document && document->metadata ? &document->metadata->location.block : nullptr;
}

} // namespace

int WriteTiledImageData(void* image, int imageKind, const wchar_t* imageFolder, const wchar_t* tilesPrefix,
                        const wchar_t* baseName, QJsonObject& node, int width, int height, int cylindrical,
                        int mode, int jpegQuality, double horizontalExtent, double minTilt, double maxTilt,
                        int spherical, void* colorManagement, int tileValue, int* tileValues,
                        int* moreTileValues)
{
    if (!image)
        return 0;
    const auto* cm = static_cast<const cbl::ColorManagement*>(colorManagement);
    void* transform = cm ? cm->workingToSrgb : nullptr;
    return cbl::ttiledImageExport::exportTiledImage(image, imageKind, imageFolder, tilesPrefix, baseName, node,
                                                    width, height, cylindrical, mode, jpegQuality,
                                                    horizontalExtent, minTilt, maxTilt, spherical, transform,
                                                    tileValue, tileValues, moreTileValues);
}

bool ExportResourceHotspot(const wchar_t* source, const wchar_t* target)
{
    if (!source || !target)
        return false;
    initBuiltInResources();
    QImageReader reader(QString::fromWCharArray(source));
    const QImage picture = reader.read();
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return false;
    const QString targetPath = QString::fromWCharArray(target);
    // Written beside the target and renamed over it: a failed write keeps the old file.
    QSaveFile file(targetPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, QFileInfo(targetPath).suffix().toLower().toLatin1());
    if (!writer.write(picture)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

double GetDpiScale()
{
    return kInterfaceScale;
}

void ApplyDpiScale(QWidget* widget, bool move)
{
    if (widget)
        dpiScale(widget, move);
}

void GetJsonLocationData(void* panorama, QJsonObject* location, bool position, bool heading)
{
    const cbl::LocationBlock* b = locationOf(panorama);
    if (!b || !location)
        return;
    // The block is packed: every value is copied out before it is used.
    if (position) {
        if (b->latLonValid) {
            const double latitude = b->latitude, longitude = b->longitude;
            location->insert(QStringLiteral("lat"), latitude);
            location->insert(QStringLiteral("lon"), longitude);
        }
        if (b->altitudeValid) {
            const double altitude = b->altitude;
            location->insert(QStringLiteral("alt"), altitude);
        }
        if (b->xAndYValid) {
            const double x = b->x, y = b->y;
            location->insert(QStringLiteral("x"), x);
            location->insert(QStringLiteral("y"), y);
        }
        if (b->zValid) {
            const double z = b->z;
            location->insert(QStringLiteral("z"), z);
        }
    }
    if (heading && b->directionValid) {
        const double direction = b->direction;
        location->insert(QStringLiteral("heading"), direction);
    }
}

void HasLocationData(void* panorama, bool& hasPosition, bool& hasHeading)
{
    const cbl::LocationBlock* b = locationOf(panorama);
    if (!b)
        return;
    hasPosition = b->latLonValid != 0;
    hasHeading = b->directionValid != 0;
}

void EditLocationData(void*, QWidget* parent)
{
    if (PanoMain)
        PanoMain->showLocationDlg(parent);
}

bool ShowJPEGOptions(QWidget* parent)
{
    ImageFormats* formats = ::Formats;
    return formats && formats->jpegId >= 0 && formats->ShowOptions(formats->jpegId, parent);
}

int fovPreview(cbl::_VXAQTVRRecord* record, double* pan, double* tilt, double* hfov, int previewWidth,
               int previewHeight, double minFov, double maxFov, void* colorManagement)
{
    if (!record || !pan || !tilt || !hfov)
        return 0;
    // The dialog step hands no image: the document's rendered panorama stands in.
    cbl::PanoImage* image = record->imageKind == 0 ? static_cast<cbl::PanoImage*>(record->image) : nullptr;
    if (!image && record->context)
        image = static_cast<cbl::PanoramaBase*>(record->context)->panoImage;
    if (!image || !image->hasPixels() || previewWidth < 1 || previewHeight < 1)
        return 0;
    auto* cm = static_cast<cbl::ColorManagement*>(colorManagement);
    void* display = cm && cbl::ColorManagement::displayTransformEnabled ? cm->displayTransform : nullptr;

    RectilinearDialog dialog(PanoMain);
    dialog.setWindowTitle(QCoreApplication::translate("QObject", "Sichtfeld einstellen..."));
    dialog.hideLittlePlanetTab();
    dialog.setPano(image, 0.0, record->panMax, record->tiltMin, record->tiltMax, record->spherical != 0,
                   record->full360 != 0, display, nullptr);
    dialog.viewerMode = true;
    cbl::ProjectionSettings& s = RectilinearDialog::projectionSettings;
    s.width = previewWidth;
    s.height = previewHeight;
    dialog.okCancelBox->show();
    dialog.vertFOVLabel->show();
    for (QWidget* w : std::initializer_list<QWidget*>{dialog.qualityLabel, dialog.destBox, dialog.interpolationLabel,
                                                      dialog.interpolationBox, dialog.closeBox, dialog.renderButton,
                                                      dialog.planarValidBox, dialog.keystoningBox,
                                                      dialog.lastUsedGroup})
        w->hide();
    cbl::PanoramaTransform* view = dialog.previewRender;
    if (!view)
        return 0;
    view->viewKind = cbl::transRectilinear;
    view->constrain = true;
    dialog.testConstraints();
    dialog.renderPreview();

    applyViewTo(*view, *pan, *tilt, *hfov);
    s.yaw = *pan;
    s.pitch = *tilt;
    s.fov = *hfov;
    dialog.testConstraints();
    dialog.renderPreview();

    view->camera.fovMin = minFov;
    view->camera.fovMax = std::max(minFov, maxFov);
    applyViewTo(*view, view->camera.yaw, -view->camera.pitch, view->camera.fov);
    dialog.testConstraints();
    dialog.renderPreview();

    if (dialog.exec() != QDialog::Accepted)
        return 0;
    *pan = s.yaw;
    *tilt = s.pitch;
    *hfov = s.fov;
    return 1;
}
