/*
 * Walks all descendants of a window and compares the width each visible widget has with the width
 * its text needs. What counts as needed depends on the widget: the size hint for labels and plain
 * buttons, a computed width for push buttons, the edit field for combo boxes and the minimum hint
 * for spin boxes. The window must already be shown and laid out, since hidden widgets are skipped.
 */
#pragma once
// The texts of a window at the default font: every shown label, button, combo-box entry and spin
// box that gets less room than its text needs, one line each.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <string>
#include <vector>

namespace vxtest {

// What does not fit, one line each; empty when everything does.
inline std::vector<std::string> clippedTexts(QWidget* root)
{
    std::vector<std::string> out;
    const auto report = [&](QWidget* w, const QString& text, int need, int have) {
        out.push_back(w->metaObject()->className() + std::string(" ") + w->objectName().toStdString() + " \"" +
                      text.toStdString() + "\": needs " + std::to_string(need) + ", has " + std::to_string(have));
    };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->width() <= 0)
            continue;
        // QPushButton derives from QAbstractButton, so its branch has to stay ahead of the general
        // button branch, which serves check boxes, radio buttons and the like.
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // Wrapped text can continue on another line and scaled contents adapt to the label, so
            // width alone says nothing about these.
            if (label->text().isEmpty() || label->wordWrap() || label->hasScaledContents())
                continue;
            if (label->width() < label->sizeHint().width())
                report(w, label->text(), label->sizeHint().width(), label->width());
        } else if (auto* push = qobject_cast<QPushButton*>(w)) {
            if (push->text().isEmpty())
                continue;
            // The text and icon with the style's margins, not the style's minimum button width.
            const QStyle* style = push->style();
            // With a text 60 wide, a button margin of 6 and a frame of 2 this gives 60 + 2 * (3 +
            // 2) = 70; a 16-pixel icon adds 20 more.
            int need = push->fontMetrics().horizontalAdvance(push->text()) +
                       2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push) / 2 +
                            style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push));
            if (!push->icon().isNull())
                need += push->iconSize().width() + 4;
            if (push->width() < need)
                report(w, push->text(), need, push->width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty())
                continue;
            if (button->width() < button->sizeHint().width())
                report(w, button->text(), button->sizeHint().width(), button->width());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // The style works out the room left for text, without arrow and frame, from this
            // option, so it has to carry the combo box's real size and state.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const QRect field =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            // Every entry is measured, not just the current one, so one combo box can add several
            // lines.
            for (int i = 0; i < combo->count(); ++i) {
                const int need = combo->fontMetrics().horizontalAdvance(combo->itemText(i)) +
                                 (combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4);
                if (field.width() < need)
                    report(w, combo->itemText(i), need, field.width());
            }
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
            // The text in the report is the current value, while the needed width is the spin
            // box's own minimum hint.
            if (spin->width() < spin->minimumSizeHint().width())
                report(w, spin->text(), spin->minimumSizeHint().width(), spin->width());
        }
    }
    return out;
}

} // namespace vxtest
