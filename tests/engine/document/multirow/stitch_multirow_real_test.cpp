// The multi-row stitching driver from the JPEG files to an aligned, exposure-corrected
// document: accuracy against the known views, and what a stitch repeats from each state.
#include "engine/document/global_config.h"
#include "engine/document/multirow/keypoint_editor_mgr.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_options.h"
#include "engine/document/panorama_project.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/features/image_match.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "tests/support/real_formats.h"
#include "tests/support/recording_host.h"
#include "tests/support/rotation_error.h"
#include "tests/support/test_data.h"
#include "tests/support/truth.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace cbl;
using VXMatching::MatchingImgPair;

namespace {

using vxtest::dataFiles;
using vxtest::realFormats;

// Aligned and known angles both end in imageRotation, so its axis convention is the same on the
// two sides of a comparison.
tmatrix4x4 rotationOf(const InputImage* image)
{
    const tImageProjection& p = image->projection;
    return vxtest::imageRotation(p.yaw, p.pitch, p.roll);
}

// The known view goes through poseOf first; its raw angles are not handed to imageRotation
// directly.
tmatrix4x4 truthRotation(const vxtest::TruthView& view)
{
    const vxtest::Pose pose = vxtest::poseOf(view);
    return vxtest::imageRotation(pose.yaw, pose.pitch, pose.roll);
}

// The errors stay in pair order and only a sorted copy gives the two figures. Without a pair both
// remain 0, which passes any upper limit, so the tests check separately which views are connected.
struct Accuracy {
    std::vector<double> errors; // every pair of connected views
    double median = 0.0, worst = 0.0;
};

// The aligned document saved at level 2 and read back into a new project: the same state,
// control points bit for bit, orientations, fields of view and lenses within 1e-9.
void expectReloads(PanoramaProject& project)
{
    QTemporaryDir dir;
    // A failed ASSERT leaves only this helper; the calling test carries on with its next
    // statement.
    ASSERT_TRUE(dir.isValid());
    const std::wstring path = dir.path().toStdWString() + L"/aligned.vxp";
    ASSERT_TRUE(ProjectFile::saveProject(path, &project));
    PanoramaProject loaded(L"loaded", 2, 2);
    // Starts at a value no level has, so the check for 2 shows that loadProject wrote it.
    int level = -1;
    ASSERT_EQ(ProjectFile::loadProject(path, &loaded, level, nullptr, 0, nullptr), ProjectFile::loadOk);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(loaded.status.stitchState, 10);
    const auto* a = static_cast<PanoramaMultiRow*>(project.document);
    const auto* b = static_cast<PanoramaMultiRow*>(loaded.document);
    ASSERT_EQ(a->images.size(), b->images.size());
    for (size_t i = 0; i < a->images.size(); ++i) {
        SCOPED_TRACE(i);
        const tImageProjection& p = a->images[i]->projection;
        const tImageProjection& q = b->images[i]->projection;
        EXPECT_NEAR(p.yaw, q.yaw, 1e-9);
        EXPECT_NEAR(p.pitch, q.pitch, 1e-9);
        EXPECT_NEAR(p.roll, q.roll, 1e-9);
        EXPECT_NEAR(p.hFov, q.hFov, 1e-9);
        // Must be fatal: if only one side had a lens, the block below would read through a null
        // pointer or skip the comparison.
        ASSERT_EQ(p.distortion != nullptr, q.distortion != nullptr);
        if (p.distortion) {
            EXPECT_NEAR(p.distortion->a, q.distortion->a, 1e-9);
            EXPECT_NEAR(p.distortion->b, q.distortion->b, 1e-9);
            EXPECT_NEAR(p.distortion->c, q.distortion->c, 1e-9);
            EXPECT_NEAR(p.distortion->d, q.distortion->d, 1e-9);
            EXPECT_EQ(p.distortion->lensType, q.distortion->lensType);
        }
    }
    ASSERT_EQ(a->imageMatch->pairs.size(), b->imageMatch->pairs.size());
    // Pairs are matched by position, so the file has to keep their order as well as the order of
    // the points inside each pair.
    for (size_t k = 0; k < a->imageMatch->pairs.size(); ++k) {
        const MatchingImgPair* x = a->imageMatch->pairs[k];
        const MatchingImgPair* y = b->imageMatch->pairs[k];
        // Images are named by index here, since the two documents hold different image objects and
        // addresses could not agree.
        ASSERT_EQ(x->img1, y->img1);
        ASSERT_EQ(x->img2, y->img2);
        ASSERT_EQ(x->numInliers, y->numInliers);
        for (int32_t n = 0; n < x->numInliers; ++n) {
            // Every field but the spare bytes, which the file keeps zero.
            ASSERT_EQ(std::memcmp(&x->inliers[n], &y->inliers[n], offsetof(VXMatching::_ControlPointPair, reserved)), 0)
                << k << " " << n;
            // The comparison above stops at reserved, so the weight needs its own. It is bitwise
            // too, without any tolerance.
            ASSERT_EQ(std::memcmp(&x->inliers[n].weight, &y->inliers[n].weight, 8), 0);
        }
    }
    ASSERT_EQ(a->connectedImages.size(), b->connectedImages.size());
}

// Each test starts from default settings, the real image formats and a running thread pool, all of
// them process-wide. load() makes the project, the test drives doc through its states, and the
// helpers read the result back from doc.
class StitchReal : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both configurations are copied before they are reset, because tests change them (one
        // switches allowRollback off) and TearDown must put back what was there before.
        savedConfig_ = globalConfig;
        savedReg_ = GlobalRegConfig;
        InitRegistrationConfig(&GlobalRegConfig, 0);
        globalConfig.setDefaults();
        savedFormats_ = ::Formats;
        ::Formats = realFormats();
        ThreadPool::pool.start(4);
    }
    void TearDown() override
    {
        // The project goes first, while the pool, the format table and the settings it worked with
        // are still in place.
        project.reset();
        ThreadPool::pool.stop();
        ::Formats = savedFormats_;
        globalConfig = savedConfig_;
        GlobalRegConfig = savedReg_;
    }

