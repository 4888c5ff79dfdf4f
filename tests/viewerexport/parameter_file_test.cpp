/*
 * Runs JsonParameters::createJSONandImageData on temporary folders and checks what lands on disk,
 * either against golden files or as parsed JSON. The fixture fills a record whose callbacks for
 * tiles, resources and location are the fakes below, points the global cbl::parcd at it and resets
 * the global settings. A test then adjusts the settings or the record, calls write() and reads the
 * files back. The fake tile writer leaves its arguments in tileCall and answers with tileResult,
 * so a test sees what the exporter passed on and decides whether the tiles succeed.
 */
#include "common/hotspot_record.h"
#include "common/polygon.h"
#include "viewerexport/export_applet.h"
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_settings.h"

#include "viewer_test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <clocale>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using vxtest::golden;
using vxtest::readAll;

using cbl::JsonParameters;
using cbl::Settings;

// What the program's tile writer was asked for.
struct TileCall {
    int calls = 0;
    std::wstring imageFolder, tilesPrefix, baseName;
    // The flags start at -1 because 0 is a real argument for cylindrical and spherical: a call
    // that never came cannot be mistaken for one that sent 0.
    int width = 0, height = 0, cylindrical = -1, mode = -1, quality = 0, spherical = -1;
    double extent = 0, minTilt = 0, maxTilt = 0;
    int tileValue = 0;
    // Only the addresses are kept, so a test can compare them with the arrays in props_ but must
    // do so while the fixture lives.
    int* tileValues = nullptr;
    int* moreTileValues = nullptr;
};
// Reset in SetUp() and not by write(), so calls adds up when a test exports more than once.
TileCall tileCall;
// What fakeTiles returns; with 0 the exporter's own result is expected to be 0 as well.
int tileResult = 1;

// Has the signature of the record's writeTiledImageData callback. It changes node in place as well
// as writing to disk, so the parameter file and the gallery have a preview path to show.
int fakeTiles(void*, int, const wchar_t* imageFolder, const wchar_t* tilesPrefix,
              const wchar_t* baseName, QJsonObject& node, int width, int height, int cylindrical,
              int mode, int quality, double extent, double minTilt, double maxTilt,
              int spherical, void*, int tileValue, int* tileValues, int* moreTileValues)
{
    TileCall& t = tileCall;
    ++t.calls;
    t.imageFolder = imageFolder;
    t.tilesPrefix = tilesPrefix;
    t.baseName = baseName;
    t.width = width;
    t.height = height;
    t.cylindrical = cylindrical;
    t.mode = mode;
    t.quality = quality;
    t.extent = extent;
    t.minTilt = minTilt;
    t.maxTilt = maxTilt;
    t.spherical = spherical;
    t.tileValue = tileValue;
    t.tileValues = tileValues;
    t.moreTileValues = moreTileValues;
    const QString base = QString::fromWCharArray(baseName);
    // No separator is added after imageFolder, so it has to end with one: "/tmp/x/" and "pano"
    // give "/tmp/x/pano_tiles".
    const QString tiles = QString::fromWCharArray(imageFolder) + base + QStringLiteral("_tiles");
    QDir().mkpath(tiles);
    QFile jpeg(tiles + QLatin1Char('/') + base + QStringLiteral("_thumb.jpg"));
    if (jpeg.open(QIODevice::WriteOnly))
        jpeg.write("\xFF\xD8\xFF\xD9");
    // Inserted whatever tileResult is, so a failing tile writer still leaves an image key and only
    // a null callback leaves it out. The preview path is relative to the export folder:
    // "pano_tiles/pano_thumb.jpg" for the base name "pano".
    node.insert(QStringLiteral("image"),
                QJsonObject{{"levels", 1},
                            {"preview", base + QStringLiteral("_tiles/") + base +
                                            QStringLiteral("_thumb.jpg")}});
    return tileResult;
}

// Ignores the source path and writes three known bytes, by which a test recognises a file that
// came through this callback and not through a plain copy.
bool fakeResource(const wchar_t*, const wchar_t* target)
{
    QFile f(QString::fromWCharArray(target));
    return f.open(QIODevice::WriteOnly) && f.write("png") == 3;
}

// Fills only the keys that are asked for, with fractions that binary floating point holds exactly.
void fakeLocation(void*, QJsonObject* location, bool position, bool heading)
{
    if (position) {
        location->insert("lat", 48.5);
        location->insert("lon", 9.25);
    }
    if (heading)
        location->insert("heading", 12.5);
}

