/*
 * Builds the viewer's orientation element for combinations of kind, design and position and
 * compares keys, skin texts and actions with expected values. The fixture's build() writes the
 * choice into the global settings, calls addOrientationElement(), returns the new element and
 * leaves the new actions in actions_. expectedLook() gives the wanted texts by filling printf
 * formats with the numbers from sizesOf(). Kinds 7, 8, 9 and 11 are radars and the others
 * compasses; kinds 10 and 11 are the toolbar versions. Since the settings are shared by the whole
 * program, the fixture restores them after each test.
 */
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_settings.h"
#include "json_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

using cbl::JsonParameters;

// A half turn about the centre of the canvas: the origin moves to the centre, the canvas turns by
// pi, and the origin moves back. Without the two moves it would turn about its corner.
const char* const kRotateCanvas =
    "function(c){  c.translate(c.canvas.width/2.0,c.canvas.height/2.0); c.rotate(Math.PI); c.translate(-c.canvas.width/2.0,-c.canvas.height/2.0); }";
const char* const kDrawDial =
    "function(c){  c.beginPath(); c.arc(c.canvas.width/2.0,c.canvas.height/2.0,c.canvas.width/2.0,0,2*Math.PI); c.fill(); }";
// The handler hands the current tilt and field of view back to panTo(), so that only the pan gets
// a new value.
const char* const kTurnToNorth =
    "function(){ this.viewer.panTo(180-this.viewer.location().heading,this.viewer.getView().tilt,this.viewer.getView().hfov,1.5,0,'easeInOutSine',false); }";

// The slots take the full size twice, then the offset twice, then the inner size twice. Kind 0
// fills them with 60,60,10,10,40,40.
const char* const kImageDial =
    "shadow(3,0,0,rgba(0,0,0,1));copy(defaultCompass,384,0,128,128,0,0,%d,%d);copy(defaultCompass,0,0,128,128,%d,%d,%d,%d);";
const char* const kImageFrame =
    "shadow(3,0,0,rgba(0,0,0,1));copy(defaultCompass,256,0,128,128,0,0,%d,%d);";
const char* const kImageNeedle =
    "shadow(3,0,0,rgba(0,0,0,1)); copy(defaultCompass,128,0,128,128,0,0,%d,%d,#ffffff,rotateCanvas); copy(defaultCompass,128,0,128,128,0,0,%d,%d,#ff0000); shadow(3,0,0,rgba(0,0,0,1)); copy(defaultCompass,128,0,128,128,0,0,%d,%d,#ffffff,rotateCanvas);";
const char* const kDialA = "comp(0.4); copy(defaultCompass,0,0,1,1,0,0,%d,%d,#000000,drawDial);";
// A doubled percent sign prints as one, so 300%% becomes 300%. The minus sign is part of the
// format, so the first value is passed as a positive number: 32 gives -32px.
const char* const kNeedleN =
    "dim(-%dpx,0px,300%%,100%%,%d,%d);shadow(3,0,0,rgba(0,0,0,1));copy(defaultCompass,128,0,128,128,0,0,%d, %d, #ffffff, rotateCanvas); copy(defaultCompass,128,0,128,128,0,0,%d,%d,#ff0000); shadow(3,0,0,rgba(0,0,0,1)); copy(defaultCompass,128,0,128,128,0,0,%d,%d,#ffffff,rotateCanvas);";
// The toolbar needle of designs 2, 3 and 5, with its percent signs as the file has them.
const char* const kNeedleFixed =
    "dim(-34px,0px,300%,100%,84,28);shadow(3,0,0,rgba(0,0,0,1));copy(defaultCompass,128,0,128,128,0,0,84, 28, #ffffff, rotateCanvas); copy(defaultCompass,128,0,128,128,0,0,84,28,#ff0000); shadow(3,0,0,rgba(0,0,0,1)); copy(defaultCompass,128,0,128,128,0,0,84,28,#ffffff,rotateCanvas);";
const char* const kDotP = "shadow(2,0,0,rgba(0,0,0,0.7));copy(defaultSkin,64,448,64,64,%d,%d,%d,%d);";
// Draws the dot twice with different shadows, so offset and size are passed two times over, eight
// values in all.
const char* const kDotP1 =
    "shadow(6,0,0,rgb(0,0,0));copy(defaultSkin,64,448,64,64,%d,%d,%d,%d); shadow(4,0,0,rgb(0,0,0));copy(defaultSkin,64,448,64,64,%d,%d,%d,%d);";

