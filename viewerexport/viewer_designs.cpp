/*
 * Holds the look of the toolbar designs as tables and small text builders, along with a few
 * helpers for the export. Lookups by design number go through limitedDesign first, so an odd
 * number gives the nearest design and not a read outside a table. Skin texts are put together from
 * copyCell and glowFace into a ButtonFaces, where an empty string stands for a face the design
 * lacks, and writeFaces then leaves that key out. The remaining functions classify a panorama by
 * its record and properties and wrap a script as an action.
 */
#include "viewerexport/viewer_designs.h"

#include "viewerexport/viewer_settings.h"

#include <algorithm>
#include <cmath>

namespace cbl {

namespace {

// The row index is the design number, one less than the number in the row's name: design 0 is "Typ
// 1". The closing -52 and -70 equal the targets of kHideSlide52 and kHideSlide70, so a change to
// one side needs the other changed too.
const ToolbarGeometry kGeometry[kToolbarDesigns] = {
    {"Typ 1", "500px", "48px", 28, 28, 8, 0, 0},
    {"Typ 2", "500px", "48px", 28, 28, 8, 2, -52},
    {"Typ 3", "540px", "48px", 34, 28, 6, 10, -70},
    {"Typ 4", "540px", "48px", 34, 28, 6, 6, -70},
    {"Typ 5", "540px", "48px", 34, 34, 8, 10, -70},
    {"Typ 6", "540px", "48px", 34, 28, 6, 10, -70},
    {"Typ 7", "580px", "48px", 34, 34, 8, 10, -70},
    {"Typ 8", "500px", "44px", 28, 28, 8, 10, -70},
};

// These two styles are the end states of design 0's show and hide scripts, which carry the same
// transform, background and transition in their own text. They have to stay alike, or the toolbar
// would look different after its first turn.
const char* const kBoxTurnedUp =
    "transform-origin: 50% 100% 0px; transform: translate(0px,0px) translateZ(10000px) "
    "perspective( 800px ) rotateX( 0deg ); background: rgba(0,0,0,0.5); transition: transform "
    "500ms;";
const char* const kBoxTurnedAway =
    "transform-origin: 50% 100% 0px; transform: translate(0px,0px) translateZ(10000px) "
    "perspective( 800px ) rotateX( 90deg ); background: rgba(0,0,0,0.5); transition: transform "
    "500ms;";
const char* const kBoxClear =
    "background: rgba(0,0,0,0.0); opacity: 1.0; transition: opacity 0.75s;";
// The texts for designs 1 to 7 end in an opacity transition of 0.75s, the same time as the slide
// tweens, so the toolbar's fade and movement end together.
const char* const kBoxStyles[kToolbarDesigns] = {
    nullptr, // design 0 depends on the start state
    kBoxClear,
    kBoxClear,
    "border: #666 solid 1px; box-shadow: inset 0 2px 3px rgba(255,255,255,0.4), 2px 4px 8px 0px "
    "rgba(0,0,0,0.8); border-radius: 5px; background: linear-gradient(#a8a293,#b0aa9b); opacity: "
    "1.0; transition: opacity 0.75s;",
    kBoxClear,
    kBoxClear,
    "background: #0F4FA8; opacity: 1.0; transition: opacity 0.75s;",
    "border-radius: 10px; border: white solid 1px; transition: width 2s, background 5s; "
    "box-shadow: 0px 0px 8px 6px rgba(255,255,255,0.5); background: linear-gradient(90deg, "
    "rgba(0,0,0,1.0) 0%, rgba(0,0,0,0.5) 66%, rgba(0,0,0,0.0) 100%); opacity: 1.0; transition: "
    "opacity 0.75s;",
};

// Indexed by design like the other tables. The last row has null for its second and third text, so
// code reading a row has to allow for that; design 7 shows its states through the glow faces
// instead.
const ToolbarButtonStyles kButtonStyles[kToolbarDesigns] = {
    {"border-radius: 50%; background-color: rgba(255,255,255,0.0); transition: background-color "
     "150ms,box-shadow 150ms;",
     "background-color: rgba(255,255,255,0.15);box-shadow: 0px 0px 9px 8px "
     "rgba(255,255,255,0.15);",
     "background-color: rgba(255,255,255,0.25);box-shadow: 0px 0px 9px 8px "
     "rgba(255,255,255,0.25);"},
    {"border-radius: 50%; background-color: rgba(255,255,255,0.0); transition: background-color "
     "250ms,box-shadow 250ms;",
     "background-color: rgba(255,255,255,0.25);box-shadow: 0px 0px 9px 8px "
     "rgba(255,255,255,0.25);",
     "background-color: rgba(255,255,255,0.4);box-shadow: 0px 0px 9px 8px "
     "rgba(255,255,255,0.4);"},
    {"border: #666 solid 1px; box-shadow: inset 0 2px 3px rgba(255,255,255,0.4), 2px 4px 8px 0px "
     "rgba(0,0,0,0.8); border-radius: 5px; background: linear-gradient(#f4f0f2, #b0aa9b); "
     "transition: background 0.2s,box-shadow 0.2s;",
     "box-shadow: inset 0 2px 3px rgba(255,255,255,0.2), 1px 2px 6px 0px rgba(0,0,0,0.8); "
     "background: linear-gradient(#f4f0f2, #b0aa9b);",
     "box-shadow: inset 0 2px 3px rgba(0,0,0,0.2), 1px 1px 3px 0px rgba(0,0,0,0.8); background: "
     "linear-gradient(#b0aa9b,#b8b4a3);"},
    {"border: #666 solid 1px; box-shadow: inset 0 2px 3px rgba(255,255,255,0.4), 0px 2px 4px 0px "
     "rgba(0,0,0,0.4); border-radius: 5px; background: linear-gradient(#f4f0f2, #b0aa9b); "
     "transition: background 0.2s,box-shadow 0.2s;",
     "box-shadow: inset 0 2px 3px rgba(255,255,255,0.2), 0px 1px 3px 0px rgba(0,0,0,0.3); "
     "background: linear-gradient(#f4f0f2, #b0aa9b);",
     "box-shadow: inset 0 2px 3px rgba(0,0,0,0.2), 0px 0px 2px 0px rgba(0,0,0,0.2); background: "
     "linear-gradient(#b0aa9b,#b8b4a3);"},
    {"border-radius: 50%; border: white solid 2px; box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), "
     "inset 0px 0px 1px 1px rgba(0,0,0,1); background-color: rgba(255,255,255,0.0); transition: "
     "background-color 100ms;",
     "background-color: rgba(255,255,255,0.33);box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset "
     "0px 0px 1px 1px rgba(0,0,0,1);",
     "background-color: rgba(255,255,255,0.66);box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset "
     "0px 0px 1px 1px rgba(0,0,0,1);"},
    {"border: rgba(70,70,70,0.6) solid 1px; box-shadow: inset 0 2px 3px rgba(255,255,255,0.4), "
     "2px 4px 8px 0px rgba(0,0,0,0.8); border-radius: 5px; background: linear-gradient(top, "
     "#919693 0%, #828d93 20%, #6e757f 31%, #0c1f26 63%, #102129 100%); transition: background "
     "0.2s,box-shadow 0.2s;",
     "box-shadow: inset 0 2px 3px rgba(255,255,255,0.2), 1px 2px 6px 0px rgba(0,0,0,0.8); "
     "background: linear-gradient(top, #b0b5b2 0%, #88919c 21%, #65787c 31%, #142933 63%, "
     "#102129 100%);",
     "box-shadow: inset 0 2px 3px rgba(0,0,0,0.2), 1px 1px 3px 0px rgba(0,0,0,0.8); background: "
     "linear-gradient(bottom, #575c65 0%, #575c65 21%, #404c4e 31%, #0e222b 63%, #102129 "
     "100%);"},
    {"transform: perspective( 400px ) rotateX( 0deg ); transform-origin: 50% 100% 0px; "
     "box-shadow: #05306B 2px 2px 1px 0px; background-color: #E1961B; transition: "
     "background-color 133ms, transform 133ms;",
     "transform: perspective( 400px ) rotateX( 0deg ); transform-origin: 50% 100% 0px; "
     "background-color: #FF9F00; box-shadow: #05306B 2px 2px 1px 0px;",
     "transform: perspective( 400px ) rotateX( 20deg ); transform-origin: 50% 100% 0px; "
     "background-color: #CB7F00; box-shadow: #05306B 1px 1px 1px 0px;"},
    {"border-radius: 10px; transition: width 100ms ease 0s, height 100ms ease 0s; "
     "background-color: rgba(0,0,0,0);",
     nullptr, nullptr},
};

const QString kBlackShadow = QStringLiteral("shadow(3,0,0,rgba(0,0,0,1));");
const QString kBlackShadowOffset = QStringLiteral("shadow(3,2,2,rgba(0,0,0,1));");
const QString kWhiteShadowUp = QStringLiteral("shadow(1,0,-1,rgba(255,255,255,0.3));");

} // namespace

// Returns one copy command without a final ";", which the caller adds where it needs one. For
// example copyCell(0, 192, 5, 2, 24, "#444") gives "copy(defaultSkin,0,192,64,64,5,2,24,24,#444)";
// with a null tint the last part and its comma are left out.
QString copyCell(int cellX, int cellY, int x, int y, int side, const char* tint)
{
    // The marker %5 occurs twice and one arg call fills both, so the drawn cell is square.
    QString s = QStringLiteral("copy(defaultSkin,%1,%2,64,64,%3,%4,%5,%5")
                    .arg(cellX).arg(cellY).arg(x).arg(y).arg(side);
    if (tint) {
        s += QLatin1Char(',');
        s += QLatin1String(tint);
    }
    return s + QLatin1Char(')');
}

// Draws the glow first and the icon over it. The given opacity applies to the glow alone, because
// comp(1.0) resets it before the shadow and the cell. The area of 48 is a 28 pixel button plus 10
// on each side, so an "at" of 10 cancels the -10 origin.
QString glowFace(const char* opacity, int cellX, int cellY, int at, int side)
{
    return QStringLiteral("dim(-10px,-10px,48px,48px,48,48);comp(") + QLatin1String(opacity) +
           QStringLiteral(");copy(defaultSkin,0,128,64,64,0,0,48,48);comp(1.0);") + kBlackShadow +
           copyCell(cellX, cellY, at, at, side);
}

// Sets no hover face, so writeFaces writes no "skinhover" for it. Neither text has a final ";",
// unlike the normal and active faces from buttonFaces.
ButtonFaces ringFaces(int cellX, int cellY)
{
    ButtonFaces f;
    f.skin = kBlackShadow + QStringLiteral("comp(1);") + copyCell(cellX, cellY, 2, 2, 24);
    f.skinActive = kBlackShadow + copyCell(cellX, cellY, 2, 2, 24);
    return f;
}

// With eight designs -3 becomes 0 and 12 becomes 7.
int limitedDesign(int design)
{
    return std::clamp(design, 0, kToolbarDesigns - 1);
}

// The reference points into a static table, so it stays valid and the caller owns nothing.
const ToolbarGeometry& toolbarGeometry(int design)
{
    return kGeometry[limitedDesign(design)];
}

const char* toolbarBoxStyle(int design, bool shownAtStart)
{
    design = limitedDesign(design);
    // Design 0 has to be answered before the table lookup, as its entry there is null.
    if (design == 0)
        return shownAtStart ? kBoxTurnedUp : kBoxTurnedAway;
    return kBoxStyles[design];
}

const ToolbarButtonStyles& toolbarButtonStyles(int design)
{
    return kButtonStyles[limitedDesign(design)];
}

// Starts from three empty faces and fills in those the design has, so design 0 comes back with a
// normal face only. Designs 2 and 3 share their texts and differ in the styles of kButtonStyles.
ButtonFaces buttonFaces(int design, int x, int y)
{
    const QString semi = QStringLiteral(";");
    ButtonFaces f;
    switch (limitedDesign(design)) {
    case 0:
        f.skin = kBlackShadow + copyCell(x, y, 0, 0, 28) + semi;
        break;
    case 1:
        f.skin = kBlackShadowOffset + copyCell(x, y, 0, 0, 28) + semi + kBlackShadow +
                 copyCell(x, y, 0, 0, 28) + semi;
        // The pressed icon moves by one pixel, from 0,0 to 1,1, and loses the offset shadow;
        // designs 2, 3 and 5 move theirs from 5,2 to 6,3 in the same way.
        f.skinActive = kBlackShadow + copyCell(x, y, 1, 1, 28) + semi;
        break;
    case 2:
    case 3:
        f.skin = kWhiteShadowUp + copyCell(x, y, 5, 2, 24, "#444") + semi;
        f.skinActive = kWhiteShadowUp + copyCell(x, y, 6, 3, 24, "#333") + semi;
        break;
    case 4:
        f.skin = kBlackShadow + copyCell(x, y, 5, 5, 24) + semi + kBlackShadow +
                 copyCell(x, y, 5, 5, 24) + semi;
        f.skinActive = kBlackShadow + copyCell(x, y, 5, 5, 24) + semi;
        break;
    case 5:
        f.skin = kWhiteShadowUp + copyCell(x, y, 5, 2, 24) + semi;
        f.skinActive = kWhiteShadowUp + copyCell(x, y, 6, 3, 24) + semi;
        break;
    case 6:
        f.skin = copyCell(x, y, 5, 5, 24) + semi;
        break;
    case 7:
        f.skin = kBlackShadow + copyCell(x, y, 0, 0, 28) + semi;
        f.skinActive = glowFace("0.9", x, y, 11) + semi;
        f.skinHover = glowFace("0.5", x, y, 10);
        break;
    default:
        break;
    }
    return f;
}

// A skipped face does not remove a key already in the element, so an object that is reused keeps
// its older value.
void writeFaces(QJsonObject& element, const ButtonFaces& faces)
{
    if (!faces.skin.isEmpty())
        element.insert(QStringLiteral("skin"), faces.skin);
    if (!faces.skinActive.isEmpty())
        element.insert(QStringLiteral("skinactive"), faces.skinActive);
    if (!faces.skinHover.isEmpty())
        element.insert(QStringLiteral("skinhover"), faces.skinHover);
}

// Either mark is enough: the output setting or the flag on the picture itself.
bool isFlatExport(const ViewerProperties& props, const _VXAQTVRRecord& record)
{
    return props.flatZoomOutput != 0 || record.flatImage != 0;
}

// Asks for a full sphere, with 0.01 degrees of slack for rounding. Pan from -180 to 180 and tilt
// from -90 to 90 give 360 and 180 and pass; tilt from -60 to 60 gives 120 and fails. Tilt limits
// may come in either order because of fabs, while swapped pan limits give a negative span and
// fail.
bool isVrPossible(bool flat, const _VXAQTVRRecord& record)
{
    return !flat && record.panMax - record.panMin >= 359.99 &&
           std::fabs(record.tiltMax - record.tiltMin) >= 179.99;
}

// The script text is stored as given, and escaping is left to the JSON writer.
QJsonObject actionObject(const QString& name, const QString& func)
{
    QJsonObject action;
    action.insert(QStringLiteral("id"), name);
    action.insert(QStringLiteral("func"), func);
    return action;
}

} // namespace cbl
