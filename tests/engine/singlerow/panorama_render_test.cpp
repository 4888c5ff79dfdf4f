// The single-row render at output resolution: the grouping of images and overlap seams, the
// one-image path, the result against the re-warp, the pan shift, failures, and the rows handed
// to a format plug-in.
#include "engine/document/layers/layer_images.h"
#include "engine/document/render_info.h"
#include "engine/imaging/formats/format_record.h"
#include "engine/imaging/parallel/thread_pool.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "engine/render/blending/blender.h"
#include "engine/render/blending/seam_contours.h"
#include "engine/singlerow/disk_blending_sr.h"
#include "engine/singlerow/panorama_recalc.h"
#include "tests/engine/singlerow/rewarp_fixture.h"
#include "tests/engine/singlerow/sr_image_dump.h"
#include "tests/engine/imaging/formats/format_host_fixture.h"
#include "tests/support/recording_host.h"

#include <csignal>
#include <dlfcn.h>
#include <new>
#include <set>
#include <sys/resource.h>
#include <vector>

namespace {

using cbl::_tmapping;
using cbl::PanoImage;
using cbl::tPixelType;
using cbl::singlerow::PanoramaSingleRow;
using cbl::VXRenderer::DiskStreamImgManager;
using cbl::VXRenderer::HeldRow;
using cbl::VXRenderer::StreamImage;
using Step = PanoramaSingleRow::RenderStep;

// Tests call row() first and then render. row() builds the document and installs an observer that
// fills steps, and groups() and seams() turn those steps into lists that can be compared with the
// expected ones.
class SingleRowRender : public vxtest::RewarpTest {
protected:
    // The cancel counter and the thread pool are static and outlive the fixture, so they are put
    // back before the base teardown. Otherwise one test's cancel would reach into the next.
    void TearDown() override
    {
        vxtest::RecordingHost::setCancelAfter(-1);
        cbl::ThreadPool::pool.stop();
        RewarpTest::TearDown();
    }

    // n images of 120 x 80 at working scale 0.5, cropped to the whole row, output scale 1.
    void row(int n, bool fullCircle = false)
    {
        // Calling this again builds a new row, but steps and the host's record keep what they
        // hold. A test that renders several rows clears both itself.
        build(n, 0.5);
        options.panoConfig.renderScale = 1.0;
        options.panoConfig.full360 = fullCircle;
        // Images stand 40 working pixels apart and are 60 wide, so neighbours share 20. Three
        // images give 40 * 2 + 60 = 140 working pixels, which are 280 output pixels at working
        // scale 0.5.
        const double w = 40.0 * (n - 1) + 60.0;
        setCrop(0, 0, w, 40);
        // The warped backups the stitch leaves, which bring the working images back.
        for (int i = 0; i < n; ++i)
            vxtest::paintSource(*work(i), i);
        ASSERT_TRUE(doc->backupAll(std::wstring(folder.begin(), folder.end()) + L"/wp_", true));
        // Tests that inject a failure replace this observer, and then steps stays empty. The check
        // on the working images starts at two images, so a single image is not held to it.
        doc->renderObserver = [this](const Step& s) {
            steps.push_back(s);
            if (doc->images.size() >= 2)
                for (cbl::InputImage* image : doc->images)
                    workingFreed = workingFreed && !image->workImage->hasPixels();
        };
        // The observer only ever turns this false, so one violation sticks until the next row().
        workingFreed = true;
    }
    // The corners run top left, top right, bottom right, bottom left, in working pixels. At output
    // scale 1 and working scale 0.5 the rendered picture is twice as large each way.
    void setCrop(double x, double y, double w, double h)
    {
        doc->crop = {x, y, x + w, y, x + w, y + h, x, y + h};
    }
    // The images each group received, and the overlaps each merge wrote (negative: inverted).
    std::vector<std::vector<int>> groups() const
    {
        // Groups count from 0, and the list grows to the highest group seen. The images of a group
        // keep the order in which the render reported them.
        std::vector<std::vector<int>> g;
        for (const Step& s : steps)
            if (s.kind == Step::mappedImage) {
                g.resize(std::max(g.size(), size_t(s.group + 1)));
                g[size_t(s.group)].push_back(s.index);
            }
        return g;
    }
    std::vector<std::vector<int>> seams() const
    {
        std::vector<std::vector<int>> g;
        for (const Step& s : steps)
            if (s.kind == Step::overlapSeam) {
                // Merges count from 1, because group 0 is what the first merge is laid onto. The
                // seams of merge 1 therefore go into slot 0.
                g.resize(std::max(g.size(), size_t(s.group)));
                // The offset of 100 keeps an inverted overlap 0 (-100) apart from a plain 0.
                // Inverted overlap 1 becomes -101, which the expected lists write as kInv - 1.
                g[size_t(s.group - 1)].push_back(s.inverted ? -s.index - 100 : s.index);
            }
        return g;
    }
    // Only calls whose title is "100" count here, so progress reported against another total is
    // left out.
    std::vector<int> progressOutOf100() const
    {
        std::vector<int> v;
        for (const vxtest::HostCall& c : host.callsOf(37))
            if (c.title == L"100")
                v.push_back(std::stoi(c.text));
        return v;
    }
    static bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
    // The tests expect 0 for a finished panorama, -1 for none and 1 for lack of memory. After 0
    // the caller owns *out and has to delete it; after the other two it is null.
    int render(StreamImage** out, bool fillHoles = false) { return doc->RenderDiskImage(out, fillHoles); }

