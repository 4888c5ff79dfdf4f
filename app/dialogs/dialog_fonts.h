#pragma once
// The dialogs' designs name fonts of other platforms (Tahoma, Helvetica, Arial Black); on Debian
// they use DejaVu Sans (fonts-dejavu-core), and Qt's default font where even that is missing.
#include <QFont>

inline QFont dialogFont(QFont base, int pointSize = -1, int weight = -1)
{
    base.setFamily(QStringLiteral("DejaVu Sans"));
    if (pointSize > 0)
        base.setPointSize(pointSize);
    if (weight >= 0)
        base.setWeight(weight);
    return base;
}