// Owns all that the record points to. cbl::parcd refers to a member of this object, so it must be
// put back before the fixture is destroyed.
class ParameterFile : public testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the first assertion: googletest calls TearDown() even when SetUp() stops
        // early, and it would otherwise write unset copies over the globals.
        savedSettings_ = Settings::aconfig;
        savedFov_ = Settings::fovconfig;
        savedRecord_ = cbl::parcd;
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(src_.isValid());
        record_ = {};
        // A full sphere, 360 by 180 degrees, which fits the 8000 by 4000 pixels below. Tests
        // narrow or exceed this range as they need.
        record_.panMin = 0;
        record_.panMax = 360;
        record_.tiltMin = -90;
        record_.tiltMax = 90;
        record_.spherical = 1;
        record_.jpegQuality = 85;
        record_.writeTiledImageData = fakeTiles;
        record_.exportResourceHotspot = fakeResource;
        record_.getJsonLocationData = fakeLocation;
        // write() also passes &record_ as an argument, so code that uses the global and code that
        // uses the parameter see the same record.
        cbl::parcd = &record_;
        Settings::initConfig();
        Settings::initFov();
        props_ = {};
        props_.panoWidth = 8000;
        props_.panoHeight = 4000;
        props_.outputPath = folder() + L"pano.html";
        // Differs from the 0 that TileCall starts with, which proves that the value was handed
        // through.
        props_.tileSetBlock.tileValue = 7;
        tileCall = {};
        tileResult = 1;
    }
    void TearDown() override
    {
        // everythingOn() lends a hotspot the address of outline_, a plain member of the fixture.
        // Clearing it here means that no hotspot still holds that address when it is destroyed.
        for (auto& h : owned_)
            h->points = nullptr;
        Settings::aconfig = savedSettings_;
        Settings::fovconfig = savedFov_;
        cbl::parcd = savedRecord_;
    }

    // Ends with a slash, since callers and the exporter append file names directly.
    std::wstring folder() const { return (dir_.path() + QLatin1Char('/')).toStdWString(); }
    QString path(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }

    // Returns the exporter's result, 1 for success and 0 for failure. An empty out stands for the
    // test's own folder, and the same folder is passed for both folder arguments.
    int write(const wchar_t* name = L"pano.js", const wchar_t* controls = L"pano_controls.js",
              std::wstring out = {})
    {
        if (out.empty())
            out = folder();
        // Chosen at each call, so a test has to set ExtensionJSON before write().
        const wchar_t* gallery =
            Settings::aconfig.ExtensionJSON ? L"vexoViewerGallery.json" : L"vexoViewerGallery.js";
        return JsonParameters::createJSONandImageData(out.c_str(), L"", out.c_str(), L"pano_",
                                                      name, controls, L"", gallery, &record_,
                                                      props_);
    }

    // The file without its prefix, parsed; the viewer object.
    QJsonObject parsed(const QString& name = QStringLiteral("pano.js"))
    {
        QByteArray text = readAll(path(name));
        // The file is a JavaScript assignment, which a JSON parser would reject, so the variable
        // name and the equals sign are cut off first.
        const QByteArray prefix = "VexoraViewerParams = ";
        EXPECT_TRUE(text.startsWith(prefix));
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(text.mid(prefix.size()), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        // After a parse error this is an empty object and the test goes on. Checks that a key is
        // missing would then hold, but the failure recorded above still fails the test.
        return doc.object().value("vexoraViewer").toObject();
    }

    // Each hotspot has its own heap allocation, so the returned reference stays valid while later
    // calls make the vectors grow. The record gets its list only here, or in a test that sets it
    // directly.
    cbl::hotSpotv3& add(cbl::tHotspotType type, const std::wstring& file)
    {
        owned_.push_back(std::make_unique<cbl::hotSpotv3>());
        cbl::hotSpotv3& h = *owned_.back();
        h.type = type;
        h.file = file;
        list_.push_back(&h);
        record_.hotspots = &list_;
        return h;
    }

    // Writes to src_ and not to the export folder, so a file of this name found in dir_ can only
    // have been put there by the export. The content carries the name, which shows that the right
    // file was copied.
    std::wstring sourceImage(const QString& name)
    {
        const QString p = src_.path() + QLatin1Char('/') + name;
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("image " + name.toUtf8());
        return p.toStdWString();
    }

    // Must run before write(). It changes only globals and members that SetUp() and TearDown()
    // look after, so nothing has to be undone.
    void everythingOn()
    {
        cbl::_ViewerSettings& s = Settings::aconfig;
        s.TBDesign = 1;
        // Mixes characters that JSON must escape, such as quotes and the tab, with markup that
        // must stay as it is and a four-byte UTF-8 character, which takes two QChars.
        s.Title = QString::fromUtf8("Say \"hi\" & </script>\t\xF0\x9F\x98\x80").toStdWString();
        s.TextColor = 0xFFFFFF;
        s.ShadowColor = 0x102030;
        s.InfoHTML = L"<p>Info &amp; <a href='x.html'>more</a></p>";
        s.InfoGlobal = true;
        s.logoFileName = L"logo.png";
        s.LogoURL = L"https://example.org/?a=1&b=2";
        s.soundFileName = L"sound.mp3";
        s.AudioGlobal = false;
        s.AudioLoop = true;
        s.AudioAutoplay = false;
        s.ShortDescription = QString::fromUtf8("Über den Dächern").toStdWString();
        s.AddVrMode = true;
        s.VrGamepadEnabled = true;
        s.VrDisplayType = 1;
        s.ZoomMode = 1;
        s.MouseMode = 0;
        s.TouchMode = 1;
        s.AutoPlay = true;
        s.PanRate = 2;
        // The fractions here and in the field of view give the German locale test something to
        // catch: a formatter bound to the locale would write -1,5 for -1.5.
        s.TiltRate = -1.5;
        s.AddMap = true;
        s.GmAPIKey = L"AIzaSyExampleKey0";
        s.AddOrientation = true;
        s.AddGallery = true;
        s.ShowHotspots = true;
        cbl::_FovSettings& f = Settings::fovconfig;
        f.HFovMin = 5.5;
        f.HFovMax = 120;
        f.Pan = 10;
        f.Tilt = -5;
        f.HFov = 75;

        // The path starts with a colon, and the test expects this file to arrive through
        // fakeResource as vxp_marker.png. The images from sourceImage() are expected as plain
        // copies under their own names.
        cbl::hotSpotv3& link = add(cbl::hsBitmap, L":/x/marker.png");
        link.x = 0.5;
        link.y = 0.5;
        link.url = "tour/b.js";
        link.target = "myself";
        link.blendFx = 1;
        link.tooltip = "Weiter \xE2\x86\x92";
        link.transparency = 10;
        cbl::hotSpotv3& flare = add(cbl::hsLensFlare2, L"");
        flare.x = 0.75;
        flare.y = 0.25;
        cbl::hotSpotv3& info = add(cbl::hsBitmap, sourceImage("info.png"));
        info.bitmapMode = 1;
        // A power of two, so the float widens to a double without stray digits; 0.1f would turn
        // into 0.100000001490116.
        info.embeddedWidth = 0.125f;
        info.rotation = 10;
        info.action = 1;
        info.infoText = "<b>Caf\xC3\xA9</b>";
        info.x = 0.125;
        info.y = 0.5;
        info.transparency = 50;
        info.hoverTransparency = 20;
        add(cbl::hsPolygon, sourceImage("poly.png")).points = &outline_;
        cbl::hotSpotv3& anim = add(cbl::hsAnimation, sourceImage("anim.gif"));
        anim.frameCount = 6;
        anim.frameWidth = 32;
        anim.frameHeight = 48;
        anim.duration = 2;
        anim.delay = 0.5;
        anim.x = 0;
        anim.y = 1;
        anim.action = 2;
    }

    cbl::_ViewerSettings savedSettings_;
    cbl::_FovSettings savedFov_;
    cbl::_VXAQTVRRecord* savedRecord_ = nullptr;
    cbl::_VXAQTVRRecord record_;
    cbl::ViewerProperties props_;
    QTemporaryDir dir_;
    QTemporaryDir src_;
    cbl::tPolygon outline_;
    std::vector<std::unique_ptr<cbl::hotSpotv3>> owned_;
    // Non-owning pointers into owned_, in the order of the add() calls; this is the list the
    // exporter walks.
    std::vector<cbl::hotSpotv3*> list_;
};

