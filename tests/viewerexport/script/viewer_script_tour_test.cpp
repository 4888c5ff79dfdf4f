// The exported viewer's tours, map, compass, context menu, auto-play, sound, little planet and
// split-screen view in a headless browser.
#include "viewer_script_fixture.h"

#include "tests/support/six_colour_sphere.h"
#include "viewerexport/viewer_settings.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonObject>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

using namespace vxtest;

// A one-colour picture as a cube export.
void plainExport(const QString& dir, const std::wstring& base, QRgb colour, const QJsonObject& location = {},
                 const std::wstring& description = L"")
{
    QImage picture(512, 256, QImage::Format_RGB32);
    picture.fill(colour);
    // The export holds only a raw pointer to the picture, so this owner has to live until write()
    // has returned.
    auto image = streamImageOf(picture);
    // The settings are one global object, so every call overwrites the description left by the
    // call before. It must be set before write(), and it stays in place for whatever is exported
    // next.
    cbl::Settings::aconfig.ShortDescription = description;
    ScriptExport e;
    e.folder = dir;
    e.base = base;
    e.image = image.get();
    e.width = 512;
    e.height = 256;
    e.location = location;
    ASSERT_TRUE(e.write());
}

// The toolbar on, everything else as plain settings have it.
void toolbarSettings(double pan, double tilt, double hfov)
{
    // The plain settings go first; the two toolbar flags are then laid over them. A test that
    // needs more options sets them after this call.
    plainSettings(pan, tilt, hfov);
    cbl::Settings::aconfig.AddToolbar = true;
    cbl::Settings::aconfig.ShowToolbar = true;
}

// Sends a press and a release at the same point, in page coordinates. In the DevTools protocol
// "buttons" is a bit mask in which 2 is the right button, so it has to agree with the "button"
// name.
void rightClick(HeadlessBrowser& b, double x, double y)
{
    for (const char* type : {"mousePressed", "mouseReleased"})
        b.command(QStringLiteral("Input.dispatchMouseEvent"),
                  {{"type", type}, {"x", x}, {"y", y}, {"button", "right"}, {"buttons", 2}, {"clickCount", 1}});
}

// A second of silence, 8 kHz mono 16-bit PCM.
void writeSilentWav(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QDataStream out(&f);
    // QDataStream writes big-endian unless told otherwise, while RIFF numbers are little-endian.
    // The stream keeps no buffer of its own, so the tags written straight to the file and the
    // numbers written through the stream land in call order.
    out.setByteOrder(QDataStream::LittleEndian);
    // One second is 8000 samples of 2 bytes, so the data chunk holds 16000 bytes.
    const quint32 rate = 8000, bytes = rate * 2;
    f.write("RIFF");
    // The RIFF size counts all that follows this field: 4 bytes of "WAVE", 24 of the format chunk,
    // 8 of the data chunk's header and the samples, here 36 + 16000 = 16036.
    out << quint32(36 + bytes);
    f.write("WAVEfmt ");
    // In order: chunk length 16, format 1 for PCM, one channel, 8000 samples a second, 16000 bytes
    // a second, 2 bytes a sample frame, 16 bits a sample.
    out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2) << quint16(16);
    f.write("data");
    out << bytes;
    f.write(QByteArray(int(bytes), '\0'));
}

