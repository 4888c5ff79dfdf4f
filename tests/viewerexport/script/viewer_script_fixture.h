#pragma once
// The browser tests' fixture: one headless browser, one local web server and the exports of
// all tests of the program; colour and picture measures for the screenshots.
#include "script_export.h"

#include "tests/support/headless_browser.h"
#include "tests/support/local_http_server.h"
#include "tests/support/six_colour_sphere.h"
#include "tests/support/test_data.h"
#include "tests/support/test_output.h"
#include "engine/imaging/stream/disk_stream_img_manager.h"
#include "engine/imaging/stream/stream_image.h"
#include "viewerexport/export_applet.h"
#include "viewerexport/viewer_settings.h"
#include "tests/support/program_environment.h"

#include <gtest/gtest.h>

#include <QJsonValue>
#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>
#include <cstdio>
#include <memory>

namespace vxtest {

using cbl::Settings;
using cbl::VXRenderer::DiskStreamImgManager;
using cbl::VXRenderer::StreamImage;

inline const char* const kViewer = "vexoViewer.get('vexoViewerID')";

struct Rgb {
    int r, g, b;
};

// The mean colour of the 5 x 5 pixels around (x, y).
inline Rgb colourAt(const QImage& img, int x, int y)
{
    int r = 0, g = 0, b = 0, n = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QRgb p = img.pixel(std::clamp(x + dx, 0, img.width() - 1), std::clamp(y + dy, 0, img.height() - 1));
            r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
        }
    return {r / n, g / n, b / n};
}

inline int distance(const Rgb& a, const Rgb& b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

inline Rgb sphereRgb(const SphereColour& c) { return {c.r, c.g, c.b}; }

inline std::string show(const Rgb& c)
{
    char text[40];
    std::snprintf(text, sizeof text, "(%d, %d, %d)", c.r, c.g, c.b);
    return text;
}

inline double lumaStdDev(const QImage& img)
{
    double sum = 0, sq = 0;
    const int n = img.width() * img.height();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            const double l = 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
            sum += l, sq += l * l;
        }
    const double mean = sum / n;
    return std::sqrt(std::max(0.0, sq / n - mean * mean));
}

