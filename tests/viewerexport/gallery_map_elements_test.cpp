/*
 * Checks the JSON elements and viewer scripts written for the two sliding panels, the thumbnail
 * gallery and the map. The builders read their options from the global cbl::Settings::aconfig, so
 * each test sets the fields it needs first and the fixture restores the whole structure
 * afterwards. A builder fills one element and appends its actions to an array shared with other
 * elements. The map builder also copies marker images through a callback in the record it is
 * given, which is replaced here by one that logs the requested paths.
 */
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_settings.h"
#include "json_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using cbl::JsonParameters;

// Comparing whole key sets catches an unexpected key as well as a missing one.
std::set<std::string> keysOf(const QJsonObject& o)
{
    std::set<std::string> k;
    for (const QString& key : o.keys())
        k.insert(key.toStdString());
    return k;
}

// Keeps array order, and an action without an id yields an empty string rather than being dropped,
// so positions and count stay comparable.
std::vector<std::string> actionIds(const QJsonArray& actions)
{
    std::vector<std::string> ids;
    for (const QJsonValue& a : actions)
        ids.push_back(a.toObject().value("id").toString().toStdString());
    return ids;
}

// The script is compared character by character, double spaces included. Its collapsing flag
// blocks a second toggle while the 0.3 second tween runs and is cleared on completion. Opening the
// gallery hides the map first; if both sit at the same edge, the gallery starts from the map's
// current height, so one panel takes over from the other. The target height is one thumbnail plus
// padding on both sides.
const char* const kToggleGallery =
    "function(a){ var d=this.viewer.get('thumbnailGallery');if (d&&!d.collapsing){d.collapsing = !0;if (!d.visible){ d.viewer.action('hideMap'); var th = (d.thumbnailHeight+2*d.thumbnailPadding); d.setVisible(true); d.style = 'opacity: 1.0;'; d.updateStyles(); var o = d.viewer.get('map'); if (!!o&&o.align==d.align){ d.height = o.height; d.updateSize(); } d.tween({'time': 0.3, 'transition': 'easeInOutSine', 'height': th, 'onUpdate': function(a){ a.updateSize(); },'onComplete': function(a){ a.collapsing = !1; a.height = th; a.updateSize(); } });} else { d.style = 'opacity: 0.0;'; d.updateStyles(); d.tween({'time': 0.3, 'transition': 'easeInOutSine', 'height': 0, 'onUpdate': function(a){ a.updateSize(); },'onComplete': function(a){ a.collapsing = !1; a.height = 0; a.updateSize(); a.setVisible(false); } });}}}";
// Acts only on a visible panel that isn't already moving, so the map's toggle script can call it
// without checking whether the gallery is open.
const char* const kHideGallery =
    "function(a){ var d=this.viewer.get('thumbnailGallery');if (d&&d.visible&&!d.collapsing){ d.collapsing = !0; d.style = 'opacity: 0.0;'; d.updateStyles(); d.tween({'time': 0.3, 'transition': 'easeInOutSine', 'height': 0, 'onUpdate': function(a){ a.updateSize();  },'onComplete': function(a){ a.collapsing = !1; a.height = 0; a.updateSize(); a.setVisible(false); }});}}";
const char* const kGalleryContent =
    "position: absolute; left: 4px; right: 4px; bottom: 4px; color:#ffffff; font-family: Arial, Helvetica, sans-serif; font-size: 11px; text-shadow: 0px 0px 2px #000, 0px 0px 2px #000; font-weight: normal; text-align:center; display: inline; overflow: hidden;";

