/*
 * Paints the image tree's cells as rich text and makes the links in them react to the mouse. paint
 * loads the cell's HTML into the text document of its DocumentAnchorData and notes where the text
 * starts; editorEvent uses both to find the link under the mouse, so a cell must have been painted
 * before its links can be hit. The link found is stored in the same anchor and the cell reported
 * as changed, and the next paint underlines it. sizeHint measures the same HTML in a document of
 * its own.
 */
#include "app/imagemanager/im_props_delegate.h"

#include "app/imagemanager/im_tree_item.h"
#include "app/imagemanager/im_tree_widget.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>

// Markers inside the stored HTML, swapped for real colours at each paint, so one text serves
// normal and highlighted cells. The letter after \x0b must not be a hex digit, or the escape would
// swallow it.
const QString IMPropsDelegate::labelColour = QStringLiteral("\x0blc\x0b");
const QString IMPropsDelegate::valueColour = QStringLiteral("\x0brc\x0b");

namespace {

const QColor kGroupTint(0x56, 0x56, 0x56, 160);
const QColor kSeparator(0x68, 0x68, 0x68);

QStyle* styleOf(const QStyleOptionViewItem& option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// The hovered link is found by its class: it is underlined only where class and href agree.
QString styleSheet(const QString& lensLink, const QString& otherLink, const QString& href)
{
    QString css = QStringLiteral("a {color: #eeeeee; text-decoration: none;}\n");
    css += QStringLiteral("a.lens, a.vign { color: ") + lensLink + QStringLiteral("; text-decoration: none; }\n");
    css += QStringLiteral("a.vp {color: ") + otherLink + QStringLiteral("; text-decoration: none;}\n");
    css += QStringLiteral("a.wbred {color: ") + otherLink + QStringLiteral("; text-decoration: none;}\n");
    css += QStringLiteral("a.wbblue {color: ") + otherLink + QStringLiteral("; text-decoration: none;}\n");
    // Placed last, so that it wins over the rules of equal weight above when the hovered link is
    // one of those classes.
    if (!href.isEmpty())
        css += QStringLiteral("a.") + href + QStringLiteral(" {color: #eeeeee; text-decoration: underline;}\n");
    return css;
}

// An index hands out its model as const, but emitting the signal needs a non-const one. The empty
// role list means that any role may have changed.
void notifyCell(const QModelIndex& index)
{
    emit const_cast<QAbstractItemModel*>(index.model())->dataChanged(index, index, QVector<int>());
}

} // namespace

IMPropsDelegate::IMPropsDelegate(QAbstractItemView* view_) : QStyledItemDelegate(view_), view(view_)
{
    // Without tracking, moves arrive only while a button is held, and links would not react to
    // hovering.
    view->setMouseTracking(true);
    connect(view, &QAbstractItemView::viewportEntered, this, &IMPropsDelegate::onViewportEntered);
}

// Over empty space no cell gets an editorEvent, so the hand cursor left by the last link is taken
// back here.
void IMPropsDelegate::onViewportEntered() { view->viewport()->unsetCursor(); }

void IMPropsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    IMTreeItem* item = IMTreeModel::itemOf(index);
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QString html = opt.text;
    // The style then draws background, selection and check box, but not the raw HTML as text.
    opt.text.clear();
    QStyle* style = styleOf(opt);
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    QAbstractTextDocumentLayout::PaintContext context;
    context.cursorPosition = -1;
    context.palette = QPalette();
    QString lensLink = QStringLiteral("#818181");
    QString otherLink = QStringLiteral("#757575");
    if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver)) {
        const QString highlighted = option.palette.brush(QPalette::Active, QPalette::HighlightedText).color().name();
        html.replace(labelColour, highlighted);
        html.replace(valueColour, highlighted);
        lensLink = otherLink = highlighted;
    } else {
        if (item && !item->isImage) {
            painter->save();
            painter->fillRect(option.rect, kGroupTint);
            painter->restore();
        }
        html.replace(labelColour, QStringLiteral("#bbbbbb"));
        html.replace(valueColour, QStringLiteral("#eeeeee"));
    }
    DocumentAnchorData* anchor = item ? item->anchor(index.column()) : nullptr;
    if (!anchor)
        return;

    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, nullptr);
    const bool hovered = (option.state & QStyle::State_MouseOver) &&
                         textRect.contains(view->viewport()->mapFromGlobal(QCursor::pos())) &&
                         (option.state & QStyle::State_Enabled);
    if (!hovered) {
        // A group cell shows its expanded texts while hovered: the dock folds them again.
        const bool refresh = !anchor->href.isEmpty() && !item->isImage;
        anchor->href.clear();
        if (refresh)
            notifyCell(index);
    }
    // Viewport coordinates, which editorEvent subtracts: with the text at (100, 40), a mouse at
    // (112, 45) hits the document at (12, 5).
    anchor->originX = textRect.left();
    anchor->originY = textRect.top();

    QTextDocument* doc = anchor->document;
    // A default style sheet affects only HTML set after it, so it has to come before setHtml.
    doc->setDefaultStyleSheet(styleSheet(lensLink, otherLink, anchor->href));
    doc->setHtml(html);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(textRect.topLeft());
    // Set after the translation, so the clip is in the document's coordinates and cuts text that
    // is larger than the cell.
    painter->setClipRect(QRect(QPoint(0, 0), textRect.size()), Qt::ReplaceClip);
    doc->documentLayout()->draw(painter, context);
    painter->restore();

    if (item->isImage) {
        const QRect& r = option.rect;
        painter->save();
        painter->setPen(kSeparator);
        painter->drawLine(r.left(), r.top() + 2, r.left(), r.bottom() - 2);
        // right() is the last pixel inside the cell, so this line falls on the left edge of the
        // next cell and coincides with that cell's own line.
        painter->drawLine(r.right() + 1, r.top() + 2, r.right() + 1, r.bottom() - 2);
        painter->restore();
    }
}

