/*
 * Calls the callbacks of the format host directly, without loading a plug-in, and checks their
 * answers, the bytes they write and the bytes they must leave alone. They cover Exif tags, layers,
 * colour conversion, memory, scratch lines and load progress. Several work on shared state:
 * md_mem, the sums in IOProgress, the installed host services and the thread pool. Tests that set
 * these have to put them back, or later tests would see them. Progress goes either to the
 * recording services or into the parallel loop that the reporting thread works for.
 */
#include "format_host_fixture.h"

#include "engine/imaging/parallel/compute_parallel.h"
#include "engine/imaging/metadata/exif_info.h"
#include "engine/imaging/formats/io_progress.h"
#include "engine/imaging/parallel/thread_pool.h"

#include <lcms2.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

using namespace vxtest;

TEST(FormatExifCallbacks, GetExifTagCopiesWhatFitsAndLeavesTheRestAlone)
{
    cbl::ExifInfo exif;
    const uint32_t raw[6] = {28, 10, 3, 4, 5, 6};
    exif.addExifTag(271, "Make", "TestCam", raw);         // 7 characters
    exif.addExifTag(272, "Model", "", nullptr);
    // An answer of 1 means that the text was copied, 0 that nothing was. A null text marks the
    // cases where buf must stay as it was.
    struct Case { const char* name; bool nullExif, nullBuf; int tag, bufLen, answer; const char* text; bool rawCopied; };
    // The text fits if its length is below bufLen, leaving room for the terminator: the 7
    // characters of TestCam need 8. Tag 305 was not added above, yet it answers with a program
    // text of 16 characters, hence 17. That answer leaves the raw words alone.
    const Case cases[] = {
        {"software, 8 bytes", false, false, 305, 8, 0, nullptr, false},
        {"software, 64 bytes", false, false, 305, 64, 1, "Vexora 3.6.7 Zel", false},
        {"software, exactly its size", false, false, 305, 17, 1, "Vexora 3.6.7 Zel", false},
        {"text of bufLen - 1", false, false, 271, 8, 1, "TestCam", true},
        {"text of bufLen", false, false, 271, 7, 0, nullptr, false},
        {"empty text", false, false, 272, 1, 1, "", true},
        {"unknown tag", false, false, 999, 64, 0, nullptr, false},
        {"null exif", true, false, 271, 64, 0, nullptr, false},
        {"null buffer", false, true, 271, 64, 0, nullptr, false},
        {"bufLen 0", false, false, 271, 0, 0, nullptr, false},
        {"bufLen negative", false, false, 271, -5, 0, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char buf[64];
        // The fill has no terminator and differs from the texts, so even a lone zero byte written
        // on failure is noticed.
        std::memset(buf, '#', sizeof buf);
        uint32_t got[6] = {99, 99, 99, 99, 99, 99};
        const int answer = ImageFormats::GetExifTagProc(c.nullExif ? nullptr : &exif, c.tag, c.nullBuf ? nullptr : buf,
                                                        c.bufLen, got);
        EXPECT_EQ(answer, c.answer);
        if (c.text) {
            EXPECT_STREQ(buf, c.text);
        } else {
            for (char ch : buf)
                ASSERT_EQ(ch, '#') << "the buffer stays untouched";
        }
        // Tag 272 was added with a null raw and so delivers six zeros. Where nothing is copied,
        // the 99s remain.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(got[i], c.rawCopied ? (c.tag == 271 ? raw[i] : 0u) : 99u) << i;
    }
    char buf[16];
    EXPECT_EQ(ImageFormats::GetExifTagProc(&exif, 271, buf, sizeof buf, nullptr), 1) << "a null raw skips the raw copy";
    EXPECT_STREQ(buf, "TestCam");
}

TEST(FormatExifCallbacks, AddAndCountTags)
{
    const uint32_t raw[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(ImageFormats::AddExifTagProc(nullptr, 271, "Make", "X", raw), 0);
    EXPECT_EQ(ImageFormats::NumExifTagsProc(nullptr), 0);
    cbl::ExifInfo exif;
    EXPECT_EQ(ImageFormats::AddExifTagProc(&exif, 271, "Make", "X", raw), 1);
    EXPECT_EQ(ImageFormats::AddExifTagProc(&exif, 271, "Make", "Y", raw), 1) << "replaces";
    EXPECT_EQ(ImageFormats::AddExifTagProc(&exif, 33434, nullptr, nullptr, nullptr), 1);
    // The second call replaced the value of tag 271, so two tags remain from three successful
    // calls. The null name, value and raw of the third are accepted and become empty text and
    // zeros.
    ASSERT_EQ(ImageFormats::NumExifTagsProc(&exif), 2);
    EXPECT_EQ(exif.tags[0].value, "Y");
    EXPECT_EQ(exif.tags[1].value, "");
    for (uint32_t w : exif.tags[1].raw)
        EXPECT_EQ(w, 0u);
}

TEST(FormatCallbacks, LayerProceduresReportNoLayerAndSmallOnesAnswerFixed)
{
    cbl::_FormatLayerRecord layer;
    // A fill other than zero shows exactly which bytes the procedures clear.
    std::memset(&layer, 0x5a, sizeof layer);
    for (auto proc : {&ImageFormats::NewLayerProc, &ImageFormats::NextLayerProc}) {
        cbl::_FormatLayerRecord l = layer;
        proc(&l);
        const auto* b = reinterpret_cast<const unsigned char*>(&l);
        // The 16 bytes from 40 to 55 become zero, and the rest of the record must keep its fill.
        for (size_t i = 0; i < sizeof l; ++i)
            EXPECT_EQ(b[i], (i >= 40 && i < 56) ? 0 : 0x5a) << i;
        proc(nullptr);
    }
    EXPECT_EQ(ImageFormats::NewImageProc(), 1);
    // Passes if the call returns; a null argument has to be accepted.
    ImageFormats::ThemeMgr(nullptr);
}

TEST(FormatCallbacks, CmsLineConvertsInPlaceOnlyWithATransform)
{
    // A curve of gamma 1.0 differs from the sRGB curve, so the transform changes the colour values
    // although both profiles use the same primaries.
    cmsToneCurve* linear = cmsBuildGamma(nullptr, 1.0);
    cmsToneCurve* curves[3] = {linear, linear, linear};
    cmsCIExyY white;
    cmsWhitePointFromTemp(&white, 6504);
    const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1}, {0.30, 0.60, 1}, {0.15, 0.06, 1}};
    cmsHPROFILE linearRgb = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHTRANSFORM t = cmsCreateTransform(linearRgb, TYPE_BGRA_8, srgb, TYPE_BGRA_8, INTENT_PERCEPTUAL, 0);
    ASSERT_TRUE(t);
    const uint8_t source[8] = {30, 60, 90, 0, 200, 10, 128, 255};
    uint8_t expected[8];
    std::memcpy(expected, source, 8); // the transform leaves alpha where it is
    cmsDoTransform(t, source, expected, 2);
    // Guards the test itself: if the transform changed nothing, the in-place check below would
    // pass without a conversion.
    ASSERT_NE(std::memcmp(source, expected, 8), 0);

    uint8_t line[8];
    std::memcpy(line, source, 8);
    // Without a transform the line has to stay as it is.
    ImageFormats::CmsBGRALineProc(nullptr, line, 2);
    EXPECT_EQ(std::memcmp(line, source, 8), 0);
    ImageFormats::CmsBGRALineProc(t, line, 2);
    EXPECT_EQ(std::memcmp(line, expected, 8), 0);
    // A count of 0 converts nothing; converting the pixels a second time would move them away from
    // expected.
    ImageFormats::CmsBGRALineProc(t, line, 0);
    EXPECT_EQ(std::memcmp(line, expected, 8), 0);
    cmsDeleteTransform(t);
    cmsCloseProfile(srgb);
    cmsCloseProfile(linearRgb);
    cmsFreeToneCurve(linear);
}