// Runs the same tour twice, once with the scene buttons at the border and the page read from disk,
// once with them in the toolbar and the page served over http. Each round goes from a to b by
// button, back to a by thumbnail, then ten times to and fro by script.
TEST_F(ViewerScript, TourSwitchesScenesAndShowsCaptionsAsText)
{
    // A caption that would run script if it were taken as markup.
    browser_->command(QStringLiteral("Page.addScriptToEvaluateOnNewDocument"),
                      {{"source", "window.alert = function(){ window.vxAlerted = true; };"}});
    // The source "x" names no picture, so as markup the image would fail to load and its onerror
    // would call alert. The script added above replaces alert with a flag, which can be read later
    // without a dialog standing in the way.
    const QString caption = QStringLiteral("<img src=x onerror=alert(1)>");
    for (int buttons : {0, 1}) {
        SCOPED_TRACE(buttons == 0 ? "buttons at the border" : "buttons in the toolbar");
        // Each round gets its own folder: exports into one folder join the same gallery, and the
        // count of two below would not hold if the rounds shared it.
        const QString name = QStringLiteral("gallery%1").arg(buttons), dir = folder(name);
        toolbarSettings(0, 0, 90);
        cbl::_ViewerSettings& s = Settings::aconfig;
        s.AddGallery = true;
        s.GalleryButtons = buttons;
        s.GalleryThumbnailVisible = false;
        // The order of the exports fixes the entry numbers. Scene b, written last, becomes entry 0
        // and a becomes entry 1, which the check of the current entry and the click on the
        // thumbnail with data-entry 1 both rely on.
        plainExport(dir, L"a", qRgb(200, 40, 40), {}, L"Erste");
        plainExport(dir, L"b", qRgb(40, 60, 210), {}, caption.toStdWString());

        const bool http = buttons == 1;
        ASSERT_TRUE(open(pageUrl(name, "a.html", http)));
        EXPECT_EQ(eval(QStringLiteral("%1.gallery().length").arg(kViewer)).toInt(), 2);
        EXPECT_TRUE(eval(QStringLiteral("%1.hasGallery").arg(kViewer)).toBool());
        const QImage first = browser_->screenshot();
        // The two button settings give the scene buttons different element names, so the names are
        // chosen per round and the clicks below are the same for both.
        const QString prev = buttons == 0 ? "galleryBtnPrev" : "navLeftButton", next = buttons == 0 ? "galleryBtnNext" : "navRightButton";
        EXPECT_FALSE(centreOf(prev).isEmpty()) << "the previous-scene button is hidden";
        const QJsonObject at = centreOf(next);
        ASSERT_FALSE(at.isEmpty()) << "the next-scene button is hidden";
        browser_->click(at.value("x").toDouble(), at.value("y").toDouble());
        ASSERT_TRUE(browser_->waitFor(QStringLiteral("%1.node.id == 'b'").arg(kViewer)));
        ASSERT_TRUE(settle());
        // The two scenes differ by 160, 20 and 170 in red, green and blue, so a real change of
        // scene lies far above the limit of 40 even though the toolbar looks alike in both shots.
        EXPECT_GT(meanAbsDifference(first, browser_->screenshot()), 40) << "another picture";
        // The gallery file lists the export written last first.
        EXPECT_EQ(eval(QStringLiteral("%1.gallery().current").arg(kViewer)).toInt(), 0);

        // The strip opens with both thumbnails, the current one selected, captions as text.
        eval(QStringLiteral("%1.action('toggleGallery')").arg(kViewer));
        // Waiting for the tweens matters as much as waiting for visibility: while the strip still
        // moves, its height and the thumbnail positions read below would be out of date by the
        // time of the click.
        ASSERT_TRUE(browser_->waitFor(
            QStringLiteral("%1.get('thumbnailGallery').visible && %1.runningTweens == 0").arg(kViewer)));
        // Reads the strip in one go: the number of entries, its height, the text of entry 0, which
        // carries the hostile caption, and the number of images with source "x". Such an image
        // exists only if the caption was parsed as markup.
        const QJsonObject strip =
            eval(QStringLiteral("(function(){ var g = %1.get('thumbnailGallery'), items = g.dom.querySelectorAll('[data-entry]');"
                                " return {n: items.length, h: g.dom.getBoundingClientRect().height,"
                                " text: items[0].textContent, imgs: g.dom.querySelectorAll('img[src=\"x\"]').length}; })()")
                     .arg(kViewer))
                .toObject();
        EXPECT_EQ(strip.value("n").toInt(), 2);
        EXPECT_GT(strip.value("h").toDouble(), 90);
        EXPECT_EQ(strip.value("text").toString(), caption);
        EXPECT_EQ(strip.value("imgs").toInt(), 0);
        EXPECT_FALSE(eval(QStringLiteral("!!window.vxAlerted")).toBool()) << "the caption ran as markup";
        if (http)
            keep(browser_->screenshot(), "viewer_gallery_strip.png");

        // A thumbnail click goes back; ten switches keep the tile cache where one leaves it.
        const QJsonObject thumb =
            eval(QStringLiteral("(function(){ var r = %1.get('thumbnailGallery').dom.querySelector('[data-entry=\"1\"]')"
                                ".getBoundingClientRect(); return {x: r.left + r.width / 2, y: r.top + r.height / 2}; })()")
                     .arg(kViewer))
                .toObject();
        browser_->click(thumb.value("x").toDouble(), thumb.value("y").toDouble());
        ASSERT_TRUE(browser_->waitFor(QStringLiteral("%1.node.id == 'a'").arg(kViewer)));
        ASSERT_TRUE(settle());
        // Taken after both scenes have been shown once, so it is the level that the ten further
        // switches must not exceed.
        const int cached = eval(QStringLiteral("%1.tileCacheSize()").arg(kViewer)).toInt();
        double slowest = 0;
        // The loop starts on a, and with two entries next() wraps round, so even values of i lead
        // to b and odd ones to a. Settling after each switch makes sure the cache is measured with
        // the new scene loaded.
        for (int i = 0; i < 10; ++i) {
            eval(QStringLiteral("%1.gallery().set(%1.gallery().next())").arg(kViewer));
            ASSERT_TRUE(browser_->waitFor(QStringLiteral("%1.node.id == '%2'").arg(kViewer, i % 2 ? "a" : "b")));
            ASSERT_TRUE(settle());
            slowest = std::max(slowest, eval(QStringLiteral("%1.lastSwitchMs").arg(kViewer)).toDouble());
            EXPECT_LE(eval(QStringLiteral("%1.tileCacheSize()").arg(kViewer)).toInt(), cached) << "switch " << i;
        }
        // The time is printed for information only; no limit is checked, since it depends on the
        // machine.
        std::printf("slowest of ten scene switches %s: %.0f ms\n", http ? "over http" : "from disk", slowest);
    }
}