TEST_F(ParameterFile, FullSphereWithDefaultsMatchesTheGoldenFile)
{
    EXPECT_EQ(write(), 1);
    EXPECT_EQ(readAll(path("pano.js")).toStdString(), golden("params_sphere_defaults.js").toStdString());
    EXPECT_TRUE(QFileInfo::exists(path("pano_controls.js")));
    // Neither AddGallery nor AddMap has been switched on, so no gallery file may appear.
    EXPECT_FALSE(QFileInfo::exists(path("vexoViewerGallery.js")));

    const TileCall& t = tileCall;
    EXPECT_EQ(t.calls, 1);
    EXPECT_EQ(t.imageFolder, folder());
    EXPECT_EQ(t.tilesPrefix, L"pano_");
    EXPECT_EQ(t.baseName, L"pano");
    EXPECT_EQ(t.width, 8000);
    EXPECT_EQ(t.height, 4000);
    EXPECT_EQ(t.cylindrical, 0);
    EXPECT_EQ(t.mode, 1);
    EXPECT_EQ(t.quality, 85);
    EXPECT_EQ(t.extent, 360);
    EXPECT_EQ(t.minTilt, -90);
    EXPECT_EQ(t.maxTilt, 90);
    EXPECT_EQ(t.spherical, 1);
    EXPECT_EQ(t.tileValue, 7);
    // Compares addresses, not contents: the callback must receive the very arrays of props_.
    EXPECT_EQ(t.tileValues, props_.tileSetBlock.tileValues);
    EXPECT_EQ(t.moreTileValues, props_.tileSetBlock.moreTileValues);
}

