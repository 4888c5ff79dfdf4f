// The viewer's picture and controls as a browser user meets them: a tile that is missing or
// fails once leaves no hole, a server down at load heals at the next move, a coarser level
// stands in for a tile and a preview both gone, the image-only drawing after a drag is the WebGL one, the little
// planet is the stereographic projection of the panorama, the zoom stops at twice the
// panorama's pixels, a window turned and turned back gives its view back, and the keys, the
// toolbar's buttons and a page without its parameter file behave.
#include "viewer_script_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace {

using namespace vxtest;

constexpr double kPi = 3.14159265358979323846;

// The cube's faces as the viewer lays them out (left, front, right, back, up, down): origin
// and the directions of a face's columns and rows.
struct Face {
    const char* key;
    double o[3], u[3], v[3];
};
const Face kFaces[6] = {
    {"left", {-0.5, 0.5, -0.5}, {0, 0, 1}, {0, -1, 0}},  {"front", {-0.5, 0.5, 0.5}, {1, 0, 0}, {0, -1, 0}},
    {"right", {0.5, 0.5, 0.5}, {0, 0, -1}, {0, -1, 0}},  {"back", {0.5, 0.5, -0.5}, {-1, 0, 0}, {0, -1, 0}},
    {"up", {-0.5, 0.5, -0.5}, {1, 0, 0}, {0, 0, 1}},     {"down", {-0.5, -0.5, 0.5}, {1, 0, 0}, {0, 0, -1}},
};

QJsonObject parameterNode(const QString& file)
{
    const QByteArray text = readFile(file);
    const int a = text.indexOf('{'), b = text.lastIndexOf('}');
    return QJsonDocument::fromJson(text.mid(a, b - a + 1)).object().value("vexoraViewer").toObject().value("node").toObject();
}

// A written tile of the finest level near the horizon: its file (relative to the export's
// folder) and the view (pan, tilt downward) at its centre.
struct TileAt {
    QString file;
    double pan = 0, tilt = 0;
};

TileAt horizonTile(const QString& paramsFile)
{
    const QJsonObject level = parameterNode(paramsFile).value("image").toObject().value("bitmap").toArray().at(0).toObject();
    const double n = level.value("width").toDouble(), ts = level.value("tilesize").toDouble();
    const int count = int(std::ceil(n / ts));
    TileAt best;
    double bestTilt = 1e9;
    for (const Face& f : kFaces) {
        const QJsonObject face = level.value(f.key).toObject();
        if (!face.contains("src"))
            continue;
        const QJsonArray rows = face.value("tiles").toArray();
        for (int r = 0; r < count; ++r)
            for (int c = 0; c < count; ++c) {
                if (face.contains("tiles") && rows.at(r).toString().mid(c, 1) != QLatin1String("1"))
                    continue;
                const double u = std::min(n, (c + 0.5) * ts) / n, v = std::min(n, (r + 0.5) * ts) / n;
                double p[3];
                for (int k = 0; k < 3; ++k)
                    p[k] = f.o[k] + u * f.u[k] + v * f.v[k];
                const double len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
                const double tilt = -std::asin(p[1] / len) * 180 / kPi;
                if (std::abs(tilt) >= std::abs(bestTilt) - 1e-9)
                    continue;
                bestTilt = tilt;
                QString src = face.value("src").toString();
                const QRegularExpression re(QStringLiteral("_%(0*)y_%(0*)x"));
                QRegularExpressionMatch m, last;
                for (auto it = re.globalMatch(src); it.hasNext();)
                    last = it.next();
                const QString row = QString::number(r + 1).rightJustified(last.captured(1).size() + 1, '0');
                const QString col = QString::number(c + 1).rightJustified(last.captured(2).size() + 1, '0');
                best.file = src.replace(last.capturedStart(), last.capturedLength(), "_" + row + "_" + col);
                best.pan = std::atan2(p[0], p[2]) * 180 / kPi;
                best.tilt = tilt;
            }
    }
    return best;
}

bool copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next(), target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        if (!QFile::exists(target) && !QFile::copy(file, target))
            return false;
    }
    return true;
}

int backgroundPixels(const QImage& shot)
{
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y);
            n += distance({qRed(p), qGreen(p), qBlue(p)}, kBackground) <= 60;
        }
    return n;
}

