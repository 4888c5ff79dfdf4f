/*
 * Reads known view angles from JSON, turns them into image poses or re-projection camera angles,
 * and loads test photographs. The views that readTruth collects are the input of poseOf and
 * cameraOf. readDataImage is independent of them and shares only the data folder; it decodes
 * through a plug-in host that is created on the first read.
 */
#include "support/truth.h"
#include "support/test_data.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/geometry/matrix4x4.h"
#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace vxtest {

bool readTruth(const std::string& folder, Truth& out)
{
    out = Truth();
    QFile file(QString::fromStdString(dataDir() + "/" + folder + "/truth.json"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject())
        return false;
    const QJsonObject root = doc.object();
    out.source = root.value("source").toString().toStdString();
    out.layout = root.value("layout").toString().toStdString();
    for (const QJsonValue& v : root.value("views").toArray()) {
        // A missing or mistyped value reads as 0 or an empty string, so an incomplete view is
        // still kept.
        const QJsonObject o = v.toObject();
        TruthView t;
        t.file = o.value("file").toString().toStdString();
        t.yaw = o.value("yaw").toDouble();
        t.pitch = o.value("pitch").toDouble();
        t.roll = o.value("roll").toDouble();
        t.hfov = o.value("hfov").toDouble();
        t.width = o.value("width").toInt();
        t.height = o.value("height").toInt();
        out.views.push_back(t);
    }
    return !out.views.empty();
}

Pose poseOf(const TruthView& view)
{
    // The image matrix uses the same axes and rotation order: the angles carry over.
    return {view.yaw, view.pitch, view.roll, view.hfov};
}

CameraAngles cameraOf(const TruthView& view, double yawShift)
{
    using cbl::tmatrix4x4;
    const double d = cbl::kDegToRad;
    const tmatrix4x4 m = tmatrix4x4::rotationY((view.yaw + yawShift) * d) *
                         tmatrix4x4::rotationX(view.pitch * d) *
                         tmatrix4x4::rotationZ(view.roll * d);
    // m = Rz(roll) Ry(yaw) Rx(pitch): the first column is Rz Ry x, the last row Ry Rx's.
    CameraAngles a;
    // This entry is -sin(yaw). Rounding can carry it just past 1, where asin would return NaN.
    a.yaw = -std::asin(std::clamp(m.at(2, 0), -1.0, 1.0)) / d;
    a.roll = std::atan2(m.at(1, 0), m.at(0, 0)) / d;
    a.pitch = std::atan2(m.at(2, 1), m.at(2, 2)) / d;
    // Of the two factorings take the upright one (pitch within +-90).
    if (std::fabs(a.pitch) > 90.0) {
        // The same rotation also results from pitch and roll turned by 180 and yaw mirrored to 180
        // - yaw. A view at yaw 170 with no pitch or roll first comes out as yaw 10 with pitch and
        // roll at 180 degrees either way; this step makes it yaw 170, pitch 0, and roll a whole
        // number of turns.
        a.pitch += a.pitch > 0.0 ? -180.0 : 180.0;
        a.yaw = 180.0 - a.yaw;
        a.roll += 180.0;
    }
    // Roll ends within -180 to 180 and yaw from 0 up to 360. fmod keeps the sign, so -10 needs the
    // extra turn to become 350.
    a.roll = std::remainder(a.roll, 360.0);
    a.yaw = std::fmod(a.yaw, 360.0);
    if (a.yaw < 0.0)
        a.yaw += 360.0;
    // A 90 degree view 100 pixels wide gives 2 atan(0.99), about 89.42 degrees. A width of 0 would
    // divide by zero, so the angle is then taken as it is.
    a.fov = view.width > 0 ? 2.0 * std::atan(std::tan(view.hfov * d / 2.0) * (view.width - 1.0) /
                                             view.width) / d
                           : view.hfov;
    return a;
}

namespace {

::ImageFormats* formatHost()
{
    // Kept loaded until the process ends, as the program keeps its plug-ins.
    static ::ImageFormats* host = [] {
        auto* formats = new ::ImageFormats;
        const std::string bin = VX_BIN_DIR;
        formats->formatCount =
            formats->AddFormat(0, std::wstring(bin.begin(), bin.end()) + L"/io/stdformats.fmx");
        return formats;
    }();
    return host;
}

} // namespace

std::unique_ptr<cbl::PanoImage> readDataImage(const std::string& relative, int width, int height)
{
    const std::string path = dataDir() + "/" + relative;
    auto image = std::make_unique<cbl::PanoImage>(width, height, cbl::tPixelType::pixRGBA8);
    image->fileInfo.fileName = std::wstring(path.begin(), path.end());
    image->fileInfo.options.width = width;
    image->fileInfo.options.height = height;
    ::Formats = formatHost();
    // The global Formats points at the host only for the read and is null afterwards, whatever it
    // held before.
    const bool ok = image->readFromFile(nullptr, &image->profile, false);
    ::Formats = nullptr;
    return ok ? std::move(image) : nullptr;
}

} // namespace vxtest