    vxtest::RecordingHost host;
    std::vector<Step> steps;
    bool workingFreed = true; // no working image held pixels while the render ran
};

constexpr int kInv = -100; // an inverted overlap k reads kInv - k

// Images of one group are written into the same picture, so two neighbours in it would overlap
// before a seam could part them. The expected lists pin down both the groups and the order in
// which the overlaps are written.
TEST_F(SingleRowRender, GroupsNeverHoldNeighboursAndTheStitchSeamsGoBackInside)
{
    // The outer index of groups is the group, and that of seams is the merge less one.
    struct Case {
        int n;
        bool fullCircle;
        std::vector<std::vector<int>> groups;
        std::vector<std::vector<int>> seams;
    };
    // The open row of three alternates between two groups. The closed rows from five images on go
    // by index modulo 3, except that the last image joins group 0; an image before it that would
    // also be there moves to group 1. With 8 images, 7 goes to group 0 and 6 to group 1. Overlap k
    // joins images k and k + 1, and is inverted where the image being merged is the left one. The
    // row of 7 expects overlap 5 in both merges.
    const std::vector<Case> cases = {
        {3, false, {{0, 2}, {1}}, {{0, kInv - 1}}},
        {5, true, {{0, 4}, {1, 3}, {2}}, {{0, kInv - 3}, {1, kInv - 2}}},
        {6, true, {{0, 3, 5}, {1, 4}, {2}}, {{0, 3, kInv - 4}, {1, kInv - 2}}},
        {7, true, {{0, 3, 6}, {1, 4}, {2, 5}}, {{0, 3, kInv - 5}, {1, kInv - 2, 4, kInv - 5}}},
        {8, true, {{0, 3, 7}, {1, 4, 6}, {2, 5}}, {{0, 3, kInv - 6}, {1, kInv - 2, 4, kInv - 5}}},
        {1, true, {{0}}, {}}, // one image takes the two-group path
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("n = " + std::to_string(c.n));
        row(c.n, c.fullCircle);
        // row() does not empty steps, so without this the groups of the case before would be
        // counted again.
        steps.clear();
        host.clear();
        StreamImage* out = nullptr;
        ASSERT_EQ(render(&out), 0);
        std::unique_ptr<StreamImage> result(out);
        EXPECT_EQ(groups(), c.groups);
        EXPECT_EQ(seams(), c.seams);
        int mapped = 0;
        for (const Step& s : steps)
            mapped += s.kind == Step::mappedImage;
        EXPECT_EQ(mapped, c.n) << "every image once";
        EXPECT_TRUE(workingFreed) << "the render reads the sources, the working images are out of memory";
        if (c.n == 3) {
            const std::vector<int> p = progressOutOf100();
            EXPECT_TRUE(contains(p, 0) && contains(p, 13) && contains(p, 46));
        }
    }
}

// A caller's mapping that is too small is enlarged in place, and the document keeps the enlarged
// one. The test checks both as well as the size of the picture.
TEST_F(SingleRowRender, SmallMappingsGrowToTenByTenAndAreKept)
{
    row(2);
    _tmapping m;
    m.width = 4;
    m.height = 3;
    // Points 0 to 3 are the top left, top right, bottom left and bottom right of the area, here 40
    // x 30. Width and height give the output size separately, as 4 x 3.
    m.x1 = 40, m.x3 = 40, m.y2 = 30, m.y3 = 30;
    StreamImage* out = nullptr;
    ASSERT_EQ(doc->RenderSingleRow(&out, &m, 0, cbl::modeBilinear, false), 0);
    std::unique_ptr<StreamImage> result(out);
    EXPECT_EQ(m.width, 10);
    EXPECT_EQ(m.height, 10);
    EXPECT_EQ(doc->renderMapping.width, 10);
    EXPECT_EQ(result->width, 10);
    EXPECT_EQ(result->height, 10);
}

TEST_F(SingleRowRender, NoCropRendersNothing)
{
    row(2);
    doc->crop = {};
    // Taken after row() has built the document, so the comparison covers the render alone.
    const int64_t blocks = DiskStreamImgManager::totalBlocks;
    // The pointer starts as a value that is not null and must never be followed, so finding null
    // afterwards proves that a failed render writes it.
    StreamImage* out = reinterpret_cast<StreamImage*>(1);
    EXPECT_EQ(render(&out), -1);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(DiskStreamImgManager::totalBlocks, blocks) << "nothing allocated";
    EXPECT_FALSE(doc->render());
}

// The rendered pixel (x, y) and the sample the re-warp gives for its panorama point.
struct Sampled {
    const uint16_t* rendered;
    uint32_t rewarp;
};

// The render and the re-warp reach the same panorama point by different paths. Where one image
// stands alone, blending should add nothing, so the two may differ by rounding only.
TEST_F(SingleRowRender, AwayFromTheOverlapsThePanoramaIsTheRewarpedImage)
{
    row(3);
    StreamImage* out = nullptr;
    ASSERT_EQ(render(&out), 0);
    std::unique_ptr<StreamImage> result(out);
    const _tmapping m = doc->renderMapping;
    ASSERT_EQ(result->width, m.width);
    ASSERT_EQ(m.width, 2 * 140);
    // Image 1 alone covers full-resolution columns 120 .. 160; its centre lies far enough
    // from both overlaps for the pyramid's reach (the blender's levels, 2^levels px).
    cbl::singlerow::PanoramaRecalc recalc(doc.get());
    // The record stays in use through the whole comparison and is handed back to exit_rewarp() at
    // the end.
    cbl::singlerow::_wpd_record* rec = recalc.init_rewarp(1, cbl::tInterpolationMode(options.panoConfig.interpolation));
    ASSERT_NE(rec, nullptr);
    // The loops visit 40 rows of 12 columns, 480 points. The later demand for more than 400 keeps
    // the test from passing because nearly everything was skipped.
    int compared = 0, worst = 0;
    for (int y = 20; y < 60; ++y) {
        HeldRow line(result.get(), y, true);
        const uint16_t* p = line.as<const uint16_t>();
        for (int x = 134; x < 146; ++x) {
            // Output scale 1 makes x and y full-resolution panorama coordinates, and taking off
            // the image's position gives the point within the image.
            const uint32_t v = recalc.rewarp_pixel(x - rec->image->positionX, y - rec->image->positionY);
            // Alpha runs backwards in 8-bit pixels: 0 is opaque and 255 is empty. An empty sample
            // has no colour to compare.
            if ((v >> 24) == 255)
                continue;
            // The render holds 16 bits per channel and the re-warp 8, so the high byte is
            // compared. The re-warp packs channel c at bit 8 * c.
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(int(p[4 * x + c] >> 8) - int((v >> (8 * c)) & 255)));
            ++compared;
        }
    }
    recalc.exit_rewarp(rec);
    EXPECT_GT(compared, 400);
    EXPECT_LE(worst, 1);
    // This only writes a picture to look at when the variable is set; no check depends on it.
    if (std::getenv("VX_DUMP_DIR")) {
        PanoImage* look = cbl::VXRenderer::Blender::streamToPanoImage(result.get(), tPixelType::pixRGBA8,
                                                                        result->height, nullptr, 0);
        vxtest::dumpImage(*look, "sr_render_three", false, 3);
        delete look;
    }
}

