// Reading single-row projects: what the writer stores comes back, the stitch resumes with the
// stored overlaps, tiles and blend zones, and cancelled, cut or refused files fail cleanly.
#include "tests/engine/document/projectfile/project_load_fixture.h"

#include "engine/geometry/exposure_correction.h"
#include "engine/imaging/color/color_management.h"
#include "engine/singlerow/panorama_single_row.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <tuple>

using namespace cbl;
using singlerow::PanoramaSingleRow;
using vxtest::kSingleRowThumbAt;
using vxtest::withoutThumbnail;

namespace {

// The cast is unchecked, so it may only be given projects whose document is a single row, as those
// built here with (L"s", 1, 0) are. Where the type itself is in question, emptied() uses a
// dynamic_cast instead.
PanoramaSingleRow* singleRowOf(PanoramaProject& p) { return static_cast<PanoramaSingleRow*>(p.document); }

// The tests build a source project in memory with singleRow(), save it, and read the bytes back,
// often after patching them. The values set in singleRow() are therefore also the expected values:
// changing one there means changing the checks that compare with it, such as the 40 x 14 section
// or the crop corners.
class SingleRowRead : public vxtest::ProjectLoadTest {
protected:
    // Three 16 x 16 pictures in a row holding what each content level stores.
    std::unique_ptr<PanoramaProject> singleRow(int level)
    {
        // Levels add up: level 2 also holds what level 1 sets, and level 3 holds what both set.
        // Level 0 is just the loaded pictures with their options, edit history, mask and lens
        // radius.
        auto p = std::make_unique<PanoramaProject>(L"s", 1, 0);
        PanoramaSingleRow* doc = singleRowOf(*p);
        std::vector<std::wstring> files = {picture(L"s0.png", 16, 16, 1), picture(L"s1.png", 16, 16, 2),
                                           picture(L"s2.png", 16, 16, 3)};
        EXPECT_TRUE(doc->loadImages(files, false, nullptr, -1, true));
        _panoconfig& c = p->options.panoConfig;
        c.interpolation = 2;
        c.fillGaps = 1;
        c.backgroundColor = 0x405060;
        p->options.singleRowAlign1[2] = 3.5;
        p->options.singleRowAlign2[8] = -1.25;
        p->status.singleRowState = true;
        doc->images[1]->history->addFlip();
        doc->images[1]->history->apply(doc->images[1]->workImage, doc->images[1]->thumbImage, 1.0);
        // The mask has the size of its 16 x 16 picture. One set bit off the diagonal, at (3, 4),
        // also shows a reader that swaps x and y.
        doc->images[2]->mask.bitmap = new BinaryImage(16, 16);
        doc->images[2]->mask.bitmap->setBit(3, 4);
        doc->images[0]->projection.radius = 6.0;
        if (level >= 1) {
            c.parametersValid = true;
            c.focalLength = 24.0;
            c.focalMode = 2;
            c.manualFocalLength = 24.0;
            // With the two lower bounds left as they are, these make a section 40 wide and 14
            // high. Other tests search the saved bytes for exactly this pair of doubles.
            doc->cropRect[1] = 40.0;
            doc->cropRect[3] = 14.0;
        }
        if (level >= 2) {
            p->status.stitchState = 10;
            for (int i = 0; i < 3; ++i) {
                // The first image has no left neighbour, so its overlap is 0; the next two get 7 -
                // 1 = 6 and 7 - 2 = 5 columns. Different widths show an overlap restored to the
                // wrong image.
                doc->images[i]->workImage->overlapWidth = i == 0 ? 0 : 7 - i;
                doc->images[i]->workImage->verticalOffset = i == 2 ? -1 : 0;
            }
            doc->images[0]->setLens(0.02, 0.0, 0.0, 0.0, {0, 0}, {0.5, 0}, VXRegistration::lensRectilinear, false);
            doc->images[2]->projection.exposure->gain = 1.25;
            auto* o0 = new singlerow::Overlap();
            o0->tiles = savedTiles();
            // The zone 1 to 4 lies strictly inside the 6 columns of this overlap, so it cannot be
            // mistaken for a zone that spans the full width.
            o0->blendZoneStart = 1;
            o0->blendZoneEnd = 4;
            // This overlap keeps its tile list empty on purpose: after loading, the list must
            // still be empty, which shows that no tile search ran. Its zone ends at 5, the full
            // width of the second overlap.
            auto* o1 = new singlerow::Overlap();
            o1->blendZoneEnd = 5;
            doc->overlaps = {o0, o1};
            p->options.exposureValues[2] = 0.75;
            _LayerImage layer;
            layer.fileName = picture(L"layer.png", 8, 8, 4);
            layer.image = LayerImages::loadLayerImage(layer.fileName.c_str());
            doc->layerImages->list.push_back(layer);
        }
        if (level >= 3) {
            auto* hs = new hotSpotv3();
            hs->type = hsPolygon;
            hs->points = new tPolygon();
            for (int k = 0; k < 3; ++k)
                hs->points->append(new tVertex(0.3 * k, 0.1 * k));
            doc->hotspots->addHotspot(hs);
            // Four corners as x, y pairs: (1, 2), (30, 2), (30, 12) and (1, 12). It has to be set
            // before render(), since the render measures the section from it.
            doc->crop = {1, 2, 30, 2, 30, 12, 1, 12};
            // A non-zero turn on a row that is not a full circle: the render is expected to use 0
            // instead, and the round trip checks that 0 is what comes back.
            doc->panShift = 5;
            EXPECT_TRUE(doc->render());
            doc->history.addQuarterRotation(180);
        }
        return p;
    }
    // Two tiles inside the first overlap (6 columns).
    static std::vector<singlerow::_tileoffset> savedTiles()
    {
        // The second tile ends at column 6, the very edge of the overlap, and the offsets go in
        // different directions with different signs, so a swapped or unsigned read would show in
        // the comparison.
        singlerow::_tileoffset a, b;
        a.rect = {0, 0, 3, 4};
        a.offset = {1, 0};
        b.rect = {2, 5, 6, 9};
        b.offset = {0, -1};
        return {a, b};
    }
    int loadOf(const std::string& bytes, std::unique_ptr<PanoramaProject>& p)
    {
        // A fresh project for each call, so that nothing left from an earlier load can satisfy a
        // check. The project the caller held in p before is destroyed here.
        p = std::make_unique<PanoramaProject>(L"s", 1, 0);
        int level = -1;
        const vxtest::CurrentFolder here(folder);
        return vxtest::loadBytes(bytes, folder + L"s.vxp", *p, level);
    }
};

// The bytes with the section size of the parameter block (two doubles) blanked out.
std::string withoutSection(std::string bytes, double width, double height)
{
    char section[16];
    std::memcpy(section, &width, 8);
    std::memcpy(section + 8, &height, 8);
    // The length 16 is given explicitly because the doubles contain zero bytes: read as a C
    // string, 40.0 would end at its first byte. Only the first match counts, and when there is
    // none the bytes come back unchanged.
    const size_t at = bytes.find(std::string(section, 16));
    if (at != std::string::npos)
        bytes.replace(at, 16, std::string(16, '\0'));
    return bytes;
}

// The state a failed load must leave: still a single-row document, but with no images, panorama,
// layer images or hotspots, and state 0. A cancelled stitch differs, as it keeps its images at
// state 1.
bool emptied(PanoramaProject& p)
{
    return dynamic_cast<PanoramaSingleRow*>(p.document) && p.document->images.empty() && !p.document->panoImage &&
           p.status.stitchState == 0 && p.document->layerImages->list.empty() && p.document->hotspots->list.empty();
}

} // namespace

