#pragma once
// Small documents for the view tests: a row of synthetic images, a kind-1 document, a
// multi-row set (poses from a table or from a truth.json of the test data) at a chosen stage.
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "support/posed_images.h"

#include <memory>
#include <string>
#include <vector>

namespace vxtest {

// One single-row image: its size, place in the panorama and overlap with its left neighbour.
struct RowImage {
    int width = 100, height = 50;
    int x = 0, y = 0;
    int overlap = 0;
};

// A single-row project (kind 0) holding the images, mid grey, in order.
std::unique_ptr<cbl::PanoramaProject> singleRowDocument(const std::vector<RowImage>& images);
// A kind-1 document holding the images.
std::unique_ptr<cbl::PanoramaProject> kind1Document(const std::vector<RowImage>& images);
// A multi-row project holding width x height images at the poses, with the stitch state.
std::unique_ptr<cbl::PanoramaProject> multiRowDocument(const std::vector<Pose>& poses, int width, int height,
                                                       int stitchState);
// The same with the poses of <data>/<folder>/truth.json at a tenth of their size; null
// when the data is missing.
std::unique_ptr<cbl::PanoramaProject> multiRowFromTruth(const std::string& folder, int stitchState);

// Stage 5 as if matched and aligned at the images' present orientations: one pair between
// every two images whose view directions lie less than reach degrees apart, except for the
// images in loose; the largest set of them, its images as connectedImages (document order).
// Pair i of the set has the RMS error cloudPairRms(i), the set's the mean of its pairs'.
void alignAsCloud(cbl::PanoramaMultiRow& doc, const std::vector<int>& loose, double reach = 60.0);
double cloudPairRms(int pair);

// The sphere set's upward views (pitch above 30 degrees): sky only, placed by no pair.
std::vector<int> upwardViews(const std::string& folder);

} // namespace vxtest
