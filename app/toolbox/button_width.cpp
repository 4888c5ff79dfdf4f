/*
 * Adds the text width, the style's margins and the icon, then applies the minimum.
 */
#include "app/toolbox/button_width.h"

#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace toolbox {

int buttonWidth(const QPushButton* button, int minimum)
{
    if (!button)
        return minimum;
    const QStyle* style = button->style();
    // The margin is halved in integers: margin 5 and frame 2 add 2 * (2 + 2) = 8 pixels.
    int need = button->fontMetrics().horizontalAdvance(button->text()) +
               2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) / 2 +
                    style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
    if (!button->icon().isNull())
        need += button->iconSize().width() + 4;
    return std::max(minimum, need);
}

} // namespace toolbox
