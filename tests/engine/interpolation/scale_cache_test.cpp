// Scaling and remapping whole images through a BMP cache file, and copying images.
#include "engine/imaging/buffers/image_data.h"
#include "engine/interpolation/image_scale.h"
#include "kernel_test_support.h"
#include "support/recording_host.h"
#include "support/sanitizer.h"

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace vxtest;
using cbl::_tmapping;
using cbl::pixRGBA16;
using cbl::pixRGBA8;
using cbl::tbaseImageData;
using cbl::tImageScale;

namespace {

// recordScaleProgress is passed as a plain callback with no context argument, so its calls have to
// be collected in a variable at namespace level. That variable outlives the single test, which is
// why SetUp empties it.
std::vector<std::pair<int, int>> scaleProgressSeen;
void recordScaleProgress(int done, int total) { scaleProgressSeen.emplace_back(done, total); }

// Copies width * bytesPerPixel bytes of each row through the row pointers, so any padding behind a
// row stays out of the comparison.
std::vector<uint8_t> pixelsOf(const tbaseImageData& img)
{
    std::vector<uint8_t> bytes;
    for (int r = 0; r < img.height; ++r)
        bytes.insert(bytes.end(), img.rows[r], img.rows[r] + size_t(img.width) * img.bytesPerPixel);
    return bytes;
}

class CacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        scaleProgressSeen.clear();
    }
    // Returned by value: callers pass cachePath().c_str() straight into a call, and the temporary
    // string lives just until that full expression ends.
    std::wstring cachePath() const { return dir.filePath("cache.bmp").toStdWString(); }
    QStringList leftFiles() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
};

// Blue values of a 4-channel 8-bit image given row by row; the other channels fixed.
std::unique_ptr<tbaseImageData> blues8(int w, int h, const std::vector<int>& blue)
{
    return makeImage<tbaseImageData, pixRGBA8>(w, h, [&](int x, int y) { return px<pixRGBA8>(blue[size_t(y * w + x)], 7, 200, 0); });
}

std::vector<int> bluesOf(const tbaseImageData& img)
{
    std::vector<int> out;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            out.push_back(img.row<pixRGBA8>(y)[x].B);
    return out;
}

TEST_F(CacheTest, SameSizeIsDoneAtOnceAndEmptySizesFail)
{
    auto img = blues8(2, 2, {1, 2, 3, 4});
    const std::vector<uint8_t> before = pixelsOf(*img);
    EXPECT_TRUE(tImageScale::scaleWithCache(img.get(), 2, 2, cachePath().c_str(), recordScaleProgress));
    EXPECT_TRUE(scaleProgressSeen.empty());
    for (const auto& size : {std::pair{0, 2}, std::pair{2, 0}, std::pair{-3, 2}, std::pair{0, 0}}) {
        EXPECT_FALSE(tImageScale::scaleWithCache(img.get(), size.first, size.second, cachePath().c_str(), nullptr))
            << size.first << " x " << size.second;
    }
    EXPECT_EQ(img->width, 2);
    EXPECT_EQ(img->height, 2);
    EXPECT_EQ(pixelsOf(*img), before);
    EXPECT_TRUE(leftFiles().isEmpty());
}

TEST_F(CacheTest, ScalingMatchesHandWorkedValues)
{
    const struct {
        const char* name;
        int w, h;
        std::vector<int> in;
        int w2, h2;
        // First case traced: row 0 gives 0, 50.5, 101, 101 and row 1 gives 200, 120, 40, 40. The
        // half-way row holds (50.5 + 120) / 2 = 85.25, stored as 85. Had 50.5 been rounded to 51
        // beforehand, it would be 85.5 and then 86, so rounding has to wait until both directions
        // are done.
        std::vector<int> want;
    } cases[] = {
        // Rows become (a, (a + b) / 2, b, b); the half-way row of 85.25 and 70.5 rounds half up.
        {"2 x 2 doubled", 2, 2, {0, 101, 200, 40}, 4, 4,
         {0, 51, 101, 101, 100, 85, 71, 71, 200, 120, 40, 40, 200, 120, 40, 40}},
        // Each result is the mean of a 2 x 2 block: 5.5, 7.5, 25.5, 27.5 rounded half up.
        {"4 x 4 halved", 4, 4, {0, 1, 2, 3, 10, 11, 12, 13, 20, 21, 22, 23, 30, 31, 32, 33}, 2, 2, {6, 8, 26, 28}},
        {"one row repeated", 3, 1, {10, 20, 30}, 3, 2, {10, 20, 30, 10, 20, 30}},
        {"to a single pixel", 2, 3, {1, 2, 3, 4, 5, 6}, 1, 1, {4}}, // 3.5 rounded up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto img = blues8(c.w, c.h, c.in);
        ASSERT_TRUE(tImageScale::scaleWithCache(img.get(), c.w2, c.h2, cachePath().c_str(), nullptr));
        ASSERT_EQ(img->width, c.w2);
        ASSERT_EQ(img->height, c.h2);
        EXPECT_EQ(bluesOf(*img), c.want);
        EXPECT_EQ(img->row<pixRGBA8>(c.h2 - 1)[0].R, 200); // constant channels stay
        EXPECT_TRUE(leftFiles().isEmpty());
    }
}