    // Loads the files and sets the options the command line's align command sets.
    bool load(const std::vector<std::wstring>& files)
    {
        // May be called again within a test: the new project is built, then the assignment
        // destroys the old one. Until the next statement doc still points into the old project.
        project = std::make_unique<PanoramaProject>(L"stitch", 1, 2);
        // Borrowed from the project and invalid once that is reset or replaced.
        doc = static_cast<PanoramaMultiRow*>(project->document);
        // A short image list counts as a failure as well: views are matched to the known angles by
        // index, so one skipped file would shift all that follow.
        if (!doc->loadImages(const_cast<std::vector<std::wstring>&>(files), true, nullptr, -1, true) ||
            doc->images.size() != files.size())
            return false;
        PanoramaOptions& o = *doc->options;
        o.panoConfig.detection = 1;
        SetRegistrationQuality(&o.registration, 1);
        o.lensKind = 1;
        double focal = 0.0;
        ExifInfo* exif = doc->images[0]->metadata.exif;
        // The 35 mm value is preferred. If its getter fails or yields 0, the plain focal length is
        // tried, and if that fails too focal is set back to 0. For example, a 35 mm value of 0 and
        // a plain value of 8 end as focal 8 and focalMode 1; without EXIF it stays 0 and focalMode
        // is 0.
        if (exif && !(exif->get35mmFilmFocalLength(&focal) && focal > 0.0) && !exif->getFocalLength(&focal))
            focal = 0.0;
        o.panoConfig.focalMode = focal > 0.0 ? 1 : 0;
        o.panoConfig.manualFocalLength = focal;
        o.panoConfig.focalTolerance = 15;
        return true;
    }

    // Turns the document's list of image pointers into positions in images, which are also the
    // view numbers of the truth file. Images are recognised by address.
    std::set<int> connectedIndices() const
    {
        std::set<int> out;
        for (size_t i = 0; i < doc->images.size(); ++i)
            if (std::find(doc->connectedImages.begin(), doc->connectedImages.end(), doc->images[i]) !=
                doc->connectedImages.end())
                out.insert(int(i));
        return out;
    }

