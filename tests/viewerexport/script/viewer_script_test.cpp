// The exported viewer in a headless browser, from disk and from a local web server: cube faces
// in their places, a flat image fitted, a real photograph moved by mouse and wheel, every
// toolbar design with every element, hotspots, and pages whose names need escaping.
#include "viewer_script_fixture.h"

#include "tests/support/six_colour_sphere.h"
#include "tests/support/test_data.h"
#include "viewerexport/export_applet.h"
#include "viewerexport/viewer_settings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

using namespace vxtest;
using cbl::Settings;

// Looks straight at each face and marker and compares the middle of the screenshot with the
// sphere's known colour, first from disk and then over http. A swapped, mirrored or turned face
// shows up as a wrong colour or a missing marker.
TEST_F(ViewerScript, CubeFacesAndMarkersSitWhereTheSphereHasThem)
{
    sphereExport(folder("sphere"));
    struct Case {
        const char* what;
        double pan, tilt; // the view's, tilt downward
        Rgb expected;
        bool marker;
    };
    // The first four faces run left, front, right, back, so face i is centred at pan (270 + 90 i)
    // mod 360: face 0 at 270, face 1 at 0, face 2 at 90. The markers on the up and down faces lie
    // 20 degrees off the pole and so also show whether those faces are turned.
    const Case cases[] = {
        {"left face", 270, 0, sphereRgb(kSphereFaceColours[0]), false},
        {"front face", 0, 0, sphereRgb(kSphereFaceColours[1]), false},
        {"right face", 90, 0, sphereRgb(kSphereFaceColours[2]), false},
        {"back face", 180, 0, sphereRgb(kSphereFaceColours[3]), false},
        {"up face", 0, -90, sphereRgb(kSphereFaceColours[4]), false},
        {"down face", 0, 90, sphereRgb(kSphereFaceColours[5]), false},
        {"marker on the front face", 30, -20, sphereRgb(kSphereMarkers[0].colour), true},
        {"marker at pan 0 on the up face", 0, -70, sphereRgb(kSphereMarkers[1].colour), true},
        {"marker at pan 90 on the up face", 90, -70, sphereRgb(kSphereMarkers[2].colour), true},
        {"marker on the down face", 0, 70, sphereRgb(kSphereMarkers[3].colour), true},
    };
    for (bool http : {false, true}) {
        SCOPED_TRACE(http ? "over http" : "from disk");
        ASSERT_TRUE(open(pageUrl("sphere", "sphere.html", http)));
        // The two rounds test two ways of drawing: WebGL is expected over http and its absence
        // from disk, and both must give the same colours.
        EXPECT_EQ(eval(QStringLiteral("%1.webglAvailable").arg(kViewer)).toBool(), http);
        for (const Case& c : cases) {
            setView(c.pan, c.tilt, 60);
            const QImage shot = browser_->screenshot();
            // The sample points here are fixed pixels of a 1024 x 640 window with its middle at
            // (512, 320); at another size they would measure other directions.
            ASSERT_EQ(shot.size(), QSize(1024, 640));
            const Rgb got = colourAt(shot, 512, 320);
            // distance() is the largest difference in one channel, so 12 allows small shifts of
            // colour.
            EXPECT_LE(distance(got, c.expected), 12) << c.what << ": " << show(got) << " for " << show(c.expected);
        }
        // The front face spans pan -45 to 45, so this view has its right edge in the middle
        // column, with 300 and 724 lying 212 px to either side.
        setView(45, 0, 60);
        const QImage split = browser_->screenshot();
        keep(split, http ? "viewer_sphere_pan45_http.png" : "viewer_sphere_pan45_file.png");
        EXPECT_LE(distance(colourAt(split, 300, 320), sphereRgb(kSphereFaceColours[1])), 12) << "front on the left";
        EXPECT_LE(distance(colourAt(split, 724, 320), sphereRgb(kSphereFaceColours[2])), 12) << "right on the right";
        // The seam between the faces lies in the middle.
        EXPECT_LE(distance(colourAt(split, 500, 320), sphereRgb(kSphereFaceColours[1])), 12);
        // The samples at 500 and 524 reach 2 px to each side, so the seam has to lie between 502
        // and 522.
        EXPECT_LE(distance(colourAt(split, 524, 320), sphereRgb(kSphereFaceColours[2])), 12);
        EXPECT_TRUE(eval(QStringLiteral("document.querySelector('meta[name=viewport]').content")).toString().contains(
            QStringLiteral("viewport-fit=cover")));
        // Wide views across edges and poles: no hole shows the black background.
        const double wide[3][3] = {{0, -60, 130}, {45, 50, 140}, {200, -89, 100}};
        // At 1024 x 640 a width of 130 degrees gives a half height of atan(tan 65° x 640 / 1024),
        // about 53 degrees. The first view, at tilt -60, therefore reaches past the pole at -90
        // and shows the up face with several side faces at once.
        for (const auto& w : wide) {
            setView(w[0], w[1], w[2]);
            const QImage shot = browser_->screenshot();
            int holes = 0;
            for (int y = 0; y < shot.height(); y += 8)
                for (int x = 0; x < shot.width(); x += 8) {
                    const QRgb p = shot.pixel(x, y);
                    // A sample counts as a hole when even its brightest channel is 6 or less. With
                    // a step of 8 px that makes 128 x 80 samples, so a gap narrower than the step
                    // can slip through.
                    holes += std::max({qRed(p), qGreen(p), qBlue(p)}) <= 6;
                }
            EXPECT_EQ(holes, 0) << "view " << w[0] << ", " << w[1] << ", " << w[2];
            if (w[1] == -60)
                keep(shot, http ? "viewer_sphere_wide_http.png" : "viewer_sphere_wide_file.png");
        }
    }
    // The page's other form of the option, {viewport_fit_cover}, with the WebGL notice wanted.
    QByteArray page = readFile(folder("sphere") + "/sphere.html");
    // Without this check a changed page template would make the replacement do nothing, and the
    // test would go on to pass with the form already tested above.
    ASSERT_TRUE(page.contains("{html5:\"viewport_fit_cover|disable_webgl_warning\"}"));
    // In JavaScript a bare name in braces is short for a property read from a variable of that
    // name. The page can only start if that variable exists by then.
    page.replace("{html5:\"viewport_fit_cover|disable_webgl_warning\"}", "{viewport_fit_cover}");
    QFile cover(folder("sphere") + "/cover.html");
    ASSERT_TRUE(cover.open(QIODevice::WriteOnly) && cover.write(page) == page.size());
    cover.close();
    ASSERT_TRUE(open(pageUrl("sphere", "cover.html", false)));
    EXPECT_TRUE(eval(QStringLiteral("document.querySelector('meta[name=viewport]').content")).toString().contains(
        QStringLiteral("viewport-fit=cover")));
    // Sampled 40 px below the middle, still well inside the front face: at 60 degrees across 1024
    // px the focal length is 512 / tan 30°, about 887 px, so 40 px are under 3 degrees.
    EXPECT_LE(distance(colourAt(browser_->screenshot(), 512, 360), sphereRgb(kSphereFaceColours[1])), 12);
}