// A single image has no seam, so it needs the pyramid only when its holes are to be interpolated.
// Both paths render the same image here and are compared with each other.
TEST_F(SingleRowRender, OneImageIsSampledDirectlyUnlessItsHolesAreInterpolated)
{
    row(1);
    // With the working pixels gone, the picture can only come from the source image.
    doc->images[0]->workImage->freeMemory();
    // Without hole filling: the sampled image itself, in the full 16-bit range.
    StreamImage* out = nullptr;
    ASSERT_EQ(render(&out), 0);
    std::unique_ptr<StreamImage> direct(out);
    // Samples halved to 15 bits could not exceed 32767, so a maximum above 40000 shows that the
    // full range is in use.
    int maximum = 0;
    for (int y = 0; y < direct->height; ++y) {
        HeldRow line(direct.get(), y, true);
        const uint16_t* p = line.as<const uint16_t>();
        for (int x = 0; x < direct->width; ++x)
            maximum = std::max(maximum, int(p[4 * x]));
    }
    EXPECT_GT(maximum, 40000) << "no halving to 15 bits";
    EXPECT_FALSE(doc->images[0]->fullImage->hasPixels()) << "the source is freed again";

    // Interpolated holes: through the pyramid, the picture stays.
    options.panoConfig.fillGaps = cbl::inpaintInterpolate;
    // The direct result already belongs to its own pointer, so out can be used again.
    ASSERT_EQ(render(&out, true), 0);
    std::unique_ptr<StreamImage> blended(out);
    // Counts points whose second channel differs by more than 3 of 255 levels. The area is 60 rows
    // of 100 columns, so a limit of 60 allows less than one percent. The outer 10 pixels are left
    // out.
    int far = 0;
    for (int y = 10; y < 70; ++y) {
        HeldRow a(direct.get(), y, true), b(blended.get(), y, true);
        const uint16_t* p = a.as<const uint16_t>();
        const uint16_t* q = b.as<const uint16_t>();
        for (int x = 10; x < 110; ++x)
            far += std::abs(int(p[4 * x + 1] >> 8) - int(q[4 * x + 1] >> 8)) > 3;
    }
    EXPECT_LT(far, 60) << "the collapsed pyramid shows the same picture";
}

