/*
 * Drives the format host against two recording plug-ins and checks which loader is asked for a
 * path, in what order, and what comes back through the options, image, EXIF data and profile.
 * FormatLoading registers both plug-ins in SetUp; a test then sets the loaders' answers, calls
 * loadImage and looks at the recorded calls or the filled results. One sequence counter shared by
 * both plug-ins lets loadOrder merge their call lists into one order. The XMP tests reuse that
 * setup with readXMPData, and two more tests cover locking and failed allocations.
 */
#include "format_host_fixture.h"

#include "engine/imaging/color/color_profile.h"
#include "engine/imaging/metadata/exif_info.h"
#include "engine/imaging/buffers/image_data.h"
#include "engine/imaging/formats/io_progress.h"
#include "support/sanitizer.h"

#include <sys/resource.h>

#include <atomic>
#include <climits>
#include <condition_variable>
#include <fstream>
#include <thread>

using namespace vxtest;

namespace {

// The ids follow from the AddFormat calls in SetUp: the first plug-in's entries 1 and 2 get 0 and
// 1, and the second plug-in starts at 2. Changing that order breaks the mapping in setup and
// loadOrder.
constexpr int kTiff = 0, kJpeg = 1, kRaw = 2;

} // namespace

// Ids 0 TIFF and 1 JPEG from one file, 2 RAW from another, as the program registers them.
class FormatLoading : public FormatHostTest {
protected:
    void SetUp() override
    {
        FormatHostTest::SetUp();
        raw = recordingState("1");
        ASSERT_TRUE(raw);
        raw->reset();
        // Both plug-ins draw their call numbers from one counter. With a counter each, calls to
        // different plug-ins could not be put in order.
        plugin->sequence = raw->sequence = &sequence;
        // Names and filters have to be in place before AddFormat, because registration already
        // asks each entry for its filter.
        entry(1).name = "Tagged Image File Format (TIFF)";
        entry(1).filter = "TIFF (*.tif;*.tiff)|*.tif;*.tiff";
        entry(2).name = "JPEG Image";
        entry(2).filter = "JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg";
        raw->entries[0].name = "RAW Camera File";
        raw->entries[0].filter = "RAW (*.dng;*.cr2)|*.dng;*.cr2";
        raw->entries[0].isRaw = true;
        raw->entries[0].threadSafe = false;
        ASSERT_EQ(host.AddFormat(0, recordingPluginPath("124")), 2);
        ASSERT_EQ(host.AddFormat(2, recordingPluginPath("1")), 1);
        host.formatCount = 3;
    }
    // Plug-in entries count from 1 and ids from 0, so kJpeg (1) maps to entry(2). RAW sits in its
    // own plug-in, in slot 0.
    recording::FormatSetup& setup(int id) { return id == kRaw ? raw->entries[0] : entry(id + 1); }
    void setAnswers(int tiff, int jpeg, int rawAnswer)
    {
        setup(kTiff).loadAnswer = tiff;
        setup(kJpeg).loadAnswer = jpeg;
        setup(kRaw).loadAnswer = rawAnswer;
    }
    // Format ids of the selector-11 calls, in call order.
    std::vector<int> loadOrder()
    {
        // The sequence number comes first in each pair, so a plain sort orders by call time and
        // the id travels along. A JPEG call numbered 4 and a TIFF call numbered 7 give {1, 0}.
        std::vector<std::pair<int, int>> bySequence;
        for (const auto& c : plugin->callsWith(cbl::format::kRead))
            bySequence.emplace_back(c.sequence, c.entry - 1);
        for (const auto& c : raw->callsWith(cbl::format::kRead))
            bySequence.emplace_back(c.sequence, kRaw);
        std::sort(bySequence.begin(), bySequence.end());
        std::vector<int> ids;
        for (const auto& s : bySequence)
            ids.push_back(s.second);
        return ids;
    }

    // Atomic because the threading test reaches the plug-in from several threads at once.
    std::atomic<int> sequence{0};
    recording::State* raw = nullptr;
};