TEST_F(SingleRowRead, EveryLevelRoundTripsToTheSameBytes)
{
    for (int level = 0; level <= 3; ++level) {
        SCOPED_TRACE(level);
        auto source = singleRow(level);
        const std::wstring path = save(*source, L"first.vxp");
        const std::string first = vxtest::fileBytes(path);
        // Byte 5 of the file holds the content level, so this confirms that the source was filled
        // far enough for the writer to choose the level under test.
        ASSERT_EQ(first[5], level);

        PanoramaProject loaded(L"s", 1, 0);
        int readLevel = -1;
        ASSERT_EQ(load(path, loaded, readLevel), 0);
        EXPECT_EQ(readLevel, level);
        const std::string second = vxtest::fileBytes(save(loaded, L"second.vxp"));
        const std::string a = withoutThumbnail(first, kSingleRowThumbAt);
        const std::string b = withoutThumbnail(second, kSingleRowThumbAt);
        ASSERT_EQ(a.size(), b.size());
        PanoramaSingleRow* doc = singleRowOf(loaded);
        // The resumed stitch measures the section again; everything else comes back.
        // A render measures the section of its crop.
        const PanoramaSingleRow* saved = singleRowOf(*source);
        const std::string a2 = withoutSection(a, saved->cropRect[1] - saved->cropRect[0],
                                              saved->cropRect[3] - saved->cropRect[2]);
        // Each side is blanked with its own measurements. Searching the second file for the
        // source's section would find nothing when the resumed stitch measured another one, and
        // the comparison would then fail on those 16 bytes.
        const std::string b2 = withoutSection(b, doc->cropRect[1] - doc->cropRect[0], doc->cropRect[3] - doc->cropRect[2]);
        for (size_t i = 0; i < a2.size(); ++i)
            ASSERT_EQ(a2[i], b2[i]) << "byte " << i << " of " << a2.size();

        EXPECT_TRUE(loaded.status.singleRowState);
        EXPECT_EQ(loaded.options.panoConfig.interpolation, 2);
        EXPECT_EQ(loaded.options.singleRowAlign2[8], -1.25);
        ASSERT_EQ(doc->images.size(), 3u);
        EXPECT_EQ(doc->images[1]->history->records.size(), 1u);
        EXPECT_TRUE(doc->images[2]->mask.bitmap && doc->images[2]->mask.bitmap->bit(3, 4));
        EXPECT_EQ(doc->images[0]->projection.radius, 6.0);
        // Below level 2 there is no stitch to resume, so the project stays at state 1, images
        // loaded, without overlaps. The checks after this block would index into an empty list.
        if (level < 2) {
            EXPECT_TRUE(doc->overlaps.empty());
            EXPECT_EQ(loaded.status.stitchState, 1);
            continue;
        }
        // Resumed with the stored overlaps: the tiles and zones are used, not searched for.
        ASSERT_EQ(doc->overlaps.size(), 2u);
        EXPECT_EQ(doc->overlaps[0]->tiles, savedTiles());
        EXPECT_TRUE(doc->overlaps[1]->tiles.empty()) << "no tiles stored, none searched";
        EXPECT_EQ(doc->overlaps[0]->blendZoneStart, 1);
        EXPECT_EQ(doc->overlaps[0]->blendZoneEnd, 4);
        EXPECT_EQ(doc->overlaps[1]->blendZoneEnd, 5);
        EXPECT_EQ(doc->images[1]->workImage->overlapWidth, 6);
        EXPECT_EQ(doc->images[2]->workImage->verticalOffset, -1);
        EXPECT_TRUE(doc->images[2]->workImage->warped);
        EXPECT_TRUE(doc->images[2]->workImage->blended);
        EXPECT_EQ(doc->images[2]->projection.exposure->gain, 1.25) << "kept across the engine run";
        EXPECT_EQ(doc->images[0]->projection.distortion->shiftLandscape.x, 0.5);
        // A stitched row is at state 10; level 3 also holds a render, which takes it to 12.
        EXPECT_EQ(loaded.status.stitchState, level == 3 ? 12 : 10);
        if (level < 3)
            continue;
        EXPECT_EQ(doc->crop.x1, 30.0);
        // The file keeps the turn the render used; a part circle is rendered unturned.
        EXPECT_EQ(saved->renderedPanShift, 0);
        EXPECT_EQ(doc->panShift, saved->renderedPanShift);
        EXPECT_EQ(loaded.options.panoConfig.backgroundColor, 0x405060);
        ASSERT_TRUE(doc->panoImage);
        EXPECT_EQ(doc->hotspots->list.size(), 1u);
    }
}

