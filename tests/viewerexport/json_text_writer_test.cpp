/*
 * Checks the text form in which JsonParameters writes the viewer's parameters, and the location
 * data it puts into a node. The writer tests pass an object through jsonToTextStream() and compare
 * the whole text, since line breaks, tabs and number formats are part of the result. The location
 * tests install recordLocation() as the program's callback, call addLocation(), and read from the
 * global gLocation what was asked for.
 */
#include "viewerexport/export_applet.h"
#include "viewerexport/json_parameters.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include <clocale>

namespace {

using cbl::JsonParameters;

// Members are inserted out of order on purpose: QJsonObject keeps its keys sorted, so the expected
// text starts with "audio" and ends with "version" regardless.
QJsonObject parameterLikeObject()
{
    QJsonObject node;
    node.insert("view", QJsonObject{{"tilt", 0.1}});
    node.insert("image", QJsonObject{{"w", 5.5}, {"tiles", QJsonArray{1, 2}}});
    node.insert("camera", QJsonObject{{"pan", 359.99}, {"hfov", 90}});
    QJsonObject o;
    o.insert("version", "4.1");
    o.insert("node", node);
    o.insert("logo", 1e-7);
    o.insert("include", QJsonArray{"c.js"});
    o.insert("data", 0.1);
    o.insert("control", 5.5);
    o.insert("audio", QJsonObject{{"src", "a.mp3"}});
    return o;
}

// Writes all members in the order of keys(), which is alphabetical. The list is separate from the
// object because the writer follows the list, as NodeLastAndKeysInTheGivenOrder shows.
QString written(QJsonObject object)
{
    QString text;
    QTextStream out(&text);
    QStringList keys = object.keys();
    JsonParameters::jsonToTextStream(out, keys, object, false);
    out.flush();
    return text;
}

// The node's members are written one by one, each of their lines led by a tab. "image" is the
// exception: it stays on one line, without spaces. The number 1e-7 appears as 1e-07, and no comma
// follows the last member.
const char* const kExpectedParameterText =
    "\"audio\": {\n"
    "        \"src\": \"a.mp3\"\n"
    "    },\n"
    "\"control\": 5.5,\n"
    "\"data\": 0.1,\n"
    "\"include\": [\n"
    "        \"c.js\"\n"
    "    ],\n"
    "\"logo\": 1e-07,\n"
    "\"node\": {\n"
    "\t\"camera\": {\n"
    "\t        \"hfov\": 90,\n"
    "\t        \"pan\": 359.99\n"
    "\t    },\n"
    "\t\"image\":{\"tiles\":[1,2],\"w\":5.5},\n"
    "\t\"view\": {\n"
    "\t        \"tilt\": 0.1\n"
    "\t    }\n"
    "},\n"
    "\"version\": \"4.1\"\n";

TEST(JsonTextWriter, WritesTheViewersTextForm)
{
    EXPECT_EQ(written(parameterLikeObject()).toStdString(), kExpectedParameterText);
}

TEST(JsonTextWriter, NumbersDoNotFollowTheLocale)
{
    // Copied, since the pointer from setlocale() may not outlive the next call. With a German
    // decimal comma, 5.5 would become 5,5 and the text would no longer be valid JSON.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    const QString text = written(parameterLikeObject());
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(text.toStdString(), kExpectedParameterText);
}

TEST(JsonTextWriter, NodeLastAndKeysInTheGivenOrder)
{
    QJsonObject o{{"b", 1}, {"node", QJsonObject{{"x", "y"}}}, {"a", true}};
    QString text;
    QTextStream out(&text);
    // Neither alphabetical nor the order of the initializer, so only the list can explain the
    // output. As the last key, the node gets no comma behind its brace.
    QStringList keys{"b", "a", "node"};
    JsonParameters::jsonToTextStream(out, keys, o, false);
    out.flush();
    EXPECT_EQ(text.toStdString(), "\"b\": 1,\n\"a\": true,\n\"node\": {\n\t\"x\": \"y\"\n}\n");
}

TEST(JsonTextWriter, StringsAreEscapedByTheJsonWriter)
{
    QJsonObject o{{"t", QString("a\"b\\c\td")}};
    EXPECT_EQ(written(o).toStdString(), "\"t\": \"a\\\"b\\\\c\\td\"\n");
}

// The program's location callback, recorded.
struct LocationCall {
    int calls = 0;
    void* panorama = nullptr;
    bool position = false;
    bool heading = false;
};
// The callback has no parameter for test state, so its results go through globals, which SetUp
// resets before each test.
LocationCall gLocation;
bool gLocationFills = true;

void recordLocation(void* panorama, QJsonObject* location, bool position, bool heading)
{
    ++gLocation.calls;
    gLocation.panorama = panorama;
    gLocation.position = position;
    gLocation.heading = heading;
    if (gLocationFills)
        location->insert("lat", 47.5);
}

// parcd is a global pointer aimed at this fixture's record, so it has to be put back before the
// record is destroyed. The record's context points to the record itself, an address the tests can
// recognize when the callback receives it.
class AddLocation : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = cbl::Settings::aconfig;
        savedRecord_ = cbl::parcd;
        record_ = {};
        record_.context = &record_;
        cbl::parcd = &record_;
        gLocation = {};
        gLocationFills = true;
    }
    void TearDown() override
    {
        cbl::Settings::aconfig = saved_;
        cbl::parcd = savedRecord_;
    }
    cbl::_ViewerSettings saved_;
    cbl::_VXAQTVRRecord* savedRecord_ = nullptr;
    cbl::_VXAQTVRRecord record_;
};

