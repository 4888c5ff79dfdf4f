#pragma once
// Single-row projects of the shared photographs, loaded and stitched as the program does it:
// the stdformats plug-in, the start-up tables, the project option defaults, the thread pool
// and a recording host. Later tests (renders, layers) start from a stitched document here.
#include "engine/document/global_config.h"
#include "engine/document/panorama_project.h"
#include "engine/registration/registration_config.h"
#include "engine/singlerow/panorama_single_row.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class ImageFormats;

namespace vxtest {

// Where the right image of a pair lies against its left neighbour, in working pixels.
struct PairPlacement {
    int leftWidth = 0;   // as the row holds it (after the overlap limit's cuts)
    int overlap = 0;     // the right image's overlapWidth
    int step = 0;        // leftWidth - overlap: the layout's column step
    int offset = 0;      // the right image's verticalOffset
    // The step between the two images' uncut warped columns 0: what a truth computed on the
    // full warped images compares with (the cuts move column 0 of the cut images).
    int fullStep = 0;
    int fullOverlap = 0; // overlap + the columns cut off either side of it
    int narrower = 0;    // the narrower of the two uncut warped widths
};

class SingleRowDataStitch : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new project of the type (0 single-row panorama, 1 document) with
    // <data>/<folder>/<pattern % i>, i = first ... first + count - 1, loaded as the main
    // window loads them; false when a file did not load.
    bool load(const std::string& folder, const char* pattern, int first, int count, cbl::tPanoramaType type);
    // The stitch action of the main window (partial or 360-degree panorama).
    bool stitch(bool full360);
    // Both, and the row written as <dumpName>.png (see dumpRow).
    bool loadAndStitch(const std::string& folder, const char* pattern, int first, int count, cbl::tPanoramaType type,
                       bool full360, const std::string& dumpName);

    cbl::singlerow::PanoramaSingleRow& doc() const;
    cbl::PanoramaStatus& status() const { return project->status; }
    cbl::_panoconfig& config() const { return project->options.panoConfig; }
    // Pair of images right - 1 and right.
    PairPlacement placement(int right) const;
    // The focal length in working pixels that a focal length in millimetres on the document's
    // sensor means (the sensor's diagonal spans the first source image's).
    double focalPixels(double millimetres) const;
    // The working row as laid out, written to $VX_DUMP_DIR/<name>.png when that is set.
    void dumpRow(const std::string& name) const;

    RecordingHost host;
    std::unique_ptr<cbl::PanoramaProject> project;

private:
    cbl::_CONFIG savedConfig_;
    _REGISTRATION_CONFIG savedRegistration_;
    ::ImageFormats* savedFormats_ = nullptr;
};

} // namespace vxtest
