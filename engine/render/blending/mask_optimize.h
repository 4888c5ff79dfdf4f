#pragma once
// Moves a nearest-feature seam onto a course where the two images differ least in detail:
// traces the 255 area of the seam mask as contours, prices the overlap, reroutes the
// moveable runs and fills the contours back into the mask.
#include "engine/imaging/buffers/trect.h"
#include "engine/render/blending/seam_contours.h"

#include <functional>
#include <memory>
#include <vector>

namespace cbl::VXRenderer {

// Calls span(y, x0, x1) for the pixels a closed contour covers: its own pixels and those it
// encloses, row by row. A one-segment contour names its pixel once, or twice so that an
// inverting fill drops the lone pixel.
void fillContour(const std::vector<_Segment>& contour, int width, int height,
                 const std::function<void(int, int, int)>& span, bool lonePixelTwice);

class MaskOptimize {
public:
    MaskOptimize(bool wrapAround, StreamImage* mask, SeamProgress progress,
                 std::unique_ptr<StreamImage> coverage);

    bool wrapAround;
    std::vector<std::vector<_Segment>> contours;
    std::vector<MoveablePath> moveablePaths;
    StreamImage* mask;
    SeamProgress progress;
    std::unique_ptr<StreamImage> coverage; // coverage codes; gone once the cost image is built

    void run(_trect& overlap, StreamImage* resultSeam, StreamImage* imageSeam, StreamImage* resultCoarse,
             StreamImage* imageCoarse, int, int, bool singleRowOverlap, StreamImage* firstDistance,
             StreamImage* secondDistance);
    static void moveablePath2Contour(MoveablePath& path, std::vector<_Segment>& segments);

    // The steps of run, callable one by one.
    void traceContours(const _trect& overlap);
    void findMoveablePaths();
    std::unique_ptr<StreamImage> costImage(StreamImage* resultSeam, StreamImage* imageSeam,
                                           StreamImage* resultCoarse, StreamImage* imageCoarse);
    void searchPaths(_trect& overlap, StreamImage* cost, StreamImage* firstDistance,
                     StreamImage* secondDistance, bool singleRowOverlap);
    void spliceContours();
    void fillMask(const _trect& area);

    int64_t expandedNodes = 0; // by the bidirectional searches of the last run

private:
    void tick() const
    {
        if (progress)
            progress(-1, -1);
    }
};

} // namespace cbl::VXRenderer