// Exports a picture of four coloured quarters as a flat image and checks that it is shown whole,
// the right way round, and with background beside it.
TEST_F(ViewerScript, FlatImageFitsTheWindowWithEachQuadrantInPlace)
{
    const QString dir = folder("flat");
    const QRgb colours[4] = {qRgb(220, 30, 30), qRgb(30, 200, 40), qRgb(30, 40, 220), qRgb(230, 220, 30)};
    QImage picture(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            picture.setPixel(x, y, colours[(y >= 300) * 2 + (x >= 400)]);
    plainSettings(0, 0, 60);
    auto image = streamImageOf(picture);
    ScriptExport e;
    e.folder = dir;
    e.base = L"quadrants";
    // The export holds a plain pointer, so image has to stay alive until write() has returned.
    e.image = image.get();
    e.width = 800;
    e.height = 600;
    e.flat = true;
    ASSERT_TRUE(e.write());
    for (bool http : {false, true}) {
        SCOPED_TRACE(http ? "over http" : "from disk");
        ASSERT_TRUE(open(pageUrl("flat", "quadrants.html", http)));
        const QImage shot = browser_->screenshot();
        keep(shot, "viewer_flat_fit.png");
        // 800 x 600 fitted into 1024 x 640: 853 x 640 in the middle.
        const double w = 800.0 * 640 / 600, left = (1024 - w) / 2;
        // The middles of the quarters: with w = 853.3 and left = 85.3 the columns are 298 and 725,
        // and the rows are 160 and 480.
        const int xs[2] = {int(left + w / 4), int(left + 3 * w / 4)}, ys[2] = {160, 480};
        for (int q = 0; q < 4; ++q) {
            const Rgb want{qRed(colours[q]), qGreen(colours[q]), qBlue(colours[q])};
            const Rgb got = colourAt(shot, xs[q % 2], ys[q / 2]);
            EXPECT_LE(distance(got, want), 12) << "quadrant " << q << ": " << show(got);
        }
        // The whole image is in view: the picture's own edges, background beyond them.
        EXPECT_LE(distance(colourAt(shot, int(left) + 6, 6), {qRed(colours[0]), qGreen(colours[0]), qBlue(colours[0])}),
                  12);
        // x = 65 lies in the 85 px strip beside the picture. Black there shows that the image was
        // fitted and not stretched or cropped to the window.
        EXPECT_LE(distance(colourAt(shot, int(left) - 20, 320), {0, 0, 0}), 12);
    }
}

// Takes a real photograph through the default settings and moves it in the three ways a user or a
// page can: by dragging, by script and by the wheel. Pictures are compared as well as numbers,
// since a view may report a new pan while the screen stands still.
TEST_F(ViewerScript, PhotographMovesWithDragWheelAndSetView)
{
    VX_REQUIRE_DATA("equirect/examplepano.jpg");
    const QString dir = folder("photo");
    QImage photo(QString::fromStdString(dataDir() + "/equirect/examplepano.jpg"));
    ASSERT_FALSE(photo.isNull());
    // Describes a full sphere; the fields not set below are zero.
    cbl::_VXAQTVRRecord viewRecord{};
    viewRecord.panMax = 360;
    viewRecord.tiltMin = -90;
    viewRecord.tiltMax = 90;
    viewRecord.full360 = 1;
    // A global pointer to a local record: it is set just for the two init calls and cleared after
    // them, so that it does not outlast viewRecord.
    cbl::parcd = &viewRecord;
    Settings::initConfig(); // the defaults: the toolbar shown, the mouse drags the picture
    Settings::initFov();    // and the start view from the panorama's extent
    cbl::parcd = nullptr;
    auto image = streamImageOf(photo);
    photo = QImage();
    ScriptExport e;
    e.folder = dir;
    e.base = L"examplepano";
    e.image = image.get();
    e.width = 4096;
    e.height = 2048;
    ASSERT_TRUE(e.write());
    // The export is on disk by now, and the browser works from those files alone.
    image.reset();

    for (bool http : {false, true}) {
        SCOPED_TRACE(http ? "over http" : "from disk");
        if (http)
            server_->clearRequests();
        ASSERT_TRUE(open(pageUrl("photo", "examplepano.html", http)));
        const QImage first = browser_->screenshot();
        keep(first, http ? "viewer_examplepano_http.png" : "viewer_examplepano_file.png");
        // An evenly coloured window has a deviation of 0, so this fails when the page loads but no
        // photograph appears.
        EXPECT_GT(lumaStdDev(first), 20);
        if (http)
            std::printf("first full picture over http after %.0f ms\n",
                        eval(QStringLiteral("%1.firstFullPictureMs").arg(kViewer)).toDouble());

        const double hfov = viewValue("hfov"), pan = viewValue("pan");
        browser_->drag(700, 320, 500, 320, 10);
        // The drag can leave the view moving and tiles loading, so pan is read only after this.
        settle();
        double grown = viewValue("pan") - pan;
        // Brings the difference into -180 to 180, for a drag that crosses pan 0: from 350 to 30
        // gives -320, floor(-140 / 360) is -1, and the result is 40.
        grown -= 360 * std::floor((grown + 180) / 360);
        // Dragging 200 px to the left should turn the view by about the angle those pixels cover.
        // For a 70 degree view that is 200 x 70 / 1024 = 13.7 degrees; the tenth of slack is there
        // because a flat projection does not spread angles evenly over the width.
        EXPECT_NEAR(grown, 200 * hfov / 1024, 0.1 * 200 * hfov / 1024);
        const QImage dragged = browser_->screenshot();
        EXPECT_GT(meanAbsDifference(first, dragged), 10);

        eval(QStringLiteral("vexoViewer.get(\"vexoViewerID\").setView(%1, 10, %2)").arg(pan + 90).arg(hfov));
        settle();
        // The viewer is expected to report pan below 360, so a start at 300 would have to give 30.
        EXPECT_NEAR(viewValue("pan"), std::fmod(pan + 90, 360), 1e-6);
        EXPECT_NEAR(viewValue("tilt"), 10, 1e-6);
        EXPECT_GT(meanAbsDifference(dragged, browser_->screenshot()), 10);

        // Just too wide for the finest level; one wheel step needs it.
        setView(pan + 180, 0, 120);
        // Emptied once the wide view is complete, so that the list holds what the wheel step asked
        // for and no tiles loaded earlier.
        if (http)
            server_->clearRequests();
        browser_->wheel(512, 320, -100);
        settle();
        EXPECT_LT(viewValue("hfov"), 120);
        if (http) {
            // The finest level's tiles have examplepano_t_1 in their names. None in the list would
            // mean that the viewer went on enlarging a coarser level.
            const QStringList asked = server_->requests().filter(QStringLiteral("examplepano_t_1"));
            EXPECT_FALSE(asked.isEmpty()) << server_->requests().join(' ').toStdString();
        }
        // Read after several views at different widths, when a cache that grows without limit
        // would begin to show.
        EXPECT_LE(eval(QStringLiteral("%1.tileCacheSize()").arg(kViewer)).toInt(), 256);
    }
}


// Every element on, for one toolbar design.
void everythingSettings(const QString& dir, int design, bool showToolbar, int orientation, bool customMenu)
{
    // Goes first, because it resets the settings and turns the toolbar off; the lines below build
    // on its defaults.
    plainSettings(0, 0, 90);
    cbl::_ViewerSettings& s = Settings::aconfig;
    s.AddToolbar = true;
    s.ShowToolbar = showToolbar;
    s.TBDesign = design;
    s.PlayButton = s.ShowToolbarFullscreen = s.ShowArrowButtons = s.ShowZoomButtons = true;
    s.AddGyro = s.GyroButton = s.GyroEnabled = true;
    s.ShowInfoBox = s.AddAudioButton = s.HotspotsButton = s.ShowHotspots = true;
    s.Title = L"Gipfel <b>über</b> dem Tal";
    s.ShortDescription = L"Kurz";
    s.InfoHTML = L"<p>Info <a href='https://example.org/'>mehr</a></p>";
    // Options with more than one form follow the design number, so that the eight designs cover
    // them together: InfoGlobal is on for even designs and AudioGlobal for odd ones,
    // GalleryButtons runs through 0, 1 and 2, and MapType alternates.
    s.InfoGlobal = design % 2 == 0;
    // A one-pixel PNG under a sound file's name: the settings need a file at that path, not one
    // that plays.
    s.Sound = markerPng(dir + "/src", "sound.mp3", 1, 1, 0);
    s.AudioGlobal = design % 2 == 1;
    s.LogoImage = markerPng(dir + "/src", "logo.png", 40, 20, qRgb(250, 250, 250));
    s.LogoURL = L"https://example.org/";
    s.AddVrMode = true;
    s.LittlePlanetIntro = design == 3;
    s.AddGallery = true;
    s.GalleryButtons = design % 3;
    s.AddMap = true;
    s.GmAPIKey = L"0123456789";
    s.MapType = design % 2;
    s.AddOrientation = true;
    s.OrientationElement = orientation;
    s.BackgroundColor = 0x203040;
    s.contextMenu.AddContextMenu = true;
    if (customMenu)
        s.contextMenu.entries.push_back({cbl::menuCustom, L"<i>Eigener</i> Eintrag", L"this.viewer.getView();"});
}

// Keeps the hotspots alive and offers them as the plain pointers that ScriptExport takes. An
// object of this type must therefore outlive the write() that uses its list.
struct OwnedHotspots {
    std::vector<std::unique_ptr<cbl::hotSpotv3>> owned;
    std::vector<cbl::hotSpotv3*> list;
    cbl::hotSpotv3& add(cbl::tHotspotType type, const std::wstring& file, double x, double y)
    {
        // Each hotspot has its own allocation, so the reference returned by add() and the pointers
        // in list stay valid when the vector grows.
        owned.push_back(std::make_unique<cbl::hotSpotv3>());
        cbl::hotSpotv3& h = *owned.back();
        h.type = type;
        h.file = file;
        // Positions are shares of the panorama's width and height: x = 0 is pan 0, x = 330 / 360
        // is pan -30, and y = 0.5 is the horizon.
        h.x = x;
        h.y = y;
        list.push_back(&h);
        return h;
    }
};

// A floating link, an embedded info hotspot, an animation, a lens flare and an outline.
void everyHotspot(OwnedHotspots& hs, const QString& dir)
{
    const std::wstring marker = markerPng(dir + "/src", "marker.png", 32, 32, qRgb(255, 255, 0));
    // x = 0.05 is pan 18 and the next hotspot's 0.95 is pan -18, so both lie near the middle of
    // the start view, one on each side.
    cbl::hotSpotv3& link = hs.add(cbl::hsBitmap, marker, 0.05, 0.5);
    link.url = "https://example.org/page.html";
    link.target = "_blank";
    link.tooltip = "<b>Weiter</b>";
    link.transparency = 10;
    cbl::hotSpotv3& info = hs.add(cbl::hsBitmap, marker, 0.95, 0.5);
    info.bitmapMode = 1;
    info.embeddedWidth = 0.05f;
    info.rotation = 15;
    info.action = 1;
    // The text is UTF-8. A hexadecimal escape takes in every hex digit that follows it, so \xA9
    // ends here only because '<' comes next; a letter from a to f in that place would be
    // swallowed.
    info.infoText = "<b>Caf\xC3\xA9</b>";
    cbl::hotSpotv3& anim = hs.add(cbl::hsAnimation, markerPng(dir + "/src", "sheet.png", 64, 64, qRgb(0, 255, 255)),
                                  0.1, 0.4);
    // The sheet is 64 x 64, which holds exactly four frames of 32 x 32.
    anim.frameCount = 4;
    anim.frameWidth = anim.frameHeight = 32;
    anim.duration = 1;
    anim.iterations = 2;
    hs.add(cbl::hsLensFlare1, L"", 0.5, 0.3);
    hs.add(cbl::hsCircle, marker, 0.2, 0.5);
}

// The toolbar's state: 1 in view, 0 out of view.
const char* const kToolbarInView =
    "(function(){ var v = vexoViewer.get('vexoViewerID'), t = v.get('toolbar'), r = t.dom.getBoundingClientRect(),"
    " b = v.root.getBoundingClientRect(); if (t.dom.style.display == 'none' || r.height < 4 || r.top >= b.bottom ||"
    " r.bottom <= b.top || getComputedStyle(t.dom).opacity == '0') return 0; return 1; })()";

// The parameter is the toolbar design, from which the test also derives how the page is opened and
// whether the toolbar starts in view.
class ViewerScriptDesign : public ViewerScript, public testing::WithParamInterface<int> {};

// Exports one design with everything on and uses its toolbar like a visitor: hide and show, press
// and hold, and a window too narrow for it. Even designs start with the toolbar shown and load
// from disk; odd ones start with it hidden, load over http and end after the hide and show steps.
TEST_P(ViewerScriptDesign, EveryElementLoadsAndTheToolbarHidesAndShows)
{
    // Indexed by design % 4, so each of the four values is used by two of the eight designs.
    const int orientations[4] = {0, 7, 10, 11};
    {
        const int design = GetParam();
        const QString name = QStringLiteral("design%1").arg(design), dir = folder(name);
        const bool shown = design % 2 == 0;
        everythingSettings(dir, design, shown, orientations[design % 4], design % 2 == 1);
        OwnedHotspots hs;
        everyHotspot(hs, dir);
        auto image = sphereImage(512, 256);
        ScriptExport e;
        e.folder = dir;
        e.base = L"tour";
        e.image = image.get();
        e.width = 512;
        e.height = 256;
        e.hotspots = hs.list;
        ASSERT_TRUE(e.write());

        QByteArray controls = readFile(dir + "/tour_controls.js");
        // The controls file is a script, so the JSON is taken from the first brace to the end. If
        // anything but space followed the object, fromJson would give an empty document and the
        // count would be 0, which the next check catches.
        const int expected = QJsonDocument::fromJson(controls.mid(controls.indexOf('{')))
                                 .object()
                                 .value("vexoraViewer")
                                 .toObject()
                                 .value("buttonBox")
                                 .toArray()
                                 .at(0)
                                 .toObject()
                                 .value("button")
                                 .toArray()
                                 .size();
        ASSERT_GT(expected, 5);
        const bool http = design % 2 == 1;
        ASSERT_TRUE(open(pageUrl(name, "tour.html", http)));
        EXPECT_EQ(eval(QStringLiteral("%1.get('toolbar').buttons.length").arg(kViewer)).toInt(), expected);
        if (design == 0)
            keep(browser_->screenshot(), "viewer_design0_everything.png");
        if (design == 6)
            keep(browser_->screenshot(), "viewer_design6_everything.png");

        // Hide, then show (or the other way round when the toolbar starts hidden).
        for (int step = 0; step < 2; ++step) {
            // Shown at the start: hide in step 0, show in step 1. Hidden at the start: show first,
            // then hide. Either way the toolbar ends as it began.
            const bool hide = shown == (step == 0);
            // The little-planet intro runs for 3.5 s.
            ASSERT_TRUE(browser_->waitFor(QStringLiteral("%1.runningTweens == 0").arg(kViewer)));
            EXPECT_EQ(eval(kToolbarInView).toInt(), hide ? 1 : 0) << "before step " << step;
            // The button's centre once it has turned or slid in (a CSS transition that outlasts the
            // tweens on a busy machine) and the click would land on it; {} while it would not.
            const QString centre =
                QStringLiteral("(function(){ var e = %1.get('%2'); if (!e || e.dom.style.display == 'none' || e.allowClick === false) return {};"
                               " if (document.getAnimations().some(function(a){ return a instanceof CSSTransition &&"
                               " a.playState == 'running'; })) return {};"
                               " var r = e.dom.getBoundingClientRect(), x = r.left + r.width / 2, y = r.top + r.height / 2,"
                               " hit = document.elementFromPoint(x, y); if (!hit || !e.dom.contains(hit)) return {};"
                               " return {x: x, y: y}; })()")
                    .arg(kViewer, hide ? "hideTbButton" : "showTbButton");
            EXPECT_TRUE(browser_->waitUntil(QStringLiteral("'x' in %1").arg(centre),
                                            hide ? "the hide button to come to rest" : "the show button to come to rest"));
            // Asked again after the wait, so the click goes to where the button is now.
            const QJsonObject r = eval(centre).toObject();
            ASSERT_TRUE(r.contains("x")) << (hide ? "no hide button" : "no show button") << " in view";
            browser_->click(r.value("x").toDouble(), r.value("y").toDouble());
            EXPECT_TRUE(browser_->waitFor(QStringLiteral("%1 == %2").arg(kToolbarInView).arg(hide ? 0 : 1)))
                << (hide ? "the toolbar stays in view" : "the toolbar stays hidden");
        }
        // Odd designs end with the toolbar hidden, which leaves no buttons to press below.
        if (!shown)
            return;
        // The arrow and zoom buttons act while they are held (once the toolbar has come to rest).
        ASSERT_TRUE(browser_->waitFor(QStringLiteral("%1.runningTweens == 0").arg(kViewer)));
        ASSERT_TRUE(browser_->waitUntil(QStringLiteral("document.getAnimations().every(function(a){"
                                                       " return !(a instanceof CSSTransition) || a.playState != 'running'; })"),
                                        "the toolbar's CSS transitions to end"));
        // The checks below expect type 1 to turn the view left and type 5 to zoom in.
        for (int type : {1, 5}) {
            const QJsonObject at =
                eval(QStringLiteral("(function(){ var b = %1.get('toolbar').buttons.filter(function(b){ return b.type == %2; })[0];"
                                    " var r = b.dom.getBoundingClientRect(); return {x: r.left + r.width / 2, y: r.top + r.height / 2}; })()")
                         .arg(kViewer)
                         .arg(type))
                    .toObject();
            const double pan0 = viewValue("pan"), hfov0 = viewValue("hfov");
            browser_->mouseMove(at.value("x").toDouble(), at.value("y").toDouble());
            browser_->mouseDown(at.value("x").toDouble(), at.value("y").toDouble());
            // Held until the view has moved: a busy machine draws fewer frames in a given time.
            const QString moved = type == 1
                ? QStringLiteral("((%1 - %2.getView().pan + 540) % 360) - 180 > 1").arg(pan0).arg(kViewer)
                : QStringLiteral("%1.getView().hfov < %2 - 1").arg(kViewer).arg(hfov0);
            // The result is not checked here: the button has to be released in either case, and
            // the comparisons after the release report a view that did not move.
            browser_->waitFor(moved);
            browser_->mouseUp(at.value("x").toDouble(), at.value("y").toDouble());
            // A press shorter than one click's step finishes that step, then the button rests.
            EXPECT_TRUE(browser_->waitFor(QStringLiteral("!%1.motion").arg(kViewer), 5000));
            const double pan1 = viewValue("pan"), hfov1 = viewValue("hfov");
            if (type == 1) {
                // Turning left lowers pan, and adding 540 keeps the remainder positive across 0:
                // from 0 to 358 gives fmod(182, 360) - 180 = 2 degrees to the left.
                const double turned = std::fmod(pan0 - pan1 + 540, 360) - 180;
                EXPECT_GT(turned, 1) << "the left button turns the view to the left";
            } else {
                EXPECT_LT(hfov1, hfov0 - 1) << "the zoom-in button narrows the view";
            }
            // A few frames of the page, in which a button still acting would move the view.
            browser_->nextFrames();
            browser_->nextFrames();
            EXPECT_NEAR(viewValue("hfov"), hfov1, 0.5) << "the button stops acting when released";
            EXPECT_NEAR(viewValue("pan"), pan1, 0.5) << "the button stops acting when released";
        }
        // Too narrow a window: the buttons of the lowest priority go first.
        browser_->command(QStringLiteral("Emulation.setDeviceMetricsOverride"),
                          {{"width", 320}, {"height", 640}, {"deviceScaleFactor", 1}, {"mobile", false}});
        // Compares the highest priority among the hidden buttons with the lowest among the kept
        // ones; -1 and 99 stand in when a group is empty. Hidden 1 and 2 with kept 2 and 5 is in
        // order, since 2 <= 2. The kept buttons are then sorted by their left edge, and each must
        // end within the toolbar and before the next begins, give or take half a pixel.
        const QString fits = QStringLiteral(
            "(function(){ var t = %1.get('toolbar'), w = t.dom.clientWidth, hidden = [], kept = [], spans = [],"
            " inside = true;"
            " t.buttons.forEach(function(b){ if (!b.visible) return; var p = +b.priority || 0;"
            " if (b.dom.style.display == 'none') hidden.push(p); else { kept.push(p);"
            " var l = parseFloat(b.dom.style.left); if (l < 0 || l + b.dom.offsetWidth > w + 0.5) inside = false;"
            " spans.push([l, l + b.dom.offsetWidth]); } }); spans.sort(function(a, b){ return a[0] - b[0]; });"
            " for (var i = 1; i < spans.length; i++) if (spans[i][0] < spans[i - 1][1] - 0.5) inside = false;"
            " return {hidden: hidden.length, kept: kept.length, order: Math.max.apply(null, hidden.concat(-1)) <="
            " Math.min.apply(null, kept.concat(99)), inside: inside, width: w}; })()")
                                .arg(kViewer);
        ASSERT_TRUE(browser_->waitFor(QStringLiteral("%1.get('toolbar').dom.clientWidth <= 320").arg(kViewer)));
        settle(); // the layout follows the size at the next frame
        const QJsonObject narrow = eval(fits).toObject();
        // Measured first, then set back: the next design runs in the same browser and counts on
        // 1024 x 640.
        browser_->command(QStringLiteral("Emulation.setDeviceMetricsOverride"),
                          {{"width", 1024}, {"height", 640}, {"deviceScaleFactor", 1}, {"mobile", false}});
        EXPECT_GT(narrow.value("hidden").toInt(), 0) << QJsonDocument(narrow).toJson().toStdString();
        EXPECT_GT(narrow.value("kept").toInt(), 0);
        EXPECT_TRUE(narrow.value("order").toBool()) << "a button of higher priority went first";
        EXPECT_TRUE(narrow.value("inside").toBool()) << "a kept button lies outside the box or over another";
    }
}

// The end of Range is not included, so this gives designs 0 to 7.
INSTANTIATE_TEST_SUITE_P(Designs, ViewerScriptDesign, testing::Range(0, 8));

// Clicks an info hotspot open and shut, follows a link to a second scene in the same viewer, and
// then clicks a link whose address is a script, which must neither run nor change the scene.
TEST_F(ViewerScript, InfoHotspotTogglesItsBoxAndLinksOpenOnlySafeScenes)
{
    const QString dir = folder("tour");
    const std::wstring marker = markerPng(dir + "/src", "marker.png", 40, 40, qRgb(255, 255, 0));
    {
        plainSettings(0, 0, 90);
        auto image = sphereImage(512, 256);
        ScriptExport second;
        second.folder = dir;
        second.base = L"scene2";
        second.image = image.get();
        second.width = 512;
        second.height = 256;
        // Written into the same folder as the first scene, because the link names its parameter
        // file by a relative address.
        ASSERT_TRUE(second.write());

        OwnedHotspots hs;
        cbl::hotSpotv3& info = hs.add(cbl::hsBitmap, marker, 330.0 / 360, 0.5); // pan -30
        info.action = 1;
        info.infoText = "<b>Caf\xC3\xA9</b> <i>innen</i>";
        cbl::hotSpotv3& link = hs.add(cbl::hsBitmap, marker, 30.0 / 360, 0.5); // pan 30
        // The address is a parameter file and not a page: the running viewer loads it and changes
        // its scene, so the checks below can go on without a new page.
        link.url = "scene2.js";
        link.target = "myself";
        link.blendFx = 3;
        plainSettings(0, 0, 90);
        Settings::aconfig.AddToolbar = true; // its actions show and hide the boxes
        // The copy takes over folder, image and size. second has no hotspots, so the list set
        // below is the whole list.
        ScriptExport first = second;
        first.base = L"scene1";
        first.hotspots = hs.list;
        ASSERT_TRUE(first.write());
    }
    // The same scene with its link made a script URL by hand.
    QByteArray params = readFile(dir + "/scene1.js");
    // Makes sure the replacement below has something to replace; otherwise bad.js would keep the
    // ordinary link.
    ASSERT_TRUE(params.contains("\"href\": \"scene2.js\""));
    params.replace("\"href\": \"scene2.js\"", "\"href\": \"javascript:window.vxPwned=1\"");
    QByteArray page = readFile(dir + "/scene1.html");
    page.replace("\"scene1.js\"", "\"bad.js\"");
    {
        // Both files are closed at the end of this block, before the browser opens them.
        QFile p(dir + "/bad.js"), h(dir + "/bad.html");
        ASSERT_TRUE(p.open(QIODevice::WriteOnly) && p.write(params) == params.size());
        ASSERT_TRUE(h.open(QIODevice::WriteOnly) && h.write(page) == page.size());
    }

    const QString hotspotCentre = QStringLiteral(
        "(function(){ var h = %1.hotspotList[%2].dom.getBoundingClientRect(); return {x: h.left + h.width / 2,"
        " y: h.top + h.height / 2}; })()");
    const QString boxShown = QStringLiteral("!!document.querySelector('[data-id=hsinfo0]')");
    for (bool http : {false, true}) {
        SCOPED_TRACE(http ? "over http" : "from disk");
        ASSERT_TRUE(open(pageUrl("tour", "scene1.html", http)));
        const QJsonObject infoAt = eval(hotspotCentre.arg(kViewer).arg(0)).toObject();
        // At 90 degrees across 1024 px the focal length is 512 / tan 45° = 512 px, so a marker at
        // pan -30 belongs 512 x tan 30° = 296 px left of the middle, at x = 216.
        EXPECT_NEAR(infoAt.value("x").toDouble(), 512 - 512 * std::tan(M_PI / 6), 3);
        EXPECT_NEAR(infoAt.value("y").toDouble(), 320, 3);
        browser_->click(infoAt.value("x").toDouble(), infoAt.value("y").toDouble());
        ASSERT_TRUE(browser_->waitFor(boxShown));
        EXPECT_TRUE(eval(QStringLiteral("document.querySelector('[data-id=hsinfo0]').innerHTML"))
                        .toString()
                        .contains(QString::fromUtf8("<b>Caf\xC3\xA9</b> <i>innen</i>")));
        EXPECT_EQ(eval(QStringLiteral("%1.currentMBId").arg(kViewer)).toString(), QStringLiteral("hsinfo0"));
        browser_->click(infoAt.value("x").toDouble(), infoAt.value("y").toDouble());
        EXPECT_TRUE(browser_->waitFor("!" + boxShown)) << "a second click hides the box";

        const QJsonObject linkAt = eval(hotspotCentre.arg(kViewer).arg(1)).toObject();
        browser_->click(linkAt.value("x").toDouble(), linkAt.value("y").toDouble());
        EXPECT_TRUE(browser_->waitFor(QStringLiteral("%1.node.id == 'scene2'").arg(kViewer)));
        EXPECT_TRUE(settle());
        // The second scene was exported without hotspots, so any left over would be the first
        // scene's.
        EXPECT_EQ(eval(QStringLiteral("%1.hotspotList.length").arg(kViewer)).toInt(), 0);

        ASSERT_TRUE(open(pageUrl("tour", "bad.html", http)));
        const QJsonObject badAt = eval(hotspotCentre.arg(kViewer).arg(1)).toObject();
        browser_->click(badAt.value("x").toDouble(), badAt.value("y").toDouble());
        // Something that must not happen cannot be waited for, so the page gets 300 ms in which
        // the click could still take effect.
        browser_->evaluate(QStringLiteral("new Promise(function(r){ setTimeout(r, 300); })"));
        EXPECT_EQ(eval(QStringLiteral("typeof window.vxPwned")).toString(), QStringLiteral("undefined"));
        // bad.js differs from scene1.js only in the link, so its scene still goes by the name
        // scene1.
        EXPECT_EQ(eval(QStringLiteral("%1.node.id").arg(kViewer)).toString(), QStringLiteral("scene1"));
    }
}

TEST_F(ViewerScript, PagesWithNamesThatNeedEscapingShowThePanorama)
{
    // Each name holds something with a meaning of its own in a script string, in markup or in an
    // address. An address for "fifty%25" has to say "fifty%2525", or it would be decoded to
    // "fifty%"; a name with a colon can be taken for one that starts with a scheme.
    const std::wstring names[] = {L"say \"cheese\"", L"back\\slash", L"hash#tag", L"fifty%25", L"G\u00e4rten \u65e5\u672c",
                                  L"it's", L"Wehr: Morgen", L"data:,vxNamed=1;x"};
    const QString dir = folder("escape");
    for (const std::wstring& base : names) {
        SCOPED_TRACE(QString::fromStdWString(base).toStdString());
        plainSettings(0, 0, 60);
        // All the exports share one folder, since page, parameter file and tiles are named after
        // the base.
        ASSERT_TRUE(writeSphereExport(dir, base, 512, 256));
        for (bool http : {false, true}) {
            SCOPED_TRACE(http ? "over http" : "from disk");
            ASSERT_TRUE(open(pageUrl("escape", QString::fromStdWString(base) + ".html", http)));
            const Rgb got = colourAt(browser_->screenshot(), 512, 360);
            EXPECT_LE(distance(got, sphereRgb(kSphereFaceColours[1])), 12) << show(got);
            // Used unchanged as a script's address, the last name would be a data URL whose
            // content sets vxNamed. Undefined shows that it was treated as a file name.
            EXPECT_EQ(eval(QStringLiteral("typeof window.vxNamed")).toString(), QStringLiteral("undefined"))
                << "a file name ran as a script address";
        }
    }
}
} // namespace