// A browser of its own: without WebGL, or the fixture's.
struct Page {
    HeadlessBrowser& b;

    bool open(const QString& url)
    {
        return b.load(url) && b.waitUntil(QStringLiteral("%1 && %1.node").arg(kViewer), "the first scene") && settle();
    }
    bool settle()
    {
        const bool ready = b.waitUntil(QStringLiteral("%1.ready()").arg(kViewer), "the complete picture");
        b.nextFrames();
        return ready;
    }
    QJsonValue eval(const QString& js) { return b.evaluate(js); }
    double view(const char* key) { return eval(QStringLiteral("%1.getView().%2").arg(kViewer, QLatin1String(key))).toDouble(); }
    void setView(double pan, double tilt, double hfov)
    {
        eval(QStringLiteral("%1.setView(%2, %3, %4)").arg(kViewer).arg(pan).arg(tilt).arg(hfov));
        settle();
    }
    // The picture alone: the toolbar hidden.
    QImage picture()
    {
        eval(QStringLiteral("%1.layer.style.visibility = 'hidden'").arg(kViewer));
        b.nextFrames();
        const QImage shot = b.screenshot();
        eval(QStringLiteral("%1.layer.style.visibility = ''").arg(kViewer));
        return shot;
    }
};

class ViewerScriptView : public ViewerScript {
protected:
    void TearDown() override
    {
        if (browser_)
            resizeTo(*browser_, 1024, 640);
        if (server_)
            server_->clearDelays();
        ViewerScript::TearDown();
    }
};

TEST_F(ViewerScriptView, AMissingOrFailingTileLeavesNoHole)
{
    needWeir();
    if (IsSkipped() || HasFatalFailure())
        return;
    if (IsSkipped() || HasFatalFailure())
        return;
    const TileAt tile = horizonTile(folder("weir") + "/weir.js");
    ASSERT_FALSE(tile.file.isEmpty());
    ASSERT_TRUE(copyFolder(folder("weir"), folder("weirgap")));
    QFile::remove(folder("weirgap") + "/" + tile.file);
    ASSERT_FALSE(QFile::exists(folder("weirgap") + "/" + tile.file));

    HeadlessBrowser plain;
    ASSERT_TRUE(startWithoutWebGL(plain));
    const struct {
        const char* what;
        HeadlessBrowser* browser;
        bool http;
    } runs[] = {{"WebGL over http", browser_, true}, {"image-only over http", &plain, true}, {"image-only from disk", &plain, false}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        Page page{*run.browser};
        // The deepest view centred on the tile: it fills most of the window.
        ASSERT_TRUE(page.open(pageUrl("weir", "weir.html", run.http)));
        page.setView(tile.pan, tile.tilt, 1);
        const QImage reference = page.picture();

        ASSERT_TRUE(page.open(pageUrl("weirgap", "weir.html", run.http)));
        page.setView(tile.pan, tile.tilt, 1);
        const QImage gap = page.picture();
        keep(gap, std::string("viewer_missing_tile_") + (run.browser == browser_ ? "webgl" : run.http ? "css_http" : "css_file") + ".png");
        EXPECT_EQ(backgroundPixels(gap), 0) << "the background shows through";
        // A coarser level stands in: blurrier, but the same picture.
        EXPECT_LT(meanAbsDifference(gap, reference), 12);
        EXPECT_GT(lumaStdDev(gap), 10);

        if (!run.http)
            continue;
        server_->clearRequests();
        server_->failRequests(tile.file, 1);
        ASSERT_TRUE(page.open(pageUrl("weir", "weir.html", true)));
        page.setView(tile.pan, tile.tilt, 1);
        const QImage retried = page.picture();
        EXPECT_EQ(server_->requests().filter(tile.file).size(), 2) << "asked for once more after its failure";
        EXPECT_LT(meanAbsDifference(retried, reference), 1) << "the tile is drawn once it comes";
        server_->clearDelays();
    }
    EXPECT_TRUE(plain.problems().isEmpty()) << plain.problems().join('\n').toStdString();
}

// The whole picture has come: every tile in view and the preview, none failed.
const char* const kWholePicture =
    "(function(){ var v = vexoViewer.get('vexoViewerID'); return v.ready() && v.failedTiles() === 0 &&"
    " !!v.preview && !v.preview.failed; })()";

