#pragma once
// Viewer exports for the browser tests: the export's whole file set (script, parameter file,
// page) with the real tile writer behind the record's tile callback.
#include "common/hotspot_record.h"
#include "viewerexport/viewer_settings.h"

#include <QImage>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace cbl::VXRenderer {
class StreamImage;
}

namespace vxtest {

struct ScriptExport {
    QString folder;             // the output folder, without a trailing '/'
    std::wstring base = L"pano"; // page, parameter file and tiles are named after it
    cbl::VXRenderer::StreamImage* image = nullptr;
    int width = 0, height = 0;   // output size
    bool flat = false;
    double panExtent = 360, tiltMin = -90, tiltMax = 90;
    std::vector<cbl::hotSpotv3*> hotspots;
    QJsonObject location; // what the program tells of the panorama's place ("lat", "lon", "heading")

    // Writes everything under the settings as they stand (Settings::aconfig, fovconfig);
    // false when the library reported a failure.
    bool write() const;
    // The page's file name.
    QString page() const { return QString::fromStdWString(base) + QStringLiteral(".html"); }
    QString paramsFile() const { return QString::fromStdWString(base) + QStringLiteral(".js"); }
};

// Settings with the defaults, the toolbar off and the start view given.
void plainSettings(double pan, double tilt, double hfov);

// A stream image (8-bit BGRA) of the picture, or of the six-colour sphere.
std::unique_ptr<cbl::VXRenderer::StreamImage> streamImageOf(const QImage& picture);
std::unique_ptr<cbl::VXRenderer::StreamImage> sphereImage(int width, int height);

// The six-colour sphere exported at that size under the settings as they stand.
bool writeSphereExport(const QString& folder, const std::wstring& base, int width, int height);

// A small PNG marker for hotspots, written once into the folder; its path.
std::wstring markerPng(const QString& folder, const QString& name, int w, int h, QRgb colour);

// Percent-encodes each segment of a relative path, as a URL needs it.
QString encodedPath(const QString& path);

} // namespace vxtest