TEST_F(SingleRowRead, FullCircleAppendsACopyOfTheFirstImage)
{
    auto source = singleRow(2);
    PanoramaSingleRow* src = singleRowOf(*source);
    source->options.panoConfig.full360 = true;
    std::vector<std::wstring> first = {folder + L"s0.png"};
    // The state goes back to 1 while the repeat is loaded and is then restored to the 10 that
    // singleRow(2) had set, so the source is saved as a stitched row.
    source->status.stitchState = 1;
    ASSERT_TRUE(src->loadImages(first, false, nullptr, -1, true)); // the closing repeat
    source->status.stitchState = 10;
    src->images[3]->workImage->overlapWidth = 4;
    src->overlaps.push_back(new singlerow::Overlap());
    src->overlaps.back()->blendZoneEnd = 4;
    const std::string bytes = vxtest::fileBytes(save(*source));
    // Byte 12 holds the number of stored images. It is 3 although the source has four in memory:
    // the closing repeat is left out and has to be rebuilt from the first image when reading.
    ASSERT_EQ(bytes[12], 3);

    std::unique_ptr<PanoramaProject> p;
    ASSERT_EQ(loadOf(bytes, p), ProjectFile::loadOk);
    PanoramaSingleRow* doc = singleRowOf(*p);
    ASSERT_EQ(doc->images.size(), 4u);
    EXPECT_EQ(doc->images[3]->workImage->fileInfo.fileName, doc->images[0]->workImage->fileInfo.fileName);
    EXPECT_EQ(doc->images[3]->workImage->overlapWidth, 4);
    // The repeat names the same file as the first image but is an object of its own with a single
    // holder, not a second reference to images[0].
    EXPECT_EQ(doc->images[3]->refCount, 1);
    EXPECT_EQ(p->status.stitchState, 10);
    EXPECT_TRUE(p->options.panoConfig.full360);
    EXPECT_EQ(doc->overlaps.size(), 3u) << "the circle's closing overlap too";
    // Saved again, the repeat is again not stored.
    const std::string again = withoutThumbnail(vxtest::fileBytes(save(*p, L"again.vxp")), kSingleRowThumbAt);
    // The reloaded row is blanked with the section it measured itself, the first file with the 40
    // x 14 that singleRow() set, since the first was saved before a stitch had measured anything.
    EXPECT_EQ(withoutSection(again, doc->cropRect[1] - doc->cropRect[0], doc->cropRect[3] - doc->cropRect[2]),
              withoutSection(withoutThumbnail(bytes, kSingleRowThumbAt), 40.0, 14.0));
}

