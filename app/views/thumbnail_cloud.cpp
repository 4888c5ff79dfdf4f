// The cloud of the aligned overview: a force-directed graph of the connected images whose
// edges are the pairs of the largest matched set, kept while the pairs stay the same.
#include "app/views/renderer_3d.h"
#include "app/views/thumbnail_renderer.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/features/image_match.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace cbl {

double _core_radius = 0.0;
double _area = 0.0;

namespace {

// The C library's generator with a state of its own, so that the layout does not depend on
// (or disturb) whoever else draws numbers from rand().
class LayoutRandom {
public:
    void seed(unsigned value)
    {
        // initstate_r needs a cleared structure: a state pointer left from an earlier seeding
        // would be taken for a live generator.
        std::memset(&data, 0, sizeof data);
        initstate_r(value, state, sizeof state, &data);
    }
    int next()
    {
        int32_t r = 0;
        random_r(&data, &r);
        return r;
    }

private:
    // After seeding, data points into the state array of this same object, so a copy would go on
    // drawing from the original's array.
    random_data data{};
    char state[128] = {};
};

// Angular neighbours of one connected image: the nearest of the others by view direction.
struct Neighbours {
    // 2 pi lies above any result of acos, which ends at pi, so an empty slot loses against the
    // first real neighbour.
    double angle[4] = {2 * M_PI, 2 * M_PI, 2 * M_PI, 2 * M_PI};
    int index[4] = {-1, -1, -1, -1};
};

// Tiny values of either sign become +1e-4; larger ones keep their sign, so the direction of the
// pull survives.
double atLeast(double v) { return std::fabs(v) < 1e-4 ? 1e-4 : v; }

// Differences whose magnitude is below 1e-4 would divide by nearly nothing.
void attract(_tpointd& va, _tpointd& vb, const _tpointd& from, const _tpointd& to, double weight, double k,
             double coreDistance)
{
    const double dx = atLeast(to.x - from.x), dy = atLeast(to.y - from.y);
    const double dist = std::max(1e-4, std::sqrt(dx * dx + dy * dy));
    // The pull grows with the square of the distance and stops inside coreDistance, where
    // repulsion alone decides. Both ends receive the same force in opposite directions.
    const double f = dist < coreDistance ? 0.0 : dist * dist / k;
    vb.x -= weight * f * dx / dist;
    vb.y -= weight * f * dy / dist;
    va.x += weight * f * dx / dist;
    va.y += weight * f * dy / dist;
}

} // namespace

// Maps a place in connectedImages to an index in doc->images. An invalid place and an image that
// is not found both give 0, which a caller can't tell from the first image.
int ThumbnailRenderer::documentIndex(const PanoramaMultiRow* doc, int connected)
{
    if (connected < 0 || connected >= int(doc->connectedImages.size()))
        return 0;
    const auto at = std::find(doc->images.begin(), doc->images.end(), doc->connectedImages[connected]);
    return at == doc->images.end() ? 0 : int(at - doc->images.begin());
}

void ThumbnailRenderer::updateCloudThumbPositions(PanoramaMultiRow* doc)
{
    if (!doc)
        return;
    VXMatching::PairSet* set = doc->imageMatch ? doc->imageMatch->getLargestImgSet() : nullptr;
    const int L = set ? std::max(0, set->count) : 0;
    const int n = int(doc->connectedImages.size());
    // Place in connectedImages of every document image, -1 for the others.
    std::vector<int> place(doc->images.size(), -1);
    for (int i = 0; i < n; ++i) {
        const auto at = std::find(doc->images.begin(), doc->images.end(), doc->connectedImages[i]);
        // If an image is listed twice, its first place wins.
        if (at != doc->images.end() && place[at - doc->images.begin()] < 0)
            place[at - doc->images.begin()] = i;
    }
    auto placeOf = [&](int image) { return image >= 0 && image < int(place.size()) ? place[image] : -1; };
    // The layout is reused when link count, image count and both ends of each pair match the
    // stored ones. A changed yaw or pitch alone does not start a new layout. A null pair forces a
    // rebuild.
    bool reuse = layoutBuilt && L == linkCount && n == layoutCount && int(links.size()) == L;
    for (int j = 0; reuse && j < L; ++j) {
        const VXMatching::MatchingImgPair* pair = set->pairs[j];
        reuse = pair && links[j].first == placeOf(pair->img1) && links[j].second == placeOf(pair->img2);
    }
    if ((!positionsBuilt || !layoutBuilt) && n == 1)
        reuse = false;
    if (!reuse)
        buildLayout(doc, set, place);
    // Runs even for a reused layout, because thumbnail size, column count and the set of
    // unconnected images can change without touching the graph.
    placeThumbnails(doc);
}

