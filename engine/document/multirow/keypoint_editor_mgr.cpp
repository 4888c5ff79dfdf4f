/*
 * Maintains the list of image pairs that a control-point editor changes apart from the document's
 * own. copyPairs fills one list with deep copies of another, addKeypoint appends a point to a
 * matching or newly made pair, and removeInsufficientEdges clears out pairs that carry no link
 * between two images. The last two set the changed flag, while copying leaves it alone. Pairs are
 * held by raw pointer, so one pair must never sit in two lists that both delete it.
 */
#include "engine/document/multirow/keypoint_editor_mgr.h"

#include "common/geometry_types.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/features/image_match.h"
#include "engine/geometry/image_distortion.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace cbl {

using VXMatching::_ControlPointPair;
using VXMatching::MatchingImgPair;

namespace {

// Exactly count records (none below 1), so a stale capacity never leaks into the copy.
_ControlPointPair* copyRecords(const _ControlPointPair* from, int count)
{
    if (count < 1 || !from)
        return nullptr;
    auto* to = new _ControlPointPair[size_t(count)];
    std::copy(from, from + count, to);
    return to;
}

MatchingImgPair* copyPair(InputImages& images, const MatchingImgPair& p)
{
    // The unique_ptr frees the half-built pair if one of the record allocations below throws;
    // release then hands ownership to the caller.
    std::unique_ptr<MatchingImgPair> q(new MatchingImgPair(images, p.img1, p.img2, p.size1, p.size2, p.focal1,
                                                           p.focal2, 0, p.distortion1, p.distortion2, p.kind != 0));
    q->visited = p.visited;
    q->rms = p.rms;
    q->numOverlap = p.numOverlap;
    q->maxInliers = p.maxInliers;
    q->candidates = copyRecords(p.candidates, p.numCandidates);
    // A null source array gives a null copy, so the count drops to 0 with it and never promises
    // records that do not exist.
    q->numCandidates = q->candidates ? p.numCandidates : 0;
    q->inliers = copyRecords(p.inliers, p.numInliers);
    q->numInliers = q->inliers ? p.numInliers : 0;
    // The copied array has no spare room, so its capacity must equal the count or a later append
    // could write past its end.
    q->inlierCapacity = q->numInliers;
    return q.release();
}

// Fisheye lenses map angle linearly; every other image is treated as rectilinear.
double editorFocal(const InputImage& image)
{
    const double w = image.dimension(inputFull).width;
    const double fov = image.projection.hFov * kDegToRad;
    const VXRegistration::ImageDistortion* lens = image.projection.distortion;
    if (lens && (lens->lensType == VXRegistration::lensFullFrameFisheye ||
                 lens->lensType == VXRegistration::lensCircularFisheye))
        return w / fov;
    // A width of 4000 pixels and a field of 90 degrees give 4000 / (2 * tan 45) = 2000 here,
    // against about 2546 for the linear fisheye case above.
    return w / (2.0 * std::tan(fov / 2.0));
}

} // namespace

KeypointEditorMgr::~KeypointEditorMgr()
{
    for (MatchingImgPair* p : pairs)
        delete p;
}

void KeypointEditorMgr::copyPairs(std::vector<MatchingImgPair*>& source, std::vector<MatchingImgPair*>& target)
{
    // Copying a list onto itself would delete the pairs before they are read.
    if (&source == &target)
        return;
    for (MatchingImgPair* p : target)
        delete p;
    target.clear();
    // The target has been emptied by now, so without a document the caller is left with an empty
    // list.
    if (!document)
        return;
    target.reserve(source.size());
    for (const MatchingImgPair* p : source)
        if (p)
            target.push_back(copyPair(document->images, *p));
    if (document->imageMatch)
        document->imageMatch->createSets();
}

int KeypointEditorMgr::addKeypoint(_kp_key_info* point, bool flagA, bool flagB)
{
    if (!point || !document)
        return -1;
    const int a = point->imageA;
    const int b = point->imageB;
    const int n = int(document->images.size());
    if (a < 0 || b < 0 || a >= n || b >= n || !document->images[size_t(a)] || !document->images[size_t(b)])
        return -1;
    MatchingImgPair* pair = nullptr;
    // The search runs from the end and accepts the images in either order, so among duplicate
    // pairs the last one takes the point.
    for (auto it = pairs.rbegin(); it != pairs.rend() && !pair; ++it)
        if (*it && (((*it)->img1 == a && (*it)->img2 == b) || ((*it)->img1 == b && (*it)->img2 == a)))
            pair = *it;
    if (!pair) {
        const InputImage& A = *document->images[size_t(a)];
        const InputImage& B = *document->images[size_t(b)];
        const tImageDimension& da = A.dimension(inputFull);
        const tImageDimension& db = B.dimension(inputFull);
        pair = new MatchingImgPair(document->images, a, b, tpoint{da.width, da.height}, tpoint{db.width, db.height},
                                   editorFocal(A), editorFocal(B), 0, A.projection.distortion,
                                   B.projection.distortion, false);
        pairs.push_back(pair);
    }
    // The stored error no longer describes the enlarged set of points.
    pair->rms = -1.0;
    changed = true;
    if (pair->img1 == a)
        return pair->addInlier(point->xA, point->yA, point->xB, point->yB, flagA, flagB);
    // The pair holds the two images the other way round, so the coordinates are swapped to follow
    // its img1 and img2.
    return pair->addInlier(point->xB, point->yB, point->xA, point->yA, flagA, flagB);
}

void KeypointEditorMgr::removeInsufficientEdges()
{
    // Going backwards, an erased entry shifts only entries that were already visited.
    for (size_t i = pairs.size(); i-- > 0;) {
        MatchingImgPair* p = pairs[i];
        if (p && p->numInliers >= 1 && p->img1 != p->img2)
            continue;
        delete p;
        pairs.erase(pairs.begin() + std::ptrdiff_t(i));
        changed = true;
    }
}

} // namespace cbl