// The server is down while the page loads, longer than the quick retries last, then heals: the
// user's next move brings every tile and the preview back, no reload.
TEST_F(ViewerScriptView, AnOutageAtLoadHealsAtTheNextMove)
{
    needWeir();
    if (IsSkipped() || HasFatalFailure())
        return;
    HeadlessBrowser plain;
    ASSERT_TRUE(startWithoutWebGL(plain));
    const struct {
        const char* what;
        HeadlessBrowser* browser;
    } runs[] = {{"WebGL", browser_}, {"image-only", &plain}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        Page page{*run.browser};
        server_->failRequests(QStringLiteral("weir_tiles/"), 1 << 30);
        // Ready once the quick retries are over: the tiles and the preview have failed.
        ASSERT_TRUE(page.open(pageUrl("weir", "weir.html", true)));
        EXPECT_GT(page.eval(QStringLiteral("%1.failedTiles()").arg(kViewer)).toInt(), 0);
        EXPECT_TRUE(page.eval(QStringLiteral("%1.preview.failed").arg(kViewer)).toBool());
        server_->clearDelays();
        run.browser->drag(512, 320, 560, 330);
        ASSERT_TRUE(run.browser->waitUntil(QLatin1String(kWholePicture), "every tile and the preview after the outage"));
        run.browser->nextFrames();
        const double pan = page.view("pan"), tilt = page.view("tilt"), hfov = page.view("hfov");
        const QImage healed = page.picture();
        keep(healed, std::string("viewer_healed_") + (run.browser == browser_ ? "webgl" : "css") + ".png");
        ASSERT_TRUE(page.open(pageUrl("weir", "weir.html", true)));
        page.setView(pan, tilt, hfov);
        EXPECT_LT(meanAbsDifference(healed, page.picture()), 1) << "the healed page shows what a fresh one shows";
    }
    EXPECT_TRUE(plain.problems().isEmpty()) << plain.problems().join('\n').toStdString();
}

// A tile and the preview deleted: the tile's coarser levels are asked for and stand in, so no
// background shows where the tile was.
TEST_F(ViewerScriptView, ATileAndThePreviewGoneShowACoarserLevel)
{
    needWeirAndRow();
    if (IsSkipped() || HasFatalFailure())
        return;
    HeadlessBrowser plain;
    ASSERT_TRUE(startWithoutWebGL(plain));
    for (const char* name : {"weir", "row"}) {
        SCOPED_TRACE(name);
        const QString params = folder(name) + "/" + name + ".js", bare = QStringLiteral("%1bare").arg(QLatin1String(name));
        const TileAt tile = horizonTile(params);
        const QString preview = parameterNode(params).value("image").toObject().value("preview").toObject().value("src").toString();
        ASSERT_FALSE(tile.file.isEmpty());
        ASSERT_FALSE(preview.isEmpty());
        ASSERT_TRUE(copyFolder(folder(name), folder(bare)));
        ASSERT_TRUE(QFile::remove(folder(bare) + "/" + tile.file));
        ASSERT_TRUE(QFile::remove(folder(bare) + "/" + preview));
        const struct {
            const char* what;
            HeadlessBrowser* browser;
            bool http;
        } runs[] = {{"WebGL over http", browser_, true}, {"image-only from disk", &plain, false}};
        for (const auto& run : runs) {
            SCOPED_TRACE(run.what);
            Page page{*run.browser};
            const QString html = QLatin1String(name) + ".html";
            ASSERT_TRUE(page.open(pageUrl(name, html, run.http)));
            page.setView(tile.pan, tile.tilt, 1);
            const QImage reference = page.picture();
            ASSERT_TRUE(page.open(pageUrl(bare, html, run.http)));
            page.setView(tile.pan, tile.tilt, 1);
            const QImage gap = page.picture();
            keep(gap, std::string("viewer_no_preview_") + name + (run.http ? "_webgl" : "_css") + ".png");
            EXPECT_EQ(backgroundPixels(gap), 0) << "the background shows where the tile is missing";
            EXPECT_LT(meanAbsDifference(gap, reference), 12) << "a coarser level stands in";
            EXPECT_GT(lumaStdDev(gap), 5);
        }
    }
    EXPECT_TRUE(plain.problems().isEmpty()) << plain.problems().join('\n').toStdString();
}

