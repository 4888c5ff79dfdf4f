/*
 * Compares the toolbar design tables and the helpers around them with a second copy of the values
 * written out here, so a change to a table has to be made in both places. One loop takes the eight
 * designs through geometry, box styles and button styles; further tests cover index limits, the
 * skin texts for a button's cell, the flat and VR flags and the action object. The last test reads
 * the design list's pictures from the Qt resource and compares one pixel of each with the colour
 * that the box style leads to.
 */
#include "viewerexport/viewer_designs.h"
#include "viewerexport/viewer_settings.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cstdlib>

namespace {

// The toolbar design tables as the viewer's look needs them.
struct Geometry {
    const char *label, *width, *height;
    int buttonWidth, buttonHeight, spacing, yoffShown, yoffHidden;
};
// The row number is the design index, while the label counts from 1, so index 0 is Typ 1. The last
// two numbers are the offsets shown and hidden: Typ 2 moves between 2 and -52.
const Geometry kGeometry[8] = {
    {"Typ 1", "500px", "48px", 28, 28, 8, 0, 0},
    {"Typ 2", "500px", "48px", 28, 28, 8, 2, -52},
    {"Typ 3", "540px", "48px", 34, 28, 6, 10, -70},
    {"Typ 4", "540px", "48px", 34, 28, 6, 6, -70},
    {"Typ 5", "540px", "48px", 34, 34, 8, 10, -70},
    {"Typ 6", "540px", "48px", 34, 28, 6, 10, -70},
    {"Typ 7", "580px", "48px", 34, 34, 8, 10, -70},
    {"Typ 8", "500px", "44px", 28, 28, 8, 10, -70},
};

// Design 0 has one text per state, and the two differ only in the angle: at 0 degrees the bar
// faces the viewer, at 90 degrees it stands edge-on and cannot be seen.
const char* const kBoxShown0 = "transform-origin: 50% 100% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateX( 0deg ); background: rgba(0,0,0,0.5); transition: transform 500ms;";
const char* const kBoxHidden0 = "transform-origin: 50% 100% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateX( 90deg ); background: rgba(0,0,0,0.5); transition: transform 500ms;";
// Entry 0 is null because design 0 has the two texts above; the test branches on design 0 before
// it would read this entry.
const char* const kBoxStyles[8] = {nullptr,
    "background: rgba(0,0,0,0.0); opacity: 1.0; transition: opacity 0.75s;",
    "background: rgba(0,0,0,0.0); opacity: 1.0; transition: opacity 0.75s;",
    "border: #666 solid 1px; box-shadow: inset 0 2px 3px rgba(255,255,255,0.4), 2px 4px 8px 0px rgba(0,0,0,0.8); border-radius: 5px; background: linear-gradient(#a8a293,#b0aa9b); opacity: 1.0; transition: opacity 0.75s;",
    "background: rgba(0,0,0,0.0); opacity: 1.0; transition: opacity 0.75s;",
    "background: rgba(0,0,0,0.0); opacity: 1.0; transition: opacity 0.75s;",
    "background: #0F4FA8; opacity: 1.0; transition: opacity 0.75s;",
    "border-radius: 10px; border: white solid 1px; transition: width 2s, background 5s; box-shadow: 0px 0px 8px 6px rgba(255,255,255,0.5); background: linear-gradient(90deg, rgba(0,0,0,1.0) 0%, rgba(0,0,0,0.5) 66%, rgba(0,0,0,0.0) 100%); opacity: 1.0; transition: opacity 0.75s;"};

// The columns are style, hover and active. Null in the last row stands for a null pointer in the
// table under test, not for an empty text.
const char* const kButtonStyles[8][3] = {
    {"border-radius: 50%; background-color: rgba(255,255,255,0.0); transition: background-color 150ms,box-shadow 150ms;",
     "background-color: rgba(255,255,255,0.15);box-shadow: 0px 0px 9px 8px rgba(255,255,255,0.15);",
     "background-color: rgba(255,255,255,0.25);box-shadow: 0px 0px 9px 8px rgba(255,255,255,0.25);"},
    {"border-radius: 50%; background-color: rgba(255,255,255,0.0); transition: background-color 250ms,box-shadow 250ms;",
     "background-color: rgba(255,255,255,0.25);box-shadow: 0px 0px 9px 8px rgba(255,255,255,0.25);",
     "background-color: rgba(255,255,255,0.4);box-shadow: 0px 0px 9px 8px rgba(255,255,255,0.4);"},
    {"border: #666 solid 1px; box-shadow: inset 0 2px 3px rgba(255,255,255,0.4), 2px 4px 8px 0px rgba(0,0,0,0.8); border-radius: 5px; background: linear-gradient(#f4f0f2, #b0aa9b); transition: background 0.2s,box-shadow 0.2s;",
     "box-shadow: inset 0 2px 3px rgba(255,255,255,0.2), 1px 2px 6px 0px rgba(0,0,0,0.8); background: linear-gradient(#f4f0f2, #b0aa9b);",
     "box-shadow: inset 0 2px 3px rgba(0,0,0,0.2), 1px 1px 3px 0px rgba(0,0,0,0.8); background: linear-gradient(#b0aa9b,#b8b4a3);"},
    {"border: #666 solid 1px; box-shadow: inset 0 2px 3px rgba(255,255,255,0.4), 0px 2px 4px 0px rgba(0,0,0,0.4); border-radius: 5px; background: linear-gradient(#f4f0f2, #b0aa9b); transition: background 0.2s,box-shadow 0.2s;",
     "box-shadow: inset 0 2px 3px rgba(255,255,255,0.2), 0px 1px 3px 0px rgba(0,0,0,0.3); background: linear-gradient(#f4f0f2, #b0aa9b);",
     "box-shadow: inset 0 2px 3px rgba(0,0,0,0.2), 0px 0px 2px 0px rgba(0,0,0,0.2); background: linear-gradient(#b0aa9b,#b8b4a3);"},
    {"border-radius: 50%; border: white solid 2px; box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1); background-color: rgba(255,255,255,0.0); transition: background-color 100ms;",
     "background-color: rgba(255,255,255,0.33);box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1);",
     "background-color: rgba(255,255,255,0.66);box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1);"},
    {"border: rgba(70,70,70,0.6) solid 1px; box-shadow: inset 0 2px 3px rgba(255,255,255,0.4), 2px 4px 8px 0px rgba(0,0,0,0.8); border-radius: 5px; background: linear-gradient(top, #919693 0%, #828d93 20%, #6e757f 31%, #0c1f26 63%, #102129 100%); transition: background 0.2s,box-shadow 0.2s;",
     "box-shadow: inset 0 2px 3px rgba(255,255,255,0.2), 1px 2px 6px 0px rgba(0,0,0,0.8); background: linear-gradient(top, #b0b5b2 0%, #88919c 21%, #65787c 31%, #142933 63%, #102129 100%);",
     "box-shadow: inset 0 2px 3px rgba(0,0,0,0.2), 1px 1px 3px 0px rgba(0,0,0,0.8); background: linear-gradient(bottom, #575c65 0%, #575c65 21%, #404c4e 31%, #0e222b 63%, #102129 100%);"},
    {"transform: perspective( 400px ) rotateX( 0deg ); transform-origin: 50% 100% 0px; box-shadow: #05306B 2px 2px 1px 0px; background-color: #E1961B; transition: background-color 133ms, transform 133ms;",
     "transform: perspective( 400px ) rotateX( 0deg ); transform-origin: 50% 100% 0px; background-color: #FF9F00; box-shadow: #05306B 2px 2px 1px 0px;",
     "transform: perspective( 400px ) rotateX( 20deg ); transform-origin: 50% 100% 0px; background-color: #CB7F00; box-shadow: #05306B 1px 1px 1px 0px;"},
    {"border-radius: 10px; transition: width 100ms ease 0s, height 100ms ease 0s; background-color: rgba(0,0,0,0);",
     nullptr,
     nullptr},
};

TEST(ViewerDesigns, TablesHoldEveryDesignsValues)
{
    for (int d = 0; d < 8; ++d) {
        SCOPED_TRACE(d);
        const cbl::ToolbarGeometry& g = cbl::toolbarGeometry(d);
        // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare their
        // addresses.
        EXPECT_STREQ(g.dialogLabel, kGeometry[d].label);
        EXPECT_STREQ(g.width, kGeometry[d].width);
        EXPECT_STREQ(g.height, kGeometry[d].height);
        EXPECT_EQ(g.buttonWidth, kGeometry[d].buttonWidth);
        EXPECT_EQ(g.buttonHeight, kGeometry[d].buttonHeight);
        EXPECT_EQ(g.spacing, kGeometry[d].spacing);
        EXPECT_EQ(g.yoffShown, kGeometry[d].yoffShown);
        EXPECT_EQ(g.yoffHidden, kGeometry[d].yoffHidden);
        if (d == 0) {
            EXPECT_STREQ(cbl::toolbarBoxStyle(0, true), kBoxShown0);
            EXPECT_STREQ(cbl::toolbarBoxStyle(0, false), kBoxHidden0);
        } else {
            // Designs 1 to 7 have one text for both states, since they leave the view through
            // their offset and not through a different box style.
            EXPECT_STREQ(cbl::toolbarBoxStyle(d, true), kBoxStyles[d]);
            EXPECT_STREQ(cbl::toolbarBoxStyle(d, false), kBoxStyles[d]);
        }
        const cbl::ToolbarButtonStyles& s = cbl::toolbarButtonStyles(d);
        // Collected in the column order of kButtonStyles, so one index serves both sides.
        const char* got[3] = {s.style, s.hover, s.active};
        for (int k = 0; k < 3; ++k) {
            if (kButtonStyles[d][k]) {
                EXPECT_STREQ(got[k], kButtonStyles[d][k]) << k;
            } else {
                EXPECT_EQ(got[k], nullptr) << k;
            }
        }
    }
    // Design 0 alone keeps its offset when hidden: it turns away instead.
    for (int d = 1; d < 8; ++d)
        EXPECT_LT(cbl::toolbarGeometry(d).yoffHidden, 0);
    EXPECT_EQ(cbl::toolbarGeometry(0).yoffHidden, 0);
}

TEST(ViewerDesigns, OutOfRangeDesignsAreLimited)
{
    // An index outside 0 to 7 goes to the nearer end. The two table functions called below apply
    // the limit themselves: 12 yields the last row, labelled Typ 8, and -1 the same face as 0.
    EXPECT_EQ(cbl::limitedDesign(-3), 0);
    EXPECT_EQ(cbl::limitedDesign(9), 7);
    EXPECT_STREQ(cbl::toolbarGeometry(12).dialogLabel, "Typ 8");
    EXPECT_EQ(cbl::buttonFaces(-1, 0, 192).skin, cbl::buttonFaces(0, 0, 192).skin);
}

TEST(ViewerDesigns, FacesUseTheButtonsOwnCell)
{
    // 128 and 64 give the position of the button's cell in the skin picture and come back as the
    // first two numbers of copy().
    const cbl::ButtonFaces f = cbl::buttonFaces(7, 128, 64);
    EXPECT_EQ(f.skin, "shadow(3,0,0,rgba(0,0,0,1));copy(defaultSkin,128,64,64,64,0,0,28,28);");
    // The button's own cell is drawn last, on top of the larger piece behind it, so the end of the
    // text is what is compared. Hover places it at 10,10 and active at 11,11, one step further.
    EXPECT_TRUE(f.skinActive.endsWith("copy(defaultSkin,128,64,64,64,11,11,28,28);"));
    EXPECT_TRUE(f.skinHover.endsWith("copy(defaultSkin,128,64,64,64,10,10,28,28)"));
    // The piece behind the button still comes from cell 0,128, although the button's own cell is
    // 128,64.
    EXPECT_TRUE(f.skinActive.contains("copy(defaultSkin,0,128,64,64,0,0,48,48)"));
    // A design without an active face gives an empty string here, which matches the absent
    // skinactive key in the button's JSON.
    EXPECT_TRUE(cbl::buttonFaces(6, 128, 64).skinActive.isEmpty());
    EXPECT_EQ(cbl::buttonFaces(2, 64, 0).skin,
              "shadow(1,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,64,0,64,64,5,2,24,24,#444);");
}

TEST(ViewerDesigns, FlatAndVrFlags)
{
    cbl::_VXAQTVRRecord r{};
    cbl::ViewerProperties props;
    // Either flag alone makes the export flat, the one in props or the one in the record, so each
    // is tried while the other is 0.
    EXPECT_FALSE(cbl::isFlatExport(props, r));
    props.flatZoomOutput = 1;
    EXPECT_TRUE(cbl::isFlatExport(props, r));
    props.flatZoomOutput = 0;
    r.flatImage = 1;
    EXPECT_TRUE(cbl::isFlatExport(props, r));

    struct Case {
        double panMin, panMax, tiltMin, tiltMax;
        bool flat, vr;
    };
    // A pan span of 359.99 is enough and 359.98 is not. For tilt, -90 to 89.99 spans 179.99 and
    // passes, while -90 to 89.98 spans 179.98 and fails. The last row covers the full sphere and
    // is refused only because the export is flat.
    const Case cases[] = {
        {0, 359.99, -90, 89.99, false, true},
        {-180, 180, 90, -90, false, true}, // tilt span taken as absolute
        {0, 359.98, -90, 90, false, false},
        {0, 360, -90, 89.98, false, false},
        {0, 360, -90, 90, true, false},
    };
    for (const Case& c : cases) {
        r.panMin = c.panMin;
        r.panMax = c.panMax;
        r.tiltMin = c.tiltMin;
        r.tiltMax = c.tiltMax;
        EXPECT_EQ(cbl::isVrPossible(c.flat, r), c.vr) << c.panMax << " " << c.tiltMax;
    }
}

TEST(ViewerDesigns, ActionsAreIdAndFunction)
{
    const QJsonObject a = cbl::actionObject("hideMap", "function(){}");
    // QJsonObject returns its keys sorted, so func comes before id whatever the order of
    // insertion. Comparing the whole list also shows that there is no third key.
    EXPECT_EQ(a.keys(), (QStringList{"func", "id"}));
    EXPECT_EQ(a.value("id").toString(), "hideMap");
    EXPECT_EQ(a.value("func").toString(), "function(){}");
}

} // namespace

