/*
 * Checks the two stereo buttons that JsonParameters::addVrButtons appends for leaving VR mode.
 * vrButtons() supplies an array that already holds one entry, and the tests read the new buttons
 * at positions 1 and 2. The first test covers what stays the same in designs 0 to 7, the second
 * the faces and styles, where design 4 stands apart, and the third the design numbers just outside
 * that range.
 */
#include "viewerexport/json_parameters.h"
#include "json_text.h"

#include <gtest/gtest.h>

namespace {

using cbl::JsonParameters;

const char* const kExitClick = "function(){ this.viewer.exitVRMode();  } ";

// Every design but 4.
const char* const kSkin =
    "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,192,256,64,64,0,0,28,28);";
// The numbers belong together: 28 for the button plus 10 on each side gives the 48 of dim(), and
// the symbol is drawn at 10,10. The final semicolon of kSkin and kSkinActive is absent here, and
// the comparison notices it.
const char* const kSkinHover =
    "dim(-10px,-10px,48px,48px,48,48);comp(0.5);copy(defaultSkin,0,128,64,64,0,0,48,48);comp(1.0);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,192,256,64,64,10,10,28,28)";
// The pressed symbol sits at 11,11, one further than in the hover face, and the glow is stronger,
// 0.9 against 0.5.
const char* const kSkinActive =
    "dim(-10px,-10px,48px,48px,48,48);comp(0.9);copy(defaultSkin,0,128,64,64,0,0,48,48);comp(1.0);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,192,256,64,64,11,11,28,28);";

// Design 4.
const char* const kRingSkin =
    "shadow(3,0,0,rgba(0,0,0,1));comp(1);copy(defaultSkin,192,256,64,64,2,2,24,24)";
// A 24 wide symbol at 12 leaves 12 on each side of the 48. In the normal face it stands at 2,
// which leaves 2 on each side of the 28 wide button.
const char* const kRingSkinHover =
    "dim(-10px,-10px,48px,48px,48,48);comp(0.5);copy(defaultSkin,0,128,64,64,0,0,48,48);comp(1.0);shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,192,256,64,64,12,12,24,24)";
// Equals kRingSkin without comp(1), so the pressed look comes from the style and not from the
// symbol.
const char* const kRingSkinActive =
    "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,192,256,64,64,2,2,24,24)";
const char* const kRingStyle =
    " border-radius: 50%; border: white solid 2px; box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1); background-color: rgba(255,255,255,0.0); transition: background-color 100ms;";
// The background opacity rises from 0.0 through 0.33 on hover to 0.66 when pressed.
const char* const kRingStyleHover =
    " background-color: rgba(255,255,255,0.33);box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1);";
const char* const kRingStyleActive =
    " background-color: rgba(255,255,255,0.66);box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1);";

// The array starts with a foreign entry, so the tests can tell appending from replacing or
// inserting in front.
QJsonArray vrButtons(int design)
{
    QJsonArray buttons{QJsonObject{{"id", "before"}}};
    JsonParameters::addVrButtons(buttons, design);
    return buttons;
}

// The enter and exit VR handlers look these buttons up by id to show and hide them, so the ids
// must stay as they are here.
TEST(VrButtons, TwoInvisibleExitButtonsAppendedLeftThenRight)
{
    for (int d = 0; d < 8; ++d) {
        SCOPED_TRACE(testing::Message() << "design " << d);
        const QJsonArray buttons = vrButtons(d);
        ASSERT_EQ(buttons.size(), 3);
        EXPECT_EQ(vxtest::jsonText(buttons[0].toObject(), "id"), "before");
        const QJsonObject left = buttons[1].toObject();
        const QJsonObject right = buttons[2].toObject();
        EXPECT_EQ(vxtest::jsonText(left, "id"), "leftStereoButton");
        EXPECT_EQ(vxtest::jsonText(right, "id"), "rightStereoButton");
        EXPECT_EQ(vxtest::jsonText(left, "align"), "leftbottom");
        EXPECT_EQ(vxtest::jsonText(right, "align"), "bottom");
        EXPECT_EQ(left.value("xoff").toInt(), 8);
        EXPECT_EQ(right.value("xoff").toInt(), 22);
        for (const QJsonObject& b : {left, right}) {
            EXPECT_EQ(b.value("yoff").toInt(), 8);
            EXPECT_EQ(b.value("width").toInt(), 28);
            EXPECT_EQ(b.value("height").toInt(), 28);
            // toBool() returns false for a missing or non-boolean value too, so the type has to be
            // checked first or the next line would prove nothing.
            ASSERT_TRUE(b.value("visible").isBool());
            EXPECT_FALSE(b.value("visible").toBool());
            EXPECT_EQ(vxtest::jsonText(b, "onclick"), kExitClick);
        }
    }
}

TEST(VrButtons, FacesAndStylesPerDesign)
{
    for (int d = 0; d < 8; ++d) {
        SCOPED_TRACE(testing::Message() << "design " << d);
        const QJsonArray buttons = vrButtons(d);
        for (int i = 1; i < 3; ++i) {
            const QJsonObject b = buttons[i].toObject();
            // Eight keys for id, place, size, visibility and click, three skins and two styles
            // make 13. Design 4 adds styleactive as the 14th.
            EXPECT_EQ(b.size(), d == 4 ? 14 : 13);
            if (d == 4) {
                EXPECT_EQ(vxtest::jsonText(b, "style"), kRingStyle);
                EXPECT_EQ(vxtest::jsonText(b, "stylehover"), kRingStyleHover);
                EXPECT_EQ(vxtest::jsonText(b, "styleactive"), kRingStyleActive);
                EXPECT_EQ(vxtest::jsonText(b, "skin"), kRingSkin);
                EXPECT_EQ(vxtest::jsonText(b, "skinhover"), kRingSkinHover);
                EXPECT_EQ(vxtest::jsonText(b, "skinactive"), kRingSkinActive);
            } else {
                EXPECT_EQ(vxtest::jsonText(b, "style"), "opacity: 0.6;");
                EXPECT_EQ(vxtest::jsonText(b, "stylehover"), "opacity: 0.8;");
                EXPECT_FALSE(b.contains("styleactive"));
                EXPECT_EQ(vxtest::jsonText(b, "skin"), kSkin);
                EXPECT_EQ(vxtest::jsonText(b, "skinhover"), kSkinHover);
                EXPECT_EQ(vxtest::jsonText(b, "skinactive"), kSkinActive);
            }
        }
    }
}

// Tries the nearest numbers on either side of 0 to 7. Both buttons are still appended and the
// plain style is still written; only the skins are left out.
TEST(VrButtons, ADesignOutsideTheTableWritesNoFaces)
{
    for (int d : {-1, 8}) {
        const QJsonArray buttons = vrButtons(d);
        ASSERT_EQ(buttons.size(), 3);
        const QJsonObject b = buttons[1].toObject();
        EXPECT_FALSE(b.contains("skin")) << d;
        EXPECT_FALSE(b.contains("skinhover")) << d;
        EXPECT_FALSE(b.contains("skinactive")) << d;
        EXPECT_EQ(vxtest::jsonText(b, "style"), "opacity: 0.6;") << d;
    }
}

} // namespace