// The same circle is rendered without and with a pan shift, and the second picture has to be the
// first one turned sideways, byte for byte.
TEST_F(SingleRowRender, RenderTurnsAFullCircleByThePanShift)
{
    row(2, true);
    setCrop(0, 0, 4000, 5); // 8000 x 10 output pixels, mostly empty
    ASSERT_TRUE(doc->render());
    ASSERT_NE(doc->panoImage, nullptr);
    ASSERT_EQ(doc->panoImage->width, 8000);
    // The second render replaces the document's panorama, so the first is copied for the
    // comparison.
    std::unique_ptr<PanoImage> unturned(new PanoImage(doc->panoImage));
    EXPECT_EQ(status.stitchState, 12);
    EXPECT_LE(DiskStreamImgManager::allowedBlocksInMemory.load(), 14);

    doc->panShift = 100;
    ASSERT_TRUE(doc->render());
    ASSERT_NE(doc->panoImage, nullptr);
    EXPECT_EQ(doc->renderedPanShift, 100);
    const PanoImage& turned = *doc->panoImage;
    // s = (int)(-100 * 1.0 / 0.5 + 0.5) = -199, turned into 8000 - 199 columns.
    const int s = 7801;
    // Column x of the turned picture shows column (x + 199) mod 8000 of the other. Column 0 shows
    // 199, and column 7999 wraps round to 198.
    for (int y = 0; y < turned.height; ++y)
        for (int x : {0, 198, 199, 5000, 7999})
            ASSERT_EQ(std::memcmp(turned.rows[y] + 4 * x, unturned->rows[y] + 4 * ((x - s + 8000) % 8000), 4), 0)
                << x << "," << y;
}