inline double meanAbsDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))) / 3.0;
        }
    return sum / (a.width() * a.height());
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One browser, one web server and the exports for all tests of the program.
class ViewerScript : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        root_ = new QTemporaryDir;
        swap_ = new QTemporaryDir;
        DiskStreamImgManager::setMemorySizeOverride(1ull << 30);
        DiskStreamImgManager::initialize((swap_->path() + QLatin1Char('/')).toStdWString());
        browser_ = new HeadlessBrowser;
        std::string error;
        if (!browser_->start(error)) {
            skipReason_ = error;
            delete browser_;
            browser_ = nullptr;
            return;
        }
        server_ = new LocalHttpServer;
        if (!server_->start(root_->path()))
            skipReason_ = "no local port for the web server";
    }
    static void TearDownTestSuite()
    {
        delete browser_;
        delete server_;
        browser_ = nullptr;
        server_ = nullptr;
        DiskStreamImgManager::initialize(L"");
        DiskStreamImgManager::setMemorySizeOverride(0);
        delete swap_;
        delete root_;
    }
    void SetUp() override
    {
        // Only a machine without the browser skips; a browser that does not come up fails.
        if (skipReason_ == "chromium not found") {
            GTEST_SKIP() << skipReason_;
        }
        ASSERT_TRUE(skipReason_.empty()) << skipReason_;
        savedSettings_ = Settings::aconfig;
        savedFov_ = Settings::fovconfig;
        browser_->clearProblems();
    }
    void TearDown() override
    {
        if (!browser_)
            return;
        // Whatever the page still logs after the last check counts too.
        browser_->evaluate(QStringLiteral("new Promise(function(r){ setTimeout(r, 50); })"));
        EXPECT_TRUE(browser_->problems().isEmpty()) << browser_->problems().join('\n').toStdString();
        Settings::aconfig = savedSettings_;
        Settings::fovconfig = savedFov_;
    }

    static QString folder(const QString& name) { return root_->path() + QLatin1Char('/') + name; }
    // The weir's export in folder("weir"), or the case skipped without its photographs. A skip or
    // failure inside a helper ends only the helper: callers return when it did.
    static void needWeir();
    static void needRow(); // the same for the synthetic row in folder("row")
    static void needWeirAndRow();

    // A second browser with neither WebGL nor any other 3-D interface: the image-only viewer.
    static testing::AssertionResult startWithoutWebGL(HeadlessBrowser& browser)
    {
        std::string error;
        if (browser.start(error, {"--disable-webgl", "--disable-3d-apis"}))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << error;
    }

    // The page of an export in the named folder, from disk or from the web server.
    static QString pageUrl(const QString& dir, const QString& page, bool http)
    {
        if (http)
            return server_->url(encodedPath(dir + QLatin1Char('/') + page));
        return QUrl::fromLocalFile(folder(dir) + QLatin1Char('/') + page).toString(QUrl::FullyEncoded);
    }

    // Opens the page and waits until the viewer shows its scene with every tile it asked for.
    static bool open(const QString& url)
    {
        const testing::AssertionResult loaded = browser_->load(url);
        if (!loaded) {
            ADD_FAILURE() << loaded.message();
            return false;
        }
        const testing::AssertionResult shown =
            browser_->waitUntil(QStringLiteral("%1 && %1.node").arg(kViewer), "the viewer's first scene of " + url.toStdString());
        if (!shown) {
            ADD_FAILURE() << shown.message();
            return false;
        }
        return settle();
    }

    // Waits until the picture in view is complete, then for it to reach the screen.
    static bool settle()
    {
        const testing::AssertionResult ready =
            browser_->waitUntil(QStringLiteral("%1.ready()").arg(kViewer), "the viewer's complete picture");
        if (!ready) {
            ADD_FAILURE() << ready.message();
        }
        browser_->nextFrames();
        return bool(ready);
    }

    static QJsonValue eval(const QString& js)
    {
        QString error;
        const QJsonValue v = browser_->evaluate(js, &error);
        EXPECT_TRUE(error.isEmpty()) << js.toStdString() << ": " << error.toStdString();
        return v;
    }

    // The centre of a shown element, or an empty object when it is hidden or out of view.
    static QJsonObject centreOf(const QString& id)
    {
        return eval(QStringLiteral("(function(){ var e = %1.get('%2'); if (!e || !e.dom || e.dom.style.display == 'none' ||"
                                   " getComputedStyle(e.dom).display == 'none') return {}; var r = e.dom.getBoundingClientRect();"
                                   " if (r.width < 2 || r.height < 2) return {}; return {x: r.left + r.width / 2,"
                                   " y: r.top + r.height / 2}; })()")
                        .arg(kViewer, id))
            .toObject();
    }

    static void setView(double pan, double tilt, double hfov)
    {
        eval(QStringLiteral("%1.setView(%2, %3, %4)").arg(kViewer).arg(pan).arg(tilt).arg(hfov));
        settle();
    }

    static double viewValue(const char* key)
    {
        return eval(QStringLiteral("%1.getView().%2").arg(kViewer, QLatin1String(key))).toDouble();
    }

    static void keep(const QImage& image, const std::string& name)
    {
        image.save(QString::fromStdString(testOutputDir() + "/" + name));
    }

    cbl::_ViewerSettings savedSettings_;
    cbl::_FovSettings savedFov_;

    inline static HeadlessBrowser* browser_ = nullptr;
    inline static LocalHttpServer* server_ = nullptr;
    inline static QTemporaryDir* root_ = nullptr;
    inline static QTemporaryDir* swap_ = nullptr;
    inline static std::string skipReason_;
};


// The six-colour sphere as a cube export in the named folder (made once).
inline void sphereExport(const QString& dir, const std::wstring& base = L"sphere")
{
    if (QFile::exists(dir + QLatin1Char('/') + QString::fromStdWString(base) + QStringLiteral(".html")))
        return;
    plainSettings(0, 0, 60);
    ASSERT_TRUE(writeSphereExport(dir, base, 1024, 512));
}

