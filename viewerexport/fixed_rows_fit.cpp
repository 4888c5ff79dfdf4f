/*
 * Makes room for label and combo box texts that are wider than their controls, in widgets that
 * have no layout. Each such box has its clipped controls widened, their right-hand neighbours
 * shifted, and is then enlarged itself. Current texts, entries and fonts are measured, so these
 * must be set before the call.
 */
#include "viewerexport/fixed_rows_fit.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace cbl {

namespace {

// What the control lacks for its text, 0 where it fits or sizes itself.
int lacking(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || label->wordWrap() || label->hasScaledContents())
            return 0;
        return std::max(0, label->sizeHint().width() - label->width());
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        // The style knows how much of the box is left for text beside frame and arrow, so the edit
        // field is measured, not the whole width.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // The widest entry counts, not the selected one, so a later choice fits as well.
        int need = 0;
        for (int i = 0; i < combo->count(); ++i)
            need = std::max(need, combo->fontMetrics().horizontalAdvance(combo->itemText(i)) +
                                      (combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4));
        return std::max(0, need - field.width());
    }
    return 0;
}

// A label at x 10, 50 wide and 20 short, pushes a combo box at x 70 to 90 and becomes 70 wide.
void widenInside(QWidget* box)
{
    std::vector<QWidget*> placed;
    for (QObject* o : box->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            placed.push_back(w);
    std::sort(placed.begin(), placed.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    bool moved = false;
    for (QWidget* w : placed) {
        const int more = lacking(w);
        if (more <= 0)
            continue;
        // Taken before the resize. Everything that starts beyond this edge moves, in other rows
        // too, which keeps columns aligned.
        const int edge = w->geometry().right();
        for (QWidget* other : placed)
            if (other != w && other->x() > edge)
                other->move(other->x() + more, other->y());
        w->resize(w->width() + more, w->height());
        moved = true;
    }
    if (!moved)
        return;
    // As wide as the contents with the left margin again on the right.
    int left = box->width(), right = 0;
    for (const QWidget* w : placed) {
        left = std::min(left, w->x());
        right = std::max(right, w->geometry().right() + 1);
    }
    // With contents from 10 to 200 the box needs 210. A negative left edge adds no margin.
    const int wanted = right + std::max(0, left);
    // The minimum is raised too, so that the box cannot later be shrunk back over its contents.
    box->setMinimumWidth(std::max(box->minimumWidth(), wanted));
    if (box->width() < wanted)
        box->resize(wanted, box->height());
}

} // namespace

void widenClippedControls(QWidget* root)
{
    if (!root)
        return;
    // Applies style and fonts now; otherwise this might happen only at the first show, after the
    // widths were measured.
    root->ensurePolished();
    std::vector<QWidget*> boxes{root};
    for (QWidget* w : root->findChildren<QWidget*>())
        boxes.push_back(w);
    // Only boxes that place their controls themselves: a layout sizes its own.
    for (QWidget* box : boxes)
        if (!box->layout())
            widenInside(box);
}

} // namespace cbl
