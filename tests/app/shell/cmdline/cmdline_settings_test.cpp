// What the command line sets before the engine aligns and renders: the focal-length search,
// lens and orientation of the alignment, the render settings with the outputs' side limits,
// and the JPEG writer's size rule.
#include "app/shell/cmdline/cmdline.h"
#include "app/shell/format_plugins.h"
#include "app/shell/startup.h"
#include "app/shell/cmdline/write_jpeg.h"
#include "engine/document/global_config.h"
#include "engine/document/input_image.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "engine/imaging/formats/image_formats.h"
#include "engine/registration/lens_image_group.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Checks that command-line parameters end up as the right alignment options, render settings and
// JPEG sizes, without running a whole command line. The alignment and render tests fill a
// cmdParameters, pass it with a document to CmdLineProcessor, and read back the document's options
// and the global configuration. Those calls write to process-wide state, so this fixture copies
// the configuration before a test and puts it back afterwards. The last tests call the size rule,
// the plug-in loader and the JPEG writer directly, and swap the global format host and ExeDir by
// hand.
class GlobalConfigGuard : public ::testing::Test {
protected:
    void SetUp() override { saved_ = cbl::globalConfig; }
    // Runs even when an ASSERT has left the test body early, so a failed test does not pass its
    // settings on to the next one.
    void TearDown() override { cbl::globalConfig = saved_; }

private:
    cbl::_CONFIG saved_;
};

using CmdAlignOptions = GlobalConfigGuard;

