#include "app/dialogs/clayout.h"

#include <QWidget>

CLayout::CLayout(QWidget* parent, int, int) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

CLayout::~CLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void CLayout::addWidget(QWidget* widget, int position)
{
    addChildWidget(widget);
    add(new QWidgetItem(widget), position);
}

void CLayout::add(QLayoutItem* item, int position)
{
    slots_.append({item, position});
    invalidate();
}

void CLayout::addItem(QLayoutItem* item)
{
    add(item, Center);
}

QLayoutItem* CLayout::itemAt(int index) const
{
    return index >= 0 && index < slots_.size() ? slots_[index].item : nullptr;
}

QLayoutItem* CLayout::takeAt(int index)
{
    if (index < 0 || index >= slots_.size())
        return nullptr;
    return slots_.takeAt(index).item;
}

int CLayout::count() const
{
    return slots_.size();
}

QSize CLayout::total(bool minimum) const
{
    QSize size;
    for (const Slot& s : slots_) {
        const QSize part = minimum ? s.item->minimumSize() : s.item->sizeHint();
        if (s.position == Top || s.position == Bottom) {
            size.rheight() += part.height();
            size.setWidth(qMax(size.width(), part.width()));
        } else {
            size.rwidth() += part.width();
            size.setHeight(qMax(size.height(), part.height()));
        }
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

void CLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    QRect rest = rect;
    for (const Slot& s : slots_) {
        if (s.position == Top) {
            const int h = s.item->sizeHint().height();
            s.item->setGeometry(QRect(rest.left(), rest.top(), rest.width(), h));
            rest.setTop(rest.top() + h);
        } else if (s.position == Bottom) {
            const int h = s.item->sizeHint().height();
            s.item->setGeometry(QRect(rest.left(), rest.bottom() - h + 1, rest.width(), h));
            rest.setBottom(rest.bottom() - h);
        }
    }
    bool left = true;
    for (const Slot& s : slots_) {
        if (s.position == Top || s.position == Bottom || s.position == Center)
            continue;
        const int w = s.item->sizeHint().width();
        if (left) {
            s.item->setGeometry(QRect(rest.left(), rest.top(), w, rest.height()));
            rest.setLeft(rest.left() + w);
        } else {
            s.item->setGeometry(QRect(rest.right() - w + 1, rest.top(), w, rest.height()));
            rest.setRight(rest.right() - w);
        }
        left = !left;
    }
    for (const Slot& s : slots_) {
        if (s.position == Center)
            s.item->setGeometry(rest);
    }
}
