// Rendering a multi-row document from small posed images: the output size rules, what the
// render does to the images around it, the temporary-disk check, the messages, cancelling,
// the row conversion handed to a format plug-in and the disk render through the recording
// plug-in.
#include "common/file_utils.h"
#include "engine/document/global_config.h"
#include "engine/document/image_saving.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/document/render_info.h"
#include "engine/imaging/formats/bmp_io.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/layer_lines.h"
#include "engine/render/blending/disk_blending.h"
#include "engine/render/blending/fmb_blend_v2.h"
#include "tests/engine/imaging/formats/format_host_fixture.h"
#include "tests/support/identity_exposure.h"
#include "tests/support/posed_images.h"
#include "tests/support/recording_host.h"
#include "tests/support/stream_test_env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace cbl;
using vxtest::Pose;
using VXRenderer::DiskStreamImgManager;

namespace {

// Half the maximum passes any need in these tests and still leaves room to add to it without
// overflow.
int64_t g_free = std::numeric_limits<int64_t>::max() / 2;
std::wstring g_queried;
// Answers the document's question for free disk space with g_free and notes the folder asked
// about; a null folder is noted as an empty name.
int64_t freeSpace(const wchar_t* folder)
{
    g_queried = folder ? folder : L"";
    return g_free;
}

// The tests compare the messages word for word, so a changed text in the engine must be changed
// here too.
const wchar_t* const kNoMemory = L"Nicht ausreichend Speicher im System verfügbar!\n"
                                 L"Versuchen Sie das Panorama mit verkleinerten Ausgangsbildern neu zu erzeugen!";
const wchar_t* const kNoDisk = L"Nicht ausreichend temporärer Speicher auf der Festplatte verfügbar!\n"
                               L"Bitte ändern Sie das Laufwerk zum Speichern temporärer Dateien.";

// Gives each test a project on default settings, with stream images available through the base
// class. doc->section, the render scale and g_free are the usual knobs; the helpers add images
// with backup files, since a render drops pixels and reads them back from there.
class MultiRowRender : public vxtest::StreamImageTest {
protected:
    void SetUp() override
    {
        // The base comes up first and goes down last, so stream images work for as long as the
        // project lives.
        StreamImageTest::SetUp();
        savedConfig_ = globalConfig;
        globalConfig.setDefaults();
        project = std::make_unique<PanoramaProject>(L"render", 1, 2);
        doc = static_cast<PanoramaMultiRow*>(project->document);
        _panoconfig& c = doc->options->panoConfig;
        c.renderScale = 1.0;
        c.interpolation = modeBilinear;
        // Without gap filling, pixels that no view reaches stay empty and can be counted.
        c.fillGaps = 0;
        doc->options->pixelType = tPixelType::pixRGBA8;
        doc->options->cylindricalOutput = 0;
        doc->section = {0.0, 360.0, -45.0, 45.0};
        g_free = std::numeric_limits<int64_t>::max() / 2;
        // A static hook shared by all documents, so TearDown must put the real query back.
        PanoramaMultiRow::freeSpaceQuery = freeSpace;
        vxtest::RecordingHost::setCanceled(false);
    }
    void TearDown() override
    {
        // Destroyed before the base takes down the stream environment, since the document may
        // still hold a panorama.
        project.reset();
        PanoramaMultiRow::freeSpaceQuery = freeSpaceOnDrive;
        vxtest::RecordingHost::setCanceled(false);
        globalConfig = savedConfig_;
        StreamImageTest::TearDown();
    }