TEST_F(ParameterFile, FlatZoomImageMatchesTheGoldenFile)
{
    record_.flatImage = 1;
    record_.panMin = -60;
    record_.panMax = 60;
    record_.tiltMin = -40;
    record_.tiltMax = 40;
    record_.spherical = 0;
    cbl::_ViewerSettings& s = Settings::aconfig;
    s.AutoPlay = true;
    s.PanRate = 2;
    s.TiltRate = 50;
    // Switched on although the image covers only 120 by 80 degrees, well below the full sphere
    // that the VR keys need in VrKeysOnlyForAFullSphere.
    s.AddVrMode = true;
    cbl::hotSpotv3& h = add(cbl::hsBitmap, L":/x/marker.png");
    h.x = 0.25;
    h.y = 0.75;
    h.hoverTransparency = 25;
    h.action = 2;
    add(cbl::hsLensFlare0, L"");
    EXPECT_EQ(write(L"zoom.js", L"zoom_controls.js"), 1);
    EXPECT_EQ(readAll(path("zoom.js")).toStdString(), golden("params_flat_zoom.js").toStdString());
    // The flat image expects mode 2 and cylindrical 1, where the full sphere expects 1 and 0.
    EXPECT_EQ(tileCall.mode, 2);
    EXPECT_EQ(tileCall.cylindrical, 1);
    EXPECT_EQ(tileCall.spherical, 0);
}

TEST_F(ParameterFile, EverythingOnMatchesTheGoldenFileAndKeepsEveryText)
{
    everythingOn();
    EXPECT_EQ(write(), 1);
    EXPECT_EQ(readAll(path("pano.js")).toStdString(), golden("params_everything.js").toStdString());
    EXPECT_EQ(readAll(path("info.png")), "image info.png");
    EXPECT_EQ(readAll(path("anim.gif")), "image anim.gif");
    EXPECT_EQ(readAll(path("vxp_marker.png")), "png");
    // A polygon hotspot is drawn from its outline, so its source image must not be copied.
    EXPECT_FALSE(QFileInfo::exists(path("poly.png")));
    EXPECT_TRUE(QFileInfo::exists(path("vexoViewerGallery.js")));

    // A golden file could itself have been recorded with damaged text. Parsing the output and
    // comparing it with the settings catches that.
    const QJsonObject v = parsed();
    const QJsonObject node = v.value("node").toObject();
    const cbl::_ViewerSettings& s = Settings::aconfig;
    EXPECT_EQ(node.value("textbox").toArray().at(0).toObject().value("text").toString(),
              QString::fromStdWString(s.Title));
    EXPECT_EQ(node.value("view").toObject().value("shortdescription").toString(),
              QString::fromStdWString(s.ShortDescription));
    EXPECT_EQ(v.value("logo").toObject().value("href").toString(),
              QString::fromStdWString(s.LogoURL));
    // Looks for the text inside the value because the exporter may put markup of its own around
    // it.
    EXPECT_TRUE(v.value("data").toObject().value("infoTextBox").toObject().value("text")
                    .toString().contains(QString::fromStdWString(s.InfoHTML)));
    const QJsonArray hotspots = node.value("hotspot").toArray();
    // Five hotspots were added but three are expected in this array; the first is the link, which
    // was added first.
    ASSERT_EQ(hotspots.size(), 3);
    EXPECT_EQ(hotspots.at(0).toObject().value("textbox").toObject().value("text").toString(),
              QString::fromUtf8("Weiter \xE2\x86\x92"));
    EXPECT_EQ(hotspots.at(0).toObject().value("href").toString(), "tour/b.js");
}