// Overlaps, offsets, tiles and zones a project may hold that fit no image: the stitch resumes
// within the images, and no file is touched.
TEST_F(SingleRowRead, CraftedOverlapsTilesAndZonesStayInsideTheImages)
{
    auto source = singleRow(2);
    PanoramaSingleRow* src = singleRowOf(*source);
    // Extremes on both sides: a width whose sum with a crop would overflow, a negative width, and
    // an offset of INT32_MIN, whose absolute value does not fit in an int.
    src->images[1]->workImage->overlapWidth = INT32_MAX;
    src->images[2]->workImage->overlapWidth = -40;
    src->images[2]->workImage->verticalOffset = INT32_MIN;
    singlerow::_tileoffset wide;
    wide.rect = {-5, 0, INT32_MAX, 3};
    wide.offset = {INT32_MIN, INT32_MAX};
    // The impossible tile comes first and a valid one follows, so the reader meets good data after
    // bad in the same list.
    src->overlaps[0]->tiles = {wide, savedTiles()[0]};
    // A zone that starts at 50 and ends at 2 is both reversed and beyond the 6 columns; the other
    // overlap's zone spans the whole int range, so computing its width would overflow.
    src->overlaps[0]->blendZoneStart = 50;
    src->overlaps[0]->blendZoneEnd = 2;
    src->overlaps[1]->blendZoneStart = INT32_MIN;
    src->overlaps[1]->blendZoneEnd = INT32_MAX;
    const std::wstring canary = picture(L"canary.png", 4, 4, 9);
    const std::string bytes = vxtest::fileBytes(save(*source));

    std::unique_ptr<PanoramaProject> p;
    ASSERT_EQ(loadOf(bytes, p), ProjectFile::loadOk);
    PanoramaSingleRow* doc = singleRowOf(*p);
    EXPECT_EQ(p->status.stitchState, 10);
    ASSERT_EQ(doc->overlaps.size(), 2u);
    for (size_t i = 1; i < 3; ++i) {
        const PanoImage& w = *doc->images[i]->workImage;
        EXPECT_GE(w.overlapWidth, 0) << i;
        // The pictures are 16 wide. The overlap plus what is cut from this image's left and from
        // its neighbour's right must fit in that width, or the blend would read outside the rows.
        EXPECT_LE(w.overlapWidth + w.cropLeft + doc->images[i - 1]->workImage->cropRight, 16) << i;
        EXPECT_LE(std::abs(w.verticalOffset), w.height) << i;
    }
    for (const singlerow::Overlap* o : doc->overlaps) {
        EXPECT_GE(o->blendZoneStart, 0);
        EXPECT_LE(o->blendZoneEnd, o->width);
        for (const singlerow::_tileoffset& t : o->tiles) {
            EXPECT_GE(t.rect.left, 0);
            EXPECT_LE(t.rect.right, o->width);
        }
    }
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(canary)));
}