TEST(FormatCallbacks, AllocationFailuresAnswerNull)
{
    EXPECT_EQ(ImageFormats::AllocProc(0), nullptr);
    // Taken as an unsigned 32-bit number, -1 would ask for almost 4 GiB, so negative sizes are
    // refused before allocating.
    EXPECT_EQ(ImageFormats::AllocProc(-1), nullptr) << "no 4 GiB request";
    unsigned char* block = ImageFormats::AllocProc(16);
    ASSERT_TRUE(block);
    // The block may move, so the returned pointer replaces the old one.
    block = ImageFormats::ReallocProc(block, 32);
    ASSERT_TRUE(block);
    EXPECT_EQ(ImageFormats::ReallocProc(block, -1), nullptr);
    ImageFormats::FreeProc(nullptr);
}

TEST(MetadataScratchLines, OnlyTheHundredLinesOfTheBuffer)
{
    std::vector<unsigned char> mem(size_t(kMdLines) * kMdLineBytes);
    md_mem = mem.data();
    const struct { int y; long offset; } cases[] = {{0, 0}, {1, 400}, {99, 39600}, {100, -1}, {-1, -1}, {1 << 20, -1}};
    for (const auto& c : cases) {
        unsigned char* line = md_getline(nullptr, c.y);
        if (c.offset < 0) {
            EXPECT_EQ(line, nullptr) << c.y;
        } else {
            EXPECT_EQ(line, mem.data() + c.offset) << c.y;
        }
        // Also called for the refused lines, so unlocking has to tolerate a number out of range.
        md_unlockline(nullptr, c.y);
    }
    // Cleared before mem is destroyed, since the global pointer would otherwise outlive the
    // vector.
    md_mem = nullptr;
    EXPECT_EQ(md_getline(nullptr, 0), nullptr);
}

