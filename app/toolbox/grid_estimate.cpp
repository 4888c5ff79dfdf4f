/*
 * Guesses the grid a set of images was shot in by trying row counts and scoring the angles each
 * grid would cover. The first image and the lens give the angles of one picture, and the grid
 * record gives the spacing between pictures.
 */
#include "app/toolbox/grid_estimate.h"

#include "engine/document/input_image.h"
#include "engine/document/multirow/grid_align.h"
#include "engine/document/panorama_base.h"
#include "engine/document/panorama_options.h"
#include "engine/document/panorama_status.h"

#include <algorithm>
#include <cmath>

namespace cbl::gridpanel {
namespace {

constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

} // namespace

GridSize estimateGridSize(PanoramaBase& doc, const GridAlign& grid)
{
    GridSize best;
    const int n = int(doc.images.size());
    if (n < 1 || !doc.images.front() || !doc.options)
        return best;
    const PanoramaOptions& o = *doc.options;
    const _panoconfig& c = o.panoConfig;
    const bool aligned = doc.status && doc.status->stitchState > 2;
    double focal = aligned ? c.focalLength : c.manualFocalLength;
    // Written as a negation so that a nan is replaced as well as zero or less.
    if (!(focal > 0.0))
        focal = 40.0;
    const tImageDimension& size = doc.images.front()->dimension(inputFull);
    const double w = size.width, h = size.height;
    const double D = std::sqrt(c.sensorWidth * c.sensorWidth + c.sensorHeight * c.sensorHeight);
    const double P = std::sqrt(w * w + h * h);
    // Focal length in pixels: 6000 x 4000 on a 36 x 24 sensor at 40 mm gives about 6667, and so a
    // regular lens width of about 48.5 degrees.
    double F = P / std::max(1.0, D) * focal;
    if (F == 0.0)
        F = 1.0;
    const bool fisheye = o.lensKind == 3 || o.lensKind == 4;
    auto angle = [&](double s) { return (fisheye ? s / F : 2.0 * std::atan(s / (2.0 * F))) * kRadToDeg; };
    const double W = angle(w), H = angle(h);

    double bestScore = 0.0;
    for (int i = 1; i <= 20; ++i) {
        const int columns = std::max(1, n / i);
        const int rows = std::min(i, n);
        const double hStep = grid.hStepType == 2   ? 360.0 / columns
                             : grid.hStepType == 0 ? W * (1.0 - grid.hOverlap / 100.0)
                                                   : grid.hDistance;
        const double vStep = grid.vStepType == 0 ? H * (1.0 - grid.vOverlap / 100.0) : grid.vDistance;
        const double V = std::max(0.0, H + vStep * (rows - 1));
        // Grids of 180 degrees or more in height are skipped; if that applies to all, the result
        // stays 1 x 1.
        if (!(V < 180.0))
            continue;
        const double E = std::min(360.0, std::max(0.0, W + hStep * (columns - 1)));
        // With 12 images of 60 x 40 degrees and steps of 45 and 30, two rows cover 70 x 285.
        // Doubled for using every image, then times 1.1 and 4, that is 175560. Three rows reach
        // 171600, so 2 x 6 wins.
        double score = V * E;
        if (int64_t(rows) * columns == n)
            score *= 2.0;
        if (V < E)
            score *= 1.1;
        if (rows > 1)
            score *= 4.0;
        // The strict comparison keeps the first of equal scores, so an i above n, which only
        // repeats the grid of i = n, is not chosen.
        if (score > bestScore) {
            bestScore = score;
            best = {i, columns};
        }
    }
    return best;
}

int64_t gridImageCount(const GridAlign& grid, int n)
{
    // Not limited at zero: a startImage greater than n gives a negative count.
    return std::min(int64_t(grid.rows) * int64_t(grid.columns), int64_t(n) - grid.startImage);
}

} // namespace cbl::gridpanel