// In the radar functions both styles are made on the first call and kept on "this"; later calls
// reuse them. The texts are compared character by character, so even the two blanks before the
// last brace count.
const char* const kRadarDefault =
    "function(c){ c.lineWidth = 1; if (!this.fillStyle){ var w = c.canvas.width/2; this.fillStyle=c.createRadialGradient(w,w,0,w,w,w); this.fillStyle.addColorStop(0,'rgba(255,255,255,0.5)');this.fillStyle.addColorStop(1,'rgba(255,255,255,0.1)');} c.fillStyle = this.fillStyle; if (!this.strokeStyle){ var w = c.canvas.width/2; this.strokeStyle=c.createRadialGradient(w,w,0,w,w,w); this.strokeStyle.addColorStop(0,'#aaa');this.strokeStyle.addColorStop(1,'rgba(160,160,160,0.7)');} c.strokeStyle = this.strokeStyle;  }";
const char* const kRadarWhite =
    "function(c){ c.lineWidth = 1; if (!this.fillStyle){ var w = c.canvas.width/2; this.fillStyle='#ffffff'; } c.fillStyle = this.fillStyle; if (!this.strokeStyle){ var w = c.canvas.width/2; this.strokeStyle='rgba(255,255,255,0)'; } c.strokeStyle = this.strokeStyle;  }";
// Takes half the canvas height for w, where the other radar functions take half the width.
const char* const kRadarDark =
    "function(c){ c.lineWidth = 1; if (!this.fillStyle){ var w = c.canvas.height/2; this.fillStyle=c.createRadialGradient(w,w,0,w,w,w); this.fillStyle.addColorStop(0,'rgba(64,64,64,0.8)');this.fillStyle.addColorStop(1,'rgba(64,64,64,0.4)');} c.fillStyle = this.fillStyle; if (!this.strokeStyle){ var w = c.canvas.height/2; this.strokeStyle='rgb(48,48,48)' } c.strokeStyle = this.strokeStyle;  }";
const char* const kRadarBright =
    "function(c){ c.lineWidth = 1; if (!this.fillStyle){ var w = c.canvas.width/2; this.fillStyle=c.createRadialGradient(w,w,0,w,w,w); this.fillStyle.addColorStop(0,'#ffffff');this.fillStyle.addColorStop(1,'rgba(255,255,255,0.6)');} c.fillStyle = this.fillStyle; if (!this.strokeStyle){ var w = c.canvas.width/2; this.strokeStyle=c.createRadialGradient(w,w,0,w,w,w); this.strokeStyle.addColorStop(0,'#aaa');this.strokeStyle.addColorStop(1,'rgba(160,160,160,0.7)');} c.strokeStyle = this.strokeStyle;  }";
const char* const kRadarLight =
    "function(c){ c.lineWidth = 1; if (!this.fillStyle){ var w = c.canvas.width/2; this.fillStyle=c.createRadialGradient(w,w,0,w,w,w); this.fillStyle.addColorStop(0,'rgba(255,255,255,0.8)');this.fillStyle.addColorStop(1,'rgba(255,255,255,0.4)');} c.fillStyle = this.fillStyle; if (!this.strokeStyle){ var w = c.canvas.width/2; this.strokeStyle='#fff';} c.strokeStyle = this.strokeStyle;  }";
const char* const kRadarSeven =
    "function(c){ c.lineWidth = 1; if (!this.fillStyle){ var w = c.canvas.width/2; this.fillStyle=c.createRadialGradient(w,w,0,w,w,w); this.fillStyle.addColorStop(0,'rgba(255,255,255,0.8)');this.fillStyle.addColorStop(1,'rgba(255,255,255,0.3)');} c.fillStyle = this.fillStyle; if (!this.strokeStyle){ var w = c.canvas.width/2; this.strokeStyle=c.createRadialGradient(w,w,0,w,w,w); this.strokeStyle.addColorStop(0,'#aaa');this.strokeStyle.addColorStop(1,'rgba(160,160,160,0.8)');} c.strokeStyle = this.strokeStyle;  }";

