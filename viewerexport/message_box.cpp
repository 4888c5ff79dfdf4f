/*
 * Builds the viewer's message box as a JSON object: the caller's HTML wrapped for one of the
 * toolbar designs, with a CSS style put together from a common part and the design's own values.
 * createMessageBox writes the complete element, while messageBoxStyle returns a style by itself.
 * Both get the string from boxStyle and both check the design first, because boxStyle indexes the
 * table unchecked.
 */
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_designs.h"

namespace cbl {

namespace {

struct MessageBoxLook {
    // Goes in right behind "color:" and before a semicolon, so it holds the bare CSS colour.
    const char* colour;
    const char* weight;
    // Further declarations, appended last, so they can override the common ones.
    const char* tail;
    const char* wrapper; // opens the box; the author's HTML follows, "</div>" closes it
};

const char* const kPlainWrapper = "<div style='padding: 16px;'>";

// Indexed by design. The class names count from 1, so design 5 uses vexoViewerText6; a name has to
// agree between the div and its style rules.
const MessageBoxLook kLooks[kToolbarDesigns] = {
    {"#ffffff", "100",
     " box-shadow: 4px 4px 1px 0px rgba(0,0,0,0.33);background: rgba(0,0,0,0.66); "
     "transform-origin : 0% 0% 0px; transform: translate(0px, 0px) translateZ(10000px);",
     "<div style='padding: 16px;' class='vexoViewerText1'><style>div.vexoViewerText1 a, "
     "a:visited {color: #FDB815;} div.vexoViewerText1 a:hover, a:active {color: "
     "#EFF517;}</style>"},
    {"#000", "400",
     " border-radius: 3px; border: rgba(0,0,0,0.66) solid 1px; box-shadow: 2px 2px 3px 0px "
     "rgba(0,0,0,0.66);background: rgba(255,255,255,0.75);",
     kPlainWrapper},
    {"#444", "100",
     " border: #666 solid 1px; box-shadow: inset 0 2px 3px rgba(255,255,255,0.4), 2px 4px 8px "
     "0px rgba(0,0,0,0.8); border-radius: 5px; background: linear-gradient(#f4f0f2, #b0aa9b);",
     kPlainWrapper},
    {"#444", "100",
     " border: #666 solid 1px; box-shadow: inset 0 2px 3px rgba(255,255,255,0.4), 2px 4px 8px "
     "0px rgba(0,0,0,0.8); border-radius: 5px; background: linear-gradient(#c0baab,#f4f0f2);",
     kPlainWrapper},
    {"#000", "100",
     " border-radius: 3px; border: white solid 2px; box-shadow: 0px 0px 1px 1px rgba(0,0,0,1), "
     "inset 0px 0px 1px 1px rgba(0,0,0,1); background-color: rgba(255,255,255,0.6);",
     kPlainWrapper},
    {"#fff", "100",
     " border: rgba(70,70,70,0.6) solid 1px; box-shadow: inset 0 2px 3px rgba(255,255,255,0.4), "
     "2px 4px 8px 0px rgba(0,0,0,0.8); border-radius: 5px; background: linear-gradient( #575c65 "
     "0%,#575c65 21%,#404c4e 31%,#0e222b 63%,#102129 100%);",
     "<div style='padding: 16px;' class='vexoViewerText6'><style>div.vexoViewerText6 a, "
     "a:visited {color: #FFF;} div.vexoViewerText6 a:hover, a:active {color: #FFF;}</style>"},
    {"#000", "100", " box-shadow: #05306B 2px 2px 1px 0px; background-color: #0F4FA8;",
     "<div style='padding: 16px;' class='vexoViewerText7'><style>div.vexoViewerText7 a, "
     "a:visited {color: #FDB815;} div.vexoViewerText7 a:hover, a:active {color: "
     "#EFF517;}</style>"},
    {"#ffffff", "100",
     " border-radius: 10px; border: white solid 1px; box-shadow: 0px 0px 8px 6px "
     "rgba(255,255,255,0.5);background: rgba(0,0,0,0.66);",
     "<div style='padding: 16px;' class='vexoViewerText8'><style>div.vexoViewerText8 a, "
     "a:visited {color: #FDB815;} div.vexoViewerText8 a:hover, a:active {color: "
     "#EFF517;}</style>"},
};

// Design 0's box style ends with a transform the shown box must not keep.
const char* const kDesign0Transform =
    " transform-origin : 0% 0% 0px; transform: translate(0px, 0px) translateZ(10000px);";

bool validDesign(int design)
{
    return design >= 0 && design < kToolbarDesigns;
}

// Design 1 gives "color:#000" and "font-weight: 400", followed by its border, shadow and
// background.
QString boxStyle(int design)
{
    const MessageBoxLook& look = kLooks[design];
    return QStringLiteral("min-width: 25%; text-shadow: none; line-height: 100%; color:") +
           QLatin1String(look.colour) +
           QStringLiteral("; font-family: Arial,Helvetica,Sans-Serif; font-size: 15px; "
                          "font-weight: ") +
           QLatin1String(look.weight) + QStringLiteral("; text-align:left;") +
           QLatin1String(look.tail);
}

} // namespace

void JsonParameters::createMessageBox(QJsonObject& box, int design, QString text, QString id)
{
    // The id is set for unknown designs too; those get an empty text and no style, but the same
    // placement and click handler.
    box.insert(QStringLiteral("id"), id);
    if (validDesign(design)) {
        // The author's text is HTML by design; QJsonDocument escapes it for the file.
        box.insert(QStringLiteral("text"),
                   QLatin1String(kLooks[design].wrapper) + text + QStringLiteral("</div>"));
        box.insert(QStringLiteral("style"), boxStyle(design));
    } else {
        box.insert(QStringLiteral("text"), QString());
    }
    box.insert(QStringLiteral("align"), QStringLiteral("center"));
    box.insert(QStringLiteral("xoff"), 0);
    box.insert(QStringLiteral("yoff"), -30);
    box.insert(QStringLiteral("maxwidth"), QStringLiteral("66%"));
    box.insert(QStringLiteral("captureMouse"), true);
    box.insert(QStringLiteral("checkHover"), true);
    // The box closes through the hideMessage action, which is not added here.
    box.insert(QStringLiteral("onclick"),
               QStringLiteral("function(){ this.viewer.action('hideMessage'); } "));
}

QString JsonParameters::messageBoxStyle(int design)
{
    // An unknown design yields an empty string instead of a style.
    if (!validDesign(design))
        return QString();
    QString style = boxStyle(design);
    // The cut goes by the length of kDesign0Transform, not by its text. It has to equal the end of
    // design 0's tail, leading space included, or the cut lands inside another declaration.
    if (design == 0)
        style.chop(int(qstrlen(kDesign0Transform)));
    return style;
}

} // namespace cbl