// Opens the map panel on scene a, reads where the two markers lie on the page and clicks the one
// of b. That one click must both switch the scene and close the panel.
TEST_F(ViewerScript, MapMarkersSwitchScenesWithoutTheTileHost)
{
    const QString dir = folder("map");
    toolbarSettings(0, 0, 90);
    cbl::_ViewerSettings& s = Settings::aconfig;
    s.AddMap = true;
    s.GmAPIKey = L"0123456789abcdef";
    s.MapType = 3; // OpenStreetMap
    s.MapHideOnMarker = true;
    s.MapRadar = true;
    // The map starts hidden, so the toggle action further down opens it. Were it visible from the
    // start, the same action would close it and the wait would run out.
    s.MapVisible = false;
    s.AddOrientation = false;
    plainExport(dir, L"a", qRgb(200, 40, 40), {{"lat", 47.3}, {"lon", 11.2}, {"heading", 0}});
    plainExport(dir, L"b", qRgb(40, 60, 210), {{"lat", 47.4}, {"lon", 11.5}, {"heading", 0}});
    // The program's marker images (its resources are not in the tests).
    markerPng(dir, "vxp_marker_redorange.png", 30, 48, qRgb(250, 90, 40));
    markerPng(dir, "vxp_marker_lima.png", 30, 48, qRgb(150, 220, 40));

    ASSERT_TRUE(open(pageUrl("map", "a.html", true)));
    ASSERT_TRUE(eval(QStringLiteral("!!%1.map()").arg(kViewer)).toBool());
    eval(QStringLiteral("%1.action('toggleMap')").arg(kViewer));
    ASSERT_TRUE(browser_->waitFor(QStringLiteral("%1.get('map').visible && %1.runningTweens == 0").arg(kViewer)));
    // The result is left unchecked here: what follows needs the two markers, not a finished map
    // picture.
    settle();
    // Collects the centre of each marker under keys made from its entry number, so entry 0 yields
    // x0 and y0 and entry 1 yields x1 and y1.
    const QJsonObject m =
        eval(QStringLiteral("(function(){ var out = {n: 0}; %1.get('map').dom.querySelectorAll('img[data-entry]').forEach("
                            "function(i){ var r = i.getBoundingClientRect(); out.n++; out['x' + i.getAttribute('data-entry')] = r.left + r.width / 2;"
                            " out['y' + i.getAttribute('data-entry')] = r.top + r.height / 2; }); return out; })()")
                 .arg(kViewer))
            .toObject();
    keep(browser_->screenshot(), "viewer_map_panel.png");
    // Has to stop the test when a marker is absent, because a missing key reads as 0 and the click
    // would go to the page's corner.
    ASSERT_EQ(m.value("n").toInt(), 2);
    // Entry 0 is b (the export written last), entry 1 is a, which lies further west.
    EXPECT_LT(m.value("x1").toDouble(), m.value("x0").toDouble());
    browser_->click(m.value("x0").toDouble(), m.value("y0").toDouble());
    EXPECT_TRUE(browser_->waitFor(QStringLiteral("%1.node.id == 'b'").arg(kViewer)));
    EXPECT_TRUE(browser_->waitFor(QStringLiteral("!%1.get('map').visible").arg(kViewer))) << "the map stays open";
}

