/*
 * Checks the toolbar's button builders one at a time, comparing the whole JSON object of a button
 * with an expectation put together from tables. For the plain buttons, a ButtonCase row supplies
 * the builder, the placement and the handlers, while expectedFaces turns the design's row in
 * kDesigns into the drawing texts. stringsOf then compares the texts and keysOf the full set of
 * keys, so an extra or missing key fails too. The audio and gyroscope buttons have more looks than
 * the table can describe and get tests of their own. Designs run from 0 to 7, and 8 serves as a
 * number that has no faces.
 */
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

namespace {

using cbl::JsonParameters;
using Texts = std::map<std::string, std::string>;

// The faces of each design with "%c" for the button's cell; "" where the key is not written.
struct Design {
    // The three texts are expected under the keys "skin", "skinactive" and "skinhover".
    const char* skin;
    const char* active;
    const char* hover;
};

// The position in this array is the design number, so rows can't be reordered. Designs 2 and 3
// have equal faces, and only design 7 has a hover face.
const Design kDesigns[8] = {
    {"shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,%c,64,64,0,0,28,28);", "", ""},
    {"shadow(3,2,2,rgba(0,0,0,1));copy(defaultSkin,%c,64,64,0,0,28,28);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,%c,64,64,0,0,28,28);",
     "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,%c,64,64,1,1,28,28);", ""},
    {"shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,%c,64,64,5,2,24,24,#444);",
     "shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,%c,64,64,6,3,24,24,#333);", ""},
    {"shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,%c,64,64,5,2,24,24,#444);",
     "shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,%c,64,64,6,3,24,24,#333);", ""},
    {"shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,%c,64,64,5,5,24,24);",
     "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,%c,64,64,5,5,24,24);", ""},
    {"shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,%c,64,64,5,2,24,24);",
     "shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,%c,64,64,6,3,24,24);", ""},
    {"copy(defaultSkin,%c,64,64,5,5,24,24);", "", ""},
    {"shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,%c,64,64,0,0,28,28);",
     "dim(-10px,-10px,48px,48px,48,48);comp(0.9);copy(defaultSkin,0,128,64,64,0,0,48,48);comp(1.0);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,%c,64,64,10,10,28,28);",
     "dim(-10px,-10px,48px,48px,48,48);comp(0.5);copy(defaultSkin,0,128,64,64,0,0,48,48);comp(1.0);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,%c,64,64,10,10,28,28);"},
};

// Replaces each "%c", since some faces draw the cell twice. With cell "0,64",
// "copy(defaultSkin,%c,64,64" becomes "copy(defaultSkin,0,64,64,64". The cell itself must not
// contain "%c", or the loop would never end.
std::string withCell(std::string t, const std::string& cell)
{
    for (size_t at; (at = t.find("%c")) != std::string::npos;)
        t.replace(at, 2, cell);
    return t;
}

// Which faces lose their final ";".
enum Open { none = 0, skinOfDesign7 = 1, skinOfEvery = 2, allOfEvery = 4, allOfDesign7 = 8 };

// Returns the faces expected for one button, keyed by the JSON name with the prefix in front:
// "play" and "skinactive" give "playskinactive". The open argument takes Open values as bits, and
// doubled asks for the skin of design 4 to be drawn twice.
Texts expectedFaces(int design, const std::string& cell, int open, bool doubled,
                    const std::string& prefix = "")
{
    Texts t;
    // A design outside the table expects no faces at all. The check also keeps the index below
    // within the eight rows.
    if (design < 0 || design > 7)
        return t;
    const Design& d = kDesigns[design];
    const struct {
        const char* key;
        const char* text;
        bool isSkin;
    } faces[] = {{"skin", d.skin, true}, {"skinactive", d.active, false}, {"skinhover", d.hover, false}};
    for (const auto& f : faces) {
        // An empty text means that the key must be absent. Skipping it here also keeps pop_back
        // further down from running on an empty string, which would be undefined.
        std::string s = withCell(f.text, cell);
        if (s.empty())
            continue;
        // Doubling happens before the final semicolon is cut, so the one between the two copies
        // would survive a cut.
        if (f.isSkin && doubled && design == 4)
            s += s;
        // The two design 7 bits are looked at only when the design is 7. For example,
        // skinOfDesign7 with design 7 shortens "skin" but leaves "skinactive" and "skinhover" with
        // their semicolon, and with design 4 it changes nothing.
        const bool chop = (open & allOfEvery) || (f.isSkin && (open & skinOfEvery)) ||
                          (design == 7 && ((open & allOfDesign7) ||
                                           (f.isSkin && (open & skinOfDesign7))));
        if (chop) {
            s.pop_back();
        }
        t[prefix + f.key] = s;
    }
    return t;
}

// One expected button. The numbers and handlers hold for every design, and only the faces vary
// with the design, by way of cell, open and doubled.
struct ButtonCase {
    const char* name;
    std::function<QJsonObject(int design)> build;
    const char* id; // null: none
    const char* cell;
    const char* align;
    int xoff;
    int index;
    int priority;
    int type; // 0: no "type"
    // When set, the button must carry "visible" as false. When not set, the key must be missing
    // rather than true.
    bool invisible;
    int open;
    bool doubled;
    // The strings that are neither placement nor faces, keyed by their JSON name. They are
    // compared exactly, including spaces at the end of a script.
    Texts handlers;
};

QJsonObject single(void (*f)(QJsonObject&, int), int design)
{
    QJsonObject b;
    f(b, design);
    return b;
}

// For builders that append several buttons to an array. The entry placed there beforehand proves
// that the builder adds to the array and leaves earlier buttons alone. Both at and expectedSize
// leave that entry out of the count, so at 0 reads element 1.
QJsonObject fromArray(void (*f)(QJsonArray&, int), int design, int at, int expectedSize)
{
    QJsonArray a{QJsonObject{{"id", "before"}}};
    f(a, design);
    EXPECT_EQ(a.size(), 1 + expectedSize);
    EXPECT_EQ(a[0].toObject().value("id").toString(), "before");
    return a[1 + at].toObject();
}

// The script looks for infoTextBox in localData first and falls back to globalData, so a local
// text wins over a global one.
const char* const kInfoClick =
    "function(){ var d=this.viewer.get('localData'); d&&(d=d.infoTextBox); if(!d){ var d=this.viewer.get('globalData'); d&&(d=d.infoTextBox); } if (!!d){this.viewer.action('toggleMessage',d);} }";
const char* const kInfoSceneShown =
    "function(){ var d=this.viewer.get('localData'); var g=this.viewer.get('globalData'); var o=d&&d.infoTextBox||g&&g.infoTextBox; this.setVisible(!!o); if (!!o){ if (d&&d.infoTextBox) this.viewer.action('hideMessage'); this.viewer.action('showMessage',o); } }";
// Same as the text above without the part that opens the message. Both hide the button when
// neither data object has an infoTextBox.
const char* const kInfoSceneHidden =
    "function(){ var d=this.viewer.get('localData'); var g=this.viewer.get('globalData'); var o=d&&d.infoTextBox||g&&g.infoTextBox; this.setVisible(!!o); }";

// One row for each plain button, twelve in all. The arrow and zoom rows call the same array
// builder with a different position, and they expect a "type" from 1 to 6 instead of an id. The
// semicolon rules differ even between neighbours: the left arrow loses one only in design 7, the
// right arrow none, and the up and down arrows in every design.
std::vector<ButtonCase> buttonCases()
{
    return {
        {"map", [](int d) { return single(JsonParameters::mapButton, d); }, "mapbutton",
         "128,448", "left", 8, 3, 3, 0, true, none, true,
         {{"oninit", "function(){var m = this.viewer.map(); if (!!m){ this.setVisible(true);}}"},
          {"onclick", "function(){ this.viewer.action('toggleMap'); }"}}},
        {"info",
         [](int d) {
             QJsonObject b;
             JsonParameters::infoButton(b, d, QStringLiteral("<b>any</b>"));
             return b;
         },
         "infobutton", "0,0", "center", 0, 5, 3, 0, false, none, true,
         {{"onclick", kInfoClick}, {"onscenechanged", kInfoSceneHidden}}},
        {"hotspots", [](int d) { return single(JsonParameters::hotspotsButton, d); },
         "hotspotsButton", "128,256", "center", 0, 6, 1, 0, false, none, true,
         {{"onclick", "function(){ this.viewer.toggleHotspots(); }"},
          {"onscenechanged",
           "function(){ this.setVisible(this.viewer.hotspots()&&this.viewer.hotspots().length>0); } "}}},
        {"arrow left", [](int d) { return fromArray(JsonParameters::arrowButtons, d, 0, 4); },
         nullptr, "128,64", "center", 0, 7, 0, 1, false, skinOfDesign7, false, {}},
        {"arrow right", [](int d) { return fromArray(JsonParameters::arrowButtons, d, 1, 4); },
         nullptr, "0,64", "center", 0, 8, 0, 2, false, none, false, {}},
        {"arrow up", [](int d) { return fromArray(JsonParameters::arrowButtons, d, 2, 4); },
         nullptr, "192,64", "center", 0, 9, 0, 3, false, skinOfEvery, false, {}},
        {"arrow down", [](int d) { return fromArray(JsonParameters::arrowButtons, d, 3, 4); },
         nullptr, "64,64", "center", 0, 10, 0, 4, false, skinOfEvery, false, {}},
        {"zoom in", [](int d) { return fromArray(JsonParameters::zoomButtons, d, 0, 2); },
         nullptr, "192,128", "center", 0, 11, 2, 5, false, skinOfEvery, false, {}},
        {"zoom out", [](int d) { return fromArray(JsonParameters::zoomButtons, d, 1, 2); },
         nullptr, "128,128", "center", 0, 12, 2, 6, false, skinOfEvery, false, {}},
        {"play", [](int d) { return single(JsonParameters::playButton, d); }, "playbutton",
         "64,0", "center", 0, 13, 1, 0, false, allOfEvery, false,
         {{"onclick",
           "function(){ if (this.viewer.isPlaying()) this.viewer.stopAutoPlay(); else this.viewer.startAutoPlay(); }"}}},
        {"vr", [](int d) { return single(JsonParameters::vrButton, d); }, "vrButton",
         "192,256", "center", 0, 14, 3, 0, true, allOfDesign7, false,
         {{"onclick",
           "function(){ if (this.viewer.isVRModeEnabled()){ this.viewer.exitVRMode();} else { this.viewer.enterVRMode(); } } "}}},
        {"fullscreen", [](int d) { return single(JsonParameters::fullscreenButton, d); },
         "fullscreenButton", "192,0", "right", 8, 16, 3, 0, false, none, false,
         {{"onclick", "function(){ this.viewer.toggleFullscreen();  } "},
          {"oninit",
           "function(){ if (!this.viewer.fullscreenSupported()) this.viewer.remove('fullscreenButton');  } "}}},
    };
}

// A null id adds no entry, so the comparison then demands that the button has no "id" string.
Texts placementOf(const char* id, const char* align)
{
    Texts t{{"align", align}};
    if (id)
        t["id"] = id;
    return t;
}

// Strings of the object, and the set of all its keys.
Texts stringsOf(const QJsonObject& o)
{
    Texts t;
    for (auto it = o.begin(); it != o.end(); ++it)
        if (it.value().isString())
            t[it.key().toStdString()] = it.value().toString().toStdString();
    return t;
}

std::set<std::string> keysOf(const QJsonObject& o)
{
    std::set<std::string> k;
    for (const QString& key : o.keys())
        k.insert(key.toStdString());
    return k;
}

// Saves and restores the global settings but doesn't reset them, so a test that depends on a
// setting has to assign it itself.
class ToolbarButtonBuilders : public testing::Test {
protected:
    void SetUp() override { saved_ = cbl::Settings::aconfig; }
    void TearDown() override { cbl::Settings::aconfig = saved_; }
    cbl::_ViewerSettings saved_;
};

TEST_F(ToolbarButtonBuilders, EveryButtonAndDesignHasItsPlaceHandlersAndFaces)
{
    // The info row expects the scene handler that doesn't open the message, and the builder picks
    // that one only while this setting is off.
    cbl::Settings::aconfig.ShowInfoBox = false;
    for (const ButtonCase& c : buttonCases()) {
        // Design 8 checks that a number without faces still gets its placement and handlers.
        for (int design = 0; design <= 8; ++design) {
            SCOPED_TRACE(testing::Message() << c.name << ", design " << design);
            const QJsonObject b = c.build(design);
            Texts expected = placementOf(c.id, c.align);
            for (const auto& h : c.handlers)
                expected.insert(h);
            for (const auto& f : expectedFaces(design, c.cell, c.open, c.doubled))
                expected.insert(f);
            EXPECT_EQ(stringsOf(b), expected);
            EXPECT_FALSE(b.contains("title")) << "the viewer finds a button's tip by its id or type";

            // These four numeric keys are expected on every button. Adding the names of the
            // expected strings and the optional "type" and "visible" gives the exact key set, so
            // anything else the builder writes makes the test fail.
            std::set<std::string> keys{"xoff", "yoff", "index", "priority"};
            for (const auto& e : expected)
                keys.insert(e.first);
            if (c.type)
                keys.insert("type");
            if (c.invisible)
                keys.insert("visible");
            EXPECT_EQ(keysOf(b), keys);
            // A fallback of -1 makes a missing number differ from the 0 that many rows expect.
            EXPECT_EQ(b.value("xoff").toInt(-1), c.xoff);
            EXPECT_EQ(b.value("yoff").toInt(-1), 0);
            EXPECT_EQ(b.value("index").toInt(-1), c.index);
            EXPECT_EQ(b.value("priority").toInt(-1), c.priority);
            if (c.type) {
                EXPECT_EQ(b.value("type").toInt(-1), c.type);
            }
            if (c.invisible) {
                EXPECT_EQ(b.value("visible"), QJsonValue(false));
            }
        }
    }
}

TEST_F(ToolbarButtonBuilders, PlaySkinsNeverEndInASemicolonAndRingIsDoubledOnlyForThree)
{
    for (int design = 0; design < 8; ++design) {
        QJsonObject play;
        JsonParameters::playButton(play, design);
        // Most designs lack one or two of these faces, so a key is tested only if it is there. The
        // main test above pins down which ones must exist.
        for (const char* key : {"skin", "skinactive", "skinhover"})
            if (play.contains(key)) {
                EXPECT_TRUE(play.value(key).toString().endsWith(')')) << design << key;
            }
    }
    // The expected texts are written out in full here instead of coming from expectedFaces, so
    // they also confirm its doubling rule: in design 4 the map skin is drawn twice, but its active
    // face and the fullscreen skin once.
    QJsonObject map, fullscreen;
    JsonParameters::mapButton(map, 4);
    JsonParameters::fullscreenButton(fullscreen, 4);
    EXPECT_EQ(map.value("skin").toString(),
              "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,448,64,64,5,5,24,24);"
              "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,448,64,64,5,5,24,24);");
    EXPECT_EQ(map.value("skinactive").toString(),
              "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,448,64,64,5,5,24,24);");
    EXPECT_EQ(fullscreen.value("skin").toString(),
              "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,192,0,64,64,5,5,24,24);");
}

// The text passed as third argument must not reach the button, so an empty string and HTML with
// quotes give equal objects. Only "onscenechanged" depends on ShowInfoBox, and the click handler
// stays the same.
TEST_F(ToolbarButtonBuilders, InfoButtonFollowsOnlyTheShowAtStartSetting)
{
    for (bool shown : {false, true}) {
        cbl::Settings::aconfig.ShowInfoBox = shown;
        QJsonObject plain, html;
        JsonParameters::infoButton(plain, 3, QString());
        JsonParameters::infoButton(html, 3, QStringLiteral("<p>\"Ä'</p>"));
        EXPECT_EQ(plain, html);
        EXPECT_EQ(plain.value("onscenechanged").toString().toStdString(),
                  shown ? kInfoSceneShown : kInfoSceneHidden);
        EXPECT_EQ(plain.value("onclick").toString().toStdString(), kInfoClick);
    }
}

// The button is shown only when one of the two objects exists. Both scripts prefer gAudio and use
// lAudio if it is missing.
const char* const kAudioScene =
    "function(){ var o = this.get('gAudio')||this.get('lAudio'); this.setVisible(!!o); }";
const char* const kAudioClick =
    "function(){ var o = this.get('gAudio'); if (!o) o = this.get('lAudio'); if (!!o){ o.isPlaying()?o.pause():o.play(); }   }";

TEST_F(ToolbarButtonBuilders, AudioButtonHasBaseAndPlayAndPauseLooks)
{
    for (int design = 0; design <= 8; ++design) {
        // Design 1 doesn't follow the table for this button and has its own test below.
        if (design == 1)
            continue;
        SCOPED_TRACE(testing::Message() << "design " << design);
        QJsonObject b;
        JsonParameters::audioButton(b, design);
        Texts expected{{"id", "audiobutton"}, {"align", "right"},
                       {"onscenechanged", kAudioScene}, {"onclick", kAudioClick}};
        // Three sets of faces are expected: the base and the "pause" set share one cell, and the
        // "play" set uses another.
        for (const auto& f : expectedFaces(design, "0,256", none, false))
            expected.insert(f);
        for (const auto& f : expectedFaces(design, "64,256", none, false, "play"))
            expected.insert(f);
        for (const auto& f : expectedFaces(design, "0,256", none, false, "pause"))
            expected.insert(f);
        EXPECT_EQ(stringsOf(b), expected);
        // The four extra keys are the numbers "xoff", "yoff", "index" and "priority". Design 0 has
        // one face in each set, which makes 4 + 3 = 7 strings and 11 keys.
        EXPECT_EQ(keysOf(b).size(), expected.size() + 4);
        EXPECT_EQ(b.value("xoff").toInt(), 8);
        EXPECT_EQ(b.value("index").toInt(), 17);
        EXPECT_EQ(b.value("priority").toInt(), 3);
        if (design == 7) {
            // Guards the expectation itself: four fixed strings and three faces in each of the
            // three sets, with no key overwriting another.
            EXPECT_EQ(expected.size(), 4u + 9u);
        }
    }
}

TEST_F(ToolbarButtonBuilders, AudioButtonOfDesign1HasItsOwnFourLooksAndLongerSceneHandler)
{
    QJsonObject b;
    JsonParameters::audioButton(b, 1);
    // No pause faces are written for this design. The scene handler copies the skin and skinactive
    // of the button into pauseskin and pauseskinactive when it runs. The two active faces differ
    // in their shadow as well as their cell, so one can't be derived from the other.
    const Texts expected{
        {"id", "audiobutton"},
        {"align", "right"},
        {"onclick", kAudioClick},
        {"onscenechanged",
         "function(){ this.pauseskin = this.skin; this.pauseskinactive = this.skinactive; var o = this.get('gAudio')||this.get('lAudio'); this.setVisible(!!o); }"},
        {"skin",
         "dim(-2px,-2px,32px,32px,32,32);shadow(3,2,2,rgba(0,0,0,1));copy(defaultSkin,0,256,64,64,2,2,28,28);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,0,256,64,64,2,2,28,28);"},
        {"skinactive",
         "dim(-2px,-2px,32px,32px,32,32);shadow(3,2,2,rgba(0,0,0,1));copy(defaultSkin,0,256,64,64,3,3,28,28);"},
        {"playskin",
         "dim(-2px,-2px,32px,32px,32,32);shadow(3,2,2,rgba(0,0,0,1));copy(defaultSkin,64,256,64,64,2,2,28,28);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,64,256,64,64,2,2,28,28);"},
        {"playskinactive",
         "dim(-2px,-2px,32px,32px,32,32);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,64,256,64,64,3,3,28,28);"},
    };
    EXPECT_EQ(stringsOf(b), expected);
    EXPECT_EQ(keysOf(b).size(), expected.size() + 4);
}

// The gyroscope button's texts for one design. A null skin means that the button starts with the
// disabled text, and a null enabled text means that the design has no faces.
struct GyroCase {
    int design;
    const char* enabled;
    const char* disabled;
    const char* skin;
};

// Designs 2, 3 and 5 spell out a start skin because it is drawn at 5,2, while their disabled text
// is drawn at 6,3.
const GyroCase kGyro[] = {
    {0, "shadow(5,0,0,rgba(0,0,0,1));comp(1.0);copy(defaultSkin,64,128,64,64,0,0,28,28);",
     "shadow(5,0,0,rgba(0,0,0,1));comp(0.66);copy(defaultSkin,64,128,64,64,0,0,28,28);", nullptr},
    {1, "shadow(3,2,2,rgba(0,0,0,1));comp(1.0);copy(defaultSkin,64,128,64,64,0,0,28,28);shadow(3,0,0,rgba(0,0,0,1));comp(1.0);copy(defaultSkin,64,128,64,64,0,0,28,28);",
     "shadow(3,0,0,rgba(0,0,0,1));comp(0.66);copy(defaultSkin,64,128,64,64,0,0,28,28);", nullptr},
    {2, "shadow(1,0,-1,rgba(255,255,255,0.3));comp(1.0);copy(defaultSkin,64,128,64,64,5,2,24,24,#444);",
     "shadow(1,0,-1,rgba(255,255,255,0.3));comp(0.66);copy(defaultSkin,64,128,64,64,6,3,24,24,#333);",
     "shadow(1,0,-1,rgba(255,255,255,0.3));comp(0.66);copy(defaultSkin,64,128,64,64,5,2,24,24,#444);"},
    {3, "shadow(1,0,-1,rgba(255,255,255,0.3));comp(1.0);copy(defaultSkin,64,128,64,64,5,2,24,24,#444);",
     "shadow(1,0,-1,rgba(255,255,255,0.3));comp(0.66);copy(defaultSkin,64,128,64,64,6,3,24,24,#333);",
     "shadow(1,0,-1,rgba(255,255,255,0.3));comp(0.66);copy(defaultSkin,64,128,64,64,5,2,24,24,#444);"},
    {4, "shadow(3,0,0,rgba(0,0,0,1));comp(1.0);copy(defaultSkin,64,128,64,64,5,5,24,24);",
     "shadow(3,0,0,rgba(0,0,0,1));comp(0.66);copy(defaultSkin,64,128,64,64,5,5,24,24);", nullptr},
    {5, "shadow(1,0,-1,rgba(255,255,255,0.3));comp(1.0);copy(defaultSkin,64,128,64,64,5,2,24,24);",
     "shadow(1,0,-1,rgba(255,255,255,0.3));comp(0.66);copy(defaultSkin,64,128,64,64,6,3,24,24);",
     "shadow(1,0,-1,rgba(255,255,255,0.3));comp(0.66);copy(defaultSkin,64,128,64,64,5,2,24,24);"},
    {6, "comp(1.0);copy(defaultSkin,64,128,64,64,5,5,24,24);",
     "comp(0.66);copy(defaultSkin,64,128,64,64,5,5,24,24);", nullptr},
    {7, "shadow(3,0,0,rgba(0,0,0,1));comp(1.0);copy(defaultSkin,64,128,64,64,0,0,28,28);",
     "shadow(5,0,0,rgba(0,0,0,1));comp(0.66);copy(defaultSkin,64,128,64,64,0,0,28,28);", nullptr},
    {8, nullptr, nullptr, nullptr},
};

const char* const kGyroClick =
    "function(){ var enabled = this.viewer.enableGyroscope(!this.viewer.gyroscopeEnabled()); } ";
// The action swaps the skin by reading enabledskin and disabledskin from the button, so the
// builder has to write both under exactly these names. It finds the button by its id,
// "gyrobutton".
const char* const kGyroFunc =
    "function(){ var enabled = this.viewer.gyroscopeEnabled(); var gb = this.get('gyrobutton'); if (gb){ gb.skin = enabled?gb.enabledskin:gb.disabledskin; gb.updateSkins(); } }";
// Design 7 has hover and active faces too, so its action must swap all three texts before
// updateSkins.
const char* const kGyroFunc7 =
    "function(){ var enabled = this.viewer.gyroscopeEnabled(); var gb = this.get('gyrobutton'); if (gb){ gb.skin = enabled?gb.enabledskin:gb.disabledskin;  gb.skinhover = enabled?gb.enabledskinhover:gb.disabledskinhover;  gb.skinactive = enabled?gb.enabledskinactive:gb.disabledskinactive; gb.updateSkins(); } }";

TEST_F(ToolbarButtonBuilders, GyroscopeButtonStartsDisabledAndItsActionGoesToActions)
{
    for (const GyroCase& c : kGyro) {
        SCOPED_TRACE(testing::Message() << "design " << c.design);
        QJsonObject b;
        // The entry already present shows that the builder appends its action and keeps earlier
        // ones.
        QJsonArray actions{QJsonObject{{"id", "showMessage"}}};
        JsonParameters::gyroButton(b, actions, c.design);
        Texts expected{{"id", "gyrobutton"}, {"align", "center"}, {"onclick", kGyroClick}};
        if (c.enabled) {
            expected["enabledskin"] = c.enabled;
            expected["disabledskin"] = c.disabled;
            expected["skin"] = c.skin ? c.skin : c.disabled;
        }
        if (c.design == 7) {
            const std::string glow =
                "dim(-10px,-10px,48px,48px,48,48);comp(%o);copy(defaultSkin,0,128,64,64,0,0,48,48);comp(1.0);shadow(3,0,0,rgba(0,0,0,1));";
            // Works on a copy of glow, so the placeholder is still there for the next call. The
            // number given is the strength of the first comp(), 0.5 for hover and 0.9 for active,
            // and the disabled variants add a second comp(0.66) before the icon.
            auto with = [&](const char* o, const char* rest) {
                std::string s = glow;
                s.replace(s.find("%o"), 2, o);
                return s + rest;
            };
            const char* on = "copy(defaultSkin,64,128,64,64,10,10,28,28);";
            const char* off = "comp(0.66);copy(defaultSkin,64,128,64,64,10,10,28,28);";
            expected["enabledskinhover"] = with("0.5", on);
            expected["enabledskinactive"] = with("0.9", on);
            expected["disabledskinhover"] = with("0.5", off);
            expected["disabledskinactive"] = with("0.9", off);
            // The button starts disabled, so its current faces equal the disabled ones. Those must
            // be filled in first, because reading a missing map key with [] would insert an empty
            // text.
            expected["skinhover"] = expected["disabledskinhover"];
            expected["skinactive"] = expected["disabledskinactive"];
        }
        EXPECT_EQ(stringsOf(b), expected);
        // In design 7 this means 3 fixed strings, 3 skins and 6 hover and active texts, so 12
        // strings and 17 keys.
        EXPECT_EQ(keysOf(b).size(), expected.size() + 5); // xoff yoff index priority visible
        EXPECT_EQ(b.value("visible"), QJsonValue(false));
        EXPECT_EQ(b.value("index").toInt(), 18);
        EXPECT_EQ(b.value("priority").toInt(), 3);
        // Stops the test if the action is missing, since the next line reads the second element.
        ASSERT_EQ(actions.size(), 2);
        const QJsonObject action = actions[1].toObject();
        EXPECT_EQ(keysOf(action), (std::set<std::string>{"id", "func"}));
        EXPECT_EQ(action.value("id").toString(), "updateGyroButton");
        EXPECT_EQ(action.value("func").toString().toStdString(),
                  c.design == 7 ? kGyroFunc7 : kGyroFunc);
    }
}

} // namespace
