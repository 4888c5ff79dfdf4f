/*
 * Builds the common frame of an effect dialog, fits hand-placed group boxes to their texts and
 * applies a stored window geometry. beginEffectForm returns the outer layout with the preview box
 * already in it, and endEffectForm appends the button row to that same layout, so other content
 * has to be added between the two calls. fitPlacedTexts works on finished geometry: fitBox first
 * moves and widens the children of a box, then the boxes themselves are resized. Widths are raised
 * but not reduced.
 */
#include "effects/dialogs/form_helpers.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace fx {

QVBoxLayout* beginEffectForm(QDialog* dialog, const char* name, int width, int height, PreviewBoxFilter*& previewBox,
                             int rightMargin, int bottomMargin)
{
    // A name the dialog already has is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setModal(true);
    dialog->setSizeGripEnabled(true);
    dialog->resize(width, height);

    auto* layout = new QVBoxLayout(dialog);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(8);
    // A negative argument selects the style's own margin; 0 is taken as a real margin of 0.
    const int right = rightMargin >= 0 ? rightMargin : dialog->style()->pixelMetric(QStyle::PM_LayoutRightMargin);
    const int bottom = bottomMargin >= 0 ? bottomMargin : dialog->style()->pixelMetric(QStyle::PM_LayoutBottomMargin);
    layout->setContentsMargins(6, 4, right, bottom);

    previewBox = new PreviewBoxFilter(dialog);
    previewBox->setObjectName(QStringLiteral("previewBox"));
    layout->addWidget(previewBox);
    return layout;
}

QDialogButtonBox* endEffectForm(QDialog* dialog, QVBoxLayout* layout)
{
    auto* box = new QDialogButtonBox(dialog);
    box->setObjectName(QStringLiteral("buttonBox"));
    // Reset triggers neither accepted nor rejected, so a dialog has to handle it through the box's
    // clicked signal.
    box->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Reset);
    layout->addWidget(box);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

namespace {

// Wrapping labels and widgets without text keep their present width, as their size hint says
// nothing useful about the room a single line needs.
int neededWidth(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->wordWrap() || label->text().isEmpty() ? w->width() : label->sizeHint().width();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text().isEmpty() ? w->width() : button->sizeHint().width();
    if (qobject_cast<const QAbstractSpinBox*>(w))
        return w->sizeHint().width();
    return w->width();
}

bool rightAligned(const QWidget* w)
{
    auto* label = qobject_cast<const QLabel*>(w);
    return label && (label->alignment() & Qt::AlignRight);
}

// Widens the box's rows; returns the width the box needs.
int fitBox(QGroupBox* box)
{
    constexpr int kMargin = 4;
    const QList<QWidget*> children = box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    int shift = 0;
    // The shift is what the widest right-aligned label lacks on its left. With its right edge at
    // 60 and a need of 70 it is 70 - (60 - 4) = 14, which puts the label's left edge at 74 - 70 =
    // 4, just the margin.
    for (const QWidget* w : children)
        if (rightAligned(w))
            shift = std::max(shift, neededWidth(w) - (w->geometry().right() + 1 - kMargin));
    int right = 0;
    // Left to right, so that what a widened text or spin box covers moves on.
    QList<QWidget*> ordered = children;
    std::sort(ordered.begin(), ordered.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    // Rows by their vertical extent, with how far what follows in them moves on.
    struct Row {
        int top, bottom, push;
    };
    std::vector<Row> rows;
    // A widget joins the first row it overlaps vertically; touching edges do not count. The row
    // keeps the extent of its first widget. The reference is valid only until the next push_back,
    // so it must not outlive one pass of the loop below.
    const auto rowOf = [&](const QWidget* w) -> Row& {
        for (Row& r : rows)
            if (w->y() < r.bottom && w->y() + w->height() > r.top)
                return r;
        rows.push_back({w->y(), w->y() + w->height(), 0});
        return rows.back();
    };
    for (QWidget* w : ordered) {
        const int need = std::max(w->width(), neededWidth(w));
        // Right-aligned labels grow to the left into the room the shift made, so they add nothing
        // to their row's push.
        if (rightAligned(w)) {
            const int r = w->geometry().right() + shift;
            w->setGeometry(r + 1 - need, w->y(), need, w->height());
        } else {
            Row& row = rowOf(w);
            // The push is added after placing the widget, so it moves the later ones only: a spin
            // box that grows by 12 sends the rest of its row 12 further right.
            const int grown = need - w->width();
            w->setGeometry(w->x() + shift + row.push, w->y(), need, w->height());
            row.push += grown;
        }
        right = std::max(right, w->geometry().right() + 1);
    }
    return std::max(box->width() + shift, right + kMargin + 4);
}

} // namespace

void fitPlacedTexts(QWidget* holder)
{
    if (!holder)
        return;
    // Keyed by the exact x, so boxes share a width only if their left edges are equal. The
    // resizing needs a second pass because a column's width is known only once its last box is
    // fitted.
    QMap<int, int> widthAtX; // boxes one above the other share their width
    const QList<QGroupBox*> boxes = holder->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
    for (QGroupBox* box : boxes)
        widthAtX[box->x()] = std::max(widthAtX.value(box->x()), fitBox(box));
    int right = 0;
    for (QGroupBox* box : boxes) {
        box->resize(std::max(box->width(), widthAtX.value(box->x())), box->height());
        right = std::max(right, box->geometry().right() + 1);
    }
    holder->setMinimumWidth(std::max(holder->minimumWidth(), right + 4));
}

void scaleThenPlace(QDialog* dialog, const QRect& posRect, _EffectRecord* record)
{
    if (record && record->applyDpiScaleCb)
        record->applyDpiScaleCb(dialog, false);
    // A -1 in either coordinate means that no geometry is stored, and the dialog keeps its present
    // one.
    if (posRect.left() != -1 && posRect.top() != -1)
        dialog->setGeometry(posRect);
}

} // namespace fx
