#pragma once
// The steps of the automatic crop on its coverage image (8-bit, a pixel is empty when its
// transparency byte is 255): its size, the erosion by one pixel and the greedy peeling of
// the emptiest border row or column.
#include "engine/imaging/editing/pano_image.h"

namespace cbl {

// Inclusive column and row range in coverage pixels.
struct CropRectangle {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// About 256 pixels per 360 degrees, at least 100 on each side, truncated.
void coverageSize(double panSpan, double tiltSpan, int& cols, int& rows);
// A pixel becomes empty when any pixel of its 3 x 3 neighbourhood is. wrap joins the last
// column to the first; otherwise the columns beyond the borders count as empty. The rows
// beyond the top and bottom count as empty unless the border row is its own neighbour
// (the panorama reaches that pole).
void erodeCoverage(PanoImage& coverage, bool wrap, bool topIsPole, bool bottomIsPole);
// The rectangle left after peeling; with wrap the columns are never peeled.
CropRectangle peelCoverage(const PanoImage& coverage, bool wrap);

} // namespace cbl