TEST_F(ViewerScript, CompassTurnsWithTheViewAndItsClickFacesNorth)
{
    const QString dir = folder("compass");
    plainSettings(0, 0, 90);
    cbl::_ViewerSettings& s = Settings::aconfig;
    s.AddOrientation = true;
    s.OrientationElement = 0;
    s.PositionNorth = true;
    auto image = sphereImage(512, 256);
    ScriptExport e;
    e.folder = dir;
    e.base = L"north";
    e.image = image.get();
    e.width = 512;
    e.height = 256;
    // The heading is not zero on purpose: it moves north away from pan 0, so a compass click that
    // merely returned to the start view would not pass.
    e.location = {{"heading", 30}};
    ASSERT_TRUE(e.write());

    ASSERT_TRUE(open(pageUrl("compass", "north.html", true)));
    const QJsonObject r =
        eval(QStringLiteral("(function(){ var r = %1.get('compass').dom.getBoundingClientRect(); return {x: r.left, y: r.top,"
                            " w: r.width, h: r.height}; })()")
                 .arg(kViewer))
            .toObject();
    // Page coordinates are used directly as screenshot pixels, which relies on a device scale of
    // one. Fractions are cut off.
    const QRect area(int(r.value("x").toDouble()), int(r.value("y").toDouble()), int(r.value("w").toDouble()),
                     int(r.value("h").toDouble()));
    // Guards the crops below: QImage::copy with a null rectangle returns the whole picture, and
    // the comparison would then be about the panorama instead of the compass.
    ASSERT_GE(area.width(), 40);
    setView(0, 0, 90);
    const QImage at0 = browser_->screenshot().copy(area);
    setView(90, 0, 90);
    const QImage at90 = browser_->screenshot().copy(area);
    keep(at0.scaled(240, 240), "viewer_compass_pan0.png");
    keep(at90.scaled(240, 240), "viewer_compass_pan90.png");
    EXPECT_GT(meanAbsDifference(at0, at90), 5) << "the needle stays put";
    browser_->click(area.center().x(), area.center().y());
    // The click starts from pan 90, the last view set, and has to end within one degree of 150.
    // The values are compared without wrapping, so an equal direction such as -210 would not
    // count.
    EXPECT_TRUE(browser_->waitFor(QStringLiteral("Math.abs(%1.getView().pan - 150) <= 1").arg(kViewer)))
        << "pan " << viewValue("pan");
    settle();
    keep(browser_->screenshot().copy(area).scaled(240, 240), "viewer_compass_north.png");
}

