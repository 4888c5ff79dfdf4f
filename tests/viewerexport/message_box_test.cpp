/*
 * Compares the message box object that JsonParameters builds for a viewer design with literal
 * texts. kExpected holds the parts that change with the design, expectedStyle() joins one row to
 * the shared CSS, and box() calls the code under test. The tests cover designs 0 to 7, the values
 * -1 and 8 just outside them, and the JSON text written from the object.
 */
#include "viewerexport/json_parameters.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace {

using cbl::JsonParameters;

struct ExpectedBox {
    const char* colour;
    const char* weight;
    const char* tail;
    const char* wrapper;
};

// The index is the design number, while the class names count from one: row 0 has vexoViewerText1
// and row 7 has vexoViewerText8. Rows 1 to 4 have a plain div without class or link colours.
const ExpectedBox kExpected[8] = {
    {"#ffffff", "100",
     " box-shadow: 4px 4px 1px 0px rgba(0,0,0,0.33);background: rgba(0,0,0,0.66); transform-origin : 0% 0% 0px; transform: translate(0px, 0px) translateZ(10000px);",
     "<div style='padding: 16px;' class='vexoViewerText1'><style>div.vexoViewerText1 a, a:visited {color: #FDB815;} div.vexoViewerText1 a:hover, a:active {color: #EFF517;}</style>"},
    {"#000", "400",
     " border-radius: 3px; border: rgba(0,0,0,0.66) solid 1px; box-shadow: 2px 2px 3px 0px rgba(0,0,0,0.66);background: rgba(255,255,255,0.75);",
     "<div style='padding: 16px;'>"},
    {"#444", "100",
     " border: #666 solid 1px; box-shadow: inset 0 2px 3px rgba(255,255,255,0.4), 2px 4px 8px 0px rgba(0,0,0,0.8); border-radius: 5px; background: linear-gradient(#f4f0f2, #b0aa9b);",
     "<div style='padding: 16px;'>"},
    {"#444", "100",
     " border: #666 solid 1px; box-shadow: inset 0 2px 3px rgba(255,255,255,0.4), 2px 4px 8px 0px rgba(0,0,0,0.8); border-radius: 5px; background: linear-gradient(#c0baab,#f4f0f2);",
     "<div style='padding: 16px;'>"},
    {"#000", "100",
     " border-radius: 3px; border: white solid 2px; box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1); background-color: rgba(255,255,255,0.6);",
     "<div style='padding: 16px;'>"},
    {"#fff", "100",
     " border: rgba(70,70,70,0.6) solid 1px; box-shadow: inset 0 2px 3px rgba(255,255,255,0.4), 2px 4px 8px 0px rgba(0,0,0,0.8); border-radius: 5px; background: linear-gradient( #575c65 0%,#575c65 21%,#404c4e 31%,#0e222b 63%,#102129 100%);",
     "<div style='padding: 16px;' class='vexoViewerText6'><style>div.vexoViewerText6 a, a:visited {color: #FFF;} div.vexoViewerText6 a:hover, a:active {color: #FFF;}</style>"},
    {"#000", "100",
     " box-shadow: #05306B 2px 2px 1px 0px; background-color: #0F4FA8;",
     "<div style='padding: 16px;' class='vexoViewerText7'><style>div.vexoViewerText7 a, a:visited {color: #FDB815;} div.vexoViewerText7 a:hover, a:active {color: #EFF517;}</style>"},
    {"#ffffff", "100",
     " border-radius: 10px; border: white solid 1px; box-shadow: 0px 0px 8px 6px rgba(255,255,255,0.5);background: rgba(0,0,0,0.66);",
     "<div style='padding: 16px;' class='vexoViewerText8'><style>div.vexoViewerText8 a, a:visited {color: #FDB815;} div.vexoViewerText8 a:hover, a:active {color: #EFF517;}</style>"},
};

// d indexes the table unchecked, so it must be 0 to 7. Each tail starts with a blank, which
// becomes the gap after "text-align:left;".
std::string expectedStyle(int d)
{
    return std::string("min-width: 25%; text-shadow: none; line-height: 100%; color:") +
           kExpected[d].colour +
           "; font-family: Arial,Helvetica,Sans-Serif; font-size: 15px; font-weight: " +
           kExpected[d].weight + "; text-align:left;" + kExpected[d].tail;
}

QJsonObject box(int design, const QString& text = "Hallo")
{
    QJsonObject b;
    JsonParameters::createMessageBox(b, design, text, "infobox");
    return b;
}