    // A grey view of w x h with backups of its full and working image, as a loaded image has.
    InputImage* add(const Pose& pose, int w = 64, int h = 48, bool connected = true)
    {
        auto image = vxtest::posedImage(w, h, pose);
        // An identity exposure lets the grey 128 of the views reach the output unchanged.
        vxtest::makeIdentity(*image->projection.exposure);
        // The number of images so far makes the file names differ: full0 and work0, then full1 and
        // work1.
        const int n = int(doc->images.size());
        keepBackup(image->fullImage, "full" + std::to_string(n));
        keepBackup(image->workImage, "work" + std::to_string(n));
        InputImage* raw = image.release();
        InputImage::take(raw);
        doc->images.push_back(raw);
        if (connected)
            doc->connectedImages.push_back(raw);
        return raw;
    }
    void keepBackup(PanoImage* image, const std::string& name)
    {
        const std::string path = folder + "/" + name + ".bmp";
        // Widened character by character, which holds for plain ASCII paths.
        const std::wstring wide(path.begin(), path.end());
        ASSERT_TRUE(BmpIO::saveAsRGBBMP(image, wide.c_str()));
        image->fileInfo.backup.name = wide;
        image->fileInfo.backup.fromOriginal = false;
        image->fileInfo.backup.width = image->width;
        image->fileInfo.backup.height = image->height;
    }
    // Six views around the horizon and one up and one down: the whole sphere.
    void addSphere()
    {
        // Square views of 100 degrees every 60 degrees, so neighbours overlap by 40 degrees; the
        // two at the poles close the top and bottom.
        for (int k = 0; k < 6; ++k)
            add({k * 60.0, 0.0, 0.0, 100.0}, 64, 64);
        add({0.0, 90.0, 0.0, 100.0}, 64, 64);
        add({0.0, -90.0, 0.0, 100.0}, 64, 64);
    }
    // A render that succeeds, at the size the output rules give; null otherwise.
    std::unique_ptr<StreamImage> renderedAtItsSize()
    {
        StreamImage* out = nullptr;
        const int result = doc->RenderDiskImage(&out, true);
        // Owns the result from here on, so an early return does not leak it.
        std::unique_ptr<StreamImage> image(out);
        EXPECT_EQ(result, 0);
        int w = 0, h = 0;
        _tFOVSection s;
        // Asks for the size again after the render; it must still match what the render produced.
        EXPECT_TRUE(doc->renderDiskSize(w, h, s));
        if (result != 0 || !image)
            return nullptr;
        EXPECT_EQ(image->width, w);
        EXPECT_EQ(image->height, h);
        return image;
    }
    // A red picture the blender draws over the result, a quarter round at the horizon.
    void addLogo()
    {
        _LayerImage logo;
        logo.image =
            vxtest::posedImage(8, 8, {}, [](int, int, uint8_t* p) { p[0] = p[1] = 0, p[2] = 255, p[3] = 0; })
                .release();
        // Position and size are fractions of the full sphere: x 0.25 is pan 90, y 0.5 the horizon,
        // and the size counts in widths.
        logo.x = 0.25, logo.y = 0.5, logo.size = 0.05;
        doc->layerImages->list.push_back(logo);
    }
    // The grey views of addSphere cover the sphere: every pixel set, close to their grey but
    // for the logo of addLogo, drawn with its render position.
    static void expectGreyWithTheLogo(StreamImage* out)
    {
        int empty = 0, off = 0;
        for (int y = 0; y < out->height; ++y) {
            // The result is read as 16 bits per channel although the document asks for 8-bit
            // pixels; the stream image is the blender's own output, before any conversion.
            const auto* p = reinterpret_cast<const uint16_t*>(out->getLine(y, true));
            for (int x = 0; x < out->width; ++x) {
                // Alpha again counts emptiness; 65280 is 255 * 256, so anything from the top 8-bit
                // step up is empty.
                empty += p[4 * x + 3] >= 65280;
                // 257 widens an 8-bit value so that 255 becomes 65535. The grey is thus 32896, and
                // two 8-bit steps either way are allowed.
                off += std::abs(int(p[4 * x]) - 128 * 257) > 2 * 257;
            }
            // Each getLine locks the row; without the matching unlock it would stay locked.
            out->unlockLine(y);
        }
        EXPECT_EQ(empty, 0);
        EXPECT_LE(off, 16 * 16) << "only the logo's pixels";
        EXPECT_GE(off, 3 * 3) << "0.05 of 84 pixels wide";
        const auto* p = reinterpret_cast<const uint16_t*>(out->getLine(out->height / 2, true));
        // The middle of the logo must be pure red, with channel 2 full and channel 0 empty. At
        // another position or size this pixel would show the grey views.
        EXPECT_EQ(p[4 * (out->width / 4) + 2], 65535) << "the logo, drawn in with the render positions";
        EXPECT_EQ(p[4 * (out->width / 4)], 0);
        out->unlockLine(out->height / 2);
    }
    // Looks at all images of the document, connected or not.
    bool workingInMemory() const
    {
        for (const InputImage* image : doc->images)
            if (!image->workImage->hasPixels())
                return false;
        return true;
    }
    std::vector<std::wstring> errorTexts() const
    {
        std::vector<std::wstring> out;
        // Host call 9 is the error message; the list keeps the order in which the messages came.
        for (const vxtest::HostCall& c : host.callsOf(9))
            out.push_back(c.text);
        return out;
    }
    // What the multi-band or the disk blender asks for this document's render.
    int64_t neededBytes(bool disk = false)
    {
        int w = 0, h = 0;
        _tFOVSection s;
        EXPECT_TRUE(doc->renderDiskSize(w, h, s));
        std::vector<RenderImage> list;
        for (InputImage* image : doc->connectedImages)
            list.emplace_back(image, inputFull, image->fullImage, !disk, modeBilinear, nullptr, true);
        VXRenderer::BlenderOptions options;
        options.optimizeSeams = disk;
        std::unique_ptr<VXRenderer::Blender> blender;
        if (disk)
            blender = std::make_unique<VXRenderer::DiskBlending>(&options);
        else
            blender = std::make_unique<VXRenderer::FmbBlendV2>(&options);
        // The need depends on section, size and images, so update() must come before
        // memoryNeeded().
        blender->update(s, transSpherical, w, h, list);
        return blender->memoryNeeded(list);
    }

