// Exports made through the bridge with the real library, its viewer script and the real tile
// writer, opened in a headless browser: the page shows a picture and a drag moves it.
#include "app/shell/commands/pano_export.h"

#include "app/shell/startup.h"
#include "engine/document/global_config.h"
#include "engine/document/multirow/panorama_multi_row.h"
#include "engine/document/panorama_project.h"
#include "engine/imaging/editing/pano_image.h"
#include "tests/support/headless_browser.h"
#include "tests/support/recording_host.h"
#include "tests/support/stream_test_env.h"
#include "tests/app/shell/commands/example_pano.h"
#include "tests/support/test_data.h"
#include "tests/support/test_output.h"
#include "tests/support/program_environment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Pasted as text into the page scripts, so the viewer is looked up again whenever a script runs
// and no handle to it is kept between steps.
const char* const kViewer = "vexoViewer.get('vexoViewerID')";

// Standard deviation of the brightness, from the running sum and sum of squares: a one-coloured
// picture gives 0, one half black and half white 127.5. A null image gives 0 too, because std::max
// keeps its first argument when the other is NaN.
double lumaSpread(const QImage& image)
{
    double sum = 0, squares = 0;
    const double n = double(image.width()) * image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const double l = 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
            sum += l, squares += l * l;
        }
    const double mean = sum / n;
    // Rounding can leave the variance of an even picture just below zero; without the clamp the
    // root would be NaN.
    return std::sqrt(std::max(0.0, squares / n - mean * mean));
}

double meanDifference(const QImage& a, const QImage& b)
{
    // Pictures of different sizes have no matching pixels, so they get the largest possible
    // difference and fail an upper limit such as the one on the thumbnail.
    if (a.size() != b.size())
        return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // Averaged over the three channels: a pixel that differs by 30 in red alone adds 10.
            sum += (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))) / 3.0;
        }
    return sum / (double(a.width()) * a.height());
}

// The cube faces are made as stream images: a manager of their own.
class ExportInBrowser : public vxtest::StreamImageTest {
protected:
    void SetUp() override
    {
        vxtest::StreamImageTest::SetUp();
        if (!QFileInfo::exists(VX_BIN_DIR "/VexoraViewer/vexoViewer.js")) {
            GTEST_SKIP() << "the viewer script is not in the program folder";
        }
        std::string error;
        if (!browser.start(error)) {
            // The error is matched by its exact text: a machine without the browser skips the
            // tests, while a browser that is there but does not start fails them.
            if (error == "chromium not found") {
                GTEST_SKIP() << error;
            }
            FAIL() << error;
        }
        ASSERT_TRUE(dir.isValid());
    }

    // Opens the page; a not blank picture that a drag changes, and no page errors.
    void checkPage(const QString& page, const std::string& keepName)
    {
        ASSERT_TRUE(QFileInfo::exists(page)) << page.toStdString();
        ASSERT_TRUE(browser.load(QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded)));
        // The guard before .node covers the time until the viewer exists. settle() calls ready()
        // without such a guard, so this wait has to come first.
        ASSERT_TRUE(browser.waitUntil(QStringLiteral("%1 && %1.node").arg(kViewer), "the viewer's first scene"));
        ASSERT_TRUE(settle());
        const QImage first = browser.screenshot();
        first.save(QString::fromStdString(vxtest::testOutputDir() + "/" + keepName + ".png"));
        EXPECT_GT(lumaSpread(first), 15) << "a blank page";
        browser.drag(700, 320, 450, 300, 10);
        ASSERT_TRUE(settle());
        const QImage dragged = browser.screenshot();
        dragged.save(QString::fromStdString(vxtest::testOutputDir() + "/" + keepName + "_dragged.png"));
        EXPECT_GT(meanDifference(first, dragged), 8) << "the drag did not move the picture";
        // Gives errors raised late, after the drag, 50 ms to arrive before the list of problems is
        // read.
        browser.evaluate(QStringLiteral("new Promise(function(r){ setTimeout(r, 50); })"));
        EXPECT_TRUE(browser.problems().isEmpty()) << browser.problems().join('\n').toStdString();
    }

    // The picture in view complete and on the screen.
    testing::AssertionResult settle()
    {
        testing::AssertionResult ready =
            browser.waitUntil(QStringLiteral("%1.ready()").arg(kViewer), "the viewer's complete picture");
        // A complete picture still has to be painted, so frames pass before the caller takes its
        // screenshot; the result of the wait is handed back for the caller to assert.
        browser.nextFrames();
        return ready;
    }

    // GoogleTest builds a new fixture for each test, so neither the browser nor the folder is
    // shared. The screenshots go to the test output folder instead and outlive both.
    vxtest::HeadlessBrowser browser;
    QTemporaryDir dir;
};