TEST_F(CacheTest, SixteenBitResultsTopOutAt65280)
{
    // Blue and alpha start at 65535 but come back as 65280, that is 255 * 256. Red is 0 and 1001,
    // so output column 1, at source position 1 * 2 / 4 = 0.5, works out as 500.5.
    auto img = makeImage<tbaseImageData, pixRGBA16>(2, 2, [](int x, int) { return px<pixRGBA16>(65535, 65535, x ? 1001 : 0, 65535); });
    ASSERT_TRUE(tImageScale::scaleWithCache(img.get(), 4, 12, cachePath().c_str(), recordScaleProgress));
    ASSERT_EQ(img->width, 4);
    ASSERT_EQ(img->height, 12);
    for (int y = 0; y < 12; ++y) {
        const pixRGBA16* row = img->row<pixRGBA16>(y);
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(row[x].B, 65280);
            EXPECT_EQ(row[x].A, 65280);
        }
        EXPECT_EQ(row[1].R, 501); // 500.5 rounded half up
    }
    // Scaling reports rows done out of the new height, at each fifth row from 0. No closing call
    // with 12 of 12 follows.
    const std::vector<std::pair<int, int>> every5 = {{0, 12}, {5, 12}, {10, 12}};
    EXPECT_EQ(scaleProgressSeen, every5);
    EXPECT_TRUE(leftFiles().isEmpty());
}

TEST_F(CacheTest, MappingSamplesAlongTheFourCorners)
{
    auto img = makeImage<tbaseImageData, pixRGBA8>(6, 4, [](int x, int y) { return px<pixRGBA8>(x, y, 10 * x + y, 0); });
    img->mode = cbl::modeBicubicNormal;
    const std::vector<uint8_t> before = pixelsOf(*img);

    // The fields are the output width and height, then the source positions of the top left, top
    // right, bottom left and bottom right corners.
    _tmapping identity{6, 4, 0, 0, 6, 0, 0, 4, 6, 4};
    ASSERT_TRUE(tImageScale::mapWithCache(img.get(), &identity, cachePath().c_str(), recordScaleProgress));
    EXPECT_EQ(img->mode, cbl::modeBilinear);
    EXPECT_EQ(pixelsOf(*img), before);
    // The total is 100 for 4 rows, while scaleWithCache passes the new height as total.
    const std::vector<std::pair<int, int>> progress = {{0, 100}};
    EXPECT_EQ(scaleProgressSeen, progress);

    // Half size over the whole image: output (k, R) samples source (2k, 2R).
    _tmapping half{3, 2, 0, 0, 6, 0, 0, 4, 6, 4};
    ASSERT_TRUE(tImageScale::mapWithCache(img.get(), &half, cachePath().c_str(), nullptr));
    ASSERT_EQ(img->width, 3);
    ASSERT_EQ(img->height, 2);
    for (int R = 0; R < 2; ++R)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(img->row<pixRGBA8>(R)[k].R, 10 * (2 * k) + 2 * R) << k << ", " << R;

    // Source points outside the image give empty pixels.
    _tmapping outside{2, 1, -10, 0, -6, 0, -10, 1, -6, 1};
    // The corners run over 4 source columns for 2 output pixels, a step of 2, so output pixel 1
    // samples x = -10 + 2 = -8, left of the image.
    ASSERT_TRUE(tImageScale::mapWithCache(img.get(), &outside, cachePath().c_str(), nullptr));
    EXPECT_TRUE(sameBits(img->row<pixRGBA8>(0)[1], emptyPixel<pixRGBA8>()));
    EXPECT_TRUE(leftFiles().isEmpty());
}

TEST_F(CacheTest, SixteenBitMappingKeepsValues)
{
    auto img = makeImage<tbaseImageData, pixRGBA16>(3, 3, [](int x, int y) { return px<pixRGBA16>(1000 * x, 60000, y, 0); });
    const std::vector<uint8_t> before = pixelsOf(*img);
    _tmapping identity{3, 3, 0, 0, 3, 0, 0, 3, 3, 3};
    ASSERT_TRUE(tImageScale::mapWithCache(img.get(), &identity, cachePath().c_str(), nullptr));
    EXPECT_EQ(pixelsOf(*img), before);
}

// Files of this process may not grow past a few KB meanwhile; writes then fail with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The default action of SIGXFSZ ends the process, so the signal has to be ignored before
        // the limit drops; only then does an oversized write return an error.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        // Only the soft limit is lowered. The hard limit stays, because an unprivileged process
        // could not raise it again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Undone in reverse order, so the signal is still ignored while the low limit applies.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// Unwritable names a folder that does not exist, LineFails stops the file from growing past 8192
// bytes, and NoMemory asks for rows too long to allocate.
enum class Failure { Unwritable, LineFails, NoMemory };

struct FailureCase {
    const char* name;
    Failure failure;
    bool mapping;
};