void ThumbnailRenderer::buildLayout(PanoramaMultiRow* doc, VXMatching::PairSet* set, const std::vector<int>& place)
{
    ++layoutBuilds;
    const int n = int(doc->connectedImages.size());
    const int L = set ? std::max(0, set->count) : 0;
    layoutCount = n;
    layout.assign(n, _tpointd{});
    layoutBuilt = true;

    // At most four neighbours, fewer for small sets: n = 3 gives 2. For n = 0 it is -1, but then
    // no loop below runs.
    const int K = n > 4 ? 4 : n - 1;
    std::vector<Neighbours> near(n);
    std::vector<tP4D> dir(n);
    for (int a = 0; a < n; ++a) {
        InputImage* image = doc->connectedImages[a];
        dir[a] = image->projection.direction(image->dimension(inputWorking), 0.0, 0.0);
    }
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b) {
            if (b == a)
                continue;
            const double la = std::sqrt(dir[a].x * dir[a].x + dir[a].y * dir[a].y + dir[a].z * dir[a].z);
            const double lb = std::sqrt(dir[b].x * dir[b].x + dir[b].y * dir[b].y + dir[b].z * dir[b].z);
            const double dot = dir[a].x * dir[b].x + dir[a].y * dir[b].y + dir[a].z * dir[b].z;
            // A direction of length zero is given cosine 1, that is angle 0, instead of a division
            // by zero.
            const double c = la > 0 && lb > 0 ? dot / (la * lb) : 1.0;
            // Rounding can push the cosine of two equal directions slightly above 1, where acos
            // has no result; the clamp prevents that.
            const double angle = std::acos(std::clamp(c, -1.0, 1.0));
            for (int s = 0; s < K; ++s) {
                if (near[a].angle[s] > angle) {
                    near[a].angle[s] = angle;
                    near[a].index[s] = b;
                    break;
                }
            }
        }
    }

    // The limits start inverted so that the first image replaces them.
    double minYaw = 360, maxYaw = 0, minPitch = 90, maxPitch = -90;
    for (InputImage* image : doc->connectedImages) {
        minYaw = std::min(minYaw, image->projection.yaw);
        maxYaw = std::max(maxYaw, image->projection.yaw);
        minPitch = std::min(minPitch, image->projection.pitch);
        maxPitch = std::max(maxPitch, image->projection.pitch);
    }
    const double fov = n > 0 ? doc->connectedImages[0]->projection.hFov : 0.0;
    // A degenerate extent (one image, no field of view) still gives a finite, positive area.
    const double W0 = std::max(1.0, std::min(360.0, maxYaw - minYaw + fov) / 360.0 * 1024.0);
    const double H0 = std::max(1.0, std::min(180.0, maxPitch - minPitch + fov) / 180.0 * 512.0);
    // g stretches the extent to an area of 60000 per image and keeps its proportions. With 10
    // images and a full 1024 x 512 extent, g is about 1.07 and W x H becomes about 1095 x 548, or
    // 600000.
    const double g = std::sqrt(std::max(1, n) * 60000.0 / (W0 * H0));
    const double W = W0 * g, H = H0 * g;

    LayoutRandom random;
    random.seed(unsigned(n));
    std::vector<_tpointd> pos(n);
    for (int i = 0; i < n; ++i) {
        const tImageProjection& p = doc->connectedImages[i]->projection;
        pos[i] = {p.yaw / 360.0 * W, (90.0 - p.pitch) / 360.0 * H};
    }

    auto placeOf = [&](int image) { return image >= 0 && image < int(place.size()) ? place[image] : -1; };
    linkCount = L;
    // Entry j belongs to set->pairs[j], also when that pair is null. Colours and labels look pairs
    // up by link index, so entries must not be dropped or reordered.
    links.assign(L, ThumbLink{});
    for (int j = 0; j < L; ++j) {
        const VXMatching::MatchingImgPair* pair = set->pairs[j];
        if (pair)
            links[j] = {placeOf(pair->img1), placeOf(pair->img2)};
    }

    // The simulation runs in units where the width is 1024; the last loop divides by t again. For
    // W = 1095 t is about 0.935, so the core radius is about 112.
    const double t = 1024.0 / W;
    for (_tpointd& p : pos) {
        p.x *= t;
        p.y *= t;
    }
    _core_radius = 100.0 * t * 1.2;
    _area = H * t * 1024.0;
    // k is the ideal spacing: with an area of 524288, 12 links and 10 images it is sqrt(524288 /
    // 22), about 154.
    const double k = std::sqrt(_area / double(std::max(1, L + n)));
    const double reach = std::sqrt(_area);
    const double core2 = 2.0 * _core_radius;
    // T caps how far an image may move in one round. It starts at k and shrinks by 1.5 percent per
    // round, to about 5 percent of k after 200 rounds, so that the graph comes to rest.
    double T = k;
    // Seeding with the image count makes the jitter repeatable: equal input gives an equal layout
    // on each run.
    random.seed(unsigned(n));

    std::vector<_tpointd> v(n);
    for (int iteration = 0; iteration < 200; ++iteration) {
        for (int a = 0; a < n; ++a) {
            // Clearing inside the loop is enough, as the repulsion below writes v[a] alone. The
            // attraction, which writes both ends, starts after this loop has finished.
            v[a] = {0.0, 0.0};
            for (int b = 0; b < n; ++b) {
                if (b == a)
                    continue;
                double dx = pos[a].x - pos[b].x, dy = pos[a].y - pos[b].y;
                // Images on the same coordinate would have no direction to part in, so a random
                // offset of 1 to 4 stands in for the difference.
                if (std::fabs(dx) < 1e-4)
                    dx = random.next() % 4 + 1;
                if (std::fabs(dy) < 1e-4)
                    dy = random.next() % 4 + 1;
                const double dist = std::max(1e-4, std::sqrt(dx * dx + dy * dy));
                if (dist > reach)
                    continue;
                // Close pairs push harder; the logarithm vanishes at 2 and turns negative below.
                const double f = dist < core2 ? k * k / std::max(1e-3, std::log(dist / 2.0)) : k * k / dist;
                // The floor of 1e-3 keeps f a push at very short range: at distance 1 the
                // logarithm is -0.69, and f becomes 1000 * k * k instead of a pull. The cap T
                // limits the resulting move.
                v[a].x += dx / dist * f;
                v[a].y += dy / dist * f;
            }
        }
        for (const ThumbLink& link : links) {
            // Pairs with an image outside connectedImages carry -1 and exert no force.
            if (link.first < 0 || link.second < 0 || link.first >= n || link.second >= n)
                continue;
            attract(v[link.first], v[link.second], pos[link.first], pos[link.second], 0.4, k, core2);
        }
        for (int a = 0; a < n; ++a) {
            // Slots fill from the front, so the first -1 ends the list. Two images that name each
            // other are pulled twice.
            for (int s = 0; s < 4 && near[a].index[s] >= 0; ++s) {
                const int b = near[a].index[s];
                // Pulls a towards b: the same rule with a and b swapped.
                attract(v[b], v[a], pos[b], pos[a], 0.1, k, core2);
            }
        }
        for (int a = 0; a < n; ++a) {
            const double len = std::max(1e-4, std::sqrt(v[a].x * v[a].x + v[a].y * v[a].y));
            if (!std::isfinite(len))
                continue;
            // Positions change after all forces are summed, so the result does not depend on the
            // order of the images within a round.
            const double step = std::min(T, len);
            pos[a].x += v[a].x / len * step;
            pos[a].y += v[a].y / len * step;
        }
        T *= 0.985;
    }
    for (int i = 0; i < n; ++i)
        layout[i] = {pos[i].x / t, pos[i].y / t};
}