    // Over every pair of connected views, or of those of them that `among` names.
    Accuracy accuracy(const vxtest::Truth& truth, const std::set<int>& among = {}) const
    {
        Accuracy a;
        std::set<int> connected = connectedIndices();
        // An empty selection means no restriction, not an empty result. erase returns the
        // following iterator, so the loop must not advance by itself after removing a view.
        if (!among.empty())
            for (auto it = connected.begin(); it != connected.end();)
                it = among.count(*it) ? std::next(it) : connected.erase(it);
        // Each unordered pair is taken once: 15 views give 105 errors, 9 views give 36. Working on
        // pairs leaves out how the whole aligned set is turned against the known one, which an
        // alignment cannot know. The truth must hold a view for every connected index.
        for (int i : connected)
            for (int j : connected)
                if (i < j)
                    a.errors.push_back(vxtest::relativeRotationError(rotationOf(doc->images[size_t(i)]), rotationOf(doc->images[size_t(j)]),
                                                     truthRotation(truth.views[size_t(i)]),
                                                     truthRotation(truth.views[size_t(j)])));
        std::vector<double> sorted = a.errors;
        std::sort(sorted.begin(), sorted.end());
        if (!sorted.empty()) {
            // With an even count this is the upper of the two middle values: for 36 errors it is
            // sorted[18], the nineteenth.
            a.median = sorted[sorted.size() / 2];
            a.worst = sorted.back();
        }
        return a;
    }

    // Asks for the set anew at each call, since a stitch or createSets may have rebuilt it. The -1
    // for a missing set lies below every limit used here, so an upper bound alone does not show
    // that there is a set.
    double setRms() const
    {
        const VXMatching::PairSet* set = doc->imageMatch->getLargestImgSet();
        return set ? set->rms : -1.0;
    }

    // Declared before project, so it exists earlier and is destroyed later.
    vxtest::RecordingHost host;
    std::unique_ptr<PanoramaProject> project;
    PanoramaMultiRow* doc = nullptr;

private:
    _CONFIG savedConfig_;
    _REGISTRATION_CONFIG savedReg_;
    ImageFormats* savedFormats_ = nullptr;
};

// Everything a stitch can leave: keypoints by address, pairs with their points, orientations.
struct Snapshot {
    // Held as plain addresses, for comparison only. Equal lists mean the very same keypoint
    // objects in the same order, not merely equal ones, and nothing is read through them after a
    // stitch may have freed them.
    std::vector<std::vector<const void*>> features;
    // Also compared by address: a pair deleted and matched again would normally show up as a
    // different one.
    std::vector<const MatchingImgPair*> pairs;
    // Four coordinates per point, run together over all pairs without a mark between them, so a
    // comparison tells that something moved but not in which pair.
    std::vector<double> points;
    std::vector<double> angles;

    explicit Snapshot(const PanoramaMultiRow& doc)
    {
        for (const InputImage* image : doc.images) {
            features.emplace_back(image->features.begin(), image->features.end());
            angles.insert(angles.end(), {image->projection.yaw, image->projection.pitch, image->projection.roll,
                                         image->projection.hFov});
        }
        for (const MatchingImgPair* p : doc.imageMatch->pairs) {
            pairs.push_back(p);
            for (int k = 0; k < p->numInliers; ++k)
                points.insert(points.end(), {p->inliers[k].x1, p->inliers[k].y1, p->inliers[k].x2, p->inliers[k].y2});
        }
    }
};

// The matching run leaves weir_1 and weir_3 one pair along a narrow strip whose points
// miss by up to 20 pixels after cleaning; that pair sets the floor of the set's error
// (0.31, about 6 pixels at 1333 pixels).
constexpr double kWeirRms = 0.35;

// Counts the host calls of kind 36 whose text is exactly the given one; a text that merely
// contains it does not count.
int statusCount(const vxtest::RecordingHost& host, const std::wstring& text)
{
    int n = 0;
    for (const vxtest::HostCall& c : host.callsOf(36))
        n += c.text == text;
    return n;
}

} // namespace