// Answers 0 and 3000 pass the file on to the next format, while 1 and 7 count as loaded. The
// format matched by extension goes first and is not asked again: photo.jpg with three refusals
// gives JPEG, TIFF, RAW.
TEST_F(FormatLoading, ExtensionPicksTheFirstCandidateThenIdOrder)
{
    struct Case { const wchar_t* path; int tiff, jpeg, raw; bool loaded; int id; std::vector<int> order; };
    // JPG matches regardless of case, and the partial extension jp is enough to reach JPEG
    // directly. In /p.d/noextension the dot belongs to a directory, so nothing matches and the ids
    // are tried from 0 upwards.
    const Case cases[] = {
        {L"/p/photo.JPG", 1, 1, 1, true, kJpeg, {kJpeg}},
        {L"/p/x.jp", 1, 1, 1, true, kJpeg, {kJpeg}},
        {L"/p/x.cr2", 1, 1, 1, true, kRaw, {kRaw}},
        {L"/p.d/noextension", 0, 0, 1, true, kRaw, {kTiff, kJpeg, kRaw}},
        {L"/p/scan.tif", 0, 3000, 1, true, kRaw, {kTiff, kJpeg, kRaw}},
        {L"/p/scan.tif", 3000, 7, 1, true, kJpeg, {kTiff, kJpeg}},
        {L"/p/x.unknown", 0, 1, 1, true, kJpeg, {kTiff, kJpeg}},
        {L"/p/photo.jpg", 3000, 0, 3000, false, -1, {kJpeg, kTiff, kRaw}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.path, c.path + wcslen(c.path)) << " " << c.tiff << c.jpeg << c.raw);
        // The recording states outlive one pass of the loop, so calls of the previous case would
        // otherwise show up in this order.
        plugin->calls.clear();
        raw->calls.clear();
        setAnswers(c.tiff, c.jpeg, c.raw);
        cbl::ImageLoadOptions options;
        // Stale on purpose: a failed load has to leave width 0 and formatId -1, not 77 and 5.
        options.width = 77;
        options.formatId = 5;
        const bool loaded = host.loadImage(c.path, nullptr, nullptr, nullptr, &options, nullptr, nullptr, true, 0,
                                           nullptr, false);
        EXPECT_EQ(loaded, c.loaded);
        EXPECT_EQ(options.formatId, c.id);
        EXPECT_EQ(loadOrder(), c.order);
        EXPECT_EQ(options.width, c.loaded ? setup(c.id).width : 0);
        EXPECT_EQ(options.height, c.loaded ? setup(c.id).height : 0);
    }
}

// An image and a line getter are passed although only properties are wanted, which proves that the
// host leaves the pixel callbacks alone in this mode and not merely for lack of an image.
TEST_F(FormatLoading, PropertiesOnlyFillsTheOptionsWithoutLinesOrProgress)
{
    auto& jpeg = setup(kJpeg);
    jpeg.width = 6000;
    jpeg.height = 4000;
    // The two resolutions differ, so swapping x and y on the way to the options would be noticed.
    jpeg.xResolution = 300 << 16;
    jpeg.yResolution = 240 << 16;
    jpeg.filePixelType = 1;
    jpeg.answer100 = -3;
    jpeg.answer104 = 99;
    cbl::ImageLoadOptions options;
    // Both must read false and 0 afterwards, which shows that the load clears the record before
    // filling it.
    options.hasRawOptions = true;
    options.reserved1 = 8;
    // Static because a lambda passed as a plain function pointer cannot capture. The value
    // outlives one run of the test, hence the explicit 0.
    static std::atomic<int> linesAsked;
    linesAsked = 0;
    auto counting = [](void*, int) -> unsigned char* {
        ++linesAsked;
        return nullptr;
    };
    cbl::tbaseImageData image(6, 4, cbl::tPixelType::pixRGBA8);
    ASSERT_TRUE(host.loadImage(L"a.jpeg", counting, cbl::panoImgUnlockLine, &image, &options, nullptr, nullptr, true,
                               0, nullptr, false));
    EXPECT_EQ(options.width, 6000);
    EXPECT_EQ(options.height, 4000);
    EXPECT_EQ(options.xResolution, 300 << 16);
    EXPECT_EQ(options.yResolution, 240 << 16);
    EXPECT_EQ(options.pixelType, 1);
    EXPECT_EQ(options.loadAnswer100, -3);
    EXPECT_EQ(options.loadAnswer104, 99);
    EXPECT_EQ(options.formatId, kJpeg);
    EXPECT_FALSE(options.hasRawOptions);
    EXPECT_EQ(options.reserved1, 0);
    EXPECT_EQ(linesAsked, 0);
    EXPECT_TRUE(services.calls().empty()) << "no progress for properties";
}

