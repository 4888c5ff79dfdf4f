#pragma once
// Renders a set of source images into an output raster: per image an inverse Mapper and
// the output rectangles it can reach; the requested area is cut into stripes of tiles, and
// every tile maps its image pieces row by row into a render path's line functions.
#include "common/geometry_types.h"
#include "common/progress_info.h"
#include "engine/geometry/mapping_transform.h"
#include "engine/geometry/matrix4x4.h"
#include "engine/imaging/buffers/trect.h"
#include "engine/render/render_image.h"
#include "engine/geometry/mapper.h"
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace cbl {

class RenderPath;

namespace VXRenderer {

// One piece of a job: an image's part of one tile; right and bottom exclusive.
struct _ProjectionMapTile {
    int left, top, right, bottom;
    int image;
    int stripe;
};

using ProjectionProgress = std::function<void(int done, int total)>;

class Projection {
public:
    int width = -1;
    int height = -1;

    Projection(bool approximate, int tileWidth, int tileHeight, int step);
    virtual ~Projection();
    Projection(const Projection&) = delete;
    Projection& operator=(const Projection&) = delete;

    void update(std::vector<RenderImage>& images, int width, int height,
                const mappingTransform& output, const mappingTransform& inverseOutput,
                const tmatrix4x4& view, bool, bool signedAzimuth);
    // From ready-made records; wholeOutput true: every image covers the whole output.
    void update(unsigned count, std::vector<std::vector<_t2DR>>& outlines,
                const std::vector<mappingTransform>& forwardImages,
                const std::vector<mappingTransform>& inverseImages, int width, int height,
                const mappingTransform& output, const mappingTransform& inverseOutput,
                bool wholeOutput, bool signedAzimuth);
    void updateStructures(unsigned count, int width, int height);

    // lastImage (if any) is drawn after all others in every stripe; reverse reverses each
    // stripe's order. With covered, area is first cut to the images' bounding box.
    void map(const _trect& area, RenderPath* path, int lastImage, bool reverse, _trect* covered,
             const ProjectionProgress& progress, _tprogress_info* info);
    // Images of every stripe in descending index order.
    void map(const _trect& area, RenderPath* path, _trect* covered,
             const ProjectionProgress& progress, _tprogress_info* info);

    // Union of all image rectangles within area; (-1, -1, -1, -1) when empty.
    void getBoundingBox(const _trect& area, _trect* out) const;
    void cleanUp();

    int imageCount() const { return numImages; }
    const std::vector<_trect>& rectanglesOf(int image) const { return imageRects[image]; }
    const Mapper& mapperOf(int image) const { return mappers[image]; }
    // Points held by the per-thread scratch rows.
    size_t scratchPoints() const;

protected:
    void mapStripe(const _trect& stripe, int stripeIndex);
    void renderTiles();
    void renderJob(int job);

    virtual void mapTileApprox(std::vector<_ProjectionMapTile>& job);
    // The approximate tile mapping; wrap360 maps segments across the source seam exactly.
    void mapTileApproxWith(std::vector<_ProjectionMapTile>& job, bool wrap360);
    void mapLineApprox(const Mapper& mapper, _t2DR* rowBuffer, const _ProjectionMapTile& piece,
                       int row, bool wrap360);
    void interpolateLine(const Mapper& mapper, _t2DR* rowBuffer, int first, int end, int segment,
                         int row, bool wrap360) const;
    void interpolateColumn(const Mapper& mapper, _t2DR* rowBuffers, int first, int end,
                           int segment, int column, bool wrap360) const;
    _t2DR* scratchForThisThread();
    void callLine(int image, int row, int left, int right, _t2DR* points) const;

    std::vector<std::unique_ptr<_t2DR[]>> threadScratch; // one per thread slot, made on first use
    int maxJobs = 0;
    int pendingJobs = 0;
    int totalTiles = 0;
    int doneTiles = 0;
    bool approximate;
    int numImages = 0;
    std::vector<int> stripeImages;
    std::vector<Mapper> mappers;
    std::vector<std::vector<_trect>> imageRects;
    std::vector<std::vector<_ProjectionMapTile>> jobs;
    int tileWidth;
    int tileHeight;
    RenderPath* renderPath = nullptr;
    ProjectionProgress progress;
    _tprogress_info* progressInfo = nullptr;
    int step;
    // Progress offset and total of the current map call; per object, so that a preview
    // beside a render keeps its own.
    int p_start = 0;
    int p_end = 1;
};

// For sources that wrap horizontally: interpolation never runs across the source's seam.
class ProjectionWrap360 : public Projection {
public:
    using Projection::Projection;

protected:
    void mapTileApprox(std::vector<_ProjectionMapTile>& job) override;
};

} // namespace VXRenderer
} // namespace cbl
