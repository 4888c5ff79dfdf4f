// A render written to disk while the blender collapses it: the plug-in gets the very rows of
// the finished render, each once and in order, with both blenders, both row layouts and with
// layers drawn over; a cancel or a failure part way leaves the old file and no temporary one.
#include "common/file_utils.h"
#include "engine/document/disk_render_line.h"
#include "engine/document/global_config.h"
#include "engine/document/layers/layer_images.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/formats/bmp_io.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/imaging/host/pano_interface.h"
#include "engine/imaging/stream/stream_image.h"
#include "tests/support/identity_exposure.h"
#include "tests/support/posed_images.h"
#include "tests/support/real_formats.h"
#include "tests/engine/imaging/formats/format_host_fixture.h"
#include "tests/support/recording_host.h"
#include "tests/support/stream_test_env.h"

#include <QImage>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <dlfcn.h>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

using namespace cbl;
using vxtest::Pose;

namespace {

// Gives the same huge figure for every path, so the space left on the test machine's drive can't
// decide whether a render runs. Half the maximum lets a caller add as much again without overflow.
int64_t plentyOfSpace(const wchar_t*) { return std::numeric_limits<int64_t>::max() / 2; }

class StreamedRenderWrite : public vxtest::StreamImageTest {
protected:
    void SetUp() override
    {
        StreamImageTest::SetUp();
        // The copy is taken before the defaults go in, and the project is built after them, since
        // a new project takes values such as its focal length from globalConfig.
        savedConfig_ = globalConfig;
        globalConfig.setDefaults();
        // Type 2 makes the document a PanoramaMultiRow, which the unchecked cast on the next line
        // relies on. The project owns the document; doc is a plain pointer into it.
        project = std::make_unique<PanoramaProject>(L"streamed", 1, 2);
        doc = static_cast<PanoramaMultiRow*>(project->document);
        _panoconfig& c = doc->options->panoConfig;
        c.renderScale = 1.0;
        c.interpolation = modeBilinear;
        c.fillGaps = 0;
        doc->options->pixelType = tPixelType::pixRGBA8;
        doc->options->cylindricalOutput = 0;
        doc->section = {0.0, 360.0, -45.0, 45.0};
        PanoramaMultiRow::freeSpaceQuery = plentyOfSpace;
        // The setting is static and outlives a single test, so it is put back to -1 both here and
        // in TearDown.
        vxtest::RecordingHost::setCancelAfter(-1);
        addSphere();
    }
    void TearDown() override
    {
        // The project goes first, while the configuration it was built under and the base fixture
        // are still in place.
        project.reset();
        PanoramaMultiRow::freeSpaceQuery = freeSpaceOnDrive;
        vxtest::RecordingHost::setCancelAfter(-1);
        globalConfig = savedConfig_;
        StreamImageTest::TearDown();
    }

