// A BMP write that fails part-way: no file is left, and only the GUI thread says so.
#include "engine/imaging/formats/bmp_io.h"
#include "bmp_test_support.h"
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include <thread>

using cbl::BaseImage;
using cbl::BmpIO;
using cbl::tPixelType;
using namespace bmptest;

namespace {

// Files of this process may not grow past a few KB while it lives; writes then fail with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default SIGXFSZ ends the process. It is ignored before the limit drops, so an
        // oversized write returns an error instead.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        // Lowering just the soft limit lets the destructor raise it again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back first, so the signal stays ignored for as long as the low limit
        // holds.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// Large enough for the headers and the first lines, but below the 64 * 64 * 4 = 16384 pixel bytes,
// so the failure comes after writing can begin.
constexpr rlim_t kLimit = 4096;

bool saveWhole(const QString& path)
{
    BaseImage image(64, 64, tPixelType::pixRGBA8); // 16 KB of pixels
    fillPattern(image, 3);
    // Lives until the result of the save has been computed, so the whole write runs under the
    // limit.
    FileSizeLimit limit(kLimit);
    return BmpIO::saveAsRGBBMP(&image, wide(path).c_str());
}

bool saveLines(const QString& path)
{
    std::vector<unsigned char> line(64 * 4, 7);
    FileSizeLimit limit(kLimit);
    // Declared after the limit and so destroyed before it is lifted; the cleanup of the writer
    // also runs under the limit.
    BmpIO writer;
    if (!writer.saveAsRGBBMP_start(64, 64, wide(path).c_str(), 4))
        return false;
    bool all = true;
    // The call stands left of &&, so lines are still sent after one has failed. This checks that
    // later calls add no second message.
    for (int y = 0; y < 64; ++y)
        all = writer.saveAsRGBBMP_nextline(line.data(), 64) && all;
    // finish runs even when a line failed, for the same reason.
    return writer.saveAsRGBBMP_finish() && all;
}

struct FailureCase {
    const char* name;
    bool (*save)(const QString&);
    const wchar_t* text;
};

class BmpWriteFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(BmpWriteFailure, GuiThreadGetsOneMessageAndNoFileIsLeft)
{
    const FailureCase& c = GetParam();
    vxtest::RecordingHost host;
    QTemporaryDir dir;
    EXPECT_FALSE(c.save(dir.filePath("out.bmp")));
    EXPECT_TRUE(filesIn(dir).isEmpty()) << filesIn(dir).join(",").toStdString();
    const auto boxes = host.callsOf(9);
    // Must stop here on a mismatch, because boxes[0] is read next.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, L"Fehler!");
    // %1: the folder that took no file.
    EXPECT_EQ(boxes[0].text, QString::fromWCharArray(c.text).replace("%1", dir.path()).toStdWString());
}

TEST_P(BmpWriteFailure, OtherThreadsFailSilently)
{
    const FailureCase& c = GetParam();
    vxtest::RecordingHost host;
    QTemporaryDir dir;
    bool saved = true;
    // The size limit belongs to the process, so it holds in the worker too. The join makes the
    // write to saved visible here.
    std::thread worker([&] { saved = c.save(dir.filePath("out.bmp")); });
    worker.join();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(filesIn(dir).isEmpty());
    EXPECT_TRUE(host.calls().empty());
}

TEST_P(BmpWriteFailure, OldFileStaysIntact)
{
    const FailureCase& c = GetParam();
    vxtest::RecordingHost host;
    QTemporaryDir dir;
    const QString path = dir.filePath("out.bmp");
    BaseImage good(4, 4, tPixelType::pixRGBA8);
    fillPattern(good, 1);
    // Saved without the limit: 54 + 4 * 4 * 4 = 118 bytes.
    ASSERT_TRUE(BmpIO::saveAsRGBBMP(&good, wide(path).c_str()));
    const std::vector<unsigned char> before = readFile(path);
    EXPECT_FALSE(c.save(path));
    // The old bytes survive, so a writer must not truncate the target before the new data is
    // complete.
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(filesIn(dir), QStringList{"out.bmp"});
}

// The text for lines has no %1, so replacing the folder leaves it unchanged.
INSTANTIATE_TEST_SUITE_P(
    Writers, BmpWriteFailure,
    ::testing::Values(
        FailureCase{"whole", saveWhole,
                    L"Fehler beim Speichern im Ordner %1! Datenträger möglicherweise voll oder schreibgeschützt."},
        FailureCase{"lines", saveLines, L"Fehler beim Speichern! Bild wurde nicht gespeichert!"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

} // namespace