// Five hundred-thousandths of a degree too much still counts as a circle, while two
// ten-thousandths off in either direction does not.
TEST(SingleRowImported, KeepsItsCircleOnlyAtThreeHundredSixtyDegrees)
{
    for (const auto& [span, keeps] : {std::pair{360.00005, true}, std::pair{359.9998, false}, std::pair{360.0, true},
                                      std::pair{360.0002, false}, std::pair{180.0, false}})
        EXPECT_EQ(PanoramaSingleRow::spansFullCircle(span), keeps) << span;
}

// The crop of an imported picture spans its whole width, so a circle has to come out as exactly
// 360 degrees between the left and right crop angles.
TEST_F(SingleRowRender, AnImportedFullCircleRendersAsOne)
{
    row(1, true);
    // At scale 1 the crop is given in full-resolution pixels, hence 120 x 80 for the one image.
    options.singleRowScale = 1.0;
    doc->imported = true;
    setCrop(0, 0, 120, 80);
    StreamImage* out = nullptr;
    ASSERT_EQ(render(&out), 0);
    delete out;
    EXPECT_TRUE(options.panoConfig.full360);
    EXPECT_DOUBLE_EQ(doc->cropRect[1] - doc->cropRect[0], 360.0);
}

// The counts stop the render at different depths. The row is built once, so each round also
// depends on the one before having restored the working images.
TEST_F(SingleRowRender, ACancelledRenderGivesTheWorkingImagesBack)
{
    row(3);
    for (int polls : {0, 1, 3}) {
        SCOPED_TRACE(polls);
        status.stitchState = 10;
        vxtest::RecordingHost::setCancelAfter(polls);
        EXPECT_TRUE(doc->render()) << "a cancel is no failure";
        vxtest::RecordingHost::setCancelAfter(-1);
        // The return value is true after a cancel, so only the missing panorama tells the caller
        // that nothing was rendered.
        EXPECT_EQ(doc->panoImage, nullptr);
        EXPECT_EQ(status.stitchState, 10);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(work(i)->hasPixels()) << i;
    }
}

TEST_F(SingleRowRender, ASwapFailureDuringTheRenderLeavesNoPanorama)
{
    row(3);
    doc->renderObserver = [](const Step& s) {
        // One seam is enough. The later steps run without interference and still have to end in a
        // failure.
        if (s.kind != Step::overlapSeam || s.index != 0)
            return;
        // Every block of the mask level has to go to a swap file that cannot grow.
        struct rlimit old {};
        ::getrlimit(RLIMIT_FSIZE, &old);
        // Writing past the file size limit raises this signal, which ends the process by default.
        // Ignored, it lets the write fail with an error that the render can report.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit tiny = old;
        // Only the soft limit is lowered, because an unprivileged process could not raise the hard
        // one again.
        tiny.rlim_cur = 2;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
        // Asking for one row in each block is enough to bring in the whole block, and the rows are
        // requested for writing.
        for (int b = 0; b < s.level->numBlocks; ++b) {
            HeldRow touch(s.level, b * s.level->linesPerBlock, false);
        }
        // Allowing no blocks in memory forces them out to the swap file. This has to happen while
        // the tiny limit still holds, so the limit is restored only afterwards.
        DiskStreamImgManager::setAllowedMemoryBlocks(0);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, handler);
    };
    StreamImage* out = nullptr;
    EXPECT_EQ(render(&out), -1);
    EXPECT_EQ(out, nullptr);
}

