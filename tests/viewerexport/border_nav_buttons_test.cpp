/*
 * Builds the two gallery buttons with JsonParameters::addBorderNavButtons for designs 0 to 7, with
 * the toolbar shown and hidden, and for design 9, which has no row in the table of faces. The
 * previous button is compared with texts spelled out here, and the next button with the previous
 * one that was just built, after two text replacements. The toolbar state reaches the code under
 * test through the global Settings::aconfig, so the fixture saves and restores it around each
 * test.
 */
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_settings.h"
#include "json_text.h"

#include <gtest/gtest.h>

namespace {

using cbl::JsonParameters;

// Faces of the previous-scene button, per design column.
const char* const kSkin0 =
    "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,192,384,64,64,0,0,28,28);";
// The numbers belong together: 28 plus 10 on either side gives the 48 of the larger face, and the
// arrow drawn at 10,10 cancels the -10 offset. The texts are compared exactly, down to the last
// semicolon.
const char* const kHover0 =
    "dim(-10px,-10px,48px,48px,48,48);comp(0.5);copy(defaultSkin,0,128,64,64,0,0,48,48);comp(1.0);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,192,384,64,64,10,10,28,28)";
const char* const kActive0 =
    "dim(-10px,-10px,48px,48px,48,48);comp(0.9);copy(defaultSkin,0,128,64,64,0,0,48,48);comp(1.0);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,192,384,64,64,10,10,28,28);";
// Differs from kActive0 only in the arrow's offset, 11,11 instead of 10,10. Designs 2, 3, 5 and 6
// use it; designs 0 and 7 stay at 10,10.
const char* const kActive11 =
    "dim(-10px,-10px,48px,48px,48,48);comp(0.9);copy(defaultSkin,0,128,64,64,0,0,48,48);comp(1.0);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,192,384,64,64,11,11,28,28);";
const char* const kSkin1 =
    "shadow(3,2,2,rgba(0,0,0,1));copy(defaultSkin,192,384,64,64,0,0,28,28);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,192,384,64,64,0,0,28,28);";
const char* const kActive1 =
    "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,192,384,64,64,1,1,28,28);";
const char* const kSkin4 =
    "shadow(3,0,0,rgba(0,0,0,1));comp(1);copy(defaultSkin,192,384,64,64,2,2,24,24)";
const char* const kActive4 =
    "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,192,384,64,64,2,2,24,24)";
const char* const kFade = "transition: opacity 0.75s;";

// A null member means that the button must not have the key at all, which is not the same as an
// empty text. The one exception is the style of design 0, which the test fills in before
// comparing.
struct Look {
    const char* skin;
    const char* skinhover;
    const char* skinactive;
    const char* style; // design 0: by the start state
    const char* stylehover;
    const char* styleactive;
};

// The row's position is the design number, so rows must not be reordered, and the loops up to 8
// rely on the size.
const Look kLooks[8] = {
    {kSkin0, kHover0, kActive0, nullptr, nullptr, nullptr},
    {kSkin1, nullptr, kActive1,
     "border-radius: 50%; background-color: rgba(255,255,255,0.0); transition: background-color 250ms,box-shadow 250ms,opacity 0.75s;",
     "background-color: rgba(255,255,255,0.25);box-shadow: 0px 0px 9px 8px rgba(255,255,255,0.25); opacity: 1.0; transition: opacity 0.75s;",
     "background-color: rgba(255,255,255,0.4);box-shadow: 0px 0px 9px 8px rgba(255,255,255,0.4); opacity: 1.0; transition: opacity 0.75s;"},
    {kSkin0, kHover0, kActive11, kFade, nullptr, nullptr},
    {kSkin0, kHover0, kActive11, kFade, nullptr, nullptr},
    {kSkin4, nullptr, kActive4,
     " border-radius: 50%; border: white solid 2px; box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1); background-color: rgba(255,255,255,0.0); transition: background-color 100ms,opacity 0.75s;",
     " background-color: rgba(255,255,255,0.33);box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1); opacity: 1.0; transition: opacity 0.75s;",
     " background-color: rgba(255,255,255,0.66);box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1); opacity: 1.0; transition: opacity 0.75s;"},
    {kSkin0, kHover0, kActive11, kFade, nullptr, nullptr},
    {kSkin0, kHover0, kActive11, kFade, nullptr, nullptr},
    {kSkin0, kHover0, kActive0, kFade, nullptr, nullptr},
};

const char* const kPrevClick =
    "function(){ var g = this.viewer.gallery(); if (!!g){ g.set(g.previous());}}";
const char* const kNextClick =
    "function(){ var g = this.viewer.gallery(); if (!!g){ g.set(g.next());}}";

class BorderNavButtons : public ::testing::Test {
protected:
    void SetUp() override { saved_ = cbl::Settings::aconfig; }
    void TearDown() override { cbl::Settings::aconfig = saved_; }
    // The array starts with a foreign element, which shows that the buttons are appended and the
    // existing content is kept. The previous button is therefore at index 1 and the next button at
    // index 2.
    static QJsonArray build(int design, bool toolbarShown)
    {
        cbl::Settings::aconfig.ShowToolbar = toolbarShown;
        QJsonArray buttons{QJsonObject{{"id", "before"}}};
        JsonParameters::addBorderNavButtons(buttons, design);
        return buttons;
    }
    cbl::_ViewerSettings saved_;
};

// Replaces each occurrence in its own copy of s. The text in from must not be empty: an empty text
// is found at every position and the loop would not end.
std::string replaced(std::string s, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

TEST_F(BorderNavButtons, PreviousButtonPerDesignAndStartState)
{
    const char* faceKeys[6] = {"skin", "skinhover", "skinactive", "style", "stylehover",
                               "styleactive"};
    for (int shown = 0; shown < 2; ++shown) {
        for (int d = 0; d < 8; ++d) {
            SCOPED_TRACE(testing::Message() << "design " << d << " toolbar shown " << shown);
            const QJsonArray buttons = build(d, shown);
            // Has to be an ASSERT, since the elements are accessed by index below.
            ASSERT_EQ(buttons.size(), 3);
            EXPECT_EQ(vxtest::jsonText(buttons[0].toObject(), "id"), "before");
            const QJsonObject b = buttons[1].toObject();
            EXPECT_EQ(vxtest::jsonText(b, "id"), "galleryBtnPrev");
            EXPECT_EQ(vxtest::jsonText(b, "align"), "left");
            // Reads as (d == 0 || shown) ? 8 : -40. Design 0 keeps 8 even with a hidden toolbar,
            // because its hidden state lies in the style, which starts at rotateY(90deg).
            EXPECT_EQ(b.value("xoff").toInt(), d == 0 || shown ? 8 : -40);
            EXPECT_EQ(b.value("yoff").toInt(), -24);
            EXPECT_EQ(b.value("width").toInt(), 28);
            EXPECT_EQ(b.value("height").toInt(), 28);
            // toBool() also gives false for a missing key, so the type is checked first.
            ASSERT_TRUE(b.value("visible").isBool());
            EXPECT_FALSE(b.value("visible").toBool());
            EXPECT_EQ(vxtest::jsonText(b, "onclick"), kPrevClick);

            std::string init;
            // With a hidden toolbar the script only hides the button. Otherwise it shows the
            // button if the gallery has more than one entry; design 0 differs from the others
            // there in blanks alone, which the exact comparison still notices.
            if (!shown)
                init = "function(){ this.setVisible(false); }";
            else if (d == 0)
                init = "function(){ var g = this.viewer.gallery(); if ((!!g)&&g.length>1){ this.setVisible(true); } }";
            else
                init = "function(){ var g = this.viewer.gallery(); if ((!!g)&&g.length>1){this.setVisible(true);}}";
            EXPECT_EQ(vxtest::jsonText(b, "oninit"), init);

            const Look& look = kLooks[d];
            const char* want[6] = {look.skin,  look.skinhover,  look.skinactive,
                                   look.style, look.stylehover, look.styleactive};
            // Replaces the null from the table, so that the loop below demands a style for design
            // 0 too.
            if (d == 0)
                want[3] = shown ? "transform-origin: -30% 50% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateY( 0deg ); transition: transform 500ms;"
                                : "transform-origin: -30% 50% 0px; transform: translate(0px,0px) translateZ(10000px) perspective(800px) rotateY(90deg); transition: transform 500ms; ";
            // The nine keys common to all designs: id, align, xoff, yoff, width, height, visible,
            // onclick and oninit. Each face key adds one, so design 1 with its five faces must
            // come to 14, and an unexpected extra key fails the size check.
            int keys = 9;
            for (int k = 0; k < 6; ++k) {
                if (want[k]) {
                    EXPECT_EQ(vxtest::jsonText(b, faceKeys[k]), want[k]) << faceKeys[k];
                    ++keys;
                } else {
                    EXPECT_FALSE(b.contains(faceKeys[k])) << faceKeys[k];
                }
            }
            EXPECT_EQ(b.size(), keys);
        }
    }
}

TEST_F(BorderNavButtons, NextButtonIsThePreviousWithItsCellAndPivot)
{
    for (int shown = 0; shown < 2; ++shown) {
        for (int d = 0; d < 8; ++d) {
            SCOPED_TRACE(testing::Message() << "design " << d << " toolbar shown " << shown);
            const QJsonArray buttons = build(d, shown);
            const QJsonObject prev = buttons[1].toObject();
            const QJsonObject next = buttons[2].toObject();
            EXPECT_EQ(vxtest::jsonText(next, "id"), "galleryBtnNext");
            EXPECT_EQ(vxtest::jsonText(next, "align"), "right");
            EXPECT_EQ(vxtest::jsonText(next, "onclick"), kNextClick);
            // Together with the loop over the keys of prev, the equal size rules out a key that
            // only the next button has.
            EXPECT_EQ(next.size(), prev.size());
            for (auto it = prev.begin(); it != prev.end(); ++it) {
                const std::string key = it.key().toStdString();
                if (key == "id" || key == "align" || key == "onclick")
                    continue;
                // Numbers and the visible flag have nothing to mirror and must be equal.
                if (!it.value().isString()) {
                    EXPECT_EQ(next.value(it.key()), it.value()) << key;
                    continue;
                }
                // Swaps the image cell and mirrors the pivot about the middle: -30% is 80 left of
                // 50%, 130% is 80 right of it. Texts with neither part, such as oninit, pass
                // through unchanged and so must be identical.
                const std::string want = replaced(
                    replaced(it.value().toString().toStdString(), "192,384", "128,384"),
                    "-30% 50% 0px", "130% 50% 0px");
                EXPECT_EQ(vxtest::jsonText(next, key.c_str()), want) << key;
            }
        }
    }
}

// Design 9 gets no face keys, so exactly the nine common keys remain. The offset still follows the
// toolbar state, but oninit is the showing script in both states, unlike designs 0 to 7.
TEST_F(BorderNavButtons, ADesignOutsideTheTableKeepsTheCommonKeysOnly)
{
    for (int shown = 0; shown < 2; ++shown) {
        const QJsonArray buttons = build(9, shown);
        ASSERT_EQ(buttons.size(), 3);
        const QJsonObject b = buttons[1].toObject();
        EXPECT_EQ(b.size(), 9);
        EXPECT_EQ(b.value("xoff").toInt(), shown ? 8 : -40);
        EXPECT_EQ(vxtest::jsonText(b, "oninit"),
                  "function(){ var g = this.viewer.gallery(); if ((!!g)&&g.length>1){this.setVisible(true);}}");
    }
}

} // namespace