// style, stylehover, styleactive
const char* const kDialStyles1[3] = {
    "border-radius: 50%; box-shadow: 0px 0px 3px 2px rgba(0,0,0,0.4) inset, 0px 0px 2px 1px rgba(0,0,0,0.3)",
    "border-radius: 50%; box-shadow: 0px 0px 3px 2px rgba(0,0,0,0.4) inset, 0px 0px 2px 1px rgba(0,0,0,0.3), 0px 0px 9px 8px rgba(255,255,255,0.25);",
    "border-radius: 50%; box-shadow: 0px 0px 2px 1px rgba(0,0,0,0.2) inset, 0px 0px 1px 1px rgba(0,0,0,0.2), 0px 0px 9px 8px rgba(255,255,255,0.4);"};
// The order is fixed, because styles() in expectedLook() copies entry 0 to "style", 1 to
// "stylehover" and 2 to "styleactive". Here the background gets more opaque along the way: 0.0,
// 0.33, 0.66.
const char* const kDialStyles4[3] = {
    "border-radius: 50%; border: white solid 2px; box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1); background-color: rgba(255,255,255,0.0); transition: background-color 100ms;",
    "background-color: rgba(255,255,255,0.33);box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1);",
    "background-color: rgba(255,255,255,0.66);box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1);"};
const char* const kRadarCircular[3] = {
    "border-radius: 50%; box-shadow: 0px 0px 5px 2px rgba(0,0,0,0.7) inset,0px 0px 2px 0px rgba(0,0,0,0.5);",
    "border-radius: 50%; box-shadow: 0px 0px 5px 2px rgba(0,0,0,0.7) inset,0px 0px 2px 0px rgba(0,0,0,0.5), 0px 0px 9px 8px rgba(255,255,255,0.25);",
    "border-radius: 50%; box-shadow: -1px -1px 5px 2px rgba(0,0,0,0.7) inset,0px 0px 2px 0px rgba(0,0,0,0.5), 0px 0px 9px 8px rgba(255,255,255,0.4);"};
// The same shadows as in kRadarCircular without the rounded border, for the toolbar radar.
const char* const kRadarSquare[3] = {
    "box-shadow: 0px 0px 5px 2px rgba(0,0,0,0.7) inset,0px 0px 2px 0px rgba(0,0,0,0.5);",
    "box-shadow: 0px 0px 5px 2px rgba(0,0,0,0.7) inset,0px 0px 2px 0px rgba(0,0,0,0.5), 0px 0px 9px 8px rgba(255,255,255,0.25);",
    "box-shadow: -1px -1px 5px 2px rgba(0,0,0,0.7) inset,0px 0px 2px 0px rgba(0,0,0,0.5), 0px 0px 9px 8px rgba(255,255,255,0.4);"};

// Puts the numbers into the format in order. The format may hold only int slots, and v at most 12
// values; the longest list used here, for kNeedleN, has nine.
std::string fill(const char* format, std::initializer_list<int> v)
{
    int a[12] = {};
    int i = 0;
    for (int x : v)
        a[i++] = x;
    char buf[1024];
    // All twelve values are passed whatever the format needs, since printf functions ignore
    // surplus arguments. A text of 1024 characters or more would be cut short and then fail the
    // comparison.
    std::snprintf(buf, sizeof buf, format, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8],
                  a[9], a[10], a[11]);
    return buf;
}

// The element's sizes for each kind, written out by hand (not taken from the code).
struct Sizes {
    // s is the side of the square element. For a compass, d is the offset of the inner dial and t
    // its size: 10 + 40 + 10 = 60 for kind 0. For a radar, o is the offset of the dot and d its
    // size: 25 + 10 + 25 = 60 for kind 7.
    int s, d, t, o;
};

// The design matters only for the toolbar kinds 10 and 11, which are 34 wide in designs 4 and 6
// and 28 otherwise. Kind 12 and values outside the list, such as -5, fall to the default of 72.
Sizes sizesOf(int kind, int design)
{
    const bool big = design == 4 || design == 6;
    switch (kind) {
    case 0: case 4: case 7: return {60, 10, 40, 25};
    case 1: case 5: case 8: return {96, 16, 64, 40};
    case 2: case 6: case 9: return {48, 8, 32, 20};
    case 3: return {32, 5, 21, 13};
    case 10: case 11: return big ? Sizes{34, 5, 22, 14} : Sizes{28, 6, 18, 11};
    default: return {72, 12, 48, 30};
    }
}

