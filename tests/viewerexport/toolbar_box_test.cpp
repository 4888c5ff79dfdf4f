/*
 * Checks the JSON description of the viewer's toolbar that addTBBox assembles from the global
 * settings, a design number, a position and two flags. A test sets the fields it needs in
 * Settings::aconfig and then calls the fixture's box(), which runs addTBBox on fresh containers
 * and returns the one box stored under "buttonBox". That box is compared by its geometry, its
 * style texts and the order of its buttons. Actions land in actions_, which holds the result of
 * the latest box() call only. The settings are shared by the whole process, so the fixture saves
 * them before a test and puts them back afterwards.
 */
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_settings.h"
#include "json_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using cbl::JsonParameters;

// Fills the record's exportResourceHotspot callback. It ignores both strings and returns true, so
// building a toolbar copies nothing through this callback.
bool noCopy(const wchar_t*, const wchar_t*)
{
    return true;
}

class ToolbarBox : public testing::Test {
protected:
    void SetUp() override
    {
        // The copy must be taken before the reset, or TearDown would put back the defaults instead
        // of the settings that were in force before the test.
        saved_ = cbl::Settings::aconfig;
        cbl::Settings::aconfig = cbl::_ViewerSettings{};
        // Clearing comes before the callback is assigned, since it would otherwise wipe the
        // callback as well.
        record_ = {};
        record_.exportResourceHotspot = noCopy;
    }
    void TearDown() override { cbl::Settings::aconfig = saved_; }

    QJsonObject box(int design, cbl::tToolbarPosition position = cbl::toolbarCentered,
                    bool flat = false, bool vrPossible = true)
    {
        QJsonObject controls;
        // Emptied on each call, so a test that builds several toolbars doesn't see the actions of
        // an earlier one.
        actions_ = QJsonArray{};
        JsonParameters::addTBBox(controls, actions_, design, position, QStringLiteral("info"),
                                 flat, vrPossible, &record_, L"/out/");
        EXPECT_EQ(controls.keys(), QStringList{"buttonBox"});
        const QJsonArray boxes = controls.value("buttonBox").toArray();
        EXPECT_EQ(boxes.size(), 1);
        return boxes[0].toObject();
    }

    // Names the buttons in array order. The arrow and zoom buttons carry no "id", so they are
    // named by their number: a button with "type" 3 becomes "type3".
    static std::vector<std::string> ids(const QJsonObject& box)
    {
        std::vector<std::string> out;
        for (const QJsonValue& v : box.value("button").toArray()) {
            const QJsonObject b = v.toObject();
            out.push_back(b.contains("id") ? vxtest::jsonText(b, "id")
                                           : "type" + std::to_string(b.value("type").toInt()));
        }
        return out;
    }

    cbl::_ViewerSettings saved_;
    cbl::_VXAQTVRRecord record_;
    QJsonArray actions_;
};

TEST_F(ToolbarBox, WithoutOptionsHoldsTheHideAndInfoButtonsOnly)
{
    const QJsonObject b = box(2);
    EXPECT_EQ(ids(b), (std::vector<std::string>{"hideTbButton", "infobutton"}));
    EXPECT_EQ(vxtest::jsonText(b, "id"), "toolbar");
    EXPECT_EQ(vxtest::jsonText(b, "width"), "540px");
    EXPECT_EQ(vxtest::jsonText(b, "height"), "48px");
    EXPECT_EQ(vxtest::jsonText(b, "align"), "bottom");
    EXPECT_TRUE(b.contains("hidestyle"));
    EXPECT_EQ(vxtest::jsonText(b, "hidestyle"), "");
    EXPECT_FALSE(b.contains("galleryElement"));
    EXPECT_FALSE(b.contains("mapElement"));
    EXPECT_TRUE(actions_.isEmpty());
}