void ThumbnailRenderer::placeThumbnails(PanoramaMultiRow* doc)
{
    const int n = int(doc->connectedImages.size());
    const int m = margin();
    const double half = thumbSize / 2.0;
    positions.assign(n, _tpointd{});
    positionsBuilt = true;
    int minX = 10000000, minY = 10000000, maxX = -10000000, maxY = -10000000;
    for (int i = 0; i < n && i < int(layout.size()); ++i) {
        // A layout distance of 100 equals half a thumbnail: with thumbSize 120, layout x = 250
        // becomes 150.
        positions[i] = {layout[i].x * half / 100.0, layout[i].y * half / 100.0};
        minX = std::min(minX, int(positions[i].x));
        maxX = std::max(maxX, int(positions[i].x));
        minY = std::min(minY, int(positions[i].y));
        maxY = std::max(maxY, int(positions[i].y));
    }
    const double N = half + m;
    const int h = Renderer3D::fatFontLineSpacing + textGap();
    // Moves the outermost centres to half a thumbnail plus the margin from the edge. With minX =
    // -40, thumbSize 120 and m = 4, shiftX is -104 and that centre lands on 64, its left edge on
    // 4.
    const int shiftX = int(minX - N), shiftY = int(minY - N);
    for (_tpointd& p : positions) {
        p.x -= shiftX;
        p.y += h - shiftY;
    }
    // The headline line h moved the cloud down: the content reaches that much further.
    const int cloudHeightOwn = int(maxY + N) - shiftY + h;

    const int count = int(doc->images.size());
    const int p = std::max(1, doc->thumbColumns);
    const int c = m + thumbSize;
    looseImages.clear();
    loosePositions.clear();
    // looseSlot leads from a document index to its loose slot, -1 for connected images;
    // looseImages leads back. Both must be filled together.
    looseSlot.assign(count, -1);
    std::vector<bool> connected(count, false);
    for (InputImage* image : doc->connectedImages) {
        const auto at = std::find(doc->images.begin(), doc->images.end(), image);
        if (at != doc->images.end())
            connected[at - doc->images.begin()] = true;
    }
    for (int i = 0; i < count; ++i) {
        if (connected[i])
            continue;
        const int k = int(looseImages.size());
        looseImages.push_back(i);
        looseSlot[i] = k;
        // Centre of cell k in rows of p. With m = 4, c = 124 and p = 4, slot 5 is column 1 and x
        // is 4 + 62 + 124 = 190.
        loosePositions.push_back({double(m + c / 2 + c * (k % p)),
                                  double(int(2 * m + Renderer3D::fatFontLineSpacing) + c * (k / p) + c / 2)});
    }
    looseCount = int(looseImages.size());
    int contentHeight = cloudHeightOwn;
    cloudTop = 0;
    if (looseCount > 0) {
        // Height of the loose block above the cloud. The last term adds one cell per further row:
        // with p = 4, four images add none and the fifth adds one. Cloud centres and cloudTop must
        // move by the same Q, or the cloud would part from its headline.
        const int Q = 2 * m + h + thumbSize + c * ((looseCount - 1) / p);
        for (_tpointd& pt : positions)
            pt.y += Q;
        cloudTop = Q;
        contentHeight = Q + cloudHeightOwn;
    }
    doc->cloudWidth = int(N + maxX) - shiftX;
    doc->cloudHeight = contentHeight;
}

} // namespace cbl