// Mirrors the gallery script, but the target height follows the viewer: 60 percent of it, at least
// 96, and at most the viewer height less 96. A viewer 800 high gives 480; one 150 high gives
// max(90, 96) = 96, cut to 54 by the upper limit.
const char* const kToggleMap =
    "function(a){ var d = this.viewer.get('map'); if (d&&!d.collapsing){ d.collapsing = !0;  if (!d.visible){   d.viewer.action('hideGallery'); d.setVisible(true); d.style = 'opacity: 1.0;'; d.updateStyles();   var o = d.viewer.get('thumbnailGallery');   if (!!o&&o.align == d.align){ d.height = o.height; d.updateSize(); }   var dh = Math.min(Math.max(this.viewer.height()*0.6, 96), this.viewer.height() - 96);   d.tween({ 'time': 0.3, 'transition' : 'easeInOutSine', 'height' : dh, 'onUpdate' : function(a){ a.updateSize(); }, 'onComplete' : function(a){ a.collapsing = !1; a.height = dh; a.updateSize(); a.center(); } }); } else { d.style = 'opacity: 0.0;'; d.updateStyles(); d.tween({ 'time': 0.3, 'transition' : 'easeInOutSine', 'height' : 0, 'onUpdate' : function(a){ a.updateSize(); }, 'onComplete' : function(a){ a.collapsing = !1; a.height = 0; a.updateSize(); a.setVisible(false); } }); }}}";
// The delay argument goes straight to the tween: a marker click passes 0.3, while the gallery's
// toggle script passes none.
const char* const kHideMap =
    "function(delay){ var d=this.viewer.get('map'); if (d&&d.visible&&!d.collapsing){  d.collapsing = !0; d.updateStyles();  d.tween({'time': 0.5, 'delay': delay, 'transition': 'easeInOutSine', 'height': 0, 'onUpdate': function(a){ a.updateSize();  },'onComplete': function(a){ a.collapsing = !1; a.height = 0; a.updateSize(); a.setVisible(false); }});}}";
// Uses the same height formula as the toggle script. The two have to agree, or an open map would
// jump to another height on resizing.
const char* const kResizeMap =
    "function(){ var map = this.get('map'); if (map && map.visible){  var h = Math.min(Math.max(this.viewer.height()*0.6, 96),this.viewer.height()-96);  map.height = h; map.updateSize();}}";
// Both gradients are created on the first call and kept on the object, so later calls reuse them.
const char* const kRadarContext =
    "function(c){ c.lineWidth = 1; if (!this.fillStyle){ var w = c.canvas.width/2; this.fillStyle=c.createRadialGradient(w,w,0,w,w,w); this.fillStyle.addColorStop(0,'rgba(255,255,255,0.5)');this.fillStyle.addColorStop(1,'rgba(255,255,255,0.1)');} c.fillStyle = this.fillStyle; if (!this.strokeStyle){ var w = c.canvas.width/2; this.strokeStyle=c.createRadialGradient(w,w,0,w,w,w); this.strokeStyle.addColorStop(0,'#ccc');this.strokeStyle.addColorStop(1,'rgba(192,192,192,0.7)');} c.strokeStyle = this.strokeStyle;  }";

// Lives at namespace scope because the callback is a plain function with no way to reach the
// fixture; SetUp empties it before each test.
std::vector<std::pair<std::wstring, std::wstring>> copies;

bool recordCopy(const wchar_t* source, const wchar_t* target)
{
    copies.emplace_back(source, target);
    return false; // a failed copy changes nothing
}

// Saves and restores the global settings around each test, so a test can change them freely
// without affecting the ones that run after it.
class ViewerPanels : public testing::Test {
protected:
    void SetUp() override
    {
        saved_ = cbl::Settings::aconfig;
        copies.clear();
        // Resetting the record first leaves the copy callback as the only member set here.
        record_ = {};
        record_.exportResourceHotspot = recordCopy;
    }
    void TearDown() override { cbl::Settings::aconfig = saved_; }

    QJsonObject map(int design, QJsonArray& actions)
    {
        QJsonObject element;
        // The output directory ends in a slash because the file name is appended to it directly,
        // as the recorded target paths show.
        JsonParameters::addMapElement(element, actions, design, &record_, L"/out/dir/");
        return element;
    }

    cbl::_ViewerSettings saved_;
    cbl::_VXAQTVRRecord record_;
};

