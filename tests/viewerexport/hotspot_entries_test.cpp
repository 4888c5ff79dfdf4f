/*
 * Checks how hotspot records become viewer JSON, from the conversion of unit coordinates to
 * degrees up to the finished entries and the image files copied beside them. The fixture keeps a
 * list of records that tests fill through add() and then hand to the exporter through build(),
 * with temporary folders for sources and output. Images with a resource path go through a callback
 * that writes a small file, while ordinary files are copied from disk. A name registry settles
 * clashes between copied images and the export's own files.
 */
#include "common/hotspot_record.h"
#include "common/polygon.h"
#include "viewerexport/hotspot_entries.h"
#include "viewerexport/hotspot_images.h"
#include "viewerexport/json_parameters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace {

using cbl::hotSpotv3;
using cbl::HotspotPlacement;
using cbl::JsonParameters;

struct DegCase {
    bool linear;
    double minTilt, maxTilt, extent, x, y;
    double pan, tilt;
};

TEST(UnitToDeg, LinearAndTangentRules)
{
    // Pan is x times the extent: 0.25 * 360 = 90. A linear tilt is spread evenly between the
    // limits, so y 0.5 gives 0. In the tangent rule it is the tangent that is spread evenly: y
    // 0.75 lies halfway from the centre to the upper limit, and atan(0.5 * tan 30°) is 16.102, not
    // 15.
    const DegCase cases[] = {
        {true, -90, 90, 360, 0.25, 0.5, 90, 0},
        {true, -90, 90, 360, 0, 0, 0, -90},
        {false, -30, 30, 360, 0, 0.5, 0, 0},
        {false, -30, 30, 360, 0, 1, 0, 30},
        {false, -30, 30, 360, 0, 0.75, 0, 16.102},
        {false, -30, 30, 360, 0, 0, 0, -30},
    };
    for (const DegCase& c : cases) {
        // Starting from -1 makes an output that was not written fail even where 0 is expected.
        double pan = -1;
        double tilt = -1;
        JsonParameters::unitToDeg(cbl::tVertex(c.x, c.y), c.linear, &pan, &tilt, c.extent,
                                  c.minTilt, c.maxTilt, 4000, 0);
        EXPECT_NEAR(pan, c.pan, 1e-9) << c.x;
        EXPECT_NEAR(tilt, c.tilt, 0.001) << c.linear << " y " << c.y;
    }
}

TEST(UnitToDeg, ZeroExtentCylinderGivesFiniteTilt)
{
    double pan = 0;
    double tilt = 0;
    JsonParameters::unitToDeg(cbl::tVertex(0.5, 0.5), false, &pan, &tilt, 0, -30, 30, 0, 0);
    EXPECT_EQ(pan, 0);
    // A NaN or infinite result fails this comparison too, so it also covers a division by the zero
    // extent or image size.
    EXPECT_NEAR(tilt, 0, 1e-9);
}

// The callback is a plain function, so its call count and last target are kept outside the
// fixture.
int resourceCalls = 0;
std::wstring lastResourceTarget;

bool fakeResource(const wchar_t* source, const wchar_t* target)
{
    ++resourceCalls;
    lastResourceTarget = target;
    // Writing a real file with the source path in it leaves the same kind of result on disk as a
    // true export.
    QFile f(QString::fromWCharArray(target));
    if (f.open(QIODevice::WriteOnly))
        f.write(QByteArray("resource:") + QString::fromWCharArray(source).toUtf8());
    return true;
}