    vxtest::RecordingHost host;
    std::unique_ptr<PanoramaProject> project;
    PanoramaMultiRow* doc = nullptr;

private:
    _CONFIG savedConfig_;
};

// Pixels per full circle of a 64 pixel wide rectilinear view of 60 degrees.
const double kCircle = 64.0 / (2.0 * std::tan(30.0 * kDegToRad)) * 2.0 * kPi;

TEST_F(MultiRowRender, OutputSizeRules)
{
    int w = 0, h = 0;
    _tFOVSection s;
    // Without an image to take a resolution from, the height is 2.5 and rounds up to 3.
    ASSERT_TRUE(doc->renderDiskSize(w, h, s)) << "no connected image: 10 pixels per circle";
    EXPECT_EQ(w, 10);
    EXPECT_EQ(h, 3) << "90 of 360 degrees of 10 pixels, rounded";

    add({0.0, 0.0, 0.0, 60.0});
    // A scale that leaves an odd truncated width: 349.3 pixels.
    doc->options->panoConfig.renderScale = 349.3 / kCircle;
    doc->section = {0.0, 360.0, -90.0, 90.0};
    ASSERT_TRUE(doc->renderDiskSize(w, h, s));
    EXPECT_EQ(w, 350) << "exactly 360 degrees: truncated and made even";
    EXPECT_EQ(h, 175);
    doc->section = {0.0, 359.99995, -90.0, 90.0};
    // 0.00005 degrees short of the circle: 349.3 now rounds to 349 and may stay odd.
    ASSERT_TRUE(doc->renderDiskSize(w, h, s));
    EXPECT_EQ(w, 349) << "just below 360 rounds without the even rule";

    doc->options->cylindricalOutput = 1;
    doc->section = {0.0, 360.0, -80.0, 75.0};
    ASSERT_TRUE(doc->renderDiskSize(w, h, s));
    EXPECT_EQ(s.tiltMin, -70.0);
    EXPECT_EQ(s.tiltMax, 70.0);
    // On a cylinder the circumference is the width, so the radius is 350 / 2 pi, or 55.7 pixels;
    // twice tan 70 times that gives 306.
    EXPECT_EQ(h, int((std::tan(70.0 * kDegToRad) * 2.0) * (350.0 / (2.0 * kPi)) + 0.5));
    EXPECT_EQ(doc->section.tiltMin, -80.0) << "the document's section stays";
    // Cutting the top at 70 would leave 2 degrees, so the lower limit moves down until 5 remain.
    doc->section = {0.0, 360.0, 68.0, 80.0};
    ASSERT_TRUE(doc->renderDiskSize(w, h, s));
    EXPECT_EQ(s.tiltMin, 65.0);
    EXPECT_EQ(s.tiltMax, 70.0);
    doc->options->cylindricalOutput = 0;

    // Nothing renders from a section or scale that would divide by zero or turn NaN into int.
    const struct {
        _tFOVSection section;
        double scale;
    } bad[] = {
        {{90.0, 90.0, -10.0, 10.0}, 1.0},
        {{90.0, 80.0, -10.0, 10.0}, 1.0},
        {{0.0, 360.0, -10.0, 10.0}, 0.0},
        {{0.0, 360.0, -10.0, 10.0}, -1.0},
        {{0.0, 360.0, -10.0, 10.0}, std::nan("")},
        {{0.0, 360.0, -10.0, 10.0}, std::numeric_limits<double>::infinity()},
        {{0.0, 360.0, -10.0, 10.0}, 1e-9},
        {{0.0, 360.0, 10.0, 10.0}, 1.0},
        {{0.0, std::nan(""), -10.0, 10.0}, 1.0},
    };
    for (const auto& c : bad) {
        doc->section = c.section;
        doc->options->panoConfig.renderScale = c.scale;
        EXPECT_FALSE(doc->renderDiskSize(w, h, s)) << c.section.panMax << " scale " << c.scale;
        // w still holds 350 when the first bad case starts, so the refusal must write the 0
        // itself.
        EXPECT_EQ(w, 0);
    }
}

TEST_F(MultiRowRender, NothingRendersFromAnEmptySpan)
{
    add({0.0, 0.0, 0.0, 60.0});
    // A witness: a render that goes ahead clears the features, as the next test shows, so a
    // feature still there means the images were left alone.
    doc->images[0]->features.push_back(new VXDetection::Feature());
    doc->section = {90.0, 90.0, -10.0, 10.0};
    // A non-null start value that is not dereferenced; null afterwards proves that the call set
    // it.
    StreamImage* out = reinterpret_cast<StreamImage*>(1);
    EXPECT_EQ(doc->RenderDiskImage(&out, true), 1);
    EXPECT_EQ(out, nullptr);
    // No stream image may be left behind by the refusal.
    EXPECT_EQ(DiskStreamImgManager::numberOfImages.load(), 0);
    EXPECT_TRUE(workingInMemory()) << "no image was touched";
    EXPECT_EQ(doc->images[0]->features.size(), 1u);
    // The document's own record of the last render must not change either.
    EXPECT_FALSE(doc->options->panoConfig.full360);
    EXPECT_EQ(doc->cropRect[1], 0.0);
}

TEST_F(MultiRowRender, RendersTheSphereAndRestoresTheImages)
{
    addSphere();
    doc->section = {0.0, 360.0, -90.0, 90.0};
    doc->options->panoConfig.renderScale = 0.5;
    doc->images[0]->features.push_back(new VXDetection::Feature());
    addLogo();
    doc->layerImages->list.push_back(_LayerImage()); // no picture: skipped
    // Refers into the layer list, so no layer may be added while it is in use.
    _LayerImage& layer = doc->layerImages->list.back();
    layer.x = 0.75;
    layer.y = 0.5;
    layer.size = 0.1;
    layer.angle = 0.3;

    // The sizes of the full images while the blender runs.
    static std::vector<std::pair<int, int>> during;
    static PanoramaMultiRow* current;
    during.clear();
    current = doc;
    // The render polls for a cancel while it works, which gives the test a look inside. The first
    // poll notes the sizes, and returning false lets the render go on.
    panoInterface.canceled = [] {
        if (during.empty())
            for (const InputImage* image : current->connectedImages)
                during.emplace_back(image->fullImage->width, image->fullImage->height);
        return false;
    };
    std::unique_ptr<StreamImage> result = renderedAtItsSize();
    ASSERT_NE(result, nullptr);
    StreamImage* out = result.get();
    EXPECT_EQ(out->width % 2, 0);

    ASSERT_EQ(during.size(), 8u);
    for (const auto& d : during)
        EXPECT_EQ(d, std::make_pair(53, 53)) << "64 x 64 at 1.66 x 0.5";
    // The sizes are back to 64 x 64, but the pixels of the full images stay dropped, while the
    // working images are loaded again.
    for (const InputImage* image : doc->images) {
        EXPECT_EQ(image->fullImage->width, 64);
        EXPECT_EQ(image->fullImage->height, 64);
        EXPECT_FALSE(image->fullImage->hasPixels());
    }
    EXPECT_TRUE(workingInMemory());
    // The features do not outlive the render.
    EXPECT_TRUE(doc->images[0]->features.empty());
    EXPECT_TRUE(project->status.rendered);
    EXPECT_TRUE(doc->options->panoConfig.full360);
    // Over the full sphere a layer's render position equals its own position.
    EXPECT_EQ(layer.renderX, 0.75);
    EXPECT_EQ(layer.renderSize, 0.1);
    EXPECT_EQ(layer.renderAngle, 0.3);

    RenderInfoLayout info;
    // The status holds the record as raw bytes, so it is copied into the layout and not read
    // through a cast pointer.
    std::memcpy(&info, project->status.renderInfo, sizeof info);
    EXPECT_EQ(info.valid, 1);
    EXPECT_EQ(info.scale, 0.5);
    // The section is stored as pan from, pan to, tilt from, tilt to; index 3 is the upper tilt.
    EXPECT_EQ(info.section[3], 90.0);

    expectGreyWithTheLogo(out);

    // A layer at x 0.75 of a section from pan 90 to 270 lands on its right edge.
    doc->section = {90.0, 270.0, -45.0, 45.0};
    doc->options->panoConfig.renderScale = 0.2;
    StreamImage* part = nullptr;
    ASSERT_EQ(doc->RenderDiskImage(&part, true), 0);
    delete part;
    EXPECT_EQ(layer.renderX, 1.0);
    EXPECT_EQ(layer.renderY, 0.5);
    EXPECT_EQ(layer.renderSize, 0.2);
    EXPECT_FALSE(doc->options->panoConfig.full360);
    EXPECT_EQ(doc->cropRect[0], 0.0);
    // The crop's pan starts at 0 and not at the section's 90, so its end is the width of 180
    // degrees.
    EXPECT_EQ(doc->cropRect[1], 180.0);
    EXPECT_EQ(doc->cropRect[2], -45.0);
}

// The disk switch's blender draws the layers over its result as the multi-band blender does.
TEST_F(MultiRowRender, TheDiskSwitchRendersThroughTheDiskBlenderWithTheLayers)
{
    addSphere();
    doc->section = {0.0, 360.0, -90.0, 90.0};
    doc->options->panoConfig.renderScale = 0.5;
    // adaptive is the switch that picks the disk blender.
    doc->options->panoConfig.adaptive = true;
    addLogo();
    // Cleared because the hook is static: left over from an earlier render, it would hide a render
    // that forgot to set it.
    VXRenderer::Blender::drawLayers = nullptr; // the render installs the layer drawing itself
    std::unique_ptr<StreamImage> result = renderedAtItsSize();
    ASSERT_NE(result, nullptr);
    expectGreyWithTheLogo(result.get());
    EXPECT_TRUE(workingInMemory());
    for (const InputImage* image : doc->images)
        EXPECT_FALSE(image->fullImage->hasPixels());

    // The same document through the multi-band blender: the same grey, the same logo.
    doc->options->panoConfig.adaptive = false;
    std::unique_ptr<StreamImage> multiBand = renderedAtItsSize();
    ASSERT_NE(multiBand, nullptr);
    expectGreyWithTheLogo(multiBand.get());
}

TEST_F(MultiRowRender, AWorkingImageWhoseBackupIsGoneComesBackFromItsPhotograph)
{
    addSphere();
    doc->options->panoConfig.renderScale = 0.5;
    PanoImage* work = doc->images[2]->workImage;
    // The working image's backup file is deleted, while that of the full image stays. The render
    // drops the working pixels and then finds nothing to read back.
    std::remove(std::string(work->fileInfo.backup.name.begin(), work->fileInfo.backup.name.end()).c_str());
    StreamImage* out = nullptr;
    EXPECT_EQ(doc->RenderDiskImage(&out, true), 0);
    delete out;
    // The same PanoImage object must be filled again; pointers to it elsewhere stay good.
    ASSERT_TRUE(work->hasPixels());
    EXPECT_EQ(work->rows[5][0], 128) << "the photograph's grey, not black";
    EXPECT_EQ(work->rows[work->height / 2][4 * (work->width / 2) + 1], 128);
    EXPECT_TRUE(host.callsOf(9).empty()) << "nothing to report";
}

TEST_F(MultiRowRender, TemporaryDiskMustExceedTheNeed)
{
    addSphere();
    doc->options->panoConfig.renderScale = 0.3;
    // The blenders ask for different amounts, so each limit shows which blender the switch chose.
    ASSERT_NE(neededBytes(false) / 1024, neededBytes(true) / 1024);
    for (const bool disk : {false, true}) {
        SCOPED_TRACE(disk ? "disk blender" : "multi-band blender");
        doc->options->panoConfig.adaptive = disk;
        // Whole KiB, with the remainder cut off, as the render compares them.
        const int64_t kib = neededBytes(disk) / 1024;
        ASSERT_GT(kib, 0);
        // Free space must be greater than the need in whole KiB. An equal amount fails, and so do
        // 1023 bytes more because they do not reach the next KiB; one full KiB more is enough.
        const struct {
            int64_t free;
            int result;
        } cases[] = {{kib * 1024, 2}, {kib * 1024 + 1023, 2}, {(kib + 1) * 1024, 0}, {0, 2}};
        for (const auto& c : cases) {
            g_free = c.free;
            StreamImage* out = nullptr;
            EXPECT_EQ(doc->RenderDiskImage(&out, true), c.result) << c.free << " bytes free of " << kib << " KiB";
            // An image comes back exactly when the result is 0.
            EXPECT_EQ(out != nullptr, c.result == 0);
            delete out;
            EXPECT_TRUE(workingInMemory());
        }
    }
    EXPECT_EQ(g_queried, host.tempFolder()) << "the volume of the temporary folder";
    EXPECT_TRUE(host.callsOf(9).empty()) << "RenderDiskImage itself shows nothing";
}

TEST_F(MultiRowRender, RenderShowsFailuresAndKeepsTheResult)
{
    addSphere();
    doc->options->panoConfig.renderScale = 0.3;
    const int state = project->status.stitchState;

    // No disk space is result 2 and brings the disk text; the empty section after it is result 1
    // and brings the memory text. The expected list relies on this order.
    g_free = 0;
    EXPECT_FALSE(doc->render());
    doc->section = {90.0, 90.0, -10.0, 10.0};
    EXPECT_FALSE(doc->render());
    EXPECT_EQ(errorTexts(), (std::vector<std::wstring>{kNoDisk, kNoMemory}));
    for (const vxtest::HostCall& c : host.callsOf(9))
        EXPECT_EQ(c.title, L"Fehler");
    // A failed render leaves no panorama, and the document stays in the state it had.
    EXPECT_EQ(doc->panoImage, nullptr);
    EXPECT_EQ(project->status.stitchState, state);

    // Quiet disk renders show nothing; loud ones the same texts.
    host.clear();
    int64_t answer = 0;
    // The section is still empty here, so this is the quiet form of the first failure; the next
    // quiet call is the one without disk space.
    doc->renderToDisk(nullptr, nullptr, &answer, nullptr, true);
    g_free = 0;
    doc->section = {0.0, 360.0, -45.0, 45.0};
    doc->renderToDisk(nullptr, nullptr, &answer, nullptr, true);
    EXPECT_TRUE(host.callsOf(9).empty());
    doc->renderToDisk(nullptr, nullptr, &answer, nullptr, false);
    EXPECT_EQ(errorTexts(), (std::vector<std::wstring>{kNoDisk}));
    EXPECT_EQ(answer, 0);

    // Cancelled: result 3, no message, no panorama, the working images back.
    host.clear();
    // Room on the disk again, or the space check would answer 2 before the cancel could answer 3.
    g_free = std::numeric_limits<int64_t>::max() / 2;
    vxtest::RecordingHost::setCanceled(true);
    StreamImage* out = nullptr;
    EXPECT_EQ(doc->RenderDiskImage(&out, true), 3);
    EXPECT_EQ(out, nullptr);
    EXPECT_TRUE(workingInMemory());
    // render() counts a cancel as handled and returns true, so callers must look at panoImage to
    // learn whether there is a picture.
    EXPECT_TRUE(doc->render()) << "a cancel is no failure";
    EXPECT_EQ(doc->panoImage, nullptr);
    EXPECT_TRUE(workingInMemory());
    EXPECT_TRUE(host.callsOf(9).empty());
    EXPECT_EQ(project->status.stitchState, state);
    vxtest::RecordingHost::setCanceled(false);

    // Done: the panorama in memory, state 12, the document's size from it.
    doc->section = {0.0, 360.0, -45.0, 45.0};
    // Set on the first image only; the document's metadata must take it over.
    doc->images[0]->metadata.resolution = 240.0;
    ASSERT_TRUE(doc->render());
    ASSERT_NE(doc->panoImage, nullptr);
    // The stream result has been converted to the pixel type the options ask for.
    EXPECT_EQ(doc->panoImage->pixelType, tPixelType::pixRGBA8);
    int w = 0, h = 0;
    _tFOVSection s;
    ASSERT_TRUE(doc->renderDiskSize(w, h, s));
    EXPECT_EQ(doc->panoImage->width, w);
    EXPECT_EQ(doc->panoImage->height, h);
    EXPECT_EQ(project->status.stitchState, 12);
    EXPECT_EQ(doc->renderedSection.tiltMax, 45.0);
    EXPECT_EQ(doc->docWidth, w);
    EXPECT_EQ(doc->docHeight, h);
    EXPECT_EQ(doc->metadata->resolution, 240.0);
    EXPECT_LE(DiskStreamImgManager::numBlocksInMemory.load(), 14);
    EXPECT_TRUE(workingInMemory());
    EXPECT_TRUE(host.callsOf(9).empty());
}

// Tests the callback through which a format plug-in pulls rows. It gets all it needs from the
// global diskRender record, which line() fills before each call.
class DiskRenderLine : public vxtest::StreamImageTest {
protected:
// A 3 x 2 stream image with one row of the given samples.
    static std::unique_ptr<StreamImage> streamOf(tPixelType type, const std::vector<int>& samples)
{
    auto image = makeImage(3, 2, type);
    for (int y = 0; y < 2; ++y) {
        uint8_t* line = image->getLine(y, false);
        // Twelve samples make one row of three pixels; both rows get the same ones.
        for (size_t k = 0; k < samples.size(); ++k) {
            if (type == tPixelType::pixRGBA16)
                reinterpret_cast<uint16_t*>(line)[k] = uint16_t(samples[k]);
            else
                line[k] = uint8_t(samples[k]);
        }
        image->unlockLine(y);
    }
    return image;
}

