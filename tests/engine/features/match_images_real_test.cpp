// The matching run on the shared photographs: detection, feature matching, then the run.
#include "engine/features/image_match.h"

#include "engine/document/input_image.h"
#include "engine/features/feature_match.h"
#include "engine/features/hessian_detector.h"
#include "engine/registration/registration_config.h"
#include "hessian_fixture.h"
#include "support/test_data.h"
#include "common/geometry_types.h"

#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

using cbl::InputImage;
using cbl::InputImages;
using cbl::VXMatching::ImageMatch;
using cbl::VXMatching::MatchingImgPair;
using cbl::VXMatching::PairSet;

namespace {

using cbl::kPi;

// A set of photographs with their keypoints, as the stitching driver leaves them before matching.
struct Photos {
    // The unique_ptr objects own the images while list holds raw pointers to the same objects, so
    // the list handed to the matcher is usable only as long as this Photos lives. Tests keep it in
    // scope beside the ImageMatch that match() returns.
    std::vector<std::unique_ptr<InputImage>> owned;
    InputImages list;
    _REGISTRATION_CONFIG config;

    Photos(const std::string& folder, const std::vector<std::string>& files, double hfov)
    {
        // The global settings are initialised first and then copied, so detection, linking and the
        // pair run of one Photos all read the same private config.
        InitRegistrationConfig(nullptr, 0);
        config = GlobalRegConfig;
        for (const std::string& f : files) {
            const std::string path = vxtest::dataDir() + "/" + folder + "/" + f;
            const QSize size = QImageReader(QString::fromStdString(path)).size();
            // The longer side is brought down to hessianImageSize and the cap of 1.0 stops a small
            // photograph from being enlarged. With a limit of 800, for example, 1200 x 800 gets
            // the scale 2/3 and becomes 800 x 533.
            const double scale = std::min(1.0, double(config.hessianImageSize) / std::max(size.width(), size.height()));
            const int w = int(std::lround(size.width() * scale)), h = int(std::lround(size.height() * scale));
            auto grey = vxtest::greyForDetection(path, w, h);
            auto image = std::make_unique<InputImage>();
            if (grey) {
                cbl::VXDetection::detectHessianFeatures(image->features, grey.get(), nullptr, true, config, nullptr);
                // The image has the size used for detection, so its dimensions and the keypoint
                // coordinates share one scale. No pixels are copied into it here.
                image->fullImage = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
            }
            image->projection.hFov = hfov;
            // The raw pointer has to be taken before the move on the next line, which leaves image
            // null.
            list.push_back(image.get());
            owned.push_back(std::move(image));
        }
    }
    // A null fullImage marks a file for which no grey picture could be had, as the constructor
    // creates it only in that case's opposite branch. Tests assert this before they match.
    bool loaded() const
    {
        for (const auto& i : owned)
            if (!i->fullImage)
                return false;
        return true;
    }
    // Feature matching, as the driver runs it before the pair matching run; once.
    void link()
    {
        // The flag keeps repeated match() calls on one set of links, so a difference between two
        // runs can only come from the pair matching itself.
        if (!linked)
            cbl::VXDetection::FeatureMatch(&config).matchImageListFeatures(list, nullptr, nullptr, nullptr);
        linked = true;
    }
    std::unique_ptr<ImageMatch> match()
    {
        link();
        auto m = std::make_unique<ImageMatch>(&list);
        m->matchImages(nullptr, config.maxPointsPerPair, false, config, nullptr, nullptr);
        return m;
    }
    bool linked = false;
};

// The pattern must take exactly one int, as it goes straight to snprintf. The numbering starts at
// first: "weir_%d.jpg" with count 3 and first 1 gives weir_1.jpg to weir_3.jpg.
std::vector<std::string> names(const char* pattern, int count, int first = 0)
{
    std::vector<std::string> out;
    for (int i = first; i < first + count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, i);
        out.push_back(name);
    }
    return out;
}

// Order and duplicates vanish in the std::set, so a caller that cares about a repeated pair has to
// check set.count as well.
std::set<std::pair<int, int>> setPairs(const PairSet& set)
{
    std::set<std::pair<int, int>> out;
    for (int i = 0; i < set.count; ++i)
        out.insert({set.pairs[i]->img1, set.pairs[i]->img2});
    return out;
}

std::set<int> setImages(ImageMatch& m, PairSet* set)
{
    // The buffer is sized by the count call first, because getImgIndicesInSet fills memory that
    // the caller provides.
    std::vector<int> idx(size_t(m.countImagesInSet(set)));
    m.getImgIndicesInSet(set, idx.data(), int(idx.size()));
    return std::set<int>(idx.begin(), idx.end());
}