TEST_F(StitchReal, SphereFromTheJpegFiles)
{
    VX_REQUIRE_DATA("synthetic/sphere/view21.jpg");
    vxtest::Truth truth;
    ASSERT_TRUE(vxtest::readTruth("synthetic/sphere", truth));
    ASSERT_TRUE(load(dataFiles("synthetic/sphere", "view%02d.jpg", 0, 22)));
    // Shows that the first view's EXIF gave a focal length, so the stitch starts from a known one,
    // unlike the weir pictures.
    EXPECT_EQ(doc->options->panoConfig.focalMode, 1);
    doc->StitchMultirow(true, true, false, false);
    EXPECT_EQ(project->status.stitchState, 10);
    const std::set<int> connected = connectedIndices();
    // Views 0 to 7 and then the odd ones up to 21, 15 in all. The seven even ones from 8 to 20 are
    // the upward views, which may stay unconnected.
    const std::set<int> textured = {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 15, 17, 19, 21};
    for (int view : textured)
        EXPECT_TRUE(connected.count(view)) << "view " << view;
    // The upward views hold only faint sky: placed or not, they must not pull the others.
    const Accuracy acc = accuracy(truth, textured);
    // Takes in whichever upward views were placed. They get the wider limit of 0.5 degrees below,
    // against 0.1 for the textured ones.
    const Accuracy all = accuracy(truth);
    std::cout << "sphere: " << connected.size() << " views, textured median " << acc.median << " deg, max "
              << acc.worst << " deg; all median " << all.median << " deg, max " << all.worst << " deg, hfov "
              << doc->connectedImages[0]->projection.hFov << ", set rms " << setRms() << "\n";
    EXPECT_LT(acc.median, 0.02);
    EXPECT_LT(acc.worst, 0.1);
    EXPECT_LT(all.worst, 0.5);
    for (const InputImage* image : doc->connectedImages)
        EXPECT_NEAR(image->projection.hFov, 70.0, 0.2);
    // Has to come before the link tests, which delete pairs and add artificial ones.
    expectReloads(*project);

    // Missing links: one pair of the aligned sphere taken away comes back as a new link.
    VXMatching::ImageMatch& match = *doc->imageMatch;
    ASSERT_FALSE(match.pairs.empty());
    // The pair with the most points is the one most likely to be found again, so its return is a
    // fair demand.
    MatchingImgPair* strongest = *std::max_element(match.pairs.begin(), match.pairs.end(),
        [](const MatchingImgPair* x, const MatchingImgPair* y) { return x->numInliers < y->numInliers; });
    // Taken out before the deletion, after which strongest must not be read.
    const int a = strongest->img1, b = strongest->img2;
    match.deletePair(strongest);
    // Rebuilt after changes to the pair list, so that AddMissingLinks works on sets made from the
    // pairs that are there now.
    match.createSets();
    // Either image may come first in a pair, so both orders count as the same link.
    const auto linksBetween = [&](int x, int y) {
        int n = 0;
        for (const MatchingImgPair* p : match.pairs)
            n += (p->img1 == x && p->img2 == y) || (p->img1 == y && p->img2 == x);
        return n;
    };
    ASSERT_EQ(linksBetween(a, b), 0);

    // Image a in eight pairs of the set is not tried.
    std::vector<MatchingImgPair*> crowd;
    // b is left out so that the link a-b stays missing. The pairs are added without regard to the
    // links a already has, and they carry no points: they only raise the number of pairs a takes
    // part in.
    for (int c : connected)
        if (c != a && c != b && crowd.size() < 8) {
            crowd.push_back(new MatchingImgPair(doc->images, a, c, {1200, 800}, {1200, 800}, 1.0, 1.0, 0, nullptr,
                                                nullptr, false));
            // From here the pair is removed through deletePair like any other; crowd merely
            // remembers which ones to take out.
            match.pairs.push_back(crowd.back());
        }
    match.createSets();
    const size_t before = match.pairs.size();
    doc->AddMissingLinks(match.pairs, nullptr, false);
    // Entries from before onward are the ones the call appended. Other images may gain links, but
    // a may not.
    for (size_t i = before; i < match.pairs.size(); ++i)
        EXPECT_TRUE(match.pairs[i]->img1 != a && match.pairs[i]->img2 != a);
    // Runs from the back, since each deletion shortens the list and would shift the entries behind
    // it. Afterwards the crowd goes too, which brings back the state with just the a-b link
    // missing.
    for (size_t i = match.pairs.size(); i > before; --i)
        match.deletePair(match.pairs[i - 1]);
    for (MatchingImgPair* p : crowd)
        match.deletePair(p);
    match.createSets();

    // Now that a is no longer crowded, the same call must bring the link back, and exactly once.
    const int added = doc->AddMissingLinks(match.pairs, nullptr, false);
    EXPECT_GE(added, 1);
    ASSERT_EQ(linksBetween(a, b), 1);
    for (const MatchingImgPair* p : match.pairs)
        if ((p->img1 == a && p->img2 == b) || (p->img1 == b && p->img2 == a)) {
            EXPECT_EQ(p->kind, 1);
            EXPECT_GT(p->numInliers, 5);
        }
    std::cout << "missing links: " << added << " added, pair " << a << "-" << b << " back\n";

    match.createSets();
    // Written by hand to put the set beyond what the call accepts. It must follow createSets,
    // because a rebuild would replace the value.
    match.getLargestImgSet()->rms = 2.01;
    EXPECT_EQ(doc->AddMissingLinks(match.pairs, nullptr, false), 0);
}