TEST_F(ViewerScript, ContextMenuTranslatesHidesAndRunsItsEntries)
{
    const QString dir = folder("menu");
    plainSettings(0, 0, 90);
    cbl::_ViewerSettings& s = Settings::aconfig;
    s.contextMenu.AddContextMenu = true;
    // The title carries tags to show that custom entries, unlike tour captions, are taken as
    // markup: the text found later is "Eigener Eintrag" without them. The script changes the
    // document title, which the test can read from outside.
    s.contextMenu.entries.push_back({cbl::menuCustom, L"<i>Eigener</i> Eintrag", L"document.title = 'vx-custom';"});
    ASSERT_TRUE(writeSphereExport(dir, L"menu", 512, 256));

    // An expression rather than a result: it is kept as a string and evaluated anew for each page.
    // The labels come back joined by "|" and are split again in the test, so no label may contain
    // that character.
    const QString items = QStringLiteral(
        "(function(){ var m = %1.get('menu').dom; return {shown: m.style.display != 'none', items: Array.prototype.map.call("
        "m.querySelectorAll('.vexoViewerMenuItem'), function(i){ return i.textContent; }).join('|'),"
        " separators: m.querySelectorAll('.vexoViewerMenuSeparator').length}; })()")
                              .arg(kViewer);
    struct Case {
        const char* lang;
        bool http;
        QString full, about;
    };
    // Pairs each language with one way of loading the page, German from disk and English over
    // http. The German literal is split after the two UTF-8 bytes of the capital U umlaut because
    // a hex escape takes in all hex digits that follow, and the "be" of "ber" would be swallowed.
    const Case cases[] = {
        {"de", false, QStringLiteral("Vollbild"), QString::fromUtf8("\xC3\x9C" "ber Vexora...")},
        {"en", true, QStringLiteral("Fullscreen"), QStringLiteral("About Vexora...")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // Has to come before the page is opened, so that the viewer finds the wanted language when
        // it starts.
        browser_->command(QStringLiteral("Emulation.setUserAgentOverride"),
                          {{"userAgent", "Mozilla/5.0 (X11; Linux x86_64) HeadlessViewerTest"}, {"acceptLanguage", c.lang}});
        ASSERT_TRUE(open(pageUrl("menu", "menu.html", c.http)));
        // Makes sure the override took hold; otherwise a wrong label below would point at the
        // translation instead of the browser's language.
        ASSERT_EQ(eval(QStringLiteral("navigator.language.slice(0, 2)")).toString(), QLatin1String(c.lang));
        rightClick(*browser_, 300, 200);
        ASSERT_TRUE(browser_->waitFor(QStringLiteral("%1.shown").arg(items)));
        const QJsonObject m = eval(items).toObject();
        // From disk the three entries are full screen, about and the custom one. Over http WebGL
        // adds two view entries, which makes five, and with them one more separator.
        const QStringList shown = m.value("items").toString().split('|');
        keep(browser_->screenshot(), std::string("viewer_menu_") + c.lang + ".png");
        EXPECT_TRUE(shown.contains(c.full)) << m.value("items").toString().toStdString();
        EXPECT_TRUE(shown.contains(c.about)) << m.value("items").toString().toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("Eigener Eintrag")));
        // The view entries need WebGL; the gyroscope entry a gyroscope, so its separators collapse.
        EXPECT_EQ(shown.size(), c.http ? 5 : 3) << m.value("items").toString().toStdString();
        EXPECT_EQ(m.value("separators").toInt(), c.http ? 2 : 1);
        const QJsonObject custom =
            eval(QStringLiteral("(function(){ var r = Array.prototype.filter.call(%1.get('menu').dom.querySelectorAll("
                                "'.vexoViewerMenuItem'), function(i){ return i.textContent == 'Eigener Eintrag'; })[0]"
                                ".getBoundingClientRect(); return {x: r.left + r.width / 2, y: r.top + r.height / 2}; })()")
                         .arg(kViewer))
                    .toObject();
        browser_->click(custom.value("x").toDouble(), custom.value("y").toDouble());
        EXPECT_TRUE(browser_->waitFor(QStringLiteral("document.title == 'vx-custom'")));
        EXPECT_FALSE(eval(QStringLiteral("%1.shown").arg(items)).toObject().value("shown").toBool());
    }
    // The override holds across page loads, so the language is put back to English once the last
    // case is done.
    browser_->command(QStringLiteral("Emulation.setUserAgentOverride"),
                      {{"userAgent", "Mozilla/5.0 (X11; Linux x86_64) HeadlessViewerTest"}, {"acceptLanguage", "en-US"}});
}

