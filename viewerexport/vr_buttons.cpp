/*
 * Appends two initially hidden buttons, left and right, whose click handler takes the viewer out
 * of VR mode. Both start from one shared base object, and the toolbar design then decides which
 * styles and faces are laid over it.
 */
#include "viewerexport/json_parameters.h"
#include "viewerexport/viewer_designs.h"

namespace cbl {

namespace {

// The exit symbol's cell in the viewer's skin.
constexpr int kExitCellX = 192;
constexpr int kExitCellY = 256;

QJsonObject exitButton(const char* id, const char* align, int xoff)
{
    QJsonObject b;
    b.insert(QStringLiteral("id"), QLatin1String(id));
    b.insert(QStringLiteral("align"), QLatin1String(align));
    b.insert(QStringLiteral("xoff"), xoff);
    b.insert(QStringLiteral("yoff"), 8);
    b.insert(QStringLiteral("width"), 28);
    b.insert(QStringLiteral("height"), 28);
    b.insert(QStringLiteral("visible"), false);
    // JSON has no function type, so the handler is stored as source text in a string.
    b.insert(QStringLiteral("onclick"),
             QStringLiteral("function(){ this.viewer.exitVRMode();  } "));
    b.insert(QStringLiteral("style"), QStringLiteral("opacity: 0.6;"));
    b.insert(QStringLiteral("stylehover"), QStringLiteral("opacity: 0.8;"));
    return b;
}

// Design 4's ring: its toolbar button styles, each after one blank.
void writeRing(QJsonObject& b)
{
    const ToolbarButtonStyles& ring = toolbarButtonStyles(4);
    const QString blank = QStringLiteral(" ");
    // Inserting an existing key replaces its value, so the ring's styles supersede the base
    // opacities 0.6 and 0.8.
    b.insert(QStringLiteral("style"), blank + QLatin1String(ring.style));
    b.insert(QStringLiteral("stylehover"), blank + QLatin1String(ring.hover));
    b.insert(QStringLiteral("styleactive"), blank + QLatin1String(ring.active));
    ButtonFaces faces = ringFaces(kExitCellX, kExitCellY);
    // Replaces just the hover face from ringFaces, so it must precede writeFaces.
    faces.skinHover = glowFace("0.5", kExitCellX, kExitCellY, 12, 24);
    writeFaces(b, faces);
}

} // namespace

void JsonParameters::addVrButtons(QJsonArray& buttons, int design)
{
    QJsonObject left = exitButton("leftStereoButton", "leftbottom", 8);
    QJsonObject right = exitButton("rightStereoButton", "bottom", 22);
    if (design == 4) {
        writeRing(left);
        writeRing(right);
    } else if (design >= 0 && design < kToolbarDesigns) {
        // The faces are those of design 7 whichever design is set; an out-of-range one such as -1
        // keeps the plain base buttons.
        const ButtonFaces faces = buttonFaces(7, kExitCellX, kExitCellY);
        writeFaces(left, faces);
        writeFaces(right, faces);
    }
    // The array stores copies, so later changes to left or right would not reach it.
    buttons.append(left);
    buttons.append(right);
}

} // namespace cbl