// Keeps a copy of the whole settings for the length of a test, because build() changes three of
// their fields. actions_ belongs to the latest build() call, so read it before building another
// element.
class OrientationElement : public ::testing::Test {
protected:
    void SetUp() override { saved_ = cbl::Settings::aconfig; }
    void TearDown() override { cbl::Settings::aconfig = saved_; }
    // The element and the actions appended after a marker.
    QJsonObject build(int kind, int design, int position = 0, bool north = false)
    {
        cbl::Settings::aconfig.OrientationElement = kind;
        cbl::Settings::aconfig.OrientationElementPosition = position;
        cbl::Settings::aconfig.PositionNorth = north;
        // Both arrays start with a marker object. This shows that the code appends: the target
        // must end up with exactly two entries, the new one last, and existing actions must stay
        // in front.
        QJsonArray target{QJsonObject{{"id", "before"}}};
        actions_ = QJsonArray{QJsonObject{{"id", "earlier"}}};
        JsonParameters::addOrientationElement(target, actions_, design);
        EXPECT_EQ(target.size(), 2);
        // Takes the marker off again, so that index 0 is the first action added by this call.
        actions_.removeFirst();
        return target.last().toObject();
    }
    QJsonArray actions_;
    cbl::_ViewerSettings saved_;
};

// Every key of the element but placement and "onclick", written out by hand.
std::map<std::string, std::string> expectedLook(int kind, int design)
{
    // A key left out of the map is a claim too: the element must not have it.
    const Sizes z = sizesOf(kind, design);
    std::map<std::string, std::string> m;
    auto styles = [&m](const char* const s[3]) {
        m["style"] = s[0];
        m["stylehover"] = s[1];
        m["styleactive"] = s[2];
    };
    if (kind == 7 || kind == 8 || kind == 9 || kind == 11) {
        const bool tb = kind == 11;
        m["type"] = "radar";
        std::string dot = fill(kDotP, {z.o, z.o, z.d, z.d});
        std::string context = kRadarDefault;
        // Tested before the toolbar branches, so design 1 looks alike in all four radar kinds but
        // for the shape of its border. It is also the only radar case with a "skinneedle" and the
        // three styles.
        if (design == 1) {
            dot = fill(kDotP1, {z.o, z.o, z.d, z.d, z.o, z.o, z.d, z.d});
            context = kRadarWhite;
            m["skinneedle"] = "shadow(3,0,0,rgba(0,0,0,1));";
            styles(tb ? kRadarSquare : kRadarCircular);
        } else if (tb && (design == 2 || design == 3)) {
            // Written as a literal because the dot sits at 14 across and 11 down, while sizesOf()
            // has a single offset, 11, for both directions.
            dot = "shadow(2,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,64,448,64,64,14,11,6,6,#444);";
            context = kRadarDark;
        } else if (tb && (design == 4 || design == 6)) {
            // The dot is 6 wide here, but sizesOf(11, 4) has 5 for d, so the format cannot produce
            // this text.
            dot = "shadow(2,0,0,rgba(0,0,0,0.7));copy(defaultSkin,64,448,64,64,14,14,6,6);";
            context = kRadarBright;
        } else if (tb && design == 5) {
            dot = "shadow(2,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,64,448,64,64,14,11,6,6,#fff);";
            context = kRadarLight;
        } else if (design == 7) {
            context = kRadarSeven;
        }
        m["skinframe"] = dot;
        m["radarcontext"] = context;
        return m;
    }
    m["type"] = "compass";
    if (kind == 3 || kind == 10) {
        const bool tb = kind == 10;
        std::string dial = fill(kDialA, {z.s, z.s});
        // The needle is three times as wide as it is high: a size of 32 gives 96 by 32 at every
        // pair of slots.
        std::string needle =
            fill(kNeedleN, {z.s, 3 * z.s, z.s, 3 * z.s, z.s, 3 * z.s, z.s, 3 * z.s, z.s});
        if (tb && (design == 2 || design == 3)) {
            dial = "comp(1); copy(defaultCompass,0,0,1,1,4,1,26,26,#444,drawDial);";
            needle = kNeedleFixed;
        } else if (tb && design == 5) {
            dial = "comp(0.4); copy(defaultCompass,0,0,1,1,4,1,26,26,#000,drawDial);";
            needle = kNeedleFixed;
        } else if (tb && design == 6) {
            // The dial shrinks by one pixel on each side, 34 - 2 = 32, starting at 1,1. The needle
            // keeps the full 34.
            dial = "comp(0.4); copy(defaultCompass,0,0,1,1,1,1,32,32,#000000,drawDial);";
        } else if (tb && design == 7) {
            dial = fill("comp(0.4); copy(defaultCompass,0,0,1,1,0,0,%d,%d,#bbbbbb,drawDial);",
                        {z.s, z.s});
        }
        m["skindial"] = dial;
        m["skinneedle"] = needle;
        // These styles go to the painted dials only, kinds 3 and 10. The image compasses below
        // look the same in every design.
        if (design == 1)
            styles(kDialStyles1);
        if (design == 4)
            styles(kDialStyles4);
        return m;
    }
    m["skindial"] = fill(kImageDial, {z.s, z.s, z.d, z.d, z.t, z.t});
    m["skinframe"] = fill(kImageFrame, {z.s, z.s});
    m["skinneedle"] = fill(kImageNeedle, {z.s, z.s, z.s, z.s, z.s, z.s});
    return m;
}