// Measures the turning speed while playing, then checks three changes of state: a drag stops the
// play, the pause runs out and it resumes, and the button stops it again.
TEST_F(ViewerScript, AutoPlayTurnsStopsForTheUserAndResumes)
{
    const QString dir = folder("autoplay");
    toolbarSettings(0, 0, 90);
    cbl::_ViewerSettings& s = Settings::aconfig;
    s.PlayButton = true;
    s.AutoPlay = true;
    // Twenty degrees a second with no tilt, so all the motion shows in the pan. The measured speed
    // may lie between 15 and 25.
    s.PanRate = 20;
    s.TiltRate = 0;
    s.ZoomRate = 1;
    s.Restart = 1;
    ASSERT_TRUE(writeSphereExport(dir, L"play", 512, 256));

    ASSERT_TRUE(open(pageUrl("autoplay", "play.html", true)));
    ASSERT_TRUE(eval(QStringLiteral("%1.isPlaying()").arg(kViewer)).toBool());
    const QString skin = QStringLiteral("%1.get('playbutton').skin").arg(kViewer);
    // The button's faces are compared with each other and not with fixed names: this one stands
    // for playing, the one read after the drag for stopped.
    const QString playing = eval(skin).toString();
    // The turn per second of the page's frame clock, over its own steps: a loaded machine draws
    // fewer frames, and a frame more than a second late is not counted (the viewer caps its step).
    const QJsonObject turned =
        eval(QStringLiteral("new Promise(function(r){ var v = %1, last = null, d = 0, s = 0, n = 0;"
                            " v._autoPlayStep = function(t){ var p = this.view.pan;"
                            " Object.getPrototypeOf(this)._autoPlayStep.call(this, t);"
                            " if (last !== null && t > last && t - last < 1000) {"
                            " d += ((this.view.pan - p) % 360 + 540) % 360 - 180; s += (t - last) / 1000; n++; }"
                            " last = t; if (s >= 1.5 && n >= 10) { delete this._autoPlayStep; r({d: d, s: s, n: n}); } }; })")
                 .arg(kViewer))
            .toObject();
    // An empty answer reads as 0 here, so this also keeps the division below from dividing by
    // zero.
    ASSERT_GT(turned.value("s").toDouble(), 0) << "no frame drawn while playing";
    const double perSecond = turned.value("d").toDouble() / turned.value("s").toDouble();
    EXPECT_GE(perSecond, 15);
    EXPECT_LE(perSecond, 25);

    browser_->drag(600, 400, 500, 400, 5);
    EXPECT_FALSE(eval(QStringLiteral("%1.isPlaying()").arg(kViewer)).toBool()) << "a drag stops the play";
    const QString stopped = eval(skin).toString();
    EXPECT_NE(stopped, playing) << "the button keeps the pause face";
    // The wait of 2500 ms leaves room for the one second set as Restart plus a slow machine.
    EXPECT_TRUE(browser_->waitFor(QStringLiteral("%1.isPlaying()").arg(kViewer), 2500)) << "no restart after 1 s";
    EXPECT_EQ(eval(skin).toString(), playing);
    // The play button stops and starts it too.
    const QJsonObject b = centreOf(QStringLiteral("playbutton"));
    ASSERT_FALSE(b.isEmpty());
    browser_->click(b.value("x").toDouble(), b.value("y").toDouble());
    EXPECT_FALSE(eval(QStringLiteral("%1.isPlaying()").arg(kViewer)).toBool());
    EXPECT_EQ(eval(skin).toString(), stopped);
}

TEST_F(ViewerScript, SoundStartsAtTheFirstClickAndItsButtonPausesIt)
{
    const QString dir = folder("audio");
    // The sound lies in a subfolder, not beside the page, so finding it in the export folder
    // afterwards proves that the export copied it there.
    QDir().mkpath(dir + "/src");
    writeSilentWav(dir + "/src/silence.wav");
    toolbarSettings(0, 0, 90);
    cbl::_ViewerSettings& s = Settings::aconfig;
    s.AddAudioButton = true;
    s.Sound = (dir + "/src/silence.wav").toStdWString();
    s.AudioAutoplay = true;
    // The clip lasts only a second. Looping keeps it playing while the test looks for the button,
    // so that a stop seen at the end comes from the button and not from the clip running out.
    s.AudioLoop = true;
    ASSERT_TRUE(writeSphereExport(dir, L"sound", 512, 256));
    ASSERT_TRUE(QFile::exists(dir + "/silence.wav"));

    ASSERT_TRUE(open(pageUrl("audio", "sound.html", true)));
    // Browsers may hold back sound until the user has acted on the page; this click on the picture
    // is that act.
    browser_->click(512, 300);
    // The sound object goes by one of two names, and the test accepts whichever the page has.
    const QString audio = QStringLiteral("(%1.get('gAudio') || %1.get('lAudio'))").arg(kViewer);
    EXPECT_TRUE(browser_->waitFor(QStringLiteral("%1.isPlaying()").arg(audio)));
    const QJsonObject b = centreOf(QStringLiteral("audiobutton"));
    ASSERT_FALSE(b.isEmpty());
    browser_->click(b.value("x").toDouble(), b.value("y").toDouble());
    EXPECT_TRUE(browser_->waitFor(QStringLiteral("!%1.isPlaying()").arg(audio)));
}