// The viewer shows a tooltip as the text it was given, so the file must carry it unchanged:
// one string literal on one line, its quotes, backslashes and line feeds escaped, nothing
// stripped or turned into entities.
TEST_F(ParameterFile, HotspotTooltipIsOneEscapedStringKeptAsTyped)
{
    const std::string tip =
        "D\xC3\xA9versoir <b>\"test\"</b> & </script><img src=x onerror=alert(1)> \\ &amp;\nnext";
    cbl::hotSpotv3& h = add(cbl::hsBitmap, L":/x/marker.png");
    h.x = 0.5;
    h.y = 0.5;
    h.tooltip = tip;
    EXPECT_EQ(write(), 1);
    const QByteArray text = readAll(path("pano.js"));
    // Escaped twice, once for C++ and once for JSON: \\\" in this source is a backslash and a
    // quote in the file.
    const QByteArray literal = "\"text\": \"D\xC3\xA9versoir <b>\\\"test\\\"</b> & </script><img src=x "
                               "onerror=alert(1)> \\\\ &amp;\\nnext\"";
    const int at = text.indexOf(literal);
    ASSERT_GE(at, 0) << text.toStdString();
    // The string has to end its line. A comma follows it when another key comes next, and the bare
    // line feed when it is the last key of its object.
    EXPECT_TRUE(text.mid(at + literal.size(), 2) == ",\n" || text.at(at + literal.size()) == '\n');
    const QJsonObject box =
        parsed().value("node").toObject().value("hotspot").toArray().at(0).toObject().value("textbox").toObject();
    EXPECT_EQ(box.value("text").toString(), QString::fromStdString(tip));
}

TEST_F(ParameterFile, GermanLocaleWritesTheSameBytes)
{
    everythingOn();
    ASSERT_EQ(write(), 1);
    const QByteArray c = readAll(path("pano.js"));
    // Copied into a string because later setlocale calls may overwrite the buffer that the
    // returned pointer refers to.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale changes nothing, so there is nothing to restore before skipping.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    }
    const QLocale oldDefault;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const int result = write(L"de.js", L"de_controls.js");
    // Both locales are restored before the assertion below, which leaves the function on failure
    // and would pass the German locale on to later tests.
    std::setlocale(LC_ALL, old.c_str());
    QLocale::setDefault(oldDefault);
    ASSERT_EQ(result, 1);
    QByteArray de = readAll(path("de.js"));
    // The second export needs another name so that it does not overwrite the first. The name shows
    // up in the controls file, the node id and the thumbnail path; with these turned back, all
    // other bytes must agree.
    de.replace("\"de_controls.js\"", "\"pano_controls.js\"");
    de.replace("\"id\": \"de\"", "\"id\": \"pano\"");
    de.replace("de_tiles/de_thumb.jpg", "pano_tiles/pano_thumb.jpg");
    EXPECT_EQ(de, c);
}

TEST_F(ParameterFile, CameraClampsAndFieldOfViewLimits)
{
    record_.panMax = 400;
    record_.tiltMin = -95;
    record_.tiltMax = 95;
    Settings::fovconfig.HFovMin = 5.5;
    Settings::fovconfig.HFovMax = 140;
    ASSERT_EQ(write(), 1);
    const QJsonObject camera = parsed().value("node").toObject().value("camera").toObject();
    // Comparing whole objects also rejects extra keys: 400 becomes 360 and 95 becomes 90, while
    // the HFovMax of 140 must not produce a key.
    EXPECT_EQ(camera, (QJsonObject{{"minpan", 0}, {"maxpan", 360}, {"mintilt", -90},
                                   {"maxtilt", 90}, {"minhfov", 5.5}}));
    EXPECT_EQ(tileCall.extent, 400); // the record's values, not clamped
    EXPECT_EQ(tileCall.minTilt, -95);
}

