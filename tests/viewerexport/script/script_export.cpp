/*
 * Runs a complete viewer export for tests. ScriptExport::write() builds a record from its own
 * fields, makes it the global cbl::parcd while cbl::createAppletFiles runs, and then puts the
 * former pointer back. The record's callbacks hand tiles to the engine's exporter, copy resources
 * from disk and supply the location. plainSettings() prepares global settings that write() uses
 * without resetting them, so it belongs before the export, and the image functions return pictures
 * that must outlive it because the record holds a bare pointer.
 */
#include "script_export.h"

#include "tests/support/six_colour_sphere.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/tiles/tiled_export.h"
#include "viewerexport/export_applet.h"
#include "viewerexport/output_files.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace vxtest {

namespace {

using cbl::VXRenderer::DiskStreamImgManager;
using cbl::VXRenderer::StreamImage;

// The program's tile writer, reduced to the export of the record's image.
int writeTiles(void* image, int kind, const wchar_t* imageFolder, const wchar_t* tilesPrefix, const wchar_t* baseName,
               QJsonObject& node, int width, int height, int cylindrical, int layout, int quality, double extent,
               double minTilt, double maxTilt, int spherical, void* colour, int planet, int* rectWidths,
               int* rectHeights)
{
    return cbl::ttiledImageExport::exportTiledImage(image, kind, imageFolder, tilesPrefix, baseName, node, width,
                                                    height, cylindrical, layout, quality, extent, minTilt, maxTilt,
                                                    spherical, colour, planet, rectWidths, rectHeights);
}

// Drops the first character of the source, so ":/tmp/m.png" is read from "/tmp/m.png". The target
// is removed first because QFile::copy refuses to overwrite.
bool copyResource(const wchar_t* source, const wchar_t* target)
{
    const QString to = QString::fromWCharArray(target);
    QFile::remove(to);
    return QFile::copy(QString::fromWCharArray(source).mid(1), to);
}

// Replaces the whole object and ignores both flags, so the test alone decides which keys appear.
// The pointer is the context that write() stores in the record.
void locationOf(void* panorama, QJsonObject* location, bool, bool)
{
    *location = static_cast<const ScriptExport*>(panorama)->location;
}

} // namespace

bool ScriptExport::write() const
{
    QDir().mkpath(folder);
    const std::wstring out = (folder + QLatin1Char('/')).toStdWString();
    // The program's own viewer script, from the build's program folder.
    static const std::wstring programDir = QStringLiteral(VX_BIN_DIR "/").toStdWString();
    cbl::_VXAQTVRRecord record{};
    record.image = image;
    record.imageKind = 1;
    record.width = width;
    record.height = height;
    record.panMin = 0;
    record.panMax = panExtent;
    record.tiltMin = tiltMin;
    record.tiltMax = tiltMax;
    record.spherical = 1;
    record.jpegQuality = 90;
    record.flatImage = flat ? 1 : 0;
    record.pageAdjust = 1; // the page fills the browser's window
    record.programDir = programDir.c_str();
    record.writeTiledImageData = writeTiles;
    record.exportResourceHotspot = copyResource;
    // The cast is needed because context is not const; locationOf() only reads through it.
    record.context = const_cast<ScriptExport*>(this);
    record.getJsonLocationData = locationOf;
    // write() is const but the record takes a pointer to a mutable vector, so it gets a copy. The
    // hotspots themselves are shared with the caller.
    std::vector<cbl::hotSpotv3*> list = hotspots;
    record.hotspots = list.empty() ? nullptr : &list;
    cbl::_VXAQTVRRecord* saved = cbl::parcd;
    cbl::parcd = &record;
    cbl::ViewerProperties& props = cbl::viewerProps;
    props.panoWidth = width;
    props.panoHeight = height;
    props.outputPath = out + base + L".html";
    cbl::Settings::aconfig.outputScale = 100;
    std::wstring pageName, params, controls;
    cbl::createFileNames(base.c_str(), pageName, params, controls,
                         cbl::Settings::aconfig.ExtensionJSON ? L".json" : L".js");
    const int result = cbl::createAppletFiles(out.c_str(), out.c_str(), out.c_str(), pageName.c_str(),
                                              params.c_str(), controls.c_str(), L"", params.c_str());
    // record is a local variable, so the global must not point to it after the return.
    cbl::parcd = saved;
    // Here 0 means success, unlike JsonParameters::createJSONandImageData, which returns 1.
    return result == 0;
}