class LoadProgress : public ::testing::Test {
protected:
    void SetUp() override
    {
        cbl::setFormatHostServices(&services);
        // Two images' worth of work. The display gets hundredths, so one finished image of the two
        // is shown as 100 of 200.
        IOProgress::totalWork = 2.0f;
        IOProgress::done = 0.0f;
    }
    void TearDown() override
    {
        // The services are a member of this fixture, so the host must let go of them before they
        // are destroyed.
        cbl::setFormatHostServices(nullptr);
        cbl::ThreadPool::pool.stop();
    }
    RecordingServices services;
};

TEST_F(LoadProgress, FractionsOfEachThreadAddUp)
{
    // Fresh threads: imageProgress is per thread and never reset.
    std::thread a([] { ImageFormats::setProgress(1, 2); });
    std::thread b([] { ImageFormats::setProgress(1, 2); });
    a.join();
    b.join();
    EXPECT_FLOAT_EQ(IOProgress::done.load(), 1.0f);
    auto shown = services.calls();
    ASSERT_EQ(shown.size(), 2u);
    // The two threads may report in either order, so the larger figure is taken; it must contain
    // both halves.
    EXPECT_EQ(std::max(shown[0], shown[1]), std::make_pair(100, 200));

    IOProgress::done = 0.0f;
    // The thread adds 0.75, then 0.25, then 0.2, which makes 1.2. A fraction below the previous
    // one counts as the start of a new image and is added whole.
    std::thread c([] {
        ImageFormats::setProgress(3, 4);
        ImageFormats::setProgress(4, 4); // + 0.25
        ImageFormats::setProgress(1, 5); // a new image: + 0.2, not - 0.8
        ImageFormats::setProgress(1, 0); // no fraction: ignored
    });
    c.join();
    EXPECT_NEAR(IOProgress::done.load(), 1.2f, 1e-6);
    shown = services.calls();
    // Two calls from the first part and three from this one; the call with a total of 0 reports
    // nothing.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown.back(), std::make_pair(120, 200));
}

TEST_F(LoadProgress, WorkItemsReportIntoTheirLoopAndOtherThreadsToTheDisplay)
{
    cbl::ThreadPool::pool.stop();
    // Two workers, so that item 1 can wait while another thread runs item 0.
    cbl::ThreadPool::pool.start(2);
    std::vector<std::pair<int, int>> seen;
    std::thread::id seenOn;
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> firstDone{false};
    cbl::ComputeParallel::forInterleaved(
        0, 2, 2,
        [&](int index, void*) {
            if (index == 0) {
                // This thread is not a worker of the loop. Its whole image adds 1.0 to the shared
                // sum, but the report goes to the display.
                std::thread outsider([] { ImageFormats::setProgress(1, 1); });
                outsider.join();
                ImageFormats::setProgress(1, 2);
                firstDone = true;
                return;
            }
            // Ordered after item 0, so the last figure written is the whole sum.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            // The deadline keeps the test from hanging if item 0 never finishes.
            while (!firstDone && std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
            // Under load one worker may run both items; a falling fraction starts a new
            // image on that thread, so this half counts either way.
            ImageFormats::setProgress(1, 4);
            // The sum is now 1.0 from the outsider, 0.5 from item 0 and twice 0.25 from here: 2.0,
            // or 200 hundredths.
            ImageFormats::setProgress(2, 4);
        },
        nullptr,
        [&](int done, int total) {
            // The vector has no lock; this relies on the callback running on the calling thread,
            // which is checked through seenOn below.
            seen.emplace_back(done, total);
            seenOn = std::this_thread::get_id();
        });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seenOn, caller);
    EXPECT_EQ(seen.back().second, 200) << "the loop's total is overwritten with hundredths";
    EXPECT_EQ(seen.back().first, 200) << "two halves and the outsider's whole image";
    const auto shown = services.calls();
    ASSERT_EQ(shown.size(), 1u) << "only the outsider reaches the display";
    EXPECT_EQ(shown[0].second, 200);
}