TEST_F(ParameterFile, VrKeysOnlyForAFullSphere)
{
    Settings::aconfig.AddVrMode = true;
    // The first case sits on the limit and still counts as a full sphere. The other two miss it by
    // a hundredth of a degree, one in width alone and one in height alone.
    const struct {
        double width, height;
        bool vr;
    } cases[] = {{359.99, 179.99, true}, {359.98, 180, false}, {360, 179.98, false}};
    for (const auto& c : cases) {
        record_.panMax = c.width;
        // Splits the height evenly around the horizon, 179.99 into -89.995 and 89.995; panMin
        // stays 0, so the width is panMax itself.
        record_.tiltMin = -c.height / 2;
        record_.tiltMax = c.height / 2;
        ASSERT_EQ(write(), 1);
        EXPECT_EQ(parsed().value("control").toObject().contains("enablevrcontroller"), c.vr)
            << c.width << " x " << c.height;
    }
}

TEST_F(ParameterFile, DataObjectsByInfoTextAndPlace)
{
    Settings::aconfig.TBDesign = 3;
    ASSERT_EQ(write(), 1);
    QJsonObject v = parsed();
    // keys() returns the names sorted, so this list is alphabetical and says nothing about their
    // order in the file.
    EXPECT_EQ(v.value("data").toObject().keys(), (QStringList{"id", "messageBoxStyle"}));
    EXPECT_EQ(v.value("data").toObject().value("id").toString(), "globalData");
    EXPECT_FALSE(v.value("node").toObject().contains("data"));

    Settings::aconfig.InfoHTML = L"<i>hi</i>";
    // Not global, so the info box has to move from the viewer's data object into one inside the
    // node.
    Settings::aconfig.InfoGlobal = false;
    ASSERT_EQ(write(), 1);
    v = parsed();
    const QJsonObject local = v.value("node").toObject().value("data").toObject();
    EXPECT_EQ(local.value("id").toString(), "localData");
    EXPECT_EQ(local.value("infoTextBox").toObject().value("id").toString(), "infobox");
    EXPECT_FALSE(v.value("data").toObject().contains("infoTextBox"));

    // Limited to 0..7 as in the controls file, so the boxes keep their text.
    Settings::aconfig.TBDesign = 9;
    ASSERT_EQ(write(), 1);
    v = parsed();
    EXPECT_EQ(v.value("data").toObject().value("messageBoxStyle").toString(),
              JsonParameters::messageBoxStyle(7));
    EXPECT_TRUE(v.value("node").toObject().value("data").toObject().value("infoTextBox")
                    .toObject().value("text").toString().contains("<i>hi</i>"));
}

TEST_F(ParameterFile, EmptyHotspotListWritesNeitherKey)
{
    // A list that exists but is empty, which must leave no more trace than having no hotspots.
    record_.hotspots = &list_;
    ASSERT_EQ(write(), 1);
    const QJsonObject node = parsed().value("node").toObject();
    EXPECT_FALSE(node.contains("hotspots"));
    EXPECT_FALSE(node.contains("hotspot"));
}

TEST_F(ParameterFile, MapAloneWritesTheGalleryIncludeAndFile)
{
    Settings::aconfig.AddMap = true;
    ASSERT_EQ(write(), 1);
    const QJsonObject v = parsed();
    // Arrays compare by position, so the controls file has to be included before the gallery file.
    EXPECT_EQ(v.value("include").toArray(),
              (QJsonArray{QJsonObject{{"src", "pano_controls.js"}},
                          QJsonObject{{"src", "vexoViewerGallery.js"}}}));
    EXPECT_TRUE(v.value("node").toObject().contains("location"));
    EXPECT_TRUE(readAll(path("vexoViewerGallery.js")).contains("\"href\": \"pano.js\""));
}