TEST_F(ViewerPanels, GalleryHiddenAtStartHasNoInitScript)
{
    cbl::Settings::aconfig.GalleryThumbnailVisible = false;
    cbl::Settings::aconfig.GalleryPosition = 0;
    QJsonObject g;
    // The element already in the array must survive in first place: the builder appends and
    // doesn't start the list anew.
    QJsonArray actions{QJsonObject{{"id", "earlier"}}};
    JsonParameters::addGalleryElement(g, actions, 1);
    EXPECT_EQ(vxtest::jsonText(g, "id"), "thumbnailGallery");
    EXPECT_EQ(g.value("visible"), QJsonValue(false));
    EXPECT_EQ(vxtest::jsonText(g, "style"), "opacity: 0; transition: opacity 0.5s");
    EXPECT_EQ(vxtest::jsonText(g, "height"), "0px");
    EXPECT_FALSE(g.contains("oninit"));
    // The gallery's position numbering is its own: 0 is lefttop and 1 is leftbottom, whereas the
    // map uses 2 for leftbottom.
    EXPECT_EQ(vxtest::jsonText(g, "align"), "lefttop");
    EXPECT_EQ(vxtest::jsonText(g, "edgeEffect"), "tilt");
    EXPECT_EQ(vxtest::jsonText(g, "contentstyle"), kGalleryContent);
    EXPECT_EQ(vxtest::jsonText(g, "thumbstyle"), "border-radius: 3px; box-shadow: rgb(0, 0, 0) 1px 1px 3px 1.7px;");
    EXPECT_EQ(vxtest::jsonText(g, "thumbstylehover"), "border-radius: 3px; box-shadow: rgba(0, 0, 0, 0.8) 1px 1px 3px 1.2px;");
    EXPECT_EQ(vxtest::jsonText(g, "selectionstyle"), "border-radius: 3px;");
    EXPECT_EQ(g.value("thumbnailHeight").toInt(), 96);
    EXPECT_EQ(g.value("thumbnailWidth").toInt(), 96);
    EXPECT_EQ(g.value("thumbnailPadding").toInt(), 8);
    // ASSERT rather than EXPECT, because the checks below index into the array and need all three
    // entries to exist.
    ASSERT_EQ(actionIds(actions), (std::vector<std::string>{"earlier", "toggleGallery", "hideGallery"}));
    // An action consists of exactly two keys, id and func.
    EXPECT_EQ(actions[1].toObject().size(), 2);
    EXPECT_EQ(vxtest::jsonText(actions[1].toObject(), "func"), kToggleGallery);
    EXPECT_EQ(vxtest::jsonText(actions[2].toObject(), "func"), kHideGallery);
}

TEST_F(ViewerPanels, GalleryShownAtStartIsStillInvisibleUntilItsInitScript)
{
    cbl::Settings::aconfig.GalleryThumbnailVisible = true;
    cbl::Settings::aconfig.GalleryPosition = 1;
    QJsonObject g;
    QJsonArray actions;
    JsonParameters::addGalleryElement(g, actions, 7);
    // The panel stays invisible even when the setting asks for it, because its init script shows
    // it only if the gallery has more than one entry.
    EXPECT_EQ(g.value("visible"), QJsonValue(false));
    EXPECT_EQ(vxtest::jsonText(g, "style"), "opacity: 1; transition: opacity 0.5s");
    // One 96 pixel thumbnail plus 8 pixels of padding above and below gives 112, the same height
    // the toggle script opens to.
    EXPECT_EQ(vxtest::jsonText(g, "height"), "112px");
    EXPECT_EQ(vxtest::jsonText(g, "oninit"),
              "function(){ var g = this.viewer.gallery(); if ((!!g) && g.length>1){ this.setVisible(true); } }");
    EXPECT_EQ(vxtest::jsonText(g, "align"), "leftbottom");
}