// Layer positions are fractions of the whole row and have to become fractions of the crop. For x,
// 0.5 of 280 is 140, less 28 leaves 112, and 112 of 252 is 0.444. For y, 0.25 of 80 less 8 leaves
// 12, and 12 of 72 is 0.167.
TEST_F(SingleRowRender, LayersArePlacedAlongTheCrop)
{
    row(3);
    setCrop(14, 4, 126, 36); // full resolution: from (28, 8), 252 x 72 of a 280 x 80 row
    doc->layerImages = new cbl::LayerImages;
    cbl::_LayerImage flat;
    flat.x = 0.5, flat.y = 0.25, flat.size = 0.1, flat.angle = -0.2;
    cbl::_LayerImage solid = flat;
    solid.is3D = true;
    doc->layerImages->list = {flat, solid};
    StreamImage* out = nullptr;
    ASSERT_EQ(render(&out), 0);
    delete out;
    const cbl::_LayerImage& placed = doc->layerImages->list[0];
    EXPECT_NEAR(placed.renderX, (0.5 - 28.0 / 280) * 280 / 252, 1e-9);
    EXPECT_NEAR(placed.renderY, (0.25 - 8.0 / 80) * 80 / 280 * 280 / 72, 1e-9);
    EXPECT_NEAR(placed.renderSize, 0.1 * 280 / 252, 1e-9);
    EXPECT_NEAR(placed.renderAngle, 2 * M_PI - 0.2, 1e-9) << "turned into 0 .. 2 pi";
    EXPECT_EQ(doc->layerImages->list[1].renderX, 0.0) << "a 3-D layer keeps its own placement";
}

// One image and three take different paths through the render, and both must fail as a whole
// instead of leaving a gap.
TEST_F(SingleRowRender, AnUnreadableSourceLeavesNoPanorama)
{
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        row(n);
        // The pixels have to leave memory before the file is removed, or the render could do
        // without reading it.
        doc->images[size_t(n - 1)]->fullImage->freeMemory();
        ::unlink((folder + "/src" + std::to_string(n - 1) + ".bmp").c_str());
        StreamImage* out = nullptr;
        EXPECT_EQ(render(&out), -1) << "a panorama missing an image is no panorama";
        EXPECT_EQ(out, nullptr);
    }
}

// The exception comes from the observer while image 1 is being mapped, with levels and sources
// already in use. The low-level render answers 1, and render() turns the same failure into false.
TEST_F(SingleRowRender, OutOfMemoryIsReportedAndFreesEverything)
{
    row(3);
    status.stitchState = 10;
    const int blocks = DiskStreamImgManager::totalBlocks;
    doc->renderObserver = [](const Step& s) {
        if (s.kind == Step::mappedImage && s.index == 1)
            throw std::bad_alloc();
    };
    StreamImage* out = nullptr;
    EXPECT_EQ(render(&out), 1);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(DiskStreamImgManager::totalBlocks, blocks) << "no level left registered";
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(doc->images[size_t(i)]->fullImage->hasPixels()) << i;

    // The throwing observer is still installed, so this second render fails at the same point.
    EXPECT_FALSE(doc->render());
    EXPECT_EQ(doc->panoImage, nullptr);
    EXPECT_EQ(status.stitchState, 10);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(work(i)->hasPixels()) << "the working images are back";
}

