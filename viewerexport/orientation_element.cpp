/*
 * Builds the compass or radar element of an exported viewer and appends it to the target array.
 * The kind from the settings decides between three writers, for an image compass, a painted dial
 * or a radar, and together with the design it sets the pixel sizes. The skins are drawing strings
 * for the viewer, many of them filled with asprintf. They name rotateCanvas and drawDial, so
 * addOrientationElement appends these actions along with the element. For a toolbar kind the
 * position from the settings is overwritten.
 */
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_designs.h"
#include "viewerexport/viewer_settings.h"

namespace cbl {

namespace {

// What branchOf picks; it selects the writer and the actions that go with it.
enum class OrientationBranch { imageCompass, paintedDial, radar };

// Kinds 10 and 11 stand in the toolbar.
constexpr int kToolbarCompass = 10;
constexpr int kToolbarRadar = 11;

// Half a turn about the centre: the origin is moved to the middle, turned and moved back. Without
// the two moves the picture would turn about the corner and leave the canvas.
const char* const kRotateCanvas =
    "function(c){  c.translate(c.canvas.width/2.0,c.canvas.height/2.0); c.rotate(Math.PI); c.translate(-c.canvas.width/2.0,-c.canvas.height/2.0); }";
// Half the width is the radius, so the circle fills a square canvas.
const char* const kDrawDial =
    "function(c){  c.beginPath(); c.arc(c.canvas.width/2.0,c.canvas.height/2.0,c.canvas.width/2.0,0,2*Math.PI); c.fill(); }";
// The pan angle is 180 less the heading: a heading of 30 pans to 150. Tilt and hfov stay as they
// are.
const char* const kTurnToNorth =
    "function(){ this.viewer.panTo(180-this.viewer.location().heading,this.viewer.getView().tilt,this.viewer.getView().hfov,1.5,0,'easeInOutSine',false); }";

// Image compass, filled with S, S, D, D, T, T / S, S / S six times.
const char* const kImageDial =
    "shadow(3,0,0,rgba(0,0,0,1));copy(defaultCompass,384,0,128,128,0,0,%d,%d);copy(defaultCompass,0,0,128,128,%d,%d,%d,%d);";
const char* const kImageFrame =
    "shadow(3,0,0,rgba(0,0,0,1));copy(defaultCompass,256,0,128,128,0,0,%d,%d);";
// The same part of the image is drawn turned in white, then unturned in red, then turned in white
// again.
const char* const kImageNeedle =
    "shadow(3,0,0,rgba(0,0,0,1)); copy(defaultCompass,128,0,128,128,0,0,%d,%d,#ffffff,rotateCanvas); copy(defaultCompass,128,0,128,128,0,0,%d,%d,#ff0000); shadow(3,0,0,rgba(0,0,0,1)); copy(defaultCompass,128,0,128,128,0,0,%d,%d,#ffffff,rotateCanvas);";

// Painted dial: format A with S, S; format N with S, 3S, S, 3S, S, 3S, S, 3S, S.
const char* const kDialA = "comp(0.4); copy(defaultCompass,0,0,1,1,0,0,%d,%d,#000000,drawDial);";
// Three times as wide as the dial and moved left by S, which keeps the middle in place: for 32 it
// runs from -32 to 64, about 16. asprintf turns %% into %.
const char* const kNeedleN =
    "dim(-%dpx,0px,300%%,100%%,%d,%d);shadow(3,0,0,rgba(0,0,0,1));copy(defaultCompass,128,0,128,128,0,0,%d, %d, #ffffff, rotateCanvas); copy(defaultCompass,128,0,128,128,0,0,%d,%d,#ff0000); shadow(3,0,0,rgba(0,0,0,1)); copy(defaultCompass,128,0,128,128,0,0,%d,%d,#ffffff,rotateCanvas);";
const char* const kDialDark = "comp(1); copy(defaultCompass,0,0,1,1,4,1,26,26,#444,drawDial);";
const char* const kDialBlack = "comp(0.4); copy(defaultCompass,0,0,1,1,4,1,26,26,#000,drawDial);";
// 32 pixels at 1, 1 leave a margin of 1 in the 34-pixel size of design 6.
const char* const kDialWide = "comp(0.4); copy(defaultCompass,0,0,1,1,1,1,32,32,#000000,drawDial);";
const char* const kDialGrey = "comp(0.4); copy(defaultCompass,0,0,1,1,0,0,%d,%d,#bbbbbb,drawDial);";
// The numbers are constant, yet the text has to go through asprintf to turn 300%% into 300%. 84 is
// 3 * 28.
const char* const kNeedleFixed =
    "dim(-34px,0px,300%%,100%%,84,28);shadow(3,0,0,rgba(0,0,0,1));copy(defaultCompass,128,0,128,128,0,0,84, 28, #ffffff, rotateCanvas); copy(defaultCompass,128,0,128,128,0,0,84,28,#ff0000); shadow(3,0,0,rgba(0,0,0,1)); copy(defaultCompass,128,0,128,128,0,0,84,28,#ffffff,rotateCanvas);";

struct Styles {
    const char* style;
    const char* hover;
    const char* active;
};

const Styles kDialStyles1 = {
    "border-radius: 50%; box-shadow: 0px 0px 3px 2px rgba(0,0,0,0.4) inset, 0px 0px 2px 1px rgba(0,0,0,0.3)",
    "border-radius: 50%; box-shadow: 0px 0px 3px 2px rgba(0,0,0,0.4) inset, 0px 0px 2px 1px rgba(0,0,0,0.3), 0px 0px 9px 8px rgba(255,255,255,0.25);",
    "border-radius: 50%; box-shadow: 0px 0px 2px 1px rgba(0,0,0,0.2) inset, 0px 0px 1px 1px rgba(0,0,0,0.2), 0px 0px 9px 8px rgba(255,255,255,0.4);"};
const Styles kRadarStylesCircular = {
    "border-radius: 50%; box-shadow: 0px 0px 5px 2px rgba(0,0,0,0.7) inset,0px 0px 2px 0px rgba(0,0,0,0.5);",
    "border-radius: 50%; box-shadow: 0px 0px 5px 2px rgba(0,0,0,0.7) inset,0px 0px 2px 0px rgba(0,0,0,0.5), 0px 0px 9px 8px rgba(255,255,255,0.25);",
    "border-radius: 50%; box-shadow: -1px -1px 5px 2px rgba(0,0,0,0.7) inset,0px 0px 2px 0px rgba(0,0,0,0.5), 0px 0px 9px 8px rgba(255,255,255,0.4);"};
// The circular set without its border-radius; the shadows are the same.
const Styles kRadarStylesSquare = {
    "box-shadow: 0px 0px 5px 2px rgba(0,0,0,0.7) inset,0px 0px 2px 0px rgba(0,0,0,0.5);",
    "box-shadow: 0px 0px 5px 2px rgba(0,0,0,0.7) inset,0px 0px 2px 0px rgba(0,0,0,0.5), 0px 0px 9px 8px rgba(255,255,255,0.25);",
    "box-shadow: -1px -1px 5px 2px rgba(0,0,0,0.7) inset,0px 0px 2px 0px rgba(0,0,0,0.5), 0px 0px 9px 8px rgba(255,255,255,0.4);"};

// Radar dot: P with O, O, D, D; P1 with the same four twice.
const char* const kDotP = "shadow(2,0,0,rgba(0,0,0,0.7));copy(defaultSkin,64,448,64,64,%d,%d,%d,%d);";
// Draws the dot twice, the second time with a smaller shadow, hence eight numbers.
const char* const kDotP1 =
    "shadow(6,0,0,rgb(0,0,0));copy(defaultSkin,64,448,64,64,%d,%d,%d,%d); shadow(4,0,0,rgb(0,0,0));copy(defaultSkin,64,448,64,64,%d,%d,%d,%d);";
const char* const kDotDark =
    "shadow(2,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,64,448,64,64,14,11,6,6,#444);";
// 14 is also the offset metrics gives for size 34, the toolbar size of designs 4 and 6.
const char* const kDotBright =
    "shadow(2,0,0,rgba(0,0,0,0.7));copy(defaultSkin,64,448,64,64,14,14,6,6);";
const char* const kDotLight =
    "shadow(2,0,-1,rgba(255,255,255,0.3));copy(defaultSkin,64,448,64,64,14,11,6,6,#fff);";

// Sets line width, fill and stroke for the radar. The gradients are created on first use and kept
// on the object, so later calls reuse them.
const char* const kRadarDefault =
    "function(c){ c.lineWidth = 1; if (!this.fillStyle){ var w = c.canvas.width/2; this.fillStyle=c.createRadialGradient(w,w,0,w,w,w); this.fillStyle.addColorStop(0,'rgba(255,255,255,0.5)');this.fillStyle.addColorStop(1,'rgba(255,255,255,0.1)');} c.fillStyle = this.fillStyle; if (!this.strokeStyle){ var w = c.canvas.width/2; this.strokeStyle=c.createRadialGradient(w,w,0,w,w,w); this.strokeStyle.addColorStop(0,'#aaa');this.strokeStyle.addColorStop(1,'rgba(160,160,160,0.7)');} c.strokeStyle = this.strokeStyle;  }";
// Plain white with a fully transparent outline, so no gradient is needed.
const char* const kRadarWhite =
    "function(c){ c.lineWidth = 1; if (!this.fillStyle){ var w = c.canvas.width/2; this.fillStyle='#ffffff'; } c.fillStyle = this.fillStyle; if (!this.strokeStyle){ var w = c.canvas.width/2; this.strokeStyle='rgba(255,255,255,0)'; } c.strokeStyle = this.strokeStyle;  }";
const char* const kRadarDark =
    "function(c){ c.lineWidth = 1; if (!this.fillStyle){ var w = c.canvas.height/2; this.fillStyle=c.createRadialGradient(w,w,0,w,w,w); this.fillStyle.addColorStop(0,'rgba(64,64,64,0.8)');this.fillStyle.addColorStop(1,'rgba(64,64,64,0.4)');} c.fillStyle = this.fillStyle; if (!this.strokeStyle){ var w = c.canvas.height/2; this.strokeStyle='rgb(48,48,48)' } c.strokeStyle = this.strokeStyle;  }";
const char* const kRadarBright =
    "function(c){ c.lineWidth = 1; if (!this.fillStyle){ var w = c.canvas.width/2; this.fillStyle=c.createRadialGradient(w,w,0,w,w,w); this.fillStyle.addColorStop(0,'#ffffff');this.fillStyle.addColorStop(1,'rgba(255,255,255,0.6)');} c.fillStyle = this.fillStyle; if (!this.strokeStyle){ var w = c.canvas.width/2; this.strokeStyle=c.createRadialGradient(w,w,0,w,w,w); this.strokeStyle.addColorStop(0,'#aaa');this.strokeStyle.addColorStop(1,'rgba(160,160,160,0.7)');} c.strokeStyle = this.strokeStyle;  }";
const char* const kRadarLight =
    "function(c){ c.lineWidth = 1; if (!this.fillStyle){ var w = c.canvas.width/2; this.fillStyle=c.createRadialGradient(w,w,0,w,w,w); this.fillStyle.addColorStop(0,'rgba(255,255,255,0.8)');this.fillStyle.addColorStop(1,'rgba(255,255,255,0.4)');} c.fillStyle = this.fillStyle; if (!this.strokeStyle){ var w = c.canvas.width/2; this.strokeStyle='#fff';} c.strokeStyle = this.strokeStyle;  }";
const char* const kRadarSeven =
    "function(c){ c.lineWidth = 1; if (!this.fillStyle){ var w = c.canvas.width/2; this.fillStyle=c.createRadialGradient(w,w,0,w,w,w); this.fillStyle.addColorStop(0,'rgba(255,255,255,0.8)');this.fillStyle.addColorStop(1,'rgba(255,255,255,0.3)');} c.fillStyle = this.fillStyle; if (!this.strokeStyle){ var w = c.canvas.width/2; this.strokeStyle=c.createRadialGradient(w,w,0,w,w,w); this.strokeStyle.addColorStop(0,'#aaa');this.strokeStyle.addColorStop(1,'rgba(160,160,160,0.8)');} c.strokeStyle = this.strokeStyle;  }";

// Pixel sizes of the element and its parts.
struct Metrics {
    int s;
    int d; // one sixth
    int t; // two thirds
    int o; // the radar dot's offset
};

// Kind 0 gives 60, 10, 40 and 25. A part of 40 placed at 10 leaves 10 on the other side, and a dot
// of 10 placed at 25 has its middle at 30. Integer division rounds down, so 32 gives 5, 21 and 13.
Metrics metrics(int kind, int design)
{
    // Kinds 0 to 2, 4 to 6 and 7 to 9 run through the same three sizes; 3 is the small painted
    // dial.
    static const int kSizes[10] = {60, 96, 48, 32, 60, 96, 48, 60, 96, 48};
    // Stays for kinds outside 0 to 11, which branchOf treats as an image compass.
    int s = 72;
    if (kind >= 0 && kind < 10)
        s = kSizes[kind];
    else if (kind == kToolbarCompass || kind == kToolbarRadar)
        s = design == 4 || design == 6 ? 34 : 28;
    // 28 / 6 would be 4, so the small toolbar size gets 6 instead. Size 34 gives 5, 22 and 14.
    return {s, s == 28 ? 6 : s / 6, 2 * s / 3, 5 * s / 12};
}

OrientationBranch branchOf(int kind)
{
    switch (kind) {
    case 7:
    case 8:
    case 9:
    case kToolbarRadar:
        return OrientationBranch::radar;
    case 3:
    case kToolbarCompass:
        return OrientationBranch::paintedDial;
    default:
        return OrientationBranch::imageCompass;
    }
}

void insertText(QJsonObject& e, const char* key, const QString& value)
{
    e.insert(QLatin1String(key), value);
}

void insertStyles(QJsonObject& e, const Styles& s)
{
    insertText(e, "style", QLatin1String(s.style));
    insertText(e, "stylehover", QLatin1String(s.hover));
    insertText(e, "styleactive", QLatin1String(s.active));
}

QString needleN(int s)
{
    // Nine numbers: the shift, then width and height four times.
    return QString::asprintf(kNeedleN, s, 3 * s, s, 3 * s, s, 3 * s, s, 3 * s, s);
}

void writeImageCompass(QJsonObject& e, int kind, const Metrics& m)
{
    insertText(e, "type", QStringLiteral("compass"));
    // Kinds 4 to 6 have the sizes of 0 to 2 and differ from them in this flag alone.
    e.insert(QStringLiteral("rotatedial"), kind >= 4 && kind <= 6);
    insertText(e, "skindial", QString::asprintf(kImageDial, m.s, m.s, m.d, m.d, m.t, m.t));
    insertText(e, "skinframe", QString::asprintf(kImageFrame, m.s, m.s));
    insertText(e, "skinneedle",
               QString::asprintf(kImageNeedle, m.s, m.s, m.s, m.s, m.s, m.s));
}

void writePaintedDial(QJsonObject& e, bool inToolbar, int design, const Metrics& m)
{
    insertText(e, "type", QStringLiteral("compass"));
    e.insert(QStringLiteral("rotatedial"), false);
    // The element then keeps its type without any skin; the caller still appends it and the
    // actions.
    if (design < 0 || design >= kToolbarDesigns)
        return;
    // The general look comes first; in the toolbar the cases below replace what differs, and
    // designs 0, 1 and 4 keep both parts.
    QString dial = QString::asprintf(kDialA, m.s, m.s);
    QString needle = needleN(m.s);
    if (inToolbar) {
        switch (design) {
        case 2:
        case 3:
            dial = QLatin1String(kDialDark);
            needle = QString::asprintf(kNeedleFixed);
            break;
        case 5:
            dial = QLatin1String(kDialBlack);
            needle = QString::asprintf(kNeedleFixed);
            break;
        case 6:
            dial = QLatin1String(kDialWide);
            break;
        case 7:
            dial = QString::asprintf(kDialGrey, m.s, m.s);
            break;
        default:
            break;
        }
    }
    insertText(e, "skindial", dial);
    insertText(e, "skinneedle", needle);
    // Applies in and outside the toolbar; the other designs write no styles.
    if (design == 1) {
        insertStyles(e, kDialStyles1);
    } else if (design == 4) {
        // Design 4 takes the styles of its toolbar buttons, so a change there shows here too.
        const ToolbarButtonStyles& ring = toolbarButtonStyles(4);
        insertStyles(e, {ring.style, ring.hover, ring.active});
    }
}

void writeRadar(QJsonObject& e, bool inToolbar, int design, const Metrics& m)
{
    insertText(e, "type", QStringLiteral("radar"));
    e.insert(QStringLiteral("radius"), 0.99);
    // For size 60 the dot is 10 wide at 25, 25, which centres it in the square.
    const QString dotP = QString::asprintf(kDotP, m.o, m.o, m.d, m.d);
    QString dot = dotP;
    const char* context = kRadarDefault;
    // Designs 2 to 6 differ from the default in the toolbar alone; 1 and 7 do so outside it as
    // well.
    switch (design) {
    case 1:
        dot = QString::asprintf(kDotP1, m.o, m.o, m.d, m.d, m.o, m.o, m.d, m.d);
        context = kRadarWhite;
        insertText(e, "skinneedle", QStringLiteral("shadow(3,0,0,rgba(0,0,0,1));"));
        insertStyles(e, inToolbar ? kRadarStylesSquare : kRadarStylesCircular);
        break;
    case 2:
    case 3:
        if (inToolbar) {
            dot = QLatin1String(kDotDark);
            context = kRadarDark;
        }
        break;
    case 4:
    case 6:
        if (inToolbar) {
            dot = QLatin1String(kDotBright);
            context = kRadarBright;
        }
        break;
    case 5:
        if (inToolbar) {
            dot = QLatin1String(kDotLight);
            context = kRadarLight;
        }
        break;
    case 7:
        context = kRadarSeven;
        break;
    case 0:
        break;
    default:
        // Type and radius stay in the element, without dot and context.
        return; // no look outside the designs
    }
    insertText(e, "skinframe", dot);
    insertText(e, "radarcontext", QLatin1String(context));
}

} // namespace

// design comes from the caller, while kind and position are read from Settings::aconfig. The
// element is appended for unknown kinds and designs too.
void JsonParameters::addOrientationElement(QJsonArray& target, QJsonArray& actions, int design)
{
    const _ViewerSettings& settings = Settings::aconfig;
    const int kind = settings.OrientationElement;
    const bool inToolbar = kind == kToolbarCompass || kind == kToolbarRadar;
    const Metrics m = metrics(kind, design);

    QJsonObject e;
    e.insert(QStringLiteral("xoff"), 8);
    switch (settings.OrientationElementPosition) {
    case 0:
        insertText(e, "align", QStringLiteral("lefttop"));
        e.insert(QStringLiteral("yoff"), 8);
        break;
    case 1:
        insertText(e, "align", QStringLiteral("left"));
        e.insert(QStringLiteral("yoff"), -24);
        break;
    case 2:
        insertText(e, "align", QStringLiteral("right"));
        e.insert(QStringLiteral("yoff"), -24);
        break;
    default:
        break; // the viewer's defaults
    }
    // insert() replaces a member of the same name, so this has to follow the position: position 0
    // with kind 10 first writes "lefttop" and 8, and ends with "left" and 0.
    if (inToolbar) {
        insertText(e, "id", QStringLiteral("compassbutton"));
        insertText(e, "align", QStringLiteral("left"));
        e.insert(QStringLiteral("xoff"), 8);
        e.insert(QStringLiteral("yoff"), 0);
        e.insert(QStringLiteral("index"), 2);
        e.insert(QStringLiteral("priority"), 2);
    } else {
        insertText(e, "id", QStringLiteral("compass"));
        e.insert(QStringLiteral("width"), m.s);
        e.insert(QStringLiteral("height"), m.s);
    }

    switch (branchOf(kind)) {
    case OrientationBranch::radar:
        writeRadar(e, inToolbar, design, m);
        break;
    case OrientationBranch::paintedDial:
        writePaintedDial(e, inToolbar, design, m);
        // The needle strings name rotateCanvas and the dial strings drawDial, so both actions have
        // to be in the export; the radar uses neither.
        actions.append(actionObject(QStringLiteral("rotateCanvas"), QLatin1String(kRotateCanvas)));
        actions.append(actionObject(QStringLiteral("drawDial"), QLatin1String(kDrawDial)));
        break;
    case OrientationBranch::imageCompass:
        writeImageCompass(e, kind, m);
        actions.append(actionObject(QStringLiteral("rotateCanvas"), QLatin1String(kRotateCanvas)));
        break;
    }
    if (settings.PositionNorth)
        insertText(e, "onclick", QLatin1String(kTurnToNorth));
    // Stores a copy, so later changes to e would be lost.
    target.append(e);
}

} // namespace cbl