// A single row of nine views, where every view has to connect, so the accuracy is taken over all
// 36 pairs without a selection.
TEST_F(StitchReal, RowFromTheJpegFiles)
{
    VX_REQUIRE_DATA("synthetic/row/view08.jpg");
    vxtest::Truth truth;
    ASSERT_TRUE(vxtest::readTruth("synthetic/row", truth));
    ASSERT_TRUE(load(dataFiles("synthetic/row", "view%02d.jpg", 0, 9)));
    doc->StitchMultirow(true, true, false, false);
    EXPECT_EQ(project->status.stitchState, 10);
    EXPECT_EQ(connectedIndices().size(), 9u);
    const Accuracy acc = accuracy(truth);
    std::cout << "row: median " << acc.median << " deg, max " << acc.worst << " deg, hfov "
              << doc->connectedImages[0]->projection.hFov << ", set rms " << setRms() << "\n";
    EXPECT_LT(acc.median, 0.05);
    EXPECT_LT(acc.worst, 0.2);
    for (const InputImage* image : doc->connectedImages)
        EXPECT_NEAR(image->projection.hFov, 60.0, 0.1);
}

// Photographers' sizes: at 3000 x 2000 the upward views carry faint cloud texture, and every
// view is placed.
TEST_F(StitchReal, SixMegapixelSphereConnectsEveryView)
{
    VX_REQUIRE_DATA("synthetic/sphere-6mp/view21.jpg");
    vxtest::Truth truth;
    ASSERT_TRUE(vxtest::readTruth("synthetic/sphere-6mp", truth));
    ASSERT_TRUE(load(dataFiles("synthetic/sphere-6mp", "view%02d.jpg", 0, 22)));
    doc->StitchMultirow(true, true, false, false);
    EXPECT_EQ(project->status.stitchState, 10);
    const std::set<int> connected = connectedIndices();
    for (int view = 0; view < 22; ++view)
        EXPECT_TRUE(connected.count(view)) << "view " << view;
    const Accuracy acc = accuracy(truth);
    // accuracy returns the errors in pair order, so they are sorted here again for the percentile.
    std::vector<double> sorted = acc.errors;
    std::sort(sorted.begin(), sorted.end());
    // With all 22 views there are 231 errors, and 231 * 9 / 10 is 207 in whole numbers, which
    // leaves 23 errors above that place. The empty case is caught because sorted[0] would not
    // exist.
    const double p90 = sorted.empty() ? 0.0 : sorted[sorted.size() * 9 / 10];
    std::cout << "sphere-6mp: " << connected.size() << " views, median " << acc.median << " deg, p90 " << p90
              << " deg, max " << acc.worst << " deg, hfov " << doc->connectedImages[0]->projection.hFov
              << ", set rms " << setRms() << "\n";
    EXPECT_LT(acc.median, 0.02);
    EXPECT_LT(p90, 0.06);
    // Covers the upward views as well, with the limit that the smaller sphere applies to its
    // textured views only.
    EXPECT_LT(acc.worst, 0.1);
    for (const InputImage* image : doc->connectedImages)
        EXPECT_NEAR(image->projection.hFov, 70.0, 0.05);
}