// Outside any namespace: the resource's initialiser is declared where this is.
static void loadDesignPictures() { Q_INIT_RESOURCE(vexora); }

namespace {

// The design list's pictures show each design's bar as the exported page draws it: the colour
// of the bar beside the first button, from the design's box style.
TEST(ViewerDesigns, ListPicturesShowThePagesBars)
{
    // Has to run before the first ':/' path is opened. Resources linked in from a static library
    // are not registered by themselves, and the pictures would then load as null images.
    loadDesignPictures();
    struct Case {
        int design;
        QColor bar;
        const char* what;
    };
    // Design 2 has a clear bar, so its colour is the bare panorama, (101,126,134). Half-clear
    // black over that halves each channel and gives (50,63,67) for design 0. Design 3 is the
    // middle of its gradient: (168,162,147) and (176,170,155) average to (172,166,151).
    const Case cases[] = {
        {0, QColor(50, 63, 67), "half-clear black over the panorama"},
        {2, QColor(101, 126, 134), "no bar: the panorama itself"},
        {3, QColor(172, 166, 151), "the grey gradient of #a8a293 to #b0aa9b"},
        {6, QColor(0x0F, 0x4F, 0xA8), "blue"},
        {7, QColor(0, 0, 0), "black at its left end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Typ " << c.design + 1 << ": " << c.what);
        // The file names count from 1 like the labels, so design 6 reads controls7_s.png.
        const QImage picture(QStringLiteral(":/toolbar/BMPS/tbdesigns/controls%1_s.png").arg(c.design + 1));
        // Fatal, because a null image has no pixel to read; a failure here also ends the test for
        // the remaining cases.
        ASSERT_FALSE(picture.isNull());
        // Four pixels from the left lies the bar beside the first button. Half the height meets
        // the middle of design 3's vertical gradient, and the small x meets the black end of
        // design 7's horizontal one.
        const QColor got = picture.pixelColor(4, picture.height() / 2);
        // The differences of the three channels are added up and may reach 24 together, for
        // example 8 in each, which leaves room for small deviations in the picture.
        EXPECT_LE(std::abs(got.red() - c.bar.red()) + std::abs(got.green() - c.bar.green()) +
                      std::abs(got.blue() - c.bar.blue()),
                  24)
            << got.name().toStdString();
    }
}

} // namespace