TEST_F(ExportInBrowser, TheTwoStepsOfARealPanorama)
{
    VX_REQUIRE_DATA("equirect/examplepano.jpg");
    vxtest::RecordingHost host;
    // The configuration and the program folder are global, so both are put back as soon as the
    // export is on disk; the check of the page does not need them.
    const cbl::_CONFIG savedConfig = cbl::globalConfig;
    const std::wstring savedExe = ExeDir;
    ExeDir = QString::fromUtf8(VX_BIN_DIR).toStdWString();
    cbl::globalConfig.setDefaults(); // the page size of a first run
    cbl::globalConfig.tempPath = (dir.path() + "/").toStdWString();

    const std::unique_ptr<cbl::PanoImage> pano = vxtest::examplePanoImage();
    ASSERT_TRUE(pano);
    cbl::PanoImage& image = *pano;
    ASSERT_EQ(image.width, 4096);
    cbl::PanoramaProject project(L"/data/examplepano.vxp", 1, 2);
    auto* doc = static_cast<cbl::PanoramaMultiRow*>(project.document);
    doc->section = {0.0, 360.0, -90.0, 90.0};

    const QString page = dir.filePath("examplepano.html");
    ASSERT_EQ(QString::fromWCharArray(
                  PanoExport::exportAppletShowDialog(doc, 4096, 2048, true, page.toStdWString())),
              page);
    // EXPECT, not ASSERT: a failed save must still reach the two lines that restore the globals.
    EXPECT_EQ(PanoExport::exportAppletSaveImage(doc, &image, 0, true), 0);
    ExeDir = savedExe;
    cbl::globalConfig = savedConfig;
    EXPECT_TRUE(host.callsOf(9).empty());
    checkPage(page, "bridge_examplepano");
}

TEST_F(ExportInBrowser, TheCommandLinesInteractiveOutputOfTheWeir)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    QProcess program;
    program.setWorkingDirectory(dir.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    vxtest::closeSplashAtOnce(env);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    const QString weir = QString::fromStdString(vxtest::dataDir() + "/real/weir/");
    program.start(VX_BIN_DIR "/vexora", {"-pA", "-pR", "-oi", dir.filePath("weir.html"), "-o", dir.filePath("weir.jpg"),
                                         "-x", weir + "weir_1.jpg", weir + "weir_2.jpg", weir + "weir_3.jpg"});
    // Also false when the program could not be started at all, so the exit code below belongs to a
    // run that ended.
    ASSERT_TRUE(program.waitForFinished(120000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("weir_tiles")).isDir());
    // The export's thumbnail shows the colours of the JPEG made from the same render.
    const QImage thumb = QImage(dir.filePath("weir_tiles/weir_thumb.jpg")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(thumb.isNull());
    // Brought to the thumbnail's size because meanDifference answers 255 for unequal sizes. A
    // missing weir.jpg stays a null image here and fails the comparison the same way.
    const QImage jpeg = QImage(dir.filePath("weir.jpg"))
                            .scaled(thumb.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    EXPECT_LT(meanDifference(thumb, jpeg), 8);
    checkPage(dir.filePath("weir.html"), "bridge_weir");
}

} // namespace