class Hotspots : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(out_.isValid());
        ASSERT_TRUE(src_.isValid());
        resourceCalls = 0;
    }

    hotSpotv3& add(cbl::tHotspotType type = cbl::hsBitmap, const std::wstring& file = L":/x/marker.png")
    {
        // Each record has its own heap allocation, so references returned earlier stay valid when
        // further hotspots are added.
        owned_.push_back(std::make_unique<hotSpotv3>());
        hotSpotv3& h = *owned_.back();
        h.type = type;
        h.file = file;
        // These defaults come out as the position 90.0000,45.0000: 0.25 * 360 and 0.75 * 180 - 90.
        h.x = 0.25;
        h.y = 0.75;
        list_.push_back(&h);
        return h;
    }

    QJsonArray build(bool flat = false, cbl::HotspotImageNames* names = nullptr)
    {
        HotspotPlacement p;
        p.flat = flat;
        p.width = 4000;
        // A new registry for each build lets numbering start afresh; it reserves the names of the
        // page and the script, so no image can take them.
        cbl::HotspotImageNames fresh({QStringLiteral("page.html"), QStringLiteral("pano.js")});
        return cbl::hotspotArray(&list_, p, 0, out_.path() + QLatin1Char('/'), fakeResource,
                                 names ? *names : fresh);
    }

    // The subfolder allows several sources with the same file name, which the clash tests need.
    std::wstring sourceFile(const QString& sub, const QString& name, const QByteArray& bytes)
    {
        QDir(src_.path()).mkpath(sub);
        const QString path = src_.path() + QLatin1Char('/') + sub + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path.toStdWString();
    }

    QByteArray output(const QString& name)
    {
        QFile f(out_.path() + QLatin1Char('/') + name);
        // The marker text tells a file that was not written apart from one that is empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Owns the records, while list_ holds the raw pointers given to the exporter and may also
    // contain null.
    std::vector<std::unique_ptr<hotSpotv3>> owned_;
    std::vector<hotSpotv3*> list_;
    QTemporaryDir out_;
    QTemporaryDir src_;
};

TEST_F(Hotspots, FloatingLinkHotspotKeys)
{
    hotSpotv3& h = add();
    h.transparency = 0;
    h.hoverTransparency = 25;
    h.url = "next.html";
    h.target = "_blank";
    h.blendFx = 3;
    h.tooltip = "Zum Café";
    const QJsonArray a = build();
    ASSERT_EQ(a.size(), 1);
    const QJsonObject o = a.at(0).toObject();
    // Images from a resource path get the vxp_ prefix and go through the callback; files from disk
    // keep their own name.
    EXPECT_EQ(o.value("bitmap").toString(), "vxp_marker.png");
    EXPECT_EQ(resourceCalls, 1);
    EXPECT_EQ(QString::fromStdWString(lastResourceTarget), out_.path() + "/vxp_marker.png");
    // Transparency is a percentage and opacity its complement, normal state first: 0 gives 1.00
    // and 25 gives 0.75.
    EXPECT_EQ(o.value("opacity").toString(), "1.00;0.75");
    EXPECT_EQ(o.value("bitmapscale").toString(), "1.0;1.1");
    EXPECT_EQ(o.value("bitmaptype").toString(), "floating");
    EXPECT_EQ(o.value("position").toString(), "90.0000,45.0000");
    EXPECT_EQ(o.value("unit").toString(), "deg");
    EXPECT_EQ(o.value("href").toString(), "next.html");
    EXPECT_EQ(o.value("target").toString(), "_blank");
    EXPECT_EQ(o.value("transition").toString(), "zoomin,2;blend,2");
    EXPECT_EQ(o.value("textbox").toObject().value("text").toString(), QString::fromUtf8("Zum Café"));
    EXPECT_FALSE(o.contains("embeddedwidth"));
    EXPECT_FALSE(o.contains("onclick"));
}

TEST_F(Hotspots, TransitionByFlags)
{
    const struct {
        // The flags are bits, 1 for blend and 2 for zoomin, with zoomin written first when both
        // are set. Zero still writes an empty text, while 4 omits the key.
        int flags;
        const char* text; // null: no key
    } cases[] = {{0, ""}, {1, "blend,2"}, {2, "zoomin,2"}, {3, "zoomin,2;blend,2"}, {4, nullptr}};
    for (const auto& c : cases)
        add().blendFx = c.flags;
    const QJsonArray a = build();
    ASSERT_EQ(a.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const QJsonObject o = a.at(i).toObject();
        if (cases[i].text) {
            ASSERT_TRUE(o.contains("transition")) << cases[i].flags;
            EXPECT_EQ(o.value("transition").toString(), cases[i].text);
        } else {
            EXPECT_FALSE(o.contains("transition")) << cases[i].flags;
        }
    }
}

