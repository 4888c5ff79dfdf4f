#pragma once
// Icons of the hand-written forms: the theme's icon of that name, else the built-in one.
#include <QIcon>
#include <QPushButton>
#include <QString>

namespace cbl::forms {

inline QIcon themedIcon(const char* name)
{
    return QIcon::fromTheme(QLatin1String(name),
                            QIcon(QStringLiteral(":/icons/icons/VexoIcons/png/") + QLatin1String(name) + ".png"));
}

// A flat 16-pixel icon button (zoom bars, panel tools) that never becomes the default button.
inline QPushButton* iconButton(QWidget* parent, const char* objectName, const char* icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFlat(true);
    button->setAutoDefault(false);
    button->setIcon(themedIcon(icon));
    button->setIconSize(QSize(16, 16));
    button->setMaximumWidth(25);
    return button;
}

} // namespace cbl::forms