    // Eight patterned views over the whole sphere: every seam and band of the blend shows.
    void addSphere()
    {
        // Neighbours in the ring stand 60 degrees apart and are 100 wide, so they overlap by 40 at
        // the horizon. The views at pitch 90 and -90 reach 50 degrees from their axis, down to 40
        // degrees of elevation, and so enter the section that ends at 45.
        std::vector<Pose> poses;
        for (int k = 0; k < 6; ++k)
            poses.push_back({k * 60.0, 0.0, 0.0, 100.0});
        poses.push_back({0.0, 90.0, 0.0, 100.0});
        poses.push_back({0.0, -90.0, 0.0, 100.0});
        for (size_t n = 0; n < poses.size(); ++n) {
            const int shade = int(n) * 29;
            // Each colour value stays between 40 and 199, clear of both ends of the byte range.
            // The shade differs from view to view, so overlapping views disagree and a wrongly
            // blended row shows. For view 1 the shade is 29, and at x = 10 the first byte is 40 +
            // (30 + 29) % 160 = 99.
            auto image = vxtest::posedImage(64, 64, poses[n], [shade](int x, int y, uint8_t* p) {
                p[0] = uint8_t(40 + (x * 3 + shade) % 160);
                p[1] = uint8_t(40 + (y * 5 + shade) % 160);
                p[2] = uint8_t(40 + ((x ^ y) + shade) % 160);
                p[3] = 0;
            });
            vxtest::makeIdentity(*image->projection.exposure);
            // The names carry the view's index, full0 to full7 and work0 to work7. The failure
            // test below finds the source to delete by that name.
            keepBackup(image->fullImage, "full" + std::to_string(n));
            keepBackup(image->workImage, "work" + std::to_string(n));
            // The unique_ptr must let go before the pointer enters the lists, or the end of this
            // pass would delete an image that both lists still hold.
            InputImage* raw = image.release();
            InputImage::take(raw);
            doc->images.push_back(raw);
            doc->connectedImages.push_back(raw);
        }
    }
    // Writes the pixels to a BMP in the test's folder and records that file as the image's backup,
    // with its size. With fromOriginal false the backup stands for itself and not for a source
    // file. The path is widened character by character, which holds for an ASCII folder name.
    void keepBackup(PanoImage* image, const std::string& name)
    {
        const std::string path = folder + "/" + name + ".bmp";
        const std::wstring wide(path.begin(), path.end());
        ASSERT_TRUE(BmpIO::saveAsRGBBMP(image, wide.c_str()));
        image->fileInfo.backup.name = wide;
        image->fileInfo.backup.fromOriginal = false;
        image->fileInfo.backup.width = image->width;
        image->fileInfo.backup.height = image->height;
    }
    // The finished render's rows as the plug-in gets them.
    std::vector<std::vector<uint8_t>> finishedRows()
    {
        StreamImage* out = nullptr;
        // EXPECT and not ASSERT, because a function that returns a value can't use ASSERT. A
        // failed render gives an empty list, which the caller checks for.
        EXPECT_EQ(doc->RenderDiskImage(&out, true), 0);
        std::unique_ptr<StreamImage> image(out);
        std::vector<std::vector<uint8_t>> rows;
        if (!image)
            return rows;
        const tPixelType type = pluginPixelType(doc->options->pixelType);
        // Four channels take 8 bytes a pixel at 16 bits and 4 at 8 bits, so a row 100 pixels wide
        // needs 800 or 400 bytes.
        std::vector<uint8_t> line(size_t(image->width) * (type == tPixelType::pixRGBA16 ? 8u : 4u));
        for (int y = 0; y < image->height; ++y) {
            diskRenderLine({image.get(), image->width, type, line.data()}, y);
            // push_back copies the line, so the one buffer can serve the next row.
            rows.push_back(line);
        }
        return rows;
    }
    void addLogo()
    {
        _LayerImage logo;
        // The logo's bytes are 0 and 255, values the views' pattern never takes. The layer list
        // gets the released pointer.
        logo.image =
            vxtest::posedImage(8, 8, {}, [](int, int, uint8_t* p) { p[0] = p[1] = 0, p[2] = 255, p[3] = 0; })
                .release();
        logo.x = 0.25, logo.y = 0.5, logo.size = 0.05;
        doc->layerImages->list.push_back(logo);
    }

