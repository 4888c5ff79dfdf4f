#pragma once
// What every viewer element builder shares: the toolbar designs (setting TBDesign, 0..7), the
// export flags flat and VR possible, and the form of a named action.
#include "common/viewer_export_record.h"

#include <QJsonObject>
#include <QString>

namespace cbl {

struct ViewerProperties;

constexpr int kToolbarDesigns = 8;

struct ToolbarGeometry {
    const char* dialogLabel;
    const char* width;
    const char* height;
    int buttonWidth;
    int buttonHeight;
    int spacing;
    int yoffShown;  // box offset with the toolbar shown at start
    int yoffHidden; // and hidden at start (below the lower edge)
};

struct ToolbarButtonStyles {
    const char* style;
    const char* hover;  // null: not written
    const char* active; // null: not written
};

// A button face drawn from one 64x64 cell of the viewer's skin image; null: not written.
struct ButtonFaces {
    QString skin;
    QString skinActive;
    QString skinHover;
};

// TBDesign limited to 0..7.
int limitedDesign(int design);

// Any design is limited to 0..7 first.
const ToolbarGeometry& toolbarGeometry(int design);
// The toolbar box's style after its position prefix.
const char* toolbarBoxStyle(int design, bool shownAtStart);
const ToolbarButtonStyles& toolbarButtonStyles(int design);
// The face of the button whose symbol sits in the skin cell at (cellX, cellY); an empty text
// means the key is not written.
ButtonFaces buttonFaces(int design, int cellX, int cellY);

// One copy of the symbol's cell into the button: "copy(defaultSkin,X,Y,64,64,x,y,w,h[,tint])".
QString copyCell(int cellX, int cellY, int x, int y, int side, const char* tint = nullptr);
// Design 7's glow under the pointer (opacity "0.5") and while pressed ("0.9"), with the symbol
// drawn at (at, at); no closing semicolon.
QString glowFace(const char* opacity, int cellX, int cellY, int at, int side = 28);
// The 24x24 symbol at 2,2 inside design 4's white ring (skin and skinactive; no hover).
ButtonFaces ringFaces(int cellX, int cellY);

// Writes the non-empty faces under "skin", "skinactive", "skinhover".
void writeFaces(QJsonObject& element, const ButtonFaces& faces);

// A 2D zoom image without panorama projection.
bool isFlatExport(const ViewerProperties& props, const _VXAQTVRRecord& record);
// A full sphere that is not flat.
bool isVrPossible(bool flat, const _VXAQTVRRecord& record);

// {"id": name, "func": script}
QJsonObject actionObject(const QString& name, const QString& func);

} // namespace cbl