// The recording plug-in's first entry, as the format host would call it.
cbl::FormatEntry recordingEntry()
{
    const std::wstring w = vxtest::recordingPluginPath("124");
    void* handle = dlopen(std::string(w.begin(), w.end()).c_str(), RTLD_NOW | RTLD_LOCAL); // kept open
    // Null means that the library or its symbol was not found. The handle is never closed because
    // the entry is called long after this returns.
    return handle ? reinterpret_cast<cbl::FormatEntry>(dlsym(handle, "IOEntry")) : nullptr;
}

// The render takes a plain function pointer, which cannot capture anything, so the calls are
// gathered in a global that each case empties first.
std::vector<std::pair<void*, int>> g_finished;
void finished(void* image, int flag) { g_finished.emplace_back(image, flag); }

// Each case checks what the caller gets back, how often the plug-in and the finishing callback are
// called, and that the document is as before. Cases that reached the plug-in also have their
// record, properties and rows checked.
TEST_F(SingleRowRender, DiskRenderHandsEveryRowToThePluginOnce)
{
    vxtest::recording::State* plugin = vxtest::recordingState("124");
    ASSERT_NE(plugin, nullptr) << dlerror();
    const cbl::FormatEntry entry = recordingEntry();
    ASSERT_NE(entry, nullptr);
    row(3);
    doc->images[0]->metadata.resolution = 300.0;
    // The crop angles run left, right, bottom, top: 60 degrees across and 40 high.
    doc->cropRect[0] = 0.0, doc->cropRect[1] = 60.0, doc->cropRect[2] = -20.0, doc->cropRect[3] = 20.0;
    int w = 0, h = 0;
    doc->projectedRenderSize(w, h, nullptr);

    const std::wstring path = L"/nowhere/out.rec";
    cbl::_FormatRecord record{};
    record.path = path.c_str();
    // Filled with ones so that the zero seen by the plug-in proves the field was cleared.
    record.reserved32 = ~0ull;
    struct Case {
        const char* what;
        int type;
        bool emptyPath;
        int pluginAnswer;
        int cancelAfter;
        int64_t answer;
        size_t writes;
        size_t finishedCalls;
    };
    // An empty path still counts as success and calls the finishing callback, but writes nothing.
    // The plug-in's own 0 is passed back. A cancelled render never gets as far as the callback.
    const std::vector<Case> cases = {
        {"cylindrical row", 0, false, 1, -1, 1, 1, 1},
        {"document", 1, false, 1, -1, 1, 1, 1},
        {"no file named", 0, true, 1, -1, 1, 0, 1},
        {"the plug-in wrote nothing", 0, false, 0, -1, 0, 1, 1},
        {"cancelled render", 0, false, 1, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plugin->reset();
        plugin->entries[0].saveAnswer = c.pluginAnswer;
        g_finished.clear();
        doc->panoramaType = c.type;
        // Every finished render crops the row again; each case starts from the same crop.
        setCrop(0, 0, 140, 40);
        // Taken once the type and crop of this case are set, since the record and the row count
        // are compared with it.
        doc->projectedRenderSize(w, h, nullptr);
        record.path = c.emptyPath ? L"" : path.c_str();
        status.stitchState = 10;
        vxtest::RecordingHost::setCancelAfter(c.cancelAfter);
        // A start value that no case expects shows up an answer that was never written.
        int64_t answer = 77;
        doc->renderToDisk(entry, &record, &answer, finished, true);
        vxtest::RecordingHost::setCancelAfter(-1);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(plugin->callsWith(cbl::format::kWrite).size(), c.writes);
        EXPECT_EQ(g_finished.size(), c.finishedCalls);
        EXPECT_EQ(status.stitchState, 10);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(work(i)->hasPixels()) << "working image " << i << " back";
        if (c.writes == 0 || plugin->saves.empty())
            continue;
        const cbl::_FormatRecord& r = plugin->callsWith(cbl::format::kWrite)[0].record;
        EXPECT_EQ(r.pixelType, int32_t(tPixelType::pixRGBA8));
        EXPECT_EQ(r.dataPixelType, int32_t(tPixelType::pixRGBA8));
        EXPECT_EQ(r.width, w);
        EXPECT_EQ(r.height, h);
        // Resolutions are fixed point with 16 fraction bits, so 300 is stored as 300 * 65536.
        EXPECT_EQ(r.xResolution, 300 * 65536);
        EXPECT_EQ(r.yResolution, 300 * 65536);
        EXPECT_EQ(r.reserved32, 0u);
        EXPECT_EQ(r.readUnlockProc, nullptr);
        EXPECT_EQ(record.xmpPacket, nullptr) << "the packet is gone after the call";
        const vxtest::recording::Saved& saved = plugin->saves[0];
        ASSERT_EQ(int(saved.rowsPulled.size()), h);
        for (int y = 0; y < h; ++y)
            ASSERT_EQ(saved.rowsPulled[size_t(y)], y);
        if (c.type == 1) {
            EXPECT_TRUE(saved.xmp.empty()) << "no panorama properties for a flat document";
        } else {
            EXPECT_NE(saved.xmp.find("-projection cylindrical"), std::string::npos) << saved.xmp;
        }
        // Counts the alpha bytes that are 0, which is opaque here, so the total has to reach one
        // per pixel.
        int opaque = 0;
        for (const std::vector<uint8_t>& line : saved.rows)
            for (size_t x = 0; x < line.size() / 4; ++x)
                opaque += line[4 * x + 3] == 0;
        EXPECT_EQ(opaque, w * h) << "every row pixel opaque";
    }
}

TEST_F(SingleRowRender, RowsForThePluginRoundToEightBitsAndStayInside)
{
    auto stream = makeImage(5, 2, tPixelType::pixRGBA16);
    // These values sit on both sides of a rounding step. Adding 127 and dividing by 256 gives the
    // expected levels: 128 stays 0 and 129 becomes 1. For 65535 the sum would give 256, which has
    // to be held at 255.
    const uint16_t samples[5] = {128, 129, 65152, 65153, 65535};
    for (int y = 0; y < 2; ++y) {
        HeldRow line(stream.get(), y, false);
        uint16_t* p = line.as<uint16_t>();
        // Alpha is turned over on the way out: 65535 is opaque in the 16-bit stream, and 0 is
        // opaque in the plug-in's rows.
        for (int x = 0; x < 5; ++x)
            p[4 * x] = p[4 * x + 1] = p[4 * x + 2] = samples[x], p[4 * x + 3] = 65535;
    }
    std::vector<uint8_t> buffer(5 * 4, 0xAB);
    // The row callback has no argument for the picture and reads it from this global record, which
    // has to be filled before the first call.
    cbl::singlerow::srDiskRender = {stream.get(), 5, tPixelType::pixRGBA8, buffer.data()};
    ASSERT_EQ(cbl::singlerow::_srdisk_render_get_line(nullptr, 1), buffer.data());
    const int expected[5] = {0, 1, 254, 255, 255};
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(buffer[size_t(4 * x)], expected[x]) << samples[x];
        EXPECT_EQ(buffer[size_t(4 * x + 3)], 0) << "opaque";
    }
    // The stream has rows 0 and 1, so these lie just outside. The buffer is refilled first, so the
    // zeros must come from the call and not from an earlier row.
    for (int row : {-1, 2}) {
        std::fill(buffer.begin(), buffer.end(), 0xAB);
        cbl::singlerow::_srdisk_render_get_line(nullptr, row);
        EXPECT_EQ(buffer, std::vector<uint8_t>(20, 0)) << row;
    }
    // Each row that was fetched has to be released again, even though the callback returns a
    // pointer to the buffer.
    EXPECT_EQ(stream->lockCountSum(0), 0);
    // The record points at this test's stream and buffer, which end with the test.
    cbl::singlerow::srDiskRender = cbl::DiskRenderRecord();
}

} // namespace
