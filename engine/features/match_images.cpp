// The pair matching run: partner choice, pair building, parallel RANSAC, acceptance and
// area filtration.
#include "engine/features/image_match.h"

#include "engine/document/input_image.h"
#include "engine/features/feature_match.h"
#include "engine/geometry/image_distortion.h"
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/render/projection.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace cbl::VXMatching {

// Set together by matchImages just before its parallel loop and read by ransac_loop_progress. They
// are shared by the whole process, so their values belong to one matching run at a time.
_tprogress_info* rprog = nullptr;
void (*rprogfunc)(int, int) = nullptr;

// Filters the one pair at this index, so loop calls with different indices work on different
// pairs. The fixed true asks ransacFiltration to apply its overlap check after the coarse pass.
void ransac_loop(int index, void* data)
{
    auto* run = static_cast<RansacLoopData*>(data);
    run->pairs->at(size_t(index))->ransacFiltration(true, run->fisheyeSet, *run->config);
}

void ransac_loop_progress(int done, int total)
{
    if (!rprogfunc || !rprog)
        return;
    // An empty loop counts as finished, which also avoids dividing by zero. With start 0.25, end
    // 0.75 and 5 of 10 pairs done, the callback gets 50 as its first argument.
    const double fraction = total > 0 ? double(done) / total : 1.0;
    rprogfunc(int(100 * (rprog->start + (rprog->end - rprog->start) * fraction)), int(100 * rprog->total));
}

namespace {

constexpr int kFull = 100000; // a slot at this count takes no other partner

// Keeps the partners with the most links by evicting the weakest slot that is not full. Against
// slots of 40, 12 and 30 links, an offer of 20 replaces the 12, while another offer of 12 changes
// nothing because a tie keeps the earlier partner.
void offer(PartnerSlots& slots, int partner, int links)
{
    if (links <= 0)
        return;
    PartnerSlot* weakest = nullptr;
    for (PartnerSlot& p : slots)
        if (p.links < kFull && (!weakest || p.links < weakest->links))
            weakest = &p;
    if (weakest && weakest->links < links)
        *weakest = {partner, links};
}

struct LensSetup {
    double focal = 0.0;
    std::unique_ptr<VXRegistration::ImageDistortion> circle; // fisheye model from the crop circle
};

// Focal length in pixels from the full-size width and the horizontal field of view in degrees. A
// width of 4000 at 90 degrees gives 2000 for a flat projection and about 2546 for an angular one.
double focalOf(const InputImage& image)
{
    const double width = image.dimension(inputFull).width;
    const double fov = image.projection.hFov * kPi / 180.0;
    const VXRegistration::ImageDistortion* lens = image.projection.distortion;
    // Spherical images and fisheye lenses space pixels evenly by angle, so width divided by the
    // angle in radians holds for them; other images need the tangent.
    const bool angular = image.projection.type == transSpherical ||
                         (lens && (lens->lensType == VXRegistration::lensFullFrameFisheye ||
                                   lens->lensType == VXRegistration::lensCircularFisheye));
    return angular ? width / fov : width / (2.0 * std::tan(fov / 2.0));
}

// A centre in column 0 still counts. The radius must be above zero because circleLens divides by
// it.
bool hasCircle(const InputImage& image)
{
    return image.projection.centreX >= 0.0 && image.projection.radius > 0.0;
}

// Takes the crop circle as 180 degrees wide, so a radius of 1 gives the image width 180 degrees
// and a radius of 0.5 gives it 360. A landscape image also scales by its aspect: 3000 x 2000 with
// radius 1 gives 3000 / pi * 1.5, about 1432.
LensSetup circleLens(const InputImage& image)
{
    LensSetup s;
    const tImageDimension& d = image.dimension(inputFull);
    s.circle = std::make_unique<VXRegistration::ImageDistortion>();
    s.circle->lensType = VXRegistration::lensCircularFisheye;
    s.circle->calculateInverseDistortion(d.width, d.height);
    const double fov = 180.0 / image.projection.radius;
    s.focal = d.width / (fov * kPi / 180.0);
    if (d.width > d.height && d.height > 0)
        s.focal *= double(d.width) / d.height;
    return s;
}

tpoint sizeOf(const InputImage& image)
{
    const tImageDimension& d = image.dimension(inputFull);
    return {d.width, d.height};
}

} // namespace

bool pairAccepted(const MatchingImgPair& p)
{
    // The number of inliers needed grows with the overlap: with an overlap of 100, 26 inliers are
    // turned down. The constant 5 refuses a pair without inliers.
    if (p.numInliers < 0.22 * p.numOverlap + 5)
        return false;
    // Minima start at the image size and maxima at 0, so the first inliers pull them to real
    // positions.
    int minX1 = p.size1.x, minY1 = p.size1.y, maxX1 = 0, maxY1 = 0;
    int minX2 = p.size2.x, minY2 = p.size2.y, maxX2 = 0, maxY2 = 0;
    for (int k = 0; k < p.numInliers; ++k) {
        const _ControlPointPair& c = p.inliers[k];
        const int x1 = int(c.x1), y1 = int(c.y1), x2 = int(c.x2), y2 = int(c.y2);
        minX1 = std::min(minX1, x1), maxX1 = std::max(maxX1, x1);
        minY1 = std::min(minY1, y1), maxY1 = std::max(maxY1, y1);
        minX2 = std::min(minX2, x2), maxX2 = std::max(maxX2, x2);
        minY2 = std::min(minY2, y2), maxY2 = std::max(maxY2, y2);
    }
    const int64_t dx1 = int64_t(maxX1) - minX1, dy1 = int64_t(maxY1) - minY1;
    const int64_t dx2 = int64_t(maxX2) - minX2, dy2 = int64_t(maxY2) - minY2;
    // Inliers bunched in a box of at most a tenth of the image in both directions say little about
    // the whole image. At 4000 x 3000 a 400 x 300 box is refused, but a box 400 wide and 301 high
    // passes. One narrow image is enough to refuse the pair.
    const bool narrow1 = 10 * dx1 <= p.size1.x && 10 * dy1 <= p.size1.y;
    const bool narrow2 = 10 * dy2 <= p.size2.y && 10 * dx2 <= p.size2.x;
    return !(narrow1 || narrow2);
}

// Counts each unordered pair once and offers it to both images. The result need not be symmetric:
// i may keep j while j has dropped i for stronger partners.
std::vector<PartnerSlots> ImageMatch::choosePartners(GridAlign* grid)
{
    const int n = images ? imageCount(*images) : 0;
    std::vector<PartnerSlots> slots(size_t(std::max(n, 0)));
    for (int i = 0; i + 1 < n; ++i) {
        const bool gridImage = grid && isGridImage(*grid, i);
        const std::vector<int> neighbours = gridImage ? gridNeighbours(*grid, i, n) : std::vector<int>();
        for (int j = i + 1; j < n; ++j) {
            // The neighbour rule applies only when both images belong to the grid; a pair with an
            // image outside it is still counted.
            if (gridImage && isGridImage(*grid, j) &&
                std::find(neighbours.begin(), neighbours.end(), j) == neighbours.end())
                continue;
            const int c = countCommonFeatures(*images, i, j);
            offer(slots[size_t(i)], j, c);
            offer(slots[size_t(j)], i, c);
        }
    }
    return slots;
}

// Builds a pair when at least one of its images kept the other, with the lower index first. Uses
// up the table by clearing back references; the caller owns the returned pairs.
std::vector<MatchingImgPair*> ImageMatch::buildPairs(std::vector<PartnerSlots>& table)
{
    std::vector<MatchingImgPair*> built;
    const int n = images ? std::min(imageCount(*images), int(table.size())) : 0;
    try {
        for (int i = 0; i < n; ++i) {
            for (PartnerSlot& slot : table[size_t(i)]) {
                const int j = slot.image;
                // A cleared slot holds -1, which gives null here and is skipped below, as is an
                // index out of range.
                const InputImage* first = j >= 0 && j < n ? (*images)[size_t(std::min(i, j))] : nullptr;
                const InputImage* second = j >= 0 && j < n ? (*images)[size_t(std::max(i, j))] : nullptr;
                if (!first || !second || j == i)
                    continue;
                const InputImage& a = *first;
                const InputImage& b = *second;
                LensSetup la, lb;
                // Circle models are used only in twos, because Ransac::execute ignores a lens
                // model whose partner is missing.
                if (hasCircle(a) && hasCircle(b)) {
                    la = circleLens(a);
                    lb = circleLens(b);
                } else {
                    la.focal = focalOf(a);
                    lb.focal = focalOf(b);
                }
                // The place in the list is made first, so a failing push_back cannot lose a new
                // pair. If the constructor throws, the handler deletes a null, which does nothing.
                built.push_back(nullptr);
                built.back() = new MatchingImgPair(*images, std::min(i, j), std::max(i, j), sizeOf(a), sizeOf(b),
                                                   la.focal, lb.focal, slot.links, la.circle.get(),
                                                   lb.circle.get(), false);
                // If images 0 and 3 list each other, the pair is built at i = 0 and the slot in
                // row 3 is cleared, so i = 3 does not build it again.
                for (PartnerSlot& back : table[size_t(j)])
                    if (back.image == i)
                        back.image = -1;
            }
        }
    } catch (...) {
        for (MatchingImgPair* p : built)
            delete p;
        throw;
    }
    return built;
}

void ImageMatch::matchImages(GridAlign* grid, int areaLimit, bool fisheyeSet, _REGISTRATION_CONFIG& config,
                             _tprogress_info* progress, void (*callback)(int, int))
{
    // The old pairs and sets stay untouched until the loop has ended, so an exception up to then
    // leaves the previous result in place.
    std::vector<PartnerSlots> table = choosePartners(grid);
    std::vector<MatchingImgPair*> built = buildPairs(table);
    try {
        rprog = progress;
        rprogfunc = callback;
        RansacLoopData data{&built, fisheyeSet, &config};
        const LoopBody body = [](int index, void* d) { ransac_loop(index, d); };
        const LoopProgress report = [](int done, int total) { ransac_loop_progress(done, total); };
        ComputeParallel::forInterleaved(0, int(built.size()), 0, body, &data, report, 1);
    } catch (...) {
        for (MatchingImgPair* p : built)
            delete p;
        throw;
    }

    for (PairSet* s : sets)
        delete s;
    sets.clear();
    for (MatchingImgPair* p : pairs)
        delete p;
    pairs.clear();

    // Each built pair is either deleted here or handed to pairs, which owns it from then on.
    for (MatchingImgPair* p : built) {
        if (!pairAccepted(*p)) {
            delete p;
            continue;
        }
        // Keeps the count that RANSAC reached, taken before areaFiltration runs on the pair.
        p->maxInliers = p->numInliers;
        pairs.push_back(p);
    }
    for (MatchingImgPair* p : pairs)
        p->areaFiltration(areaLimit);
    // Comes last so that the sets are made from accepted pairs that have been through the area
    // filter.
    createSets();
}

} // namespace cbl::VXMatching