TEST_F(ParameterFile, SecondExportIntoTheFolderListsBothScenes)
{
    Settings::aconfig.AddGallery = true;
    ASSERT_EQ(write(L"first.js", L"first_controls.js"), 1);
    ASSERT_EQ(write(L"second.js", L"second_controls.js"), 1);
    QByteArray text = readAll(path("vexoViewerGallery.js"));
    ASSERT_TRUE(text.startsWith("VexoraViewerParams = {\n\"vexoraViewer\":\n"));
    // Cuts the outer wrapper away to leave the inner object. The first ":\n" is the one after
    // "vexoraViewer", as the assertion above has just confirmed.
    text = text.mid(text.indexOf(":\n") + 2);
    text.chop(2); // "\n}"
    const QJsonArray gallery =
        QJsonDocument::fromJson(text).object().value("gallery").toArray();
    ASSERT_EQ(gallery.size(), 2);
    // The newest scene comes first, and the entry from the earlier export has to survive the
    // rewrite of the shared file.
    EXPECT_EQ(gallery.at(0).toObject().value("href").toString(), "second.js");
    EXPECT_EQ(gallery.at(1).toObject().value("href").toString(), "first.js");
    EXPECT_EQ(gallery.at(1).toObject().value("thumbnail").toString(),
              "first_tiles/first_thumb.jpg");
}

TEST_F(ParameterFile, JsAndJsonHaveTheSameContent)
{
    ASSERT_EQ(write(L"pano.js"), 1);
    // The base name stays "pano", so the id and the tile paths match. Equal bytes also mean that
    // the .json file carries the assignment prefix.
    ASSERT_EQ(write(L"pano.json"), 1);
    EXPECT_EQ(readAll(path("pano.js")), readAll(path("pano.json")));
}

TEST_F(ParameterFile, NoTileWriterOrAFailingOneStillWritesTheFile)
{
    tileResult = 0;
    EXPECT_EQ(write(), 0);
    EXPECT_TRUE(parsed().contains("node"));
    // Without this the parse below could succeed on the file left by the first export.
    QFile::remove(path("pano.js"));
    record_.writeTiledImageData = nullptr;
    EXPECT_EQ(write(), 0);
    EXPECT_TRUE(parsed().contains("node"));
    EXPECT_FALSE(parsed().value("node").toObject().contains("image"));
}

TEST_F(ParameterFile, UnwritableTargetFailsAndLeavesNoPartialFile)
{
    // A folder where the parameter file should be: fails even for root.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("pano.js"));
    EXPECT_EQ(write(), 0);
    EXPECT_TRUE(QFileInfo(path("pano.js")).isDir());

    QTemporaryDir ro;
    ASSERT_TRUE(ro.isValid());
    QFile::setPermissions(ro.path(), QFile::ReadOwner | QFile::ExeOwner);
    const std::wstring out = (ro.path() + QLatin1Char('/')).toStdWString();
    // Root is not bound by the permission bits, so for root the export into the read-only folder
    // succeeds.
    EXPECT_EQ(write(L"pano.js", L"pano_controls.js", out), geteuid() == 0 ? 1 : 0);
    if (geteuid() != 0) {
        // Hidden files are listed too, since a temporary file left behind may have a name that
        // starts with a dot.
        EXPECT_TRUE(QDir(ro.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
    QFile::setPermissions(ro.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(ParameterFile, MissingOutputFolderIsCreatedBeforeAnythingGoesThere)
{
    // A hotspot image is copied into the output folder as well, so the folder must exist before
    // that copy and not just before the parameter file.
    add(cbl::hsBitmap, sourceImage("info.png"));
    const std::wstring out = folder() + L"new/sub/";
    EXPECT_EQ(write(L"pano.js", L"pano_controls.js", out), 1);
    for (const char* name : {"pano.js", "pano_controls.js", "info.png"})
        EXPECT_TRUE(QFileInfo::exists(path("new/sub/") + name)) << name;
}

TEST_F(ParameterFile, FailedControlsOrGalleryFileFailsTheExport)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir("pano_controls.js"));
    EXPECT_EQ(write(), 0);
    EXPECT_TRUE(parsed().contains("include"));
    // With the first obstacle gone, the second failure can come only from the gallery file.
    ASSERT_TRUE(QDir(dir_.path()).rmdir("pano_controls.js"));

    Settings::aconfig.AddGallery = true;
    ASSERT_TRUE(QDir(dir_.path()).mkdir("vexoViewerGallery.js"));
    EXPECT_EQ(write(), 0);
}

} // namespace
