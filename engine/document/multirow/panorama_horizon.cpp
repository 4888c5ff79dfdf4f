// Automatic levelling of an aligned multi-row panorama: the up vector whose levelling leaves
// the images' horizontal axes most horizontal, then upright, centred and, for sets that are
// not known to be shot level, the most compact orientation that still shows the centre.
#include "engine/document/multirow/grid_align.h"
#include "engine/document/multirow/panorama_orientation.h"
#include "engine/imaging/metadata/exif_info.h"
#include "engine/render/renderer.h"

#include <cmath>

namespace cbl {

namespace {

struct Candidate {
    tP4D up{0.0, 0.0, 1.0, 0.0};
    int index = 0;
    double score = 1.0;
    int accepted = 0;
};

} // namespace

void PanoramaOrientation::centerAsConfigured(GridAlign& grid)
{
    if (!grid.enabled)
        centerHorizontal(180.0);
    else if (grid.imageList && grid.connectedList)
        grid.centerHorizontal();
    else
        centerHorizontal(grid.hCenter); // the grid cannot see the images without its lists
}

void PanoramaOrientation::horizonHeuristic3D(bool hasExifOrientation, GridAlign& grid, int cropProjection,
                                             bool fixedOrientation)
{
    if (!images)
        return;
    std::vector<InputImage*>& list = *images;
    centerFirstImg3D();
    if (list.size() <= 1) {
        centerAsConfigured(grid);
        return;
    }

    const double b = grid.rotation;
    int exifOrientation = 0;
    const ExifInfo* exif = list.front()->metadata.exif;
    if (!exif || !exif->getOrientation(&exifOrientation))
        exifOrientation = 0;
    const tImageDimension& first = list.front()->dimension(inputWorking);
    bool sideways = fixedOrientation || b != 0.0 || first.width < first.height || grid.enabled ||
                    (exifOrientation >= 2 && hasExifOrientation);
    if (!sideways && grid.metaDataApplied)
        sideways = grid.metaDataEnabled();

    auto search = [&](double offset) {
        Candidate c;
        c.up = upVectorWithSmallestY(list, sideways, &c.index, &c.score, &c.accepted, offset);
        return c;
    };

    // Coarse search; turned cameras are tried when the base offset is not convincing.
    Candidate best = search(b);
    int variant = 0;
    if (!(best.accepted >= 2 || (best.accepted == 1 && sideways))) {
        const Candidate plus = search(b + 90.0);
        if (plus.score < best.score) {
            best = plus;
            variant = 1;
        }
        const Candidate minus = search(b - 90.0);
        if (minus.score < best.score) {
            best = minus;
            variant = 2;
        }
    }

    // Fine search for cameras held at an odd angle.
    Candidate fine;
    if (best.score > 0.1) {
        for (int t = 40; t <= 50; ++t) {
            for (const double offset : {b + t, b - t}) {
                const Candidate c = search(offset);
                if (c.score < fine.score)
                    fine = c;
            }
        }
    }

    const bool fineApplied = fine.score <= best.score;
    Candidate chosen = fineApplied ? fine : best;
    if (fineApplied)
        variant = 0;
    applyUpVector(list, chosen.up);

    double meanRoll = 0.0;
    computeUpVector(list, chosen.index, b, nullptr, nullptr, nullptr, &meanRoll);
    if (std::fabs(meanRoll) >= 135.0 || (meanRoll > 75.0 && meanRoll < 105.0 && variant != 0))
        transformArbitrary3D(180.0);

    centerAsConfigured(grid);
    if (sideways || fineApplied)
        return;

    // Compactness: a set that was not shot level may fit a much smaller section when the
    // plane of its horizontal axes is taken differently.
    std::vector<SavedAngles> saved = saveAngles(list);
    centerHorizontal(180.0);
    const double limit = cropProjection != 0 ? 70.0 : 90.0;
    auto area = [&] {
        centerHorizontal(180.0);
        _tFOVSection section{0.0, 360.0, -limit, limit};
        Renderer::getValidSection(list, inputWorking, &section);
        return (section.panMax - section.panMin) * (section.tiltMax - section.tiltMin);
    };
    const double area0 = area();
    tP4D u[3];
    for (int k = 0; k < 3; ++k)
        u[k] = computeUpVector(list, k, b, nullptr, nullptr, nullptr);
    double areas[3];
    for (int k = 0; k < 3; ++k) {
        if (k > 0)
            restoreAngles(list, saved);
        applyUpVector(list, u[k]);
        areas[k] = area();
        restoreAngles(list, saved);
    }
    const int winner = lowestLaterOnTies(areas[0], areas[1], areas[2]);
    if (area0 > 1.33 * areas[winner]) {
        applyUpVector(list, u[winner]);
        if (std::fabs(circularMeanRoll(list, b)) > 135.0)
            transformArbitrary3D(180.0);
        centerAsConfigured(grid);
    }

    // Pole test: a panorama that shows a pole but not the centre is probably lying down.
    centerHorizontal(180.0);
    bool center, top, bottom;
    checkCenterTopBottom(list, &center, &top, &bottom);
    if (!((top || bottom) && !center)) {
        centerAsConfigured(grid);
        return;
    }
    saved = saveAngles(list);
    const double offsets[3] = {b, b + 90.0, b - 90.0};
    tP4D tries[3];
    for (int k = 0; k < 3; ++k)
        tries[k] = computeUpVector(list, -1, offsets[k], nullptr, nullptr, nullptr);
    for (int k = 0; k < 3; ++k) {
        restoreAngles(list, saved);
        applyUpVector(list, tries[k]);
        centerHorizontal(180.0);
        checkCenterTopBottom(list, &center, &top, &bottom);
        if (!center && (top || bottom))
            continue;
        const double roll = circularMeanRoll(list, offsets[k]);
        if (std::fabs(roll) >= 135.0 || (k > 0 && meanRoll > 80.0 && meanRoll < 100.0))
            transformArbitrary3D(180.0);
        centerHorizontal(grid.enabled ? grid.hCenter : 180.0);
        return;
    }
    restoreAngles(list, saved);
    centerAsConfigured(grid);
}

} // namespace cbl
