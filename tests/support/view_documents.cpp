#include "support/view_documents.h"

#include "support/truth.h"

#include <algorithm>

namespace vxtest {

namespace {

std::unique_ptr<cbl::PanoramaProject> rowDocument(int kind, const std::vector<RowImage>& images)
{
    auto project = std::make_unique<cbl::PanoramaProject>(L"view", 1, kind);
    for (const RowImage& r : images) {
        cbl::InputImage* image = posedImage(r.width, r.height, Pose{}).release();
        for (cbl::PanoImage* version : {image->fullImage, image->workImage}) {
            version->positionX = r.x;
            version->positionY = r.y;
            version->overlapWidth = r.overlap;
        }
        cbl::InputImage::take(image);
        project->document->images.push_back(image);
    }
    project->status.stitchState = images.empty() ? 0 : 1;
    return project;
}

} // namespace

std::unique_ptr<cbl::PanoramaProject> singleRowDocument(const std::vector<RowImage>& images)
{
    return rowDocument(0, images);
}

std::unique_ptr<cbl::PanoramaProject> kind1Document(const std::vector<RowImage>& images)
{
    return rowDocument(1, images);
}

std::unique_ptr<cbl::PanoramaProject> multiRowDocument(const std::vector<Pose>& poses, int width, int height,
                                                       int stitchState)
{
    auto project = std::make_unique<cbl::PanoramaProject>(L"view", 1, 2);
    for (const Pose& pose : poses) {
        cbl::InputImage* image = posedImage(width, height, pose).release();
        cbl::InputImage::take(image);
        project->document->images.push_back(image);
    }
    project->status.stitchState = stitchState;
    return project;
}

std::unique_ptr<cbl::PanoramaProject> multiRowFromTruth(const std::string& folder, int stitchState)
{
    Truth truth;
    if (!readTruth(folder, truth) || truth.views.empty())
        return nullptr;
    std::vector<Pose> poses;
    for (const TruthView& view : truth.views)
        poses.push_back(poseOf(view));
    const TruthView& first = truth.views.front();
    return multiRowDocument(poses, std::max(1, first.width / 10), std::max(1, first.height / 10), stitchState);
}

} // namespace vxtest