// One document through every resume case, in the order a user would meet them.
TEST_F(StitchReal, WeirResumesFromEachState)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    ASSERT_TRUE(load(dataFiles("real/weir", "weir_%d.jpg", 1, 3)));
    EXPECT_EQ(doc->options->panoConfig.focalMode, 0);
    // The status texts are compared whole with what the stitcher reports, so a change of wording
    // there has to be repeated here. Otherwise the checks for 0 calls would pass without testing
    // anything.
    const std::wstring analysing = L"Bilder analysieren...";
    const std::wstring exposing = L"Belichtung angleichen...";

    // From the loaded state: every step.
    EXPECT_EQ(project->status.stitchState, 1);
    doc->StitchMultirow(true, true, false, false);
    EXPECT_EQ(project->status.stitchState, 10);
    EXPECT_EQ(connectedIndices().size(), 3u);
    EXPECT_LT(setRms(), kWeirRms);
    std::cout << "weir: set rms " << setRms() << ", hfov " << doc->images[0]->projection.hFov << "\n";
    expectReloads(*project);
    EXPECT_EQ(statusCount(host, analysing), 1);
    // A full run announces the alignment twice; resumed from the matched state it does so once, as
    // checked further down.
    EXPECT_EQ(statusCount(host, L"Bilder ausrichten..."), 2);
    EXPECT_EQ(statusCount(host, exposing), 1);
    EXPECT_FALSE(host.callsOf(6).empty());
    for (const InputImage* image : doc->images)
        EXPECT_FALSE(image->features.empty());
    ASSERT_FALSE(doc->imageMatch->pairs.empty());

    // Aligned, all flags clear: only exposure and size.
    const Snapshot aligned(*doc);
    // Takes the finished document back to state 5, aligned but not yet exposure-corrected. The
    // snapshot was taken before this, so the comparisons below cover the step back as well as the
    // new run.
    ASSERT_TRUE(doc->restoreGAligned());
    EXPECT_EQ(project->status.stitchState, 5);
    // Empties the record, so the counts that follow belong to the next stitch alone.
    host.clear();
    doc->StitchMultirow(false, false, false, false);
    EXPECT_EQ(project->status.stitchState, 10);
    EXPECT_EQ(statusCount(host, analysing), 0);
    EXPECT_EQ(statusCount(host, L"Bilder ausrichten..."), 0);
    EXPECT_EQ(statusCount(host, exposing), 1);
    EXPECT_FALSE(host.callsOf(6).empty());
    const Snapshot exposed(*doc);
    // Exact equality, angles included: a run that only corrects the exposure must leave matching
    // and geometry untouched.
    EXPECT_EQ(exposed.features, aligned.features);
    EXPECT_EQ(exposed.pairs, aligned.pairs);
    EXPECT_EQ(exposed.points, aligned.points);
    EXPECT_EQ(exposed.angles, aligned.angles);

    // Matched: alignment again, no detection or matching.
    project->status.stitchState = 3;
    host.clear();
    doc->StitchMultirow(true, true, false, false);
    EXPECT_EQ(project->status.stitchState, 10);
    EXPECT_EQ(statusCount(host, analysing), 0);
    EXPECT_EQ(statusCount(host, L"Bilder ausrichten..."), 1);
    const Snapshot realigned(*doc);
    // Keypoints and pairs must be the same objects as before. Points and angles are not compared,
    // since aligning again may change them; the set error is bounded instead.
    EXPECT_EQ(realigned.features, aligned.features);
    EXPECT_EQ(realigned.pairs, aligned.pairs);
    EXPECT_LT(setRms(), kWeirRms);

    // Matched with redetect: new keypoints, the same pairs; the new ones were never linked.
    project->status.stitchState = 3;
    doc->redetect = true;
    host.clear();
    doc->StitchMultirow(true, true, false, false);
    // The stitch uses the request up, so the next one does not detect again.
    EXPECT_FALSE(doc->redetect);
    EXPECT_EQ(statusCount(host, analysing), 1);
    // The keypoints were replaced, yet the pairs are still the first run's objects.
    EXPECT_EQ(Snapshot(*doc).pairs, aligned.pairs);
    for (const InputImage* image : doc->images) {
        // Without this the loop over the keypoints would pass for an image that has none.
        ASSERT_FALSE(image->features.empty());
        for (const VXDetection::Feature* f : image->features)
            ASSERT_EQ(f->nn[0].feature, nullptr);
    }
    EXPECT_EQ(project->status.stitchState, 10);
}