    void TearDown() override
    {
        // The record still points at a buffer and an image that are gone by now, so it is emptied.
        diskRender = DiskRenderRecord();
        StreamImageTest::TearDown();
    }
    std::vector<int> line(StreamImage* stream, tPixelType target, int row)
    {
        const bool wide = target == tPixelType::pixRGBA16;
        // Filled with a pattern, so a byte the conversion skips shows up as 0xAB in the
        // comparison.
        std::vector<uint8_t> buffer(3 * (wide ? 8 : 4), 0xAB);
        diskRender = {stream, 3, target, buffer.data()};
        // The context argument is not used, and the row comes back in the record's own buffer.
        EXPECT_EQ(_disk_render_get_line(nullptr, row), buffer.data());
        std::vector<int> out;
        for (size_t k = 0; k < 12; ++k)
            out.push_back(wide ? reinterpret_cast<uint16_t*>(buffer.data())[k] : buffer[k]);
        return out;
    }
};

TEST_F(DiskRenderLine, ConvertsByTheTable)
{
    auto wide = streamOf(tPixelType::pixRGBA16, {65152, 65153, 32767, 500, 0, 65535, 256, 9, 1, 2, 3, 4});
    // Going to 8 bits divides by 256 and rounds to the nearest, halves down: 65152 is 254.5 and
    // gives 254, 65153 gives 255. 65535 would round to 256 and is held at 255. The fourth sample
    // of each pixel comes out as 0 whatever it was.
    EXPECT_EQ(line(wide.get(), tPixelType::pixRGBA8, 1), (std::vector<int>{254, 255, 128, 0, 0, 255, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(line(wide.get(), tPixelType::pixRGBA16, 0),
              (std::vector<int>{65152, 65153, 32767, 0, 0, 65535, 256, 0, 1, 2, 3, 0}));
    // Every type but 16-bit gets 8-bit rows.
    EXPECT_EQ(line(wide.get(), tPixelType::pixRGBAFloat, 0)[0], 254);

    auto narrow = streamOf(tPixelType::pixRGBA8, {1, 2, 255, 7, 0, 128, 64, 9, 10, 20, 30, 40});
    // Going to 16 bits multiplies by 256, so 255 becomes 65280 and not 65535.
    EXPECT_EQ(line(narrow.get(), tPixelType::pixRGBA16, 1),
              (std::vector<int>{256, 512, 65280, 0, 0, 32768, 16384, 0, 2560, 5120, 7680, 0}));
    // Equal types are copied, but the fourth channel is still zeroed.
    EXPECT_EQ(line(narrow.get(), tPixelType::pixRGBA8, 0), (std::vector<int>{1, 2, 255, 0, 0, 128, 64, 0, 10, 20, 30, 0}));
    EXPECT_EQ(wide->lockCountSum(0), 0) << "every row unlocked";
    EXPECT_EQ(narrow->lockCountSum(0), 0);
}

TEST_F(DiskRenderLine, RowsOutsideTheImageAreZeroed)
{
    auto wide = streamOf(tPixelType::pixRGBA16, std::vector<int>(12, 40000));
    // One row before the image, the first one past its two rows, and one far beyond. The samples
    // are all 40000, so a zero can only come from the clearing.
    for (int row : {-1, 2, 1000}) {
        EXPECT_EQ(line(wide.get(), tPixelType::pixRGBA8, row), std::vector<int>(12, 0)) << row;
        EXPECT_EQ(line(wide.get(), tPixelType::pixRGBA16, row), std::vector<int>(12, 0)) << row;
        // A refused row must not leave a lock behind either.
        EXPECT_EQ(wide->lockCountSum(0), 0) << row;
    }
}

// The recording plug-in's first entry, as the format host would call it.
FormatEntry recordingEntry()
{
    const std::wstring w = vxtest::recordingPluginPath("124");
    // The library must stay loaded, because the entry returned points into it.
    void* handle = dlopen(std::string(w.begin(), w.end()).c_str(), RTLD_NOW | RTLD_LOCAL); // kept open
    return handle ? reinterpret_cast<FormatEntry>(dlsym(handle, "IOEntry")) : nullptr;
}

// Filled by the callback that takes the finished image, one entry per call.
std::vector<std::pair<void*, int>> g_done;
void afterRender(void* image, int flag) { g_done.emplace_back(image, flag); }

TEST_F(MultiRowRender, DiskRenderHandsTheRowsToThePlugin)
{
    vxtest::recording::State* plugin = vxtest::recordingState("124");
    ASSERT_NE(plugin, nullptr) << dlerror();
    plugin->reset();
    // Loading the same library again gives the same instance, so what this entry does is seen in
    // plugin's state.
    const FormatEntry entry = recordingEntry();
    ASSERT_NE(entry, nullptr);
    addSphere();
    doc->options->panoConfig.renderScale = 0.5;
    doc->images[0]->metadata.resolution = 300.5;
    // The geotag's direction is the panorama's heading in the viewer properties.
    const bool savedFull = globalConfig.pSphereXMP;
    globalConfig.pSphereXMP = true;
    doc->metadata->location.block.direction = 123.4;
    doc->metadata->location.block.directionValid = 1;
    int w = 0, h = 0;
    _tFOVSection s;
    ASSERT_TRUE(doc->renderDiskSize(w, h, s));

    // The folder need not exist, as the recording plug-in only notes what it is given.
    const std::wstring path = L"/nowhere/out.rec";
    _FormatRecord record{};
    record.path = path.c_str();
    // All bits set, so a 0 in the plug-in's copy proves that the render cleared it.
    record.reserved32 = ~0ull;
    int64_t answer = 0;
    g_done.clear();
    doc->renderToDisk(entry, &record, &answer, afterRender, true);
    EXPECT_EQ(answer, 1);
    ASSERT_EQ(g_done.size(), 1u);
    EXPECT_NE(g_done[0].first, nullptr);
    EXPECT_EQ(g_done[0].second, 1);

    const std::vector<vxtest::recording::Call> saves = plugin->callsWith(format::kWrite);
    ASSERT_EQ(saves.size(), 1u);
    const _FormatRecord& r = saves[0].record;
    EXPECT_EQ(r.path, path.c_str());
    EXPECT_EQ(r.pixelType, 4);
    EXPECT_EQ(r.dataPixelType, 4);
    EXPECT_EQ(r.width, w);
    EXPECT_EQ(r.height, h);
    // Resolution is 16.16 fixed point: 300.5 becomes 19693568.
    EXPECT_EQ(r.xResolution, int32_t(300.5 * 65536.0));
    EXPECT_EQ(r.yResolution, int32_t(300.5 * 65536.0));
    EXPECT_EQ(r.reserved32, 0u);
    EXPECT_NE(r.readLineProc, nullptr);
    // The plug-in hands this context back with each row it asks for, so a missing one would break
    // the pull.
    EXPECT_NE(r.readLineContext, nullptr);
    EXPECT_EQ(r.readUnlockProc, nullptr);
    EXPECT_EQ(record.xmpPacket, nullptr) << "the packet text is gone after the call";

    ASSERT_EQ(plugin->saves.size(), 1u);
    const vxtest::recording::Saved& saved = plugin->saves[0];
    // Each row is asked for once and from top to bottom.
    ASSERT_EQ(int(saved.rowsPulled.size()), h);
    for (int y = 0; y < h; ++y)
        EXPECT_EQ(saved.rowsPulled[size_t(y)], y);
    // Built with the same function from the same values, so this checks what the render passes in;
    // the two searches after it check the text itself.
    EXPECT_EQ(saved.xmp, PanoramaMetadata::createXMPVexoProperties(true, transSpherical, w, h,
                                                                   {0.0, 360.0, -45.0, 45.0}, 123.4));
    EXPECT_NE(saved.xmp.find("-projection spherical"), std::string::npos);
    EXPECT_NE(saved.xmp.find("123.4"), std::string::npos) << saved.xmp;
    globalConfig.pSphereXMP = savedFull;
    int off = 0;
    for (const std::vector<uint8_t>& row : saved.rows) {
        ASSERT_EQ(int(row.size()), 4 * w);
        for (int x = 0; x < w; ++x) {
            EXPECT_EQ(row[size_t(4 * x + 3)], 0);
            // Compares the first channel with the grey of 128, two steps either way.
            off += std::abs(int(row[size_t(4 * x)]) - 128) > 2;
        }
    }
    EXPECT_EQ(off, 0) << "the grey of the views";
    // A render to disk leaves no panorama in memory.
    EXPECT_EQ(doc->panoImage, nullptr);
    EXPECT_TRUE(workingInMemory());

    // Cylindrical output: kind 2 in the packet.
    plugin->reset();
    doc->options->cylindricalOutput = 1;
    doc->renderToDisk(entry, &record, &answer, nullptr, true);
    ASSERT_EQ(plugin->saves.size(), 1u);
    EXPECT_NE(plugin->saves[0].xmp.find("-projection cylindrical"), std::string::npos);
    doc->options->cylindricalOutput = 0;

    // An empty name: answer 1, nothing written, the image still handed on.
    plugin->reset();
    g_done.clear();
    // Back to 0, so that the 1 below comes from this call and not from the first.
    answer = 0;
    record.path = L"";
    doc->renderToDisk(entry, &record, &answer, afterRender, true);
    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(plugin->callsWith(format::kWrite).empty());
    EXPECT_EQ(g_done.size(), 1u);

    // A plug-in that did not write: answer 0 is passed on, the image still handed on.
    plugin->reset();
    // Set after the reset, so it holds for the next save.
    plugin->entries[0].saveAnswer = 0;
    g_done.clear();
    answer = 0;
    record.path = path.c_str();
    doc->renderToDisk(entry, &record, &answer, afterRender, true);
    // Only the lower 32 bits are compared.
    EXPECT_EQ(static_cast<uint32_t>(answer), 0u);
    EXPECT_EQ(plugin->callsWith(format::kWrite).size(), 1u);
    EXPECT_EQ(g_done.size(), 1u);
    // The saver reads that answer as a failed save.
    ImageFormats formats;
    // The entry must say that it can save, or the format list would have no writer to offer.
    plugin->entries[0].canSave = true;
    ASSERT_EQ(formats.AddFormat(0, vxtest::recordingPluginPath("124")), 2);
    formats.formatCount = 2;
    ImageSaving saving;
    g_done.clear();
    EXPECT_FALSE(saving.saveDiskRenderImgAndFlash(formats, doc, nullptr, path, 0, afterRender, true));
    EXPECT_EQ(g_done.size(), 1u);
    // One save from the direct call above and one through the saver, both since the last reset.
    EXPECT_EQ(plugin->saves.size(), 2u);

    // A failed render hands nothing on and writes nothing.
    plugin->reset();
    g_done.clear();
    // No free disk space is the simplest way to make the render fail before a row exists.
    g_free = 0;
    doc->renderToDisk(entry, &record, &answer, afterRender, true);
    EXPECT_TRUE(plugin->callsWith(format::kWrite).empty());
    EXPECT_TRUE(g_done.empty());
}

} // namespace

namespace {

std::vector<std::vector<uint8_t>> layerRows(const _SimpleImage& image)
{
    std::vector<std::vector<uint8_t>> rows;
    // Four channels of two bytes or of one.
    const size_t bytes = size_t(image.width) * (image.pixelType == tPixelType::pixRGBA16 ? 8u : 4u);
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* line = image.getLine(image.source, y);
        // Copied while the row is locked; after the unlock the pointer may no longer be used.
        rows.emplace_back(line, line + bytes);
        image.unlockLine(image.source, y);
    }
    return rows;
}

TEST_F(MultiRowRender, LayersToFilesRepeatAndGiveThePanoramaBack)
{
    addSphere();
    doc->section = {0.0, 360.0, -90.0, 90.0};
    doc->options->panoConfig.renderScale = 0.5;
    _SimpleImage target;
    EXPECT_FALSE(doc->InitRenderToFiles(&target, nullptr, nullptr, false, false)) << "no panorama yet";
    ASSERT_TRUE(doc->render());
    const int W = doc->panoImage->width, H = doc->panoImage->height;
    // A copy of the panorama, as the layer render takes its pixels out of memory and must bring
    // back the very same ones.
    std::vector<std::vector<uint8_t>> before;
    for (int y = 0; y < H; ++y)
        before.emplace_back(doc->panoImage->rows[y], doc->panoImage->rows[y] + 4 * W);

    int w = 0, h = 0;
    ASSERT_TRUE(doc->InitRenderToFiles(&target, &w, &h, false, false));
    EXPECT_EQ(w, W);
    EXPECT_EQ(h, H);
    EXPECT_EQ(target.width, W);
    EXPECT_EQ(target.pixelType, tPixelType::pixRGBA8);
    EXPECT_FALSE(doc->panoImage->hasPixels()) << "kept as a stream meanwhile";
    for (const auto& row : layerRows(target))
        for (int x = 0; x < W; ++x)
            ASSERT_EQ(row[size_t(4 * x + 3)], 255) << "an empty layer to begin with";

    // Layer 0, then 1, then 0 again: if the target kept anything from layer 1, the two results for
    // layer 0 would differ.
    ASSERT_TRUE(doc->RenderToFile(0, &target));
    const auto first = layerRows(target);
    ASSERT_TRUE(doc->RenderToFile(1, &target));
    const auto second = layerRows(target);
    ASSERT_TRUE(doc->RenderToFile(0, &target));
    EXPECT_TRUE(layerRows(target) == first) << "the layer target is reset each time";
    EXPECT_FALSE(second == first);
    int opaque = 0, empty = 0;
    for (const auto& row : first)
        for (int x = 0; x < W; ++x) {
            // Alpha 0 is fully covered and 255 empty; partly covered edge pixels count as neither.
            opaque += row[size_t(4 * x + 3)] == 0;
            empty += row[size_t(4 * x + 3)] == 255;
        }
    // Loose bounds: the view must cover more than a twentieth of the output and leave more than
    // half of it empty.
    EXPECT_GT(opaque, W * H / 20) << "a 100 degree view of the sphere";
    EXPECT_GT(empty, W * H / 2);
    EXPECT_EQ(doc->renderToFilesLayers(), 8) << "one layer per connected image";
    // Layers count from 0, so 8 is the first index past the end.
    EXPECT_FALSE(doc->RenderToFile(8, &target));
    doc->ExitRenderToFiles();
    EXPECT_EQ(doc->renderToFilesLayers(), 0);
    ASSERT_NE(doc->panoImage, nullptr);
    ASSERT_TRUE(doc->panoImage->hasPixels());
    for (int y = 0; y < H; ++y)
        ASSERT_TRUE(std::memcmp(doc->panoImage->rows[y], before[size_t(y)].data(), size_t(4 * W)) == 0) << y;
    for (const InputImage* image : doc->images)
        EXPECT_FALSE(image->fullImage->hasPixels());

    // Sixteen-bit layers with the alpha as opacity; an image left out of the panorama is no layer.
    doc->connectedImages.pop_back();
    ASSERT_TRUE(doc->InitRenderToFiles(&target, nullptr, nullptr, true, true));
    EXPECT_EQ(doc->renderToFilesLayers(), 7);
    EXPECT_EQ(target.pixelType, tPixelType::pixRGBA16);
    ASSERT_TRUE(doc->RenderToFile(0, &target));
    int shown = 0, clear = 0;
    for (const auto& row : layerRows(target))
        for (int x = 0; x < W; ++x) {
            const uint16_t a = reinterpret_cast<const uint16_t*>(row.data())[4 * x + 3];
            // With alpha as opacity the meaning turns round: 65535 is covered and 0 empty.
            shown += a == 65535;
            clear += a == 0;
        }
    // The same layer as in 8 bits, so the counts of covered and empty pixels must match exactly.
    EXPECT_EQ(shown, opaque);
    EXPECT_EQ(clear, empty);
    doc->ExitRenderToFiles();
    EXPECT_TRUE(doc->panoImage->hasPixels());
}

} // namespace