// Image cells are at least as high as column 0 of their row, and group cells beyond column 0 take
// its height with a token width of 8. The recursion ends there, as column 0 does not enter that
// branch.
QSize IMPropsDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    IMTreeItem* item = IMTreeModel::itemOf(index);
    const int column = index.column();
    qreal extraWidth = 0;
    int minHeight = 0;
    if (item && item->isImage) {
        if (column == 0)
            return QStyledItemDelegate::sizeHint(option, index);
        const QModelIndex first = view->model()->index(index.row(), 0, view->model()->parent(index));
        minHeight = QStyledItemDelegate::sizeHint(option, first).height();
        if (column == 4 || ((column == 3 || column == 5) && item->holds(column, Qt::CheckStateRole))) {
            // The check indicator and margins alone: measured without the text.
            const QVariant text = item->data(column, Qt::DisplayRole);
            // The item itself is changed for the measurement; the text must be put back before
            // anything else reads it.
            item->setData(column, Qt::DisplayRole, QString());
            extraWidth = QStyledItemDelegate::sizeHint(option, index).width();
            item->setData(column, Qt::DisplayRole, text);
        }
    } else if (item && column != 0) {
        const QModelIndex first = view->model()->index(index.row(), 0, view->model()->parent(index));
        return QSize(8, sizeHint(option, first).height());
    }

    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QTextDocument doc;
    // Measured in the font it is painted in: a smaller default font would clip the text.
    if (const DocumentAnchorData* anchor = item ? item->anchor(column) : nullptr)
        doc.setDefaultFont(anchor->document->defaultFont());
    doc.setHtml(opt.text);
    const QRect textRect = styleOf(opt)->subElementRect(QStyle::SE_ItemViewItemText, &opt, nullptr);
    const qreal height = qMax(doc.size().height(), qreal(textRect.height()));
    const qreal width = doc.idealWidth() + extraWidth;
    return QSize(int(width), qMax(minHeight, int(height)));
}

bool IMPropsDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                  const QModelIndex& index)
{
    const bool move = event->type() == QEvent::MouseMove;
    IMTreeItem* item = IMTreeModel::itemOf(index);
    DocumentAnchorData* anchor = item ? item->anchor(index.column()) : nullptr;
    if ((move || event->type() == QEvent::MouseButtonRelease) && anchor && (option.state & QStyle::State_Enabled)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->localPos().toPoint() - QPoint(anchor->originX, anchor->originY);
        const QString href = anchor->document->documentLayout()->anchorAt(at);
        // Only a change of link triggers a repaint; moves within one link do not.
        if (href != anchor->href) {
            anchor->href = href;
            notifyCell(index);
        }
        // These two links are still underlined through href, but get no hand cursor and no
        // activation.
        if (!href.isEmpty() && href != QLatin1String("lens_sr") && href != QLatin1String("vign_sr")) {
            view->viewport()->setCursor(Qt::PointingHandCursor);
            if (!move && mouse->button() == Qt::LeftButton) {
                if (auto* tree = qobject_cast<IMTreeWidget*>(index.model()->parent()))
                    emit tree->itemLinkActivated(index, href);
                // The click is used up here even when the model's parent is not an IMTreeWidget
                // and no signal goes out.
                return true;
            }
        } else {
            view->viewport()->unsetCursor();
        }
    }
    if (move)
        return false;
    // Releases away from an active link reach the base class, which toggles the check boxes.
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