TEST_F(StitchReal, RefinementRunsUpToASetErrorOfOneAndAHalf)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    ASSERT_TRUE(load(dataFiles("real/weir", "weir_%d.jpg", 1, 3)));
    doc->StitchMultirow(true, true, false, false);
    VXMatching::PairSet* set = doc->imageMatch->getLargestImgSet();
    ASSERT_NE(set, nullptr);

    // Overwrites the solved error to stand just above the limit; a refinement must then leave
    // every point and angle as it was.
    set->rms = 1.51;
    const Snapshot before(*doc);
    doc->refineAlignment(true, false);
    const Snapshot untouched(*doc);
    EXPECT_EQ(untouched.points, before.points);
    EXPECT_EQ(untouched.angles, before.angles);

    // Fetched again rather than reused, because a refinement may have rebuilt the sets.
    set = doc->imageMatch->getLargestImgSet();
    set->rms = 1.5;
    doc->refineAlignment(true, false);
    const Snapshot rearranged(*doc);
    EXPECT_NE(rearranged.points, before.points);
    EXPECT_EQ(connectedIndices().size(), 3u);
    // Also shows that the error was computed anew, as the 1.5 written above would fail here.
    EXPECT_LT(setRms(), 0.5);

    // Renewal of one pair from scratch: three progress steps, new points, references back.
    static std::vector<std::pair<int, int>> steps;
    // The list is static so that the callback can use it without a capture, and it therefore keeps
    // its contents if the test is repeated in one process.
    steps.clear();
    MatchingImgPair* pair = doc->imageMatch->pairs[0];
    // The renewal may take references on the images while it works, but must have returned them by
    // the end.
    const int references = doc->images[size_t(pair->img1)]->refCount;
    doc->RearrangeControlPoints(pair, [](int done, int total) { steps.push_back({done, total}); });
    // Each step is reported as it begins, counting from 0; there is no closing call with 3 of 3.
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
    // No solved pair has this value, so the error of the old points is not carried over to the new
    // ones.
    EXPECT_EQ(pair->rms, -1.0);
    EXPECT_GE(pair->numInliers, 4);
    EXPECT_EQ(doc->images[size_t(pair->img1)]->refCount, references);
}

// weir_1 and weir_2 overlap most, but their matched points mix the near wall with the far
// weir: the rollback rejects that pair and deletes it. What is left is the set that was solved,
// so rebuilding the sets (the editor, a reload) gives the same error, not a worse one.
TEST_F(StitchReal, WeirDeletesThePairTheRollbackRejects)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    ASSERT_TRUE(load(dataFiles("real/weir", "weir_%d.jpg", 1, 3)));
    doc->StitchMultirow(true, true, false, false);
    ASSERT_EQ(project->status.stitchState, 10);
    EXPECT_EQ(connectedIndices().size(), 3u);
    const double solved = setRms();
    EXPECT_LT(solved, kWeirRms);

    const std::vector<MatchingImgPair*>& pairs = doc->imageMatch->pairs;
    // The file names count from 1 and the images from 0, so weir_1 and weir_2 are images 0 and 1,
    // in either order.
    EXPECT_EQ(std::count_if(pairs.begin(), pairs.end(),
                            [](const MatchingImgPair* p) {
                                return (p->img1 == 0 && p->img2 == 1) || (p->img1 == 1 && p->img2 == 0);
                            }),
              0)
        << "the rejected 1-2 pair is gone";
    // Three views allow three pairs. With one gone, the two left are just enough to hold all views
    // together, and count in the set is a number of pairs, not of images.
    ASSERT_EQ(pairs.size(), 2u);
    ASSERT_EQ(doc->imageMatch->getLargestImgSet()->count, 2);

    doc->imageMatch->createSets(); // as the control-point editor does when it opens
    EXPECT_NEAR(setRms(), solved, 1e-12);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::wstring path = dir.path().toStdWString() + L"/weir.vxp";
    ASSERT_TRUE(ProjectFile::saveProject(path, project.get()));
    PanoramaProject loaded(L"loaded", 2, 2);
    int level = -1;
    ASSERT_EQ(ProjectFile::loadProject(path, &loaded, level, nullptr, 0, nullptr), ProjectFile::loadOk);
    const VXMatching::PairSet* set = static_cast<PanoramaMultiRow*>(loaded.document)->imageMatch->getLargestImgSet();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->count, 2);
    EXPECT_NEAR(set->rms, solved, 1e-9);
}