TEST_F(ViewerScript, LittlePlanetIntroAndMenuEntryShowTheNadir)
{
    const QString dir = folder("planet");
    plainSettings(0, 0, 90);
    cbl::_ViewerSettings& s = Settings::aconfig;
    s.AddToolbar = true;
    s.LittlePlanetIntro = true;
    s.contextMenu.AddContextMenu = true;
    auto image = sphereImage(1024, 512);
    ScriptExport e;
    e.folder = dir;
    e.base = L"planet";
    e.image = image.get();
    e.width = 1024;
    e.height = 512;
    ASSERT_TRUE(e.write());

    // The intro runs on the page's clock while the tiles load, so how far it has come when the
    // page is up depends on the machine: the page itself records the strongest distortion seen.
    const QString watch = QStringLiteral(
        "window.vxMaxFisheye = 0; setInterval(function(){ try { var v = %1; if (v) window.vxMaxFisheye ="
        " Math.max(window.vxMaxFisheye, v.fisheyeDistortion()); } catch (e) {} }, 10);").arg(kViewer);
    const QJsonObject added =
        browser_->command(QStringLiteral("Page.addScriptToEvaluateOnNewDocument"), {{"source", watch}});
    ASSERT_TRUE(added.contains(QLatin1String("identifier")));
    const bool opened = open(pageUrl("planet", "planet.html", true));
    // Runs before the result of open() is asserted, so the watcher is taken out even when the page
    // failed to load. Removal affects later documents only; the timer in the open page goes on.
    browser_->command(QStringLiteral("Page.removeScriptToEvaluateOnNewDocument"),
                      {{"identifier", added.value(QLatin1String("identifier"))}});
    ASSERT_TRUE(opened);
    keep(browser_->screenshot(), "viewer_planet_intro.png");
    EXPECT_TRUE(browser_->waitFor(QStringLiteral("window.vxMaxFisheye > 0.5"))) << "the intro never showed the nadir";
    // Both conditions are needed before the distortion is read, since a tween or a view animation
    // still under way could be changing it.
    ASSERT_TRUE(browser_->waitFor(QStringLiteral("%1.runningTweens == 0 && !%1.anim").arg(kViewer)));
    settle();
    EXPECT_EQ(eval(QStringLiteral("%1.fisheyeDistortion()").arg(kViewer)).toDouble(), 0);

    rightClick(*browser_, 300, 200);
    // Returns an empty object when no label matches, so that the assertion below can report a
    // missing entry instead of a script error.
    const QJsonObject item =
        eval(QStringLiteral("(function(){ var r = Array.prototype.filter.call(%1.get('menu').dom.querySelectorAll("
                            "'.vexoViewerMenuItem'), function(i){ return /LittlePlanet/.test(i.textContent); })[0];"
                            " if (!r) return {}; r = r.getBoundingClientRect(); return {x: r.left + r.width / 2, y: r.top + r.height / 2}; })()")
                 .arg(kViewer))
            .toObject();
    ASSERT_FALSE(item.isEmpty()) << "no little-planet entry over http";
    browser_->click(item.value("x").toDouble(), item.value("y").toDouble());
    ASSERT_TRUE(browser_->waitFor(
        QStringLiteral("%1.fisheyeDistortion() == 1 && %1.runningTweens == 0 && !%1.anim").arg(kViewer)));
    settle();
    const QImage planet = browser_->screenshot();
    keep(planet, "viewer_planet.png");
    // The point lies close to the middle of the 1024 x 640 picture, where looking straight down
    // must show the face colour with index 5. The tolerance of 12 allows for scaling and
    // compression.
    const Rgb got = colourAt(planet, 512, 350);
    EXPECT_LE(distance(got, sphereRgb(kSphereFaceColours[5])), 12) << show(got);
    // The view that far out still shows the sphere all round, no background.
    EXPECT_LE(distance(colourAt(planet, 512, 40), sphereRgb(kSphereFaceColours[5])), 200);
    // Turns the view by one degree in each of 60 frames and averages the last 59 frame times, as
    // 60 frames have 59 gaps between them. The result is only printed.
    const QJsonObject t = eval(QStringLiteral("new Promise(function(r){ var v = %1, n = 0; (function f(){ v.setView(v.getView().pan + 1);"
                                              " if (++n < 60) requestAnimationFrame(f); else r({ms: v.frameTimes().slice(-59)"
                                              ".reduce(function(a, b){ return a + b; }, 0) / 59}); })(); })")
                                   .arg(kViewer))
                              .toObject();
    std::printf("little planet turning at 1024 x 640: %.1f ms a frame\n", t.value("ms").toDouble());
}