// The image-only drawing keeps each face's tiles in a canvas of its own and draws anew only
// what a move brings into view: after drags along the weir, deep in and at its widest, the page
// from disk shows what the WebGL page shows of the same view, and nowhere the background.
TEST_F(ViewerScriptView, AfterADragTheImageOnlyPictureIsWebGLs)
{
    needWeir();
    if (IsSkipped() || HasFatalFailure())
        return;
    if (IsSkipped() || HasFatalFailure())
        return;
    Page page{*browser_};
    for (const double hfov : {1.0, 200.0}) { // held to the deepest and the widest zoom
        SCOPED_TRACE(hfov < 100 ? "deepest" : "widest");
        ASSERT_TRUE(page.open(pageUrl("weir", "weir.html", false)));
        ASSERT_FALSE(page.eval(QStringLiteral("%1.webglAvailable").arg(kViewer)).toBool());
        page.setView(-1000, -90, hfov); // the top left corner
        // Right along the picture and down: each drag a press, ten moves and a release.
        for (int i = 0; i < 3; ++i) {
            browser_->drag(900, 500, 150, 400, 10);
            ASSERT_TRUE(page.settle());
        }
        const double pan = page.view("pan"), tilt = page.view("tilt"), shown = page.view("hfov");
        EXPECT_GT(pan, 2 * shown) << "the drags moved the view by more than its width";
        const QImage css = page.picture();
        keep(css, hfov < 100 ? "viewer_dragged_deep_css.png" : "viewer_dragged_wide_css.png");

        ASSERT_TRUE(page.open(pageUrl("weir", "weir.html", true)));
        page.setView(pan, tilt, shown);
        const QImage gl = page.picture();
        EXPECT_EQ(backgroundPixels(css), 0) << "the background shows through";
        // Found 0.3 at both zooms; a face drawn from a canvas scaled down to fit showed 2.8.
        EXPECT_LT(meanAbsDifference(css, gl), 1.5) << "the same picture as WebGL draws";
    }
}

// Views centred on, or a fifth of a degree beside, a vertical edge of the cube at the horizon:
// a face there ends right at the eye's plane.
TEST_F(ViewerScriptView, AtACubeEdgeTheImageOnlyPictureIsWebGLs)
{
    sphereExport(folder("sphere"));
    struct View {
        double pan, tilt, hfov;
    };
    std::vector<View> views;
    for (const double edge : {45.0, 135.0, 225.0, 315.0})
        for (const double beside : {-0.2, 0.0, 0.2})
            for (const double tilt : {0.0, 5.0})
                for (const double hfov : {40.0, 90.0})
                    views.push_back({edge + beside, tilt, hfov});
    Page page{*browser_};
    std::vector<QImage> css;
    ASSERT_TRUE(page.open(pageUrl("sphere", "sphere.html", false)));
    ASSERT_FALSE(page.eval(QStringLiteral("%1.webglAvailable").arg(kViewer)).toBool());
    // Magenta behind the faces, so that any of it showing is found.
    page.eval(QStringLiteral("%1.root.style.background = '#ff00ff'").arg(kViewer));
    for (const View& v : views) {
        page.setView(v.pan - 3, v.tilt, v.hfov); // come from beside, as a drag does
        page.setView(v.pan, v.tilt, v.hfov);
        css.push_back(page.picture());
    }
    ASSERT_TRUE(page.open(pageUrl("sphere", "sphere.html", true)));
    for (size_t i = 0; i < views.size(); ++i) {
        const View& v = views[i];
        SCOPED_TRACE(QStringLiteral("pan %1 tilt %2 hfov %3").arg(v.pan).arg(v.tilt).arg(v.hfov).toStdString());
        page.setView(v.pan, v.tilt, v.hfov);
        const QImage gl = page.picture();
        if (v.pan == 45 && v.tilt == 0 && v.hfov == 90) {
            keep(css[i], "viewer_cube_edge_css.png");
            keep(gl, "viewer_cube_edge_webgl.png");
        }
        EXPECT_EQ(backgroundPixels(css[i]), 0) << "the background shows through";
        // The bound of the dragged views above.
        EXPECT_LT(meanAbsDifference(css[i], gl), 1.5) << "the same picture as WebGL draws";
    }
}

// A smooth pattern over the whole sphere, with rings of latitude up to the poles.
QRgb patternAt(double panRad, double elevRad)
{
    const int r = int(127 + 110 * std::sin(6 * panRad));
    const int g = int(127 + 110 * std::sin(9 * elevRad));
    const int b = int(127 + 110 * std::cos(4 * panRad + 3 * elevRad));
    return qRgb(r, g, b);
}