TEST_F(ViewerPanels, GalleryKeysPerDesign)
{
    // With the gallery hidden at start no init script is written, so oninit is missing from the
    // common keys.
    cbl::Settings::aconfig.GalleryThumbnailVisible = false;
    const std::set<std::string> common{"id", "style", "visible", "height", "align", "edgeEffect",
                                       "thumbnailHeight", "thumbnailWidth", "thumbnailPadding",
                                       "contentstyle"};
    // Copies the common set before adding to it, so the rows of the table don't affect one
    // another.
    auto with = [&](std::initializer_list<std::string> extra) {
        std::set<std::string> k = common;
        k.insert(extra);
        return k;
    };
    const struct {
        int design;
        std::set<std::string> keys;
        int size;
        int padding;
    } cases[] = {
        {0, with({"thumbstyle", "thumbstylehover"}), 90, 11},
        {3, with({"thumbstyle", "thumbstylehover", "selectionstyle"}), 96, 8},
        {5, with({"thumbstyle"}), 96, 8},
        {6, common, 96, 8},
        {7, common, 96, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "design " << c.design);
        QJsonObject g;
        QJsonArray actions;
        JsonParameters::addGalleryElement(g, actions, c.design);
        EXPECT_EQ(keysOf(g), c.keys);
        EXPECT_EQ(g.value("thumbnailHeight").toInt(), c.size);
        EXPECT_EQ(g.value("thumbnailWidth").toInt(), c.size);
        EXPECT_EQ(g.value("thumbnailPadding").toInt(), c.padding);
    }
    QJsonObject g0, g3;
    QJsonArray a;
    JsonParameters::addGalleryElement(g0, a, 0);
    JsonParameters::addGalleryElement(g3, a, 3);
    EXPECT_EQ(vxtest::jsonText(g0, "thumbstyle"), "box-shadow: rgb(0, 0, 0) 1px 1px 3px 1.7px;");
    EXPECT_EQ(vxtest::jsonText(g0, "thumbstylehover"), "box-shadow: rgb(0, 0, 0) 1px 1px 3px 1.7px, 0px 0px 5px 4px rgba(255,255,255,0.5);");
    // Design 3 writes the hover style although it equals the normal one, and marks the chosen
    // thumbnail through the selection style instead.
    EXPECT_EQ(vxtest::jsonText(g3, "thumbstyle"), vxtest::jsonText(g3, "thumbstylehover"));
    EXPECT_EQ(vxtest::jsonText(g3, "selectionstyle"), "border-radius: 2px; box-shadow: rgba(0, 0, 0, 0.8) 0px 0px 1px 1px;");
}

// The key's length alone decides whether there is a map. Nine characters must leave no trace: an
// empty element, no added action and no marker copied; ten give the full element and its three
// actions.
TEST_F(ViewerPanels, MapNeedsAKeyOfTenCharacters)
{
    cbl::Settings::aconfig.GmAPIKey = L"123456789";
    QJsonArray actions{QJsonObject{{"id", "earlier"}}};
    EXPECT_TRUE(map(0, actions).isEmpty());
    EXPECT_EQ(actions.size(), 1);
    EXPECT_TRUE(copies.empty());

    cbl::Settings::aconfig.GmAPIKey = L"1234567890";
    EXPECT_FALSE(map(0, actions).isEmpty());
    EXPECT_EQ(actionIds(actions),
              (std::vector<std::string>{"earlier", "toggleMap", "hideMap", "resizeMap"}));
}