// An unnatural background, so that any of it showing is found in a screenshot.
inline const Rgb kBackground{255, 0, 255};

// Photographs stitched and exported by the program's command line as <dir>/<base>.html, once,
// with the background made magenta; false (with the reason) when it could not be made.
inline bool stitchedExport(const QString& dir, const QString& base, const QStringList& photos, std::string& why)
{
    if (QFileInfo::exists(dir + "/" + base + ".html"))
        return true;
    QDir().mkpath(dir + "/home");
    QProcess program;
    program.setWorkingDirectory(dir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    vxtest::closeSplashAtOnce(env);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", dir + "/home"); // the program's own settings, not the user's
    env.insert("XDG_CONFIG_HOME", dir + "/home/.config");
    program.setProcessEnvironment(env);
    program.start(VX_BIN_DIR "/vexora", QStringList{"-pA", "-pR", "-oi", dir + "/" + base + ".html", "-x"} + photos);
    if (!program.waitForFinished(300000) || program.exitCode() != 0) {
        why = "the command line failed: " + program.readAllStandardError().toStdString();
        return false;
    }
    QByteArray controls = readFile(dir + "/" + base + "_controls.js");
    if (!controls.contains("\"settings\": {")) {
        why = "no settings in the controls file";
        return false;
    }
    controls.replace("\"settings\": {", "\"settings\": {\n        \"backgroundcolor\": \"#ff00ff\",");
    QFile f(dir + "/" + base + "_controls.js");
    if (!f.open(QIODevice::WriteOnly) || f.write(controls) != controls.size()) {
        why = "cannot rewrite the controls file";
        return false;
    }
    return true;
}

// The weir's three photographs, one row turning right: a partial panorama.
inline bool weirExport(const QString& dir, std::string& why)
{
    const QString weir = QString::fromStdString(dataDir() + "/real/weir/");
    return stitchedExport(dir, "weir", {weir + "weir_1.jpg", weir + "weir_2.jpg", weir + "weir_3.jpg"}, why);
}

// The nine views of the synthetic row: all round, but only 60-odd degrees high.
inline bool rowExport(const QString& dir, std::string& why)
{
    const QString row = QString::fromStdString(dataDir() + "/synthetic/row/");
    QStringList photos;
    for (int i = 0; i < 9; ++i)
        photos << row + QStringLiteral("view%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
    return stitchedExport(dir, "row", photos, why);
}

// Pixels of the screenshot's border rows and columns near the background colour, and those of
// pure white (the preview's colour outside the panorama).
struct Border {
    int background = 0, white = 0, total = 0;
};

inline Border borderOf(const QImage& shot)
{
    Border b;
    const auto look = [&](int x, int y) {
        const QRgb p = shot.pixel(x, y);
        const Rgb c{qRed(p), qGreen(p), qBlue(p)};
        b.background += distance(c, kBackground) <= 60;
        b.white += std::min({c.r, c.g, c.b}) >= 252;
        ++b.total;
    };
    for (int x = 0; x < shot.width(); ++x)
        look(x, 0), look(x, shot.height() - 1);
    for (int y = 1; y + 1 < shot.height(); ++y)
        look(0, y), look(shot.width() - 1, y);
    return b;
}

inline void ViewerScript::needRow()
{
    VX_REQUIRE_DATA("synthetic/row/view08.jpg");
    std::string why;
    ASSERT_TRUE(rowExport(folder("row"), why)) << why;
}

inline void ViewerScript::needWeir()
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    std::string why;
    ASSERT_TRUE(weirExport(folder("weir"), why)) << why;
}

inline void ViewerScript::needWeirAndRow()
{
    needWeir();
    if (IsSkipped() || HasFatalFailure())
        return;
    needRow();
}

inline void resizeTo(HeadlessBrowser& b, int w, int h)
{
    b.command(QStringLiteral("Emulation.setDeviceMetricsOverride"),
              {{"width", w}, {"height", h}, {"deviceScaleFactor", 1}, {"mobile", false}});
}

} // namespace vxtest