TEST_F(SingleRowRead, RefusedCancelledAndCutFiles)
{
    const std::string good = withoutThumbnail(vxtest::fileBytes(save(*singleRow(3))), kSingleRowThumbAt);
    std::unique_ptr<PanoramaProject> p;
    std::string refused = good;
    // Setting the lowest bit of byte 9 is enough to have the file refused. The result differs from
    // loadBroken, and the image list stays empty.
    refused[9] = static_cast<char>(refused[9] | 0x01);
    EXPECT_EQ(loadOf(refused, p), ProjectFile::loadRefused);
    EXPECT_TRUE(p->document->images.empty()) << "the body is not read";

    // A cancel at each poll in turn: a cancelled stitch leaves the loaded images at state 1
    // with nothing of the stitch, its temporary files included.
    const std::string aligned = vxtest::fileBytes(save(*singleRow(2), L"aligned.vxp"));
    int insideStitch = 0;
    // Each round lets the load run one poll further before cancelling. The loop ends at the first
    // k the load outlasts, so it needs no knowledge of the number of polls; the bound of 2000
    // stops a load that never completes.
    for (int k = 0;; ++k) {
        SCOPED_TRACE(k);
        ASSERT_LT(k, 2000);
        auto q = std::make_unique<PanoramaProject>(L"s", 1, 0);
        int level = -1;
        vxtest::RecordingHost::setCancelAfter(k);
        const vxtest::CurrentFolder here(folder);
        const int result = vxtest::loadBytes(aligned, folder + L"s.vxp", *q, level);
        vxtest::RecordingHost::setCancelAfter(-1);
        if (result == ProjectFile::loadOk)
            break;
        ASSERT_EQ(result, ProjectFile::loadCanceled);
        PanoramaSingleRow* doc = singleRowOf(*q);
        if (doc->images.empty() || q->status.stitchState == 10)
            continue; // before the images were loaded, or after the stitch
        EXPECT_EQ(doc->images.size(), 3u) << "what was loaded stays";
        EXPECT_EQ(q->status.stitchState, 1);
        EXPECT_TRUE(doc->overlaps.empty());
        for (InputImage* image : doc->images)
            EXPECT_FALSE(image->workImage->warped);
        // rfind with position 0 only matches at the start of the name, so this is a prefix test:
        // no file beginning with "pan" may remain in the temporary folder.
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(host.tempFolder())))
            EXPECT_NE(entry.path().filename().string().rfind("pan", 0), 0u) << entry.path();
        ++insideStitch;
    }
    // Without this count the loop could pass by skipping every round through the continue above,
    // never having cancelled inside the stitch.
    EXPECT_GT(insideStitch, 3) << "the stitch polls between its steps";

    const bool cms = ColorManagement::cmsEnabled;
    ColorManagement::cmsEnabled = false;
    // One project takes all the cut files in turn, so each failed load must also clear up well
    // enough for the next one to start from an empty document.
    PanoramaProject cut(L"s", 1, 0);
    for (size_t length = 16; length < good.size(); ++length) {
        int level = -1;
        const vxtest::CurrentFolder here(folder);
        const int result = vxtest::loadBytes(good.substr(0, length), folder + L"s.vxp", cut, level);
        ASSERT_TRUE(result == ProjectFile::loadBroken || result == ProjectFile::loadImagesFailed) << length;
        ASSERT_TRUE(emptied(cut)) << length;
    }
    ColorManagement::cmsEnabled = cms;
}

