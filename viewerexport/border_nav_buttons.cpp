/*
 * Builds the buttons at the left and right border that step to the previous and next gallery
 * entry, and appends them to the button array. navButton() first writes values that do not depend
 * on the design, then writeLook() adds skins and styles, and last come the changes for design 0
 * and for a hidden toolbar. That order matters, because a later insert replaces the value stored
 * under the same key. The toolbar setting comes from Settings::aconfig and is read once for both
 * buttons.
 */
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_designs.h"
#include "viewerexport/viewer_settings.h"

namespace cbl {

namespace {

// Holds what differs between the two buttons; size, offsets and the choice of look are the same
// for both and live in navButton().
struct NavButton {
    const char* id;
    const char* align;
    const char* onclick;
    int cellX; // the symbol's cell, row 384 of the skin
    const char* shownStyle;  // design 0, turned towards the viewer
    const char* hiddenStyle; // design 0, turned edge-on (one trailing blank)
};

// The turning axis mirrors that of kNext about the middle: -30% and 130% both lie 80% from 50%.
// The click does nothing when the viewer has no gallery.
const NavButton kPrevious = {
    "galleryBtnPrev", "left",
    "function(){ var g = this.viewer.gallery(); if (!!g){ g.set(g.previous());}}", 192,
    "transform-origin: -30% 50% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateY( 0deg ); transition: transform 500ms;",
    "transform-origin: -30% 50% 0px; transform: translate(0px,0px) translateZ(10000px) perspective(800px) rotateY(90deg); transition: transform 500ms; "};
const NavButton kNext = {
    "galleryBtnNext", "right",
    "function(){ var g = this.viewer.gallery(); if (!!g){ g.set(g.next());}}", 128,
    "transform-origin: 130% 50% 0px; transform: translate(0px,0px) translateZ(10000px) perspective( 800px ) rotateY( 0deg ); transition: transform 500ms;",
    "transform-origin: 130% 50% 0px; transform: translate(0px,0px) translateZ(10000px) perspective(800px) rotateY(90deg); transition: transform 500ms; "};
constexpr int kCellY = 384;

// Buttons are exported with visible false, and this oninit shows them only when the gallery has
// more than one entry. A gallery with a single entry has nothing to step to.
const char* const kShowIfTour =
    "function(){ var g = this.viewer.gallery(); if ((!!g)&&g.length>1){this.setVisible(true);}}";
// Same test as kShowIfTour; only the blanks inside the if block differ.
const char* const kShowIfTourTurned =
    "function(){ var g = this.viewer.gallery(); if ((!!g)&&g.length>1){ this.setVisible(true); } }";
const char* const kStayHidden = "function(){ this.setVisible(false); }";
const char* const kFadeStyle = "transition: opacity 0.75s;";

struct NavStyles {
    const char* style;
    const char* hover;
    const char* active;
};

// Used by design 1. The hover and active styles set the opacity to 1.0 themselves, and the
// background goes from 0.0 through 0.25 to 0.4.
const NavStyles kShadowStyles = {
    "border-radius: 50%; background-color: rgba(255,255,255,0.0); transition: background-color 250ms,box-shadow 250ms,opacity 0.75s;",
    "background-color: rgba(255,255,255,0.25);box-shadow: 0px 0px 9px 8px rgba(255,255,255,0.25); opacity: 1.0; transition: opacity 0.75s;",
    "background-color: rgba(255,255,255,0.4);box-shadow: 0px 0px 9px 8px rgba(255,255,255,0.4); opacity: 1.0; transition: opacity 0.75s;"};
const NavStyles kRingStyles = {
    " border-radius: 50%; border: white solid 2px; box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1); background-color: rgba(255,255,255,0.0); transition: background-color 100ms,opacity 0.75s;",
    " background-color: rgba(255,255,255,0.33);box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1); opacity: 1.0; transition: opacity 0.75s;",
    " background-color: rgba(255,255,255,0.66);box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), inset 0px 0px 1px 1px rgba(0,0,0,1); opacity: 1.0; transition: opacity 0.75s;"};

void writeStyles(QJsonObject& b, const NavStyles& s)
{
    b.insert(QStringLiteral("style"), QLatin1String(s.style));
    b.insert(QStringLiteral("stylehover"), QLatin1String(s.hover));
    b.insert(QStringLiteral("styleactive"), QLatin1String(s.active));
}

// Skins and styles of the design; the caller has checked the range.
void writeLook(QJsonObject& b, const NavButton& n, int design)
{
    switch (design) {
    case 0:
    case 7: {
        // Design 7's faces with the pressed symbol where the hover has it.
        ButtonFaces faces = buttonFaces(7, n.cellX, kCellY);
        // Has to come before writeFaces(), since a later change to the local faces would not reach
        // b.
        faces.skinActive = glowFace("0.9", n.cellX, kCellY, 10) + QLatin1Char(';');
        writeFaces(b, faces);
        if (design == 7)
            b.insert(QStringLiteral("style"), QLatin1String(kFadeStyle));
        break;
    }
    case 1:
        writeFaces(b, buttonFaces(1, n.cellX, kCellY));
        writeStyles(b, kShadowStyles);
        break;
    case 4:
        writeFaces(b, ringFaces(n.cellX, kCellY));
        writeStyles(b, kRingStyles);
        break;
    // Takes any number not listed above, so it relies on the range check in navButton(). Unlike
    // design 7, these keep the pressed face just as buttonFaces() returns it.
    default: // 2, 3, 5, 6
        writeFaces(b, buttonFaces(7, n.cellX, kCellY));
        b.insert(QStringLiteral("style"), QLatin1String(kFadeStyle));
        break;
    }
}

// Later steps build on the defaults set here. For design 1 with the toolbar hidden, xoff is -40
// and oninit ends as kStayHidden; with it shown, they are 8 and kShowIfTour.
QJsonObject navButton(const NavButton& n, int design, bool toolbarShown)
{
    QJsonObject b;
    b.insert(QStringLiteral("id"), QLatin1String(n.id));
    b.insert(QStringLiteral("align"), QLatin1String(n.align));
    // With a width of 28, an offset of -40 puts the button 12 beyond the border.
    b.insert(QStringLiteral("xoff"), toolbarShown ? 8 : -40);
    b.insert(QStringLiteral("yoff"), -24);
    b.insert(QStringLiteral("width"), 28);
    b.insert(QStringLiteral("height"), 28);
    b.insert(QStringLiteral("visible"), false);
    b.insert(QStringLiteral("onclick"), QLatin1String(n.onclick));
    b.insert(QStringLiteral("oninit"), QLatin1String(kShowIfTour));
    // A design outside the range returns with the nine basic keys and neither skin nor style, and
    // writeLook() is never called with it.
    if (design < 0 || design >= kToolbarDesigns)
        return b;
    writeLook(b, n, design);
    if (design == 0) {
        // Hidden only by turning edge-on, so it stays at the border.
        b.insert(QStringLiteral("xoff"), 8);
        // Replaces the default oninit. With the toolbar hidden, design 0 thus ends with xoff 8
        // instead of -40, kStayHidden, and the style turned by 90 degrees.
        b.insert(QStringLiteral("oninit"),
                 QLatin1String(toolbarShown ? kShowIfTourTurned : kStayHidden));
        b.insert(QStringLiteral("style"),
                 QLatin1String(toolbarShown ? n.shownStyle : n.hiddenStyle));
    } else if (!toolbarShown) {
        b.insert(QStringLiteral("oninit"), QLatin1String(kStayHidden));
    }
    return b;
}

} // namespace

// Appends previous before next and leaves existing entries in place. The ids are the ones the VR
// handlers use to hide these buttons and bring them back.
void JsonParameters::addBorderNavButtons(QJsonArray& buttons, int design)
{
    const bool shown = Settings::aconfig.ShowToolbar;
    buttons.append(navButton(kPrevious, design, shown));
    buttons.append(navButton(kNext, design, shown));
}

} // namespace cbl
