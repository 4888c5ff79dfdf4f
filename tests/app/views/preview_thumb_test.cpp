// The small pictures of whole documents for the project file and the overview thumbnail.
#include "app/views/preview_renderer.h"
#include "app/views/view_hooks.h"

#include "engine/document/editor_colors.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/projectfile/document_thumb.h"
#include "engine/document/projectfile/project_file.h"
#include "engine/document/projectfile/project_stream.h"
#include "engine/imaging/destinations/render_in_byte_array.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/singlerow/overlap.h"
#include "engine/singlerow/panorama_single_row.h"
#include "support/real_formats.h"
#include "support/recording_host.h"
#include "support/test_data.h"
#include "support/view_documents.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>

namespace {

using cbl::EditorColors;

// The forced FF in the fourth byte marks background. Pixels taken from images come out with
// another fourth byte, so UnrenderedMultiRowOnTheFullSphere can tell the two apart even if the
// lower three bytes agree.
uint32_t markedThumb() { return (EditorColors::editor_background & 0xFFFFFFu) | 0xFF000000u; }

// A w x h 4-byte target, filled with a sentinel.
struct Target {
    int w, h;
    std::vector<uint32_t> pixels;
    cbl::RenderInByteArray dest;
    // dest is given the address of the pixel buffer, so pixels must be declared before dest and
    // must not be resized afterwards. The row stride is w * 4 bytes.
    Target(int w, int h)
        : w(w), h(h), pixels(size_t(w) * h, 0x01020304u),
          dest(w, h, w * 4, reinterpret_cast<unsigned char*>(pixels.data()))
    {
    }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * w + x]; }
    // tw x th is the size of the thumbnail, w x h that of the target around it. The area covers
    // only the thumbnail in the top left corner, so in a larger target the remaining pixels should
    // keep the sentinel.
    void draw(cbl::PanoramaBase* doc, int tw, int th, cbl::tInterpolationMode mode = cbl::modeNearest)
    {
        cbl::_trect area{0, 0, tw, th};
        cbl::PreviewRenderer::renderThumb(doc, &area, &dest, tw, th, w, h, mode);
    }
};