// The stored crop is the quadrilateral the program writes: corners top-left, top-right,
// bottom-right, bottom-left, turning one way round, no side shorter than a pixel. A corner
// zeroed, two corners swapped or a side folded away is a damaged field: refused before the
// render, as a crop outside the row is. A crop turned a little reads and renders.
TEST_F(SingleRowRead, CropThatIsNoQuadrilateralOfTheProgramIsDamaged)
{
    const std::string good = withoutThumbnail(vxtest::fileBytes(save(*singleRow(3))), kSingleRowThumbAt);
    // The corners in 1/256 pixel, as stored.
    const int32_t stored[8] = {256, 512, 30 * 256, 512, 30 * 256, 12 * 256, 256, 12 * 256};
    // The search runs from the end and takes the last match. The corners are compared as raw
    // 32-bit integers, 30 pixels being stored as 7680.
    const size_t at = good.rfind(std::string(reinterpret_cast<const char*>(stored), sizeof stored));
    ASSERT_NE(at, std::string::npos) << "the crop is not in the file";
    struct Case {
        const char* what;
        double corners[8]; // pixels
        bool damaged;
    };
    // The order matters as well as the shape. With the top-right corner zeroed, the turn at the
    // top-left corner goes against the other three, while a zeroed top-left corner keeps all four
    // turns alike. The upside-down case turns the right way but starts at the bottom-right corner,
    // so it is damaged too.
    const Case cases[] = {
        {"the top-right corner zeroed", {1, 2, 0, 0, 30, 12, 1, 12}, true},
        {"the bottom-right corner zeroed", {1, 2, 30, 2, 0, 0, 1, 12}, true},
        {"the top-left corner zeroed", {0, 0, 30, 2, 30, 12, 1, 12}, false}, // still a quadrilateral in order
        {"turning the other way round", {1, 2, 1, 12, 30, 12, 30, 2}, true},
        {"crossing: the bottom corners swapped", {1, 2, 30, 2, 1, 12, 30, 12}, true},
        {"upside down", {30, 12, 1, 12, 1, 2, 30, 2}, true},
        {"half a pixel high", {1, 2, 30, 2, 30, 2.5, 1, 2.5}, true},
        {"all four corners zero", {0, 0, 0, 0, 0, 0, 0, 0}, true},
        {"turned a little", {1, 3, 30, 2, 31, 12, 2, 13}, false},
    };
    std::unique_ptr<PanoramaProject> p;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = good;
        for (int k = 0; k < 8; ++k) {
            // The corners are whole or half pixels, so the cast loses nothing: 2.5 becomes 640,
            // which is 128 below the 512 of the top edge, half a pixel.
            const int32_t v = static_cast<int32_t>(c.corners[k] * 256.0);
            std::memcpy(&bytes[at + 4 * size_t(k)], &v, 4);
        }
        const int result = loadOf(bytes, p);
        if (c.damaged) {
            EXPECT_EQ(result, ProjectFile::loadBroken);
            EXPECT_TRUE(emptied(*p));
        } else {
            EXPECT_EQ(result, ProjectFile::loadOk);
            EXPECT_TRUE(p->document->panoImage);
        }
    }
}

// The doubles of the parameter block are finite in every file the program writes: a NaN
// exposure offset (a black panorama) or an infinite crop size is a damaged field.
TEST_F(SingleRowRead, ParameterBlockWithANonFiniteValueIsDamaged)
{
    const std::string good = withoutThumbnail(vxtest::fileBytes(save(*singleRow(2))), kSingleRowThumbAt);
    // The block holds the crop size (40 x 14) at 64 and 72.
    double size[2] = {40.0, 14.0};
    const size_t crop = good.find(std::string(reinterpret_cast<const char*>(size), sizeof size));
    ASSERT_NE(crop, std::string::npos);
    // The block is located through the crop size, the one pair of values known to be in it; the
    // offsets in the cases below count from this start.
    const size_t block = crop - 64;
    std::unique_ptr<PanoramaProject> p;
    for (const auto& [what, at, value] : {std::tuple<const char*, size_t, double>{"exposure offset NaN", 80, std::nan("")},
                                          {"crop width +inf", 64, HUGE_VAL},
                                          {"horizon -inf", 32, -HUGE_VAL}}) {
        SCOPED_TRACE(what);
        std::string bytes = good;
        // Only the eight bytes of one double change, so the file keeps its length and a failure
        // comes from the value, not from a shifted layout.
        std::memcpy(&bytes[block + at], &value, 8);
        EXPECT_EQ(loadOf(bytes, p), ProjectFile::loadBroken);
        EXPECT_TRUE(emptied(*p));
    }
    // The control: the same bytes without a patch load, so the refusals above are due to the
    // non-finite values alone.
    ASSERT_EQ(loadOf(good, p), ProjectFile::loadOk);
}