// Compares the left and right halves of one screenshot in split-screen mode, then checks that the
// toolbar and the two stereo buttons trade places on entry and again on exit.
TEST_F(ViewerScript, SplitScreenShowsTheViewTwiceAndExitRestoresTheToolbar)
{
    const QString dir = folder("vr");
    toolbarSettings(30, 10, 90);
    cbl::_ViewerSettings& s = Settings::aconfig;
    s.AddVrMode = true;
    auto image = sphereImage(1024, 512);
    ScriptExport e;
    e.folder = dir;
    e.base = L"vr";
    e.image = image.get();
    e.width = 1024;
    e.height = 512;
    ASSERT_TRUE(e.write());

    ASSERT_TRUE(open(pageUrl("vr", "vr.html", true)));
    // Establishes that the toolbar can be seen beforehand; without this its absence in
    // split-screen mode would prove nothing.
    EXPECT_FALSE(centreOf(QStringLiteral("toolbar")).isEmpty());
    eval(QStringLiteral("%1.enterVRMode()").arg(kViewer));
    ASSERT_TRUE(eval(QStringLiteral("%1.isVRModeEnabled()").arg(kViewer)).toBool());
    settle();
    const QImage shot = browser_->screenshot();
    keep(shot, "viewer_vr.png");
    // The fixed sizes rely on a 1024 x 640 screenshot. The pixel loops use the same numbers, so
    // another window size means changing them all together.
    const QImage left = shot.copy(0, 0, 512, 640), right = shot.copy(512, 0, 512, 640);
    // Correlation of the two halves' luma.
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    const int n = 512 * 640;
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 512; ++x) {
            const double a = qGray(left.pixel(x, y)), b = qGray(right.pixel(x, y));
            sa += a, sb += b, saa += a * a, sbb += b * b, sab += a * b;
        }
    // Covariance and variances as the mean of the products minus the product of the means. For
    // example, luma half 0 and half 200 has mean 100 and mean square 20000, so the variance is
    // 10000.
    const double cov = sab / n - sa / n * sb / n, va = saa / n - sa / n * sa / n, vb = sbb / n - sb / n * sb / n;
    // The lower bound avoids 0 / 0: two flat halves have no variance and no covariance, so the
    // quotient becomes 0 and the check fails cleanly instead of yielding NaN.
    EXPECT_GT(cov / std::sqrt(std::max(1e-9, va * vb)), 0.9);
    // A variance above 100 means a spread of more than 10 grey levels, so the halves cannot count
    // as alike merely for being nearly blank.
    EXPECT_GT(va, 100) << "an empty picture";
    EXPECT_TRUE(centreOf(QStringLiteral("toolbar")).isEmpty()) << "the toolbar stays";
    EXPECT_FALSE(centreOf(QStringLiteral("leftStereoButton")).isEmpty());
    EXPECT_FALSE(centreOf(QStringLiteral("rightStereoButton")).isEmpty());
    eval(QStringLiteral("%1.exitVRMode()").arg(kViewer));
    settle();
    EXPECT_FALSE(eval(QStringLiteral("%1.isVRModeEnabled()").arg(kViewer)).toBool());
    EXPECT_FALSE(centreOf(QStringLiteral("toolbar")).isEmpty());
    EXPECT_TRUE(centreOf(QStringLiteral("leftStereoButton")).isEmpty());
    EXPECT_TRUE(centreOf(QStringLiteral("rightStereoButton")).isEmpty());
    // The full-width view has to differ from the split picture taken earlier, which shows that the
    // drawing itself went back and not just the mode flag and the buttons.
    EXPECT_GT(meanAbsDifference(shot, browser_->screenshot()), 5);
}

} // namespace
