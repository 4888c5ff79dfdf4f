/*
 * Builds projects in memory for the view tests, without running a stitch. Row documents get their
 * positions and overlaps directly, multi-row documents get theirs through poses. alignAsCloud then
 * adds pairs, sets, errors and connected images to a multi-row document; it takes the view
 * directions from the images, so they must be in place before the call.
 */
#include "support/view_documents.h"

#include "support/truth.h"

#include "engine/features/image_match.h"

#include <algorithm>
#include <cmath>

namespace vxtest {

namespace {

std::unique_ptr<cbl::PanoramaProject> rowDocument(int kind, const std::vector<RowImage>& images)
{
    auto project = std::make_unique<cbl::PanoramaProject>(L"view", 1, kind);
    for (const RowImage& r : images) {
        // The unique_ptr lets go here because the document's list holds raw pointers.
        cbl::InputImage* image = posedImage(r.width, r.height, Pose{}).release();
        // The full and the working version get the same place and overlap, so it does not matter
        // which one a view reads.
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
    // Every image takes the first view's size. A width of 4000 becomes 400, and max keeps a width
    // below 10 from becoming 0.
    return multiRowDocument(poses, std::max(1, first.width / 10), std::max(1, first.height / 10), stitchState);
}

// 7 and 25 share no factor, so 25 successive pairs get 25 different values: pair 0 gives 0.3, pair
// 1 gives 1.0, pair 4 gives 0.6.
double cloudPairRms(int pair)
{
    // 0.3 .. 2.7 in steps of 0.1, spread over the pairs so that every colour appears.
    return 0.3 + 0.1 * ((pair * 7) % 25);
}

void alignAsCloud(cbl::PanoramaMultiRow& doc, const std::vector<int>& loose, double reach)
{
    using cbl::VXMatching::MatchingImgPair;
    const int n = int(doc.images.size());
    std::vector<cbl::tP4D> dir(n);
    for (int i = 0; i < n; ++i) {
        cbl::InputImage* image = doc.images[i];
        dir[i] = image->projection.direction(image->dimension(cbl::inputWorking), 0.0, 0.0);
    }
    auto isLoose = [&](int i) { return std::find(loose.begin(), loose.end(), i) != loose.end(); };
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            // Without a pair a loose image is in no set, and so it never reaches connectedImages.
            if (isLoose(a) || isLoose(b))
                continue;
            const double dot = dir[a].x * dir[b].x + dir[a].y * dir[b].y + dir[a].z * dir[b].z;
            // Rounding can push the dot product of equal directions past 1, where acos returns
            // NaN. Directions exactly reach apart get no pair.
            if (std::acos(std::clamp(dot, -1.0, 1.0)) * 180.0 / M_PI < reach)
                doc.imageMatch->pairs.push_back(
                    new MatchingImgPair(doc.images, a, b, {}, {}, 0.0, 0.0, 0, nullptr, nullptr, false));
        }
    }
    // All pairs must be in the list before the sets are made from them.
    doc.imageMatch->createSets();
    doc.connectedImages.clear();
    cbl::VXMatching::PairSet* set = doc.imageMatch->getLargestImgSet();
    // Without a set connectedImages stays empty, and the stage still becomes 5.
    if (set) {
        double sum = 0.0;
        for (int i = 0; i < set->count; ++i) {
            set->pairs[i]->rms = cloudPairRms(i);
            sum += set->pairs[i]->rms;
        }
        set->rms = set->count > 0 ? sum / set->count : 0.0;
        // Going through the images on the outside keeps document order, and the break adds an
        // image once even when it belongs to several pairs.
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < set->count; ++k) {
                if (set->pairs[k]->img1 == i || set->pairs[k]->img2 == i) {
                    doc.connectedImages.push_back(doc.images[i]);
                    break;
                }
            }
        }
    }
    doc.status->stitchState = 5;
}

// The indices follow the order of truth.json, as do the images of multiRowFromTruth, so the result
// can be passed to alignAsCloud as loose. Missing data gives an empty list.
std::vector<int> upwardViews(const std::string& folder)
{
    Truth truth;
    std::vector<int> up;
    if (!readTruth(folder, truth))
        return up;
    for (size_t i = 0; i < truth.views.size(); ++i)
        if (truth.views[i].pitch > 30.0)
            up.push_back(int(i));
    return up;
}

} // namespace vxtest