TEST_F(Hotspots, InfoHotspotsNumberedOverLensFlaresAndSkippedEntries)
{
    add(cbl::hsLensFlare0);
    add(cbl::hsLensFlare3);
    list_.push_back(nullptr); // absent: not counted
    hotSpotv3& info = add();
    info.action = 1;
    info.infoText = "<b>Hallo</b>";
    hotSpotv3& empty = add();
    empty.action = 1;
    const QJsonArray a = build();
    ASSERT_EQ(a.size(), 2);
    const QJsonObject o = a.at(0).toObject();
    EXPECT_EQ(o.value("href").toString(), "javascript:");
    EXPECT_EQ(o.value("onclick").toString(),
              "function(){ this.viewer.action('toggleMessage',this.hsinfo); }");
    // The number is the position in the list, counting lens flares but not null entries: the two
    // flares take 0 and 1, so this hotspot gets 2.
    EXPECT_EQ(o.value("hsinfo").toObject().value("id").toString(), "hsinfo2");
    EXPECT_TRUE(o.value("hsinfo").toObject().value("text").toString().contains("<b>Hallo</b>"));
    const QJsonObject e = a.at(1).toObject();
    // An info hotspot without text keeps the inert link but gets no click handler and no message
    // object.
    EXPECT_EQ(e.value("href").toString(), "javascript:");
    EXPECT_FALSE(e.contains("onclick"));
    EXPECT_FALSE(e.contains("hsinfo"));
    EXPECT_FALSE(e.contains("target"));
}

TEST_F(Hotspots, PolygonsEmptyPathsAndOtherActionsWriteNoLinkOrNothing)
{
    cbl::tPolygon outline;
    add(cbl::hsPolygon).points = &outline;
    add(cbl::hsBitmap, L"");
    add().action = 2;
    const QJsonArray a = build();
    // The polygon and the hotspot with an empty path produce no entry. The one with action 2 does,
    // but without a link.
    ASSERT_EQ(a.size(), 1);
    EXPECT_FALSE(a.at(0).toObject().contains("href"));
    // The outline is a local variable and ends before the fixture's records do, so the pointer is
    // cleared while it is still valid.
    list_[0]->points = nullptr;
}

TEST_F(Hotspots, AnimationObject)
{
    hotSpotv3& one = add(cbl::hsAnimation);
    one.frameCount = 1;
    hotSpotv3& runs = add(cbl::hsAnimation);
    runs.frameCount = 8;
    runs.frameWidth = 64;
    runs.frameHeight = 32;
    runs.duration = 1.5;
    runs.delay = 2;
    runs.iterations = 3;
    runs.startFrame = 2; // not written without mouse-over
    hotSpotv3& hover = add(cbl::hsAnimation);
    hover.frameCount = 4;
    hover.mouseOverOnly = true;
    hover.startFrame = 2;
    hover.delay = 2;
    const QJsonArray a = build();
    ASSERT_EQ(a.size(), 3);
    // A single frame is a still image, so no animation object is written.
    EXPECT_FALSE(a.at(0).toObject().contains("animation"));
    EXPECT_EQ(a.at(0).toObject().value("bitmapscale").toString(), "1.0");
    EXPECT_EQ(a.at(1).toObject().value("animation").toObject(),
              (QJsonObject{{"width", 64}, {"height", 32}, {"frames", 8}, {"duration", 1.5},
                           {"delay", 2}, {"iterations", 3}}));
    // A mouse-over animation writes its start frame as frameOffset and leaves out the delay,
    // although one is set.
    EXPECT_EQ(a.at(2).toObject().value("animation").toObject(),
              (QJsonObject{{"width", 0}, {"height", 0}, {"frames", 4}, {"duration", 0},
                           {"mouseover", true}, {"frameOffset", 2}}));
}