TEST_F(ViewerScriptView, LittlePlanetIsTheStereographicProjectionSkyIncluded)
{
    QImage pano(2048, 1024, QImage::Format_RGB32);
    for (int y = 0; y < pano.height(); ++y)
        for (int x = 0; x < pano.width(); ++x)
            pano.setPixel(x, y, patternAt((x + 0.5) / pano.width() * 2 * kPi, kPi / 2 - (y + 0.5) / pano.height() * kPi));
    plainSettings(0, 0, 90);
    auto image = streamImageOf(pano);
    ScriptExport e;
    e.folder = folder("stereo");
    e.base = L"stereo";
    e.image = image.get();
    e.width = pano.width();
    e.height = pano.height();
    ASSERT_TRUE(e.write());
    Page page{*browser_};
    ASSERT_TRUE(page.open(pageUrl("stereo", e.page(), true)));
    ASSERT_TRUE(page.eval(QStringLiteral("%1.webglAvailable").arg(kViewer)).toBool());
    page.eval(QStringLiteral("%1.setFisheyeDistortion(1)").arg(kViewer));
    page.setView(0, 90, 150);
    ASSERT_NEAR(page.view("hfov"), 150, 1e-6);
    const QImage shot = page.picture();

    // The same camera: a pixel at (sx, sy) from the centre looks along the ray whose
    // stereographic image it is, K the rectilinear scale at the field of view.
    const int W = shot.width(), H = shot.height();
    const double K = (W / 2.0) / std::tan(150 * kPi / 360);
    QImage want(W, H, QImage::Format_RGB32);
    double all = 0, sky = 0;
    int skyCount = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double X = (x + 0.5 - W / 2.0) / K, Y = (H / 2.0 - y - 0.5) / K, q = X * X + Y * Y;
            const double z = (-q + std::sqrt(1.0)) / (q + 1), k = z + 1;
            // Looking straight down: right is x, up on the screen is the world's z, forward is -y.
            const double d[3] = {X * k, -z, Y * k};
            const double pan = std::atan2(d[0], d[2]), elev = std::asin(std::clamp(d[1], -1.0, 1.0));
            const QRgb c = patternAt(pan < 0 ? pan + 2 * kPi : pan, elev), s = shot.pixel(x, y);
            want.setPixel(x, y, c);
            const double diff = (std::abs(qRed(c) - qRed(s)) + std::abs(qGreen(c) - qGreen(s)) + std::abs(qBlue(c) - qBlue(s))) / 3.0;
            all += diff;
            if (elev > kPi / 4)
                sky += diff, ++skyCount;
        }
    keep(shot, "viewer_little_planet.png");
    keep(want, "viewer_little_planet_stereographic.png");
    ASSERT_GT(skyCount, W * H / 10) << "the view shows the sky above 45 degrees";
    EXPECT_LT(all / (W * H), 4.0) << "mean difference over the window";
    EXPECT_LT(sky / skyCount, 4.0) << "mean difference in the sky above 45 degrees";
}

TEST_F(ViewerScriptView, ZoomStopsAtTwiceThePanoramasPixelsUnlessTheExportSetsALimit)
{
    needWeir();
    if (IsSkipped() || HasFatalFailure())
        return;
    if (IsSkipped() || HasFatalFailure())
        return;
    for (bool http : {true, false}) {
        SCOPED_TRACE(http ? "over http" : "from disk");
        Page page{*browser_};
        ASSERT_TRUE(page.open(pageUrl("weir", "weir.html", http)));
        page.setView(25, 0, 0.01);
        // Screen pixels per panorama pixel at the view's centre: a face's centre pixel spans
        // 2 / width radians.
        const double faceWidth = parameterNode(folder("weir") + "/weir.js")
                                     .value("image").toObject().value("bitmap").toArray().at(0).toObject().value("width").toDouble();
        const double F = 512 / std::tan(page.view("hfov") * kPi / 360);
        EXPECT_NEAR(F * 2 / faceWidth, 2.0, 0.01);
    }
    // A limit set in the export holds, deeper or not.
    for (double limit : {30.0, 1.0}) {
        plainSettings(0, 0, 60);
        Settings::fovconfig.HFovMin = limit;
        auto image = sphereImage(1024, 512);
        ScriptExport e;
        e.folder = folder("limit");
        e.base = limit > 2 ? L"wide" : L"deep";
        e.image = image.get();
        e.width = 1024;
        e.height = 512;
        ASSERT_TRUE(e.write());
        Page page{*browser_};
        ASSERT_TRUE(page.open(pageUrl("limit", e.page(), true)));
        page.setView(0, 0, 0.01);
        EXPECT_NEAR(page.view("hfov"), limit, 1e-9);
    }
}