TEST_F(OrientationElement, EveryKindDesignAndPosition)
{
    // Must list every key that expectedLook() can set. One left out would not be compared, and the
    // key count at the end would no longer agree.
    const char* textKeys[] = {"skindial", "skinframe", "skinneedle", "radarcontext",
                              "style", "stylehover", "styleactive", "type"};
    for (int kind = 0; kind <= 12; ++kind) {
        for (int design = 0; design < 8; ++design) {
            for (int position = 0; position < 4; ++position) {
                SCOPED_TRACE(testing::Message() << "kind " << kind << " design " << design
                                                << " position " << position);
                const QJsonObject e = build(kind, design, position);
                const Sizes z = sizesOf(kind, design);
                const bool tb = kind == 10 || kind == 11;
                const bool radar = kind == 7 || kind == 8 || kind == 9 || kind == 11;
                // Counts the keys that are expected, so that the size check at the end also
                // catches an extra key that no other check asks about.
                int keys = 0;
                EXPECT_EQ(e.value("xoff").toInt(), 8);
                if (tb) {
                    EXPECT_EQ(vxtest::jsonText(e, "id"), "compassbutton");
                    EXPECT_EQ(vxtest::jsonText(e, "align"), "left");
                    EXPECT_EQ(e.value("yoff").toInt(99), 0);
                    EXPECT_EQ(e.value("index").toInt(), 2);
                    EXPECT_EQ(e.value("priority").toInt(), 2);
                    EXPECT_FALSE(e.contains("width"));
                    EXPECT_FALSE(e.contains("height"));
                    keys += 6;
                } else {
                    EXPECT_EQ(vxtest::jsonText(e, "id"), "compass");
                    EXPECT_EQ(e.value("width").toInt(), z.s);
                    EXPECT_EQ(e.value("height").toInt(), z.s);
                    const char* aligns[4] = {"lefttop", "left", "right", nullptr};
                    // Goes with aligns by index. Position 3 has no alignment, so its 0 is not read
                    // and both keys must be absent.
                    const int yoffs[4] = {8, -24, -24, 0};
                    if (aligns[position]) {
                        EXPECT_EQ(vxtest::jsonText(e, "align"), aligns[position]);
                        EXPECT_EQ(e.value("yoff").toInt(), yoffs[position]);
                        keys += 2;
                    } else {
                        EXPECT_FALSE(e.contains("align"));
                        EXPECT_FALSE(e.contains("yoff"));
                    }
                    keys += 4;
                }
                if (radar) {
                    EXPECT_EQ(e.value("radius").toDouble(), 0.99);
                    EXPECT_FALSE(e.contains("rotatedial"));
                    EXPECT_EQ(actions_.size(), 0);
                } else {
                    // toBool() gives false for a missing key as well, so the type is checked
                    // first. ASSERT ends the test here instead of carrying on.
                    ASSERT_TRUE(e.value("rotatedial").isBool());
                    EXPECT_EQ(e.value("rotatedial").toBool(), kind >= 4 && kind <= 6);
                    const bool painted = kind == 3 || kind == 10;
                    // Must be an ASSERT: the next lines index actions_, and entry 1 exists only
                    // for the painted kinds, whose dial text names drawDial.
                    ASSERT_EQ(actions_.size(), painted ? 2 : 1);
                    EXPECT_EQ(actions_[0].toObject(),
                              (QJsonObject{{"id", "rotateCanvas"}, {"func", kRotateCanvas}}));
                    if (painted) {
                        EXPECT_EQ(actions_[1].toObject(),
                                  (QJsonObject{{"id", "drawDial"}, {"func", kDrawDial}}));
                    }
                }
                ++keys; // radius or rotatedial
                const auto want = expectedLook(kind, design);
                for (const char* k : textKeys) {
                    const auto it = want.find(k);
                    if (it == want.end()) {
                        EXPECT_FALSE(e.contains(k)) << k;
                    } else {
                        EXPECT_EQ(vxtest::jsonText(e, k), it->second) << k;
                        ++keys;
                    }
                }
                // build() leaves PositionNorth false unless told otherwise, so no click handler
                // may appear here.
                EXPECT_FALSE(e.contains("onclick"));
                // Example: kind 0 at position 0 has id, width, height and xoff, then align and
                // yoff, then rotatedial, then three skin texts and the type, 11 keys in all.
                EXPECT_EQ(e.size(), keys);
            }
        }
    }
}