// Starts from the defaults, so settings a test wants to add have to be made after this call.
void plainSettings(double pan, double tilt, double hfov)
{
    cbl::Settings::initConfig();
    cbl::_ViewerSettings& s = cbl::Settings::aconfig;
    s.AddToolbar = false;
    s.MouseMode = 1;
    s.TouchMode = 1;
    s.outputScale = 100;
    cbl::Settings::initFov();
    cbl::_FovSettings& f = cbl::Settings::fovconfig;
    f.Pan = pan;
    f.Tilt = tilt;
    f.HFov = hfov;
    // The tests look closely at small synthetic panoramas: a deep limit of the export's own
    // instead of the viewer's, which holds to twice a panorama's pixels.
    f.HFovMin = 1;
    f.HFovMax = 140;
}

std::unique_ptr<StreamImage> streamImageOf(const QImage& picture)
{
    // Gives each pixel four bytes, which the x * 4 steps below rely on.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    auto image = std::make_unique<StreamImage>(rgb.width(), rgb.height(), cbl::tPixelType::pixRGBA8, 0);
    image->init();
    image->codingUnit = image->bytesPerPixel;
    DiskStreamImgManager::registerImage(image.get());
    for (int y = 0; y < rgb.height(); ++y) {
        uint8_t* row = image->getLine(y, false);
        const uint8_t* in = rgb.constScanLine(y); // B, G, R, A in memory
        for (int x = 0; x < rgb.width(); ++x) {
            row[x * 4] = in[x * 4];
            row[x * 4 + 1] = in[x * 4 + 1];
            row[x * 4 + 2] = in[x * 4 + 2];
            // Format_RGB32 keeps 0xFF in this byte; the stream image gets 0. The colour bytes keep
            // their order, blue first, despite the name of the pixel type.
            row[x * 4 + 3] = 0;
        }
        // Pairs with getLine(), so no more than one row is held at a time.
        image->unlockLine(y);
    }
    return image;
}

std::unique_ptr<StreamImage> sphereImage(int width, int height)
{
    auto image = std::make_unique<StreamImage>(width, height, cbl::tPixelType::pixRGBA8, 0);
    image->init();
    image->codingUnit = image->bytesPerPixel;
    DiskStreamImgManager::registerImage(image.get());
    fillSixColourSphere(*image);
    return image;
}

bool writeSphereExport(const QString& folder, const std::wstring& base, int width, int height)
{
    auto image = sphereImage(width, height);
    ScriptExport e;
    e.folder = folder;
    e.base = base;
    e.image = image.get();
    e.width = width;
    e.height = height;
    return e.write();
}

std::wstring markerPng(const QString& folder, const QString& name, int w, int h, QRgb colour)
{
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    // An existing file is reused as it is, whatever size or colour is asked for, so a different
    // picture needs a different name.
    if (!QFile::exists(path)) {
        QImage img(w, h, QImage::Format_ARGB32);
        img.fill(colour);
        img.save(path, "PNG");
    }
    return path.toStdWString();
}

QString encodedPath(const QString& path)
{
    // Encodes each part by itself so that the slashes survive: "a b/c#.js" becomes
    // "a%20b/c%23.js".
    QStringList parts = path.split(QLatin1Char('/'));
    for (QString& p : parts)
        p = QString::fromLatin1(QUrl::toPercentEncoding(p));
    return parts.join(QLatin1Char('/'));
}

} // namespace vxtest