TEST_F(ViewerScriptView, AWindowTurnedAndTurnedBackGivesItsViewBack)
{
    needWeir();
    if (IsSkipped() || HasFatalFailure())
        return;
    if (IsSkipped() || HasFatalFailure())
        return;
    Page page{*browser_};
    ASSERT_TRUE(page.open(pageUrl("weir", "weir.html", true)));
    const double start = page.view("hfov");
    page.setView(page.view("pan"), page.view("tilt"), 0.01);
    const double deepest = page.view("hfov");
    page.setView(page.view("pan"), page.view("tilt"), start);
    const auto turnTo = [&](int w, int h) {
        resizeTo(*browser_, w, h);
        ASSERT_TRUE(browser_->waitUntil(QStringLiteral("%1.root.clientWidth == %2").arg(kViewer).arg(w), "the new window width"));
        page.settle();
    };
    turnTo(600, 900);
    const double upright = page.view("hfov");
    EXPECT_LT(upright, start - 1) << "the upright window is filled by a narrower view";
    turnTo(1024, 640);
    EXPECT_NEAR(page.view("hfov"), start, 1e-3) << "turned back, the view widens again";
    // A zoom in between is the user's: it stays, as deep as the wider window allows.
    turnTo(600, 900);
    page.setView(page.view("pan"), page.view("tilt"), upright * 0.8);
    const double zoomed = page.view("hfov");
    turnTo(1024, 640);
    EXPECT_NEAR(page.view("hfov"), std::max(zoomed, deepest), 1e-3);
}

TEST_F(ViewerScriptView, KeysTurnZoomAndGoHome)
{
    sphereExport(folder("sphere"));
    Page page{*browser_};
    ASSERT_TRUE(page.open(pageUrl("sphere", "sphere.html", true)));
    const struct {
        const char *key, *code;
        int keyCode;
        const char* what; // the view value that moves
        int sign;
    } keys[] = {
        {"ArrowRight", "ArrowRight", 39, "pan", 1}, {"ArrowLeft", "ArrowLeft", 37, "pan", -1},
        {"ArrowUp", "ArrowUp", 38, "tilt", -1},     {"ArrowDown", "ArrowDown", 40, "tilt", 1},
        {"+", "Equal", 187, "hfov", -1},            {"+", "NumpadAdd", 107, "hfov", -1},
        {"PageUp", "PageUp", 33, "hfov", -1},       {"-", "Minus", 189, "hfov", 1},
        {"-", "NumpadSubtract", 109, "hfov", 1},    {"PageDown", "PageDown", 34, "hfov", 1},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(std::string(k.key) + " " + k.code);
        page.setView(10, 0, 60);
        const double before = page.view(k.what);
        browser_->key(k.key, k.code, k.keyCode);
        ASSERT_TRUE(browser_->waitUntil(QStringLiteral("!%1.motion").arg(kViewer), "the key's step"));
        double moved = page.view(k.what) - before;
        if (std::string(k.what) == "pan")
            moved = std::fmod(moved + 540, 360) - 180;
        EXPECT_GT(k.sign * moved, 0.5);
    }
    page.setView(100, 30, 40);
    browser_->key("Home", "Home", 36);
    ASSERT_TRUE(browser_->waitUntil(QStringLiteral("!%1.anim").arg(kViewer), "the flight home"));
    EXPECT_NEAR(page.view("pan"), 0, 1e-6);
    EXPECT_NEAR(page.view("tilt"), 0, 1e-6);
    EXPECT_NEAR(page.view("hfov"), 60, 1e-6);
    // Escape closes the context menu.
    page.eval(QStringLiteral("%1.contextMenu.show(100, 100)").arg(kViewer));
    ASSERT_TRUE(page.eval(QStringLiteral("%1.contextMenu.shown()").arg(kViewer)).toBool());
    browser_->key("Escape", "Escape", 27);
    EXPECT_FALSE(page.eval(QStringLiteral("%1.contextMenu.shown()").arg(kViewer)).toBool());
}