    vxtest::RecordingHost host;
    std::unique_ptr<PanoramaProject> project;
    PanoramaMultiRow* doc = nullptr;

private:
    _CONFIG savedConfig_;
};

// Looks up the entry of the recording plug-in. dlopen returns the one loaded copy of a library
// however often it is opened, so this entry works on the same globals as other users of that copy.
// Closing the handle could leave the returned function pointer dangling.
FormatEntry recordingEntry()
{
    const std::wstring w = vxtest::recordingPluginPath("124");
    void* handle = dlopen(std::string(w.begin(), w.end()).c_str(), RTLD_NOW | RTLD_LOCAL); // kept open
    return handle ? reinterpret_cast<FormatEntry>(dlsym(handle, "IOEntry")) : nullptr;
}

TEST_F(StreamedRenderWrite, ThePlugInGetsTheFinishedRenderRowByRow)
{
    struct Case {
        const char* name;
        bool diskBlender;
        tPixelType output;
        bool layer;
        double scale; // 4: enough levels and rows for the disk blender's stripes
    };
    const Case cases[] = {
        {"multi-band, 8-bit", false, tPixelType::pixRGBA8, false, 1.0},
        {"multi-band, 16-bit, four times larger", false, tPixelType::pixRGBA16, false, 4.0},
        {"disk blender, 8-bit", true, tPixelType::pixRGBA8, false, 1.0},
        {"disk blender, 16-bit, four times larger", true, tPixelType::pixRGBA16, false, 4.0},
        {"multi-band with a layer drawn over", false, tPixelType::pixRGBA8, true, 1.0},
        {"disk blender with a layer drawn over", true, tPixelType::pixRGBA16, true, 1.0},
    };
    vxtest::recording::State* plugin = vxtest::recordingState("124");
    ASSERT_NE(plugin, nullptr) << dlerror();
    const FormatEntry entry = recordingEntry();
    ASSERT_NE(entry, nullptr);
    const std::wstring path = L"/nowhere/out.rec";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This flag picks the blender: true takes the disk blender, false the multi-band one.
        doc->options->panoConfig.adaptive = c.diskBlender;
        doc->options->pixelType = c.output;
        doc->options->panoConfig.renderScale = c.scale;
        if (c.layer)
            addLogo();
        // The reference is rendered after the options and the layer are set and before the
        // streamed run, so both renders work from the same state of the document.
        const std::vector<std::vector<uint8_t>> expected = finishedRows();
        ASSERT_FALSE(expected.empty());

        // Drops what the previous case recorded; the check for exactly one save below depends on
        // it.
        plugin->reset();
        _FormatRecord record{};
        record.path = path.c_str();
        // Starts at 0, so the 1 expected below must have been put there during the render.
        int64_t answer = 0;
        doc->renderToDisk(entry, &record, &answer, nullptr, true);
        EXPECT_EQ(answer, 1);
        EXPECT_EQ(record.readLineProc, nullptr) << "the record gets its own procedures back";
        EXPECT_EQ(record.xmpPacket, nullptr);
        ASSERT_EQ(plugin->saves.size(), 1u);
        const vxtest::recording::Saved& saved = plugin->saves[0];
        ASSERT_EQ(saved.rowsPulled.size(), expected.size());
        for (size_t y = 0; y < expected.size(); ++y)
            EXPECT_EQ(saved.rowsPulled[y], int(y)) << "each row once, in order";
        ASSERT_EQ(saved.rows.size(), expected.size());
        // Differing rows are counted first, so a broken render gives one failure with a number and
        // not one for each row.
        int differing = 0;
        for (size_t y = 0; y < expected.size(); ++y)
            differing += saved.rows[y] != expected[y];
        EXPECT_EQ(differing, 0) << "rows handed out before they were final";
        // The cases share one document. Left in the list, the logo of the fifth case would be
        // drawn again beside the one the sixth adds.
        if (c.layer)
            doc->layerImages->list.clear();
    }
}

// A file that can't be opened gives an empty string, which never equals the old panorama's text,
// so a lost target fails the comparison too.
std::string contentsOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The real JPEG plug-in with a count of the rows it pulled, and a cancel question that can wait
// for that count: so a cancel or a failure lands exactly when the writer has every row it may
// have, however the threads run.
struct Staging {
    // The entry the counting wrapper forwards to; it has to be set before the first render.
    FormatEntry jpeg = nullptr;
    // The record's own line procedure, kept by countingJpeg when a write begins and called by
    // countedLine for each row.
    format::LineProc rows = nullptr;
    // Guards the counters and the schedule below, which the row writer and the cancel question may
    // touch from different threads.
    std::mutex mutex;
    std::condition_variable pulledMore;
    int pulled = 0;
    int queries = 0;
    int waitAt = -1;     // the question that waits for rowsWanted pulled rows
    int rowsWanted = 0;
    int cancelFrom = -1; // the first question answered yes; -1: none
};
// Global because the line, entry and cancel procedures are plain function pointers and can't carry
// the test's state.
Staging g_staging;

void* countedLine(void* context, int y)
{
    // The row is fetched before the lock is taken. Fetching may block, and holding the mutex
    // meanwhile would stop stagedCancel from answering. A null row is passed on but not counted.
    void* line = g_staging.rows(context, y);
    if (line) {
        std::lock_guard<std::mutex> lock(g_staging.mutex);
        ++g_staging.pulled;
        g_staging.pulledMore.notify_all();
    }
    return line;
}

void countingJpeg(int selector, _FormatRecord* record, void* io)
{
    // Only a write that brings a line procedure is rewired, and before the real plug-in sees the
    // record; other selectors pass through unchanged.
    if (selector == format::kWrite && record && record->readLineProc) {
        g_staging.rows = record->readLineProc;
        record->readLineProc = countedLine;
    }
    g_staging.jpeg(selector, record, io);
}