// Optical axes from truth.json, in file order.
std::vector<std::array<double, 3>> axes(const std::string& folder)
{
    QFile f(QString::fromStdString(vxtest::dataDir() + "/" + folder + "/truth.json"));
    std::vector<std::array<double, 3>> out;
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QJsonValue& v : QJsonDocument::fromJson(f.readAll()).object().value("views").toArray()) {
        const double yaw = v["yaw"].toDouble() * kPi / 180, pitch = v["pitch"].toDouble() * kPi / 180;
        // Each axis has unit length, so a dot product of two is the cosine of their angle. Yaw 0
        // and pitch 0 give (0, 0, 1), yaw 90 gives (1, 0, 0), and a positive pitch makes y
        // negative.
        out.push_back({std::cos(pitch) * std::sin(yaw), -std::sin(pitch), std::cos(pitch) * std::cos(yaw)});
    }
    return out;
}

double degreesBetween(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    const double d = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    // Rounding can push the dot product of two equal axes slightly past 1, where acos returns NaN;
    // the clamp prevents that.
    return std::acos(std::clamp(d, -1.0, 1.0)) * 180 / kPi;
}

// Everything the run leaves, for comparing two runs.
std::vector<double> fingerprint(const ImageMatch& m)
{
    // Pairs go in by their position in m.pairs and coordinates are kept as exact doubles, so a
    // changed order or a last-bit difference makes two fingerprints unequal.
    std::vector<double> out;
    for (const MatchingImgPair* p : m.pairs) {
        out.insert(out.end(), {double(p->img1), double(p->img2), double(p->numInliers), double(p->numOverlap)});
        for (int k = 0; k < p->numInliers; ++k)
            out.insert(out.end(), {p->inliers[k].x1, p->inliers[k].y1, p->inliers[k].x2, p->inliers[k].y2});
    }
    return out;
}

} // namespace

TEST(MatchingRunReal, RowGivesTheRingOfNeighbours)
{
    VX_REQUIRE_DATA("synthetic/row/view08.jpg");
    Photos photos("synthetic/row", names("view%02d.jpg", 9), 60.0);
    ASSERT_TRUE(photos.loaded());
    auto m = photos.match();
    std::set<std::pair<int, int>> ring;
    // The smaller index goes first, as in the pairs being compared. The last step, i = 8, closes
    // the ring with (0, 8).
    for (int i = 0; i < 9; ++i)
        ring.insert({std::min(i, (i + 1) % 9), std::max(i, (i + 1) % 9)});
    ASSERT_EQ(m->sets.size(), 1u);
    EXPECT_EQ(setPairs(*m->sets[0]), ring);
    // Nine entries for nine distinct pairs rule out a repeated pair, which setPairs would have
    // hidden.
    EXPECT_EQ(m->sets[0]->count, 9);

    // A second run on the same links gives the same pairs and points.
    auto again = photos.match();
    EXPECT_EQ(fingerprint(*again), fingerprint(*m));
}

TEST(MatchingRunReal, SphereKeepsTexturedViewsAndPlausiblePairs)
{
    VX_REQUIRE_DATA("synthetic/sphere/view21.jpg");
    Photos photos("synthetic/sphere", names("view%02d.jpg", 22), 70.0);
    ASSERT_TRUE(photos.loaded());
    const auto truth = axes("synthetic/sphere");
    // The indexing by img1 and img2 below relies on one axis for each view; a truth file that
    // cannot be opened gives an empty list and stops here.
    ASSERT_EQ(truth.size(), 22u);
    auto m = photos.match();
    for (const MatchingImgPair* p : m->pairs) {
        // Two 70 degree views of 1200 x 800 overlap only within their 80.2 degree diagonal.
        EXPECT_LT(degreesBetween(truth[size_t(p->img1)], truth[size_t(p->img2)]), 81.0)
            << p->img1 << "-" << p->img2;
        // match() passes config.maxPointsPerPair as the limit on kept points, and this bound
        // expects that setting to be no more than 30.
        EXPECT_LE(p->numInliers, 30);
    }
    ASSERT_EQ(m->sets.size(), 1u);
    // The upward views hold faint sky only; they may join through their faint keypoints, by
    // the plausible pairs checked above.
    const std::set<int> textured = {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 15, 17, 19, 21};
    const std::set<int> found = setImages(*m, m->sets[0]);
    // std::includes needs both ranges sorted, which std::set provides. Views beyond the textured
    // ones may be present without failing the test.
    EXPECT_TRUE(std::includes(found.begin(), found.end(), textured.begin(), textured.end()));
}

TEST(MatchingRunReal, RealPhotosFormOneSet)
{
    VX_REQUIRE_DATA("real/weir/weir_1.jpg");
    VX_REQUIRE_DATA("real/budapest/budapest1.jpg");
    struct Case {
        const char* folder;
        std::vector<std::string> files;
        double hfov;
        size_t images;
    };
    // Both series are numbered from 1, hence the third argument of names().
    const Case cases[] = {{"real/weir", names("weir_%d.jpg", 3, 1), 60.0, 3},
                          {"real/budapest", names("budapest%d.jpg", 6, 1), 40.0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        Photos photos(c.folder, c.files, c.hfov);
        ASSERT_TRUE(photos.loaded());
        auto m = photos.match();
        ASSERT_EQ(m->sets.size(), 1u);
        // The set must hold as many distinct images as there are files, so no photograph may be
        // left unconnected.
        EXPECT_EQ(setImages(*m, m->sets[0]).size(), c.images);
    }
}