TEST_F(ViewerPanels, MapShownAtStartWithEverything)
{
    // A reference to the global itself, not a copy, so the builder sees these values and TearDown
    // undoes them.
    cbl::_ViewerSettings& s = cbl::Settings::aconfig;
    // The letter outside ASCII shows that the wide string reaches the JSON unchanged.
    s.GmAPIKey = L"AIzaKey-Ä-0123";
    s.MapPosition = 0;
    s.MapZoom = 14;
    s.MapType = 3;
    s.MapVisible = true;
    s.MapHideOnMarker = true;
    s.MapRadar = true;
    s.MapZoomControls = true;
    s.MapTypeControls = false;
    QJsonArray actions;
    const QJsonObject m = map(2, actions);
    // A map shown at start has an oninit key and no height key; the hidden map in the next test
    // has it the other way round.
    EXPECT_EQ(keysOf(m), (std::set<std::string>{"align", "apikey", "id", "zoom", "type", "style",
                                                "visible", "oninit", "gmapstype", "zoomcontrols",
                                                "typecontrols", "contentstyle", "onmarkerclick",
                                                "gmarker", "gmarkeractive", "radar"}));
    EXPECT_EQ(vxtest::jsonText(m, "align"), "lefttop");
    EXPECT_EQ(m.value("apikey").toString(), QString::fromStdWString(s.GmAPIKey));
    EXPECT_EQ(vxtest::jsonText(m, "id"), "map");
    EXPECT_EQ(m.value("zoom").toInt(), 14);
    EXPECT_EQ(vxtest::jsonText(m, "type"), "gmap");
    EXPECT_EQ(vxtest::jsonText(m, "gmapstype"), "osm");
    EXPECT_EQ(vxtest::jsonText(m, "style"), "opacity: 1; transition: opacity 0.5s");
    // Unlike the gallery, the map is visible at once. Its init script then sets the opacity and
    // calls resizeMap to give it a height.
    EXPECT_EQ(m.value("visible"), QJsonValue(true));
    EXPECT_EQ(vxtest::jsonText(m, "oninit"),
              "function(){ if (this.visible){ this.style = 'opacity: 1.0;'; this.updateStyles(); this.viewer.action('resizeMap'); } }");
    EXPECT_EQ(m.value("zoomcontrols"), QJsonValue(true));
    EXPECT_EQ(m.value("typecontrols"), QJsonValue(false));
    EXPECT_EQ(vxtest::jsonText(m, "contentstyle"),
              "position: absolute; left: 8px; right: 8px; bottom: 8px; top: 8px; display: inline; overflow: hidden; border-radius: 3px; box-shadow: rgba(0, 0, 0, 0.4) 1px 1px 3px 2px;");
    EXPECT_EQ(vxtest::jsonText(m, "onmarkerclick"), "function(){ this.viewer.action('hideMap',0.3); }");
    EXPECT_EQ(vxtest::jsonText(m, "gmarker"),
              "{ url: 'vxp_marker_redorange.png', scaledSize: new google.maps.Size(30,48), anchor: new google.maps.Point(15, 42) }");
    EXPECT_EQ(vxtest::jsonText(m, "gmarkeractive"),
              "{ url: 'vxp_marker_lima.png', scaledSize: new google.maps.Size(30,48), anchor: new google.maps.Point(15, 42) }");
    // The radar settings form a nested object, present only when MapRadar is on.
    const QJsonObject radar = m.value("radar").toObject();
    EXPECT_EQ(keysOf(radar), (std::set<std::string>{"radarcontext", "radius", "width"}));
    EXPECT_EQ(vxtest::jsonText(radar, "radarcontext"), kRadarContext);
    EXPECT_EQ(radar.value("radius").toDouble(), 0.99);
    EXPECT_EQ(radar.value("width").toInt(), 256);
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(vxtest::jsonText(actions[0].toObject(), "func"), kToggleMap);
    EXPECT_EQ(vxtest::jsonText(actions[1].toObject(), "func"), kHideMap);
    EXPECT_EQ(vxtest::jsonText(actions[2].toObject(), "func"), kResizeMap);
}

TEST_F(ViewerPanels, MapHiddenAtStartPlainWritesBothMarkersInOrder)
{
    cbl::_ViewerSettings& s = cbl::Settings::aconfig;
    s.GmAPIKey = L"0123456789abc";
    s.MapPosition = 2;
    // Map types run from 0 to 3. With 4 the gmapstype key is left out instead of falling back to
    // one of the known names.
    s.MapType = 4;
    s.MapVisible = false;
    s.MapHideOnMarker = false;
    s.MapRadar = false;
    QJsonArray actions;
    // Design 9 is past the last one and gets the plain content style with 4 pixel margins and no
    // shadow, the same text as design 7.
    const QJsonObject m = map(9, actions);
    EXPECT_EQ(vxtest::jsonText(m, "align"), "leftbottom");
    EXPECT_EQ(vxtest::jsonText(m, "style"), "opacity: 0; transition: opacity 0.5s");
    EXPECT_EQ(m.value("visible"), QJsonValue(false));
    EXPECT_EQ(vxtest::jsonText(m, "height"), "0px");
    EXPECT_FALSE(m.contains("oninit"));
    EXPECT_FALSE(m.contains("gmapstype"));
    EXPECT_FALSE(m.contains("onmarkerclick"));
    EXPECT_FALSE(m.contains("radar"));
    EXPECT_EQ(vxtest::jsonText(m, "contentstyle"),
              "position: absolute; left: 4px; right: 4px; bottom: 4px; top: 4px; display: inline; overflow: hidden;");
    // The inactive marker is copied before the active one. The target name is the source's file
    // name with vxp_ in front, placed in the output directory.
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].first, L":/marker/BMPS/hotspots/marker/marker_redorange.png");
    EXPECT_EQ(copies[0].second, L"/out/dir/vxp_marker_redorange.png");
    EXPECT_EQ(copies[1].first, L":/marker/BMPS/hotspots/marker/marker_lima.png");
    EXPECT_EQ(copies[1].second, L"/out/dir/vxp_marker_lima.png");
    // The callback reported failure for both images, yet the marker entry is still written.
    EXPECT_TRUE(m.contains("gmarker"));
}