class CacheFailure : public CacheTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CacheFailure, FalseWithOldPixelsAndNoFileLeft)
{
    const FailureCase& c = GetParam();
    // AddressSanitizer by default aborts on an oversized request instead of letting it fail, so
    // this case is left out there.
    if (c.failure == Failure::NoMemory)
        VX_SKIP_FAILING_ALLOCATION_UNDER_ASAN();
    RecordingHost host;
    const int w = 64, h = 200; // 50 KB of cache file
    auto img = makeImage<tbaseImageData, pixRGBA8>(w, h, [](int x, int y) { return px<pixRGBA8>(x, y, x ^ y, 0); });
    const std::vector<uint8_t> before = pixelsOf(*img);

    const std::wstring path = c.failure == Failure::Unwritable
                                  ? dir.filePath("missing/folder/cache.bmp").toStdWString()
                                  : cachePath();
    // 1200000000 pixels of 4 bytes are 4.8e9 bytes, above 2^32, while the width itself still fits
    // an int. The other cases differ from the old size by one, so the same-size shortcut does not
    // apply.
    const int newWidth = c.failure == Failure::NoMemory ? 1200000000 : w + 1; // rows past a 32-bit size
    const int newHeight = h + 1;
    bool ok = true;
    {
        // The limit holds for the whole process, including test output sent to a file, so the
        // inner scope lifts it before the checks below can print.
        std::unique_ptr<FileSizeLimit> limit;
        if (c.failure == Failure::LineFails)
            limit = std::make_unique<FileSizeLimit>(8192);
        if (c.mapping) {
            _tmapping m{newWidth, newHeight, 0, 0, w, 0, 0, h, w, h};
            ok = tImageScale::mapWithCache(img.get(), &m, path.c_str(), recordScaleProgress);
        } else {
            ok = tImageScale::scaleWithCache(img.get(), newWidth, newHeight, path.c_str(), recordScaleProgress);
        }
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(img->width, w);
    EXPECT_EQ(img->height, h);
    EXPECT_EQ(pixelsOf(*img), before);
    EXPECT_TRUE(leftFiles().isEmpty()) << leftFiles().join(",").toStdString();
    if (c.failure == Failure::LineFails) {
        // The first failed line ends the work: one message, and progress stops early.
        EXPECT_EQ(host.callsOf(9).size(), 1u);
        ASSERT_FALSE(scaleProgressSeen.empty());
        // A new row of 65 pixels is 260 bytes, so 8192 bytes hold about 31 of the 201 rows.
        // Progress at half or beyond would mean that work went on after the failed write. Mapping
        // counts to 100, hence the 50.
        EXPECT_LT(scaleProgressSeen.back().first, c.mapping ? 50 : newHeight / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, CacheFailure,
                         ::testing::Values(FailureCase{"scaleUnwritable", Failure::Unwritable, false},
                                           FailureCase{"scaleLineFails", Failure::LineFails, false},
                                           FailureCase{"scaleNoMemory", Failure::NoMemory, false},
                                           FailureCase{"mapUnwritable", Failure::Unwritable, true},
                                           FailureCase{"mapLineFails", Failure::LineFails, true},
                                           FailureCase{"mapNoMemory", Failure::NoMemory, true}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(ResizeCopy, TakesTheSourceSizeAndRows)
{
    auto source = makeImage<tbaseImageData, pixRGBA16>(3, 2, [](int x, int y) { return px<pixRGBA16>(x, y, 300 * x, 5); });
    tbaseImageData target(5, 7, cbl::tPixelType::pixRGBA16);
    tImageScale::resizeCopy(source.get(), &target);
    ASSERT_EQ(target.width, 3);
    ASSERT_EQ(target.height, 2);
    // Fields derived from the size are renewed as well: centreX is 3 / 2 and minSide the smaller
    // of 3 and 2.
    EXPECT_DOUBLE_EQ(target.centreX, 1.5);
    EXPECT_EQ(target.minSide, 2);
    EXPECT_EQ(pixelsOf(target), pixelsOf(*source));

    // A target without pixels is allocated first.
    tbaseImageData empty(1, 1, cbl::tPixelType::pixRGBA16);
    empty.freeMemory();
    tImageScale::resizeCopy(source.get(), &empty);
    EXPECT_EQ(pixelsOf(empty), pixelsOf(*source));
}

TEST(ResizeCopy, DifferentPixelSizesCopyNothing)
{
    auto source = makeImage<tbaseImageData, pixRGBA16>(4, 4, [](int x, int y) { return px<pixRGBA16>(x, y, 1, 1); });
    auto target = makeImage<tbaseImageData, pixRGBA8>(2, 2, [](int x, int y) { return px<pixRGBA8>(9, x, y, 0); });
    const std::vector<uint8_t> before = pixelsOf(*target);
    // 8 bytes against 4 bytes per pixel: the call returns nothing, so a caller sees the refusal
    // only in the unchanged target.
    tImageScale::resizeCopy(source.get(), target.get());
    EXPECT_EQ(target->width, 2);
    EXPECT_EQ(pixelsOf(*target), before);
}

} // namespace