// The full-width style starts directly with the background, while the left-hand one puts
// "max-width: 100%;" in front of it.
TEST_F(ToolbarBox, PositionsGiveWidthAlignAndStylePrefix)
{
    cbl::Settings::aconfig.ShowToolbar = true;
    const QJsonObject full = box(1, cbl::toolbarFullWidth);
    EXPECT_EQ(vxtest::jsonText(full, "width"), "100%");
    EXPECT_EQ(vxtest::jsonText(full, "align"), "bottom");
    EXPECT_EQ(vxtest::jsonText(full, "style"),
              "background: rgba(0,0,0,0.0); opacity: 1.0; transition: opacity 0.75s;");
    const QJsonObject left = box(6, cbl::toolbarLeft);
    EXPECT_EQ(vxtest::jsonText(left, "align"), "leftbottom");
    EXPECT_EQ(vxtest::jsonText(left, "style"),
              "max-width: 100%;background: #0F4FA8; opacity: 1.0; transition: opacity 0.75s;");
    EXPECT_EQ(vxtest::jsonText(box(1, cbl::toolbarRight), "align"), "rightbottom");
}

TEST_F(ToolbarBox, Design0HiddenStaysVisibleAndTurnsAway)
{
    cbl::Settings::aconfig.ShowToolbar = false;
    const QJsonObject b = box(0);
    EXPECT_EQ(b.value("visible"), QJsonValue(true));
    // The fallback of -1 tells a missing "yoff" from a stored 0, which a plain toInt() would not.
    EXPECT_EQ(b.value("yoff").toInt(-1), 0);
    EXPECT_NE(vxtest::jsonText(b, "style").find("rotateX( 90deg )"), std::string::npos);
    EXPECT_EQ(vxtest::jsonText(b, "style").rfind("max-width: 100%;transform-origin", 0), 0u);

    // Design 3 is hidden in another way than design 0: "visible" is false and the box is moved to
    // -70, where the shown toolbar has 6.
    const QJsonObject hidden = box(3);
    EXPECT_EQ(hidden.value("visible"), QJsonValue(false));
    EXPECT_EQ(hidden.value("yoff").toInt(), -70);
}

TEST_F(ToolbarBox, Design3ShownAndDesign7Geometry)
{
    cbl::Settings::aconfig.ShowToolbar = true;
    const QJsonObject three = box(3);
    EXPECT_EQ(three.value("yoff").toInt(), 6);
    EXPECT_EQ(three.value("visible"), QJsonValue(true));
    EXPECT_EQ(three.value("buttonwidth").toInt(), 34);
    EXPECT_EQ(three.value("buttonheight").toInt(), 28);
    EXPECT_EQ(three.value("spacing").toInt(), 6);
    EXPECT_TRUE(three.contains("buttonstylehover"));
    EXPECT_TRUE(three.contains("buttonstyleactive"));

    // Design 7 keeps its own height and rounded style in each of these three positions. The rfind
    // from position 0 matches only at the start of the text, so it tests the prefix.
    for (auto position : {cbl::toolbarCentered, cbl::toolbarLeft, cbl::toolbarRight}) {
        const QJsonObject seven = box(7, position);
        EXPECT_EQ(vxtest::jsonText(seven, "height"), "44px");
        EXPECT_EQ(vxtest::jsonText(seven, "style").rfind("max-width: 99%;border-radius: 10px;", 0), 0u);
        EXPECT_EQ(vxtest::jsonText(seven, "buttonstyle"),
                  "border-radius: 10px; transition: width 100ms ease 0s, height 100ms ease 0s; background-color: rgba(0,0,0,0);");
        EXPECT_FALSE(seven.contains("buttonstylehover"));
        EXPECT_FALSE(seven.contains("buttonstyleactive"));
    }
}

