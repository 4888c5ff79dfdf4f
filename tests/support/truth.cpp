#include "support/truth.h"
#include "support/test_data.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/editing/pano_image.h"
#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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
    const bool ok = image->readFromFile(nullptr, &image->profile, false);
    ::Formats = nullptr;
    return ok ? std::move(image) : nullptr;
}

} // namespace vxtest