TEST_F(FormatLoading, FullLoadFillsTheImageReportsProgressAndHandsOverMetadata)
{
    auto& tiff = setup(kTiff);
    tiff.width = 3;
    tiff.height = 4;
    tiff.icc = {1, 2, 3, 4, 5};
    recording::ExifTag make;
    make.tag = 271;
    make.name = "Make";
    make.value = "TestCam";
    make.raw[0] = 7;
    // This tag delivers null for its texts and raw values. It must still arrive as a second tag
    // with an empty value, not be dropped.
    recording::ExifTag blank;
    blank.tag = 33434;
    blank.nullTexts = blank.nullRaw = true;
    tiff.exifTags = {make, blank};
    cbl::tbaseImageData image(3, 4, cbl::tPixelType::pixRGBA8);
    cbl::ExifInfo exif;
    cbl::ColorProfile profile;
    cbl::ImageLoadOptions options;
    // One unit of work in total and none done, so finishing this single image has to bring the
    // display to 100 of 100.
    IOProgress::totalWork = 1.0f;
    IOProgress::done = 0.0f;
    std::thread loader([&] { // a fresh thread starts at image progress 0
        EXPECT_TRUE(host.loadImage(L"a.tiff", cbl::panoImgGetLine, cbl::panoImgUnlockLine, &image, &options, &exif,
                                   nullptr, false, 0, &profile, false));
    });
    loader.join();
    // A row is 3 pixels of 4 bytes, hence 12. Line y is expected to be filled with y + 1, so row 0
    // holds 1 and row 3 holds 4, and a shifted or skipped line fails.
    for (int y = 0; y < 4; ++y)
        for (int b = 0; b < 12; ++b)
            ASSERT_EQ(image.rows[y][b], y + 1) << y;
    ASSERT_EQ(profile.length, 5);
    EXPECT_EQ(profile.data[4], 5);
    ASSERT_EQ(exif.tags.size(), 2u);
    EXPECT_EQ(exif.tags[0].value, "TestCam");
    EXPECT_EQ(exif.tags[0].raw[0], 7u);
    EXPECT_EQ(exif.tags[1].value, "") << "null texts read as empty";
    const auto shown = services.calls();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown.back(), std::make_pair(100, 100));
}

TEST_F(FormatLoading, ProfileIsEmptiedEvenWhenTheLoadFails)
{
    setAnswers(0, 0, 0);
    // Filled beforehand, so that null and 0 after the failed load can only come from the host
    // emptying it.
    cbl::ColorProfile profile;
    profile.data = new unsigned char[3]{1, 2, 3};
    profile.length = 3;
    cbl::ImageLoadOptions options;
    EXPECT_FALSE(host.loadImage(L"a.tif", nullptr, nullptr, nullptr, &options, nullptr, nullptr, true, 0, &profile, false));
    EXPECT_EQ(profile.data, nullptr);
    EXPECT_EQ(profile.length, 0);
}

