#pragma once
// The faces of the toolbar's own buttons: one skin cell drawn in the toolbar design's look.
#include <QJsonObject>
#include <QString>

namespace cbl {

// How a button departs from its design's faces.
struct FaceVariation {
    bool doubledRing = false;     // design 4's "skin" written twice
    bool openSkin = false;        // every design's "skin" without its final ";"
    bool openAll = false;         // every face of every design without its final ";"
    bool openDesign7Skin = false; // design 7's "skin" only
    bool openDesign7All = false;  // the three faces of design 7
};

// Writes "<prefix>skin", "<prefix>skinactive", "<prefix>skinhover" where the design has them;
// a design outside 0..7 writes none.
void writeButtonFaces(QJsonObject& button, int design, int cellX, int cellY,
                      const FaceVariation& variation = {}, const QString& prefix = QString());

} // namespace cbl
