/*
 * Places items along the edges of a rectangle and gives the centre item what is left. Each item is
 * stored with its position code, and setGeometry walks the list twice: first top and bottom, which
 * fix the height of the middle, then left and right, which fix the width of the centre. Items on
 * the same edge stack inwards in the order they were added.
 */
#include "app/dialogs/clayout.h"

#include <QWidget>

CLayout::CLayout(QWidget* parent, int, int) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

CLayout::~CLayout()
{
    // The QWidgetItems go, the widgets stay with their parent.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void CLayout::addWidget(QWidget* widget, int position)
{
    // Gives the widget to the layout's parent widget; add only records the item.
    addChildWidget(widget);
    add(new QWidgetItem(widget), position);
}

void CLayout::add(QLayoutItem* item, int position)
{
    list.append({item, position});
    invalidate();
}

void CLayout::addItem(QLayoutItem* item)
{
    add(item, Left);
}

QLayoutItem* CLayout::itemAt(int index) const
{
    return index >= 0 && index < list.size() ? list[index].item : nullptr;
}

// The caller owns the returned item. Null past the end is also what stops the destructor's loop.
QLayoutItem* CLayout::takeAt(int index)
{
    if (index < 0 || index >= list.size())
        return nullptr;
    return list.takeAt(index).item;
}

int CLayout::count() const
{
    return list.size();
}

// Starts from Qt's invalid size (-1, -1): the edges add their heights or widths, the centre both.
QSize CLayout::total(bool minimum) const
{
    QSize size(-1, -1);
    for (const ItemWrapper& w : list) {
        const QSize part = minimum ? w.item->minimumSize() : w.item->sizeHint();
        // A top item 20 high, a left one 30 wide and a 100 x 50 centre give 129 x 69. The top
        // item's width is not counted.
        if (w.position == Top || w.position == Bottom || w.position == Center)
            size.rheight() += part.height();
        if (w.position == Left || w.position == Right || w.position == Center)
            size.rwidth() += part.width();
    }
    return size;
}

QSize CLayout::sizeHint() const
{
    return total(false);
}

QSize CLayout::minimumSize() const
{
    return total(true);
}

// Sizes are read back from each item after placing it, so an item that clamps itself to its
// limits moves the ones after it.
void CLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // Qt reports -1 for an unset spacing, which must not pull items together.
    const int s = spacing() > 0 ? spacing() : 0;
    const int w = rect.width(), h = rect.height();
    int north = 0, south = 0, west = 0, east = 0;
    ItemWrapper* center = nullptr;

    for (ItemWrapper& wrapper : list) {
        QLayoutItem* item = wrapper.item;
        if (wrapper.position == Top) {
            item->setGeometry(QRect(rect.x(), north, w, item->sizeHint().height()));
            north += item->geometry().height() + s;
        } else if (wrapper.position == Bottom) {
            const QRect now = item->geometry();
            // Sized in its old place first to learn the height it really takes, then moved. With h
            // 400 and spacing 5, a bottom item 30 high lands at 370, and the next, 20 high, at
            // 345.
            item->setGeometry(QRect(now.x(), now.y(), w, item->sizeHint().height()));
            south += item->geometry().height() + s;
            const QRect sized = item->geometry();
            item->setGeometry(QRect(rect.x(), rect.y() + h - south + s, sized.width(), sized.height()));
        } else if (wrapper.position == Center) {
            // With several centre items, the last one is placed.
            center = &wrapper;
        }
    }

    const int middle = h - north - south;
    for (ItemWrapper& wrapper : list) {
        QLayoutItem* item = wrapper.item;
        if (wrapper.position == Left) {
            item->setGeometry(QRect(rect.x() + west, north, item->sizeHint().width(), middle));
            west += item->geometry().width() + s;
        } else if (wrapper.position == Right) {
            const QRect now = item->geometry();
            item->setGeometry(QRect(now.x(), now.y(), item->sizeHint().width(), middle));
            east += item->geometry().width() + s;
            const QRect sized = item->geometry();
            // Adding s takes back the gap already counted in east for this item.
            item->setGeometry(QRect(rect.x() + rect.width() - east + s, north, sized.width(), sized.height()));
        }
    }

    if (center)
        center->item->setGeometry(QRect(west, north, w - east - west, middle));
}
