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

// A 2D zoom image without panorama projection.
bool isFlatExport(const ViewerProperties& props, const _VXAQTVRRecord& record);
// A full sphere that is not flat.
bool isVrPossible(bool flat, const _VXAQTVRRecord& record);

// {"id": name, "func": script}
QJsonObject actionObject(const QString& name, const QString& func);

} // namespace cbl