TEST_F(CmdAlignOptions, FocalLengthLensAndOrientationTable)
{
    // Crop factors are in thousandths: 8 mm at 1500 gives 8 * 1.5 = 12 mm. The tolerance expected
    // for a focal length from EXIF narrows as it grows: 50 at 12 mm, 30 at 18 mm, 15 at 24 and
    // 25.71 mm. In the 35 mm row, applying the crop factor would give 4.3 * 5.6 = 24.08, so the
    // exact 24 shows that it is not used.
    struct Case {
        const char* name;
        double exif, exif35;  // what the document took from its first image
        bool cropSet;
        int crop;             // thousandths
        double focal;         // -pf
        int lens;             // -pl
        bool fixed;           // -ph
        double wantFocal;
        int wantMode, wantTolerance, wantLensKind;
        bool wantUseExif;
    };
    // initConfig leaves the tolerance at 30.
    const Case cases[] = {
        {"EXIF 25.71, no crop factor", 25.71, 0, false, 0, 0, 0, false, 25.71, 1, 15, 1, true},
        {"EXIF 8 with crop factor 1500", 8, 0, true, 1500, 0, 0, false, 12, 1, 50, 1, true},
        {"EXIF 12 with crop factor 1500", 12, 0, true, 1500, 0, 0, false, 18, 1, 30, 1, true},
        {"a 35 mm value is taken as it is", 4.3, 24, true, 5600, 0, 0, false, 24, 1, 15, 1, true},
        {"no EXIF", 0, 0, false, 0, 0, 0, false, 40, 0, 30, 1, true},
        {"-pf 24 over EXIF 50", 50, 0, false, 0, 24, 0, false, 24, 1, 30, 1, false},
        {"-pl 1 full-frame fisheye", 0, 0, false, 0, 0, 1, false, 40, 0, 30, 3, true},
        {"-pl 2 circular fisheye", 0, 0, false, 0, 0, 2, true, 40, 0, 30, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture restores the configuration only after the whole table, so each row resets it
        // here and builds its own project; otherwise one row's options could decide the next row's
        // result.
        cbl::globalConfig.setDefaults();
        cbl::PanoramaProject project(L"align", 1, 2);
        auto* doc = dynamic_cast<cbl::PanoramaMultiRow*>(project.document);
        ASSERT_NE(doc, nullptr);
        doc->metadata->focalLength = c.exif;
        doc->metadata->focalLength35 = c.exif35;
        doc->options->cropFactorSet = c.cropSet;
        doc->options->cropFactor = c.crop;
        cmdParameters p;
        p.focal = c.focal;
        p.lens = c.lens;
        p.fixedOrientation = c.fixed;
        p.quality = 2;
        CmdLineProcessor::alignOptions(p, *doc);
        const cbl::PanoramaOptions& o = *doc->options;
        EXPECT_NEAR(o.panoConfig.manualFocalLength, c.wantFocal, 1e-9);
        EXPECT_EQ(o.panoConfig.focalMode, c.wantMode);
        EXPECT_EQ(o.focalSearchChosen, c.wantMode);
        EXPECT_EQ(o.panoConfig.focalTolerance, c.wantTolerance);
        EXPECT_EQ(o.lensKind, c.wantLensKind);
        EXPECT_EQ(o.useExif, c.wantUseExif);
        EXPECT_EQ(o.horizonSwitch, c.fixed);
        EXPECT_TRUE(o.presetsConfirmed);
        EXPECT_TRUE(o.focalCheckAnswered);
        EXPECT_EQ(o.panoConfig.detection, 2);
        // The -pf row also ends in mode 1, but its focal length does not come from the image, so
        // exifFocalLength is compared only in the rows that took theirs from EXIF.
        if (c.wantMode == 1 && c.focal == 0) {
            EXPECT_NEAR(o.exifFocalLength, c.wantFocal, 1e-9);
        }
    }
}

// A focal length given with -pf is where the alignment starts and what bounds its search. With
// the search mode left at 0 (automatic) the alignment would start from the default focal length
// and search without bounds: -pf would change nothing.
TEST_F(CmdAlignOptions, AGivenFocalLengthBoundsTheAlignment)
{
    cbl::globalConfig.setDefaults();
    cbl::PanoramaProject project(L"align", 1, 2);
    auto* doc = dynamic_cast<cbl::PanoramaMultiRow*>(project.document);
    ASSERT_NE(doc, nullptr);
    auto* image = new cbl::InputImage();
    image->fullImage = new cbl::PanoImage(36, 24, cbl::tPixelType::pixRGBA8); // a pixel per millimetre
    cbl::InputImage::take(image);
    doc->images.push_back(image);
    const double defaultFocal = cbl::globalConfig.stitch.defaultFocalLength;
    // If the default were 24 as well, the checks below could not tell a focal length that was used
    // from one that was dropped.
    ASSERT_NE(defaultFocal, 24.0);

    cmdParameters p;
    p.focal = 24;
    CmdLineProcessor::alignOptions(p, *doc);
    // Set after alignOptions, so the groups are built with 0 whatever that call left here.
    doc->options->panoConfig.sensorFormat = 0;
    std::vector<cbl::lensImageGroup> groups;
    doc->initImageGroups(groups, false);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_DOUBLE_EQ(groups[0].focal, 24.0);
    EXPECT_GT(groups[0].focalMin, 3.7);
    EXPECT_GT(groups[0].focalMax, 24.0);

    // Only the mode changes between the two groupings; the manual focal length of 24 is still in
    // the options, so any difference in the groups comes from the mode alone.
    doc->options->panoConfig.focalMode = 0;
    // Emptied so that the count of one below is the work of the second call alone.
    groups.clear();
    doc->initImageGroups(groups, false);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_DOUBLE_EQ(groups[0].focal, defaultFocal) << "search mode 0 drops the given focal length";
    // A negative upper limit means that the search has no bound.
    EXPECT_LT(groups[0].focalMax, 0.0);
}

// A multi-row document whose render size is a fixed panorama times the render scale, rounded
// up by one pixel below full scale the way an even-width rounding can.
class FixedSizeDocument : public cbl::PanoramaMultiRow {
public:
    FixedSizeDocument(cbl::PanoramaProject& p, int w, int h)
        : PanoramaMultiRow(L"fixed", 1, p.status, p.options, p.metadata), fullWidth(w), fullHeight(h)
    {
    }
    // Reads the scale from the options at each call, so a caller that lowers renderScale and asks
    // again gets the new size. At 0.5 a width of 4000 gives 2000 + 1 = 2001; at 1.0 it stays
    // exactly 4000.
    void projectedRenderSize(int& width, int& height, cbl::_tmapping*) override
    {
        ++sizeCalls;
        const double s = options->panoConfig.renderScale;
        const int extra = s < 1.0 ? 1 : 0;
        width = static_cast<int>(fullWidth * s + 0.5) + extra;
        height = static_cast<int>(fullHeight * s + 0.5) + extra;
    }
    // Counts the call and leaves section alone, so any change the tests see in section was made by
    // renderSettings itself.
    void calcCrop(bool) override { ++cropCalls; }

    int fullWidth, fullHeight;
    int sizeCalls = 0, cropCalls = 0;
};

using CmdRenderSettings = GlobalConfigGuard;

TEST_F(CmdRenderSettings, OptionsAndGlobalSettings)
{
    cbl::PanoramaProject project(L"render", 1, 2);
    FixedSizeDocument doc(project, 4000, 2000);
    // This and the pixel type start at values other than the expected ones, so the checks prove
    // that renderSettings resets them.
    doc.options->cylindricalOutput = 1;
    doc.options->pixelType = cbl::tPixelType::pixRGBA16;
    doc.section = {10, 200, -20, 30};
    // The pass with filling comes first on the same document, so the second one also proves that
    // the settings are switched back off, fillGaps from 2 to 0, and not merely left alone.
    for (const bool fill : {true, false}) {
        SCOPED_TRACE(fill ? "-pF" : "no -pF");
        cmdParameters p;
        p.interp = 6;
        p.adaptive = fill;
        p.fill = fill;
        p.scale = 0.5;
        const CmdRenderSize size = CmdLineProcessor::renderSettings(p, doc, kJpegSideLimit);
        EXPECT_EQ(cbl::globalConfig.stitch.interpolation, 6);
        EXPECT_EQ(doc.options->panoConfig.interpolation, 6);
        EXPECT_EQ(doc.options->panoConfig.adaptive, fill);
        EXPECT_EQ(doc.options->panoConfig.fillGaps, fill ? 2 : 0);
        EXPECT_EQ(cbl::globalConfig.stitch.fillGaps, fill ? 2 : 0);
        EXPECT_EQ(doc.options->pixelType, cbl::tPixelType::pixRGBA8);
        EXPECT_EQ(doc.options->cylindricalOutput, 0);
        EXPECT_DOUBLE_EQ(doc.options->panoConfig.renderScale, 0.5);
        EXPECT_EQ(size.width, 2001);
        EXPECT_EQ(size.limitedWidth, 2001);
        EXPECT_EQ(doc.section.panMin, 10.0); // no -pE: the computed crop stays
    }
    // One crop computation for each of the two calls so far.
    EXPECT_EQ(doc.cropCalls, 2);

    cmdParameters full;
    full.full360 = true;
    CmdLineProcessor::renderSettings(full, doc, kJpegSideLimit);
    EXPECT_EQ(doc.section.panMin, 0.0);
    EXPECT_EQ(doc.section.panMax, 360.0);
    EXPECT_EQ(doc.section.tiltMin, -90.0);
    EXPECT_EQ(doc.section.tiltMax, 90.0);
}

TEST_F(CmdRenderSettings, LargerSideLimitedAfterRounding)
{
    struct Case {
        int width, height, limit;
        bool reduced;
    };
    // The 65500 and 65535 rows pin the JPEG limit between them, and 65535 has to pass unreduced
    // under the viewer limit. The second row has the height as its larger side.
    const Case cases[] = {
        {70000, 20000, kJpegSideLimit, true},
        {20000, 70000, kJpegSideLimit, true},
        {65500, 30000, kJpegSideLimit, false},
        {65535, 30000, kJpegSideLimit, true},
        {65535, 30000, kViewerSideLimit, false},
        {70000, 20000, kViewerSideLimit, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " limit " << c.limit);
        cbl::PanoramaProject project(L"render", 1, 2);
        FixedSizeDocument doc(project, c.width, c.height);
        cmdParameters p;
        const CmdRenderSize size = CmdLineProcessor::renderSettings(p, doc, c.limit);
        // width and height keep the size at the requested scale even when the limited pair is
        // smaller, so a caller can compare the two.
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
        EXPECT_LE(std::max(size.limitedWidth, size.limitedHeight), c.limit);
        if (c.reduced) {
            // Guards against reducing too far: at most three pixels may be lost to rounding.
            EXPECT_GE(std::max(size.limitedWidth, size.limitedHeight), c.limit - 3);
            EXPECT_LT(doc.options->panoConfig.renderScale, 1.0);
            // One call gives the full size, the second lands a pixel over the limit (70000 scaled
            // to the limit, plus the extra pixel), and at least one more is needed to get below
            // it.
            EXPECT_GE(doc.sizeCalls, 3); // the first pass overshoots by the rounding pixel
        } else {
            EXPECT_EQ(size.limitedWidth, c.width);
            EXPECT_DOUBLE_EQ(doc.options->panoConfig.renderScale, 1.0);
        }
    }
}

TEST(WriteJpegSize, LargerSideAtMost65500)
{
    struct Case {
        int w, h, wantW, wantH;
    };
    // The shorter side is scaled in proportion and rounded, not cut off: 70000 * 65500 / 80000 =
    // 57312.5 becomes 57313, and 1000 beside 65501 stays 1000. Sizes within the limit are returned
    // unchanged.
    const Case cases[] = {
        {65501, 1000, 65500, 1000},
        {65500, 65500, 65500, 65500},
        {1000, 65501, 1000, 65500},
        {131000, 1000, 65500, 500},
        {70000, 80000, 57313, 65500},
        {640, 480, 640, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        const auto [w, h] = cbl::jpegWriteSize(c.w, c.h);
        EXPECT_EQ(w, c.wantW);
        EXPECT_EQ(h, c.wantH);
        EXPECT_LE(std::max(w, h), 65500);
    }
}

TEST(FormatPlugins, AFolderWithoutThemIsNotAUsableHost)
{
    // The host is a process-wide pointer; it is cleared so that the check for null after the
    // failed load means something, and put back at the end.
    ImageFormats* saved = ::Formats;
    ::Formats = nullptr;
    QTemporaryDir empty;
    const std::wstring savedExe = ExeDir;
    ExeDir = (empty.path() + "/").toStdWString();
    std::string missing;
    // These checks are EXPECT and not ASSERT, so a failure still reaches the lines that restore
    // ExeDir and the host.
    EXPECT_FALSE(cbl::startup::loadFormatPlugins(missing));
    EXPECT_NE(missing.find("stdformats.fmx"), std::string::npos) << missing;
    EXPECT_EQ(::Formats, nullptr);
    ExeDir = savedExe;
    ::Formats = saved;
}

TEST(WriteJpeg, WritesTheImageAtTheAskedSizeThroughTheFormatHost)
{
    EXPECT_FALSE(WriteJPEG(nullptr, L"/nonexistent/x.jpg", 10, 10, nullptr));
    ImageFormats* saved = ::Formats;
    ::Formats = nullptr;
    const std::wstring savedExe = ExeDir;
    ExeDir = QString::fromUtf8(VX_BIN_DIR "/").toStdWString();
    std::string missing;
    const bool loaded = cbl::startup::loadFormatPlugins(missing);
    // Restored before the assertion, which would leave the function at once if loading failed.
    ExeDir = savedExe;
    ASSERT_TRUE(loaded) << missing;

    QTemporaryDir dir;
    cbl::PanoImage image(64, 48, cbl::tPixelType::pixRGBA8);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            unsigned char* p = image.rows[y] + 4 * x;
            // With x up to 63 and y up to 47 the products reach 252 and 235, so both gradients fit
            // a byte without wrapping.
            p[0] = static_cast<unsigned char>(x * 4);
            p[1] = static_cast<unsigned char>(y * 5);
            p[2] = 128;
            p[3] = 255;
        }
    const QString same = dir.filePath("same.jpg"), half = dir.filePath("half.jpg");
    EXPECT_TRUE(WriteJPEG(&image, same.toStdWString().c_str(), 64, 48, nullptr));
    // The written size follows the arguments, not the image: the 64 x 48 picture has to be scaled
    // down to 32 x 24.
    EXPECT_TRUE(WriteJPEG(&image, half.toStdWString().c_str(), 32, 24, nullptr));
    EXPECT_EQ(QImageReader(same).size(), QSize(64, 48));
    EXPECT_EQ(QImageReader(half).size(), QSize(32, 24));
    EXPECT_FALSE(WriteJPEG(&image, QDir(dir.path()).filePath("no/such/folder.jpg").toStdWString().c_str(), 64,
                           48, nullptr));
    // The failed write must not have created the missing parent folders either.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("no")));

    // The host loaded by this test belongs to it, so it is deleted before the saved pointer takes
    // its place.
    delete ::Formats;
    ::Formats = saved;
}

} // namespace