// With a known focal length a re-alignment that takes the parallax-laden link in stays near
// the first field of view, however often it is repeated. Without the rollback the link stays
// in. The weir carries no EXIF: the preset stands in for it as the command line sets it.
TEST_F(StitchReal, WeirRealignmentKeepsAKnownFieldOfView)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    struct Case {
        const char* name;
        bool optimise; // the optimise command's joint re-optimisation, else the editor's re-alignment
    };
    // Each case loads the pictures afresh, so its first field of view and span come from its own
    // first alignment.
    for (const Case& c : {Case{"editor re-alignment", false}, Case{"optimise command", true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(load(dataFiles("real/weir", "weir_%d.jpg", 1, 3)));
        // Must be off before the first stitch, which would otherwise delete the pair 0-1 and leave
        // nothing to test. TearDown restores the setting.
        GlobalRegConfig.allowRollback = false;
        PanoramaOptions& o = *doc->options;
        // These follow load, which set focalMode to 0 for lack of EXIF. focalSearchChosen keeps
        // the choice, so that focalMode can be set from it again before every re-alignment.
        o.panoConfig.focalMode = o.focalSearchChosen = 1;
        o.panoConfig.manualFocalLength = 76.5;
        doc->StitchMultirow(true, true, false, false);
        ASSERT_EQ(connectedIndices().size(), 3u);
        // Yaw distance from the first to the third view, read from the document at each call. It
        // catches views sliding apart or together while the field of view holds.
        const auto span = [&] { return doc->images[2]->projection.yaw - doc->images[0]->projection.yaw; };
        const double firstFov = doc->images[0]->projection.hFov, firstSpan = span();
        // Guards the reference itself: staying near a collapsed first result would prove nothing.
        ASSERT_GT(firstFov, 20.0);
        // Every run starts from the result of the one before but is measured against the first, so
        // small steps in one direction add up and are noticed.
        for (int run = 0; run < 3; ++run) {
            if (c.optimise) {
                doc->optimizeBundleAdjust(false);
            } else {
                // As "Ausrichtung aktualisieren" after an edit: every link handed back, state 3.
                KeypointEditorMgr editor(doc);
                // Copies the pairs into the editor and straight back without an edit, so any
                // change in the result comes from the re-alignment.
                editor.copyPairs(doc->imageMatch->pairs, editor.pairs);
                editor.copyPairs(editor.pairs, doc->imageMatch->pairs);
                project->status.stitchState = 3;
                o.panoConfig.focalMode = o.focalSearchChosen;
                doc->StitchMultirow(false, false, false, false);
            }
            // Confirms that the pair 0-1 is still in the solved set; with only two pairs the
            // limits below would be met without its pull.
            ASSERT_EQ(doc->imageMatch->getLargestImgSet()->count, 3) << "the link takes part";
            std::cout << c.name << " " << run << ": hfov " << doc->images[0]->projection.hFov << " (first " << firstFov
                      << "), span " << span() << " (first " << firstSpan << ")\n";
            EXPECT_NEAR(doc->images[0]->projection.hFov, firstFov, 3.0);
            EXPECT_NEAR(span(), firstSpan, 3.0);
        }
    }
}