// Options passed by the caller win over the program's settings; the settings count only when the
// pointer is null. The 16-bit choice decides the reported pixel type, 4096 or 4.
TEST_F(FormatLoading, RawDecisionFollowsTheOptionsOrTheSettings)
{
    setAnswers(0, 0, 1);
    // File type 1 is neither 4 nor 4096, so the reported type cannot simply be copied from the
    // file.
    setup(kRaw).filePixelType = 1;
    struct Case { const char* name; bool withOptions; int optionSixteen, settingsSixteen; int32_t pixelType; };
    const Case cases[] = {
        {"settings 16 bit", false, 0, 1, 4096},
        {"settings 8 bit", false, 0, 0, 4},
        {"options 8 bit over settings 16", true, 0, 1, 4},
        {"options 16 bit over settings 8", true, 1, 0, 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The five values after the 16-bit flag differ between the settings and given, so each
        // check tells which source was used: brightness 2.0 means the settings, 0.5 the options.
        services.raw = {c.settingsSixteen, 0, 1, 2.0f, 4, 1};
        cbl::_RawLoadOptions given{c.optionSixteen, 1, 0, 0.5f, 2, 3};
        cbl::ImageLoadOptions options;
        ASSERT_TRUE(host.loadImage(L"a.dng", nullptr, nullptr, nullptr, &options, nullptr,
                                   c.withOptions ? &given : nullptr, true, 0, nullptr, false));
        EXPECT_EQ(options.formatId, kRaw);
        EXPECT_EQ(options.pixelType, c.pixelType);
        const cbl::_RawLoadOptions expected = c.withOptions ? given : cbl::_RawLoadOptions{c.settingsSixteen, 0, 1, 2.0f, 4, 1};
        EXPECT_EQ(options.rawOptions.sixteenBit, c.pixelType == 4096 ? 1 : 0);
        EXPECT_EQ(options.rawOptions.cameraWB, expected.cameraWB);
        EXPECT_EQ(options.rawOptions.autoWB, expected.autoWB);
        EXPECT_FLOAT_EQ(options.rawOptions.brightness, expected.brightness);
        EXPECT_EQ(options.rawOptions.colorProfile, expected.colorProfile);
        EXPECT_EQ(options.rawOptions.rawOption, expected.rawOption);
    }
    // A format that is not RAW keeps the file's pixel type and the reset RAW options.
    setAnswers(0, 1, 0);
    cbl::ImageLoadOptions options;
    ASSERT_TRUE(host.loadImage(L"a.jpg", nullptr, nullptr, nullptr, &options, nullptr, nullptr, true, 0, nullptr, false));
    EXPECT_EQ(options.pixelType, 4);
    // Neither the settings' 2.0 nor the 0.5 used above may reach a JPEG load.
    EXPECT_FLOAT_EQ(options.rawOptions.brightness, 1.0f);
}

// The RAW options passed in live inside the very record that loadImage resets. The host has to
// copy them before the reset; otherwise the plug-in would see brightness 1.0 and not 2.5.
TEST_F(FormatLoading, RawOptionsInsideTheResetRecordSurvive)
{
    setAnswers(0, 0, 1);
    cbl::ImageLoadOptions options;
    options.rawOptions = {0, 0, 1, 2.5f, 4, 7};
    options.hasRawOptions = true;
    ASSERT_TRUE(host.loadImage(L"a.cr2", nullptr, nullptr, nullptr, &options, nullptr, &options.rawOptions, true, 0,
                               nullptr, false));
    const auto loads = raw->callsWith(cbl::format::kRead);
    ASSERT_EQ(loads.size(), 1u);
    // 2.5 is exact in both float and double, so plain equality is enough.
    EXPECT_EQ(loads[0].record.rawBrightness, 2.5);
    EXPECT_EQ(loads[0].record.rawCameraWB, 0);
    EXPECT_EQ(loads[0].record.rawAutoWB, 1);
    EXPECT_EQ(loads[0].record.rawColorProfile, 4);
    EXPECT_EQ(loads[0].record.rawOption, 7);
    EXPECT_EQ(options.pixelType, 4);
    EXPECT_EQ(options.rawOptions.sixteenBit, 0);
    EXPECT_EQ(options.rawOptions.rawOption, 7);
    EXPECT_FALSE(options.hasRawOptions);
}

// The recording plug-in notes how many loads ran at the same time at most. With threadSafe off
// that peak must be 1; with it on, at least two loads have to overlap.
TEST_F(FormatLoading, LoadersThatAreNotThreadSafeRunOneAtATime)
{
    setAnswers(0, 1, 1);
    for (bool threadSafe : {false, true}) {
        SCOPED_TRACE(threadSafe);
        plugin->peakLoads = 0;
        setup(kJpeg).threadSafe = threadSafe;
        // The delay keeps a load busy long enough for others to overlap if no lock holds them
        // back. One at a time, the eight loads take at least 8 x 20 = 160 ms.
        setup(kJpeg).delayMs = threadSafe ? 100 : 20;
        std::mutex m;
        std::condition_variable cv;
        int ready = 0;
        std::vector<std::thread> threads;
        std::atomic<int> loaded{0};
        for (int i = 0; i < 8; ++i)
            threads.emplace_back([&] {
                {
                    std::unique_lock<std::mutex> lock(m);
                    ++ready;
                    cv.notify_all();
                    // Waiting releases the mutex, so the remaining threads can get in and count
                    // themselves. The eighth arrival makes the condition true, and all start
                    // loading at nearly the same moment.
                    cv.wait(lock, [&] { return ready == 8; });
                }
                cbl::ImageLoadOptions options;
                loaded += host.loadImage(L"a.jpg", nullptr, nullptr, nullptr, &options, nullptr, nullptr, true, 0,
                                         nullptr, false);
            });
        // Joined inside the loop body because the threads refer to m, cv, ready and loaded, which
        // end with this pass.
        for (auto& t : threads)
            t.join();
        EXPECT_EQ(loaded, 8);
        if (threadSafe) {
            EXPECT_GT(plugin->peakLoads, 1) << "thread-safe loaders run unlocked";
        } else {
            EXPECT_EQ(plugin->peakLoads, 1);
        }
    }
}

TEST_F(FormatLoading, FailingAllocationFailsTheLoadWithoutACrash)
{
    // TIFF answers 1, so only the failed allocation can spoil its load, and the other two answer
    // 0, so they cannot take the file over.
    setAnswers(1, 0, 0);
    setup(kTiff).allocBytes = -1;
    cbl::ImageLoadOptions options;
    EXPECT_FALSE(host.loadImage(L"a.tif", nullptr, nullptr, nullptr, &options, nullptr, nullptr, true, 0, nullptr, false));
    EXPECT_EQ(options.formatId, -1);

    // A request the process cannot satisfy: palloc throws, the plug-in sees null.
    VX_SKIP_FAILING_ALLOCATION_UNDER_ASAN();
    long pages = 0;
    // The first number in statm is the total virtual size of the process in pages, the quantity
    // that RLIMIT_AS limits.
    std::ifstream("/proc/self/statm") >> pages;
    ASSERT_GT(pages, 0);
    rlimit saved{};
    getrlimit(RLIMIT_AS, &saved);
    rlimit tight = saved;
    // Leaves 256 MiB above the present size, enough for ordinary work but far too little for
    // INT_MAX bytes, almost 2 GiB. Only the soft limit is lowered, so it can be raised again
    // without privileges.
    tight.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (rlim_t(256) << 20);
    setup(kTiff).allocBytes = INT_MAX;
    ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    const bool loaded = host.loadImage(L"a.tif", nullptr, nullptr, nullptr, &options, nullptr, nullptr, true, 0,
                                       nullptr, false);
    // Put back before the check, since reporting a failure needs memory itself.
    setrlimit(RLIMIT_AS, &saved);
    EXPECT_FALSE(loaded);
}

class FormatXmp : public FormatLoading {};

// Unlike a load, the pass over all formats asks the matched one again: a.jpg without any packet
// gives JPEG, TIFF, JPEG, RAW. When no format delivers, the result is the literal word empty, also
// for a host with no formats.
TEST_F(FormatXmp, MatchedFormatFirstThenAllAndEmptyWhenNoneDelivers)
{
    struct Case { const wchar_t* path; const char* tiff; const char* jpeg; std::string result; std::vector<int> order; };
    const Case cases[] = {
        {L"a.jpg", "<tiff/>", "<jpeg/>", "<jpeg/>", {kJpeg}},
        {L"a.jpg", "<tiff/>", "", "<tiff/>", {kJpeg, kTiff}},
        {L"a.jpg", "", "", "empty", {kJpeg, kTiff, kJpeg, kRaw}},
        {L"noextension", "", "<jpeg/>", "<jpeg/>", {kTiff, kJpeg}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        plugin->calls.clear();
        raw->calls.clear();
        setup(kTiff).xmp = c.tiff;
        setup(kJpeg).xmp = c.jpeg;
        EXPECT_EQ(host.readXMPData(c.path), c.result);
        std::vector<std::pair<int, int>> bySequence;
        for (const auto& call : plugin->callsWith(cbl::format::kReadXmp))
            bySequence.emplace_back(call.sequence, call.entry - 1);
        for (const auto& call : raw->callsWith(cbl::format::kReadXmp))
            bySequence.emplace_back(call.sequence, kRaw);
        std::sort(bySequence.begin(), bySequence.end());
        std::vector<int> order;
        for (const auto& s : bySequence)
            order.push_back(s.second);
        EXPECT_EQ(order, c.order);
    }
    setup(kJpeg).xmp = "<jpeg/>";
    // The JPEG entry does have a packet text here, yet its answer of 3000 must outweigh it.
    setup(kJpeg).xmpAnswer = 3000;
    setup(kTiff).xmp = "";
    EXPECT_EQ(host.readXMPData(L"a.jpg"), "empty") << "3000 means no packet";
    ImageFormats none;
    EXPECT_EQ(none.readXMPData(L"a.jpg"), "empty");
}

// The packet is ten characters longer than the buffer. The tail is cut, the last byte stays 0, and
// the text read back is kXmpBufferBytes - 1 characters long.
TEST_F(FormatXmp, AnswerFillingTheWholeBufferStillEndsInAZero)
{
    setup(kJpeg).xmp = std::string(ImageFormats::kXmpBufferBytes + 10, 'x');
    std::vector<char> buffer(ImageFormats::kXmpBufferBytes, 0);
    ASSERT_TRUE(host.tryXMPRead(L"a.jpg", kJpeg, buffer.data()));
    EXPECT_EQ(buffer.back(), 0);
    EXPECT_EQ(host.readXMPData(L"a.jpg"), std::string(ImageFormats::kXmpBufferBytes - 1, 'x'));
}