TEST_F(OrientationElement, TextsOfTheSizesTheFileNames)
{
    // Full literals check the expected values as well as the code: an error shared by a format and
    // its use in expectedLook() would show up here.
    EXPECT_EQ(vxtest::jsonText(build(0, 0), "skindial"),
              "shadow(3,0,0,rgba(0,0,0,1));copy(defaultCompass,384,0,128,128,0,0,60,60);copy(defaultCompass,0,0,128,128,10,10,40,40);");
    EXPECT_EQ(vxtest::jsonText(build(12, 3), "skindial"),
              "shadow(3,0,0,rgba(0,0,0,1));copy(defaultCompass,384,0,128,128,0,0,72,72);copy(defaultCompass,0,0,128,128,12,12,48,48);");
    EXPECT_EQ(build(-5, 0).value("width").toInt(), 72);
    // Compares the beginning only, which holds the numbers derived from the size: 32 gives -32px
    // and 96,32.
    EXPECT_EQ(vxtest::jsonText(build(3, 0), "skinneedle").rfind("dim(-32px,0px,300%,100%,96,32);", 0), 0u);
    EXPECT_EQ(vxtest::jsonText(build(10, 4), "skindial"),
              "comp(0.4); copy(defaultCompass,0,0,1,1,0,0,34,34,#000000,drawDial);");
    EXPECT_EQ(vxtest::jsonText(build(10, 6), "skindial"),
              "comp(0.4); copy(defaultCompass,0,0,1,1,1,1,32,32,#000000,drawDial);");
    EXPECT_EQ(vxtest::jsonText(build(10, 6), "skinneedle").rfind("dim(-34px,0px,300%,100%,102,34);", 0), 0u);
    EXPECT_EQ(vxtest::jsonText(build(11, 4), "skinframe"),
              "shadow(2,0,0,rgba(0,0,0,0.7));copy(defaultSkin,64,448,64,64,14,14,6,6);");
    EXPECT_EQ(vxtest::jsonText(build(11, 0), "skinframe"),
              "shadow(2,0,0,rgba(0,0,0,0.7));copy(defaultSkin,64,448,64,64,11,11,6,6);");
    EXPECT_EQ(vxtest::jsonText(build(7, 0), "skinframe"),
              "shadow(2,0,0,rgba(0,0,0,0.7));copy(defaultSkin,64,448,64,64,25,25,10,10);");
    EXPECT_EQ(vxtest::jsonText(build(11, 1), "skinframe"),
              "shadow(6,0,0,rgb(0,0,0));copy(defaultSkin,64,448,64,64,11,11,6,6); shadow(4,0,0,rgb(0,0,0));copy(defaultSkin,64,448,64,64,11,11,6,6);");
}

TEST_F(OrientationElement, TurnToNorthOnEveryKind)
{
    // kind & 3 varies the position along with the kind: 4 gives 0, 5 gives 1, and -1 gives 3. The
    // handler must therefore appear for unlisted kinds and for the position without alignment too.
    for (int kind = -1; kind <= 12; ++kind)
        for (int design : {0, 4, 7})
            EXPECT_EQ(vxtest::jsonText(build(kind, design, kind & 3, true), "onclick"), kTurnToNorth)
                << kind << " " << design;
}

TEST_F(OrientationElement, ToolbarElementIgnoresThePosition)
{
    // 9 lies outside the four known positions and must change nothing either.
    for (int position : {0, 1, 2, 3, 9}) {
        const QJsonObject e = build(11, 2, position);
        EXPECT_EQ(vxtest::jsonText(e, "align"), "left") << position;
        EXPECT_EQ(e.value("yoff").toInt(99), 0) << position;
    }
}

} // namespace
