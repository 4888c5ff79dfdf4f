/*
 * Checks the JSON that JsonParameters writes for the two buttons that hide and show the viewer's
 * toolbar, for toolbar designs 0 to 7. The expected click scripts are put together by join from
 * the string pieces below, so a design is described by the pieces it takes and their order. Each
 * test first fills the global Settings::aconfig through set, and the fixture's helpers then build
 * a button from it. Texts are compared exactly, so a changed space in the exporter's scripts needs
 * the same change here.
 */
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_settings.h"
#include "json_text.h"

#include <gtest/gtest.h>

namespace {

using cbl::JsonParameters;

// The script pieces as the viewer script expects them.
const char* const kShowTurnUp =
    "function(){ if (!this.allowClick) return; this.allowClick = false; var tb = this.get('toolbar'); tb.setVisible(true); tb.style = 'transform-origin: 50% 100% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateX( 0deg ); background: rgba(0,0,0,0.5); transition: transform 500ms;'; tb.updateStyles(); this.tween({ 'delay': 0.5, 'time' : 0.01, 'onComplete' : function(a){ a.setVisible(false); a.get('hideTbButton').allowClick = true; } }); this.style = 'transform-origin: 50% 100% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateX( 90deg ); transition: transform 500ms;'; this.updateStyles(); ";
// The button is first put edge-on at 90 degrees, and a tween sets 0 degrees 0.01 later, because
// the CSS transition needs a start state to turn from. The next-button piece does the same with
// its origin at 130% instead of -30%, so the two swing about opposite sides.
const char* const kShowPrevTurnUp =
    "var btn = this.get('galleryBtnPrev'); if (btn&&this.viewer.hasGallery){ btn.setVisible(true); btn.style = 'transform-origin: -30% 50% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateY( 90deg ); transition: transform 500ms;'; btn.updateStyles(); btn.tween({ 'delay': 0.01, 'time' : 0.01, 'onComplete' : function(a){ a.style = 'transform-origin: -30% 50% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateY( 0deg ); transition: transform 500ms;'; a.updateStyles(); } }); }";
const char* const kShowNextTurnUp =
    "var btn = this.get('galleryBtnNext'); if (btn&&this.viewer.hasGallery){ btn.setVisible(true); btn.style = 'transform-origin: 130% 50% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateY( 90deg ); transition: transform 500ms;'; btn.updateStyles(); btn.tween({ 'delay': 0.01, 'time' : 0.01, 'onComplete' : function(a){ a.style = 'transform-origin: 130% 50% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateY( 0deg ); transition: transform 500ms;'; a.updateStyles(); } }); }";
// Slides to offset 2. tb.running is set here but not cleared: kShowButtonAway, which follows in
// the same function, does that when its own tween ends.
const char* const kShowSlideEaseOut =
    "function(){ var tb = this.get('toolbar'); if (tb.running) return; tb.running = true; tb.tween({'time': 0.75, 'yoff': 2,'transition':'easeOutExpo' ,'onInit': function(a){ a.setVisible(true); a.style = 'opacity: 1.0;'; a.updateStyles(); }, 'onUpdate': function(a){ a.updateAlign(); } });";
// The same slide, but to offset 10 and without a named transition; expected for designs 2 to 7.
const char* const kShowSlide =
    "function(){ var tb = this.get('toolbar'); if (tb.running) return; tb.running = true; tb.tween({'time': 0.75, 'yoff': 10,'onInit': function(a){ a.setVisible(true); a.style = 'opacity: 1.0;'; a.updateStyles(); }, 'onUpdate': function(a){ a.updateAlign(); } });";
// Works only behind a slide piece, since it uses the variable tb declared there. Clearing
// tb.running at the end of the tween frees both buttons; without it the next click on either would
// return at the guard.
const char* const kShowButtonAway =
    "this.tween({ 'time': 0.75, 'yoff' : -52,'onInit': function(a){ a.style = 'opacity: 0.0;'; a.updateStyles(); }, 'onUpdate' : function(a) { a.updateAlign(); }, 'onComplete': function(a){ a.setVisible(false);  tb.running = false; }}); ";
// Declares btn and sets ops2 as well as ops. The next-button piece uses btn and ops2 without
// declaring them, so this piece has to come first. The flags let the opacity change on the first
// update only, while updateAlign runs on every one.
const char* const kShowPrevFadeIn =
    "var ops=ops2=false; var btn = this.get('galleryBtnPrev'); btn&&this.viewer.hasGallery&&btn.tween({ 'time': 0.75, 'xoff' : 8, 'onInit': function(a){ a.setVisible(true); }, 'onUpdate' : function(a){ if (!ops){a.style = 'opacity: 1.0;'; a.updateStyles(); ops=true;} a.updateAlign(); } });";
const char* const kShowNextFadeIn =
    "btn = this.get('galleryBtnNext'); btn&& this.viewer.hasGallery&& btn.tween({ 'time': 0.75, 'xoff' : 8, 'onInit': function(a){ a.setVisible(true); }, 'onUpdate' : function(a) { if (!ops2){a.style = 'opacity: 1.0;'; a.updateStyles(); ops2=true;} a.updateAlign(); } }); ";
const char* const kShowPrevSlideIn =
    "var btn = this.get('galleryBtnPrev'); btn&&this.viewer.hasGallery&&btn.tween({ 'time': 0.75, 'xoff' : 8, 'onUpdate' : function(a){ a.updateAlign(); } });";
const char* const kShowNextSlideIn =
    "btn = this.get('galleryBtnNext'); btn&& this.viewer.hasGallery&& btn.tween({ 'time': 0.75, 'xoff' : 8, 'onUpdate' : function(a) { a.updateAlign(); } }); ";
// Design 0 guards its scripts with allowClick on the clicked button instead of tb.running. The
// clicked button locks itself and the other one is unlocked when the turn is over, so the
// permission passes back and forth between the two.
const char* const kHideClickGuard =
    "function(){ if (!this.allowClick) return; this.allowClick = false;";
// The toolbar becomes invisible after a delay of 0.5, which matches the 500ms transition; an
// earlier setVisible(false) would cut the turn short. The show button turns in meanwhile, but gets
// its allowClick back only in the toolbar's onComplete.
const char* const kHideTurnAway =
    " var tb = this.get('toolbar'); tb.style = 'transform-origin: 50% 100% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateX( 90deg ); background: rgba(0,0,0,0.5); transition: transform 500ms;', tb.updateStyles(); tb.tween({'delay': 0.5, 'time': 0.01, 'onComplete': function(a){ a.setVisible(false); a.get('showTbButton').allowClick = true; } }); var tbb = this.get('showTbButton');  tbb.setVisible(true); tbb.style ='transform-origin: 50% 100% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateX( 90deg ); transition: transform 500ms;'; tbb.updateStyles();  tbb.tween({'delay': 0.01, 'time': 0.01, 'onComplete': function(a){ a.style ='transform-origin: 50% 100% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateX( 0deg ); transition: transform 500ms;'; a.updateStyles(); } });";
// The transition does the turning here. The tween changes no position and serves as a timer that
// makes the button invisible after 0.5.
const char* const kHidePrevTurnAway =
    "var btn = this.get('galleryBtnPrev'); if (btn&&this.viewer.hasGallery){ btn.style = 'transform-origin: -30% 50% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateY( 90deg ); transition: transform 500ms;'; btn.updateStyles(); btn.tween({ 'delay': 0.5, 'time' : 0.01, 'onComplete' : function(a){ a.setVisible(false); } }); }";
const char* const kHideNextTurnAway =
    "var btn = this.get('galleryBtnNext'); if (btn&&this.viewer.hasGallery){ btn.style = 'transform-origin: 130% 50% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateY( 90deg ); transition: transform 500ms;'; btn.updateStyles(); btn.tween({ 'delay': 0.5, 'time' : 0.01, 'onComplete' : function(a){ a.setVisible(false); } }); }";
// Opens the hide script of designs 1 to 7 and declares tb for the slide piece. The show scripts
// test the same flag, so a hide cannot begin while a show is still moving, nor the other way
// round.
const char* const kHideRunningGuard =
    "function(){ var tb = this.get('toolbar'); if (tb.running) return; tb.running = true;";
// Ends with a space while the map piece starts with one, so with gallery and map both on the
// expected script has two spaces between the two calls.
const char* const kHideGallery =
    "this.viewer.action('hideGallery'); ";
const char* const kHideMap =
    " this.viewer.action('hideMap');";
// Design 1 ends at -52 and takes this piece; designs 2 to 7 take the one that ends at -70.
// Clearing tb.running in onComplete releases the guard at the start of the script.
const char* const kHideSlide52 =
    "tb.tween({'time': 0.75, 'yoff': -52, 'onInit': function(a){ a.style = 'opacity: 0.0;'; a.updateStyles(); }, 'onUpdate': function(a){ a.updateAlign(); },'onComplete': function(a){ a.setVisible(false); tb.running = false; } });";
const char* const kHideSlide70 =
    "tb.tween({'time': 0.75, 'yoff': -70, 'onInit': function(a){ a.style = 'opacity: 0.0;'; a.updateStyles(); }, 'onUpdate': function(a){ a.updateAlign(); },'onComplete': function(a){ a.setVisible(false); tb.running = false; } });";
// Brings the show button back to offset 0. Design 4 takes the variant below, which ends at 8.
const char* const kShowButtonIn0 =
    "var ops=false; this.get('showTbButton').tween({ 'time': 0.75, 'yoff' : 0, 'onInit': function(a){ a.setVisible(true); }, 'onUpdate' : function(a) { if (!ops){a.style = 'opacity: 1.0;'; a.updateStyles(); ops=true;} a.updateAlign(); } }); ";
const char* const kShowButtonIn8 =
    "var ops=false; this.get('showTbButton').tween({ 'time': 0.75, 'yoff' : 8, 'onInit': function(a){ a.setVisible(true); }, 'onUpdate' : function(a) { if (!ops){a.style = 'opacity: 1.0;'; a.updateStyles(); ops=true;} a.updateAlign(); } }); ";
// The opacity goes to 0.0 at the start, the offset runs to -40, and the button becomes invisible
// only at the end, so the fade can be seen. This piece declares btn for the next-button piece,
// which assigns it without var.
const char* const kHidePrevFadeOut =
    "var btn = this.get('galleryBtnPrev'); btn&&this.viewer.hasGallery&&btn.tween({ 'time': 0.75, 'xoff' : -40, 'onInit': function(a){ a.style = 'opacity: 0.0;'; a.updateStyles(); }, 'onComplete': function(a){ a.setVisible(false); }, 'onUpdate' : function(a){ a.updateAlign(); } });";
const char* const kHideNextFadeOut =
    "btn = this.get('galleryBtnNext'); btn&& this.viewer.hasGallery&& btn.tween({ 'time': 0.75, 'xoff' : -40, 'onInit': function(a){ a.style = 'opacity: 0.0;'; a.updateStyles(); }, 'onComplete': function(a){ a.setVisible(false); }, 'onUpdate' : function(a) { a.updateAlign(); } }); ";

// Hide-button faces per design: skin, skinactive, skinhover (null: not written).
const char* const kHideFaces[8][3] = {
    {"shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,0,192,64,64,0,0,28,28);",
     nullptr,
     nullptr},
    {"shadow(3,2,2,rgba(0,0,0,1));copy(defaultSkin,0,192,64,64,0,0,28,28);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,0,192,64,64,0,0,28,28);",
     "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,0,192,64,64,1,1,28,28);",
     nullptr},
    {"shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,0,192,64,64,5,2,24,24,#444);",
     "shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,0,192,64,64,6,3,24,24,#333);",
     nullptr},
    {"shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,0,192,64,64,5,2,24,24,#444);",
     "shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,0,192,64,64,6,3,24,24,#333);",
     nullptr},
    {"shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,0,192,64,64,5,5,24,24);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,0,192,64,64,5,5,24,24);",
     "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,0,192,64,64,5,5,24,24);",
     nullptr},
    {"shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,0,192,64,64,5,2,24,24);",
     "shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,0,192,64,64,6,3,24,24);",
     nullptr},
    {"copy(defaultSkin,0,192,64,64,5,5,24,24);",
     nullptr,
     nullptr},
    {"shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,0,192,64,64,0,0,28,28);",
     "dim(-10px,-10px,48px,48px,48,48);comp(0.9);copy(defaultSkin,0,128,64,64,0,0,48,48);comp(1.0);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,0,192,64,64,11,11,28,28);",
     "dim(-10px,-10px,48px,48px,48,48);comp(0.5);copy(defaultSkin,0,128,64,64,0,0,48,48);comp(1.0);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,0,192,64,64,10,10,28,28)"},
};

// Show-button texts per design column (0, 1, 2/3/5/6/7, 4): skin, skinhover, skinactive, style, stylehover, styleactive; null: not written.
const char* const kShowTexts[4][6] = {
    {"shadow(4,0,0,rgba(0,0,0,1));shadow(3,0,0,rgba(0,0,0,1));comp(1.0);copy(defaultSkin,128,192,64,64,0,0,24,24)",
     nullptr,
     nullptr,
     nullptr,
     " background-color:rgba(255, 255, 255, 0.15); box-shadow: 0px 0px 9px 8px rgba(255, 255, 255, 0.15); ",
     " background-color:rgba(255, 255, 255, 0.25); box-shadow: 0px 0px 9px 8px rgba(255, 255, 255, 0.25); "},
    {"shadow(3,2,2,rgba(0,0,0,1));copy(defaultSkin,128,192,64,64,0,0,24,24);shadow(3,2,2,rgba(0,0,0,1));copy(defaultSkin,128,192,64,64,0,0,24,24)",
     nullptr,
     "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,192,64,64,1,1,24,24)",
     "transition: opacity 0.75s;",
     nullptr,
     nullptr},
    {"shadow(3,0,0,rgba(0,0,0,1));comp(1);copy(defaultSkin,128,192,64,64,0,0,24,24)",
     "dim(-4px,-4px,32px,32px,32,32);comp(0.35);copy(defaultSkin,0,128,64,64,0,0,30,30);shadow(3,0,0,rgba(0,0,0,1));comp(1);copy(defaultSkin,128,192,64,64,4,4,24,24)",
     "dim(-4px,-4px,32px,32px,32,32);comp(0.6);copy(defaultSkin,0,128,64,64,0,0,30,30);shadow(3,0,0,rgba(0,0,0,1));comp(1);copy(defaultSkin,128,192,64,64,4,4,24,24)",
     "transition: opacity 0.75s;",
     nullptr,
     nullptr},
    {"shadow(3,0,0,rgba(0,0,0,1));comp(1);copy(defaultSkin,128,192,64,64,0,4,24,24)",
     nullptr,
     "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,192,64,64,0,4,24,24)",
     " border-radius: 50%; border: white solid 2px; box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1); background-color: rgba(255,255,255,0.0); transition: background-color 100ms; transition: opacity 0.75s;",
     " background-color: rgba(255,255,255,0.33);box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1); transition: opacity 0.75s;",
     " background-color: rgba(255,255,255,0.66);box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1); transition: opacity 0.75s;"},
};

// The tests change global settings, so the fixture keeps a copy and puts it back. Otherwise the
// values set here would reach tests that run later in the same program.
class ToolbarButtons : public ::testing::Test {
protected:
    void SetUp() override { saved_ = cbl::Settings::aconfig; }
    void TearDown() override { cbl::Settings::aconfig = saved_; }
    // Overwrites three switches and leaves the other settings as they were. Gallery and map
    // default to off, so set(true) also turns off what an earlier call turned on.
    void set(bool showToolbar, bool gallery = false, bool map = false)
    {
        cbl::Settings::aconfig.ShowToolbar = showToolbar;
        cbl::Settings::aconfig.AddGallery = gallery;
        cbl::Settings::aconfig.AddMap = map;
    }
    // Starts from an empty object, so a key found in the result was written by hideTBButton for
    // this design and the current settings.
    static QJsonObject hideButton(int design)
    {
        QJsonObject b;
        JsonParameters::hideTBButton(b, design);
        return b;
    }
    static QJsonObject showButton(int design)
    {
        // One entry stands in the array beforehand to show that the button is appended: the size
        // goes from 1 to 2 and the new button is last.
        QJsonArray buttons{QJsonObject{{"id", "before"}}};
        JsonParameters::addTBButton(buttons, design);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does
        // not compile in a function that returns an object.
        EXPECT_EQ(buttons.size(), 2);
        return buttons.last().toObject();
    }
    cbl::_ViewerSettings saved_;
};

// Adds the brace that closes the function, which the pieces leave open. A piece that does not
// apply is passed as an empty string, not as nullptr, because appending a null pointer to a
// std::string is undefined.
std::string join(std::initializer_list<const char*> pieces)
{
    std::string s;
    for (const char* p : pieces)
        s += p;
    return s + "}";
}

// Compares 2 x 2 x 8 = 32 scripts, then two more whose pieces are listed without empty entries.
TEST_F(ToolbarButtons, HideScriptPiecesPerDesignGalleryAndMap)
{
    for (int gallery = 0; gallery < 2; ++gallery) {
        for (int map = 0; map < 2; ++map) {
            set(true, gallery, map);
            // A feature that is off contributes an empty string, so one list per design serves all
            // four combinations. With gallery on and map off, design 1 becomes guard, hideGallery,
            // slide, show button and the two fades.
            const char* g1 = gallery ? kHideGallery : "";
            const char* m = map ? kHideMap : "";
            const char* fadePrev = gallery ? kHidePrevFadeOut : "";
            const char* fadeNext = gallery ? kHideNextFadeOut : "";
            // The array index is the design number. Design 0 takes neither the hideGallery nor the
            // hideMap action, whatever the switches say; designs 1 to 7 run them right after the
            // guard, before the toolbar moves.
            const std::string expected[8] = {
                join({kHideClickGuard, kHideTurnAway, gallery ? kHidePrevTurnAway : "",
                      gallery ? kHideNextTurnAway : ""}),
                join({kHideRunningGuard, g1, m, kHideSlide52, kShowButtonIn0, fadePrev, fadeNext}),
                join({kHideRunningGuard, g1, m, kHideSlide70, kShowButtonIn0, fadePrev, fadeNext}),
                join({kHideRunningGuard, g1, m, kHideSlide70, kShowButtonIn0, fadePrev, fadeNext}),
                join({kHideRunningGuard, g1, m, kHideSlide70, kShowButtonIn8, fadePrev, fadeNext}),
                join({kHideRunningGuard, g1, m, kHideSlide70, kShowButtonIn0, fadePrev, fadeNext}),
                join({kHideRunningGuard, g1, m, kHideSlide70, kShowButtonIn0, fadePrev, fadeNext}),
                join({kHideRunningGuard, g1, m, kHideSlide70, kShowButtonIn0, fadePrev, fadeNext}),
            };
            for (int d = 0; d < 8; ++d)
                EXPECT_EQ(vxtest::jsonText(hideButton(d), "onclick"), expected[d])
                    << "design " << d << " gallery " << gallery << " map " << map;
        }
    }
    set(true);
    EXPECT_EQ(vxtest::jsonText(hideButton(3), "onclick"), join({kHideRunningGuard, kHideSlide70, kShowButtonIn0}));
    set(true, false, true);
    // The map alone adds its single piece and no gallery button code, since the fades depend on
    // the gallery switch.
    EXPECT_EQ(vxtest::jsonText(hideButton(1), "onclick"),
              join({kHideRunningGuard, kHideMap, kHideSlide52, kShowButtonIn0}));
}

TEST_F(ToolbarButtons, ShowScriptPiecesPerDesignAndGallery)
{
    // The map is on in both rounds and no piece for it is expected: the show script has no
    // counterpart to the hideMap action. The toolbar's start state flips together with the
    // gallery, yet it has no place in the expected text either.
    for (int gallery = 0; gallery < 2; ++gallery) {
        set(gallery == 0, gallery, true);
        const char* in1 = gallery ? kShowPrevFadeIn : "";
        const char* in2 = gallery ? kShowNextFadeIn : "";
        const std::string expected[8] = {
            join({kShowTurnUp, gallery ? kShowPrevTurnUp : "", gallery ? kShowNextTurnUp : ""}),
            join({kShowSlideEaseOut, kShowButtonAway, in1, in2}),
            join({kShowSlide, kShowButtonAway, in1, in2}),
            join({kShowSlide, kShowButtonAway, in1, in2}),
            join({kShowSlide, kShowButtonAway, in1, in2}),
            join({kShowSlide, kShowButtonAway, gallery ? kShowPrevSlideIn : "",
                  gallery ? kShowNextSlideIn : ""}),
            join({kShowSlide, kShowButtonAway, in1, in2}),
            join({kShowSlide, kShowButtonAway, in1, in2}),
        };
        for (int d = 0; d < 8; ++d)
            EXPECT_EQ(vxtest::jsonText(showButton(d), "onclick"), expected[d]) << d << " " << gallery;
    }
}

// Faces and offsets are expected to be the same whether the toolbar starts shown or hidden; only
// design 0's oninit depends on it.
TEST_F(ToolbarButtons, HideButtonKeysAndFaces)
{
    for (int shown = 0; shown < 2; ++shown) {
        set(shown);
        for (int d = 0; d < 8; ++d) {
            const QJsonObject b = hideButton(d);
            SCOPED_TRACE(testing::Message() << "design " << d << " shown " << shown);
            EXPECT_EQ(vxtest::jsonText(b, "id"), "hideTbButton");
            EXPECT_FALSE(b.contains("title")) << "the viewer finds the tip by the id";
            EXPECT_EQ(vxtest::jsonText(b, "align"), "left");
            EXPECT_EQ(b.value("index").toInt(), 1);
            EXPECT_EQ(b.value("priority").toInt(), 3);
            EXPECT_EQ(b.value("xoff").toInt(), 8);
            // The fallback 99 tells a missing key from a stored 0; plain toInt() would give 0 for
            // both.
            EXPECT_EQ(b.value("yoff").toInt(99), 0);
            const char* keys[3] = {"skin", "skinactive", "skinhover"};
            for (int k = 0; k < 3; ++k) {
                // A null entry means the key must be absent, which is stricter than empty: an
                // empty text written under the key would fail.
                if (kHideFaces[d][k]) {
                    EXPECT_EQ(vxtest::jsonText(b, keys[k]), kHideFaces[d][k]) << keys[k];
                } else {
                    EXPECT_FALSE(b.contains(keys[k])) << keys[k];
                }
            }
            // Only design 0 checks allowClick, so only it sets the flag at the start. The hide
            // button can be clicked at once if the toolbar starts shown; if it starts hidden, the
            // button stays locked until the show script unlocks it.
            if (d == 0) {
                EXPECT_EQ(vxtest::jsonText(b, "oninit"), shown ? "function(){ this.allowClick = true; }"
                                                   : "function(){ this.allowClick = false; }");
            } else {
                EXPECT_FALSE(b.contains("oninit"));
            }
        }
    }
}

TEST_F(ToolbarButtons, ShowButtonKeysPerDesignAndStartState)
{
    // Maps the eight designs to the four rows of kShowTexts. Designs 2, 3, 5, 6 and 7 share row 2,
    // so a change to one of them alone needs a new row and a new number here.
    const int column[8] = {0, 1, 2, 2, 3, 2, 2, 2};
    // Follows the column order of kShowTexts, where skinhover stands before skinactive; kHideFaces
    // has them the other way round.
    const char* keys[6] = {"skin", "skinhover", "skinactive", "style", "stylehover", "styleactive"};
    for (int shown = 0; shown < 2; ++shown) {
        set(shown);
        for (int d = 0; d < 8; ++d) {
            const QJsonObject b = showButton(d);
            SCOPED_TRACE(testing::Message() << "design " << d << " shown " << shown);
            EXPECT_EQ(vxtest::jsonText(b, "id"), "showTbButton");
            EXPECT_FALSE(b.contains("title")) << "the viewer finds the tip by the id";
            EXPECT_EQ(vxtest::jsonText(b, "align"), "leftbottom");
            EXPECT_EQ(b.value("xoff").toInt(), d == 4 ? 8 : 0);
            // Read from left to right: design 0 stays at 0 because it turns instead of sliding; a
            // sliding design waits at -52 while the toolbar is shown; with the toolbar hidden,
            // design 4 starts at 4 and the rest at 0.
            const int yoff = d == 0 ? 0 : shown ? -52 : d == 4 ? 4 : 0;
            EXPECT_EQ(b.value("yoff").toInt(99), yoff);
            // The condition reads (d == 1 || d == 4), as || binds tighter than ?:. Design 1 is 28
            // wide but 24 high, while design 4 is 28 both ways.
            EXPECT_EQ(b.value("width").toInt(), d == 1 || d == 4 ? 28 : 24);
            EXPECT_EQ(b.value("height").toInt(), d == 4 ? 28 : 24);
            for (int k = 0; k < 6; ++k) {
                const char* want = kShowTexts[column[d]][k];
                // Row 0 holds null for style, though design 0 does write one. Without this skip
                // the loop would demand that the key be absent.
                if (d == 0 && k == 3)
                    continue; // by the start state, below
                if (want) {
                    EXPECT_EQ(vxtest::jsonText(b, keys[k]), want) << keys[k];
                } else {
                    EXPECT_FALSE(b.contains(keys[k])) << keys[k];
                }
            }
            std::string init;
            if (d == 0) {
                // The reverse of the hide button's start: with the toolbar shown, this button is
                // invisible and locked until the hide script releases it.
                init = shown ? "function(){ this.setVisible(false); this.allowClick = false; }"
                             : "function(){ this.setVisible(true); this.allowClick = true; }";
                // Edge-on at 90 degrees while the toolbar is shown, flat at 0 degrees while it is
                // hidden. The two texts also differ in spacing, perspective(800px) against
                // perspective( 800px ), and each is compared as it stands.
                EXPECT_EQ(vxtest::jsonText(b, "style"),
                          shown ? "transform-origin: 50% 100% 0px; transform: translate(0px,0px) "
                                  "translateZ(10000px) perspective(800px) rotateX(90deg); "
                                  "transition: transform 500ms; "
                                : "transform-origin: 50% 100% 0px; transform: translate(0px,0px) "
                                  "translateZ(10000px) perspective( 800px ) rotateX( 0deg ); "
                                  "transition: transform 500ms;");
            } else {
                // The sliding designs have no click lock to set. If the toolbar starts hidden,
                // oninit sets the opacity to 1.0 itself, since no tween has run yet to do so.
                init = shown ? "function(){ this.setVisible(false);}"
                             : "function(){ this.setVisible(true); this.style = 'opacity: 1.0;'; "
                               "this.updateStyles();}";
            }
            EXPECT_EQ(vxtest::jsonText(b, "oninit"), init);
        }
    }
}

TEST_F(ToolbarButtons, ShowButtonOfDesign4StartsAt4AndTheHideScriptBringsItTo8)
{
    set(false);
    // Design 4 has two resting offsets for this button: 4 when the page opens with the toolbar
    // hidden, and 8 after the hide script has brought it back.
    const QJsonObject show = showButton(4);
    EXPECT_EQ(show.value("xoff").toInt(), 8);
    EXPECT_EQ(show.value("width").toInt(), 28);
    EXPECT_EQ(show.value("height").toInt(), 28);
    EXPECT_EQ(show.value("yoff").toInt(), 4);
    EXPECT_NE(vxtest::jsonText(hideButton(4), "onclick").find("'yoff' : 8"), std::string::npos);
}

} // namespace
