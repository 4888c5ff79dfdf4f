// Automatic levelling of whole panoramas, on made-up sets and on the known views of the
// synthetic test sets.
#include "engine/document/multirow/grid_align.h"
#include "engine/document/multirow/panorama_orientation.h"
#include "orientation_fixture.h"
#include "support/test_data.h"
#include "support/truth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using cbl::GridAlign;
using cbl::PanoramaOrientation;
using vxtest::ImageSet;

namespace {

// A set counts as settled when it shows the centre, or when it shows neither pole. Only a set that
// reaches a pole and misses the centre is still to be stood up.
bool coverageSettled(ImageSet& set)
{
    bool center, top, bottom;
    PanoramaOrientation::checkCenterTopBottom(set.list, &center, &top, &bottom);
    return center || (!top && !bottom);
}

// Every image's roll within tolerance of roll (mod 360).
void expectRolls(const ImageSet& set, double roll, double tolerance)
{
    // Compared by angular distance, as a roll may come out just below 360 where 0 is meant.
    for (size_t i = 0; i < set.list.size(); ++i)
        EXPECT_LT(vxtest::angleDistance(set.list[i]->projection.roll, roll), tolerance) << "image " << i;
}

} // namespace

TEST(PanoramaHorizonHeuristic, LevelsCentresAndTurnsUpright)
{
    // make builds the set, configure changes a default grid, and check looks at the set after
    // levelling. The test body itself checks that the images kept their places relative to each
    // other.
    struct Case {
        std::string name;
        std::function<ImageSet()> make;
        std::function<void(GridAlign&)> configure;
        // Handed to horizonHeuristic3D as its last argument.
        bool fixedOrientation;
        std::function<void(ImageSet&)> check;
    };
    const auto none = [](GridAlign&) {};
    const std::vector<Case> cases = {
        {"a single image goes to the origin, then to yaw 180",
         [] {
             ImageSet s;
             s.add({40.0, 10.0, 5.0, 45.0});
             return s;
         },
         none, false,
         [](ImageSet& s) {
             // Yaw and pitch have one expected value each, while a roll of 0 may come back as
             // nearly 360 and so goes through the angular distance.
             EXPECT_NEAR(s.list[0]->projection.yaw, 180.0, 1e-9);
             EXPECT_NEAR(s.list[0]->projection.pitch, 0.0, 1e-9);
             EXPECT_LT(vxtest::angleDistance(s.list[0]->projection.roll, 0.0), 1e-9);
         }},
        {"a tilted level row ends level, centred and upright",
         [] {
             ImageSet s = vxtest::levelRow();
             vxtest::turnSet(s, vxtest::tilt(10.0, 5.0));
             // Its best coarse candidate is convincing: no fine search is needed.
             double score;
             int index, accepted;
             // Asked before levelling, on the tilted set. A score under 0.1 pins down which path
             // the case takes; if the row changed, the case could quietly test another one.
             PanoramaOrientation::upVectorWithSmallestY(s.list, false, &index, &score, &accepted, 0.0);
             EXPECT_LT(score, 0.1);
             return s;
         },
         none, false,
         [](ImageSet& s) {
             EXPECT_LT(vxtest::largestXVectorY(s, 0.0), 1e-9);
             expectRolls(s, 0.0, 1e-6);
         }},
        {"a tilted partial row is centred at yaw 180",
         [] {
             ImageSet s = vxtest::levelRow(0.0, 8, 25.0);
             vxtest::turnSet(s, vxtest::tilt(-6.0, 9.0));
             return s;
         },
         none, false,
         [](ImageSet& s) {
             EXPECT_LT(vxtest::largestXVectorY(s, 0.0), 1e-9);
             // The mean yaw is a fair test only because the row is partial: views spread evenly
             // around the whole circle have no mean direction.
             EXPECT_LT(vxtest::angleDistance(vxtest::meanYaw(s), 180.0), 1e-6);
             expectRolls(s, 0.0, 1e-6);
         }},
        {"the same row upside down is turned upright",
         [] {
             ImageSet s = vxtest::levelRow();
             // 185 is half a turn plus the 5 degrees of the case above, so the row hangs upside
             // down and is slightly tilted as well.
             vxtest::turnSet(s, vxtest::tilt(10.0, 185.0));
             return s;
         },
         none, false,
         [](ImageSet& s) {
             EXPECT_LT(vxtest::largestXVectorY(s, 0.0), 1e-9);
             // The roll check is what matters here: camera x axes are just as horizontal upside
             // down as upright, so the line before would accept a roll of 180.
             expectRolls(s, 0.0, 1e-6);
             for (const cbl::InputImage* image : s.list)
                 EXPECT_NEAR(image->projection.pitch, 0.0, 1e-6);
         }},
        {"a row shot with the camera on its side, grid roll 90",
         [] {
             ImageSet s = vxtest::levelRow(90.0);
             vxtest::turnSet(s, vxtest::tilt(-8.0, 4.0));
             // Tells the levelling that 90 degrees is the intended roll; the images must end at 90
             // and not be turned to 0.
             return s;
         },
         [](GridAlign& g) { g.rotation = 90.0; }, false,
         [](ImageSet& s) {
             EXPECT_LT(vxtest::largestXVectorY(s, 90.0), 1e-9);
             expectRolls(s, 90.0, 1e-6);
         }},
        {"a set showing the zenith but not the centre is stood up",
         [] {
             ImageSet s;
             for (int i = 0; i < 6; ++i)
                 s.add({60.0 * i, 65.0, 0.0, 70.0});
             // No angles are expected of this set, only that its coverage is settled afterwards.
             return s;
         },
         none, false, [](ImageSet& s) { EXPECT_TRUE(coverageSettled(s)); }},
        {"fixed orientation keeps a level set level",
         [] { return vxtest::levelRow(); }, none, true,
         [](ImageSet& s) {
             // The row is level from the start, so the bounds on roll and pitch are as tight as on
             // the x axes. Yaw is not checked.
             EXPECT_LT(vxtest::largestXVectorY(s, 0.0), 1e-9);
             expectRolls(s, 0.0, 1e-9);
             for (const cbl::InputImage* image : s.list)
                 EXPECT_NEAR(image->projection.pitch, 0.0, 1e-9);
         }},
        {"an enabled grid without its lists centres at hCenter",
         [] {
             ImageSet s = vxtest::levelRow(0.0, 8, 25.0);
             vxtest::turnSet(s, vxtest::tilt(3.0, 0.0));
             return s;
         },
         [](GridAlign& g) {
             // The grid is switched on but attach() is not called, so it has no image lists.
             // Centring then goes by the mean yaw of the set, and hCenter takes the place of the
             // usual 180.
             g.enabled = true;
             g.rows = 1;
             g.columns = 8;
             g.hCenter = 100.0;
         },
         false,
         [](ImageSet& s) {
             EXPECT_LT(vxtest::angleDistance(vxtest::meanYaw(s), 100.0), 1e-6);
             EXPECT_LT(vxtest::largestXVectorY(s, 0.0), 1e-9);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageSet set = c.make();
        GridAlign grid;
        c.configure(grid);
        // Keeps a pointer to the set's list, so the set must outlive it.
        PanoramaOrientation orientation(&set.list);
        const auto before = vxtest::rotations(set);
        orientation.horizonHeuristic3D(false, grid, 0, c.fixedOrientation);
        // Levelling may only turn the set as a whole. Any change between two images would undo
        // their alignment.
        EXPECT_LT(vxtest::relativeRotationChange(before, set), 1e-9);
        c.check(set);
    }
}

TEST(PanoramaHorizonHeuristic, AttachedGridCentresItsMiddleColumns)
{
    ImageSet set = vxtest::levelRow();
    vxtest::turnSet(set, vxtest::tilt(3.0, 0.0));
    cbl::InputImages all;
    for (cbl::InputImage* image : set.list)
        all.push_back(image);
    GridAlign grid;
    grid.enabled = true;
    grid.rows = 1;
    grid.columns = 12;
    grid.hCenter = 100.0;
    // The grid gets the document's images and the connected ones; here both lists hold the same
    // pointers in the same order, so column and list index agree.
    grid.attach(&all, &set.list);
    PanoramaOrientation orientation(&set.list);
    orientation.horizonHeuristic3D(false, grid, 0, false);
    // Columns 5 and 6 are the middle of twelve: their mean yaw is hCenter.
    const double middle = std::atan2(std::sin(set.list[5]->projection.yaw * cbl::kDegToRad) +
                                         std::sin(set.list[6]->projection.yaw * cbl::kDegToRad),
                                     std::cos(set.list[5]->projection.yaw * cbl::kDegToRad) +
                                         std::cos(set.list[6]->projection.yaw * cbl::kDegToRad)) *
                          cbl::kRadToDeg;
    EXPECT_LT(vxtest::angleDistance(middle, 100.0), 1e-6);
    EXPECT_LT(vxtest::largestXVectorY(set, 0.0), 1e-9);
}

// The views of a synthetic set as an alignment would leave them: relative rotations right,
// the whole set turned at random. Levelling must bring the truth's up axis back.
TEST(PanoramaHorizonHeuristic, SyntheticSetsEndLevelAndUpright)
{
    for (const std::string folder : {"synthetic/sphere", "synthetic/row"}) {
        SCOPED_TRACE(folder);
        const std::string truthFile = folder + "/truth.json";
        if (!vxtest::dataPresent(truthFile)) {
            // GTEST_SKIP leaves the whole test and not just this turn of the loop.
            GTEST_SKIP() << "test data missing: " << vxtest::dataDir() << "/" << truthFile;
        }
        vxtest::Truth truth;
        ASSERT_TRUE(vxtest::readTruth(folder, truth));
        ImageSet set;
        std::vector<cbl::tmatrix4x4> truthRotations;
        for (const vxtest::TruthView& view : truth.views) {
            // Working copies at a quarter of the size, as the document scales them.
            set.add(vxtest::poseOf(view), view.width / 4, view.height / 4);
            // Taken right after the image is added and before the set is turned, so entry i is the
            // true rotation of image i.
            truthRotations.push_back(vxtest::rotationOf(set.list.back()));
        }
        ASSERT_GE(set.list.size(), 2u);
        // One fixed turn for the whole set: large enough that both tilt and yaw must be found
        // again, and the same on each run.
        vxtest::turnSet(set, vxtest::tilt(23.0, -17.0) * cbl::tmatrix4x4::rotationY(1.1));

        PanoramaOrientation orientation(&set.list);
        GridAlign grid;
        orientation.centerFirstImg3D();
        orientation.horizonHeuristic3D(false, grid, 0, false);

        // The global rotation from truth to result; relative rotations are kept exactly, so
        // any view gives it.
        const cbl::tmatrix4x4 G = vxtest::rotationOf(set.list[0]) * vxtest::transposed(truthRotations[0]);
        // Element (1, 1) is the cosine of the angle between the y axis before and after. Rounding
        // can push it just past 1, where acos would give NaN, hence the clamp. A set left upside
        // down would come out at 180 degrees.
        const double upTilt = std::acos(std::clamp(G.at(1, 1), -1.0, 1.0)) * cbl::kRadToDeg;
        EXPECT_LT(upTilt, 1.0) << "only a yaw offset may remain";
        for (size_t i = 0; i < set.list.size(); ++i) {
            // Camera y points down: an upright view keeps it along the world's +Y.
            const cbl::tmatrix4x4 m = vxtest::rotationOf(set.list[i]);
            // For a view without roll the element is the cosine of its pitch, so at 60 degrees it
            // is down to 0.5 by pitch alone. Steeper views say nothing about upside down and are
            // left out.
            if (std::fabs(truth.views[i].pitch) < 60.0) {
                EXPECT_GT(m.at(1, 1), 0.5) << "view " << i << " is upside down";
            }
        }
    }
}
