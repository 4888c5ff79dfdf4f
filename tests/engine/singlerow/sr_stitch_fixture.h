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

// The data sets of the end-to-end stitches (see stitchSet).
enum class DataSet {
    weir,      // real/weir 1-3, a single-row panorama
    fullRow,   // synthetic/row 0-8, closed into a 360-degree panorama
    sheetTop,  // synthetic/document r0c0-r0c2, a document
    sheetLow,  // synthetic/document r1c0-r1c2, a document
    mapTop,    // real/budapest 1-3, a document
    mapLow,    // real/budapest 4-6, a document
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
    // Loads and stitches a data set as the main window does (for the full row with the
    // vertical offset limit at 20 %: two of its views lie 89 of 800 rows apart) and writes the
    // row as e2e_<set>.png (dumpRow). The test skips first when the data are missing.
    bool stitchSet(DataSet set);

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