TEST_F(ToolbarBox, EverythingOnInTheFixedOrderWithEveryIndexOnce)
{
    cbl::_ViewerSettings& s = cbl::Settings::aconfig;
    s.AddGallery = true;
    s.GalleryButtons = 1;
    s.AddMap = true;
    s.GmAPIKey = L"0123456789";
    s.AddOrientation = true;
    s.OrientationElement = 10;
    s.HotspotsButton = s.ShowArrowButtons = s.ShowZoomButtons = s.PlayButton = true;
    s.AddVrMode = s.GyroButton = s.AddGyro = s.AddAudioButton = s.ShowToolbarFullscreen = true;
    const QJsonObject b = box(4);
    EXPECT_EQ(ids(b), (std::vector<std::string>{
                          "navLeftButton", "hideTbButton", "gallerybutton", "mapbutton",
                          "compassbutton", "infobutton", "hotspotsButton", "type1", "type2",
                          "type3", "type4", "type5", "type6", "playbutton", "vrButton",
                          "gyrobutton", "audiobutton", "fullscreenButton", "navRightButton"}));
    // A multiset keeps duplicates, so a repeated index fails as surely as a gap, and a button
    // without an index shows up as -1. The 19 buttons must use 0 to 18 once each, though not in
    // array order.
    std::multiset<int> indices;
    for (const QJsonValue& v : b.value("button").toArray())
        indices.insert(v.toObject().value("index").toInt(-1));
    std::multiset<int> all;
    for (int i = 0; i <= 18; ++i)
        all.insert(i);
    EXPECT_EQ(indices, all);
    EXPECT_EQ(vxtest::jsonText(b.value("galleryElement").toObject(), "id"), "thumbnailGallery");
    EXPECT_EQ(vxtest::jsonText(b.value("mapElement").toObject(), "id"), "map");
    std::vector<std::string> actionIds;
    for (const QJsonValue& a : actions_)
        actionIds.push_back(vxtest::jsonText(a.toObject(), "id"));
    // The compass's actions come first, then the gyroscope's, the gallery's and the map's.
    ASSERT_GE(actionIds.size(), 6u);
    // Only the last six actions are compared, which leaves the number of compass actions before
    // them open. The size check above must stop the test first, because stepping back six from the
    // end of a shorter vector is undefined.
    const std::vector<std::string> tail(actionIds.end() - 6, actionIds.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"updateGyroButton", "toggleGallery", "hideGallery",
                                              "toggleMap", "hideMap", "resizeMap"}));
}

// GalleryButtons decides on the two navigation buttons: 1 adds them in the test above, while 0 and
// 2 leave just "gallerybutton" here. AddVrMode is on in both calls, yet no "vrButton" appears
// because vrPossible is false.
TEST_F(ToolbarBox, FlatDropsGyroscopeAndCompassAndOtherNavSettingsKeepOnlyTheGalleryButton)
{
    cbl::_ViewerSettings& s = cbl::Settings::aconfig;
    s.AddOrientation = true;
    s.OrientationElement = 11;
    s.GyroButton = s.AddGyro = true;
    s.AddVrMode = true;
    s.AddGallery = true;
    s.GalleryButtons = 0;
    EXPECT_EQ(ids(box(1, cbl::toolbarCentered, true, false)),
              (std::vector<std::string>{"hideTbButton", "gallerybutton", "infobutton"}));
    s.GalleryButtons = 2;
    // The second call isn't flat, so the gyroscope button comes back. The compass button stays
    // away with element 3, whereas element 10 gives one in the test above.
    s.OrientationElement = 3;
    EXPECT_EQ(ids(box(1, cbl::toolbarCentered, false, false)),
              (std::vector<std::string>{"hideTbButton", "gallerybutton", "infobutton",
                                        "gyrobutton"}));
}

// A five-character key yields an empty "mapElement" and no map actions, while the ten-character
// key used above yields a filled one. With AddMap off the key is absent altogether.
TEST_F(ToolbarBox, MapElementIsStoredEvenWhenTheKeyIsTooShort)
{
    cbl::Settings::aconfig.AddMap = true;
    cbl::Settings::aconfig.GmAPIKey = L"short";
    const QJsonObject b = box(0);
    ASSERT_TRUE(b.contains("mapElement"));
    EXPECT_TRUE(b.value("mapElement").toObject().isEmpty());
    EXPECT_TRUE(actions_.isEmpty());
}

} // namespace