// Returns a new image that the caller must own or hand over; the tests put it into the document's
// panoImage. fill is a plain function pointer, so only lambdas without captures fit.
cbl::PanoImage* filled8(int w, int h, uint32_t (*fill)(int x, int y))
{
    auto* image = new cbl::PanoImage(w, h, cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<uint32_t*>(image->rows[y])[x] = fill(x, y);
    return image;
}

TEST(PreviewThumb, FinishedImageByNearestRowsAndColumns)
{
    auto project = vxtest::singleRowDocument({{10, 10, 0, 0}});
    cbl::PanoramaBase* doc = project->document;
    // Each pixel stores its own position, the column in the low byte and the row in the next, so
    // the result shows which source pixel was sampled. Thumbnail pixel (3, 2) must come from
    // source (12, 8), stored as 0x7700080C, and arrive as 0x0000080C with the 0x77 cleared.
    doc->panoImage = filled8(40, 20, [](int x, int y) { return uint32_t(x | y << 8 | 0x77000000); });
    doc->docWidth = 40, doc->docHeight = 20;
    // Two columns and one row more than the 10 x 5 thumbnail, to catch writes past its right and
    // bottom ends.
    Target t(12, 6);
    t.draw(doc, 10, 5);
    // 4 source columns and rows per thumbnail pixel; the fourth byte 0.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(t.at(j, i), uint32_t(4 * j | (4 * i) << 8)) << j << "," << i;
    EXPECT_EQ(t.at(10, 0), 0x01020304u) << "outside the thumbnail";
    EXPECT_EQ(t.at(0, 5), 0x01020304u);

    // 16 bits: the high bytes.
    auto* wide = new cbl::PanoImage(40, 20, cbl::tPixelType::pixRGBA16);
    // Channel c of every pixel holds c << 12 | 0xFF, that is 0x00FF, 0x10FF, 0x20FF and 0x30FF.
    // The high bytes are 00, 10, 20 and 30; with the fourth cleared they read 0x00201000 as one
    // little-endian word. A low byte taken by mistake would show up as FF.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40 * 4; ++x)
            reinterpret_cast<uint16_t*>(wide->rows[y])[x] = uint16_t((x % 4) << 12 | 0xFF);
    // The document holds the image by a raw pointer, so the old one has to be deleted before the
    // pointer is overwritten.
    delete doc->panoImage;
    doc->panoImage = wide;
    t.draw(doc, 10, 5);
    EXPECT_EQ(t.at(3, 3), 0x00201000u);
}

TEST(PreviewThumb, NothingDrawnForZeroStepsOrWrongTargets)
{
    auto project = vxtest::singleRowDocument({{10, 10, 0, 0}});
    cbl::PanoramaBase* doc = project->document;
    doc->docWidth = 10, doc->docHeight = 10;
    // 10 pixels over 50,000 thumbnail columns: less than 1/4096 pixel per column.
    std::vector<uint32_t> big(50000, 0x01020304u);
    cbl::RenderInByteArray wide(50000, 1, 50000 * 4, reinterpret_cast<unsigned char*>(big.data()));
    cbl::_trect area{0, 0, 50000, 1};
    // The step would be 10 / 50000 = 0.0002 source pixels, below 1/4096 = 0.000244, so in units of
    // 1/4096 it truncates to 0. Such a thumbnail is refused as a whole.
    cbl::PreviewRenderer::renderThumb(doc, &area, &wide, 50000, 1, 50000, 1, cbl::modeNearest);
    EXPECT_EQ(std::set<uint32_t>(big.begin(), big.end()), std::set<uint32_t>{0x01020304u});

    // A 3-byte target stays untouched.
    class ThreeBytes : public cbl::RenderDestination {
    public:
        unsigned char row[30] = {};
        int lines = 0;
        void renderLine(int, int, int) override {}
        int bpp() override { return 3; }
        cbl::tPixelType pixelType() override { return cbl::tPixelType::pixRGB8; }
        // Counts the requests for a row. A count of 0 shows that the renderer turned the target
        // away before asking for any memory, not merely that it wrote nothing visible.
        unsigned char* getLine(int, bool) override { return ++lines, row; }
        void unlockLine(int) override {}
        int width() override { return 10; }
        int height() override { return 1; }
    } three;
    cbl::_trect small{0, 0, 10, 1};
    cbl::PreviewRenderer::renderThumb(doc, &small, &three, 10, 1, 10, 1, cbl::modeNearest);
    EXPECT_EQ(three.lines, 0);
}

TEST(PreviewThumb, SingleRowCompositeAtItsPlaces)
{
    auto project = vxtest::singleRowDocument({{20, 10, 0, 0}, {20, 10, 16, 0}});
    cbl::PanoramaBase* doc = project->document;
    doc->docWidth = 36, doc->docHeight = 10;
    // The first image covers columns 0 to 19 and the second 16 to 35. Each has a single colour, so
    // a thumbnail pixel tells which image it came from or that both were mixed.
    for (int k : {0, 1}) {
        cbl::PanoImage* work = doc->images[k]->workImage;
        for (int y = 0; y < 10; ++y)
            std::fill_n(reinterpret_cast<uint32_t*>(work->rows[y]), 20, k == 0 ? 0x00C86420u : 0x00281E60u);
    }
    // The unblended round has to come first, because the overlap added in the second round stays
    // in the document. Without blending, shared pixels are the mean of both images: (C8 + 28) / 2
    // = 78, (64 + 1E) / 2 = 41 and (20 + 60) / 2 = 40 give 0x00784140. With state 9 and an overlap
    // entry, the first image's colour is expected there.
    for (bool blended : {false, true}) {
        auto* single = dynamic_cast<cbl::singlerow::PanoramaSingleRow*>(doc);
        ASSERT_NE(single, nullptr);
        project->status.stitchState = blended ? 9 : 1;
        if (blended)
            single->overlaps.push_back(new cbl::singlerow::Overlap());
        Target t(18, 5);
        t.draw(doc, 18, 5); // 2 source pixels per thumbnail pixel
        EXPECT_EQ(t.at(0, 0), 0x00C86420u);
        EXPECT_EQ(t.at(17, 4), 0x00281E60u);
        // Columns 8 and 9 lie in the overlap (source 16 ... 19).
        EXPECT_EQ(t.at(8, 2), blended ? 0x00C86420u : 0x00784140u) << blended;
    }
}

TEST(PreviewThumb, TheModeArgumentChangesNothing)
{
    auto project = vxtest::singleRowDocument({{20, 10, 0, 0}, {20, 10, 16, 3}});
    project->document->docWidth = 36, project->document->docHeight = 13;
    Target a(30, 12), b(30, 12);
    a.draw(project->document, 30, 12, cbl::modeNearest);
    b.draw(project->document, 30, 12, cbl::modeBilinear);
    EXPECT_EQ(a.pixels, b.pixels);
    // Two blank pictures would also be equal, so the comparison counts only if the picture holds
    // more than one colour.
    EXPECT_NE(std::set<uint32_t>(a.pixels.begin(), a.pixels.end()).size(), 1u);
}

TEST(PreviewThumb, UnrenderedMultiRowOnTheFullSphere)
{
    // Six images 60 degrees apart and 70 degrees wide overlap by 10 degrees, so they close the
    // ring along the horizon without a gap.
    std::vector<vxtest::Pose> poses;
    for (int i = 0; i < 6; ++i)
        poses.push_back({i * 60.0, 0.0, 0.0, 70.0});
    auto project = vxtest::multiRowDocument(poses, 60, 40, 5);
    auto* doc = dynamic_cast<cbl::PanoramaMultiRow*>(project->document);
    ASSERT_NE(doc, nullptr);
    for (int i = 0; i < 6; ++i) {
        // Image i is filled with 40 * i in the low byte, giving six different values from 0 to
        // 200. The fourth byte stays 0, which keeps these pixels distinct from the marked
        // background.
        cbl::PanoImage* work = doc->images[i]->workImage;
        for (int y = 0; y < work->height; ++y)
            std::fill_n(reinterpret_cast<uint32_t*>(work->rows[y]), work->width, 0x00000000u | uint32_t(40 * i));
        doc->connectedImages.push_back(doc->images[i]);
    }
    Target t(200, 100);
    t.draw(doc, 200, 100);
    std::set<uint32_t> colours(t.pixels.begin(), t.pixels.end());
    EXPECT_GT(colours.size(), 3u) << "the images differ";
    EXPECT_EQ(colours.count(0x01020304u), 0u) << "every pixel written";
    for (uint32_t p : t.pixels)
        EXPECT_TRUE((p >> 24) != 0xFF || p == markedThumb());
    // The poles are never painted: background.
    EXPECT_EQ(t.at(100, 0), markedThumb());

    // Without pixels in the first connected image: background only.
    doc->connectedImages.front()->workImage->freeMemory();
    Target empty(200, 100);
    empty.draw(doc, 200, 100);
    EXPECT_EQ(std::set<uint32_t>(empty.pixels.begin(), empty.pixels.end()), std::set<uint32_t>{markedThumb()});
}

TEST(PreviewThumb, PositionsBeyondHalfAMillionPixelsDoNotWrap)
{
    auto project = vxtest::singleRowDocument({{1, 1, 0, 0}});
    cbl::PanoramaBase* doc = project->document;
    // Thumbnail column 299 reads source column 598,000. Counted in 1/4096 pixels that is
    // 2,449,408,000, beyond the signed 32-bit limit of 2,147,483,647, which is reached at column
    // 524,288. The colour changes exactly at 598,000, so only a correct position for the last
    // column finds the second colour.
    doc->panoImage = filled8(600000, 4, [](int x, int) { return x >= 598000 ? 0x00FF0000u : 0x0000FF00u; });
    doc->docWidth = 600000, doc->docHeight = 4;
    Target t(300, 2);
    t.draw(doc, 300, 2);
    // Column j samples source column 2000 j.
    EXPECT_EQ(t.at(298, 1), 0x0000FF00u);
    EXPECT_EQ(t.at(299, 1), 0x00FF0000u);
}

// The project file's thumbnail of a document: the writer's own drawing, then through the hook.
std::pair<std::string, std::string> thumbnailsOf(cbl::PanoramaBase* doc)
{
    // Leaves out the first 4 bytes so that the rest can be compared directly with encoded JPEG
    // data. Output of 4 bytes or fewer counts as no thumbnail.
    auto written = [doc] {
        std::stringstream s;
        cbl::ProjectWriter w(s);
        cbl::ProjectFile::embedThumbnail(w, doc);
        return s.str().size() > 4 ? s.str().substr(4) : std::string();
    };
    // The hook is shared by the whole program, so its value is kept here and put back before
    // returning; otherwise the tests that run later would depend on this one.
    const auto saved = cbl::ProjectThumbnail::drawHook;
    cbl::ProjectThumbnail::drawHook = nullptr;
    const std::string own = written();
    cbl::installViewHooks();
    const std::string hooked = written();
    cbl::ProjectThumbnail::drawHook = saved;
    return {own, hooked};
}

// renderThumb's picture of the document at the project file's size, JPEG-encoded as the writer does.
std::string renderedThumbnail(cbl::PanoramaBase* doc, std::vector<uint32_t>* pixels = nullptr)
{
    // Uses the size the project file itself would choose. With any other size the encoded bytes
    // could not match those from thumbnailsOf.
    const auto [tw, th] = cbl::ProjectFile::thumbSize(doc->docWidth, doc->docHeight);
    Target t(tw, th);
    t.draw(doc, tw, th);
    if (pixels)
        *pixels = t.pixels;
    int length = 0;
    // The encoded buffer belongs to panoInterface: it is copied into the string first and then
    // released through freeJPGMem. A null result becomes an empty string.
    unsigned char* jpeg = panoInterface.writeJPG2Mem(reinterpret_cast<unsigned char*>(t.pixels.data()), tw, th, &length);
    std::string out = jpeg ? std::string(reinterpret_cast<char*>(jpeg), size_t(length)) : std::string();
    if (jpeg)
        panoInterface.freeJPGMem(jpeg);
    return out;
}

TEST(PreviewThumb, TheProjectFileTakesItsThumbnailThroughTheViewHook)
{
    vxtest::RecordingHost host;
    auto project = vxtest::singleRowDocument({{100, 50, 0, 0}, {100, 50, 90, 5}});
    cbl::PanoramaBase* doc = project->document;
    doc->docWidth = 190, doc->docHeight = 55;
    // Writes a ramp from 0 to 198 into the third byte of each pixel in the second image, so the
    // thumbnail has structure and the check for more than one colour means something.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            doc->images[1]->workImage->rows[y][4 * x + 2] = uint8_t(2 * x);
    const auto [own, hooked] = thumbnailsOf(doc);
    ASSERT_FALSE(own.empty()) << "the writer's own drawing still gives one";
    ASSERT_FALSE(hooked.empty());
    // The hooked thumbnail is renderThumb's picture, encoded the same way.
    std::vector<uint32_t> pixels;
    EXPECT_EQ(hooked, renderedThumbnail(doc, &pixels));
    EXPECT_NE(std::set<uint32_t>(pixels.begin(), pixels.end()).size(), 1u);
}

TEST(PreviewThumb, WeirProjectFileThumbnailComesFromThePreview)
{
    VX_REQUIRE_DATA("real/weir/weir_1.jpg");
    vxtest::RecordingHost host;
    ::ImageFormats* saved = ::Formats;
    ::Formats = vxtest::realFormats();
    cbl::PanoramaProject project(L"weir", 1, 0);
    std::vector<std::wstring> files = vxtest::dataFiles("real/weir", "weir_%d.jpg", 1, 3);
    const bool loaded = project.document->loadImages(files, false, nullptr, -1, true);
    ::Formats = saved;
    // The global Formats has already been put back at this point, because a failing ASSERT leaves
    // the test at once and would otherwise leave the replacement in place.
    ASSERT_TRUE(loaded);
    // State 1 is the same unblended state in which SingleRowCompositeAtItsPlaces expects overlaps
    // to be averaged.
    project.status.stitchState = 1;
    project.document->SizeUpdate();
    const auto [own, hooked] = thumbnailsOf(project.document);
    EXPECT_FALSE(own.empty()) << "the writer's own drawing still gives one";
    std::vector<uint32_t> pixels;
    EXPECT_EQ(hooked, renderedThumbnail(project.document, &pixels));
    // Colours are collected without the fourth byte, so that differing marks there cannot raise
    // the count.
    std::set<uint32_t> colours;
    for (uint32_t p : pixels)
        colours.insert(p & 0xFFFFFF);
    EXPECT_GT(colours.size(), 100u);
}

} // namespace
