#pragma once
// The dialogs' designs name fonts of other platforms. On Debian: Tahoma and Arial Black become
// DejaVu Sans (fonts-dejavu-core); Helvetica becomes its metric twin Nimbus Sans
// (fonts-urw-base35), else Liberation Sans, else DejaVu Sans; Qt's default font where none is
// installed.
#include <QFont>
#include <QStringList>

enum class DesignFont { Tahoma, Helvetica, ArialBlack };

inline QFont dialogFont(QFont base, DesignFont design, int pointSize = -1, int weight = -1)
{
    if (design == DesignFont::Helvetica) {
        base.setFamily(QStringLiteral("Nimbus Sans"));
        base.setFamilies({QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                          QStringLiteral("DejaVu Sans")});
    } else {
        base.setFamily(QStringLiteral("DejaVu Sans"));
    }
    if (pointSize > 0)
        base.setPointSize(pointSize);
    if (weight >= 0)
        base.setWeight(weight);
    return base;
}

// A header's long text a size smaller (four fifths), whether the font is given in points or pixels.
inline QFont smallerFont(QFont font)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 0.8);
    else if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() * 4 / 5 > 8 ? font.pixelSize() * 4 / 5 : 8);
    return font;
}