// Numbers the questions from 0 and says yes to question cancelFrom and all later ones. With waitAt
// and cancelFrom both 9, questions 0 to 8 get no at once, and question 9 waits for its rows and
// then gets yes. The wait releases the mutex, so countedLine can go on counting, and its
// two-minute limit keeps a stalled writer from hanging the test.
bool stagedCancel()
{
    std::unique_lock<std::mutex> lock(g_staging.mutex);
    const int q = g_staging.queries++;
    if (q == g_staging.waitAt)
        g_staging.pulledMore.wait_for(lock, std::chrono::minutes(2),
                                      [] { return g_staging.pulled >= g_staging.rowsWanted; });
    return g_staging.cancelFrom >= 0 && q >= g_staging.cancelFrom;
}

TEST_F(StreamedRenderWrite, ACancelOrAFailurePartWayKeepsTheOldFile)
{
    ::ImageFormats* formats = vxtest::realFormats();
    ASSERT_NE(formats, nullptr);
    const auto it = formats->formats.find(formats->jpegId);
    ASSERT_TRUE(it != formats->formats.end() && it->second && it->second->entry);
    g_staging.jpeg = it->second->entry;
    bool (*const hostCancel)() = panoInterface.canceled;
    panoInterface.canceled = stagedCancel;

    const std::string target = folder + "/panorama.jpg";
    const std::wstring wide(target.begin(), target.end());
    const std::string old = "the photographer's earlier panorama";
    const auto writeOld = [&] {
        std::ofstream(target, std::ios::binary | std::ios::trunc) << old;
    };
    // Clears the counters and sets the schedule for one run, so question numbers start at 0 in
    // each render.
    const auto render = [&](int waitAt, int rowsWanted, int cancelFrom) {
        {
            std::lock_guard<std::mutex> lock(g_staging.mutex);
            g_staging.pulled = g_staging.queries = 0;
            g_staging.waitAt = waitAt;
            g_staging.rowsWanted = rowsWanted;
            g_staging.cancelFrom = cancelFrom;
        }
        _FormatRecord record{};
        record.path = wide.c_str();
        int64_t answer = 0;
        doc->renderToDisk(countingJpeg, &record, &answer, nullptr, true);
        return answer;
    };
    // A good render replaces the old file; the questions it asks set the cases below.
    writeOld();
    // Listed with the old panorama already in place, so a render that replaces it leaves the same
    // set of names, and a leftover temporary file shows as an extra one.
    const std::set<std::string> before = vxtest::filesIn(folder);
    EXPECT_NE(static_cast<uint32_t>(render(-1, 0, -1)), 0u);
    const int queries = g_staging.queries;
    // With three questions the cases below cancel at 0, 3 / 2 = 1 and 2, three different moments;
    // with fewer, some would coincide.
    ASSERT_GE(queries, 3);
    int w = 0, h = 0;
    _tFOVSection s;
    ASSERT_TRUE(doc->renderDiskSize(w, h, s));
    // A complete render pulls each of the h rows; the cancelled run below must stop at h - 1.
    EXPECT_EQ(g_staging.pulled, h);
    const QImage written(QString::fromStdString(target));
    EXPECT_EQ(written.width(), w);
    EXPECT_EQ(written.height(), h);
    EXPECT_EQ(vxtest::filesIn(folder), before);

    struct Case {
        const char* name;
        int waitAt;        // the question that waits until every row but the last is pulled
        int cancelFrom;    // -1: no cancel
        int missingSource; // -1: every source there
    };
    // The last question is the document's own, after the blend.
    const Case cases[] = {
        {"cancelled at the start", -1, 0, -1},
        {"cancelled half way", -1, queries / 2, -1},
        {"cancelled once every row but the last is written", queries - 1, queries - 1, -1},
        {"a source that could not be read", -1, -1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeOld();
        const std::string source = folder + "/full" + std::to_string(c.missingSource) + ".bmp";
        std::string kept;
        if (c.missingSource >= 0) {
            // The source's bytes are kept in memory while the file is gone, so the render meets a
            // backup that is named but can't be opened.
            kept = contentsOf(source);
            std::remove(source.c_str());
        }
        EXPECT_EQ(static_cast<uint32_t>(render(c.waitAt, h - 1, c.cancelFrom)), 0u);
        if (c.waitAt >= 0) {
            EXPECT_EQ(g_staging.pulled, h - 1) << "the writer had every row but the last";
        }
        // The source has to be back before the folder is compared, or its own absence would fail
        // the check.
        if (c.missingSource >= 0)
            std::ofstream(source, std::ios::binary) << kept;
        EXPECT_EQ(contentsOf(target), old);
        EXPECT_EQ(vxtest::filesIn(folder), before) << "no temporary file left";
    }
    panoInterface.canceled = hostCancel;
}

} // namespace