TEST_F(ViewerScriptView, ToolbarButtonsAreButtonsTabReachesWithLabelsThatFollowTheirState)
{
    needWeir();
    if (IsSkipped() || HasFatalFailure())
        return;
    if (IsSkipped() || HasFatalFailure())
        return;
    Page page{*browser_};
    ASSERT_TRUE(page.open(pageUrl("weir", "weir.html", true)));
    const QJsonArray buttons =
        page.eval(QStringLiteral("%1.get('toolbar').buttons.map(function(b){ return [b.dom.tagName, b.dom.getAttribute('aria-label') || '']; })")
                      .arg(kViewer))
            .toArray();
    ASSERT_GE(buttons.size(), 4);
    for (const QJsonValue& b : buttons) {
        EXPECT_EQ(b.toArray().at(0).toString(), QStringLiteral("BUTTON"));
        EXPECT_FALSE(b.toArray().at(1).toString().isEmpty()) << "a button without a label";
    }
    // Tab reaches "Turn right"; Enter turns one step.
    const QString focused = QStringLiteral("(document.activeElement && document.activeElement.getAttribute('aria-label'))");
    bool reached = false;
    for (int i = 0; i < 20 && !reached; ++i) {
        browser_->key("Tab", "Tab", 9);
        reached = page.eval(focused).toString() == QLatin1String("Turn right");
    }
    ASSERT_TRUE(reached) << "Tab never reaches the turn-right button";
    page.setView(10, 0, 15);
    const double pan = page.view("pan");
    browser_->key("Enter", "Enter", 13, "\r");
    ASSERT_TRUE(browser_->waitUntil(QStringLiteral("!%1.motion").arg(kViewer), "the button's step"));
    EXPECT_GT(page.view("pan"), pan + 0.5);
    // Auto-play: the label says what a press does; at the weir's end the play stops by itself.
    const QString play = QStringLiteral("%1.get('playbutton').dom.getAttribute('aria-label')").arg(kViewer);
    EXPECT_EQ(page.eval(play).toString(), QStringLiteral("Auto-play"));
    page.setView(45, 0, 15);
    page.eval(QStringLiteral("%1.startAutoPlay()").arg(kViewer));
    EXPECT_EQ(page.eval(play).toString(), QStringLiteral("Pause"));
    ASSERT_TRUE(browser_->waitUntil(QStringLiteral("!%1.isPlaying()").arg(kViewer), "the play's end at the panorama's edge"));
    EXPECT_EQ(page.eval(play).toString(), QStringLiteral("Auto-play"));
    EXPECT_EQ(page.eval(QStringLiteral("%1.get('playbutton').dom.getAttribute('aria-pressed')").arg(kViewer)).toString(),
              QStringLiteral("false"));
}

TEST_F(ViewerScriptView, APageWithoutItsParameterFileSaysSo)
{
    sphereExport(folder("sphere"));
    const QByteArray page = readFile(folder("sphere") + "/sphere.html");
    ASSERT_TRUE(page.contains("\"sphere.js\""));
    QFile broken(folder("sphere") + "/broken.js");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("VexoraViewerParams = { \"vexoraViewer\": { \"node\": ");
    broken.close();
    for (const char* params : {"missing.js", "broken.js"}) {
        SCOPED_TRACE(params);
        const QString name = QStringLiteral("without_%1.html").arg(QLatin1String(params).left(QLatin1String(params).size() - 3));
        QFile f(folder("sphere") + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(page).replace("\"sphere.js\"", QByteArray("\"") + params + "\""));
        f.close();
        for (bool http : {true, false}) {
            ASSERT_TRUE(browser_->load(pageUrl("sphere", name, http)));
            ASSERT_TRUE(browser_->waitUntil(QStringLiteral("document.querySelector('.vexoViewerFailure')"), "the page's message"));
            const QString text = browser_->evaluate(QStringLiteral("document.querySelector('.vexoViewerFailure').textContent")).toString();
            EXPECT_TRUE(text.contains(QLatin1String("parameter file"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QLatin1String(params))) << text.toStdString();
        }
    }
    browser_->clearProblems(); // the page's own report of the failure
}

} // namespace
