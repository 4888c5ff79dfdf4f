/*
 * Lists the photographs of the synthetic sphere set and turns the loaded document to the angles
 * recorded with them. Load the files from cloudDemoFiles first, in that order, because
 * alignCloudDemo matches images to recorded views by index.
 */
#include "cloud_demo.h"

#include "engine/document/multirow/panorama_multi_row.h"
#include "support/truth.h"
#include "support/view_documents.h"

#include <QFileInfo>
#include <QString>

namespace {
const char* const kFolder = "synthetic/sphere";
}

std::vector<std::wstring> cloudDemoFiles()
{
    vxtest::Truth truth;
    std::vector<std::wstring> files;
    if (!vxtest::readTruth(kFolder, truth))
        return files;
    for (const vxtest::TruthView& view : truth.views) {
        const QString file = QStringLiteral(VX_TEST_DATA "/%1/%2").arg(kFolder, QString::fromStdString(view.file));
        // Files that do not exist are skipped, so the list can be shorter than the recorded views;
        // alignCloudDemo then returns false on the differing counts and leaves the document
        // unchanged.
        if (QFileInfo::exists(file))
            files.push_back(file.toStdWString());
    }
    return files;
}

bool alignCloudDemo(cbl::PanoramaMultiRow& doc)
{
    vxtest::Truth truth;
    if (!vxtest::readTruth(kFolder, truth) || truth.views.size() != doc.images.size())
        return false;
    for (size_t i = 0; i < truth.views.size(); ++i) {
        const vxtest::Pose pose = vxtest::poseOf(truth.views[i]);
        cbl::tImageProjection& p = doc.images[i]->projection;
        p.yaw = pose.yaw;
        p.pitch = pose.pitch;
        p.roll = pose.roll;
        p.hFov = pose.fov;
    }
    vxtest::alignAsCloud(doc, vxtest::upwardViews(kFolder));
    // A crop section inside the ground views, for the crop mode of the flat view.
    doc.section = {20.0, 340.0, -60.0, 40.0};
    return true;
}