TEST_F(Hotspots, EmbeddedAndFlatPositions)
{
    hotSpotv3& e = add();
    e.bitmapMode = 1;
    e.embeddedWidth = 0.25f;
    e.rotation = 12.5f;
    add(cbl::hsLensFlare2);
    QJsonObject o = build().at(0).toObject();
    // The width is a fraction of the panorama, turned into degrees as 0.25 * 360 = 90; a flat
    // image keeps the fraction.
    EXPECT_EQ(o.value("embeddedwidth").toDouble(), 90.0);
    EXPECT_EQ(o.value("rotate").toDouble(), 12.5);
    EXPECT_EQ(o.value("bitmaptype").toString(), "embedded");
    EXPECT_FALSE(o.contains("bitmapscale"));
    o = build(true).at(0).toObject();
    EXPECT_EQ(o.value("position").toString(), "0.2500,0.7500");
    EXPECT_EQ(o.value("unit").toString(), "norm");
    EXPECT_EQ(o.value("embeddedwidth").toDouble(), 0.25);

    HotspotPlacement p;
    // Hotspots and lens flares share one list, and each exporter takes its own kind: only the
    // flare appears here, with its type number.
    EXPECT_EQ(cbl::lensFlareArray(&list_, p),
              (QJsonArray{QJsonObject{{"pan", 90}, {"tilt", 45}, {"type", 2},
                                      {"brightening", 1.0}, {"scale", 1.0}}}));
    // A flat image has no lens flares, so the same list gives an empty array.
    p.flat = true;
    EXPECT_TRUE(cbl::lensFlareArray(&list_, p).isEmpty());
    EXPECT_TRUE(cbl::lensFlareArray(nullptr, HotspotPlacement()).isEmpty());
}

TEST_F(Hotspots, CopiesKeepEverySourceAndNeverReplaceExportFiles)
{
    add(cbl::hsBitmap, sourceFile("a", "marker.png", "first"));
    add(cbl::hsBitmap, sourceFile("b", "marker.png", "second"));
    add(cbl::hsBitmap, sourceFile("a", "marker.png", "first")); // same source again
    add(cbl::hsBitmap, sourceFile("c", "page.html", "<html>"));
    add(cbl::hsBitmap, sourceFile("c", "notes.txt", "text"));
    add(cbl::hsBitmap, sourceFile("c", "PANO.JS", "x"));
    add(cbl::hsBitmap, sourceFile("d", "Pano.PNG", "upper"));
    QFile page(out_.path() + "/page.html");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("own page");
    // Closing flushes the page to disk before the export runs, so the later check compares its
    // full content.
    page.close();
    const QJsonArray a = build();
    // Seven records give four entries, as the html, txt and js sources aren't images and are
    // dropped together with their hotspots.
    ASSERT_EQ(a.size(), 4);
    EXPECT_EQ(a.at(0).toObject().value("bitmap").toString(), "marker.png");
    EXPECT_EQ(a.at(1).toObject().value("bitmap").toString(), "marker_2.png");
    // The same source added again reuses the name it got the first time instead of becoming
    // marker_3.png.
    EXPECT_EQ(a.at(2).toObject().value("bitmap").toString(), "marker.png");
    EXPECT_EQ(a.at(3).toObject().value("bitmap").toString(), "Pano.PNG");
    EXPECT_EQ(output("marker.png"), "first");
    EXPECT_EQ(output("marker_2.png"), "second");
    EXPECT_EQ(output("page.html"), "own page");
    EXPECT_EQ(output("notes.txt"), "<missing>");
}

TEST(HotspotImageNames, ClashesGetNumberedNames)
{
    cbl::HotspotImageNames names({"vexoViewer.js", "pano.js"});
    EXPECT_EQ(names.claim("/a/x.png", "x.png"), "x.png");
    // Names are compared without regard to case, but the suggested spelling is kept. X_2.PNG then
    // also blocks x_2.png, so the next claim gets x_3.png.
    EXPECT_EQ(names.claim("/b/x.png", "X.PNG"), "X_2.PNG");
    EXPECT_EQ(names.claim("/c/x.png", "x.png"), "x_3.png");
    EXPECT_EQ(names.claim("/a/x.png", "x.png"), "x.png");
    // Reserved names count as taken from the start, whatever their case.
    EXPECT_EQ(names.claim("/d/vexoViewer.js", "vexoviewer.js"), "vexoviewer_2.js");
    for (const char* ok : {"a.png", "a.JPG", "a.jpeg", "a.Gif", "a.webp", "a.SVG"})
        EXPECT_TRUE(cbl::isPublishableImage(ok)) << ok;
    // Only the last extension decides, and a bare "png" without a dot has none.
    for (const char* no : {"a.html", "a.txt", "png", "a.png.exe", ""})
        EXPECT_FALSE(cbl::isPublishableImage(no)) << no;
}

} // namespace