TEST(MessageBox, EveryDesignWrapsTheTextAndCarriesItsStyle)
{
    for (int d = 0; d < 8; ++d) {
        const QJsonObject b = box(d);
        EXPECT_EQ(b.value("text").toString().toStdString(),
                  std::string(kExpected[d].wrapper) + "Hallo</div>")
            << d;
        EXPECT_EQ(b.value("style").toString().toStdString(), expectedStyle(d)) << d;
    }
    EXPECT_EQ(box(3).value("text").toString(), "<div style='padding: 16px;'>Hallo</div>");
    // rfind() with position 0 can match only at the start, so a result of 0 means that the style
    // begins with this text.
    EXPECT_EQ(expectedStyle(0).rfind(
                  "min-width: 25%; text-shadow: none; line-height: 100%; color:#ffffff; "
                  "font-family: Arial,Helvetica,Sans-Serif;", 0),
              0u);
}

TEST(MessageBox, TheFixedKeysAreTheSameInEveryDesign)
{
    for (int d : {0, 3, 7, 8, -1}) {
        const QJsonObject b = box(d);
        EXPECT_EQ(b.value("id").toString(), "infobox");
        EXPECT_EQ(b.value("align").toString(), "center");
        // A missing key would read as 0, so the default 99 keeps it from passing. For yoff the
        // built-in default 0 already differs from -30.
        EXPECT_EQ(b.value("xoff").toInt(99), 0);
        EXPECT_EQ(b.value("yoff").toInt(), -30);
        EXPECT_EQ(b.value("maxwidth").toString(), "66%");
        EXPECT_TRUE(b.value("captureMouse").toBool());
        EXPECT_TRUE(b.value("checkHover").toBool());
        const QString click = b.value("onclick").toString();
        EXPECT_EQ(click, "function(){ this.viewer.action('hideMessage'); } ");
        EXPECT_EQ(click.size(), 49);
        // Eight fixed keys are read above. "text" is the ninth and is present for 8 and -1 as
        // well; "style" is the tenth, for designs 0 to 7 only.
        EXPECT_EQ(b.keys().size(), d >= 0 && d < 8 ? 10 : 9) << d;
    }
}

TEST(MessageBox, OutsideTheDesignsTheBoxIsEmptyAndUnstyled)
{
    for (int d : {8, -1}) {
        const QJsonObject b = box(d);
        EXPECT_EQ(b.value("text").toString(), QString(""));
        // toString() also gives an empty text for a missing key, so isString() proves that the key
        // is there.
        EXPECT_TRUE(b.value("text").isString());
        EXPECT_FALSE(b.contains("style"));
        EXPECT_TRUE(JsonParameters::messageBoxStyle(d).isEmpty());
    }
}

TEST(MessageBox, DarkDesignsDifferOnlyInClassAndStyle)
{
    QJsonObject b0 = box(0), b7 = box(7);
    // replace() changes the class name at all three places in the wrapper, the attribute and two
    // selectors, so the texts must match once the number is gone.
    EXPECT_EQ(b0.value("text").toString().replace("vexoViewerText1", "X"),
              b7.value("text").toString().replace("vexoViewerText8", "X"));
    b0.remove("text");
    b7.remove("text");
    b0.remove("style");
    b7.remove("style");
    EXPECT_EQ(b0, b7);
}

TEST(MessageBox, TheAuthorsHtmlStaysHtmlAndTheFileEscapesIt)
{
    const QString html = "<b>\"Bridge\"</b>\n<a href='x'>more</a>";
    const QJsonObject b = box(2, html);
    // The text stays raw in the object. toJson() escapes it, with a backslash before each double
    // quote and \n for the newline; the tags and single quotes pass unchanged.
    EXPECT_TRUE(b.value("text").toString().contains(html));
    const QByteArray file = QJsonDocument(b).toJson(QJsonDocument::Compact);
    EXPECT_TRUE(file.contains("<b>\\\"Bridge\\\"</b>\\n<a href='x'>"));
}

TEST(MessageBox, TheGlobalStyleDropsDesign0sTransform)
{
    // Here the style stops after the background, whereas box(0) goes on with transform-origin and
    // transform. Designs 1 to 7 give the same text both ways, hence the loop from 1.
    EXPECT_EQ(JsonParameters::messageBoxStyle(0).toStdString(),
              "min-width: 25%; text-shadow: none; line-height: 100%; color:#ffffff; font-family: "
              "Arial,Helvetica,Sans-Serif; font-size: 15px; font-weight: 100; text-align:left; "
              "box-shadow: 4px 4px 1px 0px rgba(0,0,0,0.33);background: rgba(0,0,0,0.66);");
    for (int d = 1; d < 8; ++d)
        EXPECT_EQ(JsonParameters::messageBoxStyle(d).toStdString(), expectedStyle(d)) << d;
}

} // namespace
