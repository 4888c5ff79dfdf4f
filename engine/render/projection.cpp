/*
 * Maps output pixels back to source images tile by tile and passes the resulting points to the
 * line renderers. An update call comes first: it prepares one inverse mapper and a list of output
 * rectangles for each image. map then cuts the area into stripes, mapStripe turns each tile into a
 * job of image pieces, and renderTiles runs the jobs in parallel batches. A job maps its rows
 * exactly, or on a coarse grid with interpolation in between, using a scratch buffer tied to the
 * thread slot. Mappers, rectangles and line renderers are matched by image index, so these lists
 * must keep the same order.
 */
#include "engine/render/projection.h"

#include "common/trect.h"
#include "engine/geometry/image_projection.h"
#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/parallel/thread_slot.h"
#include "engine/render/clipping.h"
#include "engine/render/render_path.h"
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace cbl::VXRenderer {

namespace {

// Caps the job list, so a huge output is drawn in several batches instead of holding all its tiles
// at once.
constexpr int kMaxJobsPerBatch = 8096;
constexpr int kProgressEveryJobs = 32;

// For a >= 0 and b > 0. The sum is taken in 64 bits so that it cannot overflow near the int limit;
// 200 rows in tiles of 65 give 4.
int ceilDiv(int64_t a, int64_t b)
{
    return static_cast<int>((a + b - 1) / b);
}

// Rectangles that do not meet give an inverted result, so callers test it with trectEmpty.
_trect intersect(const _trect& a, const _trect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// The negative r is what marks a point as invalid; interpolateSegment tests only that.
inline void markInvalidBetween(_t2DR& p)
{
    p.x = -1.0;
    p.y = -1.0;
    p.r = -100.0;
}

// Fills the points strictly between first and its segment end: linear between two valid
// ends, invalid between two invalid ones, and bisected by exact mapping where validity
// changes. at(i) is point i; exact(i) maps point i exactly.
template <typename At, typename Exact>
void interpolateSegment(At& at, Exact& exact, int first, int end, int a, bool wrap360,
                        double seamWidth)
{
    while (true) {
        // The points first and e must already be mapped. A segment reaching past the end is
        // shortened to the last point, which the caller has mapped for this purpose.
        int e = first + a;
        if (e >= end) {
            e = end - 1;
            a = e - first;
        }
        if (a <= 1)
            return;
        const _t2DR f = at(first), l = at(e);
        const bool firstInvalid = f.r < 0.0, lastInvalid = l.r < 0.0;
        // The image border crosses this segment. With a = 8, point 4 is mapped, the recursion
        // handles 0 to 4 and the loop goes on with 4 to 8. Halving stops at neighbouring points,
        // so valid and invalid coordinates are not blended.
        if (firstInvalid != lastInvalid) {
            const int m = first + a / 2;
            exact(m);
            if (a >= 4)
                interpolateSegment(at, exact, first, end, a / 2, wrap360, seamWidth);
            first = m;
            a -= a / 2;
            continue;
        }
        if (firstInvalid) {
            for (int k = first + 1; k < e; ++k)
                markInvalidBetween(at(k));
            return;
        }
        // Ends at x = 10 and x = 3990 are neighbours across the seam, but a linear blend would
        // sweep through the whole source. With a limit of 2000 the points between are mapped
        // exactly instead.
        if (wrap360 && std::fabs(l.x - f.x) > seamWidth) {
            // The segment jumps across the source's 360-degree seam.
            for (int k = first + 1; k < e; ++k)
                exact(k);
            return;
        }
        const double span = e - first;
        for (int k = first + 1; k < e; ++k) {
            const double w = (k - first) / span;
            at(k) = {f.x + w * (l.x - f.x), f.y + w * (l.y - f.y), f.r + w * (l.r - f.r)};
        }
        return;
    }
}

} // namespace

// Sizes and step are raised to at least 1, because they serve as divisors and loop increments.
Projection::Projection(bool approx, int tileW, int tileH, int rowStep)
    : threadScratch(kThreadSlotCount), approximate(approx), tileWidth(std::max(1, tileW)),
      tileHeight(std::max(1, tileH)), step(std::max(1, rowStep))
{
}

Projection::~Projection()
{
    cleanUp();
}

// Resets everything that depends on the image count or output size. The mappers and rectangles are
// only placeholders until the calling update fills them.
void Projection::updateStructures(unsigned count, int w, int h)
{
    numImages = static_cast<int>(count);
    stripeImages.clear();
    stripeImages.reserve(count);
    // Scratch rows are as long as the output is wide, so buffers made for another width cannot be
    // reused.
    if (w != width)
        for (auto& buffer : threadScratch)
            buffer.reset(); // made again at the new width on first use
    width = std::max(0, w);
    height = std::max(0, h);
    const int64_t tiles = int64_t(ceilDiv(width, tileWidth)) * ceilDiv(height, tileHeight);
    // At least one job is kept even for an empty output, since mapStripe writes to the first entry
    // before it knows whether a tile holds anything.
    maxJobs = static_cast<int>(std::clamp<int64_t>(tiles, 1, kMaxJobsPerBatch));
    pendingJobs = 0;
    totalTiles = 0;
    doneTiles = 0;
    renderPath = nullptr;
    progress = nullptr;
    progressInfo = nullptr;

    jobs.assign(maxJobs, {});
    if (mappers.size() != count)
        mappers.assign(count, Mapper(true, mappingTransform(), mappingTransform()));
    imageRects.assign(count, {});
}

void Projection::update(std::vector<RenderImage>& images, int w, int h,
                        const mappingTransform& output, const mappingTransform& inverseOutput,
                        const tmatrix4x4& view, bool, bool signedAzimuth)
{
    updateStructures(static_cast<unsigned>(images.size()), w, h);
    const _trect rect{0, 0, width, height};
    std::vector<_t2DR> outline;
    // The output side is the same for all images, so its columns are tabulated once and shared by
    // the mappers.
    Mapper columns(true, mappingTransform(), inverseOutput);
    columns.tabulateColumns(width);
    for (size_t i = 0; i < images.size(); ++i) {
        // An image that is skipped below keeps this neutral mapper and an empty rectangle list. It
        // then yields no tiles, while the indexes of the others stay unchanged.
        mappers[i] = Mapper(true, mappingTransform(), mappingTransform());
        InputImage* input = images[i].inputImage;
        if (!input)
            continue;
        tImageProjection& proj = input->projection;
        const tImageDimension& size = input->dimension(images[i].inputSize);
        if (size.width <= 0 || size.height <= 0)
            continue; // nothing to map from an empty image

        mappingTransform forward = proj.getMapping(size);
        // The view is applied to the forward record alone, which only serves to find the
        // rectangles. inverseOutput must therefore already contain the opposite turn.
        forward.matrix = view * forward.matrix;
        mappers[i] = Mapper(true, proj.getInverseMapping(size, 0.0, true), inverseOutput);
        mappers[i].signedAzimuth = signedAzimuth;
        mappers[i].shareColumns(columns);

        tImageProjection::getOutlineSamples(32, outline, size.width, size.height, proj.distortion,
                                            &proj);
        Clipping(forward, output, false).boundingBox(outline, rect, imageRects[i]);
    }
}

void Projection::update(unsigned count, std::vector<std::vector<_t2DR>>& outlines,
                        const std::vector<mappingTransform>& forwardImages,
                        const std::vector<mappingTransform>& inverseImages, int w, int h,
                        const mappingTransform& output, const mappingTransform& inverseOutput,
                        bool wholeOutput, bool signedAzimuth)
{
    // Lists of different lengths are cut to the shortest, so the loop below cannot read past one
    // of them.
    count = static_cast<unsigned>(
        std::min<size_t>({count, outlines.size(), forwardImages.size(), inverseImages.size()}));
    updateStructures(count, w, h);
    const _trect rect{0, 0, width, height};
    Mapper columns(true, mappingTransform(), inverseOutput);
    columns.tabulateColumns(width);
    for (unsigned j = 0; j < count; ++j) {
        mappers[j] = Mapper(true, inverseImages[j], inverseOutput);
        mappers[j].signedAzimuth = signedAzimuth;
        mappers[j].shareColumns(columns);
        Clipping(forwardImages[j], output, wholeOutput).boundingBox(outlines[j], rect,
                                                                   imageRects[j]);
    }
}

// Draws the area stripe by stripe, which fixes the order of images in overlaps. lastImage is moved
// to the end of that order; with reverse set, the finished list is turned around, so that image
// comes first.
void Projection::map(const _trect& area, RenderPath* path, int lastImage, bool reverse,
                     _trect* covered, const ProjectionProgress& callback, _tprogress_info* info)
{
    renderPath = path;
    progress = callback;
    progressInfo = info;
    _trect a = area;
    if (covered) {
        // When no image meets the area, covered becomes all -1, the intersection is empty and the
        // call ends without drawing.
        getBoundingBox(area, covered);
        a = intersect(a, *covered);
    }
    if (trectEmpty(a) || jobs.empty())
        return;

    const int stripes = ceilDiv(int64_t(a.bottom) - a.top, tileHeight);
    // An upper bound for progress: tiles that turn out to hold no image do not become jobs.
    totalTiles = static_cast<int>(std::min<int64_t>(
        int64_t(stripes) * ceilDiv(int64_t(a.right) - a.left, tileWidth), INT32_MAX));
    doneTiles = 0;
    for (int s = 0; s < stripes; ++s) {
        const int top = a.top + s * tileHeight;
        const _trect stripe{a.left, top, a.right, std::min(a.bottom, top + tileHeight)};
        stripeImages.clear();
        bool lastQualifies = false;
        for (int i = 0; i < numImages; ++i) {
            // Only rows are compared here. Whether an image reaches a certain tile sideways is
            // settled by the intersection in mapStripe.
            const bool meets = std::any_of(
                imageRects[i].begin(), imageRects[i].end(), [&stripe](const _trect& r) {
                    return r.top < stripe.bottom && stripe.top < r.bottom;
                });
            if (!meets)
                continue;
            if (i == lastImage)
                lastQualifies = true;
            else
                stripeImages.push_back(i);
        }
        if (lastQualifies)
            stripeImages.push_back(lastImage);
        if (reverse)
            std::reverse(stripeImages.begin(), stripeImages.end());
        mapStripe(stripe, s);
    }
    renderTiles();
}

void Projection::map(const _trect& area, RenderPath* path, _trect* covered,
                     const ProjectionProgress& callback, _tprogress_info* info)
{
    // No image is last, and reversing ascending order gives descending.
    map(area, path, -1, true, covered, callback, info);
}

// Tiles do not overlap, so parallel jobs write to different output pixels. Within a job the pieces
// follow the order of stripeImages, and one worker handles them in turn, which keeps the layering
// in overlaps.
void Projection::mapStripe(const _trect& stripe, int stripeIndex)
{
    for (int left = stripe.left; left < stripe.right; left += tileWidth) {
        const _trect tile{left, stripe.top, std::min(stripe.right, left + tileWidth),
                          stripe.bottom};
        std::vector<_ProjectionMapTile>& job = jobs[pendingJobs];
        job.clear();
        for (const int image : stripeImages) {
            for (const _trect& r : imageRects[image]) {
                const _trect piece = intersect(r, tile);
                if (!trectEmpty(piece))
                    job.push_back({piece.left, piece.top, piece.right, piece.bottom, image,
                                   stripeIndex});
            }
        }
        // An empty tile leaves its slot for the next one. A full list is rendered at once, which
        // resets the counter and keeps the index above in range.
        if (!job.empty() && ++pendingJobs >= maxJobs)
            renderTiles();
        if (left > INT32_MAX - tileWidth)
            break;
    }
    // Whatever is still pending has to be drawn before stripeFinished is told that the stripe is
    // complete.
    renderTiles();
    if (renderPath && renderPath->stripeFinished && renderPath->images)
        renderPath->stripeFinished(stripe.top, *renderPath->images);
}

void Projection::renderTiles()
{
    const int n = pendingJobs;
    if (n <= 0)
        return;
    // Without a share of the bar the call covers it whole.
    p_start = doneTiles;
    p_end = totalTiles;
    if (progressInfo && progressInfo->total > 0.0) {
        // Scales the tile count to the whole bar. With 100 tiles and a share from 50 to 75 of 100,
        // p_end is 400 and p_start 200, so the call runs from 200 to 300.
        const double share = (progressInfo->end - progressInfo->start) / progressInfo->total;
        p_end = share > 0.0 ? static_cast<int>(totalTiles / share + 0.5) : totalTiles;
        p_start = static_cast<int>(doneTiles + progressInfo->start * (p_end / progressInfo->total));
    }
    const LoopBody body = [this](int job, void*) { renderJob(job); };
    LoopProgress report;
    if (progress)
        report = [this](int done, int) { progress(p_start + done, p_end); };
    // Tiles hold different amounts of image: each worker takes the next one as it frees up.
    ComputeParallel::forShared(0, n, 0, body, nullptr, report, progress ? kProgressEveryJobs : 0);
    // The next tiles overwrite the job list from the start, so the loop must be done with it by
    // now.
    doneTiles += n;
    pendingJobs = 0;
}

// Buffers are made on first use and kept for later jobs. The exact path needs one row; the
// approximate one needs step + 1, so that two grid rows and the rows between them fit.
_t2DR* Projection::scratchForThisThread()
{
    const int slot = std::clamp(threadPoolSlot, 0, kThreadSlotCount - 1);
    std::unique_ptr<_t2DR[]>& buffer = threadScratch[slot];
    if (!buffer) {
        const size_t rows = approximate ? size_t(step) + 1 : 1;
        buffer.reset(new _t2DR[rows * size_t(width)]);
    }
    return buffer.get();
}

// Counts only buffers that have been made, in points and not bytes.
size_t Projection::scratchPoints() const
{
    const size_t rows = approximate ? size_t(step) + 1 : 1;
    size_t n = 0;
    for (const auto& buffer : threadScratch)
        n += buffer ? rows * size_t(width) : 0;
    return n;
}

// An image without a line renderer is passed over silently, so its mapped points are dropped.
void Projection::callLine(int image, int row, int left, int right, _t2DR* points) const
{
    if (!renderPath || image >= int(renderPath->lineRenderers.size()))
        return;
    if (const tLineRenderer line = renderPath->lineRenderers[image])
        line(image, row, left, right, points, renderPath->info);
}

// Runs on a worker. Mappers are only read, and the scratch buffer goes with the thread's slot. The
// approximate path goes through a virtual call, which lets ProjectionWrap360 add its treatment of
// the seam.
void Projection::renderJob(int index)
{
    std::vector<_ProjectionMapTile>& job = jobs[index];
    if (approximate) {
        mapTileApprox(job);
        return;
    }
    _t2DR* buffer = scratchForThisThread();
    for (const _ProjectionMapTile& piece : job) {
        const Mapper& mapper = mappers[piece.image];
        for (int y = piece.top; y < piece.bottom; ++y) {
            mapper.inverseTransformLine(buffer, piece.left, piece.right, 1, y);
            callLine(piece.image, y, piece.left, piece.right, buffer);
        }
    }
}

void Projection::mapTileApprox(std::vector<_ProjectionMapTile>& job)
{
    mapTileApproxWith(job, false);
}

void ProjectionWrap360::mapTileApprox(std::vector<_ProjectionMapTile>& job)
{
    mapTileApproxWith(job, true);
}

void Projection::mapTileApproxWith(std::vector<_ProjectionMapTile>& job, bool wrap360)
{
    _t2DR* const buffers = scratchForThisThread();
    const int S = step;
    // A ring of S + 1 rows. With S = 8, rows 8 to 16 use slots 8, 0, 1 and on to 7, so row 8
    // survives as the upper grid row while rows 0 to 7, already drawn, are overwritten.
    const auto rowBuffer = [buffers, S, this](int y) {
        return buffers + size_t(y % (S + 1)) * size_t(width);
    };
    for (const _ProjectionMapTile& piece : job) {
        const Mapper& mapper = mappers[piece.image];
        // Too low for a grid block, so the rows are interpolated only along their length, and one
        // buffer row is enough.
        if (piece.bottom - piece.top < S) {
            for (int y = piece.top; y < piece.bottom; ++y)
                mapLineApprox(mapper, buffers, piece, y, wrap360);
            continue;
        }
        int grid = piece.top;
        mapLineApprox(mapper, rowBuffer(grid), piece, grid, wrap360);
        for (int y = piece.top + S; y < piece.bottom; y += S) {
            mapLineApprox(mapper, rowBuffer(y), piece, y, wrap360);
            // All columns between the two grid rows are filled before the first inner row is
            // drawn, since a line renderer takes a whole row. The grid rows themselves were drawn
            // by mapLineApprox.
            for (int x = piece.left; x < piece.right; ++x)
                interpolateColumn(mapper, buffers, y - S, piece.bottom, S, x, wrap360);
            for (int r = y - S + 1; r < y; ++r)
                callLine(piece.image, r, piece.left, piece.right, rowBuffer(r));
            grid = y;
        }
        const int last = piece.bottom - 1;
        // Rows below the last grid row form a shorter block closed by the piece's last row. A
        // piece of 65 rows with step 8 ends on grid row 64 and skips this.
        if (last != grid) {
            mapLineApprox(mapper, rowBuffer(last), piece, last, wrap360);
            for (int x = piece.left; x < piece.right; ++x)
                interpolateColumn(mapper, buffers, grid, piece.bottom, last - grid, x, wrap360);
            for (int r = grid + 1; r < last; ++r)
                callLine(piece.image, r, piece.left, piece.right, rowBuffer(r));
        }
    }
}

// Fills one row and draws it. Points are stored at their absolute column, which is why the buffer
// covers the full output width.
void Projection::mapLineApprox(const Mapper& mapper, _t2DR* rowBuffer,
                               const _ProjectionMapTile& piece, int row, bool wrap360)
{
    const int left = piece.left, right = piece.right, S = step;
    // A piece narrower than one segment is mapped pixel by pixel.
    if (right - left < S) {
        mapper.inverseTransformLine(rowBuffer, left, right, 1, row);
    } else {
        mapper.inverseTransformLine(rowBuffer, left, right, S, row);
        // The last pixel closes the last segment when it is not on the grid.
        if ((right - 1 - left) % S != 0) {
            _t2DR& p = rowBuffer[right - 1];
            p = {double(right - 1), double(row), 0.0};
            mapper.inverseTransform(p);
        }
        // The final segment may reach past the piece; interpolateSegment shortens it to the last
        // pixel.
        for (int g = left; g < right - 1; g += S)
            interpolateLine(mapper, rowBuffer, g, right, S, row, wrap360);
    }
    callLine(piece.image, row, left, right, rowBuffer);
}

void Projection::interpolateLine(const Mapper& mapper, _t2DR* rowBuffer, int first, int end,
                                 int segment, int row, bool wrap360) const
{
    auto at = [rowBuffer](int x) -> _t2DR& { return rowBuffer[x]; };
    // Both coordinates are set anew before mapping, because the transform works in place and the
    // slot may hold old data.
    auto exact = [&mapper, rowBuffer, row](int x) {
        _t2DR& p = rowBuffer[x];
        p = {double(x), double(row), 0.0};
        mapper.inverseTransform(p);
    };
    interpolateSegment(at, exact, first, end, segment, wrap360, mapper.inverseImage.centre.x);
}

void Projection::interpolateColumn(const Mapper& mapper, _t2DR* rowBuffers, int first, int end,
                                   int segment, int column, bool wrap360) const
{
    const size_t rows = size_t(step) + 1, w = size_t(width);
    // Uses the same ring as the row buffers in mapTileApproxWith; the two formulas must stay
    // alike, or columns would be filled into the wrong rows.
    auto at = [rowBuffers, rows, w, column](int y) -> _t2DR& {
        return rowBuffers[size_t(y) % rows * w + column];
    };
    auto exact = [&mapper, &at, column](int y) {
        _t2DR& p = at(y);
        p = {double(column), double(y), 0.0};
        mapper.inverseTransform(p);
    };
    interpolateSegment(at, exact, first, end, segment, wrap360, mapper.inverseImage.centre.x);
}

void Projection::getBoundingBox(const _trect& area, _trect* out) const
{
    if (!out)
        return;
    *out = {-1, -1, -1, -1};
    if (trectEmpty(area))
        return;
    // With no rectangles these start values survive, left ends up beyond right and the result
    // stays at -1. Otherwise the box spans all images, including any gaps between them.
    int minLeft = 100000000, minTop = 100000000, maxRight = -100000000, maxBottom = -100000000;
    for (int i = 0; i < numImages; ++i) {
        for (const _trect& r : imageRects[i]) {
            minLeft = std::min(minLeft, r.left);
            minTop = std::min(minTop, r.top);
            maxRight = std::max(maxRight, r.right);
            maxBottom = std::max(maxBottom, r.bottom);
        }
    }
    const int left = std::max(area.left, minLeft), right = std::min(area.right, maxRight);
    if (!(left < right))
        return;
    const int top = std::max(area.top, minTop), bottom = std::min(area.bottom, maxBottom);
    if (top < bottom)
        *out = {left, top, right, bottom};
}

// Afterwards the job list is empty, so map draws nothing until update has run again. The width of
// -1 differs from that of a real output.
void Projection::cleanUp()
{
    stripeImages.clear();
    mappers.clear();
    imageRects.clear();
    jobs.clear();
    for (auto& buffer : threadScratch)
        buffer.reset();
    width = -1;
    height = -1;
    numImages = 0;
    maxJobs = 0;
    pendingJobs = 0;
}

} // namespace cbl::VXRenderer
