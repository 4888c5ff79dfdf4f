// The exported viewer as a browser user meets it: a real partial panorama (the weir, exported by
// the program's command line) and the six-colour sphere ask only for tiles that exist, views stay
// inside the panorama at every zoom and window size, the page works without WebGL, buttons step
// on a click and show their tips, and the little planet widens beyond the normal view's cap.
#include "viewer_script_fixture.h"

#include "tests/support/six_colour_sphere.h"
#include "tests/support/test_data.h"
#include "viewerexport/viewer_settings.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <cmath>
#include <map>
#include <memory>

namespace {

using namespace vxtest;


// Adds to the base fixture what these tests share through browser_: an empty record of failed
// loads at the start of each test and the window back at 1024 by 640 at its end, since some tests
// resize it.
class ViewerScriptUser : public ViewerScript {
protected:
    void SetUp() override
    {
        ViewerScript::SetUp();
        // A skip or a fatal failure inside the base SetUp only returns from that function, so it
        // has to be asked for here before browser_ is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        browser_->clearFailedRequests();
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even when SetUp failed or skipped, so browser_ may be null
        // here. The size is restored before the base class does its own cleaning up.
        if (browser_)
            resizeTo(*browser_, 1024, 640);
        ViewerScript::TearDown();
    }

    // Failed loads other than the browser's own asking for a site icon.
    static QStringList failedLoads()
    {
        QStringList out;
        for (const QString& f : browser_->failedRequests())
            if (!f.endsWith(QLatin1String("/favicon.ico")))
                out << f;
        return out;
    }
};

// Walks two exports, each from disk and over http, through the same views and then reads the
// browser's record of failed loads. A tile named by the page but absent from the export turns up
// there.
TEST_F(ViewerScriptUser, ExportsAskOnlyForTilesThatExist)
{
    VX_REQUIRE_DATA("real/weir/weir_3.jpg");
    std::string why;
    ASSERT_TRUE(weirExport(folder("weir"), why)) << why;
    sphereExport(folder("sphere"));
    const struct {
        const char* dir;
        const char* page;
    } exports[] = {{"weir", "weir.html"}, {"sphere", "sphere.html"}};
    for (const auto& e : exports)
        for (bool http : {false, true}) {
            SCOPED_TRACE(std::string(e.dir) + (http ? " over http" : " from disk"));
            // Cleared for each page, so that a failure is reported under the trace of the export
            // and the scheme that caused it.
            browser_->clearFailedRequests();
            ASSERT_TRUE(open(pageUrl(e.dir, e.page, http)));
            // Around the whole panorama, zoomed in and out: every tile it shows is asked for.
            const double views[][3] = {{0, 0, 5}, {1000, 0, 5}, {0, -90, 5}, {0, 90, 5}, {180, 0, 200}, {90, 60, 90}};
            // Each triple is pan, tilt and hfov. A pan of 1000 is out of range for the weir, and
            // on the full sphere it is the same direction as 280.
            for (const auto& v : views)
                setView(v[0], v[1], v[2]);
            // An empty list of failures proves nothing if the page asked for no tiles, so some
            // must have arrived first.
            EXPECT_GT(eval(QStringLiteral("%1.tileCacheSize()").arg(kViewer)).toInt(), 0);
            EXPECT_TRUE(failedLoads().isEmpty()) << failedLoads().join('\n').toStdString();
        }
}

// Asks for views past every limit and looks at the border of the screenshot, where anything
// outside the panorama would show first. One pass draws with WebGL, the other with images only.
TEST_F(ViewerScriptUser, WeirViewsShowNothingOutsideThePanorama)
{
    needWeir();
    // needWeir can skip or fail, which does not by itself leave this test body.
    if (IsSkipped() || HasFatalFailure())
        return;
    for (bool http : {true, false}) {
        SCOPED_TRACE(http ? "over http (WebGL)" : "from disk (image-only drawing)");
        // Set on every pass, because the pass before leaves the window at 600 by 900.
        resizeTo(*browser_, 1280, 800);
        ASSERT_TRUE(open(pageUrl("weir", "weir.html", http)));
        // The toolbar covers part of the bottom row: hidden for the measure.
        eval(QStringLiteral("%1.layer.style.visibility = 'hidden'").arg(kViewer));
        const struct {
            const char* what;
            double pan, tilt, hfov;
        } views[] = {
            {"widest", 23, 3, 200},        {"widest, left end", -1000, 3, 200}, {"narrowest, left end", -1000, 3, 1},
            {"narrowest, right end", 1000, 3, 1}, {"narrowest, top", 23, -90, 1},   {"narrowest, bottom", 23, 90, 1},
            {"narrowest, top left", -1000, -90, 1}, {"wide, bottom right", 1000, 90, 30},
        };
        // The requests overshoot on purpose: pan 1000, tilt 90 and hfov 1 or 200 leave it to the
        // viewer to stop at its own limits, so the test needs no knowledge of where the weir ends.
        for (const auto& v : views) {
            setView(v.pan, v.tilt, v.hfov);
            const QImage shot = browser_->screenshot();
            const Border b = borderOf(shot);
            // Not one border pixel may be background, while white is tolerated on less than a
            // twentieth of the border.
            EXPECT_EQ(b.background, 0) << v.what;
            EXPECT_LT(b.white, b.total / 20) << v.what;
            if (v.hfov > 100)
                keep(shot, http ? "viewer_weir_widest_http.png" : "viewer_weir_widest_file.png");
        }
        // The widest view fills the window: a little wider shows more of the panorama no more.
        setView(23, 3, 200);
        // 200 was asked for, so the value read back is the viewer's own limit for this window. It
        // is kept to compare with the upright one.
        const double widest = viewValue("hfov");
        EXPECT_LT(widest, 140);
        EXPECT_GT(widest, 10);
        // A phone turned upright: the limits hold in the new window at once.
        resizeTo(*browser_, 600, 900);
        // The page learns of the new size some time after the resize call. Without this wait the
        // screenshot could still show the old layout.
        ASSERT_TRUE(browser_->waitFor(QStringLiteral("%1.root.clientWidth == 600").arg(kViewer), 5000));
        settle();
        const QImage upright = browser_->screenshot();
        keep(upright, http ? "viewer_weir_upright_http.png" : "viewer_weir_upright_file.png");
        const Border b = borderOf(upright);
        EXPECT_EQ(b.background, 0);
        EXPECT_LT(b.white, b.total / 20);
        // The window goes from 1.6 times as wide as high to two thirds, so a view that must fill
        // its height covers fewer degrees across.
        EXPECT_LT(viewValue("hfov"), widest) << "the upright window is filled by a narrower view";
        eval(QStringLiteral("%1.layer.style.visibility = ''").arg(kViewer));
    }
}

// Compares screenshots with and without the toolbar to prove that the buttons are really painted,
// then clicks one. The browser is local to the test, which therefore checks its problems itself at
// the end.
TEST_F(ViewerScriptUser, WithoutWebGLTheToolbarShowsAndItsButtonsWork)
{
    needWeir();
    if (IsSkipped() || HasFatalFailure())
        return;
    HeadlessBrowser plain;
    ASSERT_TRUE(startWithoutWebGL(plain));
    const QString url = pageUrl("weir", "weir.html", true);
    ASSERT_TRUE(plain.navigate(url));
    // The order matters while the page loads: the viewer must exist before node is read, and node
    // before ready() is called.
    ASSERT_TRUE(plain.waitFor(QStringLiteral("%1 && %1.node && %1.ready()").arg(kViewer), 20000));
    EXPECT_FALSE(plain.evaluate(QStringLiteral("%1.webglAvailable").arg(kViewer)).toBool());
    // A requestAnimationFrame callback runs before its frame is painted, so the second one tells
    // that the first frame is out.
    plain.evaluate(QStringLiteral("new Promise(function(r){ requestAnimationFrame(function(){ requestAnimationFrame(r); }); })"));
    const QImage with = plain.screenshot();
    keep(with, "viewer_weir_without_webgl.png");
    // Each shown button is laid out and painted: hiding the toolbar changes its pixels.
    const QJsonArray boxes =
        plain.evaluate(QStringLiteral("%1.get('toolbar').buttons.filter(function(b){ return b.dom.style.display != 'none' &&"
                                      " getComputedStyle(b.dom).display != 'none'; }).map(function(b){ var r ="
                                      " b.dom.getBoundingClientRect(); return [r.left, r.top, r.width, r.height, b.type || 0]; })")
                           .arg(kViewer))
            .toArray();
    ASSERT_GE(boxes.size(), 4);
    // Visibility, unlike display, leaves the layout alone, so the boxes measured above still fit
    // the second screenshot.
    plain.evaluate(QStringLiteral("%1.layer.style.visibility = 'hidden'; new Promise(function(r){ requestAnimationFrame(function(){"
                                  " requestAnimationFrame(r); }); })").arg(kViewer));
    const QImage without = plain.screenshot();
    plain.evaluate(QStringLiteral("%1.layer.style.visibility = ''").arg(kViewer));
    double plusX = -1, plusY = -1;
    for (const QJsonValue& v : boxes) {
        const QJsonArray r = v.toArray();
        // Page coordinates serve as image pixels here, which holds as long as the screenshot has
        // one pixel for each CSS pixel.
        const QRect box(int(r[0].toDouble()), int(r[1].toDouble()), int(r[2].toDouble()), int(r[3].toDouble()));
        EXPECT_GE(box.width(), 8);
        EXPECT_GE(box.height(), 8);
        // A button may reach past the window's edge, so only the part inside the picture is
        // compared.
        const QRect in = box.intersected(with.rect());
        ASSERT_FALSE(in.isEmpty());
        EXPECT_GT(meanAbsDifference(with.copy(in), without.copy(in)), 4) << "a button is not painted at " << box.x();
        // Type 5 is the zoom-in button. plusX stays at -1 if none is shown, which the check after
        // the loop catches.
        if (r[4].toInt() == 5)
            plusX = box.center().x(), plusY = box.center().y();
    }
    ASSERT_GE(plusX, 0) << "no zoom-in button";
    const double hfov = plain.evaluate(QStringLiteral("%1.getView().hfov").arg(kViewer)).toDouble();
    plain.click(plusX, plusY);
    // Waiting for the end of motion alone could succeed before the click has taken effect, so the
    // view must also be narrower by more than 0.1. The number is written with six significant
    // digits, an error far below that margin.
    EXPECT_TRUE(plain.waitFor(QStringLiteral("%1.getView().hfov < %2 - 0.1 && !%1.motion").arg(kViewer).arg(hfov), 5000))
        << "a click on + does not zoom";
    EXPECT_TRUE(plain.problems().isEmpty()) << plain.problems().join('\n').toStdString();
}

// Exports a sphere with its toolbar shown, compares every button with a table of tips, then clicks
// "Turn right" and measures the turn.
TEST_F(ViewerScriptUser, AClickOnAnArrowTurnsOneStepAndButtonsShowTheirTips)
{
    const QString dir = folder("buttons");
    plainSettings(0, 0, 60);
    // The settings are static, so they are filled in before write() makes the export.
    Settings::aconfig.AddToolbar = true;
    Settings::aconfig.ShowToolbar = true;
    auto image = sphereImage(1024, 512);
    ScriptExport e;
    e.folder = dir;
    e.base = L"buttons";
    // The export holds a bare pointer, so image must live until write() has returned.
    e.image = image.get();
    e.width = 1024;
    e.height = 512;
    ASSERT_TRUE(e.write());
    for (bool http : {true, false}) {
        SCOPED_TRACE(http ? "over http" : "from disk");
        ASSERT_TRUE(open(pageUrl("buttons", "buttons.html", http)));
        ASSERT_TRUE(browser_->waitFor(QStringLiteral("%1.runningTweens == 0").arg(kViewer), 5000));
        // CSS transitions are not counted in runningTweens, and a button still sliding would give
        // a wrong place to click further down.
        browser_->evaluate(QStringLiteral("new Promise(function(r){ setTimeout(r, 600); })")); // CSS transitions
        const QJsonArray titles =
            eval(QStringLiteral("%1.get('toolbar').buttons.map(function(b){ return b.dom.title; })").arg(kViewer)).toArray();
        ASSERT_FALSE(titles.isEmpty());
        for (const QJsonValue& t : titles)
            EXPECT_FALSE(t.toString().isEmpty()) << "a toolbar button without a tip";
        // Each tip belongs to its button (by id, or by type for the arrows and zooms) and is
        // also the button's accessible name; "Show controls" sits outside the toolbar.
        const std::map<QString, QString> tips = {
            {"mapbutton", "Map"}, {"infobutton", "Information"}, {"hotspotsButton", "Hotspots"},
            {"playbutton", "Auto-play"}, {"vrButton", "VR mode"}, {"gyrobutton", "Gyroscope Control"},
            {"audiobutton", "Sound"}, {"fullscreenButton", "Fullscreen"}, {"navLeftButton", "Previous panorama"},
            {"navRightButton", "Next panorama"}, {"gallerybutton", "Gallery"}, {"hideTbButton", "Hide controls"},
            {"showTbButton", "Show controls"}, {"type 1", "Turn left"}, {"type 2", "Turn right"},
            {"type 3", "Look up"}, {"type 4", "Look down"}, {"type 5", "Zoom in"}, {"type 6", "Zoom out"},
        };
        // slice() copies the list, so that adding "Show controls" does not put it into the
        // viewer's own toolbar.
        const QJsonArray shown =
            eval(QStringLiteral("(function(){ var v = %1, bs = v.get('toolbar').buttons.slice(), s = v.get('showTbButton');"
                                " if (s) bs.push(s); return bs.map(function(b){ return [b.id || ('type ' + b.type),"
                                " b.dom.title, b.dom.getAttribute('aria-label') || '']; }); })()")
                     .arg(kViewer))
                .toArray();
        QStringList seen;
        for (const QJsonValue& v : shown) {
            const QJsonArray b = v.toArray();
            const QString key = b.at(0).toString();
            seen << key;
            const auto want = tips.find(key);
            // A new toolbar button needs an entry in tips, or it fails here. The loop goes on, so
            // one run names all the unknown ones.
            if (want == tips.end()) {
                ADD_FAILURE() << "no tip known for " << key.toStdString();
                continue;
            }
            EXPECT_EQ(b.at(1).toString(), want->second) << key.toStdString();
            EXPECT_EQ(b.at(2).toString(), want->second) << key.toStdString();
        }
        // A tip whose button is absent passes the loop unnoticed, so these four are asked for by
        // name.
        for (const char* must : {"showTbButton", "hideTbButton", "type 1", "type 6"})
            EXPECT_TRUE(seen.contains(QLatin1String(must))) << must << " missing from " << seen.join(' ').toStdString();
        const QJsonObject at =
            eval(QStringLiteral("(function(){ var b = %1.get('toolbar').buttons.filter(function(b){ return b.type == 2; })[0];"
                                " var r = b.dom.getBoundingClientRect(); return {x: r.left + r.width / 2, y: r.top + r.height / 2,"
                                " title: b.dom.title}; })()")
                     .arg(kViewer))
                .toObject();
        EXPECT_EQ(at.value("title").toString(), QStringLiteral("Turn right"));
        const double pan0 = viewValue("pan"), hfov = viewValue("hfov");
        browser_->click(at.value("x").toDouble(), at.value("y").toDouble());
        ASSERT_TRUE(browser_->waitFor(QStringLiteral("!%1.motion").arg(kViewer), 5000));
        // Brings the difference into -180 to 180, so a turn across the seam counts as a small one:
        // from 179 to -175 gives -354, plus 540 is 186, less 180 is 6.
        const double turned = std::fmod(viewValue("pan") - pan0 + 540, 360) - 180;
        // One step is a tenth of the field of view; a press that lasts a few frames may add a little.
        EXPECT_GE(turned, 0.099 * hfov);
        EXPECT_LE(turned, 0.15 * hfov);
    }
}

// Samples the field of view from inside the page every 5 ms, as the wide view lasts only for part
// of the intro.
TEST_F(ViewerScriptUser, LittlePlanetIntroWidensBeyondTheNormalCap)
{
    const QString dir = folder("wideplanet");
    plainSettings(0, 0, 90);
    Settings::aconfig.LittlePlanetIntro = true;
    auto image = sphereImage(1024, 512);
    ScriptExport e;
    e.folder = dir;
    e.base = L"planet";
    e.image = image.get();
    e.width = 1024;
    e.height = 512;
    ASSERT_TRUE(e.write());
    // The page records the widest view it shows while the intro runs.
    const QString watch = QStringLiteral(
        "window.vxMaxHfov = 0; setInterval(function(){ try { var v = %1; if (v && v.node) window.vxMaxHfov ="
        " Math.max(window.vxMaxHfov, v.getView().hfov); } catch (e) {} }, 5);").arg(kViewer);
    // Registered before the page is opened, so that sampling runs from its start. The try in the
    // script covers the time before the viewer exists.
    const QJsonObject added =
        browser_->command(QStringLiteral("Page.addScriptToEvaluateOnNewDocument"), {{"source", watch}});
    // The result is kept and asserted only after the script is removed. An assertion here would
    // leave the test early, with the script still running in every page opened later.
    const bool opened = open(pageUrl("wideplanet", "planet.html", true));
    browser_->command(QStringLiteral("Page.removeScriptToEvaluateOnNewDocument"),
                      {{"identifier", added.value(QLatin1String("identifier"))}});
    ASSERT_TRUE(opened);
    // The page keeps the maximum, so it does not matter whether the intro is already past its
    // widest view.
    EXPECT_TRUE(browser_->waitFor(QStringLiteral("window.vxMaxHfov > 140"), 6000))
        << "widest " << eval(QStringLiteral("window.vxMaxHfov")).toDouble();
    ASSERT_TRUE(browser_->waitFor(QStringLiteral("%1.runningTweens == 0 && !%1.anim").arg(kViewer), 8000));
    settle();
    // 90 is the start view given to plainSettings above.
    EXPECT_NEAR(viewValue("hfov"), 90, 1e-6) << "the intro ends at the start view";
}

} // namespace
