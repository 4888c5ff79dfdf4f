/*
 * Builds the drawing texts for a button's normal, pressed and hovered look and puts them into its
 * JSON object. writeButtonFaces takes the three faces through variedFace, which gets the design's
 * text from faceText and then doubles or shortens it as the variation asks. An empty text passes
 * through unchanged and means that no key is written. The design number is not clamped on the way,
 * unlike in buttonFaces.
 */
#include "viewerexport/toolbar_faces.h"

#include "viewerexport/viewer_designs.h"

namespace cbl {

namespace {

enum class Face { normal, active, hover };

// viewer_designs.cpp keeps its own copies of these three strings, so a value changed here does not
// reach buttonFaces.
const QString kBlackShadow = QStringLiteral("shadow(3,0,0,rgba(0,0,0,1));");
const QString kBlackShadowOffset = QStringLiteral("shadow(3,2,2,rgba(0,0,0,1));");
const QString kWhiteShadowUp = QStringLiteral("shadow(1,0,-1,rgba(255,255,255,0.3));");

// The toolbar buttons' face of one design, with its final ";"; empty: the key is not written.
QString faceText(int design, Face face, int x, int y)
{
    const QChar semi = QLatin1Char(';');
    switch (design) {
    case 0:
        return face == Face::normal ? kBlackShadow + copyCell(x, y, 0, 0, 28) + semi : QString();
    case 1:
        if (face == Face::normal)
            return kBlackShadowOffset + copyCell(x, y, 0, 0, 28) + semi + kBlackShadow +
                   copyCell(x, y, 0, 0, 28) + semi;
        return face == Face::active ? kBlackShadow + copyCell(x, y, 1, 1, 28) + semi : QString();
    case 2:
    case 3:
        if (face == Face::normal)
            return kWhiteShadowUp + copyCell(x, y, 5, 2, 24, "#444") + semi;
        return face == Face::active ? kWhiteShadowUp + copyCell(x, y, 6, 3, 24, "#333") + semi
                                    : QString();
    case 4:
        // Normal and active share one text here; the second ring of the normal face comes from
        // doubledRing in variedFace.
        return face == Face::hover ? QString() : kBlackShadow + copyCell(x, y, 5, 5, 24) + semi;
    case 5:
        if (face == Face::normal)
            return kWhiteShadowUp + copyCell(x, y, 5, 2, 24) + semi;
        return face == Face::active ? kWhiteShadowUp + copyCell(x, y, 6, 3, 24) + semi
                                    : QString();
    case 6:
        return face == Face::normal ? copyCell(x, y, 5, 5, 24) + semi : QString();
    case 7:
        if (face == Face::normal)
            return kBlackShadow + copyCell(x, y, 0, 0, 28) + semi;
        return glowFace(face == Face::hover ? "0.5" : "0.9", x, y, 10) + semi;
    default:
        return QString();
    }
}

QString variedFace(int design, Face face, int x, int y, const FaceVariation& v)
{
    QString s = faceText(design, face, x, y);
    if (s.isEmpty())
        return s;
    // Doubling has to come before the chop: "A;" becomes "A;A;" and then "A;A", so the separator
    // between the two copies survives.
    if (design == 4 && face == Face::normal && v.doubledRing)
        s += s;
    const bool open = v.openAll || (v.openSkin && face == Face::normal) ||
                      (design == 7 && (v.openDesign7All ||
                                       (v.openDesign7Skin && face == Face::normal)));
    if (open)
        s.chop(1);
    return s;
}

} // namespace

void writeButtonFaces(QJsonObject& b, int design, int x, int y, const FaceVariation& v,
                      const QString& prefix)
{
    const struct {
        Face face;
        const char* suffix;
    } faces[] = {{Face::normal, ""}, {Face::active, "active"}, {Face::hover, "hover"}};
    // An insert replaces a value already stored under that key, while an empty face leaves an
    // existing key as it was.
    for (const auto& f : faces) {
        const QString text = variedFace(design, f.face, x, y, v);
        if (!text.isEmpty())
            b.insert(prefix + QStringLiteral("skin") + QLatin1String(f.suffix), text);
    }
}

} // namespace cbl