TEST_F(ViewerPanels, MapTypesAndContentStylesPerDesign)
{
    cbl::Settings::aconfig.GmAPIKey = L"0123456789";
    const char* types[] = {"hybrid", "satellite", "roadmap", "osm"};
    for (int t = 0; t < 4; ++t) {
        cbl::Settings::aconfig.MapType = t;
        QJsonArray actions;
        EXPECT_EQ(vxtest::jsonText(map(0, actions), "gmapstype"), types[t]);
    }
    // A negative type is treated like one that is too high: no gmapstype key.
    cbl::Settings::aconfig.MapType = -1;
    QJsonArray actions;
    EXPECT_FALSE(map(0, actions).contains("gmapstype"));
    const char* styles[] = {
        "position: absolute; left: 4px; right: 4px; bottom: 4px; top: 4px; display: inline; overflow: hidden; box-shadow: rgb(0, 0, 0) 1px 1px 3px 1.7px;",
        "position: absolute; left: 4px; right: 4px; bottom: 4px; top: 4px; display: inline; overflow: hidden; border-radius: 3px; box-shadow: rgb(0, 0, 0) 1px 1px 3px 1.7px;",
        "position: absolute; left: 8px; right: 8px; bottom: 8px; top: 8px; display: inline; overflow: hidden; border-radius: 3px; box-shadow: rgba(0, 0, 0, 0.4) 1px 1px 3px 2px;",
        "position: absolute; left: 4px; right: 4px; bottom: 4px; top: 4px; display: inline; overflow: hidden; border-radius: 2px; box-shadow: rgba(0, 0, 0, 1) 0px 0px 1px 1px;",
        "position: absolute; left: 8px; right: 8px; bottom: 8px; top: 8px; display: inline; overflow: hidden; border-radius: 3px; box-shadow: rgba(0, 0, 0, 0.4) 2px 2px 3px 2px;",
        "position: absolute; left: 8px; right: 8px; bottom: 8px; top: 8px; display: inline; overflow: hidden; box-shadow: rgba(0, 0, 0, 0.4) 2px 2px 2px 0.5px;",
        "position: absolute; left: 8px; right: 8px; bottom: 8px; top: 8px; display: inline; overflow: hidden; border-radius: 2px;",
        "position: absolute; left: 4px; right: 4px; bottom: 4px; top: 4px; display: inline; overflow: hidden;",
    };
    // The calls share one actions array, which grows by three entries each time; only the content
    // style is compared here.
    for (int d = 0; d < 8; ++d)
        EXPECT_EQ(vxtest::jsonText(map(d, actions), "contentstyle"), styles[d]) << d;
}

// Marker entries don't depend on the copying: they are written without a callback, and even
// without a record or output path.
TEST_F(ViewerPanels, MapWithoutCopyCallbackIsStillComplete)
{
    cbl::Settings::aconfig.GmAPIKey = L"0123456789";
    record_.exportResourceHotspot = nullptr;
    QJsonArray actions;
    EXPECT_TRUE(map(1, actions).contains("gmarkeractive"));
    QJsonObject element;
    JsonParameters::addMapElement(element, actions, 1, nullptr, nullptr);
    EXPECT_TRUE(element.contains("gmarker"));
}

} // namespace