// The position is wanted exactly when AddMap is set. The heading is wanted for AddOrientation, or
// for MapRadar together with AddMap, but never for a flat image: the radar alone gives neither,
// and with everything set a flat image still gets only the position.
TEST_F(AddLocation, AsksForPositionAndHeadingAsTheSettingsWant)
{
    struct Case {
        bool addMap, addOrientation, mapRadar, flat;
        bool position, heading;
    };
    const Case cases[] = {
        {false, false, false, false, false, false},
        {true, false, false, false, true, false},
        {true, false, true, false, true, true},
        {false, false, true, false, false, false},
        {false, true, false, false, false, true},
        {false, true, false, true, false, false},
        {true, true, true, true, true, false},
        {true, false, true, true, true, false},
    };
    record_.getJsonLocationData = recordLocation;
    for (const Case& c : cases) {
        cbl::Settings::aconfig.AddMap = c.addMap;
        cbl::Settings::aconfig.AddOrientation = c.addOrientation;
        cbl::Settings::aconfig.MapRadar = c.mapRadar;
        gLocation = {};
        QJsonObject node;
        const QJsonObject location = JsonParameters::addLocation(node, c.flat);
        // The callback runs once in every case, even when neither value is wanted.
        EXPECT_EQ(gLocation.calls, 1);
        EXPECT_EQ(gLocation.panorama, &record_);
        EXPECT_EQ(gLocation.position, c.position) << c.addMap << c.addOrientation << c.mapRadar;
        EXPECT_EQ(gLocation.heading, c.heading) << c.addMap << c.addOrientation << c.mapRadar
                                                << c.flat;
        EXPECT_EQ(node.value("location").toObject(), location);
        EXPECT_EQ(location.value("lat").toDouble(), 47.5);
    }
}

TEST_F(AddLocation, WithoutDataTheNodeGetsAnEmptyLocation)
{
    QJsonObject node;
    EXPECT_TRUE(JsonParameters::addLocation(node, false).isEmpty());
    // Tested apart from the value, because a missing key would also read as an empty object.
    ASSERT_TRUE(node.contains("location"));
    EXPECT_TRUE(node.value("location").toObject().isEmpty());

    record_.getJsonLocationData = recordLocation;
    // Second way to have no data: the callback is there and is called, but adds nothing.
    gLocationFills = false;
    QJsonObject node2;
    JsonParameters::addLocation(node2, false);
    EXPECT_EQ(gLocation.calls, 1);
    ASSERT_TRUE(node2.value("location").isObject());
    EXPECT_TRUE(node2.value("location").toObject().isEmpty());
}

} // namespace
